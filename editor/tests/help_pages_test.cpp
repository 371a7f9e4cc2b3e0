// The help commands open the shipped HTML pages through the desktop's
// document opener; the feedback question is put the first time the program
// ends and never again.

#include "editor/commands/help_pages.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "calc/results/parts/keisan_warnings.h"
#include "core/operations/operation_codes.h"
#include "core/shapes/paper_layout.h"
#include "editor/operations/command_states.h"
#include "tests/support/scratch_folder.h"

namespace {

struct TOpened {
    std::string Target;
    bool IsUrl;
};

class HelpPages : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    void SetUp() override {
        fSavedApp = gAppPath;
        fSavedHelp = gHelpDir;
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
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

// Help text and menu captions compared as a reader sees them: full-width
// and half-width forms folded together (ＮＣ and NC, ﾎﾞﾙﾄ and ボルト).
QString Folded(const QString& Text) { return Text.normalized(QString::NormalizationForm_KC); }

// The shipped menu as a tree of folded captions, each command with the
// operation code its entry names.
struct TMenuNode {
    QString Caption;
    std::string Op;
    std::vector<TMenuNode> Children;
    const TMenuNode* Child(const QString& C) const {
        for (const TMenuNode& n : Children)
            if (n.Caption == C) return &n;
        return nullptr;
    }
};

TMenuNode MenuTree(const std::string& File) {
    TMenuNode root;
    std::vector<TMenuNode*> stack{&root};
    const QString text = QString::fromUtf8(Cp932ToUtf8(LoadFileBytes(File)));
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        qsizetype depth = 0;
        while (depth < line.size() && line[depth] == QLatin1Char('\t')) ++depth;
        const qsizetype q1 = line.indexOf(QLatin1Char('"'), depth), q2 = q1 < 0 ? -1 : line.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 < 0 || depth + 1 > static_cast<qsizetype>(stack.size())) continue;
        stack.resize(static_cast<size_t>(depth) + 1);
        const QStringList fields = line.mid(q2 + 2).split(QLatin1Char(','));
        stack.back()->Children.push_back({Folded(line.mid(q1 + 1, q2 - q1 - 1)), fields.value(0).toStdString(), {}});
        stack.push_back(&stack.back()->Children.back());
    }
    return root;
}

// The page's words: no head and no style block, tags dropped, entities read.
QString PageWords(const std::string& Html) {
    QString t = QString::fromUtf8(Html);
    t.remove(QRegularExpression(QStringLiteral("<head>.*</head>"), QRegularExpression::DotMatchesEverythingOption));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return Folded(t);
}

struct THelpPath {
    QString Words;    // as the help wrote it
    bool Found = false;
    std::string Op;   // of the entry reached
};

// Every chain of menu captions joined by arrows (→, ⇒, ＞, >), with or
// without 「」 around each caption. A chain starts at a quoted caption or at
// a menu bar caption; a step it names that the menu has not ends it unfound.
std::vector<THelpPath> HelpMenuPaths(const QString& Words, const TMenuNode& Menu) {
    static const QRegularExpression arrow(QStringLiteral("\\s*(→|⇒|>)\\s*"));
    QStringList segs;
    qsizetype from = 0;
    for (auto it = arrow.globalMatch(Words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        segs << Words.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
    }
    segs << Words.mid(from);
    // The quoted caption at a segment's start or end, or the longest
    // caption of a level the segment starts or ends with.
    auto quotedHead = [](const QString& S, QString& Cap, QString& Rest) {
        if (!S.startsWith(QStringLiteral("「"))) return false;
        const qsizetype e = S.indexOf(QStringLiteral("」"));
        if (e < 0) return false;
        Cap = S.mid(1, e - 1);
        Rest = S.mid(e + 1);
        return true;
    };
    auto longest = [](const TMenuNode& Level, const QString& S, bool AtStart) -> const TMenuNode* {
        const TMenuNode* best = nullptr;
        for (const TMenuNode& n : Level.Children)
            if ((AtStart ? S.startsWith(n.Caption) : S.endsWith(n.Caption)) &&
                (!best || n.Caption.size() > best->Caption.size()))
                best = &n;
        return best;
    };
    std::vector<THelpPath> paths;
    for (qsizetype k = 0; k + 1 < segs.size(); ++k) {
        const QString left = segs[k].trimmed();
        const TMenuNode* node = nullptr;
        THelpPath path;
        if (left.endsWith(QStringLiteral("」")) && left.contains(QStringLiteral("「"))) {
            const QString cap = left.mid(left.lastIndexOf(QStringLiteral("「")) + 1).chopped(1);
            node = Menu.Child(cap);
            path.Words = cap;
        } else if ((node = longest(Menu, left, false))) {
            path.Words = node->Caption;
        } else {
            continue;  // not a menu path
        }
        bool open = node != nullptr;
        qsizetype last = k;  // the words after a chain may start the next
        for (qsizetype j = k + 1; open && j < segs.size(); ++j) {
            last = j;
            const QString seg = segs[j].trimmed();
            QString cap, rest;
            const TMenuNode* next = nullptr;
            if (quotedHead(seg, cap, rest)) {
                next = node->Child(cap);
            } else if ((next = longest(*node, seg, true))) {
                cap = next->Caption;
                rest = seg.mid(cap.size());
            } else {
                cap = seg.left(12);
            }
            path.Words += QStringLiteral(" → ") + cap;
            node = next;
            open = node && rest.trimmed().isEmpty();
            if (!node) break;
        }
        path.Found = node != nullptr;
        if (node) path.Op = node->Op;
        paths.push_back(path);
        k = std::max(k, last - 1);
    }
    return paths;
}

}  // namespace

