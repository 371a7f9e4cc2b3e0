#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "model/access/member_type_codes.h"
#include "model/services/edit_services.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/string_list.h"
#include "tally/member_takeoff.h"
#include "tally/stock_selection.h"
#include "tally/tally_records.h"
#include "tally/tally_cutting.h"
#include "tally/tests/tally_fixture.h"

namespace {

class MemberTakeOffTest : public TallyTest {
protected:
    MemberTakeOffTest() : fJoints(fRoot.Path() + "joints.ini"), fMachine(gIniMFile, fRoot.Path() + "m.ini") {
        TStringList empty;
        empty.Add(";");
        empty.SaveToFile(gIniSFile);
        model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
    }
    static TColmRec Column(const TPoint2D& At, Integer Height = 3) {
        TColmRec c{};
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = c.RefPoint = At;
        c.MatCode1 = 1;
        c.MatCode2 = 2;
        c.MatCode3 = Height;
        return c;
    }
    static TBeamRec Beam(const TPoint2D& A, const TPoint2D& B) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = b.Line2 = {A, B};
        b.MatCode1 = 1;
        b.MatCode2 = 2;
        b.MatCode3 = 4;
        return b;
    }
    static void axis(TRecordTable<TAxisPosRec>& T, const char* Label, Double At) {
        TAxisPosRec a{};
        a.Label = Label;
        a.Coord = At;
        T.Append(a);
    }
    TScopedOpenProjectIniSFile fJoints;
    TScopedGlobal<std::string> fMachine;
    TScopedModel model;
};

// A member no stock row prices stays in the list without one and is named
// for the launcher to say; the others take their row.
TEST_F(MemberTakeOffTest, MembersBecomeLinesInNameOrderAndOneWithoutAMasterIsListedAndSaid) {
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, TStringList());
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    AddColm(Model(), Column({91000, 0}), false);
    AddColm(Model(), Column({0, 0}), false);
    AddColm(Model(), Column({0, 91000}, 99), false);  // no master: listed without one
    AddBeam(Model(), Beam({0, 0}, {91000, 0}), 0, 0);
    AddBeam(Model(), Beam({0, 91000}, {91000, 91000}), 0, 0);
    // A new member starts without name and flags.
    const char* names[] = {"2", "1", "3"};
    for (int32_t i = 1; i <= 3; ++i) model->Columns[i].Name = names[i - 1];
    model->Beams[1].Name = "B1";
    model->Beams[2].Name = "B2";
    model->Beams[2].Flags = 0x200000;  // a dummy
    TRecordingProgressWindow progress;
    MakeMemberTally(Model(), 0, false, progress);
    ASSERT_EQ(gPreDataList->Count(), 4);
    const char* laid[] = {"1", "2", "3", "B1"};
    const int masters[] = {0, 0, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const TPreData& r = Rec(i);
        SCOPED_TRACE(laid[i]);
        EXPECT_EQ(r.LayoutName.str(), laid[i]);
        EXPECT_EQ(r.ReportKind, 0);
        EXPECT_EQ(r.UnitName.str(), "本");
        EXPECT_EQ(r.Count, 1);
        EXPECT_EQ(r.MasterIndex, masters[i]);
        EXPECT_DOUBLE_EQ(r.Width, 105);
        EXPECT_GT(r.Length, 0);
        EXPECT_EQ(r.RoundedLength, RoundUpToStep(1000, r.Length));
        EXPECT_DOUBLE_EQ(r.Volume, r.Width * r.Height * r.Length);
    }
    // Storey 1 to 2 is 500 to 3300 mm; the beam spans one 910 mm module.
    EXPECT_DOUBLE_EQ(Rec(0).Length, 2800);
    EXPECT_EQ(Rec(0).RoundedLength, 3000);
    EXPECT_DOUBLE_EQ(Rec(3).Length, 910);
    EXPECT_EQ(Rec(3).RoundedLength, 1000);
    EXPECT_EQ(Rec(3).Count, 1);  // the dummy beam adds nothing
    EXPECT_EQ(Rec(0).MemberType, 0);
    EXPECT_EQ(Rec(3).MemberType, 1);
    EXPECT_DOUBLE_EQ(Rec(3).Height, 240);
    // The unpriced column is named once, with its storey and name.
    ASSERT_EQ(TallyUnpricedMembers().size(), 1u);
    EXPECT_EQ(TallyUnpricedMembers()[0].rfind("柱 1階 3", 0), 0u) << TallyUnpricedMembers()[0];
    const std::string said = TallyUnpricedMessage();
    EXPECT_NE(said.find("（1本）"), std::string::npos) << said;
    EXPECT_NE(said.find(TallyUnpricedMembers()[0]), std::string::npos) << said;
    ASSERT_FALSE(progress.Phases().empty());
    EXPECT_EQ(progress.Phases()[0].caption, "部材情報作成中");
    // With every member priced nothing is said.
    gMasterDataList->AddMaster(0, 1, 2, 99, -1, TStringList());
    gPreDataList->Clear();
    MakeMemberTally(Model(), 0, false);
    EXPECT_EQ(gPreDataList->Count(), 4);
    EXPECT_TRUE(TallyUnpricedMembers().empty());
    EXPECT_EQ(TallyUnpricedMessage(), "");
}

