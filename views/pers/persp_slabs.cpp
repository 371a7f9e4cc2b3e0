// The slab builders and the opening frame of the perspective scene.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/exceptions.h"
#include "views/pers/persp_scene.h"

namespace {

// Height is the middle argument, while the records keep it in Z, which is why callers pass X, Z,
// Y.
TPoint3S S(double X, double Height, double Y) {
    return {static_cast<float>(X / 100), static_cast<float>(Height / 100), static_cast<float>(Y / 100)};
}

void Check(size_t N, size_t Max) {
    if (N > Max) throw ERangeError("面の点数が範囲外です");
}

// Takes a copy, so the caller's ring keeps its order.
std::vector<TPoint3S> Reversed(std::vector<TPoint3S> V) {
    std::reverse(V.begin(), V.end());
    return V;
}

// SlabWithOwnSides adds several elements without a Selected argument, so the selection has to be
// in the flags beforehand.
int32_t WithSelection(int32_t Flags, uint8_t Selected) { return Selected == 1 ? (Flags | 2) : Flags; }

// Side quads (D[k], D[k+1], U[k+1], U[k]) each as an element of their own,
// then one element with both caps: the lower one reversed to face down.
void SlabWithOwnSides(TPerspScene& Scene, uint8_t ColorNo, uint16_t Kind, int16_t RecIndex, int32_t Flags,
                      const std::vector<TPoint3S>& U, const std::vector<TPoint3S>& D) {
    // A side joins corner k of both rings, which makes sense only when they have equally many.
    // Otherwise the caps are added alone.
    if (U.size() == D.size())
        for (size_t k = 0; k < U.size(); ++k) {
            const size_t n = (k + 1) % U.size();
            // A six-cornered slab becomes seven elements, all with the same RecIndex, so they
            // still lead to one record.
            Scene.AddElem(ColorNo, Kind, RecIndex, Flags);
            Scene.AddFace({D[k], D[n], U[n], U[k]});
        }
    Scene.AddElem(ColorNo, Kind, RecIndex, Flags);
    // An empty ring raises ERangeError here, through SetSceneFace.
    Scene.AddFace(U);
    Scene.AddFace(Reversed(D));
}

// One element: sides (U[k], D[k], D[k+1], U[k+1]), the top, the bottom reversed.
void SlabInOne(TPerspScene& Scene, const std::vector<TPoint3S>& U, const std::vector<TPoint3S>& D) {
    // The caller must have added the element already, and D needs at least as many corners as U
    // because it is indexed by U's size. Sides face outward when U runs counter-clockwise seen
    // from above.
    for (size_t k = 0; k < U.size(); ++k) {
        const size_t n = (k + 1) % U.size();
        Scene.AddFace({U[k], D[k], D[n], U[n]});
    }
    Scene.AddFace(U);
    Scene.AddFace(Reversed(D));
}

}  // namespace

void TPerspScene::AddRoofFaceSlab(const BuildingModel& Building, int32_t Upper, int32_t Lower) {
    const auto& faces = Building.RoofFaces;
    // Upper supplies the flags, the selection and the record number of the whole slab; Lower
    // contributes its outline, plane and, in one case, its floor.
    const TRoofFaceRec u = faces[Upper], d = faces[Lower];
    const int32_t flags = WithSelection(static_cast<int32_t>(u.Flags), u.Mark);
    const double baseU = LevelAt(u.Floor) / 100;
    // The lower surface stands on its own floor level only when a keta is found for the upper
    // record; otherwise both share the upper one's level. Levels are divided by 100 because the
    // ring below is worked out in scene units.
    const double baseD = FindKeta(Building, u.KetaID) > 0 ? LevelAt(d.Floor) / 100 : baseU;
    auto ring = [](const TRoofFaceRec& R, double Base) {
        // A negative count is treated as zero, and the limit is tested before any outline point is
        // read.
        const size_t n = static_cast<size_t>(std::max<Integer>(+R.PointCount, 0));
        Check(n, 50);
        std::vector<TPoint3S> v;
        for (size_t k = 0; k < n; ++k) {
            const TPoint2D p = R.Outline[k];
            const double x = p.X / 100, z = p.Y / 100;
            // The plane is evaluated at coordinates already divided by 100, and Base has the same
            // scale, so the sum must not be scaled again.
            const double y = PlaneHeightAtRaw(x, z, R.PlaneA, R.PlaneB, R.PlaneC, R.PlaneD) + Base;
            v.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
        }
        return v;
    };
    SlabWithOwnSides(*this, 142, 493, static_cast<int16_t>(Upper), flags, ring(u, baseU), ring(d, baseD));
}

