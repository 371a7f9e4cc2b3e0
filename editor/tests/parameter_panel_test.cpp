/*
 * Drives the parameter panel without a real window, from opening a page to the values handed back
 * to the caller. A small master set supplies the lists, a scripted view plays the user's edits and
 * confirms or cancels, and a counting gate watches the modal state. A reader such as ReadBeamInput
 * shows its page, runs the next scripted action and writes the caller's values only on
 * confirmation. Masters must be in place before the panel is made; later changes need
 * ReloadMasters and then another showing of the page. Model records, masters and project folder
 * are shared program state, so tests swap or restore them.
 */
#include "core/paths/open_project_testing.h"
#include "editor/panel/parameter_panel.h"
#include "tests/support/scripted_panel_view.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <stdlib.h>

#include <filesystem>

#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/sysutils.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_panel.h"
#include "tests/support/scratch_folder.h"

namespace {

// Columns (0), beams (1), studs (18) and braces (21) in a small master set.
std::unique_ptr<TMastSet> SmallMasterSet() {
    auto set = std::make_unique<TMastSet>();
    TMastSheet& s0 = set->GetSheet(0);
    // Arguments are the code, the name and the positions at which the row may be used. A material
    // name joins species and grade with a question mark, and the panel offers the two parts in
    // separate combos.
    AddMasterRow(s0, 10, "杉?E70", {0, 1, 18});
    AddMasterRow(s0, 11, "杉?E90", {1});
    AddMasterRow(s0, 12, "杉?無等級", {18});
    AddMasterRow(s0, 20, "米松?E110", {0, 1, 21});
    AddMasterRow(set->GetSheet(1), 1, "105", {0, 1, 18});
    AddMasterRow(set->GetSheet(1), 2, "120", {0, 1});
    // Codes 1 to 3 are taken on this sheet, so the next free one is 4. The test of typed widths
    // relies on that.
    AddMasterRow(set->GetSheet(1), 3, "30", {18, 21});
    AddMasterRow(set->GetSheet(2), 1, "240", {0, 1});
    AddMasterRow(set->GetSheet(2), 2, "300", {0, 1});
    AddMasterRow(set->GetSheet(2), 3, "45", {18, 21});
    return set;
}

// The window as the panel sees it: a 771 x 684 window on a 1920 x 1040
// work area; the modal loop runs the next scripted user action.
using TFakeView = TScriptedPanelView<TPF301>;

// Counts both ends of the modal state, so that a test can see that each begin was followed by its
// end, on cancelling too.
class TGateCount : public TPanelModalGate {
public:
    int Begins = 0, Ends = 0;
    void BeginModal() override { ++Begins; }
    void EndModal() override { ++Ends; }
};

// The panel, its view and its gate are wired together here. Members go in reverse order: the view
// before the panel it refers to, then the gate and dialogs, and the master set last.
class ParameterPanel : public ::testing::Test {
protected:
    ParameterPanel() : fSet(gMastSet, SmallMasterSet()) {
        SetDialogService(&fDialogs);
        NewPanel();
    }
    ~ParameterPanel() override { SetDialogService(nullptr); }
    // The panel fills its lists from the masters of the moment it is made.
    void NewPanel() {
        // The old panel goes first: its end clears the flag the new one sets.
        fView.reset();
        fPanel.reset();
        fPanel = std::make_unique<TPF301>();
        fView = std::make_unique<TFakeView>(*fPanel);
        // The placement sums depend on this size, so it is set before the view is handed to the
        // panel.
        fView->Width = 771, fView->Height = 684;
        fPanel->SetView(fView.get());
        fPanel->SetModalGate(&fGate);
    }

