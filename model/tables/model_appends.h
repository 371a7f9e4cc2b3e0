#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/tables/building_model.h"

// Append routines of the element tables. Each takes a record holding the
// caller's values; the routine draws the identifier, stores the constants of
// a new record (marks 0, flags empty, joint numbers -1, end codes 255, empty
// names) and derives the fields it owns (lengths, end flag sets, closed
// outlines). Every append returns the new record's 1-based index. A table
// that cannot grow raises and is left as it was.

// End mode of a member end: 1 and 2 set end flag bit value 16 or 32.
constexpr Cardinal kEndModeFlag1 = 16;
constexpr Cardinal kEndModeFlag2 = 32;
constexpr Cardinal kColmFlagCreated = 33554432;
constexpr Cardinal kWallFlagCreated = 67108864;

int32_t AddRoom(BuildingModel& Building, const TRoomRec& v, std::span<const TPoint2D> outline, const std::string& text);
int32_t AddGrid(BuildingModel& Building, const TGridRec& v, const std::string& name);
// Kind is the storey the line is drawn on; direction 0 a line at an X
// coordinate, 1 at a Y coordinate, 2 a free line. Returns the record index,
// or 0 when an axis position of direction 0 or 1 already has the coordinate.
int32_t AddAxisLine(BuildingModel& Building, const std::string& label, Byte kind, Byte direction, Cardinal lineFlags,
                    Double coord, const TPoint2D& p1, const TPoint2D& p2);
int32_t AddColm(BuildingModel& Building, const TColmRec& v, bool createdFlag);
int32_t AddBeam(BuildingModel& Building, const TBeamRec& v, Byte startMode, Byte endMode);
int32_t AddSill(BuildingModel& Building, const TSillRec& v);
int32_t AddSleeper(BuildingModel& Building, const TSillRec& v, Byte startMode, Byte endMode);
int32_t AddNunoKiso(BuildingModel& Building, const TNunoKisoRec& v);
int32_t AddBetaKiso(BuildingModel& Building, const TBetaKisoRec& v);
int32_t AddKisoBlock(BuildingModel& Building, const TKisoBlockRec& v);
int32_t AddDamper(BuildingModel& Building, const TDamperRec& v);
int32_t AddGroundBeam(BuildingModel& Building, const TGroundBeamRec& v);
int32_t AddJoist(BuildingModel& Building, const TJoistRec& v);
int32_t AddJoistLedger(BuildingModel& Building, const TJoistLedgerRec& v);
int32_t AddFloorOpening(BuildingModel& Building, const TFloorOpeningRec& v, std::span<const TPoint2D> outline,
                        const std::string& name);
int32_t AddWall(BuildingModel& Building, const TWallRec& v, Cardinal flagSet, bool createdFlag,
                std::span<const TPoint2D> outline);
int32_t AddHagara(BuildingModel& Building, const THagaraRec& v, bool upper, bool lower, bool bit8192, bool floor);
int32_t AddOpening(BuildingModel& Building, const TOpeningRec& v);
int32_t AddNukiInfo(BuildingModel& Building, const TNukiInfoRec& v, const std::string& name);
int32_t AddNuki(BuildingModel& Building, const TNukiRec& v);
int32_t AddKerabaArea(BuildingModel& Building, const TKerabaAreaRec& v, std::span<const TPoint3D> points,
                      const std::string& name);
int32_t AddHoldDown(BuildingModel& Building, const THoldDownRec& v);
int32_t AddOpeningFrame(BuildingModel& Building, const TOpeningFrameRec& v);
int32_t AddDummyMember(BuildingModel& Building, const TDummyMemberRec& v);
int32_t AddWallGroove(BuildingModel& Building, const TWallGrooveRec& v);
int32_t AddCanopy(BuildingModel& Building, const TCanopyRec& v);
int32_t AddTempGrid(BuildingModel& Building, const TTempGridRec& v);
// Into the building given: the calculation stores its regions into the one it runs on.
int32_t AddPerimeter(BuildingModel& building, const TPerimeterRec& v, std::span<const TPoint2D> outline,
                     std::span<const Byte> pointAttrs);
int32_t AddAnnotation(BuildingModel& Building, const TAnnotationRec& v, const std::string& text,
                      const std::string& text2);

// Clear the selection mark of every element family.
void ClearAllSelections(BuildingModel& Building);
// Drop axis positions and axis lines marked deleted; true when any table shrank.
bool PurgeDeletedAxes(BuildingModel& Building);

// The column carries beams at Storey's level: it runs through it (lower
// storey < Storey < upper storey), or ends there with its head flag set.
bool ColumnReachesStorey(const TColmRec& C, Byte Storey);

