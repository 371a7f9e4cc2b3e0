/*
 * Removes a post and reshapes the members that end at it. Members are copied out of their tables,
 * and the ends touching the post are sorted into bands of equal type and top, with one slot per
 * side of the post. Each band is resolved in the post's own frame, then the moved ends are written
 * back, and only then do the joins run, since they measure from the updated copies. Members
 * absorbed by a join are just marked; deletion comes last because the copies address their records
 * by table index.
 */
#include "model/generation/post_removal.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/edits/member_join.h"
#include "model/edits/roof_upkeep.h"
#include "model/edits/wall_contents.h"
#include "model/edits/wall_insertion.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr Double kEps = 1e-4;

// Bands never mix these types, so a beam and a sill of equal top are settled separately.
enum TMemberType { kSill = 0, kBeam = 1, kRoof = 3, kWall = 4 };

// One member that may end at the post, copied out of its table.
struct TMember {
    TMemberType Type = kBeam;
    int32_t Index = 0;  // in its table
    TPoint2D P1, P2;
    Double Width = 0, Height = 0, Top = 0, Bottom = 0;
    Byte WallKind = 0;
    bool HasOpening = false;
};

// The slot's place in its band gives the side: 0 and 2 run out along local +x and -x, 1 and 3
// along local +y and -y. Local starts as the present end and is rewritten while the band is
// resolved.
struct TSlot {
    int Member = -1;       // index into the member list
    int End = 0;           // 1 first end, 2 second end
    TPoint2D Local;        // the touching end in the post's frame
    bool Through = false;  // passes through the corner
};

// Holds at most one member per side of the post; a second one on an occupied side goes to another
// band.
struct TBand {
    TMemberType Type = kBeam;
    Double Top = 0, Bottom = 0;
    std::array<TSlot, 4> Slots;
};

// The two conversions undo each other. With the centre at 1000, 2000 and a quarter turn, the plan
// point 1000, 2500 becomes local 500, 0.
struct TPostFrame {
    TPoint2D Centre;
    Double Angle = 0;  // radians
    TPoint2D ToLocal(const TPoint2D& P) const {
        const Double x = P.X - Centre.X, y = P.Y - Centre.Y, c = std::cos(-Angle), s = std::sin(-Angle);
        return {x * c - y * s, x * s + y * c};
    }
    TPoint2D ToPlan(const TPoint2D& L) const {
        const Double c = std::cos(Angle), s = std::sin(Angle);
        return {Centre.X + L.X * c - L.Y * s, Centre.Y + L.X * s + L.Y * c};
    }
};

// The ranges are open: 0..300 and 300..600 touch but do not overlap.
bool RangesOverlap(Double A0, Double A1, Double B0, Double B1) { return A0 < B1 && B0 < A1; }

// Makes heights absolute by adding the level of the member's floor. Index counts from 1 in the
// member's own table, so it holds only while no earlier record is deleted.
std::vector<TMember> ListMembers(const BuildingModel& Building) {
    std::vector<TMember> v;
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
        const TBeamRec b = Building.Beams[i];
        const Double top = Building.LevelHeight(b.Floor) + b.Z;
        v.push_back({kBeam, i, b.Line.P1, b.Line.P2, b.Width, b.Depth, top, top - b.Depth, 0, false});
    }
    for (int32_t i = 1; i <= Building.Sills.Count(); ++i) {
        const TSillRec s = Building.Sills[i];
        const Double top = Building.LevelHeight(1) + s.Z;
        v.push_back({kSill, i, s.Line.P1, s.Line.P2, s.Width, s.Depth, top, top - s.Depth, 0, false});
    }
    for (int32_t i = 1; i <= Building.Rosu.Count(); ++i) {
        const TRosuRec r = Building.Rosu[i];
        // Records of other kinds are neither moved nor seen as passing over an end.
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        const Double top = Building.LevelHeight(r.Floor) + r.Z1;
        v.push_back({kRoof, i, r.P1, r.P2, r.Width, r.Depth, top, top - r.Depth, 0, false});
    }
    for (int32_t i = 1; i <= Building.Walls.Count(); ++i) {
        const TWallRec w = Building.Walls[i];
        if (w.FloorLo > 6 || w.FloorHi > 6) continue;
        const Double bottom = Building.LevelHeight(w.FloorLo) + w.Z1, top = Building.LevelHeight(w.FloorHi) + w.Z2;
        bool opening = false;
        for (int32_t k = 1; k <= Building.Openings.Count(); ++k) opening |= Building.Openings[k].WallID == w.ID;
        v.push_back({kWall, i, w.P1, w.P2, w.Thickness, top - bottom, top, bottom, w.WallType, opening});
    }
    return v;
}

