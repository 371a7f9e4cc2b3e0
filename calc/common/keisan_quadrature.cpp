/*
 * Cuts closed rings into rectangles and right triangles and records each piece as a cell with
 * position, extents, shape code and area. Floors are cut directly in plan; elevation faces are
 * first unfolded onto a side's reference line, cut there, and their corners carried back to plan.
 * Both share the same cutter, which makes pieces counter-clockwise because the shape code depends
 * on the turn. The wind rows take another path: the side's faces and the wall lines go to
 * WindAreaFaces, and each piece it returns becomes one row.
 */
#include "calc/common/keisan_quadrature.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/search_wall_lines.h"
#include "calc/results/parts/keisan_floor_regions.h"
#include "calc/results/records/keisan_member_joints.h"
#include "geometry/geometry_routines.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/outlines/projected_faces.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kReach = 2147483647.0;
// There are 100 internal units to the millimetre, so 91000 is 910 mm or 0.91 m.
constexpr double kToMm = 0.01, kToM = 0.01 * 0.001;

double Coord(const TPoint3D& P, bool AlongY) { return AlongY ? P.Y : P.X; }

// Edges the line "coordinate = C" crosses in their interior; edges of no
// length are skipped.
int ProperCrossings(const TList_Point3D& Ring, bool AlongY, double C) {
    int n = 0;
    for (int32_t k = 0; k + 1 < Ring.Count(); ++k) {
        const TPoint3D a = Ring.Items()[k], b = Ring.Items()[k + 1];
        if (EqualEps(a.X, b.X, kEps) && EqualEps(a.Y, b.Y, kEps)) continue;
        const double da = Coord(a, AlongY) - C, db = Coord(b, AlongY) - C;
        // Both ends must lie clear of the line on opposite sides, so edges that merely end on it
        // don't count. In the L (0,0), (10,0), (10,5), (5,5), (5,10), (0,10), the line x = 5
        // crosses only the bottom edge and is therefore allowed to cut.
        if ((da < -kEps && db > kEps) || (da > kEps && db < -kEps)) ++n;
    }
    return n;
}

// Cuts the faces at the lines of constant X (ConstantY false: lines
// parallel to the Y axis) or constant Y through the corners of Ring. A line
// that crosses more than one edge is left out. One that crosses none still
// cuts where it runs along the outline's edges: through the corner of a
// notch, as where a roof's verge stands out beside the walls.
void CutAtCorners(const TList_Point3D& Ring, bool ConstantY, TList_Face3D& Faces) {
    std::vector<double> done;
    for (int32_t k = 0; k + 1 < Ring.Count(); ++k) {
        const double c = Coord(Ring.Items()[k], ConstantY);
        // Corners sharing a coordinate give one line, which is tried once whether or not it cuts.
        if (std::any_of(done.begin(), done.end(), [&](double d) { return EqualEps(c, d, kEps); })) continue;
        done.push_back(c);
        // Crossings are counted on the whole ring, not on the faces already cut, so the result
        // doesn't depend on the order of the corners.
        if (ProperCrossings(Ring, ConstantY, c) > 1) continue;
        const TPoint3D a = ConstantY ? TPoint3D{-kReach, c, 0} : TPoint3D{c, kReach, 0};
        const TPoint3D b = ConstantY ? TPoint3D{kReach, c, 0} : TPoint3D{c, -kReach, 0};
        // Faces is both source and result, so each cut works on the pieces of the earlier ones.
        // Ring must not be a face of this same list.
        CutFacesByLine(Faces, a, b, 0, 0, Faces);
    }
}

TList_Point3D CounterClockwise(const TList_Point3D& Ring) {
    // Fewer than four points can't form a closed triangle, and such a ring is returned as it is.
    if (Ring.Count() < 4 || PolygonTurnSign(Ring.Items(), Ring.Count() - 1) != -1) return Ring;
    TList_Point3D r;
    for (int32_t i = Ring.Count() - 1; i >= 0; --i) {
        const TPoint3D p = Ring.Items()[i];
        r.AddPoint(p.X, p.Y, p.Z, 0);
    }
    return r;
}

