/*
 * Keeps panel set settings in an ini file, one section per method name and module, and copies them
 * between sets. The derived set builds on the base: its Assign, Load and Save first handle the
 * common fields, then its own tables. Load and Save must build the same keys from the same tables,
 * so a changed string or order in those tables loses stored values. Missing keys fall back in a
 * chain, from the specific key to an older or more general one and then to a constant, which makes
 * the order of reads matter.
 */
#include "core/panels/panel_sets.h"

#include "core/text/name_tables.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// The older single key of a group (its default for every position), or
// none (-1 for choices, 0 for fit pins).
struct TOldKey {
    const char* key;
    Integer def;
};
// Row g belongs to prefix g of cGroupPrefixes, so both tables must stay in the same order. A row
// with a null key is not looked up in the file; its def serves directly.
constexpr TOldKey cOldKeys[TDeriziPanelSet::cGroups] = {
    {"床合板", -1},   {"床断熱材", -1}, {nullptr, -1}, {"床合板受材", -1},   {"床フィットピン有無", 0},
    {"天井合板", -1}, {"天井断熱材", -1}, {nullptr, -1}, {"天井合板受材", -1}, {"天井フィットピン有無", 0},
    {nullptr, -1},    {nullptr, -1},    {nullptr, -1}, {nullptr, -1},         {nullptr, 0},
    {nullptr, -1},    {nullptr, -1},    {nullptr, -1}, {nullptr, -1},         {nullptr, 0}};

// Entry i pairs with group 5 + i, whose first position is its default. Full-width and half-width
// kana are mixed here and are part of the key, so they must not be unified.
constexpr const char* cCeilingOpeningKeys[5] = {"天井開口面材", "天井開口断熱材", "天井開口断熱材２", "天井開口合板受材",
                                                "天井開口ﾌｨｯﾄﾋﾟﾝ有無"};
constexpr const char* cBraceKeys[8] = {"木製火打ち外", "木製火打ち内", "木製火打ち上", "木製火打ち下",
                                       "鋼製火打ち外", "鋼製火打ち内", "鋼製火打ち上", "鋼製火打ち下"};
// Runs parallel to cBraceKeys: entry i is the value for key i, both in Reset and when the key is
// missing on Load.
constexpr double cBraceDefaults[8] = {122, 56.5, 62.5, 62.5, 70, 45, 42.5, 42.5};

}  // namespace

// Four runs of five, each in the same order. Reset and Load count on the ceiling run starting at
// index 5. The position number is appended from 1, so group 0 at position 0 is stored as 床合板_1.
const std::array<const char*, TDeriziPanelSet::cGroups> TDeriziPanelSet::cGroupPrefixes = {
    "床合板_",         "床断熱材_",         "床断熱材2_",         "床合板受材_",         "床フィットピン_",
    "天井合板_",       "天井断熱材_",       "天井断熱材2_",       "天井合板受材_",       "天井フィットピン_",
    "外気合板_",       "外気断熱材_",       "外気断熱材2_",       "外気合板受材_",       "外気フィットピン_",
    "ﾊﾞﾙｺﾆｰ床合板_", "ﾊﾞﾙｺﾆｰ床断熱材_", "ﾊﾞﾙｺﾆｰ床断熱材2_", "ﾊﾞﾙｺﾆｰ床合板受材_", "ﾊﾞﾙｺﾆｰ床フィットピン_"};

// These names become the start of the ini keys for packing counts and no-layout sizes, so renaming
// an entry leaves its stored values unread.
const std::array<const char*, TDeriziPanelSet::cMaterials>& TDeriziPanelSet::cMaterialNames = cPanelMaterials;

// ---------------------------------------------------------- TCustomPanelSet

std::string TCustomPanelSet::SectionName() const { return MethodName + "_" + FloatToStr(Module); }

void TCustomPanelSet::Assign(const TCustomPanelSet& Other) {
    ID = Other.ID;
    MethodName = Other.MethodName;
    Module = Other.Module;
    FloorPlywood = Other.FloorPlywood;
    FloorInsulation = Other.FloorInsulation;
    FloorInsulation2 = Other.FloorInsulation2;
    WallPlywood = Other.WallPlywood;
    WallInsulation = Other.WallInsulation;
}

void TCustomPanelSet::LoadCommon(const TMemIniFile& Ini, const std::string& S) {
    ID = Ini.ReadInteger(S, "ID", 0);
    // The current name and module are the defaults: they chose the section,
    // and a missing key must not move the set to another section.
    MethodName = Ini.ReadString(S, "工法名称", MethodName);
    Module = Ini.ReadFloat(S, "モジュール", Module);
    FloorPlywood = Ini.ReadBool(S, "床_合板有無", false);
    FloorInsulation = Ini.ReadBool(S, "床_断熱材有無", false);
    FloorInsulation2 = Ini.ReadBool(S, "床_断熱材２有無", false);
    WallPlywood = Ini.ReadBool(S, "壁_合板有無", false);
    WallInsulation = Ini.ReadBool(S, "壁_断熱材有無", false);
}

