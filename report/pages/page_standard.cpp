/*
 * Reads, checks and stores the page standard of a report: paper, fonts, headers, footers, chapters
 * and guides. LoadPageStandard prefers the binary file kept in the report folder and falls back to
 * the ini of the template set. The ini path fills in defaults and notes values that do not fit on
 * the ini object, and a later step raises for them, so reading and refusing must stay paired. The
 * binary path writes and reads the same sections in the same fixed order, with no tags between
 * them. Paper has to be read before the font gaps are checked, and fonts before the headers and
 * footers that refer to them by number.
 */
#include "report/pages/page_standard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/data_file_header.h"
#include "core/text/settings_file_damage.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "report/pages/report_stream.h"

// Files store a paper as its 1-based row here, so A4縦 is 10. Reordering or inserting rows would
// change the paper of reports already stored; new sizes can only go at the end.
const std::array<TReportPaperSize, 24> cReportPaperSizes = {{
    {"A0横", 1189, 841}, {"A0縦", 841, 1189}, {"A1横", 841, 594},  {"A1縦", 594, 841},
    {"A2横", 594, 420},  {"A2縦", 420, 594},  {"A3横", 420, 297},  {"A3縦", 297, 420},
    {"A4横", 297, 210},  {"A4縦", 210, 297},  {"A5横", 210, 149},  {"A5縦", 149, 210},
    {"B0横", 1456, 1030}, {"B0縦", 1030, 1456}, {"B1横", 1030, 728}, {"B1縦", 728, 1030},
    {"B2横", 728, 515},  {"B2縦", 515, 728},  {"B3横", 515, 364},  {"B3縦", 364, 515},
    {"B4横", 364, 257},  {"B4縦", 257, 364},  {"B5横", 257, 182},  {"B5縦", 182, 257},
}};

namespace {

// Row is 1-based. A row of 0 or past the table takes the default row, so a stray byte from a file
// cannot index outside the table.
const TReportPaperSize& PaperRow(uint8_t Row) {
    if (Row < 1 || Row > cReportPaperSizes.size()) Row = cDefaultPaperRow;
    return cReportPaperSizes[Row - 1];
}

// The anchor names of the ini, 1..9 in order.
constexpr std::array<const char*, 9> cAnchorNames = {"左上", "左中", "左下", "中上", "中中",
                                                     "中下", "右上", "右中", "右下"};
// Also keeps font numbers within a byte: 255 fonts at most give 0-based indexes up to 254.
constexpr int cMaxIniSections = 255;

}  // namespace

double TStatement_Kijun_Paper::SheetWidth() const { return PaperRow(PaperSize).Width; }
double TStatement_Kijun_Paper::SheetHeight() const { return PaperRow(PaperSize).Height; }

// The fields have no tags, so this order is the file format and must match SaveToStream. Files
// before version 10002 hold no scale and get 1.0; reading one there would shift everything after
// it. The folders are not stored, and LoadPageStandard sets them after loading.
void TStatement_Kijun_Paper::LoadFromStream(int32_t Version, TByteReader& Reader) {
    PaperSize = Reader.U8();
    MarginTop = Reader.F64();
    MarginBottom = Reader.F64();
    MarginLeft = Reader.F64();
    MarginRight = Reader.F64();
    PrintLeft = Reader.F64();
    PrintBottom = Reader.F64();
    PrintRight = Reader.F64();
    PrintTop = Reader.F64();
    HeaderPos = Reader.F64();
    FooterPos = Reader.F64();
    ReportKind = Reader.U8();
    PageCount = Reader.I32();
    Scale = Version >= 10002 ? Reader.F64() : 1.0;
    ReportFolder.clear();
    TemplateFolder.clear();
}

// Scale is written unconditionally, while the reader expects it only from version 10002 on, so the
// header written in front must carry at least that version.
void TStatement_Kijun_Paper::SaveToStream(TStream& Stream) const {
    Stream.WriteUInt8(PaperSize);
    for (double v : {MarginTop, MarginBottom, MarginLeft, MarginRight, PrintLeft, PrintBottom, PrintRight,
                     PrintTop, HeaderPos, FooterPos})
        Stream.WriteDouble(v);
    Stream.WriteUInt8(ReportKind);
    Stream.WriteInt32(PageCount);
    Stream.WriteDouble(Scale);
}

