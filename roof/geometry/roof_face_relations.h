#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

class TStringList;

// Relations between roof faces and members: ridges trimmed at a crossing
// member, the 3-D edges of a face, faces sharing edges and the face a member
// segment lies on.

// Shortens the ridges and purlins that a new member (axis Start-End, half
// width HalfWidth, absolute heights Bottom..Top) crosses at a right angle.
void TrimRidgesAtCrossingMember(BuildingModel& building, const TPoint2D& Start, const TPoint2D& End, Double HalfWidth,
                                Double Bottom, Double Top);
// The 3-D segment from corner K to corner K + 1 of face FaceIndex (absolute
// heights).
void FaceEdge3D(const BuildingModel& building, Integer FaceIndex, int32_t K, TLine3D& Line);
// Some edge of A and some edge of B are parallel and share a part.
bool FacesShareEdge(const BuildingModel& building, Integer FaceA, Integer FaceB);
// The face and every face of its face set reachable through shared edges
// (text: the face's name, object: its index); false without a list.
bool ConnectedFaces(const BuildingModel& building, Integer FaceIndex, TStringList* List);
// Adds to List the members lying on the faces with the face number of face
// FaceIndex: columns, struts and framing members (kinds 17 to 21) by their
// geometry, then the rafters and roof boards of that face number (text: the
// face index, object: the member's element address).
void MembersOnFaceNumber(const BuildingModel& building, Integer FaceIndex, TStringList& List);
// Plan segment and face edge parallel and sharing a part: Mismatch becomes
// the plan length of the parts of either that lie outside the other.
bool SegmentEdgeMismatch(const TPoint2D& S, const TPoint2D& E, const TPoint2D& EdgeStart, const TPoint2D& EdgeEnd,
                         Double& Mismatch);
// The face of Storey and face set Set that a member segment belongs to (0
// none): the face with an edge most like it, else the face it crosses over
// the longest length; the plane heights at both ends.
Integer FaceOfMemberSegment(const BuildingModel& building, Byte Storey, const TPoint2D& Start, const TPoint2D& End,
                            Byte Set, Double& StartHeight, Double& EndHeight);
