/*
 * Checks bitmaps through real files in both directions: a picture drawn on the canvas is saved and
 * its raw bytes examined, or bytes laid out by hand are written and loaded back as pixels. The
 * fixture gives each test its own temporary folder and two forms of one path, CP932 for the bitmap
 * calls and QString for Qt's file calls. The little-endian and big-endian helpers check no bounds,
 * so a test asserts the file's size before it picks out header fields. Failure cases also check
 * what stays behind in memory or on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"
#include "tests/support/file_size_limit.h"

namespace {

// A file that cannot be opened reads as empty, so the size assertion in the calling test fails
// before a byte is indexed.
std::vector<uint8_t> ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Returns void because ASSERT_TRUE requires it; a failed open ends this helper but not the calling
// test. The file closes when f goes out of scope, so the bytes are written before the load that
// follows.
void WriteAll(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened to unsigned first: a uint8_t promotes to int, and 0x80 or more
    // shifted by 24 would run into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // A CP932 path inside the temporary folder.
    std::string Path(const char* cp932Name) {
        return Utf8ToCp932(dir.path().toStdString()) + "/" + cp932Name;
    }
    QString QPath(const char* cp932Name) { return QString::fromStdString(Cp932ToUtf8(Path(cp932Name))); }
    // Each test runs on a new fixture object, so file names can repeat between tests; the folder
    // goes when the fixture is destroyed.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(BitmapTest, SizeChangesKeepThePictureAndGrowWhite) {
    TBitmap b(4, 3);
    EXPECT_EQ(b.Canvas()->GetPixel(3, 2), clWhite);
    b.Canvas()->SetPixel(1, 1, clRed);
    b.SetSize(10, 8);
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 8);
    EXPECT_EQ(b.Canvas()->GetPixel(1, 1), clRed);
    EXPECT_EQ(b.Canvas()->GetPixel(9, 7), clWhite);
    b.Canvas()->SetPixel(9, 7, clBlue);
    EXPECT_EQ(b.Canvas()->GetPixel(9, 7), clBlue);
    // A negative height empties the bitmap instead of raising, and the SetSize below makes the
    // same object drawable again.
    b.SetHeight(-5);
    EXPECT_TRUE(b.Empty());
    TBitmap copy;
    b.SetSize(2, 2);
    b.Canvas()->SetPixel(0, 0, clGreen);
    copy.Assign(b);
    EXPECT_EQ(copy.Canvas()->GetPixel(0, 0), clGreen);
}

// The BMP layout: 14-byte file header ("BM", file size, pixel offset), a
// 40-byte info header (width, height > 0 for bottom-up rows, 1 plane, bits
// per pixel, no compression), rows padded to 4 bytes, pixels as B, G, R.
TEST_F(BitmapTest, SavesAStandardBmp) {
    TBitmap b(3, 2);
    b.Canvas()->SetPixel(0, 0, RGB(0x11, 0x22, 0x33));
    b.Canvas()->SetPixel(2, 1, RGB(0x44, 0x55, 0x66));
    b.SaveToFile(Path("図.bmp"));
    std::vector<uint8_t> f = ReadAll(QPath("図.bmp"));
    ASSERT_GE(f.size(), 54u);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(Le32(f, 2), f.size());
    uint32_t offset = Le32(f, 10);
    EXPECT_GE(Le32(f, 14), 40u);
    EXPECT_EQ(int32_t(Le32(f, 18)), 3);
    EXPECT_EQ(int32_t(Le32(f, 22)), 2);
    EXPECT_EQ(Le16(f, 26), 1);
    uint16_t bpp = Le16(f, 28);
    ASSERT_TRUE(bpp == 24 || bpp == 32) << bpp;
    EXPECT_EQ(Le32(f, 30), 0u);
    // Rows are rounded up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 words, so 12 bytes. At 32 bits it is 12 as well.
    size_t stride = ((bpp * 3 + 31) / 32) * 4;
    auto pixel = [&](int x, int y) {
        // Row 0 is stored last, so pixel (0, 0) starts at offset + 12 and, at 24 bits, pixel (2,
        // 1) at offset + 6.
        size_t at = offset + (1 - y) * stride + x * (bpp / 8);
        return RGB(f[at + 2], f[at + 1], f[at]);
    };
    ASSERT_GE(f.size(), offset + 2 * stride);
    EXPECT_EQ(pixel(0, 0), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(pixel(2, 1), RGB(0x44, 0x55, 0x66));
    EXPECT_EQ(pixel(1, 0), clWhite);
}

TEST_F(BitmapTest, LoadsAHandMadeBmp) {
    // 2 × 2, 24 bits, bottom-up: row 1 (bottom) first, each row 6 bytes
    // padded to 8.
    TByteBuilder h;
    // The pixels start at 54, after 14 + 40 header bytes, and take 16 bytes, two rows of 8.
    h.raw("BM").u32(54 + 16).u32(0).u32(54);                  // file header
    h.u32(40).i32(2).i32(2).i16(1).i16(24).u32(0).u32(16);     // info header
    h.i32(2835).i32(2835).u32(0).u32(0);
    std::vector<uint8_t> f(h.b.begin(), h.b.end());
    const uint8_t rows[] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,   // bottom: red, green
                            0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0};  // top: blue, white
    f.insert(f.end(), std::begin(rows), std::end(rows));
    WriteAll(QPath("hand.bmp"), f);
    TBitmap b;
    b.LoadFromFile(Path("hand.bmp"));
    ASSERT_EQ(b.Width(), 2);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Canvas()->GetPixel(0, 0), clBlue);
    EXPECT_EQ(b.Canvas()->GetPixel(1, 0), clWhite);
    EXPECT_EQ(b.Canvas()->GetPixel(0, 1), clRed);
    // Full green (00 FF 00) is clLime; clGreen is the darker 0x008000.
    EXPECT_EQ(b.Canvas()->GetPixel(1, 1), clLime);
}

// PNG: the 8-byte signature, then the IHDR chunk with width and height as
// big-endian 32-bit numbers.
TEST_F(BitmapTest, SavesPngByExtensionAndReadsItBack) {
    TBitmap b(7, 5);
    b.Canvas()->Brush()->SetColor(clTeal);
    // The right edge is exclusive: columns 0 to 2 turn teal and column 3 stays white, which the
    // last two checks rely on.
    b.Canvas()->FillRect(TRect{0, 0, 3, 5});
    b.SaveToFile(Path("plan.PNG"));
    std::vector<uint8_t> f = ReadAll(QPath("plan.PNG"));
    const uint8_t sig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    ASSERT_GE(f.size(), 24u);
    EXPECT_TRUE(std::equal(std::begin(sig), std::end(sig), f.begin()));
    EXPECT_EQ(std::string(f.begin() + 12, f.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(f, 16), 7u);
    EXPECT_EQ(Be32(f, 20), 5u);
    TBitmap back;
    back.LoadFromFile(Path("plan.PNG"));
    EXPECT_EQ(back.Width(), 7);
    EXPECT_EQ(back.Canvas()->GetPixel(2, 4), clTeal);
    EXPECT_EQ(back.Canvas()->GetPixel(3, 4), clWhite);
}

TEST_F(BitmapTest, BadFilesRaiseAndLeaveTheBitmapAlone) {
    TBitmap b(3, 3);
    b.Canvas()->SetPixel(1, 1, clRed);
    EXPECT_THROW(b.LoadFromFile(Path("none.bmp")), EFOpenError);
    // The signature is right but the 9 bytes end inside the 14-byte file header, so the load has
    // to fail on the content, not on the name.
    std::vector<uint8_t> junk = {'B', 'M', 1, 2, 3, 4, 5, 6, 7};
    WriteAll(QPath("junk.bmp"), junk);
    EXPECT_THROW(b.LoadFromFile(Path("junk.bmp")), EInvalidGraphic);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Canvas()->GetPixel(1, 1), clRed);
    EXPECT_THROW(b.SaveToFile(Path("no/such/folder.bmp")), EFCreateError);
    TBitmap empty;
    EXPECT_THROW(empty.SaveToFile(Path("empty.bmp")), EFCreateError);
    EXPECT_FALSE(QFile::exists(QPath("empty.bmp")));
}

// A file-size limit at the save (SIGXFSZ ignored, as a full disk): the
// message names the file and why, and the previous image stays.
TEST_F(BitmapTest, AFailedSaveNamesTheFileAndWhy) {
    TBitmap small(2, 2);
    small.SaveToFile(Path("plan.bmp"));
    TBitmap big(400, 400);
    try {
        // The limit lies between the two pictures: the 2 × 2 file is far below 1024 bytes, while
        // 400 × 400 pixels need 480,000 even at 24 bits. Its scope ends with the try block, before
        // the handler and the reload run.
        TFileSizeLimit limit(1024);
        big.SaveToFile(Path("plan.bmp"));
        ADD_FAILURE() << "the save past the limit succeeded";
    } catch (const EFCreateError& e) {
        EXPECT_NE(e.Message().find(Path("plan.bmp")), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(WriteFailureReason(EFBIG)), std::string::npos) << e.Message();
    }
    TBitmap back;
    back.LoadFromFile(Path("plan.bmp"));
    EXPECT_EQ(back.Width(), 2);
}
