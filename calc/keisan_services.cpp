/*
 * Connects the single result root, KeisanMain, to the project store, the model, the result views
 * and the load conversion through small adapter classes. The adapters hold no data of their own
 * and read the root at the time of the call, so a view sees the results of the latest run or load.
 * InstallCalcServices hands out pointers to four file-level objects, and RemoveCalcServices takes
 * them back. Lookups that answer false, for an unknown id or storey, leave the caller's output as
 * it was.
 */
#include "calc/keisan_services.h"

#include <cmath>

#include "calc/keisan_main.h"
#include "drawing/calc_overlay_results.h"
#include "model/access/member_labels.h"
#include "model/services/model_services.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "project/load_conversion.h"
#include "project/project_load_save.h"

namespace {

class TProjectResults : public IProjectCalcResults {
public:
    void Clear() override { KeisanMain().Clear(); }
    // A project with no folder or no result file counts as loaded with empty results: the root is
    // cleared and the answer is true. False is left for a file that cannot be read or that
    // LoadFromBytes refuses.
    bool LoadFromProject(const std::string& Folder) override {
        TKeisanMain& root = KeisanMain();
        const std::string file = Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + cKeisanFileName;
        if (file.empty() || !FileExists(file)) {
            root.Clear();
            return true;
        }
        std::string bytes;
        // Only the reading of the file sits in the try block; an exception from LoadFromBytes
        // passes on to the caller.
        try {
            bytes = LoadFileBytes(file);
        } catch (const Exception&) {
            root.LoadFromProject(Folder);  // reports the damaged file
            return false;
        }
        // Cleared first, so that results of the project before do not mix with those in the bytes.
        root.Clear();
        return root.LoadFromBytes(bytes);
    }
    void SaveToProject(const std::string& Folder) override { KeisanMain().SaveToProject(Folder); }
};

class TModelResults : public IModelCalcResults {
public:
    void SetCalculated(Byte Value) override { KeisanMain().SetCalculated(Value); }
    void SetAuxFlag(Byte Value) override { KeisanMain().SetAuxFlag(Value); }
};

class TResultsView : public IModelCalcResultsView {
public:
    bool Calculated() override { return KeisanMain().Calculated != 0; }
    bool FindRoom(Integer Index, TCalcMultResult& R) override {
        const TKeisanMain& k = KeisanMain();
        // Index is the room's id, not its place in the list, so it has to be looked up; a negative
        // place means the room has no result.
        const int32_t at = k.Rooms.IndexOfId(Index);
        if (at < 0) return false;
        R.Symbol = k.Rooms.GetItem(at)->DiaphragmSymbol;
        R.Mult = k.Rooms.GetItem(at)->DiaphragmMultiplier;
        return true;
    }
    bool FindRoofFace(Integer Index, TCalcMultResult& R) override {
        const TKeisanMain& k = KeisanMain();
        const int32_t at = k.RoofFaces.IndexOfId(Index);
        if (at < 0) return false;
        R.Symbol = k.RoofFaces.GetItem(at)->DiaphragmSymbol;
        R.Mult = k.RoofFaces.GetItem(at)->DiaphragmMultiplier;
        return true;
    }
    bool FindWall(Integer Index, TCalcWallResult& R) override {
        const TKeisanMain& k = KeisanMain();
        const int32_t at = k.Walls.IndexOfId(Index);
        if (at < 0) return false;
        const TKeisanWall& w = *k.Walls.GetItem(at);
        R.Symbol1 = w.PanelSymbol1, R.Symbol2 = w.PanelSymbol2;
        R.Mult46 = w.WallMult46, R.MultN = w.WallMultN, R.MultPerf = w.WallMultPerf;
        for (int d = 0; d < 3; ++d) {
            const size_t i = static_cast<size_t>(d);
            R.MultPlus[i] = w.GetWallMultPlus(d), R.MultMinus[i] = w.GetWallMultMinus(d);
            R.DQaPlus[i] = w.GetAllowShearDQaPlus(d), R.DQaMinus[i] = w.GetAllowShearDQaMinus(d);
        }
        return true;
    }
    int32_t CalcMethod() override { return KeisanMain().Build.ColmJointMethod; }
};

// Storeys count from 1, and the getters behind this test are asked for 1 to 5 only: 0 and 6 are
// refused before a getter sees them.
bool ValidStorey(int32_t Storey) { return Storey >= 1 && Storey <= 5; }

void CopyLines(const TList_KeisanWallCompTori& From, std::vector<TOverlayWallLineQty>& To) {
    To.clear();
    for (const auto& l : From) To.push_back({l->Position, l->ExistWall});
}

// The overlays of the wall-quantity route read the results here; the
// results of the allowable-stress route and of the joint checks come from
// phases that fill their own records, which these views hand on as stored.
class TOverlayResults : public TCalcOverlayResults {
public:
    bool Calculated() const override { return KeisanMain().Calculated != 0; }

