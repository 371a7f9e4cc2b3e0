// The joint change and hardware change of vertical members through the
// command harness with a scripted hardware dialog.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "commands/joints/vertical_joint_commands.h"
#include "core/masters/general_masters.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "platform/ini_file.h"
#include "core/masters/master_catalogue.h"
#include "model/access/member_info.h"
#include "model/files/joint_data_file.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/model_appends.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/harness/declined_hardware_requests.h"
#include "tests/support/scoped_global.h"

namespace {

// Drives the joint, hardware and bulk joint changes of vertical members with simulated clicks,
// drags and confirms, then checks the column and joint records they leave. A test queues an answer
// before the input that opens the dialog; the scripted dialog notes what the command offered,
// takes one answer and writes it back through its reference arguments. An empty queue makes the
// dialog return false, which is how the tests cancel. The fixture installs that dialog and gives
// every test its own hardware master and harness. Lengths are hundredths of a millimetre, so 4500
// is 45 mm.
struct TVerticalAnswer {
    // Arguments run foot record, head record, foot lock, head lock. The result is passed on as the
    // dialog's own, so an answer must return true to be accepted.
    std::function<bool(TKanaRec&, TKanaRec&, uint8_t&, uint8_t&)> Edit;
};

class TScriptedVerticalRequests : public TDeclinedHardwareRequests {
public:
    // Shared by the three dialogs below and not cleared between calls: back() names the dialog
    // opened last, and the size tells how many were opened.
    std::vector<std::string> Captions;
    // Overwritten by each call, so a test sees the codes offered by the latest dialog.
    std::vector<uint8_t> FootCodes, HeadCodes;
    std::array<double, 4> Defaults{};
    // 9 is not a lock value the tests use (they use 1 and 2), so a dialog that has not opened
    // cannot pass for one that has.
    uint8_t SeenFootLock = 9, SeenHeadLock = 9;
    std::deque<TVerticalAnswer> Joint;
    // Hardware codes as foot and head, with -1 for none: {7, -1} puts hardware 7 at the foot and
    // leaves the head without.
    std::deque<std::pair<int32_t, int32_t>> Hardware;
    std::vector<std::pair<int32_t, int32_t>> HardwareSeen;
    std::vector<std::string> HardwareLines;

    bool VerticalHardwareParams(std::string_view Caption, const TStringList& Names, int32_t& Foot,
                                int32_t& Head) override {
        Captions.emplace_back(Caption);
        // Noted before the answer overwrites Foot and Head, so this is what the command proposed.
        // The pairs pile up over the calls, while HardwareLines holds the last call's list.
        HardwareSeen.emplace_back(Foot, Head);
        HardwareLines.clear();
        for (int i = 0; i < Names.Count(); ++i) HardwareLines.push_back(Names[i]);
        if (Hardware.empty()) return false;
        // std::tie assigns through the reference parameters; the pair must be read before
        // pop_front destroys it.
        std::tie(Foot, Head) = Hardware.front();
        Hardware.pop_front();
        return true;
    }
    std::deque<std::function<void(TBulkVerticalJointValues&)>> Bulk;
    std::vector<uint8_t> BulkFootCodes, BulkHeadCodes;
    TBulkVerticalJointValues BulkSeen;
    bool BulkVerticalJointParams(std::string_view Caption, int, int, const TStringList&,
                                 const std::vector<uint8_t>& F, const std::vector<uint8_t>& Hd,
                                 TBulkVerticalJointValues& V) override {
        Captions.emplace_back(Caption);
        BulkFootCodes = F;
        BulkHeadCodes = Hd;
        // Copied before the callback changes V, so it holds the values the command filled in from
        // the marked members.
        BulkSeen = V;
        if (Bulk.empty()) return false;
        // A copy, because pop_front destroys the queued function before it is called.
        auto a = Bulk.front();
        Bulk.pop_front();
        a(V);
        return true;
    }
    bool VerticalJointParams(const BuildingModel&, std::string_view Caption, const TStringList&,
                             const std::vector<uint8_t>& F, const std::vector<uint8_t>& H,
                             const std::array<double, 4>& D, TKanaRec& Foot, TKanaRec& Head, uint8_t& FootLock,
                             uint8_t& HeadLock, const std::vector<std::string>&) override {
        Captions.emplace_back(Caption);
        FootCodes = F;
        HeadCodes = H;
        Defaults = D;
        // The locks are in-out arguments; they are noted here, ahead of Edit, to show how the
        // stored flags were read back.
        SeenFootLock = FootLock;
        SeenHeadLock = HeadLock;
        if (Joint.empty()) return false;
        auto a = Joint.front();
        Joint.pop_front();
        // What the callback does not touch goes back as the command supplied it.
        return a.Edit(Foot, Head, FootLock, HeadLock);
    }
};

// Members are built in the order Metal, Requests, H and destroyed in reverse. The constructor body
// therefore finds all three ready, and the destructor body takes the dialog out while Requests
// still exists.
class VerticalJointTest : public ::testing::Test {
protected:
    VerticalJointTest() {
        InstallHardwareRequests(&Requests);
        H.Core.SetGridDivision(0);
    }
    ~VerticalJointTest() override { InstallHardwareRequests(nullptr); }

