// Walls, columns and openings entered as the user does through the command
// harness: world clicks, panel pages, then the model tables. Expected figures
// are worked by hand on a 3640 x 2730 mm box of axes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "commands/columns/column_input.h"
#include "commands/columns/column_pitch_offset.h"
#include "commands/walls/opening_input.h"
#include "commands/lines/wall_input.h"
#include "core/masters/general_masters.h"
#include "core/paths/open_project_testing.h"
#include "core/settings/project_settings.h"
#include "core/masters/master_catalogue.h"
#include "core/panels/panel_readers.h"
#include "core/masters/material_masters.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "model/tables/element_bases.h"
#include "model/access/member_labels.h"
#include "model/outlines/wall_heights.h"
#include "model/edits/wall_contents.h"
#include "model/generation/column_placement.h"
#include "model/generation/wall_generation_services.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace wall_column_commands_test {

namespace {

constexpr double kPi = 3.14159265358979323846;
const TPoint2D kBox[4] = {{0, 0}, {364000, 0}, {364000, 273000}, {0, 273000}};

TPoint2D Polar(const TPoint2D& Base, double Degrees, double Length) {
    return {Base.X + Length * std::cos(Degrees * kPi / 180), Base.Y + Length * std::sin(Degrees * kPi / 180)};
}

class WallColumnCommands : public ::testing::Test {
protected:
    WallColumnCommands() : H(4400, 3600, -40000, -40000) {
        H.Model->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        OpenBuildInfo().FloorCount = 2;
        gMastSet = std::make_unique<TMastSet>();
        W30 = Row(1, "30");
        W45 = Row(1, "45");
        W105 = Row(1, "105");
        D105 = Row(2, "105");
        H.Core.PlanRepainted();
        // The stud rebuild, as the program installs it.
        InstallWallGeneration();
    }
    ~WallColumnCommands() override { RemoveWallGeneration(); }

    // The 連続 box starts ticked; the scripts untick it unless they test it.
    void Begin(TOpeType Op, uint8_t Kind = 0) {
        H.Start(Op, Kind);
        H.SetContinuous(false);
    }

    Integer Row(int Sheet, const char* Name) {
        TMastSheet& s = gMastSet->GetSheet(Sheet);
        return s.Rows.Get(s.AddRow(Name))->Code;
    }

    TColumnInputValues Column105(uint8_t Kind = 0) const {
        TColumnInputValues v;
        v.Kind = Kind;
        v.Member = {-1, W105, D105, 10500, 10500};
        v.HeadLevel = Kind == 0 ? 3 : 2;
        return v;
    }
    TWallInputValues PlainWall() const {
        TWallInputValues v;
        v.WallClass = 0;
        v.Thickness = 10500;
        v.StudMethod = 1;
        v.StudPitch = 45500;
        v.StudWidthCode = W30;
        v.StudHeightCode = D105;
        return v;
    }
    TOpeningValues Window(double W) const {
        TOpeningValues v;
        v.Base = 0;
        v.BaseDistance = 0;
        v.W = W;
        v.H = 110000;
        v.HeightType = 0;  // Z is the top
        v.Z = 200000;
        v.Lintel = v.Sill = v.Mullion = 1;
        v.LintelWidthCode = v.SillWidthCode = v.MullionWidthCode = W45;
        v.LintelHeightCode = v.SillHeightCode = v.MullionHeightCode = D105;
        return v;
    }

    // Shown members can be picked; the plan drawing sets the flag.
    void ShowAll() {
        for (Integer i = 1; i <= H.Model->Columns.Count(); ++i)
            H.Model->Columns[i].Flags = H.Model->Columns[i].Flags | kFlagDisplayed;
        for (Integer i = 1; i <= H.Model->Walls.Count(); ++i)
            H.Model->Walls[i].Flags = H.Model->Walls[i].Flags | kFlagDisplayed;
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i)
            H.Model->Hagara[i].Flags = H.Model->Hagara[i].Flags | kFlagDisplayed;
    }
    // The box's south wall with its studs every 455 mm.
    void SouthWall() {
        BoxColumns();
        Begin(cOpWall_Inp);
        H.Panel.Queue(PlainWall());
        H.Click(kBox[0]);
        H.Click(kBox[1]);
        H.Click({182000, 0});
        ShowAll();
    }
    Integer StudAt(double X) {
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            if (h.FrameKind == 0 && std::fabs(h.P1.X - X) < 1e-3) return i;
        }
        return 0;
    }

    void BoxColumns() {
        Begin(cOpColm_Inp, 1);
        for (const TPoint2D& p : kBox) {
            H.Panel.Queue(Column105());
            H.Click(p);
        }
        ShowAll();
    }

    std::vector<THagaraRec> Framing(Byte Kind, Integer WallID = 0) {
        std::vector<THagaraRec> out;
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            if (h.FrameKind == Kind && (WallID == 0 || h.WallID == WallID)) out.push_back(h);
        }
        return out;
    }
    int Undos() const {
        int n = 0;
        for (TEditorTask t : H.Tasks) n += t == TEditorTask::MarkModifiedAndPushUndo;
        return n;
    }
    int Count(const std::string& Text) const {
        const std::vector<std::string> m = H.Messages();
        return static_cast<int>(std::count(m.begin(), m.end(), Text));
    }

    TCommandHarness H;
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, nullptr};
    Integer W30 = 0, W45 = 0, W105 = 0, D105 = 0;
};

TEST_F(WallColumnCommands, BoxOfColumnsThenWallsWithStudsAndContinuousInput) {
    BoxColumns();
    ASSERT_EQ(H.Model->Columns.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TColmRec c = H.Model->Columns[i + 1];
        EXPECT_NEAR(c.Pos.X, kBox[i].X, 1e-6) << i;
        EXPECT_NEAR(c.Pos.Y, kBox[i].Y, 1e-6) << i;
        EXPECT_EQ(+c.ColmType, 0);
        EXPECT_EQ(+c.Width, 10500);
        EXPECT_EQ(+c.FloorLo, 1);
        EXPECT_EQ(+c.FloorHi, 3);
    }
    EXPECT_EQ(H.Panel.Titles.front(), "柱の入力");

    Begin(cOpWall_Inp);
    H.ClearRecords();
    TWallInputValues coded = PlainWall();
    coded.WallCode = 3;
    H.Panel.Queue(coded);
    H.Click(kBox[0]);
    H.Click(kBox[1]);
    H.Click({182000, 0});  // the side: on the centre line
    ASSERT_EQ(H.Model->Walls.Count(), 1) << ::testing::PrintToString(H.Messages());
    const TWallRec w = H.Model->Walls[1];
    EXPECT_EQ(+w.Attr65, 3);  // the wall master code, at +65
    EXPECT_EQ(+w.MatCode1, 0);
    EXPECT_NEAR(w.P1.X, 5250, 1e-6);
    EXPECT_NEAR(w.P2.X, 358750, 1e-6);
    EXPECT_NEAR(w.P1.Y, 0, 1e-6);
    EXPECT_EQ(+w.WallType, 0);
    std::vector<double> xs;
    for (const THagaraRec& s : Framing(0, w.ID)) xs.push_back(+s.P1.X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 7u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 45500, 1e-6) << i;
    EXPECT_EQ(Undos(), 1);
    EXPECT_EQ(H.Panel.Titles.back(), "壁の入力");

    // Ticked 連続: the next wall reads the last values without a page.
    ASSERT_TRUE(H.Core.ContinuousEnabled());
    H.SetContinuous(true);
    H.ClearRecords();
    H.Click(kBox[3]);
    H.Click(kBox[2]);
    H.Click({182000, 273000});
    EXPECT_EQ(H.Panel.Pending(), 0);
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent);
    ASSERT_EQ(H.Model->Walls.Count(), 2);
    const std::vector<uint8_t> results = H.ResultsSince(0);
    EXPECT_EQ(std::count(results.begin(), results.end(), crModelChanged), 1);
    EXPECT_EQ(Undos(), 1);
}

