#include <gtest/gtest.h>

#include <string>

#include "calc/horizontal/joint_kind_classes_testing.h"
#include "calc/horizontal/keisan_girth_check.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/horizontal/keisan_nvalue_check.h"
#include "tests/support/houses/extract_house.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/tables/joint_records.h"

namespace keisan_girth_check_test {

namespace {

int Count(const TList_KeisanWarning& W, int16_t Code) {
    int n = 0;
    for (int32_t i = 0; i < W.Count(); ++i) n += W.GetItem(i)->Code == Code;
    return n;
}

class GirthJoints : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    void SetUp() override { SetJointKindClasses({}); }
    void TearDown() override { SetJointKindClasses(DefaultJointKindClasses()); }
};

// Which levels of a column are checked: a 管柱 never, a 通し柱 from level 1
// to 3 at level 2 only, with the through-top flag at levels 2 and 3.
TEST_F(GirthJoints, LevelsWhereTheColumnIsThrough) {
    struct TCase {
        Byte Type, HeadFlag;
        bool At2, At3;
    };
    for (const TCase c : {TCase{1, 0, false, false}, TCase{0, 0, true, false}, TCase{0, 1, true, true}}) {
        TExtractHouse h;
        const int32_t col = h.Column(0, 0, 1, 3, c.Type);
        TColmRec r = h.M->Columns[col];
        r.HeadFlag = c.HeadFlag;
        h.M->Columns[col] = r;
        for (int32_t l = 3; l >= 2; --l) CalcGirthJoints(Model(), l, col, h.Root, h.Work, h.Warnings, h.Env);
        const int32_t at = h.Root.ColmSides.IndexOfId(col);
        if (!c.At2 && !c.At3) {
            EXPECT_LT(at, 0);
            continue;
        }
        ASSERT_GE(at, 0);
        const TKeisanColmSide& s = *h.Root.ColmSides.GetItem(at);
        ASSERT_EQ(s.Storeys.Count(), (c.At2 ? 1 : 0) + (c.At3 ? 1 : 0));
        // No girth jointed: a row with no members.
        EXPECT_EQ(s.Storeys.GetItem(s.Storeys.Count() - 1)->Storey, 2);
        EXPECT_EQ(s.Storeys.GetItem(0)->Beams.Count(), 0);
    }
}

// Two girths on opposite faces take row 1 ("T2", 1.9); without hardware
// or a joint-master row the existing ratio is 0, judged 9999, and with a
// grade set each raises warning 247.
TEST_F(GirthJoints, OppositeGirthsWithoutHardware) {
    TExtractHouse h;
    h.Work.Kouzou.SeismicGrade = 1;
    const int32_t col = h.Column(1820, 0, 1, 3, 0);
    h.Beam(0, 0, 1820, 0, 2, 240);
    h.Beam(1820, 0, 3640, 0, 2, 240);
    CalcGirthJoints(Model(), 2, col, h.Root, h.Work, h.Warnings, h.Env);
    ASSERT_EQ(h.Root.ColmSides.Count(), 1);
    const TKeisanColmSideData& d = *h.Root.ColmSides.GetItem(0)->Storeys.GetItem(0);
    ASSERT_EQ(d.Beams.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const TKeisanColmSideBeam& b = *d.Beams.GetItem(i);
        EXPECT_EQ(b.BeamOfsIndex, OfsAddress(kBaseBeam, i + 1));
        EXPECT_EQ(b.Condition, "T2");
        EXPECT_DOUBLE_EQ(b.RequiredRatio, 1.9);
        EXPECT_EQ(b.JointRatio, 0);
        EXPECT_EQ(b.JudgeValue, 9999);
        EXPECT_EQ(b.JudgeOk, 0);
    }
    EXPECT_EQ(Count(h.Warnings, 247), 2);
}

// Without grades a failed joint is stored but not warned about.
TEST_F(GirthJoints, NoWarningWithoutGrades) {
    TExtractHouse h;
    const int32_t col = h.Column(1820, 0, 1, 3, 0);
    h.Beam(0, 0, 1820, 0, 2, 240);
    CalcGirthJoints(Model(), 2, col, h.Root, h.Work, h.Warnings, h.Env);
    const TKeisanColmSideData& d = *h.Root.ColmSides.GetItem(0)->Storeys.GetItem(0);
    ASSERT_EQ(d.Beams.Count(), 1);
    EXPECT_EQ(d.Beams.GetItem(0)->Condition, "T1");
    EXPECT_EQ(d.Beams.GetItem(0)->JudgeOk, 0);
    EXPECT_EQ(Count(h.Warnings, 247), 0);
}

// Without beams the walls of the storey above stand in for the girths:
// two walls ending at the column from opposite sides take row 1 ("T2",
// 1.9) and its existing ratio 1.9, judged 1.0; a wall on the adjacent face
// alone keeps row 0 ("T1"). No joint kind for walls.
TEST_F(GirthJoints, WallsStandInWithoutBeams) {
    struct TCase {
        bool Opposite;
        const char* Condition;
    };
    for (const TCase c : {TCase{true, "T2"}, TCase{false, "T1"}}) {
        TExtractHouse h;
        h.Work.Kouzou.SeismicGrade = 1;
        const int32_t col = h.Column(1820, 0, 1, 3, 0);
        h.Wall(0, 0, 1820, 0, 2);
        if (c.Opposite) h.Wall(1820, 0, 3640, 0, 2);
        h.Wall(1820, 0, 1820, 1820, 1);  // the storey below: not a girth
        CalcGirthJoints(Model(), 2, col, h.Root, h.Work, h.Warnings, h.Env);
        ASSERT_EQ(h.Root.ColmSides.Count(), 1) << c.Condition;
        const TKeisanColmSideData& d = *h.Root.ColmSides.GetItem(0)->Storeys.GetItem(0);
        ASSERT_EQ(d.Beams.Count(), c.Opposite ? 2 : 1) << c.Condition;
        for (int32_t i = 0; i < d.Beams.Count(); ++i) {
            const TKeisanColmSideBeam& b = *d.Beams.GetItem(i);
            EXPECT_EQ(b.BeamOfsIndex, OfsAddress(kBaseWall, i + 1));
            EXPECT_EQ(b.Condition, c.Condition);
            EXPECT_EQ(b.JointKind, 0);
            EXPECT_DOUBLE_EQ(b.RequiredRatio, 1.9);
            EXPECT_DOUBLE_EQ(b.JointRatio, 1.9);
            EXPECT_DOUBLE_EQ(b.JudgeValue, 1.0);
            EXPECT_EQ(b.JudgeOk, 255);
        }
        EXPECT_EQ(Count(h.Warnings, 247), 0);
    }
}

// The girth's joint is the one at its end that meets the column: one
// 羽子板ボルト M12 (1.4) there, none of the joint-master rows matching,
// gives 1.4 against 1.9, judged 1.9 / 1.4 = 1.35714 (stored 1.3571), NG;
// the same bolt at the girth's far end does not count.
TEST_F(GirthJoints, HardwareAtTheJointedEnd) {
    gMastHagoBolt->LoadFromFolder(NUPERAKU_SOURCE_DIR "/data/program/Master/QMT");
    for (Byte end : {Byte(1), Byte(0)}) {
        TExtractHouse h;
        const int32_t col = h.Column(1820, 0, 1, 3, 0);
        const int32_t b = h.Beam(0, 0, 1820, 0, 2, 240);
        TBuzaiInfoRec info{};
        FillMemberInfo(Model(), OfsAddress(kBaseBeam, b), info);
        TShikuEndRec e{};
        e.Member = info.OfsID;
        e.End = end;
        e.InUse.set(0, 1);
        e.BoltKind.set(0, 0);
        e.NameCode.set(0, 0);
        h.M->ShikuEnds.Append(e);
        CalcGirthJoints(Model(), 2, col, h.Root, h.Work, h.Warnings, h.Env);
        const TKeisanColmSideBeam& g = *h.Root.ColmSides.GetItem(0)->Storeys.GetItem(0)->Beams.GetItem(0);
        EXPECT_EQ(g.AuxHardware.Items[0].Count(), end == 1 ? 1 : 0) << int(end);
        EXPECT_DOUBLE_EQ(g.JointRatio, end == 1 ? 1.4 : 0) << int(end);
        EXPECT_NEAR(g.JudgeValue, end == 1 ? 1.3571 : 9999, 1e-9) << int(end);
        EXPECT_EQ(g.JudgeOk, 0);
    }
}

}  // namespace

}  // namespace keisan_girth_check_test
