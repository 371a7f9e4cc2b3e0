#pragma once

#include <string>

#include "model/tables/object_lists.h"

// Foundations (TList_Kiso), structural block division lines and structural
// blocks. The list members are declared in object_lists.h.

// The page's core offset of a button: "+" 1, "-" -1, anything else 0.
Integer KisoCoreOffsetOfButton(const std::string& Button);

// The label of a block's layout direction: "縦" for 1, "横" for 2, "自動" for
// any other value.
std::string KouzouBlockDirectionText(Byte LayoutDir);

// The message of a refused division line.
extern const char* const cKouzouBlockLineOverlap;  // "構造ブロック分割線同士が重複する為、入力できませんでした"
