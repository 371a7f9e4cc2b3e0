// Column, post, opening, wall, stud and bulk wall pages of the parameter
// panel, read through their readers with a scripted window.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/panel/parameter_panel.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "tests/support/master_rows.h"
#include "tests/support/radio_group.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_panel_view.h"

namespace parameter_panel_column_wall_test {

namespace {

using TMasterList = std::unique_ptr<TList_MastGeneral>;

// Every page's positions: columns 0, posts 6, studs 18, braces 21, lintels
// 22, sills 23, mullions 24, nuki 26, stud receivers 29, head ties 30,
// boards 31, furring 32, corner members 35, reinforcement columns 45, beams
// 1 and sills 2 of the frame page.
std::unique_ptr<TMastSet> Masters() {
    const std::initializer_list<int> all = {0, 1, 2, 6, 18, 21, 22, 23, 24, 26, 29, 30, 31, 32, 35, 45};
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(0), 10, "杉?E70", all);
    AddMasterRow(set->GetSheet(0), 20, "桧?無等級", all);
    AddMasterRow(set->GetSheet(1), 1, "105", all);
    AddMasterRow(set->GetSheet(1), 2, "120", all);
    AddMasterRow(set->GetSheet(1), 3, "45", all);
    AddMasterRow(set->GetSheet(2), 1, "105", all);
    AddMasterRow(set->GetSheet(2), 2, "120", all);
    AddMasterRow(set->GetSheet(2), 3, "90", all);
    return set;
}

TMasterList General(Integer First, std::initializer_list<std::pair<const char*, std::vector<Integer>>> Rows) {
    auto list = std::make_unique<TList_MastGeneral>();
    list->NextCode = First;
    for (const auto& [name, ints] : Rows) {
        TMastGeneral r;
        r.Name = name;
        for (size_t i = 0; i < ints.size(); ++i) r.SetInt(static_cast<int>(i), ints[i]);
        list->Append(r);
    }
    return list;
}

// The window as the panel sees it: each modal showing runs the next script
// step and presses 確定 (true) or 中止 (false); a refused 確定 keeps the
// window open for the next step.
using TFakeView = TScriptedPanelView<TPF301>;

TPanelCall Call(const char* Caption, bool Silent = false) {
    TPanelCall c;
    c.Caption = Caption;
    c.Silent = Silent;
    return c;
}

class ColumnWallPages : public ::testing::Test {
protected:
    ColumnWallPages()
        : fSet(gMastSet, Masters()),
          fWall(gMastWall, General(1, {{"構造用合板", {0, 25, 1200, 1, 1}}, {"石膏ボード", {1, 10, 1250, 0, 0}}})),
          fMen(gMastBaiWallMen, General(1, {{"構造用合板9", {}}, {"石膏ボード12.5", {}}})),
          fEtc(gMastEtcKajyu, General(1, {{"モルタル", {0, 5}}, {"軸組", {0, 3}}, {"開口", {0, 6}}})),
          fMetal(gMastMetal, General(1, {{"M12", {0, 6}}, {"M16", {0, 6}}, {"羽子板", {0, 2}}})),
          fBolts(gMastBoltMastFile, General(5, {{"B12", {}}, {"B16", {}}})),
          fDummy(gMastDamyWood, General(1, {{"見切", {450, 300, 0, 0, 0, 0}}})),
          fDataDir(std::string()) {
        SetDialogService(&fDialogs);
        Levels();
        fPanel = std::make_unique<TPF301>();
        fView = std::make_unique<TFakeView>(*fPanel);
        fView->RetryRefused = true;
        fPanel->SetView(fView.get());
        fPanel->SetStoreyCount(2);
        fPanel->SetCalcKind(cCalcKindAllowable);
    }
    ~ColumnWallPages() override { SetDialogService(nullptr); }

    void Confirm(std::function<void(TPF301&)> Edit = {}) { fView->Script.emplace_back(std::move(Edit), true); }
    void Cancel() { fView->Script.emplace_back(nullptr, false); }
    TPanelPage& Page(int I) { return fPanel->Page(I); }

    // Records 1 1FL (level 1), 2 2FL (level 2), 3 2F腰 (level 2, offset 900 mm).
    void Levels() {
        fModel->LevelHeights[1] = 50000;
        fModel->LevelHeights[2] = 340000;
        auto add = [&](const char* name, uint8_t kind, uint8_t floor, double z) {
            TGridRec g{};
            g.Kind = kind;
            g.Name.set(name);
            g.Floor = floor;
            g.Z = z;
            fModel->Grids.Append(g);
        };
        add("1FL", 1, 1, 0);
        add("2FL", 1, 2, 0);
        add("2F腰", 2, 2, 90000);
    }

