/*
 * Builds the pages of the hardware dialog as plain data and does the form work that needs no
 * screen: master lists, property lines, size, placement and the confirm check. The constructor
 * builds every page once; ShowPage then picks one and sizes the form around it. A request routine
 * gets a view from the factory, creates the form, shows a page, fills its fields, calls Shown and
 * hands the form to the view's modal loop. Changes to a control are passed on by ChangedOtherPage
 * to the rules of the current page. Builders and rules meet only through the control names, so a
 * rename must be made on both sides.
 */
#include "commands/hardware/hardware_dialog.h"

#include <algorithm>
#include <cmath>

#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "model/services/edit_services.h"
#include "platform/exceptions.h"
#include "platform/service_seams.h"

namespace {

using K = TPanelControlKind;

// A static inside the function is created on first use, so a factory can be installed during
// program start-up whatever the order of the source files.
THardwareDialogViewFactory& ViewFactory() {
    static THardwareDialogViewFactory f;
    return f;
}

// Adds a captioned control on a new row of the page.
TPanelControl& Row(TPanelPage& P, K Kind, std::string_view Name, std::string_view Caption, int Width = 90) {
    // The row advances before the control is added. A later P.Add without this helper leaves
    // CurrentRow alone, which is how a label or a second field gets onto the same row.
    ++P.CurrentRow;
    TPanelControl& c = P.Add(Kind, Name, Caption);
    c.Width = Width;
    // Numeric fields start at 0; a page that must tell blank from zero clears the text again after
    // this call.
    if (Kind == K::Edit) c.Text = "0";
    return c;
}

// The parent is switched twice: first to the group's own container, then to the group itself, so
// that the controls added next land inside it. That lasts until the next Group call or until the
// builder clears CurrentParent.
TPanelControl& Group(TPanelPage& P, std::string_view Name, std::string_view Caption, std::string_view Parent = {}) {
    ++P.CurrentRow;
    P.CurrentParent = std::string(Parent);
    TPanelControl& g = P.Add(K::Group, Name, Caption);
    P.CurrentParent = std::string(Name);
    return g;
}

// Each line's object is its index, and the first line is selected. A list whose codes are not 0,
// 1, 2 and so on must replace the objects afterwards.
void Lines(TPanelControl& C, std::initializer_list<const char*> Texts) {
    C.Combo.Clear();
    TStringObject i = 0;
    for (const char* t : Texts) C.Combo.Items.AddObject(t, i++);
    C.Combo.Select(0);
}

// A missing master leaves the list empty, and no line is selected here. Empty master entries are
// skipped, so a line's index can differ from its place in the master; use the code stored as its
// object.
void FillMaster(TComboState& Combo, const TList_MastGeneral* Master) {
    Combo.Clear();
    if (!Master) return;
    for (int i = 0; i < Master->Count(); ++i) {
        const TMastGeneral* m = Master->Get(i);
        if (m) Combo.Items.AddObject(m->Name, m->Code);
    }
}

// Each page is assigned whole before controls are added, because the assignment replaces whatever
// the slot held.
void BuildAnchorPages(TPanelPage& P1, TPanelPage& P2) {
    P1 = TPanelPage(1, "アンカー", "KanaInp");
    P1.Width = 260;
    P1.Height = 190;
    Row(P1, K::Edit, "KitenFEdit", "～寸法");
    Group(P1, "grpKanaInp_Keisan", "構造計算");
    Row(P1, K::Combo, "cmbKanaInp_BoltType", "種類", 140).MasterList = true;
    Row(P1, K::Edit, "edtKanaInp_ZaganeSize", "座金寸法[㎜]");
    Row(P1, K::Edit, "edtKanaInp_KisoLong", "基礎埋込長さ[㎜]");
    Row(P1, K::Check, "chkKanaInp_Fuck", "フック");
    // Closes the calculation group. Controls inside it are switched together by Shown, so a field
    // added above this line falls under that rule too.
    P1.CurrentParent.clear();

    P2 = TPanelPage(2, "移動", "Bolt_Chg");
    P2.Width = 220;
    P2.Height = 60 - 12;  // the hidden label's row is taken off
    Row(P2, K::Edit, "Bolt_Idou", "移動量");
    TPanelControl& l = P2.Add(K::Label, "lblBolt_Idou", "mm");
    l.Visible = false;
    // Marks the control as one that is never to be shown, unlike fields whose Visible flag the
    // page rules turn on and off.
    l.HiddenForGood = true;
}

// Both vertical pages build the head before the foot. In the control names E stands for the head
// and S for the foot, and the axis fields use 2 for the head and 1 for the foot.
void BuildVerticalPages(TPanelPage& P3, TPanelPage& P4, TPanelPage& P10) {
    P3 = TPanelPage(3, "仕口[縦材]", "Kako_ChgT");
    P3.Width = 420;
    P3.Height = 330;
    for (int end = 0; end < 2; ++end) {
        const bool head = end == 0;
        const std::string e = head ? "E" : "S";
        const std::string x = head ? "2" : "1";
        Group(P3, head ? "Kako_ChgTtop" : "Kako_ChgTbtm", head ? "柱頭" : "柱脚");
        Row(P3, K::Combo, "cmbKakoChgT_" + e, head ? "柱頭仕口" : "柱脚仕口", 150);
        Row(P3, K::Combo, "cmbKakoChgT_" + e + "M", "金物", 150);
        Row(P3, K::Edit, "edtKakoChgT_Huka" + e, "深さ");
        Row(P3, K::Combo, std::string("cmbKakoChgT_M") + e, "加工向き");
        Lines(P3[std::string("cmbKakoChgT_M") + e], {"右側加工", "左側加工"});
        Row(P3, K::Edit, "edtKakoChgT_DX" + x, "Ｘ軸");
        Row(P3, K::Edit, "edtKakoChgT_DY" + x, "Ｙ軸");
        Row(P3, K::Combo, std::string("cmbKakoChgT_P") + e, "ピン向き");
        Lines(P3[std::string("cmbKakoChgT_P") + e], {"南北", "東西"});
        Row(P3, K::Check, std::string("chkKakoChgT_L") + e, "ロック");
        // The hidden combos stay on the page, so a lookup by name still finds them.
        TPanelControl& id = Row(P3, K::Combo, "cmbKakoChgT_" + e + "ID", head ? "受側" : "先付側");
        id.HiddenForGood = true;
        id.Visible = false;
        TPanelControl& hk = Row(P3, K::Combo, "cmbKakoChgT_" + e + "Hiki", "引寄");
        Lines(hk, {"有", "無"});
        hk.HiddenForGood = true;
        hk.Visible = false;
        // Opened without a parent, so this group stands beside the end's group and not inside it;
        // hiding or disabling one does not reach the other.
        Group(P3, head ? "Kako_ChgTtopBH" : "Kako_ChgTbtmBH", "");
        Row(P3, K::Combo, "cmbKakoChgT_" + e + "BH", "土台ﾎｿﾞ");
        Lines(P3["cmbKakoChgT_" + e + "BH"], {"ホゾ", "貫通ホゾ"});
        P3.CurrentParent.clear();
    }

    P4 = TPanelPage(4, "金物[縦材]", "Kako_ChgTs");
    P4.Width = 300;
    P4.Height = 80;
    Row(P4, K::Combo, "cmbKakoChgTs_EM", "柱頭金物", 170);
    Row(P4, K::Combo, "cmbKakoChgTs_SM", "柱脚金物", 170);

    P10 = TPanelPage(10, "仕口[縦材]一括", "pnlKakoChgTA");
    P10.Width = 330;
    P10.Height = 200;
    for (int end = 0; end < 2; ++end) {
        const std::string e = end == 0 ? "E" : "S";
        Group(P10, end == 0 ? "pnlKakoChgTA_Top" : "pnlKakoChgTA_Btm", end == 0 ? "柱頭" : "柱脚");
        Row(P10, K::Combo, "cmbKakoChgTA_" + e, end == 0 ? "柱頭仕口" : "柱脚仕口", 150);
        Row(P10, K::Combo, "cmbKakoChgTA_" + e + "M", "金物", 150);
        // Clears the 0 that Row sets: AskBulkVerticalJointParams reads a blank depth as not given
        // and a 0 as a depth of zero.
        Row(P10, K::Edit, "edtKakoChgTA_Huka" + e, "深さ").Text.clear();
        P10.CurrentParent.clear();
    }
}

// The seven numbered fields are built without captions and disabled, as empty places to be set up
// later. Fields 1 and 3 also get a hidden combo on the same row.
void BuildHorizontalPage(TPanelPage& P) {
    P = TPanelPage(5, "仕口[横材]", "Kako_ChgY");
    P.Width = 440;
    P.Height = 330;
    Row(P, K::Combo, "cmbKakoChgY_S", "仕口", 150);
    Row(P, K::Combo, "cmbKakoChgY_M", "金物", 150);
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        TPanelControl& e = Row(P, K::Edit, "edtKakoChgY_D" + n, "", 80);
        e.Tag = i <= 2 ? i : 0;
        e.Enabled = false;
        P.Add(K::Label, "lblKakoChgY_D" + n, "").Enabled = false;
        if (i == 1 || i == 3) {
            TPanelControl& c = P.Add(K::Combo, "cmbKakoChgY_D" + n, "");
            c.Visible = false;
            c.Width = 80;
        }
    }
    TPanelControl& img = P.Add(K::Image, "imgKakoChgY", "");
    // Moves the image up to the first row, away from the row of the last field, where it would
    // otherwise be added.
    img.Row = 1;
    for (int i = 1; i <= 5; ++i) {
        TPanelControl& l = P.Add(K::Label, "lblKakoChgY_" + std::to_string(i), "");
        l.Visible = false;
        l.Parent = "imgKakoChgY";
    }
    Row(P, K::Combo, "cmbKakoChgY_AriC", "", 90);
    P.Add(K::Label, "lblKakoChgY_AriC", "機械設定CD");
    TPanelControl& ari = P["cmbKakoChgY_AriC"];
    // The letters A to Z carry the numbers 0 to 25 as objects, so C stands for 2. Nothing is
    // selected yet.
    for (int i = 0; i < 26; ++i) ari.Combo.Items.AddObject(std::string(1, static_cast<char>('A' + i)), i);
    Group(P, "grpKakoChgY_Naburi", "");
    Row(P, K::Check, "chkKakoChgY_NabuUse", "なぶり");
    Row(P, K::Edit, "edtKakoChgY_NabuHaba", "巾");
    Row(P, K::Edit, "edtKakoChgY_NabuHuka", "深さ");
    P.CurrentParent.clear();
    Row(P, K::Check, "chkKakoChgY_Zh", "座彫");
    Row(P, K::Check, "chkKakoChgY_Lk", "ロック");
    Row(P, K::Check, "chkKakoChgY_Ap", "アップルピン有効");
}

