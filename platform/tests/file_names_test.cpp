#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace file_names_test {
namespace {

std::string Bytes(std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); }

// Byte fixtures as a damaged file or a pasted text gives them: lone lead
// bytes (0x81, 0x82, 0xE0 with no trail byte after them) in front of '/'
// and "..", beside whole characters whose trail byte is 0x5C ('\') or 0x7C.
TEST(FileNameFault, DecodesToCharactersBeforeItChecks) {
    using F = TFileNameFault;
    struct Case {
        const char* what;
        std::string name;
        F fault;
    };
    const Case cases[] = {
        {"plain", "物件A", F::None},
        {"表 ends in 0x5C", "一覧表", F::None},
        {"ソ ends in 0x5C, 竹 in 0x7C", "ソ竹", F::None},
        {"two dots inside", "a..b", F::None},
        {"empty", "", F::Empty},
        {"lone lead before /", Bytes({0x81, '/', '.', '.'}), F::Broken},
        {"lone lead before ..", Bytes({'a', 0x82, '.', '.', '/', 'x'}), F::Broken},
        {"a lead byte and 0x5C make one character", Bytes({0xE0, '\\', 'x'}), F::None},
        {"lone lead at the end", Bytes({'x', 0x82}), F::Broken},
        {"lead byte with a byte no character has", Bytes({0x85, 0x40}), F::Broken},
        {"slash", "a/b", F::Separator},
        {"backslash", "a\\b", F::Separator},
        {"climbs", "../x", F::Separator},
        {"dot dot", "..", F::Dot},
        {"dot", ".", F::Dot},
        {"hidden", ".x", F::Hidden},
        {"control", "改\n行", F::Control},
        {"delete", Bytes({'a', 0x7F}), F::Control},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameFault(c.name), c.fault) << c.what;
    EXPECT_EQ(FileNameFault("a:b", ":"), F::Refused);
    EXPECT_EQ(FileNameFault("a:b"), F::None);
    // A trail byte that looks like a refused character is part of its character.
    EXPECT_EQ(FileNameFault("表", "\\|"), F::None);
    EXPECT_TRUE(IsPlainFileName("工事1"));
    EXPECT_FALSE(IsPlainFileName(Bytes({0x81, '/'})));
}

}  // namespace
}  // namespace file_names_test
