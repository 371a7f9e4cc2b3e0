/*
 * Judges the two end joints of a beam lying on a floor outline: it compares the tensile ratio the
 * joint offers with the one required there and stores the outcome in the results root.
 * CalcPerimeterBeamJoint filters out beams off the outline, gathers the members nearby, puts the
 * beam into a fixed direction and picks the floor results of the storey below its level. It then
 * runs PerimeterBeamEnd for the plus end and the minus end. That step settles where the joint
 * stands, looks up its floor division through FindFloorDivision, and writes the ratios, the
 * verdict and, on failure, a warning.
 */
#include "calc/performance/keisan_perf_beam_joints.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "calc/common/keisan_member_meeting.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/horizontal/keisan_girth_check.h"
#include "calc/performance/keisan_perf_diaphragms.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/project_settings.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

// One tolerance serves two scales: on raw coordinates it is a millionth of a millimetre, while in
// FindFloorDivision, which works in metres, it is 0.1 mm.
constexpr double kEps = 1e-4;
// Model coordinates count hundredths of a millimetre, so 364000 becomes 3.64 m.
constexpr double kToM = 1e-5;

// The member S-E lies on the line of the edge A-B, its ends within Reach
// (half its width: drawn a millimetre off, it is still that edge's beam),
// and overlaps it.
bool OnEdgeLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& S, const TPoint2D& E, double Reach) {
    const double len = std::hypot(B.X - A.X, B.Y - A.Y);
    // Written as a negation so that a NaN length is turned away along with a zero-length edge,
    // before the division below.
    if (!(len > kEps)) return false;
    const double ux = (B.X - A.X) / len, uy = (B.Y - A.Y) / len;
    auto across = [&](const TPoint2D& P) { return (P.X - A.X) * uy - (P.Y - A.Y) * ux; };
    auto along = [&](const TPoint2D& P) { return (P.X - A.X) * ux + (P.Y - A.Y) * uy; };
    const double reach = std::fabs(Reach) + kEps;
    if (std::fabs(across(S)) > reach || std::fabs(across(E)) > reach) return false;
    const double t1 = along(S), t2 = along(E);
    // Length shared with the edge, measured from A. For an edge 1000 long and a member from 900 to
    // 1500 it is 1000 - 900 = 100. A member that only touches the corner, from 1000 to 1500, gives
    // 0 and does not count.
    const double overlap = std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2));
    return GreaterEps(overlap, 0, kEps);
}

struct TMember {
    Integer Address = 0;
    bool Column = false;
};

// The beam under test. P1, P2, Joint1 and Joint2 are exchanged together when the direction is
// turned, and Swapped remembers it so the end number of the stored record can still be found.
// Orientation picks both the result set and the axis that FindFloorDivision measures along.
struct TBeamEnds {
    Integer Address = 0;
    Integer Id = 0;
    TPoint2D P1{}, P2{};  // normalized
    double Width = 0;
    Integer Joint1 = -1, Joint2 = -1;
    bool Swapped = false;
    uint8_t Orientation = 0;
    int32_t Level = 0;
};

