#include "core/settings/nc_machine_settings.h"

#include "core/settings/hardware_rows.h"

#include <algorithm>
#include <vector>

#include "core/masters/master_base.h"
#include "core/settings/nc_settings_text.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/paper_layout.h"
#include "geometry/tolerance.h"
#include "platform/ini_counts.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

const std::array<const char*, 11> cKouhouNames = {"木建技研", "トステム", "ＨＳメタル", "光洋",     "クレテック", "テックワン",
                                                   "ＴＳ工法", "ＪＳメタル", "計算専用",   "BES-T構法", "APS工法"};

const char* GetOutputKindKey(int Index) { return DrawingKindShortNames.at(static_cast<size_t>(Index)); }

namespace {

double Length(const TMemIniFile& ini, const std::string& sec, const char* key, const char* def) {
    return ReadInnerLength(ini, sec, key, def);
}

uint8_t Small(const TMemIniFile& ini, const std::string& sec, const char* key, int def) {
    const Integer v = ini.ReadInteger(sec, key, def);
    // Kept in a byte: 256 would read as 0.
    if (v < 0 || v > 255) ini.NoteUnfit(sec, key);
    return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu);
}

// How a row's reader splits it: as comma text (blanks separate too,
// quotes group), at each comma alone, or at each comma with quoted fields
// read whole.
enum class TRowSplit { CommaText, Commas, QuotedCommas };

// The numbered rows of Section that Fits refuses are noted by their key,
// each split as its reader splits it.
template <class F>
void NoteRows(const TMemIniFile& ini, const std::string& sec, TRowSplit Split, F&& Fits) {
    for (Integer i : HeldNumbersUpTo(NumberedKeys(ini, sec), ini.ReadInteger(sec, "数", 0))) {
        const std::string key = std::to_string(i);
        const std::string row = ini.ReadString(sec, key, "");
        TStringList f;
        if (Split == TRowSplit::Commas)
            SplitCommaText(row, f, true);
        else if (Split == TRowSplit::QuotedCommas)
            SplitHardwareRowFields(row, f);
        else
            f.SetCommaText(row);
        if (!Fits(f)) ini.NoteUnfit(sec, key);
    }
}

// The numbered rows of Section whose fields the NC readers take as lengths
// by their digits ("1e3" as 13 mm): a row with such a field in another
// form is noted. Lengths gives the indexes of a row's length fields.
template <class F>
void NoteRowLengths(const TMemIniFile& ini, const std::string& sec, TRowSplit Split, F&& Lengths) {
    NoteRows(ini, sec, Split, [&Lengths](const TStringList& f) {
        for (int n : Lengths(f))
            if (n < f.Count() && !InnerLengthTextFits(f[n])) return false;
        return true;
    });
}

// A field its reader converts strictly: text that is no number (or no
// whole number in Low..High) would stop the run with no key named.
bool NumberField(const std::string& Text) {
    Extended v = 0;
    return TryStrToFloat(Trim(Text), v);
}
bool WholeField(const std::string& Text, Integer Low, Integer High) {
    Integer v = 0;
    return TryStrToInt(Trim(Text), v) && v >= Low && v <= High;
}

void NumberedList(const TMemIniFile& ini, const std::string& sec, TStringList& list) {
    list.Clear();
    for (Integer i : HeldNumbersUpTo(NumberedKeys(ini, sec), ini.ReadInteger(sec, "数", 0))) {
        std::string v = ini.ReadString(sec, std::to_string(i), "");
        if (!v.empty()) list.Add(v);
    }
}

}  // namespace

TMachineIni::TMachineIni(const std::string& MasterDir, const std::string& MakerName, std::vector<std::string>* Problems) {
    Load(MasterDir, MakerName, Problems);
}

