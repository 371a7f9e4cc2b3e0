/*
 * Reads the force required at a column or beam end from the calculation results, then scans the
 * hardware master for an item that carries it or checks an item already given. The N-value and
 * tension routes for columns share one chooser and one check, and a flag decides which capacity
 * they read. For beams, BeamEndForces fills the forces first, and the same structure then goes to
 * the check or the chooser. Both masters are globals that may be null: a choice then reports no
 * item and a check reports insufficient.
 */
#include "joints/hardware/hardware_choice.h"

#include <algorithm>
#include <cmath>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_nvalues.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"

namespace {

using B = TBeamHardwareColumns;
using C = TColumnHardwareColumns;

constexpr double kEps = 1e-4;
constexpr double kNone = 2147483647.0;

// The tolerance works in the item's favour, so rounding noise does not reject an exact match: a
// force of 10.00005 still fits a capacity of 10.
bool FitsUnder(double force, double capacity) { return force <= capacity + kEps; }

// The column's 1-based index and the storey of that end; false when the
// member is no column.
bool ColumnStorey(const BuildingModel& m, Integer ColumnId, bool Head, int32_t& Index, uint8_t& Storey) {
    // A member id divided by kOfsBaseStep gives its element base, and the remainder gives its
    // number.
    if (ColumnId / kOfsBaseStep != kBaseColumn) return false;
    Index = ResolveMemberId(m, ColumnId) % kOfsBaseStep;
    // The number must lie within 1 to Count before it is used to read the table.
    if (Index < 1 || Index > m.Columns.Count()) return false;
    const TColmRec c = m.Columns[Index];
    Storey = c.FloorLo;
    // The head belongs to the storey below the upper floor. A column from floor 1 to floor 3 gives
    // 1 for its foot and 2 for its head; with equal floors both ends give that floor.
    if (Head) Storey = c.FloorLo < c.FloorHi ? static_cast<uint8_t>(c.FloorHi - 1) : c.FloorHi;
    return true;
}

// Keeps the fitting item with the smallest spare capacity. For a force of 10 and capacities 8, 15,
// 12 and 12, the 8 is skipped, 15 is taken first, the first 12 replaces it, and the second 12 does
// not because it is no closer.
int32_t ChooseColumn(const TColumnEndQuery& Query, double Force, bool Tension) {
    const TList_MetalData* master = gMastColmMetal.get();
    if (!master) return cNoColumnHardwareClass;
    double best = kNone;
    int32_t result = cNoColumnHardwareClass;
    bool found = false;
    const bool groundFoot = Query.Floor == 1 && Query.Head == 0;
    for (int i = 0; i < master->Count(); ++i) {
        const TMetalData* m = master->Get(i);
        if (!m) continue;
        const double capacity = ColumnHardwareCapacity(*m, Tension);
        if (!FitsUnder(Force, capacity)) continue;
        const Integer cls = m->GetKind(C::Kind);
        // This test comes before the margin comparison, so a class barred at this end cannot
        // displace one that is allowed.
        if ((cls == 12 || cls == 13 || cls == 14) && !groundFoot) continue;
        const double margin = capacity - Force;
        if (!found || margin < best - kEps) {
            result = cls;
            best = margin;
            found = true;
        }
    }
    return result;
}

// Scans on after a row that is too weak, because another row with the same code may still carry
// the force. A code without any row therefore counts as insufficient.
bool ColumnInsufficient(Integer Code, double Force, bool Tension) {
    const TList_MetalData* master = gMastColmMetal.get();
    if (!master) return true;
    for (int i = 0; i < master->Count(); ++i) {
        const TMetalData* m = master->Get(i);
        if (!m || m->Code != Code) continue;
        if (FitsUnder(Force, ColumnHardwareCapacity(*m, Tension))) return false;
    }
    return true;
}

// The sign of the shear only selects the normal or reverse column; callers compare the magnitude
// with the result.
double LongCapacity(const TMetalData& m, double v) { return m.GetInt2(v < 0 ? B::LongReverseShear : B::LongShear); }
double ShortCapacity(const TMetalData& m, double v) { return m.GetInt2(v < 0 ? B::ShortReverseShear : B::ShortShear); }

}  // namespace