// Whether member M surely meets the beam nowhere: every relation the
// meeting test finds wants the outlines overlapping or an end within half a
// width of the other's outline, and M's record puts it farther than both
// their sizes and 10 mm from the beam's line.
bool SurelyApart(const BuildingModel& Building, const TBeamEnds& B, const TMember& M) {
    const BuildingModel& m = Building;
    TPoint2D a1, a2;
    double reach = 0;
    if (M.Column) {
        const TColmRec& c = m.Columns[M.Address - OfsAddress(kBaseColumn, 0)];
        a1 = a2 = c.Pos;
        const double w = c.Width, d = c.Depth;
        // Width plus depth is never less than the section's diagonal, so the bound holds whichever
        // way the post is turned.
        reach = std::fabs(w) + std::fabs(d);
    } else {
        const TBeamRec& r = m.Beams[M.Address - OfsAddress(kBaseBeam, 0)];
        a1 = r.Line.P1, a2 = r.Line.P2;
        const double w = r.Width;
        reach = std::fabs(w);
    }
    reach += std::fabs(B.Width) + 1000;
    // With a NaN or infinite value the comparisons below prove nothing, since std::max can drop a
    // NaN silently. The pair then goes on to the full meeting test.
    if (!std::isfinite(a1.X + a1.Y + a2.X + a2.Y + reach + B.P1.X + B.P1.Y + B.P2.X + B.P2.Y)) return false;
    // Compares the boxes around the two axes. Two members 10500 wide give a reach of 10500 + 10500
    // + 1000 = 22000, so they count as apart once their boxes are more than 220 mm from each other
    // in X or in Y.
    return std::max(a1.X, a2.X) + reach < std::min(B.P1.X, B.P2.X) ||
           std::max(B.P1.X, B.P2.X) + reach < std::min(a1.X, a2.X) ||
           std::max(a1.Y, a2.Y) + reach < std::min(B.P1.Y, B.P2.Y) ||
           std::max(B.P1.Y, B.P2.Y) + reach < std::min(a1.Y, a2.Y);
}

