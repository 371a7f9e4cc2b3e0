/*
 * Constructs the model, hands out the current one and empties it in two parts, plan and roof. The
 * free functions reach their data through Model(), which answers the instance installed by
 * SetModel or else a built-in one, so a swap redirects them all at once. ClearBuildingModel leaves
 * the roof tables filled and ClearRoofData leaves the plan tables filled, so emptying a whole
 * project takes both calls.
 */
#include "model/tables/building_model.h"

#include "geometry/tolerance.h"
#include "model/tables/level_heights.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_table_set.h"
#include "model/tables/strip_plates.h"

namespace {

// A function-local static is built on the first call, so the model does not depend on the
// initialisation order of other globals.
BuildingModel& ProgramModel() {
    static BuildingModel model;
    return model;
}

// Null selects the built-in model. The pointer does not own its target, which must outlive its
// time as the current model.
BuildingModel* gCurrent = nullptr;

}  // namespace

// Members are initialised in the order of their declaration, not of this list: the owning pointers
// come first, so the references bind to existing tables, and fPlanIndex comes last because it
// receives the whole model. The references stay valid only while the owning pointers keep their
// objects, so these must not be reset or replaced.
BuildingModel::BuildingModel()
    : fRoof(std::make_unique<TRoofModelTables>()),
      fJoints(std::make_unique<TJointTables>()),
      fLists(std::make_unique<TModelObjects>()),
      fInfo(std::make_unique<TBuildInfoRec>()),
      fTanzaku(std::make_unique<TList_Tanzaku>()),
      fCoreLists(std::make_unique<TPlanCoreLists>()),
      Kana(fJoints->Kana),
      Bolts(fJoints->Bolts),
      ShikuEnds(fJoints->ShikuEnds),
      AnkBolts(fJoints->AnkBolts),
      Hiuchi(fJoints->Hiuchi),
      Keta(fRoof->Keta),
      RoofBodies(fRoof->RoofBodies),
      RoofFaces(fRoof->RoofFaces),
      RoofLines(fRoof->RoofLines),
      RoofOpenings(fRoof->RoofOpenings),
      Tuka(fRoof->Tuka),
      Rosu(fRoof->Rosu),
      Taru(fRoof->Taru),
      RoofBoards(fRoof->RoofBoards),
      RoofWalls(fRoof->RoofWalls),
      Ropl(fRoof->Ropl),
      RoofRegions(fRoof->RoofRegions),
      PanelFrames(fRoof->PanelFrames),
      UrethanePorts(fRoof->UrethanePorts),
      ScrewNailHoles(fRoof->ScrewNailHoles),
      LiftingFixtures(fRoof->LiftingFixtures),
      RoofRec558(fRoof->RoofRec558),
      RoofRec40(fRoof->RoofRec40),
      RosuPoly(fRoof->RosuPoly),
      Lists(*fLists),
      Tanzaku(*fTanzaku),
      CoreLists(*fCoreLists),
      Info(*fInfo),
      fPlanIndex(std::make_unique<TMemberPlanIndex>(*this)) {}
// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
BuildingModel::~BuildingModel() = default;

TRoofTableSet& BuildingModel::RoofTables() { return *fRoof; }
const TRoofTableSet& BuildingModel::RoofTables() const { return *fRoof; }

// Negative levels throw as well; the check comes before the cast, which would turn them into huge
// indexes.
Double BuildingModel::LevelHeight(int level) const {
    if (level < 0 || level > 6) throw ERangeError("Range check error");
    return LevelHeights[static_cast<size_t>(level)];
}

int BuildingModel::StoreyCount() const { return Info.FloorCount > 0 ? Info.FloorCount : 2; }

BuildingModel& Model() { return gCurrent ? *gCurrent : ProgramModel(); }

// The result is null if the built-in model was in use; passing it back restores that state.
BuildingModel* SetModel(BuildingModel* model) {
    BuildingModel* prev = gCurrent;
    gCurrent = model;
    return prev;
}

// These return references into the model current at the time of the call; a later SetModel does
// not redirect a reference already held.
TBuildInfoRec& OpenBuildInfo() { return Model().Info; }
std::array<Double, 7>& OpenFloorLevels() { return Model().FloorLevels; }
TList_Tanzaku& OpenTanzakuList() { return Model().Tanzaku; }