    TScopedModel fModel;
    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    TScopedGlobal<TMasterList> fWall, fMen, fEtc, fMetal, fBolts, fDummy;
    TScopedOpenProjectDir fDataDir;
    TScriptedDialogs fDialogs;
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TFakeView> fView;
};

TPanelMember Member(int32_t Material, int32_t W, int32_t H, double Wv, double Hv) {
    return TPanelMember{Material, W, H, Wv, Hv};
}

// ---------------------------------------------------------------- round trips

// A reader filled from values and confirmed unchanged gives the values back
// but for the fields its page forces.
TEST_F(ColumnWallPages, EveryFilledReaderGivesItsValuesBack) {
    struct TCase {
        const char* Reader;
        std::function<void(TPF301&)> Run;
    };
    auto same = [&](auto Read, auto In, auto Forced) {
        return [=, this](TPF301& P) mutable {
            auto v = In;
            Confirm();
            ASSERT_TRUE((P.*Read)(Call("変更"), v));
            auto want = In;
            Forced(want);
            EXPECT_EQ(v, want);
        };
    };
    auto none = [](auto&) {};

    TColumnChangeValues column;
    column.Layer = 1;
    column.HeadLayer = 2;
    column.Kind = 1;
    column.Member = Member(10, 2, 2, 12000, 12000);
    column.FootWins = 1;
    column.HeadHeight = -1500;
    column.FootHeight = 2000;
    column.HeadLevel = 2;
    column.Finish = 2;
    column.Split = 3;
    column.Lamina = 1;
    column.Faces = FaceBit(1) | FaceBit(12) | FaceBit(4) | FaceBit(5) | FaceBit(6);
    column.ToRoof = 1;
    column.HeadWins = 1;
    column.Angle = 450;  // a disabled angle combo leaves it

    TPostInputValues post;
    post.MoveX = 1000;
    post.MoveY = -500;
    post.Member = Member(20, 1, 3, 10500, 9000);

    TDummyValues dummy;
    dummy.Layer = 2;
    dummy.Level = 2;
    dummy.NameCode = 1;
    dummy.Width = 4500;
    dummy.Height = 3000;
    dummy.TopGroove = 300;
    dummy.BottomGroove = 200;
    dummy.SideGroove = 100;
    dummy.StartExtension = dummy.EndExtension = 1500;
    dummy.Move = 2500;
    dummy.Z = 120000;

    TGrooveValues groove;
    groove.Layer = 1;
    groove.FillMode = 2;
    groove.Level = 1;
    groove.Thickness = 1200;
    groove.Bottom = 30000;
    groove.Top = 240000;
    groove.StartExtension = 500;
    groove.EndExtension = 700;

    TReinforcementColumnValues reinforcement;
    reinforcement.New = false;
    reinforcement.Layer = 1;
    reinforcement.HeadLayer = 2;
    reinforcement.Member = Member(10, 3, 3, 4500, 9000);
    reinforcement.HeadLevel = 2;
    reinforcement.FootWins = 1;
    reinforcement.FootHeight = 1000;
    reinforcement.HeadHeight = 280000;
    reinforcement.BoltCode = 2;
    reinforcement.BoltStart = 30000;
    reinforcement.BoltPitch = 45500;
    reinforcement.BoltCount = 4;

    TOpeningValues opening;
    opening.Fill = true;
    opening.Layer = 1;
    opening.Base = 1;
    opening.FromStart = 91000;
    opening.BaseDistance = 91000;  // the base handler shows the kept distance
    opening.Shape = 2;
    opening.W = 169000;
    opening.H = 110000;
    opening.H1 = 30000;
    opening.HeightBase = 1;
    opening.HeightType = 1;
    opening.Z = 200000;
    opening.Lintel = opening.Sill = opening.Mullion = 1;
    opening.LintelMaterial = 10, opening.LintelWidthCode = 1, opening.LintelHeightCode = 1;
    opening.SillMaterial = 20, opening.SillWidthCode = 2, opening.SillHeightCode = 3;
    opening.MullionMaterial = 10, opening.MullionWidthCode = 3, opening.MullionHeightCode = 3;
    opening.BottomMode = 2;
    opening.LintelClearance = 1000;
    opening.SillClearance = 1500;
    opening.MullionClearance = 500;
    opening.Bottom = 40000;
    opening.SillStudNotch = 1;
    opening.LintelColumnNotch = 0;
    opening.SillColumnNotch = 1;
    opening.LoadOn = 1;
    opening.LoadCode = 3;
    opening.Shutter = 31;
    opening.ShutterPosition = 5000;
    opening.OpeningKind = 2;
    opening.Pocket = 1;
    opening.PocketWidth = 90000;
    opening.PocketThickness = 15000;

    TStudDetailValues stud;
    stud.Material = 20;
    stud.WidthCode = 3;
    stud.HeightCode = 3;
    stud.TopNotch = true;
    stud.Move = 45500;
    stud.Module = true;
    stud.FloorBoardNotch = true;
    stud.StopLeft = true;
    stud.HeadFixed = true;
    stud.HeadHeight = 270000;
    stud.StopsEnabled = true;

    TOpeningFrameValues frame;
    frame.Type = 2;
    frame.Top = 220000;
    frame.TopClearance = 1000, frame.BottomClearance = 2000, frame.LeftClearance = 3000, frame.RightClearance = 4000;
    frame.Extension = 15000;
    frame.ColumnMaterial = 10, frame.ColumnWidthCode = 1, frame.ColumnHeightCode = 1;
    frame.BeamMaterial = 20, frame.BeamWidthCode = 2, frame.BeamHeightCode = 2;
    frame.SillMaterial = 10, frame.SillWidthCode = 2, frame.SillHeightCode = 1;
    frame.ColumnW = frame.ColumnH = 10500;
    frame.BeamW = frame.BeamH = 12000;
    frame.SillW = 12000, frame.SillH = 10500;
    frame.ColumnBolt = 6, frame.ColumnBoltStart = 15000, frame.ColumnBoltEnd = 15000, frame.ColumnBoltPitch = 45500;
    frame.BeamBolt = cNoFrameBolt, frame.BeamBoltStart = 0, frame.BeamBoltEnd = 0, frame.BeamBoltPitch = 0;

    TWallInputValues wall;
    wall.Purpose = 1;
    wall.WallClass = 1;
    wall.FactorValid = true;
    wall.Factor = 2.5;
    wall.Thickness = 12000;
    wall.WallCode = 1;
    wall.StudMethod = 2;
    wall.StudOnGrid = true;
    wall.StudMaterial = 10, wall.StudWidthCode = 3, wall.StudHeightCode = 3;
    wall.ModuleStudMaterial = 20, wall.ModuleStudWidthCode = 1, wall.ModuleStudHeightCode = 3;
    wall.StudPitch = 45500;
    wall.StudCount = 3;
    wall.UpperNotch = true;
    wall.LowerNotchKind = 2;
    wall.Flags = cBraceFirstSlash | cBraceSecondBack | 0x5;
    wall.BraceMaterial = 10, wall.BraceWidthCode = 3, wall.BraceHeightCode = 3;
    wall.StudAtEnd = true;
    wall.EqualPitch = true;
    wall.Cladding = 1, wall.SurfaceDirection = 1;
    wall.FrontBoard = 1, wall.FrontBoardHeight = 1, wall.FrontFinish = 1;
    wall.BackBoard = 2, wall.BackBoardHeight = 0, wall.BackFinish = 1;
    wall.FramingLoad = 2;
    wall.BeamReduction = true;
    wall.ReductionMinus = 0.5, wall.ReductionPlus = 0.75;
    wall.FourSided = true;
    wall.BraceAndFloor = 2;
    wall.FloorBoardNotch = true;
    wall.CoreShift = true;

    TPartialWallValues partial;
    partial.Change = true;
    partial.Layer = 3;
    partial.Kind = 2;
    partial.Thickness = 9000;
    partial.Bottom = 200000;
    partial.Top = 0;
    partial.Lintel = true;
    partial.LintelMaterial = 10, partial.LintelWidthCode = 1, partial.LintelHeightCode = 2;
    partial.SillMaterial = 20, partial.SillWidthCode = 1, partial.SillHeightCode = 1;
    partial.StudMethod = 1;
    partial.StudMaterial = 10, partial.StudWidthCode = 3, partial.StudHeightCode = 3;
    partial.ModuleStudMaterial = 10, partial.ModuleStudWidthCode = 3, partial.ModuleStudHeightCode = 3;
    partial.StudPitch = 30300;
    partial.StudCount = 2;
    partial.UpperNotch = true;
    partial.StudAtStart = true;
    partial.LintelNotchesStuds = true;
    partial.UpperNotchKind = 1;
    partial.Rough = true;
    partial.LintelIntoColumn = false;
    partial.Insulation = 1;
    partial.FrontBoard = 2, partial.FrontBoardHeight = 1, partial.BackBoardHeight = 0;
    partial.ReductionMinus = 0.25;
    partial.Further1 = true;

    TGableWallValues gable;
    gable.Change = true;
    gable.FactorValid = true;
    gable.Factor = 1.5;
    gable.Thickness = 9000;
    gable.StudMethod = 1;
    gable.StudMaterial = 20, gable.StudWidthCode = 3, gable.StudHeightCode = 3;
    gable.StudPitch = 45500;
    gable.StudCount = 4;
    gable.LowerNotch = true;
    gable.LowerNotchKind = 1;
    gable.HeadTie = false;
    gable.HeadTieMaterial = 10, gable.HeadTieWidthCode = 1, gable.HeadTieHeightCode = 3;
    gable.SurfaceDirection = 1;
    gable.FrontFinish = 1, gable.FramingLoad = 2;
    gable.PanelSettings[2].A = 7;

    TMemberSetValues nuki;
    nuki.Change = true;
    nuki.Layer = 1;
    nuki.Level = 1;
    nuki.BaseHeight = 100000;
    nuki.StartExtension = 1000;
    nuki.EndExtension = 2000;
    nuki.Name = "貫A";
    nuki.Rows = {"900,10,3,3", "1800,20,3,3", "2700,10,1,3"};

    TStudReceiverValues receiver;
    receiver.Fill = true;
    receiver.Member = Member(20, 3, 3, 4500, 9000);
    receiver.Above = true;
    receiver.Below = false;
    receiver.Height = 50000;

    TPanelWallValues panelWall;
    panelWall.Fill = true;
    panelWall.Factor = 3;
    panelWall.Shift = 1500;
    panelWall.PanelWidth = 4500;
    panelWall.NoFootGroove = true;

    TCornerFlagValues corner;
    corner.Flag = 2;

    const TCase cases[] = {
        {"ReadClmChg", same(&TPF301::ReadClmChg, column, none)},
        {"ReadPstInp", same(&TPF301::ReadPstInp, post, none)},
        {"ReadDamyInp", same(&TPF301::ReadDamyInp, dummy, none)},
        {"ReadSyakuInp", same(&TPF301::ReadSyakuInp, groove, none)},
        {"ReadColmDeFlg", same(&TPF301::ReadColmDeFlg, corner, none)},
        {"ReadHokyoColm", same(&TPF301::ReadHokyoColm, reinforcement, none)},
        // The choices the page offers no control for (the rough opening, the
        // pull-in, the shutter, the kind, the pocket) come back as held.
        {"ReadOpenInp", same(&TPF301::ReadOpenInp, opening, none)},
        {"ReadWakuDtl", same(&TPF301::ReadWakuDtl, stud, [](TStudDetailValues& w) {
             w.Module = false;
             w.StopLeft = w.StopRight = false;
         })},
        {"ReadPage116", same(&TPF301::ReadPage116, frame, none)},
        {"ReadWallInp", same(&TPF301::ReadWallInp, wall, [](TWallInputValues& w) {
             w.FourSided = false;
             w.CoreShift = false;
             w.Further1 = w.Further2 = false;
         })},
        {"ReadWallInp1", same(&TPF301::ReadWallInp1, partial, [](TPartialWallValues& w) {
             w.Rough = w.CeilingSpace = false;
             w.LintelIntoColumn = w.SillIntoColumn = true;
             w.Further1 = w.Further2 = false;
         })},
        {"ReadWallInp2", same(&TPF301::ReadWallInp2, gable, [](TGableWallValues& w) {
             w.HeadTie = true;
             w.PanelSettings.assign(5, TGablePanelSetting{});
         })},
        {"ReadNukiInp", same(&TPF301::ReadNukiInp, nuki, none)},
        {"ReadBordInp", same(&TPF301::ReadBordInp, nuki, none)},
        {"ReadDouB", same(&TPF301::ReadDouB, nuki, none)},
        {"ReadMabaUk", same(&TPF301::ReadMabaUk, receiver, none)},
        {"ReadWallInp3", same(&TPF301::ReadWallInp3, panelWall, none)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reader);
        c.Run(*fPanel);
    }
}

// A detail change of a wall, a partial wall and a gable wall whose stored
// face codes no line of their lists carries, as another program leaves
// them: one past the last row of the masters here (4), 999 and the largest
// integer. 確定 with the page left as shown gives each back as stored, not
// -1; a face cleared with the Delete key gives -1 and a line chosen its code.
TEST_F(ColumnWallPages, FaceCodesNoLineCarriesComeBackAsStored) {
    auto faces = [](auto& V, int32_t Code) {
        V.FrontBoard = V.FrontBoardHeight = V.FrontFinish = Code;
        V.BackBoard = V.BackBoardHeight = V.BackFinish = Code;
        V.FramingLoad = Code;
    };
    auto expectFaces = [](const auto& V, int32_t Front, int32_t Rest) {
        EXPECT_EQ(V.FrontBoard, Front);
        for (int32_t c : {V.FrontBoardHeight, V.FrontFinish, V.BackBoard, V.BackBoardHeight, V.BackFinish,
                          V.FramingLoad})
            EXPECT_EQ(c, Rest);
    };
    for (const int32_t code : {4, 999, 2147483647}) {
        SCOPED_TRACE(code);
        TWallInputValues wall;
        wall.Purpose = 1;
        faces(wall, code);
        std::string said;
        Confirm([&said](TPF301& P) { said = P.Page(37)["cmbWallInp_FrMen"].NotSelectedText; });
        ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), wall));
        expectFaces(wall, code, code);
        // Said in the blank combo, not the project default's name.
        EXPECT_EQ(said, "番号" + std::to_string(code) + "（一覧にない番号です）");

        TPartialWallValues partial;
        partial.Change = true;
        partial.Layer = 3;
        partial.Lintel = true;  // the board heights count under a lintel
        faces(partial, code);
        Confirm();
        ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), partial));
        expectFaces(partial, code, code);

        TGableWallValues gable;
        gable.Change = true;
        gable.FrontFinish = gable.BackFinish = gable.FramingLoad = code;
        Confirm();
        ASSERT_TRUE(fPanel->ReadWallInp2(Call("妻壁の詳細変更"), gable));
        EXPECT_EQ(gable.FrontFinish, code);
        EXPECT_EQ(gable.BackFinish, code);
        EXPECT_EQ(gable.FramingLoad, code);

        // The user's own choices on the page win over the stored codes.
        TWallInputValues cleared;
        cleared.Purpose = 1;
        faces(cleared, code);
        Confirm([](TPF301& P) { P.ComboDeleteKey(37, "cmbWallInp_FrMen"); });
        ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), cleared));
        expectFaces(cleared, -1, code);
        TWallInputValues chosen;
        chosen.Purpose = 1;
        faces(chosen, code);
        Confirm([](TPF301& P) {
            TComboState& c = P.Page(37)["cmbWallInp_FrMen"].Combo;
            c.Select(c.Items.IndexOfObject(2));
            P.ComboChanged(37, "cmbWallInp_FrMen");
        });
        ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), chosen));
        expectFaces(chosen, 2, code);

        // A new wall reads the page as shown: none of the stored codes.
        TWallInputValues fresh;
        faces(fresh, code);
        Confirm([&said](TPF301& P) { said = P.Page(37)["cmbWallInp_FrMen"].NotSelectedText; });
        ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の入力"), fresh));
        EXPECT_NE(fresh.FrontBoard, code);
        EXPECT_EQ(said.find("番号"), std::string::npos) << said;
    }
    // -1, a bare face as the shipped sample stores its walls' backs: no
    // number a list lacks is said, and 確定 gives -1 back.
    TWallInputValues bare;
    bare.Purpose = 1;
    faces(bare, -1);
    std::string said;
    Confirm([&said](TPF301& P) { said = P.Page(37)["cmbWallInp_BkMen"].NotSelectedText; });
    ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), bare));
    expectFaces(bare, -1, -1);
    EXPECT_EQ(said.find("一覧にない番号"), std::string::npos) << said;
}

