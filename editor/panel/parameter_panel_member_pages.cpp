// The controls of the region, temporary line, move, load, foundation,
// joist, floor panel, horizontal member, text and name pages.

#include <string>

#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_builder.h"

namespace {

using K = TPanelControlKind;

// Adds one group named Row holding six check boxes, named Prefix plus 1 to 5 and Prefix plus R, so
// "chkTmpOfsC" gives chkTmpOfsC1 to chkTmpOfsC5 and chkTmpOfsCR. It opens its own row and leaves
// CurrentParent empty, so controls added after the call sit at page level.
void StoreyRow(TBuilder& b, const std::string& Prefix, const char* Row) {
    b.Row();
    // The parent is cleared before the group is added and set to it afterwards. Otherwise the
    // group would land inside whatever group the caller had left open.
    b.P.CurrentParent.clear();
    b.P.Add(K::Group, Row, "");
    b.P.CurrentParent = Row;
    const char* storeys[] = {"１階", "２階", "３階", "４階", "５階"};
    // The names count from 1 and the captions from 0, so i = 3 pairs Prefix3 with storeys[2], ３階.
    // These five start disabled. The roof box below does not, so it can be ticked before any
    // storey box is enabled.
    for (int i = 1; i <= 5; ++i) b.Check(Prefix + std::to_string(i), storeys[i - 1]).Enabled = false;
    b.Check(Prefix + "R", "Ｒ階");
    b.P.CurrentParent.clear();
}

// The 図面選択 row, which every reader of these pages hides.
void LayoutRow(TBuilder& b, const char* Row, const char* Button) {
    b.Row();
    b.P.CurrentParent.clear();
    // Only the group is hidden; the button inside keeps its own state, so showing the row means
    // turning on the group alone.
    b.P.Add(K::Group, Row, "").Visible = false;
    b.P.CurrentParent = Row;
    b.P.Add(K::SpeedButton, Button, "図面選択").Width = 80;
    b.P.CurrentParent.clear();
}

// Starts the row itself, so a caller needs no b.Row() first, and whatever is added next continues
// the same row, as the "N" label after edtAdjstInp does. The edit is returned so that a caller can
// go on setting it, as page 31 does to disable edtHngEdgLng.
TPanelControl& LabelledEdit(TBuilder& b, const char* Label, const char* Caption, const char* Edit,
                            const char* Text, int Width = 80) {
    b.Row();
    b.Label(Label, Caption, 110);
    return b.Edit(Edit, Text, Width);
}

// The builder works on P itself, so calls through b and direct calls on P share the same current
// row and current parent and can be mixed freely, as the end of this function does.
void Region(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 470;
    P.Height = 380;
    b.Row();
    b.Label("", "名称", 70);
    b.MasterCombo("cmbRomInp", 160, false, 0);
    b.Label("", "表示名称", 70);
    b.Edit("edtRomInpDrawName", "", 150);
    b.Row();
    b.Label("", "FL～天井高", 70);
    b.Edit("edtRomInpCeil", "2400", 70);
    b.Label("", "FL高さ", 60);
    b.Edit("edtRomInpFLz", "2400", 70);
    b.Check("chkRomInpFlplWin", "床勝ち", true);
    b.Group("grpRoomInp_Keisan", "構造計算");
    b.Label("", "領域種類", 110);
    b.Combo("cmbRoomInp_dtype", 160);
    // Each entry holds a label name, its caption and the name of the combo beside it, and makes
    // one row. A further master list needs only another entry here and the first array bound
    // raised to match.
    const char* calc[4][3] = {{"lblRoomInp_Youto", "用途", "cmbRoomInp_Youto"},
                              {"lblRoomInp_CeilSiage", "天井仕上(荷重)", "cmbRoomInp_CeilSiage"},
                              {"lblRoomInp_FlplSiage", "床仕上(荷重)", "cmbRoomInp_FlplSiage"},
                              {"lblRoomInp_FlplKouM", "床構面", "cmbRoomInp_FlplKouM"}};
    for (auto& c : calc) {
        b.Row();
        b.Label(c[0], c[1], 110);
        b.MasterCombo(c[2], 200, false, 0);
    }
    b.Group("grpRoomInp_Jist", "根太");
    // Radios given the same set name, here "J", exclude one another, and the number is the value
    // of the choice. The second one passes true, so the page starts with the values typed below
    // rather than with the real data.
    b.Radio("rdoRoomInp_JFalse", "実データを使用", "J", 0);
    b.Radio("rdoRoomInp_JTrue", "この情報を使用", "J", 1, true);
    b.Row();
    // Parent is written explicitly to nest this group in grpRoomInp_Jist, whatever the current
    // parent is. CurrentParent then moves to the inner group, so that the member row and the
    // direction combo go into it.
    P.Add(K::Group, "grpRoomInp_JZai", "").Parent = "grpRoomInp_Jist";
    P.CurrentParent = "grpRoomInp_JZai";
    b.Member("材", "cmbRoomInp_JZai", "cmbRoomInp_JTou", "cmbRoomInp_JW", "cmbRoomInp_JH", "");
    b.Label("", "方向", 40);
    b.Combo("cmbRoomInp_JMuki", 80);
    P.CurrentParent.clear();
}

void TempLines(TPanelPage& Offset, TPanelPage& Angle) {
    {
        TBuilder b{Offset};
        Offset.Height = 85;
        LabelledEdit(b, "", "距離", "edtTmpOfsD", "910");
        StoreyRow(b, "chkTmpOfsC", "pnlTmpOfsC");
        LayoutRow(b, "pnlTmpOfsLay", "btnTmpOfsLay");
    }
    TBuilder b{Angle};
    Angle.Height = 135;
    b.Row();
    Angle.Add(K::Group, "pnlTmpGtoGD", "");
    Angle.CurrentParent = "pnlTmpGtoGD";
    b.Label("", "角度", 40);
    // The reference is used for the items and the selection before the next control is added, and
    // the other functions here keep to that too. Index 0 is the item "0", which agrees with the
    // starting text of the hidden edit that follows.
    TPanelControl& a = b.Combo("cmbTmpGtoG_Ang", 70, true);
    for (const char* s : {"0", "90", "180", "270"}) a.Combo.Items.Add(s);
    a.Combo.Select(0);
    b.Edit("edtTmpGtoG_Ang", "0", 60).Visible = false;
    b.Label("", "長さ", 40);
    b.Edit("edtTmpGtoG_Dst", "0", 70);
    Angle.CurrentParent.clear();
    StoreyRow(b, "chkTmpGtoGC", "pnlTmpGtoGC");
    LayoutRow(b, "pnlTmpGtoGlay", "btnTmpGtoGLay");
}

// Pages are picked by fixed number, and the number is the identity of the page. Moving a block
// within the function changes nothing, while changing its index puts the controls on another page.
void SmallPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TBuilder b{Pages[18]};
        Pages[18].Height = 40;
        b.Row();
        b.Label("BvLabel31", "移動量", 80);
        b.Edit("edtGneMov", "0", 100);
        b.Label("lblGneMov", "", 80).Visible = false;
    }
    {
        TBuilder b{Pages[50]};
        Pages[50].Height = 40;
        LabelledEdit(b, "", "高さ", "edtFlopPoly", "0");
    }
    {
        TBuilder b{Pages[73]};
        Pages[73].Height = 40;
        LabelledEdit(b, "", "荷重の加減値", "edtAdjstInp", "1");
        b.Label("", "N", 20);
        // Over an outline: its area and the value a square metre.
        b.Label("lblAdjstInpArea", "", 230).Visible = false;
    }
    {
        TBuilder b{Pages[74]};
        Pages[74].Height = 40;
        b.Row();
        b.Combo("cmbLoadSetChg", 220);
    }
    {
        TBuilder b{Pages[75]};
        Pages[75].Height = 70;
        b.Row();
        b.Label("", "天井", 50);
        b.Combo("cmbLoadSetChgR_T", 200);
        b.Row();
        b.Label("", "床", 50);
        b.Combo("cmbLoadSetChgR_Y", 200);
    }
    {
        TBuilder b{Pages[87]};
        Pages[87].Height = 40;
        b.Row();
        b.Label("", "床ばり荷重", 80);
        b.MasterCombo("cmbFlplBeam_LoadID", 200, false, 0);
    }
    {
        TBuilder b{Pages[90]};
        Pages[90].Height = 60;
        b.Group("RdoKouzouBlock_Houkou", "割付方向");
        // The values are 0 for automatic, 1 for vertical and 2 for horizontal, the same as the
        // digit that ends each name. Automatic is the starting choice.
        b.Radio("RdoKouzouBlock_Houkou0", "自動", "H", 0, true);
        b.Radio("RdoKouzouBlock_Houkou1", "縦", "H", 1);
        b.Radio("RdoKouzouBlock_Houkou2", "横", "H", 2);
    }
}