void TPerspScene::AddHiuchiSlab(const BuildingModel& Building, int32_t Index) {
    const THiuchiRec r = Building.Hiuchi[Index];
    AddElem(175, 504, static_cast<int16_t>(Index), static_cast<int32_t>(r.Flags), r.Mark);
    // Drop leads from the floor level down to mid-depth. With level 30000, Drop 1000 and Depth2
    // 900 the top is 29450 and the bottom 28550.
    const double top = LevelAt(r.Floor) - r.Drop + r.Depth2 / 2, bottom = top - r.Depth2;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    Integer count = 0;
    BuildHiuchiShapeSimple(Building, Index, 1, 0, count, pts, line);
    const size_t n = static_cast<size_t>(std::max<Integer>(count, 0));
    // Keeps the loop inside the ten entries of pts.
    Check(n, 9);
    std::vector<TPoint3S> U, D;
    // Both rings grow in the same pass, which gives SlabInOne the equal lengths it relies on.
    for (size_t k = 0; k < n; ++k) {
        U.push_back(S(pts[k].X, top, pts[k].Y));
        D.push_back(S(pts[k].X, bottom, pts[k].Y));
    }
    SlabInOne(*this, U, D);
}

void TPerspScene::AddKerabaAreaSlab(const BuildingModel& Building, int32_t Index) {
    const TKerabaAreaRec r = Building.KerabaAreas[Index];
    const double nx = r.Plane[0], ny = r.Plane[1], nz = r.Plane[2];
    if (nz == 0) return;  // a vertical plane has no thickness along a height
    // Turns 184 mm square to the plane into a vertical distance in model units. For a normal (0,
    // -3, 4) the length is 5, so t = 5 * 18400 / 4 = 23000, or 230 mm.
    const double t = static_cast<double>(RoundHalfUp(std::sqrt(nx * nx + ny * ny + nz * nz) * 18400 / nz));
    const double base = LevelAt(r.Floor);
    const size_t c = static_cast<size_t>(std::max<Integer>(+r.PointCount, 0));
    // The limit counts one point more than the corners: 50 corners pass and 51 raise.
    Check(c + 1, 51);
    std::vector<TPoint3S> U, D;
    for (size_t k = 0; k < c; ++k) {
        const TPoint3D p = r.Points[k];
        // Point heights are relative to the record's floor, so its level is added to both
        // surfaces.
        U.push_back(S(p.X, p.Z + base, p.Y));
        D.push_back(S(p.X, p.Z - t + base, p.Y));
    }
    SlabWithOwnSides(*this, 157, 505, static_cast<int16_t>(Index), static_cast<int32_t>(r.Flags), U, D);
}

void TPerspScene::AddSoffitPartSlab(int32_t Board, std::span<const TPoint3D> Ring, int32_t Flags) {
    // The repeated closing point counts towards the 40. Testing before AddElem leaves the scene
    // unchanged when the ring is refused.
    Check(Ring.size(), 40);
    AddElem(158, 123, static_cast<int16_t>(Board), Flags);
    // The element remains, without faces.
    if (Ring.size() < 2) return;
    std::vector<TPoint3S> U, D;
    // The ring repeats its first point last.
    for (size_t k = 0; k + 1 < Ring.size(); ++k) {
        U.push_back(S(Ring[k].X, Ring[k].Z, Ring[k].Y));
        // The thickness of 100 mm is taken straight down, not square to the board. Ring heights
        // are used as they come, with no floor level added.
        D.push_back(S(Ring[k].X, Ring[k].Z - 10000, Ring[k].Y));
    }
    SlabInOne(*this, U, D);
}

