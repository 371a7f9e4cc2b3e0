// The shipped command menus against the operation table: every operation
// that has a command, interactive or immediate, has a visible entry in
// MainMenu.dat or DMainMenu.dat, unless the list below says why not.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/command_handlers.h"
#include "core/operation_codes.h"
#include "editor/command_families.h"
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

std::string ReadFile(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The operation names of the entries a click runs (handler MenuClick).
std::set<std::string> MenuOperations(const std::string& Path) {
    std::set<std::string> ops;
    std::istringstream lines(ReadFile(Path));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line.erase(0, line.find_first_not_of('\t'));
        // Fields: caption (maybe quoted), operation, tool, radio, handler, switch.
        std::vector<std::string> fields;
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
                fields.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        fields.push_back(cur);
        if (fields.size() >= 5 && fields[4] == "MenuClick") ops.insert(fields[1]);
    }
    return ops;
}

// The bodies of the immediate dispatcher's functions: each "case cOpX" in
// them is a code with an immediate command.
std::set<std::string> ImmediateCases() {
    struct TBody {
        const char* File;
        const char* From;
    };
    const TBody bodies[] = {
        {"editor/sub_menu_click.cpp", "bool TSubMenuClick::RunAutomatic("},
        {"editor/sub_menu_click.cpp", "bool TSubMenuClick::RunImmediate("},
        {"editor/sub_menu_click.cpp", "bool TSubMenuClick::RunSettings("},
        {"editor/editor_project.cpp", "bool TEditorProject::RunFileCommand("},
        {"editor/help_pages.cpp", "bool RunHelpCommand("},
    };
    std::set<std::string> ops;
    for (const TBody& b : bodies) {
        const std::string text = ReadFile(std::string(NUPERAKU_SOURCE_DIR) + "/" + b.File);
        const size_t from = text.find(b.From);
        EXPECT_NE(from, std::string::npos) << b.From;
        if (from == std::string::npos) continue;
        const size_t to = text.find("\n}\n", from);
        const std::string body = text.substr(from, to - from);
        for (size_t at = body.find("case cOp"); at != std::string::npos; at = body.find("case cOp", at + 1)) {
            const size_t start = at + 5, end = body.find(':', start);
            ops.insert(body.substr(start, end - start));
        }
    }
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
}

}  // namespace
