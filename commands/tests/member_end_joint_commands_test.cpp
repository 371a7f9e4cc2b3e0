// The male/female swap, the 羽子板 bolt and the 短冊 strap commands played
// through the command harness with a scripted hardware dialog.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "commands/joints/crossing_joint_command.h"
#include "commands/hardware/hardware_requests.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scoped_global.h"
#include "commands/joints/member_end_joint_commands.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/splice_codes.h"
#include "model/files/joint_data_file.h"
#include "model/tables/strip_plates.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/declined_hardware_requests.h"

namespace {

// Answers the pages from queues of edits; an empty queue cancels.
class TScriptedJointRequests : public TDeclinedHardwareRequests {
public:
    // Each page adds its caption here before it looks at its queue, so a cancelled page is still
    // recorded. An empty list therefore shows that no scripted page was opened at all.
    std::vector<std::string> Captions;
    std::deque<std::function<bool(TShikuEndRec&)>> Hago;
    std::deque<std::function<bool(TTanzakuValues&)>> Tanzaku;
    // Holds the values each strap page was opened with, copied before the scripted edit runs.
    // Index 0 is the first page shown, and a page shown again adds another entry.
    std::vector<TTanzakuValues> TanzakuSeen;
    std::vector<TShikuEndRec> HagoSeen;

    std::deque<std::function<bool(TShikuWorkRec&, int8_t&, uint8_t&)>> Horizontal;
    // Plays one queued edit per page. The edit is taken off the queue before it runs, and its
    // return value becomes the page's answer: true for OK, false for cancel. The edit changes
    // Work, Counterbore and Lock in place, since all three are passed by reference.
    bool HorizontalJointParams(int32_t, std::string_view Caption, const TStringList&, const std::vector<uint8_t>&,
                               TShikuWorkRec& Work, int8_t& Counterbore, uint8_t& Lock, int32_t&,
                               const std::vector<std::string>&) override {
        Captions.emplace_back(Caption);
        if (Horizontal.empty()) return false;
        auto f = Horizontal.front();
        Horizontal.pop_front();
        return f(Work, Counterbore, Lock);
    }
    std::deque<std::function<bool(TList_SokuWork&)>> Side;
    bool SideJointParams(std::string_view Caption, int, int, TList_SokuWork& List,
                         const TSideMemberText&) override {
        Captions.emplace_back(Caption);
        if (Side.empty()) return false;
        auto f = Side.front();
        Side.pop_front();
        return f(List);
    }
    bool TanzakuParams(std::string_view Caption, int, int, TTanzakuValues& Values) override {
        Captions.emplace_back(Caption);
        TanzakuSeen.push_back(Values);
        if (Tanzaku.empty()) return false;
        auto f = Tanzaku.front();
        Tanzaku.pop_front();
        return f(Values);
    }
    // With Skip set the page counts as accepted and no queued edit is used up, so the record goes
    // back as it came. Caption and record are noted in either case.
    bool HagoParams(std::string_view Caption, bool Skip, bool, double, TShikuEndRec& Rec) override {
        Captions.emplace_back(Caption);
        HagoSeen.push_back(Rec);
        if (Skip) return true;
        if (Hago.empty()) return false;
        auto f = Hago.front();
        Hago.pop_front();
        return f(Rec);
    }
};

// Base fixture for the command tests: it puts the scripted pages in place, offers helpers that
// build shown beams with joints, and reads records back as copies. A test queues its page answers,
// starts a command, clicks, and then looks at the model.
class MemberEndJointTest : public ::testing::Test {
protected:
    // The strap list is reached through a global function rather than through the model, so it is
    // emptied here and again in the destructor. Without that, straps from one test would be
    // counted in the next.
    MemberEndJointTest() {
        InstallHardwareRequests(&Requests);
        H.Core.SetGridDivision(0);
        OpenTanzakuList().Clear();
    }
    ~MemberEndJointTest() override {
        // The installed pointer refers to a member of this fixture, so it is withdrawn before that
        // member is destroyed.
        InstallHardwareRequests(nullptr);
        OpenTanzakuList().Clear();
    }

