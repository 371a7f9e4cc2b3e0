#include "report/filler/materials/finish_material_tables.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "model/tables/building_model.h"
#include "report/filler/rows/material_rows.h"
#include "report/filler/rows/table_fill_context.h"

namespace {

// The allowable-stress report turns a diaphragm multiplier into its
// allowable unit shear (N/m).
constexpr double cShearPerMultiplier = 1960;
// Faces of these strength kinds (腰壁等, 非耐力) bear by their converted
// multiplier only.
constexpr uint8_t cSpandrelFace = 2, cNonBearingFace = 3;

bool AllowableStressReport(const TReportFillContext& Context) { return Context.ReportMode == 2; }

// One face of a wall with the values its material rows print: multiplier,
// converted multiplier, shear deformation angle, nail-spacing factor.
struct TFace {
    const std::string& Name;
    const std::string& Symbol;
    uint8_t StrengthKind;
    double Values[4];
};

void AddFace(TStatement_Work& Work, const TFace& F, bool AllowableStress) {
    if (F.Name.empty()) return;
    TMaterialRow r;
    r.Texts[0] = F.Name, r.Texts[1] = F.Symbol;
    if (F.StrengthKind == cSpandrelFace || F.StrengthKind == cNonBearingFace) {
        r.Kind = 0;
        r.V(1) = F.Values[1];
    } else {
        r.V(1) = F.Values[0];
        r.V(2) = F.Values[3];
    }
    if (AllowableStress) r.V(21) = F.Values[2];
    AddMaterialRow(Work, r);
}

// A room's or a roof face's diaphragm: its name, symbol, multiplier and
// system factor Fsys.
void AddDiaphragm(TStatement_Work& Work, const std::string& Name, const std::string& Symbol, double Multiplier,
                  double SystemFactor, bool AllowableStress) {
    if (Name.empty()) return;
    TMaterialRow r;
    r.Texts[0] = Name, r.Texts[1] = Symbol;
    if (AllowableStress)
        r.V(15) = Multiplier * cShearPerMultiplier;
    else
        r.V(1) = Multiplier;
    r.V(3) = SystemFactor;
    AddMaterialRow(Work, r);
}

}  // namespace

void FillWallFaceMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool as = AllowableStressReport(Context);
    // The walls by storey and place, not in the order of the plan's records:
    // the rows of one material tie in the sort that follows and keep the
    // order they came in, so the same house written in another record
    // order would list them otherwise.
    std::vector<const TKeisanWall*> walls;
    for (int i = 0; i < main.Walls.Count(); ++i) walls.push_back(main.Walls.GetItem(i));
    const auto storey = [&Context](const TKeisanWall& W) {
        const BuildingModel* m = Context.Building;
        return m && W.WallIndex >= 1 && W.WallIndex <= m->Walls.Count() ? int{m->Walls[W.WallIndex].FloorLo} : 0;
    };
    std::stable_sort(walls.begin(), walls.end(), [&](const TKeisanWall* A, const TKeisanWall* B) {
        return std::make_tuple(storey(*A), A->StartX, A->StartY, A->EndX, A->EndY) <
               std::make_tuple(storey(*B), B->StartX, B->StartY, B->EndX, B->EndY);
    });
    for (const TKeisanWall* each : walls) {
        const TKeisanWall& w = *each;
        AddFace(Work,
                {w.PanelName1, w.PanelSymbol1, w.StrengthKind1,
                 {w.PanelMult1, w.PanelConvMult1, w.PanelShearAngle1, w.PanelNailFactor1}},
                as);
        AddFace(Work,
                {w.PanelName2, w.PanelSymbol2, w.StrengthKind2,
                 {w.PanelMult2, w.PanelConvMult2, w.PanelShearAngle2, w.PanelNailFactor2}},
                as);
    }
}

void FillRoomDiaphragmMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (int i = 0; i < main.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *main.Rooms.GetItem(i);
        AddDiaphragm(Work, r.DiaphragmName, r.DiaphragmSymbol, r.DiaphragmMultiplier, r.SystemFactor,
                     AllowableStressReport(Context));
    }
}

void FillRoofDiaphragmMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (int i = 0; i < main.RoofFaces.Count(); ++i) {
        const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
        AddDiaphragm(Work, f.DiaphragmName, f.DiaphragmSymbol, f.DiaphragmMultiplier, f.SystemFactor,
                     AllowableStressReport(Context));
    }
}

void FillRoofJointMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    TMaterialSorter rows;
    for (int i = 0; i < main.RoofFaces.Count(); ++i) {
        const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
        if (f.EaveJointName.empty()) continue;
        TMaterialRow r;
        r.Texts[0] = f.EaveJointName, r.Texts[1] = f.EaveJointSymbol;
        r.V(15) = f.EaveJointTa;
        rows.Add(r);
    }
    rows.Sort([](const TMaterialRow& First, const TMaterialRow*) { return First.V(15); }, true);
    rows.CopyTo(Work);
}

void FillRoofingMaterials(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    for (int i = 0; i < main.RoofFaces.Count(); ++i) {
        const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
        if (f.RoofingName.empty()) continue;
        TMaterialRow r;
        r.Texts[0] = f.RoofingName, r.Texts[1] = f.RoofingSymbol;
        r.V(24) = f.RoofingUpliftAllow;
        AddMaterialRow(Work, r);
    }
}
