#pragma once

// Kinds 2 and 4 of both reports: the section-check members with their
// section values (member rows, kept over the run for later tables, then
// the joists and rafters that are checked) and the standard strengths and
// allowable stresses of their grades (material rows, five per member).

class TStatement_Work;
struct TReportFillContext;

void FillMemberRows(TStatement_Work& Work, const TReportFillContext& Context);
