/*
 * Chooses and stores metal hardware for schemes 4, 5 and 7 at beam ends, column ends and roof
 * bolts. Rules turn geometry, settings and calculated forces into a hardware kind, the catalogue
 * gives the code for that kind, and the code goes into a joint or bolt record. At a host the beam
 * hangers have to be settled first, since their hole count and bolt height steer the column
 * hardware at the same junction. TScheme457Family passes the driver's run data to the rules of the
 * scheme at hand.
 */
#include "joints/schemes/scheme457.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "joints/hardware/counterbores.h"
#include "joints/hardware/hardware_choice.h"
#include "joints/services/placement_services.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;
// Stands for "no hole found". A real hole distance is smaller and replaces it in the minimum; if
// it remains, ColumnPositionOffset finds no hole near it and returns 0.
constexpr double kNoOffset = 2147483647.0;
constexpr Integer kCategoryColumn = 0;
constexpr Integer kCategorySill = 2;
constexpr Integer kCategorySleeper = 3;
constexpr Integer kCategoryStrut = 7;
constexpr Integer kCategoryReinforcing = 45;  // 補強柱

// Returns a copy, so a change reaches the model only through Store.
TKanaRec Kana(BuildingModel& Building, Integer Rec) { return Building.Kana[Rec]; }
void Store(BuildingModel& Building, Integer Rec, const TKanaRec& K) { Building.Kana[Rec] = K; }

const TMetalData* BeamRowOf(double Code) {
    if (!gMastBeamMetal) return nullptr;
    const int i = gMastBeamMetal->IndexOfCode(Code);
    return i < 0 ? nullptr : gMastBeamMetal->Get(i);
}
const TMetalData* ColumnRowOf(double Code) {
    if (!gMastColmMetal) return nullptr;
    const int i = gMastColmMetal->IndexOfCode(Code);
    return i < 0 ? nullptr : gMastColmMetal->Get(i);
}

// Odd entries are the defaults for members above the host, even ones for members below, matching
// ColumnCategory. -1 means no default.
Integer SettingsEntry(const TMetalPlaceSettings& S, Integer Category) {
    switch (Category) {
        case 1: return S.ColumnMetalDefault1;
        case 2: return S.ColumnMetalDefault2;
        case 3: return S.ColumnMetalDefault3;
        case 4: return S.ColumnMetalDefault4;
        case 5: return S.ColumnMetalDefault5;
        case 6: return S.ColumnMetalDefault6;
        default: return -1;
    }
}

// Column category 1..6 of a vertical member standing above (or below) a
// host; 0 for other members.
Integer ColumnCategory(const BuildingModel& Building, Integer Member, bool Above) {
    if (Member <= 0) return 0;
    switch (GetMemberCategory(Building, Member)) {
        case kCategoryColumn: return Above ? 1 : 2;
        case kCategoryReinforcing: return Above ? 3 : 4;
        case kCategoryStrut: return Above ? 5 : 6;
        default: return 0;
    }
}

// Takes radians but compares in tenths of a degree. Callers store the answer in the record as a
// direction of 1 or 0.
bool OnAxisY(double Angle) {
    const double d = RadToDeg10(Angle);
    return EqualEps(d, 900, kEps) || EqualEps(d, 2700, kEps);
}

double Depth(const BuildingModel& Building, Integer Member) {
    if (Member <= 0) return 0;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    return d;
}

// The force the calculation requires at a column end, by the calculation
// kind (1 tension, else the N value); 0 without results.
bool HaveResults(const TKeisanMain* R) { return R && R->Calculated != 0; }
double RequiredForce(const BuildingModel& Building, const TKeisanMain* R, Integer Member, bool Head) {
    if (!HaveResults(R) || Member <= 0) return 0;
    return Building.CalcKind == cCalcKindAllowable ? ColumnEndTension(Building, *R, Member, Head)
                                             : ColumnEndNValue(Building, *R, Member, Head);
}
// Force has to come from RequiredForce under the same calculation kind, because a tension and an N
// value go to different checks.
bool HardwareLacks(const BuildingModel& Building, Integer Code, double Force) {
    return Building.CalcKind == cCalcKindAllowable ? TensionHardwareInsufficient(Code, Force) : NValueHardwareInsufficient(Code, Force);
}
int32_t BestKind(const BuildingModel& Building, Integer Member, bool Head, double Force) {
    Byte floor = 0;
    GetMemberFloor(Building, Member, 0, floor);
    TColumnEndQuery q;
    MakeColumnEndQuery(floor, Head ? 1 : 0, 0, q, 0, 0);
    return Building.CalcKind == cCalcKindAllowable ? ChooseColumnHardwareForTension(q, Force) : ChooseColumnHardwareForNValue(q, Force);
}

// Asks which hardware the calculated force at the column's foot calls for and tests it for kind 13
// or 14. The query is fixed to floor 1, unlike BestKind, which reads the member's floor.
bool NeedsTensionHardware(const BuildingModel& Building, int Scheme, const TKeisanMain* R, Integer Column) {
    if (Scheme != 4 || Column <= 0 || !HaveResults(R)) return false;
    TColumnEndQuery q;
    MakeColumnEndQuery(1, 0, 0, q, 0, 0);
    const double f = RequiredForce(Building, R, Column, false);
    const int32_t kind = Building.CalcKind == cCalcKindAllowable ? ChooseColumnHardwareForTension(q, f) : ChooseColumnHardwareForNValue(q, f);
    return kind == 13 || kind == 14;
}

// Per item and slot: -1, or a key the sill rule fixed in advance.
using TPresets = std::vector<std::array<Integer, 2>>;

