/*
 * Gives the printed text of one item of a tally record, and the names behind the category, member
 * type, item and report numbers. GetItemText is the central switch: it takes values from the
 * record, the material from the master lists, and settings and owner data read anew on each call.
 * The CSV export finds its tokens and its template section through the same name tables, so these
 * strings are also lookup keys. Lengths, prices and amounts of zero come out empty.
 */
#include "tally/tally_item_texts.h"

#include <array>
#include <cmath>

#include "core/settings/feature_switches.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/paths/version_info.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "tally/tally_layout.h"
#include "tally/tally_settings.h"

namespace {

// The position is the item kind. CSV templates write these names between "$" signs, so changing
// one stops existing templates from matching. A name missing at the end compiles and leaves a null
// pointer.
constexpr std::array<const char*, cTallyItemKinds> cItemNames = {
    "なし", "固定文字", "日付", "工事名称", "区分", "種類", "階", "名称", "割付名称", "材種",
    "等級", "Ｗ", "Ｈ", "Ｌ", "数量", "単位", "単価", "通り芯", "木取単品長さ", "木取単品名称",
    "定尺", "四角線", "直線", "ページ", "部材合計", "残材長", "帳票タイトル", "鋸幅", "端切", "事業所名",
    "記録様式番号", "工事コード", "金額", "材積", "備考", "備考(木取り)", "加工番号", "加工番号(木取り)", "行番号",
    "割付番号(木取り)", "パネル種類", "施主名", "納入先", "SEQ", "鋸アサリ巾", "梱包G", "担当者", "日時", "Version",
    "種類2", "汎用情報1", "木取り汎用情報1", "箱数量", "箱数計算", "箱数余り"};

constexpr std::array<const char*, cTallyCategories> cCategoryNames = {
    "軸組材", "屋根材", "羽柄材", "面材", "仕口", "金物", "壁パネル合板", "壁パネル断熱", "壁パネル枠材", "共通部材"};

// The position is the member type stored in the records and switched on in MemberTypeToTallyType;
// inserting a name in the middle would shift all later types.
constexpr std::array<const char*, cTallyMemberTypes> cMemberTypeNames = {
    "柱", "梁", "合わせ梁", "土台", "大引き", "根太", "根太掛け", "基礎束", "小屋束", "棟木",
    "母屋", "隅木", "谷木", "登り梁", "垂木", "鼻隠し", "破風下地板", "転び止", "垂木繋ぎ", "端部仕口",
    "羽子板ﾎﾞﾙﾄ", "片引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄ", "間柱", "窓まぐさ", "窓台", "方立て", "床", "金物", "火打ち",
    "間柱受け材", "切妻間柱", "筋違い", "頭つなぎ", "天井根太", "メガネﾎﾞﾙﾄ", "入り隅調整材", "面材受材", "丸太梁",
    "板取床", "板取野地", "補強柱", "床開口部根太", "ワンモア根太", "ﾌﾗｯﾄ和室下地材", "仮筋交貫", "ダイライト受(土台)",
    "ダイライト受(胴差・桁)", "外壁フカシ材(ﾀﾞｲﾗｲﾄ受70)", "外壁フカシ材(ﾀﾞｲﾗｲﾄ受90)", "外壁フカシ材(ｱﾚｸﾞｰﾙ)",
    "通気層胴縁", "通気層胴縁 合い欠き", "通気層胴縁 横下地", "通気層貫 合い欠き", "通気層貫 横下地",
    "通気層貫 (5ミリ欠き・合い欠き)", "玄関ドア枠下地材", "ねじれ防止材", "合板ガセット", "合板ガセット（勾配有）",
    "換気下地材 乾式タイル", "換気下地材", "換気下地材 乾式", "野縁", "野縁受け", "あて木(野縁)",
    "ポーチバルコニー壁下地", "淀材", "つなぎ材(耐力壁)", "壁縦下地", "下地材", "引き込み壁ふかし材(1本)",
    "引き込み壁ふかし材(2本)", "引き込み壁ふかし材(3本)", "引込壁下地(和室)", "引込壁下地(洋室)", "見切板金下地40",
    "見切板金下地150", "見切板金下地210", "見切板金下地70", "レーン下地", "雨押さえ材(落雪)", "雨押さえ材(ﾌﾗｯﾄ)",
    "雨押さえ材(ﾌﾗｯﾄ105)", "吊木受け", "造作壁下地材", "界壁下地材", "台輪下地", "巾木下地", "窓台まぐさ受け",
    "窓フカシ材", "開口部通気層", "床スペーサー", "笠木", "壁パネル枠材", "断熱材", "パッキン",
    "吊木受け支持用小屋梁", "内部開口補強材", "壁当り受け材", "間柱切妻受材", "吊木"};

// These names are also the section names BuildTallyCsvLines reads in the CSV settings file.
constexpr std::array<const char*, cTallyReportKinds> cReportKindNames = {
    "集計リスト", "木取り表", "木拾い集計表", "金物集計表", "壁パネル集計(パネル別)", "壁パネル集計(木取り)",
    "壁パネル集計(木拾い)", "現場部材集計(パネル別)", "現場部材集計(木取り)", "現場部材集計(木拾い)",
    "壁パネル集計(部位別)", "壁パネル集計(サイズ別)", "現場部材集計(部位別)", "現場部材集計(サイズ別)",
    "壁パネルラベル", "共通部材", "羽柄材", "羽柄材集計表", "短材木取り表", "部材集計表", "梱包グループ明細書"};

template <size_t N>
std::string NameAt(const std::array<const char*, N>& table, int index, const char* what) {
    // A bad number throws here, so GetItemText checks category and member type first and prints an
    // empty text for a record outside the tables.
    if (index < 0 || static_cast<size_t>(index) >= N)
        throw ERangeError(Format("%s の番号 %d が範囲外です。", what, index));
    return table[static_cast<size_t>(index)];
}

// Products of prices and factors land a hair above a whole number.
double CeilPrice(double x) { return std::ceil(static_cast<double>(RoundToPow10(x, -6))); }

std::string IntOrEmpty(Integer v) { return v == 0 ? std::string() : IntToStr(v); }

// Unlike TallyLengthText, a setting of 0 is printed as "0".
std::string SettingLength(double v) { return FloatToStr(RoundToPow10(v, -2)); }

// Without an open project there is no folder to read from, and the text is empty.
std::string OwnerItem(int n) {
    TBuilder b;
    return gDataDir.empty() ? std::string() : b.ReadItem(gDataDir, n);
}

}  // namespace

