/*
 * Fills one page of a modal form from in/out parameters, runs it, and copies the confirmed values
 * back. The Ask routines build a fresh TOpenForm, load controls by name, call the page rules from
 * hardware_pages.h where a page has them, and leave before writing to their parameters when Run
 * returns false. The anchor bolt and bolt move routines share the store behind AnchorBoltStore, so
 * a Skip call answers from values kept earlier. Handlers come in through HardwareRequests, which
 * needs InstallHardwareRequests to have set an object first.
 */
#include "commands/hardware/hardware_requests.h"

#include <cmath>
#include <cstdlib>

#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "core/masters/joint_code_names.h"
#include "core/text/numeric_helpers.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "platform/service_seams.h"
#include "platform/sysutils.h"

namespace {

// Returned by reference so that installing can write the slot. The pointer is not owned and starts
// as null.
THardwareRequests*& Installed() {
    static THardwareRequests* r = nullptr;
    return r;
}

// Reverses the division by 100 done for display: a stored 450 is shown as 4.5 and read back as
// 450.
double Lenient100(std::string_view Text) { return Mul100(static_cast<double>(StrToFloatLoose(Text))); }

// The line whose object is Code; line 0 for a negative or unlisted code.
void SelectCodeOrFirst(TComboState& Combo, int64_t Code) {
    // The fallback is selected first, so the early return and a search without a match both leave
    // it standing. Among duplicate codes the first line wins.
    Combo.Select(0);
    if (Code < 0) return;
    for (int i = 0; i < Combo.Items.Count(); ++i)
        if (Combo.Items.Objects(i) == Code) {
            Combo.Select(i);
            return;
        }
}

// The line whose object is Code, or no line.
void SelectCode(TComboState& Combo, int64_t Code) {
    Combo.Select(-1);
    Combo.Text.clear();
    for (int i = 0; i < Combo.Items.Count(); ++i)
        if (Combo.Items.Objects(i) == Code) {
            Combo.Select(i);
            return;
        }
}

// Gives -1 when no line is selected, which a caller cannot tell from a line whose object is -1.
int64_t SelectedCode(const TComboState& Combo) {
    return Combo.ItemIndex >= 0 && Combo.ItemIndex < Combo.Items.Count() ? Combo.Items.Objects(Combo.ItemIndex) : -1;
}

std::string JointName(uint8_t Code) {
    // An empty master name counts as missing and falls through to the default name; a code beyond
    // both tables is shown as its number.
    if (Code < JointCodeNames.size() && !JointCodeNames[Code].empty()) return JointCodeNames[Code];
    return Code < JointCodeDefaultNames.size() ? JointCodeDefaultNames[Code] : std::to_string(Code);
}

// Owns the view and form for one request. Control references taken from it die with it, so results
// must be copied out before the routine returns.
struct TOpenForm {
    std::unique_ptr<THardwareDialogView> View = NewHardwareDialogView();
    std::unique_ptr<TPF399> Form = std::make_unique<TPF399>();
    // Follows the form's current page, so ShowPage has to come first.
    TPanelPage& Page() { return Form->Current(); }
    bool Run() {
        Form->Shown();
        return View->ShowModal(*Form);
    }
};

}  // namespace

void InstallHardwareRequests(THardwareRequests* Requests) {
    NoteSeam("HardwareRequests", Requests != nullptr);
    // The installed object must outlive its use here; install null before destroying it.
    Installed() = Requests;
}

THardwareRequests& HardwareRequests() {
    if (!Installed()) throw EServiceNotAvailable("金具処理のダイアログを表示できません。");
    return *Installed();
}

bool TPF399Requests::AnchorBoltParams(const BuildingModel& Building, std::string_view Caption, bool Skip,
                                      bool LockStart, bool UseKept, double& Start, int32_t& BoltType, double& Washer,
                                      double& Embed, bool& Hook) {
    return AskAnchorBoltParams(Building.CalcKind, Caption, Skip, LockStart, UseKept, Start, BoltType, Washer, Embed,
                               Hook);
}

