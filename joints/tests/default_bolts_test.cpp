#include <gtest/gtest.h>

#include "joints/bolts/default_bolts.h"
#include "joints/decisions/joint_environment.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/tests/joint_fixtures.h"
#include "model/tables/model_appends.h"
#include "model/access/member_info.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_divide.h"
#include "model/services/edit_services.h"
#include "model/access/joint_store.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"

namespace {

TEST(HagoitaBoltDepths, StandardDepthKeysAndDefaults) {
    TJointSettings s;
    struct Case {
        double span, upper, lower;
    } plain[] = {
        {30000, 15000, 0},      // one bolt at half the span
        {33000, 6000, 27000},   // 60 mm from the top and from the bottom
        {24000, 12000, 0},
        {36000, 6000, 30000},
        {9500, 4750, 0},        // reads the keys of 105
    };
    for (const Case& c : plain) {
        double u = -1, l = -1;
        HagoitaBoltDepths(c.span, u, l);
        EXPECT_EQ(u, c.upper) << c.span;
        EXPECT_EQ(l, c.lower) << c.span;
    }
    s.Rules({{"羽子板下側420", "75"}, {"羽子板上側240", "80"}, {"羽子板上側105", "30"}, {"羽子板下側500", "100"}});
    struct Keyed {
        double span, upper, lower;
    } keyed[] = {{42000, 6000, 34500}, {24000, 8000, 0}, {22000, 8000, 0}, {9500, 3000, 0}, {50000, 6000, 40000}};
    for (const Keyed& c : keyed) {
        double u = -1, l = -1;
        HagoitaBoltDepths(c.span, u, l);
        EXPECT_EQ(u, c.upper) << c.span;
        EXPECT_EQ(l, c.lower) << c.span;
    }
    for (Byte f = 0; f < 8; ++f) EXPECT_EQ(MirrorBoltFace(MirrorBoltFace(f)), f);
    EXPECT_EQ(MirrorBoltFace(2), 4);
    EXPECT_EQ(MirrorBoltFace(5), 3);
    EXPECT_EQ(MirrorBoltFace(7), 7);
}

class PortalBolts : public ::testing::Test {
protected:
    TJointSettings S;
    TPortal F;
    TBoltAutoSettings A;
    TShikuEndRec T{};
    void SetUp() override {
        A.AutoPull = true;
        A.AutoHanger = true;
        T.Height.set(0, 5000);
        T.Height.set(1, 7500);
        T.NameCode.set(0, 11);
        T.NameCode.set(1, 22);
        T.NameCode.set(2, 33);
    }
    TShikuEndRec Place(Integer Member, Byte End, bool Partners = false) {
        TShikuEndRec r;
        PlaceHagoitaDefaults(Model(), Partners, Member, End, T, A, r);
        return r;
    }
};

TEST_F(PortalBolts, PullBoltThroughTheColumnIsOneSidedWithoutAnOppositeMember) {
    const TShikuEndRec r = Place(F.Girder, 0);
    EXPECT_EQ(Integer(r.Member), F.Girder);
    EXPECT_EQ(r.End, 0);
    EXPECT_EQ(r.InUse.get(0), 0xFF);
    EXPECT_EQ(r.BoltKind.get(0), 1);
    EXPECT_EQ(r.Partner.get(0), F.Col[0]);
    EXPECT_EQ(r.Height.get(0), 7500);  // an east-west member takes the slot-1 depth
    EXPECT_EQ(r.NameCode.get(0), 11);
    EXPECT_EQ(r.InUse.get(1), 0);
    EXPECT_EQ(r.BoltCode.get(0), -1);  // a fresh record
    // The sill lies under the column foot: no pull bolt at its ends.
    EXPECT_EQ(Place(F.Sill, 0).InUse.get(0), 0);
}

TEST_F(PortalBolts, TwoSidedPullBoltIsSharedWithTheMemberOnTheOppositeFace) {
    // A wider beam ends on the west face of column 0, 5 mm off the girder's line.
    const Integer outer = F.AddBeamAt({-100000, 500}, {-5250, 500}, 24000);
    {
        TBeamRec b = F.M->Beams[F.M->Beams.Count()];
        b.Width = 12000;
        F.M->Beams[F.M->Beams.Count()] = b;
    }
    const TShikuEndRec r = Place(F.Girder, 0, true);
    EXPECT_EQ(r.BoltKind.get(0), 2);
    EXPECT_EQ(r.NameCode.get(0), 22);
    EXPECT_EQ(r.Height.get(0), 7500);
    EXPECT_EQ(r.PartnerCounterbore.get(0), 0);
    EXPECT_EQ(Double(r.CoreOffset), 0);  // the narrower member
    const Integer k = FindShikuEnd(Model(), outer, 1);
    ASSERT_GT(k, 0);
    const TShikuEndRec p = F.M->ShikuEnds[k];
    EXPECT_EQ(p.InUse.get(0), 0xFF);
    EXPECT_EQ(p.BoltKind.get(0), 102);
    EXPECT_EQ(p.Partner.get(0), F.Col[0]);
    EXPECT_EQ(p.Height.get(0), 7500);
    EXPECT_EQ(p.NameCode.get(0), 22);
    EXPECT_EQ(Double(p.CoreOffset), 500);  // left of the way toward the girder's end
    // The opposite end, decided after, keeps the shared bolt and ends there.
    const TShikuEndRec q = Place(outer, 1, true);
    EXPECT_EQ(q.BoltKind.get(0), 102);
    EXPECT_EQ(q.InUse.get(1), 0);
}

TEST_F(PortalBolts, MemberRestingOnTheEndMovesThePullBoltToTheBottomFace) {
    const Integer over = F.AddBeamAt({15250, -50000}, {15250, 50000}, 21000);
    TBeamRec b = F.M->Beams[F.M->Beams.Count()];
    b.Z = 21000;  // its bottom on the girder's top
    F.M->Beams[F.M->Beams.Count()] = b;
    const TShikuEndRec r = Place(F.Girder, 0);
    EXPECT_EQ(r.InUse.get(0), 0);
    EXPECT_EQ(r.InUse.get(1), 0xFF);
    EXPECT_EQ(r.BoltKind.get(1), 1);
    EXPECT_EQ(r.Height.get(1), 16500);  // 240 mm less the 75 mm from the bottom
    EXPECT_NE(over, 0);
}

TEST_F(PortalBolts, BoltCommandSkipsHardwareEnds) {
    TKanaRec k{};
    k.JointNo = 77;
    k.Code = 1;
    F.M->Kana.Append(k);
    TBeamRec b = F.M->Beams[2];  // the beam into the girder
    b.JointNo1 = 77;
    F.M->Beams[2] = b;
    ReplaceHagoitaForKinds(Model(), A, T);
    EXPECT_EQ(FindShikuEnd(Model(), F.Beam, 0), 0);
    EXPECT_GT(FindShikuEnd(Model(), F.Girder, 0), 0);
    EXPECT_EQ(TKanaRec(F.M->Kana[1]).Code, 1);
}

TEST_F(PortalBolts, HangerBoltOnTheSideOfTheGirder) {
    const TShikuEndRec r = Place(F.Beam, 0);
    // Span 210 mm: one bolt 105 mm down; mid-span, beam left of the girder.
    EXPECT_EQ(r.InUse.get(2), 0xFF);
    EXPECT_EQ(r.BoltKind.get(2), 0);
    EXPECT_EQ(r.Partner.get(2), F.Girder);
    EXPECT_EQ(r.Height.get(2), 10500);
    EXPECT_EQ(r.NameCode.get(2), 33);
    EXPECT_EQ(r.InUse.get(3), 0);
    EXPECT_EQ(r.InUse.get(4), 0);
    // Shallower than the minimum depth: no hanger bolts.
    A.HangerDepthCondition = true;
    A.HangerMinDepth = 24000;
    EXPECT_EQ(Place(F.Beam, 0).InUse.get(2), 0);
    A.HangerDepthCondition = false;
    A.AutoHanger = false;
    EXPECT_EQ(Place(F.Beam, 0).InUse.get(2), 0);
}

TEST_F(PortalBolts, ThroughHangerBoltNearTheGirderEndIsRecordedOnBothSides) {
    // Two beams meet the girder at x = 10,000 from the north and the south.
    const Integer north = F.AddBeamAt({10000, 5250}, {10000, 100000}, 21000);
    const Integer south = F.AddBeamAt({10000, -5250}, {10000, -100000}, 21000);
    const TShikuEndRec r = Place(north, 0, true);
    // Within the beam's width of the girder's start: the upper face of the
    // start side, through to the member beyond.
    EXPECT_EQ(r.InUse.get(2), 0xFF);
    EXPECT_EQ(r.BoltKind.get(2), 103);
    const Integer k = FindShikuEnd(Model(), south, 0);
    ASSERT_GT(k, 0);
    const TShikuEndRec s = F.M->ShikuEnds[k];
    EXPECT_EQ(s.InUse.get(2), 0xFF);
    EXPECT_EQ(s.BoltKind.get(2), 3);
    EXPECT_EQ(s.Height.get(2), r.Height.get(2));
    EXPECT_EQ(s.Partner.get(2), F.Girder);
}

TEST_F(PortalBolts, ModelAndCommandsReachTheBoltsAndSideCodesThroughTheSeam) {
    {
        // Without installed rules the model's edits answer "not available".
        IModelJointRules* previous = TryModelJointRules();
        SetModelJointRules(nullptr);
        EXPECT_THROW(RedecideMemberEndJoints(Model(), F.Girder, 24000, 24000), EServiceNotAvailable);
        SetModelJointRules(previous);
    }
    TModelJointRulesScope installed;
    IModelJointRules& rules = ModelJointRules();
    // The end rebuild of a depth change stores the girder's pull bolts.
    RedecideMemberEndJoints(Model(), F.Girder, 24000, 24000);
    const Integer k = FindShikuEnd(Model(), F.Girder, 1);
    ASSERT_GT(k, 0);
    EXPECT_EQ(TShikuEndRec(F.M->ShikuEnds[k]).BoltKind.get(0), 1);
    // Side codes: only the zero ones are filled, all with base 1.
    TColmRec c = F.M->Columns[1];
    c.SideData[0] = 12;
    F.M->Columns[1] = c;
    rules.SetColumnSideCodes(*F.M, 1);
    const TColmRec got = F.M->Columns[1];
    EXPECT_EQ(got.SideData[0], 12);
    EXPECT_EQ(got.SideData[1], 21);
    EXPECT_EQ(TBeamRec(F.M->Beams[1]).AttrA, 21);  // no outline: west to east reads as 2
    EXPECT_FALSE(rules.PerimeterSideTest(*F.M, {0, 0}, 0, 100000, 10000));
    // The bolt command rewrites every beam end that is not hardware.
    rules.ReplaceHagoitaForKinds(*F.M, A, T);
    const Integer b = FindShikuEnd(Model(), F.Beam, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(TShikuEndRec(F.M->ShikuEnds[b]).BoltKind.get(2), 0);
    // Dividing the girder decides and bolts the two new ends.
    EXPECT_NO_THROW(DivideMemberAtById(Model(), F.Girder, {182000, 0}, {182000, 0}, {182000, 0}, 1000, true));
    EXPECT_GT(FindShikuEnd(Model(), F.Girder, 1), 0);
}

// A beam of 105 mm on storey 2 of the open model, its top Z off the level.
Integer StoreyTwoBeam(TPoint2D A, TPoint2D B, double Z, double Depth) {
    TBeamRec r{};
    r.Line = {A, B};
    r.Width = 10500;
    r.Depth = Depth;
    r.Z = Z;
    r.Floor = 2;
    return OfsBaseValue(kBaseBeam) + Model().Beams[AddBeam(Model(), r, 0, 0)].ID;
}

TEST(HangerBolts, ASixthPartnerIsLeftOut) {
    TJointSettings settings;
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const auto beam = StoreyTwoBeam;
    // Six shallow girders stacked along y = 0, each 60 mm deep, all within
    // the 360 mm depth of the beam that ends on them. Among 30 beams of a
    // row 10 m away (drawn before, between and after them), the girders
    // are still taken in the order they were drawn.
    auto row = [&](int From) {
        for (int i = From; i < From + 10; ++i) beam({i * 91000.0, 1000000}, {i * 91000.0 + 91000, 1000000}, 0, 24000);
    };
    row(0);
    std::vector<Integer> girders;
    for (int i = 0; i < 3; ++i) girders.push_back(beam({-100000, 0}, {100000, 0}, -6000.0 * i, 6000));
    row(10);
    for (int i = 3; i < 6; ++i) girders.push_back(beam({-100000, 0}, {100000, 0}, -6000.0 * i, 6000));
    row(20);
    const Integer end = beam({0, 5250}, {0, 100000}, 0, 36000);
    TBoltAutoSettings a;
    a.AutoHanger = true;
    TShikuEndRec t{};
    TShikuEndRec r;
    PlaceHagoitaDefaults(Model(), false, end, 0, t, a, r);
    // Five partners span 300 mm: one bolt 150 mm down, in the third girder.
    EXPECT_EQ(r.InUse.get(2), 0xFF);
    EXPECT_EQ(r.Partner.get(2), girders[2]);
    EXPECT_EQ(r.Height.get(2), 15000);
    EXPECT_EQ(r.InUse.get(3), 0);
}

// A girder of 20 bays of 910 mm with a beam ending on its north face at
// every inner grid point, and one 1 mm short of the face: the command bolts
// each beam that meets it (span 210 mm: one bolt 105 mm down, on one side
// face) and the short one not at all.
TEST(HangerBolts, EveryBeamAlongALongGirderAndNotOneShortOfIt) {
    TJointSettings settings;
    TScopedModel m;
    m->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
    const Integer girder = StoreyTwoBeam({0, 0}, {1820000, 0}, 0, 24000);
    std::vector<Integer> beams;
    for (int k = 1; k < 20; ++k) beams.push_back(StoreyTwoBeam({k * 91000.0, 5250}, {k * 91000.0, 100000}, 0, 21000));
    const Integer shortOne = StoreyTwoBeam({45500, 5350}, {45500, 100000}, 0, 21000);
    TBoltAutoSettings a;
    a.AutoHanger = true;
    TShikuEndRec t{};
    ReplaceHagoitaForKinds(Model(), a, t);
    for (Integer b : beams) {
        SCOPED_TRACE(b);
        const Integer k = FindShikuEnd(Model(), b, 0);
        ASSERT_GT(k, 0);
        const TShikuEndRec r = m->ShikuEnds[k];
        std::vector<size_t> used;
        for (size_t f = 2; f <= 5; ++f)
            if (r.InUse.get(f) != 0) used.push_back(f);
        ASSERT_EQ(used.size(), 1u);
        EXPECT_EQ(r.Partner.get(used[0]), girder);
        EXPECT_EQ(r.Height.get(used[0]), 10500);
        EXPECT_EQ(r.BoltKind.get(used[0]), 0);
    }
    const Integer k = FindShikuEnd(Model(), shortOne, 0);
    ASSERT_GT(k, 0);
    EXPECT_EQ(TShikuEndRec(m->ShikuEnds[k]).InUse.get(2), 0);
    // Each end has one record, the girder's two as well.
    EXPECT_EQ(m->ShikuEnds.Count(), 2 * (1 + 19 + 1));
}

TEST(JointEnvironment, SettingsRewrittenWithinTheSameSecondAreReadAgain) {
    TJointSettings s;
    // Same size, same second: only the bytes tell the files apart.
    SaveFileBytes(gIniSFile, "[仕口環境]\r\n仕口配置1_1_2=5\r\n");
    TMetalMaker maker;
    EXPECT_EQ(ReadJointRule(maker, 1, 1, 2), 5);
    SaveFileBytes(gIniSFile, "[仕口環境]\r\n仕口配置1_1_2=7\r\n");
    EXPECT_EQ(ReadJointRule(maker, 1, 1, 2), 7);
    DeleteFile(gIniSFile);
    EXPECT_EQ(ReadJointRule(maker, 1, 1, 2), 0);
}

// A whole-house command holds the files: inside the hold each one is read
// at its first ask and a rewrite is not read again (nested holds too);
// after the last hold ends the next call sees the rewrite.
TEST(JointEnvironment, HeldFilesAreReadOnceAndRewritesSeenAfterTheHold) {
    TJointSettings s;
    // The joint rule, the maker's scheme and a size table's code, each in its own file.
    const auto write = [&](const char* Rule, int Kind, const char* Code) {
        SaveFileBytes(gIniSFile, std::string("[仕口環境]\r\n仕口配置1_1_2=") + Rule + "\r\n");
        s.Maker(Kind, {});
        TArikamaSet t(0);
        t.GetTable(0).Add(Code);
        t.GirlSize.Add("240");
        t.ManSize.Add("210");
        t.SaveToFile(gIniMFile);
    };
    const auto seen = [](int Rule, int Kind, const char* Code) {
        EXPECT_EQ(CachedIniFile(gIniSFile)->ReadInteger("仕口環境", "仕口配置1_1_2", 0), Rule);
        EXPECT_EQ(CachedMetalMaker()->Kind, Kind);
        EXPECT_EQ(CachedArikamaSet(0)->GetTableCode(24000, 21000), Code);
    };
    write("5", 3, "A");
    {
        const TSettingsFilesHeld held;
        seen(5, 3, "A");
        write("7", 4, "B");
        {
            const TSettingsFilesHeld inner;
            seen(5, 3, "A");
        }
        seen(5, 3, "A");
    }
    seen(7, 4, "B");
    // A new hold reads the files as they are now, once more.
    write("9", 5, "C");
    const TSettingsFilesHeld again;
    seen(9, 5, "C");
}

}  // namespace