    TScopedGlobal<std::unique_ptr<TMastSet>> fSet;
    TScriptedDialogs fDialogs;
    TGateCount fGate;
    std::unique_ptr<TPF301> fPanel;
    std::unique_ptr<TFakeView> fView;
};

// Mode and Anchor keep the defaults of TPanelCall; tests that need others set them afterwards.
TPanelCall Call(const char* Caption, int32_t X = 500, int32_t Y = 400, bool Silent = false) {
    TPanelCall c;
    c.Caption = Caption;
    c.X = X;
    c.Y = Y;
    c.Silent = Silent;
    return c;
}

TEST_F(ParameterPanel, PlacePanelOnTheWorkArea) {
    struct TCase {
        int32_t X, Y;
        uint8_t Anchor;
        int32_t Left, Top;
    } cases[] = {
        // No room on the right: 30 px to the left of the cursor.
        {1800, 500, 0, 999, 158},
        // Near the bottom: pushed up to 1040 - 684.
        {1800, 1000, 0, 999, 356},
        // Room on the right: 30 px right, vertically centred.
        {100, 500, 0, 130, 158},
        // Never above or left of the work area.
        {0, 0, 0, 30, 0},
        // Centre anchor: 771 div 2 = 385, 684 div 2 = 342.
        {960, 520, 4, 575, 178},
        // Bottom right anchor near the top left corner.
        {100, 100, 8, 0, 0},
        // Top right anchor: the window's right edge on the point.
        {1000, 100, 2, 229, 100},
    };
    // The first case in numbers: 1800 + 30 + 771 = 2601 is beyond 1920, so the left edge is 1800 -
    // 30 - 771 = 999. The top is 500 - 342 = 158. In the second case 1000 - 342 = 658 would
    // overrun the bottom, so 1040 - 684 = 356 wins.
    for (const TCase& c : cases) {
        fPanel->PlacePanel(c.X, c.Y, c.Anchor);
        EXPECT_EQ(fPanel->Left(), c.Left) << c.X << "," << c.Y << " anchor " << int(c.Anchor);
        EXPECT_EQ(fPanel->Top(), c.Top) << c.X << "," << c.Y << " anchor " << int(c.Anchor);
        // The view must really be moved, not just the panel's own record of its place.
        EXPECT_EQ(fView->Left, c.Left);
    }
    // A pinned panel ignores placement and stays where the last case above put it, at 229, 100. A
    // case added after that one changes the numbers expected below.
    fPanel->SetPinned(true);
    for (const TCase& c : cases) {
        fPanel->PlacePanel(c.X, c.Y, c.Anchor);
        EXPECT_EQ(fPanel->Left(), 229);
        EXPECT_EQ(fPanel->Top(), 100);
    }
}

// Each kind has its own run of slots, and a storey takes its place within the run. For kinds 0 and
// 1 the level just above the top storey has a slot of its own at the end of the run: storey 3 of 2
// gives 17, while storey 3 of 4 gives 14. Storey 0 and storeys beyond the run fall back to its
// first slot, as in 12 for {0, 0, 2} and 18 for {1, 7, 5}.
TEST_F(ParameterPanel, MemberSizeSlots) {
    struct TCase {
        uint8_t Kind, Storey;
        int Storeys;
        uint8_t Slot;
    } cases[] = {
        {0, 3, 2, 17}, {0, 2, 2, 13}, {1, 3, 2, 23}, {5, 4, 2, 44}, {3, 1, 2, 31},
        {0, 3, 4, 14}, {7, 2, 2, 52}, {0, 1, 2, 12}, {0, 0, 2, 12}, {0, 6, 5, 17},
        {1, 7, 5, 18}, {2, 6, 5, 26}, {4, 5, 5, 40}, {6, 1, 1, 46},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MemberSizeSlot(c.Kind, c.Storey, c.Storeys), c.Slot)
            << "kind " << int(c.Kind) << " storey " << int(c.Storey) << " of " << c.Storeys;
}

TEST_F(ParameterPanel, SilentReaderHandsBackTheLastConfirmedValues) {
    // A script entry is the user's action followed by the answer: true confirms the page, false
    // cancels it.
    fView->Script.push_back({[](TPF301& P) {
                                 TPanelPage& p = P.Page(8);
                                 p["edtBemInpZ"].Text = "2500";
                                 p["cmbBemInpW"].Combo.Select(1);  // 120
                                 p.CheckRadio("rdocf12");
                             },
                             true});
    TBeamInputValues first;
    first.MovesEnabled = true;
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の入力", 1800, 500), first));
    EXPECT_EQ(fView->Modals, 1);
    EXPECT_EQ(fView->LastCaption, "梁の入力");
    // The reader places the window by the call's point: 1800 - 30 - 771 = 999.
    EXPECT_EQ(fView->Left, 999);
    // Lengths come back in hundredths of the typed unit, so 2500 becomes 250000 and the width 120
    // becomes 12000. The codes are not scaled.
    EXPECT_EQ(first.TopHeight, 250000);
    EXPECT_EQ(first.WidthCode, 2);
    EXPECT_EQ(first.Width, 12000);
    EXPECT_EQ(first.Finish, 1);
    EXPECT_EQ(fGate.Begins, 1);
    EXPECT_EQ(fGate.Ends, 1);

    TBeamInputValues again;
    again.MovesEnabled = true;
    // A value that confirmation can't have left there, so equality below proves that the silent
    // call wrote it.
    again.TopHeight = -1;
    // The silent call returns true at once with the values confirmed last. No script entry is
    // queued, because nobody is asked.
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の入力", 0, 0, true), again));
    EXPECT_EQ(fView->Modals, 1);  // nothing shown
    EXPECT_EQ(fView->NonModals, 0);
    EXPECT_EQ(again.TopHeight, first.TopHeight);
    EXPECT_EQ(again.WidthCode, first.WidthCode);
    EXPECT_EQ(again.HeightCode, first.HeightCode);
    EXPECT_EQ(again.Material, first.Material);
    EXPECT_EQ(again.Finish, first.Finish);

    // 中止: every value stays as passed.
    fView->Script.push_back({[](TPF301& P) { P.Page(8)["edtBemInpZ"].Text = "9"; }, false});
    TBeamInputValues passed;
    // The values differ from those confirmed above, so a reader that wrote its results before
    // looking at the answer would be noticed.
    passed.Material = 77;
    passed.WidthCode = 88;
    passed.TopHeight = 123;
    passed.Text = "kept";
    passed.StartClearance = 2;
    TBeamInputValues v = passed;
    EXPECT_FALSE(fPanel->ReadBeamInput(Call("梁の変更"), v));
    EXPECT_EQ(v.Material, 77);
    EXPECT_EQ(v.WidthCode, 88);
    EXPECT_EQ(v.TopHeight, 123);
    EXPECT_EQ(v.Text, "kept");
    EXPECT_EQ(v.StartClearance, 2);
    // Cancelling must release the gate too, or the program would stay in its modal state.
    EXPECT_EQ(fGate.Begins, fGate.Ends);
}

TEST_F(ParameterPanel, ToolWindowModes) {
    TBeamInputValues v;
    TPanelCall c = Call("梁の入力");
    c.Mode = cPanelModeShow;
    c.Anchor = 2;
    // Showing a tool window returns at once. Nothing has been confirmed yet, so the result is
    // false, and the page has no button bar.
    EXPECT_FALSE(fPanel->ReadBeamInput(c, v));
    EXPECT_EQ(fView->NonModals, 1);
    EXPECT_EQ(fView->Modals, 0);
    EXPECT_FALSE(fPanel->BarShown());
    c.Mode = cPanelModeReadBack;
    // Reading back succeeds for as long as the window is visible; no confirmation is involved.
    EXPECT_TRUE(fPanel->ReadBeamInput(c, v));  // on screen: read
    fView->Hide();
    // A marker value: a refused read-back must leave the caller's record as it was.
    v.Material = 5;
    EXPECT_FALSE(fPanel->ReadBeamInput(c, v));  // the user closed it meanwhile
    EXPECT_EQ(v.Material, 5);
}

TEST_F(ParameterPanel, ReaderWithoutInstanceAndBadPage) {
    // The panel object itself still exists. The reader goes by the global flag, so clearing that
    // is enough to provoke the exception.
    TScopedGlobal<bool> exists(gPF301Exists, false);
    TBeamInputValues v;
    try {
        fPanel->ReadBeamInput(Call("梁の入力"), v);
        FAIL();
    } catch (const Exception& e) {
        // The text is part of what is checked, so the exception is caught by hand. FAIL covers the
        // case where nothing is thrown.
        EXPECT_EQ(e.Message(), TPF301::cNoInstanceMessage);
    }
    // Page 0 is a valid number without a panel and gives null, while 117 lies past the last page
    // and throws. Callers have to check for null in the first case.
    EXPECT_EQ(fPanel->PagePanel(0), nullptr);
    EXPECT_EQ(fPanel->PagePanel(116)->PanelName, "pnlOpnFmInp");
    EXPECT_EQ(fPanel->PagePanel(27)->PanelName, "pnljstAut");
    EXPECT_THROW(fPanel->PagePanel(117), Exception);
}

TEST_F(ParameterPanel, TypedWidthBecomesAMasterRow) {
    fView->Script.push_back({[](TPF301& P) {
                                 TComboState& w = P.Page(8)["cmbBemInpW"].Combo;
                                 // No line selected and a text in the box is how the combo stands
                                 // after typing a size that isn't in the list.
                                 w.ItemIndex = -1;
                                 w.Text = "123";
                             },
                             true});
    TBeamInputValues v;
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の変更"), v));
    const TMastSheet& widths = gMastSet->GetSheet(1);
    // In spite of its name, IndexOfName returns the row's code. It has to go through IndexOfCode
    // before the row can be fetched.
    const Integer code = widths.IndexOfName("123");
    ASSERT_EQ(code, 4);  // the sheet's next code
    EXPECT_EQ(v.WidthCode, code);
    EXPECT_EQ(v.Width, 12300);
    // The new row is marked for the beam position it was typed at, and the column position stays
    // unmarked.
    EXPECT_EQ(widths.Rows.Get(widths.IndexOfCode(code))->Usage[1], 2);
    EXPECT_EQ(widths.Rows.Get(widths.IndexOfCode(code))->Usage[0], 0);
    // Usable at the beam position from the next list set-up on.
    fPanel->ReloadMasters();
    // The list is rebuilt by the showing, and only because the masters were reloaded before it.
    fPanel->ShowPage(8, nullptr, cPanelModeModal);
    EXPECT_GE(fPanel->Page(8)["cmbBemInpW"].Combo.Items.IndexOf("123"), 0);
}

TEST_F(ParameterPanel, WallCodesAfterReload) {
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> walls(gMastWall, std::make_unique<TList_MastGeneral>());
    // Made over the empty master, whatever an earlier test left loaded.
    NewPanel();
    gMastWall->NextCode = 3;
    TMastGeneral w;
    w.Name = "構造用合板";
    gMastWall->Append(w);
    // Shown twice on purpose: without a reload, a showing neither picks up the new master row nor
    // adds lines.
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    TComboState& code = fPanel->Page(37)["cmbWallInp_Code"].Combo;
    ASSERT_EQ(code.Items.Count(), 1);  // set up before the master had rows
    // With the manual entry as its one line there is nothing to choose, so the combo is disabled
    // until the master has rows.
    EXPECT_FALSE(fPanel->Page(37)["cmbWallInp_Code"].Enabled);
    fPanel->ReloadMasters();
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    ASSERT_EQ(code.Items.Count(), 2);
    EXPECT_EQ(code.Items[0], "手入力");
    EXPECT_EQ(code.Items[1], "構造用合板");
    EXPECT_EQ(code.Items.Objects(1), gMastWall->Get(0)->Code);
    EXPECT_TRUE(fPanel->Page(37)["cmbWallInp_Code"].Enabled);
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    // Another showing must not append the master's rows a second time.
    EXPECT_EQ(code.Items.Count(), 2);
}

TEST_F(ParameterPanel, ReloadWithoutPanelDoesNothing) {
    fPanel->ShowPage(8, nullptr, cPanelModeModal);
    TScopedGlobal<bool> exists(gPF301Exists, false);
    // A reload that went ahead would leave the combos empty until the next showing. The lines
    // still being there proves that it stopped at the flag.
    fPanel->ReloadMasters();
    EXPECT_GT(fPanel->Page(8)["cmbBemInpZai"].Combo.Items.Count(), 0);
}

TEST_F(ParameterPanel, ConfirmationLimits) {
    TPanelPage& w = fPanel->Page(37);
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    // Both fields are out of range at once, so that the messages are seen to be gathered into a
    // single dialog, one line for each field.
    w["edtWallInp_BeamSTei"].Text = "1.5";
    w["edtWallInp_BeamETei"].Text = "2";
    EXPECT_FALSE(fPanel->btnOkClick());
    ASSERT_EQ(fDialogs.Texts().size(), 1u);
    EXPECT_EQ(fDialogs.Texts()[0],
              "入力制限エラー\r\n[梁上剛性低減係数(－側)]は0～1.0の間で値を指示\r\n"
              "[梁上剛性低減係数(＋側)]は0～1.0の間で値を指示");
    // The upper limit itself is allowed.
    w["edtWallInp_BeamSTei"].Text = "1";
    w["edtWallInp_BeamETei"].Text = "0.5";
    EXPECT_TRUE(fPanel->btnOkClick());

    // The rules differ by field. Zero is refused in the first two fields, but the second takes a
    // negative number, and in the first the text 0.0 passes where 0 doesn't. The foundation fields
    // refuse values below 1 and accept 1 itself.
    struct TCase {
        int Page;
        const char* Control;
        const char* Text;
        bool Refused;
    } cases[] = {
        {98, "edtClplSitaji_Nobuchi_Pichi", "0.0", false},
        {98, "edtClplSitaji_Nobuchi_Pichi", "0", true},
        {73, "edtAdjstInp", "0", true},
        {73, "edtAdjstInp", "-5", false},
        {23, "edtFnbInp_H", "0.9", true},
        {23, "edtFnbInp_H", "1", false},
        {82, "edtKisoInp_FuchiPichi", "0.5", true},
    };
    for (const TCase& c : cases) {
        fDialogs.Reset();
        TPanelPage& p = fPanel->Page(c.Page);
        // The old text is put back after each case, so that a refused value can't spoil the next
        // case on the same page.
        const std::string saved = p[c.Control].Text;
        p[c.Control].Text = c.Text;
        // ValidatePage returns true when it refuses, the opposite of btnOkClick, which returns
        // true when all is well.
        EXPECT_EQ(fPanel->ValidatePage(static_cast<uint8_t>(c.Page)), c.Refused) << c.Control << " " << c.Text;
        EXPECT_EQ(fDialogs.Texts().size(), c.Refused ? 1u : 0u);
        p[c.Control].Text = saved;
    }
}

TEST_F(ParameterPanel, NumberCleanUpAndKeys) {
    struct TCase {
        const char* In;
        bool Round;
        const char* Out;
    } cases[] = {{"1a2.5.3", false, "12.53"}, {"120.123456", true, "120.1235"}, {"", false, "0"},
                 {"abc", false, "0"},         {"-", false, "0"},               {"-0.50", false, "-0.5"},
                 {".5", false, "0.5"},        {"1-2", false, "12"}};
    // Letters and further decimal points are dropped, so 1a2.5.3 becomes 12.53. A minus counts
    // only in front: 1-2 becomes 12. Text without digits becomes 0, and rounding keeps four
    // decimals.
    for (const TCase& c : cases) EXPECT_EQ(CleanNumberText(c.In, c.Round), c.Out) << c.In;
    // The second argument admits the minus sign and the third admits letters. Digits pass with
    // both off.
    EXPECT_TRUE(EditKeyAccepted('-', true, false));
    EXPECT_FALSE(EditKeyAccepted('-', false, false));
    EXPECT_FALSE(EditKeyAccepted('a', true, false));
    EXPECT_TRUE(EditKeyAccepted('a', true, true));
    EXPECT_TRUE(EditKeyAccepted('7', false, false));
    // The whole control name decides: edtOpenInp_H1 refuses a minus and edtOpenInp_H takes one.
    EXPECT_TRUE(EditRefusesMinus("edtOpenInp_H1"));
    EXPECT_FALSE(EditRefusesMinus("edtOpenInp_H"));
    EXPECT_TRUE(EditRoundsOnExit("edtBemInpZ"));
    EXPECT_FALSE(EditRoundsOnExit("edtBemInpX"));
}

TEST_F(ParameterPanel, SpeciesChangeRefillsBeamGrades) {
    fPanel->ShowPage(8, nullptr, cPanelModeModal);
    TPanelPage& p = fPanel->Page(8);
    TComboState& species = p["cmbBemInpZai"].Combo;
    species.Select(species.Items.IndexOf("杉"));
    // Selecting from code doesn't run the handler, so it is called as the window would call it.
    fPanel->cmbZaiChange(8, "cmbBemInpZai");
    const TComboState& grade = p["cmbBemInpTou"].Combo;
    // The old grade may not exist for the new species, so the user has to choose again.
    EXPECT_EQ(grade.ItemIndex, -1);
    // Four material rows pass two filters, the species and the beam position. The row of the other
    // species and the stud grade drop out, which leaves E70 and E90.
    ASSERT_EQ(grade.Items.Count(), 2);  // 無等級 is a stud grade only
    EXPECT_EQ(grade.Items[0], "E70");
    EXPECT_EQ(grade.Items[1], "E90");
}

TEST_F(ParameterPanel, SizeSlotsFollowConfirmedInput) {
    fPanel->SetStoreyCount(2);
    fView->Script.push_back({[](TPF301& P) { P.Page(8)["cmbBemInpW"].Combo.Select(1); }, true});
    TBeamInputValues v;
    v.Level = 2;
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の入力"), v));
    // Level 2 of two storeys is slot 13, the {0, 2, 2} case of the slot table above. Size2 holds
    // the width's code, not its line number.
    EXPECT_EQ(fPanel->CurrentSlot(), 13);
    EXPECT_EQ(fPanel->Slot(13).Size2, 2);
    // The next input on that storey starts from it.
    fPanel->Page(8)["cmbBemInpW"].Combo.Select(0);
    // A null action confirms the page as it was shown.
    fView->Script.push_back({nullptr, true});
    TBeamInputValues again;
    again.Level = 2;
    ASSERT_TRUE(fPanel->ReadBeamInput(Call("梁の入力"), again));
    EXPECT_EQ(again.WidthCode, 2);
}

// TScriptedPanel takes the panel's place for code that calls readers. A queued edit counts as a
// confirmation and an empty queue as a cancellation.
TEST_F(ParameterPanel, ScriptedStandInRecordsAndCancels) {
    TScriptedPanel r;
    r.QueueEdit<TBeamInputValues>([](TBeamInputValues& v) { v.WidthCode = 4; });
    TBeamInputValues v;
    EXPECT_TRUE(r.ReadBeamInput(Call("梁の入力"), v));
    EXPECT_EQ(v.WidthCode, 4);
    v.WidthCode = 9;
    EXPECT_FALSE(r.ReadBeamInput(Call("梁の入力"), v));
    EXPECT_EQ(v.WidthCode, 9);
    // Cancelled calls are recorded as well.
    ASSERT_EQ(r.Calls.size(), 2u);
    EXPECT_EQ(r.Calls[0].Reader, "ReadBeamInput");
    EXPECT_EQ(r.Calls[0].Call.Caption, "梁の入力");
}

}  // namespace

