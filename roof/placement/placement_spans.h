#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"

// The stretches of a new member's centre line that posts, crossing members
// and beams occupy, measured from its first end, and the overlap of its
// outline with another ring. Shared by the roof member, rafter and board
// placements; nothing here touches the model.

struct TPlacementSpan {
    Double Start = 0, End = 0;
    Double NomStart = 0, NomEnd = 0;  // the same bounds on the reference line
    Byte Kind = 0;                    // 1 post, 2 crossing member, beam or rafter
};

class TPlacementSpanList {
public:
    TPlacementSpanList() { fSpans.reserve(10); }
    // Bounds closer than 10 internal units make no span.
    void AddPlacementSpan(Byte Kind, Double Start, Double End, Double NomStart, Double NomEnd);
    void AddPlacementSpan(Byte Kind, Double Start, Double End) { AddPlacementSpan(Kind, Start, End, 0, 0); }
    const std::vector<TPlacementSpan>& Spans() const { return fSpans; }
    int32_t Count() const { return static_cast<int32_t>(fSpans.size()); }
    // True when M lies in some span (bounds included, 1e-4).
    bool Covers(Double M) const;

private:
    std::vector<TPlacementSpan> fSpans;
};

// Outline: the member's closed square-ended ring (corners 0, 3 at its first
// end, 1, 2 at its second); Ring: the other closed ring with EdgeCount edges.
// Returns the number of hits; OutA / OutB are the hit feet on P1-P2 nearest
// P1 and P2 (left unchanged without a hit).
int32_t MemberSpanOnFace(const TPoint2D* Outline, const TPoint2D* Ring, int32_t EdgeCount, int32_t SideCount,
                         const TPoint2D& P1, const TPoint2D& P2, TPoint2D& OutA, TPoint2D& OutB);

// The cut points 0 and L plus every span bound strictly between them, sorted.
std::vector<Double> PlacementCutPoints(const TPlacementSpanList& spans, Double L);
