/*
 * Covers a roof face with boards of one kind. LayoutRoplOnGrid marks and purges the old panels of
 * the face, derives a grid from the eave direction, the reference point and the slope, and passes
 * plan rectangles that may hang over the face to CutRoplPieces. That function fits them to the
 * outline, gives each edge its kind and adds the panel records. Both work from RoplFaceOutline,
 * which widens the face for sheathing, so grid and cut agree. The marks in the panel table carry
 * the choice from marking to purging, so the purge has to come before new records are added.
 */
#include "roof/geometry/roof_sheathing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_outline_helpers.h"
#include "roof/geometry/roof_panel_extent.h"

namespace {

constexpr double kEps = 1e-4;
constexpr size_t kPieceCorners = 20;

// Returns a closed ring: the loop runs to index n inclusive, where the record holds the closing
// point. Fewer than 3 corners give an empty ring.
std::vector<TPoint2D> FaceRing(const TRoofFaceRec& F) {
    const int32_t n = std::clamp<Integer>(Integer(F.PointCount), 0, 50);
    std::vector<TPoint2D> r;
    for (int32_t k = 0; k <= n && n >= 3; ++k) r.push_back(F.Outline[size_t(k)]);
    return r;
}

// Direction of A to B in tenths of a degree. A full turn is folded to 0 so that equal directions
// compare equal and the tests against 0 hold.
int32_t Deg10(const TPoint2D& A, const TPoint2D& B) {
    const int32_t d = RadToDeg10(Pt_Angle(A.X, A.Y, B.X, B.Y));
    return d == 3600 ? 0 : d;
}

// The face's sheathing outline: each edge moved out by the overhang its
// roof line asks (eave or verge), the corners where the moved edges meet.
std::vector<TPoint2D> WidenedOutline(const BuildingModel& building, const TRoofFaceRec& F, std::vector<TPoint2D> Ring) {
    const BuildingModel& m = building;
    const Integer keta = FindKeta(building, F.KetaID);
    // Without a keta there is no slope to go by; the empty result makes the layout and the cut
    // stop at their size checks.
    if (keta == 0) return {};
    const TKetaRec k = m.Keta[keta];
    double eave = gRoofSettings.SheathingEave, verge = gRoofSettings.SheathingVerge;
    // Here the eave overhang counts along the slope and is shortened to plan: rise 3, run 4 and an
    // overhang of 100 give 100 * 4 / 5 = 80. The verge overhang stays as set.
    if (gRoofSettings.SheathingCondition) {
        const double rise = k.SlopeNum / 100, run = k.SlopeDen / 100, l = std::hypot(rise, run);
        if (l > 0) eave = eave * run / l;
    }
    const int32_t n = int32_t(Ring.size()) - 1;
    // Accepts a negative index: corner 0 asks for edge -1, which wraps to n - 1. The bound on t
    // ends the walk even when no edge has a length.
    const auto real = [&](int32_t j) {
        // A zero-length edge gives way to the real edge before it.
        for (int32_t t = 0; t < n && Pt_IsNear(Ring[size_t((j % n + n) % n)], Ring[size_t(((j + 1) % n + n) % n)]);
             ++t)
            --j;
        return (j % n + n) % n;
    };
    struct TOffsetLine {
        TPoint2D A, B;
        double Normal;
    };
    // The normal is the edge direction less 90 degrees, which points outward on a
    // counter-clockwise ring. An edge with no roof line, or one that is neither eave nor verge,
    // gets distance 0 and stays in place.
    const auto offsetLine = [&](int32_t j) {
        const TPoint2D a = Ring[size_t(j)], b = Ring[size_t(j + 1)];
        const double normal = Pt_Angle(a.X, a.Y, b.X, b.Y) - std::numbers::pi / 2;
        const double za = PlaneHeightAt(a.X / 100, a.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
        const double zb = PlaneHeightAt(b.X / 100, b.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
        const Integer line = FindRoofLineAlong3D(building, a, b, F.Floor, ~TRoofLineKinds(0), 1000000, zb, za);
        double d = 0;
        if (line != 0) {
            const Byte kind = m.RoofLines[line].LineKind;
            d = kind == kRoofLineEave ? eave : kind == kRoofLineVerge ? verge : 0;
        }
        return TOffsetLine{Pt_Polar(a, normal, d), Pt_Polar(b, normal, d), normal};
    };
    std::vector<TPoint2D> out(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        const TOffsetLine l0 = offsetLine(real(i)), l1 = offsetLine(real(i - 1));
        TPoint2D c = l0.A;
        const double diff = NormAngle(l0.Normal - l1.Normal);
        TPoint2D x;
        // Neighbouring edges on one line, or doubling back, have no single crossing, so the corner
        // falls back to the moved start of its own edge. Otherwise a corner at (0, 0) whose bottom
        // edge moves down 100 and whose left edge moves out 50 lands at (-50, -100).
        if (diff > 0.00001 && std::fabs(diff - std::numbers::pi) > 0.00001 && Seg_Cross(l0.A, l0.B, l1.A, l1.B, x) != -1)
            c = x;
        out[size_t(i)] = c;
    }
    int32_t count = n;
    // Moved edges can run across one another at tight corners. The ring is closed again with the
    // count that comes back, because callers take size() - 1 as the number of corners.
    CutOutlineLoops(true, count, out);
    out.resize(size_t(count) + 1);
    out[size_t(count)] = out[0];
    return out;
}

double IniLength(const char* Key, const char* Default) {
    const std::string text = TMemIniFile(gIniFile).ReadString("屋根環境", Key, Default);
    return double(StrToInner100(text));
}

}  // namespace

// Returns how many records it took. No earlier mark is cleared, and the second pass skips records
// already at 1, so the dependants of roof panels and sheathing areas are counted once.
Integer MarkRoplOfFace(BuildingModel& building, Byte Kind, Word FaceNo) {
    BuildingModel& m = building;
    Integer marked = 0;
    std::vector<TPoint2D> area;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Kind != Kind || r.FaceNo != FaceNo) continue;
        m.Ropl[i].Mark = 1;
        ++marked;
    }
    if (Kind != kKindRoofPanel && Kind != kKindNojiArea) return marked;
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.FaceNo != FaceNo || r.Mark == 1) continue;
        bool take = false;
        if (Kind == kKindRoofPanel) {
            take = r.Kind == kKindInteriorGohan || r.Kind == kKindGypsumBoard || r.Kind == kKindNokitenZai ||
                   r.Kind == kKindOsbFront || r.Kind == kKindOsbBack;
        } else if (r.Kind == cKindSheathing) {
            // Sheathing wholly inside or on one of the areas of the face.
            for (int32_t a = 1; a <= m.Ropl.Count() && !take; ++a) {
                const TRoplRec z = m.Ropl[a];
                if (z.Kind != kKindNojiArea || z.FaceNo != FaceNo) continue;
                std::vector<TPoint2D> ring;
                for (size_t k = 0; k <= size_t(z.PointCount) && k < 21; ++k) ring.push_back(z.Outline[k]);
                if (ring.size() < 4) continue;
                // All corners have to lie in the same area: a board with two corners in one area
                // and two in the next is not taken. The first corner outside drops this area, and
                // the search goes on with the next one.
                take = true;
                for (size_t k = 0; k < size_t(r.PointCount) && k < 21 && take; ++k)
                    take = Poly_PointInside(r.Outline[k], ring.data(), int32_t(ring.size()) - 1) >= 2;
            }
        }
        if (take) {
            m.Ropl[i].Mark = 1;
            ++marked;
        }
    }
    return marked;
}

