#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/tables/element_records.h"
#include "model/tables/fix_id.h"
#include "model/tables/model_services.h"
#include "model/tables/record_table.h"

// Parts of the model whose records this header leaves out, so that a change
// to them rebuilds only the files that use them: those include
// roof_records.h (or roof_table_set.h), joint_records.h or object_lists.h.
struct TKetaRec;
struct TRoofBodyRec;
struct TRoofFaceRec;
struct TRoofLineRec;
struct TRoofOpeningRec;
struct TTukaRec;
struct TRosuRec;
struct TRosuExtRec;
struct TTaruRec;
struct TRoofBoardRec;
struct TRoofWallRec;
struct TRoplRec;
struct TRoofRegionRec;
struct TPanelFrameRec;
struct TUrethanePortRec;
struct TScrewNailHoleRec;
struct TLiftingFixtureRec;
struct TRoofRec558;
struct TRoofRec40;
struct TRoofTableSet;
struct TRoofModelTables;
struct TKanaRec;
struct TBoltRec;
struct TShikuEndRec;
struct TAnkBoltRec;
struct THiuchiRec;
struct TJointTables;
struct TModelObjects;
class TList_RosuPoly;
class TMemberPlanIndex;
struct TBuildInfoRec;
class TList_Tanzaku;
struct TPlanCoreLists;

// Plan grid: origin and pitch in internal units.
struct TPlanGrid {
    Double OriginX = 0, OriginY = 0, PitchX = 0, PitchY = 0;
};

// Grid keys of section "共通" of the project's 環境.ini, as the model clear
// needs them (filled by the settings layer when a project is opened).
struct TPlanGridSettings {
    bool GridXOn = false;
    bool GridYOn = false;
    Double GridX = 50000;  // "グリッドＸ値", ×100
    Double GridY = 50000;
};

// The whole building in memory: the element tables, the roof tables, the
// joint store, the object lists, the identifier counters and the level
// heights. One instance serves the program (Model()); tests make their own.
class BuildingModel {
public:
    BuildingModel();
    ~BuildingModel();
    BuildingModel(const BuildingModel&) = delete;
    BuildingModel& operator=(const BuildingModel&) = delete;

private:
    // Owned apart (see above); declared first so that they exist before the
    // names below are bound to them.
    std::unique_ptr<TRoofModelTables> fRoof;
    std::unique_ptr<TJointTables> fJoints;
    std::unique_ptr<TModelObjects> fLists;
    std::unique_ptr<TBuildInfoRec> fInfo;
    std::unique_ptr<TList_Tanzaku> fTanzaku;
    std::unique_ptr<TPlanCoreLists> fCoreLists;

public:
    TFixID FixID;

    // Element tables.
    TRecordTable<TRoomRec> Rooms;
    TRecordTable<TGridRec> Grids;
    TRecordTable<TAxisPosRec> AxisPosX;
    TRecordTable<TAxisPosRec> AxisPosY;
    TRecordTable<TAxisLineRec> AxisLines;
    TRecordTable<TColmRec> Columns;
    TRecordTable<TBeamRec> Beams;
    TRecordTable<TSillRec> Sills;
    TRecordTable<TSillRec> Sleepers;
    TRecordTable<TNunoKisoRec> NunoKiso;
    TRecordTable<TBetaKisoRec> BetaKiso;
    TRecordTable<TKisoBlockRec> KisoBlocks;
    TRecordTable<TDamperRec> Dampers;
    TRecordTable<TKisoTukaRec> KisoTuka;
    TRecordTable<TGroundBeamRec> GroundBeams;
    TRecordTable<TJoistRec> Joists;
    TRecordTable<TJoistLedgerRec> JoistLedgers;
    TRecordTable<TFlplRec, TFlplShapeRec> Floors;
    TRecordTable<TFloorOpeningRec> FloorOpenings;
    TRecordTable<TFloorSpacerRec> FloorSpacers;
    TRecordTable<TWallRec> Walls;
    TRecordTable<THagaraRec, THagaraEndRec> Hagara;
    TRecordTable<TOpeningRec> Openings;
    TRecordTable<TNukiInfoRec> NukiInfo;
    TRecordTable<TNukiRec> Nuki;
    TRecordTable<TKerabaAreaRec> KerabaAreas;
    TRecordTable<THoldDownRec> HoldDowns;
    TRecordTable<TDummyMemberRec> DummyMembers;
    TRecordTable<TWallGrooveRec> WallGrooves;
    TRecordTable<TCanopyRec> Canopies;
    TRecordTable<TOpeningFrameRec> OpeningFrames;
    TRecordTable<TTempGridRec> TempGrids;
    TRecordTable<TPerimeterRec> Perimeters;
    TRecordTable<TAnnotationRec> Annotations;

    // Joint and hardware store (TJointTables).
    TRecordTable<TKanaRec>& Kana;
    TRecordTable<TBoltRec>& Bolts;
    TRecordTable<TShikuEndRec>& ShikuEnds;
    TRecordTable<TAnkBoltRec>& AnkBolts;
    TRecordTable<THiuchiRec>& Hiuchi;

