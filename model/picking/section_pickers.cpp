/*
 * Finds the list item under or nearest a point, in plan or in a section view, by walking one model
 * list from front to back. Two template cores carry the insulation and board picks: the exported
 * functions hand them the list as pointers and, in plan, a label word, and each core filters by
 * kind before it measures. The figure, temporary-line and block-line picks feed their distances to
 * a small running-minimum struct instead, while the area picks test whether an outline holds the
 * point. The model is read through const references, so the caller's string list is the only thing
 * changed. Where candidates are collected in such a list, more than one line turns the answer into
 * -1.
 */
#include "model/picking/section_pickers.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/shapes/cad_records.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/settings/section_view_settings.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/outlines/section_frame.h"
#include "model/picking/pick_candidate_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/outlines/load_flows.h"
#include "platform/mbcs.h"
#include "model/access/generated_regions.h"

namespace {

// Distances closer together than this count as equal, so the item met first keeps the pick.
constexpr Double kEps = 1e-4;

bool Shown(Integer flags) { return (static_cast<Cardinal>(flags) & kFlagDisplayed) != 0; }
bool Marked(Integer flags) { return (static_cast<Cardinal>(flags) & kFlagMarked) != 0; }
// The bound comes before the shift because shifting a 32-bit value by 32 or more is undefined. A
// set of 5 (binary 101) holds patterns 0 and 2.
bool InPattern(Integer set, Byte pattern) { return pattern < 32 && ((static_cast<Cardinal>(set) >> pattern) & 1u) != 0; }
// bitset::test throws for a position outside the set, so a kind of 32 or more is answered false
// before it gets there.
bool KindIn(const TPieceKindSet& kinds, Byte kind) { return kind < 32 && kinds.test(kind); }

// Level height of a storey byte; a byte beyond the levels counts as 0.
Double Level(const BuildingModel& Building, Byte storey) { return storey <= 6 ? Building.LevelHeight(storey) : 0; }

// Closed plan ring of points (the last repeats the first).
std::vector<TPoint2D> PlanRing(const std::vector<TPoint3D>& pts) {
    std::vector<TPoint2D> r;
    r.reserve(pts.size() + 1);
    for (const TPoint3D& p : pts) r.push_back({p.X, p.Y});
    // The comparison is exact and ignores height: ends that differ only in Z already count as
    // closed in plan. Three open corners become 4 entries, and an outline that already repeats its
    // first point keeps its size.
    if (!r.empty() && (r.front().X != r.back().X || r.front().Y != r.back().Y)) r.push_back(r.front());
    return r;
}
std::vector<TPoint3D> Ring3D(const std::vector<TPoint3D>& pts) {
    std::vector<TPoint3D> r = pts;
    // Height counts here as well, so a ring whose ends meet in plan but not in Z still gets its
    // closing point.
    if (!r.empty() && (r.front().X != r.back().X || r.front().Y != r.back().Y || r.front().Z != r.back().Z))
        r.push_back(r.front());
    return r;
}

// An empty list gives the box just as Box3DInit leaves it, so the callers test the outline for
// empty first.
TBox3D BoxOf(const std::vector<TPoint3D>& pts) {
    TBox3D b;
    Box3DInit(b);
    if (!pts.empty()) Box3DExtend(b, pts.data(), static_cast<int>(pts.size()));
    return b;
}

// Highest key first, equal keys keep their order (exchange sort).
void OrderHighestFirst(TStringList& list, std::vector<Double> keys) {
    // Needs one key for each line of the list, in the same order. Keys 2700, 3000, 2850 become
    // 3000, 2700, 2850 after the first pass and 3000, 2850, 2700 after the second.
    const int n = list.Count();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (LessEps(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)], kEps)) {
                // Line and key move together; otherwise later comparisons would judge a line by
                // the key of another.
                list.Exchange(i, j);
                std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
            }
}

