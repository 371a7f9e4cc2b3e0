#pragma once

#include "geometry/face_list.h"
#include "geometry/segment_list.h"
#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// Battens of the ventilation layer (通気層) behind the siding: per storey the
// outer wall lines, the elevation of each line (the faces of the members
// seen on it) and battens over those faces at a fixed pitch. Line tags are
// the item kinds: 0 horizontal, 1 vertical, 3 marked vertical, 4 marked
// horizontal, 5 vertical edge of an elevation face.

constexpr Double cBattenPitch = 45500;  // 455 mm
constexpr Integer cBattenMarkInterval = 6;

// The outer wall lines of storey S (members: OfsIndex list).
void StoreyOuterWallLines(const BuildingModel& Building, Byte Storey, const TStringList& Members, TList_Line3D& Lines);
// Elevation faces of the wall line P1-P2 between Bottom and Top, added to
// Faces; points are (along the line, height, offset from the line).
void WallLineElevationFaces(const BuildingModel& Building, const TPoint3D& P1, const TPoint3D& P2,
                            const TStringList& Members, Double Bottom, Double Top, TList_Face3D& Faces);
void ElevationToPlan(const TPoint3D& P1, const TPoint3D& P2, const TPoint2D& Local, Double& X, Double& Y, Double& Z);
// Horizontal battens for vertical siding, else vertical ones, storey by
// storey of the building. False when no line came out (or Lines is nullptr).
bool BuildVentilationBattens(const BuildingModel& Building, bool Horizontal, Integer Interval, TList_Line3D* Lines,
                             Double Pitch);

// Replaces the model's ventilation-layer list by generated battens;
// SidingVertical is the building's vertical-siding setting. True when the
// list holds items afterwards.
bool GenerateTsuukiSo(BuildingModel& Building, bool SidingVertical);

// The regeneration command's model part. Changed is true whenever the list
// changed, also when the old items went and nothing could be generated, so
// the caller marks the project modified and keeps an undo step.
struct TTsuukiSoRegeneration {
    bool Removed = false;
    bool Generated = false;
    bool Changed() const { return Removed || Generated; }
};
TTsuukiSoRegeneration RegenerateTsuukiSo(BuildingModel& Building, bool SidingVertical);
