#pragma once

#include <cstdint>

#include "platform/types.h"

// Container bases of element addresses, in millions: an address is
// base × kOfsBaseStep plus the element's local part. Bases 20, 21, 25, 26,
// 31..33, 35, 45, 48 and 49 name no container.
constexpr int32_t kOfsBaseStep = 1000000;
constexpr int kOfsBaseCount = 51;

constexpr int kBaseSill = 0;
constexpr int kBaseSleeper = 1;
constexpr int kBaseBeam = 2;
constexpr int kBaseRosu = 3;
constexpr int kBaseBeamAlias = 4;  // the beam table again, answered with its own base
constexpr int kBaseJoist = 5;
constexpr int kBaseColumn = 6;
constexpr int kBaseTuka = 7;
constexpr int kBaseTaru = 8;
constexpr int kBaseFloor = 9;
constexpr int kBaseHiuchi = 10;
constexpr int kBaseJoistLedger = 11;
constexpr int kBaseHagara = 12;
constexpr int kBaseRoofBoard = 13;
constexpr int kBaseRopl = 14;
constexpr int kBaseDummyMember = 15;
constexpr int kBaseWallGroove = 16;
constexpr int kBaseKerabaArea = 17;
constexpr int kBaseRoofFace = 18;
constexpr int kBaseWall = 19;
constexpr int kBaseHoldDown = 22;
constexpr int kBaseDanNet = 23;
constexpr int kBaseGohan = 24;
constexpr int kBaseOpening = 27;
constexpr int kBaseKisoTuka = 28;
constexpr int kBaseRoofLine = 29;
constexpr int kBaseRoom = 30;
constexpr int kBaseNktn = 34;
constexpr int kBaseKiso = 36;
constexpr int kBaseBetaKiso = 37;
constexpr int kBaseAnkBolt = 38;
constexpr int kBaseAdjstPos = 39;
constexpr int kBaseAdjstLine = 40;
constexpr int kBaseAdjstFace = 41;
constexpr int kBaseInclineCeilling = 42;
constexpr int kBaseDXFData = 43;
constexpr int kBaseFlplBeamLoad = 44;
constexpr int kBaseCanopy = 46;
constexpr int kBaseFloorSpacer = 47;
constexpr int kBaseBolt = 50;

// First address value of a base (base × kOfsBaseStep).
constexpr int32_t OfsBaseValue(int base) { return base * kOfsBaseStep; }

// Address of local part `local` under a base.
constexpr int32_t OfsAddress(int base, int32_t local) { return base * kOfsBaseStep + local; }

// Rooms and the load adjustments are addressed by position only: their
// address is the position itself.
constexpr bool IsPositionAddressedBase(int base) {
    return base == kBaseRoom || base == kBaseAdjstPos || base == kBaseAdjstLine || base == kBaseAdjstFace;
}

// Bases whose tables are addressed by record identifier (VisitElementTable
// visits exactly these).
constexpr bool IsIdTableBase(int base) {
    return (base >= kBaseSill && base <= kBaseWall) || base == kBaseHoldDown ||
           (base >= kBaseOpening && base <= kBaseRoofLine) || base == kBaseBetaKiso || base == kBaseAnkBolt ||
           base == kBaseCanopy || base == kBaseFloorSpacer || base == kBaseBolt;
}

// Bases whose object lists are addressed by item identifier
// (VisitElementList visits exactly these).
constexpr bool IsIdListBase(int base) {
    return base == kBaseDanNet || base == kBaseGohan || base == kBaseNktn || base == kBaseKiso ||
           (base >= kBaseInclineCeilling && base <= kBaseFlplBeamLoad);
}

// Base in millions of an address (v >= 1), -1 for v < 1.
int OfsBaseOf(Integer v);

// Stream form K × 10,000 + local part. PackOfsId raises ERangeError for a
// local part of 10,000 or more instead of writing another element's address.
Integer PackOfsId(Integer v);
Integer UnpackOfsId(Integer v);

// The stream form of an address for the file. A local part of 10,000 or more
// has no stream form: the file then carries -1 ("none") there and the raw
// address, which every reader from 10016 on takes instead.
Integer PackOfsIdForStream(Integer v);
