// The checks of hardware, pipes, bolts and machining data, called directly
// with their kinds enabled by hand; the machining build is a stand-in that
// hands each member the data a case needs.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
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
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "errorcheck/tests/check_run.h"
#include "errorcheck/tests/recording_progress.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/scoped_global.h"

namespace machining_checks_test {

namespace {

// Lengths in the model are hundredths of a millimetre, so these are 500 mm and 3300 mm. Thresholds
// of the error kinds are whole millimetres, which is why numbers of both scales appear side by
// side below.
constexpr double kLevel1 = 50000, kLevel2 = 330000;

// What the stand-in build gives a member (by OfsID): a result and the
// fields it fills.
struct TFakeBuild {
    // Zero is a build without flags. KakoBit(BuildFailed) makes a check pass over the member and
    // leave a note.
    TKakoResultSet Result = 0;
    // May be empty: FakeBuild tests it before the call and then hands over the cleared record as
    // it is.
    std::function<void(TKakoData&)> Fill;
};
// Members whose stand-in build stops, with the reason it gives.
std::map<Integer, std::string>& FakeStops() {
    // A static inside the function exists from its first use on and is shared by all tests in the
    // process, so SetUp has to empty it.
    static std::map<Integer, std::string> m;
    return m;
}
// Keyed by the member's address, such as 2000001, and not by the index that the builder receives.
std::map<Integer, TFakeBuild>& FakeBuilds() {
    static std::map<Integer, TFakeBuild> m;
    return m;
}
// Addresses in the order the builder was called, failed builds included, so a test can tell a
// member that was skipped after its build from one that was not visited.
std::vector<Integer>& BuiltMembers() {
    static std::vector<Integer> v;
    return v;
}
// Turns the index into an address, logs it, and wipes the record before Fill runs, so that nothing
// an earlier member left in the joints or rafter lists can pass for data of this one. A member
// without an entry in FakeBuilds gets the empty record and result 0.
TKakoResultSet FakeBuild(TKakoMode, TNCSet&, Integer Index, TKakoData& Kako) {
    const Integer id = MemberIdFromIndex(Model(), Index);
    BuiltMembers().push_back(id);
    Kako.Clear();
    Kako.StartJoint = TKanaRec{};
    Kako.EndJoint = TKanaRec{};
    Kako.TaruList[0].Clear();
    Kako.TaruList[1].Clear();
    const auto it = FakeBuilds().find(id);
    if (it == FakeBuilds().end()) return 0;
    if (it->second.Fill) it->second.Fill(Kako);
    // Reached just for members that have an entry in FakeBuilds, so a stop needs an entry in both
    // maps. The exception leaves after Fill, with the record already filled.
    if (const auto stop = FakeStops().find(id); stop != FakeStops().end()) throw EKakoBuildError(stop->second);
    return it->second.Result;
}

// Replaces a global master list with an empty one for the life of this object. The old list is
// held in fSaved and moved back by the destructor, which also destroys the temporary list. The
// slot is held by reference and must outlive this object; two of these on the same slot have to
// end in reverse order.
template <class L>
class TScopedMaster {
public:
    // fSaved takes the old list in the initialiser, which leaves the slot null until the body puts
    // the empty list there.
    explicit TScopedMaster(std::unique_ptr<L>& Slot) : fSlot(Slot), fSaved(std::move(Slot)) {
        fSlot = std::make_unique<L>();
    }
    ~TScopedMaster() { fSlot = std::move(fSaved); }
    L* operator->() { return fSlot.get(); }

private:
    std::unique_ptr<L>& fSlot;
    std::unique_ptr<L> fSaved;
};

// Common ground of the tests: a model with seven floor levels, default thresholds, all kinds off
// and FakeBuild in place of the machining build. A test fills the model, the side lists and
// FakeBuilds, switches on the kinds it wants, calls Run with one check and reads the entries.
class MachiningChecks : public ::testing::Test, protected TErrorCheckRun {
protected:
    using TErrorCheckRun::Run;  // not the test's own
    void SetUp() override {
        fModel->LevelHeights = {0, kLevel1, kLevel2, 610000, 610000, 610000, 610000};
        TMemIniFile none(fFolder.Dir() + "/none.ini");
        fEnv.LoadFromIni(&none);  // the built-in defaults
        // Comes after LoadFromIni, which would otherwise set the kinds again. The thresholds
        // loaded there stay, and several tests assert them before relying on them, such as 3.0 for
        // kind 15.
        for (int k = 0; k < cErrorKindCount; ++k) fEnv.GetEnv(k).SetEnabled(false);
        FakeBuilds().clear();
        FakeStops().clear();
        BuiltMembers().clear();
        ErrorSearchNotes().clear();
        // The hook is process-wide and stays in force until TearDown or until a test replaces it.
        SetCheckKakoBuilder(FakeBuild);
    }
    void TearDown() override {
        // Null brings back the real build, which the test of the real build also relies on.
        SetCheckKakoBuilder(nullptr);
        FakeBuilds().clear();
    }

    // Appends a beam and returns its address, which joints, side lists and expectations use. The
    // table counts from 1, so the first beam added is Beams[1]. Both ends start without a joint,
    // marked by -1; a test that needs one writes JointNo1 or JointNo2 afterwards. Line and Line2
    // are set alike, so a test that moves a beam has to change both.
    Integer Beam(Integer Id, TPoint2D A, TPoint2D B, double Z = 0, double Depth = 24000, Byte Floor = 2) {
        TBeamRec b{};
        b.ID = Id;
        b.Floor = Floor;
        b.Width = 10500;
        b.Depth = Depth;
        b.Z = Z;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = b.Line2 = {A, B};
        Model().Beams.Append(b);
        return 2000000 + Id;
    }
    // Foot and Head take numbers returned by Joint, with -1 for no joint. The head offset of
    // -24000 matches the underside of a beam of the default depth of 240 mm.
    Integer Column(Integer Id, TPoint2D At, Byte Lo = 1, Byte Hi = 2, Integer Foot = -1, Integer Head = -1) {
        TColmRec c{};
        c.ID = Id;
        c.Width = c.Depth = 10500;
        c.FloorLo = Lo;
        c.FloorHi = Hi;
        c.Z2 = c.Z2b = -24000;
        c.JointNo1 = Foot;
        c.JointNo2 = Head;
        c.Pos = c.RefPoint = At;
        Model().Columns.Append(c);
        return 6000000 + Id;
    }
    // Returns the record instead of appending it, because sills and sleepers share this type and
    // go into different tables.
    TSillRec SillRec(Integer Id, TPoint2D A, TPoint2D B, double Z) {
        TSillRec s{};
        s.ID = Id;
        s.Width = s.Depth = 10500;
        s.Z = Z;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = s.Line2 = {A, B};
        return s;
    }
    // Drop is measured downwards from the floor level, so the default puts the brace 120 mm below
    // it and a negative value raises it above.
    void Brace(Integer Id, TPoint2D A, TPoint2D B, double Drop = 12000) {
        THiuchiRec h{};
        h.ID = Id;
        h.Floor = 2;
        h.Width = 9000;
        h.Depth2 = 9000;
        h.Drop = Drop;
        h.JointNo1 = h.JointNo2 = -1;
        h.Line = {A, B};
        Model().Hiuchi.Append(h);
    }
    // Adds a joint record and returns the number to store in JointNo1 or JointNo2. Partner is a
    // member address, or 0 where the case needs none. For code 1 the first value is the hardware's
    // code. Last is the tenon's length in one test and the distance by which hardware is set down
    // in others. Numbers must be taken after Kana is cleared, since the records they refer to go
    // with it.
    Integer Joint(Integer Partner, Byte Code, std::vector<Double> Values = {}, Double X = 0, Double Y = 0,
                  Double Last = 0) {
        return AddKanaRec(Model(), Partner, Code, 0, Values, X, Y, Last, 0, 0, 0, 0, 0);
    }
    // Takes millimetres while the model holds hundredths: a threshold of 20 is compared with a
    // distance of 2000.
    void Threshold(int Kind, double Mm) { fEnv.GetEnv(Kind).SetValue1(Mm); }

