/*
 * Joins a wall board to the neighbour facing it across a gap, and works out the stud lines of a
 * board. ComposeWallBoards brings the outlines into the section frame of A-B, picks the edge
 * nearest the click and the facing edge of another board, merges the two and takes the result
 * back. It then looks in gMastData for a sheet that covers the larger board and deletes the
 * partner. RebuildBoardStudLines stands apart and replaces JointLines from the members given.
 * Outlines are handled as closed rings in which edge i runs from point i to i + 1.
 */
#include "model/edits/wall_board_joining.h"

#include <cmath>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/masters/timber_stock.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/board_labels.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/section_frame.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "platform/dialogs.h"
#include "model/access/master_code_check.h"

const char* const cBoardJoinFailed = "合成できませんでした";

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kStudMargin = 8250;  // 82.5 mm

TPoint2D P2(const TPoint3D& p) { return {p.X, p.Y}; }

std::vector<TPoint3D> Points(const TList_Point3D& l) {
    std::vector<TPoint3D> v;
    for (int32_t i = 0; i < l.Count(); ++i) v.push_back(l.Item(i));
    return v;
}

// Makes a closed ring counter-clockwise in plan; the edge index follows.
void MakeCounterClockwise(TList_Point3D& ring, Integer& edge) {
    const int32_t n = ring.Count();
    if (n < 4 || PolygonTurnSign(ring.Items(), n - 1) != -1) return;
    TList_Point3D r;
    for (int32_t i = n - 1; i >= 0; --i) {
        const TPoint3D p = ring.Item(i);
        r.AddPoint(p.X, p.Y, p.Z, ring.Tag(i));
    }
    ring.Assign(r);
    // Edge i ran from point i to i + 1; reversed, it starts at n - 2 - i. In a ring of 5 points
    // edge 0 becomes edge 3.
    edge = (n - 2) - edge;
}

// One distance for each point, all zero but that of the edge to move; edge must be a valid index
// in ring.
void OffsetOneEdge(TList_Point3D& ring, Integer edge, Double d) {
    std::vector<double> dist(static_cast<size_t>(std::max(ring.Count(), 1)), 0.0);
    dist[static_cast<size_t>(edge)] = d;
    ring.InflateAry2D3(dist);
}

bool OnSameLine(const TLine3D& a, const TLine3D& b) {
    for (const TPoint3D& p : {b.P1, b.P2}) {
        const Double d = SignedDistancePointLine(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, p.X, p.Y);
        if (!EqualEps(d, 0, kEps)) return false;
    }
    return true;
}

TBox3D BoxOf(const TList_Point3D& l) {
    TBox3D b;
    l.Extent(b);
    return b;
}

Extended SheetValue(int sheet, Integer code) { return SizeRowInner100(sheet, code); }

struct TFit {
    bool Found = false;
    Integer Width = 0, Length = 0;
    Double R1 = 2147483647.0, R2 = 2147483647.0;
};

}  // namespace

std::string WallBoardKindName(Byte Kind) {
    switch (Kind) {
        case kPieceOuterWall:
            return "外壁面材";
        case kPieceOpeningWall:
            return "開口外壁面材";
        case kPieceBalconyWall:
            return "ﾊﾞﾙｺﾆｰ外壁面材";
        case kPieceGableWall:
            return "外壁面材";
        default: return {};
    }
}

// The limit shrinks to the best distance so far, and a tie goes to the later edge: a point on the
// corner of edges 1 and 2 gives 2. With no edge within SearchDist the answer is -1.
Integer NearestOutlineEdge(const TList_Point3D& Outline, const TPoint2D& Point, Double SearchDist) {
    Double best = SearchDist;
    Integer result = -1;
    for (int32_t i = 0; i + 1 < Outline.Count(); ++i) {
        const TPoint3D a = Outline.Item(i), b = Outline.Item(i + 1);
        const Double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, Point.X, Point.Y);
        if (LessEqEps(d, best, kEps)) {
            best = d;
            result = i;
        }
    }
    return result;
}

// The edge must be parallel to the given one and meet it within SearchDist, but the choice goes by
// distance from Point, so on a stepped partner the edge opposite the click wins. Dist is left at
// SearchDist when -1 is returned.
Integer FacingEdge(const TPoint2D& EdgeStart, const TPoint2D& EdgeEnd, const TList_Point3D& Partner, Double& Dist,
                   const TPoint2D& Point, Double SearchDist) {
    Dist = SearchDist;
    Integer result = -1;
    for (int32_t i = 0; i + 1 < Partner.Count(); ++i) {
        const TPoint2D a = P2(Partner.Item(i)), b = P2(Partner.Item(i + 1));
        if (!ParallelSegmentsMeet2D(EdgeStart, EdgeEnd, a, b, SearchDist + kEps, kEps, 4)) continue;
        const Double d = DistancePointSegment(a.X, a.Y, b.X, b.Y, Point.X, Point.Y);
        if (LessEqEps(d, Dist, kEps)) {
            Dist = d;
            result = i;
        }
    }
    return result;
}

