/*
 * Chooses hangers for member ends and hardware for column ends at each junction, and writes them
 * into the building model's joint records. Each placing function walks a junction list or takes a
 * pair of members, works out a hardware kind, turns it into a catalogue code, has PrepareRecord
 * find or create the end's record, then stores code, owner and offsets there. At a host, the side
 * members come first because their hangers set the clearance for the column heads below. Where
 * calculation results exist and the option is on, ForceCheck9 may replace a column kind. The
 * family class at the end hands the run's shared state to these functions.
 */
#include "joints/schemes/scheme9.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "joints/hardware/counterbores.h"
#include "joints/hardware/junction_list.h"
#include "joints/hardware/hardware_choice.h"
#include "joints/schemes/scheme457.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_records.h"

namespace {

// Lengths here are in hundredths of a millimetre, so 10000 is 100 mm, and this tolerance only
// absorbs floating-point noise.
constexpr double kEps = 1e-4;
constexpr Integer kCategoryColumn = 0;
constexpr Integer kCategorySill = 2;
constexpr Integer kCategorySleeper = 3;
constexpr Integer kCategoryRidge = 8;
constexpr Integer kCategoryPurlin = 9;

// Returns a copy: changes to it are lost unless Store writes it back to the same position.
TKanaRec Kana(BuildingModel& Building, Integer Rec) { return Building.Kana[Rec]; }
void Store(BuildingModel& Building, Integer Rec, const TKanaRec& K) { Building.Kana[Rec] = K; }

// Gives 0 both when the catalogue is not loaded and when the code is not in it, so callers can
// store the result without a check.
double BeamHeight(Integer Code) {
    if (!gMastBeamMetal) return 0;
    const int i = gMastBeamMetal->IndexOfCode(static_cast<double>(Code));
    return i < 0 ? 0 : static_cast<double>(gMastBeamMetal->Get(i)->GetInt(TBeamHardwareColumns::ReferenceDepth));
}

// The depth is rounded to whole millimetres before the lookup: 10500 becomes 105.
Integer SizeClass(double Depth) { return LookupMetalSizeCode(RoundHalfUpInt(Depth / 100)); }

// An empty slot (id 0 or less) has depth 0, without asking the model.
double DepthOf(const BuildingModel& Building, Integer Member) {
    if (Member <= 0) return 0;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    return d;
}

// The end's record: created (code 1, the owner, SubType) when it has none;
// an unlocked one becomes hardware, a locked one only changes its owner.
Integer PrepareRecord(BuildingModel& Building, Integer Member, Integer End, Integer Owner, Byte SubType, bool Locked) {
    // An empty slot gives 0, the same value as a missing record, so callers need a single test
    // before using the result.
    if (Member <= 0) return 0;
    Integer rec = EndJointRecord(Building, Member, End);
    if (rec == 0) {
        const std::array<Double, 7> v{};
        // The store hands back a joint number, not a position. The member end keeps the number,
        // while the callers index by position, hence the search in the return below.
        const Integer no = AddKanaRec(Building, Owner, 1, SubType, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Building, Member, static_cast<Byte>(End), no);
        return FindKanaRec(Building, no);
    }
    TKanaRec k = Kana(Building, rec);
    // Leaving Code alone matters: callers fill in values only where it is 1, and a locked record
    // must keep its own.
    if (Locked) k.Partner = Owner;
    else k.Code = 1;
    Store(Building, rec, k);
    return rec;
}

bool HaveResults(const TKeisanMain* R) { return R && R->Calculated != 0; }

// The column record of a column OfsID, or 0.
int32_t ColumnIndex(BuildingModel& Building, Integer Column) {
    // A resolved id packs the table and the row: the quotient by the step names the table, the
    // remainder is the row counted from 1. Ids of other tables, and rows outside the column table,
    // give 0, which the index-taking tests below refuse.
    const Integer idx = ResolveMemberId(Building, Column);
    if (idx / kOfsBaseStep != kBaseColumn) return 0;
    const int32_t i = idx % kOfsBaseStep;
    return i >= 1 && i <= Building.Columns.Count() ? i : 0;
}

// Column type 0 counts as through; an id that is not a column gives false.
bool IsThroughColumn(BuildingModel& Building, Integer Column) {
    const int32_t i = ColumnIndex(Building, Column);
    return i > 0 && Building.Columns[i].ColmType == 0;
}

// Returns the outline closed, with the first point repeated at the end, so edge j runs from point
// j to j + 1 without wrapping. The count is clamped to 0..41 to keep reads within bounds. An empty
// outline yields one point and therefore no edges.
std::vector<TPoint2D> Ring(const TPerimeterRec& R) {
    const int32_t count = R.PointCount;
    const int32_t n = std::clamp<int32_t>(count, 0, 41);
    std::vector<TPoint2D> pts(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) pts[static_cast<size_t>(i)] = R.Outline.get(static_cast<size_t>(i));
    if (n > 0) pts[static_cast<size_t>(n)] = pts[0];
    return pts;
}

}  // namespace

