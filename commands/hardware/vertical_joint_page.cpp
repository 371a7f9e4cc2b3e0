// The joint page of one vertical member: head and foot joints with the
// depth each kind of joint keeps while the user switches between them.

#include <cmath>

#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "commands/hardware/hardware_requests.h"
#include "core/masters/joint_code_names.h"
#include "core/text/numeric_helpers.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"

namespace {

// End 0 is the foot (柱脚, "S"), end 1 the head (柱頭, "E").
const char* EndLetter(int End) { return End == 0 ? "S" : "E"; }
// The suffix decides which end a control belongs to: Ctl("cmbKakoChgT_", 0) gives "cmbKakoChgT_S",
// and end 1 gives "cmbKakoChgT_E".
std::string Ctl(const char* Stem, int End) { return std::string(Stem) + EndLetter(End); }
std::string Joint(int End) { return Ctl("cmbKakoChgT_", End); }
std::string Hardware(int End) { return Joint(End) + "M"; }
std::string Depth(int End) { return Ctl("edtKakoChgT_Huka", End); }
std::string Side(int End) { return Ctl("cmbKakoChgT_M", End); }
std::string Pin(int End) { return Ctl("cmbKakoChgT_P", End); }
std::string Lock(int End) { return Ctl("chkKakoChgT_L", End); }
std::string SillTenon(int End) { return Joint(End) + "BH"; }
// The offset fields break the S/E pattern and end in 1 or 2, so the foot's X offset is
// "edtKakoChgT_DX1".
std::string Offset(const char* Axis, int End) { return std::string("edtKakoChgT_D") + Axis + (End == 0 ? "1" : "2"); }

// Typed text goes through here before it reaches a record or a depth slot; Inner100ToStr makes the
// way back to the display.
double Lenient100(std::string_view Text) { return Mul100(static_cast<double>(StrToFloatLoose(Text))); }

enum class TDepthClass { None, Tenon, Stud, Hardware };
// Codes 27 and 28 share one remembered depth. Whatever is not 0, 1, 27 or 28 falls through to
// Tenon, including codes that IsTenon rejects.
TDepthClass ClassOf(uint8_t Code) {
    if (Code == 0) return TDepthClass::None;
    if (Code == 1) return TDepthClass::Hardware;
    if (Code == 27 || Code == 28) return TDepthClass::Stud;
    return TDepthClass::Tenon;
}

// Points into M, so writing through the result changes the remembered depth itself. Code 0 keeps
// no depth and gives null; callers must test for that or rule out code 0 first.
double* Slot(TPF399::TContext::TDepthMemory& M, uint8_t Code) {
    switch (ClassOf(Code)) {
        case TDepthClass::Hardware: return &M.Hardware;
        case TDepthClass::Stud: return &M.Stud;
        case TDepthClass::Tenon: return &M.Tenon;
        default: return nullptr;
    }
}

const std::vector<uint8_t>& CodesOf(const TPF399& F, int End) { return End == 0 ? F.Ctx->Codes1 : F.Ctx->Codes2; }

// Gives -1 when nothing is selected or the row has no code. The combo rows and the code list must
// stay in the same order, because the row number is the index into the list.
int SelectedCode(const TPF399& F, int End) {
    const TComboState& c = F.PagePanel(3)[Joint(End)].Combo;
    const auto& codes = CodesOf(F, End);
    return c.ItemIndex >= 0 && c.ItemIndex < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(c.ItemIndex)] : -1;
}

// Narrower than the Tenon depth class: code 5, for example, uses the tenon depth but gets no sill
// tenon choice.
bool IsTenon(int Code) { return Code >= 20 && Code <= 26; }

// Reads SillTenonAllowed, so that flag must be set for the end before this runs.
void EnableByCode(TPF399& F, int End, int Code) {
    TPanelPage& p = F.PagePanel(3);
    p[Hardware(End)].Enabled = Code == 1;
    p[Side(End)].Enabled = Code == 28;
    p[Pin(End)].Enabled = Code == 1;
    p[Joint(End) + "ID"].Enabled = p[Joint(End) + "Hiki"].Enabled = Code == 1;
    p[SillTenon(End)].Enabled = IsTenon(Code) && F.Ctx->Depth[static_cast<size_t>(End)].SillTenonAllowed;
}