TEST_F(MemberTakeOffTest, GridAddressesReadFromTheNumberingCorner) {
    axis(model->AxisPosX, "1", 0);
    axis(model->AxisPosX, "2", 91000);
    axis(model->AxisPosY, "い", 0);
    axis(model->AxisPosY, "ろ", 91000);
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, TStringList());
    gMasterDataList->AddMaster(1, 1, 2, 4, -1, TStringList());
    AddColm(*model, Column({91000, 91000}), false);
    AddBeam(*model, Beam({91000, 0}, {0, 91000}), 0, 0);
    model->Columns[1].Name = "1";
    model->Beams[1].Name = "B1";
    TScopedGlobal<Byte> corner(OpenBuildInfo().LayoutCorner, 0);
    MakeMemberTally(Model(), 0, false);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(0).GridText.str(), "2,ろ");
    EXPECT_EQ(Rec(0).PieceGrid[0].str(), "2,ろ");
    EXPECT_EQ(Rec(1).GridText.str(), "1い～2ろ");
    gPreDataList->Clear();
    OpenBuildInfo().LayoutCorner = 3;  // upper right: both descending
    MakeMemberTally(Model(), 0, false);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(1).GridText.str(), "2ろ～1い");
}

// A brace of the wall on Y0 between the columns on X0 and X3 (105 wide,
// on a 910 grid) runs from the face of the one to the face of the other,
// x = 52.5 to 2,677.5: its line is named by the axes it spans, X0Y0～X3Y0
// (from its first end), not by the bays its ends stand in (又X0Y0～又X2Y0).
// An end more than half a module (455) from the next axis keeps its own
// bay's name.
TEST_F(MemberTakeOffTest, ABraceIsNamedByTheAxesItSpans) {
    for (int i = 0; i <= 3; ++i) axis(model->AxisPosX, ("X" + std::to_string(i)).c_str(), 91000.0 * i);
    axis(model->AxisPosY, "Y0", 0);
    axis(model->AxisPosY, "Y1", 91000);
    gMasterDataList->AddMaster(31, 1, 2, 3, -1, TStringList());
    const struct {
        double From, To;
        const char* Grid;
    } cases[] = {
        {5250, 267750, "X0Y0～X3Y0"},
        {5250, 130000, "X0Y0～又X1Y0"},  // 1,300: 520 short of X2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Grid);
        model->Hagara.SetCount(0);
        THagaraRec h{};
        h.ID = 1;
        h.FrameKind = kFrameSujikai;
        h.FloorLo = 1, h.FloorHi = 2;
        h.MatCode1 = 1, h.MatCode2 = 2, h.MatCode3 = 3;
        h.Width = 4500, h.Depth = 9000, h.Length = 3000;
        h.P1 = {c.From, 0}, h.P2 = {c.To, 0};
        model->Hagara.Append(h);
        gPreDataList->Clear();
        MakeMemberTally(Model(), 0, false);
        ASSERT_EQ(gPreDataList->Count(), 1);
        EXPECT_EQ(Rec(0).GridText.str(), c.Grid);
    }
}

// A post's line takes its stock by the section the plan lays and shows the
// sizes of that same section, for a 柱, a 小屋束 and a 補強柱 alike: 105 x
// 120 (width code 2, depth code 5) turned a quarter once or three times is
// the 120 x 105 post unturned, stock (1, 5, 2), 120 wide and 105 deep.
TEST_F(MemberTakeOffTest, ATurnedPostsLineAndStockTakeTheSectionThePlanLays) {
    struct Case {
        Byte Type;  // column type
        int Tally;  // tally type
        double Angle;
        double Width, Height;
    };
    const Case cases[] = {{1, 0, 0, 105, 120},      {1, 0, 900, 120, 105},      {1, 0, 1800, 105, 120},
                          {1, 0, 2700, 120, 105},   {kColmTypeHokyo, 36, 0, 105, 120},
                          {kColmTypeHokyo, 36, 900, 120, 105}, {kColmTypeHokyo, 36, 2700, 120, 105}};
    for (const Case& c : cases) {
        gMasterDataList->Clear();
        gPreDataList->Clear();
        model->Columns.Clear();
        const bool turned = c.Width == 120;
        gMasterDataList->AddMaster(static_cast<Byte>(c.Tally), 1, turned ? 5 : 2, turned ? 2 : 5, -1, TStringList());
        TColmRec col = Column({0, 0}, 5);
        col.ColmType = c.Type;
        col.Depth = 12000;
        col.Angle = c.Angle;
        AddColm(Model(), col, false);
        MakeMemberTally(Model(), 0, false);
        ASSERT_EQ(gPreDataList->Count(), 1) << int(c.Type) << " " << c.Angle;
        EXPECT_EQ(Rec(0).MasterIndex, 0);
        EXPECT_DOUBLE_EQ(Rec(0).Width, c.Width) << int(c.Type) << " " << c.Angle;
        EXPECT_DOUBLE_EQ(Rec(0).Height, c.Height) << int(c.Type) << " " << c.Angle;
    }
}

