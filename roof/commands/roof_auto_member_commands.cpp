/*
 * Places roof members for a whole floor at once. AutoPlaceRidgeHipValley gathers the face edges
 * that lie on roof lines of the wanted kind, drops repeats through TKnownEdges, joins collinear
 * pieces, asks the panel for the section and then places one member run per edge. AutoPlaceKoro
 * starts from ridge members already in the Rosu table, so ridges have to be placed before it finds
 * anything. Both ask the panel after finding something to work on, and report through Confirmed
 * whether the user accepted it.
 */
#include "roof/commands/roof_auto_member_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/segment_overlap.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "roof/geometry/roof_lines.h"
#include "roof/placement/roof_auto_framing_helpers.h"
#include "roof/placement/roof_member_placement.h"

namespace {

constexpr uint8_t kKindRidge = 17, kKindHip = 19, kKindValley = 20;

// Whatever is neither ridge nor hip is taken as a valley, which has two line kinds; the caller has
// already turned away other kinds.
bool LineKindMatches(uint8_t Kind, Byte LineKind) {
    if (Kind == kKindRidge) return LineKind == kRoofLineRidge;
    if (Kind == kKindHip) return LineKind == kRoofLineHip;
    return LineKind == kRoofLineParallelValley || LineKind == kRoofLineSlopedValley;
}

// Face is the index of the face the edge came from and gives its heights; Body limits joining to
// edges of one roof body.
struct TEdge {
    Integer Face = 0, Body = 0;
    TPoint2D A, B;
};

// Direction does not count: an edge shared by two faces may run from A to B in one outline and
// from B to A in the other.
bool Same(const TEdge& E, const TPoint2D& A, const TPoint2D& B) {
    return (Pt_Near(E.A, A) && Pt_Near(E.B, B)) || (Pt_Near(E.A, B) && Pt_Near(E.B, A));
}

// The edges taken so far, filed by the cell of their first end: an edge is
// known when one taken has its first end within NearDist of either end, so
// the cells around both ends hold every such edge. Ends that are not finite
// never match; ends too far out for a cell are compared with every edge.
class TKnownEdges {
public:
    explicit TKnownEdges(const std::vector<TEdge>& Edges) : fEdges(Edges) {}
    bool Known(const TPoint2D& A, const TPoint2D& B) const {
        if (!Filed(A) || !Filed(B)) {
            for (const TEdge& e : fEdges)
                if (Same(e, A, B)) return true;
            return false;
        }
        for (const TPoint2D& p : {A, B})
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const auto at = fCells.find(Key(Cell(p.X) + dx, Cell(p.Y) + dy));
                    if (at == fCells.end()) continue;
                    for (const size_t i : at->second)
                        if (Same(fEdges[i], A, B)) return true;
                }
        // Edges without a cell are missed by the lookup above, so they are compared one by one.
        for (const size_t i : fAstray)
            if (Same(fEdges[i], A, B)) return true;
        return false;
    }
    // The edge just appended to the list.
    void Took() {
        // Must be called once after each append, as it files the last edge of the list. Filing the
        // first end is enough because Known looks around both ends of the edge asked about.
        const size_t i = fEdges.size() - 1;
        const TPoint2D a = fEdges[i].A;
        if (Filed(a)) fCells[Key(Cell(a.X), Cell(a.Y))].push_back(i);
        else fAstray.push_back(i);
    }

private:
    // In units of NearDist a cell is 10 wide: an end at 9.9 falls in cell 0 and one at 10.2 in
    // cell 1, yet they are 0.3 apart. Near ends are thus at most one cell apart, which is why
    // Known looks one cell to each side.
    static constexpr double kCell = 10 * NearDist;
    static bool Filed(const TPoint2D& P) {
        // Has to be asked before Cell, since a value that is not finite has no integer to convert
        // to.
        return std::isfinite(P.X) && std::isfinite(P.Y) && std::fabs(P.X) < 1e15 && std::fabs(P.Y) < 1e15;
    }
    // Rounds down rather than towards zero: -0.5 of a cell gives -1, so the cells on both sides of
    // zero stay equally wide.
    static int64_t Cell(double V) { return static_cast<int64_t>(std::floor(V / kCell)); }
    static uint64_t Key(int64_t X, int64_t Y) {
        // Two cells may share a key; that costs some extra comparisons but no wrong match, because
        // Same checks the real ends.
        return static_cast<uint64_t>(X) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(Y);
    }
    // Refers to the caller's list and stores indices into it, so edges must not be moved or
    // removed while lookups go on. Merging therefore comes after the last one.
    const std::vector<TEdge>& fEdges;
    std::unordered_map<uint64_t, std::vector<size_t>> fCells;
    std::vector<size_t> fAstray;
};

