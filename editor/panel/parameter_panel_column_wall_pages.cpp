// The controls of the column, post, opening, wall, stud and bulk wall pages.

#include <array>
#include <string>

#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_builder.h"

namespace {

using K = TPanelControlKind;

// Fills fixed slots of the page array with named controls: DeclareColumnWallPages hands the array
// to four group functions and one page function, which run one builder function or block per page.
// A TBuilder wraps the page being filled, and controls land in call order, on the row last started
// and in the group named by the page's CurrentParent. Box sets that parent and EndBox clears it,
// so a call moved across either one changes its group. Names are joined from a page prefix and a
// fixed suffix, while the hide lists at the end of a page repeat them as literals, so both have to
// change together. Controls that are not to be shown are still declared first and then marked
// through Visible or HiddenForGood.
const char* const kStudMethods[5] = {"無し", "ピッチ割", "均等割", "変更ﾅｼ", "通り芯"};

// Each line's object is its kind, so that a change page keeps a stored kind
// no line carries.
void NotchKinds(TPanelControl& c) {
    // The kinds run 0, 1, 2 in list order, so 角ホゾ carries 2. Inserting a line in the middle would
    // renumber the kinds behind it.
    int kind = 0;
    for (const char* s : {"大壁間柱欠き", "真壁間柱欠き", "角ホゾ"}) c.Combo.Items.AddObject(s, kind++);
    c.Combo.Select(0);
}

// Opens a group on a new row and makes it the parent of what follows. The old parent is cleared
// before the group is added, so a Box after a Box without an EndBox gives a sibling on the page,
// not a nested group. A nested group is added by hand, with its Parent set explicitly.
void Box(TBuilder& b, const char* Name, const char* Caption = "") {
    b.Row();
    b.P.CurrentParent.clear();
    b.P.Add(K::Group, Name, Caption);
    b.P.CurrentParent = Name;
}

// Later controls belong to the page itself. It does not go back to an outer group, so code inside
// a nested group has to restore CurrentParent itself.
void EndBox(TBuilder& b) { b.P.CurrentParent.clear(); }

// Starts its own row, so each call gives one line of the page. The edit is returned, not the
// label, so a caller can go on to set its state.
TPanelControl& LabelledEdit(TBuilder& b, const char* Label, const char* Caption, const char* Edit, const char* Text,
                            int Width = 80) {
    b.Row();
    b.Label(Label, Caption, 110);
    return b.Edit(Edit, Text, Width);
}

// The face buttons, split and lamina radios and finish radios of a column page.
void ColumnAttributes(TBuilder& b, const std::string& Pre) {
    b.Row();
    b.Label("", "化粧", 40);
    b.Radio("rdo" + Pre + "Kesyo1", "あらわし", "Kesyo", 0, true);
    b.Radio("rdo" + Pre + "Kesyo2", "単板貼り", "Kesyo", 1);
    b.Radio("rdo" + Pre + "Kesyo3", "サンダー", "Kesyo", 2);
    // Face buttons in three rows round the column: top, middle, bottom.
    const int rows[3][3] = {{7, 6, 5}, {8, 0, 4}, {1, 2, 3}};
    // The numbers run anticlockwise from the bottom-left: 1, 2, 3 along the bottom, 4 on the
    // right, 5, 6, 7 back along the top and 8 on the left. The 0 is the column itself.
    for (const auto& r : rows) {
        b.Row();
        b.Label("", "", 40);
        for (int n : r) {
            if (n == 0) {
                // The blank is as wide as a button, which keeps 8 and 4 apart on either side of
                // the column.
                b.Label("", "", 28);
                continue;
            }
            TPanelControl& t = b.P.Add(K::Toggle, "btn" + Pre + "_Kesyo" + std::to_string(n));
            // The tag carries the face number, so the face can be read without parsing the name.
            t.Tag = n;
            t.Width = 28;
        }
    }
    // These four have no caption and start invisible, but they are not marked HiddenForGood, so
    // they can still be shown.
    for (int n = 1; n <= 4; ++n) b.Check("chk" + Pre + "Side" + std::to_string(n), "").Visible = false;
    b.Row();
    b.Label("", "背割り", 40);
    const char* split[5] = {"なし", "Ｓ", "Ｅ", "Ｎ", "Ｗ"};
    // The loop index is both the name suffix and the radio's value, and the first choice, なし,
    // starts selected. For Pre "ClmInp", Ｅ is rdoClmInpSewari2 with value 2.
    for (int i = 0; i < 5; ++i) b.Radio("rdo" + Pre + "Sewari" + std::to_string(i), split[i], "Sewari", i, i == 0);
    b.Row();
    b.Label("", "ラミナ方向", 70);
    const char* lamina[3] = {"なし", "→(E)", "↑(S)"};
    for (int i = 0; i < 3; ++i) b.Radio("rdo" + Pre + "Lamina" + std::to_string(i), lamina[i], "Lamina", i, i == 0);
}

// Adds no row of its own, so the combo joins the row its caller left open. It starts disabled on
// 0, and 90 cannot be picked until it is enabled.
void AngleCombo(TBuilder& b, const std::string& Name) {
    b.Label("", "角度", 40);
    TPanelControl& a = b.Combo(Name, 60);
    a.Combo.Items.Add("0");
    a.Combo.Items.Add("90");
    a.Combo.Select(0);
    a.Enabled = false;
}

// The base and head levels of a column: from its storey up to the base,
// from a chosen storey to the head.
void ColumnLevels(TBuilder& b, const std::string& Word, const std::string& BaseFloor) {
    b.Row();
    b.Label("", "基準", 40);
    // BaseFloor is the full name of the label and is not built from Word, because the pages spell
    // it differently: lblClmInpSFlr, lblClmChgFlrS and lblHokyoColmSFlr. Its caption is empty at
    // this point.
    b.Label(BaseFloor, "", 80);
    b.Label("", "基準～柱脚", 70);
    b.Edit("edt" + Word + "Btm", "0", 60);
    b.Row();
    b.Label("", "柱頭基準", 60);
    // The storey combo gets no lines here, so nothing is selected when the page is declared.
    b.Combo("cmb" + Word + "Flr", 100);
    b.Label("", "柱頭", 40);
    b.Edit("edt" + Word + "Top", "0", 60);
}

// The X and Y moves on one row; Named gives their labels names.
void XYMoves(TBuilder& b, const std::string& Word, bool Named) {
    b.Row();
    b.Label(Named ? "lbl" + Word + "X" : "", "Ｘ移動", 50);
    // The edits are named whatever Named says. Word "PstInp" gives edtPstInpX and edtPstInpY.
    b.Edit("edt" + Word + "X", "0", 60);
    b.Label(Named ? "lbl" + Word + "Y" : "", "Ｙ移動", 50);
    b.Edit("edt" + Word + "Y", "0", 60);
}

// The common part of the column input and change pages.
void ColumnPage(TBuilder& b, const std::string& Word, const std::string& BaseFloor) {
    b.P.Width = 470;
    b.P.Height = 390;
    b.Row();
    b.Label("", "種類", 40);
    b.Combo("cmb" + Word + "Typ", 110);
    // The four combos and the list button are named from Word, so "ClmInp" gives cmbClmInpZai,
    // cmbClmInpTou, cmbClmInpW, cmbClmInpH and btnClmInpMast. The last argument is the tag.
    b.Member("材", "cmb" + Word + "Zai", "cmb" + Word + "Tou", "cmb" + Word + "W", "cmb" + Word + "H",
             "btn" + Word + "Mast", 0);
    ColumnLevels(b, Word, BaseFloor);
    // No Row call stands between ColumnLevels and this, so the angle ends up on the head level's
    // row.
    AngleCombo(b, "cmb" + Word + "Ang");
    b.Row();
    b.Check("chk" + Word + "S", "柱脚勝ち");
    b.Check("chk" + Word + "E", "柱頭勝ち");
    b.Check("chk" + Word + "ERof", "屋根まで伸ばす");
    XYMoves(b, Word, true);
}

void ColumnInputPage(TPanelPage& P) {
    TBuilder b{P};
    ColumnPage(b, "ClmInp", "lblClmInpSFlr");
    // Added straight after the X and Y moves, so it shares their row. It is hidden for good at the
    // end of the page, but a lookup by name still finds it.
    b.P.Add(K::SpeedButton, "btnClmInpArw", "↔").Width = 28;
    ColumnAttributes(b, "ClmInp");
    HideForGood(P, {"btnClmInpArw"});
}

void ColumnOffsetPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 300;
    P.Height = 95;
    b.Field("距離", "edtClmOfsD", "910");
    // The radio names count from 0 here and match the radio values, unlike pages whose names count
    // from 1.
    Box(b, "rgpClmOfsT", "基準位置");
    b.Radio("rdoClmOfsT0", "柱芯", "T", 0, true);
    b.Radio("rdoClmOfsT1", "グリッド・通り芯", "T", 1);
    EndBox(b);
}