// A window given by its top (開口上部, Z 2,000, H 1,100) with clearances 20
// and 15: by hand its frame is 900 to 2,000, the lintel bottom at 2,020 and
// the window sill top at 885; the wall's opening list, the framing and the
// label all read that one range.
TEST_F(WallColumnCommands, OpeningGivenByItsTopIsFramedListedAndLabelledAlike) {
    SouthWall();
    Begin(cOpOpen_Inp, 9);
    TOpeningValues v = Window(169000);
    v.LintelClearance = 2000;
    v.SillClearance = 1500;
    H.Panel.Queue(v);
    H.Click({100000, 0});
    ASSERT_EQ(H.Model->Openings.Count(), 1);
    const TOpeningRec o = H.Model->Openings[1];
    Double bottom = 0, top = 0;
    OpeningHeightRange(*H.Model, o, bottom, top);
    EXPECT_DOUBLE_EQ(bottom, 90000);
    EXPECT_DOUBLE_EQ(top, 200000);
    ASSERT_EQ(Framing(1).size(), 1u);
    ASSERT_EQ(Framing(2).size(), 1u);
    EXPECT_NEAR(H.Model->LevelHeight(Framing(1)[0].FloorLo) + Framing(1)[0].Z1, 202000, 1e-6);
    EXPECT_NEAR(H.Model->LevelHeight(Framing(2)[0].FloorHi) + Framing(2)[0].Z2, 88500, 1e-6);
    std::vector<TWallOpeningEntry> list;
    TWallLooseFraming loose;
    ASSERT_EQ(OpeningsOfWall(*H.Model, o.WallID, list, loose), 1);
    EXPECT_DOUBLE_EQ(list[0].Bottom, 90000);
    EXPECT_DOUBLE_EQ(list[0].Top, 200000);
    TMemberLabelTexts t;
    MemberLabelText(Model(), OfsAddress(kBaseOpening, o.ID), t);
    EXPECT_EQ(t.LintelClear, "20");
    EXPECT_EQ(t.SillClear, "15");
}

TEST_F(WallColumnCommands, OpeningAtTheWallCentreAndTheSameAgainRefused) {
    SouthWall();
    const Integer framing = H.Model->Hagara.Count();

    Begin(cOpOpen_Inp, 9);
    H.ClearRecords();
    H.Panel.Queue(Window(169000));
    H.Click({100000, 0});
    ASSERT_EQ(H.Model->Openings.Count(), 1);
    const TOpeningRec o = H.Model->Openings[1];
    EXPECT_NEAR(std::min(+o.P1.X, +o.P2.X), 97500, 1e-6);
    EXPECT_NEAR(std::max(+o.P1.X, +o.P2.X), 266500, 1e-6);
    EXPECT_EQ(+o.WallID, +H.Model->Walls[1].ID);
    EXPECT_EQ(+o.HeightRef, 0);  // 開口上部
    EXPECT_EQ(Framing(1).size(), 1u);
    EXPECT_EQ(Framing(2).size(), 1u);
    EXPECT_EQ(Framing(3).size(), 2u);
    EXPECT_EQ(H.Panel.Titles.back(), "開口の入力");
    EXPECT_EQ(Undos(), 1);

    const Integer after = H.Model->Hagara.Count();
    EXPECT_GT(after, framing);
    H.ClearRecords();
    H.Panel.Queue(Window(169000));
    H.Click({300000, 0});
    EXPECT_EQ(Count("その設定では配置できませんでした。\n同じ壁の他の開口と重なります。"), 1);
    EXPECT_EQ(H.Model->Openings.Count(), 1);
    EXPECT_EQ(H.Model->Hagara.Count(), after);
    EXPECT_EQ(Undos(), 0);
}

// The south wall (1F at 0 to 2F at 2,730) with its seven studs every 455
// mm, then a window 1,690 wide at its centre, 900 to 2,000, with a lintel
// and a sill 45 x 105 at no clearance. By hand the lintel runs 2,000 to
// 2,105 and the sill 795 to 900, both the wall's length, so each of the
// seven positions keeps a short stud from the wall's foot to the sill's
// foot (0 to 795) and one from the lintel's top to the wall's head (2,105
// to 2,730), and no stud stands in the window's 900 to 2,000.
TEST_F(WallColumnCommands, StudsStandAboveTheLintelAndBelowTheSillOfAWindowPutIntoTheirWall) {
    SouthWall();
    const Integer wallID = H.Model->Walls[1].ID;
    auto studs = [&] {
        std::vector<std::tuple<double, double, double, int>> out;  // x, bottom, top, sub-kind
        for (const THagaraRec& s : Framing(0, wallID))
            out.emplace_back(+s.P1.X, H.Model->LevelHeight(s.FloorLo) + s.Z1, H.Model->LevelHeight(s.FloorHi) + s.Z2,
                             +s.SubKind);
        std::sort(out.begin(), out.end());
        return out;
    };
    auto expected = [] {
        std::vector<std::tuple<double, double, double, int>> out;
        for (int k = 1; k <= 7; ++k) {
            out.emplace_back(45500.0 * k, 0.0, 79500.0, 2);
            out.emplace_back(45500.0 * k, 210500.0, 273000.0, 1);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    {
        std::vector<std::tuple<double, double, double, int>> full;
        for (int k = 1; k <= 7; ++k) full.emplace_back(45500.0 * k, 0.0, 273000.0, 0);
        ASSERT_EQ(studs(), full);
    }
    Begin(cOpOpen_Inp, 9);
    H.Panel.Queue(Window(169000));
    H.Click({100000, 0});
    ASSERT_EQ(H.Model->Openings.Count(), 1);
    EXPECT_EQ(studs(), expected());
    for (const auto& [x, bottom, top, sub] : studs())
        EXPECT_FALSE(bottom < 200000 && top > 90000) << x << ": " << bottom << " to " << top;
}

TEST_F(WallColumnCommands, ColumnsAtAPitchStopOnlyWhereTheyOverlap) {
    Begin(cOpColm_Inp, 1);
    for (const TPoint2D& p : {kBox[0], kBox[1]}) {
        H.Panel.Queue(Column105(1));
        H.Click(p);
    }
    ShowAll();
    Begin(cOpColm_Ptch, 1);
    H.ClearRecords();
    TColumnOffsetValues pitch;
    pitch.Distance = -91000;  // the absolute value is used
    H.Panel.Queue(pitch);
    H.Panel.Queue(Column105(1));
    H.Click(kBox[0]);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 1);
    H.Click(kBox[1]);
    ASSERT_EQ(H.Model->Columns.Count(), 5);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(H.Model->Columns[2 + k].Pos.X, 91000.0 * k, 1e-6) << k;
        EXPECT_NEAR(H.Model->Columns[2 + k].Pos.Y, 0, 1e-6) << k;
    }
    EXPECT_EQ(Count("柱と重なりがあり配置できません。"), 1);
    EXPECT_EQ(H.Panel.Titles, (std::vector<std::string>{"柱の入力", "柱の入力", "柱ピッチの入力", "柱の入力"}));
    EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
    EXPECT_EQ(Undos(), 1);
}

TEST_F(WallColumnCommands, ColumnCopyGoesWhereTheCursorPointsAndKeepsItsReferenceOffset) {
    PlaceColumnOrStrut(Model(), 0, {182000, 3000}, {182000, 0}, -1, W105, D105, 10500, 10500, 0, 1, 1, 2, 0, 0, 0, 0, 0,
                       0, 0, 0, 0, 0, false);
    ASSERT_EQ(H.Model->Columns.Count(), 1);
    ShowAll();
    Begin(cOpColm_Ofs, 1);
    H.Click({182000, 3000});
    TStepFields s(H.Step());
    ASSERT_EQ(s.PointCount, 1);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 1);
    H.Move(Polar({182000, 3000}, 130, 50000));
    EXPECT_EQ(s.Side, 1);
    TColumnOffsetValues d;
    d.Distance = 91000;
    H.Panel.Queue(d);
    H.Click(Polar({182000, 3000}, 130, 50000));
    ASSERT_EQ(H.Model->Columns.Count(), 2);
    const TColmRec c = H.Model->Columns[2];
    EXPECT_NEAR(c.Pos.X, 182000, 1e-6);
    EXPECT_NEAR(c.Pos.Y, 94000, 1e-6);
    EXPECT_NEAR(c.RefPoint.X, 182000, 1e-6);
    EXPECT_NEAR(c.RefPoint.Y, 91000, 1e-6);
    EXPECT_EQ(+c.Width, 10500);
    EXPECT_EQ(+H.Model->Columns[1].Mark, 0);
}

