#include "report/filler/materials/hardware_material_tables.h"

#include <algorithm>
#include <array>

#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_nvalues.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "report/filler/rows/material_rows.h"
#include "report/filler/rows/table_fill_context.h"

namespace {

constexpr int cFoot = 0, cHead = 1;
constexpr int cLongTerm = 0, cShortTerm = 1;
constexpr int32_t cThrough = -1;
constexpr const char* cHoldDownText = "ホールダウン";

std::string FirstName(const TStringList& Names) { return Names.Count() > 0 ? Names[0] : std::string(); }

std::array<TFastenerGroup, cAuxHardwareGroups> Groups(const TKeisanAuxHardware& H) {
    std::array<TFastenerGroup, cAuxHardwareGroups> g;
    for (size_t i = 0; i < g.size(); ++i) g[i] = {H.Items[i].Count(), FirstName(H.Names[i])};
    return g;
}

std::array<TFastenerGroup, cAuxHardwareGroups> Groups(const TBeamJointData& E) {
    return {TFastenerGroup{E.StrapBolts.Count(), FirstName(E.StrapBoltNames)},
            TFastenerGroup{E.TanzakuMetals.Count(), FirstName(E.TanzakuMetalNames)},
            TFastenerGroup{E.SingleBolts.Count(), FirstName(E.SingleBoltNames)},
            TFastenerGroup{E.DoubleBolts.Count(), FirstName(E.DoubleBoltNames)}};
}

TMaterialRow Row(const std::string& Text1, const std::string& Text2, int ValueNo, double Value) {
    TMaterialRow r;
    r.Texts[0] = Text1, r.Texts[1] = Text2;
    r.V(ValueNo) = Value;
    return r;
}

// A girth or perimeter-member joint: master hardware by its name and
// symbol, any other joint by the name of its shape and fasteners.
void AddJointRow(const BuildingModel& Building, TMaterialSorter& Rows, int32_t JointKind, const std::string& Name,
                 const std::string& Mark, const TKeisanAuxHardware& Aux, double Capacity) {
    if (JointKind == cThrough) return;
    if (IsMasterHardware(JointKind)) {
        Rows.Add(Row(Name, Mark, 1, Capacity));
        return;
    }
    const auto groups = Groups(Aux);
    if (HasFasteners(groups)) Rows.Add(Row("", FastenerJointName(Building, JointKind, groups), 1, Capacity));
}

double CapacityKey(const TMaterialRow& First, const TMaterialRow*) { return First.V(1); }

}  // namespace

void FillColumnEndHardware(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.NValues.Count(); ++i) {
        const TKeisanNValue& n = *main.NValues.GetItem(i);
        for (int d = 0; d < n.Storeys.Count(); ++d)
            for (const int end : {cHead, cFoot}) {
                const TKeisanNValueShiku& j = *n.Storeys.GetItem(d)->GetShiku(end);
                if (j.JointKind != cThrough && IsMasterHardware(j.JointKind))
                    rows.Add(Row(j.HardwareName, j.HardwareMark, 1, j.JointRatio));
                for (int h = 0; h < j.AuxHardwareNames.Count(); ++h)
                    rows.Add(Row(j.AuxHardwareNames[h], cHoldDownText, 1, j.JointRatio));
            }
    }
    rows.Sort(CapacityKey, true);
    rows.CopyTo(Work);
}

