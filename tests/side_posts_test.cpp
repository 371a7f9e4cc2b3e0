// A second post beside a post of a wall line, as the designer adds it: the
// shipped sample and the L, the lean-to-and-void and the bay houses opened
// from the project list, 柱 → 入力 on the 1F plan with a click on the old
// post and the new post's offset typed on 柱の入力 (105 x 105), then
// 構造計算[計算] on the wall route. The post stands on the wall line inside
// the outline, so the floor areas are the house's as worked by hand in its
// own test (its pinned figures' check). 柱[入力] cuts the 1F wall it stands
// on at its faces; the 2F wall over it runs on through the new post's head.
// The centres stand 125 to 230 mm apart, in steps a millimetre either side
// of each reach that can take one post for the other: half a 105 wall's
// thickness face to face (157.5 mm), the outline's corners shrunk 70 mm in
// from a 105 post's faces in 120 walls (175 mm; 182.5 mm from a 120
// corner post's centre), the corner's meeting point 52.5 mm past them (165
// mm from the corner post), and the thinnest member's width beyond a
// square, within which a wall end that met no post is named as missing the
// nearest (179.25 mm from a 105 post's centre with 105 walls, 194.25 with
// 120, and 204.85 from a 120 post's with 120). Each post is then taken back by 元に戻す,
// and the next case starts from the house as entered.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "calc/views/keisan_warning_list.h"
#include "model/access/member_type_codes.h"
#include "tests/support/pinned_houses.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/when_shown.h"

namespace designer_day {

namespace {

// The windows of the steps answered as the designer does: the project list
// opens the house, 柱の入力 takes the typed offset and its combos' sizes
// and is confirmed, any other page is confirmed as offered.
struct TSidePostAnswers {
    std::string Project;
    std::vector<std::pair<const char*, QString>> Typed;
    bool Chosen = false;
    std::vector<std::string> Seen;  // the pages confirmed, by title
    TWhenShown Watch{[this](QWidget* W) { return Answer(W); }};
    bool Answer(QWidget* W) {
        if (auto* list = dynamic_cast<TPF100*>(W)) {
            ChooseOnceListed(list, Project, &Chosen);
            return true;
        }
        if (W->objectName() != QLatin1String("PF301") && W->objectName() != QLatin1String("PF399")) return false;
        Seen.push_back(W->windowTitle().toStdString());
        for (const auto& [name, text] : Typed)
            if (auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(name)); e && e->isVisible()) {
                e->selectAll();
                e->insert(text);
                emit e->editingFinished();
            }
        for (const char* name : {"cmbClmInpW", "cmbClmInpH"})
            if (auto* c = W->findChild<QComboBox*>(QString::fromLatin1(name)); c && c->isVisible())
                c->setCurrentIndex(c->findText(QStringLiteral("105")));
        for (const char* name : {"cmbClmInpZai", "cmbClmInpTou"})
            if (auto* c = W->findChild<QComboBox*>(QString::fromLatin1(name)); c && c->isVisible() && c->currentIndex() < 0)
                c->setCurrentIndex(0);
        if (auto* ok = W->findChild<QPushButton*>(QStringLiteral("btnOk"))) ok->click();
        return true;
    }
};

// A post of the 1F wall line, from the first axes (mm), and the ways along
// its walls the second post is added.
struct TBesidePost {
    const char* Name;
    double X, Y;
    std::vector<std::pair<int, int>> Ways;
};

struct TSidePostHouse {
    const char* Name;
    PinnedOutputs::TMakeHouse Make;
    std::vector<TBesidePost> Posts;
    // Centre to centre, mm.
    std::vector<double> Apart;
};

void PrintTo(const TSidePostHouse& H, std::ostream* Out) { *Out << H.Name; }

// The figures a run gives that the second post must leave.
struct TWallRouteFigures {
    bool Calculated = false;
    std::string Said;
    std::vector<std::string> Warned;
    double Floor[2] = {}, Required[2] = {}, PerArea[2] = {}, Existing[2][2] = {};
    // The walls' lengths from post centre to post centre, m: storey, X then Y.
    double Lengths[2][2] = {};
};

// Escape twice on the plan: the command's step, then the command, ended.
void EndTheCommand(TPF900& Window) {
    for (int k = 0; k < 2; ++k) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Window.pntBrd, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Window.pntBrd, &up);
        Settled();
    }
}

