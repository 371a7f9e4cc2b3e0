/*
 * Looks for members that lie outside any region of their kind, items that lack a number, floor and
 * roof panels with too many outline points, and braces that run into insulation. Each check walks
 * a model table, passes over the records it does not judge and hands the rest to ReportError with
 * a table base plus the record's number and a plan point to show. The checks pass nothing to one
 * another, so none depends on another having run. DeclareRegionSteps ties each of them to the
 * error kind it reports. The model tables count from 1, the insulation list from 0.
 */
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"
#include "model/access/master_code_check.h"

namespace {

// The base tells the tables apart in a reported number: joist 12 becomes 5000012, ledger 12
// becomes 11000012. The closest bases lie 1000000 apart, so an ID has to stay below that or it
// reads as an item of the next table.
constexpr Integer cFloorPanelBase = 9000000;
constexpr Integer cJoistBase = 5000000, cLedgerBase = 11000000, cRoofPanelBase = 14000000, cInsulationBase = 23000000;
constexpr Integer cBraceBase = 10000000;
constexpr Integer cRegionBase = 17000000, cRoofFaceBase = 18000000, cWallBase = 19000000;

// The region kind a joist of that type belongs in; 0 for none.
Byte RegionKindOfJoist(Byte Type) {
    // Type 2 and the types above 3 fall through to 0, which makes CheckJoistRegions leave the
    // member out instead of reporting it.
    if (Type == 0 || Type == 1) return kKindJoistArea;
    if (Type == 3) return kKindCeilingJoistArea;
    return 0;
}

// Tries the regions in table order and stops at the first one of the right kind and floor that
// holds the point. Kind and floor are compared first, so the outline is built only for regions
// that can match.
bool InRegionOfKind(const BuildingModel& Building, const TPoint2D& P, int Floor, Byte Kind) {
    const auto& regions = Building.KerabaAreas;
    for (int32_t i = 1; i <= regions.Count(); ++i) {
        const TKerabaAreaRec& r = regions[i];
        const Byte own = r.OwnKind;
        const Integer floor = r.Floor;
        if (own != Kind || floor != Floor) continue;
        const Integer count = r.PointCount;  // points 0..n, the last closing the outline
        // The clamp keeps k within 0..50 whatever count is stored. A count of 4 means four corners
        // and five points read, 0..4; fewer than three corners enclose nothing.
        const int n = std::clamp<int>(count, 0, 50);
        if (n < 3) continue;
        std::vector<TPoint2D> ring;
        for (int k = 0; k <= n; ++k) {
            const TPoint3D q = r.Points[size_t(k)];
            ring.push_back({q.X, q.Y});
        }
        // The ring holds n + 1 points, but the call gets the number of corners, without the
        // closing point. Any nonzero answer counts, so a point on the outline is accepted too.
        if (Poly_PointInside(P, ring.data(), n) != 0) return true;
    }
    return false;
}

}  // namespace

void CheckJoistRegions(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "根太・天井根太領域未設定");
    // Joists and ledgers share this test, and the midpoint alone decides. A joist from 0 to 4000
    // in a region that ends at 2500 passes, since 2000 is inside; in a region that ends at 1500 it
    // is reported.
    auto check = [&](Byte Type, Byte Floor, const TSegment2D& Line, Integer Member) {
        const Byte kind = RegionKindOfJoist(Type);
        if (kind == 0) return;
        const TPoint2D mid = Pt_Mid(Line.P1, Line.P2);
        if (!InRegionOfKind(A.Building, mid, Floor, kind))
            ReportError(A.Errors, cErrorKindJoistRegionNotSet, Floor, Member, 0, mid);
    };
    auto& joists = A.Building.Joists;
    for (int32_t i = 1; i <= joists.Count(); ++i) {
        const TJoistRec j = joists[i];
        check(j.JoistType, j.Floor, j.Line, j.ID + cJoistBase);
    }
    auto& ledgers = A.Building.JoistLedgers;
    for (int32_t i = 1; i <= ledgers.Count(); ++i) {
        const TJoistLedgerRec l = ledgers[i];
        // The ledger's type goes through the same mapping as a joist's, so type 3 is looked for in
        // ceiling joist regions. The different base keeps the ledger apart from the joist with the
        // same ID.
        check(l.Attr43, l.Floor, l.Line, l.ID + cLedgerBase);  // Attr43: the ledger's type
    }
}