    // Declared before fJointFile, whose path is built from this folder when the fixture is
    // constructed.
    TScratchFolder fFolder;
    TScopedModel fModel;
    TScopedOpenProjectIniSFile fJointFile{fFolder.Dir() + "/仕口設定.ini"};
};

}  // namespace

// Brace and sleeper contacts -------------------------------------------------

TEST_F(MachiningChecks, BraceEndWithoutPartnerIsReportedByItself) {
    // The beam is 105 mm wide, so its face lies at y = 5250 and holds the brace's first end. The
    // second end, at (150000, 50000), touches nothing and is the point reported.
    Beam(1, {0, 0}, {364000, 0});
    Brace(1, {100000, 5250}, {150000, 50000});  // first end on the beam's face
    Enable({53});
    Run(CheckHiuchiPartner);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 53);
    // Brace addresses are 10000000 plus the ID.
    EXPECT_EQ(e[0].Member, 10000001);
    EXPECT_EQ(e[0].Floor, 2);
    // The value is the level relative to the floor, so a Drop of 12000 comes back as -12000.
    EXPECT_DOUBLE_EQ(e[0].Value, -12000);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 150000);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 50000);
    EXPECT_EQ(fProgress.Messages, std::vector<std::string>{"エラー検索(火打ち相手材なし)..."});

    // At the beam's very end, or only touching its height range: no partner.
    fErrors.Clear();
    Model().Hiuchi.Clear();
    Brace(2, {0, 5250}, {100000, 5250});
    Brace(3, {200000, 5250}, {250000, 5250}, -4500);  // bottom at the beam's top
    Run(CheckHiuchiPartner);
    // Brace 2 gives one entry, for its end at the very start of the beam; its other end has a
    // partner. Brace 3 gives two: its centre is 4500 above the level and half its depth is 4500,
    // so its underside is at 0, level with the beam's top, and neither end overlaps the beam.
    EXPECT_EQ(fErrors.Count(), 3);
}

TEST_F(MachiningChecks, SleeperAgainstSillWithAnotherTop) {
    Model().Sills.Append(SillRec(1, {0, 0}, {364000, 0}, 0));
    struct TCase {
        double SleeperZ;
        bool Reported;
    };
    // With a threshold of 0 a difference in either direction counts, down to 0.01 mm: -500 and 1
    // are reported and equal tops are not.
    for (const TCase c : {TCase{-500, true}, TCase{0, false}, TCase{1, true}}) {
        SCOPED_TRACE(c.SleeperZ);
        Model().Sleepers.Clear();
        fErrors.Clear();
        // The sleeper starts on the sill's face at y = 5250, half the sill's width from its axis,
        // and that is where the finding is placed.
        Model().Sleepers.Append(SillRec(1, {100000, 5250}, {100000, 91000}, c.SleeperZ));
        Enable({56});
        ASSERT_DOUBLE_EQ(fEnv.GetEnv(56).Value1, 0.0);
        Run(CheckFloorHeight);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (!c.Reported) continue;
        const auto e = Entries()[0];
        EXPECT_EQ(e.Kind, 56);
        EXPECT_EQ(e.Member, 1000001);
        EXPECT_EQ(e.Floor, 1);
        EXPECT_DOUBLE_EQ(e.Value, c.SleeperZ);
        EXPECT_DOUBLE_EQ(e.Point.Y, 5250);
    }
}

TEST_F(MachiningChecks, BraceNearAMaleSplice) {
    // The male beam ends at x = 182000 with a 鎌継手オス projecting 150 mm.
    const Integer male = Beam(1, {0, 0}, {182000, 0});
    Model().Beams[1].JointNo2 = Joint(0, 5);
    Beam(2, {182000, 0}, {364000, 0});
    // The joint record of code 5 is given no length, so the projection of 150 mm has to come from
    // the machining data.
    FakeBuilds()[male] = {0, [](TKakoData& K) { K.EndExtension = 15000; }};
    Enable({54});
    // r = √2 × 90 / 2 = 63.64 mm: on the female member within 150 + r, on the
    // male member within r of its end.
    Brace(1, {182000 + 21000, 5250}, {250000, 80000});
    // The limits are 150 + 63.64 = 213.64 mm on the female member and 63.64 mm on the male one.
    // Brace 1 at 210 mm and brace 2 at 60 mm fall inside, while brace 3 at 70 mm and brace 4 at
    // 220 mm fall outside.
    Brace(2, {182000 - 6000, -5250}, {120000, -80000});
    Brace(3, {182000 - 7000, 5250}, {120000, 80000});
    Brace(4, {182000 + 22000, 5250}, {250000, 80000});
    Run(CheckSpliceHiuchi);
    std::vector<Integer> members;
    for (const auto& e : Entries()) members.push_back(e.Member);
    EXPECT_EQ(members, (std::vector<Integer>{10000001, 10000002}));
}

// Column tenon offsets -------------------------------------------------------

TEST_F(MachiningChecks, ColumnTenonOffsetsFromTheirThresholds) {
    struct TCase {
        const char* Name;
        std::vector<int> Enabled;
        // The column's width, then the x and y offsets of the foot tenon and of the head tenon, so
        // 750 is 7.5 mm.
        double Width, Fx, Fy, Hx, Hy;
        // The kinds expected, compared in full with those found; an empty list means that nothing
        // may be reported.
        std::vector<Integer> Kinds;
    };
    // Kind 152 accepts a foot offset of exactly 7.5 mm and none at all, but reports 7.4 and 8 mm.
    // On a 105 mm column the same 7.5 mm is kind 163. With 153 and 154 both on, a head offset
    // leads to one of them: 5 mm gives 153 and 7.5 mm gives 154.
    const std::vector<TCase> cases = {
        {"foot at exactly 7.5 mm", {152}, 12000, 750, 0, 0, 0, {}},
        {"foot at 7.4 mm", {152}, 12000, 740, 0, 0, 0, {152}},
        {"foot at 8 mm", {152}, 12000, 0, 800, 0, 0, {152}},
        {"105 mm column, foot at 7.5 mm", {152, 163}, 10500, 750, 0, 0, 0, {163}},
        {"120 mm column, foot at 7.5 mm", {152, 163}, 12000, 750, 0, 0, 0, {}},
        {"head offset only", {152, 153, 154}, 12000, 0, 0, 500, 0, {153}},
        {"head at exactly 7.5 mm", {152, 153, 154}, 12000, 0, 0, 750, 0, {154}},
        {"foot beyond the column limit", {153, 154}, 12000, 300, 0, 0, 0, {154}},
        {"105 mm column, head offset", {164}, 10500, 0, 0, 0, 100, {164}},
        {"no offsets", {152, 153, 154, 163, 164}, 10500, 0, 0, 0, 0, {}},
    };
    const Integer column = Column(1, {91000, 91000});
    // The list pairs a text of side contacts with a member's address; "0" is used for a member
    // that has no contacts.
    fColumnSide.AddObject("0", column);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fErrors.Clear();
        // Switches off what the case before left on, since its kinds would otherwise add findings
        // to this one.
        for (int k : {152, 153, 154, 163, 164}) fEnv.GetEnv(k).SetEnabled(false);
        for (int k : c.Enabled) fEnv.GetEnv(k).SetEnabled(true);
        // Captures the case by value, because the function is stored in a global map and outlives
        // the loop variable.
        FakeBuilds()[column] = {0, [c](TKakoData& K) {
                                    K.Width = c.Width;
                                    K.StartJoint.Real145 = c.Fx;
                                    K.StartJoint.Real153 = c.Fy;
                                    K.EndJoint.Real145 = c.Hx;
                                    K.EndJoint.Real153 = c.Hy;
                                }};
        Run(CheckColumnTenonOffset);
        EXPECT_EQ(KindsFound(), c.Kinds);
        for (const auto& e : Entries()) {
            EXPECT_EQ(e.Member, column);
            EXPECT_EQ(e.Floor, 1);
            EXPECT_DOUBLE_EQ(e.Value, 0);
            EXPECT_DOUBLE_EQ(e.Point.X, 91000);
        }
    }
}

