/*
 * Brings wall framing back in line with the members around each wall, and rebuilds the storey
 * level records when the number of storeys changes. RecalcWallFramingHeights makes three passes
 * per wall: heights from the members above and below, corrections from the wall's own bearers and
 * head tie, then marking of members left without height. Removal waits until the walls are done,
 * because the passes hold table indices; the head ties' end codes follow on the packed table.
 * Their rule must have been installed through SetHeadTieEndCodes beforehand.
 * EnsureStoreyLevelRecords works separately, on the Grids table.
 */
#include "model/generation/derived_refresh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/service_seams.h"

namespace {

constexpr Double kEps = 1e-4;

// The signed distances along and beyond become positive outside the start and the end, so both
// must stay below the tolerance; sideways the limit is half the member's width.
bool OnFootprint(const TPoint2D& p, const TBuzaiInfoRec& d) {
    double perp = 0, along = 0, beyond = 0;
    if (!Pt_LineRelPos(d.P1.X, d.P1.Y, d.P2.X, d.P2.Y, p.X, p.Y, perp, along, beyond)) return false;
    return std::fabs(perp) <= d.W / 2 && along < kEps && beyond < kEps;
}

// A function-local static is built on first use, so the hook can be set safely even while other
// static objects are still being initialised.
THeadTieEndCodes& HeadTieHook() {
    static THeadTieEndCodes fn;
    return fn;
}

std::vector<TBuzaiInfoRec> MembersOfKinds(const BuildingModel& Building, std::initializer_list<int> kinds) {
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet(kinds), &list, 0);
    std::vector<TBuzaiInfoRec> out(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        FillMemberInfo(Building, static_cast<Integer>(list.Objects(i)), out[size_t(i)]);
    return out;
}

bool InSet(Byte v, std::initializer_list<Byte> set) {
    for (Byte b : set)
        if (b == v) return true;
    return false;
}

// Heights of one framing member, absolute.
struct TFraming {
    // Both members are references, r to the caller's working copy. Stored heights therefore reach
    // the table when the caller writes that copy back, and not before.
    BuildingModel& m;
    THagaraRec& r;
    Double Bottom() const { return m.LevelHeight(r.FloorLo) + r.Z1; }
    Double Top() const { return m.LevelHeight(r.FloorHi) + r.Z2; }
    // Absolute heights become offsets, the start from the lower level and the end from the upper
    // one, the reverse of Bottom and Top.
    void StoreStart(Double h) { r.Z1 = h - m.LevelHeight(r.FloorLo); }
    void StoreEnd(Double h) { r.Z2 = h - m.LevelHeight(r.FloorHi); }
};

// A bearer's span holds a point when the point lies along its centre line,
// not before its start and not beyond its end (no sideways limit).
bool SpanHolds(const THagaraRec& bearer, const TPoint2D& p) {
    const TPoint2D a = bearer.P1, b = bearer.P2;
    double perp = 0, along = 0, beyond = 0;
    if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, p.X, p.Y, perp, along, beyond)) return false;
    return LessEqEps(along, 0, kEps) && LessEqEps(beyond, 0, kEps);
}

// The wall's head tie as the first pass met it, kept for the studs that end under its slope in the
// second pass. PlanLength 0 means there is none to use.
struct THeadTieMemo {
    TPoint2D P1, P2;
    Double ZS = 0, ZE = 0, Depth = 0, Length3D = 0, PlanLength = 0;
};

TPoint2D Toward(const TPoint2D& from, const TPoint2D& to, Double d) {
    return Pt_Polar(from, Pt_Angle(from.X, from.Y, to.X, to.Y), d);
}

// "１階", "２階", ... for a storey, "Ｒ階" for the top level.
std::string DefaultStoreyLevelName(int Level, int TopLevel) {
    return ToZenkaku(Level == TopLevel ? std::string("R") : std::to_string(Level)) + "階";
}

}  // namespace

// The seam is noted before the move, since fn can no longer be relied on afterwards. Installing an
// empty function makes RecalcWallFramingHeights throw.
void SetHeadTieEndCodes(THeadTieEndCodes fn) {
    NoteSeam("HeadTieEndCodes", static_cast<bool>(fn));
    HeadTieHook() = std::move(fn);
}

