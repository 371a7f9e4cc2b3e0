// The shipped command menus against the operation table: every operation
// that has a command, interactive or immediate, has a visible entry in
// MainMenu.dat or DMainMenu.dat, unless the list below says why not, and
// every entry has a command.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/operation_codes.h"
#include "editor/operations/command_families.h"
#include "editor/commands/immediate_commands.h"
#include "startup/ui/program_services.h"

namespace {

// Codes the dispatcher knows that stay off the menu, with the reason.
const std::map<std::string, std::string> kOffMenu = {
    {"cOpZumen_All", "work not specified"},
    {"cOpZumen_Jiku", "work not specified"},
    {"cOpZumen_Hagara", "work not specified"},
    {"cOpZumen_Gohan", "work not specified"},
    {"cOpWallHagara_Auto", "specified as an empty routine: it only ends the operation"},
    {"cOpWallKumitate_All", "specified as an empty routine"},
    {"cOpWallBuhin_All", "specified as an empty routine"},
    {"cOpTuckSealPrint", "its printing is not specified: it answers not available"},
};

// Entries of MainMenu.dat the start-up hides, with the reason.
const std::map<std::string, std::string> kHiddenAtStart = {
    {"cOpDXFOut", "DXF output is not built: hidden at start-up"},
};

std::string ReadFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One entry of a menu file: its depth (leading tabs) and fields.
struct TMenuLine {
    size_t Depth = 0;
    std::vector<std::string> Fields;  // caption, operation, tool, radio, handler, switch
};

std::vector<TMenuLine> MenuLines(const std::string& Path) {
    std::vector<TMenuLine> out;
    std::istringstream lines(ReadFile(Path));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        TMenuLine entry;
        entry.Depth = std::min(line.find_first_not_of('\t'), line.size());
        line.erase(0, entry.Depth);
        std::string cur;
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    cur += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == ',' && !quoted) {
                entry.Fields.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        entry.Fields.push_back(cur);
        out.push_back(entry);
    }
    return out;
}

// The operation names of the entries a click runs (handler MenuClick).
std::set<std::string> MenuOperations(const std::string& Path) {
    std::set<std::string> ops;
    for (const TMenuLine& l : MenuLines(Path))
        if (l.Fields.size() >= 5 && l.Fields[4] == "MenuClick") ops.insert(l.Fields[1]);
    return ops;
}

// The codes with an immediate command: those the editor's families install.
std::set<std::string> ImmediateCases() {
    TImmediateCommandTable table;
    InstallImmediateCommands(table);
    std::set<std::string> ops;
    for (int op = 0; op < cOpeTypeCount; ++op)
        if (table.Find(static_cast<TOpeType>(op))) ops.insert(GetOpeTypeName(op));
    return ops;
}

TEST(MenuCoverage, EveryCommandHasAVisibleEntry) {
    const std::string master = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    std::set<std::string> entries = MenuOperations(master + "MainMenu.dat");
    ASSERT_GT(entries.size(), 300u);
    const std::set<std::string> section = MenuOperations(master + "DMainMenu.dat");
    ASSERT_GT(section.size(), 10u);
    entries.insert(section.begin(), section.end());

    // The interactive commands whose family the start-up installs.
    TProgramServices services;
    std::set<std::string> commands = ImmediateCases();
    ASSERT_GT(commands.size(), 60u);
    for (int op = 0; op < cOpeTypeCount; ++op)
        if (FindCommandHandler(services.Handlers(), static_cast<TOpeType>(op))) commands.insert(GetOpeTypeName(op));
    ASSERT_GT(commands.size(), 400u);

    for (const auto& [op, reason] : kOffMenu) {
        EXPECT_TRUE(commands.count(op)) << op << " is listed off the menu but has no command";
        EXPECT_FALSE(entries.count(op)) << op << " is listed off the menu (" << reason << ") but has an entry";
    }
    for (const std::string& op : commands) {
        if (op == "cOpNone" || kOffMenu.count(op)) continue;
        EXPECT_EQ(GetOpeTypeValue(op) >= 0, true) << op;
        EXPECT_TRUE(entries.count(op)) << op << " has a command and no visible menu entry";
    }
    // Printing has no command of its own.
    EXPECT_FALSE(entries.count("cOpPrint"));
    // The other way round: an entry of the main window a click runs has a
    // command behind it; one without would run nothing.
    for (const std::string& op : MenuOperations(master + "MainMenu.dat")) {
        if (kHiddenAtStart.count(op)) continue;
        EXPECT_TRUE(commands.count(op)) << op << " is on the menu and runs nothing";
    }
}

// Two entries of one submenu never read the same: a designer could not tell
// which of the two commands he chose.
TEST(MenuCoverage, EntriesOfOneSubmenuHaveDistinctCaptions) {
    const std::string master = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
    for (const char* file : {"MainMenu.dat", "DMainMenu.dat"}) {
        SCOPED_TRACE(file);
        const std::vector<TMenuLine> lines = MenuLines(master + file);
        ASSERT_GT(lines.size(), 10u);
        // The captions met so far under each open parent, by depth.
        std::vector<std::set<std::string>> seen(1);
        std::vector<std::string> path(1);
        for (const TMenuLine& l : lines) {
            if (l.Fields.empty() || l.Fields[0] == "-") continue;
            seen.resize(l.Depth + 1);
            path.resize(l.Depth + 1);
            EXPECT_TRUE(seen[l.Depth].insert(l.Fields[0]).second)
                << "twice under " << (l.Depth > 0 ? path[l.Depth - 1] : std::string("the menu bar")) << ": "
                << l.Fields[0];
            path[l.Depth] = l.Fields[0];
            seen.emplace_back();
        }
    }
}

}  // namespace