namespace {

TEST_F(ParameterPanel, MemberListButtonUntilTheListExists) {
    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    // With no OpenMemberList set, the click gives a message and the button comes up again; it must
    // not look as though a list were open.
    fPanel->btnBasInpMastClick(37, "btnWallInp_MMast", true);
    ASSERT_EQ(fDialogs.Texts().size(), 1u);
    EXPECT_EQ(fDialogs.Texts()[0], "この機能はまだ使用できません。");
    EXPECT_FALSE(fPanel->Page(37)["btnWallInp_MMast"].Checked);
    int opened = -1;
    fPanel->OpenMemberList = [&](int Position) { opened = Position; };
    fPanel->btnBasInpMastClick(37, "btnWallInp_MMMast", true);
    // The position handed over is the one used in the masters: 18 for studs and 21 for braces.
    EXPECT_EQ(opened, 18);
    fPanel->btnBasInpMastClick(37, "btnWallInp_SMast", true);
    EXPECT_EQ(opened, 21);  // the brace group
    EXPECT_FALSE(fPanel->Page(37)["btnWallInp_MMMast"].Checked);  // one button down per page
    fPanel->ShowPage(8, nullptr, cPanelModeModal);
    EXPECT_FALSE(fPanel->Page(37)["btnWallInp_SMast"].Checked);  // every showing puts them up
}

TEST_F(ParameterPanel, ColumnKindSlots) {
    TComboState& kind = fPanel->Page(5)["cmbClmInpTyp"].Combo;
    EXPECT_EQ(kind.Items[kind.ItemIndex], "管柱");
    const std::pair<int, uint8_t> cases[] = {{0, 0}, {1, 1}, {11, 11}, {-1, 0}};
    for (auto [line, slot] : cases) {
        kind.Select(line);
        EXPECT_EQ(ColumnSizeSlot(kind), slot) << line;
    }
}

}  // namespace