void TMachineIni::Load(const std::string& MasterDir, const std::string& MakerName, std::vector<std::string>* Problems) {
    const std::shared_ptr<const TMemIniFile> held =
        CachedIniFile(MasterDir.empty() ? std::string() : MasterDir + "/NCMaker.ini");
    const TMemIniFile& ini = *held;
    const std::string set = MakerName + "_設定";
    ColmX = Small(ini, set, "柱X", 1);
    ColmY = Small(ini, set, "柱Y", 1);
    ColmZ = Small(ini, set, "柱Z", 1);
    BeamX = Small(ini, set, "梁X", 1);
    BeamY = Small(ini, set, "梁Y", 1);
    BeamZ = Small(ini, set, "梁Z", 1);
    ColmFR = Small(ini, set, "柱FR", 0);
    BeamFR = Small(ini, set, "梁FR", 0);
    FaceInfo = Small(ini, set, "面情報", 0);
    JDFile = Small(ini, set, "JDFile", 0);
    ZaiLong = Small(ini, set, "ZaiLong", 0);
    ZahoriDiameter = Length(ini, set, "座堀直径", "50");
    ZahoriDepth = Length(ini, set, "座堀深さ", "5");
    ApsHousingWidth = Length(ini, set, "APS大入れ横幅", "60");
    ApsAriNeckDepth = Length(ini, set, "APS蟻首深さ", "18");
    MinHorzLength = Length(ini, set, "横材最小長さ", "770");
    HorzJoinLength = Length(ini, set, "横材結合長さ", "850");
    SawWidth = Length(ini, set, "ノコ幅", "6");
    if (MinHorzLength + SawWidth > HorzJoinLength + 1e-4) HorzJoinLength = MinHorzLength + SawWidth + 10000;
    FolderSplit = Small(ini, set, "フォルダ分け", 0);
    FeedDirection = Small(ini, set, "投入方向", 0);
    OutputLength = Length(ini, set, "出力長さ", "720");
    ZahoriDiameterF = Length(ini, set, "座堀直径F", "60");
    ZahoriDepthF = Length(ini, set, "座堀深さF", "35");
    HoleDiameterF = Length(ini, set, "穴直径F", "12");
    HoleDepthF = Length(ini, set, "穴深さF", "20");
    PurlinSplice = ini.ReadBool(set, "母屋継ぎ", false);
    ColmLengthCorrection = Length(ini, set, "柱材加工長補正値", "0");
    HorzLengthCorrection = Length(ini, set, "横架材加工長補正値", "0");
    EndCutReference = ini.ReadFloat(set, "端切り基準値", 20);

    const std::string mark = MakerName + "_記号";
    MarkColmFoot = ini.ReadString(mark, "柱脚", "F");
    MarkColmHead = ini.ReadString(mark, "柱頭", "R");
    MarkSouth = ini.ReadString(mark, "南", "S");
    MarkNorth = ini.ReadString(mark, "北", "N");
    MarkEast = ini.ReadString(mark, "東", "E");
    MarkWest = ini.ReadString(mark, "西", "W");
    MarkStart = ini.ReadString(mark, "始点", "F");
    MarkEnd = ini.ReadString(mark, "終点", "R");
    MarkNear = ini.ReadString(mark, "手前", "H");
    MarkFar = ini.ReadString(mark, "奥", "M");
    MarkTop = ini.ReadString(mark, "上", "T");
    MarkBottom = ini.ReadString(mark, "下", "B");

    NumberedList(ini, MakerName + "_加工", KakoList);
    NumberedList(ini, MakerName + "_金物", KanaList);
    NumberedList(ini, MakerName + "_引張", HippariList);
    NumberedList(ini, MakerName + "_持たせ", MotaseList);

    TStringList methods;
    const std::string kouhou = MakerName + "_工法";
    NumberedList(ini, kouhou, methods);
    KouhouList.Clear();
    for (const auto& entry : methods) {
        Integer n = -1;
        if (!TryStrToInt(entry.text, n) || n < 0 || n > 10) {
            AddProblem(Problems, "[" + kouhou + "] の「" + entry.text + "」は工法番号 0～10 ではないため読み飛ばしました。");
            continue;
        }
        KouhouList.AddObject(cKouhouNames[static_cast<size_t>(n)], n);
    }

    const std::string out = MakerName + "_出力";
    for (int i = 0; i < cOutputKindCount; ++i) {
        std::string key = GetOutputKindKey(i);
        if (i == 15 && !ini.ValueExists(out, key)) key = "筋交い";
        if (i == 16 && !ini.ValueExists(out, key)) key = "筋交い確認用";
        Outputs[static_cast<size_t>(i)] = ini.ReadBool(out, key, false);
    }

    const std::string print = MakerName + "_印字";
    PrintVertStart = Length(ini, print, "縦材_先端", "0");
    PrintVertMiddle = Length(ini, print, "縦材_中間", "0");
    PrintVertEnd = Length(ini, print, "縦材_後端", "0");
    PrintHorzStart = Length(ini, print, "横材_先端", "0");
    PrintHorzMiddle = Length(ini, print, "横材_中間", "0");
    PrintHorzEnd = Length(ini, print, "横材_後端", "0");

    NumberedList(ini, MakerName + "_番付コード", BantukeCodeList);
    NumberedList(ini, MakerName + "_柱もたせ", ColmMotaseList);
    HDHoleEndTolerance = Length(ini, MakerName + "_許容範囲", "HD孔端部", "100");
    BraceMetalName = ini.ReadString(MakerName + "_名称", "筋違い金物", cDefaultBraceMetalName);
    NumberedList(ini, MakerName + "_APS蟻高さ", ApsAriHeights);
    NumberedList(ini, MakerName + "_APS兜高さ", ApsKabutoHeights);
    NumberedList(ini, MakerName + "_APS茶臼高さ", ApsChausuHeights);
    NumberedList(ini, MakerName + "_APS蟻継高さ", ApsAriTugiHeights);

    // Rows "size,height": the machining finds the size as text and reads
    // the height by its digits, the row cut at its commas alone.
    for (const char* aps : {"_APS蟻高さ", "_APS兜高さ", "_APS茶臼高さ", "_APS蟻継高さ"})
        NoteRowLengths(ini, MakerName + aps, TRowSplit::Commas,
                       [](const TStringList&) { return std::vector<int>{0, 1}; });
    // Rows "limit,minimum" (mm), the minimum 0 when missing; the bearing
    // match reads them as comma text.
    NoteRows(ini, MakerName + "_柱もたせ", TRowSplit::CommaText, [](const TStringList& f) {
        return f.Count() > 0 && NumberField(f[0]) && (f.Count() < 2 || NumberField(f[1]));
    });
    // 丸仲Kuretec's hardware rows hold the record codes of the fittings
    // below and above in their fourth and fifth fields: a signed byte each.
    // Its writer cuts a row at its commas alone (the master names hold
    // blanks), a quoted field read to its closing quote, and takes a field
    // that is not empty as a whole number.
    if (MakerName == "丸仲Kuretec")
        NoteRows(ini, MakerName + "_金物", TRowSplit::QuotedCommas, [](const TStringList& f) {
            for (int n : {3, 4})
                if (n < f.Count() && !f[n].empty() && !WholeField(f[n], -128, 127)) return false;
            return true;
        });
    // 城南製作所's processing rows hold the hardware offset in their sixth
    // field, its holding rows a count and then (name, length, flag) each.
    if (MakerName == "城南製作所") {
        // Both read as comma text by its writer.
        NoteRowLengths(ini, MakerName + "_加工", TRowSplit::CommaText,
                       [](const TStringList&) { return std::vector<int>{5}; });
        NoteRowLengths(ini, MakerName + "_持たせ", TRowSplit::CommaText, [](const TStringList& f) {
            std::vector<int> at;
            Integer n = 0;
            if (f.Count() > 1 && TryStrToInt(Trim(f[1]), n))
                for (Integer k = 0; k < n && 3 + 3 * k < f.Count(); ++k) at.push_back(static_cast<int>(3 + 3 * k));
            return at;
        });
    }
}

