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

void SetKanaCapacity(BuildingModel& building, Integer n);
void SetBoltCapacity(BuildingModel& building, Integer n);
void SetShikuEndCapacity(BuildingModel& building, Integer n);
void SetAnkBoltCapacity(BuildingModel& building, Integer n);
void SetHiuchiCapacity(BuildingModel& building, Integer n);

// Joint records.
Integer AddKanaRec(BuildingModel& building, Integer partner, Byte code, Byte byte1, std::span<const Double> values,
                   Double real145, Double real153, Double real161, Integer sizeIndex, Integer index2, Byte byte79,
                   Double real80, Double real88);
void AddKanaSubEntry(BuildingModel& building, Integer index, Byte kind, Double value);
Integer FindKanaRec(const BuildingModel& building, Integer number);
// No joint record moves its tenon off the member's point by more than this
// along either axis (Real145, Real153); infinite when one is not finite.
Double KanaOffsetBound(const BuildingModel& building);
void CopyKanaRec(const BuildingModel& building, Integer number, TKanaRec& rec);
void RehostKanaRec(BuildingModel& building, Integer number, Integer first, Integer second);
bool DeleteKanaRec(BuildingModel& building, Integer number);
bool PurgeMarkedKanaRecs(BuildingModel& building);
void ClearKanaMarks(BuildingModel& building);
void SetKanaMark(BuildingModel& building, Integer number, Byte value);
Integer NextFreeKanaNo(const BuildingModel& building);
void GetKanaLabel(const BuildingModel& building, Integer number, ShortInt& stepX, ShortInt& stepY, std::string& text,
                  Double angle);

// Bolt records.
void AddBolt(BuildingModel& building, Integer number, Integer host, Byte side, Byte code,
             std::span<const Double> params, const TPoint2D& pos);
Integer NextFreeBoltNo(const BuildingModel& building);
Integer FindBoltNear(const BuildingModel& building, Byte code, const TPoint2D& p, Double maxDist);
Integer FindBoltAtPoint(const BuildingModel& building, Integer host, const TPoint2D& p, Byte side);
Integer FindBoltOfMemberType(const BuildingModel& building, Integer host, Byte side);
// The first bolt record of host within the near distance of p whose type
// byte is typeFilter (255: any type); 0 when none.
Integer FindBoltInBox(const BuildingModel& building, Integer host, const TPoint2D& p, Byte typeFilter);
Integer FindBoltOther(const BuildingModel& building, Byte code, Integer number, Integer host);
void MoveBoltsAtPoint(BuildingModel& building, Integer host, Integer newHost, const TPoint2D& p);
bool DeleteBoltsOfMember(BuildingModel& building, Integer host);
bool PurgeMarkedBolts(BuildingModel& building);
void ClearBoltMarks(BuildingModel& building);
void SetBoltMarksOfHost(BuildingModel& building, Integer host, Byte on);

// Member-end bolt records.
void AddShikuEnd(BuildingModel& building, const TShikuEndRec& rec);
Integer FindShikuEnd(const BuildingModel& building, Integer member, Byte end);
Integer FindShikuEndOfIndex(const BuildingModel& building, Integer memberIndex, Byte end);
void SetShikuEndMark(BuildingModel& building, Integer member, Byte end, Byte value);
void SetShikuEndMember(BuildingModel& building, Integer index, Integer member);
void ClearShikuEndMarks(BuildingModel& building);
bool DeleteShikuEndsOfMember(BuildingModel& building, Integer member, Byte end);
bool PurgeMarkedShikuEnds(BuildingModel& building);
void ReplaceShikuEndPartner(BuildingModel& building, Integer oldMember, Integer newMember);
void ClearShikuEndSlot(BuildingModel& building, Integer index, int slot);
struct TShikuSlotRef {
    Integer Index = 0;
    Byte Slot = 0;
};
using TShikuCounterparts = std::array<TShikuSlotRef, 8>;
void FindCounterpartSlots(const BuildingModel& building, Integer selfIndex, const TShikuEndRec& rec,
                          TShikuCounterparts& found);
bool ClearCounterpartSlots(BuildingModel& building, const TShikuEndRec& rec, const TShikuCounterparts& found);

// Anchor bolts and braces.
bool DeleteAnkBoltsOfOwner(BuildingModel& building, Integer owner);
bool PurgeMarkedAnkBolts(BuildingModel& building);
void ClearAnkBoltMarks(BuildingModel& building);
bool PurgeMarkedHiuchi(BuildingModel& building);
void ClearHiuchiMarks(BuildingModel& building);

// Six section values of a bolt master row for a bolt kind (1 片引き, 2 and
// 102 両引き, 4 メガネ, others the general bolt master), in hundredths of a
// mm; zeros when missing.
void GetBoltMasterDims(Byte kind, Integer code, std::array<Double, 6>& dims);
Byte GetJoistVariant(const BuildingModel& building, Integer member);
