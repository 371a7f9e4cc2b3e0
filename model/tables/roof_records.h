/*
 * Lays out, byte for byte, the plain structs that serve as rows of the roof tables, from girder
 * lines and roof faces down to rafters, panels and panel fittings. One-byte packing leaves no
 * padding, and a size check after each struct plus offset checks on fields stop the build when an
 * edit moves something. The structs have no methods: TRecordTable zeroes, moves and copies them as
 * bytes, and code elsewhere fills the fields. Variable outlines are a point count beside a fixed
 * TRecArray; the array raises ERangeError past its end, but nothing here compares the count with
 * that limit.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/tables/record_types.h"

// Records of the roof tables. The undo snapshot writes them raw and
// RoofData.prs field by field, so the layout is binding.

#define NPK_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)

#pragma pack(push, 1)

// Girder line kinds (TKetaRec::KetaKind).
constexpr Byte kKetaEave = 0;        // 軒桁線
// These numbers are what the KetaKind byte holds in stored records, so a new kind takes the next
// free value; renumbering would change the meaning of existing data.
constexpr Byte kKetaGable = 1;       // 妻桁線
constexpr Byte kKetaHipGable = 2;    // 入母屋桁線
constexpr Byte kKetaShedRidge = 3;   // 片流れ棟桁線
constexpr Byte kKetaFlat = 4;        // 陸屋根桁線
constexpr Byte kKetaHalfGable = 5;   // 半切妻桁線
constexpr Byte kKetaWallSide = 6;    // 壁際桁線

// Girder line (桁線).
struct TKetaRec {
    Byte Mark;
    Byte Generated;
    Cardinal Flags;
    Byte Floor;
    // TText<20> takes 21 bytes, one more than its 20: offset 7 + 21 gives 28, where RoofBodyID
    // starts.
    TText<20> Name;
    Byte RoofBodyID;
    Byte ID;
    Byte SimpleInput;
    Byte KetaKind;
    Byte PosType;
    Double Height;
    Double Overhang;
    Double PosOffset[2];
    // The number in a Reserved name is the field's byte offset. The field has to stay even if no
    // code reads it, because SlopeNum at 73 and everything after it would otherwise move.
    Double Reserved65;
    // The slope is kept as two numbers. Append hands out a zeroed record, so both are 0 until
    // filled, and dividing them before that gives no usable slope.
    Double SlopeNum;
    Double SlopeDen;
    TPoint2D P1;
    TPoint2D P2;
};
// The offset checks below can't notice a field added after the last one; this size check does. P2
// starts at 105 and takes 16 bytes, so the record ends at 121.
static_assert(sizeof(TKetaRec) == 121);
// A failed check prints the struct and field, such as "TKetaRec.Generated". Mark has no check
// because the first member is at offset 0 by definition. A deliberate layout change has to update
// these numbers together with the code that reads and writes the stored form.
NPK_AT(TKetaRec, Generated, 1); NPK_AT(TKetaRec, Flags, 2); NPK_AT(TKetaRec, Floor, 6);
NPK_AT(TKetaRec, Name, 7); NPK_AT(TKetaRec, RoofBodyID, 28); NPK_AT(TKetaRec, ID, 29);
NPK_AT(TKetaRec, SimpleInput, 30); NPK_AT(TKetaRec, KetaKind, 31); NPK_AT(TKetaRec, PosType, 32);
NPK_AT(TKetaRec, Height, 33); NPK_AT(TKetaRec, Overhang, 41); NPK_AT(TKetaRec, PosOffset, 49);
NPK_AT(TKetaRec, Reserved65, 65); NPK_AT(TKetaRec, SlopeNum, 73); NPK_AT(TKetaRec, SlopeDen, 81);
NPK_AT(TKetaRec, P1, 89); NPK_AT(TKetaRec, P2, 105);

// Roof body (屋根本体).
struct TRoofBodyRec {
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    TText<20> Name;
    Byte ID;
    Double TopThickness;
    Double BottomThickness;
    Double EaveOverhang;   // 軒の出
    Double GableOverhang;  // ケラバの出
    Double RidgeOverhang;  // 片流れ棟の出
    Double GableVergeOverhang;
    Double GableWallOffset;
    Double HalfGableRidgeOverhang;
    Double SlopeNum;
    Double SlopeDen;
    TPoint2D BasePt;
    Double Height;  // base height (the duct height of a flat roof)
    Byte SoffitShape;
    Byte EaveEndShape;
    // Says how many Outline entries are in use. The record doesn't limit it to 51, so code that
    // raises it has to check first; a loop that trusts a larger count ends in ERangeError at index
    // 51.
    Integer PointCount;
    // Indices run 0 to 50, unlike the 1-based record indices of the table. An index of -1 turns
    // into a huge size_t and raises as well. 51 points of 16 bytes are 816 bytes, and 138 + 816 =
    // 954, the record size.
    TRecArray<TPoint2D, 51> Outline;
};
static_assert(sizeof(TRoofBodyRec) == 954);
NPK_AT(TRoofBodyRec, Flags, 1); NPK_AT(TRoofBodyRec, Floor, 5); NPK_AT(TRoofBodyRec, Name, 6);
NPK_AT(TRoofBodyRec, ID, 27); NPK_AT(TRoofBodyRec, TopThickness, 28); NPK_AT(TRoofBodyRec, BottomThickness, 36);
NPK_AT(TRoofBodyRec, EaveOverhang, 44); NPK_AT(TRoofBodyRec, GableOverhang, 52); NPK_AT(TRoofBodyRec, RidgeOverhang, 60);
NPK_AT(TRoofBodyRec, GableVergeOverhang, 68); NPK_AT(TRoofBodyRec, GableWallOffset, 76);
NPK_AT(TRoofBodyRec, HalfGableRidgeOverhang, 84); NPK_AT(TRoofBodyRec, SlopeNum, 92);
NPK_AT(TRoofBodyRec, SlopeDen, 100); NPK_AT(TRoofBodyRec, BasePt, 108); NPK_AT(TRoofBodyRec, Height, 124);
NPK_AT(TRoofBodyRec, SoffitShape, 132); NPK_AT(TRoofBodyRec, EaveEndShape, 133);
NPK_AT(TRoofBodyRec, PointCount, 134); NPK_AT(TRoofBodyRec, Outline, 138);

// Roof face (屋根面) of one layer.
struct TRoofFaceRec {
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    TText<20> Name;
    Byte Layer;
    Byte RoofBodyID;
    Byte KetaID;
    // A Word holds 0 to 65535, while table indices are 32-bit: 65537 would be stored as 1. The
    // number is part of the record, so it stays with its face when DeleteAt or Pack moves rows.
    // Openings, rafters, boards and panels hold a FaceNo of the same width, so a wider type would
    // have to go into all of them.
    Word FaceNo;
    Integer LoadCode;
    // One declaration fixes the order A, B, C, D at offsets 36, 44, 52 and 60. In a freshly
    // appended record all four are 0, which describes no plane, so they have to be set before the
    // face is used for heights.
    Double PlaneA, PlaneB, PlaneC, PlaneD;
    Integer FinishLoadCode;
    Integer PurlinLoadCode;
    Integer Reserved76;
    Integer DiaphragmCode;
    Integer RoofingCode;
    // A single byte at 88 puts the integers after it at 89, 93 and 97, none of them on a four-byte
    // boundary; they rely on the packing and must be read by copy.
    Byte UseRafterInfo;
    Integer RafterMaterialCode, RafterWidthCode, RafterDepthCode;
    Double RafterWidth, RafterDepth;
    Integer EaveJointCode;
    Integer PurlinJointCode;
    Double PurlinPitch;
    Integer PointCount;
    TRecArray<TPoint2D, 51> Outline;
};
static_assert(sizeof(TRoofFaceRec) == 953);
NPK_AT(TRoofFaceRec, Flags, 1); NPK_AT(TRoofFaceRec, Floor, 5); NPK_AT(TRoofFaceRec, Name, 6);
NPK_AT(TRoofFaceRec, Layer, 27); NPK_AT(TRoofFaceRec, RoofBodyID, 28); NPK_AT(TRoofFaceRec, KetaID, 29);
NPK_AT(TRoofFaceRec, FaceNo, 30); NPK_AT(TRoofFaceRec, LoadCode, 32); NPK_AT(TRoofFaceRec, PlaneA, 36);
NPK_AT(TRoofFaceRec, PlaneB, 44); NPK_AT(TRoofFaceRec, PlaneC, 52); NPK_AT(TRoofFaceRec, PlaneD, 60);
NPK_AT(TRoofFaceRec, FinishLoadCode, 68); NPK_AT(TRoofFaceRec, PurlinLoadCode, 72);
NPK_AT(TRoofFaceRec, Reserved76, 76); NPK_AT(TRoofFaceRec, DiaphragmCode, 80); NPK_AT(TRoofFaceRec, RoofingCode, 84);
NPK_AT(TRoofFaceRec, UseRafterInfo, 88); NPK_AT(TRoofFaceRec, RafterMaterialCode, 89);
NPK_AT(TRoofFaceRec, RafterWidthCode, 93); NPK_AT(TRoofFaceRec, RafterDepthCode, 97);
NPK_AT(TRoofFaceRec, RafterWidth, 101); NPK_AT(TRoofFaceRec, RafterDepth, 109);
NPK_AT(TRoofFaceRec, EaveJointCode, 117); NPK_AT(TRoofFaceRec, PurlinJointCode, 121);
NPK_AT(TRoofFaceRec, PurlinPitch, 125); NPK_AT(TRoofFaceRec, PointCount, 133); NPK_AT(TRoofFaceRec, Outline, 137);

// Roof line kinds (TRoofLineRec::LineKind), in the order of their names.
enum TRoofLineKind : Byte {
    // The enum is unscoped and based on Byte, so a value goes into LineKind without a cast, while
    // turning a stored byte back into the enum needs one. Such a cast does not check the range, so
    // a byte above 13 passes through as a kind with no name.
    kRoofLineEave = 0,             // 軒
    kRoofLineVerge = 1,            // ケラバ
    kRoofLineRidge = 2,            // 棟
    kRoofLineHip = 3,              // 稜
    kRoofLineMonoRidge = 4,        // 片流れ棟
    kRoofLineParallelValley = 5,   // 平行谷
    kRoofLineSlopedValley = 6,     // 登り谷
    kRoofLinePitchBoundary = 7,    // 勾配境界線
    kRoofLineWallSloped = 8,       // 壁際線(勾配)
    kRoofLineWallLevel = 9,        // 壁際線(水平)
    kRoofLineSoffitLevel = 10,     // 軒裏水平
    kRoofLineSoffitSloped = 11,    // 軒裏勾配
    kRoofLineSoffitRidge = 12,     // 軒裏棟線
    kRoofLineSoffitHipRidge = 13,  // 軒裏棟線(入母屋)
};

// Roof line (屋根線).
struct TRoofLineRec {
    // ID comes first here, which puts Mark at 4 and Flags at 5; in TRoofFaceRec they are at 0 and
    // 1. Code shared between tables therefore has to reach them by field name, not by a fixed
    // offset.
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    Byte LineKind;
    Double Z1, Z2;
    TPoint2D P1;
    TPoint2D P2;
};
// 43 + 16 = 59. With this odd size the second record of a block starts at byte 59 and the third at
// 118, so no field has a steady alignment from row to row.
static_assert(sizeof(TRoofLineRec) == 59);
NPK_AT(TRoofLineRec, Mark, 4); NPK_AT(TRoofLineRec, Flags, 5); NPK_AT(TRoofLineRec, Floor, 9);
NPK_AT(TRoofLineRec, LineKind, 10); NPK_AT(TRoofLineRec, Z1, 11); NPK_AT(TRoofLineRec, Z2, 19);
NPK_AT(TRoofLineRec, P1, 27); NPK_AT(TRoofLineRec, P2, 43);

// Roof opening (屋根開口).
struct TRoofOpeningRec {
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    TText<20> Name;
    // Holds the byte at 27 so that FaceNo stays at 28.
    Byte Reserved27;
    Word FaceNo;
    // Four doubles, bytes 30 to 61, that keep PointCount at 62.
    Double Reserved30[4];
    Integer PointCount;
    // The same 51 points as in TRoofBodyRec and TRoofFaceRec, but at offset 66 instead of 138 and
    // 137. Outline code shared by the three has to take the field, not an address within the
    // record.
    TRecArray<TPoint2D, 51> Outline;
};
static_assert(sizeof(TRoofOpeningRec) == 882);
NPK_AT(TRoofOpeningRec, Flags, 1); NPK_AT(TRoofOpeningRec, Floor, 5); NPK_AT(TRoofOpeningRec, Name, 6);
NPK_AT(TRoofOpeningRec, Reserved27, 27); NPK_AT(TRoofOpeningRec, FaceNo, 28); NPK_AT(TRoofOpeningRec, Reserved30, 30);
NPK_AT(TRoofOpeningRec, PointCount, 62); NPK_AT(TRoofOpeningRec, Outline, 66);

// Roof strut (小屋束).
struct TTukaRec {
    Integer ID;
    Byte Mark;
    Byte Reserved5;
    Cardinal Flags;
    TText<20> Name;
    Integer MaterialCode, WidthCode, DepthCode;
    Double Length;
    Double Width;
    Double Depth;
    Double Angle;
    Integer JointNo1, JointNo2;
    // The saved pair at 83 and 91 is separate from Z1 and Z2 at 99 and 107. Nothing in the record
    // keeps the pairs in step, so code that writes one has to decide about the other.
    Double SavedZ1, SavedZ2;
    Double Z1, Z2;
    // Two floor bytes, where TRosuRec and TTaruRec have a single Floor; code that selects or
    // renumbers by floor needs its own case for this record.
    Byte Floor1, Floor2;
    Byte FootWins, HeadWins;
    Byte Reserved119, Reserved120;
    Cardinal HardwareBits1, HardwareBits2;
    // A plain array, so unlike a TRecArray it has no range check: index 12 would fall on
    // Reserved141, since 129 + 12 = 141.
    Byte Reserved129[12];
    Byte Reserved141, Reserved142, Reserved143, Reserved144;
    Integer Reserved145;
    TPoint2D Pos;
    TPoint2D Pos2;
};
static_assert(sizeof(TTukaRec) == 181);
NPK_AT(TTukaRec, Mark, 4); NPK_AT(TTukaRec, Reserved5, 5); NPK_AT(TTukaRec, Flags, 6);
NPK_AT(TTukaRec, Name, 10); NPK_AT(TTukaRec, MaterialCode, 31); NPK_AT(TTukaRec, WidthCode, 35);
NPK_AT(TTukaRec, DepthCode, 39); NPK_AT(TTukaRec, Length, 43); NPK_AT(TTukaRec, Width, 51);
NPK_AT(TTukaRec, Depth, 59); NPK_AT(TTukaRec, Angle, 67); NPK_AT(TTukaRec, JointNo1, 75);
NPK_AT(TTukaRec, JointNo2, 79); NPK_AT(TTukaRec, SavedZ1, 83); NPK_AT(TTukaRec, SavedZ2, 91);
NPK_AT(TTukaRec, Z1, 99); NPK_AT(TTukaRec, Z2, 107); NPK_AT(TTukaRec, Floor1, 115); NPK_AT(TTukaRec, Floor2, 116);
NPK_AT(TTukaRec, FootWins, 117); NPK_AT(TTukaRec, HeadWins, 118); NPK_AT(TTukaRec, Reserved119, 119);
NPK_AT(TTukaRec, Reserved120, 120); NPK_AT(TTukaRec, HardwareBits1, 121); NPK_AT(TTukaRec, HardwareBits2, 125);
NPK_AT(TTukaRec, Reserved129, 129); NPK_AT(TTukaRec, Reserved141, 141); NPK_AT(TTukaRec, Reserved142, 142);
NPK_AT(TTukaRec, Reserved143, 143); NPK_AT(TTukaRec, Reserved144, 144); NPK_AT(TTukaRec, Reserved145, 145);
NPK_AT(TTukaRec, Pos, 149); NPK_AT(TTukaRec, Pos2, 165);

// Roof framing member (小屋組部材), kinds 17..31.
struct TRosuRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Kind;
    Byte Floor;
    TText<20> Name;
    Integer MaterialCode, WidthCode, DepthCode;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    // ShortInt is one byte here, as the offsets 76 and 77 show; it is not the two-byte short of
    // C++.
    ShortInt EndByte1, EndByte2;
    Double Z1, Z2;
    Byte Reserved94;
    Byte Method;
    Cardinal HardwareBits1, HardwareBits2;
    Byte AttrA;  // side code byte, as in sills and beams
    Double Reserved105, Reserved113;
    Byte Reserved121, Reserved122, Reserved123;
    Double Reserved124;
    // Two plain blocks of 16 bytes, one after the other. Index 16 of EndData1 would land in
    // EndData2 (132 + 16 = 148) without raising anything.
    Byte EndData1[16];
    Byte EndData2[16];
    // One cut word for each end, to be tested with HasKerabaCut. The zero a new record starts with
    // means no cut.
    Cardinal KerabaCut1, KerabaCut2;
    TPoint2D P1, P2;
    TPoint2D Q1, Q2;
};
static_assert(sizeof(TRosuRec) == 236);
NPK_AT(TRosuRec, Mark, 4); NPK_AT(TRosuRec, Flags, 5); NPK_AT(TRosuRec, Kind, 9); NPK_AT(TRosuRec, Floor, 10);
NPK_AT(TRosuRec, Name, 11); NPK_AT(TRosuRec, MaterialCode, 32); NPK_AT(TRosuRec, WidthCode, 36);
NPK_AT(TRosuRec, DepthCode, 40); NPK_AT(TRosuRec, Length, 44); NPK_AT(TRosuRec, Width, 52);
NPK_AT(TRosuRec, Depth, 60); NPK_AT(TRosuRec, JointNo1, 68); NPK_AT(TRosuRec, JointNo2, 72);
NPK_AT(TRosuRec, EndByte1, 76); NPK_AT(TRosuRec, EndByte2, 77); NPK_AT(TRosuRec, Z1, 78); NPK_AT(TRosuRec, Z2, 86);
NPK_AT(TRosuRec, Reserved94, 94); NPK_AT(TRosuRec, Method, 95); NPK_AT(TRosuRec, HardwareBits1, 96);
NPK_AT(TRosuRec, HardwareBits2, 100); NPK_AT(TRosuRec, AttrA, 104); NPK_AT(TRosuRec, Reserved105, 105);
NPK_AT(TRosuRec, Reserved113, 113); NPK_AT(TRosuRec, Reserved121, 121); NPK_AT(TRosuRec, Reserved122, 122);
NPK_AT(TRosuRec, Reserved123, 123); NPK_AT(TRosuRec, Reserved124, 124); NPK_AT(TRosuRec, EndData1, 132);
NPK_AT(TRosuRec, EndData2, 148); NPK_AT(TRosuRec, KerabaCut1, 164); NPK_AT(TRosuRec, KerabaCut2, 168);
NPK_AT(TRosuRec, P1, 172); NPK_AT(TRosuRec, P2, 188); NPK_AT(TRosuRec, Q1, 204); NPK_AT(TRosuRec, Q2, 220);

// The gable-cut word of a member end (a ridge's or purlin's KerabaCut1/2, a
// beam's EndFlags2S/E): a cut is present, its roofing and size, and exactly
// one type bit; 0 is no cut.
constexpr uint32_t kKerabaCutPresent = 1, kKerabaCutTile = 2, kKerabaCut300 = 4;
// The type bits, of which a cut sets one. A tile cut at an eave is 1 + 2 + 8 = 11, and a size-300
// cut at a purlin is 1 + 4 + 16 = 21. The constants don't enforce the rule: 1 + 8 + 16 = 25 would
// name two types.
constexpr uint32_t kKerabaCutEave = 8, kKerabaCutPurlin = 16, kKerabaCutRidge = 32;
// Looks at the present bit alone. A word of 10 (tile and eave without the present bit) isn't zero
// but still counts as no cut, so comparing the word with 0 is not the same test.
constexpr bool HasKerabaCut(uint32_t EndWord) { return (EndWord & kKerabaCutPresent) != 0; }

// End 仕様 of rafters and roof boards: a code (100 = default) and four integers.
struct TRoofEndSpec {
    // A zeroed record has code 0, not the default 100, so whoever appends a rafter or board has to
    // write the default itself.
    Byte Code;
    // Starts at offset 1, so the integers are unaligned, and the plain array has no range check. 1
    // + 4 × 4 = 17 bytes.
    Integer Data[4];
};
static_assert(sizeof(TRoofEndSpec) == 17);

// End cut of rafters: two bytes and two integers, (1, 1, 0, 0) by default.
struct TRoofEndCut {
    // The default (1, 1, 0, 0) sets both of these bytes to 1. Append leaves them 0, so the default
    // has to be written explicitly.
    Byte B1, B2;
    Integer I1, I2;
};
static_assert(sizeof(TRoofEndCut) == 10);

// Rafter (垂木), kind 33.
struct TTaruRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Kind;
    // Method is at 10 and Floor at 11 here, but in TRosuRec byte 10 is Floor and Method is at 95.
    // Copying between the two types has to go field by field.
    Byte Method;
    Byte Floor;
    TText<20> Name;
    Integer MaterialCode, WidthCode, DepthCode;
    Word FaceNo;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    Double Z1, Z2;
    Byte KeepHeights;
    Integer Reserved96, Reserved100;
    // Both specs lie at 104 and 121, as they do in TRoofBoardRec, though what surrounds them
    // differs: the two reserved integers come before them here, and the end cuts follow.
    TRoofEndSpec EndSpec1, EndSpec2;
    // 121 + 17 = 138 for the first cut, and 10 bytes more each time give 148 for the second and
    // 158 for P1.
    TRoofEndCut EndCut1, EndCut2;
    TPoint2D P1, P2;
};
static_assert(sizeof(TTaruRec) == 190);
NPK_AT(TTaruRec, Mark, 4); NPK_AT(TTaruRec, Flags, 5); NPK_AT(TTaruRec, Kind, 9); NPK_AT(TTaruRec, Method, 10);
NPK_AT(TTaruRec, Floor, 11); NPK_AT(TTaruRec, Name, 12); NPK_AT(TTaruRec, MaterialCode, 33);
NPK_AT(TTaruRec, WidthCode, 37); NPK_AT(TTaruRec, DepthCode, 41); NPK_AT(TTaruRec, FaceNo, 45);
NPK_AT(TTaruRec, Length, 47); NPK_AT(TTaruRec, Width, 55); NPK_AT(TTaruRec, Depth, 63);
NPK_AT(TTaruRec, JointNo1, 71); NPK_AT(TTaruRec, JointNo2, 75); NPK_AT(TTaruRec, Z1, 79); NPK_AT(TTaruRec, Z2, 87);
NPK_AT(TTaruRec, KeepHeights, 95); NPK_AT(TTaruRec, Reserved96, 96); NPK_AT(TTaruRec, Reserved100, 100);
NPK_AT(TTaruRec, EndSpec1, 104); NPK_AT(TTaruRec, EndSpec2, 121); NPK_AT(TTaruRec, EndCut1, 138);
NPK_AT(TTaruRec, EndCut2, 148); NPK_AT(TTaruRec, P1, 158); NPK_AT(TTaruRec, P2, 174);

// Roof board, kinds 35..40.
struct TRoofBoardRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Kind;
    Byte Method;
    Byte Floor;
    TText<20> Name;
    Integer MaterialCode, WidthCode, DepthCode;
    Word FaceNo;
    Double Length;
    // The order differs from TTaruRec: offset 55 is Width there and Thickness here, and this
    // record's Width comes after Depth at 71. Code that handles rafters and boards alike must go
    // by field name.
    Double Thickness;
    Double Depth;
    Double Width;
    Integer JointNo1, JointNo2;
    Double Z1, Z2;
    Byte KeepHeights;
    TRoofEndSpec EndSpec1, EndSpec2;
    TPoint2D P1, P2;
};
static_assert(sizeof(TRoofBoardRec) == 170);
NPK_AT(TRoofBoardRec, Mark, 4); NPK_AT(TRoofBoardRec, Flags, 5); NPK_AT(TRoofBoardRec, Kind, 9);
NPK_AT(TRoofBoardRec, Method, 10); NPK_AT(TRoofBoardRec, Floor, 11); NPK_AT(TRoofBoardRec, Name, 12);
NPK_AT(TRoofBoardRec, MaterialCode, 33); NPK_AT(TRoofBoardRec, WidthCode, 37); NPK_AT(TRoofBoardRec, DepthCode, 41);
NPK_AT(TRoofBoardRec, FaceNo, 45); NPK_AT(TRoofBoardRec, Length, 47); NPK_AT(TRoofBoardRec, Thickness, 55);
NPK_AT(TRoofBoardRec, Depth, 63); NPK_AT(TRoofBoardRec, Width, 71); NPK_AT(TRoofBoardRec, JointNo1, 79);
NPK_AT(TRoofBoardRec, JointNo2, 83); NPK_AT(TRoofBoardRec, Z1, 87); NPK_AT(TRoofBoardRec, Z2, 95);
NPK_AT(TRoofBoardRec, KeepHeights, 103); NPK_AT(TRoofBoardRec, EndSpec1, 104); NPK_AT(TRoofBoardRec, EndSpec2, 121);
NPK_AT(TRoofBoardRec, P1, 138); NPK_AT(TRoofBoardRec, P2, 154);

// Roof framing wall (小屋組壁), kinds 42..45.
struct TRoofWallRec {
    Byte Mark;
    Cardinal Flags;
    Byte Kind;
    Byte Reserved6, Reserved7;
    Integer Reserved8;
    Byte Floor;
    // Each text takes 201 bytes: 13 + 201 = 214 and 214 + 201 = 415. Together they make up 402 of
    // the record's 495 bytes.
    TText<200> Text1;
    TText<200> Text2;
    Double Thickness;
    // Here the 2 is not an offset, unlike the numbers in Value50 or Value29 of the panel records;
    // this field is at 423.
    Double Value2;
    TSegment2D Seg1;
    TSegment2D Seg2;
};
static_assert(sizeof(TRoofWallRec) == 495);
NPK_AT(TRoofWallRec, Flags, 1); NPK_AT(TRoofWallRec, Kind, 5); NPK_AT(TRoofWallRec, Reserved6, 6);
NPK_AT(TRoofWallRec, Reserved7, 7); NPK_AT(TRoofWallRec, Reserved8, 8); NPK_AT(TRoofWallRec, Floor, 12);
NPK_AT(TRoofWallRec, Text1, 13); NPK_AT(TRoofWallRec, Text2, 214); NPK_AT(TRoofWallRec, Thickness, 415);
NPK_AT(TRoofWallRec, Value2, 423); NPK_AT(TRoofWallRec, Seg1, 431); NPK_AT(TRoofWallRec, Seg2, 463);

// Roof panel or sheathing region, kind characters '0'..'='.
struct TRoplRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    // Holds a character code, not a small number: '0' is 48 and '=' is 61, with ':', ';' and '<'
    // between '9' and '='. Compare it with character constants; a zeroed record has 0, which is
    // none of these kinds.
    Byte Kind;
    Byte SubByte, ExtraByte;
    Byte Floor;
    TText<20> Name;
    Integer ThickCode;  // thickness code of the section (master sheet 3)
    Integer MaterialCode, WidthCode, DepthCode;
    Word FaceNo;
    Word PanelNo;
    Double Width;
    Double Depth;
    Double Thickness;
    Byte Orientation;  // layout kind: 0 縦割付, 1 横割付
    Byte Direction;    // direction code of the layout
    // A single byte here, where TRoofFaceRec uses an Integer. It can still count to 255, far more
    // than the 21 entries below.
    Byte PointCount;
    Integer PieceTag;  // tag of the board rectangle cut from (the layout's row)
    // As long as Outline, so an index valid in one is valid in the other. Inserting, removing or
    // reversing points has to be done in both arrays to keep them paired.
    TRecArray<Byte, 21> EdgeKinds;
    // Room for 21 points only: an outline copied from a 51-point record raises ERangeError at
    // index 21, after the first 21 have already been written.
    TRecArray<TPoint2D, 21> Outline;
};
static_assert(sizeof(TRoplRec) == 442);
NPK_AT(TRoplRec, Mark, 4); NPK_AT(TRoplRec, Flags, 5); NPK_AT(TRoplRec, Kind, 9); NPK_AT(TRoplRec, SubByte, 10);
NPK_AT(TRoplRec, ExtraByte, 11); NPK_AT(TRoplRec, Floor, 12); NPK_AT(TRoplRec, Name, 13);
NPK_AT(TRoplRec, ThickCode, 34); NPK_AT(TRoplRec, MaterialCode, 38); NPK_AT(TRoplRec, WidthCode, 42);
NPK_AT(TRoplRec, DepthCode, 46); NPK_AT(TRoplRec, FaceNo, 50); NPK_AT(TRoplRec, PanelNo, 52);
NPK_AT(TRoplRec, Width, 54); NPK_AT(TRoplRec, Depth, 62); NPK_AT(TRoplRec, Thickness, 70);
NPK_AT(TRoplRec, Orientation, 78); NPK_AT(TRoplRec, Direction, 79); NPK_AT(TRoplRec, PointCount, 80);
NPK_AT(TRoplRec, PieceTag, 81); NPK_AT(TRoplRec, EdgeKinds, 85); NPK_AT(TRoplRec, Outline, 106);

// Roof region (屋根領域).
struct TRoofRegionRec {
    Byte Mark;
    Cardinal Flags;
    Byte Kind;
    Byte Floor;
    TText<20> Name;
    Byte RoofBodyID;
    // One byte at 29, so Outline starts at 30, and 30 + 816 = 846. Code shared with the Integer
    // counts of bodies and faces has to convert it.
    Byte PointCount;
    TRecArray<TPoint2D, 51> Outline;
};
static_assert(sizeof(TRoofRegionRec) == 846);
NPK_AT(TRoofRegionRec, Flags, 1); NPK_AT(TRoofRegionRec, Kind, 5); NPK_AT(TRoofRegionRec, Floor, 6);
NPK_AT(TRoofRegionRec, Name, 7); NPK_AT(TRoofRegionRec, RoofBodyID, 28); NPK_AT(TRoofRegionRec, PointCount, 29);
NPK_AT(TRoofRegionRec, Outline, 30);

// Frame member of a roof panel (パネル枠材).
struct TPanelFrameRec {
    Byte Mark;
    Byte Reserved1;
    Cardinal Flags;
    TText<20> Name1;
    TText<20> Name2;
    Word PanelNo;
    // Named by their offsets, 50, 58, 66 and 74.
    Double Value50, Value58, Value66, Value74;
    ShortInt PointCount;
    // Only 11 points: 11 × 16 = 176 bytes, and 83 + 176 = 259, where Axis begins.
    TRecArray<TPoint2D, 11> Outline;
    TSegment2D Axis;
};
static_assert(sizeof(TPanelFrameRec) == 291);
NPK_AT(TPanelFrameRec, Reserved1, 1); NPK_AT(TPanelFrameRec, Flags, 2); NPK_AT(TPanelFrameRec, Name1, 6);
NPK_AT(TPanelFrameRec, Name2, 27); NPK_AT(TPanelFrameRec, PanelNo, 48); NPK_AT(TPanelFrameRec, Value50, 50);
NPK_AT(TPanelFrameRec, Value58, 58); NPK_AT(TPanelFrameRec, Value66, 66); NPK_AT(TPanelFrameRec, Value74, 74);
NPK_AT(TPanelFrameRec, PointCount, 82); NPK_AT(TPanelFrameRec, Outline, 83); NPK_AT(TPanelFrameRec, Axis, 259);

// Urethane injection port (ウレタン注入口).
struct TUrethanePortRec {
    Byte Mark;
    // This byte puts Flags at 2; TScrewNailHoleRec has no such byte and its Flags are at 1.
    Byte Reserved1;
    Cardinal Flags;
    Word PanelNo;
    Double Value8;
    TPoint2D Pos;
};
static_assert(sizeof(TUrethanePortRec) == 32);
NPK_AT(TUrethanePortRec, Flags, 2); NPK_AT(TUrethanePortRec, PanelNo, 6); NPK_AT(TUrethanePortRec, Value8, 8);
NPK_AT(TUrethanePortRec, Pos, 16);

// Screw nail hole (スクリューネイル穴).
struct TScrewNailHoleRec {
    Byte Mark;
    Cardinal Flags;
    Word PanelNo;
    Double Value7, Value15;
    TSegment2D Seg;
};
static_assert(sizeof(TScrewNailHoleRec) == 55);
NPK_AT(TScrewNailHoleRec, Flags, 1); NPK_AT(TScrewNailHoleRec, PanelNo, 5); NPK_AT(TScrewNailHoleRec, Value7, 7);
NPK_AT(TScrewNailHoleRec, Value15, 15); NPK_AT(TScrewNailHoleRec, Seg, 23);

// Lifting fixture (吊り具).
struct TLiftingFixtureRec {
    Byte Mark;
    Byte Reserved1;
    Cardinal Flags;
    TText<20> Name;
    Word PanelNo;
    Double Value29;
    TPoint2D Pos;
};
static_assert(sizeof(TLiftingFixtureRec) == 53);
NPK_AT(TLiftingFixtureRec, Flags, 2); NPK_AT(TLiftingFixtureRec, Name, 6); NPK_AT(TLiftingFixtureRec, PanelNo, 27);
NPK_AT(TLiftingFixtureRec, Value29, 29); NPK_AT(TLiftingFixtureRec, Pos, 37);

// Eighteen texts of 30 bytes.
struct TRoofRec558 {
    // Each text takes 31 bytes, and 18 × 31 = 558. The array is plain, so an index has to be kept
    // within 0 to 17 by the caller.
    TText<30> Texts[18];
};
static_assert(sizeof(TRoofRec558) == 558);

// Outline of a roof framing member, rafter or roof board (parallel arrays).
struct TRosuExtRec {
    // A parallel entry has the same index as its member, and DeleteAt and Pack move the two
    // together. Append zeroes it, so the owner and the point count have to be filled in along with
    // the member.
    Integer OwnerID;
    Integer PointCount;
    TRecArray<TPoint2D, 51> Outline;
};
static_assert(sizeof(TRosuExtRec) == 824);
NPK_AT(TRosuExtRec, PointCount, 4); NPK_AT(TRosuExtRec, Outline, 8);

// Roof panel edit line (work data, not stored).
struct TRoofRec40 {
    Cardinal Flags;
    Byte Tag;
    // At offset 5 because of the packing; ordinary alignment would move it to 6 and make the
    // record larger than 40 bytes.
    Word FaceNo;
    Byte LineKind;
    TPoint2D P1, P2;
};
static_assert(sizeof(TRoofRec40) == 40);
NPK_AT(TRoofRec40, Tag, 4); NPK_AT(TRoofRec40, FaceNo, 5); NPK_AT(TRoofRec40, LineKind, 7);
NPK_AT(TRoofRec40, P1, 8); NPK_AT(TRoofRec40, P2, 24);

#pragma pack(pop)