// The shipped help describes the program a user has: every menu path it
// names, in whatever punctuation, leads through the shipped menu to an entry
// that the window does not hide or grey for good; and it speaks of no widget names or
// build commands.
TEST(HelpPagesText, MenuPathsNamedInTheHelpAreOnTheMenu) {
    const std::string source = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
    const TMenuNode menu = MenuTree(source + "Master/MainMenu.dat");
    ASSERT_GT(menu.Children.size(), 10u);
    std::set<std::string> off;
    for (const TCommandState& s : StartupCommandStates(TProcessEnv()))
        if (!s.Value) off.insert(GetOpeTypeName(s.Op));  // hidden or greyed

    // The reader on wordings a page may use, and on what the menu lacks.
    const struct {
        const char* Words;
        bool Found;
    } forms[] = {{"「ファイル」→「開く」で", true},         {"ファイル＞開く", true},
                 {"出力 > NC出力で書き出します", true},     {"「自動配置」⇒「羽子板ボルト[自動]」", true},
                 {"「ファイル」→「ＤＸＦ書出」", false},    {"設定 → NCメーカー", false},
                 {"工事名に * ? \" &lt; &gt; | は", true}};
    for (const auto& f : forms) {
        SCOPED_TRACE(Cp932ToUtf8(f.Words));
        const std::vector<THelpPath> found = HelpMenuPaths(PageWords(Cp932ToUtf8(f.Words)), menu);
        if (std::string(f.Words).find("&gt;") != std::string::npos) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].Found, f.Found) << found[0].Words.toStdString();
    }

    int paths = 0;
    for (const char* page : {"KV_Help.html", "NUP_HelpH.html", "NUP_HelpK.html"}) {
        SCOPED_TRACE(page);
        const std::string html = LoadFileBytes(source + "Help/" + page);
        for (const char* word : {"cmb", "btn", "edt", "pnl", "./run", "./test", "cmake", "ninja", "まだ用意されて"})
            EXPECT_EQ(html.find(Cp932ToUtf8(word)), std::string::npos) << Cp932ToUtf8(word);
        for (const THelpPath& p : HelpMenuPaths(PageWords(html), menu)) {
            ++paths;
            EXPECT_TRUE(p.Found) << "not on the menu: " << p.Words.toStdString();
            EXPECT_FALSE(off.count(p.Op)) << "hidden or greyed for good: " << p.Words.toStdString();
        }
    }
    EXPECT_GT(paths, 15);
}