// From the points themselves: unfolded onto an unbounded reference line
// the coordinates lie beyond the usual box limits.
TBox3D BoxOf(const TList_Point3D& Ring) {
    TBox3D b{};
    if (Ring.Count() == 0) return b;
    b.Min = b.Max = Ring.Items()[0];
    for (int32_t i = 1; i < Ring.Count(); ++i) {
        const TPoint3D p = Ring.Items()[i];
        b.Min.X = std::min(b.Min.X, p.X), b.Min.Y = std::min(b.Min.Y, p.Y), b.Min.Z = std::min(b.Min.Z, p.Z);
        b.Max.X = std::max(b.Max.X, p.X), b.Max.Y = std::max(b.Max.Y, p.Y), b.Max.Z = std::max(b.Max.Z, p.Z);
    }
    return b;
}

std::unique_ptr<TFlplWHData> NewCell(int32_t RoundingMode, const TList_Point3D& Piece, double& CornerX,
                                     double& CornerY) {
    auto cell = std::make_unique<TFlplWHData>(RoundingMode);
    const TBox3D box = BoxOf(Piece);
    cell->SetShape(CellShapeCode(Piece, CornerX, CornerY));
    cell->SetWidthW((box.Max.X - box.Min.X) * kToM);
    cell->SetHeightH((box.Max.Y - box.Min.Y) * kToM);
    // The extents are read back from the cell, so the area belongs to the values it holds. A
    // triangle takes half its box: legs of 0.91 and 1.82 give 1.6562 / 2 = 0.8281.
    const double area = cell->WidthW * cell->HeightH;
    cell->SetArea(cell->Shape == 0 ? area : area / 2);
    return cell;
}

// A side's reference line: start, unit direction and the perpendicular
// towards the building.
struct TUnfold {
    TPoint2D Start;
    double Angle = 0;
    // ToPlan undoes this turn. On side 1, at 90°, a point 300 inside xmax and 500 above ymin gets
    // along 500 and depth 300; depth is positive to the left of the line, where the building lies.
    void ToElevation(const TPoint3D& P, TPoint3D& Out) const {
        const double dx = P.X - Start.X, dy = P.Y - Start.Y, c = std::cos(Angle), s = std::sin(Angle);
        Out = {dx * c + dy * s, P.Z, -dx * s + dy * c};  // along, height, depth
    }
    TPoint2D ToPlan(double Along, double Depth) const {
        const double c = std::cos(Angle), s = std::sin(Angle);
        return {Start.X + Along * c - Depth * s, Start.Y + Along * s + Depth * c};
    }
};

TUnfold Reference(const BuildingModel& Building, uint8_t Direction) {
    TSegment2D line{};
    double angle = 0;
    // The result isn't checked, so Direction has to be 0..3; otherwise the line and angle stay
    // zero.
    DirectionReferenceLine(Building, Direction, line, angle);
    return {line.P1, angle};
}

}  // namespace

void SplitIntoQuadratureCells(const TList_Point3D& Outline, TList_Face3D& Cells) {
    Cells.Clear();
    const TList_Point3D ring = CounterClockwise(Outline);
    TList_Face3D first;
    // A ring the list refuses leaves Cells empty.
    if (first.AddPoints(ring, 0) < 0) return;
    CutAtCorners(ring, false, first);
    for (int32_t i = 0; i < first.Count(); ++i) {
        TList_Face3D piece;
        piece.AddPoints(first.Face(i), 0);
        // The strips are cut again at their own corners, including those the first pass made. The
        // ring comes from first while piece is rewritten, so the corners being walked stay put.
        CutAtCorners(first.Face(i), true, piece);
        for (int32_t k = 0; k < piece.Count(); ++k) Cells.AddPoints(CounterClockwise(piece.Face(k)), 0);
    }
}

uint8_t CellShapeCode(const TList_Point3D& Cell, double& X, double& Y) {
    const TBox3D box = BoxOf(Cell);
    X = box.Min.X, Y = box.Min.Y;
    // Five points are a closed four-cornered piece, taken as a rectangle without looking at its
    // edges.
    if (Cell.Count() == 5) return 0;
    for (int32_t k = 0; k + 1 < Cell.Count(); ++k) {
        const TPoint3D a = Cell.Items()[k], b = Cell.Items()[k + 1];
        if (EqualEps(a.X, b.X, kEps) || EqualEps(a.Y, b.Y, kEps)) continue;
        const bool minX = EqualEps(a.X, box.Min.X, kEps), maxX = EqualEps(a.X, box.Max.X, kEps);
        const bool minY = EqualEps(a.Y, box.Min.Y, kEps), maxY = EqualEps(a.Y, box.Max.Y, kEps);
        // The start of the sloped edge names the corner, so the ring must be counter-clockwise. In
        // the triangle (0,4), (10,4), (0,8), that edge starts at (10,4), max x and min y, giving
        // 2; turned the other way it would give 3.
        uint8_t code = 0;
        if (minX && minY) code = 1;
        else if (maxX && minY) code = 2;
        else if (minX && maxY) code = 3;
        else if (maxX && maxY) code = 4;
        if (code) X = a.X, Y = a.Y;
        return code;
    }
    return 0;
}

