/*
 * Covers a set of rectangles with floor boards on a grid and hands each clipped board on as a
 * floor panel. One routine does both layouts: for columns it exchanges X and Y on the way in and
 * changes each board back just before placing it. The number of panels present at the start goes
 * along with each board, so boards are cut by the earlier panels and not by others of the same
 * run.
 */
#include "model/generation/floor_boards.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/generation/floor_panel_placement.h"
#include "model/tables/building_model.h"

namespace {

constexpr Extended kEps = 1e-4L;
// At most this many boards along one side of a rectangle.
constexpr int kMaxBoardsPerSide = 100000;

TPoint2D Swap(const TPoint2D& p) { return {p.Y, p.X}; }

struct TRectBox {
    Double MinX, MinY, MaxX, MaxY;
};
// The corners may come in any order, so least and greatest are sorted out here.
TRectBox Box(const TBoardRect& r) {
    return {std::min(r.C1.X, r.C2.X), std::min(r.C1.Y, r.C2.Y), std::max(r.C1.X, r.C2.X), std::max(r.C1.Y, r.C2.Y)};
}

// First grid line from C along dir (sign) on the grid of Base with Step:
// its distance, in (0, Step].
Double FirstGridDistance(Double base, Double c, int8_t dir, Double step, bool halfOff) {
    // The remainder is positive when the base lies ahead of c and negative when behind, then is
    // lifted above 0. Base 0, c 30, dir 1, step 100 gives -30, then 70: the line at 100. With
    // halfOff it is -80, then 20: the line at 50. A c on a line gives a whole step. The step must
    // be above 0 or the loop would not end.
    Extended x = FloatModTol(std::fabs(static_cast<Extended>(base) - c), step, 1e-7L) * dir * Sign(base - c);
    if (halfOff) x -= step / 2;
    while (x <= 0) x += step;
    return static_cast<Double>(x);
}

// The rows layout in a frame where rows run along X; Swapped: the caller's
// axes are exchanged (the columns layout).
void Lay(BuildingModel& Building, const std::vector<TBoardRect>& rects, const TFloorBoardSpec& spec, bool staggered,
         bool swapped) {
    Double SX = spec.Direction == 2 ? spec.Length : spec.Width;
    Double SY = spec.Direction == 2 ? spec.Width : spec.Length;
    // Written as a negated test so that a NaN size is turned away too.
    if (!(SX > 0) || !(SY > 0)) return;
    if (swapped) std::swap(SX, SY);
    // Clearances of the frame's least X, greatest X, least Y, greatest Y.
    Double clr[4] = {spec.West, spec.East, spec.South, spec.North};
    // The frame's X is the caller's Y, so its least X takes the south clearance and its least Y
    // the west one.
    if (swapped) {
        clr[0] = spec.South;
        clr[1] = spec.North;
        clr[2] = spec.West;
        clr[3] = spec.East;
    }
    std::vector<TBoardRect> frame;
    for (const TBoardRect& r : rects) frame.push_back(swapped ? TBoardRect{Swap(r.C1), Swap(r.C2)} : r);
    // Taken once before the first board; read later, it would count boards of this run as panels
    // to cut by.
    const Integer prevCount = Building.Floors.Count();

    for (size_t k = 0; k < frame.size(); ++k) {
        const TBoardRect& r = frame[k];
        // P and R are the directions, +1 or -1, from the first corner to the second; laying starts
        // at the first corner, whichever corner that is.
        const int8_t P = Sign(r.C2.X - r.C1.X), R = Sign(r.C2.Y - r.C1.Y);
        if (P == 0 || R == 0) continue;  // no area: the others are still laid
        const TPoint2D base = spec.UseBase ? (swapped ? Swap(spec.Base) : spec.Base) : r.C1;
        const TPoint2D oc1 = swapped ? Swap(rects[k].C1) : rects[k].C1, oc2 = swapped ? Swap(rects[k].C2) : rects[k].C2;
        // Decided on the caller's axes, not the frame's: 0 and 1 run up and down X, 2 and 3 up and
        // down Y.
        const Byte dirCode = spec.Direction == 1 ? (oc1.X < oc2.X ? 0 : 1) : (oc1.Y < oc2.Y ? 2 : 3);

        const Double X = FirstGridDistance(base.Y, r.C1.Y, R, SY, false);
        // Counts whole rows from the base to the first row's far line, so the stagger follows the
        // base and not the rectangle. With base 0, a row size of 100 and R = 1, a rectangle
        // starting at 0 has its line at 100: count 1, parity 0, not shifted. One starting at 100
        // has count 2, parity 1, shifted.
        int parity = DivTol(std::fabs(static_cast<Extended>(base.Y) - r.C1.Y - R * X), SY, 1e-11L) % 2 == 0 ? 1 : 0;
        Double rowGrid = r.C1.Y + R * X;  // far line of the row's full band
        Double rowStart = r.C1.Y;
        Double rowEnd = std::fabs(r.C2.Y - r.C1.Y) <= X ? r.C2.Y : rowGrid;
        for (int row = 0; row < kMaxBoardsPerSide && Sign(r.C2.Y - rowStart) == R; ++row) {
            const bool shift = staggered && parity % 2 == 1;
            const Double XC = FirstGridDistance(base.X, r.C1.X, P, SX, shift);
            Double colGrid = r.C1.X + P * XC;
            Double colStart = r.C1.X;
            Double colEnd = std::fabs(r.C2.X - r.C1.X) <= XC ? r.C2.X : colGrid;
            for (int col = 0; col < kMaxBoardsPerSide && Sign(r.C2.X - colStart) == P; ++col) {
                TPoint2D mn{std::min(colStart, colEnd), std::min(rowStart, rowEnd)};
                TPoint2D mx{std::max(colStart, colEnd), std::max(rowStart, rowEnd)};
                // Must see the board before the clearances move its edges, and in the same frame
                // as the rectangles.
                const std::array<bool, 4> outer = PanelOuterEdges(mn, mx, frame, k);
                // Clearances are rounded to whole units before use.
                if (outer[0]) mn.X += RoundHalfUpInt(clr[0]);
                if (outer[1]) mx.X -= RoundHalfUpInt(clr[1]);
                if (outer[2]) mn.Y += RoundHalfUpInt(clr[2]);
                if (outer[3]) mx.Y -= RoundHalfUpInt(clr[3]);
                // A board that the clearances use up is dropped.
                if (LessEps(mn.X, mx.X, kEps) && LessEps(mn.Y, mx.Y, kEps)) {
                    // The uncut board is measured back from the grid lines, not from the clipped
                    // edges. Where a rectangle starts at 30 and the line is at 100 with board size
                    // 100, it runs from 0 to 100 while the clipped one runs from 30 to 100.
                    TPoint2D f1{colGrid - P * SX, rowGrid - R * SY}, f2{colGrid, rowGrid};
                    if (swapped) {
                        mn = Swap(mn);
                        mx = Swap(mx);
                        f1 = Swap(f1);
                        f2 = Swap(f2);
                    }
                    PlaceFloorPanelRect(Building, prevCount, mn, mx, dirCode, spec, f1, f2);
                }
                colStart = colEnd;
                colGrid += P * SX;
                // The last board stops at the rectangle's second corner when the next grid line
                // reaches or passes it.
                colEnd = P * (r.C2.X - colGrid) <= 0 ? r.C2.X : colGrid;
            }
            rowStart = rowEnd;
            rowGrid += R * SY;
            rowEnd = R * (r.C2.Y - rowGrid) <= 0 ? r.C2.Y : rowGrid;
            ++parity;
        }
    }
}

}  // namespace