TEST_F(WallColumnCommands, StudsMovedAndCopiedAlongTheirWall) {
    SouthWall();
    const Integer studs = static_cast<Integer>(Framing(0).size());
    ASSERT_NE(StudAt(91000), 0);
    const double y = H.Model->Hagara[StudAt(91000)].P1.Y;
    const struct {
        TOpeType Op;
        double From, Cursor, D;  // cursor: degrees from the stud
        double To;
        bool Refused;
    } cases[] = {
        {cOpMaba_Move, 91000, 0, 20000, 111000, false},
        {cOpMaba_Move, 111000, 0, 25500, 0, true},   // onto the stud at 1365
        {cOpMaba_Move, 45500, 180, 40250, 0, true},  // to the wall's end line at 52.5
        {cOpMaba_Ofs, 111000, 180, 20000, 91000, false},
    };
    for (const auto& k : cases) {
        const Integer before = H.Model->Hagara.Count();
        Begin(k.Op, kKindMabashira);
        H.ClearRecords();
        H.Click({k.From, y});
        ASSERT_EQ(TStepFields(H.Step()).PointCount, 1) << k.From;
        H.Move(Polar({k.From, y}, k.Cursor, 30000));
        TMoveAmountValues d;
        d.Amount = k.D;
        H.Panel.Queue(d);
        H.Click(Polar({k.From, y}, k.Cursor, 30000));
        if (k.Refused) {
            EXPECT_EQ(Count("移動できません"), 1) << k.From;
            EXPECT_NE(StudAt(k.From), 0);
            continue;
        }
        EXPECT_NE(StudAt(k.To), 0) << k.To;
        EXPECT_EQ(H.Model->Hagara.Count(), before + (k.Op == cOpMaba_Ofs ? 1 : 0));
        EXPECT_EQ(H.Panel.Titles.back(), k.Op == cOpMaba_Ofs ? "間柱入力" : "間柱移動");
    }
    EXPECT_EQ(static_cast<Integer>(Framing(0).size()), studs + 1);
}

TEST_F(WallColumnCommands, SingleStudAtThePointMovedAlongTheWall) {
    SouthWall();
    const size_t before = Framing(0).size();
    Begin(cOpMaba_InpG);
    TStudDetailValues v;
    v.WidthCode = W30;
    v.HeightCode = D105;
    v.Move = 10000;
    H.Panel.Queue(v);
    H.Click({100000, 0});  // the 455 mm grid takes it to 910
    EXPECT_EQ(Framing(0).size(), before + 1);
    EXPECT_EQ(H.Panel.Titles.back(), "間柱単独入力");
    EXPECT_FALSE(H.Panel.Calls.back().Call.Silent);
    std::vector<double> xs;
    for (const THagaraRec& s : Framing(0)) xs.push_back(+s.P1.X);
    EXPECT_NE(StudAt(101000), 0) << ::testing::PrintToString(xs);
    EXPECT_FALSE(H.Model->Walls[1].Flags & 2u);
    // No wall near: told so.
    Begin(cOpMaba_InpG);
    H.ClearRecords();
    H.Click({182000, 136500});
    EXPECT_EQ(Count("壁がありません"), 1);
}

// A stud's or column's size row whose name a hand edit of the master left
// no size (the lenient reader took 10.5, 1 or 0 mm from it) is refused by
// 壁入力, 間柱入力, 間柱単独入力 and 柱の入力 when their page is confirmed, naming the master,
// the row and the name as it stands, before anything changes; the next
// plain size (30.5) stands its stud.
TEST_F(WallColumnCommands, AStudSizeRowNameThatIsNoSizeIsRefusedWhenItsPageIsConfirmed) {
    SouthWall();
    const auto tables = [&] {
        std::vector<std::string> t;
        for (Integer i = 1; i <= H.Model->Walls.Count(); ++i) {
            const TWallRec w = H.Model->Walls[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&w), sizeof w));
        }
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&h), sizeof h));
        }
        return t;
    };
    for (const char* name : {"10.5cm", "1e3", "abc", "", "-105", "0", "105.0"}) {
        SCOPED_TRACE(std::string("[") + name + "]");
        const Integer bad = Row(1, name);
        const std::string named = "幅マスター（MastSet1.CSV）の番号" + std::to_string(bad) + "の行の名前「" + name +
                                  "」はmmの寸法の数値ではないため";
        const auto said = [&](const std::string& Cannot) {
            const std::vector<std::string> m = H.Messages();
            return m.size() == 1 && m.front().find(named + Cannot) != std::string::npos &&
                   m.front().find("マスター → 部材マスター の「W」") != std::string::npos;
        };
        const std::vector<std::string> before = tables();

        Begin(cOpMaba_InpG);
        TStudDetailValues one;
        one.WidthCode = bad;
        one.HeightCode = D105;
        one.Move = 10000;
        H.Panel.Queue(one);
        H.ClearRecords();
        H.Click({100000, 0});
        EXPECT_TRUE(said("間柱単独入力を実行できません")) << ::testing::PrintToString(H.Messages());
        EXPECT_EQ(tables(), before);

        Begin(cOpMaba_Inp);
        H.Click({0, -45500});
        H.Click({364000, -45500});
        H.Click({182000, 0});
        TStudValues run;
        run.Pitch = 30000;
        run.StudWidthCode = bad;
        run.StudHeightCode = D105;
        H.Panel.Queue(run);
        H.ClearRecords();
        H.Confirm();
        EXPECT_TRUE(said("間柱入力を実行できません")) << ::testing::PrintToString(H.Messages());
        EXPECT_EQ(tables(), before);  // the refusal lets the chosen wall go

        Begin(cOpWall_Inp);
        TWallInputValues wall = PlainWall();
        wall.StudWidthCode = bad;
        H.Panel.Queue(wall);
        H.ClearRecords();
        H.Click(kBox[1]);
        H.Click(kBox[2]);
        H.Click({364000, 136500});
        EXPECT_TRUE(said("壁を入力できません")) << ::testing::PrintToString(H.Messages());
        EXPECT_EQ(tables(), before);

        const Integer columns = H.Model->Columns.Count();
        Begin(cOpColm_Inp, 1);
        TColumnInputValues column = Column105();
        column.Member.WidthCode = bad;
        H.Panel.Queue(column);
        H.ClearRecords();
        H.Click({182000, 273000});
        EXPECT_TRUE(said("柱の入力を実行できません")) << ::testing::PrintToString(H.Messages());
        EXPECT_EQ(H.Model->Columns.Count(), columns);
        EXPECT_EQ(tables(), before);
    }
    const Integer plain = Row(1, "30.5");
    Begin(cOpMaba_InpG);
    TStudDetailValues one;
    one.WidthCode = plain;
    one.HeightCode = D105;
    one.Move = 10000;
    H.Panel.Queue(one);
    H.ClearRecords();
    H.Click({100000, 0});
    EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
    const Integer i = StudAt(101000);
    ASSERT_NE(i, 0);
    EXPECT_EQ(+H.Model->Hagara[i].Width, 3050);
}

// The joint settings' stud notch depths give the single stud its two flags:
// 間柱ｸﾘｱ9 the flag of every segment (0x2000), 間柱ｸﾘｱ2 the foot's (0x4000).
TEST_F(WallColumnCommands, SingleStudTakesTheJointSettingsNotchFlags) {
    SouthWall();
    TScratchFolder dir;
    TScopedOpenProjectIniSFile joint{dir.Dir() + "/仕口設定.ini"};
    const struct {
        const char *Head, *Foot;
        double Move;
        bool All, FootFlag;
    } cases[] = {{"0", "0", 10000, false, false}, {"6", "0", 20000, true, false}, {"0", "4", 30000, false, true},
                 {"6", "4", 40000, true, true},
                 // by their values: a zero written with decimals sets none, a half millimetre one
                 {"0.0", "0.00", 50000, false, false}, {"0.5", "0.5", 60000, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Move);
        {
            TMemIniFile ini(gIniSFile);
            ini.WriteString("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ9", c.Head);
            ini.WriteString("ｸﾘｱﾗﾝｽ", "間柱ｸﾘｱ2", c.Foot);
            ini.UpdateFile();
        }
        Begin(cOpMaba_InpG);
        TStudDetailValues v;
        v.WidthCode = W30;
        v.HeightCode = D105;
        v.Move = c.Move;
        H.Panel.Queue(v);
        H.Click({100000, 0});
        const Integer i = StudAt(91000 + c.Move);
        ASSERT_NE(i, 0);
        const Cardinal f = H.Model->Hagara[i].Flags;
        EXPECT_EQ((f & 0x2000u) != 0, c.All);
        EXPECT_EQ((f & 0x4000u) != 0, c.FootFlag);
    }
}

