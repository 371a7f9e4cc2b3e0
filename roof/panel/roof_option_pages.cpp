// The fifty pages of the roof option panel as control models.

#include <map>
#include <set>
#include <string>

#include "core/panels/panel_builder.h"
#include "roof/panel/roof_option_panel.h"

namespace {

using K = TPanelControlKind;

// One row of member controls. The same entry drives the widgets made by Section and the names
// handed out by RoofPageSections, so the handlers look up exactly the controls that were declared.
struct TSectionSpec {
    const char* Prefix;  // "cmbTukaInp": cmbTukaInpZai, ...Tou, ...W, ...H
    // The member kind, used to fill the grade list and to open the member list.
    int Kind;
    // Without a grade no Tou combo is made and RoofPageSections gives an empty name for it. Page
    // 10 is the one entry like that.
    bool Grade;
    // Adds a T combo for the thickness; the sheathing pages 29, 30 and 49 set it.
    bool Thick;
    const char* Label;
    // Given to the combos and to the button of the row alike. It tells apart the sections of pages
    // that hold several.
    int Tag;
};

// Replaces the leading "cmb", so cmbTukaInp becomes btnTukaInpMast. btnMastDataAddClick derives
// this name again from the species combo, and a change to the pattern has to be made in both
// places.
std::string Mast(const std::string& Prefix) { return "btn" + Prefix.substr(3) + "Mast"; }

// The key is the page number, and a page without an entry has no member sections. The table is
// built on the first call and stays unchanged afterwards.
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
    // Each string has its own allocation. When the vector grows it moves the pointers and not the
    // strings, so a returned c_str stays valid even for short texts stored inside the string
    // object. Nothing is removed from the store.
    static std::vector<std::unique_ptr<std::string>> store;
    store.push_back(std::make_unique<std::string>(std::move(S)));
    return store.back()->c_str();
}

// Builds one row from the name prefix: species, optional grade, width, height, optional thickness
// and the button for the member list. Species and grade are not editable on any page; Editable
// affects the width and height only.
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
    // The thickness can be typed whatever Editable says.
    if (S.Thick) {
        B.Label("", "Ｔ", 18);
        B.MasterCombo(p + "T", 60, true, S.Tag);
    }
    // The rafter rows inside the calculation groups of pages 4 and 40 get no member list button.
    if (p != "cmbRosuInp1_T" && p != "cmbRikuInp_T") {
        TPanelControl& b = B.P.Add(K::SpeedButton, Mast(p), "...");
        // The section Tags stay far below 100000, which is how btnMastDataAddClick recognises this
        // button as one to release when another section's list is opened.
        b.Tag = S.Tag;
        b.Width = 24;
    }
}

// Adds nothing for a page without an entry, and otherwise keeps the order of the table. The rafter
// rows of pages 4 and 40 are not made here but by CalcGroup.
void Sections(TBuilder& B, int Page) {
    auto it = Specs().find(Page);
    if (it == Specs().end()) return;
    const bool editable = Page != 4 && Page != 37 && Page != 40;
    for (const TSectionSpec& s : it->second) Section(B, s, editable);
}

// Each item carries its position as its value, starting at 0, so reordering a list changes the
// values too. N must not exceed the length of the array.
void Names(TPanelControl& C, const char* const* Lines, int N) {
    for (int i = 0; i < N; ++i) C.Combo.Items.AddObject(Lines[i], i);
}

// Numbers the buttons from 1 in the order of the hints: the prefix spdKetaInp1Ptyp gives
// spdKetaInp1Ptyp1 to spdKetaInp1Ptyp4. ControlChanged treats number 1 specially, so the order of
// the hints matters. No button starts pressed.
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

// The three radios form a group named after the prefix. Their values are 0, 1 and 3, so a value
// cannot be worked out from the number at the end of the name.
void Finish(TBuilder& B, const std::string& Prefix) {
    B.Row();
    B.Label("", "化粧", 60);
    B.Radio(Prefix + "1", "化粧無し", Prefix, 0, true);
    B.Radio(Prefix + "2", "あらわし", Prefix, 1);
    B.Radio(Prefix + "3", "サンダー", Prefix, 3);
}

// Both the labels and the fields are named from the prefix, so TukaInp gives edtTukaInpX and
// edtTukaInpY.
void Moves(TBuilder& B, const std::string& Prefix) {
    B.Row();
    B.Label("lbl" + Prefix + "X", "X移動", 50);
    B.Edit("edt" + Prefix + "X", "0", 60);
    B.Label("lbl" + Prefix + "Y", "Y移動", 50);
    B.Edit("edt" + Prefix + "Y", "0", 60);
}