// The dummy member's name (shown fixed in a change) and the reinforcement
// column's bolt, stored as codes no row carries (one past the masters'
// last rows, 999, the largest integer): 確定 gives each back as stored.
TEST_F(ColumnWallPages, NameAndBoltCodesNoRowCarriesComeBackAsStored) {
    const struct {
        int32_t Name, Bolt;
    } cases[] = {{2, 4}, {999, 999}, {2147483647, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TDummyValues dummy;
        dummy.Layer = 2;
        dummy.NameCode = c.Name;
        Confirm();
        ASSERT_TRUE(fPanel->ReadDamyInp(Call("ダミー部材の変更"), dummy));
        EXPECT_EQ(dummy.NameCode, c.Name);

        TReinforcementColumnValues column;
        column.New = false;
        column.Layer = 1;
        column.HeadLayer = 2;
        column.BoltCode = c.Bolt;
        Confirm();
        ASSERT_TRUE(fPanel->ReadHokyoColm(Call("補強柱の変更"), column));
        EXPECT_EQ(column.BoltCode, c.Bolt);
    }
}

TEST_F(ColumnWallPages, BulkWallValuesComeBackForEveryGroup) {
    TChgValueRec known;
    known.Enabled = known.Known = true;
    for (uint8_t group : {0, 1, 2}) {
        SCOPED_TRACE(int(group));
        TBulkWallValues v;
        v.Layer = 3;
        v.Group = group;
        v.Code = known, v.Code.Code = 2;
        v.ClassOrKind = known, v.ClassOrKind.Code = group == 1 ? 4 : 1;
        v.Factor = known, v.Factor.Value = 2.5;
        v.FactorValid = known, v.FactorValid.Flag = true;
        v.Thickness = known, v.Thickness.Value = 12500;
        v.Top = known, v.Top.Value = 200000;
        v.Bottom = known, v.Bottom.Value = 100000;
        v.Rough = known, v.Rough.Flag = true;
        TBulkWallValues want = v;
        want.FourSided.Known = false;
        Confirm();
        TPanelCall c = Call("属性一括変更");
        ASSERT_TRUE(fPanel->ReadPage107(c, v));
        EXPECT_EQ(v, want);
    }
}

// ---------------------------------------------------------------- columns

TEST_F(ColumnWallPages, ColumnKindsKeepTheirOwnSizeSlots) {
    ASSERT_EQ(fPanel->DisplayDefaultMode(), 1);
    TPanelPage& p = Page(5);
    auto select = [&](int Kind) {
        p["cmbClmInpTyp"].Combo.Select(p["cmbClmInpTyp"].Combo.Items.IndexOfObject(Kind));
        fPanel->cmbClmInpTypChange();
    };
    auto shown = [&] { return p["cmbClmInpW"].Combo.Text + "x" + p["cmbClmInpH"].Combo.Text; };
    select(1);
    p["cmbClmInpW"].Combo.Select(p["cmbClmInpW"].Combo.Items.IndexOf("120"));
    p["cmbClmInpH"].Combo.Select(p["cmbClmInpH"].Combo.Items.IndexOf("120"));
    select(0);
    const std::string through = shown();
    EXPECT_NE(through, "120x120");
    select(1);
    EXPECT_EQ(shown(), "120x120");
    select(0);
    EXPECT_EQ(shown(), through);
}

TEST_F(ColumnWallPages, FaceButtonsSetTheirFaces) {
    TColumnInputValues v;
    Confirm([](TPF301& P) { P.Page(5)["btnClmInp_Kesyo2"].Checked = true; });
    ASSERT_TRUE(fPanel->ReadClmInp(Call("柱の入力"), v));
    EXPECT_EQ(v.Faces, 14u);

    TColumnChangeValues c;
    c.Faces = 4098;
    bool onlyFirst = false;
    Confirm([&](TPF301& P) {
        onlyFirst = P.Page(7)["btnClmChg_Kesyo1"].Checked;
        for (int n = 2; n <= 8; ++n) onlyFirst = onlyFirst && !P.Page(7)["btnClmChg_Kesyo" + std::to_string(n)].Checked;
    });
    ASSERT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), c));
    EXPECT_TRUE(onlyFirst);
    EXPECT_EQ(c.Faces, 4098u);
}

TEST_F(ColumnWallPages, HalfColumnAngleAndGrooveClicks) {
    TColumnChangeValues c;
    c.Kind = 7;
    c.Angle = 900;
    std::string shown;
    Confirm([&](TPF301& P) { shown = P.Page(7)["cmbClmChgAng"].Combo.Text; });
    ASSERT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), c));
    EXPECT_EQ(shown, "90");
    EXPECT_EQ(c.Angle, 900);

    struct TClicks {
        std::vector<int> Labels;
        uint32_t Set;
    } clicks[] = {{{3, 3}, 0}, {{1, 8}, 258}};
    for (const TClicks& k : clicks) {
        TColumnGrooveValues g;
        Confirm([&](TPF301& P) {
            for (int n : k.Labels) P.lblClmSyakClick(n);
        });
        ASSERT_TRUE(fPanel->ReadClmSyaInp(Call("柱シャクリの入力"), g));
        EXPECT_EQ(g.Positions, k.Set);
    }
}

TEST_F(ColumnWallPages, DummyHeightIsTheMemberTop) {
    TDummyValues v;
    v.Layer = 3;
    Confirm([](TPF301& P) {
        P.Page(59)["edtDamyInp_Z"].Text = "1000";
        P.Page(59)["edtDamyInp_H"].Text = "90";
        P.Page(59)["edtDamyInp_Nobi"].Text = "15";
        P.Page(59).CheckRadio("rdoDamyInp_Z3");
    });
    ASSERT_TRUE(fPanel->ReadDamyInp(Call("ダミー材の入力"), v));
    // 1000 typed + 900 layer offset + 90 of H.
    EXPECT_DOUBLE_EQ(v.Z, 199000);
    EXPECT_DOUBLE_EQ(v.StartExtension, 1500);
    EXPECT_DOUBLE_EQ(v.EndExtension, 1500);
}

// ---------------------------------------------------------------- openings

TEST_F(ColumnWallPages, OpeningKindCodesAndTheDisplayLayer) {
    struct TKind {
        uint8_t Code;
        bool Door, Veranda;
        const char* Radio;
        uint8_t Reduced;
    } kinds[] = {{193, true, true, "rdoOpenInp_Kind3", 3}, {95, false, true, "rdoOpenInp_Kind0", 5}};
    for (const TKind& k : kinds) {
        TOpeningValues v;
        v.Fill = true;
        v.Layer = 3;
        v.OpeningKind = k.Code;
        v.HeightBase = 2;
        v.Z = 10000;
        v.Level = 9;
        bool door = false, veranda = false, radio = false;
        Confirm([&](TPF301& P) {
            door = P.Page(40)["cbOpenInp_Door"].Checked;
            veranda = P.Page(40)["cbOpenInp_Vera"].Checked;
            radio = P.Page(40)[k.Radio].Checked;
        });
        ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口詳細変更"), v));
        EXPECT_EQ(door, k.Door) << int(k.Code);
        EXPECT_EQ(veranda, k.Veranda) << int(k.Code);
        EXPECT_TRUE(radio) << int(k.Code) << " reduced to " << int(k.Reduced);
        // The display layer comes back as base 0 with its offset and level.
        EXPECT_EQ(v.HeightBase, 0);
        EXPECT_DOUBLE_EQ(v.Z, 100000);
        EXPECT_EQ(v.Level, 2);
    }
}

TEST_F(ColumnWallPages, BaseEndOfANewOpeningShowsZero) {
    TOpeningValues v;
    v.BaseStyle = 4;
    v.FromEnd = 45500;
    std::string caption, distance;
    bool enabled = false;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(40);
        caption = p["rdoOpenInp_Kijun3"].Caption;
        p.CheckRadio("rdoOpenInp_Kijun3");
        P.ControlChanged(40, "rdoOpenInp_Kijun3", false);
        enabled = p["edtOpenInp_Kijun"].Enabled;
        distance = p["edtOpenInp_Kijun"].Text;
    });
    ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口の入力"), v));
    EXPECT_EQ(caption, "壁の端部(終点側)");
    EXPECT_TRUE(enabled);
    EXPECT_EQ(distance, "0");
}

TEST_F(ColumnWallPages, BoxFrameNeedsASillSize) {
    for (uint8_t type : {2, 0}) {
        TOpeningFrameValues v;
        v.Type = type;
        v.ColumnMaterial = 10, v.ColumnWidthCode = 1, v.ColumnHeightCode = 1;
        v.BeamMaterial = 10, v.BeamWidthCode = 1, v.BeamHeightCode = 1;
        v.SillWidthCode = -1, v.SillHeightCode = -1;
        fDialogs.Reset();
        Confirm();
        const bool ok = fPanel->ReadPage116(Call("開口フレーム変更"), v);
        EXPECT_EQ(ok, type != 2) << int(type);
        EXPECT_EQ(fDialogs.Count(), type == 2 ? 1 : 0);
        if (type == 2) {
            EXPECT_EQ(fDialogs.LastText(), "材サイズ未選択のため\r入力できません。");
        }
    }
}

// ---------------------------------------------------------------- walls

TEST_F(ColumnWallPages, PartialWallTopAndBottomByKind) {
    struct TKind {
        uint8_t Kind;
        double Top, Bottom;
    } kinds[] = {{2, 0, 150000}, {3, 240000, 90000}, {4, 240000, 150000}};
    for (const TKind& k : kinds) {
        TPartialWallValues v;
        v.Change = true;
        v.Layer = 3;  // offset 900 mm
        v.Kind = k.Kind;
        Confirm([](TPF301& P) {
            P.Page(38)["edtWallInp1_Z1"].Text = "1500";
            P.Page(38)["edtWallInp1_Z2"].Text = "600";
        });
        ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), v));
        EXPECT_DOUBLE_EQ(v.Top, k.Top) << int(k.Kind);
        EXPECT_DOUBLE_EQ(v.Bottom, k.Bottom) << int(k.Kind);
    }
}

TEST_F(ColumnWallPages, ReductionFactorThatIsNoNumberKeepsThePageOpen) {
    TPartialWallValues v;
    v.Change = true;
    v.Layer = 1;
    Confirm([](TPF301& P) { P.Page(38)["edtWallInp1_BeamSTei"].Text = "1..2"; });
    bool stillOpen = false;
    std::string focused;
    Confirm([&](TPF301& P) {
        stillOpen = fView->Shown && P.CurrentPage() == 38;
        focused = P.FocusRequest();
        P.Page(38)["edtWallInp1_BeamSTei"].Text = "0.5";
    });
    ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), v));
    EXPECT_EQ(fDialogs.Count(), 1);
    EXPECT_EQ(fView->Refused, 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focused, "edtWallInp1_BeamSTei");
    EXPECT_DOUBLE_EQ(v.ReductionMinus, 0.5);
}

