#pragma once

#include <cstddef>
#include <cstdint>

#include "model/tables/record_table.h"
#include "model/tables/record_types.h"

// Records of the joint and hardware store. Written raw into undo snapshots
// and field by field into the joint data file, so the layout is binding.

#define NPK_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)

#pragma pack(push, 1)

// Apple pin kinds (TKanaSubEntry::Kind): blind or through, by the width
// class of the member (1 narrow, 2 wide).
enum TPinKind : Byte { kPinBlindNarrow = 0, kPinBlindWide = 1, kPinThroughNarrow = 2, kPinThroughWide = 3 };

struct TKanaSubEntry {
    Byte Kind;  // TPinKind
    Double Value;
};
static_assert(sizeof(TKanaSubEntry) == 9);

// Joint codes (TKanaRec::Code) that are tested by name; all 65 codes have
// their display names in the joint name table.
enum TJointCode : Byte {
    kJointNone = 0,         // 加工なし
    kJointHardware = 1,     // 金物
    kJointAikakiMale = 29,  // 相欠き継オス
    kJointEriwa2 = 54,      // エリワ２
    kJointTanHozo2 = 60,    // 短ホゾ２
};

// The joint kind a calculation result keeps for a member end: the joint
// code of its joint record, or kJointThrough for a member running through.
constexpr int32_t kJointThrough = -1;

// One joint at a member end.
struct TKanaRec {
    Byte Mark;
    Byte Byte1;
    Integer Int2;
    Integer JointNo;
    Integer Partner;  // OfsID
    Byte Code;
    TRecArray<Double, 7> Values;
    Integer SizeIndex;
    Integer Index2;
    Byte Byte79;
    Double Real80;
    Double Real88;
    Integer SubCount;
    TRecArray<TKanaSubEntry, 5> Subs;
    Double Real145;
    Double Real153;
    Double Real161;
};
static_assert(sizeof(TKanaRec) == 169);
NPK_AT(TKanaRec, Byte1, 1); NPK_AT(TKanaRec, Int2, 2); NPK_AT(TKanaRec, JointNo, 6);
NPK_AT(TKanaRec, Partner, 10); NPK_AT(TKanaRec, Code, 14); NPK_AT(TKanaRec, Values, 15);
NPK_AT(TKanaRec, SizeIndex, 71); NPK_AT(TKanaRec, Index2, 75); NPK_AT(TKanaRec, Byte79, 79);
NPK_AT(TKanaRec, Real80, 80); NPK_AT(TKanaRec, Real88, 88); NPK_AT(TKanaRec, SubCount, 96);
NPK_AT(TKanaRec, Subs, 100); NPK_AT(TKanaRec, Real145, 145); NPK_AT(TKanaRec, Real153, 153);
NPK_AT(TKanaRec, Real161, 161);

// One record per host member of a bolt; the records of a bolt share BoltNo.
struct TBoltRec {
    Integer BoltNo;
    Cardinal Flags;
    Byte Side;
    Integer Host;  // OfsID
    Byte Code;
    TRecArray<Double, 6> Params;
    Double X;
    Double Y;
};
static_assert(sizeof(TBoltRec) == 78);
NPK_AT(TBoltRec, Flags, 4); NPK_AT(TBoltRec, Side, 8); NPK_AT(TBoltRec, Host, 9);
NPK_AT(TBoltRec, Code, 13); NPK_AT(TBoltRec, Params, 14); NPK_AT(TBoltRec, X, 62); NPK_AT(TBoltRec, Y, 70);