// Pages 4 and 40 share this block and differ in the prefix only, which is why ControlChanged tests
// the names in pairs. Controls join whatever CurrentParent names when they are added, so the order
// of the assignments below decides which box each row ends up in.
void CalcGroup(TBuilder& B, const std::string& Pre /* RosuInp1_ or RikuInp_ */) {
    TPanelPage& P = B.P;
    B.Group("grp" + Pre + "Keisan", "構造計算");
    const std::string grp = "grp" + Pre + "Keisan";
    // One captioned row; the key names both the label and the combo, so RosuKouM under RosuInp1_
    // gives cmbRosuInp1_RosuKouM, the name ControlChanged waits for.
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
    // The boxes are nested three deep: the calculation group holds the rafter group, which holds
    // the box for the section row. Each Parent is set by hand on the new box before CurrentParent
    // moves into it.
    B.P.Add(K::Group, "grp" + Pre + "Taru", "垂木").Parent = grp;
    P.CurrentParent = "grp" + Pre + "Taru";
    B.Row();
    B.Radio("rdo" + Pre + "TFalse", "実データを使用", Pre + "T", 0);
    // The entered rafter data is the starting choice, not the real data of the model.
    B.Radio("rdo" + Pre + "TTrue", "この情報を使用", Pre + "T", 1, true);
    B.Row();
    P.Add(K::Group, "grp" + Pre + "TZai", "").Parent = "grp" + Pre + "Taru";
    P.CurrentParent = "grp" + Pre + "TZai";
    // This entry is written out here instead of being taken from Specs. Its prefix, kind and grade
    // have to match the entries for pages 4 and 40 there, because RoofPageSections reads those
    // when the species changes.
    Section(B, {Pre == "RosuInp1_" ? "cmbRosuInp1_T" : "cmbRikuInp_T", 13, true, false, "垂木", 0}, false);
    // Steps back out of the section box, so that the purlin spacing sits beside it and not inside.
    P.CurrentParent = "grp" + Pre + "Taru";
    B.Row();
    B.Label("lbl" + Pre + "MoyaPichi", "母屋間寸法", 110);
    B.Edit("edt" + Pre + "MoyaPichi", "910", 70);
    // One more step out: the two joint combos belong to the calculation group itself.
    P.CurrentParent = grp;
    combo("NokiSetu", "軒桁接合部");
    combo("MoyaSetu", "母屋接合部");
    // Without this, rows added after the block would land in the calculation group.
    P.CurrentParent.clear();
}

// The page's height by the rows that have a widget.
void Size(TPanelPage& P) {
    // A set, because several controls share a row and it must count once. Controls hidden for good
    // are left out, and so are those directly inside a box hidden for good. The test looks one
    // parent up only, so deeper contents need their own flag. Merely invisible controls still
    // count.
    std::set<int> rows;
    for (const TPanelControl& c : P.Controls())
        if (!c.HiddenForGood && (c.Parent.empty() || !P[c.Parent].HiddenForGood)) rows.insert(c.Row);
    // Five remaining rows give 16 + 5 * 28 = 156.
    P.Height = 16 + static_cast<int>(rows.size()) * 28;
}

}  // namespace

// The definitions are derived from Specs on the first call and kept. The returned reference stays
// valid for the life of the program, and a page without sections gets a shared empty list, so
// callers can loop without a test.
const std::vector<TRoofSectionDef>& RoofPageSections(int Page) {
    static std::map<int, std::vector<TRoofSectionDef>> defs;
    static const std::vector<TRoofSectionDef> none;
    if (defs.empty())
        for (auto& [page, list] : Specs())
            for (const TSectionSpec& s : list) {
                const std::string p = s.Prefix;
                // An absent grade or thickness becomes an empty string and not null;
                // ControlChanged relies on that when it looks at the first character of Tou.
                defs[page].push_back({Keep(p + "Zai"), s.Grade ? Keep(p + "Tou") : "", Keep(p + "W"), Keep(p + "H"),
                                      s.Thick ? Keep(p + "T") : "", s.Kind, s.Label});
            }
    auto it = defs.find(Page);
    return it == defs.end() ? none : it->second;
}

