// The menu frame, the automatic beams and strip foundations, the calculation
// settings command and the model-changed tail, played through the command
// harness with the real editor core.

#include "core/paths/open_project_testing.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/view/drawing_pattern_sets.h"

#include "core/keisan/keisan_labels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "calc/common/calc_inputs_edition_testing.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "core/operations/step_fields.h"
#include "editor/operations/command_families.h"
#include "editor/plan/derived_members.h"
#include "editor/commands/help_pages.h"
#include "model/generation/beam_placement.h"
#include "model/generation/section_marks.h"
#include "model/generation/wall_generation_services.h"
#include "model/services/edit_services.h"
#include "model/outlines/member_pair.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "project/project_load_save.h"
#include "platform/ui/qt_text.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/test_results.h"

namespace sub_menu_click_test {

namespace {

struct TRecordingView : TSubMenuView {
    std::vector<TOpeType> Shown;
    std::vector<std::pair<TOpeType, TOpeType>> FollowUps;
    int ZoomReleases = 0;
    void ShowOnButtonPanel(TOpeType Op) override { Shown.push_back(Op); }
    void ShowFollowUpOnButtonPanel(TOpeType Chosen, TOpeType F) override { FollowUps.push_back({Chosen, F}); }
    void ReleaseZoomButtons() override { ++ZoomReleases; }
};

// The tail as the window runs it: the derived members behind the harness's
// recording, with what the model held when the undo snapshot was taken.
struct TTailChain : TEditorModelHooks {
    TCommandHarness& H;
    TDerivedMemberHooks Derived;
    std::vector<std::vector<Integer>> NumbersAtUndo;
    std::vector<size_t> MessagesAtUndo;
    explicit TTailChain(TCommandHarness& Harness) : H(Harness) {}
    void Run(TEditorTask Task, TOpeType Op, uint8_t Kind) override {
        H.Run(Task, Op, Kind);
        if (Task == TEditorTask::MarkModifiedAndPushUndo) {
            NumbersAtUndo.push_back(Model().OpeningNumbers);
            MessagesAtUndo.push_back(H.Messages().size());
        }
        Derived.Run(Task, Op, Kind);
    }
};

// 梁[自動] worked the long way, as a reference: a candidate for every pair
// of qualifying columns in table order; from the last down, each folds into
// the nearest earlier one it joins, the last candidate moving into its
// place; each end's column is the first of the whole column table that holds
// it. Answers the beams placed.
namespace long_way {
struct TSeg {
    TPoint2D P1, P2;
};
double Half(double V) { return std::floor(V / 2 + 1e-11); }
double Len(const TPoint2D& A, const TPoint2D& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }
TPoint2D Foot(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return A;
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2;
    return {A.X + t * dx, A.Y + t * dy};
}
int64_t Tenths(const TPoint2D& From, const TPoint2D& To) {
    return RoundHalfUp(Pt_Angle(From.X, From.Y, To.X, To.Y) * 1800.0L / std::numbers::pi_v<long double>);
}
bool Multiple(int64_t A, int64_t M) { return ((A % M) + M) % M == 0; }
struct TEnd {
    bool Found = false;
    int Side = 0;
    TPoint2D Centre;
};
TEnd EndColumn(const TSeg& S, const TPoint2D& P, const TPoint2D& Other, Byte Storey) {
    const int64_t dir = Tenths(Other, P);
    const auto& cols = Model().Columns;
    for (int32_t i = 1; i <= cols.Count(); ++i) {
        const TColmRec c = cols[i];
        if (!ColumnReachesStorey(c, Storey)) continue;
        const int64_t turn = dir - RoundHalfUp(c.Angle);
        double across = 0, along = 0;
        if (Multiple(turn, 1800)) across = Half(c.Depth), along = Half(c.Width);
        else if (Multiple(turn - 900, 1800)) across = Half(c.Width), along = Half(c.Depth);
        else continue;
        const TPoint2D f = Foot(S.P1, S.P2, c.Pos);
        if (!(Len(f, c.Pos) < across - 1e-4) || std::fabs(Len(f, P) - along) > 100) continue;
        const TPoint2D rc = Pt_RotateAbout(c.Pos, P, -static_cast<double>(dir) * std::numbers::pi / 1800.0);
        TEnd out{true, 0, c.Pos};
        if (std::fabs((rc.Y - across) - P.Y) <= 10) out.Side = -1;
        else if (std::fabs((rc.Y + across) - P.Y) <= 10) out.Side = 1;
        return out;
    }
    return {};
}
Integer AutoBeams(const TBeamInputValues& V, Byte Storey) {
    const auto& cols = Model().Columns;
    std::vector<int32_t> q;
    for (int32_t i = 1; i <= cols.Count(); ++i)
        if ((cols[i].ColmType == 0 || cols[i].ColmType == 1) && ColumnReachesStorey(cols[i], Storey)) q.push_back(i);
    std::vector<TSeg> segs;
    for (size_t i = 0; i < q.size(); ++i)
        for (size_t j = i + 1; j < q.size(); ++j) {
            std::array<TSegment2D, 3> lines{};
            if (MemberPairPolygon(Model(), cols[q[i]].ID + 6000000, cols[q[j]].ID + 6000000, lines, 2))
                segs.push_back({lines[1].P1, lines[1].P2});
        }
    for (size_t a = segs.size(); a >= 2; --a)
        for (size_t b = a - 1; b >= 1; --b) {
            TPoint2D h1 = segs[a - 1].P1, h2 = segs[a - 1].P2;
            if (!Seg_MergeCollinear(h1, h2, segs[b - 1].P1, segs[b - 1].P2, 0)) continue;
            segs[b - 1] = {h1, h2};
            segs[a - 1] = segs.back();
            segs.pop_back();
            break;
        }
    Integer placed = 0;
    for (TSeg& s : segs) {
        const TEnd c2 = EndColumn(s, s.P2, s.P1, Storey), c1 = EndColumn(s, s.P1, s.P2, Storey);
        if (!c1.Found || !c2.Found) continue;
        const int side1 = -c1.Side, side2 = c2.Side;
        const int shift = (side1 == -1 || side2 == -1) ? -1 : ((side1 == 1 || side2 == 1) ? 1 : 0);
        if (shift != 0) {
            const double dir = Pt_Angle(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y) - shift * std::numbers::pi / 2;
            const double d = Half(V.Width);
            s.P1 = {s.P1.X + std::cos(dir) * d, s.P1.Y + std::sin(dir) * d};
            s.P2 = {s.P2.X + std::cos(dir) * d, s.P2.Y + std::sin(dir) * d};
        }
        placed += PlaceBeam(Model(), kKindBeam, TElementKindSet{1, 2, 15, 88, 89}, s.P1, s.P2,
                            Foot(c1.Centre, c2.Centre, s.P1), Foot(c1.Centre, c2.Centre, s.P2), V.Material,
                            V.WidthCode, V.HeightCode, V.Kind, Storey, V.Width, V.Height, V.TopHeight, 0, 0, 0);
    }
    return placed;
}
}  // namespace long_way

struct SubMenuClickTest : ::testing::Test {
    TCommandHarness H;
    TRecordingView View;
    TTailChain Chain{H};
    TSubMenuClick Menu{H.Core, View};
    TScopedGlobal<TBuildInfoRec> Build{OpenBuildInfo()};

    SubMenuClickTest() {
        H.Core.SetModelHooks(&Chain);
        Menu.PanelOf = [this]() -> TPF301Reader* { return &H.Panel; };
        Menu.Derived = &Chain.Derived;
        Menu.RenumberChordHeld = [] { return false; };
        ScriptedDialogs().Reset();
    }
    ~SubMenuClickTest() override { H.Core.SetModelHooks(&H); }

    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }

    Integer AddColumn(const TPoint2D& P, Byte Kind, Byte Lo, Byte Hi, Byte HoldsBeam, double AngleTenths = 0) {
        TColmRec c{};
        c.ID = Model().Columns.Count() + 1;
        c.ColmType = Kind;
        c.Width = 10500;
        c.Depth = 10500;
        c.Angle = AngleTenths;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        c.HeadFlag = HoldsBeam;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = P;
        c.RefPoint = P;
        return Model().Columns.Append(c);
    }

    void AddSill(const TPoint2D& A, const TPoint2D& B) {
        TSillRec s{};
        s.ID = Model().Sills.Count() + 1;
        s.Width = 10500;
        s.Depth = 10500;
        s.Z = 0;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = {A, B};
        s.Line2 = {A, B};
        Model().Sills.Append(s);
    }

