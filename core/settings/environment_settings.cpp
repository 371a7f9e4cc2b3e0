/*
 * Describes the environment file as a table of keys and converts between that table and ini files.
 * BuildKeys fills fKeys once per object, and fValues holds one text per key at the same index, so
 * the accessors find a position by section and key and work on the text there. Loading passes each
 * value through EnvKeyValue, which normalises or rejects it by kind; saving writes the held texts
 * back without that check, which FirstValueItsReaderRefuses can make beforehand. Column marks,
 * input size rows and colours live outside the table and have their own steps in SetDefaults,
 * LoadFromIni and SaveToIni.
 */
#include "core/settings/environment_settings.h"

#include <optional>

#include "core/text/numeric_helpers.h"
#include "core/text/whole_length_text.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cEnvSecCommon = "共通";
const char* const cEnvSecPlan = "平面環境";
const char* const cEnvSecRoof = "屋根環境";
const char* const cEnvSecSection = "断面";
const char* const cEnvSecTally = "集計";
const char* const cEnvSecNumbering = "割付番号";
const char* const cEnvSecMachining = "加工";
const char* const cEnvSecPerspective = "パース";
const char* const cEnvSecInputSize = "入力初期ｻｲｽﾞ";
const char* const cEnvSecColours = "色種";

// These texts become parts of ini keys, so changing one here loses the value stored under the old
// spelling.
const std::array<const char*, 22> cEnvTallyTypes = {
    "柱",   "梁",   "土台", "大引き", "根太",   "根太掛け", "小屋束", "棟木",   "母屋", "隅木",     "谷木",
    "登り梁", "垂木", "鼻隠し", "破風下地板", "間柱", "窓まぐさ", "窓台", "方立て", "火打ち", "切妻間柱", "筋違い"};

