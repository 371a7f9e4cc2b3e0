/*
 * Finds what a post's foot or head is tenoned into and fills the work record with the partner, the
 * joint code and the tenon's offset from the post's centre. DecideColumnTenons tries horizontal
 * members first, then hips and valleys for a head, then a post in line, and last the ground,
 * stopping at the first that answers. Records from four plan tables are copied into one host list,
 * so the height, outline and shift tests treat a sill and a purlin alike. End heights are made
 * absolute before they are compared. Callers that want only the partner run the same search, which
 * returns before a joint rule is read.
 */
#include "joints/decisions/column_tenons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "joints/decisions/joint_environment.h"
#include "joints/decisions/joint_work_record.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

// Absorbs rounding noise only: lengths run at 100 units to the millimetre (3,000 for 30 mm below),
// so this is far under any real difference in size.
constexpr double kEps = 1e-4;
constexpr int kFlagHozo = 16;  // ホゾ of section [在来]

// HeightOffset stays relative to the level, while ContactHeight, TopHeight and BottomHeight are
// absolute. ContactHeight depends on the End the list was built for, so a list made for a foot
// must not be used to match a head.
struct TTenonHostItem {
    Integer HostId = 0;
    Byte HostLevel = 0;
    double HeightOffset = 0;
    double HostWidth = 0;
    double HostDepth = 0;
    double ContactHeight = 0;
    double TopHeight = 0;
    double BottomHeight = 0;
    TPoint2D LineStart, LineEnd;
    // The record it was made from (table, position).
    TPlanTable Table = TPlanTable::Sills;
    int32_t Position = 0;
};

// Position counts within one table, so the table has to agree too: sill 3 and beam 3 are different
// hosts.
bool SameHost(const TTenonHostItem& A, const TTenonHostItem& B) {
    return A.Table == B.Table && A.Position == B.Position;
}

// Sills, sleepers, beams, then ridges and purlins, each in table order:
// those the plan index finds near the box, which are all whose line or
// outline can reach into it.
std::vector<TTenonHostItem> BuildHostList(const BuildingModel& m, Byte End, const TPoint2D& Lo, const TPoint2D& Hi) {
    std::vector<TTenonHostItem> list;
    auto add = [&](TPlanTable table, int32_t pos, Integer id, Byte level, double offset, double width, double depth,
                   double top, const TPoint2D& a, const TPoint2D& b) {
        TTenonHostItem e;
        e.HostId = id;
        e.HostLevel = level;
        e.HeightOffset = offset;
        e.HostWidth = width;
        e.HostDepth = depth;
        e.TopHeight = top;
        e.BottomHeight = top - depth;
        // A foot stands on the host's top and a head touches its underside: with the top at
        // 300,000 and a depth of 24,000, a foot is matched at 300,000 and a head at 276,000.
        e.ContactHeight = End == 0 ? e.TopHeight : e.BottomHeight;
        e.LineStart = a;
        e.LineEnd = b;
        e.Table = table;
        e.Position = pos;
        list.push_back(e);
    };
    // Keeps a floor number from reaching past the level table; with three heights, floors 0 to 2
    // pass. Sills and sleepers need no such test because they are placed on level 1.
    auto hasLevel = [&](Byte Floor) { return static_cast<size_t>(Floor) < m.LevelHeights.size(); };
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Sills, Lo, Hi, near);
    for (int32_t i : near) {
        const TSillRec& r = m.Sills[i];
        add(TPlanTable::Sills, i, OfsBaseValue(kBaseSill) + r.ID, 1, r.Z, r.Width, r.Depth, m.LevelHeight(1) + r.Z,
            r.Line.P1, r.Line.P2);
    }
    m.PlanIndex().Near(TPlanTable::Sleepers, Lo, Hi, near);
    for (int32_t i : near) {
        const TSillRec& r = m.Sleepers[i];
        add(TPlanTable::Sleepers, i, OfsBaseValue(kBaseSleeper) + r.ID, 1, r.Z, r.Width, r.Depth,
            m.LevelHeight(1) + r.Z, r.Line.P1, r.Line.P2);
    }
    m.PlanIndex().Near(TPlanTable::Beams, Lo, Hi, near);
    for (int32_t i : near) {
        const TBeamRec& r = m.Beams[i];
        // A member on a storey without a level holds up nothing.
        if (!hasLevel(r.Floor)) continue;
        add(TPlanTable::Beams, i, OfsBaseValue(kBaseBeam) + r.ID, r.Floor, r.Z, r.Width, r.Depth,
            m.LevelHeight(r.Floor) + r.Z, r.Line.P1, r.Line.P2);
    }
    m.PlanIndex().Near(TPlanTable::Rosu, Lo, Hi, near);
    for (int32_t i : near) {
        const TRosuRec& r = m.Rosu[i];
        // Hips and valleys share this table but slope, so the single height Z1 would not describe
        // them; DecideUnderHip handles them.
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        if (!hasLevel(r.Floor)) continue;
        add(TPlanTable::Rosu, i, OfsBaseValue(kBaseRosu) + r.ID, r.Floor, r.Z1, r.Width, r.Depth,
            m.LevelHeight(r.Floor) + r.Z1, r.P1, r.P2);
    }
    return list;
}