// True for a column starting above floor 1 that stands within 100 mm of a right-angled corner of
// its floor's perimeter and has no column ending beneath it. Both force checks turn this into
// position class 11.
bool IsFreeCornerColumn(BuildingModel& Building, int32_t Index) {
    BuildingModel& md = Building;
    if (Index < 1 || Index > md.Columns.Count()) return false;
    const TColmRec c = md.Columns[Index];
    if (c.FloorLo <= 1) return false;
    const TPoint2D at = c.Pos;
    for (int32_t r = 1; r <= md.Perimeters.Count(); ++r) {
        const TPerimeterRec p = md.Perimeters[r];
        if (p.RegionKind != kRegionPerimeter || p.Floor != c.FloorLo) continue;
        const std::vector<TPoint2D> pts = Ring(p);
        const int n = static_cast<int>(pts.size()) - 1;
        for (int j = 0; j < n; ++j) {
            const TPoint2D& v = pts[static_cast<size_t>(j)];
            const TPoint2D& prev = pts[static_cast<size_t>(j == 0 ? n - 1 : j - 1)];
            const TPoint2D& next = pts[static_cast<size_t>(j + 1)];
            // The angle at v from the next edge to the previous one, brought into the range above
            // -180 up to 180 degrees. The sign is kept on purpose: a difference of 270 becomes -90
            // and is refused, while -270 becomes 90 and passes.
            double a = static_cast<double>(
                ReduceTurns(Pt_Angle(v.X, v.Y, prev.X, prev.Y) - Pt_Angle(v.X, v.Y, next.X, next.Y), 2 * M_PI));
            while (a <= -M_PI) a += 2 * M_PI;
            while (a > M_PI) a -= 2 * M_PI;
            if (RadToDeg10(a) != 900) continue;
            if (!LessEps(Pt_Dist(v.X, v.Y, at.X, at.Y), 10000, kEps)) continue;
            for (int32_t k = 1; k <= md.Columns.Count(); ++k) {
                if (k == Index) continue;
                const TColmRec o = md.Columns[k];
                // Another column ending on the floor where this one starts, less than 50 mm away,
                // carries it, so the answer is final and no further corners are tried.
                if (o.FloorHi == c.FloorLo && LessEps(Pt_Dist(o.Pos.X, o.Pos.Y, at.X, at.Y), 5000, kEps)) return false;
            }
            return true;
        }
    }
    return false;
}

// True when the column lies less than 50 mm from an edge of its floor's perimeter, measured across
// the edge and allowing the same overrun past either end.
bool IsNearOutlineEdge(BuildingModel& Building, int32_t Index) {
    BuildingModel& md = Building;
    if (Index < 1 || Index > md.Columns.Count()) return false;
    const TColmRec c = md.Columns[Index];
    const TPoint2D at = c.Pos;
    for (int32_t r = 1; r <= md.Perimeters.Count(); ++r) {
        const TPerimeterRec p = md.Perimeters[r];
        if (p.RegionKind != kRegionPerimeter || p.Floor != c.FloorLo) continue;
        const std::vector<TPoint2D> pts = Ring(p);
        for (size_t j = 0; j + 1 < pts.size(); ++j) {
            const TPoint2D& a = pts[j];
            const TPoint2D& b = pts[j + 1];
            const double len = Pt_Dist(a.X, a.Y, b.X, b.Y);
            // A repeated point makes an edge without length, which would divide by zero in the
            // unit vector below.
            if (IsZeroEps(len)) continue;
            // Signed distance across and the distance along from a.
            const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
            const double t = (at.X - a.X) * ux + (at.Y - a.Y) * uy;
            const double d = (at.X - a.X) * -uy + (at.Y - a.Y) * ux;
            // With an edge 400000 long, t = -4000 still passes, since 4000 is under 5000, but t =
            // 406000 overruns by 6000 and fails.
            if (LessEps(std::fabs(d), 5000, kEps) && LessEps(-t, 5000, kEps) && LessEps(t - len, 5000, kEps))
                return true;
        }
    }
    return false;
}