// The fallback row is selected first and replaced by the first row whose object equals Code, so a
// failed search leaves row 0 or no selection.
void SelectObject(TComboState& Combo, int64_t Code, bool FirstWhenAbsent) {
    Combo.Select(FirstWhenAbsent ? 0 : -1);
    for (int i = 0; i < Combo.Items.Count(); ++i)
        if (Combo.Items.Objects(i) == Code) {
            Combo.Select(i);
            return;
        }
}

}  // namespace

// Swaps the depth field between the remembered values when the joint kind changes. With no valid
// selection it returns early and leaves the field and the memory alone.
void VerticalJointChanged(TPF399& F, int End) {
    TPanelPage& p = F.PagePanel(3);
    const int c = SelectedCode(F, End);
    if (c < 0) return;
    EnableByCode(F, End, c);
    auto& mem = F.Ctx->Depth[static_cast<size_t>(End)];
    // The field still shows the depth of the previous code, so it must be saved before the text is
    // replaced. Going from 20 to 1 stores the text as the tenon depth, then shows the hardware
    // depth. After code 0 there is no slot, so its "0" is not stored.
    if (double* s = Slot(mem, mem.LastCode)) *s = Lenient100(p[Depth(End)].Text);
    if (c != 0) {
        p[Depth(End)].Text = Inner100ToStr(*Slot(mem, static_cast<uint8_t>(c)));
        p[Depth(End)].Enabled = true;
    } else {
        p[Depth(End)].Text = "0";
        p[Depth(End)].Enabled = false;
    }
    mem.LastCode = static_cast<uint8_t>(c);
}

// The ID, Hiki and sill tenon controls also lead here although the code stays the same; the typed
// depth is then stored and read back from the same slot.
void ChangedVerticalJointPage(TPF399& F, std::string_view Name) {
    for (int end = 0; end < 2; ++end)
        if (Name == Joint(end) || Name == Joint(end) + "ID" || Name == Joint(end) + "Hiki" || Name == SillTenon(end))
            VerticalJointChanged(F, end);
}

