/*
 * Chooses the joint hardware of scheme 6 and writes it into the joint records in Building.Kana.
 * TScheme6Family unpacks a THardwareRun and passes it to the Place functions, which walk the
 * junction list, class the members that butt in, search for a hanger height that fits and store
 * code, partner and position. Host placement takes two passes, because the kind for a column head
 * depends on hangers the first pass has already stored. Hardware dimensions come from the
 * catalogues gMastBeamMetal and gMastColmMetal, and a hanger that does not fit goes to the error
 * list instead of into the record.
 */
#include "joints/schemes/scheme6.h"

#include <algorithm>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "joints/hardware/counterbores.h"
#include "joints/hardware/junction_list.h"
#include "joints/services/placement_services.h"
#include "joints/hardware/rising_beam.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

// Lengths here are in hundredths of a millimetre, so 4500 is 45 mm and 6000 is 60 mm; this
// tolerance is far below one unit.
constexpr double kEps = 1e-4;
constexpr Byte kRowPipeClash = 15;
constexpr Byte kRowOutOfMale = 17;    // 金具が♂材からはみ出る
constexpr Byte kRowOutOfFemale = 18;  // 金具が♀材からはみ出る

// Kana hands out a copy of the record, so a change reaches the model only through Store.
TKanaRec Kana(BuildingModel& Building, Integer Rec) { return Building.Kana[Rec]; }
void Store(BuildingModel& Building, Integer Rec, const TKanaRec& K) { Building.Kana[Rec] = K; }

// The last row with the key: the fit is measured on it.
const TMetalData* LastBeamWithKey(Integer Key) {
    // A catalogue that is not loaded, or one without the key, gives null; FitHangerPosition
    // answers that with fit 3.
    const TList_MetalData* m = gMastBeamMetal.get();
    const TMetalData* found = nullptr;
    for (int i = 0; m && i < m->Count(); ++i)
        if (const TMetalData* r = m->Get(i); r && r->GetKind(TBeamHardwareColumns::Kind) == Key) found = r;
    return found;
}

bool IsRisingBeam(const BuildingModel& Building, Integer Member) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    return m.Kind == kKindNoboriBari;
}

// Hanger class of a butting member: a rising beam by the roof pitch, with
// the drop of its higher end; anything else by its depth.
Integer HangerClass(BuildingModel& Building, Integer Member, Integer End, double HostDepth, double HostWidth,
                    double& Drop) {
    Drop = 0;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    if (m.Kind == kKindNoboriBari) {
        const double here = End == 1 ? m.ZTopE : m.ZTopS, other = End == 1 ? m.ZTopS : m.ZTopE;
        // Ends at equal height do not count as higher, so a level member keeps a Drop of 0.
        const bool higher = GreaterEps(here, other, kEps);
        double drop = 0;
        const Integer cls = RisingBeamHangerRank(Building, Member, higher, HostDepth, HostWidth, drop);
        if (higher) Drop = drop;
        return cls;
    }
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    // The catalogue lookup takes whole millimetres: a depth of 24000 is looked up as 240.
    return LookupMetalSizeCode(RoundHalfUpInt(d / 100));
}

// The height a hanger can use on the member's end face. For a rising beam it is taken between top
// and bottom heights, since the section depth is measured square to the slope and is smaller than
// the vertical cut.
double VerticalDepth(const BuildingModel& Building, Integer Member) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    if (m.Kind == kKindNoboriBari) return m.ZTopS - m.ZBotS;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    return d;
}

// Stores the first catalogue code for Key, with Owner as partner and Reference as the hanger
// position. When the catalogue has no code for Key the record keeps what it had.
void WriteHanger(BuildingModel& Building, Integer Rec, Integer Owner, Integer Key, double Reference) {
    const Integer code = FirstBeamCode(Key);
    if (code < 0) return;
    TKanaRec k = Kana(Building, Rec);
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(code));
    k.Values.set(1, 0);
    k.Real161 = Reference;
    Store(Building, Rec, k);
}

