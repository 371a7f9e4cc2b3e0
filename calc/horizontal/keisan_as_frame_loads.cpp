/*
 * Works out two frame figures from the section checks and walls already held in Run.Root: the
 * counterweight a beam can draw from the columns under it and around it, and the shear that
 * restrained frames pass between storeys through their beams. For one beam, the columns and walls
 * below are gathered first, each column is then given a share of its load as a zone, and the zones
 * are summed into weight, moment and centre before the figures for both senses are filled. For the
 * building, columns held at both ends define frame lines, and each line is walked from the top
 * storey down because a storey uses the sum of the one above. Model coordinates are in 1/100 mm
 * and member lengths in mm, while most results are stored in metres, which is why factors of 100
 * and 0.001 recur.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/point_helpers.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/access/member_type_codes.h"

namespace {

// The same figure is passed for mm positions, 1/100 mm coordinates and metre values, so a change
// here shifts comparisons in all three units.
constexpr double kEps = 1e-4;

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }

// Gives a borrowed pointer into Root.SectionChecks, or null when the member has no check there.
// Callers test for null and skip that member.
const TDSantei* Checked(const TKeisanMain& Root, int32_t Ofs) {
    const int32_t at = Root.SectionChecks.IndexOfId(Ofs);
    return at < 0 ? nullptr : Root.SectionChecks.GetItem(at);
}

bool IsColumnOfs(const BuildingModel& B, int32_t Ofs) { return GetMemberKindOfIndex(B, Ofs) == 1; }
bool IsBeamOfs(const BuildingModel& B, int32_t Ofs) { return GetMemberKindOfIndex(B, Ofs) == 2; }

// ---- counterweights ----

struct TBeamAxis {
    const BuildingModel& Building;
    bool AlongX = true;
    // The coordinate along the beam's axis [1/100 mm].
    double Along(int32_t Ofs) const {
        TBuzaiInfoRec i{};
        FillMemberInfo(Building, Ofs, i);
        // Copies: the record is packed.
        const double x1 = i.P1.X, x2 = i.P2.X, y1 = i.P1.Y, y2 = i.P2.Y;
        // A wall may be drawn in either direction, so its lower end coordinate is taken. Other
        // members are placed by their first point.
        if (OfsBaseOf(Ofs) == kBaseWall) return AlongX ? std::min(x1, x2) : std::min(y1, y2);
        return AlongX ? x1 : y1;
    }
};

// Distance and column of the nearest column under the member from one end.
int32_t NearestLowerColumn(const BuildingModel& B, const TDSantei& M, bool FromEnd, double& Distance) {
    // Distance starts at the member's length and a column must be strictly nearer. With no such
    // column the result is -1 and Distance stays the full length, which callers still compare as a
    // real distance.
    Distance = M.Length;
    int32_t column = -1;
    const double a = FromEnd ? M.Length : 0;
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        // Face 2 is the underside; faces 5 and 6 are the ends at position 0 and at Length, and 3
        // and 4 are the two sides.
        if (c.OwnFace != 2 || c.IsVirtual() || !IsColumnOfs(B, c.TargetOfsIndex)) continue;
        const double d = std::fabs(c.PosMinus - a);
        if (LessEps(d, Distance, kEps)) Distance = d, column = c.TargetOfsIndex;
    }
    return column;
}

// Finds the stretch of M, in mm from its start, that its supports cover. The first pass spans the
// columns and beams on the underside and sides; the second adjusts the bounds at the ends. The
// bounds may lie outside 0 to Length.
void MemberSupportExtent(const BuildingModel& B, const TKeisanMain& Root, const TDSantei& M, double& Lo,
                         double& Hi) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities mark a bound as not yet found, so the end pass and the fallback at the bottom can
    // tell a missing bound from a genuine 0.
    Lo = inf, Hi = -inf;
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        if (c.OwnFace < 2 || c.OwnFace > 4 || c.IsVirtual()) continue;
        if (!IsColumnOfs(B, c.TargetOfsIndex) && !IsBeamOfs(B, c.TargetOfsIndex)) continue;
        Lo = std::min(Lo, c.PosMinus);
        Hi = std::max(Hi, c.PosPlus);
    }
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        if ((c.OwnFace != 5 && c.OwnFace != 6) || c.IsVirtual()) continue;
        const TDSantei* p = Checked(Root, c.TargetOfsIndex);
        if (c.TargetFace == 3 || c.TargetFace == 4) {
            // An end framing into a partner's side reaches half that partner's width beyond the
            // end and replaces the bound found before. With a length of 3000 and a partner width
            // of 120, the bounds become -60 and 3060.
            const double w = p ? p->Width : 0;
            if (c.OwnFace == 5) Lo = -w / 2;
            else Hi = w / 2 + M.Length;
        } else if (p && ((c.OwnFace == 5 && c.TargetFace == 6) || (c.OwnFace == 6 && c.TargetFace == 5))) {
            double dp = 0, dm = 0;
            NearestLowerColumn(B, *p, c.TargetFace == 6, dp);
            NearestLowerColumn(B, M, c.OwnFace == 6, dm);
            // In a butt joint the bound moves out to the partner's column only if that column is
            // closer to the joint than M's own. With dp 300 and dm 900, a Lo of 0 becomes -300;
            // with equal distances nothing moves.
            if (LessEps(dp, dm, kEps)) {
                if (c.OwnFace == 5) Lo = (std::isfinite(Lo) ? Lo : 0) - dp;
                else Hi = (std::isfinite(Hi) ? Hi : M.Length) + dp;
            }
        }
    }
    // A member with no supports at all ends up with its full length, 0 to Length.
    if (!std::isfinite(Lo)) Lo = 0;
    if (!std::isfinite(Hi)) Hi = M.Length;
}

// A beam on M's Face within Reach of Pos along M (a designer's millimetre
// off is the same frame).
bool HasBeamOnFaceAt(const BuildingModel& B, const TDSantei& M, uint8_t Face, double Pos, double Reach) {
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        if (c.OwnFace == Face && LessEqEps(std::fabs(c.PosMinus - Pos), Reach, kEps) && !c.IsVirtual() &&
            IsBeamOfs(B, c.TargetOfsIndex))
            return true;
    }
    return false;
}

uint8_t OppositeSide(uint8_t Face) { return Face == 3 ? 4 : Face == 4 ? 3 : Face; }

// Position along P of its first connection to member Ofs. An unconnected member gives 0, which
// cannot be told apart from a connection at P's start.
double PartnerPosOf(const TDSantei& P, int32_t Ofs) {
    for (int32_t i = 0; i < P.Connects.Count(); ++i)
        if (P.Connects.GetItem(i)->TargetOfsIndex == Ofs) return P.Connects.GetItem(i)->PosMinus;
    return 0;
}

void AddUnique(TList_Longint& L, int32_t V) {
    if (L.IndexOf(V) < 0) L.Add(V);
}

// Orders the list by position along the beam. FillCounterWeightData relies on this, as it takes
// the first and last columns as the outer ones; members at equal positions keep their order of
// insertion.
void SortAlong(TList_Longint& L, const TBeamAxis& Axis) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < L.Count(); ++i) v.push_back(L.GetItem(i));
    std::stable_sort(v.begin(), v.end(), [&](int32_t a, int32_t b) { return Axis.Along(a) < Axis.Along(b); });
    L.Clear();
    for (int32_t x : v) L.Add(x);
}

bool RunsAlong(const BuildingModel& Building, const TBuzaiInfoRec& B, int32_t Wall) {
    TBuzaiInfoRec w{};
    FillMemberInfo(Building, Wall, w);
    // Both of the wall's ends within half the beam's width of its line, a
    // millimetre off parallel or not, and the two overlapping along it.
    return Seg_Relation({B.P1.X, B.P1.Y}, {B.P2.X, B.P2.Y}, {w.P1.X, w.P1.Y}, {w.P2.X, w.P2.Y}, AlongAxisReach(B.W), 0,
                        4);
}

// Working state for one beam, valid only during CalcCounterWeight because it holds references.
// Index 0 of the end arrays is the end on face 5 and index 1 the end on face 6; -1 means no column
// or beam was assigned there.
struct TCounterContext {
    TCalcRun& Run;
    const TDSantei& B;
    TBuzaiInfoRec Info{};
    TBeamAxis Axis;
    TCounterWeight& CW;
    int32_t EndColumn[2]{-1, -1}, EndBeam[2]{-1, -1};
};

void CollectLowerColumnsAndWalls(TCounterContext& X) {
    const TDSantei& b = X.B;
    TCounterWeight& cw = X.CW;
    cw.LowerColumns.Clear(), cw.LowerWalls.Clear();
    // If several real connections share an end, the last one in the list is kept as that end's
    // partner.
    const TDSanteiConnect* ends[2] = {nullptr, nullptr};
    for (int32_t i = 0; i < b.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *b.Connects.GetItem(i);
        if (c.IsVirtual()) continue;
        if (c.OwnFace == 5) ends[0] = &c;
        if (c.OwnFace == 6) ends[1] = &c;
        if (c.OwnFace != 2 && c.OwnFace != 5 && c.OwnFace != 6) continue;
        const Byte k = GetMemberKindOfIndex(X.Run.Building, c.TargetOfsIndex);
        if (k == 1) AddUnique(cw.LowerColumns, c.TargetOfsIndex);
        else if (k == 3 && RunsAlong(X.Run.Building, X.Info, c.TargetOfsIndex))
            AddUnique(cw.LowerWalls, c.TargetOfsIndex);
    }
    // Waist walls of the storey below are searched among all members of the run, so they count
    // even without a connection to the beam. AddUnique keeps a wall that was already found through
    // a connection from being counted twice.
    const int32_t below = X.Info.FloorS - 1;
    for (int32_t ofs : X.Run.Members) {
        if (OfsBaseOf(ofs) != kBaseWall) continue;
        const int32_t w = ofs - OfsAddress(kBaseWall, 0);
        if (w < 1 || w > X.Run.Building.Walls.Count()) continue;
        const TWallRec r = X.Run.Building.Walls[w];
        if (r.WallType == kWallWaist && r.FloorLo == below && RunsAlong(X.Run.Building, X.Info, ofs))
            AddUnique(cw.LowerWalls, ofs);
    }
    for (int e = 0; e < 2; ++e) {
        if (!ends[e] || !IsBeamOfs(X.Run.Building, ends[e]->TargetOfsIndex)) continue;
        const TDSantei* p = Checked(X.Run.Root, ends[e]->TargetOfsIndex);
        if (!p) continue;
        const uint8_t pf = ends[e]->TargetFace;
        if (pf == 3 || pf == 4) {
            // The post under the partner where this beam frames in: the
            // nearest within half this beam's width.
            const double x = PartnerPosOf(*p, b.OfsIndex);
            double nearest = std::fabs(b.Width) / 2;
            int32_t column = -1;
            for (int32_t i = 0; i < p->Connects.Count(); ++i) {
                const TDSanteiConnect& c = *p->Connects.GetItem(i);
                if (c.OwnFace != 2 || c.IsVirtual()) continue;
                if (!IsColumnOfs(X.Run.Building, c.TargetOfsIndex)) continue;
                const double d = std::fabs(c.PosMinus - x);
                // The first candidate may lie exactly at half the width, while later ones must be
                // strictly nearer. For a beam 120 wide, a column 60 away is accepted, and one at
                // 20 then replaces it.
                if (LessEqEps(d, nearest, kEps) && (column < 0 || LessEps(d, nearest, kEps)))
                    nearest = d, column = c.TargetOfsIndex;
            }
            if (column >= 0) {
                AddUnique(cw.LowerColumns, column);
                X.EndColumn[e] = column;
                X.EndBeam[e] = b.OfsIndex;
            }
        } else if (pf == 5 || pf == 6) {
            double db = 0, dp = 0;
            const int32_t own = NearestLowerColumn(X.Run.Building, b, e == 1, db);
            const int32_t other = NearestLowerColumn(X.Run.Building, *p, pf == 6, dp);
            // At a butt joint the end column is the closer of the two beams' nearest columns. With
            // db 910 and dp 455 the partner's column is taken and added to the list; on a tie the
            // beam's own column stays.
            if (LessEps(dp, db, kEps) && other >= 0) {
                AddUnique(cw.LowerColumns, other);
                X.EndColumn[e] = other;
            } else {
                X.EndColumn[e] = own;
            }
            X.EndBeam[e] = p->OfsIndex;
            // When the beam's own column is the closer one, walls standing under the partner are
            // taken out again, so their capacity does not enter this beam's sum.
            if (LessEps(db, dp, kEps))
                for (int32_t i = 0; i < p->Connects.Count(); ++i) {
                    const TDSanteiConnect& c = *p->Connects.GetItem(i);
                    if (c.OwnFace != 2 || c.IsVirtual() || GetMemberKindOfIndex(X.Run.Building, c.TargetOfsIndex) != 3)
                        continue;
                    const int32_t at = cw.LowerWalls.IndexOf(c.TargetOfsIndex);
                    if (at >= 0) cw.LowerWalls.Delete(at);
                }
        }
    }
    // Sorting comes last, since the end handling above can still add columns.
    SortAlong(cw.LowerColumns, X.Axis);
    SortAlong(cw.LowerWalls, X.Axis);
}

// Gives the column's zone the share 1/N of its load, creating the zone on first use. A later call
// for the same column overwrites the share instead of adding to it, so the order of the passes in
// BuildBeamZones decides the result. A column without a section check gets no zone.
void SetBeamZone(TCounterContext& X, int32_t Column, int N) {
    const TDSantei* c = Checked(X.Run.Root, Column);
    if (!c) return;
    TList_BeamZone& zones = X.CW.BeamZones;
    int32_t at = zones.IndexOfId(Column);
    if (at < 0) {
        auto z = std::make_unique<TBeamZone>(X.Run.Root.RoundingMode);
        z->SetColumnOfsIndex(Column);
        at = zones.Add(std::move(z));
    }
    TBeamZone& z = *zones.GetItem(at);
    z.SetDistribution(1.0 / N);
    // The load is the sum of live and dead load over every segment of every section of the column,
    // scaled by the share. With N = 2 and segment loads of 10 and 6, the weight is 8.
    double w = 0;
    for (int32_t s = 0; s < c->Sections.Count(); ++s) {
        const TDSanteiSection& sec = *c->Sections.GetItem(s);
        for (int32_t k = 0; k < sec.Bucklings.Count(); ++k) {
            const TDSanteiZakutu& z2 = *sec.Bucklings.GetItem(k);
            w += (z2.SeismicLiveLoadP + z2.DeadLoadG) * z.Distribution;
        }
    }
    z.SetWeight(w);
    // The lever is the plan coordinate along the beam, turned from 1/100 mm into metres: 364000
    // becomes 3.64.
    z.SetWeightMoment(z.Weight * X.Axis.Along(Column) / 100 * 0.001);
}

bool IsEndColumn(const TCounterContext& X, int32_t C) { return C == X.EndColumn[0] || C == X.EndColumn[1]; }

// The columns under P within [Lo, Hi], n = 2 at a bound, else 1, times Factor.
void ZoneColumnsUnder(TCounterContext& X, const TDSantei& P, double Lo, double Hi, int Factor, bool SkipEnds) {
    for (int32_t i = 0; i < P.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *P.Connects.GetItem(i);
        if (c.OwnFace != 2 || c.IsVirtual() || !IsColumnOfs(X.Run.Building, c.TargetOfsIndex)) continue;
        if (SkipEnds && IsEndColumn(X, c.TargetOfsIndex)) continue;
        const double x = c.PosMinus;
        if (!(LessEqEps(Lo, x, kEps) && LessEqEps(x, Hi, kEps))) continue;
        // A column on a bound belongs to two neighbouring stretches, so it gives half its load to
        // each. Between 0 and 1820, a column at 1820 gets n = 2 and one at 910 gets n = 1.
        int n = Eq(x, Lo) || Eq(x, Hi) ? 2 : 1;
        n *= Factor;
        // An end column reached through a side beam is halved once more. The test on Factor avoids
        // a second doubling when the caller has already asked for it.
        if (!SkipEnds && Factor == 1 && IsEndColumn(X, c.TargetOfsIndex)) n *= 2;
        SetBeamZone(X, c.TargetOfsIndex, n);
    }
}

// Assigns the shares in three passes: inner columns under the beam in full, then columns under
// beams that frame into it or that it frames into, then the end columns. The last pass overwrites
// shares given to the end columns earlier.
void BuildBeamZones(TCounterContext& X) {
    const TKeisanMain& root = X.Run.Root;
    const TDSantei& b = X.B;
    X.CW.BeamZones.Clear();
    for (int32_t i = 0; i < X.CW.LowerColumns.Count(); ++i) {
        const int32_t c = X.CW.LowerColumns.GetItem(i);
        if (!IsEndColumn(X, c)) SetBeamZone(X, c, 1);
    }
    for (int32_t i = 0; i < b.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *b.Connects.GetItem(i);
        if (c.IsVirtual()) continue;
        const TDSantei* p = Checked(root, c.TargetOfsIndex);
        if (!p) continue;
        double lo = 0, hi = 0;
        if (c.OwnFace == 3 || c.OwnFace == 4) {
            MemberSupportExtent(X.Run.Building, root, *p, lo, hi);
            // A beam framing into this one's side contributes the half of its supported length
            // nearest the joint: from lo to the middle if its face 5 end meets here, otherwise
            // from the middle to hi.
            const double mid = (lo + hi) / 2;
            if (c.TargetFace == 5) ZoneColumnsUnder(X, *p, lo, mid, 1, false);
            else ZoneColumnsUnder(X, *p, mid, hi, 1, false);
        } else if ((c.OwnFace == 5 || c.OwnFace == 6) && (c.TargetFace == 3 || c.TargetFace == 4)) {
            const double x = PartnerPosOf(*p, b.OfsIndex);
            // A beam arriving on the partner's other side at the same place shares the same
            // columns, so the factor 2 halves what this beam receives.
            const bool across = HasBeamOnFaceAt(X.Run.Building, *p, OppositeSide(c.TargetFace), x, std::fabs(b.Width) / 2);
            MemberSupportExtent(X.Run.Building, root, *p, lo, hi);
            // The stretch of the partner reaches halfway to each support bound. With x 1000, lo 0
            // and hi 4000 it runs from 500 to 2500. End columns are skipped because the last pass
            // handles them.
            ZoneColumnsUnder(X, *p, (x + lo) / 2, (x + hi) / 2, across ? 2 : 1, true);
        }
    }
    for (int e = 0; e < 2; ++e) {
        const int32_t col = X.EndColumn[e];
        if (col < 0) continue;
        int n = 1;
        bool touches = false;
        for (int32_t i = 0; i < b.Connects.Count(); ++i) {
            const TDSanteiConnect& c = *b.Connects.GetItem(i);
            if (c.TargetOfsIndex == col) touches = true;
            if (c.OwnFace != (e == 0 ? 5 : 6) || c.IsVirtual()) continue;
            // A beam continuing in line at this end shares the end column, so each takes half.
            if (c.TargetFace == 5 || c.TargetFace == 6) {
                n = 2;
                continue;
            }
            const TDSantei* p = Checked(root, c.TargetOfsIndex);
            if (p && HasBeamOnFaceAt(X.Run.Building, *p, OppositeSide(c.TargetFace), PartnerPosOf(*p, b.OfsIndex),
                                     std::fabs(b.Width) / 2)) {
                n = 2;
                break;
            }
        }
        SetBeamZone(X, col, n);
        const TDSantei* end = X.EndBeam[e] >= 0 ? Checked(root, X.EndBeam[e]) : nullptr;
        // Only an end column with no connection to this beam needs the search below, which looks
        // for side beams on the end's beam at the column's position. Their columns are taken with
        // factor 2.
        if (touches || !end) continue;
        const double x = PartnerPosOf(*end, col);
        for (int32_t i = 0; i < end->Connects.Count(); ++i) {
            const TDSanteiConnect& c = *end->Connects.GetItem(i);
            if ((c.OwnFace != 3 && c.OwnFace != 4) || !LessEqEps(std::fabs(c.PosMinus - x), std::fabs(b.Width) / 2, kEps) ||
                c.IsVirtual())
                continue;
            const TDSantei* s = Checked(root, c.TargetOfsIndex);
            if (!s) continue;
            double lo = 0, hi = 0;
            MemberSupportExtent(X.Run.Building, root, *s, lo, hi);
            const double mid = (lo + hi) / 2;
            if (c.TargetFace == 5) ZoneColumnsUnder(X, *s, lo, mid, 2, false);
            else ZoneColumnsUnder(X, *s, mid, hi, 2, false);
        }
    }
}

// Fills one sense of the result. CounterWeightCentre and the sorted column list must be ready,
// since the distances are measured from them. Without columns the sums are 0, the distance lists
// are empty, and LwL and LwR are left unset.
void FillCounterWeightData(TCounterContext& X, int Sense, TCounterWeightData& R, int32_t Line) {
    const TKeisanMain& root = X.Run.Root;
    double qa = 0;
    for (int32_t i = 0; i < X.CW.LowerWalls.Count(); ++i) {
        const int32_t at = root.Walls.IndexOfId(X.CW.LowerWalls.GetItem(i) - OfsAddress(kBaseWall, 0));
        if (at < 0) continue;
        const TKeisanWall& w = *root.Walls.GetItem(at);
        // Plus and minus capacity follow the direction in which the wall was drawn. A wall whose
        // angle is π or more counts as reversed, so the positive sense takes its minus capacity.
        const bool forward = LessEps(Pt_Angle(w.StartX, w.StartY, w.EndX, w.EndY), std::numbers::pi, kEps);
        const bool plus = (Sense > 0) == forward;
        qa += plus ? w.GetAllowCapPlus(0) : w.GetAllowCapMinus(0);
    }
    R.SetSumQa(qa);
    R.LiL.Clear(), R.LiR.Clear();
    double alpha = 0, beta = 0, gamma = 0;
    const TList_Longint& cols = X.CW.LowerColumns;
    if (cols.Count() > 0) {
        auto m = [&](int32_t Ofs) { return X.Axis.Along(Ofs) / 100 * 0.001; };
        const double first = m(cols.GetItem(0)), last = m(cols.GetItem(cols.Count() - 1));
        // The negative sense swaps the reference columns, so LiL is measured from the far end and
        // LiR from the near one.
        const double p0 = Sense > 0 ? first : last, p1 = Sense > 0 ? last : first;
        for (int32_t i = 0; i < cols.Count(); ++i) {
            const double c = m(cols.GetItem(i));
            R.AddLiL(std::fabs(p0 - c));
            R.AddLiR(std::fabs(p1 - c));
        }
        R.SetLwL(std::fabs(p0 - X.CW.CounterWeightCentre));
        R.SetLwR(std::fabs(p1 - X.CW.CounterWeightCentre));
        // For columns at 0, 1 and 3 m in the positive sense, LiL is 0, 1, 3 and LiR is 3, 2, 0,
        // which gives alpha 4, beta 5 and gamma 2.
        for (int32_t i = 0; i < R.LiL.Count(); ++i) {
            alpha += R.LiL.GetItem(i);
            beta += R.LiR.GetItem(i);
            gamma += R.LiL.GetItem(i) * R.LiR.GetItem(i);
        }
    }
    R.SetAlpha(alpha);
    R.SetBeta(beta);
    R.SetGamma(gamma);
    R.SetStreetIndex(Line);
}

// ---- boundary beams ----

bool IsRestrainingKind(Byte K) { return K == 2 || K == 17 || K == 18 || K == 88 || K == 89; }

// Tells whether restraining members hold both the head and the foot of the column. It counts those
// on its top and bottom faces, and those on its side faces 7 to 10 if their top level lies near a
// floor. A column without a section check is not restrained.
bool IsColumnRestrainedBothEnds(const BuildingModel& Building, const TKeisanMain& Root, int32_t Column) {
    const TDSantei* s = Checked(Root, OfsAddress(kBaseColumn, Column));
    if (!s) return false;
    const TColmRec c = Building.Columns[Column];
    // A column with equal lower and upper floor is treated as one storey high, otherwise head and
    // foot would share one level.
    const int32_t lo = c.FloorLo, up = c.FloorHi == c.FloorLo ? c.FloorLo + 1 : c.FloorHi;
    if (lo >= 6) return false;
    const double h = CalcStoreyHeight(Building, lo);
    const double lu = CalcFloorLevel(Building, up), ls = CalcFloorLevel(Building, lo);
    bool head = false, foot = false;
    for (int32_t i = 0; i < s->Connects.Count() && !(head && foot); ++i) {
        const TDSanteiConnect& k = *s->Connects.GetItem(i);
        if (k.IsVirtual() || !IsRestrainingKind(GetMemberKindOfIndex(Building, k.TargetOfsIndex))) continue;
        if (k.OwnFace == 1) head = true;
        else if (k.OwnFace == 2) foot = true;
        else if (k.OwnFace >= 7 && k.OwnFace <= 10) {
            TBuzaiInfoRec p{};
            FillMemberInfo(Building, k.TargetOfsIndex, p);
            const double t = p.ZTopE;
            // The head window runs from 4/5 of the storey height below the upper floor to 1/5
            // above it, and the foot window 1/5 either side of the lower floor. For floors at 0
            // and 300000, a top at 240000 holds the head and one at 30000 the foot; exactly 60000
            // holds neither.
            if (LessEps(lu - 4 * h / 5, t, kEps) && LessEps(t, lu + h / 5, kEps)) head = true;
            if (LessEps(ls - h / 5, t, kEps) && LessEps(t, ls + h / 5, kEps)) foot = true;
        }
    }
    return head && foot;
}

// Lists the columns of the storey that stand on line C, ordered along it, and returns the distance
// between the outermost two in 1/100 mm. Fewer than two columns give 0.
double CollectAxisColumns(const BuildingModel& Building, bool PartX, int32_t Storey, TList_Longint& List, double C) {
    const BuildingModel& m = Building;
    List.Clear();
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec r = m.Columns[i];
        if (!(r.FloorLo <= Storey && Storey < r.FloorHi)) continue;
        // A post set a millimetre off the frame's line, within half its
        // width, stands on it.
        if (LessEqEps(std::fabs((PartX ? r.Pos.Y : r.Pos.X) - C), std::fabs(r.Width) / 2, kEps)) v.push_back(i);
    }
    auto along = [&](int32_t i) {
        const TColmRec r = m.Columns[i];
        return PartX ? r.Pos.X : r.Pos.Y;
    };
    std::stable_sort(v.begin(), v.end(), [&](int32_t a, int32_t b) { return along(a) < along(b); });
    for (int32_t i : v) List.Add(i);
    if (v.size() < 2) return 0;
    return along(v.back()) - along(v.front());
}

// Rebuilds List with the walls of the storey on line C that have an entry in Root.Walls. Each gets
// an upper part (index 0) and a lower part (index 1), with height, inflection ratio and allowable
// shear for both senses.
void CollectAxisWalls(const BuildingModel& Building, const TKeisanMain& Root, bool PartX, int32_t Storey,
                      TList_BorDerBeamQJikuWall& List, double C) {
    const BuildingModel& m = Building;
    List.Clear();
    const int dir = PartX ? 2 : 1;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec r = m.Walls[i];
        if (r.FloorLo != Storey) continue;
        // Both ends within half its thickness of the line, a millimetre off
        // square or not.
        const double reach = AlongAxisReach(r.Thickness);
        const TPoint2D p1{r.P1.X, r.P1.Y}, p2{r.P2.X, r.P2.Y};
        const bool on = RunsAlongAxis(p1, p2, PartX, reach) &&
                        LessEqEps(std::fabs((PartX ? p1.Y : p1.X) - C), reach, kEps) &&
                        LessEqEps(std::fabs((PartX ? p2.Y : p2.X) - C), reach, kEps);
        const int32_t at = Root.Walls.IndexOfId(i);
        if (!on || at < 0) continue;
        const TKeisanWall& cw = *Root.Walls.GetItem(at);
        auto w = std::make_unique<TBorderBeamQJikuWall>(Root.RoundingMode);
        w->SetWallIndex(i);
        w->SetWallLength(cw.Length * 0.001);
        const double up = cw.UpperH, lo = cw.LowerH;
        // With no separate upper and lower height the wall acts over the full storey, and both
        // parts carry the whole shear with the inflection point at mid-height.
        const bool none = Eq(up, 0) && Eq(lo, 0);
        if (none) {
            const double h = CalcStoreyHeight(Building, Storey) / 100 * 0.001;
            w->SetHeightH(0, h), w->SetHeightH(1, h);
            w->SetInflectionRatioB(0, 0.5), w->SetInflectionRatioB(1, 0.5);
        } else {
            w->SetHeightH(0, up * 0.001), w->SetHeightH(1, lo * 0.001);
            // With these ratios, the factors 1 - B for the upper part and B for the lower part in
            // SumBoundaryBeamMoments both become 1, so each part's full height counts.
            w->SetInflectionRatioB(0, 0), w->SetInflectionRatioB(1, 1);
        }
        for (int s = 0; s < 2; ++s) {
            const double q = s == 0 ? cw.GetAllowShearDQaPlus(dir) : cw.GetAllowShearDQaMinus(dir);
            TBorderBeamQJikuWallPM& pm = s == 0 ? *w->Plus : *w->Minus;
            // The shear is split in proportion to the part heights. With up 400, lo 900 and a
            // shear of 13, the upper part gets 4 and the lower part 9.
            pm.SetAllowableShearDQa(0, none ? q : SafeDivide(q * up, up + lo));
            pm.SetAllowableShearDQa(1, none ? q : SafeDivide(q * lo, up + lo));
        }
        List.Add(std::move(w));
    }
    auto coord = [&](int32_t Wall, bool Start) {
        const TWallRec r = m.Walls[Wall];
        const TPoint2D p = Start ? TPoint2D{r.P1.X, r.P1.Y} : TPoint2D{r.P2.X, r.P2.Y};
        return PartX ? p.X : p.Y;
    };
    for (int32_t i = 0; i < List.Count(); ++i)
        for (int32_t j = i + 1; j < List.Count(); ++j)
            if (LessEps(coord(List.GetItem(j)->WallIndex, true), coord(List.GetItem(i)->WallIndex, false), kEps))
                List.Exchange(i, j);
}

// Sums the wall moments at the top and bottom of a storey for both senses and derives the beam
// shear QG from them. Above is null for the top storey; otherwise its sums must already be filled.
void SumBoundaryBeamMoments(const TBorderBeamQJikuData* Above, TBorderBeamQJikuData& D) {
    for (int s = 0; s < 2; ++s) {
        double up = 0, lo = 0;
        for (int32_t i = 0; i < D.Walls.Count(); ++i) {
            const TBorderBeamQJikuWall& w = *D.Walls.GetItem(i);
            const TBorderBeamQJikuWallPM& pm = s == 0 ? *w.Plus : *w.Minus;
            // A full-height wall 2 m long, with shear 3, height 2.8 m and ratio 0.5, adds 2 × 3 ×
            // 2.8 × 0.5 = 8.4 to the upper sum and the same to the lower.
            up += w.WallLength * pm.GetAllowableShearDQa(0) * w.GetHeightH(0) * (1 - w.GetInflectionRatioB(0));
            lo += w.WallLength * pm.GetAllowableShearDQa(1) * w.GetHeightH(1) * w.GetInflectionRatioB(1);
        }
        TBorderBeamQJikuDataPM& pm = s == 0 ? *D.Plus : *D.Minus;
        pm.SetSumMG(0, up);
        pm.SetSumMG(1, lo);
        // The beam lies between two storeys, so it takes the foot moment of the storey above
        // together with the head moment of this one. With 8.4 from each and SumL 4, QG is 4.2.
        const double below = Above ? (s == 0 ? *Above->Plus : *Above->Minus).GetSumMG(1) : 0;
        pm.SetQG(SafeDivide(pm.GetSumMG(0) + below, D.SumL));
    }
}

}  // namespace

// Appends one counterweight record to Root for a beam that runs along X or Y; other members return
// without a record. A repeated call for the same beam appends a second record. The section checks,
// walls and wall lines in Root must be filled beforehand.
void CalcCounterWeight(TCalcRun& Run, const TDSantei& Member) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    const Byte kind = info.Kind;
    if (kind != kKindBeam) return;
    TBeamAxis axis{Run.Building};
    // A beam drawn a millimetre off square, its ends within half its width
    // across, still runs along its axis.
    const TPoint2D p1{info.P1.X, info.P1.Y}, p2{info.P2.X, info.P2.Y};
    if (RunsAlongAxis(p1, p2, true, AlongAxisReach(info.W))) axis.AlongX = true;
    else if (RunsAlongAxis(p1, p2, false, AlongAxisReach(info.W))) axis.AlongX = false;
    else return;
    TKeisanMain& root = Run.Root;
    auto made = std::make_unique<TCounterWeight>(root.RoundingMode);
    TCounterWeight& cw = *made;
    // The list takes ownership here, and cw goes on referring to the same object while it is
    // filled.
    root.CounterWeights.Add(std::move(made));
    cw.SetOfsIndex(Member.OfsIndex);
    TCounterContext x{Run, Member, info, axis, cw, {-1, -1}, {-1, -1}};
    CollectLowerColumnsAndWalls(x);
    BuildBeamZones(x);
    double w = 0, moment = 0;
    for (int32_t i = 0; i < cw.BeamZones.Count(); ++i) {
        w += cw.BeamZones.GetItem(i)->Weight;
        moment += cw.BeamZones.GetItem(i)->WeightMoment;
    }
    cw.SetCounterWeightW(w);
    cw.SetZoneWeightMoment(moment);
    cw.SetCounterWeightCentre(Eq(cw.CounterWeightW, 0) ? Member.Length * 0.001 / 2
                                                        : cw.ZoneWeightMoment / cw.CounterWeightW);
    // The wall line of the storey below; a beam of storey 1 has none.
    int32_t line = -1;
    const int32_t below = info.FloorS - 1;
    if (below >= 1 && below <= TKeisanStreetCa::cStoreys) {
        const TList_KeisanStreetData& lines =
            axis.AlongX ? *root.StreetCalc.GetLinesX(below) : *root.StreetCalc.GetLinesY(below);
        const double coord = (axis.AlongX ? info.P1.Y : info.P1.X) / 100;
        // The search limit shrinks with each hit, so the nearest wall line wins. A line exactly at
        // WallLineDist is not taken, and on a tie the earlier one stays. The value kept is the
        // index in the list of lines, or -1.
        double t = Run.Env.WallLineDist;
        for (int32_t i = 0; i < lines.Count(); ++i) {
            const double d = std::fabs(lines.GetItem(i)->Position * 1000 - coord);
            if (LessEps(d, t, kEps)) line = i, t = d;
        }
    }
    FillCounterWeightData(x, 1, *cw.Plus, line);
    FillCounterWeightData(x, -1, *cw.Minus, line);
}

// Rebuilds the frames of both directions from the columns restrained at both ends. Earlier frames
// are cleared, so the calculation can be repeated. It reads Root.SectionChecks and Root.Walls,
// which must be complete.
void CalcBorderBeamShear(TCalcRun& Run) {
    TKeisanMain& root = Run.Root;
    const BuildingModel& m = Run.Building;
    std::vector<TPoint2D> points;
    std::vector<double> halves;  // half each post's width
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        if (!IsColumnRestrainedBothEnds(m, root, i)) continue;
        const TColmRec c = m.Columns[i];
        const TPoint2D p{c.Pos.X, c.Pos.Y};
        // Columns stacked at the same plan position count once, with the width of the first one
        // found. Both vectors grow together because they are read by the same index.
        const bool known = std::any_of(points.begin(), points.end(),
                                       [&](const TPoint2D& q) { return Eq(q.X, p.X) && Eq(q.Y, p.Y); });
        if (!known) points.push_back(p), halves.push_back(std::fabs(c.Width) / 2);
    }
    const int32_t top = std::min<int32_t>(Run.StoreyCount(), TBorderBeamQJiku::cStoreys);
    for (int part = 0; part < 2; ++part) {
        const bool partX = part == 0;
        TList_BorderBeamQJiku& frames = partX ? root.BorderBeamQ.DirX.Frames : root.BorderBeamQ.DirY.Frames;
        frames.Clear();
        std::vector<double> coords;
        // A post a millimetre off a frame's line, within half its width,
        // is on that frame: no frame of its own.
        for (size_t k = 0; k < points.size(); ++k) {
            const double c = partX ? points[k].Y : points[k].X;
            // The first post found fixes a frame's coordinate, and later ones join it if they lie
            // within half their own width. With posts 10000 wide, one 4000 off the line joins it,
            // while one 6000 off starts a new frame.
            if (std::none_of(coords.begin(), coords.end(),
                             [&](double v) { return LessEqEps(std::fabs(v - c), halves[k], kEps); }))
                coords.push_back(c);
        }
        for (double c : coords) {
            auto axis = std::make_unique<TBorderBeamQJiku>(root.RoundingMode);
            axis->SetPosition(c / 100 * 0.001);
            // The storeys run downwards because SumBoundaryBeamMoments reads the finished sums of
            // storey n + 1.
            for (int32_t n = top; n >= 1; --n) {
                TBorderBeamQJikuData& d = *axis->GetStoreyData(n);
                d.SetSumL(CollectAxisColumns(m, partX, n, d.Columns, c) / 100 * 0.001);
                CollectAxisWalls(m, root, partX, n, d.Walls, c);
                SumBoundaryBeamMoments(n == top ? nullptr : axis->GetStoreyData(n + 1), d);
            }
            frames.Add(std::move(axis));
        }
        frames.Sort();
    }
}
