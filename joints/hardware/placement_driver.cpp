/*
 * Visits the building's horizontal members, then columns and struts, whose work mark is 1, and
 * hands each to the registered scheme family together with a freshly collected junction list. One
 * THardwareRun carries the state: its junction and roof-crossing lists are reused from visit to
 * visit, while the carrying-beam, wall-change and perimeter lists are built once before the first
 * visit. The families place the hardware through their virtual routines; this code settles which
 * routine is called and with what geometry. Clean-up rules that compare both ends of a member run
 * after the visits, and the error search comes last.
 */
#include "joints/hardware/placement_driver.h"

#include <array>
#include <cmath>

#include "core/paths/program_paths.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "joints/decisions/post_plan_section.h"
#include "joints/hardware/column_junctions.h"
#include "joints/hardware/junction_collectors.h"
#include "joints/hardware/placement_lists.h"
#include "joints/services/placement_services.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"

namespace {

// Indexed by scheme number 0..10. The pointers are borrowed, so a family must stay alive while it
// is registered. Slot 8 stays null because the setter refuses it.
std::array<IHardwareSchemeFamily*, 11> gFamilies{};

// A record with either bit set is passed over by the sill, beam and column loops. The sleeper,
// roof and strut loops do not test these bits.
constexpr Cardinal kDeletedBits = 0x800 | 0x1000;
constexpr Cardinal kHoldDownMarked = 2;

// Bit 0 of a member's end flags. A locked end is left out of the end, stacked, head and finish
// placements.
bool EndLocked(Cardinal flags) { return (flags & 1u) != 0; }

// A visited member: its address, work mark and the two centre-line points.
// The OfsID of a column or strut from its OfsIndex.
Integer ColumnIdOfIndex(const BuildingModel& md, Integer Index) {
    // Both address forms hold the table in the quotient and the record in the remainder. An
    // OfsIndex has the 1-based table position there, an OfsID the record's ID, so the record has
    // to be read to convert one into the other. Any base other than kBaseColumn is read as a
    // strut.
    const int base = Index / kOfsBaseStep;
    const int32_t i = Index % kOfsBaseStep;
    return OfsAddress(base, base == kBaseColumn ? md.Columns[i].ID : md.Tuka[i].ID);
}

// Index: the host's 1-based record index in its own table.
void VisitHost(THardwareRun& Run, IHardwareSchemeFamily& F, int Group, Integer Host, int32_t Index) {
    TBuzaiInfoRec m;
    GetMemberInfo(Run.Building, Host, m);
    const double dx = m.P2.X - m.P1.X, dy = m.P2.Y - m.P1.Y;
    double angle = std::atan2(dy, dx);
    // atan2 answers within -pi..pi; the families get 0..2 pi. A member running straight towards
    // negative Y gives -pi/2 and becomes 3 pi/2.
    if (angle < 0) angle += 2 * M_PI;
    const double length = std::hypot(dx, dy);
    Run.Junctions.Clear();
    THostShape h;
    h.Host = Host;
    // Sills and sleepers count as floor 1 whatever floor their record names.
    h.Floor = Group == 1 ? Byte(1) : m.FloorS;
    h.A = m.P1;
    h.B = m.P2;
    std::array<TPoint2D, 5> ring{};
    MemberOutline(m.P1, m.P2, m.W, ring, 0, 0);
    ring[4] = ring[0];
    h.Outline = ring;
    // Only the start height goes into the shape, also for a sloping host. The end loop below takes
    // the height of the end it is working on.
    h.Top = m.ZTopS;
    h.Second = m.H;
    // The shape points at the run's own lists, so the crossings of the previous host must be gone
    // before the collectors run.
    Run.RoofCrossings.Clear();
    h.RoofCrossings = &Run.RoofCrossings;
    h.CarryingBeams = &Run.CarryingBeams;
    h.WallChangeColumns = &Run.WallChangeColumns;
    CollectHorizontalJunctions(Run.Building, Run.Scheme, h, Run.Junctions);
    CollectColumnJunctions(Run.Building, Run.Scheme, h, Run.Junctions);
    // Needs the items of both collectors, since it compares members meeting at one position, and
    // has to be done before the family reads the slots.
    OrderJunctionSlots(Run.Junctions);
    F.PlaceHost(Run, Group, Host, angle, length, m.H);
    if (Group == 2 && m.Kind == kKindNoboriBari) return;  // rising beams get no end placement
    const int base = Host / kOfsBaseStep;
    for (Byte end = 0; end < 2; ++end) {
        const TPoint2D at = end == 0 ? m.P1 : m.P2;
        const double top = end == 0 ? m.ZTopS : m.ZTopE;
        Integer partner = 0;
        bool partnerFirst = false;
        // Sill and sleeper partners are searched and returned as table indexes, beam and roof
        // partners as OfsIDs. PartnerFirst therefore compares like with like: host index 5 with
        // partner index 3 gives true. The index is turned into an OfsID for the family.
        if (base == kBaseSill || base == kBaseSleeper) {
            const Integer k = base == kBaseSill ? FindSillEndPartner(Run.Building, Index, at, top)
                                                : FindSleeperEndPartner(Run.Building, Index, at, top);
            if (k > 0) {
                partner = OfsAddress(base, base == kBaseSill ? Run.Building.Sills[k].ID : Run.Building.Sleepers[k].ID);
                partnerFirst = k < Index;
            }
        } else {
            partner = FindBeamEndPartner(Run.Building, Host, at, top);
            partnerFirst = partner != 0 && partner < Host;
        }
        if (partner == 0 || EndLocked(end == 0 ? m.EndFlagsS : m.EndFlagsE)) continue;
        F.PlaceEnd(Run, end, partnerFirst, partner, Host);
    }
}

// No girder line (桁線) of the floor passes within 100 mm of the point.
bool IsFarFromRoofBodyLine(const BuildingModel& md, Byte Floor, const TPoint2D& At) {
    for (int32_t i = 1; i <= md.Keta.Count(); ++i) {
        const TKetaRec k = md.Keta[i];
        if (k.Floor != Floor) continue;
        if (LessEqEps(DistancePointSegment(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y, At.X, At.Y), 10000.0, 1e-4)) return false;
    }
    // Also the answer when the floor has no such line at all; scheme 1 then clears Hip for the
    // head.
    return true;
}

// Column is the ID form of the address and OwnIndex the index form of the same record;
// FindUpperColumn takes the latter. The order of steps matters: the junctions are collected,
// rebuilt relative to the foot, and only then read by PlaceColumn and AnalyseColumnTop.
void VisitColumn(THardwareRun& Run, IHardwareSchemeFamily& F, Integer Column, Integer OwnIndex, bool IsColumn) {
    TBuzaiInfoRec m;
    GetMemberInfo(Run.Building, Column, m);
    Run.Junctions.Clear();
    THostShape h;
    h.Host = Column;
    h.Floor = m.FloorS;
    // A post is a single point in plan, so the shape's axis has no length.
    h.A = h.B = m.P1;
    std::array<TPoint2D, 5> ring{};
    double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Run.Building, Column, w, d, a);
    // Faces by the plan's compass: 柱勝ち負け and the rules of every scheme
    // name plan directions, whatever the post's turn.
    PostPlanFootprint(m.P1, w, d, a, ring);
    ring[4] = ring[0];
    h.Outline = ring;
    PostSquareFootprint(m.P1, w, d, a, h.SquareOutline);
    h.SquareOutline[4] = h.SquareOutline[0];
    // Overwrites w with the width in plan directions for the junction rebuild. Both footprint
    // calls above need the section's own width and must stay before it.
    w = PostPlanSection(w, d, a).Width;
    double top = 0, bottom = 0;
    GetMemberHeights(Run.Building, Column, 0, top, bottom);
    h.Top = top;
    // For a post this is its height; VisitHost stores the member's depth in the same field.
    h.Second = top - bottom;
    h.CarryingBeams = &Run.CarryingBeams;
    h.WallChangeColumns = &Run.WallChangeColumns;
    h.ColumnTop = IsColumnTopUnderBeam(Run.Building, m.P1, top);
    CollectHorizontalJunctions(Run.Building, Run.Scheme, h, Run.Junctions);
    RebuildColumnJunctions(Run.Building, Run.Scheme, bottom, Run.Junctions, Run.FaceFlags, w);
    F.PlaceColumn(Run, Column);
    const Integer upper = FindUpperColumn(Run.Building, OwnIndex, m.P1, ring, top);
    TColumnTop head =
        AnalyseColumnTop(Run.Building, Run.Junctions, top - bottom, ring, top, Run.Settings.ColumnWinLose, m.FloorE);
    // Scheme 1 puts roof hardware on a head under a hip only at the eaves.
    if (Run.Scheme == 1 && IsFarFromRoofBodyLine(Run.Building, m.FloorE, m.P1)) head.Hip = false;

