/*
 * Declares the controls of the parameter pages in memory, with their names, captions, rows,
 * starting values and radio groups. DeclarePanelPages is the entry point: it renews each page from
 * kPages, lets the declarers add controls through a TBuilder, and then goes back over the finished
 * pages by control name to mark master lists and fill the notch combos. A page is known by its
 * index and a control by its name. Readers such as ReadWallInp look controls up by these names, so
 * a rename here has to be made there too.
 */
#include "editor/parameter_panel.h"
#include "editor/parameter_panel_builder.h"

namespace {

using K = TPanelControlKind;

// One entry of kPages, whose position is the page index used throughout: WallInp stands at 37 and
// is filled as Pages[37]. Inserting or reordering entries would shift the later pages away from
// kNeverShown, the declarers and the readers. {"RomInp", nullptr} gives the panel name
// "pnlRomInp", while {"JstAut", "pnljstAut"} keeps the name as written.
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

// Builds page 37, the counterpart of ReadWallInp, which fills and reads these controls by name. A
// lookup of a name that is not declared here throws EListError, so controls may be added freely
// but not dropped or renamed on their own.
void DeclareWallInput(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 400;
    b.Row();
    b.Label("bvlWallInp_Code", "壁ﾏｽﾀ(ｺｰﾄﾞ)", 100);
    b.Combo("cmbWallInp_Code", 220);
    b.Row();
    b.Label("", "壁分類", 60);
    // The letter is the radio group and has to differ between the sets of one page, because
    // CheckRadio clears every button of the page that has the same group.
    b.Radio("rdoWallInp_S1", "外壁", "S", 0, true);
    b.Radio("rdoWallInp_S2", "内壁", "S", 1);
    b.Label("", "壁倍率", 50);
    b.Edit("edtWallInp_Bai", "0", 60);
    b.Label("", "厚さ", 40);
    b.Edit("edtWallInp_Atu", "0", 60);
    b.Group("grpWallInp_M", "間柱");
    // The buttons M1 to M5 stand for the stud methods 0 to 4: ReadWallInp adds one to the stored
    // method to find the name and takes the method back from the button's tag.
    b.Radio("rdoWallInp_M1", "無し", "M", 0, true);
    b.Radio("rdoWallInp_M2", "ピッチ割", "M", 1);
    b.Radio("rdoWallInp_M3", "均等割", "M", 2);
    b.Radio("rdoWallInp_M4", "変更ﾅｼ", "M", 3);
    b.Radio("rdoWallInp_M5", "通り芯", "M", 4);
    b.Member("間柱", "cmbWallInp_MZai", "cmbWallInp_MTou", "cmbWallInp_MW", "cmbWallInp_MH", "btnWallInp_MMast", 0);
    b.Member("ﾓｼﾞｭｰﾙ間柱", "cmbWallInp_MMZai", "cmbWallInp_MMTou", "cmbWallInp_MMW", "cmbWallInp_MMH",
             "btnWallInp_MMMast", 41);
    // Only a starting text: ReadWallInp's fill step replaces it with the stud pitch of the values
    // it was given.
    b.Field("ピッチ", "edtWallInp_MPic", "455");
    b.Check("chkWallInp_MPicf", "均等", true);
    b.Label("", "本数", 40);
    b.Edit("edtWallInp_MHon", "1", 50);
    b.Row();
    b.Check("chkWallInp_MC1", "上間柱欠き", true);
    // Stays without items here; DeclarePanelPages fills this combo and cmbWallInp_MT2 with the
    // notch kinds at its end.
    b.Combo("cmbWallInp_MT1", 110);
    b.Check("chkWallInp_MC2", "下間柱欠き", true);
    b.Combo("cmbWallInp_MT2", 110);
    b.Row();
    b.Check("chkWallInp_EdgeS", "始点端部配置");
    b.Check("chkWallInp_EdgeE", "終点端部配置");
    b.Check("chkWallInp_FlplCut", "床合板に欠き有り");
    b.Group("grpWallInp_S", "筋違い");
    // Two independent sets with the same three captions, F and R, so that one button of each can
    // be checked at the same time. In one shared group a choice in the second set would clear the
    // first.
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
    // Hidden controls still have to be declared. ReadWallInp checks and reads the M buttons, and
    // DeclarePanelPages marks the finish and framing combos as master lists, each through a lookup
    // that throws on a missing name.
    HideForGood(P, {"grpWallInp_M", "rdoWallInp_M1", "rdoWallInp_M2", "rdoWallInp_M3", "rdoWallInp_M4",
                    "rdoWallInp_M5", "chkWallInp_MPicf", "btnWallInp_SMast", "lblWallInp_BkSiage",
                    "cmbWallInp_BkSiage", "lblWallInp_FrSiage", "cmbWallInp_FrSiage", "lblWallInp_ZikuGumi",
                    "cmbWallInp_ZikuGumi", "chkWallInp_BeamTei", "edtWallInp_BeamSTei", "edtWallInp_BeamETei"});
}

// Appends the three notch kinds and selects the first, so a new page starts with a valid choice.
// It does not clear the list, so a combo must pass through here once; a second call would leave
// six items.
void NotchKinds(TPanelControl& c) {
    for (const char* s : {"大壁間柱欠き", "真壁間柱欠き", "角ホゾ"}) c.Combo.Items.Add(s);
    c.Combo.Select(0);
}

// Builds page 38, with the stud controls of page 37 under the prefix rdoWallInp1_, cmbWallInp1_
// and so on, followed by the members above and below a window.
void DeclarePartialWall(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 360;
    b.Group("grpWallInp1_Maba", "間柱");
    // The name ends in n while the value passed is n - 1, as on page 37: n = 3 makes
    // rdoWallInp1_Maba3 with the caption 均等割 and the value 2. Only n = 1 starts checked.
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
    // Combo hands back the control it has just added, so the list is filled on the spot. These
    // combos must therefore stay out of the NotchKinds calls at the end of DeclarePanelPages.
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
    // Each combo gets a row of its own. Five of the seven are also named in the master list table
    // of DeclarePanelPages; cmbWallInp1_FrZ and cmbWallInp1_BkZ are not.
    for (const char* c : {"cmbWallInp1_FrMen", "cmbWallInp1_FrZ", "cmbWallInp1_FrSiage", "cmbWallInp1_BkMen",
                          "cmbWallInp1_BkZ", "cmbWallInp1_BkSiage", "cmbWallInp1_ZikuGumi"}) {
        b.Row();
        b.Combo(c, 140);
    }
    b.Field("梁上剛性低減(－)", "edtWallInp1_BeamSTei", "1");
    b.Field("梁上剛性低減(＋)", "edtWallInp1_BeamETei", "1");
    // The three combos hidden here are still marked as master lists later, so their declarations
    // above have to stay.
    HideForGood(P, {"grpWallInp1_Maba", "chkWallInp1_MabaPicf", "chkWallInp1_Magu", "chkWallInp1_MDai",
                    "chkWallInp1_MDaiCut", "cmbWallInp1_FrSiage", "cmbWallInp1_BkSiage", "cmbWallInp1_ZikuGumi"});
}

// Builds page 51. The studs follow the pattern of page 38, but there is a notch only at the lower
// end, hence a single notch combo, and a 頭つなぎ member is added.
void DeclareGableWall(TPanelPage& P) {
    TBuilder b{P};
    P.Width = 520;
    P.Height = 300;
    b.Group("grpWallInp2_M", "間柱");
    // Same numbering as on page 38: the names run from 1 to 5, the values from 0 to 4.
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
    // All three are hidden below and yet looked up by DeclarePanelPages for the master list mark.
    for (const char* c : {"cmbWallInp2_FrSiage", "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"}) {
        b.Row();
        b.Combo(c, 140);
    }
    HideForGood(P, {"grpWallInp2_M", "chkWallInp2_MPicf", "chkWallInp2_Atm", "cmbWallInp2_FrSiage",
                    "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"});
}

// Builds page 58. The notches are plain yes or no checks here, without combos for their kind, so
// NotchKinds has no part in this page.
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

// Builds page 40. Its three pictures are not declared here: DeclarePanelPages adds them
// afterwards, on rows below these controls.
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
    // A group apart from S, so choosing where the height is measured leaves the choice of window,
    // door or other alone.
    b.Radio("rdoOpenInp_ZTyp1", "開口上部", "Z", 0, true);
    b.Radio("rdoOpenInp_ZTyp2", "開口下部", "Z", 1);
    b.Edit("edtOpenInp_Z", "0");
    b.Row();
    b.Check("chkOpenInp_Magu", "窓まぐさ", true);
    b.Member("", "cmbOpenInp_MaguZai", "cmbOpenInp_MaguTou", "cmbOpenInp_MaguW", "cmbOpenInp_MaguH", "", 0);
    b.Edit("edtOpenInp_MaguClr", "0", 50);
    // Each page has its own name index, so a name without the page's prefix only has to be unique
    // within this page.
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
    // The only button of its group, so CheckRadio on another button of the page never clears it.
    // It is hidden below together with its edit.
    b.Radio("rdoOpenInp_BtmA", "下端", "Btm", 0, true);
    b.Edit("edtOpenInp_BtmB", "0", 50);
    b.Combo("cmbOpenInp_Kazyu", 140);
    HideForGood(P, {"chkMaguCut", "chkMDaiCut", "rdoOpenInp_BtmA", "edtOpenInp_BtmB"});
}

