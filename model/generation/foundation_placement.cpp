/*
 * Places foundation members where nothing of their kind stands yet. Strips, blocks and ground
 * beams share one path: existing members are turned into the new line's own frame, become covered
 * spans along it, and the gaps between the sorted spans are handed to a callback that links the
 * ends and appends a record. The span list keeps an index beside its items once it grows, and
 * sorting drops that index. Dampers and posts are single members, tested against their neighbours
 * and either refused or appended.
 */
#include "model/generation/foundation_placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/exchange_sort.h"
#include "geometry/tolerance.h"
#include "model/edits/member_end_linking.h"
#include "model/generation/placement_geometry.h"
#include "model/edits/strip_foundation_cells.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"

namespace {

constexpr Extended kEps = 1e-4L;
constexpr Double kMinPiece = 1000;  // 10 mm

using TRing = std::array<TPoint2D, 5>;

TRing LineRing(const TPoint2D& a, const TPoint2D& b, Double w) {
    TRing r{};
    MemberOutline(a, b, w, r, 0, 0);
    return r;
}

enum class TFamily { Strip, Block, GroundBeam };

// What covers a span of the line: a strip foundation or ground beam, or a block.
enum TSpanKind : Byte { kSpanFoundation = 1, kSpanBlock = 2 };

// Gathers the members that hang over one end of the line without crossing its full width. The
// start values are reversed extremes, so the first Take sets both; Count later decides which of
// the two edges becomes the new end.
struct TSide {
    Double Min = 2147483647.0, Max = -2147483647.0;
    int Count = 0;
    void Take(Double lo, Double hi) {
        if (lo < Min) Min = lo;
        if (hi > Max) Max = hi;
        ++Count;
    }
};

// The line seen from its start point: distances along it run from 0 to Len, across it from -W/2 to
// W/2. A10 is in tenths of a degree, so the 900 and 1800 in MemberInFrame are a right angle and a
// half turn.
struct TLineFrame {
    TPoint2D S;
    Double Theta, A10, Len, W;
};

// The along and across halves and midpoint of an existing member in the new
// line's frame; false when it is not at a right angle or parallel to it.
bool MemberInFrame(const TLineFrame& f, const TSegment2D& line, Double width, TPoint2D& uv, Double& hA, Double& hB,
                   bool& parallel) {
    Double ai = PlacementDirection10(line.P1, line.P2);
    // A skew member is left out altogether and therefore covers nothing of the line.
    if (!AngleMultipleOf(ai, f.A10, 900)) return false;
    parallel = AngleMultipleOf(ai, f.A10, 1800);
    uv = ToLocalFrame(Pt_Mid(line.P1, line.P2), f.S, f.Theta);
    Double half = Pt_Dist(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y) / 2;
    // A member 40000 long and 1500 wide gives hA 20000 and hB 750 when parallel, hA 750 and hB
    // 20000 when at a right angle.
    hA = parallel ? half : width / 2;
    hB = parallel ? width / 2 : half;
    return true;
}

// Sorts the members that meet the line into three groups. A parallel one, or one crossing the full
// width, covers a span; one reaching only part of the way across counts only if it hangs over an
// end, and then goes to that end's side. A partial one between the ends leaves the line uncut.
template <class Table>
// Candidates, when given, are the records (ascending) that can meet the line;
// without them every record is read.
void CollectFamily(const TLineFrame& f, Table& table, Byte spanKind, TCoveredSpanList& spans, TSide& startSide,
                   TSide& endSide, const std::vector<int32_t>* candidates = nullptr) {
    const Double W = f.W, s0 = 0, s1 = f.Len;
    const int32_t n = candidates ? static_cast<int32_t>(candidates->size()) : table.Count();
    for (int32_t k = 0; k < n; ++k) {
        auto r = table[candidates ? (*candidates)[static_cast<size_t>(k)] : k + 1];
        TPoint2D uv{};
        Double hA = 0, hB = 0;
        bool parallel = false;
        if (!MemberInFrame(f, r.Line, r.Width, uv, hA, hB, parallel)) continue;
        // Along the line a member has to reach past an end by more than the tolerance; one that
        // merely ends at the start point is ignored. Across the line, in the next test, touching
        // is enough.
        if (!(LessEps(s0, uv.X + hA, kEps) && LessEps(uv.X - hA, s1, kEps))) continue;
        bool touches = LessEqEps(uv.Y - hB, W / 2, kEps) && LessEqEps(-W / 2, uv.Y + hB, kEps);
        if (!touches) continue;
        if (parallel) {
            AddCoveredSpan(spans, spanKind, uv.X - hA, uv.X + hA);
        } else if (LessEqEps(uv.Y - hB, -W / 2, kEps) && LessEqEps(W / 2, uv.Y + hB, kEps)) {
            AddCoveredSpan(spans, spanKind, uv.X - hA, uv.X + hA);
        } else if (LessEps(uv.X - hA, s0, kEps)) {
            // A short member hanging over both ends is taken here, since the start is asked first.
            startSide.Take(uv.X - hA, uv.X + hA);
        } else if (LessEps(s1, uv.X + hA, kEps)) {
            endSide.Take(uv.X - hA, uv.X + hA);
        }
    }
}

Double GroundBeamTopUnder(const BuildingModel& Building, const TRing& piece) {
    for (int32_t i = 1; i <= Building.GroundBeams.Count(); ++i) {
        TGroundBeamRec g = Building.GroundBeams[i];
        TRing r = LineRing(g.Line.P1, g.Line.P2, g.Width);
        // The first beam in table order that overlaps the piece decides, even if a later one is
        // higher.
        if (Poly_OverlapSingle(piece.data(), 5, r.data(), 5) != 0) return g.Attr25;
    }
    return 0;
}

// The highest top of the mats under the piece, 0 with none; a mat whose top
// lies below ground gives that top, as the posts standing on it take it.
Double MatTopUnder(const BuildingModel& Building, const TRing& piece) {
    Double best = -2147483647.0;
    bool found = false;
    for (int32_t i = 1; i <= Building.BetaKiso.Count(); ++i) {
        TBetaKisoRec b = Building.BetaKiso[i];
        TRing r{};
        RectOutline(b.P1, b.P2, r, true);
        if (Poly_OverlapSingle(piece.data(), 5, r.data(), 5) == 0) continue;
        Double top = MatTopLevel(b);
        // The first mat is taken whatever its top; after that only a top higher by more than the
        // tolerance replaces it.
        if (!found || GreaterEps(top, best, kEps)) best = top;
        found = true;
    }
    return found ? best : 0;
}

// A sill or sleeper running along the piece and over its midpoint.
bool SupportsPiece(const TSillRec& s, const TPoint2D& a, const TPoint2D& b) {
    // Two signed distances from the piece's line show both direction and offset: they must agree
    // within 10 units (0.1 mm) and neither may exceed half the member's width.
    Double d1 = Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, s.Line.P1.X, s.Line.P1.Y);
    Double d2 = Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, s.Line.P2.X, s.Line.P2.Y);
    if (!(std::fabs(d1 - d2) < 10)) return false;
    if (std::fabs(d1) > s.Width / 2 || std::fabs(d2) > s.Width / 2) return false;
    Double len = Pt_Dist(a.X, a.Y, b.X, b.Y);
    // A piece without length has no direction; leaving here keeps the division below from dividing
    // by zero.
    if (len == 0) return false;
    Double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
    Double t1 = (s.Line.P1.X - a.X) * ux + (s.Line.P1.Y - a.Y) * uy;
    Double t2 = (s.Line.P2.X - a.X) * ux + (s.Line.P2.Y - a.Y) * uy;
    // The member may have been drawn against the piece, so its ends are put in rising order before
    // the overlap along the piece is tested.
    if (t1 > t2) std::swap(t1, t2);
    if (LessEps(len, t1, kEps) || LessEps(t2, 0, kEps)) return false;
    TPoint2D mid = Pt_Mid(a, b);
    return DistancePointSegment(s.Line.P1.X, s.Line.P1.Y, s.Line.P2.X, s.Line.P2.Y, mid.X, mid.Y) < s.Width / 2;
}

