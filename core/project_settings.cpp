/*
 * Loads a project's settings from its DataWork.ini into the fields of TDataWorkFile and saves them
 * back. Read works on a shared, already parsed copy of the file and fills in a default wherever a
 * key is missing; Write opens its own copy, changes it in memory and flushes it once at the end.
 * Long groups of settings come from macro lists whose rows turn into Get calls in Read and Put
 * calls in Write, with the field's type choosing the overload. Older key forms are understood on
 * reading only.
 */
#include "core/project_settings.h"

#include <cmath>

#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// The Get overloads must match the field type exactly, because a non-const reference binds to no
// other type. A list row with a field of a new type therefore fails to compile until an overload
// is added here.
void Get(const TMemIniFile& ini, std::string_view s, std::string_view k, Integer& v, Integer def) {
    v = ini.ReadInteger(s, k, def);
}
// The default stays an Integer so that list rows can give plain numbers. The cast keeps the low
// eight bits: 3 stays 3, while 257 would be stored as 1.
void Get(const TMemIniFile& ini, std::string_view s, std::string_view k, Byte& v, Integer def) {
    // An integer key stored into an 8-bit field: the record holds one byte.
    v = static_cast<Byte>(ini.ReadInteger(s, k, def));
}
void Get(const TMemIniFile& ini, std::string_view s, std::string_view k, bool& v, bool def) {
    v = ini.ReadBool(s, k, def);
}
void Get(const TMemIniFile& ini, std::string_view s, std::string_view k, double& v, double def) {
    v = ini.ReadFloat(s, k, def);
}
void Get(const TMemIniFile& ini, std::string_view s, std::string_view k, std::string& v, std::string_view def) {
    v = ini.ReadString(s, k, def);
}

void Put(TMemIniFile& ini, std::string_view s, std::string_view k, Integer v) { ini.WriteInteger(s, k, v); }
void Put(TMemIniFile& ini, std::string_view s, std::string_view k, Byte v) { ini.WriteInteger(s, k, v); }
void Put(TMemIniFile& ini, std::string_view s, std::string_view k, bool v) { ini.WriteBool(s, k, v); }
void Put(TMemIniFile& ini, std::string_view s, std::string_view k, double v) { ini.WriteFloat(s, k, v); }
// Takes a std::string, not a character pointer: a bare pointer would pick the bool overload above,
// since the language prefers that conversion to building a string.
void Put(TMemIniFile& ini, std::string_view s, std::string_view k, const std::string& v) {
    ini.WriteString(s, k, v);
}

// One section can hold several margins, told apart by the prefix: "たわみ_" gives the keys たわみ_一律,
// たわみ_上面 and so on. PutMargin builds the same names, so a suffix changed in one must be changed in
// the other.
void GetMargin(const TMemIniFile& ini, std::string_view s, std::string_view prefix, TDataWorkMargin& m,
               const TDataWorkMargin& def) {
    std::string p(prefix);
    m.Uniform = ini.ReadBool(s, p + "一律", def.Uniform);
    m.Top = ini.ReadInteger(s, p + "上面", def.Top);
    m.Bottom = ini.ReadInteger(s, p + "下面", def.Bottom);
    m.Side = ini.ReadInteger(s, p + "側面", def.Side);
    m.Max = ini.ReadInteger(s, p + "Max", def.Max);
}

void PutMargin(TMemIniFile& ini, std::string_view s, std::string_view prefix, const TDataWorkMargin& m) {
    std::string p(prefix);
    ini.WriteBool(s, p + "一律", m.Uniform);
    ini.WriteInteger(s, p + "上面", m.Top);
    ini.WriteInteger(s, p + "下面", m.Bottom);
    ini.WriteInteger(s, p + "側面", m.Side);
    ini.WriteInteger(s, p + "Max", m.Max);
}

// The older span keys are in hundredths of a metre; 0 means not set.
double OldSpan(const TMemIniFile& ini, std::string_view key) {
    // The default of -1 doubles as the "not set" result. A stored 364 gives 3.64, a stored 0 gives
    // -1, and a missing key gives -1 without being divided into -0.01.
    double a = ini.ReadFloat("断面算定", key, -1);
    if (std::fabs(a) < 0.0001) return -1;
    if (a != -1) return a / 100;
    return a;
}

// Section names shared by Read and Write, so that both address the same section. They are the
// literal text in the file: changing one cuts off the values already saved in existing projects.
constexpr const char* cVersion = "Version";
constexpr const char* cDate = "Date";
constexpr const char* cHyouji = "表示環境";
constexpr const char* cKouzou = "構造計算";
constexpr const char* cDanmen = "断面算定";
constexpr const char* cNaming = "名称";
constexpr const char* cPanelWall = "壁パネル工法";
constexpr const char* cBuilding = "建物仕様";

}  // namespace

