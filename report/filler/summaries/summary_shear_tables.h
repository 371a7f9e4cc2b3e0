#pragma once

// The closing summaries of the allowable-stress report: the wind check of
// the roofing per roof face (171) and the governing storey shear check of
// each direction and storey under seismic load (190) and under wind (191).

class TStatement_Work;

struct TReportFillContext;

// The allowance cell of a roofing row whose material the master lacks.
constexpr const char* cRoofingRowMissing = "ふき材未登録";

void FillRoofingWindRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillStoreyShearSummary(TStatement_Work& Work, const TReportFillContext& Context);
