// A length of 環境.ini and 標準.ini is read whole or refused: by its digits
// alone "abc" and "１５" read as 0, "15abc" as 15, "-Infinity" and "-nan" as
// 0, without a word.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/settings/environment_settings.h"
#include "core/text/whole_length_text.h"
#include "tests/support/scratch_folder.h"

namespace {

// The largest length whose hundredths an Integer holds is 2,147,483,647 /
// 100 = 21,474,836.47; thousands grouped by commas read as what they show.
TEST(WholeLengthText, ANumberAsAWholeOrBlank) {
    const struct {
        const char* text;
        bool whole;
    } cases[] = {{"15", true},           {"-15.5", true},      {" 15 ", true},       {"", true},
                 {"+15", true},          {".5", true},         {"21474836.47", true}, {"-21474836.47", true},
                 {"1,500", true},        {"-1,234,567.5", true}, {"21474836.48", false}, {"abc", false},
                 {"１５", false},        {"15abc", false},     {"-Infinity", false}, {"-nan", false},
                 {"NAN", false},         {"0x0F", false},      {"1e3", false},       {"15 0", false},
                 {"-", false},           {"1,5", false},       {"1,5000", false},    {",500", false},
                 {"1234,567", false},    {"1,500.5,0", false}, {"1,50a", false},     {"1,500abc", false}};
    for (const auto& c : cases) EXPECT_EQ(LengthTextWhole(c.text), c.whole) << c.text;
}

// Every length key of 環境.ini holding each of the texts: one that is no
// number as a whole takes the key's default (a value the file holds and
// its key cannot is noted on the file, and its load calls it damaged);
// "1,500" and "-15.5" stay as typed.
TEST(WholeLengthText, EveryLengthKeyOfTheEnvironmentFile) {
    const TEnvironmentSettings keys(91000, 2);
    int lengths = 0;
    for (const TEnvKeyDef& d : keys.Keys()) lengths += d.Kind == TEnvKeyKind::Number ? 1 : 0;
    EXPECT_GT(lengths, 50);
    for (const char* text : {"abc", "１５", "15abc", "-Infinity", "-nan", "1,500", "-15.5"}) {
        SCOPED_TRACE(text);
        const bool whole = LengthTextWhole(text);
        std::map<std::string, std::string> sections;
        for (const TEnvKeyDef& d : keys.Keys())
            if (d.Kind == TEnvKeyKind::Number) sections[d.Section] += d.Key + "=" + text + "\r\n";
        std::string ini;
        for (const auto& [section, lines] : sections) ini += "[" + section + "]\r\n" + lines;
        TScratchFolder dir;
        dir.Write("env.ini", ini);
        TEnvironmentSettings s(91000, 2);
        s.LoadFromFile(dir.Path() + "env.ini", false);
        for (const TEnvKeyDef& d : s.Keys()) {
            if (d.Kind == TEnvKeyKind::Number) {
                EXPECT_EQ(s.Text(d.Section, d.Key), whole ? text : d.Default) << d.Key;
            }
        }
    }
}

}  // namespace
