/*
 * Finds the timber master row for a member by comparing material, section, length and end hardware
 * with a list of candidates. A row holds its sizes as codes that are looked up in the size sheets,
 * and its two end limits are tested against the member's two joints through the hardware masters.
 * Candidate order matters, since the first row that fits is the answer.
 */
#include "model/access/timber_master_match.h"

#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/masters/timber_stock.h"
#include "model/access/joint_store.h"
#include "model/access/master_code_check.h"
#include "model/tables/element_kinds.h"

namespace {

// One limit class can cover several hardware kinds: class 2 takes kinds 10, 11 and 12.
bool BeamClassAccepts(Integer h, Integer value) {
    switch (h) {
        case 1: return value == 1;
        case 2: return value == 10 || value == 11 || value == 12;
        case 3: return value == 20 || value == 21;
        case 4: return value == 30 || value == 31;
        case 5: return value == 3;
        case 6: return value == 2;
        default: return false;
    }
}

// A sheet row's size in hundredths; -1, which no member's size equals, for
// a name that is no size ("1e3" is not 13 nor 1000 mm).
Extended SheetNumber(int sheet, Integer code) {
    double mm = 0;
    if (!SizeRowProblem(sheet, code, "", "", &mm).empty() || !(mm > 0)) return -1;
    return static_cast<Extended>(Mul100(mm));
}

}  // namespace

bool MatchEndHardware(const BuildingModel& building, Byte MemberKind, Integer H, Integer J) {
    if (H == cAnyEndHardware) return true;
    // Without a joint record there is no hardware to look up, so an ordinary code fails here.
    if (J < 0 || FindKanaRec(building, J) < 1) return H == cNoJointHardware;
    TKanaRec k{};
    CopyKanaRec(building, J, k);
    const double hardware = k.Values.get(0);
    // Two lookups are chained here: the joint's hardware code finds a column hardware row, and
    // that row's Fitting code finds the general row whose code is compared with H.
    if (MemberKind == kKindColumn || MemberKind == kKindTuka) {
        if (!gMastColmMetal || !gMastMetal) return false;
        const int ci = gMastColmMetal->IndexOfCode(std::nearbyint(hardware));
        if (ci < 0) return false;
        const Integer general = gMastColmMetal->Get(ci)->GetInt(TColumnHardwareColumns::Fitting);
        const int gi = gMastMetal->IndexOfCode(general);
        if (gi < 0) return false;
        return gMastMetal->Get(gi)->Code == H;
    }
    if (H > 6 || !gMastBeamMetal) return false;
    const int bi = gMastBeamMetal->IndexOfCode(std::nearbyint(hardware));
    if (bi < 0) return false;
    return BeamClassAccepts(H, gMastBeamMetal->Get(bi)->GetKind(TBeamHardwareColumns::Kind));
}

Integer FindMastDataForMember(const BuildingModel& building, const TBuzaiInfoRec& Member,
                              const std::vector<const TMastData*>& Candidates) {
    const TBuzaiInfoRec m = Member;
    for (const TMastData* c : Candidates) {
        if (c == nullptr || c->Material != m.MatCode1) continue;
        const Extended w = SheetNumber(1, c->Width);
        const Extended d = SheetNumber(2, c->Height);
        const Extended l = SheetNumber(3, c->Length);
        if (static_cast<Extended>(m.W) != w || static_cast<Extended>(m.H) != d) continue;
        if (static_cast<Extended>(Mul100(m.Length)) != l) continue;
        // A piece can be turned end for end, so the limits are tried both ways round: limits 2 and
        // 3 also fit a member whose start needs 3 and whose end needs 2.
        const bool straight = MatchEndHardware(building, m.Kind, c->LimitA, m.JointNoS) &&
                              MatchEndHardware(building, m.Kind, c->LimitB, m.JointNoE);
        const bool swapped = MatchEndHardware(building, m.Kind, c->LimitB, m.JointNoS) &&
                             MatchEndHardware(building, m.Kind, c->LimitA, m.JointNoE);
        if (straight || swapped) return c->Code;
    }
    return -1;
}
