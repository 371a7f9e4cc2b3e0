/*
 * Works out the axial force that each column leg hands down to the foundation, per direction and
 * sense. A leg's force is its own storey's part, from the wall shears beside its joint, plus
 * shares of the legs above, as their distribution lists assign them. Results gather in the root's
 * KisoColmLegs, and each storey reads the finished records of the one above, so storeys must be
 * worked from the top down. TUpperLegIndex turns the distribution lists round, from receiving
 * column to giving legs.
 */
#include <memory>

#include "calc/common/keisan_extract_context.h"
#include "calc/driver/keisan_driver.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/main/keisan_main.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"

namespace {

constexpr double kTol = 1e-4;

// A side without a wall has length 0 and contributes nothing, instead of dividing by zero.
double PerLength(double Q, double L) { return EqualEps(L, 0, kTol) ? 0 : Q / L; }

TKisoColmLegPlusMnus& Sense(TKisoColmLegData& D, int Dir, int S) {
    TKisoColmLegXY& xy = Dir == 0 ? *D.DirX : *D.DirY;
    return S == 0 ? *xy.PlusSide : *xy.MinusSide;
}

}  // namespace

TUpperLegIndex::TUpperLegIndex(const TKeisanMain& Root, int32_t Storey) {
    for (int32_t l = 0; l < Root.KisoColmLegs.Count(); ++l) {
        const TKisoColmLeg& leg = *Root.KisoColmLegs.GetItem(l);
        for (int32_t k = 0; k < leg.StoreyData.Count(); ++k) {
            const TKisoColmLegData& u = *leg.StoreyData.GetItem(k);
            if (u.Storey != Storey) continue;
            for (int32_t t = 0; t < u.DistribColumns.Count(); ++t) {
                const int32_t below = u.DistribColumns[t];
                // A leg naming the same column twice is listed once. Listed twice, its share would
                // be added twice in CalcFoundationColumnLoads.
                bool seen = false;
                for (int32_t e = 0; e < t && !seen; ++e) seen = u.DistribColumns[e] == below;
                if (!seen) fBy[below].push_back(leg.ColumnNo);
            }
        }
    }
}

// The reference for a column without legs above is to a shared empty list; any other lives only as
// long as the index.
const std::vector<int32_t>& TUpperLegIndex::Of(int32_t Column) const {
    static const std::vector<int32_t> none;
    const auto it = fBy.find(Column);
    return it == fBy.end() ? none : it->second;
}

