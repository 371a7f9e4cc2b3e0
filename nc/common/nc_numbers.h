#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "machining/nc_field_values.h"

// The checks every number of an NC file passes before it is written: a
// value a field cannot hold raises ENcFieldValue, never a cut, wrapped or
// "inf" text.

// A free-form field (comma text, blank-separated text) holds at most ten
// digits before its decimal point, either sign.
constexpr size_t cNcFreeFieldDigits = 10;

// Text, the text of Value, when it fits Width bytes: Value a number, the
// text no longer than Width, and no minus sign unless Signed.
std::string NcFitField(double Value, std::string Text, size_t Width, bool Signed = true);

// Text, the text of Value, when it fits a free-form field.
std::string NcFitFree(double Value, std::string Text);
// Value with Decimals decimals (the platform's "%.*f") in a free-form field.
std::string NcDecimal(double Value, int Decimals);
// Value rounded half up to a whole number, in a free-form field.
std::string NcWholeText(double Value);
// A length in the model's unit as millimetres with at most two decimals
// (Inner100ToStr, Inner100ToStr2), in a free-form field.
std::string NcInner100(double Inner);
std::string NcInner100Two(double Inner);
// A count or a sum (FloatToStrTrim), in a free-form field.
std::string NcTrimmed(double Value);
// Value rounded half up (RoundHalfUpInt) where a field's text is built from
// the whole number: no number, or one past every field, is refused.
int64_t NcRoundHalfUp(double Value);
// Value itself, when a free-form field can take it at all (a number, short
// of every field's end), before a writer casts it.
double NcFreeValue(double Value);
// RoundHalfUpInt for a value a writer turns into a 32-bit code, count or
// position: past 32 bits, or no number, it is refused as a field.
int32_t NcInt32(double Value);
