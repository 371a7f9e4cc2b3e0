// The 羽子板 and pull-bolt pages and the bulk joint page of vertical
// members: their rules and request routines.

#include <cmath>

#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "commands/hardware/hardware_requests.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "core/text/numeric_helpers.h"
#include "model/tables/joint_records.h"
#include "platform/ini_file.h"

namespace {

// Top-to-bottom order of the face panels by face number: the middle faces 6 and 7 go between the
// upper and lower face of their side, though their numbers come last.
constexpr std::array<int, 8> cFaceOrder = {0, 1, 2, 6, 3, 4, 7, 5};
constexpr int cFaceHeight = 130, cShortFaceHeight = 75, cFaceHeadHeight = 95;
constexpr Byte cTrue = 255;

std::string S(int N) { return std::to_string(N); }
double Lenient100(std::string_view Text) { return Mul100(static_cast<double>(StrToFloatLoose(Text))); }

// The two 羽子板 kinds share one list. A kind without a list gives null, which FillNames turns into
// an empty combo.
const TList_MastGeneral* BoltMaster(int Kind) {
    switch (Kind) {
        case kEndBoltHagoita:
        case kEndBoltHagoitaThrough:
            return gMastHagoBolt.get();
        case kEndBoltKatabiki:
            return gMastKataBolt.get();
        case kEndBoltRyobiki:
            return gMastRyouBolt.get();
        case kEndBoltMegane:
            return gMastMeganeBolt.get();
        default: return nullptr;
    }
}

// The first line is selected before the search, so a code that is not in the list, such as the -1
// callers pass for a fresh list, ends on the first name.
void FillNames(TComboState& Combo, int Kind, int64_t Code) {
    Combo.Clear();
    if (const TList_MastGeneral* m = BoltMaster(Kind))
        for (int i = 0; i < m->Count(); ++i)
            if (const TMastGeneral* g = m->Get(i)) Combo.Items.AddObject(g->Name, g->Code);
    Combo.Select(0);
    for (int i = 0; i < Combo.Items.Count(); ++i)
        if (Combo.Items.Objects(i) == Code) Combo.Select(i);
}

int64_t Selected(const TComboState& Combo) {
    return Combo.ItemIndex >= 0 && Combo.ItemIndex < Combo.Items.Count() ? Combo.Items.Objects(Combo.ItemIndex) : -1;
}

std::string JointIni(std::string_view Key, std::string_view Default) {
    if (gIniSFile.empty()) return std::string(Default);
    TMemIniFile ini(gIniSFile);
    return ini.ReadString("仕口環境", Key, Default);
}

// The kind is read from the line's object, since the lines differ by face: the second line is kind
// 1 on face 0 but kind 3 on face 2. No selection counts as kind 0.
int SelectedKind(const TPanelPage& P, int N) {
    const int64_t k = Selected(P["cmbHago_Bsyu" + S(N)].Combo);
    return k < 0 ? 0 : static_cast<int>(k);
}

// Faces 2 to 7 always take a height; faces 0 and 1 take none for kinds 0 and 3.
bool HeightShown(int N, int K) { return N >= 2 || (K != 0 && K != 3); }

// Shows the fields that fit the kind: kind 0 has both counterbore boxes, 1 only the partner's, 3
// only its own, 2 and 4 neither. On faces 0 and 1 it also overwrites the height text, so a stored
// height must be written after this call.
void FaceFieldRule(TPF399& Form, int N, int K) {
    TPanelPage& p = Form.PagePanel(7);
    p["edtHago_Taka" + S(N)].Visible = HeightShown(N, K);
    p["chkHago_Zaho0" + S(N)].Visible = !(K == 1 || K == 2 || K == 4);
    p["chkHago_Zaho1" + S(N)].Visible = !(K == 2 || K == 3 || K == 4);
    if (N < 2) {
        const bool pull = K == 1 || K == 2 || K == 4;
        p["edtHago_Taka" + S(N)].Text =
            pull ? (Form.Ctx->EastWest ? JointIni("片両ﾎﾞﾙﾄ東西", "75") : JointIni("片両ﾎﾞﾙﾄ南北", "50")) : "0";
    }
}

// Stacks the panels of the checked faces and fits the page height to them. With faces 0 and 2
// checked the height is 95 + 130 + 75 + 5 = 305.
void FaceLayout(TPF399& Form) {
    TPanelPage& p = Form.PagePanel(7);
    int height = cFaceHeadHeight;
    int row = 100;
    for (int n : cFaceOrder) {
        TPanelControl& panel = p["pnlHago_Men" + S(n)];
        panel.Visible = p["chkHago_Men" + S(n)].Checked;
        panel.Row = row++;
        if (panel.Visible) height += n >= 2 && n <= 5 ? cShortFaceHeight : cFaceHeight;
    }
    p.Height = height + 5;
    // The form takes its size from the page height, so the page is shown again after the change;
    // the null lines also empty the property grid.
    Form.ShowPage(7, nullptr);
}

}  // namespace

