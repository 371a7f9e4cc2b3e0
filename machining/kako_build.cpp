/*
 * Merges holes into a member's machining record, snaps points to the project grid and works out
 * what the joints at the two ends ask of the member's cuts and bolts. The end steps read the
 * member's id, end points, heights, size and joints from Kako, so those fields must be filled
 * before they run. LoadEndJointPartners writes its records and bolt depths back into Kako, while
 * ComputeEndCutInfo and GetEndJointLengths are const and hand their results out through reference
 * parameters. The building model is only read. Lengths are in hundredths of a millimetre.
 */
#include "machining/kako_build.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "machining/joint_lengths.h"
#include "model/access/element_address.h"
#include "model/access/grid_address_names.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/edits/member_edit_helpers.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/text_field.h"
#include "machining/kako_record.h"
#include "core/masters/master_columns.h"

namespace {

bool Within1mm(double A, double B) { return LessEps(std::fabs(A - B), 100, 1e-4); }

}  // namespace

// The result holds places in Partners, not addresses: partners 30, 10, 30 give 1, 0, 2. The stable
// sort is what keeps the two 30s in their given order.
std::vector<size_t> PartnerAddressOrder(std::span<const Integer> Partners) {
    std::vector<size_t> order(Partners.size());
    for (size_t n = 0; n < order.size(); ++n) order[n] = n;
    std::stable_sort(order.begin(), order.end(), [&](size_t A, size_t B) { return Partners[A] < Partners[B]; });
    return order;
}

void MakeGridName(const BuildingModel& Building, const TPoint2D& P, TGridNameRec& G) {
    Byte xi = 0, yi = 0;
    std::string xn, yn;
    GridAddressName(Building, P, xi, yi, xn, 10, yn, 10);
    G = TGridNameRec{};
    G.XIndex = xi;
    G.XName.set(xn);
    G.YIndex = yi;
    G.YName.set(yn);
}

// ---------------------------------------------------------------- holes

void TKakoBuild::AddHoleRec(Byte Mode, const THoleRec& Rec) {
    // The first row that matches ends the search. A found above 0 names a row waiting for its
    // second height, addNew false means an existing row already covers the hole, and otherwise the
    // hole gets a row of its own.
    int found = 0;
    bool addNew = true;
    for (int j = 1; j <= Kako.HoleCount; ++j) {
        THoleRec& old = Kako.Holes[j];
        // X and Y are compared as a sum, so 300 + 0 and 0 + 300 count as the same place.
        const bool samePlace = Rec.Face == old.Face && Within1mm(old.X + old.Y, Rec.X + Rec.Y) &&
                               Within1mm(old.Counterbore, Rec.Counterbore);
        if (old.HoleKind == kHoleSecondHeight) {
            // A zero Z2 marks a row that can still take a second height. Once it is filled the row
            // is passed over, so a third height at the same place starts a new row.
            if (Rec.HoleKind == kHoleSecondHeight && samePlace && IsZeroEps(old.Z2)) {
                found = j;
                break;
            }
            continue;
        }
        if (old.HoleKind == kHoleUnique) {
            if (Rec.HoleKind == kHoleUnique && samePlace) {
                addNew = false;
                break;
            }
            continue;
        }
        // Rows of these two kinds take no part in merging; a hole at the same spot is still added
        // unless another row matches it.
        if (old.HoleKind == kHoleMeganeFirst || old.HoleKind == kHoleThroughBolt) continue;
        const int sOld = old.Face == 2 || old.Face == 3 ? -1 : 1;
        const int sNew = Rec.Face == 2 || Rec.Face == 3 ? -1 : 1;
        bool match = false;
        if (Mode == 1) {
            const bool sides = old.Face < 2 && Rec.Face < 2 && Within1mm(old.X + old.Y, Rec.X + Rec.Y);
            const bool tops = old.Face >= 2 && old.Face <= 3 && Rec.Face >= 2 && Rec.Face <= 3 &&
                              Within1mm(old.X, Rec.X) && Within1mm(old.Y, Rec.Y);
            match = (sides || tops) && Within1mm(old.Z, Rec.Z);
        } else if (Mode == 0) {
            // Faces 0 and 2, or 1 and 3, can describe one hole from opposite sides, so Y changes
            // sign on faces 2 and 3: Y = -500 on face 0 matches Y = 500 on face 2, provided X - Z
            // agrees too.
            const bool oneAxis = old.Face % 2 == Rec.Face % 2;
            match = oneAxis && Within1mm(old.X - old.Z, Rec.X - Rec.Z) && Within1mm(sOld * old.Y, sNew * Rec.Y);
        }
        if (!match) continue;
        addNew = false;
        // The old row absorbs the new hole. A plain hole resets a hardware bolt row to kind 0 and
        // passes on its counterbore, while two plain holes lose the counterbore and are flagged as
        // merged. Other pairs keep the old kind and counterbore.
        if (old.HoleKind == kHoleHardwareBolt && Rec.HoleKind == kHolePlain) {
            old.HoleKind = 0;
            old.Counterbore = Rec.Counterbore;
        } else if (old.HoleKind == kHolePlain && Rec.HoleKind == kHolePlain) {
            old.Counterbore = 0;
            old.Merged = 1;
        }
        if (old.HoleClass == 0 && Rec.HoleClass == 1) old.HoleClass = 1;
        if (old.Face == 3 && Rec.Face == 2) old.Face = 2;
        break;
    }
    if (found > 0) {
        THoleRec& old = Kako.Holes[found];
        // Z2 is still zero here, so a height within 1 mm of zero is not stored and the row stays
        // open.
        if (GreaterEps(std::fabs(old.Z2 - Rec.Z), 100, 1e-4)) old.Z2 = Rec.Z;
        return;
    }
    if (!addNew) return;
    // Rows run from 1 to 100. A further hole is dropped and reported through the result set,
    // without stopping the build.
    if (Kako.HoleCount >= 100) {
        AddResult(HoleTableFull);
        return;
    }
    ++Kako.HoleCount;
    Kako.Holes[Kako.HoleCount] = Rec;
}