// Takes the whole array because it serves several small pages, each in a block with a builder of
// its own. The numbers are positions in kPages: 4 is TmplFlrC, 5 ClmInp, 7 ClmChg, 44 NukiInp and
// 98 ClplSitaji.
void DeclareOthers(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    {
        TBuilder b{Pages[4]};
        // Page 4 is listed in kNeverShown, yet its combo is declared, so a lookup by name finds
        // it.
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
    {
        TBuilder b{Pages[44]};
        b.Row();
        // Goes to the page directly; Add puts it on the page's current row, and only the text is
        // set on top of that.
        b.P.Add(K::UpDown, "arwX").Text = "1";
        b.Field("高さ", "edtNukiInp_Taka", "0");
        b.Member("材", "cmbNukiInp_Zai", "", "cmbNukiInp_W", "cmbNukiInp_H", "");
    }
    {
        TBuilder b{Pages[98]};
        b.Field("野縁ピッチ", "edtClplSitaji_Nobuchi_Pichi", "303");
        b.Field("野縁受ピッチ", "edtClplSitaji_NobuchiUK_Pichi", "910");
        b.Field("吊木ピッチ", "edtClplSitaji_Turigi_Pichi", "910");
        b.Field("吊木受ピッチ", "edtClplSitaji_TurigiUK_Pichi", "910");
        // The slope is entered as a fraction in two fields, numerator and denominator: 4 over 10
        // is a rise of 0.4 for a run of 1.
        b.Field("勾配 分子", "edtClplSitaji_Bunsi", "4");
        b.Field("勾配 分母", "edtClplSitaji_Bunbo", "10");
    }
    // A builder works on one page, so each pair gets a temporary one. Pages 6 (ClmOfs), 110
    // (TsuukiSoOfs) and 53 (ColmMove) each receive a distance field that starts at 910.
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {6, "edtClmOfsD"}, {110, "EdtTsuukiSoOfs"}, {53, "edtClmMov"}})
        TBuilder{Pages[static_cast<size_t>(page)]}.Field("距離", name, "910");
}

}  // namespace