// Faces and line pieces share one result: a face holding the point takes it whatever its distance,
// a line takes it when it beats the best line so far, and the last to do so stands. The list must
// come in empty, since keys are kept only for lines added here and the final sort looks them up by
// list position.
template <class Piece>
Integer PlanPiecePick(const BuildingModel& Building, const std::vector<const Piece*>& items, const char* word,
                      const TPoint2D& point, const TPieceKindSet& kinds, TStringList* list, Double dist) {
    Integer result = -1;
    Double best = dist;
    bool lineTaken = false;
    std::vector<Double> keys;
    auto add = [&](Integer i, const std::string& text, Integer flags, Double key) {
        // Without a list no keys are kept either, which keeps both the same length.
        if (list == nullptr) return;
        AddMemberCsvLine(i, text, Marked(flags), 0, *list, true);
        keys.push_back(key);
    };
    for (size_t k = 0; k < items.size(); ++k) {
        const Piece& it = *items[k];
        const Integer i = static_cast<Integer>(k);
        if (!Shown(it.Flags)) continue;
        if (kinds.any() && !KindIn(kinds, it.PieceKind)) continue;
        // The key is the absolute height, storey level plus own height: level 3000 and height 2400
        // give 5400. It orders the lines at the end.
        const Double key = Level(Building, it.Storey) + it.Height;
        if (it.PieceKind <= 2) {
            const std::vector<TPoint2D> ring = PlanRing(it.Outline);
            // A closed ring needs at least three corners plus the repeated one. The test below is
            // given the count without that repeat.
            if (ring.size() < 4) continue;
            if (WindingCode2D(ring.data(), static_cast<int>(ring.size()) - 1, point.X, point.Y) != 3) continue;
            add(i, word + Inner100ToStr(key), it.Flags, key);
            result = i;
        } else if (it.PieceKind <= 6) {
            // Kinds above 6 fall through both branches and are never picked in plan.
            if (it.Outline.empty()) continue;
            const TBox3D b = BoxOf(it.Outline);
            double side = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(b.Min.X, b.Min.Y, b.Max.X, b.Max.Y, point.X, point.Y, side, before, after)) continue;
            // Both values must lie below zero by more than the tolerance; a zero at either end
            // already drops the piece, however small its sideways distance.
            if (!(LessEps(before, 0, kEps) && LessEps(after, 0, kEps))) continue;
            const Double d = std::fabs(side);
            // The label shows the lowest Z of the outline, while the ordering still goes by key.
            const std::string text = word + Inner100ToStr(b.Min.Z);
            if (LessEps(d, best, kEps)) {
                // A nearer line makes the earlier candidates obsolete, faces included, so lines
                // and keys are emptied together. With Dist 500, lines at 120 and then 80 leave
                // just the second; a third at 80.00005 ties and joins it, and the answer becomes
                // -1.
                if (list != nullptr) {
                    list->Clear();
                    keys.clear();
                }
                add(i, text, it.Flags, key);
                best = d;
                result = i;
                lineTaken = true;
            } else if (lineTaken && EqualEps(d, best, kEps)) {
                add(i, text, it.Flags, key);
            }
        }
    }
    // Count is checked rather than result, because result still names a single item when several
    // were collected.
    if (list != nullptr && list->Count() > 1) {
        OrderHighestFirst(*list, keys);
        return -1;
    }
    return result;
}

// Keeps list order, so a position in the vector is also the position in the list. The pointers
// borrow from the list and hold only while it is unchanged. The GetItem(0) inside decltype is
// never run, so an empty list is fine.
template <class List>
auto Pointers(const List& l) {
    std::vector<const std::remove_reference_t<decltype(l.GetItem(0))>*> v;
    for (int32_t i = 0; i < l.Count(); ++i) v.push_back(&l.GetItem(i));
    return v;
}

