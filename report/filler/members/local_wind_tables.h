#pragma once

// The local wind pressure (局部風圧) checks of the roof framing: the loads
// of each horizontal member beside what its supports take over (149), its
// stress check (150), and the uplift of the rafter joints (148) and of the
// joints at both ends of the roof struts (151).

class TStatement_Work;
struct TReportFillContext;

void FillLocalWindLoads(TStatement_Work& Work, const TReportFillContext& Context);
void FillLocalWindStressChecks(TStatement_Work& Work, const TReportFillContext& Context);
void FillRafterJointUplift(TStatement_Work& Work, const TReportFillContext& Context);
void FillStrutJointUplift(TStatement_Work& Work, const TReportFillContext& Context);
