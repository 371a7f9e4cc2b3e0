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

struct TallyArea {
    Integer Id = 0;
    Byte Kind = 0;  // 0 ヘッダー .. 11 合計2
    double Height = 0;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};

struct TallyText {
    Byte Kind = 0;       // text kind 0..54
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
    Byte AreaKind = 3;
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
// Drops texts of no area (from Layout too), rewrites the report kind's
// section at the end of the file and replaces the file safely.
void SaveTallyLayout(int ReportKind, TallyLayout& Layout);
void SaveTallyLayout(int ReportKind, TallyLayout& Layout, const std::string& Path);
// $帳票タイトル$ of the report kind's section, default its name.
std::string ReadTallyTitle(int ReportKind);