Double SupportLevelOver(const BuildingModel& Building, const TPoint2D& a, const TPoint2D& b) {
    Double level1 = Building.LevelHeight(1);
    for (auto* t : {&Building.Sills, &Building.Sleepers}) {
        for (int32_t i = 1; i <= t->Count(); ++i) {
            TSillRec s = (*t)[i];
            // The level is that of the member's underside: with Z 0 and Depth 10500 it lies 10500
            // below level 1. Sills are read before sleepers and the first match ends the search,
            // so a sleeper counts only where no sill fits.
            if (SupportsPiece(s, a, b)) return level1 + (s.Z - s.Depth);
        }
    }
    return level1;
}

// Splits the line into its uncovered pieces, calls append for each and returns how many there
// were. The spans are complete before the first call, so append may add to the very tables that
// were read, and the pieces do not block one another. A result of 0 means no piece was long
// enough.
template <class Append>
Integer PlaceAlongLine(BuildingModel& Building, TFamily family, const TPoint2D& StartPt, const TPoint2D& EndPt,
                       Double W, Append append, TStripFoundationCells* cells = nullptr) {
    TLineFrame f{StartPt, Pt_Angle(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y), 0,
                 Pt_Dist(StartPt.X, StartPt.Y, EndPt.X, EndPt.Y), W};
    f.A10 = PlacementDirection10(StartPt, EndPt);
    TCoveredSpanList spans;
    TSide startSide, endSide;
    Double s0 = 0, s1 = f.Len;

    if (family == TFamily::Block) {
        for (int32_t i = 1; i <= Building.NunoKiso.Count(); ++i) {
            TNunoKisoRec r = Building.NunoKiso[i];
            TPoint2D uv{};
            Double hA = 0, hB = 0;
            bool parallel = false;
            if (!MemberInFrame(f, r.Line, r.Width, uv, hA, hB, parallel)) continue;
            // For blocks a foundation has to overlap the width, not just touch it, but any such
            // overlap covers its span, even when it reaches only part of the way across. The end
            // sides are filled by other blocks only.
            if (LessEps(s0, uv.X + hA, kEps) && LessEps(uv.X - hA, s1, kEps) && LessEps(uv.Y - hB, W / 2, kEps) &&
                LessEps(-W / 2, uv.Y + hB, kEps))
                AddCoveredSpan(spans, kSpanFoundation, uv.X - hA, uv.X + hA);
        }
        CollectFamily(f, Building.KisoBlocks, kSpanBlock, spans, startSide, endSide);
    } else if (family == TFamily::Strip) {
        // A foundation counts where it comes within half the two widths.
        CollectFamily(f, Building.NunoKiso, kSpanFoundation, spans, startSide, endSide,
                      cells ? &cells->Near(StartPt, EndPt, W / 2) : nullptr);
    } else {
        CollectFamily(f, Building.GroundBeams, kSpanFoundation, spans, startSide, endSide);
    }

    auto counts = [&](const TCoveredSpan& s) {
        return s.Kind == kSpanFoundation || (family == TFamily::Block && s.Kind == kSpanBlock);
    };
    // With no member at the start side, the start moves to the farthest upper end among the spans
    // lying over it. With W 15000 and spans -2000..3000 and -1000..4000, d goes from 15000 to
    // -3000 and then to -4000, so s0 becomes 4000. A span ending lower than the one already taken
    // fails the test, because d has shrunk.
    if (startSide.Count == 0) {
        Double d = W;
        bool hit = false;
        for (const TCoveredSpan& s : spans.Items) {
            if (!counts(s)) continue;
            if (LessEqEps(s.Lo, s0, kEps) && LessEqEps(s0, s.Hi + d, kEps)) {
                d = s0 - s.Hi;
                hit = true;
            }
        }
        if (hit) s0 -= d;
    } else {
        // A single member at the corner is run through to its outer edge: one at -5000..5000 moves
        // the start to -5000. With two or more the start draws back to their highest upper edge
        // instead.
        s0 = startSide.Count == 1 ? startSide.Min : startSide.Max;
    }
    // The mirror of the start: without side members the end moves back to the lowest Lo among the
    // spans over it, and a single side member extends it to that member's outer edge.
    if (endSide.Count == 0) {
        Double d = -W;
        bool hit = false;
        for (const TCoveredSpan& s : spans.Items) {
            if (!counts(s)) continue;
            if (LessEqEps(s.Lo + d, s1, kEps) && LessEqEps(s1, s.Hi, kEps)) {
                d = s1 - s.Lo;
                hit = true;
            }
        }
        if (hit) s1 -= d;
    } else {
        s1 = endSide.Count == 1 ? endSide.Max : endSide.Min;
    }
    // The end points go in as spans of their own: the boundaries of the pieces.
    spans.Items.push_back({s0, s0, 0, 1});
    // The two markers are pushed straight into the list, because AddCoveredSpan would drop one
    // that lies inside a span. The sort that follows clears the index, so it need not know of
    // them.
    spans.Items.push_back({s1, s1, 0, 1});
    SortCoveredSpans(spans);
    const auto& v = spans.Items;

    Integer count = 0;
    // A line of 100000 crossed by a foundation at 40000..55000 has the markers 0 and 100000 around
    // that span and gives two pieces, 0..40000 and 55000..100000. A gap of exactly 1000 is kept; a
    // shorter or negative one is skipped.
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (!LessEqEps(kMinPiece, v[i + 1].Lo - v[i].Hi, kEps)) continue;
        // A line lying wholly on existing members has its ends moved past
        // each other; the stretch between them is covered, not free.
        if (LessEps(v[i].Hi, s0, kEps) || LessEps(s1, v[i + 1].Lo, kEps)) continue;
        TPoint2D a = FromLocalFrame({v[i].Hi, 0}, f.S, f.Theta);
        TPoint2D b = FromLocalFrame({v[i + 1].Lo, 0}, f.S, f.Theta);
        append(a, b);
        ++count;
    }
    return count;
}

}  // namespace

