/*
 * Loads and stores the program's own settings: sort order, paths, lists, filters and a window's
 * placement. ProgramIniKeys names the keys and defaults once and runs with either a reader or a
 * writer, so loading and saving use the same keys; FormKeys does this for a window. The reader and
 * the writer must therefore offer the same method names and argument order. TKolvantaIni derives
 * the file's path from the program folder and passes itself through these templates.
 */
#include "core/settings/program_ini.h"

#include <algorithm>

#include "core/text/ini_fields.h"
#include "core/masters/master_base.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// The position is the filter's index in Filter, as GetFilter and SetFilter use it. Reordering the
// keys would hand stored texts to other filters.
const std::array<const char*, TKolvantaIni::cFilterCount> cFilterKeys = {
    "工事名", "邸ｺｰﾄﾞ", "新規作成", "最終変更", "担当者", "納入先ｺｰﾄﾞ", "納入先", "金物"};

// The file's list shapes besides plain keys: a comma list under one key, a
// section of numbered entries 1..Count, and a window's list numbered from 0.
class TProgramIniReader : public TIniFieldReader {
public:
    using TIniFieldReader::TIniFieldReader;
    // The default is split like text from the file, so a default path becomes a list entry.
    void List(std::string_view s, std::string_view k, TStringList& list, std::string_view def) {
        SplitIniList(Ini().ReadString(s, k, def), list);
    }
    void Numbered(std::string_view s, TStringList& list) {
        list.Clear();
        // The entries the section holds, a missing one adding an empty entry.
        const Integer n = HeldEntryCount(Ini(), s, {""}, Ini().ReadInteger(s, "Count", 0), 1, cDefaultedEntries);
        // Keys start at 1 and list positions at 0, so key "1" becomes item 0.
        for (Integer i = 1; i <= n; ++i) list.Add(Ini().ReadString(s, IntToStr(i), ""));
    }
    void NumberedFromZero(std::string_view s, TStringList& list) {
        list.Clear();
        const Integer n = HeldEntryCount(Ini(), s, {""}, Ini().ReadInteger(s, "Count", -1), 0, cDefaultedEntries);
        for (Integer i = 0; i < n; ++i) list.Add(Ini().ReadString(s, IntToStr(i), ""));
    }
    // A key written only when set.
    void IfSet(std::string_view s, std::string_view k, std::string& v) { Key(s, k, v, ""); }
};

class TProgramIniWriter : public TIniFieldWriter {
public:
    using TIniFieldWriter::TIniFieldWriter;
    // The unnamed last argument is the default, which only the reader needs; it is kept so that
    // ProgramIniKeys can call both classes alike.
    void List(std::string_view s, std::string_view k, const TStringList& list, std::string_view) {
        Ini().WriteString(s, k, JoinIniList(list));
    }
    void Numbered(std::string_view s, const TStringList& list) {
        // Without this, a list shortened from five entries to three would leave the old keys 4 and
        // 5 in the section.
        Ini().EraseSection(s);
        Ini().WriteInteger(s, "Count", list.Count());
        for (int i = 0; i < list.Count(); ++i) Ini().WriteString(s, IntToStr(i + 1), list[i]);
    }
    void NumberedFromZero(std::string_view s, const TStringList& list) {
        Ini().WriteInteger(s, "Count", list.Count());
        for (int i = 0; i < list.Count(); ++i) Ini().WriteString(s, IntToStr(i), list[i]);
    }
    // Writes no key for an empty text; the reader takes an absent key as empty again.
    void IfSet(std::string_view s, std::string_view k, const std::string& v) {
        if (!v.empty()) Ini().WriteString(s, k, v);
    }
};

// A window's placement under sections prefix + "_位置", "_サイズ", "_汎用リスト".
template <class V, class F>
void FormKeys(V& v, F& f, std::string_view Prefix) {
    // For the prefix "応力図" the position is kept under "応力図_位置". When saving, F is a const type, so
    // the writer's methods have to accept const fields.
    const std::string p(Prefix);
    v.Key(p + "_位置", "Top", f.Top, 0);
    v.Key(p + "_位置", "Left", f.Left, 0);
    v.Key(p + "_サイズ", "Width", f.Width, 0);
    v.Key(p + "_サイズ", "Height", f.Height, 0);
    v.NumberedFromZero(p + "_汎用リスト", f.Lists);
}