// Filters by kind, orientation and height, then takes the piece nearest P in plan. The displayed
// flag plays no part here, unlike in PlanPiecePick.
template <class Piece>
Integer SectionPiecePick(const std::vector<const Piece*>& items, bool boards, const TPoint2D& A, const TPoint2D& B,
                         const TPoint2D& P, Double height, const TPieceKindSet& kinds, Double dist) {
    Integer result = -1;
    Double best = dist;
    // Equal X at both ends means the section runs along Y; any other line is treated as running
    // along X.
    const bool alongY = EqualEps(A.X, B.X, kEps);
    const Double sectionAngle = Pt_Angle(A.X, A.Y, B.X, B.Y);
    for (size_t k = 0; k < items.size(); ++k) {
        const Piece& it = *items[k];
        if (!KindIn(kinds, it.PieceKind) || it.Outline.empty()) continue;
        const TBox3D b = BoxOf(it.Outline);
        // The piece must be flat across the section: for a line from (500, 0) to (500, 4000) its
        // box may have no width in X. How far it stands from that line is not tested here and
        // enters only through the distance to P.
        if (alongY ? !EqualEps(b.Min.X, b.Max.X, kEps) : !EqualEps(b.Min.Y, b.Max.Y, kEps)) continue;
        // Both ends of the height range are included, with the tolerance added.
        if (!LessEqEps(b.Min.Z, height, kEps) || !LessEqEps(height, b.Max.Z, kEps)) continue;
        if (boards) {
            const TLine3D& l = it.BaseLine;
            // Only boards are asked for a base line at the angle of A to B; insulation passes
            // boards as false and skips this.
            if (!EqualEps(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y), sectionAngle, kEps)) continue;
        }
        // The box is flat in X or Y by now, so its plan diagonal is the trace of the piece itself.
        const Double d = DistancePointSegment(b.Min.X, b.Min.Y, b.Max.X, b.Max.Y, P.X, P.Y);
        if (LessEps(d, best, kEps)) {
            best = d;
            result = static_cast<Integer>(k);
        }
    }
    return result;
}

// The file name of a figure without its folder (either separator).
std::string BareFileName(const std::string& name) {
    // Becomes the index just past the last separator: "fig\a.dxf" gives 4 and so "a.dxf". A name
    // without separators comes back whole, one that ends in a separator gives an empty string.
    size_t cut = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // In double-byte code pages such as Shift-JIS the second byte of a character can have the
        // value of a backslash. Without this test such a name would be cut in the middle of a
        // character.
        if (StrByteType(name, i) != mbSingleByte) continue;
        if (name[i] == '\\' || name[i] == '/') cut = i + 1;
    }
    return name.substr(cut);
}

// Running minimum of a scan. Best starts as the search distance, which is therefore an exclusive
// limit: with Best at 300 an offer of 299.99995 is refused and 299 is taken. Several offers for
// one item are fine, as the smallest counts.
struct TNearest {
    Double Best;
    Integer Result = -1;
    bool Offer(Double d, Integer i) {
        if (!LessEps(d, Best, kEps)) return false;
        Best = d;
        Result = i;
        return true;
    }
};

}  // namespace

Integer FindNearest_Insulation(const BuildingModel& Building, const TPoint2D& Point, const TPieceKindSet& Kinds,
                               TStringList* List, Double Dist) {
    return PlanPiecePick(Building, Pointers(Building.Lists.DanNet), "断熱", Point, Kinds, List, Dist);
}

Integer FindNearest_Sheathing(const BuildingModel& Building, const TPoint2D& Point, const TPieceKindSet& Kinds,
                              TStringList* List, Double Dist) {
    return PlanPiecePick(Building, Pointers(Building.Lists.Gohan), "面材", Point, Kinds, List, Dist);
}

Integer FindNearest_InsulationInSection(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B,
                                        const TPoint2D& P, Double Height, const TPieceKindSet& Kinds, Double Dist) {
    return SectionPiecePick(Pointers(Building.Lists.DanNet), false, A, B, P, Height, Kinds, Dist);
}

Integer FindNearest_SheathingInSection(const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B,
                                       const TPoint2D& P, Double Height, const TPieceKindSet& Kinds, Double Dist) {
    return SectionPiecePick(Pointers(Building.Lists.Gohan), true, A, B, P, Height, Kinds, Dist);
}

// Brings point and outlines into the section frame and tests them there in two dimensions. The
// first hit in list order wins, and the displayed flag is not asked.
Integer FindSheathingAtSectionPoint(const BuildingModel& Building, const TPieceKindSet& Kinds, const TPoint2D& A,
                                    const TPoint2D& B, Double X, Double Y, Double Height) {
    const TPoint3D q = ToSectionFrame({X, Y, Height}, A, B);
    const Double sectionAngle = Pt_Angle(A.X, A.Y, B.X, B.Y);
    const auto& list = Building.Lists.Gohan;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TGohan& g = list.GetItem(i);
        if (!KindIn(Kinds, g.PieceKind)) continue;
        const TLine3D& l = g.BaseLine;
        if (!EqualEps(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y), sectionAngle, kEps)) continue;
        std::vector<TPoint3D> ring = Ring3D(g.Outline);
        if (ring.size() < 4) continue;
        for (TPoint3D& p : ring) {
            const TPoint3D f = ToSectionFrame(p, A, B);
            // The third coordinate is dropped, so how far a board stands from the section plane
            // does not matter for the hit.
            p = {f.X, f.Y, 0};
        }
        if (PointInPolygonXY(ring.data(), static_cast<int>(ring.size()) - 1, q.X, q.Y) != 0) return i;
    }
    return -1;
}

