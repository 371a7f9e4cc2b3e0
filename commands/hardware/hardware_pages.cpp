// The rules the pages of the hardware-processing dialog run as the user
// works: the horizontal joint page's redisplay and dimension split, the
// crossing list's row and kind rules and the 短冊 rows.

#include <cmath>

#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "core/masters/master_columns.h"

namespace {

// Page 5 names its dimension controls by number, edtKakoChgY_D1 to D7 with the captions
// lblKakoChgY_D1 to D7, so the rules can loop over them.
std::string D(int N) { return "edtKakoChgY_D" + std::to_string(N); }
std::string L(int N) { return "lblKakoChgY_D" + std::to_string(N); }

// The fields show mm while the records hold hundredths of a mm: "12.5" becomes 1250. Inner100ToStr
// is used for the way back to text.
double Lenient100(std::string_view Text) { return Mul100(static_cast<double>(StrToFloatLoose(Text))); }

struct TLetter {
    const char* Text;
    int X, Y;
};

// A dimension field of a joint kind: the field number, its caption, the
// work-record slot and whether it is only shown (greyed).
struct TDimField {
    // 1 to 7, the number in the control names built by D() and L().
    int N;
    const char* Caption;
    // Points into the work record given to KindView, so it is good only while that record lives.
    // Null means the field has no stored value and starts as "0".
    double* Slot;
    bool Greyed = false;
};

// What the horizontal joint page shows for one joint code. ShowHorizontalLine first resets the
// page and then applies this, so whatever is not listed here stays disabled.
struct TKindView {
    std::vector<TDimField> Fields;
    int Choice1 = 0;  // 1: 寄せ蟻 choice over D1
    bool Choice3 = false;  // 加工 choice over D3
    // The choices are kept in the record as doubles holding the line number of the combo, 0 for
    // the first line.
    double* Choice1Slot = nullptr;
    double* Choice3Slot = nullptr;
    const char* Picture = nullptr;
    std::vector<TLetter> Letters;
    bool Naburi = false;
    bool Split = false;
};

// The one table of which record slot belongs to which field for each joint code.
// WriteHorizontalJoint has the same assignment in the other direction, so a slot moved here must
// be moved there too. An unlisted code, 0 included, gives an empty view.
TKindView KindView(uint8_t c, TShikuWorkRec& w) {
    TKindView v;
    const size_t ci = c;
    const std::vector<TLetter> upper = {{"B", 68, 200}, {"C", 92, 183}};
    const std::vector<TLetter> lower = {{"B", 92, 214}, {"C", 68, 200}};
    const std::vector<TLetter> both = {{"B", 68, 194}, {"C", 92, 179}};
    auto sideBoxes = [&](const char* pic, std::vector<TLetter> letters) {
        v.Picture = pic;
        v.Letters = std::move(letters);
    };
    switch (c) {
        case 1:
            v.Fields = {{1, "深さ", &w.DimV}};
            v.Naburi = true;
            break;
        case 2: case 41: case 42: case 51:
            // The choice combo takes the place of field 1, so Fields must not list field 1 for
            // these codes.
            v.Choice1 = 1;
            v.Choice1Slot = &w.DimQ;
            v.Fields = {{5, "落とし量", &w.DimP}};
            v.Picture = "蟻.bmp";
            v.Letters = {{"落とし量", 132, 178}};
            v.Naburi = c != 51;
            break;
        case 33:
            v.Choice1 = 1;
            v.Choice1Slot = &w.DimQ;
            break;
        case 3:
            v.Fields = {{1, "庇の量", &w.DimR}, {5, "茶臼量", &w.DimU}};
            v.Picture = "茶臼.bmp";
            v.Letters = {{"庇量", 92, 153}, {"茶臼量", 30, 218}};
            v.Naburi = true;
            break;
        case 4:
            v.Fields = {{1, "庇の量", &w.DimR}, {5, "兜蟻量", &w.DimP}};
            v.Picture = "兜蟻.bmp";
            v.Letters = {{"庇量", 92, 153}, {"兜蟻量", 30, 188}};
            v.Naburi = true;
            break;
        case 9:
            v.Fields = {{1, "加工高Ｂ", &w.CodeDim1[ci]}, {5, "深さ１", &w.DimK}, {6, "深さ２", &w.DimL}};
            sideBoxes("標準.bmp", {{"B", 72, 198}});
            v.Naburi = true;
            break;
        case 14:
            v.Fields = {{1, "加工高Ｂ", &w.CodeDim1[ci]}, {5, "深さ１", &w.DimM}};
            sideBoxes("標準.bmp", {{"B", 72, 198}});
            v.Naburi = true;
            break;
        case 10: case 11: case 12: case 15: case 16: case 17:
            v.Fields = {{1, "加工高Ｂ", &w.CodeDim1[ci]}, {2, "加工高Ｃ", &w.CodeDim2[ci]}};
            // Codes 10 to 12 have two depths in DimH and DimI; 15 to 17 have the same heights but
            // a single depth in DimJ.
            if (c <= 12) v.Fields.insert(v.Fields.end(), {{5, "深さ１", &w.DimH}, {6, "深さ２", &w.DimI}});
            else v.Fields.push_back({5, "深さ１", &w.DimJ});
            if (c == 10 || c == 15) sideBoxes("上側.bmp", upper);
            else if (c == 11 || c == 16) sideBoxes("下側.bmp", lower);
            else sideBoxes("上下.bmp", both);
            v.Naburi = true;
            break;
        case 13: case 18:
            v.Fields = {{1, "加工高Ｂ", &w.CodeDim1[ci]}, {2, "加工高Ｃ", &w.CodeDim2[ci]}, {3, "加工高Ｄ", &w.CodeDim3[ci]}};
            if (c == 13) v.Fields.insert(v.Fields.end(), {{5, "深さ１", &w.DimH}, {6, "深さ２", &w.DimI}});
            else v.Fields.push_back({5, "深さ１", &w.DimJ});
            sideBoxes("中間.bmp", {{"B", 60, 179}, {"C", 81, 198}, {"D", 81, 179}});
            v.Naburi = true;
            break;
        case 19: case 48: case 49: case 50:
            // Field 3 is left out because the 加工 choice covers it. Code 49 keeps its depth in
            // DimD, the other three share DimC, so changing the depth of one of those changes it
            // for all three.
            v.Fields = {{1, "上まくり", &w.DimF}, {2, "下まくり", &w.DimG}, {5, "深さ", c == 49 ? &w.DimD : &w.DimC}};
            v.Choice3 = true;
            v.Choice3Slot = &w.DimE;
            v.Picture = "大入れ.bmp";
            v.Letters = {{"上まくり", 32, 176}, {"下まくり", 32, 220}};
            v.Naburi = c != 50;
            break;
        case 29: case 30:
            v.Fields = {{1, "伸び長さ", &w.DimA}, {5, "高さ厚み", &w.DimB}};
            v.Picture = c == 29 ? "相欠き♂.bmp" : "相欠き♀.bmp";
            v.Letters = {{"伸び長さ", 80, 156}, {"高さ厚み", 23, 217}};
            break;
        case 46:
            v.Fields = {{5, "落とし量", &w.DimP}};
            v.Picture = "蟻.bmp";
            v.Letters = {{"落とし量", 132, 178}};
            break;
        case 47:
            v.Fields = {{1, "伸ばし量", &w.DimX}};
            break;
        case 52:
            v.Naburi = true;
            break;
        case 53: case 59:
            // Field 3 is greyed because it is calculated: the total height less fields 1 and 2.
            v.Fields = {{1, "加工高Ｂ", &w.DimN}, {2, "加工高Ｃ", &w.DimO}, {3, "加工高Ｄ", &w.CodeDim1[ci], true}};
            if (c == 53) v.Fields.insert(v.Fields.end(), {{5, "深さ１", &w.DimH}, {6, "深さ２", &w.DimI}});
            else v.Fields.push_back({5, "深さ", &w.DimJ});
            v.Picture = c == 53 ? "エリワ１.bmp" : "短ホゾ１.bmp";
            v.Letters = {{"B", 70, 172}, {"C", 70, 225}, {"D", 70, 200}};
            v.Naburi = v.Split = true;
            break;
        case 54: case 60:
            // Field 2 shows the rest of the height after field 1. It has no slot, since it can be
            // calculated again from the total height on each display.
            v.Fields = {{1, "加工高Ｄ", &w.CodeDim1[ci]}, {2, "", nullptr, true}};
            if (c == 54) v.Fields.insert(v.Fields.end(), {{5, "深さ１", &w.DimK}, {6, "深さ２", &w.DimL}});
            else v.Fields.push_back({5, "深さ", &w.DimM});
            v.Picture = c == 54 ? "エリワ２.bmp" : "短ホゾ２.bmp";
            v.Letters = {{"D", 70, 190}};
            v.Naburi = v.Split = true;
            break;
        case 55:
            // The calculated heights stand in the order D, F, E. The middle one, F, takes the
            // rounding remainder in SplitJointDimensions, so the order of fields 2 to 4 must agree
            // with the split.
            v.Fields = {{1, "加工高Ｃ", &w.DimO},
                        {2, "加工高Ｄ", &w.CodeDim1[ci], true},
                        {3, "加工高Ｆ", &w.CodeDim2[ci], true},
                        {4, "加工高Ｅ", &w.CodeDim3[ci], true},
                        {5, "深さ１", &w.DimH},
                        {6, "深さ２", &w.DimI}};
            v.Picture = "エリワ３.bmp";
            v.Letters = {{"C", 70, 229}, {"D", 70, 177}, {"E", 70, 214}, {"F", 70, 196}};
            v.Naburi = v.Split = true;
            break;
        case 56:
            // Five heights fill fields 1 to 5 here, which moves the two depths to fields 6 and 7
            // instead of the usual 5 and 6.
            v.Fields = {{1, "加工高Ｂ", &w.DimN},
                        {2, "加工高Ｃ", &w.DimO},
                        {3, "加工高Ｄ", &w.CodeDim1[ci], true},
                        {4, "加工高Ｆ", &w.CodeDim2[ci], true},
                        {5, "加工高Ｅ", &w.CodeDim3[ci], true},
                        {6, "深さ１", &w.DimH},
                        {7, "深さ２", &w.DimI}};
            v.Picture = "エリワ４.bmp";
            v.Letters = {{"B", 70, 166}, {"C", 70, 229}, {"D", 70, 181}, {"E", 70, 214}, {"F", 70, 198}};
            v.Naburi = v.Split = true;
            break;
        default:
            break;
    }
    return v;
}

// The joint codes that have a 機械設定CD letter to choose; for the others the letter combo stays empty
// and disabled.
bool InLetterGroup(uint8_t c) {
    return (c >= 2 && c <= 8) || (c >= 33 && c <= 37) || c == 41 || c == 42 || c == 51 || c == 52;
}

// The number of the letter table to load for a code. Codes of the group without a case of their
// own, such as 2 and 41, use table 0.
int LetterSetOf(uint8_t c) {
    switch (c) {
        case 3: return 5;
        case 4: return 4;
        case 5: case 6: case 36: case 37: return 2;
        case 7: case 8: case 34: case 35: return 1;
        case 33: return 14;
        case 42: return 11;
        case 51: return 13;
        case 52: return 7;
        default: return 0;
    }
}

void FillLetters(TComboState& Combo, uint8_t c) {
    Combo.Clear();
    TArikamaSet set(LetterSetOf(c));
    if (!gIniMFile.empty()) set.LoadFromFile(gIniMFile, 1);
    // With no table loaded all 26 letters are offered without the 同芯/異芯 remark, so a letter can
    // still be chosen.
    if (set.AbcTable.Count() == 0) {
        for (int i = 0; i < 26; ++i) Combo.Items.AddObject(std::string(1, static_cast<char>('A' + i)), i);
        return;
    }
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        double a = 0, b = 0;
        set.GetAbcValues(letter, a, b);
        // A letter with only the first value set counts as having two equal ones: 30 and 0 is
        // listed as 同芯, 30 and 45 as 異芯. A letter whose first value is zero is not listed.
        if (std::fabs(a) > 1e-4 && std::fabs(b) <= 1e-4) b = a;
        if (std::fabs(a) > 1e-4 && std::fabs(b) > 1e-4)
            Combo.Items.AddObject(letter + "  " + (std::fabs(a - b) <= 1e-4 ? "同芯" : "異芯"), i);
    }
}