// Checks a column end's hardware against its calculated force. Kind is both input and output: it
// stays as it is when strong enough or locked, and is otherwise replaced by the choice for the
// force. Report receives an error row when a locked end is too weak or no hardware suffices.
void ForceCheck9(BuildingModel& Building, const TKeisanMain& Results, Integer Column, bool Head, int32_t& Kind,
                 int32_t PositionClass,
                 bool Locked, Byte Floor, const std::function<void(Byte Row)>& Report) {
    const int32_t index = ColumnIndex(Building, Column);
    TColumnEndQuery q;
    // The query describes where the end sits and is used only if a new choice has to be made. An
    // id that is not a column has index 0, which leaves both flags 0.
    MakeColumnEndQuery(Floor, Head ? 1 : 0, PositionClass, q, IsNearOutlineEdge(Building, index) ? 1 : 0,
                       IsThroughColumn(Building, Column) ? 1 : 0);
    // The calculation kind decides whether force is a tension or an N value. The sufficiency test,
    // the choice and the error rows must all follow the same branch, because the two figures are
    // not comparable.
    const bool tension = Building.CalcKind == cCalcKindAllowable;
    const double force =
        tension ? ColumnEndTension(Building, Results, Column, Head) : ColumnEndNValue(Building, Results, Column, Head);
    const Integer code = FirstColumnCode(Kind);
    const bool lacks =
        tension ? TensionHardwareInsufficient(code, force) : NValueHardwareInsufficient(code, force);
    if (!lacks) return;
    // A locked end is never re-chosen; the shortfall is only reported.
    if (Locked) {
        Report(tension ? 139 : 138);
        return;
    }
    Kind = tension ? ChooseColumnHardwareForTension(q, force) : ChooseColumnHardwareForNValue(q, force);
    if (Kind == cNoColumnHardwareClass) Report(tension ? 135 : 82);
}

