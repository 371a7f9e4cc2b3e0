/*
 * Decides whether the stored calculation results belong to the plan in hand, and hands them to the
 * project code, the model, the labels and the plan overlays through small adapter objects. The
 * reading predicates rest on ResultsStanding, which compares the plan key, the route and the
 * staleness in that order. The adapters refer to one shared TKeisanMain and own no results, so a
 * clear or a recalculation shows through them at once. When a project is opened the results are
 * loaded first and then tested, and dropped if they do not fit; when it is saved they are stamped
 * with a key before they are written. InstallCalcServices hooks the adapters up, and
 * RemoveCalcServices has to unhook them while the results still exist.
 */
#include "calc/entries/keisan_services.h"

#include <cmath>
#include <memory>

#include "calc/common/calc_inputs_edition.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env_globals.h"
#include "drawing/params/calc_overlay_results.h"
#include "model/access/member_info.h"
#include "model/access/member_labels.h"
#include "model/access/record_order_key.h"
#include "model/tables/building_model.h"
#include "model/tables/model_services.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "project/load_conversion.h"
#include "project/project_load_save.h"
#include "core/settings/project_settings.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"

// Judges against the route the building holds now. While a project is being loaded that route is
// not set yet, so the loader passes one explicitly to the overload below.
TResultsStanding ResultsStanding(const TKeisanMain& Results, const BuildingModel& Plan) {
    return ResultsStanding(Results, Plan, Plan.CalcKind);
}

// The first test that fails decides, so the order matters: results with a matching key but route 2
// read for route 3 are OtherRoute, even if the settings have changed as well. Staleness is asked
// only once records and route agree.
TResultsStanding ResultsStanding(const TKeisanMain& Results, const BuildingModel& Plan, uint8_t Route) {
    if (Results.Calculated == 0) return TResultsStanding::None;
    // Results without the key (of a version before it) name no plan.
    if (Results.PlanKey == 0 || Results.PlanKey != PlanRecordOrderKey(Plan)) return TResultsStanding::OtherPlan;
    // Results that do not know their route pass this test for any Route and are judged by
    // staleness alone.
    if (Results.Route != TKeisanMain::cRouteUnknown && Results.Route != Route)
        return TResultsStanding::OtherRoute;
    // Made with other settings or masters than those now read: an undo
    // gives back the flags of a step, never the inputs of that time.
    return ResultsStale(Results) ? TResultsStanding::Stale : TResultsStanding::Current;
}

bool ResultsReadable(const TKeisanMain& Results, const BuildingModel& Plan) {
    const TResultsStanding s = ResultsStanding(Results, Plan);
    return s == TResultsStanding::Current || s == TResultsStanding::Stale;
}

bool ResultsOfAnotherPlan(const TKeisanMain& Results, const BuildingModel& Plan) {
    return ResultsOfAnotherPlan(Results, Plan, Plan.CalcKind);
}

bool ResultsOfAnotherPlan(const TKeisanMain& Results, const BuildingModel& Plan, uint8_t Route) {
    // Results flagged for recalculation give false here even when their key differs, so false does
    // not mean that they can be read. ResultsReadable answers that question.
    if (Results.Calculated == 0 || Results.NeedsRecalc != 0) return false;
    const TResultsStanding s = ResultsStanding(Results, Plan, Route);
    return s == TResultsStanding::OtherPlan || s == TResultsStanding::OtherRoute;
}

namespace {

// Whether the project's calculation settings can be read whole, so that
// the key tells the settings the results were calculated on.
bool CalcSettingsReadable(const std::string& Folder) {
    // Each reader gives an empty answer when it finds no damage; damage in either file is enough
    // for false.
    return TDataWorkFile::DamageIn(Folder).empty() && TKeisanEnv::DamageIn(Folder).empty();
}

}  // namespace

// The settings are read from the files in Folder, not from memory. At saving they must therefore
// already be written there: a settings file changed afterwards gives another key at the next
// opening, and the results are dropped.
uint64_t PlanResultsKey(const BuildingModel& Plan, const std::string& Folder) {
    TDataWorkFile work;
    work.Read(Folder);
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, Folder, gEstablishmentDir);
    // Both saving and opening build the key from these texts. A change in what goes into them can
    // make keys already stored in result files stop matching.
    const std::string settings[] = {work.CalcSettingsText(), env.SettingsText()};
    return PlanTablesKey(Plan, settings);
}

