#pragma once

// Resistance of one storey, direction and load sense against horizontal
// force: every wall of every wall line with its make-up, multipliers,
// strength and stiffness (kind 90); the wall lines with the storey total
// (91); the centre of rigidity and elastic radius (92); the diaphragm depth
// and allowable shear of every span at its (+) side, centre and (-) side
// (93).

class TStatement_Work;
struct TReportFillContext;

void FillLineForceWallRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillLineForceRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillRigidityCentreRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSpanDiaphragmRows(TStatement_Work& Work, const TReportFillContext& Context);