// Handles the junctions along one horizontal host. Slots 0 and 1 are the side members, slot 2 the
// column whose head meets the host, slot 3 the column whose foot stands on it. The host's depth is
// read from the model.
void PlaceHostMetals9(BuildingModel& Building, Integer Host, double Angle, const TJunctionList& List, Byte NValueOption,
                      const TKeisanMain* Results, TStringList* Errors) {
    const double D = DepthOf(Building, Host);
    TSegment2D line{};
    GetMemberLine(Building, Host, line);
    const double L = Pt_Dist(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y);
    const Integer hostClass = SizeClass(D);
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    THost457 report;
    report.Host = Host;
    report.Angle = Deg10ToRad(h.Angle);
    report.Errors = Errors;
    const double a10 = RadToDeg10(Angle);
    // Stored as the third value of column records: 1 when the given angle is 90 or 270 degrees,
    // otherwise 0.
    const double s3 = (EqualEps(a10, 900, kEps) || EqualEps(a10, 2700, kEps)) ? 1.0 : 0.0;
    // Also guards the dereference of Results further down, which may be null when nothing was
    // calculated.
    const bool forces = HaveResults(Results) && NValueOption != 0;

    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 2> recs{};
        // Smallest hanger offset among the two sides, with 0 meaning none yet. It starts afresh at
        // each junction.
        double clearance = 0;
        for (size_t s = 0; s < 2; ++s) {
            const Integer m = it.MemberId[s];
            if (m <= 0) continue;
            const double d = DepthOf(Building, m);
            const bool coded = it.EndCode[s] == 1 || it.EndCode[s] == 2;
            Integer k = 0;
            // A side member in a larger size class than the host gets hardware only if its end
            // code is 1 or 2; otherwise the slot is skipped and its record left alone.
            if (SizeClass(d) > hostClass) {
                if (!coded) continue;
                k = 3;
            } else if (LessEqEps(10500, d, kEps) && LessEqEps(d, 12000, kEps) && EqualEps(it.Level[s], -2400, kEps)) {
                // Members 105 to 120 mm deep whose level is exactly 24 mm down get their own kind,
                // and this wins over the end code.
                k = 12;
            } else {
                // The tens carry the size class: class 3 gives kind 30. Class 0 gives 0 and is
                // dropped just below.
                k = coded ? 3 : SizeClass(d) * 10;
            }
            if (k <= 0) continue;
            const bool locked = it.EndLocked[s] != 0;
            const Integer rec = PrepareRecord(Building, m, it.MemberEnd[s], Host, static_cast<Byte>(s), locked);
            recs[s] = rec;
            Integer N = -1;
            if (rec > 0 && !locked) {
                N = FirstBeamCode(k);
                // When the kind has no catalogue code, the record keeps its old values although
                // its owner may be new.
                if (Kana(Building, rec).Code == 1 && N > -1) {
                    TKanaRec r = Kana(Building, rec);
                    r.Partner = Host;
                    r.Values.set(0, static_cast<Double>(N));
                    r.Values.set(1, 0);
                    r.Real161 = BeamHeight(N);
                    Store(Building, rec, r);
                }
            } else if (rec > 0) {
                // A locked hanger is not rewritten, but its code is still read so that it counts
                // towards the clearance.
                N = static_cast<Integer>(std::lround(Kana(Building, rec).Values.get(0)));
            }
            if (N > -1) {
                // The level is subtracted from the hanger's reference height, so a member 2400
                // down with a height of 10000 enters as 12400. The smaller offset of the two sides
                // is kept: 12000 followed by 9000 leaves 9000.
                const double v = HangerPositionOffset(N, D, Kana(Building, rec).Real161 - it.Level[s]);
                if (IsZeroEps(clearance) || GreaterEps(clearance, v, kEps)) clearance = v;
            }
        }

        // The junction point on the host's axis; its top height is interpolated between the ends
        // because the host may slope.
        const TPoint2D p = Pt_Polar(h.P1, Deg10ToRad(h.Angle), it.Pos);
        const double z = InterpolateAlongSegment(h.P1.X, h.P1.Y, h.ZTopS, h.P2.X, h.P2.Y, h.ZTopE, p.X, p.Y);
        // Must follow the side loop, which fills recs; slots it skipped are passed as 0.
        MarkEndCounterbores(Building, recs, {it.MemberId[0], it.MemberId[1]},
                            {static_cast<Byte>(it.MemberEnd[0]), static_cast<Byte>(it.MemberEnd[1])},
                            {it.Level[0], it.Level[1]}, {it.EndLocked[0], it.EndLocked[1]}, 2, z, p.X, p.Y);

        for (size_t s = 2; s < 4; ++s) {
            const Integer m = it.MemberId[s];
            if (m <= 0) continue;
            const bool locked = it.EndLocked[s] != 0;
            const Integer cat = GetMemberCategory(Building, m);
            Byte floor = 0;
            GetMemberFloor(Building, m, s == 2 ? 1 : 0, floor);
            Integer rec = EndJointRecord(Building, m, it.MemberEnd[s]);
            Double cw = 0, cd = 0, ca = 0;
            GetMemberSectionAngle(Building, m, cw, cd, ca);
            // The junction counts as being at the host's end when that end lies within half the
            // column's larger side. For a column 12000 by 10500, half is 6000, so position 5000 is
            // at the end.
            const double half = std::max(cw, cd) / 2;
            const bool atEnd = LessEqEps(it.Pos, half, kEps) || LessEqEps(L - it.Pos, half, kEps);
            int32_t k = -1;
            if (locked) {
                // A locked end keeps its hardware, so its kind is looked up backwards from the
                // recorded code for the force check. It stays -1 without a record or catalogue
                // entry.
                Integer kind = -1;
                if (rec > 0 && gMastColmMetal &&
                    gMastColmMetal->GetKindOfCode(TColumnHardwareColumns::Kind, kind,
                                                 static_cast<double>(std::lround(Kana(Building, rec).Values.get(0)))))
                    k = kind;
            } else {
                // Feet on floor 1 start from kind 1, other ends from kind 2. The next line
                // overrides this for the foot of a through column, by whether it stands at the
                // host's end.
                k = (s == 3 && floor == 1) ? 1 : 2;
                if (s == 3 && cat == kCategoryColumn && IsThroughColumn(Building, m)) k = atEnd ? 11 : 9;
            }
            if (forces && cat == kCategoryColumn) {
                const bool sides0 = it.MemberId[0] > 0, sides1 = it.MemberId[1] > 0;
                const int sides = (sides0 ? 1 : 0) + (sides1 ? 1 : 0);
                int32_t pc = 0;
                // The free corner comes first. Otherwise two side members give 1 anywhere; one
                // gives 2 at the host's end and 3 along it; none gives 4, even at the end.
                if (IsFreeCornerColumn(Building, ColumnIndex(Building, m))) pc = 11;
                else if (atEnd && sides > 0) pc = sides == 2 ? 1 : 2;
                else pc = sides == 2 ? 1 : sides == 1 ? 3 : 4;
                const bool head = s == 2;
                // k goes in by reference, so the code fetched below already reflects the forces.
                ForceCheck9(Building, *Results, m, head, k, pc, locked, floor,
                            [&](Byte Row) { ReportLevelErrorAtSide(Building, report, Row, head, m, it.Pos); });
            }
            // A locked end that has a record is finished here. One without a record still gets one
            // below, but the following test stops before values are written.
            if (k == -1 || (locked && rec > 0)) continue;
            const Integer N = FirstColumnCode(k);
            rec = PrepareRecord(Building, m, it.MemberEnd[s], Host, static_cast<Byte>(s), false);
            if (rec == 0 || locked || Kana(Building, rec).Code != 1) continue;
            TKanaRec r = Kana(Building, rec);
            r.Partner = Host;
            r.Values.set(0, static_cast<Double>(N));
            r.Values.set(1, 0);
            r.Values.set(2, s3);
            // Needs the finished clearance from the side loop, since a head must fit around the
            // hangers there; a foot needs no offset.
            r.Real161 = s == 2 ? ColumnPositionOffset(false, N, D, clearance) : 0;
            // The nearest junction with side members, within 30 mm.
            double best = 3000;
            int found = 0;
            for (int j = 1; j <= List.Count(); ++j) {
                const TJunctionItem& o = List.Item(j);
                if (o.MemberId[0] <= 0 && o.MemberId[1] <= 0) continue;
                const double dist = std::fabs(it.Pos - o.Pos);
                // The strict comparison keeps the first of equally near junctions. If this
                // junction has side members itself, its distance is 0.
                if (LessEps(dist, best, kEps)) {
                    best = dist;
                    found = j;
                }
            }
            if (found > 0) {
                const double dir = Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y);
                const TPoint2D q = Pt_Polar(line.P1, dir, List.Item(found).Pos);
                TSegment2D cl{};
                GetMemberLine(Building, m, cl);
                // The shift from the column's own point to that junction on the host's line. When
                // no junction is near enough, both fields keep their earlier contents.
                r.Real145 = q.X - cl.P1.X;
                r.Real153 = q.Y - cl.P1.Y;
            }
            Store(Building, rec, r);
        }
    }
}

