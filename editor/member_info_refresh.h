#pragma once

// The derived member information the input commands do not keep current:
// machining lengths, the partners of the joints at the ends of horizontal
// members and the end-connection flags (bits 4 and 5) of every member.

#include <string>

#include "platform/types.h"

class TProgressWindow;
class TPlanEditorCore;

constexpr Cardinal kFlagStartConnected = 1u << 4;  // start, or foot of a column or strut
constexpr Cardinal kFlagEndConnected = 1u << 5;    // end, or head

// The members the pass visits (the progress window's length).
int MemberInfoCount();

// The member information pass over the whole building (the window may be
// null). Steps whose service is missing are skipped whole; the answer names
// them in one message (empty when every step ran).
std::string RefreshMemberInfo(TProgressWindow* Progress);

// The update button: roof framing shapes, the member information pass, the
// wall-framing links, then the project is marked modified with an undo step
// and the command states refreshed. A skipped step is told after the end.
void UpdateButtonClick(TPlanEditorCore& Core);