void BuildHagoPages(TPanelPage& P6, TPanelPage& P7) {
    P6 = TPanelPage(6, "仕口ﾎﾞﾙﾄ自動", "pnlHagoAuto");
    P6.Width = 360;
    P6.Height = 330;
    Group(P6, "pnlHagoAuto1", "羽子板ﾎﾞﾙﾄ");
    Row(P6, K::Combo, "cmbHagoAuto_Bnam", "名称", 170);
    Row(P6, K::Check, "chkHagoAuto_BZh1", "自材座彫");
    Row(P6, K::Check, "chkHagoAuto_BZh2", "相手座彫");
    Row(P6, K::Check, "chkHagoAuto_Base", "土台に配置する");
    Row(P6, K::Check, "chkHagoAuto_Pull", "大引に配置する");
    Row(P6, K::Check, "chkHagoAuto_H", "");
    Row(P6, K::Check, "chkHagoAuto_L", "");
    Row(P6, K::Check, "chkHagoAuto_HagoUse", "梁接合 羽子板ﾎﾞﾙﾄ");
    TPanelControl& bm = Row(P6, K::Check, "chkHagoAuto_Bmdp", "");
    bm.HiddenForGood = true;
    bm.Visible = false;
    // Hidden fields that still hold values: the request routine reads and writes them by name like
    // the visible ones.
    for (const char* h : {"edtHagoAuto_Btak", "edtHagoAuto_B2H"}) {
        TPanelControl& c = Row(P6, K::Edit, h, "");
        c.HiddenForGood = true;
        c.Visible = false;
    }
    // Replaces the 0 from Row. AskHagoAutoParams takes TopBottomDepth1 from this text, so the
    // value set here counts although the box is not shown.
    P6["edtHagoAuto_B2H"].Text = "300";
    Group(P6, "pnlHagoAuto3", "柱接合");
    Row(P6, K::Combo, "cmbHagoAuto_CKnam", "片引きﾎﾞﾙﾄ 名称", 170);
    Row(P6, K::Combo, "cmbHagoAuto_CRnam", "両引きﾎﾞﾙﾄ 名称", 170);
    Row(P6, K::Edit, "edtHagoAuto_CTak1", "取付高さ 南北");
    Row(P6, K::Edit, "edtHagoAuto_CTak2", "東西");
    Row(P6, K::Check, "chkHagoAuto_CKZf", "相手座彫");
    Row(P6, K::Check, "chkHagoAuto_HikiUse", "柱接合");
    for (const char* h : {"edtHagoAuto_C2H", "chkHagoAuto_CH", "chkHagoAuto_CL"}) {
        // The control kind follows the first letter of the name: edt gives an edit, chk a check
        // box. A name with another prefix would also become a check box.
        TPanelControl& c = Row(P6, h[0] == 'e' ? K::Edit : K::Check, h, "");
        c.HiddenForGood = true;
        c.Visible = false;
    }
    P6.CurrentParent.clear();

    P7 = TPanelPage(7, "仕口ﾎﾞﾙﾄ[設定]", "pnlHagoInp");
    P7.Width = 380;
    P7.Height = 420;
    // The position in this list is the face number used in the control names and in the record's
    // arrays, so entries must not be reordered. The order on screen is set by FaceLayout.
    static const char* faces[8] = {"上面", "下面", "左面上", "左面下", "右面上", "右面下", "左面中", "右面中"};
    Group(P7, "pnlHago_Men", "");
    for (int n = 0; n < 8; ++n) {
        TPanelControl& b = P7.Add(K::Check, "chkHago_Men" + std::to_string(n), faces[n]);
        // Four boxes to a row: faces 0 to 3 go on the group's row and 4 to 7 on the next.
        // CurrentRow is then moved past both by hand.
        b.Row = P7.CurrentRow + n / 4;
    }
    P7.CurrentRow += 2;
    Group(P7, "pnlHago_Zure", "");
    Row(P7, K::Combo, "cmbHago_Zure", "");
    Lines(P7["cmbHago_Zure"], {"右", "左"});
    P7["cmbHago_Zure"].Tag = 2;
    Row(P7, K::Edit, "edtHago_Zure", "上下芯ｽﾞﾚ");
    for (int n = 0; n < 8; ++n) {
        const std::string s = std::to_string(n);
        Group(P7, "pnlHago_Men" + s, faces[n]);
        TPanelControl& kind = Row(P7, K::Combo, "cmbHago_Bsyu" + s, "ﾎﾞﾙﾄ種類", 140);
        kind.Tag = n;
        if (n < 2) Lines(kind, {"羽子板ﾎﾞﾙﾄ", "片引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄ", "羽子板ﾎﾞﾙﾄ貫通"});
        else if (n < 6) Lines(kind, {"羽子板ﾎﾞﾙﾄ", "羽子板ﾎﾞﾙﾄ貫通"});
        else Lines(kind, {"片引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄ"});
        // The kind is each line's object.
        static const int kinds[3][4] = {{0, 1, 2, 3}, {0, 3, 0, 0}, {1, 2, 0, 0}};
        // Lines numbered the entries from 0, which is not the bolt kind on the side faces. This
        // picks the row of kinds for the face: on face 2 the second line becomes 3, on face 6 the
        // first becomes 1. The zeros filling the shorter rows are not reached, as the loop stops
        // at the line count.
        const int set = n < 2 ? 0 : n < 6 ? 1 : 2;
        for (int i = 0; i < kind.Combo.Items.Count(); ++i) kind.Combo.Items.PutObject(i, kinds[set][i]);
        Row(P7, K::Combo, "cmbHago_Name" + s, "名称", 140);
        Row(P7, K::Edit, "edtHago_Taka" + s, "取付高さ");
        Row(P7, K::Check, "chkHago_Zaho0" + s, "自材座彫");
        Row(P7, K::Check, "chkHago_Zaho1" + s, "相手座彫");
    }
    P7.CurrentParent.clear();
}

