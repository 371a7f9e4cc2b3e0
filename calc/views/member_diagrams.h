#pragma once

// The diagrams of one section-check member: its loads (荷重), shear (Ｑ図),
// moment (Ｍ図) and deflection (σ図), drawn in world millimetres on any
// TExCanvas with the plan drawing's styled lines, texts and labelled lines.
// A measure pass runs the same code without drawing and only widens the
// extent, so a caller can stack several diagrams and fit its view; it can
// keep the drawing calls it worked out, to draw them once the view is fitted.

#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;
class TExCanvas;
class TDSantei;
class TDSanteiSection;
class TDSanteiLoadInfo;
class TList_DSanteiConnect;
class TList_DSanteiLoadInfo;

struct TDiagramScale {
    double Width = 3640;       // the axis of a long horizontal member is fitted into this
    double LoadHeight = 500;   // reserved by callers for the load diagram
    double QHeight = 500;      // drawn height of the largest shear
    double MHeight = 500;      // drawn height of the largest moment
    double DeltaHeight = 300;  // height of the deflection diagram
    double QFactor = 1.0;
    double MFactor = 1.0;
    double DeltaFactor = 0.0001;
};

void InitDiagramScale(TDiagramScale& Scale);

// Min x, min y, max x, max y. Reset to +1.7e308 / -1.7e308 at every call.
struct TDiagramExtent {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};
constexpr double cDiagramExtentReset = 1.7e308;

// Nothing was measured into it: there is nothing to fit a view to.
bool DiagramExtentEmpty(const TDiagramExtent& Extent);

// Diagram kinds as the bit values callers pass.
constexpr uint8_t cDiagramLoad = 1;
constexpr uint8_t cDiagramShear = 2;
constexpr uint8_t cDiagramMoment = 4;
constexpr uint8_t cDiagramDeflection = 8;

// One stress diagram by number, as the diagram drawer and the stress grids
// take it.
constexpr uint8_t cStressShear = 1;
constexpr uint8_t cStressMoment = 2;
constexpr uint8_t cStressDeflection = 3;

// Element kinds 柱, 小屋束 and 基礎束: drawn upward, load diagram only.
bool IsVerticalDiagramKind(uint8_t Kind);

// The drawing calls of a measure pass, in order: drawn on a canvas they are
// what a drawing pass at the same origin draws, without working the
// diagrams out again.
class TDiagramCalls {
public:
    TDiagramCalls();
    ~TDiagramCalls();
    TDiagramCalls(const TDiagramCalls&) = delete;
    TDiagramCalls& operator=(const TDiagramCalls&) = delete;
    void DrawOn(TExCanvas& Canvas) const;

    struct TCall;
    std::vector<TCall> Calls;
};

// Draws (Draw true) or measures (Draw false) the diagrams of Kinds of the
// member with the left (lower) end of its axis at Origin. Detail hatches the
// distributed loads with their labels; Header draws the caption boxes;
// Colour uses the diagram colours, else everything is black. A measure pass
// given Calls keeps its drawing calls there.
void DrawMemberDiagrams(const BuildingModel& Building, TExCanvas& Canvas, const TDSantei& Member, uint8_t Kinds,
                        double OriginX, double OriginY, uint8_t LoadCase, const TDiagramScale& Scale, bool Detail,
                        bool Draw, TDiagramExtent& Extent, bool Header, bool Colour, TDiagramCalls* Calls = nullptr);

// A / B, or 0 when B is 0 within 1e-4.
double SafeRatio(double A, double B);

// False for the load of a rafter (joist) on the member where the roof face
// (room) under the rafter's connection routes its loads to the members
// directly.
bool IsJointDrawable(const BuildingModel& Building, const TList_DSanteiConnect& Connects, int32_t SourceId);

// The outline of the grouped load Key of a section (member-local x along the
// slope, y = ten times each entry's total) and, in Sum, the summed loads of
// its entries.
void BuildGroupLoadShape(uint8_t PartType, uint8_t LoadCase, const TList_DSanteiConnect& Connects, double SlopeAngle,
                         const TDSanteiSection& Section, int32_t Key, const TList_DSanteiLoadInfo& Loads,
                         std::vector<TPoint2D>& Points, TDSanteiLoadInfo& Sum);

// The total of a load entry for a load case: G + P + S + W, P the floor or
// beam live load by the part type, S 70 % of the snow for case 2 and all of
// it for case 3, W the local wind for case 6.
double LoadEntryTotal(const TDSanteiLoadInfo& Entry, uint8_t PartType, uint8_t LoadCase);
// The snow load counted in a load case.
double SnowForCase(double Snow, uint8_t LoadCase);