// ---------------------------------------------------------------- ends

namespace {

// The project's grid positions along one direction nearest to V: the axes
// (Axes, ascending and distinct), each gap between neighbouring axes cut
// into 1 to cGridDivisionMax equal parts and the module so cut beyond the
// outer axes (from 0 without two axes), so every point a designer can snap
// to at any grid division. Ties go to the coarser division.
double NearestGridPosition(const TAxisPositions& Positions, double Module, double V) {
    const std::vector<double>& axes = Positions.At;
    double best = V, bestDist = -1;
    const auto take = [&](double P) {
        const double d = std::fabs(V - P);
        // A negative bestDist means no candidate yet, so the first one is taken whatever its
        // distance.
        if (bestDist < 0 || LessEps(d, bestDist, 1e-4)) best = P, bestDist = d;
    };
    const size_t n = axes.size();
    const double tol = 1e-4;
    const bool inside = n >= 2 && axes.front() - tol <= V && V <= axes.back() + tol;
    // The gap: the first axis from the second on that V does not pass (by
    // more than tol) ends it, the last gap when V passes all but the last.
    // Ascending axes pass in a run from the first, so a halving search finds
    // it; a NaN among them breaks the order, and the walk decides.
    size_t i = 0;
    if (inside && !Positions.NaN) {
        // The last axis is left out of the search so that axes[i + 1] exists. With axes 0, 1000,
        // 3000 and V = 2500, only 1000 is tested and passed, giving i = 1 and the gap 1000 to
        // 3000.
        i = static_cast<size_t>(std::partition_point(axes.begin() + 1, axes.end() - 1,
                                                     [&](double A) { return V > A + tol; }) -
                                (axes.begin() + 1));
    } else if (inside) {
        while (i + 2 < n && V > axes[i + 1] + tol) ++i;
    }
    for (int32_t div = 1; div <= cGridDivisionMax; ++div) {
        if (inside) {
            const double a = axes[i], step = (axes[i + 1] - a) / div;
            // In the gap 1000 to 3000 with V = 1600, one part offers 1000 and two parts offer
            // 2000, which is nearer. The clamp matters because V may lie outside the axes by up to
            // tol.
            take(a + step * static_cast<double>(std::clamp<int64_t>(RoundHalfUp((V - a) / step), 0, div)));
            continue;
        }
        // Without a positive module there is nothing to lay out beyond the axes; no candidate is
        // offered and V comes back unchanged.
        if (!(Module > 0)) continue;
        const double pitch = Module / div;
        const double base = n == 0 ? 0.0 : n == 1 ? axes.front() : V < axes.front() ? axes.front() : axes.back();
        take(static_cast<double>(SnapToStep(V, base, pitch)));
    }
    return bestDist < 0 ? V : best;
}

}  // namespace

