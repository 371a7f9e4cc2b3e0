#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/streams.h"
#include "platform/tests/platform_test_support.h"

namespace {

const std::string kFixtures = NUPERAKU_FIXTURES "/";

TEST(MemIniFile, ReadsTheFixtureWithDefaultsForEveryRead) {
    TMemIniFile ini(kFixtures + "settings.ini");
    // Blanks around keys and values are dropped; sections and keys ignore case.
    EXPECT_EQ(ini.ReadString("path", "DATAPATH", "-"), "/home/利用者/データ/");
    EXPECT_EQ(ini.ReadString("Path", "DataPathList", "-"), "/a/,\"/b c/\",");
    EXPECT_EQ(ini.ReadInteger("ｴﾗｰﾘｽﾄ", "Count", 0), 2);
    EXPECT_EQ(ini.ReadString("ｴﾗｰﾘｽﾄ", "1", ""), "10,20,300,400");
    EXPECT_EQ(ini.ReadString("ｴﾗｰﾘｽﾄ", "2", "none"), "none");
    EXPECT_EQ(ini.ReadString("文字", "現在日付", ""), "yyyy\"/\"m\"/\"d");
    EXPECT_EQ(ini.ReadString("Sort", "ｷｰ", ""), "半角カナのキー");
    // Unreadable numbers give the default.
    EXPECT_EQ(ini.ReadInteger("Sort", "Index", 3), 3);
    EXPECT_EQ(ini.ReadInteger("Sort", "Mask", 0), 31);
    EXPECT_TRUE(ini.ReadBool("Sort", "Muki", false));
    EXPECT_TRUE(ini.ReadBool("Sort", "Missing", true));
    EXPECT_FALSE(ini.ReadBool("Sort", "Index", false));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Sort", "Ratio", 0), 1.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Sort", "Index", 2.5), 2.5);
    // Comments and lines before the first section are not kept.
    EXPECT_EQ(ini.ReadString("", "orphan", "-"), "-");

    TStringList sections;
    ini.ReadSections(sections);
    // "[ゾ" has no closing bracket: its last byte is the trail byte 0x5D.
    EXPECT_EQ(Items(sections), (std::vector<std::string>{"Path", "ｴﾗｰﾘｽﾄ", "文字", "Empty", "Sort", "ソ"}));
    EXPECT_EQ(ini.ReadString("ソ", "Name", ""), "表");
    EXPECT_EQ(ini.ReadString("ソ", "After", ""), "1");

    EXPECT_TRUE(ini.SectionExists("sort"));
    EXPECT_FALSE(ini.SectionExists("Empty"));  // no keys counts as absent
    EXPECT_FALSE(ini.SectionExists("Nowhere"));
    EXPECT_TRUE(ini.ValueExists("Sort", "MUKI"));
    EXPECT_FALSE(ini.ValueExists("Sort", "Nope"));
    TStringList keys;
    ini.ReadSection("Sort", keys);
    EXPECT_EQ(Items(keys), (std::vector<std::string>{"Index", "Muki", "Ratio", "Mask", "ｷｰ"}));
}

// A value no Double or Integer holds is read as the default, never as
// infinity or a wrapped number, and the file names it so its reader can
// call the file damaged.
TEST(MemIniFile, ValuesThatDoNotFitGiveTheDefaultAndAreNamed) {
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText("[金物配置]\r\nボルト穴径=1e400\r\n下=-1e400\r\n大=1e5000\r\n無=NaN\r\n保存=INF\r\n"
                  "番号=12345678901\r\n文字=abc\r\n良=12.5\r\n\r\n");
    ini.SetStrings(lines);
    struct Case {
        const char* key;
        double value;
    };
    const Case floats[] = {{"ボルト穴径", 7}, {"下", 7}, {"大", 7}, {"無", 7}, {"保存", 7}, {"文字", 7}, {"良", 12.5}};
    for (const Case& c : floats) {
        SCOPED_TRACE(c.key);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("金物配置", c.key, 7), c.value);
    }
    EXPECT_EQ(ini.ReadInteger("金物配置", "番号", 3), 3);
    EXPECT_EQ(ini.ReadInteger("金物配置", "文字", 3), 3);
    // Read twice, named once; text that is no number is named too, since
    // the default would be saved in its place.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("金物配置", "ボルト穴径", 7), 7);
    EXPECT_EQ(ini.UnfitValues(),
              (std::vector<std::string>{"[金物配置] ボルト穴径=1e400", "[金物配置] 下=-1e400", "[金物配置] 大=1e5000",
                                        "[金物配置] 無=NaN", "[金物配置] 保存=INF", "[金物配置] 文字=abc",
                                        "[金物配置] 番号=12345678901"}));
}