// Returns 0 when there is no record or its Code is not 1, and -1 when the stored hardware code is
// not found in Master. Callers test for ranges starting at 1, so both count as no hardware.
Integer KindOfCode(BuildingModel& Building, const TList_MetalData* Master, int Field, Integer Rec) {
    if (Rec <= 0) return 0;
    const TKanaRec k = Kana(Building, Rec);
    if (k.Code != 1) return 0;
    Integer v = -1;
    if (!Master || !Master->GetKindOfCode(Field, v, static_cast<double>(std::lround(k.Values.get(0))))) return -1;
    return v;
}

// Turns a two-digit hanger key into its class: 31 and 32 both give 3, and a key outside 11, 12 to
// 51, 52 gives 0.
int KeyRank(Integer Key) {
    for (int r = 1; r <= 5; ++r)
        if (Key == r * 10 + 1 || Key == r * 10 + 2) return r;
    return 0;
}

// Changes the kind within its own group of three: N is 1 to 3, and a record in the group 4 to 6
// gets N + 3. With N = 3, a K of 2 becomes 3 and a K of 5 becomes 6. Other kinds, and kinds
// without a catalogue code, leave the record alone.
void SetHeadColumnKind(BuildingModel& Building, int N, Integer Rec, Integer K) {
    if (Rec <= 0) return;
    int kind = 0;
    if (K >= 1 && K <= 3) kind = N;
    else if (K >= 4 && K <= 6) kind = N + 3;
    else return;
    const Integer code = FirstColumnCode(kind);
    if (code < 0) return;
    TKanaRec k = Kana(Building, Rec);
    k.Values.set(0, static_cast<Double>(code));
    Store(Building, Rec, k);
}

// The clash is placed at the column's top end, with the height counted from the floor of that end.
// Without an error list nothing is recorded.
void ReportPipeClash(BuildingModel& Building, Integer Column, TStringList* Errors) {
    if (!Errors) return;
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    AddPlacementError(Errors, kRowPipeClash, Column, c.P2, c.ZTopE - Building.LevelHeight(c.FloorE), c.FloorE);
}

}  // namespace

// Searches downwards for a hanger position and returns true on failure, with the reason in Fit: 1
// past the member, 2 past the host, 3 no usable catalogue rows. Key and Reference are set only on
// success, so callers must not read them after a true result.
bool FitHangerPosition(Byte ElementKind, Integer RankCode, double FirstHole, double MemberLimit, double HostLimit,
                       double Level, Integer& Key, double& Reference, int& Fit) {
    // RankCode is either a bare class or class and variant together: 3 means class 3, variant 1,
    // and 32 means class 3, variant 2.
    const Integer n = RankCode > 10 ? RankCode / 10 : RankCode;
    const Integer variant = RankCode > 10 && RankCode % 10 == 2 ? 2 : 1;
    const TMetalData* one = LastBeamWithKey(n * 10 + 1);
    const TMetalData* two = LastBeamWithKey(n * 10 + 2);
    using B = TBeamHardwareColumns;
    // Both variants must be in the catalogue with at least one hole, even though only one of them
    // is measured.
    if (!one || !two || one->GetInt(B::Holes) <= 0 || two->GetInt(B::Holes) <= 0) {
        Fit = 3;
        return true;
    }
    const TMetalData row = variant == 2 ? *two : *one;
    // Distance from the hanger's top to its first hole, scaled by 100 to the unit of the other
    // lengths.
    const double s0 = 100 * row.GetPosA(0).Y;
    const double len = row.GetInt(TBeamHardwareColumns::Length);
    const double margin = ElementKind == kKindNoboriBari ? 0 : 600;
    // t is the hanger's top measured down from the member's top, and t - Level the same measured
    // from the host's top. With FirstHole 4500, Level 3000 and s0 4000, t starts at 3500; t -
    // Level is 500, under the 600 margin, so t moves to 9500. That leaves 6500 below the host's
    // top, and 9500 is the Reference if the length fits both limits.
    double t = FirstHole + Level - s0;
    // Each round lowers the hanger 60 mm; it ends when it fits or passes a
    // limit, so a few hundred rounds are plenty.
    for (int round = 0; round < 10000; ++round) {
        // The lower limit is tested before the margin, so a member too shallow for any position
        // ends the search here. Since t only grows, a limit once passed stays passed.
        if (GreaterEps(t + len, MemberLimit, kEps)) {
            Fit = 1;
            return true;
        }
        if (LessEps(t, margin, kEps)) {
            t += 6000;
            continue;
        }
        if (GreaterEps(t - Level + len, HostLimit, kEps)) {
            Fit = 2;
            return true;
        }
        if (LessEps(t - Level, margin, kEps)) {
            t += 6000;
            continue;
        }
        Key = n * 10 + variant;
        Reference = t;
        return false;
    }
    Fit = 1;
    return true;
}

