#pragma once

// Kind 61 of both reports: the dead-load groups of the assumed loads saved
// earlier in the run, combined with the live and snow loads under the five
// cases (floors, beams, seismic; with and without snow).

class TStatement_Work;
struct TReportFillContext;

void FillLoadCombinations(TStatement_Work& Work, const TReportFillContext& Context);
