#pragma once

// The stress, deflection and span checks of the horizontal members: a
// summary row per member for the vertical-load cases (134) and for local
// wind (147), and the properties (136) and one case's results (137) of the
// member a stress diagram shows.

class TStatement_Work;
struct TReportFillContext;

void FillMemberCheckSummary(TStatement_Work& Work, const TReportFillContext& Context);
void FillLocalWindCheckSummary(TStatement_Work& Work, const TReportFillContext& Context);
void FillMemberProperties(TStatement_Work& Work, const TReportFillContext& Context);
void FillMemberCaseResults(TStatement_Work& Work, const TReportFillContext& Context);
