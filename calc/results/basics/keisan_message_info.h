#pragma once

// The confirmation window with hidden details that the result-file reader
// shows for a file of another version. The window itself belongs to the
// drawing library; until it is installed, the message and its detail lines
// go through the message dialog.

#include <functional>
#include <string>
#include <string_view>

class TStringList;

using TMessageInfoHandler =
    std::function<int(std::string_view Caption, std::string_view Message, const TStringList& Details)>;

void SetMessageInfoHandler(TMessageInfoHandler Handler);
int ShowMessageInfo(std::string_view Caption, std::string_view Message, const TStringList& Details);
