/*
 * Brings the members that rest on the roof back into line with its faces after an edit. Each
 * routine walks one table from index 1, copies a record out, settles its mark and writes the copy
 * back, then syncs the table's outlines once at the end. Rafters and boards look up their own face
 * by kind category and face number and take their end heights from its plane. Framing members keep
 * their heights: they are probed against the faces of their storey and those above, and then by
 * their top surface. Marks are both input and result, so a later call can pick up what an earlier
 * one left at 1.
 */
#include "roof/framing/member_refit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/roof_settings.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/post_snapshot.h"
#include "roof/geometry/roof_face_heights.h"

namespace {

// The highest index read from LevelHeights, and the storey at which the upward walk for framing
// members ends.
constexpr Byte kLastLevel = 6;
constexpr double kEps = 1e-4;

// Callers pass the mark as stored, before they reset it. With Sel 5, record 5 is taken whatever
// its mark, and record 8 only if it is marked 1.
bool Selected(int32_t Sel, int32_t Index, Byte Mark) {
    if (Sel == 0) return true;
    if (Sel == -1) return Mark == 1;
    return Index == Sel || Mark == 1;
}

// A floor above the last level counts as height 0, so the table is not read past its end.
double Level(const BuildingModel& building, Byte Floor) {
    return Floor <= kLastLevel ? building.LevelHeights[Floor] : 0;
}

// The closing point at index PointCount is included, so a four-cornered face gives five points.
// The clamp limits the read to indexes 0 to 50, and a count of 0 still gives one point.
std::vector<TPoint2D> FaceRing(const TRoofFaceRec& F) {
    std::vector<TPoint2D> r;
    const int32_t pc = F.PointCount;
    const int32_t n = std::clamp<int32_t>(pc, 0, 50);
    for (int32_t k = 0; k <= n; ++k) r.push_back(F.Outline[size_t(k)]);
    return r;
}

bool InsideOrOn(const TRoofFaceRec& F, const TPoint2D& P) {
    const std::vector<TPoint2D> r = FaceRing(F);
    // A closed triangle has four points, so anything shorter has no inside. The edge count passed
    // on leaves the closing point out.
    if (r.size() < 4) return false;
    const int code = Poly_PointInside(P, r.data(), static_cast<int32_t>(r.size()) - 1);
    return code == 2 || code == 3;
}

double HeightOn(const TRoofFaceRec& F, const TPoint2D& P) {
    // The plane works in millimetres while points are held in hundredths of one, so an X of 250000
    // goes in as 2500.
    return PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

// Both heights rewritten together once either moves by 10 or more.
template <class Rec>
void WriteHeights(Rec& r, double h1, double h2) {
    // The pair is left alone only when the test holds for both ends. With old heights 3000 and
    // 4000, new heights 3004 and 4012 are both stored, because the second moved by 12.
    if (Val_Differ10(h1, r.Z1) && Val_Differ10(h2, r.Z2)) return;
    r.Z1 = h1;
    r.Z2 = h2;
}

// Mark 0 and the new heights when the rafter lies on its face; both ends
// on it when BothEnds, else one.
void RefitRafter(const BuildingModel& building, TTaruRec& r, bool BothEnds) {
    const int32_t f = FindRoofFace(building, RoofMemberCategory(r.Kind), r.FaceNo);
    // Marked 1 before the checks, so each early return below leaves the rafter as not fitting,
    // with its heights untouched.
    r.Mark = 1;
    if (f == 0) return;
    const TRoofFaceRec F = building.RoofFaces[f];
    const bool in1 = InsideOrOn(F, r.P1), in2 = InsideOrOn(F, r.P2);
    // Without BothEnds one end on the face is enough. The height of the other end is then read
    // from the same plane carried on past the outline.
    if (BothEnds ? !(in1 && in2) : !(in1 || in2)) return;
    r.Mark = 0;
    WriteHeights(r, HeightOn(F, r.P1), HeightOn(F, r.P2));
}

void RefitBoard(const BuildingModel& building, TRoofBoardRec& b) {
    const Byte layer = RoofMemberCategory(b.Kind);
    const int32_t f = FindRoofFace(building, layer, b.FaceNo);
    b.Mark = 1;
    if (f == 0) return;
    const TRoofFaceRec F = building.RoofFaces[f];
    bool on = false;
    if (b.Kind == kKindHanakakushi || b.Kind == kKindHafuShita) {
        // Fascias and barge base boards run along an edge of their face.
        const std::vector<TPoint2D> r = FaceRing(F);
        for (size_t k = 0; k + 1 < r.size() && !on; ++k) on = Seg_Relation(r[k], r[k + 1], b.P1, b.P2, b.Width, 4, 0);
    } else {
        Double h = 0;
        // It is enough here that some face of the layer is found at each end. The h filled in by
        // the search is not used, since the heights come from the plane of the board's own face.
        on = FindRoofFaceAtPoint(building, b.Floor, b.P1, layer, h, 0) != 0 &&
             FindRoofFaceAtPoint(building, b.Floor, b.P2, layer, h, 0) != 0;
    }
    if (!on) return;
    b.Mark = 0;
    WriteHeights(b, HeightOn(F, b.P1), HeightOn(F, b.P2));
}

bool FacesUnderEnds(const BuildingModel& building, Byte S, Byte Layer, Byte Mode, const TPoint2D& E1,
                    const TPoint2D& E2, double& H1, double& H2) {
    // Each end is probed by itself as a set of one point. Both probes run and both heights are
    // handed back even when one finds no face, so callers must look at the result before using
    // them.
    const std::array<TPoint2D, 1> a{E1}, b{E2};
    Double h1 = 0, h2 = 0;
    const bool f1 = ExtremeFaceHeightAtPoints(building, S, a, Layer, Mode, 0, h1) != 0;
    const bool f2 = ExtremeFaceHeightAtPoints(building, S, b, Layer, Mode, 0, h2) != 0;
    H1 = h1;
    H2 = h2;
    return f1 && f2;
}

bool KindIn(Byte Kind, std::initializer_list<int> Kinds) {
    for (int k : Kinds)
        if (Kind == k) return true;
    return false;
}

// The member's top lies in the plane of a face of its storey it overlaps.
bool TopOnAFace(const BuildingModel& building, const TRosuRec& M) {
    const BuildingModel& m = building;
    const double lv = Level(building, M.Floor);
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.P1, M.P2, M.Width, o, 0, 0);
    TList_Face3D top;
    {
        TList_Point3D p;
        // Corners 0 and 3 and the closing point 4 take the height of P1's end, corners 1 and 2
        // that of P2's. This relies on the corner order MemberOutline writes and has to change
        // with it.
        const double z[5] = {lv + M.Z1, lv + M.Z2, lv + M.Z2, lv + M.Z1, lv + M.Z1};
        for (size_t k = 0; k < 5; ++k) p.AddPoint(o[k].X, o[k].Y, z[k], 0);
        top.AddPoints(p, 0);
    }
    const Byte layer = RoofMemberCategory(M.Kind);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec F = m.RoofFaces[i];
        if (F.Floor != M.Floor || F.Layer != layer || F.PointCount < 3) continue;
        const std::vector<TPoint2D> r = FaceRing(F);
        TList_Face3D face;
        TList_Point3D p;
        for (const TPoint2D& q : r) p.AddPoint(q.X, q.Y, lv + HeightOn(F, q), 0);
        face.AddPoints(p, 0);
        if (!FaceSetsOverlap(top, face, false)) continue;
        const TPoint2D p0 = r[0];
        const double z0 = HeightOn(F, p0);
        // How far a point lies off the plane through the face's first point, measured along the
        // plane's normal. Both heights count from the storey, so the level drops out. On a flat
        // face with normal (0, 0, 1), an end 80 above it gives 80, which is within the limit of
        // 100, or 1 mm.
        auto off = [&](const TPoint2D& e, double z) {
            return std::fabs((e.X - p0.X) * F.PlaneA + (e.Y - p0.Y) * F.PlaneB + (z - z0) * F.PlaneC);
        };
        if (off(M.P1, M.Z1) < 100 && off(M.P2, M.Z2) < 100) return true;
    }
    return false;
}

}  // namespace

