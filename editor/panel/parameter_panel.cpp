/*
 * Holds the state and rules of the parameter panel, one window whose pages take the inputs of the
 * editor's commands. The constructor declares the pages and fills their lists from the masters;
 * ShowPage makes one page current, and window events come back to handlers that find controls by
 * page and name. On OK, ValidatePage has to pass before RegisterTypedSizes adds typed sizes to the
 * masters. Many list fillers skip a combo that has lines, so a choice survives the next showing,
 * and ReloadMasters empties the lists to have them filled again.
 */
#include "editor/panel/parameter_panel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/material_combos.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/text/text_helpers.h"
#include "core/masters/timber_stock.h"
#include "editor/panel/parameter_panel_page_helpers.h"
#include "editor/plan/plan_editor_core.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

TPF301* PF301 = nullptr;
// True from the end of the constructor to the start of the destructor. ReloadMasters tests it
// before it touches the pages.
bool gPF301Exists = false;

// The index of a row is the slot number that MemberSizeSlot and ColumnSizeSlot compute, so rows
// may not be moved: 0 to 11 are the column kinds, 12 to 17 the beams, 18 to 23 the paired beams,
// 26 to 55 the joist groups in fives. Names repeat (26 and 41 are both "1F根太"), so a name does not
// identify a slot. The number beside it is the usage position handed to TInputSize.
const std::array<TInputSizeSlotDef, 70> cInputSizeSlots = {{
    {"通し柱", 0},       {"管柱", 0},         {"ベランダ柱", 0},   {"独立柱", 0},       {"床柱", 0},
    {"役柱", 0},         {"ダミー柱", 0},     {"半柱", 0},         {"ポーチ柱", 0},     {"吊束", 0},
    {"地束", 0},         {"階段柱", 0},       {"1F梁", 1},         {"2F梁", 1},         {"3F梁", 1},
    {"4F梁", 1},         {"5F梁", 1},         {"RF梁", 1},         {"1F合わせ梁", 1},   {"2F合わせ梁", 1},
    {"3F合わせ梁", 1},   {"4F合わせ梁", 1},   {"5F合わせ梁", 1},   {"RF合わせ梁", 1},   {"土台", 2},
    {"大引き", 3},       {"1F根太", 4},       {"2F根太", 4},       {"3F根太", 4},       {"4F根太", 4},
    {"5F根太", 4},       {"1F際根太", 4},     {"2F際根太", 4},     {"3F際根太", 4},     {"4F際根太", 4},
    {"5F際根太", 4},     {"1F根太掛け", 5},   {"2F根太掛け", 5},   {"3F根太掛け", 5},   {"4F根太掛け", 5},
    {"5F根太掛け", 5},   {"1F根太", 4},       {"2F根太", 4},       {"3F根太", 4},       {"4F根太", 4},
    {"5F根太", 4},       {"1F際根太", 4},     {"2F際根太", 4},     {"3F際根太", 4},     {"4F際根太", 4},
    {"5F際根太", 4},     {"1F根太掛け", 5},   {"2F根太掛け", 5},   {"3F根太掛け", 5},   {"4F根太掛け", 5},
    {"5F根太掛け", 5},   {"天井根太", 28},    {"天井根太", 28},    {"床合板", 25},      {"間柱受材", 29},
    {"入り隅調整材", 35}, {"土台大引き土", 2}, {"土台大引き大", 3}, {"補強柱", 45},      {"周囲野縁", 48},
    {"野縁", 48},        {"野縁受材", 49},    {"吊木", 50},        {"吊木受材", 51},    {"吊木受支持梁", 60},
}};

// Base slot of the kind plus the storey's offset. In a two-storey project a beam on storey 2 gives
// 12 + 2 - 1 = 13, "2F梁", and on storey 3 gives 17, "RF梁". A storey outside 2 to 5 that is not the
// roof falls back to the first slot of its group.
uint8_t MemberSizeSlot(uint8_t Kind, uint8_t Storey, int StoreyCount) {
    // The roof storey is tested first: in a two-storey project storey 3 is RF.
    const bool roof = Storey == StoreyCount + 1;
    const bool upper = Storey >= 2 && Storey <= 5;
    // Joist groups have five slots and none for the roof, so here the roof storey counts like any
    // other: storey 3 gives 26 + 2 = 28, "3F根太".
    auto joist = [&](int base) { return static_cast<uint8_t>(upper ? base + Storey - 1 : base); };
    switch (Kind) {
        case kSlotPairedBeam:
            return roof ? 23 : static_cast<uint8_t>(upper ? 18 + Storey - 1 : 18);
        case kSlotJoist:
            return joist(26);
        case kSlotEdgeJoist:
            return joist(31);
        case kSlotJoistLedger:
            return joist(36);
        case kSlotJoist2:
            return joist(41);
        case kSlotEdgeJoist2:
            return joist(46);
        case kSlotJoistLedger2:
            return joist(51);
        // Kinds not named above are sized as beams.
        default: return roof ? 17 : static_cast<uint8_t>(upper ? 12 + Storey - 1 : 12);
    }
}

// The object beside each line is the kind code FillColumnKinds gave it, and for columns code and
// slot number are the same. Slot 0 answers for kind 0, for no choice and for a code outside the
// range alike.
uint8_t ColumnSizeSlot(const TComboState& KindCombo) {
    if (KindCombo.ItemIndex < 0) return 0;
    const intptr_t k = KindCombo.Items.Objects(KindCombo.ItemIndex);
    return k >= 1 && k <= 11 ? static_cast<uint8_t>(k) : 0;
}

bool EditKeyAccepted(char Key, bool AllowMinus, bool CtrlOrAlt) {
    if (Key == '\b' || Key == '\t' || Key == '\r' || Key == '.') return true;
    if (Key >= '0' && Key <= '9') return true;
    // Decided before the modifier keys are looked at: a field that refuses the minus refuses it
    // with Ctrl or Alt held as well.
    if (Key == '-') return AllowMinus;
    // Other keys pass only with Ctrl or Alt held, which leaves shortcuts such as copy and paste
    // working.
    return CtrlOrAlt;
}

// Reads the text as a number and writes it back in one form. With Round4 the value is first
// rounded to four decimals, so 12.34567 becomes 12.3457.
std::string CleanNumberText(std::string_view Text, bool Round4) {
    Extended v = StrToFloatLoose(Text);
    if (Round4) v = RoundToPow10(v, -4);
    return FloatToStrTrim(v);
}

// Control names are compared whole and with case, here and in EditRoundsOnExit; a control renamed
// in the page declarations silently loses its rule unless its name is changed here too.
bool EditRefusesMinus(std::string_view Name) {
    for (const char* n : {"edtWallInp1_Z1", "edtOpenInp_H1", "edtWallChgA2_Z1"})
        if (Name == n) return true;
    return false;
}

bool EditRoundsOnExit(std::string_view Name) {
    for (const char* n : {"edtClmChgTop", "edtClmChgBtm", "edtBemInpZ", "edtBasInpZ", "edtPulInpZ", "edtHokyoColmBtm",
                          "edtHokyoColmTop", "EdtYokoChgA_Z"})
        if (Name == n) return true;
    return false;
}