// Every warning after which an allowable-stress run leaves without its
// report has its item in the help's list of stopping warnings: the item
// quotes the message as the warning list shows it, says which of the four
// readings the list's 階 column takes for it, and names a menu path to a
// command that enters what is missing.
TEST(HelpPagesText, EveryStopOfTheAllowableStressRunSaysWhatToEnter) {
    const std::string source = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/";
    const TMenuNode menu = MenuTree(source + "Master/MainMenu.dat");
    const QString html = QString::fromUtf8(LoadFileBytes(source + "Help/NUP_HelpK.html"));
    const qsizetype from = html.indexOf(QStringLiteral("<h2>計算が止まる警告</h2>"));
    ASSERT_GE(from, 0);
    const qsizetype to = html.indexOf(QStringLiteral("<h2>"), from + 4);
    const QString section = html.mid(from, to - from);
    const QStringList items = section.split(QStringLiteral("<li>"));

    using W = TCalcWarning;
    // The storey the run stores: a storey, a level (floor of storey s, N + 1
    // the roof), the storey of the member named, or none.
    const QString storey = QStringLiteral("階"), level = QStringLiteral("床の高さ"),
                  member = QStringLiteral("部材の階"), none = QStringLiteral("空欄");
    // Each reading is told above the items.
    for (const QString& reading : {storey, level, member, none})
        EXPECT_TRUE(section.contains(QStringLiteral("<li><b>") + reading + QStringLiteral("</b>：")))
            << reading.toStdString();
    const struct {
        W Warning;
        const QString& Column;
    } stops[] = {
        // The regions, elevations and building information of the run.
        {W::NoFloorArea, storey}, {W::NoWallQuantityDiaphragm, level}, {W::NoDiaphragm, level},
        {W::NoFloorBeamLoad, level}, {W::NoElevationX, none}, {W::NoElevationY, none},
        {W::NoProjectionX, storey}, {W::NoProjectionY, storey}, {W::FloorRegionAreaZero, storey},
        {W::FloorAreaZero, storey}, {W::ProjectedAreaXZero, storey}, {W::ProjectedAreaYZero, storey},
        {W::MaxHeightZero, none}, {W::EaveHeightZero, none},
        // The rooms', roof faces' and walls' input.
        {W::JoistZZero, member}, {W::JoistEZero, member}, {W::RafterZZero, member}, {W::RafterEZero, member},
        {W::WallLengthZero, member}, {W::WallClearHeightZero, member},
        // The members of the section checks.
        {W::SectionWidthZero, member}, {W::SectionHeightZero, member}, {W::SectionLengthZero, member},
        {W::SectionNoGrade, member}, {W::SectionEZero, member}, {W::SectionFcZero, member},
        {W::SectionFtZero, member}, {W::SectionFbZero, member}, {W::SectionFbWidthZero, member},
        {W::SectionFsZero, member}, {W::SectionFcvZero, member}, {W::MemberBearingAreaZero, member},
        // The foundation strips' sizes.
        {W::UncheckableValues, member},
        // The route's eccentricity and Ai distribution.
        {W::SeismicWeightZero, storey}, {W::WindForceZero, storey}, {W::StiffnessZero, storey},
        {W::AiAlphaZero, storey}, {W::TorsionalStiffnessZero, storey}, {W::ElasticRadiusZero, storey},
    };
    for (const auto& s : stops) {
        const std::string message = Cp932ToUtf8(KeisanWarningEntry(WarningCode(s.Warning)).Message);
        SCOPED_TRACE(message);
        const QString quoted = Folded(QStringLiteral("「") + QString::fromUtf8(message) + QStringLiteral("」"));
        int found = 0;
        for (const QString& item : items) {
            const QString words = PageWords(item.toStdString());
            if (!words.contains(quoted)) continue;
            ++found;
            const QString column = Folded(QStringLiteral("階の欄：") + s.Column);
            EXPECT_TRUE(words.contains(column + Folded(QStringLiteral("）"))) ||
                        words.contains(column + QStringLiteral("、")) || words.contains(column + QStringLiteral("。")))
                << "its 階 column read as " << s.Column.toStdString() << ": " << words.toStdString();
            int paths = 0;
            for (const THelpPath& p : HelpMenuPaths(words, menu)) paths += p.Found;
            EXPECT_GT(paths, 0) << "no command named: " << words.toStdString();
        }
        EXPECT_EQ(found, 1);
    }
}

// The terrain rows of 計算環境 keep Zb and Zg as whole metres (their cells
// take no point): both calculation pages say so, and what to type for 4.25.
TEST(HelpPagesText, TerrainHeightsAreWholeMetres) {
    const std::string help = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Help/";
    for (const char* page : {"NUP_HelpH.html", "NUP_HelpK.html"}) {
        const std::string html = LoadFileBytes(help + page);
        for (const char* words : {"地表面粗度区分の表の Zb と Zg は整数の m", "4.25 m なら 4 と入れて"})
            EXPECT_NE(html.find(Cp932ToUtf8(words)), std::string::npos) << page << " " << Cp932ToUtf8(words);
    }
}