    // 基礎[自動] of 120 mm, then the foundations left of x = BelowX, each
    // from its lower end, in order.
    using TRun = std::array<double, 4>;
    std::vector<TRun> AutoFoundationRuns(double BelowX) {
        TStripFoundationValues v;
        v.Thickness = 12000;
        H.Panel.Queue(v);
        Choose(cOpFund_Auto);
        const auto& f = Model().NunoKiso;
        std::vector<TRun> runs;
        for (int32_t i = 1; i <= f.Count(); ++i) {
            TSegment2D l = f[i].Line;
            if (l.P1.X >= BelowX) continue;
            if (std::make_pair(l.P2.X, l.P2.Y) < std::make_pair(l.P1.X, l.P1.Y)) std::swap(l.P1, l.P2);
            runs.push_back({l.P1.X, l.P1.Y, l.P2.X, l.P2.Y});
        }
        std::sort(runs.begin(), runs.end());
        return runs;
    }
    void ExpectRuns(const std::vector<TRun>& Got, const std::vector<TRun>& Want, int Run) {
        ASSERT_EQ(Got.size(), Want.size()) << Run;
        for (size_t k = 0; k < Want.size(); ++k)
            for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(Got[k][c], Want[k][c], 1e-4) << Run << " " << k << " " << c;
    }
};

TEST_F(SubMenuClickTest, ElementKindTableArmsInteractiveCommandsWithTheirKind) {
    struct TCase {
        TOpeType Op;
        uint8_t Kind;
    };
    for (const TCase& c : {TCase{cOpBeam_Inp, 2}, TCase{cOpOpen_Inp, 9}, TCase{cOpFund_Inp, 90},
                           TCase{cOpGrid_Add, 83}, TCase{cOpTmpl_Ofs, 0}, TCase{cOpOpnFm_Del, 159},
                           TCase{cOpKeisanGo, 0}})
        EXPECT_EQ(ElementKindOfOperation(c.Op), c.Kind) << c.Op;

    ASSERT_TRUE(H.Core.HasHandler(cOpBeam_Inp));
    Choose(cOpBeam_Inp);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpBeam_Inp);
    EXPECT_EQ(H.Core.CurrentElementKind(), 2);
    EXPECT_EQ(View.Shown.back(), cOpBeam_Inp);
    EXPECT_GE(View.ZoomReleases, 1);
}

TEST_F(SubMenuClickTest, SectionComputeUnderWayAsksBeforeAnInputCommandButNotBeforeAFileCommand) {
    int starts = 0;
    H.InstallHandler("Cmd_SectionCompute", [&starts](TEditorServices&, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType,
                                                      uint8_t, TInpVar&, uint8_t&) -> uint8_t {
        if (Ev == ceStart) ++starts;
        return crNothing;
    });
    Choose(cOpSectionCompute);
    ASSERT_EQ(H.Core.CurrentOperation(), cOpSectionCompute);
    EXPECT_EQ(starts, 1);  // started once
    StepInputUnderWay(H.Core.CurrentStep()) = 1;

    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrNo);
    Choose(cOpBeam_Inp);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(H.Messages()[0], "処理が途中ですが、中止していいですか？");
    EXPECT_EQ(H.Core.CurrentOperation(), cOpSectionCompute);
    EXPECT_EQ(StepInputUnderWay(H.Core.CurrentStep()), 1);

    ScriptedDialogs().Reset();
    Choose(cOpSaveAs);  // no project: nothing to save, and no question
    EXPECT_TRUE(H.Messages().empty());
}

TEST_F(SubMenuClickTest, CodesOutsideTheMenuRangeRunOnlyTheFrame) {
    Choose(cOpBeam_Inp);
    H.ClearRecords();
    Choose(static_cast<TOpeType>(5));
    EXPECT_EQ(H.Core.CurrentOperation(), cOpBeam_Inp);  // restarted
    EXPECT_TRUE(H.Messages().empty());
}

TEST_F(SubMenuClickTest, AutoBeamsOnStoreyTwoPutOneBeamOnEachSideOfTheBox) {
    for (const TPoint2D& p : {TPoint2D{0, 0}, TPoint2D{364000, 0}, TPoint2D{364000, 273000}, TPoint2D{0, 273000}})
        AddColumn(p, 1, 1, 2, 1);
    H.ChangeFloor(2);
    TBeamInputValues v;
    v.Width = 10500;
    v.Height = 24000;
    H.Panel.Queue(v);
    Choose(cOpBeam_Auto);

    const auto& beams = Model().Beams;
    ASSERT_EQ(beams.Count(), 4);
    int alongX = 0, alongY = 0;
    for (int32_t i = 1; i <= beams.Count(); ++i) {
        const TBeamRec b = beams[i];
        EXPECT_EQ(b.Floor, 2);
        const bool x = std::fabs(b.Line.P1.Y - b.Line.P2.Y) < 1e-4;
        const bool y = std::fabs(b.Line.P1.X - b.Line.P2.X) < 1e-4;
        EXPECT_TRUE(x || y) << "diagonal beam " << i;
        if (x) {
            ++alongX;
            EXPECT_TRUE(std::fabs(b.Line.P1.Y) < 1e-4 || std::fabs(b.Line.P1.Y - 273000) < 1e-4);
        }
        if (y) {
            ++alongY;
            EXPECT_TRUE(std::fabs(b.Line.P1.X) < 1e-4 || std::fabs(b.Line.P1.X - 364000) < 1e-4);
        }
    }
    EXPECT_EQ(alongX, 2);
    EXPECT_EQ(alongY, 2);
    // The beam input follows, and the tail ran once.
    EXPECT_EQ(H.Core.CurrentOperation(), cOpBeam_Inp);
    ASSERT_FALSE(View.FollowUps.empty());
    EXPECT_EQ(View.FollowUps.back(), (std::pair<TOpeType, TOpeType>{cOpBeam_Auto, cOpBeam_Inp}));
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    // It says so: four sides, one beam each.
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back(), "2階に梁を 4 本配置しました。");

    // Run again, the same four lines are taken by the beams already there.
    H.ClearRecords();
    H.Panel.Queue(v);
    Choose(cOpBeam_Auto);
    EXPECT_EQ(Model().Beams.Count(), 4);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back().rfind("2階には梁を配置しませんでした。\n柱の間 4 箇所とも、既にある部材と重なる", 0), 0u)
        << H.Messages().back();
}

// 基礎[自動] of 100 mm (faces 50 mm off the centre line) under a sill of
// 105 mm on y = 0 and a square one starting a little off it, among 300 short
// sills far away. An end within half the first sill's width (52.5 mm) moves
// onto its centre line, then stops at the crossing foundation's near face
// (y 50 mm); 53.5 mm off it stays, beyond the face. A third sill across the
// first at x = 910 mm leaves its foundation in two, each piece stopping at
// the first one's face (y -50 and 50 mm).
TEST_F(SubMenuClickTest, AutoFoundationsTakeAnEndNearASquareSillOntoItsLine) {
    const struct {
        double Off, Start;
    } cases[] = {{4000, 5000}, {5250, 5000}, {5350, 5350}};
    for (const auto& c : cases) {
        Model().Sills.SetCount(0);
        AddSill({0, 0}, {364000, 0});
        AddSill({182000, c.Off}, {182000, 182000});
        AddSill({91000, -91000}, {91000, 91000});
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 15; ++j) {
                const double x = 2000000 + i * 91000.0, y = 2000000 + j * 91000.0;
                AddSill({x, y}, {x + 50000, y});
            }
        TStripFoundationValues v;
        v.Thickness = 10000;
        H.Panel.Queue(v);
        Choose(cOpFund_Auto);

        std::vector<TSegment2D> near;
        const auto& f = Model().NunoKiso;
        for (int32_t i = 1; i <= f.Count(); ++i)
            if (f[i].Line.P1.X < 1000000) near.push_back(f[i].Line);
        ASSERT_EQ(near.size(), 4u) << c.Off;
        EXPECT_EQ(near[0].P1.X, 0) << c.Off;
        EXPECT_EQ(near[0].P2.X, 364000) << c.Off;
        EXPECT_EQ(near[0].P1.Y, 0) << c.Off;
        EXPECT_EQ(near[1].P1.X, 182000) << c.Off;
        EXPECT_EQ(near[1].P1.Y, c.Start) << c.Off;
        EXPECT_EQ(near[1].P2.Y, 182000) << c.Off;
        for (const size_t k : {size_t{2}, size_t{3}}) EXPECT_NEAR(near[k].P1.X, 91000, 1e-6) << c.Off;
        EXPECT_NEAR(near[2].P1.Y, -91000, 1e-6) << c.Off;
        EXPECT_NEAR(near[2].P2.Y, -5000, 1e-6) << c.Off;
        EXPECT_NEAR(near[3].P1.Y, 5000, 1e-6) << c.Off;
        EXPECT_NEAR(near[3].P2.Y, 91000, 1e-6) << c.Off;
        EXPECT_EQ(f.Count(), 304) << c.Off;
    }
}