    Run.BeamAtTop = head.BeamAtTop;
    if (upper != 0 && !EndLocked(m.EndFlagsE))
        F.PlaceStacked(Run, Column, ColumnIdOfIndex(Run.Building, upper), head.HeadOffset);

    // A column carrying another one gets no roof hardware on its head, but a strut may get it even
    // with a post above. A locked upper end rules out both this and the stacked placement.
    if ((upper == 0 || !IsColumn) && head.Hip && !EndLocked(m.EndFlagsE))
        F.PlaceColumnTopRoof(Run, Column, head.BeamAtTop, head.HeadOffset);
    if (IsColumn && !EndLocked(m.EndFlagsS)) F.PlaceColumnFinish(Run, Column);
}

// Scheme 9: a strut exactly 140 mm high keeps no hardware at either end.
void DropShortStrutMetals(BuildingModel& md) {
    for (int32_t i = 1; i <= md.Tuka.Count(); ++i) {
        const TTukaRec t = md.Tuka[i];
        if (t.Mark != 1) continue;
        // Each end is its floor level plus its own offset. With both ends on a level of 300000 and
        // offsets 0 and 14000 the height is 14000, which is 140 mm.
        const double h = (md.LevelHeight(t.Floor2) + t.Z2) - (md.LevelHeight(t.Floor1) + t.Z1);
        if (std::fabs(h - 14000) > 1e-4) continue;
        const Integer a = FindKanaRec(md, t.JointNo1), b = FindKanaRec(md, t.JointNo2);
        if (a == 0 || b == 0) continue;
        TKanaRec ka = md.Kana[a], kb = md.Kana[b];
        // Both ends must qualify, or neither is touched.
        if (ka.Code != 1 || kb.Code != 1 || ka.Values.get(0) <= -1 || kb.Values.get(0) <= -1) continue;
        ka.Code = 0;
        kb.Code = 0;
        // The records were read as copies, so the cleared codes take effect only through this
        // write.
        md.Kana[a] = ka;
        md.Kana[b] = kb;
    }
}

}  // namespace