    // Adds a beam on floor 2 and returns its table index, not its member id. Lengths are in 1/100
    // mm, so the default 24000 is a depth of 240 mm. Z is the height of the top: with Z = 0 the
    // beam reaches from -24000 to 0.
    int32_t AddShownBeam(const TPoint2D& A, const TPoint2D& B, double Depth = 24000, double Z = 0) {
        TBeamRec b{};
        b.Width = 12000;
        b.Depth = Depth;
        b.Floor = 2;
        b.Z = Z;
        b.Line = {A, B};
        const int32_t k = AddBeam(Model(), b, 0, 0);
        // The record is changed as a copy and must be written back to take effect. -1 at both ends
        // means that the beam has no joint there yet.
        TBeamRec r = H.Model->Beams[k];
        r.Flags = r.Flags | kFlagDisplayed;
        r.JointNo1 = r.JointNo2 = -1;
        H.Model->Beams[k] = r;
        return k;
    }
    static Integer BeamId(int32_t K) { return MemberIdFromIndexOf(2, K); }
    // Turns a table index into the member id that the records store. The index is first packed
    // with its kind, so beam 3 becomes 2 * 1000000 + 3 = 2000003, and the id is then read from the
    // filled info record.
    static Integer MemberIdFromIndexOf(int Base, int32_t K) {
        TBuzaiInfoRec r{};
        FillMemberInfo(Model(), Base * 1000000 + K, r);
        return r.OfsID;
    }
    // A joint record at a beam end naming its partner.
    Integer SetBeamJoint(int32_t K, uint8_t End, Integer Partner, Byte Code, Integer Items = 0) {
        // AddKanaRec gives a joint number, which the beam stores. The sub-entries need the
        // position in the table instead, so FindKanaRec translates the number first.
        const Integer no = AddKanaRec(Model(), Partner, Code, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
        const Integer at = FindKanaRec(Model(), no);
        for (Integer i = 0; i < Items; ++i) AddKanaSubEntry(Model(), at, 2, 0);
        TBeamRec r = H.Model->Beams[K];
        (End == 0 ? r.JointNo1 : r.JointNo2) = no;
        H.Model->Beams[K] = r;
        return no;
    }
    // Looks the joint up by number on each call and returns a copy. Calling it again after a
    // command shows the new state, while changing the result leaves the model untouched.
    TKanaRec Joint(Integer No) { return H.Model->Kana[FindKanaRec(Model(), No)]; }
    TBuzaiInfoRec Info(Integer Id) {
        TBuzaiInfoRec r{};
        GetMemberInfo(Model(), Id, r);
        return r;
    }

    TScriptedJointRequests Requests;
    TCommandHarness H;
};

// The returned code is the counterpart of the one passed in, and the second result is the item
// kind that goes with the returned code: 4 for male, 5 for female. So 58 gives 57 with 4, and 38
// gives 39 with 5. Codes without a counterpart, such as 0, 1 and 64, come back unchanged with 5.
TEST(SpliceCodes, SwapMaleFemaleCodeTable) {
    struct TCase {
        Byte In, Out, Sex;
    };
    for (const TCase c : {TCase{5, 6, 5}, {6, 5, 4}, {29, 30, 5}, {58, 57, 4}, {1, 1, 5}, {38, 39, 5}, {37, 36, 4},
                          {64, 64, 5}, {0, 0, 5}}) {
        // Starts at a value no case expects, so a call that left it unwritten would fail.
        Byte sex = 0;
        EXPECT_EQ(SwapMaleFemaleCode(c.In, sex), c.Out) << int(c.In);
        EXPECT_EQ(sex, c.Sex) << int(c.In);
    }
}

// Two in-line beams meeting at x = 2000 mm: A (0..2000) female at its end,
// B (2000..4000) male at its start.
class SpliceSwapTest : public MemberEndJointTest {
protected:
    // DepthB sets the depth of the second beam alone, which lets a test make the two sections
    // differ. Each joint names the other beam as its partner and gets two items, so that a change
    // of item kind can be checked on more than one entry.
    void Build(double DepthB) {
        A = AddShownBeam({0, 0}, {200000, 0});
        B = AddShownBeam({200000, 0}, {400000, 0}, DepthB);
        JA = SetBeamJoint(A, 1, BeamId(B), 39, 2);
        JB = SetBeamJoint(B, 0, BeamId(A), 38, 2);
    }
    int32_t A = 0, B = 0;
    // Joint numbers, not table positions; pass them to Joint() to read the current record.
    Integer JA = 0, JB = 0;
};

// The click at x = 1900 mm lies on A, 100 mm from the joint, so A's end is the one picked. Both
// records keep their numbers and only swap roles: 39 becomes 38 on A, 38 becomes 39 on B, and the
// item kinds follow as 4 for male and 5 for female.
TEST_F(SpliceSwapTest, EqualSectionsExchangeCodesAndItemKinds) {
    Build(24000);
    H.Start(cOpKako_Swap);
    H.Click({190000, 0});
    EXPECT_EQ(Joint(JA).Code, 38);
    EXPECT_EQ(Joint(JB).Code, 39);
    EXPECT_EQ(Joint(JA).Subs[0].Kind, 4);
    EXPECT_EQ(Joint(JB).Subs[1].Kind, 5);
    // Owners exchange: the male end is now A's, the female B's.
    EXPECT_TRUE(IsMaleSpliceCodeOf(Joint(H.Model->Beams[A].JointNo2).Code));
    EXPECT_TRUE(IsFemaleSpliceCodeOf(Joint(H.Model->Beams[B].JointNo1).Code));
    EXPECT_EQ(H.CallsOf(ceIndexPicked).back().Result, crModelChanged);
}

// The sections are 240 mm and 270 mm deep. Both codes must be as before, so a refusal may not
// leave one side already exchanged.
TEST_F(SpliceSwapTest, UnequalDepthsAreRefusedWithTheMessage) {
    Build(27000);
    H.Start(cOpKako_Swap);
    H.Click({190000, 0});
    EXPECT_EQ(Joint(JA).Code, 39);
    EXPECT_EQ(Joint(JB).Code, 38);
    const auto m = H.Messages();
    // back() on an empty vector is undefined, so the test stops here if no message was given.
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back(), cSwapDepthMessage);
}

TEST_F(SpliceSwapTest, ANonSpliceJointIsLeftAlone) {
    Build(24000);
    // Gives the picked end a code that is no splice while the partner keeps its male code 38. The
    // partner must stay as it is too.
    TKanaRec r = Joint(JA);
    r.Code = 2;
    H.Model->Kana[FindKanaRec(Model(), JA)] = r;
    H.Start(cOpKako_Swap);
    H.Click({190000, 0});
    EXPECT_EQ(Joint(JA).Code, 2);
    EXPECT_EQ(Joint(JB).Code, 38);
}

// Worked by hand: the female end of A lies w = 150 mm beyond the column
// under A at x = 1850 mm. Exchanging moves the joint point by 2w = 300 mm
// back across the column to x = 1550 mm; the column now carries B.
TEST_F(SpliceSwapTest, SwapAcrossThePostMovesTheJointPointTwiceItsDistance) {
    Build(24000);
    // Read before the swap, because the column's height is worked out from A's underside.
    const TBuzaiInfoRec beam = Info(BeamId(A));
    TColmRec c{};
    c.Pos = c.RefPoint = {185000, 0};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    const int32_t k = AddColm(Model(), c, false);
    TColmRec cr = H.Model->Columns[k];
    // Column heights are stored relative to their floor levels, hence the subtraction of
    // LevelHeight. The head ends exactly at the beam's underside and the foot lies 2700 mm below
    // it.
    cr.Z1 = beam.ZBotS - 270000 - H.Model->LevelHeight(1);
    cr.Z2 = beam.ZBotS - H.Model->LevelHeight(2);
    cr.Flags = cr.Flags | kFlagDisplayed;
    // The joint at the column's head names A as the carried beam. The swap has to rewrite this
    // partner to B, which is checked through the same joint number afterwards.
    cr.JointNo2 = AddKanaRec(Model(), BeamId(A), 0, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0);
    H.Model->Columns[k] = cr;
    const Integer head = cr.JointNo2;
    const double z2 = cr.Z2;
    // A bolt on A within the stretch follows, one beyond it stays.
    const std::array<double, 6> none{};
    // The joint point moves from 200000 to 170000, so the stretch that passes from A to B lies
    // between these two. The bolt at 180000 is inside it and gets B as host; the one at 100000 is
    // outside and stays with A.
    AddBolt(Model(), 90, BeamId(A), 0, 1, none, {180000, 0});
    AddBolt(Model(), 91, BeamId(A), 0, 1, none, {100000, 0});

    H.Start(cOpKako_Swap1);
    H.Click({199000, 0});
    const TBeamRec a = H.Model->Beams[A], b = H.Model->Beams[B];
    // A's end was at 200000 and the column is at 185000, a distance of 15000. Twice that is 30000,
    // and 200000 - 30000 = 170000. B's start takes the same value so the beams still meet, while
    // B's far end stays at 400000.
    EXPECT_NEAR(a.Line.P2.X, 170000, 1e-6);
    EXPECT_NEAR(b.Line.P1.X, 170000, 1e-6);
    EXPECT_NEAR(b.Line.P2.X, 400000, 1e-6);
    const Integer partner = Joint(head).Partner;
    EXPECT_EQ(partner, BeamId(B));
    // B has the same depth and height as A, so the column's head must not move when it changes
    // beams.
    EXPECT_NEAR(H.Model->Columns[k].Z2, z2, 1e-6);
    // The bolt table counts from 1, in the order in which the two bolts were added.
    EXPECT_EQ(Integer(H.Model->Bolts[1].Host), BeamId(B));
    EXPECT_EQ(Integer(H.Model->Bolts[2].Host), BeamId(A));
    // The codes are exchanged after the shift: A's end is male now.
    EXPECT_EQ(Joint(JA).Code, 38);
    EXPECT_EQ(Joint(JB).Code, 39);
}

// This model has no column, so there is nothing to mirror the joint point about and it stays at
// 200000.
TEST_F(SpliceSwapTest, NoPostWithinHalfAModuleLeavesTheGeometry) {
    Build(24000);
    H.Start(cOpKako_Swap1);
    H.Click({199000, 0});
    EXPECT_NEAR(H.Model->Beams[A].Line.P2.X, 200000, 1e-6);
    EXPECT_EQ(Joint(JA).Code, 38);  // the codes still swap
}

// The joint change mirrors a splice onto the partner's end.
TEST_F(SpliceSwapTest, JointChangeMirrorsTheSpliceAndLocksBothEnds) {
    Build(24000);
    // The edit sets the female code 58 on the clicked end; the partner must then get the male
    // counterpart 57 and the matching item kinds.
    Requests.Horizontal.push_back([](TShikuWorkRec& W, int8_t&, uint8_t& Lock) {
        W.JointCode = 58;  // 台持ち継手メス
        Lock = 1;
        return true;
    });
    H.Start(cOpKako_ChgY);
    H.Click({190000, 0});
    ASSERT_EQ(Requests.Captions.back(), "仕口[横材]");
    EXPECT_EQ(Joint(JA).Code, 58);
    EXPECT_EQ(Joint(JB).Code, 57);
    EXPECT_EQ(Integer(Joint(JB).Partner), BeamId(A));
    EXPECT_EQ(Joint(JA).Subs[0].Kind, 5);
    EXPECT_EQ(Joint(JB).Subs[0].Kind, 4);
    // Bit 0 is the lock of a beam end. EndFlags2 belongs to the end of A and EndFlags1 to the
    // start of B, the two ends that meet in the joint.
    EXPECT_EQ(Cardinal(H.Model->Beams[A].EndFlags2) & 1u, 1u);
    EXPECT_EQ(Cardinal(H.Model->Beams[B].EndFlags1) & 1u, 1u);
    // Cancel writes nothing.
    H.Click({190000, 0});
    EXPECT_EQ(Joint(JA).Code, 58);
}

TEST_F(SpliceSwapTest, JointChangeToNoneDropsTheEndsBoltRecord) {
    Build(24000);
    // A bolt record for the same beam end as the joint, with End = 1 as the far end. Setting the
    // joint to code 0 must remove it together with the joint's working.
    TShikuEndRec bolt{};
    bolt.Member = BeamId(A);
    bolt.End = 1;
    AddShikuEnd(Model(), bolt);
    Requests.Horizontal.push_back([](TShikuWorkRec& W, int8_t&, uint8_t&) {
        W.JointCode = 0;
        return true;
    });
    H.Start(cOpKako_ChgY);
    H.Click({190000, 0});
    EXPECT_EQ(Joint(JA).Code, 0);
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 0);
}