void BuildFloorQuadrature(int32_t RoundingMode, const TList_Point3D& Outline, TList_FlplWHData& Cells) {
    Cells.Clear();
    TList_Face3D pieces;
    SplitIntoQuadratureCells(Outline, pieces);
    for (int32_t i = 0; i < pieces.Count(); ++i) {
        double x = 0, y = 0;
        auto cell = NewCell(RoundingMode, pieces.Face(i), x, y);
        const TBox3D box = BoxOf(pieces.Face(i));
        // Floor cells are placed at the minimum corner of their box, triangles included; the
        // corner NewCell returns is used only for elevations.
        cell->SetX(box.Min.X * kToMm);
        cell->SetY(box.Min.Y * kToMm);
        cell->SetZ(0);
        Cells.Add(std::move(cell));
    }
}

double BuildElevationQuadrature(const BuildingModel& Building, uint8_t Direction, int32_t RoundingMode,
                                const TList_Face3D& Band, TList_FlplWHData& Cells) {
    Cells.Clear();
    // Every direction other than 0 is treated as 1.
    const TUnfold side = Reference(Building, Direction == 0 ? 0 : 1);
    double sum = 0;
    for (int32_t f = 0; f < Band.Count(); ++f) {
        const TList_Point3D& face = Band.Face(f);
        TList_Point3D unfolded;
        for (int32_t k = 0; k < face.Count(); ++k) {
            TPoint3D e;
            side.ToElevation(face.Items()[k], e);
            // Height becomes Y and depth Z, so the cutter, which looks at X and Y, works in the
            // elevation while the depth travels along.
            unfolded.AddPoint(e.X, e.Y, e.Z, 0);
        }
        TList_Face3D pieces;
        SplitIntoQuadratureCells(unfolded, pieces);
        for (int32_t i = 0; i < pieces.Count(); ++i) {
            const TList_Point3D& piece = pieces.Face(i);
            double along = 0, height = 0;
            auto cell = NewCell(RoundingMode, piece, along, height);
            // The depth of the corner: the piece's points carry it in Z.
            double depth = piece.Count() ? piece.Items()[0].Z : 0;
            for (int32_t k = 0; k < piece.Count(); ++k)
                if (EqualEps(piece.Items()[k].X, along, kEps) && EqualEps(piece.Items()[k].Y, height, kEps))
                    depth = piece.Items()[k].Z;
            const TPoint2D plan = side.ToPlan(along, depth);
            cell->SetX(plan.X * kToMm);
            cell->SetY(plan.Y * kToMm);
            cell->SetZ(height * kToMm);
            // The area has to be read before the next line moves the cell away.
            sum += cell->Area;
            Cells.Add(std::move(cell));
        }
    }
    return sum;
}

void BuildDirectionWindRows(const BuildingModel& Building, uint8_t Direction, const TList_Face3D& Elevation,
                            const TCalcWallLineSets& First, const TCalcWallLineSets& Second, TList_WindMitsu& Rows) {
    Rows.Clear();
    TSegment2D line{};
    double angle = 0;
    // An unknown direction leaves Rows empty.
    if (!DirectionReferenceLine(Building, Direction, line, angle)) return;
    const TCalcWallLineSets& sets = Direction % 2 == 0 ? First : Second;
    // Each storey keeps its index, so one without wall lines still holds an empty list and the
    // later ones don't shift.
    std::vector<TWallLineList> lines(sets.size());
    for (size_t s = 0; s < sets.size(); ++s)
        for (int32_t i = 0; i < sets[s].Count(); ++i) {
            const TSearchWallLine& l = *sets[s].GetItem(i);
            lines[s].push_back({l.X1, l.Y1, l.X2, l.Y2, {}, {}});
        }
    const double base[4] = {line.P1.X, line.P1.Y, line.P2.X, line.P2.Y};
    TWindAreaPieceList pieces;
    WindAreaFaces(Building, base, Elevation, lines, &pieces);
    for (const TWindAreaPiece& p : pieces) {
        auto row = std::make_unique<TWindMitsu>();
        row->SetStorey(p.Storey);
        row->SetFaceTag(p.FaceTag);
        row->Outline = p.Points;
        Rows.Add(std::move(row));
    }
}