void RecalcWallFramingHeights(BuildingModel& Building) {
    // Checked before anything is touched, because the stored end codes are wiped below and could
    // not be worked out again without the rule.
    if (!HeadTieHook()) throw EAssertionFailed("頭つなぎの端部コードを求める処理が組み込まれていません。");
    auto& hagara = Building.Hagara;
    // These lists are copies taken once; framing heights written later in the run do not show in
    // them.
    std::vector<TBuzaiInfoRec> horizontal = MembersOfKinds(Building, {2, 17, 18, 88, 89});
    const std::vector<TBuzaiInfoRec> vertical = MembersOfKinds(Building, {1, 15});

    // The stored codes: the head ties' go to the end-code rule, which may keep them.
    std::vector<THagaraEndRec> stored(static_cast<size_t>(hagara.Count()) + 1, THagaraEndRec{-1, -1});
    for (int32_t i = 1; i <= hagara.Count(); ++i) stored[static_cast<size_t>(i)] = hagara.Par(i);
    // Marks are cleared so that the packing below removes just what this run marks.
    for (int32_t i = 1; i <= hagara.Count(); ++i) {
        hagara[i].Flags = hagara[i].Flags & ~Cardinal(kFlagMarked);
        hagara.Par(i) = THagaraEndRec{-1, -1};
    }

    bool anyMarked = false;
    for (int32_t w = 1; w <= Building.Walls.Count(); ++w) {
        const TWallRec wall = Building.Walls[w];
        const Double wb = Building.LevelHeight(wall.FloorLo) + wall.Z1;
        const Double wt = Building.LevelHeight(wall.FloorHi) + wall.Z2;
        THeadTieMemo memo;
        // The indices stay valid through the three passes, as no record is added or removed until
        // the walls are done.
        std::vector<int32_t> own;
        for (int32_t i = 1; i <= hagara.Count(); ++i)
            if (hagara[i].WallID == wall.ID) own.push_back(i);
        auto find = [&](const TPoint2D& p) {
            return FindMembersAboveBelow(horizontal, wall.FloorLo, wall.FloorHi, p, wb, wt);
        };

        for (int32_t i : own) {
            THagaraRec r = hagara[i];
            TFraming f{Building, r};
            const Byte kind = r.FrameKind, sub = r.SubKind;
            const TPoint2D p1 = r.P1, p2 = r.P2;
            if (kind == kFrameMabashira || kind == kFrameKirizumaMabashira) {
                TAboveBelow ab = find(p1);
                // SubKind picks the ends that follow the surroundings. For kFrameMabashira 0 and 8
                // move both, 2, 4 and 6 the foot, 1, 3 and 7 the head. For kFrameKirizumaMabashira
                // this pass sets the foot alone; its head waits for the head tie.
                bool bottom = kind == kFrameMabashira ? InSet(sub, {0, 2, 4, 6, 8}) : InSet(sub, {0, 2, 8});
                // Where the search finds no member on that side, the wall's own bottom or top
                // stands in.
                if (bottom) f.StoreStart(ab.Flags & 1 ? ab.BelowTop : wb);
                if (kind == kFrameMabashira &&
                    InSet(sub, {0, 1, 3, 7, 8})) f.StoreEnd(ab.Flags & 2 ? ab.AboveBottom : wt);
            } else if (kind == kFrameMabashiraUke) {
                std::array<TPoint2D, 5> ring{};
                MemberOutline(p1, p2, r.Width, ring, 0, 0);
                for (int32_t k = 1; k <= Building.Floors.Count(); ++k) {
                    const TFlplRec fl = Building.Floors[k];
                    const Double floorBottom = Building.LevelHeight(fl.Floor) + fl.Z;
                    const Double floorTop = floorBottom + fl.Thickness;
                    // Leaves out floors that end below the wall's bottom or begin more than 10000
                    // above it.
                    if (LessEps(wb + 10000, floorBottom, kEps) || LessEps(floorTop, wb, kEps)) continue;
                    const TFlplShapeRec& shape = Building.Floors.Par(k);
                    std::array<TPoint2D, 60> outline{};
                    // The count comes from the record, so it is held to the 60 points the local
                    // array has room for.
                    const int n = std::clamp<int>(shape.PointCount, 0, 60);
                    for (int j = 0; j < n; ++j) outline[size_t(j)] = shape.Outline.get(size_t(j));
                    if (Poly_Overlap(ring.data(), 5, outline.data(), n) != 255) continue;
                    // The stored height is the bearer's upper edge: on a floor top of 500 a Depth
                    // of 90 gives 590, which puts the underside on the floor. The first matching
                    // floor in table order wins; with none, the heights stay as they were.
                    f.StoreStart(floorTop + r.Depth);
                    f.StoreEnd(floorTop + r.Depth);
                    break;
                }
            } else if (kind == kFrameAtamaTsunagi || kind == kFrameUnset) {
                // The tie's own heights are read, not changed. Should a wall have several such
                // members, the last in table order is remembered.
                memo.P1 = p1;
                memo.P2 = p2;
                memo.ZS = f.Bottom();
                memo.ZE = f.Top();
                memo.Depth = r.Depth;
                memo.Length3D = Pt3_Dist(p1.X, p1.Y, memo.ZS, p2.X, p2.Y, memo.ZE);
                memo.PlanLength = Pt_Dist(p1.X, p1.Y, p2.X, p2.Y);
            } else if (kind == kFrameSujikai) {
                // The lower end is P1 and the upper end P2; each is looked up half a Depth inwards
                // along the line rather than at its tip.
                TAboveBelow a = find(Toward(p1, p2, r.Depth / 2));
                TAboveBelow b = find(Toward(p2, p1, r.Depth / 2));
                f.StoreStart(a.Flags & 1 ? a.BelowTop : wb);
                f.StoreEnd(b.Flags & 2 ? b.AboveBottom : wt);
            } else if (kind == kFrameIrisumiChosei) {
                TAboveBelow ab = find(p1);
                f.StoreStart(ab.Flags & 1 ? ab.BelowTop : wb);
                f.StoreEnd(ab.Flags & 2 ? ab.AboveBottom : wt);
            }
            hagara[i] = r;
        }

        // Gives the table index of the first of the wall's bearers spanning the point. Indices
        // start at 1, so 0 can mean none.
        auto firstBearer = [&](Byte bearerKind, const TPoint2D& p) -> int32_t {
            for (int32_t j : own)
                if (hagara[j].FrameKind == bearerKind && SpanHolds(hagara[j], p)) return j;
            return 0;
        };
        auto lowerBearerTop = [&](int32_t j) { return Building.LevelHeight(hagara[j].FloorLo) + hagara[j].Z1; };
        auto upperBearerBottom = [&](int32_t j) {
            return Building.LevelHeight(hagara[j].FloorHi) + hagara[j].Z1 - hagara[j].Depth;
        };

        // A separate pass, because it reads bearer heights that the first pass may have just
        // changed. Where a bearer is found at the stud, its height replaces the one from the
        // member search.
        for (int32_t i : own) {
            THagaraRec r = hagara[i];
            TFraming f{Building, r};
            const Byte kind = r.FrameKind, sub = r.SubKind;
            const TPoint2D p1 = r.P1;
            if (kind == kFrameMabashira || kind == kFrameKirizumaMabashira) {
                bool bottom = kind == kFrameMabashira ? InSet(sub, {0, 2, 4, 6, 8}) : InSet(sub, {0, 2, 8});
                if (bottom)
                    if (int32_t j = firstBearer(4, p1)) f.StoreStart(lowerBearerTop(j));
            }
            if (kind == kFrameKirizumaMabashira && InSet(sub, {0, 1, 8}) && !IsZeroEps(memo.PlanLength)) {
                // The underside of the sloping head tie at the stud.
                double perp = 0, along = 0, beyond = 0;
                Pt_LineRelPos(memo.P1.X, memo.P1.Y, memo.P2.X, memo.P2.Y, p1.X, p1.Y, perp, along, beyond);
                // The distance along is negative past the start, so its negation is the plan
                // distance from the tie's P1.
                const Double t = -along;
                // Interpolates the tie's height at the stud and takes off its depth measured
                // vertically. For ZS = 3000, ZE = 4500, PlanLength 2000, Length3D 2500, Depth 100
                // and t = 1000 this is 3000 + 750 - 125 = 3625.
                Double top = memo.ZS + (memo.ZE - memo.ZS) * t / memo.PlanLength -
                             memo.Depth * memo.Length3D / memo.PlanLength;
                const Double bottom = f.Bottom();
                for (const TBuzaiInfoRec& d : horizontal) {
                    if (d.Kind != kKindBeam && d.Kind != kKindMunagi && d.Kind != kKindMoya) continue;
                    // As top drops with every hit, the stud ends under the lowest matching member
                    // above its foot.
                    if (!(LessEqEps(bottom, d.ZBotS, kEps) && LessEqEps(d.ZBotS, top, kEps))) continue;
                    std::array<TPoint2D, 5> ring{};
                    MemberOutline(d.P1, d.P2, d.W, ring, 0, 0);
                    if (Poly_PointInside(p1, ring.data(), 4) == 0) continue;
                    top = d.ZBotS;
                    // Written to the table's parallel record directly, so storing r at the end of
                    // the pass does not undo it.
                    hagara.Par(i).Code2 = 0;
                }
                f.StoreEnd(top);
            }
            if (kind == kFrameMabashira && InSet(sub, {0, 1, 3, 7, 8}))
                if (int32_t j = firstBearer(8, p1)) f.StoreEnd(upperBearerBottom(j));
            if (kind == kFrameHodate) {
                // An end is adjusted here just when the wall has no framing of the kind tested.
                // The foot falls back to the wall's bottom without a bearer, while the head keeps
                // its height.
                if (FindWallFramingOfKind(Building, wall.ID, 2) == 0) {
                    int32_t j = firstBearer(4, p1);
                    f.StoreStart(j ? lowerBearerTop(j) : wb);
                }
                if (FindWallFramingOfKind(Building, wall.ID, 1) == 0)
                    if (int32_t j = firstBearer(8, p1)) f.StoreEnd(upperBearerBottom(j));
            }
            hagara[i] = r;
        }

        for (int32_t i : own) {
            THagaraRec r = hagara[i];
            TFraming f{Building, r};
            const TPoint2D p1 = r.P1, p2 = r.P2;
            // A member upright in plan whose top is not above its bottom has no length left.
            if (EqualEps(p1.X, p2.X, kEps) && EqualEps(p1.Y, p2.Y, kEps) && LessEqEps(f.Top(), f.Bottom(), kEps)) {
                r.Flags = r.Flags | kFlagMarked;
                hagara[i] = r;
                anyMarked = true;
            }
        }
    }

    // The head ties that stay, in table order, with the codes they had.
    std::vector<THagaraEndRec> headTieCodes;
    // Collected before packing, while the indices of stored still match the table. If ties stand
    // at 3 and 7 and record 5 goes, they end up at 3 and 6 but still find the codes of 3 and 7 by
    // their order.
    for (int32_t i = 1; i <= hagara.Count(); ++i)
        if (hagara[i].FrameKind == kFrameAtamaTsunagi && (hagara[i].Flags & kFlagMarked) == 0)
            headTieCodes.push_back(stored[static_cast<size_t>(i)]);
    if (anyMarked) hagara.Pack([&](int32_t i) { return (hagara[i].Flags & kFlagMarked) == 0; });

    // The end-code rule also needs the vertical members, which the height searches above must not
    // see.
    horizontal.insert(horizontal.end(), vertical.begin(), vertical.end());
    size_t tieNo = 0;
    for (int32_t i = 1; i <= hagara.Count(); ++i) {
        THagaraRec r = hagara[i];
        if (r.FrameKind != kFrameAtamaTsunagi) continue;
        TFraming f{Building, r};
        const THagaraEndRec was = tieNo < headTieCodes.size() ? headTieCodes[tieNo] : THagaraEndRec{-1, -1};
        ++tieNo;
        // The former codes go in and the rule's answer comes back through the same two variables.
        Integer c1 = was.Code1, c2 = was.Code2;
        HeadTieHook()(Building, r.P1, r.P2, r.Width, r.Depth, f.Bottom(), f.Top(), horizontal, c1, c2);
        hagara.Par(i) = THagaraEndRec{c1, c2};
    }
}

