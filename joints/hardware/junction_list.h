#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// The places where other members meet one host member while its hardware is
// placed. Items are numbered from 1 (item 0 is never used) and the list
// grows as needed.

using TSideCode = std::array<Byte, 3>;

struct TJunctionItem {
    double RangeFrom = 0;
    double Pos = 0;
    uint8_t Marked = 0;
    std::array<Integer, 4> MemberId{};
    std::array<Integer, 4> MemberEnd{};
    std::array<double, 4> Level{};
    std::array<Integer, 4> Kinds{};
    std::array<TSideCode, 4> SideCode{};
    std::array<uint8_t, 4> EndLocked{};
    std::array<uint8_t, 4> EndCode{};
};

class TJunctionList {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    // 1-based; ERangeError outside 1..Count.
    TJunctionItem& Item(int I);
    const TJunctionItem& Item(int I) const;
    TJunctionItem& AddItem();
    void Clear() { fItems.clear(); }

private:
    std::vector<TJunctionItem> fItems;
};

struct TJunctionKinds {
    bool Bit16 = false, Bit8 = false, Bit4 = false, Bit2 = false;
    Integer Bits() const { return (Bit16 ? 16 : 0) | (Bit8 ? 8 : 0) | (Bit4 ? 4 : 0) | (Bit2 ? 2 : 0); }
};

// A member meeting a horizontal host at Position along it. Scheme 9 reads
// the member's end code from its end flags.
void AddJunctionPoint(const BuildingModel& Building, int Scheme, Integer Member, int Slot, double Level,
                      double Position, uint8_t Locked, const TJunctionKinds& Kinds, uint8_t Mark, Integer MemberEnd,
                      const TSideCode& Side, TJunctionList& List);
// A member butting into face Slot of a column over [From, To].
void AddJunctionRange(const BuildingModel& Building, int Scheme, Integer Member, int Slot, double From, double To,
                      uint8_t Locked, const TJunctionKinds& Kinds, uint8_t Mark, Integer MemberEnd,
                      const TSideCode& Side, TJunctionList& List);
// Among items at one position the member whose top is highest sits in the
// lowest-numbered item (slots 0 and 1 only).
void OrderJunctionSlots(TJunctionList& List);

// 1 when the end flags have bit 16, 2 when bit 32, else 0.
// The MastMetalSize class of a depth in millimetres; 0 for none.
Integer LookupMetalSizeCode(Integer X);
// The built-in depth class of a depth in hundredths of a millimetre.
Byte GetDepthClass(double X);
// Schemes 4 and 5 with beam hardware of kinds 101..118.
bool HasSchemeKindMetals(int Scheme);
// The band a member end's hardware needs below its top.
void GetEndMetalOffsets(const BuildingModel& Building, bool UseOwnHardware, Integer JointNo, Integer SizeClass,
                        double& Offset, double& Height, double InitialHeight, double Depth);
// Integer 12 of the beam item of the record's hardware number; 0 when none.
Integer GetKanaMetalKind(const TKanaRec& Rec);

// Hips and valleys crossing a horizontal host's centre line at its top.
struct TRoofCrossing {
    double Distance = 0;  // from the host's start
    Byte Kind = 0;
    TPoint2D Point;
};

class TRoofCrossings {
public:
    static constexpr int kCapacity = 10;
    int Count() const { return fCount; }
    // 1-based.
    const TRoofCrossing& Item(int I) const { return fItems.at(static_cast<size_t>(I - 1)); }
    // False, and nothing stored, once the list is full.
    bool Add(Byte Kind, const TPoint2D& Point, double Distance);
    void Clear() { fCount = 0; }

private:
    int fCount = 0;
    std::array<TRoofCrossing, kCapacity> fItems{};
};