    // Field3 lands in Ints[3] of the master row, which the tests set to 0, 1 or 4. The row goes
    // into the master that Metal put in place, so it lasts for one test.
    void AddHardware(Integer Code, Integer Field3) {
        TMetalData d;
        d.Code = Code;
        d.Name = "金物" + std::to_string(Code);
        d.Ints[3] = Field3;
        gMastColmMetal->AddCopy(d);
    }
    // A sill along X, its top at level 0.
    int32_t AddShownSill() {
        TSillRec s{};
        s.Width = s.Depth = 12000;
        s.Line = {{0, 0}, {300000, 0}};
        const int32_t k = AddSill(Model(), s);
        // The displayed bit is ORed in so that the flags AddSill set are kept.
        H.Model->Sills[k].Flags = H.Model->Sills[k].Flags | kFlagDisplayed;
        return k;
    }
    // A beam 120 x 240 mm on floor 2 over the same 3000 mm line as the sill. Its levels are not
    // assumed: tests read ZBotS and ZTopS through Info and fit the columns to them.
    int32_t AddShownBeam() {
        TBeamRec b{};
        b.Width = 12000;
        b.Depth = 24000;
        b.Floor = 2;
        b.Line = {{0, 0}, {300000, 0}};
        const int32_t k = AddBeam(*H.Model, b, 0, 0);
        // The record is copied out, changed and stored back; without the last assignment the flag
        // would stay in the copy.
        TBeamRec r = H.Model->Beams[k];
        r.Flags = r.Flags | kFlagDisplayed;
        H.Model->Beams[k] = r;
        return k;
    }
    // A column at x = 1000 mm from Foot to Head (absolute levels).
    int32_t AddShownColumn(double Foot, double Head, Byte Type = 1, double X = 100000) {
        TColmRec c{};
        c.Pos = c.RefPoint = {X, 0};
        c.Width = c.Depth = 10500;
        c.ColmType = Type;
        c.FloorLo = 1;
        c.FloorHi = 2;
        const int32_t k = AddColm(*H.Model, c, false);
        TColmRec r = H.Model->Columns[k];
        // A column keeps its ends relative to the levels of floors 1 and 2, so the absolute levels
        // are converted here. If level 2 were 273000, a Head of 270000 would be stored as -3000.
        r.Z1 = Foot - H.Model->LevelHeight(1);
        r.Z2 = Head - H.Model->LevelHeight(2);
        r.Flags = r.Flags | kFlagDisplayed;
        // -1 means no joint. Both ends are reset so that a number found later must come from the
        // command under test.
        r.JointNo1 = r.JointNo2 = -1;
        H.Model->Columns[k] = r;
        return k;
    }
    // Packs the table base and the record index into one address, so base 6 and index 2 give
    // 6000002. The tests use base 0 for sills, 2 for beams and 6 for columns, and compare the
    // result with a joint's Partner.
    Integer Id(int Base, int32_t K) {
        TBuzaiInfoRec r{};
        FillMemberInfo(Model(), Base * 1000000 + K, r);
        return r.OfsID;
    }
    // Same packing as Id, but returns the whole record. Tests take the top and bottom levels from
    // it so that a column end meets its neighbour exactly.
    TBuzaiInfoRec Info(int Base, int32_t K) {
        TBuzaiInfoRec r{};
        FillMemberInfo(Model(), Base * 1000000 + K, r);
        return r;
    }
    // Returns a copy, so a test must call it again after a command to see the new contents.
    TKanaRec Joint(Integer No) {
        TKanaRec r{};
        CopyKanaRec(Model(), No, r);
        return r;
    }

