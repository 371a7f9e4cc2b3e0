#pragma once

// Values the NC formats carry that the writers do not take from the
// machining record. Each is written as the format's value for "none", and
// this is the one place that says so and why: the record holds nothing the
// value could come from, or nothing that means what the format asks for.
namespace nc_default {

// ---- End and face joint records (TKanaRec) -------------------------------

// The shifted-bolt flag of a fitting (kinds 1, 5). No source: the doubles
// between the joint record's table letter and Real145 (Real80, Real88) hold
// the なぶり lengths of the joint placement, never a flag.
constexpr int cHardwareShiftFlag = 0;
// Extra depth of an inclined housing (kind 1). No source: the joint record
// ends with Real161 and holds no further value.
constexpr bool cHardwareExtraDepthOn = false;
constexpr double cHardwareExtraDepth = 0;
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

// ---- Faces of the joints along a member (TMidJointRec) -------------------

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

// Variant number (0 to 3) and side direction (1 to 4 south, east, north,
// west; 0 none) of a member (kinds 4, 5). No source: the post attribute
// bytes the record copies (Attr13 to Attr15) are the post's own flags (head
// and foot kept in place when the framing is refitted), no variant or side.
constexpr int cVariantNumber = 0;
constexpr int cSideDirection = 0;
// The end lengths added into the shoulder length (kind 16). Nothing to add:
// StartJointAllowance / EndJointAllowance and the end cut's ExtraLength are
// added into Length when the record is built, so positions already hold them.
constexpr double cEndExtent = 0;
constexpr double cEndExtent2 = 0;
// Offset of a roof member's foot for its cut lines (kind 5). No source: the
// member's coordinates start at its low end already.
constexpr double cFootOffset = 0;

}  // namespace nc_default
