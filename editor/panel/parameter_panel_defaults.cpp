// The project's start values of the panel (環境.ini) and the wall and
// opening framing defaults.

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/settings/environment_settings.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "editor/panel/parameter_panel.h"
#include "geometry/tolerance.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// Section that holds the plan input settings. Both framing loaders and most of the project load
// read their keys from it.
const char* const kPlan = "平面環境";

// The bar grids of the foundation page by the count edits' tags.
const char* const kBarGrids[4] = {"advKisoInp_EdgeTopKin", "advKisoInp_EdgeBtmKin", "AdvKisoInp_CentTopKin",
                                  "advKisoInp_CentBtmKin"};

// Codes of one framing member's material, width and height. ReadMember gives -1 for a code the
// project leaves open, while an empty-brace TMemberKeys holds 0, which later tests (code >= 0)
// accept as a real code. Fill it from ReadMember before use.
struct TMemberKeys {
    Integer Material, Width, Height;
};

// Builds the three key names from the member's name: "間柱" reads 間柱_材種, 間柱_横幅 and 間柱_高幅. Each key
// falls back to -1 by itself, so a member can have a fixed width and an open height.
TMemberKeys ReadMember(const TMemIniFile& Ini, const std::string& Prefix) {
    return {Ini.ReadInteger(kPlan, Prefix + "_材種", -1), Ini.ReadInteger(kPlan, Prefix + "_横幅", -1),
            Ini.ReadInteger(kPlan, Prefix + "_高幅", -1)};
}

}  // namespace

