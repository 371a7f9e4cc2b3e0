#pragma once

// The summary report's timber tables: the materials, standards and grades
// with the member kinds that use them (174) and the standard strengths of
// every material and grade (177).

class TStatement_Work;
struct TReportFillContext;

void FillSummaryTimberUses(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryTimberStrengths(TStatement_Work& Work, const TReportFillContext& Context);