void SnapPointToGrid(const BuildingModel& Building, const TPoint2D& P, Byte Level, TPoint2D& Q) {
    // The project's grid as stored, never the window's grid division: the
    // machine files are the same whatever the plan shows.
    // A whole-house run holds the axes gathered once (TGridCrossingsHeld).
    TAxisPositions ownX, ownY;
    Q.X = NearestGridPosition(DistinctAxisPositions(Building, false, ownX), Building.ModuleLength, P.X);
    Q.Y = NearestGridPosition(DistinctAxisPositions(Building, true, ownY), Building.ModuleLength, P.Y);
    TPoint2D g{};
    // Q is already the nearest axis or module position here, and a crossing replaces it only when
    // nearer to P, so a tie keeps Q.
    if (NearestGridIntersection(Building, P, g, TAxisKindSet{}, 2147483647.0, Level, false) &&
        LessEps(Pt_Dist(P.X, P.Y, g.X, g.Y), Pt_Dist(P.X, P.Y, Q.X, Q.Y), 1e-4))
        Q = g;
}

double TKakoBuild::Level(int N) const { return Building.LevelHeight(N); }

void MakeDefaultEndJoint(const TNCSet& Set, TKanaRec& J) {
    J = TKanaRec{};
    J.Code = 19;
    // Without loaded machine settings the notch is 1500, which is 15 mm.
    J.Real145 = Set.EnvIni ? Set.EnvIni->NedaNotch : 1500;
}

void TKakoBuild::ComputeEndCutInfo(Byte EndNo, const TKanaRec& J, TEndCutInfo& Info) const {
    Info = TEndCutInfo{};
    if (J.Code == 0) return;
    TBuzaiInfoRec partner;
    GetMemberInfo(Building, J.Partner, partner);
    const Byte kind = GetMemberKind(Building, J.Partner);
    const double top = EndNo == 1 ? Kako.EndTop : Kako.StartTop;
    const TPoint2D p = EndNo == 1 ? Kako.EndPt : Kako.StartPt;
    if (kind == kKindColumn || kind == kKindTuka) {
        // LevelDiff is the post's top above this member's bottom: a top of 300000, a height of
        // 12000 and a post top of 290000 give 2000. Other joint codes on a post leave the record
        // cleared.
        if (J.Code == 33) Info.LevelDiff = partner.ZTopS - (top - Kako.Height);
        return;
    }
    if (partner.OfsID == 0) return;
    const double h = InterpolateAlongSegment(partner.P1.X, partner.P1.Y, partner.ZTopS, partner.P2.X, partner.P2.Y,
                                             partner.ZTopE, p.X, p.Y);
    double side = 0, before = 0, after = 0;
    Pt_LineRelPos(partner.P1.X, partner.P1.Y, partner.P2.X, partner.P2.Y, p.X, p.Y, side, before, after);
    const double d = -before;
    // h is the partner's top at this end's point, so a sloping partner is measured where the
    // members meet. A partner level with this member or higher leaves both figures zero.
    if (LessEps(h, top, 1e-4)) Info.PartnerDrop = Info.LevelDiff = top - h;

    // Only posts standing within the partner's plan strip can match; the
    // plan index names them (and any it cannot place) in table order.
    const double half = std::fabs(partner.W) / 2;
    const TPoint2D a = partner.P1, b = partner.P2;  // out of the packed view
    const TPoint2D lo{std::min(a.X, b.X) - half, std::min(a.Y, b.Y) - half};
    const TPoint2D hi{std::max(a.X, b.X) + half, std::max(a.Y, b.Y) + half};
    std::vector<int32_t> near;
    auto visit = [&](int Base, TPlanTable Table) {
        Building.PlanIndex().Near(Table, lo, hi, near);
        for (int32_t i : near) {
            TBuzaiInfoRec c;
            FillMemberInfo(Building, OfsAddress(Base, i), c);
            if (!EqualEps(c.ZTopS, partner.ZTopS, 1e-4)) continue;
            double cs = 0, cb = 0, ca = 0;
            if (!Pt_LineRelPos(partner.P1.X, partner.P1.Y, partner.P2.X, partner.P2.Y, c.P1.X, c.P1.Y, cs, cb, ca))
                continue;
            // Negative distances past both ends mean that the post stands between the partner's
            // ends.
            if (!(cb < 0 && ca < 0)) continue;
            if (!LessEps(std::fabs(cs), partner.W / 2, 1e-4)) continue;
            // d and -cb are both measured along the partner from P1, so the post's centre must
            // fall within this member's width.
            if (!LessEps(std::fabs(d - -cb), Kako.Width / 2, 1e-4)) continue;
            // The farthest footprint corner along this member towards the end.
            const TPoint2D from = EndNo == 1 ? Kako.StartPt : Kako.EndPt;
            // The line runs towards the end being cut, so PostFaceDist is measured from the
            // opposite end: a 10500 square post centred on the end of a 100000 long member, with
            // its sides parallel to it, gives 105250.
            const TPoint2D to = EndNo == 1 ? Kako.EndPt : Kako.StartPt;
            TPoint2D ring[5];
            PointMemberOutline(c.P1, std::span<TPoint2D>(ring, 5), c.W, c.H, c.Angle);
            double best = 0;
            bool first = true;
            for (int k = 0; k < 4; ++k) {
                double s2 = 0, b2 = 0, a2 = 0;
                if (!Pt_LineRelPos(from.X, from.Y, to.X, to.Y, ring[k].X, ring[k].Y, s2, b2, a2)) continue;
                if (first || GreaterEps(-b2, best, 1e-4)) best = -b2;
                first = false;
            }
            if (!first && GreaterEps(best, 0, 1e-4)) Info.PostFaceDist = best;
            return true;
        }
        return false;
    };
    // Struts are searched only when no column matched, and the first match ends the search.
    if (!visit(kBaseColumn, TPlanTable::Columns)) visit(kBaseTuka, TPlanTable::Tuka);
}