// Ctrl takes the model snap of the mouse; with no snap button down that is
// the mouse itself, off the 455 mm grid the plain click keeps to.
TEST_F(WallColumnCommands, SingleStudWithCtrlTakesTheModelSnap) {
    SouthWall();
    Begin(cOpMaba_InpG);
    TStudDetailValues v;
    v.WidthCode = W30;
    v.HeightCode = D105;
    H.Panel.Queue(v);
    H.Click({100000, 0}, mbLeft, ssCtrl);
    EXPECT_NE(StudAt(100000), 0);
}

// The base point with Ctrl: the model snap of the mouse, or the wall's
// midpoint when that lies nearer. A wall of 3185 mm has its midpoint off the
// 455 mm grid (1592.5); a stud face stands at 1805.
TEST_F(WallColumnCommands, OpeningBasePointWithCtrlTakesTheModelSnapOrTheWallMidpoint) {
    Begin(cOpWall_Inp);
    H.Panel.Queue(PlainWall());
    H.Click({0, 0});
    H.Click({318500, 0});
    H.Click({150000, 0});
    ShowAll();
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    H.Core.SetSnapDown(1, true);
    Begin(cOpOpen_Inp1, 9);
    H.Click({150000, 0});
    const struct {
        double Mouse;
        TShiftState Shift;
        double Point;
    } cases[] = {{165000, 0, 182000}, {165000, ssCtrl, 159250}, {170000, ssCtrl, 180500}};
    for (const auto& c : cases) {
        H.Move({c.Mouse, 0}, c.Shift);
        EXPECT_NEAR(TStepFields(H.Step()).Pt1.X, c.Point, 1e-6) << c.Mouse << " " << c.Shift;
    }
    H.Move({165000, 0}, ssCtrl);
    H.Panel.Queue(Window(91000));
    H.Click({165000, 0}, mbLeft, ssCtrl);
    ASSERT_EQ(H.Model->Openings.Count(), 1);
    const TOpeningRec o = H.Model->Openings[1];
    EXPECT_NEAR(std::min(+o.P1.X, +o.P2.X), 159250 - 45500, 1e-6);
    EXPECT_NEAR(std::max(+o.P1.X, +o.P2.X), 159250 + 45500, 1e-6);
}

TEST_F(WallColumnCommands, KeptColumnPageShowsFromStartToEnd) {
    Begin(cOpColm_Inp2, 1);
    ASSERT_FALSE(H.Panel.Calls.empty());
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeShow);
    H.Panel.Queue(Column105(1));
    H.Click({91000, 91000});
    EXPECT_EQ(H.Panel.Calls.back().Call.Mode, cPanelModeReadBack);
    ASSERT_EQ(H.Model->Columns.Count(), 1);
    EXPECT_FALSE(H.Core.ContinuousEnabled());  // the kept page needs no 連続
    const int hides = H.Panel.Hides;
    H.Core.StartCommand(cOpNone, 0);
    H.Drain();
    EXPECT_EQ(H.Panel.Hides, hides + 1);
}

TEST_F(WallColumnCommands, OpeningFromOneBasePointOnAPickedWall) {
    SouthWall();
    Begin(cOpOpen_Inp1, 9);
    H.Click({182000, 0});
    TStepFields s(H.Step());
    ASSERT_EQ(s.PointCount, 1);
    EXPECT_TRUE(H.Model->Walls[1].Flags & 2u);
    TOpeningValues v = Window(91000);
    v.Base = 1;  // 基準点から北(東)に
    v.BaseDistance = 30000;
    H.Panel.Queue(v);
    H.Click({91000, 0});
    ASSERT_EQ(H.Model->Openings.Count(), 1);
    const TOpeningRec o = H.Model->Openings[1];
    EXPECT_NEAR(std::min(+o.P1.X, +o.P2.X), 121000, 1e-6);
    EXPECT_NEAR(std::max(+o.P1.X, +o.P2.X), 212000, 1e-6);
    EXPECT_FALSE(H.Model->Walls[1].Flags & 2u);
    EXPECT_EQ(H.Panel.Calls.back().Reader, "ReadOpenInp");
}

TEST_F(WallColumnCommands, StudsOverTheChosenWalls) {
    SouthWall();
    Begin(cOpMaba_Inp);
    H.Click({0, -45500});
    H.Click({364000, -45500});
    ASSERT_EQ(TStepFields(H.Step()).PointCount, 2);
    H.ClearRecords();
    H.Confirm();
    EXPECT_EQ(Count("壁を選択して下さい"), 1);
    H.Click({182000, 0});
    EXPECT_TRUE(H.Model->Walls[1].Flags & 2u);
    const size_t before = Framing(0).size();
    TStudValues v;
    v.Pitch = 30000;
    v.StudWidthCode = W30;
    v.StudHeightCode = D105;
    v.StudW = 3000;
    v.StudH = 10500;
    H.Panel.Queue(v);
    H.Confirm();
    EXPECT_GT(Framing(0).size(), before);
    EXPECT_FALSE(H.Model->Walls[1].Flags & 2u);
    EXPECT_EQ(H.Panel.Titles.back(), "間柱入力");
    EXPECT_TRUE(H.Panel.Calls.back().Call.Silent == false);
}

// A drag at the wall choice marks the shown walls with an end inside the
// rectangle that run along the stud line or against it; a cross wall stays.
TEST_F(WallColumnCommands, StudWallsChosenByADrag) {
    SouthWall();
    auto wall = [&](const TPoint2D& A, const TPoint2D& B) {
        Begin(cOpWall_Inp);
        H.Panel.Queue(PlainWall());
        H.Click(A);
        H.Click(B);
        H.Click({(A.X + B.X) / 2, (A.Y + B.Y) / 2});
    };
    wall(kBox[2], kBox[3]);  // north, entered east to west
    wall(kBox[0], kBox[3]);  // west
    ShowAll();
    ASSERT_EQ(H.Model->Walls.Count(), 3);
    Begin(cOpMaba_Inp);
    H.Click({0, -45500});
    H.Click({364000, -45500});
    ASSERT_EQ(TStepFields(H.Step()).PointCount, 2);
    // Around the west ends of all three walls.
    H.Drag({-20000, -20000}, {20000, 290000});
    EXPECT_TRUE(H.Model->Walls[1].Flags & 2u);
    EXPECT_TRUE(H.Model->Walls[2].Flags & 2u);
    EXPECT_FALSE(H.Model->Walls[3].Flags & 2u);
    // A rectangle away from every wall end marks nothing more.
    H.Drag({100000, 100000}, {200000, 200000});
    EXPECT_FALSE(H.Model->Walls[3].Flags & 2u);
    const size_t north = Framing(0, H.Model->Walls[2].ID).size();
    TStudValues v;
    v.Pitch = 30000;
    v.StudWidthCode = W30;
    v.StudHeightCode = D105;
    v.StudW = 3000;
    v.StudH = 10500;
    H.Panel.Queue(v);
    H.Confirm();
    EXPECT_GT(Framing(0, H.Model->Walls[2].ID).size(), north);
    for (Integer i = 1; i <= 3; ++i) EXPECT_FALSE(H.Model->Walls[i].Flags & 2u) << i;
}

TEST_F(WallColumnCommands, ColumnMoveOffTheFootprintMakesItsOwnReference) {
    const struct {
        double MoveX;
        double RefX;
    } cases[] = {{3000, 0}, {6000, 6000}};
    Begin(cOpColm_Inp, 1);
    double x = 0;
    for (const auto& k : cases) {
        TColumnInputValues v = Column105(1);
        v.MoveX = k.MoveX;
        H.Panel.Queue(v);
        H.Click({x, 0});
        const TColmRec c = H.Model->Columns[H.Model->Columns.Count()];
        EXPECT_NEAR(c.Pos.X, x + k.MoveX, 1e-6) << k.MoveX;
        EXPECT_NEAR(c.RefPoint.X, x + k.RefX, 1e-6) << k.MoveX;
        x += 91000;
    }
    // The roof level takes no column.
    H.ChangeFloor(3);
    H.ClearRecords();
    H.Panel.Queue(Column105(1));
    H.Click({273000, 0});
    EXPECT_EQ(Count("この階には入力できません"), 1);
    EXPECT_EQ(H.Model->Columns.Count(), 2);
}