// 基礎[自動] folds the sills of one line into one foundation, among 300
// short sills far away (which make the plan's cells about 50 mm wide): on
// y = 0 a sill lying inside a longer one entered after it, the longer one
// (0 to 364 mm) and one touching its end (to 455 mm) make one foundation
// from 0 to 455 mm; one 91 mm beyond stays apart (546 to 637 mm). Two
// touching sills on a 45° line make one from (0, 500) to (182, 682) mm, and
// two on x = 800 mm, the second drawn back to the first, one from y 0 to
// 182 mm. Run twice, the same foundations.
TEST_F(SubMenuClickTest, AutoFoundationsFoldTheSillsOfOneLine) {
    AddSill({100000, 0}, {200000, 0});
    AddSill({0, 0}, {364000, 0});
    AddSill({364000, 0}, {455000, 0});
    AddSill({546000, 0}, {637000, 0});
    AddSill({0, 500000}, {91000, 591000});
    AddSill({91000, 591000}, {182000, 682000});
    AddSill({800000, 0}, {800000, 91000});
    AddSill({800000, 182000}, {800000, 91000});
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j) {
            const double x = 2000000 + i * 91000.0, y = 2000000 + j * 91000.0;
            AddSill({x, y}, {x + 50000, y});
        }
    const std::vector<TRun> want = {
        {0, 0, 455000, 0}, {0, 500000, 182000, 682000}, {546000, 0, 637000, 0}, {800000, 0, 800000, 182000}};
    for (int run = 1; run <= 2; ++run) {
        ExpectRuns(AutoFoundationRuns(1000000), want, run);
        EXPECT_EQ(Model().NunoKiso.Count(), 304) << run;
    }
}

// 基礎[自動] folds a line of many touching sills into one foundation
// whatever order they were entered in: 40 sills of 910 mm on y = 0 entered
// as piece 7k mod 40 (k = 0..39), every other one drawn backwards, and 30
// on x = 50 m entered as piece 11k mod 30, far from each other (no end
// meets the other line). The pieces fold into short runs first, and runs
// into runs, into one foundation per line: 0 to 40 x 910 = 36,400 mm and 0
// to 30 x 910 = 27,300 mm. Run twice, the same two.
TEST_F(SubMenuClickTest, AutoFoundationsFoldALineOfManySillsInAnyOrderIntoOne) {
    constexpr double cPiece = 91000;
    for (int k = 0; k < 40; ++k) {
        const double x = (k * 7 % 40) * cPiece;
        if (k % 2 == 0) AddSill({x, 0}, {x + cPiece, 0});
        else AddSill({x + cPiece, 0}, {x, 0});
    }
    for (int k = 0; k < 30; ++k) {
        const double y = (k * 11 % 30) * cPiece;
        if (k % 2 == 0) AddSill({5000000, y}, {5000000, y + cPiece});
        else AddSill({5000000, y + cPiece}, {5000000, y});
    }
    const std::vector<TRun> want = {{0, 0, 40 * cPiece, 0}, {5000000, 0, 5000000, 30 * cPiece}};
    for (int run = 1; run <= 2; ++run) ExpectRuns(AutoFoundationRuns(std::numeric_limits<double>::max()), want, run);
}

// 梁[自動] on 2F places the beams the long way places, record for record
// and in the same order, on houses where the end search has choices: posts
// on a 910 mm grid (通し柱 and 管柱 holding a beam or not), posts 1 mm and
// 0.1 mm off a line, a pair turned 30° on a line of that slope, a 120 mm
// post entered before a 105 mm one on the same spot (the first holds the
// end), and a 240 mm bracket of another kind entered first over a corner
// post (asked before it for the ends running north from that corner). Run twice: the
// second run places what the first left free.
TEST_F(SubMenuClickTest, AutoBeamsPlaceWhatTheWholePairSearchPlacesInItsOrder) {
    using THouse = std::function<void()>;
    const auto grid = [this](int Nx, int Ny) {
        for (int j = 0; j < Ny; ++j)
            for (int i = 0; i < Nx; ++i) {
                const bool through = (i + j) % 3 == 0;
                AddColumn({i * 91000.0, j * 91000.0}, through ? 0 : 1, 1, through ? 3 : 2, (i * j) % 4 != 1);
            }
    };
    const std::vector<std::pair<const char*, THouse>> houses = {
        {"grid", [&] { grid(6, 5); }},
        {"off a line",
         [&] {
             grid(4, 3);
             AddColumn({409500, 100}, 0, 1, 3, 1);   // 1 mm off y = 0
             AddColumn({136500, 182010}, 1, 1, 2, 1);  // 0.1 mm off y = 1,820
             AddColumn({500, 227500}, 0, 1, 3, 1);   // 5 mm off x = 0
         }},
        {"turned",
         [&] {
             grid(3, 3);
             const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
             for (int k = 0; k < 3; ++k) AddColumn({400000 + k * 182000 * c, k * 182000 * s}, 0, 1, 3, 1, 300);
             AddColumn({400000 + 91000 * c, 91000 * s + 30000}, 1, 1, 2, 1, 1200);
         }},
        {"posts on one spot",
         [&] {
             const Integer bracket = AddColumn({-7500, 0}, 2, 1, 3, 1);
             TColmRec b = Model().Columns[bracket];
             b.Width = 24000;
             Model().Columns[bracket] = b;
             Model().Columns.Append([&] {
                 TColmRec c{};
                 c.ID = Model().Columns.Count() + 1;
                 c.ColmType = 0, c.Width = c.Depth = 12000, c.FloorLo = 1, c.FloorHi = 3, c.HeadFlag = 1;
                 c.JointNo1 = c.JointNo2 = -1;
                 c.Pos = c.RefPoint = {273000, 0};
                 return c;
             }());
             grid(5, 3);
         }},
        // Houses where a filing by direction and offset band could let a
        // join slip: the fold must still take the last earlier partner.
        {"diagonals",
         [&] {
             grid(4, 4);  // its 45° diagonals fold, none framed
             // Six on one line turned atan(1/2) = 26.57°, their faces square
             // to it, and three on a line beside it 10 units across.
             const double c = 2 / std::sqrt(5.0), s = 1 / std::sqrt(5.0);
             for (int k = 0; k < 6; ++k) AddColumn({400000 + k * 91000 * c, k * 91000 * s}, 0, 1, 3, 1, 265.65);
             for (int k = 0; k < 3; ++k)
                 AddColumn({400000 + (k + 0.5) * 182000 * c - 10 * s, (k + 0.5) * 182000 * s + 10 * c}, 1, 1, 2, 1,
                           265.65);
         }},
        {"rows 1, 10 and 11 units apart",
         [&] {
             // Each pair of rows: four posts on y = Y, three between them
             // on y = Y + d; a join takes 10 off the line, not 11.
             const double ds[] = {1, 10, 11};
             for (int r = 0; r < 3; ++r) {
                 const double y = r * 273000.0;
                 for (int k = 0; k < 4; ++k) AddColumn({k * 182000.0, y}, 0, 1, 3, 1);
                 for (int k = 0; k < 3; ++k) AddColumn({91000 + k * 182000.0, y + ds[r]}, 1, 1, 2, 1);
             }
         }},
        {"lines at a small angle",
         [&] {
             // From one post at (0, 500,000): a row on y = 500,000 half a bay
             // on, a line turned 0.03° (framed by square posts, as the turn
             // rounds to 0.0°) and one turned 0.2° with posts turned so.
             AddColumn({0, 500000}, 0, 1, 3, 1);
             for (int k = 0; k < 4; ++k) AddColumn({45500 + k * 91000.0, 500000}, 1, 1, 2, 1);
             const double small = 0.03 * std::numbers::pi / 180, turned = 0.2 * std::numbers::pi / 180;
             for (int k = 1; k <= 4; ++k) {
                 AddColumn({k * 91000 * std::cos(small), 500000 + k * 91000 * std::sin(small)}, 0, 1, 3, 1);
                 AddColumn({k * 182000 * std::cos(turned), 500000 + k * 182000 * std::sin(turned)}, 0, 1, 3, 1, 2);
             }
         }},
        {"a long line",
         [&] {
             for (int k = 0; k < 30; ++k) AddColumn({k * 91000.0, 0}, (k % 4) ? 1 : 0, 1, (k % 4) ? 2 : 3, 1);
             AddColumn({0, 182000}, 0, 1, 3, 1);
             AddColumn({2639000, 182000}, 0, 1, 3, 1);
         }},
    };
    TBeamInputValues v;
    v.Width = 10500;
    v.Height = 24000;
    for (const auto& [name, build] : houses) {
        std::vector<std::vector<TBeamRec>> want(2), got(2);
        std::vector<Integer> wantPlaced;
        for (int pass = 0; pass < 2; ++pass) {
            Model().Columns.SetCount(0);
            Model().Beams.SetCount(0);
            build();
            H.ChangeFloor(2);
            for (int run = 0; run < 2; ++run) {
                if (pass == 0) {
                    H.Panel.Queue(v);
                    TBeamInputValues page;
                    page.Level = 2;
                    ASSERT_TRUE(H.Panel.ReadBeamInput(TPanelCall{}, page));
                    wantPlaced.push_back(long_way::AutoBeams(page, 2));
                } else {
                    H.Panel.Queue(v);
                    Choose(cOpBeam_Auto);
                }
                auto& beams = pass == 0 ? want[static_cast<size_t>(run)] : got[static_cast<size_t>(run)];
                for (int32_t i = 1; i <= Model().Beams.Count(); ++i) beams.push_back(Model().Beams[i]);
            }
        }
        EXPECT_GT(wantPlaced[0], 3) << name;
        for (size_t run = 0; run < 2; ++run) {
            ASSERT_EQ(got[run].size(), want[run].size()) << name << " run " << run + 1;
            for (size_t i = 0; i < want[run].size(); ++i)
            {
                const auto* g = reinterpret_cast<const unsigned char*>(&got[run][i]);
                const auto* w = reinterpret_cast<const unsigned char*>(&want[run][i]);
                // The identifiers run on from the first pass's; each beam's
                // step from the first is the same.
                const Integer gotId = got[run][i].ID - got[0][0].ID, wantId = want[run][i].ID - want[0][0].ID;
                EXPECT_EQ(gotId, wantId) << name << " run " << run + 1 << " beam " << i + 1;
                size_t at = sizeof(Integer);
                while (at < sizeof(TBeamRec) && g[at] == w[at]) ++at;
                EXPECT_EQ(at, sizeof(TBeamRec)) << name << " run " << run + 1 << " beam " << i + 1;
            }
        }
    }
}