// No other horizontal member of overlapping height passes over the end.
bool MemberEndIsFree(const std::vector<TMember>& All, size_t Self, const TPoint2D& End) {
    const TMember& me = All[Self];
    for (size_t i = 0; i < All.size(); ++i) {
        const TMember& o = All[i];
        // Walls and sills never block an end, even where they cross it.
        if (i == Self || o.Type == kWall || o.Type == kSill) continue;
        if (!RangesOverlap(o.Bottom, o.Top, me.Bottom, me.Top)) continue;
        const Double len = std::hypot(o.P2.X - o.P1.X, o.P2.Y - o.P1.Y);
        if (len <= 0) continue;
        const Double ux = (o.P2.X - o.P1.X) / len, uy = (o.P2.Y - o.P1.Y) / len;
        const Double along = (End.X - o.P1.X) * ux + (End.Y - o.P1.Y) * uy;
        const Double across = -(End.X - o.P1.X) * uy + (End.Y - o.P1.Y) * ux;
        // The end must lie strictly inside the other body. On the side face of a member 120 wide
        // it is 60 from the axis and still counts as free, as does an end level with the other's
        // own end.
        if (std::fabs(across) < o.Width / 2 - kEps && along > kEps && along < len - kEps) return false;
    }
    return true;
}

// The member's address, as the join routines take it.
Integer OfsIdOf(const BuildingModel& Building, const TMember& Mb) {
    switch (Mb.Type) {
        case kBeam: return OfsBaseValue(kBaseBeam) + Building.Beams[Mb.Index].ID;
        case kSill: return OfsBaseValue(kBaseSill) + Building.Sills[Mb.Index].ID;
        case kRoof: return OfsBaseValue(kBaseRosu) + Building.Rosu[Mb.Index].ID;
        default: return OfsBaseValue(kBaseWall) + Building.Walls[Mb.Index].ID;
    }
}

}  // namespace

