#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/element_records.h"
#include "platform/types.h"

class BuildingModel;
class TStripFoundationCells;

// Spans already covered along the line of a linear placement, in the line's
// own coordinate (x from its start).
struct TCoveredSpan {
    Double Lo = 0, Hi = 0;
    Double Second = 0;  // used by the wall framing only
    Byte Kind = 0;
};

struct TCoveredSpanList {
    // Changed only by AddCoveredSpan and SortCoveredSpans while spans are added.
    std::vector<TCoveredSpan> Items;
    TCoveredSpanList() { Items.reserve(10); }
    // A long line crosses many members: past a few spans, AddCoveredSpan
    // reads only those near the new one. Short spans by their lower end,
    // long ones (read always) apart; the first Indexed items are in them.
    std::multimap<Double, int32_t> ShortByLo;
    std::vector<int32_t> Long;
    size_t Indexed = 0;
};

// A span that nests inside an earlier one is dropped; one that holds an
// earlier one overwrites the first such; anything else is appended.
void AddCoveredSpan(TCoveredSpanList& List, Byte Kind, Double Lo, Double Hi);

// The spans by their lower ends, in the very order the exchange sort of
// the placements leaves them (equal ends included).
void SortCoveredSpans(TCoveredSpanList& List);

// Linear foundation members laid along StartPt-EndPt: only the stretches not
// yet covered by members of the same family are appended, their ends meeting
// the members they abut. Each returns the number of records appended.
// Cells, when given, files the strip foundations of a run that places many:
// the members near are asked of it, and it is told of each placed or moved.
Integer PlaceStripFoundation(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Thickness,
                             Double TopZ, TStripFoundationCells* Cells = nullptr);
Integer PlaceFoundationBlocks(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Width,
                              Double Height, Double Length);
Integer PlaceGroundBeam(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Width,
                        Double Height, Double TopZ);

// A damper on the centre line of strip foundation FoundationIndex (1-based),
// clear of the other dampers; True when appended.
bool PlaceDamper(BuildingModel& Building, Integer FoundationIndex, const TPoint2D& StartPt, const TPoint2D& EndPt,
                 Double DamperWidth, Double DamperHeight, Byte HeightRef, Double HeightZ);

// A foundation post at Position (PickedPt is kept with it) between the floor
// above and the foundation below; False when another post is too near or no
// room is left between bottom and top.
bool PlaceFoundationPost(BuildingModel& Building, const TPoint2D& PickedPt, const TPoint2D& Position, Byte PostKind,
                         Integer Material, Integer WCode, Integer HCode, Double PostW, Double PostH);

// Appends a mat foundation as given; always True.
bool AddMatFoundationRec(BuildingModel& Building, const TBetaKisoRec& Rec);
