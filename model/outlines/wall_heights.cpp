/*
 * Works out how high a wall really runs, how high the roof lies above a plan line, and how braces,
 * framing and labels relate to a wall's openings. WallHeightRange bounds a wall by the horizontal
 * members along it and then by other walls on its line; for a gable wall it takes the top from
 * RoofHeightsAlongLine instead. RoofHeightsForWall and SegmentEndHeights lead to that same roof
 * search with other arguments. The opening routines pick records by wall ID and take their
 * vertical extent from OpeningHeightRange. Apart from ArrangeOpeningLabels, which rewrites label
 * positions, the building is only read.
 */
#include "model/outlines/wall_heights.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/member_labels.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"

namespace {

// Start values for the searches below: the lowest candidate is sought from kHigh down, the highest
// from kLow up, so the first real height replaces them.
constexpr Double kHigh = 2147483647.0;
constexpr Double kLow = -2147483647.0;
constexpr Extended kEps = 1e-4L;

// Segment B lies along A's line within Tol and overlaps it by a length.
bool LiesAlong(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2, double tol) {
    return Seg_Relation(a1, a2, b1, b2, tol, 0, 4);
}

// Collects afresh on each call, so WallHeightRange does it once per wall and runs its loop over
// the result. The number in each list entry's object slot, not its text, identifies the member to
// FillMemberInfo.
std::vector<TBuzaiInfoRec> HorizontalMembers(const BuildingModel& Building) {
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                              &list, 0);
    std::vector<TBuzaiInfoRec> out(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        FillMemberInfo(Building, static_cast<Integer>(list.Objects(i)), out[size_t(i)]);
    return out;
}

// The face's height above the datum at a plan point in internal units.
Double FaceHeight(const BuildingModel& Building, const TRoofFaceRec& f, const TPoint2D& p) {
    // The plane takes plan coordinates in hundredths of the internal unit, but its result is added
    // to the level height unscaled.
    return PlaneHeightAt(p.X / 100.0, p.Y / 100.0, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) +
           Building.LevelHeight(f.Floor);
}

bool LevelWithin(int level, int32_t limit) { return limit < 1 || level <= limit; }

}  // namespace