// Index must be a valid position in the list. With RelX 1000 and Scale 50, entities from X 0 to 20
// cover 1000 to 2000.
TRect2D FigureDataExtent(const BuildingModel& Building, Integer Index) {
    const TDXFData& f = Building.Lists.DXFData.GetItem(Index);
    TCadBox box;
    if (f.Entities) CadRecordsBox(*f.Entities, 0, false, false, box);
    // Returned without placing it, so that X1 stays above X2 as the sign of an empty extent.
    if (box.MinX > box.MaxX) return {box.MinX, box.MinY, box.MaxX, box.MaxY};  // empty
    return {f.RelX + f.Scale * box.MinX, f.RelY + f.Scale * box.MinY, f.RelX + f.Scale * box.MaxX,
            f.RelY + f.Scale * box.MaxY};
}

// List must come in empty: it is not cleared here, and its total count decides between an index
// and -1.
Integer FindFigureDataAt(const BuildingModel& Building, const TPoint2D& Point, Byte Pattern, TStringList& List) {
    const auto& list = Building.Lists.DXFData;
    Integer result = -1;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDXFData& f = list.GetItem(i);
        if (!InPattern(f.PatternSet, Pattern)) continue;
        const TRect2D e = FigureDataExtent(Building, i);
        // The border belongs to the extent, widened by the tolerance on every side.
        if (!LessEqEps(e.X1, Point.X, kEps) || !LessEqEps(Point.X, e.X2, kEps) || !LessEqEps(e.Y1, Point.Y, kEps) ||
            !LessEqEps(Point.Y, e.Y2, kEps))
            continue;
        std::string label = BareFileName(f.FileName);
        if (f.FileName.empty()) label = "(不明な" + ElementKindName(147) + ")";
        AddMemberCsvLine(i, label, Marked(f.Flags), 0, List, true);
        result = i;
    }
    return List.Count() > 1 ? -1 : result;
}

Integer FindNearest_AuxFigures(const BuildingModel& Building, const TPoint2D& Point, Byte Storey, Byte Pattern,
                               Double Dist, Byte FigType, Double Height, bool SectionMode) {
    const auto& list = Building.Lists.HojoData;
    TNearest n{Dist};
    const TPoint3D q{Point.X, Point.Y, Height};
    for (int32_t i = 0; i < list.Count(); ++i) {
        const THojoData& h = list.GetItem(i);
        if (h.Storey != Storey || !InPattern(h.PatternSet, Pattern) || !Shown(h.Flags)) continue;
        if (h.FigType != FigType || h.Window != (SectionMode ? 1 : 0)) continue;
        // Worked on as a copy because the heights are changed below while the model stays const.
        std::vector<TPoint3D> pts = h.Points;
        if (pts.size() < 2) continue;
        const Double lv = Level(Building, h.Storey);
        // Point heights are relative to the storey, while Height is compared as absolute: level
        // 3000 and Z 500 give 3500.
        for (TPoint3D& p : pts) p.Z += lv;
        auto segDist = [&](const TPoint3D& a, const TPoint3D& b) -> Double {
            if (SectionMode) return DistancePointSegment3D(a, b, q, false);
            return DistancePointSegment(a.X, a.Y, b.X, b.Y, q.X, q.Y);
        };
        const TPoint3D p1 = pts[0], p2 = pts[1];
        switch (h.FigType) {
            case 3:
                // An open chain: the last point is not joined back to the first.
                for (size_t k = 0; k + 1 < pts.size(); ++k) n.Offer(segDist(pts[k], pts[k + 1]), i);
                break;
            case 0: n.Offer(segDist(p1, p2), i); break;
            case 1: {
                // Corners keep the heights of the two defining points.
                const TPoint3D c1{p1.X, p2.Y, p1.Z}, c2{p2.X, p1.Y, p2.Z};
                n.Offer(segDist(p1, c1), i);
                n.Offer(segDist(c1, p2), i);
                n.Offer(segDist(p2, c2), i);
                n.Offer(segDist(c2, p1), i);
                break;
            }
            // A circle about p1 through p2, with r its radius and c the distance of the point from
            // the centre. In section mode both are taken in space.
            case 2: {
                Double r = 0, c = 0;
                if (SectionMode) {
                    r = Pt3_DistRound(p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z);
                    c = Pt3_DistRound(q.X, q.Y, q.Z, p1.X, p1.Y, p1.Z);
                } else {
                    r = Distance2D(p1.X, p1.Y, p2.X, p2.Y);
                    c = Distance2D(q.X, q.Y, p1.X, p1.Y);
                }
                if (LessEqEps(r, c, kEps)) {
                    n.Offer(c - r, i);
                } else {
                    // Inside the circle the centre can be hit as well as the rim, and the smaller
                    // distance counts. With r 500, a c of 450 gives 50 from the rim and a c of 100
                    // gives 100 from the centre.
                    n.Offer(c, i);
                    n.Offer(r - c, i);
                }
                break;
            }
            default: break;
        }
    }
    return n.Result;
}

