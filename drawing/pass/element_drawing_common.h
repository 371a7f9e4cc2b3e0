#pragma once

#include <cstdint>
#include <span>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"

class TExCanvas;

// What every per-kind plan routine does the same way: the item's line
// style, the pen colour by the member-colour rule, the view tests and the
// closed outlines. Model values come from files, so the view tests refuse
// coordinates that are not finite or lie beyond any plan.

// Line type ("線種") and width ("線太") of a drawing item.
int32_t ItemStyle(const TDrawParam& P, int32_t Item);
int32_t ItemWidth(const TDrawParam& P, int32_t Item);

// Pen colour of colour entry Entry by the member-colour rule, without and
// with the caller's common ("部材ﾏｽﾀ色") and unmachined ("無加工材色") flags.
TColor ElementColour(const TDrawParam& P, int32_t Entry, Byte State, uint32_t Flags);
TColor ElementColourMaster(const TDrawParam& P, int32_t Entry, Byte State, uint32_t Flags);
void SetPenColour(TExCanvas& Canvas, TColor Colour);

// A coordinate a plan can hold (finite, within ±1e12 internal units).
bool PlanValueSane(double V);
bool PlanPointSane(const TPoint2D& P);

// Whether P1-P2 crosses or lies in the view widened by Margin.
bool SegmentInView(const TDrawParam& P, const TPoint2D& P1, const TPoint2D& P2, double Margin);
// Whether the point lies in the view widened by Reach (tolerance 1e-4).
bool PointInView(const TDrawParam& P, const TPoint2D& C, double Reach);
// Whether the box of the two corners overlaps the view.
bool BoxInView(const TDrawParam& P, const TPoint2D& A, const TPoint2D& B);

// The closed ring Points (last repeats first) as one styled polyline.
void DrawRing(TExCanvas& Canvas, std::span<const TPoint2D> Points, int32_t Style, int32_t Width);
// Hatch lines at 45° spaced Pitch over the ring (the beams' height hatch).
void DrawRingHatch45(TExCanvas& Canvas, std::span<const TPoint2D> Ring, double Pitch, int32_t Style,
                     int32_t Width);