namespace {

// Bar and property grid sizes of the window.
constexpr int kOkCanHeight = 40;
// ShowPage adds this height for each property line shown with the page.
constexpr int kPropertyRowHeight = 18;

// near-integer division of the sizing steps
int32_t HalfOf(int32_t V) { return DivTol(V, 2, 1e-11L); }

// Lends the pointer without handing over ownership; it is null while no masters are loaded, so
// callers test it before use.
const TMastSet* MastSetOrNull() { return gMastSet.get(); }

// Beam kinds with their codes.
void FillBeamKindCombo(TComboState& Combo, uint8_t Mode) {
    // A filled combo is left alone, which keeps the user's choice when the page is set up again.
    if (Combo.Items.Count() > 0) return;
    // The blank line carries code 0, the same as "梁(床)"; the two can be told apart by ItemIndex
    // but not by the code.
    if (Mode == 2) Combo.Items.AddObject("", 0);
    // Line order and code order differ: the second line, "梁(桁)", has code 4. A kind therefore has
    // to be read from the line's object, not from its index.
    const std::pair<const char*, int> kinds[] = {{"梁(床)", 0},     {"梁(桁)", 4},     {"梁(胴差)", 1},
                                                 {"梁(小屋梁)", 5}, {"梁(ﾊﾞﾙｺﾆｰ)", 6}, {"構造まぐさ", 2},
                                                 {"構造窓台", 3},   {"丸太梁", 7}};
    for (auto& [n, c] : kinds) Combo.Items.AddObject(n, c);
    Combo.Select(0);
}

void FillColumnKinds(TComboState& Combo) {
    if (Combo.Items.Count() > 0) return;
    const char* kinds[] = {"通し柱", "管柱", "ﾍﾞﾗﾝﾀﾞ柱", "独立柱", "床柱",   "役柱",
                           "ダミー柱", "半柱", "ポーチ柱", "吊束",   "地束", "階段柱"};
    for (int i = 0; i < 12; ++i) Combo.Items.AddObject(kinds[i], i);
    Combo.Select(1);
}

void FillGeneral(TComboState& Combo, const TList_MastGeneral* List) {
    // With no master the combo stays empty, and the next set-up tries again. No line is selected
    // here.
    if (Combo.Items.Count() > 0 || !List) return;
    List->FillStrings(Combo.Items);
}

void FillCategory(TComboState& Combo, int Category) {
    if (Combo.Items.Count() > 0 || !gMastEtcKajyu) return;
    gMastEtcKajyu->FillNamesWhere(TDeadLoadColumns::Part, Category, Combo.Items);
}

void FillFaceHeights(TComboState& Combo) {
    if (Combo.Items.Count() > 0) return;
    // DefaultName turns the same codes, 0 and 1, back into these texts for the hints.
    Combo.Items.AddObject("梁まで", 0);
    Combo.Items.AddObject("天井まで", 1);
}

// Usage position of the species-grade cascade and the member list by page
// and combo tag; -1 none.
int CascadePosition(int Page, int Tag) {
    switch (Page) {
        case 1: return 4;
        case 5: case 7: case 88: return 0;
        case 8: case 9: case 10: return 1;
        case 14: case 15: return 2;
        case 16: case 17: return 3;
        case 25: return 6;
        case 27: return Tag == 13 ? 4 : Tag == 14 ? 5 : 4;
        case 28: case 29: return 4;
        case 30: return 5;
        case 34: return 25;
        case 37: return Tag == 20 ? 21 : 18;
        case 38: return Tag == 22 ? 23 : (Tag == 23 || Tag == 42) ? 18 : 22;
        case 40: return Tag == 25 ? 23 : Tag == 26 ? 24 : (Tag == 124 || Tag == 125) ? 1 : 22;
        case 45: case 46: case 47: return 28;
        case 49: return 29;
        case 51: return (Tag == 32 || Tag == 43) ? 18 : 30;
        case 54: case 58: return 18;
        case 62: return 35;
        case 89:
            switch (Tag) {
                case 1: return 2;
                case 2: return 3;
                case 3: return 1;
                case 4: return 7;
                case 5: return 8;
                case 6: return 9;
                case 7: return 10;
                default: return 11;
            }
        case 97: return 45;
        case 98:
            switch (Tag) {
                case 45: case 46: return 48;
                case 47: return 49;
                case 48: return 50;
                case 49: return 51;
                case 54: return 60;
                default: return -1;
            }
        case 103: return 59;
        case 116: return Tag == 51 ? 0 : Tag == 52 ? 1 : Tag == 53 ? 2 : -1;
        default: return -1;
    }
}

// Size groups registered on confirmation, by page.
struct TSizeGroup {
    // Position is the usage position marked in the sheet row. The order of Combos is fixed: entry
    // k belongs to master sheet k + 1, so width is sheet 1, height sheet 2 and thickness sheet 3.
    int Position;
    std::vector<const char*> Combos;  // width, height, thickness
};
// The table is built at the first call and kept, so the reference returned stays valid. A page
// without sizes gets the shared empty list. The first combo of a group has to be the width, with a
// name ending in W, because RereadRefused derives the species combo's name from it.
const std::vector<TSizeGroup>& SizeGroups(int Page) {
    static const std::map<int, std::vector<TSizeGroup>> groups = {
        {5, {{0, {"cmbClmInpW", "cmbClmInpH"}}}},
        {7, {{0, {"cmbClmChgW", "cmbClmChgH"}}}},
        {8, {{1, {"cmbBemInpW", "cmbBemInpH"}}}},
        {9, {{1, {"cmbBemOfsW", "cmbBemOfsH"}}}},
        {10, {{1, {"cmbBmdInpW", "cmbBmdInpH"}}}},
        {11, {{0, {"cmbOutInpW", "cmbOutInpH"}}}},
        {12, {{2, {"cmbOubInpBW", "cmbOubInpBH"}}}},
        {14, {{2, {"cmbBasInpW", "cmbBasInpH"}}}},
        {15, {{2, {"cmbBasOfsW", "cmbBasOfsH"}}}},
        {16, {{3, {"cmbPulInpW", "cmbPulInpH"}}}},
        {17, {{3, {"cmbPulOfsW", "cmbPulOfsH"}}}},
        {27, {{5, {"cmbJstAutHW", "cmbJstAutHH"}}, {4, {"cmbJstAutSW", "cmbJstAutSH"}}, {4, {"cmbJstAutJW", "cmbJstAutJH"}}}},
        {28, {{4, {"cmbJstOfsW", "cmbJstOfsH"}}}},
        {29, {{4, {"cmbJstInpW", "cmbJstInpH"}}}},
        {30, {{5, {"cmbHngInpW", "cmbHngInpH"}}}},
        {34, {{25, {"cmbFlplInpW", "cmbFlplInpH", "cmbFlplInpT"}}}},
        {37, {{18, {"cmbWallInp_MW", "cmbWallInp_MH"}}, {18, {"cmbWallInp_MMW", "cmbWallInp_MMH"}}, {21, {"cmbWallInp_SW", "cmbWallInp_SH"}}}},
        {38, {{18, {"cmbWallInp1_MabaW", "cmbWallInp1_MabaH"}}, {18, {"cmbWallInp1_MMabaW", "cmbWallInp1_MMabaH"}},
              {22, {"cmbWallInp1_MaguW", "cmbWallInp1_MaguH"}}, {23, {"cmbWallInp1_MDaiW", "cmbWallInp1_MDaiH"}}}},
        {40, {{22, {"cmbOpenInp_MaguW", "cmbOpenInp_MaguH"}}, {23, {"cmbOpenInp_MDaiW", "cmbOpenInp_MDaiH"}},
              {24, {"cmbOpenInp_HTateW", "cmbOpenInp_HTateH"}}}},
        {44, {{26, {"cmbNukiInp_W", "cmbNukiInp_H"}}}},
        {45, {{28, {"cmbJstHAutJW", "cmbJstHAutJH"}}}},
        {46, {{28, {"cmbJstHInpW", "cmbJstHInpH"}}}},
        {47, {{28, {"cmbJstHOfsW", "cmbJstHOfsH"}}}},
        {49, {{29, {"cmbMabaUkInpW", "cmbMabaUkInpH"}}}},
        {51, {{18, {"cmbWallInp2_MW", "cmbWallInp2_MH"}}, {18, {"cmbWallInp2_MMW", "cmbWallInp2_MMH"}}, {30, {"cmbWallInp2_AW", "cmbWallInp2_AH"}}}},
        {52, {{31, {"cmbBordInp_W", "cmbBordInp_H"}}}},
        {54, {{18, {"cmbWakuDtl_MW", "cmbWakuDtl_MH"}}}},
        {55, {{32, {"cmbDouBInp_W", "cmbDouBInp_H"}}}},
        {58, {{18, {"cmbMabaInp_MW", "cmbMabaInp_MH"}}, {18, {"cmbMabaInp_MMW", "cmbMabaInp_MMH"}}}},
        {62, {{35, {"cmbInTyoInpW", "cmbInTyoInpH"}}}},
        {97, {{45, {"cmbHokyoColm_W", "cmbHokyoColm_H"}}}},
        {98, {{48, {"cmbClplSitaji_ONobuchi_W", "cmbClplSitaji_ONobuchi_H"}}, {48, {"cmbClplSitaji_Nobuchi_W", "cmbClplSitaji_Nobuchi_H"}},
              {49, {"cmbClplSitaji_NobuchiUK_W", "cmbClplSitaji_NobuchiUK_H"}}, {50, {"cmbClplSitaji_Turigi_W", "cmbClplSitaji_Turigi_H"}},
              {51, {"cmbClplSitaji_TurigiUK_W", "cmbClplSitaji_TurigiUK_H"}}, {60, {"cmbClplSitaji_TuriUKBeam_W", "cmbClplSitaji_TuriUKBeam_H"}}}},
        {103, {{59, {"cmbKasagiInpW", "cmbKasagiInpH"}}}},
        {116, {{0, {"cmbOpnFmClmInpW", "cmbOpnFmClmInpH"}}, {1, {"cmbOpnFmBemInpW", "cmbOpnFmBemInpH"}}, {2, {"cmbOpnFmBasInpW", "cmbOpnFmBasInpH"}}}},
    };
    static const std::vector<TSizeGroup> none;
    auto it = groups.find(Page);
    return it == groups.end() ? none : it->second;
}

// Input limits of the confirmation, in check order.
enum class TLimit { BelowOne, AboveOne, Zero, TextZero };
// One limit on one edit field. A field may stand in several rows, each adding its own message.
struct TLimitCheck {
    int Page;
    const char* Control;
    TLimit Limit;
    const char* Message;
};
const TLimitCheck kLimits[] = {
    {23, "edtFnbInp_H", TLimit::BelowOne, "[厚]は1以上で値を指示"},
    {23, "edtFnbInp_TopKabH", TLimit::BelowOne, "[上端筋かぶり厚]は1以上で値を指示"},
    {23, "edtFnbInp_BtmKabH", TLimit::BelowOne, "[下端筋かぶり厚]は1以上で値を指示"},
    {23, "edtFnbInp_XEB", TLimit::BelowOne, "[X端部下端筋ピッチ]は1以上で値を指示"},
    {23, "edtFnbInp_XCT", TLimit::BelowOne, "[X中央上端筋ピッチ]は1以上で値を指示"},
    {23, "edtFnbInp_YEB", TLimit::BelowOne, "[Y端部下端筋ピッチ]は1以上で値を指示"},
    {23, "edtFnbInp_YCT", TLimit::BelowOne, "[Y中央上端筋ピッチ]は1以上で値を指示"},
    {37, "edtWallInp_BeamSTei", TLimit::AboveOne, "[梁上剛性低減係数(－側)]は0～1.0の間で値を指示"},
    {37, "edtWallInp_BeamETei", TLimit::AboveOne, "[梁上剛性低減係数(＋側)]は0～1.0の間で値を指示"},
    {38, "edtWallInp1_BeamSTei", TLimit::AboveOne, "[梁上剛性低減係数(－側)]は0～1.0の間で値を指示"},
    {38, "edtWallInp1_BeamETei", TLimit::AboveOne, "[梁上剛性低減係数(＋側)]は0～1.0の間で値を指示"},
    {73, "edtAdjstInp", TLimit::Zero, "[荷重の加減値]は0以外で指示"},
    {82, "edtKisoInp_StandW", TLimit::BelowOne, "[立上がり部の幅]は1以上で値を指示"},
    {82, "edtKisoInp_TopKabH", TLimit::BelowOne, "[上端筋かぶり厚]は1以上で値を指示"},
    {82, "edtKisoInp_BtmKabH", TLimit::BelowOne, "[下端筋かぶり厚]は1以上で値を指示"},
    {82, "edtKisoInp_AbaPichi", TLimit::BelowOne, "[あばら筋ピッチ]は1以上で値を指示"},
    {82, "edtKisoInp_FuchiPichi", TLimit::BelowOne, "[フーチング横筋ピッチ]は1以上で値を指示"},
    {98, "edtClplSitaji_Nobuchi_Pichi", TLimit::TextZero, "野縁の割付ピッチが０です"},
    {98, "edtClplSitaji_NobuchiUK_Pichi", TLimit::TextZero, "野縁受の割付ピッチが０です"},
    {98, "edtClplSitaji_Turigi_Pichi", TLimit::TextZero, "吊木の割付ピッチが０です"},
    {98, "edtClplSitaji_TurigiUK_Pichi", TLimit::TextZero, "吊木受の割付ピッチが０です"},
};

// The shared grade filler picks the first grade for no code; a change of
// species shows none until one is chosen.
void NoGrade(TComboState& Grade) {
    // Index and text are separate state: with the index alone reset, the old grade's name would
    // stay in the box.
    Grade.ItemIndex = -1;
    Grade.Text.clear();
}

// Finds the grade combo that goes with a species combo: "cmbClmInpZai" gives "cmbClmInpTou". A
// name with another ending comes back unchanged; ShowGradeCombos and ComboChanged test the ending
// before they rely on the result.
std::string GradeName(std::string_view SpeciesName) {
    std::string s(SpeciesName);
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, "Zai") == 0) s.replace(s.size() - 3, 3, "Tou");
    return s;
}

}  // namespace

