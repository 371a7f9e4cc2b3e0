/*
 * Rebuilds a column's junction list as height bands. The old items are first copied into separate
 * connections, one per occupied face, with the height range their hardware takes. These are sorted
 * by upper edge, the list is cleared, and each connection joins the first band it overlaps if its
 * face is free there, or else opens a new band. Marks, relative levels and axis flags come last
 * because they depend on the finished bands.
 */
#include "joints/hardware/column_junctions.h"

#include <algorithm>
#include <cmath>

#include "joints/hardware/rising_beam.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"

namespace {

// Top, Upper and Lower are heights above the column's bottom: Top is the member's own top, Upper
// to Lower the range compared when bands are formed.
struct TConnection {
    Integer SizeClass = 0;
    int Face = 0;
    Integer Member = 0, End = 0;
    double Top = 0, Upper = 0, Lower = 0;
    Integer Kinds = 0;
    TSideCode Side{};
    uint8_t Locked = 0, EndCode = 0;
    // Scheme 6, rising beam: the band's offset and whether this is its higher end.
    double Extra = 0;
    bool Rising = false, Higher = false;
};

// Ranges that just touch count as overlapping, so 0 to 300 meets 300 to 500.
bool Overlap(double a0, double a1, double b0, double b1) { return a0 <= b1 && b0 <= a1; }

}  // namespace

