#pragma once

// Which commands of the plan editor have something to work on: a change or
// delete command needs an element of its kind, a join command two, a roof
// command roof faces on the current floor, a calculation output results of
// a suitable calculation kind.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/operations/operation_codes.h"
#include "model/tables/element_kinds.h"

class BuildingModel;

// Members per element kind on the floor last counted.
extern std::array<int32_t, 160> gLevelCounts;

// What the availability reads besides the model.
struct TAvailabilityContext {
    const BuildingModel* Model = nullptr;  // the model the availability reads
    bool ProjectOpen = false;
    uint8_t CurLevel = 1;        // FCurLevel
    uint8_t StoreyCount = 2;     // the roof level is StoreyCount + 1
    uint8_t CalcKind = 0;        // 0 なし .. 4 断面算定
    bool Calculated = false;     // results exist
    bool ResultsCurrent = false; // and are not marked out of date
    bool MetalMakerIniExists = false;
    bool MachineEnvSwitch = false;   // the metal maker's machine-environment switch
    bool ZairaiListExists = false;   // gMastDir/Zairai/_List.dat
    int32_t NCMachineKind = 0;
    std::string NCMakerName;         // NCMaker.ini's 会社名, as written
    bool PlanDXFLoaded = false;
    bool SectionDXFNamed = false;
    bool AutoUnfoldSearch = false;   // 自動展開検索_縦材/_横材/_壁
};

// The setter of the command states: mode 1 enables, other modes show.
using TCommandStateSetter = std::function<void(int Mode, TOpeType Op, bool Value)>;

// Counts the members of the kinds asked for on floor Level (columns, struts,
// grid axes and the roof-level kinds on Context.CurLevel); kinds it does not
// know keep their counters. Selector -1 counts every eave record.
void CountLevelMembers(const BuildingModel& M, const TElementKindSet& Kinds, uint8_t Level, int32_t Selector,
                       const TAvailabilityContext& Context);

// Sets every command this availability knows to its state.
// Why a command that the availability greys is not available, for the
// status line: a greyed entry stays in its place and says why.
std::string UnavailableReason(TOpeType Op, const TAvailabilityContext& Context);

void UpdateCommandAvailability(const BuildingModel& M, const TAvailabilityContext& Context,
                               const TCommandStateSetter& Set);

// An availability rule of the operation table: true when the command has
// something to work on. Each reads Context.Model, the floor counts and the
// rest of the context.
using TAvailabilityRule = bool (*)(const TAvailabilityContext& Context);