// Fills Out for one end: Side 1 is P2, Side 0 is P1. The point p starts at the drawn end and moves
// to the post or crossing found there; the outline, division and class lookups all use p, not the
// drawn end.
void PerimeterBeamEnd(const BuildingModel& Building, const TBeamEnds& B, int Side, TKeisanOutBeamEdgePlusMnus& Out,
                      const TKeisanFlplPowerXY* Results, const std::vector<TMember>& Members,
                      const TList_Point3D& OutlineL, const TList_Point3D& OutlineAbove, const TDataWorkFile& Work,
                      TList_KeisanWarning& Warnings, const TKeisanEnv& Env) {
    // Joint numbers were exchanged with the points, but the end number must follow the stored
    // record: for a swapped beam, the plus end is end 0.
    const Byte endIndex = Side == 1 ? (B.Swapped ? 0 : 1) : (B.Swapped ? 1 : 0);
    const TPoint2D end = Side == 1 ? B.P2 : B.P1;
    TPoint2D p = end;
    const TPoint2D q = Side == 1 ? B.P1 : B.P2;
    bool butt = false, endJoint = false;
    // Larger than any real offset, so the first acceptable crossing is taken.
    double crossingOff = 2147483647.0;
    for (const TMember& m : Members) {
        if (SurelyApart(Building, B, m)) continue;
        uint8_t relation = 0, own = 0;
        MemberJointRelation(Building, B.Address, m.Address, relation, own);
        // Code 6 counts only for the P2 end and code 5 only for the P1 end. The first such member
        // decides and stops the search, so the order of Members matters.
        if ((Side == 1 && relation == 6) || (Side == 0 && relation == 5)) {
            butt = true;
            TBuzaiInfoRec info{};
            FillMemberInfo(Building, m.Address, info);
            const TPoint2D a{info.P1.X, info.P1.Y}, b{info.P2.X, info.P2.Y};
            if (m.Column) {
                p = a;
            } else {
                TPoint2D x{};
                // Without a crossing p keeps its earlier value, and the end still counts as
                // butting.
                if (Seg_Cross(B.P1, B.P2, a, b, x) != -1) p = x;
                endJoint = own == 5 || own == 6;
            }
            break;
        }
        if ((relation == 3 || relation == 4) && !m.Column) {
            // A beam ending on this one's face with its outer face at this
            // end puts the joint at the crossing; drawn a millimetre off that
            // face (within half its width), it still does.
            TBuzaiInfoRec info{};
            FillMemberInfo(Building, m.Address, info);
            const TPoint2D a{info.P1.X, info.P1.Y}, b{info.P2.X, info.P2.Y};
            TPoint2D x{};
            if (Seg_Cross(B.P1, B.P2, a, b, x) == -1) continue;
            // Zero when the end sits exactly on the outer face: for a member 12000 wide, 6000 from
            // the crossing. An end 6100 away gives 100, within the 6000 allowed. Among several
            // crossings the smallest offset wins, and a tie keeps the earlier one.
            const double off = std::fabs(Pt_Dist(x.X, x.Y, end.X, end.Y) - info.W / 2);
            if (LessEqEps(off, std::fabs(info.W) / 2, kEps) && LessEps(off, crossingOff, kEps)) {
                p = x;
                crossingOff = off;
            }
        }
    }
    Out.SetEndGrainJoint(butt ? 255 : 0);

    bool onEdge = false;
    const std::vector<TPoint2D> edges = OutlineCorners(OutlineL);
    for (size_t i = 0; i < edges.size() && !onEdge; ++i) {
        const TPoint2D& a = edges[i];
        // The modulo joins the last corner back to the first, closing the outline.
        const TPoint2D& b = edges[(i + 1) % edges.size()];
        if (!OnEdgeLine(a, b, B.P1, B.P2, AlongAxisReach(B.Width))) continue;
        double side = 0, before = 0, after = 0;
        // A post or crossing a millimetre past the edge's end, within half
        // the beam's width, is still on the edge.
        const double reach = HalfWidthReach(B.Width);
        if (Pt_LineRelPos(a.X, a.Y, b.X, b.Y, p.X, p.Y, side, before, after) && LessEqEps(before, reach, kEps) &&
            LessEqEps(after, reach, kEps))
            onEdge = true;
    }
    Out.SetDiaphragmPerimeter(onEdge ? 255 : 0);

    int32_t zone = -1, interval = -1, division = -1;
    if (Results) division = FindFloorDivision(B.Orientation, *Results, p, q, zone, interval, std::fabs(B.Width) / 2);
    // Zone stays -1 when there are no results or no division fits. Class 3 is then used, and the
    // branch that dereferences Results is not reached.
    const uint8_t c = zone < 0 ? 3
                               : JointLocationClass(Building, OutlineL, OutlineAbove.Count() > 2 ? &OutlineAbove : nullptr,
                                                    B.Orientation, *Results->Areas.GetItem(zone), endJoint, q, p,
                                                    B.Level, std::fabs(B.Width) / 2);
    Out.SetPartName(Env.OutBeamEdge[c].Symbol);
    Out.SetAreaId(zone);
    Out.SetIntervalId(interval);
    Out.SetDivisionId(division);
    double required = 0;
    // Only a butting end on the outline has a requirement; elsewhere it stays 0.
    if (butt && onEdge) {
        if (c == 3 || division < 0) {
            required = 0.7;
        } else {
            const double perimeter = Results->Areas.GetItem(zone)
                                         ->Intervals.GetItem(interval)
                                         ->Divisions.GetItem(division)
                                         ->PerimeterRatio;
            // 0.7 is the lower limit: a perimeter ratio of 0.55 is raised to 0.7, while 1.2 is
            // kept.
            required = LessEps(perimeter, 0.7, kEps) ? 0.7 : perimeter;
        }
    }
    Out.SetRequiredRatio(required);

    TBeamEndJoint j;
    ReadBeamEndJoint(Building, Side == 1 ? B.Joint2 : B.Joint1, B.Id, endIndex, true, Out.AuxHardware, j);
    Out.SetJointKind(j.Kind);
    Out.SetHardwareName(j.Name);
    Out.SetHardwareMark(j.Mark);
    Out.SetJointRatio(j.Ratio);
    // Reads both ratios back from Out, so their setters must have run first. An end that does not
    // butt gets 0 and therefore passes.
    Out.SetJudgeValue(butt ? JointJudgeValue(Out.RequiredRatio, Out.JointRatio) : 0);
    const bool ok = LessEqEps(Out.JudgeValue, 1.0, kEps);
    Out.SetJudgeOk(ok ? 255 : 0);
    const auto& k = Work.Kouzou;
    // A failed verdict is recorded in any case, but the warning is raised only when a seismic or
    // wind grade is set.
    if (!ok && (k.SeismicGrade != 0 || k.WindGrade != 0))
        Warnings.AddWarning(Side == 1 ? TCalcWarning::PerimeterBeamJointPlus : TCalcWarning::PerimeterBeamJointMinus,
                            B.Address, static_cast<uint8_t>(B.Level), {}, {}, 0, -1);
}

}  // namespace

