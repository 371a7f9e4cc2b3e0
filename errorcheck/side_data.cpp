/*
 * Finds which members touch the sides of each examined member and where, and turns the contacts
 * into one comma text per member. BuildSideLists drives it: it loads the members into a cache,
 * indexes their ends, and runs a chosen row of collectors for each examined member. The collectors
 * share one work list and merge contacts into entries already there, so their order can change the
 * result. The finished text is stored with the member's address, and SideDataListFromCommaText
 * reads such a text back into entries.
 */
#include "errorcheck/side_data.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/box_grid.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

constexpr double cSameHeight = 10;  // 0.1 mm
// Contacts closer than this along the axis share one entry, as long as their sides differ.
constexpr double cSamePos = 10;
constexpr int32_t cOverlap = 8;     // Range_Relation: the ranges overlap

// Guards the four slots of each entry. For a horizontal member the slots are its two long faces,
// above and below; for a vertical one they are the four edges of its outline.
void CheckSide(int Side) {
    if (Side < 0 || Side > 3) throw ERangeError("Range check error");
}

std::string Num(double V) { return FormatFloat2(false, V); }

}  // namespace

Integer TSideDataE::GetSideId(int S) const { CheckSide(S); return fId[S]; }
Integer TSideDataE::GetSideEnd(int S) const { CheckSide(S); return fEnd[S]; }
double TSideDataE::GetSideFrom(int S) const { CheckSide(S); return fFrom[S]; }
double TSideDataE::GetSideTo(int S) const { CheckSide(S); return fTo[S]; }
void TSideDataE::SetSideId(int S, Integer V) { CheckSide(S); fId[S] = V; }
void TSideDataE::SetSideEnd(int S, Integer V) { CheckSide(S); fEnd[S] = V; }
void TSideDataE::SetSideFrom(int S, double V) { CheckSide(S); fFrom[S] = V; }
void TSideDataE::SetSideTo(int S, double V) { CheckSide(S); fTo[S] = V; }

int CompareSideDataByPos(const TSideDataE& A, const TSideDataE& B) { return SignOf(A.Pos - B.Pos); }

// Sorts the caller's own list by position, then writes the count and twelve fields per entry:
// position, start, four ids, four ends and the point. Two entries make 25 fields. The range of
// each single side is not written, so it does not come back on reading.
std::string SideDataListToCommaText(TSideDataList& List) {
    // Merge sort: the tolerant compare is no strict order, which a quicksort
    // could run off the end with.
    std::stable_sort(List.begin(), List.end(), [](const auto& a, const auto& b) {
        return CompareSideDataByPos(*a, *b) < 0;
    });
    TStringList f;
    f.Add(IntToStr(static_cast<Int64>(List.size())));
    for (const auto& it : List) {
        f.Add(Num(it->Pos));
        f.Add(Num(it->From));
        for (int s = 0; s < 4; ++s) f.Add(IntToStr(it->GetSideId(s)));
        for (int s = 0; s < 4; ++s) f.Add(IntToStr(it->GetSideEnd(s)));
        f.Add(Num(it->GetPointX()));
        f.Add(Num(it->GetPointY()));
    }
    return f.CommaText();
}

// Reads the fields in exactly the order SideDataListToCommaText writes them; a change to one needs
// the same change in the other.
void SideDataListFromCommaText(std::string_view Text, TSideDataList& List) {
    List.clear();
    TStringList f;
    f.SetCommaText(Text);
    const int n = f.Count() > 0 ? StrToInt(f[0]) : 0;
    int at = 1;
    // Tested before each field, so a text that ends early leaves the remaining fields at their
    // defaults. The list still gets as many entries as the first field announces.
    auto more = [&] { return at < f.Count(); };
    auto real = [&] { return static_cast<double>(StrToFloat(f[at++])); };
    for (int i = 0; i < n; ++i) {
        auto it = std::make_unique<TSideDataE>();
        if (more()) it->SetPos(real());
        if (more()) it->SetFromPos(real());
        for (int s = 0; s < 4; ++s)
            if (more()) it->SetSideId(s, StrToInt(f[at++]));
        for (int s = 0; s < 4; ++s)
            if (more()) it->SetSideEnd(s, StrToInt(f[at++]));
        if (more()) it->SetPointX(real());
        if (more()) it->SetPointY(real());
        List.push_back(std::move(it));
    }
}

