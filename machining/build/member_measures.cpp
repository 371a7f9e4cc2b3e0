// Wall framing end joints, tenon reach, measures against a partner's
// footprint, the housing rewrite of side joints and the rafter seat cuts.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "machining/joint_lengths.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/access/member_type_codes.h"
#include "roof/framing/framing_outline.h"

namespace {

// Computes joint and cut geometry for the member held in Kako, reading the model tables through
// Building and the shop dimensions through Set. The const methods only measure: they answer a
// number, a yes or no, or a filled joint record, and give up early when a lookup fails. The others
// change state, rewriting Kako.MidJoints in place or appending to TaruMarks and Kako.TaruList.
// Kako's end points, sizes and mid joints must therefore be filled before the methods that read
// them run. The x and y offsets that MakeWallEndJoint leaves in Real145 and Real153 are the form
// in which PartnerTenonReaches takes a tenon centre.
struct TFootEntry {
    TPoint2D Foot;
    // Signed distance of the framing point from the edge, so edges on opposite sides of the point
    // sort to opposite ends.
    double Dist;
};

}  // namespace

// Picks the joint code from the wall's finish code: 1 gives 28, 2 gives 26 and anything else gives
// 27. Only code 26 goes on to look for the members above and below and to centre the tenon on
// them. An unknown wall leaves the joint blank.
void TKakoBuild::MakeWallEndJoint(Byte EndNo, const THagaraRec& Framing, std::span<const TPoint2D> Outline,
                                  TKanaRec& Joint) const {
    Joint = TKanaRec{};
    const Integer wi = FindWallIndexByID(Building, Framing.WallID);
    if (wi <= 0) return;
    const BuildingModel& m = Building;
    const TWallRec wall = m.Walls[wi];
    // The wall's finish codes of its lower and upper end.
    const Byte finish = EndNo == 1 ? wall.Attr82 : wall.Attr81;
    const TNCEnvIni* env = Set.EnvIni.get();
    const double depth = env ? (EndNo == 1 ? env->StudA : env->StudB) : 0;
    if (finish == 1) {
        Joint.Code = 28;
        Joint.Real161 = depth;
        if (Outline.size() >= 4) {
            // The midpoints of the two short ends give the outline's centre line, and Byte1
            // records on which side of it the framing stands.
            const TPoint2D m1 = Pt_Mid(Outline[3], Outline[0]), m2 = Pt_Mid(Outline[2], Outline[1]);
            Joint.Byte1 = Pt_Side(m1.X, m1.Y, m2.X, m2.Y, Framing.P1.X, Framing.P1.Y) == 1 ? 1 : 0;
        }
        return;
    }
    if (finish != 2) {
        Joint.Code = 27;
        Joint.Real161 = depth;
        return;
    }
    Joint.Code = 26;
    Joint.Real161 = env ? (EndNo == 1 ? env->StudTenonHead : env->StudTenonFoot) : 0;
    // The members above and below: beams, ridges, purlins, sills, sleepers,
    // then the framing members of type 1 or 2.
    std::vector<Integer> candidates;
    // The order of these loops matters, because the search below keeps the first candidate that
    // fits each place.
    for (int32_t i = 1; i <= m.Beams.Count(); ++i)
        candidates.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseBeam, i)));
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const Byte k = m.Rosu[i].Kind;
        if (k == kKindMunagi || k == kKindMoya)
            candidates.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseRosu, i)));
    }
    for (int32_t i = 1; i <= m.Sills.Count(); ++i)
        candidates.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseSill, i)));
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i)
        candidates.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseSleeper, i)));
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec h = m.Hagara[i];
        if (h.FrameKind == kFrameMadoMagusa || h.FrameKind == kFrameMadodai) candidates.push_back(OfsBaseValue(kBaseHagara) + h.ID);
    }
    const double frameTop = m.LevelHeight(Framing.FloorHi) + Framing.Z2;
    const double frameBottom = m.LevelHeight(Framing.FloorLo) + Framing.Z1;
    Integer upper = 0, lower = 0;
    const Integer own = Kako.MemberId;
    // The member being built already fills one of the two places, so the search only has to find
    // its counterpart at the other end of the framing.
    if (EndNo == 1) upper = own;
    else lower = own;
    for (Integer c : candidates) {
        if (upper != 0 && lower != 0) break;
        TBuzaiInfoRec info;
        GetMemberInfo(Building, c, info);
        double perp = 0, before = 0, rest = 0;
        if (!Pt_LineRelPos(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y, Framing.P1.X, Framing.P1.Y, perp, before,
                           rest))
            continue;
        const double ext = Framing.Width / 2;
        // The framing point must lie within half the member's width of its axis, and may overrun
        // either end by at most half the framing's own width. This keeps a post standing flush at
        // the end of a beam.
        if (!LessEps(std::fabs(perp), info.W / 2, 1e-4) || !(-before >= -ext && rest <= ext)) continue;
        // Height decides the role: an underside level with the framing's top makes the upper
        // member, a top level with its bottom the lower one.
        if (upper == 0 && EqualEps(info.ZBotS, frameTop, 1e-4)) upper = c;
        else if (lower == 0 && EqualEps(info.ZTopS, frameBottom, 1e-4)) lower = c;
    }
    std::vector<TFootEntry> entries;
    for (Integer c : {upper, lower}) {
        if (c == 0) continue;
        TBuzaiInfoRec info;
        GetMemberInfo(Building, c, info);
        if (info.OfsID == 0) continue;
        const double a = Pt_Angle(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y);
        // Directions above 90 and up to 270 degrees are turned round, so both members run roughly
        // the same way. Without this the signed distances of their edges would have opposite
        // meanings and could not be sorted together.
        if (a > std::numbers::pi / 2 && a <= 3 * std::numbers::pi / 2) ReverseMemberInfo(info);
        std::array<TPoint2D, 5> o{};
        MemberOutline(info.P1, info.P2, info.W, std::span<TPoint2D>(o), 0, 0);
        for (auto [s, e] : {std::pair{0, 1}, std::pair{3, 2}}) {
            const TPoint2D& A = o[static_cast<size_t>(s)];
            const TPoint2D& B = o[static_cast<size_t>(e)];
            double perp = 0, before = 0, rest = 0;
            if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, Framing.P1.X, Framing.P1.Y, perp, before, rest)) continue;
            entries.push_back({Pt_ProjectOnLine(A, B, Framing.P1), perp});
        }
    }
    // With no measurable edge pair the tenon keeps the zero offset from the reset, centred on the
    // framing point.
    if (entries.size() < 2) return;
    for (size_t i = 0; i + 1 < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (GreaterEps(entries[i].Dist, entries[j].Dist, 1e-4)) std::swap(entries[i], entries[j]);
    const size_t n = entries.size();
    // With two overlapping members the middle two of the four sorted edges bound the width they
    // share. Edges at -60, 45, -50 and 50 sort to -60, -50, 45, 50, so the centre falls between
    // -50 and 45, at -2.5. With one member the two entries are its own edges and the result is its
    // centre line.
    const TPoint2D c = Pt_Mid(entries[n / 2 - 1].Foot, entries[n / 2].Foot);
    Joint.Real145 = c.X - Framing.P1.X;
    Joint.Real153 = c.Y - Framing.P1.Y;
}

