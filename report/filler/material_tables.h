#pragma once

// Used-material tables of the wall-quantity report: kind 9 the braces of
// the walls, kind 11 the horizontal braces of the brace-diaphragm regions.

class TStatement_Work;
struct TReportFillContext;

void FillWallBraceMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillBraceRegionMaterials(TStatement_Work& Work, const TReportFillContext& Context);