// Same controls as the input page under the prefix "ClmChg", without the arrow button. A control
// added to ColumnPage or ColumnAttributes therefore shows up on both pages.
void ColumnChangePage(TPanelPage& P) {
    TBuilder b{P};
    ColumnPage(b, "ClmChg", "lblClmChgFlrS");
    ColumnAttributes(b, "ClmChg");
}

void PostInputPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 420;
    P.Height = 120;
    b.Row();
    b.Label("", "種類", 40);
    // This page fills its kind combo itself with two fixed lines and selects the first, while the
    // column pages leave theirs empty.
    TPanelControl& k = b.Combo("cmbPstInp", 110);
    k.Combo.Items.Add("まる300");
    k.Combo.Items.Add("しかく450");
    k.Combo.Select(0);
    b.Member("材", "cmbPstInpZai", "cmbPstInpTou", "cmbPstInpW", "cmbPstInpH", "btnPstInpMast", 6);
    XYMoves(b, "PstInp", false);
}

// Sets the height and leaves the width as the page already has it.
void PostChangePage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 40;
    XYMoves(b, "PstChg", false);
}

void ColumnMovePage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 60;
    b.Row();
    b.Label("lblClmMov", "移動量", 60);
    b.Edit("edtClmMov", "0", 70);
    b.Row();
    b.Check("chkClmMov", "偏芯表示する");
}

void DummyMemberPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 420;
    P.Height = 270;
    b.Row();
    b.Label("", "名称", 50);
    b.Combo("cmbDamyInp_Name", 160);
    // An empty master offers no name and so no size.
    b.Label("lblDamyInp_NoName", "マスタに名称なし：Ｗ・Ｈを入力", 200).Visible = false;
    b.Row();
    b.Label("", "基準高さ", 60);
    b.Combo("cmbDamyInp_Layer", 110);
    b.Edit("edtDamyInp_Z", "0", 60);
    // The names count from 1 but the radio values from 0, so rdoDamyInp_Z2 stands for value 1.
    b.Radio("rdoDamyInp_Z1", "上", "Z", 0, true);
    b.Radio("rdoDamyInp_Z2", "中", "Z", 1);
    b.Radio("rdoDamyInp_Z3", "下", "Z", 2);
    LabelledEdit(b, "", "Ｗ", "edtDamyInp_W", "0");
    LabelledEdit(b, "", "Ｈ", "edtDamyInp_H", "0");
    LabelledEdit(b, "", "上ｼｬｸﾘ", "edtDamyInp_Up", "0");
    LabelledEdit(b, "", "下ｼｬｸﾘ", "edtDamyInp_Dwn", "0");
    LabelledEdit(b, "", "左右ｼｬｸﾘ", "edtDamyInp_LR", "0");
    LabelledEdit(b, "", "伸び", "edtDamyInp_Nobi", "0");
    LabelledEdit(b, "", "移動量", "edtDamyInp_Mov", "0");
}

void GroovePage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 380;
    P.Height = 220;
    b.Row();
    b.Label("", "基準高さ", 60);
    b.Combo("cmbSyakuInp_Layer", 110);
    LabelledEdit(b, "", "厚み", "edtSyakuInp_Atsu", "0");
    LabelledEdit(b, "", "下端高さ", "edtSyakuInp_Btm", "0");
    LabelledEdit(b, "", "上端高さ", "edtSyakuInp_Top", "0");
    LabelledEdit(b, "", "始点伸び返り量", "edtSyakuInp_SNobi", "0");
    LabelledEdit(b, "", "終点伸び返り量", "edtSyakuInp_ENobi", "0");
    // The one label on this page that gets a name, so it can be found apart from its edit.
    LabelledEdit(b, "lblSyakuInp_zure", "ずらし量", "edtSyakuInp_zure", "0");
}

void CornerAdjusterPage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 40;
    b.Member("材", "cmbInTyoInpZai", "cmbInTyoInpTou", "cmbInTyoInpW", "cmbInTyoInpH", "btnInTyoInpMast", 0);
}

void DowelPage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 90;
    LabelledEdit(b, "", "移動量", "edtDaboInp_Dst", "0");
    b.Row();
    // Each face has a tick and its own edit on one row. Both faces start ticked with a value of 0.
    b.Check("chkDaboInp_Up", "上面", true);
    b.Edit("edtDaboInp_Up", "0", 60);
    b.Row();
    b.Check("chkDaboInp_Dwn", "下面", true);
    b.Edit("edtDaboInp_Dwn", "0", 60);
}

void OuterCornerPage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 80;
    b.Row();
    // One choice of three spread over three rows. The shared group name "F" ties them together,
    // not their place on the page.
    b.Radio("RdoColmDeFlg_Auto", "自動判断に変更", "F", 0, true);
    b.Row();
    b.Radio("RdoColmDeFlg_Yes", "出隅に変更", "F", 1);
    b.Row();
    b.Radio("RdoColmDeFlg_No", "非出隅に変更", "F", 2);
}

void ColumnGroovePage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 260;
    P.Height = 170;
    // Positions anticlockwise from the bottom-left, two per side.
    const int rows[4][4] = {{6, 5, 0, 0}, {7, 0, 0, 4}, {8, 0, 0, 3}, {1, 2, 0, 0}};
    // Read as a picture of the column: 6 and 5 on top, 7 and 8 down the left, 4 and 3 down the
    // right, 1 and 2 at the bottom. Cells holding 0 add no control, which leaves eight positions
    // out of sixteen cells.
    for (const auto& r : rows) {
        b.Row();
        for (int n : r) {
            if (n == 0) continue;
            // A click on the position flips its bar.
            TPanelControl& pos = b.P.Add(K::Toggle, "lblClmSyak" + std::to_string(n), std::to_string(n));
            pos.Tag = n;
            pos.Width = 28;
            // Toggle and bar share the number, as in lblClmSyak3 and shpClmSyak3, so one leads to
            // the other. The toggle keeps its position in Tag, while the bar's Tag starts at 0 and
            // the bar is hidden, its state before a click.
            TPanelControl& bar = b.Label("shpClmSyak" + std::to_string(n), "■", 20);
            bar.Tag = 0;
            bar.Visible = false;
        }
    }
}

void ReinforcementColumnPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 470;
    P.Height = 250;
    b.Member("材", "cmbHokyoColm_Zai", "cmbHokyoColm_Tou", "cmbHokyoColm_W", "cmbHokyoColm_H",
             "btnHokyoColmMast", 0);
    // The column pages' level rows are reused under the prefix HokyoColm, so a change in
    // ColumnLevels reaches this page too.
    ColumnLevels(b, "HokyoColm", "lblHokyoColmSFlr");
    b.Row();
    b.Check("chkHokyoColmS", "柱脚勝ち");
    b.Check("chkHokyoColmE", "柱頭勝ち");
    Box(b, "grpHokyoColm_B", "ボルト取付");
    b.Label("", "種類", 40);
    b.Combo("cmbHokyoColm_BS", 140);
    b.Row();
    b.Label("", "スタート位置", 80);
    b.Edit("edtHokyoColm_BSt", "455", 60);
    b.Label("", "ピッチ", 50);
    b.Edit("edtHokyoColm_BPi", "455", 60);
    b.Label("", "本数", 40);
    b.Edit("edtHokyoColm_BHon", "5", 40);
    EndBox(b);
}