// Detects a side broken by a notch, where two edges lie on one line. The join refuses such a side,
// as moving one of the edges would leave the other behind. An edge out of range gives false.
bool EdgeHasCollinearTwin(Integer Edge, const TList_Point3D& Outline) {
    if (Edge < 0 || Edge + 1 >= Outline.Count()) return false;
    const TPoint3D a = Outline.Item(Edge), b = Outline.Item(Edge + 1);
    for (int32_t i = 0; i + 1 < Outline.Count(); ++i) {
        if (i == Edge) continue;
        const TPoint3D p = Outline.Item(i), q = Outline.Item(i + 1);
        if (EqualEps(SignedDistancePointLine(a.X, a.Y, b.X, b.Y, p.X, p.Y), 0, kEps) &&
            EqualEps(SignedDistancePointLine(a.X, a.Y, b.X, b.Y, q.X, q.Y), 0, kEps))
            return true;
    }
    return false;
}

// Closes the gap by moving each edge half of it outward, unites the rings, then draws back what
// still lies on the middle line. With a gap of 600 both edges move 300; where one board reaches
// past the other, that part of its edge goes back 300 to where it was. Out is cleared before the
// outlines are copied, so they must not be faces of Out. On true, Face(0) exists.
bool MergeOutlinesAcrossGap(const TList_Point3D& Outline1, Integer Edge1, const TList_Point3D& Outline2,
                            Integer Edge2, TList_Face3D& Out) {
    Out.Clear();
    TList_Point3D o1 = Outline1, o2 = Outline2;
    if (Edge1 < 0 || Edge1 + 1 >= o1.Count() || Edge2 < 0 || Edge2 + 1 >= o2.Count()) return false;
    // The signs of the offsets below mean outward or inward only while both rings turn the same
    // way.
    MakeCounterClockwise(o1, Edge1);
    MakeCounterClockwise(o2, Edge2);
    const TPoint3D a1 = o1.Item(Edge1), b1 = o1.Item(Edge1 + 1);
    const TPoint3D a2 = o2.Item(Edge2), b2 = o2.Item(Edge2 + 1);
    const Double g = std::fabs(SignedDistancePointLine(a1.X, a1.Y, b1.X, b1.Y, a2.X, a2.Y));
    TList_Line3D joint;
    for (const auto& [p, q] : {std::pair{a1, b1}, std::pair{a2, b2}}) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        OffsetSegment2D(p.X, p.Y, q.X, q.Y, -g / 2, x1, y1, x2, y2);
        joint.AddSegment(x1, y1, 0, x2, y2, 0, 0);
    }
    joint.MergeParallel(true);
    OffsetOneEdge(o1, Edge1, g / 2);
    OffsetOneEdge(o2, Edge2, g / 2);
    // The union is worked in plan; every point of the result takes this height from the first
    // outline.
    const Double w = o1.Count() > 0 ? o1.Item(0).Z : 0;
    Out.AddPoints(o1, 0);
    Out.AddPoints(o2, 0);
    Out.Combine(false);
    // Clockwise faces are the holes of the union and are dropped, from the back so that the
    // indexes still to come stay valid.
    for (int32_t f = Out.Count() - 1; f >= 0; --f)
        if (PolygonTurnSign(Out.Face(f).Items(), Out.Face(f).Count() - 1) == -1) Out.Delete(f);
    for (int32_t f = 0; f < Out.Count(); ++f) {
        TList_Point3D& face = Out.Face(f);
        std::vector<double> dist(static_cast<size_t>(face.Count()), 0.0);
        bool any = false;
        for (int32_t e = 0; e + 1 < face.Count(); ++e) {
            const TPoint2D p = P2(face.Item(e)), q = P2(face.Item(e + 1));
            for (int32_t j = 0; j < joint.Count(); ++j) {
                const TLine3D l = joint.Item(j);
                if (ParallelSegmentsMeet2D(P2(l.P1), P2(l.P2), p, q, kEps, kEps, 4)) {
                    dist[static_cast<size_t>(e)] = -g / 2;
                    any = true;
                }
            }
        }
        if (any) face.InflateAry2D3(dist);
        for (int32_t k = 0; k < face.Count(); ++k) {
            TPoint3D p = face.Item(k);
            p.Z = w;
            face.SetItem(k, p);
        }
    }
    return Out.Count() > 0;
}

