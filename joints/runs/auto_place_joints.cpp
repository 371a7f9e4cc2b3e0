/*
 * Decides the joint at each end of the marked members, writes it to the joint records and then has
 * hardware chosen for the joints that call for it. A decision fills a work record, which is either
 * packed into a new joint record or, at a locked end, used only to update the owner of the
 * existing one. Scheme 8 chooses hardware from calculated forces as it goes and finishes early.
 * The other schemes first decide joints, then run a separate hardware phase, and last clear
 * hardware joints that received no item. The state shared by these steps lives in one run object.
 */
#include "joints/runs/auto_place_joints.h"

#include <cmath>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/column_tenons.h"
#include "joints/decisions/crossing_joints.h"
#include "joints/decisions/notch_decisions.h"
#include "joints/hardware/end_partner_rule.h"
#include "joints/hardware/placement_driver.h"
#include "joints/hardware/hardware_choice.h"
#include "joints/decisions/joint_work_record.h"
#include "joints/services/placement_services.h"
#include "joints/runs/splice_lengths.h"
#include "model/tables/element_bases.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_follow_up.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kErrNValue = 82, kErrTension = 135, kErrLongShear = 136, kErrShortShear = 137;

// State of one run. Building, Errors and Results belong to the caller and must outlive it. Null
// Results are treated like results that have not been calculated.
struct TRun {
    explicit TRun(BuildingModel& B) : Building(B) {}
    BuildingModel& Building;  // the building the joints are placed in
    int Scheme = -1;
    TMetalMaker Maker;
    TMetalPlaceSettings Settings;
    TStringList* Errors = nullptr;
    const TKeisanMain* Results = nullptr;
    // Becomes true once some end or crossing gets joint code 1. After the joint pass it decides
    // whether the hardware phase is worth running.
    bool MetalPlaced = false;
};

// Bit 0 of the end flags: the end's joint is not to be decided anew.
bool Locked(Cardinal flags) { return (flags & 1u) != 0; }
// Bit 2 of the end flags: the existing record is updated in place and its joint code is the
// starting point.
bool KeepRecord(Cardinal flags) { return (flags & 4u) != 0; }

// Each end is measured from the level of its own floor, as the two ends may lie on different
// floors.
double RelTop(const BuildingModel& Building, const TBuzaiInfoRec& m, Byte end) {
    const Byte level = end == 0 ? m.FloorS : m.FloorE;
    return (end == 0 ? m.ZTopS : m.ZTopE) - Building.LevelHeight(level);
}

void StoreNew(BuildingModel& Building, Integer member, Byte end, const TShikuWorkRec& w) {
    TKanaRec k{};
    k.Code = w.JointCode;
    PackKanaRec(w, k);
    SetMemberEndJointNo(Building, member, end, AppendPackedKanaRec(Building, k));
}

// A locked end keeps its record; only its owner follows what was found now.
bool KeepLocked(BuildingModel& Building, const TBuzaiInfoRec& m, Byte end, TShikuWorkRec& w) {
    if (!Locked(end == 0 ? m.EndFlagsS : m.EndFlagsE)) return false;
    // Rehosting gets -1 where nothing was found, not 0. The change is made in the caller's work
    // record, which must not be stored after a true result.
    if (w.MemberID == 0) w.MemberID = -1;
    if (w.PartnerID == 0) w.PartnerID = -1;
    RehostKanaRec(Building, end == 0 ? m.JointNoS : m.JointNoE, w.MemberID, w.PartnerID);
    return true;
}

// The per-end protocol after the decision.
void StoreDecision(TRun& run, Integer member, const TBuzaiInfoRec& m, Byte end, TShikuWorkRec& w) {
    if (KeepLocked(run.Building, m, end, w)) return;
    // Code 0 means no decision, so the end keeps the joint number it already has.
    if (w.JointCode == 0) return;
    if (w.JointCode == 1) run.MetalPlaced = true;
    StoreNew(run.Building, member, end, w);
}

// Turns a hardware class into a code of the loaded column master, or -1 when no master is loaded.
Integer ColumnCodeOfClass(Integer cls) {
    const TList_MetalData* master = gMastColmMetal.get();
    if (!master) return -1;
    return master->CodeOfKind(TColumnHardwareColumns::Kind, cls);
}

Integer DefaultBeamHardware() {
    const TList_MetalData* master = gMastBeamMetal.get();
    return master ? master->CodeOfKind(TBeamHardwareColumns::Kind, -1) : -1;
}