// The index is what ties a builder to its page, so swapping two numbers swaps the content of two
// pages without any compile error.
void Columns(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    ColumnInputPage(Pages[5]);
    ColumnOffsetPage(Pages[6]);
    ColumnChangePage(Pages[7]);
    PostInputPage(Pages[25]);
    PostChangePage(Pages[26]);
    ColumnMovePage(Pages[53]);
    DummyMemberPage(Pages[59]);
    GroovePage(Pages[60]);
    CornerAdjusterPage(Pages[62]);
    DowelPage(Pages[63]);
    OuterCornerPage(Pages[81]);
    ColumnGroovePage(Pages[91]);
    ReinforcementColumnPage(Pages[97]);
}

// A member row whose four combos share one prefix: "cmbOpenInp_Magu" gives cmbOpenInp_MaguZai,
// cmbOpenInp_MaguTou, cmbOpenInp_MaguW and cmbOpenInp_MaguH. The button name is passed empty, so
// rows made this way have no named list button.
void MemberRow(TBuilder& b, const char* Label, const std::string& Pre, int Tag) {
    b.Member(Label, Pre + "Zai", Pre + "Tou", Pre + "W", Pre + "H", "", Tag);
}

// Builds three pages, 40, 54 and 116, each in its own scope so that P and b can be reused without
// mixing up pages.
void Openings(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TPanelPage& P = Pages[40];
        TBuilder b{P};
        P.Width = 540;
        P.Height = 420;
        Box(b, "grpOpenInp_Kijun", "入力基準");
        b.Radio("rdoOpenInp_Kijun1", "基準点が開口の中心", "Kijun", 0, true);
        b.Row();
        b.Radio("rdoOpenInp_Kijun2", "基準点から北(東)に", "Kijun", 1);
        b.Row();
        b.Radio("rdoOpenInp_Kijun3", "基準点から南(西)に", "Kijun", 2);
        // The distance belongs to the two choices that set the opening off from the base point.
        // The centre is selected at the start, so the edit and its unit start disabled.
        b.Edit("edtOpenInp_Kijun", "0", 60).Enabled = false;
        b.Label("lblOpenInp_Kijun", "mm離す", 50).Enabled = false;
        EndBox(b);
        b.Row();
        b.Label("", "ｸﾞﾙｰﾌﾟ", 50);
        b.Combo("cmbOpenInp_Group", 140);
        b.Label("", "名称", 40);
        b.Combo("cmbOpenInp_Name", 200);
        b.Row();
        b.Radio("rdoOpenInp_S1", "形状１", "S", 0, true);
        b.Radio("rdoOpenInp_S2", "形状２", "S", 1);
        b.Radio("rdoOpenInp_S3", "形状３", "S", 2);
        b.Row();
        b.Label("", "Ｗ", 30);
        b.Edit("edtOpenInp_W", "0", 60);
        b.Label("", "Ｈ", 30);
        b.Edit("edtOpenInp_H", "0", 60);
        // The H1 label, edit and unit are three separate controls with separate flags, so they
        // have to be enabled and disabled together.
        b.Label("bvlOpenInp_H1", "Ｈ１", 30).Enabled = false;
        b.Edit("edtOpenInp_H1", "0", 60).Enabled = false;
        b.Label("lblOpenInp_H1", "mm", 30).Enabled = false;
        Box(b, "grpOpenInp_Z", "高さ");
        // Two independent choices share this box: "Zroot" picks the level to measure from and "Z"
        // whether the value means the top or the bottom of the opening. The different group names
        // keep one from clearing the other.
        b.Radio("rdoOpenInp_Zroot1", "土台天・梁天", "Zroot", 0, true);
        b.Radio("rdoOpenInp_Zroot2", "ＦＬ", "Zroot", 1);
        b.Radio("rdoOpenInp_Zroot3", "表示層", "Zroot", 2);
        b.Row();
        b.Radio("rdoOpenInp_ZTyp1", "開口上部", "Z", 0, true);
        b.Radio("rdoOpenInp_ZTyp2", "開口下部", "Z", 1);
        b.Edit("edtOpenInp_Z", "0", 60);
        EndBox(b);
        Box(b, "grpOpenInp_Magu", "");
        b.Check("chkOpenInp_Magu", "窓まぐさ", true);
        MemberRow(b, "", "cmbOpenInp_Magu", 0);
        b.Label("", "枠からのｸﾘｱ寸法", 100);
        b.Edit("edtOpenInp_MaguClr", "0", 50);
        b.Check("chkMaguCut", "間柱欠き");
        b.Check("chkMaguColm", "柱への欠き", true);
        // This Box and those after it need no EndBox in between, because Box drops the previous
        // parent itself.
        Box(b, "grpOpenInp_MDai", "");
        b.Check("chkOpenInp_MDai", "窓台", true);
        MemberRow(b, "", "cmbOpenInp_MDai", 25);
        b.Label("", "枠からのｸﾘｱ寸法", 100);
        b.Edit("edtOpenInp_MDaiClr", "0", 50);
        b.Check("chkMDaiCut", "間柱欠き");
        b.Check("chkMDaiColm", "柱への欠き", true);
        Box(b, "grpOpenInp_HTate", "");
        b.Check("chkOpenInp_HTate", "方立て", true);
        MemberRow(b, "", "cmbOpenInp_HTate", 26);
        b.Label("", "枠からのｸﾘｱ寸法", 100);
        b.Edit("edtOpenInp_HTateClr", "0", 50);
        b.Check("chkOpenInp_HTateM", "間柱位置");
        Box(b, "grpOpenInp_Btm", "下端位置");
        b.Radio("rdoOpenInp_BtmA", "自動判断", "Btm", 0, true);
        b.Radio("rdoOpenInp_BtmF", "床上", "Btm", 1);
        b.Radio("rdoOpenInp_BtmY", "横架材上", "Btm", 2);
        b.Edit("edtOpenInp_BtmB", "0", 50);
        Box(b, "pnlOpenInp_Rafu");
        b.Check("chkOpenInp_Rafu", "ラフ開口");
        Box(b, "pnlOpenInp_Hikikomi");
        // The tags number the four checks 1 to 4 across this panel, the door being 4.
        b.Check("chkOpenInp_Hikikomi1", "引込み１").Tag = 1;
        b.Check("chkOpenInp_Hikikomi2", "引込み２").Tag = 2;
        b.Check("chkOpenInp_Hikikomi3", "引込み３").Tag = 3;
        b.Check("chkOpenInp_Door", "ドア").Tag = 4;
        Box(b, "grpOpenInp_Keisan", "構造計算");
        b.Check("chkOpenInp_Kazyu", "開口荷重");
        // Disabled to match its check, which starts unticked.
        b.Combo("cmbOpenInp_Kazyu", 160).Enabled = false;
        Box(b, "grpOpenInp_P", "壁パネル");
        b.Label("", "シャッター", 70);
        b.Radio("rdoOpenInp_Shutter0", "無し", "Shutter", 0, true);
        b.Radio("rdoOpenInp_Shutter1", "有り", "Shutter", 1);
        b.Row();
        b.Label("", "ｶｰﾃﾝﾚｰﾙ下地", 70);
        b.Radio("rdoOpenInp_Curtain0", "無し", "Curtain", 0, true);
        b.Radio("rdoOpenInp_Curtain1", "有り", "Curtain", 1);
        b.Row();
        b.Label("", "開口下部面材", 70);
        // The preset differs from the two rows above: here the second radio, 有り, is selected.
        b.Radio("rdoOpenInp_Lower0", "無し", "Lower", 0);
        b.Radio("rdoOpenInp_Lower1", "有り", "Lower", 1, true);
        b.Row();
        b.Edit("edtOpenInp_Sposi", "0", 50);
        b.Edit("edtOpenInp_SposiD", "0", 50);
        b.Row();
        b.Check("cbOpenInp_Door", "玄関、勝手口");
        b.Check("cbOpenInp_Vera", "ﾍﾞﾗﾝﾀﾞ出入口");
        b.Row();
        b.Radio("rdoOpenInp_Kind0", "標準", "Kind", 0, true);
        b.Radio("rdoOpenInp_Kind1", "分割", "Kind", 1);
        b.Radio("rdoOpenInp_Kind2", "設備開口", "Kind", 2);
        b.Radio("rdoOpenInp_Kind3", "出窓", "Kind", 3);
        Box(b, "grpOpenInp_P2", "壁パネル");
        b.Check("cbOpenInp_Box", "戸袋付き開口");
        // The face, side and size controls start disabled because the box check before them starts
        // unticked.
        b.Radio("rdoOpenInp_BoxFace0", "表面", "BoxFace", 0, true).Enabled = false;
        b.Radio("rdoOpenInp_BoxFace1", "内面", "BoxFace", 1).Enabled = false;
        b.Radio("rdoOpenInp_BoxSide0", "左", "BoxSide", 0, true).Enabled = false;
        b.Radio("rdoOpenInp_BoxSide1", "右", "BoxSide", 1).Enabled = false;
        b.Row();
        b.Edit("edtOpenInp_BoxW", "0", 50).Enabled = false;
        b.Edit("edtOpenInp_BoxT", "0", 50).Enabled = false;
        EndBox(b);
        // The lintel, sill and mullion rows show the sections the opening's
        // framing takes; their notch and stud-position boxes are not read.
        HideForGood(P, {"chkMaguCut", "chkMaguColm", "chkMDaiCut", "chkMDaiColm", "chkOpenInp_HTateM",
                        "grpOpenInp_Btm", "pnlOpenInp_Rafu", "pnlOpenInp_Hikikomi", "grpOpenInp_Keisan",
                        "grpOpenInp_P", "grpOpenInp_P2"});
        // Carries the mark from the hidden groups to the controls in them. It compares the direct
        // parent only, which is enough as none of these groups holds another group; a nested one
        // would need P.Inside. A group added to the hide list above has to be added here as well.
        for (TPanelControl& c : P.Controls())
            for (const char* g : {"grpOpenInp_Btm", "pnlOpenInp_Rafu", "pnlOpenInp_Hikikomi", "grpOpenInp_Keisan",
                                  "grpOpenInp_P", "grpOpenInp_P2"})
                if (c.Parent == g) c.HiddenForGood = true;
    }
    {
        TPanelPage& P = Pages[54];
        TBuilder b{P};
        P.Width = 470;
        P.Height = 110;
        Box(b, "grpWakuDtl", "間柱");
        MemberRow(b, "材", "cmbWakuDtl_M", 0);
        b.Row();
        b.Check("chkWakuDtl_MC1", "上間柱欠き");
        b.Check("chkWakuDtl_MC2", "下間柱欠き");
        b.Label("lblWakuDtl_Mv", "Ｘ移動", 50);
        b.Edit("edtWakuDtl_Mv", "0", 60);
        // Collects the stud settings that get no widget into one panel, so the four controls that
        // stay visible beside the member row remain in the first box.
        Box(b, "pnlWakuDtl_More");
        b.Check("chkWakuDtl_Modu", "モジュール間柱");
        b.Check("chkWakuDtl_FlplCut", "床合板に欠き有り");
        b.Row();
        b.Check("chkWakuDtl_StopL", "間柱開口止め（左）");
        b.Check("chkWakuDtl_StopR", "間柱開口止め（右）");
        b.Row();
        b.Check("chkWakuDtl_Ez", "柱頭位置固定");
        b.Label("BvLabel388", "柱頭", 40);
        b.Label("lblWakuDtl_Ez", "", 40);
        b.Label("BvLabel389", "～", 20);
        b.Edit("edtWakuDtl_Ez", "0", 60);
        b.Row();
        b.Check("chkWakuDtl_Sz", "柱脚位置固定");
        b.Label("BvLabel390", "柱脚", 40);
        b.Label("lblWakuDtl_Sz", "", 40);
        b.Label("BvLabel391", "～", 20);
        b.Edit("edtWakuDtl_Sz", "0", 60);
        EndBox(b);
        HideForGood(P, {"pnlWakuDtl_More"});
        // The hide list names just the panel, so this loop marks its contents. A control added to
        // the panel above is covered without being listed.
        for (TPanelControl& c : P.Controls())
            if (c.Parent == "pnlWakuDtl_More") c.HiddenForGood = true;
        P["cmbWakuDtl_MZai"].Tag = 0;
    }
    {
        TPanelPage& P = Pages[116];
        TBuilder b{P};
        P.Width = 520;
        P.Height = 380;
        b.Row();
        b.Radio("rbOpnFm0", "門型フレーム", "Fm", 0, true);
        b.Radio("rbOpnFm1", "門型フレーム（分割）", "Fm", 1);
        b.Radio("rbOpnFm2", "BOX型フレーム", "Fm", 2);
        LabelledEdit(b, "", "上端高さ", "edtOpnFmZ", "0");
        b.Row();
        b.Label("", "上ｸﾘｱ", 40);
        b.Edit("edtOpnFmTop", "0", 50);
        b.Label("", "下ｸﾘｱ", 40);
        b.Edit("edtOpnFmBtm", "0", 50);
        b.Label("", "左ｸﾘｱ", 40);
        b.Edit("edtOpnFmLeft", "0", 50);
        b.Label("", "右ｸﾘｱ", 40);
        b.Edit("edtOpnFmRight", "0", 50);
        LabelledEdit(b, "", "伸び返り量", "edtOpnFmNobi", "0");
        // The three members differ in the middle of the name, Clm, Bem and Bas, and each passes
        // its own tag: 51, 52 and 53.
        b.Member("柱", "cmbOpnFmClmInpZai", "cmbOpnFmClmInpTou", "cmbOpnFmClmInpW", "cmbOpnFmClmInpH", "", 51);
        b.Member("梁", "cmbOpnFmBemInpZai", "cmbOpnFmBemInpTou", "cmbOpnFmBemInpW", "cmbOpnFmBemInpH", "", 52);
        b.Member("土台", "cmbOpnFmBasInpZai", "cmbOpnFmBasInpTou", "cmbOpnFmBasInpW", "cmbOpnFmBasInpH", "", 53);
        for (const char* pre : {"C", "B"}) {
            // A std::string is needed because the comparison with "C" below would otherwise
            // compare pointers. The letter also goes into the names: "C" gives cmbOpnFmCBolt,
            // edtOpnFmCBoltS, edtOpnFmCBoltP and edtOpnFmCBoltE, and "B" gives the same set for
            // the beam.
            const std::string p(pre);
            b.Row();
            b.Label("", p == "C" ? "柱ボルト" : "梁ボルト", 60);
            b.Combo("cmbOpnFm" + p + "Bolt", 120);
            b.Label("", "開始位置", 50);
            b.Edit("edtOpnFm" + p + "BoltS", "0", 50);
            b.Label("", "ピッチ", 40);
            b.Edit("edtOpnFm" + p + "BoltP", "0", 50);
            b.Label("", "終了位置", 50);
            b.Edit("edtOpnFm" + p + "BoltE", "0", 50);
        }
    }
}