// Takes M off V until no more than M is left: 2500 with M at 1000 goes to 1500, then to 500. A V
// below M comes back as it is, and V equal to M gives 0.
Double Remainder(Double V, Double M) {
    // "余り算の結果が危険です", absorbed; a negative board would never end the steps.
    if (IsZeroEps(M) || !(M > 0)) return 0;
    if (LessEps(V, M, kEps)) return V;
    Double r = V - M;
    // A million boards' width is no wall's: its whole boards go at once.
    if (r > 1e6 * M) r = M + std::fmod(r, M);
    while (LessEps(M, r, kEps)) r -= M;
    return r;
}

// Returns 0 for a sheet used upright, 1 for one turned and -1 for none, when the out codes are
// left untouched. Turned is preferred only when it has the wanted width code and upright has not.
Integer MatchBoardMaster(Integer MasterKind, Integer WidthCode, Integer Material, Integer LastSelector,
                         Double BoardWidth, Double BoardHeight, Integer& OutWidthCode, Integer& OutLengthCode) {
    TFit up, turned;
    auto consider = [&](TFit& fit, const TMastData& row, Double w, Double h, Double bw, Double bh) {
        // A fit of the wanted width is not given up for another width. The reverse is not
        // automatic: a row of the wanted width must still pass the remainder tests below.
        if (fit.Found && fit.Width == WidthCode && row.Width != WidthCode) return;
        if (!LessEqEps(bw, w, kEps)) return;
        // The board is no larger than the sheet here, so a remainder is 0 for an exact fit and
        // otherwise the board's own size. For a board of 9000 by 24000, a sheet of 10000 by 30000
        // gives 9000 and 24000; a later one of 10000 by 24000 gives 9000 and 0 and replaces it.
        // Among sheets larger both ways the first row stays.
        const Double r1 = Remainder(bw, w);
        if (!LessEqEps(r1, fit.R1, kEps) || !LessEqEps(bh, h, kEps)) return;
        const Double r2 = Remainder(bh, h);
        if (!LessEps(r2, fit.R2, kEps)) return;
        fit = {true, row.Width, row.Height, r1, r2};
    };
    if (gMastData) {
        for (int i = 0; i < gMastData->Count(); ++i) {
            const TMastData& row = *gMastData->Get(i);
            if (row.Position != MasterKind || (row.Standard != 1 && row.Standard != 3)) continue;
            if (row.Material != Material || row.Choice != LastSelector) continue;
            const Double w = static_cast<Double>(SheetValue(1, row.Width));
            const Double h = static_cast<Double>(SheetValue(2, row.Height));
            consider(up, row, w, h, BoardWidth, BoardHeight);
            consider(turned, row, w, h, BoardHeight, BoardWidth);
        }
    }
    const TFit* pick = nullptr;
    Integer result = -1;
    if (!(up.Found && up.Width == WidthCode) && turned.Found && turned.Width == WidthCode) {
        pick = &turned;
        result = 1;
    } else if (up.Found) {
        pick = &up;
        result = 0;
    } else if (turned.Found) {
        pick = &turned;
        result = 1;
    }
    if (pick != nullptr) {
        OutWidthCode = pick->Width;
        OutLengthCode = pick->Length;
    }
    return result;
}

// Gives the first size problem among the rows a match would weigh; an empty string means that none
// was found or that no master is loaded.
std::string BoardMasterSizeProblem(Integer MasterKind, Integer Material, Integer LastSelector, const std::string& Cannot) {
    if (!gMastData) return {};
    for (int i = 0; i < gMastData->Count(); ++i) {
        const TMastData& row = *gMastData->Get(i);
        // The rows MatchBoardMaster weighs.
        if (row.Position != MasterKind || (row.Standard != 1 && row.Standard != 3)) continue;
        if (row.Material != Material || row.Choice != LastSelector) continue;
        const std::string of = "部材マスター（MastData.CSV）の番号" + std::to_string(row.Code) + "の行の";
        if (std::string p = SizeRowProblem(1, row.Width, of + "幅", Cannot); !p.empty()) return p;
        if (std::string p = SizeRowProblem(2, row.Height, of + "せい", Cannot); !p.empty()) return p;
    }
    return {};
}