// Hardware taking the master's size; a paired hardware (field 11 = 1) is
// mirrored onto the partner with its mirror mark set.
TEST_F(SpliceSwapTest, JointChangeToPairedHardwareTakesTheMastersSize) {
    // Puts an own hardware master in place for the scope of the test, so the result depends on the
    // one entry added below.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> metal(gMastBeamMetal, std::make_unique<TList_MetalData>());
    TMetalData d;
    d.Code = 9;
    d.Name = "金物9";
    // This is the size used when the page leaves its own at 0. The edit below sets DimW = 0, and
    // the stored Real161 is then 3000.
    d.Ints[4] = 3000;
    d.Ints[11] = 1;
    gMastBeamMetal->AddCopy(d);
    Build(24000);
    Requests.Horizontal.push_back([](TShikuWorkRec& W, int8_t&, uint8_t&) {
        W.JointCode = 1;
        W.HardwareNo = 9;
        W.DimW = 0;
        // Keeps a partner that is already set and otherwise names the member itself, so the record
        // leaves the page with a partner id in place.
        W.PartnerID = W.PartnerID > 0 ? W.PartnerID : W.MemberID;
        return true;
    });
    H.Start(cOpKako_ChgY);
    H.Click({190000, 0});
    const TKanaRec own = Joint(JA);
    EXPECT_EQ(own.Code, 1);
    EXPECT_DOUBLE_EQ(own.Values[0], 9);
    EXPECT_DOUBLE_EQ(own.Real161, 3000);
    EXPECT_DOUBLE_EQ(own.Values[1], 0.0);
    const TKanaRec other = Joint(JB);
    EXPECT_EQ(other.Code, 1);
    // The mirror mark is what tells the two records apart: both have code 1, but Values[1] is 0 on
    // the clicked end and 1 on the partner.
    EXPECT_DOUBLE_EQ(other.Values[1], 1.0);
    EXPECT_EQ(Integer(other.Partner), BeamId(A));
}