TEST_F(MemberTakeOffTest, ADisabledTypeAndTheHardwareRequest) {
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, TStringList());
    AddColm(Model(), Column({0, 0}), false);
    gMasterDataList->SetTypeEnabled(0, false);
    MakeMemberTally(Model(), 0, false);
    EXPECT_EQ(gPreDataList->Count(), 0);
    gMasterDataList->SetTypeEnabled(0, true);
    MakeMemberTally(Model(), 0, true);
    EXPECT_EQ(gPreDataList->Count(), 1);
}

TEST_F(MemberTakeOffTest, BracesAreTimberOrHardwareByTheirMaster) {
    auto saved = std::exchange(gMastHiuchi, std::make_unique<TList_MastGeneral>("\\MastHiuchi.CSV"));
    TMastGeneral row;
    row.SetName("鋼製火打");
    row.SetInt(0, 7);
    row.SetInt(3, 1);
    row.SetPrice(800);
    gMastHiuchi->Append(row);  // code 0: steel, counted as hardware
    row.SetName("木製火打");
    row.SetInt(3, 0);
    gMastHiuchi->Append(row);  // code 1: timber
    gMasterDataList->AddMaster(20, 7, -1, -1, 0, TStringList());
    gMasterDataList->AddMaster(20, 7, -1, -1, 1, TStringList());
    THiuchiRec h{};
    h.Floor = 2;
    h.Length = 600;  // millimetres, as the member information pass stores it
    h.Width = 9000;
    h.Depth2 = 9000;
    h.Line = {{0, 0}, {42426, 42426}};
    for (Integer code : {0, 1}) {
        h.ID = code + 1;
        h.MasterCode = code;
        model->Hiuchi.Append(h);
    }
    MakeMemberTally(Model(), 0, false);
    gMastHiuchi = std::move(saved);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(0).Category, 5);
    EXPECT_EQ(Rec(0).Name.str(), "鋼製火打");
    EXPECT_EQ(Rec(0).RoundedLength, 600);
    EXPECT_EQ(Rec(0).UnitPrice, 800);
    EXPECT_EQ(Rec(0).Width, 0);
    EXPECT_EQ(Rec(1).Category, 2);
    EXPECT_EQ(Rec(1).MemberType, 29);
    EXPECT_TRUE(Rec(1).Name.empty());
    EXPECT_DOUBLE_EQ(Rec(1).Length, 600);
    EXPECT_EQ(Rec(1).RoundedLength, 1000);
    EXPECT_EQ(Rec(1).MasterIndex, 1);
}