void SetHardwareSchemeFamily(int Scheme, IHardwareSchemeFamily* Family) {
    // Out-of-range numbers and scheme 8 are ignored without a message.
    if (Scheme < 0 || Scheme > 10 || Scheme == 8) return;
    gFamilies[static_cast<size_t>(Scheme)] = Family;
}

IHardwareSchemeFamily* HardwareSchemeFamily(int Scheme) {
    // Callers must expect nullptr, both for a number out of range and for a scheme with nothing
    // registered.
    if (Scheme < 0 || Scheme > 10) return nullptr;
    return gFamilies[static_cast<size_t>(Scheme)];
}

void DropPairedBeamEndMetals(BuildingModel& md) {
    if (!HasSchemeKindMetals(4)) return;
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
        const TBeamRec b = md.Beams[i];
        const Integer a = FindKanaRec(md, b.JointNo1), c = FindKanaRec(md, b.JointNo2);
        if (a == 0 || c == 0) continue;
        TKanaRec ka = md.Kana[a], kc = md.Kana[c];
        if (ka.Code != 1 || kc.Code != 1) continue;
        const Integer x = GetKanaMetalKind(ka), y = GetKanaMetalKind(kc);
        // Kinds 107 and 109 are both odd, so both ends are cleared. 107 with 108 differs in parity
        // and 106 with 108 has one kind out of range; those pairs stay. An end without a kind
        // reads as 0 and keeps its pair too.
        if (x < 107 || x > 118 || y < 107 || y > 118 || (x % 2) != (y % 2)) continue;
        ka.Code = 0;
        kc.Code = 0;
        md.Kana[a] = ka;
        md.Kana[c] = kc;
    }
}

