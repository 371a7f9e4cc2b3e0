#pragma once

#include <string>
#include <string_view>

class TMemIniFile;

// Whether a length of a settings file is a number as a whole: blank, or
// an optional sign, digits with their thousands grouped by commas or not
// ("1,500" is the 1500 it shows) and a fraction, that InnerLengthTextFits
// takes. Read by its digits alone "abc" and "１５" would be 0, "15abc" 15,
// "-Infinity" and "-nan" 0.
bool LengthTextWhole(std::string_view Text);
// ReadInnerLength of a length read whole: one that is not (above) is noted
// on the file and reads as Default.
double ReadWholeInnerLength(const TMemIniFile& Ini, std::string_view Section, std::string_view Key,
                            std::string_view Default);
