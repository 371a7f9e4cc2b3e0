/*
 * Exercises the joint checks of the error search on small building models made by hand. The
 * fixture gives each test a fresh model, level heights and settings, and its helpers append
 * members and joints and return the ids by which errors name them. Where a check reads contacts,
 * the test fills the side lists first, either from the placed members or by hand, then runs the
 * check and reads the entries it left. The error list and the progress record live as long as the
 * test, so tests that run several cases clear the errors in between. Model lengths are hundredths
 * of a millimetre, while the distances set as ① are in millimetres.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/side_data.h"
#include "errorcheck/tests/check_run.h"
#include "errorcheck/tests/recording_progress.h"
#include "joints/hardware/end_partner_rule.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace {

// 3,300 mm, the same figure as entry 2 of LevelHeights in SetUp. Tests add it to a height above
// level 2 to get an absolute one, so the two must change together.
constexpr double kLevel2 = 330000;

// Walks both step tables and puts a null check in every slot. The registrations lie outside the
// fixture, so checks that one test installs would otherwise still be there for the next.
void UninstallAll() {
    for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
        for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
}

// Both bases have a member called Run, and the one in testing::Test is private, so an unqualified
// call would be ambiguous without the using declaration below.
class JointChecks : public ::testing::Test, protected TErrorCheckRun {
protected:
    using TErrorCheckRun::Run;  // not the test's own
    void SetUp() override {
        // The index is the level number: level 1 lies at 50000, level 2 at 330000, and 6 is the
        // highest level that has an entry.
        fModel->LevelHeights = {0, 50000, kLevel2, 610000, 610000, 610000, 610000};
        TMemIniFile none(fFolder.Dir() + "/none.ini");
        fEnv.LoadFromIni(&none);  // the built-in defaults
    }
    // GoogleTest calls this even after a failed ASSERT has left the test body early, so the
    // registrations are undone on that path too.
    void TearDown() override { UninstallAll(); }

    // Adds a beam on level 2 whose top is Z above that level. The default width of 10500 puts the
    // side faces 5250 either side of the line, which is where tests let another member's end
    // touch. The id returned is 2000000 + Id, so Id 2 gives 2000002. Ids are not checked for
    // duplicates.
    Integer Beam(Integer Id, TPoint2D A, TPoint2D B, double Z = 0, double Depth = 24000, double Width = 10500) {
        TBeamRec b{};
        b.ID = Id;
        b.Floor = 2;
        b.Width = Width;
        b.Depth = Depth;
        b.Z = Z;
        // -1 stands for an end without a joint. The zero left by the braces would not say that, so
        // it is set explicitly in each member built here that has joint numbers.
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        Model().Beams.Append(b);
        return 2000000 + Id;
    }
    // Finds the record by its ID rather than its position, since the two part ways once a beam is
    // deleted. The lists count from 1. With a repeated ID the first record wins, and an unknown id
    // throws so that a test cannot go on with a wrong record.
    TBeamRec& BeamRec(Integer OfsId) {
        auto& beams = Model().Beams;
        for (int32_t i = 1; i <= beams.Count(); ++i)
            if (2000000 + beams[i].ID == OfsId) return beams[i];
        throw std::runtime_error("no beam");
    }
    // Works as BeamRec does, with the column offset of 6000000.
    TColmRec& ColumnRec(Integer OfsId) {
        auto& columns = Model().Columns;
        for (int32_t i = 1; i <= columns.Count(); ++i)
            if (6000000 + columns[i].ID == OfsId) return columns[i];
        throw std::runtime_error("no column");
    }
    // A column from level 1 whose head is Head above level 2.
    Integer Column(Integer Id, TPoint2D At, double Head = -24000) {
        TColmRec c{};
        c.ID = Id;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        // The default head of -24000 is the underside of a default beam, whose top is at level 2
        // and whose depth is 24000, so the column just reaches the beam it carries.
        c.Z2 = c.Z2b = Head;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = At;
        Model().Columns.Append(c);
        return 6000000 + Id;
    }
    // Appends a joint record and returns its number, to be stored in JointNo1 or JointNo2 of the
    // member end that has it. Partner is the id of the mating member, or 0 for none. Values fill
    // the record from index 0, and their meaning depends on Code.
    Integer Joint(Integer Partner, Byte Code, std::vector<Double> Values = {}, Double Last = 0) {
        return AddKanaRec(Model(), Partner, Code, 0, Values, 0, 0, Last, 0, 0, 0, 0, 0);
    }
    // Derives the contact lists from the model as it stands, so it belongs after the members are
    // placed. Several tests move an end afterwards and go on with the lists built before the move.
    void BuildLists() { BuildSideLists(Model(), fSide, fColumnSide); }

    TScratchFolder fFolder;
    TScopedModel fModel;
};

// A beam on two columns and a second beam whose finish end rests on the
// first one's side face.
class BeamOnBeam : public JointChecks {
protected:
    // The main beam runs along y = 0 and its side face is at y = 5250, exactly where the second
    // beam finishes. The second top lies 30 mm lower, and its end has no joint yet.
    void SetUp() override {
        JointChecks::SetUp();
        fMain = Beam(1, {0, 0}, {364000, 0});
        Column(1, {0, 0});
        Column(2, {364000, 0});
        fSecond = Beam(2, {182000, 182000}, {182000, 5250}, -3000);
        BeamRec(fSecond).Flags |= 32;
    }
    Integer fMain = 0, fSecond = 0;
};

}  // namespace

TEST_F(BeamOnBeam, AnEndMeetingAPartnerWithoutAJointIsReported) {
    BuildLists();
    Run(CheckEndJointMissing);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 0);
    EXPECT_EQ(e[0].Member, fSecond);
    EXPECT_EQ(e[0].Floor, 2);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 182000);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 5250);
    // The height is relative to the floor of the entry, not absolute, so the -3000 given to Beam
    // comes back unchanged.
    EXPECT_DOUBLE_EQ(e[0].Value, -3000);  // its end top less the height of level 2
    EXPECT_EQ(fProgress.Messages, std::vector<std::string>{"エラー検索(端部に親部材ありで仕口なし)..."});
    EXPECT_EQ(fProgress.Steps, 1);

    Run(CheckEndJointMissing);
    EXPECT_EQ(fErrors.Count(), 1) << "a rerun adds nothing";

    // The list is emptied first, so the zero below can only mean that the joint silenced the
    // check, not that the earlier entry was matched again.
    fErrors.Clear();
    BeamRec(fSecond).JointNo2 = Joint(fMain, 2);
    Run(CheckEndJointMissing);
    EXPECT_EQ(fErrors.Count(), 0) << "the end has its dovetail";
}

TEST_F(BeamOnBeam, NearPartnerNeedsAReach) {
    BuildLists();
    Run(CheckNearPartner);
    EXPECT_EQ(fErrors.Count(), 0) << "with ① 0.0 kinds 3 to 5 find nothing";

    // Pulled 5 mm short of the face: within a reach of 10 mm, not of 4 mm.
    BeamRec(fSecond).Line.P2 = {182000, 5750};
    // The end at 5750 is 500 units from the face at 5250, which is 5 mm. A reach of 4 therefore
    // misses it and a reach of 10 finds it.
    fEnv.GetEnv(3).SetValue1(4);
    Run(CheckNearPartner);
    EXPECT_EQ(fErrors.Count(), 0);
    fEnv.GetEnv(3).SetValue1(10);
    Run(CheckNearPartner);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 3);
    EXPECT_EQ(e[0].Member, fSecond);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 5750);
}

TEST_F(BeamOnBeam, ColumnFootAboveABeamTop) {
    // A post on the main beam: its foot 3 mm above the beam's top.
    TColmRec c{};
    c.ID = 9;
    c.Width = c.Depth = 10500;
    // With both floors set to 2, foot and head are measured from level 2, where the main beam has
    // its top. The foot height of 300 is therefore also the gap, within the reach of 5 mm set
    // below.
    c.FloorLo = c.FloorHi = 2;
    c.Z1 = c.Z1b = 300;
    c.Z2 = c.Z2b = 200000;
    c.JointNo1 = c.JointNo2 = -1;
    c.Pos = {91000, 0};
    fModel->Columns.Append(c);
    BuildLists();
    fEnv.GetEnv(4).SetValue1(5);
    Run(CheckNearPartner);
    auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 4);
    EXPECT_DOUBLE_EQ(e[0].Value, 300);
    fErrors.Clear();
    // The post was appended last, so Count() is its position. Only Z1 goes to zero while Z1b stays
    // at 300, so the result rests on Z1 alone. A gap of zero is contact and is no error.
    fModel->Columns[fModel->Columns.Count()].Z1 = 0;  // standing on the top: gap 0
    Run(CheckNearPartner);
    EXPECT_EQ(fErrors.Count(), 0);
}

TEST_F(JointChecks, MemberListsHoldOfsIdsAfterADelete) {
    Beam(1, {0, 0}, {100000, 0});
    Beam(2, {0, 50000}, {100000, 50000});
    Beam(3, {0, 90000}, {100000, 90000});
    // Removes beam 1, so beams 2 and 3 move to positions 1 and 2. From here on a list made from
    // positions and a list made from IDs name different beams, and a check reporting by position
    // would blame the wrong one.
    fModel->Beams.DeleteAt(1);
    TStringList positions, ids;
    ListElementsOfKindsByMark(Model(), TElementKindSet{2}, &positions, 0);
    CollectMembersOfKinds(Model(), TElementKindSet{2}, ids);
    ASSERT_EQ(ids.Count(), 2);
    EXPECT_EQ(positions.Objects(0), 2000001);  // the position of beam 2
    EXPECT_EQ(ids.Objects(0), 2000002);
    EXPECT_EQ(ids.Objects(1), 2000003);
}

TEST_F(JointChecks, ADamagedFloorLevelSkipsTheMember) {
    const Integer b = Beam(1, {0, 0}, {100000, 0});
    // LevelHeights has entries 0 to 6, so floor 9 has no height. The check has to pass over such a
    // member without throwing and without an entry.
    BeamRec(b).Floor = 9;
    BeamRec(b).Flags |= 16;
    // The entry is written by hand, so the check is the step that meets the damaged record, not
    // the building of the lists.
    fSide.AddObject("0", b);
    EXPECT_NO_THROW(Run(CheckEndJointMissing));
    EXPECT_EQ(fErrors.Count(), 0);
}

namespace {

// The side list entry of a member that carries the given (member, end)s on
// its long faces.
std::string Carrying(std::initializer_list<std::pair<Integer, Integer>> Ends) {
    TSideDataList work;
    // The position is raised before each call, so the contacts lie at 30000, 50000 and so on and
    // no two share a place.
    double pos = 10000;
    for (const auto& [id, end] : Ends) AddSideContact(work, id, 0, end, {0, 0}, pos += 20000);
    return SideDataListToCommaText(work);
}

}  // namespace

TEST_F(JointChecks, PinwheelRingIsOneEntry) {
    const Integer b1 = Beam(1, {0, 0}, {364000, 0});
    const Integer b2 = Beam(2, {364000, 0}, {364000, 364000});
    const Integer b3 = Beam(3, {364000, 364000}, {0, 364000});
    const Integer b4 = Beam(4, {0, 364000}, {0, 0});
    const Integer loose = Beam(5, {100000, 100000}, {100000, 0});
    // Each beam's second end rests on the next one; the loose beam rests on b1.
    auto run = [&](bool Closed, bool WithLoose) {
        // Both lists outlive the lambda, so each call starts them afresh. Otherwise links from the
        // previous variant could close a ring that this one leaves open.
        fSide.Clear();
        fErrors.Clear();
        // An entry names the beams resting on its owner: b1 rests on b2, b2 on b3, b3 on b4. Only
        // b4 listed under b1 leads back to the start, so leaving it out breaks the ring.
        if (Closed && WithLoose) fSide.AddObject(Carrying({{b4, 1}, {loose, 0}}), b1);
        else if (Closed) fSide.AddObject(Carrying({{b4, 1}}), b1);
        else if (WithLoose) fSide.AddObject(Carrying({{loose, 0}}), b1);
        else fSide.AddObject(Carrying({}), b1);
        fSide.AddObject(Carrying({{b1, 1}}), b2);
        fSide.AddObject(Carrying({{b2, 1}}), b3);
        fSide.AddObject(Carrying({{b3, 1}}), b4);
        if (WithLoose) fSide.AddObject(Carrying({}), loose);
        Run(CheckPinwheel);
        return Entries();
    };
    auto e = run(true, false);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 16);
    EXPECT_EQ(e[0].Floor, 2);
    EXPECT_EQ(e[0].Items.CommaText(), "2000001,2000002,2000003,2000004");
    e = run(true, true);
    ASSERT_EQ(e.size(), 1u) << "the loose beam is pruned";
    EXPECT_EQ(e[0].Items.CommaText(), "2000001,2000002,2000003,2000004");
    EXPECT_TRUE(run(false, false).empty()) << "b4 rests on a column: the ring is broken";
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(卍組み)...");

    // A rerun over the list that holds the floor's entry adds nothing.
    run(true, false);
    // Called directly because the lambda would clear the error list first, and the entry already
    // there is what this step needs.
    Run(CheckPinwheel);
    EXPECT_EQ(fErrors.Count(), 1);
}

namespace {

// A flat roof face 1,000 mm above level 2 over a square and its roof body.
void FlatRoof(BuildingModel& M, double SlopeNum) {
    TRoofBodyRec body{};
    body.ID = 1;
    body.Floor = 2;
    // The pitch is held as hundredths of the setting's unit: a SlopeNum of 250 meets the limit of
    // 2.5.
    body.SlopeNum = SlopeNum;
    M.RoofBodies.Append(body);
    TRoofFaceRec f{};
    f.Floor = 2;
    f.RoofBodyID = 1;
    // The other coefficients stay zero, so C times z plus D = 0 gives z = 1000. The plane is in
    // millimetres, unlike the outline, and the same face is found at kLevel2 + 100000 in model
    // units.
    f.PlaneC = 1;
    f.PlaneD = -1000;
    const TPoint2D pts[] = {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}, {0, 0}};
    // Five points are written but four are counted, as the last repeats the first to close the
    // outline. Points count from 0 here.
    f.PointCount = 4;
    for (size_t i = 0; i < 5; ++i) f.Outline.set(i, pts[i]);
    M.RoofFaces.Append(f);
}

void Hip(BuildingModel& M, Integer Id, Byte Kind) {
    TRosuRec r{};
    r.ID = Id;
    r.Kind = Kind;
    r.Floor = 2;
    r.Width = r.Depth = 10500;
    r.P1 = {0, 0};
    r.P2 = {200000, 200000};
    // Both ends lie 100000 above level 2, in the plane of FlatRoof, and the middle of the line is
    // at (100000, 100000), inside the face. That is the point and height the check is expected to
    // report.
    r.Z1 = r.Z2 = 100000;
    M.Rosu.Append(r);
}

}  // namespace

TEST_F(JointChecks, HipOnALowPitchRoof) {
    struct Case {
        double Pitch;
        Byte Kind;
        // The limit itself is allowed: 249 is below 2.5 and reported, 250 is not. At a pitch of
        // 100, kind 20 is reported and kind 21 is left alone.
        bool Reported;
    } cases[] = {{249, 19, true}, {250, 19, false}, {100, 20, true}, {100, 21, false}};
    EXPECT_DOUBLE_EQ(fEnv.GetEnv(64).Value1, 2.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pitch);
        TScopedModel m;
        // The case's own model takes over the fixture's levels, since its roof and hip are both
        // placed relative to level 2.
        m->LevelHeights = fModel->LevelHeights;
        FlatRoof(*m, c.Pitch);
        Hip(*m, 7, c.Kind);
        fErrors.Clear();
        Run(CheckLowPitchHipValley);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u);
        if (!c.Reported) continue;
        EXPECT_EQ(e[0].Kind, 64);
        EXPECT_EQ(e[0].Member, 3000007);
        EXPECT_DOUBLE_EQ(e[0].Value, 100000);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
        EXPECT_DOUBLE_EQ(e[0].Point.Y, 100000);
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(緩勾配隅木谷木アリ)...");
}

TEST_F(JointChecks, HipAtAnotherHeightFindsNoFace) {
    FlatRoof(*fModel, 100);
    Hip(*fModel, 7, 19);
    // The hip now climbs from 100000 to 120000, so its middle is at 110000 and no longer lies in
    // the flat face at 100000.
    fModel->Rosu[1].Z2 = 120000;
    Run(CheckLowPitchHipValley);
    EXPECT_EQ(fErrors.Count(), 0);
    // The result is the face's position counted from 1, and 0 means none. The outline belongs to
    // the face, but 1 mm outside it fails, and so does a height off by a single unit of 0.01 mm.
    EXPECT_EQ(FindRoofFaceAtHeight(*fModel, {200000, 0}, kLevel2 + 100000), 1) << "a point on the outline counts";
    EXPECT_EQ(FindRoofFaceAtHeight(*fModel, {200000, -100}, kLevel2 + 100000), 0);
    EXPECT_EQ(FindRoofFaceAtHeight(*fModel, {200000, 1}, kLevel2 + 100001), 0);
}

TEST_F(JointChecks, ColumnHeadThroughTheRoof) {
    // Flat roof 1,000 mm above level 2 over a post whose head is 1,200 mm up.
    FlatRoof(*fModel, 100);
    fModel->RoofFaces[1].Layer = RoofMemberCategory(15);
    const Integer c = Column(1, {100000, 100000}, 120000);
    // This head at 90000 stays under the roof at 100000, so it must not be reported although it
    // stands inside the outline.
    Column(2, {200000, 200000}, 90000);
    Column(3, {0, 200000}, 120000);  // on the outline: not examined
    BuildLists();
    Enable({6});
    Run(CheckColumnAboveRoof);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 6);
    EXPECT_EQ(e[0].Member, c);
    // The value is the height of the roof over the post, not of its head: 100000 + 330000 - 50000
    // = 380000 above level 1.
    EXPECT_DOUBLE_EQ(e[0].Value, 100000 + kLevel2 - 50000);  // above level 1, the post's floor
    EXPECT_TRUE(fProgress.Messages.empty()) << "this check shows no progress";
}

TEST_F(JointChecks, CantileverKinds) {
    Enable({75, 76, 77});
    EXPECT_DOUBLE_EQ(fEnv.GetEnv(75).Value1, 1000);
    struct Case {
        const char* What;
        double Length;           // mm
        std::vector<double> At;  // mm from the start, columns under the beam
        // Kinds expected in order of entry. With columns at 0 and 1000 under 2200, the free part
        // is 1200 and longer than the 1000 behind it. A column 104.99 beyond the start still
        // supports it, but at 105 the whole 1500 counts as free and exceeds the 1000 of kind 75.
        std::vector<int> Kinds;
    } cases[] = {
        {"held at both ends", 3640, {0, 3640}, {}},
        {"free end of exactly ①", 1000, {0}, {75}},
        {"shorter than ①", 999, {0}, {}},
        {"1P < 1000 < 1200: the support too near the held end", 2200, {0, 1000}, {76, 77}},
        {"800 from the held end", 2000, {0, 800}, {76}},
        {"a column 104.99 mm beyond the end still holds it", 1500, {-104.99, 1500}, {}},
        {"one at 105 mm does not count", 1500, {-105, 1500}, {75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TScopedModel m;
        m->LevelHeights = fModel->LevelHeights;
        Beam(1, {0, 0}, {c.Length * 100, 0});
        Integer id = 1;
        // Columns are numbered from 2, and the millimetres of the table become model units here.
        for (double at : c.At) Column(++id, {at * 100, 0});
        fErrors.Clear();
        Run(CheckCantilever);
        std::vector<int> kinds;
        for (const auto& e : Entries()) kinds.push_back(e.Kind);
        EXPECT_EQ(kinds, c.Kinds);
        if (!Entries().empty()) {
            // The entry is placed at the middle of the beam: half of Length times 100 is Length
            // times 50.
            EXPECT_DOUBLE_EQ(Entries()[0].Point.X, c.Length * 50);
            EXPECT_EQ(Entries()[0].Items.Count(), 1);
        }
    }
    CheckBeamDepthRank(TErrorCheckArgs{fEnv, fProgress, fErrors, fSide, fColumnSide, fMaker, Model(), 0});
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(横架材持出しエラー)...");
}

TEST_F(JointChecks, SplicesAndTheColumnBelow) {
    // The two beams meet end to end at x = 300000. Each joint names the other beam as its partner,
    // with the male half on a's finish and the female half on b's start.
    const Integer a = Beam(1, {0, 0}, {300000, 0});
    const Integer b = Beam(2, {300000, 0}, {600000, 0});
    BeamRec(a).JointNo2 = Joint(b, 5);  // male
    BeamRec(b).JointNo1 = Joint(a, 6);  // female
    Column(1, {350000, 0});             // 500 mm from b's start, under it
    Enable({50, 55, 161});
    Run(CheckSpliceColumnBelow);
    auto e = Entries();
    ASSERT_EQ(e.size(), 1u) << "① 0.0 reports every female end";
    EXPECT_EQ(e[0].Kind, 50);
    EXPECT_EQ(e[0].Member, b);
    fErrors.Clear();
    // The column is 50000 units from the end, exactly 500 mm. Not being reported at that value
    // shows that the limit is inclusive.
    fEnv.GetEnv(50).SetValue1(500);
    Run(CheckSpliceColumnBelow);
    EXPECT_EQ(fErrors.Count(), 0);

    // Replaces only b's joint. The column 500 mm away is near enough to support this one, so
    // nothing is reported until it moves to distance zero, which does not count as support.
    BeamRec(b).JointNo1 = Joint(a, 3);  // 茶臼, a column within 910 mm
    Run(CheckSpliceColumnBelow);
    EXPECT_EQ(fErrors.Count(), 0);
    fModel->Columns[1].Pos = {300000, 0};  // right under the end: no support
    Run(CheckSpliceColumnBelow);
    e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 161);

    fErrors.Clear();
    Run(CheckSpliceSection);
    EXPECT_EQ(fErrors.Count(), 0) << "equal sections";
    // Only b becomes deeper, 300 mm against 240, yet the entry names a and lies at a's finish.
    BeamRec(b).Depth = 30000;
    Run(CheckSpliceSection);
    e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 55);
    EXPECT_EQ(e[0].Member, a) << "the male end is examined";
    EXPECT_DOUBLE_EQ(e[0].Point.X, 300000);
}

TEST_F(JointChecks, HousingRemainders) {
    const Integer main = Beam(1, {0, 0}, {364000, 0});
    struct Case {
        double Z, Position;  // the housed beam's top above level 2, which remainders
        bool Reported;
    } cases[] = {
        {0, 1, false}, {1000, 1, true}, {1000, 0, false}, {-20000, 0, true}, {-20000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Z << " position " << c.Position);
        const Integer p = Beam(2, {182000, 182000}, {182000, 5250}, c.Z, 12000);
        BeamRec(p).JointNo2 = Joint(main, 19, {0, 0, 0, c.Position});
        fSide.Clear();
        fSide.AddObject(Carrying({{p, 1}}), main);
        fErrors.Clear();
        Run(CheckHousingRemainder);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Member, p);
        }
        // The next case adds a beam with ID 2 again. If this one stayed, BeamRec would return the
        // old record and the new joint would go to the wrong beam.
        fModel->Beams.DeleteAt(fModel->Beams.Count());
    }
}

TEST_F(JointChecks, JoistEnds) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, 24000);
    fSide.AddObject("0", beam);
    auto joist = [&](Integer Id, TPoint2D A, TPoint2D B, Integer J1, Integer J2) {
        TJoistRec j{};
        j.ID = Id;
        j.Floor = 2;
        j.Depth = 4500;
        j.Width = 4500;
        j.JointNo1 = J1;
        j.JointNo2 = J2;
        j.Line = {A, B};
        fModel->Joists.Append(j);
    };
    Enable({150, 151});
    joist(1, {100000, 5250}, {100000, 90000}, -1, -1);       // rests on the beam, no joint
    joist(2, {200000, 5250}, {200000, 90000}, Joint(beam, 48), -1);
    // Starts 0.01 mm off the face, so its jointless start meets nothing and is no error of kind
    // 150. Its joint is at the far end, y = 90000, where no beam lies, which gives kind 151.
    joist(3, {300000, 5251}, {300000, 90000}, -1, Joint(beam, 48));  // its joint carries nothing
    Run(CheckJoistEndPartner);
    std::vector<std::pair<int, Integer>> found;
    for (const auto& e : Entries()) found.emplace_back(e.Kind, e.Member);
    EXPECT_EQ(found, (std::vector<std::pair<int, Integer>>{{150, 5000001}, {151, 5000003}}));
    EXPECT_DOUBLE_EQ(Entries()[0].Point.Y, 5250);
    EXPECT_DOUBLE_EQ(Entries()[0].Value, 0);
}

TEST_F(JointChecks, KabutoDovetailsFromBothFaces) {
    // Serves for its id only. Every case builds beam 1 again in its own model and gets the same
    // 2000001.
    const Integer main = Beam(1, {0, 0}, {364000, 0}, 0, 24000, 12000);
    struct Case {
        double Apart;  // mm along the main beam
        double Reach;
        // Half widths of 5000 and 6000 make the dovetails clear each other from 110 mm apart, so
        // 109.99 still overlaps. Across the 120 mm main beam, two reaches of 50 leave 20 mm
        // between the tips, while two of 60.01 cross by 0.02 mm.
        bool Reported;
    } cases[] = {{109.99, 70, true}, {110, 70, false}, {50, 50, false}, {50, 60.01, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Apart);
        TScopedModel m;
        m->LevelHeights = fModel->LevelHeights;
        Beam(1, {0, 0}, {364000, 0}, 0, 24000, 12000);
        const Integer left = Beam(2, {100000, 100000}, {100000, 6000}, 0, 24000, 10000);
        const Integer right = Beam(3, {100000 + c.Apart * 100, -100000}, {100000 + c.Apart * 100, -6000}, 0, 24000, 12000);
        const Integer same = Beam(4, {100000, 90000}, {100000, 6000}, 0, 24000, 10000);
        BeamRec(left).JointNo2 = Joint(main, 4, {c.Reach * 100});
        BeamRec(right).JointNo2 = Joint(main, 4, {c.Reach * 100});
        BeamRec(same).JointNo2 = Joint(main, 4, {c.Reach * 100});
        fErrors.Clear();
        Run(CheckKabutoEaveOverlap);
        // The right beam also faces the one called same, which has the width and place of left,
        // yet one entry is expected: the main beam is reported once, not per pair.
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0) << "pairs from the same face are never reported";
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Member, main);
        }
    }
}

TEST_F(JointChecks, HipEndCuts) {
    auto hip = [&](std::vector<TPoint2D> Shape, double Z1, double Z2) {
        TScopedModel m;
        TRosuRec r{};
        r.ID = 4;
        r.Kind = 19;
        r.Floor = 2;
        r.P1 = {0, 0};
        r.P2 = {100000, 0};
        r.Z1 = Z1;
        r.Z2 = Z2;
        const int32_t i = m->Rosu.Append(r);
        TRosuExtRec x{};
        x.OwnerID = 4;
        // Outline points count from 1 here, so element k of the vector becomes point k + 1.
        for (size_t k = 0; k < Shape.size(); ++k) x.Outline.set(k + 1, Shape[k]);
        // The outline lives in a record parallel to the member's, at the same position, and
        // OwnerID repeats the member's ID.
        m->Rosu.Par(i) = x;
        fErrors.Clear();
        Run(CheckHipValleyEndShape);
        return Entries();
    };
    // Points 1..9: the low end's cut 1-2 and 9-8, the high end's 4-3 and 6-7.
    const std::vector<TPoint2D> square = {{0, -5000}, {0, 5000}, {100000, 5000}, {100000, -5000}, {50000, 0},
                                          {100000, -4000}, {100000, 4000}, {0, 4000}, {0, -4000}};
    EXPECT_TRUE(hip(square, 0, 0).empty());
    std::vector<TPoint2D> skewed = square;
    // The line from point 6 to point 7 now runs from x 99000 to x 100000 and is no longer square
    // to the hip.
    skewed[5] = {99000, -4000};  // point 6: the high end's side lines no longer across
    skewed[0] = {1000, -5000};   // point 1 at the low end
    auto e = hip(skewed, 0, 50000);
    ASSERT_EQ(e.size(), 2u);
    // The high end is reported before the low one. With Z2 higher that is P2 at x = 100000, and
    // when Z1 is higher it becomes P1 at x = 0.
    EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
    EXPECT_DOUBLE_EQ(e[1].Point.X, 0);
    e = hip(skewed, 50000, 0);  // start higher: the ends swap, the points stay
    ASSERT_EQ(e.size(), 2u);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 0);
    EXPECT_EQ(e[0].Member, 3000004);
}

TEST_F(JointChecks, BraceAgainstAJoist) {
    TJoistRec j{};
    j.ID = 1;
    j.Floor = 2;
    j.Width = j.Depth = 4500;
    j.Z = -4500;  // top 45 mm below level 2
    j.JointNo1 = j.JointNo2 = -1;
    j.Line = {{0, 50000}, {200000, 50000}};
    fModel->Joists.Append(j);
    THiuchiRec h{};
    h.ID = 3;
    h.Floor = 2;
    h.Width = 9000;
    h.Depth2 = 9000;
    h.JointNo1 = h.JointNo2 = -1;
    // Runs diagonally and crosses the joist's line at (50000, 50000), well inside both, so only
    // the height decides whether they collide.
    h.Line = {{0, 100000}, {100000, 0}};
    struct Case {
        double Drop;
        bool Hit;
    } cases[] = {{8000, true}, {-1000, false}};  // overlapping; 10 mm above the joist
    for (const Case& c : cases) {
        h.Drop = c.Drop;
        // The first case appends the brace and later ones overwrite it, so the model holds a
        // single brace throughout.
        if (fModel->Hiuchi.Count() == 0) fModel->Hiuchi.Append(h);
        fModel->Hiuchi[1] = h;
        fErrors.Clear();
        Run(CheckHiuchiInterference);
        ASSERT_EQ(fErrors.Count(), c.Hit ? 1 : 0) << c.Drop;
        if (c.Hit) {
            EXPECT_EQ(Entries()[0].Member, 10000003);
        }
    }
    fModel->Joists[1].JoistType = 3;  // a ceiling joist is no candidate
    // Goes back to the height that did collide, so that the joist's type is the only reason left
    // for finding nothing.
    h.Drop = cases[0].Drop;
    fModel->Hiuchi[1] = h;
    fErrors.Clear();
    Run(CheckHiuchiInterference);
    EXPECT_EQ(fErrors.Count(), 0);
}

TEST_F(JointChecks, FloorPanelWithoutAName) {
    TFlplRec named{}, bare{};
    named.Name.set("F1");
    bare.Floor = 2;
    bare.Z = 1200;
    fModel->Floors.Append(named);
    // Neither record is given an ID, so the expected 9000002 comes from this panel's position in
    // the list, behind the named one.
    const int32_t i = fModel->Floors.Append(bare);
    TFlplShapeRec s{};
    s.PointCount = 3;
    s.Outline.set(0, {0, 0});
    s.Outline.set(1, {90000, 0});
    s.Outline.set(2, {0, 90000});
    fModel->Floors.Par(i) = s;
    Run(CheckFloorPlywoodName);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Member, 9000002);
    // The centroid of the triangle: (0 + 90000 + 0) / 3 = 30000.
    EXPECT_DOUBLE_EQ(e[0].Point.X, 30000);
    EXPECT_DOUBLE_EQ(e[0].Value, 1200);
}

TEST_F(JointChecks, FullSearchShowsItsSteps) {
    TScopedOpenProjectIniFile ini{fFolder.Dir() + "/環境.ini"};
    TScopedGlobal<std::string> metal{gMetalPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物"};
    SetErrorRoofSpecQuery(nullptr);  // 屋根仕様 0
    // Registers the checks outside the fixture; TearDown takes them out again.
    InstallJointErrorChecks();
    Beam(1, {0, 0}, {364000, 0});
    RunErrorSearch(Model(), 1, fErrors, fProgress);
    // The first and last messages are left out of the comparison, so the search must have shown at
    // least two. The order matters, and a check without a message, such as the one for columns
    // above a roof, has no line here.
    std::vector<std::string> shown(fProgress.Messages.begin() + 1, fProgress.Messages.end() - 1);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "エラー検索(端部に親部材ありで仕口なし)...",
                         "エラー検索(端部に近接する相手材あり)...",
                         "エラー検索(小さい梁が大きい梁を受けている)...",
                         "エラー検索(合板名称なし)...",
                         "エラー検索(卍組み)...",
                         "エラー検索(火打ちと部材の干渉)...",
                         "エラー検索(大入れ加工残り幅)...",
                         "エラー検索(端部仕口の相手材が無い)...",
                         "エラー検索(根太端部に親部材ありで仕口なし)...",
                     }));
    EXPECT_EQ(fProgress.Steps, fProgress.Max);
}

namespace {

// Swaps a master list of the program for a test's own.
template <class L>
class TScopedMaster {
public:
    // Members are initialised in the order they are declared: the reference binds to the slot,
    // then the program's list moves out of it. The body then puts an empty list in its place.
    explicit TScopedMaster(std::unique_ptr<L>& Slot) : fSlot(Slot), fSaved(std::move(Slot)) {
        fSlot = std::make_unique<L>();
    }
    // Moving the saved list back also destroys the test's own. The slot is held by reference, so
    // it has to outlive this object, as the global masters do.
    ~TScopedMaster() { fSlot = std::move(fSaved); }
    L& operator*() { return *fSlot; }
    L* operator->() { return fSlot.get(); }

private:
    std::unique_ptr<L>& fSlot;
    std::unique_ptr<L> fSaved;
};

}  // namespace

TEST_F(JointChecks, EndHardwareLeavingTheMember) {
    TScopedMaster<TList_MetalData> beamMetal(gMastBeamMetal);
    TMetalData d;
    d.Code = 7;
    // The beam is 24000 deep and the hardware 20000 long, so offsets 0 to 4000 keep it inside. -1
    // passes the one edge and 4001 the other.
    d.SetInt(15, 20000);  // 200 mm long
    beamMetal->AddCopy(d);
    const Integer b = Beam(1, {0, 0}, {300000, 0});  // 240 mm deep
    fSide.AddObject("0", b);
    struct Case {
        double Code, Offset;
        bool Reported;
    } cases[] = {{7, 0, false}, {7, 4000, false}, {7, -1, true}, {7, 4001, true}, {8, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Code << " at " << c.Offset);
        // Code 1 marks hardware and the first value is its code in the master. Code 8 has no row
        // there, so its length is unknown and nothing is reported even at offset -1.
        BeamRec(b).JointNo2 = Joint(0, 1, {c.Code}, c.Offset);
        fErrors.Clear();
        Run(CheckEndHardwareProtrusion);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Kind, 18);
            EXPECT_DOUBLE_EQ(Entries()[0].Point.X, 300000);
        }
    }
}

TEST_F(JointChecks, EndJointWithoutItsPartner) {
    TScopedMaster<TList_MetalData> colmMetal(gMastColmMetal);
    TMetalData post;
    post.Code = 30;
    // Exempts the column end that uses it whatever the maker's placement type, so c2 is absent
    // from both results.
    post.SetInt(3, 5);  // a hardware that needs no partner
    colmMetal->AddCopy(post);
    TMetalData type7;
    type7.Code = 31;
    type7.SetInt(10, 7);
    colmMetal->AddCopy(type7);

    const Integer a = Beam(1, {0, 0}, {300000, 0});
    const Integer b = Beam(2, {300000, 0}, {600000, 0});
    BeamRec(a).JointNo1 = Joint(2000099, 2);  // the partner was deleted
    BeamRec(a).JointNo2 = Joint(b, 5);
    const Integer c1 = Column(1, {0, 0});
    const Integer c2 = Column(2, {600000, 0});
    const Integer c3 = Column(3, {900000, 0});
    ColumnRec(c1).JointNo1 = Joint(6000099, 2);
    ColumnRec(c2).JointNo1 = Joint(0, 1, {30});
    // On the 2F: hardware at a 1F foot has the foundation to stand on.
    ColumnRec(c3).FloorLo = 2;
    ColumnRec(c3).FloorHi = 3;
    ColumnRec(c3).JointNo1 = Joint(0, 1, {31});
    fMaker.Kind = 0;
    Run(CheckEndJointPartner);
    std::vector<std::tuple<int, Integer, int>> found;
    for (const auto& e : Entries()) found.emplace_back(e.Kind, e.Member, e.Floor);
    // Sorted by kind, member and floor, so the expectation does not depend on the order in which
    // the check visits the members.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::tuple<int, Integer, int>>{{67, c1, 1}, {68, a, 2}}));

    fErrors.Clear();
    fMaker.Kind = 3;  // type 7 hardware exempts only under placement type 0
    Run(CheckEndJointPartner);
    // c3 joins the two earlier entries, as its type 7 hardware is no longer exempt.
    EXPECT_EQ(fErrors.Count(), 3);
    EXPECT_FALSE(EndNeedsPartner(kKindBeam, TKanaRec{}, fMaker, false)) << "no joint, no partner needed";
}

// Hardware at the foot of a 1F column with no sill under it stands on the
// foundation and waits for no member; the same hardware at its head, at a
// 2F foot or at a strut's foot waits for one, and so does a tenon at a 1F
// foot.
TEST_F(JointChecks, HardwareAtAFirstStoreyFootStandsOnTheFoundation) {
    TScopedMaster<TList_MetalData> colmMetal(gMastColmMetal);
    TMetalData holdDown;
    // Only the code is set, so neither exemption of the previous test applies and the result
    // depends on where the hardware sits.
    holdDown.Code = 6;
    colmMetal->AddCopy(holdDown);
    const Integer first = Column(1, {0, 0});
    ColumnRec(first).JointNo1 = Joint(0, 1, {6});
    ColumnRec(first).JointNo2 = Joint(0, 1, {6});
    const Integer second = Column(2, {300000, 0});
    ColumnRec(second).FloorLo = 2;
    ColumnRec(second).FloorHi = 3;
    ColumnRec(second).JointNo1 = Joint(0, 1, {6});
    const Integer tenon = Column(3, {600000, 0});
    ColumnRec(tenon).JointNo1 = Joint(0, 20);
    fMaker.Kind = 8;
    Run(CheckEndJointPartner);
    std::vector<std::tuple<int, Integer, int>> found;
    for (const auto& e : Entries()) found.emplace_back(e.Kind, e.Member, e.Floor);
    std::sort(found.begin(), found.end());
    // The first column appears with floor 2, which is its head; its foot on floor 1 is the end
    // that is exempt. The tenon is reported at just such a foot, because the exemption is for
    // hardware.
    EXPECT_EQ(found, (std::vector<std::tuple<int, Integer, int>>{{67, first, 2}, {67, second, 2}, {67, tenon, 1}}));
    TKanaRec k{};
    k.Code = 1;
    // Matches the joints made above with value 6. The two calls below differ only in the kind of
    // member.
    k.Values.set(0, 6);
    EXPECT_FALSE(EndNeedsPartner(kKindColumn, k, fMaker, true));
    EXPECT_TRUE(EndNeedsPartner(kKindTuka, k, fMaker, true)) << "a strut never stands on the foundation";
}

TEST_F(JointChecks, RafterOverAKabutoDovetail) {
    const Integer b = Beam(1, {0, 0}, {300000, 0});
    BeamRec(b).JointNo2 = Joint(0, 4, {5000});  // the tip 50 mm beyond the end
    auto rafter = [&](double Z, TPoint2D P2) {
        // Leaves one rafter in the list for each call, so an earlier one cannot cause the hit.
        fModel->Taru.SetCount(0);
        TTaruRec r{};
        r.Kind = 33;
        r.Floor = 2;
        r.Width = r.Depth = 4500;
        r.Z1 = r.Z2 = Z;
        // Runs along x = 305000, straight over the tip at 300000 + 5000, and not over the beam
        // itself, which ends at 300000. Only a rafter passing beyond the tip counts.
        r.P1 = {305000, -100000};
        r.P2 = P2;
        fModel->Taru.Append(r);
        fErrors.Clear();
        Run(CheckKabutoRafter);
        return Entries();
    };
    auto e = rafter(0, {305000, 100000});
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 65);
    EXPECT_EQ(e[0].Member, b);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 305000);
    EXPECT_DOUBLE_EQ(e[0].Value, 0);
    EXPECT_TRUE(rafter(30000, {305000, 100000}).empty()) << "above the beam";
    EXPECT_TRUE(rafter(0, {305000, 0}).empty()) << "the rafter ends at the tip";
}

TEST_F(JointChecks, DeeperMemberOnTheSide) {
    const Integer main = Beam(1, {0, 0}, {300000, 0});
    const Integer deep = Beam(2, {100000, 100000}, {100000, 5250}, 0, 30000);
    const Integer equal = Beam(3, {200000, 100000}, {200000, 5250});
    TSideDataList work;
    AddSideContact(work, deep, 0, 1, {100000, 5250}, 100000);
    AddSideContact(work, equal, 0, 1, {200000, 5250}, 200000);
    // The same deep beam again, this time from below. The single entry at x = 100000 shows that
    // only contacts on the side faces are compared.
    AddSideContact(work, deep, cSideBelow, 1, {150000, 0}, 150000);
    fSide.AddObject(SideDataListToCommaText(work), main);
    Run(CheckCarriedDeeperMember);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 7);
    EXPECT_EQ(e[0].Member, main);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(小さい梁が大きい梁を受けている)...");
}

TEST_F(JointChecks, ColumnHeadCarryingAnotherColumn) {
    const Integer lower = Column(1, {0, 0}, 0);
    TColmRec upper{};
    upper.ID = 2;
    upper.Width = upper.Depth = 10500;
    upper.FloorLo = upper.FloorHi = 2;
    upper.Z2 = upper.Z2b = 280000;
    upper.JointNo1 = upper.JointNo2 = -1;
    // The lower column's half width is 5250, so the upper centre lies exactly on its edge and
    // still counts. At 5251 it does not, although the two sections still overlap.
    upper.Pos = {5250, 0};  // on the lower column's head outline
    fModel->Columns.Append(upper);
    BuildLists();
    TBuzaiInfoRec c{};
    ASSERT_TRUE(ReadMember(Model(), lower, c));
    EXPECT_TRUE(IsColumnHeadCovered(Model(), fColumnSide, c));
    // The lists are not rebuilt, so the changed answer comes from the position read from the
    // model.
    fModel->Columns[2].Pos = {5251, 0};
    EXPECT_FALSE(IsColumnHeadCovered(Model(), fColumnSide, c));
}

TEST_F(JointChecks, StrapBoltRunsIntoAJoist) {
    TScopedMaster<TList_MastGeneral> hago(gMastHagoBolt);
    TMastGeneral row;
    row.SetInt(0, 1500);  // reach 150 mm
    row.SetInt(4, 60);    // 6 mm wide
    hago->Append(row);
    // The test sets no code itself, so it reads the one the list holds. This list counts from 0,
    // unlike the model's lists.
    const Integer code = hago->Get(0)->Code;
    const Integer a = Beam(1, {0, 0}, {300000, 0});
    const Integer p = Beam(2, {305250, -100000}, {305250, 100000});
    // As the placement writes it: the master code in the name field, the
    // bolt code -1.
    TShikuEndRec end{};
    end.Member = a;
    end.End = 1;
    for (size_t slot = 0; slot < 8; ++slot) end.BoltCode.set(slot, -1);
    for (size_t slot : {0, 2, 3}) {
        end.InUse.set(slot, 1);
        end.Partner.set(slot, p);
        end.NameCode.set(slot, code);
        end.Height.set(slot, 12000);
    }
    end.BoltKind.set(3, 1);  // a kind of slot the check skips
    fModel->ShikuEnds.Append(end);
    auto joist = [&](double Z) {
        // Replaces the joist but leaves the end records alone, so the record appended at the end
        // of the test adds to the first one.
        fModel->Joists.SetCount(0);
        TJoistRec j{};
        j.ID = 1;
        j.Floor = 2;
        j.Width = j.Depth = 4500;
        j.Z = Z;
        j.JointNo1 = j.JointNo2 = -1;
        j.Line = {{303000, -50000}, {303000, -2000}};
        fModel->Joists.Append(j);
        fErrors.Clear();
        Run(CheckStrapBoltInterference);
        return Entries();
    };
    // The strap of slot 2 runs along the beam's right face at 305 to 335 mm
    // below its top.
    auto e = joist(-11000);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 33);
    EXPECT_EQ(e[0].Member, 5000001);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, -2000);  // the joist end nearer the bolt
    EXPECT_TRUE(joist(0).empty()) << "the joist lies above the strap";
    // Two records now describe the same end and joist, and the collision must still be one entry.
    fModel->ShikuEnds.Append(end);  // a second record of the same end
    EXPECT_EQ(joist(-11000).size(), 1u);
}

TEST_F(JointChecks, HorizontalEndNearAColumn) {
    Column(1, {0, 0}, 0);  // its head level with the beam tops
    const Integer b = Beam(1, {0, -100000}, {0, -5750});
    BuildLists();
    fEnv.GetEnv(3).SetValue1(20);
    struct Case {
        double EndY;
        // The column's face is at y = -5250, and 20 mm more gives -7250 as the last end still
        // reported. At -4000 the end is already inside the column, which is no near miss.
        bool Reported;
    } cases[] = {{-5750, true}, {-4000, false}, {-7250, true}, {-7251, false}};  // ① 20 mm from the face
    for (const Case& c : cases) {
        SCOPED_TRACE(c.EndY);
        BeamRec(b).Line.P2 = {0, c.EndY};
        fErrors.Clear();
        Run(CheckNearPartner);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Kind, 3);
        }
    }
}
