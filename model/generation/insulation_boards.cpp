/*
 * Splits, finds, outlines and names the pieces and boards attached to walls. Splitting cuts a
 * piece's outline with a line and turns the additional parts into list items of their own, while
 * naming letters the pieces of one group by height. A board keeps a base line beside its outline,
 * and its elevation and plan outlines are derived from the two on demand. The wall search is
 * shared by both lists and judges faces by base line directions alone.
 */
#include "model/generation/insulation_boards.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/text/text_helpers.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

// Pieces count as being on two faces when their base lines point different ways, opposite
// directions included; angles equal within 1e-4 are one face. The return value tells whether the
// wall has a piece at all.
template <class Piece>
bool PiecesOfWall(const TModelObjectList<Piece>& list, Integer wall, bool& bothFaces) {
    bothFaces = false;
    bool found = false;
    // -1 stands for no direction read yet.
    double reference = -1;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const Piece& p = list.GetItem(i);
        if (p.Wall != wall) continue;
        const double d = Pt_Angle(p.BaseLine.P1.X, p.BaseLine.P1.Y, p.BaseLine.P2.X, p.BaseLine.P2.Y);
        if (EqualEps(reference, -1, 1e-4L)) {
            reference = d;
        } else if (!EqualEps(d, reference, 1e-4L)) {
            bothFaces = true;
            return true;
        }
        found = true;
    }
    return found;
}

}  // namespace

bool TList_DanNet::Split(int32_t Position, const TPoint3D& P, const TPoint3D& Q) {
    TDanNet& piece = GetItem(Position);
    TList_Face3D faces;
    faces.AddPoints(TList_Point3D(piece.Outline.data(), static_cast<int32_t>(piece.Outline.size())), 0);
    if (faces.Count() == 0) return false;
    // faces is both input and result. A line that misses the piece leaves one face, and the piece
    // then stays unchanged.
    CutFacesByLine(faces, P, Q, 0, 0, faces);
    if (faces.Count() <= 1) return false;
    auto ring = [&](int32_t f) {
        const TList_Point3D& l = faces.Face(f);
        return std::vector<TPoint3D>(l.Items(), l.Items() + l.Count());
    };
    piece.Outline = ring(0);
    // Taken by value, since Add below works on the very list that holds piece. The first part
    // keeps its ID, Flags and Name; the others inherit the remaining fields, Group included.
    const TDanNet original = piece;
    for (int32_t f = 1; f < faces.Count(); ++f) {
        auto part = std::make_unique<TDanNet>(original);
        part->Outline = ring(f);
        part->ID = NextId();
        part->Flags = 0;
        part->Name.set("");
        TModelObjectList<TDanNet>::Add(std::move(part));
    }
    return true;
}

bool TList_DanNet::FindByWall(Integer Wall, bool& BothFaces) const { return PiecesOfWall(*this, Wall, BothFaces); }
bool TList_Gohan::FindByWall(Integer Wall, bool& BothFaces) const { return PiecesOfWall(*this, Wall, BothFaces); }

int32_t TList_Gohan::Add(Byte PieceKind, Byte Storey, Integer Wall, Integer SecondNo, Double Height,
                         const std::array<Integer, 4>& MatValues, Double Thickness, int32_t LastIndex,
                         std::span<const TPoint3D> Points, const TLine3D& BaseLine, const TList_Line3D* JointLines,
                         Integer Orientation) {
    // LastIndex is the last index to copy, not a count: 4 takes five points, -1 none. The test
    // precedes any change, so a throw leaves the list as it was.
    if (LastIndex >= static_cast<int32_t>(Points.size())) throw ERangeError("Range check error");
    auto g = std::make_unique<TGohan>();
    g->ID = NextId();
    g->PieceKind = PieceKind;
    g->Storey = Storey;
    g->Wall = Wall;
    g->SecondNo = SecondNo;
    g->Height = Height;
    g->MatValues = MatValues;
    g->Thickness = Thickness;
    for (int32_t i = 0; i <= LastIndex; ++i) g->Outline.push_back(Points[static_cast<size_t>(i)]);
    g->Outline2 = g->Outline;
    g->BaseLine = BaseLine;
    if (JointLines)
        for (int32_t i = 0; i < JointLines->Count(); ++i) g->JointLines.push_back(JointLines->Items()[i]);
    g->Orientation = Orientation;
    return TModelObjectList<TGohan>::Add(std::move(g));
}

