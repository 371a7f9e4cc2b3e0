/*
 * Turns codes, addresses and positions of the check results into the texts shown in the tree.
 * Element lookups run inside Guard, so an Exception ends as "?" instead of stopping the fill. The
 * plain code conversions take no model.
 */
#include "calc/check_list/check_list_rows.h"

#include "calc/check_list/check_list_tree.h"
#include "core/masters/joint_code_names.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace CheckRows {

const char* const cUnknown = "?";
const char* const cYesNo = "True/False";

std::string Guard(const std::function<std::string()>& Text) {
    try {
        return Text();
    } catch (const Exception&) {
        return cUnknown;
    }
}

std::string Int(int64_t V) { return IntToStr(V); }

std::string JointCodeText(int32_t Code) {
    if (Code == -1) return "通し";
    // Emptiness is tested on eight bits but the name is chosen by seven: 256 gives no text, while
    // 130 passes and takes name 2.
    if ((Code & 0xFF) == 0) return {};
    const size_t code = static_cast<size_t>(Code & 127);
    if (code >= JointCodeNames.size()) return Int(Code & 127);
    // Before a project loads its names the built-in ones hold.
    return JointCodeNames[code].empty() ? JointCodeDefaultNames[code] : JointCodeNames[code];
}

std::string MemberJumpKey(const BuildingModel& Building, int32_t OfsIndex) {
    return Guard([&] {
        TBuzaiInfoRec info;
        FillMemberInfo(Building, OfsIndex, info);
        // An address can also resolve to no element without raising, so Guard alone would not turn
        // it into "?".
        if (info.Kind == kKindNoElement) return std::string(cUnknown);
        return JumpKeyText(info.FloorS, (info.P1.X + info.P2.X) / 2, (info.P1.Y + info.P2.Y) / 2);
    });
}

std::string RingJumpKey(uint8_t Storey, const TPoint2D* Ring, int Count) {
    if (Count < 3) return cUnknown;
    const TPoint2D p = RingInteriorPoint(Ring, Count);
    return JumpKeyText(Storey, p.X, p.Y);
}

std::string CodeCaption(std::initializer_list<const char*> Table, int64_t Code) {
    if (Code >= 0 && Code < static_cast<int64_t>(Table.size())) return Table.begin()[Code];
    return Int(Code);
}

int32_t ElementNumber(int32_t OfsIndex) { return OfsIndex % kOfsBaseStep; }

}  // namespace CheckRows
