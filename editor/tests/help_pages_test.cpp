// The help commands open the shipped HTML pages through the desktop's
// document opener; the feedback question is put the first time the program
// ends and never again.

#include "editor/help_pages.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/program_paths.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/scripted_dialogs.h"
#include "platform/streams.h"

namespace {

struct TOpened {
    std::string Target;
    bool IsUrl;
};

class HelpPages : public ::testing::Test {
protected:
    void SetUp() override {
        fSavedApp = gAppPath;
        fSavedHelp = gHelpDir;
        std::string tmpl = (std::filesystem::temp_directory_path() / "help_pages_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        fRoot = PathFromUtf8(tmpl);
        gAppPath = fRoot + "/";
        ScriptedDialogs().Reset();
        SetDesktopOpenHandler([this](const std::string& Target, bool IsUrl) {
            Opened.push_back({Target, IsUrl});
            return Accept;
        });
    }
    void TearDown() override {
        SetDesktopOpenHandler({});
        gAppPath = fSavedApp;
        gHelpDir = fSavedHelp;
        ScriptedDialogs().Reset();
        std::filesystem::remove_all(PathToUtf8(fRoot));
    }
    std::vector<TOpened> Opened;
    bool Accept = true;
    std::string fRoot, fSavedApp, fSavedHelp;
};

// Each help command opens its own shipped page, a file (not an address).
TEST_F(HelpPages, EachHelpCommandOpensItsShippedPage) {
    gHelpDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Help";
    const struct {
        TOpeType Op;
        const char* Page;
    } cases[] = {{cOpHelp, "KV_Help.html"}, {cOpHelp_H, "NUP_HelpH.html"}, {cOpHelp_K, "NUP_HelpK.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        Opened.clear();
        EXPECT_TRUE(RunHelpCommand(c.Op));
        ASSERT_EQ(Opened.size(), 1u);
        EXPECT_EQ(Opened[0].Target, gHelpDir + "/" + c.Page);
        EXPECT_FALSE(Opened[0].IsUrl);
        // The page is there and is a Japanese HTML page.
        const std::string html = LoadFileBytes(Opened[0].Target);
        EXPECT_NE(html.find("<html lang=\"ja\">"), std::string::npos);
        EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
    }
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    // The main page names the file commands the menu has.
    const std::string main = LoadFileBytes(gHelpDir + "/KV_Help.html");
    for (const char* command : {"新規作成", "開く", "上書保存", "名前を付けて保存", "保存しないで閉じる"})
        EXPECT_NE(main.find(Cp932ToUtf8(command)), std::string::npos) << Cp932ToUtf8(command);
    // And the output commands.
    for (const char* command : {"NC出力", "集計(軸組)", "集計(羽柄)", "集計(合板)", "PDF出力", "加工エラー一覧"})
        EXPECT_NE(main.find(Cp932ToUtf8(command)), std::string::npos) << Cp932ToUtf8(command);
}

// A missing page and an unknown kind do nothing; a page the desktop cannot
// show says so.
TEST_F(HelpPages, MissingPagesAndRefusedOpens) {
    gHelpDir = fRoot + "/Help";
    ASSERT_TRUE(ForceDirectories(gHelpDir));
    EXPECT_TRUE(RunHelpCommand(cOpHelp));
    EXPECT_TRUE(Opened.empty());
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(OpenHelpFile(3));
    EXPECT_FALSE(OpenHelpFile(-1));
    EXPECT_TRUE(HelpDocumentPath(3).empty());

    SaveFileBytes(gHelpDir + "/KV_Help.html", "<html></html>");
    Accept = false;
    EXPECT_TRUE(RunHelpCommand(cOpHelp));
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_FALSE(RunHelpCommand(cOpNewData));
}

// Two program ends ask once; the answer is remembered in the program's
// settings file beside the keys it already held.
TEST_F(HelpPages, FeedbackIsAskedAtMostOnce) {
    {
        TMemIniFile ini(gAppPath + "Nuperaku_Hekiryo.ini");
        ini.WriteString("DataPath", "Path", "/data");
        ini.UpdateFile();
    }
    EXPECT_TRUE(FeedbackQuestionDue());
    ScriptedDialogs().QueueAnswer(mrNo);
    AskFeedbackOnce();
    AskFeedbackOnce();
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), "ご意見、ご要望をお寄せください");
    EXPECT_FALSE(FeedbackQuestionDue());
    EXPECT_TRUE(Opened.empty());
    TMemIniFile ini(gAppPath + "Nuperaku_Hekiryo.ini");
    EXPECT_EQ(ini.ReadString("DataPath", "Path", ""), "/data");