// Compares the end of the member that carries JointB, lengthened by that joint's first value, with
// the edge of the tenon of JointA. Both are measured as signed distances from the axis of IdA.
// Only codes 20 to 26 of JointA can answer true.
bool TKakoBuild::PartnerTenonReaches(Integer IdA, Integer IdB, const TKanaRec& JointA,
                                     const TKanaRec& JointB) const {
    Integer mid = 0;
    Byte atEnd = 0;
    if (!FindMemberByJointNo(Building, JointB.JointNo, mid, atEnd) || mid <= 0) return false;
    TBuzaiInfoRec a, bb, mi;
    GetMemberInfo(Building, IdA, a);
    GetMemberInfo(Building, IdB, bb);
    GetMemberInfo(Building, mid, mi);
    TJointDimRec dims;
    if (Set.HozoSet) Set.HozoSet->GetTenonDims(dims, std::max<double>(Double{bb.W}, Double{bb.H}));
    const double h = (JointA.Code == 26 ? dims[3] : dims[1]) / 2;
    // JointA holds its tenon centre as an offset from the start point of IdB, not as a position.
    const TPoint2D q{bb.P1.X + JointA.Real145, bb.P1.Y + JointA.Real153};
    double t = 0, before = 0, rest = 0;
    const bool hasLine = Pt_LineRelPos(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, q.X, q.Y, t, before, rest);
    if (!hasLine) t = 0;
    const TPoint2D mm = Pt_Mid(mi.P1, mi.P2);
    int s = Pt_Side(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, mm.X, mm.Y);
    // A midpoint exactly on the axis has no side, and a zero here would wipe out both distances in
    // the final comparison.
    if (s == 0) s = -1;
    // The direction runs from the far end to the jointed end, so a positive value lengthens the
    // member outward.
    const TPoint2D from = atEnd != 0 ? mi.P1 : mi.P2;
    const TPoint2D end = atEnd != 0 ? mi.P2 : mi.P1;
    const TPoint2D r = Pt_Polar(end, Pt_Angle(from.X, from.Y, end.X, end.Y), JointB.Values.get(0));
    double rd = 0;
    if (!Pt_LineRelPos(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, r.X, r.Y, rd, before, rest)) return false;
    // Multiplying by s lets one comparison serve both sides. With t = 10 and h = 15, s = 1 needs
    // rd above 25, and s = -1 needs rd below -5.
    return GreaterEps(s * rd, s * t + h, 1e-4) && JointA.Code >= 20 && JointA.Code <= 26;
}