TEST_F(ColumnWallPages, CalculationOnlyWallPageRestoresItsControls) {
    TPanelPage& p = Page(37);
    std::vector<bool> before;
    for (const char* n : TPF301::cWallPageControls) before.push_back(p[n].Visible);
    const int width = p.Width;
    for (bool ok : {true, false}) {
        TWallInputValues v;
        v.Purpose = 2;
        bool onlyCalc = true;
        fView->Script.emplace_back(
            [&](TPF301& P) {
                for (const char* n : TPF301::cWallPageControls) onlyCalc = onlyCalc && !P.Page(37)[n].Visible;
                onlyCalc = onlyCalc && P.Page(37)["grpWallInp_Keisan"].Visible;
            },
            ok);
        EXPECT_EQ(fPanel->ReadWallInp(Call("壁[計算設定一括変更]"), v), ok);
        EXPECT_TRUE(onlyCalc);
        std::vector<bool> after;
        for (const char* n : TPF301::cWallPageControls) after.push_back(p[n].Visible);
        EXPECT_EQ(after, before);
        EXPECT_EQ(p.Width, width);
    }
    // The stud group, where the designer sees the studs' section, shows
    // again once the calculation-only page is done.
    EXPECT_TRUE(p["grpWallInp_M"].Visible);
}

TEST_F(ColumnWallPages, WallCodeBracesAndFlags) {
    TWallInputValues v;
    v.Purpose = 1;
    v.WallCode = 99;  // no longer in the master
    v.Flags = 0x1800 | 0x40000;
    std::string code, said;
    bool unchanged = false;
    Confirm([&](TPF301& P) {
        code = P.Page(37)["cmbWallInp_Code"].Combo.Text;
        said = P.Page(37)["cmbWallInp_Code"].NotSelectedText;
        unchanged = P.Page(37)["rdoWallInp_M4"].Checked;
    });
    ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), v));
    // Shown blank and said, as 手入力 leaves the studs; kept, not -1.
    EXPECT_EQ(code, "");
    EXPECT_EQ(said, "番号99（一覧にない番号です）");
    EXPECT_TRUE(unchanged);
    EXPECT_EQ(v.WallCode, 99);
    // Both first-row braces (a cross on that face) are kept, not cut to ／.
    EXPECT_EQ(v.Flags, 0x1800u | 0x40000u);

    TPanelPage& p = Page(37);
    p.CheckRadio("rdoWallInp_FS");
    fPanel->rdoWallInp_FSClick("rdoWallInp_FS");
    p.CheckRadio("rdoWallInp_RS");
    fPanel->rdoWallInp_FSClick("rdoWallInp_RS");
    EXPECT_TRUE(p["rdoWallInp_FE"].Checked);
    EXPECT_TRUE(p["rdoWallInp_RS"].Checked);
}

TEST_F(ColumnWallPages, PartitionWallTopIsTheCeiling) {
    TScopedGlobal<std::array<Double, 7>> fl(OpenFloorLevels(), std::array<Double, 7>{0, 50000, 340000, 0, 0, 0, 0});
    TBuildInfoRec info{};
    info.CL[2] = 240000;
    TScopedGlobal<TBuildInfoRec> bi(OpenBuildInfo(), info);
    for (int32_t layer : {2, 3}) {
        TPartialWallValues v;
        v.Change = true;
        v.Layer = layer;
        std::string shown;
        Confirm([&](TPF301& P) {
            P.Page(38).CheckRadio("RdoWallInp1_Mazi");
            P.ControlChanged(38, "RdoWallInp1_Mazi", false);
            shown = P.Page(38)["edtWallInp1_Z1"].Text;
        });
        ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), v));
        // FL 3400 + ceiling 2400 - level 3400, less the layer's 900.
        EXPECT_EQ(shown, layer == 2 ? "2400" : "1500");
        EXPECT_DOUBLE_EQ(v.Top, 240000);
    }
}

// ---------------------------------------------------------------- bulk page

TEST_F(ColumnWallPages, BulkPageUnknownValuesStayUnknown) {
    TBulkWallValues v;
    v.Group = 0;
    v.Factor.Enabled = true;
    v.FactorValid.Enabled = true;
    std::string factor;
    bool greyed = false;
    Confirm([&](TPF301& P) {
        factor = P.Page(107)["edtWallChgA1_Bai"].Text;
        greyed = P.Page(107)["chkWallChgA1_Bai"].Grayed;
        TComboState& code = P.Page(107)["cmbWallChgA1_Code"].Combo;
        code.Select(1);  // 手入力
        P.ControlChanged(107, "cmbWallChgA1_Code", false);
    });
    ASSERT_TRUE(fPanel->ReadPage107(Call("属性一括変更"), v));
    EXPECT_EQ(factor, "");
    EXPECT_TRUE(greyed);
    EXPECT_FALSE(v.Factor.Known);
    EXPECT_FALSE(v.FactorValid.Known);
    EXPECT_TRUE(v.Code.Known);
    EXPECT_EQ(int32_t{v.Code.Code}, 0);

    // The empty line, and a greyed box clicked once.
    Confirm([](TPF301& P) {
        P.Page(107)["cmbWallChgA1_Code"].Combo.Select(0);
        TPanelControl& box = P.Page(107)["chkWallChgA1_Bai"];
        box.Grayed = false;
        box.Checked = true;
    });
    ASSERT_TRUE(fPanel->ReadPage107(Call("属性一括変更"), v));
    EXPECT_FALSE(v.Code.Known);
    EXPECT_TRUE(v.FactorValid.Known);
    EXPECT_TRUE(v.FactorValid.Flag);

    // Partial walls with no kind: typed heights stay unknown.
    TBulkWallValues w;
    w.Group = 1;
    Confirm([](TPF301& P) {
        P.Page(107)["edtWallChgA2_Z1"].Text = "1200";
        P.Page(107)["edtWallChgA2_Z2"].Text = "300";
    });
    ASSERT_TRUE(fPanel->ReadPage107(Call("属性一括変更"), w));
    EXPECT_FALSE(w.ClassOrKind.Known);
    EXPECT_FALSE(w.Top.Known);
    EXPECT_FALSE(w.Bottom.Known);

    TPanelCall hidden = Call("属性一括変更");
    hidden.Mode = cPanelModeReadBack;
    TBulkWallValues untouched = w;
    EXPECT_FALSE(fPanel->ReadPage107(hidden, w));
    EXPECT_EQ(w, untouched);
}

// ---------------------------------------------------------------- member sets and studs

TEST_F(ColumnWallPages, MemberSetRowsAndBase) {
    TMemberSetValues v;
    v.Change = true;
    v.Layer = 3;  // offset 900 mm
    v.Rows = {"900,10,3,3", "1800,20,3,3", "2700,10,1,3"};
    std::vector<std::string> numbers;
    Confirm([&](TPF301& P) {
        const TPanelControl& g = P.Page(44)["grdNukiInp"];
        for (int r = 1; r < g.Rows; ++r) numbers.push_back(g.Cells[static_cast<size_t>(r * g.Cols)]);
        P.Page(44)["cmbNukiInp_Z"].Text = "1000";
    });
    ASSERT_TRUE(fPanel->ReadNukiInp(Call("貫の変更"), v));
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(v.Level, 2);
    EXPECT_DOUBLE_EQ(v.BaseHeight, 190000);
    EXPECT_EQ(v.Rows.size(), 3u);

    v.Rows = {"900,10"};
    fDialogs.Reset();
    Confirm();
    EXPECT_FALSE(fPanel->ReadNukiInp(Call("貫の変更"), v));
    EXPECT_TRUE(v.Rows.empty());
    EXPECT_EQ(fDialogs.LastText(), "材情報が指定されていません。");
}

TEST_F(ColumnWallPages, BuilderMakesNumberedRows) {
    TPanelPage& p = Page(52);
    p["edtBordInp_Hon"].Text = "2";
    p["edtBordInp_Taka"].Text = "600";
    p["cmbBordInp_W"].Combo.Select(0);
    p["cmbBordInp_H"].Combo.Select(0);
    fPanel->btnNukiInpClick(52);
    const TPanelControl& g = p["grdBordInp"];
    ASSERT_EQ(g.Rows, 3);
    EXPECT_EQ(g.Cells[5], "2");
    EXPECT_EQ(g.Cells[6], "600");
    EXPECT_EQ(g.Cells[10], "1");
    EXPECT_FALSE(g.Cells[7].empty());
    EXPECT_EQ(fPanel->GridEditorCodes(52, 3), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(ColumnWallPages, StudPagesForcedValues) {
    TStudValues s;
    s.UpperNotchOffered = false;
    Confirm();
    ASSERT_TRUE(fPanel->ReadMabaInp(Call("間柱入力"), s));
    EXPECT_FALSE(s.UpperNotch);

    TStudReceiverValues r;
    r.Fill = true;
    r.Above = true;
    r.HeightGiven = true;
    bool disabled = false, unchecked = false;
    Confirm([&](TPF301& P) {
        disabled = !P.Page(49)["chkMabaUkInp_U"].Enabled && !P.Page(49)["chkMabaUkInp_D"].Enabled;
        unchecked = !P.Page(49)["chkMabaUk_Top"].Checked;
    });
    ASSERT_TRUE(fPanel->ReadMabaUk(Call("間柱受材の詳細変更"), r));
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(unchecked);
    EXPECT_FALSE(r.HeightGiven);

    TPanelWallValues w;
    w.ShiftAllowed = false;
    w.Shift = 500;
    Confirm([](TPF301& P) { P.Page(39)["edtWallInp3_Bai"].Text = "2"; });
    ASSERT_TRUE(fPanel->ReadWallInp3(Call("パネル壁の入力"), w));
    EXPECT_DOUBLE_EQ(w.Shift, 0);
    EXPECT_DOUBLE_EQ(w.Factor, 2);
}

}  // namespace

namespace {

TEST_F(ColumnWallPages, PartialWallNotchesAndParapetByInput) {
    // New input: no parapet; a check on a disabled notch box counts for nothing.
    TPartialWallValues v;
    v.Layer = 1;
    bool parapet = true;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(38);
        parapet = p["RdoWallInp1_Para"].Enabled;
        p.CheckRadio("RdoWallInp1_Kosi");
        P.ControlChanged(38, "RdoWallInp1_Kosi", false);
        p["chkWallInp1_MabaC1"].Checked = true;  // disabled for a waist wall
        p["chkWallInp1_MabaC2"].Checked = true;
    });
    ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の入力"), v));
    EXPECT_FALSE(parapet);
    EXPECT_EQ(v.Kind, 3);
    EXPECT_FALSE(v.UpperNotch);
    EXPECT_TRUE(v.LowerNotch);

    v.Change = true;
    Confirm([&](TPF301& P) { parapet = P.Page(38)["RdoWallInp1_Para"].Enabled; });
    ASSERT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), v));
    EXPECT_TRUE(parapet);
}