// ---------------------------------------------------------------- creation

TPF301::TPF301() {
    // The pages come first because the steps after it look their controls up by page and name. The
    // existence flag is raised last, when pages and size slots are complete.
    DeclarePanelPages(fPages);
    ShowGradeCombos(true);
    LoadPictures();
    for (size_t i = 0; i < fSlots.size(); ++i)
        fSlots[i] = std::make_unique<TInputSize>(cInputSizeSlots[i].Name, cInputSizeSlots[i].Position);
    for (int i = 0; i < cPageCount; ++i) SetupPage(static_cast<uint8_t>(i));
    SetupPage(0);
    gPF301Exists = true;
}

TPF301::~TPF301() {
    gPF301Exists = false;
    // The global pointer is cleared only if it still means this panel, so destroying an older one
    // does not cut off its successor.
    if (PF301 == this) PF301 = nullptr;
}

TPanelPage& TPF301::Page(int Index) {
    if (Index < 0 || Index >= cPageCount) throw Exception(cBadPageMessage);
    return fPages[static_cast<size_t>(Index)];
}

const TPanelPage& TPF301::Page(int Index) const {
    if (Index < 0 || Index >= cPageCount) throw Exception(cBadPageMessage);
    return fPages[static_cast<size_t>(Index)];
}

// Page 0 is valid here and has no panel, so the answer is null and ShowPage gives the window a
// size of 0 by 0. An index outside 0 to 116 throws.
TPanelPage* TPF301::PagePanel(int Index) {
    if (Index > 116 || Index < 0) throw Exception(cBadPageMessage);
    return Index == 0 ? nullptr : &fPages[static_cast<size_t>(Index)];
}

// ---------------------------------------------------------------- showing

void TPF301::ShowPage(uint8_t Index, const std::vector<std::string>* PropertyLines, uint8_t Mode) {
    // Read-back takes the typed sizes of the page already current; Index and PropertyLines are not
    // used and the window is left as it is.
    if (Mode == cPanelModeReadBack) {
        RegisterTypedSizes();
        return;
    }
    FillPropertyList(PropertyLines);
    TPanelPage* panel = PagePanel(Index);
    // Runs at every showing, also for the same page, because some pages rebuild or reset controls
    // in it. What a filled list holds is mostly kept by the fillers themselves.
    SetupPage(Index);
    // The hints are renewed when the page changes, not on each showing; fCurrent is set first.
    if (Index != fCurrent) {
        fCurrent = Index;
        ShowProjectDefaultHints(Index);
    }
    const int32_t w = panel ? panel->Width : 0;
    int32_t h = panel ? panel->Height : 0;
    fBarShown = Mode == cPanelModeModal;
    if (fBarShown) h += kOkCanHeight;
    // Three property lines add 3 * 18 + 6 = 60 to the height; without lines the extra 6 is left
    // out too.
    if (!fProperties.empty()) h += static_cast<int32_t>(fProperties.size()) * kPropertyRowHeight + 6;
    fClientW = w;
    fClientH = h;
    // Member list buttons come up on every showing.
    for (TPanelPage& p : fPages)
        for (TPanelControl& c : p.Controls())
            if (c.Kind == TPanelControlKind::SpeedButton) c.Checked = false;
    // The panel also works without a window: the size is then just kept in fClientW and fClientH,
    // which PlacePanel falls back on.
    if (fView) {
        fView->SetClientSize(w, h);
        fView->PageChanged();
    }
}

void TPF301::FillPropertyList(const std::vector<std::string>* Lines) {
    fProperties.clear();
    if (Lines) fProperties = *Lines;
}

// Anchor numbers the points of a 3 by 3 raster on the window, column Anchor % 3 and row Anchor /
// 3, and says which of them goes to X, Y. With anchor 4, the centre, a window of 400 by 300 put at
// 1000, 500 gets its corner at 800, 350. The result is then held inside the work area.
void TPF301::PlacePanel(int32_t X, int32_t Y, uint8_t Anchor) {
    const TPanelRect work = fView ? fView->WorkArea() : TPanelRect{0, 0, 1920, 1080};
    // A pinned panel keeps its stored place; the window is still moved there below.
    if (!fPinned) {
        const int32_t width = fView ? fView->WindowWidth() : fClientW;
        const int32_t height = fView ? fView->WindowHeight() : fClientH;
        const int col = Anchor % 3, row = Anchor / 3;
        int32_t dx = col == 0 ? 0 : col == 1 ? HalfOf(width) : width;
        int32_t dy = row == 0 ? 0 : row == 1 ? HalfOf(height) : height;
        // Anchor 0 does not put the corner on the point: the window stands 30 beside it and is
        // centred on its height, which leaves the point itself uncovered.
        const int32_t margin = Anchor == 0 ? 30 : 0;
        if (Anchor == 0) dy += HalfOf(height);
        const int32_t x0 = X - dx, y0 = Y - dy;
        // Too little room on the right moves the window to the left of its place. With anchor 0,
        // width 400, X = 1700 and a right edge of 1920, 1520 is less than 1730, so the left edge
        // becomes 1700 - 400 - 30 = 1270.
        if (work.Right - width < x0 + margin)
            fLeft = std::max(work.Left, std::min(work.Right - width, x0 - width - margin));
        else
            fLeft = std::max(work.Left, std::min(work.Right - width, x0 + margin));
        // The maximum is taken last, so a window taller than the work area keeps its top edge in
        // view and runs over at the bottom. The same order holds for the left edge.
        fTop = std::max(work.Top, std::min(work.Bottom - height, y0));
    }
    if (fView) fView->MoveTo(fLeft, fTop);
}

void TPF301::SetCaption(const std::string& Caption) {
    // Kept as well as passed on, because RereadRefused names the panel by it in its message.
    fCaption = Caption;
    if (fView) fView->SetCaption(Caption);
}

void TPF301::HidePanel() {
    if (fView) fView->Hide();
}

// ---------------------------------------------------------------- confirming

bool TPF301::ValidatePage(uint8_t Index) {
    // True means refused, throughout this method. The checks run one after another and the first
    // refusal ends them, so the limits below see a page whose number fields have passed.
    if (ValidateWholeNumbers(Index)) return true;
    if (ValidateStrictNumbers(Index)) return true;
    if (Index == 36 && RefuseZaisyuChgUnchosen()) return true;
    if (RefuseHiuchiSizeRows(Index)) return true;
    std::string text = cValidationHeading;
    TPanelPage& p = Page(Index);
    for (const TLimitCheck& c : kLimits) {
        // Rows of other pages are skipped, and so is a control the page does not have.
        if (c.Page != Index || !p.Has(c.Control)) continue;
        const std::string& t = p[c.Control].Text;
        const Extended v = StrToFloatLoose(t);
        bool bad = false;
        switch (c.Limit) {
            case TLimit::BelowOne: bad = v < 1; break;
            case TLimit::AboveOne: bad = v > 1; break;
            case TLimit::Zero: bad = v == 0; break;
            // Compares the text, not the value: "0" is refused here while "0.0" or an empty field
            // is not.
            case TLimit::TextZero: bad = t == "0"; break;
        }
        // Failures are collected, so the user sees them in one message in the order of kLimits.
        if (bad) text += std::string("\r\n") + c.Message;
    }
    // Anything longer than the bare heading means that at least one limit failed.
    if (text.size() == std::string(cValidationHeading).size()) return false;
    MessageDlg(text, mtError, {mbOK});
    return true;
}

bool TPF301::RereadRefused(uint8_t Index, bool Continuous) {
    if (ValidatePage(Index)) return true;
    // Without masters, or on a page whose filled lists ReloadMasters has not emptied, an empty
    // species list has another cause and does not stop the reading.
    if (!gMastSet || !fListsReloaded[Index]) return false;
    // A master change since the page's OK empties its lists; read so, the
    // member would get no material.
    const TPanelPage& p = fPages[Index];
    for (const TSizeGroup& g : SizeGroups(Index)) {
        // The species combo is found from the width combo by name: "cmbClmInpW" loses its W and
        // gets "Zai", giving "cmbClmInpZai".
        std::string zai(g.Combos[0]);
        if (zai.back() == 'W') zai.pop_back();
        zai += "Zai";
        if (!p.Has(zai)) continue;
        const TPanelControl& c = p[zai];
        // A combo that is disabled or hidden is not asked for, and one with lines has been filled
        // again since the reload.
        if (!c.Enabled || !c.Visible || c.Combo.Items.Count() > 0) continue;
        TStringList materials;
        gMastSet->GetSheet(0).FillStrings(g.Position, materials, 0);
        // The sheet has no material for this position either, so the empty list is the true state
        // and no reason to refuse.
        if (materials.Count() == 0) continue;
        MessageDlg(EmptiedSpeciesListText(fCaption, "", Continuous), mtError, {mbOK});
        return true;
    }
    return false;
}