namespace {

// 48 characters of two bytes each in CP932; EnvKanaStartLabels cuts the string on that assumption.
const char* const kKana48 =
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせすん";

using K = TEnvKeyKind;

// Column marks, stored as a bool and as 1 (circle) / 2 (hexagon).
const std::array<const char*, 3> kMarkBool = {"通柱種類", "ﾍﾞﾗﾝﾀﾞ柱種類", "独立柱種類"};
// Must stay in the order of kMarkBool and of TMarkKind, since one index addresses all three.
const std::array<const char*, 3> kMarkInt = {"通柱種類1", "ﾍﾞﾗﾝﾀﾞ柱種類1", "独立柱種類1"};

const std::array<const char*, 12> kColumnRows = {"通し柱", "管柱",   "ベランダ柱", "独立柱", "床柱", "役柱",
                                                 "ダミー柱", "半柱", "ポーチ柱",   "吊束",   "地束", "階段柱"};

// Appends definitions to Keys under the current Section, so Section has to be switched before the
// keys of the next group are added.
struct TKeyBuilder {
    std::vector<TEnvKeyDef>& Keys;
    std::string Section;
    // The default range 0 to -1 is empty, which EnvKeyValue takes as no limit for integers and
    // codes. A Choice has no such exception and needs a real range.
    void Add(const std::string& key, K kind, const std::string& def, Integer min = 0, Integer max = -1) {
        Keys.push_back({Section, key, kind, def, true, min, max});
    }
    // Same as Add but with Written false: the key is loaded and can be queried, yet SaveToIni
    // leaves it alone.
    void Read(const std::string& key, K kind, const std::string& def, Integer min = 0, Integer max = -1) {
        Keys.push_back({Section, key, kind, def, false, min, max});
    }
    void Text(const std::string& key, const std::string& def) { Add(key, K::Text, def); }
    // A number kept as written (a length, a count, a factor).
    void Num(const std::string& key, const std::string& def) { Add(key, K::Number, def); }
    void Int(const std::string& key, const std::string& def) { Add(key, K::Integer, def); }
    void Bool(const std::string& key, bool def) { Add(key, K::Bool, def ? "1" : "0"); }
    void Choice(const std::string& key, Integer def, Integer min, Integer max) {
        Add(key, K::Choice, IntToStr(def), min, max);
    }
    void Code(const std::string& key) { Add(key, K::Code, "-1"); }
    // A material group: species, width and height codes.
    void Material(const std::string& prefix) {
        Code(prefix + "_材種");
        Code(prefix + "_横幅");
        Code(prefix + "_高幅");
    }
};

// Every key the accessors may be asked for has to be listed here, as an unlisted one raises
// EListError. Section and key together must be unique, because lookups stop at the first match.
void BuildKeys(std::vector<TEnvKeyDef>& keys, double gridModule) {
    TKeyBuilder b{keys, cEnvSecCommon};
    b.Text("環境名称", "");
    b.Add("やり直し回数", K::Integer, "5", -128, 126);  // the loader holds count + 1 in a signed byte
    b.Int("ﾃﾞｰﾀｻｰﾁ距離", "15");
    b.Num("ﾃﾞｰﾀｻｰﾁ距離mm", "150");
    b.Int("ﾄﾞﾗｯｸﾞ距離", "20");
    b.Num("画面余白", "10");
    for (const char* side : {"左", "右", "上", "下"}) b.Num(std::string("通り脚") + side, "2000");
    for (const char* side : {"左", "右", "上", "下"}) b.Num(std::string("断面通り脚") + side, "2000");
    for (const char* k : {"通柱ﾊﾞﾙｰﾝ", "ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ", "独立柱ﾊﾞﾙｰﾝ", "小屋束ﾊﾞﾙｰﾝ"}) b.Num(k, "120");
    b.Bool("小屋束種類", true);
    b.Bool("グリッドＸ設定", false);
    b.Bool("グリッドＹ設定", false);
    b.Num("グリッドＸ値", "500");
    b.Num("グリッドＹ値", "500");
    // Both directions get the same set of keys, told apart by the prefix: X方向本数 and Y方向本数, X表示_1
    // to X表示_10 and so on.
    for (const char* d : {"X", "Y"}) {
        std::string p = d;
        // Limited to the range of a signed 16-bit integer; a value beyond it falls back to 2.
        b.Add(p + "方向本数", K::Integer, "2", -32768, 32767);
        b.Choice(p + "方向名称", 0, 0, 2);
        b.Num(p + "方向基点", "0");
        b.Text(p + "方向端部名称", "");
        b.Int(p + "方向ボタン", "-1");
        b.Bool(p + "方向スパン", false);
        for (int n = 1; n <= 10; ++n) b.Bool(p + "表示_" + IntToStr(n), true);
        b.Num(p + "方向開始数字", "0");
        // The upper bounds here and in the next line match the label lists: 52 Latin labels give 0
        // to 51, 74 Japanese ones 0 to 73. Changing a list means changing its bound.
        b.Choice(p + "方向開始英字", 0, 0, 51);
        b.Choice(p + "方向開始和字", 0, 0, 73);
    }
    b.Text("図面枠", "(\\SYSTEM)\\図面枠");
    b.Bool("横架材優先", true);
    b.Bool("柱基準階超え", false);

    b.Section = cEnvSecPlan;
    b.Bool("根太と大引", false);
    b.Num("布基礎厚", "120");
    b.Num("布基礎高", "40");
    b.Num("地中梁厚", "600");
    b.Num("地中梁高", "100");
    b.Num("地中梁位置", "-110");
    b.Num("ﾀﾞﾝﾊﾟｰ厚", "480");
    b.Num("ﾀﾞﾝﾊﾟｰ高", "200");
    b.Num("ﾀﾞﾝﾊﾟｰ位置", "195");
    b.Bool("ﾀﾞﾝﾊﾟｰ基準", true);
    b.Num("下柱記入倍率", "1.8");
    for (const char* g : {"窓まぐさ", "窓台", "方立て"}) {
        std::string p = g;
        b.Bool(p + "_配置", true);
        b.Material(p);
        // 方立て has no 間柱欠き keys, so asking for them under that prefix raises EListError.
        if (p != "方立て") {
            b.Bool(p + "_間柱欠き", false);
            b.Num(p + "_間柱欠き_寸法", "0");
        }
        b.Num(p + "_配置限界値", "150");
        b.Text(p + "_横幅サイズ", "");
        b.Text(p + "_高幅サイズ", "");
    }
    b.Bool("窓台まぐさ_柱欠き", false);
    b.Num("窓台まぐさ_柱欠き_寸法", "0");
    b.Int("貫_本数", "1");
    b.Num("貫_高さ", "0");
    b.Material("貫");
    // The range includes 4, which EnvKeyValue then turns into the default.
    b.Add("間柱_基準", K::Choice, "1", 1, 5);
    b.Material("間柱");
    // Half a grid module, with 100 internal units to one written unit: the default module 91000
    // gives 91000 / 200 = 455.
    b.Num("間柱_ピッチ", FloatToStrTrim(gridModule / 200));
    b.Bool("間柱_ピッチ均等", true);
    b.Int("間柱_本数", "1");
    b.Bool("間柱_上欠き", true);
    b.Bool("間柱_下欠き", true);
    b.Choice("間柱_上欠き種類", 0, 0, 2);
    b.Choice("間柱_下欠き種類", 0, 0, 2);
    b.Bool("間柱_始点配置", false);
    b.Bool("間柱_終点配置", false);
    b.Bool("間柱_床合板欠き", false);
    b.Bool("間柱_端部間柱欠き", true);
    b.Text("間柱_横幅サイズ", "");
    b.Text("間柱_高幅サイズ", "");
    b.Material("モジュール間柱");
    b.Text("モジュール間柱_横幅サイズ", "");
    b.Text("モジュール間柱_高幅サイズ", "");
    b.Bool("頭つなぎ_配置", true);
    b.Material("頭つなぎ");
    for (const char* k : {"分割寸法", "分割寸法_土台", "分割寸法_大引き", "分割寸法_壁"}) b.Num(k, "0");
    b.Num("合わせ梁描画倍率", "1");
    b.Choice("筋違い描画", 0, 0, 1);
    b.Material("筋違");
    // From here to the end of the section the keys are read only, so a change made through the
    // setters is not saved.
    b.Read("横架材端部処理", K::Number, "7.5");
    b.Read("開口描画倍率", K::Number, "1.5");
    b.Read("大引きクリア１", K::Number, "7.5");
    b.Read("大引きクリア２", K::Number, "124.5");
    b.Read("床ｽﾍﾟｰｻｰ柱ｸﾘｱ", K::Number, "0");
    b.Read("床ｽﾍﾟｰｻｰｸﾘｱ", K::Number, "0");
    b.Read("床ｽﾍﾟｰｻｰ材種", K::Code, "-1");
    b.Read("床ｽﾍﾟｰｻｰ集計", K::Bool, "0");
    b.Read("床ｽﾍﾟｰｻｰ集計換算", K::Bool, "0");
    b.Read("床ｽﾍﾟｰｻｰ集計定尺", K::Number, "3000");

    b.Section = cEnvSecRoof;
    b.Num("屋根厚 上端", "89");
    b.Num("屋根厚 下端", "131");
    b.Num("入母屋ケラバの出", "750");
    b.Num("入母屋妻壁位置", "1500");
    b.Num("半切妻の棟の出", "1500");
    b.Num("勾配 １ ： 分子", "4");
    b.Num("勾配 １ ： 分母", "10");
    b.Num("屋根との高さの差", "0");
    // ChoiceRest keys never count as damaged: any text other than "0" is held as "1" here.
    b.Add("軒裏形状", K::ChoiceRest, "0", 0, 1);
    b.Add("軒先形状", K::ChoiceRest, "0", 0, 1);
    b.Add("桁移動方向", K::ChoiceRest, "0", 0, 1);
    b.Num("桁移動量値", "60");
    b.Num("垂木最短部材長", "300");
    b.Num("野地合板ケラバの出", "0");
    b.Num("野地合板軒の出", "0");
    b.Num("野地合板最小寸法", "70");
    b.Num("野地合板調整寸法", "455");
    b.Num("野地領域厚み", "0");
    b.Num("垂木軒先水平カット加工量", "75");
    for (const char* m : {"隅木", "谷木", "垂木"})
        for (const char* d : {"縦", "横"}) b.Num(std::string("床合板切欠き") + m + d, "0");
    b.Bool("野地合板条件", true);
    b.Bool("隅木自動条件設定", true);
    b.Bool("谷木自動条件設定", true);
    b.Add("転止縦配置条件", K::ChoiceRest, "0", 0, 2);
    b.Add("転止横配置条件", K::ChoiceRest, "0", 0, 2);
    b.Num("転止縦長", "500");
    b.Num("転止横長", "500");
    // The 設定 keys and the 値 keys are added in two passes, which keeps all six choices ahead of the
    // six lengths in the table.
    for (const char* m : {"登り梁", "垂木", "垂木繋ぎ"})
        for (const char* s : {"スパン", "距離"}) b.Choice(std::string(m) + s + "設定", 0, 0, 1);
    for (const char* m : {"登り梁", "垂木", "垂木繋ぎ"})
        for (const char* s : {"スパン", "距離"}) b.Num(std::string(m) + s + "値", "500");
    b.Add("垂木架け位置", K::ChoiceRest, "0", 0, 3);
    b.Num("垂木架け値", "0");
    b.Add("軒出寸法の押え方", K::ChoiceRest, "0", 0, 3);
    b.Choice("桁変更時の屋根面設定", 0, 0, 1);
    b.Choice("垂木オフセット入力", 0, 0, 1);
    b.Num("端部取合い認識距離隅木", "400");
    b.Num("端部取合い認識距離谷木", "400");
    b.Num("端部取合い認識距離垂木", "200");
    b.Num("隅木基準Ｈ", "105");
    b.Num("垂木基準Ｈ", "90");
    b.Num("分割寸法", "0");
    b.Bool("小屋組部材削除", true);

    b.Section = cEnvSecSection;
    b.Text("前文字", "軸組立面図");
    b.Text("後文字", "通り");
    b.Bool("自動展開検索_縦材", true);
    b.Bool("自動展開検索_横材", true);
    b.Bool("自動展開検索_壁", true);

    b.Section = cEnvSecTally;
    b.Choice("有効桁数", 0, 0, 6);
    b.Num("クリア寸法", "0");
    b.Num("端切り寸法", "0");
    b.Text("事業所名", "");
    for (int i = 0; i <= 20; ++i) b.Text("記録様式番号" + IntToStr(i), "");
    b.Choice("CSV出力先", 0, 0, 1);
    // The path is copied when the table is built, so gAppPath must be set before a settings object
    // is constructed.
    b.Text("CSV出力先パス", gAppPath);
    b.Read("木取り定尺作成", K::Choice, "0", 0, 1);
    b.Read("木取り取回し範囲", K::Choice, "0", 0, 1);
    b.Read("金物集計合計範囲", K::Choice, "0", 0, 1);
    b.Int("金物集計手入力数", "1");
    b.Num("木取り短材寸法", "750");
    // Read as 1_<type>; saving writes 0_, 1_ and 2_ with its value.
    for (const char* t : cEnvTallyTypes) b.Bool(std::string("1_") + t, true);

    b.Section = cEnvSecNumbering;
    b.Bool("外周部材の検索", true);
    b.Choice("部材の割付順序", 0, 0, 1);
    b.Choice("外周検索の向き", 1, 0, 1);
    b.Choice("部材検索の方向", 0, 0, 1);
    b.Bool("部材の向き揃え", false);
    b.Bool("大梁小梁を無視", true);
    b.Bool("小屋部材階下げ", false);
    b.Bool("保存終了時再割付", true);
    b.Bool("全加工図時再割付", true);
    b.Add("番号桁数", K::Integer, "3", 1, 9);

    b.Section = cEnvSecMachining;
    // Uses Add and not the Code helper because its default is 0, where the helper gives -1.
    b.Add("面材加工機", K::Code, "0");
    b.Num("パネルシャクリ", "0");
    b.Num("鋸アサリ巾", "15");

    b.Section = cEnvSecPerspective;
    b.Num("X軸", "0");
    b.Num("Z軸", "0");

    b.Section = cEnvSecInputSize;
    // The only fixed key of this section. The size rows depend on the number of storeys and are
    // held in InputSizes.
    b.Choice("表示初期値", 1, 0, 1);

    // These three belong to the table, so they are loaded and saved even when the colours
    // themselves are kept or left out.
    b.Section = cEnvSecColours;
    b.Num("印刷時線太さ", "1");
    b.Num("PDF時線太さ", "6");
    b.Bool("カラー印刷", false);
}

// Surrounding blanks are accepted. Callers use v only after a true result.
bool ParseInt(std::string_view text, Integer& v) { return TryStrToInt(Trim(text), v); }

std::string Key2(std::string_view section, std::string_view key) {
    return std::string(section) + '\x01' + std::string(key);
}

}  // namespace