namespace {

TEST_F(ParameterPanel, CalculationInputsFollowTheCalculationKind) {
    fPanel->SetCalcKind(cCalcKindWall);
    // Cancelling is enough here, because the inputs are enabled or disabled when the page is shown
    // and not when it is confirmed.
    fView->Script.push_back({nullptr, false});
    TWallInputValues v;
    fPanel->ReadWallInp(Call("壁の入力"), v);
    EXPECT_FALSE(fPanel->Page(37)["chkWallInp_BeamTei"].Enabled);
    EXPECT_FALSE(fPanel->Page(37)["cmbWallInp_ZikuGumi"].Enabled);
    // Not the whole page goes grey: the wall calculation still needs the facings.
    EXPECT_TRUE(fPanel->Page(37)["cmbWallInp_FrMen"].Enabled);  // the facings stay
    fPanel->SetCalcKind(cCalcKindNone);
    fView->Script.push_back({nullptr, false});
    fPanel->ReadWallInp(Call("壁の入力"), v);
    EXPECT_TRUE(fPanel->Page(37)["chkWallInp_BeamTei"].Enabled);
}

TEST_F(ParameterPanel, PropertyListGrowsTheWindow) {
    fPanel->ShowPage(8, nullptr, cPanelModeModal);
    // Measured with the button bar and without properties; the later heights are all compared with
    // this one.
    const int32_t plain = fPanel->ClientHeight();
    EXPECT_TRUE(fPanel->BarShown());
    const std::vector<std::string> lines = {"部材,梁", "長さ,3640"};
    fPanel->ShowPage(8, &lines, cPanelModeModal);
    // Each property line takes 18 pixels and the list 6 more, so two lines add 42.
    EXPECT_EQ(fPanel->ClientHeight(), plain + 2 * 18 + 6);
    fPanel->ShowPage(8, nullptr, cPanelModeShow);
    // A tool window has no bar and loses its height. The property list must go as well, or its 42
    // pixels would remain.
    EXPECT_EQ(fPanel->ClientHeight(), plain - TPF301::cBarHeight);
    EXPECT_TRUE(fPanel->PropertyRows().empty());
    // Read back: nothing about the page changes.
    fPanel->ShowPage(37, &lines, cPanelModeReadBack);
    // Reading back takes the page as it stands, so the page number and the lines passed in are
    // ignored.
    EXPECT_EQ(fPanel->CurrentPage(), 8);
    EXPECT_TRUE(fPanel->PropertyRows().empty());
}

}  // namespace

