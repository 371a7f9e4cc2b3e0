#pragma once

// The buckling checks of the columns of the section check, one row per
// buckling entry grouped by plan position: vertical loads (141), the walls
// beside the column with the N6 values (142), wind pressure on the column
// (143) and the buckling check itself (144).

class TStatement_Work;
struct TReportFillContext;

void FillColumnBucklingRows(TStatement_Work& Work, const TReportFillContext& Context);
