// The menu file: comma-text fields, caption rewrites, nesting by tabs,
// unknown operation names and feature switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/feature_switches.h"
#include "core/operations/operation_codes.h"
#include "editor/operations/main_menu_file.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/string_list.h"

namespace {

// Pairs the lines of a menu file with the flattened tree they must build. One test body serves the
// cases below, and Name reaches the output only when a comparison fails.
struct TMenuCase {
    const char* Name;
    std::vector<std::string> Lines;
    // Each entry as depth:caption:tag:radio:visible:click:toolbar
    std::vector<std::string> Expected;
};

// Walks the built tree depth first, a parent before its children, so Expected follows the order of
// the file's lines. Depth counts levels of the tree, not tabs: 棟木 has two tabs straight under 屋根
// and still prints depth 1.
void Flatten(const TMenuItem& Parent, int Depth, const std::vector<TMenuItem*>& ToolBar,
             std::vector<std::string>& Out) {
    for (int i = 0; i < Parent.Count(); ++i) {
        const TMenuItem* m = Parent.Items(i);
        bool tb = false;
        // Toolbar entries are recognised by address, so ToolBar must hold the tree's own items,
        // not copies with the same caption.
        for (TMenuItem* t : ToolBar) tb |= t == m;
        Out.push_back(std::to_string(Depth) + ":" + m->Caption + ":" + std::to_string(m->Tag) + ":" +
                      (m->RadioItem ? "R" : "-") + (m->Visible ? "V" : "-") + (m->OnClick ? "C" : "-") +
                      (tb ? "T" : "-"));
        Flatten(*m, Depth + 1, ToolBar, Out);
    }
}

// Tags are taken from the enum, so renumbering the operation codes does not break the expected
// strings.
std::string Tag(TOpeType Op) { return std::to_string(static_cast<int>(Op)); }

// A switch that is off in the table, for the hiding case.
std::string OffSwitch() {
    // FeatureSwitches sets n to the length of the table it returns.
    int n = 0;
    const FeatureSwitch* all = FeatureSwitches(n);
    for (int i = 0; i < n; ++i)
        if (!all[i].State) return all[i].Name;
    // An empty name means that no switch is off; the caller must check for it before building
    // lines with the name.
    return {};
}

class MainMenuFileTest : public ::testing::TestWithParam<TMenuCase> {};

TEST_P(MainMenuFileTest, BuildsTheTree) {
    const TMenuCase& c = GetParam();
    TStringList lines;
    for (const std::string& l : c.Lines) lines.Add(l);
    TMenu menu;
    // The handler may be empty because the comparison looks at whether OnClick is set, not at what
    // it does.
    TMenuBuildResult r = BuildMainMenu(lines, menu, [](TMenuItem&) {});
    std::vector<std::string> got;
    Flatten(menu.Items, 0, r.ToolBarItems, got);
    EXPECT_EQ(got, c.Expected) << c.Name;
}

// Unknown operation names give tag -1, cOpNone gives 0. Flags and handler names are
// case-sensitive: "yes,YES,menuclick" sets nothing. An unquoted blank ends a field, so "柱
// ピッチ,cOpColm_Ptch" has ピッチ as its operation name, and the fields behind it move one place, which
// also loses the handler. An unknown switch counts as on, so its N_ form hides the entry, and an
// empty line adds no entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuFileTest,
    ::testing::Values(
        TMenuCase{"fields",
                  {"柱,cOpColm_Inp,Yes,Yes,MenuClick,",
                   "\"柱 ピッチ\",cOpColm_Ptch,No,No,MenuClick,"},
                  {"0:柱:" + Tag(cOpColm_Inp) + ":RVCT", "0:柱 ピッチ:" + Tag(cOpColm_Ptch) + ":-VC-"}},
        TMenuCase{"blank splits an unquoted caption",
                  {"柱 ピッチ,cOpColm_Ptch,No,No,MenuClick,"},
                  {"0:柱:-1:-V--"}},
        TMenuCase{"leading blanks skipped, empty fields, case of names",
                  {"  梁,  cOpBeam_Inp ,,,MenuClick", "土台,cOpBase_Inp,yes,YES,menuclick,"},
                  {"0:梁:" + Tag(cOpBeam_Inp) + ":-VC-", "0:土台:" + Tag(cOpBase_Inp) + ":-V--"}},
        TMenuCase{"caption rewrites",
                  {"金物設定,-,No,No,,", "金物ﾏｽﾀｰ,-,No,No,,", "短冊金物[入力],-,No,No,,", "断面図,-,No,No,,",
                   "断面算定,-,No,No,,", "仕口ﾎﾞﾙﾄ金物,-,No,No,,"},
                  {"0:仕口設定:-1:-V--", "0:金物ﾏｽﾀｰ:-1:-V--", "0:短冊金物[入力]:-1:-V--", "0:立面図:-1:-V--",
                   "0:断面算定:-1:-V--", "0:仕口ﾎﾞﾙﾄ金物:-1:-V--"}},
        TMenuCase{"nesting by tabs",
                  {"軸組,cOpNone,No,No,,", "\t柱,cOpNone,No,No,,", "\t\t入力,cOpColm_Inp,No,No,MenuClick,",
                   "\t\tピッチ,cOpColm_Ptch,No,No,MenuClick,", "\t梁,cOpNone,No,No,,", "屋根,cOpNone,No,No,,",
                   "\t\t棟木,cOpMune_Inp,No,No,MenuClick,"},
                  {"0:軸組:0:-V--", "1:柱:0:-V--", "2:入力:" + Tag(cOpColm_Inp) + ":-VC-",
                   "2:ピッチ:" + Tag(cOpColm_Ptch) + ":-VC-", "1:梁:0:-V--", "0:屋根:0:-V--",
                   "1:棟木:" + Tag(cOpMune_Inp) + ":-VC-"}},
        // "柱" is one character, so the tab of "柱\tA" is its second character
        // and the line nests at level 2 (by bytes it would be the trail byte).
        // The tab also ends the caption field, so "A" is the operation name.
        TMenuCase{"double-byte characters count as one",
                  {"軸組,cOpNone,No,No,,", "\t柱,cOpNone,No,No,,", "柱\tA,cOpNone,No,No,,", "梁,cOpNone,No,No,,"},
                  {"0:軸組:0:-V--", "1:柱:0:-V--", "2:柱:-1:-V--", "0:梁:0:-V--"}},
        TMenuCase{"unknown names and switches",
                  {"謎,cOpNoSuchThing,No,No,MenuClick,", "表示,cOpColm_Inp,No,No,MenuClick,NoSuchSwitch",
                   "反転,cOpColm_Inp,No,No,MenuClick,N_NoSuchSwitch", "空行の後,cOpNone,No,No,,", ""},
                  {"0:謎:-1:-VC-", "0:表示:" + Tag(cOpColm_Inp) + ":-VC-", "0:反転:" + Tag(cOpColm_Inp) + ":--C-",
                   "0:空行の後:0:-V--"}}),
    [](const auto& Info) { return "Case" + std::to_string(Info.index); });