// An integer key holding a number in another form is no Integer: the
// default is read and the value named. An empty value is a missing one.
TEST(MemIniFile, IntegerKeysHoldingAnotherFormAreNamed) {
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText("[構造計算]\r\n大=1e400\r\n中=1e300\r\n無=NAN\r\n小=4.9e-324\r\n小数=1.5\r\n"
                  "超=2147483648\r\n空=\r\n良=-12\r\n十六=$1F\r\n\r\n");
    ini.SetStrings(lines);
    for (const char* key : {"大", "中", "無", "小", "小数", "超", "空"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ini.ReadInteger("構造計算", key, -1), -1);
    }
    EXPECT_EQ(ini.ReadInteger("構造計算", "良", -1), -12);
    EXPECT_EQ(ini.ReadInteger("構造計算", "十六", -1), 31);
    EXPECT_EQ(ini.UnfitValues(),
              (std::vector<std::string>{"[構造計算] 大=1e400", "[構造計算] 中=1e300", "[構造計算] 無=NAN",
                                        "[構造計算] 小=4.9e-324", "[構造計算] 小数=1.5", "[構造計算] 超=2147483648"}));
}

TEST(MemIniFile, MissingFileReadsAsEmpty) {
    TMemIniFile ini(kFixtures + "missing.ini");
    EXPECT_EQ(ini.ReadString("Path", "DataPath", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Sort", "Index", 3), 3);
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.Count(), 0);
}

TEST(MemIniFile, UpdateFileRewritesSectionsInTheirOrder) {
    TempFolder tmp;
    std::string name = tmp.path() + "設定.ini";
    SaveFileBytes(name, LoadFileBytes(kFixtures + "settings.ini"));
    {
        TMemIniFile ini(name);
        // A writer erases and rewrites the sections it owns; the others stay.
        ini.EraseSection("Sort");
        ini.WriteInteger("Sort", "Index", 5);
        ini.WriteBool("Sort", "Muki", false);
        ini.WriteString("PATH", "datapath", "/new/");  // keeps its place, takes the new spelling
        ini.WriteFloat("Path", "Ratio", 0.1 + 0.2);
        ini.DeleteKey("ｴﾗｰﾘｽﾄ", "1");
        ini.EraseSection("Empty");
        ini.UpdateFile();
    }
    std::string expected =
        "[Path]\r\n"
        "datapath=/new/\r\n"
        "DataPathList=/a/,\"/b c/\",\r\n"
        "Ratio=0.3\r\n"
        "\r\n"
        "[ｴﾗｰﾘｽﾄ]\r\n"
        "Count=2\r\n"
        "\r\n"
        "[文字]\r\n"
        "現在日付=yyyy\"/\"m\"/\"d\r\n"
        "\r\n"
        "[ソ]\r\n"
        "Name=表\r\n"
        "[ゾ\r\n"
        "After=1\r\n"
        "\r\n"
        "[Sort]\r\n"
        "Index=5\r\n"
        "Muki=0\r\n"
        "\r\n";
    EXPECT_EQ(LoadFileBytes(name), expected);
    TMemIniFile again(name);
    EXPECT_EQ(again.ReadInteger("Sort", "Index", 0), 5);
}

// Each section name with the keys it holds, in file order.
std::vector<std::pair<std::string, std::vector<std::string>>> Layout(const TMemIniFile& ini) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    TStringList sections;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i) {
        TStringList lines;
        ini.ReadSectionValues(sections[i], lines);
        out.push_back({sections[i], Items(lines)});
    }
    return out;
}

TEST(MemIniFile, NamesEndingInALeadByteReadBackAfterASave) {
    using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;
    struct Case {
        const char* what;
        std::string file;
        Sections sections;  // as read the first time and after every save
    };
    const Case cases[] = {
        {"section name ends in a lead byte and a blank", "[A]\r\na=1\r\n[\x83 ]\r\nb=2\r\n",
         {{"A", {"a=1"}}, {"\x83 ", {"b=2"}}}},
        {"blanks around it", "[A]\r\na=1\r\n[  \x83 ]\r\nb=2\r\n[C]\r\nc=3\r\n",
         {{"A", {"a=1"}}, {"\x83 ", {"b=2"}}, {"C", {"c=3"}}}},
        {"key name ends in a lead byte", "[A]\r\n\x83 =v\r\nk=1\r\n", {{"A", {"\x83 =v", "k=1"}}}},
        // The bracket is the trail byte of \x83]: no section, an ordinary line.
        {"bracket as trail byte", "[A]\r\na=1\r\n[\x83]\r\nb=2\r\n", {{"A", {"a=1", "[\x83]", "b=2"}}}},
        {"full-width name", "[表]\r\nk=ソ\r\n", {{"表", {"k=ソ"}}}},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const std::string name = tmp.path() + "t.ini";
        SaveFileBytes(name, c.file);
        for (int round = 0; round < 3; ++round) {
            TMemIniFile ini(name);
            EXPECT_EQ(Layout(ini), c.sections) << c.what << ", round " << round;
            ini.UpdateFile();
        }
    }
    TMemIniFile ini("");
    TStringList lines;
    for (const char* l : {"[A]", "a=1", "[\x83 ]", "b=2", "\x83 =v"}) lines.Add(l);
    ini.SetStrings(lines);
    EXPECT_EQ(ini.ReadString("\x83 ", "b", ""), "2");
    EXPECT_EQ(ini.ReadString("\x83 ", "\x83 ", ""), "v");
    EXPECT_FALSE(ini.ValueExists("A", "b"));
}