void TCustomPanelSet::SaveCommon(TMemIniFile& Ini, const std::string& S) const {
    Ini.WriteInteger(S, "ID", ID);
    Ini.WriteString(S, "工法名称", MethodName);
    Ini.WriteFloat(S, "モジュール", Module);
    Ini.WriteBool(S, "床_合板有無", FloorPlywood);
    Ini.WriteBool(S, "床_断熱材有無", FloorInsulation);
    Ini.WriteBool(S, "床_断熱材２有無", FloorInsulation2);
    Ini.WriteBool(S, "壁_合板有無", WallPlywood);
    Ini.WriteBool(S, "壁_断熱材有無", WallInsulation);
}

// The section name is built from the name and module held before the call, so both must be set
// first.
void TCustomPanelSet::Load(std::string_view FilePath) {
    TMemIniFile ini(FilePath);
    LoadCommon(ini, SectionName());
}

void TCustomPanelSet::Save(TMemIniFile& Ini) const {
    SaveCommon(Ini, SectionName());
    // The writes before this change only the ini object in memory; UpdateFile puts them on disk.
    Ini.UpdateFile();
}

// ---------------------------------------------------------- TDeriziPanelSet

void TDeriziPanelSet::Reset() {
    for (int g = 0; g < cGroups; ++g) Groups[g].fill(cOldKeys[g].def);
    // Needs the groups filled first, since it copies the first position of groups 5 to 9.
    for (int i = 0; i < 5; ++i) CeilingOpening[i] = Groups[5 + i][0];
    WallPlywoodBase = -1;
    WallPlywoodPositions.fill(-1);
    WallInsulationChoice = -1;
    PackingCounts.fill(15);
    Clearances.fill(0);
    FinlessWidth = 100;
    FinlessHeight = 300;
    NoLayoutWidth.fill(48);
    NoLayoutHeight.fill(48);
    NoLayoutWidth[14] = NoLayoutHeight[14] = -1;
    SillAdjuster = false;
    CornerAdjuster = -1;
    NotchTolerance = 50;
    NoSidewaysBoards = false;
    for (int i = 0; i < 8; ++i) Braces[i] = cBraceDefaults[i];
}

void TDeriziPanelSet::Assign(const TCustomPanelSet& Other) {
    TCustomPanelSet::Assign(Other);
    // A source of another type hands over only the common fields; this set's own tables then keep
    // their former values.
    if (const auto* d = dynamic_cast<const TDeriziPanelSet*>(&Other)) {
        Groups = d->Groups;
        CeilingOpening = d->CeilingOpening;
        WallPlywoodBase = d->WallPlywoodBase;
        WallPlywoodPositions = d->WallPlywoodPositions;
        WallInsulationChoice = d->WallInsulationChoice;
        PackingCounts = d->PackingCounts;
        Clearances = d->Clearances;
        FinlessWidth = d->FinlessWidth;
        FinlessHeight = d->FinlessHeight;
        NoLayoutWidth = d->NoLayoutWidth;
        NoLayoutHeight = d->NoLayoutHeight;
        SillAdjuster = d->SillAdjuster;
        CornerAdjuster = d->CornerAdjuster;
        NotchTolerance = d->NotchTolerance;
        NoSidewaysBoards = d->NoSidewaysBoards;
        Braces = d->Braces;
    }
}

