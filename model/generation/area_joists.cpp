/*
 * Fills rectangles or a stored region with parallel floor joists and, on request, with ledgers and
 * side joists along the faces of nearby member lines. JoistsInArea turns a region record into an
 * outline and settings, has GenerateJoistsInArea fill the bounding rectangle, then deletes the new
 * pieces whose middle is outside the outline. LayEdgeMembers serves both edge kinds: it builds
 * candidate lines, joins them and cuts them at crossing members. The member lines come from the
 * shared gMemberLines, which is only read here, so it must be current before generation starts.
 */
#include "model/generation/area_joists.h"

#include <algorithm>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/generation/joist_placement.h"
#include "model/generation/placement_geometry.h"
#include "model/outlines/member_line_list.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/sysutils.h"
#include "model/access/master_code_check.h"

namespace {

// The rectangle's sides parallel to the joists move inwards onto the faces of
// the member-line entries lying along them.
void FitToMembersOnEdges(TPoint2D& lo, TPoint2D& hi, bool alongX) {
    // Gives half the width of the widest entry lying along the side, or 0 when none does: entries
    // 105 and 120 wide on one side move it in by 60.
    auto inset = [&](const TPoint2D& a, const TPoint2D& b) {
        Double best = 0;
        for (const TMemberLine& e : gMemberLines)
            if (Seg_Relation(a, b, e.P1, e.P2, e.Width / 2, 0, 0)) best = std::max(best, e.Width / 2);
        return best;
    };
    if (alongX) {
        const Double dLo = inset({lo.X, lo.Y}, {hi.X, lo.Y}), dHi = inset({lo.X, hi.Y}, {hi.X, hi.Y});
        lo.Y += dLo;
        hi.Y -= dHi;
    } else {
        const Double dLo = inset({lo.X, lo.Y}, {lo.X, hi.Y}), dHi = inset({hi.X, lo.Y}, {hi.X, hi.Y});
        lo.X += dLo;
        hi.X -= dHi;
    }
}


// The ledgers (kind 97) or side joists (kind 96) of an area, laid along the
// faces of the member lines running in the pass direction R.
struct TEdgeRun {
    Byte Kind;
    // Borrowed from the caller's settings, which must outlive the run.
    const TAreaMember* M;
    Double T;    // member top
    Double R10;  // pass direction, tenths of a degree
    Double X10;  // cross direction
};

// Folding by 1800 makes a line and its reverse compare equal: 2700 becomes 900.
Double Dir1800(const TPoint2D& a, const TPoint2D& b) {
    return FloatModTol(RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)), 1800, 1e-7L);
}

bool SameDir(Double d, Double r) { return IsZeroEps(d - r); }

bool OnOneLine(const TSegment2D& a, const TSegment2D& b, Double gap) {
    return Seg_Relation(a.P1, a.P2, b.P1, b.P2, 10, gap, 0);
}

// A grown to the collinear hull of A and B, keeping A's direction.
void Hull(TSegment2D& a, const TSegment2D& b) {
    const Double l = Pt_Dist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y);
    if (l == 0) return;
    const Double ux = (a.P2.X - a.P1.X) / l, uy = (a.P2.Y - a.P1.Y) / l;
    auto t = [&](const TPoint2D& p) { return (p.X - a.P1.X) * ux + (p.Y - a.P1.Y) * uy; };
    const Double lo = std::min({0.0, t(b.P1), t(b.P2)}), hi = std::max({l, t(b.P1), t(b.P2)});
    // The start is copied because P1 is overwritten before P2 is worked out from it.
    const TPoint2D o = a.P1;
    a.P1 = {o.X + ux * lo, o.Y + uy * lo};
    a.P2 = {o.X + ux * hi, o.Y + uy * hi};
}

TPoint2D Along(const TPoint2D& p, Double angle10, Double d) { return Pt_Polar(p, Deg10ToRad(angle10), d); }

bool BandMeets(Double lo1, Double hi1, Double lo2, Double hi2) { return HeightRangesOverlap(lo1, hi1, lo2, hi2); }

