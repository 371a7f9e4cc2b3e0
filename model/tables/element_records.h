/*
 * Fixes the byte-for-byte shape of the plan's elements, so that a table can go to the plan file or
 * an undo snapshot as plain memory. Packing at one byte removes padding, and compile-time checks
 * on sizes and field offsets stop the build when an edit moves stored data. Records hold no
 * pointers: framing members, openings, hold-downs and through-brace members name other records by
 * identifier, while parallel tables pair up by position. Some records carry their mark in a byte
 * of its own and others in a bit of the flags word, and a few begin with the flags word instead of
 * the identifier, so code for one record must not be reused on another by offset.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/tables/record_types.h"

// Records of the plan's element tables. Their byte layout is file format:
// the plan data file and the undo snapshots copy them record for record.

#define NPK_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f)

#pragma pack(push, 1)

// Columns (element kind 1, or 153 for type 12).
struct TColmRec {
    Integer ID;
    Byte Mark;
    Byte Attr5;
    // Two single bytes precede this word, so it begins at byte 6. Natural alignment would put it
    // at 8 and shift every later field away from the stored layout.
    Cardinal Flags;
    // A text of capacity 20 takes 21 bytes here, from 10 up to MatCode1 at 31. Changing a capacity
    // therefore moves all the fields behind it.
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    Byte ColmType;
    // This Double starts at byte 44, which is not a multiple of 8. Read and write such members
    // through the record, not through an ordinary Double pointer, which assumes aligned storage.
    Double Length;
    Double Width;
    Double Depth;
    Double Angle;
    Integer JointNo1, JointNo2;
    // The second pair is stored ahead of the first: Z1b and Z2b at 84 and 92, then Z1 and Z2 at
    // 100 and 108. Filling the four by position in the order Z1, Z2, Z1b, Z2b would swap the
    // pairs.
    Double Z1b, Z2b;  // second foot and head heights
    Double Z1, Z2;    // foot (lower level), head (upper level)
    Byte FloorLo, FloorHi;
    Byte HeadFlag;
    Byte Attr119, Attr120;
    Byte Finish;
    Byte Attr122;
    Cardinal EndFlags1, EndFlags2;
    Byte PostByte131, Attr132, Attr133;
    Cardinal Exposure;
    Byte SideData[12];
    Byte Attr150, Attr151;
    // These six bytes carry the layout from 152 to Pos at 158. A named field split off from them
    // must shorten the array by exactly its own size.
    Byte Attr152[6];
    TPoint2D Pos;
    TPoint2D RefPoint;
};
// The offset checks show where fields start but not where the last one ends. RefPoint at 174 plus
// 16 bytes gives 190, the step from one record to the next in a record-for-record copy.
static_assert(sizeof(TColmRec) == 190);
// Exchanging two fields of equal size leaves sizeof unchanged, so only the offsets reveal it: with
// Width and Depth swapped the record would still be 190 bytes, but Width would land on 60 instead
// of 52.
NPK_AT(TColmRec, Mark, 4); NPK_AT(TColmRec, Attr5, 5); NPK_AT(TColmRec, Flags, 6);
NPK_AT(TColmRec, Name, 10); NPK_AT(TColmRec, MatCode1, 31); NPK_AT(TColmRec, MatCode2, 35);
NPK_AT(TColmRec, MatCode3, 39); NPK_AT(TColmRec, ColmType, 43); NPK_AT(TColmRec, Length, 44);
NPK_AT(TColmRec, Width, 52); NPK_AT(TColmRec, Depth, 60); NPK_AT(TColmRec, Angle, 68);
NPK_AT(TColmRec, JointNo1, 76); NPK_AT(TColmRec, JointNo2, 80); NPK_AT(TColmRec, Z1b, 84);
NPK_AT(TColmRec, Z2b, 92); NPK_AT(TColmRec, Z1, 100); NPK_AT(TColmRec, Z2, 108);
NPK_AT(TColmRec, FloorLo, 116); NPK_AT(TColmRec, FloorHi, 117); NPK_AT(TColmRec, HeadFlag, 118);
NPK_AT(TColmRec, Attr119, 119); NPK_AT(TColmRec, Attr120, 120); NPK_AT(TColmRec, Finish, 121);
NPK_AT(TColmRec, Attr122, 122); NPK_AT(TColmRec, EndFlags1, 123); NPK_AT(TColmRec, EndFlags2, 127);
NPK_AT(TColmRec, PostByte131, 131); NPK_AT(TColmRec, Attr132, 132); NPK_AT(TColmRec, Attr133, 133);
NPK_AT(TColmRec, Exposure, 134); NPK_AT(TColmRec, SideData, 138); NPK_AT(TColmRec, Attr150, 150);
NPK_AT(TColmRec, Attr151, 151); NPK_AT(TColmRec, Attr152, 152); NPK_AT(TColmRec, Pos, 158);
NPK_AT(TColmRec, RefPoint, 174);

// Beams (element kind 2).
struct TBeamRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    // The storey byte makes up for the column's Attr5, so Name, the material codes and the type
    // byte share their offsets with TColmRec (10, 31 to 39, 43). The match ends there, as Attr44
    // pushes Length to 45.
    Byte Floor;
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    Byte BeamType;
    Byte Attr44;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    // Each end code takes a single byte (77 and 78, with Z at 79). THagaraEndRec keeps its end
    // codes as four-byte integers, so a value copied from there has to fit into one byte.
    ShortInt EndCode1, EndCode2;
    Double Z;
    Byte Attr87[8];
    Byte Attr95;
    Byte Finish;
    Cardinal EndFlags1, EndFlags2;
    Byte AttrA;
    Byte Attr106, Attr107;
    Double CutAngle1, CutAngle2;
    // These are separate words at 124 and 128. EndFlags2S is not another view of EndFlags2, which
    // sits at 101.
    Cardinal EndFlags2S, EndFlags2E;
    // The record is plain data: moving this line does not update the Length stored at 45, so code
    // that edits one has to decide what happens to the other.
    TSegment2D Line;
    TSegment2D Line2;
};
static_assert(sizeof(TBeamRec) == 196);
NPK_AT(TBeamRec, Mark, 4); NPK_AT(TBeamRec, Flags, 5); NPK_AT(TBeamRec, Floor, 9);
NPK_AT(TBeamRec, Name, 10); NPK_AT(TBeamRec, MatCode1, 31); NPK_AT(TBeamRec, MatCode2, 35);
NPK_AT(TBeamRec, MatCode3, 39); NPK_AT(TBeamRec, BeamType, 43); NPK_AT(TBeamRec, Attr44, 44);
NPK_AT(TBeamRec, Length, 45); NPK_AT(TBeamRec, Width, 53); NPK_AT(TBeamRec, Depth, 61);
NPK_AT(TBeamRec, JointNo1, 69); NPK_AT(TBeamRec, JointNo2, 73); NPK_AT(TBeamRec, EndCode1, 77);
NPK_AT(TBeamRec, EndCode2, 78); NPK_AT(TBeamRec, Z, 79); NPK_AT(TBeamRec, Attr87, 87);
NPK_AT(TBeamRec, Attr95, 95); NPK_AT(TBeamRec, Finish, 96); NPK_AT(TBeamRec, EndFlags1, 97);
NPK_AT(TBeamRec, EndFlags2, 101); NPK_AT(TBeamRec, AttrA, 105); NPK_AT(TBeamRec, Attr106, 106);
NPK_AT(TBeamRec, Attr107, 107); NPK_AT(TBeamRec, CutAngle1, 108); NPK_AT(TBeamRec, CutAngle2, 116);
NPK_AT(TBeamRec, EndFlags2S, 124); NPK_AT(TBeamRec, EndFlags2E, 128); NPK_AT(TBeamRec, Line, 132);
NPK_AT(TBeamRec, Line2, 164);

// Sills (kind 88) and sleepers (kind 89) share one layout.
struct TSillRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    // There is no Floor field between the flags and the name as in beams, so the name starts at 9
    // and the fields after it sit one byte lower than their beam counterparts, up to JointNo1 at
    // 66 against 69 once Attr44 and BeamType are missing too.
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    ShortInt EndCode1, EndCode2;
    Double Z;
    Cardinal EndFlags1, EndFlags2;
    Byte AttrA;
    Double CutAngle1, CutAngle2;
    Byte Attr109, Attr110;
    TSegment2D Line;
    TSegment2D Line2;
};
static_assert(sizeof(TSillRec) == 175);
NPK_AT(TSillRec, Mark, 4); NPK_AT(TSillRec, Flags, 5); NPK_AT(TSillRec, Name, 9);
NPK_AT(TSillRec, MatCode1, 30); NPK_AT(TSillRec, MatCode2, 34); NPK_AT(TSillRec, MatCode3, 38);
NPK_AT(TSillRec, Length, 42); NPK_AT(TSillRec, Width, 50); NPK_AT(TSillRec, Depth, 58);
NPK_AT(TSillRec, JointNo1, 66); NPK_AT(TSillRec, JointNo2, 70); NPK_AT(TSillRec, EndCode1, 74);
NPK_AT(TSillRec, EndCode2, 75); NPK_AT(TSillRec, Z, 76); NPK_AT(TSillRec, EndFlags1, 84);
NPK_AT(TSillRec, EndFlags2, 88); NPK_AT(TSillRec, AttrA, 92); NPK_AT(TSillRec, CutAngle1, 93);
NPK_AT(TSillRec, CutAngle2, 101); NPK_AT(TSillRec, Attr109, 109); NPK_AT(TSillRec, Attr110, 110);
NPK_AT(TSillRec, Line, 111); NPK_AT(TSillRec, Line2, 143);

// Joists (kind 96, 113 or 132 by joist type).
struct TJoistRec {
    Integer ID;
    // These four bytes push Mark to 8. Code that expects the mark at byte 4, as in columns and
    // beams, would hit this field instead.
    Integer Attr4;
    Byte Mark;
    Byte Floor;
    Cardinal Flags;
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    // The element kind (96, 113 or 132) follows from this value, so changing the type of an
    // existing joist also changes the kind it counts as.
    Byte JoistType;
    Double Length;
    Double Width;
    Double Depth;
    // The end codes come before the joint numbers here, while beams and sills store the joint
    // numbers first.
    ShortInt EndCode1, EndCode2;
    Integer JointNo1, JointNo2;
    Cardinal EndFlags1, EndFlags2;
    Double Z;
    TSegment2D Line;
};
static_assert(sizeof(TJoistRec) == 130);
NPK_AT(TJoistRec, Attr4, 4); NPK_AT(TJoistRec, Mark, 8); NPK_AT(TJoistRec, Floor, 9);
NPK_AT(TJoistRec, Flags, 10); NPK_AT(TJoistRec, Name, 14); NPK_AT(TJoistRec, MatCode1, 35);
NPK_AT(TJoistRec, MatCode2, 39); NPK_AT(TJoistRec, MatCode3, 43); NPK_AT(TJoistRec, JoistType, 47);
NPK_AT(TJoistRec, Length, 48); NPK_AT(TJoistRec, Width, 56); NPK_AT(TJoistRec, Depth, 64);
NPK_AT(TJoistRec, EndCode1, 72); NPK_AT(TJoistRec, EndCode2, 73); NPK_AT(TJoistRec, JointNo1, 74);
NPK_AT(TJoistRec, JointNo2, 78); NPK_AT(TJoistRec, EndFlags1, 82); NPK_AT(TJoistRec, EndFlags2, 86);
NPK_AT(TJoistRec, Z, 90); NPK_AT(TJoistRec, Line, 98);

// Joist ledgers (kind 97).
struct TJoistLedgerRec {
    Integer ID;
    Byte Mark;
    // The storey byte stands before the flags word, at 5, whereas beams keep it behind the flags
    // at 9.
    Byte Floor;
    Cardinal Flags;
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    Byte Attr43;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    Double Z;
    TSegment2D Line;
};
static_assert(sizeof(TJoistLedgerRec) == 116);
NPK_AT(TJoistLedgerRec, Mark, 4); NPK_AT(TJoistLedgerRec, Floor, 5); NPK_AT(TJoistLedgerRec, Flags, 6);
NPK_AT(TJoistLedgerRec, Name, 10); NPK_AT(TJoistLedgerRec, MatCode1, 31);
NPK_AT(TJoistLedgerRec, MatCode2, 35); NPK_AT(TJoistLedgerRec, MatCode3, 39);
NPK_AT(TJoistLedgerRec, Attr43, 43); NPK_AT(TJoistLedgerRec, Length, 44); NPK_AT(TJoistLedgerRec, Width, 52);
NPK_AT(TJoistLedgerRec, Depth, 60); NPK_AT(TJoistLedgerRec, JointNo1, 68);
NPK_AT(TJoistLedgerRec, JointNo2, 72); NPK_AT(TJoistLedgerRec, Z, 76); NPK_AT(TJoistLedgerRec, Line, 84);

// Wall framing members (identifier kind 109).
struct THagaraRec {
    Integer ID;
    // Owners are held as identifiers and not as pointers, so the link keeps its meaning after the
    // record has been written to a file or restored from a snapshot. Renumbering a wall or an
    // opening must also update the members that name it.
    Integer WallID;
    Integer OpeningID;
    Integer Attr12;
    Cardinal Flags;
    Byte FrameKind;
    Byte SubKind;
    Byte FloorLo, FloorHi;
    Double Angle;
    TText<20> Name;
    Integer MatCode1, MatCode2, MatCode3;
    Double Length;
    Double Width;
    Double Depth;
    Integer JointNo1, JointNo2;
    Cardinal EndFlags1, EndFlags2;
    Double Z1, Z2;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(THagaraRec) == 153);
NPK_AT(THagaraRec, WallID, 4); NPK_AT(THagaraRec, OpeningID, 8); NPK_AT(THagaraRec, Attr12, 12);
NPK_AT(THagaraRec, Flags, 16); NPK_AT(THagaraRec, FrameKind, 20); NPK_AT(THagaraRec, SubKind, 21);
NPK_AT(THagaraRec, FloorLo, 22); NPK_AT(THagaraRec, FloorHi, 23); NPK_AT(THagaraRec, Angle, 24);
NPK_AT(THagaraRec, Name, 32); NPK_AT(THagaraRec, MatCode1, 53); NPK_AT(THagaraRec, MatCode2, 57);
NPK_AT(THagaraRec, MatCode3, 61); NPK_AT(THagaraRec, Length, 65); NPK_AT(THagaraRec, Width, 73);
NPK_AT(THagaraRec, Depth, 81); NPK_AT(THagaraRec, JointNo1, 89); NPK_AT(THagaraRec, JointNo2, 93);
NPK_AT(THagaraRec, EndFlags1, 97); NPK_AT(THagaraRec, EndFlags2, 101); NPK_AT(THagaraRec, Z1, 105);
NPK_AT(THagaraRec, Z2, 113); NPK_AT(THagaraRec, P1, 121); NPK_AT(THagaraRec, P2, 137);

// The parallel entry of a wall framing member: its two end codes.
struct THagaraEndRec {
    // The entry has no identifier of its own, so only its position ties it to a framing member.
    // Inserting, deleting or sorting in the member table has to be repeated here, or the end codes
    // pass to other members.
    Integer Code1;
    Integer Code2;
};
static_assert(sizeof(THagaraEndRec) == 8);

// Walls (kind 3); bit value 2 of the flags word is the mark.
struct TWallRec {
    Integer ID;
    // The mark shares this word with other bits, so set and clear it by mask: flags 5 become 7
    // when marked and 5 again when the bit is cleared. Assigning 2 or 0 outright would wipe the
    // rest.
    Cardinal Flags;
    Byte WallType;
    Byte FloorLo, FloorHi;
    // Any non-zero value switches the directly entered factor on (WallDirectMultOn).
    Byte Attr11;
    // WallDirectMult returns this value whatever Attr11 holds, so a caller has to test the switch
    // first.
    Double Multiplier;
    Double Thickness;
    Double Z1, Z2;
    TText<20> Name;
    Integer Attr65;
    // MatCode1 doubles as the brace timber code of the wall calculation (WallBraceTimberCode).
    Integer MatCode1, MatCode2, MatCode3;
    Byte Attr81, Attr82, Attr83;
    Integer Attr84;
    Byte Attr88, Attr89, Attr90;
    // Two groups of three codes, then one: panel, attaching height and finish of face 1 at 91, 95
    // and 99, the same for face 2 at 103, 107 and 111, and the frame load at 115. The accessors
    // treat every face number other than 1 as face 2. A code can be -1 in plans read from an older
    // version, so check it before using it as a key.
    Integer FaceSpec1, FaceValue1, Attr99, FaceSpec2, FaceValue2, Attr111, Attr115;
    Byte Attr119;
    // Attr120 is the factor for a load from the (−) side and Attr128 for one from the (+) side.
    // WallBeamReduction returns the latter for any factor number but 1. Neither takes Attr119, the
    // on switch, into account; a factor of 1 leaves a load unchanged.
    Double Attr120, Attr128;
    Byte Attr136, Attr137, Attr138;
    TRecArray<TPoint2D, 5> Outline;
    Integer Attr219;
    TText<20> GroupName;
    // The block is not all spare: byte 0 holds the exterior side written by SetWallExteriorSide.
    // Clearing the whole block would therefore set the side back to 0.
    Byte Attr244[88];
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TWallRec) == 364);
NPK_AT(TWallRec, Flags, 4); NPK_AT(TWallRec, WallType, 8); NPK_AT(TWallRec, FloorLo, 9);
NPK_AT(TWallRec, FloorHi, 10); NPK_AT(TWallRec, Attr11, 11); NPK_AT(TWallRec, Multiplier, 12);
NPK_AT(TWallRec, Thickness, 20); NPK_AT(TWallRec, Z1, 28); NPK_AT(TWallRec, Z2, 36);
NPK_AT(TWallRec, Name, 44); NPK_AT(TWallRec, Attr65, 65); NPK_AT(TWallRec, MatCode1, 69);
// Attr82 and Attr83 have no check of their own. Attr81 at 81 and Attr84 at 84 leave exactly two
// bytes for them, but swapping the two would still compile.
NPK_AT(TWallRec, MatCode2, 73); NPK_AT(TWallRec, MatCode3, 77); NPK_AT(TWallRec, Attr81, 81);
NPK_AT(TWallRec, Attr84, 84); NPK_AT(TWallRec, Attr88, 88); NPK_AT(TWallRec, Attr90, 90);
NPK_AT(TWallRec, FaceSpec1, 91); NPK_AT(TWallRec, FaceValue1, 95); NPK_AT(TWallRec, Attr99, 99);
NPK_AT(TWallRec, FaceSpec2, 103); NPK_AT(TWallRec, FaceValue2, 107); NPK_AT(TWallRec, Attr111, 111);
NPK_AT(TWallRec, Attr115, 115); NPK_AT(TWallRec, Attr119, 119); NPK_AT(TWallRec, Attr120, 120);
NPK_AT(TWallRec, Attr128, 128); NPK_AT(TWallRec, Attr136, 136); NPK_AT(TWallRec, Attr138, 138);
NPK_AT(TWallRec, Outline, 139); NPK_AT(TWallRec, Attr219, 219); NPK_AT(TWallRec, GroupName, 223);
NPK_AT(TWallRec, Attr244, 244); NPK_AT(TWallRec, P1, 332); NPK_AT(TWallRec, P2, 348);

// Openings (kind 9); bit value 2 of the flags word is the mark.
struct TOpeningRec {
    Integer ID;
    Integer WallID;
    Cardinal Flags;
    Integer NameCode;     // opening name entry, -1 none
    Byte Level;
    Byte Shape;           // 0, 1, 2: the opening panel's shape choices
    Byte HeightBase;      // 0 from the level height, 1 from the floor level FL
    Byte HeightRef;       // 1 Z gives the bottom (開口下部), 0 the top (開口上部)
    TPoint2D BasePoint;   // the point the opening was measured from
    Double Width;
    Double Height;
    Double Height1;
    // This number means nothing by itself: HeightBase picks the level it is measured from and
    // HeightRef the edge it measures. A value of 2000 is the opening's bottom with HeightRef 1 and
    // its top with HeightRef 0, so changing either byte without converting Z moves the opening.
    Double Z;
    // The switch is separate from the code, so test both: a load applies only when this is set and
    // LoadCode is not -1.
    Byte LoadOn;          // carries an opening load
    Integer LoadCode;     // -1 none
    // Wall-panel values, stored as the caller passes them.
    Integer ShutterCode;  // units 1 shutter; tens 1/3 curtain-rail backing, 2/3 no facing below
    // Of interest only when the units digit of ShutterCode is 1. A code of 31 means a shutter with
    // both tens options, 3 standing for 1 and 2 together, while 30 means the same options without
    // a shutter.
    Double ShutterPos;    // shutter position below the opening top
    // Test for 100 before 90, since entrance door codes exceed 90 too. 102 is an entrance door
    // with remainder 2 and 91 a balcony door with remainder 1; taking 90 off 102 would leave 12,
    // outside 0..3.
    Byte KindCode;        // +100 entrance door, +90 balcony door; remainder 0..3
    Byte DoorBox;         // 戸袋付き開口
    Double DoorBoxWidth, DoorBoxThickness;
    Byte DoorBoxFace;     // 0 表面, 1 内面
    Byte DoorBoxSide;     // 0 左, 1 右
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TOpeningRec) == 137);
NPK_AT(TOpeningRec, WallID, 4); NPK_AT(TOpeningRec, Flags, 8); NPK_AT(TOpeningRec, NameCode, 12);
NPK_AT(TOpeningRec, Level, 16); NPK_AT(TOpeningRec, Shape, 17); NPK_AT(TOpeningRec, HeightBase, 18);
NPK_AT(TOpeningRec, HeightRef, 19); NPK_AT(TOpeningRec, BasePoint, 20); NPK_AT(TOpeningRec, Width, 36);
NPK_AT(TOpeningRec, Height, 44); NPK_AT(TOpeningRec, Height1, 52); NPK_AT(TOpeningRec, Z, 60);
NPK_AT(TOpeningRec, LoadOn, 68); NPK_AT(TOpeningRec, LoadCode, 69); NPK_AT(TOpeningRec, ShutterCode, 73);
NPK_AT(TOpeningRec, ShutterPos, 77); NPK_AT(TOpeningRec, KindCode, 85); NPK_AT(TOpeningRec, DoorBox, 86);
NPK_AT(TOpeningRec, DoorBoxWidth, 87); NPK_AT(TOpeningRec, DoorBoxThickness, 95);
NPK_AT(TOpeningRec, DoorBoxFace, 103); NPK_AT(TOpeningRec, DoorBoxSide, 104); NPK_AT(TOpeningRec, P1, 105);
NPK_AT(TOpeningRec, P2, 121);

// One member of an opening frame: 0, 1 or 2 pieces by their OfsID.
struct TFrameSlot {
    // Says how many of the two identifiers are in use: First from a count of 1, Second only at 2.
    // A split head beam is a member made of more than one piece.
    Integer Count;
    Integer First;
    Integer Second;
};
static_assert(sizeof(TFrameSlot) == 12);

// Opening frames (kind 159).
struct TOpeningFrameRec {
    Integer ID;
    Cardinal Flags;
    Byte Level;
    Byte FrameType;  // 0 門型, 1 門型 with a split head beam, 2 BOX型
    Double Z;
    Double BeamExtension;
    TText<20> Name;
    // Bolt values alternate between post and beam all the way down: kinds at 47 and 51, starts at
    // 55 and 63, ends at 71 and 79, pitches at 87 and 95. The post's values are thus not one
    // contiguous block that could be copied at once.
    Integer PostBoltKind, BeamBoltKind;
    Double PostBoltStart, BeamBoltStart;
    Double PostBoltEnd, BeamBoltEnd;
    Double PostBoltPitch, BeamBoltPitch;
    Double ClearTop, ClearBottom, ClearLeft, ClearRight;
    TFrameSlot HeadSlot, FootSlot, Post1Slot, Post2Slot;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TOpeningFrameRec) == 215);
NPK_AT(TOpeningFrameRec, Flags, 4); NPK_AT(TOpeningFrameRec, Level, 8); NPK_AT(TOpeningFrameRec, Z, 10);
NPK_AT(TOpeningFrameRec, BeamExtension, 18); NPK_AT(TOpeningFrameRec, Name, 26);
NPK_AT(TOpeningFrameRec, PostBoltKind, 47); NPK_AT(TOpeningFrameRec, BeamBoltKind, 51);
// Only both ends of this run are pinned. From 55 to 127 there is room for exactly nine Doubles, so
// an added or lost field is caught, but a changed order among the inner ones is not.
NPK_AT(TOpeningFrameRec, PostBoltStart, 55); NPK_AT(TOpeningFrameRec, ClearRight, 127);
NPK_AT(TOpeningFrameRec, HeadSlot, 135); NPK_AT(TOpeningFrameRec, Post2Slot, 171);
NPK_AT(TOpeningFrameRec, P1, 183); NPK_AT(TOpeningFrameRec, P2, 199);

// Foundation posts (kind 94).
struct TKisoTukaRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Attr9;
    Integer MatCode1, MatCode2, MatCode3;
    Double Width;
    Double Depth;
    // Being absolute, these need no level height added, unlike the heights of through-brace
    // members. The record stores no length; it follows as Z2 - Z1, so a foot at 100 and a head at
    // 450 give 350.
    Double Z1, Z2;  // absolute foot and head
    TPoint2D Pos;
    TPoint2D AttrPoint;
};
static_assert(sizeof(TKisoTukaRec) == 86);
NPK_AT(TKisoTukaRec, Mark, 4); NPK_AT(TKisoTukaRec, Flags, 5); NPK_AT(TKisoTukaRec, Attr9, 9);
NPK_AT(TKisoTukaRec, MatCode1, 10); NPK_AT(TKisoTukaRec, MatCode2, 14); NPK_AT(TKisoTukaRec, MatCode3, 18);
NPK_AT(TKisoTukaRec, Width, 22); NPK_AT(TKisoTukaRec, Depth, 30); NPK_AT(TKisoTukaRec, Z1, 38);
NPK_AT(TKisoTukaRec, Z2, 46); NPK_AT(TKisoTukaRec, Pos, 54); NPK_AT(TKisoTukaRec, AttrPoint, 70);

// Hold-downs (kind 117); bit value 2 is the mark, 0x800 own and 0x1000 partner counterbore.
struct THoldDownRec {
    Integer ID;
    // The bits combine: 0x1802 is a marked hold-down with both its own and the partner's
    // counterbore. Change one bit by mask to keep the others.
    Cardinal Flags;
    Integer HardwareCode;   // MastHoleDown.CSV
    // The identifier may belong to a sill or to a beam, so a lookup that searches only one of the
    // two tables can miss the host.
    Integer HostID;         // sill or beam under the hardware
    // Absence is 0 for these two links, not -1 as for the name and load codes of openings.
    Integer UpperColumnID;  // 0 when none
    Integer LowerColumnID;  // 0 when none
    Byte Machining;
    Double P;
    Double WasherSize;
    Double EmbedLength;
    Byte Hook;
    TPoint2D Position;
};
static_assert(sizeof(THoldDownRec) == 66);
NPK_AT(THoldDownRec, Flags, 4); NPK_AT(THoldDownRec, HardwareCode, 8); NPK_AT(THoldDownRec, HostID, 12);
NPK_AT(THoldDownRec, UpperColumnID, 16); NPK_AT(THoldDownRec, LowerColumnID, 20); NPK_AT(THoldDownRec, Machining, 24);
NPK_AT(THoldDownRec, P, 25); NPK_AT(THoldDownRec, WasherSize, 33); NPK_AT(THoldDownRec, EmbedLength, 41);
NPK_AT(THoldDownRec, Hook, 49); NPK_AT(THoldDownRec, Position, 50);

// Dummy members (kind 122); bit value 2 is the mark.
struct TDummyMemberRec {
    Integer ID;
    Cardinal Flags;
    Integer NameCode;  // MastDamyWood.CSV
    Byte Level;
    Double Width, Height, Top;
    Double UpperGroove, LowerGroove, SideGroove;
    Double StartExt, EndExt;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TDummyMemberRec) == 109);
NPK_AT(TDummyMemberRec, Flags, 4); NPK_AT(TDummyMemberRec, NameCode, 8); NPK_AT(TDummyMemberRec, Level, 12);
NPK_AT(TDummyMemberRec, Width, 13); NPK_AT(TDummyMemberRec, Top, 29); NPK_AT(TDummyMemberRec, EndExt, 69);
NPK_AT(TDummyMemberRec, P1, 77); NPK_AT(TDummyMemberRec, P2, 93);

// Wall grooves (kind 123): flags word first, identifier second.
struct TWallGrooveRec {
    // Code that takes the first four bytes of a record as its identifier would read the flags
    // here; the identifier is at 4.
    Cardinal Flags;
    Integer ID;
    Byte Level;
    // The value is itself an element kind number, and one record type serves three kinds. A loop
    // meant for wall grooves has to filter on 123, or it will pick up lath and column grooves too.
    Byte Kind;  // 123 wall, 124 lath, 151 column groove
    Double Thickness, Bottom, Top;
    Double StartExt, EndExt;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TWallGrooveRec) == 82);
NPK_AT(TWallGrooveRec, ID, 4); NPK_AT(TWallGrooveRec, Level, 8); NPK_AT(TWallGrooveRec, Kind, 9);
NPK_AT(TWallGrooveRec, Thickness, 10); NPK_AT(TWallGrooveRec, EndExt, 42); NPK_AT(TWallGrooveRec, P1, 50);
NPK_AT(TWallGrooveRec, P2, 66);

// Canopies (kind 152): flags word first, identifier second.
struct TCanopyRec {
    Cardinal Flags;
    Integer ID;
    Integer Attr8;
    Byte Attr12, Attr13;
    Double Attr14, Attr22;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TCanopyRec) == 62);
NPK_AT(TCanopyRec, ID, 4); NPK_AT(TCanopyRec, Attr8, 8); NPK_AT(TCanopyRec, Attr12, 12);
NPK_AT(TCanopyRec, Attr13, 13); NPK_AT(TCanopyRec, Attr14, 14); NPK_AT(TCanopyRec, Attr22, 22);
NPK_AT(TCanopyRec, P1, 30); NPK_AT(TCanopyRec, P2, 46);

// Through-rail line kinds (TNukiInfoRec::Kind).
enum TNukiLineKind : Byte { kNukiThroughBrace = 0, kNukiBoardReceiver = 1, kNukiFurringStrip = 2 };

// Through-brace lines (kind 141): a line in plan carrying horizontal members.
struct TNukiInfoRec {
    Cardinal Flags;
    Integer ID;
    Byte Level;       // heights count from LevelHeight[Level]
    // The field is a plain byte, so a file can supply values outside the enumeration; a switch
    // over it needs a branch for anything beyond 0..2.
    Byte Kind;        // TNukiLineKind
    Double BaseZ;     // reference bottom height
    // The extensions are kept apart from the end points. With P1 and P2 3000 apart, a start
    // extension of 100 and an end extension of 50, the line covers 3150.
    Double StartExt;  // extension beyond the start
    Double EndExt;    // extension beyond the end
    TText<40> Name;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TNukiInfoRec) == 107);
NPK_AT(TNukiInfoRec, ID, 4); NPK_AT(TNukiInfoRec, Level, 8); NPK_AT(TNukiInfoRec, Kind, 9);
NPK_AT(TNukiInfoRec, BaseZ, 10); NPK_AT(TNukiInfoRec, StartExt, 18); NPK_AT(TNukiInfoRec, EndExt, 26);
NPK_AT(TNukiInfoRec, Name, 34); NPK_AT(TNukiInfoRec, P1, 75); NPK_AT(TNukiInfoRec, P2, 91);

// Members of a through-brace line (kind 111).
struct TNukiRec {
    Cardinal Flags;
    // The member stores no plan points, so its place in plan comes from the line record named
    // here. Deleting that line without its members leaves them without a position. This link takes
    // the slot at 4, and the member's own identifier follows at 8.
    Integer InfoID;  // TNukiInfoRec.ID of its line
    Integer ID;
    Byte Level;
    Byte Kind;
    // Counted from the level and not from the line's BaseZ: with a level height of 2900, a Z of
    // 450 stands at 3350.
    Double Z;        // above LevelHeight[Level]
    Double Width, Depth;
    Integer Material, WidthCode, DepthCode;
};
static_assert(sizeof(TNukiRec) == 50);
NPK_AT(TNukiRec, InfoID, 4); NPK_AT(TNukiRec, ID, 8); NPK_AT(TNukiRec, Level, 12);
NPK_AT(TNukiRec, Kind, 13); NPK_AT(TNukiRec, Z, 14); NPK_AT(TNukiRec, Width, 22);
NPK_AT(TNukiRec, Depth, 30); NPK_AT(TNukiRec, Material, 38); NPK_AT(TNukiRec, WidthCode, 42);
NPK_AT(TNukiRec, DepthCode, 46);

// Room kinds (TRoomRec::RoomKind).
constexpr Byte kRoomRoom = 0;        // 部屋
// Room kind numbers are stored in TRoomRec and so in plan files. A new kind has to take an unused
// number, because renumbering would change the meaning of rooms already saved.
constexpr Byte kRoomVeranda = 1;     // ベランダ
constexpr Byte kRoomVoid = 2;        // 吹抜け
constexpr Byte kRoomFloorPlane = 3;  // 床構面専用
constexpr Byte kRoomEx = 4;          // 部屋Ex

// Rooms (kind 102), addressed by record position.
struct TRoomRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Floor;
    Integer RoomCode;
    // The byte can hold up to 255 but Outline has 40 places, so the count has to be checked
    // against 40 before a point is added or the outline is walked.
    Byte PointCount;
    TRecArray<TPoint2D, 40> Outline;
    TPoint2D AttrPoint;
    // Ceiling height above the floor level, read by RoomCeilingHeight. It is not an absolute
    // height.
    Double Attr671;
    Integer Attr679, Attr683, Attr687;
    Byte RoomKind;
    // Attr692 is the ceiling finish code and Attr700 the floor finish code; Attr696 between them
    // is read by neither accessor.
    Integer Attr692, Attr696, Attr700;
    Integer FloorSpec;
    // Works as the switch of the joist check (RoomJoistCheckOn), whatever its name suggests. The
    // direction itself is in JoistDir at 737.
    Byte JoistDirMark;
    Integer MatCode;
    Integer Attr713, Attr717;
    // Width and depth of the joist section, not lengths: RoomJoistWidth reads the first and
    // RoomJoistDepth the second.
    Double Length1, Length2;
    Byte JoistDir;
    TText<100> AttrText;
    // The floor height by which the room's wall panels are raised (RoomPanelRaise). It counts only
    // while LabelLengthOn is non-zero.
    Double LabelLength;
    // Every non-zero value reads as on, including the 255 filled in for plans from an older
    // version. Compare with 0, not with 1.
    Byte LabelLengthOn;
};
static_assert(sizeof(TRoomRec) == 848);
NPK_AT(TRoomRec, Mark, 4); NPK_AT(TRoomRec, Flags, 5); NPK_AT(TRoomRec, Floor, 9);
NPK_AT(TRoomRec, RoomCode, 10); NPK_AT(TRoomRec, PointCount, 14); NPK_AT(TRoomRec, Outline, 15);
NPK_AT(TRoomRec, AttrPoint, 655); NPK_AT(TRoomRec, Attr671, 671); NPK_AT(TRoomRec, Attr679, 679);
NPK_AT(TRoomRec, Attr683, 683); NPK_AT(TRoomRec, Attr687, 687); NPK_AT(TRoomRec, RoomKind, 691);
NPK_AT(TRoomRec, Attr692, 692); NPK_AT(TRoomRec, Attr700, 700); NPK_AT(TRoomRec, FloorSpec, 704);
NPK_AT(TRoomRec, JoistDirMark, 708); NPK_AT(TRoomRec, MatCode, 709); NPK_AT(TRoomRec, Attr713, 713);
NPK_AT(TRoomRec, Attr717, 717); NPK_AT(TRoomRec, Length1, 721); NPK_AT(TRoomRec, Length2, 729);
NPK_AT(TRoomRec, JoistDir, 737); NPK_AT(TRoomRec, AttrText, 738); NPK_AT(TRoomRec, LabelLength, 839);
NPK_AT(TRoomRec, LabelLengthOn, 847);

// The kind of the level datum record that marks a storey's level.
constexpr Byte kLevelKindStorey = 1;

// Level datum records (no identifier).
struct TGridRec {
    Byte Attr0[4];
    // Not every datum marks a storey, so a search for a storey's level has to match
    // kLevelKindStorey here as well as the floor number.
    Byte Kind;
    TText<50> Name;
    Byte Floor;
    Double Z;
    Double Attr65, Attr73;
};
static_assert(sizeof(TGridRec) == 81);
NPK_AT(TGridRec, Kind, 4); NPK_AT(TGridRec, Name, 5); NPK_AT(TGridRec, Floor, 56);
NPK_AT(TGridRec, Z, 57); NPK_AT(TGridRec, Attr65, 65); NPK_AT(TGridRec, Attr73, 73);

// Grid axis positions, X and Y tables (no identifier).
struct TAxisPosRec {
    // A deleted axis stays in the table with status 1, so loops over positions have to skip it,
    // and the number of records is not the number of live axes.
    Byte Status;  // 1 = deleted
    Cardinal Flags;
    TText<10> Label;
    Byte NoNaming;
    Double Coord;
};
static_assert(sizeof(TAxisPosRec) == 25);
NPK_AT(TAxisPosRec, Flags, 1); NPK_AT(TAxisPosRec, Label, 5); NPK_AT(TAxisPosRec, NoNaming, 16);
NPK_AT(TAxisPosRec, Coord, 17);

// Temporary axis lines (仮芯).
struct TAxisLineRec {
    Byte Status;
    Byte Kind;  // the storey the line belongs to
    Cardinal LineFlags;
    Byte Direction;  // 0 at an X coordinate (vertical), 1 at a Y coordinate, 2 free
    Cardinal Flags;
    TText<10> Label;
    // Read together with Direction: a Coord of 1820 is the vertical line x = 1820 with direction 0
    // and the line y = 1820 with direction 1. A free line has no single coordinate and is
    // described by its end points.
    Double Coord;
    Double Length;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TAxisLineRec) == 70);
NPK_AT(TAxisLineRec, Kind, 1); NPK_AT(TAxisLineRec, LineFlags, 2); NPK_AT(TAxisLineRec, Direction, 6);
NPK_AT(TAxisLineRec, Flags, 7); NPK_AT(TAxisLineRec, Label, 11); NPK_AT(TAxisLineRec, Coord, 22);
NPK_AT(TAxisLineRec, Length, 30); NPK_AT(TAxisLineRec, P1, 38); NPK_AT(TAxisLineRec, P2, 54);

// Temporary grid points (kind 83).
struct TTempGridRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Byte Attr9;
    Integer Attr10;
    TPoint2D Pos;
};
static_assert(sizeof(TTempGridRec) == 30);
NPK_AT(TTempGridRec, Mark, 4); NPK_AT(TTempGridRec, Flags, 5); NPK_AT(TTempGridRec, Attr9, 9);
NPK_AT(TTempGridRec, Attr10, 10); NPK_AT(TTempGridRec, Pos, 14);

// Strip foundations (kind 90) and ground beams (kind 95).
struct TNunoKisoRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Double Width;
    Double Attr17, Attr25;
    TSegment2D Line;
};
static_assert(sizeof(TNunoKisoRec) == 65);
NPK_AT(TNunoKisoRec, Mark, 4); NPK_AT(TNunoKisoRec, Flags, 5); NPK_AT(TNunoKisoRec, Width, 9);
NPK_AT(TNunoKisoRec, Attr17, 17); NPK_AT(TNunoKisoRec, Attr25, 25); NPK_AT(TNunoKisoRec, Line, 33);

// Adds no member, so the bytes equal those of a strip foundation, yet it is a distinct type that
// overloads and templates can tell apart. A field added to the base changes both formats.
struct TGroundBeamRec : TNunoKisoRec {};
static_assert(sizeof(TGroundBeamRec) == 65);

// Foundation blocks (kind 92).
struct TKisoBlockRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Double Width;
    Double Attr17, Attr25;
    Byte Attr33;
    Double Attr34, Attr42;
    TSegment2D Line;
};
static_assert(sizeof(TKisoBlockRec) == 82);
NPK_AT(TKisoBlockRec, Width, 9); NPK_AT(TKisoBlockRec, Attr33, 33); NPK_AT(TKisoBlockRec, Attr34, 34);
NPK_AT(TKisoBlockRec, Attr42, 42); NPK_AT(TKisoBlockRec, Line, 50);

// Dampers (kind 93).
struct TDamperRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    Double Width;
    Double Attr17, Attr25;
    Byte Attr33;
    // The layout agrees with TKisoBlockRec up to and including this field. After it a block has
    // one more Double, while here the line begins at 42, so one record cannot be read as the
    // other.
    Double Attr34;
    TSegment2D Line;
};
static_assert(sizeof(TDamperRec) == 74);
NPK_AT(TDamperRec, Width, 9); NPK_AT(TDamperRec, Attr33, 33); NPK_AT(TDamperRec, Attr34, 34);
NPK_AT(TDamperRec, Line, 42);

// Mat foundations (kind 91).
struct TBetaKisoCode {
    // Packed, the pair takes 12 bytes and the four entries 48, from 66 to Attr114. With the usual
    // padding each would take 16 and the record would outgrow its format.
    Integer Code;
    Double Value;
};
struct TBetaKisoRec {
    Integer ID;
    Byte Mark;
    Cardinal Flags;
    TText<20> Name;
    Integer Attr30;
    // Holds the underside in spite of its name. With -200 here and a thickness of 150 stored as
    // -150 in ZBottomAdd, MatTopLevel gives -200 - (-150) = -50, which is 50 below ground. Adding
    // the two fields instead would yield -350.
    Double ZTop;
    Double ZBottomAdd;
    Double Attr50, Attr58;
    TRecArray<TBetaKisoCode, 4> Codes;
    Byte Attr114;
    Integer Attr115;
    TPoint2D P1;
    TPoint2D P2;
};
static_assert(sizeof(TBetaKisoRec) == 151);
NPK_AT(TBetaKisoRec, Mark, 4); NPK_AT(TBetaKisoRec, Flags, 5); NPK_AT(TBetaKisoRec, Name, 9);
NPK_AT(TBetaKisoRec, Attr30, 30); NPK_AT(TBetaKisoRec, ZTop, 34); NPK_AT(TBetaKisoRec, ZBottomAdd, 42);
NPK_AT(TBetaKisoRec, Attr50, 50); NPK_AT(TBetaKisoRec, Attr58, 58); NPK_AT(TBetaKisoRec, Codes, 66);
NPK_AT(TBetaKisoRec, Attr114, 114); NPK_AT(TBetaKisoRec, Attr115, 115); NPK_AT(TBetaKisoRec, P1, 119);
NPK_AT(TBetaKisoRec, P2, 135);
// ZTop holds "GLからの深さD" as entered, the underside's level against GL
// (minus below ground), and ZBottomAdd the thickness d negated: the mat's
// top stands at D + d.
inline Double MatTopLevel(const TBetaKisoRec& R) { return R.ZTop - R.ZBottomAdd; }

// Floor panels (kind 98) with their parallel outline.
struct TFlplRec {
    Integer ID;
    Integer Attr4;
    Byte Mark;
    Byte Floor;
    Cardinal Flags;
    // The codes do not run in numerical order: MatCode4 comes first, then the panel code, then
    // MatCode2 and MatCode3. There is no MatCode1 in this record.
    Integer MatCode4;
    Integer PanelCode;
    Integer MatCode2, MatCode3;
    TText<100> Name;
    Byte FloorNo;  // floor number: the storey the pickers and cut-outs compare
    Byte Attr132;
    Byte LayoutGroup;
    Byte Direction;
    Byte Attr135, Attr136;
    Double Width;
    Double Depth;
    Double Thickness;
    Double Attr161, Attr169;
    Double Z;
    Integer TongueState;
    Byte TongueFlag;
    TPoint2D Layout1, Layout2;
    TPoint2D Attr222, Attr238;
};
static_assert(sizeof(TFlplRec) == 254);
NPK_AT(TFlplRec, Attr4, 4); NPK_AT(TFlplRec, Mark, 8); NPK_AT(TFlplRec, Floor, 9);
NPK_AT(TFlplRec, Flags, 10); NPK_AT(TFlplRec, MatCode4, 14); NPK_AT(TFlplRec, PanelCode, 18);
NPK_AT(TFlplRec, MatCode2, 22); NPK_AT(TFlplRec, MatCode3, 26); NPK_AT(TFlplRec, Name, 30);
NPK_AT(TFlplRec, FloorNo, 131);
NPK_AT(TFlplRec, LayoutGroup, 133); NPK_AT(TFlplRec, Direction, 134);
NPK_AT(TFlplRec, Attr135, 135); NPK_AT(TFlplRec, Width, 137); NPK_AT(TFlplRec, Depth, 145);
NPK_AT(TFlplRec, Thickness, 153); NPK_AT(TFlplRec, Attr161, 161); NPK_AT(TFlplRec, Attr169, 169);
NPK_AT(TFlplRec, Z, 177); NPK_AT(TFlplRec, TongueState, 185); NPK_AT(TFlplRec, TongueFlag, 189);
NPK_AT(TFlplRec, Layout1, 190); NPK_AT(TFlplRec, Layout2, 206); NPK_AT(TFlplRec, Attr222, 222);
NPK_AT(TFlplRec, Attr238, 238);

// Outline entry that runs parallel to the floor panels, so both tables must be inserted into,
// deleted from and sorted together. PointCount takes two bytes, not four, which is why Outline
// starts at 6, and it must not exceed the 60 points that fit.
struct TFlplShapeRec {
    Integer Attr0;
    SmallInt PointCount;
    TRecArray<TPoint2D, 60> Outline;
};
static_assert(sizeof(TFlplShapeRec) == 966);
NPK_AT(TFlplShapeRec, PointCount, 4); NPK_AT(TFlplShapeRec, Outline, 6);

// Floor openings (kind 99).
struct TFloorOpeningRec {
    Integer ID;
    Byte Mark;
    Byte Floor;    // level: index into the level heights
    Byte FloorNo;  // floor number: the storey the pickers compare
    Byte Attr7;
    Cardinal Flags;
    Byte ShapeFlag;  // non-zero: the outline points, else corner and size
    Double Z;  // height offset above the level
    Double SizeX, SizeY;
    TText<40> Name;
    // Applies when ShapeFlag is non-zero and has to stay within the 11 points of Outline. With
    // ShapeFlag zero the shape comes from Corner, SizeX and SizeY, so an edit to the points alone
    // has no effect on it.
    Integer PointCount;
    TRecArray<TPoint2D, 11> Outline;
    TPoint2D Corner;
};
static_assert(sizeof(TFloorOpeningRec) == 274);
NPK_AT(TFloorOpeningRec, Mark, 4); NPK_AT(TFloorOpeningRec, Floor, 5); NPK_AT(TFloorOpeningRec, FloorNo, 6);
NPK_AT(TFloorOpeningRec, Attr7, 7); NPK_AT(TFloorOpeningRec, Flags, 8);
NPK_AT(TFloorOpeningRec, ShapeFlag, 12); NPK_AT(TFloorOpeningRec, Z, 13);
NPK_AT(TFloorOpeningRec, SizeX, 21);
NPK_AT(TFloorOpeningRec, SizeY, 29); NPK_AT(TFloorOpeningRec, Name, 37);
NPK_AT(TFloorOpeningRec, PointCount, 78); NPK_AT(TFloorOpeningRec, Outline, 82);
NPK_AT(TFloorOpeningRec, Corner, 258);

// Floor spacers (kind 154).
struct TFloorSpacerRec {
    Integer ID;
    Integer Attr4;
    Byte Mark;
    Byte Floor;
    Cardinal Flags;
    TText<200> Name;
    Integer Attr215;
    // Width precedes Length here, and Attr235 separates them from Depth. The timber records use
    // the order Length, Width, Depth, so copying three values in sequence would mix them up.
    Double Width;
    Double Length;
    Double Attr235;
    Double Depth;
    TSegment2D Line;
};
static_assert(sizeof(TFloorSpacerRec) == 283);
NPK_AT(TFloorSpacerRec, Attr4, 4); NPK_AT(TFloorSpacerRec, Mark, 8); NPK_AT(TFloorSpacerRec, Floor, 9);
NPK_AT(TFloorSpacerRec, Flags, 10); NPK_AT(TFloorSpacerRec, Name, 14); NPK_AT(TFloorSpacerRec, Attr215, 215);
NPK_AT(TFloorSpacerRec, Width, 219); NPK_AT(TFloorSpacerRec, Length, 227); NPK_AT(TFloorSpacerRec, Attr235, 235);
NPK_AT(TFloorSpacerRec, Depth, 243); NPK_AT(TFloorSpacerRec, Line, 251);

// Processing regions (verge and joist regions, identifier kind 112).
struct TKerabaCodeTriple {
    Integer Code[3];
};
struct TKerabaAreaRec {
    Integer ID;
    Integer Attr4;
    Cardinal Flags;
    Byte OwnKind;
    Byte Attr13;
    TText<20> Name;
    // The storey is a four-byte integer here, while the other records keep it in one byte.
    Integer Floor;
    // The value is the last index, not the number of points: 4 means that points 0 to 4 are
    // stored, five in all. Loops run up to and including it, and 50 is the largest value that fits
    // the 51 places.
    Integer PointCount;  // points 0..n stored
    TRecArray<TPoint3D, 51> Points;
    TRecArray<Double, 4> Plane;
    TRecArray<TKerabaCodeTriple, 5> JoistCodes;
    TRecArray<Integer, 10> JoistInts;
    TRecArray<Double, 10> JoistValues;
};
static_assert(sizeof(TKerabaAreaRec) == 1479);
NPK_AT(TKerabaAreaRec, Attr4, 4); NPK_AT(TKerabaAreaRec, Flags, 8); NPK_AT(TKerabaAreaRec, OwnKind, 12);
NPK_AT(TKerabaAreaRec, Attr13, 13); NPK_AT(TKerabaAreaRec, Name, 14); NPK_AT(TKerabaAreaRec, Floor, 35);
NPK_AT(TKerabaAreaRec, PointCount, 39); NPK_AT(TKerabaAreaRec, Points, 43); NPK_AT(TKerabaAreaRec, Plane, 1267);
NPK_AT(TKerabaAreaRec, JoistCodes, 1299); NPK_AT(TKerabaAreaRec, JoistInts, 1359);
NPK_AT(TKerabaAreaRec, JoistValues, 1399);

// Region kinds of a horizontal-plane region (TPerimeterRec::RegionKind).
constexpr Byte kRegionPerimeter = 0;           // 外周
// Region kind numbers are saved in TPerimeterRec, so existing values have to keep their meaning
// and a new kind needs a number of its own.
constexpr Byte kRegionInsulatedPerimeter = 1;  // 断熱外周
constexpr Byte kRegionVoid = 2;                // 吹抜領域
constexpr Byte kRegionFloorArea = 3;           // 床面積領域
constexpr Byte kRegionWallQtyDiaphragm = 4;    // 水平構面(壁量)
constexpr Byte kRegionBracePlane = 5;          // 火打構面
constexpr Byte kRegionSeparateFloor = 6;       // 別計算床区画
constexpr Byte kRegionFoundationSlab = 7;      // 基礎底盤
constexpr Byte kRegionDiaphragm = 8;           // 水平構面

// Horizontal-plane regions (kind 110).
struct TPerimeterRec {
    Integer ID;
    Cardinal Flags;
    Byte RegionKind;
    Byte Attr9;
    Byte Floor;
    // A region drawn by the user must not carry 1, or the next calculation run would replace it
    // along with its own results.
    Byte Generated;  // 1: made by the calculation, replaced by its next run
    Byte Attr12;
    Double Attr13, Attr21;
    Byte Attr29;
    Integer PointCount;
    TRecArray<TPoint2D, 42> Outline;
    // Entry i belongs to point i of Outline, so inserting or removing a point has to shift both
    // arrays alike. PointCount covers the two and must not exceed 42.
    TRecArray<Byte, 42> PointAttrs;
};
static_assert(sizeof(TPerimeterRec) == 748);
NPK_AT(TPerimeterRec, Flags, 4); NPK_AT(TPerimeterRec, RegionKind, 8); NPK_AT(TPerimeterRec, Floor, 10);
NPK_AT(TPerimeterRec, Generated, 11); NPK_AT(TPerimeterRec, Attr13, 13); NPK_AT(TPerimeterRec, Attr21, 21);
NPK_AT(TPerimeterRec, Attr29, 29); NPK_AT(TPerimeterRec, PointCount, 30); NPK_AT(TPerimeterRec, Outline, 34);
NPK_AT(TPerimeterRec, PointAttrs, 706);

// Annotations: texts, dimension texts and leaders (no identifier).
struct TAnnotationRec {
    Byte Mark;
    Cardinal Flags;
    Integer Attr5;
    Byte Attr9, Attr10, Attr11;
    Double Attr12;
    Integer Attr20;
    Byte Attr24, Attr25;
    // Each text takes 256 bytes (26 to 282, and 311 to 567 for Text2), so the two make up most of
    // the 735-byte record, however short their contents.
    TText<255> Text;
    Double Attr282, Attr290, Attr298;
    Byte Attr306;
    Integer Attr307;
    TText<255> Text2;
    TRecArray<Integer, 30> Attrs567;
    TPoint2D P1, P2, P3;
};
static_assert(sizeof(TAnnotationRec) == 735);
NPK_AT(TAnnotationRec, Flags, 1); NPK_AT(TAnnotationRec, Attr5, 5); NPK_AT(TAnnotationRec, Attr9, 9);
NPK_AT(TAnnotationRec, Attr12, 12); NPK_AT(TAnnotationRec, Attr20, 20); NPK_AT(TAnnotationRec, Attr24, 24);
NPK_AT(TAnnotationRec, Text, 26); NPK_AT(TAnnotationRec, Attr282, 282); NPK_AT(TAnnotationRec, Attr298, 298);
NPK_AT(TAnnotationRec, Attr306, 306); NPK_AT(TAnnotationRec, Attr307, 307); NPK_AT(TAnnotationRec, Text2, 311);
NPK_AT(TAnnotationRec, Attrs567, 567); NPK_AT(TAnnotationRec, P1, 687); NPK_AT(TAnnotationRec, P2, 703);
NPK_AT(TAnnotationRec, P3, 719);

#pragma pack(pop)