void ClearBuildingModel() {
    BuildingModel& m = Model();
    // Of the two clear functions only this one restarts the identifier counters.
    m.FixID.ResetKinds(TElementKindSet::All());

    m.Rooms.Clear();
    m.Grids.Clear();
    m.AxisPosX.Clear();
    m.AxisPosY.Clear();
    m.AxisLines.Clear();
    m.Columns.Clear();
    m.Beams.Clear();
    m.Sills.Clear();
    m.Sleepers.Clear();
    m.NunoKiso.Clear();
    m.BetaKiso.Clear();
    m.KisoBlocks.Clear();
    m.Dampers.Clear();
    m.KisoTuka.Clear();
    m.GroundBeams.Clear();
    m.Joists.Clear();
    m.JoistLedgers.Clear();
    m.Floors.Clear();
    m.FloorOpenings.Clear();
    m.FloorSpacers.Clear();
    m.Walls.Clear();
    m.Hagara.Clear();
    m.Openings.Clear();
    m.OpeningNumbers.clear();
    m.NukiInfo.Clear();
    m.Nuki.Clear();
    m.KerabaAreas.Clear();
    m.HoldDowns.Clear();
    m.DummyMembers.Clear();
    m.WallGrooves.Clear();
    m.Canopies.Clear();
    m.OpeningFrames.Clear();
    m.TempGrids.Clear();
    m.Perimeters.Clear();
    m.Annotations.Clear();

    // Categories 4 to 9 are missing here because ClearRoofData clears them.
    for (int cat : {0, 10, 11, 2, 3, 1, 18}) m.Lists.WariNameCnt.GetCounter(cat).Clear();

    TModelObjects& l = m.Lists;
    l.DXFData.Clear();
    l.DrawPosi.Clear();
    l.DanNet.Clear();
    l.Gohan.Clear();
    l.AdjstPos.Clear();
    l.AdjstLine.Clear();
    l.AdjstFace.Clear();
    l.LoadFlow.Clear();
    l.OutTyo.Clear();
    l.HojoData.Clear();
    l.KariLine.Clear();
    l.Kiso.Clear();
    l.FlplBeamLoad.Clear();
    l.KouzouBlockLine.Clear();
    l.KouzouBlock.Clear();
    l.TsuukiSo.Clear();
    l.BuzaiMemo.Clear();
    // The section marks, dimension lines and floor panels are the plan's
    // too: a project without a plan file (a new one) must not take over
    // those of the one open before. TList_InpLowerH is kept until the next
    // plan data load.
    m.CoreLists.Clear();

    // The service is optional. Its results belong to the elements just removed, so they are marked
    // as not calculated.
    if (m.CalcResults) {
        m.CalcResults->SetCalculated(0);
        m.CalcResults->SetAuxFlag(0);
    }

    m.Kana.Clear();
    m.Bolts.Clear();
    m.ShikuEnds.Clear();
    m.AnkBolts.Clear();
    m.Hiuchi.Clear();

    m.PlanGrid.OriginX = 0;
    m.PlanGrid.OriginY = 0;
    // ModuleLength and GridSettings are read here, not reset, so they must hold the wanted values
    // before the call. With the grid key off and the default module of 91000 the pitch is 45500.
    m.PlanGrid.PitchX = m.GridSettings.GridXOn ? m.GridSettings.GridX : DivTol(m.ModuleLength, 2, 1e-11L);
    m.PlanGrid.PitchY = m.GridSettings.GridYOn ? m.GridSettings.GridY : DivTol(m.ModuleLength, 2, 1e-11L);
}

void ClearRoofData() {
    BuildingModel& m = Model();
    // The second argument that the walk passes is not needed for clearing; the generic lambda
    // accepts each table's own record type.
    ForEachRoofTable(m.RoofTables(), [](auto& table, int) { table.Clear(); });
    // The panel edit lines keep their block.
    m.RosuPoly.Clear();
    // The per-kind counters are kept apart from the tables, so clearing the tables does not reset
    // them.
    m.RosuKindCount.fill(0);
    m.TaruKindCount = 0;
    m.RoofBoardKindCount.fill(0);
    m.RoofWallKindCount.fill(0);
    m.RoofRegionKindCount = 0;
    m.RoplKindCount.fill(0);
    m.RoofExtraCounters.fill(0);
    for (int cat = 4; cat <= 9; ++cat) m.Lists.WariNameCnt.GetCounter(cat).Clear();
    m.Lists.Nktn.Clear();
    m.Lists.InclineCeilling.Clear();
}