namespace {

// Gives n + 1 points with the closing one included. A count of 0 still yields one point, so
// callers have to test the size before they treat the result as an area.
std::vector<TPoint2D> RegionRing(const TKerabaAreaRec& R) {
    const Integer count = R.PointCount;  // points 0..n, the last closing the outline
    const int n = std::clamp<int>(count, 0, 50);
    std::vector<TPoint2D> ring;
    for (int k = 0; k <= n; ++k) {
        const TPoint3D q = R.Points[size_t(k)];
        ring.push_back({q.X, q.Y});
    }
    return ring;
}

bool InsideRing(const TPoint2D& P, const std::vector<TPoint2D>& Ring) {
    // Four points are the least that make an area: three corners and the closing point. The size
    // test comes first, so a shorter ring is never handed on.
    return Ring.size() >= 4 && Poly_PointInside(P, Ring.data(), int32_t(Ring.size() - 1)) != 0;
}

// A region holds a member of its kind: joists of its types, and for a joist
// region also joist ledgers, whose midpoint lies inside or on its outline.
bool RegionHoldsMembers(const BuildingModel& Building, const TKerabaAreaRec& R, const std::vector<TPoint2D>& Ring) {
    const Byte own = R.OwnKind;
    const Integer floor = R.Floor;
    // A region of another kind counts as empty, so CheckNumbersNotSet does not ask for its number.
    if (own != kKindJoistArea && own != kKindCeilingJoistArea) return false;
    const auto& joists = Building.Joists;
    for (int32_t i = 1; i <= joists.Count(); ++i) {
        const TJoistRec j = joists[i];
        const TSegment2D line = j.Line;
        // Floor and type are compared before the outline test, which is the costly part when every
        // unnamed region runs through all joists.
        if (j.Floor == floor && RegionKindOfJoist(j.JoistType) == own && InsideRing(Pt_Mid(line.P1, line.P2), Ring))
            return true;
    }
    // Ledgers count for joist regions only; a ceiling joist region is decided by its joists alone.
    if (own != kKindJoistArea) return false;
    const auto& ledgers = Building.JoistLedgers;
    for (int32_t i = 1; i <= ledgers.Count(); ++i) {
        const TJoistLedgerRec l = ledgers[i];
        const TSegment2D line = l.Line;
        if (l.Floor == floor && InsideRing(Pt_Mid(line.P1, line.P2), Ring)) return true;
    }
    return false;
}

}  // namespace

// Regions, roof faces and walls carry their number as their name; only those
// that carry members need one.
void CheckNumbersNotSet(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "番号未設定");
    const BuildingModel& m = A.Building;
    for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
        const TKerabaAreaRec r = m.KerabaAreas[i];
        // The name is tested first, since the search for members runs through whole tables and is
        // needed only for unnamed regions.
        if (!r.Name.empty()) continue;
        const std::vector<TPoint2D> ring = RegionRing(r);
        if (!RegionHoldsMembers(m, r, ring)) continue;
        // RegionHoldsMembers says yes only through InsideRing, which wants four points or more, so
        // n is at least 3 here and the label point has an area to lie in.
        const int n = int(ring.size()) - 1;
        ReportError(A.Errors, cErrorKindNumberNotSet, static_cast<Byte>(r.Floor), r.ID + cRegionBase, 0,
                    Poly_LabelPoint(n, ring.data(), 0));
    }
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (!f.Name.empty() || f.Layer != 1) continue;
        // A roof face needs a number only once a panel of kind kKindNojiGohan refers to it by its
        // FaceNo. The loop ends with the first such panel.
        bool boarded = false;
        for (int32_t k = 1; k <= m.Ropl.Count() && !boarded; ++k) {
            const TRoplRec p = m.Ropl[k];
            boarded = p.Kind == kKindNojiGohan && p.FaceNo == f.FaceNo;
        }
        const Integer count = f.PointCount;
        const int n = std::clamp<int>(count, 0, 50);
        // Without a point there is nowhere to put the mark, so a face with an empty outline is
        // passed over even if it is boarded.
        if (!boarded || n < 1) continue;
        std::vector<TPoint2D> pts;
        for (int k = 0; k < n; ++k) pts.push_back(f.Outline[size_t(k)]);
        // Reported by FaceNo, the same number the panels use to refer to the face, not by its
        // place in the table.
        ReportError(A.Errors, cErrorKindNumberNotSet, f.Floor, f.FaceNo + cRoofFaceBase, 0,
                    Poly_LabelPoint(n, pts.data(), 0));
    }
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (!w.Name.empty() || w.WallType != kWallGable) continue;
        // A gable wall is asked for its number only if a frame member of one of the two kinds
        // belongs to it through WallID. Unnamed gable walls without such members pass.
        bool framed = false;
        for (int32_t k = 1; k <= m.Hagara.Count() && !framed; ++k) {
            const THagaraRec h = m.Hagara[k];
            framed = h.WallID == w.ID && (h.FrameKind == kFrameKirizumaMabashira || h.FrameKind == kFrameAtamaTsunagi);
        }
        if (framed) ReportError(A.Errors, cErrorKindNumberNotSet, w.FloorLo, w.ID + cWallBase, 0, Pt_Mid(w.P1, w.P2));
    }
}