namespace {

// Indexed by page number, so the order is fixed. An entry too few would compile and leave a null
// pointer at the end. CaptionPage also shows these texts on the page.
const char* const cCaptions[TTF301::cPageCount] = {
    "None",     "TmplOfs",  "KetaInp",   "KetaInp1", "RosuInp1", "RosuInp2",  "RoliChg",  "TukaInp",
    "KetaChg",  "KetaMov",  "MneAut",    "MuneInp",  "MoyaInp",  "SumiAut",   "SumiInp",  "TaniAut",
    "TaniInp",  "ClimAut",  "ClimInp",   "KoroAut",  "KoroInp",  "KeepAut",   "KeepInp",  "KeepOfs",
    "TaruAut",  "TaruInp",  "TaruOfs",   "CabiEdg",  "Height",   "RoplAut1",  "RoplAut2", "RoplMov",
    "RpnlSiz",  "RoofNum",  "ketaInp2",  "NoseInp",  "GablInp",  "BuzaiAuto", "KoubaiChg", "MoveLine",
    "RikuRosu", "RoplAAut", "RpnlMov1",  "TaruEdge", "TaruDivJ", "SumiDivJ",  "GablDivJ", "NoseDivJ",
    "KerabaCut", "RoplAut3"};
// Runs parallel to cCaptions. The panel names cannot be derived from the captions: page 10 is
// MneAut but pnlMuneAut, and page 34 is ketaInp2 but pnlKetaInp1_2.
const char* const cPanels[TTF301::cPageCount] = {
    "",             "pnlTmpOfs",   "pnlKetaInp",    "pnlKetaInp1", "pnlRosuInp1",  "pnlRosuInp2",  "pnlRoliChg",
    "pnlTukaInp",   "pnlKetaChg",  "pnlKetaMov",    "pnlMuneAut",  "pnlMuneInp",   "pnlMoyaInp",   "pnlSumiAut",
    "pnlSumiInp",   "pnlTaniAut",  "pnlTaniInp",    "pnlClimAut",  "pnlClimInp",   "pnlKoroAut",   "pnlKoroInp",
    "pnlKeepAut",   "pnlKeepInp",  "pnlKeepOfs",    "pnlTaruAut",  "pnlTaruInp",   "pnlTaruOfs",   "pnlCabiEdg",
    "pnlHeight",    "pnlRoplAut1", "pnlRoplAut2",   "pnlRoplMov",  "pnlRpnlSiz",   "pnlRoofNum",   "pnlKetaInp1_2",
    "pnlNoseInp",   "pnlGablInp",  "pnlBuzaiAuto",  "pnlKoubaiChg", "pnlMoveLine", "pnlRikuRosu",  "pnlRoplAAut",
    "pnlRpnlMov1",  "pnlTaruEdge", "pnlTaruDivJ",   "pnlSumiDivJ", "pnlGablDivJ",  "pnlNoseDivJ",  "pnlKerabaCut",
    "pnlRoplAut3"};

// ---------------------------------------------------------------- shared rows

// The eave line's name row.
void EaveLineName(TBuilder& B, const std::string& Combo) {
    // The seven names are numbered from 0 by Names, so cEaveLineNames has to hold at least that
    // many.
    B.Row();
    B.Label("", "名称", 110);
    Names(B.Combo(Combo, 140), cEaveLineNames, 7);
}

// Pages 2, 3 and 8 use this with their own word. The numerator and denominator start as 4 in 10.
void EaveLinePitch(TBuilder& B, const std::string& Word) {
    EaveLineName(B, "cmb" + Word + "Nam");
    B.Field("勾配 分子", "edt" + Word + "Bunsi", "4", 60);
    B.Field("勾配 分母", "edt" + Word + "Bunbo", "10", 60);
}

// Where the generated line stands against the member, and by how much.
void Placement(TBuilder& B, const std::string& Speed, const std::string& Group, const std::string& Move,
               const std::string& Unit) {
    // The names passed in must be the ones ControlChanged enables and disables. For page 3 that
    // means the buttons spdKetaInp1Ptyp1 to 4, the dimension KetaInp1Pmov and the unit
    // KetaInp1Pmm.
    B.Row();
    B.Label("", "位置", 110);
    SpeedGroup(B, Speed,
               {"芯に合わせて生成する", "外面に合わせて寸法値分高さを上げて生成する", "芯から寸法値分上げた位置に生成する",
                "芯から寸法値分ずらした位置に生成する"},
               Group);
    B.Row();
    B.Label("lbl" + Move, "寸法値", 110);
    B.Edit("edt" + Move, "0", 60);
    B.Label("lbl" + Unit, "mm", 30);
}

// The soffit and eave-tip shapes, each a pair of pictured radios.
void EaveShapes(TBuilder& B, const std::string& Word, const std::string& Group) {
    // Word names the controls and Group the radio groups. The added U and S keep the two questions
    // apart, so choosing a soffit shape does not clear the eave-tip shape.
    B.Row();
    B.Label("", "軒裏形状", 110);
    B.Radio("rdo" + Word + "Ustyle1", "勾配", Group + "U", 0, true);
    B.P.Add(K::Image, "Img" + Word + "Ustyle1");
    B.Radio("rdo" + Word + "Ustyle2", "水平", Group + "U", 1);
    B.P.Add(K::Image, "Img" + Word + "Ustyle2");
    B.Row();
    B.Label("", "軒先形状", 110);
    B.Radio("rdo" + Word + "Sstyle1", "勾配", Group + "S", 0, true);
    B.P.Add(K::Image, "Img" + Word + "Sstyle1");
    B.Radio("rdo" + Word + "Sstyle2", "垂直", Group + "S", 1);
    B.P.Add(K::Image, "Img" + Word + "Sstyle2");
}

// The counterpart of Moves for the far end of a member; the suffix _E keeps the names distinct
// when a page has both.
void EndMoves(TBuilder& B, const std::string& Word) {
    B.Row();
    B.Label("lbl" + Word + "X_E", "終点X移動", 50);
    B.Edit("edt" + Word + "X_E", "0", 60);
    B.Label("lbl" + Word + "Y_E", "終点Y移動", 50);
    B.Edit("edt" + Word + "Y_E", "0", 60);
}

// The gusset box of the roll stops, kept without a widget.
void Gusset(TBuilder& B, const std::string& Word, int Tag) {
    const std::string panel = "pnl" + Word + "_Ga";
    B.Row();
    B.P.Add(K::Group, panel, "");
    B.P.CurrentParent = panel;
    // The Tag is read back in ControlChanged to find the label and field that follow this box.
    B.Check("chk" + Word + "_Ga", "ガセット有り").Tag = Tag;
    B.Label("lbl" + Word + "_Ga", "サイズ", 50);
    B.Edit("edt" + Word + "_Ga", "0", 60);
    B.P.CurrentParent.clear();
    // Hiding the box is enough for Size, since the contents sit directly in it. The controls stay
    // in the model, so lookups by name still find them.
    HideForGood(B.P, {panel.c_str()});
}

// The names are given in full here, not numbered. All the buttons share one Tag: it only has to be
// above 100000 to keep them from being released with the member list buttons. The group, not the
// Tag, makes them exclusive.
void SpeedPair(TBuilder& B, std::initializer_list<std::pair<const char*, const char*>> Buttons, const char* Group) {
    for (auto [n, c] : Buttons) {
        TPanelControl& s = B.P.Add(K::SpeedButton, n, c);
        s.RadioGroup = Group;
        s.Tag = 100001;
        s.Width = 48;
    }
}

// ---------------------------------------------------------------- pages

void OffsetPage(TBuilder& B, int) { B.Field("オフセット距離", "edtTmpOfsD", "910"); }

void EaveLinePage(TBuilder& B, int) { EaveLinePitch(B, "KetaInp"); }

void PlacedEaveLinePage(TBuilder& B, int) {
    // Leaving the numerator of this page also reaches page 34: EditExited sets the eave-tip offset
    // there to 0 when the pitch is below 4.
    EaveLinePitch(B, "KetaInp1");
    Placement(B, "spdKetaInp1Ptyp", "KetaInp1Ptyp", "KetaInp1Pmov", "KetaInp1Pmm");
    B.Field("高さ", "edtKetaInp1Z", "0", 70);
    // An eave line's own default overhang; 0 would give a roof without eaves.
    B.Field("出幅", "edtKetaInp1Haba", "500", 70);
}

void RoofPage(TBuilder& B, int) {
    TPanelPage& p = B.P;
    B.Row();
    B.P.Add(K::Image, "ImgRosuInp1").Width = 0;
    B.Row();
    B.Label("lblRosuInp1Bunsi", "勾配 分子", 110);
    B.Edit("edtRosuInp1Bunsi", "4", 60);
    B.Label("lblRosuInp1Bunbo", "分母", 40);
    B.Edit("edtRosuInp1Bunbo", "10", 60);
    B.Row();
    B.Label("lblRosuInp1Sumi", "隅木H", 110);
    B.Edit("edtRosuInp1Sumi", "105", 60);
    B.Label("lblRosuInp1Taru", "垂木H", 40);
    B.Edit("edtRosuInp1Taru", "90", 60);
    // The two thicknesses start as plain defaults. Under RoofSpec 1, leaving the pitch, hip height
    // or rafter height field replaces both, the lower one being the rafter height less the upper.
    B.Field("屋根厚 上端", "edtRosuInp1Ut", "89", 70);
    B.Field("屋根厚 下端", "edtRosuInp1Dt", "131", 70);
    B.Field("入母屋ケラバの出", "edtRosuInp1Hker", "750", 70);
    B.Row();
    B.Label("", "入母屋妻壁までの距離", 150);
    B.Edit("edtRosuInp1Hwal", "1500", 70);
    B.Field("半切妻の棟の出", "edtRosuInp1Gabl", "1500", 70);
    EaveShapes(B, "RosuInp1", "RosuInp1");
    CalcGroup(B, "RosuInp1_");
    // The calculation choices but the diaphragm are kept without a widget.
    HideForGood(p, {"lblRosuInp1_RosuSiage", "cmbRosuInp1_RosuSiage", "lblRosuInp1_Moya", "cmbRosuInp1_Moya",
                    "lblRosuInp1_RosuFuki", "cmbRosuInp1_RosuFuki", "grpRosuInp1_Taru", "lblRosuInp1_NokiSetu",
                    "cmbRosuInp1_NokiSetu", "lblRosuInp1_MoyaSetu", "cmbRosuInp1_MoyaSetu"});
    // Each control inside the rafter group is flagged, because the section row lies one box deeper
    // and Size does not look past the direct parent.
    for (TPanelControl& c : p.Controls())
        if (p.Inside(c, "grpRosuInp1_Taru")) c.HiddenForGood = true;
    p.Width = 420;
}

void RoofBaseHeightPage(TBuilder& B, int) {
    B.Row();
    B.P.Add(K::Image, "ImgRosuInp2");
    B.Row();
    B.Label("", "桁線上を基準とした屋根基準面の高さ", 240);
    B.Field("高さ", "edtRosuInp2Z", "0", 80);
}

void RoofLineChangePage(TBuilder& B, int) {
    // Disabled because it only displays a length; EditExited leaves its text alone for the same
    // reason.
    B.Field("長さ", "edtRoliChg_Long", "0", 90).Enabled = false;
    B.Row();
    B.Label("", "種類", 110);
    static const char* const kinds[14] = {"軒",   "ケラバ",     "棟",           "稜",           "片流れ棟",
                                          "平行谷", "登り谷",    "勾配境界線",   "壁際線(勾配)", "壁際線(水平)",
                                          "軒裏水平", "軒裏勾配", "軒裏棟線", "軒裏棟線(入母屋)"};
    // The position in the list becomes the value of the line kind, 0 for the first and 13 for the
    // last, so a new kind belongs at the end.
    Names(B.Combo("cmbRoliChg_Typ", 150), kinds, 14);
}

void StrutPage(TBuilder& B, int Page) {
    Sections(B, Page);
    B.Row();
    B.Label("lblTukaInpFlrS", "", 110);
    B.Combo("cmbTukaInpFlr", 100);
    // Choosing a width in cmbTukaInpW overwrites this height with the one worked out from the
    // probe. Both height fields are rounded to four decimals on exit.
    B.Field("上端", "edtTukaInpTop", "0", 80);
    B.Field("下端", "edtTukaInpBtm", "0", 80);
    B.Row();
    B.Check("chkTukaInpS", "柱脚束勝");
    B.Check("chkTukaInpE", "柱頭束勝");
    // Ticking this also ticks chkTukaInpE; see ControlChanged.
    B.Check("chkTukaInpERof", "屋根まで伸ばす");
    Moves(B, "TukaInp");
    B.P.Width = 420;
}

void EaveLineChangePage(TBuilder& B, int) { EaveLinePitch(B, "KetaChg"); }

void EaveLineMovePage(TBuilder& B, int) {
    B.Row();
    B.Label("lblKetaMov", "桁の移動", 110);
    B.Row();
    B.Radio("rdoKetaMovDi1", "内側", "KetaMovDi", 0, true);
    B.Radio("rdoKetaMovDi2", "外側", "KetaMovDi", 1);
    B.Field("移動量", "edtKetaMovDs", "60", 70);
    // The heading is alone on its row, so with it hidden the row no longer adds to the page
    // height.
    HideForGood(B.P, {"lblKetaMov"});
}

// Sections only, at the width of the member pages.
void SectionPage(TBuilder& B, int Page) {
    // Serves pages 10, 25, 35 and 36, whose whole content comes from their entries in Specs.
    Sections(B, Page);
    B.P.Width = 420;
}

void RidgeOrPurlinPage(TBuilder& B, int Page) {
    // The word has to give the names cmbWidthChange writes to, edtMuneInpZ on page 11 and
    // edtMoyaInpZ on page 12.
    const std::string n = Page == 11 ? "MuneInp" : "MoyaInp";
    Sections(B, Page);
    B.Row();
    B.Label("lbl" + n + "Z", "(上端)", 110);
    B.Check("chk" + n + "RZ", "屋根高");
    B.Edit("edt" + n + "Z", "0", 128);
    // Only the purlin has an amount added to its top height.
    if (Page == 12) B.Field("上端高さからの＋値", "edtMoyaInpPlus", "0", 70);
    Moves(B, n);
    EndMoves(B, n);
    Finish(B, "rdo" + n + "Kesyo");
    B.P.Width = 420;
}

void HipOrValleyPage(TBuilder& B, int Page) {
    // Four pages share the code: 13 and 14 for hips, 15 and 16 for valleys.
    const std::string n = Page == 13 ? "SumiAut" : Page == 14 ? "SumiInp" : Page == 15 ? "TaniAut" : "TaniInp";
    Sections(B, Page);
    // The automatic pages ask how far the member runs, while the other two take a displacement
    // typed by the user. The control names are the same for hip and valley apart from the word,
    // but the captions differ because the ends mean different places.
    if (Page == 13 || Page == 15) {
        B.Row();
        B.Radio("rdo" + n + "T1", Page == 13 ? "頂点で止める" : "軒先で止める", n + "T", 0, true);
        B.Radio("rdo" + n + "T2", Page == 13 ? "桁まで伸ばす" : "桁で止める", n + "T", 1);
    } else
        Moves(B, n);
    Finish(B, "rdo" + n + "Kesyo");
    B.P.Width = 420;
}

void ClimbingBeamAutoPage(TBuilder& B, int Page) {
    Sections(B, Page);
    B.Field("配置間隔", "edtClimAutSpn", "455", 70);
    Finish(B, "rdoClimAutKesyo");
    B.P.Width = 420;
}

void ClimbingBeamPage(TBuilder& B, int Page) {
    Sections(B, Page);
    B.Row();
    B.Label("lblClimInp_Sz", "始点(上端)", 110);
    // The edit ends in SZ although its label ends in Sz. RoundsOnExit knows the edit by this exact
    // spelling, as it does edtClimInp_EZ.
    B.Edit("edtClimInp_SZ", "0", 80);
    B.Row();
    B.Label("lblClimInp_Ez", "終点(上端)", 110);
    B.Edit("edtClimInp_EZ", "0", 80);
    Moves(B, "ClimInp");
    EndMoves(B, "ClimInp");
    Finish(B, "rdoClimInpKesyo");
    B.P.Width = 420;
}

void RollStopAutoPage(TBuilder& B, int Page) {
    Sections(B, Page);
    // T and Y stand for the vertical and horizontal arrangement in the names. Both start ticked,
    // and each has its own box, button group and length, so the two are set independently.
    for (const char* d : {"T", "Y"}) {
        const std::string s = d;
        B.Row();
        B.Check("chkKoroAut" + s, s == "T" ? "縦方向配置" : "横方向配置", true);
        B.Group("grpKoroAut" + s, "");
        if (s == "T")
            SpeedGroup(B, "spdKoroAutT", {"垂木間に配置", "上側を垂木に寄せる", "下側を垂木に寄せる"}, "KoroAutT");
        else
            SpeedGroup(B, "spdKoroAutY", {"垂木間に配置", "右側を垂木に寄せる", "左側を垂木に寄せる"}, "KoroAutY");
        B.Label("lblKoroAut" + s + "L", "長さ", 40);
        B.Edit("edtKoroAut" + s + "L", "500", 60);
        // Leaves the direction's box, so the next row or the gusset box does not become part of
        // it.
        B.P.CurrentParent.clear();
    }
    Gusset(B, "KoroAut", 0);
    B.P.Width = 420;
}

void RollStopPage(TBuilder& B, int Page) {
    Sections(B, Page);
    Moves(B, "KoroInp");
    // Tag 1 directs the gusset check box to the KoroInp controls; page 19 passes 0.
    Gusset(B, "KoroInp", 1);
    B.P.Width = 420;
}

void RafterTieAutoPage(TBuilder& B, int Page) {
    Sections(B, Page);
    B.Field("配置間隔", "edtKeepAutSpn", "455", 70);
    B.Field("基準線移動 X", "edtKeepAutX", "0", 70);
    B.Field("基準線移動 Y", "edtKeepAutY", "0", 70);
    B.P.Width = 420;
}

void RafterTiePage(TBuilder& B, int Page) {
    Sections(B, Page);
    Moves(B, "KeepInp");
    B.P.Width = 420;
}

void RafterTieOffsetPage(TBuilder& B, int Page) {
    Sections(B, Page);
    B.Field("距離", "edtKeepOfsD", "455", 70);
    B.P.Width = 420;
}

void RafterAutoPage(TBuilder& B, int Page) {
    // The spacing comes before the member rows here, unlike on the other automatic pages.
    B.Field("垂木の配置間隔", "edtTaruAutSpn", "455", 70);
    Sections(B, Page);
    B.Row();
    B.Check("chkTaruAutK", "ｹﾗﾊﾞ線位置に垂木を配置する");
    B.Check("chkTaruAutN", "鼻隠し");
    B.Check("chkTaruAutG", "破風下地板");
    // Only the check box goes; the section for the same rafter remains, and the row still counts
    // through its two neighbours.
    HideForGood(B.P, {"chkTaruAutK"});
    B.P.Width = 440;
}

void RafterOffsetPage(TBuilder& B, int Page) {
    TPanelPage& p = B.P;
    Sections(B, Page);
    // Three boxes for the cut, the distance and the count. Each Group call takes over as the
    // parent of what follows, and the parent is cleared after the last one.
    B.Group("pnlTaruOfs_0", "");
    B.Label("", "軒先カット", 110);
    B.Edit("edtTaruOfsCut", "0", 70);
    B.Group("pnlTaruOfs_1", "");
    B.Label("lblTaruOfsD", "距離", 110);
    B.Edit("edtTaruOfsD", "455", 70);
    B.Group("pnlTaruOfs_2", "");
    B.Radio("RdoTaruOfsHon", "本数", "TaruOfsH", 0, true);
    B.Label("lblTaruOfsH", "本数", 40);
    B.Edit("edtTaruOfsH", "1", 50);
    B.Radio("RdoTaruOfsPich", "ピッチ", "TaruOfsH", 1);
    B.Label("lblTaruOfsPich", "ピッチ", 40);
    B.Edit("edtTaruOfsPich", "455", 60);
    B.Check("chkTaruOfsPichf", "均等");
    p.CurrentParent.clear();
    // The choice between count and pitch is withdrawn for good, which leaves the count label and
    // field in the third box. RdoTaruOfsHon remains the checked radio in the model.
    HideForGood(p, {"RdoTaruOfsHon", "RdoTaruOfsPich", "lblTaruOfsPich", "edtTaruOfsPich", "chkTaruOfsPichf"});
    // The box itself is only invisible and can be shown again later. Size therefore keeps its row
    // in the height.
    p["pnlTaruOfs_2"].Visible = false;
    p.Width = 420;
}

// A page that only names itself.
void CaptionPage(TBuilder& B, int Page) {
    B.Row();
    B.Label("", cCaptions[Page], 120);
}

void SheathingPage(TBuilder& B, int Page) {
    // The page number picks the name prefix; the group names Vie, Typ and Dir can repeat on pages
    // 29 and 30 because each page holds its own controls.
    const std::string n = Page == 29 ? "RoplAut1" : Page == 30 ? "RoplAut2" : "RoplAut3";
    Sections(B, Page);
    if (Page == 29) {
        B.Row();
        B.Label("", "割付基準", 70);
        B.Radio("rdoRoplAut1Kjn1", "中心割り", "Kjn", 0, true);
        B.Radio("rdoRoplAut1Kjn2", "時計周割り", "Kjn", 1);
        B.Radio("rdoRoplAut1Kjn3", "反時計周割り", "Kjn", 2);
    }
    // Page 49 has no layout choices and offers a minimum width instead.
    if (Page != 49) {
        B.Row();
        B.Label("", "割付種類", 70);
        B.Radio("rdo" + n + "Vie1", "縦割付", "Vie", 0, true);
        B.Radio("rdo" + n + "Vie2", "横割付", "Vie", 1);
        B.Row();
        B.Label("", "割付タイプ", 70);
        B.Radio("rdo" + n + "Typ1", "通常", "Typ", 0, true);
        B.Radio("rdo" + n + "Typ2", "千鳥", "Typ", 1);
        B.Row();
        B.Label("", "割付方向", 70);
        B.Radio("rdo" + n + "Dir1", "軒側～", "Dir", 0, true);
        B.Radio("rdo" + n + "Dir2", "棟側～", "Dir", 1);
    } else {
        B.Row();
        B.Label("", "W方向最小幅", 90);
        B.Check("chkRoplAut3Wdis", "有効").Tag = 1;
        // Starts disabled to match the cleared check box; ControlChanged follows the box from then
        // on. The name begins with a capital E and must be spelled that way there too.
        B.Edit("EdtRoplAut3Wdis", "455", 60).Enabled = false;
    }
    B.P.Width = 460;
}

void SheathingMovePage(TBuilder& B, int) { B.Field("移動距離", "edtRoplMovD", "455", 70); }

void SecondEaveLinePage(TBuilder& B, int) {
    EaveLineName(B, "cmbKetaInp1Nam_2");
    // Tag 1 is what makes EditExited compute the offset below from this numerator. Without it only
    // the reset to 0 for a low pitch would remain.
    B.Field("勾配 分子", "edtKetaInp1Bunsi_2", "4", 60).Tag = 1;
    // Rewritten by EditExited, from this page and, for a pitch below 4, from page 3 as well.
    B.Field("軒先オフセット", "edtKetaInp1Yofs_2", "0", 60);
}

void AutoMembersPage(TBuilder& B, int Page) {
    // Five sections with the Tags 23 to 27, all with fixed width and height lists, since Sections
    // does not make this page editable.
    Sections(B, Page);
    B.P.Width = 440;
}

void PitchChangePage(TBuilder& B, int) {
    B.Field("勾配 分子", "edtKoubaiChg_bns", "4", 60);
    B.Field("勾配 分母", "edtKoubaiChg_bnb", "10", 60);
}

void RidgeLineMovePage(TBuilder& B, int) {
    B.Row();
    B.Label("lblMoveLine", "棟線の移動", 110);
    B.Row();
    // The value 1 comes first on the row and 0 second, so the values do not follow the screen
    // order. The upward direction, 0, is the starting choice.
    B.Radio("rdoMoveLine_LB", "下方向", "MoveLine", 1);
    B.Radio("rdoMoveLine_RT", "上方向", "MoveLine", 0, true);
    B.Field("移動距離", "edtMoveLine", "455", 70);
    HideForGood(B.P, {"lblMoveLine"});
}

void FlatRoofPage(TBuilder& B, int) {
    B.Row();
    B.Label("", "分割の方向", 110);
    B.Radio("rdoRikuInpTyp1", "縦方向", "RikuTyp", 0, true);
    B.Radio("rdoRikuInpTyp2", "横方向", "RikuTyp", 1);
    B.Row();
    B.Label("", "ダクトの方向", 110);
    // The captions fit the vertical split that is selected at the start. ControlChanged turns them
    // into top and bottom when the split is horizontal; the names and the choice stay.
    B.Radio("rdoRikuInpFlg1", "左", "RikuFlg", 0, true);
    B.Radio("rdoRikuInpFlg2", "右", "RikuFlg", 1);
    B.Field("ダクト幅", "edtRikuInpW", "0", 70);
    B.Field("ダクト高さ", "edtRikuInpH", "0", 70);
    B.Field("勾配 分子", "edtRikuInpBunsi", "0", 60);
    B.Field("勾配 分母", "edtRikuInpBunbo", "10", 60);
    B.Field("屋根厚 上端", "edtRikuInpUt", "89", 70);
    B.Field("屋根厚 下端", "edtRikuInpDt", "131", 70);
    B.Field("軒の出", "edtRikuInpNoki", "0", 70);
    B.Field("ケラバの出", "edtRikuInpKera", "0", 70);
    B.Field("片流れ棟の出", "edtRikuInpKata", "0", 70);
    EaveShapes(B, "RikuInp", "Riku");
    // Uses the prefix SetPositionButton falls back to for any page other than 3.
    Placement(B, "spdRikuRosuInpPtyp", "RikuPtyp", "RikuRosuInpPMov", "RikuRosuInpPmm");
    B.Row();
    B.Check("chkRikuRosuInpP", "パラペット壁");
    B.Field("壁厚", "edtRikuRosuInpPAtsu", "0", 60);
    B.Field("上端", "edtRikuRosuInpPTop", "0", 60);
    B.Field("下端", "edtRikuRosuInpPBtm", "0", 60);
    // The same block as on page 4, but here every row stays visible.
    CalcGroup(B, "RikuInp_");
    B.P.Width = 440;
}

void SheathingEdgesPage(TBuilder& B, int) {
    B.Field("野地合板外周領域厚み", "edtRoplAAutT", "0", 70);
    B.Row();
    B.Label("", "逃げパターン", 110);
    B.Combo("cmbRoplAAutClrNam", 160);
    // Side n owns the radios ending in n_1 for off and n_2 for on, and one clearance field. Each
    // side is its own group. Choosing a pattern in the combo above makes ControlChanged fill these
    // from the pattern, so reEdgeCount there has to fit the eight sides.
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        B.Row();
        B.Label("", "辺" + n, 40);
        B.Radio("RdoRoplAAutClr" + n + "_1", "無", "Clr" + n, 0, true);
        B.Radio("RdoRoplAAutClr" + n + "_2", "有", "Clr" + n, 1);
        B.Edit("EdtRoplAAutClr" + n, "0", 60);
    }
}

