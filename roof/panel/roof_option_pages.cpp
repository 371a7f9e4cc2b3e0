// The fifty pages of the roof option panel as control models.

#include <map>
#include <set>
#include <string>

#include "core/panel_builder.h"
#include "roof/panel/roof_option_panel.h"

namespace {

using K = TPanelControlKind;

struct TSectionSpec {
    const char* Prefix;  // "cmbTukaInp": cmbTukaInpZai, ...Tou, ...W, ...H
    int Kind;
    bool Grade;
    bool Thick;
    const char* Label;
    int Tag;
};

std::string Mast(const std::string& Prefix) { return "btn" + Prefix.substr(3) + "Mast"; }

const std::map<int, std::vector<TSectionSpec>>& Specs() {
    static const std::map<int, std::vector<TSectionSpec>> specs = {
        {4, {{"cmbRosuInp1_T", 13, true, false, "垂木", 0}}},
        {7, {{"cmbTukaInp", 7, true, false, "小屋束", 0}}},
        {10, {{"cmbMuneAut", 8, false, false, "棟木", 0}}},
        {11, {{"cmbMuneInp", 8, true, false, "棟木", 0}}},
        {12, {{"cmbMoyaInp", 9, true, false, "母屋", 0}}},
        {13, {{"cmbSumiAut", 10, true, false, "隅木", 0}}},
        {14, {{"cmbSumiInp", 10, true, false, "隅木", 0}}},
        {15, {{"cmbTaniAut", 11, true, false, "谷木", 0}}},
        {16, {{"cmbTaniInp", 11, true, false, "谷木", 0}}},
        {17, {{"cmbClimAut", 12, true, false, "登り梁", 0}}},
        {18, {{"cmbClimInp", 12, true, false, "登り梁", 0}}},
        {19, {{"cmbKoroAut", 15, true, false, "転止め", 0}}},
        {20, {{"cmbKoroInp", 15, true, false, "転止め", 0}}},
        {21, {{"cmbKeepAut", 16, true, false, "垂木繋ぎ", 0}}},
        {22, {{"cmbKeepInp", 16, true, false, "垂木繋ぎ", 0}}},
        {23, {{"cmbKeepOfs", 16, true, false, "垂木繋ぎ", 0}}},
        {24,
         {{"cmbTaruAutT", 13, true, false, "垂木", 0},
          {"cmbTaruAutK", 13, true, false, "ケラバ垂木", 16},
          {"cmbTaruAutN", 14, true, false, "鼻隠し", 17},
          {"cmbTaruAutG", 27, true, false, "破風下地板", 18}}},
        {25, {{"cmbTaruInp", 13, true, false, "垂木", 0}}},
        {26, {{"cmbTaruOfs", 13, true, false, "垂木", 0}}},
        {29, {{"cmbRoplAut1", 17, true, true, "野地合板", 0}}},
        {30, {{"cmbRoplAut2", 17, true, true, "野地合板", 0}}},
        {35, {{"cmbNoseInp", 14, true, false, "鼻隠し", 0}}},
        {36, {{"cmbGablInp", 27, true, false, "破風", 0}}},
        {37,
         {{"cmbAuto_Tuka", 7, true, false, "小屋束", 23},
          {"cmbAuto_Mune", 8, true, false, "棟木", 24},
          {"cmbAuto_Moya", 9, true, false, "母屋", 25},
          {"cmbAuto_Sumi", 10, true, false, "隅木", 26},
          {"cmbAuto_Tani", 11, true, false, "谷木", 27}}},
        {40, {{"cmbRikuInp_T", 13, true, false, "垂木", 0}}},
        {49, {{"cmbRoplAut3", 17, true, true, "野地合板", 0}}},
    };
    return specs;
}

// The names have to outlive the table: they are kept here once.
const char* Keep(std::string S) {
    static std::vector<std::unique_ptr<std::string>> store;
    store.push_back(std::make_unique<std::string>(std::move(S)));
    return store.back()->c_str();
}

void Section(TBuilder& B, const TSectionSpec& S, bool Editable) {
    const std::string p = S.Prefix;
    B.Row();
    B.Label("", S.Label, 70);
    // Pages 4, 37 and 40 keep drop-down lists; the others take typed sizes.
    B.MasterCombo(p + "Zai", 93, false, S.Tag);
    if (S.Grade) B.MasterCombo(p + "Tou", 70, false, S.Tag);
    B.Label("", "Ｗ", 18);
    B.MasterCombo(p + "W", 60, Editable, S.Tag);
    B.Label("", "Ｈ", 18);
    B.MasterCombo(p + "H", 60, Editable, S.Tag);
    if (S.Thick) {
        B.Label("", "Ｔ", 18);
        B.MasterCombo(p + "T", 60, true, S.Tag);
    }
    if (p != "cmbRosuInp1_T" && p != "cmbRikuInp_T") {
        TPanelControl& b = B.P.Add(K::SpeedButton, Mast(p), "...");
        b.Tag = S.Tag;
        b.Width = 24;
    }
}

void Sections(TBuilder& B, int Page) {
    auto it = Specs().find(Page);
    if (it == Specs().end()) return;
    const bool editable = Page != 4 && Page != 37 && Page != 40;
    for (const TSectionSpec& s : it->second) Section(B, s, editable);
}

void Names(TPanelControl& C, const char* const* Lines, int N) {
    for (int i = 0; i < N; ++i) C.Combo.Items.AddObject(Lines[i], i);
}

void SpeedGroup(TBuilder& B, const std::string& Prefix, std::initializer_list<const char*> Hints,
                const std::string& Group) {
    int i = 1;
    for (const char* h : Hints) {
        TPanelControl& b = B.P.Add(K::SpeedButton, Prefix + std::to_string(i), std::to_string(i));
        b.Hint = h;
        b.ShowHint = true;
        b.RadioGroup = Group;
        b.Tag = 100000 + i;  // grouped: not released by the page switch
        b.Width = 28;
        ++i;
    }
}

void Finish(TBuilder& B, const std::string& Prefix) {
    B.Row();
    B.Label("", "化粧", 60);
    B.Radio(Prefix + "1", "化粧無し", Prefix, 0, true);
    B.Radio(Prefix + "2", "あらわし", Prefix, 1);
    B.Radio(Prefix + "3", "サンダー", Prefix, 3);
}

void Moves(TBuilder& B, const std::string& Prefix) {
    B.Row();
    B.Label("lbl" + Prefix + "X", "X移動", 50);
    B.Edit("edt" + Prefix + "X", "0", 60);
    B.Label("lbl" + Prefix + "Y", "Y移動", 50);
    B.Edit("edt" + Prefix + "Y", "0", 60);
}

void CalcGroup(TBuilder& B, const std::string& Pre /* RosuInp1_ or RikuInp_ */) {
    TPanelPage& P = B.P;
    B.Group("grp" + Pre + "Keisan", "構造計算");
    const std::string grp = "grp" + Pre + "Keisan";
    auto combo = [&](const char* key, const char* caption) {
        B.Row();
        B.Label("lbl" + Pre + key, caption, 110);
        TPanelControl& c = B.MasterCombo("cmb" + Pre + key, 180, false, 0);
        c.ShowHint = true;
    };
    combo("RosuSiage", "屋根仕上(荷重)");
    combo("Moya", "もや(荷重)");
    combo("RosuKouM", "屋根構面");
    combo("RosuFuki", "屋根ふき材");
    B.Row();
    P.CurrentParent = grp;
    B.P.Add(K::Group, "grp" + Pre + "Taru", "垂木").Parent = grp;
    P.CurrentParent = "grp" + Pre + "Taru";
    B.Row();
    B.Radio("rdo" + Pre + "TFalse", "実データを使用", Pre + "T", 0);
    B.Radio("rdo" + Pre + "TTrue", "この情報を使用", Pre + "T", 1, true);
    B.Row();
    P.Add(K::Group, "grp" + Pre + "TZai", "").Parent = "grp" + Pre + "Taru";
    P.CurrentParent = "grp" + Pre + "TZai";
    Section(B, {Pre == "RosuInp1_" ? "cmbRosuInp1_T" : "cmbRikuInp_T", 13, true, false, "垂木", 0}, false);
    P.CurrentParent = "grp" + Pre + "Taru";
    B.Row();
    B.Label("lbl" + Pre + "MoyaPichi", "母屋間寸法", 110);
    B.Edit("edt" + Pre + "MoyaPichi", "910", 70);
    P.CurrentParent = grp;
    combo("NokiSetu", "軒桁接合部");
    combo("MoyaSetu", "母屋接合部");
    P.CurrentParent.clear();
}

// The page's height by the rows that have a widget.
void Size(TPanelPage& P) {
    std::set<int> rows;
    for (const TPanelControl& c : P.Controls())
        if (!c.HiddenForGood && (c.Parent.empty() || !P[c.Parent].HiddenForGood)) rows.insert(c.Row);
    P.Height = 16 + static_cast<int>(rows.size()) * 28;
}

}  // namespace