namespace {

// Up to this many spans a new one reads them all.
constexpr size_t cScanSpans = 16;
// Spans longer than this (1 m) are read by every new one; the others only
// by one whose lower end comes within this of theirs.
constexpr Double cShortSpan = 100000;
// Past both tolerances of the nesting tests (an end within kEps).
constexpr Double cSpanSlack = 1;

// The span the new one nests in (1) or holds (2), else 0.
int Nesting(const TCoveredSpan& S, Double Lo, Double Hi) {
    // Equal spans answer 1, so adding a duplicate changes nothing.
    if (LessEqEps(S.Lo, Lo, kEps) && LessEqEps(Hi, S.Hi, kEps)) return 1;
    if (LessEqEps(Lo, S.Lo, kEps) && LessEqEps(S.Hi, Hi, kEps)) return 2;
    return 0;
}

// Either nesting needs the two spans' extents, widened by the tolerance, to
// meet; a span with an end that is not a number nests nowhere.
bool Indexable(const TCoveredSpan& S) { return !std::isnan(S.Lo) && !std::isnan(S.Hi); }

// Files a span under its lower end, or in Long when it is over the limit; one of exactly 100000 is
// still short. The search in AddCoveredSpan relies on this bound.
void IndexSpan(TCoveredSpanList& List, int32_t I) {
    const TCoveredSpan& s = List.Items[static_cast<size_t>(I)];
    if (!Indexable(s)) return;
    if (std::fabs(s.Hi - s.Lo) > cShortSpan) List.Long.push_back(I);
    else List.ShortByLo.emplace(std::min(s.Lo, s.Hi), I);
}

// Has to run while the item still holds the ends it was filed under, since the key is worked out
// again from them. The span must be in the index: the walk over equal keys stops only at its
// number.
void UnindexSpan(TCoveredSpanList& List, int32_t I) {
    const TCoveredSpan& s = List.Items[static_cast<size_t>(I)];
    if (!Indexable(s)) return;
    if (std::fabs(s.Hi - s.Lo) > cShortSpan) {
        List.Long.erase(std::find(List.Long.begin(), List.Long.end(), I));
        return;
    }
    auto [at, end] = List.ShortByLo.equal_range(std::min(s.Lo, s.Hi));
    while (at->second != I) ++at;
    List.ShortByLo.erase(at);
}

}  // namespace