// The roof panels carry their number as their name.
void CheckRoofPlywoodNumbers(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "野地合板名称なし");
    auto& panels = A.Building.Ropl;
    for (int32_t i = 1; i <= panels.Count(); ++i) {
        const TRoplRec r = panels[i];
        if (r.Kind != kKindNojiGohan || !r.Name.empty()) continue;
        const int count = r.PointCount;
        const int n = std::clamp(count, 0, 20);
        std::vector<TPoint2D> pts;
        for (int k = 0; k < n; ++k) pts.push_back(r.Outline[size_t(k)]);
        // A panel without points is still reported, at a default point, because the missing name
        // matters more than the place. Poly_LabelPoint is then not called with an empty outline.
        const TPoint2D P = n > 0 ? Poly_LabelPoint(n, pts.data(), 0) : TPoint2D{};
        ReportError(A.Errors, cErrorKindRoofPlywoodNoNumber, r.Floor, r.ID + cRoofPanelBase, 0, P);
    }
}

void CheckRoofPlywoodPoints(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "野地合板加工点数オーバー");
    auto& panels = A.Building.Ropl;
    for (int32_t i = 1; i <= panels.Count(); ++i) {
        const TRoplRec r = panels[i];
        // The count is a signed byte of the record; the outline holds 20.
        const int count = static_cast<signed char>(r.PointCount);
        // Eight points are still accepted and nine are reported. Zero and negative counts drop out
        // here as well, so n below lies between 9 and 20 and the reads stay within the outline.
        if (r.Kind != kKindNojiGohan || count <= 8) continue;
        const int n = std::min(count, 20);
        std::vector<TPoint2D> pts;
        for (int k = 0; k < n; ++k) pts.push_back(r.Outline[size_t(k)]);
        ReportError(A.Errors, cErrorKindRoofPlywoodPoints, r.Floor, r.ID + cRoofPanelBase, 0,
                    Poly_LabelPoint(n, pts.data(), 0));
    }
}

// Insulation pieces of the kinds 0..2 carry their number as their name.
void CheckInsulationNumber(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "断熱材名称なし");
    const auto& list = A.Building.Lists.DanNet;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDanNet& d = list.GetItem(i);
        // The test for an empty outline has to come before the next line, which reads the first
        // point.
        if (d.PieceKind > 2 || !d.Name.empty() || d.Outline.empty()) continue;
        // The box grows from the first point, and its centre marks the piece. An outline that
        // spans 0..4000 by 0..3000 is marked at (2000, 1500), which for an L shape may lie beside
        // the piece itself.
        TPoint2D lo{d.Outline[0].X, d.Outline[0].Y}, hi = lo;
        for (const TPoint3D& q : d.Outline) {
            lo = {std::min(lo.X, q.X), std::min(lo.Y, q.Y)};
            hi = {std::max(hi.X, q.X), std::max(hi.Y, q.Y)};
        }
        ReportError(A.Errors, cErrorKindInsulationNoNumber, d.Storey, d.ID + cInsulationBase, 0, Pt_Mid(lo, hi));
    }
}

