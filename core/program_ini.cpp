/*
 * Moves the program's own settings between the fields of TKolvantaIni and the sections of one ini
 * file in the folder the caller gives. Lists are stored in two ways: as comma text in one key, or
 * as a Count with numbered keys. Where a key is missing, Read falls back on a default, or for the
 * filters on the value already held. Write changes a copy in memory and puts it in the file at the
 * end. TFormSaveRec handles one window's place, size and list, under section names made from a
 * prefix.
 */
#include "core/program_ini.h"

#include <algorithm>

#include "core/master_base.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// A count read from the file bounds a loop; a damaged one must not make
// the program add millions of empty entries.
constexpr Integer cMaxNumberedEntries = 1000;

// Indexed like Filter: 工事名 is 0 and 金物 is 7. GetFilter and SetFilter use the same numbers, so a
// new order would change what their callers get.
const std::array<const char*, TKolvantaIni::cFilterCount> cFilterKeys = {
    "工事名", "邸ｺｰﾄﾞ", "新規作成", "最終変更", "担当者", "納入先ｺｰﾄﾞ", "納入先", "金物"};

void ReadNumbered(const TMemIniFile& ini, std::string_view section, TStringList& list) {
    list.Clear();
    // A missing or negative Count runs the loop zero times, and a Count of 5000 reads 1000
    // entries.
    Integer n = std::min(ini.ReadInteger(section, "Count", 0), cMaxNumberedEntries);
    // A missing key adds an empty entry, which keeps the later ones at their positions. List index
    // 0 is key "1".
    for (Integer i = 1; i <= n; ++i) list.Add(ini.ReadString(section, IntToStr(i), ""));
}

void WriteNumbered(TMemIniFile& ini, std::string_view section, const TStringList& list) {
    // Erased first so that a shorter list leaves no numbered keys of a longer one behind.
    ini.EraseSection(section);
    ini.WriteInteger(section, "Count", list.Count());
    for (int i = 0; i < list.Count(); ++i) ini.WriteString(section, IntToStr(i + 1), list[i]);
}

void ReadList(const TMemIniFile& ini, std::string_view section, std::string_view key, std::string_view def,
              TStringList& list) {
    SplitIniList(ini.ReadString(section, key, def), list);
}

}  // namespace

void SplitIniList(std::string_view Value, TStringList& List) { SplitCommaText(Value, List, false); }

std::string JoinIniList(const TStringList& List) { return List.Count() == 0 ? std::string() : JoinCommaText(List); }

// RegisterProgramVersion in core/paths/version_info.cpp holds the same name as its own literal, so
// a change must be made in both.
std::string GetProductName() { return "ぬぺらく壁量"; }

// ------------------------------------------------------------ TFormSaveRec

void TFormSaveRec::Clear() {
    Top = Left = Width = Height = 0;
    Lists.Clear();
}

void TFormSaveRec::TakeFrom(const TFormBounds* Form) {
    if (!Form) return;
    Top = Form->Top;
    Left = Form->Left;
    Width = Form->Width;
    Height = Form->Height;
}

void TFormSaveRec::ApplyTo(TFormBounds* Form) const {
    if (!Form) return;
    Form->Top = Top;
    Form->Left = Left;
    // Zero means no size is stored, as after Clear or a Load without the keys, and the form keeps
    // its own. Top and Left have no such mark: a 0 there is applied like any other value.
    if (Width != 0) Form->Width = Width;
    if (Height != 0) Form->Height = Height;
}

void TFormSaveRec::Load(const TMemIniFile& Ini, std::string_view Prefix) {
    std::string p(Prefix);
    Top = Ini.ReadInteger(p + "_位置", "Top", 0);
    Left = Ini.ReadInteger(p + "_位置", "Left", 0);
    Width = Ini.ReadInteger(p + "_サイズ", "Width", 0);
    Height = Ini.ReadInteger(p + "_サイズ", "Height", 0);
    Lists.Clear();
    // Keys here start at 0, unlike those of ReadNumbered, and must match Save. The default of -1
    // ends the loop before its first pass.
    Integer n = std::min(Ini.ReadInteger(p + "_汎用リスト", "Count", -1), cMaxNumberedEntries);
    for (Integer i = 0; i < n; ++i) Lists.Add(Ini.ReadString(p + "_汎用リスト", IntToStr(i), ""));
}

void TFormSaveRec::Save(TMemIniFile& Ini, std::string_view Prefix) const {
    std::string p(Prefix);
    Ini.WriteInteger(p + "_位置", "Top", Top);
    Ini.WriteInteger(p + "_位置", "Left", Left);
    Ini.WriteInteger(p + "_サイズ", "Width", Width);
    Ini.WriteInteger(p + "_サイズ", "Height", Height);
    Ini.WriteInteger(p + "_汎用リスト", "Count", Lists.Count());
    // Keys past Count may remain from a longer list; Load stops at Count and does not read them.
    for (int i = 0; i < Lists.Count(); ++i) Ini.WriteString(p + "_汎用リスト", IntToStr(i), Lists[i]);
}