// Takes the paper by its exact name, and a name not in the table leaves the default row. The file
// gives the scale in percent and the field holds a factor, so 50 becomes 0.5.
void TStatement_Kijun_Paper::LoadFromIni(const TMemIniFile& Ini, std::string_view Section, uint8_t Kind) {
    PaperSize = cDefaultPaperRow;
    const std::string name = Ini.ReadString(Section, "サイズ", "A4縦");
    for (size_t i = 0; i < cReportPaperSizes.size(); ++i)
        if (name == cReportPaperSizes[i].Name) PaperSize = static_cast<uint8_t>(i + 1);
    MarginTop = Ini.ReadFloat(Section, "余白上", 10);
    MarginBottom = Ini.ReadFloat(Section, "余白下", 10);
    MarginLeft = Ini.ReadFloat(Section, "余白左", 10);
    MarginRight = Ini.ReadFloat(Section, "余白右", 10);
    HeaderPos = Ini.ReadFloat(Section, "ヘッダー位置", 5);
    FooterPos = Ini.ReadFloat(Section, "フッター位置", 5);
    Scale = Ini.ReadFloat(Section, "縮尺", 100) / 100.0;
    // The printable area is kept as edges measured from the sheet's lower-left corner. A4縦 with
    // margins of 10 gives left 10, bottom 10, right 200 and top 287. PaperSize must be set by now,
    // since the sheet's width and height are looked up from it.
    PrintLeft = MarginLeft;
    PrintBottom = MarginBottom;
    PrintRight = SheetWidth() - MarginRight;
    PrintTop = SheetHeight() - MarginTop;
    ReportKind = Kind;
    PageCount = 0;
    ReportFolder.clear();
    TemplateFolder.clear();
}

// Fills the plain fields only; the caller has to run BuildFont before the font can be drawn with.
void TStatement_Kijun_Font::LoadFromStream(int32_t, TByteReader& Reader) {
    Name = ReadReportText(Reader);
    Color = Reader.I32();
    Size = Reader.F64();
    Gap = Reader.F64();
    Bold = Reader.U8();
    Italic = Reader.U8();
    Underline = Reader.U8();
    StrikeOut = Reader.U8();
}

void TStatement_Kijun_Font::SaveToStream(TStream& Stream) const {
    WriteReportText(Stream, Name);
    Stream.WriteInt32(Color);
    Stream.WriteDouble(Size);
    Stream.WriteDouble(Gap);
    for (uint8_t f : {Bold, Italic, Underline, StrikeOut}) Stream.WriteUInt8(f);
}

// Derives the drawing font from the stored fields, so it must run again after any of them changes.
// Size has to fit an int32_t, since the conversion of a larger value is undefined.
void TStatement_Kijun_Font::BuildFont() {
    Font.SetCharset(SHIFTJIS_CHARSET);
    Font.SetColor(static_cast<TColor>(Color));
    Font.SetName(Name);
    Font.SetPitch(fpDefault);
    // Whole page units, halves to the even neighbour.
    Font.SetHeight(static_cast<int32_t>(std::nearbyint(Size)));
    TFontStyles style = 0;
    if (Bold) style |= fsBold;
    if (Italic) style |= fsItalic;
    if (Underline) style |= fsUnderline;
    if (StrikeOut) style |= fsStrikeOut;
    Font.SetStyle(style);
}

int TList_Statement_Kijun_Font::Add(std::string_view Name, int32_t Color, double Size, double Gap, uint8_t Bold,
                                    uint8_t Italic, uint8_t Underline, uint8_t StrikeOut) {
    auto f = std::make_unique<TStatement_Kijun_Font>();
    f->Name = Name;
    f->Color = Color;
    f->Size = Size;
    f->Gap = Gap;
    f->Bold = Bold;
    f->Italic = Italic;
    f->Underline = Underline;
    f->StrikeOut = StrikeOut;
    f->BuildFont();
    return TObjectList::Add(std::move(f));
}

// Replaces the whole list. Items are read through a reader of their own, and a read past the end
// surfaces as EByteRangeError, which LoadFromBytes turns into false.
void TList_Statement_Kijun_Font::LoadFromStream(int32_t Version, TByteReader& Reader) {
    Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i)
        ReadSizedItem(Reader, [&](TByteReader& item) {
            auto f = std::make_unique<TStatement_Kijun_Font>();
            f->LoadFromStream(Version, item);
            f->BuildFont();
            TObjectList::Add(std::move(f));
        });
}