// Selects the first line carrying Code. Without a match nothing is selected, and the callers test
// ItemIndex for that.
void SelectObject(TComboState& Combo, int64_t Code) {
    Combo.Select(-1);
    for (int i = 0; i < Combo.Items.Count(); ++i)
        if (Combo.Items.Objects(i) == Code) {
            Combo.Select(i);
            return;
        }
}

}  // namespace

// Gives 0 for no selection or a line outside the list; code 0 has no case in the switches on this
// page, so it shows and splits nothing. Form.Ctx must be set.
uint8_t HorizontalLineCode(const TPF399& Form, int Line) {
    const auto& codes = Form.Ctx->Codes1;
    return Line >= 0 && Line < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(Line)] : 0;
}

// F[0] holds D1, F[6] holds D7. Only the calculated fields are overwritten; the heights the user
// enters and the depths come back as they were.
void SplitJointDimensions(uint8_t Code, double H, std::array<std::string, 7>& F) {
    const double d1 = static_cast<double>(StrToFloatLoose(F[0]));
    const double d2 = static_cast<double>(StrToFloatLoose(F[1]));
    auto put = [&](int n, double v) { F[static_cast<size_t>(n - 1)] = FloatToStrTrim(v); };
    switch (Code) {
        case 53: case 59:
            // Total 120 with 30 and 40 entered leaves 50.
            put(3, H - (d1 + d2));
            break;
        case 54: case 60:
            put(2, H - d1);
            break;
        case 55: {
            // The rest is cut into three whole-mm parts and the middle one takes the remainder, so
            // the sum stays exact. For H = 120 and d1 = 20, q is 33: fields 2 and 4 get 33, field
            // 3 gets 120 - 66 - 20 = 34.
            const double q = std::trunc((H - d1) / 3);
            put(2, q);
            put(3, H - 2 * q - d1);
            put(4, q);
            break;
        }
        case 56: {
            // As for code 55, but with two entered heights taken off first: H = 150, 20 and 30
            // give 33, 34 and 33 in fields 3, 4 and 5.
            const double q = std::trunc((H - d1 - d2) / 3);
            put(3, q);
            put(4, H - 2 * q - d1 - d2);
            put(5, q);
            break;
        }
        default:
            break;
    }
}