TPresets PresetSillLevelKeys(BuildingModel& Building, const THost457& H, const TJunctionList& List,
                             const TPoint2D& Start) {
    // One entry more than the list, because junctions count from 1; entry 0 is unused.
    TPresets preset(static_cast<size_t>(List.Count()) + 1, {-1, -1});
    if (FirstBeamCode(100) < 0 || FirstBeamCode(101) < 0) return preset;
    auto sunk = [&](const TJunctionItem& It, size_t S) {
        return EqualEps(It.Level[S], -4800, kEps) && It.MemberId[S] > 0 &&
               GetMemberCategory(Building, It.MemberId[S]) == kCategorySleeper;
    };
    BuildingModel& md = Building;
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        if (!sunk(it, 0) && !sunk(it, 1)) continue;
        const TPoint2D p = Pt_Polar(Start, H.Angle, it.Pos);
        // The key stays 100 when no NunoKiso record covers the point. The first one that does
        // decides, so table order matters where two overlap. A width of 15000 gives 101, one of
        // exactly 12000 gives 100.
        Integer key = 100;
        for (int32_t i = 1; i <= md.NunoKiso.Count(); ++i) {
            const TNunoKisoRec f = md.NunoKiso[i];
            const TSegment2D l = f.Line;
            const double len = Distance2D(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
            if (len <= kEps) continue;
            // Distance from P1 along the line to the point's projection. Projections at or beyond
            // either end are rejected, and lines without length were skipped above because they
            // would divide by zero.
            const double t = ((p.X - l.P1.X) * (l.P2.X - l.P1.X) + (p.Y - l.P1.Y) * (l.P2.Y - l.P1.Y)) / len;
            if (!LessEps(0, t, kEps) || !LessEps(t, len, kEps)) continue;
            const double width = f.Width;
            if (DistancePointSegment(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, p.X, p.Y) > width / 2 + kEps) continue;
            key = LessEps(12000, width, kEps) ? 101 : 100;
            break;
        }
        // One sunk sleeper sets the key for both sides if both lie 48 mm down; the category is not
        // asked again. A side at another level keeps -1.
        for (size_t s = 0; s < 2; ++s)
            if (EqualEps(it.Level[s], -4800, kEps)) preset[static_cast<size_t>(n)][s] = key;
    }
    return preset;
}

// 0 when the host sits on Other, 1 when Other sits on the host, else -1.
int StackRelation(const BuildingModel& Building, Integer Host, Integer Other) {
    // Heights at the S end decide, so a sloping member is judged there and not where the two meet.
    TBuzaiInfoRec h, o;
    GetMemberInfo(Building, Host, h);
    GetMemberInfo(Building, Other, o);
    if (EqualEps(h.ZBotS, o.ZTopS, kEps)) return 0;
    if (EqualEps(o.ZBotS, h.ZTopS, kEps)) return 1;
    return -1;
}

// The step variant of HangerKeyByDepth: {steps, variant} pairs per host
// class band and rank 2..4.
struct TStepVariant {
    int Steps, Variant;
};
// The step count must match exactly, else the variant is 0. Host class 7 with rank 3 reads the
// second cell of k678, where 1 step gives 2 and 2 steps give 4. Classes below 3 or above 15 fall
// to kOther, which answers for 0 steps alone.
int StepVariant(Byte HostClass, Byte Rank, Byte Steps) {
    using TCell = std::vector<TStepVariant>;
    struct TBand {
        TCell R2, R3, R4;
    };
    static const TBand k3{{{0, 2}}, {{0, 4}}, {{0, 4}}};
    static const TBand k45{{{1, 2}}, {{0, 2}, {1, 4}}, {{0, 3}, {1, 4}}};
    static const TBand k678{{{2, 2}}, {{1, 2}, {2, 4}}, {{0, 2}, {1, 3}, {2, 4}}};
    static const TBand k910{{{3, 2}}, {{2, 2}, {3, 3}}, {{1, 2}, {2, 3}, {3, 4}}};
    static const TBand k11{{{4, 2}}, {{3, 2}, {4, 4}}, {{2, 2}, {3, 3}, {4, 5}}};
    static const TBand kOther{{{0, 2}}, {{0, 3}}, {{0, 5}}};
    const TBand* b = &kOther;
    if (HostClass == 3) b = &k3;
    else if (HostClass == 4 || HostClass == 5) b = &k45;
    else if (HostClass >= 6 && HostClass <= 8) b = &k678;
    else if (HostClass == 9 || HostClass == 10) b = &k910;
    else if (HostClass >= 11 && HostClass <= 15) b = &k11;
    const TCell* c = Rank == 2 ? &b->R2 : Rank == 3 ? &b->R3 : Rank == 4 ? &b->R4 : nullptr;
    if (!c) return 0;
    for (const TStepVariant& v : *c)
        if (v.Steps == Steps) return v.Variant;
    return 0;
}

// The host may slope, so top and bottom are interpolated at the point; the floor is that of the
// host's S end.
TPoint2D HostPoint(const BuildingModel& Building, Integer Host, double Angle, double Position, double& Top,
                   double& Bottom, Byte& Floor) {
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    const TPoint2D p = Pt_Polar(h.P1, Angle, Position);
    Top = InterpolateAlongSegment(h.P1.X, h.P1.Y, h.ZTopS, h.P2.X, h.P2.Y, h.ZTopE, p.X, p.Y);
    Bottom = InterpolateAlongSegment(h.P1.X, h.P1.Y, h.ZBotS, h.P2.X, h.P2.Y, h.ZBotE, p.X, p.Y);
    Floor = h.FloorS;
    return p;
}

bool IsObliqueDepth(double D) {
    for (double mm : {180.0, 210.0, 240.0, 270.0})
        if (EqualEps(D, mm * 100, kEps)) return true;
    return false;
}