TEST_F(WallColumnCommands, WallPanelCancelKeepsTheSideChoice) {
    Begin(cOpWall_Inp);
    H.Panel.QueueCancel();
    H.Click(kBox[0]);
    H.Click(kBox[1]);
    H.Click({182000, 50000});
    EXPECT_EQ(TStepFields(H.Step()).PointCount, 2);
    EXPECT_EQ(H.Model->Walls.Count(), 0);
    // A wall on side +1 has its face on the face line 52.5 mm off the centre.
    H.Panel.Queue(PlainWall());
    H.Click({182000, 50000});
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    EXPECT_NEAR(H.Model->Walls[1].P1.Y, 0, 1e-6);
}

TEST_F(WallColumnCommands, WaistWallStaysInItsLevelAndAHangingWallReachesTheNext) {
    const struct {
        uint8_t Kind;
        double Bottom, Top;
        Byte Upper;
    } cases[] = {{3, 0, 90000, 1}, {2, -50000, 0, 2}};
    double y = 0;
    for (const auto& k : cases) {
        Begin(cOpWall_Inp1);
        TPartialWallValues v;
        v.Kind = k.Kind;
        v.Thickness = 10500;
        v.Bottom = k.Bottom;
        v.Top = k.Top;
        H.Panel.Queue(v);
        H.Click({0, y});
        H.Click({364000, y});
        H.Click({182000, y});
        ASSERT_GE(H.Model->Walls.Count(), 1) << int(k.Kind);
        const TWallRec w = H.Model->Walls[H.Model->Walls.Count()];
        EXPECT_EQ(+w.WallType, k.Kind);
        EXPECT_EQ(+w.FloorLo, 1);
        EXPECT_EQ(+w.FloorHi, k.Upper) << int(k.Kind);
        EXPECT_EQ(H.Panel.Titles.back(), "雑壁の入力");
        y += 182000;
    }
}

TEST_F(WallColumnCommands, WaitingOpeningIsAttachedToTheWallEnteredAcrossIt) {
    TOpeningRec o{};
    o.WallID = -1;
    o.Level = 1;
    o.HeightRef = 0;  // Z is the top
    o.Z = 200000;
    o.Height = 110000;
    o.Width = 169000;
    // Entered from the other end.
    o.P1 = {266500, 0};
    o.P2 = {97500, 0};
    H.Model->Openings.Append(o);
    // The stud rebuild, as the program installs it, for this test only.
    struct TGeneration {
        TGeneration() { InstallWallGeneration(); }
        ~TGeneration() { RemoveWallGeneration(); }
    } generation;
    Begin(cOpWall_Inp);
    H.Panel.Queue(PlainWall());
    H.Click(kBox[0]);
    H.Click(kBox[1]);
    H.Click({182000, 0});
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    const TOpeningRec a = H.Model->Openings[1];
    EXPECT_EQ(+a.WallID, +H.Model->Walls[1].ID);
    EXPECT_LT(+a.P1.X, +a.P2.X);  // turned to the entered direction
    EXPECT_EQ(Framing(1).size(), 1u);
    EXPECT_EQ(Framing(2).size(), 1u);
    EXPECT_EQ(Framing(3).size(), 2u);
    // No full-height stud stands inside the window any more.
    int inside = 0, split = 0;
    for (const THagaraRec& s : Framing(0)) {
        if (s.P1.X > 97500 && s.P1.X < 266500) (s.SubKind == 0 ? inside : split) += 1;
    }
    EXPECT_EQ(inside, 0);
    EXPECT_GT(split, 0);
}

TEST_F(WallColumnCommands, TemporaryGridLinesByAngle) {
    const struct {
        double Degrees;
        int Storeys;
        Byte Kind;
        double Coord;
        bool Swapped;
    } cases[] = {{90, 1, 0, 91000, false}, {45, 1, 2, 0, false}, {200, 1, 2, 0, true}, {0, 3, 1, 182000, false}};
    for (const auto& k : cases) {
        TScopedModel fresh;
        fresh->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        Begin(cOpTmpl_Grid);
        TTempAngleValues v;
        v.Angle = k.Degrees * kPi / 180;
        v.Length = 100000;
        v.Storeys = {k.Storeys >= 1, k.Storeys >= 2, k.Storeys >= 3};
        H.Panel.Queue(v);
        H.Click({91000, 182000});
        ASSERT_EQ(fresh->AxisLines.Count(), k.Storeys) << k.Degrees;
        const TAxisLineRec l = fresh->AxisLines[1];
        const double coord = l.Coord;
        EXPECT_EQ(+l.Direction, k.Kind) << k.Degrees;
        EXPECT_NEAR(coord, k.Coord, 1e-6) << k.Degrees;
        // The line runs from the far end to the clicked point unless swapped.
        const TPoint2D clicked{91000, 182000};
        const TPoint2D p1 = l.P1, p2 = l.P2;
        const TPoint2D end = k.Swapped ? p1 : p2;
        EXPECT_NEAR(end.X, clicked.X, 1e-6) << k.Degrees;
        EXPECT_NEAR(end.Y, clicked.Y, 1e-6) << k.Degrees;
    }
}

TEST(WallColumnDirections, OctantsSectorsAndColumnDirections) {
    const TPoint2D o{0, 0};
    EXPECT_EQ(PointOctantCode(o, {0, 1000}, 0), 3);
    EXPECT_EQ(PointOctantCode(o, {0, 1000}, 900), 1);
    EXPECT_EQ(PointOctantCode(o, {1000, 1000}, 0), 2);
    EXPECT_EQ(PointOctantCode(o, {-1000, -1000}, 0), 6);
    EXPECT_EQ(PointOctantCode(o, {0, 0}, 0), 0);
    EXPECT_EQ(MoveSectorCode(o, Polar(o, 22.5, 1000), 0), 1);
    EXPECT_EQ(MoveSectorCode(o, Polar(o, 337.5, 1000), 0), 0);
    EXPECT_EQ(MoveSectorCode(o, Polar(o, 100, 1000), 900), 0);
    const TPoint2D v = SectorMoveVector(1, 91000, 0);
    EXPECT_NEAR(v.X, 91000, 1e-6);
    EXPECT_NEAR(v.Y, 91000, 1e-6);
    EXPECT_EQ(ColumnDirectionCode(o, 0, Polar(o, 40, 1000)), 0);
    EXPECT_EQ(ColumnDirectionCode(o, 0, Polar(o, 50, 1000)), 1);
    EXPECT_EQ(ColumnDirectionCode(o, 0, Polar(o, 130, 1000)), 1);
    EXPECT_EQ(ColumnDirectionCode(o, 0, Polar(o, 200, 1000)), 2);
}

TEST_F(WallColumnCommands, MoveArrowFollowsTheCursorAndAsksTheDistance) {
    uint8_t flag = 0, shown = 0, code = 255;
    TPoint2D vector, result;
    const TPoint2D base{91000, 91000};
    EXPECT_EQ(TrackMoveDirection(H.Core, &H.Box, 0, flag, vector, result, shown, code, 0, Polar(base, 100, 50000),
                                 base, false, false),
              0);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(shown, 255);
    TStudDetailValues v;
    v.Move = 45500;
    H.Panel.Queue(v);
    ASSERT_EQ(TrackMoveDirection(H.Core, &H.Box, 0, flag, vector, result, shown, code, 900, base, base, false, true),
              2);
    // Code 2 in a frame turned by 90 degrees: straight west.
    EXPECT_NEAR(vector.X, -45500, 1e-6);
    EXPECT_NEAR(vector.Y, 0, 1e-6);
    EXPECT_NEAR(result.X, 45500, 1e-6);
    EXPECT_EQ(shown, 0);
    EXPECT_NE(H.Panel.Titles.back().find("の移動"), std::string::npos);
    EXPECT_EQ(TrackMoveDirection(H.Core, &H.Box, 0, flag, vector, result, shown, code, 0, base, base, true, false),
              1);
}

TEST(WallColumnDirections, OpeningEndsFromTheCentreAndTheEnds) {
    const struct {
        uint8_t Base;
        double D, E1, E2;
    } cases[] = {{0, 0, 97500, 266500}, {0, -50000, 47500, 216500}, {1, 30000, 35250, 204250},
                 {2, -20000, 169750, 338750}, {2, 20000, 169750, 338750}};
    for (const auto& k : cases) {
        TPoint2D e1, e2, base;
        OpeningEndsOnWall({5250, 0}, {358750, 0}, k.Base, k.D, 169000, e1, e2, base);
        EXPECT_NEAR(e1.X, k.E1, 1e-6) << int(k.Base) << " " << k.D;
        EXPECT_NEAR(e2.X, k.E2, 1e-6) << int(k.Base) << " " << k.D;
    }
}

}  // namespace