    // Yes opens the page named in Webページ.ini, as an address.
    gAppPath = fRoot + "/other/";
    ASSERT_TRUE(ForceDirectories(gAppPath));
    TMemIniFile pages(gAppPath + "Webページ.ini");
    pages.WriteString("Webページ", "ご意見", "https://example.invalid/feedback");
    pages.UpdateFile();
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrYes);
    AskFeedbackOnce();
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].Target, "https://example.invalid/feedback");
    EXPECT_TRUE(Opened[0].IsUrl);
}

}  // namespace

namespace {

// The menu paths of a menu file, each caption joined to its parents by "/"
// (the file nests by leading tabs).
std::set<std::string> MenuPaths(const std::string& File) {
    std::set<std::string> paths;
    std::vector<std::string> stack;
    const std::string text = Cp932ToUtf8(LoadFileBytes(File));
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t depth = 0;
        while (depth < line.size() && line[depth] == '\t') ++depth;
        const size_t q1 = line.find('"', depth), q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
        if (q2 == std::string::npos) continue;
        stack.resize(depth);
        stack.push_back(line.substr(q1 + 1, q2 - q1 - 1));
        std::string path;
        for (const std::string& s : stack) path += (path.empty() ? "" : "/") + s;
        paths.insert(path);
    }
    return paths;
}

}  // namespace

// The shipped help describes the program a user has: every menu path it
// names (「A」→「B」→…) is in the shipped menu, and it speaks of no widget
// names or build commands.
TEST(HelpPagesText, MenuPathsNamedInTheHelpAreOnTheMenu) {
    const std::string source = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
    const std::set<std::string> menu = MenuPaths(source + "Master/MainMenu.dat");
    ASSERT_GT(menu.size(), 100u);
    // Literals are CP932 here, the pages UTF-8.
    const std::string open = Cp932ToUtf8("「"), close = Cp932ToUtf8("」"), arrow = Cp932ToUtf8("→");
    int paths = 0;
    for (const char* page : {"KV_Help.html", "NUP_HelpH.html", "NUP_HelpK.html"}) {
        SCOPED_TRACE(page);
        const std::string html = LoadFileBytes(source + "Help/" + page);
        for (const char* word : {"cmb", "btn", "edt", "pnl", "./run", "./test", "cmake", "ninja", "まだ用意されて"})
            EXPECT_EQ(html.find(Cp932ToUtf8(word)), std::string::npos) << Cp932ToUtf8(word);
        // Chains of quoted captions joined by arrows.
        size_t at = 0;
        while ((at = html.find(open, at)) != std::string::npos) {
            std::string path;
            size_t p = at;
            int steps = 0;
            for (;;) {
                const size_t e = html.find(close, p);
                if (e == std::string::npos) break;
                path += (path.empty() ? "" : "/") + html.substr(p + open.size(), e - p - open.size());
                ++steps;
                p = e + close.size();
                if (html.compare(p, arrow.size() + open.size(), arrow + open) != 0) break;
                p += arrow.size();
            }
            at = p;
            if (steps < 2) continue;
            ++paths;
            EXPECT_TRUE(menu.count(path)) << path;  // both UTF-8
        }
    }
    EXPECT_GT(paths, 15);
}