void RoofPanelMovePage(TBuilder& B, int) {
    B.Row();
    B.Radio("rdoRpnlMov1K1", "Ａ", "RpnlMov1", 0, true);
    B.Radio("rdoRpnlMov1K2", "Ｂ", "RpnlMov1", 1);
    B.Field("距離", "edtRpnlMov1D", "0", 70);
}

void RafterEndPage(TBuilder& B, int) {
    B.Row();
    B.Label("", "端部形状", 110);
    SpeedPair(B, {{"spdTaruEdgeT1", "垂直"}, {"spdTaruEdgeT2", "勾配"}}, "TaruEdgeT");
    B.Row();
    B.Label("", "移動方向", 110);
    SpeedPair(B, {{"spdTaruEdgeD1", "←"}, {"spdTaruEdgeD2", "→"}}, "TaruEdgeD");
    B.Field("距離", "edtTaruEdgeDst", "0", 70);
    // SpeedPair leaves all its buttons up, so the first of each pair is pressed here. Later clicks
    // keep exactly one down per group.
    B.P["spdTaruEdgeT1"].Checked = true;
    B.P["spdTaruEdgeD1"].Checked = true;
}

void BargeCutPage(TBuilder& B, int) {
    B.Row();
    B.Label("", "屋根材", 80);
    // Material, type and reference member are three separate groups, so one answer from each
    // applies at the same time.
    B.Radio("rbKerabaCut_Yt1", "化粧スレート", "Yt", 0, true);
    B.Radio("rbKerabaCut_Yt2", "瓦", "Yt", 1);
    B.Row();
    B.Label("", "種類", 80);
    B.Radio("rbKerabaCut_Dt1", "450", "Dt", 0, true);
    B.Radio("rbKerabaCut_Dt2", "300", "Dt", 1);
    B.Row();
    B.Label("", "基準部材", 80);
    B.Radio("rbKerabaCut_Bt1", "桁", "Bt", 0, true);
    B.Radio("rbKerabaCut_Bt2", "母屋", "Bt", 1);
    B.Radio("rbKerabaCut_Bt3", "棟木", "Bt", 2);
}

