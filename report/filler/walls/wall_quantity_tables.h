#pragma once

// Handlers of the wall-quantity tables (floor and projected areas, required
// and existing wall quantities) and of the quarter-split balance and
// eccentricity tables.

class TStatement_Work;
struct TReportFillContext;

// Kinds 16, 17, 18, 20, 43, 44 (both reports).
void FillWallQuantityRows(TStatement_Work& Work, const TReportFillContext& Context);
// Kinds 13, 14, 15, 192 of the wall-quantity report, 83, 84, 85 of the
// allowable-stress report.
void FillBalanceRows(TStatement_Work& Work, const TReportFillContext& Context);