void RemovePostWithDependants(BuildingModel& Building, Integer Post, const TColmRec* Replacement) {
    TBuzaiInfoRec post;
    GetMemberInfo(Building, Post, post);
    const int base = OfsBaseOf(Post);
    // The post's angle is in tenths of a degree: 900 becomes half of pi.
    const TPostFrame frame{post.P1, post.Angle * std::numbers::pi / 1800};
    const Double halfX = post.W / 2, halfY = post.H / 2;
    // Half the diagonal of the section, 250 for a post of 300 by 400. It gives a coarse reach that
    // holds at any rotation, ahead of the exact test in the post's frame.
    const Double M = std::hypot(post.W, post.H) / 2;
    const Double foot = std::min(post.ZTopS, post.ZTopE), head = std::max(post.ZTopS, post.ZTopE);

    // Only what this removal marks is deleted at its end.
    ClearSelect_Beams(Building);
    ClearSelect_Sills(Building);
    for (int32_t i = 1; i <= Building.Rosu.Count(); ++i)
        if (Building.Rosu[i].Mark != 0) {
            // The record is changed on a copy and written back, as throughout this function.
            TRosuRec r = Building.Rosu[i];
            r.Mark = 0;
            Building.Rosu[i] = r;
        }
    ClearShikuEndMarks(Building);
    ClearSelect_Walls(Building);
    ClearSelect_WallFraming(Building);

    bool carried = false;
    if (Replacement) {
        // Turning the old post's point into the replacement's frame lets a rotated section be
        // tested as a plain rectangle. Its edge counts as inside: a width of 120 carries points up
        // to 60 from the centre.
        const TPostFrame r{Replacement->Pos, Replacement->Angle * std::numbers::pi / 1800};
        const TPoint2D p = r.ToLocal(post.P1);
        carried = std::fabs(p.X) <= Replacement->Width / 2 + kEps && std::fabs(p.Y) <= Replacement->Depth / 2 + kEps;
    }

    // Collect the members that end at the post into bands.
    std::vector<TMember> all = ListMembers(Building);
    std::vector<TBand> bands;
    for (size_t i = 0; i < all.size(); ++i) {
        const TMember& mb = all[i];
        // A member resting on the post's head shares no height with it and is passed over, because
        // the ranges are open.
        if (!RangesOverlap(mb.Bottom, mb.Top, foot, head)) continue;
        // The distance is to the whole segment, so members that run past the post still get
        // through here; the slot search below drops them.
        if (DistancePointSegment(post.P1, mb.P1, mb.P2) > mb.Width / 2 + M) continue;
        // Only members parallel or square to the post's sides go on. With the post at 300 and the
        // member at 1200 the difference is 900, so it is kept.
        const Double dir = std::atan2(mb.P2.Y - mb.P1.Y, mb.P2.X - mb.P1.X) * 1800 / std::numbers::pi;
        Double diff = static_cast<Double>(ReduceTurns(dir - post.Angle, 3600));
        while (diff < 0) diff += 3600;
        if (!EqualEps(FloatModTol(diff, 900, 1e-7), 0, 1e-7)) continue;
        const TPoint2D a = frame.ToLocal(mb.P1), b = frame.ToLocal(mb.P2);
        const bool alongX = std::fabs(a.Y - b.Y) < kEps;
        const Double offset = alongX ? a.Y : a.X;
        // The member's body must overlap the post sideways, not just touch it: for a beam and a
        // post both 120 wide, the axes must be less than 120 apart.
        if (!LessEps(std::fabs(offset), (alongX ? halfY : halfX) + mb.Width / 2, kEps)) continue;
        int slot = -1, end = 0;
        // An end takes a side when it lies within 10 of that face and the member runs away from
        // the post. With halfX 60, an end at local x 55 whose other end is at 3000 takes slot 0,
        // while an end at x 0 takes none.
        for (int e = 1; e <= 2 && slot < 0; ++e) {
            const TPoint2D p = e == 1 ? a : b, q = e == 1 ? b : a;
            const Double pc = alongX ? p.X : p.Y, qc = alongX ? q.X : q.Y, half = alongX ? halfX : halfY;
            if (std::fabs(pc - half) <= 10 && qc > pc) slot = alongX ? 0 : 1, end = e;
            else if (std::fabs(pc + half) <= 10 && qc < pc) slot = alongX ? 2 : 3, end = e;
        }
        if (slot < 0) continue;
        // An end lying inside another member stays where it is. Walls are taken without this test.
        if (mb.Type != kWall && !MemberEndIsFree(all, i, end == 1 ? mb.P1 : mb.P2)) continue;
        TBand* band = nullptr;
        // Type, top and a free slot decide. Depths may differ, and the band's bottom then follows
        // the deepest member.
        for (TBand& bd : bands)
            if (bd.Type == mb.Type && EqualEps(bd.Top, mb.Top, kEps) && bd.Slots[static_cast<size_t>(slot)].Member < 0)
                band = &bd;
        if (!band) {
            // Ten bands are the limit; a member that would need another one keeps its end.
            if (bands.size() >= 10) continue;
            bands.push_back({mb.Type, mb.Top, mb.Bottom, {}});
            // push_back can move the vector's storage, so the pointer is taken afterwards and used
            // only within this round.
            band = &bands.back();
        }
        band->Bottom = std::min(band->Bottom, mb.Bottom);
        // Local starts as the present end, so a slot that no rule below touches is written back
        // where it was.
        band->Slots[static_cast<size_t>(slot)] = {static_cast<int>(i), end, end == 1 ? a : b, false};
    }

    // Resolve each band: join, corner or lengthen.
    std::vector<std::pair<int, int>> joins;  // slot members: first extended over second
    auto present = [](const TBand& b, int s) { return b.Slots[static_cast<size_t>(s)].Member >= 0; };
    for (TBand& band : bands) {
        auto mem = [&](int s) -> const TMember& { return all[static_cast<size_t>(band.Slots[static_cast<size_t>(s)].Member)]; };
        // Two opposite members can become one only if width, height, top and axis agree. The axis
        // is compared across the run: local y for slots 0 and 2, local x for 1 and 3. Walls must
        // also be of the same kind, and an opening in either one bars the join.
        auto joinable = [&](int s, int t) {
            if (!present(band, s) || !present(band, t)) return false;
            const TMember &p = mem(s), &q = mem(t);
            const bool x = s == 0;
            const Double pa = x ? band.Slots[static_cast<size_t>(s)].Local.Y : band.Slots[static_cast<size_t>(s)].Local.X;
            const Double qa = x ? band.Slots[static_cast<size_t>(t)].Local.Y : band.Slots[static_cast<size_t>(t)].Local.X;
            if (!EqualEps(p.Width, q.Width, kEps) || !EqualEps(p.Height, q.Height, kEps) ||
                !EqualEps(p.Top, q.Top, kEps) || !EqualEps(pa, qa, kEps))
                return false;
            return p.Type != kWall || (p.WallKind == q.WallKind && !p.HasOpening && !q.HasOpening);
        };
        auto length = [&](int s) {
            const TMember& x = mem(s);
            return std::hypot(x.P2.X - x.P1.X, x.P2.Y - x.P1.Y);
        };
        // Only the coordinate along the member changes, so the end slides on its own axis and
        // keeps its sideways offset.
        auto toCentre = [&](int s) {
            TSlot& sl = band.Slots[static_cast<size_t>(s)];
            if (s == 0 || s == 2) sl.Local.X = 0;
            else sl.Local.Y = 0;
        };
        const bool j02 = joinable(0, 2), j13 = joinable(1, 3);
        int pair = -1;
        // If both directions could join, the deeper pair wins, then the longer total, and a tie
        // goes to the x pair. At equal depth, 3000 + 2000 against 4000 + 500 gives pair 0.
        if (j02 && j13) {
            const Double h02 = mem(0).Height, h13 = mem(1).Height;
            if (!EqualEps(h02, h13, kEps)) pair = h02 > h13 ? 0 : 1;
            else pair = length(0) + length(2) >= length(1) + length(3) ? 0 : 1;  // the extents share the post
        } else if (j02) {
            pair = 0;
        } else if (j13) {
            pair = 1;
        }
        const int count = present(band, 0) + present(band, 1) + present(band, 2) + present(band, 3);
        // A replacement whose head does not win and stops inside the band
        // carries nothing of it: the members meet as without one.
        const bool headInBand = Replacement && Replacement->HeadFlag == 0 && Replacement->FloorHi <= 6 &&
                                Building.LevelHeight(Replacement->FloorHi) + Replacement->Z2 > band.Bottom + kEps &&
                                Building.LevelHeight(Replacement->FloorHi) + Replacement->Z2 <= band.Top + kEps;
        // Walls skip this branch and follow the rules below even under a replacement. For the
        // other types the band ends here, with no join recorded and no end marked as running
        // through.
        if (band.Type != kWall && Replacement && carried && !headInBand) {
            for (int s = 0; s < 4; ++s)
                if (present(band, s)) toCentre(s);
            continue;
        }
        // A cross: the joined pair runs through, the other two meet its sides.
        if (count == 4 && pair >= 0) {
            const int s = pair == 0 ? 0 : 1, t = pair == 0 ? 2 : 3;
            toCentre(s);
            toCentre(t);
            // Only recorded here, because the join needs the moved ends in the tables first. The
            // order matters: the first member survives and the second is absorbed.
            joins.push_back({band.Slots[static_cast<size_t>(s)].Member, band.Slots[static_cast<size_t>(t)].Member});
            const Double half = mem(s).Width / 2;
            // The other two stop at the flanks of the pair instead of its axis: with a pair 120
            // wide on the x axis, slot 1 ends at local y 60 and slot 3 at -60.
            for (int o : {pair == 0 ? 1 : 0, pair == 0 ? 3 : 2}) {
                TSlot& sl = band.Slots[static_cast<size_t>(o)];
                const Double side = o < 2 ? half : -half;
                (o % 2 == 1 ? sl.Local.Y : sl.Local.X) = side;
            }
            continue;
        }
        const int xs = present(band, 0) ? 0 : present(band, 2) ? 2 : -1;
        const int ys = present(band, 1) ? 1 : present(band, 3) ? 3 : -1;
        // Two members with one in each direction form a corner, so xs and ys name exactly these
        // two. Two members in line fail this test and fall through to the pair branch.
        if (count == 2 && xs >= 0 && ys >= 0) {
            TSlot &ps = band.Slots[static_cast<size_t>(xs)], &qs = band.Slots[static_cast<size_t>(ys)];
            const TMember &p = mem(xs), &q = mem(ys);
            // Reach: the length plus the end's distance to the far side of the other.
            const Double pReach = length(xs) + std::fabs(ps.Local.X - (qs.Local.X - (xs == 0 ? 1 : -1) * q.Width / 2));
            const Double qReach = length(ys) + std::fabs(qs.Local.Y - (ps.Local.Y - (ys == 1 ? 1 : -1) * p.Width / 2));
            // The deeper member runs through the corner. At equal depth the larger reach decides,
            // and the x member takes a tie.
            const bool pPasses = q.Height < p.Height - kEps || (EqualEps(q.Height, p.Height, kEps) && pReach >= qReach);
            if (pPasses) {
                // The passing end goes to the far face of the other member, which stops at the
                // near face. With both 120 wide on the post's axes in slots 0 and 1, the x member
                // ends at local x -60 and the y member at local y 60.
                ps.Local.X = qs.Local.X - (xs == 0 ? 1 : -1) * q.Width / 2;
                qs.Local.Y = ps.Local.Y + (ys == 1 ? 1 : -1) * p.Width / 2;
                ps.Through = true;
            } else {
                // Same rule with the roles exchanged. Each line reads the other member's sideways
                // offset, which neither line changes, so the order of the two is free.
                qs.Local.Y = ps.Local.Y - (ys == 1 ? 1 : -1) * p.Width / 2;
                ps.Local.X = qs.Local.X + (xs == 0 ? 1 : -1) * q.Width / 2;
                qs.Through = true;
            }
        } else if (pair >= 0) {
            // Reached by two members in line, or by three of which two can join; the third then
            // keeps its end.
            const int s = pair == 0 ? 0 : 1, t = pair == 0 ? 2 : 3;
            toCentre(s);
            toCentre(t);
            joins.push_back({band.Slots[static_cast<size_t>(s)].Member, band.Slots[static_cast<size_t>(t)].Member});
        } else if (band.Type == kWall) {
            // Walls with neither a partner nor a corner are brought to the centre, while other
            // types in that position keep their ends.
            for (int s = 0; s < 4; ++s)
                if (present(band, s)) toCentre(s);
        }
    }

    // Apply the moved ends.
    auto setEnd = [&](const TMember& mb, int End, const TPoint2D& P, bool Through) {
        switch (mb.Type) {
            case kBeam: {
                TBeamRec r = Building.Beams[mb.Index];
                (End == 1 ? r.Line.P1 : r.Line.P2) = P;
                // Clears the three lowest flag bits of the moved end and keeps the others: 13
                // becomes 8.
                if (Through) (End == 1 ? r.EndFlags1 : r.EndFlags2) &= ~Cardinal(7);
                Building.Beams[mb.Index] = r;
                break;
            }
            case kSill: {
                TSillRec r = Building.Sills[mb.Index];
                (End == 1 ? r.Line.P1 : r.Line.P2) = P;
                if (Through) (End == 1 ? r.EndFlags1 : r.EndFlags2) &= ~Cardinal(7);
                Building.Sills[mb.Index] = r;
                break;
            }
            case kRoof: {
                TRosuRec r = Building.Rosu[mb.Index];
                (End == 1 ? r.P1 : r.P2) = P;
                Building.Rosu[mb.Index] = r;
                break;
            }
            case kWall: {
                // Re-inserted so that its openings and framing follow the new end.
                TWallRec r = Building.Walls[mb.Index];
                (End == 1 ? r.P1 : r.P2) = P;
                const TWallRec image[1] = {r};
                InsertWalls(Building, r.ID, image, 0);
                break;
            }
        }
    };
    for (const TBand& band : bands)
        for (const TSlot& s : band.Slots)
            if (s.Member >= 0) {
                // This must be a reference: the new end stored in it below is what the join step
                // measures.
                TMember& mb = all[static_cast<size_t>(s.Member)];
                const TPoint2D p = frame.ToPlan(s.Local);
                setEnd(mb, s.End, p, s.Through);
                // A member running through the corner keeps no joint at that end.
                if (s.Through && mb.Type != kWall)
                    SetShikuEndMark(Building, OfsIdOf(Building, mb), static_cast<Byte>(s.End - 1), 1);
                (s.End == 1 ? mb.P1 : mb.P2) = p;
            }

    // Has to follow the loop above, which sets the marks. They were cleared at the start, so only
    // ends marked by this removal are concerned.
    PurgeMarkedShikuEnds(Building);

    // Joins: the first takes the second's far end; the second goes.
    for (const auto& [first, second] : joins) {
        const TMember &a = all[static_cast<size_t>(first)], &b = all[static_cast<size_t>(second)];
        const Double d1 = std::hypot(b.P1.X - post.P1.X, b.P1.Y - post.P1.Y);
        const Double d2 = std::hypot(b.P2.X - post.P1.X, b.P2.Y - post.P1.Y);
        // The end farther from the post: if the second member starts at the post and ends 3000
        // away, this is its second end.
        const TPoint2D far = d1 > d2 ? b.P1 : b.P2;
        const Double e1 = std::hypot(a.P1.X - post.P1.X, a.P1.Y - post.P1.Y);
        const Double e2 = std::hypot(a.P2.X - post.P1.X, a.P2.Y - post.P1.Y);
        // A wall is stretched to the far end directly, while the other types go through the join
        // routine. Both calls name the end nearer the post, but setEnd counts ends from 1 and the
        // join routine from 0.
        if (b.Type == kWall) {
            setEnd(a, e1 < e2 ? 1 : 2, far, false);
        } else if (!MemberLoadFlowUpdate(Building, OfsIdOf(Building, a), e1 < e2 ? 0 : 1, OfsIdOf(Building, b), 0,
                                         d1 > d2 ? 1 : 0)) {
            continue;  // left as two pieces meeting at the post's centre
        }
        // The absorbed member is only marked, because deleting it here could shift the table
        // positions that later joins still use.
        switch (b.Type) {
            case kBeam: {
                TBeamRec r = Building.Beams[b.Index];
                r.Mark = 1;
                Building.Beams[b.Index] = r;
                break;
            }
            case kSill: {
                TSillRec r = Building.Sills[b.Index];
                r.Mark = 1;
                Building.Sills[b.Index] = r;
                break;
            }
            case kRoof: {
                TRosuRec r = Building.Rosu[b.Index];
                r.Mark = 1;
                Building.Rosu[b.Index] = r;
                break;
            }
            case kWall: {
                // The second wall's contents go to the merged wall where they lie on it.
                TWallRec r = Building.Walls[b.Index];
                // The absorbed wall comes first and the stretched one second, so the first wall's
                // new end must already be in the table when its record is read here.
                const TWallRec images[2] = {r, Building.Walls[a.Index]};
                InsertWalls(Building, r.ID, images, 0);
                r = Building.Walls[b.Index];
                // The record was read again after InsertWalls, so the mark does not write an older
                // copy back. Walls carry the mark as a flag bit, the other types in their Mark
                // field.
                r.Flags |= kFlagMarked;
                Building.Walls[b.Index] = r;
                break;
            }
        }
    }

    // The post itself, then everything marked.
    const Integer local = ResolveMemberId(Building, Post) - base * kOfsBaseStep;
    // The last argument tells the delete routine whether the post goes without a replacement.
    if (base == kBaseColumn) DeleteColumnWithRefs(Building, Building.Columns.Count(), local, true, false, Replacement == nullptr);
    else if (base == kBaseTuka) DeleteTukaAt(Building, Building.Tuka.Count(), local, true, true, Replacement == nullptr);
    DeleteMarked_Beams(Building);
    DeleteMarked_Sills(Building);
    // Runs from the end so that a deletion does not shift the entries still to be visited.
    for (int32_t i = Building.Rosu.Count(); i >= 1; --i)
        if (Building.Rosu[i].Mark == 1) DeleteRosuAt(Building, Building.Rosu.Count(), i, true);
    SyncRosuExt(Building);
    DeleteMarked_WallsWithParts(Building);
}