// Works only on the texts of the page; the record gets the results when WriteHorizontalJoint reads
// the fields.
void RunDimensionSplit(TPF399& Form) {
    TPanelPage& p = Form.PagePanel(5);
    // While this box is shown and checked the fields are not recalculated and keep their present
    // texts.
    if (p["chkKakoChgY_Ap"].Visible && p["chkKakoChgY_Ap"].Checked) return;
    const uint8_t c = HorizontalLineCode(Form, p["cmbKakoChgY_S"].Combo.ItemIndex);
    std::array<std::string, 7> f;
    for (int n = 1; n <= 7; ++n) f[static_cast<size_t>(n - 1)] = p[D(n)].Text;
    // DimS is in hundredths of a mm, the split works in mm.
    SplitJointDimensions(c, Form.Ctx->Work.DimS / 100, f);
    for (int n = 1; n <= 7; ++n) p[D(n)].Text = f[static_cast<size_t>(n - 1)];
}

// While chkKakoChgY_Ap is checked, the ナブリ box is cleared and locked. Unchecking it restores the
// state that ShowHorizontalLine noted in NaburiState, which is why that note must be made before
// this rule runs. With state 0 nothing is touched.
void ApplePinRule(TPF399& Form) {
    TPanelPage& p = Form.PagePanel(5);
    TPanelControl& ap = p["chkKakoChgY_Ap"];
    TPanelControl& nb = p["chkKakoChgY_NabuUse"];
    if (Form.Ctx->NaburiState != 0 && ap.Visible && ap.Enabled) {
        nb.Enabled = true;
        if (ap.Checked) {
            nb.Checked = false;
            nb.Enabled = false;
        } else {
            nb.Checked = Form.Ctx->NaburiState == 1;
        }
        p["edtKakoChgY_NabuHaba"].Enabled = p["edtKakoChgY_NabuHuka"].Enabled = nb.Checked && nb.Enabled;
    }
}

