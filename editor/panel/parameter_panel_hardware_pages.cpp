/*
 * Declares the controls of the hardware, ceiling, generic member, bulk change and vent layer
 * pages. DeclareHardwarePages passes each page to a function that adds rows, groups and controls
 * through a TBuilder, so the order of the calls is the order of the layout. A group becomes the
 * parent of what follows until CurrentParent is cleared. Control names are the keys by which other
 * panel code finds the controls, for example when the project defaults are loaded, so renaming one
 * here breaks those lookups.
 */
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_builder.h"

namespace {

using K = TPanelControlKind;

void Hiuchi(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 380;
    P.Height = 300;
    b.Row();
    b.Label("", "金物符号", 60);
    b.Combo("KanaCmbBox2", 200).MasterList = true;
    b.Row();
    b.Label("", "W寸法", 50);
    // The two sizes and the distance start disabled, so they display values and take no typing
    // until other code enables them.
    b.Edit("WEdit", "0", 60).Enabled = false;
    b.Label("", "Ｈ寸法", 50);
    b.Edit("HEdit", "0", 60).Enabled = false;
    b.Label("", "距離", 40);
    b.Edit("SpcEdit", "0", 60).Enabled = false;
    b.Row();
    b.Radio("rdoHiuchiZ1", "材中心", "HiuchiZ", 0);
    // The start choice is the member's top edge. The labels below agree with it: the note about
    // the top edge is visible and the "H / 2" label starts hidden. A change of the default button
    // needs both labels changed too.
    b.Radio("rdoHiuchiZ2", "材上端", "HiuchiZ", 1, true);
    b.Row();
    b.Label("", "高さ", 40);
    b.Edit("edtHiuchiZ", "0", 70);
    b.Label("lblHiuchiH2", "H / 2", 40).Visible = false;
    b.Label("lblHiuchiZNote", "（材上端まで）", 100);
    b.Group("pnlHiuchiInp_cf", "化粧");
    // The number in each button's name is its group value, and 2 is skipped: サンダー is 3. The bulk
    // change pages use the same values 0, 1 and 3, so do not renumber them to close the gap.
    b.Radio("rdoHiuchiCf0", "化粧なし", "HiuchiCf", 0, true);
    b.Radio("rdoHiuchiCf1", "あらわし", "HiuchiCf", 1);
    b.Radio("rdoHiuchiCf3", "サンダー", "HiuchiCf", 3);
    P.CurrentParent.clear();
}

// Adds one end of the hold-down page. Side is "T" for the column top or "B" for the base and
// becomes part of every control name, so "T" gives cmbHdwnInpNew_Tn and edtHdwnInpNew_Tp. Only the
// base starts checked.
void HoldDownSide(TBuilder& b, const char* Side, const char* Caption, int Tag) {
    const std::string s(Side);
    b.Group("grpHdwnInpNew_" + s, "");
    b.Check("chkHdwnInpNew_" + s, Caption, s == "B").Tag = Tag;
    b.Row();
    b.Label("", "名称", 40);
    // The combo's tag counts from 1 (top 1, base 2), while the check box above gets 0 and 1 from
    // the caller. Code that reads the tags must not mix the two.
    b.Combo("cmbHdwnInpNew_" + s + "n", 180).Tag = s == "T" ? 1 : 2;
    b.Row();
    b.Label("", "P", 20);
    b.Edit("edtHdwnInpNew_" + s + "p", "0", 60);
    b.Label("", "芯ズレ", 50);
    b.Edit("edtHdwnInpNew_" + s + "m", "0", 60);
    b.Row();
    b.Check("chkHdwnInpNew_" + s + "k", "加工");
    b.Check("chkHdwnInpNew_" + s + "z1", "自材座堀");
    b.Check("chkHdwnInpNew_" + s + "z2", "相手座堀");
}

void HoldDowns(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 360;
    P.Height = 330;
    HoldDownSide(b, "T", "柱頭側", 0);
    HoldDownSide(b, "B", "柱脚側", 1);
    b.Group("grpHdwnInpNew_Keisan", "計算用");
    b.Label("", "座金寸法[㎜]", 90);
    b.Edit("edtHdwnInpNew_ZaganeSize", "0", 60);
    b.Row();
    b.Label("", "基礎埋込長さ[㎜]", 110);
    b.Edit("edtHdwnInpNew_KisoLong", "0", 60);
    b.Row();
    b.Check("chkHdwnInpNew_Fuck", "フック");
    P.CurrentParent.clear();
    // The machining boxes are never shown.
    HideForGood(P, {"chkHdwnInpNew_Tk", "chkHdwnInpNew_Bk"});
}

// Adds one member row whose four combos are named from Pre, as in cmbClplSitaji_Turigi_Zai, _Tou,
// _W and _H. A null Pitch leaves out the pitch edit. Default is read only when Pitch is given, so
// both can be null together.
void CeilingMember(TBuilder& b, const char* Caption, const std::string& Pre, const char* Pitch, const char* Default) {
    b.Member(Caption, Pre + "_Zai", Pre + "_Tou", Pre + "_W", Pre + "_H", "");
    if (Pitch) {
        b.Label("", "ピッチ", 40);
        b.Edit(Pitch, Default, 50);
    }
}

void Ceiling(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 560;
    P.Height = 420;
    b.Group("grpClplSitaji_Nobuchi", "野縁");
    CeilingMember(b, "野縁", "cmbClplSitaji_Nobuchi", "edtClplSitaji_Nobuchi_Pichi", "303");
    CeilingMember(b, "野縁受", "cmbClplSitaji_NobuchiUK", "edtClplSitaji_NobuchiUK_Pichi", "910");
    CeilingMember(b, "周囲野縁", "cmbClplSitaji_ONobuchi", nullptr, nullptr);
    b.Row();
    b.Label("", "端部クリア", 70);
    b.Edit("edtClplSitaji_Nobuchi_Clr", "0", 50);
    b.Group("grpClplSitaji_Turi", "吊木");
    CeilingMember(b, "吊木", "cmbClplSitaji_Turigi", "edtClplSitaji_Turigi_Pichi", "910");
    CeilingMember(b, "吊木受", "cmbClplSitaji_TurigiUK", "edtClplSitaji_TurigiUK_Pichi", "910");
    CeilingMember(b, "吊木受支持梁", "cmbClplSitaji_TuriUKBeam", nullptr, nullptr);
    // Ends the hanger group, so that the ceiling height and the kind buttons belong to the page
    // itself.
    P.CurrentParent.clear();
    b.Row();
    b.Label("", "FL～天井高さ", 90);
    b.Edit("edtClplSitaji_Z", "0", 60);
    // The button order and the values differ: the eaves button comes first but has value 1, while
    // the ceiling button has 0 and is the start choice.
    b.Radio("rdoClplSitaji_N", "軒天下地", "ClplKind", 1);
    b.Radio("rdoClplSitaji_C", "天井下地", "ClplKind", 0, true);
    b.Group("grpClplSitaji_Wari", "割付方向");
    b.Radio("rdoClplSitaji_WariX", "縦方向", "ClplWari", 0, true);
    b.Radio("rdoClplSitaji_WariY", "横方向", "ClplWari", 1);
    b.Group("grpClplSitaji_Kbai", "");
    b.Check("chkClplSitaji_Kbai", "勾配");
    b.Label("", "分子", 30);
    // The "0" here and in the denominator are only placeholders until LoadProjectDefaults writes
    // the project's slope, 4 / 10 if none is stored.
    b.Edit("edtClplSitaji_Bunsi", "0", 50);
    b.Label("", "分母", 30);
    b.Edit("edtClplSitaji_Bunbo", "0", 50);
    b.Label("", "方向", 30);
    TPanelControl& dir = b.Combo("cmbClplSitaji_KbaiMuki", 90);
    dir.Combo.Items.Add("縦方向↑");
    dir.Combo.Items.Add("横方向→");
    // Selects 縦方向 once both lines exist; the lines' order fixes the index, 0 for vertical and 1
    // for horizontal.
    dir.Combo.Select(0);
    P.CurrentParent.clear();
}

void GenericMember(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 420;
    P.Height = 260;
    b.Group("pnlGeneInp_Size", "");
    b.Member("", "cmbGeneInpZai", "cmbGeneInpTou", "cmbGeneInpW", "cmbGeneInpH", "", 48);
    P.CurrentParent.clear();
    b.Row();
    // Grids are added on the page directly, after the group is closed and a new row is begun, so
    // the grid stands below the size panel.
    TPanelControl& g = P.Add(K::Grid, "grdGeneData");
    g.Cols = 2;
    g.Width = 380;
}

// Every row of 横材変更 can be left unchanged: the combos get an empty first
// line and the radio groups a 変更しない.
void BulkHorizontal(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 360;
    P.Height = 330;
    b.Group("pnlYokoChg_1", "");
    b.Label("lblYokoChgZai", "材", 30);
    b.Combo("cmbYokoChgZai", 93);
    b.Combo("cmbYokoChgTou", 70);
    b.Label("lblYokoChgW", "Ｗ", 18);
    b.Combo("cmbYokoChgW", 60, true);
    b.Label("lblYokoChgH", "Ｈ", 18);
    b.Combo("cmbYokoChgH", 60, true);
    b.Group("pnlYokoChgTyp", "");
    b.Label("lblYokoChgTyp", "種類", 30);
    b.Combo("cmbYokoChgTyp", 120);
    b.Group("pnlYokoChg_3", "");
    b.Label("lblYokoChgZ", "上端", 120);
    b.Edit("edtYokoChgZ", "", 70);
    b.Group("pnlYokoChg_4", "");
    b.Label("lblYokoChgPlus", "上端高さからの＋値", 120);
    b.Edit("edtYokoChgPlus", "", 70);
    b.Group("pnlYokoChg_5", "");
    b.Label("lblYokoChgX", "X移動", 40);
    b.Edit("edtYokoChgX", "", 60).Hint = "Ｘ座標移動値";
    b.Label("lblYokoChgY", "Y移動", 40);
    b.Edit("edtYokoChgY", "", 60).Hint = "Ｙ座標移動値";
    b.Group("pnlYokoChgE", "");
    b.Label("lblYokoChgX_E", "X移動", 40);
    b.Edit("edtYokoChgX_E", "", 60);
    b.Label("lblYokoChgY_E", "Y移動", 40);
    b.Edit("edtYokoChgY_E", "", 60);
    b.Group("pnlYokoChg_cf", "");
    // Value -1 stands for "leave unchanged" and is the start choice, which keeps it apart from 0,
    // a real change to 化粧無し.
    b.Radio("RdoYokoChgcf00", "変更しない", "YokoChgCf", -1, true);
    b.Radio("RdoYokoChgcf11", "化粧無し", "YokoChgCf", 0);
    b.Radio("RdoYokoChgcf12", "あらわし", "YokoChgCf", 1);
    b.Radio("RdoYokoChgcf14", "サンダー", "YokoChgCf", 3);
    b.Group("pnlYokoChgDan", "");
    b.Check("chkYokoChgDan", "断面算定用入力梁成最小値");
    b.Group("pnlYokoChgVerti", "");
    b.Check("chkYokoChgVerti", "屋根面に垂直");
    b.Group("pnlYokoChgObiki", "");
    // Builds the same four buttons for the start and the end of the member. The value is one less
    // than the index: i = 2 at the start gives RdoYokoChgObikiS2 with caption 7.5 and value 1, and
    // i = 0 gives -1 for unchanged.
    for (const char* end : {"S", "E"}) {
        b.Group(std::string("grpYokoChgObiki") + end, *end == 'S' ? " 始点側クリア " : " 終点側クリア ");
        const std::string group = std::string("YokoChgObiki") + end;
        const char* captions[] = {"変更しない", "なし", "7.5", "124.5"};
        for (int i = 0; i < 4; ++i)
            b.Radio("RdoYokoChgObiki" + std::string(end) + std::to_string(i), captions[i], group, i - 1, i == 0);
    }
    P.CurrentParent.clear();
    // Hidden for good; their controls still go in and come back unchanged.
    for (const char* row : {"pnlYokoChgDan", "pnlYokoChg_4", "pnlYokoChgVerti", "pnlYokoChgObiki", "pnlYokoChgE"})
        P[row].Visible = false;
}

void SpeciesByKind(TPanelPage& P) {
    P.Height = 280;
    // Moves on one row by hand, since this page adds its grid without a builder.
    ++P.CurrentRow;
    TPanelControl& g = P.Add(K::Grid, "AdvZaisyuChg_All");
    g.Cols = 2;
    g.Width = 357;
    // Column 1 holds species codes, "-1" shown as 変更無し.
    g.ColumnTags = {0, 5};
}

void BulkMember(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 360;
    P.Height = 330;
    b.Group("pnlYokoChgA_Zai", "");
    b.Label("", "材", 30);
    b.Combo("cmbYokoChgA_Zai", 93);
    b.Combo("cmbYokoChgA_Tou", 70);
    b.Group("pnlYokoChgA_Cf", "");
    // No button starts checked here and there is no -1 entry, unlike the finish group of
    // BulkHorizontal. Code that reads the group must expect that nothing is chosen.
    b.Radio("RdoYokoChgA_cf1", "化粧無し", "YokoChgACf", 0);
    b.Radio("RdoYokoChgA_cf2", "あらわし", "YokoChgACf", 1);
    b.Radio("RdoYokoChgA_cf4", "サンダー", "YokoChgACf", 3);
    b.Group("pnlYokoChgA_Z", "");
    b.Label("lblYokoChgA_Z", "上端", 120);
    b.Edit("EdtYokoChgA_Z", "", 70);
    b.Group("pnlYokoChgA_Colm", "");
    b.Check("chkYokoChgA_Btm", "柱脚勝ち");
    b.Check("chkYokoChgA_Top", "柱頭勝ち");
    b.Check("chkYokoChgA_Roof", "屋根まで伸ばす");
    b.Group("pnlYokoChgA_Maba", "");
    b.Check("chkYokoChgA_MC1", "上間柱欠き");
    b.Check("chkYokoChgA_MC2", "下間柱欠き");
    b.Group("grpYokoChgA_Suji", " 筋違い⇔床 ");
    b.Group("pnlYokoChgA_WH", "");
    b.Label("", "Ｗ", 18);
    b.Combo("cmbYokoChgA_W", 60, true);
    b.Label("", "Ｈ", 18);
    b.Combo("cmbYokoChgA_H", 60, true);
    b.Group("pnlYokoChgA_T", "");
    b.Label("", "厚み", 30);
    b.Combo("cmbYokoChgA_T", 60, true);
    b.Group("pnlYokoChgA_MabaY", "");
    b.Check("chkYokoChgA_YC", "床合板に欠き有り");
    P.CurrentParent.clear();
}

// The six batten kinds of the vent layer pages.
void VentKinds(TBuilder& b, const char* Prefix) {
    const char* captions[6] = {"通気層胴縁",       "通気層胴縁 合い欠き", "通気層胴縁 横下地",
                               "通気層貫 合い欠き", "通気層貫 横下地",     "通気層貫 (5ミリ欠き・合い欠き)"};
    for (int i = 0; i < 6; ++i) {
        b.Row();
        b.Radio(std::string(Prefix) + std::to_string(i), captions[i], Prefix, i, i == 0);
    }
}

}  // namespace

// Builds each page in the shared array in place. The array index is the page number that the rest
// of the panel uses.
void DeclareHardwarePages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    Hiuchi(Pages[77]);
    HoldDowns(Pages[68]);
    // Starts page 98 afresh so that Ceiling does not add to controls already there. The caption
    // and panel name are read from the old page before the assignment replaces it.
    Pages[98] = TPanelPage(98, Pages[98].Caption, Pages[98].PanelName);
    Ceiling(Pages[98]);
    GenericMember(Pages[99]);
    SpeciesByKind(Pages[66]);
    BulkMember(Pages[105]);
    BulkHorizontal(Pages[96]);
    {
        // Pages 109 and 110 are not reset: the six buttons are added to what the page already
        // holds. Different prefixes keep the choice on one page apart from the other.
        TBuilder b{Pages[109]};
        VentKinds(b, "RdoTsuukiSoChg_");
    }
    {
        TBuilder b{Pages[110]};
        VentKinds(b, "RdoTsuukiSoOfs_");
    }
}