TEST_F(SubMenuClickTest, AutoBeamsSkipAColumnTurnedByFortyFiveDegreesAndCancelChangesNothing) {
    AddColumn({0, 0}, 1, 1, 2, 1, 450);
    AddColumn({364000, 0}, 1, 1, 2, 1);
    H.ChangeFloor(2);
    H.Panel.Queue(TBeamInputValues{});
    Choose(cOpBeam_Auto);
    EXPECT_EQ(Model().Beams.Count(), 0);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(H.Messages().back().rfind("2階には梁を配置しませんでした。\n梁を掛ける柱 2 本のうち、", 0), 0u)
        << H.Messages().back();

    H.ClearRecords();
    H.Panel.QueueCancel();
    AddColumn({0, 273000}, 1, 1, 2, 1);
    Choose(cOpBeam_Auto);
    EXPECT_EQ(Model().Beams.Count(), 0);
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 0);
    EXPECT_TRUE(H.Messages().empty()) << "a cancelled page says nothing";
}

TEST_F(SubMenuClickTest, AutoStripFoundationLiesUnderTheSillAndARerunGivesTheSameTable) {
    OpenBuildInfo().BL[1] = 40000;  // GL to sill top 400 mm
    AddSill({0, 0}, {364000, 0});
    auto run = [&] {
        TStripFoundationValues v;
        v.Thickness = 12000;
        H.Panel.Queue(v);
        Choose(cOpFund_Auto);
    };
    run();
    const auto& nk = Model().NunoKiso;
    ASSERT_EQ(nk.Count(), 1);
    const TNunoKisoRec first = nk[1];
    const double width = first.Width, top = first.Attr25, groundBeam = first.Attr17;
    const TSegment2D line = first.Line;
    EXPECT_DOUBLE_EQ(width, 12000);
    EXPECT_DOUBLE_EQ(top, 40000 + 0 - 10500);  // level value + sill top - sill depth
    EXPECT_NEAR(std::fabs(line.P2.X - line.P1.X), 364000, 1e-4);
    EXPECT_NEAR(line.P1.Y, 0, 1e-4);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpFund_Inp);
    EXPECT_EQ(H.Core.CurrentElementKind(), 90);
    // The foundation posts are not generated yet: said after the tail.
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_EQ(Chain.MessagesAtUndo.back(), 0u);

    run();
    ASSERT_EQ(nk.Count(), 1);
    const TNunoKisoRec second = nk[1];
    const double width2 = second.Width, top2 = second.Attr25, groundBeam2 = second.Attr17;
    const TSegment2D line2 = second.Line;
    EXPECT_EQ(width2, width);
    EXPECT_EQ(top2, top);
    EXPECT_EQ(groundBeam2, groundBeam);
    EXPECT_EQ(line2.P1.X, line.P1.X);
    EXPECT_EQ(line2.P1.Y, line.P1.Y);
    EXPECT_EQ(line2.P2.X, line.P2.X);
    EXPECT_EQ(line2.P2.Y, line.P2.Y);
}

// Hand-worked ends with a 120 mm foundation (h = 6000) under 105 mm sills.
TEST_F(SubMenuClickTest, AutoStripFoundationsCloseCornersOnceAndStopAStemAtTheNearFace) {
    struct TCase {
        const char* Name;
        std::vector<TSegment2D> Sills;
        std::vector<TSegment2D> Expected;
    };
    const std::vector<TCase> cases = {
        {"L corner of equal sills",
         {{{0, 0}, {364000, 0}}, {{0, 0}, {0, 364000}}},
         {{{6000, 0}, {364000, 0}}, {{0, -6000}, {0, 364000}}}},
        {"T: the stem stops at the near face",
         {{{0, 0}, {364000, 0}}, {{182000, 0}, {182000, 273000}}},
         {{{0, 0}, {364000, 0}}, {{182000, 6000}, {182000, 273000}}}},
    };
    for (const TCase& c : cases) {
        Model().Sills.SetCount(0);
        for (const TSegment2D& s : c.Sills) AddSill(s.P1, s.P2);
        TStripFoundationValues v;
        v.Thickness = 12000;
        H.Panel.Queue(v);
        Choose(cOpFund_Auto);
        const auto& nk = Model().NunoKiso;
        ASSERT_EQ(nk.Count(), static_cast<int32_t>(c.Expected.size())) << c.Name;
        for (int32_t i = 1; i <= nk.Count(); ++i) {
            const TSegment2D got = nk[i].Line, want = c.Expected[static_cast<size_t>(i - 1)];
            EXPECT_NEAR(got.P1.X, want.P1.X, 1e-4) << c.Name << " " << i;
            EXPECT_NEAR(got.P1.Y, want.P1.Y, 1e-4) << c.Name << " " << i;
            EXPECT_NEAR(got.P2.X, want.P2.X, 1e-4) << c.Name << " " << i;
            EXPECT_NEAR(got.P2.Y, want.P2.Y, 1e-4) << c.Name << " " << i;
        }
    }
}

