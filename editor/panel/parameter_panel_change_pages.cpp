/*
 * Lays out the controls of the change pages in a shared page array. DeclareChangePages hands
 * chosen slots of that array to layout functions, which wrap a TPanelPage in a TBuilder and add
 * rows, fields and groups in order. The control names, radio group keys and tags given here are
 * what the readers and handlers use later to find controls and turn choices into stored values, so
 * a change to one has to be made on both sides. Start states matter too, because some handlers
 * adjust a control relative to what is already shown.
 */
#include "editor/panel/parameter_panel.h"
#include "editor/panel/parameter_panel_builder.h"

namespace {

void MaterialChange(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 240;
    P.Height = 60;
    b.Row();
    b.Label("lblZaisyuChg", "材", 20);
    b.Combo("cmbZaisyuChg", 93);
    b.Combo("cmbZaisyuChgT", 93);
}

void RafterEnd(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 240;
    P.Height = 60;
    b.Row();
    b.Combo("cmbTaruChgEdg", 200);
}

// The doubled-beam pages share their layout; the bolt row is never shown.
void DoubledBeamBolts(TPanelPage& P, const std::string& Pre, bool Heights, const char* Second, const char* Third) {
    TBuilder b{P};
    P.Width = 300;
    // The lower height goes with leaving out the two height fields below.
    P.Height = Heights ? 240 : 160;
    // Names grow from Pre: "BBoltInp" gives edtBBoltInp_Mov and "BBoltInpUD" gives
    // edtBBoltInpUD_Mov. The readers spell these names out in full.
    b.Field("移動量", "edt" + Pre + "_Mov", "0", 70);
    if (Heights) {
        b.Field("高さａ", "edt" + Pre + "_Taka1", "0", 70);
        b.Field("高さｂ", "edt" + Pre + "_Taka2", "0", 70);
    }
    b.Group("grp" + Pre + "_Zabori", "座堀");
    // Tags 0, 1 and 2 go straight into the record's Counterbore value. On page 42 the captions of
    // buttons 1 and 2 are replaced by compass directions when ReadBBoltInp fills the page.
    b.Radio("rdo" + Pre + "_Z0", "なし", Pre + "Z", 0, true);
    b.Radio("rdo" + Pre + "_Z1", Second, Pre + "Z", 1);
    b.Radio("rdo" + Pre + "_Z2", Third, Pre + "Z", 2);
    b.Group("pnl" + Pre + "1", "");
    b.Label("", "ボルト", 50);
    b.Combo("cmb" + Pre + "_Bolt", 150);
    P.CurrentParent.clear();
    // The joined names are temporaries that live until the end of this statement, so the pointers
    // are valid during the call but not after it.
    HideForGood(P, {("pnl" + Pre + "1").c_str(), ("cmb" + Pre + "_Bolt").c_str()});
}

// The older hold-down page: set up, handled, never read.
void OldHoldDown(TPanelPage& P) {
    TBuilder b{P};
    b.Row();
    b.Label("", "名称", 40);
    b.Combo("cmbHdwnInp_Name", 180);
    b.Field("距離", "edtHdwnInp_Dist", "0", 60);
    b.Row();
    // Tags 0 and 1 tell chkHdwnInp_BtmClick which machining box follows the tick.
    b.Check("chkHdwnInp_Btm", "柱脚側", true).Tag = 0;
    b.Check("chkHdwnInp_BtmKako", "加工");
    b.Row();
    b.Check("chkHdwnInp_Top", "柱頭側").Tag = 1;
    // Starts disabled because its own box above starts unticked; the 柱脚側 pair starts ticked.
    b.Check("chkHdwnInp_TopKako", "加工").Enabled = false;
}

void HoldDownChange(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 340;
    P.Height = 250;
    b.Row();
    b.Label("", "名称", 40);
    b.Combo("cmbHdwnChgNew_N", 180).Tag = 3;
    b.Row();
    b.Label("", "P", 20);
    b.Edit("edtHdwnChgNew_P", "0", 60);
    b.Label("", "芯ズレ", 50);
    b.Edit("edtHdwnChgNew_Z", "0", 60);
    b.Row();
    b.Check("chkHdwnChgNew_K", "加工");
    b.Check("chkHdwnChgNew_Z1", "自材座堀");
    b.Check("chkHdwnChgNew_Z2", "相手座堀");
    // chkHdwnChgNew_Z2Click switches the contents of this group by its name, so an input meant to
    // follow that switch belongs inside it.
    b.Group("grpHdwnChgNew_Keisan", "計算用");
    b.Label("", "座金寸法[㎜]", 90);
    b.Edit("edtHdwnChgNew_ZaganeSize", "0", 60);
    b.Row();
    b.Label("", "基礎埋込長さ[㎜]", 110);
    b.Edit("edtHdwnChgNew_KisoLong", "0", 60);
    b.Row();
    b.Check("chkHdwnChgNew_Fuck", "フック");
    P.CurrentParent.clear();
}

void BulkHiuchi(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 380;
    P.Height = 300;
    b.Row();
    b.Label("", "金物符号", 60);
    b.Combo("cmbHiuchiChgA", 200);
    b.Row();
    b.Label("", "W寸法", 50);
    // The three sizes are display boxes: cmbHiuchiChgAChange writes them from the master row, and
    // ReadPage106 reads them back from here.
    b.Edit("EdtHiuchiChgA_W", "", 60).Enabled = false;
    b.Label("", "Ｈ寸法", 50);
    b.Edit("EdtHiuchiChgA_H", "", 60).Enabled = false;
    b.Label("", "距離", 40);
    b.Edit("EdtHiuchiChgA_Spc", "", 60).Enabled = false;
    b.Row();
    b.Radio("RdoHiuchiChgA_Z1", "材中心", "HiuchiChgAZ", 0);
    // Tag 1 means measured to the top of the member. It starts checked, which is why the H / 2
    // label below starts hidden and the note speaks of the top.
    b.Radio("RdoHiuchiChgA_Z2", "材上端", "HiuchiChgAZ", 1, true);
    b.Row();
    b.Label("", "高さ", 40);
    b.Edit("edtHiuchiChgA_Z", "", 70);
    b.Label("lblHiuchiChgA_H2", "H / 2", 40).Visible = false;
    b.Label("lblHiuchiChgA_ZNote", "（材上端まで）", 100);
    b.Group("pnlHiuchiChgA4", "化粧");
    b.Radio("RdoHiuchiChgA_cf0", "化粧なし", "HiuchiChgACf", 0);
    b.Radio("RdoHiuchiChgA_cf1", "あらわし", "HiuchiChgACf", 1);
    // The tag is 3, not 2: ReadPage106 returns it unchanged as the finish code, so the gap must
    // stay.
    b.Radio("RdoHiuchiChgA_cf3", "サンダー", "HiuchiChgACf", 3);
    P.CurrentParent.clear();
    b.Row();
    P.Add(TPanelControlKind::Image, "imgHiuchiChgA").Width = 120;
}

// The panel-frame pages are kept in the model only: no operation shows them.
void PanelFramePages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TBuilder b{Pages[83]};
        b.Field("本数", "edtPWWakuCnt", "3", 30);
    }
    {
        TBuilder b{Pages[84]};
        b.Member("枠材", "", "", "cmbPWWakuSizW", "cmbPWWakuSizH", "");
    }
    {
        TBuilder b{Pages[85]};
        b.Group("grpPWWakuPit", "配置位置");
        b.Radio("rdoPWWakuPit_0", "壁位置の建物ﾓｼﾞｭｰﾙに従う", "PWWakuPit", 0, true);
        b.Row();
        b.Radio("rdoPWWakuPit_1", "固定ﾋﾟｯﾁで配置する", "PWWakuPit", 1);
        b.Field("固定ﾋﾟｯﾁ", "edtPWWakuPit", "3", 40);
        Pages[85].CurrentParent.clear();
    }
    {
        TBuilder b{Pages[86]};
        b.Row();
        b.Label("", "枠材種類", 70);
        b.Combo("cmbPWWakuInpMaster", 150);
        b.Member("", "", "", "cmbPWWakuInpW", "cmbPWWakuInpH", "");
    }
    TBuilder{Pages[93]}.Check("CB_PWWallND", "ノックダウン");
    TBuilder{Pages[94]}.Check("CB_PWWakuPC", "プレカット");
    {
        TBuilder b{Pages[95]};
        b.Group("grpMenCutP", "基点");
        for (int i = 1; i <= 9; ++i) {
            // A new row starts at 1, 4 and 7, giving a three by three grid with tags 1 to 9.
            if (i % 3 == 1) b.Row();
            b.Radio("rbMenCutP" + std::to_string(i), "", "MenCutP", i, i == 1);
        }
        Pages[95].CurrentParent.clear();
        b.Field("X移動", "edtMenCutX", "0", 60);
        b.Field("Y移動", "edtMenCutY", "0", 60);
        b.Field("横幅", "edtMenCutW", "0", 60);
        b.Field("縦幅", "edtMenCutH", "0", 60);
    }
    TBuilder{Pages[100]}.Check("cbWakuPosiIN", "内側に配置する");
    {
        TBuilder b{Pages[111]};
        b.Row();
        b.Label("", "枠材種類", 70);
        b.Combo("cmbPWWakuZokMaster", 150).Tag = 1;
    }
}

}  // namespace

// The slot numbers must agree with the page constants of the readers. The highest one used is 112,
// so cPageCount has to be at least 113; indexing a std::array does no range check.
void DeclareChangePages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    MaterialChange(Pages[36]);
    RafterEnd(Pages[41]);
    DoubledBeamBolts(Pages[42], "BBoltInp", true, "手前", "奥");
    DoubledBeamBolts(Pages[112], "BBoltInpUD", false, "下", "上");
    OldHoldDown(Pages[48]);
    {
        // The older change page: only its name list is set up.
        TBuilder b{Pages[61]};
        b.Row();
        b.Label("", "名称", 40);
        b.Combo("cmbHdwnChg_Name", 180);
    }
    HoldDownChange(Pages[69]);
    BulkHiuchi(Pages[106]);
    PanelFramePages(Pages);
}