// Handles members butting against the faces of one column. Slots 0 and 2 form one opposite pair, 1
// and 3 the other; kinds follow size classes as at a host, without a comparison of depths or a
// force check.
void PlaceColumnMetals9(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List) {
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 4> f{};
        // When members meet from both directions, one pair takes the hanger variant whose kind
        // ends in 1, and the setting picks which. With class 3 and setting 1, slots 0 and 2 get 31
        // while slots 1 and 3 get 30. A flag on an empty slot has no effect.
        if (Settings.ColumnWinLose == 1) {
            if (it.MemberId[1] > 0 || it.MemberId[3] > 0) f[0] = f[2] = 1;
        } else if (it.MemberId[0] > 0 || it.MemberId[2] > 0) {
            f[1] = f[3] = 1;
        }
        std::array<Integer, 4> recs{};
        for (size_t d = 0; d < 4; ++d) {
            const Integer m = it.MemberId[d];
            if (m <= 0) continue;
            // End codes 1 and 2 take kind 3 whatever the variant flag says.
            const Integer k =
                (it.EndCode[d] == 1 || it.EndCode[d] == 2) ? 3 : SizeClass(DepthOf(Building, m)) * 10 + f[d];
            const bool locked = it.EndLocked[d] != 0;
            const Integer rec = PrepareRecord(Building, m, it.MemberEnd[d], Column, static_cast<Byte>(d), locked);
            recs[d] = rec;
            if (rec == 0 || locked) continue;
            const Integer N = FirstBeamCode(k);
            if (Kana(Building, rec).Code != 1 || N <= -1) continue;
            TKanaRec r = Kana(Building, rec);
            r.Partner = Column;
            r.Values.set(0, static_cast<Double>(N));
            r.Values.set(1, 0);
            r.Real161 = BeamHeight(N);
            Store(Building, rec, r);
        }
        // Runs after all four slots are prepared, because each call needs both records of an
        // opposite pair. Positions along a column are heights, so they are added to its start
        // height.
        for (size_t p = 0; p < 2; ++p) {
            const size_t q = p + 2;
            MarkEndCounterbores(Building, {recs[p], recs[q]}, {it.MemberId[p], it.MemberId[q]},
                                {static_cast<Byte>(it.MemberEnd[p]), static_cast<Byte>(it.MemberEnd[q])},
                                {it.Level[p], it.Level[q]}, {it.EndLocked[p], it.EndLocked[q]}, static_cast<int>(p),
                                c.ZTopS + it.Pos, c.P1.X, c.P1.Y);
        }
    }
}