// The stud rows shared by the three wall input pages.
void StudGroup(TBuilder& b, const std::string& Group, const std::string& Radio, const std::string& Pre,
               const std::string& Snap, const std::string& Pic, const std::string& Hon, int Tag, int ModuleTag) {
    // Leaves the group open on return, so a control the caller adds next, such as the 均等 check,
    // joins the stud box on its last row.
    Box(b, Group.c_str(), "間柱");
    // Names run from 1 to 5 and values from 0 to 4, so 均等割 is radio 3 with value 2. The order of
    // kStudMethods therefore fixes the values.
    for (int n = 1; n <= 5; ++n) b.Radio(Radio + std::to_string(n), kStudMethods[n - 1], "M", n - 1, n == 1);
    b.Row();
    b.Label("lbl" + Snap, "間柱基準", 60);
    b.Radio("rdo" + Snap + "1", "柱芯", "Snap", 0, true);
    b.Radio("rdo" + Snap + "2", "グリッド", "Snap", 1);
    // The module stud's prefix comes from the stud's by doubling the M: "cmbWallInp_M" loses 1
    // character and becomes "cmbWallInp_MM", while "cmbWallInp1_Maba" loses 4 and becomes
    // "cmbWallInp1_MMaba". Pre has to end in M or Maba, because any other ending would lose its
    // last character.
    const std::string mod = Pre.substr(0, Pre.size() - (Pre.ends_with("Maba") ? 4 : 1)) +
                            (Pre.ends_with("Maba") ? "MMaba" : "MM");
    // The member list buttons: "btnWallInp_MMast" for "cmbWallInp_M" and so on.
    auto button = [](const std::string& Combo) { return "btn" + Combo.substr(3) + "Mast"; };
    // Dropping the first three characters relies on the "cmb" at the front: "cmbWallInp1_Maba"
    // gives btnWallInp1_MabaMast. The wall pages list these button names to hide them.
    b.Member("間柱", Pre + "Zai", Pre + "Tou", Pre + "W", Pre + "H", button(Pre), Tag);
    b.Member("ﾓｼﾞｭｰﾙ間柱", mod + "Zai", mod + "Tou", mod + "W", mod + "H", button(mod), ModuleTag);
    b.Row();
    // Pic and Hon are full edit names, so the labels keep the edit's prefix: "edtWallInp_MPic"
    // gives lbledtWallInp_MPic and lbledtWallInp_MPicmm.
    b.Label("lbl" + Pic, "ピッチ", 50);
    b.Edit(Pic, "455", 60);
    b.Label("lbl" + Pic + "mm", "mm", 30);
    b.Label("lbl" + Hon, "本数", 40);
    b.Edit(Hon, "1", 50);
    b.Label("lbl" + Hon + "Hon", "本", 20);
}