// Rebuilds each panel as a rectangle, adds the openings that cut it, lets the face list trace what
// remains and counts the corners of that shape. The stored outline serves only to place the mark.
void CheckFloorPlywoodPoints(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "床合板加工点数オーバー");
    const BuildingModel& m = A.Building;
    TList_Face3D faces;
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        const TFlplRec p = m.Floors[i];
        double level = 0;
        if (!LevelHeightOf(A.Building, p.Floor, level)) continue;
        const TPoint2D c1 = p.Layout1, c2 = p.Layout2;
        std::array<TPoint2D, 5> rect{};
        RectOutline(c1, c2, std::span<TPoint2D>(rect), true);
        // Z gives the underside and the thickness is added upwards. With a level of 5000, Z 100
        // and thickness 240 the panel fills 5100..5340, so an opening at 5200 can cut it and one
        // at 5400 cannot.
        const double h1 = level + p.Z, h2 = h1 + p.Thickness;
        faces.Clear();
        TList_Point2D ring;
        ring.AddPoints(rect.data(), 5);
        faces.AddPoints2D(ring, 0, 0);
        for (int32_t o = 1; o <= m.FloorOpenings.Count(); ++o) {
            const TFloorOpeningRec r = m.FloorOpenings[o];
            double oLevel = 0;
            if (!LevelHeightOf(A.Building, r.Floor, oLevel)) continue;
            const double ho = oLevel + r.Z;
            // Both bounds include the tolerance, so an opening that lies exactly at the underside
            // or the upper face still counts.
            if (!LessEqEps(h1, ho, cCheckEps) || !LessEqEps(ho, h2, cCheckEps)) continue;
            const Integer count = r.PointCount;
            const int n = std::clamp<int>(count, 0, 10);
            if (n < 3) continue;
            std::vector<TPoint2D> pts;
            for (int k = 0; k <= n; ++k) pts.push_back(r.Outline[size_t(k)]);
            // It cuts the panel with an edge along an axis reaching into it.
            bool cuts = false;
            for (int k = 0; k < n && !cuts; ++k) {
                const TPoint2D a = pts[size_t(k)], b = pts[size_t(k + 1)];
                TPoint2D q1{}, q2{};
                // The angle is compared in tenths of a degree, so a multiple of 900 is an edge
                // along an axis; one at 45 degrees gives 450 and does not count. Only the yes or
                // no of Seg_Clip is used, not the clipped ends.
                cuts = RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y)) % 900 == 0 && Seg_Clip(c1, c2, a, b, q1, q2);
            }
            // An opening must pass both tests: an edge along an axis that reaches the panel, and a
            // real overlap of the two areas. Both outlines go in with their closing point, hence 5
            // and n + 1.
            if (!cuts || Poly_Overlap(rect.data(), 5, pts.data(), n + 1) == 0) continue;
            TList_Point2D hole;
            // The points go in from last to first, so the opening's ring runs against its stored
            // direction when it joins the panel's ring.
            for (auto it = pts.rbegin(); it != pts.rend(); ++it) hole.AddPoint(it->X, it->Y, 0);
            faces.AddPoints2D(hole, 0, 0);
        }
        // With the panel's own ring alone in the list, nothing cuts it and it keeps its four
        // corners.
        if (faces.Count() < 2) continue;
        faces.TraceRegions(0, 0, -1);
        // Only a panel left in one piece is judged. The ring includes its closing point, so a
        // notch in one corner gives seven points and six corners, which is reported; five corners
        // still pass.
        if (faces.Count() != 1 || faces.Face(0).Count() - 1 <= 5) continue;
        const std::vector<TPoint2D> outline = ClosedFloorPanelRing(m.Floors.Par(i));
        const int corners = std::max<int>(0, int(outline.size()) - 1);
        // Without a stored outline the mark goes to the middle of the layout rectangle.
        const TPoint2D at = corners > 0 ? Poly_LabelPoint(corners, outline.data(), 0) : Pt_Mid(c1, c2);
        ReportError(A.Errors, cErrorKindFloorPlywoodPoints, p.Floor, p.ID + cFloorPanelBase, 0, at);
    }
}