// The result is closed, its last point repeating the first. It is empty for an index outside the
// table, a face with fewer than 3 corners, or sheathing on a face without a keta.
std::vector<TPoint2D> RoplFaceOutline(const BuildingModel& building, Byte Kind, Integer FaceIndex) {
    const BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return {};
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    std::vector<TPoint2D> ring = FaceRing(f);
    if (ring.empty() || Kind != cKindSheathing) return ring;
    return WidenedOutline(building, f, std::move(ring));
}

// A size of -1 means that side is not tested. Kinds other than sheathing have no minimum, and
// neither does sheathing when the setting reads as 0 or less.
bool RoplPieceLargeEnough(Byte Kind, double SizeB, double SizeA) {
    const double minimum = Kind == cKindSheathing ? IniLength("野地合板最小寸法", "70") : 0;
    if (minimum <= 0) return true;
    if (SizeA != -1 && SizeA < minimum - kEps) return false;
    if (SizeB != -1 && SizeB < minimum - kEps) return false;
    return true;
}

// Returns the number of records added. One rectangle can fall into several rings on a concave
// face; each becomes its own panel with its own PanelNo but the same PieceTag.
Integer CutRoplPieces(BuildingModel& building, Byte Kind, const TRoplSection& Section,
                      const std::vector<TRoplBoardRect>& Rects, Byte ExtraByte, Integer EaveIndex, Integer FaceIndex,
                      Byte Direction, Byte Orientation, Byte Floor) {
    if (FaceIndex == 0) return 0;
    const std::vector<TPoint2D> outline = RoplFaceOutline(building, Kind, FaceIndex);
    // This also catches an index outside the table, for which the outline is empty, before the
    // face record is read with it.
    if (outline.size() < 4) return 0;
    const TRoofFaceRec face = building.RoofFaces[FaceIndex];
    Integer made = 0;
    for (const TRoplBoardRect& r : Rects) {
        std::vector<TPoint2D> rect = {{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X2, r.Y2}, {r.X1, r.Y2}};
        // A corner a hair off an outline corner would leave a sliver.
        for (TPoint2D& c : rect)
            for (const TPoint2D& o : outline) {
                if (std::fabs(c.X - o.X) < kEps) c.X = o.X;
                if (std::fabs(c.Y - o.Y) < kEps) c.Y = o.Y;
            }
        rect.push_back(rect.front());
        const int32_t rings = Poly_Boolean(outline.data(), int32_t(outline.size()) - 1, rect.data(), 4, 1);
        // The rings are copied out of the polygon work area first, so that it can be freed before
        // the pieces are processed.
        std::vector<std::vector<TPoint2D>> pieces;
        for (int32_t k = 1; k <= rings; ++k) {
            std::vector<TPoint2D> p;
            int32_t high = 0;
            Poly_GetP(k, p, high);
            // The edge loop below wraps round by itself. A repeated end point would add a
            // zero-length edge and count against the corner limit.
            if (p.size() >= 2 && Pt_IsNear(p.front(), p.back())) p.pop_back();
            pieces.push_back(std::move(p));
        }
        Poly_FreeWork();
        for (const std::vector<TPoint2D>& p : pieces) {
            // A ring of more corners than the record holds is left out.
            if (p.size() < 3 || p.size() > kPieceCorners) continue;
            // Edges start as joints (99). Only an edge lying along an outline edge in the same
            // direction is looked up as a roof line, so a board in the middle of the face keeps 99
            // on all sides.
            std::vector<Byte> kinds(p.size(), 99);
            for (size_t j = 0; j < p.size(); ++j) {
                const TPoint2D a = p[j], b = p[(j + 1) % p.size()];
                for (size_t e = 0; e + 1 < outline.size(); ++e) {
                    if (!Seg_Relation(outline[e], outline[e + 1], a, b, 10, 100, 4)) continue;
                    if (Deg10(outline[e], outline[e + 1]) != Deg10(a, b)) continue;
                    kinds[j] = RoofLineKindAt(building, a, b, EaveIndex, -1, 99999);
                    break;
                }
            }
            double sizeA = 0, sizeB = 0;
            // The sizes are those of the piece as cut, not of the full board, and they decide both
            // the minimum check and the stored Width and Depth.
            RoofPanelExtent(building, FaceIndex, Orientation, Direction, int32_t(p.size()), p, sizeA, sizeB);
            if (!RoplPieceLargeEnough(Kind, sizeB, sizeA)) continue;
            TRoplRec rec{};
            rec.Kind = Kind;
            rec.ExtraByte = ExtraByte;
            rec.Floor = Floor;
            rec.ThickCode = Section.ThickCode;
            rec.MaterialCode = Section.Material;
            rec.WidthCode = Section.WidthCode;
            rec.DepthCode = Section.HeightCode;
            rec.FaceNo = face.FaceNo;
            // The ID is drawn only after the size check, so a refused piece uses none up.
            rec.PanelNo = NewPanelFrameId(building);
            rec.Width = sizeA;
            rec.Depth = sizeB;
            rec.Thickness = Section.Thickness;
            rec.Orientation = Orientation;
            rec.Direction = Direction;
            rec.PieceTag = r.Tag;
            AddRopl(building, rec, p, kinds);
            ++made;
        }
    }
    return made;
}