double HeightOn(BuildingModel& Building, Integer Face, const TPoint2D& P) {
    const TRoofFaceRec f = Building.RoofFaces[Face];
    return PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

// Pieces of one line of a roof body, split by the face edges, become one
// member where both faces agree on the heights of the joined ends.
void MergeCollinearEdges(BuildingModel& Building, std::vector<TEdge>& Edges) {
    // Each edge from the last down to the second is tried against those before it. A joined edge
    // is kept at the lower index j, so it gets its own turn as i later and can grow again.
    for (size_t i = Edges.size(); i-- > 1;) {
        for (size_t j = i; j-- > 0;) {
            const TEdge& ei = Edges[i];
            const TEdge& ej = Edges[j];
            if (ei.Body != ej.Body) continue;
            TPoint2D c1, c2;
            if (!Seg_OverlapPart(ei.A, ei.B, ej.A, ej.B, 100, c1, c2)) continue;
            // Both joined ends must agree: heights of 250 and 256 pass with a difference of 6,
            // while 250 and 262 keep the edges apart.
            if (std::fabs(HeightOn(Building, ei.Face, c1) - HeightOn(Building, ej.Face, c1)) > 10 ||
                std::fabs(HeightOn(Building, ei.Face, c2) - HeightOn(Building, ej.Face, c2)) > 10)
                continue;
            Edges[j].A = c1;
            Edges[j].B = c2;
            // The last edge fills the gap, which changes the order of the list. ei may now refer
            // to a removed element, so the inner loop has to end here.
            Edges[i] = Edges.back();
            Edges.pop_back();
            break;
        }
    }
}

}  // namespace

// Returns true when at least one member was placed. False with Confirmed set means that the user
// accepted the page but nothing could be placed; false without it means a wrong kind, no edges or
// a cancelled page.
bool AutoPlaceRidgeHipValley(BuildingModel& Building, TTF301Reader& Panel, const TPanelCall& Call, uint8_t Kind,
                             uint8_t Floor, bool& Confirmed) {
    Confirmed = false;
    if (Kind != kKindRidge && Kind != kKindHip && Kind != kKindValley) return false;
    const BuildingModel& m = Building;
    const Byte layer = RoofMemberCategory(Kind);
    std::vector<TEdge> edges;
    TKnownEdges known(edges);
    for (int32_t fi = 1; fi <= m.RoofFaces.Count(); ++fi) {
        const TRoofFaceRec f = m.RoofFaces[fi];
        const Integer keta = FindKeta(m, f.KetaID);
        if (f.Floor != Floor || f.Layer != layer || keta == 0) continue;
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        for (int32_t k = 0; k < n; ++k) {
            // The remainder closes the outline: with four corners, k = 3 joins corner 3 to corner
            // 0.
            const TPoint2D a = f.Outline[size_t(k)], b = f.Outline[size_t((k + 1) % n)];
            // The nearest roof line along the edge: the lines lie on the
            // upper face, whose hips and ridge end elsewhere in plan than
            // this class's on a roof with thickness.
            if (!LineKindMatches(Kind, RoofLineKindAt(Building, a, b, keta, -1, 99999))) continue;
            if (known.Known(a, b)) continue;
            edges.push_back({fi, FindRoofBody(m, f.RoofBodyID), a, b});
            known.Took();
        }
    }
    if (edges.empty()) return false;
    MergeCollinearEdges(Building, edges);

    TRoofSection section;
    uint8_t finish = 0;
    bool toEaves = false;
    TPanelCall call = Call;
    if (Kind == kKindRidge) {
        TRidgeInputValues page;
        call.Caption = "棟木の入力";
        if (!Panel.ReadMuneInp(Building, call, page)) return false;
        section = page.Section;
        finish = page.Finish;
    } else {
        // The automatic pages carry the end position: 桁まで伸ばす, 桁で止める.
        TRoofAutoMemberValues page;
        call.Caption = Kind == kKindHip ? "隅木の入力" : "谷木の入力";
        if (!(Kind == kKindHip ? Panel.ReadSumiAut(call, page) : Panel.ReadTaniAut(call, page))) return false;
        section = page.Section;
        finish = page.Finish;
        // Stays false for ridges, whose ends are placed as found.
        toEaves = page.EndFlag != 0;
    }
    Confirmed = true;
    bool placed = false;
    // Works on a copy, so moving the ends for the eaves leaves the list as it was.
    for (TEdge e : edges) {
        if (toEaves && Kind == kKindHip) {
            TPoint2D a = e.A, b = e.B;
            ExtendHipToEaveLine(Building, e.Body, e.Face, a, b);
            // The new ends are taken just when they lengthen the hip: 5000 to 5600 is accepted,
            // 5000 to 4800 leaves the edge unchanged.
            if (Pt_Dist(a.X, a.Y, b.X, b.Y) > Pt_Dist(e.A.X, e.A.Y, e.B.X, e.B.Y) + 1e-4) e.A = a, e.B = b;
        } else if (toEaves && Kind == kKindValley) {
            std::vector<TPoint2D> former, crossings;
            CutValleyAtEaveLines(Building, e.Face, e.A, e.B, 0, former, crossings);
        }
        // Tested after the eaves step, so an edge whose ends meet by then gives no member.
        if (Pt_Near(e.A, e.B)) continue;
        const Integer n = PlaceRoofMembersOnFaces(Building, Kind, e.A, e.B, e.A, e.B, section.Material,
                                                  section.WidthCode, section.HeightCode, Floor, section.Width,
                                                  section.Height, 0, 0, finish, -1.0, -1.0, 0, 0);
        if (n > 0) placed = true;
    }
    return placed;
}

