#include "model/picking/pick_candidate_lines.h"

#include <array>
#include <string>

#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"

namespace {

const std::array<const char*, 13> kColumnTypeNames = {
    "通し柱", "管柱", "ﾍﾞﾗﾝﾀﾞ柱", "独立柱", "床柱", "役柱", "ダミー柱",
    "半柱", "ポーチ柱", "吊束", "地束", "階段柱", "補強柱",
};

const std::array<const char*, 8> kBeamTypeNames = {
    "梁(床)", "梁(胴差)", "構造まぐさ", "構造窓台", "梁(桁)", "梁(小屋梁)", "梁(ﾊﾞﾙｺﾆｰ)", "梁(丸太梁)",
};

std::string ColumnTypeName(Byte type) { return type < kColumnTypeNames.size() ? kColumnTypeNames[type] : ""; }
std::string BeamTypeName(Byte type) { return type < kBeamTypeNames.size() ? kBeamTypeNames[type] : "梁"; }

std::string EntryText(std::string_view text, bool selected, Integer number, bool flag) {
    std::string s(text);
    s += selected ? ",1," : ",0,";
    s += flag ? "1," : "0,";
    s += std::to_string(number);
    return s;
}

}  // namespace

void AddMemberCsvLine(Integer ObjectValue, std::string_view Text, bool Selected, Integer Number,
                      TStringList& List, bool Flag) {
    List.AddObject(EntryText(Text, Selected, Number, Flag), ObjectValue);
}

void AddNamedMemberCsvLine(const BuildingModel& m, Integer OfsID, std::string_view Text, bool Selected, Integer Number,
                           TStringList& List, bool Flag) {
    Integer index = 0;
    Byte kind = GetMemberKind(m, OfsID, &index);
    std::string name;
    if (kind == kKindColumn)
        name = ColumnTypeName(m.Columns[index].ColmType);
    else if (kind == kKindBeam)
        name = BeamTypeName(m.Beams[index].BeamType);
    else
        name = ElementKindName(kind);
    List.AddObject(EntryText(name + " " + std::string(Text), Selected, Number, Flag), OfsID);
}