namespace {

// The thickness an insulation master code names (sheet 3); 0 without masters
// or row, so the piece is then taken as its top alone.
double InsulationThickness(Integer Code) { return SizeRowInner100(3, Code); }

}  // namespace

// Compares each brace with the insulation pieces in height first and in plan second. The search
// stops at the first clash, so a brace is reported once however many pieces it meets.
void CheckBraceInsulation(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "火打ちと断熱材の干渉");
    const BuildingModel& m = A.Building;
    const auto& pieces = m.Lists.DanNet;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        const THiuchiRec h = m.Hiuchi[i];
        double level = 0;
        if (!LevelHeightOf(A.Building, h.Floor, level)) continue;
        std::array<TPoint2D, 10> ring{};
        std::array<TPoint2D, 2> line{};
        Integer n = 0;
        BuildHiuchiShapeSimple(m, i, 1, 0, n, std::span<TPoint2D>(ring), std::span<TPoint2D>(line));
        // Drop leads from the level to the middle of the brace, and half the depth leads back up
        // to its top. With level 30000, drop 500 and depth 900 the top is 29950 and the brace
        // reaches down to 29050.
        const double depth = h.Depth2, top = level - h.Drop + depth / 2;
        bool clash = false;
        for (int32_t k = 0; k < pieces.Count() && !clash; ++k) {
            const TDanNet& d = pieces.GetItem(k);
            if (d.PieceKind > 2 || d.Outline.empty()) continue;
            double pieceLevel = 0;
            if (!LevelHeightOf(A.Building, d.Storey, pieceLevel)) continue;
            const double pieceTop = pieceLevel + d.Height, thickness = InsulationThickness(d.MatValues[0]);
            // The height test spares the plan outline and the polygon test for pieces that lie
            // wholly above or below the brace.
            if (!TopDepthRangesOverlap(top, depth, pieceTop, thickness)) continue;
            std::vector<TPoint2D> plan;
            plan.reserve(d.Outline.size());
            for (const TPoint3D& q : d.Outline) plan.push_back({q.X, q.Y});
            // The builder's n leaves out the closing point, so n + 1 points of the ring are
            // passed.
            clash = Poly_Overlap(ring.data(), n + 1, plan.data(), int32_t(plan.size())) != 0;
        }
        const TPoint2D p1 = h.Line.P1, p2 = h.Line.P2;
        if (clash) ReportError(A.Errors, cErrorKindHiuchiInsulation, h.Floor, h.ID + cBraceBase, 0, Pt_Mid(p1, p2));
    }
}

// Each step names its function and the kinds it can report. A check that starts to report another
// kind needs that kind added to its list here.
void DeclareRegionSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckJoistRegions", CheckJoistRegions, {cErrorKindJoistRegionNotSet}));
    Steps.push_back(ErrorCheckStep("CheckNumbersNotSet", CheckNumbersNotSet, {cErrorKindNumberNotSet}));
    Steps.push_back(
        ErrorCheckStep("CheckRoofPlywoodNumbers", CheckRoofPlywoodNumbers, {cErrorKindRoofPlywoodNoNumber}));
    Steps.push_back(ErrorCheckStep("CheckRoofPlywoodPoints", CheckRoofPlywoodPoints, {cErrorKindRoofPlywoodPoints}));
    Steps.push_back(ErrorCheckStep("CheckInsulationNumber", CheckInsulationNumber, {cErrorKindInsulationNoNumber}));
    Steps.push_back(ErrorCheckStep("CheckFloorPlywoodPoints", CheckFloorPlywoodPoints, {cErrorKindFloorPlywoodPoints}));
    Steps.push_back(ErrorCheckStep("CheckBraceInsulation", CheckBraceInsulation, {cErrorKindHiuchiInsulation}));
}
