#pragma once

// The print layouts of the tally sheets (SyukeiPre.ini in the master
// folder, one section per report kind): page settings, areas, texts,
// frames, details, page flags and column positions. Lengths in memory are
// hundredths of a millimetre; the file holds millimetres.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_field.h"
#include "platform/types.h"

#pragma pack(push, 1)
// The 150 bytes the page file carries after its head.
struct TallyPageSettings {
    TText<4> PaperName;
    double PaperStartX, PaperStartY, PaperEndX, PaperEndY;
    double RangeStartX, RangeStartY, RangeEndX, RangeEndY;
    int32_t ScaleX, ScaleY;
    double DimLineSize, DimTextSize, FrameWidth, FrameTextSize;
    TText<40> Title;
};
#pragma pack(pop)
static_assert(sizeof(TallyPageSettings) == 150);
static_assert(offsetof(TallyPageSettings, ScaleX) == 69);
static_assert(offsetof(TallyPageSettings, Title) == 109);

// The kinds of a layout's areas.
enum TTallyAreaKind : Byte {
    kTallyAreaHeader = 0,        // ヘッダー
    kTallyAreaFooter = 1,        // フッター
    kTallyAreaTitle = 2,         // タイトル
    kTallyAreaDataRow = 3,       // データ１行
    kTallyAreaDataRows = 4,      // データ複数
    kTallyAreaSubTotal = 5,      // 小計
    kTallyAreaTotal = 6,         // 合計
    kTallyAreaColumnHeader = 7,  // 列ヘッダー
    kTallyAreaColumnFooter = 8,  // 列フッター
    kTallyAreaBlankRow = 9,      // 空白行
    kTallyAreaSubTotal2 = 10,    // 小計2
    kTallyAreaTotal2 = 11,       // 合計2
};

// The text kinds of a layout (集計項目): what a text prints; 21 and 22 are
// the layout's own lines.
enum TTallyTextKind : Byte {
    kTallyTextNone = 0,           // なし
    kTallyFixedText = 1,          // 固定文字
    kTallyDate = 2,               // 日付
    kTallyProjectName = 3,        // 工事名称
    kTallyCategory = 4,           // 区分
    kTallyMemberType = 5,         // 種類
    kTallyFloor = 6,              // 階
    kTallyName = 7,               // 名称
    kTallyLayoutName = 8,         // 割付名称
    kTallyMaterial = 9,           // 材種
    kTallyGrade = 10,             // 等級
    kTallyWidth = 11,             // Ｗ
    kTallyHeight = 12,            // Ｈ
    kTallyLength = 13,            // Ｌ
    kTallyCount = 14,             // 数量
    kTallyUnit = 15,              // 単位
    kTallyUnitPrice = 16,         // 単価
    kTallyGridAxis = 17,          // 通り芯
    kTallyPieceLength = 18,       // 木取単品長さ
    kTallyPieceName = 19,         // 木取単品名称
    kTallyStockLength = 20,       // 定尺
    kTallyRectangle = 21,         // 四角線
    kTallyLine = 22,              // 直線
    kTallyPage = 23,              // ページ
    kTallyTotalLength = 24,       // 部材合計
    kTallyRemnantLength = 25,     // 残材長
    kTallyTitle = 26,             // 帳票タイトル
    kTallySawWidth = 27,          // 鋸幅
    kTallyEndCut = 28,            // 端切
    kTallyOfficeName = 29,        // 事業所名
    kTallyFormNumber = 30,        // 記録様式番号
    kTallyProjectCode = 31,       // 工事コード
    kTallyAmount = 32,            // 金額
    kTallyVolume = 33,            // 材積
    kTallyNote = 34,              // 備考
    kTallyPieceNote = 35,         // 備考(木取り)
    kTallyMachiningNo = 36,       // 加工番号
    kTallyPieceMachiningNo = 37,  // 加工番号(木取り)
    kTallyRowNo = 38,             // 行番号
    kTallyPieceLayoutNo = 39,     // 割付番号(木取り)
    kTallyPanelKind = 40,         // パネル種類
    kTallyOwnerName = 41,         // 施主名
    kTallyDeliveryTo = 42,        // 納入先
    kTallySeq = 43,               // SEQ
    kTallySawSet = 44,            // 鋸アサリ巾
    kTallyPackGroup = 45,         // 梱包G
    kTallyPersonInCharge = 46,    // 担当者
    kTallyDateTime = 47,          // 日時
    kTallyVersion = 48,           // Version
    kTallyMemberType2 = 49,       // 種類2
    kTallyInfo1 = 50,             // 汎用情報1
    kTallyPieceInfo1 = 51,        // 木取り汎用情報1
    kTallyBoxQuantity = 52,       // 箱数量
    kTallyBoxCount = 53,          // 箱数計算
    kTallyBoxRemainder = 54,      // 箱数余り
};