// The stock dialog's rows hold one row for every brace of the brace master,
// with the material of its entry and its code as the key, before any
// member table has one: braces on the plan find their row and are tallied
// (two of the timber entry 1 merge into one line of 2); a brace of a code
// the master lacks is listed without a row and said.
TEST_F(MemberTakeOffTest, EveryBraceOfTheMasterHasItsStockRowAndABraceOnThePlanIsTallied) {
    auto braces = std::exchange(gMastHiuchi, std::make_unique<TList_MastGeneral>("\\MastHiuchi.CSV"));
    auto bolts = std::exchange(gMastHagoBolt, std::make_unique<TList_MastGeneral>("\\MastHagoBolt.CSV"));
    TMastGeneral row;
    row.SetName("HW90");
    row.SetInt(0, 7);
    gMastHiuchi->Append(row);  // code 0
    row.SetName("HW105");
    row.SetInt(0, 8);
    gMastHiuchi->Append(row);  // code 1
    row.SetName("M12");
    gMastHagoBolt->Append(row);  // code 0
    THiuchiRec h{};
    h.Floor = 2;
    h.Length = 600;
    h.Width = h.Depth2 = 9000;
    h.MasterCode = 1;
    for (Integer id : {1, 2}) {
        h.ID = id;
        h.Line = {{0, id * 100000.0}, {42426, id * 100000.0 + 42426}};
        model->Hiuchi.Append(h);
    }
    h.ID = 3;
    h.MasterCode = 5;  // no row of the master
    model->Hiuchi.Append(h);
    CollectStockMasters(Model());
    EXPECT_EQ(FindMasterData(20, 7, -1, -1, 0), 0);
    EXPECT_EQ(FindMasterData(20, 8, -1, -1, 1), 1);
    EXPECT_EQ(FindMasterData(21, -1, -1, -1, 0), 2);
    EXPECT_EQ(gMasterDataList->Count(), 3);
    CollectStockMasters(Model());  // collected again: no second row
    EXPECT_EQ(gMasterDataList->Count(), 3);
    MakeMemberTally(Model(), 0, false);
    gMastHiuchi = std::move(braces);
    gMastHagoBolt = std::move(bolts);
    int tallied = 0, unpriced = 0;
    for (int i = 0; i < gPreDataList->Count(); ++i) {
        if (Rec(i).MemberType != 29) continue;
        (Rec(i).MasterIndex == 1 ? tallied : unpriced) += Rec(i).Count;
        if (Rec(i).MasterIndex != 1) {
            EXPECT_EQ(Rec(i).MasterIndex, -1);
        }
    }
    EXPECT_EQ(tallied, 2);
    EXPECT_EQ(unpriced, 1);
    ASSERT_EQ(TallyUnpricedMembers().size(), 1u);
    EXPECT_NE(TallyUnpricedMembers()[0].find("コード5"), std::string::npos) << TallyUnpricedMembers()[0];
}

TEST_F(MemberTakeOffTest, FloorPanelsTakeTheirSizeFromTheirShape) {
    gMasterDataList->AddMaster(28, 5, 6, 7, -1, TStringList());
    for (Byte direction : {Byte(0), Byte(2)}) {
        TFlplRec f{};
        f.ID = direction + 1;
        f.Floor = 2;
        f.PanelCode = 5;
        f.MatCode2 = 6;
        f.MatCode3 = 7;
        f.Direction = direction;
        f.Name = direction ? "F2" : "F1";
        int32_t i = model->Floors.Append(f);
        TFlplShapeRec shape{};
        shape.PointCount = 4;
        const TPoint2D pts[] = {{0, 0}, {182000, 0}, {182000, 91000}, {0, 91000}};
        for (size_t k = 0; k < 4; ++k) shape.Outline.set(k, pts[k]);
        model->Floors.Par(i) = shape;
    }
    MakeMemberTally(Model(), 0, false);
    ASSERT_EQ(gPreDataList->Count(), 2);
    EXPECT_EQ(Rec(0).UnitName.str(), "枚");
    EXPECT_EQ(Rec(0).MemberType, 27);
    EXPECT_EQ(Rec(0).Category, 3);
    EXPECT_DOUBLE_EQ(Rec(0).Width, 1820);
    EXPECT_DOUBLE_EQ(Rec(0).Height, 910);
    EXPECT_DOUBLE_EQ(Rec(1).Width, 910);  // laid the other way
    EXPECT_DOUBLE_EQ(Rec(1).Height, 1820);
    // The length is the extent along the panel's run.
    EXPECT_DOUBLE_EQ(Rec(0).Length, 910);
    EXPECT_DOUBLE_EQ(Rec(1).Length, 1820);
    EXPECT_EQ(Rec(1).RoundedLength, 2000);
}

TEST_F(MemberTakeOffTest, TheDataFileSelectorChoosesTheTables) {
    gMasterDataList->AddMaster(0, 1, 2, 3, -1, TStringList());
    AddColm(Model(), Column({0, 0}), false);
    TScopedGlobal<Byte> selector(gTallyFileSelector, 2);
    MakeMemberTally(Model(), 0, false);
    EXPECT_EQ(gPreDataList->Count(), 0);
    gTallyFileSelector = 1;
    MakeMemberTally(Model(), 0, false);
    EXPECT_EQ(gPreDataList->Count(), 1);
}

TEST(TallyKindMap, KindsTheTakeOffTallies) {
    struct Case {
        int kind, tally, member, category;
    };
    for (const Case& c : {Case{1, 0, 0, 0}, Case{48, 19, 0, 3}, Case{98, 28, 27, 3}, Case{104, 20, 29, 2},
                          Case{135, 46, 95, 8}, Case{155, 45, 94, 0}, Case{22, -1, 0, 0}}) {
        TTallyKindMap m = TallyKindOf(c.kind);
        EXPECT_EQ(m.TallyType, c.tally) << c.kind;
        if (c.tally < 0) continue;
        EXPECT_EQ(m.MemberType, c.member) << c.kind;
        EXPECT_EQ(m.Category, c.category) << c.kind;
    }
}

}  // namespace