// True when old panels were removed or new ones made. The purge comes before the keta and size
// checks, so a call with W or H of 0 still clears the face and returns true.
bool LayoutRoplOnGrid(BuildingModel& building, Byte Kind, Integer FaceIndex, double W, double H,
                      const TRoplSection& Section, const TRoplGridOptions& O, Byte ExtraByte) {
    BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return false;
    const TRoofFaceRec face = m.RoofFaces[FaceIndex];
    bool changed = false;
    if (MarkRoplOfFace(building, Kind, face.FaceNo) > 0) {
        PurgeMarkedRopl(m);
        changed = true;
    }
    const Integer keta = FindKeta(building, face.KetaID);
    if (keta == 0) return changed;
    // Sizes read leniently from master names can be 0: nothing to lay.
    if (!(W > kEps) || !(H > kEps)) return changed;
    const TKetaRec k = m.Keta[keta];
    const TPoint2D e1 = k.P1, e2 = k.P2;
    const int32_t theta = Deg10(e1, e2);
    const std::vector<TPoint2D> outline = RoplFaceOutline(building, Kind, FaceIndex);
    if (outline.size() < 4) return changed;

    double x1 = outline[0].X, y1 = outline[0].Y, x2 = x1, y2 = y1;
    for (const TPoint2D& p : outline) {
        x1 = std::min(x1, p.X), y1 = std::min(y1, p.Y);
        x2 = std::max(x2, p.X), y2 = std::max(y2, p.Y);
    }
    // The eave extent: the starts of the outline edges along the eave.
    bool any = false;
    TPoint2D lo{0, 0}, hi{0, 0};
    for (size_t j = 0; j + 1 < outline.size(); ++j) {
        if (Deg10(outline[j], outline[j + 1]) != theta) continue;
        const TPoint2D p = outline[j];
        if (!any) lo = hi = p, any = true;
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    // Only edge starts were collected, so a single eave edge from (0, 0) to (1000, 0) leaves lo
    // equal to hi; the box of the whole outline then stands in.
    if (!any || Pt_IsNear(lo, hi)) lo = {x1, y1}, hi = {x2, y2};

    const bool eaveSide = O.Side == 0;
    // Side 0 starts at the low corner (x1, y1) for an eave running toward +x, and at the high
    // corner (x2, y2) for one running toward -x. Any other Side takes the opposite corner.
    const bool maxFirst = (theta == 900 || theta == 1800) ? eaveSide : !eaveSide;
    const TPoint2D start = maxFirst ? TPoint2D{x2, y2} : TPoint2D{x1, y1};
    const Byte direction = theta == 900 ? 0 : theta == 2700 ? 1 : theta == 0 ? 2 : theta == 1800 ? 3 : 4;

    TPoint2D ref = O.Ref;
    if (!O.RefGiven) {
        if (O.Base == 0) {
            ref = {(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2};
        } else {
            // Base 1 turns the eave direction by 90 degrees to pick a corner: theta 0 gives 900
            // and (x2, y1), while theta 2700 wraps to 0 and gives (x1, y1). Slanted directions
            // also end at (x1, y1).
            int32_t mdir = theta + (O.Base == 1 ? 900 : 0);
            if (mdir >= 3600) mdir -= 3600;
            ref = mdir == 900 ? TPoint2D{x2, y1} : mdir == 1800 ? TPoint2D{x2, y2} : mdir == 2700 ? TPoint2D{x1, y2}
                                                                                              : TPoint2D{x1, y1};
        }
    }
    const double along = O.Orientation == 1 ? H : W;
    const double upSize = O.Orientation == 1 ? W : H;
    const double rise = k.SlopeNum, run = k.SlopeDen, l = std::hypot(rise, run);
    // Boards are sized on the slope but laid out in plan: with rise 3 and run 4, a board 500 long
    // up the slope covers 400.
    const double up = l > 0 ? upSize * run / l : upSize;
    // A run of 0 would make the row step 0, which the row count divides by and the row loop could
    // not advance with.
    if (!(up > kEps)) return changed;

    const bool alongX = std::fabs(e2.Y - e1.Y) < 10;
    const double colMin = alongX ? x1 : y1, colMax = alongX ? x2 : y2;
    const double rowMin = alongX ? y1 : x1, rowMax = alongX ? y2 : x2;
    const double colOrigin = alongX ? ref.X : ref.Y, rowOrigin = alongX ? start.Y : start.X;
    // Finds the last grid line at or below Min. With Origin 500, Step 200 and Min 0 the lines fall
    // at -100 and 100, so it returns -100; with Origin 400 a line falls on 0 and is kept.
    const auto firstLine = [](double Origin, double Step, double Min) {
        double v = Origin + Step * DivTol(Min - Origin, Step, 1e-11);
        while (v < Min - kEps) v += Step;
        if (std::fabs(v - Min) >= kEps) v -= Step;
        return v;
    };
    const double col0 = firstLine(colOrigin, along, colMin), row0 = firstLine(rowOrigin, up, rowMin);

    // 千鳥: the row at the start corner's side is never shifted.
    const double rowsExact = (rowMax - row0) / up;
    int32_t rows = int32_t(std::floor(rowsExact + kEps));
    if (rowsExact - rows > kEps) ++rows;
    // Rows are numbered from the low side, so with a start at the high side the last row is the
    // start row. Of 4 rows, 1 and 3 shift and row 4 stays; of 5, rows 2 and 4 shift and row 5
    // stays.
    const bool shiftOdd = rows % 2 == 0 && maxFirst;
    std::vector<TRoplBoardRect> rects;
    int32_t rowNo = 0;
    for (double r = row0; r < rowMax - kEps && rowNo < 10000; r += up) {
        ++rowNo;
        const bool shifted = O.Type == 1 && (shiftOdd ? rowNo % 2 == 1 : rowNo % 2 == 0);
        // The shift goes toward the low side, so the row still begins at or before colMin and
        // leaves no gap there: a step of 910 moves it back by 455.
        double c = col0 - (shifted ? std::trunc(along / 2) : 0);
        for (int32_t n = 0; c < colMax - kEps && n < 10000; c += along, ++n) {
            TRoplBoardRect b;
            // When the eave runs in y the rows step along x, so r and c change places.
            if (alongX) b = {0, c, r, c + along, r + up};
            else b = {0, r, c, r + up, c + along};
            rects.push_back(b);
        }
    }
    if (!rects.empty() && CutRoplPieces(building, Kind, Section, rects, ExtraByte, keta, FaceIndex, direction,
                                        O.Orientation, face.Floor) > 0)
        changed = true;
    return changed;
}