// Scheme 8 at a column end: the hardware class that carries the force.
// Meets: whether the end meets a member the hardware can fasten to;
// RulesHardware: whether the end's rules give it hardware rather than a
// tenon.
Integer ColumnClassFromForces(TRun& run, Integer member, const TBuzaiInfoRec& m, Byte end, bool Meets,
                              bool RulesHardware) {
    // Before a calculation no force asks for hardware: the default value 1
    // names no row of a loaded master (their kinds are their codes
    // marked), so the end keeps the joint of its rules.
    if (!run.Results || run.Results->Calculated == 0) return -1;
    // The calculation kind selects between tension and N value. The force, the sufficiency test,
    // the choice and the error number must all follow this one flag, since the two quantities are
    // not comparable.
    const bool tension = run.Building.CalcKind == cCalcKindAllowable;
    const double force = tension ? ColumnEndTension(run.Building, *run.Results, member, end == 1)
                                 : ColumnEndNValue(run.Building, *run.Results, member, end == 1);
    // An end that no force pulls (an N value of 0 or below, under a post
    // above) asks for （い） 短ほぞ差し・かすがい打ち, no fitting: it keeps
    // the tenon its rules give. Only an end whose rules give hardware, and
    // that meets a member, takes the first fitting rather than no joint.
    if (force <= kEps) return Meets && RulesHardware ? 1 : -1;
    // Class 1 is tried first; the wider choice is made only when it can't carry the force.
    const Integer code1 = ColumnCodeOfClass(1);
    const bool lacks = tension ? TensionHardwareInsufficient(code1, force) : NValueHardwareInsufficient(code1, force);
    if (!lacks) return 1;
    TColumnEndQuery q;
    MakeColumnEndQuery(m.FloorS, end == 1 ? 1 : 0, 0, q, 0, 0);
    const Integer cls = tension ? ChooseColumnHardwareForTension(q, force) : ChooseColumnHardwareForNValue(q, force);
    // A 0 is reported here and still returned. The caller must keep it apart from -1: 0 is a force
    // that nothing carries, -1 means no force asks for hardware.
    if (cls == 0)
        AddPlacementError(run.Errors, tension ? kErrTension : kErrNValue, member, m.P1, end == 0 ? m.ZTopS : m.ZTopE,
                          m.FloorS);
    return cls;
}

// The decided joint's own values on a column or strut end record.
void FillTenonRecord(TRun& run, Integer member, const TShikuWorkRec& w, bool rewrite, TKanaRec& k) {
    if (k.Code == 0) return;
    k.Partner = w.MemberID;
    k.Byte1 = w.SubType;
    k.Real145 = w.TenonOffsetX;
    k.Real153 = w.TenonOffsetY;
    k.Real161 = w.DimC;
    if (k.Code == 1) {
        run.MetalPlaced = true;
        // A new hardware joint starts with -1, no item chosen yet, which DropUnplacedMetal looks
        // for later. A rewritten record keeps the item it had.
        if (!rewrite) k.Values.set(0, -1.0);
    } else if (k.Code >= 20 && k.Code <= 26) {
        k.Values.set(0, w.SubType);
    } else if (k.Code == 43) {
        double a = 0;
        GetMemberAngle(run.Building, member, a);
        // Angles are in tenths of a degree, so 90 and 270 degrees store 1 and others, such as 0 or
        // 45 degrees, store 0.
        k.Values.set(0, (std::fabs(a - 900) < kEps || std::fabs(a - 2700) < kEps) ? 1.0 : 0.0);
    }
}