// Ends may come in either order. Ranges that merely touch do not overlap: 0 to 2 and 2 to 4 give
// false.
bool IntervalsOverlap(double A1, double A2, double B1, double B2) {
    const double aLo = std::min(A1, A2), aHi = std::max(A1, A2), bLo = std::min(B1, B2), bHi = std::max(B1, B2);
    return LessEps(aLo, bHi, kEps) && LessEps(bLo, aHi, kEps);
}

// Finds the zone, wall line interval and division holding joint P, where Q is the beam's other
// end. The first match in list order wins and sets all three indexes; otherwise all three are -1.
// The results are in metres, so P, Q and Reach are converted first.
int32_t FindFloorDivision(uint8_t Orientation, const TKeisanFlplPowerXY& Results, const TPoint2D& P,
                          const TPoint2D& Q, int32_t& Zone, int32_t& Interval, double Reach) {
    Zone = Interval = -1;
    const double reach = std::fabs(Reach) * kToM;
    // Orientation 1 measures between wall lines along X and across them along Y; any other value
    // does the reverse.
    const double a0 = (Orientation == 1 ? P.X : P.Y) * kToM, a2 = (Orientation == 1 ? Q.X : Q.Y) * kToM;
    const double c = (Orientation == 1 ? P.Y : P.X) * kToM;
    for (int32_t z = 0; z < Results.Areas.Count(); ++z) {
        const TKeisanFlplPowerXYArea& area = *Results.Areas.GetItem(z);
        // Interval k lies between wall lines k and k + 1, so one line fewer than the count bounds
        // the loop.
        for (int32_t k = 0; k + 1 < area.WallLines.Count() && k < area.Intervals.Count(); ++k) {
            const double pa = area.WallLines.GetItem(k)->Pos, pb = area.WallLines.GetItem(k + 1)->Pos;
            const double p1 = std::min(pa, pb), p2 = std::max(pa, pb);
            // A joint within Reach of a wall line stands on it.
            double a = a0;
            // Snapping keeps a joint drawn slightly off out of the wrong interval. With lines at
            // 0, 3.64 and 7.28, a joint at 3.639 of a beam running to 7.28 would fall inside the
            // first interval; snapped to 3.64 it is on the line and the next test can decide.
            if (LessEqEps(std::fabs(a - p1), reach, kEps)) a = p1;
            else if (LessEqEps(std::fabs(a - p2), reach, kEps)) a = p2;
            if (!LessEqEps(p1, a, kEps) || !LessEqEps(a, p2, kEps)) continue;
            const bool onLine = EqualEps(a, p1, kEps) || EqualEps(a, p2, kEps);
            // A joint on a shared line belongs to the interval its beam runs into: from 3.64 to
            // 7.28, the interval 0 to 3.64 is only touched and is skipped.
            if (onLine && !IntervalsOverlap(a, a2, p1, p2)) continue;
            const TList_KeisanFlplPowerDivi& divisions = area.Intervals.GetItem(k)->Divisions;
            // The division holding the joint, else the first within Reach
            // of it (a post a millimetre off the outline's edge).
            for (const double r : {0.0, reach})
                for (int32_t d = 0; d < divisions.Count(); ++d) {
                    const TKeisanFlplPowerDivi& div = *divisions.GetItem(d);
                    if (LessEqEps(div.PosMinus - r, c, kEps) && LessEqEps(c, div.PosPlus + r, kEps)) {
                        Zone = z, Interval = k;
                        return d;
                    }
                }
        }
    }
    return -1;
}