// Adds a contact at one position along the axis. An entry within cSamePos whose side is free takes
// it in. After side 0 at 1820, side 1 at 1825 joins that entry, while a second contact on side 0
// at 1825 opens a new one. An id of 0 marks a free side, so Id must not be 0.
void AddSideContact(TSideDataList& Work, Integer Id, int Side, Integer End, const TPoint2D& Point, double Pos) {
    CheckSide(Side);
    TSideDataE* to = nullptr;
    for (auto& it : Work)
        if (std::fabs(it->Pos - Pos) < cSamePos && it->GetSideId(Side) == 0) {
            to = it.get();
            break;
        }
    // A new entry takes its position and point from its first contact; those that join later do
    // not move it.
    if (!to) {
        Work.push_back(std::make_unique<TSideDataE>());
        to = Work.back().get();
        to->SetPos(Pos);
        to->SetPoint(Point);
    }
    to->SetSideId(Side, Id);
    to->SetSideEnd(Side, End);
}

// Adds a contact that covers a range of heights on a vertical member. An entry's Pos is the upper
// end and its From the lower end of all it holds. Where ranges overlap on a side already taken,
// the one that reaches higher keeps the entry and the other is placed anew.
void AddSideRange(TSideDataList& Work, Integer Id, int Side, Integer End, const TPoint2D& Point, double From,
                  double To) {
    CheckSide(Side);
    TSideDataE* to = nullptr;
    bool displaced = false;
    Integer oldId = 0, oldEnd = 0;
    double oldFrom = 0, oldTo = 0;
    for (auto& it : Work) {
        // The relation is asked with an upper end and a length for each range, hence the
        // differences.
        if (!Range_Relation(cOverlap, it->Pos, it->Pos - it->From, To, To - From, 0)) continue;
        if (it->GetSideId(Side) == 0) {
            // The side is free, so the entry widens to cover both: 0..300 joined by 200..500
            // becomes 0..500.
            it->SetPos(std::max(it->Pos, To));
            it->SetFromPos(std::min(it->From, From));
            to = it.get();
            break;
        }
        // If the range already there reaches as high or higher, the search goes on to the next
        // entry, and a new entry is made if none fits.
        if (it->GetSideTo(Side) < To) {
            displaced = true;
            oldId = it->GetSideId(Side);
            oldEnd = it->GetSideEnd(Side);
            oldFrom = it->GetSideFrom(Side);
            oldTo = it->GetSideTo(Side);
            // The entry starts again from the new range, so that the displaced one no longer
            // counts, and is then widened by the other sides. If 200..400 replaces 100..300 on
            // side 0 while side 1 holds 50..250, the entry becomes 50..400.
            it->SetPos(To);
            it->SetFromPos(From);
            for (int s = 0; s < 4; ++s)
                if (s != Side && it->GetSideId(s) != 0) {
                    it->SetPos(std::max(it->Pos, it->GetSideTo(s)));
                    it->SetFromPos(std::min(it->From, it->GetSideFrom(s)));
                }
            to = it.get();
            break;
        }
    }
    if (!to) {
        Work.push_back(std::make_unique<TSideDataE>());
        to = Work.back().get();
        to->SetPos(To);
        to->SetFromPos(From);
        to->SetPoint(Point);
    }
    to->SetSideId(Side, Id);
    to->SetSideEnd(Side, End);
    to->SetSideFrom(Side, From);
    to->SetSideTo(Side, To);
    // The displaced range goes through the same search again. It ends lower than the range that
    // replaced it, so each further call has a lower upper end and the recursion comes to a stop.
    if (displaced) AddSideRange(Work, oldId, Side, oldEnd, Point, oldFrom, oldTo);
}

// One member of a table as the collectors compare it.
struct TSideMember {
    // Built from the record's ID and written into the lists, while Index is built from the place
    // in the table and serves for height queries and for telling a member from itself.
    Integer OfsId = 0;
    Integer Index = 0;  // index form
    TPoint2D P1, P2;    // a vertical member: its position twice
    double Top1 = 0;    // top at the first end (mode 0)
    double Top2 = 0;    // top at the second end (roof framing)
    double Bottom = 0;
    double Width = 0, Depth = 0, Angle = 0;
    Integer Joint1 = -1, Joint2 = -1;  // foot and head of a vertical member
};

