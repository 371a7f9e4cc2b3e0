/*
 * Finds where the outside of the building lies near a plan point or beside a member, and writes
 * the answer into member records as side codes. Point queries pick a storey from a height, gather
 * the sides of nearby region edges as bits and test one bit. Member queries match a line against
 * the outline edges of a level and return left, right or nothing. SetColumnSideCodes runs the
 * member query over the listed elements and fills the codes still 0, so codes already set survive
 * a second run.
 */
#include "joints/decisions/perimeter_sides.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "joints/decisions/post_plan_section.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "platform/string_list.h"
#include "model/tables/element_records.h"

namespace {

constexpr double kEps = 1e-4;

int StoreyCount(const BuildingModel& Building) { return std::clamp<int>(Building.Info.FloorCount, 1, cMaxFloorCount); }

// The storey a height belongs to: a height on a level's line belongs to the
// storey below it.
int LevelOfHeight(const BuildingModel& m, double Height) {
    // Storey i takes heights above its own level up to and including the next: with levels at 0,
    // 30000 and 60000, a height of 30000 gives 1 and 30001 gives 2. Below the first level the
    // result stays 1, above the last it is n + 1.
    const int n = StoreyCount(m);
    int f = 1;
    if (LessEps(m.LevelHeight(n + 1), Height, kEps)) f = n + 1;
    for (int i = 1; i <= n; ++i)
        if (LessEps(m.LevelHeight(i), Height, kEps) && LessEqEps(Height, m.LevelHeight(i + 1), kEps)) {
            f = i;
            break;
        }
    return f;
}

// Clamping bounds the loops when a stored count is out of range. Callers also read index n, the
// closing copy of vertex 0.
int VertexCount(const TPerimeterRec& R) {
    const Integer n = R.PointCount;
    return std::clamp<int>(n, 0, 41);
}

TPerimeterSideSet Bits(int A, int B) { return (1u << A) | (1u << B); }

// The outside lies to the right of the heading for an outline and to the left for a void, so 900
// gives sides 1 and 10 for an outline but 3 and 11 for a void. Exactly 450 falls through to the
// last return, as do headings above 3150.
TPerimeterSideSet EdgeSides(double Heading10, bool Void) {
    if (Heading10 > 450 && Heading10 <= 1350) return Void ? Bits(3, 11) : Bits(1, 10);
    if (Heading10 > 1350 && Heading10 <= 2250) return Void ? Bits(0, 10) : Bits(2, 11);
    if (Heading10 > 2250 && Heading10 <= 3150) return Void ? Bits(1, 10) : Bits(3, 11);
    return Void ? Bits(2, 11) : Bits(0, 10);
}

// The previous vertex wraps from 0 to n - 1, while the next one relies on the closing copy. The
// angle is compared in whole tenths, so a corner of 89 degrees gives 0.
int CornerCodeOf(const TPerimeterRec& R, int V) {
    const int n = VertexCount(R);
    if (n < 3) return 0;
    if (V == n) V = 0;
    if (V < 0 || V > n) return 0;
    const TPoint2D p = R.Outline.get(static_cast<size_t>(V));
    const TPoint2D prev = R.Outline.get(static_cast<size_t>(V == 0 ? n - 1 : V - 1));
    const TPoint2D next = R.Outline.get(static_cast<size_t>(V + 1));
    const double a = Pt_AngleBetween(p.X, p.Y, next.X, next.Y, prev.X, prev.Y);
    const int32_t t = RadToDeg10(a);
    return t == 900 ? 1 : t == -900 ? 2 : 0;
}

}  // namespace

int PerimeterCornerCode(const BuildingModel& m, Integer Region, int Vertex) {
    if (Region < 1 || Region > m.Perimeters.Count()) return 0;
    return CornerCodeOf(m.Perimeters[Region], Vertex);
}

