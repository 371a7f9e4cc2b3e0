#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The page marks "%PAGE<group>-<item>%" of a template in text order
// ('%' never occurs inside a CP932 character).
std::vector<std::pair<int, int>> PageMarks(const std::string& Text) {
    std::vector<std::pair<int, int>> out;
    const std::string tag = "%PAGE";
    for (size_t p = Text.find(tag); p != std::string::npos; p = Text.find(tag, p + 1)) {
        size_t q = p + tag.size();
        int group = 0, item = 0;
        while (q < Text.size() && Text[q] >= '0' && Text[q] <= '9') group = group * 10 + (Text[q++] - '0');
        if (q >= Text.size() || Text[q] != '-') continue;
        ++q;
        while (q < Text.size() && Text[q] >= '0' && Text[q] <= '9') item = item * 10 + (Text[q++] - '0');
        out.emplace_back(group, item);
    }
    return out;
}

// The report window lists the heading guide sorted by group and item, and
// the section numbers count the headings in text order: a heading whose item
// is smaller than the one before it is listed out of its number's place
// (9.1, 9.3, …, 9.2). Alternatives of one heading share an item.
TEST(ShippedTemplateHeadings, ItemsRiseInTheOrderTheHeadingsAreNumbered) {
    const fs::path root = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt" ||
            entry.path().parent_path().filename() != "template")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto marks = PageMarks(text);
        for (size_t i = 1; i < marks.size(); ++i)
            if (marks[i].first == marks[i - 1].first) {
                EXPECT_GE(marks[i].second, marks[i - 1].second)
                    << entry.path().lexically_relative(root) << ": mark " << marks[i].first << "-" << marks[i].second
                    << " after " << marks[i - 1].first << "-" << marks[i - 1].second;
            }
        ++files;
    }
    EXPECT_GT(files, 30);
}

}  // namespace