// Fills the panel in layers: first what the environment file holds, then offsets derived from the
// module, then the fixed values, and last the notice to the view. The pages must already be
// declared and fModule set, because the stud pitch and the offsets are calculated from it.
void TPF301::LoadProjectDefaults() {
    {
        TMemIniFile ini(fEnvPath);
        const bool beamFirst = ini.ReadBool("共通", "横架材優先", true);
        // The boxes mean the opposite of the setting, hence the negation: a file without the key
        // counts as beam first and leaves both column ends unchecked.
        fPages[5]["chkClmInpS"].Checked = !beamFirst;
        fPages[5]["chkClmInpE"].Checked = !beamFirst;
        // Key and fallback text, paired by position with the page and edit in the next table.
        // Entry 4, 地中梁位置 with "-110", goes to edtGbmInpZ on page 22. Insert or remove entries in
        // both tables at the same place and adjust the loop's count of 8.
        const std::pair<const char*, const char*> texts[] = {
            {"布基礎厚", "120"}, {"布基礎高", "40"},  {"地中梁厚", "600"},   {"地中梁高", "100"},
            {"地中梁位置", "-110"}, {"ﾀﾞﾝﾊﾟｰ厚", "480"}, {"ﾀﾞﾝﾊﾟｰ高", "200"}, {"ﾀﾞﾝﾊﾟｰ位置", "195"}};
        const std::pair<int, const char*> edits[] = {{20, "edtFndInpW"}, {20, "edtFndInpZ"}, {22, "edtGbmInpW"},
                                                     {22, "edtGbmInpH"}, {22, "edtGbmInpZ"}, {24, "edtDmpInpW"},
                                                     {24, "edtDmpInpH"}, {24, "edtDmpInpZ"}};
        for (size_t i = 0; i < 8; ++i)
            fPages[static_cast<size_t>(edits[i].first)][edits[i].second].Text =
                ini.ReadString(kPlan, texts[i].first, texts[i].second);
        fPages[24].CheckRadio(ini.ReadBool(kPlan, "ﾀﾞﾝﾊﾟｰ基準", true) ? "rdoDmpInpZGL" : "rdoDmpInpZBas");
        // The count is kept twice, in the arrow control and in the edit beside it. The edit copies
        // the arrow's text so that both start equal.
        fPages[44]["arwX"].Text = IntToStr(ini.ReadInteger(kPlan, "貫_本数", 1));
        fPages[44]["edtNukiInp_Hon"].Text = fPages[44]["arwX"].Text;
        fPages[44]["edtNukiInp_Taka"].Text = ini.ReadString(kPlan, "貫_高さ", "0");
        const TMemberKeys nuki = ReadMember(ini, "貫");

        fDisplayDefault = static_cast<uint8_t>(ini.ReadInteger(cEnvSecInputSize, "表示初期値", 1));
        // The first 64 slots read their codes from the input size section, and slot 64 onward from
        // 羽柄. The key is the slot's own name, so the order of fSlots decides the section and
        // renaming a slot detaches it from its stored sizes.
        for (size_t i = 0; i < fSlots.size(); ++i) {
            const char* section = i < 64 ? cEnvSecInputSize : "羽柄";
            const std::array<Integer, 4> codes =
                ParseInputSizeCodes(ini.ReadString(section, fSlots[i]->Name, ""));
            fSlots[i]->Size1 = codes[0];
            fSlots[i]->Size2 = codes[1];
            fSlots[i]->Size3 = codes[2];
            fSlots[i]->Size4 = codes[3];
        }
        // Replaces the "0" texts that the ceiling page is declared with. Without these keys the
        // slope starts at 4 / 10.
        fPages[98]["edtClplSitaji_Bunsi"].Text = ini.ReadString(cEnvSecRoof, "勾配 １ ： 分子", "4");
        fPages[98]["edtClplSitaji_Bunbo"].Text = ini.ReadString(cEnvSecRoof, "勾配 １ ： 分母", "10");

        // With false, the lintel and the sill take their own material positions (22 and 23) and
        // not the beam's. The loader opens the environment file again for itself.
        LoadOpeningFramingDefaults(false);
        PanelSelectCode(fPages[44]["cmbNukiInp_Zai"].Combo, false, 0, nuki.Material);
        PanelSelectCode(fPages[44]["cmbNukiInp_W"].Combo, false, 0, nuki.Width);
        PanelSelectCode(fPages[44]["cmbNukiInp_H"].Combo, false, 0, nuki.Height);
        LoadWallFramingDefaults();
    }
    // The change handler is called by hand after the selection so that the drawing name follows
    // the room. With an empty room list neither runs and the drawing name keeps its text.
    TComboState& rooms = fPages[1]["cmbRomInp"].Combo;
    if (rooms.Items.Count() > 0) {
        rooms.Select(0);
        cmbRomInpChange();
    }
    // Offsets and spacings derived from the module: one group of edits shows the full module, the
    // other half of it. They are set on every load, so texts typed there before are replaced.
    const double m = fModule;
    const std::string full = Inner100ToStr(m);
    const std::string half = Inner100ToStr(DivTol(m, 2, 1e-11L));
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {2, "edtTmpOfsD"}, {6, "edtClmOfsD"}, {9, "edtBemOfsD"}, {15, "edtBasOfsD"}, {17, "edtPulOfsD"}})
        fPages[static_cast<size_t>(page)][name].Text = full;
    for (auto [page, name] : std::initializer_list<std::pair<int, const char*>>{
             {27, "edtJstAutSpn"}, {28, "edtJstOfsD"}, {45, "edtJstHAutSpn"}, {47, "edtJstHOfsD"}})
        fPages[static_cast<size_t>(page)][name].Text = half;
    fPages[18]["edtGneMov"].Text = Inner100ToStr(m / 2);
    fPages[110]["EdtTsuukiSoOfs"].Text = Inner100ToStr(m / 2);
    fPages[53]["edtClmMov"].Text = "7.5";
    fPages[4]["cmbTmplFlrC"].Combo.Select(0);
    LoadFixedStartValues();
    // The bar and page bevels of the form have no counterpart in the view.
    edtWallInp_BaiExit();
    // Comes last so that the view is told only once every page has its values. The panel also
    // works with no view attached.
    if (fView) fView->PageChanged();
}

