#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "report/filler/table_filler.h"
#include "report/filler/table_handlers.h"
#include "report/page_standard.h"
#include "report/tag_expansion.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"
#include "report/wall_check_quantities.h"
#include "report/wall_quantity_tags.h"

namespace {

const std::string cSetFolder = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Hekryo_Statement/";
const std::string cIni = "壁量計算書（基準）.ini";
const std::string cSet = cSetFolder + "壁量計算書（基準）/";

// The names between pairs of Mark in Text ('$' and '%' never occur inside
// a CP932 character).
std::vector<std::string> Tokens(const std::string& Text, char Mark) {
    std::vector<std::string> out;
    for (size_t p = Text.find(Mark); p != std::string::npos;) {
        const size_t q = Text.find(Mark, p + 1);
        if (q == std::string::npos) break;
        out.push_back(Text.substr(p + 1, q - p - 1));
        p = Text.find(Mark, q + 1);
    }
    return out;
}

bool IsHeadingTag(const std::string& Name) {
    for (int k = 1; k <= 5; ++k)
        if (Name == "No" + std::to_string(k) || Name == "No" + std::to_string(k) + "+") return true;
    return false;
}

// "PAGE<chapter>-<item>": a heading's mark in the heading guide.
bool IsPageMark(const std::string& Name, uint8_t Chapter) {
    const std::string head = "PAGE" + std::to_string(Chapter) + "-";
    if (Name.rfind(head, 0) != 0 || Name.size() == head.size()) return false;
    for (size_t i = head.size(); i < Name.size(); ++i)
        if (Name[i] < '0' || Name[i] > '9') return false;
    return true;
}

// Quantity names of a chapter with their unit and numbered forms.
std::set<std::string> QuantityNames(uint8_t Chapter) {
    std::set<std::string> names;
    const TChapterQuantityTable* t = GetChapterQuantityTable(cWallQuantityReport, Chapter);
    if (!t) return names;
    for (const TChapterQuantity& q : t->Quantities) {
        names.insert(q.Name);
        names.insert(q.Name + "_単位");
        for (int n = 1; n <= q.LastNumber; ++n) names.insert(q.Name + std::to_string(n));
    }
    return names;
}

class ShippedWallQuantityTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWallCheckChapterQuantities();
        InstallReportTableHandlers();
        ASSERT_EQ(LoadPageStandard(fKijun, fFolder.File("report"), cSetFolder, cWallQuantityReport, cIni), 2);
    }
    void TearDown() override {
        for (uint8_t c = 6; c <= 13; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
        SetChapterQuantityTable(cAllowableStressReport, 8, nullptr);
    }
    TReportTestFolder fFolder;
    TStatement_Kijun fKijun;
};

TEST_F(ShippedWallQuantityTemplates, PageStandardIsA4PortraitWithItsFontsHeaderAndFooter) {
    EXPECT_EQ(fKijun.Paper.PaperSize, cDefaultPaperRow);
    EXPECT_DOUBLE_EQ(fKijun.Paper.SheetWidth(), 210);
    EXPECT_DOUBLE_EQ(fKijun.Paper.SheetHeight(), 297);
    ASSERT_GE(fKijun.Fonts.Count(), 10);
    for (int i = 0; i < fKijun.Fonts.Count(); ++i) {
        const std::string& name = fKijun.Fonts.GetItem(i)->Name;
        EXPECT_TRUE(name == "ＭＳ 明朝" || name == "ＭＳ ゴシック") << i;
    }
    ASSERT_EQ(fKijun.Headers.Count(), 1);
    EXPECT_EQ(fKijun.Headers.GetItem(0)->Text, "$計算書No$");
    ASSERT_EQ(fKijun.Footers.Count(), 1);
    EXPECT_EQ(fKijun.Footers.GetItem(0)->Text, "$ページ番号$／$総ページ数$");
    EXPECT_EQ(fKijun.Paper.TemplateFolder, cSetFolder + "壁量計算書（基準）");
    for (const char* sub : {"template", "picture", "diagram"}) EXPECT_TRUE(DirectoryExists(cSet + sub)) << sub;
}

// Every record of every chapter is one the interpreter knows with the
// fields it reads; every tag and quantity is known to the wall-quantity
// expander for its chapter; every table has a definition whose kind has a
// handler.
TEST_F(ShippedWallQuantityTemplates, EveryRecordTagQuantityAndTableIsKnown) {
    const std::set<std::string> letters = {"S", "C", "N", "M", "T", "R", "K", "I", "O", "E", "D", "B", "P", "Z", "V"};
    std::set<int> kinds;
    ASSERT_GT(fKijun.Contents.Count(), 0);
    for (int c = 0; c < fKijun.Contents.Count(); ++c) {
        const TStatement_Kijun_Content& content = *fKijun.Contents.GetItem(c);
        const uint8_t chapter = content.Kind;
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTemplateLines(cSet + "template/" + content.FileName, lines)) << content.FileName;
        const std::set<std::string> quantities = QuantityNames(chapter);
        auto checkText = [&](const std::string& Text, const std::string& Where) {
            for (const std::string& t : Tokens(Text, '$'))
                EXPECT_TRUE(IsHeadingTag(t) || FindWallQuantityTag("$" + t + "$")) << Where << ": $" << t << "$";
            for (const std::string& q : Tokens(Text, '%'))
                EXPECT_TRUE(quantities.count(q) || IsPageMark(q, chapter)) << Where << ": %" << q << "% (chapter " << int(chapter) << ")";
        };
        for (const std::string& line : lines) {
            const std::vector<std::string> f = SplitTemplateFields(line);
            ASSERT_FALSE(f.empty());
            const std::string where = content.FileName + ": " + line;
            EXPECT_TRUE(letters.count(f[0])) << where;
            if (f[0] == "T") {
                ASSERT_GE(f.size(), 4u) << where;
                checkText(f[3], where);
            } else if (f[0] == "S" || f[0] == "M" || f[0] == "C") {
                EXPECT_GE(f.size(), 2u) << where;
            } else if (f[0] == "D") {
                ASSERT_GE(f.size(), 3u) << where;
                const std::string file = cSet + "diagram/" + f[1];
                ASSERT_TRUE(FileExists(file)) << where;
                TMemIniFile def(file);
                const int kind = def.ReadInteger("基本設定", "種類", 0);
                kinds.insert(kind);
                EXPECT_NE(FindReportTableHandler(cWallQuantityReport, kind), nullptr) << where << " kind " << kind;
                const int cols = def.ReadInteger("基本設定", "ColCount", 0);
                const int rows = def.ReadInteger("基本設定", "RowCount", 0);
                for (int r = 1; r <= rows; ++r) {
                    TStringList cells;
                    cells.SetCommaText(def.ReadString("Cell設定", std::to_string(r) + "_T", ""));
                    EXPECT_EQ(cells.Count(), cols) << f[1] << " row " << r;
                    for (int k = 0; k < cells.Count(); ++k) checkText(cells[k], f[1]);
                }
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{13, 14, 15, 16, 17, 18, 20, 43, 44, 192}));
}

// The generator writes CR LF line ends.
TEST_F(ShippedWallQuantityTemplates, FilesEndTheirLinesWithCrLf) {
    std::string bytes;
    ASSERT_TRUE(FileExists(cSetFolder + cIni));
    TFileStream f(cSetFolder + cIni, fmOpenRead);
    bytes.resize(static_cast<size_t>(f.Size()));
    f.Read(bytes.data(), static_cast<Int64>(bytes.size()));
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
        }
}

}  // namespace