void BuildSidePages(TPanelPage& P8, TPanelPage& P9) {
    P8 = TPanelPage(8, "横材中間加工設定", "pnlSokuInp");
    P8.Width = 420;
    P8.Height = 300;
    TPanelControl& g = Row(P8, K::Grid, "lstSokuInp", "", 400);
    g.Cols = 4;
    // The single row is the heading, one cell for each of the four columns; Rows counts it.
    g.Cells = {"ID", "状態", "上の材", "下の材"};
    g.Rows = 1;
    Row(P8, K::Combo, "cmbSokuInp_S", "仕口", 150).Tag = -2;
    Row(P8, K::Check, "chkSokuInp_Lock", "ロック").Tag = -3;
    Group(P8, "skMetal", "金物");
    Row(P8, K::Combo, "cmbSokuInp_Metal", "金物", 150).Tag = 0;
    TPanelControl& k = Row(P8, K::Combo, "cmbSokuInp_Metal_K", "基準材");
    Lines(k, {"下材", "上材"});
    k.Tag = 1;
    Row(P8, K::Edit, "edtSokuInp_Metal_Z", "深さ").Tag = 2;
    TPanelControl& id = Row(P8, K::Combo, "cmbSokuInp_Metal_ID", "受側引寄");
    Lines(id, {"有", "無"});
    id.Tag = 3;
    id.HiddenForGood = true;
    id.Visible = false;
    Group(P8, "skWatariCut", "渡欠き");
    Row(P8, K::Edit, "edtSokuInp_Watari_Z", "欠き深さ").Tag = 0;
    P8.CurrentParent.clear();
    // Both groups start hidden, so neither shows until one is turned on.
    P8["skMetal"].Visible = false;
    P8["skWatariCut"].Visible = false;

    P9 = TPanelPage(9, "短冊金物入力", "pnlTanzakuInp");
    P9.Width = 520;
    P9.Height = 110;
    static const char* rows[3] = {"１本目", "２本目", "３本目"};
    for (int k9 = 1; k9 <= 3; ++k9) {
        const std::string s = std::to_string(k9);
        // One step per bar: the five controls below use P9.Add directly and so share a row.
        ++P9.CurrentRow;
        TPanelControl& box = P9.Add(K::Check, "chkTanzaku_" + s, rows[k9 - 1]);
        // Only the first bar can be ticked at the start, and the value fields of all three stay
        // disabled.
        box.Enabled = k9 == 1;
        TPanelControl& m = P9.Add(K::Combo, "cmbTanzaku_" + s, "ﾏｽﾀｰ名称");
        m.Width = 150;
        m.MasterList = true;
        TPanelControl& h = P9.Add(K::Edit, "edtTanzaku_" + s, "高さ");
        h.Text = "0";
        h.Width = 60;
        TPanelControl& side = P9.Add(K::Combo, "cmbTanzaku_M" + s, "取付面");
        Lines(side, {"左", "右", "両方"});
        P9.Add(K::Check, "chkTanzaku_Z" + s, "座彫り");
        for (const char* n : {"cmbTanzaku_", "edtTanzaku_", "cmbTanzaku_M", "chkTanzaku_Z"}) P9[n + s].Enabled = false;
    }
}

}  // namespace