// The folder may come with or without its trailing delimiter; one is added only where it is
// missing.
std::string TDataWorkFile::FileNameIn(std::string_view ProjectFolder) {
    return IncludeTrailingPathDelimiter(ProjectFolder) + "DataWork.ini";
}

void TDataWorkFile::Read(std::string_view ProjectFolder) {
    // With no project there is no file to read; every key takes its default.
    const std::string path = ProjectFolder.empty() ? std::string() : FileNameIn(ProjectFolder);
    // Whole-house work reads the settings at every member: the file as last
    // parsed, read once inside a settings hold.
    const std::shared_ptr<const TMemIniFile> held =
        path.empty() ? std::make_shared<const TMemIniFile>(std::string()) : CachedIniFile(path);
    // The reference points into the object that held owns, so held has to stay in scope until the
    // last key is read.
    const TMemIniFile& ini = *held;

    Kolvanta = ini.ReadString(cVersion, "Kolvanta", "");
    Product = ini.ReadString(cVersion, "Product", "");

    // The date of BUILD.DAT stands in for a project without a stored creation date; -1 means there
    // is no date.
    const std::string build = ProjectFolder.empty() ? std::string() : IncludeTrailingPathDelimiter(ProjectFolder) + "BUILD.DAT";
    const Integer buildAge = build.empty() ? -1 : FileAge(build);
    CreateDate = ini.ReadInteger(cDate, "CreateDate", buildAge);
    // A stored -1 counts as no date too. Write can save -1 when no date was known, and this line
    // lets a later Read pick up the file date once there is one.
    if (CreateDate == -1) CreateDate = buildAge;

    PaperSize = ini.ReadInteger(cHyouji, "用紙サイズ", 6);
    PaperSizeDan = ini.ReadInteger(cHyouji, "用紙サイズ断面", 6);
    // The scale itself wins when its key exists. Otherwise the older key is read, which holds a
    // position in cDataWorkOldScales and not a scale; with neither key present, position 5 is
    // used.
    if (ini.ValueExists(cHyouji, "縮尺サイズ")) {
        ScaleSize = ini.ReadInteger(cHyouji, "縮尺サイズ", 50);
    } else {
        Integer index = ini.ReadInteger(cHyouji, "縮尺", 5);
        // The range test has to come before the cast, which would turn -1 into a huge index.
        // Positions 0 to 15 are looked up; -1 or 16 gives 50.
        ScaleSize = index < 0 || index > 15 ? 50 : cDataWorkOldScales[static_cast<size_t>(index)];
    }
    ScaleSizeDan = ini.ReadInteger(cHyouji, "縮尺サイズ断面", 50);
    GridSetting = ini.ReadInteger(cHyouji, "グリッド設定", 2);
    OffsetX = ini.ReadInteger(cHyouji, "オフセットＸ", 10);
    OffsetXDan = ini.ReadInteger(cHyouji, "オフセットＸ断面", 50);
    OffsetY = ini.ReadInteger(cHyouji, "オフセットＹ", 10);
    OffsetYDan = ini.ReadInteger(cHyouji, "オフセットＹ断面", 50);

    BuzaiListID = ini.ReadInteger("部材リスト仕様", "ID", 0);
    ShikuchiEnvName = ini.ReadString("仕口環境", "名称", "初期設定");
    MachineEnvName = ini.ReadString("機械環境", "名称", "初期設定");
    RoofSettingID = ini.ReadInteger("屋根環境", "設定", 0);
    MetalMakerName = ini.ReadString("金物会社", "名称", "");
    OpenMaker = ini.ReadString("開口", "メーカー", "");

    PanelWallName = ini.ReadString(cPanelWall, "名称", "");
    PanelWallID = ini.ReadString(cPanelWall, "ID", "");
    PanelWallSetting = ini.ReadString(cPanelWall, "設定", "");
    VerticalSiding = ini.ReadBool(cPanelWall, "縦サイディング", false);
    FloorBaseLaid = ini.ReadBool(cPanelWall, "床下地配置", false);
    CeilingBaseLaid = ini.ReadBool(cPanelWall, "天井下地配置", false);
    PETOption = ini.ReadBool(cPanelWall, "PETオプション", false);
    // The default is the wall name read a few lines above, so that read must stay first. Write
    // always stores this key, so after a save the layout no longer follows a changed name.
    PanelLayout = ini.ReadString(cPanelWall, "割付", PanelWallName);
    DeleteAllPanels = ini.ReadBool(cPanelWall, "パネル全削除", false);

// Each list row becomes one Get call on a member of Naming. The macro is undefined after use
// because the same name is defined again below for other sections and records.
#define NUPERAKU_DW_READ(type, name, key, def) Get(ini, cNaming, key, Naming.name, def);
    NUPERAKU_DW_NAMING(NUPERAKU_DW_READ)
#undef NUPERAKU_DW_READ

    FilePath = ini.ReadString("DXF読込", "FilePath", "");
    FilePath_Dan = ini.ReadString("DXF読込", "FilePath_Dan", "");
    SumikiHSpec = ini.ReadInteger("隅木Ｈ仕様", "隅木Ｈ仕様", 105);

    InsulationSpec = ini.ReadBool(cBuilding, "断熱仕様", false);
    SidingVerticalDivision = ini.ReadBool(cBuilding, "サイディング縦割り", false);
    JointReference = static_cast<Byte>(ini.ReadInteger(cBuilding, "継手基準", 0));
    FinishSpec = ini.ReadBool(cBuilding, "化粧仕様", false);

    PanelMethod = ini.ReadString("パネル", "パネル工法", "");
    EnergyStandard = ini.ReadString("パネル", "エネルギー基準", "");

#define NUPERAKU_DW_READ(type, name, key, def) Get(ini, cDanmen, key, Danmen.name, def);
    NUPERAKU_DW_DANMEN(NUPERAKU_DW_READ)
#undef NUPERAKU_DW_READ
    for (size_t i = 0; i < cDataWorkBeamWidths.size(); ++i) {
        const std::string w = IntToStr(cDataWorkBeamWidths[i]);
        // The older floor and roof spans serve only as defaults for the two inner spans. With an
        // old value of 364 and no newer key, FloorInner becomes 3.64; a newer key is taken as it
        // stands, without division.
        const double a = OldSpan(ini, "床スパン_" + w);
        const double b = OldSpan(ini, "小屋スパン_" + w);
        TDataWorkSpanRow& row = Danmen.Spans[i];
        row.FloorInner = ini.ReadFloat(cDanmen, "床（内部）スパン_" + w, a);
        row.RoofInner = ini.ReadFloat(cDanmen, "小屋（内部）スパン_" + w, b);
        // These four spans have no older key to fall back on, so a missing one is simply -1, not
        // set.
        row.FloorDosashi = ini.ReadFloat(cDanmen, "床（胴差）スパン_" + w, -1);
        row.RoofKeta = ini.ReadFloat(cDanmen, "小屋（桁）スパン_" + w, -1);
        row.Koyagumi = ini.ReadFloat(cDanmen, "小屋組スパン_" + w, -1);
        row.Balcony = ini.ReadFloat(cDanmen, "ﾊﾞﾙｺﾆｰスパン_" + w, -1);
    }
    // The braces fill the margin by position, so the order of the numbers matters. The same prefix
    // is used again under 構造計算 with other defaults; only the section keeps the two apart.
    GetMargin(ini, cDanmen, "たわみ_", Danmen.Deflection, {false, 10, 10, 10, 20});
    GetMargin(ini, cDanmen, "応力度_", Danmen.Stress, {false, 10, 10, 10, 20});

#define NUPERAKU_DW_READ(type, name, key, def) Get(ini, cKouzou, key, Kouzou.name, def);
    NUPERAKU_DW_KOUZOU_A(NUPERAKU_DW_READ)
    GetMargin(ini, cKouzou, "せん断_", Kouzou.Shear, {false, 15, 15, 20, 50});
    GetMargin(ini, cKouzou, "曲げ_", Kouzou.Bending, {false, 15, 15, 20, 50});
    GetMargin(ini, cKouzou, "たわみ_", Kouzou.Deflection, {false, 15, 15, 20, 50});
    NUPERAKU_DW_KOUZOU_B(NUPERAKU_DW_READ)
#undef NUPERAKU_DW_READ
}

