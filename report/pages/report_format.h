#pragma once

// The one formatter of every number a report prints: converted from the
// unit the caller holds it in to the unit of its report setting, rounded by
// the results' rounding mode, written with the setting's decimals and, on
// request, followed by the unit's label. The table filler formats its cells
// with it too.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/keisan/keisan_report_units.h"

class TKeisanMain;
class TReportWindowState;

// The label of a unit code as the report texts write it ("m$^2$"); empty
// for code 0 and for a code no unit has.
std::string ReportUnitLabel(uint8_t UnitCode);

// Value held in Source expressed in Target; a pair of codes of different
// quantities (or one of them without a unit) leaves it as it is.
double ConvertReportUnit(uint8_t Source, uint8_t Target, double Value);

// Appends "0" (and the point) up to N decimals; more decimals stay.
void PadDecimals(std::string& Text, int N);

// Results are the ones the report is printed from: their rounding mode
// rounds the number. Window is not read; it is there so callers of the
// report window and of its table filler call the formatter the same way. A
// non-empty OverrideText is printed instead of the number.
void FormatValue(const TReportWindowState* Window, const TKeisanMain& Results, std::string_view OverrideText,
                 uint8_t SourceUnit, double Value, const TStaUnit& Setting, bool WithLabel, std::string& Out);
// The same, returning the text.
std::string FormatValue(const TKeisanMain& Results, uint8_t SourceUnit, double Value, const TStaUnit& Setting,
                        bool WithLabel = true);