void SetHardwareDialogViewFactory(THardwareDialogViewFactory Factory) {
    // Must run before the move, which leaves Factory without a usable value.
    NoteSeam("HardwareDialogViewFactory", static_cast<bool>(Factory));
    ViewFactory() = std::move(Factory);
}

// Gives a new view on each call. The request routines call it before they build the form, so
// without a factory they stop here by exception and have changed nothing.
std::unique_ptr<THardwareDialogView> NewHardwareDialogView() {
    if (!ViewFactory()) throw EServiceNotAvailable("金具処理のダイアログを表示できません。");
    return ViewFactory()();
}

// One store for the whole program run; all callers share and change the same object.
TAnchorBoltStore& AnchorBoltStore() {
    static TAnchorBoltStore s;
    return s;
}

// Page numbers start at 1 and the array at 0, so page 10 goes into slot 9. The lists are filled
// last because FillPageMasters looks up combos that the builders must have made.
TPF399::TPF399() : Ctx(std::make_shared<TContext>()) {
    BuildAnchorPages(fPages[0], fPages[1]);
    BuildVerticalPages(fPages[2], fPages[3], fPages[9]);
    BuildHorizontalPage(fPages[4]);
    BuildHagoPages(fPages[5], fPages[6]);
    BuildSidePages(fPages[7], fPages[8]);
    for (int p = 1; p <= cHardwarePageCount; ++p) FillPageMasters(p);
}