struct TSideBox {
    double X1, Y1, X2, Y2;
    // The bounds belong to the box, so a point right on its border is held.
    bool Holds(const TPoint2D& P) const { return P.X >= X1 && P.X <= X2 && P.Y >= Y1 && P.Y <= Y2; }
};

// The members of one table and where their ends lie, so that an outline
// reads only the members with an end in its box.
struct TSideTable {
    std::vector<TSideMember> Members;
    // Run this after the last member is added and before the first Near. Both ends go in one after
    // the other, which lets Near get the member from the item number.
    void Index() {
        fEnds.Clear();
        fEnds.Reserve(static_cast<int32_t>(2 * Members.size()));
        for (const TSideMember& m : Members) {
            fEnds.Add(m.P1, m.P1);
            fEnds.Add(m.P2, m.P2);
        }
        fEnds.Build();
    }
    // The positions of the members with an end in the box, ascending (every
    // one with an end that is not finite as well).
    const std::vector<size_t>& Near(const TSideBox& B) const {
        // The result lives in a buffer of the table and is overwritten by the next call, so a
        // caller has to finish with it first.
        fFound.clear();
        fEnds.Query({B.X1, B.Y1}, {B.X2, B.Y2}, fItems);
        for (int32_t i : fItems) {
            // Items 6 and 7 are the two ends of member 3. As the items come in ascending order,
            // comparing with the last one found is enough to list a member once.
            const size_t k = static_cast<size_t>(i / 2);
            if (fFound.empty() || fFound.back() != k) fFound.push_back(k);
        }
        return fFound;
    }

private:
    TBoxGrid fEnds;  // item 2k: the first end of member k, 2k + 1 its second
    // Kept between calls to save allocations. Because Near writes to them although it is const,
    // one table must not be queried from two threads at once.
    mutable std::vector<int32_t> fItems;
    mutable std::vector<size_t> fFound;
};

// Holds the members of all tables as read once from the building. RoofExamined and RoofUse run
// parallel to Roof.Members and are read with the same index. The building has to outlive the
// cache, because the column and strut collectors still look up joints in it.
class TSideMemberCache {
public:
    TSideTable Sills, Sleepers, Beams, Roof, Columns, Struts;
    // Roof framing members that get a line of their own (棟木, 母屋).
    std::vector<bool> RoofExamined;
    // Roof framing members that touch others (棟木, 母屋, 登り梁).
    std::vector<bool> RoofUse;
    // The building the members were read from.
    const BuildingModel* Building = nullptr;
    // Appends to the tables without clearing them, so it is meant for a fresh cache.
    void Load(const BuildingModel& From);
};