// ------------------------------------------------------------ TKolvantaIni

std::string TKolvantaIni::IniPath(std::string_view Folder) {
    // Without a folder there is no file (never one in the current folder).
    const std::string dir = ExtractFilePath(Folder);
    // Only the part up to the last separator counts: "/opt/app/" and "/opt/app/prog" both name the
    // file in "/opt/app/", but "/opt/app" names one in "/opt/". A folder must therefore be given
    // with its separator.
    return dir.empty() ? std::string() : dir + GetIniName();
}

// Not the state that Read gives when keys are missing: there the path lists get default folders
// and the two formats get patterns, here they are empty.
void TKolvantaIni::Clear() {
    SortIndex = 3;
    SortMuki = false;
    DataConvIndex = -1;
    DataConvMuki = false;
    for (TStringList* l : {&DataPathList, &ODataPathList, &IDataPathList, &ErrorListPlaces, &CalcListPlaces,
                           &CalcBlendList, &MasterBackupPathList})
        l->Clear();
    for (std::string* s : {&DataCompDir, &DataPath, &NCPath, &ODataPath, &IDataPath, &DataConv_IN, &DataConv_IN1,
                           &DataConv_KV, &DateFormat, &TimeFormat, &NCCheckJPath, &DeriziCheckPath, &ShinxCheckPath,
                           &ShinxSumiCheckPath, &NCCheckJExe, &DeriziCheckExe, &ShinxCheckExe, &ShinxSumiCheckExe,
                           &MasterBackupPath})
        s->clear();
    for (auto& f : Filter) f.clear();
    DrawingSelTop = DrawingSelLeft = 0;
    StressForm.Clear();
}

void TKolvantaIni::Read(std::string_view Folder) {
    // The folder part of what is given (a folder with its separator, or a
    // file in it), so the program file's own name also works.
    const std::string app = ExtractFilePath(Folder);
    const std::string data = app + "Data/";
    TMemIniFile ini(IniPath(Folder));

    SortIndex = ini.ReadInteger("Sort", "Index", 3);
    SortMuki = ini.ReadBool("Sort", "Muki", false);
    DataConvIndex = ini.ReadInteger("Sort", "DataConvIndex", -1);
    DataConvMuki = ini.ReadBool("Sort", "DataConvMuki", false);

    DataCompDir = ini.ReadString("Path", "DataCompDir", app);
    DataPath = ini.ReadString("Path", "DataPath", "");
    ReadList(ini, "Path", "DataPathList", data, DataPathList);
    NCPath = ini.ReadString("Path", "NCPath", app);
    ODataPath = ini.ReadString("Path", "ODataPath", "");
    ReadList(ini, "Path", "ODataPathList", data, ODataPathList);
    IDataPath = ini.ReadString("Path", "IDataPath", "");
    ReadList(ini, "Path", "IDataPathList", data, IDataPathList);
    DataConv_IN = ini.ReadString("Path", "DataConv_IN", app);
    DataConv_IN1 = ini.ReadString("Path", "DataConv_IN1", app);
    DataConv_KV = ini.ReadString("Path", "DataConv_KV", data);

    // The inner quotes belong to the pattern, yyyy"/"m"/"d; in Delphi's notation quoted text is
    // literal. In the next line nn stands for minutes.
    DateFormat = ini.ReadString("文字", "現在日付", "yyyy\"/\"m\"/\"d");
    TimeFormat = ini.ReadString("文字", "現在時間", "hh\":\"nn");

    ReadNumbered(ini, "ｴﾗｰﾘｽﾄ", ErrorListPlaces);
    ReadNumbered(ini, "構造計算リスト", CalcListPlaces);
    ReadNumbered(ini, "構造計算透過", CalcBlendList);

    DrawingSelTop = ini.ReadInteger("図面選択", "Top", 0);
    DrawingSelLeft = ini.ReadInteger("図面選択", "Left", 0);

    NCCheckJPath = ini.ReadString("NCCheckExe", "NCCheckJPath", "");
    DeriziCheckPath = ini.ReadString("NCCheckExe", "DeriziCheckPath", "");
    ShinxCheckPath = ini.ReadString("NCCheckExe", "ShinxCheckPath", "");
    ShinxSumiCheckPath = ini.ReadString("NCCheckExe", "ShinxSumiCheckPath", "");
    NCCheckJExe = ini.ReadString("NCCheckExe", "NCCheckJExe", "");
    DeriziCheckExe = ini.ReadString("NCCheckExe", "DeriziCheckExe", "");
    ShinxCheckExe = ini.ReadString("NCCheckExe", "ShinxCheckExe", "");
    ShinxSumiCheckExe = ini.ReadString("NCCheckExe", "ShinxSumiCheckExe", "");

    // The present value is the default here, so a missing key keeps the filter already held.
    for (size_t i = 0; i < Filter.size(); ++i) Filter[i] = ini.ReadString("絞込み条件", cFilterKeys[i], Filter[i]);

    MasterBackupPath = ini.ReadString("MasterBackup", "DataPath", "");
    ReadList(ini, "MasterBackup", "DataPathList", app, MasterBackupPathList);

    StressForm.Load(ini, "応力図");
}