// ---- 羽子板 ----

TEST(HagoDefaults, HeightsFromDepthAndDirection) {
    // The expected heights can be followed from the table. The second is the depth less the first:
    // 24000 - 7500 = 16500, or 30000 - 5000 = 25000 for the north-south beam. The upper side
    // height is half the depth with the lower at 0, except for the 33000 beam, which gets two:
    // 6000 and 33000 - 6000 = 27000.
    TScopedModel model;
    struct TCase {
        double Depth;
        TPoint2D End;
        double F0, F1, Upper, Lower;
    };
    const TCase cases[] = {
        {24000, {300000, 0}, 7500, 16500, 12000, 0},     // east-west 240 mm: the worked example
        {33000, {300000, 0}, 7500, 25500, 6000, 27000},  // 330: 60 mm from top and bottom
        {30000, {0, 300000}, 5000, 25000, 15000, 0},     // north-south 300
    };
    for (const TCase& c : cases) {
        TBeamRec b{};
        b.Width = 12000;
        b.Depth = c.Depth;
        b.Floor = 2;
        b.Line = {{0, 0}, c.End};
        const int32_t k = AddBeam(Model(), b, 0, 0);
        TBuzaiInfoRec info{};
        FillMemberInfo(Model(), 2 * 1000000 + k, info);
        TShikuEndRec r{};
        SetHagoDefaultHeights(Model(), info.OfsID, r);
        EXPECT_DOUBLE_EQ(r.Height[0], c.F0) << c.Depth;
        EXPECT_DOUBLE_EQ(r.Height[1], c.F1) << c.Depth;
        // Faces 2 and 4 are the upper ones on the two sides, 3 and 5 the lower ones. Both sides
        // must get equal defaults.
        EXPECT_DOUBLE_EQ(r.Height[2], c.Upper) << c.Depth;
        EXPECT_DOUBLE_EQ(r.Height[4], c.Upper) << c.Depth;
        EXPECT_DOUBLE_EQ(r.Height[3], c.Lower) << c.Depth;
        EXPECT_DOUBLE_EQ(r.Height[5], c.Lower) << c.Depth;
        EXPECT_DOUBLE_EQ(r.Height[6], 0);
    }
}

TEST(HagoFaces, MirrorExchangesLeftAndRight) {
    TShikuEndRec r{};
    // Each face is given values made from its own index, so the result shows where every value
    // came from.
    for (int f = 0; f < 8; ++f) {
        r.InUse.set(f, static_cast<Byte>(f));
        r.Height.set(f, f * 100.0);
        r.BoltCode.set(f, f + 10);
    }
    MirrorHagoSides(r);
    // Faces 0 and 1 stay, 2 changes with 4, 3 with 5, and 6 with 7. Face 2 must then hold height
    // 400 and bolt code 14, which shows that the three arrays move together.
    const int expect[8] = {0, 1, 4, 5, 2, 3, 7, 6};
    for (int f = 0; f < 8; ++f) {
        EXPECT_EQ(r.InUse[f], expect[f]);
        EXPECT_DOUBLE_EQ(r.Height[f], expect[f] * 100.0);
        EXPECT_EQ(r.BoltCode[f], expect[f] + 10);
    }
}

