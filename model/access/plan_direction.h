#pragma once

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

// Small plan helpers for texts, leaders and dimensions. "Clearly" below or
// above means the 1e-4 tolerance compares.

// Midpoint of P1-P2 moved by D to the left of P1->P2.
void OffsetMidpoint(const TPoint2D& P1, const TPoint2D& P2, TPoint2D& Out, Double D);

// -1 when P lies clearly right of P1->P2, else 1. Angle = direction of the
// line, Distance = signed distance of P (left positive, whole units).
Integer SideOfLine(const TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P, Double& Angle, Double& Distance);

// 3·cx + cy: cx = 0 when A.X is clearly below B.X, 2 when clearly above,
// else 1; cy the same for Y. 4 means B is at A.
Byte DirectionCode(const TPoint2D& A, const TPoint2D& B);
// P moved by D towards the direction a code was taken from.
void OffsetPointByCode(const TPoint2D& P, Byte Code, TPoint2D& Out, Double D);

// Corners of a text box W wide and N lines of H tall at anchor A: C1 least
// X and greatest Y, C2 greatest X and least Y. Horizontally the box lies on
// B's side of A, vertically away from B; centred where level.
void AlignOffsetByDirection(const TPoint2D& A, const TPoint2D& B, Integer N, Double W, Double H, TPoint2D& C1);
void AlignOffsetByCode(const TPoint2D& A, const TPoint2D& B, Integer N, Double W, Double H, TPoint2D& C1,
                       TPoint2D& C2);

// Which of the grid-naming direction flags ([名称] "X方向割付", "Y方向割付"
// of the open project's settings) are set: 1 none, 2 X only, 3 both, 4 Y only.
Byte NamingDirectionCode();