namespace {

TGridRec Level(Byte Kind, const char* Name) {
    // The braces zero all the other fields, so that a record carries nothing but its kind and
    // name.
    TGridRec g{};
    g.Kind = Kind;
    g.Name.set(Name);
    return g;
}

TEST_F(ParameterPanel, ColumnKindChangeKeepsEachKindsSizes) {
    auto& grids = Model().Grids;
    // The program's level records come back as they were.
    struct TRestore {
        // Holds a reference to the shared records and a copy of them. Restoring in the destructor
        // also covers the early return of a failed ASSERT.
        decltype(grids)& G;
        std::vector<TGridRec> Saved;
        ~TRestore() {
            G.SetCount(0);
            for (const TGridRec& g : Saved) G.Append(g);
        }
    } restore{grids, {}};
    // The records are numbered from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= grids.Count(); ++i) restore.Saved.push_back(grids[i]);
    grids.SetCount(0);
    grids.Append(Level(1, "1FL"));
    // Kind 2 is the ceiling level. It takes up record 2 but must not appear among the storey
    // levels.
    grids.Append(Level(2, "1F天井"));
    grids.Append(Level(1, "2FL"));
    grids.Append(Level(1, "RFL"));
    fPanel->SetStoreyCount(2);
    fPanel->FillLevelCombo(5, 4);
    TPanelPage& p = fPanel->Page(5);
    TComboState& level = p["cmbClmInpFlr"].Combo;
    ASSERT_EQ(level.Items.Count(), 3);  // storey levels only
    // The second line is 2FL, which is record 3 of the grid. Line and record numbers drift apart
    // wherever a level is left out.
    EXPECT_EQ(level.Items.Objects(1), 3);
    EXPECT_EQ(level.ItemIndex, 1);      // the second-last

    // The three sizes are codes into sheets 0, 1 and 2: material, width and height.
    fPanel->Slot(0).Size1 = 10;  // 通し柱: 杉 E70, 105 x 240
    fPanel->Slot(0).Size2 = 1;
    fPanel->Slot(0).Size3 = 1;
    fPanel->Slot(1).Size1 = 20;  // 管柱: 米松 E110, 120 x 300
    fPanel->Slot(1).Size2 = 2;
    fPanel->Slot(1).Size3 = 2;
    TComboState& kind = p["cmbClmInpTyp"].Combo;
    kind.Select(0);
    fPanel->cmbClmInpTypChange();
    EXPECT_EQ(level.ItemIndex, 0);  // the first storey level
    EXPECT_EQ(p["cmbClmInpZai"].Combo.Text, "杉");
    EXPECT_EQ(p["cmbClmInpW"].Combo.Text, "105");
    p["cmbClmInpH"].Combo.Select(1);  // the user takes 300
    kind.Select(1);
    // The combo has already moved when the handler runs, so the handler must know the previous
    // kind by itself. It stores the shown sizes under that kind and then loads those of the new
    // one.
    fPanel->cmbClmInpTypChange();
    EXPECT_EQ(p["cmbClmInpZai"].Combo.Text, "米松");
    EXPECT_EQ(p["cmbClmInpW"].Combo.Text, "120");
    kind.Select(0);
    fPanel->cmbClmInpTypChange();
    EXPECT_EQ(p["cmbClmInpZai"].Combo.Text, "杉");
    // The slot was filled with 240, so 300 shows that the user's change was stored when the kind
    // was left.
    EXPECT_EQ(p["cmbClmInpH"].Combo.Text, "300");  // as last shown for 通し柱
    kind.Select(7);
    fPanel->cmbClmInpTypChange();
    // The angle applies to some kinds only. Kind 2 follows at once to show that the combo is
    // disabled again.
    EXPECT_TRUE(p["cmbClmInpAng"].Enabled);
    kind.Select(2);
    fPanel->cmbClmInpTypChange();
    EXPECT_FALSE(p["cmbClmInpAng"].Enabled);
    // The kind also picks the level: kind 0 went to the first line and kind 2 goes to the last.
    EXPECT_EQ(level.ItemIndex, 2);
}

}  // namespace

