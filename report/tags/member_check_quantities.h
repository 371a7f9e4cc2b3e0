#pragma once

// The quantities of the member-check chapters (chapter 11 of the
// allowable-stress report, chapter 15 of the wall-quantity report): the
// vertical loads, horizontal members, beam-end joints, columns, local wind
// loads at eaves and verges, wind beams and embedment, one line per row of
// the load row list. Both reports run the same rules with their own unit
// settings.

#include <cstdint>

struct TChapterQuantityTable;

const TChapterQuantityTable& MemberCheckQuantities(uint8_t ReportKind);
void InstallMemberCheckChapterQuantities();
