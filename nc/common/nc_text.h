#pragma once

#include <string>
#include <string_view>

class TStringList;

// Text helpers shared by the NC writers. All text is CP932 in memory.

// A length in internal units (mm x 100) as millimetres with one decimal;
// halves round away from zero, as the platform's Format does.
std::string NcMm1(double Inner);

// The first N bytes of S, stepping back before a double-byte character
// rather than splitting it.
std::string NcCutBytes(std::string_view S, size_t N);

// True when Name can stand as one file name inside an output folder: not
// empty, no separator, no "..", no leading "." and no control character.
bool NcIsSafeFileName(std::string_view Name);
constexpr const char* cNcUnsafeOwnerNameMessage = "施主名をファイル名に使えません。";

// Saves Lines as CP932 text with CR LF after every line (an empty list
// gives an empty file). A file that cannot be written raises the platform's
// file error.
void NcSaveLines(const TStringList& Lines, const std::string& FileName);

// Appends Records to Lines, each once: a record equal to an earlier one,
// letter case aside, is dropped. Records is left empty.
void NcMoveDistinctRecords(TStringList& Records, TStringList& Lines);
