#pragma once

// The quantities of the foundation chapters (chapter 12 of the
// allowable-stress report, chapter 16 of the wall-quantity report): shape
// and capacity, strip foundations and foundation beams, eccentric strips,
// mat foundations and the overturning check, one line per foundation row.
// One table per report: the wall-quantity report knows no numbered forms
// of the two fe' items and never empties the mat's fe'.

#include <cstdint>

struct TChapterQuantityTable;

const TChapterQuantityTable& FoundationQuantities(uint8_t ReportKind);
void InstallFoundationChapterQuantities();