// The hosts whose outline can hold P: the outline keeps within half the
// width of the line, and the point tests answer "outside" for a point more
// than 1,000 units beyond the outline's box.
std::vector<TTenonHostItem> HostsAround(const BuildingModel& m, Byte End, const TPoint2D& P, double Reach) {
    return BuildHostList(m, End, {P.X - Reach, P.Y - Reach}, {P.X + Reach, P.Y + Reach});
}

std::array<TPoint2D, 5> HostOutline(const TTenonHostItem& E) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(E.LineStart, E.LineEnd, E.HostWidth, o, 0, 0);
    return o;
}

// The point test answers 3 for inside and 2 for on the edge. Choosing a joint's host takes the
// strict form, so a centre exactly on an edge finds none there; tests of where a member ends take
// the wider one.
bool StrictlyInside(const TPoint2D& P, const std::array<TPoint2D, 5>& O) { return Poly_PointInside(P, O.data(), 4) == 3; }
bool InsideOrOn(const TPoint2D& P, const std::array<TPoint2D, 5>& O) {
    const int k = Poly_PointInside(P, O.data(), 4);
    return k == 2 || k == 3;
}

int Deg10(double Radians) { return RadToDeg10(Radians); }

bool FlatTenonVariants(const TMetalMaker& Maker) { return Maker.Zairai && Maker.Joints[kFlagHozo]; }

TPoint2D Minus(const TPoint2D& A, const TPoint2D& B) { return {A.X - B.X, A.Y - B.Y}; }

// The shifted flat tenon: which end of the receiving member the column
// stands near, and the code that says so.
Byte ShiftedFlatTenon(const TTenonHostItem& E, const TPoint2D& Centre, double Shift) {
    TPoint2D a = E.LineStart, b = E.LineEnd;
    // The host's direction, start to end, taken here: few hosts come this far.
    const int dir = Deg10(Pt_Angle(a.X, a.Y, b.X, b.Y));
    // Orders the ends by direction, not by how the member was drawn, so the same post gets the
    // same code either way. A host drawn from (0, 300000) to (0, 0) runs at 2700 tenths of a
    // degree and its reverse at 900, so the ends are swapped and a becomes (0, 0).
    if (Deg10(Pt_Angle(a.X, a.Y, b.X, b.Y)) > Deg10(Pt_Angle(b.X, b.Y, a.X, a.Y))) std::swap(a, b);
    int side = 0;
    // The first end wins when a short host has both within Shift. A Shift of 0 leaves side at 0,
    // since no distance is below it, and so gives the unshifted code.
    if (LessEps(Pt_Dist(Centre.X, Centre.Y, a.X, a.Y), Shift, kEps)) side = 1;
    else if (LessEps(Pt_Dist(Centre.X, Centre.Y, b.X, b.Y), Shift, kEps)) side = 2;
    // Both values are needed because dir was taken before the swap. Anything not exactly along Y,
    // a 45-degree host included, takes the codes 23 to 25.
    const bool alongY = dir == 900 || dir == 2700;
    if (alongY) return side == 1 ? 22 : side == 2 ? 21 : 20;
    return side == 1 ? 24 : side == 2 ? 25 : 23;
}