// The upper and lower stud notches and their kinds.
void StudNotches(TBuilder& b, const std::string& Upper, const char* UpperKind, int UpperTag, const std::string& Lower,
                 const char* LowerKind) {
    b.Row();
    // The pair takes two tags in a row. The wall page passes 0 and uses 0 and 1, the partial wall
    // page passes 2 and uses 2 and 3, so the numbers do not meet.
    b.Check(Upper, "上間柱欠き", true).Tag = UpperTag;
    NotchKinds(b.Combo(UpperKind, 110));
    b.Check(Lower, "下間柱欠き", true).Tag = UpperTag + 1;
    NotchKinds(b.Combo(LowerKind, 110));
}

// The three names are passed whole because the pages do not build them alike: chkWallInp_EdgeS but
// chkWallInp1_MabaEdgeS.
void StudEnds(TBuilder& b, const std::string& Start, const std::string& End, const std::string& FloorCut) {
    b.Row();
    b.Check(Start, "始点端部配置");
    b.Check(End, "終点端部配置");
    b.Check(FloorCut, "床合板に欠き有り");
}

// The wall panel's face, cladding and insulation radios, numbered.
void NumberedPanelRadios(TBuilder& b, const std::string& Pre) {
    for (const char* g : {"Dir", "Gai", "Dan"}) {
        b.Row();
        const std::string gs(g);
        // The loop word is both part of the name and the radio group, so each row is a choice of
        // its own. With Pre "WallInp1" the first row is rdoWallInp1_Dir1 and rdoWallInp1_Dir2,
        // with values 0 and 1.
        b.Radio("rdo" + Pre + "_" + gs + "1", "１", gs, 0, true);
        b.Radio("rdo" + Pre + "_" + gs + "2", "２", gs, 1);
    }
}

// The structural calculation box of a wall page: facings, loads and the
// stiffness reduction on a beam.
void WallCalcBox(TBuilder& b, const std::string& Pre, int BeamTag) {
    // The joined name is a temporary that lives until the call ends, which is long enough because
    // Box stores the text and not the pointer.
    Box(b, ("grp" + Pre + "_Keisan").c_str(), "構造計算");
    for (const char* side : {"Bk", "Fr"}) {
        const std::string s(side);
        // The back side stays on the row Box has opened, and the front side starts the next one.
        if (s == "Fr") b.Row();
        b.Label("", s == "Bk" ? "壁面材(裏)" : "壁面材(表)", 80);
        b.Combo("cmb" + Pre + "_" + s + "Men", 140);
        b.Label("", "壁面材貼高", 70);
        b.Combo("cmb" + Pre + "_" + s + "Z", 90);
    }
    for (const auto& [word, caption] : {std::pair{"BkSiage", "壁仕上(荷重)(裏)"}, std::pair{"FrSiage", "壁仕上(荷重)(表)"},
                                        std::pair{"ZikuGumi", "壁軸組(荷重)"}}) {
        b.Row();
        b.Label("lbl" + Pre + "_" + word, caption, 100);
        b.Combo("cmb" + Pre + "_" + word, 140);
    }
    const std::string tei = "grp" + Pre + "_BeamTei";
    // The group is added and then placed in the calculation box by hand, since calling Box here
    // would put it on the page itself.
    b.P.Add(K::Group, tei, "").Parent = "grp" + Pre + "_Keisan";
    b.P.CurrentParent = tei;
    b.Row();
    // The tag tells the pages apart: 0 on the wall page and 1 on the partial wall page.
    b.Check("chk" + Pre + "_BeamTei", "梁上剛性低減係数").Tag = BeamTag;
    b.Label("lbl" + Pre + "_BeamSTei", "－側から加力時", 90).Enabled = false;
    // The factor starts at 1, which leaves a stiffness unchanged, and stays disabled along with
    // its label while the check above starts unticked.
    b.Edit("edt" + Pre + "_BeamSTei", "1", 50).Enabled = false;
    b.Label("lbl" + Pre + "_BeamETei", "＋側から加力時", 90).Enabled = false;
    b.Edit("edt" + Pre + "_BeamETei", "1", 50).Enabled = false;
    EndBox(b);
}

// Kept without a widget: the named controls and whatever lies in them.
void HideWithContents(TPanelPage& P, std::initializer_list<const char*> Hidden) {
    // Marks the named controls first and then walks the page for what lies inside them, so groups
    // and single controls can stand in one list. It has to run after the page is complete, because
    // controls added later would not be marked.
    HideForGood(P, Hidden);
    for (TPanelControl& c : P.Controls())
        for (const char* g : Hidden)
            if (P.Inside(c, g)) c.HiddenForGood = true;
}

// The rating and thickness row of a bearing wall and its studs; Named
// gives the row's labels names.
void RatedWallStuds(TBuilder& b, const std::string& Pre, bool Named, int Tag, int ModuleTag) {
    // Word is the part after the prefix, so "Bai" gives lblWallInp_Bai on the wall page. With
    // Named false the label is still added, but under an empty name.
    auto label = [&](const char* Word) { return Named ? "lbl" + Pre + "_" + Word : std::string(); };
    b.Row();
    b.Label(label("Bai"), "壁倍率", 50);
    b.Edit("edt" + Pre + "_Bai", "0", 60);
    b.Label(label("BaiU"), "倍", 20);
    b.Check("chk" + Pre + "_Bai", "有効", true);
    b.Label(label("Atu"), "壁厚", 40);
    b.Edit("edt" + Pre + "_Atu", "0", 60);
    b.Label(label("AtuU"), "mm", 30);
    // Starts invisible without being marked HiddenForGood.
    b.Check("chk" + Pre + "_zure", "芯ずれ").Visible = false;
    // Four of the names start alike but serve different parts: grpWallInp_M is the box,
    // rdoWallInp_M the method radios, cmbWallInp_M the member combos and WallInp_MGridSnap the
    // base choice.
    StudGroup(b, "grp" + Pre + "_M", "rdo" + Pre + "_M", "cmb" + Pre + "_M", Pre + "_MGridSnap", "edt" + Pre + "_MPic",
              "edt" + Pre + "_MHon", Tag, ModuleTag);
    // StudGroup leaves its box open, so this check belongs to the stud group and stands behind the
    // stud count.
    b.Check("chk" + Pre + "_MPicf", "均等", true);
}

void WallPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 560;
    P.Height = 420;
    b.Row();
    b.Label("bvlWallInp_Code", "壁ﾏｽﾀ(ｺｰﾄﾞ)", 100);
    b.Combo("cmbWallInp_Code", 220);
    b.Check("chkWallInp_Shihou", "四方枠").Visible = false;
    Box(b, "grpWallInp_SG", "壁分類");
    b.Radio("rdoWallInp_S1", "外壁", "S", 0, true);
    b.Radio("rdoWallInp_S2", "内壁", "S", 1);
    EndBox(b);
    // Brings the rating row and the whole stud box, which stays open, so the notch and end checks
    // of the next two calls land in it too.
    RatedWallStuds(b, "WallInp", true, 0, 41);
    StudNotches(b, "chkWallInp_MC1", "cmbWallInp_MT1", 0, "chkWallInp_MC2", "cmbWallInp_MT2");
    StudEnds(b, "chkWallInp_EdgeS", "chkWallInp_EdgeE", "chkWallInp_FlplCut");
    Box(b, "grpWallInp_S", "筋違い");
    b.Label("", "始点", 30);
    // The start and end braces each get a panel inside the brace box. The parent is set back to
    // the box after each panel, otherwise the second panel's controls and the labels would end up
    // in the wrong group.
    b.P.Add(K::Group, "pnlWallInp_F", "").Parent = "grpWallInp_S";
    b.P.CurrentParent = "pnlWallInp_F";
    b.Radio("rdoWallInp_FN", "無し", "F", 0, true);
    b.Radio("rdoWallInp_FS", "／", "F", 1);
    b.Radio("rdoWallInp_FE", "＼", "F", 2);
    b.P.CurrentParent = "grpWallInp_S";
    b.P.Add(K::Group, "pnlWallInp_R", "").Parent = "grpWallInp_S";
    b.P.CurrentParent = "pnlWallInp_R";
    b.Radio("rdoWallInp_RN", "無し", "R", 0, true);
    b.Radio("rdoWallInp_RS", "／", "R", 1);
    b.Radio("rdoWallInp_RE", "＼", "R", 2);
    b.P.CurrentParent = "grpWallInp_S";
    b.Label("", "終点", 30);
    // Each control carries its own Enabled flag, so the two panels and the six radios are switched
    // off one by one. Code that turns the braces on has to cover the same eight names.
    for (const char* n : {"pnlWallInp_F", "pnlWallInp_R", "rdoWallInp_FN", "rdoWallInp_FS", "rdoWallInp_FE",
                          "rdoWallInp_RN", "rdoWallInp_RS", "rdoWallInp_RE"})
        P[n].Enabled = false;
    b.Member("筋違い", "cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH", "btnWallInp_SMast", 20);
    Box(b, "grpWallInp_YukaCut", " 筋違い⇔床 ");
    b.Radio("rdoWallInp_Yuka0", "床に乗る", "Yuka", 0, true);
    b.Radio("rdoWallInp_Yuka1", "横架材に乗る（床欠き有り）", "Yuka", 1);
    b.Radio("rdoWallInp_Yuka2", "横架材に乗る（床欠き無し）", "Yuka", 2);
    // Hidden through Visible alone, so unlike the names in the list below this box can come back.
    P["grpWallInp_YukaCut"].Visible = false;
    Box(b, "grpWallInp_P", "壁パネル");
    // The same names and values as NumberedPanelRadios would give, but with real captions: the
    // facing direction for Dir, and 無し or 有り for Gai and Dan.
    for (const char* g : {"Dir", "Gai", "Dan"}) {
        b.Row();
        const std::string gs(g);
        b.Label("", gs == "Dir" ? "表面方向" : gs == "Gai" ? "外装材" : "断熱材", 60);
        b.Radio("rdoWallInp_" + gs + "1", gs == "Dir" ? "始点→終点左" : "無し", gs, 0, true);
        b.Radio("rdoWallInp_" + gs + "2", gs == "Dir" ? "始点→終点右" : "有り", gs, 1);
    }
    WallCalcBox(b, "WallInp", 0);
    // rdoWallInp_M5 is the last stud method, 通り芯, so four methods stay on show. The groups in this
    // list also need their contents marked, which the loop below does.
    HideForGood(P, {"rdoWallInp_M5", "btnWallInp_MMast", "btnWallInp_MMMast", "grpWallInp_P", "btnWallInp_SMast",
                    "lblWallInp_BkSiage",
                    "cmbWallInp_BkSiage", "lblWallInp_FrSiage", "cmbWallInp_FrSiage", "lblWallInp_ZikuGumi",
                    "cmbWallInp_ZikuGumi", "grpWallInp_BeamTei", "chkWallInp_MPicf", "chkWallInp_MC1",
                    "cmbWallInp_MT1", "chkWallInp_MC2", "cmbWallInp_MT2", "chkWallInp_EdgeS",
                    "chkWallInp_EdgeE", "chkWallInp_FlplCut"});
    for (TPanelControl& c : P.Controls())
        if (P.Inside(c, "grpWallInp_P") || P.Inside(c, "grpWallInp_BeamTei"))
            c.HiddenForGood = true;
}

// A window head or sill member of a partial wall, in its own box.
void WallOpeningMember(TBuilder& b, const char* Box_, const char* Check, const char* Inner, const char* Caption,
                       const char* Combo, int Tag, const std::string& Cut, const std::string& Colm) {
    Box(b, Box_);
    b.Check(Check, Caption);
    // The check stays in the outer box and the member row goes into this inner group, so the row
    // can be switched without touching its own check. The inner group is still the parent on
    // return, so the caller has to call Box or EndBox before adding anything else.
    b.P.Add(K::Group, Inner, "").Parent = Box_;
    b.P.CurrentParent = Inner;
    MemberRow(b, Caption, Combo, Tag);
    b.Check(Cut, "間柱欠き");
    b.Check(Colm, "柱への欠き", true);
}

// Hanging, waist, balcony, parapet and partition walls.
void PartialWallPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 560;
    P.Height = 400;
    Box(b, "grpWallInp1_Syu", "壁分類");
    // The values are wall classes and not positions. They carry on from 0 and 1, the outer and
    // inner wall of the wall page, and skip 5 to 7. The bulk change page uses the same numbers, so
    // the two have to stay alike.
    b.Radio("RdoWallInp1_Tare", "垂れ壁", "Syu", 2, true);
    b.Radio("RdoWallInp1_Kosi", "腰壁", "Syu", 3);
    b.Radio("RdoWallInp1_Vera", "ﾍﾞﾗﾝﾀﾞ壁", "Syu", 4);
    b.Radio("RdoWallInp1_Para", "ﾊﾟﾗﾍﾟｯﾄ壁", "Syu", 8);
    b.Radio("RdoWallInp1_Mazi", "間仕切壁", "Syu", 9);
    EndBox(b);
    b.Row();
    b.Label("", "壁厚", 40);
    b.Edit("edtWallInp1_Atu", "0", 60);
    b.Label("", "mm", 30);
    b.Check("chkWallInp1_zure", "芯ずれ").Visible = false;
    b.Row();
    b.Label("", "高さ基準", 60);
    b.Label("lblWallInp1_Kijun", "表示層", 90);
    b.Row();
    b.Label("lblWallInp1_Z1", "上端", 40);
    b.Edit("edtWallInp1_Z1", "0", 60);
    b.Label("lblWallInp1_Z1mm", "mm", 30);
    b.Label("lblWallInp1_Z2", "下端", 40);
    b.Edit("edtWallInp1_Z2", "0", 60);
    b.Label("lblWallInp1_Z2mm", "mm", 30);
    // The check, box, inner group and cut names are passed one by one because they are not built
    // alike: the lintel's inner group is grpWallInp1_Magu, but the sill's is grpWallInp1_Dai.
    WallOpeningMember(b, "grpWallInp1_MaguG", "chkWallInp1_Magu", "grpWallInp1_Magu", "窓まぐさ", "cmbWallInp1_Magu", 0,
                      "chkWallInp1_MaguCut", "chkWallInp1_MaguColm");
    WallOpeningMember(b, "grpWallInp1_MDaiG", "chkWallInp1_MDai", "grpWallInp1_Dai", "窓台", "cmbWallInp1_MDai", 22,
                      "chkWallInp1_MDaiCut", "chkWallInp1_MDaiColm");
    Box(b, "pnlWallInp1_Rafu");
    b.Check("chkWallInp1_Rafu", "ラフ壁");
    Box(b, "pnlWallInp1_Tenjyo");
    b.Check("chkWallInp1_Tenjyo", "天井懐有り").Enabled = false;
    // The longer prefix ending in Maba takes the other branch of the module name in StudGroup. The
    // snap radios still use the short form, rdoWallInp1_MGridSnap1 and rdoWallInp1_MGridSnap2.
    StudGroup(b, "grpWallInp1_Maba", "rdoWallInp1_Maba", "cmbWallInp1_Maba", "WallInp1_MGridSnap",
              "edtWallInp1_MabaPic", "edtWallInp1_MabaHon", 23, 42);
    b.Check("chkWallInp1_MabaPicf", "均等", true);
    StudNotches(b, "chkWallInp1_MabaC1", "cmbWallInp1_MT1", 2, "chkWallInp1_MabaC2", "cmbWallInp1_MT2");
    StudEnds(b, "chkWallInp1_MabaEdgeS", "chkWallInp1_MabaEdgeE", "chkWallInp1_FlplCut");
    Box(b, "grpWallInp1_P", "壁パネル");
    NumberedPanelRadios(b, "WallInp1");
    WallCalcBox(b, "WallInp1", 1);
    // The notch check of the lintel, chkWallInp1_MaguCut, is not in this list and keeps its
    // widget, while the sill's is in it.
    HideWithContents(P, {"rdoWallInp1_Maba5", "btnWallInp1_MabaMast", "btnWallInp1_MMabaMast", "grpWallInp1_P", "chkWallInp1_MaguColm", "chkWallInp1_MDaiColm",
                         "chkWallInp1_MDaiCut",
                         "RdoWallInp1_Para", "RdoWallInp1_Mazi", "pnlWallInp1_Rafu", "pnlWallInp1_Tenjyo",
                         "lblWallInp1_BkSiage", "cmbWallInp1_BkSiage", "lblWallInp1_FrSiage", "cmbWallInp1_FrSiage",
                         "lblWallInp1_ZikuGumi", "cmbWallInp1_ZikuGumi", "grpWallInp1_BeamTei",
                         "chkWallInp1_MabaPicf", "chkWallInp1_MabaC1", "cmbWallInp1_MT1", "chkWallInp1_MabaC2",
                         "cmbWallInp1_MT2", "chkWallInp1_MabaEdgeS", "chkWallInp1_MabaEdgeE", "chkWallInp1_FlplCut"});
}

