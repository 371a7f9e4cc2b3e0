// The README tells a new user where each job starts and what to look at, and
// it must hold for the program shipped with it: every menu path it writes as
// 「menu → entry」 leads through a shipped menu to an entry the window does
// not hide, every file or folder it names in backticks is in the tree, every
// help section it points to («heading» after a help page) is a heading of
// that page, and every message it quotes in 「」 is one the program has.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/operations/operation_codes.h"
#include "core/settings/nc_kinds.h"
#include "core/settings/nc_settings.h"
#include "core/shapes/paper_layout.h"
#include "editor/operations/command_states.h"
#include "machining/nc_dispatch.h"
#include "machining/nc_field_values.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "nc/OU006/mark_member_file.h"
#include "nc/nc_writers.h"
#include "platform/cp932.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

namespace readme_test {
namespace {

namespace fs = std::filesystem;

// The program's own literals are CP932; the README, the help pages and the
// sources are UTF-8, and so are the words the test looks for in them.
std::string Utf8(std::u8string_view S) { return std::string(S.begin(), S.end()); }

const std::string kOpen = Utf8(u8"「"), kClose = Utf8(u8"」"), kArrow = Utf8(u8" → ");
const std::string kHeadOpen = Utf8(u8"«"), kHeadClose = Utf8(u8"»");

const fs::path& Source() {
    static const fs::path s = fs::path(NUPERAKU_SOURCE_DIR);
    return s;
}

std::string FileText(const fs::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A shipped menu file (CP932, an entry a line, its depth in leading tabs,
// the caption quoted first and the operation after it) as a tree.
struct TMenuEntry {
    std::string Caption;
    std::string Op;
    std::vector<TMenuEntry> Children;
    const TMenuEntry* Child(std::string_view C) const {
        for (const TMenuEntry& e : Children)
            if (e.Caption == C) return &e;
        return nullptr;
    }
};

TMenuEntry MenuTree(const fs::path& File) {
    TMenuEntry root;
    std::vector<TMenuEntry*> open{&root};
    std::istringstream lines(Cp932ToUtf8(FileText(File)));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t depth = std::min(line.find_first_not_of('\t'), line.size());
        if (depth + 1 > open.size() || depth >= line.size() || line[depth] != '"') continue;
        std::string caption;
        size_t i = depth + 1;
        for (; i < line.size(); ++i) {
            if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                caption += '"';
                ++i;
            } else if (line[i] == '"') {
                break;
            } else {
                caption += line[i];
            }
        }
        const size_t from = line.find(',', i) + 1, to = line.find(',', from);
        open.resize(depth + 1);
        open.back()->Children.push_back({caption, line.substr(from, to - from), {}});
        open.push_back(&open.back()->Children.back());
    }
    return root;
}

struct TMenus {
    TMenuEntry Main = MenuTree(Source() / "data/program/Master/MainMenu.dat");
    TMenuEntry Section = MenuTree(Source() / "data/program/Master/DMainMenu.dat");
    std::set<std::string> Hidden;  // operations the main window hides or greys at start
    TMenus() {
        for (const TCommandState& s : StartupCommandStates(TProcessEnv()))
            if (!s.Value) Hidden.insert(GetOpeTypeName(s.Op));
    }
};

// What is wrong with a menu path, "" when it leads to a shown entry: a
// path starts on the main window's menu bar or, for the elevation window,
// on that window's.
std::string MenuPathProblem(const TMenus& M, std::string_view Path) {
    std::vector<std::string> captions;
    for (size_t from = 0;;) {
        const size_t at = Path.find(kArrow, from);
        captions.emplace_back(Path.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) break;
        from = at + kArrow.size();
    }
    const bool main = M.Main.Child(captions.front()) != nullptr;
    const TMenuEntry* entry = main ? &M.Main : &M.Section;
    for (const std::string& c : captions) {
        entry = entry->Child(c);
        if (!entry) return "no entry " + c;
    }
    if (main && M.Hidden.count(entry->Op)) return "hidden at start";
    return "";
}

// The spans between 「 and 」, each as written; a span broken across lines
// is given with its line end, which no caption or message has.
std::vector<std::string> QuotedSpans(std::string_view Text) {
    std::vector<std::string> spans;
    for (size_t at = Text.find(kOpen); at != std::string_view::npos; at = Text.find(kOpen, at + 1)) {
        const size_t from = at + kOpen.size(), to = Text.find(kClose, from);
        if (to == std::string_view::npos) {
            spans.emplace_back(Text.substr(from));
            break;
        }
        spans.emplace_back(Text.substr(from, to - from));
    }
    return spans;
}

// The code spans of the text outside fenced blocks, each with the place
// after its closing backtick; a span left open at its line end is broken.
struct TCodeSpan {
    std::string Text;
    size_t End = 0;
    bool Broken = false;
};

std::vector<TCodeSpan> CodeSpans(std::string_view Text) {
    std::vector<TCodeSpan> spans;
    bool fenced = false;
    size_t lineStart = 0;
    while (lineStart < Text.size()) {
        size_t lineEnd = Text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = Text.size();
        const std::string_view line = Text.substr(lineStart, lineEnd - lineStart);
        if (line.substr(0, 3) == "```") {
            fenced = !fenced;
        } else if (!fenced) {
            for (size_t a = line.find('`'); a != std::string_view::npos; a = line.find('`', a + 1)) {
                const size_t b = line.find('`', a + 1);
                if (b == std::string_view::npos) {
                    spans.push_back({std::string(line.substr(a)), lineEnd, true});
                    break;
                }
                spans.push_back({std::string(line.substr(a + 1, b - a - 1)), lineStart + b + 1, false});
                a = b;
            }
        }
        lineStart = lineEnd + 1;
    }
    return spans;
}

// A code span that names a file or folder: one word with a slash or a
// file extension ("./run" is the file run at the top).
bool NamesAFile(std::string_view Span) {
    if (Span.empty() || Span.find_first_of(" \t") != std::string_view::npos || Span.front() == '-') return false;
    const size_t dot = Span.rfind('.');
    const bool extension = dot != std::string_view::npos && dot > 0 && dot + 1 < Span.size();
    return Span.find('/') != std::string_view::npos || extension;
}

// The headings named after a help page: «a», «b» and «c», from Text[At] on.
std::vector<std::string> HeadingsAfter(std::string_view Text, size_t At) {
    std::vector<std::string> heads;
    for (;;) {
        for (bool skipped = true; skipped;) {
            skipped = false;
            while (At < Text.size() && (Text[At] == ' ' || Text[At] == '\n' || Text[At] == ',')) {
                ++At;
                skipped = true;
            }
            if (Text.substr(At, 3) == "and") {
                At += 3;
                skipped = true;
            }
        }
        if (Text.substr(At, kHeadOpen.size()) != kHeadOpen) return heads;
        const size_t from = At + kHeadOpen.size(), to = Text.find(kHeadClose, from);
        if (to == std::string_view::npos) return heads;
        heads.emplace_back(Text.substr(from, to - from));
        At = to + kHeadClose.size();
    }
}

size_t Occurrences(std::string_view Text, std::string_view Word) {
    size_t n = 0;
    for (size_t at = Text.find(Word); at != std::string_view::npos; at = Text.find(Word, at + 1)) ++n;
    return n;
}

// The messages not found in the production sources (tests, benchmarks,
// builds and data left out).
std::set<std::string> MessagesNotInSources(std::set<std::string> Messages) {
    const std::set<std::string> top = {"build", "tests", "bench", "data", "docs", ".git"};
    for (auto it = fs::recursive_directory_iterator(Source()); it != fs::recursive_directory_iterator() && !Messages.empty();
         ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name == "tests" || (it.depth() == 0 && top.count(name))) it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = FileText(it->path());
        for (auto m = Messages.begin(); m != Messages.end();)
            m = text.find(*m) != std::string::npos ? Messages.erase(m) : std::next(m);
    }
    return Messages;
}

// The reader on wordings of its own: the menu the path starts on, a caption
// the menu lacks, an entry hidden at start, a path broken across lines.
TEST(Readme, TheReaderFindsWhatTheMenusHold) {
    const TMenus menus;
    ASSERT_GT(menus.Main.Children.size(), 10u);
    ASSERT_GT(menus.Section.Children.size(), 5u);
    const struct {
        const char8_t* Words;
        bool Found;
    } cases[] = {{u8"「ファイル → 開く」", true},           {u8"「通気層 → オフセット」", true},
                 {u8"「図面・計算 → NCCheck → １部材」", true}, {u8"「ファイル → ＤＸＦ書出」", false},
                 {u8"「ファイル → DXF出力」", false},          {u8"「ファイル →\n  開く」", false}};
    for (const auto& c : cases) {
        const std::string words = Utf8(c.Words);
        SCOPED_TRACE(words);
        const std::vector<std::string> spans = QuotedSpans(words);
        ASSERT_FALSE(spans.empty());
        EXPECT_EQ(MenuPathProblem(menus, spans.front()).empty(), c.Found) << MenuPathProblem(menus, spans.front());
    }
    EXPECT_TRUE(NamesAFile("data/program/Help/KV_Help.html"));
    EXPECT_TRUE(NamesAFile("./run"));
    EXPECT_TRUE(NamesAFile("README.md"));
    EXPECT_FALSE(NamesAFile("./test -R calc/"));
    EXPECT_FALSE(NamesAFile("-O1"));
    EXPECT_FALSE(NamesAFile("layer_order"));
    EXPECT_EQ(HeadingsAfter(Utf8(u8"`a.html` «1. x», «2. y» and\n  «z». «w»"), 8),
              (std::vector<std::string>{"1. x", "2. y", "z"}));
}

TEST(Readme, EveryMenuPathFileHelpSectionAndMessageItNamesIsThere) {
    const std::string readme = FileText(Source() / "README.md");
    ASSERT_FALSE(readme.empty());
    const TMenus menus;

    int paths = 0;
    std::set<std::string> messages;
    for (const std::string& span : QuotedSpans(readme)) {
        if (span.find(Utf8(u8"→")) == std::string::npos) {
            messages.insert(span);
            continue;
        }
        ++paths;
        EXPECT_EQ(MenuPathProblem(menus, span), "") << kOpen << span << kClose;
    }
    EXPECT_GT(paths, 50);

    int files = 0, headings = 0;
    for (const TCodeSpan& code : CodeSpans(readme)) {
        const std::string& span = code.Text;
        EXPECT_FALSE(code.Broken) << "a code span broken across lines: " << span;
        if (code.Broken || !NamesAFile(span)) continue;
        ++files;
        const fs::path file = Source() / (span.rfind("./", 0) == 0 ? span.substr(2) : span);
        EXPECT_TRUE(fs::exists(file)) << "not in the tree: " << span;
        if (span.rfind("data/program/Help/", 0) != 0 || file.extension() != ".html") continue;
        const std::string html = FileText(file);
        for (const std::string& heading : HeadingsAfter(readme, code.End)) {
            ++headings;
            EXPECT_NE(html.find("<h2>" + heading + "</h2>"), std::string::npos)
                << span << " " << kHeadOpen << heading << kHeadClose;
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_GT(headings, 10);
    // No «section» stands without its help page before it.
    EXPECT_EQ(static_cast<size_t>(headings), Occurrences(readme, kHeadOpen));

    EXPECT_GE(messages.size(), 3u);
    for (const std::string& m : MessagesNotInSources(messages))
        ADD_FAILURE() << "the program has no message " << kOpen << m << kClose;
}

// The README's words between From and the first To after it, on one line.
std::string Passage(const std::string& Text, std::u8string_view From, std::u8string_view To) {
    const size_t at = Text.find(Utf8(From));
    if (at == std::string::npos) return {};
    const size_t start = at + From.size(), end = Text.find(Utf8(To), start);
    if (end == std::string::npos) return {};
    std::string out;
    for (char c : Text.substr(start, end - start)) {
        if (c == '\n') c = ' ';
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        if (c == ' ' && out.empty()) continue;
        out += c;
    }
    return out;
}

// "a, b and c" (after a line break or not) as its names.
std::vector<std::string> ListedNames(std::string List) {
    for (size_t at; (at = List.find(" and ")) != std::string::npos;) List.replace(at, 5, ", ");
    std::vector<std::string> out;
    std::istringstream items(List);
    for (std::string item; std::getline(items, item, ',');) {
        const size_t b = item.find_first_not_of(' '), e = item.find_last_not_of(' ');
        if (b != std::string::npos) out.push_back(item.substr(b, e - b + 1));
    }
    return out;
}

// What the README calls not done is refused or absent in the program it
// ships with: the NC makers it names answer that their output is not
// available, the masters it calls empty have no rows, the makers it names
// have no processing list, and the outputs it says are not on the menu are
// not there.
TEST(Readme, WhatItSaysTheProgramDoesNotDoIsRefusedOrAbsent) {
    const std::string readme = FileText(Source() / "README.md");
    const std::string notDone = Passage(readme, u8"## What the program does not do", u8"## Building and testing");
    ASSERT_FALSE(notDone.empty());

    const std::vector<std::string> refused =
        ListedNames(Passage(notDone, u8"- The makers ", u8": 「出力 → NC出力」 answers"));
    EXPECT_GE(refused.size(), 5u);
    // The writers the program starts with; a kind the README does not name,
    // 城南製作所 as shipped, is prepared.
    RegisterNcWriters();
    BuildingModel building;
    TNCSet set("", "", "");
    {
        TNcOutputRun run(building);
        EXPECT_NO_THROW(PrepareNcOutputByKind(run, NcKindOfMaker("城南製作所"), set));
    }
    for (const std::string& maker : refused) {
        SCOPED_TRACE(maker);
        const uint8_t kind = NcKindOfMaker(Utf8ToCp932(maker));
        ASSERT_NE(kind, 0) << "no such maker";
        TNcOutputRun run(building);
        try {
            PrepareNcOutputByKind(run, kind, set);
            ADD_FAILURE() << "its NC output is not refused";
        } catch (const EServiceNotAvailable& E) {
            EXPECT_EQ(Cp932ToUtf8(E.Message()), Utf8(u8"この機種のNC出力はまだ使用できません。"));
        }
    }

    // The empty masters, by the captions the README gives them.
    const struct {
        const char8_t* Caption;
        const char* File;
    } empty[] = {{u8"(屋根ふき材)", "\\MastRosuFuki.CSV"},
                 {u8"(垂木・軒桁母屋接合)", "\\MastTaruKetaSetu.CSV"},
                 {u8"(アンカーボルト(せん断))", "\\MastAnkBoltSen.CSV"}};
    for (const auto& m : empty) {
        SCOPED_TRACE(m.File);
        ASSERT_NE(notDone.find(Utf8(m.Caption)), std::string::npos) << "the README no longer names it";
        TList_MastGeneral list(m.File);
        list.LoadFromFolder((Source() / "data/program/Master/QMT").string());
        EXPECT_EQ(list.Count(), 0);
    }

    // The makers without a processing list in the shipped NCMaker.ini.
    const std::vector<std::string> unlisted =
        ListedNames(Passage(notDone, u8"with its \"_金物\" and \"_記号\" lists) for ", u8": until"));
    EXPECT_GE(unlisted.size(), 3u);
    const TMemIniFile ini((Source() / "data/program/Master/NCMaker.ini").string());
    TStringList sections;
    ini.ReadSections(sections);
    for (const std::string& maker : unlisted) {
        SCOPED_TRACE(maker);
        EXPECT_NE(NcKindOfMaker(Utf8ToCp932(maker)), 0) << "no such maker";
        for (const char* list : {"_加工", "_金物", "_記号"}) EXPECT_LT(sections.IndexOf(Utf8ToCp932(maker) + list), 0) << list;
    }

    // Outputs not on the menu at all.
    const TMenus menus;
    std::function<bool(const TMenuEntry&, const std::string&)> has = [&](const TMenuEntry& e, const std::string& w) {
        if (e.Caption.find(w) != std::string::npos) return true;
        return std::any_of(e.Children.begin(), e.Children.end(), [&](const TMenuEntry& c) { return has(c, w); });
    };
    ASSERT_NE(notDone.find(Utf8(u8"(全加工図;")), std::string::npos);
    for (const char8_t* caption : {u8"全加工図", u8"タックシール"}) {
        EXPECT_FALSE(has(menus.Main, Utf8(caption))) << Utf8(caption);
        EXPECT_FALSE(has(menus.Section, Utf8(caption))) << Utf8(caption);
    }
}

// The marking machine's limit the README gives is the one its mark records
// keep: 9,999.9 mm is the last position a "D" record holds, 10,000 mm is
// refused, and the README says both that and トステムＴＳ's uncut G21 post.
TEST(Readme, TheMarkingMachinesLengthLimitIsTheOneItsRecordsHold) {
    const std::string readme = FileText(Source() / "README.md");
    const std::string notDone = Passage(readme, u8"## What the program does not do", u8"## Building and testing");
    ASSERT_NE(notDone.find(Utf8(u8"シンクス墨付け refuses a member of 10 m (10,000 mm) or more")), std::string::npos);
    ASSERT_NE(notDone.find(Utf8(u8"トステムＴＳ leaves a post's head corner uncut (no G21 record)")), std::string::npos);
    EXPECT_EQ(NcKindOfMaker(Utf8ToCp932(Utf8(u8"シンクス墨付け"))), kNcShinxSumitsuke);
    EXPECT_EQ(MarkPositionText(999990), "D9999.9");
    EXPECT_THROW(MarkPositionText(1000000), ENcFieldValue);
}

}  // namespace
}  // namespace readme_test