TEST_F(ColumnWallPages, WallMasterRowFillsThePage) {
    TPanelPage& p = Page(37);
    TComboState& code = p["cmbWallInp_Code"].Combo;
    // 構造用合板: exterior, factor 2.5, 120 mm, studs by pitch, one brace.
    code.Select(code.Items.IndexOfObject(1));
    fPanel->ControlChanged(37, "cmbWallInp_Code", false);
    EXPECT_TRUE(p["rdoWallInp_S1"].Checked);
    EXPECT_FALSE(p["rdoWallInp_S2"].Enabled);
    EXPECT_EQ(p["edtWallInp_Bai"].Text, "2.5");
    EXPECT_FALSE(p["edtWallInp_Bai"].Enabled);
    EXPECT_EQ(p["edtWallInp_Atu"].Text, "120");
    EXPECT_TRUE(p["rdoWallInp_M2"].Checked);
    EXPECT_FALSE(p["rdoWallInp_M1"].Enabled);
    EXPECT_TRUE(p["rdoWallInp_FS"].Checked);
    EXPECT_TRUE(p["rdoWallInp_FS"].Enabled);  // the factor's exit enabled the rows
    // 石膏ボード: interior, no studs, no brace.
    code.Select(code.Items.IndexOfObject(2));
    fPanel->ControlChanged(37, "cmbWallInp_Code", false);
    EXPECT_TRUE(p["rdoWallInp_S2"].Checked);
    EXPECT_TRUE(p["rdoWallInp_M1"].Checked);
    EXPECT_FALSE(p["rdoWallInp_M2"].Enabled);
    EXPECT_TRUE(p["rdoWallInp_FN"].Checked);
    EXPECT_TRUE(p["rdoWallInp_RN"].Checked);
    // Stud rows follow the method: pitch only for ピッチ割, count only for 均等割.
    fPanel->StudMethodClick(37, 2);
    EXPECT_FALSE(p["edtWallInp_MPic"].Enabled);
    EXPECT_TRUE(p["edtWallInp_MHon"].Enabled);
    EXPECT_TRUE(p["cmbWallInp_MZai"].Enabled);
    fPanel->StudMethodClick(37, 0);
    EXPECT_FALSE(p["cmbWallInp_MZai"].Enabled);
    EXPECT_FALSE(p["rdoWallInp_MGridSnap1"].Enabled);
}

TEST_F(ColumnWallPages, HeadWinsKeepsTheTypedHead) {
    TColumnChangeValues c;
    c.Kind = 1;
    c.HeadLayer = 2;
    c.HeadHeight = -3000;
    std::string whenOn, whenOff;
    Confirm([&](TPF301& P) {
        TPanelPage& p = P.Page(7);
        p["chkClmChgE"].Checked = true;
        P.ControlChanged(7, "chkClmChgE", false);
        whenOn = p["edtClmChgTop"].Text;
        p["chkClmChgE"].Checked = false;
        P.ControlChanged(7, "chkClmChgE", false);
        whenOff = p["edtClmChgTop"].Text;
    });
    ASSERT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), c));
    EXPECT_EQ(whenOn, "0");
    EXPECT_EQ(whenOff, "-30");
}

}  // namespace

namespace {

// A page shown without waiting posts the events it was handed: apply, then drop.
TEST_F(ColumnWallPages, AShownDetailPagePostsItsApplyAndDropEvents) {
    std::vector<uint8_t> posted;
    fPanel->PostCommandEvent = [&](uint8_t Event) { posted.push_back(Event); };
    fPanel->ApplyShownPage();  // nothing shown yet: nothing posted
    TColumnChangeValues c;
    TPanelCall call = Call("柱の変更");
    call.Mode = cPanelModeShow;
    call.ApplyEvent = 9;
    call.DropEvent = 10;
    EXPECT_FALSE(fPanel->ReadClmChg(call, c));
    fPanel->ApplyShownPage();
    fPanel->DropShownPage();
    EXPECT_EQ(posted, (std::vector<uint8_t>{9, 10}));
}

// The change pages that show a stored code from a master or a fixed list:
// the wall's master code (rows 1 and 2, line 0 手入力 for -1), the
// column's kind (0 to 11) and the opening frame's two bolts (rows 5 and 6,
// line 0 "no bolt" for 2147483647). A stored code no line carries, as
// another program or a shortened master leaves it, shows blank and said;
// 確定 gives it back as stored, and a line chosen is stored instead.
TEST_F(ColumnWallPages, ChangePagesKeepAStoredCodeNoLineCarries) {
    Levels();
    using TEdit = std::function<void(TPF301&)>;
    struct TPage {
        const char* Name;
        uint8_t Page;
        const char* Combo;
        std::function<int32_t(int32_t, TEdit)> Run;  // stored code in, the page's code out
        std::vector<int32_t> Unlisted;               // one past the last line, 999, ...
        int32_t Chosen;                              // a line's object the user picks
        std::vector<std::pair<int32_t, std::string>> Listed;  // a listed code and its line's text
    };
    auto wall = [this](int32_t Code, TEdit Edit) {
        TWallInputValues v;
        v.Purpose = 1;
        v.WallCode = Code;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), v));
        return v.WallCode;
    };
    auto column = [this](int32_t Code, TEdit Edit) {
        TColumnChangeValues v;
        v.Layer = 1;
        v.HeadLayer = 2;
        v.Kind = static_cast<uint8_t>(Code);
        v.Member = Member(10, 2, 2, 12000, 12000);
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), v));
        return static_cast<int32_t>(v.Kind);
    };
    auto frame = [this](bool Beam) {
        return [this, Beam](int32_t Code, TEdit Edit) {
            TOpeningFrameValues v;
            v.Type = 0;
            v.ColumnMaterial = 10, v.ColumnWidthCode = 1, v.ColumnHeightCode = 1;
            v.BeamMaterial = 10, v.BeamWidthCode = 1, v.BeamHeightCode = 1;
            v.FallBack = true;  // as the command calls the page
            (Beam ? v.BeamBolt : v.ColumnBolt) = Code;
            (Beam ? v.ColumnBolt : v.BeamBolt) = 5;
            Confirm(std::move(Edit));
            EXPECT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
            EXPECT_EQ(Beam ? v.ColumnBolt : v.BeamBolt, 5);
            return Beam ? v.BeamBolt : v.ColumnBolt;
        };
    };
    const TPage pages[] = {
        {"wall code", 37, "cmbWallInp_Code", wall, {3, 999, 2147483647}, 1, {{2, "石膏ボード"}, {-1, "手入力"}}},
        // 12 is the reinforcement column's, which has a page of its own.
        {"column kind", 7, "cmbClmChgTyp", column, {13, 99, 255}, 0, {{11, "階段柱"}}},
        {"frame column bolt", 116, "cmbOpnFmCBolt", frame(false), {7, 999, 0}, 6, {{6, "B16"}, {2147483647, ""}, {-1, ""}}},
        {"frame beam bolt", 116, "cmbOpnFmBBolt", frame(true), {7, 999, 4}, 5, {{6, "B16"}, {2147483647, ""}}},
    };
    for (const TPage& g : pages) {
        SCOPED_TRACE(g.Name);
        auto look = [&g](std::string& Shown, std::string& Said) {
            return [&g, &Shown, &Said](TPF301& P) {
                Shown = P.Page(g.Page)[g.Combo].Combo.Text;
                Said = P.Page(g.Page)[g.Combo].NotSelectedText;
            };
        };
        for (const int32_t code : g.Unlisted) {
            SCOPED_TRACE(code);
            std::string shown = "?", said;
            EXPECT_EQ(g.Run(code, look(shown, said)), code);
            EXPECT_EQ(shown, "");
            EXPECT_EQ(said, "番号" + std::to_string(code) + "（一覧にない番号です）");
            // Twice: the second showing keeps it as well.
            EXPECT_EQ(g.Run(code, {}), code);
            // A line chosen in the window is stored.
            const int32_t got = g.Run(code, [&g](TPF301& P) {
                TComboState& c = P.Page(g.Page)[g.Combo].Combo;
                c.Select(c.Items.IndexOfObject(g.Chosen));
                P.ComboChanged(g.Page, g.Combo);
            });
            EXPECT_EQ(got, g.Chosen);
        }
        // Listed codes (and the list's own "none") show their line, say
        // nothing and come back.
        for (const auto& [code, text] : g.Listed) {
            SCOPED_TRACE(code);
            std::string shown = "?", said;
            EXPECT_EQ(g.Run(code, look(shown, said)), code);
            EXPECT_EQ(shown, text);
            EXPECT_EQ(said, "");
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- the opening frame's stored sizes

namespace {

// The detail changes of a wall, a partial wall and a gable wall whose stud
// notch kind (0 大壁間柱欠き, 1 真壁間柱欠き, 2 角ホゾ) is one the page lacks,
// as another program leaves the byte: one past the last line (3), 99 and
// 255. The combo shows blank and said, and 確定 gives the kind back as
// stored, twice over, instead of 0; a listed kind shows its line, and a
// line chosen is stored.
TEST_F(ColumnWallPages, NotchKindsNoLineCarriesComeBackAsStored) {
    Levels();
    using TEdit = std::function<void(TPF301&)>;
    struct TNotch {
        const char* Name;
        uint8_t Page;
        const char* Combo;
        std::function<int32_t(uint8_t, TEdit)> Run;  // the stored kind in, the page's out
    };
    auto wall = [this](bool Upper) {
        return [this, Upper](uint8_t Kind, TEdit Edit) {
            TWallInputValues v;
            v.Purpose = 1;
            v.UpperNotch = v.LowerNotch = true;
            (Upper ? v.UpperNotchKind : v.LowerNotchKind) = Kind;
            Confirm(std::move(Edit));
            EXPECT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), v));
            EXPECT_EQ(Upper ? v.LowerNotchKind : v.UpperNotchKind, 0);
            return int32_t{Upper ? v.UpperNotchKind : v.LowerNotchKind};
        };
    };
    auto partial = [this](bool Upper) {
        return [this, Upper](uint8_t Kind, TEdit Edit) {
            TPartialWallValues v;
            v.Change = true;
            v.Layer = 3;
            v.UpperNotch = v.LowerNotch = true;
            (Upper ? v.UpperNotchKind : v.LowerNotchKind) = Kind;
            Confirm(std::move(Edit));
            EXPECT_TRUE(fPanel->ReadWallInp1(Call("雑壁の詳細変更"), v));
            return int32_t{Upper ? v.UpperNotchKind : v.LowerNotchKind};
        };
    };
    auto gable = [this](uint8_t Kind, TEdit Edit) {
        TGableWallValues v;
        v.Change = true;
        v.LowerNotch = true;
        v.LowerNotchKind = Kind;
        Confirm(std::move(Edit));
        EXPECT_TRUE(fPanel->ReadWallInp2(Call("妻壁の詳細変更"), v));
        return int32_t{v.LowerNotchKind};
    };
    const TNotch notches[] = {
        {"wall upper", 37, "cmbWallInp_MT1", wall(true)},      {"wall lower", 37, "cmbWallInp_MT2", wall(false)},
        {"partial upper", 38, "cmbWallInp1_MT1", partial(true)}, {"partial lower", 38, "cmbWallInp1_MT2", partial(false)},
        {"gable lower", 51, "cmbWallInp2_MT2", gable},
    };
    for (const TNotch& n : notches) {
        SCOPED_TRACE(n.Name);
        for (const uint8_t kind : {uint8_t{3}, uint8_t{99}, uint8_t{255}}) {
            SCOPED_TRACE(int(kind));
            for (int shown = 0; shown < 2; ++shown) {
                std::string text = "?", said;
                EXPECT_EQ(n.Run(kind,
                                [&](TPF301& P) {
                                    text = P.Page(n.Page)[n.Combo].Combo.Text;
                                    said = P.Page(n.Page)[n.Combo].NotSelectedText;
                                }),
                          kind);
                EXPECT_EQ(text, "");
                EXPECT_EQ(said, "番号" + std::to_string(kind) + "（一覧にない番号です）");
            }
            EXPECT_EQ(n.Run(kind,
                            [&n](TPF301& P) {
                                P.Page(n.Page)[n.Combo].Combo.Select(1);
                                P.ComboChanged(n.Page, n.Combo);
                            }),
                      1);
        }
        std::string text, said = "?";
        EXPECT_EQ(n.Run(2,
                        [&](TPF301& P) {
                            text = P.Page(n.Page)[n.Combo].Combo.Text;
                            said = P.Page(n.Page)[n.Combo].NotSelectedText;
                        }),
                  2);
        EXPECT_EQ(text, "角ホゾ");
        EXPECT_EQ(said, "");
    }
}


