#pragma once

// The summary report's storey-by-storey tables of the horizontal-force
// checks, every value a formatted text: seismic force distribution (183),
// storey shear (184), wall quantities (185), quarter-split balance (186),
// eccentricity (187), drift and stiffness ratio (188) and eccentricity with
// its increase factor (189).

class TStatement_Work;
struct TReportFillContext;

void FillSummarySeismicForces(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryStoreyShear(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryWallQuantities(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryBalance(TStatement_Work& Work, const TReportFillContext& Context);
// Kinds 187 and 189.
void FillSummaryEccentricity(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryDrift(TStatement_Work& Work, const TReportFillContext& Context);