void FillHorizontalJointHardware(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    if (Context.Building->Beams.Count() > 0) {
        for (int i = 0; i < main.ColmSides.Count(); ++i) {
            const TKeisanColmSide& c = *main.ColmSides.GetItem(i);
            for (int d = 0; d < c.Storeys.Count(); ++d) {
                const TKeisanColmSideData& data = *c.Storeys.GetItem(d);
                for (int b = 0; b < data.Beams.Count(); ++b) {
                    const TKeisanColmSideBeam& g = *data.Beams.GetItem(b);
                    AddJointRow(*Context.Building, rows, g.JointKind, g.HardwareName, g.HardwareMark, g.AuxHardware,
                                g.JointRatio);
                }
            }
        }
        for (int i = 0; i < main.OutBeamEdges.Count(); ++i) {
            const TKeisanOutBeamEdge& e = *main.OutBeamEdges.GetItem(i);
            for (const TKeisanOutBeamEdgePlusMnus* end : {e.PlusEnd.get(), e.MinusEnd.get()})
                AddJointRow(*Context.Building, rows, end->JointKind, end->HardwareName, end->HardwareMark,
                            end->AuxHardware, end->JointRatio);
        }
    } else {
        const int storeys = std::min<int>(Context.Building->Info.FloorCount, TKeisanFlplPower::cStoreys);
        for (int s = 1; s <= storeys; ++s) {
            const TKeisanFlplPowerData& data = *main.FlplPower.GetStoreyData(s);
            for (const TKeisanFlplPowerXY* part : {&data.DirX, &data.DirY})
                for (int a = 0; a < part->Areas.Count(); ++a) {
                    const TKeisanFlplPowerXYArea& area = *part->Areas.GetItem(a);
                    for (int k = 0; k < area.Intervals.Count(); ++k) {
                        const TKeisanFlplPowerWallInter& inter = *area.Intervals.GetItem(k);
                        for (int v = 0; v < inter.Divisions.Count(); ++v) {
                            const TKeisanFlplPowerDivi& div = *inter.Divisions.GetItem(v);
                            // A division without a perimeter joint has nothing to list.
                            if (div.PerimeterJointName.empty() && div.PerimeterJointMark.empty()) continue;
                            rows.Add(Row(div.PerimeterJointName, div.PerimeterJointMark, 1,
                                         div.PerimeterJointExisting));
                        }
                    }
                }
        }
    }
    rows.Sort(CapacityKey, true);
    rows.CopyTo(Work);
}

void FillColumnJointHardware(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.ColmJoints.Count(); ++i) {
        const TColmJoint& j = *main.ColmJoints.GetItem(i);
        const TColmJointTopBtm* ends[] = {j.Top.get(), j.Bottom.get()};
        for (const TColmJointTopBtm* e : ends)
            if (!e->MetalName.empty() && e->JointKind != cThrough && IsMasterHardware(e->JointKind)) {
                TMaterialRow r = Row(e->MetalName, e->MetalSymbol, 9, e->MetalTa);
                r.V(11) = e->MetalQa;
                rows.Add(r);
            }
        for (const TColmJointTopBtm* e : ends)
            for (int h = 0; h < e->HoldDownNames.Count(); ++h)
                rows.Add(Row(e->HoldDownNames[h], cHoldDownText, 9,
                             h < e->HoldDownTa.Count() ? e->HoldDownTa.GetItem(h) : 0));
    }
    rows.Sort([](const TMaterialRow& First, const TMaterialRow*) { return First.V(9); }, true);
    rows.CopyTo(Work);
}

void FillBeamJointHardware(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.BeamJoints.Count(); ++i)
        for (const int end : {0, 1}) {
            const TBeamJointData& e = *main.BeamJoints.GetItem(i)->GetEndData(end);
            if (e.JointKind == cThrough) continue;
            if (IsMasterHardware(e.JointKind) && !e.MetalName.empty()) {
                TMaterialRow longTerm = Row(e.MetalName, e.MetalSymbol, 19, e.GetAllowableShearQa(cLongTerm));
                longTerm.V(20) = e.GetAllowableReverseShearQa(cLongTerm);
                TMaterialRow shortTerm = Row(e.MetalName, e.MetalSymbol, 9, e.Ta);
                shortTerm.V(19) = e.GetAllowableShearQa(cShortTerm);
                shortTerm.V(20) = e.GetAllowableReverseShearQa(cShortTerm);
                rows.AddPair(longTerm, shortTerm);
                continue;
            }
            const auto groups = Groups(e);
            if (!HasFasteners(groups)) continue;
            const std::string name = FastenerJointName(*Context.Building, e.JointKind, groups);
            rows.AddPair(Row("", name, 9, 0), Row("", name, 9, e.Ta));
        }
    rows.Sort([](const TMaterialRow&, const TMaterialRow* Second) { return Second ? Second->V(9) : 0; }, true);
    rows.CopyTo(Work);
}
