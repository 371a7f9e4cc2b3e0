/*
 * Writes rows to Work.Kiso for the forces at the column feet, the storey forces of the overturning
 * check and the results of that check in X and Y. The figures come from the finished results in
 * Context.KeisanMain; without them no row is added. The column-foot rows join records by column
 * number: the foot's own storey entry, the joint with the walls beside the column and, where
 * forces from above are wanted, the feet one storey higher. Value arrays start at zero, so an item
 * that does not apply stays zero in its row.
 */
#include "report/filler/foundations/column_foot_tables.h"

#include <optional>
#include <string>
#include <vector>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/main/keisan_main.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "platform/sysutils.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<30>;
using TFlags = TRowFlags<6>;

// K is the value number counted from 1, so value 1 lies in element 0. It must stay within 1 to 30,
// as 0 would wrap to a huge index.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

const TPoint2D cOrigin{0, 0};

// The result refers into D, so D must outlive it. The direction and side records are dereferenced
// untested and have to exist.
const TKisoColmLegPlusMnus& Force(const TKisoColmLegData& D, bool X, bool Plus) {
    const TKisoColmLegXY& xy = X ? *D.DirX : *D.DirY;
    return Plus ? *xy.PlusSide : *xy.MinusSide;
}

// The first entry of the storey in the foot's data.
const TKisoColmLegData* EntryOf(const TKisoColmLeg& Leg, int Storey) {
    for (int i = 0; i < Leg.StoreyData.Count(); ++i)
        if (Leg.StoreyData.GetItem(i)->Storey == Storey) return Leg.StoreyData.GetItem(i);
    return nullptr;
}

// Joints are matched by element id, the column base plus the column number: column 12 is looked up
// as OfsBaseValue(kBaseColumn) + 12.
const TColmJoint* JointOf(const TList_ColmJoint& Joints, int32_t ColumnNo) {
    const int32_t id = OfsBaseValue(kBaseColumn) + ColumnNo;
    for (int i = 0; i < Joints.Count(); ++i)
        if (Joints.GetItem(i)->OfsIndex == id) return Joints.GetItem(i);
    return nullptr;
}

}  // namespace

// Each foot entry of the wanted storey gives one row, or one row per upper column when forces from
// above are included. A foot whose column has no joint record gives none.
void FillColumnFootForces(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_KisoColmLeg& legs = main.KisoColmLegs;
    const bool withUpper = Context.TableKind == kTableColumnFeetFromAbove;
    const int storey = Context.TableParam1;
    // Parameter 0 selects X and the plus side; any other number selects Y or the minus side.
    const bool x = Context.TableParam2 == 0, plus = Context.TableParam3 == 0;
    std::vector<int> index(static_cast<size_t>(legs.Count()));
    SortFoundationLegs(*Context.Building, legs, index);
    for (const int i : index) {
        const TKisoColmLeg& leg = *legs.GetItem(i);
        for (int e = 0; e < leg.StoreyData.Count(); ++e) {
            const TKisoColmLegData& d = *leg.StoreyData.GetItem(e);
            if (d.Storey != storey) continue;
            const TColmJoint* joint = JointOf(main.ColmJoints, leg.ColumnNo);
            if (!joint) continue;
            const TColmJointData& cd = x ? *joint->DataX : *joint->DataY;
            const TColmJointDataPM& pm = plus ? *cd.Plus : *cd.Minus;
            const bool hasMinus = cd.WallsMinus.Count() > 0, hasPlus = cd.WallsPlus.Count() > 0;
            // The joint record names walls by load side and opposite side, which change places
            // with the sense of loading: the wall on the − side is the load side under plus
            // loading and the opposite side under minus loading. A missing wall leaves its values
            // at zero.
            TValues v{};
            // Value1 and 3 describe the wall on the − side, 2 and 4 the one on the + side.
            if (hasMinus) Put(v, 1, plus ? pm.LoadSideWallQa : pm.OppositeWallQa);
            if (hasPlus) Put(v, 2, plus ? pm.OppositeWallQa : pm.LoadSideWallQa);
            if (hasMinus) Put(v, 3, plus ? pm.LoadSideWallLength : pm.OppositeWallLength);
            if (hasPlus) Put(v, 4, plus ? pm.OppositeWallLength : pm.LoadSideWallLength);
            const TKisoColmLegPlusMnus& f = Force(d, x, plus);
            Put(v, 7, f.AxialN);
            if (withUpper) Put(v, 5, f.StoreyAxialN);
            // For the table without forces from above n is 0 even if upper columns are stored,
            // which leads to the single row below.
            const int n = withUpper ? d.UpperColumns.Count() : 0;
            const TPoint2D at = ColumnPosition(*Context.Building, leg.ColumnNo).value_or(cOrigin);
            const auto add = [&](int Row, const TValues& Values) {
                Work.Kiso.AddRow(*Context.Building, {}, at, cOrigin, cOrigin, cOrigin, 6, hasMinus ? 1 : 0,
                                 hasPlus ? 1 : 0, {n, 0, Row, 0}, {}, Values);
            };
            if (n == 0) {
                add(1, v);
                continue;
            }
            for (int j = 0; j < n; ++j) {
                const int32_t upper = d.UpperColumns[j];
                // The copy repeats the foot's own values in every row. Values 6 and 8 stay zero
                // when the upper column has no entry one storey higher.
                TValues u = v;
                for (int k = 0; k < legs.Count(); ++k) {
                    const TKisoColmLeg& other = *legs.GetItem(k);
                    if (other.ColumnNo != upper) continue;
                    const TKisoColmLegData* above = EntryOf(other, storey + 1);
                    if (!above) continue;
                    Put(u, 6, Force(*above, x, plus).AxialN);
                    for (int t = 0; t < above->DistribColumns.Count(); ++t)
                        if (above->DistribColumns[t] == leg.ColumnNo) {
                            // Ratios pair with the distribution columns by position: with
                            // DistribColumns 3, 7 and this foot at column 7, t is 1 and
                            // DistribRatios[1] is taken. A shorter ratio list leaves value 8 at
                            // zero.
                            if (t < above->DistribRatios.Count()) Put(u, 8, above->DistribRatios[t]);
                            break;
                        }
                    break;
                }
                add(j + 1, u);
            }
        }
    }
}