void Foundations(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TBuilder b{Pages[20]};
        Pages[20].Height = 60;
        LabelledEdit(b, "", "厚み", "edtFndInpW", "120");
        LabelledEdit(b, "lblFndInpZ", "GL～上端", "edtFndInpZ", "0");
    }
    {
        TBuilder b{Pages[21]};
        Pages[21].Height = 85;
        LabelledEdit(b, "", "高さ(H)", "edtBlkInpH", "200");
        LabelledEdit(b, "", "幅(W)", "edtBlkInpW", "100");
        LabelledEdit(b, "", "長さ(L)", "edtBlkInpL", "400");
    }
    {
        TBuilder b{Pages[22]};
        Pages[22].Height = 85;
        LabelledEdit(b, "", "高さ(H)", "edtGbmInpH", "100");
        LabelledEdit(b, "", "幅(W)", "edtGbmInpW", "300");
        // Levels are signed relative to GL, and below it is negative: the top of this beam starts
        // at -110. The depth fields follow the same sign, with -100 in edtFnbInp_GLD and -300 in
        // edtKisoInp_Df, so a new default for a depth must keep its minus.
        LabelledEdit(b, "", "GL～上端", "edtGbmInpZ", "-110");
    }
    {
        TPanelPage& P = Pages[23];
        TBuilder b{P};
        P.Width = 470;
        P.Height = 412;
        // The older single-height row: kept for its edit, never shown.
        b.Group("pnlFnbOld", "");
        b.Label("lblFnbInpZ", "GL～上端", 110);
        b.Edit("edtFnbInpZ", "0");
        // Runs after the three controls exist, because it is given their names. The label and the
        // edit are listed as well as their group, so each is marked in its own right.
        HideForGood(P, {"pnlFnbOld", "lblFnbInpZ", "edtFnbInpZ"});
        b.Group("pnlFnbNew", "");
        b.Label("", "マスター選択", 110);
        b.MasterCombo("cmbFnbInp_Select", 200, false, 0);
        LabelledEdit(b, "", "符号", "edtFnbInp_Fugo", "", 120);
        b.Row();
        b.Label("", "コンクリート", 110);
        b.MasterCombo("cmbFnbInp_Conk", 200, false, 0);
        LabelledEdit(b, "", "GLからの深さD", "edtFnbInp_GLD", "-100");
        LabelledEdit(b, "", "厚d", "edtFnbInp_H", "180");
        LabelledEdit(b, "", "上端筋かぶり厚", "edtFnbInp_TopKabH", "70");
        LabelledEdit(b, "", "下端筋かぶり厚", "edtFnbInp_BtmKabH", "70");
        // One entry a bar position: caption, combo for the bar, edit for its spacing. The loop
        // sets them out as bar, "@", spacing, each spacing starting at 200. Combo and edit share
        // the ending, such as XCT, and differ only in the cmb or edt prefix.
        const char* bars[4][3] = {{"X中央上", "cmbFnbInp_XCT", "edtFnbInp_XCT"},
                                  {"Y中央上", "cmbFnbInp_YCT", "edtFnbInp_YCT"},
                                  {"X端部下", "cmbFnbInp_XEB", "edtFnbInp_XEB"},
                                  {"Y端部下", "cmbFnbInp_YEB", "edtFnbInp_YEB"}};
        for (auto& bar : bars) {
            b.Row();
            b.Label("", bar[0], 110);
            b.MasterCombo(bar[1], 100, false, 0);
            b.Label("", "@", 20);
            b.Edit(bar[2], "200", 60);
        }
        b.Row();
        b.Check("chkFnbInp_Load", "積載荷重有無");
        b.Label("lblFnbInp_Load", "用途", 40);
        b.MasterCombo("cmbFnbInp_Load", 180, false, 0);
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[24];
        TBuilder b{P};
        P.Height = 190;
        // Each line of this page becomes a group of its own without a caption, so a whole line can
        // be addressed by one name. Calling row again also ends the previous line's group, as the
        // controls that follow go into the new one.
        auto row = [&](const char* name) {
            b.Group(name, "");
        };
        row("pnlDmpInpWH");
        b.Label("", "幅(W)", 50);
        b.Edit("edtDmpInpW", "480", 60);
        b.Label("", "高さ(H)", 50);
        b.Edit("edtDmpInpH", "200", 60);
        row("pnlDmpInpPo1");
        b.Label("", "取付位置", 70);
        // The value does not follow the order on screen: the centre comes first but is 1, and the
        // edge is 0 and starts selected. The 基準 radios below list the edge first with the same
        // values, so tell the choices apart by value, not by position.
        b.Radio("rdoDmpInpPCtr", "中心", "Po", 1);
        b.Radio("rdoDmpInpPSid", "端部から", "Po", 0, true);
        row("pnlDmpInpPo2");
        b.Label("", "取付位置", 70);
        b.Edit("edtDmpInpPo2", "", 120);
        row("pnlDmpInpBas");
        b.Label("", "ﾀﾞﾝﾊﾟｰ基準", 70);
        b.Radio("rdoDmpInpBSid", "端部", "B", 0, true);
        b.Radio("rdoDmpInpBCtr", "中心", "B", 1);
        b.Label("lblDmpInpOfs", "　～寸法", 60);
        b.Edit("edtDmpInpOfs", "0", 60);
        row("pnlDmpInpZ");
        b.Label("", "取付高さ", 70);
        b.Radio("rdoDmpInpZBas", "土台天から", "Z", 0, true);
        b.Radio("rdoDmpInpZGL", "GＬから", "Z", 1);
        // The starting -130 belongs with the radio that starts selected, the one measured from the
        // top of the sill. A change of the default radio calls for another number here.
        b.Edit("edtDmpInpZ", "-130", 60);
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[82];
        TBuilder b{P};
        P.Width = 520;
        P.Height = 560;
        b.Row();
        b.Label("", "マスター選択", 110);
        b.MasterCombo("cmbKisoInp_Select", 200, false, 0);
        LabelledEdit(b, "", "符号", "edtKisoInp_Fugo", "", 120);
        b.Row();
        b.Label("", "コンクリート", 110);
        b.MasterCombo("cmbKisoInp_Conk", 200, false, 0);
        LabelledEdit(b, "", "立上がり部の幅ｂ", "edtKisoInp_StandW", "150");
        LabelledEdit(b, "", "フーチング幅Ｂ", "edtKisoInp_FuchiW", "600");
        LabelledEdit(b, "", "GLからの高さDg", "edtKisoInp_Dg", "0");
        LabelledEdit(b, "", "GLからの深さDf", "edtKisoInp_Df", "-300");
        LabelledEdit(b, "", "フーチング厚d", "edtKisoInp_FuchiH", "150");
        b.Group("pnlkisoInp_Zure", "");
        b.Label("lblKisoInp_Zure", "芯ずれ", 60);
        // The value is the sign shown in the caption: -1, 0 or +1, with 0 selected at the start.
        // The set therefore gives the direction of the offset and not its size.
        b.Radio("btnKisoInp_ZureM", "-", "Zure", -1).Width = 40;
        b.Radio("btnKisoInp_ZureN", "0", "Zure", 0, true).Width = 40;
        b.Radio("btnKisoInp_ZureP", "+", "Zure", 1).Width = 40;
        // Closes pnlkisoInp_Zure. Without this the cover rows and the stirrup and footing rows
        // below would become children of the offset group and be shown or hidden with it.
        P.CurrentParent.clear();
        LabelledEdit(b, "", "上端筋かぶり厚", "edtKisoInp_TopKabH", "70");
        LabelledEdit(b, "", "下端筋かぶり厚", "edtKisoInp_BtmKabH", "70");
        b.Row();
        b.Check("chkKisoInp_Aba", "あばら筋フック", true);
        b.Label("", "あばら筋", 60);
        b.MasterCombo("cmbKisoInp_Aba", 100, false, 0);
        b.Label("", "@", 20);
        b.Edit("edtKisoInp_AbaPichi", "200", 60);
        b.Row();
        b.Label("lblKisoInp_Fuchi", "フーチング横筋", 110);
        b.MasterCombo("cmbKisoInp_Fuchi", 100, false, 0);
        b.Label("lblKisoInp_FuchiPichi", "@", 20);
        b.Edit("edtKisoInp_FuchiPichi", "200", 60);
        // Each entry holds the group caption, the grid and the edit for the number of bars. The
        // third grid name starts with a capital A, unlike the other three, so a name put together
        // from a common pattern would not match it exactly.
        const char* const bars[4][3] = {{"端部上端主筋", "advKisoInp_EdgeTopKin", "edtKisoInp_EdgeTopKin"},
                                        {"端部下端主筋", "advKisoInp_EdgeBtmKin", "edtKisoInp_EdgeBtmKin"},
                                        {"中央上端主筋", "AdvKisoInp_CentTopKin", "edtKisoInp_CentTopKin"},
                                        {"中央下端主筋", "advKisoInp_CentBtmKin", "edtKisoInp_CentBtmKin"}};
        for (int i = 0; i < 4; ++i) {
            b.Group("", bars[i][0]);
            b.Label("", "本数", 40);
            // The tag is the index of the bar position in the table, so the edit under 中央上端主筋
            // carries 2. Reordering the table changes these tags.
            b.Edit(bars[i][2], "1", 40).Tag = i;
            b.Row();
            TPanelControl& grid = P.Add(K::Grid, bars[i][1]);
            grid.Rows = 5;
            grid.Cols = 1;
            // Cells is filled by hand to match the size set just above: 5 rows by 1 column needs 5
            // entries. Change Rows or Cols and this count has to change with them.
            grid.Cells.assign(5, "");
            grid.Width = 120;
            grid.Tag = 6;
        }
        P.CurrentParent.clear();
    }
}