    // Declared ahead of Requests and H, so the empty master is in place before the harness is
    // built and outlives it.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Metal{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TScriptedVerticalRequests Requests;
    TCommandHarness H;
};

TEST_F(VerticalJointTest, AColumnFootOnASillOffersOnlyWhatTheMemberAllows) {
    const int32_t sill = AddShownSill();
    // The sill's own top is used as the column's foot level, so the two touch and the sill can
    // become the foot's partner.
    const double top = Info(0, sill).ZTopS;
    const int32_t c = AddShownColumn(top, top + 270000, 0);
    Requests.Joint.push_back({[](TKanaRec& F, TKanaRec&, uint8_t& FL, uint8_t&) {
        F.Code = 0;
        FL = 1;
        return true;
    }});
    H.Start(cOpKako_ChgT);
    H.Click({100000, 0});
    EXPECT_EQ(Requests.Captions.back(), "仕口[縦材]");
    // No MetalMaker.ini and an empty hardware master: 加工なし only.
    EXPECT_EQ(Requests.FootCodes, (std::vector<uint8_t>{0}));
    // A through column's tenon defaults: 45 mm foot, 60 mm head.
    EXPECT_DOUBLE_EQ(Requests.Defaults[0], 4500);
    EXPECT_DOUBLE_EQ(Requests.Defaults[1], 6000);
    const TColmRec r = H.Model->Columns[c];
    // Masking with 5 keeps bits 0 and 2 together, so the check also proves that bit 2 is clear.
    EXPECT_EQ(Cardinal(r.EndFlags1) & 5u, 1u);  // the lock value 1 stored as bit 0
    const Integer foot = r.JointNo1;
    // The lookup of the joint below needs a real number, so the test stops here if none was
    // assigned.
    ASSERT_GT(foot, 0);
    EXPECT_EQ(Integer(Joint(foot).Partner), Id(0, sill));

    // With hardware in the master 金物 is offered too; lock value 2 sets bit 2.
    AddHardware(7, 0);
    Requests.Joint.push_back({[](TKanaRec&, TKanaRec&, uint8_t& FL, uint8_t&) {
        FL = 2;
        return true;
    }});
    H.Click({100000, 0});
    EXPECT_EQ(Requests.FootCodes, (std::vector<uint8_t>{0, 1}));
    // The bit 0 stored by the first answer comes back to the dialog as lock value 1.
    EXPECT_EQ(Requests.SeenFootLock, 1);
    EXPECT_EQ(Cardinal(H.Model->Columns[c].EndFlags1) & 5u, 4u);
    // Cancel writes nothing.
    H.Click({100000, 0});
    EXPECT_EQ(Cardinal(H.Model->Columns[c].EndFlags1) & 5u, 4u);
}

TEST_F(VerticalJointTest, AHardwareJointThroughABeamIsCarriedToTheColumnAbove) {
    AddHardware(7, 4);  // field 3 = 4: through the member
    const int32_t beam = AddShownBeam();
    const TBuzaiInfoRec b = Info(2, beam);
    // The lower column ends at the beam's underside and the upper one starts at its top, so the
    // beam alone separates them.
    const int32_t lower = AddShownColumn(b.ZBotS - 270000, b.ZBotS);
    // 10 mm aside, still over the lower column's footprint.
    const int32_t upper = AddShownColumn(b.ZTopS, b.ZTopS + 270000, 1, 101000);
    Requests.Joint.push_back({[](TKanaRec&, TKanaRec& Hd, uint8_t&, uint8_t& HL) {
        Hd.Code = 1;
        // Code 1 is the hardware joint, and slot 0 of Values holds the hardware's master code,
        // here 7.
        Hd.Values.set(0, 7);
        HL = 1;
        return true;
    }});
    H.Start(cOpKako_ChgT);
    // The columns are 10500 wide, so the lower covers x 94750 to 105250 and the upper 95750 to
    // 106250; 99000 lies in both.
    H.Click({99000, 0});
    // Both footprints hold the point: the popup offers them, the lower is chosen.
    for (const TCandidate& c : H.Popped)
        if (c.Number == Id(6, lower)) H.PickCandidate(c.Number);
    // One dialog for two changed columns: the upper foot is written from the lower head's answer
    // without a question of its own.
    ASSERT_EQ(Requests.Captions.size(), 1u);
    const bool pickedLower = H.Model->Columns[lower].JointNo2 > 0;
    ASSERT_TRUE(pickedLower);
    EXPECT_EQ(Requests.HeadCodes, (std::vector<uint8_t>{0, 1}));
    const TKanaRec head = Joint(H.Model->Columns[lower].JointNo2);
    const TKanaRec above = Joint(H.Model->Columns[upper].JointNo1);
    EXPECT_EQ(head.Code, 1);
    EXPECT_EQ(above.Code, 1);
    EXPECT_DOUBLE_EQ(above.Values[0], 7);
    // The partners are not symmetrical here: the upper foot names the lower column, while the
    // lower head names the beam it meets.
    EXPECT_EQ(Integer(above.Partner), Id(6, lower));
    EXPECT_EQ(Integer(head.Partner), Id(2, beam));
    // The lower member's head carries 1, the upper one's foot 2.
    EXPECT_DOUBLE_EQ(head.Values[1], 1.0);
    EXPECT_DOUBLE_EQ(above.Values[1], 2.0);
    // The head lock 1 answered for the lower column also reaches the upper column's foot, as bit
    // 0.
    EXPECT_EQ(Cardinal(H.Model->Columns[upper].EndFlags1) & 1u, 1u);
}

// With the maker's switches a sill along Y offers the tenons, the two-piece
// tenon, hardware and hand machining; a storey column reads its own keys.
TEST_F(VerticalJointTest, TheMakersSwitchesAddTheTenonCodes) {
    TScratchFolder dir;
    // Both path globals point into the scratch folder, so dir has to be declared before them and
    // outlive them.
    TScopedGlobal<std::string> metal(gMetalPath, dir.Dir());
    TScopedOpenProjectIniSFile joints(dir.Dir() + "/仕口設定.ini");
    {
        // UpdateFile writes the settings to disk; both files must be there before the command
        // starts below.
        TMemIniFile ini(gMetalPath + "/MetalMaker.ini");
        ini.WriteBool("会社", "在来", true);
        for (const char* k : {"ホゾ", "２枚ホゾ", "手加工"}) ini.WriteBool("在来", k, true);
        ini.UpdateFile();
        TMemIniFile s(gIniSFile);
        s.WriteString("仕口環境", "管柱ホゾ柱脚", "30");
        s.UpdateFile();
    }
    AddHardware(7, 0);
    TSillRec sill{};
    sill.Width = sill.Depth = 12000;
    // Runs along Y at x = 100000 from -100000 to 200000, so it passes under the column at (100000,
    // 0).
    sill.Line = {{100000, -100000}, {100000, 200000}};
    const int32_t k = AddSill(Model(), sill);
    H.Model->Sills[k].Flags = H.Model->Sills[k].Flags | kFlagDisplayed;
    const double top = Info(0, k).ZTopS;
    AddShownColumn(top, top + 270000);
    H.Start(cOpKako_ChgT);
    H.Click({100000, 0});
    // The order of the codes is checked too. Code 1 appears because the master has a hardware row,
    // as well as the codes the switches add.
    EXPECT_EQ(Requests.FootCodes, (std::vector<uint8_t>{0, 20, 21, 22, 26, 43, 1, 47}));
    EXPECT_EQ(Requests.HeadCodes, (std::vector<uint8_t>{0, 1}));  // nothing met at the head
    // The 30 mm written for the foot key becomes 3000. No head key was written, so the head stays
    // at 6000.
    EXPECT_DOUBLE_EQ(Requests.Defaults[0], 3000);
    EXPECT_DOUBLE_EQ(Requests.Defaults[1], 6000);
}

// A joint number that names no record is edited and stored as a new record.
TEST_F(VerticalJointTest, AStaleJointNumberGetsTheEditedRecord) {
    const int32_t c = AddShownColumn(0, 270000);
    TColmRec r = H.Model->Columns[c];
    // The model has no joint records yet, so 77 finds nothing.
    r.JointNo1 = 77;
    H.Model->Columns[c] = r;
    Requests.Joint.push_back({[](TKanaRec& F, TKanaRec&, uint8_t&, uint8_t&) {
        F.Real161 = 4500;
        return true;
    }});
    H.Start(cOpKako_ChgT);
    H.Click({100000, 0});
    // Read again from the column, because the test does not demand that 77 is kept, just that the
    // number now finds a record.
    const Integer no = H.Model->Columns[c].JointNo1;
    ASSERT_GT(FindKanaRec(Model(), no), 0);
    EXPECT_DOUBLE_EQ(Joint(no).Real161, 4500);
}

// In this command a click toggles a column's mark and the dialog opens at the confirm, with one
// answer for all marked columns.
TEST_F(VerticalJointTest, HardwareChangeWritesMarkedEndsAndLinksTheSill) {
    AddHardware(7, 0);
    AddHardware(8, 0);
    const int32_t sill = AddShownSill();
    const double top = Info(0, sill).ZTopS;
    const int32_t a = AddShownColumn(top, top + 270000);
    const int32_t b = AddShownColumn(top, top + 270000, 1, 200000);
    H.Start(cOpKako_ChgTs);
    H.Click({100000, 0});
    H.Click({200000, 0});
    H.Click({200000, 0});  // unmarks b again
    Requests.Hardware.push_back({7, -1});
    H.Confirm();
    ASSERT_EQ(Requests.Captions.back(), "金物[縦材]");
    // Neither end of the marked column had hardware yet, so the dialog starts with none at both.
    EXPECT_EQ(Requests.HardwareSeen.back(), (std::pair<int32_t, int32_t>{-1, -1}));
    EXPECT_EQ(Requests.HardwareLines.front(), "金物無し");
    const TColmRec ra = H.Model->Columns[a];
    EXPECT_EQ(ra.Mark, 0);
    // Writing hardware leaves the foot at lock value 2: bit 2 set, bit 0 clear.
    EXPECT_EQ(Cardinal(ra.EndFlags1) & 5u, 4u);
    const TKanaRec foot = Joint(ra.JointNo1);
    EXPECT_EQ(foot.Code, 1);
    EXPECT_DOUBLE_EQ(foot.Values[0], 7);
    EXPECT_EQ(Integer(foot.Partner), Id(0, sill));
    EXPECT_DOUBLE_EQ(foot.Values[2], 0.0);  // the sill runs east-west
    EXPECT_EQ(Joint(ra.JointNo2).Code, 0);
    EXPECT_EQ(Integer(H.Model->Columns[b].JointNo1), -1);  // not marked: untouched
    // The next confirm shows the first marked member's hardware.
    H.Click({100000, 0});
    H.Confirm();
    // No answer is queued for this confirm, so it is cancelled; it serves to capture the pair the
    // command proposes from the stored joints.
    EXPECT_EQ(Requests.HardwareSeen.back(), (std::pair<int32_t, int32_t>{7, -1}));
}

// Two columns stacked with nothing between: the head of the lower one is
// linked with the foot of the upper one, whose record is created.
TEST_F(VerticalJointTest, HardwareChangeLinksAStackedColumnAndSurvivesTheFile) {
    AddHardware(7, 0);
    const int32_t lower = AddShownColumn(0, 270000);
    // Starts at 270000, exactly where the lower column ends, with no member between them.
    const int32_t upper = AddShownColumn(270000, 540000);
    H.Start(cOpKako_ChgTs);
    H.Drag({90000, -10000}, {110000, 10000});  // the box marks both columns
    for (int32_t c : {lower, upper}) EXPECT_EQ(H.Model->Columns[c].Mark, 1);
    H.Click({100000, 0});  // the candidates: unmark the upper one
    for (const TCandidate& c : H.Popped)
        if (c.Number == Id(6, upper)) H.PickCandidate(c.Number);
    Requests.Hardware.push_back({-1, 7});
    H.Confirm();
    // The upper column is unmarked before the confirm, so the foot record checked below can come
    // only from the link with the lower head.
    ASSERT_EQ(H.Model->Columns[upper].Mark, 0);
    const TKanaRec head = Joint(H.Model->Columns[lower].JointNo2);
    const TKanaRec foot = Joint(H.Model->Columns[upper].JointNo1);
    // With no beam between, the two ends name each other, unlike the joint through a beam above.
    EXPECT_EQ(Integer(head.Partner), Id(6, upper));
    EXPECT_EQ(Integer(foot.Partner), Id(6, lower));
    EXPECT_EQ(foot.Code, 1);
    EXPECT_DOUBLE_EQ(foot.Values[0], 7);
    EXPECT_DOUBLE_EQ(head.Values[1], 1.0);
    EXPECT_DOUBLE_EQ(foot.Values[1], 2.0);
    // A round trip: the joints are written to bytes, read back into the same model and written
    // again. Equal bytes show that the linked records lose nothing on the way.
    const std::string bytes = BuildKanaDataBytes(*H.Model);
    Integer version = 0;
    ReadKanaDataBytes(*H.Model, bytes, version);
    EXPECT_EQ(BuildKanaDataBytes(*H.Model), bytes);
}

}  // namespace

