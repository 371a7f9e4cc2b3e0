#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/shapes/cad_records.h"

// Reads the entities of an ASCII DXF drawing into CAD records: POINT,
// LINE, CIRCLE, ARC, TEXT, POLYLINE (with VERTEX and SEQEND) and
// LWPOLYLINE, with layer, line type and colour. Files come from outside:
// every line and number is checked, an odd or truncated file ends the read
// with the records read so far, and nothing loops. A position, size or
// angle no drawing holds (core/text/drawing_values.h: an arc at 1e20
// degrees) is a damaged file: the list is left empty and EInOutError says
// the value and its line, after the file's name.

// Clears List, reads the file and returns List's count; 0 when the file
// does not exist. A file that cannot be read raises EInOutError (the
// records read so far stay).
int32_t ReadDxfFile(std::string_view FileName, const TCadAttrTemplate& Template, TList_CadRec& List);
// The same on DXF text held in memory.
int32_t ReadDxfText(std::string_view Text, const TCadAttrTemplate& Template, TList_CadRec& List);

// The line style code of a line type name.
uint8_t DxfLineStyleCode(std::string_view Name);
// The \U+XXXX and \M+1XXXX escapes of DXF texts in the program's text.
void DecodeDxfEscapes(std::string& S);
// The numeric value of a line ("." as the decimal point, blanks around
// allowed), -1.0 when it is not a number.
double DxfLineValue(std::string_view S);