void TKolvantaIni::Write(std::string_view Folder) const {
    if (IniPath(Folder).empty()) throw EInOutError("プログラムフォルダが決まっていないため設定を保存できません。");
    // Starts from the file's present content, so sections not named below stay in it. Within an
    // erased section only the keys written again remain.
    TMemIniFile ini(IniPath(Folder));

    ini.EraseSection("Sort");
    ini.WriteInteger("Sort", "Index", SortIndex);
    ini.WriteBool("Sort", "Muki", SortMuki);
    ini.WriteInteger("Sort", "DataConvIndex", DataConvIndex);
    ini.WriteBool("Sort", "DataConvMuki", DataConvMuki);

    ini.EraseSection("Path");
    ini.WriteString("Path", "DataCompDir", DataCompDir);
    ini.WriteString("Path", "DataPath", DataPath);
    ini.WriteString("Path", "DataPathList", JoinIniList(DataPathList));
    ini.WriteString("Path", "NCPath", NCPath);
    ini.WriteString("Path", "ODataPath", ODataPath);
    ini.WriteString("Path", "ODataPathList", JoinIniList(ODataPathList));
    ini.WriteString("Path", "IDataPath", IDataPath);
    ini.WriteString("Path", "IDataPathList", JoinIniList(IDataPathList));
    ini.WriteString("Path", "DataConv_IN", DataConv_IN);
    ini.WriteString("Path", "DataConv_IN1", DataConv_IN1);
    ini.WriteString("Path", "DataConv_KV", DataConv_KV);

    ini.EraseSection("文字");
    ini.WriteString("文字", "現在日付", DateFormat);
    ini.WriteString("文字", "現在時間", TimeFormat);

    WriteNumbered(ini, "ｴﾗｰﾘｽﾄ", ErrorListPlaces);
    WriteNumbered(ini, "構造計算リスト", CalcListPlaces);
    WriteNumbered(ini, "構造計算透過", CalcBlendList);

    ini.EraseSection("図面選択");
    ini.WriteInteger("図面選択", "Top", DrawingSelTop);
    ini.WriteInteger("図面選択", "Left", DrawingSelLeft);

    ini.EraseSection("NCCheckExe");
    const std::pair<const char*, const std::string*> nc[] = {
        {"NCCheckJPath", &NCCheckJPath},       {"DeriziCheckPath", &DeriziCheckPath},
        {"ShinxCheckPath", &ShinxCheckPath},   {"ShinxSumiCheckPath", &ShinxSumiCheckPath},
        {"NCCheckJExe", &NCCheckJExe},         {"DeriziCheckExe", &DeriziCheckExe},
        {"ShinxCheckExe", &ShinxCheckExe},     {"ShinxSumiCheckExe", &ShinxSumiCheckExe}};
    // An empty value gets no key. The section was erased above, so a setting that was emptied
    // disappears from the file, and Read returns it as empty again.
    for (const auto& [key, value] : nc)
        if (!value->empty()) ini.WriteString("NCCheckExe", key, *value);

    ini.EraseSection("絞込み条件");
    for (size_t i = 0; i < Filter.size(); ++i) ini.WriteString("絞込み条件", cFilterKeys[i], Filter[i]);

    ini.EraseSection("MasterBackup");
    ini.WriteString("MasterBackup", "DataPath", MasterBackupPath);
    ini.WriteString("MasterBackup", "DataPathList", JoinIniList(MasterBackupPathList));

    StressForm.Save(ini, "応力図");
    // The changes so far are in memory only; an exception before this call leaves the file as it
    // was.
    ini.UpdateFile();
}

// The reference follows the object: a later SetFilter, Clear or Read changes the text seen through
// it.
const std::string& TKolvantaIni::GetFilter(int Index) const {
    if (Index < 0 || Index >= cFilterCount) throw ERangeError("Range check error");
    return Filter[static_cast<size_t>(Index)];
}

void TKolvantaIni::SetFilter(int Index, std::string_view Text) {
    // Tested while Index is still signed, as the cast would turn -1 into a huge index.
    if (Index < 0 || Index >= cFilterCount) throw ERangeError("Range check error");
    Filter[static_cast<size_t>(Index)] = Text;
}

Integer TKolvantaIni::BlendPosition(int Index) const {
    if (Index < 0 || Index >= CalcBlendList.Count()) return 0;
    TStringList parts;
    SplitCommaText(CalcBlendList[Index], parts, false);
    Integer v = 0;
    // The first comma part must be a whole number from 0 to 50: "30,1" gives 30, while "51" and
    // "abc" give 0. A result of 0 may thus be a stored value or a rejected one.
    if (parts.Count() == 0 || !TryStrToInt(Trim(parts[0]), v) || v < 0 || v > 50) return 0;
    return v;
}
