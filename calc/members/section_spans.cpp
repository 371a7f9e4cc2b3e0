/*
 * Turns the supports of a member into the sections its checks are made on. CutSections divides the
 * member at its supports; BuildSectionInfo then gives the pieces their support form, span to depth
 * ratios, weight, deflection limits and loss ratios. BuildWindSectionInfo makes separate sections
 * where a perimeter beam runs along a void, and checks them for wind at once. Both take their loss
 * ratios from the faces that connections cut into, found by SectionFaceFlags. Supports and load
 * directions must be settled beforehand. Positions along a member are in mm, while plan points are
 * in units of 1/100 mm, hence the divisions by 100.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/parts/keisan_wind.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"
#include "core/masters/master_columns.h"

namespace {

// One tolerance serves positions in mm, plan distances in internal units and plain ratios alike.
constexpr double kEps = 1e-4;
// Gravity with a factor of 1e-6, which turns specific gravity times a volume in mm³ into newtons:
// 1,000,000 mm³ at 0.5 gives about 4.9.
constexpr double kGravity = 9.8067e-6;

// Collects the cut faces of a stretch of member. Face codes from 3 to 10 fold into two sides, odd
// ones to SideA and even ones to SideB, so the end faces 5 and 6 count as sides too. Several
// connections on one face set one flag and are not added up.
struct TFaceFlags {
    bool Top = false, Bottom = false, SideA = false, SideB = false;
    bool All() const { return Top && Bottom && SideA && SideB; }
    void Set(uint8_t Face) {
        switch (Face) {
            case 1: Top = true; break;
            case 2: Bottom = true; break;
            case 3: case 5: case 7: case 9: SideA = true; break;
            case 4: case 6: case 8: case 10: SideB = true; break;
            default: break;
        }
    }
};

// A room edge along the axis lies on the member line within half its width
// and overlaps it.
bool RoomEdgeAlongMember(const TPoint2D& A, const TPoint2D& B, const TOrientedMember& M) {
    // An edge a hair off square, within half the member's width, is along its axis.
    const double reach = AlongAxisReach(M.Info.W);
    // An edge skew to both axes is not matched, even where it lies exactly on a skew member.
    const bool axis = RunsAlongAxis(A, B, true, reach) || RunsAlongAxis(A, B, false, reach);
    if (!axis || PlanDistance(A, B) <= kEps) return false;
    // Both ends of the edge must lie within half the width of the member's axis, so an edge that
    // merely crosses the member is left out.
    const double half = M.Info.W / 2 + kEps;
    if (std::fabs(SideOfLine(M.S, M.E, A)) > half || std::fabs(SideOfLine(M.S, M.E, B)) > half) return false;
    const double a = AlongLine(M.S, M.E, A), b = AlongLine(M.S, M.E, B);
    // The overlap has to be longer than the tolerance: on a member from 0 to 3000, an edge from
    // 3000 to 5000 touches its end and does not count.
    return std::min(a, b) < PlanDistance(M.S, M.E) - kEps && std::max(a, b) > kEps;
}

// Which faces of the range carry something that cuts into the member: the
// incoming members, then the roof faces and rooms whose rafters or joists
// are let into it (end kind 1 落込み or 2 半欠き).
TFaceFlags SectionFaceFlags(const TSectionRunContext& Run, const TDSantei& D, double A, double B) {
    TFaceFlags f;
    std::vector<const TDSanteiConnect*> kept;
    // Member connections are settled in this first loop, since their own data is enough. Roof
    // faces and rooms need lookups and geometry and are put aside in kept.
    for (int32_t c = 0; c < D.Connects.Count() && !f.All(); ++c) {
        const TDSanteiConnect& k = *D.Connects.GetItem(c);
        // Connections that merely touch the range at A or B are passed over, so what stands at the
        // boundary of two sections does not weaken the one it only touches.
        if (!(LessEps(k.PosMinus, B, kEps) && LessEps(A, k.PosPlus, kEps))) continue;
        const int base = OfsBaseOf(k.TargetOfsIndex);
        if (base == kBaseRoofFace || base == kBaseRoom) {
            kept.push_back(&k);
            continue;
        }
        if (base == kBaseWall || base == kBaseFlplBeamLoad) continue;
        // Direction 1 is incoming: the partner rests on this member and is let into it. A partner
        // that carries this member sets no face.
        if (k.LoadDirection == 1) f.Set(k.OwnFace);
    }
    if (kept.empty() || ((f.Top && f.Bottom) && (f.SideA || f.SideB))) return f;
    const BuildingModel& m = Run.Building;
    const TDataWorkKouzou& work = Run.Work.Kouzou;
    auto letIn = [](Integer End) { return End == 1 || End == 2; };
    std::optional<TOrientedMember> own;
    for (const TDSanteiConnect* k : kept) {
        if (f.All()) break;
        const int base = OfsBaseOf(k->TargetOfsIndex);
        // Targets are coded as a base value plus a record number counted from 1; a number outside
        // the building's list sets no face.
        const int32_t local = k->TargetOfsIndex - OfsBaseValue(base);
        if (base == kBaseRoofFace) {
            if (local < 1 || local > m.RoofFaces.Count()) continue;
            // For a roof face the end kind comes from the settings table by its diaphragm code;
            // for a room it comes from the run's room results.
            if (letIn(LookupMastGeneralValue(m.RoofFaces[local].DiaphragmCode, work.RoofDiaphragm, TDiaphragmColumns::JoistEnd))) f.Set(k->OwnFace);
            continue;
        }
        if (local < 1 || local > m.Rooms.Count()) continue;
        const TRoomRec& r = m.Rooms[local];
        const int32_t rk = Run.Root.Rooms.IndexOfId(local);
        if (rk < 0 || !letIn(Run.Root.Rooms.GetItem(rk)->JoistEndKind)) continue;
        // Oriented when the first room needs it and then kept for the rooms that follow.
        if (!own) own = OrientMember(Run.Building, D.OfsIndex);
        const int n = std::clamp<int>(r.PointCount, 0, 39);
        const std::vector<TPoint2D> pts = RecordPoints(r.Outline, n);
        const TPlanRing ring = OpenRing(pts.data(), static_cast<int>(pts.size()));
        // One matching edge is enough; the wrap-around index takes in the edge from the last point
        // back to the first.
        for (size_t e = 0; e < ring.size(); ++e)
            if (RoomEdgeAlongMember(ring[e], ring[(e + 1) % ring.size()], *own)) {
                f.Set(k->OwnFace);
                break;
            }
    }
    return f;
}

// Gives the loss in percent. A uniform setting returns Max even when no face is cut; otherwise the
// cut faces add up to at most Max. With Top 10, Side 5 and Max 15, top and both sides make 20 and
// give 15.
double LossRatioFromFlags(const TDataWorkMargin& G, const TFaceFlags& F) {
    if (G.Uniform) return G.Max;
    double r = 0;
    if (F.Top) r += G.Top;
    if (F.Bottom) r += G.Bottom;
    if (F.SideA) r += G.Side;
    if (F.SideB) r += G.Side;
    return std::min<double>(r, G.Max);
}

// The support's representative connection: its first range, else its first.
const TDSanteiConnect& Representative(const TDSantei& D, int32_t Support, int& Weight) {
    // Expects at least one connection in the support, as the fallback below reads the first
    // unasked; BuildSectionSupports adds one with each support it makes. The connections of a
    // support share the same positions within the tolerance, so the choice mainly decides between
    // range and point.
    const TList_Longint& held = D.Supports.GetItem(Support)->ConnectIndexes;
    for (int32_t h = 0; h < held.Count(); ++h) {
        const TDSanteiConnect& k = *D.Connects.GetItem(held.Items()[h]);
        if (k.ConnectKind == kConnectRange) {
            Weight = 2;
            return k;
        }
    }
    Weight = 1;
    return *D.Connects.GetItem(held.Items()[0]);
}

// Adds sections to the member. From and To are measured from the member's start, the two support
// positions from the section's own start, and -1 stands for a side without support. Last() is the
// section just added, so the links to the supports have to be set before the next Add.
struct TCutter {
    TDSantei& D;
    TDSanteiSection& Add(int32_t SupMinus, int32_t SupPlus, double From, double To, double PosMinus, double PosPlus) {
        auto s = std::make_unique<TDSanteiSection>(D.RoundingMode);
        s->SetSupportMinus(SupMinus), s->SetSupportPlus(SupPlus);
        s->SetPosMinus(From), s->SetPosPlus(To);
        s->SetSupportPosMinus(PosMinus), s->SetSupportPosPlus(PosPlus);
        return *D.Sections.GetItem(D.Sections.Add(std::move(s)));
    }
    int32_t Last() const { return D.Sections.Count() - 1; }
    TDSanteiSPos& Sup(int32_t J) const { return *D.Supports.GetItem(J); }
};

// Sweeps from start to end, with s as the start of the part not yet cut. The supports must be in
// order of position. Overhangs stay with the neighbouring span between point supports: with
// supports at 500, 2000 and 3000 on a length of 3500, the sections are 0 to 2000 and 2000 to 3500.
// A member without supports gets no sections.
void CutSections(TDSantei& D) {
    TCutter cut{D};
    const int32_t n = D.Supports.Count();
    const double L = D.Length;
    std::vector<int> weight(static_cast<size_t>(n));
    std::vector<double> p(static_cast<size_t>(n)), q(static_cast<size_t>(n));
    for (int32_t j = 0; j < n; ++j) {
        const TDSanteiConnect& r = Representative(D, j, weight[static_cast<size_t>(j)]);
        p[static_cast<size_t>(j)] = r.PosMinus;
        q[static_cast<size_t>(j)] = r.PosPlus;
    }
    auto P = [&](int32_t j) { return p[static_cast<size_t>(j)]; };
    auto Q = [&](int32_t j) { return q[static_cast<size_t>(j)]; };
    double s = 0;
    for (int32_t j = 0; j < n; ++j) {
        int w = 0;
        // The weight still ahead, this support included: a point counts 1 and a range 2, one for
        // each of its ends. It tells which supports are left without looking at them one by one.
        for (int32_t k = j; k < n; ++k) w += weight[static_cast<size_t>(k)];
        const bool range = weight[static_cast<size_t>(j)] == 2;
        if (w >= 3) {
            if (!range) {
                cut.Add(j, j + 1, s, P(j + 1), P(j) - s, P(j + 1) - s);
                cut.Sup(j).SetSectionPlus(cut.Last());
                cut.Sup(j + 1).SetSectionMinus(cut.Last());
                s = P(j + 1);
            } else {
                // A range support makes a section of its own with the same support on both sides.
                // What lies between s and the range is included in it.
                cut.Add(j, j, s, Q(j), P(j) - s, Q(j) - s);
                cut.Sup(j).SetSectionOn(cut.Last());
                // A weight of 3 here means one point is left, so the rest of the member is one
                // section. A range from 0 to 900, a point at 2700 and a length of 3000 give 0 to
                // 900 and 900 to 3000, the latter with supports at 0 and 1800.
                if (w == 3) {
                    cut.Add(j, j + 1, Q(j), L, 0, P(j + 1) - Q(j));
                    cut.Sup(j).SetSectionPlus(cut.Last());
                    cut.Sup(j + 1).SetSectionMinus(cut.Last());
                    return;
                }
                s = Q(j);
            }
            continue;
        }
        if (w == 2 && !range) {
            // The last two point supports: the section runs on to the member's end and takes in
            // the overhang.
            cut.Add(j, j + 1, s, L, P(j) - s, P(j + 1) - s);
            cut.Sup(j).SetSectionPlus(cut.Last());
            cut.Sup(j + 1).SetSectionMinus(cut.Last());
            return;
        }
        if (w == 2) {
            // A lone range at the end of the sweep. A stretch before it becomes a cantilever of
            // its own; after a point support s already equals P(j), and nothing is added.
            if (!EqualEps(P(j), s, kEps)) {
                cut.Add(-1, j, s, P(j), P(j) - s, P(j) - s);
                cut.Sup(j).SetSectionMinus(cut.Last());
                s = P(j);
            }
            // A range ending within the tolerance of the member's end is stretched to it, so that
            // no sliver of a section remains.
            const bool toEnd = EqualEps(Q(j), L, kEps);
            cut.Add(j, j, s, toEnd ? L : Q(j), P(j) - s, Q(j) - s);
            // Stands for the plus side while nothing follows the range; the cantilever added below
            // replaces it.
            cut.Sup(j).SetSectionPlus(cut.Last());
            cut.Sup(j).SetSectionOn(cut.Last());
            if (!toEnd) {
                cut.Add(j, -1, Q(j), L, 0, 0);
                cut.Sup(j).SetSectionPlus(cut.Last());
            }
            return;
        }
        // A single point support.
        if (EqualEps(P(j), 0, kEps)) {
            // Reached when the member has this one support, as the branches above return once they
            // have used the last two. That is why the sections start at 0 and not at s.
            cut.Add(j, -1, 0, L, P(j), P(j));
            cut.Sup(j).SetSectionPlus(cut.Last());
        } else if (EqualEps(P(j), L, kEps)) {
            cut.Add(-1, j, 0, L, P(j), P(j));
            cut.Sup(j).SetSectionMinus(cut.Last());
        } else {
            // A support somewhere inside gives two cantilevers, one to each side, meeting at P(j).
            cut.Add(-1, j, 0, P(j), P(j), P(j));
            cut.Sup(j).SetSectionMinus(cut.Last());
            cut.Add(j, -1, P(j), L, 0, 0);
            cut.Sup(j).SetSectionPlus(cut.Last());
        }
        return;
    }
}

// Picks the column of the deflection table for a load case; -1 means the case has no limit there
// and is skipped. Cases 2 and 3 do not map in order: 3 reads column 1 and 2 reads column 2.
int CaseToTawamiIndex(int Case) {
    switch (Case) {
        case 0: return 0;
        case 2: return 2;
        case 3: return 1;
        default: return -1;
    }
}

}  // namespace

// Cuts the sections anew and fills them with what follows from geometry and settings. Needs the
// supports from BuildSectionSupports. Loads, stresses, deflections and bucklings are left empty
// for the passes that come later.
void BuildSectionInfo(TSectionRunContext& Run, TDSantei& Member) {
    TDSantei& D = Member;
    D.Sections.Clear();
    CutSections(D);
    const TOrientedMember om = OrientMember(Run.Building, D.OfsIndex);
    const TBuzaiInfoRec& info = om.Info;
    const uint8_t storey = info.FloorS;
    const bool vertical = IsVerticalKind(info.Kind);
    const bool floorBeam = info.Kind == kKindBeam && (info.SubType == 0 || info.SubType == 1 || info.SubType == 6);
    const double limit = Run.Env.FlplBeam;
    bool spanOk = true;
    double worst = 0;
    TTawamiRow row{};
    // Without a table the row stays zero, and so do the deflection limits and creep factors.
    if (Run.Env.Tawami) row = Run.Env.Tawami->ReadRow(MemberKindToLoadClass(info.Kind, info.SubType));
    const TDataWorkKouzou& k = Run.Work.Kouzou;
    for (int32_t i = 0; i < D.Sections.Count(); ++i) {
        TDSanteiSection& s = *D.Sections.GetItem(i);
        if (s.SupportMinus == -1 && s.SupportPlus == -1) {
            s.SetSupportForm(0);
            Run.Warnings.AddWarning(TCalcWarning::MemberSupportUnknown, D.OfsIndex, storey, {}, {}, 0, -1);
        } else if (vertical) {
            s.SetSupportForm(4);
        } else if (s.SupportMinus != s.SupportPlus) {
            // Form 1 has two different supports and 2 is a cantilever with one side free; form 3
            // below lies on one range support from side to side.
            s.SetSupportForm(s.SupportMinus != -1 && s.SupportPlus != -1 ? 1 : 2);
        } else {
            s.SetSupportForm(3);
        }
        const double Ls = s.PosPlus - s.PosMinus;
        s.SetSectionLength(Ls);
        const double H = D.Height;
        const bool noH = EqualEps(H, 0, kEps);
        // The ratios cover the overhang before the first support, the span between and the
        // overhang after. A length of 3000 with supports at 500 and 2500 and a height of 250 gives
        // 2, 8 and 2. A cantilever has equal support positions, so its length falls wholly into
        // one overhang and the middle is 0.
        s.SetSpanDepthRatioMinus(noH ? 0 : s.SupportPosMinus / H);
        s.SetSpanDepthRatioBetween(noH ? 0 : (s.SupportPosPlus - s.SupportPosMinus) / H);
        s.SetSpanDepthRatioPlus(noH ? 0 : (Ls - s.SupportPosPlus) / H);
        const double ratios[3] = {s.SpanDepthMinus, s.SpanDepthBetween, s.SpanDepthPlus};
        uint8_t ok[3] = {255, 255, 255};
        if (floorBeam)
            for (int r = 0; r < 3; ++r) {
                // A ratio equal to the limit fails, in line with the ≧ in the warning. Members
                // outside the floor beam kinds keep 255.
                ok[r] = LessEps(ratios[r], limit, kEps) ? 255 : 0;
                if (!ok[r]) spanOk = false, worst = std::max(worst, ratios[r]);
            }
        s.SetSpanDepthMinusOk(ok[0]), s.SetSpanDepthBetweenOk(ok[1]), s.SetSpanDepthPlusOk(ok[2]);
        const double cosSlope = std::cos(D.SlopeAngle);
        // Section lengths are measured in plan; weight and deflection limit take the length along
        // the slope. At 30 degrees, 3000 becomes about 3464.
        const double slopeLength = SafeDivide(Ls, cosSlope);
        s.SetVolume(D.Area * slopeLength);
        s.SetSelfWeightG(s.Volume * D.SpecificGravity * kGravity);
        if (!vertical)
            for (int c = 0; c < 7; ++c) {
                const int t = CaseToTawamiIndex(c);
                if (t < 0) continue;
                // The span limit gives way to the limit in mm when that is switched on and
                // smaller: 3600 over 300 is 12, and a limit of 10 mm brings it down to 10. A span
                // ratio of 0 leaves the limit at 0.
                double lim = row.SpanRatio[t] == 0 ? 0 : slopeLength / row.SpanRatio[t];
                const double absLimit = std::fabs(static_cast<double>(row.MmLimit[t]));
                if (row.MmLimitOn[t] && LessEps(absLimit, std::fabs(lim), kEps)) lim = absLimit;
                s.SetDeflectionLimit(c, lim);
                s.SetCreepFactor(c, row.CreepFactor[t]);
            }
        const TFaceFlags flags = SectionFaceFlags(Run, D, s.PosMinus, s.PosPlus);
        s.SetLossRatioShear(LossRatioFromFlags(k.Shear, flags));
        s.SetLossRatioBending(LossRatioFromFlags(k.Bending, flags));
        s.SetLossRatioDeflection(LossRatioFromFlags(k.Deflection, flags));
        // Stays 1 unless a room or roof face of the same storey overlaps the section; with
        // several, the last in the connection list decides.
        double fsys = 1.0;
        if (info.Kind == kKindTaru || info.Kind == kKindJoist)
            for (int32_t c = 0; c < D.Connects.Count(); ++c) {
                const TDSanteiConnect& cn = *D.Connects.GetItem(c);
                if (!(LessEps(cn.PosMinus, s.PosPlus, kEps) && LessEps(s.PosMinus, cn.PosPlus, kEps))) continue;
                const int base = OfsBaseOf(cn.TargetOfsIndex);
                const int32_t local = cn.TargetOfsIndex - OfsBaseValue(base);
                if (base == kBaseRoom && local >= 1 && local <= Run.Building.Rooms.Count() &&
                    Run.Building.Rooms[local].Floor == storey) {
                    const int32_t r = Run.Root.Rooms.IndexOfId(local);
                    if (r >= 0) fsys = Run.Root.Rooms.GetItem(r)->SystemFactor;
                } else if (base == kBaseRoofFace && local >= 1 && local <= Run.Building.RoofFaces.Count() &&
                           Run.Building.RoofFaces[local].Floor == storey) {
                    const int32_t r = Run.Root.RoofFaces.IndexOfId(local);
                    if (r >= 0) fsys = Run.Root.RoofFaces.GetItem(r)->SystemFactor;
                }
            }
        s.SetSystemFactorFsys(fsys);
        s.Loads.Clear();
        s.SetTributaryArea(0), s.SetTributaryAreaProjection(0), s.SetTributaryAreaEaves(0);
        s.SetTributaryAreaMonoPitchTop(0);
        for (int side = 0; side < 2; ++side) {
            s.SetDeadLoadAtSupport(side, 0), s.SetFloorLiveLoadAtSupport(side, 0), s.SetLiveLoadAtSupport(side, 0);
            s.SetSeismicLiveLoadAtSupport(side, 0), s.SetSnowLoadAtSupport(side, 0), s.SetWindLoadAtSupport(side, 0);
        }
        for (int c = 0; c < 7; ++c) {
            s.GetStressInfoQ(c)->Clear();
            s.GetStressInfoM(c)->Clear();
            s.GetDeflectionInfo(c)->Clear();
        }
        s.Bucklings.Clear();
    }
    // The flag is stored whether or not the warning is switched on. The warning comes once per
    // member and names the worst ratio.
    D.SetSpanDepthOk(spanOk ? 255 : 0);
    if (!spanOk && Run.Env.FlplBeamCheck)
        Run.Warnings.AddWarning(TCalcWarning::MemberSpanDepthRatio, D.OfsIndex, storey, {},
                                FloatToStrTrim(worst) + "≧" + FloatToStrTrim(limit), 0, -1);
}

// Finds the outline edge the beam lies on, the stretches of void along it and the beams that
// divide them, then checks each piece as a simple span under wind. It adds to WindSections without
// clearing them, and returns with none when the beam is not on the outline or meets no void.
void BuildWindSectionInfo(TSectionRunContext& Run, const std::vector<TPlanRing>& StoreyOutlines, TDSantei& Member) {
    const TOrientedMember om = OrientMember(Run.Building, Member.OfsIndex);
    const TBuzaiInfoRec& info = om.Info;
    const int storey = info.FloorS;
    // The outline used is that of the storey below: a beam of storey 2 reads entry 0. Storey 1 has
    // none below it.
    if (info.Kind != kKindBeam || storey < 2 || static_cast<size_t>(storey - 2) >= StoreyOutlines.size()) return;
    const TPlanRing& outline = StoreyOutlines[static_cast<size_t>(storey - 2)];
    // The outline edge the beam lies along decides the face.
    int face = -1;
    TPlanRing strip;
    const double len = PlanDistance(om.S, om.E);
    for (size_t i = 0; i < outline.size() && face < 0; ++i) {
        const TPoint2D &a = outline[i], &b = outline[(i + 1) % outline.size()];
        // A beam drawn a hair off the outline's edge still lies along it.
        const double reach = AlongAxisReach(info.W);
        if (!LessEqEps(std::fabs(SideOfLine(a, b, om.S)), reach, kEps) ||
            !LessEqEps(std::fabs(SideOfLine(a, b, om.E)), reach, kEps))
            continue;
        const double t1 = AlongLine(a, b, om.S), t2 = AlongLine(a, b, om.E);
        if (!(std::min(t1, t2) < PlanDistance(a, b) - kEps && std::max(t1, t2) > kEps)) continue;
        double theta = std::atan2(b.Y - a.Y, b.X - a.X);
        if (theta < 0) theta += 2 * std::numbers::pi;
        const double half = std::numbers::pi / 2;
        // The direction of the edge picks the face by quarter turns: from 0 degrees 3, from 90
        // degrees 1, from 180 degrees 0 and from 270 degrees 2. The result therefore depends on
        // which way round the outline is drawn.
        face = LessEps(theta, half, 1e-7) ? 3 : LessEps(theta, 2 * half, 1e-7) ? 1 : LessEps(theta, 3 * half, 1e-7) ? 0 : 2;
        strip = LineMemberRing(a, b, info.W);
    }
    if (face < 0 || len <= 0) return;
    // Keeps the part of the beam that really lies on the edge, as the beam may run on past a
    // corner.
    const TPlanRing O = ClipRingByConvex(LineMemberRing(om.S, om.E, info.W), strip);
    if (O.empty()) return;
    // The void rooms below the beam, as ranges along it.
    std::vector<std::pair<double, double>> ranges;
    std::vector<TPlanRing> voids;
    const BuildingModel& m = Run.Building;
    for (int32_t r = 1; r <= m.Rooms.Count(); ++r) {
        const TRoomRec& room = m.Rooms[r];
        if (room.Floor != storey || room.RoomKind != kRoomVoid) continue;
        const std::vector<TPoint2D> pts = RecordPoints(room.Outline, std::clamp<int>(room.PointCount, 0, 39));
        const TPlanRing ring = OpenRing(pts.data(), static_cast<int>(pts.size()));
        const TPlanRing piece = ClipRingByConvex(ring, O);
        if (piece.empty()) continue;
        voids.push_back(ring);
        double lo = 1e300, hi = -1e300;
        // The clipped piece is projected on the beam's axis; its lowest and highest positions are
        // the range.
        for (const TPoint2D& p : piece) lo = std::min(lo, AlongLine(om.S, om.E, p)), hi = std::max(hi, AlongLine(om.S, om.E, p));
        ranges.emplace_back(lo / 100, hi / 100);
    }
    if (ranges.empty()) return;
    // Merging compares with the last range alone and so needs them sorted by start: 0 to 900 and
    // 900 to 1800 become 0 to 1800.
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& r : ranges)
        if (!merged.empty() && r.first <= merged.back().second + kEps) merged.back().second = std::max(merged.back().second, r.second);
        else merged.push_back(r);
    // Beams framing into its side over a void cut the wind area.
    std::vector<double> cuts;
    for (int32_t c = 0; c < Member.Connects.Count(); ++c) {
        const TDSanteiConnect& k = *Member.Connects.GetItem(c);
        if (k.OwnFace != 3 && k.OwnFace != 4) continue;
        const int32_t p = Run.Root.SectionChecks.IndexOfId(k.TargetOfsIndex);
        if (p < 0) continue;
        const TOrientedMember pm = OrientMember(Run.Building, k.TargetOfsIndex);
        const uint8_t pk = pm.Info.Kind;
        if (pk != 2 && pk != 17 && pk != 18) continue;
        const TPlanRing po = LineMemberRing(pm.S, pm.E, pm.Info.W);
        bool overVoid = false;
        for (const TPlanRing& v : voids) overVoid = overVoid || !ClipRingByConvex(v, po).empty();
        if (!overVoid) continue;
        const double plen = PlanDistance(pm.S, pm.E);
        if (plen <= 0) continue;
        // The partner's axis is lengthened by 500 mm at both ends, because a beam drawn up to the
        // face of this one stops short of its axis.
        const double ux = (pm.E.X - pm.S.X) / plen * 50000, uy = (pm.E.Y - pm.S.Y) / plen * 50000;
        const TPoint2D a{pm.S.X - ux, pm.S.Y - uy}, b{pm.E.X + ux, pm.E.Y + uy};
        TPoint2D x;
        if (!LinesCross(om.S, om.E, a, b, x)) continue;
        const double t = AlongLine(a, b, x);
        if (t < -kEps || t > PlanDistance(a, b) + kEps) continue;
        cuts.push_back(AlongLine(om.S, om.E, x) / 100);
    }
    std::vector<std::pair<double, double>> pieces;
    for (const auto& r : merged) {
        // Cuts at or beyond the ends of a range are dropped: 0 to 3640 with a cut at 1820 gives 0
        // to 1820 and 1820 to 3640.
        std::vector<double> at{r.first};
        for (double c : cuts)
            if (c > r.first + kEps && c < r.second - kEps) at.push_back(c);
        std::sort(at.begin() + 1, at.end());
        at.push_back(r.second);
        for (size_t i = 0; i + 1 < at.size(); ++i) pieces.emplace_back(at[i], at[i + 1]);
    }
    const double q = Run.Root.Wind.VelocityPressure;
    const TKeisanWindMenData* men = Run.Root.Wind.GetFaceData(face);
    // Without data for the face the coefficient is 0, and the pieces come out with no moment.
    const double cf = men ? men->GetWindBeamCf(storey) : 0;
    // Half the sum of two level heights, in metres: 280000 and 290000 give 2.85.
    const double h = (m.LevelHeight(storey) + m.LevelHeight(storey - 1)) / 100 * 0.5 * 0.001;
    for (const auto& [lo, hi] : pieces) {
        auto w = std::make_unique<TDSanteiWindSection>(Run.Root.RoundingMode);
        w->SetMinusPos(lo), w->SetPlusPos(hi);
        w->SetLossRatio(LossRatioFromFlags(Run.Work.Kouzou.Bending, SectionFaceFlags(Run, Member, lo, hi)));
        w->SetSpanL((w->PosPlus - w->PosMinus) * 0.001);
        w->SetMeanStoreyHeight(h);
        w->SetWindForceCoefCf(cf);
        // The moment of a simple span, load times length squared over 8: 4 m with a line load of 2
        // gives 4. The stored fields are read back, so the steps work with the values the record
        // holds.
        w->SetMomentM(w->SpanL * w->SpanL * (q * w->WindForceCoefCf * w->MeanStoreyHeight) / 8);
        // The factor 1000 brings the moment from metres to mm; a loss of 20 percent leaves 0.8 of
        // Zx.
        w->SetBendStress(SafeDivide(w->MomentM * 1000, (1 - w->LossRatio / 100) * Member.Zx));
        const double fb = Member.GetAllowableBendingFbx(1);
        // With no allowable stress the ratio is set to 9999, so the piece fails instead of being
        // divided by zero.
        w->SetStressRatio(EqualEps(fb, 0, kEps) ? 9999 : std::fabs(w->BendStress) / fb);
        w->SetJudgeOk(LessEqEps(w->StressRatio, 1, kEps) ? 255 : 0);
        if (!w->JudgeOk)
            Run.Warnings.AddWarning(TCalcWarning::WindBeamSection, Member.OfsIndex, static_cast<uint8_t>(storey), {},
                                    {}, 0, -1);
        Member.WindSections.Add(std::move(w));
    }
}