namespace {

TSelectionState Value(Integer I, Double R = 0) { return {1, 1, I, R, 0}; }

TEST_F(VerticalJointTest, BulkHardwareFootIsSharedWithTheColumnBelowTheBeam) {
    AddHardware(7, 1);
    const int32_t beam = AddShownBeam();
    const TBuzaiInfoRec b = Info(2, beam);
    const int32_t lower = AddShownColumn(b.ZBotS - 270000, b.ZBotS);
    const int32_t upper = AddShownColumn(b.ZTopS, b.ZTopS + 270000, 1, 101000);
    // The lower column's head already carries the hardware.
    TKanaRec h{};
    h.Code = 1;
    h.Values.set(0, 7);
    // The free number is taken before the record is appended and then stored in the column; both
    // must hold the same number for the end to find its joint.
    h.JointNo = NextFreeKanaNo(Model());
    H.Model->Kana.Append(h);
    TColmRec lr = H.Model->Columns[lower];
    lr.JointNo2 = h.JointNo;
    H.Model->Columns[lower] = lr;

    H.Start(cOpSikuC_ChgA);
    // Marked directly in the record, which avoids the popup that a click on the two overlapping
    // footprints would bring.
    H.Model->Columns[upper].Mark = 1;
    Requests.Bulk.push_back([](TBulkVerticalJointValues& V) {
        V.FootJoint = Value(1);
        V.FootHw = Value(7);
    });
    H.Confirm();
    EXPECT_EQ(Requests.Captions.back(), "縦材[仕口一括変更]");
    EXPECT_EQ(Requests.BulkFootCodes.front(), 0);
    const TKanaRec foot = Joint(H.Model->Columns[upper].JointNo1);
    const TKanaRec below = Joint(H.Model->Columns[lower].JointNo2);
    // The unary plus hands the macro a plain value instead of a reference to the record's field.
    EXPECT_EQ(+H.Model->Columns[lower].JointNo2, +h.JointNo);  // written over, number kept
    EXPECT_EQ(foot.Code, 1);
    EXPECT_EQ(below.Code, 1);
    EXPECT_DOUBLE_EQ(foot.Values[0], 7);
    EXPECT_DOUBLE_EQ(below.Values[0], 7);
    EXPECT_DOUBLE_EQ(below.Values[1], 1.0);
    EXPECT_DOUBLE_EQ(foot.Values[1], 2.0);
    // Unlike the single joint change through a beam, here both shared records name the opposite
    // column.
    EXPECT_EQ(Integer(foot.Partner), Id(6, lower));
    EXPECT_EQ(Integer(below.Partner), Id(6, upper));
    // The confirm clears the mark, so the column has to be marked again before the next bulk
    // change.
    EXPECT_EQ(H.Model->Columns[upper].Mark, 0);

    // Back to 平ホゾ: the sharing goes from both records, the one below keeps its hardware.
    H.Model->Columns[upper].Mark = 1;
    Requests.Bulk.push_back([](TBulkVerticalJointValues& V) { V.FootJoint = Value(20); });
    H.Confirm();
    const TKanaRec foot2 = Joint(H.Model->Columns[upper].JointNo1);
    const TKanaRec below2 = Joint(H.Model->Columns[lower].JointNo2);
    EXPECT_EQ(foot2.Code, 20);
    EXPECT_DOUBLE_EQ(foot2.Values[1], 0.0);
    EXPECT_EQ(below2.Code, 1);
    EXPECT_DOUBLE_EQ(below2.Values[1], 0.0);
}

TEST_F(VerticalJointTest, BulkChangeLeavesALockedEndAndBlankFieldsKeepTheJoints) {
    const int32_t sill = AddShownSill();
    const double top = Info(0, sill).ZTopS;
    const int32_t c = AddShownColumn(top, top + 270000, 0);
    TColmRec r = H.Model->Columns[c];
    // Bit 0 is the lock that the joint dialog stores for value 1.
    r.EndFlags1 = Cardinal(r.EndFlags1) | 1u;  // foot locked
    H.Model->Columns[c] = r;
    H.Start(cOpSikuC_ChgA);
    H.Model->Columns[c].Mark = 1;
    // The same joint is asked for at both ends, so the lock alone accounts for the different
    // outcome.
    Requests.Bulk.push_back([](TBulkVerticalJointValues& V) {
        V.FootJoint = Value(20);
        V.HeadJoint = Value(20);
        V.HeadDepth = Value(0, 6000);
    });
    H.Confirm();
    EXPECT_EQ(+H.Model->Columns[c].JointNo1, -1);  // the locked foot is left alone
    const TKanaRec head = Joint(H.Model->Columns[c].JointNo2);
    EXPECT_EQ(head.Code, 20);
    // The page's head depth ends up in Real161 of the head's joint record.
    EXPECT_DOUBLE_EQ(+head.Real161, 6000);

    // Blank fields: the page shows the common values and nothing changes.
    H.Model->Columns[c].Mark = 1;
    // Empties every field the command had filled in. BulkSeen was copied before this, so the
    // checks below still see the values shown.
    Requests.Bulk.push_back([](TBulkVerticalJointValues& V) { V = {}; });
    H.Confirm();
    EXPECT_EQ(+Requests.BulkSeen.HeadJoint.IntValue, 20);
    EXPECT_DOUBLE_EQ(+Requests.BulkSeen.HeadDepth.RealValue, 6000);
    EXPECT_EQ(Joint(H.Model->Columns[c].JointNo2).Code, 20);
    EXPECT_DOUBLE_EQ(+Joint(H.Model->Columns[c].JointNo2).Real161, 6000);

    // Cancel: marks cleared, nothing written.
    H.Model->Columns[c].Mark = 1;
    H.Confirm();
    EXPECT_EQ(H.Model->Columns[c].Mark, 0);
}

TEST_F(VerticalJointTest, BulkBoxLeavesReinforcingColumnsOut) {
    const int32_t plain = AddShownColumn(0, 270000, 1, 100000);
    // Same size and height as the plain column, and also inside the box, so type 12 is what keeps
    // it unmarked.
    const int32_t reinforcing = AddShownColumn(0, 270000, 12, 150000);
    H.Start(cOpSikuC_ChgA);
    H.Drag({50000, -50000}, {200000, 50000});
    EXPECT_EQ(H.Model->Columns[plain].Mark, 1);
    EXPECT_EQ(H.Model->Columns[reinforcing].Mark, 0);
    // A click toggles.
    H.Click({100000, 0});
    // The other column starts at x = 144750, so the click at 100000 meets the plain one alone and
    // needs no popup.
    EXPECT_EQ(H.Model->Columns[plain].Mark, 0);
}

}  // namespace