void MakeColumnEndQuery(uint8_t Floor, uint8_t Head, int32_t PositionClass, TColumnEndQuery& Query, uint8_t Outline,
                        int32_t Through) {
    Query = TColumnEndQuery{Floor, Head, PositionClass, Through, Outline};
}

double ColumnEndNValue(const BuildingModel& Building, const TKeisanMain& Root, Integer ColumnId, bool Head) {
    int32_t index = 0;
    uint8_t storey = 0;
    if (!ColumnStorey(Building, ColumnId, Head, index, storey)) return 0;
    // N values are filed under the bare column number and then by storey, while the joint results
    // used for tension are filed under the full element address.
    const int32_t at = Root.NValues.IndexOfId(index);
    if (at < 0) return 0;
    const TKeisanNValue* n = Root.NValues.GetItem(at);
    const int32_t row = n->Storeys.IndexOfKind(storey);
    if (row < 0) return 0;
    const TKeisanNValueData* d = n->Storeys.GetItem(row);
    // A direction without data counts as 0, so the larger of the two is taken without a null
    // access.
    double x = d->DirX ? d->DirX->NValue : 0, y = d->DirY ? d->DirY->NValue : 0;
    return std::max(x, y);
}

double ColumnEndTension(const BuildingModel& Building, const TKeisanMain& Root, Integer ColumnId, bool Head) {
    int32_t index = 0;
    uint8_t storey = 0;
    if (!ColumnStorey(Building, ColumnId, Head, index, storey)) return 0;
    const int32_t at = Root.ColmJoints.IndexOfIdAndFlag(OfsAddress(kBaseColumn, index), storey);
    if (at < 0) return 0;
    // A negative requirement is raised to 0, so callers receive a tension that is zero or
    // positive.
    return std::max(0.0, Root.ColmJoints.GetItem(at)->GetMaxRequiredT(Head ? 1 : 0));
}

double ColumnHardwareCapacity(const TMetalData& Row, bool Tension) {
    return Tension ? Row.GetInt2(C::ShortTension) : Row.GetFloat(C::Multiplier);
}

const TMetalData* StrongestColumnHardware(bool Tension) {
    const TList_MetalData* master = gMastColmMetal.get();
    const TMetalData* best = nullptr;
    // A later item must be stronger by more than the tolerance, which keeps the earlier row among
    // equals.
    for (int i = 0; master && i < master->Count(); ++i)
        if (const TMetalData* m = master->Get(i);
            m && (!best || ColumnHardwareCapacity(*m, Tension) > ColumnHardwareCapacity(*best, Tension) + kEps))
            best = m;
    return best;
}

bool NValueHardwareInsufficient(Integer Code, double Force) { return ColumnInsufficient(Code, Force, false); }
bool TensionHardwareInsufficient(Integer Code, double Force) { return ColumnInsufficient(Code, Force, true); }

int32_t ChooseColumnHardwareForNValue(const TColumnEndQuery& Query, double Force) {
    return ChooseColumn(Query, Force, false);
}
int32_t ChooseColumnHardwareForTension(const TColumnEndQuery& Query, double Force) {
    return ChooseColumn(Query, Force, true);
}

