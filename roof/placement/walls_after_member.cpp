/*
 * Keeps wall tops and bottoms fitted to the horizontal members they meet, in two stages. Marking
 * compares a member's old and new place with each wall and sets flag bits in the wall record;
 * refitting later reads those bits, searches the members again and clears them. Because the bits
 * stay in the model, several edits can be marked before one refit. Heights are compared as
 * absolute values and stored as offsets from the wall's two levels.
 */
#include "roof/placement/walls_after_member.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr Cardinal kTopFlag = 8;
constexpr Cardinal kBottomFlag = 4;
using TRing = std::array<TPoint2D, 5>;

TRing Band(const TPoint2D& a, const TPoint2D& b, double w) {
    TRing r{};
    MemberOutline(a, b, w, r, 0, 0);
    return r;
}

bool Overlap(const TRing& a, const TRing& b) { return Poly_Overlap(a.data(), 5, b.data(), 5) != 0; }

// The horizontal members of the model as bands with absolute heights.
struct TBandMember {
    TRing Ring;
    double Top, Bottom;
    Byte Level;
};

// Reads the tables afresh on each call, so a refit sees the members as they stand at that moment.
std::vector<TBandMember> HorizontalMembers(BuildingModel& building) {
    BuildingModel& m = building;
    std::vector<TBandMember> out;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec b = m.Beams[i];
        double top = m.LevelHeight(b.Floor) + b.Z;
        out.push_back({Band(b.Line.P1, b.Line.P2, b.Width), top, top - b.Depth, b.Floor});
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        // A sloping member is treated as level at its higher end.
        double top = m.LevelHeight(r.Floor) + std::max(Double(r.Z1), Double(r.Z2));
        out.push_back({Band(r.P1, r.P2, r.Width), top, top - r.Depth, r.Floor});
    }
    auto sills = [&](const TRecordTable<TSillRec>& t) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const TSillRec s = t[i];
            // Sills and sleepers carry no level of their own here; their heights count from level
            // 1.
            double top = m.LevelHeight(1) + s.Z;
            out.push_back({Band(s.Line.P1, s.Line.P2, s.Width), top, top - s.Depth, 1});
        }
    };
    sills(m.Sills);
    sills(m.Sleepers);
    return out;
}

}  // namespace

void MarkWallsAtMember(BuildingModel& building, Byte Level, const TPoint2D& OldStart, const TPoint2D& OldEnd,
                       bool Refit, Double OldTop, Double OldDepth, Double OldWidth, const TPoint2D& NewStart,
                       const TPoint2D& NewEnd, Double NewTop, Double NewDepth, Double NewWidth) {
    // A new member passes the same place twice, but its old depth of -1 differs from the real
    // depth, so it gets past this test. A change of width alone does not.
    if (EqualEps(NewDepth, OldDepth, 1e-4) && EqualEps(NewTop, OldTop, 1e-4) && Pt_Near(NewStart, OldStart) &&
        Pt_Near(NewEnd, OldEnd))
        return;
    BuildingModel& m = building;
    const double base = m.LevelHeight(Level);
    const double T = base + OldTop, N = base + NewTop;
    const bool hadPlace = OldDepth != -1;
    TRing oldBand = Band(OldStart, OldEnd, OldWidth), newBand = Band(NewStart, NewEnd, NewWidth);
    std::vector<int32_t> flagged;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        if (w.WallType == kWallGable) continue;
        TRing band = Band(w.P1, w.P2, w.Thickness);
        if (!(hadPlace && Overlap(band, oldBand)) && !Overlap(band, newBand)) continue;
        double H = m.LevelHeight(w.FloorHi) + w.Z2, B = m.LevelHeight(w.FloorLo) + w.Z1;
        // Contact with the old place is tested first, then whether the wall's end falls within the
        // new depth; one call adds at most one bit. With a new top of 300000 and depth 24000, a
        // wall top at 290000 is flagged, but one at 276000 already meets the underside and is not.
        if (hadPlace && T - OldDepth == H) w.Flags |= kTopFlag;
        else if (hadPlace && B == T) w.Flags |= kBottomFlag;
        else if (LessEps(N - NewDepth, H, 1e-4) && LessEqEps(H, N, 1e-4)) w.Flags |= kTopFlag;
        else if (LessEqEps(N - NewDepth, B, 1e-4) && LessEps(B, N, 1e-4)) w.Flags |= kBottomFlag;
        m.Walls[i] = w;
        // Bits left from an earlier marking count too, so such a wall is refitted along with the
        // rest.
        if (w.Flags & (kTopFlag | kBottomFlag)) flagged.push_back(i);
    }
    if (Refit) RefitWalls(building, flagged);
}

void RefitFlaggedWalls(BuildingModel& building) {
    BuildingModel& m = building;
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].Flags & (kTopFlag | kBottomFlag)) list.push_back(i);
    RefitWalls(building, list);
}

void RefitWalls(BuildingModel& building, const std::vector<int32_t>& Walls) {
    TDataWorkFile settings;
    if (!gDataDir.empty()) settings.Read(gDataDir);
    // Without a data directory the value is 105, passed on as 10500 after scaling.
    Integer spec = gDataDir.empty() ? 105 : settings.SumikiHSpec;
    for (int32_t i : Walls) RefitWall(building, i, spec * 100.0);
}

void RefitWall(BuildingModel& building, int32_t WallIndex,
               Double /*HipSpec: only the hip rules of the full bound search read it*/) {
    BuildingModel& m = building;
    TWallRec w = m.Walls[WallIndex];
    if (!(w.Flags & (kTopFlag | kBottomFlag))) return;
    // The least bound search: each end keeps its level and moves to the
    // nearest member face met along the wall's band.
    TRing band = Band(w.P1, w.P2, w.Thickness);
    // Taken before either end moves: B limits the search for the top, and both are the fallback
    // when no member is found.
    const double H = m.LevelHeight(w.FloorHi) + w.Z2, B = m.LevelHeight(w.FloorLo) + w.Z1;
    std::vector<TBandMember> members = HorizontalMembers(building);
    if (w.Flags & kTopFlag) {
        // The lowest underside above the wall's bottom.
        std::optional<double> top;
        for (const TBandMember& b : members)
            if (Overlap(band, b.Ring) && GreaterEps(b.Bottom, B, 1e-4) && (!top || b.Bottom < *top)) top = b.Bottom;
        // With no member found the top stays where it was, yet its flag is cleared, so the wall is
        // not tried again until marked anew.
        double z = top.value_or(H);
        w.Z2 = z - m.LevelHeight(w.FloorHi);
        w.Flags &= ~kTopFlag;
    }
    if (w.Flags & kBottomFlag) {
        // Uses the top as just refitted, so the top must be handled first. If it came down from
        // 290000 to 240000, only members whose top lies below 240000 can carry the bottom.
        const double newH = m.LevelHeight(w.FloorHi) + w.Z2;
        std::optional<double> bottom;
        for (const TBandMember& b : members)
            if (Overlap(band, b.Ring) && LessEps(b.Top, newH, 1e-4) && (!bottom || b.Top > *bottom)) bottom = b.Top;
        double z = bottom.value_or(B);
        w.Z1 = z - m.LevelHeight(w.FloorLo);
        w.Flags &= ~kBottomFlag;
    }
    m.Walls[WallIndex] = w;
}