// Returns the form's own page, so changes through the reference last as long as the form. A page
// number out of range throws instead of reading past the array.
TPanelPage& TPF399::PagePanel(int Page) {
    if (Page < 1 || Page > cHardwarePageCount) throw Exception("PanelTypeが不正");
    return fPages[static_cast<size_t>(Page - 1)];
}

const TPanelPage& TPF399::PagePanel(int Page) const {
    if (Page < 1 || Page > cHardwarePageCount) throw Exception("PanelTypeが不正");
    return fPages[static_cast<size_t>(Page - 1)];
}

// Only empty lists are filled. A master that was not there at construction gets another chance
// when the page is shown, while a filled list keeps its lines and selection.
void TPF399::FillPageMasters(int Page) {
    if (Page == 1) {
        TComboState& c = fPages[0]["cmbKanaInp_BoltType"].Combo;
        if (c.Items.Count() == 0) FillMaster(c, gMastAnkBoltHiki.get());
    } else if (Page == 9) {
        for (const char* n : {"cmbTanzaku_1", "cmbTanzaku_2", "cmbTanzaku_3"}) {
            TComboState& c = fPages[8][n].Combo;
            if (c.Items.Count() != 0) continue;
            FillMaster(c, gMastTanzakuMetal.get());
            c.Select(0);
        }
    }
}