// True also covers results that were not calculated or are flagged for recalculation, so it is no
// proof that there is something to read. On false the caller's results have been emptied.
bool ResultsOfThisPlan(TKeisanMain& Results, const BuildingModel& Plan) {
    if (!ResultsOfAnotherPlan(Results, Plan)) return true;
    // Cleared before the message is shown, so that nothing painted while the dialog is open can
    // still draw the results it speaks of.
    Results.Clear();
    MessageDlg(std::string(cResultsNotOfThisPlanText), mtWarning, TMsgDlgButtons{mbOK});
    return false;
}

namespace {

// Both references must outlive the object. SaveToProject makes its key from fPlan, while
// LoadFromProject tests against the plan passed to it.
class TProjectResults : public IProjectCalcResults {
public:
    TProjectResults(TKeisanMain& Results, const BuildingModel& Plan) : fResults(Results), fPlan(Plan) {}
    void Clear() override { fResults.Clear(); }
    // The return value tells whether the file could be read, not whether results were kept: a
    // missing file, damaged settings and results of another plan all end in true with the results
    // cleared. False is left for a file that cannot be read or decoded.
    bool LoadFromProject(const std::string& Folder, const BuildingModel& Plan) override {
        TKeisanMain& root = fResults;
        // The inputs of the project opened are the current ones, results or none.
        NoteCalcInputs(Plan, Folder);
        // An empty folder keeps the name empty and is treated like a missing file; otherwise the
        // bare file name would be looked for outside any project.
        const std::string file = Folder.empty() ? std::string() : IncludeTrailingPathDelimiter(Folder) + cKeisanFileName;
        if (file.empty() || !FileExists(file)) {
            root.Clear();
            return true;
        }
        std::string bytes;
        // The bytes are fetched before anything is cleared, so a failed read is told apart from
        // unreadable contents and passed to LoadFromProject with the results still untouched.
        try {
            bytes = LoadFileBytes(file);
        } catch (const Exception&) {
            root.LoadFromProject(Folder);  // reports the damaged file
            return false;
        }
        // From here the results of the project open before are gone, also when LoadFromBytes
        // fails.
        root.Clear();
        if (!root.LoadFromBytes(bytes)) return false;
        // Current results carry the key of the plan they were calculated
        // on: another one's (a file copied in from another project) would
        // be reported and drawn as this house's. Stale results of this
        // plan differ from it by their nature and stay, as stale. Results
        // without the key name no plan, stale or not.
        // The plan's route is its settings' (the open sets the building's
        // after the load).
        TDataWorkFile settings;
        settings.Read(Folder);
        // Kept as a full integer until its range is tested below, where anything outside 0..4
        // counts as 0. Narrowed at once, a value of 259 would turn into route 3.
        const int32_t route = settings.Kouzou.KeisanRoute;
        // Results that do not tell the settings and masters they were made
        // with are as keyless: nothing tells them this project's.
        const bool keyless = root.Calculated != 0 && (root.PlanKey == 0 || root.InputsEdition == 0);
        // Keyless results pass over this branch, so that they are cleared further down with their
        // own message even when the settings are damaged too.
        if (!keyless && root.Calculated != 0 && !CalcSettingsReadable(Folder)) {
            // The open has said the settings could not be read: results
            // calculated on what they held cannot be told this plan's.
            root.Clear();
            return true;
        }
        // Results saved with the plan carry the key of the plan and settings
        // saved beside them: a file of either changed or copied back since
        // (or results saved before that key) are another plan's.
        if (keyless || ResultsOfAnotherPlan(root, Plan, static_cast<uint8_t>(route >= 0 && route <= 4 ? route : 0)) ||
            (root.Calculated != 0 && root.SavedPlanKey != PlanResultsKey(Plan, Folder))) {
            // Stale results come here as well when their saved key differs: ResultsOfAnotherPlan
            // lets them pass, but the key of the plan and settings files is compared for all
            // calculated results. Stale ones are kept only beside the files they were saved with.
            root.Clear();
            MessageDlg(std::string(keyless ? cResultsWithoutKeyText : cResultsOfAnotherPlanText), mtWarning,
                       TMsgDlgButtons{mbOK});
        }
        return true;
    }
    void SaveToProject(const std::string& Folder) override {
        // Set before the write, so that the file carries the key the next opening compares.
        // Without calculated results it is 0, and the opening does not compare it then.
        fResults.SetSavedPlanKey(fResults.Calculated != 0 ? PlanResultsKey(fPlan, Folder) : 0);
        fResults.SaveToProject(Folder);
    }

private:
    TKeisanMain& fResults;
    const BuildingModel& fPlan;
};

// Reached through the building's CalcResults pointer, so that the model can flag the results
// through an interface without knowing TKeisanMain.
class TModelResults : public IModelCalcResults {
public:
    explicit TModelResults(TKeisanMain& Results) : fResults(Results) {}
    void SetCalculated(Byte Value) override { fResults.SetCalculated(Value); }
    void SetAuxFlag(Byte Value) override { fResults.SetAuxFlag(Value); }

private:
    TKeisanMain& fResults;
};

// The Find methods look a member up by its record number and return false, with R untouched, when
// the results do not hold it. They do not ask whose results these are, so a caller has to ask
// Calculated or Current first.
class TResultsView : public IModelCalcResultsView {
public:
    TResultsView(TKeisanMain& Results, const BuildingModel& Plan) : fResults(Results), fPlan(Plan) {}
    // Stale results count as calculated here; Current below is the stricter question.
    bool Calculated() override { return ResultsReadable(fResults, fPlan); }
    bool Current() override { return ResultsStanding(fResults, fPlan) == TResultsStanding::Current; }
    bool FindRoom(Integer Index, TCalcMultResult& R) override {
        const TKeisanMain& k = fResults;
        const int32_t at = k.Rooms.IndexOfId(Index);
        if (at < 0) return false;
        R.Symbol = k.Rooms.GetItem(at)->DiaphragmSymbol;
        R.Mult = k.Rooms.GetItem(at)->DiaphragmMultiplier;
        return true;
    }
    bool FindRoofFace(Integer Index, TCalcMultResult& R) override {
        const TKeisanMain& k = fResults;
        const int32_t at = k.RoofFaces.IndexOfId(Index);
        if (at < 0) return false;
        R.Symbol = k.RoofFaces.GetItem(at)->DiaphragmSymbol;
        R.Mult = k.RoofFaces.GetItem(at)->DiaphragmMultiplier;
        return true;
    }
    bool FindWall(Integer Index, TCalcWallResult& R) override {
        const TKeisanMain& k = fResults;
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
    // Answers from the stored results and not from fPlan, so it goes with the values the Find
    // methods return.
    int32_t CalcMethod() override { return fResults.Build.ColmJointMethod; }

private:
    TKeisanMain& fResults;
    const BuildingModel& fPlan;
};

// The range the storey getters below are called with. It also protects the casts to uint8_t in the
// lookups: without it storey 257 would be found as storey 1.
bool ValidStorey(int32_t Storey) { return Storey >= 1 && Storey <= 5; }

// The caller checks Storey first, since the cast here would wrap a larger number. Null means that
// the column has no row for that storey, which callers treat as nothing to show.
const TKeisanNValueData* StoreyRow(const TKeisanNValue& N, int32_t Storey) {
    const int32_t at = N.Storeys.IndexOfKind(static_cast<uint8_t>(Storey));
    return at < 0 ? nullptr : N.Storeys.GetItem(at);
}

// A column has one joint record per storey, so both the record number and the storey are needed to
// find it. The pointer belongs to the results list and must not be kept past a clear or a
// recalculation.
const TColmJoint* FindColmJoint(const TKeisanMain& Results, int32_t OfsID, int32_t Storey) {
    if (!ValidStorey(Storey)) return nullptr;
    const TList_ColmJoint& list = Results.ColmJoints;
    const int32_t at = list.IndexOfIdAndFlag(OfsID, static_cast<uint8_t>(Storey));
    return at < 0 ? nullptr : list.GetItem(at);
}

// Replaces what To held and copies the values, so the overlay keeps no pointer into the results.
void CopyLines(const TList_KeisanWallCompTori& From, std::vector<TOverlayWallLineQty>& To) {
    To.clear();
    for (const auto& l : From) To.push_back({l->Position, l->ExistWall});
}

// The plan overlays read the stored results as they are, while they are
// this plan's and route's: whatever a route did not fill stays empty and
// draws nothing.
class TOverlayResults : public TCalcOverlayResults {
public:
    TOverlayResults(TKeisanMain& Results, const BuildingModel& Plan) : fResults(Results), fPlan(Plan) {}
    // The one place where this class asks whether the results may be read. The methods below do
    // not repeat the question, so a caller has to ask it before using them.
    bool Calculated() const override { return ResultsReadable(fResults, fPlan); }

