// Clearing the joints, the end locks and the layout numbers of a floor from
// the command menu, played through the harness with the real menu frame.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "editor/commands/sub_menu_click.h"
#include "model/numbering/numbering_settings.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/menus.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"

namespace clearing_commands_test {

namespace {

// Plays the three clearing commands, for joints, end locks and floor panel numbers, against
// records appended straight to the harness model. Each asks for confirmation, so a Yes or No is
// queued before the command is posted, and the tables are compared afterwards. Fields that must
// survive are given telling values beforehand, so that clearing too much shows up as well as
// clearing too little. Joints and beams are linked by the joint number, which the fixture's
// helpers set on both sides.
struct TNoView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

// Copies the record's raw memory, so comparing two results catches a change in any field without
// naming the fields. Rec must be trivially copyable for this.
template <class Rec>
std::vector<unsigned char> Bytes(const Rec& R) {
    std::vector<unsigned char> b(sizeof(Rec));
    std::memcpy(b.data(), &R, sizeof(Rec));
    return b;
}

class ClearingCommands : public ::testing::Test {
protected:
    ClearingCommands() {
        ScriptedDialogs().Reset();
        const std::string ini = FromQString(Dir.path()) + "/仕口.ini";
        TMemIniFile f(ini);
        f.WriteString("仕口環境", "蟻継手", "200");
        // The values stay in memory until UpdateFile writes them, so this comes before the project
        // is pointed at the file.
        f.UpdateFile();
        SetOpenProjectIniSFileForTest(ini);
    }
    ~ClearingCommands() override { ScriptedDialogs().Reset(); }

    void Choose(TOpeType Op) {
        TMenuItem item;
        item.Tag = Op;
        H.Core.PostMenuCommand(&item);
        H.Drain();
    }
    // Counts the undo tasks the harness has recorded since the fixture was built; the figure is a
    // running total over all commands of a test.
    size_t UndoSteps() const {
        return static_cast<size_t>(
            std::count(H.Tasks.begin(), H.Tasks.end(), TEditorTask::MarkModifiedAndPushUndo));
    }
    void AddJoint(Integer No, Byte Code) {
        TKanaRec k{};
        k.JointNo = No;
        k.Code = Code;
        H.Model->Kana.Append(k);
    }
    // A beam (0,0)-(5000,0) mm whose ends reference (-200, 300) and (5200, -300).
    int32_t AddBeam(Integer Joint1, Integer Joint2) {
        TBeamRec b{};
        b.ID = H.Model->Beams.Count() + 1;
        b.Floor = 2;
        b.Line = {{0, 0}, {500000, 0}};
        // The reference points lie off the beam's line and beyond its ends, so a pulled-back end
        // is told apart both from the old end and from the reference point itself.
        b.Line2 = {{-20000, 30000}, {520000, -30000}};
        b.JointNo1 = Joint1;
        b.JointNo2 = Joint2;
        b.EndCode1 = b.EndCode2 = 3;
        // 1 | 8 gives 9; clearing the lock bit 1 must leave 8.
        b.EndFlags1 = b.EndFlags2 = 1 | 8;
        return H.Model->Beams.Append(b);
    }