// Builds the four combo names from one prefix: "cmbJstOfs" gives cmbJstOfsZai, cmbJstOfsTou,
// cmbJstOfsW and cmbJstOfsH. The prefix is copied to a string at once, so a caller may pass the
// c_str() of a temporary. Tag goes through to Member and tells rows on the same page apart.
void JoistRow(TBuilder& b, const char* Label, const char* Prefix, int Tag) {
    const std::string p = Prefix;
    b.Member(Label, p + "Zai", p + "Tou", p + "W", p + "H", "", Tag);
}

void Joists(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TPanelPage& P = Pages[27];
        TBuilder b{P};
        P.Width = 540;
        P.Height = 230;
        b.Group("pnlJstAutJ", "根太");
        // Span is the starting choice, so the label and edit of the count are created disabled. If
        // the default moves to 本数, the Enabled states have to be swapped along with the true.
        b.Radio("rdoJstAutSpn", "スパン", "Spn", 0, true);
        b.Label("lblJstAutSpn", "", 0).Visible = false;
        b.Edit("edtJstAutSpn", "455", 60);
        b.Radio("rdoJstAutHon", "本数", "Spn", 1);
        b.Label("lblJstAutHon", "本", 20).Enabled = false;
        b.Edit("edtJstAutHon", "1", 40).Enabled = false;
        b.Combo("cmbJstAutJtyp", 90).Visible = false;
        JoistRow(b, "根太", "cmbJstAutJ", 0);
        b.Row();
        b.Label("bvlJstAutZ", "上端", 110);
        b.Edit("edtJstAutZ", "0", 60);
        b.Label("", "クリア", 50);
        b.Edit("edtJstAutClr", "0", 50);
        b.Group("pnlJstAutS", "");
        b.Check("chkJstAutSid", "際根太", true);
        // The tags 13 here and 14 for the hanger row separate these member rows from the main
        // joist row, which has 0. The row label is blank because the check box before it already
        // carries the caption.
        JoistRow(b, "", "cmbJstAutS", 13);
        b.Label("", "クリア", 50);
        b.Edit("edtJstAutSClr", "0", 50);
        b.Group("pnlJstAutH", "");
        b.Check("chkJstAutHng", "根太掛", true);
        JoistRow(b, "", "cmbJstAutH", 14);
        b.Row();
        b.Label("", "高さ", 40);
        // The value is one less than the digit in the name: rdoJstAutH1 is 0 and rdoJstAutH2 is 1.
        // The edit after them holds the distance for the second choice, measured from the
        // underside of the joist.
        b.Radio("rdoJstAutH1", "根太に揃える", "H", 0, true);
        b.Radio("rdoJstAutH2", "根の下端～", "H", 1);
        b.Edit("edtJstAutH2", "0", 50);
        b.Label("", "mm", 30);
        b.Label("", "クリア", 50);
        b.Edit("edtJstAutHClr", "0", 50);
        P.CurrentParent.clear();
        // Visible = false above is only the starting state. This separate flag marks the combo as
        // hidden for good, set directly on the control instead of through HideForGood.
        P["cmbJstAutJtyp"].HiddenForGood = true;
    }
    {
        TBuilder b{Pages[28]};
        Pages[28].Height = 70;
        LabelledEdit(b, "", "距離", "edtJstOfsD", "455");
        b.Label("", "種類", 40);
        b.Combo("cmbJstOfsJ", 100);
        JoistRow(b, "材", "cmbJstOfs", 0);
    }
    // Lays out the three single-member pages, which differ only in their names. "JstInp" gives the
    // combos cmbJstInpZai and so on, the edits edtJstInpZ and edtJstInpClr, and the group
    // pnlJstInpClr. The two label names are passed whole because they follow no common pattern.
    auto single = [&](int Page, const char* Prefix, const char* ZLabel, const char* ClrLabel) {
        TPanelPage& P = Pages[static_cast<size_t>(Page)];
        TBuilder b{P};
        P.Height = 93;
        const std::string p = Prefix;
        JoistRow(b, "材", ("cmb" + p).c_str(), 0);
        b.Row();
        b.Label(ZLabel, "上端", 110);
        b.Edit("edt" + p + "Z", "0", 60);
        b.Group("pnl" + p + "Clr", "");
        b.Label(ClrLabel, "クリア寸法", 110);
        b.Edit("edt" + p + "Clr", "0", 60);
        P.CurrentParent.clear();
    };
    single(29, "JstInp", "bvlJstInpZ", "BvLabel133");
    single(30, "HngInp", "bvlHngInpZ", "BvLabel135");
    single(46, "JstHInp", "bvlJstHInpZ", "BvLabel_JstHInpClr");
    {
        TBuilder b{Pages[31]};
        Pages[31].Height = 60;
        // The length is shown but cannot be typed over, as the edit is disabled. The input on this
        // page is the movement in the row below.
        LabelledEdit(b, "", "部材長", "edtHngEdgLng", "0").Enabled = false;
        LabelledEdit(b, "", "移動量", "edtHngEdgMov", "0");
    }
    {
        TBuilder b{Pages[32]};
        Pages[32].Height = 40;
        LabelledEdit(b, "", "高さ", "TakaE", "0");
    }
    {
        TBuilder b{Pages[33]};
        Pages[33].Height = 40;
        LabelledEdit(b, "", "本数", "edtStadHonsu", "1");
    }
    {
        TPanelPage& P = Pages[34];
        TBuilder b{P};
        P.Width = 520;
        P.Height = 260;
        b.Row();
        // Each pattern is a radio without a caption followed by its picture. Both carry the same
        // number, so a picture can be matched to its radio. The numbers run from 1 to 6, not from
        // 0, and pattern 1 starts selected.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            b.Radio("rdoFlplInpPtn" + n, "", "Ptn", i, i == 1).Width = 20;
            TPanelControl& img = P.Add(K::Image, "imgFlplInpPtn" + n);
            img.Tag = i;
            img.Width = 50;
        }
        // The digit in the edit name gives the side, not the place on screen: 1 south, 2 east, 3
        // north, 4 west, while the row reads north, west, east, south. The facing radios of page
        // 70 use the same order counted from 0, so east is 2 here and 1 there.
        b.Group("", "割付範囲ｸﾘｱ");
        b.Label("", "北", 20);
        b.Edit("edtFlplInpOclr3", "0", 50);
        b.Label("", "西", 20);
        b.Edit("edtFlplInpOclr4", "0", 50);
        b.Label("", "東", 20);
        b.Edit("edtFlplInpOclr2", "0", 50);
        b.Label("", "南", 20);
        b.Edit("edtFlplInpOclr1", "0", 50);
        P.CurrentParent.clear();
        b.Row();
        b.Label("lblFlplInpZ", "土台天から", 110);
        b.Edit("edtFlplInpZ", "0", 60);
        // This call alone passes a further name after the tag, cmbFlplInpT, so the tag has to be
        // written out as 0 to reach that argument.
        b.Member("材", "cmbFlplInpZai", "cmbFlplInpTou", "cmbFlplInpW", "cmbFlplInpH", "", 0, "cmbFlplInpT");
        b.Row();
        b.Label("", "サネ", 40);
        b.Radio("rdoFlplInpSane0", "無し", "Sane", 0);
        b.Radio("rdoFlplInpSane1", "有り", "Sane", 1, true);
    }
    {
        TPanelPage& P = Pages[35];
        TBuilder b{P};
        P.Height = 150;
        b.Row();
        const char* hints[] = {"左下を基準線に合わせる", "右下を基準線に合わせる", "右上を基準線に合わせる",
                               "左上を基準線に合わせる"};
        // The buttons go round the panel anticlockwise from the lower left: 1 lower left, 2 lower
        // right, 3 upper right, 4 upper left. Their captions are bare digits, so the hint is what
        // tells the user which corner is meant, and ShowHint has to be on.
        for (int i = 1; i <= 4; ++i) {
            TPanelControl& c = P.Add(K::SpeedButton, "btnFlopInp" + std::to_string(i), std::to_string(i));
            c.Hint = hints[i - 1];
            c.ShowHint = true;
            c.Width = 30;
        }
        b.Row();
        b.Label("", "X座標", 50);
        // The coordinates are for display and stay disabled. A position is changed through the
        // movement edits in the next row.
        b.Edit("edtFlopInpXrt", "0", 70).Enabled = false;
        b.Label("", "Y座標", 50);
        b.Edit("edtFlopInpYrt", "0", 70).Enabled = false;
        b.Row();
        b.Label("", "X移動", 50);
        b.Edit("edtFlopInpXmv", "0", 70);
        b.Label("", "Y移動", 50);
        b.Edit("edtFlopInpYmv", "0", 70);
        b.Row();
        b.Label("", "横幅", 50);
        b.Edit("edtFlopInpW", "910", 70);
        b.Label("", "縦幅", 50);
        b.Edit("edtFlopInpH", "1820", 70);
        b.Label("", "高さ", 50);
        b.Edit("edtFlopInpZ", "0", 70);
    }
    {
        TBuilder b{Pages[45]};
        Pages[45].Height = 93;
        LabelledEdit(b, "", "スパン", "edtJstHAutSpn", "455");
        JoistRow(b, "材", "cmbJstHAutJ", 0);
        b.Row();
        b.Label("bvlJstHAutZ", "上端", 110);
        b.Edit("EdtJstHAutZ", "0", 60);
        b.Label("", "クリア", 50);
        b.Edit("edtJstHAutClr", "0", 60);
    }
    {
        TBuilder b{Pages[47]};
        Pages[47].Height = 70;
        LabelledEdit(b, "", "距離", "edtJstHOfsD", "455");
        JoistRow(b, "材", "cmbJstHOfs", 0);
    }
    {
        TBuilder b{Pages[70]};
        Pages[70].Height = 60;
        b.Group("", "面方位指示");
        // The index is declared in the loop header and raised at the end of the body, after the
        // name, the value and the default test have used it. South is therefore 0 and starts
        // selected.
        for (int i = 0; const char* d : {"南", "東", "北", "西"}) {
            b.Radio("rdoGohanSEWN" + std::to_string(i), d, "D", i, i == 0);
            ++i;
        }
        Pages[70].CurrentParent.clear();
    }
    {
        TBuilder b{Pages[71]};
        Pages[71].Height = 40;
        LabelledEdit(b, "lblGeneFpEdit", "", "edtGeneFpEdit", "0");
    }
    {
        TPanelPage& P = Pages[101];
        TBuilder b{P};
        P.Height = 60;
        b.Group("pnlFlplSane1_1", "");
        b.Radio("rdbFlplSane1_Osu", "オス", "S", 0, true);
        b.Radio("rdbFlplSane1_Mesu", "メス", "S", 1);
        b.Group("pnlFlplSane1_2", "");
        b.Check("chbFlplSane1_Cut", "オス サネカット");
        P.CurrentParent.clear();
    }
}

