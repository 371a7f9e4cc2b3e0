// The three-storey house entered through the window as a designer enters
// it (storey count first, then each storey's posts, walls and the beams
// above them, the roof last), calculated against the
// figures worked by hand in the fixture (EnterTheThreeStoreyHouse).

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include <set>

#include "tests/support/accepting_user.h"
#include "tests/support/designer_day.h"
#include "tests/support/pinned_houses.h"
#include "tests/support/plan_click.h"
#include "tests/support/settled.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace designer_day {

namespace {

class DesignersDayThreeStoreys : public DesignersDay {};

// A wooden house of three storeys is calculated: the page offers no wall
// route for it, and the allowable-stress route checks 令第46条's walls too,
// by its table for a heavy roof and three storeys: 0.50 m/m2 on the 1F,
// 0.39 on the 2F and 0.24 on the 3F.
TEST_F(DesignersDayThreeStoreys, AThreeStoreyHouseEnteredThroughTheWindowCalculatesAsWorkedByHand) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheThreeStoreyHouse();
    const BuildingModel& m = *H.Model;
    // 16 posts a storey; 6 walls a storey along X (three on each side, the
    // middle one of plywood), 10 along Y; 4 beams a level.
    ASSERT_EQ(m.Columns.Count(), 48) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(m.Walls.Count(), 48) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(m.Beams.Count(), 12) << ::testing::PrintToString(H.Messages());
    int braced = 0;
    for (Integer i = 1; i <= m.Walls.Count(); ++i) braced += (m.Walls[i].Flags & (cBraceFirstSlash | cBraceFirstBack)) != 0;
    EXPECT_EQ(braced, 42);
    int faces = 0;
    for (Integer i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Layer == 1) ++faces;
    EXPECT_EQ(faces, 4);  // a hip roof

    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    ASSERT_NO_FATAL_FAILURE(Calculate(true));
    const TKeisanMain& r = TestResults();
    // The eaves on the roof beams at 9.15 m; the hip ridge above them by
    // the rise over half the 6.37 m eave span, 0.4 x 3.185 = 1.274.
    EXPECT_NEAR(r.Build.EaveHeight, 9.15, 1e-6);
    EXPECT_NEAR(r.Build.MaxHeight, 9.15 + 1.274, 1e-6);
    const TKeisanWallComp& w = r.WallComp;
    const double required[] = {0.50 * 49.686, 0.39 * 49.686, 0.24 * 49.686};  // 24.843, 19.37754, 11.92464
    const double quarterRequired[] = {0.50 * 12.4215, 0.39 * 12.4215, 0.24 * 12.4215};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(testing::Message() << "storey " << s);
        EXPECT_NEAR(r.Build.GetFloorArea(s), 49.686, 1e-6);
        EXPECT_NEAR(w.GetSeismicReqWall(s), required[s - 1], 1e-3);
        EXPECT_NEAR(w.GetExistWallX(s), 40.04, 1e-6);
        EXPECT_NEAR(w.GetExistWallY(s), 69.16, 1e-6);
        const TKeisanBalanceXY& bx = *r.Balance.GetBalanceX(s);
        const TKeisanBalanceXY& by = *r.Balance.GetBalanceY(s);
        for (const TKeisanBalancePlusMnus* side : {bx.PlusSide.get(), bx.MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 12.4215, 1e-6);
            EXPECT_NEAR(side->ReqWall, quarterRequired[s - 1], 1e-3);
            EXPECT_NEAR(side->ExistWall46, 20.02, 1e-6);
        }
        for (const TKeisanBalancePlusMnus* side : {by.PlusSide.get(), by.MinusSide.get()}) {
            EXPECT_NEAR(side->Area, 12.4215, 1e-6);
            EXPECT_NEAR(side->ReqWall, quarterRequired[s - 1], 1e-3);
            EXPECT_NEAR(side->ExistWall46, 34.58, 1e-6);
        }
    }
    ClearCalcPhases();
    TestResults().Clear();
}

// The lines of Text from the first starting with From up to the next
// starting with To.
std::vector<std::string> LinesBetween(const std::string& Text, const std::string& From, const std::string& To) {
    std::vector<std::string> out;
    std::istringstream lines(Text);
    std::string line;
    bool in = false;
    while (std::getline(lines, line)) {
        if (!in && line.rfind(From, 0) == 0) {
            in = true;
            continue;
        }
        if (in && line.rfind(To, 0) == 0) break;
        if (in) out.push_back(line);
    }
    return out;
}

