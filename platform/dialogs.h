#pragma once

// Messages to the user. Every call goes through the installed dialog service:
// the program installs the Qt one (platform/ui/qt_dialogs.h), tests the
// scripted one (platform/scripted_dialogs_testing.h, for tests only). Texts are CP932.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

// A set of buttons: {mbYes, mbNo}.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons) fBits |= 1u << b;
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (fBits >> b) & 1u; }
    constexpr bool Empty() const { return fBits == 0; }
    constexpr unsigned Bits() const { return fBits; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;

private:
    unsigned fBits = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// Modal results (the same numbers as the message-box answers IDOK ...).
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Message-box flags: buttons, icon and default button, with the values of the
// Windows MessageBox flags that callers pass.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_ICONERROR = 0x0010;
constexpr unsigned MB_ICONSTOP = 0x0010;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONWARNING = 0x0030;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;

// One message as the service sees it, whichever call made it.
struct TMessageRequest {
    enum Kind { kMessageDlg, kShowMessage, kMessageBox };
    Kind kind = kMessageDlg;
    std::string text;     // CP932
    std::string caption;  // CP932; empty: the type's caption or the program title
    TMsgDlgType type = mtInformation;
    TMsgDlgButtons buttons{mbOK};
    TMsgDlgBtn defaultButton = mbOK;
};

class TDialogService {
public:
    virtual ~TDialogService() = default;
    // Shows the message and returns the modal result of the button chosen
    // (mrCancel when the box is closed without a button).
    virtual TModalResult Show(const TMessageRequest& request) = 0;
    // The one-line text query: true on OK with Value the text typed (it
    // comes in as the default). A service without one answers Cancel.
    virtual bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) {
        (void)Caption;
        (void)Prompt;
        (void)Value;
        return false;
    }
    // The open-file dialog: true with FileName the file chosen. Filter is
    // "説明|*.ext" (several pairs joined by "|"); an empty InitialDir starts
    // where the system likes. A service without one answers Cancel.
    virtual bool QueryFileName(std::string_view Caption, std::string_view Filter, std::string_view InitialDir,
                               std::string& FileName) {
        (void)Caption;
        (void)Filter;
        (void)InitialDir;
        (void)FileName;
        return false;
    }
};

// Installs the service used from now on (not owned; nullptr restores the
// fallback, which prints to standard error and answers Cancel, No or OK).
void SetDialogService(TDialogService* service);
TDialogService& DialogService();

// The default button is OK, else Yes, else Retry, else the first in the set.
TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                        TMsgDlgBtn defaultButton);
void ShowMessage(std::string_view msg);
// The one-line text query of the installed service (CP932 texts).
bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value);
// The open-file dialog of the installed service (CP932 texts and names).
bool PromptForFileName(std::string& fileName, std::string_view filter, std::string_view caption,
                       std::string_view initialDir);
// The application's message box: returns IDOK, IDYES, ...
int MessageBox(std::string_view text, std::string_view caption, unsigned flags);

// The buttons and default of message-box flags.
TMessageRequest MessageBoxRequest(std::string_view text, std::string_view caption, unsigned flags);

// Runs a window's step (an OK button's writes, a handler that writes) so
// that no exception leaves it for the event loop: a failure is said, after
// Failed when given, and false returned, so the window stays open with what
// the user entered. A cancel (EAbort) returns false silently.
bool StepShowingFailure(std::string_view Failed, const std::function<void()>& Step);