// Handles each side of the parallel member lines in turn: offset lines become candidates, column
// faces and the ends of cross members lengthen them, collinear ones are merged, and the result is
// cut into pieces between crossing members. The lengthening comes before the merge, since it can
// close the gap between two candidates.
void LayEdgeMembers(BuildingModel& Building, Byte Floor, const TEdgeRun& e,
                    const std::vector<std::pair<TPoint2D, TPoint2D>>& rects,
                    const std::vector<TSegment2D>& joistLines) {
    const TAreaMember& mem = *e.M;
    // The height band the new member will fill. Columns and cross members count only where their
    // own height range overlaps it; the parallel lines that give the candidates are not tested for
    // height.
    const Double W = mem.W, C = mem.Clr, bandLo = e.T - mem.H, bandHi = e.T;
    const bool skipSleepers = gEnvSettings.JoistsOnSleepers != 0;
    const Double floorH = Building.LevelHeight(Floor);
    auto entryBand = [&](const TMemberLine& l, Double& lo, Double& hi) {
        hi = Building.LevelHeight(l.Floor) + l.TopHeight;
        lo = hi - l.Height;
    };
    for (int s : {-1, 1}) {
        const Double side = e.R10 + s * 900;
        std::vector<TSegment2D> cand;
        for (const TMemberLine& l : gMemberLines) {
            if (skipSleepers && l.Kind == kKindSleeper) continue;
            if (!SameDir(Dir1800(l.P1, l.P2), e.R10)) continue;
            const Double off = (l.Width + W) / 2;
            const TSegment2D c{Along(l.P1, side, off), Along(l.P2, side, off)};
            // Only the position across the run is tested, strictly inside a rectangle's two
            // bounds. The comparison of R10 with 0 is exact because the caller passes either 0 or
            // 900. How far a candidate reaches along the run is settled later, when the pieces are
            // placed.
            bool between = false;
            for (const auto& [lo, hi] : rects)
                between |= e.R10 == 0 ? (lo.Y < c.P1.Y && c.P1.Y < hi.Y) : (lo.X < c.P1.X && c.P1.X < hi.X);
            if (between) cand.push_back(c);
        }
        // Each column turned square to the run offers its face on this side as a segment, shifted
        // out by half the new member's width so that it is collinear with candidates running flush
        // past the column.
        std::vector<TSegment2D> faces;
        for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
            const TColmRec c = Building.Columns[i];
            const Double lo = Building.LevelHeight(c.FloorLo) + c.Z1, hi = Building.LevelHeight(c.FloorHi) + c.Z2;
            if (!BandMeets(lo, hi, bandLo, bandHi) || !AngleMultipleOf(c.Angle, e.R10, 900)) continue;
            // A column turned a quarter against the run swaps its roles: its depth then lies along
            // the run and its width across it.
            const bool par = AngleMultipleOf(c.Angle, e.R10, 1800);
            const Double span = par ? c.Width : c.Depth, dist = (W + (par ? c.Depth : c.Width)) / 2;
            const TPoint2D mid = Along(c.Pos, side, dist);
            faces.push_back({Along(mid, e.R10, -span / 2), Along(mid, e.R10, span / 2)});
        }
        for (TSegment2D& c : cand)
            for (const TSegment2D& f : faces)
                if (OnOneLine(c, f, 0)) Hull(c, f);
        // The same for members running across: their end on this side is a segment as long as the
        // member is wide. Here a gap up to the clearance C is passed on, while the column faces
        // above get none.
        std::vector<TSegment2D> ends;
        for (const TMemberLine& l : gMemberLines) {
            if (skipSleepers && l.Kind == kKindSleeper) continue;
            if (!SameDir(Dir1800(l.P1, l.P2), e.X10)) continue;
            Double lo = 0, hi = 0;
            entryBand(l, lo, hi);
            if (!BandMeets(lo, hi, bandLo, bandHi)) continue;
            const Double len = Pt_Dist(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
            const TPoint2D mid = Along(Pt_Mid(l.P1, l.P2), side, (len + W) / 2);
            ends.push_back({Along(mid, e.R10, -l.Width / 2), Along(mid, e.R10, l.Width / 2)});
        }
        for (TSegment2D& c : cand)
            for (const TSegment2D& f : ends)
                if (OnOneLine(c, f, C)) Hull(c, f);
        // Merges collinear candidates from the back. The hull goes to the lower index n, which is
        // still compared with those below it when j gets there; the last entry fills the hole at
        // j, so nothing else shifts. The break is needed because cand[j] is no longer the line
        // that was just merged.
        for (size_t j = cand.size(); j-- > 1;) {
            for (size_t n = j; n-- > 0;) {
                if (!OnOneLine(cand[j], cand[n], C)) continue;
                TSegment2D h = cand[j];
                Hull(h, cand[n]);
                cand[n] = h;
                cand[j] = cand.back();
                cand.pop_back();
                break;
            }
        }
        for (const TSegment2D& c : cand) {
            const TPoint2D A = c.P1, B = c.P2;
            // A point where the piece must end, and how far before it: half the crossing member's
            // width plus the clearance, or 0 at a free end.
            struct TStop {
                TPoint2D P;
                Double Back;
            };
            std::vector<TStop> stops;
            bool coverA = false, coverB = false;
            for (const TMemberLine& l : gMemberLines) {
                if (!SameDir(Dir1800(l.P1, l.P2), e.X10)) continue;
                // With the setting on, side joists run over sleepers uncut, but ledgers are still
                // stopped by them.
                if (e.Kind == kKindJoist && skipSleepers && l.Kind == kKindSleeper) continue;
                Double lo = 0, hi = 0;
                entryBand(l, lo, hi);
                if (!BandMeets(lo, hi, bandLo, bandHi)) continue;
                TPoint2D x{};
                const int32_t r = Seg_Cross(l.P1, l.P2, A, B, x);
                if (r < 0 || (r & 1) == 0) continue;
                const Double back = l.Width / 2 + C;
                // The crossing point may lie beyond an end of the candidate by up to the set-back,
                // so a member standing just past the end still trims it.
                if (!LessEqEps(DistancePointSegment(A.X, A.Y, B.X, B.Y, x.X, x.Y), back, 1e-4L)) continue;
                stops.push_back({x, back});
                coverA |= LessEqEps(Pt_Dist(x.X, x.Y, A.X, A.Y), back, 1e-4L);
                coverB |= LessEqEps(Pt_Dist(x.X, x.Y, B.X, B.Y), back, 1e-4L);
            }
            // An end that no crossing member covers becomes a stop itself, without set-back, so
            // the outermost piece reaches the full end.
            if (!coverA) stops.push_back({A, 0});
            if (!coverB) stops.push_back({B, 0});
            std::stable_sort(stops.begin(), stops.end(), [&](const TStop& p, const TStop& q) {
                return Pt_Dist(p.P.X, p.P.Y, A.X, A.Y) < Pt_Dist(q.P.X, q.P.Y, A.X, A.Y);
            });
            // Each pair of neighbouring stops bounds one piece, kept only if something remains
            // after both set-backs. Stops 1000 apart with set-backs of 60 and 0 leave a piece of
            // 940; 50 apart they leave none.
            for (size_t i = 0; i + 1 < stops.size(); ++i) {
                const TStop& p = stops[i];
                const TStop& q = stops[i + 1];
                if (!LessEps(p.Back + q.Back, Pt_Dist(p.P.X, p.P.Y, q.P.X, q.P.Y), 1e-4L)) continue;
                const Double l = Pt_Dist(A.X, A.Y, B.X, B.Y);
                if (l == 0) continue;
                const TPoint2D u{(B.X - A.X) / l, (B.Y - A.Y) / l};
                const TPoint2D a{p.P.X + u.X * p.Back, p.P.Y + u.Y * p.Back};
                const TPoint2D b{q.P.X - u.X * q.Back, q.P.Y - u.Y * q.Back};
                if (e.Kind == kKindJoist) {
                    bool meets = false;
                    // A candidate can run far beyond the area, so only the pieces that meet one of
                    // the rectangles are placed.
                    for (const auto& [lo, hi] : rects) meets |= Seg_CrossRect(a, b, lo, hi);
                    if (meets)
                        PlaceJoist(Building, a, b, mem.Material, mem.WCode, mem.HCode, Floor, W, mem.H, e.T - floorH,
                                   C);
                } else {
                    // A ledger piece is placed only where a joist line passes through it; a touch
                    // at an end of either line does not count. The planned joist lines are used
                    // because the joists themselves are placed after the ledgers.
                    bool crosses = false;
                    for (const TSegment2D& j : joistLines) {
                        TPoint2D x{};
                        crosses |= Seg_Cross(a, b, j.P1, j.P2, x) == 3 && !Pt_Near(x, a) && !Pt_Near(x, b) &&
                                   !Pt_Near(x, j.P1) && !Pt_Near(x, j.P2);
                    }
                    if (crosses)
                        PlaceJoistLedgers(Building, a, b, mem.Material, e.T - floorH, mem.H, W, Floor, mem.WCode,
                                          mem.HCode);
                }
            }
        }
    }
}

}  // namespace