// The same house saved, opened, given its joints and calculated from the
// window's menu on 計算ルート 1, and its 構造計算書 printed. One set of
// walls in chapter 6: the walls of each storey and direction in 6.4, their
// sum in 6.5 and their quarter strips' share in 6.7 are the same walls at
// the same multipliers (3.8 braced, 3.4 plywood; see the fixture), and each
// 6.8 mark follows its figure: 充足率 ○ above 1, 壁率比 ○ from 0.5, the
// check OK when both strips are ○ or the ratio is.
//
// A ratio is taken of the required wall as it is kept, to the millimetre
// as printed.
// 6.4: each storey's X walls 40.040 in all, its Y walls 69.160.
// 6.5, by hand: 存在壁量 X 40.040, Y 69.160 on each storey; 地震必要壁量
// 3F 0.24 x 49.686 = 11.925, 2F 0.39 x 49.686 = 19.378, 1F 0.50 x 49.686
// = 24.843; 充足率 3F 40.04 / 11.925 = 3.358 and 69.16 / 11.925 = 5.800,
// 2F 40.04 / 19.378 = 2.066 and 69.16 / 19.378 = 3.569, 1F 40.04 / 24.843
// = 1.612 and 69.16 / 24.843 = 2.784.
// 6.7: every X strip 20.020, every Y strip 34.580 (both columns).
// 6.8: 必要壁量 3F 0.24 x 12.4215 = 2.981, 2F 0.39 x 12.4215 = 4.844, 1F
// 0.50 x 12.4215 = 6.211; 充足率 X 20.02 / 2.981 = 6.716, / 4.844 =
// 4.133, / 6.211 = 3.223; Y 34.58 / 2.981 = 11.600, / 4.844 = 7.139,
// / 6.211 = 5.568; the strips alike, so 壁率比 1.000.
TEST_F(DesignersDayThreeStoreys, ItsAllowableReportCountsOneSetOfWallsInChapter6) {
    ASSERT_NO_FATAL_FAILURE(SaveTheThreeStoreyHouse());
    TOpenSample open;
    OpenTheShippedSample(open, "Opened", gDataPath);
    ASSERT_FALSE(HasFatalFailure());
    JointsThenRouteOneFromTheMenu(open);
    ASSERT_NE(open.Window->Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    const std::string text = PinnedReport(*open.Window, 1, gTmpPath + "allowable.pdf");
    const auto has = [](const std::vector<std::string>& Lines, const std::string& Start) {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.rfind(Start, 0) == 0; });
    };
    const std::vector<std::string> walls = LinesBetween(text, "6.4 ", "6.5 ");
    const std::vector<std::string> check = LinesBetween(text, "6.5 ", "6.6 ");
    const std::vector<std::string> quarters = LinesBetween(text, "6.7 ", "6.8 ");
    const std::vector<std::string> marks = LinesBetween(text, "6.8 ", "7 ");
    struct TStorey {
        const char* X;  // 6.5's X row: 階 方向 存在壁量 地震必要壁量 地震充足率 判定
        const char* Y;
        const char* XMarks;  // 6.8's figures and marks of an X strip, then a Y strip
        const char* YMarks;
    };
    const TStorey storeys[] = {
        {"3 X 40.040 11.925 3.358 OK", "Y 69.160 5.800 OK", "20.020 2.981 6.716 ○", "34.580 2.981 11.600 ○"},
        {"2 X 40.040 19.378 2.066 OK", "Y 69.160 3.569 OK", "20.020 4.844 4.133 ○", "34.580 4.844 7.139 ○"},
        {"1 X 40.040 24.843 1.612 OK", "Y 69.160 2.784 OK", "20.020 6.211 3.223 ○", "34.580 6.211 5.568 ○"},
    };
    for (const TStorey& s : storeys) {
        EXPECT_TRUE(has(check, s.X)) << s.X << "\n" << text;
        EXPECT_TRUE(has(check, s.Y)) << s.Y;
    }
    // Every table the report gives the 2F, it gives the 3F: each caption
    // of a 2F table has its 3F fellow.
    {
        std::istringstream lines(text);
        std::set<std::string> captions;
        for (std::string l; std::getline(lines, l);) captions.insert(l);
        const std::string second = PathToUtf8("2階"), third = PathToUtf8("3階");
        int tables = 0;
        for (const std::string& c : captions) {
            // A caption: the storey and its table's words, no figure.
            if (c.rfind(second, 0) != 0 ||
                std::any_of(c.begin() + 1, c.end(), [](char C) { return C >= '0' && C <= '9'; }))
                continue;
            ++tables;
            EXPECT_TRUE(captions.count(third + c.substr(second.size()))) << PathToUtf8(c);
        }
        EXPECT_GT(tables, 0);
    }
    EXPECT_EQ(std::count(walls.begin(), walls.end(), "40.040"), 3) << JoinedLines(walls);
    EXPECT_EQ(std::count(walls.begin(), walls.end(), "69.160"), 3);
    // Six storey-directions of two strips each, every one at its hand figure.
    int x = 0, y = 0;
    for (const std::string& l : quarters) {
        x += l.size() >= 13 && l.compare(l.size() - 13, 13, "20.020 20.020") == 0;
        y += l.size() >= 13 && l.compare(l.size() - 13, 13, "34.580 34.580") == 0;
    }
    EXPECT_EQ(x, 6) << JoinedLines(quarters);
    EXPECT_EQ(y, 6) << JoinedLines(quarters);
    // 6.8: each storey's strips with their marks, the first of each
    // direction with the ratio 1.000 ○ and OK.
    for (const TStorey& s : storeys)
        for (const char* m : {s.XMarks, s.YMarks}) {
            int rows = 0, checked = 0;
            const std::string want = PathToUtf8(m);
            for (const std::string& l : marks) {
                const size_t at = l.find(want);
                if (at == std::string::npos) continue;
                ++rows;
                checked += l.compare(at + want.size(), std::string::npos, PathToUtf8(" 1.000 ○ OK")) == 0;
            }
            EXPECT_EQ(rows, 2) << m << "\n" << JoinedLines(marks);
            EXPECT_EQ(checked, 1) << m;
        }
}

