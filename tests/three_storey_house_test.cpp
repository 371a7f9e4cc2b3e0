// The three-storey house entered through the window as a designer enters
// it (storey count first, then each storey's posts, walls and the beams
// above them, the roof last), calculated against the
// figures worked by hand in the fixture (EnterTheThreeStoreyHouse).

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <typeinfo>

#include "calc/entries/keisan_services.h"
#include "core/shapes/polygon_boolean.h"
#include "model/outlines/load_flows.h"
#include "model/picking/section_pickers.h"
#include "model/picking/table_pickers.h"
#include "model/tables/model_table_list.h"
#include "tests/support/accepting_user.h"
#include "tests/support/designer_day.h"
#include "tests/support/pinned_houses.h"
#include "tests/support/plan_click.h"
#include "tests/support/plan_steps.h"
#include "tests/support/settled.h"
#include "tests/support/when_shown.h"
#include "tests/support/window_menu.h"

namespace designer_day {

namespace {

class DesignersDayThreeStoreys : public DesignersDay {
protected:
    // The house saved and opened in a window of its own (which makes its
    // own parameter panel), on the 2F plan with every item shown and the
    // house in view.
    void OpenOnTheSecondFloor(TOpenSample& Open, std::optional<TPlanSteps>& Plan) {
        ASSERT_NO_FATAL_FAILURE(SaveTheThreeStoreyHouse());
        fReal.reset();
        OpenTheShippedSample(Open, "Opened", gDataPath);
        ASSERT_FALSE(HasFatalFailure());
        Plan.emplace(*Open.Window);
        ASSERT_TRUE(Plan->Shown(2, -1000, -1000, 6460, 10100));
    }
};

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

// Whether two pictures of the plan are alike over the plan's rectangle X0..X1
// by Y0..Y1 (mm) as Window shows it.
bool AlikeOver(const QImage& A, const QImage& B, TPF900& Window, double X0, double Y0, double X1, double Y1) {
    const auto& box = *Window.pntBrd;
    const int left = std::max(0, std::min(box.WorldToPixelX(X0 * 100), box.WorldToPixelX(X1 * 100)));
    const int right = std::min(A.width() - 1, std::max(box.WorldToPixelX(X0 * 100), box.WorldToPixelX(X1 * 100)));
    const int top = std::max(0, std::min(box.WorldToPixelY(Y0 * 100), box.WorldToPixelY(Y1 * 100)));
    const int bottom = std::min(A.height() - 1, std::max(box.WorldToPixelY(Y0 * 100), box.WorldToPixelY(Y1 * 100)));
    if (A.size() != B.size() || left > right || top > bottom) return false;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (A.pixel(x, y) != B.pixel(x, y)) return false;
    return true;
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
    TOpenSample open;
    std::optional<TPlanSteps> shown;
    ASSERT_NO_FATAL_FAILURE(OpenOnTheSecondFloor(open, shown));
    TPlanSteps& plan = *shown;
    TPF900& window = *open.Window;
    const BuildingModel& m = window.Core().Building();
    const int second = 2, third = 3;
    struct TState {
        QImage Third, Second;
        std::vector<std::vector<std::pair<double, double>>> Rooms;
    };
    std::vector<TState> states;
    // Each state drawn on the 3F and on the 2F, the window left on the 2F.
    const auto note = [&] {
        TState s;
        ASSERT_TRUE(plan.Storey(third));
        s.Third = plan.Drawn();
        ASSERT_TRUE(plan.Storey(second));
        s.Second = plan.Drawn();
        s.Rooms = RoomsOf(m, 2);
        states.push_back(std::move(s));
    };
    const std::vector<std::vector<std::pair<double, double>>> tall = {
        {{1820, 1820}, {3640, 1820}, {3640, 5460}, {1820, 5460}}};
    const std::vector<std::vector<std::pair<double, double>>> square = {
        {{1820, 1820}, {3640, 1820}, {3640, 3640}, {1820, 3640}}};
    note();
    plan.Room(tall[0], {2730, 3640});
    ASSERT_EQ(RoomsOf(m, 2), tall);
    ASSERT_EQ(+m.Rooms[1].RoomKind, +kRoomVoid);
    note();
    ASSERT_NO_FATAL_FAILURE(plan.Calculate());
    note();
    // The report, which marks the results reported.
    window.SubMenu().Click(cOpHekryo_StaOut);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(window.Core().Results().ReportCurrent, 1);
    note();
    plan.OnPoint(QStringLiteral("部屋"), QStringLiteral("削除"), 2730, 3640);
    ASSERT_EQ(m.Rooms.Count(), 0);
    note();
    plan.Room(square[0], {2730, 2730});
    ASSERT_EQ(RoomsOf(m, 2), square);
    note();
    ASSERT_NO_FATAL_FAILURE(plan.Calculate());
    note();
    ASSERT_NE(states[6].Third, states[1].Third) << "the 3F draws the void below it";
    // The floor-beam load areas the run derives for the 3F from the rooms
    // below (and its other regions) are the plan's only while its results
    // are current. Over the north part of the tall void, X 1,820 to 3,640
    // and Y 3,640 to 5,460 (150 mm about its sides, kept 360 mm off the
    // square's north side and label), the 3F draws what the first run
    // derived while its results are current, and nothing derived once the
    // void is deleted: as before anything was calculated. After the second
    // run it draws that run's, without the tall void's.
    const auto northPart = [&window](const QImage& A, const QImage& B) {
        return AlikeOver(A, B, window, 1670, 4000, 3790, 5610);
    };
    EXPECT_FALSE(northPart(states[2].Third, states[0].Third)) << "the first run's areas";
    EXPECT_FALSE(northPart(states[3].Third, states[0].Third)) << "and after the report";
    EXPECT_TRUE(northPart(states[4].Third, states[0].Third)) << "the void deleted: nothing derived drawn";
    EXPECT_TRUE(northPart(states[5].Third, states[0].Third)) << "the square entered, not yet calculated";
    EXPECT_FALSE(northPart(states[6].Third, states[0].Third)) << "the second run's areas";
    EXPECT_FALSE(northPart(states[6].Third, states[2].Third)) << "without the tall void's";
    EXPECT_FALSE(states[6].Third == states[5].Third) << "the run draws its areas";
    // The second run's 3F areas over the square below, X and Y 1,820 to
    // 3,640, are drawn on the 3F: the void below under no 3F room, and the
    // hole it leaves in the level's diaphragm region (each kept as an area
    // of its own), so two areas of the square's four corners.
    {
        ASSERT_TRUE(plan.Storey(third));
        plan.Drawn();
        const auto sorted = [](std::vector<TPoint2D> P) {
            std::sort(P.begin(), P.end(), [](const TPoint2D& A, const TPoint2D& B) {
                return std::tie(A.X, A.Y) < std::tie(B.X, B.Y);
            });
            return P;
        };
        const std::vector<TPoint2D> corners = sorted({{182000, 182000}, {364000, 182000}, {364000, 364000}, {182000, 364000}});
        int drawnSquares = 0;
        for (int32_t i = 0; i < m.Lists.FlplBeamLoad.Count(); ++i) {
            const TFlplBeamLoad& f = m.Lists.FlplBeamLoad.GetItem(i);
            const std::vector<TPoint2D> c = sorted(FloorBeamLoadCorners(f));
            const bool square = c.size() == 4 && std::equal(c.begin(), c.end(), corners.begin(), [](const TPoint2D& A, const TPoint2D& B) {
                return std::fabs(A.X - B.X) < 1 && std::fabs(A.Y - B.Y) < 1;
            });
            drawnSquares += f.Generated == 1 && f.Storey == 3 && square && (static_cast<uint32_t>(f.Flags) & kFlagDisplayed) != 0;
        }
        EXPECT_EQ(drawnSquares, 2);
        ASSERT_TRUE(plan.Storey(second));
    }

    // Undone and redone on the 3F plan, as the designer looks at it.
    ASSERT_TRUE(plan.Storey(third));
    const int last = static_cast<int>(states.size()) - 1;
    // As far back as the history keeps (やり直し回数).
    const int oldest = std::max(0, last - gEnvSettings.UndoDepth());
    // One 元に戻す or やり直し, to state K.
    const auto step = [&](QToolButton* Button, int K) {
        SCOPED_TRACE(testing::Message() << (Button == window.btnUndo ? "元に戻す" : "やり直し") << " to state " << K);
        ASSERT_TRUE(Button->isEnabled());
        Button->click();
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(plan.Drawn() == states[K].Third);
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
        ASSERT_TRUE(plan.Storey(third));
        EXPECT_TRUE(plan.Drawn() == states[k].Third);
        ASSERT_TRUE(plan.Storey(second));
        EXPECT_TRUE(plan.Drawn() == states[k].Second);
    }
    for (const std::string& s : plan.Said) ADD_FAILURE() << "said: " << s;
    window.Core().SetModified(false);
}

// What each reader under test takes of the rows a calculation run derives
// from the plan and keeps among the designer's rows (generated flag 1):
// drawn on their storey's plan, picked at a point inside them, or counted
// for a command the menu offers (火打構面領域[削除], 床ばり荷重[削除], whose
// rows in this house are all derived).
struct TDerivedTaken {
    int Rows = 0, Drawn = 0, Picked = 0, Offered = 0;
};

// A point inside the ring (its corners' mean when that is inside, else
// the middle of its first corner's diagonal found inside); false when none.
bool InsidePoint(const std::vector<TPoint2D>& Corners, TPoint2D& At) {
    const auto n = static_cast<int32_t>(Corners.size());
    if (n < 3) return false;
    std::vector<TPoint2D> ring = Corners;
    ring.push_back(Corners.front());
    TPoint2D mean{0, 0};
    for (const TPoint2D& c : Corners) mean.X += c.X / n, mean.Y += c.Y / n;
    if (Poly_PointInside(mean, ring.data(), n) >= 2) return (At = mean), true;
    for (int32_t k = 2; k < n; ++k) {
        const TPoint2D mid{(Corners[0].X + Corners[k].X) / 2, (Corners[0].Y + Corners[k].Y) / 2};
        if (Poly_PointInside(mid, ring.data(), n) >= 2) return (At = mid), true;
    }
    return false;
}

std::vector<TPoint2D> RegionCorners(const TPerimeterRec& R) {
    std::vector<TPoint2D> c;
    for (int32_t k = 0; k < R.PointCount && k < 41; ++k) c.push_back(R.Outline[static_cast<size_t>(k)]);
    return c;
}

// Every table of the model's table list whose rows carry a generated flag,
// and the object list that does (床ばり荷重): each walked with the readers
// of its derived rows. Rows of a table with the flag that a calculation
// does not make fail the walk until their rule is told here: the roof's
// corner lines (屋根 eave records, generated 1) are made again with the
// roof faces in the roof command's own step and need no run.
std::map<std::string, TDerivedTaken> DerivedRowsTaken(TPlanSteps& Plan, const BuildingModel& M) {
    std::map<std::string, TDerivedTaken> taken;
    auto& perimeters = taken["Perimeters"];
    auto& loads = taken["FlplBeamLoad"];
    ForEachModelTable(M, [&](const auto& Table) {
        using TRec = std::remove_cvref_t<decltype(*Table.Data())>;
        if constexpr (requires(TRec R) { R.Generated; }) {
            if constexpr (!std::is_same_v<TRec, TPerimeterRec> && !std::is_same_v<TRec, TKetaRec>)
                ADD_FAILURE() << "a table with derived rows and no rule: " << typeid(TRec).name();
        }
    });
    for (int level = 1; level <= Plan.Levels(); ++level) {
        if (!Plan.Storey(level)) ADD_FAILURE() << "level " << level;
        Plan.Drawn();
        const auto floor = static_cast<Byte>(level);
        for (Integer i = 1; i <= M.Perimeters.Count(); ++i) {
            const TPerimeterRec r = M.Perimeters[i];
            if (r.Generated != 1 || r.Floor != floor) continue;
            ++perimeters.Rows;
            perimeters.Drawn += (r.Flags & kFlagDisplayed) != 0;
            TPoint2D p;
            if (!InsidePoint(RegionCorners(r), p)) continue;
            TSmallSet kinds;
            kinds.set(r.RegionKind);
            const Integer found = FindPlaneAt(M, p, floor, kinds, 0, 0);
            perimeters.Picked += found >= 1 && M.Perimeters[found].Generated == 1;
        }
        for (int32_t i = 0; i < M.Lists.FlplBeamLoad.Count(); ++i) {
            const TFlplBeamLoad& f = M.Lists.FlplBeamLoad.GetItem(i);
            if (f.Generated != 1 || f.Storey != floor) continue;
            ++loads.Rows;
            loads.Drawn += (static_cast<uint32_t>(f.Flags) & kFlagDisplayed) != 0;
            TPoint2D p;
            if (!InsidePoint(FloorBeamLoadCorners(f), p)) continue;
            const Integer found = FindFloorBeamLoadsAt(M, p, nullptr);
            loads.Picked += found >= 0 && M.Lists.FlplBeamLoad.GetItem(found).Generated == 1;
        }
    }
    Plan.W.Project().RefreshCommandStates();
    const auto offered = [&Plan](const QString& Object) {
        QAction* a = EntryOf(Plan.W.menuBar()->actions(), Object, QStringLiteral("削除"));
        return a && a->isEnabled() ? 1 : 0;
    };
    perimeters.Offered = offered(QStringLiteral("火打構面領域"));
    loads.Offered = offered(QStringLiteral("床ばり荷重"));
    return taken;
}

// The tall void on the 2F calculated: the 3F plan draws the floor-beam load
// areas the run derived from it. Each room edit below that changes what a
// run derives leaves the run's areas in the model until the next run, and
// they are no longer the plan's: the 3F draws none of them. 元に戻す gives
// the calculated picture back with its areas, やり直し the edit again
// without them, and a second 元に戻す the calculated picture once more.
TEST_F(DesignersDayThreeStoreys, RoomEditsBelowLeaveTheDerivedAreasUndrawnUntilTheNextRun) {
    TOpenSample open;
    std::optional<TPlanSteps> shown;
    ASSERT_NO_FATAL_FAILURE(OpenOnTheSecondFloor(open, shown));
    TPlanSteps& plan = *shown;
    TPF900& window = plan.W;
    const BuildingModel& m = window.Core().Building();
    using TRing = std::vector<std::pair<double, double>>;
    const TRing tall = {{1820, 1820}, {3640, 1820}, {3640, 5460}, {1820, 5460}};
    plan.Room(tall, {2730, 3640});
    ASSERT_EQ(RoomsOf(m, 2), std::vector<TRing>{tall});
    ASSERT_NO_FATAL_FAILURE(plan.Calculate());
    // Before any edit every reader takes them.
    const auto readers = DerivedRowsTaken(plan, m);
    for (const auto& [table, t] : readers) {
        SCOPED_TRACE(table);
        EXPECT_GT(t.Rows, 0);
        EXPECT_GT(t.Drawn, 0);  // those of the kinds every item's pattern draws
        EXPECT_GT(t.Picked, 0);
    }
    EXPECT_EQ(readers.at("FlplBeamLoad").Offered, 1);
    const bool braceRegions = readers.at("Perimeters").Offered == 1;
    // The 3F plan, with the areas the run derived for it from the 2F.
    ASSERT_TRUE(plan.Storey(3));
    const QImage calculated = plan.Drawn();
    const auto drawnOnTheThird = [&m] {
        int n = 0;
        for (int32_t i = 0; i < m.Lists.FlplBeamLoad.Count(); ++i) {
            const TFlplBeamLoad& f = m.Lists.FlplBeamLoad.GetItem(i);
            n += f.Generated == 1 && f.Storey == 3 && (static_cast<uint32_t>(f.Flags) & kFlagDisplayed) != 0;
        }
        return n;
    };
    ASSERT_GT(drawnOnTheThird(), 0) << "the run's areas drawn on the 3F";

    struct TEdit {
        const char* Name;
        std::function<void()> Edit;
        int Steps;  // undo steps the edit makes
        std::vector<TRing> Rooms;  // the 2F's rooms after it
        Byte FirstKind;
    };
    const TRing west = {{0, 1820}, {1820, 1820}, {1820, 3640}, {0, 3640}};
    const TRing moved = {{2730, 1820}, {3640, 1820}, {3640, 5460}, {2730, 5460}};
    const TEdit edits[] = {
        {"a room added beside the void",
         [&] {
             plan.RoomKind = QStringLiteral("部屋");
             plan.Room(west, {910, 2730});
         },
         1, {tall, west}, kRoomVoid},
        {"the void's west side moved 910 mm east",
         [&] {
             plan.RoomKind = QStringLiteral("吹抜け");
             plan.OnPoint(QStringLiteral("部屋"), QStringLiteral("削除"), 2730, 3640);
             plan.Room(moved, {3185, 3640});
         },
         2, {moved}, kRoomVoid},
        {"the void deleted", [&] { plan.OnPoint(QStringLiteral("部屋"), QStringLiteral("削除"), 2730, 3640); }, 1, {}, kRoomVoid},
        {"the void turned into a room",
         [&] {
             plan.RoomKind = QStringLiteral("部屋");
             plan.OnPoint(QStringLiteral("部屋"), QStringLiteral("変更"), 2730, 3640, false);
         },
         1, {tall}, kRoomRoom},
    };
    for (const TEdit& e : edits) {
        SCOPED_TRACE(e.Name);
        ASSERT_TRUE(plan.Storey(2));
        e.Edit();
        ASSERT_EQ(RoomsOf(m, 2), e.Rooms);
        if (!e.Rooms.empty()) {
            EXPECT_EQ(+m.Rooms[1].RoomKind, +e.FirstKind);
        }
        // Marked stale, or cleared by a deletion.
        EXPECT_NE(ResultsStanding(window.Core().Results(), m), TResultsStanding::Current);
        // No reader takes a row of the run before the edit.
        for (const auto& [table, t] : DerivedRowsTaken(plan, m)) {
            SCOPED_TRACE(table);
            EXPECT_GT(t.Rows, 0) << "kept for the next run";
            EXPECT_EQ(t.Drawn, 0);
            EXPECT_EQ(t.Picked, 0);
            EXPECT_EQ(t.Offered, 0);
        }
        ASSERT_TRUE(plan.Storey(3));
        const QImage edited = plan.Drawn();
        const auto back = [&](QToolButton* Button) {
            for (int k = 0; k < e.Steps; ++k) {
                ASSERT_TRUE(Button->isEnabled());
                Button->click();
                ASSERT_TRUE(Settled());
            }
        };
        ASSERT_NO_FATAL_FAILURE(back(window.btnUndo));
        EXPECT_TRUE(plan.Drawn() == calculated) << "undone: the calculated picture";
        EXPECT_GT(drawnOnTheThird(), 0);
        ASSERT_NO_FATAL_FAILURE(back(window.btnRedo));
        EXPECT_TRUE(plan.Drawn() == edited) << "redone: the edit's picture";
        EXPECT_EQ(drawnOnTheThird(), 0);
        ASSERT_NO_FATAL_FAILURE(back(window.btnUndo));
        EXPECT_TRUE(plan.Drawn() == calculated);
        ASSERT_EQ(RoomsOf(m, 2), std::vector<TRing>{tall});
    }
    // Undone, every reader takes them again.
    for (const auto& [table, t] : DerivedRowsTaken(plan, m)) {
        SCOPED_TRACE(table);
        EXPECT_EQ(t.Drawn, readers.at(table).Drawn);
        EXPECT_EQ(t.Picked, readers.at(table).Picked);
        EXPECT_EQ(t.Offered, table == "Perimeters" ? braceRegions : 1);
    }
    for (const std::string& s : plan.Said) ADD_FAILURE() << "said: " << s;
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace designer_day