    // Roof tables (TRoofModelTables): those of RoofData.prs and the panel
    // edit lines.
    TRecordTable<TKetaRec>& Keta;
    TRecordTable<TRoofBodyRec>& RoofBodies;
    TRecordTable<TRoofFaceRec, Byte>& RoofFaces;  // parallel: RoofFaceShown
    TRecordTable<TRoofLineRec>& RoofLines;
    TRecordTable<TRoofOpeningRec>& RoofOpenings;
    TRecordTable<TTukaRec>& Tuka;
    TRecordTable<TRosuRec, TRosuExtRec>& Rosu;
    TRecordTable<TTaruRec, TRosuExtRec>& Taru;
    TRecordTable<TRoofBoardRec, TRosuExtRec>& RoofBoards;
    TRecordTable<TRoofWallRec>& RoofWalls;
    TRecordTable<TRoplRec>& Ropl;
    TRecordTable<TRoofRegionRec>& RoofRegions;
    TRecordTable<TPanelFrameRec>& PanelFrames;
    TRecordTable<TUrethanePortRec>& UrethanePorts;
    TRecordTable<TScrewNailHoleRec>& ScrewNailHoles;
    TRecordTable<TLiftingFixtureRec>& LiftingFixtures;
    TRecordTable<TRoofRec558>& RoofRec558;
    TRecordTable<TRoofRec40>& RoofRec40;  // panel edit lines
    // Framing regions per roof face (TRosuPoly.Tag: the face number).
    TList_RosuPoly& RosuPoly;
    // The file's tables as one set (the roof file and undo walk them).
    TRoofTableSet& RoofTables();
    const TRoofTableSet& RoofTables() const;

    // Per-kind record counters of the roof tables.
    std::array<Integer, 15> RosuKindCount{};       // kinds 17..31
    Integer TaruKindCount = 0;                     // kind 33
    std::array<Integer, 6> RoofBoardKindCount{};   // kinds 35..40
    std::array<Integer, 4> RoofWallKindCount{};    // kinds 42..45
    Integer RoofRegionKindCount = 0;               // kind 63
    std::array<Integer, 14> RoplKindCount{};       // kinds '0'..'='
    std::array<Integer, 2> RoofExtraCounters{};

    // Object lists.
    TModelObjects& Lists;
    // The strip plates, beside the joint store (strip_plates.h).
    TList_Tanzaku& Tanzaku;
    // The plan lists whose types live in core/: section marks, dimension
    // lines, floor panel boards (plan_core_lists.h).
    TPlanCoreLists& CoreLists;

    // The building information of BUILD.DAT (level_heights.h): storeys,
    // module, FL, BL, CL, layout corner. Loaded with the project; the undo
    // images leave it out, as they leave the file out.
    TBuildInfoRec& Info;
    // Floor levels 0..6: the running sums of Info.FL; [6] is the top beam
    // level (DeriveBuildingLevels).
    std::array<Double, 7> FloorLevels{};

    // Level heights 0..6 (absolute, internal units) and the planning module.
    std::array<Double, 7> LevelHeights{};
    Double ModuleLength = 91000;
    TPlanGrid PlanGrid;
    TPlanGridSettings GridSettings;
    // The project's calculation kind (計算ルート of its DataWork.ini, 0..4;
    // cCalcKind*), taken when the project's settings are read.
    uint8_t CalcKind = 0;
    // The opening number list: entry k (number k + 1) holds the 1-based
    // index of its opening record; rebuilt by RenumberOpenings.
    std::vector<Integer> OpeningNumbers;

    // Installed services (not owned).
    IModelCalcResults* CalcResults = nullptr;
    const IModelJointNames* JointNames = nullptr;

    // Absolute height of a level; ERangeError above 6.
    Double LevelHeight(int level) const;
    // The storeys the input commands offer: Info.FloorCount, two while the
    // building information sets none.
    int StoreyCount() const;

    // Identifier lookup cache of the address conversions (see element_address.cpp).
    struct TIdCache {
        const void* block = nullptr;
        int32_t count = -1;
        // First position of each identifier: below dense.size() in dense (0
        // for none), any other in index.
        std::vector<int32_t> dense;
        std::unordered_map<int32_t, int32_t> index;
    };
    mutable std::array<TIdCache, 51> IdCaches;

    // Where the members lie in plan (member_plan_index.h); follows the
    // tables by itself.
    TMemberPlanIndex& PlanIndex() const { return *fPlanIndex; }

private:
    std::unique_ptr<TMemberPlanIndex> fPlanIndex;
};

// The program-wide model.
BuildingModel& Model();
// Install another model as the program-wide one (tests); returns the previous.
BuildingModel* SetModel(BuildingModel* model);

// Empty the whole model (identifier counters, tables, lists, joint store,
// plan grid). Roof tables are cleared by ClearRoofData.
void ClearBuildingModel();
// Empty the roof tables and their counters.
void ClearRoofData();