namespace {

TEST(WallColumnDirections, OpeningFromABasePointFollowsItsLabel) {
    const double kD = 30000, kW = 169000;
    const struct {
        double Degrees;  // wall direction
        uint8_t Choice;
        double Lo, Hi;   // along +x from the base point
        uint8_t Class;
    } cases[] = {
        {180, 1, 30000, 199000, 0},    // 北(東)に on a wall drawn westwards: still east
        {180, 2, -199000, -30000, 0},
        {350, 1, 30000, 199000, 0},
        {0, 0, -84500, 84500, 0},
        {45, 1, 30000, 199000, 1},
        {135, 1, -199000, -30000, 3},  // 北西に: the x falls
    };
    const TPoint2D base{0, 0};
    for (const auto& k : cases) {
        const TPoint2D a = Polar(base, k.Degrees, -100000), b = Polar(base, k.Degrees, 100000);
        TPoint2D e1, e2;
        OpeningEndsFromBase(a, b, base, k.Choice, kD, kW, e1, e2);
        const double c = std::cos(k.Degrees * kPi / 180);
        const double lo = std::min(e1.X, e2.X) / std::fabs(c), hi = std::max(e1.X, e2.X) / std::fabs(c);
        EXPECT_NEAR(lo, k.Lo, 1e-3) << k.Degrees << " " << int(k.Choice);
        EXPECT_NEAR(hi, k.Hi, 1e-3) << k.Degrees << " " << int(k.Choice);
        EXPECT_EQ(OpeningDirectionClass(std::fmod(k.Degrees + 360, 360) * kPi / 180), k.Class) << k.Degrees;
    }
}

}  // namespace

namespace {

// A roof over the box rising 4/10 northwards from its eave line y = 0 at
// level 2 (273000): 273000 at y = 0, 382200 at y = 2730 mm.
class WallsUnderARoof : public WallColumnCommands {
protected:
    WallsUnderARoof() {
        TKetaRec& k = H.Model->Keta[H.Model->Keta.Append()];
        k.ID = 3;
        k.Floor = 2;
        k.SlopeNum = 40000;
        k.SlopeDen = 100000;
        k.P1 = {0, 0};
        k.P2 = {364000, 0};
        const int32_t fi = H.Model->RoofFaces.Append();
        TRoofFaceRec f = H.Model->RoofFaces[fi];
        f.Layer = 2;
        f.Floor = 2;
        f.KetaID = 3;
        f.PlaneB = -0.4;  // z = 0.4 y in millimetres
        f.PlaneC = 1;
        const TPoint2D ring[] = {{-50000, -50000}, {414000, -50000}, {414000, 323000}, {-50000, 323000}, {-50000, -50000}};
        f.PointCount = 4;
        for (size_t i = 0; i < 5; ++i) f.Outline.set(i, ring[i]);
        H.Model->RoofFaces[fi] = f;
    }
    TGableWallValues Gable() const {
        TGableWallValues v;
        v.Thickness = 10500;
        v.StudMethod = 1;
        v.StudPitch = 45500;
        v.StudWidthCode = W30;
        v.StudHeightCode = D105;
        return v;
    }
};

// The gable's top is the roof's at its high end raised by the hip rafter
// (隅木Ｈ仕様) measured square to the slope: H x sqrt(1 + 0.4^2).
TEST_F(WallsUnderARoof, GableWallRisesToTheRoofByTheHipRafterSetting) {
    TScratchFolder dir;
    const struct {
        const char* What;
        bool Project;
        Integer Hip;  // mm
    } cases[] = {{"no project: 105", false, 105}, {"project setting 120", true, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TScopedOpenProjectDir data{c.Project ? dir.Dir() : std::string()};
        if (c.Project) {
            TDataWorkFile settings;
            settings.Read(dir.Dir());
            settings.SumikiHSpec = c.Hip;
            settings.Write(dir.Dir());
        }
        const Integer before = H.Model->Walls.Count();
        Begin(cOpWall_Inp2);
        H.ClearRecords();
        H.Panel.Queue(Gable());
        const double x = 91000.0 * static_cast<double>(before);
        H.Click({x, 0});
        H.Click({x, 273000});
        H.Click({x, 136500});
        ASSERT_EQ(H.Model->Walls.Count(), before + 1) << ::testing::PrintToString(H.Messages());
        const TWallRec w = H.Model->Walls[before + 1];
        EXPECT_EQ(H.Panel.Titles.back(), "妻壁の入力");
        EXPECT_EQ(+w.WallType, 5);
        EXPECT_EQ(+w.FloorLo, 1);
        EXPECT_EQ(+w.FloorHi, 1);
        EXPECT_NEAR(w.Z1, 0, 1e-6);
        EXPECT_NEAR(w.Z2, 382200 + c.Hip * 100 * std::sqrt(1.16), 1e-3);
        EXPECT_FALSE(Framing(5, w.ID).empty());
        EXPECT_TRUE(Framing(0, w.ID).empty());
        EXPECT_EQ(Undos(), 1);
    }
}

// Cancelling the gable page of the on-the-line input goes back to the second point.
TEST_F(WallsUnderARoof, GablePageCancelledStepsBackOnTheLine) {
    Begin(cOpWall_Inp2A);
    H.Panel.QueueCancel();
    H.Click({0, 0});
    H.Click({0, 273000});
    TStepFields s(H.Step());
    if (s.PointCount == 2) H.Click({0, 136500});
    EXPECT_EQ(H.Panel.Titles.back(), "妻壁の入力");
    EXPECT_EQ(s.PointCount, 1);
    EXPECT_EQ(H.Model->Walls.Count(), 0);
}

// A panel wall lies on the centre line moved by the page's shift towards the
// chosen side; it runs floor to floor and gets no studs and no braces.
TEST_F(WallsUnderARoof, PanelWallShiftedToTheChosenSide) {
    const struct {
        double SideY, WallY;
    } cases[] = {{50000, 5000}, {-50000, -5000}};
    Integer n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SideY);
        Begin(cOpWall_Inp3);
        H.ClearRecords();
        TPanelWallValues v;
        v.Shift = 5000;
        v.PanelWidth = 3000;
        v.Factor = 2.5;
        H.Panel.Queue(v);
        H.Click(kBox[0]);
        H.Click(kBox[1]);
        H.Click({182000, c.SideY});
        ASSERT_EQ(H.Model->Walls.Count(), ++n) << ::testing::PrintToString(H.Messages());
        const TWallRec w = H.Model->Walls[n];
        EXPECT_EQ(H.Panel.Titles.back(), "パネル壁の入力");
        EXPECT_EQ(+w.WallType, 6);
        EXPECT_NEAR(w.P1.Y, c.WallY, 1e-6);
        EXPECT_NEAR(w.P2.Y, c.WallY, 1e-6);
        EXPECT_NEAR(std::fabs(w.P2.X - w.P1.X), 364000, 1e-6);
        EXPECT_EQ(+w.Thickness, 3000);
        EXPECT_EQ(+w.Multiplier, 2.5);
        EXPECT_EQ(+w.FloorLo, 1);
        EXPECT_EQ(+w.FloorHi, 2);
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) EXPECT_NE(+H.Model->Hagara[i].WallID, +w.ID);
        EXPECT_EQ(Undos(), 1);
    }
}

