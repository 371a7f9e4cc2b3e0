/*
 * Holds the settings and names behind the drawings: paper layout per drawing kind, the codes of
 * members and the rules for their numbers. TProcessEnv::Load opens one ini file and lets each
 * TPaperRec read the section of its kind, with a default for each missing key. The name tables are
 * joined by position alone: a kind or member index selects the matching entry in each of them.
 * Many of these strings are also ini sections or keys, so a changed spelling loses the stored
 * setting. TEnvironSet keeps the prefixes and start numbers of the kinds, the sort of values
 * FormatMemberNumber turns into a text.
 */
#include "core/shapes/paper_layout.h"

#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }

}  // namespace

// The position is the drawing kind, in the same order as DrawingKindShortNames. A kind added to
// cKinds needs a string in both arrays, because an entry left out would be a null pointer.
const std::array<const char*, TProcessEnv::cKinds> DrawingKindSections = {
    "柱加工図",         "梁加工図",         "土台加工図",       "大引加工図",         "棟木加工図",
    "母屋加工図",       "小屋束加工図",     "根太加工図",       "根太掛加工図",       "隅木加工図",
    "谷木加工図",       "登り梁加工図",     "垂木加工図",       "床合板加工図",       "野地合板加工図",
    "筋違い加工図",     "筋違い加工図(確認)", "火打ち加工図",   "破風加工図",         "鼻隠し加工図",
    "間柱加工図",       "切妻間柱加工図",   "頭つなぎ加工図",   "間柱受材加工図",     "窓台加工図",
    "まぐさ加工図",     "方立加工図",       "天井根太加工図",   "なし",               "入り隅調整材加工図",
    "床合板板取図",     "野地合板板取図",   "断熱材加工図",     "面材加工図",         "断熱材板取図",
    "面材板取図",       "門型柱加工図",     "門型梁加工図",     "壁パネル組立図",     "壁面材加工図",
    "壁断熱材加工図",   "壁面材板取加工図", "壁断熱材板取加工図", "壁パネル枠材加工図", "笠木加工図"};

// Also used as ini keys by DrawingKindKey, so a spelling meant only for display belongs in
// DrawingKindName.
const std::array<const char*, TProcessEnv::cKinds> DrawingKindShortNames = {
    "柱",       "梁",       "土台",           "大引",           "棟木",     "母屋",     "小屋束",   "根太",
    "根太掛",   "隅木",     "谷木",           "登り梁",         "垂木",     "床",       "野地合板", "筋違い",
    "筋違い(確認)", "火打ち", "破風",         "鼻隠し",         "間柱",     "切妻間柱", "頭つなぎ", "間柱受材",
    "窓台",     "まぐさ",   "方立",           "天井根太",       "なし",     "入り隅調整材", "床合板(板取)",
    "野地合板(板取)", "断熱材", "面材",       "断熱材(板取)",   "面材(板取)", "門型柱", "門型梁",   "壁パネル",
    "壁面材",   "壁断熱材", "壁面材(板取)",   "壁断熱(材板取)", "壁枠材",   "笠木"};

// Indexed by the result of MemberCodeIndex, with entry 0 for an unknown member. New codes go at
// the end, or the numbers returned there no longer fit.
const std::array<const char*, 49> MemberCodes = {
    "",   "FO", "OB", "PK", "PA", "PT", "PD", "PB", "PS", "PJ", "BE", "BM", "BD", "AB", "HH", "RH", "MH",
    "CH", "VH", "DT", "HB", "ND", "HF", "HN", "SJ", "MP", "KM", "AT", "MU", "MD", "MM", "HO", "TN",
    "NG", "MO", "IC", "YX", "SX", "TX", "GP", "KP", "BP", "GX", "KX", "BX", "TP", "YG", "CP", "CX"};

// Runs parallel to MemberCodes: index 3 is "PK" there and 管柱 here.
const std::array<const char*, 49> MemberCodeNames = {
    "不明",     "土台",       "大引き",       "管柱",         "管柱(単板貼)", "通し柱",         "独立柱",
    "ベランダ柱", "吊束",     "地束",         "梁",           "構造まぐさ",   "構造窓台",       "登り梁",
    "小屋束",   "棟木",       "母屋",         "隅木",         "谷木",         "垂木",           "火打ち",
    "根太",     "破風",       "鼻隠し",       "筋違い",       "間柱",         "切妻間柱",       "頭つなぎ",
    "間柱受材", "窓台",       "まぐさ",       "方立",         "天井根太",     "野地合板",       "開口上下間柱",
    "入り隅調整材", "床断熱材", "外気面床断熱材", "天井断熱材", "外壁面材",     "開口外壁面材",   "ﾊﾞﾙｺﾆｰ外壁面材",
    "外壁断熱材", "開口外壁断熱材", "ﾊﾞﾙｺﾆｰ外壁断熱材", "天井面材", "床合板",   "矢切り面材",     "矢切り断熱材"};