// Situation number for the rule lookup, by category (0 column, 7 strut), column type and end. A
// column of type 0 gives 5 at its foot and 6 at its head; a strut gives 9 and 10. Other categories
// give -1.
int ColumnSituation(Integer Category, Byte ColmType, Byte End) {
    if (Category == 0) {
        if (ColmType == 0) return End == 0 ? 5 : 6;
        if (ColmType == 7) return End == 0 ? 18 : 19;
        return End == 0 ? 7 : 8;
    }
    if (Category == 7) return End == 0 ? 9 : 10;
    return -1;
}

double LargerSide(const BuildingModel& m, Integer Id) {
    Double w = 0, d = 0;
    GetMemberSection(m, Id, w, d);
    return std::max<double>(w, d);
}

// Whether an end of Upper lying in Lower's outline is jointed into Lower:
// there Upper's end rests on Lower (a dovetail or a helmet dovetail over
// it), so Lower is the member under the post.
bool EndJointedInto(const BuildingModel& m, const TTenonHostItem& Upper, const TTenonHostItem& Lower) {
    const auto outline = HostOutline(Lower);
    for (Byte e = 0; e <= 1; ++e) {
        if (!InsideOrOn(e == 0 ? Upper.LineStart : Upper.LineEnd, outline)) continue;
        Integer no = -1;
        GetMemberEndJointNo(m, Upper.HostId, e, no);
        if (no <= 0) continue;
        TKanaRec k{};
        CopyKanaRec(m, no, k);
        // Lying over Lower is not enough: the end's joint record must carry a code and name Lower
        // as its partner, since the same end may be jointed to something else.
        if (k.Code != 0 && k.Partner == Lower.HostId) return true;
    }
    return false;
}

// The member the end goes into among those that hold it. Where two hold it
// (an X and a Y sill meeting under the post) the plan decides, not which
// record comes first: the one the other's end is jointed into, the member
// below, as the machining takes a post's tenon partner under a dovetailed
// end; failing that the one of the lowest identifier, which the record
// keeps wherever it stands in its table.
const TTenonHostItem* ReceivingHost(const BuildingModel& m, const std::vector<const TTenonHostItem*>& Holding) {
    if (Holding.empty()) return nullptr;
    if (Holding.size() == 1) return Holding.front();
    std::vector<const TTenonHostItem*> below;
    for (const TTenonHostItem* lower : Holding)
        for (const TTenonHostItem* upper : Holding)
            if (upper != lower && EndJointedInto(m, *upper, *lower)) {
                below.push_back(lower);
                break;
            }
    // Only a single lower member settles it. If A is jointed into B and B into C, both B and C are
    // listed as below, so the choice goes back to the lowest identifier among all three.
    const std::vector<const TTenonHostItem*>& from = below.size() == 1 ? below : Holding;
    return *std::min_element(from.begin(), from.end(), [](const TTenonHostItem* A, const TTenonHostItem* B) {
        return A->HostId < B->HostId;
    });
}