// Owner becomes the record's partner. PlaceMemberHardware457 reads the reference depth in Real161
// back to locate the bolt holes, so code and depth must be written together.
void WriteHanger(BuildingModel& Building, Integer Rec, Integer Owner, Integer Code) {
    const TMetalData* row = BeamRowOf(Code);
    TKanaRec k = Kana(Building, Rec);
    k.Partner = Owner;
    k.Values.set(0, static_cast<Double>(Code));
    k.Values.set(1, 0);
    k.Real161 = row ? static_cast<Double>(row->GetInt(TBeamHardwareColumns::ReferenceDepth)) : 0;
    Store(Building, Rec, k);
}

// Leaves Partner as it was, unlike WriteHanger.
void WriteColumn(BuildingModel& Building, Integer Rec, Integer Code, double S2, double S3, double T3) {
    TKanaRec k = Kana(Building, Rec);
    k.Values.set(0, static_cast<Double>(Code));
    k.Values.set(1, S2);
    k.Values.set(2, S3);
    k.Real161 = T3;
    Store(Building, Rec, k);
}

// A column slot that may be written: a member, its record, unlocked, code 1.
Integer WritableSlot(BuildingModel& Building, const TJunctionItem& It, size_t S) {
    if (It.MemberId[S] <= 0 || It.EndLocked[S] != 0) return 0;
    return HardwareJointOf(Building, It.MemberId[S], It.MemberEnd[S]);
}

// Value is an absolute height; the error list gets it relative to the level of the member's floor.
void ReportMemberError(BuildingModel& Building, TStringList* Errors, Byte Row, Integer Member, double Value) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    AddPlacementError(Errors, Row, Member, m.P1, Value - Building.LevelHeight(m.FloorS), m.FloorS);
}

}  // namespace

// A single row of kind 2 to 8 is enough; the whole range need not be present.
bool HasBeamKeys2To8() {
    const TList_MetalData* m = gMastBeamMetal.get();
    if (!m) return false;
    for (int i = 0; i < m->Count(); ++i) {
        const TMetalData* r = m->Get(i);
        if (r && r->GetKind(TBeamHardwareColumns::Kind) >= 2 && r->GetKind(TBeamHardwareColumns::Kind) <= 8) return true;
    }
    return false;
}

// With a record number, the hardware stored at the foot is judged. With 0, the settings default
// for a member above the host is judged instead, so callers pass 0 when the stored hardware should
// not count.
bool IsTensionColumnHardware(BuildingModel& Building, Integer FootRec, Integer Member,
                             const TMetalPlaceSettings& Settings) {
    auto tension = [](const TMetalData* r) {
        return r && (r->GetKind(TColumnHardwareColumns::Kind) == 13 || r->GetKind(TColumnHardwareColumns::Kind) == 14);
    };
    if (FootRec > 0) return tension(ColumnRowOf(Kana(Building, FootRec).Values.get(0)));
    const Integer cat = ColumnCategory(Building, Member, true);
    if (cat == 0) return false;
    return tension(ColumnRowOf(SettingsEntry(Settings, cat)));
}

Integer HangerKeySimple(BuildingModel& Building, Integer FootRec, bool Above, Integer AboveMember,
                        const TMetalPlaceSettings& Settings) {
    if (!Above) return 2;
    return IsTensionColumnHardware(Building, FootRec, AboveMember, Settings) ? 8 : 6;
}

// Tension hardware on the column above overrides the depth and gives key 8. Otherwise the size
// rank is the tens digit and a variant, used when a column stands below, the units digit. Rank 3
// in a class 7 host at level -14000 is 2 steps of 70 mm, variant 4, key 34; without the column
// below it is 30.
Integer HangerKeyByDepth(BuildingModel& Building, Integer FootRec, bool Below, Integer AboveMember,
                         const TMetalPlaceSettings& Settings,
                         double Level, double PartnerDepth, double HostDepth) {
    if (AboveMember > 0 && IsTensionColumnHardware(Building, FootRec, AboveMember, Settings)) return 8;
    const Byte rank = static_cast<Byte>(LookupMetalSizeCode(RoundHalfUpInt(PartnerDepth / 100)));
    int variant = 0;
    if (Below) {
        const Byte steps = static_cast<Byte>(std::abs(DivTol(Level, 7000, 1e-11)));
        variant = StepVariant(GetDepthClass(HostDepth), rank, steps);
    }
    return rank * 10 + variant;
}

// Difference is in tenths of a degree. Depths of 240 and 270 mm use keys 6 higher: 45 degrees
// gives 109 at 180 mm and 115 at 240 mm. An angle or depth outside the lists gives 0.
Integer ObliqueHangerKey(double Difference, double Depth) {
    if (!IsObliqueDepth(Depth)) return 0;
    static constexpr std::array<std::pair<int, Integer>, 6> kKeys{
        {{300, 107}, {450, 109}, {600, 111}, {1200, 112}, {1350, 110}, {1500, 108}}};
    for (const auto& [diff, key] : kKeys)
        if (EqualEps(Difference, diff, kEps))
            return key + (EqualEps(Depth, 24000, kEps) || EqualEps(Depth, 27000, kEps) ? 6 : 0);
    return 0;
}

// Returns how far the last hole within the host lies above its lower edge. With Offset 0, Depth
// 24000 and steps of 50, 60 and 60 mm the holes lie at 50, 110 and 170, so the answer is 24000 -
// 17000 = 7000. The catalogue counts in mm, the arguments in hundredths.
double HangerPositionOffset(double Code, double Depth, double Offset) {
    const TMetalData* p = BeamRowOf(Code);
    if (!p) return kNoOffset;
    const TMetalData row = *p;
    // The position table holds ten: a larger count is a data error.
    const int n = std::clamp<Integer>(row.GetInt(TBeamHardwareColumns::Holes), 0, TMetalData::cPos);
    std::array<double, TMetalData::cPos> at{};
    double run = Offset / 100;
    for (int i = 0; i < n; ++i) {
        run += row.GetPosA(i).Y;
        at[static_cast<size_t>(i)] = run;
    }
    for (int i = n - 1; i >= 0; --i)
        if (100 * at[static_cast<size_t>(i)] < Depth) return Depth - 100 * at[static_cast<size_t>(i)];
    return kNoOffset;
}

