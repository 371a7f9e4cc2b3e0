#pragma once

// The assumed-load tables: kind 57 the dead loads per source element with
// their totals, 58 the live loads per use, 59 the snow loads. Their rows
// are kept for the load-combination table of the same run.

class TStatement_Work;
struct TReportFillContext;

void FillDeadLoadRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillLiveLoadRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSnowLoadRows(TStatement_Work& Work, const TReportFillContext& Context);
