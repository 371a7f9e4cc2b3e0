#pragma once

// Used-material tables of the foundations: kind 5 the concrete of the
// foundation beams and mat foundations with the bond stresses of their main
// bars (both reports), kind 69 the bars, anchor bolts and hold-downs of the
// allowable-stress report.

class TStatement_Work;
struct TReportFillContext;

void FillFoundationConcreteMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillFoundationBarMaterials(TStatement_Work& Work, const TReportFillContext& Context);