// Finds the shift that brings a hole of the column hardware to the beam bolt at Offset. Holes less
// than 30 mm away are compared by the size of the shift they need; a lone hole at 7000 with Offset
// 8500 gives 1500. An unknown code gives 0 and not kNoOffset, as callers store the result
// directly.
double ColumnPositionOffset(bool DepthSide, double Code, double Depth, double Offset) {
    const TMetalData* p = ColumnRowOf(Code);
    if (!p) return 0;
    const TMetalData row = *p;
    const int n = std::clamp<Integer>(row.GetInt(TColumnHardwareColumns::HeadHoles), 0, TMetalData::cPos);
    double result = 0, run = 0;
    for (int i = 0; i < n; ++i) {
        run += row.GetPosB(i).Y;
        const double at = 100 * run;
        if (!(at < Depth)) continue;
        // Offset is measured from the host's lower edge. With DepthSide the holes count from the
        // upper edge, so their distance is turned round first.
        const double cand = DepthSide ? Depth - at : at;
        if (!LessEps(std::fabs(cand - Offset), 3000, kEps)) continue;
        const double shift = Offset - cand;
        if (IsZeroEps(result) || std::fabs(shift) < std::fabs(result)) result = shift;
    }
    return result;
}

// The height is taken on the host at the junction, at its top or bottom edge, and reported
// relative to the host's floor level. Without an error list nothing is done.
void ReportLevelErrorAtSide(BuildingModel& Building, const THost457& H, Byte Row, bool TopEdge, Integer Member,
                            double Position) {
    if (!H.Errors) return;
    double top = 0, bottom = 0;
    Byte floor = 0;
    const TPoint2D p = HostPoint(Building, H.Host, H.Angle, Position, top, bottom, floor);
    const double value = (TopEdge ? top : bottom) - Building.LevelHeight(floor);
    AddPlacementError(H.Errors, Row, Member, p, value, floor);
}

void ReportLevelError(BuildingModel& Building, const THost457& H, Byte Row, Integer Member, double Position) {
    ReportLevelErrorAtSide(Building, H, Row, true, Member, Position);
}