TEST_F(MachiningChecks, AMemberWhoseBuildFailsIsSkipped) {
    const Integer broken = Column(1, {0, 0});
    const Integer sound = Column(2, {91000, 0});
    const Integer stopped = Column(3, {182000, 0});
    fColumnSide.AddObject("0", broken);
    fColumnSide.AddObject("0", sound);
    fColumnSide.AddObject("0", stopped);
    // An offset of 1 mm on a 120 mm column is a finding of kind 152. All three columns get it, so
    // the two that are not reported can only have been passed over because of their builds.
    auto offset = [](TKakoData& K) {
        K.Width = 12000;
        K.StartJoint.Real145 = 100;
    };
    FakeBuilds()[broken] = {KakoBit(BuildFailed), offset};
    FakeBuilds()[sound] = {0, offset};
    // Needed although this build throws: FakeBuild looks at FakeStops after it has found an entry
    // here.
    FakeBuilds()[stopped] = {0, offset};
    FakeStops()[stopped] = "柱の高さが0です。";
    Enable({152});
    Run(CheckColumnTenonOffset);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Member, sound);
    ASSERT_EQ(ErrorSearchNotes().size(), 2u);
    EXPECT_NE(ErrorSearchNotes()[0].find(std::to_string(broken)), std::string::npos);
    // A build that stops says why in the note.
    EXPECT_NE(ErrorSearchNotes()[1].find(std::to_string(stopped)), std::string::npos);
    EXPECT_NE(ErrorSearchNotes()[1].find("（柱の高さが0です。）"), std::string::npos);
    // All three were built in the order of the side list, so a failed or stopped build does not
    // end the run for the members after it.
    EXPECT_EQ(BuiltMembers(), (std::vector<Integer>{broken, sound, stopped}));
}

TEST_F(MachiningChecks, SpliceCentresOffsetSideways) {
    const Integer first = Beam(1, {0, 0}, {182000, 0});
    const Integer second = Beam(2, {182000, 2000}, {364000, 2000});
    fSide.AddObject("0", first);
    fSide.AddObject("0", second);
    Enable({156});
    // The axes are 2000 apart, which is exactly 20 mm, so an offset equal to the threshold is
    // already reported.
    Threshold(156, 20);
    Run(CheckSpliceCentreOffset);
    ASSERT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(Entries()[0].Member, first);
    EXPECT_DOUBLE_EQ(Entries()[0].Point.X, 182000);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(継手の材芯が20mm以上ずれている)...");

    fErrors.Clear();
    // The second beam moves to the other side of the first one's axis by the same 20 mm; the
    // offset counts without its sign.
    Model().Beams[2].Line = Model().Beams[2].Line2 = {{182000, -2000}, {364000, -2000}};
    Run(CheckSpliceCentreOffset);
    EXPECT_EQ(fErrors.Count(), 1) << "offset to the other side";

    fErrors.Clear();
    // The start moves back to x = 100000, so the beams run side by side up to 182000 instead of
    // meeting end to end, and there is no splice to measure.
    Model().Beams[2].Line = Model().Beams[2].Line2 = {{100000, -2000}, {364000, -2000}};
    Run(CheckSpliceCentreOffset);
    EXPECT_EQ(fErrors.Count(), 0) << "overlapping along its length";

    fProgress.Messages.clear();
    // A threshold of 0 turns the check off before it announces itself, hence no progress message
    // at all.
    Threshold(156, 0);
    Run(CheckSpliceCentreOffset);
    EXPECT_TRUE(fProgress.Messages.empty());
}

// Rafter housings, tenons, two-level bolts -----------------------------------

TEST_F(MachiningChecks, RafterHousingReachingTheThreshold) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    Enable({58});
    Threshold(58, 20);
    struct TCase {
        double Depth;
        bool Reported;
    };
    // 20 mm is 2000 here. A depth short of it by 5e-5 still counts as reached, which absorbs
    // rounding in computed depths, while 1999, short by 0.01 mm, does not.
    for (const TCase c : {TCase{2000, true}, TCase{2000 - 5e-5, true}, TCase{1999, false}, TCase{2500, true}}) {
        SCOPED_TRACE(c.Depth);
        fErrors.Clear();
        FakeBuilds()[beam] = {0, [c](TKakoData& K) {
                                  K.Floor = 2;
                                  K.StartPt = {0, 0};
                                  K.EndPt = {364000, 0};
                                  // Puts the beam's top 10 mm below its floor level, from which
                                  // the expected value of -1000 follows.
                                  K.StartTop = K.EndTop = kLevel2 - 1000;
                                  K.Width = 10500;
                                  // The index of the list is the side of the beam. Centre runs
                                  // along the axis from the start, so 91000 becomes x = 91000, and
                                  // side 1 moves the point by half the width to y = 5250.
                                  TBeamTaru* t = K.TaruList[1].Add();
                                  t->Drop = c.Depth;
                                  t->Centre = 91000;
                              }};
        Run(CheckRafterHousingDepth);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (!c.Reported) continue;
        const auto e = Entries()[0];
        EXPECT_EQ(e.Kind, 58);
        EXPECT_EQ(e.Member, beam);
        EXPECT_NEAR(e.Point.X, 91000, 1e-6);
        EXPECT_NEAR(e.Point.Y, 5250, 1e-6);  // side 1: to the left of the axis
        EXPECT_NEAR(e.Value, -1000, 1e-6);
    }
}

TEST_F(MachiningChecks, TwoLevelBoltsCloserThanTwiceBoltC) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    struct TCase {
        double Gap;
        Byte Kind;
        bool Reported;
    };
    // The limit is 2 × 30 = 60 mm, or 6000, and lies outside the reported range. A gap of -100
    // shows that the order of the two bolts does not matter. Bolt kinds 1, 2 and 102 are examined
    // here, while kind 3 is left alone even at 1 mm.
    for (const TCase c : {TCase{5999, 1, true}, TCase{6000, 1, false}, TCase{-100, 2, true}, TCase{100, 3, false},
                          TCase{100, 102, true}}) {
        SCOPED_TRACE(c.Gap);
        fErrors.Clear();
        Model().ShikuEnds.Clear();
        TShikuEndRec r{};
        r.Member = beam;
        // End 1 is the finish of the beam, so a finding is placed at x = 364000.
        r.End = 1;
        r.InUse.set(0, 1);
        r.InUse.set(1, 1);
        r.BoltKind.set(0, c.Kind);
        r.BoltKind.set(1, c.Kind);
        r.Height.set(0, 3000);
        // The first bolt stays at 3000 and the second moves by the gap, so Gap alone decides the
        // case.
        r.Height.set(1, 3000 + c.Gap);
        AddShikuEnd(Model(), r);
        Enable({60});
        Run(CheckTwoLevelBolts);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_DOUBLE_EQ(Entries()[0].Point.X, 364000);
        }
    }
}