namespace {

// A point of the opening's wall plane: distance along P1 -> P2 and height.
struct TWallPt {
    // Both values are in model units.
    double U, H;
};

// The inner outline: every edge moved Inset into the opening; corners where
// moved edges cross (the plain offset where they are parallel).
std::vector<TWallPt> InsetOutline(const std::vector<TWallPt>& O, double Inset) {
    const size_t n = O.size();
    // Signed area tells which side is inside.
    double area = 0;
    // Sums twice the signed area; only its sign matters. A rectangle listed from the lower left
    // corner upwards, 10 wide and 20 high, gives -400, so side becomes -1.
    for (size_t k = 0; k < n; ++k) {
        const TWallPt& a = O[k];
        const TWallPt& b = O[(k + 1) % n];
        area += a.U * b.H - b.U * a.H;
    }
    const double side = area >= 0 ? 1 : -1;
    struct TLine {
        TWallPt P, D;
    };
    std::vector<TLine> lines;
    for (size_t k = 0; k < n; ++k) {
        const TWallPt& a = O[k];
        const TWallPt& b = O[(k + 1) % n];
        const double du = b.U - a.U, dh = b.H - a.H, l = std::hypot(du, dh);
        // The edge direction turned a quarter towards the inside. In that rectangle the first edge
        // runs up, and its normal comes out as (1, 0), pointing into the opening. An edge of zero
        // length gets a zero normal instead of a division by zero.
        const TWallPt nrm = l > 0 ? TWallPt{-dh / l * side, du / l * side} : TWallPt{0, 0};
        lines.push_back({{a.U + nrm.U * Inset, a.H + nrm.H * Inset}, {du, dh}});
    }
    std::vector<TWallPt> in;
    for (size_t k = 0; k < n; ++k) {
        // Corner k lies between edges k - 1 and k, so inner corner k matches outline corner k.
        // AddOpeningFrame pairs them by index.
        const TLine& prev = lines[(k + n - 1) % n];
        const TLine& cur = lines[k];
        const double den = prev.D.U * cur.D.H - prev.D.H * cur.D.U;
        // The cross product of the two directions is zero for parallel edges and also when one of
        // them has no length.
        if (std::fabs(den) < 1e-9) {
            in.push_back(cur.P);
            continue;
        }
        // Position of the crossing along the previous edge. For an outline 10000 wide and 20000
        // high with Inset 3000, corner 0 has t = 0.7, which leads from U 10000 back to 3000 at
        // height 3000.
        const double t = ((cur.P.U - prev.P.U) * cur.D.H - (cur.P.H - prev.P.H) * cur.D.U) / den;
        in.push_back({prev.P.U + prev.D.U * t, prev.P.H + prev.D.H * t});
    }
    return in;
}

}  // namespace

