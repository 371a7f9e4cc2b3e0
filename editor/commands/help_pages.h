#pragma once

// The help menu's pages, the maker's web pages and the feedback question
// put when the program ends.

#include <array>
#include <string>

#include "core/operations/operation_codes.h"

// The help files of the three help commands (ヘルプ, ヘルプ(壁量),
// ヘルプ(許容応力度)). Each ships as an HTML page of the same name in the
// program folder's Help folder ("KV_Help.chm" is "KV_Help.html").
extern const std::array<const char*, 3> cHelpFileNames;
// The shipped page of kind 0..2; empty for any other kind.
std::string HelpDocumentPath(int Kind);
// Opens the page with the desktop's document opener. A missing page or a
// kind other than 0..2 does nothing (false); true when the page was handed
// to the opener, whether or not the desktop took it (Accepted).
bool OpenHelpFile(int Kind, bool* Accepted = nullptr);

// The address under Key in section "Webページ" of "Webページ.ini" in the
// program folder; empty when none is set.
std::string WebPageAddress(const std::string& Key);

// True for an http or https address (the only ones the web-page command opens).
bool IsWebAddress(const std::string& Url);

// The help and web-page commands; false for any other operation.
bool RunHelpCommand(TOpeType Op);

// The feedback question "ご意見、ご要望をお寄せください" is put once: the
// first time the program ends. The program's settings file remembers it.
bool FeedbackQuestionDue();
// Asks when due and remembers it; on Yes opens the feedback page.
void AskFeedbackOnce();