bool DecideOnHorizontal(const BuildingModel& m, Integer MemberId, Byte End, const TPoint2D& Centre,
                        const TMetalPlaceSettings& Settings, const TMetalMaker& Maker, double Shift, double H,
                        TShikuWorkRec& W, bool PartnerOnly) {
    // The index reaches past every host's outline, so the point alone finds them.
    const std::vector<TTenonHostItem> hosts = HostsAround(m, End, Centre, 0);
    // These point into hosts, which must stay alive and unchanged until the chosen host has been
    // used.
    std::vector<const TTenonHostItem*> holding;
    // A true Val_Differ10 is what accepts the two heights as matching, here and in the other
    // searches.
    for (const TTenonHostItem& e : hosts)
        if (Val_Differ10(e.ContactHeight, H) && StrictlyInside(Centre, HostOutline(e))) holding.push_back(&e);
    if (const TTenonHostItem* found = ReceivingHost(m, holding)) {
        const TTenonHostItem& e = *found;
        const auto outline = HostOutline(e);
        W.MemberID = e.HostId;
        if (PartnerOnly) return true;
        TBuzaiInfoRec info;
        GetMemberInfo(m, MemberId, info);
        const Integer cat = GetMemberCategory(m, MemberId);
        const int s = ColumnSituation(cat, info.SubType, End);
        // The host's category goes first for foot and head alike. The hip and splice lookups pass
        // the lower member first instead, so the order cannot be copied from one to the other.
        W.JointCode = ReadJointRule(Maker, GetMemberCategory(m, e.HostId), cat, s);
        // Codes 20 to 25 are the flat tenons. The rule's own choice among them is replaced by the
        // one that fits this host's direction and ends, but only when the maker cuts the variants.
        if (W.JointCode >= 20 && W.JointCode <= 25 && FlatTenonVariants(Maker))
            W.JointCode = ShiftedFlatTenon(e, Centre, Shift);
        // Compares the tenon length already stored in DimC with the sill's setting; a tenon at
        // least that long is marked with SubType 1.
        if (GetMemberKind(m, W.MemberID) == kKindSill && LessEqEps(ReadJointLength("土台貫通ホゾ", "0"), W.DimC, kEps))
            W.SubType = 1;
        // The tenon is moved onto the host's centre line. For a host along Y = 0 and a centre at
        // (100000, 1500), the foot is (100000, 0) and the offset (0, -1500). With TenonCentrePos
        // set, the offsets in W are left as they came.
        const TPoint2D f = Pt_ProjectOnLine(e.LineStart, e.LineEnd, Centre);
        if (Settings.TenonCentrePos != 0) return true;
        const TPoint2D off = Minus(f, Centre);
        W.TenonOffsetX = off.X;
        W.TenonOffsetY = off.Y;
        if (W.JointCode != 1) return true;
        // Hardware sits at the nearest crossing of another member within 30 mm.
        const double di = Pt_Dist(e.LineStart.X, e.LineStart.Y, f.X, f.Y);
        double best = 2147483647.0;
        // The others with an end in or on this host's outline: within half
        // its width and 1,000 units of its line's box.
        const double reach = std::fabs(e.HostWidth) / 2 + 1000;
        const TPoint2D lo{std::min(e.LineStart.X, e.LineEnd.X) - reach, std::min(e.LineStart.Y, e.LineEnd.Y) - reach};
        const TPoint2D hi{std::max(e.LineStart.X, e.LineEnd.X) + reach, std::max(e.LineStart.Y, e.LineEnd.Y) + reach};
        // End makes no difference to this list, because only top heights, depths and lines are
        // read from it.
        for (const TTenonHostItem& j : BuildHostList(m, End, lo, hi)) {
            if (SameHost(j, e)) continue;
            if (!InsideOrOn(j.LineStart, outline) && !InsideOrOn(j.LineEnd, outline)) continue;
            if (!Range_Relation(8, j.TopHeight, j.HostDepth, e.TopHeight, e.HostDepth, 0)) continue;
            TPoint2D x;
            if (Seg_Cross(e.LineStart, e.LineEnd, j.LineStart, j.LineEnd, x) == -1) continue;
            // Distances are compared along the host from its start. With the foot at 100,000, a
            // crossing at 101,200 is 1,200 away and beats one at 98,000, which is 2,000 away. If
            // none is nearer than 3,000, the offset to the foot stays.
            const double d = std::fabs(di - Pt_Dist(e.LineStart.X, e.LineStart.Y, x.X, x.Y));
            if (LessEps(d, 3000, kEps) && LessEps(d, best, kEps)) {
                const TPoint2D o = Minus(x, Centre);
                W.TenonOffsetX = o.X;
                W.TenonOffsetY = o.Y;
                best = d;
            }
        }
        return true;
    }
    return false;
}