// Finds the face by rebuilding the control name for each number. A new kind resets the face's
// fields and reloads its names with the first one selected, because the old name may belong to
// another master list.
void ChangedHagoPage(TPF399& Form, std::string_view Name) {
    TPanelPage& p = Form.PagePanel(7);
    for (int n = 0; n < 8; ++n) {
        if (Name == "chkHago_Men" + S(n)) {
            FaceLayout(Form);
            return;
        }
        if (Name == "cmbHago_Bsyu" + S(n)) {
            const int k = SelectedKind(p, n);
            FaceFieldRule(Form, n, k);
            FillNames(p["cmbHago_Name" + S(n)].Combo, k, -1);
            return;
        }
    }
    // The side box only sets the offset's sign.
}

// An end's hardware combo is usable only while the chosen joint's code, kept as the line's object,
// is 1. The index is tested first, since without a selection there is no object to read.
void ChangedBulkVerticalPage(TPF399& Form, std::string_view Name) {
    TPanelPage& p = Form.PagePanel(10);
    for (const char* e : {"E", "S"}) {
        const std::string joint = std::string("cmbKakoChgTA_") + e;
        if (Name != joint) continue;
        const TComboState& c = p[joint].Combo;
        p[joint + "M"].Enabled = c.ItemIndex >= 0 && !c.Text.empty() && c.Items.Objects(c.ItemIndex) == 1;
    }
}

