#pragma once

#include "platform/types.h"

// Male and female splice codes (継手オス/メス) of the joint records.

// The paired code of a splice code (5↔6, 7↔8, 29↔30, 34↔35, 36↔37, 38↔39,
// 57↔58), other codes unchanged; Sex receives 4 when the new code is male,
// else 5.
Byte SwapMaleFemaleCode(Byte code, Byte& sex);
bool IsMaleSpliceCodeOf(Byte code);
bool IsFemaleSpliceCodeOf(Byte code);

// Codes that join two members in line (splices) rather than one onto another.
bool IsSpliceCode(Byte code);
