/*
 * Packs message calls in the Windows style into one TMessageRequest and hands it to the installed
 * service, so nothing here draws a box. Text and file-name queries skip the request and go to the
 * service directly. Each call asks DialogService again, which answers with a printer to standard
 * error while the pointer is null, so a service can be swapped between calls but must outlive its
 * use. StepShowingFailure sits on top and turns an exception into such a message.
 */
#include "platform/dialogs.h"

#include <atomic>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/service_seams.h"

namespace {

// Without an installed service (a tool, or before start-up) messages go to
// standard error and the answer is the declining one.
class TFallbackDialogs : public TDialogService {
public:
    TModalResult Show(const TMessageRequest& request) override {
        std::fprintf(stderr, "%s\n", Cp932ToUtf8(request.text).c_str());
        // Cancel is tested before No: a Yes/No/Cancel box answers mrCancel, a Yes/No box mrNo.
        if (request.buttons.Contains(mbCancel)) return mrCancel;
        if (request.buttons.Contains(mbNo)) return mrNo;
        return mrOk;
    }
};

TFallbackDialogs gFallback;
std::atomic<TDialogService*> gService{nullptr};

// The default button a Windows message dialog takes: OK, else Yes, else
// Retry, else the first one.
TMsgDlgBtn FirstButton(TMsgDlgButtons buttons) {
    // The list names every TMsgDlgBtn, so only an empty set reaches the last return. {mbNo,
    // mbCancel} gives mbNo.
    for (TMsgDlgBtn b : {mbOK, mbYes, mbRetry, mbNo, mbCancel, mbAbort, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp})
        if (buttons.Contains(b)) return b;
    return mbOK;
}

}  // namespace

void SetDialogService(TDialogService* service) { NoteSeam("DialogService", service != nullptr); gService = service; }

TDialogService& DialogService() {
    // One read into a local, so the null test and the returned reference use the same pointer even
    // when another thread installs a service in between.
    TDialogService* s = gService;
    return s ? *s : gFallback;
}

TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    return MessageDlg(msg, type, buttons, helpContext, FirstButton(buttons.Empty() ? TMsgDlgButtons{mbOK} : buttons));
}

TModalResult MessageDlg(std::string_view msg, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/,
                        TMsgDlgBtn defaultButton) {
    TMessageRequest r;
    r.kind = TMessageRequest::kMessageDlg;
    r.text = std::string(msg);
    r.type = type;
    r.buttons = buttons.Empty() ? TMsgDlgButtons{mbOK} : buttons;
    r.defaultButton = defaultButton;
    return DialogService().Show(r);
}

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& value) {
    return DialogService().QueryText(caption, prompt, value);
}

bool PromptForFileName(std::string& fileName, std::string_view filter, std::string_view caption,
                       std::string_view initialDir) {
    return DialogService().QueryFileName(caption, filter, initialDir, fileName);
}

void ShowMessage(std::string_view msg) {
    TMessageRequest r;
    r.kind = TMessageRequest::kShowMessage;
    r.text = std::string(msg);
    r.type = mtCustom;
    r.buttons = {mbOK};
    r.defaultButton = mbOK;
    DialogService().Show(r);
}

TMessageRequest MessageBoxRequest(std::string_view text, std::string_view caption, unsigned flags) {
    TMessageRequest r;
    r.kind = TMessageRequest::kMessageBox;
    r.text = std::string(text);
    r.caption = std::string(caption);
    // The icon sits in the second hex digit and the buttons in the lowest: 0x34 is a warning icon
    // (0x30) with Yes and No (0x04).
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        r.type = mtError;
        break;
    case MB_ICONQUESTION:
        r.type = mtConfirmation;
        break;
    case MB_ICONWARNING:
        r.type = mtWarning;
        break;
    case MB_ICONINFORMATION:
        r.type = mtInformation;
        break;
    default:
        r.type = mtCustom;
    }
    // Kept in box order so that the default's index can pick from it; n counts the slots in use.
    // Unknown button values leave a single OK.
    TMsgDlgBtn order[3] = {mbOK, mbOK, mbOK};
    int n = 1;
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        order[0] = mbOK, order[1] = mbCancel, n = 2;
        break;
    case MB_ABORTRETRYIGNORE:
        order[0] = mbAbort, order[1] = mbRetry, order[2] = mbIgnore, n = 3;
        break;
    case MB_YESNOCANCEL:
        order[0] = mbYes, order[1] = mbNo, order[2] = mbCancel, n = 3;
        break;
    case MB_YESNO:
        order[0] = mbYes, order[1] = mbNo, n = 2;
        break;
    case MB_RETRYCANCEL:
        order[0] = mbRetry, order[1] = mbCancel, n = 2;
        break;
    default:
        break;
    }
    // MB_YESNO | MB_DEFBUTTON2 is 0x0104, index 1, so No. An index past the last button falls back
    // to the first.
    int def = (flags >> 8) & 0x0F;
    if (def >= n) def = 0;
    r.defaultButton = order[def];
    std::initializer_list<TMsgDlgBtn> l2 = {order[0], order[1]};
    std::initializer_list<TMsgDlgBtn> l3 = {order[0], order[1], order[2]};
    r.buttons = n == 1 ? TMsgDlgButtons{order[0]} : n == 2 ? TMsgDlgButtons(l2) : TMsgDlgButtons(l3);
    return r;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned flags) {
    return DialogService().Show(MessageBoxRequest(text, caption, flags));
}

bool StepShowingFailure(std::string_view Failed, const std::function<void()>& Step) {
    std::string why;
    // EAbort derives from std::exception, so it must be caught first or a cancel would be shown as
    // an error.
    try {
        Step();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        why = UserReasonOf(e);
    }
    MessageDlg(Failed.empty() ? why : std::string(Failed) + "\n" + why, mtError, {mbOK});
    return false;
}