// Despite the name this adds a combo, not a group. The heading is stored in the combo's own
// Caption instead of in a separate label, and the list gets no items here.
void ClearanceGroup(TBuilder& b, const char* Name, const char* Caption) {
    TPanelControl& c = b.Combo(Name, 120);
    c.Caption = Caption;
}

void HorizontalMembers(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TPanelPage& P = Pages[8];
        TBuilder b{P};
        P.Width = 460;
        P.Height = 190;
        b.Group("pnlBemInpDtl", "");
        b.Label("lblBemInpX", "X移動", 50);
        b.Edit("edtBemInpX", "0", 60);
        b.Label("lblBemInpY", "Y移動", 50);
        b.Edit("edtBemInpY", "0", 60);
        b.Label("lblBemInpZ", "上端", 90);
        b.Edit("edtBemInpZ", "0", 128);
        b.Check("chkBemInpRZ", "屋根高");
        b.Group("pnlBemInpE", "");
        b.Label("lblBemInpX_E", "終　X移動", 70);
        b.Edit("edtBemInpX_E", "0", 60);
        b.Label("lblBemInpY_E", "終　Y移動", 70);
        b.Edit("edtBemInpY_E", "0", 60);
        b.Group("pnlBemInpZai", "");
        b.Member("材", "cmbBemInpZai", "cmbBemInpTou", "cmbBemInpW", "cmbBemInpH", "btnBemInpMast");
        b.Group("pnlBemInpTyp", "");
        b.Label("", "種類", 70);
        b.Combo("cmbBemInpTyp", 140);
        b.Group("pnlBemInpDan", "");
        b.Check("chkBemInpDan", "断面算定用入力梁成最小値");
        b.Group("pnlBemInp_CF", "");
        // Each value is the last digit of the name less one, so rdocf14 is 3. No radio has the
        // value 2, and a value must not be taken for a position in the row.
        b.Radio("rdocf11", "化粧無し", "cf", 0, true);
        b.Radio("rdocf12", "あらわし", "cf", 1);
        b.Radio("rdocf14", "サンダー", "cf", 3);
        b.Group("PnlBemInpClr", "");
        ClearanceGroup(b, "grpBemInpClr_S", " 始点側 クリア ");
        ClearanceGroup(b, "grpBemInpClr_E", " 終点側 クリア ");
        P.CurrentParent.clear();
        // Groups are listed together with the controls inside them, so each control carries the
        // mark itself and does not rely on its parent. The call stands last because all the names
        // must have been added by then.
        HideForGood(P, {"pnlBemInpE", "lblBemInpX_E", "edtBemInpX_E", "lblBemInpY_E", "edtBemInpY_E", "pnlBemInpDan",
                        "chkBemInpDan", "rdocf14", "PnlBemInpClr", "grpBemInpClr_S", "grpBemInpClr_E",
                        "btnBemInpMast"});
    }
    // Shared by the three offset pages. Pre makes the combo and edit names, "BemOfs" giving
    // cmbBemOfsZai and edtBemOfsD. The button name is passed whole because one of them ends in Mas
    // and not Mast. Kind adds the 種類 row, which only page 9 has.
    auto offset = [&](int Page, const std::string& Pre, const char* Mast, bool Kind) {
        TPanelPage& P = Pages[static_cast<size_t>(Page)];
        TBuilder b{P};
        P.Height = 90;
        b.Member("材", "cmb" + Pre + "Zai", "cmb" + Pre + "Tou", "cmb" + Pre + "W", "cmb" + Pre + "H", Mast);
        if (Kind) {
            b.Row();
            b.Label("", "種類", 70);
            b.Combo("cmb" + Pre + "Typ", 140);
        }
        LabelledEdit(b, "", "距離", ("edt" + Pre + "D").c_str(), "910");
        HideForGood(P, {Mast});
    };
    offset(9, "BemOfs", "btnBemOfsMast", true);
    offset(15, "BasOfs", "btnBasOfsMas", false);
    offset(17, "PulOfs", "btnPulOfsMast", false);
    {
        TPanelPage& P = Pages[10];
        TBuilder b{P};
        P.Height = 70;
        LabelledEdit(b, "", "梁下との距離", "edtBmdInpZ", "0");
        b.Member("材", "cmbBmdInpZai", "cmbBmdInpTou", "cmbBmdInpW", "cmbBmdInpH", "btnBmdInpMast");
        HideForGood(P, {"btnBmdInpMast"});
    }
    // Shared by the pages for the sill and the 大引き member. Every named control takes its name from
    // Pre, so "BasInp" gives edtBasInpX, pnlBasInpDan and btnBasInpMast. The pages differ in the
    // caption of the height and in the two clearance combos, which only page 16 gets.
    auto sill = [&](int Page, const std::string& Pre, const char* ZCaption, bool Clearances) {
        TPanelPage& P = Pages[static_cast<size_t>(Page)];
        TBuilder b{P};
        P.Width = 460;
        P.Height = 100;
        b.Row();
        b.Label("lbl" + Pre + "X", "X移動", 50);
        b.Edit("edt" + Pre + "X", "0", 60);
        b.Label("lbl" + Pre + "Y", "Y移動", 50);
        b.Edit("edt" + Pre + "Y", "0", 60);
        b.Label("lbl" + Pre + "Z", ZCaption, 110);
        b.Edit("edt" + Pre + "Z", "0", 80);
        b.Member("材", "cmb" + Pre + "Zai", "cmb" + Pre + "Tou", "cmb" + Pre + "W", "cmb" + Pre + "H",
                 "btn" + Pre + "Mast");
        b.Group("pnl" + Pre + "Dan", "");
        b.Check("chk" + Pre + "Dan", "断面算定用入力梁成最小値");
        b.Group("pnl" + Pre + "E", "");
        b.Label("", "終　　　　X移動", 90);
        b.Edit("edt" + Pre + "X_E", "0", 60);
        b.Label("", "終　　　　Y移動", 90);
        b.Edit("edt" + Pre + "Y_E", "0", 60);
        if (Clearances) {
            b.Group("pnl" + Pre + "Clr", "");
            ClearanceGroup(b, ("grp" + Pre + "Clr_S").c_str(), " 始点側 クリア ");
            ClearanceGroup(b, ("grp" + Pre + "Clr_E").c_str(), " 終点側 クリア ");
        }
        P.CurrentParent.clear();
        // HideForGood is given C strings, while these names are put together at run time. The list
        // keeps the strings alive until the loop ends, so each c_str() stays valid throughout the
        // call that uses it.
        for (const std::string& n : {"pnl" + Pre + "Dan", "chk" + Pre + "Dan", "pnl" + Pre + "E", "edt" + Pre + "X_E",
                                     "edt" + Pre + "Y_E", "pnl" + Pre + "Clr", "grp" + Pre + "Clr_S",
                                     "grp" + Pre + "Clr_E", "btn" + Pre + "Mast"})
            HideForGood(P, {n.c_str()});
    };
    sill(14, "BasInp", "土台天～上端", false);
    sill(16, "PulInp", "上端", true);
    {
        TBuilder b{Pages[67]};
        Pages[67].Height = 40;
        LabelledEdit(b, "lblBeamChgZ", "", "edtBeamChgZ", "0");
    }
    {
        TPanelPage& P = Pages[76];
        TBuilder b{P};
        P.Height = 110;
        b.Group("grpBasePull_Base", "土台");
        // Two member rows share this page, and the tag separates them: 1 for the sill and 2 for
        // the 大引き.
        b.Member("", "cmbBasePull_BaseZai", "cmbBasePull_BaseTou", "cmbBasePull_BaseW", "cmbBasePull_BaseH", "", 1);
        b.Group("grpBasePull_Pull", "大引き");
        b.Member("", "cmbBasePull_PullZai", "cmbBasePull_PullTou", "cmbBasePull_PullW", "cmbBasePull_PullH", "", 2);
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[92];
        TBuilder b{P};
        P.Height = 80;
        LabelledEdit(b, "", "Hｻｲｽﾞ", "edtHisInpH", "105");
        LabelledEdit(b, "", "取付高さ", "edtHisInpZ", "0");
        b.Row();
        // The two labels are alternative explanations of the height, measured from the top of the
        // beam or from the top of the opening. Only the beam one starts visible.
        b.Label("lblHisashiB", "梁天端～庇上部までの高さ", 220);
        b.Label("lblHisashiO", "開口上部～庇上部までの高さ", 220).Visible = false;
    }
    {
        TPanelPage& P = Pages[103];
        TBuilder b{P};
        P.Height = 90;
        // The master button stays available here; on the other pages of this function that have
        // one it is hidden for good.
        b.Member("材", "cmbKasagiInpZai", "cmbKasagiInpTou", "cmbKasagiInpW", "cmbKasagiInpH", "btnKasagiInpMast");
        b.Row();
        b.Label("lblKasagiInpEdgeS", "始点伸縮", 60);
        b.Edit("EdtKasagiInpEdgeS", "0", 60);
        b.Label("lblKasagiInpEdgeE", "終点伸縮", 60);
        b.Edit("EdtKasagiInpEdgeE", "0", 60);
        b.Label("lblKasagiInpZ", "高さ", 40);
        b.Edit("EdtKasagiInpZ", "0", 60);
    }
}