// Beam is a record number counted from 1. A number out of range, or a beam that lies along no
// outline edge, leaves Root and Warnings untouched.
void CalcPerimeterBeamJoint(const BuildingModel& Building, int32_t Beam, const TList_Point3D& OutlineL,
                            const TList_Point3D& OutlineAbove, const TDataWorkFile& Work, TList_KeisanWarning& Warnings,
                            TKeisanMain& Root, const TKeisanEnv& Env) {
    const BuildingModel& m = Building;
    if (Beam < 1 || Beam > m.Beams.Count()) return;
    TBeamEnds b;
    b.Address = OfsAddress(kBaseBeam, Beam);
    TBuzaiInfoRec info{};
    FillMemberInfo(Building, b.Address, info);
    b.Id = info.OfsID;
    b.P1 = {info.P1.X, info.P1.Y};
    b.P2 = {info.P2.X, info.P2.Y};
    b.Width = info.W;
    b.Joint1 = info.JointNoS, b.Joint2 = info.JointNoE;
    b.Level = m.Beams[Beam].Floor;

    const std::vector<TPoint2D> edges = OutlineCorners(OutlineL);
    bool perimeter = false;
    for (size_t i = 0; i < edges.size() && !perimeter; ++i)
        perimeter = OnEdgeLine(edges[i], edges[(i + 1) % edges.size()], b.P1, b.P2, AlongAxisReach(b.Width));
    if (!perimeter) return;

    // Columns, then beams, each in record order; the plan index leaves out
    // only members that are surely apart as well.
    std::vector<TMember> members;
    const double reach = std::fabs(b.Width) + 1000;
    const TPoint2D lo{std::min(b.P1.X, b.P2.X) - reach, std::min(b.P1.Y, b.P2.Y) - reach};
    const TPoint2D hi{std::max(b.P1.X, b.P2.X) + reach, std::max(b.P1.Y, b.P2.Y) + reach};
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Columns, lo, hi, near);
    for (int32_t i : near) members.push_back({OfsAddress(kBaseColumn, i), true});
    m.PlanIndex().Near(TPlanTable::Beams, lo, hi, near);
    for (int32_t i : near) members.push_back({OfsAddress(kBaseBeam, i), false});

    auto made = std::make_unique<TKeisanOutBeamEdge>(Root.RoundingMode);
    // Taken before the move, since made is empty once the list owns the record; both ends are
    // filled in through this reference.
    TKeisanOutBeamEdge& edge = *made;
    made->SetBeamIndex(Beam);
    Root.OutBeamEdges.Add(std::move(made));

    // Must precede the end checks, which take P2 as the plus end. The outline test above gives the
    // same answer in either direction.
    b.Swapped = IsBackwardDirection(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
    if (b.Swapped) {
        std::swap(b.P1, b.P2);
        std::swap(b.Joint1, b.Joint2);
    }
    // A beam drawn a millimetre off square still reads its own direction's results.
    b.Orientation = RunsAlongAxis(b.P1, b.P2, false, AlongAxisReach(b.Width)) ? 0 : 1;
    // A beam at level 2 reads the floor results of storey 1. At level 1 the storey is 0, results
    // stays null, and a butting end on the outline is held to the 0.7 minimum.
    const int32_t storey = b.Level - 1;
    const TKeisanFlplPowerXY* results = nullptr;
    if (storey >= 1 && storey <= TKeisanFlplPower::cStoreys) {
        const TKeisanFlplPowerData& d = *Root.FlplPower.GetStoreyData(storey);
        results = b.Orientation == 0 ? &d.DirX : &d.DirY;
    }
    PerimeterBeamEnd(Building, b, 1, *edge.PlusEnd, results, members, OutlineL, OutlineAbove, Work, Warnings, Env);
    PerimeterBeamEnd(Building, b, 0, *edge.MinusEnd, results, members, OutlineL, OutlineAbove, Work, Warnings, Env);
}
