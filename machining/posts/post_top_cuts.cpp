// The cuts of a post head under the roof: to the roof planes or the
// rafters along its four sides, to hips and valleys at its corners.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/roof_settings.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "machining/joint_lengths.h"
#include "machining/kako_build.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/framing/framing_outline.h"
#include "roof/geometry/roof_line_junctions.h"

namespace {

double FaceHeightAt(const BuildingModel& Building, const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(Div100(P.X), Div100(P.Y), F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD) +
           Building.LevelHeight(F.Floor);
}

std::vector<TPoint2D> Ring(const TRecArray<TPoint2D, 51>& Pts, Integer High) {
    const int32_t n = std::clamp<int32_t>(High + 1, 0, 51);
    std::vector<TPoint2D> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(Pts.get(static_cast<size_t>(i)));
    return out;
}

// Rise and run of the eave line that carries a face's pitch; false when
// the line is missing.
bool FacePitch(const BuildingModel& Building, const TRoofFaceRec& F, double& Rise, double& Run) {
    const int32_t k = FindKeta(Building, F.KetaID);
    if (k <= 0) return false;
    const TKetaRec keta = Building.Keta[k];
    Rise = keta.SlopeNum;
    Run = keta.SlopeDen;
    return true;
}

void SetCut(TPostTopCutGroup& G, int Entry, Byte Kind, double Run, double Rise, double Pitch) {
    G.TopCutKind[Entry] = Kind;
    G.TopCutOn[Entry] = 255;
    G.TopCutRun[Entry] = Run;
    G.TopCutRise[Entry] = Rise;
    G.TopCutPitch[Entry] = Pitch;
}

// With the roof built to its lines, a post under a ridge end of two or
// more hips, or under a hip beside a parallel valley, takes no rafter cuts.
bool RafterCutsSkippedAtJunction(const BuildingModel& Building, Byte Storey, const TPoint2D& P) {
    const Integer c = RoofLineJunctionClass(Building, Storey, P, 0);
    return c == 1 || c == 5;
}

}  // namespace

Byte PostTopSideOfDirection(double Direction) {
    // In tenths of a degree, as every direction test of the build.
    const int32_t a = RadToDeg10(NormAngle(Direction)) % 3600;
    if (a >= 450 && a < 1350) return 3;
    if (a >= 1350 && a < 2250) return 4;
    if (a >= 2250 && a < 3150) return 1;
    return 2;
}