void CalcFoundationColumnLoads(TCalcRun& Run, int32_t Storey, int32_t Column, const TUpperLegIndex* Upper) {
    TKeisanMain& root = Run.Root;
    TBuzaiInfoRec info{};
    const int32_t id = OfsAddress(kBaseColumn, Column);
    FillMemberInfo(Run.Building, id, info);
    const int32_t b = info.FloorS, upper = info.FloorE;
    // The end floor is exclusive: floors 1 to 3 cover storeys 1 and 2. A column starting and
    // ending on floor 2 still covers storey 2. Outside the range no record is made.
    const int32_t e = b == upper ? b + 1 : upper;
    if (!(b <= Storey && Storey < e)) return;
    int32_t li = root.KisoColmLegs.IndexOfId(Column);
    if (li < 0) {
        auto leg = std::make_unique<TKisoColmLeg>(root.RoundingMode);
        leg->SetColumnNo(Column);
        li = root.KisoColmLegs.Add(std::move(leg));
    }
    // The list takes ownership, while d still refers to the same object on the heap. An earlier
    // record of this storey is not looked for, so the legs must be cleared before a new run.
    auto item = std::make_unique<TKisoColmLegData>(root.RoundingMode);
    TKisoColmLegData& d = *item;
    root.KisoColmLegs.GetItem(li)->StoreyData.Add(std::move(item));
    d.SetStorey(static_cast<uint8_t>(Storey));
    TList_Longint targets;
    TList_Double ratios;
    // The flag is true where the column itself goes on below this storey: for floors 1 to 3 it
    // holds at storey 2 but not at storey 1.
    DistributeColumnTension(Run.Building, Column, b < Storey && Storey < upper, targets, ratios);
    for (int32_t i = 0; i < targets.Count(); ++i) d.AddDistribution(targets[i], ratios[i]);
    if (Upper) {
        for (const int32_t c : Upper->Of(Column)) d.UpperColumns.Add(c);
    } else {
        // Without an index the same columns are found by reading every leg of the storey above, in
        // the same order.
        for (int32_t l = 0; l < root.KisoColmLegs.Count(); ++l) {
            const TKisoColmLeg& leg = *root.KisoColmLegs.GetItem(l);
            for (int32_t k = 0; k < leg.StoreyData.Count(); ++k) {
                const TKisoColmLegData& u = *leg.StoreyData.GetItem(k);
                if (u.Storey != Storey + 1) continue;
                bool has = false;
                for (int32_t t = 0; t < u.DistribColumns.Count() && !has; ++t) has = u.DistribColumns[t] == Column;
                if (has) d.UpperColumns.Add(leg.ColumnNo);
            }
        }
    }
    const int32_t ji = root.ColmJoints.IndexOfIdAndFlag(id, static_cast<uint8_t>(Storey));
    const TColmJoint* joint = ji >= 0 ? root.ColmJoints.GetItem(ji) : nullptr;
    const double H = CalcStoreyHeight(Run.Building, Storey) / 100 / 1000;
    // The wall-section route always carries the forces from above; on other routes joint methods 2
    // and 4 leave them out of AxialN, though UpperAxialN is stored all the same.
    const bool withUpper = Run.Route() == cCalcKindWallSection ||
                           (root.Build.ColmJointMethod != 2 && root.Build.ColmJointMethod != 4);
    for (int dir = 0; dir < 2; ++dir)
        for (int s = 0; s < 2; ++s) {
            TKisoColmLegPlusMnus& out = Sense(d, dir, s);
            double own = 0;
            if (joint) {
                const TColmJointData& jd = dir == 0 ? *joint->DataX : *joint->DataY;
                const TColmJointDataPM& pm = s == 0 ? *jd.Plus : *jd.Minus;
                // Shear per length opposite less that on the load side, times half the storey
                // height. With 10000 over 2, 3000 over 1 and H = 2.8 this is (5000 - 3000) * 1.4 =
                // 2800. Without a joint record it stays 0.
                own = (PerLength(pm.OppositeWallQa, pm.OppositeWallLength) -
                       PerLength(pm.LoadSideWallQa, pm.LoadSideWallLength)) *
                      H * 0.5;
            }
            out.SetStoreyAxialN(own);
            double fromAbove = 0;
            for (int32_t u = 0; u < d.UpperColumns.Count(); ++u) {
                const int32_t ul = root.KisoColmLegs.IndexOfId(d.UpperColumns[u]);
                if (ul < 0) continue;
                const TKisoColmLeg& leg = *root.KisoColmLegs.GetItem(ul);
                const int32_t uk = leg.StoreyData.IndexOfKind(static_cast<uint8_t>(Storey + 1));
                if (uk < 0) continue;
                TKisoColmLegData& ud = *leg.StoreyData.GetItem(uk);
                int32_t at = -1;
                for (int32_t t = 0; t < ud.DistribColumns.Count() && at < 0; ++t)
                    if (ud.DistribColumns[t] == Column) at = t;
                if (at < 0) continue;
                // AxialN of the leg above is already its final sum, so forces from higher storeys
                // arrive through it. A leg with 4000 and a ratio of 0.5 adds 2000.
                fromAbove += ud.DistribRatios[at] * Sense(ud, dir, s).AxialN;
            }
            out.SetUpperAxialN(fromAbove);
            out.SetAxialN(withUpper ? out.StoreyAxialN + out.UpperAxialN : out.StoreyAxialN);
        }
}