void TPerspScene::AddOpeningFrame(const TPoint2D& P1, const TPoint2D& P2, uint8_t Shape, int32_t Flags,
                                  uint8_t Selected, int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t Floor,
                                  uint8_t HeightRef, uint8_t LevelRef, double Head, double WallThickness,
                                  double SideHeight, double Height, double Width) {
    // Model units, so the frame is 30 mm wide, stands 30 mm proud of the wall, and the bar is 20
    // mm wide.
    constexpr double kFrame = 3000, kFrameProud = 3000, kInner = 2800, kBar = 2000;
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    const double a = std::atan2(P2.Y - P1.Y, P2.X - P1.X);
    // FloorZ ends at index 5, so floor 6 uses that last entry; LevelAt accepts 6 and raises above
    // it.
    const double level = LevelRef == 0 ? LevelAt(Floor) : Levels.FloorZ.at(std::min<size_t>(Floor, 5));
    const double bottom = static_cast<double>(
        RoundHalfUp(level + RangeBottomAboveBase(HeightRef, Head, Height, SideHeight)));
    // Without a positive Width the opening fills the distance from P1 to P2. A given Width is
    // measured from P1.
    const double w = Width > 0 ? Width : std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    std::vector<TWallPt> outline;
    // All three outlines start at the bottom at P1, go up and return along the far side.
    // SideHeight is the height of the eaves, and Height that of the peak or of the far side; the
    // rectangle uses Height alone.
    if (Shape == 2)
        outline = {{0, bottom}, {0, bottom + SideHeight}, {w / 2, bottom + Height}, {w, bottom + SideHeight}, {w, bottom}};
    else if (Shape == 1)
        outline = {{0, bottom}, {0, bottom + SideHeight}, {w, bottom + Height}, {w, bottom}};
    else
        outline = {{0, bottom}, {0, bottom + Height}, {w, bottom + Height}, {w, bottom}};
    const std::vector<TWallPt> inner = InsetOutline(outline, kFrame);
    // Distances from the wall's middle plane to the frame face and to the pane. For a wall 12000
    // thick they are 9000 and 6200, so the pane sits 28 mm behind the frame face.
    const double face = std::trunc(WallThickness / 2) + kFrameProud, ring = face - kInner;
    const double cu = std::cos(a), su = std::sin(a), cn = -su, sn = cu;  // along the wall and across it
    // Across is positive to the left of P1 to P2 and negative to the right.
    auto at = [&](const TWallPt& P, double Across) {
        return S(P1.X + cu * P.U + cn * Across, P.H, P1.Y + su * P.U + sn * Across);
    };
    const size_t n = outline.size();
    // The frame: a band on each face and the band along the inner outline.
    for (size_t k = 0; k < n; ++k) {
        const size_t m = (k + 1) % n;
        for (const double side : {face, -face})
            AddFace({at(outline[k], side), at(outline[m], side), at(inner[m], side), at(inner[k], side)});
        // Runs through the full depth between the two frame faces, whereas the reveal further down
        // spans only the distance between the panes.
        AddFace({at(inner[k], face), at(inner[m], face), at(inner[m], -face), at(inner[k], -face)});
    }
    // The panes on the inner rings.
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    for (const double side : {ring, -ring}) {
        std::vector<TPoint3S> pane;
        // The rings are the whole inner outline, so a gable or sloped head carries over to the
        // panes.
        for (const TWallPt& p : inner) pane.push_back(at(p, side));
        AddFace(pane);
    }
    // The reveal between the panes.
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    for (size_t k = 0; k < n; ++k) {
        const size_t m = (k + 1) % n;
        AddFace({at(inner[k], ring), at(inner[m], ring), at(inner[m], -ring), at(inner[k], -ring)});
    }
    // The centre bar from the inner bottom to the inner head.
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    // Where the inner outline crosses the middle: its bottom and its head there.
    const double mid = w / 2;
    // These zeros are placeholders: the flag makes the first crossing replace them, since
    // otherwise min would keep 0 as the bottom.
    double low = 0, high = 0;
    bool any = false;
    for (size_t k = 0; k < n; ++k) {
        const TWallPt& p = inner[k];
        const TWallPt& q = inner[(k + 1) % n];
        // Upright edges would divide by zero and cannot bound the bar from above or below. At a
        // gable's peak both neighbouring edges include mid and yield the same height, which does
        // not disturb min and max.
        if (std::fabs(q.U - p.U) < 1e-9 || mid < std::min(p.U, q.U) || mid > std::max(p.U, q.U)) continue;
        // Linear interpolation along the edge. A rectangle 16000 wide and 20000 high with its
        // bottom at 0 gives 3000 and 17000.
        const double h = p.H + (q.H - p.H) * (mid - p.U) / (q.U - p.U);
        low = any ? std::min(low, h) : h;
        high = any ? std::max(high, h) : h;
        any = true;
    }
    // The head is flat at the height found in the middle, even under a sloped or gabled head.
    const TWallPt b1{mid - kBar / 2, low}, b2{mid + kBar / 2, low}, t1{mid - kBar / 2, high}, t2{mid + kBar / 2, high};
    // Four upright sides are enough, because the ends of the bar meet the inner outline.
    AddFace({at(b1, ring), at(b2, ring), at(t2, ring), at(t1, ring)});
    AddFace({at(b2, -ring), at(b1, -ring), at(t1, -ring), at(t2, -ring)});
    AddFace({at(b1, ring), at(t1, ring), at(t1, -ring), at(b1, -ring)});
    AddFace({at(b2, -ring), at(t2, -ring), at(t2, ring), at(b2, ring)});
}