// Answers the smaller of two measures: the distance from P to the nearest crossing girder line on
// Kako's floor, and the gap from the chosen end to the nearest mid joint on face 3. Zero means
// that neither was found.
Double TKakoBuild::NearestCrossingDistance(Byte EndNo, const TPoint2D& P) const {
    const BuildingModel& m = Building;
    double r = 0;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec g = m.Keta[i];
        if (g.Floor != Kako.Floor) continue;
        TPoint2D x{};
        if (Seg_Cross(Kako.StartPt, Kako.EndPt, g.P1, g.P2, x) != 3) continue;
        const double d = Pt_Dist(P.X, P.Y, x.X, x.Y);
        // Zero stands for no distance yet, so the first crossing is taken whatever its size.
        if (IsZeroEps(r) || LessEps(d, r, 1e-4)) r = d;
    }
    int pick = 0;
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        const TMidJointRec& j = Kako.MidJoints[i];
        if (j.FaceUsed.get(3) == 0) continue;
        // End 1 wants the joint with the largest position, the other end the one with the
        // smallest, which is the joint closest to that end.
        if (pick == 0 || (EndNo == 1 ? GreaterEps(j.Pos, Kako.MidJoints[pick].Pos, 1e-4)
                                     : LessEps(j.Pos, Kako.MidJoints[pick].Pos, 1e-4)))
            pick = i;
    }
    if (pick == 0) return r;
    const TMidJointRec& j = Kako.MidJoints[pick];
    const double half = DivTol(j.PartnerWidth.get(3), 2, 1e-11);
    const double x = j.FaceJoint.get(3).Real145;
    // The gap runs to the partner's near or far face as shifted by the joint's offset. With length
    // 4000, position 3000, partner width 120 and offset 10, end 1 gets 4000 - (3000 + 60 - 10) =
    // 950.
    const double g = EndNo == 1 ? Kako.Length - (j.Pos + half - x) : j.Pos - half - x;
    if (IsZeroEps(r) || LessEps(g, r, 1e-4)) r = g;
    return r;
}

// Takes the roof plane's height at P, adds the floor level, and lowers it by the cut depth
// measured vertically. An invalid face or a missing girder line answers 0, which callers cannot
// tell from a real height of 0.
Double TKakoBuild::RoofClearanceAt(Integer FaceIndex, const TPoint2D& P) const {
    const BuildingModel& m = Building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return 0;
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    const int32_t gi = FindKeta(Building, f.KetaID);
    if (gi <= 0) return 0;
    const TKetaRec g = m.Keta[gi];
    // The plane coefficients expect coordinates divided by 100.
    const double z = PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) +
                     m.LevelHeight(f.Floor);
    const double u = g.SlopeDen / 100, v = g.SlopeNum / 100;
    if (u == 0) return z;
    // A depth square to the slope grows by sqrt(u² + v²) / u when measured vertically. With u =
    // 10, v = 4 and 9000, that is 900 × 10.77, rounded to 9693.
    const double k = (Set.EnvIni ? Set.EnvIni->KerabaCut : 9000) / u;
    return z - RoundHalfUpInt(k * std::sqrt(u * u + v * v));
}