// Start values that do not depend on the environment file. Only the bar codes come from elsewhere,
// namely the first entry of the bar master.
void TPF301::LoadFixedStartValues() {
    // Selects the first line, but leaves a combo alone while its list is empty.
    auto first = [](TPanelControl& c) {
        if (c.Combo.Items.Count() > 0) c.Combo.Select(0);
    };
    // Clears the text as well as the index, so that no earlier entry remains in a combo that
    // should start without a choice.
    auto none = [](TPanelControl& c) {
        c.Combo.Select(-1);
        c.Combo.Text.clear();
    };
    TPanelPage& text = fPages[43];
    text["mmMojiInp_Moji"].Text.clear();
    text.CheckRadio("rbMojiInp_Lay0");
    text["edtMojiInp_Size"].Text = "3";

    TPanelPage& aux = fPages[78];
    aux["pnlHojoDataInpC"].Color = 0;  // black
    first(aux["cmbHojoDataInpS"]);
    aux["edtHojoDataInpW"].Text = "1";
    first(aux["cmbHojoDataInpHT"]);
    first(aux["cmbHojoDataInpHL"]);
    aux["edtHojoDataInpHP"].Text = "0";

    fPages[73]["edtAdjstInp"].Text = "1000";

    TPanelPage& k = fPages[82];
    none(k["cmbKisoInp_Select"]);
    k["edtKisoInp_Fugo"].Text.clear();
    first(k["cmbKisoInp_Conk"]);
    const std::pair<const char*, const char*> kiso[] = {
        {"edtKisoInp_StandW", "150"},   {"edtKisoInp_FuchiW", "600"},  {"edtKisoInp_Dg", ""},
        {"edtKisoInp_Df", "-300"},      {"edtKisoInp_FuchiH", "150"},  {"edtKisoInp_TopKabH", "70"},
        {"edtKisoInp_BtmKabH", "70"},   {"edtKisoInp_AbaPichi", "200"}, {"edtKisoInp_FuchiPichi", "200"}};
    for (auto& [n, t] : kiso) k[n].Text = t;
    k.CheckRadio("btnKisoInp_ZureN");
    k["chkKisoInp_Aba"].Checked = true;
    first(k["cmbKisoInp_Aba"]);
    first(k["cmbKisoInp_Fuchi"]);
    const std::pair<const char*, const char*> counts[] = {{"edtKisoInp_EdgeTopKin", "0"},
                                                          {"edtKisoInp_EdgeBtmKin", "1"},
                                                          {"edtKisoInp_CentTopKin", "1"},
                                                          {"edtKisoInp_CentBtmKin", "0"}};
    // The text has to be set before the exit handler runs, because the handler reads it to size
    // the grid. The outer groups start at "0", which empties and hides their grids. For the edits
    // tagged 1 and 2 the handler returns without touching the rows.
    for (auto& [n, t] : counts) {
        k[n].Text = t;
        edtKisoInp_EdgeTopKinExit(n);
    }
    // Puts the first bar of the master into the top row of each grid. With no master or an empty
    // one the cells stay as they are.
    if (gMastTekin && gMastTekin->Count() > 0) {
        const std::string bar = IntToStr(gMastTekin->Get(0)->Code);
        for (const char* g : kBarGrids) {
            TPanelControl& grid = k[g];
            // A grid whose count is 0 has no cells at this point, so row 0 must be tested before
            // it is written.
            if (!grid.Cells.empty()) grid.Cells[0] = bar;
        }
    }

    TPanelPage& f = fPages[23];
    none(f["cmbFnbInp_Select"]);
    f["edtFnbInp_Fugo"].Text.clear();
    first(f["cmbFnbInp_Conk"]);
    const std::pair<const char*, const char*> fnb[] = {{"edtFnbInp_GLD", "-100"},  {"edtFnbInp_H", "180"},
                                                       {"edtFnbInp_TopKabH", "70"}, {"edtFnbInp_BtmKabH", "70"},
                                                       {"edtFnbInp_XEB", "200"},   {"edtFnbInp_XCT", "200"},
                                                       {"edtFnbInp_YEB", "200"},   {"edtFnbInp_YCT", "200"}};
    for (auto& [n, t] : fnb) f[n].Text = t;
    for (const char* bar : {"cmbFnbInp_XEB", "cmbFnbInp_XCT", "cmbFnbInp_YEB", "cmbFnbInp_YCT"}) first(f[bar]);
    f["chkFnbInp_Load"].Checked = false;
    first(f["cmbFnbInp_Load"]);
}

