#pragma once

#include <array>
#include <span>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "views/pers/persp_geometry.h"

// The perspective scene: elements (one per built member or member piece),
// their planar faces and the label plates of the grid axes. Scene space is
// x = plan X, y = height, z = plan Y, in millimetres (model units / 100).

class BuildingModel;

struct TSceneElem {
    uint8_t ColorNo = 0;   // entry of the drawing colour table
    uint16_t Kind = 0;     // drawing kind 430 .. 506
    int16_t RecIndex = 0;  // 1-based record of the source table
    int32_t Flags = 0;     // the record's flags; bit value 2 marks a selected record
};

struct TSceneFace {
    int16_t Elem = 0;  // 1-based element
    uint8_t Count = 0;
    std::vector<TPoint3S> Points;  // Count + 1, closed
    TRing3S Ring() const { return {Points.data(), Points.size()}; }
};

struct TSceneLine {
    int16_t Elem = 0;
    TPoint3S TextPos;
    std::string Text;  // at most 50 bytes, cut on a character boundary
    double TextAngle = 0;
    double TextSize = 0;
    uint8_t Count = 0;
    std::vector<TPoint3S> Points;
    TRing3S Ring() const { return {Points.data(), Points.size()}; }
};

// Raises ERangeError for an empty ring or more than 255 corners.
void SetSceneFace(TSceneFace& Face, int16_t Elem, std::span<const TPoint3S> Pts);
void SetSceneLine(TSceneLine& Line, int16_t Elem, const TPoint3S& TextPos, std::span<const TPoint3S> Pts,
                  double TextAngle, double TextSize, const std::string& Text);
// Text cut to at most Max bytes without splitting a CP932 character.
std::string CutSceneText(const std::string& Text, size_t Max = 50);

// Level heights of one build, model units.
struct TSceneLevels {
    std::array<double, 7> LevelZ{};
    std::array<double, 6> FloorZ{};
};
// From the storey count and the storey heights H[1..6] / floor heights F[1..5]
// (index 0 unused).
TSceneLevels ComputeSceneLevels(int StoreyCount, const std::array<double, 7>& H, const std::array<double, 6>& F);

class TPerspScene {
public:
    std::vector<TSceneElem> Elems;
    std::vector<TSceneFace> Faces;
    std::vector<TSceneLine> Lines;
    TSceneLevels Levels;

    void Clear();
    // LevelZ of a floor byte; ERangeError above 6.
    double LevelAt(int Floor) const;
    // Appends an element; bit value 2 joins the flags when Selected is 1.
    // ERangeError once the element count passes 32767.
    void AddElem(uint8_t ColorNo, uint16_t Kind, int16_t RecIndex, int32_t Flags, uint8_t Selected = 0);
    // A face / label owned by the last element.
    void AddFace(std::span<const TPoint3S> Pts);
    void AddFace(std::initializer_list<TPoint3S> Pts) { AddFace(std::span<const TPoint3S>(Pts.begin(), Pts.size())); }
    void AddLine(const TPoint3S& TextPos, std::span<const TPoint3S> Pts, double TextAngle, double TextSize,
                 const std::string& Text);

    // Builders of member boxes and axis strips (model units in, scene units out).
    void AddPostBox(const TPoint2D& P, uint8_t LowerFloor, uint8_t UpperFloor, int32_t Flags, uint8_t Selected,
                    int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, double TopOffset, double BottomOffset,
                    double Angle, double SizeAcross, double SizeAlong);
    void AddBeamBox(const TPoint2D& P1, const TPoint2D& P2, uint8_t Floor, int32_t Flags, uint8_t Selected,
                    int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, double StartHeight, double EndHeight,
                    double Depth, double Width);
    void AddWallBox(const TPoint2D& P1, const TPoint2D& P2, uint8_t LowerFloor, int32_t Flags, uint8_t Selected,
                    int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t UpperFloor, double TopOffset,
                    double BottomOffset, double Thickness);
    void AddGableWall(const TPoint2D& P1, const TPoint2D& P2, uint8_t Floor, int32_t Flags, uint8_t Selected,
                      int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t TopFloor, double StartHeight,
                      double EndHeight, double BottomOffset, double Thickness);
    // Q1, Q2 on the brace's right face, absolute heights; no faces without run or rise.
    void AddBraceBox(const TPoint2D& Q1, const TPoint2D& Q2, uint8_t ColorNo, int32_t Flags, int16_t RecIndex,
                     uint16_t Kind, double StartHeight, double EndHeight, double Depth, double Width);
    void AddAxisStrip(const TPoint2D& P1, const TPoint2D& P2, int32_t Flags, uint8_t Selected, uint8_t LabelMode,
                      const std::string& Text, int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, double Height,
                      double LabelSize, double Width);

    // Slabs from the model's records (1-based indexes): the roof face between
    // its upper and lower surface records, a horizontal brace, a keraba
    // region 184 mm thick along its normal, and one ring of a soffit board
    // 100 mm thick. A polygon longer than the builder's buffer raises
    // ERangeError.
    void AddRoofFaceSlab(const BuildingModel& Building, int32_t Upper, int32_t Lower);
    void AddHiuchiSlab(const BuildingModel& Building, int32_t Index);
    void AddKerabaAreaSlab(const BuildingModel& Building, int32_t Index);
    void AddSoffitPartSlab(int32_t Board, std::span<const TPoint3D> Ring, int32_t Flags);

    // An opening's frame, panes, reveal and centre bar in its wall's plane.
    // Shape 2 a gable head, 1 a sloped head, else a rectangle; LevelRef 0
    // measures from LevelZ, else from FloorZ; HeightRef 1: Head is the bottom.
    void AddOpeningFrame(const TPoint2D& P1, const TPoint2D& P2, uint8_t Shape, int32_t Flags, uint8_t Selected,
                         int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t Floor, uint8_t HeightRef,
                         uint8_t LevelRef, double Head, double WallThickness, double SideHeight, double Height,
                         double Width);
};
