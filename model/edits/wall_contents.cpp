/*
 * Carries openings and framing members from one wall over to the one or two walls that replace it,
 * and keeps the studs in step when openings or walls go. Parts name their wall and opening by
 * identifier, while row numbers shift whenever marked rows are deleted, so records are copied out,
 * marked, deleted and appended again. A part is tested against a replacement wall's box or
 * footprint, and an opening that reaches neither wall is dropped. The passes share the kFlagMarked
 * bit, so marks left from a selection have to be cleared before they start.
 */
#include "model/edits/wall_contents.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/edits/edit_geometry.h"
#include "model/edits/marked_deletes.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"

namespace {

// Foot is the plan outline, turned with the wall; Min and Max are the axis-parallel box around it.
// For a slanted wall the box is larger, so clipping against it is looser than an overlap test
// against Foot.
struct TWallShape {
    Integer ID = 0;
    std::array<TPoint2D, 5> Foot{};
    TPoint2D Min, Max;
};

TWallShape ShapeOf(const TWallRec& w) {
    TWallShape s;
    s.ID = w.ID;
    s.Foot = EditMemberOutline(w.P1, w.P2, w.Thickness);
    // By value: the points of a packed array may sit unaligned.
    double x0 = s.Foot[0].X, y0 = s.Foot[0].Y, x1 = x0, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        double x = s.Foot[static_cast<size_t>(i)].X, y = s.Foot[static_cast<size_t>(i)].Y;
        x0 = x < x0 ? x : x0;
        y0 = y < y0 ? y : y0;
        x1 = x > x1 ? x : x1;
        y1 = y > y1 ? y : y1;
    }
    s.Min = {x0, y0};
    s.Max = {x1, y1};
    return s;
}

// Seg_Clip reads the box corners through references; plan points have no
// alignment of their own, so the corners are handed over from aligned slots.
struct alignas(8) TAlignedPoint {
    TPoint2D P;
};
// q1 and q2 are written even when the clip fails, so a caller must check the result before using
// them.
bool ClipToBox(const TWallShape& w, const TPoint2D& p1, const TPoint2D& p2, TPoint2D& q1, TPoint2D& q2) {
    TAlignedPoint c1{w.Min}, c2{w.Max}, a{p1}, b{p2}, r1{}, r2{};
    bool ok = Seg_Clip(c1.P, c2.P, a.P, b.P, r1.P, r2.P);
    q1 = r1.P;
    q2 = r2.P;
    return ok;
}

bool Marked(Cardinal flags) { return (flags & kFlagMarked) != 0; }

// Appends a copy of a framing member with all its fields; a new identifier.
int32_t AppendFraming(BuildingModel& m, const THagaraRec& v, const THagaraEndRec& codes) {
    // AddHagara supplies the row and its new identifier; the source record then overwrites
    // everything else. The mark is cleared because a marked copy would go with the next
    // DeleteMarked_WallFraming.
    int32_t i = AddHagara(m, v, false, false, false, false);
    THagaraRec r = v;
    r.ID = m.Hagara[i].ID;
    r.Flags = r.Flags & ~Cardinal(kFlagMarked);
    m.Hagara[i] = r;
    m.Hagara.Par(i) = codes;
    return i;
}

bool MullionOnWall(const THagaraRec& h, const TWallShape& w) {
    std::array<TPoint2D, 5> f;
    PointMemberOutline(h.P1, f, h.Width, h.Depth, h.Angle);
    return Poly_Overlap(f.data(), 5, w.Foot.data(), 5) != 0;
}