std::string TallyItemName(int Kind) { return NameAt(cItemNames, Kind, "集計項目"); }
std::string TallyCategoryName(int Category) { return NameAt(cCategoryNames, Category, "区分"); }
std::string TallyMemberTypeName(int MemberType) { return NameAt(cMemberTypeNames, MemberType, "種類"); }
std::string TallyReportKindName(int ReportKind) { return NameAt(cReportKindNames, ReportKind, "帳票"); }

// Rounded before the zero test: 45.678 gives "45.68", while 0.004 becomes 0 and gives an empty
// text.
std::string TallyLengthText(double Value) {
    Extended v = RoundToPow10(Value, -2);
    if (IsZeroEps(v)) return "";
    return FloatToStr(v);
}

// No decimals and grouped thousands, as in "1,234,567"; the CSV export strips the commas again.
std::string TallyGroupedNumber(double Value) { return FloatToStrF(Value, ffNumber, 18, 0); }

// The material sheet keeps both in one name: "A?B?C" gives material "A" and grade "B", and the
// rest is ignored. Without a "?" the whole name is the material and the grade stays empty. Both
// are cleared first, so a bad index leaves no old text behind.
void GetMaterialGrade(int MasterIndex, std::string& Material, std::string& Grade) {
    Material.clear();
    Grade.clear();
    if (MasterIndex < 0 || !gMasterDataList || MasterIndex >= gMasterDataList->Count() || !gMastSet) return;
    std::string name = gMastSet->GetSheet(0).GetNameOfCode(gMasterDataList->GetItem(MasterIndex)->MaterialCode);
    // '?' is never a trail byte of CP932.
    size_t q = name.find('?');
    Material = name.substr(0, q);
    if (q != std::string::npos) {
        std::string rest = name.substr(q + 1);
        Grade = rest.substr(0, rest.find('?'));
    }
}

