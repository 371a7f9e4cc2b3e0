#pragma once

// The page standard of one calculation report: paper, fonts, header and
// footer lines, chapter templates and the heading guide, with its ini form
// and its file StaKjn.dat.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"
#include "platform/graphics.h"
#include "platform/lists.h"
#include "platform/streams.h"

class TMemIniFile;

struct TReportPaperSize {
    const char* Name;
    int16_t Width;   // mm
    int16_t Height;  // mm
};
// Rows 1..24 at 0..23.
extern const std::array<TReportPaperSize, 24> cReportPaperSizes;
constexpr uint8_t cDefaultPaperRow = 10;  // "A4縦"

// The three calculation reports.
enum TReportKind : uint8_t {
    kReportWallQuantity = 1,     // 壁量計算書
    kReportAllowableStress = 2,  // 構造計算書
    kReportSummary = 3,          // 構造計算概要書
};

class TStatement_Kijun_Paper {
public:
    TStatement_Kijun_Paper() = default;
    virtual ~TStatement_Kijun_Paper() = default;

    uint8_t PaperSize = cDefaultPaperRow;
    double MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;
    double PrintLeft = 0, PrintBottom = 0, PrintRight = 0, PrintTop = 0;
    double HeaderPos = 0;
    double FooterPos = 0;
    uint8_t ReportKind = 0;
    int32_t PageCount = 0;
    std::string ReportFolder;    // memory only
    std::string TemplateFolder;  // memory only
    double Scale = 1.0;

    // Sheet size of the paper row (row 10 for a row outside 1..24).
    double SheetWidth() const;
    double SheetHeight() const;

    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    void LoadFromIni(const TMemIniFile& Ini, std::string_view Section, uint8_t Kind);
};

class TStatement_Kijun_Font {
public:
    TStatement_Kijun_Font() = default;
    virtual ~TStatement_Kijun_Font() = default;

    std::string Name;
    int32_t Color = 0;
    double Size = 0;
    double Gap = 0;
    uint8_t Bold = 0, Italic = 0, Underline = 0, StrikeOut = 0;
    TFont Font;  // built from the fields, not stored

    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    void BuildFont();
};

class TStatement_Kijun_Header {
public:
    TStatement_Kijun_Header() = default;
    virtual ~TStatement_Kijun_Header() = default;
    uint8_t Anchor = 1;
    uint8_t FontIndex = 0;
    std::string Text;
};

// Chapter codes of a page standard's templates: the cover and the contents,
// then the report's own chapters (the summary has neither and starts at 3).
enum TChapterCode : uint8_t {
    kChapterCover = 1,     // 表紙
    kChapterContents = 2,  // 目次
    kChapterFirst = 3,     // 一般事項, the summary's 建築物の概要
};

class TStatement_Kijun_Content {
public:
    TStatement_Kijun_Content() = default;
    virtual ~TStatement_Kijun_Content() = default;
    uint8_t Kind = 0;
    std::string FileName;
};

class TStatement_Kijun_Guide {
public:
    TStatement_Kijun_Guide() = default;
    virtual ~TStatement_Kijun_Guide() = default;
    std::string Heading;
    int32_t Group = 0;
    int32_t Item = 0;
    int32_t Page = 0;
};

class TList_Statement_Kijun_Font : public TObjectList<TStatement_Kijun_Font> {
public:
    int Add(std::string_view Name, int32_t Color, double Size, double Gap, uint8_t Bold, uint8_t Italic,
            uint8_t Underline, uint8_t StrikeOut);
    TStatement_Kijun_Font* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    void LoadFromIni(const TMemIniFile& Ini, std::string_view Prefix);
};

class TList_Statement_Kijun_Header : public TObjectList<TStatement_Kijun_Header> {
public:
    int Add(uint8_t Anchor, uint8_t FontIndex, std::string_view Text);
    TStatement_Kijun_Header* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    void LoadFromIni(const TMemIniFile& Ini, std::string_view Prefix, int FontCount);
};

class TList_Statement_Kijun_Content : public TObjectList<TStatement_Kijun_Content> {
public:
    int Add(uint8_t Kind, std::string_view FileName);
    TStatement_Kijun_Content* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    // EConvertError for a kind that is not a decimal integer.
    void LoadFromIni(const TMemIniFile& Ini, std::string_view Section);
};

class TList_Statement_Kijun_Guide : public TObjectList<TStatement_Kijun_Guide> {
public:
    int Add(std::string_view Heading, int32_t Group, int32_t Item, int32_t Page);
    TStatement_Kijun_Guide* GetItem(int Index) const { return Items(Index); }
    void LoadFromStream(int32_t Version, TByteReader& Reader);
    void SaveToStream(TStream& Stream) const;
    // By group, then item, by pairwise exchange.
    void Sort();
};

class TStatement_Kijun {
public:
    TStatement_Kijun() = default;
    TStatement_Kijun(const TStatement_Kijun&) = delete;
    TStatement_Kijun& operator=(const TStatement_Kijun&) = delete;

    TStatement_Kijun_Paper Paper;
    TList_Statement_Kijun_Font Fonts;
    TList_Statement_Kijun_Header Headers;
    TList_Statement_Kijun_Header Footers;
    TList_Statement_Kijun_Content Contents;
    TList_Statement_Kijun_Guide Guides;

    // The whole file image: header, paper and the five lists.
    std::string SaveToBytes() const;
    // False (and nothing changed) for a foreign, undated or damaged image.
    bool LoadFromBytes(std::string_view Bytes);
};

inline constexpr const char* cPageStandardFile = "StaKjn.dat";

// 1 when StaKjn.dat was read, 2 when the ini was read, 0 when neither. A
// StaKjn.dat that is foreign, has no valid version or is cut short counts as
// missing. The report and template folders are set whatever the result.
// An empty report folder (no project open) reads and writes nothing: 0.
// A value of the ini no field holds (a number in another form, past its
// field, or a word for infinity or NaN) raises EInOutError naming the file
// and each value: the standard would be kept with the report as if chosen.
// A chapter kind that is no number raises EConvertError naming it.
int LoadPageStandard(TStatement_Kijun& Kijun, std::string_view ReportFolder, std::string_view TemplateSetFolder,
                     uint8_t ReportKind, std::string_view IniName);
// The same check of the ini alone, before a report's old pages go.
void CheckPageStandardIni(std::string_view TemplateSetFolder, uint8_t ReportKind, std::string_view IniName);
// Writes StaKjn.dat into the report folder, replacing it safely.
void SavePageStandard(const TStatement_Kijun& Kijun, std::string_view ReportFolder);