void RefreshRafterHeights(BuildingModel& building, int32_t Sel) {
    auto& t = building.Taru;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TTaruRec r = t[i];
        if (!Selected(Sel, i, r.Mark)) continue;
        // A rafter that keeps its heights is cleared without a face lookup, so it ends at 0 even
        // if its face is gone.
        if (r.KeepHeights != 0) r.Mark = 0;
        else RefitRafter(building, r, false);
        t[i] = r;
    }
    SyncTaruExt(building);
}

void RefreshStretchedRafterHeights(BuildingModel& building, int32_t Sel) {
    auto& t = building.Taru;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TTaruRec r = t[i];
        // Mark 2 is needed even for the rafter named by Sel. The refit turns the 2 into 0 or 1, so
        // a second run takes nothing until marks are set again.
        if (r.Mark != 2 || (Sel != 0 && i != Sel)) continue;
        RefitRafter(building, r, true);
        t[i] = r;
    }
    SyncTaruExt(building);
}

void RefreshRoofBoardHeights(BuildingModel& building, int32_t Sel) {
    auto& t = building.RoofBoards;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TRoofBoardRec b = t[i];
        if (!Selected(Sel, i, b.Mark)) continue;
        if (b.KeepHeights != 0) b.Mark = 0;
        else RefitBoard(building, b);
        t[i] = b;
    }
    SyncRoofBoardExt(building);
}

