#pragma once

// Whether the timber stock carries a section: what tells a real size from a
// stand-in the size lists offer first.

#include "platform/types.h"

class TList_MastData;
class TMastSet;

// Whether Stock carries a member of Position in a section of Width x Height
// mm, of any species; the sizes are the names Sizes gives the rows' width
// and height codes. NoStock when it carries none of the position, and so
// cannot tell a real section from a stand-in.
enum class TStockedSection { NoStock, Stocked, NotStocked };
TStockedSection StockedSection(const TList_MastData& Stock, const TMastSet& Sizes, Integer Position, double Width,
                               double Height);