// Records the error at the end concerned: End 1 takes P2 and the end height, any other value P1
// and the start height.
void ReportHangerError(BuildingModel& Building, Byte Row, Integer Member, Integer End, TStringList* Errors) {
    if (!Errors) return;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    const double top = End == 1 ? m.ZTopE : m.ZTopS;
    AddPlacementError(Errors, Row, Member, End == 1 ? m.P2 : m.P1, top - Building.LevelHeight(m.FloorS), m.FloorS);
}

// Slots 0 and 1 of a junction hold the members butting into the host, slots 2 and 3 the columns
// below and above it. The first loop writes hangers and column defaults, the second reads them
// back to settle the lower column's kind.
void PlaceMemberHardware6(BuildingModel& Building, Integer Host, double Depth, double Angle,
                          const TJunctionList& List, TStringList* Errors) {
    Double hostWidth = 0, hd = 0, ha = 0;
    GetMemberSectionAngle(Building, Host, hostWidth, hd, ha);
    const bool hostRising = IsRisingBeam(Building, Host);
    const double a10 = RadToDeg10(Angle);
    // A host at 90 or 270 degrees (900 or 2700 in tenths) sets the third value of the column
    // records to 1, other angles to 0.
    const double s3 = (EqualEps(a10, 900, kEps) || EqualEps(a10, 2700, kEps)) ? 1.0 : 0.0;

    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 2> cls{};
        std::array<double, 2> drop{};
        for (size_t k = 0; k < 2; ++k)
            if (it.MemberId[k] > 0)
                cls[k] = HangerClass(Building, it.MemberId[k], it.MemberEnd[k], Depth, hostWidth, drop[k]);


        std::array<Integer, 2> recs{};
        for (size_t k = 0; k < 2; ++k) {
            const Integer m = it.MemberId[k];
            if (m <= 0 || it.EndLocked[k] != 0) continue;
            TBuzaiInfoRec info;
            GetMemberInfo(Building, m, info);
            // A sill or sleeper whose top lies more than 20 mm below the host's gets no hanger.
            // Its slot in recs stays 0, as it does for a class outside 1 to 5.
            if ((info.Kind == kKindSill || info.Kind == kKindSleeper) && LessEps(it.Level[k], -2000, kEps)) continue;
            if (cls[k] < 1 || cls[k] > 5) continue;
            const Integer rec = EndJointRecord(Building, m, it.MemberEnd[k]);
            // Kept before the fit is tried, so MarkEndCounterbores below also receives the record
            // of a hanger that did not fit.
            recs[k] = rec;
            if (rec <= 0 || Kana(Building, rec).Code != 1) continue;
            Integer key = 0;
            double reference = 0;
            int fit = 0;
            // The first hole starts 45 mm down, lowered further by the drop of a rising beam's
            // higher end. On a rising host the level step is taken as 0.
            if (FitHangerPosition(info.Kind, cls[k], 4500 + drop[k], VerticalDepth(Building, m), Depth,
                                  hostRising ? 0 : it.Level[k], key, reference, fit)) {
                ReportHangerError(Building, fit == 1 ? kRowOutOfFemale : kRowOutOfMale, m, it.MemberEnd[k], Errors);
                continue;
            }
            WriteHanger(Building, rec, Host, key, reference);
        }
        MarkEndCounterbores(Building, recs, {it.MemberId[0], it.MemberId[1]},
                            {static_cast<Byte>(it.MemberEnd[0]), static_cast<Byte>(it.MemberEnd[1])},
                            {it.Level[0], it.Level[1]}, {it.EndLocked[0], it.EndLocked[1]}, -1, 0, 0, 0);

        for (size_t k = 2; k < 4; ++k) {
            if (it.MemberId[k] <= 0 || it.EndLocked[k] != 0) continue;
            const Integer rec = HardwareJointOf(Building, it.MemberId[k], it.MemberEnd[k]);
            if (rec == 0) continue;
            TKanaRec r = Kana(Building, rec);
            r.Partner = Host;
            // A stored -1 means no hardware has been chosen yet, so the default of kind 1 goes in;
            // a code already present is kept.
            if (r.Values.get(0) == -1) r.Values.set(0, static_cast<Double>(FirstColumnCode(1)));
            r.Values.set(1, 0);
            r.Values.set(2, s3);
            r.Real161 = 0;
            Store(Building, rec, r);
        }
    }

    // This needs its own loop: the lowest member at a position may belong to a later junction,
    // whose hanger must be stored before its kind is read.
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 4> recs{};
        for (size_t k = 0; k < 2; ++k) {
            // The lowest member in this slot at this position.
            Integer member = it.MemberId[k], end = it.MemberEnd[k];
            double level = it.Level[k];
            for (int j = 1; j <= List.Count(); ++j) {
                const TJunctionItem& o = List.Item(j);
                if (j == n || !EqualEps(o.Pos, it.Pos, kEps) || o.MemberId[k] <= 0) continue;
                if (LessEps(o.Level[k], level, kEps)) {
                    member = o.MemberId[k];
                    end = o.MemberEnd[k];
                    level = o.Level[k];
                }
            }
            recs[k] = EndJointRecord(Building, member, end);
        }
        for (size_t k = 2; k < 4; ++k) recs[k] = EndJointRecord(Building, it.MemberId[k], it.MemberEnd[k]);
        std::array<Integer, 4> kinds{};
        // Slots 0 and 1 are looked up in the beam catalogue, 2 and 3 in the column catalogue,
        // because each has its own codes and kind column.
        for (size_t k = 0; k < 4; ++k)
            kinds[k] = KindOfCode(Building, k < 2 ? gMastBeamMetal.get() : gMastColmMetal.get(),
                                  k < 2 ? int{TBeamHardwareColumns::Kind} : int{TColumnHardwareColumns::Kind}, recs[k]);
        if (it.MemberId[2] > 0 && it.EndLocked[2] == 0 && kinds[2] >= 1 && kinds[2] <= 8)
            AdjustHeadColumnHardware6(Building, recs, kinds, Depth, it.MemberId[2], Errors);
    }
}

