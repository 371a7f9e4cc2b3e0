#pragma once

// Kind 32: the performance-method wall-quantity check of each storey and
// direction; kind 33: the bearing wall lines with their grades.

class TStatement_Work;
struct TReportFillContext;

void FillStoreyWallSummary(TStatement_Work& Work, const TReportFillContext& Context);
void FillBearingWallLines(TStatement_Work& Work, const TReportFillContext& Context);