// Follows one command through a new record at each end, a cancel and a second edit. The beam is
// 240 mm deep and runs east-west, so the untouched page stores 7500, 16500 and 12000.
TEST_F(MemberEndJointTest, HagoInputCreatesARecordWithDefaultHeights) {
    const int32_t k = AddShownBeam({0, 0}, {300000, 0});
    H.Start(cOpHago_Inp);
    Requests.Hago.push_back([](TShikuEndRec&) { return true; });
    H.Click({295000, 0});  // the end end: not mirrored
    ASSERT_EQ(H.Model->ShikuEnds.Count(), 1);
    const TShikuEndRec r = H.Model->ShikuEnds[1];
    EXPECT_EQ(Integer(r.Member), BeamId(k));
    EXPECT_EQ(r.End, 1);
    EXPECT_DOUBLE_EQ(r.Height[0], 7500);
    EXPECT_DOUBLE_EQ(r.Height[1], 16500);
    EXPECT_DOUBLE_EQ(r.Height[2], 12000);
    EXPECT_EQ(r.BoltKind[6], 1);
    EXPECT_EQ(r.BoltCode[0], -1);
    EXPECT_EQ(Requests.Captions.back(), "仕口ﾎﾞﾙﾄ[設定]");

    // The start end of a west-to-east beam is shown mirrored; the record is
    // stored unmirrored.
    Requests.Hago.push_back([](TShikuEndRec& R) {
        R.Height.set(2, 5000);  // the page's left upper is the record's right upper
        return true;
    });
    H.Click({5000, 0});
    ASSERT_EQ(H.Model->ShikuEnds.Count(), 2);
    EXPECT_DOUBLE_EQ(H.Model->ShikuEnds[2].Height[4], 5000);
    EXPECT_DOUBLE_EQ(H.Model->ShikuEnds[2].Height[2], 12000);

    // Cancel changes nothing; a second input edits the same record.
    H.Click({295000, 0});
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 2);
    Requests.Hago.push_back([](TShikuEndRec& R) {
        R.Height.set(0, 9000);
        return true;
    });
    H.Click({295000, 0});
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 2);
    EXPECT_DOUBLE_EQ(H.Model->ShikuEnds[1].Height[0], 9000);
}

TEST_F(MemberEndJointTest, HagoBoxDeleteRemovesOnlyMarkedRecords) {
    // The beams are added with Floor = 2, so the harness is moved to that floor.
    H.ChangeFloor(2);
    const int32_t a = AddShownBeam({0, 0}, {300000, 0});
    const int32_t b = AddShownBeam({0, 200000}, {300000, 200000});
    H.Start(cOpHago_Inp);
    // Creates the records in this order: a's start, a's end, b's start. The positions checked
    // after the deletion depend on it.
    for (const TPoint2D p : {TPoint2D{5000, 0}, {295000, 0}, {5000, 200000}}) {
        Requests.Hago.push_back([](TShikuEndRec&) { return true; });
        H.Click(p);
    }
    ASSERT_EQ(H.Model->ShikuEnds.Count(), 3);
    H.Start(cOpHago_Del);
    // The box reaches from x = -10000 to 10000 and over both beams in y, so it holds both starts
    // but not a's end at 300000. After the click below, a's start alone is still marked.
    H.Drag({-10000, -10000}, {10000, 210000});  // both start ends
    H.Click({5000, 200000});                      // unmarks b's start again
    H.Confirm();
    ASSERT_EQ(H.Model->ShikuEnds.Count(), 2);
    // The remaining records close up and keep their order: a's end moves to position 1 and b's
    // start to position 2.
    EXPECT_EQ(Integer(H.Model->ShikuEnds[1].Member), BeamId(a));
    EXPECT_EQ(H.Model->ShikuEnds[1].End, 1);
    EXPECT_EQ(Integer(H.Model->ShikuEnds[2].Member), BeamId(b));
    // Nothing marked: nothing goes.
    H.Confirm();
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 2);
}

// ---- 短冊 ----