// Raises X to the distance of the partner's nearest corner from the chosen long edge, and never
// lowers it. If the nearest corner is 30 away, X = 20 becomes 30 and X = 50 stays. A corner on or
// across the edge line leaves X unchanged.
Double TKakoBuild::LimitByPartnerOutline(Byte SideNo, Integer PartnerId, Double X) const {
    std::array<TPoint2D, 5> o{};
    MemberOutline(Kako.StartPt, Kako.EndPt, Kako.Width, std::span<TPoint2D>(o), 0, 0);
    const TPoint2D a = SideNo == 0 ? o[0] : o[3], b = SideNo == 0 ? o[1] : o[2];
    TBuzaiInfoRec info;
    GetMemberInfo(Building, PartnerId, info);
    std::array<TPoint2D, 5> q{};
    PointMemberOutline(info.P1, std::span<TPoint2D>(q), info.W, info.H, info.Angle);
    double best = 2147483647.0;
    for (int c = 0; c < 4; ++c) {
        double d = 0, before = 0, rest = 0;
        if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, q[static_cast<size_t>(c)].X, q[static_cast<size_t>(c)].Y, d, before,
                           rest))
            continue;
        if (LessEps(-d, best, 1e-4)) best = -d;
    }
    if (GreaterEps(best, 0, 1e-4)) return GreaterEps(best, X, 1e-4) ? best : X;
    return X;
}

// Turns joints of code 2, 3 and 4 on the two side faces into code 19 when a member sits above (2
// and 4) or below (3), and recomputes the level and depth of the housing. Converted joints match
// neither branch, so a second call leaves them alone.
void TKakoBuild::NormalizeMidJoints() {
    TJointDimRec dims;
    Set.GetArikamaSet(8).GetJointDims(dims, 0, 0, 0, 0, 0);
    const double v40 = dims[40];
    const double rest = Set.DropHousingMinRest;
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        TMidJointRec& r = Kako.MidJoints[i];
        for (size_t s = 0; s < 2; ++s) {
            // This is a working copy, so each branch has to store it back with set.
            TKanaRec j = r.FaceJoint.get(s);
            if ((j.Code == 2 || j.Code == 4) && r.AboveId.get(s) >= 1) {
                double d = r.PartnerDepth.get(s) - r.PartnerLevel.get(s) - v40;
                // A housing that would leave less than the minimum rest is not cut short. With
                // height 240, rest 30 and d = 185, it becomes 210 when nothing is below and face 3
                // is free, otherwise the full 240.
                if (LessEps(d, Kako.Height - rest, 1e-4))
                    d = r.BelowId.get(s) == -1 && r.FaceUsed.get(3) == 0 ? Kako.Height - rest : Kako.Height;
                r.PartnerLevel.set(s, 0);
                r.PartnerDepth.set(s, d);
                j.Code = 19;
                j.Values.set(0, 0);
                j.Values.set(1, 0);
                j.Values.set(3, 0);
                r.FaceJoint.set(s, j);
            } else if (j.Code == 3 && r.BelowId.get(s) >= 1) {
                double e = v40 - r.PartnerLevel.get(s);
                // Here e is how far the housing starts from the other edge. Too small a value
                // becomes the minimum rest when nothing is above, otherwise 0, which gives the
                // full height.
                if (LessEps(e, rest, 1e-4)) e = r.AboveId.get(s) == -1 ? rest : 0;
                r.PartnerLevel.set(s, -e);
                r.PartnerDepth.set(s, Kako.Height - e);
                j.Code = 19;
                j.Values.set(0, 0);
                j.Values.set(1, 0);
                j.Values.set(3, 2.0);
                r.FaceJoint.set(s, j);
            }
        }
    }
}

