/*
 * Gives the kind label and the grade name under which a checked member is listed.
 * MemberSectionLabel splits the element address into a kind range and a local number, fills the
 * member's information once and takes both texts from it, with ReportGradeName and BeamKindName
 * supplying the parts. The grade comes from the global master set, which may be absent.
 */
#include "report/filler/rows/member_section_label.h"

#include "core/masters/master_catalogue.h"
#include "core/text/text_helpers.h"
#include "model/access/member_info.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

std::string ReportGradeName(int32_t Code) {
    if (!gMastSet) return {};
    const std::string name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code));
    // "?" is never a CP932 trail byte: a plain split is safe.
    const size_t a = name.find('?');
    // A name without a separator is returned whole. For A?B?C the separators stand at 1 and 3,
    // which gives AB; for A?B there is no second one and the rest of the name is taken.
    if (a == std::string::npos) return name;
    const size_t b = name.find('?', a + 1);
    return name.substr(0, a) + name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

std::string BeamKindName(uint8_t BeamType) {
    switch (BeamType) {
        case 1: return "胴差";
        case 4: return "軒桁";
        case 5: return "小屋梁";
        case 6: return "ﾊﾞﾙｺﾆｰ";
        default: return "床梁";
    }
}

bool MemberSectionLabel(const BuildingModel& Building, int32_t MemberAddress, std::string& Label, std::string& Grade) {
    Label.clear();
    Grade.clear();
    if (MemberAddress < 1) return false;
    const int base = MemberAddress / kOfsBaseStep;
    const int32_t local = MemberAddress - base * kOfsBaseStep;
    // A remainder of 0 falls on the border between two ranges and names no element.
    if (local < 1) return false;
    // Only the checked member kinds have a section label.
    switch (base) {
        case kBaseSill:
        case kBaseSleeper:
        case kBaseBeam:
        case kBaseRosu:
        case kBaseJoist:
        case kBaseColumn:
        case kBaseTuka:
        case kBaseTaru:
        case kBaseHagara:
        case kBaseKisoTuka: break;
        default: return false;
    }
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, MemberAddress, m);
    // The grade is set before the label is chosen, so a caller can receive a grade together with
    // False.
    Grade = ReportGradeName(m.MatCode1);
    // The label names the kind, some by the record's type or storey.
    switch (base) {
        case kBaseSill: Label = "土台"; break;
        case kBaseSleeper: Label = "大引き"; break;
        case kBaseBeam: Label = "梁（" + BeamKindName(m.SubType) + "）"; break;
        case kBaseRosu:
            // A kind that is not listed leaves the label empty, and the function then returns
            // False.
            switch (m.Kind) {
                case kKindMunagi: Label = "棟木"; break;
                case kKindMoya: Label = "母屋"; break;
                case kKindSumigi: Label = "隅木"; break;
                case kKindTanigi: Label = "谷木"; break;
                case kKindNoboriBari: Label = "登り梁"; break;
                default: break;
            }
            break;
        case kBaseJoist: Label = "根太"; break;
        case kBaseColumn: Label = ToZenkaku(std::to_string(m.FloorS)) + "階柱"; break;
        case kBaseTuka: Label = "小屋束"; break;
        case kBaseTaru:
            // The roof table is indexed by the local number, not by the full address. Records of
            // another kind in it get no label.
            if (Building.Taru[local].Kind == kKindTaru) Label = "垂木";
            break;
        case kBaseHagara:
            if (m.SubType == kFrameSujikai) Label = "筋かい";
            break;
        case kBaseKisoTuka: Label = "基礎束"; break;
        default: break;
    }
    return !Label.empty();
}