namespace {

template <class Rec>
TSideMember LineMember(const BuildingModel& Building, const Rec& r, int Base, Integer I) {
    // Leaves P1 and P2 to the caller, since the records keep their line in different fields.
    TSideMember m;
    m.OfsId = OfsAddress(Base, r.ID);
    m.Index = OfsAddress(Base, I);
    m.Width = r.Width;
    m.Depth = r.Depth;
    Double top = 0, bottom = 0;
    GetMemberHeightsOfIndex(Building, m.Index, 0, top, bottom);
    // Both tops start out equal; Load replaces the second one for roof framing, which may slope.
    m.Top1 = m.Top2 = top;
    m.Bottom = bottom;
    return m;
}

template <class Rec>
TSideMember PointMember(const BuildingModel& Building, const Rec& r, int Base, Integer I) {
    TSideMember m;
    m.OfsId = OfsAddress(Base, r.ID);
    m.Index = OfsAddress(Base, I);
    // The position stands for both ends, which is also how CollectLine recognises a vertical
    // member.
    m.P1 = m.P2 = r.Pos;
    m.Width = r.Width;
    m.Depth = r.Depth;
    m.Angle = r.Angle;
    m.Joint1 = r.JointNo1;
    m.Joint2 = r.JointNo2;
    Double top = 0, bottom = 0;
    GetMemberHeightsOfIndex(Building, m.Index, 0, top, bottom);
    m.Top1 = m.Top2 = top;
    m.Bottom = bottom;
    return m;
}

using TBox = TSideBox;

TBox OutlineBox(const TSideExamined& E) {
    TBox b{E.Outline[0].X, E.Outline[0].Y, E.Outline[0].X, E.Outline[0].Y};
    for (const TPoint2D& p : E.Outline) {
        const double x = p.X, y = p.Y;  // copies: the point type is packed
        b.X1 = std::min(b.X1, x);
        b.Y1 = std::min(b.Y1, y);
        b.X2 = std::max(b.X2, x);
        b.Y2 = std::max(b.Y2, y);
    }
    // A point outside the box by more than the on-edge rounding is outside.
    b.X1 -= 1, b.Y1 -= 1, b.X2 += 1, b.Y2 += 1;
    return b;
}

bool InsideOrOn(const TBox& Box, const TSideExamined& E, const TPoint2D& P) {
    // The box test turns away most distant points before the polygon is tried; an end on the
    // outline counts as touching.
    return Box.Holds(P) && Poly_PointInside(P, E.Outline.data(), 4) != 0;
}

// Edge 3 ends at point 4, so the outline needs its closing point.
bool OnEdge(const TSideExamined& E, int J, const TPoint2D& P) { return Pt_OnSegment(P, E.Outline[J], E.Outline[J + 1]); }

// Collects the line members with an end on the examined outline and at an overlapping height. For
// a vertical member they are stored as height ranges per edge, for a horizontal one as positions
// along its axis.
void CollectLine(const TSideTable& Table, const std::vector<bool>* Use, bool ByEnd, const TSideExamined& E,
                 TSideDataList& Work) {
    const TBox box = OutlineBox(E);
    const bool vertical = Pt_IsNear(E.P1, E.P2);
    for (size_t k : Table.Near(box)) {
        const TSideMember& o = Table.Members[k];
        if (o.Index == E.SelfIndex) continue;
        if (Use && !(*Use)[k]) continue;
        Integer end;
        // The first end wins: a member with both ends in the outline is recorded once, with end 0.
        if (InsideOrOn(box, E, o.P1)) end = 0;
        else if (InsideOrOn(box, E, o.P2)) end = 1;
        else continue;
        // Only roof framing is read by end, because its two tops can differ.
        const double top = ByEnd && end == 1 ? o.Top2 : o.Top1;
        if (!Range_Relation(cOverlap, top, o.Depth, E.Top, E.Extent, 0)) continue;
        const TPoint2D p = end == 0 ? o.P1 : o.P2;
        if (vertical) {
            for (int j = 0; j < 4; ++j)
                if (OnEdge(E, j, p)) {
                    // Heights count from the foot of the examined member. With its bottom at 1000,
                    // a beam with top 28000 and depth 2400 covers 24600..27000.
                    const double c = top - E.Bottom;
                    AddSideRange(Work, o.OfsId, j, end, E.P1, c - o.Depth, c);
                    // An end at a corner lies on two edges; stopping here records it for the lower
                    // numbered one only.
                    break;
                }
            continue;
        }
        int side;
        // Edges 0 and 2 become sides 0 and 1. An end on edge 1 or 3 alone, or inside without
        // touching an edge, is left out.
        if (OnEdge(E, 0, p)) side = 0;
        else if (OnEdge(E, 2, p)) side = 1;
        else continue;
        // The end lies on the face, so it is brought onto the axis before measuring. On an axis
        // from (0, 0) to (4000, 0) an end at (1500, 600) gives position 1500.
        const TPoint2D foot = Pt_ProjectOnLine(E.P1, E.P2, p);
        AddSideContact(Work, o.OfsId, side, end, foot, Pt_Dist(E.P1.X, E.P1.Y, foot.X, foot.Y));
    }
}

// Collects the columns or struts that stand on a horizontal member or carry it. It needs no test
// for the member itself, since it runs only for horizontal ones.
void CollectPoint(const BuildingModel& Building, const TSideTable& Table, const TSideExamined& E,
                  TSideDataList& Work) {
    const TBox box = OutlineBox(E);
    for (size_t k : Table.Near(box)) {
        const TSideMember& o = Table.Members[k];
        int side;
        // Standing above means that the foot meets the examined top, below that the head meets its
        // bottom, each within cSameHeight. Members that merely pass by match neither.
        if (std::fabs(o.Bottom - E.Top) < cSameHeight) side = cSideAbove;
        else if (std::fabs(o.Top1 - E.Bottom) < cSameHeight) side = cSideBelow;
        else continue;
        if (!InsideOrOn(box, E, o.P1)) continue;
        // The end that touches is the head of a member below and the foot of one above; the joint
        // is chosen to match.
        const Integer end = side == cSideBelow ? 1 : 0;
        TKanaRec joint{};
        CopyKanaRec(Building, side == cSideAbove ? o.Joint1 : o.Joint2, joint);
        // The joint's offsets shift the point before it is projected, so the position follows the
        // joint and not the column's centre. The record starts zeroed, which means no shift unless
        // the joint supplies one.
        const TPoint2D at{o.P1.X + joint.Real80, o.P1.Y + joint.Real88};
        const TPoint2D foot = Pt_ProjectOnLine(E.P1, E.P2, at);
        AddSideContact(Work, o.OfsId, side, end, foot, Pt_Dist(E.P1.X, E.P1.Y, foot.X, foot.Y));
    }
}

bool IsSideRoofKind(Byte Kind) { return Kind == kKindMunagi || Kind == kKindMoya || Kind == kKindNoboriBari; }

// The outline of a horizontal member in the order that keeps side 0 on the
// same face whichever way the member was drawn.
void LineOutline(TSideExamined& E, double Width) {
    const double a = Pt_Angle(E.P1.X, E.P1.Y, E.P2.X, E.P2.Y);
    // Of the two directions along the line the smaller angle is used. With angles from 0 to below
    // a full turn, a line drawn at 180 degrees is turned round to 0 and gets the same outline as
    // its reverse. P1 and P2 stay as drawn, so positions still count from the drawn start.
    const bool stored = NormAngle(a + M_PI) >= a;
    MemberOutline(stored ? E.P1 : E.P2, stored ? E.P2 : E.P1, Width, std::span<TPoint2D>(E.Outline), 0, 0);
}

TSideExamined LineExamined(const TSideMember& M) {
    TSideExamined e;
    e.SelfIndex = M.Index;
    e.P1 = M.P1;
    e.P2 = M.P2;
    e.Top = M.Top1;
    e.Bottom = M.Bottom;
    e.Extent = M.Depth;
    LineOutline(e, M.Width);
    return e;
}

TSideExamined PointExamined(const TSideMember& M) {
    TSideExamined e;
    e.SelfIndex = M.Index;
    e.P1 = e.P2 = M.P1;
    e.Top = M.Top1;
    e.Bottom = M.Bottom;
    // For a vertical member Depth is a plan measure that shapes the outline, so the extent in
    // height comes from top and bottom.
    e.Extent = M.Top1 - M.Bottom;
    PointMemberOutline(M.P1, std::span<TPoint2D>(e.Outline), M.Width, M.Depth, M.Angle);
    return e;
}

}  // namespace