// Loads the eight faces of the record into page 7, runs the dialog and writes them back. Skip
// returns true with the record as it is; a cancel returns false and also leaves it alone, as
// nothing is written before the dialog closes.
bool AskHagoParams(std::string_view Caption, bool Skip, bool EastWest, double SectionHeight, TShikuEndRec& Rec) {
    if (Skip) return true;
    auto view = NewHardwareDialogView();
    auto form = std::make_unique<TPF399>();
    TPF399& f = *form;
    // Must be set before the face loop, where FaceFieldRule reads it to pick the default pull
    // height.
    f.Ctx->EastWest = EastWest;
    f.ShowPage(7, nullptr);
    f.Caption = std::string(Caption);
    TPanelPage& p = f.Current();
    for (int n = 0; n < 8; ++n) {
        const size_t i = static_cast<size_t>(n);
        const int stored = Rec.BoltKind[i];
        // Kinds 102 and 103 are kinds 2 and 3 with 100 added to mark the face as fixed: they show
        // like the plain kind, but with kind, name and height locked.
        const bool fixed = stored == 102 || stored == 103;
        const int k = fixed ? stored - 100 : stored;
        TPanelControl& box = p["chkHago_Men" + S(n)];
        box.Enabled = true;
        box.Checked = Rec.InUse[i] != 0;
        TComboState& kind = p["cmbHago_Bsyu" + S(n)].Combo;
        kind.Select(0);
        for (int l = 0; l < kind.Items.Count(); ++l)
            if (kind.Items.Objects(l) == k) kind.Select(l);
        FaceFieldRule(f, n, k);
        FillNames(p["cmbHago_Name" + S(n)].Combo, k, Rec.NameCode[i]);
        // Faces 1, 3 and 5 show the height from the other edge of the section. With a section of
        // 24000 and a stored 19000 the box stands for 5000, and reading it back gives 24000 - 5000
        // = 19000 again.
        const bool lower = n == 1 || n == 3 || n == 5;
        p["edtHago_Taka" + S(n)].Text = Inner100ToStr(lower ? SectionHeight - Rec.Height[i] : Rec.Height[i]);
        p["chkHago_Zaho0" + S(n)].Checked = Rec.OwnCounterbore[i] != 0;
        p["chkHago_Zaho1" + S(n)].Checked = Rec.PartnerCounterbore[i] != 0;
        if (fixed) {
            for (const char* c : {"cmbHago_Bsyu", "cmbHago_Name", "edtHago_Taka", "chkHago_Zaho1"}) p[c + S(n)].Enabled = false;
            if (n >= 6) p["chkHago_Zaho0" + S(n)].Enabled = false;
        }
    }
    const double offset = Rec.CoreOffset;
    // The record's signed offset is split into a side and a size: -1500 shows as 左 with 1500. The
    // small tolerance keeps a rounding remainder just below zero on the right.
    p["cmbHago_Zure"].Combo.Select(offset < -1e-4 ? 1 : 0);
    p["edtHago_Zure"].Text = Inner100ToStr(std::fabs(offset));
    FaceLayout(f);
    f.Shown();
    if (!view->ShowModal(f)) return false;
    Rec.CoreOffset = (p["cmbHago_Zure"].Combo.ItemIndex == 1 ? -1 : 1) * Lenient100(p["edtHago_Zure"].Text);
    for (int n = 0; n < 8; ++n) {
        const size_t i = static_cast<size_t>(n);
        const int stored = Rec.BoltKind[i];
        const Byte own = p["chkHago_Zaho0" + S(n)].Checked ? cTrue : 0;
        const Byte partner = p["chkHago_Zaho1" + S(n)].Checked ? cTrue : 0;
        // A 102 face keeps all its stored values. A 103 face takes over only the counterbores and
        // leaves the loop before its kind is written, which would otherwise be saved as 3 and lose
        // the mark.
        if (stored == 102) continue;
        Rec.OwnCounterbore.set(i, own);
        Rec.PartnerCounterbore.set(i, partner);
        if (stored == 103) continue;
        const int k = SelectedKind(p, n);
        Rec.InUse.set(i, p["chkHago_Men" + S(n)].Checked ? cTrue : 0);
        Rec.BoltKind.set(i, static_cast<Byte>(k));
        Rec.NameCode.set(i, static_cast<Integer>(Selected(p["cmbHago_Name" + S(n)].Combo)));
        Rec.BoltCode.set(i, -1);
        // A face without a height field stores 0 whatever its hidden box holds; on face 1 this
        // also skips the subtraction from the section height.
        double h = 0;
        if (HeightShown(n, k)) {
            h = Lenient100(p["edtHago_Taka" + S(n)].Text);
            if (n == 1 || n == 3 || n == 5) h = SectionHeight - h;
        }
        Rec.Height.set(i, h);
    }
    return true;
}

namespace {

std::string ConditionCaption(const char* Lead, double Value, const char* Tail) {
    return std::string(Lead) + FloatToStrTrim(Value) + Tail;
}

}  // namespace

