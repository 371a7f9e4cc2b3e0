#pragma once

// Section checks of horizontal members other than the vertical-load stress
// checks: the wind beams (耐風梁, 152) and the bearing (めり込み) of the
// members on their supports (153 all groups, 172 the sills).

class TStatement_Work;
struct TReportFillContext;

void FillWindBeamRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillBearingRows(TStatement_Work& Work, const TReportFillContext& Context);
