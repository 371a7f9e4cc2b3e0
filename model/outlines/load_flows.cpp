/*
 * Adds, finds, changes and deletes records in the lists of load adjustments, load flows and
 * floor-beam load areas, and derives the load flows from calculation results. The functions keep
 * no state of their own and work on the list the caller passes; deletes and nearest searches go
 * through one shared template each. Setting an adjustment looks for a matching record first, so a
 * repeat changes its value instead of adding another. LoadFlowForDSantei rebuilds a whole flow
 * list and, for some connections, reads back what it has added so far, so the order of its input
 * matters.
 */
#include "model/outlines/load_flows.h"

#include <algorithm>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "model/tables/record_types.h"
#include "platform/exceptions.h"

namespace {

// Walks from the last item down, because a deletion moves only items that have been tested
// already; going upwards would skip the item after each deleted one.
template <class L, class Pred>
bool DeleteWhere(L& list, Pred pred) {
    int32_t before = list.Count();
    for (int32_t i = list.Count() - 1; i >= 0; --i)
        if (pred(list.GetItem(i))) list.Delete(i);
    return list.Count() != before;
}

// The search radius serves as the first best distance, so -1 means that no displayed item was near
// enough. A later item wins only when it is nearer beyond the 1e-4 tolerance, so equal distances
// keep the lower index.
template <class L, class Dist>
int32_t FindNearest(const L& list, Double distance, Dist dist) {
    Double best = distance;
    int32_t result = -1;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& it = list.GetItem(i);
        if ((it.Flags & static_cast<Integer>(kFlagDisplayed)) == 0) continue;
        Double d = dist(it);
        if (LessEps(d, best, 1e-4)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// Throws before the caller builds or adds a record, so a bad count leaves the list as it was. A
// record takes at most 41 points: 40 corners and the closing one.
void CheckPointCopy(size_t needed, size_t available) {
    if (needed > available || needed > 41)
        throw ERangeError("Range check error (" + std::to_string(needed) + " points)");
}

}  // namespace

// Hidden records match too, unlike in AdjstPosFindNear, so a value can be changed while its record
// is not displayed.
int32_t AdjstPosIndexOf(const TList_AdjstPos& list, Integer member, const TPoint2D& pos) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& it = list.GetItem(i);
        if (it.Element == member && Pt_Near(it.Pos, pos)) return i;
    }
    return -1;
}

// Keeps one record per member and place. A hit changes Value alone and leaves the stored position
// and flags; only a miss adds a record.
void AdjstPosSet(TList_AdjstPos& list, Integer member, const TPoint2D& pos, Double value) {
    int32_t i = AdjstPosIndexOf(list, member, pos);
    if (i >= 0) {
        list.GetItem(i).Value = value;
        return;
    }
    TAdjstPos a;
    a.Element = member;
    a.Pos = pos;
    a.Value = value;
    list.Add(a);
}

int32_t AdjstPosFindNear(const TList_AdjstPos& list, const TPoint2D& p, Double distance) {
    return FindNearest(list, distance, [&](const TAdjstPos& a) { return Pt_Dist(p.X, p.Y, a.Pos.X, a.Pos.Y); });
}

bool AdjstPosDeleteElem(TList_AdjstPos& list, Integer member) {
    return DeleteWhere(list, [&](const TAdjstPos& a) { return a.Element == member; });
}

bool AdjstPosDeleteMarked(TList_AdjstPos& list) {
    return DeleteWhere(list, [](const TAdjstPos& a) { return (a.Flags & static_cast<Integer>(kFlagMarked)) != 0; });
}

int32_t AdjstLineIndexOf(const TList_AdjstLine& list, Integer member, const TSegment2D& seg) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& it = list.GetItem(i);
        if (it.Element != member) continue;
        TPoint2D a = it.Seg.P1, b = it.Seg.P2;
        if ((Pt_Near(a, seg.P1) && Pt_Near(b, seg.P2)) || (Pt_Near(a, seg.P2) && Pt_Near(b, seg.P1))) return i;
    }
    return -1;
}

// A hit keeps the stored direction of the segment, even when seg runs the other way.
void AdjstLineSet(TList_AdjstLine& list, Integer member, const TSegment2D& seg, Double value) {
    int32_t i = AdjstLineIndexOf(list, member, seg);
    if (i >= 0) {
        list.GetItem(i).Value = value;
        return;
    }
    TAdjstLine a;
    a.Element = member;
    a.Seg = seg;
    a.Value = value;
    list.Add(a);
}

int32_t AdjstLineFindNear(const TList_AdjstLine& list, const TPoint2D& p, Double distance) {
    return FindNearest(list, distance, [&](const TAdjstLine& a) {
        return DistancePointSegment(a.Seg.P1.X, a.Seg.P1.Y, a.Seg.P2.X, a.Seg.P2.Y, p.X, p.Y);
    });
}

bool AdjstLineDeleteElem(TList_AdjstLine& list, Integer member) {
    return DeleteWhere(list, [&](const TAdjstLine& a) { return a.Element == member; });
}

