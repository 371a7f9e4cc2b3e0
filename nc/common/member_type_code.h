#pragma once

#include <string>

// The two-letter member type code of the derizi formats (NC kinds 4 and 5)
// from the machining record's member kind, sub-kind and variant number;
// empty for the kinds the formats have no code for.
std::string MemberTypeCode(int Kind, int SubKind, int Variant);