void TDeriziPanelSet::Load(std::string_view FilePath) {
    TMemIniFile ini(FilePath);
    // Taken before LoadCommon, which may replace the name and module with stored ones. The
    // remaining reads must stay in the section that was asked for.
    const std::string s = SectionName();
    LoadCommon(ini, s);

    // The older key supplies the default for each position: with 床合板 = 3 and no 床合板_2,
    // Groups[0][1] becomes 3, while a stored 床合板_2 wins.
    std::array<Integer, cGroups> old{};
    for (int g = 0; g < cGroups; ++g)
        old[g] = cOldKeys[g].key ? ini.ReadInteger(s, cOldKeys[g].key, cOldKeys[g].def) : cOldKeys[g].def;
    for (int g = 0; g < cGroups; ++g)
        for (int p = 0; p < cPositions; ++p)
            Groups[g][p] = ini.ReadInteger(s, cGroupPrefixes[g] + IntToStr(p + 1), old[g]);
    // Read after the groups because their first positions are the defaults.
    for (int i = 0; i < 5; ++i) CeilingOpening[i] = ini.ReadInteger(s, cCeilingOpeningKeys[i], Groups[5 + i][0]);
    // Fit pins use 0 for none, so a -1 from the file is turned into 0.
    for (int g : cFitPinGroups)
        for (auto& v : Groups[g])
            if (v == -1) v = 0;
    // Needs its own check: its default was copied from group 9 before the loop above replaced any
    // -1 there.
    if (CeilingOpening[4] == -1) CeilingOpening[4] = 0;

    WallPlywoodBase = ini.ReadInteger(s, "壁合板", -1);
    // A position without its own key takes the base choice, so 壁合板 has to be read first.
    for (int i = 0; i < 6; ++i) WallPlywoodPositions[i] = ini.ReadInteger(s, "壁合板" + IntToStr(i + 1), WallPlywoodBase);
    WallInsulationChoice = ini.ReadInteger(s, "壁断熱材", -1);

    for (int m = 0; m < cMaterials; ++m)
        PackingCounts[m] = ini.ReadInteger(s, std::string(cMaterialNames[m]) + "_梱包枚数", 15);
    // These keys count from 0, unlike the group and wall positions, which count from 1.
    for (int i = 0; i < cClearances; ++i) Clearances[i] = ini.ReadFloat(s, "クリアランス_" + IntToStr(i), 0);
    FinlessWidth = ini.ReadFloat(s, "ヒレ無しサイズＷ", 100);
    FinlessHeight = ini.ReadFloat(s, "ヒレ無しサイズＨ", 300);

    const double oldW = ini.ReadFloat(s, "割付無しサイズＷ", 48);
    const double oldH = ini.ReadFloat(s, "割付無しサイズＨ", 48);
    for (int m = 0; m < cMaterials; ++m) {
        // Just these four indexes fall back to the older shared sizes. With 割付無しサイズＷ = 60 and no
        // per-material keys, index 5 gets width 60, index 4 gets 48 and index 14 gets -1.
        const bool older = m == 5 || m == 6 || m == 7 || m == 13;
        const double dw = older ? oldW : m == 14 ? -1 : 48;
        const double dh = older ? oldH : m == 14 ? -1 : 48;
        NoLayoutWidth[m] = ini.ReadFloat(s, std::string(cMaterialNames[m]) + "_割付ﾅｼＷ", dw);
        NoLayoutHeight[m] = ini.ReadFloat(s, std::string(cMaterialNames[m]) + "_割付ﾅｼＨ", dh);
    }

    SillAdjuster = ini.ReadBool(s, "土台調整材使用", false);
    CornerAdjuster = ini.ReadInteger(s, "出隅調整材使用", -1);
    NotchTolerance = ini.ReadFloat(s, "欠き補正許容値", 50);
    NoSidewaysBoards = ini.ReadBool(s, "面材横使いしない", false);
    for (int i = 0; i < 8; ++i) Braces[i] = ini.ReadFloat(s, cBraceKeys[i], cBraceDefaults[i]);
}

// Writes each position under its own key and none of the older group or shared size keys, so after
// a save those fallbacks no longer decide anything on Load. If the name or module changed since
// loading, the values go to the new section and the former one stays as it was.
void TDeriziPanelSet::Save(TMemIniFile& Ini) const {
    const std::string s = SectionName();
    // Calls SaveCommon rather than the base Save, so the file is written once, at the end.
    SaveCommon(Ini, s);
    for (int g = 0; g < cGroups; ++g)
        for (int p = 0; p < cPositions; ++p) Ini.WriteInteger(s, cGroupPrefixes[g] + IntToStr(p + 1), Groups[g][p]);
    for (int i = 0; i < 5; ++i) Ini.WriteInteger(s, cCeilingOpeningKeys[i], CeilingOpening[i]);
    Ini.WriteInteger(s, "壁合板", WallPlywoodBase);
    for (int i = 0; i < 6; ++i) Ini.WriteInteger(s, "壁合板" + IntToStr(i + 1), WallPlywoodPositions[i]);
    Ini.WriteInteger(s, "壁断熱材", WallInsulationChoice);
    for (int m = 0; m < cMaterials; ++m)
        Ini.WriteInteger(s, std::string(cMaterialNames[m]) + "_梱包枚数", PackingCounts[m]);
    for (int i = 0; i < cClearances; ++i) Ini.WriteFloat(s, "クリアランス_" + IntToStr(i), Clearances[i]);
    Ini.WriteFloat(s, "ヒレ無しサイズＷ", FinlessWidth);
    Ini.WriteFloat(s, "ヒレ無しサイズＨ", FinlessHeight);
    for (int m = 0; m < cMaterials; ++m) {
        Ini.WriteFloat(s, std::string(cMaterialNames[m]) + "_割付ﾅｼＷ", NoLayoutWidth[m]);
        Ini.WriteFloat(s, std::string(cMaterialNames[m]) + "_割付ﾅｼＨ", NoLayoutHeight[m]);
    }
    Ini.WriteBool(s, "土台調整材使用", SillAdjuster);
    Ini.WriteInteger(s, "出隅調整材使用", CornerAdjuster);
    Ini.WriteFloat(s, "欠き補正許容値", NotchTolerance);
    Ini.WriteBool(s, "面材横使いしない", NoSidewaysBoards);
    Ini.UpdateFile();
}

// The name and module go in first because Load finds its section through them. If that section is
// missing, both are kept and the other values get their defaults; if it stores a different 工法名称 or
// モジュール, the stored one replaces the argument.
void TDeriziPanelSet::SetMethodAndLoad(std::string_view FilePath, std::string_view Method, double Module) {
    MethodName = Method;
    this->Module = Module;
    Load(FilePath);
}