TEST_F(MemberEndJointTest, TanzakuInputCreatesThePairsStrapAndEitherMemberEditsIt) {
    const int32_t a = AddShownBeam({0, 0}, {200000, 0});
    const int32_t b = AddShownBeam({200000, 0}, {400000, 0});
    H.Start(cOpTanzaku_Inp);
    Requests.Tanzaku.push_back([](TTanzakuValues& V) {
        V.Count = 2;
        V.Masters = {3, 4, -1};
        V.Heights = {5000, 15000, 0};
        V.Sides = {0, 2, 0};
        return true;
    });
    H.Click({195000, 0});
    ASSERT_EQ(OpenTanzakuList().Count(), 1);
    // A reference into the list, used just for the checks up to the next click; later checks fetch
    // the item again. The clicked beam becomes the first member and its partner the second.
    const TTanzaku& t = OpenTanzakuList().GetItem(0);
    EXPECT_EQ(t.Member1, BeamId(a));
    EXPECT_EQ(t.End1, 1);
    EXPECT_EQ(t.Member2, BeamId(b));
    EXPECT_EQ(t.End2, 0);
    EXPECT_EQ(t.PlateCount, 2);
    EXPECT_EQ(Requests.Captions.back(), "短冊金物入力");
    EXPECT_EQ(Requests.TanzakuSeen.back().Masters[0], 0);  // a new strap starts from code 0

    // A count of 0 shows the page again; the second answer is taken.
    Requests.Tanzaku.push_back([](TTanzakuValues& V) {
        V.Count = 0;
        return true;
    });
    Requests.Tanzaku.push_back([](TTanzakuValues& V) {
        V.Count = 1;
        V.Heights[0] = 7000;
        return true;
    });
    // This one click uses both queued edits, because the page comes back after the count of 0.
    H.Click({195000, 0});
    ASSERT_EQ(OpenTanzakuList().Count(), 1);
    // Index 0 was the page for the new strap and index 1 is the first page of this click, so it
    // shows the 2 plates stored before.
    EXPECT_EQ(Requests.TanzakuSeen[1].Count, 2);  // opened from the strap
    EXPECT_EQ(OpenTanzakuList().GetItem(0).PlateCount, 1);
    EXPECT_DOUBLE_EQ(OpenTanzakuList().GetItem(0).Heights[0], 7000);
    EXPECT_FALSE(OpenTanzakuList().GetItem(0).IsMarked());

    // Picked from the other member, twice: the joint's one strap is opened
    // (its page shows the 1 plate at 7,000) and edited, no second is added.
    for (const double height : {9000.0, 11000.0}) {
        Requests.Tanzaku.push_back([height](TTanzakuValues& V) {
            V.Heights[0] = height;
            return true;
        });
        // 50 mm into b, on the other side of the joint from the earlier clicks. Member1 must
        // remain a, so picking from b does not turn the strap round.
        H.Click({205000, 0});
        ASSERT_EQ(OpenTanzakuList().Count(), 1) << height;
        EXPECT_EQ(Requests.TanzakuSeen.back().Count, 1) << height;
        EXPECT_DOUBLE_EQ(OpenTanzakuList().GetItem(0).Heights[0], height);
        EXPECT_EQ(OpenTanzakuList().GetItem(0).Member1, BeamId(a));
        EXPECT_FALSE(OpenTanzakuList().GetItem(0).IsMarked());
    }
    // The last page was opened before its edit to 11000, so it shows the 9000 stored by the pass
    // before.
    EXPECT_DOUBLE_EQ(Requests.TanzakuSeen.back().Heights[0], 9000);

    // Delete toggles: twice on one end unmarks, a third time marks; the
    // joint's strap goes.
    H.Start(cOpTanzaku_Del);
    // The first click marks, the second unmarks, and the third, made on b, marks the same strap
    // again. With one click fewer, Confirm would delete nothing.
    H.Click({195000, 0});
    H.Click({195000, 0});
    H.Click({205000, 0});
    H.Confirm();
    EXPECT_EQ(OpenTanzakuList().Count(), 0);
}

TEST_F(MemberEndJointTest, TanzakuNeedsOverlappingHeightRanges) {
    AddShownBeam({0, 0}, {200000, 0});
    // The first beam reaches from -24000 to 0 and this one from 0 to 24000. They share a height
    // but no range, which is not enough for a strap.
    AddShownBeam({200000, 0}, {400000, 0}, 24000, 24000);  // its bottom touches the first's top
    H.Start(cOpTanzaku_Inp);
    Requests.Tanzaku.push_back([](TTanzakuValues&) { return true; });
    H.Click({195000, 0});
    EXPECT_EQ(OpenTanzakuList().Count(), 0);
    // The queued edit would have accepted the page, so the empty caption list shows that the
    // command gave up before opening it.
    EXPECT_TRUE(Requests.Captions.empty());
}

// What the commands wrote survives the joint data file byte for byte.
TEST_F(MemberEndJointTest, JointDataSurvivesASaveAndReload) {
    AddShownBeam({0, 0}, {200000, 0});
    AddShownBeam({200000, 0}, {400000, 0});
    H.Start(cOpHago_Inp);
    Requests.Hago.push_back([](TShikuEndRec& R) {
        // Changes a value away from its default, so the comparison also covers something entered
        // on the page.
        R.InUse.set(2, 1);
        return true;
    });
    H.Click({195000, 0});
    H.Start(cOpTanzaku_Inp);
    Requests.Tanzaku.push_back([](TTanzakuValues& V) {
        V.Count = 1;
        V.Heights[0] = 4000;
        return true;
    });
    H.Click({195000, 0});
    const std::string before = BuildKanaDataBytes(Model());
    Integer version = 0;
    // Reads into the model that still holds the records. The counts of 1 at the end show that
    // reading replaces the contents and does not add to them.
    ReadKanaDataBytes(Model(), before, version);
    EXPECT_EQ(version, cKanaDataVersion);
    EXPECT_EQ(BuildKanaDataBytes(Model()), before);
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 1);
    EXPECT_EQ(OpenTanzakuList().Count(), 1);
}

// ---- Crossings ----

// A girder along X (top at 0) and a beam along Y crossing it at x = 1000 mm.
class CrossingTest : public MemberEndJointTest {
protected:
    // BeamZ is the top of the crossing beam, which is 24000 deep, while the girder reaches from
    // -24000 to 0. So 24000 sets the beam on the girder, 12000 lets it reach 12000 into it, and
    // 60000 leaves a gap of 36000.
    void Build(double BeamZ) {
        G = AddShownBeam({0, 0}, {300000, 0});
        B = AddShownBeam({100000, -150000}, {100000, 150000}, 24000, BeamZ);
    }
    // Copies the table, which counts from 1, into a vector that counts from 0. The copies do not
    // follow later commands, so call it again after each click.
    std::vector<TBoltRec> Records() {
        std::vector<TBoltRec> out;
        for (int32_t i = 1; i <= H.Model->Bolts.Count(); ++i) out.push_back(H.Model->Bolts[i]);
        return out;
    }
    int32_t G = 0, B = 0;
};