void TList_Statement_Kijun_Font::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        // Wraps the item in its size for ReadSizedItem; Finish has to follow the item's last
        // field.
        TSizedItemWriter w(Stream);
        Items(i)->SaveToStream(Stream);
        w.Finish();
    }
}

void TList_Statement_Kijun_Font::LoadFromIni(const TMemIniFile& Ini, std::string_view Prefix) {
    Clear();
    for (int k = 1; k <= cMaxIniSections; ++k) {
        const std::string s = std::string(Prefix) + IntToStr(k);
        // The first missing number ends the list: with sections 1, 2 and 4, two fonts are read.
        // Since no section in between is skipped, font number n is item n - 1, which the headers
        // and footers rely on.
        if (!Ini.SectionExists(s)) break;
        // Only the value 1 switches a style on; any other number counts as off.
        auto flag = [&](const char* key) { return static_cast<uint8_t>(Ini.ReadInteger(s, key, 0) == 1 ? 1 : 0); };
        // The font's height is kept in an Integer of page units.
        double size = Ini.ReadFloat(s, "サイズ", 10);
        if (!(std::fabs(size) <= 2147483647.0)) {
            Ini.NoteUnfit(s, "サイズ");
            size = 10;
        }
        Add(Ini.ReadString(s, "フォント名", "ＭＳ 明朝"), Ini.ReadInteger(s, "色", 0), size, Ini.ReadFloat(s, "隙間", 1),
            flag("太字"), flag("斜線"), flag("下線付き"), flag("打ち消し線付き"));
    }
    // A page standard always has a font to draw with.
    if (Count() == 0) Add("ＭＳ 明朝", 0, 10, 1, 0, 0, 0, 0);
}

// FontIndex is 0-based here and in the binary file, unlike the 1-based number in the ini.
int TList_Statement_Kijun_Header::Add(uint8_t Anchor, uint8_t FontIndex, std::string_view Text) {
    auto h = std::make_unique<TStatement_Kijun_Header>();
    h->Anchor = Anchor;
    h->FontIndex = FontIndex;
    h->Text = Text;
    return TObjectList::Add(std::move(h));
}

void TList_Statement_Kijun_Header::LoadFromStream(int32_t, TByteReader& Reader) {
    Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i)
        ReadSizedItem(Reader, [&](TByteReader& item) {
            // Read into locals first because C++ does not fix the order in which arguments are
            // evaluated; with two reads inside the call the fields could be swapped.
            const uint8_t anchor = item.U8();
            const uint8_t font = item.U8();
            Add(anchor, font, ReadReportText(item));
        });
}

void TList_Statement_Kijun_Header::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        TSizedItemWriter w(Stream);
        Stream.WriteUInt8(Items(i)->Anchor);
        Stream.WriteUInt8(Items(i)->FontIndex);
        WriteReportText(Stream, Items(i)->Text);
        w.Finish();
    }
}

// FontCount is the number of fonts already loaded and must be at least 1, because font 0 is the
// fallback.
void TList_Statement_Kijun_Header::LoadFromIni(const TMemIniFile& Ini, std::string_view Prefix, int FontCount) {
    Clear();
    for (int k = 1; k <= cMaxIniSections; ++k) {
        const std::string s = std::string(Prefix) + IntToStr(k);
        if (!Ini.SectionExists(s)) break;
        const std::string text = Ini.ReadString(s, "出力文字", "");
        // A section without text is passed over but does not end the list, unlike a missing one.
        if (text.empty()) continue;
        const std::string anchorName = Ini.ReadString(s, "文字基点", "左上");
        // Anchors count down the columns from the left, so 左上 is 1, 中中 is 5 and 右下 is 9. An
        // unknown name stays at 1.
        uint8_t anchor = 1;
        for (size_t a = 0; a < cAnchorNames.size(); ++a)
            if (anchorName == cAnchorNames[a]) anchor = static_cast<uint8_t>(a + 1);
        // Compared before the shift to 0-based, so no stored number overflows.
        const Integer number = Ini.ReadInteger(s, "フォント", 1);
        // With two fonts, number 2 gives index 1, while 0 or 3 falls back to index 0.
        const int font = number >= 1 && number <= FontCount ? number - 1 : 0;
        Add(anchor, static_cast<uint8_t>(font), text);
    }
}