// A lintel or window sill clipped to the wall's box, its clipped ends moved
// back onto its own line where the box corners cut it square.
bool ClipLintel(const THagaraRec& h, const TWallShape& w, TPoint2D& q1, TPoint2D& q2) {
    if (!ClipToBox(w, h.P1, h.P2, q1, q2)) return false;
    // The probe through a box corner stands square to the clipped piece and reaches 1000 units (10
    // mm) to either side. A corner farther than that from the member's line gives no crossing and
    // moves no end.
    double ang = Pt_Angle(q1.X, q1.Y, q2.X, q2.Y) + static_cast<double>(cPi) / 2;
    for (const TPoint2D& c : {w.Min, w.Max}) {
        TPoint2D a = Pt_Polar(c, ang, 1000), b = Pt_Polar(c, ang, -1000);
        TPoint2D x;
        if (Seg_Cross(a, b, h.P1, h.P2, x) == -1) continue;
        double d1 = Pt_Dist(q1.X, q1.Y, x.X, x.Y), d2 = Pt_Dist(q2.X, q2.Y, x.X, x.Y);
        // Only an end the box cut moves; an end inside the wall stays where it is.
        TPoint2D& near = d1 < d2 ? q1 : q2;
        // An end within 1e-4 of P1 or P2 is the member's own. With P1 at X 0, P2 at X 3000 and the
        // box ending at X 2000, q1 stays at 0 and only q2 can move.
        bool cut = !EqualEps(Pt_Dist(near.X, near.Y, h.P1.X, h.P1.Y), 0, 1e-4) &&
                   !EqualEps(Pt_Dist(near.X, near.Y, h.P2.X, h.P2.Y), 0, 1e-4);
        if (cut) near = x;
    }
    return true;
}

}  // namespace

// The row index travels in the list's object slot and holds only until framing rows are next
// deleted.
void FindOpeningFraming(const BuildingModel& Building, Integer OpeningID, TStringList& List) {
    List.Clear();
    auto& t = Building.Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THagaraRec h = t[i];
        if (h.OpeningID == OpeningID && (h.FrameKind == kFrameMadoMagusa || h.FrameKind == kFrameMadodai ||
            h.FrameKind == kFrameHodate))
            List.AddObject("", i);
    }
}

Integer FindWallIndexOrNone(const BuildingModel& Building, Integer WallID) {
    auto& t = Building.Walls;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if (t[i].ID == WallID) return i;
    return -1;
}