TPerimeterSideSet PerimeterSideSet(const BuildingModel& m, const TPoint2D& Point, double Height, double Distance) {
    const int f = LevelOfHeight(m, Height);
    TPerimeterSideSet set = 0;
    for (int32_t r = 1; r <= m.Perimeters.Count(); ++r) {
        const TPerimeterRec rec = m.Perimeters[r];
        if (rec.Floor != f || (rec.RegionKind != kRegionPerimeter && rec.RegionKind != kRegionVoid)) continue;
        const bool isVoid = rec.RegionKind == kRegionVoid;
        const int n = VertexCount(rec);
        for (int j = 0; j < n; ++j) {
            const TPoint2D a = rec.Outline.get(static_cast<size_t>(j));
            const TPoint2D b = rec.Outline.get(static_cast<size_t>(j + 1));
            double d, before, after;
            if (!Pt_LineRelPos(a.X, a.Y, b.X, b.Y, Point.X, Point.Y, d, before, after)) continue;
            // Position of the point along the edge from a. Both ends are stretched by Distance, so
            // a point just round a corner can still meet the edge.
            const double t = -before;
            const double l = Pt_Dist(a.X, a.Y, b.X, b.Y);
            if (!(LessEps(std::fabs(d), Distance, kEps) && LessEps(-t, Distance, kEps) &&
                  LessEps(t - l, Distance, kEps)))
                continue;
            // Near a vertex the edge counts just where the building projects: a left turn on an
            // outline, a right turn on a void. The start is tested first and decides alone when
            // both ends are within Distance.
            const int wanted = isVoid ? 2 : 1;
            bool counts = true;
            if (LessEps(std::fabs(t), Distance, kEps))
                counts = CornerCodeOf(rec, j) == wanted;
            else if (LessEps(std::fabs(t - l), Distance, kEps))
                counts = CornerCodeOf(rec, j + 1) == wanted;
            if (counts) set |= EdgeSides(RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)), isVoid);
        }
    }
    return set;
}

bool PerimeterSideTest(const BuildingModel& Building, const TPoint2D& Point, Byte Side, double Height,
                       double Distance) {
    return SideSetHas(PerimeterSideSet(Building, Point, Height, Distance), Side);
}

int32_t PerimeterSideOfMember(const BuildingModel& m, Byte Level, const TPoint2D& A, const TPoint2D& B, double Width) {
    Byte kind = 0;
    for (int32_t r = 1; r <= m.Perimeters.Count(); ++r) {
        const TPerimeterRec rec = m.Perimeters[r];
        if (rec.Floor == Level && rec.RegionKind == kRegionInsulatedPerimeter) {
            kind = 1;
            break;
        }
    }
    int32_t result = 0;
    for (int32_t r = 1; r <= m.Perimeters.Count(); ++r) {
        const TPerimeterRec rec = m.Perimeters[r];
        if (rec.Floor != Level || rec.RegionKind != kind) continue;
        const int n = VertexCount(rec);
        for (int j = 0; j < n; ++j) {
            const TPoint2D p = rec.Outline.get(static_cast<size_t>(j));
            const TPoint2D q = rec.Outline.get(static_cast<size_t>(j + 1));
            if (!Seg_Relation(A, B, p, q, Width / 2, 0, 0)) continue;
            const TPoint2D mid = Pt_Mid(p, q);
            const double heading = Pt_Angle(p.X, p.Y, q.X, q.Y);
            // A point far to the right of the edge stands for the outside. An eastward member on
            // an eastward edge has it on its right, giving -1. The loop does not stop at a match,
            // so the last matching edge decides.
            const TPoint2D f = Pt_Polar(mid, heading - Deg10ToRad(900), Mul100(9999));
            result = Pt_Side(A.X, A.Y, B.X, B.Y, f.X, f.Y);
        }
    }
    return result;
}

