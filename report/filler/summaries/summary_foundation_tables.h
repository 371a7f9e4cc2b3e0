#pragma once

// The summary report's allowable stresses of the foundation materials: the
// concrete of every foundation beam and mat with the bond stresses of its
// bars (175), and every bar, anchor bolt and hold-down bolt with its
// allowable stresses and standard strength (176).

class TStatement_Work;
struct TReportFillContext;

void FillSummaryConcrete(TStatement_Work& Work, const TReportFillContext& Context);
void FillSummaryBars(TStatement_Work& Work, const TReportFillContext& Context);