// Replaces the property lines; null empties them. PropRow is -1 without lines and otherwise starts
// on the first.
void TPF399::SetPropLines(const std::vector<std::string>* Lines) {
    PropItems.clear();
    PropRow = -1;
    if (!Lines) return;
    for (const std::string& l : *Lines) {
        // Split at commas only: a value such as "床梁 105x240" keeps its blank.
        // Quoted fields still read as comma text.
        if (l.find('"') != std::string::npos) {
            TStringList f;
            f.SetCommaText(l);
            PropItems.emplace_back(f.Count() > 0 ? f[0] : std::string(), f.Count() > 1 ? f[1] : std::string());
            continue;
        }
        // The key ends at the first comma and the value at the second; the rest is dropped, so
        // "A,B,C" gives A and B. A line without a comma becomes a key with an empty value.
        const size_t comma = l.find(',');
        const std::string key = l.substr(0, comma);
        std::string value = comma == std::string::npos ? std::string() : l.substr(comma + 1);
        value = value.substr(0, value.find(','));
        PropItems.emplace_back(key, value);
    }
    if (!PropItems.empty()) PropRow = 0;
}

// The lines are set first because the height depends on them. From top to bottom come the page,
// the property grid if it has lines, and the OK bar: for page 4, 80 high, the bar starts at 80
// without lines and lower by the grid's height with them.
void TPF399::ShowPage(uint8_t Page, const std::vector<std::string>* Lines) {
    SetPropLines(Lines);
    CurrentPage = Page;
    const TPanelPage& panel = PagePanel(Page);
    FillPageMasters(Page);
    ClientWidth = panel.Width;
    ClientHeight = cOkBarHeight + panel.Height;
    OkBarLeft = (panel.Width - cOkBarWidth) / 2;
    OkBarTop = panel.Height;
    PrpVisible = !PropItems.empty();
    PrpTop = panel.Height;
    PrpHeight = 0;
    if (PrpVisible) {
        PrpHeight = static_cast<int>(PropItems.size()) * cGridRowHeight + 6;
        ClientHeight += PrpHeight;
        OkBarTop += PrpHeight;
    }
    Width = ClientWidth;
    Height = ClientHeight;
}

