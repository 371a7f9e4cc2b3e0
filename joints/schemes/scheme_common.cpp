/*
 * Finds the joint record at a member's end, adds one where the caller wants it, and picks rows of
 * the beam and column hardware masters. The end helpers share one path: the member end gives a
 * joint number, FindKanaRec turns it into a record index, and 0 means nothing to use. The master
 * helpers answer -1 or a null row when the master is not loaded or has no match.
 */
#include "joints/schemes/scheme_common.h"

#include <array>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/access/joint_store.h"
#include "joints/hardware/junction_list.h"

Integer HardwareJointOf(BuildingModel& Building, Integer Member, Integer End) {
    if (Member == 0) return 0;
    Integer no = 0;
    GetMemberEndJointNo(Building, Member, static_cast<Byte>(End), no);
    const Integer rec = FindKanaRec(Building, no);
    if (rec <= 0) return 0;
    const TKanaRec k = Building.Kana[rec];
    return k.Code == 1 ? rec : 0;
}

Integer HardwareJointOrNew(BuildingModel& Building, Integer Member, Byte End) {
    Integer no = 0;
    GetMemberEndJointNo(Building, Member, End, no);
    Integer rec = FindKanaRec(Building, no);
    // Only an end without a record gets a new one; a joint of another code stays untouched and
    // makes the return below answer 0.
    if (rec == 0) {
        const std::array<Double, 7> v{-1, 0, 0, 0, 0, 0, 0};
        no = AddKanaRec(Building, 0, 1, 0, v, 0, 0, 0, -1, -1, 0, 0, 0);
        SetMemberEndJointNo(Building, Member, End, no);
        // AddKanaRec hands back a joint number, not an index, so the record is looked up again.
        rec = FindKanaRec(Building, no);
    }
    return rec > 0 && Building.Kana[rec].Code == 1 ? rec : 0;
}

Integer EndJointRecord(const BuildingModel& Building, Integer Member, Integer End) {
    if (Member <= 0) return 0;
    Integer no = 0;
    GetMemberEndJointNo(Building, Member, static_cast<Byte>(End), no);
    return FindKanaRec(Building, no);
}

Integer FirstBeamCode(Integer Key) {
    const TMetalData* r = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, Key);
    return r ? r->Code : -1;
}

Integer FirstColumnCode(Integer Kind) {
    const TMetalData* r = FirstMetalOfKind(gMastColmMetal.get(), TColumnHardwareColumns::Kind, Kind);
    return r ? r->Code : -1;
}

Integer HardwareSizeClass(BuildingModel& Building, Integer Member, Integer End) {
    if (HardwareJointOf(Building, Member, End) == 0) return 0;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    // Adding 0.5 before floor rounds half up: a depth of 10550 becomes 105.5 and is looked up as
    // 106.
    return LookupMetalSizeCode(static_cast<Integer>(std::floor(d / 100.0 + 0.5)));
}

const TMetalData* FirstMetalOfKind(const TList_MetalData* Master, int KindField, Integer Kind) {
    return Master ? Master->FirstOfKind(KindField, Kind) : nullptr;
}

double MetalHeightOffset(const TMetalData& Row) {
    return Mul100(Row.GetInt(TBeamHardwareColumns::ReferenceDepth) / 100.0);
}