// Rebuilds page 5 for one line of the joint list from Ctx->Work. Everything is reset first because
// each joint code uses a different set of fields, and leftovers of the previous code would
// otherwise remain.
void ShowHorizontalLine(TPF399& Form, int Line) {
    TPanelPage& p = Form.PagePanel(5);
    for (int n = 1; n <= 7; ++n) {
        p[D(n)].Enabled = false;
        // The "0" matters beyond display: WriteHorizontalJoint also reads unused fields for some
        // codes. Code 9 uses only field 1 of the heights, so its CodeDim2 and CodeDim3 are written
        // as 0.
        p[D(n)].Text = "0";
        // The choice combos hide fields 1 and 3, so a previous code may have left them invisible.
        p[D(n)].Visible = true;
        p[L(n)].Caption.clear();
        p[L(n)].Enabled = false;
    }
    for (int n : {1, 3}) p["cmbKakoChgY_D" + std::to_string(n)].Visible = false;
    for (int i = 1; i <= 5; ++i) p["lblKakoChgY_" + std::to_string(i)].Visible = false;
    TPanelControl& ari = p["cmbKakoChgY_AriC"];
    ari.Enabled = false;
    ari.Combo.Select(-1);
    ari.Combo.Text.clear();
    p["lblKakoChgY_AriC"].Caption.clear();
    p["lblKakoChgY_AriC"].Enabled = false;
    for (const char* n : {"grpKakoChgY_Naburi", "chkKakoChgY_NabuUse", "edtKakoChgY_NabuHaba", "edtKakoChgY_NabuHuka"})
        p[n].Enabled = false;
    // Shown when the code has no picture or its file is missing; without this file as well, the
    // picture is empty.
    const std::string none = gAppPath + "Image/なし.bmp";
    p["imgKakoChgY"].Picture = FileExists(none) ? none : std::string();

    TShikuWorkRec& w = Form.Ctx->Work;
    const uint8_t c = HorizontalLineCode(Form, Line);
    p["cmbKakoChgY_M"].Enabled = c == 1;
    // The slots in v point into Ctx->Work, so the texts below come straight from the open
    // request's record.
    TKindView v = KindView(c, w);
    for (const TDimField& f : v.Fields) {
        p[D(f.N)].Enabled = !f.Greyed;
        p[D(f.N)].Text = f.Slot ? Inner100ToStr(*f.Slot) : "0";
        p[L(f.N)].Caption = f.Caption;
        p[L(f.N)].Enabled = !f.Greyed;
    }
    if (v.Choice1) {
        TPanelControl& ch = p["cmbKakoChgY_D1"];
        ch.Combo.Clear();
        // The count before adding serves as the object, so 無し, 右 and 左 carry 0, 1 and 2, the same
        // numbers the slot holds.
        for (const char* t : {"無し", "右", "左"}) ch.Combo.Items.AddObject(t, ch.Combo.Items.Count());
        ch.Combo.Select(static_cast<int>(std::lround(*v.Choice1Slot)));
        ch.Hint = "♂材から見た方向";
        ch.ShowHint = true;
        ch.Visible = ch.Enabled = true;
        p[D(1)].Visible = false;
        p[L(1)].Caption = "寄せ蟻";
        p[L(1)].Enabled = true;
    }
    if (v.Choice3) {
        TPanelControl& ch = p["cmbKakoChgY_D3"];
        ch.Combo.Clear();
        for (const char* t : {"上", "中", "下"}) ch.Combo.Items.AddObject(t, ch.Combo.Items.Count());
        ch.Combo.Select(static_cast<int>(std::lround(*v.Choice3Slot)));
        ch.Visible = ch.Enabled = true;
        p[D(3)].Visible = false;
        p[L(3)].Caption = "加工";
        p[L(3)].Enabled = true;
    }
    if (v.Picture) {
        const std::string path = gAppPath + "Image/" + v.Picture;
        // The letters are positioned for this picture, so they appear only when it is there. The
        // page has five letter labels, which limits the loop.
        if (FileExists(path)) {
            p["imgKakoChgY"].Picture = path;
            for (size_t i = 0; i < v.Letters.size() && i < 5; ++i) {
                TPanelControl& l = p["lblKakoChgY_" + std::to_string(i + 1)];
                l.Caption = v.Letters[i].Text;
                l.X = v.Letters[i].X;
                l.Y = v.Letters[i].Y;
                l.Visible = true;
            }
        }
    }
    // Must follow the filling of the fields, since the split reads the entered heights from their
    // texts. It replaces the stored values of the greyed fields with ones that fit the present
    // total height.
    if (v.Split) RunDimensionSplit(Form);
    TPanelControl& nb = p["chkKakoChgY_NabuUse"];
    if (v.Naburi) {
        for (const char* n : {"grpKakoChgY_Naburi", "chkKakoChgY_NabuUse"}) p[n].Enabled = true;
        nb.Checked = w.ExtFlag != 0;
        p["edtKakoChgY_NabuHaba"].Text = Inner100ToStr(w.ExtDouble(0));
        p["edtKakoChgY_NabuHuka"].Text = Inner100ToStr(w.ExtDouble(1));
        p["edtKakoChgY_NabuHaba"].Enabled = p["edtKakoChgY_NabuHuka"].Enabled = nb.Checked;
    }
    // Noted before ApplePinRule, which may clear the box: a checked box gives 1, an enabled but
    // unchecked one 2, a hidden or disabled one 0.
    Form.Ctx->NaburiState = !nb.Visible || !nb.Enabled ? 0 : nb.Checked ? 1 : 2;
    ApplePinRule(Form);
    if (InLetterGroup(c)) {
        FillLetters(ari.Combo, c);
        p["lblKakoChgY_AriC"].Caption = "機械設定CD";
        p["lblKakoChgY_AriC"].Enabled = true;
        ari.Enabled = true;
        // CodeSizeRank keeps a letter index for each joint code, matched here against the line
        // objects. A stored letter that is not in the list leaves the combo blank.
        SelectObject(ari.Combo, w.CodeSizeRank[c]);
        if (ari.Combo.ItemIndex < 0) ari.Combo.Text.clear();
    }
}