// Settles the hardware at the head of the column under a host from the host depth, the larger
// hanger class beside it and the hardware above. Recs and Kinds use the junction's slot order. As
// an example, Kinds[2] = 4 with class 1 hangers, a 120 mm host and kind 2 above gives N = 1, so
// the head keeps kind 4.
void AdjustHeadColumnHardware6(BuildingModel& Building, const std::array<Integer, 4>& Recs, const std::array<Integer,
                               4>& Kinds, double Depth,
                               Integer Column, TStringList* Errors) {
    auto depthIs = [&](double Mm) { return EqualEps(Depth, Mm * 100, kEps); };
    const int m = std::max(KeyRank(Kinds[0]), KeyRank(Kinds[1]));
    const bool above = Kinds[3] >= 1 && Kinds[3] <= 8;
    const bool above78 = Kinds[3] == 7 || Kinds[3] == 8;
    const Integer K = Kinds[2];
    // Kinds 7 and 8 are never exchanged here; a host too shallow for them is only reported. The
    // depth that counts as too shallow rises with what stands above: 105 mm in any case, 120 mm
    // with hardware above, 150 mm with kind 7 or 8 above.
    if (K == 7 || K == 8) {
        if (depthIs(105) || (depthIs(120) && above) || (depthIs(150) && above78))
            ReportPipeClash(Building, Column, Errors);

        return;
    }
    if (K < 1 || K > 6) return;
    // At 105 mm a class 1 hanger leaves no choice once there is hardware above, so that is
    // reported and the kind stays. With nothing above, the head changes to kind 2 or 5.
    if (m == 1 && depthIs(105)) {
        if (above) ReportPipeClash(Building, Column, Errors);
        else SetHeadColumnKind(Building, 2, Recs[2], K);
    } else if (m == 1 && depthIs(120)) {
        if (above && above78) ReportPipeClash(Building, Column, Errors);
        else SetHeadColumnKind(Building, above ? 1 : 3, Recs[2], K);
    } else if ((m == 2 && depthIs(180)) || (m == 3 && depthIs(240)) || (m == 5 && depthIs(420))) {
        SetHeadColumnKind(Building, 3, Recs[2], K);
    } else {
        // Other pairs of class and depth, class 4 among them, are decided by whether a beam ends
        // on the column's top.
        SetHeadColumnKind(Building, IsBeamEndOnColumnTop(Building, Column) ? 3 : 1, Recs[2], K);
    }
}

