#include "editor/parameter_panel.h"

namespace {

using K = TPanelControlKind;

struct TPageName {
    const char* Caption;
    const char* Panel;  // nullptr: "pnl" + caption
};

// Pages by index: caption and main panel.
const std::array<TPageName, TPF301::cPageCount> kPages = {{
    {"None", ""},          {"RomInp", nullptr},     {"TmpOfs", nullptr},      {"TmpGtoG", nullptr},
    {"TmplFlrC", nullptr}, {"ClmInp", nullptr},     {"ClmOfs", nullptr},      {"ClmChg", nullptr},
    {"BemInp", nullptr},   {"BemOfs", nullptr},     {"BmdInp", nullptr},      {"OutInp", nullptr},
    {"OubInp", nullptr},   {"BasCut", nullptr},     {"BasInp", nullptr},      {"BasOfs", nullptr},
    {"PulInp", nullptr},   {"PulOfs", nullptr},     {"GneMov", nullptr},      {"DxfMov", nullptr},
    {"FndInp", nullptr},   {"BlkInp", nullptr},     {"GbmInp", nullptr},      {"FnbInp", nullptr},
    {"DmpInp", nullptr},   {"PstInp", nullptr},     {"PstMov", nullptr},      {"JstAut", "pnljstAut"},
    {"JstOfs", nullptr},   {"JstInp", nullptr},     {"HngInp", nullptr},      {"HngEdg", nullptr},
    {"HngChg", nullptr},   {"StadHonsu", nullptr},  {"FlplRect3", "pnlFlplInp"}, {"FlopGrid1", "pnlFlopInp"},
    {"ZaisyuChg", nullptr}, {"WallInp", nullptr},   {"WallInp1", nullptr},    {"WallInp3", nullptr},
    {"OpenInp", nullptr},  {"TaruChgEdg", nullptr}, {"BBoltInp", nullptr},    {"MojiInp", nullptr},
    {"NukiInp", nullptr},  {"JstHAut", "pnljstHAut"}, {"JstHInp", nullptr},   {"JstHOfs", nullptr},
    {"HdwnInp", nullptr},  {"MabaUk", "pnlMabaUkInp"}, {"FlopPoly", nullptr}, {"WallInp2", nullptr},
    {"BordInp", nullptr},  {"ColmMove", "pnlClmMov"}, {"WakuDtl", nullptr},   {"DouB", "pnlDouBInp"},
    {"DanDel", nullptr},   {"GneNam", nullptr},     {"MabaInp", nullptr},     {"DamyInp", nullptr},
    {"SyakuInp", nullptr}, {"HdwnChg", nullptr},    {"InTyo", "pnlInTyoInp"}, {"DaboInp", nullptr},
    {"DxfInp", nullptr},   {"WariName", nullptr},   {"Zaisyu_Hg", "pnlZaisyuChg_All"}, {"Beam_ChgZ", "pnlBeamChgZ"},
    {"HdwnInpNew", nullptr}, {"HdwnChgNew", nullptr}, {"GohanSEWN", nullptr}, {"GeneFpEdit", nullptr},
    {"FlplSane", nullptr}, {"AdjstInp", nullptr},   {"LoadSetChg", nullptr},  {"LoadSetChgR", nullptr},
    {"BesePull", "pnlBasePull"}, {"HiuchiInp", nullptr}, {"HojoDataInp", nullptr}, {"DtldInp", nullptr},
    {"DtldInp2", nullptr}, {"ColmDeFlg", nullptr},  {"KisoInp", nullptr},     {"PwWakuCnt", "pnlPWWakuCnt"},
    {"PWWakuSiz", nullptr}, {"PWWakuPit", nullptr}, {"PwWakuInp", "pnlPWWakuInp"}, {"FlplBeamInp", nullptr},
    {"Jidou_HasiraInp", nullptr}, {"Jidou_KouzouInp", nullptr}, {"KouzouBlock_Houkou", nullptr}, {"ClmSyaInp", nullptr},
    {"HisashiInp", nullptr}, {"PWWallND", nullptr}, {"PWWakuPC", nullptr},    {"PWMenCut", "pnlPWMenCutInp"},
    {"YokoChg", nullptr},  {"HokyoColm", nullptr},  {"ClplSitaji", nullptr},  {"DairinInp", "pnlGeneInp"},
    {"PWWakuPosi", nullptr}, {"FlplSane1", nullptr}, {"FlspInp", "pnlSpacerInp"}, {"KasagiInp", nullptr},
    {"GeneHeight", nullptr}, {"YokoChgA", nullptr}, {"HiuchiChgA", nullptr},  {"WallChgA", nullptr},
    {"StormInp", "pnlWallStorm"}, {"TsuukiSoChg", nullptr}, {"TsuukiSoOfs", nullptr}, {"PwWakuZok", "pnlPWWakuZok"},
    {"BBoltInpUD", nullptr}, {"HojoLineMen", nullptr}, {"DanNetInp", nullptr}, {"GneMovXY", nullptr},
    {"BigFrame", "pnlOpnFmInp"},
}};

// Pages with no reader, never shown.
const std::array<int, 24> kNeverShown = {4,  11, 12, 13, 19,  48,  61,  72,  83,  84,  85,  86,
                                         88, 89, 93, 94, 95, 100, 102, 104, 108, 111, 114, 115};

struct TBuilder {
    TPanelPage& P;
    TPanelControl& Label(std::string_view Name, std::string_view Caption, int Width = 60) {
        TPanelControl& c = P.Add(K::Label, Name, Caption);
        c.Width = Width;
        return c;
    }
    TPanelControl& Edit(std::string_view Name, std::string_view Text, int Width = 80) {
        TPanelControl& c = P.Add(K::Edit, Name);
        c.Text = std::string(Text);
        c.Width = Width;
        return c;
    }
    // A labelled edit on its own row.
    TPanelControl& Field(std::string_view Label, std::string_view Name, std::string_view Text, int Width = 80) {
        Row();
        this->Label("", Label, 110);
        return Edit(Name, Text, Width);
    }
    TPanelControl& Combo(std::string_view Name, int Width = 120, bool Editable = false) {
        TPanelControl& c = P.Add(Editable ? K::EditCombo : K::Combo, Name);
        c.Width = Width;
        return c;
    }
    TPanelControl& Check(std::string_view Name, std::string_view Caption, bool Checked = false) {
        TPanelControl& c = P.Add(K::Check, Name, Caption);
        c.Checked = Checked;
        c.Width = 20 + 13 * static_cast<int>(Caption.size() / 2);
        return c;
    }
    TPanelControl& Radio(std::string_view Name, std::string_view Caption, std::string_view Group, int Tag = 0,
                         bool Checked = false) {
        TPanelControl& c = P.Add(K::Radio, Name, Caption);
        c.RadioGroup = std::string(Group);
        c.Tag = Tag;
        c.Checked = Checked;
        c.Width = 24 + 13 * static_cast<int>(Caption.size() / 2);
        return c;
    }
    // A titled box; the controls added after it lie in it up to the next
    // box (a box without a name holds nothing).
    TPanelControl& Group(std::string_view Name, std::string_view Caption) {
        Row();
        P.CurrentParent.clear();
        TPanelControl& c = P.Add(K::Group, Name, Caption);
        P.CurrentParent = std::string(Name);
        Row();
        return c;
    }
    TPanelControl& MasterCombo(std::string_view Name, int Width, bool Editable, int Tag) {
        TPanelControl& c = Combo(Name, Width, Editable);
        c.Tag = Tag;
        c.MasterList = true;
        return c;
    }
    // Species, grade, width, height (and thickness) of one member, with its
    // member list button.
    void Member(std::string_view Label, std::string_view Zai, std::string_view Tou, std::string_view W,
                std::string_view H, std::string_view Mast, int Tag = 0, std::string_view T = {}) {
        Row();
        this->Label("", Label, 70);
        MasterCombo(Zai, 93, false, Tag);
        if (!Tou.empty()) MasterCombo(Tou, 70, false, Tag);
        this->Label("", "Ｗ", 18);
        MasterCombo(W, 60, true, Tag);
        this->Label("", "Ｈ", 18);
        MasterCombo(H, 60, true, Tag);
        if (!T.empty()) {
            this->Label("", "Ｔ", 18);
            MasterCombo(T, 60, true, Tag);
        }
        if (!Mast.empty()) {
            TPanelControl& b = P.Add(K::SpeedButton, Mast, "...");
            b.Tag = Tag;
            b.Width = 24;
        }
    }
    void Row() { ++P.CurrentRow; }
};

void HideForGood(TPanelPage& P, std::initializer_list<const char*> Names) {
    for (const char* n : Names)
        if (P.Has(n)) {
            P[n].HiddenForGood = true;
            P[n].Visible = false;
        }
}

void DeclareBeamInput(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 460;
    P.Height = 190;
    b.Row();
    b.Label("lblBemInpX", "X移動", 50);
    b.Edit("edtBemInpX", "0", 60);
    b.Label("lblBemInpY", "Y移動", 50);
    b.Edit("edtBemInpY", "0", 60);
    b.Label("lblBemInpZ", "上端", 90);
    b.Edit("edtBemInpZ", "0", 128);
    b.Check("chkBemInpRZ", "屋根高");
    b.Row();
    b.Label("lblBemInpX_E", "終　X移動", 70);
    b.Edit("edtBemInpX_E", "0", 60);
    b.Label("lblBemInpY_E", "終　Y移動", 70);
    b.Edit("edtBemInpY_E", "0", 60);
    b.Member("材", "cmbBemInpZai", "cmbBemInpTou", "cmbBemInpW", "cmbBemInpH", "btnBemInpMast");
    b.Row();
    b.Label("", "種類", 70);
    b.Combo("cmbBemInpTyp", 140);
    b.Row();
    b.Check("chkBemInpDan", "断面算定用入力梁成最小値");
    b.Row();
    b.Radio("rdocf11", "化粧無し", "cf", 0, true);
    b.Radio("rdocf12", "あらわし", "cf", 1);
    b.Radio("rdocf14", "サンダー", "cf", 3);
    b.Row();
    b.Label("grpBemInpClr_S", " 始点側 クリア ", 100);
    b.Label("grpBemInpClr_E", " 終点側 クリア ", 100);
    HideForGood(P, {"lblBemInpX_E", "edtBemInpX_E", "lblBemInpY_E", "edtBemInpY_E", "chkBemInpDan", "rdocf14",
                    "grpBemInpClr_S", "grpBemInpClr_E", "btnBemInpMast"});
}

void DeclareWallInput(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 400;
    b.Row();
    b.Label("bvlWallInp_Code", "壁ﾏｽﾀ(ｺｰﾄﾞ)", 100);
    b.Combo("cmbWallInp_Code", 220);
    b.Row();
    b.Label("", "壁分類", 60);
    b.Radio("rdoWallInp_S1", "外壁", "S", 0, true);
    b.Radio("rdoWallInp_S2", "内壁", "S", 1);
    b.Label("", "壁倍率", 50);
    b.Edit("edtWallInp_Bai", "0", 60);
    b.Label("", "厚さ", 40);
    b.Edit("edtWallInp_Atu", "0", 60);
    b.Group("grpWallInp_M", "間柱");
    b.Radio("rdoWallInp_M1", "無し", "M", 0, true);
    b.Radio("rdoWallInp_M2", "ピッチ割", "M", 1);
    b.Radio("rdoWallInp_M3", "均等割", "M", 2);
    b.Radio("rdoWallInp_M4", "変更ﾅｼ", "M", 3);
    b.Radio("rdoWallInp_M5", "通り芯", "M", 4);
    b.Member("間柱", "cmbWallInp_MZai", "cmbWallInp_MTou", "cmbWallInp_MW", "cmbWallInp_MH", "btnWallInp_MMast", 0);
    b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbWallInp_MMZai", "cmbWallInp_MMTou", "cmbWallInp_MMW", "cmbWallInp_MMH",
             "btnWallInp_MMMast", 41);
    b.Field("ピッチ", "edtWallInp_MPic", "455");
    b.Check("chkWallInp_MPicf", "均等", true);
    b.Label("", "本数", 40);
    b.Edit("edtWallInp_MHon", "1", 50);
    b.Row();
    b.Check("chkWallInp_MC1", "上間柱欠き", true);
    b.Combo("cmbWallInp_MT1", 110);
    b.Check("chkWallInp_MC2", "下間柱欠き", true);
    b.Combo("cmbWallInp_MT2", 110);
    b.Row();
    b.Check("chkWallInp_EdgeS", "始点端部配置");
    b.Check("chkWallInp_EdgeE", "終点端部配置");
    b.Check("chkWallInp_FlplCut", "床合板に欠き有り");
    b.Group("grpWallInp_S", "筋違い");
    b.Radio("rdoWallInp_FN", "無し", "F", 0, true);
    b.Radio("rdoWallInp_FS", "／", "F", 1);
    b.Radio("rdoWallInp_FE", "＼", "F", 2);
    b.Radio("rdoWallInp_RN", "無し", "R", 0, true);
    b.Radio("rdoWallInp_RS", "／", "R", 1);
    b.Radio("rdoWallInp_RE", "＼", "R", 2);
    // Usable once the wall factor has been left.
    for (const char* n : {"rdoWallInp_FN", "rdoWallInp_FS", "rdoWallInp_FE", "rdoWallInp_RN", "rdoWallInp_RS",
                          "rdoWallInp_RE"})
        P[n].Enabled = false;
    b.Member("筋違い", "cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH", "btnWallInp_SMast", 20);
    b.Group("grpWallInp_Keisan", "構造計算");
    b.Label("", "壁面材(裏)", 80);
    b.Combo("cmbWallInp_BkMen", 140);
    b.Label("", "貼高", 40);
    b.Combo("cmbWallInp_BkZ", 90);
    b.Row();
    b.Label("", "壁面材(表)", 80);
    b.Combo("cmbWallInp_FrMen", 140);
    b.Label("", "貼高", 40);
    b.Combo("cmbWallInp_FrZ", 90);
    b.Row();
    b.Label("lblWallInp_BkSiage", "壁仕上(裏)", 80);
    b.Combo("cmbWallInp_BkSiage", 140);
    b.Label("lblWallInp_FrSiage", "壁仕上(表)", 80);
    b.Combo("cmbWallInp_FrSiage", 140);
    b.Label("lblWallInp_ZikuGumi", "壁軸組(荷重)", 80);
    b.Combo("cmbWallInp_ZikuGumi", 140);
    b.Check("chkWallInp_BeamTei", "梁上剛性低減");
    b.Edit("edtWallInp_BeamSTei", "1", 50);
    b.Edit("edtWallInp_BeamETei", "1", 50);
    HideForGood(P, {"grpWallInp_M", "rdoWallInp_M1", "rdoWallInp_M2", "rdoWallInp_M3", "rdoWallInp_M4",
                    "rdoWallInp_M5", "chkWallInp_MPicf", "btnWallInp_SMast", "lblWallInp_BkSiage",
                    "cmbWallInp_BkSiage", "lblWallInp_FrSiage", "cmbWallInp_FrSiage", "lblWallInp_ZikuGumi",
                    "cmbWallInp_ZikuGumi", "chkWallInp_BeamTei", "edtWallInp_BeamSTei", "edtWallInp_BeamETei"});
}