// Keeps the list free of spans that repeat what another covers: a nested one is dropped, and one
// that holds an existing span takes over its place and brings its own kind. Only the first match
// in list order is handled. Spans that merely overlap stay side by side.
void AddCoveredSpan(TCoveredSpanList& List, Byte Kind, Double Lo, Double Hi) {
    std::vector<TCoveredSpan>& v = List.Items;
    const TCoveredSpan added{Lo, Hi, 0, Kind};
    // A few spans are read one by one (the index is made past them); a new
    // span that is not a number nests nowhere.
    if (v.size() < cScanSpans || !Indexable(added)) {
        for (TCoveredSpan& s : v) {
            const int nest = Nesting(s, Lo, Hi);
            if (nest == 1) return;
            if (nest == 2) {
                // Writing over the item without touching the index is right here: below cScanSpans
                // nothing has been filed yet, and a span that is not a number never gets this far.
                s = added;
                return;
            }
        }
        v.push_back(added);
        return;
    }
    // Indexed counts the leading items already looked at, so this catches up with all that came in
    // through the scan above.
    for (; List.Indexed < v.size(); ++List.Indexed) IndexSpan(List, static_cast<int32_t>(List.Indexed));
    const Double lo = std::min(Lo, Hi) - cSpanSlack, hi = std::max(Lo, Hi) + cSpanSlack;
    // A short span starting more than 100000 below the new one ends before it begins, so it can be
    // left unread. For a new span 250000..260000 the keys read are 149999..260001, plus all long
    // spans.
    std::vector<int32_t> near(List.Long);
    for (auto at = List.ShortByLo.lower_bound(lo - cShortSpan); at != List.ShortByLo.end() && at->first <= hi; ++at)
        near.push_back(at->second);
    // Back in list order, so that the same first match wins as when the items are read one by one.
    std::sort(near.begin(), near.end());
    for (const int32_t i : near) {
        TCoveredSpan& s = v[static_cast<size_t>(i)];
        const int nest = Nesting(s, Lo, Hi);
        if (nest == 1) return;
        if (nest == 2) {
            // The order matters: the old key is removed before the ends change, and the new one is
            // filed after.
            UnindexSpan(List, i);
            s = added;
            IndexSpan(List, i);
            return;
        }
    }
    v.push_back(added);
    // The catch-up loop has made Indexed equal to the old size, which is the position of the item
    // just pushed.
    IndexSpan(List, static_cast<int32_t>(List.Indexed++));
}