// Decides one end of a column or strut. With forceMetal a new record starts as hardware and falls
// back to the joint of the rules when the forces or the missing partner rule hardware out. Without
// it the decided joint is stored as it is.
void TenonEnd(TRun& run, Integer member, Byte end, bool forceMetal) {
    TBuzaiInfoRec m;
    GetMemberInfo(run.Building, member, m);
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    const Byte level = end == 0 ? m.FloorS : m.FloorE;
    DecideColumnTenons(run.Building, member, end, level, RelTop(run.Building, m, end), m.P1, run.Settings, w, false);
    // This has to follow the decision, because even a locked record takes over the member just
    // found.
    if (KeepLocked(run.Building, m, end, w)) return;
    const Cardinal flags = end == 0 ? m.EndFlagsS : m.EndFlagsE;
    const Integer jno = end == 0 ? m.JointNoS : m.JointNoE;
    const bool rewrite = KeepRecord(flags);
    BuildingModel& md = run.Building;
    TKanaRec k{};
    const Integer at = rewrite ? FindKanaRec(md, jno) : 0;
    if (rewrite) {
        // The end is flagged to keep its record but none exists, so there is nothing to update and
        // no new one is made.
        if (at == 0) return;
        k = md.Kana[at];
    } else {
        k.Code = forceMetal ? Byte(1) : w.JointCode;
    }
    FillTenonRecord(run, member, w, rewrite, k);
    if (forceMetal && k.Code == 1) {
        const bool meets = ResolveMemberId(md, w.MemberID) != 0;
        const Integer cls = ColumnClassFromForces(run, member, m, end, meets, w.JointCode == 1);
        // 0: nothing carries the force (a row whose kind is 0 is never it).
        Integer code = cls <= 0 ? -1 : ColumnCodeOfClass(cls);
        // Hardware fastens to a member: an end that meets none takes none,
        // unless the error check lets it stand alone (a 1F foot on the
        // foundation, hardware the masters mark so).
        if (code != -1 && ResolveMemberId(md, w.MemberID) == 0) {
            const bool column = member / kOfsBaseStep == kBaseColumn;
            // The partner check is given a copy holding the candidate code, so k stays unchanged
            // until the code is accepted.
            TKanaRec placed = k;
            placed.Values.set(0, code);
            if (EndNeedsPartner(column ? kKindColumn : kKindTuka, placed, run.Maker, column && end == 0 && m.FloorS == 1))
                code = -1;
        }
        k.Values.set(0, code);
        k.Values.set(1, 0);
        k.Values.set(2, 0);
        k.Real161 = 0;
        if (code == -1) {
            // No force asks for hardware (or none is calculated yet): the end
            // keeps the joint its rules give, the tenon the error check
            // expects where a member meets it.
            if (rewrite) {
                // A kept record loses its code but stays attached to the end with its other
                // values.
                k.Code = 0;
            } else {
                // Starting from an empty record keeps the hardware values set above out of the
                // tenon's record.
                k = TKanaRec{};
                // Hardware has just been ruled out, so a rule that asks for it (code 1) becomes no
                // joint; a tenon code such as 20 is taken over.
                k.Code = w.JointCode == 1 ? Byte(0) : w.JointCode;
                // An end the calculation finds no force pulling (cls -1
                // with results) that meets a member takes the short tenon
                // its N value asks for where its rules give none; without
                // results it keeps what its rules give.
                const bool unpulled = cls == -1 && run.Results && run.Results->Calculated != 0;
                // With cls 0 a force was found that nothing carries, so a code of 0 stays 0 here.
                if (k.Code == 0 && unpulled && meets) k.Code = FlatTenonInto(md, member, end, m.P1, w.MemberID);
                FillTenonRecord(run, member, w, rewrite, k);
            }
        }
        // A column top with PostByte2 set that met no member ends without a joint, whatever was
        // chosen above.
        if (end == 1 && member / kOfsBaseStep == kBaseColumn && m.PostByte2 != 0 && w.MemberID == 0)
            k.Code = 0;
    }
    if (rewrite) {
        // Writing to the same place keeps the record's number, so the end needs no new one.
        md.Kana[at] = k;
        return;
    }
    // Unlike StoreDecision, this also stores a record with code 0, so the end's former joint
    // number is replaced even when no joint results.
    SetMemberEndJointNo(md, member, end, AppendPackedKanaRec(md, k));
}