// Picks one roof face by its height at the midpoint, then computes the heights at both ends from
// that face and its roof body. A sloped beam below the roof replaces the roof heights; only
// without one do RoofMode 2 and the thickness take effect. With no face found, no output is
// written.
bool RoofHeightsAlongLine(const BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, int32_t LevelLimit,
                          Byte& UnderBeam, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                          Double& RoofAtStart, Double RoofThickness, Byte ThicknessIsPlumb, Byte RoofMode,
                          Double EaveOffsetWidth, Double LowerBound) {
    const TPoint2D mid = Pt_Mid(Start, End);
    int32_t face = 0;
    Double lowest = kHigh;
    for (int32_t i = 1; i <= Building.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = Building.RoofFaces[i];
        if (f.Layer != 2 || !LevelWithin(f.Floor, LevelLimit)) continue;
        const Double h = FaceHeight(Building, f, mid);
        // The lowest face above LowerBound wins. A face exactly at the bound is passed over, and
        // of two faces at equal height the one with the lower index stays. The height test comes
        // first, so the ring is only built for faces that could win.
        if (!GreaterEps(h, LowerBound, kEps) || !LessEps(h, lowest, kEps)) continue;
        // The count is held to 50 before it indexes Outline. The ring gets n + 1 points, 0 to n,
        // while the inside test is told n.
        const int n = std::clamp<int>(+f.PointCount, 0, 50);
        std::vector<TPoint2D> ring;
        for (int k = 0; k <= n; ++k) ring.push_back(f.Outline[static_cast<size_t>(k)]);
        if (n < 3 || Poly_PointInside(mid, ring.data(), n) != 3) continue;
        face = i;
        lowest = h;
    }
    if (face == 0) return false;
    const TRoofFaceRec f = Building.RoofFaces[face];
    // Written before the roof body is looked up, so a false return for a missing body still leaves
    // new face heights but untouched roof heights and UnderBeam.
    FaceAtStart = FaceHeight(Building, f, Start);
    FaceAtEnd = FaceHeight(Building, f, End);

    // The roof body (eave height, slope and reference line) of the face.
    const int32_t b = FindKeta(Building, f.KetaID);
    if (b == 0) return false;
    const TKetaRec body = Building.Keta[b];
    // RoofMode 1 measures from the body's own reference line; the other modes shift that line
    // sideways by half the eave offset width.
    const Double offset = RoofMode == 1 ? 0 : EaveOffsetWidth;
    const double dir = Pt_Angle(body.P1.X, body.P1.Y, body.P2.X, body.P2.Y);
    const TPoint2D r1 = Pt_Polar(body.P1, dir + cPi / 2, offset / 2), r2 = Pt_Polar(body.P2, dir + cPi / 2, offset / 2);
    const Double base = Building.LevelHeight(body.Floor) + body.Height;
    // Rise per unit of plan distance, with a zero denominator taken as a flat roof. With 4 over
    // 10, a signed distance of 1000 from the reference line adds 400 to the base height.
    const Double slope = body.SlopeDen != 0 ? body.SlopeNum / body.SlopeDen : 0;
    RoofAtStart = base + SignedDistancePointLine(r1.X, r1.Y, r2.X, r2.Y, Start.X, Start.Y) * slope;
    RoofAtEnd = base + SignedDistancePointLine(r1.X, r1.Y, r2.X, r2.Y, End.X, End.Y) * slope;

    // A sloped beam (登り梁) along the line under the roof.
    bool beam = false;
    Double beamAtStart = kHigh;
    for (int32_t i = 1; i <= Building.Rosu.Count(); ++i) {
        const TRosuRec r = Building.Rosu[i];
        if (r.Kind != kKindNoboriBari || !LevelWithin(r.Floor, LevelLimit)) continue;
        // Half the beam's width is the tolerance, so the line may run off the beam's axis as long
        // as it stays within the beam.
        if (!LiesAlong(Start, End, r.P1, r.P2, r.Width / 2)) continue;
        const Double l2 = Pt_Dist(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
        // A beam without plan length has no slope to follow and would divide by zero below.
        if (l2 <= 0) continue;
        const Double lv = Building.LevelHeight(r.Floor);
        const Double l3 = Pt3_Dist(r.P1.X, r.P1.Y, lv + r.Z1, r.P2.X, r.P2.Y, lv + r.Z2);
        // Plumb depth of the sloped beam. With a plan length of 3000 and a rise of 4000 the true
        // length is 5000, so a depth of 300 measures 500 vertically.
        const Double d = r.Depth * l3 / l2;
        // Height of the beam's underside at the foot of p on its axis. The distance t is negative
        // before P1, so points beyond either end are extrapolated along the slope.
        auto bottomAt = [&](const TPoint2D& p) {
            const TPoint2D foot = Pt_ProjectOnLine(r.P1, r.P2, p);
            const Double t = Pt_Dist(r.P1.X, r.P1.Y, foot.X, foot.Y) *
                             ((foot.X - r.P1.X) * (r.P2.X - r.P1.X) + (foot.Y - r.P1.Y) * (r.P2.Y - r.P1.Y) < 0 ? -1 : 1);
            return lv + r.Z1 - d + (r.Z2 - r.Z1) * t / l2;
        };
        const Double bs = bottomAt(Start), be = bottomAt(End);
        // One end is enough: the underside there must be above LowerBound and no higher than the
        // roof body at that end. This uses the roof heights before RoofMode 2 or the thickness
        // changes them.
        const bool candidate = (GreaterEps(bs, LowerBound, kEps) && LessEqEps(bs, RoofAtStart, kEps)) ||
                               (GreaterEps(be, LowerBound, kEps) && LessEqEps(be, RoofAtEnd, kEps));
        // Among the candidates the one lowest at Start wins, even if it qualified through its
        // height at End.
        if (!candidate || !LessEps(bs, beamAtStart, kEps)) continue;
        beam = true;
        beamAtStart = bs;
    }
    UnderBeam = 0;
    if (beam) {
        // The line is lowered to the beam at Start but keeps the roof's rise, not the beam's own.
        // RoofAtEnd must be set first, since it needs the old RoofAtStart.
        RoofAtEnd = beamAtStart + RoofAtEnd - RoofAtStart;
        RoofAtStart = beamAtStart;
        UnderBeam = 1;
    } else {
        if (RoofMode == 2) {
            RoofAtStart = FaceAtStart;
            RoofAtEnd = FaceAtEnd;
        }
        if (RoofThickness != 0) {
            Double add = RoofThickness;
            // A thickness measured square to the slope is turned into a vertical one. At a slope
            // of 4 over 10, 100 becomes 100 * sqrt(116) / 10, about 107.7.
            if (ThicknessIsPlumb == 0 && body.SlopeDen != 0)
                add = RoofThickness * std::sqrt(body.SlopeNum * body.SlopeNum + body.SlopeDen * body.SlopeDen) /
                      body.SlopeDen;
            RoofAtStart += add;
            RoofAtEnd += add;
        }
    }
    return true;
}

// Chooses between mode 2, which takes the face heights, and mode 0, which takes the roof body's
// plane. Mode 2 applies as soon as a wall with WallID exists, with no check that the line lies on
// it, or when a gable wall within the level limit runs along the line.
bool RoofHeightsForWall(const BuildingModel& Building, const TPoint2D& Start, const TPoint2D& End, int32_t LevelLimit,
                        Integer WallID, Byte& UnderBeam, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                        Double& RoofAtStart, Double EaveOffsetWidth, Double LowerBound) {
    Byte mode = 0;
    for (int32_t i = 1; i <= Building.Walls.Count() && mode == 0; ++i) {
        const TWallRec w = Building.Walls[i];
        if (w.ID == WallID) mode = 2;
        else if (w.WallType == kWallGable && LevelWithin(w.FloorLo, LevelLimit) &&
                 LiesAlong(w.P1, w.P2, Start, End, w.Thickness / 2))
            mode = 2;
    }
    return RoofHeightsAlongLine(Building, Start, End, LevelLimit, UnderBeam, FaceAtEnd, FaceAtStart, RoofAtEnd,
                                RoofAtStart, 0, 0, mode, EaveOffsetWidth, LowerBound);
}

// Only reorders arguments: the outputs here list First before Second for the heights, while
// RoofHeightsForWall expects the end before the start.
bool SegmentEndHeights(const BuildingModel& Building, const TPoint2D& First, const TPoint2D& Second, int32_t UpperLimit,
                       Integer WallID, Byte& UnderBeam, Double& FaceAtSecond, Double& FaceAtFirst,
                       Double& HeightAtFirst, Double& HeightAtSecond, Double FirstHeight, Double SecondHeight) {
    // The target height is taken as the lower bound of the roof faces, the second as the eave offset.
    return RoofHeightsForWall(Building, First, Second, UpperLimit, WallID, UnderBeam, FaceAtSecond, FaceAtFirst,
                              HeightAtSecond, HeightAtFirst, SecondHeight, FirstHeight);
}

// UpperLevel and LowerLevel are both input and output. The face and roof heights are written only
// for gable walls, so a caller must not read them for other types.
void WallHeightRange(const BuildingModel& Building, Integer WallIndex, Byte WallType, const TPoint2D& Start,
                     const TPoint2D& End, Byte& Code, Double& FaceAtEnd, Double& FaceAtStart, Double& RoofAtEnd,
                     Double& RoofAtStart, Double& Top, Double& Bottom, Byte& UpperLevel, Byte& LowerLevel,
                     Double RoofThickness, Byte ThicknessIsPlumb, Byte RoofMode, Double EaveOffsetWidth,
                     Double TopOffset, Double BottomOffset, Double WallThickness) {
    const Double base = Building.LevelHeight(LowerLevel) + BottomOffset;
    // The members are filtered by the levels as passed in. UpperLevel changes during the search,
    // and testing against it would shut out members of higher levels once a lower one was found.
    const Byte upperIn = UpperLevel, lowerIn = LowerLevel;
    Code = 0;
    if (WallType == kWallBalcony) {
        Top = Building.LevelHeight(UpperLevel) + TopOffset;
        Bottom = base;
        return;
    }
    const std::vector<TBuzaiInfoRec> members = HorizontalMembers(Building);
    auto along = [&](const TBuzaiInfoRec& b) {
        // Member and wall must overlap in thickness; the small deduction keeps out a member whose
        // side merely touches the wall's face.
        return LiesAlong(Start, End, b.P1, b.P2, (b.W + WallThickness) / 2 - 1e-4);
    };
    if (WallType == kWallGable) {
        Bottom = kLow;
        bool lifted = false;
        for (const TBuzaiInfoRec& b : members) {
            if (!along(b) || b.FloorS != lowerIn) continue;
            // The highest member top at or below the nominal base becomes the wall's foot.
            if (GreaterEps(b.ZTopS, Bottom, kEps) && LessEqEps(b.ZTopS, base, kEps)) {
                Bottom = b.ZTopS;
                LowerLevel = b.FloorS;
                lifted = true;
            }
        }
        if (!lifted) Bottom = base;
        // Stands as the top when no roof is found, with Code left at 0. Bottom must be final by
        // now, because it is also the lower bound for the roof search.
        Top = Bottom + 10000;
        Byte under = 0;
        if (RoofHeightsAlongLine(Building, Start, End, 0, under, FaceAtEnd, FaceAtStart, RoofAtEnd, RoofAtStart,
                                 RoofThickness, ThicknessIsPlumb, RoofMode, EaveOffsetWidth, Bottom)) {
            Top = LessEps(RoofAtStart, RoofAtEnd, kEps) ? RoofAtEnd : RoofAtStart;
            Code = under ? 2 : 3;
        }
        return;
    }
    Top = kHigh;
    Bottom = kLow;
    bool gotTop = false, gotBottom = false;
    for (const TBuzaiInfoRec& b : members) {
        // For this wall type, beams of subtypes 2 and 3 bound neither the top nor the bottom.
        if (WallType == kWallPanel && b.Kind == kKindBeam && (b.SubType == 2 || b.SubType == 3)) continue;
        if (!along(b)) continue;
        // The top is the lowest underside above the base, at any level up to the upper one. A
        // waist wall takes no top from members, and a hanging wall takes no bottom from them.
        if (b.FloorS <= upperIn && GreaterEps(b.ZBotS, base, kEps) && LessEps(b.ZBotS, Top, kEps) &&
            WallType != kWallWaist) {
            Top = b.ZBotS;
            UpperLevel = b.FloorS;
            Code = 1;
            gotTop = true;
        } else if (b.FloorS == lowerIn && GreaterEps(b.ZTopS, Bottom, kEps) && LessEqEps(b.ZTopS, base, kEps) &&
                   WallType != kWallHanging) {
            Bottom = b.ZTopS;
            LowerLevel = b.FloorS;
            gotBottom = true;
        }
    }
    // Only a waist wall adds TopOffset here; the others end at the level height itself.
    if (!gotTop) Top = Building.LevelHeight(UpperLevel) + (WallType == kWallWaist ? TopOffset : 0);
    if (!gotBottom) Bottom = base;
    for (int32_t i = 1; i <= Building.Walls.Count(); ++i) {
        if (i == WallIndex) continue;
        const TWallRec w = Building.Walls[i];
        if (!LiesAlong(Start, End, w.P1, w.P2, (w.Thickness + WallThickness) / 2 - 1e-4)) continue;
        const Double wb = Building.LevelHeight(w.FloorLo) + w.Z1, wt = Building.LevelHeight(w.FloorHi) + w.Z2;
        if (!(GreaterEps(wt, Bottom, kEps) && GreaterEps(Top, wb, kEps))) continue;
        // A wall that starts above the bottom cuts the top down, one that only covers the lower
        // part lifts the bottom, and one that covers the whole range changes nothing. For a range
        // of 0 to 2800, a wall from 2000 to 2800 gives a top of 2000, and one from 0 to 900 a
        // bottom of 900. Each later wall is compared with the range already narrowed.
        if (LessEps(Bottom, wb, kEps)) {
            Top = wb;
            Code = 0;
        } else if (LessEps(wt, Top, kEps)) {
            Bottom = wt;
        }
    }
}

// Brings both into the wall's elevation, with x along the brace from its foot and y the height,
// and compares the distance between them with half the brace's depth.
bool BraceCrossesOpening(const BuildingModel& Building, const THagaraRec& Brace, const TOpeningRec& Opening) {
    if (Opening.WallID != Brace.WallID) return false;
    // The elevation: along the brace's plan line from its foot, and height.
    const double len = std::hypot(Brace.P2.X - Brace.P1.X, Brace.P2.Y - Brace.P1.Y);
    // A brace without plan length gives no direction to measure along.
    if (!(len > 0)) return false;
    const double ux = (Brace.P2.X - Brace.P1.X) / len, uy = (Brace.P2.Y - Brace.P1.Y) / len;
    auto along = [&](const TPoint2D& P) { return (P.X - Brace.P1.X) * ux + (P.Y - Brace.P1.Y) * uy; };
    const TPoint2D foot{0, Building.LevelHeight(Brace.FloorLo) + Brace.Z1};
    const TPoint2D head{len, Building.LevelHeight(Brace.FloorHi) + Brace.Z2};
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, Opening, bottom, top);
    const double s1 = along(Opening.P1), s2 = along(Opening.P2);
    // The opening may be drawn against the brace's direction, so its ends are sorted; an opening
    // without width or height is not crossed.
    const TPoint2D lo{std::min(s1, s2), bottom}, hi{std::max(s1, s2), top};
    if (!(hi.X > lo.X) || !(hi.Y > lo.Y)) return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (ClipSegmentToRect(foot.X, foot.Y, head.X, head.Y, lo.X, lo.Y, hi.X, hi.Y, x1, y1, x2, y2)) return true;
    // Apart, the nearest points are an end of the line against the box or
    // a corner of the box against the line.
    auto fromBox = [&](const TPoint2D& P) {
        const double dx = std::max({lo.X - P.X, 0.0, P.X - hi.X}), dy = std::max({lo.Y - P.Y, 0.0, P.Y - hi.Y});
        return std::hypot(dx, dy);
    };
    double d = std::min(fromBox(foot), fromBox(head));
    for (const TPoint2D& c : {lo, hi, TPoint2D{lo.X, hi.Y}, TPoint2D{hi.X, lo.Y}}) {
        double fx = 0, fy = 0;
        d = std::min(d, Pt_SegDistFoot(foot.X, foot.Y, head.X, head.Y, c.X, c.Y, fx, fy));
    }
    // Touching is not crossing: at a depth of 90, an opening corner 40 from the centre line counts
    // and one at 45 does not.
    return LessEps(d, Brace.Depth / 2, kEps);
}

