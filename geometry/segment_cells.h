#pragma once

// The square cells of a plan grid that a segment passes through, for filing
// a member under the places it stands rather than under every cell of its
// box: a diagonal member's box holds cells by the square of its length, the
// cells it crosses only in proportion to it.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/vector_math.h"

// The cell of side Cell that holds V along one axis.
inline int64_t GridCellOf(double V, double Cell) { return static_cast<int64_t>(std::floor(V / Cell)); }

// Visit(cx, cy) for each cell of side Cell that the segment A-B, widened by
// Margin on every side, meets (edges included), each once, column by column.
// False, with nothing visited, when the ends or the widths are not finite,
// lie far beyond any plan, or the cells would number more than MaxCells:
// the caller then keeps the segment where every query finds it.
template <class F>
bool ForEachCellCrossed(TPoint2D A, TPoint2D B, double Cell, double Margin, int64_t MaxCells, F&& Visit) {
    const auto regular = [&](double v) { return std::isfinite(v) && std::fabs(v) / Cell < 1e15; };
    if (!(Cell > 0) || !regular(A.X) || !regular(A.Y) || !regular(B.X) || !regular(B.Y) || !regular(Margin) ||
        Margin < 0)
        return false;
    if (B.X < A.X) std::swap(A, B);
    const double dx = B.X - A.X;
    // The segment's y over [X0, X1] within its own run.
    const auto rows = [&](double X0, double X1, double& Lo, double& Hi) {
        X0 = std::max(X0, A.X), X1 = std::min(X1, B.X);
        double y0 = A.Y, y1 = B.Y;
        if (dx > 0) {
            y0 = A.Y + (B.Y - A.Y) * ((X0 - A.X) / dx);
            y1 = A.Y + (B.Y - A.Y) * ((X1 - A.X) / dx);
        }
        Lo = std::min(y0, y1) - Margin, Hi = std::max(y0, y1) + Margin;
    };
    // The first cell a closed range from V meets: the one below too where V
    // lies on their edge.
    const auto from = [&](double V) { return static_cast<int64_t>(std::ceil(V / Cell)) - 1; };
    const int64_t c0 = from(A.X - Margin), c1 = GridCellOf(B.X + Margin, Cell);
    if (c1 - c0 + 1 > MaxCells) return false;
    // Counted first, so that a segment past the bound files nothing.
    int64_t cells = 0;
    for (int64_t cx = c0; cx <= c1; ++cx) {
        double lo = 0, hi = 0;
        rows(static_cast<double>(cx) * Cell - Margin, static_cast<double>(cx + 1) * Cell + Margin, lo, hi);
        cells += GridCellOf(hi, Cell) - from(lo) + 1;
        if (cells > MaxCells) return false;
    }
    for (int64_t cx = c0; cx <= c1; ++cx) {
        double lo = 0, hi = 0;
        rows(static_cast<double>(cx) * Cell - Margin, static_cast<double>(cx + 1) * Cell + Margin, lo, hi);
        for (int64_t cy = from(lo); cy <= GridCellOf(hi, Cell); ++cy) Visit(cx, cy);
    }
    return true;
}
