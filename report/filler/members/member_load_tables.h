#pragma once

// The loads the section check put on its members: on each column, roof
// strut and floor post (132), the vertical (133) and local wind (146)
// loads on each horizontal member section by section, each beside the
// reactions its supports receive, and the loads of the member a stress
// diagram shows (138).

class TStatement_Work;
struct TReportFillContext;

void FillColumnLoads(TStatement_Work& Work, const TReportFillContext& Context);
void FillSectionLoads(TStatement_Work& Work, const TReportFillContext& Context);
void FillDiagramMemberLoads(TStatement_Work& Work, const TReportFillContext& Context);
