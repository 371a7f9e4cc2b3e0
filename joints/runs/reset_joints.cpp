/*
 * Runs the automatic joint placement from the user's command through to the recomputed results.
 * ResetJointsCommand first decides whether the results may be used and whether to ask the user,
 * then prepares the members, purges what was cleared, places joints, runs the checks and lifts the
 * temporary locks. Marks are the state shared by these steps: those on joint records and bolts
 * choose what is purged, those on members flag the work. They must therefore be cleared before the
 * preparation and again at the end. With KeepExisting, ends that already have a joint are locked
 * for the run and listed, so that exactly these are unlocked afterwards.
 */
#include "joints/runs/reset_joints.h"

#include "calc/entries/keisan_joint_recalc.h"
#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "joints/runs/auto_place_joints.h"
#include "joints/hardware/hardware_choice.h"
#include "joints/decisions/joint_environment.h"
#include "joints/services/placement_services.h"
#include "joints/runs/post_placement.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "model/tables/record_types.h"
#include "platform/sysutils.h"

namespace {

// Joint number 0 is valid; -1 is what the preparation writes for an end without a joint.
bool HasJointNo(Integer no) { return no >= 0; }

// Stops at the first joint found. Sills and sleepers are tested without a floor of their own, so
// they count only for floor 0 (all floors) or 1. Columns and joists are not looked at.
bool ScanExistingJoints(const BuildingModel& md, Byte Floor) {
    auto onFloor = [Floor](Byte f) { return Floor == 0 || f == Floor; };
    if (Floor == 0 || Floor == 1) {
        for (int32_t i = 1; i <= md.Sills.Count(); ++i) {
            const TSillRec r = md.Sills[i];
            if (HasJointNo(r.JointNo1) || HasJointNo(r.JointNo2)) return true;
        }
        for (int32_t i = 1; i <= md.Sleepers.Count(); ++i) {
            const TSillRec r = md.Sleepers[i];
            if (HasJointNo(r.JointNo1) || HasJointNo(r.JointNo2)) return true;
        }
    }
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const TBeamRec r = md.Beams[i];
        if (onFloor(r.Floor) && (HasJointNo(r.JointNo1) || HasJointNo(r.JointNo2))) return true;
    }
    for (int32_t i = 1; i <= md.Tuka.Count(); ++i) {
        const TTukaRec r = md.Tuka[i];
        if (onFloor(r.Floor1) && (HasJointNo(r.JointNo1) || HasJointNo(r.JointNo2))) return true;
    }
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (onFloor(r.Floor) && (HasJointNo(r.JointNo1) || HasJointNo(r.JointNo2))) return true;
    }
    for (int32_t i = 1; i <= md.Hiuchi.Count(); ++i) {
        const THiuchiRec r = md.Hiuchi[i];
        if (onFloor(r.Floor) && HasJointNo(r.JointNo1) && HasJointNo(r.JointNo2)) return true;
    }
    return false;
}

// The flag adds the joint record marks and the wall framing selection. It is true before a run,
// where leftover joint marks would get unrelated records purged, and false afterwards. Braces are
// not covered here.
void ClearSelections(BuildingModel& md, bool withJointsAndWalls) {
    if (withJointsAndWalls) ClearKanaMarks(md);
    auto clear = [](auto& t) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            auto r = t[i];
            r.Mark = 0;
            t[i] = r;
        }
    };
    clear(md.Columns);
    clear(md.Beams);
    clear(md.Sills);
    clear(md.Sleepers);
    clear(md.Rosu);
    clear(md.Tuka);
    clear(md.Joists);
    if (withJointsAndWalls) ClearSelect_WallFraming(md);
}

struct TPrepare {
    BuildingModel& Building;
    bool KeepExisting = false;
    // Must be set when KeepExisting is true, since PrepareMember dereferences it then.
    TStringList* Kept = nullptr;
};