// ------------------------------------------------------------------ TPaperRec

void TPaperRec::ReadSection(const TMemIniFile& Ini, std::string_view S) {
    // These two kinds differ from the rest only in two defaults: 8 rows instead of 5, and a second
    // split length of 200000 instead of 0.
    const bool tall = S == "柱加工図" || S == "小屋束加工図";
    Used = Ini.ReadBool(S, "使用フラグ", false);
    Machined = Ini.ReadBool(S, "加工フラグ", true);
    Paper = Ini.ReadString(S, "用紙", "A3横");
    PaperLeft = Ini.ReadFloat(S, "用紙左下x", 0);
    PaperBottom = Ini.ReadFloat(S, "用紙左下y", 0);
    PaperRight = Ini.ReadFloat(S, "用紙右上x", 42000);
    PaperTop = Ini.ReadFloat(S, "用紙右上y", 29700);
    // The paper corners must be read first, because the area defaults lie 2000 inside them. With
    // no keys set the area runs from 2000 to 40000 across and from 2000 to 27700 up; a stored
    // right edge of 84000 moves the default area edge to 82000.
    AreaLeft = Ini.ReadFloat(S, "領域左下x", PaperLeft + 2000);
    AreaBottom = Ini.ReadFloat(S, "領域左下y", PaperBottom + 2000);
    AreaRight = Ini.ReadFloat(S, "領域右上s", PaperRight - 2000);
    AreaTop = Ini.ReadFloat(S, "領域右上y", PaperTop - 2000);
    ScaleX = Ini.ReadInteger(S, "縮尺x", 30);
    ScaleY = Ini.ReadInteger(S, "縮尺y", 30);
    DimLeaderSize = Ini.ReadFloat(S, "寸法線引出しサイズ", 200);
    DimText = Ini.ReadFloat(S, "寸法文字", 200);
    FrameHeight = Ini.ReadFloat(S, "枠縦幅", 1000);
    FrameWidthHistory = Ini.ReadFloat(S, "枠横幅（履歴欄）", 5000);
    FrameWidthScale = Ini.ReadFloat(S, "枠横幅（縮尺欄）", 1500);
    FrameWidthName = Ini.ReadFloat(S, "枠横幅（名称欄）", 7000);
    FrameWidthBlank = Ini.ReadFloat(S, "枠横幅（空白欄）", 6000);
    FrameWidthNumber = Ini.ReadFloat(S, "枠横幅（番号欄）", 1500);
    FrameTextSize = Ini.ReadFloat(S, "枠文字サイズ", 600);
    TextSizeAxis = Ini.ReadFloat(S, "文字サイズ（通り番付）", 450);
    TextSizeMaterial = Ini.ReadFloat(S, "文字サイズ（材情報）", 350);
    TextSizeDim = Ini.ReadFloat(S, "文字サイズ（寸法文字）", 250);
    TextSizeSecondary = Ini.ReadFloat(S, "文字サイズ（羽柄用）", 250);
    TextSizeFrameMember = Ini.ReadFloat(S, "文字サイズ（枠材用）", 300);
    const double heights[4] = {1000, 1500, 4000, 600};
    // The digits in these keys are full-width, while the offset keys further down use half-width
    // ones. A key typed in the other width is not found and gives the default.
    const char* heightKeys[4] = {"部材枠縦幅１", "部材枠縦幅２", "部材枠縦幅３", "部材枠縦幅４"};
    for (int i = 0; i < 4; ++i) MemberFrameHeight[i] = Ini.ReadFloat(S, heightKeys[i], heights[i]);
    const double widths[3] = {5000, 2000, 2500};
    const char* widthKeys[3] = {"部材枠横幅１", "部材枠横幅２", "部材枠横幅３"};
    for (int i = 0; i < 3; ++i) MemberFrameWidth[i] = Ini.ReadFloat(S, widthKeys[i], widths[i]);
    SplitLength1 = Ini.ReadFloat(S, "分割判断長さ１", 300000);
    SplitLength2 = Ini.ReadFloat(S, "分割判断長さ２", tall ? 200000 : 0);
    Rows = Ini.ReadInteger(S, "行数", tall ? 8 : 5);
    Columns = Ini.ReadInteger(S, "列数", 3);
    DimLineWidth = Ini.ReadInteger(S, "寸法_線太", 1);
    DimTextStyle = Ini.ReadInteger(S, "寸法_文字", 3);
    DimClear = Ini.ReadInteger(S, "寸法_ｸﾘｱ", 5);
    DimStop = Ini.ReadInteger(S, "寸法_止め", 0);
    DimStopLength = Ini.ReadInteger(S, "寸法_止め（長さ）", 5);
    DimStopAngle = Ini.ReadInteger(S, "寸法_止め（角度）", 0);
    const char* offsetKeys[3] = {"寸法_ｵﾌｾｯﾄ1", "寸法_ｵﾌｾｯﾄ2", "寸法_ｵﾌｾｯﾄ3"};
    for (int i = 0; i < 3; ++i) DimOffset[i] = Ini.ReadInteger(S, offsetKeys[i], 0);
    DimDecimalPosition = Ini.ReadInteger(S, "寸法_小数点（位置）", 0);
    DimDecimalMethod = Ini.ReadInteger(S, "寸法_小数点（方法）", 0);
    DimDecimalRaised = Ini.ReadInteger(S, "寸法_小数点（肩上）", 0);
    DimDecimalText = Ini.ReadInteger(S, "寸法_小数点（文字）", 2);
}

