#pragma once

// What the columns and the whole building bring onto the foundation: the
// column feet of a storey with the walls beside them (160, 161 adding the
// forces handed down from above), the storey forces of the overturning
// check (169) and the overturning check of both directions (170).

class TStatement_Work;
struct TReportFillContext;

void FillColumnFootForces(TStatement_Work& Work, const TReportFillContext& Context);
void FillOverturningStoreyForces(TStatement_Work& Work, const TReportFillContext& Context);
void FillOverturningChecks(TStatement_Work& Work, const TReportFillContext& Context);