// "A" is at index 0 and "a " at index 26, 52 labels in all.
std::vector<std::string> EnvLatinStartLabels() {
    std::vector<std::string> v;
    for (char c = 'A'; c <= 'Z'; ++c) v.emplace_back(1, c);
    for (char c = 'a'; c <= 'z'; ++c) v.push_back(std::string(1, c) + " ");
    return v;
}

std::vector<std::string> EnvKanaStartLabels() {
    std::vector<std::string> v;
    std::string_view kana = kKana48;
    // Steps two bytes at a time, one kana per label; with the 26 letters after them this makes 48
    // + 26 = 74.
    for (size_t i = 0; i + 1 < kana.size(); i += 2) v.emplace_back(kana.substr(i, 2));
    for (char c = 'A'; c <= 'Z'; ++c) v.emplace_back(1, c);
    return v;
}

// The names double as ini keys. Beam rows run from the roof down: three storeys give RF梁, 3F梁,
// 2F梁, and a single storey only RF梁. Two storeys make 12 + 2 + 2 = 16 rows.
std::vector<TEnvInputSizeRow> EnvInputSizeRows(int StoreyCount) {
    std::vector<TEnvInputSizeRow> rows;
    for (const char* n : kColumnRows) rows.push_back({n, 0, {-1, -1, -1, -1}});
    rows.push_back({"RF梁", 1, {-1, -1, -1, -1}});
    for (int n = StoreyCount; n >= 2; --n) rows.push_back({IntToStr(n) + "F梁", 1, {-1, -1, -1, -1}});
    rows.push_back({"土台", 2, {-1, -1, -1, -1}});
    rows.push_back({"大引き", 3, {-1, -1, -1, -1}});
    return rows;
}