// Three passes: openings with their framing, then framing on the old wall itself, then the studs
// of replacement walls that own no opening. An opening from X 1000 to 3000 over boxes meeting at X
// 2000 keeps its row for 1000 to 2000 and gets an appended copy for 2000 to 3000, each with Width
// 1000; the result then has bit 2 set. A brace split as well makes it 2 | 4 = 6. Records past the
// second in NewWalls are ignored.
Cardinal MoveWallContents(BuildingModel& m, Integer OldWallID, std::span<const TWallRec> NewWalls) {
    std::vector<TWallShape> walls;
    for (const TWallRec& w : NewWalls.first(std::min<size_t>(NewWalls.size(), 2))) walls.push_back(ShapeOf(w));
    ClearSelect_Openings(m);
    ClearSelect_WallFraming(m);
    Cardinal result = 0;
    bool hadOpening = false;
    // Copies are appended to this same table; the count taken beforehand keeps the loop from
    // visiting them.
    int32_t openingCount = m.Openings.Count();
    for (int32_t oi = 1; oi <= openingCount; ++oi) {
        TOpeningRec op = m.Openings[oi];
        if (op.WallID != OldWallID) continue;
        hadOpening = true;
        TStringList fl;
        FindOpeningFraming(m, op.ID, fl);
        // Held by value, because the rows are deleted before the first piece is appended and the
        // indexes in fl then no longer fit.
        std::vector<std::pair<THagaraRec, THagaraEndRec>> framing;
        for (int k = 0; k < fl.Count(); ++k) {
            int32_t hi = static_cast<int32_t>(fl.Objects(k));
            framing.push_back({m.Hagara[hi], m.Hagara.Par(hi)});
            THagaraRec h = m.Hagara[hi];
            h.Flags |= kFlagMarked;
            m.Hagara[hi] = h;
        }
        DeleteMarked_WallFraming(m);
        bool reached = false;
        for (const TWallShape& w : walls) {
            TPoint2D q1, q2;
            if (!ClipToBox(w, op.P1, op.P2, q1, q2)) continue;
            Integer owner;
            // The first wall reached reuses the opening's row and identifier; the second gets a
            // copy made from op, which still holds the full length.
            if (!reached) {
                TOpeningRec r = m.Openings[oi];
                r.WallID = w.ID;
                r.P1 = q1;
                r.P2 = q2;
                r.Width = Pt_Dist(q1.X, q1.Y, q2.X, q2.Y);
                m.Openings[oi] = r;
                owner = r.ID;
                reached = true;
            } else {
                TOpeningRec c = op;
                c.WallID = w.ID;
                c.P1 = q1;
                c.P2 = q2;
                c.Width = Pt_Dist(q1.X, q1.Y, q2.X, q2.Y);
                owner = m.Openings[AddOpening(m, c)].ID;
                result |= kWallContentsOpeningSplit;
            }
            for (auto& [h, codes] : framing) {
                THagaraRec c = h;
                c.WallID = w.ID;
                c.OpeningID = owner;
                // Lintels and sills are cut to the wall, mullions are taken whole. A mullion
                // overlapping both walls is appended once for each, owned by that wall's opening.
                if (h.FrameKind == kFrameMadoMagusa || h.FrameKind == kFrameMadodai) {
                    TPoint2D a, b;
                    if (!ClipLintel(h, w, a, b)) continue;
                    c.P1 = a;
                    c.P2 = b;
                } else if (!MullionOnWall(h, w)) {
                    continue;
                }
                AppendFraming(m, c, codes);
            }
        }
        // Only marked here: deleting inside the loop would shift the rows that oi still has to
        // visit.
        if (!reached) {
            TOpeningRec r = m.Openings[oi];
            r.Flags |= kFlagMarked;
            m.Openings[oi] = r;
        }
    }
    DeleteMarked_OpeningsWithFraming(m);

    int32_t framingCount = m.Hagara.Count();
    for (int32_t i = 1; i <= framingCount; ++i) {
        THagaraRec h = m.Hagara[i];
        if (h.WallID != OldWallID) continue;
        Byte k = h.FrameKind;
        // These uprights are not split or copied: the first wall whose footprint they overlap
        // takes them.
        if (k == kFrameMabashira || k == kFrameKirizumaMabashira || k == kFrameIrisumiChosei || k == 12) {
            bool placed = false;
            for (const TWallShape& w : walls)
                if (MullionOnWall(h, w)) {
                    h.WallID = w.ID;
                    placed = true;
                    break;
                }
            if (!placed) h.Flags |= kFlagMarked;
            m.Hagara[i] = h;
        } else if (k == kFrameMadoMagusa || k == kFrameMadodai || k == kFrameMabashiraUke || k == kFrameAtamaTsunagi ||
                   k == kFrameSujikai || k == kFrameMabashiraUke2 || k == 14 || k == kFrameUnset) {
            // Both walls clip the untouched record, since row i already holds the first piece when
            // the second wall's turn comes.
            const THagaraRec orig = h;
            THagaraEndRec codes = m.Hagara.Par(i);
            bool reached = false;
            for (const TWallShape& w : walls) {
                TPoint2D q1, q2;
                if (!ClipToBox(w, orig.P1, orig.P2, q1, q2)) continue;
                double z1 = orig.Z1, z2 = orig.Z2;
                // Sloping members get their height at each cut by interpolation: from Z 0 at X 0
                // to Z 500 at X 1000, a cut at X 400 gives Z 200. Lintels and sills keep their end
                // heights.
                if (k != kFrameMadoMagusa && k != kFrameMadodai) {
                    TPoint2D f1 = Pt_ProjectOnLine(orig.P1, orig.P2, q1), f2 = Pt_ProjectOnLine(orig.P1, orig.P2, q2);
                    z1 = InterpolateAlongSegment(orig.P1.X, orig.P1.Y, orig.Z1, orig.P2.X, orig.P2.Y, orig.Z2, f1.X, f1.Y);
                    z2 = InterpolateAlongSegment(orig.P1.X, orig.P1.Y, orig.Z1, orig.P2.X, orig.P2.Y, orig.Z2, f2.X, f2.Y);
                }
                if (!reached) {
                    THagaraRec r = m.Hagara[i];
                    r.P1 = q1;
                    r.P2 = q2;
                    r.Z1 = z1;
                    r.Z2 = z2;
                    r.WallID = w.ID;
                    m.Hagara[i] = r;
                    reached = true;
                } else {
                    THagaraRec c = orig;
                    c.P1 = q1;
                    c.P2 = q2;
                    c.Z1 = z1;
                    c.Z2 = z2;
                    c.WallID = w.ID;
                    AppendFraming(m, c, codes);
                    if (k == kFrameSujikai) result |= kWallContentsBraceSplit;
                }
            }
            if (!reached) {
                THagaraRec r = m.Hagara[i];
                r.Flags |= kFlagMarked;
                m.Hagara[i] = r;
            }
        }
    }
    DeleteMarked_WallFraming(m);

    // A replacement wall that owns no opening may still carry studs cut around one, so its studs
    // are placed again.
    if (hadOpening)
        for (const TWallShape& w : walls) {
            bool owns = false;
            for (int32_t i = 1; i <= m.Openings.Count() && !owns; ++i) owns = m.Openings[i].WallID == w.ID;
            if (!owns) {
                Integer wi = FindWallIndexOrNone(m, w.ID);
                if (wi > 0) RebuildWallStuds(m, wi);
            }
        }
    return result;
}

