#pragma once

// The calculation inputs held in the attribute bytes of walls and rooms, by
// name. Walls: the wall pages and the bulk calculation-settings command
// write the ten values of their "構造計算" group in the order of the record
// (face-1 panel, its attaching height, its finish, face-2 panel, height,
// finish, frame load; the beam reduction switch and its two factors), the
// "有効" switch of the wall factor sits in front of the factor, and the brace
// timber code is the wall's first material code. Rooms hold the region page
// values in its record order. A plan file read from an older version fills
// the codes with -1, the two reduction factors with 1 and the floor-wins
// switch with 255.

#include "model/tables/element_records.h"

// Walls. Face 1 is the side of the record's first codes.
inline bool WallDirectMultOn(const TWallRec& W) { return W.Attr11 != 0; }
// The side the wall page calls the exterior (0 or 1, of the record's
// direction) is kept in the first reserved byte, apart from the switch.
inline void SetWallExteriorSide(TWallRec& W, Byte Side) { W.Attr244[0] = Side; }
inline Double WallDirectMult(const TWallRec& W) { return W.Multiplier; }
inline Integer WallBraceTimberCode(const TWallRec& W) { return W.MatCode1; }
inline Integer WallPanelCode(const TWallRec& W, int Face) { return Face == 1 ? W.FaceSpec1 : W.FaceSpec2; }
inline Integer WallPanelHeightCode(const TWallRec& W, int Face) { return Face == 1 ? W.FaceValue1 : W.FaceValue2; }
inline Integer WallFinishLoadCode(const TWallRec& W, int Face) { return Face == 1 ? W.Attr99 : W.Attr111; }
inline Integer WallFrameLoadCode(const TWallRec& W) { return W.Attr115; }
inline bool WallBeamReductionOn(const TWallRec& W) { return W.Attr119 != 0; }
// Factor 1 is the one entered for a load from the (−) side, factor 2 from the (+) side.
inline Double WallBeamReduction(const TWallRec& W, int Factor) { return Factor == 1 ? W.Attr120 : W.Attr128; }

// Rooms (regions).
inline Double RoomCeilingHeight(const TRoomRec& R) { return R.Attr671; }  // above the floor level
inline Integer RoomUseCode(const TRoomRec& R) { return R.Attr679; }
inline Integer RoomCeilingFinishCode(const TRoomRec& R) { return R.Attr692; }
inline Integer RoomFloorFinishCode(const TRoomRec& R) { return R.Attr700; }
inline Integer RoomDiaphragmCode(const TRoomRec& R) { return R.FloorSpec; }
inline bool RoomJoistCheckOn(const TRoomRec& R) { return R.JoistDirMark != 0; }
inline Integer RoomJoistMaterial(const TRoomRec& R) { return R.MatCode; }
inline Double RoomJoistWidth(const TRoomRec& R) { return R.Length1; }
inline Double RoomJoistDepth(const TRoomRec& R) { return R.Length2; }
inline Byte RoomJoistDirection(const TRoomRec& R) { return R.JoistDir; }
// The floor-wins switch raises the wall panels by the floor height.
inline bool RoomPanelRaiseOn(const TRoomRec& R) { return R.LabelLengthOn != 0; }
inline Double RoomPanelRaise(const TRoomRec& R) { return R.LabelLength; }
