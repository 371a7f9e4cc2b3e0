#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

// Evaluator of arithmetic formulas held as text (numbers, + - * / DIV MOD,
// parentheses and a fixed list of functions). It only rewrites the text
// step by step; nothing in the text is ever run.
Extended EvalFormula(std::string_view S);
Extended EvalFlat(std::string_view S);
int LastPos(std::string_view Sub, std::string_view S);  // 1-based, 0 when none
Extended TsuboOf(Extended AreaM2);
