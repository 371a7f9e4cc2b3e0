#pragma once

// The horizontal-force distribution over the wall lines of one storey and
// direction (seismic and wind twins): torsion correction per line (kinds
// 102, 103), line shear check with the storey total (104, 105) and the
// storey shear by lines and spans with the Ca formula (106, 107); the span
// shear checks (108 to 111) and the corrected span shears and moments
// (122, 123); the storey drift per line and the stiffness ratio per storey
// of the whole building (130, 131).

class TStatement_Work;
struct TReportFillContext;

void FillLineTorsionRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillLineShearRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillStoreyShearDistributionRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSpanShearRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillCorrectedSpanShearRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillStoreyDriftRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillStiffnessRatioRows(TStatement_Work& Work, const TReportFillContext& Context);
