/*
 * Builds a roof of two mono-pitch sides from an outline and a division line. GenerateFlatRoof cuts
 * the outline into a low and a high side and turns each resulting ring into a part: eave lines
 * named by how the edges lie to the band line, then a roof body, then faces on corners moved out
 * by the overhangs. Roof lines follow in a second pass over the finished faces, and parapet walls
 * come last because they look those lines up. Rings must run counter-clockwise, since outward is
 * taken as the edge direction minus 90 degrees. Parts are written one by one, so a later failure
 * leaves earlier ones standing.
 */
#include "roof/geometry/flat_roof.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_panel_readers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/roof_settings.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/generation/wall_placement.h"
#include "model/outlines/roof_plane_height.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"

namespace {

constexpr Cardinal kFlatRoofLine = 0x800;
// A part with more corners than this is passed over: no lines, no body, no faces, and it is not
// counted in the result.
constexpr int32_t kMaxPartCorners = 20;

struct TBand {
    TPoint2D A, B;
};

TPoint2D Moved(const TPoint2D& P, double Angle, double D) {
    return {P.X + D * std::cos(Angle), P.Y + D * std::sin(Angle)};
}

// Shoelace sum, positive when the ring runs counter-clockwise. The square (0,0) (1,0) (1,1) (0,1)
// adds 0 + 1 + 1 + 0, so the area is 1; reversed it is -1. The ring must be open, as the last
// corner is joined to the first here.
double SignedArea(const std::vector<TPoint2D>& R) {
    double s = 0;
    for (size_t i = 0; i < R.size(); ++i) {
        const TPoint2D a = R[i], b = R[(i + 1) % R.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s / 2;
}

void CounterClockwise(std::vector<TPoint2D>& R) {
    if (SignedArea(R) < 0) std::reverse(R.begin(), R.end());
}

int32_t Deg10(double A) { return int32_t(RadToDeg10(NormAngle(A))); }
// Compares in whole tenths of a degree, so directions under one degree apart count as the same.
// The smaller way round is taken: 3599 and 1 differ by 3598, which becomes 2.
bool SameDirection(double A, double B) {
    const int32_t d = std::abs(Deg10(A) - Deg10(B)) % 3600;
    return std::min(d, 3600 - d) < 10;
}

// Both ends within 0.1 mm of the band line, their projections inside it.
bool OnBand(const TPoint2D& P, const TPoint2D& Q, const TBand& L) {
    return Seg_Relation(L.A, L.B, P, Q, 10, 100, 1);
}

// The corner order is relied on by the caller: index 0 is the lowest corner, index 2 the highest,
// counter-clockwise between them. The ring must not be empty, since R[0] is read first.
std::vector<TPoint2D> BoundingRect(const std::vector<TPoint2D>& R) {
    double x0 = R[0].X, y0 = R[0].Y, x1 = x0, y1 = y0;
    for (const TPoint2D& p : R) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The first crossing of two edges of a moved ring with negative overhangs
// makes a loop: the loop goes.
void CutFirstLoop(std::vector<TPoint2D>& R) {
    // Edge i is tested against every later edge that shares no corner with it. For the last two
    // values of i the inner loop is empty, so R[i + 1] needs no wrap, while the end of edge j
    // does.
    const int32_t n = int32_t(R.size());
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 2; j < n; ++j) {
            // The first and the last edge meet in corner 0 and are neighbours too.
            if (i == 0 && j == n - 1) continue;
            const TPoint2D a = R[size_t(i)], b = R[size_t(i + 1)], c = R[size_t(j)], d = R[size_t((j + 1) % n)];
            TPoint2D x;
            if (Seg_Cross(a, b, c, d, x) != 3) continue;
            // A crossing on a corner is a touch, not a loop, and splitting there would leave a
            // doubled point.
            if (Pt_Near(x, a) || Pt_Near(x, b) || Pt_Near(x, c) || Pt_Near(x, d)) continue;
            // The crossing splits the ring in two, both holding x. With five corners, i = 0 and j
            // = 2, p becomes R0, x, R3, R4 and q becomes x, R1, R2.
            std::vector<TPoint2D> p(R.begin(), R.begin() + i + 1), q;
            p.push_back(x);
            p.insert(p.end(), R.begin() + j + 1, R.end());
            q.push_back(x);
            q.insert(q.end(), R.begin() + i + 1, R.begin() + j + 1);
            // The piece that keeps the longer stretch of edge i survives: a crossing nearer to the
            // edge's start leaves most of the edge in q.
            const bool keepQ = std::hypot(a.X - x.X, a.Y - x.Y) < std::hypot(b.X - x.X, b.Y - x.Y);
            R = keepQ ? q : p;
            return;
        }
}

}  // namespace

// ID 0 is never handed out, which leaves 1 to 255. With 1 and 3 in use, a request for three gives
// 2, 4, 5. Nothing is reserved: the IDs count as free until their lines are in the table.
std::vector<Byte> FreeKetaIds(const BuildingModel& building, int32_t N) {
    std::vector<bool> used(256, false);
    MarkKetaIdsInUse(building, used);
    std::vector<Byte> ids;
    for (int32_t v = 1; v <= 255 && int32_t(ids.size()) < N; ++v)
        if (!used[size_t(v)]) ids.push_back(static_cast<Byte>(v));
    if (int32_t(ids.size()) < N) throw ERangeError("Range check error");
    return ids;
}

double FlatRoofPlanOverhang(Byte EaveEndShape, double Overhang, double Rise, double Run, double Thickness) {
    const double l = std::hypot(Run, Rise);
    // Only the ratio of rise to run matters. Without any slope value both factors are 0, so the
    // first two settings then give no overhang at all.
    const double cosA = l > 1e-11 ? Run / l : 0, sinA = l > 1e-11 ? Rise / l : 0;
    const double thick = EaveEndShape == 0 ? Thickness * sinA : 0;
    // Settings 0 and 1 take the overhang along the slope, the others in plan; 1 and the default
    // add the slanted end's share of the thickness. With rise 3, run 4, overhang 500, thickness
    // 100 and end shape 0 the results are 400, 460, 500 and 560.
    switch (gRoofSettings.EaveReference) {
        case 0: return Overhang * cosA;
        case 1: return Overhang * cosA + thick;
        case 2: return Overhang;
        default: return Overhang + thick;
    }
}

namespace {

// The walls round the outline (counter-clockwise), each edge moved out by
// half the wall plus the overhang on that side; none along a wall-side line.
void PlaceParapetWalls(BuildingModel& building, const TFlatRoofSpec& S, const std::vector<TPoint2D>& Ring,
                       double RidgePlan, double Zmax) {
    TList_Point3D list;
    list.AddPoints2D(Ring.data(), int32_t(Ring.size()), 0);
    // The first corner is repeated so that the closing edge exists too and each distance has its
    // edge.
    list.AddPoint(Ring.front().X, Ring.front().Y, 0, 0);
    const double g = S.ParapetThickness / 2;
    const bool divisionAlongY = std::fabs(S.DivisionStart.X - S.DivisionEnd.X) < 1e-4;
    std::vector<double> distances;
    for (size_t i = 0; i < Ring.size(); ++i) {
        const TPoint2D p = Ring[i], q = Ring[(i + 1) % Ring.size()];
        const bool alongY = std::fabs(p.X - q.X) < 1e-4;
        // Edges are told apart only by whether they run along Y, like the division line: matching
        // ones get the ridge overhang, the rest the verge overhang. An oblique edge counts as not
        // along Y.
        distances.push_back(g + (alongY == divisionAlongY ? RidgePlan : S.VergeOverhang));
    }
    list.InflateAry2D3(distances);
    TWallPlacementSpec wall;
    wall.Kind = 8;
    wall.Thickness = S.ParapetThickness;
    wall.FixedHeights = true;
    wall.TopOffset = Zmax + S.ParapetTop;
    wall.BottomOffset = -S.ParapetBottom;
    const TPoint3D* p = list.Items();
    for (int32_t i = 0; i + 1 < list.Count(); ++i) {
        const TPoint2D a{p[i].X, p[i].Y}, b{p[i + 1].X, p[i + 1].Y};
        // Searches every kind of roof line on the storey, so the lines of the new faces must be in
        // the table by now. When none is found the wall is placed.
        const Integer line = FindNearestRoofLine(building, a, b, S.Storey, ~TRoofLineKinds(0), 1);
        if (line > 0) {
            const Byte kind = building.RoofLines[line].LineKind;
            if (kind == kRoofLineWallSloped || kind == kRoofLineWallLevel) continue;
        }
        PlaceWallsAlongLine(building, S.Storey, S.Storey, a, b, a, b, wall);
    }
}

}  // namespace

Integer GenerateFlatRoof(BuildingModel& building, const TFlatRoofSpec& S) {
    BuildingModel& m = building;
    std::vector<TPoint2D> ring = S.Outline;
    // A closed outline is accepted, but the closing point goes before the corners are counted;
    // otherwise it would act as an edge of no length.
    if (ring.size() >= 2 && Pt_IsNear(ring.front(), ring.back())) ring.pop_back();
    if (ring.size() < 3 || ring.size() > 40) return 0;
    const std::vector<TPoint2D> box = BoundingRect(ring);
    const double x0 = box[0].X, y0 = box[0].Y, x1 = box[2].X, y1 = box[2].Y;

    const double t = Pt_Angle(S.DivisionStart.X, S.DivisionStart.Y, S.DivisionEnd.X, S.DivisionEnd.Y);
    const TBand division{S.DivisionStart, S.DivisionEnd};
    TBand a = division, b = division;
    // One band line stays on the division line and the other is moved off it by the duct width, to
    // the left of its direction or to the right.
    if (S.DuctUpper) a = {Moved(division.A, t + M_PI / 2, S.DuctWidth), Moved(division.B, t + M_PI / 2, S.DuctWidth)};
    else b = {Moved(division.A, t - M_PI / 2, S.DuctWidth), Moved(division.B, t - M_PI / 2, S.DuctWidth)};
    // For a division drawn along +X the left line is the upper one, so the two change places and a
    // is the lower. Otherwise each cut below would be paired with the line that none of its edges
    // lies on.
    if (t == 0) std::swap(a, b);

    // Both start at the opposite extreme and close in on the crossings of the band lines with the
    // box. For a box 10 by 8 with band lines at y = 4 and y = 5 they end as lo (0,4) and hi
    // (10,5). Without a crossing both rectangles below shrink to a point.
    TPoint2D lo{x1, y1}, hi{x0, y0};
    for (const TBand& band : {a, b})
        for (int e = 0; e < 4; ++e) {
            TPoint2D p;
            if (Seg_Cross(band.A, band.B, box[size_t(e)], box[size_t((e + 1) % 4)], p) != 3) continue;
            if (lo.X > p.X) lo.X = p.X;
            else if (hi.X < p.X) hi.X = p.X;
            if (lo.Y > p.Y) lo.Y = p.Y;
            else if (hi.Y < p.Y) hi.Y = p.Y;
        }
    CounterClockwise(ring);
    std::vector<TPoint2D> closed = ring;
    closed.push_back(ring.front());

    // The narrower side is handled first, and a and b are swapped along with it so that side 1
    // always belongs to a. This also decides which side zmax is read from. In the example above wA
    // is 4 and wB is 3, so the upper side comes first.
    const double wA = std::hypot(lo.X - x0, lo.Y - y0), wB = std::hypot(x1 - hi.X, y1 - hi.Y);
    int order = 1;
    if (wA < wB) {
        order = 2;
        std::swap(a, b);
    }
    const double thickness = S.ThickTop + S.ThickBottom;
    const double de = FlatRoofPlanOverhang(S.EaveEndShape, S.EaveOverhang, S.SlopeNum / 100, S.SlopeDen / 100, thickness);
    const double dr = FlatRoofPlanOverhang(S.EaveEndShape, S.RidgeOverhang, S.SlopeNum / 100, S.SlopeDen / 100, thickness);

    std::vector<Integer> eaves;  // the eave line of each part that got a body
    Integer made = 0;
    double zmax = 0;  // the highest corner of the first side's upper faces
    for (int side = 1; side <= 2; ++side) {
        // The side equal to order reaches from lo to the high corner of the box, the other from
        // the low corner to hi. Both are closed, but only four corners are passed on.
        const std::vector<TPoint2D> rect =
            side == order ? std::vector<TPoint2D>{lo, {x1, lo.Y}, {x1, y1}, {lo.X, y1}, lo}
                          : std::vector<TPoint2D>{{x0, y0}, {hi.X, y0}, hi, {x0, hi.Y}, {x0, y0}};
        const TBand band = side == 1 ? a : b;
        // A concave outline can yield several rings on one side, and each becomes a part of its
        // own. They are all copied out before Poly_FreeWork gives the work area back.
        const int32_t rings = Poly_Boolean(closed.data(), int32_t(closed.size()) - 1, rect.data(), 4, 2);
        std::vector<std::vector<TPoint2D>> parts;
        for (int32_t k = 1; k <= rings; ++k) {
            std::vector<TPoint2D> p;
            int32_t high = 0;
            Poly_GetP(k, p, high);
            if (p.size() >= 2 && Pt_IsNear(p.front(), p.back())) p.pop_back();
            if (p.size() >= 3) parts.push_back(std::move(p));
        }
        Poly_FreeWork();
        for (std::vector<TPoint2D>& part : parts) {
            CounterClockwise(part);
            if (int32_t(part.size()) > kMaxPartCorners) continue;
            // Eave lines lie on at most four edges: a part with more corners takes those of its
            // bounding rectangle, while its faces still follow the real corners.
            const std::vector<TPoint2D> eaveRing = part.size() > 4 ? BoundingRect(part) : part;
            const int32_t ne = int32_t(eaveRing.size());
            // Every identifier before anything of the part is written.
            const Byte bodyId = NewRoofBodyId(building);
            const std::vector<Byte> ids = FreeKetaIds(building, ne);
            Integer eaveLine = 0;
            double te = 0;
            std::vector<Integer> appended;
            for (int32_t e = 0; e < ne; ++e) {
                const TPoint2D p = eaveRing[size_t(e)], q = eaveRing[size_t((e + 1) % ne)];
                TPoint2D x;
                Byte kind = kKetaShedRidge;
                // The edge on the band line is the eave, edges that meet it are gables, and what
                // remains opposite is the ridge.
                if (OnBand(p, q, band)) kind = kKetaEave;
                else if (Seg_Cross(p, q, band.A, band.B, x) > 0) kind = kKetaGable;
                TKetaRec k{};
                k.Floor = S.Storey;
                k.RoofBodyID = bodyId;
                k.ID = ids[size_t(e)];
                k.KetaKind = kind;
                k.PosType = S.PositionType;
                k.Height = S.DuctHeight;
                k.Overhang = kind == kKetaEave ? S.EaveOverhang : kind == kKetaGable ? S.VergeOverhang : S.RidgeOverhang;
                k.PosOffset[0] = S.OffsetX;
                k.PosOffset[1] = S.OffsetY;
                k.SlopeNum = S.SlopeNum;
                k.SlopeDen = S.SlopeDen;
                k.P1 = p;
                k.P2 = q;
                const Byte nameIndex = kind == kKetaEave ? 0 : kind == kKetaGable ? 1 : 3;
                const int32_t idx = AddKeta(building, k, cEaveLineNames[nameIndex]);
                m.Keta[idx].Flags = m.Keta[idx].Flags | kFlatRoofLine;
                appended.push_back(idx);
                if (kind == kKetaEave) {
                    eaveLine = idx;
                    te = Pt_Angle(p.X, p.Y, q.X, q.Y);
                }
            }
            // A part without an edge on its band line has no eave: it gets
            // no roof body, and its lines go again.
            if (eaveLine == 0) {
                // eaves holds table indexes of earlier parts, so the purge must not shift any
                // records but those behind them.
                for (Integer i : appended) m.Keta[i].Mark = 1;
                PurgeMarkedKeta(building);
                continue;
            }
            TRoofBodyRec values{};
            values.Floor = S.Storey;
            values.Height = S.DuctHeight;
            values.RidgeOverhang = S.RidgeOverhang;
            values.GableOverhang = S.VergeOverhang;
            values.EaveOverhang = S.EaveOverhang;
            values.TopThickness = S.ThickTop;
            values.BottomThickness = S.ThickBottom;
            values.SlopeNum = S.SlopeNum;
            values.SlopeDen = S.SlopeDen;
            values.EaveEndShape = S.EaveEndShape;
            values.SoffitShape = S.SoffitShape;
            AddRoofBody(building, eaveLine, values, std::string(cRoofBodyNamePrefix) + std::to_string(bodyId));

            // The part's own corners move out: the eave by its plan overhang,
            // the mono-pitch ridge by its own, the verges by theirs.
            const int32_t np = int32_t(part.size());
            // Each edge shifts both of its corners, so a corner collects the offsets of its two
            // edges. Where a bottom edge moves by 500 and a left edge by 300, corner (0,0) ends at
            // (-300,-500).
            std::vector<TPoint2D> moved = part;
            for (int32_t i = 0; i < np; ++i) {
                const TPoint2D p = part[size_t(i)], q = part[size_t((i + 1) % np)];
                const double di = Pt_Angle(p.X, p.Y, q.X, q.Y);
                // In a counter-clockwise ring the edge facing the eave runs against it, which
                // marks the ridge; edges running with the eave get its overhang, also where a part
                // has steps.
                const double d = SameDirection(di + M_PI, te) ? dr : SameDirection(di, te) ? de : S.VergeOverhang;
                const double ox = d * std::cos(di - M_PI / 2), oy = d * std::sin(di - M_PI / 2);
                for (int32_t c : {i, (i + 1) % np}) moved[size_t(c)] = {moved[size_t(c)].X + ox, moved[size_t(c)].Y + oy};
            }
            // Moving edges inward can make them cross; outward overhangs skip the test.
            if (S.RidgeOverhang < 0 || S.VergeOverhang < 0) CutFirstLoop(moved);
            const double h0 = EaveLineBaseHeight(building, eaveLine);
            TRoofFaceRec attrs = S.Attributes;
            attrs.Reserved76 = -1;
            moved.push_back(moved.front());
            MakeEaveLineFaces(building, eaveLine, moved, int32_t(moved.size()) - 1, 1, cAllFaceSets, S.ThickTop,
                              S.ThickBottom, h0, S.Storey, bodyId, &attrs);
            eaves.push_back(eaveLine);
            if (side == 1)
                if (const int32_t face = FindRoofFaceOfKeta(building, 1, m.Keta[eaveLine].ID)) {
                    const TRoofFaceRec f = m.RoofFaces[face];
                    const int32_t corners = std::clamp<Integer>(Integer(f.PointCount), 0, 50);
                    for (int32_t j = 0; j < corners; ++j) {
                        const TPoint2D c = f.Outline[size_t(j)];
                        zmax = std::max(zmax, PlaneHeightAt(c.X / 100, c.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC,
                                                            f.PlaneD));
                    }
                }
            ++made;
        }
    }
    // Starts once the faces of both sides are in the table. An eave line without a face gets no
    // roof lines.
    for (Integer e : eaves) {
        if (e < 1 || e > m.Keta.Count()) continue;
        const TKetaRec k = m.Keta[e];
        const int32_t face = FindRoofFaceOfKeta(building, 1, k.ID);
        if (face == 0) continue;
        const TRoofFaceRec f = m.RoofFaces[face];
        const int32_t corners = std::clamp<Integer>(Integer(f.PointCount), 0, 50);
        for (int32_t j = 0; j < corners; ++j) {
            // Reading one past the last corner relies on the outline repeating its first point
            // there; the clamp to 50 keeps that index within reach.
            const TPoint2D p = f.Outline[size_t(j)], q = f.Outline[size_t(j + 1)];
            AddRoofLine(building, p, q, f.Floor, face, ClassifyRoofLine(building, p, q, e));
        }
    }
    if (S.Parapet) PlaceParapetWalls(building, S, ring, dr, zmax);
    return made;
}