// The order of the steps matters: fresh pages first, then the declarers, and last the passes that
// look controls up by name. Running it again starts from empty pages, because the first loop
// replaces each one.
void DeclarePanelPages(std::array<TPanelPage, TPF301::cPageCount>& Pages) {
    for (int i = 0; i < TPF301::cPageCount; ++i) {
        const TPageName& n = kPages[static_cast<size_t>(i)];
        Pages[static_cast<size_t>(i)] =
            TPanelPage(i, n.Caption, n.Panel ? std::string(n.Panel) : std::string("pnl") + n.Caption);
    }
    // Has to follow the loop above, whose assignment of a new page would discard the flag.
    for (int i : kNeverShown) Pages[static_cast<size_t>(i)].Shown = false;
    DeclareWallInput(Pages[37]);
    DeclarePartialWall(Pages[38]);
    DeclareOpening(Pages[40]);
    DeclareGableWall(Pages[51]);
    DeclareStudInput(Pages[58]);
    DeclareOthers(Pages);
    // Comes before the pictures, so that they are placed below whatever the declarers have put on
    // their pages.
    DeclareMemberPages(Pages);
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {77, "imgHiuchi"}, {42, "imgBBoltInp"}, {40, "Image2"}, {40, "Image3"}, {40, "Image4"}}) {
        TPanelPage& p = Pages[static_cast<size_t>(page)];
        p.CurrentParent.clear();
        // Add stamps a control with the current row, so the row is advanced first. The three
        // pictures of page 40 therefore land on three successive rows instead of sharing one.
        ++p.CurrentRow;
        p.Add(K::Image, name).Width = 120;
    }
    // No page keeps the parent its declarer set last.
    for (TPanelPage& p : Pages) p.CurrentParent.clear();
    // Needs the declared controls: a name that is not on its page throws EListError here and ends
    // the declaration. The pages concerned are 37, 38, 40 and 51.
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {37, "cmbWallInp_Code"}, {37, "cmbWallInp_FrMen"}, {37, "cmbWallInp_BkMen"}, {37, "cmbWallInp_FrSiage"},
             {37, "cmbWallInp_BkSiage"}, {37, "cmbWallInp_ZikuGumi"}, {38, "cmbWallInp1_FrMen"},
             {38, "cmbWallInp1_BkMen"}, {38, "cmbWallInp1_FrSiage"}, {38, "cmbWallInp1_BkSiage"},
             {38, "cmbWallInp1_ZikuGumi"}, {40, "cmbOpenInp_Name"}, {40, "cmbOpenInp_Group"},
             {40, "cmbOpenInp_Kazyu"}, {51, "cmbWallInp2_FrSiage"}, {51, "cmbWallInp2_BkSiage"},
             {51, "cmbWallInp2_ZikuGumi"}})
        Pages[static_cast<size_t>(page)][name].MasterList = true;
    // Page 37 gets its notch kinds only here, while pages 38 and 51 fill theirs as they declare
    // the combos.
    NotchKinds(Pages[37]["cmbWallInp_MT1"]);
    NotchKinds(Pages[37]["cmbWallInp_MT2"]);
}