// Reads page 5 back into W, which need not be the record the page was filled from. Dimensions the
// selected code does not use keep their values in W.
void WriteHorizontalJoint(const TPF399& Form, TShikuWorkRec& W) {
    const TPanelPage& p = Form.PagePanel(5);
    auto d = [&](int n) { return Lenient100(p[D(n)].Text); };
    const int line = p["cmbKakoChgY_S"].Combo.ItemIndex;
    const uint8_t c = HorizontalLineCode(Form, line);
    const size_t ci = c;
    W.JointCode = c;
    // The line number itself is the stored value, -1 when nothing is selected.
    auto choice = [&](int n) { return static_cast<double>(p["cmbKakoChgY_D" + std::to_string(n)].Combo.ItemIndex); };
    // Stores three height fields in the tables kept per joint code, so each code remembers its own
    // heights.
    auto tables = [&](int a, int b, int e) {
        W.CodeDim1[ci] = d(a);
        W.CodeDim2[ci] = d(b);
        W.CodeDim3[ci] = d(e);
    };
    switch (c) {
        case 1: {
            const TComboState& m = p["cmbKakoChgY_M"].Combo;
            // The object is the hardware number; -1 stands for no selection.
            W.HardwareNo = m.ItemIndex >= 0 ? static_cast<Integer>(m.Items.Objects(m.ItemIndex)) : -1;
            W.DimV = d(1);
            break;
        }
        case 2: case 33: case 41: case 42: case 51:
            W.DimQ = choice(1);
            W.DimP = d(5);
            break;
        case 3: W.DimR = d(1); W.DimU = d(5); break;
        case 4: W.DimR = d(1); W.DimP = d(5); break;
        case 9: case 10: case 11: case 12: case 13:
            tables(1, 2, 3);
            if (c == 9) W.DimK = d(5), W.DimL = d(6);
            else W.DimH = d(5), W.DimI = d(6);
            break;
        case 14: case 15: case 16: case 17: case 18:
            tables(1, 2, 3);
            if (c == 14) W.DimM = d(5);
            else W.DimJ = d(5);
            break;
        case 19: case 48: case 49: case 50:
            W.DimF = d(1);
            W.DimG = d(2);
            W.DimE = choice(3);
            if (c == 49) W.DimD = d(5);
            else W.DimC = d(5);
            break;
        case 29: case 30: W.DimA = d(1); W.DimB = d(5); break;
        case 46: W.DimP = d(5); break;
        case 47: W.DimX = d(1); break;
        case 53: case 59:
            W.DimN = d(1);
            W.DimO = d(2);
            W.CodeDim1[ci] = d(3);
            if (c == 53) W.DimH = d(5), W.DimI = d(6);
            else W.DimJ = d(5);
            break;
        case 54: case 60:
            // Only the entered height is stored; field 2 is the calculated rest.
            W.CodeDim1[ci] = d(1);
            if (c == 54) W.DimK = d(5), W.DimL = d(6);
            else W.DimM = d(5);
            break;
        case 55:
            W.DimO = d(1);
            // Fields 2 to 4 are D, F and E, the same order in which KindView assigns CodeDim1 to
            // CodeDim3.
            tables(2, 3, 4);
            W.DimH = d(5);
            W.DimI = d(6);
            break;
        case 56:
            W.DimN = d(1);
            W.DimO = d(2);
            tables(3, 4, 5);
            W.DimH = d(6);
            W.DimI = d(7);
            break;
        default:
            break;
    }
    if (InLetterGroup(c)) {
        // Without a selected letter the stored one stays.
        const TComboState& a = p["cmbKakoChgY_AriC"].Combo;
        // The object is the letter index; the line number would be wrong as soon as a letter is
        // missing from the list.
        if (a.ItemIndex >= 0) W.SizeRank = static_cast<Integer>(a.Items.Objects(a.ItemIndex));
        else W.SizeRank = W.CodeSizeRank[ci];
    }
    W.ExtFlag = p["chkKakoChgY_NabuUse"].Checked ? 1 : 0;
    W.SetExtDouble(0, Lenient100(p["edtKakoChgY_NabuHaba"].Text));
    W.SetExtDouble(1, Lenient100(p["edtKakoChgY_NabuHuka"].Text));
}