void NotchKinds(TPanelControl& c) {
    for (const char* s : {"大壁間柱欠き", "真壁間柱欠き", "角ホゾ"}) c.Combo.Items.Add(s);
    c.Combo.Select(0);
}

void DeclarePartialWall(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 360;
    b.Group("grpWallInp1_Maba", "間柱");
    for (int n = 1; n <= 5; ++n)
        b.Radio("rdoWallInp1_Maba" + std::to_string(n), std::array{"無し", "ピッチ割", "均等割", "変更ﾅｼ", "通り芯"}[n - 1],
                "M", n - 1, n == 1);
    b.Member("間柱", "cmbWallInp1_MabaZai", "cmbWallInp1_MabaTou", "cmbWallInp1_MabaW", "cmbWallInp1_MabaH", "", 23);
    b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbWallInp1_MMabaZai", "cmbWallInp1_MMabaTou", "cmbWallInp1_MMabaW",
             "cmbWallInp1_MMabaH", "", 42);
    b.Field("ピッチ", "edtWallInp1_MabaPic", "455");
    b.Check("chkWallInp1_MabaPicf", "均等", true);
    b.Edit("edtWallInp1_MabaHon", "1", 50);
    b.Row();
    b.Check("chkWallInp1_MabaC1", "上間柱欠き", true);
    NotchKinds(b.Combo("cmbWallInp1_MT1", 110));
    b.Check("chkWallInp1_MabaC2", "下間柱欠き", true);
    NotchKinds(b.Combo("cmbWallInp1_MT2", 110));
    b.Row();
    b.Check("chkWallInp1_MabaEdgeS", "始点端部配置");
    b.Check("chkWallInp1_MabaEdgeE", "終点端部配置");
    b.Check("chkWallInp1_FlplCut", "床合板に欠き有り");
    b.Check("chkWallInp1_Magu", "窓まぐさ");
    b.Member("窓まぐさ", "cmbWallInp1_MaguZai", "cmbWallInp1_MaguTou", "cmbWallInp1_MaguW", "cmbWallInp1_MaguH", "", 0);
    b.Check("chkWallInp1_MaguCut", "間柱欠き");
    b.Check("chkWallInp1_MDai", "窓台");
    b.Member("窓台", "cmbWallInp1_MDaiZai", "cmbWallInp1_MDaiTou", "cmbWallInp1_MDaiW", "cmbWallInp1_MDaiH", "", 22);
    b.Check("chkWallInp1_MDaiCut", "間柱欠き");
    for (const char* c : {"cmbWallInp1_FrMen", "cmbWallInp1_FrZ", "cmbWallInp1_FrSiage", "cmbWallInp1_BkMen",
                          "cmbWallInp1_BkZ", "cmbWallInp1_BkSiage", "cmbWallInp1_ZikuGumi"}) {
        b.Row();
        b.Combo(c, 140);
    }
    b.Field("梁上剛性低減(－)", "edtWallInp1_BeamSTei", "1");
    b.Field("梁上剛性低減(＋)", "edtWallInp1_BeamETei", "1");
    HideForGood(P, {"grpWallInp1_Maba", "chkWallInp1_MabaPicf", "chkWallInp1_Magu", "chkWallInp1_MDai",
                    "chkWallInp1_MDaiCut", "cmbWallInp1_FrSiage", "cmbWallInp1_BkSiage", "cmbWallInp1_ZikuGumi"});
}

