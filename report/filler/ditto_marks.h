#pragma once

// Report tables print a key text once: a row that repeats the key of the
// row above it in its run carries the ditto text instead. Rows are never
// added or deleted here.

#include <cstdint>

class TStatement_Work;

inline constexpr const char* cDittoText = "〃1〃";

void MarkDittoTexts(TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind);