namespace {

TEST_F(ParameterPanel, UnselectedCalculationCombosShowTheProjectDefault) {
    TScratchFolder scratch;
    const std::string folder = scratch.Dir();
    ASSERT_FALSE(folder.empty());
    // Makes the scratch folder the open project, so that the panel reads its defaults from the
    // settings written there.
    TScopedOpenProjectDir dataDir(folder);
    TDataWorkFile settings;
    settings.Kouzou.OuterFinish1 = 5;
    settings.Kouzou.OuterHeight2 = 1;
    // -1 stands for no default; the front height then shows an empty text and not the first
    // choice.
    settings.Kouzou.OuterHeight1 = -1;
    settings.Write(folder);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> loads(gMastEtcKajyu, std::make_unique<TList_MastGeneral>());
    // The new row has to get code 5, the one OuterFinish1 names.
    gMastEtcKajyu->NextCode = 5;
    TMastGeneral siding;
    siding.Name = "サイディング";
    siding.Ints[1] = 5;
    gMastEtcKajyu->Append(siding);
    fPanel->ReloadMasters();

    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    TPanelPage& p = fPanel->Page(37);
    EXPECT_EQ(p["cmbWallInp_FrSiage"].NotSelectedText, "サイディング");
    EXPECT_EQ(p["cmbWallInp_BkZ"].NotSelectedText, "天井まで");
    EXPECT_EQ(p["cmbWallInp_FrZ"].NotSelectedText, "");  // no default set
    // A chosen line is its own hint; Delete returns to the default.
    TComboState& finish = p["cmbWallInp_FrSiage"].Combo;
    ASSERT_EQ(finish.Items.Count(), 1);
    // A combo with a selection takes its hint from the chosen line and drops the default text. The
    // hints are not refreshed by the selection itself, hence the call after it.
    finish.Select(0);
    fPanel->ShowProjectDefaultHints(37);
    EXPECT_EQ(p["cmbWallInp_FrSiage"].Hint, "サイディング");
    EXPECT_EQ(p["cmbWallInp_FrSiage"].NotSelectedText, "");
    fPanel->cmbKeisanKeyUp(37, "cmbWallInp_FrSiage");
    // The key handler clears the selection and brings the default back by itself.
    EXPECT_EQ(finish.ItemIndex, -1);
    EXPECT_EQ(p["cmbWallInp_FrSiage"].NotSelectedText, "サイディング");
    // The inner wall has no defaults here.
    p.CheckRadio("rdoWallInp_S2");
    // Checking the radio from code doesn't refresh the hints either.
    fPanel->ShowProjectDefaultHints(37);
    EXPECT_EQ(p["cmbWallInp_FrSiage"].NotSelectedText, "");
}

// A wall code of the master decides the wall's class: the faces left to
// the project defaults then show the boards of that class, not those of the
// class shown before the code was chosen.
TEST_F(ParameterPanel, AWallCodeOfTheOtherClassShowsThatClassesDefaultBoards) {
    TScratchFolder scratch;
    const std::string folder = scratch.Dir();
    ASSERT_FALSE(folder.empty());
    TScopedOpenProjectDir dataDir(folder);
    TDataWorkFile settings;
    settings.Kouzou.OuterSheathing1 = 1;  // 構造用合板 outside
    settings.Kouzou.InnerSheathing1 = 2;  // せっこうボード inside
    settings.Write(folder);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> faces(gMastBaiWallMen, std::make_unique<TList_MastGeneral>());
    // Numbering starts at 1, so the two boards get codes 1 and 2, to which the settings above
    // refer.
    gMastBaiWallMen->NextCode = 1;
    for (const char* name : {"構造用合板", "せっこうボード"}) {
        TMastGeneral m;
        m.Name = name;
        gMastBaiWallMen->Append(m);
    }
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> walls(gMastWall, std::make_unique<TList_MastGeneral>());
    TMastGeneral inner;
    inner.Name = "間仕切壁";
    inner.Ints[0] = 1;  // 内壁
    gMastWall->Append(inner);
    // The fixture's panel was made before these masters were in place, so a new one is made over
    // them.
    NewPanel();
    fPanel->ReloadMasters();

    fPanel->ShowPage(37, nullptr, cPanelModeModal);
    TPanelPage& p = fPanel->Page(37);
    p.CheckRadio("rdoWallInp_S1");
    fPanel->ShowProjectDefaultHints(37);
    // Asserted first, because the check at the end proves a change only if the outside board was
    // showing before it.
    ASSERT_EQ(p["cmbWallInp_FrMen"].NotSelectedText, "構造用合板");
    TComboState& code = p["cmbWallInp_Code"].Combo;
    ASSERT_EQ(code.Items.Count(), 2);
    code.Select(1);
    // One change event has to do both steps in this order: set the wall's class from the master
    // row, then refresh the default texts for that class. No separate call for the hints follows
    // here.
    fPanel->ControlChanged(37, "cmbWallInp_Code", false);
    EXPECT_TRUE(p["rdoWallInp_S2"].Checked);
    EXPECT_EQ(p["cmbWallInp_FrMen"].NotSelectedText, "せっこうボード");
}

}  // namespace