struct TallyArea {
    Integer Id = 0;
    Byte Kind = kTallyAreaHeader;
    double Height = 0;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};

struct TallyText {
    Byte Kind = kTallyTextNone;  // 0..54
    Byte BasePoint = 0;  // 0 中心, 1 左上 .. 9 右下
    Integer AreaId = 0;
    double Width = 0, Height = 0, Size = 0;
    std::string Text;  // at most 50 bytes
    Byte LineType = 0;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};

constexpr int cMaxFrameLines = 30;

struct TallyFrame {
    Byte OuterLine = 0, InnerLine = 0;
    Byte LineCount = 0;  // 0..30
    std::array<double, cMaxFrameLines> LinePositions{};
    double RowHeight = 0;
    Byte RowCount = 0;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};

constexpr int cTallyDetails = 54;

struct TallyDetail {
    Integer Id = 0;
    bool Used = false;
    Byte AreaKind = kTallyAreaDataRow;
    std::string Name;  // at most 50 bytes
    Integer Sort = 0;
    bool Descending = false;
    bool LineNo = false;
    bool TitleBreak = false;
    Byte BreakKind = 0;  // 0 none, 1 new line, 2 new page
    bool SubTotal = false, Total = false, Omission = false, Blank = false;
};

struct TallyLayout {
    TallyPageSettings Page{};
    std::vector<TallyArea> Areas;
    std::vector<TallyText> Texts;
    std::vector<TallyFrame> Frames;
    std::array<TallyDetail, cTallyDetails> Details;  // detail i + 1 of text kind i + 1
    bool PageSubTotal = false, PageLineNo = false, PageOmission = false;
    std::vector<double> Columns;
    // The values of the file's section its fields could not hold
    // ("[section] key=value"): they read as defaults, so no save stores
    // the layout over the file.
    std::vector<std::string> Unfit;
};

constexpr int cTallyAreaKinds = 12;
// Range error outside the tables.
std::string TallyAreaKindName(int Kind);
std::string TallyBasePointName(int Point);
std::string TallyLineTypeName(int Type);

// gMastDir + "/SyukeiPre.ini".
std::string TallyLayoutPath();

// The defaults of a missing file: A4横 297 × 210, range (5, 5)-(292, 205),
// scales 30, the report kind's name as title.
TallyPageSettings DefaultTallyPageSettings(int ReportKind);
// Report kind 0..20 (ERangeError otherwise); a missing file or section
// reads as the defaults.
TallyLayout LoadTallyLayout(int ReportKind);
TallyLayout LoadTallyLayout(int ReportKind, const std::string& Path);
// Why Layout may not be saved over the file it was loaded from (Path), empty
// when it may: the values it could not hold, with the way out.
std::string TallyLayoutRefusal(const TallyLayout& Layout, const std::string& Path);
// The same values refuse the print preview: its pages would be laid out by
// the defaults in their place.
std::string TallyLayoutPreviewRefusal(const TallyLayout& Layout, const std::string& Path);
// Drops texts of no area (from Layout too), rewrites the report kind's
// section at the end of the file and replaces the file safely. Raises
// EInOutError with the refusal above.
void SaveTallyLayout(int ReportKind, TallyLayout& Layout);
void SaveTallyLayout(int ReportKind, TallyLayout& Layout, const std::string& Path);
// $帳票タイトル$ of the report kind's section, default its name.
std::string ReadTallyTitle(int ReportKind);
