/*
 * Turns the component's lists into one message and hands it to the desktop's mail program.
 */
#include "geometry/mail.h"

TMailMessage TSdMail::BuildMessage() const {
    TMailMessage m;
    // Recipient kinds follow Simple MAPI: 1 to, 2 copy, 3 blind copy.
    for (int i = 0; i < fMailTo.Count(); ++i) m.Recipients.push_back({1, fMailTo[i]});
    if (fMailTo.Count() > 0) {
        for (int i = 0; i < fCC.Count(); ++i) m.Recipients.push_back({2, fCC[i]});
        for (int i = 0; i < fBCC.Count(); ++i) m.Recipients.push_back({3, fBCC[i]});
    }
    m.Subject = Subject;
    for (int i = 0; i < fBody.Count(); ++i) {
        // Breaks go between lines only, so none trails the body.
        if (i > 0) m.Body += "\r\n";
        m.Body += fBody[i];
    }
    for (int i = 0; i < fFileNames.Count(); ++i) m.Attachments.push_back(fFileNames[i]);
    return m;
}

int TSdMail::Send(bool ShowDialog) { return SendMailThroughDesktop(BuildMessage(), ShowDialog); }
