#pragma once

// The floor diaphragm (床倍率) tables of the wall-quantity report: kind 35
// the required floor multiplier of each interval between two wall lines,
// 36/37 the existing multiplier of each floor division (36 with its
// horizontal braces), 38 the verdicts of each division, 48 its perimeter
// joint check.

class TStatement_Work;
struct TReportFillContext;

void FillFloorDiaphragmRows(TStatement_Work& Work, const TReportFillContext& Context);
