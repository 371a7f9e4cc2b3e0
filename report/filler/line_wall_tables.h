#pragma once

// Every wall line of one storey and direction with every wall on it, its
// make-up (facings, brace), openings, multipliers and wall quantity, by
// the performance method (kinds 28 to 31), for the N values (53 to 56)
// and by the building standard (50 to 52 and 19; kind 86 of the
// allowable-stress report with the storey and direction as parameters).

class TStatement_Work;
struct TReportFillContext;

void FillLineWallRows(TStatement_Work& Work, const TReportFillContext& Context);
