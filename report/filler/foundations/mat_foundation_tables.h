#pragma once

// The mat foundations (べた基礎), one row per mat: shape and weight (155),
// slab bars (157), ground pressure (166) and slab bending (168).

class TStatement_Work;
struct TReportFillContext;

void FillMatFoundationRows(TStatement_Work& Work, const TReportFillContext& Context);