// N counts every position, including those that no longer fit into Out, so a call with an empty
// span gives the size needed for a second call. By count, the spaces are equal and the edges stay
// free: from 0 to 900 with a count of 2 gives 300 and 600.
void AreaJoistPositions(Double Lo, Double Hi, Double Origin, Double Pitch, bool ByCount, Integer Count,
                        std::span<Double> Out, Integer& N) {
    N = 0;
    auto put = [&](Double x) {
        if (N < static_cast<Integer>(Out.size())) Out[static_cast<size_t>(N)] = x;
        ++N;
    };
    // More joists than this across one rectangle (100 m at a centimetre) is
    // no plan's count or pitch: the positions end there.
    constexpr Integer kMaxPositions = 10000;
    if (ByCount) {
        for (Integer i = 1; i <= Count && i <= kMaxPositions; ++i) put(Lo + i * (Hi - Lo) / (Count + 1));
        return;
    }
    // A stored region can hold a pitch of 0 or below: no step would ever
    // leave the rectangle.
    if (!(Pitch > 0)) return;
    // Starts on the pitch grid through Origin near Lo and steps until strictly past it, so no
    // joist falls on either edge. With Origin 0, Pitch 300, Lo 900 and Hi 1800, x starts at 900
    // and the positions are 1200 and 1500.
    Double x = DivTol(Lo - Origin, Pitch, 1e-11L) * Pitch + Origin;
    for (int k = 0; !(x > Lo); ++k) {
        if (k == 4) return;  // a pitch below the coordinates' own step never leaves Lo
        x += Pitch;
    }
    for (; x < Hi && N < kMaxPositions; x += Pitch) put(x);
}