// Gives the grid of one bar group Count rows. Tag indexes kBarGrids and must be 0 to 3, and Count
// must not be negative. Rows that remain keep their bar: going from 2 to 4 adds two cells with the
// default bar, and going back to 2 drops the last two.
void TPF301::SetBarRows(int Tag, int Count) {
    TPanelControl& grid = fPages[82][kBarGrids[Tag]];
    // Default for new cells: the code of the master's first bar, or "-1" when there is no bar to
    // name.
    const std::string bar = gMastTekin && gMastTekin->Count() > 0 ? IntToStr(gMastTekin->Get(0)->Code) : "-1";
    grid.Rows = Count;
    grid.Cells.resize(static_cast<size_t>(Count));
    for (std::string& cell : grid.Cells)
        if (cell.empty()) cell = bar;
    // A group without bars hides its grid, and a later count above 0 shows it again.
    grid.Visible = Count != 0;
}

// Checks a bar count and applies it to its grid. It returns false only after the warning, and then
// neither the grid nor the typed text has changed.
bool TPF301::edtKisoInp_EdgeTopKinExit(std::string_view EditName) {
    TPanelControl& edit = fPages[82][EditName];
    // The two middle groups keep five rows, filled by the master choice.
    if (edit.Tag == 1 || edit.Tag == 2) return true;
    // The limit is tested on the typed value before rounding, so 5.2 is refused although 5 is
    // allowed.
    const Extended v = StrToFloatLoose(edit.Text);
    if (v > 5) {
        MessageDlg("本数は５以下で設定してください", mtWarning, {mbOK});
        return false;
    }
    // Fractions round up and negatives become 0: 4.2 gives five rows, and -1 gives none and hides
    // the grid.
    SetBarRows(edit.Tag, std::max(0, static_cast<int>(std::ceil(v))));
    return true;
}

// Overwrites the drawing name with the room's text, including a name the user typed before
// changing the room.
void TPF301::cmbRomInpChange() {
    TPanelPage& p = fPages[1];
    p["edtRomInpDrawName"].Text = p["cmbRomInp"].Combo.Text;
}

// Enables the front and back face controls whatever is typed in the edit. Has is asked first so
// that only controls the page declares are touched.
void TPF301::edtWallInp_BaiExit() {
    for (const char* n : {"pnlWallInp_F", "pnlWallInp_R", "rdoWallInp_FN", "rdoWallInp_FS", "rdoWallInp_FE",
                          "rdoWallInp_RN", "rdoWallInp_RS", "rdoWallInp_RE"})
        if (fPages[37].Has(n)) fPages[37][n].Enabled = true;
}