// 開口フレーム変更 as the command calls it (first line for an absent
// size): a frame member's width or depth code no line carries (one past
// the three rows, 999, the largest integer), as another program or a
// shortened master leaves it, shows blank and said, and 確定 gives the
// code back with the length stored with it, twice over, instead of the
// first line's 105 mm. A line chosen is stored with its own length.
TEST_F(ColumnWallPages, OpeningFrameChangeKeepsAStoredSizeNoLineCarries) {
    struct TSize {
        const char* Combo;
        int32_t TOpeningFrameValues::*Code;
        double TOpeningFrameValues::*Length;
    };
    const TSize sizes[] = {
        {"cmbOpnFmClmInpW", &TOpeningFrameValues::ColumnWidthCode, &TOpeningFrameValues::ColumnW},
        {"cmbOpnFmClmInpH", &TOpeningFrameValues::ColumnHeightCode, &TOpeningFrameValues::ColumnH},
        {"cmbOpnFmBemInpW", &TOpeningFrameValues::BeamWidthCode, &TOpeningFrameValues::BeamW},
        {"cmbOpnFmBemInpH", &TOpeningFrameValues::BeamHeightCode, &TOpeningFrameValues::BeamH},
        {"cmbOpnFmBasInpW", &TOpeningFrameValues::SillWidthCode, &TOpeningFrameValues::SillW},
        {"cmbOpnFmBasInpH", &TOpeningFrameValues::SillHeightCode, &TOpeningFrameValues::SillH},
    };
    // A box frame of 120 x 120 members (code 2 of both sheets).
    auto frame = [] {
        TOpeningFrameValues v;
        v.Type = 2;
        v.ColumnMaterial = v.BeamMaterial = v.SillMaterial = 10;
        v.ColumnWidthCode = v.ColumnHeightCode = v.BeamWidthCode = v.BeamHeightCode = 2;
        v.SillWidthCode = v.SillHeightCode = 2;
        v.ColumnW = v.ColumnH = v.BeamW = v.BeamH = v.SillW = v.SillH = 12000;
        v.FallBack = true;
        return v;
    };
    for (const TSize& z : sizes) {
        SCOPED_TRACE(z.Combo);
        for (const int32_t code : {int32_t{4}, int32_t{999}, int32_t{2147483647}}) {
            SCOPED_TRACE(code);
            for (int shown = 0; shown < 2; ++shown) {
                TOpeningFrameValues v = frame();
                v.*z.Code = code;
                v.*z.Length = 10700;  // 107 mm, no row's
                std::string text = "?", said;
                Confirm([&](TPF301& P) {
                    text = P.Page(116)[z.Combo].Combo.Text;
                    said = P.Page(116)[z.Combo].NotSelectedText;
                });
                ASSERT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
                EXPECT_EQ(text, "");
                EXPECT_EQ(said, "番号" + std::to_string(code) + "（一覧にない番号です）");
                EXPECT_EQ(v.*z.Code, code);
                EXPECT_DOUBLE_EQ(v.*z.Length, 10700);
                for (const TSize& o : sizes) {
                    if (&o == &z) continue;
                    EXPECT_EQ(v.*o.Code, 2) << o.Combo;
                    EXPECT_DOUBLE_EQ(v.*o.Length, 12000) << o.Combo;
                }
            }
            // A line chosen: line 0 is 105 of both sheets, code 1.
            TOpeningFrameValues v = frame();
            v.*z.Code = code;
            v.*z.Length = 10700;
            Confirm([&z](TPF301& P) {
                P.Page(116)[z.Combo].Combo.Select(0);
                P.ComboChanged(116, z.Combo);
            });
            ASSERT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
            EXPECT_EQ(v.*z.Code, 1);
            EXPECT_DOUBLE_EQ(v.*z.Length, 10500);
        }
    }
}

// A file another program wrote can hold any byte where a change page offers
// radios: a post's finish (3 buttons), split (5) and lamina (3), an opening
// frame's type (3), a doubled-beam bolt's counterbore (3, as 抱かせ梁変更
// passes it). A value no button carries checks none, is said on the group's
// buttons and comes back as it was, shown twice; a button chosen stores its
// value and its words go. Before, the first button was checked and stored.
TEST_F(ColumnWallPages, ChangePagesKeepAStoredRadioValueNoButtonCarries) {
    using TRun = std::function<int(int Value)>;  // the value read back
    struct TGroup {
        const char* Name;
        uint8_t Page;
        const char* Group;
        int Buttons;
        const char* Choose;  // the last button
        TRun Run;
        std::string Said;  // "" for the number's words
    };
    auto column = [this](uint8_t TColumnChangeValues::*Field) {
        return [this, Field](int Value) {
            TColumnChangeValues v;
            v.Layer = 1;
            v.HeadLayer = 2;
            v.Kind = 1;
            v.Member = Member(10, 2, 2, 12000, 12000);
            v.Finish = 1, v.Split = 2, v.Lamina = 1;
            v.*Field = static_cast<uint8_t>(Value);
            EXPECT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), v));
            // The other groups come back as they were.
            for (uint8_t TColumnChangeValues::*f :
                 {&TColumnChangeValues::Finish, &TColumnChangeValues::Split, &TColumnChangeValues::Lamina}) {
                if (f != Field) {
                    EXPECT_EQ(int{v.*f}, f == &TColumnChangeValues::Split ? 2 : 1);
                }
            }
            return int{v.*Field};
        };
    };
    const TRun frame = [this](int Value) {
        TOpeningFrameValues v;
        v.Type = static_cast<uint8_t>(Value);
        v.ColumnMaterial = v.BeamMaterial = v.SillMaterial = 10;
        v.ColumnWidthCode = v.ColumnHeightCode = v.BeamWidthCode = v.BeamHeightCode = 2;
        v.SillWidthCode = v.SillHeightCode = 2;
        v.ColumnW = v.ColumnH = v.BeamW = v.BeamH = v.SillW = v.SillH = 12000;
        v.FallBack = true;
        EXPECT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
        return int{v.Type};
    };
    auto bolt = [this](bool Doubled) {
        return [this, Doubled](int Value) {
            TBBoltInpValues v;
            v.Fill = 1;
            v.Counterbore = static_cast<uint8_t>(Value);
            EXPECT_TRUE(Doubled ? fPanel->ReadBBoltInp(Call("抱かせ梁変更"), v)
                                : fPanel->ReadPage112(Call("抱かせ梁変更"), v));
            return int{v.Counterbore};
        };
    };
    const std::string bored = "記録の座彫りはどの選択にもないため、選ばなければそのまま残します";
    const TGroup groups[] = {
        {"finish", 7, "Kesyo", 3, "rdoClmChgKesyo3", column(&TColumnChangeValues::Finish), ""},
        {"split", 7, "Sewari", 5, "rdoClmChgSewari4", column(&TColumnChangeValues::Split), ""},
        {"lamina", 7, "Lamina", 3, "rdoClmChgLamina2", column(&TColumnChangeValues::Lamina), ""},
        {"frame type", 116, "Fm", 3, "rbOpnFm2", frame, ""},
        {"doubled bolt", 42, "BBoltInpZ", 3, "rdoBBoltInp_Z2", bolt(true), bored},
        {"single bolt", 112, "BBoltInpUDZ", 3, "rdoBBoltInpUD_Z2", bolt(false), bored},
    };
    auto checked = [](const TPanelPage& P, const char* Group, std::string& Hint) {
        Hint = SaidOnRadioGroup(P, Group);
        return CheckedRadioTag(P, Group);
    };
    for (const TGroup& g : groups) {
        // The last button's value, the next, a middling byte and the largest.
        for (const int value : {g.Buttons - 1, g.Buttons, 99, 255}) {
            const bool carried = value < g.Buttons;
            const std::string said =
                carried ? "" : g.Said.empty() ? "番号" + std::to_string(value) + "（一覧にない番号です）" : g.Said;
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(g.Name) + " " + std::to_string(value) + " showing " + std::to_string(shown));
                int tag = -2;
                std::string hint = "?";
                Confirm([&](TPF301& P) { tag = checked(P.Page(g.Page), g.Group, hint); });
                EXPECT_EQ(g.Run(value), value);
                EXPECT_EQ(tag, carried ? value : -1);
                EXPECT_EQ(hint, said);
            }
        }
        SCOPED_TRACE(std::string(g.Name) + " chosen");
        std::string hint = "?";
        Confirm([&](TPF301& P) {
            P.Page(g.Page).CheckRadio(g.Choose);
            P.RadioClicked(g.Page, g.Choose, false);
            checked(P.Page(g.Page), g.Group, hint);
        });
        EXPECT_EQ(g.Run(200), g.Buttons - 1);
        EXPECT_EQ(hint, "");
    }
}

