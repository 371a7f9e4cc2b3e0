#pragma once

// Values the NC formats carry that the writers do not take from the
// machining record. Each is written as the format's value for "none", and
// this is the one place that says so and why. Two kinds:
//
//  - no source: the record holds nothing the value could come from;
//  - not read yet: the record seems to hold it (the note names where), but
//    the writers have always written "none" here, and reading it would
//    change the files they write. Reading one is a change of output, to be
//    made (and tested) on its own.
namespace nc_default {

// ---- End and face joint records (TKanaRec) -------------------------------

// Plan offsets and height offset of a fitting (kinds 1, 5, 10, 12, 13).
// Not read yet: the joint record keeps them in Real145, Real153 and Real161,
// which the code-record and kind-3 writers do read.
constexpr double cHardwareOffsetA = 0;
constexpr double cHardwareOffsetB = 0;
constexpr double cHardwareHeightOffset = 0;
// The fitting's side flag (compared with 1.0) and its variant (-1, 0, 1)
// (kinds 1, 5, 10, 12, 13). Not read yet: Values[1] and Values[2] of the
// joint record, which the kind-3 writer reads as the joint's second and
// third values (kind 5 reads Values[1] as its placement value).
constexpr double cHardwareSideFlag = 0;
constexpr double cHardwareVariant = 0;
// The shifted-bolt flag of a fitting (kinds 1, 5). Not read yet: a double
// of the joint record between its table letter and Real145, so Real80 or
// Real88; which one is not settled.
constexpr int cHardwareShiftFlag = 0;
// Extra depth of an inclined housing (kind 1). No source: the joint record
// ends with Real161 and holds no further value.
constexpr bool cHardwareExtraDepthOn = false;
constexpr double cHardwareExtraDepth = 0;
// The two hardware markers of an end or face joint (kind 4, compared with
// 1.0). Not read yet: like the side flag and variant above, most likely
// Values[1] and Values[2] of the joint record.
constexpr double cHardwareMarker1 = 0;
constexpr double cHardwareMarker2 = 0;
// Seat length 1 of a hip or valley seat joint (kind 4). No source: the end
// seat depth is StartHardwareDepth / EndHardwareDepth; no length beside it.
constexpr double cEndSeatLength1 = 0;
// Seat depth of a face joint (kind 4). No source: the record keeps a
// hardware depth per member end, none per face joint.
constexpr double cFaceSeatDepth = 0;
// The joint block values E1 and E3 and the partner end flag of an end joint
// (kind 3; with them 0 no P0040 bearing form is written). No source.
constexpr double cJointBlockE1 = 0;
constexpr double cJointBlockE3 = 0;
constexpr bool cJointEndFlag = false;
// Bearing flag of a member end (kind 6). No source.
constexpr bool cEndBearing = false;
// Orientation and flag values of an end joint (kind 5; a flag of 0 would add
// 1.5 mm). Not read yet: the joint values after the placement value
// (Values[2], Values[3]); which is which is not settled.
constexpr double cHardwareOrientation = 0;
constexpr double cHardwareFlagValue = 0;

// ---- Faces of the joints along a member (TMidJointRec) -------------------

// Bearing flag of a face (kinds 1, 3, 5: 1 gives the bearing entries). Not
// read yet: MarkOnly, the per-face flag the joint build sets for NC kinds 3
// and 6 to pick the face joint's other NC code.
constexpr int cFaceBearing = 0;
// End flag of a face (kind 1: the joining member's far end). Not read yet:
// PartnerEnd, the joining member's end code at the joint.
constexpr int cFaceEndFlag = 0;
// The face is left out because the joining member's end joint is hardware
// (kinds 2, 8, 16). Not read yet: it follows from FaceJoint (joint code 1),
// which the writers do not test for this.
constexpr bool cFaceOff = false;
// A dovetail housing of a sloped beam written as in a level member
// (kind 16). No source.
constexpr bool cFlatFace = false;
// The fifth value of a face beside width, top, bottom and offset (kind 3).
// No source.
constexpr double cFaceExtra = 0;
// Added to the depth of a column fitting on the top face of a horizontal
// member (kind 13). No source.
constexpr double cFaceDepthAllowance = 0;
// Done flag and hole kind of a face (kind 4). No source.
constexpr bool cFaceDone = false;
constexpr int cFaceHoleKind = 0;

// ---- Member ---------------------------------------------------------------

// Kerf (背割) direction (kind 3). No source.
constexpr int cKerfDirection = 0;
// Finish code of a horizontal member (kind 12: not 0 leaves out the print
// records). No source: the record copies no finish code of the member.
constexpr int cFinishCode = 0;

// Face flags of a vertical member (kind 1: 2, 5, 8, 11 mark a corner face).
// Not read yet: PostFlags, the post record's flag set.
constexpr bool cFaceFlagSet = false;
// Variant number (0 to 3) and side direction (1 to 4 south, east, north,
// west; 0 none) of a member (kinds 4, 5). Not read yet: most likely the
// post attribute bytes Attr13 / Attr15 and Attr14 (which is the attribute
// byte + 1 when the post has a face flag); not settled.
constexpr int cVariantNumber = 0;
constexpr int cSideDirection = 0;
// The stock allowance at the start, added to positions when the machine
// works from the stock length (kinds 1, 12). Not read yet: the code-record,
// kind-3 and kind-6 writers add StartExtension for the same setting.
constexpr double cStartStockAllowance = 0;
// The end lengths added into the shoulder length (kind 16). Not read yet:
// StartJointAllowance / EndJointAllowance and the end cut's ExtraLength are
// added into Length when the record is built, so positions already hold them.
constexpr double cEndExtent = 0;
constexpr double cEndExtent2 = 0;
// End cuts of a wall brace, start first, start second, end first, end
// second (kind 9). Not read yet: EndValues.BraceCut 0 to 3, the brace's end
// cut figures that kind 5 writes.
constexpr double cBraceEndCut = 0;
// Nominal width, height and thickness codes of a roof board (kind 5). No
// source: the record holds the board's sizes, not its master codes.
constexpr int cBoardSizeCode = 0;
// Offset of a roof member's foot for its cut lines (kind 5). No source: the
// member's coordinates start at its low end already.
constexpr double cFootOffset = 0;

}  // namespace nc_default