bool AutoPlaceKoro(BuildingModel& Building, TTF301Reader& Panel, const TPanelCall& Call, uint8_t Floor,
                   bool& Confirmed) {
    Confirmed = false;
    const BuildingModel& m = Building;

    std::vector<int32_t> ridges;
    bool alongY = false, alongX = false;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Kind != kKindRidge || r.Floor != Floor) continue;
        const TPoint2D a = r.P1, b = r.P2;
        const double dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
        // A ridge from (0, 0) to (0, 9000) has dx 0 and dy 9000 and sets alongY. One at exactly 45
        // degrees or without length sets neither flag, and when all ridges are like that the page
        // is not shown.
        alongY = alongY || dx < dy;
        alongX = alongX || dy < dx;
        ridges.push_back(i);
    }
    if (ridges.empty() || (!alongX && !alongY)) return false;

    TKoroAutValues page;
    TPanelCall call = Call;
    call.Caption = "転止の入力";
    if (!Panel.ReadKoroAut(call, page)) return false;
    Confirmed = true;
    bool placed = false;
    // The members placed below are appended, so the ridge indices stay.
    for (const int32_t index : ridges) {
        const TRosuRec r = m.Rosu[index];
        const TPoint2D a = r.P1, b = r.P2;
        // An exactly diagonal ridge counts as horizontal here, so it can still get members when
        // another ridge has let the page open.
        const bool vertical = std::abs(b.Y - a.Y) - std::abs(b.X - a.X) > 1e-4;
        if (!(vertical ? page.Vertical : page.Horizontal)) continue;
        TKoroSection s;
        s.Material = page.Section.Material;
        s.WidthCode = page.Section.WidthCode;
        s.HeightCode = page.Section.HeightCode;
        s.Width = page.Section.Width;
        s.Height = page.Section.Height;
        // Place and stop length follow the direction of the ridge; the section and gusset values
        // are shared by both directions.
        s.Option = vertical ? page.VerticalPlace : page.HorizontalPlace;
        s.StopLength = vertical ? page.VerticalLength : page.HorizontalLength;
        s.Method = page.Gusset;
        s.Attr2 = page.GussetSize;
        if (PlaceKoroAlongRidge(Building, index, s) > 0) placed = true;
    }
    return placed;
}