TEST_F(MachiningChecks, TenonsMeetingInsideAMember) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    Enable({59});
    // The two tenons of 120 mm use up the 240 mm of the beam, and the 0 mm left is below this
    // threshold of 10. The cases therefore differ just in whether the tenons are close enough in
    // plan to be compared.
    Threshold(59, 10);
    struct TCase {
        double Apart;
        bool Reported;
    };
    // 30√2 mm = 42.426 mm apart in plan is the limit of comparing.
    for (const TCase c : {TCase{4242, true}, TCase{4243, false}, TCase{6000, false}}) {
        SCOPED_TRACE(c.Apart);
        fErrors.Clear();
        Model().Columns.Clear();
        // The joints are made anew for each case, so the old records go together with the columns
        // that referred to them.
        Model().Kana.Clear();
        // Tenons of 120 mm into a 240 mm beam leave nothing.
        Column(1, {91000, 0}, 1, 2, -1, Joint(beam, 20, {}, 0, 0, 12000));
        // Both columns stand at the same point, and the distance comes from the Y offset of the
        // upper foot tenon. The limit is 4242.6 in model units, so 4242 is compared and 4243 is
        // not.
        Column(2, {91000, 0}, 2, 3, Joint(beam, 26, {}, 0, c.Apart, 12000), -1);
        Run(CheckColumnTenonGap);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_NEAR(Entries()[0].Point.X, 91000, 1e-6);
        }
    }
}

// Rafter notches -------------------------------------------------------------

TEST_F(MachiningChecks, LoweredBeamCrossedByARafterWithoutNotch) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0}, -1000);
    fSide.AddObject("0", beam);
    TTaruRec r{};
    r.ID = 1;
    r.Floor = 2;
    r.P1 = {100000, -91000};
    r.P2 = {100000, 91000};
    Model().Taru.Append(r);
    Enable({160});
    Run(CheckLoweredBeamRafterNotch);
    ASSERT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(Entries()[0].Kind, 160);
    // The finding is placed at the middle of the beam, 364000 / 2, and not at x = 100000 where the
    // rafter crosses.
    EXPECT_DOUBLE_EQ(Entries()[0].Point.X, 182000);
    EXPECT_DOUBLE_EQ(Entries()[0].Value, -1000);

    fErrors.Clear();
    // One rafter entry on either list of the built data is what the check looks for; here it sits
    // in list 0 with no sizes filled in.
    FakeBuilds()[beam] = {0, [](TKakoData& K) { K.TaruList[0].Add(); }};
    Run(CheckLoweredBeamRafterNotch);
    EXPECT_EQ(fErrors.Count(), 0) << "the beam has its rafter notch";

    // Without this the notch from the step before would still excuse the beam. Now the level alone
    // has to, with the rafter still crossing.
    FakeBuilds().clear();
    Model().Beams[1].Z = 0;
    Run(CheckLoweredBeamRafterNotch);
    EXPECT_EQ(fErrors.Count(), 0) << "a beam level with its floor";
}

// Pipes against pipes --------------------------------------------------------

class PipeChecks : public MachiningChecks {
protected:
    void SetUp() override {
        MachiningChecks::SetUp();
        // The placement type that these tests start from; the test of type seven overwrites it
        // before it runs the check.
        fMaker.Kind = 4;
    }
    // Field 2 holds a pipe length in tenths of a millimetre: 600 is 60 mm and comes out of
    // ColumnPipeHardware as 6000. Field 10 is the family, on which the placement rules depend. A
    // code added here is what column joints name as their first value.
    void Hardware(Integer Code, Integer Field2, Integer Field10 = 0) {
        TMetalData d;
        d.Code = Code;
        d.SetInt(2, Field2);
        d.SetInt(10, Field10);
        fColmMetal->AddCopy(d);
    }
    // A beam with a column below and a column above at 1 m from its start.
    Integer BeamBetweenColumns(double Depth, Integer Below, Integer Above) {
        // Comes first because both column joints name it as their partner. Below and Above are
        // hardware codes, passed as the first value of a joint of code 1 at the lower column's
        // head and at the upper column's foot.
        const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, Depth);
        const Integer lower = Column(1, {100000, 0}, 1, 2, -1, Joint(beam, 1, {double(Below)}));
        const Integer upper = Column(2, {100000, 0}, 2, 3, Joint(beam, 1, {double(Above)}), -1);
        TSideDataList work;
        // The lower column meets the beam with its end 1 and the upper one with its end 0, both
        // 100000 along the beam. The check reads the pairing from this list, so positions and ends
        // have to agree with the columns above.
        AddSideContact(work, lower, cSideBelow, 1, {100000, 0}, 100000);
        AddSideContact(work, upper, cSideAbove, 0, {100000, 0}, 100000);
        fSide.AddObject(SideDataListToCommaText(work), beam);
        return beam;
    }
    TScopedMaster<TList_MetalData> fColmMetal{gMastColmMetal};
};

TEST_F(PipeChecks, PipesFromBelowAndAboveWorkedByHand) {
    Hardware(75, 750);
    Hardware(72, 720);
    Enable({15});
    ASSERT_DOUBLE_EQ(fEnv.GetEnv(15).Value1, 3.0);
    // 150 - 75 - 75 = 0 mm of wood left: reported.
    const Integer beam = BeamBetweenColumns(15000, 75, 75);
    Run(CheckPipePipeInterference);
    ASSERT_EQ(fErrors.Count(), 1);
    const auto e = Entries()[0];
    EXPECT_EQ(e.Kind, 15);
    EXPECT_EQ(e.Member, beam);
    EXPECT_EQ(e.Floor, 2);
    EXPECT_DOUBLE_EQ(e.Point.X, 100000);
    EXPECT_DOUBLE_EQ(e.Value, 0);
    EXPECT_EQ(fProgress.Messages, std::vector<std::string>{"エラー検索(パイプとパイプが干渉する(縦材3mm 横材3mm))..."});
    // The list still holds the first finding, and the same finding made again must not appear
    // twice.
    Run(CheckPipePipeInterference);
    EXPECT_EQ(fErrors.Count(), 1) << "a rerun adds nothing";

    // 150 - 72 - 75 = 3 mm, not clearly below 3.
    fErrors.Clear();
    // BeamBetweenColumns uses the IDs 1 and 2 again, so the old members and their side list have
    // to go first. The old joint records may stay: the new columns refer to new numbers.
    Model().Beams.Clear();
    Model().Columns.Clear();
    fSide.Clear();
    BeamBetweenColumns(15000, 72, 75);
    Run(CheckPipePipeInterference);
    EXPECT_EQ(fErrors.Count(), 0);
}

TEST_F(PipeChecks, PlacementTypeSevenShallowBeamsTakeNoFamilyTwoPipe) {
    Hardware(2, 600, 2);
    Hardware(50, 600, 50);
    Hardware(60, 600, 0);
    struct TCase {
        Integer Code;
        int Placement;
        double Depth;
        bool NoPipe;
    };
    // Family 2 loses its pipe under type 7 at 105 mm but keeps it at 120 mm, and keeps it under
    // type 4. Family 50 has none even in a 300 mm beam, under type 7 or 0. Code 999 is in no
    // master: its length is 0, yet NoPipe stays false, so the two answers differ in meaning.
    for (const TCase c : {TCase{2, 7, 10500, true}, TCase{2, 7, 12000, false}, TCase{2, 4, 10500, false},
                          TCase{50, 7, 30000, true}, TCase{50, 0, 30000, true}, TCase{60, 7, 10500, false},
                          TCase{999, 7, 12000, false}}) {
        SCOPED_TRACE(testing::Message() << c.Code << " type " << c.Placement << " depth " << c.Depth);
        const TPipeHardware hw = ColumnPipeHardware(c.Code, c.Placement, c.Depth);
        EXPECT_EQ(hw.NoPipe, c.NoPipe);
        EXPECT_DOUBLE_EQ(hw.Pipe2, c.Code == 999 ? 0 : 6000);
    }
    // Through the check: a 120 mm beam with two 60 mm pipes has nothing
    // left; at 105 mm the family-2 hardware below gives no pipe at all.
    fMaker.Kind = 7;
    Enable({15});
    BeamBetweenColumns(12000, 2, 60);
    Run(CheckPipePipeInterference);
    EXPECT_EQ(fErrors.Count(), 1);
    fErrors.Clear();
    // Two pipes of 60 mm would overlap even more in 105 mm than in 120 mm, so no finding means
    // that the family-2 hardware gave no pipe.
    Model().Beams[1].Depth = 10500;
    Run(CheckPipePipeInterference);
    EXPECT_EQ(fErrors.Count(), 0);
}