// Foot, Head and both locks change only after the dialog is confirmed; a cancel returns false and
// leaves them as they were. Defaults holds the tenon depths of foot and head at 0 and 1, and the
// stud depths at 2 and 3.
bool AskVerticalJointParams(const BuildingModel& Building, std::string_view Caption, const TStringList& HardwareNames,
                            const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                            const std::array<double, 4>& Defaults, TKanaRec& Foot, TKanaRec& Head, uint8_t& FootLock,
                            uint8_t& HeadLock, const std::vector<std::string>& PropLines) {
    auto view = NewHardwareDialogView();
    auto form = std::make_unique<TPF399>();
    TPF399& f = *form;
    f.Ctx->Codes1 = FootCodes;
    f.Ctx->Codes2 = HeadCodes;
    f.ShowPage(3, &PropLines);
    f.Caption = std::string(Caption);
    TPanelPage& p = f.Current();
    TKanaRec* recs[2] = {&Foot, &Head};
    uint8_t* locks[2] = {&FootLock, &HeadLock};
    int current[2] = {-1, -1};
    for (int end = 0; end < 2; ++end) {
        TComboState& c = p[Joint(end)].Combo;
        c.Clear();
        const auto& codes = CodesOf(f, end);
        for (size_t i = 0; i < codes.size(); ++i) {
            const uint8_t code = codes[i];
            // A code with no name of its own takes a default name by remainder, so code 70 reads
            // entry 5. The code itself is stored as the row's object.
            c.Items.AddObject(code < JointCodeNames.size() && !JointCodeNames[code].empty()
                                  ? JointCodeNames[code]
                                  : std::string(JointCodeDefaultNames[code % 65]),
                              code);
            if (code == recs[end]->Code) current[end] = static_cast<int>(i);
        }
        TPanelControl& lock = p[Lock(end)];
        // The lock has three states: 1 is checked, 2 is grayed, and other values show as clear.
        lock.Checked = *locks[end] == 1;
        lock.Grayed = *locks[end] == 2;
        TComboState& hw = p[Hardware(end)].Combo;
        hw.Clear();
        hw.Items.Assign(HardwareNames);
        for (const char* s : {"ID", "Hiki"}) p[Joint(end) + s].Combo.Select(0);
        p[Side(end)].Combo.Select(0);
    }
    for (int end = 0; end < 2; ++end) {
        const TKanaRec& r = *recs[end];
        auto& mem = f.Ctx->Depth[static_cast<size_t>(end)];
        const double tenon = std::round(Defaults[static_cast<size_t>(end)]);
        const double stud = std::round(Defaults[static_cast<size_t>(2 + end)]);
        // Must come before EnableByCode, which uses it to decide whether the sill tenon combo is
        // open.
        mem.SillTenonAllowed = GetMemberKind(Building, r.Partner) == kKindSill;
        if (current[end] >= 0) {
            const uint8_t code = r.Code;
            p[Joint(end)].Combo.Select(current[end]);
            EnableByCode(f, end, code);
            // Values[0] has two meanings: the hardware object for code 1, and the sill tenon row
            // for tenon codes.
            if (code == 1) SelectObject(p[Hardware(end)].Combo, std::llround(r.Values[0]), true);
            p[Side(end)].Combo.Select(r.Byte1);
            p[Pin(end)].Combo.Select(code == 1 ? static_cast<int>(std::lround(r.Values[2])) : 0);
            p[SillTenon(end)].Combo.Select(p[SillTenon(end)].Enabled ? static_cast<int>(std::lround(r.Values[0])) : 0);
            mem.Tenon = tenon;
            mem.Stud = stud;
            mem.Hardware = 0;
            if (code == 0) {
                p[Depth(end)].Text = "0";
                p[Depth(end)].Enabled = false;
            } else {
                // The record's own depth replaces the default in the slot of its class, while the
                // other slots keep their starting values.
                p[Depth(end)].Text = Inner100ToStr(r.Real161);
                p[Depth(end)].Enabled = true;
                *Slot(mem, code) = r.Real161;
            }
            mem.LastCode = code;
        } else {
            // The record's code is not in the offered list. With LastCode 0, the first choice the
            // user makes does not save the leftover depth text.
            p[Joint(end)].Combo.Select(-1);
            p[Joint(end)].Combo.Text.clear();
            mem.LastCode = 0;
            mem.Tenon = tenon;
            mem.Stud = stud;
        }
        p[Offset("X", end)].Text = Inner100ToStr(r.Real145);
        p[Offset("Y", end)].Text = Inner100ToStr(r.Real153);
    }
    f.Shown();
    if (!view->ShowModal(f)) return false;
    // Locks are written back for both ends, even for an end whose joint is skipped below.
    for (int end = 0; end < 2; ++end) {
        const TPanelControl& lock = p[Lock(end)];
        *locks[end] = lock.Grayed ? 2 : lock.Checked ? 1 : 0;
    }
    for (int end = 0; end < 2; ++end) {
        const int c = SelectedCode(f, end);
        if (c < 0) continue;  // refused by the form; kept as it was
        TKanaRec& r = *recs[end];
        r.Code = static_cast<Byte>(c);
        r.Real145 = Lenient100(p[Offset("X", end)].Text);
        r.Real153 = Lenient100(p[Offset("Y", end)].Text);
        r.Real161 = Lenient100(p[Depth(end)].Text);
        r.Byte1 = static_cast<Byte>(std::max(0, p[Side(end)].Combo.ItemIndex));
        if (c == 1) {
            const TComboState& hw = p[Hardware(end)].Combo;
            r.Values.set(0, hw.ItemIndex >= 0 ? static_cast<double>(hw.Items.Objects(hw.ItemIndex)) : -1.0);
            r.Values.set(2, std::max(0, p[Pin(end)].Combo.ItemIndex));
            r.Values.set(4, 0);
        } else {
            // Clearing comes first because Values[0] may still hold a hardware object from an
            // earlier code 1; the sill tenon row is then put in its place.
            for (size_t i = 0; i < 7; ++i) r.Values.set(i, 0);
            if (IsTenon(c) && p[SillTenon(end)].Enabled) r.Values.set(0, std::max(0, p[SillTenon(end)].Combo.ItemIndex));
        }
    }
    return true;
}