void FillOverturningStoreyForces(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (int k = ReportStoreyCount(*Context.Building); k >= 1; --k) {
        const TKeisanEccentData& y = *main.Eccent.GetDataY(k);
        const TKeisanEccentData& x = *main.Eccent.GetDataX(k);
        double wind = y.GetWindForce(0);
        // The row shows one governing wind force, the largest of the two Y and two X values: 12,
        // 15, 9 and 14 give 15.
        for (const double w : {y.GetWindForce(1), x.GetWindForce(0), x.GetWindForce(1)})
            if (GreaterEps(w, wind, cReportEps)) wind = w;
        TValues v{};
        Put(v, 1, main.Ai.GetQi(k)), Put(v, 2, wind), Put(v, 3, main.FallMoment.GetStoreyHeight(k));
        Work.Kiso.AddRow(*Context.Building, {IntToStr(k), "", "", "", "", "", ""}, cOrigin, cOrigin, cOrigin, cOrigin,
                         0, 1, 1, {1, 1, 1, 1}, {}, v);
    }
}

void FillOverturningChecks(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TKeisanFallMoment& fall = main.FallMoment;
    const std::pair<const char*, const TKeisanFallMomentXY*> dirs[] = {{"X", fall.DirX.get()}, {"Y", fall.DirY.get()}};
    for (const auto& [name, d] : dirs) {
        TValues v{};
        TFlags fl{};
        Put(v, 1, d->FrameWidthLw), Put(v, 2, d->FrameWidthLh), Put(v, 3, fall.BaseArea);
        Put(v, 4, main.Build.MaxHeight), Put(v, 5, d->TowerRatio);
        const bool checked = d->Calculated != 0;
        // An unchecked direction still gets its row, but with values 1 to 5 only; values 6 to 14
        // and both judgements stay zero.
        if (checked) {
            Put(fl, 1, JudgeCode(d->OverturnOk != 0)), Put(fl, 2, JudgeCode(d->JudgeOk != 0));
            Put(v, 6, d->SeismicMoment), Put(v, 7, d->WindMoment), Put(v, 8, d->MomentM), Put(v, 9, d->EccentL0);
            Put(v, 10, d->EccentE), Put(v, 11, d->CoreRadius), Put(v, 12, d->AlphaE), Put(v, 13, d->GroundPressure);
            Put(v, 14, d->CheckRatio);
        }
        Work.Kiso.AddRow(*Context.Building, {name, "", "", "", "", "", ""}, cOrigin, cOrigin, cOrigin, cOrigin, 0,
                         checked ? 1 : 0, 1, {1, 1, 1, 1}, fl, v);
    }
}