// Slit ends ------------------------------------------------------------------

TEST_F(MachiningChecks, HardwareJointNearASlitEnd) {
    // This fixture has no beam hardware of its own, so the test brings its own empty master, which
    // goes at the end of the test.
    TScopedMaster<TList_MetalData> beamMetal(gMastBeamMetal);
    TMetalData d;
    d.Code = 7;
    d.SetInt(9, 2);  // bolt holes on the side faces
    beamMetal->AddCopy(d);
    fMaker.Kind = 4;
    Enable({12});
    // 167 mm is 16700 in the positions below.
    ASSERT_DOUBLE_EQ(fEnv.GetEnv(12).Value1, 167.0);
    struct TCase {
        double Pos;
        Byte StartCode;
        bool Reported;
    };
    // The limit itself is reported, with a tolerance that covers 1e-5, while 16701 is beyond it.
    // The last case lies within the distance but has no joint of code 1 at the start, so there is
    // no slit end to be near.
    for (const TCase c : {TCase{16700, 1, true}, TCase{16700 + 1e-5, 1, true}, TCase{16701, 1, false},
                          TCase{16700, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.Pos << " code " << int(c.StartCode));
        Model().Beams.Clear();
        Model().Kana.Clear();
        fSide.Clear();
        fErrors.Clear();
        const Integer a = Beam(1, {0, 0}, {364000, 0});
        Model().Beams[1].JointNo1 = Joint(0, c.StartCode, {c.StartCode == 1 ? 5.0 : 0.0});
        // Finishes on the side face of the first beam, at y = 5250, so its hardware joint lies
        // c.Pos from that beam's start.
        const Integer b = Beam(2, {c.Pos, 91000}, {c.Pos, 5250});
        Model().Beams[2].JointNo2 = Joint(a, 1, {7});
        TSideDataList work;
        AddSideContact(work, b, 0, 1, {c.Pos, 5250}, c.Pos);
        // The contact is listed for the first beam, which has the slit end, and the finding names
        // that beam and not the one that brings the bolts.
        fSide.AddObject(SideDataListToCommaText(work), a);
        Run(CheckSlitEndBoltPipe);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (!c.Reported) continue;
        const auto e = Entries()[0];
        EXPECT_EQ(e.Kind, 12);
        EXPECT_EQ(e.Member, a);
        EXPECT_EQ(e.Floor, 2);
        EXPECT_DOUBLE_EQ(e.Value, 0);
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(スリット加工の材端部から167mm以内のボルト・パイプエラー)...");
}

// Bolt interference ----------------------------------------------------------

class BoltChecks : public MachiningChecks {
protected:
    // A beam hardware whose bolts lie on its axis, the first list holding
    // the height steps.
    void Hardware(Integer Code, std::vector<double> Steps) {
        TMetalData d;
        d.Code = Code;
        // Field 9 is the number of bolts asked for and may exceed the positions written below,
        // which stop at cPos. The test with 25 steps depends on this difference.
        d.SetInt(9, static_cast<Integer>(Steps.size()));
        // Each step is in millimetres from the bolt before it, so {130, 10, 10, 10, 25} puts the
        // bolts at 130, 140, 150, 160 and 185.
        for (size_t i = 0; i < Steps.size() && i < size_t(TMetalData::cPos); ++i)
            d.SetPosA(int(i), {0, Steps[i], 0});
        fBeamMetal->AddCopy(d);
    }
    // A beam whose finish end meets the examined member at End with a
    // hardware joint started SetUp below.
    Integer SideBeam(Integer Id, TPoint2D From, TPoint2D End, Integer Code, double SetUp) {
        const Integer b = Beam(Id, From, End);
        // Beams[Count()] is the beam just appended. SetUp goes into the joint's last field in
        // hundredths of a millimetre, unlike the steps of the hardware: 20000 starts the bolts 200
        // mm down.
        Model().Beams[Model().Beams.Count()].JointNo2 = Joint(0, 1, {double(Code)}, 0, 0, SetUp);
        return b;
    }
    TScopedMaster<TList_MetalData> fBeamMetal{gMastBeamMetal};
};

TEST_F(BoltChecks, OppositeAndCrossingBoltsInAColumn) {
    Hardware(1, {0});
    struct TCase {
        double Apart;  // height of the face-2 bolt below the face-0 bolt, mm
        bool Reported;
    };
    Enable({20});
    // For kind 20 the limit of 30 mm is exclusive: 29 mm is reported and 30 mm is not. Two bolts
    // at the same height are no finding of this kind.
    for (const TCase c : {TCase{0, false}, TCase{29, true}, TCase{30, false}}) {
        SCOPED_TRACE(c.Apart);
        Model().Beams.Clear();
        Model().Columns.Clear();
        fColumnSide.Clear();
        fErrors.Clear();
        const Integer column = Column(1, {100000, 0});
        // The west face of the column is at 100000 - 5250 = 94750 and the east face at 105250, so
        // both beams end on a face.
        const Integer west = SideBeam(1, {0, 0}, {94750, 0}, 1, 0);
        const Integer east = SideBeam(2, {200000, 0}, {105250, 0}, 1, c.Apart * 100);
        TSideDataList work;
        AddSideContact(work, west, 0, 1, {100000, 0}, 24000);
        // Sides 0 and 2 are opposite faces; the crossing case further down uses sides 0 and 1.
        AddSideContact(work, east, 2, 1, {100000, 0}, 24000);
        fColumnSide.AddObject(SideDataListToCommaText(work), column);
        Run(CheckBoltInterference);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Kind, 20);
            EXPECT_EQ(Entries()[0].Member, column);
        }
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(柱材ボルト干渉チェック)...");

    // Bolts through crossing faces at the same height.
    Enable({19});
    // Was switched on for the loop above. With it off, the result can show kind 19 alone.
    fEnv.GetEnv(20).SetEnabled(false);
    fErrors.Clear();
    Model().Beams.Clear();
    fColumnSide.Clear();
    // The column of the last pass is still in the model, as just the beams and the side list were
    // cleared, so its address is used again.
    const Integer column = Model().Columns.Count() ? 6000001 : 0;
    const Integer west = SideBeam(1, {0, 0}, {94750, 0}, 1, 0);
    const Integer south = SideBeam(2, {100000, -91000}, {100000, -5250}, 1, 0);
    TSideDataList work;
    AddSideContact(work, west, 0, 1, {100000, 0}, 24000);
    AddSideContact(work, south, 1, 1, {100000, 0}, 24000);
    fColumnSide.AddObject(SideDataListToCommaText(work), column);
    Run(CheckBoltInterference);
    EXPECT_EQ(KindsFound(), std::vector<Integer>{19});
}

TEST_F(BoltChecks, TwentyFiveBoltsAtOneContactAreAllExamined) {
    Hardware(10, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Measured from the top these five lie at 130, 140, 150, 160 and 185 mm, whereas the ten of
    // hardware 10 lie at 0 to 9 mm.
    Hardware(5, {130, 10, 10, 10, 25});
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    const Integer north = SideBeam(2, {100000, 91000}, {100000, 5250}, 10, 0);
    // Set down by 200 mm, so its ten bolts lie at 200 to 209 mm on the opposite face, far from
    // those of the north beam.
    const Integer south = SideBeam(3, {100000, -91000}, {100000, -5250}, 10, 20000);
    const Integer next = SideBeam(4, {101000, 91000}, {101000, 5250}, 5, 0);
    TSideDataList work;
    AddSideContact(work, north, 0, 1, {100000, 5250}, 100000);
    AddSideContact(work, south, 1, 1, {100000, -5250}, 100000);
    // The third contact is 10 mm along from the other two but is examined with them, which makes
    // 10 + 10 + 5 = 25 bolts. Its last one is 15 mm above and 10 mm beside the first south bolt,
    // about 18 mm away; the one before it is already 40 mm higher.
    AddSideContact(work, next, 0, 1, {101000, 5250}, 101000);
    fSide.AddObject(SideDataListToCommaText(work), beam);
    Enable({21});
    // Only the 25th bolt (185 mm down, 10 mm along) comes within 30 mm of
    // one on the other face (200 mm down).
    Run(CheckBoltInterference);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 21);
    EXPECT_EQ(e[0].Member, beam);
    // The finding is placed at the south beam's position, 100000, and not at 101000.
    EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(横材ボルト干渉チェック)...");
}

TEST_F(BoltChecks, AHardwareAskingForMoreBoltsThanItHoldsEndsNothing) {
    Hardware(10, std::vector<double>(25, 1.0));  // 25 bolts, 10 positions
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    const Integer north = SideBeam(2, {100000, 91000}, {100000, 5250}, 10, 0);
    TSideDataList work;
    AddSideContact(work, north, 0, 1, {100000, 5250}, 100000);
    fSide.AddObject(SideDataListToCommaText(work), beam);
    Enable({21});
    // Asking for an eleventh position must not end the search. The run returns normally and the
    // shortfall shows up as a note.
    EXPECT_NO_THROW(Run(CheckBoltInterference));
    EXPECT_FALSE(ErrorSearchNotes().empty());
}

// The machining-combination search -------------------------------------------

namespace {

std::vector<std::string> gOrder;
// Records that it ran and advances the progress once, as the search counts a step for it and the
// test watches for an overrun.
void StandInPipeBolt(const TErrorCheckArgs& A) {
    gOrder.push_back("pipe-bolt");
    A.Progress.StepIt();
}

// Runs the whole search from settings on disk instead of one check with fEnv. RunErrorSearch is
// not handed fSide or fMaker, so the kinds come from env.ini, the placement type from
// MetalMaker.ini and the contacts from the model itself.
class CombinationSearch : public PipeChecks {
protected:
    void SetUp() override {
        PipeChecks::SetUp();
        gOrder.clear();
        fFolder.Write("MetalMaker.ini", "[会社]\r\n配置=4\r\n");
        InstallMachiningErrorChecks();
        SetErrorCheck("CheckPipeBoltInterference", StandInPipeBolt);
    }
    void TearDown() override {
        // The registry is process-wide, so the checks of both step lists are removed before the
        // base restores the builder.
        for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
            for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
        PipeChecks::TearDown();
    }
    // Writes a line for each kind, also for those that stay off, so that no built-in default can
    // switch one on.
    void EnableOnly(std::initializer_list<int> Kinds) const {
        TMemIniFile ini(fFolder.Dir() + "/env.ini");
        for (int i = 0; i < cErrorKindCount; ++i) {
            bool on = false;
            for (int k : Kinds) on = on || k == i;
            ini.WriteString("ErrorList", std::to_string(gErrorKindTable[i].Key),
                            on ? "1,1,0,0,1,3.0,0,0" : "1,0,0,0,0,0,0,0");
        }
        // The settings exist in memory alone until this call; the search opens the file by its
        // path and would read the old state.
        ini.UpdateFile();
    }
    TScopedOpenProjectIniFile fIni{fFolder.Dir() + "/env.ini"};
    TScopedGlobal<std::string> fMetal{gMetalPath, fFolder.Dir()};
};

}  // namespace

TEST_F(CombinationSearch, PlacementTypeFourRunsTheEnabledPipeAndBoltChecksInOrder) {
    Hardware(75, 750);
    // A 150 mm beam between a column below and one above, each with 75 mm
    // of pipe: nothing left.
    const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, 15000);
    // Built by hand instead of with Column because the search finds contacts from the geometry.
    // The head has to be 150 mm below the floor to meet this beam, while the helper would put it
    // 240 mm down.
    TColmRec lower{};
    lower.ID = 1;
    lower.Width = lower.Depth = 10500;
    lower.FloorLo = 1;
    lower.FloorHi = 2;
    lower.Z2 = lower.Z2b = -15000;
    lower.JointNo1 = -1;
    lower.JointNo2 = Joint(beam, 1, {75});
    lower.Pos = lower.RefPoint = {100000, 0};
    Model().Columns.Append(lower);
    // Starts as a copy of the lower column, so its floors, its offsets and both joint numbers have
    // to be replaced below.
    TColmRec upper = lower;
    upper.ID = 2;
    upper.FloorLo = 2;
    upper.FloorHi = 3;
    upper.Z1 = upper.Z1b = 0;
    upper.Z2 = upper.Z2b = -24000;
    upper.JointNo1 = Joint(beam, 1, {75});
    upper.JointNo2 = -1;
    Model().Columns.Append(upper);

    EnableOnly({13, 15, 21});
    RunErrorSearch(Model(), 0, fErrors, fProgress);
    EXPECT_EQ(gOrder, std::vector<std::string>{"pipe-bolt"});
    const std::vector<std::string> shown(fProgress.Messages.begin() + 2, fProgress.Messages.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"エラー検索(パイプとパイプが干渉する(縦材0mm 横材3mm))...",
                                               "エラー検索(横材ボルト干渉チェック)...", "エラー検索(終了処理中)..."}));
    EXPECT_FALSE(fProgress.Overran);
    ASSERT_EQ(KindsFound(), std::vector<Integer>{15});
    EXPECT_EQ(Entries()[0].Member, beam);

    RunErrorSearch(Model(), 0, fErrors, fProgress);
    EXPECT_EQ(fErrors.Count(), 1) << "a rerun over the same list adds nothing";

    // Pipe-pipe not enabled: it does not run.
    fProgress = TRecordingProgress();
    gOrder.clear();
    EnableOnly({13, 19});
    RunErrorSearch(Model(), 0, fErrors, fProgress);
    EXPECT_EQ(gOrder, std::vector<std::string>{"pipe-bolt"});
    // With kind 15 off, the first check to announce itself after the two opening messages is the
    // one for column bolts.
    EXPECT_EQ(fProgress.Messages[2], "エラー検索(柱材ボルト干渉チェック)...");
}