// A change of the calculation's or the report's settings leaves the
// results' flags alone: results made with the settings before are stale by
// their edition, so the setting put back makes them current again. The dialog's write stands in
// here as a change of the building's ceiling, an input of the edition.
TEST_F(SubMenuClickTest, CalcSettingsReactByTheirDifferenceClasses) {
    const TKeptCalcInputsEdition kept;
    auto addRegion = [] {
        TPerimeterRec r{};
        r.RegionKind = 6;
        r.Floor = 1;
        Model().Perimeters.Append(r);
    };
    int32_t answer = 0;
    double written = 0;
    Menu.Dialogs.CalcSettings = [&answer, &written](int32_t& Changes) {
        Changes = answer;
        Model().Info.CL[1] += written;
        return true;
    };
    TKeisanMain& k = TestResults();
    const uint8_t savedRecalc = k.NeedsRecalc, savedAux = k.ReportCurrent, savedCalculated = k.Calculated;
    const uint64_t savedEdition = k.InputsEdition;
    k.SetCalculated(255);
    k.SetInputsEdition(NoteCalcInputs(Model(), gDataDir));

    addRegion();
    k.SetNeedsRecalc(0);
    k.SetAuxFlag(1);
    answer = kdReport;  // 4
    Choose(cOpKeisanEnv);
    // The report mark too: the report window reads it against the report
    // settings it was set with.
    EXPECT_EQ(k.ReportCurrent, 1);
    EXPECT_EQ(k.NeedsRecalc, 0);
    EXPECT_FALSE(ResultsStale(k));
    EXPECT_EQ(Model().Perimeters.Count(), 1);
    EXPECT_TRUE(H.Core.Modified());

    k.SetAuxFlag(1);
    answer = kdKeisan;  // 2
    written = 10000;
    Choose(cOpKeisanEnv);
    EXPECT_EQ(k.NeedsRecalc, 0);
    EXPECT_TRUE(ResultsStale(k));
    EXPECT_EQ(k.ReportCurrent, 1);
    EXPECT_EQ(Model().Perimeters.Count(), 0);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    // Put back: the results' own settings again.
    written = -10000;
    Choose(cOpKeisanEnv);
    EXPECT_FALSE(ResultsStale(k));

    H.Core.SetModified(false);
    answer = 0;  // confirmed without a change
    written = 10000;
    Choose(cOpKeisanEnv);
    EXPECT_FALSE(ResultsStale(k));
    EXPECT_FALSE(H.Core.Modified());
    Model().Info.CL[1] -= written;
    k.SetNeedsRecalc(savedRecalc);
    k.SetAuxFlag(savedAux);
    k.SetCalculated(savedCalculated);
    k.SetInputsEdition(savedEdition);
}

TEST_F(SubMenuClickTest, JointSettingsMarkTheProjectModifiedOnlyOnOk) {
    bool ok = false;
    int shown = 0, machine = 0;
    Menu.Dialogs.JointSettings = [&] {
        ++shown;
        return ok;
    };
    Menu.Dialogs.MachineSettings = [&] { ++machine; };
    // The other master commands never open the joint settings.
    for (TOpeType op : {cOpBuzaiMast, cOpKeisanMast, cOpKanaMast, cOpZumenMast}) Choose(op);
    EXPECT_EQ(shown, 0);
    H.Core.SetModified(false);
    Choose(cOpShikuMast);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(H.Core.Modified());
    ok = true;
    Choose(cOpShikuMast);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(H.Core.Modified());
    H.Core.SetModified(false);
    Choose(cOpMachineMast);
    EXPECT_EQ(machine, 1);
    EXPECT_FALSE(H.Core.Modified());
}

TEST_F(SubMenuClickTest, CommandsOfMissingSubsystemsSayNotAvailableAndChangeNothing) {
    AddColumn({0, 0}, 1, 1, 2, 1);
    for (TOpeType op : {cOpHekryo_StaOut, cOpSyukei, cOpNCOut, cOpKako_AutoAll}) {
        ScriptedDialogs().Reset();
        H.Core.SetModified(false);
        Choose(op);
        EXPECT_EQ(H.Messages().size(), 1u) << op;
        EXPECT_FALSE(H.Core.Modified()) << op;
    }
    EXPECT_EQ(Model().Columns.Count(), 1);
}

// The whole-house machining drawings have no work of their own: they say so
// and never run the joint-bolt placement that shares their dispatch.
TEST_F(SubMenuClickTest, WholeHouseDrawingsSayNotAvailableAndPlaceNoJointBolts) {
    AddColumn({0, 0}, 1, 1, 2, 1);
    for (TOpeType op : {cOpZumen_All, cOpZumen_Jiku, cOpZumen_Hagara, cOpZumen_Gohan}) {
        ScriptedDialogs().Reset();
        H.Core.SetModified(false);
        Choose(op);
        ASSERT_EQ(H.Messages().size(), 1u) << op;
        EXPECT_EQ(ScriptedDialogs().LastText(), "この機能はまだ使用できません。") << op;
        EXPECT_FALSE(H.Core.Modified()) << op;
        EXPECT_NE(H.Core.CurrentOperation(), cOpHago_Inp) << op;
    }
}

// The elevation's drawing frame: a chosen file is written into the project
// settings at once; deleting asks first and empties it only on OK.
TEST_F(SubMenuClickTest, ElevationFrameIsStoredInTheProjectAndDeletedOnlyOnOk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScopedOpenProjectDir data(FromQString(dir.path()));
    TScopedOpenProjectIniFile ini(FromQString(dir.path()) + "/環境.ini");
    auto stored = [] {
        TDataWorkFile w;
        w.Read(gDataDir);
        return w.FilePath_Dan;
    };
    ScriptedDialogs().QueueFileName("/frames/立面枠A.dxf");
    H.Core.SetModified(false);
    Choose(cOpDanDXFLoad);
    EXPECT_EQ(stored(), "/frames/立面枠A.dxf");
    EXPECT_TRUE(H.Core.Modified());

    ScriptedDialogs().QueueAnswer(mrCancel);
    Choose(cOpDanDXFDel);
    EXPECT_EQ(ScriptedDialogs().LastText(), "立面枠を削除しますか？");
    EXPECT_EQ(stored(), "/frames/立面枠A.dxf");
    ScriptedDialogs().QueueAnswer(mrOk);
    Choose(cOpDanDXFDel);
    EXPECT_EQ(stored(), "");

    // A cancelled choice changes nothing.
    ScriptedDialogs().QueueFileCancel();
    H.Core.SetModified(false);
    Choose(cOpDanDXFLoad);
    EXPECT_EQ(stored(), "");
    EXPECT_FALSE(H.Core.Modified());
}

// The report command opens the window of the calculation kind's mode and
// marks the project changed only when the window rebuilt pages.
TEST_F(SubMenuClickTest, ReportCommandOpensTheWindowOfTheKindsMode) {
    std::vector<int> modes;
    bool rebuilt = false;
    Menu.Dialogs.ReportWindow = [&](uint8_t Mode) {
        modes.push_back(Mode);
        return rebuilt;
    };
    for (uint8_t kind : {1, 2, 3}) {
        H.Core.Building().CalcKind = kind;
        H.Core.SetModified(false);
        Choose(cOpHekryo_StaOut);
        EXPECT_FALSE(H.Core.Modified()) << int(kind);
    }
    rebuilt = true;
    Choose(cOpHekryo_StaOut);
    EXPECT_TRUE(H.Core.Modified());
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 2, 2}));
}

// The member choice for stress diagrams: confirming changes which members
// are checked, so the results go stale and the change is an undo step;
// cancelling leaves everything as it was.
TEST_F(SubMenuClickTest, StressChartChoiceMarksTheResultsStaleOnConfirm) {
    bool confirm = false;
    int opened = 0;
    Menu.Dialogs.StressChartSet = [&] {
        ++opened;
        return confirm;
    };
    H.Tasks.clear();
    H.Core.SetModified(false);
    Choose(cOpStressChartSet);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(H.Core.Modified());
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkCalcResultsStale), 0);
    confirm = true;
    Choose(cOpStressChartSet);
    EXPECT_TRUE(H.Core.Modified());
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkCalcResultsStale), 1);
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
}

// The calculation command runs the driver; settings it refuses (the
// defaults leave 地震地域係数Z unset) end with the stop message and leave
// the model as it was: nothing to save and no step to undo.
TEST_F(SubMenuClickTest, CalculationCommandRunsTheDriver) {
    AddColumn({0, 0}, 1, 1, 2, 1);
    H.Core.SetModified(false);
    ScriptedDialogs().Reset();
    H.Tasks.clear();
    Choose(cOpKeisanGo);
    const std::vector<std::string> texts = ScriptedDialogs().Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("地震地域係数Z"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "計算を中止しました。");
    EXPECT_EQ(ScriptedDialogs().Records().back().request.type, mtError);
    EXPECT_EQ(Model().Columns.Count(), 1);
    EXPECT_FALSE(H.Core.Modified());
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 0);
}