std::string WallBoardJoinSizeProblem(const BuildingModel& Building, Integer BoardIndex, const std::string& Cannot) {
    const auto& boards = Building.Lists.Gohan;
    if (BoardIndex < 0 || BoardIndex >= boards.Count()) return {};
    const TGohan& board = boards.GetItem(BoardIndex);
    return BoardMasterSizeProblem(cBoardMasterKind, board.MatValues[0], board.MatValues[3], Cannot);
}

// Returns the index of the joined board, or -1. Each -1 comes before the first write, so a refused
// join leaves the model as it was. BoardIndex must be valid on entry.
Integer ComposeWallBoards(BuildingModel& Building, Integer BoardIndex, bool ShowMessageFlag, const TPoint2D& A,
                          const TPoint2D& B, const TPoint3D& Clicked) {
    auto& boards = Building.Lists.Gohan;
    TGohan& board = boards.GetItem(BoardIndex);
    TList_Point3D copy = ClosedOutlineRing(board.Outline);
    OutlineToSectionFrame(copy, copy, A, B);
    const TPoint3D q = ToSectionFrame(Clicked, A, B);
    const TPoint2D point{q.X, q.Y};
    const Integer edge = NearestOutlineEdge(copy, point, cBoardJoinDistance);
    if (edge < 0 || EdgeHasCollinearTwin(edge, copy)) return -1;
    const TPoint2D e1 = P2(copy.Item(edge)), e2 = P2(copy.Item(edge + 1));
    Integer partner = -1, partnerEdge = -1;
    Double best = cBoardJoinDistance;
    TList_Point3D partnerCopy;
    for (int32_t i = 0; i < boards.Count(); ++i) {
        if (i == BoardIndex) continue;
        const TGohan& o = boards.GetItem(i);
        // Boards in another wall plane could seem adjacent once flattened into the section frame,
        // so the base lines are compared first.
        if (!IsWallBoardKind(o.PieceKind) || !OnSameLine(board.BaseLine, o.BaseLine)) continue;
        TList_Point3D c = ClosedOutlineRing(o.Outline);
        OutlineToSectionFrame(c, c, A, B);
        Double d = 0;
        const Integer f = FacingEdge(e1, e2, c, d, point, cBoardJoinDistance);
        if (f >= 0 && LessEqEps(d, best, kEps)) {
            best = d;
            partner = i;
            partnerEdge = f;
            partnerCopy.Assign(c);
        }
    }
    if (partner < 0 || EdgeHasCollinearTwin(partnerEdge, partnerCopy)) return -1;
    TList_Face3D faces;
    if (!MergeOutlinesAcrossGap(copy, edge, partnerCopy, partnerEdge, faces)) return -1;

    TList_Point3D merged;
    OutlineFromSectionFrame(faces.Face(0), merged, A, B);
    board.Outline = Points(merged);
    // This refers into boards, so all that is needed from the partner is read before it is deleted
    // at the end.
    const TGohan& other = boards.GetItem(partner);
    board.JointLines.insert(board.JointLines.end(), other.JointLines.begin(), other.JointLines.end());

    TList_Point3D s1 = ClosedOutlineRing(board.Outline2), s2 = ClosedOutlineRing(other.Outline2);
    OutlineToSectionFrame(s1, s1, A, B);
    OutlineToSectionFrame(s2, s2, A, B);
    // The second outlines are joined about the same click. If either has no edge near it, or the
    // merge fails, the board keeps its own Outline2.
    const Integer n1 = NearestOutlineEdge(s1, point, cBoardJoinDistance);
    const Integer n2 = NearestOutlineEdge(s2, point, cBoardJoinDistance);
    TList_Face3D second;
    if (n1 >= 0 && n2 >= 0 && MergeOutlinesAcrossGap(s1, n1, s2, n2, second)) {
        TList_Point3D back;
        OutlineFromSectionFrame(second.Face(0), back, A, B);
        board.Outline2 = Points(back);
    }

    TList_Point3D frame;
    BoardFrameOutline(board.Outline, board.BaseLine, frame);
    const TBox3D box = BoxOf(frame);
    Integer w = board.MatValues[1], l = board.MatValues[2];
    const Integer fit = MatchBoardMaster(cBoardMasterKind, board.MatValues[1], board.MatValues[0], board.MatValues[3],
                                         box.Max.X - box.Min.X, box.Max.Y - box.Min.Y, w, l);
    if (fit == 0 || fit == 1) {
        board.MatValues[1] = w;
        board.MatValues[2] = l;
    }
    if (ShowMessageFlag) ShowMessage(WallBoardKindName(board.PieceKind) + "属性になりました");
    boards.Delete(partner);
    // Deleting a lower entry moves the board down by one: with the board at 5 and the partner at
    // 2, it is now at 4.
    return partner < BoardIndex ? BoardIndex - 1 : BoardIndex;
}

