#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TCanvas;
class TQPaintBox;
class TStringList;
class TList_Line3D;
class TList_Point3D;
class TFigCadrec;

// The cross drawn at the input point: the diagonal cross of 10 pixels in
// the inverting pen mode, so two drawings cancel out (a test may draw
// another, input_mark_drawer_testing.h).
using TInputMarkDrawer = void (*)(TCanvas* Canvas, TQPaintBox* PaintBox, double X, double Y);

// A mark on the plan canvas.
class TInputData {
public:
    TInputData(TCanvas* Canvas, TQPaintBox* PaintBox) : Canvas(Canvas), PaintBox(PaintBox) {}
    virtual ~TInputData() = default;
    TInputData(const TInputData&) = delete;
    TInputData& operator=(const TInputData&) = delete;

    virtual void Assign(const TInputData& Other);
    virtual void Reset();
    virtual void Hide() { Shown = false; }

    bool Shown = false;
    bool Flag = false;
    TCanvas* Canvas;        // not owned
    TQPaintBox* PaintBox;   // not owned
};

// The current input point with its cross mark.
class TInputPoint : public TInputData {
public:
    using TInputData::TInputData;

    void Assign(const TInputData& Other) override;
    void Reset() override;
    double GetX() const { return Point.X; }
    double GetY() const { return Point.Y; }
    void DrawCursorMark();
    // False (and nothing drawn) when the point is near the shown mark.
    bool MoveTo(const TPoint2D& P);

    TPoint2D Point;
};

// The step state of the running command.
class TInpVar {
public:
    static constexpr int32_t cPointArraySize = 40;
    using TPointArray = std::array<TPoint2D, cPointArraySize>;

    TInpVar(TCanvas* Canvas, TQPaintBox* PaintBox);
    virtual ~TInpVar();
    TInpVar(const TInpVar&) = delete;
    TInpVar& operator=(const TInpVar&) = delete;

    // The reset values of every field (a shown mark is removed).
    void Clear();
    // Every field from another step state, the owned objects by content.
    virtual void Assign(const TInpVar& Other);

    std::unique_ptr<TInputPoint> InputPoint;
    std::unique_ptr<TStringList> Names;
    TFigCadrec* Figure = nullptr;  // owned
    std::unique_ptr<TList_Line3D> Lines;
    std::unique_ptr<TList_Point3D> Points;
    uint8_t Flag0 = 0;
    bool ContinuousSaved = false;
    bool ContinuousEnabledSaved = false;
    uint8_t Flag3 = 0;
    uint8_t Step = 0;
    int32_t Count1 = 0;
    int32_t Count2 = 0;
    int32_t Limit = 0;
    std::array<TPointArray, 3> PointArrays{};
    TPoint2D Pt1, Pt2, Pt3;
    uint8_t Flag4 = 0;
    std::array<uint8_t, 96> Work1{};
    std::array<uint8_t, 80> Work2{};
    uint8_t Flag5 = 0;
    int32_t Mode = 0;
    int32_t IntA = 0;
    int32_t PickTag = 0;
    int32_t Pick1 = 0, Pick2 = 0, Pick3 = 0, Pick4 = 0, Pick5 = 0, Pick6 = 0;
    int32_t IntB = 0;
    double Len1 = 0, Len2 = 0;
    TPoint2D Pt4;
    uint8_t Flag6 = 0;
    double Len3 = 0, Len4 = 0;
    uint8_t Flag7 = 0, Flag8 = 0;
    int32_t IntC = 0;
    double Len5 = 0, Len6 = 0;
    int32_t IntD = 0;
    int32_t PickedRecord = 0;
    uint8_t Flag9 = 0, Flag10 = 0;
    std::array<uint8_t, 84> Work3{};
    std::array<uint8_t, 6> Work4{};
    int32_t IntE = 0;
    std::string Text1, Text2;
    bool FlagOn = false;
    bool Flag11 = false;

    // Appends a vertex to the first point array while Count2 < Limit (and
    // within the array); false when it is full.
    bool AddVertex(const TPoint2D& P);
};

// Bounds of a form fitted to a work area: shrunk by 10 pixels on every
// side (left, top, right, bottom).
TRect FitRectToWorkArea(const TRect& WorkArea);