bool DecideUnderHip(const BuildingModel& m, Integer MemberId, const TPoint2D& Centre, const TMetalMaker& Maker,
                    double H, TShikuWorkRec& W, bool PartnerOnly) {
    // A hip or valley holds the centre only within its outline: the index
    // finds every one that can.
    std::vector<int32_t> near;
    m.PlanIndex().Near(TPlanTable::Rosu, Centre, near);
    for (int32_t i : near) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind != kKindSumigi && r.Kind != kKindTanigi) continue;
        const double zc = InterpolateAlongSegment(r.P1.X, r.P1.Y, r.Z1, r.P2.X, r.P2.Y, r.Z2, Centre.X, Centre.Y);
        const double dv = SlopeLength(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
        const double t = zc + m.LevelHeight(r.Floor);
        // The member's height at the centre is interpolated along its slope, and its depth is
        // turned into a vertical one. The head must lie above the underside and no higher than the
        // top: with t at 300,000 and dv at 12,000, a head at 288,000 fails and one at 290,000
        // passes.
        if (!(t >= H && t - dv < H)) continue;
        std::array<TPoint2D, 5> o{};
        MemberOutline(r.P1, r.P2, r.Width, o, 0, 0);
        if (!StrictlyInside(Centre, o)) continue;
        W.MemberID = OfsBaseValue(kBaseRosu) + r.ID;
        if (PartnerOnly) return true;
        const Integer cat = GetMemberCategory(m, MemberId);
        const int s = cat == 0 || cat == 7 ? 15 : -1;
        W.JointCode = ReadJointRule(Maker, cat, r.Kind == kKindSumigi ? 10 : 11, s);
        if (W.JointCode >= 20 && W.JointCode <= 25 && FlatTenonVariants(Maker)) {
            // Only the two unshifted codes are used here; nearness to the hip's ends plays no
            // part.
            const int dir = Deg10(Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y));
            W.JointCode = dir == 900 || dir == 2700 ? 20 : 23;
        }
        return true;
    }
    return false;
}

double ColumnFootHeight(const BuildingModel& m, const TColmRec& C) { return m.LevelHeight(C.FloorLo) + C.Z1; }
double ColumnHeadHeight(const BuildingModel& m, const TColmRec& C) { return m.LevelHeight(C.FloorHi) + C.Z2; }

}  // namespace

void ReadTenonSettings(const BuildingModel& building, Integer MemberId, Byte End, double& TenonLength,
                       double& ShiftDistance) {
    const std::string suffix = End == 1 ? "柱頭" : "柱脚";
    const char* def = End == 1 ? "60" : "45";
    const Integer pos = ResolveMemberId(building, MemberId);
    // A resolved identifier below 1 stands for no member; base then stays -1, which matches no
    // table.
    const int base = pos >= 1 ? OfsBaseOf(pos) : -1;
    std::string kind;
    if (base == kBaseColumn) {
        TBuzaiInfoRec info;
        GetMemberInfo(building, MemberId, info);
        kind = info.SubType == 0 ? "通し柱ホゾ" : "管柱ホゾ";
    } else if (base == kBaseTuka) {
        kind = "小屋束ホゾ";
    }
    // The setting's key is the kind followed by the end, so a strut's head reads "小屋束ホゾ柱頭".
    // Members that are neither column nor strut get a fixed 4,500 without reading a setting.
    TenonLength = kind.empty() ? 4500.0 : ReadJointLength(kind + suffix, def);
    ShiftDistance = ReadJointLength("ホゾ寄せ距離", "120");
}

bool FindColumnOrStrutAt(const BuildingModel& m, const TPoint2D& Point, Byte Mode, Byte Level, double Height,
                         Integer& MemberId, TPoint2D& Centre, int& Kind) {
    MemberId = 0;
    Centre = TPoint2D{};
    Kind = -1;
    const double h = Height + m.LevelHeight(Level);
    auto matches = [&](const TPoint2D& pos, double w, double d, double angle, double b, double t) {
        std::array<TPoint2D, 5> o{};
        PointMemberOutline(pos, o, w, d, angle);
        const int in = Poly_PointInside(Point, o.data(), 4);
        if (in != 2 && in != 3) return false;
        // The run-past test is strict at both ends, which keeps a post asking about its own end
        // from finding itself. For a post from 0 to 300,000, its foot at 0 is sought with Mode 0:
        // that is not its top, and 0 is not above its bottom.
        return (Mode == 0 && Val_Differ10(h, t)) || (Mode == 1 && Val_Differ10(h, b)) ||
               (LessEps(b, h, kEps) && LessEps(h, t, kEps));
    };
    // Only a post whose outline holds the point can match, and the index
    // finds every one that can, first to last.
    std::vector<int32_t> near;
    // Columns are searched before struts, so where both match at the point the column is returned.
    m.PlanIndex().Near(TPlanTable::Columns, Point, near);
    for (int32_t i : near) {
        const TColmRec c = m.Columns[i];
        if (!matches(c.Pos, c.Width, c.Depth, c.Angle, ColumnFootHeight(m, c), ColumnHeadHeight(m, c))) continue;
        MemberId = OfsBaseValue(kBaseColumn) + c.ID;
        Centre = c.Pos;
        Kind = 0;
        return true;
    }
    m.PlanIndex().Near(TPlanTable::Tuka, Point, near);
    for (int32_t i : near) {
        const TTukaRec t = m.Tuka[i];
        if (!matches(t.Pos, t.Width, t.Depth, t.Angle, m.LevelHeight(t.Floor1) + t.Z1, m.LevelHeight(t.Floor2) + t.Z2))
            continue;
        MemberId = OfsBaseValue(kBaseTuka) + t.ID;
        Centre = t.Pos;
        Kind = 7;
        return true;
    }
    return false;
}

