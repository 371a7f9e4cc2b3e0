// Set-up, page events and the OK checks of the column, opening, wall and
// stud pages.

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "editor/panel/parameter_panel.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

// Fills the combos the readers later select from. The position numbers tie each row to its
// material and size lists; ShowMemberRow and SelectMaterialPair use the same ones, such as 6 for
// the post and 45 for the reinforcement column, so a change here must be made there too.
void TPF301::SetupColumnWallPage(uint8_t Index) {
    TPanelPage& p = fPages[Index];
    auto member = [&](int Position, const std::string& Prefix) {
        MaterialCombos(p, Position, Prefix + "Zai", Prefix + "Tou", Prefix + "W", Prefix + "H");
    };
    switch (Index) {
        case 25: member(6, "cmbPstInp"); break;
        case 49: member(29, "cmbMabaUkInp"); break;
        case 52: MaterialCombos(p, 31, "cmbBordInp_Zai", "", "cmbBordInp_W", "cmbBordInp_H"); break;
        case 54: member(18, "cmbWakuDtl_M"); break;
        case 55: MaterialCombos(p, 32, "cmbDouBInp_Zai", "", "cmbDouBInp_W", "cmbDouBInp_H"); break;
        case 59: {
            TComboState& names = p["cmbDamyInp_Name"].Combo;
            // Filled only while empty, so a repeated set-up adds no duplicates. If the master is
            // not loaded yet, the list stays empty and a later set-up can still fill it.
            if (names.Items.Count() == 0 && gMastDamyWood) gMastDamyWood->FillStrings(names.Items);
            break;
        }
        case 62: member(35, "cmbInTyoInp"); break;
        case 97: member(45, "cmbHokyoColm_"); break;
        // Three member rows share this page, each with its own position and prefix.
        case 116:
            member(0, "cmbOpnFmClmInp");
            member(1, "cmbOpnFmBemInp");
            member(2, "cmbOpnFmBasInp");
            break;
        default: break;
    }
}