// Validation has to come first, since registering changes the master sheets. False tells the
// caller that the page was refused and nothing was registered.
bool TPF301::btnOkClick() {
    if (ValidatePage(static_cast<uint8_t>(fCurrent))) return false;
    RegisterTypedSizes();
    return true;
}

// Gives sizes typed by hand a row in the size sheets. It works on the page in fCurrent and on the
// combos SizeGroups names for it, and does nothing without masters.
void TPF301::RegisterTypedSizes() {
    if (!gMastSet) return;
    TPanelPage& p = fPages[static_cast<size_t>(fCurrent)];
    for (const TSizeGroup& g : SizeGroups(fCurrent)) {
        for (size_t k = 0; k < g.Combos.size(); ++k) {
            if (!p.Has(g.Combos[k])) continue;
            TComboState& c = p[g.Combos[k]].Combo;
            // A text that is among the lines has its master row already, whether it was picked or
            // typed; an empty combo has nothing to register.
            if (c.Text.empty() || c.Items.IndexOf(c.Text) >= 0) continue;
            // A stored row's name a change page shows is what the member
            // holds, not typed: its master row stays as it is.
            if (ShowsStoredName(static_cast<uint8_t>(fCurrent), g.Combos[k])) continue;
            TMastSheet& sheet = gMastSet->GetSheet(static_cast<int>(k) + 1);
            // The value looked up by name is used as a code: IndexOfCode below turns it into the
            // row. A negative value means the name is unknown, and it is asked for again once the
            // row has been added.
            Integer code = sheet.IndexOfName(c.Text);
            if (code < 0) {
                sheet.AddRow(Trim(c.Text));
                code = sheet.IndexOfName(c.Text);
            }
            const int row = sheet.IndexOfCode(code);
            // Usage is kept per position, so a size the sheet already had for another kind of
            // member is marked for this one as well, without a second row.
            if (row >= 0) sheet.Rows.Get(row)->Usage[static_cast<size_t>(g.Position)] = 2;
            // The list is not refilled here, so no line matches the typed text and the index must
            // not point at one.
            c.ItemIndex = -1;
        }
    }
}

void TPF301::ReloadMasters() {
    if (!gPF301Exists) return;
    for (size_t i = 0; i < fPages.size(); ++i)
        for (TPanelControl& c : fPages[i].Controls())
            if (c.MasterList) {
                // Noted for pages that had lines to lose. RereadRefused uses the mark to tell a
                // list emptied here from one that was never filled.
                if (c.Combo.Items.Count() > 0) fListsReloaded[i] = true;
                // Emptying is enough for lists that SetupPage fills, as it fills those found empty
                // at the next showing.
                c.Combo.Clear();
            }
    // The opening page's name and group lists are not among those SetupPage fills, so they are
    // rebuilt at once.
    FillOpeningLists(true);
    for (const char* g :
         {"advKisoInp_EdgeTopKin", "advKisoInp_EdgeBtmKin", "AdvKisoInp_CentTopKin", "advKisoInp_CentBtmKin"})
        FillGridDefaultCodes(fPages[82][g]);
    if (fView) fView->PageChanged();
}

// Fills the names and then the groups. Selecting the first group runs cmbOpenInp_GroupChange,
// which narrows the names to that group, so after a full rebuild the name list holds the first
// group's openings and not the whole master.
void TPF301::FillOpeningLists(bool Always) {
    TPanelPage& o = fPages[40];
    TComboState& names = o["cmbOpenInp_Name"].Combo;
    if (Always || names.Items.Count() == 0) {
        names.Clear();
        if (gMastOpen) gMastOpen->FillStrings(names.Items);
        names.Select(0);
        ApplyOpeningMaster();
    }
    TComboState& groups = o["cmbOpenInp_Group"].Combo;
    if (Always || groups.Items.Count() == 0) {
        groups.Clear();
        FillOpeningGroups(groups.Items);
        // Keeps at least one group in the list, so that the group change below has a line to work
        // from.
        if (groups.Items.Count() == 0) groups.Items.AddObject("未設定", 0);
        groups.Select(0);
        cmbOpenInp_GroupChange();
    }
}

void TPF301::ApplyOpeningMaster() {
    TPanelPage& o = fPages[40];
    const TComboState& names = o["cmbOpenInp_Name"].Combo;
    // The page keeps its values when no opening is chosen, when the master is absent or when the
    // chosen code has no row in it.
    if (names.ItemIndex < 0 || !gMastOpen) return;
    const int row = gMastOpen->IndexOfCode(static_cast<Integer>(names.Items.Objects(names.ItemIndex)));
    if (row < 0) return;
    const TMastGeneral& m = *gMastOpen->Get(row);
    // Lengths are kept in tenths of a millimetre.
    using OP = TOpeningColumns;
    // A stored 9100 is shown as 910.
    auto mm = [&](int Field) { return FloatToStrTrim(static_cast<Extended>(m.GetInt(Field)) / 10); };
    const Integer shape = m.GetInt(OP::Style);
    // Shape 1 checks the second button and 2 the third; 0 and unknown values fall to the first.
    o.CheckRadio(shape == 1 ? "rdoOpenInp_S2" : shape == 2 ? "rdoOpenInp_S3" : "rdoOpenInp_S1");
    o["edtOpenInp_W"].Text = mm(OP::Width);
    o["edtOpenInp_H"].Text = mm(OP::Height);
    o["edtOpenInp_H1"].Text = mm(OP::H1);
    o.CheckRadio(m.GetInt(OP::MountFrom) == 1 ? "rdoOpenInp_ZTyp2" : "rdoOpenInp_ZTyp1");
    o["edtOpenInp_Z"].Text = mm(OP::MountHeight);
    o["edtOpenInp_MaguClr"].Text = mm(OP::LintelClearance);
    o["edtOpenInp_MDaiClr"].Text = mm(OP::SillClearance);
    o["edtOpenInp_HTateClr"].Text = mm(OP::MullionClearance);
    // The name chosen gives the shape and height type: a kept value's words go.
    panel_pages::ForgetStoredTag(o, "rdoOpenInp_S1");
    panel_pages::ForgetStoredTag(o, "rdoOpenInp_ZTyp1");
}

void TPF301::cmbOpenInp_GroupChange() {
    TPanelPage& o = fPages[40];
    const TComboState& groups = o["cmbOpenInp_Group"].Combo;
    if (groups.ItemIndex < 0) return;
    // The object beside a group line is the group's id, with 0 for "未設定", and is compared directly
    // with the opening's own group field.
    const intptr_t group = groups.Items.Objects(groups.ItemIndex);
    TComboState& names = o["cmbOpenInp_Name"].Combo;
    names.Clear();
    if (gMastOpen)
        for (int i = 0; i < gMastOpen->Count(); ++i) {
            const TMastGeneral& m = *gMastOpen->Get(i);
            if (m.GetInt(TOpeningColumns::Group) == group) names.Items.AddObject(m.Name, m.Code);
        }
    names.Select(0);
    // The first name of the new group is now selected, so the page's sizes have to be taken from
    // it; otherwise they would still describe the opening shown before.
    ApplyOpeningMaster();
}

// Lists the groups in use, in the order the openings first mention them, and not the whole group
// master. An id the group master does not know gets no line.
void FillOpeningGroups(TStringList& Lines) {
    if (!gMastOpen) return;
    std::vector<Integer> seen;
    bool ungrouped = false;
    for (int i = 0; i < gMastOpen->Count(); ++i) {
        const Integer g = gMastOpen->Get(i)->GetInt(TOpeningColumns::Group);
        if (g == 0) {
            ungrouped = true;
            continue;
        }
        if (std::find(seen.begin(), seen.end(), g) != seen.end()) continue;
        // Remembered before the lookup, so an unknown id is not looked up again for each further
        // opening.
        seen.push_back(g);
        const int at = gMastGroup ? gMastGroup->IndexOfId(g) : -1;
        if (at >= 0) Lines.AddObject(gMastGroup->Get(at)->Name, g);
    }
    // Put in front at the end, so the ungrouped line is first wherever the ungrouped openings
    // stand in the master.
    if (ungrouped) Lines.InsertObject(0, "未設定", 0);
}

void FillGridDefaultCodes(TPanelControl& Grid) {
    if (!gMastTekin || gMastTekin->Count() == 0) return;
    const std::string bar = IntToStr(gMastTekin->Get(0)->Code);
    // Cells lie row after row, so r * Cols is the first column of row r: with 2 columns, cells 0,
    // 2 and 4. The maximum keeps the rows apart when a grid gives 0 columns. Other columns are not
    // touched.
    for (int r = 0; r < Grid.Rows; ++r) Grid.Cells[static_cast<size_t>(r * std::max(Grid.Cols, 1))] = bar;
}

// ---------------------------------------------------------------- set-up

void TPF301::MaterialCombos(TPanelPage& P, int Position, std::string_view Zai, std::string_view Tou,
                            std::string_view W, std::string_view H, std::string_view T) {
    const TMastSet* set = MastSetOrNull();
    TComboState* species = P.Has(Zai) ? &P[Zai].Combo : nullptr;
    // The species list decides for the whole group: if it has lines, the sizes and grades are left
    // alone too, and the user's choices stay.
    if (!set || !species || species->Items.Count() > 0) return;
    // An empty name or a control the page lacks becomes null, as on page 44, which passes no grade
    // combo. The species combo is required.
    auto opt = [&](std::string_view n) { return !n.empty() && P.Has(n) ? &P[n].Combo : nullptr; };
    FillMaterialCombos(*set, Position, species, opt(W), opt(H), opt(T), opt(Tou), 0);
    // On the beam page a new width selection changes the height worked out from the roof, so that
    // field has to follow the fill.
    if (P.Index == 8 && W == "cmbBemInpW") cmbWidthChange(W);
}

void TPF301::FillWallCodeCombo(TPanelPage& P) {
    TPanelControl& code = P["cmbWallInp_Code"];
    if (code.Combo.Items.Count() > 0) return;
    if (gMastWall) gMastWall->FillStrings(code.Combo.Items);
    // Code 0 in front of the master's walls stands for entry by hand and is the starting choice.
    code.Combo.Items.InsertObject(0, "手入力", 0);
    code.Combo.Select(0);
    // Without walls in the master there is nothing to pick, so the combo and its frame are
    // disabled. They are judged once, when the list is filled.
    const bool any = gMastWall && gMastWall->Count() > 0;
    code.Enabled = any;
    P["bvlWallInp_Code"].Enabled = any;
}

