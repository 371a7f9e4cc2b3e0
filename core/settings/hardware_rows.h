#pragma once

// The fields of a maker's hardware row (the [<maker>_金物] lists of
// NCMaker.ini) as 丸仲Kuretec's writer reads them.

#include <string_view>

#include "platform/string_list.h"

// Cut at the commas alone, so that a master name holding a blank stays one
// field; a field that starts with a quote is read to its closing quote
// (doubled quotes inside made single), as a factory's tools write every
// field, and what stands after that quote up to the next comma goes with
// it. The last field is kept even when empty.
void SplitHardwareRowFields(std::string_view Row, TStringList& Fields);