void TKakoBuild::BuildPostTopCuts(Byte TopCut, Double TopZ) {
    if (TopCut == 0) return;
    const BuildingModel& m = Building;
    TPostTopCutGroup& g = Kako.PostTopCut;
    // The roof faces, rafters and hips are in the plan's frame: so is the
    // footprint they are tested against.
    TPoint2D foot[5];
    PostFootprint(Kako.StartPt, Kako.Width, Kako.Height, foot);
    const double footAngle = Deg10ToRad(PostFootAngle());
    const Byte spec = gRoofClearance.RoofSpec;

    if (spec == 2) {
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Layer != 0) continue;
            const std::vector<TPoint2D> ring = Ring(f.Outline, f.PointCount);
            if (ring.size() < 2 || Poly_Overlap(ring.data(), static_cast<int32_t>(ring.size()), foot, 5) == 0)
                continue;
            // The two planes that bound the head stand right after the face;
            // a face at the end of the table, or whose followers belong to
            // another roof, has none.
            if (i + 2 > m.RoofFaces.Count()) continue;
            const TRoofFaceRec above = m.RoofFaces[i + 1], below = m.RoofFaces[i + 2];
            if (above.RoofBodyID != f.RoofBodyID || below.RoofBodyID != f.RoofBodyID) continue;
            double rise = 0, run = 0;
            if (FindRoofBody(Building, f.RoofBodyID) <= 0 || !FacePitch(m, f, rise, run) || rise == 0 || run == 0)
                continue;
            for (int k = 1; k <= 4; ++k) {
                const TPoint2D a = foot[k - 1], b = foot[k];
                const TPoint2D mid = Pt_Mid(a, b);
                const double h0 = FaceHeightAt(m, f, mid), h1 = FaceHeightAt(m, above, mid),
                             h2 = FaceHeightAt(m, below, mid);
                const TPoint2D q = Pt_Polar(mid, Pt_Angle(a.X, a.Y, b.X, b.Y) + std::numbers::pi / 2, Mul100(100));
                const double hq = FaceHeightAt(m, f, q);
                if (!(LessEps(h2, TopZ, 1e-4) && LessEqEps(TopZ, h1, 1e-4) && LessEps(h0, hq, 1e-4))) continue;
                const double d = TopZ - h0;
                SetCut(g, k, kTopCutPlane, Mul100(Div100(d) / rise * run), d, Mul100(rise / run * 10));
                break;
            }
        }
    } else if (spec != 1 || !RafterCutsSkippedAtJunction(Building, Kako.UpperFloor, Kako.StartPt)) {
        TList_Point3D top;
        for (const TPoint2D& p : foot) top.AddPoint(p.X, p.Y, TopZ, 0);
        for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
            const TTaruRec r = m.Taru[i];
            const int32_t xi = FindTaru(m, r.ID);
            if (xi <= 0) continue;
            const TRosuExtRec ext = m.Taru.Par(xi);
            const std::vector<TPoint2D> ring = ReadOutline(ext);
            if (ring.size() < 4 || Poly_Overlap(ring.data(), static_cast<int32_t>(ring.size()), foot, 5) == 0)
                continue;
            const int32_t fi = FindRoofFace(Building, 0, r.FaceNo);
            if (fi <= 0) continue;
            const TRoofFaceRec face = m.RoofFaces[fi];
            double rise = 0, run = 0;
            if (FindRoofBody(Building, face.RoofBodyID) <= 0 || !FacePitch(m, face, rise, run) || rise == 0 || run == 0)
                continue;
            const double t = r.Depth / (run / 100) * std::sqrt((rise / 100) * (rise / 100) + (run / 100) * (run / 100));
            const double level = Level(r.Floor);
            auto under = [&](const TPoint2D& P) {
                return InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, P.X, P.Y) + level - t;
            };
            TList_Point3D low;
            TPoint3D last{};
            bool any = false;
            for (const TPoint2D& p : ring) {
                const TPoint3D v{p.X, p.Y, under(p)};
                if (any && last.X == v.X && last.Y == v.Y && last.Z == v.Z) continue;
                low.AddPoint(v.X, v.Y, v.Z, 0);
                last = v;
                any = true;
            }
            if (!FacesMeetInBand(top, low, 5000.0)) continue;
            double dir = Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
            if (GreaterEps(r.Z2, r.Z1, 1e-4)) dir = NormAngle(dir + std::numbers::pi);
            // Seen from the footprint, so that a turned post picks the side
            // the rafter runs across and not one it runs along.
            const Byte side = PostTopSideOfDirection(dir - footAngle);
            const TPoint2D a = foot[side - 1], b = foot[side];
            TPoint2D x{};
            Seg_Cross(a, b, r.P1, r.P2, x);
            const double uz = under(x);
            double perp = 0, before = 0, after = 0;
            Pt_LineRelPos(a.X, a.Y, b.X, b.Y, x.X, x.Y, perp, before, after);
            const double along = -before;
            TTopCutCross cross = g.TopCutCross[side];
            if (cross.Count == 0) {
                const double d = TopZ - uz;
                SetCut(g, side, kTopCutPlane, RoundHalfUpInt(d / (rise / 100) * (run / 100)), d,
                       Mul100(rise / run * 10));
                cross.Count = 1;
                cross.Dist.set(0, along);
            } else if (cross.Count < 4) {
                // A side keeps four crossings; further rafters add none.
                cross.Dist.set(cross.Count, along);
                ++cross.Count;
            }
            g.TopCutCross[side] = cross;
        }
        for (int k = 1; k <= 4; ++k) {
            TTopCutCross cross = g.TopCutCross[k];
            for (size_t p = 0; p + 1 < cross.Count; ++p)
                for (size_t q = p + 1; q < cross.Count; ++q)
                    if (GreaterEps(cross.Dist.get(p), cross.Dist.get(q), 1e-4)) {
                        const double v = cross.Dist.get(p);
                        cross.Dist.set(p, cross.Dist.get(q));
                        cross.Dist.set(q, v);
                    }
            g.TopCutCross[k] = cross;
        }
    }

    // Hips and valleys at the corners: the first in table order wins.
    const TPoint2D centre = Kako.StartPt;
    for (int j = 1; j <= 4; ++j) {
        const TPoint2D c = foot[j - 1];
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            const TRosuRec r = m.Rosu[i];
            if (r.Kind != kKindSumigi && r.Kind != kKindTanigi) continue;
            const int32_t xi = FindRosu(m, r.ID);
            if (xi <= 0) continue;
            const std::vector<TPoint2D> ring = ReadOutline(m.Rosu.Par(xi));
            if (ring.size() < 4) continue;
            const int32_t edges = static_cast<int32_t>(ring.size()) - 1;
            const int at = Poly_PointInside(c, ring.data(), edges);
            if (at == 0) continue;
            if (at != 3 && Poly_PointInside(centre, ring.data(), edges) != 3) continue;
            const double plan = Pt_Dist(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
            // A member without plan length or rise has no slope to cut to.
            if (plan == 0 || r.Z2 == r.Z1) continue;
            const double hc = InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, c.X, c.Y) + Level(r.Floor);
            const double slope = std::fabs(r.Z2 - r.Z1) / (plan / 10);
            const double kk = std::sqrt(slope * slope + 100);
            const double hb = hc - r.Depth / 10 * kk;
            if (!(GreaterEqEps(hc, TopZ, 1e-4) && GreaterEps(TopZ, hb, 1e-4) && RoundHalfUpInt(TopZ - hb) != 0))
                continue;
            const double d = TopZ - hb;
            const Byte kind = r.Kind == kKindSumigi ? kTopCutHip : kTopCutValley;
            SetCut(g, 4 + j, kind, d / slope * 10, d, std::sqrt(2.0) * slope * 100);
            const TPoint2D q = PostCornerCentre(4 + j, Kako.Width, Kako.Height);
            // Into the unturned footprint's frame, as the corner record reads it.
            auto moved = [&](const TPoint2D& P) {
                const TPoint2D r = Pt_Rotate(TPoint2D{P.X - centre.X, P.Y - centre.Y}, -footAngle);
                return TPoint2D{r.X + q.X, r.Y + q.Y};
            };
            g.TopCutLine[4 + j] = {moved(r.P1), moved(r.P2)};
            break;
        }
    }

    // A cut corner takes the place of the side cuts beside it.
    if (spec != 1) {
        for (int k = 1; k <= 4; ++k) {
            const int first = 4 + k, second = k == 4 ? 5 : 5 + k;
            if (g.TopCutOn[first] != 0 || g.TopCutOn[second] != 0) g.TopCutOn[k] = 0;
        }
    }
}
