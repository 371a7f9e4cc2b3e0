// Shared handlers of the panel: container enabling, the roof box of the
// column page, radio deselection, grade combos and grid code names.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

// Gives each test a fresh panel whose message boxes go to scripted dialogs. The dialogs are
// installed before the panel is made, and fDialogs is declared ahead of fPanel so that it outlives
// it. The destructor body runs before the members go, so the panel is torn down with no dialog
// service installed.
class PanelShared : public ::testing::Test {
protected:
    PanelShared() {
        SetDialogService(&fDialogs);
        fPanel = std::make_unique<TPF301>();
    }
    ~PanelShared() override { SetDialogService(nullptr); }

    // A box holding an edit and an inner panel with a check box of its own.
    TPanelPage& Boxes(int Index) {
        TPanelPage& p = fPanel->Page(Index);
        p.Add(TPanelControlKind::Group, "grpOuter");
        // Controls added from here on belong to the parent named here. pnlInner therefore becomes
        // a child of grpOuter, and edtInner sits two levels down. Clearing the name further on
        // puts edtOutside on the page itself.
        p.CurrentParent = "grpOuter";
        p.Add(TPanelControlKind::Check, "chkOuter");
        p.Add(TPanelControlKind::Edit, "edtOuter");
        p.Add(TPanelControlKind::Group, "pnlInner");
        p.CurrentParent = "pnlInner";
        p.Add(TPanelControlKind::Edit, "edtInner");
        p.CurrentParent.clear();
        p.Add(TPanelControlKind::Edit, "edtOutside");
        return p;
    }

    TScriptedDialogs fDialogs;
    std::unique_ptr<TPF301> fPanel;
};

TEST_F(PanelShared, ContainersEnableTheirControlsAtAnyDepth) {
    TPanelPage& p = Boxes(105);
    // The call has to reach edtInner through pnlInner, yet leave the named container and
    // everything outside it alone.
    fPanel->SetChildrenEnabled(105, "grpOuter", false);
    for (const char* n : {"chkOuter", "edtOuter", "pnlInner", "edtInner"}) EXPECT_FALSE(p[n].Enabled) << n;
    EXPECT_TRUE(p["grpOuter"].Enabled);
    EXPECT_TRUE(p["edtOutside"].Enabled);
    // Enabling the inner panel must not spill back to its siblings in the outer box.
    fPanel->SetChildrenEnabled(105, "pnlInner", true);
    EXPECT_TRUE(p["edtInner"].Enabled);
    EXPECT_FALSE(p["edtOuter"].Enabled);

    // The box itself stays usable whatever it says.
    for (bool checked : {false, true}) {
        p["chkOuter"].Checked = checked;
        // The check box lies inside the box it governs, and the first call above disabled it along
        // with the rest. It is put back by hand so that the check below shows EnableByCheckBox
        // sparing it; otherwise an unchecked box could never be checked again.
        p["chkOuter"].Enabled = true;
        fPanel->EnableByCheckBox(105, "grpOuter", "chkOuter");
        for (const char* n : {"edtOuter", "pnlInner", "edtInner"}) EXPECT_EQ(p[n].Enabled, checked) << n;
        EXPECT_TRUE(p["chkOuter"].Enabled);
        EXPECT_TRUE(p["edtOutside"].Enabled);
    }
}

TEST_F(PanelShared, DeclaredGroupsHoldTheirRows) {
    // These rows are declared by the page itself, without any Add call here. Enabling a group
    // relies on this membership, so a row moved to another group would follow the wrong switch.
    const TPanelPage& w = fPanel->Page(37);
    EXPECT_TRUE(w.Inside(w["cmbWallInp_SZai"], "grpWallInp_S"));
    EXPECT_FALSE(w.Inside(w["cmbWallInp_SZai"], "grpWallInp_M"));
    EXPECT_TRUE(w.Inside(w["cmbWallInp_ZikuGumi"], "grpWallInp_Keisan"));
    EXPECT_FALSE(w.Inside(w["cmbWallInp_Code"], "grpWallInp_M"));
}

