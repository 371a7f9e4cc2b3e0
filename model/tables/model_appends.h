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

int32_t AddRoom(const TRoomRec& v, std::span<const TPoint2D> outline, const std::string& text);
int32_t AddGrid(const TGridRec& v, const std::string& name);
// Kind is the storey the line is drawn on; direction 0 a line at an X
// coordinate, 1 at a Y coordinate, 2 a free line. Returns the record index,
// or 0 when an axis position of direction 0 or 1 already has the coordinate.
int32_t AddAxisLine(const std::string& label, Byte kind, Byte direction, Cardinal lineFlags, Double coord,
                    const TPoint2D& p1, const TPoint2D& p2);
int32_t AddColm(const TColmRec& v, bool createdFlag);
int32_t AddBeam(const TBeamRec& v, Byte startMode, Byte endMode);
int32_t AddSill(const TSillRec& v);
int32_t AddSleeper(const TSillRec& v, Byte startMode, Byte endMode);
int32_t AddNunoKiso(const TNunoKisoRec& v);
int32_t AddBetaKiso(const TBetaKisoRec& v);
int32_t AddKisoBlock(const TKisoBlockRec& v);
int32_t AddDamper(const TDamperRec& v);
int32_t AddGroundBeam(const TGroundBeamRec& v);
int32_t AddJoist(const TJoistRec& v);
int32_t AddJoistLedger(const TJoistLedgerRec& v);
int32_t AddFloorOpening(const TFloorOpeningRec& v, std::span<const TPoint2D> outline, const std::string& name);
int32_t AddWall(const TWallRec& v, Cardinal flagSet, bool createdFlag, std::span<const TPoint2D> outline);
int32_t AddHagara(const THagaraRec& v, bool upper, bool lower, bool bit8192, bool floor);
int32_t AddOpening(const TOpeningRec& v);
int32_t AddNukiInfo(const TNukiInfoRec& v, const std::string& name);
int32_t AddNuki(const TNukiRec& v);
int32_t AddKerabaArea(const TKerabaAreaRec& v, std::span<const TPoint3D> points, const std::string& name);
int32_t AddHoldDown(const THoldDownRec& v);
int32_t AddOpeningFrame(const TOpeningFrameRec& v);
int32_t AddDummyMember(const TDummyMemberRec& v);
int32_t AddWallGroove(const TWallGrooveRec& v);
int32_t AddCanopy(const TCanopyRec& v);
int32_t AddTempGrid(const TTempGridRec& v);
// Into the building given: the calculation stores its regions into the one it runs on.
int32_t AddPerimeter(BuildingModel& building, const TPerimeterRec& v, std::span<const TPoint2D> outline,
                     std::span<const Byte> pointAttrs);
int32_t AddAnnotation(const TAnnotationRec& v, const std::string& text, const std::string& text2);

// Clear the selection mark of every element family.
void ClearAllSelections();
// Drop axis positions and axis lines marked deleted; true when any table shrank.
bool PurgeDeletedAxes();

// The band across a horizontal member covered by the columns standing at its
// two ends; false when neither end has such a column. out[0..5] are the
// points 1..6: start and end moved to the lower edge, the middle and the
// upper edge of the band.
bool ColumnBandAtMemberEnds(bool mode, Byte floor, const TPoint2D& start, const TPoint2D& end, Double width,
                            TPoint2D out[6]);
