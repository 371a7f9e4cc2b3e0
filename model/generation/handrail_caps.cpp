/*
 * Places caps along balcony walls and columns and replaces the existing ones on request. Each pass
 * over the member list takes one top height out of it and drops the members that carry no cap, so
 * the list shrinks until it is empty. The lines of a group are merged in plan, and the long ones
 * go to the installed placement, which creates the caps. Regeneration marks the old caps, deletes
 * them and then runs the same placement.
 */
#include "model/generation/handrail_caps.h"

#include <array>
#include <vector>

#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/record_types.h"
#include "platform/service_seams.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Byte kCapFrameKind = 19;

IHandrailCapPlacement* gCapPlacement = nullptr;

}  // namespace

// The pointer is not owned: the object must outlive its use here, and null takes the placement out
// again.
void SetHandrailCapPlacement(IHandrailCapPlacement* placement) {
    NoteSeam("HandrailCapPlacement", placement != nullptr);
    gCapPlacement = placement;
}

bool PlaceHandrailCaps(BuildingModel& Building, Integer Code1, Integer Code2, Integer Code3, Double Length1,
                       Double Length2) {
    TStringList list;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindColumn, kKindWall}, &list, 0);
    std::vector<Integer> members;
    for (int i = 0; i < list.Count(); ++i) members.push_back(static_cast<Integer>(list.Objects(i)));
    bool result = false;
    while (!members.empty()) {
        TList_Line3D group;
        Double z = 0, w = 0;
        Byte storey = 1;
        bool open = false;
        // Going backwards lets erase run without skipping a member. It also means that the last
        // fitting member in the list opens the group and sets its height and storey.
        for (size_t k = members.size(); k-- > 0;) {
            TBuzaiInfoRec d{};
            FillMemberInfo(Building, members[k], d);
            TList_Line3D segs;
            Double h = d.ZTopE;
            Double size = 0;
            if (d.Kind == kKindColumn && d.SubType == 2) {
                std::array<TPoint2D, 5> r{};
                PointMemberOutline(d.P1, r, d.W, d.H, d.Angle);
                const TPoint2D c = d.RefPoint;
                // A column gives two centre lines crossing at RefPoint, so it can join walls
                // running in x or in y.
                segs.AddSegment(r[0].X, c.Y, 0, r[2].X, c.Y, 0, 0);
                segs.AddSegment(c.X, r[0].Y, 0, c.X, r[2].Y, 0, 0);
                const Double cw = d.W, ch = d.H;
                size = std::max(cw, ch);
            } else if (d.Kind == kKindWall && d.SubType == 4) {
                segs.AddSegment(d.P1.X, d.P1.Y, 0, d.P2.X, d.P2.Y, 0, 0);
            } else {
                members.erase(members.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            if (LessEps(w, size, kEps)) w = size;
            if (!open) {
                open = true;
                z = h;
                storey = d.FloorS;
            } else if (!EqualEps(h, z, kEps)) {
                continue;  // another height: a later group
            }
            for (int32_t s = 0; s < segs.Count(); ++s) {
                const TLine3D l = segs.Item(s);
                group.AddSegment(l.P1, l.P2, segs.Tag(s));
            }
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(k));
        }
        // With no group opened, every member left was dropped as unfit and nothing remains to be
        // placed.
        if (!open) break;
        group.MergeParallel(true);
        // Turns the absolute top into a height above the storey's level: top 350000, Length2 3000
        // and level 290000 give 63000. Above storey 6 no level is subtracted.
        const Double height = z + Length2 - (storey <= 6 ? Building.LevelHeight(storey) : 0);
        for (int32_t s = 0; s < group.Count(); ++s) {
            const TLine3D l = group.Item(s);
            const Double len = Distance2D(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
            // A free-standing column of 10500 by 10500, square to the axes, yields lines of 10500,
            // which are not longer than w and get no cap; merged into a wall's line they can pass.
            if (!LessEps(w, len, kEps)) continue;
            if (gCapPlacement == nullptr) throw EServiceNotAvailable("笠木の配置が使えません。");
            if (gCapPlacement->PlaceHandrailCap(Building, {l.P1.X, l.P1.Y}, {l.P2.X, l.P2.Y}, storey, Code1, Code2,
                                                Code3, Length1, Length2, height))
                result = true;
        }
    }
    return result;
}

bool HandrailCapsExist(const BuildingModel& Building) {
    const auto& t = Building.Hagara;
    for (Integer i = 1; i <= t.Count(); ++i)
        if (t[i].FrameKind == kCapFrameKind) return true;
    return false;
}

TRegenerationResult RegenerateHandrailCaps(BuildingModel& Building, Integer Code1, Integer Code2, Integer Code3,
                                           Double Length1, Double Length2) {
    TRegenerationResult r;
    // Refuse before anything is removed.
    if (gCapPlacement == nullptr) throw EServiceNotAvailable("笠木の配置が使えません。");
    auto& t = Building.Hagara;
    // Marks set earlier must go first, or the deletion below would take other wall framing along
    // with the caps.
    ClearSelect_WallFraming(Building);
    for (Integer i = 1; i <= t.Count(); ++i) {
        THagaraRec h = t[i];
        if (h.FrameKind != kCapFrameKind) continue;
        h.Flags |= kFlagMarked;
        t[i] = h;
    }
    r.Removed = DeleteMarked_WallFraming(Building);
    r.Placed = PlaceHandrailCaps(Building, Code1, Code2, Code3, Length1, Length2);
    return r;
}
