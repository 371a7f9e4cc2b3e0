#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/printer.h"
#include "platform/streams.h"
#include "platform/ui/qt_canvas.h"
#include "tests/support/file_size_limit.h"

namespace {

// Runs one of poppler's tools on a file and gives its standard output
// (UTF-8); empty when it failed. Waited for without a limit: a busy machine
// runs it longer, never for ever.
std::string Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// Data deflated by zlib itself at Level, in the zlib format.
std::string Deflated(const std::string& Data, int Level) {
    uLongf size = compressBound(static_cast<uLong>(Data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(Data.data()),
                  static_cast<uLong>(Data.size()), Level) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// Data deflated through deflateInit, the call Qt's PDF writer makes.
std::string DeflatedAtDefault(const std::string& Data) {
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return {};
    std::string out(deflateBound(&z, static_cast<uLong>(Data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.data()));
    z.avail_in = static_cast<uInt>(Data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(z.total_out);
    deflateEnd(&z);
    return done ? out : std::string();
}

std::string Inflated(const std::string& Data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.data()));
    z.avail_in = static_cast<uInt>(Data.size());
    std::string out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        char chunk[65536];
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path(const char* cp932Name) {
        return Utf8ToCp932(dir.path().toStdString()) + "/" + cp932Name;
    }
    QString QPath(const char* cp932Name) { return QString::fromStdString(Cp932ToUtf8(Path(cp932Name))); }
    QTemporaryDir dir;
    TPrinter printer;
};

}  // namespace

TEST_F(PrinterTest, PaperNamesSetSizeAndOrientation) {
    EXPECT_TRUE(printer.SetPaperName("A4横"));
    EXPECT_EQ(printer.Orientation(), poLandscape);
    EXPECT_NEAR(printer.PaperWidthMm(), 297, 0.5);
    EXPECT_NEAR(printer.PaperHeightMm(), 210, 0.5);
    EXPECT_TRUE(printer.SetPaperName("B4"));  // JIS B4, orientation kept
    EXPECT_EQ(printer.Orientation(), poLandscape);
    EXPECT_NEAR(printer.PaperWidthMm(), 364, 0.5);
    EXPECT_NEAR(printer.PaperHeightMm(), 257, 0.5);
    EXPECT_TRUE(printer.SetPaperName("A3縦"));
    EXPECT_EQ(printer.Orientation(), poPortrait);
    EXPECT_NEAR(printer.PaperWidthMm(), 297, 0.5);
    EXPECT_NEAR(printer.PaperHeightMm(), 420, 0.5);
    for (const char* bad : {"C4", "A9", "A", "", "A4斜"}) EXPECT_FALSE(printer.SetPaperName(bad)) << bad;
    EXPECT_NEAR(printer.PaperHeightMm(), 420, 0.5);

    printer.SetFileName(Path("x.pdf"));
    printer.SetPaperName("A4横");
    printer.SetResolution(600);
    // 297 × 210 mm at 600 dpi (Qt holds A4 as 842 × 595 points).
    EXPECT_NEAR(printer.PageWidth(), 297 / 25.4 * 600, 5);
    EXPECT_NEAR(printer.PageHeight(), 210 / 25.4 * 600, 5);
    EXPECT_EQ(printer.HorzSizeMm(), 297);
}

// Two pages of Japanese text in the substituted "ＭＳ 明朝" face, read back by
// poppler's pdftotext; the page size and the embedded face by pdfinfo and
// pdffonts.
TEST_F(PrinterTest, PdfPagesCarryJapaneseTextInTheMinchoFace) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    printer.SetFileName(Path("計算書.pdf"));
    printer.SetTitle("壁量計算書");
    ASSERT_TRUE(printer.SetPaperName("A4横"));
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    TCanvas& c = *printer.Canvas();
    EXPECT_EQ(c.PixelsPerInchX(), 600);
    c.Font()->SetName("ＭＳ 明朝");
    c.Font()->SetSize(20);
    EXPECT_EQ(c.Font()->Height(), -167);
    c.Brush()->SetStyle(bsClear);
    c.TextOut(600, 600, "壁量計算書");
    c.Pen()->SetWidth(6);
    c.Rectangle(300, 300, printer.PageWidth() - 300, printer.PageHeight() - 300);
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    c.Font()->SetOrientation(900);
    c.TextOut(1000, 3000, "二ページ目の文字");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    QString pdf = QPath("計算書.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    std::string text = Poppler("pdftotext", {pdf, "-"});
    EXPECT_NE(text.find(Cp932ToUtf8("壁量計算書")), std::string::npos) << text;
    EXPECT_NE(text.find(Cp932ToUtf8("二ページ目の文字")), std::string::npos) << text;
    // pdftotext separates pages with a form feed.
    EXPECT_NE(text.find('\f'), std::string::npos);

    // A 20-point face drawn at (600, 600) device pixels of 600 dpi: one inch
    // (72 points) from the sheet's top-left corner, 20 points high.
    std::string box = Poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    size_t word = box.find("<word ");
    ASSERT_NE(word, std::string::npos) << box;
    auto value = [&](const char* key) {
        size_t at = box.find(key, word);
        return at == std::string::npos ? -1.0 : std::stod(box.substr(at + std::strlen(key)));
    };
    EXPECT_NEAR(value("xMin=\""), 72, 1);
    EXPECT_NEAR(value("yMin=\""), 72, 1);
    EXPECT_NEAR(value("yMax=\"") - value("yMin=\""), 20, 1);
    EXPECT_NEAR(value("xMax=\"") - value("xMin=\""), 5 * 20, 1);

    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        std::string info = Poppler("pdfinfo", {pdf});
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
        // A4 landscape in points.
        EXPECT_NE(info.find("Page size:       842 x 595 pts"), std::string::npos) << info;
    }
    if (!QStandardPaths::findExecutable("pdffonts").isEmpty()) {
        std::string fonts = Poppler("pdffonts", {pdf});
        EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    }
}

// A report writes the same texts page after page: a text written again
// from what its first writing shaped reads back as the first does, at its
// own place, on every page. Measured on the page, a text is as wide as the
// face's own metrics make it, with spaces at either end and with letter
// spacing too.
TEST_F(PrinterTest, PdfTextsWrittenAgainReadBackLikeTheirFirstWriting) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    printer.SetFileName(Path("again.pdf"));
    ASSERT_TRUE(printer.SetPaperName("A4縦"));
    printer.BeginDoc();
    TCanvas& c = *printer.Canvas();
    c.Font()->SetName("ＭＳ 明朝");
    c.Font()->SetSize(12);
    c.Brush()->SetStyle(bsClear);
    {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        QPdfWriter sheet(&bytes);
        sheet.setResolution(printer.Resolution());
        for (int extra : {0, 7})
            for (const char* t : {"梁 No.12", " 3.50kN/m ", "ＯＫ　", "W12,P3"}) {
                c.SetTextCharacterExtra(extra);
                QFont f = ToQFont(*c.Font());
                if (extra != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, extra);
                EXPECT_EQ(c.TextExtent(t).cx,
                          QFontMetrics(f, &sheet).horizontalAdvance(QString::fromStdString(Cp932ToUtf8(t))))
                    << t << " " << extra;
            }
        c.SetTextCharacterExtra(0);
    }
    const char* const texts[] = {"梁 No.12", "3.50kN/m", "ＯＫ"};
    for (int page = 0; page < 3; ++page) {
        if (page > 0) printer.NewPage();
        for (int i = 0; i < 3; ++i) c.TextOut(600 + 300 * page, 600 + 400 * i, texts[i]);
    }
    printer.EndDoc();
    const QString pdf = QPath("again.pdf");
    for (int page = 1; page <= 3; ++page) {
        const QString n = QString::number(page);
        const std::string text = Poppler("pdftotext", {"-f", n, "-l", n, pdf, "-"});
        for (const char* t : texts) EXPECT_NE(text.find(Cp932ToUtf8(t)), std::string::npos) << page << "\n" << text;
        // The first word's left edge: one inch plus half an inch a page.
        const std::string box = Poppler("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
        const size_t at = box.find("xMin=\"");
        ASSERT_NE(at, std::string::npos) << box;
        EXPECT_NEAR(std::stod(box.substr(at + 6)), 72 + 36 * (page - 1), 1) << page;
    }
}

// Level and turned texts in turn, some over a solid brush and between lines
// of their colour: each level text is read back at its own place, whatever
// was written before it.
TEST_F(PrinterTest, PdfLevelTextsKeepTheirPlaceAmongTurnedTextsAndLines) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    struct TCase {
        const char* Text;
        int32_t X, Y, Orientation;
        bool Solid;
    };
    // 600 dpi: 600 pixels are 72 points.
    const TCase cases[] = {
        {"ABCD", 600, 600, 0, false},   {"turned", 3000, 3000, 900, false}, {"EFGH", 1200, 1800, 0, true},
        {"upside", 2000, 4000, 1800, true}, {"IJKL", 300, 2400, 0, false},
    };
    printer.SetFileName(Path("mixed.pdf"));
    ASSERT_TRUE(printer.SetPaperName("A4縦"));
    printer.BeginDoc();
    TCanvas& c = *printer.Canvas();
    c.Font()->SetName("ＭＳ 明朝");
    c.Font()->SetSize(12);
    for (const TCase& t : cases) {
        c.Font()->SetOrientation(t.Orientation);
        c.Brush()->SetColor(clWhite);
        c.Brush()->SetStyle(t.Solid ? bsSolid : bsClear);
        c.TextOut(t.X, t.Y, t.Text);
        c.MoveTo(t.X, t.Y + 200);
        c.LineTo(t.X + 400, t.Y + 200);
    }
    printer.EndDoc();
    const std::string box = Poppler("pdftotext", {"-bbox", QPath("mixed.pdf"), "-"});
    for (const TCase& t : cases) {
        if (t.Orientation != 0) continue;
        SCOPED_TRACE(t.Text);
        const size_t end = box.find(std::string(">") + t.Text + "</word>");
        ASSERT_NE(end, std::string::npos) << box;
        const size_t word = box.rfind("<word ", end);
        auto value = [&](const char* key) { return std::stod(box.substr(box.find(key, word) + std::strlen(key))); };
        EXPECT_NEAR(value("xMin=\""), t.X * 72.0 / 600, 1);
        EXPECT_NEAR(value("yMin=\""), t.Y * 72.0 / 600, 1);
        EXPECT_NEAR(value("yMax=\"") - value("yMin=\""), 12, 1);
    }
}