// True when an end of a beam, ridge, purlin, joist or joist ledger lies on an edge of the column's
// outline and its top is level with the column's top.
bool IsBeamEndOnColumnTop(BuildingModel& Building, Integer Column) {
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Column, w, d, a);
    std::array<TPoint2D, 5> ring{};
    PointMemberOutline(c.P1, ring, w, d, a);
    // The first corner is repeated as the fifth, so edge e always runs from ring[e] to ring[e +
    // 1], the closing edge included.
    ring[4] = ring[0];
    BuildingModel& md = Building;
    std::vector<Integer> candidates;
    for (int32_t i = 1; i <= md.Beams.Count(); ++i) candidates.push_back(OfsAddress(kBaseBeam, md.Beams[i].ID));
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if (r.Kind == kKindMunagi || r.Kind == kKindMoya) candidates.push_back(OfsAddress(kBaseRosu, r.ID));
    }
    for (int32_t i = 1; i <= md.Joists.Count(); ++i) candidates.push_back(OfsAddress(kBaseJoist, md.Joists[i].ID));
    for (int32_t i = 1; i <= md.JoistLedgers.Count(); ++i)
        candidates.push_back(OfsAddress(kBaseJoistLedger, md.JoistLedgers[i].ID));
    for (Integer id : candidates) {
        TBuzaiInfoRec b;
        GetMemberInfo(md, id, b);
        bool held = false;
        for (size_t e = 0; e < 4 && !held; ++e) {
            const TPoint2D& p = ring[e];
            const TPoint2D& q = ring[e + 1];
            for (int end = 0; end < 2; ++end) {
                const TPoint2D& x = end == 0 ? b.P1 : b.P2;
                double side = 0, before = 0, after = 0;
                if (!Pt_LineRelPos(p.X, p.Y, q.X, q.Y, x.X, x.Y, side, before, after)) continue;
                // Before: how far the point lies ahead of the edge's start; After: past its end.
                if (!IsZeroEps(side) || !LessEps(before, b.W / 2, kEps) || !LessEps(after, b.W / 2, kEps)) continue;
                // An end found on an edge stops the search over the remaining edges for this
                // member, even when its height does not match.
                held = true;
                if (EqualEps(end == 0 ? b.ZTopS : b.ZTopE, c.ZTopE, kEps)) return true;
            }
        }
    }
    return false;
}

// Gives the host's own end the first beam hardware of kind 1, at the reference depth from its
// catalogue row. No fit is tested, and without a row or a record nothing changes.
void PlaceEndHardware6(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    const TMetalData* row = FirstMetalOfKind(gMastBeamMetal.get(), TBeamHardwareColumns::Kind, 1);
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (!row || rec == 0) return;
    TKanaRec k = Kana(Building, rec);
    k.Partner = Partner;
    k.Values.set(0, static_cast<Double>(row->Code));
    k.Values.set(1, PartnerFirst ? 1.0 : 0.0);
    k.Real161 = static_cast<Double>(row->GetInt(TBeamHardwareColumns::ReferenceDepth));
    Store(Building, rec, k);
}

