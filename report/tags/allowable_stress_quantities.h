#pragma once

// Chapter quantities of the allowable-stress report outside the
// horizontal-force chapter: the design limits (deflection and section
// loss), the bearing walls on beams with the short-term bending of the
// lower members, and the roofing wind pressure with its check rows.

struct TChapterQuantityTable;

const TChapterQuantityTable& DesignLimitQuantities();
const TChapterQuantityTable& BeamWallQuantities();
const TChapterQuantityTable& RoofingQuantities();
void InstallAllowableStressChapterQuantities();
