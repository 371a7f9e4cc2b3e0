/*
 * Supplies the shared plumbing of the master files. A load builds a path with MasterFilePath,
 * reads the lines, cuts a row with SplitCommaText and converts its fields with FieldInt or
 * FieldFloatLoose. Running that inside ReadMasterRow turns a conversion or index error into one
 * that names the file and line. Saving goes the other way, through JoinCommaText and
 * WriteMasterLines. The name tables at the end are plain data addressed by position.
 */
#include "core/masters/master_base.h"

#include "platform/files.h"
#include "platform/lists.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

#include "core/text/numeric_helpers.h"

void SplitCommaText(std::string_view text, TStringList& fields, bool keepEmptyLast) {
    fields.Clear();
    // ',' is never a trail byte of CP932, so a plain byte search is safe.
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) break;
        fields.Add(text.substr(start, comma - start));
        start = comma + 1;
    }
    // After a trailing comma start equals the length, and substr then gives an empty piece. "a,b,"
    // yields a and b, plus an empty third field with keepEmptyLast; empty text yields no field, or
    // one empty field with it.
    std::string_view last = text.substr(start);
    if (!last.empty() || keepEmptyLast) fields.Add(last);
}

// A comma inside a field is not escaped and would come back from SplitCommaText as two fields, so
// fields must be free of commas.
std::string JoinCommaText(const TStringList& fields) {
    std::string out = fields.Get(0);
    for (int i = 1; i < fields.Count(); ++i) {
        out += ',';
        out += fields[i];
    }
    return out;
}

// The defaults write and read nothing. A record class must override both with matching layouts, or
// the records after it in a list stream are read from the wrong position.
void TCustomRec::SaveToStream(TStream&, Integer) const {}
void TCustomRec::LoadFromStream(TStream&, Integer) {}