// At most the first 20 rectangles are used; further ones are ignored. Their corners may come in
// any order. Ledgers are laid first, then the joists, then the side joists.
void GenerateJoistsInArea(BuildingModel& Building, Byte Floor, std::span<const TSegment2D> Rects,
                          const TAreaJoistSettings& S) {
    std::vector<TSegment2D> lines;
    lines.reserve(20);
    std::vector<Double> pos;
    std::vector<std::pair<TPoint2D, TPoint2D>> rects;
    for (const TSegment2D& r : Rects.first(std::min<size_t>(Rects.size(), 20))) {
        TPoint2D lo{std::min(r.P1.X, r.P2.X), std::min(r.P1.Y, r.P2.Y)};
        TPoint2D hi{std::max(r.P1.X, r.P2.X), std::max(r.P1.Y, r.P2.Y)};
        FitToMembersOnEdges(lo, hi, S.AlongX);
        rects.emplace_back(lo, hi);
        const Double a = S.AlongX ? lo.Y : lo.X, b = S.AlongX ? hi.Y : hi.X;
        Integer n = 0;
        // The first call only counts, the second fills. Both must get the same arguments, or pos
        // would not match n.
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, {}, n);
        pos.assign(static_cast<size_t>(std::max<Integer>(n, 0)), 0);
        AreaJoistPositions(a, b, S.AlongX ? S.Origin.Y : S.Origin.X, S.Pitch, S.ByCount, S.Count, pos, n);
        for (Double p : pos) {
            if (S.AlongX) lines.push_back({{lo.X, p}, {hi.X, p}});
            else lines.push_back({{p, lo.Y}, {p, hi.Y}});
        }
    }
    const Double joistDir = S.AlongX ? 0 : 900, otherDir = S.AlongX ? 900 : 0;
    const Double top = Building.LevelHeight(Floor) + S.JoistTop;
    if (S.Ledgers) {
        // A ledger under the joists has its top at their underside, shifted by the offset: joist
        // top 3000, height 60 and offset 5 give 2945. Otherwise both tops are level.
        const Double t = S.LedgerUnderJoist ? top - S.Joist.H + S.LedgerOffset : top;
        LayEdgeMembers(Building, Floor, {97, &S.Ledger, t, otherDir, joistDir}, rects, lines);
    }
    // Taken before the first new joist, so that PlaceJoistLine gets the same count for every line
    // and can tell the earlier joists from this call's.
    const Integer existing = Building.Joists.Count();
    for (const TSegment2D& l : lines)
        PlaceJoistLine(Building, existing, Floor, l.P1, l.P2, S.Joist.Material, S.Joist.WCode, S.Joist.HCode, S.Joist.W,
                       S.Joist.H, S.JoistTop, S.Joist.Clr, S.JoistKind);
    if (S.SideJoists) LayEdgeMembers(Building, Floor, {96, &S.SideJoist, top, joistDir, otherDir}, rects, lines);
}