int TList_Statement_Kijun_Content::Add(uint8_t Kind, std::string_view FileName) {
    auto c = std::make_unique<TStatement_Kijun_Content>();
    c->Kind = Kind;
    c->FileName = FileName;
    return TObjectList::Add(std::move(c));
}

void TList_Statement_Kijun_Content::LoadFromStream(int32_t, TByteReader& Reader) {
    Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i)
        ReadSizedItem(Reader, [&](TByteReader& item) {
            const uint8_t kind = item.U8();
            Add(kind, ReadReportText(item));
        });
}

void TList_Statement_Kijun_Content::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        TSizedItemWriter w(Stream);
        Stream.WriteUInt8(Items(i)->Kind);
        WriteReportText(Stream, Items(i)->FileName);
        w.Finish();
    }
}

// Chapters are the keys 1, 2, 3 and so on, with a value such as "8,name" giving the kind and the
// template file. The list ends at the first key that is absent or does not have exactly two parts.
void TList_Statement_Kijun_Content::LoadFromIni(const TMemIniFile& Ini, std::string_view Section) {
    Clear();
    TStringList parts;
    for (int k = 1;; ++k) {
        // Without this a missing key would still see the two parts of the key before it, and the
        // loop would not end.
        parts.Clear();
        const std::string key = IntToStr(k);
        if (Ini.ValueExists(Section, key)) parts.SetCommaText(Ini.ReadString(Section, key, ""));
        if (parts.Count() != 2) break;
        // The chapter's kind is kept in a byte.
        Integer kind = 0;
        bool outOfRange = false;
        // Text that is no integer raises at once. An integer too large for the type is told apart
        // through outOfRange and treated like 300 or -1: noted on the ini and left out of the
        // list.
        if (!TryStrToInt(Trim(parts[0]), kind, &outOfRange) && !outOfRange)
            throw EConvertError("計算書の基準ファイルの [" + std::string(Section) + "] " + key + "=" +
                                Ini.ReadString(Section, key, "") + " の種類が整数ではないため、計算書を作成できません。\n" +
                                Ini.FileName() + "\nファイルの値を直してから、もう一度実行してください。");
        if (outOfRange || kind < 0 || kind > 255) {
            Ini.NoteUnfit(Section, key);
            continue;
        }
        Add(static_cast<uint8_t>(kind), parts[1]);
    }
}

int TList_Statement_Kijun_Guide::Add(std::string_view Heading, int32_t Group, int32_t Item, int32_t Page) {
    auto g = std::make_unique<TStatement_Kijun_Guide>();
    g->Heading = Heading;
    g->Group = Group;
    g->Item = Item;
    g->Page = Page;
    return TObjectList::Add(std::move(g));
}

void TList_Statement_Kijun_Guide::LoadFromStream(int32_t, TByteReader& Reader) {
    Clear();
    const int32_t n = ReadReportCount(Reader);
    for (int32_t i = 0; i < n; ++i)
        ReadSizedItem(Reader, [&](TByteReader& item) {
            std::string heading = ReadReportText(item);
            // Group and item come out in stored order before the call, leaving only the page to be
            // read inside it.
            const int32_t group = item.I32();
            const int32_t it = item.I32();
            Add(heading, group, it, item.I32());
        });
}

void TList_Statement_Kijun_Guide::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(Count());
    for (int i = 0; i < Count(); ++i) {
        const TStatement_Kijun_Guide* g = Items(i);
        TSizedItemWriter w(Stream);
        WriteReportText(Stream, g->Heading);
        Stream.WriteInt32(g->Group);
        Stream.WriteInt32(g->Item);
        Stream.WriteInt32(g->Page);
        w.Finish();
    }
}

// Orders by Group, then Item; Page is not compared. The pairs (2,1), (1,5), (1,2) end as (1,2),
// (1,5), (2,1). Entries with equal keys may change places, so their earlier order is not kept.
void TList_Statement_Kijun_Guide::Sort() {
    for (int i = 0; i + 1 < Count(); ++i)
        for (int j = i + 1; j < Count(); ++j) {
            // Fetched anew on each step, because an Exchange in the step before may have put
            // another guide at i.
            const TStatement_Kijun_Guide* a = Items(i);
            const TStatement_Kijun_Guide* b = Items(j);
            if (a->Group > b->Group || (a->Group == b->Group && a->Item > b->Item)) Exchange(i, j);
        }
}