// Joist housings -------------------------------------------------------------

namespace {

// Returns the record so that a test can give it a joint before appending it. The joist is 45 mm
// wide and deep, and its address is 5000000 plus the ID.
TJoistRec JoistRec(Integer Id, TPoint2D A, TPoint2D B) {
    TJoistRec j{};
    j.ID = Id;
    j.Floor = 2;
    j.Width = 4500;
    j.Depth = 4500;
    j.JointNo1 = j.JointNo2 = -1;
    j.Line = {A, B};
    return j;
}

}  // namespace

TEST_F(BoltChecks, JoistHousingOnABoltOfItsMember) {
    Hardware(10, {20});  // one bolt 20 mm below the joint's top
    struct TCase {
        double BoltPos;
        bool Reported;
    };
    // 12 mm + half the joist's 45 mm from the housing centre is no clash.
    for (const TCase c : {TCase{103449, true}, TCase{103450, false}, TCase{96551, true}}) {
        // The limit is 12 + 22.5 = 34.5 mm, or 3450, to either side of the joist at 100000. 103449
        // and 96551 are both 3449 away and clash, and 103450 is exactly on the limit and does not.
        SCOPED_TRACE(c.BoltPos);
        Model().Beams.Clear();
        Model().Joists.Clear();
        fSide.Clear();
        fErrors.Clear();
        const Integer beam = Beam(1, {0, 0}, {364000, 0});
        Model().Joists.Append(JoistRec(1, {100000, 5250}, {100000, 91000}));
        // The bolt comes from the face opposite the joist, at y = -5250, and still counts because
        // it passes through the beam. The finding lies on the joist's face at +5250.
        const Integer side = SideBeam(2, {c.BoltPos, -91000}, {c.BoltPos, -5250}, 10, 0);
        TSideDataList work;
        AddSideContact(work, side, 0, 1, {c.BoltPos, -5250}, c.BoltPos);
        fSide.AddObject(SideDataListToCommaText(work), beam);
        Enable({61});
        Run(CheckJoistBolt);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (!c.Reported) continue;
        EXPECT_EQ(Entries()[0].Member, beam);
        EXPECT_DOUBLE_EQ(Entries()[0].Point.Y, 5250);
    }
}