// Works with X along the base line and Y as the level, and appends to Out without clearing it.
// FrameOutline must already be in that frame.
bool BoardStudLines(const BuildingModel& Building, const TPoint3D& BaseStart, const TPoint3D& BaseEnd,
                    Integer BoardIndex, TList_Line3D& Out, const TStringList& Members,
                    const TList_Point3D& FrameOutline) {
    const TBox3D box = BoxOf(FrameOutline);
    const TList_Point3D ring = ClosedOutlineRing(Points(FrameOutline));
    std::vector<TPoint2D> ring2;
    for (int32_t i = 0; i < ring.Count(); ++i) ring2.push_back(P2(ring.Item(i)));
    TList_Face3D faces;
    faces.AddPoints(ring, 0);
    bool added = false;
    for (int i = 0; i < Members.Count(); ++i) {
        TBuzaiInfoRec d{};
        GetMemberInfo(Building, static_cast<Integer>(Members.Objects(i)), d);
        if (d.Kind != kKindColumn && d.Kind != kKindTuka && d.Kind != kKindMabashira &&
            d.Kind != kKindKirizumaMabashira) continue;
        const TPoint3D f = ToSectionFrame({d.P1.X, d.P1.Y, 0}, P2(BaseStart), P2(BaseEnd));
        const Double s = f.X;
        // Members near the sides are left out: on a board from 0 to 91000 only those between 8250
        // and 82750 count.
        if (!GreaterEps(s, box.Min.X + kStudMargin, kEps) || !LessEps(s, box.Max.X - kStudMargin, kEps)) continue;
        const TPoint3D l1{s, d.ZTopS, 0}, l2{s, d.ZTopE, 0};
        TList_Point3D rect;
        MemberOutline3D(l1, l2, rect, d.W);
        std::vector<TPoint2D> rect2;
        for (int32_t k = 0; k < rect.Count(); ++k) rect2.push_back(P2(rect.Item(k)));
        if (!rect2.empty() && (rect2.front().X != rect2.back().X || rect2.front().Y != rect2.back().Y))
            rect2.push_back(rect2.front());
        if (rect2.size() < 4 || ring2.size() < 4) continue;
        // The member's full width is tested, so one whose centre line misses the board can still
        // count.
        if (Poly_OverlapSingle(rect2.data(), static_cast<int32_t>(rect2.size()), ring2.data(),
                               static_cast<int32_t>(ring2.size())) == 0)
            continue;
        TList_Line3D line;
        line.AddSegment(l1, l2, BoardIndex);
        line.ClipByFaces(faces, false, true, false);
        line.MergeParallel(false);
        // Of a line cut into several pieces the first is kept. When clipping leaves nothing,
        // although the member's width overlaps the board, the whole line is used.
        const TLine3D piece = line.Count() > 0 ? line.Item(0) : TLine3D{l1, l2};
        Out.AddSegment(piece.P1, piece.P2, BoardIndex);
        added = true;
    }
    return added;
}

// Replaces all JointLines, including those taken over from a partner in a join. False means that
// no line was found and the list is now empty.
bool RebuildBoardStudLines(BuildingModel& Building, Integer BoardIndex, const TStringList& Members) {
    TGohan& board = Building.Lists.Gohan.GetItem(BoardIndex);
    TList_Point3D frame;
    BoardFrameOutline(board.Outline, board.BaseLine, frame);
    TList_Line3D studs;
    BoardStudLines(Building, board.BaseLine.P1, board.BaseLine.P2, BoardIndex, studs, Members, frame);
    TList_Line3D plan;
    for (int32_t i = 0; i < studs.Count(); ++i) {
        const TLine3D l = studs.Item(i);
        TPoint3D a, b;
        FromBoardFrame(board.BaseLine.P1, board.BaseLine.P2, l.P1, a, false);
        FromBoardFrame(board.BaseLine.P1, board.BaseLine.P2, l.P2, b, false);
        plan.AddSegment(a, b, studs.Tag(i));
    }
    plan.MergeParallel(true);
    board.JointLines.clear();
    for (int32_t i = 0; i < plan.Count(); ++i) board.JointLines.push_back(plan.Item(i));
    return !board.JointLines.empty();
}