// Reads all wall settings into locals first and then spreads them over four pages: 37, 38, 51 and
// 58. The pages show the same stud values under different control names, so a new setting needs a
// line on each page that has the control.
void TPF301::LoadWallFramingDefaults(int32_t, int32_t) {
    Integer base = 1;
    TMemberKeys stud{}, module{}, brace{}, tie{};
    std::string pitch, count;
    bool even = true, upper = true, lower = true, startEnd = false, endEnd = false, floorCut = false;
    bool tiePlaced = true, lintelCut = false, sillCut = false;
    Integer upperKind = 0, lowerKind = 0;
    {
        TMemIniFile ini(fEnvPath);
        base = ini.ReadInteger(kPlan, "間柱_基準", 1);
        stud = ReadMember(ini, "間柱");
        // The fallback pitch is half the module, so a module of 910 gives 455. fModule must be
        // current before this call.
        pitch = ini.ReadString(kPlan, "間柱_ピッチ", Inner100ToStr(fModule / 2));
        even = ini.ReadBool(kPlan, "間柱_ピッチ均等", true);
        count = ini.ReadString(kPlan, "間柱_本数", "1");
        // LoadOpeningFramingDefaults reads this key and the next one too, for the opening page.
        // Keep the names and fallbacks equal in both places.
        lintelCut = ini.ReadBool(kPlan, "窓まぐさ_間柱欠き", false);
        sillCut = ini.ReadBool(kPlan, "窓台_間柱欠き", false);
        module = ReadMember(ini, "モジュール間柱");
        upper = ini.ReadBool(kPlan, "間柱_上欠き", true);
        lower = ini.ReadBool(kPlan, "間柱_下欠き", true);
        upperKind = ini.ReadInteger(kPlan, "間柱_上欠き種類", 0);
        lowerKind = ini.ReadInteger(kPlan, "間柱_下欠き種類", 0);
        startEnd = ini.ReadBool(kPlan, "間柱_始点配置", false);
        endEnd = ini.ReadBool(kPlan, "間柱_終点配置", false);
        floorCut = ini.ReadBool(kPlan, "間柱_床合板欠き", false);
        brace = ReadMember(ini, "筋違");
        tiePlaced = ini.ReadBool(kPlan, "頭つなぎ_配置", true);
        tie = ReadMember(ini, "頭つなぎ");
    }
    // A number without a button (the dialog writes 1..5) leaves the
    // stud method as it is.
    const bool baseKnown = base >= 1 && base <= 5;
    // The stud method and the radio buttons of the pages below change together or not at all. Both
    // depend on baseKnown, so the stored method cannot part from the button shown.
    if (baseKnown) fStudBase = static_cast<uint8_t>(base);

    auto row = [&](TPanelPage& p, const std::string& prefix, int pos, const TMemberKeys& k) {
        ShowFramingRow(p, prefix, pos, k.Material, k.Width, k.Height);
    };
    auto kind = [](TPanelControl& c, Integer k) { c.Combo.Select(k >= 0 && k <= 2 ? k : 0); };
    // Clears index and text together, for faces and assemblies that the project gives no default
    // for.
    auto noSelection = [](TPanelPage& p, std::initializer_list<const char*> names) {
        for (const char* n : names) p[n].Combo.Select(-1), p[n].Combo.Text.clear();
    };

    TPanelPage& w = fPages[37];
    // The button's name ends in the method number: base 3 checks rdoWallInp_M3. Pages 38 and 51
    // follow the same scheme with their own prefixes.
    if (baseKnown) w.CheckRadio("rdoWallInp_M" + IntToStr(base));
    row(w, "cmbWallInp_M", 18, stud);
    row(w, "cmbWallInp_MM", 18, module);
    w["edtWallInp_MPic"].Text = pitch;
    w["chkWallInp_MPicf"].Checked = even;
    w["edtWallInp_MHon"].Text = count;
    noSelection(w, {"cmbWallInp_FrMen", "cmbWallInp_FrZ", "cmbWallInp_FrSiage", "cmbWallInp_BkMen", "cmbWallInp_BkZ",
                    "cmbWallInp_BkSiage", "cmbWallInp_ZikuGumi"});
    w["chkWallInp_MC1"].Checked = upper;
    w["chkWallInp_MC2"].Checked = lower;
    kind(w["cmbWallInp_MT1"], upperKind);
    kind(w["cmbWallInp_MT2"], lowerKind);
    w["chkWallInp_EdgeS"].Checked = startEnd;
    w["chkWallInp_EdgeE"].Checked = endEnd;
    w["chkWallInp_FlplCut"].Checked = floorCut;
    // A brace size the project leaves open keeps the designer's last choice
    // from wall to wall; line 0 only when nothing was chosen yet.
    SelectMaterialPair(21, brace.Material, w["cmbWallInp_SZai"].Combo, true, w["cmbWallInp_STou"].Combo);
    for (const auto& [name, sheet, code] : {std::tuple{"cmbWallInp_SW", 1, brace.Width},
                                            std::tuple{"cmbWallInp_SH", 2, brace.Height}})
        if (code >= 0 || w[name].Combo.ItemIndex < 0) PanelSelectCode(w[name].Combo, true, sheet, code);

    // The partial-wall page is filled from two places: studs and cut boxes here, the lintel and
    // sill rows with their placement boxes in LoadOpeningFramingDefaults.
    TPanelPage& pw = fPages[38];
    if (baseKnown) pw.CheckRadio("rdoWallInp1_Maba" + IntToStr(base));
    row(pw, "cmbWallInp1_Maba", 18, stud);
    row(pw, "cmbWallInp1_MMaba", 18, module);
    pw["edtWallInp1_MabaPic"].Text = pitch;
    pw["chkWallInp1_MabaPicf"].Checked = even;
    pw["edtWallInp1_MabaHon"].Text = count;
    pw["chkWallInp1_MaguCut"].Checked = lintelCut;
    pw["chkWallInp1_MDaiCut"].Checked = sillCut;
    noSelection(pw, {"cmbWallInp1_FrMen", "cmbWallInp1_FrZ", "cmbWallInp1_FrSiage", "cmbWallInp1_BkMen",
                     "cmbWallInp1_BkZ", "cmbWallInp1_BkSiage", "cmbWallInp1_ZikuGumi"});
    pw["chkWallInp1_MabaC1"].Checked = upper;
    pw["chkWallInp1_MabaC2"].Checked = lower;
    kind(pw["cmbWallInp1_MT1"], upperKind);
    kind(pw["cmbWallInp1_MT2"], lowerKind);
    pw["chkWallInp1_MabaEdgeS"].Checked = startEnd;
    pw["chkWallInp1_MabaEdgeE"].Checked = endEnd;
    pw["chkWallInp1_FlplCut"].Checked = floorCut;

    // This page takes over only the lower stud cut and its kind. The upper cut settings are not
    // passed on to it.
    TPanelPage& g = fPages[51];
    if (baseKnown) g.CheckRadio("rdoWallInp2_M" + IntToStr(base));
    row(g, "cmbWallInp2_M", 18, stud);
    row(g, "cmbWallInp2_MM", 18, module);
    g["edtWallInp2_MPic"].Text = pitch;
    g["chkWallInp2_MPicf"].Checked = even;
    g["edtWallInp2_MHon"].Text = count;
    g["chkWallInp2_MC2"].Checked = lower;
    kind(g["cmbWallInp2_MT2"], lowerKind);
    g["chkWallInp2_FlplCut"].Checked = floorCut;
    // The gable wall always gets its head tie: its row shows the section
    // it takes, as the studs' rows do.
    row(g, "cmbWallInp2_A", 30, tie);

    // The stud page has no method button or count to fill here, so it takes only the sections, the
    // pitch and the cuts.
    TPanelPage& s = fPages[58];
    row(s, "cmbMabaInp_M", 18, stud);
    row(s, "cmbMabaInp_MM", 18, module);
    s["edtMabaInp_MPic"].Text = pitch;
    s["chkMabaInp_MPicf"].Checked = even;
    s["chkMabaInp_MC1"].Checked = upper;
    s["chkMabaInp_MC2"].Checked = lower;
    s["chkMabaInp_FlplCut"].Checked = floorCut;

    g["chkWallInp2_Atm"].Checked = tiePlaced;
    noSelection(g, {"cmbWallInp2_FrSiage", "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"});
}