    QTemporaryDir Dir;
    TScopedOpenProjectIniSFile Ini;
    TCommandHarness H;
    TNoView View;
    TSubMenuClick Menu{H.Core, View};
};

TEST_F(ClearingCommands, JointsClearedAndDovetailEndsPulledBackToTheirReferences) {
    AddJoint(1, 7);   // 蟻継手: pulled back
    AddJoint(2, 64);  // no splice length
    const int32_t b = AddBeam(1, 2);
    H.Model->Bolts.Append(TBoltRec{});
    H.Model->ShikuEnds.Append(TShikuEndRec{});
    TColmRec c{};
    c.JointNo1 = 2;
    // 1 | 2 | 4 gives 7, and 2 is expected afterwards: on a column both 1 and 4 are cleared.
    c.EndFlags1 = 1 | 2 | 4;
    H.Model->Columns.Append(c);
    // Holds a copy of the row, taken before either command runs.
    const std::vector<TBeamRec> before{H.Model->Beams[b]};

    // No: nothing changes, no undo step.
    ScriptedDialogs().QueueAnswer(mrNo);
    Choose(cOpShikuAllDel);
    EXPECT_EQ(ScriptedDialogs().LastText(), "仕口情報を消去します");
    EXPECT_EQ(Bytes(H.Model->Beams[b]), Bytes(before[0]));
    EXPECT_EQ(H.Model->Kana.Count(), 2);
    EXPECT_EQ(UndoSteps(), 0u);

    ScriptedDialogs().QueueAnswer(mrYes);
    Choose(cOpShikuAllDel);
    const TBeamRec r = H.Model->Beams[b];
    EXPECT_DOUBLE_EQ(+r.Line.P1.X, -20000);  // foot of (-200, 300) on the beam's line
    EXPECT_DOUBLE_EQ(+r.Line.P1.Y, 0);
    // The foot of this end's reference would be at X 520000, so 500000 shows that the end was not
    // moved.
    EXPECT_DOUBLE_EQ(+r.Line.P2.X, 500000);  // code 64 stays
    EXPECT_EQ(+r.JointNo1, -1);
    EXPECT_EQ(+r.JointNo2, -1);
    EXPECT_EQ(+r.EndCode1, -1);
    EXPECT_EQ(+r.EndFlags1, 8u);  // only the lock bit goes
    const TColmRec col = H.Model->Columns[1];
    EXPECT_EQ(+col.JointNo1, -1);
    EXPECT_EQ(+col.EndFlags1, 2u);
    EXPECT_EQ(H.Model->Kana.Count(), 0);
    EXPECT_EQ(H.Model->Bolts.Count(), 0);
    EXPECT_EQ(H.Model->ShikuEnds.Count(), 0);
    // The total covers both runs: the refused one added nothing, the confirmed one a single step.
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(H.Core.CurrentOperation(), cOpNone);
}

TEST_F(ClearingCommands, LocksClearedJoistsLedgersAndRaftersUntouched) {
    AddJoint(1, 7);
    // End 1 has the dovetail joint that clearing the joints would pull back to X -20000, so an
    // unchanged X of 0 shows that this command leaves the geometry alone.
    const int32_t b = AddBeam(1, -1);
    TJoistRec j{};
    j.JointNo1 = 4;
    // With every bit set, clearing any one of them would change the bytes compared below.
    j.EndFlags1 = 0xFF;
    H.Model->Joists.Append(j);
    TJoistLedgerRec l{};
    l.JointNo1 = 5;
    H.Model->JoistLedgers.Append(l);
    TTaruRec t{};
    t.JointNo1 = 6;
    H.Model->Taru.Append(t);
    const auto joist = Bytes(H.Model->Joists[1]);
    const auto ledger = Bytes(H.Model->JoistLedgers[1]);
    const auto rafter = Bytes(H.Model->Taru[1]);

    ScriptedDialogs().QueueAnswer(mrYes);
    Choose(cOpRockAllNone);
    EXPECT_EQ(ScriptedDialogs().LastText(), "ロック情報を消去します");
    EXPECT_EQ(Bytes(H.Model->Joists[1]), joist);
    EXPECT_EQ(Bytes(H.Model->JoistLedgers[1]), ledger);
    EXPECT_EQ(Bytes(H.Model->Taru[1]), rafter);
    const TBeamRec r = H.Model->Beams[b];
    EXPECT_EQ(+r.EndFlags1, 8u);
    EXPECT_EQ(+r.JointNo1, 1);  // joints stay
    EXPECT_DOUBLE_EQ(+r.Line.P1.X, 0);
    EXPECT_EQ(H.Model->Kana.Count(), 1);
}

TEST_F(ClearingCommands, FloorPanelNumbersOfTheShownStoreyOnly) {
    for (Byte storey : {1, 2, 2}) {
        TFlplRec p{};
        p.Floor = storey;
        p.FloorNo = storey;
        p.Name.set("7");
        H.Model->Floors.Append(p);
    }
    // A reference to the model's own counter, so the values the command changes are seen through
    // it later. The storeys start at 5 and 9 to show which one is reset.
    auto& counter = H.Model->Lists.WariNameCnt.GetCounter(cCounterFloor);
    counter.SetValue(1, 5);
    counter.SetValue(2, 9);
    H.ChangeFloor(2);
    // Gives the clearing command a running operation to return to.
    H.Start(cOpDtld_Inp);
    ScriptedDialogs().QueueAnswer(mrYes);
    Choose(cOpFlpl_NumDel);
    EXPECT_EQ(ScriptedDialogs().LastText(), "この階の床合板割付番号を全消去します");
    EXPECT_EQ(H.Model->Floors[1].Name.str(), "7");
    EXPECT_EQ(H.Model->Floors[2].Name.str(), "");
    // Rows 2 and 3 both belong to storey 2, so the command has to empty more than the first match.
    EXPECT_EQ(H.Model->Floors[3].Name.str(), "");
    EXPECT_EQ(counter.GetValue(1), 5);
    EXPECT_EQ(counter.GetValue(2), 0);
    // The command that ran before starts again.
    EXPECT_EQ(H.Core.CurrentOperation(), cOpDtld_Inp);

    // No: the numbers stay, the previous command still starts again.
    H.Model->Floors[2].Name.set("3");
    ScriptedDialogs().QueueAnswer(mrNo);
    Choose(cOpFlpl_NumDel);
    EXPECT_EQ(H.Model->Floors[2].Name.str(), "3");
    EXPECT_EQ(H.Core.CurrentOperation(), cOpDtld_Inp);
}

}  // namespace

}  // namespace clearing_commands_test