void DeclareGableWall(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 300;
    b.Group("grpWallInp2_M", "間柱");
    for (int n = 1; n <= 5; ++n)
        b.Radio("rdoWallInp2_M" + std::to_string(n), std::array{"無し", "ピッチ割", "均等割", "変更ﾅｼ", "通り芯"}[n - 1],
                "M", n - 1, n == 1);
    b.Member("間柱", "cmbWallInp2_MZai", "cmbWallInp2_MTou", "cmbWallInp2_MW", "cmbWallInp2_MH", "", 32);
    b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbWallInp2_MMZai", "cmbWallInp2_MMTou", "cmbWallInp2_MMW", "cmbWallInp2_MMH", "", 43);
    b.Field("ピッチ", "edtWallInp2_MPic", "455");
    b.Check("chkWallInp2_MPicf", "均等", true);
    b.Edit("edtWallInp2_MHon", "1", 50);
    b.Row();
    b.Check("chkWallInp2_MC2", "下間柱欠き", true);
    NotchKinds(b.Combo("cmbWallInp2_MT2", 110));
    b.Check("chkWallInp2_FlplCut", "床合板に欠き有り");
    b.Check("chkWallInp2_Atm", "頭つなぎ", true);
    b.Member("頭つなぎ", "cmbWallInp2_AZai", "cmbWallInp2_ATou", "cmbWallInp2_AW", "cmbWallInp2_AH", "", 30);
    for (const char* c : {"cmbWallInp2_FrSiage", "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"}) {
        b.Row();
        b.Combo(c, 140);
    }
    HideForGood(P, {"grpWallInp2_M", "chkWallInp2_MPicf", "chkWallInp2_Atm", "cmbWallInp2_FrSiage",
                    "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"});
}