void TSideMemberCache::Load(const BuildingModel& From) {
    Building = &From;
    const BuildingModel& m = From;
    for (Integer i = 1; i <= m.Sills.Count(); ++i) {
        const TSillRec r = m.Sills[i];
        Sills.Members.push_back(LineMember(m, r, kBaseSill, i));
        Sills.Members.back().P1 = r.Line.P1, Sills.Members.back().P2 = r.Line.P2;
    }
    for (Integer i = 1; i <= m.Sleepers.Count(); ++i) {
        const TSillRec r = m.Sleepers[i];
        Sleepers.Members.push_back(LineMember(m, r, kBaseSleeper, i));
        Sleepers.Members.back().P1 = r.Line.P1, Sleepers.Members.back().P2 = r.Line.P2;
    }
    for (Integer i = 1; i <= m.Beams.Count(); ++i) {
        const TBeamRec r = m.Beams[i];
        Beams.Members.push_back(LineMember(m, r, kBaseBeam, i));
        Beams.Members.back().P1 = r.Line.P1, Beams.Members.back().P2 = r.Line.P2;
    }
    std::vector<bool> use;
    for (Integer i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        TSideMember s = LineMember(m, r, kBaseRosu, i);
        s.P1 = r.P1, s.P2 = r.P2;
        Double top = 0, bottom = 0;
        // A second query, in mode 1, gets the top at the other end. The bottom stays that of the
        // first end.
        GetMemberHeightsOfIndex(m, s.Index, 1, top, bottom);
        s.Top2 = top;
        // The member and both flags are added for each roof row, whatever its kind, so the three
        // lists keep the same index.
        Roof.Members.push_back(s);
        use.push_back(IsSideRoofKind(r.Kind));
        RoofExamined.push_back(r.Kind == kKindMunagi || r.Kind == kKindMoya);
    }
    RoofUse = std::move(use);
    for (Integer i = 1; i <= m.Columns.Count(); ++i) Columns.Members.push_back(PointMember(m, m.Columns[i], kBaseColumn, i));
    for (Integer i = 1; i <= m.Tuka.Count(); ++i) Struts.Members.push_back(PointMember(m, m.Tuka[i], kBaseTuka, i));
    // Indexing comes last because the grids are built from the finished member lists.
    for (TSideTable* t : {&Sills, &Sleepers, &Beams, &Roof, &Columns, &Struts}) t->Index();
}

