#pragma once

#include <cstdint>
#include <string>

#include "geometry/vector_math.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class BuildingModel;

// One field of a member, read or written by element address (OfsID) or
// position (OfsIndex), whichever table holds the member. Addresses of
// containers an operation does not serve give the neutral answer; writers
// then change nothing. The forms without a building read the open one.

void GetMemberSection(const BuildingModel& building, Integer ofsId, Double& width, Double& depth);
void GetMemberSectionAngle(const BuildingModel& building, Integer ofsId, Double& width, Double& depth, Double& angle);
void GetMemberAngle(const BuildingModel& building, Integer ofsId, Double& angle);
void GetMemberHeightsOfIndex(const BuildingModel& building, Integer ofsIndex, Byte mode, Double& first,
                             Double& second);
void GetMemberHeights(const BuildingModel& building, Integer ofsId, Byte mode, Double& first, Double& second);
void GetMemberHeightsAtPoint(const BuildingModel& building, Integer ofsId, const TPoint2D& p, Double& top,
                             Double& bottom);
void GetMemberLine(const BuildingModel& building, Integer ofsId, TSegment2D& line);
void GetMemberEndJointNo(const BuildingModel& building, Integer ofsId, Byte end, Integer& number);
void GetMemberEndCode(const BuildingModel& building, Integer ofsId, Byte end, Integer& code);
// Reads through the flag writer, which passes the flags back unchanged.
bool TestMemberEndFlagBit(BuildingModel& building, Integer ofsId, Byte end, Cardinal bit);
void GetMemberFloor(const BuildingModel& building, Integer ofsId, Byte end, Byte& floor);
void GetMemberName(const BuildingModel& building, Integer ofsId, std::string& text);
// The kind of the view FillMemberInfo gives at ofsIndex.
Byte GetMemberKindOfIndex(const BuildingModel& building, Integer ofsIndex);
bool FindMemberByJointNo(const BuildingModel& building, Integer number, Integer& member, Byte& isEnd);

void SetMemberEndJointNoOfIndex(BuildingModel& building, Integer ofsIndex, Byte end, Integer number);
void SetMemberEndJointNo(BuildingModel& building, Integer ofsId, Byte end, Integer number);
// ERangeError outside -128..127.
void SetMemberEndCode(BuildingModel& building, Integer ofsId, Byte end, Integer code);
void SetMemberEndFlagBit(BuildingModel& building, Integer ofsId, Byte end, Cardinal operation, Cardinal bit);
void SetMemberLineOfIndex(BuildingModel& building, Integer ofsIndex, const TSegment2D& line);
void SetMemberLine(BuildingModel& building, Integer ofsId, const TSegment2D& line);
void SetMemberLengthOfIndex(BuildingModel& building, Integer ofsIndex, Double length);
void SetMemberLength(BuildingModel& building, Integer ofsId, Double length);
void SetMemberFlagsOfIndex(BuildingModel& building, Integer ofsIndex, Cardinal flags);
void SetMemberHeightOffsetsOfIndex(BuildingModel& building, Integer ofsIndex, Double first, Double second);
void SetMemberHeightOffsets(BuildingModel& building, Integer ofsId, Double first, Double second);
void SetMemberFlagBitOfIndex(BuildingModel& building, Integer ofsIndex, Byte bit);
void SetMemberFlagBit(BuildingModel& building, Integer ofsId, Byte bit);
void ClearMemberFlagBitOfIndex(BuildingModel& building, Integer ofsIndex, Byte bit);
void ClearMemberFlagBit(BuildingModel& building, Integer ofsId, Byte bit);

// The ends of a horizontal member (sill, sleeper, beam, purlin, ridge)
// picked for the joints' bulk change: two bits of its flags.
constexpr Byte kStartEndMarkBit = 2, kEndEndMarkBit = 3;
const TElementKindSet& BulkHorizontalKinds();
// Takes the end picks off every horizontal member, and the counterbore
// picks, in the same bits, off every roof member, joist and brace.
void ClearMemberEndMarks(BuildingModel& building);

struct TShikuEndRec;
// Finds the partner member of every used face slot of a member-end bolt
// record, switches off the slots that find none, records the core offset and
// keeps the counterpart slots of two-sided pull bolts and through hanger
// bolts on the member beyond the partner.
void ResolveShikuEndPartners(BuildingModel& Building, Integer member, Byte end, TShikuEndRec& rec);

// Record index (1-based) of the wall or opening with the identifier; 0 when none.
Integer FindWallIndexByID(const BuildingModel& building, Integer ID);
Integer FindOpeningByID(const BuildingModel& building, Integer ID);
