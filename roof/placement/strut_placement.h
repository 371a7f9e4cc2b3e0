#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// One roof strut (小屋束) at P: foot and head found against the members
// below and above, refused over another strut or a column (with the
// message), then the beams, ridge beams, purlins and walls running through
// its footprint are cut and the strut is appended. TestCount is the number
// of struts to test; -1 only re-applies the cuts of an existing strut.
// Returns the new strut's index, the overlapped strut's index, or 0.
Integer PlaceTuka(BuildingModel& building, Integer TestCount, const TPoint2D& P, const TPoint2D& Q,
                  Integer MaterialCode, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                  Double HeadOffset, Double FootOffset, Double Angle, Byte FootLevel, Byte HeadLevel, bool FootWins,
                  bool HeadWins, Byte Attr1, Byte Attr2, Byte Attr3, Byte Attr4, Byte Attr5, Integer Attr6,
                  const std::string& Name);

// Why the last PlaceTuka placed nothing without a word (its foot not below
// its head): "" when it placed its strut or said why itself. An input
// command shows it; the automatic placements and the height pass do not.
const std::string& StrutHeightRefusal();

struct TTukaRec;
// The same with every attribute and the name taken from a strut record, at P
// with Q (a strut placed again after a move or a change).
Integer PlaceTukaLike(BuildingModel& building, const TTukaRec& T, const TPoint2D& P, const TPoint2D& Q);

// The crossing of A-B with the closed polygon (EdgeCount edges) nearest B;
// A when there is none.
TPoint2D ClipToOutline(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Polygon, int32_t EdgeCount);