void TKakoBuild::LoadEndJointPartners() {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
        TShikuEndRec r = m.ShikuEnds[i];
        if (r.Member != Kako.MemberId) continue;
        // End 0 is the start and any other value the end. If several records name the same member
        // and end, the last one in the table wins.
        if (r.End == 0) Kako.StartShikuEnd = r;
        else Kako.EndShikuEnd = r;
    }
    const TNCEnvIni* env = Set.EnvIni.get();
    auto bolt = [&](int n) { return env ? env->GetJointBolt(n) : 0.0; };
    for (int end = 0; end < 2; ++end) {
        const TShikuEndRec r = end == 0 ? Kako.StartShikuEnd : Kako.EndShikuEnd;
        for (int s : {0, 1, 6, 7}) {
            const size_t k = static_cast<size_t>(s);
            const Byte kind = r.BoltKind.get(k);
            if (r.InUse.get(k) == 0 || !(kind == kEndBoltKatabiki || kind == kEndBoltRyobiki ||
                                         kind == kEndBoltMegane || kind == kEndBoltRyobikiOther))
                continue;
            TBuzaiInfoRec partner;
            GetMemberInfo(Building, r.Partner.get(k), partner);
            const TList_MastGeneral* master = kind == kEndBoltKatabiki ? gMastKataBolt.get()
                                              : kind == kEndBoltMegane ? gMastMeganeBolt.get()
                                                                       : gMastRyouBolt.get();
            Integer v = 0;
            // Without a master list or a length for the bolt's code, the slot's depth keeps its
            // earlier value.
            if (!master || !master->GetValueOfCode(TStraightBoltColumns::Length, v, EndBoltMasterCode(r, k))) continue;
            // The master length is in tenths of a millimetre: 1800 becomes 18000, or 180 mm.
            const double l = Mul100(v / 10.0);
            const double w = partner.W;
            double depth = 0;
            if (kind == kEndBoltKatabiki) {
                // What is left of the bolt beyond the partner's full width enters this member:
                // length 18000, width 10500 and a bolt(0) of 3000 give 7500 + 1500 = 9000.
                depth = l - w + bolt(0) / 2;
                if (r.PartnerCounterbore.get(k) != 0 && env) depth += env->ZahoriKatabiki;
            } else if (kind == kEndBoltRyobiki || kind == kEndBoltRyobikiOther) {
                // This bolt is centred on the partner, so half of each counts: 9000 - 5250 + 1500
                // = 5250 with the same figures.
                depth = l / 2 - DivTol(w, 2, 1e-11) + bolt(0) / 2;
            } else {
                const Byte pk = GetMemberKind(Building, r.Partner.get(k));
                depth = pk == kKindColumn || pk == kKindTuka ? l - bolt(4) - DivTol(w, 2, 1e-11) + bolt(0) / 2
                                                             : l - bolt(4) - bolt(6) - DivTol(w, 2, 1e-11) + bolt(0) / 2;
            }
            // Slots 0, 1, 6 and 7 land in elements 1, 2, 7 and 8. A bolt that does not reach past
            // the partner writes nothing.
            if (depth > 0) (end == 0 ? Kako.StartPartnerDepth : Kako.EndPartnerDepth)[s + 1] = depth;
        }
    }
}

void TKakoBuild::GetEndJointLengths(Double& StartLength, Double& EndLength, Double& StartOffset,
                                    Double& EndOffset) const {
    const TKanaRec s = Kako.StartJoint, e = Kako.EndJoint;
    // StartValue and EndValue are passed as the cut angles in radians, so they must be set before
    // this call.
    GetKanaJointLength(Building, Set, Kako.KakoKind, Kako.Width, Kako.Height, s, Kako.StartValue, StartLength,
                       StartOffset);
    GetKanaJointLength(Building, Set, Kako.KakoKind, Kako.Width, Kako.Height, e, Kako.EndValue, EndLength, EndOffset);
}
