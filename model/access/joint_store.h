#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "geometry/vector_math.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// Joints, bolts, member-end bolts, anchor bolts and horizontal braces of the
// model (tables in BuildingModel). Records are found by number or member;
// indexes are 1-based and are not kept across a delete.

void SetKanaCapacity(Integer n);
void SetBoltCapacity(Integer n);
void SetShikuEndCapacity(Integer n);
void SetAnkBoltCapacity(Integer n);
void SetHiuchiCapacity(Integer n);

// Joint records.
Integer AddKanaRec(Integer partner, Byte code, Byte byte1, std::span<const Double> values, Double real145,
                   Double real153, Double real161, Integer sizeIndex, Integer index2, Byte byte79, Double real80,
                   Double real88);
void AddKanaSubEntry(Integer index, Byte kind, Double value);
Integer FindKanaRec(const BuildingModel& building, Integer number);
Integer FindKanaRec(Integer number);  // in the open building
// No joint record moves its tenon off the member's point by more than this
// along either axis (Real145, Real153); infinite when one is not finite.
Double KanaOffsetBound(const BuildingModel& building);
void CopyKanaRec(const BuildingModel& building, Integer number, TKanaRec& rec);
void CopyKanaRec(Integer number, TKanaRec& rec);  // in the open building
void RehostKanaRec(Integer number, Integer first, Integer second);
bool DeleteKanaRec(Integer number);
bool PurgeMarkedKanaRecs();
void ClearKanaMarks();
void SetKanaMark(Integer number, Byte value);
bool PurgeMarkedKanaRecs(BuildingModel& building);
void ClearKanaMarks(BuildingModel& building);
void SetKanaMark(BuildingModel& building, Integer number, Byte value);
Integer NextFreeKanaNo();
void GetKanaLabel(const BuildingModel& building, Integer number, ShortInt& stepX, ShortInt& stepY, std::string& text,
                  Double angle);
// In the open building.
void GetKanaLabel(Integer number, ShortInt& stepX, ShortInt& stepY, std::string& text, Double angle);

// Bolt records.
void AddBolt(Integer number, Integer host, Byte side, Byte code, std::span<const Double> params, const TPoint2D& pos);
Integer NextFreeBoltNo();
Integer FindBoltNear(Byte code, const TPoint2D& p, Double maxDist);
Integer FindBoltAtPoint(Integer host, const TPoint2D& p, Byte side);
Integer FindBoltOfMemberType(const BuildingModel& building, Integer host, Byte side);
Integer FindBoltOfMemberType(Integer host, Byte side);  // in the open building
// The first bolt record of host within the near distance of p whose type
// byte is typeFilter (255: any type); 0 when none.
Integer FindBoltInBox(const BuildingModel& building, Integer host, const TPoint2D& p, Byte typeFilter);
Integer FindBoltInBox(Integer host, const TPoint2D& p, Byte typeFilter);  // in the open building
Integer FindBoltOther(Byte code, Integer number, Integer host);
void MoveBoltsAtPoint(Integer host, Integer newHost, const TPoint2D& p);
bool DeleteBoltsOfMember(Integer host);
bool PurgeMarkedBolts();
void ClearBoltMarks();
void SetBoltMarksOfHost(Integer host, Byte on);

// Member-end bolt records.
void AddShikuEnd(BuildingModel& building, const TShikuEndRec& rec);
void AddShikuEnd(const TShikuEndRec& rec);  // in the open building
Integer FindShikuEnd(const BuildingModel& building, Integer member, Byte end);
Integer FindShikuEnd(Integer member, Byte end);  // in the open building
Integer FindShikuEndOfIndex(Integer memberIndex, Byte end);
void SetShikuEndMark(Integer member, Byte end, Byte value);
void SetShikuEndMember(Integer index, Integer member);
void ClearShikuEndMarks();
bool DeleteShikuEndsOfMember(Integer member, Byte end);
bool PurgeMarkedShikuEnds();
void ReplaceShikuEndPartner(Integer oldMember, Integer newMember);
void ClearShikuEndSlot(Integer index, int slot);
struct TShikuSlotRef {
    Integer Index = 0;
    Byte Slot = 0;
};
using TShikuCounterparts = std::array<TShikuSlotRef, 8>;
void FindCounterpartSlots(Integer selfIndex, const TShikuEndRec& rec, TShikuCounterparts& found);
bool ClearCounterpartSlots(const TShikuEndRec& rec, const TShikuCounterparts& found);

// Anchor bolts and braces.
bool DeleteAnkBoltsOfOwner(Integer owner);
bool PurgeMarkedAnkBolts();
void ClearAnkBoltMarks();
bool PurgeMarkedHiuchi();
void ClearHiuchiMarks();

void GetBoltMasterDims(Byte kind, Integer code, std::array<Double, 6>& dims);
Byte GetJoistVariant(Integer member);