// One member of a kind: both ends prepared, then the work mark.
template <class Rec>
void PrepareMember(TPrepare& p, int base, Rec& r, bool bolts, bool endCode, bool keepBit) {
    BuildingModel& md = p.Building;
    const Integer id = OfsAddress(base, r.ID);
    if (bolts) SetBoltMarksOfHost(md, id, 1);
    for (Byte e = 0; e <= 1; ++e) {
        TBuzaiInfoRec m;
        GetMemberInfo(md, id, m);
        const Cardinal flags = e == 0 ? m.EndFlagsS : m.EndFlagsE;
        const Integer jno = e == 0 ? m.JointNoS : m.JointNoE;
        if (p.KeepExisting) KeepEndForRun(md, id, e, jno, *p.Kept, flags);
        // Read again because KeepEndForRun may just have set the lock bit; the flags read before
        // it would let the kept joint be cleared below.
        GetMemberInfo(md, id, m);
        const Cardinal now = e == 0 ? m.EndFlagsS : m.EndFlagsE;
        // With keepBit, bit value 4 protects the end as well as bit value 1. Flags of 4 keep the
        // joint of a column, but not that of a beam, which is prepared without keepBit.
        const bool locked = keepBit ? (now & 5u) != 0 : (now & 1u) != 0;
        if (locked) continue;
        // The record is marked while its number is still known, then the end is detached from it.
        // The deletion itself waits for DeleteClearedJointsAndBolts.
        SetKanaMark(md, jno, 1);
        SetMemberEndJointNo(md, id, e, -1);
        if (endCode) SetMemberEndCode(md, id, e, -1);  // 255 as the stored byte
    }
    // A separate loop, because locked ends leave the one above early and still need this flag
    // change.
    for (Byte e = 0; e <= 1; ++e) SetMemberEndFlagBit(md, id, e, 1, 1);
}

template <class Table, class Pred>
void PrepareKind(TPrepare& p, Table& t, int base, Pred onFloor, bool bolts, bool endCode, bool keepBit) {
    for (int32_t i = 1; i <= t.Count(); ++i) {
        auto r = t[i];
        if (!onFloor(r)) continue;
        PrepareMember(p, base, r, bolts, endCode, keepBit);
        // PrepareMember has changed the stored record in the meantime, so the mark goes onto a
        // fresh copy. Writing back r would restore the joint numbers just cleared.
        auto now = t[i];
        now.Mark = 1;
        t[i] = now;
    }
}

void DeleteClearedJointsAndBolts(BuildingModel& md) {
    PurgeMarkedKanaRecs(md);
    for (int32_t i = 1; i <= md.Bolts.Count(); ++i) {
        TBoltRec b = md.Bolts[i];
        // Bolts with these codes or this flag lose their mark and so survive the purge, even when
        // their host member was prepared.
        if (b.Code == 31 || b.Code == 44 || (b.Flags & 64u) != 0) {
            b.Flags &= ~kFlagMarked;
            md.Bolts[i] = b;
        }
    }
    PurgeMarkedBolts(md);
}

}  // namespace

void KeepEndForRun(BuildingModel& Building, Integer Member, Byte End, Integer JointNo, TStringList& Kept,
                   Cardinal Flags) {
    const Integer at = FindKanaRec(Building, JointNo);
    // Ends the user locked are left out of the list, otherwise RestoreKeptEnds would remove the
    // user's own lock.
    if (at == 0 || Building.Kana[at].Code == 0 || (Flags & 1u) != 0) return;
    // End 1 with bit value 4 set is stored as "11", end 0 without it as "00".
    Kept.AddObject(IntToStr(End) + ((Flags & 4u) != 0 ? "1" : "0"), Member);
    SetMemberEndFlagBit(Building, Member, End, 0, 0);
}