// Writing a PDF leaves zlib as it is: a deflate made on the same thread
// while a document is open, or on another thread, gets zlib's own default
// level, and the pages are still deflated streams that read back to what
// was drawn.
TEST_F(PrinterTest, WritingAPdfLeavesZlibsOwnLevelsAlone) {
    std::string sample;
    for (int i = 0; i < 3000; ++i) sample += std::to_string(i * 37 % 1000) + " " + std::to_string(i % 7) + " l\n";
    ASSERT_NE(Deflated(sample, 1), Deflated(sample, 6));
    EXPECT_EQ(DeflatedAtDefault(sample), Deflated(sample, 6));

    printer.SetFileName(Path("pages.pdf"));
    ASSERT_TRUE(printer.SetPaperName("A4縦"));
    printer.BeginDoc();
    EXPECT_EQ(DeflatedAtDefault(sample), Deflated(sample, 6));
    std::string other;
    std::thread([&] { other = DeflatedAtDefault(sample); }).join();
    EXPECT_EQ(other, Deflated(sample, 6));
    TCanvas& c = *printer.Canvas();
    c.Font()->SetName("ＭＳ 明朝");
    c.Font()->SetSize(10);
    c.Brush()->SetStyle(bsClear);
    for (int page = 0; page < 2; ++page) {
        if (page > 0) printer.NewPage();
        for (int i = 0; i < 2000; ++i) {
            c.MoveTo(300 + i, 3000 + (i * 37 % 500));
            c.LineTo(301 + i, 3000 + (i * 53 % 500));
        }
        for (int i = 0; i < 40; ++i) c.TextOut(600, 300 + 60 * i, ("項目 " + std::to_string(i * 11)).c_str());
    }
    printer.EndDoc();
    EXPECT_EQ(DeflatedAtDefault(sample), Deflated(sample, 6));

    QFile f(QPath("pages.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string pdf = f.readAll().toStdString();
    const std::string head = "/Filter /FlateDecode\n>>\nstream\n";
    int long_pages = 0;
    for (size_t at = pdf.find(head); at != std::string::npos; at = pdf.find(head, at)) {
        at += head.size();
        const size_t end = pdf.find("endstream", at);
        ASSERT_NE(end, std::string::npos);
        const std::string stream = pdf.substr(at, end - at);
        // The stream's bytes are followed by a line break before the keyword.
        const std::string content = Inflated(stream.substr(0, stream.size() - 1));
        ASSERT_FALSE(content.empty());
        if (content.find(" m\n") == std::string::npos || content.find(" l\n") == std::string::npos || content.size() < 20000)
            continue;
        ++long_pages;
    }
    EXPECT_EQ(long_pages, 2);
}

namespace {

// The page streams of a PDF that hold drawing, inflated, in page order.
std::vector<std::string> DrawingStreams(const QString& Pdf) {
    QFile f(Pdf);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const std::string pdf = f.readAll().toStdString();
    const std::string head = "/Filter /FlateDecode\n>>\nstream\n";
    std::vector<std::string> pages;
    for (size_t at = pdf.find(head); at != std::string::npos; at = pdf.find(head, at)) {
        at += head.size();
        const size_t end = pdf.find("endstream", at);
        if (end == std::string::npos) break;
        std::string content = Inflated(pdf.substr(at, end - at - 1));
        if (content.find(" m\n") != std::string::npos) pages.push_back(std::move(content));
    }
    return pages;
}

size_t Occurrences(const std::string& Text, const std::string& Word) {
    size_t n = 0;
    for (size_t at = Text.find(Word); at != std::string::npos; at = Text.find(Word, at + Word.size())) ++n;
    return n;
}

}  // namespace

// Lines drawn one after another with one pen become one stroked path on a
// PDF page, a chain keeping only its corner points; a pen change, a figure
// or a new page first draws what was held, so every line lands on its own
// page in its own colour and order.
TEST_F(PrinterTest, PdfLinesInARowWithOnePenAreOnePathOnTheirOwnPage) {
    printer.SetFileName(Path("lines.pdf"));
    ASSERT_TRUE(printer.SetPaperName("A4縦"));
    printer.BeginDoc();
    TCanvas& c = *printer.Canvas();
    c.Pen()->SetColor(clBlack);
    c.MoveTo(1000, 1000);
    c.LineTo(2000, 1000);
    c.LineTo(2000, 2000);
    c.LineTo(1000, 2000);
    c.MoveTo(3000, 1000);
    c.LineTo(3500, 1000);
    c.Pen()->SetColor(clRed);
    c.LineTo(3500, 1500);
    c.Brush()->SetStyle(bsClear);
    c.Rectangle(4000, 4000, 4400, 4400);
    c.MoveTo(300, 300);
    c.LineTo(300, 800);
    printer.NewPage();
    c.MoveTo(600, 600);
    c.LineTo(900, 600);
    printer.EndDoc();

    const std::vector<std::string> pages = DrawingStreams(QPath("lines.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    const std::string& one = pages[0];
    const size_t chain = one.find("1000 1000 m\n2000 1000 l\n2000 2000 l\n1000 2000 l\n3000 1000 m\n3500 1000 l\nS");
    ASSERT_NE(chain, std::string::npos) << one;
    const size_t red = one.find("3500 1000 m\n3500 1500 l\nS", chain);
    const size_t box = one.find("4000 4000 399 399 re", red);
    const size_t last = one.find("300 300 m\n300 800 l\nS", box);
    EXPECT_NE(red, std::string::npos) << one;
    EXPECT_NE(box, std::string::npos) << one;
    EXPECT_NE(last, std::string::npos) << one;
    EXPECT_EQ(Occurrences(pages[1], " m\n"), 1u) << pages[1];
    EXPECT_NE(pages[1].find("600 600 m\n900 600 l\nS"), std::string::npos) << pages[1];
}

TEST_F(PrinterTest, AbortLeavesTheOldFileAndEndDocReplacesIt) {
    QString pdf = QPath("out.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    printer.SetFileName(Path("out.pdf"));
    printer.BeginDoc();
    printer.Canvas()->TextOut(100, 100, "途中");
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(printer.Printing());
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old"));
    }
    printer.BeginDoc();
    EXPECT_FALSE(printer.Aborted());
    printer.EndDoc();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

TEST_F(PrinterTest, CallsOutsideADocumentRaise) {
    EXPECT_THROW(printer.NewPage(), EPrinter);
    EXPECT_THROW(printer.EndDoc(), EPrinter);
    EXPECT_THROW(printer.Canvas()->LineTo(10, 10), EInvalidGraphicOperation);
    printer.Abort();  // nothing to stop
    EXPECT_FALSE(printer.Aborted());

    printer.SetFileName(Path("no/such/folder/out.pdf"));
    EXPECT_THROW(printer.BeginDoc(), EFCreateError);
    EXPECT_FALSE(printer.Printing());

    printer.SetFileName(Path("ok.pdf"));
    printer.BeginDoc();
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    EXPECT_THROW(printer.SetPaperName("A3"), EPrinter);
    printer.EndDoc();
}

// A disk that fills while the PDF is written: EndDoc reports it with the file
// and the reason, the previous PDF stays byte for byte and no partial file is
// left in the folder.
TEST_F(PrinterTest, AFailedWriteReportsAndKeepsThePreviousPdf) {
    const QString pdf = QPath("report.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the previous report");
    }
    printer.SetFileName(Path("report.pdf"));
    printer.BeginDoc();
    for (int page = 0; page < 20; ++page) {
        if (page) printer.NewPage();
        for (int line = 0; line < 40; ++line) printer.Canvas()->TextOut(100, 100 + line * 120, "壁量計算書の頁です");
    }
    {
        TFileSizeLimit limit(4096);
        try {
            printer.EndDoc();
            ADD_FAILURE() << "the write past the limit succeeded";
        } catch (const EFCreateError& e) {
            // The file and the reason, not only that the PDF failed.
            EXPECT_NE(e.Message().find(Path("report.pdf")), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(WriteFailureReason(EFBIG)), std::string::npos) << e.Message();
        }
    }
    EXPECT_FALSE(printer.Printing());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the previous report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Level texts written one after another in one face and colour go to a PDF
// page as one text object (a report page is hundreds of short texts, each
// otherwise an object with its colour and font set again); a line, another
// colour, a solid brush or a new page first writes what was held, so every
// text is read back at its own place, in the order drawn.
TEST_F(PrinterTest, PdfTextsInARowOfOneFaceAndColourAreOneTextObject) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    struct TCase {
        const char* Text;
        int32_t X, Y;
        TColor Colour;
        bool Solid, LineAfter;
    };
    // 600 dpi: 600 pixels are 72 points.
    const TCase page1[] = {
        {"AAA", 600, 600, clBlack, false, false}, {"BBB", 1800, 600, clBlack, false, false},
        {"CCC", 600, 1200, clBlack, false, true}, {"DDD", 600, 1800, clBlack, false, false},
        {"EEE", 600, 2400, clRed, false, false},  {"FFF", 600, 3000, clRed, true, false},
    };
    const TCase page2[] = {{"GGG", 1200, 1200, clBlack, false, true}};
    printer.SetFileName(Path("texts.pdf"));
    ASSERT_TRUE(printer.SetPaperName("A4縦"));
    printer.BeginDoc();
    TCanvas& c = *printer.Canvas();
    c.Font()->SetName("ＭＳ 明朝");
    c.Font()->SetSize(12);
    auto write = [&](const TCase& t) {
        c.Font()->SetColor(t.Colour);
        c.Brush()->SetColor(clWhite);
        c.Brush()->SetStyle(t.Solid ? bsSolid : bsClear);
        c.TextOut(t.X, t.Y, t.Text);
        if (!t.LineAfter) return;
        c.MoveTo(t.X, t.Y + 200);
        c.LineTo(t.X + 400, t.Y + 200);
    };
    for (const TCase& t : page1) write(t);
    printer.NewPage();
    for (const TCase& t : page2) write(t);
    printer.EndDoc();

    const std::vector<std::string> pages = DrawingStreams(QPath("texts.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    // AAA to CCC, then the line, DDD, EEE and FFF over its own brush.
    EXPECT_EQ(Occurrences(pages[0], "BT\n"), 4u) << pages[0];
    EXPECT_EQ(Occurrences(pages[0], "> Tj\n"), 6u * 3u) << pages[0];
    const size_t held = pages[0].find("BT\n");
    const size_t line = pages[0].find(" m\n");
    EXPECT_LT(held, line);
    EXPECT_LT(line, pages[0].find("BT\n", held + 3));
    EXPECT_EQ(Occurrences(pages[1], "BT\n"), 1u) << pages[1];
    EXPECT_LT(pages[1].find("BT\n"), pages[1].find(" m\n"));

    const QString pdf = QPath("texts.pdf");
    for (int page = 1; page <= 2; ++page) {
        const QString n = QString::number(page);
        const std::string box = Poppler("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
        for (const TCase& t : page == 1 ? std::span<const TCase>(page1) : std::span<const TCase>(page2)) {
            SCOPED_TRACE(t.Text);
            const size_t end = box.find(std::string(">") + t.Text + "</word>");
            ASSERT_NE(end, std::string::npos) << box;
            const size_t word = box.rfind("<word ", end);
            auto value = [&](const char* key) { return std::stod(box.substr(box.find(key, word) + std::strlen(key))); };
            EXPECT_NEAR(value("xMin=\""), t.X * 72.0 / 600, 1);
            EXPECT_NEAR(value("yMin=\""), t.Y * 72.0 / 600, 1);
        }
    }
}