bool AskAnchorBoltParams(uint8_t CalcKind, std::string_view Caption, bool Skip, bool LockStart, bool UseKept,
                         double& Start, int32_t& BoltType, double& Washer, double& Embed, bool& Hook) {
    TAnchorBoltStore& kept = AnchorBoltStore();
    if (Skip) {
        Start = kept.Start;
        BoltType = kept.Type;
        Washer = kept.Washer;
        Embed = kept.Embed;
        Hook = kept.Hook;
        return true;
    }
    TOpenForm f;
    f.Form->ShowPage(1, nullptr);
    f.Form->Caption = std::string(Caption);
    f.Form->CalcKind = CalcKind;
    TPanelPage& p = f.Page();
    // Locking only disables the field. Its text is still parsed after confirmation and written to
    // Start.
    p["KitenFEdit"].Enabled = !LockStart;
    TComboState& type = p["cmbKanaInp_BoltType"].Combo;
    if (UseKept) {
        p["KitenFEdit"].Text = FloatToStrTrim(kept.Start);
        SelectCodeOrFirst(type, kept.Type);
        // Washer and embedment are held in hundredths and divided for display, while the start
        // distance is shown unscaled.
        p["edtKanaInp_ZaganeSize"].Text = FloatToStrTrim(kept.Washer / 100);
        p["edtKanaInp_KisoLong"].Text = FloatToStrTrim(kept.Embed / 100);
        p["chkKanaInp_Fuck"].Checked = kept.Hook;
    } else {
        p["KitenFEdit"].Text = "0";
        SelectCodeOrFirst(type, BoltType);
        p["edtKanaInp_ZaganeSize"].Text = FloatToStrTrim(Washer / 100);
        p["edtKanaInp_KisoLong"].Text = FloatToStrTrim(Embed / 100);
        p["chkKanaInp_Fuck"].Checked = Hook;
    }
    if (!f.Run()) return false;
    // The strict read comes first so that a bad start distance changes nothing.
    const double start = static_cast<double>(StrToFloat(p["KitenFEdit"].Text));
    Start = start;
    BoltType = static_cast<int32_t>(SelectedCode(type));
    Washer = Lenient100(p["edtKanaInp_ZaganeSize"].Text);
    Embed = Lenient100(p["edtKanaInp_KisoLong"].Text);
    Hook = p["chkKanaInp_Fuck"].Checked;
    // The store is written last, once every field has been read, and a request without UseKept
    // leaves it alone.
    if (UseKept) {
        kept.Start = Start;
        kept.Type = BoltType;
        kept.Washer = Washer;
        kept.Embed = Embed;
        kept.Hook = Hook;
    }
    return true;
}

bool AskBoltMoveAmount(std::string_view Caption, bool Skip, double& Amount) {
    TAnchorBoltStore& kept = AnchorBoltStore();
    if (Skip) {
        Amount = kept.MoveAmount;
        return true;
    }
    TOpenForm f;
    f.Form->ShowPage(2, nullptr);
    f.Form->Caption = std::string(Caption);
    f.Page()["Bolt_Idou"].Text = FloatToStrTrim(kept.MoveAmount);
    if (!f.Run()) return false;
    // Parsed into a local first, so text that raises leaves both Amount and the kept amount as
    // they were.
    const double amount = static_cast<double>(StrToFloat(f.Page()["Bolt_Idou"].Text));
    Amount = amount;
    kept.MoveAmount = amount;
    return true;
}

bool AskVerticalHardwareParams(std::string_view Caption, const TStringList& HardwareNames, int32_t& FootHw,
                               int32_t& HeadHw) {
    TOpenForm f;
    f.Form->ShowPage(4, nullptr);
    f.Form->Caption = std::string(Caption);
    TPanelPage& p = f.Page();
    auto fill = [&](const char* Name, int32_t Code) {
        TComboState& c = p[Name].Combo;
        c.Clear();
        c.Items.Assign(HardwareNames);
        if (Code == -1) c.Select(0);
        else SelectCode(c, Code);
    };
    fill("cmbKakoChgTs_SM", FootHw);
    fill("cmbKakoChgTs_EM", HeadHw);
    if (!f.Run()) return false;
    auto read = [&](const char* Name) {
        const TComboState& c = p[Name].Combo;
        return c.ItemIndex <= 0 ? -1 : static_cast<int32_t>(SelectedCode(c));
    };
    FootHw = read("cmbKakoChgTs_SM");
    HeadHw = read("cmbKakoChgTs_EM");
    return true;
}

bool AskHorizontalJointParams(int32_t PlacementKind, std::string_view Caption, const TStringList& HardwareNames,
                              const std::vector<uint8_t>& Codes, TShikuWorkRec& Work, int8_t& Counterbore,
                              uint8_t& Lock, int32_t& ApplePin, const std::vector<std::string>& PropLines) {
    TOpenForm f;
    TPF399& form = *f.Form;
    form.PlacementKind = PlacementKind;
    // Page 5 is fetched by number because its controls are set before ShowPage makes it current.
    TPanelPage& p = form.PagePanel(5);
    TPanelControl& ap = p["chkKakoChgY_Ap"];
    ap.Visible = PlacementKind == 10;
    ap.Enabled = ap.Visible && ApplePin != 0;
    form.Ctx->Work = Work;
    form.Ctx->Codes1 = Codes;
    form.ShowPage(5, &PropLines);
    form.Caption = std::string(Caption);
    TComboState& joint = p["cmbKakoChgY_S"].Combo;
    joint.Clear();
    int current = -1;
    for (size_t i = 0; i < Codes.size(); ++i) {
        joint.Items.AddObject(JointName(Codes[i]), Codes[i]);
        // Line i stands for Codes[i], so the index found here is also the combo line. If a code is
        // listed twice, the last one is selected.
        if (Codes[i] == Work.JointCode) current = static_cast<int>(i);
    }
    TComboState& hw = p["cmbKakoChgY_M"].Combo;
    hw.Clear();
    hw.Items.Assign(HardwareNames);
    if (current < 0) {
        joint.Select(0);
        hw.Select(0);
    } else {
        joint.Select(current);
        if (Work.JointCode == 1) SelectCode(hw, Work.HardwareNo);
    }
    // Takes the selected line's index, so it has to follow the joint selection above.
    ShowHorizontalLine(form, joint.ItemIndex);
    p["chkKakoChgY_Zh"].Visible = Counterbore > -2;
    p["chkKakoChgY_Zh"].Checked = Counterbore >= 0;
    p["chkKakoChgY_Lk"].Checked = Lock != 0;
    ap.Checked = ApplePin > 0;
    ApplePinRule(form);
    if (!f.Run()) return false;
    WriteHorizontalJoint(form, Work);
    // A hidden box gives -1 whatever its tick, so -2 passed in comes back as -1 on confirmation.
    Counterbore = p["chkKakoChgY_Zh"].Visible && p["chkKakoChgY_Zh"].Checked ? 1 : -1;
    Lock = p["chkKakoChgY_Lk"].Checked ? 1 : 0;
    // The magnitude survives and only the sign follows the box: 3 unticked becomes -3, -3 ticked
    // becomes 3, and 0 stays 0.
    ApplePin = std::abs(ApplePin) * (ap.Checked ? 1 : -1);
    return true;
}

