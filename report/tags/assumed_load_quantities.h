#pragma once

// The quantities of the assumed-load chapters (chapter 14 of the
// wall-quantity report, chapter 6 of the allowable-stress report): one line
// per row of the current assumed-load list, both reports with the same
// rules and their own unit settings.

struct TChapterQuantityTable;

const TChapterQuantityTable& AllowableStressAssumedLoadQuantities();
const TChapterQuantityTable& WallQuantityAssumedLoadQuantities();
void InstallAssumedLoadChapterQuantities();