    bool WallComp(int32_t Storey, TOverlayWallQty& D) const override {
        if (!ValidStorey(Storey)) return false;
        const TKeisanWallComp& c = fResults.WallComp;
        // D is reset first, because the caller may hand in a structure still filled from another
        // storey.
        D = TOverlayWallQty{};
        D.SeismicReqWall = c.GetSeismicReqWall(Storey);
        // Index 0 takes the Y values and index 1 the X values. The XY arguments and direction
        // arrays of the other methods here follow the same order, so it cannot be changed in one
        // place alone.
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
    // Fills the same structure as WallComp from the other set of results, so that a caller can
    // treat both alike.
    bool WallCompEffic(int32_t Storey, TOverlayWallQty& D) const override {
        if (!ValidStorey(Storey)) return false;
        const TKeisanWallCompEfficData& c = *fResults.WallCompEffic.GetStoreyData(Storey);
        D = TOverlayWallQty{};
        D.SeismicReqWall = c.SeismicRequired;
        const TKeisanWallCompEfficXY* dirs[2] = {&c.DirY, &c.DirX};
        for (int i = 0; i < 2; ++i) {
            const TKeisanWallCompEfficXY& r = *dirs[i];
            TOverlayWallQtyXY& o = D.XY[i];
            CopyLines(r.Lines, o.Lines);
            o.ExistWall = r.Existing, o.WindReqWall = r.WindRequired;
            o.SeismicRatio = r.SeismicRatio, o.SeismicOk = r.SeismicOk;
            o.WindRatio = r.WindRatio, o.WindOk = r.WindOk;
            o.StiffCentre = r.StiffnessCentre, o.EccentRatio = r.EccentricRatio;
        }
        return true;
    }
    std::vector<TOverlayWallLine> WallLines(int32_t Storey, int32_t XY) const override {
        std::vector<TOverlayWallLine> out;
        // A storey or direction out of range gives an empty list, which the caller cannot tell
        // from a storey without lines.
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return out;
        const TKeisanWallLine& w = fResults.WallLine;
        for (const auto& l : XY == 0 ? *w.GetListY(Storey) : *w.GetListX(Storey))
            out.push_back({l->Pos, l->MergedInto, l->CorrectedClass});
        return out;
    }
    bool Balance(int32_t Storey, int32_t XY, TOverlayBalanceXY& D) const override {
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return false;
        const TKeisanBalance& b = fResults.Balance;
        const TKeisanBalanceXY& r = XY == 0 ? *b.GetBalanceY(Storey) : *b.GetBalanceX(Storey);
        D.Ok = r.Verdict;
        D.Ratio = r.WallRateRatio46;
        // Strip 0 is the minus side and strip 1 the plus side. The quantities taken are the 46 set
        // throughout, to agree with the ratio above.
        const TKeisanBalancePlusMnus* sides[2] = {r.MinusSide.get(), r.PlusSide.get()};
        for (int i = 0; i < 2; ++i) {
            TOverlayBalanceStrip& s = D.Strips[i];
            s.Position = sides[i]->Position, s.ReqWall = sides[i]->ReqWall, s.ExistWall = sides[i]->ExistWall46;
            s.Ratio = sides[i]->SufficiencyRatio46, s.Ok = sides[i]->SufficiencyOk46;
        }
        return true;
    }
    std::vector<TOverlayStreetLine> StreetLines(int32_t Storey, int32_t XY) const override {
        std::vector<TOverlayStreetLine> out;
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return out;
        const TKeisanStreetCa& c = fResults.StreetCalc;
        for (const auto& l : XY == 0 ? *c.GetLinesY(Storey) : *c.GetLinesX(Storey)) {
            TOverlayStreetLine o;
            o.Position = l->Position;
            for (int k = 0; k < 2; ++k) {
                o.ShearQ[k] = l->GetLineShearQ(k), o.WindShearQ[k] = l->GetWindShearQ(k);
                o.AllowPa[k] = l->GetLineAllowShearPa(k);
                o.CheckRatio[k] = l->GetLineCheckRatio(k), o.WindCheckRatio[k] = l->GetWindCheckRatio(k);
                o.Verdict[k] = l->GetLineVerdict(k), o.WindVerdict[k] = l->GetWindVerdict(k);
            }
            out.push_back(o);
        }
        return out;
    }
    std::vector<TOverlaySection> Sections(int32_t Storey, int32_t XY) const override {
        std::vector<TOverlaySection> out;
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return out;
        const TKeisanSectionCa& c = fResults.SectionCalc;
        for (const auto& z : XY == 0 ? *c.GetSpansY(Storey) : *c.GetSpansX(Storey)) {
            TOverlaySection o;
            o.Length = z->Span, o.Centre = z->CentrePosition;
            o.PlusPa = z->PlusAllowPa, o.MinusPa = z->MinusAllowPa;
            for (int k = 0; k < 2; ++k) {
                // Plus and Minus in these names are the two ends of the span. The index k is
                // separate from them and is passed to the results' getters unchanged.
                o.PlusQ[k] = z->GetPlusEndShearQ(k), o.MinusQ[k] = z->GetMinusEndShearQ(k);
                o.WindPlusQ[k] = z->GetWindPlusEndShearQ(k), o.WindMinusQ[k] = z->GetWindMinusEndShearQ(k);
                o.PlusOk[k] = z->GetPlusEndVerdict(k), o.MinusOk[k] = z->GetMinusEndVerdict(k);
                o.WindPlusOk[k] = z->GetWindPlusEndVerdict(k), o.WindMinusOk[k] = z->GetWindMinusEndVerdict(k);
            }
            out.push_back(o);
        }
        return out;
    }
    bool Eccent(int32_t Storey, int32_t XY, TOverlayEccent& D) const override {
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return false;
        const TKeisanEccentEtc& e = fResults.Eccent;
        const TKeisanEccentData& r = XY == 0 ? *e.GetDataY(Storey) : *e.GetDataX(Storey);
        D.Gravity = r.SeismicWeightCentroid;
        for (int k = 0; k < 2; ++k) D.WindCentroid[k] = r.GetWindCentroid(k), D.StiffCentre[k] = r.GetStiffnessCentre(k);
        return true;
    }
    bool CumCentroid(int32_t Storey, double& X, double& Y) const override {
        if (!ValidStorey(Storey)) return false;
        X = fResults.Build.GetCumCentroidX(Storey), Y = fResults.Build.GetCumCentroidY(Storey);
        return true;
    }
    // Keeps the nesting of the results: an area holds its wall line positions and its intervals,
    // and an interval its required ratios and its divisions. Areas without intervals still give an
    // entry.
    std::vector<TOverlayFlplArea> FloorDiaphragms(int32_t Storey, int32_t XY) const override {
        std::vector<TOverlayFlplArea> out;
        if (!ValidStorey(Storey) || XY < 0 || XY > 1) return out;
        const TKeisanFlplPowerData& d = *fResults.FlplPower.GetStoreyData(Storey);
        for (const auto& a : (XY == 0 ? d.DirY : d.DirX).Areas) {
            TOverlayFlplArea o;
            for (const auto& l : a->WallLines) o.WallLines.push_back(l->Pos);
            for (const auto& iv : a->Intervals) {
                TOverlayFlplInterval i;
                i.ReqSeismic = iv->SeismicRequiredRatio, i.ReqWind = iv->WindRequiredRatio;
                for (const auto& v : iv->Divisions)
                    i.Divisions.push_back({v->MeanExistingRatio, v->SeismicRatio, v->SeismicOk, v->WindRatio, v->WindOk});
                o.Intervals.push_back(std::move(i));
            }
            out.push_back(std::move(o));
        }
        return out;
    }
    std::vector<TOverlayNValue> NValues(int32_t Storey) const override {
        std::vector<TOverlayNValue> out;
        if (!ValidStorey(Storey)) return out;
        for (const auto& n : fResults.NValues) {
            const TKeisanNValueData* d = StoreyRow(*n, Storey);
            // Columns without a row for this storey are left out, so a position in the answer is
            // no position in NValues; the entries are told apart by Column.
            if (!d) continue;
            TOverlayNValue o;
            o.Column = n->ColumnIndex;
            const TKeisanNValueXY* dirs[2] = {d->DirY.get(), d->DirX.get()};
            for (int i = 0; i < 2; ++i) {
                o.XY[i].N = dirs[i]->NValue;
                for (int e = 0; e < 2; ++e) o.XY[i].JudgeOk[e] = dirs[i]->GetJudgeOk(e);
            }
            // Index 0 is the foot and 1 the head, as NValueEnds below reads the same getter.
            for (int e = 0; e < 2; ++e) o.ShikuN[e] = d->GetShiku(e)->JointRatio;
            out.push_back(o);
        }
        return out;
    }
    bool ColumnJoint(int32_t OfsID, int32_t Storey, TOverlayColmJoint& D) const override {
        const TColmJoint* j = FindColmJoint(fResults, OfsID, Storey);
        if (!j) return false;
        D = TOverlayColmJoint{};
        // Here index 0 is the top and 1 the bottom, the reverse of ShikuN in NValues.
        D.AllowT[0] = j->Top->Ta, D.AllowT[1] = j->Bottom->Ta;
        const TColmJointData* data[2] = {j->DataY.get(), j->DataX.get()};
        for (int i = 0; i < 2; ++i) {
            // The first index of Data is the direction, Y then X, and the second the side, plus
            // then minus; the strips in Balance run minus first.
            const TColmJointDataPM* pm[2] = {data[i]->Plus.get(), data[i]->Minus.get()};
            for (int s = 0; s < 2; ++s)
                for (int e = 0; e < 2; ++e) {
                    D.Data[i][s].RequiredT[e] = pm[s]->GetRequiredT(e);
                    D.Data[i][s].TensionOk[e] = pm[s]->GetTensionOk(e);
                }
        }
        return true;
    }
    bool ColumnJointEnds(int32_t OfsID, int32_t Storey, TOverlayJointResult& Head,
                         TOverlayJointResult& Foot) const override {
        const TColmJoint* j = FindColmJoint(fResults, OfsID, Storey);
        if (!j) return false;
        auto end = [](const TColmJointTopBtm& t, TOverlayJointResult& R) {
            R.Kind = t.JointKind, R.Name = t.MetalName;
            // Emptied first, as the names are appended and the caller may pass a result used
            // before.
            R.Aux.clear();
            for (int i = 0; i < t.HoldDownNames.Count(); ++i) R.Aux.push_back(t.HoldDownNames[i]);
        };
        end(*j->Top, Head);
        end(*j->Bottom, Foot);
        return true;
    }
    // Two lookups can fail, the column and then its row for the storey. Either gives false and
    // leaves Head and Foot as they were.
    bool NValueEnds(int32_t Column, int32_t Storey, TOverlayJointResult& Head,
                    TOverlayJointResult& Foot) const override {
        if (!ValidStorey(Storey)) return false;
        const TList_KeisanNValue& list = fResults.NValues;
        const int32_t at = list.IndexOfId(Column);
        if (at < 0) return false;
        const TKeisanNValueData* d = StoreyRow(*list.GetItem(at), Storey);
        if (!d) return false;
        auto end = [](const TKeisanNValueShiku& s, TOverlayJointResult& R) {
            R.Kind = s.JointKind, R.Name = s.HardwareName;
            R.Aux.clear();
            for (int i = 0; i < s.AuxHardwareNames.Count(); ++i) R.Aux.push_back(s.AuxHardwareNames[i]);
        };
        end(*d->GetShiku(1), Head);
        end(*d->GetShiku(0), Foot);
        return true;
    }
    bool BeamJointEnd(int32_t OfsID, int32_t EndIndex, TOverlayBeamJointEnd& End) const override {
        if (EndIndex != 0 && EndIndex != 1) return false;
        const TList_BeamJoint& list = fResults.BeamJoints;
        const int32_t at = list.IndexOfId(OfsID);
        if (at < 0) return false;
        const TBeamJointData& d = *list.GetItem(at)->GetEndData(EndIndex);
        End.Set = true;
        End.Kind = d.JointKind, End.Name = d.MetalName;
        // The number of pieces over all four lists: 2 strap bolts and 1 single bolt with the other
        // lists empty give 3.
        End.AuxCount = d.StrapBolts.Count() + d.TanzakuMetals.Count() + d.SingleBolts.Count() + d.DoubleBolts.Count();
        for (int k = 0; k < 2; ++k) End.RequiredTN[k] = d.GetRequiredTN(k);
        return true;
    }
    // The loads at the first support of the column's sections where a
    // member of the storey meets it (the foundation counts as storey 1).
    bool ColumnLoads(const BuildingModel& Building, int32_t OfsID, int32_t Storey,
                     TOverlayColumnLoads& Loads) const override {
        const TList_DSantei& list = fResults.SectionChecks;
        const int32_t at = list.IndexOfId(OfsID);
        if (at < 0) return false;
        const TDSantei& m = *list.GetItem(at);
        for (const auto& sec : m.Sections) {
            // The support at the minus end is preferred and the plus end is used only when that
            // index is out of range. With 3 supports, SupportMinus -1 and SupportPlus 0, support 0
            // is taken; a section with neither is passed over.
            int32_t support = sec->SupportMinus;
            if (support < 0 || support >= m.Supports.Count()) support = sec->SupportPlus;
            if (support < 0 || support >= m.Supports.Count()) continue;
            const TDSanteiSPos& sp = *m.Supports.GetItem(support);
            for (int32_t c = 0; c < sp.ConnectIndexes.Count(); ++c) {
                const int32_t ci = sp.ConnectIndexes[c];
                if (ci < 0 || ci >= m.Connects.Count()) continue;
                const TDSanteiConnect& con = *m.Connects.GetItem(ci);
                int32_t storey = 1;
                if (!con.IsVirtual()) {
                    // Zeroed, so that if no storey is filled in, FloorS stays 0 and matches no
                    // storey from 1 up.
                    TBuzaiInfoRec info{};
                    FillMemberInfo(Building, con.TargetOfsIndex, info);
                    storey = info.FloorS;
                }
                if (storey != Storey) continue;
                Loads.Dead = sec->GetDeadLoadAtSupport(0);
                Loads.Live = sec->GetLiveLoadAtSupport(0);
                Loads.Snow = sec->GetSnowLoadAtSupport(0);
                // The first match ends the search. Loads of further sections meeting the same
                // storey are not added, so the stored order of the sections decides.
                return true;
            }
        }
        return false;
    }
    bool WallFaceStrengths(int32_t Wall, Byte& Face1, Byte& Face2) const override {
        const int32_t at = fResults.Walls.IndexOfId(Wall);
        if (at < 0) return false;
        Face1 = fResults.Walls.GetItem(at)->StrengthKind1;
        Face2 = fResults.Walls.GetItem(at)->StrengthKind2;
        return true;
    }
    bool WallBraceValue(int32_t Wall, double& Value) const override {
        const int32_t at = fResults.Walls.IndexOfId(Wall);
        if (at < 0) return false;
        Value = fResults.Walls.GetItem(at)->BraceMult;
        return true;
    }
    bool BracePlaneResult(int32_t Region, int32_t Storey, std::string& Symbol, double& Value) const override {
        // Guards only the cast to uint8_t, which would turn 256 into 0. A storey within the byte
        // that has no such region is simply not found.
        if (Storey < 0 || Storey > 255) return false;
        const int32_t at = fResults.BraceRegions.IndexOfRegion(Region, static_cast<uint8_t>(Storey));
        if (at < 0) return false;
        const TKeisanHiucKouM& r = *fResults.BraceRegions.GetItem(at);
        Symbol = r.RegionSymbol;
        // Rounded here, whereas FindRoom and FindRoofFace hand on their multipliers as stored.
        Value = static_cast<double>(RoundByMode(-4, 0, r.RegionMultiplier));
        return true;
    }
    bool CalcRoomArea(int32_t Room, double& Area) const override {
        const TKeisanMain& k = fResults;
        const int32_t at = k.Rooms.IndexOfId(Room);
        if (at < 0) return false;
        Area = k.Rooms.GetItem(at)->Area;
        return true;
    }
    bool AtticClearHeight(int32_t Storey, double& Height) const override {
        // Runs from 2 to 6, one above the range of ValidStorey, so that check cannot be used here.
        if (Storey < 2 || Storey > 6) return false;
        Height = fResults.Build.GetAtticClearHeight(Storey);
        return true;
    }
    std::vector<TOverlayFloorRegion> FloorAreaRegions(int32_t Storey) const override {
        std::vector<TOverlayFloorRegion> out;
        if (!ValidStorey(Storey)) return out;
        // The list stays with the results; its cells are copied out by value.
        TList_FlplWHData* cells = fResults.Build.GetFloorAreaRegions(Storey);
        for (const auto& c : *cells) out.push_back({c->Shape, c->X, c->Y, c->WidthW, c->HeightH, c->Area});
        return out;
    }
    std::vector<TOverlayFoundation> Foundations() const override {
        std::vector<TOverlayFoundation> out;
        for (const auto& k : fResults.KisoInfos) {
            TOverlayFoundation f;
            f.OfsID = k->FoundationOfsIndex;
            for (const auto& s : k->Sections) {
                TOverlayFoundationSection o;
                o.Start = s->MinusPos, o.End = s->PlusPos;
                // Load and DistLoad share the index c, so entry c of one belongs with entry c of
                // the other.
                for (int c = 0; c < 5; ++c) o.Load[c] = s->Load.Get(c), o.DistLoad[c] = s->DistributedLoad.Get(c);
                f.Sections.push_back(o);
            }
            out.push_back(std::move(f));
        }
        return out;
    }
    // Read from a global and not from the results, so it gives the setting in force now, whatever
    // the results were calculated with.
    bool EccentWallCompEffic() const override { return gEccentWallCompEffic != 0; }

private:
    TKeisanMain& fResults;
    const BuildingModel& fPlan;
};

// The services of the one building they are installed on, over its results.
struct TInstalledServices {
    TInstalledServices(TKeisanMain& Results, const BuildingModel& Plan)
        : Project(Results, Plan), Stale(Results), View(Results, Plan), Overlay(Results, Plan) {}
    // The interfaces are installed as plain pointers to these members, so the object must stay at
    // one address for as long as they are in use.
    TProjectResults Project;
    TModelResults Stale;
    TResultsView View;
    TOverlayResults Overlay;
};
// Owns the adapters of the one building served at a time; empty when nothing is installed.
std::unique_ptr<TInstalledServices> gInstalled;

}  // namespace

void InstallCalcServices(BuildingModel& Building, TKeisanMain& Results) {
    // Replaces and destroys any earlier set. A building served before must have gone through
    // RemoveCalcServices first, because its CalcResults points into that set.
    gInstalled = std::make_unique<TInstalledServices>(Results, Building);
    InstallProjectCalcResults(&gInstalled->Project);
    Building.CalcResults = &gInstalled->Stale;
    SetModelCalcResultsView(&gInstalled->View);
    SetCalcOverlayResults(&gInstalled->Overlay);
    // The current services are taken, one entry is changed and the whole is put back, so that the
    // other conversion services stay installed.
    TLoadConversionServices s = CurrentLoadConversionServices();
    // Holds Results by reference, so Results must live until RemoveCalcServices. It asks only
    // whether a calculation exists: stale results and those of another plan count too.
    s.CalcResultsPresent = [&Results] { return Results.Calculated != 0; };
    InstallLoadConversionServices(s);
}

void RemoveCalcServices(BuildingModel& Building) {
    InstallProjectCalcResults(nullptr);
    // Cleared only if it is the pointer set by InstallCalcServices, so one set by other code is
    // left alone. The comparison needs gInstalled and so comes before the reset.
    if (gInstalled && Building.CalcResults == &gInstalled->Stale) Building.CalcResults = nullptr;
    SetModelCalcResultsView(nullptr);
    SetCalcOverlayResults(nullptr);
    TLoadConversionServices s = CurrentLoadConversionServices();
    s.CalcResultsPresent = nullptr;
    InstallLoadConversionServices(s);
    // Last, once the pointers into the adapters have been withdrawn; destroyed earlier, they could
    // still be called through them.
    gInstalled.reset();
}
