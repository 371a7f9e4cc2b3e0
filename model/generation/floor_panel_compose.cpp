/*
 * Joins two floor panels into one, or divides the marked panels along one line or a cross of two.
 * A panel has two shapes here: its outline beside the floor record, and a board outline kept by
 * panel ID in a separate list, with the panel's extent standing in when there is none. Both
 * operations put the two shapes through the same steps. New outlines are worked out and checked
 * against the record's 60 places before any outline is written, so a refusal for size leaves the
 * shapes as they were.
 */
#include "model/generation/floor_panel_compose.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "geometry/face_list.h"
#include "geometry/polygon_cutting.h"
#include "geometry/tolerance.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

namespace {

constexpr Double kEps = 1e-4;
// Reversed limits, so the first point widened into the extent sets both corners.
constexpr Double kNoMin = 2147483647.0, kNoMax = -2147483647.0;

void Offset(TList_Point3D& face, Double d) {
    if (d != 0) face.InflateAry2D3(d);
}

void OffsetAll(TList_Face3D& faces, Double d) {
    for (int32_t i = 0; i < faces.Count(); ++i) Offset(faces.Face(i), d);
}

// The stored outline of a panel (its n points), scaled by the factor.
TList_Point3D PanelOutline(const BuildingModel& Building, Integer panel, Double scale) {
    const TFlplShapeRec& s = Building.Floors.Par(panel);
    const int32_t n = std::clamp<int32_t>(s.PointCount, 0, kFloorOutlinePoints);
    TList_Point3D f;
    for (int32_t k = 0; k < n; ++k) {
        const TPoint2D q = s.Outline[static_cast<size_t>(k)];
        f.AddPoint(q.X * scale, q.Y * scale, 0, 0);
    }
    return f;
}

// A closed ring: the first corner is repeated at the end.
TList_Point3D ExtentRect(const TFlplRec& p) {
    const TPoint2D a = p.Layout1, b = p.Layout2;
    return TList_Point3D{{a.X, a.Y, 0}, {b.X, a.Y, 0}, {b.X, b.Y, 0}, {a.X, b.Y, 0}, {a.X, a.Y, 0}};
}

// The panel's board outline, else the rectangle of its extent.
TList_Point3D BoardOutline(const BuildingModel& m, const TFlplRec& p) {
    const TList_Flpb& boards = *m.CoreLists.Flpb;
    const int k = boards.IndexOfID(p.ID);
    if (k >= 0) return boards.GetItem(k)->Points;
    return ExtentRect(p);
}

// Gives the panel a board entry when its ID has none yet.
void SetBoardOutline(BuildingModel& m, Integer id, const TList_Point3D& points) {
    TList_Flpb& boards = *m.CoreLists.Flpb;
    int k = boards.IndexOfID(id);
    if (k < 0) {
        auto item = std::make_unique<TFlpb>();
        item->ID = id;
        k = boards.Add(std::move(item));
    }
    boards.GetItem(k)->Points.Assign(points);
}

void Widen(TPoint2D& mn, TPoint2D& mx, const TPoint2D& q) {
    mn = {std::min(mn.X, q.X), std::min(mn.Y, q.Y)};
    mx = {std::max(mx.X, q.X), std::max(mx.Y, q.Y)};
}

// Writes a ring into panel i's outline and extent; the caller checked its size.
void StoreRing(BuildingModel& Building, Integer i, const TList_Point3D& ring, Double scale) {
    TFlplRec p = Building.Floors[i];
    TFlplShapeRec s = Building.Floors.Par(i);
    TPoint2D mn{kNoMin, kNoMin}, mx{kNoMax, kNoMax};
    s.PointCount = static_cast<SmallInt>(ring.Count());
    for (int32_t k = 0; k < ring.Count(); ++k) {
        const TPoint2D q{ring.Items()[k].X * scale, ring.Items()[k].Y * scale};
        s.Outline.set(static_cast<size_t>(k), q);
        Widen(mn, mx, q);
    }
    // Clears the places a longer former outline would leave filled behind the new count.
    for (size_t k = static_cast<size_t>(ring.Count()); k < s.Outline.size(); ++k) s.Outline.set(k, TPoint2D{});
    p.Layout1 = mn;
    p.Layout2 = mx;
    Building.Floors[i] = p;
    Building.Floors.Par(i) = s;
}

// Points on straight runs are removed only when the ring is too long; the caller's ring itself is
// changed.
bool FitsRecord(TList_Point3D& ring) {
    if (ring.Count() > kFloorOutlinePoints) ring.RemoveCollinear();
    return ring.Count() <= kFloorOutlinePoints;
}

// Sum of 2^k over the cut lines k from which some point lies clearly on the
// positive side.
int SideSignature(const TList_Point3D& piece, const std::vector<TSegment2D>& lines) {
    // With two lines, a piece on the positive side of the second alone gives 2, and one on the
    // positive side of both gives 3. Points within the tolerance of a line decide nothing, since
    // cut pieces share their edge with it.
    int sig = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const TSegment2D& l = lines[k];
        for (int32_t i = 0; i < piece.Count(); ++i) {
            const TPoint3D q = piece.Items()[i];
            if (SignedDistancePointLine(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, q.X, q.Y) > kEps) {
                sig += 1 << k;
                break;
            }
        }
    }
    return sig;
}

