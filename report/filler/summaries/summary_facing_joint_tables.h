#pragma once

// The summary report's tables of what the building is built with, one row
// per distinct kind: wall facings with their multipliers
// (178), braces (179), floor (180) and roof (181) diaphragms, and the
// joints of the column ends and of the horizontal members with their
// allowable tension (182).

class TStatement_Work;
struct TReportFillContext;

void FillSummaryFacings(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryBraces(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryDiaphragms(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryJoints(TStatement_Work& Work, const TReportFillContext& Context);
