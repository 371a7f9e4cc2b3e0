#pragma once

// The quantities of chapter 3 (the building outline) of both reports:
// module, site conditions, target grades and the main dimensions, each
// report by its own unit settings; the wall-quantity report has no Tc.

struct TChapterQuantityTable;

const TChapterQuantityTable& AllowableStressOutlineQuantities();
const TChapterQuantityTable& WallQuantityOutlineQuantities();
// Installs both tables for chapter 3 of their reports.
void InstallOutlineChapterQuantities();