// Unlike Read, which accepts an empty folder and gives defaults, this needs a real folder and
// throws before touching a file.
void TDataWorkFile::Write(std::string_view ProjectFolder) const {
    if (ProjectFolder.empty()) throw EInOutError("物件フォルダが決まっていないため DataWork.ini を保存できません。");
    // Starts from what the file already holds, so sections not touched below survive. Nothing
    // reaches the disk until UpdateFile at the end; an exception before that leaves the stored
    // file as it was.
    TMemIniFile ini(FileNameIn(ProjectFolder));

    // Erasing a section first drops any keys in it that are not written again. Sections written
    // without this step keep their other keys.
    ini.EraseSection(cVersion);
    ini.WriteString(cVersion, "Kolvanta", Kolvanta);
    ini.WriteString(cVersion, "Product", Product);

    ini.EraseSection(cDate);
    ini.WriteInteger(cDate, "CreateDate", CreateDate);

    // Erasing also removes the older 縮尺 position, leaving 縮尺サイズ as the one scale the next Read
    // finds.
    ini.EraseSection(cHyouji);
    ini.WriteInteger(cHyouji, "用紙サイズ", PaperSize);
    ini.WriteInteger(cHyouji, "縮尺サイズ", ScaleSize);
    ini.WriteInteger(cHyouji, "グリッド設定", GridSetting);
    ini.WriteInteger(cHyouji, "オフセットＸ", OffsetX);
    ini.WriteInteger(cHyouji, "オフセットＹ", OffsetY);
    ini.WriteInteger(cHyouji, "用紙サイズ断面", PaperSizeDan);
    ini.WriteInteger(cHyouji, "縮尺サイズ断面", ScaleSizeDan);
    ini.WriteInteger(cHyouji, "オフセットＸ断面", OffsetXDan);
    ini.WriteInteger(cHyouji, "オフセットＹ断面", OffsetYDan);

    ini.EraseSection("部材リスト仕様");
    ini.WriteInteger("部材リスト仕様", "ID", BuzaiListID);
    ini.EraseSection("仕口環境");
    ini.WriteString("仕口環境", "名称", ShikuchiEnvName);
    ini.EraseSection("機械環境");
    ini.WriteString("機械環境", "名称", MachineEnvName);
    // Not erased first, so other keys in 屋根環境 stay in the file.
    ini.WriteInteger("屋根環境", "設定", RoofSettingID);
    ini.EraseSection("金物会社");
    ini.WriteString("金物会社", "名称", MetalMakerName);
    ini.EraseSection("開口");
    ini.WriteString("開口", "メーカー", OpenMaker);

    ini.EraseSection(cPanelWall);
    ini.WriteString(cPanelWall, "名称", PanelWallName);
    ini.WriteString(cPanelWall, "ID", PanelWallID);
    ini.WriteString(cPanelWall, "設定", PanelWallSetting);
    ini.WriteBool(cPanelWall, "縦サイディング", VerticalSiding);
    ini.WriteBool(cPanelWall, "床下地配置", FloorBaseLaid);
    ini.WriteBool(cPanelWall, "天井下地配置", CeilingBaseLaid);
    ini.WriteBool(cPanelWall, "PETオプション", PETOption);
    ini.WriteString(cPanelWall, "割付", PanelLayout);
    ini.WriteBool(cPanelWall, "パネル全削除", DeleteAllPanels);

    ini.EraseSection(cNaming);
// Uses the same list as Read, so a row added there is both loaded and saved without further code.
#define NUPERAKU_DW_WRITE(type, name, key, def) Put(ini, cNaming, key, Naming.name);
    NUPERAKU_DW_NAMING(NUPERAKU_DW_WRITE)
#undef NUPERAKU_DW_WRITE

    ini.EraseSection("DXF読込");
    ini.WriteString("DXF読込", "FilePath", FilePath);
    ini.WriteString("DXF読込", "FilePath_Dan", FilePath_Dan);

    ini.WriteInteger("隅木Ｈ仕様", "隅木Ｈ仕様", SumikiHSpec);

    ini.WriteBool(cBuilding, "断熱仕様", InsulationSpec);
    ini.WriteBool(cBuilding, "サイディング縦割り", SidingVerticalDivision);
    ini.WriteInteger(cBuilding, "継手基準", JointReference);
    ini.WriteBool(cBuilding, "化粧仕様", FinishSpec);

    ini.WriteString("パネル", "パネル工法", PanelMethod);
    ini.WriteString("パネル", "エネルギー基準", EnergyStandard);

// The section is not erased here, so keys outside the two lists and the three margins remain as
// they were.
#define NUPERAKU_DW_WRITE(type, name, key, def) Put(ini, cKouzou, key, Kouzou.name);
    NUPERAKU_DW_KOUZOU_A(NUPERAKU_DW_WRITE)
    PutMargin(ini, cKouzou, "せん断_", Kouzou.Shear);
    PutMargin(ini, cKouzou, "曲げ_", Kouzou.Bending);
    PutMargin(ini, cKouzou, "たわみ_", Kouzou.Deflection);
    NUPERAKU_DW_KOUZOU_B(NUPERAKU_DW_WRITE)
#undef NUPERAKU_DW_WRITE

    ini.UpdateFile();
}