class SidePosts : public PinnedOutputs, public ::testing::WithParamInterface<TSidePostHouse> {
protected:
    static TWallRouteFigures Calculate(TPF900& Window) {
        TWallRouteFigures f;
        ScriptedDialogs().Reset();
        // The column hardware after the run: not now, the house stays as entered.
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        ChooseMenuEntry(Window, "図面・計算", "構造計算[計算]");
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        const TKeisanMain& r = Window.Core().Results();
        f.Calculated = r.Calculated != 0;
        f.Said = PathToUtf8(ScriptedDialogs().LastText());
        for (const TWarningRow& row : WarningListRows(Model(), Window.Core().Warnings()))
            f.Warned.push_back(row.Columns[1] + "F " + row.Columns[3]);
        for (int s = 0; s < 2; ++s) {
            f.Floor[s] = r.Build.GetFloorArea(s + 1);
            f.Required[s] = r.WallComp.GetSeismicReqWall(s + 1);
            f.PerArea[s] = r.WallComp.GetSeismicUnitReqWall(s + 1);
            f.Existing[s][0] = r.WallComp.GetExistWallX(s + 1);
            f.Existing[s][1] = r.WallComp.GetExistWallY(s + 1);
        }
        for (int32_t i = 0; i < r.Walls.Count(); ++i) {
            const TKeisanWall& w = *r.Walls.GetItem(i);
            const TWallRec rec = Model().Walls[w.WallIndex];
            if (rec.FloorLo < 1 || rec.FloorLo > 2 || (rec.WallType != kWallOuter && rec.WallType != kWallInner)) continue;
            const bool alongY = std::fabs(w.EndX - w.StartX) < std::fabs(w.EndY - w.StartY);
            f.Lengths[rec.FloorLo - 1][alongY] += w.Length / 1000;
        }
        return f;
    }
};

TEST_P(SidePosts, ASecondPostBesideAPostOfAWallLineKeepsTheHousesFigures) {
    const TSidePostHouse& house = GetParam();
    std::string name;
    TWallCheck check;
    ASSERT_NO_FATAL_FAILURE((this->*house.Make)(name, check));
    RoofingProduct();
    // The house entered, the commands' page of its entry goes: the window's own takes the clicks.
    fReal.reset();
    TStartedWindow started;
    TPF900& window = started.Window;
    TSidePostAnswers answers;
    answers.Project = name;
    {
        QAction* open = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        open->trigger();
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(answers.Chosen);
        ASSERT_EQ(gDataDir, gDataPath + name);
    }
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
    ASSERT_TRUE(Settled());
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 1000000, 700000);
    BuildingModel& m = Model();
    const int32_t posts = m.Columns.Count(), walls = m.Walls.Count();
    const double x0 = m.AxisPosX[1].Coord, y0 = m.AxisPosY[1].Coord;

    const TWallRouteFigures plain = Calculate(window);
    ASSERT_TRUE(plain.Calculated) << plain.Said;
    check(window.Core().Results());
    const std::string noFloorArea = KeisanWarningEntry(WarningCode(TCalcWarning::NoFloorArea)).Message;

    for (const TBesidePost& post : house.Posts)
        for (const auto& [wx, wy] : post.Ways)
            for (const double apart : house.Apart) {
                const double dx = wx * apart, dy = wy * apart;
                SCOPED_TRACE(testing::Message() << post.Name << ": the second post " << dx << ", " << dy << " mm off it");
                answers.Typed = {{"edtClmInpX", QString::number(dx)}, {"edtClmInpY", QString::number(dy)}};
                QAction* input = EntryOf(window.menuBar()->actions(), QStringLiteral("柱"), QStringLiteral("入力"));
                ASSERT_TRUE(input && input->isEnabled());
                ScriptedDialogs().Reset();
                input->trigger();
                ASSERT_TRUE(Settled());
                ClickPlanAt(window, x0 + post.X * kMm, y0 + post.Y * kMm);
                ASSERT_TRUE(Settled());
                EndTheCommand(window);
                ASSERT_EQ(m.Columns.Count(), posts + 1)
                    << PathToUtf8(ScriptedDialogs().LastText()) << ::testing::PrintToString(answers.Seen);
                const TColmRec added = m.Columns[m.Columns.Count()];
                EXPECT_NEAR(added.Pos.X, x0 + (post.X + dx) * kMm, 1e-6);
                EXPECT_NEAR(added.Pos.Y, y0 + (post.Y + dy) * kMm, 1e-6);
                EXPECT_EQ(added.FloorLo, 1);

                const TWallRouteFigures moved = Calculate(window);
                std::string rows;
                for (const std::string& r : moved.Warned) {
                    rows += "\n" + PathToUtf8(r);
                    EXPECT_EQ(r.find(noFloorArea), std::string::npos) << PathToUtf8(r);
                }
                EXPECT_TRUE(moved.Calculated) << moved.Said << rows;
                if (moved.Calculated) {
                    // The wall the post stands on is cut at its faces: its
                    // piece between the two posts is apart long, under 600
                    // mm, the least width of a faced bearing wall, and
                    // counts nothing; the rest counts as before. Every wall
                    // of these houses is faced 2.5 + 0.9 = 3.4.
                    const int along = wy != 0;
                    for (int s = 0; s < 2; ++s) {
                        SCOPED_TRACE(testing::Message() << s + 1 << "F");
                        EXPECT_NEAR(moved.Floor[s], plain.Floor[s], 1e-6);
                        EXPECT_EQ(moved.PerArea[s], plain.PerArea[s]);
                        // 令46条: the floor area times the storey's quantity per
                        // area, kept to three places as the results keep it.
                        EXPECT_NEAR(moved.Required[s], moved.Floor[s] * plain.PerArea[s], 0.0005 + 1e-9);
                        for (int d = 0; d < 2; ++d) {
                            const double lost = s == 0 && d == along ? apart / 1000 * 3.4 : 0;
                            EXPECT_NEAR(moved.Existing[s][d], plain.Existing[s][d] - lost, 0.0005 + 1e-9) << (d ? "Y" : "X");
                            EXPECT_NEAR(moved.Lengths[s][d], plain.Lengths[s][d], 1e-6) << (d ? "Y" : "X");
                        }
                    }
                }

                // Taken back: the house as entered.
                int undone = 0;
                while (m.Columns.Count() > posts && window.btnUndo->isEnabled() && undone < 5) {
                    window.btnUndo->click();
                    ASSERT_TRUE(Settled());
                    ++undone;
                }
                ASSERT_EQ(m.Columns.Count(), posts);
                ASSERT_EQ(m.Walls.Count(), walls);
            }
    window.Core().SetModified(false);
}