// The sections must be written in the order LoadFromBytes reads them. The report and template
// folders are left out, so a report folder can be moved.
std::string TStatement_Kijun::SaveToBytes() const {
    TMemoryStream m;
    const TDataFileHeader header = MakeDataFileHeader(TDataFileKind::StaKjn);
    m.WriteBuffer(header.data(), static_cast<Int64>(header.size()));
    Paper.SaveToStream(m);
    Fonts.SaveToStream(m);
    Headers.SaveToStream(m);
    Footers.SaveToStream(m);
    Contents.SaveToStream(m);
    Guides.SaveToStream(m);
    return m.Bytes();
}

// Returns false for data shorter than the header, a header that does not check out, or a section
// that runs past the end; in these cases this standard keeps its contents. Other exceptions pass
// through.
bool TStatement_Kijun::LoadFromBytes(std::string_view Bytes) {
    if (Bytes.size() < cDataFileHeaderSize) return false;
    TDataFileHeaderInfo info;
    if (ReadDataFileHeader(TDataFileKind::StaKjn, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(),
                           info) != THeaderCheck::Ok)
        return false;
    // Read into a fresh standard first, so that a damaged file changes nothing.
    TStatement_Kijun read;
    try {
        TByteReader r(Bytes);
        r.Seek(cDataFileHeaderSize);
        read.Paper.LoadFromStream(info.version, r);
        read.Fonts.LoadFromStream(info.version, r);
        read.Headers.LoadFromStream(info.version, r);
        read.Footers.LoadFromStream(info.version, r);
        read.Contents.LoadFromStream(info.version, r);
        read.Guides.LoadFromStream(info.version, r);
    } catch (const EByteRangeError&) {
        return false;
    }
    // This also copies the empty folder names left by the load, so the caller has to set them
    // again.
    Paper = read.Paper;
    // Hands the items over rather than copying them, so the fonts already built stay with their
    // entries. Taking the first and inserting at the end keeps the order.
    auto take = [](auto& to, auto& from) {
        to.Clear();
        while (from.Count() > 0) to.Insert(to.Count(), from.Extract(from.First()));
    };
    take(Fonts, read.Fonts);
    take(Headers, read.Headers);
    take(Footers, read.Footers);
    take(Contents, read.Contents);
    take(Guides, read.Guides);
    return true;
}

