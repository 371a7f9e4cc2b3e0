#pragma once

// Beams that carry bearing walls (allowable-stress report): kind 87 the
// stiffness reduction of the walls standing on each beam section, kind 88
// the bending check of the beam and its secondary beams. Table parameter 1
// is the storey, parameter 3 the load sense (0 (+), else (-)).

class TStatement_Work;
struct TReportFillContext;

void FillBeamWallRows(TStatement_Work& Work, const TReportFillContext& Context);
