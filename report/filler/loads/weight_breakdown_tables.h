#pragma once

// Where the seismic weight of a storey comes from: every element loading
// each wall line (kind 95) or span (96) with the assumed-load number and
// unit load of its composition, and the wall load table (94): the walls of
// one storey and direction grouped by their grid line, with their openings
// and the upper and lower load of each group. All three read the
// assumed-load copies of the run and give no table without them.

class TStatement_Work;
struct TReportFillContext;

void FillLineWeightBreakdownRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSpanWeightBreakdownRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillWallLoadRows(TStatement_Work& Work, const TReportFillContext& Context);
