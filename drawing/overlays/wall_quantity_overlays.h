#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TExCanvas;
class TDataWorkFile;
class TCalcOverlayResults;
class TList_KeisanExampleZumen;

// Overlays of the wall-quantity and quarter-division balance checks on the
// plan of the current storey, and the dispatcher of the "計算情報" item.
// Each returns at once while no calculated results are installed
// (drawing/params/calc_overlay_results.h). Nothing here changes the model.

// Black in monochrome, else colour entry Entry for a passed check (Check
// not 0) and pure red for a failed one.
TColor CalcCheckColor(int32_t Entry, Byte Monochrome, Byte Check);

// Item 150 and 151: the existing wall quantity of every wall line at the
// edge of the plan.
void DrawCalc_LineWallQuantity46(TExCanvas& Canvas, const TDrawParam& DrawParam);
void DrawCalc_LineWallQuantityEffic(TExCanvas& Canvas, const TDrawParam& DrawParam);
// Item 152 (Lower false) and 153 (Lower true, the storey below).
void DrawCalc_WallLines(TExCanvas& Canvas, const TDrawParam& DrawParam, bool Lower);
// Item 154: the quarter-division positions with their distance to the
// nearest grid axis.
void DrawCalc_QuarterDivision(TExCanvas& Canvas, const TDrawParam& DrawParam);
// Item 163: summary blocks, balance texts and the texts of the shear overlays.
void DrawCalc_CalcInfo(TExCanvas& Canvas, const TDrawParam& DrawParam);

// The triangle mark: tip at P, wings 150 mm away at Direction -+ pi/6.
void DrawCalc_TriangleMark(TExCanvas& Canvas, const TPoint2D& P, double Direction, int32_t Style, int32_t Width);

// Inner steps of the dispatcher.
void DrawCalc_WallQuantitySummary(TExCanvas& Canvas, const TDrawParam& DrawParam, const TCalcOverlayResults& R,
                                  int32_t Direction, const TPoint2D& Anchor, int32_t Size,
                                  const TDataWorkFile& Settings, bool WithEffic, double Angle);
void DrawCalc_BalanceTexts(TExCanvas& Canvas, const TDrawParam& DrawParam, const TCalcOverlayResults& R,
                           int32_t Direction, int32_t Size, double Angle);

// Shared by the calculation overlays: the plan extent and guide ends, a
// result position in metres as world units, and the overlay text writer
// (HorzSide +1 begins at the anchor, VertSide +1 stands on it).
struct TCalcPlanExtent {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
};
TCalcPlanExtent CalcPlanExtent();
double CalcMetresToWorld(double Metres);
void DrawCalcText(TExCanvas& Canvas, const TDrawParam& DrawParam, const std::string& Text, TColor Colour,
                  int32_t Size, const TPoint2D& Anchor, double Angle, int32_t HorzSide, int32_t VertSide);
// The storey of the drawing parameters when results can exist for it (1..5), else 0.
int32_t CalcStorey(const TDrawParam& DrawParam);
// Colour entry 14 "割付番号" by the member-colour rule.
TColor CalcTextColour(const TDrawParam& DrawParam);
// Adds a report figure and drops it again when the list holds the same one.
void AddCalcFigure(uint8_t Kind, int32_t Number, const std::string& Name,
                   const std::function<void(TList_KeisanExampleZumen&)>& Fill);
// The sides of a closed ring (its last point repeating the first) as figure lines.
void AddFigureRing(TList_KeisanExampleZumen& Items, std::span<const TPoint2D> Ring, int32_t Style, int32_t Width);
// The finish figure of a room or roof face: when the attribute label of
// LabelItem for the element at OfsID shows Symbol, the hatched sample
// rectangle of the element's drawing item It with Symbol written in it,
// named Name.
void AddFinishFigure(TExCanvas& Canvas, uint8_t Kind, int32_t Number, Integer OfsID, int32_t LabelItem,
                     const std::string& Symbol, const std::string& Name, const TDrawPtnParam& It,
                     const TDrawParam& DrawParam);
// The hatch of a closed ring as figure lines, those on one line joined
// (collected, nothing drawn on Canvas).
void AddFigureHatch(TExCanvas& Canvas, TList_KeisanExampleZumen& Items, int32_t Kind, double Pitch, double Spacing,
                    std::span<const TPoint2D> Ring, int32_t Style, int32_t Width);