TEST_F(MachiningChecks, JoistHousingRemainders) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    fSide.AddObject("0", beam);
    struct TCase {
        double Upper, Lower, Place;
        bool Reported;
    };
    // Place decides which remainder counts: an Upper of -100 is reported with 1 and not with 3,
    // and a Lower of -20000 with 0 and not with 2. In the last case both are negative, and still
    // one entry is made for the joint.
    for (const TCase c : {TCase{-100, 0, 1, true}, TCase{-100, 0, 3, false}, TCase{100, -20000, 0, true},
                          TCase{100, -20000, 2, false}, TCase{100, 0, 1, false}, TCase{-100, -20000, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.Upper << " " << c.Lower << " " << c.Place);
        Model().Joists.Clear();
        fErrors.Clear();
        TJoistRec j = JoistRec(3, {100000, 5250}, {100000, 91000});
        // Upper and Lower are the first two values of the joint and Place the fourth; the third
        // stays 0.
        j.JointNo1 = Joint(beam, 48, {c.Upper, c.Lower, 0, c.Place});
        Model().Joists.Append(j);
        Enable({41});
        Run(CheckJoistHousingRemainder);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Member, 5000003);
        }
    }
}

// Joint bolts and column faces -----------------------------------------------

TEST_F(MachiningChecks, JointBoltMissingItsPartner) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    // Slots 2 and 3 lie to the right of a beam drawn left to right, 4 and 5
    // to its left; a bolt without a master row lies on the face itself.
    struct TCase {
        TPoint2D P1, P2;
        Byte Slot;
        bool Reported;
    };
    // The partner's width covers x = -10500 to 0 at the beam's start. Reaching to y = -91000 it
    // lies behind both faces. Ending at y = 0 it is missed by slot 2 on the right and met by slot
    // 4 on the left. Slot 1 is not reported although the partner is the same. The last partner
    // runs parallel 910 mm away and is missed altogether.
    for (const TCase c : {TCase{{-5250, 91000}, {-5250, -91000}, 2, false}, TCase{{-5250, 91000}, {-5250, 0}, 2, true},
                          TCase{{-5250, 91000}, {-5250, 0}, 4, false}, TCase{{-5250, 91000}, {-5250, 0}, 1, false},
                          TCase{{0, 91000}, {364000, 91000}, 2, true}}) {
        // Just the partner is replaced between cases. Deleting from the end keeps the first beam
        // in place, so its address stays good for the next record.
        Model().ShikuEnds.Clear();
        while (Model().Beams.Count() > 1) Model().Beams.DeleteAt(Model().Beams.Count());
        fErrors.Clear();
        const Integer partner = Beam(2, c.P1, c.P2);
        TShikuEndRec r{};
        r.Member = beam;
        r.End = 0;
        r.InUse.set(c.Slot, 1);
        r.Partner.set(c.Slot, partner);
        AddShikuEnd(Model(), r);
        Enable({162});
        Run(CheckJointBoltPosition);
        EXPECT_EQ(fErrors.Count(), c.Reported ? 1 : 0) << c.P2.Y << " slot " << int(c.Slot);
    }
}

TEST_F(MachiningChecks, MembersOnOppositeColumnFacesOffsetAgainstEachOther) {
    const Integer column = Column(1, {100000, 0});
    const Integer west = Beam(1, {0, 0}, {94750, 0});
    const Integer east = Beam(2, {200000, 1500}, {105250, 1500});
    TSideDataList work;
    AddSideContact(work, west, 0, 1, {100000, 0}, 0);
    AddSideContact(work, east, 2, 1, {100000, 0}, 0);
    fColumnSide.AddObject(SideDataListToCommaText(work), column);
    Enable({157});
    // The axes are 1500 apart, or 15 mm. Here the threshold has to be exceeded, so 15 gives
    // nothing, unlike the splice check, which reports an offset equal to its threshold.
    for (const auto& [threshold, reported] : {std::pair{10.0, true}, std::pair{15.0, false}}) {
        fErrors.Clear();
        Threshold(157, threshold);
        Run(CheckColumnSideCentreOffset);
        EXPECT_EQ(fErrors.Count(), reported ? 1 : 0) << threshold;
    }
}

// Bolts in pipes -------------------------------------------------------------

TEST_F(BoltChecks, JointBoltsInAndNearAColumnPipe) {
    // Pipes are looked up in the column master and bolts in the beam master, so the test fills
    // both.
    TScopedMaster<TList_MetalData> colmMetal(gMastColmMetal);
    TMetalData pipe;
    pipe.Code = 75;
    pipe.SetInt(2, 750);  // 75 mm of pipe up into the beam
    colmMetal->AddCopy(pipe);
    Enable({13, 14});
    ASSERT_DOUBLE_EQ(fEnv.GetEnv(13).Value1, 3.0);
    struct TCase {
        double Down;  // the bolt's depth below the beam's top, mm
        std::vector<Integer> Kinds;
    };
    // The pipe fills 75..150 mm below the top of the 150 mm beam; a 12 mm
    // bolt 9 mm (6 + ①) above its end is too close.
    for (const TCase& c : {TCase{100, {14}}, TCase{66, {13}}, TCase{66 - 1e-7, {13}}, TCase{65.99, {}}}) {
        // The pipe starts 150 - 75 = 75 mm below the top. The bolt's radius of 6 mm and the
        // threshold of 3 mm move the limit up to 66 mm, with a tolerance that covers 1e-7 but not
        // 0.01. At 100 mm the bolt is inside the pipe, which is kind 14 and not kind 13 as well.
        SCOPED_TRACE(c.Down);
        Model().Beams.Clear();
        Model().Columns.Clear();
        Model().Kana.Clear();
        fBeamMetal->Clear();
        fSide.Clear();
        fErrors.Clear();
        // The same code gets a new bolt depth in each case, which is why the beam master is
        // emptied above.
        Hardware(10, {c.Down});
        const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, 15000);
        const Integer lower = Column(1, {100000, 0}, 1, 2, -1, Joint(beam, 1, {75}));
        const Integer side = SideBeam(2, {100000, 91000}, {100000, 5250}, 10, 0);
        TSideDataList work;
        AddSideContact(work, side, 0, 1, {100000, 0}, 100000);
        AddSideContact(work, lower, cSideBelow, 1, {100000, 0}, 100000);
        fSide.AddObject(SideDataListToCommaText(work), beam);
        Run(CheckPipeBoltInterference);
        EXPECT_EQ(KindsFound(), c.Kinds);
        for (const auto& e : Entries()) {
            EXPECT_EQ(e.Member, beam);
            EXPECT_DOUBLE_EQ(e.Point.X, 100000);
        }
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(パイプとボルトの干渉)...");
}