bool BraceCrossesAnOpening(const BuildingModel& Building, const THagaraRec& Brace) {
    for (int32_t k = 1; k <= Building.Openings.Count(); ++k)
        if (BraceCrossesOpening(Building, Brace, Building.Openings[k])) return true;
    return false;
}

// Reads the openings first, since the framing records are matched to them. Loose is reset and then
// filled only if the wall has no openings.
int32_t OpeningsOfWall(const BuildingModel& Building, Integer WallID, std::vector<TWallOpeningEntry>& Openings,
                       TWallLooseFraming& Loose) {
    Openings.clear();
    for (int32_t i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        if (o.WallID != WallID) continue;
        TWallOpeningEntry e;
        e.Opening = i;
        OpeningHeightRange(Building, o, e.Bottom, e.Top);
        Openings.push_back(e);
    }
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap
    // around.
    for (size_t i = 0; i + 1 < Openings.size(); ++i)
        for (size_t j = i + 1; j < Openings.size(); ++j)
            if (Openings[j].Top < Openings[i].Top) std::swap(Openings[i], Openings[j]);
    Loose = TWallLooseFraming{};
    for (int32_t k = 1; k <= Building.Hagara.Count(); ++k) {
        const THagaraRec h = Building.Hagara[k];
        if (h.WallID != WallID || (h.FrameKind != kFrameMadoMagusa && h.FrameKind != kFrameMadodai)) continue;
        const bool lintel = h.FrameKind == kFrameMadoMagusa;
        if (Openings.empty()) {
            // Without openings, only framing tied to no opening counts. If several such lintels or
            // sills exist, the last one stays.
            if (h.OpeningID != -1) continue;
            if (lintel) {
                Loose.Lintel = k;
                Loose.Top = Building.LevelHeight(h.FloorLo) + h.Z1;
            } else {
                Loose.WindowSill = k;
                Loose.Bottom = Building.LevelHeight(h.FloorHi) + h.Z2;
            }
            continue;
        }
        for (TWallOpeningEntry& e : Openings) {
            if (Building.Openings[e.Opening].ID != h.OpeningID) continue;
            // Openings with the same top and bottom share the framing: a lintel recorded for one
            // of two equal windows is entered for both. A later record overwrites an earlier one.
            for (TWallOpeningEntry& other : Openings)
                if (&other == &e ||
                    (EqualEps(other.Top, e.Top, kEps) && EqualEps(other.Bottom, e.Bottom, kEps)))
                    (lintel ? other.Lintel : other.WindowSill) = k;
        }
    }
    return static_cast<int32_t>(Openings.size());
}

