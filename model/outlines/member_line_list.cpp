/*
 * Fills, frees and searches the global list of member lines that the snapping and offset functions
 * read. A filled list must be cleared before the next build, which otherwise throws. Sills and
 * sleepers come first and only on floor 1, then the beams.
 */
#include "model/outlines/member_line_list.h"

#include <cmath>

#include "geometry/vector_math.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"

std::vector<TMemberLine> gMemberLines;

namespace {

constexpr Cardinal cBeamOnLevel = 1024;

}  // namespace

void BuildMemberLineList(BuildingModel& M, uint8_t Floor, uint8_t CurrentLevel) {
    if (!gMemberLines.empty()) throw EAssertionFailed("内部エラー:  階毎梁バッファへの再割当て");
    const uint8_t floor = Floor == 0 ? CurrentLevel : Floor;
    if (floor == 1) {
        auto add = [](const TSillRec& s, uint8_t Kind) {
            gMemberLines.push_back({1, 0, Kind, s.Width, s.Depth, s.Z, s.Line.P1, s.Line.P2});
        };
        for (int32_t i = 1; i <= M.Sills.Count(); ++i) add(M.Sills[i], 88);
        for (int32_t i = 1; i <= M.Sleepers.Count(); ++i) add(M.Sleepers[i], 89);
    }
    for (int32_t i = 1; i <= M.Beams.Count(); ++i) {
        TBeamRec& b = M.Beams[i];
        if (Floor != 0 && b.Floor != Floor) continue;
        // The mark byte is the work flag of the pass and ends cleared.
        b.Mark = 0;
        // Matters only when Floor is 0: flagged beams then enter from any floor, others only from
        // CurrentLevel.
        if ((b.Flags & cBeamOnLevel) == 0 && b.Floor != floor) continue;
        gMemberLines.push_back({b.Floor, 0, 2, b.Width, b.Depth, b.Z, b.Line.P1, b.Line.P2});
    }
}

// Swapping with an empty temporary also releases the memory, which clear() would keep.
void ClearMemberLineList() { std::vector<TMemberLine>().swap(gMemberLines); }

int32_t NearestMemberLine(const TPoint2D& P, double MaxDist) {
    int32_t found = 0;
    double best = MaxDist;
    for (size_t i = 0; i < gMemberLines.size(); ++i) {
        const double d = DistancePointSegment(P, gMemberLines[i].P1, gMemberLines[i].P2);
        // Near ties keep the earlier entry, and the result is 1-based.
        if (d < best - 1e-4) {
            best = d;
            found = static_cast<int32_t>(i + 1);
        }
    }
    return found;
}