// A bad item does not shift those after it: "105,x,90" gives 105, -1, 90, -1. Items past the
// fourth are ignored.
std::array<Integer, 4> ParseInputSizeCodes(std::string_view Text) {
    std::array<Integer, 4> codes{-1, -1, -1, -1};
    size_t from = 0;
    for (int i = 0; i < 4 && from <= Text.size(); ++i) {
        size_t comma = Text.find(',', from);
        std::string_view item = Text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        Integer v;
        if (ParseInt(item, v)) codes[i] = v;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return codes;
}

namespace {

// The value as its key's kind holds it, empty when it holds none: a number
// in another form, text that is no number or a value past the key's range.
std::optional<std::string> EnvKeyValue(std::string_view s, const TEnvKeyDef& Def) {
    Integer v = 0;
    switch (Def.Kind) {
        case K::Text: return std::string(s);
        case K::Number:
            // Its readers take the text's digits (StrToInner100): a length
            // is a number as a whole and stays as typed ("1,500").
            if (!LengthTextWhole(s)) return std::nullopt;
            return std::string(s);
        case K::Integer:
        case K::Code:
            if (!ParseInt(s, v)) return std::nullopt;
            // Applies only when the key has a range. 番号桁数 with 1 to 9 rejects 12, while a plain
            // code accepts any integer.
            if (Def.Max >= Def.Min && (v < Def.Min || v > Def.Max)) return std::nullopt;
            return IntToStr(v);
        case K::Bool:
            if (!ParseInt(s, v)) return std::nullopt;
            // Any non-zero integer is held as "1", so a stored "5" does not survive a load and
            // save.
            return v != 0 ? "1" : "0";
        case K::Choice:
            if (!ParseInt(s, v) || v < Def.Min || v > Def.Max) return std::nullopt;
            // Answers with the default and not with an empty result, so ReadEnvKey does not report
            // the file as damaged for it.
            if (Def.Key == "間柱_基準" && v == 4) return Def.Default;  // no layout 4
            return IntToStr(v);
        case K::ChoiceRest:
            // Compares the exact text without trimming. With Max 3, "0", "1" and "2" are kept, and
            // "7" or " 1" becomes "3".
            for (Integer i = 0; i < Def.Max; ++i)
                if (s == IntToStr(i)) return std::string(s);
            return IntToStr(Def.Max);
    }
    return std::nullopt;
}

}  // namespace

std::string ReadEnvKey(const TMemIniFile& Ini, const TEnvKeyDef& Def) {
    // A missing key is normal and gives the default without a note; only a key that is present
    // with an unfit value is reported.
    if (!Ini.ValueExists(Def.Section, Def.Key)) return Def.Default;
    const std::string s = Ini.ReadString(Def.Section, Def.Key, Def.Default);
    // A value its key cannot hold takes the default, and the file is told,
    // so its load calls it damaged and no writer stores the default over it.
    if (std::optional<std::string> v = EnvKeyValue(s, Def)) return *v;
    Ini.NoteUnfit(Def.Section, Def.Key);
    return Def.Default;
}

// ------------------------------------------------------------ settings

TEnvironmentSettings::TEnvironmentSettings(double GridModule, int StoreyCount)
    : fGridModule(GridModule), fStoreyCount(StoreyCount < 1 ? 1 : StoreyCount) {
    // The table has to exist before SetDefaults, which takes one value from each of its entries.
    BuildKeys(fKeys, fGridModule);
    SetDefaults();
}

void TEnvironmentSettings::SetDefaults() {
    // Rebuilt in the order of fKeys, because the two vectors are matched by index alone.
    fValues.clear();
    for (const TEnvKeyDef& d : fKeys) fValues.push_back(d.Default);
    MarkCircle = {true, true, true};
    InputSizes = EnvInputSizeRows(fStoreyCount);
    ColourSetIndex = -1;
    for (int i = 0; i < cColTypeCount; ++i) Colours[i] = cColTypes[i].Default;
    ColoursChangedByHand = false;
}

// Linear search that throws when nothing matches, so its callers can index fKeys and fValues
// without a check.
size_t TEnvironmentSettings::IndexOf(std::string_view Section, std::string_view Key) const {
    for (size_t i = 0; i < fKeys.size(); ++i)
        if (fKeys[i].Section == Section && fKeys[i].Key == Key) return i;
    throw EListError("環境設定のキーがありません: " + Key2(Section, Key));
}

// The pointer leads into fKeys and must not outlive the settings object.
const TEnvKeyDef* TEnvironmentSettings::FindDef(std::string_view Section, std::string_view Key) const {
    for (const TEnvKeyDef& d : fKeys)
        if (d.Section == Section && d.Key == Key) return &d;
    return nullptr;
}

bool TEnvironmentSettings::Has(std::string_view Section, std::string_view Key) const {
    return FindDef(Section, Key) != nullptr;
}

const std::string& TEnvironmentSettings::Text(std::string_view Section, std::string_view Key) const {
    return fValues[IndexOf(Section, Key)];
}

// Falls back from the held text to the key's default and then to 0. 横架材端部処理 holds "7.5" by
// default, which is no integer in either place, so Int gives 0; fractional values have to be read
// through Text. The key's range is not checked.
Integer TEnvironmentSettings::Int(std::string_view Section, std::string_view Key) const {
    size_t i = IndexOf(Section, Key);
    Integer v;
    if (ParseInt(fValues[i], v)) return v;
    return ParseInt(fKeys[i].Default, v) ? v : 0;
}

bool TEnvironmentSettings::Bool(std::string_view Section, std::string_view Key) const {
    return Int(Section, Key) != 0;
}

const TEnvKeyDef* TEnvironmentSettings::FirstValueItsReaderRefuses() const {
    for (size_t i = 0; i < fKeys.size(); ++i) {
        // Keys that are never written cannot damage the file, so their values do not matter here.
        if (!fKeys[i].Written) continue;
        const std::optional<std::string> read = EnvKeyValue(fValues[i], fKeys[i]);
        // A value that reads back differently counts too: "05" in an integer key would return as
        // "5".
        if (!read || *read != fValues[i]) return &fKeys[i];
    }
    return nullptr;
}

// The setters store without checking kind or range, so an unfit value stays in place until
// FirstValueItsReaderRefuses finds it or a later load replaces it.
void TEnvironmentSettings::SetText(std::string_view Section, std::string_view Key, std::string_view Value) {
    fValues[IndexOf(Section, Key)] = Value;
}

void TEnvironmentSettings::SetInt(std::string_view Section, std::string_view Key, Integer Value) {
    fValues[IndexOf(Section, Key)] = IntToStr(Value);
}

void TEnvironmentSettings::SetBool(std::string_view Section, std::string_view Key, bool Value) {
    fValues[IndexOf(Section, Key)] = Value ? "1" : "0";
}

// Replaces all table values, marks and input sizes, so edits not yet saved are lost; only the
// colours can be kept.
void TEnvironmentSettings::LoadFromIni(const TMemIniFile& Ini, bool KeepColours) {
    for (size_t i = 0; i < fKeys.size(); ++i) fValues[i] = ReadEnvKey(Ini, fKeys[i]);

    // The bool first, then the integer, which decides (1 circle, 2 hexagon).
    for (int m = 0; m < mkCount; ++m) {
        MarkCircle[m] = Ini.ReadBool(cEnvSecCommon, kMarkBool[m], true);
        // A missing integer reads as 1 and gives a circle. The bool keeps its say only when the
        // stored integer is something else, such as 0.
        Integer shape = Ini.ReadInteger(cEnvSecCommon, kMarkInt[m], 1);
        if (shape == 1) MarkCircle[m] = true;
        else if (shape == 2) MarkCircle[m] = false;
    }

    // Rebuilt from the storey count first, so exactly the rows of this project are read and rows
    // the file holds for other storeys are passed over.
    InputSizes = EnvInputSizeRows(fStoreyCount);
    for (TEnvInputSizeRow& r : InputSizes) r.Codes = ParseInputSizeCodes(Ini.ReadString(cEnvSecInputSize, r.Name, ""));

    if (!KeepColours) {
        ColourSetIndex = Ini.ReadInteger(cEnvSecColours, "配色番号", -1);
        for (int i = 0; i < cColTypeCount; ++i) {
            TColor c = Ini.ReadInteger(cEnvSecColours, ColourKeyName(cColTypes[i].KeyNo), cColTypes[i].Default);
            // A stored -1 becomes 0 here, whereas ApplyColorSet takes it over as it is.
            Colours[i] = c == -1 ? 0 : c;
        }
        // Reset only together with the colours: when they are kept, the record of a change by hand
        // must stay as well.
        ColoursChangedByHand = false;
    }
}

void TEnvironmentSettings::LoadFromFile(std::string_view Path, bool KeepColours) {
    TMemIniFile ini(Path);
    LoadFromIni(ini, KeepColours);
}

// Changes only the ini object; reaching the disk takes an UpdateFile by the caller, as in
// SaveToFile.
void TEnvironmentSettings::SaveToIni(TMemIniFile& Ini, bool NoColours) const {
    for (size_t i = 0; i < fKeys.size(); ++i) {
        const TEnvKeyDef& d = fKeys[i];
        if (!d.Written) continue;
        // One held value feeds three keys: 1_柱 is written as 0_柱, 1_柱 and 2_柱. Only the 1_ key is
        // read again, so the other two always follow it.
        if (d.Section == cEnvSecTally && d.Key.starts_with("1_")) {
            std::string type = d.Key.substr(2);
            for (const char* p : {"0_", "1_", "2_"}) Ini.WriteString(d.Section, p + type, fValues[i]);
            continue;
        }
        Ini.WriteString(d.Section, d.Key, fValues[i]);
    }
    // Both forms are written from the one flag, so they agree whichever of them a reader uses.
    for (int m = 0; m < mkCount; ++m) {
        Ini.WriteBool(cEnvSecCommon, kMarkBool[m], MarkCircle[m]);
        Ini.WriteInteger(cEnvSecCommon, kMarkInt[m], MarkCircle[m] ? 1 : 2);
    }
    for (const TEnvInputSizeRow& r : InputSizes)
        Ini.WriteString(cEnvSecInputSize, r.Name,
                        Format("%d,%d,%d,%d", r.Codes[0], r.Codes[1], r.Codes[2], r.Codes[3]));
    if (!NoColours) {
        // Colours changed by hand no longer match their set, so the file gets -1; ColourSetIndex
        // itself keeps its value in memory.
        Ini.WriteInteger(cEnvSecColours, "配色番号", ColoursChangedByHand ? -1 : ColourSetIndex);
        for (int i = 0; i < cColTypeCount; ++i)
            Ini.WriteInteger(cEnvSecColours, ColourKeyName(cColTypes[i].KeyNo), Colours[i]);
    }
}

void TEnvironmentSettings::SaveToFile(std::string_view Path, bool NoColours) const {
    // Opening the existing file first brings in the keys this class does not own, so the update
    // writes them back along with the new values.
    TMemIniFile ini(Path);
    SaveToIni(ini, NoColours);
    ini.UpdateFile();
}