// Shared by the sills, sleepers, beams and the members of the Rosu table that are not hips or
// valleys. Hardware is chosen here only when chooseBeamHardware is set, as scheme 8 does; other
// schemes leave that to the later hardware phase.
void BeamLikeEnd(TRun& run, Byte kind, Integer member, Byte end, Byte mode, bool chooseBeamHardware) {
    TBuzaiInfoRec m;
    GetMemberInfo(run.Building, member, m);
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    TStringList scratch;
    // Sills and sleepers are decided on floor 1, whatever floor their record names.
    const Byte floor = kind == kKindSill || kind == kKindSleeper ? Byte(1) : m.FloorS;
    const TPoint2D ep = end == 0 ? m.P1 : m.P2;
    // Kinds 17 to 21 use the height of the end being decided; the others use the start's height
    // for both ends.
    const double level = (kind >= 17 && kind <= 21) ? RelTop(run.Building, m, end) : RelTop(run.Building, m, 0);
    DecideBeamEndJoints(run.Building, kind, member, floor, m.Angle, m.W, m.H, level, ep, w, scratch, mode);
    // A locked end is left out because its record is kept anyway, and choosing would only report
    // errors for hardware that is never stored.
    if (chooseBeamHardware && w.JointCode == 1 && !Locked(end == 0 ? m.EndFlagsS : m.EndFlagsE)) {
        if (run.Results && run.Results->Calculated != 0 && run.Building.CalcKind == cCalcKindAllowable) {
            TBeamEndForces f;
            bool snow = false;
            BeamEndForces(run.Building, *run.Results, member, end, snow, f);
            const Integer def = DefaultBeamHardware();
            // The default hardware is tested first, and a search is made only if it falls short.
            // When it is enough, HardwareNo becomes -1 and no particular code is stored.
            if (BeamHardwareInsufficient(f, def)) {
                int32_t stage = 1;
                bool tensionShort = false;
                const Integer code = ChooseBeamHardware(f, end, stage, &tensionShort);
                if (code == -1) {
                    // The stage at which the search gave up picks the message: 2 is short-term
                    // shear, 3 is tension and anything else is long-term shear.
                    const Byte err = stage == 2 ? kErrShortShear : stage == 3 ? kErrTension : kErrLongShear;
                    AddPlacementError(run.Errors, err, member, ep, m.ZTopS, m.FloorS);
                    // Leaves before StoreDecision, so the end keeps its earlier joint number.
                    return;
                }
                // The choice orders by tension without requiring it: say so.
                if (tensionShort) AddPlacementError(run.Errors, kErrTension, member, ep, m.ZTopS, m.FloorS);
                w.HardwareNo = code;
            } else {
                w.HardwareNo = -1;
            }
        } else {
            // Without results, or under another calculation kind, there are no forces to choose
            // by, so a fixed number is used.
            w.HardwareNo = 1;
        }
    }
    StoreDecision(run, member, m, end, w);
}

template <class Table, class F>
void ForMarked(Table& t, int base, F&& f) {
    for (int32_t i = 1; i <= t.Count(); ++i) {
        // The record is a copy taken before the call. Joint numbers the callback writes for one
        // end do not show in it, which is why the helpers read the member again by its id.
        const auto r = t[i];
        if (r.Mark == 1) f(OfsAddress(base, r.ID), r);
    }
}

// With all false, only the win or lose setting and the six hardware defaults are read, and
// defaults absent from the ini file stay -1.
void ReadColumnSettings(TRun& run, bool all) {
    TMemIniFile ini(gIniSFile);
    TMetalPlaceSettings& s = run.Settings;
    // Starts from fresh settings, so a second call also undoes what an earlier full read had set.
    s = TMetalPlaceSettings{};
    s.ColumnWinLose = ini.ReadInteger("金物配置", "柱勝ち負け", 0);
    Integer* defaults[6] = {&s.ColumnMetalDefault1, &s.ColumnMetalDefault2, &s.ColumnMetalDefault3,
                            &s.ColumnMetalDefault4, &s.ColumnMetalDefault5, &s.ColumnMetalDefault6};
    for (int i = 0; i < 6; ++i) *defaults[i] = ini.ReadInteger("金物配置", "柱金物初期" + IntToStr(i + 1), -1);
    if (!all) return;
    if (run.Scheme == 0) s.MpbOption = ini.ReadInteger("金物配置", "木建MPB", 0);
    s.TenonCentrePos = ini.ReadInteger("仕口環境", "ホゾ芯位置", 0);
    const TList_MetalData* master = gMastColmMetal.get();
    // Defaults the ini file leaves at -1 get the code of class 1 in schemes 0, 4, 5 and 7, and the
    // first row of the master in scheme 8 under allowable stress. In other cases they stay -1.
    Integer fill = -1;
    if (master && (run.Scheme == 0 || run.Scheme == 4 || run.Scheme == 5 || run.Scheme == 7))
        fill = master->CodeOfKind(TColumnHardwareColumns::Kind, 1);
    else if (master && run.Scheme == 8 && run.Building.CalcKind == cCalcKindAllowable && master->Count() > 0)
        fill = master->Get(0)->Code;
    for (Integer* d : defaults)
        if (*d == -1) *d = fill;
}