void SortCoveredSpans(TCoveredSpanList& List) {
    std::vector<TCoveredSpan>& v = List.Items;
    // Sorting moves the items, so positions held in the index would point at the wrong spans; it
    // is emptied and built again if spans are added later.
    List.ShortByLo.clear();
    List.Long.clear();
    List.Indexed = 0;
    if (std::any_of(v.begin(), v.end(), [](const TCoveredSpan& S) { return std::isnan(S.Lo); })) {
        // Ends that are not numbers take no strict order: the loop itself.
        for (size_t i = 0; i + 1 < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j].Lo < v[i].Lo) std::swap(v[i], v[j]);
        return;
    }
    const std::vector<int32_t> order = ExchangeSortStrictWeak(
        static_cast<int32_t>(v.size()), [&v](int32_t A, int32_t B) { return v[static_cast<size_t>(A)].Lo < v[static_cast<size_t>(B)].Lo; });
    std::vector<TCoveredSpan> sorted;
    sorted.reserve(v.size());
    for (const int32_t i : order) sorted.push_back(v[static_cast<size_t>(i)]);
    v.swap(sorted);
}

Integer PlaceStripFoundation(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Thickness,
                             Double TopZ, TStripFoundationCells* Cells) {
    return PlaceAlongLine(
        Building, TFamily::Strip, StartPt, EndPt, Thickness,
        [&](const TPoint2D& a, const TPoint2D& b) {
            // The ends are linked before the append, while the new strip is not yet in the table.
            LinkEnds_StripFoundation(Building, a, b, Thickness / 2, Cells);
            TNunoKisoRec r{};
            r.Width = Thickness;
            r.Attr17 = GroundBeamTopUnder(Building, LineRing(a, b, Thickness));
            r.Attr25 = TopZ;
            r.Line = {a, b};
            const int32_t i = AddNunoKiso(Building, r);
            // Filing the new record lets the next line placed with the same cells find it as a
            // candidate.
            if (Cells) Cells->File(i);
        },
        Cells);
}