TEST_F(CrossingTest, ABeamOnAGirderTakesHardwareWithOneNumberOnBoth) {
    Build(24000);  // the beam's bottom on the girder's top
    std::vector<Byte> offered;
    Requests.Side.push_back([&](TList_SokuWork& L) {
        // Returning false cancels the page, so a wrong number of crossings shows up below as
        // absent records.
        if (L.Count() != 1) return false;
        TSokuWork& w = *L.GetItem(0);
        for (int i = 0; i < w.Entries.Count(); ++i) offered.push_back(w.Entries.GetItem(i)->Code);
        w.Flag1 = 1;
        w.Flag2 = 1;
        // Looked up by its code rather than by position, so the edit does not depend on the order
        // in which the entries are offered.
        TSokuStyp& e = *w.Entries.GetItem(w.Entries.IndexOfCode(1));
        e.SetValue(0, 7);      // hardware code
        e.SetValue(1, 1);      // reference: the upper member
        e.SetValue(2, 3000);   // depth
        e.SetValue(3, 1);      // receiving-side pull 無
        return true;
    });
    H.Start(cOpKako_ChgC);
    H.Click({100000, 0});
    EXPECT_EQ(offered, (std::vector<Byte>{0, 1}));
    EXPECT_EQ(Requests.Captions.back(), "横材中間加工設定");
    auto r = Records();
    ASSERT_EQ(r.size(), 2u);
    // Side 1 is the upper member. The records are sorted out by it, so the test does not rely on
    // which of the two was written first.
    const TBoltRec up = r[0].Side == 1 ? r[0] : r[1], lo = r[0].Side == 1 ? r[1] : r[0];
    EXPECT_EQ(Integer(up.Host), BeamId(B));
    EXPECT_EQ(Integer(lo.Host), BeamId(G));
    // The shared number is what ties the two records of one crossing together; their hosts differ.
    EXPECT_EQ(Integer(up.BoltNo), Integer(lo.BoltNo));
    EXPECT_EQ(up.Code, 1);
    EXPECT_DOUBLE_EQ(up.Params[0], 7);
    EXPECT_DOUBLE_EQ(up.Params[2], 1.0);  // the upper beam runs at 90°
    EXPECT_DOUBLE_EQ(up.Params[3], 3000);
    EXPECT_DOUBLE_EQ(up.Params[4], 1);
    EXPECT_DOUBLE_EQ(lo.Params[5], 1);
    // Bit 0x40 is set while the crossing has a working and is cleared again once the code goes
    // back to 0.
    EXPECT_NE(Cardinal(up.Flags) & 0x40, 0u);

    // Read back on the next click; 加工なし keeps both records with zeros.
    TSokuStyp seen;
    Requests.Side.push_back([&](TList_SokuWork& L) {
        TSokuWork& w = *L.GetItem(0);
        // Copied out of the page's list so that the values can be checked after the click has
        // returned.
        seen = *w.Entries.GetItem(w.Entries.IndexOfCode(1));
        EXPECT_EQ(w.Flag1, 1);
        w.Flag1 = 0;
        w.Flag2 = 0;
        return true;
    });
    H.Click({100000, 0});
    EXPECT_EQ(seen.GetValue(0), 7);
    EXPECT_EQ(seen.GetValue(3), 1);
    r = Records();
    ASSERT_EQ(r.size(), 2u);
    for (const TBoltRec& x : r) {
        EXPECT_EQ(x.Code, 0);
        EXPECT_DOUBLE_EQ(x.Params[0], 0);
        EXPECT_EQ(Cardinal(x.Flags) & 0x40, 0u);
    }
    // Both survive the joint data file byte for byte.
    const std::string bytes = BuildKanaDataBytes(Model());
    Integer version = 0;
    ReadKanaDataBytes(Model(), bytes, version);
    EXPECT_EQ(BuildKanaDataBytes(Model()), bytes);
}

// Here the beam reaches from -12000 to 12000 and overlaps the girder. The page then offers code 32
// in place of the code 1 seen for a beam resting on top.
TEST_F(CrossingTest, ANotchedBeamOffersTheLapCutAndCancelWritesNothing) {
    Build(12000);  // bottom inside the girder, top above it
    std::vector<Byte> offered;
    Requests.Side.push_back([&](TList_SokuWork& L) {
        TSokuWork& w = *L.GetItem(0);
        for (int i = 0; i < w.Entries.Count(); ++i) offered.push_back(w.Entries.GetItem(i)->Code);
        return false;
    });
    H.Start(cOpKako_ChgC);
    H.Click({100000, 0});
    EXPECT_EQ(offered, (std::vector<Byte>{0, 32}));
    EXPECT_EQ(H.Model->Bolts.Count(), 0);
}

TEST_F(CrossingTest, NoPairNoDialog) {
    Build(60000);  // far above: the ranges do not meet
    H.Start(cOpKako_ChgC);
    H.Click({100000, 0});
    EXPECT_TRUE(Requests.Captions.empty());
}

}  // namespace