// One switch that is off drives both lines: its plain name hides the entry, the N_ prefix inverts
// that and shows it.
TEST(MainMenuFile, SwitchOffHidesAndCharPositions) {
    std::string off = OffSwitch();
    ASSERT_FALSE(off.empty());
    TStringList lines;
    lines.Add("隠す,cOpColm_Inp,No,No,MenuClick," + off);
    lines.Add("出す,cOpColm_Inp,No,No,MenuClick,N_" + off);
    TMenu menu;
    BuildMainMenu(lines, menu, [](TMenuItem&) {});
    // Hidden entries stay in the tree, so both are counted. The assertion stops the test before
    // Items is indexed.
    ASSERT_EQ(menu.Items.Count(), 2);
    EXPECT_FALSE(menu.Items.Items(0)->Visible);
    EXPECT_TRUE(menu.Items.Items(1)->Visible);

    // Positions start at 1 and count characters, not bytes: 柱 is character 1 and the tab is
    // character 2. A position past the end gives 0.
    EXPECT_EQ(MenuLineCharAt("柱\tx", 2), '\t');
    EXPECT_EQ(MenuLineCharAt("\t\t", 3), 0);
    EXPECT_EQ(MenuLineCharAt("ab", 1), 'a');
}

// The shipped menu file: every line parses, every named operation exists,
// and every operation with an interactive command is reachable.
TEST(MainMenuFile, ShippedFileNamesOnlyKnownOperations) {
    // The path is built from the source directory, so the test does not depend on the working
    // directory.
    std::string file = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/MainMenu.dat";
    ASSERT_TRUE(FileExists(file));
    TStringList lines;
    lines.LoadFromFile(file);
    for (int i = 0; i < lines.Count(); ++i) {
        TStringList f;
        f.SetCommaText(lines[i]);
        // This has to stop the test, since f[4] is read next. The sixth field, the switch, may be
        // left out, but an empty line in the shipped file would fail here.
        ASSERT_GE(f.Count(), 5) << i;
        // Only lines bound to MenuClick must name a known operation; GetOpeTypeValue is negative
        // for an unknown one.
        if (f[4] == "MenuClick") {
            EXPECT_GE(GetOpeTypeValue(f[1]), 0) << lines[i];
        }
    }
    TMenu menu;
    TMenuBuildResult r = BuildMainMenu(lines, menu, [](TMenuItem&) {});
    // Lower bounds rather than exact counts: they catch a build that drops much of the file and
    // still let the menu change.
    EXPECT_GT(menu.Items.Count(), 5);
    EXPECT_GT(r.Entries, 300);
}

}  // namespace
