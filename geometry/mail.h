#pragma once

#include <string>

#include "platform/mail.h"
#include "platform/string_list.h"

// The mail component: recipients, copies, blind copies, subject, body and
// attached files handed to the desktop's mail program (platform/mail.h:
// an unsent message opened in the mail program). Send returns the result
// code in the Simple MAPI numbering (0 success) and shows no message.
class TSdMail {
public:
    TSdMail() = default;
    virtual ~TSdMail() = default;
    TSdMail(const TSdMail&) = delete;
    TSdMail& operator=(const TSdMail&) = delete;

    const TStringList& MailTo() const { return fMailTo; }
    const TStringList& CC() const { return fCC; }
    const TStringList& BCC() const { return fBCC; }
    const TStringList& FileNames() const { return fFileNames; }
    const TStringList& Body() const { return fBody; }
    // The setters copy the lines; the lists themselves stay the component's.
    virtual void SetMailTo(const TStringList& Value) { fMailTo.Assign(Value); }
    virtual void SetCC(const TStringList& Value) { fCC.Assign(Value); }
    virtual void SetBCC(const TStringList& Value) { fBCC.Assign(Value); }
    virtual void SetFileNames(const TStringList& Value) { fFileNames.Assign(Value); }
    virtual void SetBody(const TStringList& Value) { fBody.Assign(Value); }

    std::string Subject;

    // The message as it is handed over: to, then (only with a to line)
    // copies and blind copies; every file attached in order.
    TMailMessage BuildMessage() const;
    int Send(bool ShowDialog);

private:
    TStringList fMailTo, fCC, fBCC, fFileNames, fBody;
};
