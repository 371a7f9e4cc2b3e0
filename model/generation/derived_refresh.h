#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "platform/types.h"

// Model data rebuilt from what was entered: the storey level records among
// the level datum records, and the searches the wall framing heights use.

// Flags bit 1: a member below P (BelowTop valid); bit 2: a member above
// (AboveBottom valid). Both are dropped unless the one above is higher than
// the one below. Members are the horizontal members (heights at their start
// end); a level below 1 sets no limit.
struct TAboveBelow {
    Byte Flags = 0;
    Double AboveBottom = 2147483647.0;
    Double BelowTop = -2147483647.0;
};
TAboveBelow FindMembersAboveBelow(std::span<const TBuzaiInfoRec> Members, Integer LowerLevel, Integer UpperLevel,
                                  const TPoint2D& P, Double WallBottom, Double WallTop);

// The two end codes of a head tie of Building from the members around its
// ends (start and end point, width, depth, absolute start and end height,
// the members). CodeS and CodeE come in as the codes the head tie had
// stored. Belongs to the member geometry; installed by it. Without it
// RecalcWallFramingHeights raises EAssertionFailed before changing anything.
using THeadTieEndCodes =
    std::function<void(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Double W, Double D, Double ZS,
                       Double ZE, std::span<const TBuzaiInfoRec> Members, Integer& CodeS, Integer& CodeE)>;
void SetHeadTieEndCodes(THeadTieEndCodes fn);

// Rewrites the start and end heights of the wall framing members from the
// members around them, deletes vertical members left without height and
// rewrites every framing member's end codes (head ties by their ends, gable
// studs lowered under a beam 0 at the top, all others -1).
void RecalcWallFramingHeights(BuildingModel& Building);

// 1-based index of the first wall framing member of the wall with that kind;
// 0 when none.
Integer FindWallFramingOfKind(const BuildingModel& Building, Integer WallID, Byte Kind);

// One storey level record (kind 1) per level 1 .. StoreyCount + 1, named
// "１階" .. "Ｒ階" unless the user named the level; sorted from the top level
// down. Nothing changes when the count already fits or StoreyCount is 0.
// StoreyCount is the building information's (not held by the model).
void EnsureStoreyLevelRecords(BuildingModel& Building, Byte StoreyCount);