TEST_F(PanelShared, RoofBoxMakesTheHeadWin) {
    TPanelPage& c = fPanel->Page(5);
    struct TCase {
        bool Roof, HeadBefore, HeadAfter;
    };
    // HeadAfter is Roof or HeadBefore. A checked roof box forces the head box on, while an
    // unchecked one changes nothing: {false, true} keeps the head checked.
    const TCase cases[] = {{true, false, true}, {true, true, true}, {false, false, false}, {false, true, true}};
    for (const TCase& t : cases) {
        c["chkClmInpERof"].Checked = t.Roof;
        c["chkClmInpE"].Checked = t.HeadBefore;
        fPanel->chkClmInpERofClick(5, "chkClmInpERof");
        EXPECT_EQ(c["chkClmInpE"].Checked, t.HeadAfter) << t.Roof << t.HeadBefore;
    }
}

TEST_F(PanelShared, CheckedRadioClickedAgainIsCleared) {
    TPanelPage& p = fPanel->Page(106);
    for (const char* n : {"rdoA", "rdoB"}) p.Add(TPanelControlKind::Radio, n).RadioGroup = "G";
    // The handlers work as a pair. By the time the button comes up the radio is checked in either
    // case, so MouseUp alone can't tell a new choice from a repeated one; MouseDown has to see the
    // state before the click.
    auto click = [&](const char* n) {
        fPanel->RdoChgAMouseDown(106, n);
        p.CheckRadio(n);  // the click checks it before the button comes up
        fPanel->RdoChgAMouseUp(106, n);
    };
    click("rdoA");
    EXPECT_TRUE(p["rdoA"].Checked);
    click("rdoB");
    EXPECT_FALSE(p["rdoA"].Checked);
    EXPECT_TRUE(p["rdoB"].Checked);
    // rdoB was already checked when the button went down, so coming up clears it and the group is
    // left with no choice.
    click("rdoB");
    EXPECT_FALSE(p["rdoA"].Checked);
    EXPECT_FALSE(p["rdoB"].Checked);  // no choice: leave unchanged
    // From the cleared state one click checks it again, so nothing may linger from the previous
    // down and up.
    click("rdoB");
    EXPECT_TRUE(p["rdoB"].Checked);
}

TEST_F(PanelShared, GradeCombosBesideNarrowedMaterials) {
    struct TCase {
        int Page;
        const char* Zai;
        const char* Tou;
        int Width;
    };
    // Page, species combo, the grade combo beside it, and the width the species combo must have
    // for both to fit.
    const TCase cases[] = {{5, "cmbClmInpZai", "cmbClmInpTou", 93},
                           {8, "cmbBemInpZai", "cmbBemInpTou", 93},
                           {37, "cmbWallInp_SZai", "cmbWallInp_STou", 92},
                           {116, "cmbOpnFmClmInpZai", "cmbOpnFmClmInpTou", 93},
                           {34, "cmbFlplInpZai", "cmbFlplInpTou", 74}};
    for (const TCase& c : cases) {
        const TPanelPage& p = fPanel->Page(c.Page);
        EXPECT_EQ(p[c.Zai].Width, c.Width) << c.Zai;
        EXPECT_TRUE(p[c.Tou].Visible) << c.Tou;
    }
    // A single call covers the grade combos of all five pages, whichever page is showing.
    fPanel->ShowGradeCombos(false);
    for (const TCase& c : cases) EXPECT_FALSE(fPanel->Page(c.Page)[c.Tou].Visible) << c.Tou;
}

