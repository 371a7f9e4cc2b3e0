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

// Columns and struts whose roof-follow byte is 1 take the height of the roof
// face above them, stopped at the underside of a beam, ridge beam or purlin
// between; their head joint's partner becomes that member (-1 none) and the
// members they now pass through are cut. Mark 0 visits all; another value
// only those marked with it, whose mark returns to 0. Answers the message
// naming a skipped step (empty when all ran).
std::string UpdateColumnStrutHeights(TProgressWindow* Progress, Byte MarkValue);

// The update button: column and strut heights, roof framing shapes, the member information pass, the
// wall-framing links, then the project is marked modified with an undo step
// and the command states refreshed. A skipped step is told after the end.
void UpdateButtonClick(TPlanEditorCore& Core);