// Runs page 6 and on confirm replaces Template with a new record whose first three entries are
// patterns by bolt kind: 0 the one-sided pull bolt, 1 the two-sided one, 2 the 羽子板 bolt. Skip and
// cancel change neither argument.
bool AskHagoAutoParams(std::string_view Caption, bool Skip, TShikuEndRec& Template, TBoltAutoSettings& Settings) {
    if (Skip) return true;
    auto view = NewHardwareDialogView();
    auto form = std::make_unique<TPF399>();
    TPF399& f = *form;
    f.ShowPage(6, nullptr);
    f.Caption = std::string(Caption);
    TPanelPage& p = f.Current();
    FillNames(p["cmbHagoAuto_Bnam"].Combo, kEndBoltHagoita, -1);
    FillNames(p["cmbHagoAuto_CKnam"].Combo, kEndBoltKatabiki, -1);
    FillNames(p["cmbHagoAuto_CRnam"].Combo, kEndBoltRyobiki, -1);
    p["edtHagoAuto_CTak1"].Text = JointIni("片両ﾎﾞﾙﾄ南北", "50");
    p["edtHagoAuto_CTak2"].Text = JointIni("片両ﾎﾞﾙﾄ東西", "75");
    p["edtHagoAuto_Btak"].Text = JointIni("梁ﾎﾞﾙﾄ高さ", "50");
    const TBoltAutoSettings& s = Settings;
    p["chkHagoAuto_H"].Checked = s.HangerDepthCondition;
    // Depths are stored in hundredths and divided for the caption, so 24000 reads 240; the length
    // limits are in modules and shown as they are.
    p["chkHagoAuto_H"].Caption = ConditionCaption("♂材成 ", s.HangerMinDepth / 100, "以上に配置");
    p["chkHagoAuto_L"].Checked = s.HangerLengthCondition;
    p["chkHagoAuto_L"].Caption = ConditionCaption("♂材長 ", s.HangerMinLength, "ﾓｼﾞｭｰﾙ以上に配置");
    // The C2H, CH and CL controls are hidden on this page and only carry their settings through to
    // the confirm.
    p["edtHagoAuto_C2H"].Text = Inner100ToStr(s.TopBottomDepth2);
    p["chkHagoAuto_CH"].Checked = s.PullDepthCondition;
    p["chkHagoAuto_CH"].Caption = ConditionCaption("♂材成 ", s.PullMinDepth / 100, "以上に配置");
    p["chkHagoAuto_CL"].Checked = s.PullLengthCondition;
    p["chkHagoAuto_CL"].Caption = ConditionCaption("♂材長 ", s.PullMinLength, "ﾓｼﾞｭｰﾙ以上に配置");
    p["chkHagoAuto_HagoUse"].Checked = s.AutoHanger;
    p["chkHagoAuto_HikiUse"].Checked = s.AutoPull;
    // These start unchecked at each opening, whatever Settings holds.
    for (const char* c : {"chkHagoAuto_BZh1", "chkHagoAuto_BZh2", "chkHagoAuto_CKZf", "chkHagoAuto_Base", "chkHagoAuto_Pull"})
        p[c].Checked = false;
    f.Shown();
    if (!view->ShowModal(f)) return false;
    TShikuEndRec t{};
    t.BoltKind.set(0, 1);
    t.PartnerCounterbore.set(0, p["chkHagoAuto_CKZf"].Checked ? cTrue : 0);
    t.Height.set(0, Lenient100(p["edtHagoAuto_CTak1"].Text));
    t.NameCode.set(0, static_cast<Integer>(Selected(p["cmbHagoAuto_CKnam"].Combo)));
    t.BoltKind.set(1, 2);
    t.Height.set(1, Lenient100(p["edtHagoAuto_CTak2"].Text));
    t.NameCode.set(1, static_cast<Integer>(Selected(p["cmbHagoAuto_CRnam"].Combo)));
    t.BoltKind.set(2, 0);
    t.OwnCounterbore.set(2, p["chkHagoAuto_BZh1"].Checked ? cTrue : 0);
    t.PartnerCounterbore.set(2, p["chkHagoAuto_BZh2"].Checked ? cTrue : 0);
    t.NameCode.set(2, static_cast<Integer>(Selected(p["cmbHagoAuto_Bnam"].Combo)));
    Template = t;
    TBoltAutoSettings& o = Settings;
    o.HangerOnSills = p["chkHagoAuto_Base"].Checked;
    o.HangerOnSleepers = p["chkHagoAuto_Pull"].Checked;
    o.HangerOnPairedBeams = false;
    o.HangerDepthCondition = p["chkHagoAuto_H"].Checked;
    o.HangerLengthCondition = p["chkHagoAuto_L"].Checked;
    o.TopBottomDepth1 = Lenient100(p["edtHagoAuto_B2H"].Text);
    o.TopBottomDepth2 = Lenient100(p["edtHagoAuto_C2H"].Text);
    o.PullDepthCondition = p["chkHagoAuto_CH"].Checked;
    o.PullLengthCondition = p["chkHagoAuto_CL"].Checked;
    o.AutoHanger = p["chkHagoAuto_HagoUse"].Checked;
    o.AutoPull = p["chkHagoAuto_HikiUse"].Checked;
    return true;
}

