#pragma once

// The least mail layer: a message with recipients, copies, blind copies,
// subject, body and attached files is written as an RFC 822 message with
// MIME attachments (UTF-8) into a private folder of this program's
// temporary root and opened with the desktop's program for ".eml" files,
// which shows it as an unsent draft for the user to check and send. No
// mail is sent behind the user's back.

#include <string>
#include <vector>

// Result codes in the Simple MAPI numbering the callers know.
constexpr int cMailSuccess = 0;
constexpr int cMailUserAbort = 1;
constexpr int cMailFailure = 2;
constexpr int cMailAttachmentNotFound = 11;
constexpr int cMailAttachmentOpenFailure = 12;

struct TMailRecipient {
    int Class = 1;  // 1 to, 2 copy, 3 blind copy
    std::string Address;  // CP932
};

struct TMailMessage {
    std::vector<TMailRecipient> Recipients;
    std::string Subject;  // CP932
    std::string Body;     // CP932, lines joined with CR LF
    std::vector<std::string> Attachments;  // CP932 paths
};

// The message file's bytes; Boundary separates the MIME parts. An
// attachment that cannot be read raises EFOpenError / EReadError.
std::string BuildMailFile(const TMailMessage& Message, const std::string& Boundary);

// Writes the message file and opens it on the desktop; ShowDialog asks the
// mail program to show it for editing (the draft is always shown). Returns
// one of the codes above; *FileName (if given) receives the file written.
int SendMailThroughDesktop(const TMailMessage& Message, bool ShowDialog, std::string* FileName = nullptr);
