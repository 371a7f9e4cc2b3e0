/*
 * Works out how far the bending of a beam lowers the stiffness of the walls standing on it, then
 * checks that beam and the beams carrying it against the moments. Run walks the supports of one
 * checked member, makes sections between supports that can move, divides them at the columns above
 * and finds the walls there. Judge fills both load senses of each section, with
 * OnBeamSectionFactors first because the moments read its values back. The run's section checks
 * and wall records must already be filled; a result joins BeamDecs only when a section remains.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_geometry.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/parts/keisan_beam_reduction.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double kEps = 1e-4;
constexpr uint8_t cFaceTop = 1, cFaceBottom = 2, cFaceStart = 5, cFaceEnd = 6;
// cNone is a free end or a virtual support, cRigid a crossing beam held by columns that cannot
// sink. Both are negative, so KindOf answers 0 and Checked nullptr for them.
constexpr int32_t cNone = -1, cRigid = -2;

using D = TBeamDecSectionData;

// Handles one member per object. The run context and the member are held by reference and must
// outlive it; Run has to come first, as it sets fInfo, from which the crossing distances are
// measured.
class TBeamReduction {
public:
    TBeamReduction(TSectionRunContext& Run, TDSantei& M) : fRun(Run), fM(M) {}
    void Run();

private:
    TSectionRunContext& fRun;
    TDSantei& fM;
    TOrientedMember fInfo;

    // Kind 1 is used below as a column and 2 as a beam; 0 stands for no member, so callers need
    // not test for cNone or cRigid.
    uint8_t KindOf(int32_t Ofs) const {
        if (Ofs < 0 || Ofs == cVirtualConnection) return 0;
        TBuzaiInfoRec i{};
        FillMemberInfo(fRun.Building, Ofs, i);
        return i.Kind;
    }
    const TDSantei* Checked(int32_t Ofs) const {
        if (Ofs < 0) return nullptr;
        const int32_t k = fRun.Root.SectionChecks.IndexOfId(Ofs);
        return k < 0 ? nullptr : fRun.Root.SectionChecks.GetItem(k);
    }
    const TKeisanWall* WallRec(int32_t Ofs) const {
        if (Ofs < 0 || OfsBaseOf(Ofs) != kBaseWall) return nullptr;
        const int32_t k = fRun.Root.Walls.IndexOfId(Ofs - OfsBaseValue(kBaseWall));
        return k < 0 ? nullptr : fRun.Root.Walls.GetItem(k);
    }
    bool IsReductionWall(int32_t Ofs) const {
        const TKeisanWall* w = WallRec(Ofs);
        return w && w->WallMultPerf > 0;
    }
    // Ofs must be a wall offset, as IsBearingWallBelow makes sure through WallRec. The table
    // place, from 1, leads to the wall's ID, and the frames are matched by that ID, not by the
    // place.
    bool WallHasStuds(int32_t Ofs) const {
        const BuildingModel& m = fRun.Building;
        const int32_t local = Ofs - OfsBaseValue(kBaseWall);
        if (local < 1 || local > m.Walls.Count()) return false;
        const Integer id = m.Walls[local].ID;
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec h = m.Hagara[i];
            if (h.WallID == id && (h.FrameKind == kFrameMabashira || h.FrameKind == kFrameKirizumaMabashira)) return true;
        }
        return false;
    }
    bool IsBearingWallBelow(int32_t Ofs) const {
        const TKeisanWall* w = WallRec(Ofs);
        return w && w->StrengthKind1 <= 1 && w->StrengthKind2 <= 1 && WallHasStuds(Ofs);
    }
    // The distance from the member's start to the crossing of the centre lines, in mm.
    bool CrossingDistance(int32_t Other, double& Pos) const {
        // Pos is written only when the lines cross, so callers load it with the connection's own
        // position first and otherwise keep that. The result is a hundredth of what AlongLine
        // gives: 182000 becomes 1820 mm.
        const TOrientedMember o = OrientMember(fRun.Building, Other);
        TPoint2D x;
        if (!LinesCross(fInfo.S, fInfo.E, o.S, o.E, x)) return false;
        Pos = AlongLine(fInfo.S, fInfo.E, x) / 100;
        return true;
    }
    bool IsColumnBackedCrossing(int32_t S, int32_t& O, int32_t& Mark) const;
    void FillSecondaryBeam(uint8_t K, int32_t S, int32_t Mark, TBeamDecInfo& R) const;
    int32_t BeamUnderColumn(int32_t Column) const;
    int32_t NextBearerBelow(int32_t M, int32_t& Beam) const;
    double SpanAround(double X) const;
    // The member's supports in list order (all faces, or only under it and
    // at its ends), those at one point taken as one.
    struct TSupportPoint {
        double Pos;
        int32_t Partner;
    };
    std::vector<TSupportPoint> SupportPoints(bool AllFaces, bool VirtualNone) const;
    void FillBeamInfo(const TDSantei& B, TBeamDecInfo& R) const {
        R.SetOfsIndex(B.OfsIndex);
        R.SetWidth(B.Width), R.SetFb(B.BaseFby), R.SetAllowFb(B.BaseFby * 2 / 3);
        R.SetE(B.YoungE), R.SetZ(B.Zy), R.SetI(B.Iy);
    }
    void Judge(TBeamDec& Dec);
};

// Tells whether the beam S that crosses this member is held at the crossing by a column that
// cannot sink. It looks for a column under S at that point, then for what the column stands on.
// False means something bends: S itself, with O and Mark unchanged, or the beam under the column,
// with O set to that beam and Mark to the column. S is taken by value, so a caller may pass one
// variable as both S and O.
bool TBeamReduction::IsColumnBackedCrossing(int32_t S, int32_t& O, int32_t& Mark) const {
    const TDSantei* s = Checked(S);
    if (!s) return false;
    bool found = false;
    double x = 0;
    std::vector<std::pair<int32_t, double>> columns;
    for (int32_t i = 0; i < s->Connects.Count(); ++i) {
        const TDSanteiConnect& c = *s->Connects.GetItem(i);
        if (c.TargetOfsIndex == fM.OfsIndex && !found) found = true, x = c.PosMinus;
        if (c.OwnFace == cFaceBottom && !c.IsVirtual() && KindOf(c.TargetOfsIndex) == 1) {
            TBuzaiInfoRec ci{};
            FillMemberInfo(fRun.Building, c.TargetOfsIndex, ci);
            if (ci.SubType < 2) columns.push_back({c.TargetOfsIndex, c.PosMinus});
        }
    }
    if (!found) return false;
    auto k = std::find_if(columns.begin(), columns.end(), [&](const auto& C) { return EqualEps(C.second, x, kEps); });
    if (k == columns.end()) return false;
    const TDSantei* col = Checked(k->first);
    if (!col) return true;
    for (int32_t i = 0; i < col->Connects.Count(); ++i) {
        const TDSanteiConnect& c = *col->Connects.GetItem(i);
        if (c.OwnFace != cFaceBottom || KindOf(c.TargetOfsIndex) != 2) continue;
        const TDSantei* t = Checked(c.TargetOfsIndex);
        if (!t) return true;
        const int32_t back = t->Connects.IndexOfId(k->first);
        if (back < 0) return true;
        const double y = t->Connects.GetItem(back)->PosMinus;
        for (int32_t j = 0; j < t->Connects.Count(); ++j) {
            const TDSanteiConnect& u = *t->Connects.GetItem(j);
            if (u.OwnFace == cFaceBottom && KindOf(u.TargetOfsIndex) == 1 && EqualEps(u.PosMinus, y, kEps)) return true;
        }
        // The beam under the column is the one that deflects.
        O = c.TargetOfsIndex, Mark = k->first;
        return false;
    }
    return true;
}

// Finds what carries M one step further down: a column directly under it, or a column or bearing
// wall under the beam it stands on, at the same point. Beam is set to the last beam met on the way
// even when -1 is returned, and BeamUnderColumn relies on that to know where the load path ended.
int32_t TBeamReduction::NextBearerBelow(int32_t M, int32_t& Beam) const {
    Beam = -1;
    const TDSantei* m = Checked(M);
    if (!m) return -1;
    for (int32_t i = 0; i < m->Connects.Count(); ++i) {
        const TDSanteiConnect& c = *m->Connects.GetItem(i);
        if (c.OwnFace != cFaceBottom) continue;
        const uint8_t k = KindOf(c.TargetOfsIndex);
        if (k == 1) return c.TargetOfsIndex;
        if (k != 2) continue;
        Beam = c.TargetOfsIndex;
        const TDSantei* b = Checked(Beam);
        if (!b) continue;
        const int32_t back = b->Connects.IndexOfId(M);
        if (back < 0) continue;
        const double z = b->Connects.GetItem(back)->PosMinus;
        for (int32_t j = 0; j < b->Connects.Count(); ++j) {
            const TDSanteiConnect& u = *b->Connects.GetItem(j);
            if (u.OwnFace != cFaceBottom) continue;
            if (KindOf(u.TargetOfsIndex) == 1 && EqualEps(u.PosMinus, z, kEps)) return u.TargetOfsIndex;
            // The wall must reach past the point on both sides: a wall from 0 to 910 carries a
            // load at 455 but not one at 910.
            if (IsBearingWallBelow(u.TargetOfsIndex) && GreaterEps(z, u.PosMinus, kEps) && LessEps(z, u.PosPlus, kEps))
                return u.TargetOfsIndex;
        }
    }
    return -1;
}

// Follows the load path down from a column until nothing further takes it on, and answers the last
// beam met, which is the one that has to bend. A path that comes down to storey 1 answers -1.
int32_t TBeamReduction::BeamUnderColumn(int32_t Column) const {
    int32_t current = Column, lastBeam = -1;
    // A bound on the walk, so connections that lead in a circle cannot hold it forever.
    for (int guard = 0; guard < 64; ++guard) {
        TBuzaiInfoRec i{};
        FillMemberInfo(fRun.Building, current, i);
        if (i.FloorS <= 1) return -1;
        int32_t beam = -1;
        const int32_t next = NextBearerBelow(current, beam);
        if (beam != -1) lastBeam = beam;
        if (next == -1) break;
        current = next;
    }
    TBuzaiInfoRec last{};
    FillMemberInfo(fRun.Building, current, last);
    return last.FloorS <= 1 ? -1 : lastBeam;
}

// Describes where X lies relative to the supports of the section that contains it. With supports
// at 0 and 3640, X = 910 is kind 1 with A = 910 and B = 2730; X = 4550 lies outside them and is
// kind 4 with A = 910, the overhang, and B = 3640, the support span.
void SecondaryBeamGeometry(const TDSantei& B, double X, TBeamDecInfo& R) {
    for (int32_t i = 0; i < B.Sections.Count(); ++i) {
        const TDSanteiSection& s = *B.Sections.GetItem(i);
        if (!LessEqEps(s.PosMinus, X, kEps) || !LessEqEps(X, s.PosPlus, kEps)) continue;
        const double h = s.PosMinus + s.SupportPosMinus, m = s.PosMinus + s.SupportPosPlus;
        if (GreaterEps(X, h, kEps) && LessEps(X, m, kEps)) {
            R.SetSupportKind(1), R.SetA(std::fabs(X - h)), R.SetB(std::fabs(X - m));
        } else {
            R.SetSupportKind(4);
            R.SetA(std::min(std::fabs(X - h), std::fabs(X - m)));
            R.SetB(std::fabs(h - m));
        }
        R.SetLossRatioBend(s.LossRatioBending), R.SetLossRatioDefl(s.LossRatioDeflection);
        return;
    }
    R.SetSupportKind(0), R.SetA(0), R.SetB(0), R.SetLossRatioBend(0), R.SetLossRatioDefl(0);
}

// K is the kind of the support S: a column is followed down to the beam that ends up carrying it,
// a beam is taken as it is. An offset index of -1 in R means no secondary beam, and later steps
// then leave it out. Mark is the member whose connection gives the loaded point.
void TBeamReduction::FillSecondaryBeam(uint8_t K, int32_t S, int32_t Mark, TBeamDecInfo& R) const {
    const int32_t cand = K == 1 ? BeamUnderColumn(S) : K == 2 ? S : -1;
    R.SetOfsIndex(-1);
    const TDSantei* b = Checked(cand);
    if (!b) return;
    for (int32_t i = 0; i < b->Connects.Count(); ++i) {
        const TDSanteiConnect& c = *b->Connects.GetItem(i);
        // One bearing wall under the beam, anywhere along it, is enough to treat it as not
        // bending, so R keeps its -1.
        if (c.OwnFace == cFaceBottom && IsBearingWallBelow(c.TargetOfsIndex)) return;
    }
    FillBeamInfo(*b, R);
    const int32_t at = b->Connects.IndexOfId(Mark);
    SecondaryBeamGeometry(*b, at < 0 ? -1 : b->Connects.GetItem(at)->PosMinus, R);
}

std::vector<TBeamReduction::TSupportPoint> TBeamReduction::SupportPoints(bool AllFaces, bool VirtualNone) const {
    // Of several supports at one point the column is taken, else the lowest
    // offset index: tied connections come in no set order, and the first of
    // them ends a section where the last starts one, so a beam walked from
    // its other end would take another support there.
    const auto rank = [this](int32_t P) { return P < 0 ? 2 : KindOf(P) == 1 ? 0 : 1; };
    std::vector<TSupportPoint> out;
    for (int32_t i = 0; i < fM.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *fM.Connects.GetItem(i);
        if (c.SupportIndex == -1) continue;
        if (!AllFaces && c.OwnFace != cFaceBottom && c.OwnFace != cFaceStart && c.OwnFace != cFaceEnd) continue;
        const int32_t partner = VirtualNone && c.IsVirtual() ? cNone : c.TargetOfsIndex;
        // Only the last point is compared, so the merging relies on connections coming in order of
        // position. A column and a beam both at 1820 become one point whose partner is the column.
        if (!out.empty() && EqualEps(out.back().Pos, c.PosMinus, kEps)) {
            int32_t& kept = out.back().Partner;
            const int a = rank(partner), b = rank(kept);
            if (a < b || (a == b && partner < kept)) kept = partner;
            continue;
        }
        out.push_back({c.PosMinus, partner});
    }
    return out;
}

// Gives the length of the span that has X inside it, or 0 when there is none. With supports at 0,
// 2730 and 3640, X = 2720 gives 2730. At a crossing beam the span is measured to where the centre
// lines cross, not to the connection's PosMinus.
double TBeamReduction::SpanAround(double X) const {
    double prev = 0;
    int32_t prevPartner = -1;
    auto visit = [&](double pos, int32_t partner) -> double {
        if (EqualEps(pos, prev, kEps)) return -1;
        double p = prev, q = pos;
        if (KindOf(prevPartner) == 2) CrossingDistance(prevPartner, p);
        if (KindOf(partner) == 2) CrossingDistance(partner, q);
        const double r = GreaterEps(X, p, kEps) && LessEps(X, q, kEps) ? q - p : -1;
        prev = pos, prevPartner = partner;
        return r;
    };
    for (const TSupportPoint& c : SupportPoints(false, false)) {
        const double r = visit(c.Pos, c.Partner);
        if (r >= 0) return r;
    }
    const double r = visit(fM.Length, -1);
    return r >= 0 ? r : 0;
}

void MaxLossRatiosInRange(const TDSantei& M, double P, double Q, double& Bend, double& Defl) {
    Bend = Defl = 0;
    for (int32_t i = 0; i < M.Sections.Count(); ++i) {
        const TDSanteiSection& s = *M.Sections.GetItem(i);
        if (!(LessEps(s.PosMinus, Q, kEps) && LessEps(P, s.PosPlus, kEps))) continue;
        Bend = std::max(Bend, s.LossRatioBending), Defl = std::max(Defl, s.LossRatioDeflection);
    }
}

// The long-term moment of a checked member at X [N･m].
double LongTermMomentAt(const TDSantei& M, double X, bool HeavySnow) {
    const double K = 6 * M.YoungE * M.Iy;
    for (int32_t i = 0; i < M.Sections.Count(); ++i) {
        const TDSanteiSection& s = *M.Sections.GetItem(i);
        if (!(GreaterEps(X, s.PosMinus, kEps) && LessEps(X, s.PosPlus, kEps))) continue;
        const double x = X - s.PosMinus;
        double sum = 0;
        for (int32_t e = 0; e < s.Loads.Count(); ++e) {
            const TDSanteiLoadInfo& l = *s.Loads.GetItem(e);
            // With heavy snow, 35 % of the snow load counts as long-term: 1000 dead, 600 live and
            // 2000 snow give 2300, otherwise 1600.
            const double w = l.SeismicLiveLoadP + l.DeadLoadG + (HeavySnow ? 0.35 * l.SnowLoadS : 0);
            sum += BeamPointLoadValue(false, TStressMode::M, s.SupportForm, x, s.PosPlus, s.PosMinus, l.PosMinus,
                                      s.SupportPosPlus, s.SupportPosMinus, w, M.SlopeAngle, K);
        }
        return 0.001 * sum;
    }
    return 0;
}

}  // namespace

// Fills one load sense of a section with wall stiffnesses, deflection terms and the factors from
// vCa on. The primary beam's CR terms differ by wall, while those of the two secondary beams are
// shared by all three. Values are written and read back through d, so the order of the blocks must
// stay.
void OnBeamSectionFactors(const TBeamDecInfo& Primary, TBeamDecSection& S, bool Plus,
                          const std::array<TOnBeamWall, 3>& Walls) {
    TBeamDecSectionData& d = Plus ? S.PlusData : S.MinusData;
    const double EI = Primary.E * Primary.I * (1 - S.LossRatioDefl / 100);
    for (int w = 0; w < 3; ++w) {
        d.SetValue(D::vPa + w, Walls[static_cast<size_t>(w)].P);
        d.SetValue(D::vGammaA + w, Walls[static_cast<size_t>(w)].Gamma);
        d.SetValue(D::vHa + w, Walls[static_cast<size_t>(w)].H);
    }
    auto v = [&](int Which) { return d.GetValue(Which); };
    d.SetValue(D::vSumP, v(D::vPa) + v(D::vPb) + v(D::vPc));
    for (int w = 0; w < 3; ++w) d.SetValue(D::vKa + w, SafeDivide(v(D::vPa + w) * v(D::vGammaA + w), v(D::vHa + w)));
    d.SetValue(D::vSumK, v(D::vKa) + v(D::vKb) + v(D::vKc));
    const double La = S.WallLengths[0], Lb = S.WallLengths[1], Lc = S.WallLengths[2], L = S.L;
    const double la = Walls[0].Length, lb = Walls[1].Length, lc = Walls[2].Length;
    const double ka = SafeDivide(v(D::vKa), la), kb = SafeDivide(v(D::vKb), lb), kc = SafeDivide(v(D::vKc), lc);
    const double Ha = v(D::vHa), H2 = Ha * Ha;
    const uint8_t form = S.SupportKind, type = S.SpanType;
    const double el3 = 3 * EI * L, el6 = 6 * EI * L;
    double cra = 0, crb = 0, crc = 0;
    // Which formula applies depends on the support form and the number of intervals. A section of
    // form 1 with one interval matches none, so its primary terms stay 0.
    if (form != 1 && type == 1) cra = SafeDivide(v(D::vKa) * H2 * (L + La), el3);
    else if (form == 1 && type == 2) {
        cra = SafeDivide(Lb * Lb * H2 * La, el3) * (ka - kb);
        crb = SafeDivide(La * La * H2 * Lb, el3) * (kb - ka);
    } else if (form == 1 && type == 3) {
        cra = SafeDivide((Lb + Lc) * (Lb + Lc) * H2 * La, el3) * (ka - kb) +
              SafeDivide((L * L - La * La - Lc * Lc) * H2 * Lc, el6) * (kb - kc);
        crb = SafeDivide((2 * Lc * Lc + Lb * Lc - 2 * La * Lc - 2 * La * Lb) * H2 * La, el6) * (ka - kb) -
              SafeDivide((2 * La * La + La * Lb - 2 * La * Lc - 2 * Lb * Lc) * H2 * Lc, el6) * (kb - kc);
        crc = SafeDivide((La + Lb) * (La + Lb) * H2 * Lc, el3) * (kc - kb) +
              SafeDivide((L * L - La * La - Lc * Lc) * H2 * La, el6) * (kb - ka);
    }
    d.SetValue(D::vCRa, cra), d.SetValue(D::vCRb, crb), d.SetValue(D::vCRc, crc);
    auto secondaryCR = [&](const TBeamDecInfo& B) {
        if (B.OfsIndex < 0) return 0.0;
        const double F = 3 * B.E * B.I * (1 - B.LossRatioDefl / 100);
        const double a = B.A, b = B.B, sk = v(D::vSumK);
        if (B.SupportKind == kSupportCantilever) return SafeDivide(sk * H2 * a * a * (a + b), F * L * L);
        if (B.SupportKind == kSupportSimple) return SafeDivide(sk * H2 * a * a * b * b, F * (a + b) * L * L);
        return 0.0;
    };
    d.SetValue(D::vCR1, secondaryCR(S.SecondaryBeam1));
    d.SetValue(D::vCR2, secondaryCR(S.SecondaryBeam2));
    const double cr12 = v(D::vCR1) + v(D::vCR2);
    // The lower bound of 1 keeps a factor from rising above 1. A wall term of 0.25 with 0.25 from
    // the secondary beams gives 1 / 1.5 = 0.667, and a term of -0.3 with the same 0.25 gives 1,
    // not 1 / 0.95.
    for (int w = 0; w < 3; ++w) d.SetValue(D::vCa + w, 1 / std::max(1.0, 1 + v(D::vCRa + w) + cr12));
}

void TBeamReduction::Judge(TBeamDec& Dec) {
    // Moments, judgements and depths only when beams are in the calculation.
    TBuzaiInfoRec info = fInfo.Info;
    const bool selected = IsMemberKindInCalc(info.Flags, 2, fRun.Env);
    const bool snow = fRun.Work.Kouzou.HeavySnow;
    const TBeamDecInfo& P = Dec.PrimaryBeam;
    double keepAB = 0, keep1 = 0, keep2 = 0;
    for (int sense = 0; sense < 2; ++sense) {
        for (int32_t i = 0; i < Dec.Sections.Count(); ++i) {
            TBeamDecSection& S = *Dec.Sections.GetItem(i);
            std::array<TOnBeamWall, 3> walls{};
            for (int w = 0; w < 3; ++w) {
                TOnBeamWall& o = walls[static_cast<size_t>(w)];
                const TKeisanWall* k = WallRec(S.Walls[static_cast<size_t>(w)]);
                const int st = info.FloorS;
                const BuildingModel& m = fRun.Building;
                // An interval without a wall still gets a height, the storey's own, because the
                // deflection and moment formulas use the first interval's height for the whole
                // section. A wall's record replaces it below.
                o.H = (m.LevelHeight(std::min(st + 1, 6)) - m.LevelHeight(std::min(st, 6))) / 100;
                if (!k) continue;
                o.P = sense == 0 ? k->GetAllowCapPlus(0) : k->GetAllowCapMinus(0);
                o.Gamma = sense == 0 ? k->ShearAnglePlus : k->ShearAngleMinus;
                o.H = k->TopToTopHeight;
                o.Length = k->Length;
            }
            // Has to come before the moments, which read P, H and the sum of P back from the data,
            // and runs even for a beam that is not selected.
            OnBeamSectionFactors(P, S, sense == 0, walls);
            if (!selected) continue;
            TBeamDecSectionData& d = sense == 0 ? S.PlusData : S.MinusData;
            auto v = [&](int Which) { return d.GetValue(Which); };
            const double La = S.WallLengths[0], Lb = S.WallLengths[1], Lc = S.WallLengths[2], L = S.L;
            const double la = walls[0].Length, lb = walls[1].Length, lc = walls[2].Length;
            const double Pa = v(D::vPa), Pb = v(D::vPb), Pc = v(D::vPc), Ha = v(D::vHa), sumP = v(D::vSumP);
            const uint8_t form = S.SupportKind, type = S.SpanType;
            double mab = 0, mbc = 0;
            // The moment comes from the difference in shear per wall length on the two sides. With
            // Pa = 6000, Pb = 2000, Ha = 2800 and all wall and interval lengths 1000, it is 4 *
            // 2800 * 1000 * 1000 / 2000 / 1000 = 5600 N･m.
            if (form == 1 && type == 2)
                mab = SafeDivide(std::fabs(SafeDivide(Pa, la) - SafeDivide(Pb, lb)) * Ha * La * Lb, L) / 1000;
            else if (form == 1 && type == 3)
                mab = SafeDivide(std::fabs(SafeDivide(Pa, la) - SafeDivide(Pb + Pc, lb + lc)) * Ha * La * (Lb + Lc), L) / 1000;
            else if (form != 1 && type == 1)
                mab = Pa * Ha / 1000;
            if (form == 1 && type == 3)
                mbc = SafeDivide(std::fabs(SafeDivide(Pa + Pb, la + lb) - SafeDivide(Pc, lc)) * (La + Lb) * Ha * Lc, L) / 1000;
            auto shortSecondary = [&](const TBeamDecInfo& B) {
                if (B.OfsIndex < 0) return 0.0;
                if (B.SupportKind == kSupportSimple) return SafeDivide(sumP * Ha * B.A * B.B, (B.A + B.B) * L) / 1000;
                if (B.SupportKind == kSupportCantilever) return SafeDivide(sumP * Ha * B.A, L) / 1000;
                return 0.0;
            };
            d.SetValue(D::vShortMab, mab), d.SetValue(D::vShortMbc, mbc);
            d.SetValue(D::vShortM1, shortSecondary(S.SecondaryBeam1));
            d.SetValue(D::vShortM2, shortSecondary(S.SecondaryBeam2));
            double lab = 0;
            if (type == 2 || type == 3) lab = LongTermMomentAt(fM, S.MinusPos + La, snow);
            else if (type == 1 && form != 1) lab = LongTermMomentAt(fM, form == 2 ? S.MinusPos : S.PlusPos, snow);
            const double lbc = type == 3 ? LongTermMomentAt(fM, S.MinusPos + La + Lb, snow) : 0;
            auto longSecondary = [&](const TBeamDecInfo& B) {
                const TDSantei* b = B.OfsIndex < 0 ? nullptr : Checked(B.OfsIndex);
                if (!b) return 0.0;
                const int32_t at = b->Connects.IndexOfId(fM.OfsIndex);
                return LongTermMomentAt(*b, at < 0 ? 0 : b->Connects.GetItem(at)->PosMinus, snow);
            };
            d.SetValue(D::vLongMab, lab), d.SetValue(D::vLongMbc, lbc);
            d.SetValue(D::vLongM1, longSecondary(S.SecondaryBeam1));
            d.SetValue(D::vLongM2, longSecondary(S.SecondaryBeam2));
            // In N･mm, hence the factor 1000 on the moments below. A loss of 25 with Z = 600000
            // and fb = 20 allows 9000000, or 9000 N･m.
            const double ma = (1 - S.LossRatioBend / 100) * P.Z * P.fb;
            auto allow = [](const TBeamDecInfo& B) { return (1 - B.LossRatioBend / 100) * B.Z * B.fb; };
            const bool has1 = S.SecondaryBeam1.OfsIndex >= 0, has2 = S.SecondaryBeam2.OfsIndex >= 0;
            const double ab = v(D::vShortMab) + v(D::vLongMab), bc = v(D::vShortMbc) + v(D::vLongMbc);
            const double m1 = v(D::vShortM1) + v(D::vLongM1), m2 = v(D::vShortM2) + v(D::vLongM2);
            d.SetValue(D::vCheckAB, type == 2 || type == 3 ? SafeDivide(ab * 1000, ma) : 0);
            d.SetValue(D::vCheckBC, type == 3 ? SafeDivide(bc * 1000, ma) : 0);
            d.SetValue(D::vCheck1, has1 ? SafeDivide(m1 * 1000, allow(S.SecondaryBeam1)) : 0);
            d.SetValue(D::vCheck2, has2 ? SafeDivide(m2 * 1000, allow(S.SecondaryBeam2)) : 0);
            bool all = true;
            for (int j = 0; j < 4; ++j) {
                // A check that does not apply is 0 and so passes; verdicts are stored as 255 for
                // true.
                const bool ok = LessEqEps(v(D::vCheckAB + j), 1, kEps);
                d.SetVerdict(D::jAB + j, ok ? 255 : 0);
                all = all && ok;
            }
            d.SetVerdict(D::jAll, all ? 255 : 0);
            if (!all)
                fRun.Warnings.AddWarning(sense == 0 ? TCalcWarning::OnBeamReductionBendPlus
                                                    : TCalcWarning::OnBeamReductionBendMinus,
                                         fM.OfsIndex, info.FloorS, {}, {}, 0, -1);
            // A zero width or strength leaves no depth to require: 0.
            auto depth = [](double Moment, const TBeamDecInfo& B, double Loss) {
                // Solves M = fb * b * h * h / 6 for h. For 9000 N･m, a width of 120 and fb = 20
                // this is the root of 54000000 / 2400 = 22500, or 150 mm.
                return std::sqrt(std::max(0.0, SafeDivide(6000 * std::max(0.0, Moment), B.Width * B.fb * (1 - Loss / 100))));
            };
            d.SetRequiredDepth(D::dAB, depth(ab, P, 0));
            d.SetRequiredDepth(D::dBC, depth(bc, P, 0));
            d.SetRequiredDepth(D::d1, has1 ? depth(m1, S.SecondaryBeam1, S.SecondaryBeam1.LossRatioBend) : 0);
            d.SetRequiredDepth(D::d2, has2 ? depth(m2, S.SecondaryBeam2, S.SecondaryBeam2.LossRatioBend) : 0);
            auto keep = [](double& K, double V) {
                if (GreaterEps(V, K, kEps)) K = V;
            };
            keep(keepAB, d.RequiredDepths[D::dAB]), keep(keepAB, d.RequiredDepths[D::dBC]);
            keep(keep1, d.RequiredDepths[D::d1]), keep(keep2, d.RequiredDepths[D::d2]);
        }
    }
    Dec.PrimaryBeam.SetRequiredDepth(keepAB);
    Dec.SetRequiredDepth1(keep1), Dec.SetRequiredDepth2(keep2);
}

void TBeamReduction::Run() {
    fInfo = OrientMember(fRun.Building, fM.OfsIndex);
    if (fInfo.Info.Kind != kKindBeam || fInfo.Info.FloorS > fRun.Building.Info.FloorCount) return;
    const int32_t mode = fRun.Root.RoundingMode;
    auto owned = std::make_unique<TBeamDec>(mode);
    TBeamDec& dec = *owned;
    FillBeamInfo(fM, dec.PrimaryBeam);
    dec.PrimaryBeam.SetRequiredDepth(0);
    // Support walk: a section between every two supports that can move.
    double p = 0;
    // The walk starts as if from a free end at 0; a support at 0 replaces it through the
    // equal-position case in visit.
    int32_t o = cNone, mo = -1;
    // Closes the stretch from the last support (p, o, mo) to the next one at q and moves on. F
    // says that the stretch can move: an end is free, a crossing beam is not held by a column, or
    // a support is a column, which FillSecondaryBeam then follows down.
    auto visit = [&](double q, int32_t B, int32_t mb) {
        if (EqualEps(q, p, kEps)) {
            p = q, o = B, mo = mb;
            return;
        }
        const uint8_t Ko = o == cNone || o == cRigid ? 0 : KindOf(o);
        const uint8_t Kb = B == cNone || B == cRigid ? 0 : KindOf(B);
        bool F = o == cNone || B == cNone;
        double pp = p, qq = q;
        if (!F) {
            if (Ko == 2) {
                CrossingDistance(o, pp);
                // The call may turn o into the beam under the column and mo into that column,
                // which is why the kinds are looked up again before the secondary beams are
                // filled.
                if (IsColumnBackedCrossing(o, o, mo)) o = cRigid;
                else F = true;
            }
            if (Kb == 2) {
                CrossingDistance(B, qq);
                if (IsColumnBackedCrossing(B, B, mb)) B = cRigid;
                else F = true;
            }
        }
        if (!F && (Ko == 1 || Kb == 1)) F = true;
        if (F) {
            auto sec = std::make_unique<TBeamDecSection>(mode);
            double lb = 0, ld = 0;
            MaxLossRatiosInRange(fM, pp, qq, lb, ld);
            sec->SetLossRatioBend(lb), sec->SetLossRatioDefl(ld);
            sec->SetMinusPos(pp), sec->SetPlusPos(qq);
            // The marks give the loaded point on a secondary beam: this member where it crosses
            // directly, the column where one stands between.
            int32_t m1 = mo, m2 = mb;
            if (Ko == 1) m1 = o;
            if (Kb == 1) m2 = B;
            const uint8_t ko = o == cRigid ? 0 : KindOf(o), kb = B == cRigid ? 0 : KindOf(B);
            if (ko == 1 || ko == 2) FillSecondaryBeam(ko, o, m1, sec->SecondaryBeam1);
            if (kb == 1 || kb == 2) FillSecondaryBeam(kb, B, m2, sec->SecondaryBeam2);
            sec->SetSupportKind(o == cNone ? 3 : B == cNone ? 2 : 1);
            // Without a secondary beam the section is kept only when a column stands strictly
            // inside it and shares with this beam a connected member of kind 3.
            bool keep = sec->SecondaryBeam1.OfsIndex >= 0 || sec->SecondaryBeam2.OfsIndex >= 0;
            for (int32_t i = 0; !keep && i < fM.Connects.Count(); ++i) {
                const TDSanteiConnect& c = *fM.Connects.GetItem(i);
                if (c.OwnFace != cFaceTop || KindOf(c.TargetOfsIndex) != 1) continue;
                if (!GreaterEps(c.PosMinus, pp, kEps) || !LessEps(c.PosMinus, qq, kEps)) continue;
                const TDSantei* col = Checked(c.TargetOfsIndex);
                for (int32_t a = 0; col && !keep && a < col->Connects.Count(); ++a) {
                    const int32_t w = col->Connects.GetItem(a)->TargetOfsIndex;
                    if (KindOf(w) == 3 && fM.Connects.IndexOfId(w) >= 0) keep = true;
                }
            }
            if (keep) dec.Sections.Add(std::move(sec));
        }
        p = q, o = B, mo = mb;
    };
    for (const TSupportPoint& c : SupportPoints(true, true)) visit(c.Pos, c.Partner, fM.OfsIndex);
    // Closes the last stretch with a free end; when a support already sits at the full length,
    // this makes no section.
    visit(fM.Length, cNone, -1);
    // Wall intervals at the columns standing on each section.
    for (int32_t s = dec.Sections.Count() - 1; s >= 0; --s) {
        // Sections are deleted on the way, so the loop runs from the last to the first and the
        // places still to come do not shift.
        TBeamDecSection& S = *dec.Sections.GetItem(s);
        std::vector<double> pts{S.MinusPos};
        for (int32_t i = 0; i < fM.Connects.Count(); ++i) {
            const TDSanteiConnect& c = *fM.Connects.GetItem(i);
            if (c.OwnFace == cFaceTop && KindOf(c.TargetOfsIndex) == 1 && GreaterEps(c.PosMinus, S.MinusPos, kEps) &&
                LessEps(c.PosMinus, S.PlusPos, kEps))
                pts.push_back(c.PosMinus);
        }
        pts.push_back(S.PlusPos);
        if (pts.size() >= 5) {
            dec.Sections.Delete(s);
            fRun.Warnings.AddWarning(TCalcWarning::OnBeamReductionNotComputed, fM.OfsIndex, fInfo.Info.FloorS, {}, {},
                                     1, -1);
            continue;
        }
        // The columns arrive in connection order, and only sorted points give lengths that are not
        // negative. A section from 0 to 3640 with columns at 910 and 2730 gives 910, 1820 and 910,
        // so type 3.
        std::sort(pts.begin(), pts.end());
        std::array<double, 3> len{};
        std::array<int32_t, 3> walls{-1, -1, -1};
        bool any = false;
        for (size_t i = 0; i + 1 < pts.size() && i < 3; ++i) {
            len[i] = pts[i + 1] - pts[i];
            for (int32_t k = 0; k < fM.Connects.Count(); ++k) {
                const TDSanteiConnect& c = *fM.Connects.GetItem(k);
                if (c.OwnFace != cFaceTop || !IsReductionWall(c.TargetOfsIndex)) continue;
                // The first wall that overlaps the interval is taken; one from 910 to 1820 only
                // touches the interval 0 to 910 and is passed over.
                if (LessEps(pts[i], c.PosPlus, kEps) && LessEps(c.PosMinus, pts[i + 1], kEps)) {
                    walls[i] = c.TargetOfsIndex, any = true;
                    break;
                }
            }
        }
        if (!any) {
            dec.Sections.Delete(s);
            continue;
        }
        auto z = [](double V) { return EqualEps(V, 0, kEps); };
        uint8_t type = 0;
        // A zero interval before a filled one, as from two columns at one point, matches no case
        // and leaves type 0, for which no primary term is computed.
        if (!z(len[0]) && z(len[1]) && z(len[2])) type = 1;
        else if (!z(len[0]) && !z(len[1]) && z(len[2])) type = 2;
        else if (!z(len[0]) && !z(len[1]) && !z(len[2])) type = 3;
        S.SetSpanType(type);
        for (int w = 0; w < 3; ++w) S.SetWall(w, walls[static_cast<size_t>(w)]), S.SetWallLength(w, len[static_cast<size_t>(w)]);
        // For an overhang, L is not its own length but that of the span behind the fixed end,
        // found from a point 10 mm inside it. An overhang from 3640 to 4550, with supports at 0
        // and 3640, takes 3640.
        if (S.SupportKind == kSupportFixedMinus) S.SetL(SpanAround(S.MinusPos - 10));
        else if (S.SupportKind == kSupportFixedPlus) S.SetL(SpanAround(S.PlusPos + 10));
        else S.SetL(len[0] + len[1] + len[2]);
    }
    if (dec.Sections.Count() == 0) return;
    Judge(dec);
    fRun.Root.BeamDecs.Add(std::move(owned));
}

void CalcOnBeamStiffReduction(TSectionRunContext& Run, TDSantei& Member) { TBeamReduction(Run, Member).Run(); }