// Keeps the lowest underside above WallBottom and the highest top below WallTop at P. In a wall
// from 500 to 3100, a member at 380-500 gives BelowTop 500 and one at 2900-3200 gives AboveBottom
// 2900. Flags has 1 for a member below and 2 for one above; a level under 1 switches off that
// level's limit.
TAboveBelow FindMembersAboveBelow(std::span<const TBuzaiInfoRec> Members, Integer LowerLevel, Integer UpperLevel,
                                  const TPoint2D& P, Double WallBottom, Double WallTop) {
    TAboveBelow r;
    for (const TBuzaiInfoRec& d : Members) {
        const Double bottom = d.ZBotS, top = d.ZTopS;
        if ((UpperLevel < 1 || d.FloorS <= UpperLevel) && bottom > WallBottom && bottom < r.AboveBottom) {
            // A member starting inside the wall's height is only ever a member above.
            if (OnFootprint(P, d)) {
                r.AboveBottom = bottom;
                r.Flags |= 2;
            }
        } else if ((LowerLevel < 1 || d.FloorE >= LowerLevel) && top > r.BelowTop && top < WallTop &&
                   OnFootprint(P, d)) {
            r.BelowTop = top;
            r.Flags |= 1;
        }
    }
    // A pair that leaves no height between them is dropped as a whole, which sends callers back to
    // the wall's own heights.
    if (!(r.AboveBottom > r.BelowTop)) r.Flags = 0;
    return r;
}

