/*
 * Detaches joints from member ends whose recorded partner no longer resolves, and tells the user
 * how many. The check runs only for maker kind 6. Records are marked during the walk over the
 * member tables and purged together at the end.
 */
#include "joints/post_placement.h"

#include "core/owner_info.h"
#include "core/program_paths.h"
#include "joints/placement_services.h"
#include "model/access/element_address.h"
#include "model/access/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_store.h"
#include "platform/sysutils.h"

std::string ReleasedLocksText(int Count) {
    return "ロック箇所の相手材がなくなったため、\r部材の仕口を解除しました。\r\t全 " + IntToStr(Count) + "件";
}

int ReleaseOrphanedLocks() {
    BuildingModel& md = Model();
    // Marks left from earlier use would otherwise be purged along with the ones set below.
    ClearKanaMarks();
    int released = 0;
    auto visit = [&](Integer id, Integer j1, Integer j2) {
        const Integer nos[2] = {j1, j2};
        for (Byte e = 0; e <= 1; ++e) {
            const Integer at = FindKanaRec(nos[e]);
            if (at == 0) continue;
            const TKanaRec k = md.Kana[at];
            if (k.Code == 0 || k.Partner == 0) continue;
            // Only a positive partner is looked up. A negative one counts as gone at once, while 0
            // was already passed over.
            if (k.Partner > 0 && ResolveMemberId(k.Partner) != 0) continue;
            SetMemberEndFlagBit(id, e, 1, 0);
            SetMemberEndJointNo(id, e, -1);
            // The record is only marked, so the table stays unchanged while the walk still looks
            // records up in it.
            SetKanaMark(nos[e], 1);
            ++released;
        }
    };
    auto each = [&](auto& t, int base, auto pred) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const auto r = t[i];
            if (pred(r)) visit(OfsAddress(base, r.ID), r.JointNo1, r.JointNo2);
        }
    };
    auto all = [](const auto&) { return true; };
    each(md.Columns, kBaseColumn, all);
    each(md.Beams, kBaseBeam, all);
    each(md.Tuka, kBaseTuka, all);
    // Of this table only kinds 17 and 18 are checked; the other kinds keep their joints.
    each(md.Rosu, kBaseRosu, [](const TRosuRec& r) { return r.Kind == 17 || r.Kind == 18; });
    each(md.Sills, kBaseSill, all);
    each(md.Sleepers, kBaseSleeper, all);
    PurgeMarkedKanaRecs();
    return released;
}

void PostPlacementChecks(TStringList*) {
    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    if (maker.Kind != 6) return;
    const int released = ReleaseOrphanedLocks();
    if (released > 0) ShowJointNotice("仕口の解除", ReleasedLocksText(released));
}