void DeclareStudInput(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 480;
    P.Height = 200;
    b.Member("間柱", "cmbMabaInp_MZai", "cmbMabaInp_MTou", "cmbMabaInp_MW", "cmbMabaInp_MH", "", 0);
    b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbMabaInp_MMZai", "cmbMabaInp_MMTou", "cmbMabaInp_MMW", "cmbMabaInp_MMH", "", 41);
    b.Field("ピッチ", "edtMabaInp_MPic", "455");
    b.Check("chkMabaInp_MPicf", "均等", true);
    b.Row();
    b.Check("chkMabaInp_MC1", "上間柱欠き", true);
    b.Check("chkMabaInp_MC2", "下間柱欠き", true);
    b.Check("chkMabaInp_FlplCut", "床合板に欠き有り");
    HideForGood(P, {"chkMabaInp_MPicf", "chkMabaInp_FlplCut"});
}

void DeclareOpening(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 320;
    b.Row();
    b.Label("", "名称", 50);
    b.Combo("cmbOpenInp_Name", 200);
    b.Label("", "ｸﾞﾙｰﾌﾟ", 50);
    b.Combo("cmbOpenInp_Group", 120);
    b.Row();
    b.Radio("rdoOpenInp_S1", "窓", "S", 0, true);
    b.Radio("rdoOpenInp_S2", "出入口", "S", 1);
    b.Radio("rdoOpenInp_S3", "その他", "S", 2);
    b.Field("W", "edtOpenInp_W", "0");
    b.Field("H", "edtOpenInp_H", "0");
    b.Field("H1", "edtOpenInp_H1", "0");
    b.Row();
    b.Radio("rdoOpenInp_ZTyp1", "開口上部", "Z", 0, true);
    b.Radio("rdoOpenInp_ZTyp2", "開口下部", "Z", 1);
    b.Edit("edtOpenInp_Z", "0");
    b.Row();
    b.Check("chkOpenInp_Magu", "窓まぐさ", true);
    b.Member("", "cmbOpenInp_MaguZai", "cmbOpenInp_MaguTou", "cmbOpenInp_MaguW", "cmbOpenInp_MaguH", "", 0);
    b.Edit("edtOpenInp_MaguClr", "0", 50);
    b.Check("chkMaguCut", "間柱欠き");
    b.Row();
    b.Check("chkOpenInp_MDai", "窓台", true);
    b.Member("", "cmbOpenInp_MDaiZai", "cmbOpenInp_MDaiTou", "cmbOpenInp_MDaiW", "cmbOpenInp_MDaiH", "", 25);
    b.Edit("edtOpenInp_MDaiClr", "0", 50);
    b.Check("chkMDaiCut", "間柱欠き");
    b.Row();
    b.Check("chkOpenInp_HTate", "方立て", true);
    b.Member("", "cmbOpenInp_HTateZai", "cmbOpenInp_HTateTou", "cmbOpenInp_HTateW", "cmbOpenInp_HTateH", "", 26);
    b.Edit("edtOpenInp_HTateClr", "0", 50);
    b.Row();
    b.Radio("rdoOpenInp_BtmA", "下端", "Btm", 0, true);
    b.Edit("edtOpenInp_BtmB", "0", 50);
    b.Combo("cmbOpenInp_Kazyu", 140);
    HideForGood(P, {"chkMaguCut", "chkMDaiCut", "rdoOpenInp_BtmA", "edtOpenInp_BtmB"});
}

