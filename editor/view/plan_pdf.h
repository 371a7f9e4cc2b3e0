#pragma once

#include <string>

struct TDrawParam;

// The plan as the sheet shows it (frame, grid axes, the storey's members,
// roof and braces with the current drawing pattern) on one page of the
// current paper at the current scale, written as a PDF whose texts stay
// text. Params: the window's draw parameters (storey, pattern). Raises on a
// file that cannot be written; an old file is replaced only by a complete
// document.
void WritePlanPdf(const std::string& FileName, const TDrawParam& Params);