// Joins two stacked columns: the lower one's head and the upper one's foot receive the same
// hardware code, each record naming the other member as owner.
void PlaceStackedColumnMetals9(BuildingModel& Building, Integer Lower, Integer Upper, double HeadOffset,
                               Byte NValueOption,
                               const TKeisanMain* Results, TStringList* Errors) {
    Integer N = FirstColumnCode(2);
    if (N < 0) return;
    // The force is checked at the lower column's head only, and not for a through column. With no
    // junction list to count side members, the position class is 11 at a free corner and 3
    // elsewhere.
    if (HaveResults(Results) && NValueOption != 0 && GetMemberCategory(Building, Lower) == kCategoryColumn &&
        !IsThroughColumn(Building, Lower)) {
        TBuzaiInfoRec l;
        GetMemberInfo(Building, Lower, l);
        THost457 report;
        report.Host = Lower;
        report.Angle = Deg10ToRad(l.Angle);
        report.Errors = Errors;
        int32_t k = 2;
        const int32_t pc = IsFreeCornerColumn(Building, ColumnIndex(Building, Lower)) ? 11 : 3;
        ForceCheck9(Building, *Results, Lower, true, k, pc, false, l.FloorE,
                    [&](Byte Row) { ReportLevelErrorAtSide(Building, report, Row, true, Lower, 0); });
        N = FirstColumnCode(k);
    }
    const double s3 = HeadOffset == 900 ? 1.0 : 0.0;
    // Captures N by reference, so it must be called only after the force check has settled the
    // code.
    auto write = [&](Integer Member, Byte End, Integer Owner, double S2) {
        const Integer rec = PrepareRecord(Building, Member, End, Owner, 0, false);
        if (rec == 0 || Kana(Building, rec).Code != 1) return;
        TKanaRec r = Kana(Building, rec);
        r.Partner = Owner;
        r.Values.set(0, static_cast<Double>(N));
        r.Values.set(1, S2);
        r.Values.set(2, s3);
        r.Real161 = 0;
        Store(Building, rec, r);
    };
    // The second value tells the two ends apart: 1 on the lower column, 2 on the upper.
    write(Lower, 1, Upper, 1);
    write(Upper, 0, Lower, 2);
}