void BeamEndForces(const BuildingModel& Building, const TKeisanMain& Root, Integer BeamId, uint8_t End,
                   bool WithThirdShear, TBeamEndForces& Forces) {
    // Cleared before any test, so each early return leaves zeros and no forces from a previous
    // call.
    Forces = {};
    if (BeamId / kOfsBaseStep != kBaseBeam) return;
    const int32_t index = ResolveMemberId(Building, BeamId) % kOfsBaseStep;
    if (index < 1 || index > Building.Beams.Count()) return;
    const int32_t at = Root.BeamJoints.IndexOfId(OfsAddress(kBaseBeam, index));
    if (at < 0) return;
    const TBeamJointData* d = Root.BeamJoints.GetItem(at)->GetEndData(End == 1 ? 1 : 0);
    if (!d) return;
    // The larger signed value is kept, not the larger magnitude. A shear stays negative, and so
    // selects the reverse capacities, only when both compared values are negative.
    Forces.LongShear = std::max(d->GetRequiredQN(0), WithThirdShear ? d->GetRequiredQN(2) : 0.0);
    Forces.ShortShear = std::max(d->GetRequiredQN(1), d->GetRequiredQN(3));
    Forces.Tension = std::max(d->GetRequiredTN(0), d->GetRequiredTN(1));
}

bool BeamHardwareInsufficient(const TBeamEndForces& F, Integer Code) {
    const TList_MetalData* master = gMastBeamMetal.get();
    if (!master) return true;
    for (int i = 0; i < master->Count(); ++i) {
        const TMetalData* m = master->Get(i);
        if (!m || m->Code != Code) continue;
        if (!FitsUnder(std::abs(F.LongShear), LongCapacity(*m, F.LongShear))) continue;
        if (!FitsUnder(std::abs(F.ShortShear), ShortCapacity(*m, F.ShortShear))) continue;
        // Tension is compared only for a non-negative short-term shear; with a negative one the
        // two shear tests decide alone.
        if (F.ShortShear >= 0 && !FitsUnder(F.Tension, m->GetInt2(B::ShortTension))) continue;
        return false;
    }
    return true;
}

// A row must fit both shears with margins no wider than those of the current choice, and then have
// a smaller tension margin. For forces 10, 20 and 5, capacities 15, 30 and 8 give margins 5, 10
// and 3 and are taken. Capacities 12, 25 and 9 give 2, 5 and 4 and lose on tension, while 12, 25
// and 6 give 2, 5 and 1 and replace the first.
int32_t ChooseBeamHardware(const TBeamEndForces& F, uint8_t, int32_t& Stage, bool* TensionShort) {
    Stage = 1;
    double best1 = kNone, best2 = kNone, best3 = kNone;
    int32_t result = -1;
    double chosenMargin3 = 0;
    const TList_MetalData* master = gMastBeamMetal.get();
    if (TensionShort) *TensionShort = false;
    if (!master) return -1;
    for (int i = 0; i < master->Count(); ++i) {
        const TMetalData* m = master->Get(i);
        if (!m) continue;
        const double c1 = LongCapacity(*m, F.LongShear), v1 = std::abs(F.LongShear);
        const double margin1 = c1 - v1;
        if (!FitsUnder(v1, c1) || margin1 > best1 + kEps) continue;
        if (Stage != 0) Stage = 2;
        const double c2 = ShortCapacity(*m, F.ShortShear), v2 = std::abs(F.ShortShear);
        const double margin2 = c2 - v2;
        if (!FitsUnder(v2, c2) || margin2 > best2 + kEps) continue;
        if (Stage != 0) Stage = 3;
        // No row gets past this point for a negative short-term shear, so the result stays -1.
        if (F.ShortShear < 0) continue;
        const double margin3 = m->GetInt2(B::ShortTension) - F.Tension;
        if (result == -1 || margin3 < best3 - kEps) {
            // Zero marks that an item has been chosen; the tests above then leave Stage alone for
            // the remaining rows.
            Stage = 0;
            best1 = margin1;
            best2 = margin2;
            best3 = margin3;
            result = m->Code;
            chosenMargin3 = margin3;
        }
    }
    // Tension is not a filter in the scan, so the chosen item may have a negative margin, and this
    // flag is how the caller learns of it.
    if (TensionShort && result != -1) *TensionShort = chosenMargin3 < -kEps;
    return result;
}