bool FindSplicePoint(const BuildingModel& building, Integer LowerColumnId, const TPoint2D& RefPoint, TPoint2D& Point) {
    TBuzaiInfoRec lower;
    GetMemberInfo(building, LowerColumnId, lower);
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(lower.P1, o, lower.W, lower.H, lower.Angle);
    const double tl = lower.ZTopE;
    // One slot for each pair of opposite faces: edges 0 and 2 share the first, 1 and 3 the second.
    // Beams on opposite faces therefore compete, and the first in list order keeps the slot. The
    // pointers refer to list below.
    std::array<const TTenonHostItem*, 2> slot{nullptr, nullptr};
    // Hosts with an end on the column's outline, which keeps within half its
    // sizes of the centre.
    const std::vector<TTenonHostItem> list =
        HostsAround(building, 0, lower.P1, (std::fabs(lower.W) + std::fabs(lower.H)) / 2 + 1000);
    auto onEdge = [&](const TPoint2D& p, int k) {
        const TPoint2D a = o[static_cast<size_t>(k)], b = o[static_cast<size_t>(k + 1)];
        double d, before, after;
        // Coordinates are divided by 100 so that the tolerance applies in millimetres. Both end
        // measures must be negative; a zero fails.
        if (!Pt_LineRelPos(a.X / 100, a.Y / 100, b.X / 100, b.Y / 100, p.X / 100, p.Y / 100, d, before, after))
            return false;
        return std::fabs(d) < 0.00001 && before < 0 && after < 0;
    };
    for (const TTenonHostItem& e : list) {
        // The beam's top must be less than 10 mm from the column's top, above or below.
        if (!(std::fabs(e.TopHeight - tl) < 1000)) continue;
        for (int k = 0; k < 4; ++k) {
            if (slot[static_cast<size_t>(k & 1)] != nullptr) continue;
            if (onEdge(e.LineStart, k) || onEdge(e.LineEnd, k)) {
                slot[static_cast<size_t>(k & 1)] = &e;
                break;
            }
        }
    }
    if (slot[0] && slot[1]) {
        TPoint2D x;
        if (Seg_Cross(slot[0]->LineStart, slot[0]->LineEnd, slot[1]->LineStart, slot[1]->LineEnd, x) == -1)
            return false;
        Point = x;
        return true;
    }
    // With beams on one pair of faces only, RefPoint chooses the place along the beam. Without
    // any, Point is left untouched and the caller must supply its own.
    const TTenonHostItem* one = slot[0] ? slot[0] : slot[1];
    if (!one) return false;
    Point = Pt_ProjectOnLine(one->LineStart, one->LineEnd, RefPoint);
    return true;
}