// The list is both source and result, so each line cuts the pieces left by the lines before it.
void CutAll(TList_Face3D& faces, const std::vector<TSegment2D>& lines) {
    for (const TSegment2D& l : lines)
        CutFacesByLine(faces, TPoint3D{l.P1.X, l.P1.Y, 0}, TPoint3D{l.P2.X, l.P2.Y, 0}, 0, 0, faces);
}

}  // namespace

bool FloorPanelSizeAcceptable(Double, Double) { return true; }

// The joined panel takes A's place and ID; B is only read and stays in the table, so its removal
// is not part of this function.
bool ComposeFloorPlywood(BuildingModel& Building, Integer A, Integer B, Double Clearance) {
    const TFlplRec a = Building.Floors[A], b = Building.Floors[B];
    // Each outline grows by half the clearance and the union shrinks by the same amount. With
    // clearance 10, a gap of 8 closes because the two sides grow 5 each. The panel outlines are at
    // a hundredth of their stored values here and go back times 100.
    const Double half = Clearance / 2;
    TList_Face3D f;
    for (Integer i : {A, B}) {
        TList_Point3D face = PanelOutline(Building, i, 1.0 / 100);
        Offset(face, half);
        f.AddPoints(face, 0);
    }
    f.Combine(false);
    // One bit per failed condition, so the message can name all of them at once. Panels differing
    // in storey and height give 3, which picks the first two tags.
    int cond = 0;
    if (a.Floor != b.Floor) cond |= 1;
    if (a.Z != b.Z) cond |= 2;  // exact: the heights must be the same value
    if (a.Direction != b.Direction) cond |= 4;
    if (a.PanelCode != b.PanelCode) cond |= 8;
    if (a.LayoutGroup != b.LayoutGroup) cond |= 16;
    if (f.Count() != 1) cond |= 32;
    TList_Face3D g;
    // The board outlines are joined only when all else agrees; they too must give a single face,
    // or the last bit is set.
    if (cond == 0) {
        for (const TFlplRec* p : {&a, &b}) g.AddPoints(BoardOutline(Building, *p), 0);
        OffsetAll(g, half);
        g.Combine(false);
        if (g.Count() != 1) cond |= 32;
    }
    if (cond != 0) {
        std::string text = "以下の条件が違う為、合成が出来ません!\r";
        // The order must follow the bits set above: tag k belongs to bit k.
        static const char* const tags[] = {"[階数]", "[高さ]", "[方向]", "[符号]", "[板取ｸﾞﾙｰﾌﾟ]", "[ｸﾘｱ許容値]"};
        for (int k = 0; k < 6; ++k)
            if ((cond >> k) & 1) text += tags[k];
        MessageDlg(text, mtError, {mbOK});
        return false;
    }
    TList_Point3D joined = f.Face(0);
    Offset(joined, -half);
    // Only local faces have been changed up to here, so refusing leaves both panels as they were.
    if (!FitsRecord(joined)) {
        // The outline record has 60 places; a longer outline is refused whole.
        MessageDlg("合成後の床の外形が60点を超える為、合成が出来ません!", mtError, {mbOK});
        return false;
    }
    TList_Point3D board = g.Face(0);
    Offset(board, -half);
    SetBoardOutline(Building, a.ID, board);
    StoreRing(Building, A, joined, 100);
    // Read again after StoreRing; writing back the copy taken at the start would undo the new
    // extent.
    TFlplRec p = Building.Floors[A];
    const TPoint2D amin = a.Attr222, bmin = b.Attr222, amax = a.Attr238, bmax = b.Attr238;
    // These two corners become the least and greatest of both panels, taken from the copies made
    // before any change.
    p.Attr222 = {std::min(amin.X, bmin.X), std::min(amin.Y, bmin.Y)};
    p.Attr238 = {std::max(amax.X, bmax.X), std::max(amax.Y, bmax.Y)};
    Building.Floors[A] = p;
    return true;
}