Integer PlaceFoundationBlocks(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Width,
                              Double Height, Double Length) {
    return PlaceAlongLine(Building, TFamily::Block, StartPt, EndPt, Width, [&](const TPoint2D& a, const TPoint2D& b) {
        LinkEnds_FoundationBlock(Building, a, b, Width / 2);
        TKisoBlockRec r{};
        r.Width = Width;
        r.Attr17 = Height;
        r.Attr25 = Length;
        r.Attr33 = 0;
        r.Attr34 = MatTopUnder(Building, LineRing(a, b, Width));
        // The block reaches from the mat under it, or 0, up to the underside of the sill or
        // sleeper over its middle, or to level 1 without one.
        r.Attr42 = SupportLevelOver(Building, a, b);
        r.Line = {a, b};
        AddKisoBlock(Building, r);
    });
}

Integer PlaceGroundBeam(BuildingModel& Building, const TPoint2D& StartPt, const TPoint2D& EndPt, Double Width,
                        Double Height, Double TopZ) {
    return PlaceAlongLine(Building, TFamily::GroundBeam, StartPt, EndPt, Width,
                          [&](const TPoint2D& a, const TPoint2D& b) {
                              LinkEnds_GroundBeam(Building, a, b, Width / 2);
                              TGroundBeamRec r{};
                              r.Width = Width;
                              r.Attr17 = Height;
                              r.Attr25 = TopZ;
                              r.Line = {a, b};
                              AddGroundBeam(Building, r);
                          });
}

namespace {

// Clearance half-size of a post: a half of the small one, a quarter of the large one.
Double PostClearance(Byte kind) { return kind == 0 ? 20000.0 / 2 : 45000.0 / 4; }

// P near the segment: within Across of its line and within Along of the
// segment at the foot of the perpendicular.
bool NearSegment(const TSegment2D& s, const TPoint2D& p, Double across, Double along) {
    TPoint2D foot{};
    // The foot is taken on the endless line, so the second test is what limits how far past the
    // segment's ends a point may lie.
    const Double d = Pt_LineFootDist(s.P1, s.P2, p, foot);
    return d < across && DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, foot.X, foot.Y) < along;
}

}  // namespace

bool PlaceDamper(BuildingModel& Building, Integer FoundationIndex, const TPoint2D& StartPt, const TPoint2D& EndPt,
                 Double DamperWidth, Double DamperHeight, Byte HeightRef, Double HeightZ) {
    if (FoundationIndex < 1 || FoundationIndex > Building.NunoKiso.Count()) return false;
    const TNunoKisoRec f = Building.NunoKiso[FoundationIndex];
    const TPoint2D a = f.Line.P1, b = f.Line.P2;
    // Rounding lets the start lie up to half a unit off the foundation's line. The end may be off
    // by 9 units but not by 10.
    const Double ds = std::nearbyint(Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, StartPt.X, StartPt.Y));
    const Double de = std::nearbyint(Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, EndPt.X, EndPt.Y));
    if (ds != 0 || !(std::fabs(de - ds) < 10)) return false;
    const TPoint2D ps = Pt_ProjectOnLine(a, b, StartPt), pe = Pt_ProjectOnLine(a, b, EndPt);
    const TPoint2D mf = Pt_Mid(a, b), md = Pt_Mid(ps, pe);
    // Tests in one step that the damper lies within the foundation's length. On a foundation
    // 0..10000 a damper 6000..9000 has its middle 2500 away with a slack of 3500 and fits; at
    // 8000..11000 it is 4500 away and is refused. A damper longer than the foundation has negative
    // slack.
    const Double slack = (Pt_Dist(a.X, a.Y, b.X, b.Y) - Pt_Dist(ps.X, ps.Y, pe.X, pe.Y)) / 2;
    if (!LessEqEps(Pt_Dist(mf.X, mf.Y, md.X, md.Y), slack, kEps)) return false;
    // The footprint has the foundation's width, not the damper's, and that width is stored in
    // Attr25, so later dampers are compared on the same terms.
    const TRing foot = LineRing(StartPt, EndPt, f.Width);
    for (int32_t i = 1; i <= Building.Dampers.Count(); ++i) {
        const TDamperRec d = Building.Dampers[i];
        const TRing other = LineRing(d.Line.P1, d.Line.P2, d.Attr25);
        if (Poly_OverlapSingle(foot.data(), 5, other.data(), 5) != 0) return false;
    }
    TDamperRec r{};
    r.Width = DamperWidth;
    r.Attr17 = DamperHeight;
    r.Attr25 = f.Width;
    r.Attr33 = HeightRef;
    r.Attr34 = HeightZ;
    r.Line = {StartPt, EndPt};
    AddDamper(Building, r);
    return true;
}