// Binds a page number to the function that fills it. All page functions take the number, even
// those that ignore it, so that they fit one pointer type and one function can serve several
// pages.
struct TPageDecl {
    int Page;
    void (*Declare)(TBuilder&, int);
};

// Page 0 has no panel.
const TPageDecl cPageDecls[] = {
    {1, OffsetPage},          {2, EaveLinePage},         {3, PlacedEaveLinePage},   {4, RoofPage},
    {5, RoofBaseHeightPage},  {6, RoofLineChangePage},   {7, StrutPage},            {8, EaveLineChangePage},
    {9, EaveLineMovePage},    {10, SectionPage},         {11, RidgeOrPurlinPage},   {12, RidgeOrPurlinPage},
    {13, HipOrValleyPage},    {14, HipOrValleyPage},     {15, HipOrValleyPage},     {16, HipOrValleyPage},
    {17, ClimbingBeamAutoPage}, {18, ClimbingBeamPage},  {19, RollStopAutoPage},    {20, RollStopPage},
    {21, RafterTieAutoPage},  {22, RafterTiePage},       {23, RafterTieOffsetPage}, {24, RafterAutoPage},
    {25, SectionPage},        {26, RafterOffsetPage},    {27, CaptionPage},         {28, CaptionPage},
    {32, CaptionPage},        {33, CaptionPage},         {44, CaptionPage},         {45, CaptionPage},
    {46, CaptionPage},        {47, CaptionPage},         {29, SheathingPage},       {30, SheathingPage},
    {49, SheathingPage},      {31, SheathingMovePage},   {34, SecondEaveLinePage},  {35, SectionPage},
    {36, SectionPage},        {37, AutoMembersPage},     {38, PitchChangePage},     {39, RidgeLineMovePage},
    {40, FlatRoofPage},       {41, SheathingEdgesPage},  {42, RoofPanelMovePage},   {43, RafterEndPage},
    {48, BargeCutPage},
};

}  // namespace

void DeclareRoofPanelPages(std::array<TPanelPage, TTF301::cPageCount>& Pages) {
    // Every page is replaced by a fresh one first, so calling this again drops the old controls
    // and their contents instead of adding a second set.
    for (int i = 0; i < TTF301::cPageCount; ++i)
        Pages[static_cast<size_t>(i)] = TPanelPage(i, cCaptions[i], cPanels[i]);
    // The table need not be sorted, but a page listed twice would have its controls added twice.
    for (const TPageDecl& d : cPageDecls) {
        TBuilder b{Pages[static_cast<size_t>(d.Page)]};
        d.Declare(b, d.Page);
    }
    // The heights come last because they depend on what the page functions have hidden for good.
    // Page 0 has no controls and keeps the height it was constructed with.
    for (int i = 1; i < TTF301::cPageCount; ++i) Size(Pages[static_cast<size_t>(i)]);
}