// Handles one junction at a time: hangers for the beams in slots 0 and 1, then their counterbores,
// then hardware for the column below in slot 2 and above in slot 3. H.Settings must be set, as it
// is read without a check; Results and Errors may be null.
void PlaceMemberHardware457(BuildingModel& Building, const THost457& H, const TJunctionList& List) {
    const TMetalPlaceSettings& S = *H.Settings;
    const Integer hostCat = GetMemberCategory(Building, H.Host);
    const bool simple = HasBeamKeys2To8() && (hostCat == kCategorySill || hostCat == kCategorySleeper) && H.Scheme == 4;
    const bool oblique = HasSchemeKindMetals(H.Scheme);
    Double hostAngle10 = 0;
    GetMemberAngle(Building, H.Host, hostAngle10);
    TBuzaiInfoRec host;
    GetMemberInfo(Building, H.Host, host);
    // Presets exist for sill hosts alone. Other hosts get a table of the same size filled with -1,
    // so the loop can index it alike and the rules below choose the key.
    const TPresets preset = hostCat == kCategorySill ? PresetSillLevelKeys(Building, H, List, host.P1)
                                                     : TPresets(static_cast<size_t>(List.Count()) + 1, {-1, -1});
    const bool forces = HaveResults(H.Results) && H.NValueOption != 0;
    const double s3 = OnAxisY(H.Angle) ? 1.0 : 0.0;

    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        // Collected over both beams for the column part below: the largest hole count, and the
        // least distance from a last hole to the host's lower edge. They must start afresh at each
        // junction.
        Integer holes = 0;
        double smallest = 0;
        std::array<Integer, 2> recs{};

        for (size_t s = 0; s < 2; ++s) {
            const Integer m = it.MemberId[s];
            double d = Depth(Building, m);
            if (H.Scheme == 5 && GreaterEps(d, H.Depth, kEps)) d = H.Depth;
            Integer foot = EndJointRecord(Building, it.MemberId[3], it.MemberEnd[3]);
            if (NeedsTensionHardware(Building, H.Scheme, H.Results, it.MemberId[3]) && H.NValueOption != 0) {
                if (foot > 0) {
                    TKanaRec k = Kana(Building, foot);
                    // Written before the key is chosen, because the hanger key rules read this
                    // record to see whether the column carries tension hardware.
                    k.Values.set(0, static_cast<Double>(FirstColumnCode(13)));
                    Store(Building, foot, k);
                }
            } else if (it.EndLocked[3] == 0) {
                // The present content of an unlocked foot must not count; 0 makes the key rules
                // use the settings default.
                foot = 0;
            }

            Integer key = preset[static_cast<size_t>(n)][s];
            if (key <= -1) {
                key = 0;
                if (H.Scheme == 7) {
                    if (LessEps(H.Depth, 36000, kEps) && GreaterEps(d, H.Depth, kEps)) d = H.Depth;
                    const Integer rank = LookupMetalSizeCode(RoundHalfUpInt(d / 100));
                    if (rank > 0) {
                        // Depths from 390 up to 420 mm, and from 450 up to 451 mm, take the units
                        // digit 3, others 2.
                        const bool odd = (LessEqEps(39000, d, kEps) && LessEps(d, 42000, kEps)) ||
                                         (LessEqEps(45000, d, kEps) && LessEps(d, 45100, kEps));
                        key = rank * 10 + (odd ? 3 : 2);
                    }
                    auto atLeast = [](double a, double b) { return LessEqEps(b, a, kEps); };
                    auto below = [](double a, double b) { return LessEps(a, b, kEps); };
                    Byte row = 0;
                    // Hosts from 360 mm fall into bands of 30 mm, and a beam that reaches the next
                    // band is reported. A 370 mm host with a 400 mm beam gives row 131, and the
                    // key goes back to 0.
                    if (atLeast(H.Depth, 36000) && below(H.Depth, 39000)) {
                        if (atLeast(d, 39000)) row = 131;
                    } else if (atLeast(H.Depth, 39000) && below(H.Depth, 42000)) {
                        if (atLeast(d, 42000)) row = 132;
                    } else if (atLeast(H.Depth, 42000) && below(H.Depth, 45000)) {
                        if (atLeast(d, 45000)) row = 133;
                    }
                    if (row != 0 && m > 0) {
                        ReportLevelError(Building, H, row, m, it.Pos);
                        key = 0;
                    }
                    if (m > 0 && atLeast(H.Depth, 36000) && atLeast(d, 36000) && atLeast(H.Depth - d, 9000)) {
                        ReportLevelError(Building, H, 134, m, it.Pos);
                        key = 0;
                    }
                } else if (simple) {
                    key = HangerKeySimple(Building, foot, it.MemberId[3] > 0, it.MemberId[3], S);
                } else {
                    key = HangerKeyByDepth(Building, foot, it.MemberId[2] > 0, it.MemberId[3], S, it.Level[s], d,
                                           H.Depth);
                }
                if (oblique && m > 0) {
                    Double a = 0;
                    GetMemberAngle(Building, m, a);
                    // A member joined by its end 1 is turned by 180 degrees, so the angle is taken
                    // from the joined end in both cases.
                    if (it.MemberEnd[s] == 1) a = FloatModTol(a + 1800, 3600, 1e-7);
                    double diff = a - hostAngle10;
                    if (diff < 0) diff += 3600;
                    // Side 0 is taken back by 180 degrees so that one key table serves both sides.
                    // With the host at 0, an angle of 2250 there becomes 450, like 450 on side 1.
                    if (s == 0) diff -= 1800;
                    // Multiples of 90 degrees keep the key found above. Others use the member's
                    // own depth, not d, which may have been cut to the host's.
                    if (!IsZeroEps(FloatModTol(diff, 900, 1e-4))) key = ObliqueHangerKey(diff, Depth(Building, m));
                }
            }

            const Integer rec = EndJointRecord(Building, m, it.MemberEnd[s]);
            recs[s] = rec;
            Integer code = -1;
            if (m > 0 && rec > 0 && it.EndLocked[s] == 0) {
                code = FirstBeamCode(key);
                if (Kana(Building, rec).Code == 1 && code > -1) {
                    // The old partner must be read before WriteHanger replaces it. In scheme 7 a
                    // record whose partner sits on this host is left as it is, and its holes do
                    // not count.
                    if (H.Scheme == 7 && StackRelation(Building, H.Host, Kana(Building, rec).Partner) == 1) code = -1;
                    if (code > -1) WriteHanger(Building, rec, H.Host, code);
                }
            } else if (rec > 0) {
                // A locked end keeps its hanger, yet the holes still count for the column hardware
                // below.
                code = static_cast<Integer>(std::lround(Kana(Building, rec).Values.get(0)));
            }
            if (code >= 0) {
                if (const TMetalData* row = BeamRowOf(code))
                    holes = std::max(holes, row->GetInt(TBeamHardwareColumns::Holes));
                // Real161 holds the reference depth, which WriteHanger has to store first for a
                // new hanger. Subtracting the level places the holes of a lower beam deeper in the
                // host: level -3000 moves them 30 mm down.
                const double cand = HangerPositionOffset(code, H.Depth, Kana(Building, rec).Real161 - it.Level[s]);
                if (IsZeroEps(smallest) || GreaterEps(smallest, cand, kEps)) smallest = cand;
            }
        }

        if (H.Scheme == 4 || H.Scheme == 5) {
            const TPoint2D p = Pt_Polar(host.P1, H.Angle, it.Pos);
            const double z = InterpolateAlongSegment(host.P1.X, host.P1.Y, host.ZTopS, host.P2.X, host.P2.Y,
                                                     host.ZTopE, p.X, p.Y);
            std::array<Integer, 2> idx{recs[0] > 0 && Kana(Building, recs[0]).Code == 1 ? recs[0] : 0,
                                       recs[1] > 0 && Kana(Building, recs[1]).Code == 1 ? recs[1] : 0};
            MarkEndCounterbores(Building, idx, {it.MemberId[0], it.MemberId[1]},
                                {static_cast<Byte>(it.MemberEnd[0]), static_cast<Byte>(it.MemberEnd[1])},
                                {it.Level[0], it.Level[1]}, {it.EndLocked[0], it.EndLocked[1]}, 2, z, p.X, p.Y);
        }

        Integer through = -1;
        // With columns below and above a class 2 or 3 host, one through fitting serves both. Class
        // 3 takes kind 6 with fewer than two hanger holes and kind 7 from two up. If the catalogue
        // has no such row, the ends are handled singly further down.
        if (it.MemberId[2] > 0 && it.MemberId[3] > 0) {
            const Byte cls = GetDepthClass(H.Depth);
            if (cls == 2) through = FirstColumnCode(5);
            else if (cls == 3) through = FirstColumnCode(holes < 2 ? 6 : 7);
        }
        if (through > 0) {
            // One fitting serves both ends, so the larger of the two forces counts.
            const double force = std::max(RequiredForce(Building, H.Results, it.MemberId[2], true),
                                          RequiredForce(Building, H.Results, it.MemberId[3], false));
            if (forces && HardwareLacks(Building, through, force)) {
                ReportLevelErrorAtSide(Building, H, 80, true, it.MemberId[2], it.Pos);
            } else {
                if (const Integer r = WritableSlot(Building, it, 2))
                    WriteColumn(Building, r, through, 1, s3, ColumnPositionOffset(true, through, H.Depth, smallest));
                if (const Integer r = WritableSlot(Building, it, 3)) WriteColumn(Building, r, through, 2, s3, 0);
            }
            // Reached after the error as well: the loop below would otherwise put single fittings
            // at the same ends.
            continue;
        }

        for (size_t s = 2; s < 4; ++s) {
            const Integer m = it.MemberId[s];
            if (m <= 0) continue;
            const bool head = s == 2;
            Integer kind = 1;
            const Integer cat = ColumnCategory(Building, m, !head);
            if (cat != 0)
                if (const TMetalData* r = ColumnRowOf(SettingsEntry(S, cat)))
                    kind = r->GetKind(TColumnHardwareColumns::Kind);
            bool overridden = false;
            if ((H.Scheme == 4 || H.Scheme == 5) && head) {
                // At a column head the hanger holes can dictate the kind, whatever the settings
                // say. In a class 8 host two holes give 4 and three give 3; combinations not
                // listed keep the kind from the settings.
                const Byte cls = GetDepthClass(H.Depth);
                Integer k = 0;
                if (cls == 3) k = holes == 1 ? 4 : holes > 1 ? 3 : 0;
                else if (cls == 6) k = holes == 2 ? 4 : 0;
                else if (cls == 8) k = holes == 2 ? 4 : holes > 2 ? 3 : 0;
                if (k != 0) {
                    kind = k;
                    overridden = true;
                }
            }
            if (forces) {
                const double force = RequiredForce(Building, H.Results, m, head);
                if (force > 0 && HardwareLacks(Building, FirstColumnCode(kind), force)) {
                    // A kind dictated by the holes is not exchanged for a stronger one, so a
                    // shortfall is reported as row 81 and nothing is written. A kind from the
                    // settings is replaced by the one the force calls for, with row 82 if there is
                    // none.
                    if (overridden) {
                        kind = 0;
                        ReportLevelErrorAtSide(Building, H, 81, head, m, it.Pos);
                    } else {
                        kind = BestKind(Building, m, head, force);
                        if (kind == 0) ReportLevelErrorAtSide(Building, H, 82, head, m, it.Pos);
                    }
                }
            }
            const Integer code = kind == 0 ? -1 : FirstColumnCode(kind);
            if (code < 0) continue;
            // The shift applies at the head, where the fitting meets the beam bolts, and stays 0
            // at the foot.
            if (const Integer r = WritableSlot(Building, it, s))
                WriteColumn(Building, r, code, 0, s3, head ? ColumnPositionOffset(false, code, H.Depth, smallest) : 0);
        }
    }
}