void DecideColumnTenons(const BuildingModel& building, Integer MemberId, Byte End, Byte Level, double Height,
                        const TPoint2D& Centre, const TMetalPlaceSettings& Settings, TShikuWorkRec& Work,
                        bool PartnerOnly) {
    const auto maker = CachedMetalMaker();
    double shift = 0, length = 0;
    ReadTenonSettings(building, MemberId, End, length, shift);
    // Must come before the horizontal search, which compares DimC with the sill setting. The
    // length stays in the record even if no partner is found.
    if (!PartnerOnly) Work.DimC = length;
    const double h = Height + building.LevelHeight(Level);
    if (DecideOnHorizontal(building, MemberId, End, Centre, Settings, *maker, shift, h, Work, PartnerOnly)) return;
    if (End == 1 && DecideUnderHip(building, MemberId, Centre, *maker, h, Work, PartnerOnly)) return;

    Integer found = 0;
    TPoint2D foundCentre;
    int kind = -1;
    // A foot looks for a post whose top is at its height, a head for one whose bottom is. The kind
    // returned, 0 or 7, also serves as the found member's category in the rule lookup.
    if (FindColumnOrStrutAt(building, Centre, End == 1 ? 1 : 0, Level, Height, found, foundCentre, kind)) {
        Work.MemberID = found;
        if (PartnerOnly) return;
        const Integer own = GetMemberCategory(building, MemberId);
        const Integer lowerCat = End == 0 ? kind : own, upperCat = End == 0 ? own : kind;
        const Integer lower = End == 0 ? found : MemberId;
        Work.JointCode = ReadJointRule(*maker, lowerCat, upperCat, 2);
        // Refers to the centre of the post with the smaller larger side, or its own centre when
        // they are equal. With 12,000 here and 10,500 on the found post, that is foundCentre. The
        // offset is still measured from this post's Centre.
        const TPoint2D r = LargerSide(building, MemberId) > LargerSide(building, found) ? foundCentre : Centre;
        TPoint2D p;
        if (!FindSplicePoint(building, lower, r, p)) p = r;
        Work.TenonOffsetX = p.X - Centre.X;
        Work.TenonOffsetY = p.Y - Centre.Y;
        return;
    }
    // Reached only when no member was found. An end below level 1 is then treated as meeting the
    // ground, and MemberID keeps the value it came with.
    if (LessEps(Height, 0, kEps) && Level == 1 && !PartnerOnly) {
        const Integer a = End == 0 ? GetMemberCategory(building, MemberId) : -1;
        Work.JointCode = ReadJointRule(*maker, a, -1, 16);
        // bare: a hardware maker type; the maker settings number their makers without names
        if (maker->Kind == 0 && Settings.MpbOption == 0 && Work.JointCode == 1) Work.JointCode = 0;
    }
}

bool ColumnEndMeetsMember(const BuildingModel& building, Integer MemberId, Byte End) {
    TBuzaiInfoRec m{};
    GetMemberInfo(building, MemberId, m);
    if (m.Kind == kKindNoElement) return false;
    const Byte level = End == 0 ? m.FloorS : m.FloorE;
    // The member record holds absolute heights, and DecideColumnTenons adds the level's height
    // back, so it is taken off here.
    const double height = (End == 0 ? m.ZTopS : m.ZTopE) - building.LevelHeight(level);
    TShikuWorkRec w;
    // The decision leaves MemberID alone when it finds nothing, so the record must start cleared
    // for the result to mean anything. The default settings have no effect, as the partner-only
    // path returns before reading them.
    ClearShikuWorkRec(w);
    DecideColumnTenons(building, MemberId, End, level, height, m.P1, TMetalPlaceSettings{}, w, true);
    return ResolveMemberId(building, w.MemberID) != 0;
}

bool ColumnFootOnHorizontal(const BuildingModel& building, Integer MemberId) {
    TBuzaiInfoRec m{};
    GetMemberInfo(building, MemberId, m);
    if (m.Kind == kKindNoElement) return false;
    // End 0 makes ContactHeight the host's top, to be compared with the absolute height of the
    // foot.
    for (const TTenonHostItem& e : HostsAround(building, 0, m.P1, 0))
        if (Val_Differ10(e.ContactHeight, m.ZTopS) && InsideOrOn(m.P1, HostOutline(e))) return true;
    return false;
}

Byte FlatTenonInto(const BuildingModel& building, Integer MemberId, Byte End, const TPoint2D& Centre, Integer Host) {
    const Integer at = ResolveMemberId(building, Host);
    const int base = at >= 1 ? OfsBaseOf(at) : -1;
    // An identifier that resolves to no member has base -1 and also ends here with 20.
    if (base != kBaseSill && base != kBaseSleeper && base != kBaseBeam && base != kBaseRosu) return 20;
    TBuzaiInfoRec h{};
    GetMemberInfo(building, Host, h);
    // Only the line is filled in, because ShiftedFlatTenon reads nothing else of the host.
    TTenonHostItem e;
    e.LineStart = h.P1;
    e.LineEnd = h.P2;
    double length = 0, shift = 0;
    // When the maker does not cut the shifted tenons, shift stays 0 and the result is 20 for a
    // host along Y and 23 otherwise.
    if (FlatTenonVariants(*CachedMetalMaker())) ReadTenonSettings(building, MemberId, End, length, shift);
    return ShiftedFlatTenon(e, Centre, shift);
}