// Goes through the whole of each named table and not only the marked members, unlike the end
// decisions.
void CrossingsOf(TRun& run, std::initializer_list<int> bases) {
    BuildingModel& md = run.Building;
    for (int base : bases) {
        auto each = [&](auto& t, auto pred) {
            for (int32_t i = 1; i <= t.Count(); ++i) {
                const auto r = t[i];
                if (!pred(r)) continue;
                bool placed = false;
                DecideCrossingJoints(md, OfsAddress(base, r.ID), placed);
                run.MetalPlaced = run.MetalPlaced || placed;
            }
        };
        if (base == kBaseBeam) each(md.Beams, [](const TBeamRec&) { return true; });
        if (base == kBaseSill) each(md.Sills, [](const TSillRec&) { return true; });
        if (base == kBaseRosu)
            each(md.Rosu, [](const TRosuRec& r) { return r.Kind >= kKindMunagi && r.Kind <= kKindNoboriBari; });
    }
}

}  // namespace

// Takes the code off hardware joints that still have no item. The record itself stays, and so does
// its number on the end.
void DropUnplacedMetal(BuildingModel& md, Integer StartJointNo, Integer EndJointNo) {
    for (Integer no : {StartJointNo, EndJointNo}) {
        const Integer at = FindKanaRec(md, no);
        if (at == 0) continue;
        TKanaRec k = md.Kana[at];
        // The item is stored as a real, hence the tolerance. A code 1 record with item 35 is kept;
        // one with item -1 becomes code 0.
        if (k.Code != 1 || std::fabs(k.Values.get(0) + 1) > kEps) continue;
        k.Code = 0;
        md.Kana[at] = k;
    }
}

