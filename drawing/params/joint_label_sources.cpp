#include "drawing/params/joint_label_sources.h"

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "model/access/crossing_records.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"

TMovedLabel FindMovedLabel(Integer OfsID, const TDrawParam& P, Byte Kind, Byte EndIndex) {
    TMovedLabel m;
    const TList_DrawPosi& list = DrawnBuilding(P).Lists.DrawPosi;
    const int32_t i = list.IndexOf(OfsID, P.Floor, static_cast<Byte>(P.PtnData.ID), Kind, EndIndex);
    if (i < 0) return m;
    const TDrawPosi& d = list.GetItem(i);
    m.Shown = d.Shown != 0;
    m.BaseMoved = d.PosSet != 0;
    m.Base = {d.Pos.X, d.Pos.Y};
    m.TextGiven = d.Pos2Set != 0;
    m.Text = {d.Pos2.X, d.Pos2.Y};
    return m;
}

std::string MetalNameOfCode(const std::unique_ptr<TList_MetalData>& List, double Code) {
    return List ? List->GetNameOfCode(Code) : std::string();
}

std::string JointHardwareName(const BuildingModel& Building, Integer Joint, bool BeamList) {
    const Integer i = FindKanaRec(Building, Joint);
    if (i <= 0) return {};
    const TKanaRec r = Building.Kana[i];
    return r.Code == 1 ? MetalNameOfCode(BeamList ? gMastBeamMetal : gMastColmMetal, r.Values.get(0)) : std::string();
}

std::string JointLabelOf(const BuildingModel& Building, Integer Joint, bool BeamList, double Angle, ShortInt& SideX,
                         ShortInt& SideY) {
    SideX = SideY = 0;
    const Integer i = FindKanaRec(Building, Joint);
    if (i <= 0) return {};
    const TKanaRec r = Building.Kana[i];
    std::string text;
    GetKanaLabel(Building, Joint, SideX, SideY, text, Angle);
    if (r.Code == 1) return MetalNameOfCode(BeamList ? gMastBeamMetal : gMastColmMetal, r.Values.get(0));
    return text;
}

Integer MemberAttrOf(const BuildingModel& m, Integer OfsID) {
    // The labels ask at every column and beam end of a frame: those read
    // the flags their view would carry straight from the record.
    const Integer pos = ResolveMemberId(m, OfsID);
    if (pos < 1) return 0;
    const int base = OfsBaseOf(pos);
    const Integer i = pos - OfsBaseValue(base);
    if (base == kBaseColumn) return static_cast<Integer>(m.Columns[i].Flags);
    if (base == kBaseBeam) return static_cast<Integer>(m.Beams[i].Flags);
    TBuzaiInfoRec info{};
    FillMemberInfo(m, pos, info);
    return static_cast<Integer>(info.Flags);
}

bool BoltLabelSource(const BuildingModel& m, Integer OfsID, TBoltRec& Bolt, std::string& Text) {
    const Integer number = OfsID - cBoltBase;
    if (number < 1 || number >= 1000000) return false;
    Integer index = 0;
    for (Integer i = 1; i <= m.Bolts.Count() && index == 0; ++i)
        if (m.Bolts[i].BoltNo == number) index = i;
    if (index == 0) return false;
    Bolt = m.Bolts[index];
    Text.clear();
    switch (Bolt.Code) {
        case 0: case 31: case 44: case 45: case 62: return false;
        case 1: {
            TCrossingFitting f;
            if (CrossingFittingOf(Bolt, f)) Text = MetalNameOfCode(f.BeamMaster ? gMastBeamMetal : gMastColmMetal, f.Code);
            break;
        }
        default:
            if (m.JointNames) Text = m.JointNames->JointCodeName(Bolt.Code);
            break;
    }
    return true;
}
