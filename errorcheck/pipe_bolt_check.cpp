/*
 * Tests whether bolts of joining members run into, or come too close to, the hardware pipes that
 * columns put into beams and that sit in the columns themselves. One pass takes each horizontal
 * member, collects bolt holes at a contact and tests them against the pipes from below and above,
 * then does the same for bolts of horizontal braces. The other pass takes each column and tests
 * the beam bolts through it against the pipes at its foot and head. Lengths are in hundredths of a
 * millimetre, while hole steps from the masters are in millimetres until Mul100 converts them. A
 * bolt that meets a matching hole in the pipe is no error.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "core/masters/master_columns.h"

namespace {

using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;

constexpr double cBoltHalf = 600;  // a bolt is taken as 12 mm thick

bool SameHolePoint(const TPoint2D& A, const TPoint2D& B) { return IsZeroEps(A.X - B.X) && IsZeroEps(A.Y - B.Y); }

// The first Count positions of a list with their heights turned from steps
// into positions from Start; a count beyond the list gives what it holds.
std::vector<TPoint3D> Accumulated(const std::array<TPoint3D, TMetalData::cPos>& List, Integer Count, double Start) {
    // Steps of 30 and 40 from Start 0 give heights 30 and 70. A negative count gives an empty
    // list.
    std::vector<TPoint3D> r;
    const int n = std::clamp<int>(Count, 0, TMetalData::cPos);
    double y = Start;
    for (int i = 0; i < n; ++i) {
        TPoint3D p = List[size_t(i)];
        y += p.Y;
        p.Y = y;
        r.push_back(p);
    }
    return r;
}

// A hardware joint as these tests read it: a joint record of code 1, or a
// pipe bolt standing in for one.
struct THardwareJoint {
    double Code = -1;
    double Direction = 0;
    double Offset = 0;  // height offset
    // Swaps the hardware's foot and head hole data and makes its column side depth the pipe
    // length.
    bool Turned = false;
};

// The pipe a column on side 2 (below) or 3 (above) of a contact puts into A.
struct TPipe {
    // Lower and upper end of the pipe, as heights measured from the top of A, so positions inside
    // the member are negative.
    double I = 0, J = 0;
    // X runs along A from the contact, Y is the height from the top of A.
    std::vector<TPoint2D> Holes;
    Integer Diameter = 0;  // tenths of a millimetre
};

// Reads the joint at the touching end of the side's member first and falls back to a pipe bolt at
// the contact point when that gives no record of code 1. Returns false, leaving Pipe unusable,
// when neither exists or the hardware is not in the master or has a nonzero field 7.
bool PipeOfSide(const BuildingModel& Building, const TBuzaiInfoRec& A, const TSideDataE& It, int Side, TPipe& Pipe) {
    THardwareJoint hj;
    bool hardware = false;
    TBuzaiInfoRec B{};
    const Integer id = It.GetSideId(Side);
    if (id != 0 && ReadMember(Building, id, B)) {
        TKanaRec k{};
        CopyKanaRec(Building, It.GetSideEnd(Side) == 1 ? B.JointNoE : B.JointNoS, k);
        if (k.Code == 1) {
            hardware = true;
            hj = {k.Values.get(0), k.Values.get(2), k.Real161, k.Values.get(3) == 1.0};
        }
    }
    if (!hardware) {
        const TPoint2D at = Pt_Polar(A.P1, Pt_Angle(A.P1.X, A.P1.Y, A.P2.X, A.P2.Y), It.Pos);
        const Integer n = FindBoltAtPoint(Building, A.OfsID, at, Side == cSideBelow ? 1 : 0);
        if (n <= 0) return false;
        const TBoltRec b = Building.Bolts[n];
        if (b.Code != 1) return false;
        const double flag = b.Params.get(4);
        hj = {b.Params.get(0), b.Params.get(2), b.Params.get(3),
              (flag == 1.0 && b.Side == 0) || (flag != 1.0 && b.Side == 1)};
    }
    TMetalData d;
    if (!gMastColmMetal || !gMastColmMetal->CopyOfCode(d, hj.Code) || d.GetInt(7) != 0) return false;
    const bool upright = EqualEps(A.Angle, 900, cCheckEps) || EqualEps(A.Angle, 2700, cCheckEps);
    // Picks which holes of the list count, by their Z. With A at Angle 900, Direction 0 gives 1
    // and Direction 1 gives 0; at other angles than 900 and 2700 it is the reverse.
    const double g = hj.Direction == (upright ? 0 : 1) ? 1 : 0;
    // Has to come before the hole counts and positions are read below.
    if (hj.Turned) d.SwapSides(ColumnHw::FootHoles, ColumnHw::HeadHoles);
    const double K = hj.Offset, Z = A.H;
    const Integer depth = hj.Turned ? d.GetInt(ColumnHw::ColumnSideDepth) : d.GetInt(ColumnHw::BeamSideDepth);
    const double L = Mul100(depth / 10.0);
    Pipe.Holes.clear();
    Pipe.Diameter = d.GetInt(ColumnHw::TenonHoleBeam);
    // Hardware of Type 4 is measured from the top even when its column stands below, and its pipe
    // then fills the whole depth of A.
    const bool fromTop = Side == cSideAbove || d.GetInt(ColumnHw::Type) == 4;
    const auto list = Accumulated(d.PosB, fromTop ? d.GetInt(ColumnHw::HeadHoles) : d.GetInt(ColumnHw::FootHoles), 0);
    // With A 24000 deep, a pipe of 10000 and no offset, a column above gives the range -10000 to 0
    // and one below gives -24000 to -14000.
    if (fromTop) {
        Pipe.J = 0;
        Pipe.I = Side == cSideAbove ? K - L : -Z;
    } else {
        Pipe.J = L + K - Z;
        Pipe.I = -Z;
    }
    // Hole heights count down from the top of A or up from its bottom, as the pipe does. A hole at
    // 50 mm in the example above lies at -5000 or at -19000.
    for (const TPoint3D& p : list)
        if (EqualEps(p.Z, g, cCheckEps))
            Pipe.Holes.push_back(fromTop ? TPoint2D{Mul100(p.X), K - Mul100(p.Y)}
                                         : TPoint2D{Mul100(p.X), Mul100(p.Y) - Z + K});
    return true;
}

bool InPipeHoles(const TPipe& Pipe, const TPoint2D& P) {
    for (const TPoint2D& q : Pipe.Holes)
        if (SameHolePoint(q, P)) return true;
    return false;
}

// 0 no result, 1 a bolt in the pipe, 2 a bolt too close to its end.
int TestHole(const TPipe& Pipe, int Side, const TPoint2D& Hole, double T, bool AxisOnly) {
    // With a pipe from above ending at -10000 and T 1000, a bolt at -10500 reaches up to -9900 and
    // overlaps, giving 1 unless a pipe hole matches. One at -11500 is 1500 from the end, within
    // 600 + 1000, and gives 2; one at -11700 gives 0.
    const double h = Hole.Y;
    if (TopDepthRangesOverlap(h + cBoltHalf, 2 * cBoltHalf, Pipe.J, std::fabs(Pipe.J - Pipe.I))) {
        // With AxisOnly set, a bolt beside the pipe axis is ignored once the heights overlap; the
        // distance test below does not look at X.
        if (AxisOnly && !IsZeroEps(Hole.X)) return 0;
        return InPipeHoles(Pipe, Hole) ? 0 : 1;
    }
    const double d = Side == cSideAbove ? Pipe.I - h : Pipe.J - h;
    return LessEqEps(std::fabs(d), cBoltHalf + T, cCheckEps) ? 2 : 0;
}

void CheckHorizontal(const TErrorCheckArgs& A) {
    // The clash kind's value serves this whole pass, also when only the bolt-in-pipe kind is
    // enabled.
    const double t = Mul100(A.Env.GetEnv(cErrorKindPipeBoltClash).Value1);
    const auto& braces = A.Building.Hiuchi;
    TSideDataList items;
    TBuzaiInfoRec M{}, B{};
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, M.FloorS, level)) continue;
        // The top may slope, so its height is interpolated at each point asked for.
        auto topAt = [&](const TPoint2D& Q) {
            return InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, Q.X, Q.Y);
        };
        auto report = [&](int Result, const TPoint2D& P) {
            const int kind = Result == 1 ? cErrorKindBoltInPipe : cErrorKindPipeBoltClash;
            // The pass runs when either kind is enabled, so the one found has to be tested again
            // here.
            if (A.Env.GetEnv(kind).Enabled) ReportError(A.Errors, kind, M.FloorS, M.OfsID, topAt(P) - level, P);
        };
        SideDataListFromCommaText(A.SideList[i], items);
        for (const auto& it : items) {
            std::vector<TPoint2D> holes;
            for (int n = 0; n < 2; ++n) {
                const Integer id = it->GetSideId(n);
                if (id == 0 || !ReadMember(A.Building, id, B)) continue;
                const bool finish = it->GetSideEnd(n) == 1;
                TKanaRec k{};
                CopyKanaRec(A.Building, finish ? B.JointNoE : B.JointNoS, k);
                TMetalData d;
                if (k.Code != 1 || !gMastBeamMetal || !gMastBeamMetal->CopyOfCode(d, k.Values.get(0))) continue;
                TPoint2D x{};
                Seg_Cross(M.P1, M.P2, B.P1, B.P2, x);
                // How far the joining member's top lies above the top of M where the two axes
                // cross; its bolts are counted down from there.
                const double w = (finish ? B.ZTopE : B.ZTopS) - topAt(x);
                for (const TPoint3D& p : Accumulated(d.PosA, d.GetInt(BeamHw::Holes), Div100(k.Real161))) {
                    // Side 1 is mirrored so that bolts from both sides share one direction along
                    // M: 30 mm becomes 3000 on side 0 and -3000 on side 1. A bolt found from both
                    // sides is then kept once.
                    const TPoint2D hole{Mul100(p.X) * (n == 1 ? -1 : 1), w - Mul100(p.Y)};
                    if (std::none_of(holes.begin(), holes.end(), [&](const TPoint2D& q) { return SameHolePoint(q, hole); }))
                        holes.push_back(hole);
                }
            }
            for (int side : {cSideBelow, cSideAbove}) {
                TPipe pipe;
                if (!PipeOfSide(A.Building, M, *it, side, pipe)) continue;
                int result = 0;
                for (const TPoint2D& h : holes)
                    if ((result = TestHole(pipe, side, h, t, true)) != 0) break;
                // The first side with a result ends the contact, so a clash below hides one above.
                if (result != 0) {
                    report(result, it->Point());
                    break;
                }
            }
        }
        // Bolts of horizontal braces against the pipes near them.
        for (int32_t b = 1; b <= braces.Count(); ++b) {
            const THiuchiRec h = braces[b];
            Integer bolted = 0;
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, bolted, h.MasterCode) || bolted != 1) continue;
            double hLevel = 0;
            if (!LevelHeightOf(A.Building, h.Floor, hLevel)) continue;
            const TPoint2D* end = nullptr;
            double q = 0;
            bool placed = true;
            // Looks for the first brace end lying on a long face of M, half its width off the
            // axis, and between its two ends, where both before and after are negative. A before
            // of -1500 mm puts it 150000 from P1. If an end cannot be placed, the whole brace is
            // dropped.
            for (const TPoint2D* e : {&h.Line.P1, &h.Line.P2}) {
                double side = 0, before = 0, after = 0;
                if (!Pt_LineRelPos(Div100(M.P1.X), Div100(M.P1.Y), Div100(M.P2.X), Div100(M.P2.Y), Div100(e->X),
                                   Div100(e->Y), side, before, after)) {
                    placed = false;
                    break;
                }
                if (!end && IsZeroEps(std::fabs(side) - Div100(M.W) / 2) && before < 0 && after < 0) {
                    end = e;
                    q = Mul100(-before);
                }
            }
            if (!placed || !end) continue;
            const double top = topAt(*end);
            const double bottom =
                InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZBotS, M.P2.X, M.P2.Y, M.ZBotE, end->X, end->Y);
            // The brace bolt has to lie strictly between the bottom and top of M; its height is
            // then made relative to the top, as TPipe expects.
            double w = hLevel - h.Drop;
            if (!LessEps(bottom, w, cCheckEps) || !LessEps(w, top, cCheckEps)) continue;
            w -= top;
            for (const auto& it : items) {
                const double along = it->Pos - q;
                // Drops distant contacts before their pipe is looked up, which reads joints and
                // masters.
                if (!LessEps(std::fabs(along), 5000 + t, cCheckEps)) continue;
                for (int side : {cSideBelow, cSideAbove}) {
                    TPipe pipe;
                    if (!PipeOfSide(A.Building, M, *it, side, pipe)) continue;
                    // A Diameter of 425 gives a radius of 2125, so with t 1000 the bolt counts
                    // only when less than 600 + 2125 + 1000 = 3725 from the pipe axis.
                    const double r = Mul100(pipe.Diameter / 10.0) / 2;
                    if (!LessEps(std::fabs(along), cBoltHalf + r + t, cCheckEps)) continue;
                    // AxisOnly is off because the distance along M has already been limited to the
                    // reach of the pipe.
                    const int result = TestHole(pipe, side, {along, w}, t, false);
                    if (result != 0) {
                        report(result, it->Point());
                        // Leaves only the loop over the two sides, so the same brace can still be
                        // reported at another contact.
                        break;
                    }
                }
            }
        }
    }
}

// Works in heights above the column's foot. Holes are gathered from all contacts first, since a
// pipe can pass beams at several heights, and each end's pipe is then tested against the full set.
void CheckColumns(const TErrorCheckArgs& A) {
    const double t = Mul100(A.Env.GetEnv(cErrorKindColumnPipeBoltClash).Value1);
    const int placement = A.Maker.Kind;
    struct TFaceHole {
        int Face = 0;
        TPoint2D P;
    };
    auto same = [](const std::vector<TFaceHole>& L, const TFaceHole& H) {
        return std::any_of(L.begin(), L.end(),
                           [&](const TFaceHole& x) { return x.Face == H.Face && SameHolePoint(x.P, H.P); });
    };
    TSideDataList items;
    TBuzaiInfoRec C{}, B{}, D{};
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.ColumnSideList.Objects(i)), C)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, C.FloorS, level)) continue;
        const double F = C.ZTopS, Lc = C.ZTopE - F;
        std::vector<TFaceHole> holes;
        // Height above the foot that the Kind 7 case below uses; the last beam with hardware of
        // Kind 2 sets it, and it stays 0 without one.
        double s0 = 0;
        SideDataListFromCommaText(A.ColumnSideList[i], items);
        for (const auto& it : items)
            for (int n = 0; n < 4; ++n) {
                const Integer id = it->GetSideId(n);
                if (id == 0 || !ReadMember(A.Building, id, B)) continue;
                const bool finish = it->GetSideEnd(n) == 1;
                TKanaRec k{};
                CopyKanaRec(A.Building, finish ? B.JointNoE : B.JointNoS, k);
                const double h0 = (finish ? B.ZTopE : B.ZTopS) - F;
                const TPoint2D from = finish ? B.P2 : B.P1, to = finish ? B.P1 : B.P2;
                // Shifts the holes from the beam's axis to the column's centre, so an off-centre
                // beam gives off-centre holes.
                double o = -std::round(Pt_SignedLineDist(from.X, from.Y, to.X, to.Y, C.P1.X, C.P1.Y));
                if (n >= 2) o = -o;
                TMetalData d;
                if (k.Code != 1 || !gMastBeamMetal || !gMastBeamMetal->CopyOfCode(d, k.Values.get(0))) continue;
                const int face = n == 1 || n == 3 ? 1 : 0;
                for (const TPoint3D& p : Accumulated(d.PosA, d.GetInt(BeamHw::Holes), Div100(k.Real161))) {
                    const TFaceHole hole{face, {Mul100(p.X) * (n >= 2 ? -1 : 1) + o, h0 - Mul100(p.Y)}};
                    // Bolts at or beyond the foot or head do not pass through this column and are
                    // left out.
                    if (LessEps(0, hole.P.Y, cCheckEps) && LessEps(hole.P.Y, Lc, cCheckEps) && !same(holes, hole))
                        holes.push_back(hole);
                }
                if (placement == 0 && d.GetKind(BeamHw::Kind) == 2) s0 = B.ZTopE - F;
            }
        for (const bool head : {false, true}) {
            TKanaRec k{};
            CopyKanaRec(A.Building, head ? C.JointNoE : C.JointNoS, k);
            TMetalData d;
            if (k.Code != 1 || !gMastColmMetal || !gMastColmMetal->CopyOfCode(d, k.Values.get(0)) || d.GetInt(7) != 0)
                continue;
            const double K = k.Real161;
            const int g = k.Values.get(2) == 1.0 ? 1 : 0;
            // 0 is a pipe with its own length in this column, 1 a pipe running on into another
            // column or Tuka, 2 one running through another kind of member or with no readable
            // partner.
            int mode = 0;
            double I = 0, J = 0;
            bool haveD = k.Partner != 0 && ReadMember(A.Building, k.Partner, D);
            if (!head) {
                J = Mul100(d.GetInt(ColumnHw::ColumnSideDepth) / 10.0) + K;
            } else {
                J = Lc;
                if (k.Values.get(1) != 1.0) {
                    I = J - Mul100(d.GetInt(ColumnHw::ColumnSideDepth) / 10.0) + K;
                } else {
                    const bool column = haveD && (D.Kind == kKindColumn || D.Kind == kKindTuka);
                    mode = column ? 1 : 2;
                    const double e = column || !haveD ? 0 : D.H;
                    // The partner's depth is taken off because the pipe crosses it first. A depth
                    // of 300 mm through a 24000 member leaves 6000 in the column, so with Lc
                    // 270000 and K 0 the pipe ends at 264000.
                    I = J - (Mul100(d.GetInt(ColumnHw::BeamSideDepth) / 10.0) - e) + K;
                }
            }
            std::vector<TFaceHole> pipeHoles;
            auto addPipeHole = [&](int Face, TPoint2D P) {
                P.X += Face == 1 ? k.Real153 : k.Real145;
                const TFaceHole h{Face, P};
                if (!same(pipeHoles, h)) pipeHoles.push_back(h);
            };
            // Head holes are subtracted from Lc, so the offset needs the opposite sign to raise
            // them too. With K 500 and a step of 50 mm, a foot hole lies at 5500 and a head hole
            // at Lc - 4500.
            const double sign = head ? -1 : 1;
            if (mode != 0) {
                if (placement == 0 && d.GetKind(ColumnHw::Kind) == 8 && head)
                    for (double x : {-1700.0, 1700.0}) addPipeHole(g, {x, Lc + K - 3300});
                // In mode 2 the steps start at the top of the partner, so its depth is added to
                // bring them to column heights. Taking g from Z swaps faces 0 and 1 when g is 1.
                for (const TPoint3D& p : Accumulated(d.PosB, d.GetInt(ColumnHw::HeadHoles), sign * Div100(K)))
                    addPipeHole(std::abs(int(std::lround(p.Z)) - g),
                                {-Mul100(p.X), Lc - Mul100(p.Y) + (mode == 2 && haveD ? D.H : 0)});
            } else {
                double s = 0;
                if (placement == 0 && d.GetKind(ColumnHw::Kind) == 7) {
                    s = s0;
                    for (double x : {-1700.0, 1700.0}) addPipeHole(g, {x, sign * (K + s0 - 7200)});
                }
                for (const TPoint3D& p : Accumulated(d.PosA, d.GetInt(ColumnHw::FootHoles), sign * Div100(K + s)))
                    addPipeHole(std::abs(int(std::lround(p.Z)) - g),
                                {Mul100(p.X), head ? Lc - Mul100(p.Y) : Mul100(p.Y)});
            }
            int result = 0;
            double at = 0;
            // The first hole with a result decides, so each column end gives at most one error.
            for (const TFaceHole& h : holes) {
                const double y = h.P.Y;
                // Half the bolt's thickness is added, so a bolt whose edge reaches the pipe end
                // counts as inside. With a head pipe down to 264000, a bolt at 263500 is inside;
                // with t 1000 one at 262500 is only too close.
                const bool inside = head ? y > I - cBoltHalf : y < J + cBoltHalf;
                if (inside) {
                    // With field 6 at 1, bolts of the other face matter only on the pipe axis.
                    if (d.GetInt(6) == 1 && h.Face != g && !IsZeroEps(h.P.X)) continue;
                    if (same(pipeHoles, h)) continue;
                    result = 1;
                } else if (head ? I - y < cBoltHalf + t : y - J < cBoltHalf + t) {
                    result = 2;
                }
                if (result != 0) {
                    at = y;
                    break;
                }
            }
            const int kind = result == 1 ? cErrorKindColumnBoltInPipe : cErrorKindColumnPipeBoltClash;
            if (result != 0 && A.Env.GetEnv(kind).Enabled)
                ReportError(A.Errors, kind, C.FloorS, C.OfsID, at + F - level, C.P1);
        }
    }
}

}  // namespace

void CheckPipeBoltInterference(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "パイプとボルトの干渉");
    // Each pass covers two kinds and runs when at least one is enabled; which of them is reported
    // is settled per finding.
    if (A.Env.GetEnv(cErrorKindPipeBoltClash).Enabled || A.Env.GetEnv(cErrorKindBoltInPipe).Enabled) CheckHorizontal(A);
    if (A.Env.GetEnv(cErrorKindColumnPipeBoltClash).Enabled || A.Env.GetEnv(cErrorKindColumnBoltInPipe).Enabled)
        CheckColumns(A);
}

void DeclarePipeBoltSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep(
        "CheckPipeBoltInterference", CheckPipeBoltInterference,
        {cErrorKindPipeBoltClash, cErrorKindBoltInPipe, cErrorKindColumnPipeBoltClash, cErrorKindColumnBoltInPipe}));
}
