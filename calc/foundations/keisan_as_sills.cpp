/*
 * Checks the sills lying on the foundation: how the tension of the columns shears and bends a sill
 * between its fixings, and whether the anchor bolts and hold-downs can carry it. CalcSills is the
 * entry; it adds one TBaseInfo to the run's results and fills it in a fixed order, columns, anchor
 * bolts, hold-downs. The bolt pass reads the neighbours, shares and tensions the column pass
 * stored. Column tensions come from Run.Root.ColmJoints, so the joints must be calculated first.
 * Plan points are in hundredths of a millimetre, positions along the sill in mm.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "calc/common/keisan_extract_context.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/records/keisan_sill_results.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kTol = 1e-4;
// An element id is the base of its kind plus a table row counted from 1, so the third bolt is
// kBoltBase + 3. The range tests below therefore leave out the base itself and take in base +
// kOfsBaseStep.
constexpr int32_t kColumnBase = kBaseColumn * kOfsBaseStep;
constexpr int32_t kBoltBase = kBaseAnkBolt * kOfsBaseStep;
constexpr int32_t kHoldDownBase = kBaseHoldDown * kOfsBaseStep;
constexpr Cardinal kSeatedInPartner = 0x1000;  // "相手座堀"
constexpr uint8_t kKindSillCode = 88, kKindColumnCode = 1;

bool IsColumnId(int32_t Id) { return Id > kColumnBase && Id <= kColumnBase + kOfsBaseStep; }
bool IsBoltId(int32_t Id) { return Id > kBoltBase && Id <= kBoltBase + kOfsBaseStep; }

// The sill's line in the positive axis sense, in internal units.
struct TSillLine {
    // S and E are swapped when the member runs backwards, so positions don't depend on the
    // direction of input. A sill without length keeps Ux and Uy at 0; Along then gives 0 for any
    // point and Holds accepts none.
    TPoint2D S{}, E{};
    double Ux = 0, Uy = 0, Length = 0;  // unit direction, length in internal units
    double W = 0;

    explicit TSillLine(const TBuzaiInfoRec& Info) : S(Info.P1), E(Info.P2), W(Info.W) {
        if (IsBackwardDirection(S.X, S.Y, E.X, E.Y)) std::swap(S, E);
        Length = std::hypot(E.X - S.X, E.Y - S.Y);
        if (Length > 0) Ux = (E.X - S.X) / Length, Uy = (E.Y - S.Y) / Length;
    }
    // Along the line from S, in mm.
    double Along(const TPoint2D& P) const { return ((P.X - S.X) * Ux + (P.Y - S.Y) * Uy) / 100; }
    // From the centre line, in internal units.
    double Off(const TPoint2D& P) const { return std::fabs(-(P.X - S.X) * Uy + (P.Y - S.Y) * Ux); }
    double LengthMm() const { return Length / 100; }
    // The test of a bolt lying in the sill: strictly inside both ways.
    bool Holds(const TPoint2D& P) const {
        // The two tests use different units: a and LengthMm are in mm, Off and W / 2 in internal
        // units. A bolt standing exactly on an end of the sill is not held, so it is neither a
        // fixing nor checked under this sill.
        const double a = Along(P);
        return GreaterEps(a, 0, kTol) && LessEps(a, LengthMm(), kTol) && LessEps(Off(P), W / 2, kTol);
    }
};

// The flag decides the path of the force. A seated hold-down bears on the sill through its washer;
// one without the flag is checked against the foundation concrete and leaves the sill free of the
// column's tension.
bool SeatedInSill(const THoldDownRec& H) { return (H.Flags & kSeatedInPartner) != 0; }

// A position already in the list keeps its place and takes the new id, so the later caller wins:
// with ids -1 and -1 at 0 and 3640, a column at 0 leaves the column's id and -1. The comparison is
// exact; points a rounding apart remain two fixings. Both lists must stay the same length, since
// an index in one is used in the other.
void AddFixPoint(TList_Double& Positions, TList_Longint& Ids, double Pos, int32_t Id) {
    for (int32_t i = 0; i < Positions.Count(); ++i)
        if (Positions.Items()[i] == Pos) {
            Ids.SetItem(i, Id);
            return;
        }
    Positions.Add(Pos);
    Ids.Add(Id);
}

// Binds the run and the sill, so a call names just the code, the element and the detail. It holds
// the run by reference and must not outlive it.
struct TWarnOf {
    TCalcRun& Run;
    int32_t Sill;
    void operator()(TCalcWarning W, int32_t Element, const std::string& Detail) const {
        Run.Warnings.AddWarning(W, Sill, 1, {}, Detail, 0, Element);
    }
};

// The master values of a bolt into its result record; warnings First..First+8
// for values not above 0.
void TakeBoltMaster(TKeisanBoltCommon& B, const TAnchorBoltMaster& M, const TWarnOf& Warn, TCalcWarning First,
                    int32_t Element, const std::string& Detail) {
    B.SetBarKind(M.Kind);
    B.SetArea(M.Area);
    B.Perimeter = M.Perimeter;
    B.SetBaseStrength(M.BaseStrength);
    // Index 0 holds the long-term values and index 1 the short-term ones, here and in the check
    // results.
    B.SetAllowableCompression(0, M.LongCompression);
    B.SetAllowableTension(0, M.LongTension);
    B.SetAllowableShear(0, M.LongShear);
    B.SetAllowableCompression(1, M.ShortCompression);
    B.SetAllowableTension(1, M.ShortTension);
    B.SetAllowableShear(1, M.ShortShear);
    // The order of this array has to match the order of the nine warning codes that start at
    // First. A long-term tension of 0, for example, sits at index 4 and raises the code four after
    // First.
    const double values[9] = {static_cast<double>(M.Area), static_cast<double>(M.Perimeter), M.BaseStrength,
                              M.LongCompression, M.LongTension, M.LongShear, M.ShortCompression, M.ShortTension,
                              M.ShortShear};
    for (int k = 0; k < 9; ++k)
        if (values[k] <= 0) Warn(WarningAfter(First, k), Element, Detail);
}

// Gives 0 for a strip index out of range, which includes the -1 of FindStripAtPoint, for a master
// that isn't loaded and for an unknown concrete code. The callers turn that 0 into a warning.
double ConcreteStrength(const BuildingModel& Building, int32_t Strip) {
    if (Strip < 0 || Strip >= Building.Lists.Kiso.Count()) return 0;
    double f = 0;
    if (!gMastConku || !gMastConku->GetFloatOfCode(Building.Lists.Kiso.GetItem(Strip).Concrete,
                                                    TConcreteColumns::DesignStrength, f))
        return 0;
    return f;
}

// A shipped install has no shear rows at all: that is said once, by name.
void NoShearRows(TCalcRun& Run, int32_t Id, uint8_t Storey) {
    if (!gMastAnkBoltSen || gMastAnkBoltSen->Count() == 0)
        WarnEmptyMaster(Run.Warnings, "アンカーボルト(せん断)(MastAnkBoltSen.CSV)", Id, Storey);
}

// The shear capacity of the species and bolt code; false when no row has both.
bool BoltShearCapacity(Integer Species, Integer Bolt, double& Qa) {
    Qa = 0;
    if (!gMastAnkBoltSen) return false;
    // The rows are keyed by two columns, so a lookup by code can't be used. The first row with
    // both values wins, and Qa stays 0 when there is none.
    for (int i = 0; i < gMastAnkBoltSen->Count(); ++i) {
        const TMastGeneral& r = *gMastAnkBoltSen->Get(i);
        if (r.GetInt(TAnchorShearColumns::Species) == Species && r.GetInt(TAnchorShearColumns::AnchorBolt) == Bolt) {
            Qa = r.GetInt(TAnchorShearColumns::ShearCapacity);
            return true;
        }
    }
    return false;
}

void StripRing(const BuildingModel& Building, int32_t Strip, TPoint2D (&Ring)[5]) {
    // Keeps just the first of the two outlines; the footing's goes into a local array and is
    // dropped. The footing width is raised to at least the stem's and the offset limited to -1, 0
    // or 1 before the call. Ring has a fifth point, which ConeArea passes on and FindStripAtPoint
    // leaves out.
    const TKiso& k = Building.Lists.Kiso.GetItem(Strip);
    TPoint2D footing[5];
    FoundationStripOutline(Building, Strip, {k.StartX, k.StartY}, {k.EndX, k.EndY}, k.StemWidth,
                           std::max(k.FootingWidth, k.StemWidth), std::clamp<int32_t>(k.CoreOffset, -1, 1),
                           std::span<TPoint2D>(Ring), std::span<TPoint2D>(footing));
}

// One check of a bolt or hold-down: value and flag; the flag's warning when
// it fails in direction 0.
bool Check(double T, double Capacity, double& Value) {
    // A ratio up to 1 plus the tolerance passes: 12000 against 10000 stores 1.2 and returns false.
    // Raising the warning is left to the caller, which knows the code and the direction.
    Value = CapacityRatio(T, Capacity);
    return LessEqEps(Value, 1, kTol);
}

}  // namespace

// An unloaded master or an unknown code gives back the record as constructed, with no warning
// here. TakeBoltMaster then reports whichever of its values are not above 0.
TAnchorBoltMaster LookupAnchorBoltMaster(Integer Code) {
    TAnchorBoltMaster m;
    const int i = gMastAnkBoltHiki ? gMastAnkBoltHiki->IndexOfCode(Code) : -1;
    if (i < 0) return m;
    const TMastGeneral& r = *gMastAnkBoltHiki->Get(i);
    m.Name = r.Name;
    using AB = TAnchorBoltColumns;
    m.Area = r.GetInt(AB::Area), m.Perimeter = r.GetInt(AB::Perimeter);
    m.Kind = static_cast<uint8_t>(r.GetInt(AB::Kind));
    m.LongTension = r.GetFloat(AB::LongTension), m.ShortTension = r.GetFloat(AB::ShortTension);
    m.BaseStrength = r.GetFloat(AB::BaseStrength);
    m.LongCompression = r.GetFloat(AB::LongCompression), m.LongShear = r.GetFloat(AB::LongShear);
    m.ShortCompression = r.GetFloat(AB::ShortCompression);
    m.ShortShear = r.GetFloat(AB::ShortShear);
    return m;
}

// A round bar gets 0.7 times M whatever the concrete. For other bars the two branches meet at F =
// 22.5, where both give 2.25, so the stress doesn't jump; F = 21 with M = 1.5 gives 2.1 * 1.5 =
// 3.15.
double AnchorBondStress(uint8_t Kind, double F, double M) {
    if (Kind == kBarRound) return 0.7 * M;
    return LessEqEps(F, 22.5, kTol) ? F / 10 * M : (F / 25 + 1.35) * M;
}

// The lower limit of 0 keeps a negative strength from making the square root NaN. F = 21 and Ac =
// 1000 give about 1.435 * 600 = 861.
double ConeBreakCapacity(double F, double Ac) { return std::sqrt(std::max(F, 0.0) * 9.8 * 0.01) * (Ac * 0.6); }

// A capacity of 0 can't be divided by: with nothing acting the ratio is 0 and passes, with any
// load it is 9999, a marker that fails each check against 1. CalcSillColumns compares with that
// same number, so the two places have to change together.
double CapacityRatio(double Acting, double Capacity) {
    if (EqualEps(Capacity, 0, kTol)) return EqualEps(Acting, 0, kTol) ? 0 : 9999;
    return Acting / Capacity;
}

// Returns a row counted from 1, so callers test for a result above 0. When several hold-downs name
// the column, the first row is taken.
int32_t FindHoldDownOfColumn(const BuildingModel& Building, Integer ColumnOfsID) {
    const auto& h = Building.HoldDowns;
    for (int32_t i = 1; i <= h.Count(); ++i)
        if (h[i].UpperColumnID == ColumnOfsID) return i;
    return -1;
}

// Returns an index counted from 0, or -1 when no stem outline contains the point. Where strips
// overlap at a crossing, the one with the lowest index is returned, and its concrete is then used
// for the bolt.
int32_t FindStripAtPoint(const BuildingModel& Building, const TPoint2D& P) {
    const int32_t n = Building.Lists.Kiso.Count();
    for (int32_t k = 0; k < n; ++k) {
        TPoint2D ring[5];
        StripRing(Building, k, ring);
        if (PointInPolygon2D(ring, 4, P.X, P.Y) != 0) return k;
    }
    return -1;
}

// Embedment is in internal units here, unlike in the bond capacity, which divides it by 100 first.
// An embedment of 25000 therefore means 250 mm and gives a rectangle 500 mm long, as wide as the
// stem and centred on P along the strip.
double ConeArea(const BuildingModel& Building, int32_t Strip, const TPoint2D& P, double Embedment) {
    if (Strip < 0 || Strip >= Building.Lists.Kiso.Count()) return 0;
    const TKiso& k = Building.Lists.Kiso.GetItem(Strip);
    TPoint2D ring[5];
    StripRing(Building, Strip, ring);
    const double len = std::hypot(k.EndX - k.StartX, k.EndY - k.StartY);
    // Written as negated comparisons so that a NaN is turned away together with 0 and negative
    // values. Without the test on len the unit direction below would divide by 0.
    if (!(len > 0) || !(Embedment > 0)) return 0;
    const double ux = (k.EndX - k.StartX) / len, uy = (k.EndY - k.StartY) / len;
    TPoint2D cone[5];
    MemberOutline({P.X - ux * Embedment, P.Y - uy * Embedment}, {P.X + ux * Embedment, P.Y + uy * Embedment},
                  k.StemWidth, std::span<TPoint2D>(cone), 0, 0);
    TList_Point3D a, b;
    a.AddPoints2D(ring, 5, 0);
    b.AddPoints2D(cone, 5, 0);
    TList_Face3D faces;
    faces.AddPoints(a, 0);
    faces.AddPoints(b, 0);
    faces.Combine(true);
    double sum = 0;
    // The sign of a polygon's area depends on which way its ring runs, hence the absolute value
    // for each face. Dividing by 1e4 turns squared hundredths of a millimetre into mm².
    for (int32_t f = 0; f < faces.Count(); ++f) sum += std::fabs(PolygonArea(faces.Face(f).Count(), faces.Face(f).Items()));
    return sum / 1e4;
}

// Lists the points that hold the sill, in ascending order, with the id of what stands there.
// ExcludedColumn is the column under study; it is left out so that it doesn't count as its own
// neighbour.
void BuildSillFixPoints(const BuildingModel& Building, const TBuzaiInfoRec& Sill, const TDSantei& Member,
                        int32_t ExcludedColumn, TList_Double& Positions, TList_Longint& Ids) {
    const TSillLine line(Sill);
    Positions.Clear();
    Ids.Clear();
    // The two ends come first with id -1, which is neither a column nor a bolt and so counts as
    // unfixed. A column at the start of the line gives exactly 0 and replaces the marker instead
    // of adding a second point.
    Positions.Add(0), Ids.Add(-1);
    Positions.Add(line.LengthMm()), Ids.Add(-1);
    for (int32_t c = 0; c < Member.Connects.Count(); ++c) {
        const TDSanteiConnect con = *Member.Connects.GetItem(c);
        if (!IsColumnId(con.TargetOfsIndex) || con.TargetOfsIndex == ExcludedColumn) continue;
        TBuzaiInfoRec col{};
        FillMemberInfo(Building, con.TargetOfsIndex, col);
        if (col.Kind != kKindColumnCode) continue;
        // A column joined at an end face is placed on that end of the sill's line, not at its own
        // centre. A seated hold-down then overrides this, because the sill is held where the
        // hardware stands.
        TPoint2D p = con.OwnFace == 5 ? line.S : con.OwnFace == 6 ? line.E : col.P1;
        const int32_t h = FindHoldDownOfColumn(Building, col.OfsID);
        if (h > 0) {
            const THoldDownRec rec = Building.HoldDowns[h];
            if (SeatedInSill(rec)) p = rec.Position;
        }
        AddFixPoint(Positions, Ids, line.Along(p), con.TargetOfsIndex);
    }
    const auto& bolts = Building.AnkBolts;
    // Bolts are added after the columns, so a bolt at exactly a column's position takes over that
    // entry.
    for (int32_t r = 1; r <= bolts.Count(); ++r) {
        const TAnkBoltRec b = bolts[r];
        const TPoint2D p{b.X, b.Y};
        if (line.Holds(p)) AddFixPoint(Positions, Ids, line.Along(p), kBoltBase + r);
    }
    // Both lists are exchanged together so that each id stays with its position. CalcSillColumns
    // looks at neighbouring pairs and would pick wrong fixings from an unsorted list.
    const int32_t n = Positions.Count();
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n; ++j)
            if (GreaterEps(Positions.Items()[i], Positions.Items()[j], kTol)) {
                Positions.Exchange(i, j);
                Ids.Exchange(i, j);
            }
}

void CalcSillColumns(TCalcRun& Run, const TBuzaiInfoRec& Sill, const TDSantei& Member, TBaseInfo& Base) {
    const TWarnOf warn{Run, Member.OfsIndex};
    const int32_t mode = Run.Root.RoundingMode;
    for (int32_t c = 0; c < Member.Connects.Count(); ++c) {
        const TDSanteiConnect con = *Member.Connects.GetItem(c);
        if (!IsColumnId(con.TargetOfsIndex)) continue;
        TBuzaiInfoRec col{};
        FillMemberInfo(Run.Building, con.TargetOfsIndex, col);
        if (col.Kind != kKindColumnCode) continue;
        auto info = std::make_unique<TBaseColmInfo>(mode);
        TBaseColmInfo& ci = *info;
        Base.Columns.Add(std::move(info));
        ci.SetColumnIndex(con.TargetOfsIndex);
        ci.SetPos(con.PosMinus);
        ci.SetShearLossRatio(0), ci.SetBendLossRatio(0);
        for (int32_t s = 0; s < Member.Sections.Count(); ++s) {
            const TDSanteiSection* sec = Member.Sections.GetItem(s);
            // Both limits count as inside, so a column on the boundary of two sections looks at
            // both and keeps the larger loss for shear and for bending separately.
            if (LessEqEps(sec->PosMinus, ci.Pos, kTol) && LessEqEps(ci.Pos, sec->PosPlus, kTol)) {
                if (GreaterEps(sec->LossRatioShear, ci.ShearLossRatio, kTol)) ci.SetShearLossRatio(sec->LossRatioShear);
                if (GreaterEps(sec->LossRatioBending, ci.BendLossRatio, kTol)) ci.SetBendLossRatio(sec->LossRatioBending);
            }
        }
        TList_Double pos;
        TList_Longint ids;
        BuildSillFixPoints(Run.Building, Sill, Member, con.TargetOfsIndex, pos, ids);
        for (int side = 0; side < 2; ++side) ci.SetFixKind(side, 0), ci.SetInfo(side, -1), ci.SetDistance(side, 0);
        for (int32_t k = 0; k + 1 < pos.Count(); ++k) {
            const double p0 = pos.Items()[k], p1 = pos.Items()[k + 1];
            // A column standing exactly on an inner fixing lies in two intervals, and the later
            // one overwrites the earlier. With fixings at 0, 900 and 1820 and the column at 900,
            // side 0 becomes the fixing at 900 with distance 0 and side 1 the one at 1820.
            if (!(LessEqEps(p0, ci.Pos, kTol) && LessEqEps(ci.Pos, p1, kTol))) continue;
            for (int side = 0; side < 2; ++side) {
                const int32_t id = ids.Items()[k + side];
                const uint8_t kind = IsColumnId(id) ? 2 : IsBoltId(id) ? 1 : 0;
                ci.SetFixKind(side, kind);
                ci.SetInfo(side, id);
                ci.SetDistance(side, kind != 0 ? std::fabs(ci.Pos - pos.Items()[k + side]) : 0);
            }
        }
        const std::string detail = "土台・柱情報[" + std::to_string(col.Index) + "]";
        const bool fixed0 = ci.GetFixKind(0) != 0, fixed1 = ci.GetFixKind(1) != 0;
        if (!fixed0 && !fixed1) warn(TCalcWarning::SillNoFixing, con.TargetOfsIndex, detail);
        const double d0 = ci.GetDistance(0), d1 = ci.GetDistance(1);
        if (fixed0 && fixed1) {
            // The shares follow the lever rule, so the nearer fixing takes more: distances of 300
            // and 600 give 600 / 900 = 0.667 on side 0 and 0.333 on side 1. The 9999 marker of
            // CapacityRatio is turned into 0, as it would otherwise multiply the tension.
            ci.SetShareRatio(0, CapacityRatio(d1, d0 + d1) == 9999 ? 0 : CapacityRatio(d1, d0 + d1));
            ci.SetShareRatio(1, CapacityRatio(d0, d0 + d1) == 9999 ? 0 : CapacityRatio(d0, d0 + d1));
        } else if (fixed0) {
            ci.SetShareRatio(0, 1), ci.SetShareRatio(1, 0);
        } else {
            ci.SetShareRatio(0, 0), ci.SetShareRatio(1, 1);
        }
        const int32_t j = Run.Root.ColmJoints.IndexOfIdAndFlag(con.TargetOfsIndex, 1);
        // Without a joint result the record stays in the list with its fixings and shares, but no
        // stresses are calculated for it.
        if (j < 0) continue;
        const TColmJoint& joint = *Run.Root.ColmJoints.GetItem(j);
        const int32_t h = FindHoldDownOfColumn(Run.Building, col.OfsID);
        const bool throughHoldDown = h > 0 && !SeatedInSill(Run.Building.HoldDowns[h]);
        // A hold-down that isn't seated, or a joint linked to the foundation, takes the tension
        // past the sill, so the sill itself is checked with 0.
        const double T = throughHoldDown || joint.FoundationLink ? 0 : joint.Bottom->Ta;
        TBaseColmData& d = *ci.Data;
        for (int i = 0; i < 2; ++i) {
            d.SetTension(i, T);
            // Between two fixings the sill acts as a simple beam with T as a point load, and the
            // larger reaction governs. T = 9000 with distances 300 and 600 gives Q = 6000 and M =
            // 9000 * 300 * 600 / 900 = 1800000. With one fixing it is a cantilever: Q = T and M =
            // T times the distance.
            const double Q = fixed0 && fixed1 ? (d0 + d1 > 0 ? T * std::max(d0, d1) / (d0 + d1) : 0)
                             : (fixed0 || fixed1) ? T
                                                  : 0;
            d.SetShearForce(i, Q);
            // The loss ratio is a percentage: 20 leaves 0.8 of the area. The shear stress is Q
            // times the shape factor over what is left, for example 6000 * 1.5 / 11025 = 0.82.
            const double shearArea = (1 - 0.01 * ci.ShearLossRatio) * Base.Area;
            const double ss = shearArea != 0 ? Q * Base.ShapeFactor / shearArea : 0;
            d.SetShearStress(i, ss);
            d.SetShearValue(i, CapacityRatio(ss, Base.AllowableShearFs));
            d.SetShearOk(i, LessEqEps(CapacityRatio(ss, Base.AllowableShearFs), 1, kTol));
            // Both directions receive the same T here, so a warning for direction 0 alone is
            // enough and a second would repeat it.
            if (!d.GetShearOk(i) && i == 0) warn(TCalcWarning::SillShear, con.TargetOfsIndex, detail);
            const double M = fixed0 && fixed1 ? (d0 + d1 > 0 ? T * d0 * d1 / (d0 + d1) : 0)
                             : fixed0         ? T * d0
                             : fixed1         ? T * d1
                                              : 0;
            d.SetMoment(i, M);
            const double z = (1 - 0.01 * ci.BendLossRatio) * Base.SectionModulus;
            const double sb = z != 0 ? M / z : 0;
            d.SetBendStress(i, sb);
            d.SetBendValue(i, CapacityRatio(sb, Base.AllowableBendFb));
            d.SetBendOk(i, LessEqEps(CapacityRatio(sb, Base.AllowableBendFb), 1, kTol));
            if (!d.GetBendOk(i) && i == 0) warn(TCalcWarning::SillBend, con.TargetOfsIndex, detail);
        }
    }
}

// Needs Base.Columns complete, because the required tension of a bolt is put together from the
// shares and tensions stored there. Bolts are chosen by position with the same test as in
// BuildSillFixPoints, so both see the same set.
void CalcSillAnchorBolts(TCalcRun& Run, const TBuzaiInfoRec& Sill, TBaseInfo& Base) {
    const TSillLine line(Sill);
    const TWarnOf warn{Run, Base.SillIndex};
    const double m = Run.Env.ConkFLongBai;
    const auto& bolts = Run.Building.AnkBolts;
    for (int32_t r = 1; r <= bolts.Count(); ++r) {
        const TAnkBoltRec rec = bolts[r];
        const TPoint2D p{rec.X, rec.Y};
        if (!line.Holds(p)) continue;
        const int32_t id = kBoltBase + r;
        const std::string detail = "[" + std::to_string(r) + "]";
        auto item = std::make_unique<TAnkBoltInfo>(Run.Root.RoundingMode);
        TAnkBoltInfo& b = *item;
        Base.AnchorBolts.Add(std::move(item));
        b.SetBoltIndex(id);
        b.SetPos(line.Along(p));
        const TAnchorBoltMaster master = LookupAnchorBoltMaster(rec.TypeCode);
        b.SetName(master.Name);
        TakeBoltMaster(b, master, warn, TCalcWarning::AnchorAreaZero, id, detail);
        b.SetPerimeter(master.Perimeter);
        b.SetAllowableTensionTa(master.ShortTension * master.Area);
        // The washer is a square given by its side in internal units: 4000 is 40 mm and gives 1600
        // mm².
        const double washer = rec.Washer / 100;
        b.SetWasherArea(washer * washer);
        if (b.WasherArea <= 0) warn(TCalcWarning::AnchorWasherAreaZero, id, detail);
        b.SetBearingAllowableTa(Base.AllowableBearingFm * b.WasherArea);
        const int32_t strip = FindStripAtPoint(Run.Building, p);
        b.SetFoundationIndex(strip);
        b.SetConcreteStrengthF(ConcreteStrength(Run.Building, strip));
        if (b.ConcreteStrengthF <= 0) warn(TCalcWarning::AnchorConcreteZero, id, detail);
        b.SetBondFa(AnchorBondStress(master.Kind, b.ConcreteStrengthF, m));
        b.SetBondCapacity(rec.Embedment / 100 * b.Perimeter * b.BondFa);
        if (EqualEps(b.BondCapacity, 0, kTol)) warn(TCalcWarning::AnchorBondCapacityZero, id, detail);
        b.SetConeAreaAc(ConeArea(Run.Building, strip, p, rec.Embedment));
        b.SetConeBreakCapacity(ConeBreakCapacity(b.ConcreteStrengthF, b.ConeAreaAc));
        double qa = 0;
        if (!BoltShearCapacity(Sill.MatCode1, rec.TypeCode, qa)) {
            warn(TCalcWarning::AnchorShearCapacityNotFound, id, detail);
            NoShearRows(Run, Base.SillIndex, 1);
        }
        b.SetAllowableShearQa(qa);
        // The links are indices into Base.Columns, with -1 for none, so that list must not be
        // reordered once they are set.
        b.SetColumnLink1(-1), b.SetColumnLink2(-1);
        b.SetShareRatio1(1), b.SetShareRatio2(1);
        int matches = 0;
        // A bolt can stand between two columns and hold both, so up to two links are kept. The
        // break after a match lets a column count once, with the share of the side on which it
        // found this bolt.
        for (int32_t c = 0; c < Base.Columns.Count() && matches < 2; ++c) {
            const TBaseColmInfo& ci = *Base.Columns.GetItem(c);
            for (int side = 0; side < 2; ++side)
                if (ci.GetInfo(side) == id) {
                    if (matches == 0) b.SetColumnLink1(c), b.SetShareRatio1(ci.GetShareRatio(side));
                    else b.SetColumnLink2(c), b.SetShareRatio2(ci.GetShareRatio(side));
                    ++matches;
                    break;
                }
        }
        const std::string ngDetail = "アンカーボルト情報[" + std::to_string(r) + "]";
        TBoltHdwnData& d = *b.Check;
        for (int i = 0; i < 2; ++i) {
            double T = 0;
            // The two contributions add up: with shares of 0.667 and 0.5 and tensions of 9000 and
            // 6000 the bolt has to carry about 9000.
            if (b.ColumnLink1 >= 0) T += Base.Columns.GetItem(b.ColumnLink1)->Data->GetTension(i) * b.ShareRatio1;
            if (b.ColumnLink2 >= 0) T += Base.Columns.GetItem(b.ColumnLink2)->Data->GetTension(i) * b.ShareRatio2;
            d.SetRequiredT(i, T);
            double v = 0;
            bool ok = Check(T, b.AllowableTensionTa, v);
            d.SetTensionValue(i, v), d.SetTensionOk(i, ok);
            if (!ok && i == 0) warn(TCalcWarning::AnchorTension, id, ngDetail);
            ok = Check(T, b.BearingAllowableTa, v);
            d.SetWasherBearingValue(i, v), d.SetWasherBearingOk(i, ok);
            if (!ok && i == 0) warn(TCalcWarning::AnchorWasherBearing, id, ngDetail);
            ok = Check(T, b.BondCapacity, v);
            d.SetBondValue(i, v), d.SetBondOk(i, ok);
            if (!ok && i == 0) warn(TCalcWarning::AnchorBond, id, ngDetail);
            ok = Check(T, b.ConeBreakCapacity, v);
            d.SetConeBreakValue(i, v), d.SetConeBreakOk(i, ok);
            // The failed flag and its ratio are stored for every bolt, but the warning is raised
            // just for bolts with a hook.
            if (!ok && i == 0 && rec.Hook) warn(TCalcWarning::AnchorCone, id, ngDetail);
        }
    }
    Base.AnchorBolts.Sort();
}

// Checks the hold-downs hosted by this sill. Unlike a bolt, a hold-down receives the whole tension
// of its column instead of a share, so the results of the column pass aren't needed.
void CalcSillHoldDowns(TCalcRun& Run, const TBuzaiInfoRec& Sill, TBaseInfo& Base) {
    const TSillLine line(Sill);
    const TWarnOf warn{Run, Base.SillIndex};
    const double m = Run.Env.ConkFLongBai;
    const BuildingModel& model = Run.Building;
    for (int32_t r = 1; r <= model.HoldDowns.Count(); ++r) {
        const THoldDownRec rec = model.HoldDowns[r];
        if (rec.HostID != Sill.OfsID) continue;
        const int32_t id = kHoldDownBase + r;
        const std::string detail = "[" + std::to_string(r) + "]";
        const bool seated = SeatedInSill(rec);
        auto item = std::make_unique<THdwnInfo>(Run.Root.RoundingMode);
        THdwnInfo& h = *item;
        Base.HoldDowns.Add(std::move(item));
        h.SetHoldDownIndex(id);
        h.SetPos(line.Along(rec.Position));
        // The hardware row names its bolt by code. With unknown hardware the code stays -1 and is
        // looked up as such, so the missing values are reported further on.
        Integer boltCode = -1;
        const int row = gMastHoleDown ? gMastHoleDown->IndexOfCode(rec.HardwareCode) : -1;
        if (row >= 0) {
            h.SetName(gMastHoleDown->Get(row)->Name);
            boltCode = gMastHoleDown->Get(row)->GetInt(THoldDownColumns::Anchor);
        }
        const TAnchorBoltMaster master = LookupAnchorBoltMaster(boltCode);
        h.SetAnchorBoltName(master.Name);
        TakeBoltMaster(h, master, warn, TCalcWarning::HoldDownAreaZero, id, detail);
        h.SetPerimeter(master.Perimeter);
        h.SetAllowableTensionTa(master.ShortTension * master.Area);
        const double washer = rec.WasherSize / 100;
        h.SetWasherArea(washer * washer);
        if (h.WasherArea <= 0) warn(TCalcWarning::HoldDownWasherAreaZero, id, detail);
        h.SetBearingAllowableTa(seated ? Base.AllowableBearingFm * h.WasherArea : 0);
        const int32_t strip = FindStripAtPoint(model, rec.Position);
        h.SetFoundationIndex(strip);
        // Bond, cone and shear belong to a bolt set in the concrete and are filled for that case
        // alone. A seated hold-down has its washer bearing on the sill instead, set above.
        if (!seated) {
            h.SetConcreteStrengthF(ConcreteStrength(model, strip));
            if (h.ConcreteStrengthF <= 0) warn(TCalcWarning::HoldDownConcreteZero, id, detail);
            h.SetBondFa(AnchorBondStress(master.Kind, h.ConcreteStrengthF, m));
            h.SetAnchorEmbedLength(rec.EmbedLength / 100);
            h.SetBondCapacity(h.Perimeter * h.AnchorEmbedLength * h.BondFa);
            h.SetConeAreaAc(ConeArea(model, strip, rec.Position, rec.EmbedLength));
            h.SetConeBreakCapacity(ConeBreakCapacity(h.ConcreteStrengthF, h.ConeAreaAc));
            double qa = 0;
            if (!BoltShearCapacity(Sill.MatCode1, boltCode, qa)) {
                warn(TCalcWarning::HoldDownShearCapacityNotFound, id, detail);
                NoShearRows(Run, Base.SillIndex, 1);
            }
            h.SetAllowableShearQa(qa);
        }
        int32_t column = -1;
        for (int32_t c = 1; c <= model.Columns.Count(); ++c)
            if (model.Columns[c].ID + kColumnBase == rec.UpperColumnID) {
                column = c;
                break;
            }
        // The record is already in the list, so a hold-down without a matching column keeps its
        // capacities and just goes without check results.
        if (column < 0) continue;
        const int32_t j = Run.Root.ColmJoints.IndexOfIdAndFlag(kColumnBase + column, 1);
        const double T = j >= 0 ? Run.Root.ColmJoints.GetItem(j)->Bottom->Ta : 0;
        const std::string ngDetail = "ホールダウン情報[" + std::to_string(r) + "]";
        TBoltHdwnData& d = *h.Check;
        for (int i = 0; i < 2; ++i) {
            d.SetRequiredT(i, T);
            // Each check starts as passed with ratio 0. The checks that don't apply to this type,
            // or all of them when the column has no joint result, then read as fulfilled.
            d.SetTensionValue(i, 0), d.SetTensionOk(i, 1);
            d.SetWasherBearingValue(i, 0), d.SetWasherBearingOk(i, 1);
            d.SetBondValue(i, 0), d.SetBondOk(i, 1);
            d.SetConeBreakValue(i, 0), d.SetConeBreakOk(i, 1);
            if (j < 0) continue;
            double v = 0;
            bool ok = Check(T, h.AllowableTensionTa, v);
            d.SetTensionValue(i, v), d.SetTensionOk(i, ok);
            if (!ok && i == 0) warn(TCalcWarning::HoldDownTension, id, ngDetail);
            if (seated) {
                ok = Check(T, h.BearingAllowableTa, v);
                d.SetWasherBearingValue(i, v), d.SetWasherBearingOk(i, ok);
                if (!ok && i == 0) warn(TCalcWarning::HoldDownWasherBearing, id, ngDetail);
            } else {
                ok = Check(T, h.BondCapacity, v);
                d.SetBondValue(i, v), d.SetBondOk(i, ok);
                if (!ok && i == 0) warn(TCalcWarning::HoldDownBond, id, ngDetail);
                ok = Check(T, h.ConeBreakCapacity, v);
                d.SetConeBreakValue(i, v), d.SetConeBreakOk(i, ok);
                if (!ok && i == 0 && rec.Hook) warn(TCalcWarning::HoldDownCone, id, ngDetail);
            }
        }
    }
    Base.HoldDowns.Sort();
}

void CalcSills(TCalcRun& Run, const TDSantei& Member) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, Member.OfsIndex, info);
    if (info.Kind != kKindSillCode) return;
    // The ends are put in the positive direction first, so that the columns, bolts and hold-downs
    // are measured from the same end.
    if (IsBackwardDirection(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y)) std::swap(info.P1, info.P2);
    auto item = std::make_unique<TBaseInfo>(Run.Root.RoundingMode);
    TBaseInfo& b = *item;
    Run.Root.BaseInfos.Add(std::move(item));
    b.SetSillIndex(Member.OfsIndex);
    b.SetArea(Member.Area);
    b.SetShapeFactor(1.5);
    b.SetSectionModulus(Member.Zy);
    b.SetAllowableBendFb(Member.GetAllowableBendingFby(1));
    b.SetAllowableShearFs(Member.GetAllowableShearFs(1));
    b.SetSpecies(info.MatCode1);
    b.SetAllowableBearingFm(Member.GetAllowableBearingFm(1));
    // This order is required: the bolt pass reads what the column pass stored, and the totals
    // below need both lists of fixings complete.
    CalcSillColumns(Run, info, Member, b);
    CalcSillAnchorBolts(Run, info, b);
    CalcSillHoldDowns(Run, info, b);
    double bolts = 0, holds = 0;
    b.SetAnchorBoltShearQa(0);
    // The sum is kept in a plain double and the setter gets the running total, so whatever the
    // setter does to the stored value doesn't build up from bolt to bolt.
    for (int32_t i = 0; i < b.AnchorBolts.Count(); ++i) b.SetAnchorBoltShearQa(bolts += b.AnchorBolts.GetItem(i)->AllowableShearQa);
    b.SetHoldDownShearQa(0);
    for (int32_t i = 0; i < b.HoldDowns.Count(); ++i) b.SetHoldDownShearQa(holds += b.HoldDowns.GetItem(i)->AllowableShearQa);
    b.SetShearQa(b.AnchorBoltShearQa + b.HoldDownShearQa);
}