// Uniform has two meanings here: going in, there is one common value to show; coming back, the
// field was filled in. A blank field returns false, and a cancel leaves V unchanged.
bool AskBulkVerticalJointParams(std::string_view Caption, int X, int Y, const TStringList& HardwareNames,
                                const std::vector<uint8_t>& FootCodes, const std::vector<uint8_t>& HeadCodes,
                                TBulkVerticalJointValues& V) {
    auto view = NewHardwareDialogView();
    auto form = std::make_unique<TPF399>();
    TPF399& f = *form;
    f.ShowPage(10, nullptr);
    f.PlaceNearPoint(X, Y, view->WorkArea());
    f.Caption = std::string(Caption);
    TPanelPage& p = f.Current();
    // Falls back to the default table where a code has no name of its own; the index wraps at 65,
    // so code 70 takes entry 5.
    auto name = [](uint8_t c) {
        return c < JointCodeNames.size() && !JointCodeNames[c].empty() ? JointCodeNames[c]
                                                                         : std::string(JointCodeDefaultNames[c % 65]);
    };
    // The references point into V, so the loop after the dialog writes the results there directly.
    struct TEnd {
        const char* E;
        const std::vector<uint8_t>& Codes;
        TSelectionState& Joint;
        TSelectionState& Hw;
        TSelectionState& Depth;
    } ends[2] = {{"S", FootCodes, V.FootJoint, V.FootHw, V.FootDepth}, {"E", HeadCodes, V.HeadJoint, V.HeadHw, V.HeadDepth}};
    auto selectCode = [](TComboState& c, int64_t Code) {
        c.Select(-1);
        c.Text.clear();
        for (int i = 1; i < c.Items.Count(); ++i)
            if (c.Items.Objects(i) == Code) {
                c.Select(i);
                return;
            }
    };
    for (TEnd& e : ends) {
        const std::string j = std::string("cmbKakoChgTA_") + e.E;
        TComboState& joint = p[j].Combo;
        joint.Clear();
        joint.Items.AddObject("", 255);
        for (uint8_t c : e.Codes) joint.Items.AddObject(name(c), c);
        TComboState& hw = p[j + "M"].Combo;
        hw.Clear();
        hw.Items.AddObject("", 255);
        for (int i = 0; i < HardwareNames.Count(); ++i) hw.Items.AddObject(HardwareNames[i], HardwareNames.Objects(i));
        if (e.Joint.Uniform) selectCode(joint, e.Joint.IntValue);
        TPanelControl& hwc = p[j + "M"];
        hwc.Enabled = joint.ItemIndex > 0 && joint.Items.Objects(joint.ItemIndex) == 1;
        if (hwc.Enabled && e.Hw.Uniform) selectCode(hw, e.Hw.IntValue);
        else {
            hw.Select(-1);
            hw.Text.clear();
        }
        p[std::string("edtKakoChgTA_Huka") + e.E].Text = e.Depth.Uniform ? Inner100ToStr(e.Depth.RealValue) : "";
    }
    f.Shown();
    if (!view->ShowModal(f)) return false;
    for (TEnd& e : ends) {
        const std::string j = std::string("cmbKakoChgTA_") + e.E;
        const TComboState& joint = p[j].Combo;
        e.Joint.Uniform = !joint.Text.empty() && joint.ItemIndex > 0;
        if (e.Joint.Uniform) e.Joint.IntValue = static_cast<Integer>(joint.Items.Objects(joint.ItemIndex));
        const TComboState& hw = p[j + "M"].Combo;
        e.Hw.Uniform = p[j + "M"].Enabled && !hw.Text.empty() && hw.ItemIndex > 0;
        if (e.Hw.Uniform) e.Hw.IntValue = static_cast<Integer>(hw.Items.Objects(hw.ItemIndex));
        const std::string& depth = p[std::string("edtKakoChgTA_Huka") + e.E].Text;
        // A blank depth means not given, while a typed 0 is a value.
        e.Depth.Uniform = !depth.empty();
        if (e.Depth.Uniform) e.Depth.RealValue = Lenient100(depth);
    }
    return true;
}