void RefreshStretchedRoofBoardHeights(BuildingModel& building, int32_t Sel) {
    auto& t = building.RoofBoards;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TRoofBoardRec b = t[i];
        // With Sel 4, board 4 is taken whatever its mark and board 7 if it is marked 2, while a
        // board 5 marked 1 is passed over.
        if (Sel != 0 && i != Sel && b.Mark != 2) continue;
        RefitBoard(building, b);
        t[i] = b;
    }
    SyncRoofBoardExt(building);
}

void RefitRoofFramingMembers(BuildingModel& building, int32_t Sel) {
    BuildingModel& m = building;
    auto& t = m.Rosu;
    const Byte mode = gRoofSettings.RoofMemberReference == 1 ? 1 : 0;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TRosuRec M = t[i];
        if (!Selected(Sel, i, M.Mark)) continue;
        M.Mark = 0;
        // These two kinds are not probed at all: a selected one is stored with mark 0.
        if (M.Kind == kKindMunagi || M.Kind == kKindMoya) {
            t[i] = M;
            continue;
        }
        // A roll stop is probed on the ridge beams' layer.
        const Byte layer = RoofMemberCategory(M.Kind == kKindKorobidome ? Byte(17) : M.Kind);
        TPoint2D e1 = M.P1, e2 = M.P2;
        // Only the copies e1 and e2 are trimmed, for probing. The record keeps its ends, and the
        // edge search below uses the untrimmed line.
        if (KindIn(M.Kind, {22, 23, 24, 26, 27, 28, 30})) TrimMemberEndsAtPosts(building, M.Floor, 0, e2, e1);
        // Mark 1 also keeps the storey loop running; the first storey that fits sets it to 0 and
        // so ends the walk.
        M.Mark = 1;
        // The walk stops at the last level the level heights hold.
        for (int S = M.Floor; S <= kLastLevel && M.Mark == 1; ++S) {
            const Byte s = static_cast<Byte>(S);
            double h1 = 0, h2 = 0;
            bool found = false;
            // These kinds first look for a face edge they run along and, if one is found, read
            // both heights from that face alone. Kind 28 is trimmed above but goes to the other
            // branch.
            if (KindIn(M.Kind, {22, 23, 24, 26, 27, 30})) {
                Integer along = 0;
                for (int32_t f = 1; f <= m.RoofFaces.Count() && along == 0; ++f) {
                    const TRoofFaceRec F = m.RoofFaces[f];
                    if (F.Floor != s || F.Layer != layer) continue;
                    const std::vector<TPoint2D> r = FaceRing(F);
                    for (size_t k = 0; k + 1 < r.size() && along == 0; ++k)
                        if (Seg_Relation(M.P1, M.P2, r[k], r[k + 1], 10, 100, 1)) along = f;
                }
                if (along != 0) {
                    const std::array<TPoint2D, 1> a{e1}, b{e2};
                    Double x1 = 0, x2 = 0;
                    found = ExtremeFaceHeight(building, along, a, mode, 0, x1) &&
                            ExtremeFaceHeight(building, along, b, mode, 0, x2);
                    h1 = x1;
                    h2 = x2;
                } else {
                    found = FacesUnderEnds(building, s, layer, mode, e1, e2, h1, h2);
                    h2 = h1;
                }
            } else {
                found = FacesUnderEnds(building, s, layer, mode, e1, e2, h1, h2);
                // This kind is tested level at its lower end: heights of 5200 and 4800 both become
                // 4800.
                if (M.Kind == kKindChukanBari) h1 = h2 = std::min(h1, h2);
            }
            if (!found) continue;
            if (M.Kind == kKindKorobidome) h1 += M.Depth, h2 += M.Depth;
            // On the member's own storey, finding the faces is enough. Higher up, the roof must
            // come down to the member's storey level at both ends: with levels 300000 and 600000,
            // both heights have to be -300000 or lower.
            if (S == M.Floor || (LessEqEps(Level(building, s) + h1, Level(building, M.Floor), kEps) &&
                                 LessEqEps(Level(building, s) + h2, Level(building, M.Floor), kEps)))
                M.Mark = 0;
        }
        // Last chance for a member the storey walk did not place: it still fits if its top surface
        // lies in a face it overlaps.
        if (M.Mark == 1 && TopOnAFace(building, M)) M.Mark = 0;
        t[i] = M;
    }
    SyncRosuExt(m);
}

void RefitOnFaces(BuildingModel& building) {
    // Selection 0 ignores earlier marks, so nothing has to be marked beforehand.
    RefitRoofFramingMembers(building, 0);
    RefreshRafterHeights(building, 0);
    RefreshRoofBoardHeights(building, 0);
}