void TPaperRec::LoadDefaults() {
    TMemIniFile ini("");
    // No drawing kind has this section name, so the defaults stay written in ReadSection alone. It
    // is not one of the tall kinds either, which makes the defaults 5 rows and a second split
    // length of 0.
    ReadSection(ini, "xxx");
}

// ---------------------------------------------------------------- TProcessEnv

TProcessEnv::TProcessEnv() = default;

// Hands out the stored record itself, so changes through the reference stay in the environment. An
// index outside 0 to cKinds - 1 raises ERangeError.
TPaperRec& TProcessEnv::GetPaper(int Index) {
    if (Index < 0 || Index >= cKinds) RangeError();
    return fPapers[static_cast<size_t>(Index)];
}

const TPaperRec& TProcessEnv::GetPaper(int Index) const {
    if (Index < 0 || Index >= cKinds) RangeError();
    return fPapers[static_cast<size_t>(Index)];
}

void TProcessEnv::Load(std::string_view Folder) {
    TMemIniFile ini(Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + "Kmake.ini");
    DrawingsUsed = ini.ReadBool("加工図", "使用", false);
    // Each kind is read, even if its section is missing, so no record keeps values from an earlier
    // Load.
    for (int i = 0; i < cKinds; ++i) fPapers[static_cast<size_t>(i)].ReadSection(ini, DrawingKindSections[static_cast<size_t>(i)]);
}

// ------------------------------------------------------------- member codes

int MemberCodeIndex(int MemberType, int MemberKind, int ColumnSub) {
    // The type picks the entry, and for some types the kind refines it; ColumnSub counts only for
    // type 0, kind 1. So 0, 1, 2 gives 4 ("PA"), while 0, 1 with another ColumnSub gives 3 ("PK").
    // An unknown type gives 0.
    switch (MemberType) {
        case 0:
            switch (MemberKind) {
                case 1: return ColumnSub == 2 ? 4 : 3;
                case 2: return 7;
                case 3: return 6;
                case 9: return 8;
                case 10: return 9;
                // A kind not listed here counts as 通し柱 (5), not as unknown.
                default: return 5;
            }
        case 1: return MemberKind == 2 ? 11 : MemberKind == 3 ? 12 : 10;
        case 2: return 1;
        case 3: return 2;
        case 4: return 15;
        case 5: return 16;
        case 6: return 14;
        case 7: return 21;
        case 9: return 17;
        case 10: return 18;
        case 11: return 13;
        case 12: return 19;
        case 14:
        case 31: return 33;
        case 15: return 24;
        case 17: return 20;
        case 18: return 22;
        case 19: return 23;
        case 20: return (MemberKind == 1 || MemberKind == 2 || MemberKind == 5) ? 34 : 25;
        case 21: return 26;
        case 22: return 27;
        case 23: return 28;
        case 24: return 29;
        case 25: return 30;
        case 26: return 31;
        case 27: return 32;
        case 29: return 35;
        case 30: return 46;
        case 32:
        case 34: {
            // Indexed by the kind, so the range test must come before the lookup. Kinds 3 and 6
            // share entry 42; a kind outside 0 to 6 is unknown.
            constexpr int map[7] = {36, 37, 38, 42, 43, 44, 42};
            return MemberKind >= 0 && MemberKind <= 6 ? map[MemberKind] : 0;
        }
        case 33:
        case 35:
            switch (MemberKind) {
                case 2: return 45;
                case 3: return 39;
                case 4: return 40;
                case 5: return 41;
                // Same entry as kind 3, just as kinds 3 and 6 agree in the table above.
                case 6: return 39;
                default: return 0;
            }
        default: return 0;
    }
}

std::string DrawingKindName(int Index) {
    if (Index < 0 || Index >= TProcessEnv::cKinds) RangeError();
    // The display name may differ from the short name: kind 3 is stored as 大引 but shown as 大引き.
    if (Index == 3) return "大引き";
    if (Index == 15) return "筋違い";
    if (Index == 18) return "破風下地";
    return DrawingKindShortNames[static_cast<size_t>(Index)];
}