// Opens 30 to the right of the point, or 30 to its left when the right side lacks room: in an area
// from 0 to 1000, a form 300 wide at X 800 goes to 470. The outer max wins, so a form larger than
// the area keeps its top left corner in view. ShowPage must have set the size before.
void TPF399::PlaceNearPoint(int X, int Y, const TFormBounds& A) {
    const int right = A.Left + A.Width, bottom = A.Top + A.Height;
    if (right - Width < X + 30)
        Left = std::max(A.Left, std::min(X - Width - 30, right - Width));
    else
        Left = std::max(A.Left, std::min(X + 30, right - Width));
    Top = std::max(A.Top, std::min(Y - Height / 2, bottom - Height));
}

void EnableChildControls(TPanelPage& Page, std::string_view Container, bool Enabled) {
    for (TPanelControl& c : Page.Controls()) {
        if (!Page.Inside(c, Container)) continue;
        // Groups keep their own flag, which is the caller's to set; the other controls inside take
        // the new value whatever they had before.
        if (c.Kind == TPanelControlKind::Group) continue;
        c.Enabled = Enabled;
    }
}

// Call after CalcKind is set and before the dialog opens: on page 1 the calculation fields are
// disabled for the wall kind. Other pages need nothing here.
void TPF399::Shown() {
    if (CurrentPage != 1) return;
    TPanelPage& p = fPages[0];
    p["grpKanaInp_Keisan"].Enabled = CalcKind != cCalcKindWall;
    EnableChildControls(p, "grpKanaInp_Keisan", p["grpKanaInp_Keisan"].Enabled);
}

// Names are only looked up for the page on show; a change on a page other than 3, 7 or 10 does
// nothing here.
void ChangedOtherPage(TPF399& Form, std::string_view Name) {
    if (Form.CurrentPage == 3) ChangedVerticalJointPage(Form, Name);
    else if (Form.CurrentPage == 7) ChangedHagoPage(Form, Name);
    else if (Form.CurrentPage == 10) ChangedBulkVerticalPage(Form, Name);
}

// Only page 3 can refuse: both its head and foot joints need a selected line, and index 0 counts
// as one.
bool TPF399::CanConfirm() const {
    if (CurrentPage != 3) return true;
    const TPanelPage& p = PagePanel(3);
    return p["cmbKakoChgT_E"].Combo.ItemIndex >= 0 && p["cmbKakoChgT_S"].Combo.ItemIndex >= 0;
}

// An empty text means the form can be confirmed.
std::string TPF399::RefusalMessage() const { return CanConfirm() ? std::string() : "柱頭と柱脚の仕口を選択してください。"; }
