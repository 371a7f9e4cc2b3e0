#pragma once

#include <string_view>

// The size in millimetres a row name of the material set's sheets 1 to 3
// (width, depth, stock length or thickness) holds: a number above 0 in its
// shortest decimal form, the text the program itself looks a size's row up
// by ("105", "10.5"), small enough for its hundredths to fit an Integer.
// False for anything else ("10.5cm", "1e3", "-105", "", "0", "105.0"),
// which the lenient reader would take as other digits or 0, or no lookup
// would find.
bool SheetSizeOfName(std::string_view Name, double& Mm);
