#pragma once

// Used-material tables of the braces: kind 9 (74 in the allowable-stress
// report) the braces of the walls, kind 11 (76) the horizontal braces of the
// brace-diaphragm regions.

class TStatement_Work;
struct TReportFillContext;

void FillWallBraceMaterials(TStatement_Work& Work, const TReportFillContext& Context);
void FillBraceRegionMaterials(TStatement_Work& Work, const TReportFillContext& Context);