void PlaceMetalsByType(BuildingModel& Building, int Scheme, const TMetalPlaceSettings& Settings, Byte NValueOption,
                       TStringList* Errors, TProgressWindow& Progress, const TKeisanMain* Results) {
    THardwareRun run(Building);
    run.Scheme = Scheme;
    run.Settings = Settings;
    run.NValueOption = NValueOption;
    run.Errors = Errors;
    run.Results = Results;
    BuildingModel& md = Building;

    if (Scheme == 9) {
        // Hold-downs are first marked and then deleted in one call, so no index shifts while the
        // loop runs.
        for (int32_t i = 1; i <= md.HoldDowns.Count(); ++i) {
            THoldDownRec h = md.HoldDowns[i];
            h.Flags |= kHoldDownMarked;
            md.HoldDowns[i] = h;
        }
        DeleteMarked_HoldDowns(md);
    }

    IHardwareSchemeFamily* family = HardwareSchemeFamily(Scheme);
    const bool defined = Scheme >= 0 && Scheme <= 10;
    // The notice is for a known scheme with no family registered. Scheme 8 and numbers out of
    // range pass silently, and the error search still runs for them.
    if (defined && Scheme != 8 && !family) ShowJointNotice("金物配置", cSchemeNotAvailable);

    if (family) {
        if (Scheme == 10) {
            // A damaged pin table places no pins; the user is told which line.
            try {
                run.ApplePins.Load(gMetalPath);
            } catch (const EConvertError& e) {
                ShowJointNotice("金物配置", e.Message());
                // Replaces whatever was loaded before the bad line, so the run continues with an
                // empty set.
                run.ApplePins = TApplePinSet{};
            }
        }
        // Built from the whole building, not just the marked members, and before the first visit
        // because the host shapes point to them.
        run.CarryingBeams = BuildCarryingBeamList(md);
        run.WallChangeColumns = BuildWallChangeColumnList(md);
        run.PerimeterEdges = BuildPerimeterEdgeTable(md);

        Progress.BeginPhase("金物配置中...", 0);
        for (int32_t i = 1; i <= md.Sills.Count(); ++i) {
            const TSillRec r = md.Sills[i];
            if ((r.Flags & kDeletedBits) == 0 && r.Mark == 1)
                VisitHost(run, *family, 1, OfsAddress(kBaseSill, r.ID), i);
        }
        for (int32_t i = 1; i <= md.Sleepers.Count(); ++i) {
            const TSillRec r = md.Sleepers[i];
            if (r.Mark == 1) VisitHost(run, *family, 1, OfsAddress(kBaseSleeper, r.ID), i);
        }
        for (int32_t i = 1; i <= md.Beams.Count(); ++i) {
            const TBeamRec r = md.Beams[i];
            if ((r.Flags & kDeletedBits) == 0 && r.Mark == 1) VisitHost(run, *family, 0, OfsAddress(kBaseBeam, r.ID), i);
        }
        for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
            const TRosuRec r = md.Rosu[i];
            // kKindNoboriBari members are visited in scheme 6 alone, and VisitHost leaves after
            // PlaceHost for them.
            if (r.Mark == 1 &&
                (r.Kind == kKindMunagi || r.Kind == kKindMoya || (r.Kind == kKindNoboriBari && Scheme == 6)))
                VisitHost(run, *family, 2, OfsAddress(kBaseRosu, r.ID), i);
        }
        for (int32_t i = 1; i <= md.Columns.Count(); ++i) {
            const TColmRec r = md.Columns[i];
            if ((r.Flags & kDeletedBits) == 0 && r.Mark == 1)
                VisitColumn(run, *family, OfsAddress(kBaseColumn, r.ID), OfsAddress(kBaseColumn, i), true);
        }
        for (int32_t i = 1; i <= md.Tuka.Count(); ++i) {
            const TTukaRec r = md.Tuka[i];
            if (r.Mark == 1) VisitColumn(run, *family, OfsAddress(kBaseTuka, r.ID), OfsAddress(kBaseTuka, i), false);
        }
    }
    // The clean-ups look at the joint records of both ends, so they have to wait until the visits
    // are finished.
    if (Scheme == 9) DropShortStrutMetals(md);
    if (Scheme == 4 || Scheme == 5) DropPairedBeamEndMetals(md);

    // The search needs a list to write to; with a null Errors its findings go here and vanish on
    // return.
    TStringList scratch;
    Progress.BeginPhase("エラー検索中...", 0);
    RunPlacementErrorSearch(md, Errors ? *Errors : scratch, Progress);
}
