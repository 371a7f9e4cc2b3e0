// A tally layout file holding values its fields cannot hold, typed in by
// hand: the layout reads the defaults in their place, so no save stores
// it over the file; the file stays byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "tally/tally_layout.h"
#include "tests/support/scratch_folder.h"

namespace tally_layout_unfit_test {

namespace {

// エリア数 and 文字数 are Integers, 列位置1 a Double, 用紙終点Ｘ a length
// read loosely (its digits) and kept in hundredths.
const char* const kLines[] = {
    "[集計リスト] エリア数=1e400",
    "[集計リスト] エリア数=NAN",
    "[集計リスト] 文字数=1e300",
    "[集計リスト] 文字数=4.9e-324",
    "[集計リスト] 列位置1=1e400",
    "[集計リスト] 用紙終点Ｘ=1e400",
    "[集計リスト] 用紙終点Ｘ=1e300",
    "[集計リスト] 用紙終点Ｘ=NAN",
    "[集計リスト] 用紙終点Ｘ=21474837",
};

TEST(TallyLayoutUnfit, ValuesTheFieldsCannotHoldRefuseTheSave) {
    for (const char* c : kLines) {
        SCOPED_TRACE(c);
        TScratchFolder folder;
        const std::string path = folder.Path() + "SyukeiPre.ini";
        const std::string line(c);
        const size_t close = line.find("] ");
        const std::string bytes = line.substr(0, close + 1) + "\r\n" + "列数=1\r\n" + line.substr(close + 2) + "\r\n\r\n";
        SaveFileBytes(path, bytes);
        TallyLayout l = LoadTallyLayout(0, path);
        const std::string why = TallyLayoutRefusal(l, path);
        EXPECT_NE(why.find(c), std::string::npos) << why;
        EXPECT_NE(TallyLayoutPreviewRefusal(l, path).find(c), std::string::npos);
        EXPECT_THROW(SaveTallyLayout(0, l, path), EInOutError);
        EXPECT_EQ(LoadFileBytes(path), bytes);
    }
}

// A choice by its index past its last item or below the first, in an
// area, a text and a detail row of the list: noted, so neither the preview
// nor a save takes the default in its place; the last item is taken.
TEST(TallyLayoutUnfit, AChoicePastItsItemsRefusesThePreviewAndTheSave) {
    struct Case {
        const char* Line;  // typed into the section
        bool Taken;
    } cases[] = {{"エリア種類1=12", false}, {"エリア種類1=11", true}, {"文字基点1=10", false},
                 {"文字基点1=9", true},     {"文字線種1=-1", false},  {"詳細NewTyp1=3", false},
                 {"詳細NewTyp1=2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TScratchFolder folder;
        const std::string path = folder.Path() + "SyukeiPre.ini";
        const std::string bytes = std::string("[集計リスト]\r\nエリア数=1\r\n文字数=1\r\n列数=1\r\n") + c.Line + "\r\n\r\n";
        SaveFileBytes(path, bytes);
        TallyLayout l = LoadTallyLayout(0, path);
        const std::string named = std::string("[集計リスト] ") + c.Line;
        if (c.Taken) {
            EXPECT_EQ(TallyLayoutPreviewRefusal(l, path), "");
            continue;
        }
        EXPECT_NE(TallyLayoutPreviewRefusal(l, path).find(named), std::string::npos) << TallyLayoutPreviewRefusal(l, path);
        EXPECT_NE(TallyLayoutRefusal(l, path).find(named), std::string::npos);
        EXPECT_THROW(SaveTallyLayout(0, l, path), EInOutError);
        EXPECT_EQ(LoadFileBytes(path), bytes);
    }
}

TEST(TallyLayoutUnfit, AFileOfValuesItsFieldsHoldIsSaved) {
    TScratchFolder folder;
    const std::string path = folder.Path() + "SyukeiPre.ini";
    SaveFileBytes(path, "[集計リスト]\r\nエリア数=0\r\n列数=1\r\n列位置1=12.5\r\n\r\n");
    TallyLayout l = LoadTallyLayout(0, path);
    EXPECT_EQ(TallyLayoutRefusal(l, path), "");
    EXPECT_EQ(TallyLayoutPreviewRefusal(l, path), "");
    EXPECT_NO_THROW(SaveTallyLayout(0, l, path));
}

}  // namespace

}  // namespace tally_layout_unfit_test