std::string MasterFilePath(std::string_view Folder, std::string_view FileName) {
    std::string name(FileName);
    // Only one leading separator is dropped: "\\MastRoom.CSV" becomes "MastRoom.CSV", while a
    // second separator stays and is refused below.
    if (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
    // '/' and '\\' are searched character by character: 0x5C can be a
    // trail byte of a Japanese name.
    // An unbound list (the opening makers before a project names one) has
    // no file.
    if (name.empty()) return "";
    bool bad = name == "." || name == "..";
    for (size_t i = 0; i < name.size() && !bad; i += Cp932CharSize(name, i))
        bad = name[i] == '/' || name[i] == '\\' || static_cast<unsigned char>(name[i]) < 0x20;
    // This comes before the folder test, so a bad name raises even when there is no folder. The
    // message shows the name as it was passed in.
    if (bad) throw EInOutError(Format("マスタファイル名 %s が正しくありません。", std::string(FileName)));
    // No folder (a project without a metal maker) names no file at all.
    if (Folder.empty()) return "";
    return IncludeTrailingPathDelimiter(Folder) + name;
}

bool ReadMasterLines(std::string_view path, TStringList& lines) {
    // Cleared first, so a false return leaves no rows of an earlier file behind.
    lines.Clear();
    if (path.empty() || !FileExists(path)) return false;
    lines.LoadFromFile(path);
    return true;
}

void WriteMasterLines(std::string_view path, const TStringList& lines) { WriteMasterText(path, lines.Text()); }

void WriteMasterText(std::string_view path, const std::string& text) {
    // A load treats an empty path as an absent file, but a save has to raise, or the caller would
    // believe the rows were stored.
    if (path.empty()) throw EInOutError("マスタファイルの保存先フォルダが決まっていません。");
    TMemoryStream s(text);
    s.SaveToFile(path);
}

Integer MasterHeaderInt(const TStringList& lines, int lineIndex, std::string_view path) {
    Integer value = 0;
    ReadMasterRow(path, lineIndex + 1, [&] { value = StrToInt(lines.Get(lineIndex)); });
    return value;
}

Integer FieldInt(const TStringList& fields, int index) { return StrToInt(fields.Get(index)); }

double FieldFloatLoose(const TStringList& fields, int index) {
    return static_cast<double>(StrToFloatLoose(fields.Get(index)));
}

// isConvert selects both the wording and the type thrown, so callers that catch EConvertError and
// EListError separately still can. Only a conversion error carries the original message along.
void RaiseMasterRowError(const Exception& e, bool isConvert, std::string_view path, int lineNumber) {
    std::string msg = Format("マスタファイル %s の %d 行目が読めません。", std::string(path), lineNumber);
    if (isConvert)
        msg += "（" + e.Message() + "）";
    else
        msg += "（項目が足りません）";
    if (isConvert) throw EConvertError(msg);
    throw EListError(msg);
}

const std::array<const char*, 49> MastBuzaiNames = {
    "柱", "梁", "合わせ梁", "土台", "大引き", "根太", "掛材", "基礎束", "小屋束", "棟木",
    "母屋", "隅木", "谷木", "登り梁", "垂木", "鼻隠し", "破風下地板", "転止", "垂木繋ぎ", "野地合板",
    "火打ち", "羽子板ﾎﾞﾙﾄ", "片引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄ", "間柱", "窓まぐさ", "窓台", "方立て", "床合板", "間柱受け材",
    "切妻間柱", "筋違い", "頭つなぎ", "天井根太", "入り隅調整材", "面材受材", "補強柱", "ナット", "接着剤", "壁下地材",
    "窓台窓まぐさ受材", "野縁", "野縁受材", "吊木", "吊木受材", "笠木", "壁パネル枠材", "パッキン", "吊木受支持梁"};

// Entry 0 is blank, so 柱 is 1 here but 0 in MastBuzaiNames; an index into one table does not fit
// the other.
const std::array<const char*, 62> MastBuzaiKindNames = {
    "", "柱", "梁", "土台", "大引き", "根太", "根太掛け", "基礎束", "小屋束", "棟木",
    "母屋", "隅木", "谷木", "登り梁", "垂木", "鼻隠し", "転止", "垂木繋ぎ", "野地合板", "間柱",
    "合わせ梁", "火打ち", "筋違い", "窓まぐさ", "窓台", "方立て", "床合板", "貫", "破風下地板", "天井根太",
    "間柱受材", "頭つなぎ", "ボード受材", "胴縁", "壁シャクリ", "ラスシャクリ", "入り隅調整材", "断熱材", "面材", "面材受材",
    "壁", "壁枠材", "壁面材", "壁断熱材", "柱シャクリ", "庇", "補強柱", "まぐさ、窓台受け", "パッキン材", "下地材",
    "下地受け", "吊木", "吊木受け", "ダイライト受け", "サッシ受け材", "通気胴縁", "ふかし材", "台輪下地", "巾木下地", "引き込み戸",
    "笠木", "吊木受け支持梁"};

const std::array<const char*, 2> HiuchiMaterialNames = {"木製火打ち", "鋼製火打ち"};
const std::array<const char*, 9> LoadAreaNames = {"屋根", "天井", "床", "壁軸組", "軒天", "壁仕上", "開口", "床ばり", "もや"};
const std::array<const char*, 3> WallFinishNames = {"土塗壁", "大壁用", "真壁用"};
const std::array<const char*, 6> LineStyleNames = {"なし", "実線", "点線", "破線", "１点鎖線", "２点鎖線"};
const std::array<const char*, 4> WallRuleNames = {"令46条", "建告1100号", "詳細計算", "試験"};
const std::array<const char*, 4> JoistSeatNames = {"なし", "落込み", "半欠き", "転ばし"};
const std::array<const char*, 2> FloorRoofNames = {"床", "屋根"};
const std::array<const char*, 2> WoodSteelNames = {"木製", "鋼製"};
const std::array<int, 8> MastBuzaiKindPicks = {18, 23, 22, 24, 29, 27, 14, 21};
const std::array<std::vector<int>, 7> BeamMetalClassSets = {
    std::vector<int>{}, {1}, {10, 11, 12}, {20, 21}, {30, 31}, {3}, {2}};

bool InBeamMetalClassSet(int setIndex, int value) {
    // The limits follow the seven entries of BeamMetalClassSets and must change with them. Set 2
    // holds 10, 11 and 12, so (2, 11) is true and (1, 11) false, while set 0 or 7 raises instead
    // of answering false.
    if (setIndex < 1 || setIndex > 6) throw ERangeError("Range check error");
    for (int v : BeamMetalClassSets[static_cast<size_t>(setIndex)])
        if (v == value) return true;
    return false;
}