// Crossing list (page 8).

void SideRowSelected(TPF399& Form, int Row) {
    // Fills the kind combo and the lock box for one crossing and then lets SideKindChanged show
    // the matching panel.
    TPanelPage& p = Form.PagePanel(8);
    TPanelControl& kind = p["cmbSokuInp_S"];
    kind.Combo.Clear();
    p["skMetal"].Visible = p["skWatariCut"].Visible = false;
    // With -1 set first, a row outside the list leaves no current row, and SideLeave and
    // SideKindChanged then return without touching any item.
    Form.Ctx->SideRow = -1;
    if (Row < 0 || Row >= Form.SideWork.Count()) return;
    Form.Ctx->SideRow = Row;
    p["lstSokuInp"].Combo.ItemIndex = Row;
    const TSokuWork& item = *Form.SideWork.GetItem(Row);
    p["chkSokuInp_Lock"].Checked = item.Flag2 != 0;
    // One line is added per entry in the same order, so the line number of the kind combo is also
    // the index into Entries. SideLeave and SideKindChanged rely on this; skipping or sorting
    // lines would make them use the wrong entry.
    for (int i = 0; i < item.Entries.Count(); ++i) {
        const Byte code = item.Entries.GetItem(i)->Code;
        // A non-empty name from JointCodeNames comes before the default name; a code beyond both
        // tables gives an empty line, which keeps the lines and entries in step.
        const std::string name = code < JointCodeNames.size() && !JointCodeNames[code].empty()
                                     ? JointCodeNames[code]
                                     : std::string(code < JointCodeDefaultNames.size() ? JointCodeDefaultNames[code] : "");
        kind.Combo.Items.AddObject(name, code);
    }
    // Flag1 is the code of the chosen kind. If no entry has it, nothing is selected and both
    // panels stay hidden.
    SelectObject(kind.Combo, item.Flag1);
    SideKindChanged(Form);
}