void TPF301::SetupPage(uint8_t Index) {
    // Dropped at each set-up, page 0 included. A caller that wants beam heights from the roof has
    // to give the function again after ShowPage; until then cmbWidthChange reckons with 0.
    fRoofHeight = nullptr;
    if (Index == 0 || Index >= cPageCount) return;
    TPanelPage& p = fPages[Index];
    switch (Index) {
        case 1: {
            TComboState& rooms = p["cmbRomInp"].Combo;
            if (rooms.Items.Count() == 0 && gMastRoom) {
                gMastRoom->FillStrings(rooms.Items);
                rooms.Select(0);
            }
            TComboState& kinds = p["cmbRoomInp_dtype"].Combo;
            if (kinds.Items.Count() == 0)
                for (int i = 0; const char* k : {"部屋", "ベランダ", "吹抜け", "床構面専用", "部屋Ex"})
                    kinds.Items.AddObject(k, i++);
            FillGeneral(p["cmbRoomInp_Youto"].Combo, gMastYoutoKajyu.get());
            FillCategory(p["cmbRoomInp_CeilSiage"].Combo, 1);
            FillCategory(p["cmbRoomInp_FlplSiage"].Combo, 2);
            TComboState& diaphragm = p["cmbRoomInp_FlplKouM"].Combo;
            if (diaphragm.Items.Count() == 0 && gMastBaiFlplKoumen)
                gMastBaiFlplKoumen->FillNamesWhere(TDiaphragmColumns::Part, 0, diaphragm.Items);
            MaterialCombos(p, 4, "cmbRoomInp_JZai", "cmbRoomInp_JTou", "cmbRoomInp_JW", "cmbRoomInp_JH");
            TComboState& way = p["cmbRoomInp_JMuki"].Combo;
            if (way.Items.Count() == 0) {
                way.Items.AddObject("X方向", 0);
                way.Items.AddObject("Y方向", 1);
                way.Select(0);
            }
            break;
        }
        case 34:
            MaterialCombos(p, 25, "cmbFlplInpZai", "cmbFlplInpTou", "cmbFlplInpW", "cmbFlplInpH", "cmbFlplInpT");
            break;
        case 87: FillCategory(p["cmbFlplBeam_LoadID"].Combo, 7); break;
        case 23:
            FillGeneral(p["cmbFnbInp_Select"].Combo, gMastFunb.get());
            FillGeneral(p["cmbFnbInp_Conk"].Combo, gMastConku.get());
            for (const char* bar : {"cmbFnbInp_XEB", "cmbFnbInp_XCT", "cmbFnbInp_YEB", "cmbFnbInp_YCT"})
                FillGeneral(p[bar].Combo, gMastTekin.get());
            FillGeneral(p["cmbFnbInp_Load"].Combo, gMastYoutoKajyu.get());
            break;
        case 4: {
            TComboState& c = p["cmbTmplFlrC"].Combo;
            // Rebuilt each time because the storey count may have changed: two storeys give "１階",
            // "２階" and "Ｒ階". The choice goes back to the first line.
            c.Clear();
            for (int s = 1; s <= fStoreyCount; ++s) c.Items.Add(ToZenkaku(IntToStr(s)) + "階");
            c.Items.Add("Ｒ階");
            c.Select(0);
            break;
        }
        case 5:
            MaterialCombos(p, 0, "cmbClmInpZai", "cmbClmInpTou", "cmbClmInpW", "cmbClmInpH");
            FillColumnKinds(p["cmbClmInpTyp"].Combo);
            // Reset at each showing, unlike the lists of this page, which keep their choice.
            p["chkClmInpE"].Checked = false;
            break;
        case 7:
            MaterialCombos(p, 0, "cmbClmChgZai", "cmbClmChgTou", "cmbClmChgW", "cmbClmChgH");
            FillColumnKinds(p["cmbClmChgTyp"].Combo);
            break;
        case 96: FillBeamKindCombo(p["cmbYokoChgTyp"].Combo, 2); break;
        case 8:
            MaterialCombos(p, 1, "cmbBemInpZai", "cmbBemInpTou", "cmbBemInpW", "cmbBemInpH");
            FillBeamKindCombo(p["cmbBemInpTyp"].Combo, 0);
            break;
        case 37:
            FillWallCodeCombo(p);
            MaterialCombos(p, 18, "cmbWallInp_MZai", "cmbWallInp_MTou", "cmbWallInp_MW", "cmbWallInp_MH");
            MaterialCombos(p, 18, "cmbWallInp_MMZai", "cmbWallInp_MMTou", "cmbWallInp_MMW", "cmbWallInp_MMH");
            MaterialCombos(p, 21, "cmbWallInp_SZai", "cmbWallInp_STou", "cmbWallInp_SW", "cmbWallInp_SH");
            FillGeneral(p["cmbWallInp_FrMen"].Combo, gMastBaiWallMen.get());
            FillGeneral(p["cmbWallInp_BkMen"].Combo, gMastBaiWallMen.get());
            FillFaceHeights(p["cmbWallInp_FrZ"].Combo);
            FillFaceHeights(p["cmbWallInp_BkZ"].Combo);
            FillCategory(p["cmbWallInp_FrSiage"].Combo, 5);
            FillCategory(p["cmbWallInp_BkSiage"].Combo, 5);
            FillCategory(p["cmbWallInp_ZikuGumi"].Combo, 3);
            break;
        case 38:
            MaterialCombos(p, 18, "cmbWallInp1_MabaZai", "cmbWallInp1_MabaTou", "cmbWallInp1_MabaW", "cmbWallInp1_MabaH");
            MaterialCombos(p, 18, "cmbWallInp1_MMabaZai", "cmbWallInp1_MMabaTou", "cmbWallInp1_MMabaW", "cmbWallInp1_MMabaH");
            MaterialCombos(p, 22, "cmbWallInp1_MaguZai", "cmbWallInp1_MaguTou", "cmbWallInp1_MaguW", "cmbWallInp1_MaguH");
            MaterialCombos(p, 23, "cmbWallInp1_MDaiZai", "cmbWallInp1_MDaiTou", "cmbWallInp1_MDaiW", "cmbWallInp1_MDaiH");
            FillGeneral(p["cmbWallInp1_FrMen"].Combo, gMastBaiWallMen.get());
            FillGeneral(p["cmbWallInp1_BkMen"].Combo, gMastBaiWallMen.get());
            FillFaceHeights(p["cmbWallInp1_FrZ"].Combo);
            FillFaceHeights(p["cmbWallInp1_BkZ"].Combo);
            FillCategory(p["cmbWallInp1_FrSiage"].Combo, 5);
            FillCategory(p["cmbWallInp1_BkSiage"].Combo, 5);
            FillCategory(p["cmbWallInp1_ZikuGumi"].Combo, 3);
            break;
        case 40:
            MaterialCombos(p, 22, "cmbOpenInp_MaguZai", "cmbOpenInp_MaguTou", "cmbOpenInp_MaguW", "cmbOpenInp_MaguH");
            MaterialCombos(p, 23, "cmbOpenInp_MDaiZai", "cmbOpenInp_MDaiTou", "cmbOpenInp_MDaiW", "cmbOpenInp_MDaiH");
            MaterialCombos(p, 24, "cmbOpenInp_HTateZai", "cmbOpenInp_HTateTou", "cmbOpenInp_HTateW", "cmbOpenInp_HTateH");
            FillCategory(p["cmbOpenInp_Kazyu"].Combo, 6);
            break;
        case 44: MaterialCombos(p, 26, "cmbNukiInp_Zai", "", "cmbNukiInp_W", "cmbNukiInp_H"); break;
        case 51:
            MaterialCombos(p, 30, "cmbWallInp2_AZai", "cmbWallInp2_ATou", "cmbWallInp2_AW", "cmbWallInp2_AH");
            MaterialCombos(p, 18, "cmbWallInp2_MZai", "cmbWallInp2_MTou", "cmbWallInp2_MW", "cmbWallInp2_MH");
            MaterialCombos(p, 18, "cmbWallInp2_MMZai", "cmbWallInp2_MMTou", "cmbWallInp2_MMW", "cmbWallInp2_MMH");
            FillCategory(p["cmbWallInp2_FrSiage"].Combo, 5);
            FillCategory(p["cmbWallInp2_BkSiage"].Combo, 5);
            FillCategory(p["cmbWallInp2_ZikuGumi"].Combo, 3);
            break;
        case 58:
            MaterialCombos(p, 18, "cmbMabaInp_MZai", "cmbMabaInp_MTou", "cmbMabaInp_MW", "cmbMabaInp_MH");
            MaterialCombos(p, 18, "cmbMabaInp_MMZai", "cmbMabaInp_MMTou", "cmbMabaInp_MMW", "cmbMabaInp_MMH");
            break;
        case 48:
        case 61:
        case 69: {
            TComboState& names =
                p[Index == 48 ? "cmbHdwnInp_Name" : Index == 61 ? "cmbHdwnChg_Name" : "cmbHdwnChgNew_N"].Combo;
            if (names.Items.Count() == 0 && gMastHoleDown) {
                gMastHoleDown->FillStrings(names.Items);
                names.Select(0);
            }
            break;
        }
        case 84:
        case 86: {
            // Rebuilt on every set-up.
            const bool siz = Index == 84;
            TComboState& w = p[siz ? "cmbPWWakuSizW" : "cmbPWWakuInpW"].Combo;
            TComboState& h = p[siz ? "cmbPWWakuSizH" : "cmbPWWakuInpH"].Combo;
            w.Clear();
            h.Clear();
            // Sizes only: the species, thickness and grade combos are passed as null. Without
            // masters both lists stay empty.
            if (const TMastSet* set = MastSetOrNull()) FillMaterialCombos(*set, 40, nullptr, &w, &h, nullptr, nullptr, 0);
            break;
        }
        default: SetupMemberPage(Index); break;
    }
}

