#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

// Value forms of the calculation settings file, shared by the settings
// record, its code tables and the report units.

// Items of a comma text: a comma or a blank separates items unless the item
// is in double quotes (a doubled quote inside quotes is one quote).
std::vector<std::string> SplitKeisanList(const std::string& Value);
// The comma text of the items; an item holding a blank, comma or quote is
// written in quotes.
std::string JoinKeisanList(const std::vector<std::string>& Items);

// Strict conversions; EConvertError when the text is not a (finite) number.
double KeisanStrictFloat(const std::string& Text);
int32_t KeisanStrictInt(const std::string& Text);
// StrToFloatLoose: digits, the first point and a leading minus are kept,
// every other character is skipped; nothing kept gives 0. Never fails.
double KeisanLooseFloat(const std::string& Text);

// A number of a list (FloatToStrTrim): plain decimals, at most 8 after the
// point, trailing zeros and point dropped, no exponent, zero as "0".
std::string KeisanListFloat(double Value);
// A single number: general form with 15 significant digits.
std::string KeisanSingleFloat(double Value);
// Whether a number typed as Text is written (KeisanSingleFloat) and read
// back (KeisanStrictFloat) as the number it shows: not with more digits
// than the file keeps. Blank is the 0 it is stored as.
bool KeisanNumberKept(const std::string& Text);

// One line of the load report: the section, key and value that could not
// be read, and that the default was used instead.
std::string KeisanBadValueText(const std::string& Section, const std::string& Key, const std::string& Value);
// A row or line count beyond reason, and the count read instead.
std::string KeisanTooManyText(const std::string& Section, const std::string& Key, const std::string& Value,
                              int32_t Limit);

// Where the readers note what they could not read; may be null.
using TKeisanLoadLog = std::vector<std::string>;