// Rows are numbered and handed out before any early return, and the old labels are deleted before
// the style is checked. So an unusable style, or openings all at one height, still clears the
// labels.
void ArrangeOpeningLabels(BuildingModel& Building, Integer WallID, Byte LabelKind, Byte LabelSubKind,
                          const TOpeningLabelStyle& Style, std::vector<TWallOpeningEntry>* Rows) {
    std::vector<TWallOpeningEntry> e;
    for (int32_t i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        if (o.WallID != WallID) continue;
        TWallOpeningEntry x;
        x.Lintel = o.ID + OfsBaseValue(kBaseOpening);
        x.Opening = i;
        x.WindowSill = 0;
        OpeningHeightRange(Building, o, x.Bottom, x.Top);
        e.push_back(x);
    }
    for (size_t i = 0; i + 1 < e.size(); ++i)
        for (size_t j = i + 1; j < e.size(); ++j)
            if (e[j].Bottom < e[i].Bottom) std::swap(e[i], e[j]);
    // The row goes up by one wherever the bottom height changes: bottoms of 0, 900, 900 and 2000
    // give rows 0, 1, 1 and 2. This needs the sorted order.
    for (size_t i = 1; i < e.size(); ++i)
        e[i].WindowSill = EqualEps(e[i].Bottom, e[i - 1].Bottom, kEps) ? e[i - 1].WindowSill : e[i - 1].WindowSill + 1;
    if (Rows) *Rows = e;

    TList_DrawPosi& posi = Building.Lists.DrawPosi;
    // Runs backwards so that a deletion does not shift entries still to be visited.
    for (const TWallOpeningEntry& x : e)
        for (int32_t k = posi.Count() - 1; k >= 0; --k) {
            const TDrawPosi& d = posi.GetItem(k);
            if (d.Element == x.Lintel && d.LabelKind == LabelKind && d.LabelSubKind == LabelSubKind) posi.Delete(k);
        }
    // After sorting, the last entry has the highest row; if that is 0, no label needs moving.
    if (e.empty() || e.back().WindowSill == 0) return;
    if (!Style.Found || (Style.TextDirection != 0 && Style.TextDirection != 1) || Style.LineCount <= 0) return;
    // Distance between rows. A height of 200, two lines, scale 1 and a negative offset give -400,
    // so row 2 lies 800 from the wall's line on the opposite side.
    const Double pitch = (Style.TextOffset < 0 ? -1 : 1) * Style.TextHeight * Style.LineCount * Style.TextScale;
    if (pitch == 0) return;
    for (const TWallOpeningEntry& x : e) {
        if (x.WindowSill <= 0) continue;
        const TOpeningRec o = Building.Openings[x.Opening];
        Double dir = 0;
        if (Style.TextDirection == 1) {
            dir = RadToDeg10(Pt_Angle(o.P1.X, o.P1.Y, o.P2.X, o.P2.Y));
            // Folds the direction by half a turn, 2700 becoming 900, so the text does not stand on
            // its head. The offset below uses the folded angle, which puts the rows on the same
            // side whichever way the opening was drawn.
            if (GreaterEqEps(dir, 1800, kEps)) dir -= 1800;
        }
        // Tenths of a degree become radians, and the quarter turn moves the label square to its
        // text, starting from the opening's midpoint.
        const TPoint2D p = Pt_Polar(Pt_Mid(o.P1, o.P2), dir / 10 * cPi / 180 + cPi / 2, x.WindowSill * pitch);
        TDrawPosi d;
        d.Element = x.Lintel;
        d.Storey = o.Level;
        d.LabelKind = LabelKind;
        d.LabelSubKind = LabelSubKind;
        d.PosSet = 1;
        d.Pos = {p.X, p.Y, dir};
        posi.Add(d);
    }
}
