/*
 * Shows a message with detail lines through an installed handler or, while none is set, through
 * the ordinary message dialog.
 */
#include "calc/results/basics/keisan_message_info.h"

#include "platform/dialogs.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"

namespace {

TMessageInfoHandler& Handler() {
    static TMessageInfoHandler handler;
    return handler;
}

}  // namespace

void SetMessageInfoHandler(TMessageInfoHandler H) {
    // Noted before the move, which may leave H empty.
    NoteSeam("MessageInfoHandler", static_cast<bool>(H));
    Handler() = std::move(H);
}

int ShowMessageInfo(std::string_view Caption, std::string_view Message, const TStringList& Details) {
    if (Handler()) return Handler()(Caption, Message, Details);
    TMessageRequest request;
    request.kind = TMessageRequest::kMessageDlg;
    request.text = std::string(Message);
    // The dialog has no hidden part, so each detail becomes a further line of the text: "A" with
    // details "b" and "c" shows three lines.
    for (int i = 0; i < Details.Count(); ++i) request.text += "\n" + Details[i];
    request.caption = std::string(Caption);
    request.type = mtInformation;
    request.buttons = TMsgDlgButtons{mbOK};
    return DialogService().Show(request);
}