// ValueExists answers as the section's name list does (ReadSection): case
// set aside, a line without "=" named "", and after keys come and go.
TEST(MemIniFile, ValueExistsAnswersAsTheSectionsNames) {
    TMemIniFile ini("");
    TStringList lines;
    for (const char* l : {"[S]", "Alpha=1", "beta=2", "=empty", "bare line", "\xb7\xb0=3", "\x83\x5c=4", "[T]", "bare",
                          "[U]", "x=1"})
        lines.Add(l);
    ini.SetStrings(lines);
    const auto expectAsNames = [&ini](const char* When) {
        for (const char* section : {"S", "s", "T", "U", "V"})
            for (const char* ident : {"Alpha", "ALPHA", "beta", "Beta", "", "\xb7\xb0", "\x83\x5c", "Gamma", "bare line",
                                      "bare", "x"}) {
                TStringList names;
                ini.ReadSection(section, names);
                EXPECT_EQ(ini.ValueExists(section, ident), names.IndexOf(ident) >= 0)
                    << When << ": [" << section << "] " << ident;
            }
    };
    expectAsNames("as read");
    EXPECT_TRUE(ini.ValueExists("s", "ALPHA"));
    EXPECT_FALSE(ini.ValueExists("S", "Gamma"));
    ini.DeleteKey("S", "alpha");
    ini.WriteString("S", "Gamma", "5");
    ini.EraseSection("U");
    expectAsNames("after the edits");
    EXPECT_FALSE(ini.ValueExists("S", "Alpha"));
    EXPECT_TRUE(ini.ValueExists("S", "gamma"));
    EXPECT_FALSE(ini.ValueExists("U", "x"));
}

// Lines made of the bytes that matter to the parser (brackets, '=', ';',
// blanks, lead bytes, bytes that are trail bytes and ASCII at once): what
// one load gives, a save and a second load give again.
TEST(MemIniFile, LoadSaveLoadKeepsEverySectionAndKey) {
    const std::string alphabet = std::string("[]=; \ta5") + "\x83\x81\xE0\x5D\x5B\x40\x7E\xA0";
    uint32_t seed = 20261219;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int trial = 0; trial < 3000; ++trial) {
        TStringList lines;
        const int n = 1 + static_cast<int>(next() % 8);
        for (int i = 0; i < n; ++i) {
            std::string l;
            if (next() % 3 == 0) l += '[';
            const int len = static_cast<int>(next() % 6);
            for (int k = 0; k < len; ++k) l += alphabet[next() % alphabet.size()];
            if (next() % 3 == 0) l += ']';
            lines.Add(l);
        }
        TMemIniFile first("");
        first.SetStrings(lines);
        TStringList written;
        first.GetStrings(written);
        TMemIniFile second("");
        second.SetStrings(written);
        TStringList again;
        second.GetStrings(again);
        ASSERT_EQ(Layout(second), Layout(first)) << ::testing::PrintToString(Items(lines));
        ASSERT_EQ(Items(again), Items(written)) << ::testing::PrintToString(Items(lines));
    }
}

TEST(MemIniFile, NewFileInAFreshFolder) {
    TempFolder tmp;
    std::string name = tmp.path() + "new.ini";
    TMemIniFile ini(name);
    ini.WriteString("A", "k", "");
    ini.UpdateFile();
    EXPECT_EQ(LoadFileBytes(name), "[A]\r\nk=\r\n\r\n");
    TMemIniFile back(name);
    EXPECT_EQ(back.ReadString("A", "k", "default"), "");  // present but empty is not the default
    TMemIniFile nowhere(tmp.path() + "no/such/folder.ini");
    nowhere.WriteString("A", "k", "v");
    EXPECT_THROW(nowhere.UpdateFile(), EFCreateError);
}