// 壁の詳細変更 of a wall whose face carries both braces, ／ and ＼ (a cross:
// the brace generator places one brace per bit): that row checks no button,
// says it, and OK keeps both bits and every other bit, shown twice; a button
// chosen stores that row as chosen; a listed row shows its button. Before,
// ／ was checked and OK dropped the ＼ bit (a brace lost).
TEST_F(ColumnWallPages, WallDetailKeepsBothBracesOfAFace) {
    struct TRow {
        const char* Name;
        const char* Group;
        uint32_t Slash, Back;
        const char* Choose;
        uint32_t Chosen;  // the row's bits once Choose is clicked
    };
    const TRow rows[] = {
        {"first", "F", 0x800, 0x1000, "rdoWallInp_FE", 0x1000},
        {"second", "R", 0x2000, 0x4000, "rdoWallInp_RN", 0},
    };
    const std::string said = "記録の筋違いは／と＼の２本（たすき掛け）のため、選ばなければそのまま残します";
    const uint32_t other = 0x40000 | 0x5;  // bits outside the braces
    auto run = [this](uint32_t Flags) {
        TWallInputValues v;
        v.Purpose = 1;
        v.WallCode = -1;
        v.Flags = Flags;
        EXPECT_TRUE(fPanel->ReadWallInp(Call("壁の詳細変更"), v));
        return v.Flags;
    };
    auto seen = [this](const char* Group, int& Tag, std::string& Hint) {
        Confirm([Group, &Tag, &Hint](TPF301& P) {
            Tag = CheckedRadioTag(P.Page(37), Group);
            Hint = SaidOnRadioGroup(P.Page(37), Group);
        });
    };
    for (const TRow& r : rows) {
        const uint32_t stored = r.Slash | r.Back | other;
        for (int shown = 0; shown < 2; ++shown) {
            SCOPED_TRACE(std::string(r.Name) + " cross, showing " + std::to_string(shown));
            int tag = -2;
            std::string hint = "?";
            seen(r.Group, tag, hint);
            EXPECT_EQ(run(stored), stored);
            EXPECT_EQ(tag, -1);
            EXPECT_EQ(hint, said);
        }
        {
            SCOPED_TRACE(std::string(r.Name) + " chosen");
            std::string hint = "?";
            Confirm([&](TPF301& P) {
                P.Page(37).CheckRadio(r.Choose);
                P.RadioClicked(37, r.Choose, false);
                hint = SaidOnRadioGroup(P.Page(37), r.Group);
            });
            EXPECT_EQ(run(stored), r.Chosen | other);
            EXPECT_EQ(hint, "");
        }
        SCOPED_TRACE(std::string(r.Name) + " listed");
        int tag = -2;
        std::string hint = "?";
        seen(r.Group, tag, hint);
        EXPECT_EQ(run(r.Slash | other), r.Slash | other);
        EXPECT_EQ(tag, 1);
        EXPECT_EQ(hint, "");
    }
    // Both faces crossed, and a new wall after it shows 無し on both rows.
    Confirm();
    EXPECT_EQ(run(0x7800), 0x7800u);
    TWallInputValues fresh;
    Confirm();
    ASSERT_TRUE(fPanel->ReadWallInp(Call("壁の入力"), fresh));
    EXPECT_EQ(fresh.Flags & 0x7800u, 0u);
    EXPECT_TRUE(Page(37)["rdoWallInp_FN"].Checked);
    EXPECT_EQ(Page(37)["rdoWallInp_FN"].Hint, "");
}

// 開口詳細変更 of an opening whose stored height base (土台天・梁天, ＦＬ,
// 表示層) or height type (開口上部, 開口下部) no button carries (the next
// value, 99, 255): that group checks none, says the number, and OK keeps it,
// shown twice after a listed opening; a button chosen stores its value; a
// new opening after it starts from the first button. Before, the first
// button was checked and 0 stored.
TEST_F(ColumnWallPages, OpeningDetailKeepsAStoredHeightBaseAndTypeNoButtonCarries) {
    struct TGroup {
        const char* Name;
        const char* Group;
        int Buttons;
        uint8_t TOpeningValues::*Field;
        const char* Choose;
        int Chosen;
    };
    const TGroup groups[] = {
        {"height base", "Zroot", 3, &TOpeningValues::HeightBase, "rdoOpenInp_Zroot2", 1},
        {"height type", "Z", 2, &TOpeningValues::HeightType, "rdoOpenInp_ZTyp2", 1},
    };
    auto run = [this](uint8_t TOpeningValues::*Field, int Value, bool Fill = true) {
        TOpeningValues v;
        v.Fill = Fill;
        v.Layer = 1;
        v.Z = 10000;
        v.*Field = static_cast<uint8_t>(Value);
        EXPECT_TRUE(fPanel->ReadOpenInp(Call(Fill ? "開口詳細変更" : "開口の入力"), v));
        return int{v.*Field};
    };
    auto seen = [this](const char* Group, int& Tag, std::string& Hint) {
        Confirm([Group, &Tag, &Hint](TPF301& P) {
            Tag = CheckedRadioTag(P.Page(40), Group);
            Hint = SaidOnRadioGroup(P.Page(40), Group);
        });
    };
    for (const TGroup& g : groups) {
        for (const int value : {g.Buttons, 99, 255}) {
            Confirm();
            EXPECT_EQ(run(g.Field, 1), 1);
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(g.Name) + " " + std::to_string(value) + " showing " + std::to_string(shown));
                int tag = -2;
                std::string hint = "?";
                seen(g.Group, tag, hint);
                EXPECT_EQ(run(g.Field, value), value);
                EXPECT_EQ(tag, -1);
                EXPECT_EQ(hint, "番号" + std::to_string(value) + "（一覧にない番号です）");
            }
        }
        SCOPED_TRACE(std::string(g.Name) + " chosen, then new");
        std::string hint = "?";
        Confirm([&](TPF301& P) {
            P.Page(40).CheckRadio(g.Choose);
            P.RadioClicked(40, g.Choose, false);
            hint = P.Page(40)[g.Choose].Hint;
        });
        EXPECT_EQ(run(g.Field, 200), g.Chosen);
        EXPECT_EQ(hint, "");
        Confirm();
        EXPECT_EQ(run(g.Field, 200), 200);
        int tag = -2;
        seen(g.Group, tag, hint);
        EXPECT_EQ(run(g.Field, 200, false), 0);
        EXPECT_EQ(tag, 0);
        EXPECT_EQ(hint, "");
    }
}

// 開口詳細変更 offers no control for the rough opening, the pull-in, the
// mullions at studs, the shutter, the opening kind and the door pocket: the
// page read them back as 0 and the change wrote 0 over what the opening
// held. A detail change keeps them, shown twice; a new opening takes none.
TEST_F(ColumnWallPages, OpeningDetailKeepsTheChoicesThePageDoesNotShow) {
    auto held = [] {
        TOpeningValues v;
        v.Fill = true;
        v.Layer = 1;
        v.Z = 10000;
        v.Rough = 1;
        v.MullionAtStud = 1;
        v.PullIn = 3;
        v.Shutter = 31;
        v.ShutterPosition = 4550;
        v.OpeningKind = 192;  // a door on a veranda, kind 2
        v.Pocket = 1, v.PocketInside = 1, v.PocketRight = 1;
        v.PocketWidth = 91000, v.PocketThickness = 3000;
        return v;
    };
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        Confirm();
        TOpeningValues v = held();
        ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口詳細変更"), v));
        EXPECT_EQ(v.Rough, 1);
        EXPECT_EQ(v.MullionAtStud, 1);
        EXPECT_EQ(v.PullIn, 3);
        EXPECT_EQ(v.Shutter, 31);
        EXPECT_DOUBLE_EQ(v.ShutterPosition, 4550);
        EXPECT_EQ(v.OpeningKind, 192);
        EXPECT_EQ(v.Pocket, 1);
        EXPECT_EQ(v.PocketInside, 1);
        EXPECT_EQ(v.PocketRight, 1);
        EXPECT_DOUBLE_EQ(v.PocketWidth, 91000);
        EXPECT_DOUBLE_EQ(v.PocketThickness, 3000);
    }
    Confirm();
    TOpeningValues fresh = held();
    fresh.Fill = false;
    ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口の入力"), fresh));
    EXPECT_EQ(fresh.Rough, 0);
    EXPECT_EQ(fresh.PullIn, 0);
    EXPECT_EQ(fresh.Shutter, 0);
    EXPECT_EQ(fresh.OpeningKind, 0);
    EXPECT_EQ(fresh.Pocket, 0);
    EXPECT_DOUBLE_EQ(fresh.PocketWidth, 0);
}

// 開口詳細変更 of an opening whose stored shape no button carries (形状１..３
// are 0..2: the next, 99, 255), and 雑壁[属性一括変更] of walls whose common
// kind no button carries (垂れ壁 2, 腰壁 3, ﾍﾞﾗﾝﾀﾞ壁 4, ﾊﾟﾗﾍﾟｯﾄ壁 8, 間仕切壁 9;
// the group also picks kind 7; the next, 99, 255): the group checks none,
// says the number and OK keeps it, shown twice after a listed value; a
// button chosen stores its value and its words go; a listed value after it
// shows its button. Before, 形状１ and 垂れ壁 were checked and stored.
TEST_F(ColumnWallPages, ChangePagesKeepAStoredShapeAndWallKindNoButtonCarries) {
    struct TGroup {
        const char* Name;
        uint8_t Page;
        const char* Group;
        std::vector<int> Kept;  // values no button carries
        int Listed;             // shown before and after
        const char* Choose;
        int Chosen;
        std::function<int(int)> Run;  // what OK stores for a stored value
    };
    const auto shape = [this](int Value) {
        TOpeningValues v;
        v.Fill = true;
        v.Layer = 1;
        v.Z = 10000;
        v.Shape = static_cast<uint8_t>(Value);
        EXPECT_TRUE(fPanel->ReadOpenInp(Call("開口詳細変更"), v));
        return int{v.Shape};
    };
    // The walls keep their kind when the page gives none.
    const auto kind = [this](int Value) {
        TBulkWallValues v;
        v.Layer = 3;
        v.Group = 1;
        v.ClassOrKind.Enabled = v.ClassOrKind.Known = true;
        v.ClassOrKind.Code = Value;
        EXPECT_TRUE(fPanel->ReadPage107(Call("雑壁[属性一括変更]"), v));
        return v.ClassOrKind.Known ? int{v.ClassOrKind.Code} : Value;
    };
    const TGroup groups[] = {
        {"shape", 40, "S", {3, 99, 255}, 1, "rdoOpenInp_S3", 2, shape},
        {"partial wall kind", 107, "Syu", {7, 10, 99, 255}, 4, "RdoWallChgA2_Kosi", 3, kind},
    };
    auto seen = [this](uint8_t Page, const char* Group, int& Tag, std::string& Hint, bool& H1) {
        Confirm([=, &Tag, &Hint, &H1](TPF301& P) {
            Tag = CheckedRadioTag(P.Page(Page), Group);
            Hint = SaidOnRadioGroup(P.Page(Page), Group);
            H1 = P.Page(40)["edtOpenInp_H1"].Enabled;
        });
    };
    for (const TGroup& g : groups) {
        for (const int value : g.Kept) {
            Confirm();
            EXPECT_EQ(g.Run(g.Listed), g.Listed);
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(std::string(g.Name) + " " + std::to_string(value) + " showing " + std::to_string(shown));
                int tag = -2;
                std::string hint = "?";
                bool h1 = false;
                seen(g.Page, g.Group, tag, hint, h1);
                EXPECT_EQ(g.Run(value), value);
                EXPECT_EQ(tag, -1);
                EXPECT_EQ(hint, "番号" + std::to_string(value) + "（一覧にない番号です）");
                // Every shape but the first has the second height.
                if (g.Page == 40) {
                    EXPECT_TRUE(h1);
                }
            }
        }
        SCOPED_TRACE(std::string(g.Name) + " chosen, then listed");
        std::string hint = "?";
        Confirm([&](TPF301& P) {
            P.Page(g.Page).CheckRadio(g.Choose);
            P.RadioClicked(g.Page, g.Choose, false);
            hint = P.Page(g.Page)[g.Choose].Hint;
        });
        EXPECT_EQ(g.Run(200), g.Chosen);
        EXPECT_EQ(hint, "");
        int tag = -2;
        bool h1 = false;
        seen(g.Page, g.Group, tag, hint, h1);
        EXPECT_EQ(g.Run(g.Listed), g.Listed);
        EXPECT_EQ(tag, g.Listed);
        EXPECT_EQ(hint, "");
    }
    // A new opening after a kept shape starts from 形状１, without H1.
    Confirm();
    EXPECT_EQ(shape(200), 200);
    int tag = -2;
    std::string hint = "?";
    bool h1 = true;
    seen(40, "S", tag, hint, h1);
    TOpeningValues fresh;
    fresh.Layer = 1;
    fresh.Shape = 2;
    ASSERT_TRUE(fPanel->ReadOpenInp(Call("開口の入力"), fresh));
    EXPECT_EQ(fresh.Shape, 0);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(hint, "");
    EXPECT_FALSE(h1);
}

