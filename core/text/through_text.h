#pragma once

// Values held as a report prints them: at the eight decimals
// FloatToStrTrim writes, read back as StrToFloatLoose reads them.

// The number FloatToStrTrim's text of V reads back as (StrToFloatLoose),
// worked out from the number itself for the usual sizes.
double FloatThroughTrimText(double V);