const std::vector<TRoofSectionDef>& RoofPageSections(int Page) {
    static std::map<int, std::vector<TRoofSectionDef>> defs;
    static const std::vector<TRoofSectionDef> none;
    if (defs.empty())
        for (auto& [page, list] : Specs())
            for (const TSectionSpec& s : list) {
                const std::string p = s.Prefix;
                defs[page].push_back({Keep(p + "Zai"), s.Grade ? Keep(p + "Tou") : "", Keep(p + "W"), Keep(p + "H"),
                                      s.Thick ? Keep(p + "T") : "", s.Kind});
            }
    auto it = defs.find(Page);
    return it == defs.end() ? none : it->second;
}

void DeclareRoofPanelPages(std::array<TPanelPage, TTF301::cPageCount>& Pages) {
    static const char* const captions[TTF301::cPageCount] = {
        "None",     "TmplOfs",  "KetaInp",   "KetaInp1", "RosuInp1", "RosuInp2",  "RoliChg",  "TukaInp",
        "KetaChg",  "KetaMov",  "MneAut",    "MuneInp",  "MoyaInp",  "SumiAut",   "SumiInp",  "TaniAut",
        "TaniInp",  "ClimAut",  "ClimInp",   "KoroAut",  "KoroInp",  "KeepAut",   "KeepInp",  "KeepOfs",
        "TaruAut",  "TaruInp",  "TaruOfs",   "CabiEdg",  "Height",   "RoplAut1",  "RoplAut2", "RoplMov",
        "RpnlSiz",  "RoofNum",  "ketaInp2",  "NoseInp",  "GablInp",  "BuzaiAuto", "KoubaiChg", "MoveLine",
        "RikuRosu", "RoplAAut", "RpnlMov1",  "TaruEdge", "TaruDivJ", "SumiDivJ",  "GablDivJ", "NoseDivJ",
        "KerabaCut", "RoplAut3"};
    static const char* const panels[TTF301::cPageCount] = {
        "",             "pnlTmpOfs",   "pnlKetaInp",    "pnlKetaInp1", "pnlRosuInp1",  "pnlRosuInp2",  "pnlRoliChg",
        "pnlTukaInp",   "pnlKetaChg",  "pnlKetaMov",    "pnlMuneAut",  "pnlMuneInp",   "pnlMoyaInp",   "pnlSumiAut",
        "pnlSumiInp",   "pnlTaniAut",  "pnlTaniInp",    "pnlClimAut",  "pnlClimInp",   "pnlKoroAut",   "pnlKoroInp",
        "pnlKeepAut",   "pnlKeepInp",  "pnlKeepOfs",    "pnlTaruAut",  "pnlTaruInp",   "pnlTaruOfs",   "pnlCabiEdg",
        "pnlHeight",    "pnlRoplAut1", "pnlRoplAut2",   "pnlRoplMov",  "pnlRpnlSiz",   "pnlRoofNum",   "pnlKetaInp1_2",
        "pnlNoseInp",   "pnlGablInp",  "pnlBuzaiAuto",  "pnlKoubaiChg", "pnlMoveLine", "pnlRikuRosu",  "pnlRoplAAut",
        "pnlRpnlMov1",  "pnlTaruEdge", "pnlTaruDivJ",   "pnlSumiDivJ", "pnlGablDivJ",  "pnlNoseDivJ",  "pnlKerabaCut",
        "pnlRoplAut3"};
    for (int i = 0; i < TTF301::cPageCount; ++i) Pages[static_cast<size_t>(i)] = TPanelPage(i, captions[i], panels[i]);

    auto page = [&](int i) -> TBuilder { return TBuilder{Pages[static_cast<size_t>(i)]}; };

    {
        TBuilder b = page(1);
        b.Field("オフセット距離", "edtTmpOfsD", "910");
    }
    {
        TBuilder b = page(2);
        b.Row();
        b.Label("", "名称", 110);
        Names(b.Combo("cmbKetaInpNam", 140), cEaveLineNames, 7);
        b.Field("勾配 分子", "edtKetaInpBunsi", "4", 60);
        b.Field("勾配 分母", "edtKetaInpBunbo", "10", 60);
    }
    {
        TBuilder b = page(3);
        b.Row();
        b.Label("", "名称", 110);
        Names(b.Combo("cmbKetaInp1Nam", 140), cEaveLineNames, 7);
        b.Field("勾配 分子", "edtKetaInp1Bunsi", "4", 60);
        b.Field("勾配 分母", "edtKetaInp1Bunbo", "10", 60);
        b.Row();
        b.Label("", "位置", 110);
        SpeedGroup(b, "spdKetaInp1Ptyp",
                   {"芯に合わせて生成する", "外面に合わせて寸法値分高さを上げて生成する", "芯から寸法値分上げた位置に生成する",
                    "芯から寸法値分ずらした位置に生成する"},
                   "KetaInp1Ptyp");
        b.Row();
        b.Label("lblKetaInp1Pmov", "寸法値", 110);
        b.Edit("edtKetaInp1Pmov", "0", 60);
        b.Label("lblKetaInp1Pmm", "mm", 30);
        b.Field("高さ", "edtKetaInp1Z", "0", 70);
        b.Field("出幅", "edtKetaInp1Haba", "0", 70);
    }
    {
        TBuilder b = page(4);
        TPanelPage& p = b.P;
        b.Row();
        b.P.Add(K::Image, "ImgRosuInp1").Width = 0;
        b.Row();
        b.Label("lblRosuInp1Bunsi", "勾配 分子", 110);
        b.Edit("edtRosuInp1Bunsi", "4", 60);
        b.Label("lblRosuInp1Bunbo", "分母", 40);
        b.Edit("edtRosuInp1Bunbo", "10", 60);
        b.Row();
        b.Label("lblRosuInp1Sumi", "隅木H", 110);
        b.Edit("edtRosuInp1Sumi", "105", 60);
        b.Label("lblRosuInp1Taru", "垂木H", 40);
        b.Edit("edtRosuInp1Taru", "90", 60);
        b.Field("屋根厚 上端", "edtRosuInp1Ut", "89", 70);
        b.Field("屋根厚 下端", "edtRosuInp1Dt", "131", 70);
        b.Field("入母屋ケラバの出", "edtRosuInp1Hker", "750", 70);
        b.Row();
        b.Label("", "入母屋妻壁までの距離", 150);
        b.Edit("edtRosuInp1Hwal", "1500", 70);
        b.Field("半切妻の棟の出", "edtRosuInp1Gabl", "1500", 70);
        b.Row();
        b.Label("", "軒裏形状", 110);
        b.Radio("rdoRosuInp1Ustyle1", "勾配", "RosuInp1U", 0, true);
        b.P.Add(K::Image, "ImgRosuInp1Ustyle1");
        b.Radio("rdoRosuInp1Ustyle2", "水平", "RosuInp1U", 1);
        b.P.Add(K::Image, "ImgRosuInp1Ustyle2");
        b.Row();
        b.Label("", "軒先形状", 110);
        b.Radio("rdoRosuInp1Sstyle1", "勾配", "RosuInp1S", 0, true);
        b.P.Add(K::Image, "ImgRosuInp1Sstyle1");
        b.Radio("rdoRosuInp1Sstyle2", "垂直", "RosuInp1S", 1);
        b.P.Add(K::Image, "ImgRosuInp1Sstyle2");
        CalcGroup(b, "RosuInp1_");
        // The calculation choices but the diaphragm are kept without a widget.
        HideForGood(p, {"lblRosuInp1_RosuSiage", "cmbRosuInp1_RosuSiage", "lblRosuInp1_Moya", "cmbRosuInp1_Moya",
                        "lblRosuInp1_RosuFuki", "cmbRosuInp1_RosuFuki", "grpRosuInp1_Taru", "lblRosuInp1_NokiSetu",
                        "cmbRosuInp1_NokiSetu", "lblRosuInp1_MoyaSetu", "cmbRosuInp1_MoyaSetu"});
        for (TPanelControl& c : p.Controls())
            if (p.Inside(c, "grpRosuInp1_Taru")) c.HiddenForGood = true;
        p.Width = 420;
    }
    {
        TBuilder b = page(5);
        b.Row();
        b.P.Add(K::Image, "ImgRosuInp2");
        b.Row();
        b.Label("", "桁線上を基準とした屋根基準面の高さ", 240);
        b.Field("高さ", "edtRosuInp2Z", "0", 80);
    }
    {
        TBuilder b = page(6);
        b.Field("長さ", "edtRoliChg_Long", "0", 90).Enabled = false;
        b.Row();
        b.Label("", "種類", 110);
        static const char* const kinds[14] = {"軒",   "ケラバ",     "棟",           "稜",           "片流れ棟",
                                              "平行谷", "登り谷",    "勾配境界線",   "壁際線(勾配)", "壁際線(水平)",
                                              "軒裏水平", "軒裏勾配", "軒裏棟線", "軒裏棟線(入母屋)"};
        Names(b.Combo("cmbRoliChg_Typ", 150), kinds, 14);
    }
    {
        TBuilder b = page(7);
        Sections(b, 7);
        b.Row();
        b.Label("lblTukaInpFlrS", "", 110);
        b.Combo("cmbTukaInpFlr", 100);
        b.Field("上端", "edtTukaInpTop", "0", 80);
        b.Field("下端", "edtTukaInpBtm", "0", 80);
        b.Row();
        b.Check("chkTukaInpS", "柱脚束勝");
        b.Check("chkTukaInpE", "柱頭束勝");
        b.Check("chkTukaInpERof", "屋根まで伸ばす");
        Moves(b, "TukaInp");
        b.P.Width = 420;
    }
    {
        TBuilder b = page(8);
        b.Row();
        b.Label("", "名称", 110);
        Names(b.Combo("cmbKetaChgNam", 140), cEaveLineNames, 7);
        b.Field("勾配 分子", "edtKetaChgBunsi", "4", 60);
        b.Field("勾配 分母", "edtKetaChgBunbo", "10", 60);
    }
    {
        TBuilder b = page(9);
        b.Row();
        b.Label("lblKetaMov", "桁の移動", 110);
        b.Row();
        b.Radio("rdoKetaMovDi1", "内側", "KetaMovDi", 0, true);
        b.Radio("rdoKetaMovDi2", "外側", "KetaMovDi", 1);
        b.Field("移動量", "edtKetaMovDs", "60", 70);
        HideForGood(b.P, {"lblKetaMov"});
    }
    {
        TBuilder b = page(10);
        Sections(b, 10);
        b.P.Width = 420;
    }
    for (int i : {11, 12}) {
        TBuilder b = page(i);
        const std::string n = i == 11 ? "MuneInp" : "MoyaInp";
        Sections(b, i);
        b.Row();
        b.Label("lbl" + n + "Z", "(上端)", 110);
        b.Check("chk" + n + "RZ", "屋根高");
        b.Edit("edt" + n + "Z", "0", 128);
        if (i == 12) b.Field("上端高さからの＋値", "edtMoyaInpPlus", "0", 70);
        Moves(b, n);
        b.Row();
        b.Label("lbl" + n + "X_E", "終点X移動", 50);
        b.Edit("edt" + n + "X_E", "0", 60);
        b.Label("lbl" + n + "Y_E", "終点Y移動", 50);
        b.Edit("edt" + n + "Y_E", "0", 60);
        Finish(b, "rdo" + n + "Kesyo");
        b.P.Width = 420;
    }
    for (int i : {13, 14, 15, 16}) {
        TBuilder b = page(i);
        const std::string n = i == 13 ? "SumiAut" : i == 14 ? "SumiInp" : i == 15 ? "TaniAut" : "TaniInp";
        Sections(b, i);
        if (i == 13 || i == 15) {
            b.Row();
            b.Radio("rdo" + n + "T1", i == 13 ? "頂点で止める" : "軒先で止める", n + "T", 0, true);
            b.Radio("rdo" + n + "T2", i == 13 ? "桁まで伸ばす" : "桁で止める", n + "T", 1);
        } else
            Moves(b, n);
        Finish(b, "rdo" + n + "Kesyo");
        b.P.Width = 420;
    }
    {
        TBuilder b = page(17);
        Sections(b, 17);
        b.Field("配置間隔", "edtClimAutSpn", "455", 70);
        Finish(b, "rdoClimAutKesyo");
        b.P.Width = 420;
    }
    {
        TBuilder b = page(18);
        Sections(b, 18);
        b.Row();
        b.Label("lblClimInp_Sz", "始点(上端)", 110);
        b.Edit("edtClimInp_SZ", "0", 80);
        b.Row();
        b.Label("lblClimInp_Ez", "終点(上端)", 110);
        b.Edit("edtClimInp_EZ", "0", 80);
        Moves(b, "ClimInp");
        b.Row();
        b.Label("lblClimInpX_E", "終点X移動", 50);
        b.Edit("edtClimInpX_E", "0", 60);
        b.Label("lblClimInpY_E", "終点Y移動", 50);
        b.Edit("edtClimInpY_E", "0", 60);
        Finish(b, "rdoClimInpKesyo");
        b.P.Width = 420;
    }
    {
        TBuilder b = page(19);
        Sections(b, 19);
        for (const char* d : {"T", "Y"}) {
            const std::string s = d;
            b.Row();
            b.Check("chkKoroAut" + s, s == "T" ? "縦方向配置" : "横方向配置", true);
            b.Group("grpKoroAut" + s, "");
            if (s == "T")
                SpeedGroup(b, "spdKoroAutT", {"垂木間に配置", "上側を垂木に寄せる", "下側を垂木に寄せる"}, "KoroAutT");
            else
                SpeedGroup(b, "spdKoroAutY", {"垂木間に配置", "右側を垂木に寄せる", "左側を垂木に寄せる"}, "KoroAutY");
            b.Label("lblKoroAut" + s + "L", "長さ", 40);
            b.Edit("edtKoroAut" + s + "L", "500", 60);
            b.P.CurrentParent.clear();
        }
        b.Row();
        b.P.Add(K::Group, "pnlKoroAut_Ga", "");
        b.P.CurrentParent = "pnlKoroAut_Ga";
        b.Check("chkKoroAut_Ga", "ガセット有り").Tag = 0;
        b.Label("lblKoroAut_Ga", "サイズ", 50);
        b.Edit("edtKoroAut_Ga", "0", 60);
        b.P.CurrentParent.clear();
        HideForGood(b.P, {"pnlKoroAut_Ga"});
        b.P.Width = 420;
    }
    {
        TBuilder b = page(20);
        Sections(b, 20);
        Moves(b, "KoroInp");
        b.Row();
        b.P.Add(K::Group, "pnlKoroInp_Ga", "");
        b.P.CurrentParent = "pnlKoroInp_Ga";
        b.Check("chkKoroInp_Ga", "ガセット有り").Tag = 1;
        b.Label("lblKoroInp_Ga", "サイズ", 50);
        b.Edit("edtKoroInp_Ga", "0", 60);
        b.P.CurrentParent.clear();
        HideForGood(b.P, {"pnlKoroInp_Ga"});
        b.P.Width = 420;
    }
    {
        TBuilder b = page(21);
        Sections(b, 21);
        b.Field("配置間隔", "edtKeepAutSpn", "455", 70);
        b.Field("基準線移動 X", "edtKeepAutX", "0", 70);
        b.Field("基準線移動 Y", "edtKeepAutY", "0", 70);
        b.P.Width = 420;
    }
    {
        TBuilder b = page(22);
        Sections(b, 22);
        Moves(b, "KeepInp");
        b.P.Width = 420;
    }
    {
        TBuilder b = page(23);
        Sections(b, 23);
        b.Field("距離", "edtKeepOfsD", "455", 70);
        b.P.Width = 420;
    }
    {
        TBuilder b = page(24);
        b.Field("垂木の配置間隔", "edtTaruAutSpn", "455", 70);
        Sections(b, 24);
        b.Row();
        b.Check("chkTaruAutK", "ｹﾗﾊﾞ線位置に垂木を配置する");
        b.Check("chkTaruAutN", "鼻隠し");
        b.Check("chkTaruAutG", "破風下地板");
        HideForGood(b.P, {"chkTaruAutK"});
        b.P.Width = 440;
    }
    {
        TBuilder b = page(25);
        Sections(b, 25);
        b.P.Width = 420;
    }
    {
        TBuilder b = page(26);
        TPanelPage& p = b.P;
        Sections(b, 26);
        b.Group("pnlTaruOfs_0", "");
        b.Label("", "軒先カット", 110);
        b.Edit("edtTaruOfsCut", "0", 70);
        b.Group("pnlTaruOfs_1", "");
        b.Label("lblTaruOfsD", "距離", 110);
        b.Edit("edtTaruOfsD", "455", 70);
        b.Group("pnlTaruOfs_2", "");
        b.Radio("RdoTaruOfsHon", "本数", "TaruOfsH", 0, true);
        b.Label("lblTaruOfsH", "本数", 40);
        b.Edit("edtTaruOfsH", "1", 50);
        b.Radio("RdoTaruOfsPich", "ピッチ", "TaruOfsH", 1);
        b.Label("lblTaruOfsPich", "ピッチ", 40);
        b.Edit("edtTaruOfsPich", "455", 60);
        b.Check("chkTaruOfsPichf", "均等");
        p.CurrentParent.clear();
        HideForGood(p, {"RdoTaruOfsHon", "RdoTaruOfsPich", "lblTaruOfsPich", "edtTaruOfsPich", "chkTaruOfsPichf"});
        p["pnlTaruOfs_2"].Visible = false;
        p.Width = 420;
    }
    for (int i : {27, 28, 32, 33, 44, 45, 46, 47}) {
        TBuilder b = page(i);
        b.Row();
        b.Label("", captions[i], 120);
    }
    for (int i : {29, 30, 49}) {
        TBuilder b = page(i);
        const std::string n = i == 29 ? "RoplAut1" : i == 30 ? "RoplAut2" : "RoplAut3";
        Sections(b, i);
        if (i == 29) {
            b.Row();
            b.Label("", "割付基準", 70);
            b.Radio("rdoRoplAut1Kjn1", "中心割り", "Kjn", 0, true);
            b.Radio("rdoRoplAut1Kjn2", "時計周割り", "Kjn", 1);
            b.Radio("rdoRoplAut1Kjn3", "反時計周割り", "Kjn", 2);
        }
        if (i != 49) {
            b.Row();
            b.Label("", "割付種類", 70);
            b.Radio("rdo" + n + "Vie1", "縦割付", "Vie", 0, true);
            b.Radio("rdo" + n + "Vie2", "横割付", "Vie", 1);
            b.Row();
            b.Label("", "割付タイプ", 70);
            b.Radio("rdo" + n + "Typ1", "通常", "Typ", 0, true);
            b.Radio("rdo" + n + "Typ2", "千鳥", "Typ", 1);
            b.Row();
            b.Label("", "割付方向", 70);
            b.Radio("rdo" + n + "Dir1", "軒側～", "Dir", 0, true);
            b.Radio("rdo" + n + "Dir2", "棟側～", "Dir", 1);
        } else {
            b.Row();
            b.Label("", "W方向最小幅", 90);
            b.Check("chkRoplAut3Wdis", "有効").Tag = 1;
            b.Edit("EdtRoplAut3Wdis", "455", 60).Enabled = false;
        }
        b.P.Width = 460;
    }
    {
        TBuilder b = page(31);
        b.Field("移動距離", "edtRoplMovD", "455", 70);
    }
    {
        TBuilder b = page(34);
        b.Row();
        b.Label("", "名称", 110);
        Names(b.Combo("cmbKetaInp1Nam_2", 140), cEaveLineNames, 7);
        b.Field("勾配 分子", "edtKetaInp1Bunsi_2", "4", 60).Tag = 1;
        b.Field("軒先オフセット", "edtKetaInp1Yofs_2", "0", 60);
    }
    for (int i : {35, 36}) {
        TBuilder b = page(i);
        Sections(b, i);
        b.P.Width = 420;
    }
    {
        TBuilder b = page(37);
        Sections(b, 37);
        b.P.Width = 440;
    }
    {
        TBuilder b = page(38);
        b.Field("勾配 分子", "edtKoubaiChg_bns", "4", 60);
        b.Field("勾配 分母", "edtKoubaiChg_bnb", "10", 60);
    }
    {
        TBuilder b = page(39);
        b.Row();
        b.Label("lblMoveLine", "棟線の移動", 110);
        b.Row();
        b.Radio("rdoMoveLine_LB", "下方向", "MoveLine", 1);
        b.Radio("rdoMoveLine_RT", "上方向", "MoveLine", 0, true);
        b.Field("移動距離", "edtMoveLine", "455", 70);
        HideForGood(b.P, {"lblMoveLine"});
    }
    {
        TBuilder b = page(40);
        b.Row();
        b.Label("", "分割の方向", 110);
        b.Radio("rdoRikuInpTyp1", "縦方向", "RikuTyp", 0, true);
        b.Radio("rdoRikuInpTyp2", "横方向", "RikuTyp", 1);
        b.Row();
        b.Label("", "ダクトの方向", 110);
        b.Radio("rdoRikuInpFlg1", "左", "RikuFlg", 0, true);
        b.Radio("rdoRikuInpFlg2", "右", "RikuFlg", 1);
        b.Field("ダクト幅", "edtRikuInpW", "0", 70);
        b.Field("ダクト高さ", "edtRikuInpH", "0", 70);
        b.Field("勾配 分子", "edtRikuInpBunsi", "0", 60);
        b.Field("勾配 分母", "edtRikuInpBunbo", "10", 60);
        b.Field("屋根厚 上端", "edtRikuInpUt", "89", 70);
        b.Field("屋根厚 下端", "edtRikuInpDt", "131", 70);
        b.Field("軒の出", "edtRikuInpNoki", "0", 70);
        b.Field("ケラバの出", "edtRikuInpKera", "0", 70);
        b.Field("片流れ棟の出", "edtRikuInpKata", "0", 70);
        b.Row();
        b.Label("", "軒裏形状", 110);
        b.Radio("rdoRikuInpUstyle1", "勾配", "RikuU", 0, true);
        b.P.Add(K::Image, "ImgRikuInpUstyle1");
        b.Radio("rdoRikuInpUstyle2", "水平", "RikuU", 1);
        b.P.Add(K::Image, "ImgRikuInpUstyle2");
        b.Row();
        b.Label("", "軒先形状", 110);
        b.Radio("rdoRikuInpSstyle1", "勾配", "RikuS", 0, true);
        b.P.Add(K::Image, "ImgRikuInpSstyle1");
        b.Radio("rdoRikuInpSstyle2", "垂直", "RikuS", 1);
        b.P.Add(K::Image, "ImgRikuInpSstyle2");
        b.Row();
        b.Label("", "位置", 110);
        SpeedGroup(b, "spdRikuRosuInpPtyp",
                   {"芯に合わせて生成する", "外面に合わせて寸法値分高さを上げて生成する", "芯から寸法値分上げた位置に生成する",
                    "芯から寸法値分ずらした位置に生成する"},
                   "RikuPtyp");
        b.Row();
        b.Label("lblRikuRosuInpPMov", "寸法値", 110);
        b.Edit("edtRikuRosuInpPMov", "0", 60);
        b.Label("lblRikuRosuInpPmm", "mm", 30);
        b.Row();
        b.Check("chkRikuRosuInpP", "パラペット壁");
        b.Field("壁厚", "edtRikuRosuInpPAtsu", "0", 60);
        b.Field("上端", "edtRikuRosuInpPTop", "0", 60);
        b.Field("下端", "edtRikuRosuInpPBtm", "0", 60);
        CalcGroup(b, "RikuInp_");
        b.P.Width = 440;
    }
    {
        TBuilder b = page(41);
        b.Field("野地合板外周領域厚み", "edtRoplAAutT", "0", 70);
        b.Row();
        b.Label("", "逃げパターン", 110);
        b.Combo("cmbRoplAAutClrNam", 160);
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            b.Row();
            b.Label("", "辺" + n, 40);
            b.Radio("RdoRoplAAutClr" + n + "_1", "無", "Clr" + n, 0, true);
            b.Radio("RdoRoplAAutClr" + n + "_2", "有", "Clr" + n, 1);
            b.Edit("EdtRoplAAutClr" + n, "0", 60);
        }
    }
    {
        TBuilder b = page(42);
        b.Row();
        b.Radio("rdoRpnlMov1K1", "Ａ", "RpnlMov1", 0, true);
        b.Radio("rdoRpnlMov1K2", "Ｂ", "RpnlMov1", 1);
        b.Field("距離", "edtRpnlMov1D", "0", 70);
    }
    {
        TBuilder b = page(43);
        b.Row();
        b.Label("", "端部形状", 110);
        for (auto [n, c] : {std::pair{"spdTaruEdgeT1", "垂直"}, std::pair{"spdTaruEdgeT2", "勾配"}}) {
            TPanelControl& s = b.P.Add(K::SpeedButton, n, c);
            s.RadioGroup = "TaruEdgeT";
            s.Tag = 100001;
            s.Width = 48;
        }
        b.Row();
        b.Label("", "移動方向", 110);
        for (auto [n, c] : {std::pair{"spdTaruEdgeD1", "←"}, std::pair{"spdTaruEdgeD2", "→"}}) {
            TPanelControl& s = b.P.Add(K::SpeedButton, n, c);
            s.RadioGroup = "TaruEdgeD";
            s.Tag = 100001;
            s.Width = 48;
        }
        b.Field("距離", "edtTaruEdgeDst", "0", 70);
        b.P["spdTaruEdgeT1"].Checked = true;
        b.P["spdTaruEdgeD1"].Checked = true;
    }
    {
        TBuilder b = page(48);
        b.Row();
        b.Label("", "屋根材", 80);
        b.Radio("rbKerabaCut_Yt1", "化粧スレート", "Yt", 0, true);
        b.Radio("rbKerabaCut_Yt2", "瓦", "Yt", 1);
        b.Row();
        b.Label("", "種類", 80);
        b.Radio("rbKerabaCut_Dt1", "450", "Dt", 0, true);
        b.Radio("rbKerabaCut_Dt2", "300", "Dt", 1);
        b.Row();
        b.Label("", "基準部材", 80);
        b.Radio("rbKerabaCut_Bt1", "桁", "Bt", 0, true);
        b.Radio("rbKerabaCut_Bt2", "母屋", "Bt", 1);
        b.Radio("rbKerabaCut_Bt3", "棟木", "Bt", 2);
    }
    for (int i = 1; i < TTF301::cPageCount; ++i) Size(Pages[static_cast<size_t>(i)]);
}