// The panel wall's top value: -2 x (rise terms of the roof body), worked by
// hand on the 4/10 roof: the height offset as it stands, the plan offset
// times the slope.
TEST_F(WallsUnderARoof, PanelWallTopValueFromTheRoofBody) {
    const struct {
        const char* What;
        double Plan, Height;
        TPoint2D A, B;
        Byte Lower, Upper;
        double Expected;
    } cases[] = {
        {"no offsets", 0, 0, {0, 0}, {364000, 0}, 1, 2, 0},
        {"both offsets", 10000, 3000, {0, 0}, {364000, 0}, 1, 2, -2 * (3000 + 10000 * 0.4)},
        {"height offset only", 0, 3000, {0, 0}, {364000, 0}, 1, 2, -6000},
        {"an end outside the face", 10000, 3000, {0, 0}, {500000, 0}, 1, 2, 0},
        {"face above the levels", 10000, 3000, {0, 0}, {364000, 0}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        H.Model->Keta[1].PosOffset[0] = c.Plan;
        H.Model->Keta[1].PosOffset[1] = c.Height;
        EXPECT_NEAR(PanelWallTopValue(Model(), c.A, c.B, c.Lower, c.Upper), c.Expected, 1e-6);
    }
}

// A waiting opening takes the clearances of its name's master row
// (integers 6 to 8, tenths of a millimetre) for its lintel, sill and mullions.
TEST_F(WallColumnCommands, WaitingOpeningTakesItsFrameClearancesFromTheMaster) {
    auto master = std::make_unique<TList_MastGeneral>();
    master->NextCode = 100;
    TMastGeneral row;
    row.Name = "W1";
    row.Ints[6] = 100;  // 10 mm above
    row.Ints[7] = 50;   // 5 mm below
    row.Ints[8] = 20;   // 2 mm beside
    master->Append(row);
    const Integer code = master->Get(0)->Code;
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> open{gMastOpen, std::move(master)};
    struct TGeneration {
        TGeneration() { InstallWallGeneration(); }
        ~TGeneration() { RemoveWallGeneration(); }
    } generation;
    struct TFrame {
        double Lintel = 0, Sill = 0, MullionA = 0, MullionB = 0;
    };
    auto enter = [&](Integer NameCode) {
        H.ClearRecords();
        TScopedModel fresh;
        fresh->LevelHeights = {0, 0, 273000, 546000, 0, 0, 0};
        TOpeningRec o{};
        o.WallID = -1;
        o.NameCode = NameCode;
        o.Level = 1;
        o.HeightRef = 0;  // Z is the top
        o.Z = 200000;
        o.Height = 110000;
        o.Width = 169000;
        o.P1 = {97500, 0};
        o.P2 = {266500, 0};
        fresh->Openings.Append(o);
        Begin(cOpWall_Inp);
        H.Panel.Queue(PlainWall());
        H.Click(kBox[0]);
        H.Click(kBox[1]);
        H.Click({182000, 0});
        TFrame f;
        std::vector<double> mullions;
        for (Integer i = 1; i <= fresh->Hagara.Count(); ++i) {
            const THagaraRec h = fresh->Hagara[i];
            if (h.FrameKind == 1) f.Lintel = h.Z1;
            if (h.FrameKind == 2) f.Sill = h.Z1;
            if (h.FrameKind == 3) mullions.push_back(+h.P1.X);
        }
        EXPECT_EQ(mullions.size(), 2u);
        std::sort(mullions.begin(), mullions.end());
        if (mullions.size() == 2) f.MullionA = mullions[0], f.MullionB = mullions[1];
        return f;
    };
    // The words of the latest wall input that name a master row missing.
    auto unnamed = [&] {
        std::vector<std::string> out;
        for (const std::string& m : H.Messages())
            if (m.find("のどの行にもないため") != std::string::npos) out.push_back(m);
        return out;
    };
    const TFrame none = enter(-1);
    // Neither a name of none nor one with its row is a word.
    EXPECT_TRUE(unnamed().empty()) << ::testing::PrintToString(H.Messages());
    const TFrame sized = enter(code);
    EXPECT_TRUE(unnamed().empty()) << ::testing::PrintToString(H.Messages());
    // A name no row carries (one past the master's row, 999, the largest
    // integer) frames as none, and says so, naming the opening and the code.
    for (const Integer missing : {code + 1, Integer{999}, Integer{2147483647}}) {
        SCOPED_TRACE(missing);
        const TFrame f = enter(missing);
        EXPECT_EQ(f.Lintel, none.Lintel);
        EXPECT_EQ(f.Sill, none.Sill);
        EXPECT_EQ(f.MullionA, none.MullionA);
        EXPECT_EQ(f.MullionB, none.MullionB);
        const std::vector<std::string> said = unnamed();
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(H.Messages());
        EXPECT_NE(said[0].find("開口[1]の名前（番号" + std::to_string(missing) + "）は開口マスター（"), std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("のどの行にもないため枠のクリアを読めません（まぐさ・窓台・方立てはクリア0で入りました）"),
                  std::string::npos)
            << said[0];
    }
    EXPECT_NEAR(sized.Lintel - none.Lintel, 1000, 1e-6);
    EXPECT_NEAR(sized.Sill - none.Sill, -500, 1e-6);
    EXPECT_NEAR(sized.MullionA - none.MullionA, -200, 1e-6);
    EXPECT_NEAR(sized.MullionB - none.MullionB, 200, 1e-6);
}


// An opening waiting for its wall is framed, when 壁入力 places the wall
// across it, with the opening page's sections (環境.ini's 窓まぐさ, 窓台 and
// 方立て rows). A size row whose name a hand edit left no size stood those
// members at 0 mm or the name's digits without a word: the entry is now
// refused before any wall is placed, naming the master, the row and the
// name; a wall entered where no opening waits still goes in, and the next
// plain size (105.5) frames the opening.
TEST_F(WallColumnCommands, AWaitingOpeningsFramingSizeRowThatIsNoSizeRefusesTheWallAcrossIt) {
    TScratchFolder folder;
    TScopedOpenProjectIniFile ini(folder.File("env.ini"));
    const auto setFraming = [&](Integer LintelWidth, Integer SillDepth) {
        TMemIniFile f(gIniFile);
        f.WriteString("平面環境", "窓まぐさ_横幅", std::to_string(LintelWidth));
        f.WriteString("平面環境", "窓まぐさ_高幅", std::to_string(D105));
        f.WriteString("平面環境", "窓台_横幅", std::to_string(W45));
        f.WriteString("平面環境", "窓台_高幅", std::to_string(SillDepth));
        f.WriteString("平面環境", "方立て_横幅", std::to_string(W45));
        f.WriteString("平面環境", "方立て_高幅", std::to_string(D105));
        f.UpdateFile();
    };
    TOpeningRec o{};
    o.WallID = -1;
    o.NameCode = -1;
    o.Level = 1;
    o.HeightRef = 0;  // Z is the top
    o.Z = 200000;
    o.Height = 110000;
    o.Width = 169000;
    o.P1 = {97500, 0};
    o.P2 = {266500, 0};
    H.Model->Openings.Append(o);
    const auto tables = [&] {
        std::vector<std::string> t;
        for (Integer i = 1; i <= H.Model->Openings.Count(); ++i) {
            const TOpeningRec r = H.Model->Openings[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&r), sizeof r));
        }
        t.push_back("walls " + std::to_string(H.Model->Walls.Count()));
        t.push_back("framing " + std::to_string(H.Model->Hagara.Count()));
        return t;
    };
    const auto enterSouth = [&] {
        Begin(cOpWall_Inp);
        H.Panel.Queue(PlainWall());
        H.ClearRecords();
        H.Click(kBox[0]);
        H.Click(kBox[1]);
        H.Click({182000, 0});
    };
    struct TCase {
        int Sheet;
        const char* Name;
    };
    const TCase cases[] = {{1, "10.5cm"}, {1, "1e3"}, {1, "abc"}, {1, ""},      {1, "-105"},
                           {1, "0"},      {1, "105.0"}, {2, "2.4e2"}, {2, "105mm"}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string("sheet ") + std::to_string(k.Sheet) + " [" + k.Name + "]");
        const Integer bad = Row(k.Sheet, k.Name);
        setFraming(k.Sheet == 1 ? bad : W45, k.Sheet == 2 ? bad : D105);
        const std::vector<std::string> before = tables();
        enterSouth();
        const std::vector<std::string> said = H.Messages();
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        const std::string master = k.Sheet == 1 ? "幅マスター（MastSet1.CSV）" : "せいマスター（MastSet2.CSV）";
        EXPECT_NE(said.front().find(master + "の番号" + std::to_string(bad) + "の行の名前「" + k.Name +
                                    "」はmmの寸法の数値ではないため壁を入力できません"),
                  std::string::npos)
            << said.front();
        EXPECT_NE(said.front().find(k.Sheet == 1 ? "まぐさの幅" : "窓台のせい"), std::string::npos) << said.front();
        EXPECT_EQ(tables(), before);
        // Twice: the same words, nothing placed.
        enterSouth();
        EXPECT_EQ(H.Messages(), said);
        EXPECT_EQ(tables(), before);
        // A wall where no opening waits reads none of those rows.
        Begin(cOpWall_Inp);
        H.Panel.Queue(PlainWall());
        H.ClearRecords();
        H.Click(kBox[1]);
        H.Click(kBox[2]);
        H.Click({364000, 136500});
        EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
        ASSERT_EQ(H.Model->Walls.Count(), 1);
        H.Model->Walls.Clear();
        H.Model->Hagara.Clear();
        EXPECT_EQ(tables(), before);
    }
    const Integer plain = Row(1, "105.5");
    setFraming(plain, D105);
    enterSouth();
    EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
    ASSERT_EQ(H.Model->Walls.Count(), 1);
    EXPECT_EQ(+H.Model->Openings[1].WallID, +H.Model->Walls[1].ID);
    const std::vector<THagaraRec> lintels = Framing(1);
    ASSERT_EQ(lintels.size(), 1u);
    EXPECT_EQ(+lintels.front().Width, 10550);
    EXPECT_EQ(+lintels.front().Depth, 10500);
}