// Every key of the file once, in the order the writer stores them. `app` is
// the program folder the path defaults name.
template <class V, class F>
void ProgramIniKeys(V& v, F& f, const std::string& app) {
    // The folder comes from ExtractFilePath and so already ends with its separator: "C:/App/"
    // gives "C:/App/Data/".
    const std::string data = app + "Data/";
    v.Owns("Sort");
    v.Key("Sort", "Index", f.SortIndex, 3);
    v.Key("Sort", "Muki", f.SortMuki, false);
    v.Key("Sort", "DataConvIndex", f.DataConvIndex, -1);
    v.Key("Sort", "DataConvMuki", f.DataConvMuki, false);

    v.Owns("Path");
    v.Key("Path", "DataCompDir", f.DataCompDir, app);
    v.Key("Path", "DataPath", f.DataPath, "");
    v.List("Path", "DataPathList", f.DataPathList, data);
    v.Key("Path", "NCPath", f.NCPath, app);
    v.Key("Path", "ODataPath", f.ODataPath, "");
    v.List("Path", "ODataPathList", f.ODataPathList, data);
    v.Key("Path", "IDataPath", f.IDataPath, "");
    v.List("Path", "IDataPathList", f.IDataPathList, data);
    v.Key("Path", "DataConv_IN", f.DataConv_IN, app);
    v.Key("Path", "DataConv_IN1", f.DataConv_IN1, app);
    v.Key("Path", "DataConv_KV", f.DataConv_KV, data);

    v.Owns("文字");
    v.Key("文字", "現在日付", f.DateFormat, "yyyy\"/\"m\"/\"d");
    v.Key("文字", "現在時間", f.TimeFormat, "hh\":\"nn");

    v.Numbered("ｴﾗｰﾘｽﾄ", f.ErrorListPlaces);
    v.Numbered("構造計算リスト", f.CalcListPlaces);
    v.Numbered("構造計算透過", f.CalcBlendList);

    v.Owns("図面選択");
    v.Key("図面選択", "Top", f.DrawingSelTop, 0);
    v.Key("図面選択", "Left", f.DrawingSelLeft, 0);

    v.Owns("NCCheckExe");
    v.IfSet("NCCheckExe", "NCCheckJPath", f.NCCheckJPath);
    v.IfSet("NCCheckExe", "DeriziCheckPath", f.DeriziCheckPath);
    v.IfSet("NCCheckExe", "ShinxCheckPath", f.ShinxCheckPath);
    v.IfSet("NCCheckExe", "ShinxSumiCheckPath", f.ShinxSumiCheckPath);
    v.IfSet("NCCheckExe", "NCCheckJExe", f.NCCheckJExe);
    v.IfSet("NCCheckExe", "DeriziCheckExe", f.DeriziCheckExe);
    v.IfSet("NCCheckExe", "ShinxCheckExe", f.ShinxCheckExe);
    v.IfSet("NCCheckExe", "ShinxSumiCheckExe", f.ShinxSumiCheckExe);

    v.Owns("絞込み条件");
    // A filter missing from the file keeps what it holds.
    for (size_t i = 0; i < f.Filter.size(); ++i) v.Key("絞込み条件", cFilterKeys[i], f.Filter[i], f.Filter[i]);

    v.Owns("MasterBackup");
    v.Key("MasterBackup", "DataPath", f.MasterBackupPath, "");
    v.List("MasterBackup", "DataPathList", f.MasterBackupPathList, app);

    FormKeys(v, f.StressForm, "応力図");
}

}  // namespace

void SplitIniList(std::string_view Value, TStringList& List) { SplitCommaText(Value, List, false); }

// The empty list is handled apart, so its text is empty whatever JoinCommaText would make of it.
std::string JoinIniList(const TStringList& List) { return List.Count() == 0 ? std::string() : JoinCommaText(List); }

std::string GetProductName() { return "ぬぺらく壁量"; }

// ------------------------------------------------------------ TFormSaveRec

void TFormSaveRec::Clear() {
    Top = Left = Width = Height = 0;
    Lists.Clear();
}