// Sends a change on a page to its handler by control name. The tests are separate ifs, not an else
// chain, so one name may run several handlers and their order counts. Names are compared with
// case, and a control that matches nothing is ignored.
void TPF301::ColumnWallControlChanged(uint8_t Index, std::string_view Name) {
    TPanelPage& p = fPages[Index];
    const TPanelControl& c = p[Name];
    auto starts = [&](std::string_view Prefix) { return Name.substr(0, Prefix.size()) == Prefix; };
    switch (Index) {
        case 5:
            if (Name == "btnClmInpArw") btnClmInpArwClick();
            if (Name == "chkClmInpERof") chkClmInpERofClick(5, Name);
            break;
        case 7:
            if (Name == "cmbClmChgTyp") cmbClmChgTypChange();
            // Running up to the roof implies that the head wins, so the other box is checked too.
            // Its handler is called here by hand so that the head text is saved and a negative one
            // set to "0". Unchecking the roof box leaves the other box as it is.
            if (Name == "chkClmChgERof" && c.Checked) {
                p["chkClmChgE"].Checked = true;
                chkClmChgEClick();
            }
            if (Name == "chkClmChgE") chkClmChgEClick();
            break;
        case 37:
            // StudMethodClick is shared by pages 37, 38 and 51 and learns from its first argument
            // which page to work on. The grid snap buttons begin with the same letters and have to
            // be kept out.
            if (starts("rdoWallInp_M") && !starts("rdoWallInp_MGridSnap")) StudMethodClick(37, c.Tag);
            if (starts("rdoWallInp_F") || starts("rdoWallInp_R")) rdoWallInp_FSClick(Name);
            if (Name == "edtWallInp_Bai") edtWallInp_BaiExit();
            if (Name == "cmbWallInp_Code") cmbWallInp_Codelick();
            if (Name == "chkWallInp_MC1" || Name == "chkWallInp_MC2") chkWallInp_MC1Click(c.Tag);
            if (Name == "chkWallInp_BeamTei") chkWallInp_BeamTeiClick(0);
            // The faces left to the project defaults show the defaults of
            // the class now chosen.
            if (Name == "rdoWallInp_S1" || Name == "rdoWallInp_S2") ShowProjectDefaultHints(37);
            break;
        case 38:
            if (starts("rdoWallInp1_Maba")) StudMethodClick(38, c.Tag);
            // The capital R matters: the stud buttons tested above begin with a small r, so
            // neither test catches the names of the other.
            if (starts("RdoWallInp1_")) rdoWallInp1_syuClick();
            if (Name == "chkWallInp1_MabaC1" || Name == "chkWallInp1_MabaC2") chkWallInp_MC1Click(c.Tag);
            if (Name == "chkWallInp1_BeamTei") chkWallInp_BeamTeiClick(1);
            break;
        case 40:
            if (starts("rdoOpenInp_Kijun")) rdoOpenInp_Kijun1Click(c.Tag);
            if (starts("rdoOpenInp_S") && Name.size() == 14) rdoOpenInp_S1Click(c.Tag);
            if (Name == "cmbOpenInp_Group") cmbOpenInp_GroupChange();
            if (Name == "cmbOpenInp_Name") ApplyOpeningMaster();
            if (Name == "chkOpenInp_Magu" || Name == "chkOpenInp_MDai" || Name == "chkOpenInp_HTate")
                chkOpenInp_MaguClick(Name);
            if (Name == "chkOpenInp_Kazyu") chkOpenInp_KazyuClick();
            if (starts("chkOpenInp_Hikikomi") || Name == "chkOpenInp_Door") chkOpenInp_Hikikomi1Click(c.Tag);
            if (Name == "cbOpenInp_Box") cbOpenInp_BoxClick();
            break;
        case 49:
            if (Name == "chkMabaUkInp_U") chkMabaUkInp_UClick();
            if (Name == "chkMabaUk_Top") chkMabaUk_TopClick();
            break;
        case 51:
            if (starts("rdoWallInp2_M") && !starts("rdoWallInp2_MGridSnap")) StudMethodClick(51, c.Tag);
            if (Name == "edtWallInp2_Bai") edtWallInp_BaiExit();
            if (Name == "chkWallInp2_MC2") chkWallInp_MC1Click(c.Tag);
            if (starts("rdoWallInp2_PP")) rdoWallInp2_PP1Click(c.Tag);
            break;
        case 54:
            if (Name == "chkWakuDtl_Ez") chkWakuDtl_EzClick();
            if (Name == "chkWakuDtl_Sz") chkWakuDtl_SzClick();
            break;
        case 59:
            if (Name == "cmbDamyInp_Name") cmbDamyInp_NameChange();
            break;
        case 91:
            // The tag of the label is the number of the bar to toggle, 1 to 8.
            if (starts("lblClmSyak")) lblClmSyakClick(c.Tag);
            break;
        case 107:
            if (Name == "cmbWallChgA1_Code") cmbWallChgA1_CodeClick();
            if (starts("RdoWallChgA2_")) RdoWallChgA2_SyuClick();
            break;
        case 108:
            if (starts("rbStorm")) rbStormClick(c.Tag);
            if (Name == "cmbStormPtn") cmbStormPtnChange();
            break;
        case 116:
            if (starts("rbOpnFm")) rbOpnFm0Click(c.Tag);
            break;
        default: break;
    }
}

// Returns true when an edit is refused, not when all is well. Pages without an entry in the table
// return false at once.
bool TPF301::ValidateStrictNumbers(uint8_t Index) {
    // Edits the readers convert strictly: a text that is no number is
    // refused here, so that the reader never meets it.
    struct TStrict {
        int Page;
        const char* Edit;
        // True for counts, which must convert as integers: 2.5 is refused here, though a float
        // edit takes it.
        bool Whole;
    };
    // An edit that a reader newly converts strictly needs an entry here, or its bad text would
    // throw in the reader instead of being reported.
    static const TStrict checks[] = {
        {37, "edtWallInp_Bai", false},       {37, "edtWallInp_MHon", true},
        {37, "edtWallInp_BeamSTei", false},  {37, "edtWallInp_BeamETei", false},
        {38, "edtWallInp1_MabaHon", true},   {38, "edtWallInp1_BeamSTei", false},
        {38, "edtWallInp1_BeamETei", false}, {39, "edtWallInp3_Bai", false},
        {51, "edtWallInp2_Bai", false},      {51, "edtWallInp2_MHon", true},
    };
    // Cleared first, so that a request left from an earlier failed check does not move the focus
    // again.
    fFocusRequest.clear();
    for (const TStrict& s : checks) {
        if (s.Page != Index) continue;
        // The converted value is thrown away; only the exception matters. Errors other than
        // EConvertError pass on to the caller.
        try {
            const std::string& text = fPages[Index][s.Edit].Text;
            if (s.Whole)
                StrToInt(text);
            else
                StrToFloat(text);
        } catch (const EConvertError& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
            fFocusRequest = s.Edit;
            // Stops at the first bad edit, so the user gets one message at a time and the focus
            // request names the edit it is about.
            return true;
        }
    }
    return false;
}