// SubRow counts from 1 and picks the piece slot. An item kind or sub row out of range throws,
// whereas a value the record does not have gives an empty text.
std::string GetItemText(int Kind, std::string_view FixedText, int SubRow, int PageNo, std::string_view Title,
                        const TPreData& R) {
    if (Kind < 0 || Kind >= cTallyItemKinds) throw ERangeError(Format("集計項目 %d がありません。", Kind));
    if (SubRow < 1 || SubRow > cTallyPieces) throw ERangeError(Format("木取り行 %d が範囲外です。", SubRow));
    // From the second sub row on, only the items that belong to a piece are printed, so the
    // record's own values are not repeated for each piece.
    if (SubRow > 1 && Kind != kTallyGridAxis && Kind != kTallyPieceLength && Kind != kTallyPieceName &&
        Kind != kTallyPieceNote && Kind != kTallyPieceMachiningNo && Kind != kTallyPieceLayoutNo &&
        Kind != kTallyPieceInfo1)
        return "";
    const size_t k = static_cast<size_t>(SubRow - 1);
    std::string material, grade;
    switch (Kind) {
        case kTallyTextNone: return "";
        case kTallyFixedText: return std::string(FixedText);
        case kTallyDate: return DateToStr(Date());
        case kTallyProjectName: return GetProjectName();
        case kTallyCategory: return R.Category < cTallyCategories ? TallyCategoryName(R.Category) : std::string();
        case kTallyMemberType:
        case kTallyMemberType2:
            return R.MemberType < cTallyMemberTypes ? TallyMemberTypeName(R.MemberType) : std::string();
        case kTallyFloor: return IntOrEmpty(R.Floor);
        case kTallyName: return R.Name.str();
        case kTallyLayoutName: return R.LayoutName.str();
        case kTallyMaterial: GetMaterialGrade(R.MasterIndex, material, grade); return material;
        case kTallyGrade: GetMaterialGrade(R.MasterIndex, material, grade); return grade;
        case kTallyWidth: return TallyLengthText(R.Width);
        case kTallyHeight: return TallyLengthText(R.Height);
        case kTallyLength: return TallyLengthText(R.Length);
        case kTallyCount: return IntOrEmpty(R.Count);
        case kTallyUnit: return R.UnitName.str();
        case kTallyUnitPrice: {
            // The zero test is made on the finished text, so whatever rounds to "0" is left blank.
            std::string s = TallyGroupedNumber(CeilPrice(R.UnitPrice));
            return s == "0" ? std::string() : s;
        }
        case kTallyGridAxis: return R.PieceGrid[k].str();
        case kTallyPieceLength: return TallyLengthText(R.PieceLength[k]);
        case kTallyPieceName:
        case kTallyPieceLayoutNo: return R.PieceName[k].str();
        case kTallyStockLength: return TallyLengthText(R.StockLength);
        case kTallyRectangle:
        case kTallyLine:
        case kTallyVolume:
        case kTallyInfo1:
        case kTallyPieceInfo1: return "";
        // Page 3 gives "3/?0"; the part after the slash is not filled in here. The CSV export
        // passes -1 and gets an empty text.
        case kTallyPage: return PageNo < 0 ? std::string() : IntToStr(PageNo) + "/?0";
        case kTallyTotalLength: return TallyLengthText(R.TotalLength);
        case kTallyRemnantLength: return TallyLengthText(R.RemnantLength);
        case kTallyTitle: return std::string(Title);
        case kTallySawWidth: return SettingLength(TSyukeiEnv().ClearLength);
        case kTallyEndCut: return SettingLength(TSyukeiEnv().EndCutLength);
        case kTallyOfficeName: return TSyukeiEnv().OfficeName;
        case kTallyFormNumber: {
            // The report kind is global state and may be unset, so it is checked before it is used
            // as an index.
            if (gTallyReportKind < 0 || gTallyReportKind >= cTallyReportKinds) return "";
            std::string n = TSyukeiEnv().FormNumbers[static_cast<size_t>(gTallyReportKind)];
            return n.empty() ? std::string() : "記録様式番号:" + n;
        }
        case kTallyProjectCode: return OwnerItem(9);
        case kTallyAmount: {
            // Stays 1 for a price per piece. The record is in millimetres, hence the divisions by
            // 1000 for prices per metre or cubic metre.
            double factor = 1;
            if (R.PriceUnit == 1)
                factor = R.StockLength / 1000;
            else if (R.PriceUnit == 2)
                factor = (R.Width / 1000) * (R.Height / 1000) * (R.StockLength / 1000);
            // Two lengths of 105 x 105 x 4000 at 60000 per cubic metre give 2 * 60000 * 0.0441 =
            // 5292, printed as "5,292". CeilPrice rounds to six decimals first, so floating-point
            // noise does not push that to 5293.
            std::string s = TallyGroupedNumber(CeilPrice(static_cast<double>(R.Count) * R.UnitPrice * factor));
            return s == "0" ? std::string() : s;
        }
        case kTallyNote: return R.Note.str();
        case kTallyPieceNote: return R.PieceNote[k].str();
        case kTallyMachiningNo: return R.MachiningNo.str();
        case kTallyPieceMachiningNo: return R.PieceMachiningNo[k].str();
        case kTallyRowNo: return IntOrEmpty(R.RowNo);
        case kTallyPanelKind: return IntToStr(R.PanelKind);
        case kTallyOwnerName: return OwnerItem(0);
        case kTallyDeliveryTo: return OwnerItem(8);
        // Padded with zeros to four digits: 7 gives "0007", and longer numbers are not cut.
        case kTallySeq: return Format("%.4d", R.Seq);
        case kTallySawSet: return SettingLength(TSyukeiEnv().SawWidth);
        case kTallyPackGroup: return R.PackGroup.str();
        case kTallyPersonInCharge: return OwnerItem(5);
        case kTallyDateTime: return FormatDateTime("yyyy/m/d hh:nn", Now());
        case kTallyVersion: return "Ver" + GetVersionText();
        case kTallyBoxQuantity: return IntToStr(R.BoxQuantity);
        // Full boxes here, loose pieces in the next item: a Count of 25 with 10 to a box gives 2
        // and 5. The test also prevents a division by zero.
        case kTallyBoxCount: return R.BoxQuantity > 0 ? IntToStr(R.Count / R.BoxQuantity) : std::string();
        case kTallyBoxRemainder: return R.BoxQuantity > 0 ? IntToStr(R.Count % R.BoxQuantity) : std::string();
        default: return "";
    }
}
