#pragma once

#include <cstdint>
#include <vector>

#include "geometry/box_grid.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/vector_math.h"
#include "model/outlines/bearing_wall_lines.h"
#include "platform/types.h"

class BuildingModel;

// The elevation of the building seen from one side (立面形状) and the
// projected-area pieces (見付面積) of each storey above 1350 mm over its
// level, for the wind pressure check.
//
// Elevation coordinates: against the side's base line a plan point has an
// along-position (from the base start), a depth (perpendicular, towards the
// building) and a height. Working faces hold X = along, Y = height, Z = depth.

// Tags of the faces: members and roofs merged with them, roofs on the near
// side, roofs whose eave runs against the base line.
constexpr int32_t cElevationTagMembers = 2;
constexpr int32_t cElevationTagRoof = 0;
constexpr int32_t cElevationTagRoofFar = 1;

// No lower or upper height limit.
constexpr double cNoLowerLimit = -2147483647.0;
constexpr double cNoUpperLimit = 2147483647.0;

// One projected-area piece: storey, tag of its elevation face and its
// outline in world coordinates (plan X, plan Y, height) standing on the base
// line. The calculation copies these into its own result list.
struct TWindAreaPiece {
    Byte Storey = 0;
    int32_t FaceTag = 0;
    TList_Point3D Points;
};
using TWindAreaPieceList = std::vector<TWindAreaPiece>;

// The base line of direction 0..3, one planning module outside the grid
// axes, running counter-clockwise round the building (±2147483647 stand in
// for a direction without axes). False for any other direction.
bool ElevationBaseLine(const BuildingModel& Building, Byte Direction, TSegment2D& Line);

// Fills Faces (cleared first) with the elevation of Direction between Lowest
// and Highest (absolute heights, internal units), in world coordinates.
// Mode 1 is the union of everything; any other mode keeps the visible parts
// only. WidthRule and FinishExtra (internal units) give the face width of a
// member: 1 = 2 x FinishExtra, 2 = member width + 2 x FinishExtra, else the
// member width. A direction outside 0..3 leaves Faces untouched.
void ElevationFaces(const BuildingModel& Building, int32_t WidthRule, Byte Mode, Byte Direction, double FinishExtra,
                    TList_Face3D* Faces, double Lowest, double Highest);

// ElevationFaces of one side for many height limits: the faces are made and
// their hidden parts removed once, and each call only clips them. Holds no
// reference to the building, which may change afterwards without effect.
class TElevationSide {
public:
    TElevationSide(const BuildingModel& Building, int32_t WidthRule, Byte Mode, Byte Direction, double FinishExtra);
    TElevationSide(const TElevationSide&) = delete;
    TElevationSide& operator=(const TElevationSide&) = delete;
    ~TElevationSide();
    // As ElevationFaces with the side's building and settings.
    void Faces(TList_Face3D* Faces, double Lowest, double Highest) const;

private:
    bool fValid = false;
    TSegment2D fLine{};
    TList_Face3D fVisible;
};

// Cuts the elevation Faces of one side (base line X1, Y1, X2, Y2) storey by
// storey into the pieces above each storey's level + 1350 mm (up to the next
// storey's), split at the storey's wall lines (Lines[storey]; lines of
// constant X for the sides along X, of constant Y for the others).
void WindAreaFaces(const BuildingModel& Building, const double BaseLine[4], const TList_Face3D& Faces,
                   const std::vector<TWallLineList>& Lines, TWindAreaPieceList* Pieces);

// Face width of a member by the width rule.
double MemberFaceWidth(int32_t WidthRule, double FinishExtra, double MemberWidth);

// The faces of an elevation as they come one by one, each with its 3-D box,
// less those that later faces have covered. A new face reads only the faces
// whose boxes lie near its own.
class TKeptFaces {
public:
    // Takes the face whatever it covers. A face of fewer than three points
    // is not taken.
    void Add(const TList_Point3D& Face, int32_t Tag, const TBox3D& Box);
    // The faces kept.
    int32_t Count() const { return fCount; }
    // The faces kept, in the order they came, into Faces (cleared first).
    void Faces(TList_Face3D& Faces) const;

private:
    friend bool KeepUncoveredFace(const TBox3D& Box, TKeptFaces& Faces);
    // The kept faces whose boxes may cover Box or lie within it.
    void Near(const TBox3D& Box, std::vector<int32_t>& Out);
    void Drop(int32_t Face);
    // The faces kept are spread over grids of falling sizes, each built once
    // (merged with the next when it is no more than twice as large, built
    // again without its dropped faces when they outnumber the others), so
    // that adding n faces builds grids of n log n faces in all; the latest
    // few wait for their grid.
    struct TLevel {
        int32_t First = 0;  // the level holds the faces from First to the next level's First
        TBoxGrid Grid;
        std::vector<int32_t> Items;  // face of each grid item, rising
        int32_t Live = 0;            // of them kept
    };
    void Build(TLevel& Level);
    void Settle();
    size_t LevelOf(int32_t Face) const;

    TList_Face3D fAll;  // every face taken
    std::vector<TBox3D> fBoxes;
    std::vector<bool> fKept;
    int32_t fCount = 0;
    std::vector<TLevel> fLevels;  // earlier faces first
    std::vector<int32_t> fRecent;  // the faces after the last level's, read one by one
    std::vector<int32_t> fHits, fFound;
};

// Whether a new face with 3-D box Box adds anything over the faces kept:
// false when one of them covers it and starts no deeper; else the faces it
// covers that start no nearer are dropped.
bool KeepUncoveredFace(const TBox3D& Box, TKeptFaces& Faces);

// Smallest depth (Z) of a face; 2147483647 for an empty one.
double FaceListMinDepth(const TList_Point3D& Face);

// Merges the faces at the smallest depth of the outer ones and sets every
// point to that depth.
void MergeAtCommonDepth(TList_Face3D& Faces, bool Intersect);

// Roof faces (tag 0) cut at the vertical edges of the member faces (tag 2):
// a piece with a member face right above its top joins the members.
void ReclassifyHiddenParts(TList_Face3D& Faces);

// Projects roof face record Face (1-based) against the base line A-B into
// elevation coordinates; a face seen edge-on becomes the three points
// lowest, highest, lowest. Every point gets the smallest depth.
void ProjectRoofFace(const BuildingModel& Building, int32_t Face, const TPoint2D& A, const TPoint2D& B,
                     TList_Point3D& Out);