// The posts' centres apart, mm: 125, then a millimetre either side of each
// reach's boundary, to 230.
const std::vector<double> kApart = {125, 157, 158, 164, 165, 166, 170, 171, 174, 175, 176,
                                    179, 180, 182, 183, 194, 195, 204, 205, 230};

TSidePostHouse House(const char* Name, PinnedOutputs::TMakeHouse Make, TBesidePost Post) {
    return {Name, Make, {std::move(Post)}, kApart};
}
std::string CaseName(const ::testing::TestParamInfo<TSidePostHouse>& Info) { return Info.param.Name; }

// Each house's 120 corner post on the first axes, along both its walls, and
// a 105 post midway along a side, both ways along it; each a suite of its
// own, so that ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(SidePostsSample, SidePosts,
                         ::testing::Values(House("Sample", &PinnedOutputs::Sample, {"corner post", 0, 0, {{1, 0}, {0, 1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsSampleSide, SidePosts,
                         ::testing::Values(House("Sample", &PinnedOutputs::Sample,
                                                 {"west side post", 0, 2730, {{0, 1}, {0, -1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsLShaped, SidePosts,
                         ::testing::Values(House("LShaped", &PinnedOutputs::LHouse, {"corner post", 0, 0, {{1, 0}, {0, 1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsLShapedSide, SidePosts,
                         ::testing::Values(House("LShaped", &PinnedOutputs::LHouse,
                                                 {"south side post", 2730, 0, {{1, 0}, {-1, 0}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsLeanToVoid, SidePosts,
                         ::testing::Values(House("LeanToVoid", &PinnedOutputs::LeanToVoid,
                                                 {"corner post", 0, 0, {{1, 0}, {0, 1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsLeanToVoidSide, SidePosts,
                         ::testing::Values(House("LeanToVoid", &PinnedOutputs::LeanToVoid,
                                                 {"west side post", 0, 2730, {{0, 1}, {0, -1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsBay, SidePosts,
                         ::testing::Values(House("Bay", &PinnedOutputs::Bay, {"corner post", 0, 0, {{1, 0}, {0, 1}}})),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SidePostsBaySide, SidePosts,
                         ::testing::Values(House("Bay", &PinnedOutputs::Bay, {"west side post", 0, 1820, {{0, 1}, {0, -1}}})),
                         CaseName);

}  // namespace

}  // namespace designer_day