// 開口フレーム変更 shows each frame member's material and grade pair: a code
// no row of the material sheet carries (21 past the last, 999, the largest
// integer) or a row the frame's members are not offered (30, a reinforcement
// column's only) shows both combos blank, the species said, and comes back
// as stored, shown twice; a listed pair shows its lines. A species chosen
// stores the pair chosen. Before, −1 went over the stored code.
TEST_F(ColumnWallPages, OpeningFrameChangeKeepsAStoredMaterialPairNoLineCarries) {
    AddMasterRow(gMastSet->GetSheet(0), 30, "松?特級", {45});
    struct TRow {
        const char* Prefix;
        int32_t TOpeningFrameValues::*Material;
    };
    const TRow rows[] = {{"cmbOpnFmClmInp", &TOpeningFrameValues::ColumnMaterial},
                         {"cmbOpnFmBemInp", &TOpeningFrameValues::BeamMaterial},
                         {"cmbOpnFmBasInp", &TOpeningFrameValues::SillMaterial}};
    // A box frame of 杉 E70 (10) 120 x 120 members.
    auto frame = [] {
        TOpeningFrameValues v;
        v.Type = 2;
        v.ColumnMaterial = v.BeamMaterial = v.SillMaterial = 10;
        v.ColumnWidthCode = v.ColumnHeightCode = v.BeamWidthCode = v.BeamHeightCode = 2;
        v.SillWidthCode = v.SillHeightCode = 2;
        v.ColumnW = v.ColumnH = v.BeamW = v.BeamH = v.SillW = v.SillH = 12000;
        v.FallBack = true;
        return v;
    };
    for (const TRow& r : rows) {
        const std::string zai = std::string(r.Prefix) + "Zai", tou = std::string(r.Prefix) + "Tou";
        for (const int32_t code : {int32_t{20}, int32_t{21}, int32_t{30}, int32_t{999}, int32_t{2147483647}}) {
            const bool listed = code == 20;
            for (int shown = 0; shown < 2; ++shown) {
                SCOPED_TRACE(zai + " " + std::to_string(code) + " showing " + std::to_string(shown));
                TOpeningFrameValues v = frame();
                v.*r.Material = code;
                std::string species = "?", grade = "?", said = "?";
                Confirm([&](TPF301& P) {
                    const TComboState& z = P.Page(116)[zai].Combo;
                    const TComboState& t = P.Page(116)[tou].Combo;
                    species = z.ItemIndex >= 0 ? z.Items[z.ItemIndex] : z.Text;
                    grade = t.ItemIndex >= 0 ? t.Items[t.ItemIndex] : t.Text;
                    said = P.Page(116)[zai].NotSelectedText;
                });
                ASSERT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
                EXPECT_EQ(species, listed ? "桧" : "");
                EXPECT_EQ(grade, listed ? "無等級" : "");
                EXPECT_EQ(said, listed ? "" : "番号" + std::to_string(code) + "（一覧にない番号です）");
                EXPECT_EQ(v.*r.Material, code);
                for (const TRow& o : rows) {
                    if (&o != &r) {
                        EXPECT_EQ(v.*o.Material, 10) << o.Prefix;
                    }
                }
            }
        }
        // A species chosen: 杉, whose one grade E70 follows, is code 10.
        TOpeningFrameValues v = frame();
        v.*r.Material = 999;
        std::string said = "?";
        Confirm([&](TPF301& P) {
            TComboState& z = P.Page(116)[zai].Combo;
            z.Select(z.Items.IndexOf("杉"));
            P.ComboChanged(116, zai);
            TComboState& t = P.Page(116)[tou].Combo;
            t.Select(t.Items.IndexOf("E70"));
            P.ComboChanged(116, tou);
            said = P.Page(116)[zai].NotSelectedText;
        });
        ASSERT_TRUE(fPanel->ReadPage116(Call("開口フレーム変更"), v));
        EXPECT_EQ(v.*r.Material, 10) << zai;
        EXPECT_EQ(said, "") << zai;
    }
}

}  // namespace

namespace {

std::string SizeSheetBytes(int Sheet) {
    TMemoryStream s;
    gMastSet->GetSheet(Sheet).SaveToStream(s, TMastSheet::cVersion);
    return s.Bytes();
}

}  // namespace

// 柱の詳細変更 of a column whose 150 x 150 rows (code 4 of both size sheets)
// are listed for beams only: the combos show the rows' names, which the
// column kind lists no line for. OK, twice, leaves both size sheets byte for
// byte (before, the shown names counted as typed and OK marked the rows as
// column sizes). A size the user types there is still registered.
TEST_F(ColumnWallPages, ColumnChangeShowingAStoredRowsNameChangesNoMasterRow) {
    AddMasterRow(gMastSet->GetSheet(1), 4, "150", {1});
    AddMasterRow(gMastSet->GetSheet(2), 4, "150", {1});
    const std::string widths = SizeSheetBytes(1), heights = SizeSheetBytes(2);
    auto column = [] {
        TColumnChangeValues c;
        c.Member = Member(10, 4, 4, 15000, 15000);
        return c;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TColumnChangeValues c = column();
        std::string shownW, shownH;
        Confirm([&](TPF301& P) {
            shownW = P.Page(7)["cmbClmChgW"].Combo.Text;
            shownH = P.Page(7)["cmbClmChgH"].Combo.Text;
        });
        ASSERT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), c));
        EXPECT_EQ(shownW, "150");
        EXPECT_EQ(shownH, "150");
        EXPECT_EQ(c.Member.WidthCode, 4);
        EXPECT_EQ(c.Member.HeightCode, 4);
        EXPECT_DOUBLE_EQ(c.Member.Width, 15000);
        EXPECT_EQ(SizeSheetBytes(1), widths);
        EXPECT_EQ(SizeSheetBytes(2), heights);
    }
    // Typed over the shown name: 135 becomes a column width (usage 2, a
    // typed size's mark); the height shown stays as it was.
    TColumnChangeValues c = column();
    Confirm([](TPF301& P) { P.Page(7)["cmbClmChgW"].Combo.Text = "135"; });
    ASSERT_TRUE(fPanel->ReadClmChg(Call("柱の詳細変更"), c));
    const TMastSheet& w = gMastSet->GetSheet(1);
    const Integer typed = w.IndexOfName("135");
    ASSERT_GE(typed, 0);
    EXPECT_EQ(w.Rows.Get(w.IndexOfCode(typed))->Usage[0], 2);
    EXPECT_EQ(c.Member.WidthCode, typed);
    EXPECT_DOUBLE_EQ(c.Member.Width, 13500);
    EXPECT_EQ(w.Rows.Get(w.IndexOfCode(4))->Usage[0], 0);
    EXPECT_EQ(SizeSheetBytes(2), heights);
    EXPECT_EQ(c.Member.HeightCode, 4);
}

// 柱の入力 read again without showing (continuous input) or read back from
// the page left open, after the master editor reloaded the lists: the page's
// species list is empty, and the column would get the first species (杉,
// continuous input) or no material (-1, read back) instead of the 桧 chosen,
// without a word. Refused, naming the command; the page shown again reads
// its choice.
TEST_F(ColumnWallPages, AColumnReReadAfterAMasterChangeRefusesTheEmptiedSpeciesList) {
    for (const bool readBack : {false, true}) {
        SCOPED_TRACE(readBack ? "read back" : "silent");
        fDialogs.Reset();
        TColumnInputValues v;
        v.Layer = 1;
        TPanelCall first = Call("柱の入力");
        if (readBack) {
            first.Mode = cPanelModeShow;
            fView->Shown = false;
            fPanel->ReadClmInp(first, v);
            ASSERT_TRUE(fView->Shown);
        } else {
            Confirm();
            ASSERT_TRUE(fPanel->ReadClmInp(first, v));
        }
        auto hinoki = [](TPF301& P) {
            TComboState& species = P.Page(5)["cmbClmInpZai"].Combo;
            species.Select(species.Items.IndexOf("桧"));
            P.ComboChanged(5, "cmbClmInpZai");
            TComboState& grade = P.Page(5)["cmbClmInpTou"].Combo;
            grade.Select(grade.Items.IndexOf("無等級"));
        };
        hinoki(*fPanel);
        TPanelCall again = Call("柱の入力", !readBack);
        if (readBack) again.Mode = cPanelModeReadBack;
        ASSERT_TRUE(fPanel->ReadClmInp(again, v));
        EXPECT_EQ(v.Member.Material, 20);
        EXPECT_TRUE(fDialogs.Records().empty());
        fPanel->ReloadMasters();
        v.Member.Material = 99;
        EXPECT_FALSE(fPanel->ReadClmInp(again, v));
        ASSERT_EQ(fDialogs.Records().size(), 1U);
        const std::string text = fDialogs.LastText();
        EXPECT_NE(text.find("柱の入力を実行できません（ページの材種が選ばれていません"), std::string::npos) << text;
        EXPECT_EQ(text.find("「連続」を外して") != std::string::npos, !readBack) << text;
        // Shown again, the page fills its lists.
        fView->Shown = false;
        fDialogs.Reset();
        Confirm(hinoki);
        ASSERT_TRUE(fPanel->ReadClmInp(Call("柱の入力"), v));
        EXPECT_EQ(v.Member.Material, 20);
        EXPECT_TRUE(fDialogs.Records().empty());
    }
}

}  // namespace parameter_panel_column_wall_test