TEST(PanelGridNames, CodesShownAsNames) {
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(0), 10, "杉?E70");
    AddMasterRow(set->GetSheet(1), 3, "105");
    AddMasterRow(set->GetSheet(2), 4, "240");
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    auto bars = std::make_unique<TList_MastGeneral>();
    // Append numbers the row from NextCode, so D13 gets code 7, which the tag 6 case looks up.
    bars->NextCode = 7;
    TMastGeneral d13;
    d13.Name = "D13";
    bars->Append(d13);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> rebar(gMastTekin, std::move(bars));
    struct TCase {
        int Tag;
        const char* Code;
        const char* Shown;
    };
    // Tags 2 and 5 both read sheet 0, but only 5 turns -1 into a text. Tags 3 and 4 read sheets 1
    // and 2, and tag 6 the bars. Tags 1 and 7 have no list here, and an empty or unknown code such
    // as 99 gives an empty name. The question mark in a stored material name is shown as a space.
    const TCase cases[] = {{2, "10", "杉 E70"}, {5, "10", "杉 E70"}, {5, "-1", "変更無し"}, {2, "-1", ""},
                           {3, "3", "105"},     {4, "4", "240"},     {6, "7", "D13"},       {1, "10", ""},
                           {7, "10", ""},       {2, "", ""},         {5, "", ""},           {3, "99", ""}};
    for (const TCase& c : cases) EXPECT_EQ(GridCodeName(c.Tag, c.Code), c.Shown) << c.Tag << " " << c.Code;
}

TEST(PanelPictures, OnlyPicturesWhoseFileExists) {
    TScratchFolder scratch;
    const std::string root = scratch.Dir();
    ASSERT_FALSE(root.empty());
    // The trailing slash matters, because folder and file names are appended to this path
    // directly.
    TScopedGlobal<std::string> app(gAppPath, root + "/");
    ForceDirectories(gAppPath + "Image");
    TStringList bytes;
    // Two characters are enough for a file here, since the checks compare paths and not picture
    // contents.
    bytes.Add("BM");
    bytes.SaveToFile(gAppPath + "Image/開口１.bmp");
    bytes.SaveToFile(gAppPath + "Image/火打ち高さ.bmp");
    TScriptedDialogs dialogs;
    SetDialogService(&dialogs);
    // Made after the path is set and the files are written, because the pictures are expected
    // without any further call.
    TPF301 panel;
    struct TCase {
        int Page;
        const char* Control;
        const char* File;  // nullptr: missing, left empty
    };
    const TCase cases[] = {{77, "imgHiuchi", "火打ち高さ.bmp"},
                           {42, "imgBBoltInp", nullptr},
                           {40, "Image2", "開口１.bmp"},
                           {40, "Image3", nullptr},
                           {40, "Image4", nullptr}};
    for (const TCase& c : cases)
        EXPECT_EQ(panel.Page(c.Page)[c.Control].Picture, c.File ? gAppPath + "Image/" + c.File : std::string())
            << c.Control;
    // The service points at a local object, so it is withdrawn before that object goes out of
    // scope.
    SetDialogService(nullptr);
}

TEST_F(PanelShared, SideWindowsFollowTheRightEdge) {
    fPanel->SetRememberedPlace(100, 50);
    // MoveSideWindows is still empty at this point, so the call must not try to invoke it.
    fPanel->PanelMoved(300, 200, 771);  // no side window: nothing happens
    std::vector<std::pair<int32_t, int32_t>> moves;
    fPanel->MoveSideWindows = [&](int32_t X, int32_t Y) { moves.emplace_back(X, Y); };
    fPanel->PanelMoved(300, 200, 771);
    fPanel->PanelMoved(-20, 0, 500);
    // X is the panel's left plus its width: 300 + 771 = 1071 and -20 + 500 = 480. Y is passed on
    // as it is. The call made before the callback was set leaves no entry.
    EXPECT_EQ(moves, (std::vector<std::pair<int32_t, int32_t>>{{1071, 200}, {480, 0}}));
    // PanelMoved reports to the side windows and doesn't touch the remembered place.
    EXPECT_EQ(fPanel->Left(), 100);
    EXPECT_EQ(fPanel->Top(), 50);
}

}  // namespace
