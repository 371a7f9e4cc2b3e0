#pragma once

#include <cstdint>
#include <string>

#include "core/operations/operation_codes.h"

// Titles and step prompts of the operations, as the two status panels of the
// plan editor show them.

inline constexpr const char* cGeneralTitle = "処理未選択";
inline constexpr const char* cGeneralPrompt = "処理を選択してください";
inline constexpr const char* cShortKeyHint = "[Ctrl: 部材点検索]";
inline constexpr const char* cLongKeyHint =
    "[Ctrl: 部材点検索][Shift: 角度入力][Ctrl+Shift: 角度入力しながら部材との交点検索]";
// Both panels hold at most this many bytes.
inline constexpr size_t cStatusTextLimit = 255;

// The title of an operation; false when the title table has no entry (the
// handler is then asked). Kind entries put the element kind's name first.
bool LookupOperationTitle(TOpeType Op, uint8_t ElementKind, std::string& Title);

enum class TPromptLookup { NoEntry, NoText, Text };

// The step prompt of the table. JoistWithSleeper is the environment
// setting "根太と大引" that one entry looks at.
TPromptLookup LookupStepPrompt(TOpeType Op, uint8_t Step, uint8_t EventKind, uint8_t ElementKind,
                               bool JoistWithSleeper, std::string& Prompt);

// What the side a wall's third click chooses does with the wall, said after
// "位置を指示" while the click is awaited; empty for every other step. Side
// as the input keeps it: 0 the line entered, -1 / +1 the posts' faces on
// the pointer's side, -2 / +2 the line through an end post.
std::string WallSideNote(TOpeType Op, uint8_t Step, int32_t Side);

// The prompt chosen with the key hint its operation's row gives the step.
std::string WithKeyHints(TOpeType Op, uint8_t Step, std::string Text);

// Cuts a text to the status limit on a character boundary.
std::string CutStatusText(std::string Text);

// Whether the title table has an entry (for the menu file generator's check).
bool HasOperationTitle(TOpeType Op);