TEST_F(SubMenuClickTest, OpeningsAreNumberedFloorByFloorBeforeTheUndoSnapshot) {
    const char* family = CommandFamily(CommandFamilyOf(cOpOpen_Inp)).Name;
    H.InstallHandler(family, [](TEditorServices&, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType, uint8_t,
                                TInpVar&, uint8_t&) -> uint8_t {
        if (Ev != cePress) return crNothing;
        TOpeningRec upper{};
        upper.Level = 2;
        TOpeningRec lower{};
        lower.Level = 1;
        Model().Openings.Append(upper);
        Model().Openings.Append(lower);
        Model().Openings.Append(upper);
        return crModelChanged;
    });
    Choose(cOpOpen_Inp);
    ASSERT_EQ(H.Core.CurrentElementKind(), 9);
    H.Click({1000, 1000});
    ASSERT_EQ(Chain.NumbersAtUndo.size(), 1u);
    EXPECT_EQ(Chain.NumbersAtUndo[0], (std::vector<Integer>{2, 1, 3}));
}

TEST_F(SubMenuClickTest, AMissingRoofEngineIsToldAfterTheTail) {
    SetModelRoofEngine(nullptr);
    Model().Rosu.Append();
    const char* family = CommandFamily(CommandFamilyOf(cOpColm_Inp)).Name;
    H.InstallHandler(family, [](TEditorServices&, TQPaintBox*, uint8_t Ev, TShiftState, TOpeType, uint8_t,
                                TInpVar&, uint8_t&) -> uint8_t { return Ev == cePress ? crModelChanged : crNothing; });
    Choose(cOpColm_Inp);
    ASSERT_EQ(H.Core.CurrentElementKind(), 1);
    ScriptedDialogs().Reset();
    H.Click({1000, 1000});
    EXPECT_TRUE(H.Core.Modified());
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);
    ASSERT_EQ(Chain.MessagesAtUndo.size(), 1u);
    EXPECT_EQ(Chain.MessagesAtUndo[0], 0u);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_NE(H.Messages()[0].find("屋根"), std::string::npos);
}

TEST_F(SubMenuClickTest, HiddenRenumberingRewritesPanelAndPieceNumbersBeforeArming) {
    auto& m = Model();
    m.Floors.Append();
    m.Floors.Append();
    for (Byte kind : {0, 3, 1}) {
        TDanNet d;
        d.PieceKind = kind;
        d.Name.set("x");
        m.Lists.DanNet.Add(d);
    }
    bool chord = false;
    Menu.RenumberChordHeld = [&chord] { return chord; };
    H.InstallHandler(CommandFamily(CommandFamilyOf(cOpFlpl_Num)).Name,
                     [](TEditorServices&, TQPaintBox*, uint8_t, TShiftState, TOpeType, uint8_t, TInpVar&,
                        uint8_t&) -> uint8_t { return crNothing; });
    Choose(cOpFlpl_Num);
    EXPECT_EQ(m.Floors[1].Name.str(), "");
    chord = true;
    Choose(cOpFlpl_Num);
    EXPECT_EQ(m.Floors[1].Name.str(), "1");
    EXPECT_EQ(m.Floors[2].Name.str(), "2");
    EXPECT_EQ(m.Lists.DanNet.GetItem(0).Name.str(), "1");
    EXPECT_EQ(m.Lists.DanNet.GetItem(1).Name.str(), "x");
    EXPECT_EQ(m.Lists.DanNet.GetItem(2).Name.str(), "2");
    EXPECT_EQ(H.Core.CurrentOperation(), cOpFlpl_Num);
    EXPECT_EQ(H.Core.CurrentElementKind(), 98);
}

TEST_F(SubMenuClickTest, OpeningMakerChangeKeepsTheOpeningsUnlessBothQuestionAndDialogAreConfirmed) {
    int shown = 0;
    bool dialogOk = false;
    Menu.Dialogs.OpeningMaker = [&] {
        ++shown;
        return dialogOk;
    };
    Model().Openings.Append();
    ScriptedDialogs().QueueAnswer(mrCancel);
    Choose(cOpOpenMaster_Change);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Model().Openings.Count(), 1);

    ScriptedDialogs().QueueAnswer(mrOk);
    Choose(cOpOpenMaster_Change);  // the maker dialog cancelled
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Model().Openings.Count(), 1);

    dialogOk = true;
    ScriptedDialogs().QueueAnswer(mrOk);
    Choose(cOpOpenMaster_Change);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Model().Openings.Count(), 0);
    EXPECT_TRUE(H.Core.Modified());
}

// The maker and machine names come from the project's DataWork.ini: each is
// taken only as one folder or file name, after Cancel too.
TEST_F(SubMenuClickTest, BuildingInfoTakesTheMakerNamesOnlyAsOnePathComponent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScopedOpenProjectDir data(FromQString(dir.path()));
    TScopedGlobal<std::string> metalDir(gMetalDir, "/opt/kv/MetalParts/");
    TScopedGlobal<std::string> mastDir(gMastDir, "/opt/kv/Master");
    TScopedGlobal<std::string> metal(gMetalPath), iniM(gIniMFile), iniMDir(gIniMDir), iniS(gIniSDir);
    int shown = 0;
    Menu.Dialogs.BuildingInfo = [&shown] {
        ++shown;
        return false;  // Cancel
    };
    struct TCase {
        const char* Maker;
        const char* Machine;
        std::string MetalPath, MachineFile;
        size_t Messages;
    };
    const std::vector<TCase> cases = {
        {"金物A", "標準", "/opt/kv/MetalParts/金物A", "/opt/kv/Master/Zairai/標準.ini", 0},
        {"../../etc", "標準", "", "/opt/kv/Master/Zairai/標準.ini", 1},
        {"金物A", "../x", "/opt/kv/MetalParts/金物A", "", 1},
        {"a/b", "c\\d", "", "", 2},
        {"", "", "", "", 0},
    };
    for (const TCase& c : cases) {
        TDataWorkFile w;
        w.MetalMakerName = c.Maker;
        w.MachineEnvName = c.Machine;
        w.Write(gDataDir);
        ScriptedDialogs().Reset();
        gMetalPath = "stale";
        Choose(cOpBuild_Open);
        EXPECT_EQ(gMetalPath, c.MetalPath) << c.Maker;
        EXPECT_EQ(gIniMFile, c.MachineFile) << c.Machine;
        EXPECT_EQ(H.Messages().size(), c.Messages) << c.Maker << " " << c.Machine;
    }
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// 確定 of 建物情報 takes the route the dialog wrote: the building and its
// panel follow it; Cancel leaves them.
TEST_F(SubMenuClickTest, BuildingInfoHandsThePanelTheRouteConfirmed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScopedOpenProjectDir data(FromQString(dir.path()));
    TScopedGlobal<std::string> metal(gMetalPath), iniM(gIniMFile), iniMDir(gIniMDir), iniS(gIniSDir);
    TDataWorkFile().Write(gDataDir);
    for (const bool confirm : {false, true}) {
        Menu.Dialogs.BuildingInfo = [confirm] {
            TDataWorkFile w;
            w.Read(gDataDir);
            w.Kouzou.KeisanRoute = cCalcKindWall;
            w.Write(gDataDir);
            return confirm;
        };
        ScriptedDialogs().Reset();
        Choose(cOpBuild_Open);
        const uint8_t want = confirm ? cCalcKindWall : cCalcKindNone;
        EXPECT_EQ(+H.Core.Building().CalcKind, want) << confirm;
        EXPECT_EQ(+H.Panel.CalcKind, want) << confirm;
    }
}

// 確定 of 建物情報 writes DataWork.ini and BUILD.DAT: a project whose
// settings file was cut short is not written over with the defaults of what
// it lost, as its save is not; the dialog does not open.
TEST_F(SubMenuClickTest, BuildingInfoLeavesAProjectThatDidNotLoadWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScopedOpenProjectDir data(FromQString(dir.path()));
    TDataWorkFile w;
    w.Kouzou.KeisanRoute = 2;
    w.Write(gDataDir);
    const std::string whole = LoadFileBytes(gDataDir + "/DataWork.ini");
    const std::string cut = whole.substr(0, whole.find("計算ルート") + 4);
    SaveFileBytes(gDataDir + "/DataWork.ini", cut);
    TStringList renumbered;
    LoadProjectData(renumbered);
    ASSERT_TRUE(ProjectLoadState().SaveBlocked);
    int shown = 0;
    Menu.Dialogs.BuildingInfo = [&shown] {
        ++shown;
        return true;
    };
    ScriptedDialogs().Reset();
    Choose(cOpBuild_Open);
    // The settings file is the only one damaged: the dialog is the way out,
    // opened only once the designer has read what was lost (declined here).
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(H.Messages().size(), 1u);
    EXPECT_NE(H.Messages()[0].find("物件の設定ファイル (DataWork.ini) から次の設定が読めませんでした。"), std::string::npos)
        << H.Messages()[0];
    EXPECT_NE(H.Messages()[0].find("計算ルート"), std::string::npos) << H.Messages()[0];
    EXPECT_EQ(LoadFileBytes(gDataDir + "/DataWork.ini"), cut);
    // With another file damaged too, 確定 could not save the project: the
    // dialog does not open.
    SaveFileBytes(gDataDir + "/PlanData.prs", "PK");
    LoadProjectData(renumbered);
    ASSERT_TRUE(ProjectLoadState().SaveBlocked);
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrOk);
    Choose(cOpBuild_Open);
    EXPECT_EQ(shown, 0);
    ASSERT_FALSE(H.Messages().empty());
    EXPECT_NE(H.Messages()[0].find(cSaveBlockedMessage), std::string::npos) << H.Messages()[0];
    EXPECT_NE(H.Messages()[0].find("物件の設定 (DataWork.ini)"), std::string::npos) << H.Messages()[0];
    EXPECT_EQ(LoadFileBytes(gDataDir + "/DataWork.ini"), cut);
    ClearProjectLoadState();
}