Integer FindNearest_SectionTempLines(const BuildingModel& Building, const TDanmen& Section, const TPoint2D& ViewPoint,
                                     Double Dist) {
    const auto& list = Building.Lists.KariLine;
    const TPoint2D a{Section.X1, Section.Y1}, b{Section.X2, Section.Y2};
    TNearest n{Dist};
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TKariLine& k = list.GetItem(i);
        if (!Shown(k.Flags)) continue;
        Double d = 0;
        // Direction 1 is a level line at the height of its point; any other value is an upright
        // line at the point's position along the section. Both are measured as endless lines.
        if (k.Direction == 1) {
            d = std::fabs(ViewPoint.Y - k.Point.Z);
        } else {
            const Double along = ToSectionFrame({k.Point.X, k.Point.Y, 0}, a, b).X;
            d = std::fabs(ViewPoint.X - along);
        }
        n.Offer(d, i);
    }
    return n.Result;
}

Integer FindFloorBeamLoadsAt(const BuildingModel& Building, const TPoint2D& Point, TStringList* List) {
    if (List != nullptr) List->Clear();
    const auto& list = Building.Lists.FlplBeamLoad;
    Integer result = -1;
    // Asked once before the loop so that every load is judged by the same state.
    const bool generated = GeneratedOfThisPlan();
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TFlplBeamLoad& f = list.GetItem(i);
        if (!Shown(f.Flags) || !FloorBeamLoadOfThisPlan(f, generated)) continue;
        std::vector<TPoint2D> ring = FloorBeamLoadCorners(f);
        // Fewer than three corners enclose no area. The check comes before the closing point is
        // added, which would otherwise hide a missing corner.
        if (ring.size() < 3) continue;
        ring.push_back(ring.front());
        if (Poly_PointInside(Point, ring.data(), static_cast<int32_t>(ring.size()) - 1) == 0) continue;
        result = i;
        if (List != nullptr) AddMemberCsvLine(i, "床ばり荷重", (f.Flags & 0xFF & kFlagMarked) != 0, 0, *List, true);
    }
    if (List != nullptr && List->Count() > 1) return -1;
    return result;
}

Integer FindNearest_KouzouBlockLine(const BuildingModel& Building, const TPoint2D& Point, Double Dist) {
    const auto& list = Building.Lists.KouzouBlockLine;
    TNearest n{Dist};
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TKouzouBlockLine& l = list.GetItem(i);
        if (!Shown(l.Flags)) continue;
        n.Offer(DistancePointSegment(l.Seg.P1.X, l.Seg.P1.Y, l.Seg.P2.X, l.Seg.P2.Y, Point.X, Point.Y), i);
    }
    return n.Result;
}

// The search distance has no effect: a block is found by holding the point, and where blocks
// overlap the first in the list wins.
Integer FindKouzouBlockAt(const BuildingModel& Building, const TPoint2D& Point, Double /*Dist*/) {
    const auto& list = Building.Lists.KouzouBlock;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TKouzouBlock& b = list.GetItem(i);
        if (!Shown(b.Flags)) continue;
        const std::vector<TPoint3D> ring = Ring3D(b.Outline);
        if (ring.size() < 4) continue;
        if (PointInPolygonXY(ring.data(), static_cast<int>(ring.size()) - 1, Point.X, Point.Y) != 0) return i;
    }
    return -1;
}