// Fits the host's bolts at the roof crossings with kind 100. The host's record gets code,
// direction and Params 4; a counterpart found by bolt number gets the code, Params 4 and the
// opposite Side. Where the host's record has a Code other than 1, both are left alone.
void SetBoltHardware457(BuildingModel& Building, Integer Host, const TRoofCrossings& Crossings, double Angle) {
    const Integer code = FirstColumnCode(100);
    if (code < 0) return;
    const double dir = OnAxisY(Angle) ? 1.0 : 0.0;
    auto& bolts = Building.Bolts;
    for (int c = 1; c <= Crossings.Count(); ++c) {
        const Integer b = FindBoltAtPoint(Building, Host, Crossings.Item(c).Point, 255);
        if (b == 0) continue;
        TBoltRec r = bolts[b];
        if (r.Code != 1) continue;
        r.Params.set(0, static_cast<Double>(code));
        r.Params.set(2, dir);
        r.Params.set(4, 1);
        bolts[b] = r;
        const Integer o = FindBoltOther(Building, r.Code, r.BoltNo, Host);
        if (o == 0) continue;
        TBoltRec q = bolts[o];
        q.Params.set(0, static_cast<Double>(code));
        q.Params.set(4, 1);
        q.Side = r.Side == 0 ? 1 : 0;
        bolts[o] = q;
    }
}

// Does not go through WriteHanger, because Values 1 must carry PartnerFirst and Real161 must be 0,
// not the reference depth.
void PlaceEndHardware45(BuildingModel& Building, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    const Integer code = FirstBeamCode(1);
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (code < 0 || rec == 0) return;
    TKanaRec k = Kana(Building, rec);
    k.Partner = Partner;
    k.Values.set(0, static_cast<Double>(code));
    k.Values.set(1, PartnerFirst ? 1.0 : 0.0);
    k.Real161 = 0;
    Store(Building, rec, k);
}

// The member shorter in plan gets kind 2, the longer kind 1, so a second call with Partner and
// Host exchanged gives the other kind. Both kinds must be in the catalogue, or neither is written.
void PlaceEndHardware7(BuildingModel& Building, Byte End, Integer Partner, Integer Host) {
    const Integer one = FirstBeamCode(1), two = FirstBeamCode(2);
    const Integer rec = HardwareJointOf(Building, Host, End);
    if (one < 0 || two < 0 || rec == 0) return;
    TBuzaiInfoRec h, p;
    GetMemberInfo(Building, Host, h);
    GetMemberInfo(Building, Partner, p);
    const double lh = Distance2D(h.P1.X, h.P1.Y, h.P2.X, h.P2.Y);
    const double lp = Distance2D(p.P1.X, p.P1.Y, p.P2.X, p.P2.Y);
    Integer key = 1;
    if (LessEps(lh, lp, kEps)) {
        key = 2;
    } else if (!GreaterEps(lh, lp, kEps)) {
        // Equal lengths need a rule that gives opposite answers from the two sides. Seen from the
        // point halfway between two differing midpoints, the members lie in opposite directions,
        // and the one at the smaller angle gets kind 2.
        const TPoint2D mh = Pt_Mid(h.P1, h.P2), mp = Pt_Mid(p.P1, p.P2), c = Pt_Mid(mh, mp);
        if (LessEps(Pt_Angle(c.X, c.Y, mh.X, mh.Y), Pt_Angle(c.X, c.Y, mp.X, mp.Y), kEps)) key = 2;
    }
    WriteHanger(Building, rec, Partner, key == 1 ? one : two);
}