// A range, list or overflow check raised inside a command reaches the
// designer in Japanese, as the load steps say it; a file the English words
// name is kept; the program's own Japanese message stays as it is.
TEST_F(SubMenuClickTest, AnEnglishErrorInsideACommandIsSaidInJapanese) {
    const std::string failed = "処理中にエラーが発生しました。\n";
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string said;
    } const cases[] = {
        {"range check", [] { throw ERangeError("Range check error"); }, failed + "内部エラー（値が範囲の外です）"},
        {"standard range", [] { throw std::out_of_range("vector::_M_range_check: __n (which is 5) >= this->size()"); },
         failed + "内部エラー（値が範囲の外です）"},
        {"list index", [] { throw EListError("List index out of bounds (5)"); },
         failed + "内部エラー（一覧の範囲の外を参照しました）"},
        {"overflow", [] { throw EIntOverflow("Integer overflow"); }, failed + "内部エラー（整数が桁あふれしました）"},
        {"a Japanese file name", [] { throw ERangeError("Range check error reading /data/現場A/DataWork.ini"); },
         failed + "内部エラー（値が範囲の外です）\n/data/現場A/DataWork.ini"},
        {"own message", [] { throw EInOutError("ファイル /data/現場A/a.ini を作成できません"); },
         "ファイル /data/現場A/a.ini を作成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs().Reset();
        Menu.Dialogs.GridArea = [&c] {
            c.raise();
            return true;
        };
        Choose(cOpGridInp);
        EXPECT_EQ(ScriptedDialogs().LastText(), c.said);
    }
}

TEST_F(SubMenuClickTest, SectionMarkGenerationAsksBeforeDeletingTheMarksOfItsKindOnly) {
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    marks.Clear();
    auto add = [&marks](Byte Side, double X) {
        auto d = TDanmen::CreateWith(0, Side, "A", X, 0, X, 100000, 0, 0);
        marks.Add(d);
    };
    add(cSectionBoards, 0);
    add(cSectionFraming, 91000);
    ScriptedDialogs().QueueAnswer(mrNo);
    Choose(cOpDanM_Auto);  // No: the old marks stay (nothing to generate here)
    EXPECT_EQ(H.Messages().size(), 1u);
    EXPECT_EQ(marks.Count(), 2);

    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrYes);
    Choose(cOpDanM_Auto);
    ASSERT_EQ(marks.Count(), 1);
    EXPECT_EQ(marks.GetItem(0)->Side, cSectionFraming);

    ScriptedDialogs().Reset();
    Choose(cOpDanD_Auto);  // no insulation marks: no question
    EXPECT_TRUE(H.Messages().empty());
    marks.Clear();
}

// The deletion of board sections: the page is asked for the board marks;
// a chosen mark goes with its section-window dimension line, the framing
// mark stays. Cancel and an empty choice change nothing.
TEST_F(SubMenuClickTest, SectionMarkDeletionTakesTheChosenMarksOfItsKind) {
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    marks.Clear();
    dims.Clear();
    for (Byte side : {cSectionFraming, cSectionBoards}) {
        auto d = TDanmen::CreateWith(0, side, side == cSectionBoards ? "面X1" : "X1", 0, 0, 0, 100000, 0, 0);
        marks.Add(d);
    }
    TDimensionInit dim;
    dim.Kind = 2;
    dim.CmdInt = marks.GetItem(1)->ID;
    dims.Add(dim);
    auto markBoards = [](TSectionDeleteValues& V) {
        EXPECT_EQ(V.Kind, cSectionBoards);
        for (int i = 0; i < V.Marks->Count(); ++i)
            if (V.Marks->GetItem(i)->Side == cSectionBoards) V.Marks->GetItem(i)->Flags |= cSectionMarkDeleteBit;
    };
    struct TCase {
        const char* name;
        std::function<void()> answer;
        int marksLeft;
    };
    const TCase cases[] = {
        {"cancelled", [this] { H.Panel.QueueCancel(); }, 2},
        {"nothing chosen", [this] { H.Panel.QueueEdit<TSectionDeleteValues>([](TSectionDeleteValues&) {}); }, 2},
        {"the board mark", [this, markBoards] { H.Panel.QueueEdit<TSectionDeleteValues>(markBoards); }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        H.Core.SetModified(false);
        H.Panel.Calls.clear();
        c.answer();
        Choose(cOpDanM_Del);
        ASSERT_EQ(H.Panel.Calls.size(), 1u);
        EXPECT_EQ(H.Panel.Calls[0].Reader, "ReadDanDel");
        EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "立面図の削除");
        ASSERT_EQ(marks.Count(), c.marksLeft);
        EXPECT_EQ(marks.GetItem(0)->Side, cSectionFraming);
        EXPECT_EQ(dims.Count(), c.marksLeft == 2 ? 1 : 0);
        EXPECT_EQ(H.Core.Modified(), c.marksLeft == 1);
        EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    }
    marks.Clear();
    dims.Clear();
}

// The automatic copings along a balcony wall: the page is asked with its
// height and stretches fixed and the last values kept; old copings are
// replaced only when both the question and the page are confirmed.
TEST_F(SubMenuClickTest, AutomaticCopingsReplaceTheOldOnesOnlyWhenConfirmed) {
    InstallWallGeneration();
    Model().LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    TWallRec w{};
    w.ID = 1;
    w.WallType = 4;  // balcony wall
    w.FloorLo = w.FloorHi = 2;
    w.Thickness = 12000;
    w.Z2 = 110000;
    w.P1 = {0, 0};
    w.P2 = {182000, 0};
    Model().Walls.Append(w);
    auto copings = [] {
        std::vector<THagaraRec> out;
        for (int32_t i = 1; i <= Model().Hagara.Count(); ++i)
            if (Model().Hagara[i].FrameKind == 19) out.push_back(Model().Hagara[i]);
        return out;
    };
    auto page = [](double Width) {
        return [Width](TCopingValues& V) {
            EXPECT_TRUE(V.Fixed);
            EXPECT_TRUE(V.KeepValues);
            V.Member = {10, 1, 1, Width, 3000};
        };
    };
    H.Panel.QueueEdit<TCopingValues>(page(12000));
    Choose(cOpKasagi_Auto);
    ASSERT_EQ(H.Panel.Calls.size(), 1u);
    EXPECT_EQ(H.Panel.Calls[0].Call.Caption, "笠木自動配置");
    EXPECT_TRUE(H.Messages().empty());  // no copings yet: no question
    auto first = copings();
    ASSERT_FALSE(first.empty());
    EXPECT_DOUBLE_EQ(+first[0].Width, 12000);
    EXPECT_TRUE(H.Core.Modified());

    struct TCase {
        const char* name;
        int question;
        bool pageConfirmed;
        double expectWidth;
    };
    const TCase cases[] = {
        {"question cancelled", mrCancel, true, 12000},
        {"page cancelled", mrOk, false, 12000},
        {"both confirmed", mrOk, true, 15000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs().Reset();
        H.Panel.Calls.clear();
        H.Core.SetModified(false);
        ScriptedDialogs().QueueAnswer(c.question);
        if (c.question == mrOk && c.pageConfirmed) H.Panel.QueueEdit<TCopingValues>(page(15000));
        if (c.question == mrOk && !c.pageConfirmed) H.Panel.QueueCancel();
        Choose(cOpKasagi_Auto);
        EXPECT_EQ(ScriptedDialogs().Texts().front(), "入力中の笠木が破棄されますが\r実行しますか？");
        EXPECT_EQ(H.Panel.Calls.size(), c.question == mrOk ? 1u : 0u);
        const auto now = copings();
        ASSERT_EQ(now.size(), first.size());
        EXPECT_DOUBLE_EQ(+now[0].Width, c.expectWidth);
        EXPECT_EQ(H.Core.Modified(), c.expectWidth != 12000);
        EXPECT_EQ(H.Panel.Pending(), 0);
    }
    RemoveWallGeneration();
}

TEST_F(SubMenuClickTest, NumberingAllAsksOnlyOnceMembersCarryNumbers) {
    OpenBuildInfo().FloorCount = 2;
    AddColumn({0, 0}, 1, 1, 2, 0);
    AddColumn({364000, 0}, 1, 1, 2, 0);
    Choose(cOpWariNameAll);  // nothing numbered yet: no page, every kind renumbered
    EXPECT_EQ(H.Panel.Pending(), 0);
    const std::string first = Model().Columns[1].Name.str(), second = Model().Columns[2].Name.str();
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 1);

    H.ClearRecords();
    Model().Columns[1].Name.set("X");
    H.Panel.QueueCancel();
    Choose(cOpWariNameAll);  // numbered members: the page asks, Cancel ends
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_EQ(Model().Columns[1].Name.str(), "X");
    EXPECT_EQ(std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo), 0);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