void Texts(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TPanelPage& P = Pages[43];
        TBuilder b{P};
        P.Width = 420;
        P.Height = 292;
        b.Group("grpMojiInp_Moji", "文字列");
        b.Edit("mmMojiInp_Moji", "", 300);
        P.Add(K::SpeedButton, "btnMojiInp_MojiMast", "...").Width = 24;
        const char* bases[] = {"左上", "左", "左下", "上", "中", "下", "右上", "右", "右下"};
        for (int r = 0; r < 3; ++r) {
            b.Row();
            for (int c = 0; c < 3; ++c) {
                // The base points are numbered down the columns but added along the rows. The
                // second row, r = 1, gets the codes 1, 4 and 7, that is 左, 中 and 右. The bases
                // table is in code order, so caption, name and value all come from the same
                // number. Code 2, the lower left, starts selected.
                const int code = 3 * c + r;
                TPanelControl& btn = b.Radio("btnMojiInp_Base" + std::to_string(code), bases[code], "Base", code,
                                             code == 2);
                btn.Width = 50;
            }
        }
        b.Row();
        b.Label("", "文字ｻｲｽﾞ", 70);
        b.Edit("edtMojiInp_Size", "3", 40);
        b.Label("", "文字角度", 70);
        TPanelControl& ang = b.Combo("cmbMojiInp_Ang", 70, true);
        for (const char* s : {"0", "90", "180", "270"}) ang.Combo.Items.Add(s);
        ang.Combo.Select(0);
        b.Group("pnlMojiInpFont", "フォント");
        b.Combo("cmbMojiInpFont", 160);
        b.Group("grpMojiInp_Lay", "揃え・装飾");
        // The value runs against the digit in the name: Lay0 is 2, Lay1 is 1 and Lay2 is 0. Left
        // alignment, the default, is therefore stored as 2, and reading the digit instead would
        // swap left and right.
        b.Radio("rbMojiInp_Lay0", "左", "Lay", 2, true);
        b.Radio("rbMojiInp_Lay1", "中", "Lay", 1);
        b.Radio("rbMojiInp_Lay2", "右", "Lay", 0);
        b.Check("ckMojiInp_deco1", "囲み有り");
        b.Check("ckMojiInp_Deco2", "矢印有り");
        b.Group("gbMojiInp_Mov", "基点移動");
        b.Label("", "Ｘ移動", 50);
        b.Edit("edtMojiInp_MovX", "0", 60);
        b.Label("", "Y移動", 50);
        b.Edit("edtMojiInp_MovY", "0", 60);
        b.Group("pnlMojiInpLay", "");
        P.Add(K::SpeedButton, "btnMojiLay", "図面選択").Width = 80;
        P.Add(K::SpeedButton, "btnMojiLayAll", "図面選択").Width = 80;
        P.CurrentParent.clear();
        // The group is hidden only as a starting state and can be shown again, which brings back
        // btnMojiLay. btnMojiLayAll is marked for good on the next line and stays out of sight
        // even then.
        P["pnlMojiInpLay"].Visible = false;
        HideForGood(P, {"pnlMojiInpFont", "cmbMojiInpFont", "btnMojiLayAll"});
    }
    {
        TBuilder b{Pages[57]};
        Pages[57].Height = 40;
        LabelledEdit(b, "lblGneNam", "割付番号", "EdtGneNam", "0");
    }
    {
        TPanelPage& P = Pages[64];
        TBuilder b{P};
        P.Height = 90;
        LayoutRow(b, "pnlDxfInp_Zumen", "btnDxfInp_Zumen");
        StoreyRow(b, "chkDxfInp_Flr", "pnlDxfInp_Flr");
        b.Group("pnlDxfInp_Syuku", "");
        b.Radio("rdoDxfInp_SyukuZu", "図面の縮尺に合わせる", "S", 0, true);
        b.Row();
        b.Radio("rdoDxfInp_SyukuMy", "固有の縮尺", "S", 1);
        // Both halves of the ratio start disabled because the scale of the drawing is the selected
        // choice. They belong to the 固有の縮尺 radio before them.
        b.Edit("edtDxfInp_bns", "1", 50).Enabled = false;
        b.Label("", "／", 20);
        b.Edit("edtDxfInp_bnb", "1", 50).Enabled = false;
        P.CurrentParent.clear();
    }
    {
        // The section marks offered for deletion, one check box a mark.
        TPanelPage& P = Pages[56];
        P.Height = 220;
        // This page uses no builder, so the row counter is raised by hand before each control to
        // give the list and the button a row of their own.
        ++P.CurrentRow;
        P.Add(K::CheckList, "lstDanDel").Width = 240;
        ++P.CurrentRow;
        P.Add(K::SpeedButton, "btnSelect", "全選択").Width = 80;
    }
    {
        TPanelPage& P = Pages[65];
        P.Height = 330;
        ++P.CurrentRow;
        TPanelControl& g = P.Add(K::Grid, "grdWariName");
        // Only the columns and the width are set. Rows and Cells stay as they were created, so
        // they have to be filled before the grid shows any names.
        g.Cols = 2;
        g.Width = 223;
    }
    {
        TPanelPage& P = Pages[78];
        TBuilder b{P};
        P.Height = 190;
        LayoutRow(b, "pnlHojoDataInpLay", "btnHojoDataInp");
        HideForGood(P, {"btnHojoDataInp"});
        b.Group("pnlHojoDataInpL", "");
        b.Label("", "線色", 40);
        P.Add(K::Swatch, "pnlHojoDataInpC").Width = 40;
        b.Label("lblHojoDataInpS", "線種", 40);
        TPanelControl& line = b.Combo("cmbHojoDataInpS", 90);
        line.Tag = 1;
        // What matters here is the count: four entries make the indices 0 to 3 selectable. The
        // hatch type also gets four and the hatch line six. Both 線種 combos carry tag 1 and the
        // hatch type carries 2, so the tag tells what kind of pattern an index stands for.
        for (int i = 0; i < 4; ++i) line.Combo.Items.Add("");
        b.Label("", "線幅", 40);
        b.Edit("edtHojoDataInpW", "3", 40);
        b.Group("pnlHojoDataInpH", "ハッチング");
        b.Label("", "ﾀｲﾌﾟ", 40);
        TPanelControl& hatch = b.Combo("cmbHojoDataInpHT", 90);
        hatch.Tag = 2;
        for (int i = 0; i < 4; ++i) hatch.Combo.Items.Add("");
        b.Label("", "線種", 40);
        TPanelControl& hatchLine = b.Combo("cmbHojoDataInpHL", 90);
        hatchLine.Tag = 1;
        for (int i = 0; i < 6; ++i) hatchLine.Combo.Items.Add("");
        b.Label("", "ﾋﾟｯﾁ", 40);
        b.Edit("edtHojoDataInpHP", "0", 50);
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[79];
        TBuilder b{P};
        P.Width = 350;
        P.Height = 145;
        b.Group("pnlDtldInp", "寸法値位置");
        for (const char* panel : {"pnlDtldInpA", "pnlDtldInpC", "pnlDtldInpB", "pnlDtldInpD"}) {
            b.Group(panel, "");
            // The letter is read at index 10, just after "pnlDtldInp", so renaming the panels
            // would shift it. A and C get tag 1, B and D get tag 2.
            P[panel].Tag = (panel[10] == 'A' || panel[10] == 'C') ? 1 : 2;
            // Set after the group is made, to nest the panel in the outer group. The radios that
            // follow still go into the panel itself.
            P[panel].Parent = "pnlDtldInp";
            for (int x = 1; x <= 5; ++x) {
                b.Row();
                for (int y = 1; y <= 4; ++y) {
                    // The tens digit is the row and the units digit the place within it, so x = 3,
                    // y = 2 gives 32 and the name pnlDtldInpA_32. The tags run from 11 to 54 and
                    // repeat in all four panels, so a tag alone does not identify a radio. None of
                    // them starts selected.
                    const int tag = 10 * x + y;
                    TPanelControl& c = b.Radio(std::string(panel) + "_" + std::to_string(tag), "123.45",
                                               "Dtld", tag);
                    c.Width = 56;
                }
            }
        }
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[80];
        TBuilder b{P};
        P.Width = 163;
        P.Height = 143;
        b.Group("pnlDtldInp2", "寸法値位置");
        for (const char* panel : {"pnlDtldInp2A", "pnlDtldInp2C", "pnlDtldInp2B", "pnlDtldInp2D"}) {
            b.Group(panel, "");
            // The prefix is one character longer than on the page before, so the letter is at
            // index 11 here. The grouping is the same: A and C are 1, B and D are 2.
            P[panel].Tag = (panel[11] == 'A' || panel[11] == 'C') ? 1 : 2;
            P[panel].Parent = "pnlDtldInp2";
            // Three positions a panel, added in the order 2, 0, 3. The tag is the value and also
            // the end of the name, so the order on screen must not be used as an index.
            for (int tag : {2, 0, 3}) {
                TPanelControl& c = b.Radio(std::string(panel) + "_" + std::to_string(tag), "123.45", "Dtld", tag);
                c.Width = 56;
            }
        }
        P.CurrentParent.clear();
    }
    {
        TPanelPage& P = Pages[113];
        TBuilder b{P};
        P.Height = 110;
        b.Group("grpHojoLineMen", "パターン");
        b.Radio("rbHojoLineMen0", "角面（辺寸法）", "M", 0, true);
        b.Radio("rbHojoLineMen1", "角面（面寸法）", "M", 1);
        b.Row();
        b.Radio("rbHojoLineMen2", "丸面（円半径）", "M", 2);
        b.Radio("rbHojoLineMen3", "凹面（切欠）", "M", 3);
        P.CurrentParent.clear();
        // These two captions fit pattern 0, the edge dimension, which is the one selected at the
        // start.
        LabelledEdit(b, "lbHojoLineMenX", "辺寸法x", "edtHojoLineMenX", "0");
        LabelledEdit(b, "lbHojoLineMenY", "辺寸法y", "edtHojoLineMenY", "0");
    }
    {
        TPanelPage& P = Pages[114];
        TBuilder b{P};
        // Neither Width nor Height is set for this page, so it keeps the size a page has by
        // default.
        LabelledEdit(b, "", "高さ基準", "edtDanNet_Z", "0");
        LabelledEdit(b, "", "厚み", "edtDanNet_T", "0");
        LabelledEdit(b, "", "クリアランス", "edtDanNet_Clr", "0");
        b.Row();
        b.Label("", "材", 40);
        b.Combo("cmbDanNet_Zai", 100);
        b.Combo("cmbDanNet_Tou", 70);
        b.Group("grpDanNet_T2", "");
        b.Check("chkDanNet_T2", "２枚使い");
        // The second sheet starts switched off, so its thickness, label and unit are disabled to
        // match the box. The two combos after them are left as created.
        b.Label("lblDanNet_T2_1", "厚み", 40).Enabled = false;
        b.Edit("edtDanNet_T2", "0", 50).Enabled = false;
        b.Label("lblDanNet_T2_2", "mm", 30).Enabled = false;
        b.Combo("cmbDanNet_Zai1", 100);
        b.Combo("cmbDanNet_Tou1", 70);
        P.CurrentParent.clear();
    }
}

}  // namespace

// The only function here that other files can call. The helpers fill separate pages, so their
// order does not matter. Nothing empties a page first, so a second call on the same array would
// add the controls again. The highest index used is 114, and std::array does not check an index
// given in brackets, so cPageCount has to be at least 115.
void DeclareMemberPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    Region(Pages[1]);
    TempLines(Pages[2], Pages[3]);
    SmallPages(Pages);
    Foundations(Pages);
    Joists(Pages);
    HorizontalMembers(Pages);
    Texts(Pages);
}