void PanelWallPage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 560;
    P.Height = 240;
    RatedWallStuds(b, "WallInp2", false, 32, 43);
    b.Row();
    // This page has a lower notch only, so StudNotches is not used and the tag is set by hand. It
    // is 4, the next after the 0 to 3 of the other two wall pages.
    b.Check("chkWallInp2_MC2", "下間柱欠き", true).Tag = 4;
    NotchKinds(b.Combo("cmbWallInp2_MT2", 110));
    b.Check("chkWallInp2_FlplCut", "床合板に欠き有り");
    Box(b, "grpWallInp2_A", "頭つなぎ");
    // Declared ticked and then hidden for good, so the member row below it stands without a
    // visible switch.
    b.Check("chkWallInp2_Atm", "頭つなぎ", true);
    MemberRow(b, "頭つなぎ", "cmbWallInp2_A", 30);
    Box(b, "grpWallInp2_P", "壁パネル");
    NumberedPanelRadios(b, "WallInp2");
    b.Row();
    b.Radio("rdoWallInp2_PP1", "無し", "PP", 0, true);
    b.Radio("rdoWallInp2_PP2", "有り", "PP", 1).Tag = 1;
    // The full-width blanks in the second and fourth captions line their text up under the caption
    // above.
    const char* vents[4] = {"左端部～１つ目", "　　　　～２つ目", "右端部～１つ目", "　　　　～２つ目"};
    for (int i = 1; i <= 4; ++i) {
        b.Row();
        // Names count from 1 and the captions from 0, hence the i - 1. The checks and edits start
        // disabled, matching the preset 無し.
        b.Check("chkWallInp2_PP" + std::to_string(i), vents[i - 1]).Enabled = false;
        b.Edit("edtWallInp2_PP" + std::to_string(i), "0", 50).Enabled = false;
    }
    Box(b, "grpWallInp2_Keisan", "構造計算");
    b.Combo("cmbWallInp2_FrSiage", 140);
    b.Combo("cmbWallInp2_BkSiage", 140);
    b.Combo("cmbWallInp2_ZikuGumi", 140);
    EndBox(b);
    // The panel and calculation groups are hidden with what lies in them, which covers the vent
    // rows and the three combos without naming them.
    HideWithContents(P, {"rdoWallInp2_M5", "btnWallInp2_MMast", "btnWallInp2_MMMast", "chkWallInp2_Atm", "grpWallInp2_P", "grpWallInp2_Keisan", "chkWallInp2_MPicf",
                         "chkWallInp2_MC2", "cmbWallInp2_MT2", "chkWallInp2_FlplCut"});
}

void WallMovePage(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 120;
    b.Row();
    b.Label("lblWallInp3_Zure", "移動量", 60);
    b.Edit("edtWallInp3_Zure", "0", 60);
    b.Label("lblWallInp3_ZureU", "mm", 30);
    LabelledEdit(b, "", "パネル幅", "edtWallInp3_Atsu", "30");
    b.Row();
    b.Label("", "壁倍率", 60);
    b.Edit("edtWallInp3_Bai", "0", 60);
    // Ticked but disabled, so the user sees the state and cannot change it until the check is
    // enabled.
    b.Check("chkWallInp3_Bai", "有効", true).Enabled = false;
    b.Row();
    b.Check("chbWallInp3_Dsyaku", "下シャクリ加工無し");
}

// The wall rating and thickness of a bulk change.
void WallRating(TBuilder& b, const std::string& Pre) {
    // The edits start empty and not at "0" as on the input pages, so an untouched field differs
    // from an entered zero. No row is started here, so the caller decides where the controls
    // stand.
    b.Label("", "壁倍率", 50);
    b.Edit("edt" + Pre + "_Bai", "", 60);
    b.Check("chk" + Pre + "_Bai", "有効");
    b.Label("", "壁厚", 40);
    b.Edit("edt" + Pre + "_Atu", "", 60);
}

void WallChangePage(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 470;
    P.Height = 120;
    // Three panels with the fields of three sorts of wall: A1 has the code and the outer or inner
    // class, A2 the partial walls' class and heights, and A3 just the rating and thickness.
    Box(b, "pnlWallChgA1");
    b.Label("", "壁ﾏｽﾀ(ｺｰﾄﾞ)", 90);
    b.Combo("cmbWallChgA1_Code", 200);
    b.Check("chkWallChgA1_Shihou", "四方枠").Visible = false;
    b.Row();
    WallRating(b, "WallChgA1");
    b.Row();
    b.Label("", "壁分類", 50);
    // No radio is preset here or in A2, unlike on the input pages, so the page opens without a
    // class chosen.
    b.Radio("rdoWallChgA1_S1", "外壁", "S1", 0);
    b.Radio("rdoWallChgA1_S2", "内壁", "S1", 1);
    Box(b, "pnlWallChgA2");
    b.Radio("RdoWallChgA2_Tare", "垂れ壁", "Syu", 2);
    b.Radio("RdoWallChgA2_Kosi", "腰壁", "Syu", 3);
    b.Radio("RdoWallChgA2_Vera", "ﾍﾞﾗﾝﾀﾞ壁", "Syu", 4);
    b.Radio("RdoWallChgA2_Para", "ﾊﾟﾗﾍﾟｯﾄ壁", "Syu", 8);
    b.Radio("RdoWallChgA2_Mazi", "間仕切壁", "Syu", 9);
    b.Row();
    b.Label("", "壁厚", 40);
    b.Edit("edtWallChgA2_Atu", "", 60);
    b.Label("", "高さ基準", 60);
    b.Label("lblWallChgA2_Kijun", "表示層", 90);
    b.Row();
    b.Label("lblWallChgA2_Z1", "上端", 40);
    b.Edit("edtWallChgA2_Z1", "", 60);
    b.Label("lblWallChgA2_Z2", "下端", 40);
    b.Edit("edtWallChgA2_Z2", "", 60);
    b.P.Add(K::Group, "pnlWallChgA2_Rafu", "").Parent = "pnlWallChgA2";
    b.P.CurrentParent = "pnlWallChgA2_Rafu";
    b.Check("chkWallChgA2_Rafu", "ラフ壁");
    // Goes back to the outer panel, so that the next group starts from the same parent as the one
    // before.
    b.P.CurrentParent = "pnlWallChgA2";
    b.P.Add(K::Group, "pnlWallChgA2_Tenjyo", "").Parent = "pnlWallChgA2";
    b.P.CurrentParent = "pnlWallChgA2_Tenjyo";
    b.Check("chkWallChgA2_Tenjyo", "天井懐有り");
    Box(b, "pnlWallChgA3");
    WallRating(b, "WallChgA3");
    EndBox(b);
    // HideForGood is used without the walk over contents, so the single check in each of the two
    // inner panels is named as well.
    HideForGood(P, {"RdoWallChgA2_Para", "RdoWallChgA2_Mazi", "pnlWallChgA2_Rafu", "pnlWallChgA2_Tenjyo",
                    "chkWallChgA2_Rafu", "chkWallChgA2_Tenjyo"});
}