TEST_F(SubMenuClickTest, NameCharactersAndWebAddresses) {
    EXPECT_FALSE(HasInvalidNameChar("山田邸"));
    for (const char* bad : {"a\\b", "a/b", "a:b", "a,b", "a;b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        EXPECT_TRUE(HasInvalidNameChar(bad)) << bad;
    // "ソ" ends in 0x5C in CP932: a trail byte, no backslash.
    EXPECT_FALSE(HasInvalidNameChar("ソ邸"));
    EXPECT_TRUE(IsWebAddress("https://example.jp/"));
    EXPECT_TRUE(IsWebAddress("HTTP://example.jp/"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "example.jp", "ftp://example.jp", "http:x"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

struct TCountingRoofEngine : IModelRoofEngine {
    int Shapes = 0;
    void UpdatePostsUnderMember(BuildingModel&, Byte, const TPoint2D&, const TPoint2D&, Double, Double, Double, Double,
                                Double, Double, Double) override {}
    void UpdateRoofMemberShape(BuildingModel&, Byte, const TPoint2D&, const TPoint2D&, Double, Double, Double,
                               const TPoint2D&, const TPoint2D&, Double, Double, Double) override {}
    void UpdateRoofFramingShapes(BuildingModel&) override { ++Shapes; }
};

TEST(DerivedMembers, ModesAndKindsChooseTheSteps) {
    TScopedModel model;
    TCountingRoofEngine engine;
    SetModelRoofEngine(&engine);
    model->Rosu.Append();
    TOpeningRec upper{};
    upper.Level = 2;
    model->Openings.Append(upper);
    struct TCase {
        uint8_t Kind, Roof, Opening;
        bool Shapes, Numbers;
    };
    for (const TCase& c : {TCase{1, 0, 0, true, false}, TCase{12, 0, 0, true, false}, TCase{9, 0, 0, false, true},
                           TCase{3, 0, 0, false, true}, TCase{2, 1, 1, true, true}, TCase{2, 0, 0, false, false},
                           TCase{1, 2, 2, false, false}, TCase{9, 0, 2, false, false}}) {
        engine.Shapes = 0;
        model->OpeningNumbers.clear();
        EXPECT_EQ(RefreshDerivedMembers(c.Kind, c.Roof, 0, c.Opening), "");
        EXPECT_EQ(engine.Shapes == 1, c.Shapes) << int(c.Kind) << "/" << int(c.Roof);
        EXPECT_EQ(model->OpeningNumbers.size() == 1, c.Numbers) << int(c.Kind) << "/" << int(c.Opening);
    }
    // No roof members and no faces: nothing to recompute, even without an
    // engine; rafters alone (outlined like the framing members) ask for it.
    SetModelRoofEngine(nullptr);
    model->Rosu.SetCount(0);
    EXPECT_EQ(RefreshDerivedMembers(1, 1, 0, 0), "");
    model->Rosu.Append();
    EXPECT_NE(RefreshDerivedMembers(1, 1, 0, 0), "");
    model->Rosu.SetCount(0);
    model->Taru.Append();
    EXPECT_NE(RefreshDerivedMembers(1, 1, 0, 0), "");
    model->Taru.SetCount(0);
}

}  // namespace

TEST_F(SubMenuClickTest, MasterCommandsOpenTheMasterEditorInTheirMode) {
    const TKeptCalcInputsEdition kept;
    std::vector<int> modes;
    bool ok = false;
    int reloads = 0;
    // What a save writes, standing in as the building's ceiling: an input
    // of the results' edition.
    double written = 0;
    Menu.Dialogs.MasterEditor = [&](int Mode) {
        modes.push_back(Mode);
        if (ok) Model().Info.CL[1] += written;
        return ok;
    };
    Menu.Dialogs.ReloadPanelMasters = [&] { ++reloads; };
    TKeisanMain& k = TestResults();
    const uint8_t saved = k.NeedsRecalc, savedCalculated = k.Calculated;
    const uint64_t savedEdition = k.InputsEdition;
    k.SetNeedsRecalc(0);
    k.SetCalculated(255);
    k.SetInputsEdition(NoteCalcInputs(Model(), gDataDir));
    const auto refreshes = [&] {
        return std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::RefreshCommandStates);
    };
    H.Tasks.clear();
    Choose(cOpBuzaiMast);
    Choose(cOpKeisanMast);
    EXPECT_EQ(modes, (std::vector<int>{0, 1}));
    EXPECT_EQ(reloads, 0);  // 戻る changes nothing
    EXPECT_FALSE(ResultsStale(k));
    EXPECT_EQ(refreshes(), 0);
    ok = true;
    // The member masters' save rewrites the hold-downs and strengths the
    // calculation reads: results made with the masters before are stale by
    // their edition, not by a mark.
    written = 10000;
    Choose(cOpBuzaiMast);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(k.NeedsRecalc, 0);
    EXPECT_TRUE(ResultsStale(k));
    EXPECT_EQ(refreshes(), 1);
    // Saved as they were: current again.
    written = -10000;
    Choose(cOpKeisanMast);
    EXPECT_EQ(reloads, 2);
    EXPECT_FALSE(ResultsStale(k));
    EXPECT_EQ(refreshes(), 2);
    written = 10000;
    Choose(cOpKeisanMast);
    EXPECT_EQ(reloads, 3);
    EXPECT_TRUE(ResultsStale(k));  // calculation masters saved: results stale
    EXPECT_EQ(refreshes(), 3);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    Model().Info.CL[1] -= written;
    k.SetNeedsRecalc(saved);
    k.SetCalculated(savedCalculated);
    k.SetInputsEdition(savedEdition);
}

TEST_F(SubMenuClickTest, DrawingSettingsAndDisplayLayersReloadOnlyAfterOk) {
    std::vector<std::pair<int, int32_t>> opened;
    bool ok = false;
    int reloads = 0, layerRefreshes = 0, layerDialogs = 0;
    Menu.Dialogs.DrawingSettings = [&](int Kind, int32_t Pattern) {
        opened.push_back({Kind, Pattern});
        return ok;
    };
    Menu.Dialogs.ReloadPatterns = [&] { ++reloads; };
    Menu.Dialogs.DisplayLayers = [&] {
        ++layerDialogs;
        return ok;
    };
    Menu.Dialogs.RefreshLayerChoice = [&] { ++layerRefreshes; };
    const int32_t savedPattern = gPatternNo;
    gPatternNo = 4;
    H.Core.SetModified(false);
    Choose(cOpZumenMast);
    Choose(cOpLayerInp);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(layerRefreshes, 0);
    EXPECT_FALSE(H.Core.Modified());
    ok = true;
    Choose(cOpZumenMast);
    Choose(cOpLayerInp);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int32_t>>{{0, 4}, {0, 4}}));
    EXPECT_EQ(layerDialogs, 2);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(layerRefreshes, 1);
    EXPECT_TRUE(H.Core.Modified());  // the layer table is part of the project
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
    gPatternNo = savedPattern;
}

}  // namespace sub_menu_click_test
