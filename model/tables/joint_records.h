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

// Joint codes (TKanaRec::Code), the index of the joint name table; the
// names are the table's built-in ones, which a project may rename.
enum TJointCode : Byte {
    kJointNone = 0,                  // 加工なし
    kJointHardware = 1,              // 金物
    kJointAri = 2,                   // 蟻
    kJointChausu = 3,                // 茶臼
    kJointKabutoAri = 4,             // 兜蟻
    kJointKamaMale = 5,              // 鎌継手オス
    kJointKamaFemale = 6,            // 鎌継手メス
    kJointAriSpliceMale = 7,         // 蟻継手オス
    kJointAriSpliceFemale = 8,       // 蟻継手メス
    kJointDozashi = 9,               // 胴差し(欠き取り無し)
    kJointDozashiTopCut = 10,        // 胴差し(上側欠き取り)
    kJointDozashiBottomCut = 11,     // 胴差し(下側欠き取り)
    kJointDozashiBothCut = 12,       // 胴差し(上下欠き取り)
    kJointDozashiMidCut = 13,        // 胴差し(中間欠き取り)
    kJointKetazashi = 14,            // 桁差し(欠き取り無し)
    kJointKetazashiTopCut = 15,      // 桁差し(上側欠き取り)
    kJointKetazashiBottomCut = 16,   // 桁差し(下側欠き取り)
    kJointKetazashiBothCut = 17,     // 桁差し(上下欠き取り)
    kJointKetazashiMidCut = 18,      // 桁差し(中間欠き取り)
    kJointOire = 19,                 // 大入れ
    kJointHiraHozo = 20,             // 平ホゾ
    kJointHiraHozoLow = 21,          // 平ホゾ下寄
    kJointHiraHozoHigh = 22,         // 平ホゾ上寄
    kJointHiraHozo2 = 23,            // 平ホゾ
    kJointHiraHozoRight = 24,        // 平ホゾ右寄
    kJointHiraHozoLeft = 25,         // 平ホゾ左寄
    kJointKakuHozo = 26,             // 角ホゾ
    kJointOkabeMabashira = 27,       // 大壁間柱
    kJointShinkabeMabashira = 28,    // 真壁間柱
    kJointAikakiMale = 29,           // 相欠き継オス
    kJointAikakiFemale = 30,         // 相欠き継メス
    kJointDakaseBariBolt = 31,       // 抱かせ梁ﾎﾞﾙﾄ
    kJointWatariago = 32,            // 渡欠き
    kJointSakaAri = 33,              // 逆蟻
    kJointSakaAriSpliceMale = 34,    // 逆蟻継手オス
    kJointSakaAriSpliceFemale = 35,  // 逆蟻継手メス
    kJointSakaKamaMale = 36,         // 逆鎌継手オス
    kJointSakaKamaFemale = 37,       // 逆鎌継手メス
    kJointOikakeMale = 38,           // 追掛け継手オス
    kJointOikakeFemale = 39,         // 追掛け継手メス
    kJointKegaki = 40,               // ケガキ
    kJointOtoshiAri = 41,            // 落し蟻
    kJointKeshoAri = 42,             // 化粧蟻
    kJointNimaiHozo = 43,            // ２枚ホゾ
    kJointDaboHole = 44,             // ダボ穴
    kJointColumnBoltHole = 45,       // 柱ボルト穴
    kJointKetazashiMotase = 46,      // 桁差し持たせ
    kJointHandWork = 47,             // 手加工
    kJointJoistHousing = 48,         // 根太彫り
    kJointSleeperHousing = 49,       // 大引き彫り
    kJointHiuchiHousing = 50,        // 火打ち彫り
    kJointAri2 = 51,                 // 第２蟻
    kJointSillColumnOtoshiAri = 52,  // 同芯土台柱落とし蟻
    kJointEriwa1 = 53,               // エリワ１
    kJointEriwa2 = 54,               // エリワ２
    kJointEriwa3 = 55,               // エリワ３
    kJointEriwa4 = 56,               // エリワ４
    kJointDaimochiMale = 57,         // 台持ち継手オス
    kJointDaimochiFemale = 58,       // 台持ち継手メス
    kJointTanHozo1 = 59,             // 短ホゾ１
    kJointTanHozo2 = 60,             // 短ホゾ２
    kJointGasshoFoot = 61,           // 合掌下端
    kJointGasshoTopBolt = 62,        // 合掌頂部ボルト
    kJointHokyoColumnBolt = 63,      // 補強柱ボルト
    kJointYatoi = 64,                // やとい継手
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
// Joint code of the two bolt records of a crossing that carries a column
// fitting: Params[0] the fitting's code, Params[1] 0, Params[4] the side
// (1 upper, 0 lower) of the member the fitting belongs to.
constexpr Byte kBoltCrossingHardware = 1;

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
// Bolt kinds of a member end's slot (TShikuEndRec::BoltKind). A bolt that two
// member ends share is held by both: the owning side with its kind, the
// other side with the kind plus kEndBoltOtherSide.
enum TEndBoltKind : Byte {
    kEndBoltHagoita = 0,         // 羽子板ﾎﾞﾙﾄ
    kEndBoltKatabiki = 1,        // 片引きﾎﾞﾙﾄ
    kEndBoltRyobiki = 2,         // 両引きﾎﾞﾙﾄ
    kEndBoltHagoitaThrough = 3,  // 羽子板ﾎﾞﾙﾄ貫通, through to the member on the far side
    kEndBoltMegane = 4,          // メガネﾎﾞﾙﾄ
    kEndBoltOtherSide = 100,
    kEndBoltRyobikiOther = 102,         // 両引きﾎﾞﾙﾄ, the other side
    kEndBoltHagoitaThroughOther = 103,  // 羽子板ﾎﾞﾙﾄ貫通, the other side
};

struct TShikuEndRec {
    Byte Mark;
    Byte End;
    Cardinal Flags;
    Integer Member;  // OfsID
    TRecArray<Integer, 8> Partner;
    TRecArray<Byte, 8> InUse;
    TRecArray<Byte, 8> BoltKind;  // TEndBoltKind
    TRecArray<Byte, 8> OwnCounterbore;
    TRecArray<Byte, 8> PartnerCounterbore;
    TRecArray<Double, 8> Height;
    TRecArray<Integer, 8> NameCode;  // the bolt's master code (-1 none); read it through EndBoltMasterCode
    Double CoreOffset;
    TRecArray<Integer, 8> BoltCode;  // kept as stored; the placements leave it -1, it is no master code
};
static_assert(sizeof(TShikuEndRec) == 210);
NPK_AT(TShikuEndRec, End, 1); NPK_AT(TShikuEndRec, Flags, 2); NPK_AT(TShikuEndRec, Member, 6);
NPK_AT(TShikuEndRec, Partner, 10); NPK_AT(TShikuEndRec, InUse, 42); NPK_AT(TShikuEndRec, BoltKind, 50);
NPK_AT(TShikuEndRec, OwnCounterbore, 58); NPK_AT(TShikuEndRec, PartnerCounterbore, 66);
NPK_AT(TShikuEndRec, Height, 74); NPK_AT(TShikuEndRec, NameCode, 138); NPK_AT(TShikuEndRec, CoreOffset, 170);
NPK_AT(TShikuEndRec, BoltCode, 178);

// The master code of a slot's bolt, a row of its kind's bolt master: the
// field the bolt pages and the automatic placement write.
inline Integer EndBoltMasterCode(const TShikuEndRec& R, size_t Slot) { return R.NameCode.get(Slot); }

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