std::string DrawingKindKey(const TMemIniFile* Ini, std::string_view Section, int Index) {
    if (Index < 0 || Index >= TProcessEnv::cKinds) RangeError();
    std::string key = DrawingKindShortNames[static_cast<size_t>(Index)];
    // Two kinds have a second spelling of their key, returned when the ini lacks the first. It is
    // not looked up itself, so the caller's read still needs a default. Without an ini the short
    // name is returned.
    if (Ini && !Ini->ValueExists(Section, key)) {
        if (Index == 15) return "筋交い";
        if (Index == 16) return "筋交い確認用";
    }
    return key;
}

bool FormatMemberNumber(int Format, int Digits, std::string_view Prefix, int Start, int Floor, int Number,
                        std::string& Text) {
    // Start is the number given to member 1: with Start 101, member 3 becomes 103.
    const int n = Number + Start - 1;
    const std::string p(Prefix);
    // The digit count comes from an ini file; an absurd one must not build
    // a text of millions of zeros.
    Digits = Digits < 0 ? 0 : Digits > 20 ? 20 : Digits;
    switch (Format) {
        // The leading :: is needed because the parameter hides the function Format. Digits pads
        // with zeros and never cuts: prefix "K", floor 2, 3 digits and n = 5 give "K2005", and n =
        // 1234 gives "K21234". The same input as 5 gives "K005", "2K005", "2005" and "005" in the
        // formats below.
        case 0: Text = ::Format("%s%1d%.*d", p, Floor, Digits, n); return true;
        case 1: Text = ::Format("%s%.*d", p, Digits, n); return true;
        case 2: Text = ::Format("%1d%s%.*d", Floor, p, Digits, n); return true;
        case 3: Text = ::Format("%1d%.*d", Floor, Digits, n); return true;
        case 4: Text = ::Format("%.*d", Digits, n); return true;
        default: Text.clear(); return false;
    }
}

// ---------------------------------------------------------------- TEnvironSet

const std::array<const char*, TEnvironSet::cKinds> TEnvironSet::cKindNames = {
    "柱", "通柱", "管柱", "ベ柱", "独柱", "間柱", "床柱", "吊束", "束", "土台",
    "大引", "梁", "棟木", "母屋", "隅木", "谷木", "登り梁", "根太", "壁", "床"};
// Parallel to cKindNames. Letters repeat, as "G" for 独柱, 床柱 and 吊束, so a prefix does not identify
// the kind.
const std::array<const char*, TEnvironSet::cKinds> TEnvironSet::cDefaultPrefixes = {
    "C", "L", "K", "B", "G", "M", "G", "G", "T", "D", "O", "H", "N", "M", "S", "T", "B", "N", "", ""};

TEnvironSet::TEnvironSet(std::string_view FileName) {
    // Needed only during the load; the set keeps no tie to the file, and saving takes a target
    // again.
    TMemIniFile ini(FileName);
    Load(ini);
}

TEnvironSet::TEnvironSet(const TMemIniFile& Ini) { Load(Ini); }

bool TEnvironSet::Load(const TMemIniFile& Ini) {
    Format = Ini.ReadInteger("割付番号", "番号形式", 0);
    Digits = Ini.ReadInteger("割付番号", "番号桁数", 3);
    for (size_t k = 0; k < cKinds; ++k) {
        // The key is built from the kind's name, such as 文字_柱 for the prefix and 始番_柱 for the
        // start number. Save must build the same keys, or stored values would not be found again.
        Prefix[k] = Ini.ReadString("割付番号", std::string("文字_") + cKindNames[k], cDefaultPrefixes[k]);
        Start[k] = Ini.ReadInteger("割付番号", std::string("始番_") + cKindNames[k], 1);
    }
    Loaded = true;
    // Each value has just been replaced, so edits not yet saved are gone.
    Modified = false;
    return true;
}

// Writes into the ini object only. A caller that passes its own must call UpdateFile for the
// values to reach the disk, as SaveToFile does.
bool TEnvironSet::Save(TMemIniFile& Ini) {
    Ini.WriteInteger("割付番号", "番号形式", Format);
    Ini.WriteInteger("割付番号", "番号桁数", Digits);
    for (size_t k = 0; k < cKinds; ++k) {
        Ini.WriteString("割付番号", std::string("文字_") + cKindNames[k], Prefix[k]);
        Ini.WriteInteger("割付番号", std::string("始番_") + cKindNames[k], Start[k]);
    }
    Modified = false;
    return true;
}

bool TEnvironSet::SaveToFile(std::string_view FileName) {
    // Opens the existing file first, so its other sections are kept when UpdateFile writes the
    // whole file back.
    TMemIniFile ini(FileName);
    Save(ini);
    ini.UpdateFile();
    return true;
}
