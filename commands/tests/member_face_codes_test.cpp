#include "commands/edits/member_face_codes.h"

#include <gtest/gtest.h>

#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"

namespace member_face_codes_test {

namespace {

template <class R>
void Show(R& r) {
    r.Flags = r.Flags | kFlagDisplayed;
}

class MemberFaceCodes : public ::testing::Test {
protected:
    MemberFaceCodes() {
        H.Core.SetGridDivision(0);
        H.Model->LevelHeights = {0, 50000, 330000, 610000, 610000, 610000, 610000};
        TBeamRec b{};
        b.Line = {{0, 364000}, {364000, 364000}};
        b.Line2 = b.Line;
        b.Width = 10500;
        b.Depth = 24000;
        b.Floor = 2;
        b.JointNo1 = b.JointNo2 = -1;
        Beam = AddBeam(*H.Model, b, 0, 0);
        TBeamRec kept = H.Model->Beams[Beam];
        kept.AttrA = 21;  // a new record starts without a code
        H.Model->Beams[Beam] = kept;
        Show(H.Model->Beams[Beam]);
        TColmRec c{};
        c.Pos = c.RefPoint = {500000, 0};
        c.Width = c.Depth = 10500;
        c.ColmType = 1;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.JointNo1 = c.JointNo2 = -1;
        Column = AddColm(*H.Model, c, false);
        Show(H.Model->Columns[Column]);
    }
    Integer BeamId() { return OfsBaseValue(kBaseBeam) + H.Model->Beams[Beam].ID; }
    Integer ColumnId() { return OfsBaseValue(kBaseColumn) + H.Model->Columns[Column].ID; }
    TCommandHarness H;
    int32_t Beam = 0, Column = 0;
};

TEST_F(MemberFaceCodes, CodesOfTheFaceLines) {
    const struct {
        int Side, Kind, Code, Pair;
    } cases[] = {{1, 1, 11, 0}, {1, 2, 12, 0}, {2, 1, 21, 0}, {2, 2, 22, 0}, {3, 1, 11, 1}, {4, 2, 22, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FaceCodeOfLine(c.Side, c.Kind), c.Code) << c.Side;
        EXPECT_EQ(FacePairOfLine(c.Side), c.Pair) << c.Side;
    }
}

TEST_F(MemberFaceCodes, ABeamToggledOnFaceLine2) {
    // 21 clicked again with STOP: cleared.
    EXPECT_TRUE(ToggleMemberFaceCode(Model(), BeamId(), 2, 1, 2));
    EXPECT_EQ(H.Model->Beams[Beam].AttrA, 0);
    // From 21 with insulation: 22.
    TBeamRec b = H.Model->Beams[Beam];
    b.AttrA = 21;
    H.Model->Beams[Beam] = b;
    EXPECT_TRUE(ToggleMemberFaceCode(Model(), BeamId(), 2, 2, 2));
    EXPECT_EQ(H.Model->Beams[Beam].AttrA, 22);
    EXPECT_FALSE(ToggleMemberFaceCode(Model(), BeamId(), 3, 1, 2));  // a beam has two face lines
}

// Sills, sleepers and roof members keep the code in one byte as beams do;
// the member view reads it back.
TEST_F(MemberFaceCodes, EveryLineMemberTableTakesItsCode) {
    for (int base : {kBaseSill, kBaseSleeper, kBaseRosu}) {
        constexpr Integer kId = 900;
        VisitElementTable(*H.Model, base, [&](auto& t) {
            const int32_t i = t.Append();
            auto r = t[i];
            if constexpr (requires { r.ID; }) r.ID = kId;
            t[i] = r;
        });
        const Integer id = OfsAddress(base, kId);
        EXPECT_TRUE(ToggleMemberFaceCode(Model(), id, 1, 2, 1)) << base;
        TBuzaiInfoRec info;
        GetMemberInfo(Model(), id, info);
        EXPECT_EQ(info.AttrA, 12) << base;
        EXPECT_TRUE(ToggleMemberFaceCode(Model(), id, 1, 2, 1)) << base;
        GetMemberInfo(Model(), id, info);
        EXPECT_EQ(info.AttrA, 0) << base;
        EXPECT_FALSE(ToggleMemberFaceCode(Model(), id, 3, 1, 1)) << base;
    }
}

TEST_F(MemberFaceCodes, OnAColumnOnlyTheStoreysPairByteChanges) {
    TColmRec c = H.Model->Columns[Column];
    for (int i = 0; i < 12; ++i) c.SideData[i] = 0;
    c.SideData[0] = 11;  // storey 1, pair 0
    H.Model->Columns[Column] = c;
    EXPECT_TRUE(ToggleMemberFaceCode(Model(), ColumnId(), 3, 2, 2));  // line 3: pair 1, face 1
    EXPECT_TRUE(ToggleMemberFaceCode(Model(), ColumnId(), 2, 1, 2));  // line 2: pair 0, face 2
    const TColmRec after = H.Model->Columns[Column];
    const uint8_t expected[12] = {11, 0, 21, 12, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(after.SideData[i], expected[i]) << i;
    EXPECT_FALSE(ToggleMemberFaceCode(Model(), ColumnId(), 1, 1, 7));  // no storey 7
    EXPECT_FALSE(ToggleMemberFaceCode(Model(), ColumnId(), 1, 1, 0));
}

TEST_F(MemberFaceCodes, PickThenClickAFaceWritesTheCode) {
    H.Start(cOpDanS_Dan);
    H.Click({100000, 364000});
    EXPECT_EQ(H.Step().Step, 1);
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 1);  // shown selected while the face is chosen
    // Beside the beam, toward the side of its face line 1 or 2.
    H.Move({100000, 367000});
    H.Click({100000, 367000});
    const uint8_t code = H.Model->Beams[Beam].AttrA;
    EXPECT_TRUE(code == 12 || code == 22) << int(code);
    bool changed = false;
    for (const auto& c : H.Calls) changed |= c.Result == crModelChanged;
    EXPECT_TRUE(changed);
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 0);
    // A right click in step 1 lets the member go without writing.
    H.Click({100000, 364000});
    ASSERT_EQ(H.Step().Step, 1);
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 1);
    H.RightClick({100000, 367000});
    EXPECT_EQ(H.Step().Step, 0);
    EXPECT_EQ(H.Model->Beams[Beam].Mark, 0);
    EXPECT_EQ(H.Model->Beams[Beam].AttrA, code);
}

}  // namespace

}  // namespace member_face_codes_test