// Places the hardware joining two members end to end, recorded at the host's end only. Sills
// always qualify by category, while sleepers, ridges and purlins also need level tops; other
// categories leave N at -1 and nothing is written.
void PlaceEndMetals9(BuildingModel& Building, Byte End, Integer Host, Integer Partner, bool PartnerFirst) {
    Integer N = -1;
    double dir = PartnerFirst ? 1 : 0;
    double support = 0;
    TBuzaiInfoRec h, p;
    GetMemberInfo(Building, Host, h);
    GetMemberInfo(Building, Partner, p);
    const Integer cat = GetMemberCategory(Building, Host);
    if (cat == kCategorySill) {
        N = FirstBeamCode(1);
    } else if (cat == kCategorySleeper || cat == kCategoryRidge || cat == kCategoryPurlin) {
        if (EqualEps(h.ZTopS, p.ZTopS, kEps)) N = FirstBeamCode(2);
        const TPoint2D mh = Pt_Mid(h.P1, h.P2), mp = Pt_Mid(p.P1, p.P2);
        const int32_t a = RadToDeg10(Pt_Angle(mh.X, mh.Y, mp.X, mp.Y));
        // For these categories the direction comes from the members' midpoints instead of
        // PartnerFirst. A partner at 180 degrees gives 1800 and so 1; one at 90 degrees gives 0.
        // Both limits belong to 1.
        dir = (a >= 1350 && a <= 3150) ? 1 : 0;
        if (cat == kCategorySleeper) {
            support = PartnerFirst ? 0 : 1;
        } else {
            BuildingModel& md = Building;
            // True when a member's top meets the underside of the host, its axis lies within half
            // the host's width, and it stands strictly between the host's ends, less than 100 mm
            // from the joined one. For a host 400000 long joined at end 1, a position of 392000 is
            // 8000 away and counts.
            auto bears = [&](Integer Member) {
                TBuzaiInfoRec c;
                GetMemberInfo(md, Member, c);
                if (!EqualEps(c.ZTopE, h.ZBotS, kEps)) return false;
                double side = 0, before = 0, after = 0;
                if (!Pt_LineRelPos(h.P1.X, h.P1.Y, h.P2.X, h.P2.Y, c.P1.X, c.P1.Y, side, before, after))
                    return false;
                if (!LessEps(std::fabs(side), h.W / 2, kEps)) return false;
                const double len = Pt_Dist(h.P1.X, h.P1.Y, h.P2.X, h.P2.Y);
                const double along = (c.P1.X - h.P1.X) * (h.P2.X - h.P1.X) / len + (c.P1.Y - h.P1.Y) * (h.P2.Y - h.P1.Y) / len;
                if (!LessEps(0, along, kEps) || !LessEps(along, len, kEps)) return false;
                const double fromEnd = End == 0 ? along : len - along;
                return LessEps(fromEnd, 10000, kEps);
            };
            // One bearing member is enough, so both loops stop at the first hit and the second
            // table is searched only if the columns gave none.
            for (int32_t i = 1; i <= md.Columns.Count() && support == 0; ++i)
                if (bears(OfsAddress(kBaseColumn, md.Columns[i].ID))) support = 1;
            for (int32_t i = 1; i <= md.Tuka.Count() && support == 0; ++i)
                if (bears(OfsAddress(kBaseTuka, md.Tuka[i].ID))) support = 1;
        }
    }
    if (N == -1) return;
    const Integer rec = PrepareRecord(Building, Host, End, Partner, 0, false);
    if (rec == 0 || Kana(Building, rec).Code != 1) return;
    TKanaRec r = Kana(Building, rec);
    r.Partner = Partner;
    r.Values.set(0, static_cast<Double>(N));
    r.Values.set(1, dir);
    r.Values.set(2, support);
    r.Real161 = 0;
    Store(Building, rec, r);
}

void TScheme9Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double) {
    PlaceHostMetals9(Run.Building, Host, Angle, Run.Junctions, Run.NValueOption, Run.Results, Run.Errors);
}

// The interface passes the partner before the host, while PlaceEndMetals9 takes the host first;
// swapping them would write the record on the wrong member.
void TScheme9Family::PlaceEnd(THardwareRun& Run, Byte End, bool PartnerFirst, Integer Partner, Integer Host) {
    PlaceEndMetals9(Run.Building, End, Host, Partner, PartnerFirst);
}

void TScheme9Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals9(Run.Building, Run.Settings, Column, Run.Junctions);
}

void TScheme9Family::PlaceStacked(THardwareRun& Run, Integer Lower, Integer Upper, double HeadOffset) {
    PlaceStackedColumnMetals9(Run.Building, Lower, Upper, HeadOffset, Run.NValueOption, Run.Results, Run.Errors);
}

void InstallScheme9Family() {
    // The static object outlives this call, so the registered pointer stays valid, and calling
    // again registers the same object.
    static TScheme9Family family;
    SetHardwareSchemeFamily(9, &family);
}