    bool WallComp(int32_t Storey, TOverlayWallQty& D) const override {
        if (!ValidStorey(Storey)) return false;
        const TKeisanWallComp& c = KeisanMain().WallComp;
        // D is reset only after the storey has passed, so a refused call leaves it alone and an
        // accepted one keeps nothing from earlier use.
        D = TOverlayWallQty{};
        D.SeismicReqWall = c.GetSeismicReqWall(Storey);
        // Slot 0 of XY takes the Y values and slot 1 the X values, the same numbering that Balance
        // uses for its XY argument.
        TOverlayWallQtyXY& y = D.XY[0];
        CopyLines(*c.GetWallLinesY(Storey), y.Lines);
        y.ExistWall = c.GetExistWallY(Storey), y.WindReqWall = c.GetWindReqWallY(Storey);
        y.SeismicRatio = c.GetSeismicRatioY(Storey), y.SeismicOk = c.GetSeismicOkY(Storey);
        y.WindRatio = c.GetWindRatioY(Storey), y.WindOk = c.GetWindOkY(Storey);
        y.StiffCentre = c.GetStiffCentreY(Storey), y.EccentRatio = c.GetEccentRatioY(Storey);
        TOverlayWallQtyXY& x = D.XY[1];
        CopyLines(*c.GetWallLinesX(Storey), x.Lines);
        x.ExistWall = c.GetExistWallX(Storey), x.WindReqWall = c.GetWindReqWallX(Storey);
        x.SeismicRatio = c.GetSeismicRatioX(Storey), x.SeismicOk = c.GetSeismicOkX(Storey);
        x.WindRatio = c.GetWindRatioX(Storey), x.WindOk = c.GetWindOkX(Storey);
        x.StiffCentre = c.GetStiffCentreX(Storey), x.EccentRatio = c.GetEccentRatioX(Storey);
        return true;
    }
    // The performance-indication wall quantity is filled by its own route;
    // until it has run for the storey there is nothing to show.
    bool WallCompEffic(int32_t, TOverlayWallQty&) const override { return false; }
    std::vector<TOverlayWallLine> WallLines(int32_t, int32_t) const override { return {}; }
    bool Balance(int32_t Storey, int32_t XY, TOverlayBalanceXY& D) const override {
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return false;
        const TKeisanBalance& b = KeisanMain().Balance;
        // XY 0 picks the Y record and 1 the X record; other values are refused above, as the
        // choice here would take them for X.
        const TKeisanBalanceXY& r = XY == 0 ? *b.GetBalanceY(Storey) : *b.GetBalanceX(Storey);
        D.Ok = r.Verdict;
        D.Ratio = r.WallRateRatio46;
        const TKeisanBalancePlusMnus* sides[2] = {r.MinusSide.get(), r.PlusSide.get()};
        for (int i = 0; i < 2; ++i) {
            TOverlayBalanceStrip& s = D.Strips[i];
            s.Position = sides[i]->Position, s.ReqWall = sides[i]->ReqWall, s.ExistWall = sides[i]->ExistWall46;
            s.Ratio = sides[i]->SufficiencyRatio46, s.Ok = sides[i]->SufficiencyOk46;
        }
        return true;
    }
    std::vector<TOverlayStreetLine> StreetLines(int32_t, int32_t) const override { return {}; }
    std::vector<TOverlaySection> Sections(int32_t, int32_t) const override { return {}; }
    bool Eccent(int32_t, int32_t, TOverlayEccent&) const override { return false; }
    bool CumCentroid(int32_t Storey, double& X, double& Y) const override {
        if (!ValidStorey(Storey)) return false;
        X = KeisanMain().Build.GetCumCentroidX(Storey), Y = KeisanMain().Build.GetCumCentroidY(Storey);
        return true;
    }
    std::vector<TOverlayFlplArea> FloorDiaphragms(int32_t, int32_t) const override { return {}; }
    std::vector<TOverlayNValue> NValues(int32_t) const override { return {}; }
    bool ColumnJoint(int32_t, int32_t, TOverlayColmJoint&) const override { return false; }
    bool CalcRoomArea(int32_t Room, double& Area) const override {
        const TKeisanMain& k = KeisanMain();
        const int32_t at = k.Rooms.IndexOfId(Room);
        if (at < 0) return false;
        Area = k.Rooms.GetItem(at)->Area;
        return true;
    }
    bool AtticClearHeight(int32_t Storey, double& Height) const override {
        // This height is asked for storeys 2 to 6, one above the range of ValidStorey, so storey 1
        // is refused here and 6 is accepted.
        if (Storey < 2 || Storey > 6) return false;
        Height = KeisanMain().Build.GetAtticClearHeight(Storey);
        return true;
    }
    std::vector<TOverlayFloorRegion> FloorAreaRegions(int32_t Storey) const override {
        std::vector<TOverlayFloorRegion> out;
        if (!ValidStorey(Storey)) return out;
        TList_FlplWHData* cells = KeisanMain().Build.GetFloorAreaRegions(Storey);
        for (const auto& c : *cells) out.push_back({c->Shape, c->X, c->Y, c->WidthW, c->HeightH, c->Area});
        return out;
    }
    bool EccentWallCompEffic() const override { return false; }
};

// These objects live until the program ends, so the raw pointers installed below stay valid until
// RemoveCalcServices takes them away.
TProjectResults gProject;
TModelResults gModel;
TResultsView gView;
TOverlayResults gOverlay;

}  // namespace

void InstallCalcServices() {
    InstallProjectCalcResults(&gProject);
    Model().CalcResults = &gModel;
    SetModelCalcResultsView(&gView);
    SetCalcOverlayResults(&gOverlay);
    // The load conversion services are one struct, so it is read, changed in one field and put
    // back; installing a fresh struct would drop what its other fields hold.
    TLoadConversionServices s = CurrentLoadConversionServices();
    s.CalcResultsPresent = [] { return KeisanMain().Calculated != 0; };
    InstallLoadConversionServices(s);
}

void RemoveCalcServices() {
    InstallProjectCalcResults(nullptr);
    // The model's pointer is cleared only if it is still this file's object, so one set by other
    // code in the meantime survives; the other interfaces are cleared without that test.
    if (Model().CalcResults == &gModel) Model().CalcResults = nullptr;
    SetModelCalcResultsView(nullptr);
    SetCalcOverlayResults(nullptr);
    TLoadConversionServices s = CurrentLoadConversionServices();
    s.CalcResultsPresent = nullptr;
    InstallLoadConversionServices(s);
}