bool PlaceFoundationPost(BuildingModel& Building, const TPoint2D& PickedPt, const TPoint2D& Position, Byte PostKind,
                         Integer Material, Integer WCode, Integer HCode, Double PostW, Double PostH) {
    const Double clr = PostClearance(PostKind);
    for (int32_t i = 1; i <= Building.KisoTuka.Count(); ++i) {
        const TKisoTukaRec p = Building.KisoTuka[i];
        // Two posts need the sum of their clearances between centres: 20000 for two of kind 0,
        // 21250 for kinds 0 and 1.
        if (Pt_Dist(p.Pos.X, p.Pos.Y, Position.X, Position.Y) < PostClearance(p.Attr9) + clr) return false;
    }
    const Double level1 = Building.LevelHeight(1);
    Double lowest = 2147483647.0;
    bool above = false;
    for (auto* t : {&Building.Sills, &Building.Sleepers}) {
        for (int32_t i = 1; i <= t->Count(); ++i) {
            const TSillRec s = (*t)[i];
            const Double bottom = s.Z - s.Depth;
            // The lowest underside near the post wins, so the post does not run up past a deeper
            // sill or sleeper. The heights here are relative to level 1, which is added
            // afterwards.
            if (bottom < lowest && NearSegment(s.Line, Position, s.Width / 2 + clr, clr)) {
                lowest = bottom;
                above = true;
            }
        }
    }
    const Double top = above ? level1 + lowest : level1;
    Double best = -2147483647.0;
    bool below = false;
    for (int32_t i = 1; i <= Building.NunoKiso.Count(); ++i) {
        const TNunoKisoRec f = Building.NunoKiso[i];
        // Foundations at or above the post's top are passed over, and the mats below go on from
        // the same best, so the highest of both kinds carries the post.
        if (best < f.Attr25 && f.Attr25 < top && NearSegment(f.Line, Position, f.Width / 2 + clr, clr)) {
            best = f.Attr25;
            below = true;
        }
    }
    for (int32_t i = 1; i <= Building.BetaKiso.Count(); ++i) {
        const TBetaKisoRec b = Building.BetaKiso[i];
        const Double t = MatTopLevel(b);
        const TPoint2D c1 = b.P1, c2 = b.P2;
        if (best < t && t < top && c1.X <= Position.X && Position.X <= c2.X && c1.Y <= Position.Y &&
            Position.Y <= c2.Y) {
            best = t;
            below = true;
        }
    }
    const Double bottom = below && best < top ? best : 0;
    // Without a foundation the bottom is 0, so a post whose top is not above 0 is refused. The ID
    // is drawn only after this last refusal.
    if (!(bottom < top)) return false;
    TKisoTukaRec r{};
    r.Attr9 = PostKind;
    r.MatCode1 = Material;
    r.MatCode2 = WCode;
    r.MatCode3 = HCode;
    r.Width = PostW;
    r.Depth = PostH;
    r.Z1 = bottom;
    r.Z2 = top;
    r.Pos = Position;
    r.AttrPoint = PickedPt;
    Building.KisoTuka.ReserveNext();
    r.ID = Building.FixID.NewID(94);
    Building.KisoTuka.Append(r);
    return true;
}

// The result is true for every record, since nothing is tested here.
bool AddMatFoundationRec(BuildingModel& Building, const TBetaKisoRec& Rec) {
    // The append starts every record without a name; the mat keeps its sign.
    const int32_t i = AddBetaKiso(Building, Rec);
    Building.BetaKiso[i].Name = Rec.Name.str();
    return true;
}