// The stud copy (間柱[複写]) and the wall's stud rebuild carry each stud's
// own width and depth, as the record holds them: a width row renamed by a
// hand edit to a name that is no size after the studs stood is read by
// neither, so neither refuses and the studs keep their 30 mm.
TEST_F(WallColumnCommands, TheStudCopyAndTheStudRebuildReadNoSizeRow) {
    SouthWall();
    ASSERT_NE(StudAt(91000), 0);
    const double y = H.Model->Hagara[StudAt(91000)].P1.Y;
    TMastSheet& widths = gMastSet->GetSheet(1);
    widths.Rows.Get(widths.IndexOfCode(W30))->Name = "abc";
    Begin(cOpMaba_Ofs, kKindMabashira);
    H.ClearRecords();
    H.Click({91000, y});
    H.Move(Polar({91000, y}, 180, 30000));
    TMoveAmountValues d;
    d.Amount = 20000;
    H.Panel.Queue(d);
    H.Click(Polar({91000, y}, 180, 30000));
    EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
    const Integer copy = StudAt(71000);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(+H.Model->Hagara[copy].Width, 3000);
    EXPECT_EQ(+H.Model->Hagara[copy].MatCode2, W30);
    const size_t studs = Framing(0).size();
    RebuildWallStuds(*H.Model, 1);
    EXPECT_EQ(Framing(0).size(), studs);
    for (const THagaraRec& s : Framing(0)) EXPECT_EQ(+s.Width, 3000) << s.P1.X;
}

// 間柱入力 refused at its confirmation lets the chosen walls go, and leaves
// the model as it was; once the master is mended the same choice places.
TEST_F(WallColumnCommands, StudInputRefusedLetsItsWallsGoAndPlacesOnceTheMasterIsMended) {
    SouthWall();
    const auto tables = [&] {
        std::vector<std::string> t;
        for (Integer i = 1; i <= H.Model->Walls.Count(); ++i) {
            const TWallRec w = H.Model->Walls[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&w), sizeof w));
        }
        for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i) {
            const THagaraRec h = H.Model->Hagara[i];
            t.push_back(std::string(reinterpret_cast<const char*>(&h), sizeof h));
        }
        return t;
    };
    const auto marked = [&] {
        int n = 0;
        for (Integer i = 1; i <= H.Model->Walls.Count(); ++i) n += (H.Model->Walls[i].Flags & 2u) != 0;
        return n;
    };
    TMastSheet& widths = gMastSet->GetSheet(1);
    const Integer bad = Row(1, "10.5cm");
    const struct {
        const char* What;
        Integer Width;
        const char* Said;
    } cases[] = {
        {"a row whose name is no size", bad, "の行の名前「10.5cm」はmmの寸法の数値ではないため間柱入力を実行できません"},
        {"a code no row carries", 999, "間柱入力を実行できません"},
        {"no width chosen", -1, "間柱の幅・高さが選ばれていません。"},
    };
    const std::vector<std::string> before = tables();
    Begin(cOpMaba_Inp);
    H.Click({0, -45500});
    H.Click({364000, -45500});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (int twice = 0; twice < 2; ++twice) {
            H.Click({182000, 0});
            ASSERT_EQ(marked(), 1);
            TStudValues run;
            run.Pitch = 30000;
            run.StudWidthCode = c.Width;
            run.StudHeightCode = D105;
            H.Panel.Queue(run);
            H.ClearRecords();
            H.Confirm();
            const std::vector<std::string> m = H.Messages();
            ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
            EXPECT_NE(m.front().find(c.Said), std::string::npos) << m.front();
            EXPECT_EQ(marked(), 0);
            EXPECT_EQ(tables(), before);
            EXPECT_EQ(Undos(), 0);
        }
    }
    // The row renamed to a plain size: the same choice now stands 30.5 mm studs.
    widths.Rows.Get(widths.IndexOfCode(bad))->Name = "30.5";
    H.Click({182000, 0});
    TStudValues run;
    run.Pitch = 30000;
    run.StudWidthCode = bad;
    run.StudHeightCode = D105;
    run.StudW = 3050;  // the page reads the sizes from the rows' names
    run.StudH = 10500;
    H.Panel.Queue(run);
    H.ClearRecords();
    H.Confirm();
    EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
    EXPECT_EQ(marked(), 0);
    EXPECT_NE(tables(), before);
    int thin = 0;
    for (Integer i = 1; i <= H.Model->Hagara.Count(); ++i)
        thin += H.Model->Hagara[i].FrameKind == 0 && H.Model->Hagara[i].Width == 3050;
    EXPECT_GT(thin, 0);
}

// 開口の入力 reads the size rows only of the framing it stands. The window
// 1,690 wide at the wall's centre (975 mm from either axis, so 922.5 mm from
// the wall's ends at the 105 mm columns' faces) runs from 900 to 2,000 under
// the wall's top at 2,730: the lintel goes in while 730 mm is more than
// 窓まぐさ_配置限界値, the sill while 900 mm is more than 窓台_配置限界値, the
// mullions while 922.5 mm is more than 方立て_配置限界値.
TEST_F(WallColumnCommands, OpeningInputReadsTheSizeRowsOnlyOfTheFramingItStands) {
    SouthWall();
    TScratchFolder folder;
    TScopedOpenProjectIniFile ini(folder.File("env.ini"));
    const Integer bad = Row(1, "10.5cm");
    const struct {
        const char* Key;
        const char* Limit;
        int Member;  // 1 lintel, 2 sill, 3 mullion: its width row is unfit
        bool Placed;
    } cases[] = {
        {"窓まぐさ_配置限界値", "730", 1, false}, {"窓まぐさ_配置限界値", "729", 1, true},
        {"窓台_配置限界値", "900", 2, false},     {"窓台_配置限界値", "899", 2, true},
        {"方立て_配置限界値", "922.5", 3, false}, {"方立て_配置限界値", "922", 3, true},
    };
    const Integer framing = H.Model->Hagara.Count();
    const auto bare = H.Model->Hagara;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Limit);
        {
            TMemIniFile f(gIniFile);
            for (const char* key : {"窓まぐさ_配置限界値", "窓台_配置限界値", "方立て_配置限界値"})
                f.WriteString("平面環境", key, key == std::string(c.Key) ? c.Limit : "150");
            f.UpdateFile();
        }
        Begin(cOpOpen_Inp, 9);
        TOpeningValues v = Window(169000);
        (c.Member == 1 ? v.LintelWidthCode : c.Member == 2 ? v.SillWidthCode : v.MullionWidthCode) = bad;
        H.Panel.Queue(v);
        H.ClearRecords();
        H.Click({100000, 0});
        if (c.Placed) {
            ASSERT_EQ(H.Messages().size(), 1u);
            EXPECT_NE(H.Messages().front().find("「10.5cm」はmmの寸法の数値ではないため開口を入力できません"),
                      std::string::npos)
                << H.Messages().front();
            EXPECT_EQ(H.Model->Openings.Count(), 0);
            EXPECT_EQ(H.Model->Hagara.Count(), framing);
            continue;
        }
        EXPECT_TRUE(H.Messages().empty()) << ::testing::PrintToString(H.Messages());
        ASSERT_EQ(H.Model->Openings.Count(), 1);
        EXPECT_EQ(Framing(1).size(), c.Member == 1 ? 0u : 1u);
        EXPECT_EQ(Framing(2).size(), c.Member == 2 ? 0u : 1u);
        EXPECT_EQ(Framing(3).size(), c.Member == 3 ? 0u : 2u);
        // Back to the bare wall for the next case.
        H.Model->Openings.SetCount(0);
        H.Model->Hagara = bare;
    }
}

}  // namespace

}  // namespace wall_column_commands_test