// Places hangers on members that butt into a column. Slots a and a + 2 are handled as a pair, so
// both ends reach MarkEndCounterbores in one call.
void PlaceColumnHardware6(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                          const TJunctionList& List,
                          TStringList* Errors, const std::vector<uint8_t>& FaceFlags) {
    Double cw = 0, cd = 0, ca = 0;
    GetMemberSectionAngle(Building, Column, cw, cd, ca);
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        // FaceFlags is indexed from 1 like the list, and a junction beyond its end counts as
        // unflagged.
        const bool corner = static_cast<size_t>(n) < FaceFlags.size() && FaceFlags[static_cast<size_t>(n)] != 0;
        for (int a = 0; a < 2; ++a) {
            std::array<Integer, 2> recs{};
            for (int b = 0; b < 2; ++b) {
                const size_t s = static_cast<size_t>(a + 2 * b);
                const Integer m = it.MemberId[s];
                if (m <= 0 || it.EndLocked[s] != 0) continue;
                double drop = 0;
                const Integer cls = HangerClass(Building, m, it.MemberEnd[s], 99900, cw, drop);
                const Integer rec = EndJointRecord(Building, m, it.MemberEnd[s]);
                recs[static_cast<size_t>(b)] = rec;
                if (rec <= 0 || cls < 1 || cls > 5 || Kana(Building, rec).Code != 1) continue;
                // On a flagged junction only the pair chosen by ColumnWinLose keeps variant 1 with
                // its first hole at 45 mm; the other takes variant 2 at 70 mm. Class 3 thus asks
                // for key 31 or 32, and the two directions start 25 mm apart in height.
                const bool standard = !corner || a == Settings.ColumnWinLose;
                const Integer rank = cls * 10 + (standard ? 1 : 2);
                const double first = (standard ? 4500 : 7000) + drop;
                TBuzaiInfoRec info;
                GetMemberInfo(Building, m, info);
                // Depth is taken at the end that meets the column, since a sloping member's two
                // ends have their own heights.
                const double limit = (it.MemberEnd[s] == 1 ? info.ZTopE - info.ZBotE : info.ZTopS - info.ZBotS);
                Integer key = 0;
                double reference = 0;
                int fit = 0;
                if (FitHangerPosition(info.Kind, rank, first, limit, it.Pos, it.Level[s], key, reference, fit)) {
                    ReportHangerError(Building, fit == 1 ? kRowOutOfFemale : kRowOutOfMale, m, it.MemberEnd[s], Errors);
                    continue;
                }
                WriteHanger(Building, rec, Column, key, reference);
            }
            const size_t p = static_cast<size_t>(a), q = static_cast<size_t>(a + 2);
            MarkEndCounterbores(Building, recs, {it.MemberId[p], it.MemberId[q]},
                                {static_cast<Byte>(it.MemberEnd[p]), static_cast<Byte>(it.MemberEnd[q])},
                                {it.Level[p], it.Level[q]}, {it.EndLocked[p], it.EndLocked[q]}, -1, 0, 0, 0);
        }
    }
}

// Writes the joint between two columns standing on each other: the lower one's top end is marked 1
// and the upper one's foot 2. Both get the same third value, which is 1 only for a HeadOffset of
// exactly 900.
void PlaceStackedHardware6(BuildingModel& Building, Integer Lower, double HeadOffset, Integer Upper) {
    const Integer code = FirstColumnCode(1);
    if (code < 0) return;
    const double s3 = HeadOffset == 900 ? 1.0 : 0.0;
    auto write = [&](Integer Rec, double S2) {
        if (Rec == 0) return;
        TKanaRec k = Kana(Building, Rec);
        // Hardware chosen earlier stays; only an unset code (-1) is filled with the kind 1
        // default.
        if (k.Values.get(0) == -1) k.Values.set(0, static_cast<Double>(code));
        k.Values.set(1, S2);
        k.Values.set(2, s3);
        k.Real161 = 0;
        Store(Building, Rec, k);
    };
    write(HardwareJointOf(Building, Lower, 1), 1);
    write(HardwareJointOf(Building, Upper, 0), 2);
}

void TScheme6Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double Depth) {
    PlaceMemberHardware6(Run.Building, Host, Depth, Angle, Run.Junctions, Run.Errors);
}

void TScheme6Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    PlaceEndHardware6(Run.Building, End, PartnerFirst, Partner, Host);
}

void TScheme6Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnHardware6(Run.Building, Run.Settings, Column, Run.Junctions, Run.Errors, Run.FaceFlags);
}

// The order of the last two arguments differs between this method and the function it calls.
void TScheme6Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) {
    PlaceStackedHardware6(Run.Building, Lower, HeadOffset, Upper);
}

void InstallScheme6Family() {
    // Static, so the address handed to the registry stays valid after this function returns;
    // calling it again registers the same object.
    static TScheme6Family family;
    SetHardwareSchemeFamily(6, &family);
}