void TKakoBuild::AppendTaruMark(Byte SideNo, Byte MarkKind, Double Pos, Double Drop, Double Rise) {
    ++TaruMarkCount;
    // Marks count from 1 and slot 0 stays unused, so the vector is always one longer than the
    // count.
    TaruMarks.resize(static_cast<size_t>(TaruMarkCount) + 1);
    TaruMarks[static_cast<size_t>(TaruMarkCount)] = {Pos, SideNo, MarkKind, Drop, Rise};
}

// Adds one seat cut to Kako.TaruList for each rafter whose footprint overlaps the beam outline and
// whose underside meets the beam's top within its height. Rafters lacking a roof face, girder line
// or usable pitch are skipped. The lists are not cleared here, so repeating the call repeats the
// entries.
void TKakoBuild::BuildBeamTaruCuts(const TPoint2D& P1, const TPoint2D& P2, std::span<const TPoint2D> Outline) {
    const BuildingModel& m = Building;
    if (m.Taru.Count() == 0 || Outline.size() < 5) return;
    TList_Point3D top;
    for (size_t i = 0; i < 5; ++i) top.AddPoint(Outline[i].X, Outline[i].Y, Kako.StartTop, 0);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        TPoint2D x{};
        // Only the result -1 is dropped here; the footprint overlap below decides whether rafter
        // and beam really meet.
        if (Seg_Cross(P1, P2, r.P1, r.P2, x) == -1) continue;
        const int32_t xi = FindTaru(m, r.ID);
        if (xi <= 0) continue;
        const TRosuExtRec ext = m.Taru.Par(xi);
        const std::vector<TPoint2D> foot = ReadOutline(ext);
        if (foot.size() < 4 ||
            Poly_OverlapSingle(Outline.data(), 5, foot.data(), static_cast<int32_t>(foot.size())) == 0)
            continue;
        const int32_t fi = FindRoofFace(Building, 0, r.FaceNo);
        if (fi <= 0) continue;
        // The pitch lives on the face's girder line.
        const int32_t bi = FindKeta(Building, m.RoofFaces[fi].KetaID);
        if (bi <= 0) continue;
        const TKetaRec body = m.Keta[bi];
        const double run = body.SlopeDen / 100, rise = body.SlopeNum / 100;
        if (run == 0) continue;
        // Converts the rafter's depth, square to the slope, into a vertical one, so that it can be
        // taken off the height along its line.
        const double d = r.Depth / run * std::sqrt(run * run + rise * rise);
        const double level = m.LevelHeight(r.Floor);
        auto under = [&](const TPoint2D& P) {
            return InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, P.X, P.Y) + level - d;
        };
        TList_Point3D low;
        for (const TPoint2D& p : foot) low.AddPoint(p.X, p.Y, under(p), 0);
        if (!FacesMeetInBand(top, low, Kako.Height)) continue;
        double a1 = Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
        // A rafter drawn uphill is turned round, so the angle always points to its lower end and
        // the side does not depend on drawing direction.
        if (GreaterEps(r.Z2, r.Z1, 1e-4)) a1 -= std::numbers::pi;
        const double a2 = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
        // Wrapping to half a turn either way keeps the sign meaningful: 350 degrees against 10
        // gives -20, not 340, and so picks side 0.
        const double da = std::remainder(a1 - a2, 2 * std::numbers::pi);
        const size_t s = da >= 0 ? 1 : 0;
        TPoint2D c{};
        // The cut is measured where the rafter line crosses the long edge of the chosen side, not
        // at the beam's axis.
        Seg_Cross(Outline[2 * s], Outline[2 * s + 1], r.P1, r.P2, c);
        double perp = 0, before = 0, rest = 0;
        Pt_LineRelPos(P1.X, P1.Y, P2.X, P2.Y, c.X, c.Y, perp, before, rest);
        TBeamTaru* item = Kako.TaruList[s].Add();
        // The centre is the distance along the beam from P1, and the drop is how far the rafter's
        // underside lies below the beam's top at that edge.
        item->Centre = -before;
        item->Rise = body.SlopeDen != 0 ? body.SlopeNum / body.SlopeDen * 10 * 100 : 0;
        item->Drop = Kako.StartTop - under(c);
        item->SeatLength = r.Width;
    }
}