void TPF301::EnableCalcInputs() {
    // Inputs that just the structural calculations need are off when the kind is cCalcKindWall and
    // on for any other. The switch acts on the page in fCurrent, so it has to run after ShowPage
    // has made the page current.
    const bool on = fCalcKind != cCalcKindWall;
    auto set = [&](int page, std::initializer_list<const char*> names) {
        TPanelPage& p = fPages[static_cast<size_t>(page)];
        for (const char* n : names)
            if (p.Has(n)) p[n].Enabled = on;
    };
    switch (fCurrent) {
        case 37:
            set(37, {"lblWallInp_BkSiage", "cmbWallInp_BkSiage", "lblWallInp_FrSiage", "cmbWallInp_FrSiage",
                     "lblWallInp_ZikuGumi", "cmbWallInp_ZikuGumi", "chkWallInp_BeamTei", "edtWallInp_BeamSTei",
                     "edtWallInp_BeamETei"});
            break;
        case 38:
            set(38, {"cmbWallInp1_BkSiage", "cmbWallInp1_FrSiage", "cmbWallInp1_ZikuGumi", "edtWallInp1_BeamSTei",
                     "edtWallInp1_BeamETei"});
            break;
        case 40: set(40, {"cmbOpenInp_Kazyu"}); break;
        case 51: set(51, {"cmbWallInp2_FrSiage", "cmbWallInp2_BkSiage", "cmbWallInp2_ZikuGumi"}); break;
        default: break;
    }
}

namespace {

// Name sources of the hints.
enum THintSource : int {
    kHintUseLoad = 0,         // the use loads
    kHintOtherLoad = 1,       // the other loads
    kHintFloorDiaphragm = 2,  // the floor diaphragm multipliers
    kHintFaceHeight = 3,      // 梁まで, 天井まで
    kHintWallFace = 4,        // the wall face multipliers
};

std::string DefaultName(int Kind, Integer Code) {
    // An absent master gives an empty name, and the combo then shows no default. Face heights have
    // no master; their two texts are fixed.
    switch (Kind) {
        case kHintUseLoad:
            return gMastYoutoKajyu ? gMastYoutoKajyu->GetNameOfCode(Code) : std::string();
        case kHintOtherLoad:
            return gMastEtcKajyu ? gMastEtcKajyu->GetNameOfCode(Code) : std::string();
        case kHintFloorDiaphragm:
            return gMastBaiFlplKoumen ? gMastBaiFlplKoumen->GetNameOfCode(Code) : std::string();
        case kHintFaceHeight:
            return Code == 0 ? "梁まで" : Code == 1 ? "天井まで" : std::string();
        case kHintWallFace:
            return gMastBaiWallMen ? gMastBaiWallMen->GetNameOfCode(Code) : std::string();
        default: return {};
    }
}

void ShowDefaultHint(int Kind, Integer Code, TPanelControl& C) {
    C.ShowHint = true;
    // A real choice needs both a text and a line. Its own text becomes the hint, and the default's
    // name is removed so that it cannot show beside it.
    if (!C.Combo.Text.empty() && C.Combo.ItemIndex >= 0) {
        C.Hint = C.Combo.Text;  // ShowAutoHint: the combo's own line
        C.NotSelectedText.clear();
        return;
    }
    C.Hint = DefaultName(Kind, Code);
    // With nothing chosen, the project's default is shown both as the hint and in the empty box.
    C.NotSelectedText = C.Hint;
}

}  // namespace

void TPF301::ShowProjectDefaultHints(uint8_t PageIndex) {
    // Pages without project defaults leave before the settings file is read.
    if (PageIndex != 1 && PageIndex != 23 && PageIndex != 37 && PageIndex != 38 && PageIndex != 40 &&
        PageIndex != 51 && PageIndex != 87)
        return;
    TDataWorkFile settings;
    // Read from the project's folder at each call, so a default changed since the last showing is
    // picked up.
    settings.Read(gDataDir);
    const TDataWorkKouzou& k = settings.Kouzou;
    TPanelPage& p = Page(PageIndex);
    // Face 1 of the project defaults is the front face, 2 the back.
    auto wall = [&](const std::string& pre, Integer frame, Integer fin1, Integer fin2, Integer men1, Integer men2,
                    Integer z1, Integer z2) {
        // The prefix forms the control names: "WallInp" with "_FrSiage" gives
        // "cmbWallInp_FrSiage". A page using this helper must have all seven combos.
        ShowDefaultHint(kHintOtherLoad, fin1, p["cmb" + pre + "_FrSiage"]);
        ShowDefaultHint(kHintOtherLoad, fin2, p["cmb" + pre + "_BkSiage"]);
        ShowDefaultHint(kHintFaceHeight, z1, p["cmb" + pre + "_FrZ"]);
        ShowDefaultHint(kHintFaceHeight, z2, p["cmb" + pre + "_BkZ"]);
        ShowDefaultHint(kHintWallFace, men1, p["cmb" + pre + "_FrMen"]);
        ShowDefaultHint(kHintWallFace, men2, p["cmb" + pre + "_BkMen"]);
        ShowDefaultHint(kHintOtherLoad, frame, p["cmb" + pre + "_ZikuGumi"]);
    };
    switch (PageIndex) {
        case 1:
            ShowDefaultHint(kHintUseLoad, k.Youto, p["cmbRoomInp_Youto"]);
            ShowDefaultHint(kHintOtherLoad, k.Ceiling, p["cmbRoomInp_CeilSiage"]);
            ShowDefaultHint(kHintOtherLoad, k.FloorFloor, p["cmbRoomInp_FlplSiage"]);
            ShowDefaultHint(kHintFloorDiaphragm, k.FloorDiaphragm, p["cmbRoomInp_FlplKouM"]);
            break;
        case 23:
            ShowDefaultHint(kHintUseLoad, k.Youto, p["cmbFnbInp_Load"]);
            break;
        case 87:
            ShowDefaultHint(kHintOtherLoad, k.FloorBeam, p["cmbFlplBeam_LoadID"]);
            break;
        case 37:
            // The defaults depend on whether the first or the second wall type is checked; with
            // neither, the hints stay as they are.
            if (p["rdoWallInp_S1"].Checked)
                wall("WallInp", k.OuterFrame, k.OuterFinish1, k.OuterFinish2, k.OuterSheathing1, k.OuterSheathing2,
                     k.OuterHeight1, k.OuterHeight2);
            else if (p["rdoWallInp_S2"].Checked)
                wall("WallInp", k.InnerFrame, k.InnerFinish1, k.InnerFinish2, k.InnerSheathing1, k.InnerSheathing2,
                     k.InnerHeight1, k.InnerHeight2);
            break;
        case 38:
            wall("WallInp1", k.MinorFrame, k.MinorFinish1, k.MinorFinish2, k.MinorSheathing1, k.MinorSheathing2,
                 k.MinorHeight1, k.MinorHeight2);
            break;
        case 40:
            ShowDefaultHint(kHintOtherLoad, k.Opening, p["cmbOpenInp_Kazyu"]);
            break;
        case 51:
            ShowDefaultHint(kHintOtherLoad, k.GableFinish1, p["cmbWallInp2_FrSiage"]);
            ShowDefaultHint(kHintOtherLoad, k.GableFinish2, p["cmbWallInp2_BkSiage"]);
            ShowDefaultHint(kHintOtherLoad, k.GableFrame, p["cmbWallInp2_ZikuGumi"]);
            break;
        default: break;
    }
}

void TPF301::cmbKeisanKeyUp(uint8_t PageIndex, std::string_view ComboName) {
    TComboState& c = Page(PageIndex)[ComboName].Combo;
    // Clears index and text before the hints are renewed, because ShowDefaultHint shows the
    // project's default only when no line is chosen.
    c.Select(-1);
    c.Text.clear();
    ShowProjectDefaultHints(PageIndex);
}

void TPF301::FillLevelCombo(uint8_t PageIndex, int32_t Count) {
    static const std::map<int, const char*> combos = {{5, "cmbClmInpFlr"},   {7, "cmbClmChgFlr"},
                                                      {11, "cmbOutInpFlr"},  {44, "cmbNukiInp_Flr"},
                                                      {52, "cmbBordInp_Flr"}, {55, "cmbDouBInp_Flr"},
                                                      {97, "cmbHokyoColmFlr"}};
    auto it = combos.find(PageIndex);
    // Pages without a level combo are ignored, and so is a call before the storey count is known.
    if (it == combos.end() || fStoreyCount <= 0) return;
    TPanelPage& p = Page(PageIndex);
    if (!p.Has(it->second)) return;
    TComboState& c = p[it->second].Combo;
    c.Clear();
    // The column, outline and post pages take storeys alone; the other pages in the map list every
    // level record up to Count.
    const bool storeysOnly = PageIndex == 5 || PageIndex == 7 || PageIndex == 11 || PageIndex == 97;
    const auto& grids = Model().Grids;
    for (int32_t i = 1; i <= std::min(Count, grids.Count()); ++i) {
        const TGridRec g = grids[i];
        if (storeysOnly && g.Kind != kLevelKindStorey) continue;
        // The object is the record's index in Grids, counted from 1, and not the line number: with
        // levels left out the two differ. cmbClmInpTypChange looks lines up by this index.
        c.Items.AddObject(g.Name.str(), i);
    }
    // Starts on the last line but one: of 3 lines index 1, of a single line index 0, of none -1.
    c.Select(c.Items.Count() >= 2 ? c.Items.Count() - 2 : c.Items.Count() - 1);
}