void CollectSideSills(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    CollectLine(C.Sills, nullptr, false, E, W);
}
void CollectSideSleepers(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    CollectLine(C.Sleepers, nullptr, false, E, W);
}
void CollectSideBeams(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    CollectLine(C.Beams, nullptr, false, E, W);
}
void CollectSideRoofMembers(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    // The only line collector that filters by kind and reads the top at the end that touches.
    CollectLine(C.Roof, &C.RoofUse, true, E, W);
}
void CollectSideColumns(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    CollectPoint(*C.Building, C.Columns, E, W);
}
void CollectSideStruts(const TSideMemberCache& C, const TSideExamined& E, TSideDataList& W) {
    CollectPoint(*C.Building, C.Struts, E, W);
}

void BuildSideLists(const BuildingModel& Building, TStringList& SideList, TStringList& ColumnSideList) {
    SideList.Clear();
    ColumnSideList.Clear();
    TSideMemberCache c;
    c.Load(Building);
    TSideDataList work;
    using TCollector = void (*)(const TSideMemberCache&, const TSideExamined&, TSideDataList&);
    // Clears the shared work list, runs the collectors in the given order and stores the text with
    // the member's address as its object. Without the clearing, contacts of the previous member
    // would be written again.
    auto run = [&](const TSideMember& m, const TSideExamined& e, std::initializer_list<TCollector> steps,
                   TStringList& to) {
        work.clear();
        for (TCollector f : steps) f(c, e, work);
        to.AddObject(SideDataListToCommaText(work), m.OfsId);
    };
    for (const auto& m : c.Sills.Members)
        run(m, LineExamined(m), {CollectSideSills, CollectSideSleepers, CollectSideBeams, CollectSideColumns},
            SideList);
    for (const auto& m : c.Sleepers.Members)
        run(m, LineExamined(m), {CollectSideSills, CollectSideSleepers, CollectSideBeams, CollectSideColumns},
            SideList);
    for (const auto& m : c.Beams.Members)
        run(m, LineExamined(m),
            {CollectSideSills, CollectSideSleepers, CollectSideBeams, CollectSideRoofMembers, CollectSideColumns,
             CollectSideStruts},
            SideList);
    // Needs the index for RoofExamined. Roof members of the other kinds get no text of their own,
    // though those marked in RoofUse still appear as contacts of others.
    for (size_t k = 0; k < c.Roof.Members.size(); ++k)
        if (c.RoofExamined[k])
            run(c.Roof.Members[k], LineExamined(c.Roof.Members[k]),
                {CollectSideBeams, CollectSideRoofMembers, CollectSideColumns, CollectSideStruts}, SideList);
    // Columns and struts are matched only with line members, which takes the vertical branch of
    // CollectLine. Their texts go to the second list, the one CheckColumnAboveRoof walks.
    for (const auto& m : c.Columns.Members)
        run(m, PointExamined(m), {CollectSideSills, CollectSideSleepers, CollectSideBeams, CollectSideRoofMembers},
            ColumnSideList);
    for (const auto& m : c.Struts.Members)
        run(m, PointExamined(m), {CollectSideSills, CollectSideSleepers, CollectSideBeams, CollectSideRoofMembers},
            ColumnSideList);
}
