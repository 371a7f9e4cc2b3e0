#pragma once

// Kind 62: the load adjustments entered on the plan, per level; kind 63:
// the wind pressure coefficients of the roof and of each storey's faces;
// kinds 79/80 (allowable-stress report): the deflection limits of the ten
// member kinds; kind 81: the section-loss ratios of the project.

class TStatement_Work;
struct TReportFillContext;

void FillLoadAdjustmentRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillWindCoefficientRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillDeflectionLimitRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSectionLossRows(TStatement_Work& Work, const TReportFillContext& Context);