void RebuildColumnJunctions(BuildingModel& Building, int Scheme, double Bottom, TJunctionList& List,
                            std::vector<uint8_t>& FaceFlags,
                            double ColumnWidth) {
    bool anyMarked = false;
    std::vector<TConnection> cons;
    for (int i = 1; i <= List.Count(); ++i) {
        const TJunctionItem& it = List.Item(i);
        anyMarked = anyMarked || it.Marked != 0;
        for (size_t k = 0; k < 4; ++k) {
            if (it.MemberId[k] == 0) continue;
            TConnection c;
            c.Face = static_cast<int>(k);
            c.Member = it.MemberId[k];
            c.End = it.MemberEnd[k];
            c.Kinds = it.Kinds[k];
            c.Side = it.SideCode[k];
            c.Locked = it.EndLocked[k];
            c.EndCode = it.EndCode[k];
            TBuzaiInfoRec m;
            GetMemberInfo(Building, c.Member, m);
            c.Top = (c.End == 0 ? m.ZTopS : m.ZTopE) - Bottom;
            c.Upper = c.Top;
            c.SizeClass = LookupMetalSizeCode(static_cast<Integer>(std::floor(m.H / 100 + 0.5)));
            if (Scheme == 6 && m.Kind == kKindNoboriBari) {
                const double here = c.End == 0 ? m.ZTopS : m.ZTopE, other = c.End == 0 ? m.ZTopE : m.ZTopS;
                c.Rising = true;
                c.Higher = here > other + 1e-4;
                double drop = 0;
                c.SizeClass = RisingBeamHangerRank(Building, c.Member, c.Higher, 99900, ColumnWidth, drop);
                // The drop found with the hanger rank lowers the range at the higher end alone;
                // the lower end keeps the item's position.
                c.Upper = std::floor(it.Pos - (c.Higher ? drop : 0) + 0.5);
                c.Extra = RisingBeamRangeOffset(Building, c.Member, !c.Higher, ColumnWidth);
            }
            Integer jno = -1;
            GetMemberEndJointNo(Building, c.Member, static_cast<Byte>(c.End), jno);
            double offset = 0, height = 0;
            GetEndMetalOffsets(Building, true, jno, c.SizeClass, offset, height, 0, m.H);
            c.Lower = c.Upper - offset;
            // An end without a joint record, or with a record whose code is 0, is left out of the
            // new list here, except in scheme 9.
            if (Scheme != 9) {
                TKanaRec kr{};
                if (FindKanaRec(Building, jno) == 0) continue;
                CopyKanaRec(Building, jno, kr);
                if (kr.Code == 0) continue;
            }
            cons.push_back(c);
        }
    }
    // Bands must be built from the bottom up. The stable sort keeps ends of equal height in the
    // order they were collected.
    std::stable_sort(cons.begin(), cons.end(),
                     [](const TConnection& a, const TConnection& b) { return a.Upper < b.Upper - 1e-4; });
    List.Clear();
    // Entry 0 is a filler, so that the index matches the 1-based list; every AddItem below needs
    // one push here.
    std::vector<int> linkedTo(1, 0);
    for (const TConnection& c : cons) {
        int target = 0, overlapping = 0;
        for (int i = 1; i <= List.Count() && overlapping == 0; ++i)
            if (Overlap(List.Item(i).RangeFrom, List.Item(i).Pos, c.Lower, c.Upper)) overlapping = i;
        // Joining widens the band to cover both ranges: 1000 to 3000 joined by 2500 to 3500
        // becomes 1000 to 3500.
        if (overlapping != 0 && List.Item(overlapping).MemberId[size_t(c.Face)] == 0) {
            target = overlapping;
            TJunctionItem& it = List.Item(target);
            it.Pos = std::max(it.Pos, c.Upper);
            it.RangeFrom = std::min(it.RangeFrom, c.Lower);
        } else {
            TJunctionItem& it = List.AddItem();
            target = List.Count();
            // The face is already taken in the overlapping band, so the new band copies its
            // position and remembers it as its link.
            if (overlapping != 0) {
                it.Pos = List.Item(overlapping).Pos;
                linkedTo.push_back(overlapping);
            } else {
                it.Pos = (c.Rising && c.Higher ? c.Top : c.Upper) + c.Extra;
                linkedTo.push_back(0);
            }
            it.RangeFrom = c.Lower;
        }
        TJunctionItem& it = List.Item(target);
        const size_t k = static_cast<size_t>(c.Face);
        it.MemberId[k] = c.Member;
        it.MemberEnd[k] = c.End;
        it.Kinds[k] = c.Kinds;
        it.EndLocked[k] = c.Locked;
        it.Level[k] = c.Top;
        it.SideCode[k] = c.Side;
        it.EndCode[k] = c.EndCode;
    }
    if (anyMarked)
        for (int i = 1; i <= List.Count(); ++i) {
            TJunctionItem& it = List.Item(i);
            for (size_t k = 0; k < 4; ++k) {
                if (it.MemberId[k] == 0) continue;
                double w = 0, d = 0;
                GetMemberSection(Building, it.MemberId[k], w, d);
                // Clearing the list lost the marks. A band gets one back when its position equals
                // the depth of one of its members.
                if (std::fabs(d - it.Pos) < 1e-4) {
                    it.Marked = 1;
                    break;
                }
            }
        }
    // Levels become offsets from the band's position, for example 2800 - 3000 = -200. This has to
    // wait until merging ends, as a merge can still raise Pos.
    for (int i = 1; i <= List.Count(); ++i) {
        TJunctionItem& it = List.Item(i);
        for (size_t k = 0; k < 4; ++k)
            if (it.MemberId[k] != 0) it.Level[k] -= it.Pos;
    }
    FaceFlags.assign(static_cast<size_t>(List.Count()) + 1, 0);
    for (int i = 1; i <= List.Count(); ++i) {
        const size_t link = static_cast<size_t>(linkedTo[static_cast<size_t>(i)]);
        if (link != 0) {
            // A link points to an earlier band, so its flag is already known.
            FaceFlags[static_cast<size_t>(i)] = FaceFlags[link];
            continue;
        }
        const TJunctionItem& it = List.Item(i);
        const bool x = it.MemberId[0] != 0 || it.MemberId[2] != 0;
        const bool y = it.MemberId[1] != 0 || it.MemberId[3] != 0;
        FaceFlags[static_cast<size_t>(i)] = x && y ? 1 : 0;
    }
}