void DeclareOthers(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TBuilder b{Pages[4]};
        b.Row();
        b.Combo("cmbTmplFlrC", 100);
    }
    {
        TBuilder b{Pages[5]};
        b.Member("材", "cmbClmInpZai", "cmbClmInpTou", "cmbClmInpW", "cmbClmInpH", "btnClmInpMast");
        b.Row();
        b.Label("", "種類", 40);
        b.Combo("cmbClmInpTyp", 120);
        b.Label("", "階", 30);
        b.Combo("cmbClmInpFlr", 100);
        b.Label("", "角度", 40);
        b.Combo("cmbClmInpAng", 70);
        b.Field("柱下高さ", "edtClmInpBtm", "0");
        b.Field("柱上高さ", "edtClmInpTop", "0");
        b.Row();
        b.Check("chkClmInpS", "柱脚勝ち");
        b.Check("chkClmInpE", "柱頭勝ち");
        b.Check("chkClmInpERof", "屋根まで伸ばす");
        HideForGood(Pages[5], {"btnClmInpMast"});
    }
    {
        TBuilder b{Pages[7]};
        b.Member("材", "cmbClmChgZai", "cmbClmChgTou", "cmbClmChgW", "cmbClmChgH", "btnClmChgMast");
        b.Row();
        b.Combo("cmbClmChgFlr", 100);
        b.Check("chkClmChgE", "柱頭勝ち");
        HideForGood(Pages[7], {"btnClmChgMast"});
    }
    Pages[20].Height = 60;
    TBuilder{Pages[20]}.Field("厚さ", "edtFndInpW", "120");
    TBuilder{Pages[20]}.Field("高さ", "edtFndInpZ", "40");
    TBuilder{Pages[22]}.Field("厚さ", "edtGbmInpW", "600");
    TBuilder{Pages[22]}.Field("高さ", "edtGbmInpH", "100");
    TBuilder{Pages[22]}.Field("位置", "edtGbmInpZ", "-110");
    {
        TBuilder b{Pages[1]};
        b.Row();
        b.Label("", "名称", 60);
        b.MasterCombo("cmbRomInp", 160, false, 0);
        b.Field("表示名称", "edtRomInpDrawName", "", 160);
        b.Group("grpRoomInp_Keisan", "構造計算");
        b.Label("", "領域種類", 110);
        b.Combo("cmbRoomInp_dtype", 120);
        const std::pair<const char*, const char*> calc[] = {{"lblRoomInp_Youto", "cmbRoomInp_Youto"},
                                                            {"lblRoomInp_CeilSiage", "cmbRoomInp_CeilSiage"},
                                                            {"lblRoomInp_FlplSiage", "cmbRoomInp_FlplSiage"},
                                                            {"lblRoomInp_FlplKouM", "cmbRoomInp_FlplKouM"}};
        const char* captions[] = {"用途", "天井仕上(荷重)", "床仕上(荷重)", "床構面"};
        for (int i = 0; i < 4; ++i) {
            b.Row();
            b.Label(calc[i].first, captions[i], 110);
            b.MasterCombo(calc[i].second, 160, false, 0);
        }
        b.Group("grpRoomInp_JZai", "根太");
        b.Member("材", "cmbRoomInp_JZai", "cmbRoomInp_JTou", "cmbRoomInp_JW", "cmbRoomInp_JH", "");
        b.Label("", "方向", 40);
        b.Combo("cmbRoomInp_JMuki", 80);
    }
    {
        TBuilder b{Pages[34]};
        b.Member("材", "cmbFlplInpZai", "cmbFlplInpTou", "cmbFlplInpW", "cmbFlplInpH", "", 0, "cmbFlplInpT");
        b.Row();
        b.Label("", "サネ", 40);
        b.Radio("rdoFlplInpSane0", "無し", "Sane", 0);
        b.Radio("rdoFlplInpSane1", "有り", "Sane", 1, true);
    }
    {
        TBuilder b{Pages[87]};
        b.Row();
        b.Label("", "荷重", 60);
        b.MasterCombo("cmbFlplBeam_LoadID", 160, false, 0);
    }
    {
        TBuilder b{Pages[43]};
        b.Row();
        b.Edit("mmMojiInp_Moji", "", 300);
        b.Field("文字ｻｲｽﾞ", "edtMojiInp_Size", "3");
        b.Row();
        b.Radio("rbMojiInp_Lay0", "左", "Lay", 2, true);
        b.Radio("rbMojiInp_Lay1", "中", "Lay", 1);
        b.Radio("rbMojiInp_Lay2", "右", "Lay", 0);
    }
    {
        TBuilder b{Pages[78]};
        b.Row();
        b.Label("", "線色", 40);
        b.P.Add(K::Swatch, "pnlHojoDataInpC").Width = 40;
        b.Label("", "線種", 40);
        TPanelControl& line = b.Combo("cmbHojoDataInpS", 90);
        line.Tag = 1;
        for (int i = 0; i < 4; ++i) line.Combo.Items.Add("");
        b.Label("", "線幅", 40);
        b.Edit("edtHojoDataInpW", "3", 40);
        b.Group("", "ハッチング");
        TPanelControl& hatch = b.Combo("cmbHojoDataInpHT", 90);
        hatch.Tag = 2;
        for (int i = 0; i < 4; ++i) hatch.Combo.Items.Add("");
        TPanelControl& hatchLine = b.Combo("cmbHojoDataInpHL", 90);
        hatchLine.Tag = 1;
        for (int i = 0; i < 6; ++i) hatchLine.Combo.Items.Add("");
        b.Label("", "ﾋﾟｯﾁ", 40);
        b.Edit("edtHojoDataInpHP", "0", 50);
    }
    {
        TBuilder b{Pages[23]};
        b.Row();
        b.Label("", "マスター選択", 110);
        b.MasterCombo("cmbFnbInp_Select", 160, false, 0);
        b.Field("符号", "edtFnbInp_Fugo", "");
        b.Row();
        b.Label("", "コンクリート", 110);
        b.MasterCombo("cmbFnbInp_Conk", 160, false, 0);
        for (const char* bar : {"cmbFnbInp_XEB", "cmbFnbInp_XCT", "cmbFnbInp_YEB", "cmbFnbInp_YCT"}) {
            b.Row();
            b.MasterCombo(bar, 100, false, 0);
        }
        b.Row();
        b.Check("chkFnbInp_Load", "荷重");
        b.MasterCombo("cmbFnbInp_Load", 160, false, 0);
        b.Field("厚", "edtFnbInp_H", "180");
        b.Field("上端筋かぶり厚", "edtFnbInp_TopKabH", "70");
        b.Field("下端筋かぶり厚", "edtFnbInp_BtmKabH", "70");
        b.Field("X端部下端筋ピッチ", "edtFnbInp_XEB", "200");
        b.Field("X中央上端筋ピッチ", "edtFnbInp_XCT", "200");
        b.Field("Y端部下端筋ピッチ", "edtFnbInp_YEB", "200");
        b.Field("Y中央上端筋ピッチ", "edtFnbInp_YCT", "200");
        b.Field("GL", "edtFnbInp_GLD", "-100");
    }
    {
        TBuilder b{Pages[24]};
        b.Field("厚さ", "edtDmpInpW", "480");
        b.Field("高さ", "edtDmpInpH", "200");
        b.Field("位置", "edtDmpInpZ", "195");
        b.Row();
        b.Radio("rdoDmpInpZGL", "GL", "Z", 0, true);
        b.Radio("rdoDmpInpZBas", "土台", "Z", 1);
    }
    {
        TBuilder b{Pages[44]};
        b.Row();
        b.P.Add(K::UpDown, "arwX").Text = "1";
        b.Field("高さ", "edtNukiInp_Taka", "0");
        b.Member("材", "cmbNukiInp_Zai", "", "cmbNukiInp_W", "cmbNukiInp_H", "");
    }
    TBuilder{Pages[73]}.Field("荷重の加減値", "edtAdjstInp", "1000");
    {
        TBuilder b{Pages[82]};
        b.Row();
        b.Label("", "マスター選択", 110);
        b.MasterCombo("cmbKisoInp_Select", 160, false, 0);
        b.Field("符号", "edtKisoInp_Fugo", "");
        b.Row();
        b.Label("", "コンクリート", 110);
        b.MasterCombo("cmbKisoInp_Conk", 160, false, 0);
        b.Field("フーチング幅Ｂ", "edtKisoInp_FuchiW", "600");
        b.Field("GLからの高さDg", "edtKisoInp_Dg", "0");
        b.Field("GLからの深さDf", "edtKisoInp_Df", "-300");
        b.Field("フーチング厚d", "edtKisoInp_FuchiH", "150");
        b.Row();
        b.Label("lblKisoInp_Zure", "芯ずれ", 60);
        b.Radio("btnKisoInp_ZureM", "-", "Zure", 0).Width = 40;
        b.Radio("btnKisoInp_ZureN", "0", "Zure", 1, true).Width = 40;
        b.Radio("btnKisoInp_ZureP", "+", "Zure", 2).Width = 40;
        b.Row();
        b.Check("chkKisoInp_Aba", "あばら筋フック", true);
        b.MasterCombo("cmbKisoInp_Aba", 100, false, 0);
        b.Row();
        b.Label("lblKisoInp_Fuchi", "フーチング横筋", 110);
        b.MasterCombo("cmbKisoInp_Fuchi", 100, false, 0);
        const char* const bars[4][3] = {{"端部上端主筋", "advKisoInp_EdgeTopKin", "edtKisoInp_EdgeTopKin"},
                                        {"端部下端主筋", "advKisoInp_EdgeBtmKin", "edtKisoInp_EdgeBtmKin"},
                                        {"中央上端主筋", "AdvKisoInp_CentTopKin", "edtKisoInp_CentTopKin"},
                                        {"中央下端主筋", "advKisoInp_CentBtmKin", "edtKisoInp_CentBtmKin"}};
        for (int i = 0; i < 4; ++i) {
            b.Group("", bars[i][0]);
            TPanelControl& grid = b.P.Add(K::Grid, bars[i][1]);
            grid.Rows = 5;
            grid.Cols = 1;
            grid.Cells.assign(5, "");
            grid.Width = 80;
            b.Label("", "本数", 40);
            b.Edit(bars[i][2], "1", 40).Tag = i;
        }
        b.Field("立上がり部の幅", "edtKisoInp_StandW", "150");
        b.Field("上端筋かぶり厚", "edtKisoInp_TopKabH", "70");
        b.Field("下端筋かぶり厚", "edtKisoInp_BtmKabH", "70");
        b.Field("あばら筋ピッチ", "edtKisoInp_AbaPichi", "200");
        b.Field("フーチング横筋ピッチ", "edtKisoInp_FuchiPichi", "200");
    }
    {
        TBuilder b{Pages[98]};
        b.Field("野縁ピッチ", "edtClplSitaji_Nobuchi_Pichi", "303");
        b.Field("野縁受ピッチ", "edtClplSitaji_NobuchiUK_Pichi", "910");
        b.Field("吊木ピッチ", "edtClplSitaji_Turigi_Pichi", "910");
        b.Field("吊木受ピッチ", "edtClplSitaji_TurigiUK_Pichi", "910");
        b.Field("勾配 分子", "edtClplSitaji_Bunsi", "4");
        b.Field("勾配 分母", "edtClplSitaji_Bunbo", "10");
    }
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {2, "edtTmpOfsD"}, {6, "edtClmOfsD"}, {9, "edtBemOfsD"}, {15, "edtBasOfsD"}, {17, "edtPulOfsD"},
             {27, "edtJstAutSpn"}, {28, "edtJstOfsD"}, {45, "edtJstHAutSpn"}, {47, "edtJstHOfsD"}, {18, "edtGneMov"},
             {110, "EdtTsuukiSoOfs"}, {53, "edtClmMov"}})
        TBuilder{Pages[static_cast<size_t>(page)]}.Field("距離", name, "910");
}

}  // namespace

void DeclarePanelPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    for (int i = 0; i < TPF301::cPageCount; ++i) {
        const TPageName& n = kPages[static_cast<size_t>(i)];
        Pages[static_cast<size_t>(i)] =
            TPanelPage(i, n.Caption, n.Panel ? std::string(n.Panel) : std::string("pnl") + n.Caption);
    }
    for (int i : kNeverShown) Pages[static_cast<size_t>(i)].Shown = false;
    DeclareBeamInput(Pages[8]);
    DeclareWallInput(Pages[37]);
    DeclarePartialWall(Pages[38]);
    DeclareOpening(Pages[40]);
    DeclareGableWall(Pages[51]);
    DeclareStudInput(Pages[58]);
    DeclareOthers(Pages);
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {77, "imgHiuchi"}, {42, "imgBBoltInp"}, {40, "Image2"}, {40, "Image3"}, {40, "Image4"}}) {
        TPanelPage& p = Pages[static_cast<size_t>(page)];
        p.CurrentParent.clear();
        ++p.CurrentRow;
        p.Add(K::Image, name).Width = 120;
    }
    for (TPanelPage& p : Pages) p.CurrentParent.clear();
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {37, "cmbWallInp_Code"}, {37, "cmbWallInp_FrMen"}, {37, "cmbWallInp_BkMen"}, {37, "cmbWallInp_FrSiage"},
             {37, "cmbWallInp_BkSiage"}, {37, "cmbWallInp_ZikuGumi"}, {38, "cmbWallInp1_FrMen"},
             {38, "cmbWallInp1_BkMen"}, {38, "cmbWallInp1_FrSiage"}, {38, "cmbWallInp1_BkSiage"},
             {38, "cmbWallInp1_ZikuGumi"}, {40, "cmbOpenInp_Name"}, {40, "cmbOpenInp_Group"},
             {40, "cmbOpenInp_Kazyu"}, {51, "cmbWallInp2_FrSiage"}, {51, "cmbWallInp2_BkSiage"},
             {51, "cmbWallInp2_ZikuGumi"}})
        Pages[static_cast<size_t>(page)][name].MasterList = true;
    NotchKinds(Pages[37]["cmbWallInp_MT1"]);
    NotchKinds(Pages[37]["cmbWallInp_MT2"]);
}