namespace {

// The scale in percent a page can be composed at: below it a page's
// figures and tables fall apart into hundreds of pages, above it a figure
// outgrows the sheet.
constexpr double cMinScalePercent = 1, cMaxScalePercent = 1000;

// Values every number of the paper takes by its digits but no page holds:
// a margin below 0 or leaving no printable area, a header or footer off
// the sheet, a scale outside its range. Noted on Ini.
void NoteUnfitPaper(const TStatement_Kijun_Paper& Paper, const TMemIniFile& Ini) {
    const double w = Paper.SheetWidth(), h = Paper.SheetHeight();
    const auto note = [&Ini](bool Fits, const char* Key) {
        if (!Fits) Ini.NoteUnfit("用紙", Key);
    };
    // Opposite margins are judged together, and both keys are noted when their sum is too large.
    // On a 210 wide sheet 100 and 110 leave nothing and are noted, while 100 and 109 pass. A NaN
    // fails these comparisons too.
    const bool across = Paper.MarginLeft + Paper.MarginRight < w, down = Paper.MarginTop + Paper.MarginBottom < h;
    note(Paper.MarginTop >= 0 && down, "余白上");
    note(Paper.MarginBottom >= 0 && down, "余白下");
    note(Paper.MarginLeft >= 0 && across, "余白左");
    note(Paper.MarginRight >= 0 && across, "余白右");
    note(Paper.HeaderPos >= 0 && Paper.HeaderPos <= h, "ヘッダー位置");
    note(Paper.FooterPos >= 0 && Paper.FooterPos <= h, "フッター位置");
    const double percent = Paper.Scale * 100.0;
    note(percent >= cMinScalePercent && percent <= cMaxScalePercent, "縮尺");
}

// A font's line, its size and the gap below it (mm), that no page holds:
// not a number, none at all, or taller than the printable height (the
// report would run a line to a page). Noted on Ini.
void NoteUnfitFontGaps(const TStatement_Kijun_Paper& Paper, const TMemIniFile& Ini) {
    // For A4縦 with margins of 10 this is 277. Margins that leave no height make it 0 or less, and
    // then every font is noted as well.
    const double printable = Paper.SheetHeight() - Paper.MarginTop - Paper.MarginBottom;
    for (int k = 1; k <= cMaxIniSections; ++k) {
        const std::string s = "フォント" + IntToStr(k);
        if (!Ini.SectionExists(s)) break;
        // Read from the ini again instead of from the loaded fonts, where an oversized value has
        // already been replaced. A negative gap is accepted as long as the line stays above 0: 10
        // with -4 passes, 10 with -12 does not.
        const double line = Ini.ReadFloat(s, "サイズ", 10) + Ini.ReadFloat(s, "隙間", 1);
        if (!(line > 0 && line <= printable)) Ini.NoteUnfit(s, "隙間");
    }
}

// Unfit values are only noted here, so the caller must follow with RefuseUnfitValues before using
// the result. The ini holds no guides, and any from an earlier standard are dropped.
void ReadPageStandardIni(TStatement_Kijun& Kijun, const TMemIniFile& Ini, uint8_t ReportKind) {
    Kijun.Paper.LoadFromIni(Ini, "用紙", ReportKind);
    NoteUnfitPaper(Kijun.Paper, Ini);
    Kijun.Fonts.LoadFromIni(Ini, "フォント");
    NoteUnfitFontGaps(Kijun.Paper, Ini);
    Kijun.Headers.LoadFromIni(Ini, "ヘッダー", Kijun.Fonts.Count());
    Kijun.Footers.LoadFromIni(Ini, "フッター", Kijun.Fonts.Count());
    Kijun.Contents.LoadFromIni(Ini, "内容");
    Kijun.Guides.Clear();
}

// The chapter kinds a chapter's template lists the pages of ("$PAGE8-0$").
void ListedChapters(const std::string& Text, std::vector<int>& Kinds) {
    constexpr std::string_view tag = "$PAGE";
    for (size_t at = Text.find(tag); at != std::string::npos; at = Text.find(tag, at + 1)) {
        size_t p = at + tag.size();
        // At most four digits are taken, which keeps the number from overflowing. "$PAGE8-0$"
        // gives 8; in "$PAGE12345-0$" the character after 1234 is not a dash, so the tag is
        // ignored. Repeated kinds are added again, and the caller filters them.
        int kind = 0, digits = 0;
        while (p < Text.size() && Text[p] >= '0' && Text[p] <= '9' && digits < 4) kind = kind * 10 + (Text[p++] - '0'), ++digits;
        if (digits > 0 && p < Text.size() && Text[p] == '-') Kinds.push_back(kind);
    }
}

// A page standard cut at a line's end reads as whole with fewer chapters:
// the report would be composed without them and its table of contents
// would list pages of chapters it lacks. Raises EInOutError, naming the
// file and what it lost, when the file does not end in a line break or a
// chapter lists the pages of a chapter [内容] does not hold.
void RefuseCutPageStandard(const TStatement_Kijun& Kijun, const TMemIniFile& Ini, std::string_view TemplateFolder) {
    std::string bytes;
    // An ini that cannot be read is not judged here.
    if (!ReadReportFile(Ini.FileName(), bytes)) return;
    std::string lost;
    if (!bytes.empty() && bytes.back() != '\n') lost = "最後の行が途中で切れています";
    std::vector<int> named, listed;
    for (int c = 0; c < Kijun.Contents.Count(); ++c) named.push_back(Kijun.Contents.GetItem(c)->Kind);
    // Stops at the first finding, so the message names one cause: the cut last line or the first
    // chapter with missing ones.
    for (int c = 0; c < Kijun.Contents.Count() && lost.empty(); ++c) {
        std::string text;
        const std::string file = ReportFilePath(ReportFilePath(TemplateFolder, "template"), Kijun.Contents.GetItem(c)->FileName);
        // A template that cannot be read says nothing about the chapters and is passed over.
        if (!ReadReportFile(file, text)) continue;
        listed.clear();
        ListedChapters(text, listed);
        std::string missing;
        // Collects each missing chapter once, such as 第8章、第9章. The search includes the characters
        // around the number, so chapter 1 is not mistaken for part of 第11章.
        for (int kind : listed)
            if (std::find(named.begin(), named.end(), kind) == named.end() &&
                missing.find("第" + IntToStr(kind) + "章") == std::string::npos)
                missing += (missing.empty() ? "" : "、") + ("第" + IntToStr(kind) + "章");
        if (!missing.empty())
            lost = Kijun.Contents.GetItem(c)->FileName + " がページを載せる " + missing + " が [内容] にありません";
    }
    if (lost.empty()) return;
    throw EInOutError("計算書の基準ファイルが途中で切れているため、計算書を作成できません。\n" + Ini.FileName() + "\n" +
                      lost + "\nファイルを元に戻してから、もう一度実行してください。");
}

// Cuts the last four characters, so "abc.ini" gives the subfolder "abc". The extension itself is
// not compared, and a name of four characters or fewer gives the template set's own folder.
std::string TemplateFolderOf(std::string_view TemplateSetFolder, std::string_view IniName) {
    if (IniName.size() > 4) return ReportFilePath(TemplateSetFolder, IniName.substr(0, IniName.size() - 4));
    return std::string(TemplateSetFolder);
}

}  // namespace