// Hanger and pull bolts of one member end, eight face slots.
struct TShikuEndRec {
    Byte Mark;
    Byte End;
    Cardinal Flags;
    Integer Member;  // OfsID
    TRecArray<Integer, 8> Partner;
    TRecArray<Byte, 8> InUse;
    TRecArray<Byte, 8> BoltKind;
    TRecArray<Byte, 8> OwnCounterbore;
    TRecArray<Byte, 8> PartnerCounterbore;
    TRecArray<Double, 8> Height;
    TRecArray<Integer, 8> NameCode;
    Double CoreOffset;
    TRecArray<Integer, 8> BoltCode;
};
static_assert(sizeof(TShikuEndRec) == 210);
NPK_AT(TShikuEndRec, End, 1); NPK_AT(TShikuEndRec, Flags, 2); NPK_AT(TShikuEndRec, Member, 6);
NPK_AT(TShikuEndRec, Partner, 10); NPK_AT(TShikuEndRec, InUse, 42); NPK_AT(TShikuEndRec, BoltKind, 50);
NPK_AT(TShikuEndRec, OwnCounterbore, 58); NPK_AT(TShikuEndRec, PartnerCounterbore, 66);
NPK_AT(TShikuEndRec, Height, 74); NPK_AT(TShikuEndRec, NameCode, 138); NPK_AT(TShikuEndRec, CoreOffset, 170);
NPK_AT(TShikuEndRec, BoltCode, 178);

// Anchor bolts of sills (kind 103).
struct TAnkBoltRec {
    Integer Owner;  // OfsID of the sill
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Integer TypeCode;
    Double Washer;
    Double Embedment;
    Byte Hook;
    Double X;
    Double Y;
};
static_assert(sizeof(TAnkBoltRec) == 50);
NPK_AT(TAnkBoltRec, ID, 4); NPK_AT(TAnkBoltRec, Mark, 8); NPK_AT(TAnkBoltRec, Flags, 9);
NPK_AT(TAnkBoltRec, TypeCode, 13); NPK_AT(TAnkBoltRec, Washer, 17); NPK_AT(TAnkBoltRec, Embedment, 25);
NPK_AT(TAnkBoltRec, Hook, 33); NPK_AT(TAnkBoltRec, X, 34); NPK_AT(TAnkBoltRec, Y, 42);

// Horizontal braces (kind 104).
struct THiuchiRec {
    Integer ID;
    Integer MasterCode;
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    Double Width;
    Double Depth2;
    Double Drop;
    Double Angle1;
    Double Angle2;
    TRecArray<TPoint2D, 5> Outline;
    Double Length;
    Integer JointNo1, JointNo2;
    Byte Counterbore1, Counterbore2;
    Byte Finish;
    Cardinal EndFlags1, EndFlags2;
    TSegment2D Line;
};
static_assert(sizeof(THiuchiRec) == 193);
NPK_AT(THiuchiRec, MasterCode, 4); NPK_AT(THiuchiRec, Mark, 8); NPK_AT(THiuchiRec, Flags, 9);
NPK_AT(THiuchiRec, Floor, 13); NPK_AT(THiuchiRec, Width, 14); NPK_AT(THiuchiRec, Depth2, 22);
NPK_AT(THiuchiRec, Drop, 30); NPK_AT(THiuchiRec, Angle1, 38); NPK_AT(THiuchiRec, Angle2, 46);
NPK_AT(THiuchiRec, Outline, 54); NPK_AT(THiuchiRec, Length, 134); NPK_AT(THiuchiRec, JointNo1, 142);
NPK_AT(THiuchiRec, JointNo2, 146); NPK_AT(THiuchiRec, Counterbore1, 150); NPK_AT(THiuchiRec, Counterbore2, 151);
NPK_AT(THiuchiRec, Finish, 152); NPK_AT(THiuchiRec, EndFlags1, 153); NPK_AT(THiuchiRec, EndFlags2, 157);
NPK_AT(THiuchiRec, Line, 161);

#pragma pack(pop)

// The joint and hardware store's tables, as the model owns them.
struct TJointTables {
    TRecordTable<TKanaRec> Kana{TTableGrowth::Exact};
    TRecordTable<TBoltRec> Bolts{TTableGrowth::Exact};
    TRecordTable<TShikuEndRec> ShikuEnds{TTableGrowth::Exact};
    TRecordTable<TAnkBoltRec> AnkBolts{TTableGrowth::ListSteps};
    TRecordTable<THiuchiRec> Hiuchi{TTableGrowth::ByCount};
};