bool DivideFloorPanels(BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2, Double Clearance) {
    auto& t = Building.Floors;
    std::vector<Integer> panels;
    TPoint2D emn{kNoMin, kNoMin}, emx{kNoMax, kNoMax};
    for (int32_t i = 1; i <= t.Count(); ++i) {
        if (t[i].Mark != 1) continue;
        // Mark 1 is a panel chosen for division, 2 one being divided. The 2 also passes to the new
        // pieces and picks out the panels for the check at the end.
        t[i].Mark = 2;
        panels.push_back(i);
        const TFlplRec p = t[i];
        const TPoint2D a = p.Layout1, b = p.Layout2;
        Widen(emn, emx, a);
        Widen(emn, emx, b);
    }
    if (panels.empty()) return false;
    if (!EqualEps(Clearance / 2, 0, kEps)) throw EAssertionFailed("目地クリア未対応");
    std::vector<TSegment2D> lines;
    if (Mode == 0) {
        lines.push_back({P1, P2});
    } else {
        // Any mode but 0 cuts along both axes through P1, across the joint extent of the chosen
        // panels; P2 is not used. A rectangle with P1 inside it falls into four pieces.
        lines.push_back({{P1.X, emn.Y}, {P1.X, emx.Y}});
        lines.push_back({{emn.X, P1.Y}, {emx.X, P1.Y}});
    }
    // All pieces first: a piece the outline record cannot hold refuses the
    // whole division before any panel changes.
    struct TCut {
        Integer Panel;
        TList_Face3D Pieces, Boards;
    };
    std::vector<TCut> cuts;
    for (Integer o : panels) {
        TCut c{o, {}, {}};
        c.Pieces.AddPoints(PanelOutline(Building, o, 1), o);
        c.Boards.AddPoints(BoardOutline(Building, t[o]), 0);
        CutAll(c.Pieces, lines);
        CutAll(c.Boards, lines);
        for (int32_t k = 0; k < c.Pieces.Count(); ++k) {
            if (!FitsRecord(c.Pieces.Face(k))) {
                // Puts the choice back as it came in.
                for (Integer q : panels) t[q].Mark = 1;
                MessageDlg("分割後の床の外形が60点を超える為、分割が出来ません!", mtError, {mbOK});
                return false;
            }
        }
        cuts.push_back(std::move(c));
    }
    for (TCut& c : cuts) {
        const Integer o = c.Panel;
        if (c.Pieces.Count() == 0) {
            // Mark 1 keeps a panel without pieces out of the check below, which takes only 2.
            t[o].Mark = 1;
            continue;
        }
        for (int32_t f = 0; f < c.Pieces.Count(); ++f) {
            Integer u = o;
            // The first piece reuses the panel's own slot. Further ones are appended at the end,
            // so the indices gathered earlier stay valid.
            if (f > 0) {
                // A copy of the whole record: the mark, Attr222 and Attr238 stay those of the
                // divided panel, while StoreRing replaces the outline and extent.
                TFlplRec r = t[o];
                r.ID = Building.FixID.NewID(98);
                r.Name.set("");
                const TFlplShapeRec s = t.Par(o);
                u = t.Append(r);
                t.Par(u) = s;
            }
            const TList_Point3D& piece = c.Pieces.Face(f);
            StoreRing(Building, u, piece, 1);
            const int sig = SideSignature(piece, lines);
            // Outline and board were cut by the same lines, so a piece and its board lie on the
            // same sides of them; the first match is taken. A new panel without a match gets no
            // board entry and falls back on its extent.
            for (int32_t k = 0; k < c.Boards.Count(); ++k) {
                if (SideSignature(c.Boards.Face(k), lines) != sig) continue;
                SetBoardOutline(Building, t[u].ID, c.Boards.Face(k));
                break;
            }
        }
    }
    // Runs once all pieces are stored, so the check is given a building with the division
    // complete. The count now includes the appended panels.
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec p = t[i];
        if (p.Mark != 2 || p.Direction > 3) continue;
        if (!FloorPanelSizeAcceptable(std::fabs(p.Layout2.X - p.Layout1.X), std::fabs(p.Layout2.Y - p.Layout1.Y)))
            continue;
        const Double height = Building.LevelHeight(p.Floor) + p.Z;
        const TPoint2D c1 = p.Layout1, c2 = p.Layout2, c3 = p.Attr222, c4 = p.Attr238;
        const int code = CheckFlplMaterial(Building, i, c1, c2, c3, c4, height, p.Direction,
                                           static_cast<Byte>(FlplAheadSide(p.Direction)), p.TongueState, 1);
        if (code == 3 || code == 6) t[i].TongueState = 1;
    }
    // Comes last because the steps above address panels by index, which a removal would shift.
    DeleteMarked_Floors(Building, 0);
    return true;
}