Integer FindWallFramingOfKind(const BuildingModel& Building, Integer WallID, Byte Kind) {
    const auto& t = Building.Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].WallID == WallID && t[i].FrameKind == Kind) return i;
    return 0;
}

void EnsureStoreyLevelRecords(BuildingModel& Building, Byte StoreyCount) {
    auto& grids = Building.Grids;
    int32_t count = 0;
    for (int32_t i = 1; i <= grids.Count(); ++i)
        if (grids[i].Kind == kLevelKindStorey) ++count;
    // There is one record per storey plus one for the top level, so 2 storeys need 3. With that
    // number present nothing is rebuilt.
    if (grids.Count() > 0 && count == StoreyCount + 1) return;
    if (StoreyCount == 0) return;

    // The old roof is the top storey record; a level still named as that
    // count named it is renamed for the new count (the old roof's "Ｒ階"
    // would otherwise stay under a new roof of the same name).
    int oldTop = 0;
    for (int32_t i = 1; i <= grids.Count(); ++i)
        if (grids[i].Kind == kLevelKindStorey) oldTop = std::max<int>(oldTop, grids[i].Floor);
    std::array<std::string, 7> names;
    int32_t kept = grids.Pack([&](int32_t i) {
        const TGridRec& g = grids[i];
        if (g.Kind != kLevelKindStorey) return true;
        Byte level = g.Floor;
        // The packing test also rescues names before it drops the records. With an old top of 3,
        // "Ｒ階" at level 3 is the default and is let go, so under a new top of 4 that level becomes
        // "３階"; a name the user gave is kept for levels 1 to 6.
        if (level >= 1 && level <= 6 && g.Name.str() != DefaultStoreyLevelName(level, oldTop))
            names[level] = g.Name.str();
        return false;
    });
    (void)kept;
    grids.SetCapacity(grids.Count());

    for (int n = StoreyCount + 1; n >= 1; --n) {
        TGridRec g{};
        g.Kind = 1;
        g.Floor = static_cast<Byte>(n);
        g.Name.set(DefaultStoreyLevelName(n, StoreyCount + 1));
        if (n <= 6 && !names[size_t(n)].empty()) g.Name.set(names[size_t(n)]);
        grids.Append(g);
    }

    // Exchange sort, as the stored order of equal keys depends on it: levels
    // descending, then heights descending.
    for (int32_t i = 1; i <= grids.Count(); ++i)
        for (int32_t j = i + 1; j <= grids.Count(); ++j) {
            const TGridRec a = grids[i], b = grids[j];
            Double za = a.Z, zb = b.Z;
            // Heights within the tolerance count as equal and are not exchanged. Both records were
            // copied out first, so the two writes cannot overwrite each other's source.
            if (a.Floor < b.Floor || (a.Floor == b.Floor && LessEps(za, zb, kEps))) {
                grids[i] = b;
                grids[j] = a;
            }
        }
}