void MasterSectionSizes(Integer WCode, Integer HCode, Double& W, Double& H) {
    W = static_cast<Double>(SizeRowInner100(1, WCode));
    H = static_cast<Double>(SizeRowInner100(2, HCode));
}

// Returns the first problem found, or an empty string. Side joists and ledgers are checked only
// when they are switched on, so unused codes do not block the rest.
std::string AreaJoistSizeProblem(const TAreaJoistSettings& S, const std::string& Cannot) {
    if (std::string p = SectionSizeProblem(S.Joist.WCode, S.Joist.HCode, "根太", Cannot); !p.empty()) return p;
    if (S.SideJoists)
        if (std::string p = SectionSizeProblem(S.SideJoist.WCode, S.SideJoist.HCode, "際根太", Cannot); !p.empty())
            return p;
    if (S.Ledgers) return SectionSizeProblem(S.Ledger.WCode, S.Ledger.HCode, "根太掛", Cannot);
    return {};
}

// The record holds master codes, not sections, so widths and heights are looked up again on each
// call. The slot numbers must stay matched with StoreAreaJoistSettings.
TAreaJoistSettings AreaJoistSettingsOf(const TKerabaAreaRec& R) {
    TAreaJoistSettings s;
    const TKerabaCodeTriple j = R.JoistCodes.get(0);
    s.Joist.Material = j.Code[0];
    s.Joist.WCode = j.Code[1];
    s.Joist.HCode = j.Code[2];
    s.AlongX = R.JoistInts.get(0) != 0;
    s.ByCount = R.JoistInts.get(1) != 0;
    s.Count = R.JoistInts.get(2);
    s.JoistKind = static_cast<Byte>(R.JoistInts.get(3));
    s.Origin = {R.JoistValues.get(0), R.JoistValues.get(1)};
    s.Pitch = R.JoistValues.get(2);
    s.JoistTop = R.JoistValues.get(3);
    s.Joist.Clr = R.JoistValues.get(4);
    MasterSectionSizes(s.Joist.WCode, s.Joist.HCode, s.Joist.W, s.Joist.H);
    for (auto [slot, member] : {std::pair<size_t, TAreaMember*>{1, &s.SideJoist}, {2, &s.Ledger}}) {
        const TKerabaCodeTriple c = R.JoistCodes.get(slot);
        member->Material = c.Code[0];
        member->WCode = c.Code[1];
        member->HCode = c.Code[2];
        MasterSectionSizes(member->WCode, member->HCode, member->W, member->H);
    }
    s.SideJoists = R.JoistInts.get(4) != 0;
    s.Ledgers = R.JoistInts.get(5) != 0;
    s.LedgerUnderJoist = R.JoistInts.get(6) == 1;
    s.SideJoist.Clr = R.JoistValues.get(5);
    s.Ledger.Clr = R.JoistValues.get(6);
    s.LedgerOffset = R.JoistValues.get(7);
    // Must follow the master lookup, which would otherwise overwrite the separately stored height.
    // The ledger height under the joists then follows this value too.
    if (R.JoistInts.get(7) == 1) s.Joist.H = R.JoistValues.get(8);
    return s;
}

// Widths and heights in S are not stored. A joist height that differs from its master survives
// only through HeightChoice 1 together with SecondH.
void StoreAreaJoistSettings(TKerabaAreaRec& R, const TAreaJoistSettings& S, Byte HeightChoice, Double SecondH) {
    R.JoistCodes.set(0, TKerabaCodeTriple{{S.Joist.Material, S.Joist.WCode, S.Joist.HCode}});
    R.JoistInts.set(0, S.AlongX ? 1 : 0);
    R.JoistInts.set(1, S.ByCount ? 1 : 0);
    R.JoistInts.set(2, S.Count);
    R.JoistInts.set(3, S.JoistKind);
    R.JoistInts.set(7, HeightChoice);
    R.JoistCodes.set(1, TKerabaCodeTriple{{S.SideJoist.Material, S.SideJoist.WCode, S.SideJoist.HCode}});
    R.JoistCodes.set(2, TKerabaCodeTriple{{S.Ledger.Material, S.Ledger.WCode, S.Ledger.HCode}});
    R.JoistInts.set(4, S.SideJoists ? 1 : 0);
    R.JoistInts.set(5, S.Ledgers ? 1 : 0);
    R.JoistInts.set(6, S.LedgerUnderJoist ? 1 : 0);
    R.JoistValues.set(5, static_cast<Double>(S.SideJoist.Clr));
    R.JoistValues.set(6, static_cast<Double>(S.Ledger.Clr));
    R.JoistValues.set(7, static_cast<Double>(S.LedgerOffset));
    R.JoistValues.set(0, static_cast<Double>(S.Origin.X));
    R.JoistValues.set(1, static_cast<Double>(S.Origin.Y));
    R.JoistValues.set(2, static_cast<Double>(S.Pitch));
    R.JoistValues.set(3, static_cast<Double>(S.JoistTop));
    R.JoistValues.set(4, static_cast<Double>(S.Joist.Clr));
    R.JoistValues.set(8, static_cast<Double>(SecondH));
}