// The outline of each room of the storey, corner by corner (mm).
std::vector<std::vector<std::pair<double, double>>> RoomsOf(const BuildingModel& M, uint8_t Floor) {
    std::vector<std::vector<std::pair<double, double>>> rooms;
    for (Integer i = 1; i <= M.Rooms.Count(); ++i) {
        const TRoomRec r = M.Rooms[i];
        if (r.Floor != Floor) continue;
        rooms.emplace_back();
        for (int k = 0; k < r.PointCount; ++k) rooms.back().push_back({r.Outline[k].X / 100, r.Outline[k].Y / 100});
    }
    return rooms;
}

// The house opened in the window on ２階 with every item shown: a void
// (吹抜け) entered through 部屋 → 凸形 over X 1,820 to 3,640 and Y 1,820 to
// 5,460, 構造計算[計算], the allowable report (its mark on the results),
// the void deleted (部屋 → 削除) and a square one entered over Y 1,820 to
// 3,640, 構造計算[計算] again. The 3F plan draws the
// 2F's rooms below it, and the calculation keeps the floor loads it derives
// from them. Undone step by step on the 3F plan as far as the history
// keeps, then redone: each 元に戻す and やり直し draws the 3F and the 2F as that
// state drew them when it was first reached, and the 2F holds that state's
// rooms.
TEST_F(DesignersDayThreeStoreys, EachUndoAndRedoPastTheCalculationDrawsTheVoidBelowAsItsStateDid) {
    ASSERT_NO_FATAL_FAILURE(SaveTheThreeStoreyHouse());
    // The window makes its own parameter panel.
    fReal.reset();
    TOpenSample open;
    OpenTheShippedSample(open, "Opened", gDataPath);
    ASSERT_FALSE(HasFatalFailure());
    TPF900& window = *open.Window;
    const BuildingModel& m = window.Core().Building();
    std::vector<std::string> said;
    TWhenShown watch([&said](QWidget* W) {
        if (W->objectName() == QLatin1String("PF301")) {
            if (auto* c = W->findChild<QComboBox*>(QStringLiteral("cmbRoomInp_dtype")))
                c->setCurrentIndex(c->findText(QStringLiteral("吹抜け")));
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            said.push_back(box->text().toStdString());
            AcceptBox(box);
            return true;
        }
        // The report closed as soon as it is shown.
        if (auto* d = qobject_cast<QDialog*>(W); d && W->objectName() == QLatin1String("FKOZ10")) {
            QTimer::singleShot(0, d, &QDialog::reject);
            return true;
        }
        return false;
    });
    const auto storey = [&window](const QString& Name) {
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(Name));
        return Settled();
    };
    const QString second = QStringLiteral("２階"), third = QStringLiteral("３階");
    ASSERT_TRUE(storey(second));
    window.cmbName->setCurrentIndex(window.cmbName->findText(QStringLiteral("全表示")));
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 646000, 1010000);
    ASSERT_TRUE(Settled());
    const auto drawn = [&window] {
        window.pntBrd->Repaint();
        QApplication::processEvents();
        return window.pntBrd->grab().toImage();
    };
    struct TState {
        QImage Third, Second;
        std::vector<std::vector<std::pair<double, double>>> Rooms;
    };
    std::vector<TState> states;
    // Each state drawn on the 3F and on the 2F, the window left on the 2F.
    const auto note = [&] {
        TState s;
        ASSERT_TRUE(storey(third));
        s.Third = drawn();
        ASSERT_TRUE(storey(second));
        s.Second = drawn();
        s.Rooms = RoomsOf(m, 2);
        states.push_back(std::move(s));
    };
    const auto entry = [&window](const QString& Object, const QString& Caption) {
        QAction* a = EntryOf(window.menuBar()->actions(), Object, Caption);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        return Settled();
    };
    const auto click = [&window](double X, double Y) {
        ClickPlanAt(window, X * 100, Y * 100);
        Settled();
    };
    // Its corners, closed on the first, then the label point inside.
    const auto voidRoom = [&](std::vector<std::pair<double, double>> Corners, std::pair<double, double> Label) {
        ASSERT_TRUE(entry(QStringLiteral("部屋"), QStringLiteral("凸形")));
        window.btnEnter->click();
        Settled();
        Corners.push_back(Corners.front());
        for (const auto& [x, y] : Corners) click(x, y);
        click(Label.first, Label.second);
        PressEscape(window);
        PressEscape(window);
    };
    const auto calculate = [&] {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        window.SubMenu().Click(cOpKeisanGo);
        ASSERT_TRUE(Settled());
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        ASSERT_NE(window.Core().Results().Calculated, 0) << PathToUtf8(ScriptedDialogs().LastText());
    };
    const std::vector<std::vector<std::pair<double, double>>> tall = {
        {{1820, 1820}, {3640, 1820}, {3640, 5460}, {1820, 5460}}};
    const std::vector<std::vector<std::pair<double, double>>> square = {
        {{1820, 1820}, {3640, 1820}, {3640, 3640}, {1820, 3640}}};
    note();
    voidRoom(tall[0], {2730, 3640});
    ASSERT_EQ(RoomsOf(m, 2), tall);
    ASSERT_EQ(+m.Rooms[1].RoomKind, +kRoomVoid);
    note();
    ASSERT_NO_FATAL_FAILURE(calculate());
    note();
    // The report, which marks the results reported.
    window.SubMenu().Click(cOpHekryo_StaOut);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(window.Core().Results().ReportCurrent, 1);
    note();
    ASSERT_TRUE(entry(QStringLiteral("部屋"), QStringLiteral("削除")));
    click(2730, 3640);
    window.btnEnter->click();
    Settled();
    PressEscape(window);
    PressEscape(window);
    ASSERT_EQ(m.Rooms.Count(), 0);
    note();
    voidRoom(square[0], {2730, 2730});
    ASSERT_EQ(RoomsOf(m, 2), square);
    note();
    ASSERT_NO_FATAL_FAILURE(calculate());
    note();
    ASSERT_NE(states[6].Third, states[1].Third) << "the 3F draws the void below it";

    // Undone and redone on the 3F plan, as the designer looks at it.
    ASSERT_TRUE(storey(third));
    const int last = static_cast<int>(states.size()) - 1;
    // As far back as the history keeps (やり直し回数).
    const int oldest = std::max(0, last - gEnvSettings.UndoDepth());
    // One 元に戻す or やり直し, to state K.
    const auto step = [&](QToolButton* Button, int K) {
        SCOPED_TRACE(testing::Message() << (Button == window.btnUndo ? "元に戻す" : "やり直し") << " to state " << K);
        ASSERT_TRUE(Button->isEnabled());
        Button->click();
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(drawn() == states[K].Third);
        EXPECT_EQ(RoomsOf(m, 2), states[K].Rooms);
    };
    for (int k = last - 1; k >= oldest; --k) step(window.btnUndo, k);
    EXPECT_FALSE(window.btnUndo->isEnabled());
    for (int k = oldest + 1; k <= last; ++k) step(window.btnRedo, k);
    // The same on the 2F, each state's picture taken again there.
    for (int k = last - 1; k >= oldest; --k) {
        SCOPED_TRACE(testing::Message() << "元に戻す on the 2F to state " << k);
        window.btnUndo->click();
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(storey(third));
        EXPECT_TRUE(drawn() == states[k].Third);
        ASSERT_TRUE(storey(second));
        EXPECT_TRUE(drawn() == states[k].Second);
    }
    for (const std::string& s : said) ADD_FAILURE() << "said: " << s;
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace designer_day