bool AskSideJointParams(std::string_view Caption, int X, int Y, TList_SokuWork& List, const TSideMemberText& MemberText) {
    TOpenForm f;
    TPF399& form = *f.Form;
    form.ShowPage(8, nullptr);
    form.PlaceNearPoint(X, Y, f.View->WorkArea());
    form.Caption = std::string(Caption);
    // The page works on the form's own list; List is assigned from it only after confirmation.
    form.SideWork.Assign(List);
    form.Ctx->MemberText = MemberText;
    TPanelControl& list = f.Page()["lstSokuInp"];
    // Cells is one flat run of four per row. Resizing to 4 keeps just the heading row, which Rows
    // = 1 counts, so item 0 fills cells 4 to 7 and item 1 cells 8 to 11.
    list.Cells.resize(4);
    list.Rows = 1;
    for (int i = 0; i < form.SideWork.Count(); ++i) {
        const TSokuWork& item = *form.SideWork.GetItem(i);
        list.Cells.push_back(std::to_string(i));
        list.Cells.push_back(item.Kind == kCrossingAlong ? "平行" : "直交");
        list.Cells.push_back(MemberText ? MemberText(item.Ref1) : std::string());
        list.Cells.push_back(MemberText ? MemberText(item.Ref2) : std::string());
        ++list.Rows;
    }
    // Runs for an empty list too, so the row rule must cope with there being no item.
    SideRowSelected(form, 0);
    if (!f.Run()) return false;
    List.Assign(form.SideWork);
    return true;
}

bool AskTanzakuParams(std::string_view Caption, int X, int Y, TTanzakuValues& V) {
    TOpenForm f;
    TPF399& form = *f.Form;
    form.ShowPage(9, nullptr);
    form.PlaceNearPoint(X, Y, f.View->WorkArea());
    form.Caption = std::string(Caption);
    TPanelPage& p = f.Page();
    for (int k = 1; k <= 3; ++k) {
        // The ticks come from Count alone: 2 ticks rows 1 and 2 and clears row 3.
        p["chkTanzaku_" + std::to_string(k)].Checked = V.Count >= k;
        TanzakuRowRule(form, k);
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string s = std::to_string(k);
        const size_t i = static_cast<size_t>(k - 1);
        SelectCodeOrFirst(p["cmbTanzaku_" + s].Combo, V.Masters[i] < 0 ? -2 : V.Masters[i]);
        p["edtTanzaku_" + s].Text = Inner100ToStr(V.Heights[i]);
        p["cmbTanzaku_M" + s].Combo.Select(V.Sides[i]);
        p["chkTanzaku_Z" + s].Checked = V.Counterbores[i];
    }
    // A separate pass, so that each row already has its master, height, side and tick when the
    // rule runs.
    for (int k = 1; k <= 3; ++k) TanzakuCounterboreRule(form, k);
    if (!f.Run()) return false;
    // Results gather in a copy, and V changes in a single assignment once all three rows are read.
    TTanzakuValues out = V;
    out.Count = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string s = std::to_string(k);
        const size_t i = static_cast<size_t>(k - 1);
        if (p["chkTanzaku_" + s].Checked) ++out.Count;
        // Unticked rows are read as well, so a row's master, height and side come back even when
        // it is not counted.
        out.Masters[i] = static_cast<int32_t>(SelectedCode(p["cmbTanzaku_" + s].Combo));
        out.Heights[i] = Lenient100(p["edtTanzaku_" + s].Text);
        const int side = p["cmbTanzaku_M" + s].Combo.ItemIndex;
        // No selection becomes 0; casting -1 to the unsigned byte would store 255.
        out.Sides[i] = static_cast<uint8_t>(side < 0 ? 0 : side);
        // A tick left on a disabled box does not count.
        out.Counterbores[i] = p["chkTanzaku_Z" + s].Checked && p["chkTanzaku_Z" + s].Enabled;
    }
    V = out;
    return true;
}