std::array<bool, 4> PanelOuterEdges(const TPoint2D& Min, const TPoint2D& Max, const std::vector<TBoardRect>& Rects,
                                    size_t Index) {
    std::array<bool, 4> out{};
    const TRectBox me = Box(Rects[Index]);
    const Double edge[4] = {me.MinX, me.MaxX, me.MinY, me.MaxY};
    const Double board[4] = {Min.X, Max.X, Min.Y, Max.Y};
    for (int s = 0; s < 4; ++s) {
        if (!Val_Differ10(board[s], edge[s])) continue;
        bool adjoined = false;
        for (size_t j = 0; j < Rects.size() && !adjoined; ++j) {
            if (j == Index) continue;
            const TRectBox o = Box(Rects[j]);
            // The neighbour is compared by its facing side: its greatest X against this
            // rectangle's least X, and so on.
            const Double opposite = s == 0 ? o.MaxX : s == 1 ? o.MinX : s == 2 ? o.MaxY : o.MinY;
            if (!Val_Differ10(opposite, edge[s])) continue;
            // The overlap is measured along the whole rectangle edge, not the board's part of it,
            // so a neighbour along part of an edge takes the clearance off every board there.
            // Touching at a corner alone does not adjoin.
            if (s < 2) adjoined = LessEps(o.MinY, me.MaxY, kEps) && LessEps(me.MinY, o.MaxY, kEps);
            else adjoined = LessEps(o.MinX, me.MaxX, kEps) && LessEps(me.MinX, o.MaxX, kEps);
        }
        out[static_cast<size_t>(s)] = !adjoined;
    }
    return out;
}

void PlaceFloorPanelRect(BuildingModel& Building, Integer PrevCount, const TPoint2D& ClippedMin,
                         const TPoint2D& ClippedMax, Byte DirectionCode, const TFloorBoardSpec& Spec,
                         const TPoint2D& FullC1, const TPoint2D& FullC2) {
    TFloorPanelSpec s;
    // In record order: the thickness code (+14), then the material (+18) and
    // the width and length codes (+22, +26), as the detail, bulk and master
    // readers of a floor panel take them.
    s.Codes[0] = Spec.ThicknessCode;
    s.Codes[1] = Spec.Material;
    s.Codes[2] = Spec.WidthCode;
    s.Codes[3] = Spec.LengthCode;
    s.Floor = Spec.Floor;
    s.LevelKind = Spec.LevelKind;
    s.Width = Spec.Width;
    s.Depth = Spec.Length;
    s.Thickness = Spec.Thickness;
    s.Z = Spec.Z;
    // MaterialKind carries the laying direction code, 0 to 3.
    s.MaterialKind = DirectionCode;
    s.FlagByte = Spec.Tongue;
    // No clearance round columns here: boards are cut by panels only.
    PlaceFloorPanels(Building, PrevCount, ClippedMin, ClippedMax, FullC1, FullC2, Spec.Name, s, 0, -1);
}

void LayFloorPanelsByRows(BuildingModel& Building, const std::vector<TBoardRect>& Rects, const TFloorBoardSpec& Spec,
                          Byte Layout) {
    // Only layout 2 staggers; any other value lays straight rows.
    Lay(Building, Rects, Spec, Layout == 2, false);
}

void LayFloorPanelsByColumns(BuildingModel& Building, const std::vector<TBoardRect>& Rects,
                             const TFloorBoardSpec& Spec) {
    Lay(Building, Rects, Spec, true, true);
}