namespace {

// 横架材[仕口一括変更] on two beams along X.
class BulkHorizontalJointTest : public MemberEndJointTest {
protected:
    // Two parallel beams 910 mm apart, without joints, so a mark or a joint on one can be told
    // from the other.
    void SetUp() override {
        A = AddShownBeam({0, 0}, {182000, 0});
        B = AddShownBeam({0, 91000}, {182000, 91000});
    }
    // Bits 0x4 and 0x8 mark the start and the end of a beam, so the tests mask with 0xC to see
    // both.
    Cardinal Flags(int32_t K) { return Cardinal(H.Model->Beams[K].Flags); }
    Integer JointNo(int32_t K, uint8_t End) {
        const TBeamRec r = H.Model->Beams[K];
        return End == 0 ? r.JointNo1 : r.JointNo2;
    }
    int32_t A = 0, B = 0;
};

TEST_F(BulkHorizontalJointTest, AClickMarksTheNearerEndAndABoxBothEnds) {
    H.Start(cOpSikuB_ChgA);
    // 20000 from the start and 162000 from the end, so the start is the nearer one. The same click
    // repeated takes the mark off again.
    H.Click({20000, 0});
    EXPECT_EQ(Flags(A) & 0xCu, 0x4u);  // start only
    EXPECT_EQ(H.Model->Beams[A].Mark, 1);
    H.Click({20000, 0});
    EXPECT_EQ(Flags(A) & 0xCu, 0u);
    EXPECT_EQ(H.Model->Beams[A].Mark, 0);
    // The box encloses the whole of B at y = 91000 and stays clear of A at y = 0.
    H.Drag({-5000, 80000}, {190000, 100000});
    EXPECT_EQ(Flags(B) & 0xCu, 0xCu);
    EXPECT_EQ(Flags(A) & 0xCu, 0u);
    // Cancel clears the end marks.
    H.Confirm();
    EXPECT_EQ(Requests.Captions.back(), "横架材[仕口一括変更]");
    EXPECT_EQ(Flags(B) & 0xCu, 0u);
    EXPECT_EQ(H.Model->Beams[B].Mark, 0);
}

TEST_F(BulkHorizontalJointTest, MarkedEndsTakeThePageJointLockAndCounterbore) {
    TScopedGlobal<std::unique_ptr<TList_MetalData>> metal(gMastBeamMetal, std::make_unique<TList_MetalData>());
    TMetalData d;
    d.Code = 9;
    d.Name = "金物9";
    d.Ints[4] = 3000;
    gMastBeamMetal->AddCopy(d);
    // This end is left unmarked below, so its code shows whether the command touches ends that
    // were not picked.
    SetMemberEndCode(Model(), BeamId(A), 1, 1);  // the end end had 座彫 on
    H.Start(cOpSikuB_ChgA);
    H.Click({20000, 0});       // A's start
    H.Click({20000, 91000});   // B's start
    H.Click({160000, 91000});  // B's end
    int8_t seenCounterbore = 0;
    // Starts at 9 so that the 0 checked later must have come from the command. The counterbore
    // likewise starts at 0 and is expected to arrive as -1.
    uint8_t seenLock = 9;
    Requests.Horizontal.push_back([&](TShikuWorkRec& W, int8_t& Counterbore, uint8_t& Lock) {
        seenCounterbore = Counterbore;
        seenLock = Lock;
        EXPECT_EQ(W.JointCode, 0);  // the cleared record: 加工なし
        W.JointCode = 1;
        W.HardwareNo = 9;
        Lock = 1;
        Counterbore = -1;
        return true;
    });
    H.Confirm();
    EXPECT_EQ(seenCounterbore, -1);
    EXPECT_EQ(seenLock, 0);
    for (auto [k, end] : {std::pair{A, 0}, std::pair{B, 0}, std::pair{B, 1}}) {
        SCOPED_TRACE(std::to_string(k) + "/" + std::to_string(end));
        const Integer no = JointNo(k, static_cast<uint8_t>(end));
        // The beams began with -1 at both ends, so a positive number means that the command
        // created a joint here. The test stops otherwise, as the record could not be looked up.
        ASSERT_GT(no, 0);
        const TKanaRec r = Joint(no);
        EXPECT_EQ(r.Code, 1);
        EXPECT_DOUBLE_EQ(r.Values[0], 9);
        EXPECT_DOUBLE_EQ(r.Real161, 3000);  // the master's depth for a 0 on the page
        Integer code = 0;
        GetMemberEndCode(Model(), BeamId(k), static_cast<uint8_t>(end), code);
        EXPECT_EQ(code, -1);
        EXPECT_TRUE(TestMemberEndFlagBit(Model(), BeamId(k), static_cast<uint8_t>(end), 0));
    }
    // A's end was not marked: no joint, its 座彫 and lock stay.
    EXPECT_EQ(JointNo(A, 1), -1);
    Integer code = 0;
    GetMemberEndCode(Model(), BeamId(A), 1, code);
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(TestMemberEndFlagBit(Model(), BeamId(A), 1, 0));
    // The end marks are cleared after an accepted page as well as after a cancelled one.
    EXPECT_EQ(Flags(A) & 0xCu, 0u);
    EXPECT_EQ(Flags(B) & 0xCu, 0u);
}

TEST_F(BulkHorizontalJointTest, HousingInBulkStoresZeroAsItsThirdParameter) {
    const Integer no = SetBeamJoint(A, 0, 0, 19);
    TKanaRec r = Joint(no);
    // Puts a value into the third parameter beforehand, so the 0 at the end shows that it was
    // overwritten and not just left empty.
    r.Values.set(2, 5000);
    H.Model->Kana[FindKanaRec(Model(), no)] = r;
    H.Start(cOpSikuB_ChgA);
    H.Click({20000, 0});
    Requests.Horizontal.push_back([](TShikuWorkRec& W, int8_t&, uint8_t&) {
        W.JointCode = 19;
        // DimF ends up as the first parameter, 1000, and DimC in Real145 as 1500.
        W.DimF = 1000;
        W.DimC = 1500;
        return true;
    });
    H.Confirm();
    EXPECT_EQ(JointNo(A, 0), no);  // written over, number kept
    const TKanaRec after = Joint(no);
    EXPECT_EQ(after.Code, 19);
    EXPECT_DOUBLE_EQ(after.Values[0], 1000);
    EXPECT_DOUBLE_EQ(after.Values[2], 0);
    EXPECT_DOUBLE_EQ(after.Real145, 1500);
}

}  // namespace