// Does nothing when the list is empty, as in a run without KeepExisting. Entries are skipped when
// their member no longer resolves, because the run may have changed the model since they were
// listed.
void RestoreKeptEnds(BuildingModel& Building, const TStringList& Kept) {
    for (int i = 0; i < Kept.Count(); ++i) {
        const Integer id = static_cast<Integer>(Kept.Objects(i));
        const int base = OfsBaseOf(id);
        if (base != kBaseSill && base != kBaseSleeper && base != kBaseBeam && base != kBaseRosu &&
            base != kBaseJoist && base != kBaseColumn && base != kBaseTuka && base != kBaseHiuchi)
            continue;
        if (ResolveMemberId(Building, id) == 0) continue;
        const std::string& s = Kept[i];
        if (s.size() < 2) continue;
        const Byte end = s[0] == '1' ? 1 : 0;
        SetMemberEndFlagBit(Building, id, end, 1, 0);
        // The lock was only lent, but for these two kinds the other keep bit belongs to the end's
        // earlier state and is set again if it was there.
        if ((base == kBaseColumn || base == kBaseTuka) && s[1] == '1') SetMemberEndFlagBit(Building, id, end, 0, 2);
    }
}

bool ResetJointsCommand(BuildingModel& Building, bool KeepExisting, Byte Floor, const TPoint2D& DialogPos,
                        bool ColumnsOnly, TStringList* ErrorLines, TKeisanMain& Results,
                        TList_KeisanWarning& Warnings) {
    BuildingModel& md = Building;
    // Results name columns and beams by record number: when the plan's
    // records are no longer in the order they were calculated on (a plan
    // file written again by another program), their forces would land on
    // other members. They are not used; the user calculates again.
    const TResultsStanding standing = ResultsStanding(Results, md);
    // Leaves before any mark or joint is touched, so the plan stays as it was.
    if (standing == TResultsStanding::OtherPlan) {
        ShowJointNotice("仕口自動配置", cResultsOfAnotherPlanNote);
        return false;
    }
    // Results of another route hold none of this route's forces: the run
    // goes as without results, and they stay as they are.
    const bool withResults = standing == TResultsStanding::Current || standing == TResultsStanding::Stale;
    TStringList kept;
    bool hasJoints = ScanExistingJoints(md, Floor);
    // Existing joints are kept in this mode, so there is no replacement to ask about.
    if (KeepExisting) hasJoints = false;

    TMetalMaker maker;
    if (!gMetalPath.empty()) maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    const int scheme = maker.Kind;
    const int kind = Building.CalcKind;
    bool askOption = (scheme == 9 && kind >= 1 && kind <= 3) || ((scheme == 4 || scheme == 7) && (kind == cCalcKindWall || kind == cCalcKindWallSection));
    bool useForces = false, type8 = false;
    // Neither dialog condition below can hold for this scheme: the run starts without a question
    // and uses forces whenever there are results.
    if (scheme == 8) {
        useForces = true;
        askOption = false;
        hasJoints = false;
        type8 = true;
    }

    TResetDialogRequest dlg;
    dlg.At = DialogPos;
    bool cancelled = false;
    // Scheme 9 with results asks even when no joints exist, because the option has to be chosen.
    // Without results the dialog appears only if joints would be replaced.
    if (askOption && ((hasJoints && !KeepExisting) || withResults)) {
        if (withResults) {
            if (!hasJoints) dlg.Caption = "仕口自動配置";
            dlg.ShowOption = true;
            dlg.OptionChecked = true;
            if (kind == cCalcKindAllowable) {
                dlg.OptionCaption = "柱頭柱脚引張力を参照して配置";
                dlg.OptionWidth = 240;
                dlg.DialogWidth = 285;
            }
        }
        cancelled = !RunResetDialog(dlg);
        if (!cancelled) useForces = dlg.OptionChecked;
    } else if (hasJoints && !KeepExisting) {
        cancelled = !RunResetDialog(dlg);
    }

    if (!cancelled) {
        auto progress = MakeJointProgress();
        // Lives to the end of this block and so spans preparation, placement and checks.
        const TSettingsFilesHeld held;
        ClearSelections(md, true);
        TPrepare p{md, KeepExisting, &kept};
        auto any = [](const auto&) { return true; };
        auto floorOf = [Floor](Byte f) { return Floor == 0 || f == Floor; };
        const bool lowFloor = Floor == 0 || Floor == 1;
        if (!ColumnsOnly) {
            PrepareKind(p, md.Joists, kBaseJoist, [&](const TJoistRec& r) { return floorOf(r.Floor); }, false, true,
                        false);
            if (lowFloor) {
                PrepareKind(p, md.Sills, kBaseSill, any, true, true, false);
                PrepareKind(p, md.Sleepers, kBaseSleeper, any, true, true, false);
            }
            PrepareKind(p, md.Beams, kBaseBeam, [&](const TBeamRec& r) { return floorOf(r.Floor); }, true, true,
                        false);
        }
        PrepareKind(p, md.Columns, kBaseColumn, [&](const TColmRec& r) { return floorOf(r.FloorLo); }, false, false,
                    true);
        auto tukaOnFloor = [&](const TTukaRec& r) { return floorOf(r.Floor1); };
        if (!ColumnsOnly && (!type8 || kind == cCalcKindAllowable))
            PrepareKind(p, md.Tuka, kBaseTuka, tukaOnFloor, false, false, true);
        if (!type8) {
            PrepareKind(p, md.Rosu, kBaseRosu,
                        [&](const TRosuRec& r) { return floorOf(r.Floor) && r.Kind >= 17 && r.Kind <= 21; }, true,
                        true, false);
            // If the call above has already prepared these members, ends kept there now carry the
            // lock bit, so KeepEndForRun does not list them twice.
            PrepareKind(p, md.Tuka, kBaseTuka, tukaOnFloor, false, false, true);
            PrepareKind(p, md.Hiuchi, kBaseHiuchi, [&](const THiuchiRec& r) { return floorOf(r.Floor); }, false,
                        false, true);
        }
        // Has to come after all preparation and before the placement, so that the new joints are
        // not placed beside the cleared ones.
        DeleteClearedJointsAndBolts(md);
        try {
            AutoPlaceJoints(md, useForces, ErrorLines, ColumnsOnly, withResults ? &Results : nullptr, *progress);
            PostPlacementChecks(md, ErrorLines);
        } catch (...) {
            // The temporary locks must not outlive a failed run, or the user would find ends
            // locked that they never locked. The exception then goes on to the caller.
            RestoreKeptEnds(md, kept);
            ClearSelections(md, false);
            progress->Finish();
            throw;
        }
        RestoreKeptEnds(md, kept);
        progress->Finish();
    }

    ClearSelections(md, false);
    // ClearSelections leaves out the braces, which PrepareKind has marked like the other kinds.
    for (int32_t i = 1; i <= md.Hiuchi.Count(); ++i) {
        THiuchiRec h = md.Hiuchi[i];
        h.Mark = 0;
        md.Hiuchi[i] = h;
    }
    // Stale results are checked again as current ones are: the check keeps
    // them marked stale, and its warnings name what is still NG.
    if (!withResults) return !cancelled;
    // The joints are placed by now: a recomputation that cannot run is
    // told, and the placement stays for the caller's undo step.
    // The warnings of the column checks follow, so the list shows what is
    // still NG.
    try {
        // Other calculation kinds recompute nothing.
        if (kind == cCalcKindAllowable) RecalcColumnJoints(md, Results, &Warnings);
        else if (kind == cCalcKindWall || kind == cCalcKindWallSection)
            RecalcNValueJoints(md, Results, &Warnings);
    } catch (const EServiceNotAvailable& E) {
        ShowJointNotice("仕口再設定", E.Message());
    }
    // Tells only whether the dialog was cancelled; a recomputation that could not run still gives
    // true.
    return !cancelled;
}