// A dry run: the ini is read into a local standard, so callers can learn of a bad file by the
// exception before any report is changed. An empty name passes without a check.
void CheckPageStandardIni(std::string_view TemplateSetFolder, uint8_t ReportKind, std::string_view IniName) {
    if (IniName.empty()) return;
    TMemIniFile ini(ReportFilePath(TemplateSetFolder, IniName));
    TStatement_Kijun k;
    ReadPageStandardIni(k, ini, ReportKind);
    RefuseUnfitValues(ini, "計算書を作成");
    RefuseCutPageStandard(k, ini, TemplateFolderOf(TemplateSetFolder, IniName));
    // Emptied, or cut before its chapters: the report would have no page.
    std::string bytes;
    // An empty file gets past RefuseCutPageStandard, which has neither a last byte nor a chapter
    // to look at, so it is caught here.
    if (!ReadReportFile(ini.FileName(), bytes)) return;
    const std::string lost = bytes.empty() ? "ファイルが空です（0 バイト）。[内容] の章がひとつもありません"
                             : !ini.ValueExists("内容", "1")
                                 ? "[内容] に章がひとつもありません（[内容] の 1= の行がありません）"
                                 : "";
    if (!lost.empty())
        throw EInOutError("計算書の基準ファイルが途中で切れているため、計算書を作成できません。\n" + ini.FileName() +
                          "\n" + lost + "\nファイルを元に戻してから、もう一度実行してください。");
}

// Returns 1 when the stored standard was read, 2 when the ini was, and 0 when neither was. An
// empty ReportFolder returns before Kijun is touched. Nothing is saved here; a standard taken from
// the ini is kept only once SavePageStandard is called.
int LoadPageStandard(TStatement_Kijun& Kijun, std::string_view ReportFolder, std::string_view TemplateSetFolder,
                     uint8_t ReportKind, std::string_view IniName) {
    if (ReportFolder.empty()) return 0;
    EnsureReportFolder(ReportFolder);
    int result = 0;
    std::string bytes;
    // A stored file that is damaged counts like a missing one and leads to the ini.
    if (ReadReportFile(ReportFilePath(ReportFolder, cPageStandardFile), bytes) && Kijun.LoadFromBytes(bytes))
        result = 1;
    if (result == 0 && !IniName.empty()) {
        TMemIniFile ini(ReportFilePath(TemplateSetFolder, IniName));
        ReadPageStandardIni(Kijun, ini, ReportKind);
        // Its page standard is stored with the report: defaults standing in
        // for what the file holds would be kept as if chosen.
        RefuseUnfitValues(ini, "計算書を作成");
        RefuseCutPageStandard(Kijun, ini, TemplateFolderOf(TemplateSetFolder, IniName));
        result = 2;
    }
    // Always this report's folders, so that pages never go into another one.
    Kijun.Paper.ReportFolder = ReportFolder;
    // Set for a stored standard as well, since the binary file does not carry it. An empty IniName
    // gives the template set's folder.
    Kijun.Paper.TemplateFolder = TemplateFolderOf(TemplateSetFolder, IniName);
    return result;
}

// An empty folder name means no report, and nothing is written. The folder is ensured first
// because the file is created inside it.
void SavePageStandard(const TStatement_Kijun& Kijun, std::string_view ReportFolder) {
    if (ReportFolder.empty()) return;
    EnsureReportFolder(ReportFolder);
    TMemoryStream m(Kijun.SaveToBytes());
    m.SaveToFile(ReportFilePath(ReportFolder, cPageStandardFile));
}