TEST_F(PipeChecks, PipesBetweenAColumnsFootAndHead) {
    TMetalData foot;
    foot.Code = 1;
    // Field 1 is the length inside the column, in tenths of a millimetre: 1350 is 135 mm. Field 2,
    // set for the through pipe below, starts from the beam instead.
    foot.SetInt(1, 1350);
    fColmMetal->AddCopy(foot);
    TMetalData shorter = foot;
    shorter.Code = 2;
    shorter.SetInt(1, 1320);
    fColmMetal->AddCopy(shorter);
    TMetalData through;
    through.Code = 3;
    through.SetInt(2, 2000);
    fColmMetal->AddCopy(through);
    Enable({28});
    struct TCase {
        const char* Name;
        Byte FootCode, HeadCode;
        Integer Foot, Head;
        // Second value of the head joint, 1.0 in the through-pipe case and 0 in the others.
        double HeadFlag;
        bool Reported;
    };
    // A 270 mm strut: 135 + 135 mm of pipe leave nothing, 135 + 132 leave 3;
    // a 200 mm through pipe at the head loses the 65 mm of the beam above.
    for (const TCase& c : {TCase{"two pipes meeting", 1, 1, 1, 1, 0, true}, TCase{"3 mm left", 1, 1, 1, 2, 0, false},
                           TCase{"no hardware joints", 20, 20, 1, 1, 0, false},
                           TCase{"through pipe", 1, 1, 1, 3, 1.0, true}}) {
        SCOPED_TRACE(c.Name);
        Model().Columns.Clear();
        Model().Beams.Clear();
        fColumnSide.Clear();
        fErrors.Clear();
        // The depth of 6500 is what the through pipe spends in the beam: 200 - 65 = 135 mm remain
        // for the strut, and with 135 mm from the foot its 270 mm are used up.
        const Integer above = Beam(1, {0, 0}, {364000, 0}, -253000, 6500);
        TColmRec s{};
        s.ID = 1;
        s.Width = s.Depth = 10500;
        s.FloorLo = s.FloorHi = 1;
        // Both floors are the same, so this offset alone gives the strut its length of 270 mm.
        s.Z2 = s.Z2b = 27000;
        // With code 20 at both ends the hardware numbers are still filled in but no longer mean
        // pipes, so that case reports nothing.
        s.JointNo1 = Joint(0, c.FootCode, {double(c.Foot)});
        s.JointNo2 = Joint(above, c.HeadCode, {double(c.Head), c.HeadFlag});
        s.Pos = s.RefPoint = {100000, 0};
        Model().Columns.Append(s);
        fColumnSide.AddObject("0", 6000001);
        Run(CheckPipePipeInterference);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Kind, 28);
            EXPECT_DOUBLE_EQ(Entries()[0].Value, 0);
            EXPECT_DOUBLE_EQ(Entries()[0].Point.X, 100000);
        }
    }
}

TEST_F(BoltChecks, HardwareMissingFromItsMasterGivesNoBolts) {
    Hardware(1, {0});
    const Integer column = Column(1, {100000, 0});
    const Integer west = SideBeam(1, {0, 0}, {94750, 0}, 1, 0);
    // Code 999 is not in the master. The set-down of 29 mm would clash with the west bolt if this
    // joint had a bolt like hardware 1, so the empty result shows that no bolt was made up for it.
    const Integer east = SideBeam(2, {200000, 0}, {105250, 0}, 999, 2900);
    TSideDataList work;
    AddSideContact(work, west, 0, 1, {100000, 0}, 24000);
    AddSideContact(work, east, 2, 1, {100000, 0}, 24000);
    fColumnSide.AddObject(SideDataListToCommaText(work), column);
    Enable({19, 20, 26, 27});
    EXPECT_NO_THROW(Run(CheckBoltInterference));
    EXPECT_NO_THROW(Run(CheckPipeBoltInterference));
    EXPECT_EQ(fErrors.Count(), 0);
}

TEST_F(MachiningChecks, TheRealBuildServesTheChecks) {
    // Undoes the hook from SetUp, so the three checks below run on machining data computed from
    // the model.
    SetCheckKakoBuilder(nullptr);
    const Integer column = Column(1, {91000, 91000});
    fColumnSide.AddObject("0", column);
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    fSide.AddObject("0", beam);
    Enable({152, 153, 154, 163, 164, 54, 58});
    EXPECT_NO_THROW(Run(CheckColumnTenonOffset));
    EXPECT_NO_THROW(Run(CheckSpliceHiuchi));
    EXPECT_NO_THROW(Run(CheckRafterHousingDepth));
    EXPECT_EQ(fErrors.Count(), 0) << "a plain column and beam";
}

TEST_F(MachiningChecks, EveryCheckOnMachiningDataSkipsAFailedBuild) {
    // A lowered male beam with a deep rafter housing, a brace beside its
    // splice and a rafter across it: each check would report it.
    const Integer beam = Beam(1, {0, 0}, {182000, 0}, -1000);
    Model().Beams[1].JointNo2 = Joint(0, 5);
    fSide.AddObject("0", beam);
    // 60 mm from the splice, within the 63.64 mm of the male member. The Drop is 10 mm more than
    // the default because the beam itself is lowered by 10 mm.
    Brace(1, {176000, 5250}, {120000, 80000}, 13000);
    TTaruRec r{};
    r.ID = 1;
    r.Floor = 2;
    r.P1 = {100000, -91000};
    r.P2 = {100000, 91000};
    Model().Taru.Append(r);
    auto deepHousing = [](TKakoData& K) {
        K.Floor = 2;
        K.EndPt = {182000, 0};
        // 50 mm deep, so that kind 58 reports it under its default threshold.
        K.TaruList[0].Add()->Drop = 5000;
    };
    Enable({54, 58, 160});
    // The pass with result 0 proves that the model gives a finding of each kind; without it the
    // silence of the second pass would mean nothing.
    for (const TKakoResultSet result : {TKakoResultSet(0), KakoBit(BuildFailed)}) {
        fErrors.Clear();
        ErrorSearchNotes().clear();
        FakeBuilds()[beam] = {result, deepHousing};
        Run(CheckSpliceHiuchi);
        Run(CheckRafterHousingDepth);
        // The housing has to go for this check, since a rafter entry in the built data would count
        // as the notch it looks for.
        FakeBuilds()[beam] = {result, nullptr};
        Run(CheckLoweredBeamRafterNotch);
        if (result == 0) {
            EXPECT_EQ(KindsFound(), (std::vector<Integer>{54, 58, 160}));
        } else {
            EXPECT_EQ(fErrors.Count(), 0);
            // One note from each of the three checks, although they all met the same member.
            EXPECT_EQ(ErrorSearchNotes().size(), 3u);
        }
    }
}

TEST_F(MachiningChecks, BoltsSharedWithAnotherMemberNearASlitEnd) {
    fMaker.Kind = 4;
    Enable({12});
    struct TCase {
        double Along;
        Byte Count;
        bool Reported;
    };
    // 16700 is the threshold of 167 mm and is still reported, while 16800 is beyond it. A count of
    // 0 means there is no bolt, however near its position is.
    for (const TCase c : {TCase{10000, 1, true}, TCase{16700, 1, true}, TCase{16800, 1, false}, TCase{10000, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.Along << " count " << int(c.Count));
        Model().Beams.Clear();
        Model().Kana.Clear();
        Model().Bolts.Clear();
        fSide.Clear();
        fErrors.Clear();
        const Integer a = Beam(1, {0, 0}, {364000, 0});
        // Gives the upper beam its slit end. The beam under it has no joint, so the shared bolt is
        // an error for the upper one alone.
        Model().Beams[1].JointNo1 = Joint(0, 1, {5.0});
        const Integer b = Beam(2, {0, 0}, {364000, 0}, -24000);  // the member under it
        const std::vector<Double> none(6, 0.0);
        AddBolt(Model(), 7, a, 0, c.Count, none, {c.Along, 0});
        // The same bolt number on both members makes it one bolt through the two, and it must lead
        // to a single entry.
        AddBolt(Model(), 7, b, 0, c.Count, none, {c.Along, 0});
        fSide.AddObject("0", a);
        fSide.AddObject("0", b);
        Run(CheckSlitEndBoltPipe);
        ASSERT_EQ(fErrors.Count(), c.Reported ? 1 : 0);
        if (c.Reported) {
            EXPECT_EQ(Entries()[0].Member, a);
            EXPECT_DOUBLE_EQ(Entries()[0].Point.X, c.Along);
        }
    }
}

}  // namespace machining_checks_test