bool AdjstLineDeleteMarked(TList_AdjstLine& list) {
    return DeleteWhere(list, [](const TAdjstLine& a) { return (a.Flags & static_cast<Integer>(kFlagMarked)) != 0; });
}

void AdjstFaceAdd(TList_AdjstFace& list, Byte storey, Byte n, std::span<const TPoint2D> vertices, Double value) {
    // n leaves out the closing point, but the loop below copies entry n as well: n = 4 needs five
    // points, and 40 is the largest n that passes.
    CheckPointCopy(size_t(n) + 1, vertices.size());
    TAdjstFace f;
    f.Storey = storey;
    f.VertexCount = n;
    f.Value = value;
    for (size_t i = 0; i <= n; ++i) f.Vertices[i] = vertices[i];
    list.Add(f);
}

// Where displayed areas overlap, the one with the lowest index is found.
int32_t AdjstFaceFindAt(const TList_AdjstFace& list, const TPoint2D& p) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& f = list.GetItem(i);
        if ((f.Flags & static_cast<Integer>(kFlagDisplayed)) == 0) continue;
        if (Poly_PointInside(p, f.Vertices.data(), f.VertexCount) != 0) return i;
    }
    return -1;
}

bool AdjstFaceDeleteMarked(TList_AdjstFace& list) {
    return DeleteWhere(list, [](const TAdjstFace& a) { return (a.Flags & static_cast<Integer>(kFlagMarked)) != 0; });
}

// Both direction bytes get the one value passed in. Nothing looks for an equal record, so a caller
// that must avoid doubles asks LoadFlowIndexOf first.
int32_t LoadFlowAdd(TList_LoadFlow& list, Integer member, Integer receiver, Byte flowKind, Byte direction,
                    Double angle, const TPoint2D& pos, Byte loadKind) {
    TLoadFlow f;
    f.Member = member;
    f.Receiver = receiver;
    f.FlowKind = flowKind;
    f.Dir1 = f.Dir2 = direction;
    f.Angle = angle;
    f.Pos = pos;
    f.LoadKind = loadKind;
    return list.Add(f);
}

// The receiver is not compared: a hit says that the member has such a flow, not where it goes.
int32_t LoadFlowIndexOf(const TList_LoadFlow& list, Integer member, Byte flowKind, Byte loadKind) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        const auto& f = list.GetItem(i);
        if (f.Member == member && f.FlowKind == flowKind && f.LoadKind == loadKind) return i;
    }
    return -1;
}

// Changes the first match only and leaves its receiver, angle and load kind alone; further records
// of the same member and kind keep their old values.
bool LoadFlowUpdate(TList_LoadFlow& list, Integer member, Integer newMember, Byte flowKind, Byte newFlowKind,
                    const TPoint2D& pos) {
    for (int32_t i = 0; i < list.Count(); ++i) {
        auto& f = list.GetItem(i);
        if (f.Member == member && f.FlowKind == flowKind) {
            f.Member = newMember;
            f.FlowKind = newFlowKind;
            f.Pos = pos;
            return true;
        }
    }
    return false;
}

// Matches the member as giver and as receiver, so no flow to or from it stays behind.
bool LoadFlowDeleteMember(TList_LoadFlow& list, Integer address) {
    return DeleteWhere(list, [&](const TLoadFlow& f) { return f.Member == address || f.Receiver == address; });
}

bool LoadFlowDeleteMemberKind(TList_LoadFlow& list, Integer member, Byte flowKind) {
    return DeleteWhere(list, [&](const TLoadFlow& f) { return f.Member == member && f.FlowKind == flowKind; });
}

int32_t FlplBeamLoadAdd(TList_FlplBeamLoad& list, Byte byte1, Byte generated, Byte storey, Integer load, Integer n,
                        std::span<const TPoint2D> points) {
    // Tested before the cast to size_t, which would turn -1 into a huge count.
    if (n < 0) throw ERangeError("Range check error (" + std::to_string(n) + " points)");
    CheckPointCopy(static_cast<size_t>(n), points.size());
    TFlplBeamLoad a;
    a.ID = list.NextId();
    a.Byte1 = byte1;
    a.Generated = generated;
    a.Storey = storey;
    a.Load = load;
    a.PointCount = n;
    for (Integer i = 0; i < n; ++i) a.Points[static_cast<size_t>(i)] = points[static_cast<size_t>(i)];
    return list.Add(a);
}

std::vector<TPoint2D> FloorBeamLoadCorners(const TFlplBeamLoad& Item) {
    const int32_t count = Item.PointCount;
    // The stored count is clamped to the array, so a negative one gives no corners and one too
    // large reads no further than the last entry.
    const size_t n = static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(Item.Points.size())));
    std::vector<TPoint2D> corners(Item.Points.begin(), Item.Points.begin() + static_cast<std::ptrdiff_t>(n));
    // A ring stored as A B C D A comes back as four corners. The size test keeps a lone point,
    // which would otherwise match itself and be dropped.
    if (corners.size() > 1 && EqualEps(corners.front().X, corners.back().X, 1e-4) &&
        EqualEps(corners.front().Y, corners.back().Y, 1e-4))
        corners.pop_back();
    return corners;
}