void GetElevationOutline(const TGohan& Board, TList_Point3D& List) {
    List.Clear();
    const TLine3D& b = Board.BaseLine;
    for (const TPoint3D& p : Board.Outline) {
        double side = 0, before = 0, after = 0;
        // Before is the negated projection length from the base line's start.
        if (!Pt_LineRelPos(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y, p.X, p.Y, side, before, after)) before = 0;
        // X runs along the base line from P1: with a line from (0, 0) to (400000, 0), a point at x
        // 100000 and Z 290000 becomes (100000, 290000). Points behind P1 come out negative; a
        // failed projection gives 0.
        List.AddPoint(-before, p.Z, 0, 0);
    }
}

void GetPlanOutline(const TGohan& Board, TList_Point3D* List) {
    if (!List) return;
    List->Clear();
    std::vector<TPoint2D> ring;
    if (Board.PieceKind >= 3 && Board.PieceKind <= 6 && !Board.Outline.empty()) {
        const TLine3D& b = Board.BaseLine;
        const double a = Pt_Angle(b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
        TPoint2D lo{Board.Outline[0].X, Board.Outline[0].Y}, hi = lo;
        for (const TPoint3D& p : Board.Outline) {
            lo = {std::fmin(lo.X, p.X), std::fmin(lo.Y, p.Y)};
            hi = {std::fmax(hi.X, p.X), std::fmax(hi.Y, p.Y)};
        }
        // These kinds are drawn in plan as a strip: the box corners of the outline give one long
        // side, and the other lies Thickness away, to the right of the base line. An outline at y
        // 0 on a base line along +x with thickness 2400 gives y from 0 to -2400.
        ring = {lo, hi, Pt_Polar(hi, a - cPi / 2, Board.Thickness), Pt_Polar(lo, a - cPi / 2, Board.Thickness), lo};
    } else {
        for (const TPoint3D& p : Board.Outline) ring.push_back({p.X, p.Y});
    }
    std::vector<double> z(ring.size(), 0);
    // Strip corners do not match outline points one to one, so their z stays 0.
    if (!(Board.PieceKind >= 3 && Board.PieceKind <= 6))
        for (size_t i = 0; i < ring.size(); ++i) z[i] = Board.Outline[i].Z;
    // A closing point equal to the first is left out of the orientation test: a closed ring of
    // five points counts as four.
    const int32_t distinct =
        ring.size() > 1 && Pt_Dist(ring.front().X, ring.front().Y, ring.back().X, ring.back().Y) == 0
            ? static_cast<int32_t>(ring.size()) - 1
            : static_cast<int32_t>(ring.size());
    if (distinct >= 3 && Poly_Orientation(ring.data(), distinct) == -1) {
        std::reverse(ring.begin(), ring.end());
        // z is turned together with the ring, so each height stays with its point.
        std::reverse(z.begin(), z.end());
    }
    for (size_t i = 0; i < ring.size(); ++i) List->AddPoint(ring[i].X, ring[i].Y, z[i], 0);
}

// Any value other than 1, 2 or 3 reads as south.
std::string DirectionText(const TGohan& Board) {
    switch (Board.Orientation) {
        case 1: return "東";
        case 2: return "北";
        case 3: return "西";
        default: return "南";
    }
}

void DanNetText(BuildingModel& Building, int32_t Position) {
    TList_DanNet& list = Building.Lists.DanNet;
    const TDanNet& asked = list.GetItem(Position);
    // -1 means the piece belongs to no group; its name is left alone.
    if (asked.Group == -1) return;
    const Integer group = asked.Group;
    // Read before the loop below renames the pieces, asked among them. The whole group takes this
    // number.
    const std::string number = RemoveLetters(asked.Name.str());
    std::vector<int32_t> members;
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.GetItem(i).Group == group) members.push_back(i);
    // Highest first, equal heights in list order. When the piece asked for is named 12B, heights
    // 900, 2700 and 1800 become 12C, 12A and 12B.
    std::stable_sort(members.begin(), members.end(),
                     [&](int32_t a, int32_t b) { return list.GetItem(a).Height > list.GetItem(b).Height; });
    for (size_t k = 0; k < members.size(); ++k) {
        // A group of more than 26 pieces ends in Z.
        const char letter = static_cast<char>('A' + std::min<size_t>(k, 25));
        list.GetItem(members[k]).Name.set(number + letter);
    }
}