namespace avail {

// The program's and the calculation's state.
bool Always(const TAvailabilityContext& C);
bool HasMetalMakerSettings(const TAvailabilityContext& C);
// The machine settings: the metal maker's machine-environment switch is on and
// the timber list of the master folder exists.
bool MachineEnvironmentReady(const TAvailabilityContext& C);
// The project's machining settings name a machine.
bool NamesNcMachine(const TAvailabilityContext& C);
bool AutoUnfoldSearchOn(const TAvailabilityContext& C);
bool CalculationKindSet(const TAvailabilityContext& C);
bool HasResults(const TAvailabilityContext& C);
bool CalculationKindNotTwo(const TAvailabilityContext& C);
bool HasResultsOfKindNotTwo(const TAvailabilityContext& C);
bool HasLoadFlowsOfKindNotTwo(const TAvailabilityContext& C);
bool HasResultsOfKindTwoOrThree(const TAvailabilityContext& C);
bool HasCurrentResultsOfKindOneToThree(const TAvailabilityContext& C);
bool PlanDxfLoaded(const TAvailabilityContext& C);
bool SectionDxfNamed(const TAvailabilityContext& C);

// Counts of grid, framing and foundation records.
bool HasGridAxes(const TAvailabilityContext& C);
bool HasAxisLines(const TAvailabilityContext& C);
bool HasTwoPlainColumns(const TAvailabilityContext& C);
bool HasPlainColumns(const TAvailabilityContext& C);
bool HasStrutsOrPlainColumns(const TAvailabilityContext& C);
bool HasReinforcementColumns(const TAvailabilityContext& C);
bool HasTwoColumns(const TAvailabilityContext& C);
bool HasBeams(const TAvailabilityContext& C);
bool HasTwoBeams(const TAvailabilityContext& C);
bool HasSills(const TAvailabilityContext& C);
bool HasTwoSills(const TAvailabilityContext& C);
bool HasRooms(const TAvailabilityContext& C);
bool HasSleepers(const TAvailabilityContext& C);
bool HasTwoSleepers(const TAvailabilityContext& C);
bool HasStripFootings(const TAvailabilityContext& C);
bool HasFootingBlocks(const TAvailabilityContext& C);
bool HasMatFootings(const TAvailabilityContext& C);
bool HasStripFootingsAndGridAxes(const TAvailabilityContext& C);
bool HasDampers(const TAvailabilityContext& C);
bool HasFootingPosts(const TAvailabilityContext& C);
bool HasGroundBeams(const TAvailabilityContext& C);
bool HasFootings(const TAvailabilityContext& C);
bool HasOpeningFrames(const TAvailabilityContext& C);
bool HasJoists(const TAvailabilityContext& C);
bool HasHorizontalMembers(const TAvailabilityContext& C);
bool HasJoistLedgers(const TAvailabilityContext& C);
bool HasTwoJoistLedgers(const TAvailabilityContext& C);

// Counts of floor, drawing, list and hardware records.
bool HasFloorPanels(const TAvailabilityContext& C);
bool HasFloorOpenings(const TAvailabilityContext& C);
bool HasDimensions(const TAvailabilityContext& C);
bool HasAnnotations(const TAvailabilityContext& C);
bool HasDummyMembers(const TAvailabilityContext& C);
bool HasRoofFaces(const TAvailabilityContext& C);
bool HasWalls(const TAvailabilityContext& C);
bool HasTwoWalls(const TAvailabilityContext& C);
bool HasOpenings(const TAvailabilityContext& C);
bool HasDxfFigures(const TAvailabilityContext& C);
bool HasAnchorBolts(const TAvailabilityContext& C);
bool HasHiuchi(const TAvailabilityContext& C);
bool HasHoldDowns(const TAvailabilityContext& C);
bool HasStripHardware(const TAvailabilityContext& C);
bool HasPerimeters(const TAvailabilityContext& C);
bool HasPointLoadAdjustments(const TAvailabilityContext& C);
bool HasLineLoadAdjustments(const TAvailabilityContext& C);
bool HasFaceLoadAdjustments(const TAvailabilityContext& C);
bool HasSillsOrSleepers(const TAvailabilityContext& C);
bool HasColumnsOrStruts(const TAvailabilityContext& C);
bool HasColumns(const TAvailabilityContext& C);
bool HasEaveSoffits(const TAvailabilityContext& C);
bool HasSlopedCeilings(const TAvailabilityContext& C);
bool HasFloorBeamLoads(const TAvailabilityContext& C);
bool HasStruts(const TAvailabilityContext& C);

// Floor counts of wall members and finishes.
bool FloorHasNuki(const TAvailabilityContext& C);
bool FloorHasBoardReceivers(const TAvailabilityContext& C);
bool FloorHasFurringStrips(const TAvailabilityContext& C);
bool FloorHasBargeAreas(const TAvailabilityContext& C);
bool FloorHasJoistRegions(const TAvailabilityContext& C);
bool FloorHasCeilingJoistRegions(const TAvailabilityContext& C);
bool FloorHasStudReceivers(const TAvailabilityContext& C);
bool FloorHasCopings(const TAvailabilityContext& C);
bool FloorHasWallGrooves(const TAvailabilityContext& C);
bool FloorHasLathGrooves(const TAvailabilityContext& C);
bool FloorHasColumnGrooves(const TAvailabilityContext& C);
bool FloorHasCanopies(const TAvailabilityContext& C);
bool FloorHasCornerFillers(const TAvailabilityContext& C);

// Floor counts of roof and horizontal members.
bool FloorHasThreeBeams(const TAvailabilityContext& C);
bool FloorHasEaveLines(const TAvailabilityContext& C);
bool FloorHasEaveLinesOrRoofFaces(const TAvailabilityContext& C);
bool FloorHasRoofFaces(const TAvailabilityContext& C);
bool FloorHasStruts(const TAvailabilityContext& C);
bool FloorHasTwoColumnsOrStruts(const TAvailabilityContext& C);
bool FloorHasRidges(const TAvailabilityContext& C);
bool FloorHasTwoRidges(const TAvailabilityContext& C);
bool FloorHasPurlins(const TAvailabilityContext& C);
bool FloorHasTwoPurlins(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrHips(const TAvailabilityContext& C);
bool FloorHasHips(const TAvailabilityContext& C);
bool FloorHasTwoHips(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrValleys(const TAvailabilityContext& C);
bool FloorHasValleys(const TAvailabilityContext& C);
bool FloorHasTwoValleys(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrClimbingBeams(const TAvailabilityContext& C);
bool FloorHasClimbingBeams(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrRafters(const TAvailabilityContext& C);
bool FloorHasRafters(const TAvailabilityContext& C);
bool FloorHasTwoRafters(const TAvailabilityContext& C);
bool FloorHasFasciae(const TAvailabilityContext& C);
bool FloorHasTwoFasciae(const TAvailabilityContext& C);
bool FloorHasBargeBoards(const TAvailabilityContext& C);
bool FloorHasTwoBargeBoards(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrRafterStops(const TAvailabilityContext& C);
bool FloorHasRoofFacesAndRidges(const TAvailabilityContext& C);
bool FloorHasRafterStops(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrRafterTies(const TAvailabilityContext& C);
bool FloorHasRafterTies(const TAvailabilityContext& C);
bool FloorHasRoofFacesOrRoofSheathing(const TAvailabilityContext& C);
bool FloorHasTwoRoofSheathings(const TAvailabilityContext& C);
bool FloorHasRoofSheathing(const TAvailabilityContext& C);
bool HasLineMembers(const TAvailabilityContext& C);
bool HasTwoLineMembers(const TAvailabilityContext& C);
bool HasHorizontalOrRoofMembers(const TAvailabilityContext& C);

// Outlines, walls and wall framing of some kind.
bool HasStuds(const TAvailabilityContext& C);
bool HasOutlines(const TAvailabilityContext& C);
bool HasInsulationOutlines(const TAvailabilityContext& C);
bool HasVoidRegions(const TAvailabilityContext& C);
bool FloorHasFloorAreaRegions(const TAvailabilityContext& C);
bool FloorHasWallQuantityDiaphragms(const TAvailabilityContext& C);
bool FloorHasDiaphragms(const TAvailabilityContext& C);
bool HasHiuchiDiaphragms(const TAvailabilityContext& C);
bool HasSeparateFloorDivisions(const TAvailabilityContext& C);
bool FloorHasFootingSlabs(const TAvailabilityContext& C);
bool HasCeilingNobuchiAreas(const TAvailabilityContext& C);
bool HasCeilingTsurigiAreas(const TAvailabilityContext& C);
bool HasCeilingFraming(const TAvailabilityContext& C);
bool HasCeilingAreas(const TAvailabilityContext& C);
bool HasOuterOrInnerWalls(const TAvailabilityContext& C);
bool HasWallsOfOtherTypes(const TAvailabilityContext& C);
bool HasGableWalls(const TAvailabilityContext& C);
bool HasStudReceiverFraming(const TAvailabilityContext& C);
bool HasHeadTies(const TAvailabilityContext& C);

// Other records, list items and sections of some kind.
bool FloorHasRoomShapedJoistArea(const TAvailabilityContext& C);
bool HasDrawnLines(const TAvailabilityContext& C);
bool HasDrawnRectangles(const TAvailabilityContext& C);
bool HasDrawnCircles(const TAvailabilityContext& C);
bool HasDrawnPolylines(const TAvailabilityContext& C);
bool HasBargeCuts(const TAvailabilityContext& C);
bool HasHugBeamBolts(const TAvailabilityContext& C);
bool HasFloorInsulation(const TAvailabilityContext& C);
bool HasWallInsulation(const TAvailabilityContext& C);
bool HasFloorBoards(const TAvailabilityContext& C);
bool HasWallBoards(const TAvailabilityContext& C);
bool HasCeilingHatches(const TAvailabilityContext& C);
bool HasSectionsOfOtherKinds(const TAvailabilityContext& C);
bool HasSectionsOfKindOne(const TAvailabilityContext& C);
bool HasSectionsOfKindTwo(const TAvailabilityContext& C);
bool HasRafterApexBolts(const TAvailabilityContext& C);
bool HasPurlins(const TAvailabilityContext& C);
bool HasRidges(const TAvailabilityContext& C);
bool HasHips(const TAvailabilityContext& C);
bool HasValleys(const TAvailabilityContext& C);
bool HasClimbingBeams(const TAvailabilityContext& C);

}  // namespace avail