// A size the project leaves open keeps the designer's last choice from
// member to member, as the brace does; the list's first line (the master's
// first section for the member) only when nothing was chosen yet, so that
// a member the page places has a section the page shows.
void TPF301::ShowFramingRow(TPanelPage& P, const std::string& Prefix, int Position, int32_t Material, int32_t Width,
                            int32_t Height) {
    TComboState& species = P[Prefix + "Zai"].Combo;
    // This must come before SelectMaterialPair, which is handed the same combo. It acts only when
    // the project gives no material, nothing is selected and the list has lines.
    if (Material < 0 && species.ItemIndex < 0 && species.Items.Count() > 0) species.Select(0);
    SelectMaterialPair(Position, Material, species, true, P[Prefix + "Tou"].Combo);
    for (const auto& [name, sheet, code] : {std::tuple{"W", 1, Width}, std::tuple{"H", 2, Height}}) {
        TComboState& c = P[Prefix + name].Combo;
        if (code >= 0 || c.ItemIndex < 0) PanelSelectCode(c, true, sheet, code);
    }
}

// Fills the opening page and the lintel and sill rows of the partial-wall page. BeamMaterials
// moves only the opening page's lintel and sill to material position 1; the mullion stays at 24
// and the partial-wall rows at 22 and 23.
void TPF301::LoadOpeningFramingDefaults(bool BeamMaterials, int32_t, int32_t) {
    bool lintelOn = true, sillOn = true, mullionOn = true, lintelCut = false, sillCut = false;
    TMemberKeys lintel{}, sill{}, mullion{};
    {
        TMemIniFile ini(fEnvPath);
        lintelOn = ini.ReadBool(kPlan, "窓まぐさ_配置", true);
        lintel = ReadMember(ini, "窓まぐさ");
        sillOn = ini.ReadBool(kPlan, "窓台_配置", true);
        sill = ReadMember(ini, "窓台");
        mullionOn = ini.ReadBool(kPlan, "方立て_配置", true);
        mullion = ReadMember(ini, "方立て");
        lintelCut = ini.ReadBool(kPlan, "窓まぐさ_間柱欠き", false);
        sillCut = ini.ReadBool(kPlan, "窓台_間柱欠き", false);
    }
    TPanelPage& o = fPages[40];
    // The lists are filled before the rows below select from them, since a selection needs its
    // lines in place.
    FillOpeningLists(false);

    // A hanging wall carries its lintel and a waist wall its sill as an
    // opening does: the partial-wall page shows them placed, at the sections
    // they take.
    TPanelPage& pw = fPages[38];
    ShowFramingRow(pw, "cmbWallInp1_Magu", 22, lintel.Material, lintel.Width, lintel.Height);
    ShowFramingRow(pw, "cmbWallInp1_MDai", 23, sill.Material, sill.Width, sill.Height);
    pw["chkWallInp1_Magu"].Checked = lintelOn;
    pw["chkWallInp1_MDai"].Checked = sillOn;

    // The opening's framing rows show the sections its members take.
    const std::tuple<const char*, const char*, bool, int, TMemberKeys> rows[] = {
        {"cmbOpenInp_Magu", "chkOpenInp_Magu", lintelOn, BeamMaterials ? 1 : 22, lintel},
        {"cmbOpenInp_MDai", "chkOpenInp_MDai", sillOn, BeamMaterials ? 1 : 23, sill},
        {"cmbOpenInp_HTate", "chkOpenInp_HTate", mullionOn, 24, mullion}};
    for (const auto& [prefix, box, on, pos, k] : rows) {
        ShowFramingRow(o, prefix, pos, k.Material, k.Width, k.Height);
        o[box].Checked = on;
        // Setting Checked in code is followed by the click handler for the same box, as if the
        // user had clicked it. The handler must see the new state, so the order matters.
        chkOpenInp_MaguClick(box);
    }
    o["chkMaguCut"].Checked = lintelCut;
    o["chkMDaiCut"].Checked = sillCut;
    o.CheckRadio("rdoOpenInp_BtmA");
    o["edtOpenInp_BtmB"].Text = "0";
    // The load type starts without a choice, so the text is emptied together with the index.
    o["cmbOpenInp_Kazyu"].Combo.Select(-1);
    o["cmbOpenInp_Kazyu"].Combo.Text.clear();
}