// Only members whose Mark is 1 get their ends decided, so the caller has to set the marks first.
// ColumnsOnly has an effect in scheme 8 alone.
void AutoPlaceJoints(BuildingModel& Building, bool UseForces, TStringList* ErrorLines, bool ColumnsOnly,
                     const TKeisanMain* Results, TProgressWindow& Progress) {
    TRun run(Building);
    run.Errors = ErrorLines;
    run.Results = Results;
    // Without a metal path the maker keeps its initial values, and the scheme is taken from those.
    if (!gMetalPath.empty()) run.Maker.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    run.Scheme = run.Maker.Kind;
    BuildingModel& md = Building;
    Progress.BeginPhase("仕口配置中...", 0);

    // This branch is complete in itself: its items are chosen end by end from the forces, so it
    // returns without the hardware phase and the clearing at the end.
    if (run.Scheme == 8) {
        ReadColumnSettings(run, true);
        ForMarked(md.Columns, kBaseColumn, [&](Integer id, const TColmRec&) {
            for (Byte e = 0; e <= 1; ++e) TenonEnd(run, id, e, true);
        });
        if (ColumnsOnly) return;
        ApplySpliceLengths(run.Building, run.Maker, {1});
        ForMarked(md.Beams, kBaseBeam, [&](Integer id, const TBeamRec&) {
            for (Byte e = 0; e <= 1; ++e) BeamLikeEnd(run, 2, id, e, 0, true);
        });
        if (run.Building.CalcKind == cCalcKindAllowable) {
            // The struts that follow work with the reduced settings, where unset defaults are -1
            // again and not the value filled in for the columns.
            ReadColumnSettings(run, false);
            ForMarked(md.Tuka, kBaseTuka, [&](Integer id, const TTukaRec&) {
                for (Byte e = 0; e <= 1; ++e) TenonEnd(run, id, e, false);
            });
        }
        CrossingsOf(run, {kBaseBeam});
        return;
    }

    ReadColumnSettings(run, true);
    // Scheme 9 decides no joints here and goes straight to placing hardware on the records that
    // exist.
    if (run.Scheme != 9) {
        ApplySpliceLengths(run.Building, run.Maker, {2, 3, 1, 8, 9});
        ForMarked(md.Sills, kBaseSill, [&](Integer id, const TSillRec&) {
            for (Byte e = 0; e <= 1; ++e) BeamLikeEnd(run, 88, id, e, 2, false);
        });
        ForMarked(md.Sleepers, kBaseSleeper, [&](Integer id, const TSillRec&) {
            for (Byte e = 0; e <= 1; ++e) BeamLikeEnd(run, 89, id, e, 2, false);
        });
        ForMarked(md.Beams, kBaseBeam, [&](Integer id, const TBeamRec&) {
            for (Byte e = 0; e <= 1; ++e) BeamLikeEnd(run, 2, id, e, 2, false);
        });
        ForMarked(md.Rosu, kBaseRosu, [&](Integer id, const TRosuRec& r) {
            if (r.Kind < kKindMunagi || r.Kind > kKindNoboriBari) return;
            for (Byte e = 0; e <= 1; ++e) {
                // Hip and valley rafters have a splice decision of their own; the other kinds in
                // the range go the way of beams.
                if (r.Kind != kKindSumigi && r.Kind != kKindTanigi) {
                    BeamLikeEnd(run, r.Kind, id, e, 2, false);
                    continue;
                }
                TBuzaiInfoRec m;
                GetMemberInfo(md, id, m);
                // The angle is taken from the lower end towards the higher one, however the member
                // was drawn. With the start at 3500 mm and the end at 3000 mm, the line runs from
                // P2 to P1. A level member runs from P1 to P2.
                const bool startHigher = m.ZTopS > m.ZTopE + kEps;
                const TPoint2D a = startHigher ? m.P2 : m.P1, b = startHigher ? m.P1 : m.P2;
                double ang = RadToDeg10Rounded(MemberLineAngle(a, b));
                TShikuWorkRec w;
                ClearShikuWorkRec(w);
                Integer local = 0;
                GetMemberKind(md, id, &local);
                DecideHipValleySplice(md, r.Kind, local, m.FloorS, ang, m.W, m.H, RelTop(md, m, e),
                                      e == 0 ? m.P1 : m.P2, w,
                                      nullptr);
                StoreDecision(run, id, m, e, w);
            }
        });
        ForMarked(md.Joists, kBaseJoist, [&](Integer id, const TJoistRec&) {
            TBuzaiInfoRec m;
            GetMemberInfo(md, id, m);
            for (Byte e = 0; e <= 1; ++e) {
                TShikuWorkRec w;
                ClearShikuWorkRec(w);
                DecideJoistNotches(md, id, m.FloorS, e == 0 ? m.P1 : m.P2, m.Angle, m.W, m.H, RelTop(md, m, e),
                                   run.Maker,
                                   w);
                StoreDecision(run, id, m, e, w);
            }
        });
        ForMarked(md.Columns, kBaseColumn, [&](Integer id, const TColmRec&) {
            for (Byte e = 0; e <= 1; ++e) TenonEnd(run, id, e, false);
        });
        ForMarked(md.Tuka, kBaseTuka, [&](Integer id, const TTukaRec&) {
            for (Byte e = 0; e <= 1; ++e) TenonEnd(run, id, e, false);
        });
        CrossingsOf(run, {kBaseBeam, kBaseRosu, kBaseSill});
        ForMarked(md.Hiuchi, kBaseHiuchi, [&](Integer id, const THiuchiRec& h) {
            TBuzaiInfoRec m;
            GetMemberInfo(md, id, m);
            for (Byte e = 0; e <= 1; ++e) {
                TShikuWorkRec w;
                ClearShikuWorkRec(w);
                // Position and drop come from the record itself; the member info is needed only
                // for the lock flags and joint numbers used when storing.
                DecideHiuchiNotches(md, id, h.Floor, e == 0 ? h.Line.P1 : h.Line.P2, h.Drop, run.Maker, w);
                StoreDecision(run, id, m, e, w);
            }
        });
        // With no hardware joint decided in this run the later phase has nothing to fill, except
        // in scheme 10, which always goes on.
        if (!run.MetalPlaced && run.Scheme != 10) return;
    }

    Progress.BeginPhase("金物配置中...", 0);
    PlaceMetalsByType(md, run.Scheme, run.Settings, UseForces ? 1 : 0, ErrorLines, Progress, run.Results);

    // Must run after the placement: every new hardware joint still has the item -1 before it, and
    // would lose its code. It covers all records of a table, marked or not.
    auto drop = [&md](auto& t) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const auto r = t[i];
            DropUnplacedMetal(md, r.JointNo1, r.JointNo2);
        }
    };
    drop(md.Sills);
    drop(md.Sleepers);
    drop(md.Beams);
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        // Hips, valleys and the remaining kinds are left out, so their hardware joints keep their
        // code even without an item.
        if (r.Kind == kKindMunagi || r.Kind == kKindMoya || r.Kind == kKindNoboriBari)
            DropUnplacedMetal(md, r.JointNo1, r.JointNo2);
    }
    drop(md.Columns);
    drop(md.Tuka);
}
