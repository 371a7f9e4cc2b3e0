#pragma once

// The strip foundations and foundation beams (基礎) of the foundation
// check: shape and weight (154), bars (156), ground pressure and footing
// (158), eccentric footings (164) and the beams crossing them (165), and
// their spans walked from support to support under vertical load (159)
// and under horizontal force (162, 163).

class TStatement_Work;
struct TReportFillContext;

void FillFoundationShapes(TStatement_Work& Work, const TReportFillContext& Context);
void FillFoundationBars(TStatement_Work& Work, const TReportFillContext& Context);
void FillFoundationGroundPressure(TStatement_Work& Work, const TReportFillContext& Context);
void FillEccentricFootings(TStatement_Work& Work, const TReportFillContext& Context);
void FillCrossingFoundationBeams(TStatement_Work& Work, const TReportFillContext& Context);
void FillFoundationSpans(TStatement_Work& Work, const TReportFillContext& Context);