// Writes one control's value straight into the current crossing. The control's Tag picks the
// target: -2 the chosen kind, -3 the lock flag, 0 and up the index of the value in the selected
// entry.
void SideLeave(TPF399& Form, const TPanelControl& Sender) {
    const int row = Form.Ctx->SideRow;
    if (row < 0 || row >= Form.SideWork.Count()) return;
    TPanelPage& p = Form.PagePanel(8);
    TSokuWork& item = *Form.SideWork.GetItem(row);
    const TComboState& kind = p["cmbSokuInp_S"].Combo;
    const int line = kind.ItemIndex;
    const int c = line >= 0 ? static_cast<int>(kind.Items.Objects(line)) : -1;
    const int t = Sender.Tag;
    if (t == -2) {
        if (c >= 0) item.Flag1 = static_cast<Byte>(c);
        return;
    }
    if (t == -3) {
        item.Flag2 = p["chkSokuInp_Lock"].Checked ? 1 : 0;
        return;
    }
    // Stays -1 when no hardware is selected or the kind has no value for this tag.
    double x = -1;
    if (c == 1) {
        if (t == 0) {
            const TComboState& m = p["cmbSokuInp_Metal"].Combo;
            // Value 0 is the code carried by the line, whereas values 1 and 3 are plain line
            // numbers and value 2 a length in hundredths of a mm.
            x = m.ItemIndex >= 0 ? static_cast<double>(m.Items.Objects(m.ItemIndex)) : -1;
        } else if (t == 1) {
            x = p["cmbSokuInp_Metal_K"].Combo.ItemIndex;
        } else if (t == 2) {
            x = Lenient100(p["edtSokuInp_Metal_Z"].Text);
        } else if (t == 3) {
            x = p["cmbSokuInp_Metal_ID"].Combo.ItemIndex;
        }
    } else if (c == 32 && t == 0) {
        x = Lenient100(p["edtSokuInp_Watari_Z"].Text);
    }
    if (t >= 0 && line >= 0 && line < item.Entries.Count())
        item.Entries.GetItem(line)->SetValue(t, static_cast<Integer>(std::lround(x)));
}

// Shows the panel of the selected kind with the values of its entry: code 1 the hardware panel,
// code 32 the crossing cut. Other kinds have no panel.
void SideKindChanged(TPF399& Form) {
    const int row = Form.Ctx->SideRow;
    if (row < 0 || row >= Form.SideWork.Count()) return;
    TPanelPage& p = Form.PagePanel(8);
    TSokuWork& item = *Form.SideWork.GetItem(row);
    const TComboState& kind = p["cmbSokuInp_S"].Combo;
    const int line = kind.ItemIndex;
    p["skMetal"].Visible = p["skWatariCut"].Visible = false;
    if (line < 0 || line >= item.Entries.Count()) return;
    const int c = static_cast<int>(kind.Items.Objects(line));
    const TSokuStyp& e = *item.Entries.GetItem(line);
    if (c == 1) {
        p["skMetal"].Visible = true;
        TComboState& m = p["cmbSokuInp_Metal"].Combo;
        m.Clear();
        // The hardware lines belong to the crossing itself, so the choice can differ from row to
        // row.
        m.Items.Assign(item.Texts);
        SelectObject(m, e.Values[0]);
        // If the stored hardware is not among the lines, the first one is offered instead; the
        // SideLeave call below then stores it, so that the entry agrees with what is shown.
        if (m.ItemIndex < 0) m.Select(0);
        p["cmbSokuInp_Metal_K"].Combo.Select(e.Values[1]);
        p["edtSokuInp_Metal_Z"].Text = Inner100ToStr(e.Values[2]);
        p["cmbSokuInp_Metal_ID"].Combo.Select(e.Values[3]);
        SideLeave(Form, p["cmbSokuInp_Metal"]);
    } else if (c == 32) {
        p["skWatariCut"].Visible = true;
        p["edtSokuInp_Watari_Z"].Text = Inner100ToStr(e.Values[0]);
    }
}

std::string SideMemberText(std::string_view Name, int StartStorey, int StoreyCount, double HeightAboveLevel) {
    // The level above the top storey is the roof: with two storeys, start storey 3 gives "RF" and
    // 2 gives "2F".
    const std::string storey = StartStorey == StoreyCount + 1 ? "RF" : std::to_string(StartStorey) + "F";
    const double mm = HeightAboveLevel / 100;
    std::string h = FloatToStrTrim(mm);
    // Zero and positive heights get a plus sign, negative ones bring their own: 45000 is shown as
    // +450 and -3000 as -30. The small tolerance keeps rounding noise around zero on the plus
    // side.
    if (HeightAboveLevel >= -1e-4) h = "+" + h;
    return std::string(Name) + " " + storey + " " + h;
}