void Walls(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    WallPage(Pages[37]);
    PartialWallPage(Pages[38]);
    PanelWallPage(Pages[51]);
    WallMovePage(Pages[39]);
    WallChangePage(Pages[107]);
}

// The storm shutter and back door reinforcement page (no reader).
void Storm(TPanelPage& P) {
    TBuilder b{P};
    P.Height = 200;
    b.Row();
    b.Label("", "ﾊﾟﾀｰﾝ", 50);
    b.Combo("cmbStormPtn", 160);
    b.Row();
    b.Radio("rbStorm0", "無し", "Storm", 0, true);
    b.Radio("rbStorm1", "雨戸", "Storm", 1);
    b.Radio("rbStorm2", "勝手口", "Storm", 2);
    Box(b, "grpStorm1", "雨戸");
    for (const char* n : {"edtStormT", "edtStormH", "edtStormU", "edtStormD", "edtStormD2"}) b.Edit(n, "0", 50);
    Box(b, "grpStorm2", "勝手口");
    for (const char* n : {"edtStormDT", "edtStormDM"}) b.Edit(n, "0", 50);
    EndBox(b);
    // Both boxes start disabled because 無し is the preset. The flag is set on the groups only, not
    // on the edits in them.
    P["grpStorm1"].Enabled = P["grpStorm2"].Enabled = false;
}

// The three grid pages: one builder row, the grid and the base and ends.
void MemberSetPage(TPanelPage& P, const std::string& Pre, int UsageTag) {
    TBuilder b{P};
    P.Width = 420;
    P.Height = 330;
    b.Row();
    b.Label("", "基準", 40);
    b.Combo("cmb" + Pre + "_Flr", 110);
    b.Label("", "基準下高さ", 70);
    // An edit in spite of its "cmb" name, so code that looks up cmbNukiInp_Z gets text and not a
    // combo.
    b.Edit("cmb" + Pre + "_Z", "0", 60);
    b.Row();
    b.Label("", "材種・等級", 70);
    b.MasterCombo("cmb" + Pre + "_Zai", 140, false, UsageTag);
    b.Label("", "Ｗ", 18);
    b.MasterCombo("cmb" + Pre + "_W", 60, false, UsageTag);
    b.Label("", "Ｈ", 18);
    b.MasterCombo("cmb" + Pre + "_H", 60, false, UsageTag);
    b.Row();
    b.Label("", "高さ", 40);
    b.Edit("edt" + Pre + "_Taka", "0", 60);
    b.Label("", "本数", 40);
    b.Edit("edt" + Pre + "_Hon", "1", 40);
    // Only the page with the prefix NukiInp has this control. Its text starts at "1", the same as
    // the count edit.
    if (Pre == "NukiInp") {
        TPanelControl& arrow = b.P.Add(K::UpDown, "arwX");
        arrow.Text = "1";
        arrow.HiddenForGood = true;  // the count edit carries the count
        arrow.Visible = false;
    }
    b.P.Add(K::SpeedButton, "btn" + Pre, "作成").Width = 50;
    b.Row();
    TPanelControl& g = b.P.Add(K::Grid, "grd" + Pre);
    g.Rows = 1;
    g.Cols = 5;
    // The cells form one flat list of Rows times Cols entries, here 1 times 5. A change to either
    // number needs the list to change too, and ColumnTags has to keep one entry per column.
    g.Cells.assign(5, std::string());
    g.ColumnTags = {0, 0, 2, 3, 4};
    g.Width = 364;
    b.Row();
    b.Label("lbl" + Pre + "_Snobi", "始点伸び返り量", 90);
    b.Edit("edt" + Pre + "_Snobi", "0", 60);
    b.Label("lbl" + Pre + "_Enobi", "終点伸び返り量", 90);
    b.Edit("edt" + Pre + "_Enobi", "0", 60);
    b.Row();
    b.Label("lbl" + Pre + "_Zure", "ずらし量", 90);
    b.Edit("edt" + Pre + "_Zure", "0", 60);
    b.Row();
    b.Label("", "識別名称", 90);
    b.Edit("edt" + Pre + "_Nam", "", 200);
}

void Studs(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    // The row builders are buttons, not member list buttons.
    MemberSetPage(Pages[44], "NukiInp", 0);
    TPanelControl& titles = Pages[44]["grdNukiInp"];
    // Fills the grid's single row with the column titles, leaving the first blank. The list
    // replaces the five empty cells, so it must have five entries itself. The other two grids keep
    // their empty cells here.
    titles.Cells = {"", "高さ", "材種・等級", "Ｗ", "Ｈ"};
    MemberSetPage(Pages[52], "BordInp", 0);
    // These pages share the builder but do not show its last fields, so the unused ones are
    // switched off by name after it has run. They still exist and keep their "0".
    for (const char* n : {"lblBordInp_Snobi", "edtBordInp_Snobi", "lblBordInp_Enobi", "edtBordInp_Enobi",
                          "lblBordInp_Zure", "edtBordInp_Zure"})
        Pages[52][n].Visible = false;
    MemberSetPage(Pages[55], "DouBInp", 0);
    for (const char* n : {"lblDouBInp_Zure", "edtDouBInp_Zure"}) Pages[55][n].Visible = false;
    {
        TPanelPage& P = Pages[49];
        TBuilder b{P};
        // The height is that of the member row alone, since the two panels below it are hidden for
        // good.
        P.Height = 40;
        b.Member("材", "cmbMabaUkInpZai", "cmbMabaUkInpTou", "cmbMabaUkInpW", "cmbMabaUkInpH", "btnMabaUkInpMast", 0);
        Box(b, "pnlMabaUkInp_UD");
        b.Check("chkMabaUkInp_U", "上に配置");
        b.Check("chkMabaUkInp_D", "下に配置", true);
        Box(b, "pnlMabaUkInp_Top");
        b.Check("chkMabaUk_Top", "高さを指示").Enabled = false;
        b.Label("lblMabaUk_Top", "土台天～", 60).Enabled = false;
        b.Edit("edtMabaUk_Top", "0", 60).Enabled = false;
        EndBox(b);
        // The contents are named next to their panels, so a control added to either panel has to
        // be added to this list too.
        HideForGood(P, {"pnlMabaUkInp_UD", "pnlMabaUkInp_Top", "chkMabaUkInp_U", "chkMabaUkInp_D", "chkMabaUk_Top",
                        "lblMabaUk_Top", "edtMabaUk_Top"});
    }
    {
        TPanelPage& P = Pages[58];
        TBuilder b{P};
        P.Width = 480;
        P.Height = 160;
        b.Member("間柱", "cmbMabaInp_MZai", "cmbMabaInp_MTou", "cmbMabaInp_MW", "cmbMabaInp_MH", "", 0);
        // The two rows pass the tags 0 and 41, the same pair as the studs and module studs of the
        // wall page.
        b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbMabaInp_MMZai", "cmbMabaInp_MMTou", "cmbMabaInp_MMW", "cmbMabaInp_MMH", "", 41);
        b.Field("ピッチ", "edtMabaInp_MPic", "455");
        b.Check("chkMabaInp_MPicf", "均等", true);
        b.Row();
        // Unlike on the wall pages, these notch checks come without a kind combo and without a
        // tag, and they keep their widgets.
        b.Check("chkMabaInp_MC1", "上間柱欠き", true);
        b.Check("chkMabaInp_MC2", "下間柱欠き", true);
        b.Check("chkMabaInp_FlplCut", "床合板に欠き有り");
        HideForGood(P, {"chkMabaInp_MPicf", "chkMabaInp_FlplCut"});
    }
}

}  // namespace

// The five calls write to different pages, so their order does not matter. The highest index used
// is 116, and std::array does not check an index given in brackets, so cPageCount has to be larger
// than that.
void DeclareColumnWallPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    Columns(Pages);
    Openings(Pages);
    Walls(Pages);
    Studs(Pages);
    Storm(Pages[108]);
}