void TPF301::cmbClmInpTypChange() {
    TPanelPage& p = fPages[5];
    // Off for each kind until kind 7, the half column, turns it on below.
    p["cmbClmInpAng"].Enabled = false;
    TComboState& level = p["cmbClmInpFlr"].Combo;
    const TComboState& kind = p["cmbClmInpTyp"].Combo;
    const intptr_t k = kind.ItemIndex >= 0 ? kind.Items.Objects(kind.ItemIndex) : -1;
    const int n = level.Items.Count();
    if (k == 0) {
        // The first storey level record, by its record index.
        int line = -1;
        const auto& grids = Model().Grids;
        // The search goes on until a storey record is found that also has a line in the combo;
        // without one the first line is taken.
        for (int32_t i = 1; i <= grids.Count() && line < 0; ++i)
            if (grids[i].Kind == kLevelKindStorey) line = level.Items.IndexOfObject(i);
        level.Select(line >= 0 ? line : 0);
    } else if (k == 1) {
        // The same line FillLevelCombo starts on, the last but one.
        level.Select(n >= 2 ? n - 2 : 0);
    } else if (k == 2) {
        level.Select(n - 1);
    } else if (k == 7) {
        p["cmbClmInpAng"].Enabled = true;
    }
    fPages[7]["chkClmChgE"].Checked = false;
    // Kinds 0 and 1 start again without offsets at foot and head; other kinds keep what was typed.
    if (k >= 0 && k < 2) {
        p["edtClmInpBtm"].Text = "0";
        p["edtClmInpTop"].Text = "0";
    }
    const uint8_t slot = ColumnSizeSlot(kind);
    // Each kind has its own size defaults. The sizes shown are stored under the old slot before
    // the new slot is loaded; FillSizeDefaults changes fCurSlot, so the other order would write
    // the old kind's sizes into the new kind's slot.
    if (slot != fCurSlot) {
        const int32_t material =
            gMastSet ? FindMaterialIndex(*gMastSet, p["cmbClmInpZai"].Combo, p["cmbClmInpTou"].Combo) : -1;
        const TMastSet* set = MastSetOrNull();
        // The page has no thickness, and -1 leaves the slot's stored one unchanged.
        StoreSizeDefaults(material, QCombo_GetCode(p["cmbClmInpW"].Combo, set ? &set->GetSheet(1) : nullptr), -1,
                          QCombo_GetCode(p["cmbClmInpH"].Combo, set ? &set->GetSheet(2) : nullptr));
        FillSizeDefaults(slot, &p["cmbClmInpZai"].Combo, nullptr, &p["cmbClmInpH"].Combo, &p["cmbClmInpW"].Combo,
                         &p["cmbClmInpTou"].Combo);
    }
}

// ---------------------------------------------------------------- shared input

void TPF301::SelectMaterialPair(int Position, int32_t Code, TComboState& Species, bool Keep, TComboState& Grade) {
    const TMastSet* set = MastSetOrNull();
    if (!set) return;
    // With Keep and no code the species shown stays, and only the grades are filled again for it.
    if (!(Code < 0 && Keep)) {
        std::string name = set->GetSheet(0).GetNameOfCode(Code);
        TStringList parts;
        // A material's name holds species and grade with "?" between them, so the first part is
        // what the species list shows.
        SplitText(name, "?", parts);
        const std::string species = parts.Count() > 0 ? parts[0] : std::string();
        Species.Select(species.empty() ? -1 : Species.Items.IndexOf(species));
        // A species missing from the list clears the box, or the previous member's species would
        // seem to belong to this one.
        if (Species.ItemIndex < 0) Species.Text.clear();
    }
    // No code: the species kept shows its first grade, as the grade filler
    // selects it.
    FillMaterialCombo(set->GetSheet(0), Position, Code, &Species, &Grade);
}

void TPF301::PanelSelectCode(TComboState& Combo, bool FallBack, int Sheet, double Code) {
    const TMastSet* set = MastSetOrNull();
    QCombo_SelectCode(Combo, FallBack, set && Sheet > 0 ? &set->GetSheet(Sheet) : nullptr, Code);
    // A code given, no line selected and yet a text: the combo shows a stored row's name that its
    // list does not offer. It is noted so that RegisterTypedSizes does not take it for a typed
    // size.
    if (Sheet > 0 && Code >= 0 && Combo.ItemIndex < 0 && !Combo.Text.empty()) NoteShownName(Combo);
}

void TPF301::NoteShownName(const TComboState& Combo) {
    for (size_t i = 0; i < fPages.size(); ++i)
        for (const TPanelControl& c : fPages[i].Controls())
            if (&c.Combo == &Combo) {
                fShownNames.Note(static_cast<uint8_t>(i), c.Name, Combo.Text);
                return;
            }
}

bool TPF301::ShowsStoredName(uint8_t Page, std::string_view Combo) const {
    return fShownNames.Shows(fPages[Page], Page, Combo);
}

// Loads a slot's sizes into the combos a page has; null stands for one it lacks. Size1 is the
// material, Size2 the width, Size3 the height and Size4 the thickness. Slot becomes the current
// one, which the next StoreSizeDefaults writes to.
void TPF301::FillSizeDefaults(uint8_t Slot, TComboState* Material, TComboState* Thickness, TComboState* Height,
                              TComboState* Width, TComboState* Grade) {
    fCurSlot = Slot;
    const TInputSize& s = *fSlots[Slot];
    // A size the project leaves open ("-1") keeps what the page shows, the
    // designer's last choice, instead of clearing it.
    auto open = [](const TComboState* C, Integer Code) { return Code < 0 && C->ItemIndex >= 0; };
    if (Width && !open(Width, s.Size2)) PanelSelectCode(*Width, true, 1, s.Size2);
    if (Height && !open(Height, s.Size3)) PanelSelectCode(*Height, true, 2, s.Size3);
    if (Thickness && !open(Thickness, s.Size4)) PanelSelectCode(*Thickness, true, 3, s.Size4);
    // Species and grade are set as a pair: they are kept when the slot names no material and both
    // already show a choice.
    if (Material && Grade && !(open(Material, s.Size1) && Grade->ItemIndex >= 0))
        SelectMaterialPair(s.Category, s.Size1, *Material, false, *Grade);
}

// Writes into the slot FillSizeDefaults loaded last, and only while fDisplayDefault is 1.
// Thickness comes before height in the parameters but goes to Size4, the height to Size3; a
// negative thickness keeps the stored value.
void TPF301::StoreSizeDefaults(int32_t Material, int32_t Width, int32_t Thickness, int32_t Height) {
    if (fDisplayDefault != 1) return;
    TInputSize& s = *fSlots[fCurSlot];
    s.Size1 = Material;
    s.Size2 = Width;
    s.Size3 = Height;
    if (Thickness >= 0) s.Size4 = Thickness;
}

void TPF301::cmbZaiChange(uint8_t PageIndex, std::string_view ComboName) {
    TPanelPage& p = Page(PageIndex);
    TPanelControl& species = p[ComboName];
    // The bulk page 105 serves several kinds of member, so its position comes from fBulkUsage
    // instead of the fixed table.
    const int pos = PageIndex == 105 ? fBulkUsage : CascadePosition(PageIndex, species.Tag);
    const std::string grade = GradeName(ComboName);
    if (pos < 0 || !p.Has(grade) || !gMastSet) return;
    FillMaterialCombo(gMastSet->GetSheet(0), pos, -1, &species.Combo, &p[grade].Combo);
    // Has to follow the fill, which selects the first grade when given no code.
    NoGrade(p[grade].Combo);
    if (PageIndex == 34) FlplInpTongueMatch();
}

void TPF301::FlplInpTongueMatch() {
    TPanelPage& p = fPages[34];
    const TComboState& species = p["cmbFlplInpZai"].Combo;
    const TComboState& w = p["cmbFlplInpW"].Combo;
    const TComboState& h = p["cmbFlplInpH"].Combo;
    const TComboState& t = p["cmbFlplInpT"].Combo;
    // A stock row is looked for once species and sizes are all chosen from their lists; until then
    // the radio buttons stay as set.
    if (species.ItemIndex < 0 || w.ItemIndex < 0 || h.ItemIndex < 0 || t.ItemIndex < 0 || !gMastSet) return;
    const Integer material = FindMaterialIndex(*gMastSet, species, p["cmbFlplInpTou"].Combo);
    const TMastSet& set = *gMastSet;
    // Floor panels keep their thickness, height and width in the stock's
    // width, height and length keys; tongued rows have choice 2.
    const bool tongued =
        gMastData && gMastData->FindMatch(25, material, QCombo_GetCode(t, &set.GetSheet(3)),
                                          QCombo_GetCode(h, &set.GetSheet(2)), QCombo_GetCode(w, &set.GetSheet(1)),
                                          1u << 2);
    p.CheckRadio(tongued ? "rdoFlplInpSane1" : "rdoFlplInpSane0");
}

void TPF301::cmbWidthChange(std::string_view ComboName) {
    // Other combos are ignored, so ComboChanged can pass any name. While fReaderFlag is set, the
    // height field is left as it is.
    if (ComboName != "cmbBemInpW" || fReaderFlag != 0) return;
    TPanelPage& p = fPages[8];
    const double width = panel_pages::LengthOfCode(1, panel_pages::CodeOf(p["cmbBemInpW"].Combo, 1));
    const double top = fRoofHeight ? fRoofHeight(width) : 0;
    // The roof function's value is divided by 100 and rounded to four decimals, so 27300 is shown
    // as 273.
    p["edtBemInpZ"].Text = FloatToStrTrim(RoundToPow10(top / 100.0L, -4));
}

void TPF301::btnBasInpMastClick(uint8_t PageIndex, std::string_view ButtonName, bool Down) {
    if (ButtonName == "btnMojiInp_MojiMast") return btnMojiInp_MojiMastClick(Down);
    if (PageIndex == 56 && ButtonName == "btnSelect") {
        // These buttons start an action and do not stay down, unlike the list buttons further on;
        // the mark is taken back before the action runs.
        Page(PageIndex)[ButtonName].Checked = false;
        if (Down) btnSelectClick();
        return;
    }
    if (ButtonName == "btnNukiInp" || ButtonName == "btnBordInp" || ButtonName == "btnDouBInpInp" ||
        ButtonName == "btnDouBInp") {
        Page(PageIndex)[ButtonName].Checked = false;
        if (Down) btnNukiInpClick(PageIndex);
        return;
    }
    TPanelPage& p = Page(PageIndex);
    TPanelControl& b = p[ButtonName];
    b.Checked = Down;
    // Released by the user: the member list belonging to the button is closed, if a closer is set.
    if (!Down) {
        if (CloseMemberList) CloseMemberList();
        return;
    }
    // One list is open at a time, so the other buttons of the page come up.
    for (TPanelControl& c : p.Controls())
        if (c.Kind == TPanelControlKind::SpeedButton && c.Name != ButtonName) c.Checked = false;
    const int pos = CascadePosition(PageIndex, b.Tag);
    if (pos < 0) return;
    if (OpenMemberList)
        OpenMemberList(pos);
    else {
        // Nothing can open the list, so the button must not stay down as if it were open.
        b.Checked = false;
        MessageDlg(TPlanEditorCore::cNotAvailableMessage, mtInformation, {mbOK});
    }
}