// 短冊 rows (page 9).

void TanzakuRowRule(TPF399& Form, int K) {
    // Row K, 1 to 3, is in use when its box is both checked and enabled. The box of the next row
    // can be used only while this row is, so rows are filled from the top.
    TPanelPage& p = Form.PagePanel(9);
    const std::string s = std::to_string(K);
    const bool on = p["chkTanzaku_" + s].Checked && p["chkTanzaku_" + s].Enabled;
    for (const char* n : {"cmbTanzaku_", "edtTanzaku_", "cmbTanzaku_M", "chkTanzaku_Z"}) p[n + s].Enabled = on;
    if (K < 3) p["chkTanzaku_" + std::to_string(K + 1)].Enabled = on;
    // Must come last: the loop above enables chkTanzaku_Z for the whole row, and this call narrows
    // it down, reading the enabled state just given to cmbTanzaku_M.
    TanzakuCounterboreRule(Form, K);
}

void TanzakuCounterboreRule(TPF399& Form, int K) {
    TPanelPage& p = Form.PagePanel(9);
    const std::string s = std::to_string(K);
    const int side = p["cmbTanzaku_M" + s].Combo.ItemIndex;
    // Only a hardware record that is found and has hole diameter 0 forbids the box; no selection,
    // no master table or an unknown code leaves it allowed.
    bool allowed = true;
    const TComboState& m = p["cmbTanzaku_" + s].Combo;
    if (m.ItemIndex >= 0 && gMastTanzakuMetal) {
        const int i = gMastTanzakuMetal->IndexOfCode(static_cast<Integer>(m.Items.Objects(m.ItemIndex)));
        if (i >= 0) allowed = gMastTanzakuMetal->Get(i)->GetInt(TStrapPlateColumns::HoleDiameter) != 0;
    }
    // The enabled state of the side combo, set by TanzakuRowRule, tells whether the row is in use.
    const bool rowOn = p["cmbTanzaku_M" + s].Enabled;
    p["chkTanzaku_Z" + s].Enabled = rowOn && (side == 0 || side == 1) && allowed;
}

void TPF399::Changed(std::string_view Name) {
    TPanelPage& p = Current();
    const std::string n(Name);
    switch (CurrentPage) {
        case 5:
            // Both combos cause a full redisplay, which loads the fields again from Ctx->Work.
            if (n == "cmbKakoChgY_S" || n == "cmbKakoChgY_M") ShowHorizontalLine(*this, p["cmbKakoChgY_S"].Combo.ItemIndex);
            else if (n == "chkKakoChgY_NabuUse")
                p["edtKakoChgY_NabuHaba"].Enabled = p["edtKakoChgY_NabuHuka"].Enabled = p[n].Checked;
            else if (n == "chkKakoChgY_Ap") ApplePinRule(*this);
            break;
        case 8:
            if (n == "lstSokuInp") SideRowSelected(*this, p[n].Combo.ItemIndex);
            else if (n == "cmbSokuInp_S") {
                // The panel is set up for the new kind first, and then the kind itself is stored
                // through the combo's own Tag.
                SideKindChanged(*this);
                SideLeave(*this, p[n]);
            } else if (p.Has(n)) SideLeave(*this, p[n]);
            break;
        case 9:
            for (int k = 1; k <= 3; ++k) {
                const std::string s = std::to_string(k);
                // The names are compared whole, so chkTanzaku_Z1 does not match chkTanzaku_1 and
                // changing it runs no rule.
                if (n == "chkTanzaku_" + s) TanzakuRowRule(*this, k);
                else if (n == "cmbTanzaku_" + s || n == "cmbTanzaku_M" + s) TanzakuCounterboreRule(*this, k);
            }
            break;
        default:
            ChangedOtherPage(*this, Name);
            break;
    }
}

void TPF399::FieldLeft(std::string_view Name) {
    TPanelPage& p = Current();
    const std::string n(Name);
    if (CurrentPage == 5) {
        const uint8_t c = HorizontalLineCode(*this, p["cmbKakoChgY_S"].Combo.ItemIndex);
        // The split runs again only after an entered height is left. Field 1 is entered for all
        // six split codes, field 2 only for 53, 56 and 59; for 54, 55 and 60 it is a calculated
        // field.
        const bool d1 = n == "edtKakoChgY_D1" && ((c >= 53 && c <= 56) || c == 59 || c == 60);
        const bool d2 = n == "edtKakoChgY_D2" && (c == 53 || c == 56 || c == 59);
        if (d1 || d2) RunDimensionSplit(*this);
    } else if (CurrentPage == 8 && p.Has(n)) {
        // On page 8 a typed length reaches the crossing's entry at this point or on Changed, not
        // when the dialog is confirmed.
        SideLeave(*this, p[n]);
    }
}