// Which picks the bit: 0 for 0x800, 1 for 0x1000, 2 for 0x4000. The result is 255 when the nearest
// stud has it and 0 when not. An empty list or a Which outside 0 to 2 also gives 255, so a caller
// without a stud to compare sets its bit.
Byte NearestStudFlag(int Which, const TPoint2D& P, int Count, std::span<const THagaraRec> Studs) {
    if (Count <= 0 || Which < 0 || Which > 2) return 255;
    int best = -1;
    double bestD = 0;
    for (int i = 0; i < Count && i < static_cast<int>(Studs.size()); ++i) {
        double d = Pt_Dist(P.X, P.Y, Studs[static_cast<size_t>(i)].P1.X, Studs[static_cast<size_t>(i)].P1.Y);
        if (best < 0 || LessEps(d, bestD, 1e-4)) {
            best = i;
            bestD = d;
        }
    }
    if (best < 0) return 255;
    const Cardinal bits[3] = {0x800, 0x1000, 0x4000};
    return (Studs[static_cast<size_t>(best)].Flags & bits[Which]) ? 255 : 0;
}

// Sorts the wall's studs into a (plain or above an opening) and b (below one), deletes them, and
// places a column for each stud of the longer list, a on a tie. The other list at most lends flag
// bits by nearest position. The service is fetched first so that a missing one raises its error
// while the studs still stand.
void RebuildWallStuds(BuildingModel& m, Integer WallIndex) {
    IModelGeneration& gen = ModelGeneration();
    TWallRec wall = m.Walls[WallIndex];
    double dir = Pt_Angle(wall.P1.X, wall.P1.Y, wall.P2.X, wall.P2.Y);
    ClearSelect_WallFraming(m);
    std::vector<THagaraRec> a, b;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        if (h.WallID != wall.ID || (h.FrameKind != kFrameMabashira && h.FrameKind != kFrameKirizumaMabashira)) continue;
        if (h.SubKind == kStudPlain || h.SubKind == kStudAboveOpening) a.push_back(h);
        else if (h.SubKind == kStudBelowOpening) b.push_back(h);
        h.Flags |= kFlagMarked;
        m.Hagara[i] = h;
    }
    DeleteMarked_WallFraming(m);
    double module = m.ModuleLength;
    auto place = [&](const THagaraRec& s, Cardinal bits) {
        TPoint2D q = Pt_Polar(s.P1, dir, module / 2);
        gen.PlaceStudColumn(m, WallIndex, s.FrameKind, s.P1, q, module, {s.MatCode1, s.MatCode2, s.MatCode3}, s.Width,
                            s.Depth, bits);
    };
    auto flagBit = [](Byte v, Cardinal bit) { return v != 0 ? bit : Cardinal(0); };
    if (a.size() >= b.size()) {
        // With 3 studs above openings, 1 plain and 2 below, a wins by 4 to 2, and 3 > 1 then takes
        // 0x1000 and 0x4000 from the nearest stud of b. Otherwise each stud keeps its own two
        // bits.
        size_t sub1 = 0, sub0 = 0;
        for (auto& s : a) (s.SubKind == kStudAboveOpening ? sub1 : sub0)++;
        for (auto& s : a) {
            Cardinal bits = s.Flags & (0x800 | 0x2000 | 0x20000000 | 0x40000000);
            if (sub1 > sub0) {
                int n = static_cast<int>(b.size());
                bits |= flagBit(NearestStudFlag(1, s.P1, n, b), 0x1000) | flagBit(NearestStudFlag(2, s.P1, n, b), 0x4000);
            } else {
                bits |= s.Flags & (0x1000 | 0x4000);
            }
            place(s, bits);
        }
    } else {
        for (auto& s : b) {
            // These studs keep their own 0x1000 and 0x4000 and borrow just 0x800 from the nearest
            // stud of a.
            Cardinal bits = s.Flags & (0x1000 | 0x2000 | 0x4000 | 0x20000000 | 0x40000000);
            bits |= flagBit(NearestStudFlag(0, s.P1, static_cast<int>(a.size()), a), 0x800);
            place(s, bits);
        }
    }
}

