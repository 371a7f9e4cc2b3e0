#pragma once

// The summary report's table of foundation materials: concrete and bars of
// the foundation beams and mat foundations, anchor bolts and hold-downs of
// the sills, each distinct row once. The frame's own handler.

class TStatement_Work;
struct TReportFillContext;

void FillFoundationMaterials(TStatement_Work& Work, const TReportFillContext& Context);