namespace {

// With Base 3, a T of -1 gives 13 and a T of 1 gives 23; Default supplies the side when no outline
// edge was found.
Byte SideCodeByte(int32_t T, int Default, Byte Base) {
    const int s = T == -1 ? 1 : T == 1 ? 2 : Default;
    return static_cast<Byte>(10 * s + Base);
}

// The axes of a column or strut by the plan's compass: 0 runs from its west
// face to its east face, 1 from its south face to its north face; the codes
// of axis g name faces g and g + 2. Plan: along the plan's X and Y axes, as
// an unturned post has them, so that the outline's square edges meet the
// post at any turn; else along the post's own faces, which the edges of a
// bay at the post's angle run along.
struct TPostAxes {
    std::array<TPoint2D, 2> Start, End;
};

TPostAxes PostAxes(const TBuzaiInfoRec& Info, bool Plan) {
    TPostAxes a;
    if (Plan) {
        const TPostPlanSection s = PostPlanSection(Info);
        a.Start = {TPoint2D{Info.P1.X - s.Width / 2, Info.P1.Y}, TPoint2D{Info.P1.X, Info.P1.Y - s.Depth / 2}};
        a.End = {TPoint2D{Info.P1.X + s.Width / 2, Info.P1.Y}, TPoint2D{Info.P1.X, Info.P1.Y + s.Depth / 2}};
        return a;
    }
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(Info.P1, o, Info.W, Info.H, Info.Angle);
    auto mid = [&](TPostFace F) {
        const size_t e = static_cast<size_t>(PostEdgeOfFace(F, Info.Angle));
        return Pt_Mid(o[e], o[e + 1]);
    };
    a.Start = {mid(TPostFace::West), mid(TPostFace::South)};
    a.End = {mid(TPostFace::East), mid(TPostFace::North)};
    return a;
}

// The twelve codes are six levels of two axes: level 3 on axis 1 is at index (3 - 1) * 2 + 1 = 5.
// The result is true when at least one code was filled, even from the default.
bool SetPostCodes(BuildingModel& m, Integer Id, const TBuzaiInfoRec& Info, Byte Base) {
    const int base = OfsBaseOf(ResolveMemberId(m, Id));
    if (base != kBaseColumn && base != kBaseTuka) return false;
    const TPostAxes plan = PostAxes(Info, true), own = PostAxes(Info, false);
    const bool squareToPlan = PostFootAngle(Info.Angle) == 0;
    const double width = PostPlanSection(Info).Width;
    Byte codes[12];
    std::copy(std::begin(Info.SideData), std::end(Info.SideData), codes);
    const int levels = std::min(StoreyCount(m) + 1, 6);
    bool written = false;
    for (int r = 1; r <= levels; ++r)
        for (int g = 0; g < 2; ++g) {
            Byte& c = codes[(r - 1) * 2 + g];
            if (c != 0) continue;
            written = true;
            const size_t k = static_cast<size_t>(g);
            const Byte level = static_cast<Byte>(r);
            int32_t t = PerimeterSideOfMember(m, level, plan.Start[k], plan.End[k], width);
            // A turned post that meets no edge along the plan axes is tried again along its own
            // faces.
            if (t == 0 && !squareToPlan) t = PerimeterSideOfMember(m, level, own.Start[k], own.End[k], width);
            c = SideCodeByte(t, g == 0 ? 1 : 2, Base);
        }
    const Integer i = ResolveMemberId(m, Id) - OfsBaseValue(base);
    if (base == kBaseColumn) {
        TColmRec c = m.Columns[i];
        std::copy(std::begin(codes), std::end(codes), c.SideData);
        m.Columns[i] = c;
    } else {
        TTukaRec t = m.Tuka[i];
        // A strut keeps its twelve side codes in Reserved129.
        std::copy(std::begin(codes), std::end(codes), t.Reserved129);
        m.Tuka[i] = t;
    }
    return written;
}

bool SetLineCode(BuildingModel& m, Integer Id, const TBuzaiInfoRec& Info, Byte Base) {
    if (Info.AttrA != 0) return false;
    const int n = StoreyCount(m);
    // Takes the highest level strictly below the top of the start, so a member whose top is on a
    // level line belongs to the level under it. With none below, the storey in its record is used.
    int level = 0;
    for (int r = n + 1; r >= 1; --r)
        if (LessEps(m.LevelHeight(r), Info.ZTopS, kEps)) {
            level = r;
            break;
        }
    if (level == 0) level = Info.FloorS;
    const int32_t t = PerimeterSideOfMember(m, static_cast<Byte>(level), Info.P1, Info.P2, Info.W);
    const int32_t dir = RadToDeg10(Pt_Angle(Info.P1.X, Info.P1.Y, Info.P2.X, Info.P2.Y));
    // When no edge runs along the member, its heading decides: 900 gives side 2, and the same
    // member drawn the other way, at 2700, gives side 1.
    const Byte code = SideCodeByte(t, dir >= 1350 && dir <= 3150 ? 1 : 2, Base);
    const Integer pos = ResolveMemberId(m, Id);
    const int base = OfsBaseOf(pos);
    const Integer i = pos - OfsBaseValue(base);
    static constexpr int kSideCodeBases[] = {kBaseSill, kBaseSleeper, kBaseBeam, kBaseRosu};
    bool written = false;
    VisitElementTableIn(m, base, kSideCodeBases, [&](auto& t) {
        auto r = t[i];
        // A record type without AttrA compiles to an empty body, so written stays false and the
        // member is not counted.
        if constexpr (requires { r.AttrA; }) {
            r.AttrA = code;
            t[i] = r;
            written = true;
        }
    });
    return written;
}

}  // namespace

TSideCodeTally SetColumnSideCodes(BuildingModel& Building, Byte Base) {
    TSideCodeTally tally;
    TStringList list;
    ListElementsOfKinds(Building,
                        TElementKindSet{kKindColumn, kKindBeam, kKindTuka, kKindMunagi, kKindMoya, kKindNoboriBari,
                                        kKindSill, kKindSleeper},
                        &list, 0);
    for (int k = 0; k < list.Count(); ++k) {
        const Integer id = static_cast<Integer>(list.Objects(k));
        TBuzaiInfoRec info;
        GetMemberInfo(Building, id, info);
        const Integer cat = GetMemberCategory(Building, id);
        // Categories 0 and 7 hold codes per level and axis, the others a single one. Members with
        // nothing left to fill do not add to the tally.
        if (cat == 0 || cat == 7) tally.Posts += SetPostCodes(Building, id, info, Base) ? 1 : 0;
        else tally.Members += SetLineCode(Building, id, info, Base) ? 1 : 0;
    }
    return tally;
}