void RebuildStudsAroundOpenings(BuildingModel& m, Integer WallIndex) {
    if (WallIndex < 1 || WallIndex > m.Walls.Count()) return;
    const Integer id = m.Walls[WallIndex].ID;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec h = m.Hagara[i];
        // One stud is enough to start the rebuild, and the loop must end there because the rebuild
        // deletes rows from the table being walked.
        if (h.WallID == id && (h.FrameKind == kFrameMabashira || h.FrameKind == kFrameKirizumaMabashira))
            return RebuildWallStuds(m, WallIndex);
    }
}

// Wall identifiers are noted, once each, before the pack removes the openings that hold them. The
// studs come last, when only the remaining openings are in the table.
void DeleteMarked_OpeningsWithFraming(BuildingModel& m) {
    std::vector<Integer> walls;
    for (int32_t i = 1; i <= m.Openings.Count(); ++i) {
        TOpeningRec o = m.Openings[i];
        if (!Marked(o.Flags)) continue;
        bool seen = false;
        for (Integer w : walls) seen = seen || w == o.WallID;
        if (!seen) walls.push_back(o.WallID);
        for (int32_t k = 1; k <= m.Hagara.Count(); ++k) {
            THagaraRec h = m.Hagara[k];
            if (h.OpeningID == o.ID && (h.FrameKind == kFrameMadoMagusa || h.FrameKind == kFrameMadodai ||
                h.FrameKind == kFrameHodate)) {
                h.Flags |= kFlagMarked;
                m.Hagara[k] = h;
            }
        }
    }
    if (walls.empty()) return;
    DeleteMarked_WallFraming(m);
    auto& t = m.Openings;
    t.Pack([&t](int32_t i) { return !Marked(t[i].Flags); });
    for (Integer w : walls) {
        Integer wi = FindWallIndexOrNone(m, w);
        if (wi > 0) RebuildWallStuds(m, wi);
    }
}

// Identifiers are collected first, because framing and openings know their wall only by identifier
// and the marks vanish with the wall rows. Pack keeps the rows for which the test is true.
void DeleteMarked_WallsWithParts(BuildingModel& m) {
    std::vector<Integer> gone;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i)
        if (Marked(m.Walls[i].Flags)) gone.push_back(m.Walls[i].ID);
    if (gone.empty()) return;
    auto isGone = [&](Integer id) {
        for (Integer g : gone)
            if (g == id) return true;
        return false;
    };
    auto& h = m.Hagara;
    h.Pack([&](int32_t i) { return !isGone(h[i].WallID); });
    auto& o = m.Openings;
    o.Pack([&](int32_t i) { return !isGone(o[i].WallID); });
    auto& w = m.Walls;
    w.Pack([&](int32_t i) { return !Marked(w[i].Flags); });
}
