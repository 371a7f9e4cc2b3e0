/*
 * Opens the local help pages and web pages behind the help menu and puts the feedback question.
 * InstallHelpCommands registers four operations that all run through RunHelpCommand, which leads
 * either to a page under gHelpDir or to an address read from an ini file under gAppPath. Paths are
 * built anew at each call, so both folders must be set beforehand; an empty one yields an empty
 * page path or address. The asked mark in the settings file is the one thing written.
 */
#include "editor/commands/help_pages.h"

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "editor/commands/immediate_commands.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/process.h"
#include "platform/sysutils.h"

const std::array<const char*, 3> cHelpFileNames = {"KV_Help.chm", "NUP_HelpH.chm", "NUP_HelpK.chm"};

namespace {

constexpr const char* cFeedbackSection = "ご意見";
constexpr const char* cFeedbackAskedKey = "確認済";

}  // namespace

std::string HelpDocumentPath(int Kind) {
    if (Kind < 0 || Kind >= static_cast<int>(cHelpFileNames.size()) || gHelpDir.empty()) return {};
    // The desktop has no viewer for compiled help: the same name in HTML.
    return gHelpDir + "/" + ChangeFileExt(cHelpFileNames[static_cast<size_t>(Kind)], ".html");
}

bool OpenHelpFile(int Kind, bool* Accepted) {
    const std::string file = HelpDocumentPath(Kind);
    if (file.empty() || !FileExists(file)) return false;
    const bool taken = OpenDocument(file);
    // Accepted is written only once the page exists, so a caller must give its variable a value
    // beforehand, as RunHelpCommand does.
    if (Accepted) *Accepted = taken;
    return true;
}

std::string WebPageAddress(const std::string& Key) {
    if (gAppPath.empty()) return {};
    // The name is appended without a separator, so gAppPath has to end with one.
    TMemIniFile ini(gAppPath + "Webページ.ini");
    return ini.ReadString("Webページ", Key, "");
}

bool IsWebAddress(const std::string& Url) {
    std::string scheme;
    for (char c : Url) {
        if (c == ':') break;
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return (scheme == "http" || scheme == "https") && Url.size() > scheme.size() + 3 &&
           Url.compare(scheme.size(), 3, "://") == 0;
}

bool RunHelpCommand(TOpeType Op) {
    switch (Op) {
        case cOpHelp:
        case cOpHelp_H:
        case cOpHelp_K: {
            bool taken = true;
            // The subtraction needs the three help codes to be consecutive and in the order of
            // cHelpFileNames. A missing page shows no message; only a refused one does.
            if (OpenHelpFile(Op - cOpHelp, &taken) && !taken)
                MessageDlg("ヘルプを表示するプログラムが見つかりません。\n" + HelpDocumentPath(Op - cOpHelp),
                           mtInformation, {mbOK});
            return true;
        }
        case cOpWebPage1: {
            const std::string url = WebPageAddress("1");
            // The address comes from a file anyone can edit: only a web page is opened.
            if (!url.empty() && !IsWebAddress(url)) {
                MessageDlg("ホームページのアドレスが正しくありません（http または https のアドレスだけを開きます）。\n" + url,
                           mtWarning, {mbOK});
                return true;
            }
            if (url.empty() || !OpenUrl(url))
                MessageDlg("ホームページのアドレスが設定されていません。\n" + gAppPath + "Webページ.ini", mtInformation,
                           {mbOK});
            return true;
        }
        default:
            return false;
    }
}

bool FeedbackQuestionDue() {
    const std::string path = TKolvantaIni::IniPath(gAppPath);
    if (path.empty()) return false;
    TMemIniFile ini(path);
    return !ini.ReadBool(cFeedbackSection, cFeedbackAskedKey, false);
}

void AskFeedbackOnce() {
    if (!FeedbackQuestionDue()) return;
    {
        TMemIniFile ini(TKolvantaIni::IniPath(gAppPath));
        // Stored before the question is shown, so No counts as asked too.
        ini.WriteBool(cFeedbackSection, cFeedbackAskedKey, true);
        try {
            ini.UpdateFile();
        } catch (const Exception&) {
            // A read-only program folder: asked again next time, nothing lost.
        }
    }
    if (MessageDlg("ご意見、ご要望をお寄せください", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    const std::string url = WebPageAddress("ご意見");
    if (url.empty() || !IsWebAddress(url) || !OpenUrl(url))
        MessageDlg("ご意見・ご要望のページが設定されていません。\n" + gAppPath + "Webページ.ini を確認してください。",
                   mtInformation, {mbOK});
}

void InstallHelpCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpHelp, cOpHelp_H, cOpHelp_K, cOpWebPage1},
                  [](TSubMenuClick&, TOpeType Op) { RunHelpCommand(Op); });
}