void SetFloorBeamLoadCorners(TFlplBeamLoad& Item, std::span<const TPoint2D> Corners) {
    // One entry stays free for the closing point. Corners must not be a view into Item.Points,
    // because the array is cleared before the copy.
    const size_t n = std::min(Corners.size(), Item.Points.size() - 1);
    Item.Points = {};
    for (size_t i = 0; i < n; ++i) Item.Points[i] = Corners[i];
    if (n > 0) Item.Points[n] = Corners[0];
    // Four corners give a count of 5; no corners give 0, not a lone closing point.
    Item.PointCount = n > 0 ? static_cast<Integer>(n + 1) : 0;
}

// The result is what a record holds as FlowKind. LoadFlowForDSantei translates the second type
// with it too, so that its lookup compares codes with codes.
Byte ConnectionCode(Byte Type) {
    switch (Type) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 2;
        case 4: return 1;
        case 5: return 5;
        case 6: return 6;
        default: return 0;
    }
}

Byte SideCode(Byte Side) { return Side == 1 ? 1 : Side == 2 ? 0 : 2; }

namespace {

constexpr Extended kPi = 3.1415926535897932385L;

// A member whose kind is in neither this group nor the horizontal one gives off no flow in
// LoadFlowForDSantei.
bool IsVerticalKind(Byte k) { return k == kKindColumn || k == kKindTuka; }
bool IsHorizontalKind(Byte k) { return k == kKindBeam || k == kKindMunagi || k == kKindMoya || k == kKindSill ||
    k == kKindSleeper; }


}  // namespace

void LoadFlowForDSantei(BuildingModel& Building, bool Calculated, const std::vector<TLoadFlowMember>& Members,
                        TList_LoadFlow& List) {
    List.Clear();
    if (!Calculated) return;
    for (const TLoadFlowMember& s : Members) {
        TBuzaiInfoRec d;
        FillMemberInfo(Building, s.Member, d);
        const bool vertical = IsVerticalKind(d.Kind), horizontal = IsHorizontalKind(d.Kind);
        TPoint2D p1 = d.P1, p2 = d.P2;
        // Gives the ends one common order before dir is taken; positions along the member count
        // from this p1. A vertical member is left alone, as only its p1 is used.
        if (!vertical && IsBackwardDirection(p1.X, p1.Y, p2.X, p2.Y)) std::swap(p1, p2);
        const double dir = Pt_Angle(p1.X, p1.Y, p2.X, p2.Y);
        for (const TLoadFlowConnect& c : s.Connects) {
            const Byte code = ConnectionCode(c.ConnectType);
            const Byte side = SideCode(c.Side);
            const bool support = c.Member == cLoadFlowSupport;
            // Stays blank for a support, which has no member to look up; the support number itself
            // then becomes the receiver.
            TBuzaiInfoRec o{};
            if (!support) FillMemberInfo(Building, c.Member, o);
            const Integer to = support ? cLoadFlowSupport : o.OfsID;
            const bool toHorizontal = !support && IsHorizontalKind(o.Kind);
            if (vertical) {
                if (c.ConnectType != 1 && c.ConnectType != 2) continue;
                if (toHorizontal || support) {
                    // Type 1 has code 3 and gets a quarter turn, type 2 has code 4 and gets three
                    // quarters.
                    const double angle = static_cast<double>(code == 4 ? kPi * 3 / 2 : kPi / 2);
                    LoadFlowAdd(List, d.OfsID, to, code, side, angle, p1, 1);
                }
            } else if (horizontal) {
                if ((c.ConnectType == 1 && toHorizontal) || (c.ConnectType == 2 && support)) {
                    // The flow sits in the middle of the contact: edges at 900 and 1020 put it 960
                    // along the member from p1.
                    const TPoint2D a = Pt_Polar(p1, dir, Mul100(c.PosMinus));
                    const TPoint2D b = Pt_Polar(p1, dir, Mul100(c.PosPlus));
                    LoadFlowAdd(List, d.OfsID, to, code, side, static_cast<double>(kPi / 2), Pt_Mid(a, b), 2);
                } else if (c.ConnectType == 5 || c.ConnectType == 6) {
                    bool add = true;
                    // With an end connection on the second side as well, the flow is added only if
                    // the receiver has no flow of that second code in the list yet, and only for
                    // side 0 or 2. The lookup sees just the records added so far, so the member
                    // handled first decides.
                    if (c.SecondType == 5 || c.SecondType == 6) {
                        const bool known = LoadFlowIndexOf(List, to, ConnectionCode(c.SecondType), 0) >= 0;
                        add = !known && (c.Side == 0 || c.Side == 2);
                    }
                    if (!add) continue;
                    // Code 5 starts at p1 and points along the member; code 6 starts at p2 and
                    // points back to p1.
                    if (code == 5) LoadFlowAdd(List, d.OfsID, to, code, side, dir, p1, 0);
                    else LoadFlowAdd(List, d.OfsID, to, code, side, Pt_Angle(p2.X, p2.Y, p1.X, p1.Y), p2, 0);
                }
            }
        }
    }
}