// ---------------------------------------------------------------- shared handlers

void TPF301::SetChildrenEnabled(uint8_t PageIndex, std::string_view Container, bool Enabled) {
    TPanelPage& p = Page(PageIndex);
    for (TPanelControl& c : p.Controls())
        if (p.Inside(c, Container)) c.Enabled = Enabled;
}

// The check box may lie inside the container it rules. It is left out, since disabling it with the
// rest would leave no way to switch the group on again.
void TPF301::EnableByCheckBox(uint8_t PageIndex, std::string_view Container, std::string_view CheckBox) {
    TPanelPage& p = Page(PageIndex);
    const bool on = p[CheckBox].Checked;
    for (TPanelControl& c : p.Controls())
        if (c.Name != CheckBox && p.Inside(c, Container)) c.Enabled = on;
}

void TPF301::chkClmInpERofClick(uint8_t PageIndex, std::string_view CheckName) {
    // One-way: checking sets the box on the column input page, unchecking leaves that box as it
    // is.
    if (Page(PageIndex)[CheckName].Checked) fPages[5]["chkClmInpE"].Checked = true;
}

// Remembers the button only if it was checked before the press. RdoChgAMouseUp cannot find that
// out by itself, as the button is checked by then either way.
void TPF301::RdoChgAMouseDown(uint8_t PageIndex, std::string_view RadioName) {
    const TPanelControl& r = Page(PageIndex)[RadioName];
    fPressedRadio = r.Checked ? r.Name : std::string();
}

void TPF301::RdoChgAMouseUp(uint8_t PageIndex, std::string_view RadioName) {
    // The click itself checked the radio before the button came up.
    if (!fPressedRadio.empty() && fPressedRadio == RadioName)
        Page(PageIndex)[RadioName].Checked = false;
    // Forgotten after each release, so an old press cannot clear a button clicked later.
    fPressedRadio.clear();
}

void TPF301::ShowGradeCombos(bool Visible) {
    for (TPanelPage& p : fPages) {
        const int narrow = p.Index == 34 ? 74
                           : (p.Index == 37 || p.Index == 38 || p.Index == 40 || p.Index == 51 || p.Index == 58)
                               ? 92
                               : 93;
        for (TPanelControl& c : p.Controls()) {
            const std::string& n = c.Name;
            // The pairs are found by name, so a new page with "Zai" and "Tou" combos is covered
            // without an entry here.
            if (n.size() < 3 || n.compare(n.size() - 3, 3, "Zai") != 0) continue;
            const std::string grade = GradeName(n);
            if (!p.Has(grade)) continue;
            TPanelControl& g = p[grade];
            // Showing the grades does not bring back a combo hidden for good.
            g.Visible = Visible && !g.HiddenForGood;
            // The species combo gives up width to make room for the grade beside it. Hiding the
            // grades does not widen it again.
            if (Visible) c.Width = narrow;
        }
    }
    // These two grade combos stay hidden whichever way the others go, so this has to come after
    // the loop.
    TPanelPage& net = fPages[114];
    for (const char* n : {"cmbDanNet_Tou", "cmbDanNet_Tou1"})
        if (net.Has(n)) net[n].Visible = false;
}

// The tag picks the master: 2 and 5 materials, 3 widths, 4 heights, 6 the bars. In a tag 5 column
// the code -1 is a value of its own and reads "変更無し".
std::string GridCodeName(int Tag, std::string_view CodeText) {
    if (CodeText.empty()) return {};
    const Integer code = StrToIntDef(CodeText, -1);
    std::string name;
    const TMastSet* set = MastSetOrNull();
    switch (Tag) {
        case 2:
            if (set) name = set->GetSheet(0).GetNameOfCode(code);
            break;
        case 5:
            if (code == -1) return "変更無し";
            if (set) name = set->GetSheet(0).GetNameOfCode(code);
            break;
        case 3:
            if (set) name = set->GetSheet(1).GetNameOfCode(code);
            break;
        case 4:
            if (set) name = set->GetSheet(2).GetNameOfCode(code);
            break;
        case 6:
            if (gMastTekin) name = gMastTekin->GetNameOfCode(code);
            break;
        default: return {};
    }
    // A material's "?" between species and grade is shown as a space. Replacing bytes is enough,
    // since "?" lies below the range of CP932 trail bytes.
    std::replace(name.begin(), name.end(), '?', ' ');
    return name;
}

void TPF301::LoadPictures() {
    const std::pair<int, const char*> pictures[] = {{77, "imgHiuchi"}, {42, "imgBBoltInp"}, {40, "Image2"},
                                                    {40, "Image3"},    {40, "Image4"}};
    // Entry i belongs to entry i of pictures, so both lists have to be changed together.
    const char* files[] = {"火打ち高さ.bmp", "抱かせ梁ﾎﾞﾙﾄ.bmp", "開口１.bmp", "開口２.bmp", "開口３.bmp"};
    for (size_t i = 0; i < std::size(pictures); ++i) {
        // The folder is joined without a separator, so gAppPath has to end in one. A file that is
        // not there leaves the picture empty.
        const std::string path = gAppPath + "Image/" + files[i];
        fPages[static_cast<size_t>(pictures[i].first)][pictures[i].second].Picture =
            FileExists(path) ? path : std::string();
    }
    // The face buttons of the column pages carry only their pictures.
    const char* faces[8] = {"左下", "中下", "右下", "右中", "右上", "中上", "左上", "左中"};
    for (int page : {5, 7})
        for (int n = 1; n <= 8; ++n) {
            const std::string path = gAppPath + "Image/柱化粧" + faces[n - 1] + ".bmp";
            TPanelPage& p = fPages[static_cast<size_t>(page)];
            const std::string name = std::string(page == 5 ? "btnClmInp" : "btnClmChg") + "_Kesyo" + std::to_string(n);
            if (p.Has(name)) p[name].Picture = FileExists(path) ? path : std::string();
        }
}

void TPF301::PanelMoved(int32_t Left, int32_t Top, int32_t Width) {
    // The side windows are put at the panel's right edge, level with its top.
    if (MoveSideWindows) MoveSideWindows(Left + Width, Top);
}

// ---- The panel window's events ----

TPanelWindowStyle TPF301::WindowStyle() const {
    TPanelWindowStyle s;
    s.ObjectName = "PF301";
    s.Caption = cFormCaption;
    s.FontFamily = "IPAPMincho";
    s.BarHeight = cBarHeight;
    s.PropertiesAbovePage = true;
    s.MemoRow = true;
    s.RebuildsPages = true;
    s.FocusFirstInput = true;
    return s;
}

// Numeric edits take digits, ".", "-" and the editing keys only; a text
// edit takes any key.
bool TPF301::EditTakesKey(uint8_t Page, std::string_view Name, char Key, bool CtrlOrAlt) {
    // Has to be asked first, or a text field would be held to the keys of a number.
    if (EditTakesText(Page, Name)) return true;
    return EditKeyAccepted(Key, !EditRefusesMinus(Name), CtrlOrAlt);
}

void TPF301::EditExited(uint8_t Page, std::string_view Name) {
    TPanelControl& c = this->Page(Page)[Name];
    // The text is brought into its final form before ControlChanged, so the page's own handler
    // sees the cleaned number. A text field is passed on as typed.
    if (!EditTakesText(Page, Name)) c.Text = CleanNumberText(c.Text, EditRoundsOnExit(Name));
    ControlChanged(Page, Name, false);
}

void TPF301::ShowStoredCode(uint8_t Page, std::string_view Combo, int32_t Code, int FirstLine) {
    // fStoredCodes keeps a code together with the page and combo showing it, so it can be read
    // back until ForgetStoredCode drops it.
    fStoredCodes.Show(fPages[Page], Page, Combo, Code, FirstLine);
}

int32_t TPF301::StoredCodeOf(uint8_t Page, std::string_view Combo) const {
    return fStoredCodes.Of(fPages[Page], Page, Combo);
}

void TPF301::ForgetStoredCode(uint8_t Page, std::string_view Combo) { fStoredCodes.Forget(fPages[Page], Page, Combo); }

void TPF301::ComboChanged(uint8_t Page, std::string_view Name) {
    // A line chosen in the window: the stored code gives way.
    ForgetStoredCode(Page, Name);
    // The grades are refilled before ControlChanged runs, so a page's own handler finds them
    // matching the new species.
    if (Name.size() > 3 && Name.substr(Name.size() - 3) == "Zai") cmbZaiChange(Page, Name);
    cmbWidthChange(Name);
    if (Name == "cmbClmInpTyp" || Name == "cmbBemOfsTyp") cmbClmInpTypChange();
    ControlChanged(Page, Name, false);
}

// On the bulk wall page a second click on a checked button clears it.
void TPF301::RadioPressed(uint8_t Page, std::string_view Name) {
    // The press must reach this before RadioClicked handles the click, as it records whether the
    // button was checked already.
    if (Page == cBulkWallPage) RdoChgAMouseDown(Page, Name);
}

void TPF301::RadioClicked(uint8_t Page, std::string_view Name, bool ShiftHeld) {
    panel_pages::ForgetStoredTag(fPages[Page], Name);
    // May uncheck the button again, so it runs before ControlChanged, which then sees the final
    // state.
    if (Page == cBulkWallPage) RdoChgAMouseUp(Page, Name);
    ControlChanged(Page, Name, ShiftHeld);
}