bool TMachineIni::MatchColumnBearing(double A, double B) const {
    TStringList items;
    for (const auto& entry : ColmMotaseList) {
        items.SetCommaText(entry.text);
        // A row that is no number is noted at the load; the commands refuse it.
        Extended p = 0, q = 0;
        if (items.Count() == 0 || !TryStrToFloat(Trim(items[0]), p)) continue;
        if (items.Count() > 1 && !TryStrToFloat(Trim(items[1]), q)) continue;
        if (LessEqEps(A, static_cast<double>(p), 1e-4) && LessEqEps(static_cast<double>(q), B, 1e-4)) return true;
    }
    return false;
}

void SplitHardwareRowFields(std::string_view Row, TStringList& Fields) {
    Fields.Clear();
    size_t p = 0;
    while (true) {
        std::string field;
        if (p < Row.size() && Row[p] == '"') {
            if (Row.find('"', p + 1) == std::string_view::npos) {
                field = std::string(Row.substr(p + 1));
                p = Row.size();
            } else {
                field = AnsiExtractQuotedStr(Row, p, '"');
            }
        }
        const size_t comma = Row.find(',', p);
        field += std::string(Row.substr(p, comma == std::string_view::npos ? std::string_view::npos : comma - p));
        Fields.Add(field);
        if (comma == std::string_view::npos) return;
        p = comma + 1;
    }
}
