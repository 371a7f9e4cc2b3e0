#pragma once

// The quantities of the material chapters (使用材料 of the wall-quantity
// report, 使用材料および許容応力度 of the allowable-stress report): one
// line per member row or material row of the table being built, printed by
// the chapter's unit settings without the unit label.

struct TChapterQuantityTable;

const TChapterQuantityTable& AllowableStressMaterialQuantities();
const TChapterQuantityTable& WallQuantityMaterialQuantities();
// Installs both tables for chapter 5 of their reports.
void InstallMaterialChapterQuantities();
