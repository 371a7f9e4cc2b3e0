/*
 * Checks the shipped summary template set against what the program can interpret. The first test
 * loads the page standard, then walks the template file of each content record by record. Text
 * records go straight to the tag check, while table records lead to a diagram ini whose kind, size
 * and cells are checked in turn. Table kinds and file names are collected on the way and compared
 * after the loop with the folder listing and a fixed set, so those two checks need the whole walk
 * first. The second test reads the set's ini as raw bytes to check its line ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "report/filler/kinds/table_filler.h"
#include "report/pages/page_standard.h"
#include "report/tags/summary_tags.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_run.h"
#include "report/tests/report_test_folder.h"

namespace shipped_summary_templates_test {

namespace {

const std::string cSetFolder = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/Gaiyou_Statement/";
const std::string cIni = "構造計算概要書（基準）.ini";
// The set's subfolder has the ini's name without the extension; template/ and diagram/ sit below
// it.
const std::string cSet = cSetFolder + "構造計算概要書（基準）/";

// Pairs the marks from the left and returns what stands inside each pair: "a$b$c$d$" gives "b" and
// "d". A last mark without a partner is ignored, and two adjacent marks give an empty name. The
// byte search works on CP932 text because '$' and '%' are below 0x40 and so cannot be the second
// byte of a character.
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

// Name comes without its marks. The table's names carry them, so they are put back for that
// comparison.
bool IsKnownTag(const std::string& Name) {
    for (int k = 1; k <= 5; ++k)
        if (Name == "No" + std::to_string(k) || Name == "No" + std::to_string(k) + "+") return true;
    // The number is padded to two digits: 参照07 matches here, 参照7 does not.
    for (int n = 1; n <= 40; ++n)
        if (Name == std::string("参照") + (n < 10 ? "0" : "") + std::to_string(n)) return true;
    for (const TReportTagRule& r : SummaryTagTable())
        if ("$" + Name + "$" == r.Name) return true;
    return false;
}

// Accepts PAGE, the chapter, a hyphen and at least one digit: for chapter 3, "PAGE3-12" passes,
// while "PAGE3-" and "PAGE4-1" fail.
bool IsPageMark(const std::string& Name, uint8_t Chapter) {
    const std::string head = "PAGE" + std::to_string(Chapter) + "-";
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    if (Name.rfind(head, 0) != 0 || Name.size() == head.size()) return false;
    for (size_t i = head.size(); i < Name.size(); ++i)
        if (Name[i] < '0' || Name[i] > '9') return false;
    return true;
}

}  // namespace

// Every record is one the interpreter knows, every tag one of the summary's,
// every "%" a heading's page mark, and every table a complete definition of
// a summary kind with a handler; the four free-text folders are shipped.
TEST(ShippedSummaryTemplates, EveryRecordTagAndTableIsKnown) {
    TReportTestFolder folder;
    TStatement_Kijun kijun;
    ASSERT_EQ(LoadPageStandard(kijun, folder.File("report"), cSetFolder, cSummaryReport, cIni), 2);
    EXPECT_EQ(kijun.Paper.ReportKind, cSummaryReport);
    // The accepted record letters are listed by hand, so a template that uses a new one fails
    // until it is added here.
    const std::set<std::string> letters = {"S", "C", "N", "M", "T", "R", "K", "I", "O", "E", "D", "B", "P", "Z", "V"};
    std::set<int> kinds;
    std::set<std::string> used;
    ASSERT_GT(kijun.Contents.Count(), 0);
    for (int c = 0; c < kijun.Contents.Count(); ++c) {
        const TStatement_Kijun_Content& content = *kijun.Contents.GetItem(c);
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadTemplateLines(cSet + "template/" + content.FileName, lines)) << content.FileName;
        // Shared by text records and table cells. Page marks are held to the chapter of the
        // content being read, so a mark copied from another chapter fails.
        auto checkText = [&](const std::string& Text, const std::string& Where) {
            for (const std::string& t : Tokens(Text, '$')) EXPECT_TRUE(IsKnownTag(t)) << Where << ": $" << t << "$";
            for (const std::string& q : Tokens(Text, '%')) EXPECT_TRUE(IsPageMark(q, content.Kind)) << Where << ": %" << q;
        };
        for (const std::string& line : lines) {
            const std::vector<std::string> f = SplitTemplateFields(line);
            ASSERT_FALSE(f.empty());
            const std::string where = content.FileName + ": " + line;
            EXPECT_TRUE(letters.count(f[0])) << where;
            if (f[0] == "T") {
                ASSERT_GE(f.size(), 4u) << where;
                checkText(f[3], where);
                // A fifth field is the expander's number; anything else is a
                // text the record splitter cut (at an ASCII space, say).
                if (f.size() > 4) {
                    // The sign is allowed, so "-1" passes as the fifth field.
                    EXPECT_TRUE(f.size() == 5 && !f[4].empty() &&
                                f[4].find_first_not_of("-0123456789") == std::string::npos)
                        << where << ": the text is split into fields";
                }
            } else if (f[0] == "D") {
                ASSERT_GE(f.size(), 3u) << where;
                const std::string file = cSet + "diagram/" + f[1];
                // Tested before the ini is read, because the reads below fall back to 0 and would
                // hide a missing file behind a wrong kind.
                ASSERT_TRUE(FileExists(file)) << where;
                TMemIniFile def(file);
                const int kind = def.ReadInteger("基本設定", "種類", 0);
                // The set spans all chapters, so a kind may be defined by one table record in the
                // whole report.
                EXPECT_TRUE(kinds.insert(kind).second) << where << ": kind " << kind << " twice";
                used.insert(f[1]);
                EXPECT_NE(FindReportTableHandler(cSummaryReport, kind), nullptr) << where << " kind " << kind;
                const int cols = def.ReadInteger("基本設定", "ColCount", 0);
                const int rows = def.ReadInteger("基本設定", "RowCount", 0);
                // At least one row must remain below the fixed heading rows.
                EXPECT_GT(rows, def.ReadInteger("基本設定", "FixedRows", 0)) << f[1];
                // Row keys count from 1: 1_T, 2_T and so on up to RowCount. A row with more or
                // fewer cells than ColCount fails.
                for (int r = 1; r <= rows; ++r) {
                    TStringList cells;
                    cells.SetCommaText(def.ReadString("Cell設定", std::to_string(r) + "_T", ""));
                    EXPECT_EQ(cells.Count(), cols) << f[1] << " row " << r;
                    for (int k = 0; k < cells.Count(); ++k) checkText(cells[k], f[1]);
                }
            }
        }
    }
    // The reverse check: a diagram ini in the folder that no table record names fails here.
    for (const TSearchRec& r : ListFolder(cSet + "diagram", "*.ini", 0)) EXPECT_TRUE(used.count(r.Name)) << r.Name;
    // Kinds 173 to 188 must all occur, with none besides.
    EXPECT_EQ(kinds, (std::set<int>{173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188}));
    // sub + 1 steps past the first character of the folder name; cSetFolder already ends with a
    // slash.
    for (const char* sub : SummaryTextFolders) EXPECT_TRUE(FileExists(cSetFolder + (sub + 1) + "/標準.txt")) << sub;
}

TEST(ShippedSummaryTemplates, FilesEndTheirLinesWithCrLf) {
    TFileStream f(cSetFolder + cIni, fmOpenRead);
    std::string bytes(static_cast<size_t>(f.Size()), '\0');
    f.Read(bytes.data(), static_cast<Int64>(bytes.size()));
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            // i > 0 is tested first, since a line feed at the very start has no byte before it to
            // look at.
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << i;
        }
}

}  // namespace shipped_summary_templates_test