// The key index behind reads and writes follows every edit: case-insensitive
// look-ups (full-width letters too), first of two equal keys, deletes, and a
// key written again after a delete.
TEST(MemIniFile, KeyLookupFollowsEditsAndCase) {
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText("[S]\r\nKey=1\r\nkey=2\r\nＡｂ=3\r\nbare line\r\n");
    ini.SetStrings(lines);
    EXPECT_EQ(ini.ReadString("s", "KEY", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "ＡＢ", ""), "3");
    ini.WriteString("S", "kEy", "9");
    EXPECT_EQ(ini.ReadString("S", "key", ""), "9");
    ini.DeleteKey("S", "KEY");
    EXPECT_EQ(ini.ReadString("S", "Key", ""), "2") << "the second key comes forward";
    ini.DeleteKey("S", "KEY");
    ini.WriteString("S", "new", "n");
    ini.WriteString("S", "Key", "k");
    EXPECT_EQ(ini.ReadString("S", "NEW", ""), "n");
    EXPECT_EQ(ini.ReadString("S", "key", ""), "k");
    ini.GetStrings(lines);
    EXPECT_EQ(lines.Text(), "[S]\r\nＡｂ=3\r\nbare line\r\nnew=n\r\nKey=k\r\n\r\n");
}

// The section index behind every look-up follows every edit as the file's
// own order does: letters of either case (full-width too) name one section,
// the first of two equal sections is read and written, erasing it brings the
// second forward, a section added after a look-up is found, and a section
// whose name ends in a trail byte that is a lower-case letter ("ソ" is 0x83
// 0x5C, "ピ" 0x83 0x73 's') is never taken for another.
TEST(MemIniFile, SectionLookupFollowsEditsAndCase) {
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText("[Ｐｒｅｓｅｔ]\r\nk=1\r\n[preset]\r\nk=2\r\n[ＰＲＥＳＥＴ]\r\nk=3\r\n[PRESET]\r\nk=4\r\n"
                  "[ピ]\r\nk=5\r\n");
    ini.SetStrings(lines);
    EXPECT_EQ(ini.ReadString("ｐｒｅｓｅｔ", "k", ""), "1");
    EXPECT_EQ(ini.ReadString("Preset", "k", ""), "2");
    EXPECT_EQ(ini.ReadString("ピ", "k", ""), "5");
    EXPECT_EQ(ini.ReadString("\x83S", "k", ""), "") << "ピ with its trail byte upper-cased is another character";
    ini.WriteString("PRESET", "k", "20");
    EXPECT_EQ(ini.ReadString("preset", "k", ""), "20") << "the first of the equal sections takes the write";
    ini.EraseSection("preSET");
    EXPECT_EQ(ini.ReadString("preset", "k", ""), "4") << "the second comes forward";
    EXPECT_EQ(ini.ReadString("Ｐｒｅｓｅｔ", "k", ""), "1");
    ini.WriteString("New", "k", "6");
    EXPECT_EQ(ini.ReadString("NEW", "k", ""), "6");
    ini.EraseSection("Ｐｒｅｓｅｔ");
    EXPECT_EQ(ini.ReadString("ＰＲＥＳＥＴ", "k", ""), "3");
    EXPECT_EQ(ini.ReadString("new", "k", ""), "6") << "a section after an erased one is still found";
    ini.GetStrings(lines);
    EXPECT_EQ(lines.Text(), "[ＰＲＥＳＥＴ]\r\nk=3\r\n\r\n[PRESET]\r\nk=4\r\n\r\n[ピ]\r\nk=5\r\n\r\n[New]\r\nk=6\r\n\r\n");
    ini.Clear();
    EXPECT_FALSE(ini.SectionExists("new"));
    ini.WriteString("new", "k", "7");
    EXPECT_EQ(ini.ReadString("NEW", "k", ""), "7");
}

TEST(MemIniFile, NumberedKeys) {
    TMemIniFile ini("");
    TStringList lines;
    lines.SetText("[S]\r\nCount=999\r\n7=b\r\n1=a\r\n07=c\r\nx12=d\r\nリスト30=e\r\n99999999999=f\r\n");
    ini.SetStrings(lines);
    EXPECT_EQ(NumberedKeys(ini, "S"), (std::vector<Integer>{1, 7})) << "only plainly written numbers count";
    EXPECT_EQ(NumberedKeys(ini, "S", "X"), std::vector<Integer>{12});
    EXPECT_EQ(NumberedKeys(ini, "S", "リスト"), std::vector<Integer>{30});
    EXPECT_TRUE(NumberedKeys(ini, "missing").empty());
}

// Writing and reading back tens of thousands of keys of one section: a
// linear key search made this quadratic.
TEST(MemIniFile, LargeSectionsWriteAndReadBack) {
    const int n = 50000;
    TMemIniFile ini("");
    for (int i = 1; i <= n; ++i) ini.WriteInteger("Rows", std::to_string(i), i * 2);
    EXPECT_EQ(NumberedKeys(ini, "Rows").back(), n);
    long long sum = 0;
    for (int i = 1; i <= n; ++i) sum += ini.ReadInteger("Rows", std::to_string(i), 0);
    EXPECT_EQ(sum, static_cast<long long>(n) * (n + 1));
}

}  // namespace