// Region counts from 1; a number outside the table, or an outline of fewer than three points,
// changes nothing. Joists are not trimmed to the outline: a piece stays or goes whole, depending
// on its middle.
void JoistsInArea(BuildingModel& Building, Integer Region, bool DeleteOld) {
    if (Region < 1 || Region > Building.KerabaAreas.Count()) return;
    const TKerabaAreaRec r = Building.KerabaAreas[Region];
    const int32_t count = r.PointCount;
    // PointCount is used as the last index, not as a number of points: 3 reads points 0 to 3. The
    // clamp limits the outline to 51 points.
    const int32_t last = std::clamp<int32_t>(count, 0, 50);
    std::vector<TPoint2D> outline;
    for (int32_t i = 0; i <= last; ++i) {
        const TPoint3D p = r.Points.get(static_cast<size_t>(i));
        outline.push_back({p.X, p.Y});
    }
    if (outline.size() < 3) return;
    // Closes the ring if the stored points do not, so the number of edges is one less than the
    // number of points.
    if (!Pt_Near(outline.front(), outline.back())) outline.push_back(outline.front());
    const int32_t edges = static_cast<int32_t>(outline.size()) - 1;
    auto inside = [&](const TSegment2D& s) {
        return Poly_PointInside(Pt_Mid(s.P1, s.P2), outline.data(), edges) == 3;
    };
    // Sets the mark of each joist from the given index on to 1 or 0, overwriting what it held, and
    // tells whether any is marked so that an empty deletion is skipped. Earlier joists keep their
    // marks.
    auto markJoists = [&](int32_t from, bool in) {
        bool any = false;
        for (int32_t i = from; i <= Building.Joists.Count(); ++i) {
            TJoistRec j = Building.Joists[i];
            j.Mark = inside(j.Line) == in ? 1 : 0;
            any |= j.Mark == 1;
            Building.Joists[i] = j;
        }
        return any;
    };
    auto markLedgers = [&](int32_t from, bool in) {
        bool any = false;
        for (int32_t i = from; i <= Building.JoistLedgers.Count(); ++i) {
            TJoistLedgerRec l = Building.JoistLedgers[i];
            l.Mark = inside(l.Line) == in ? 1 : 0;
            any |= l.Mark == 1;
            Building.JoistLedgers[i] = l;
        }
        return any;
    };
    ClearSelect_Joists(Building);
    ClearSelect_JoistLedgers(Building);
    if (DeleteOld) {
        if (markJoists(1, true)) DeleteMarked_Joists(Building);
        if (markLedgers(1, true)) DeleteMarked_JoistLedgers(Building);
    }
    // Counted after the old members are deleted, since deletion shortens the tables; the records
    // behind these counts are then the new ones.
    const int32_t joists = Building.Joists.Count(), ledgers = Building.JoistLedgers.Count();
    TPoint2D mn{}, mx{};
    Poly_Extent(outline.data(), static_cast<int32_t>(outline.size()), mn, mx);
    const TSegment2D rect[] = {{mn, mx}};
    GenerateJoistsInArea(Building, static_cast<Byte>(r.Floor), rect, AreaJoistSettingsOf(r));
    // The marking below covers only the new records, so a mark left on an older one would have it
    // deleted along with them.
    ClearSelect_Joists(Building);
    ClearSelect_JoistLedgers(Building);
    if (markJoists(joists + 1, false)) DeleteMarked_Joists(Building);
    if (markLedgers(ledgers + 1, false)) DeleteMarked_JoistLedgers(Building);
}