void CheckColumnLevels457(BuildingModel& Building, int Scheme, const TMetalPlaceSettings& Settings, TStringList* Errors,
                          const TJunctionList& List, Integer Column) {
    // Starts from the settings; HipValleyOverColumn may change it through the reference, and its
    // return value is not needed here.
    int32_t side = Settings.ColumnWinLose;
    if (Scheme == 4 || Scheme == 5) HipValleyOverColumn(Building, Column, side);
    const bool oblique = HasSchemeKindMetals(Scheme);
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    for (int n = 1; n <= List.Count(); ++n) {
        TJunctionItem it = List.Item(n);
        if (Scheme == 7) {
            std::array<double, 4> d{};
            // A missing beam counts as 9999 mm deep, so it cannot pass for one under 150 mm.
            for (size_t s = 0; s < 4; ++s) d[s] = it.MemberId[s] > 0 ? Depth(Building, it.MemberId[s]) : 999900;
            const bool x = LessEps(d[0], 15000, kEps) || LessEps(d[2], 15000, kEps);
            const bool y = LessEps(d[1], 15000, kEps) || LessEps(d[3], 15000, kEps);
            // Shallow beams in both directions are reported. Clearing the members in this local
            // copy makes the loops below pass over the junction, while the list itself stays
            // intact.
            if (x && y) {
                ReportMemberError(Building, Errors, 145, Column, c.ZTopS + it.Pos);
                it.MemberId = {};
            }
        }
        std::array<Integer, 4> flag{};
        // The flag becomes the units digit of the key, on face 0 alone: rank 2 gives 21 there
        // instead of 20.
        if (side == 1 && (it.MemberId[1] > 0 || it.MemberId[3] > 0)) flag[0] = 1;
        std::array<bool, 4> slant{};
        if (oblique) {
            bool even = false, odd = false;
            for (size_t s = 0; s < 4; ++s) {
                if (it.MemberId[s] <= 0) continue;
                Double a = 0;
                GetMemberAngle(Building, it.MemberId[s], a);
                if (IsZeroEps(FloatModTol(a, 900, 1e-4))) continue;
                slant[s] = true;
                (s % 2 == 0 ? even : odd) = true;
            }
            // Slanted beams in both directions leave the junction without new hardware. With one
            // direction slanted, the flag follows that direction and no longer side.
            if (even && odd) continue;
            if (even || odd) {
                flag = {};
                if (odd) flag[0] = 1;
            }
        }
        std::array<Integer, 4> recs{};
        for (size_t s = 0; s < 4; ++s) {
            const Integer m = it.MemberId[s];
            if (m <= 0) continue;
            const double d = Depth(Building, m);
            Integer key = LookupMetalSizeCode(RoundHalfUpInt(d / 100)) * 10 + flag[s];
            if (oblique && slant[s]) {
                Double a = 0;
                GetMemberAngle(Building, m, a);
                if (it.MemberEnd[s] == 1) a = FloatModTol(a + 1800, 3600, 1e-7);
                static constexpr std::array<double, 4> kFace{1800, 2700, 0, 900};
                // Measured from a reference angle per face, with negative results wrapped: 300 on
                // face 1 gives 300 - 2700 + 3600 = 1200, or 120 degrees, which is key 112 at 180
                // mm depth.
                double diff = a - kFace[s];
                if (diff < 0) diff += 3600;
                key = ObliqueHangerKey(diff, d);
            }
            const Integer rec = HardwareJointOf(Building, m, it.MemberEnd[s]);
            // Stored before the lock test, so locked ends still reach the counterbore step.
            recs[s] = rec;
            if (rec == 0 || it.EndLocked[s] != 0) continue;
            const Integer code = FirstBeamCode(key);
            if (code < 0) continue;
            WriteHanger(Building, rec, Column, code);
        }
        if (Scheme == 4 || Scheme == 5) {
            const double z = c.ZTopS + it.Pos;
            for (size_t p = 0; p < 2; ++p) {
                const size_t q = p + 2;
                MarkEndCounterbores(Building, {recs[p], recs[q]}, {it.MemberId[p], it.MemberId[q]},
                                    {static_cast<Byte>(it.MemberEnd[p]), static_cast<Byte>(it.MemberEnd[q])},
                                    {it.Level[p], it.Level[q]}, {it.EndLocked[p], it.EndLocked[q]},
                                    static_cast<int>(p), z, c.P1.X, c.P1.Y);
            }
        }
    }
}

// Puts the same code at both ends, marked 1 on the lower member's end 1 and 2 on the upper one's
// end 0. The upper member's category picks the settings default; where that yields -1, kind 8 is
// used.
void PlaceColumnEndKind8(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Lower, double Offset,
                         Integer Upper) {
    Integer cat = 0;
    switch (GetMemberCategory(Building, Upper)) {
        case kCategoryColumn: cat = 2; break;
        case kCategoryReinforcing: cat = 4; break;
        case kCategoryStrut: cat = 6; break;
        default: break;
    }
    Integer code = cat != 0 ? SettingsEntry(Settings, cat) : -1;
    if (code == -1) code = FirstColumnCode(8);
    if (code < 0) return;
    const double s3 = Offset == 900 ? 1.0 : 0.0;
    if (const Integer r = HardwareJointOf(Building, Lower, 1)) WriteColumn(Building, r, code, 1, s3, 0);
    if (const Integer r = HardwareJointOf(Building, Upper, 0)) WriteColumn(Building, r, code, 2, s3, 0);
}