// Takes only the four bounds; Lists keeps what it had, and a null form changes nothing.
void TFormSaveRec::TakeFrom(const TFormBounds* Form) {
    if (!Form) return;
    Top = Form->Top;
    Left = Form->Left;
    Width = Form->Width;
    Height = Form->Height;
}

// A width or height of 0 means that none was stored, since FormKeys reads a missing key as 0, and
// the form then keeps its own. Width 0 with Height 400 changes only the height. Top and Left are
// set even at 0, which is a proper position.
void TFormSaveRec::ApplyTo(TFormBounds* Form) const {
    if (!Form) return;
    Form->Top = Top;
    Form->Left = Left;
    if (Width != 0) Form->Width = Width;
    if (Height != 0) Form->Height = Height;
}

void TFormSaveRec::Load(const TMemIniFile& Ini, std::string_view Prefix) {
    TProgramIniReader reader(Ini);
    FormKeys(reader, *this, Prefix);
}

// Changes Ini in memory only; storing it to disk is left to the caller.
void TFormSaveRec::Save(TMemIniFile& Ini, std::string_view Prefix) const {
    TProgramIniWriter writer(Ini);
    FormKeys(writer, *this, Prefix);
}

// ------------------------------------------------------------ TKolvantaIni

std::string TKolvantaIni::IniPath(std::string_view Folder) {
    // Without a folder there is no file (never one in the current folder).
    const std::string dir = ExtractFilePath(Folder);
    // "C:/App/" and "C:/App/kv.exe" both lead to the file in "C:/App/". A folder given without its
    // closing separator loses its last part: "C:/App" leads to "C:/".
    return dir.empty() ? std::string() : dir + GetIniName();
}

// The sort fields get the same values as the defaults in ProgramIniKeys, so a change to one
// belongs in both. Paths and formats become empty here, not their defaults, which only Read fills
// in.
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

// Does not call Clear first. Filters absent from the file therefore keep their earlier texts,
// while other keys that are missing get their defaults, even when no file exists.
void TKolvantaIni::Read(std::string_view Folder) {
    // The folder part of what is given (a folder with its separator, or a
    // file in it), so the program file's own name also works.
    TMemIniFile ini(IniPath(Folder));
    TProgramIniReader reader(ini);
    ProgramIniKeys(reader, *this, ExtractFilePath(Folder));
}

void TKolvantaIni::Write(std::string_view Folder) const {
    // Tested before anything is opened, so the caller gets an error instead of settings that go
    // nowhere.
    if (IniPath(Folder).empty()) throw EInOutError("プログラムフォルダが決まっていないため設定を保存できません。");
    TMemIniFile ini(IniPath(Folder));
    TProgramIniWriter writer(ini);
    ProgramIniKeys(writer, *this, ExtractFilePath(Folder));
    // Up to here the changes are in memory only, so an exception before this point leaves the file
    // on disk as it was.
    ini.UpdateFile();
}

// The result refers to the stored text itself, so it shows later changes and must not outlive this
// object.
const std::string& TKolvantaIni::GetFilter(int Index) const {
    if (Index < 0 || Index >= cFilterCount) throw ERangeError("Range check error");
    return Filter[static_cast<size_t>(Index)];
}

// Changes the text in memory; it reaches the file with the next Write.
void TKolvantaIni::SetFilter(int Index, std::string_view Text) {
    if (Index < 0 || Index >= cFilterCount) throw ERangeError("Range check error");
    Filter[static_cast<size_t>(Index)] = Text;
}

// Reads the first field of a row of CalcBlendList as a position from 0 to 50. "30,abc" gives 30,
// as the later fields are ignored. "51" and "-1" give 0 and are not moved to the nearest limit,
// and an index outside the list gives 0 too.
Integer TKolvantaIni::BlendPosition(int Index) const {
    if (Index < 0 || Index >= CalcBlendList.Count()) return 0;
    TStringList parts;
    SplitCommaText(CalcBlendList[Index], parts, false);
    Integer v = 0;
    if (parts.Count() == 0 || !TryStrToInt(Trim(parts[0]), v) || v < 0 || v > 50) return 0;
    return v;
}