// Classifies how hip and valley members lie over the column's top: 100 when one covers the centre,
// 102 when two diagonal corners are covered, 101 for one corner or two neighbouring ones, -1 for
// none. PlaceHipValleyHead45 uses the result as a catalogue kind. Side can change only with result
// 101.
int32_t HipValleyOverColumn(BuildingModel& Building, Integer Column, int32_t& Side) {
    BuildingModel& md = Building;
    TBuzaiInfoRec c;
    GetMemberInfo(md, Column, c);
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(md, Column, w, d, a);
    std::array<TPoint2D, 5> ring{};
    PointMemberOutline(c.P1, ring, w, d, a);
    // From the leftmost corner (the lowest of equally left ones).
    size_t first = 0;
    // The corners must be numbered from a fixed place, or the meaning of Side would depend on how
    // the column is turned.
    for (size_t i = 1; i < 4; ++i) {
        const TPoint2D& p = ring[i];
        const TPoint2D& f = ring[first];
        if (LessEps(p.X, f.X, kEps) || (EqualEps(p.X, f.X, kEps) && LessEps(p.Y, f.Y, kEps))) first = i;
    }
    std::array<TPoint2D, 4> corner{};
    for (size_t i = 0; i < 4; ++i) corner[i] = ring[(first + i) % 4];
    std::array<bool, 4> marked{};
    const double top = c.ZTopE;
    for (int32_t i = 1; i <= md.Rosu.Count(); ++i) {
        const TRosuRec r = md.Rosu[i];
        if ((r.Kind != kKindSumigi && r.Kind != kKindTanigi) || r.Floor != c.FloorE) continue;
        const double lv = md.LevelHeight(r.Floor);
        const double at = InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, c.P1.X, c.P1.Y) + lv;
        const double thick = SlopeLength(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
        // The column top must lie within the member's thickness, measured down from its upper
        // edge. Roof heights are relative to their floor, which is why lv was added.
        if (!(LessEqEps(top, at, kEps) && GreaterEps(top, at - thick, kEps))) continue;
        std::array<TPoint2D, 5> out{};
        MemberOutline(r.P1, r.P2, r.Width, out, 0, 0);
        out[4] = out[0];
        // Marks add up over the records, so two members covering one corner each count together.
        for (size_t k = 0; k < 4; ++k)
            if (Poly_PointInside(corner[k], out.data(), 4) != 0) marked[k] = true;
        // A covered centre outranks the corners and ends the search at once.
        if (Poly_PointInside(c.P1, out.data(), 4) == 3) return 100;
    }
    // Three or four covered corners contain a diagonal pair and so end here too.
    if ((marked[0] && marked[2]) || (marked[1] && marked[3])) return 102;
    if (!marked[0] && !marked[1] && !marked[2] && !marked[3]) return -1;
    if (FirstColumnCode(101) >= 0) {
        // Corners 0 and 1 give Side 0, corners 1 and 2 give Side 1. A single corner leaves the
        // caller's value.
        if ((marked[0] && marked[1]) || (marked[2] && marked[3])) Side = 0;
        else if ((marked[1] && marked[2]) || (marked[0] && marked[3])) Side = 1;
    }
    return 101;
}

void PlaceHipValleyHead45(BuildingModel& Building, const TMetalPlaceSettings&, Integer Column, double Offset) {
    int32_t side = Offset == 900 ? 1 : 0;
    // side goes in with the value from Offset and may come back changed; the value after this call
    // is the one stored.
    const int32_t kind = HipValleyOverColumn(Building, Column, side);
    if (kind == -1) return;
    const Integer code = FirstColumnCode(kind);
    if (code < 0) return;
    const Integer rec = HardwareJointOrNew(Building, Column, 1);
    if (rec == 0) return;
    WriteColumn(Building, rec, code, 2, side, 0);
}

// The struct borrows settings, errors and results from the run, for the length of this call.
void TScheme457Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double Depth) {
    THost457 h;
    h.Scheme = Run.Scheme;
    h.Settings = &Run.Settings;
    h.Errors = Run.Errors;
    h.Results = Run.Results;
    h.NValueOption = Run.NValueOption;
    h.Host = Host;
    h.Angle = Angle;
    h.Depth = Depth;
    PlaceMemberHardware457(Run.Building, h, Run.Junctions);
    SetBoltHardware457(Run.Building, Host, Run.RoofCrossings, Angle);
}

void TScheme457Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    // Scheme 7 decides from the member lengths and has no use for PartnerFirst.
    if (Run.Scheme == 7) PlaceEndHardware7(Run.Building, End, Partner, Host);
    else PlaceEndHardware45(Run.Building, End, PartnerFirst, Partner, Host);
}

void TScheme457Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    CheckColumnLevels457(Run.Building, Run.Scheme, Run.Settings, Run.Errors, Run.Junctions, Column);
}

void TScheme457Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) {
    if (Run.Scheme == 4 || Run.Scheme == 5) PlaceColumnEndKind8(Run.Building, Run.Settings, Lower, HeadOffset, Upper);
}

void TScheme457Family::PlaceColumnTopRoof(THardwareRun& Run, Integer Column, bool, double HeadOffset) {
    if (Run.Scheme == 4 || Run.Scheme == 5) PlaceHipValleyHead45(Run.Building, Run.Settings, Column, HeadOffset);
}

void InstallScheme457Family() {
    // One static object serves the three schemes, and its methods tell them apart by Run.Scheme.
    // Its address is handed out, so it has to outlive this call.
    static TScheme457Family family;
    for (int s : {4, 5, 7}) SetHardwareSchemeFamily(s, &family);
}
