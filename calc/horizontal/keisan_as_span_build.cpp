/*
 * Builds the span records of one storey: for each pair of neighbouring wall lines it cuts the
 * strip between them out of the plan and sums what lies in it. CalcZoneCheck1 runs TSpanBuild once
 * for each direction, and Build first indexes walls, rooms and floor-beam loads by their extent
 * along the span. Each strip then gets its geometry, the weights from walls and loads, the
 * allowable shear on three section lines and the wind on its elevation. The order matters: the
 * section lines find their regions in the ID lists that the load step filled, and the wind moment
 * needs the centre position. Plan coordinates are in units of 0.01 mm, while the records take
 * metres.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "calc/common/keisan_calc_regions.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/search_wall_lines.h"
#include "calc/common/section_roofs.h"
#include "calc/horizontal/keisan_as_plan_cuts.h"
#include "calc/horizontal/keisan_as_spans.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "geometry/box_grid.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/outlines/load_flows.h"

namespace {

constexpr double kEps = 1e-4;
// From units of 0.01 mm to metres: 400000 becomes 4. Areas take the square of this factor, kToM2.
constexpr double kToM = 0.001 / 100.0;
constexpr double kToM2 = 1e-10;
constexpr double kInf = std::numeric_limits<double>::infinity();
// A section line on a strip edge is measured just inside the strip, so the
// region on the span's side of the edge counts and the one beyond does not.
constexpr double kInside = 1.0;  // internal units (0.01 mm)
constexpr double kShearPerMultiplier = 1960;  // N per m of diaphragm of multiplier 1

bool KindIn(int Kind, std::initializer_list<int> Kinds) {
    return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

Byte MemberFloor(const BuildingModel& Building, Integer Element) {
    // Zeroed first, so that a lookup which leaves info unset yields floor 0, and that matches no
    // Storey + 1 of a storey from 1 up.
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Element, info);
    return info.FloorS;
}

double ListSum(const TList_Double& L) {
    double s = 0;
    for (int32_t i = 0; i < L.Count(); ++i) s += L.GetItem(i);
    return s;
}

// Widest and narrowest distance between opposite edges running across the
// span (Axis is the coordinate the span is measured along).
void RegionDepth(const TCutRing& Ring, int Axis, double& Max, double& Min) {
    // Stays 0 for both when the ring is empty or has no two opposite edges along the span.
    Max = 0, Min = 0;
    struct TEdge {
        double At, Dir;
    };
    std::vector<TEdge> edges;
    const size_t n = Ring.size();
    for (size_t i = 0; i < n; ++i) {
        const TPoint2D& a = Ring[i];
        const TPoint2D& b = Ring[(i + 1) % n];
        const double across = Axis == 1 ? b.X - a.X : b.Y - a.Y, along = Axis == 1 ? b.Y - a.Y : b.X - a.X;
        // An edge of a member drawn a millimetre off square, within half the
        // 105 mm member the outlines are made of, still runs across: at its
        // mean place.
        if (std::fabs(across) < kEps && std::fabs(along) >= kEps) edges.push_back({Axis == 1 ? a.X : a.Y, along});
        else if (std::fabs(across) <= kModuleMemberHalfWidth && std::fabs(along) > std::fabs(across))
            edges.push_back({Axis == 1 ? (a.X + b.X) / 2 : (a.Y + b.Y) / 2, along});
    }
    double hi = -2147483647.0, lo = 2147483647.0;
    for (size_t i = 0; i < edges.size(); ++i)
        for (size_t j = i + 1; j < edges.size(); ++j) {
            // In a closed ring the two sides of the region run in opposite directions, so only
            // such pairs span a depth. With one edge at 0 running down and edges at 600 and 900
            // running up, the distances are 600 and 900: Min 600, Max 900.
            if ((edges[i].Dir > 0) == (edges[j].Dir > 0)) continue;
            const double d = std::fabs(edges[i].At - edges[j].At);
            hi = std::max(hi, d), lo = std::min(lo, d);
        }
    // hi is still negative when no pair was found, which keeps the start values out of the
    // results.
    if (hi >= 0) Max = hi, Min = lo;
}

// Working set for the spans of one storey in one direction. It refers to the model and results and
// owns only the line coordinates, so what it refers to must outlive it. Dir selects the coordinate
// used throughout; the loads come from level Storey + 1, the floor on top of the storey, apart
// from the walls and ceilings of the storey itself.
struct TSpanBuild {
    const BuildingModel& Building;
    int32_t Storey;
    uint8_t Dir;  // 0 X spans (between X lines, measured along Y), 1 Y spans
    const TList_Face3D& Braces;
    const TWindMitsuFaces& Faces;
    const TDataWorkFile& Work;
    TKeisanMain& Root;
    const TKeisanEnv& Env;

    // The lines' coordinates and the distance within which an adjustment
    // entered beside a line is the line's, as in the line phase.
    mutable std::vector<double> At{};
    // Mutable because Build is const; Build sets both before LoadsIn reads them.
    mutable double Reach = 0;

    // The coordinate a span is measured along, which is also the one its lines hold constant: Y
    // for X spans, X for Y spans.
    int Axis() const { return Dir == 0 ? 1 : 0; }
    // Area in square metres of the part of a ring between Lo and Hi, which are in units of 0.01 mm
    // like the ring.
    double Inside(const TCutRing& Ring, double Lo, double Hi) const {
        return CutRingArea(ClipToBand(Ring, Axis(), Lo, Hi)) * kToM2;
    }

    // The walls a span can take, by their extent along the span's axis, so
    // that each span reads only the walls that reach into it.
    struct TWallBands {
        std::vector<int32_t> Walls;  // model wall numbers, ascending
        TBoxGrid Grid;               // one item a wall, its extent along the axis
        // Buffer for the grid's answers, reused from span to span; the next query overwrites it.
        mutable std::vector<int32_t> Found;
    };
    void FillWallBands(TWallBands& B) const {
        const BuildingModel& m = Building;
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            const TPoint2D p1 = w.P1, p2 = w.P2;
            // A wall along the lines, a millimetre off square or not, weighs on its line.
            if (EqualEps(Dir == 0 ? p1.Y : p1.X, Dir == 0 ? p2.Y : p2.X, kEps) ||
                RunsAlongAxis(p1, p2, Dir == 0, AlongAxisReach(w.Thickness)))
                continue;
            const int kind = w.WallType, floor = w.FloorLo;
            // A wall counts when it stands on this storey (below) or on the next one (above), and
            // each case accepts its own set of wall types. The two floors differ, so a wall is
            // never both.
            const bool below = floor == Storey && KindIn(kind, {0, 1, 2, 6});
            const bool above = floor == Storey + 1 && KindIn(kind, {0, 1, 3, 4, 5, 6, 8, 9});
            if (!below && !above) continue;
            // Walls without a result entry are dropped here, which is why WallsIn can look the
            // entry up again without a test.
            const int32_t at = Root.Walls.IndexOfId(i);
            if (at < 0) continue;
            const TKeisanWall& k = *Root.Walls.GetItem(at);
            const double a = Axis() == 0 ? k.StartX : k.StartY, b = Axis() == 0 ? k.EndX : k.EndY;
            B.Walls.push_back(i);
            // The grid is used in one dimension, with the second coordinate 0. Wall entries are in
            // mm, not 0.01 mm, hence the division by 100 where this grid is queried. Items must be
            // added in step with Walls, since the grid's numbers index that list.
            B.Grid.Add({std::min(a, b), 0}, {std::max(a, b), 0});
        }
        B.Grid.Build();
    }

    // Adds each wall's share of area and weight by the length it has inside the strip. Walls of
    // the storey above give their Lower figures and walls of this storey their Upper ones. With a
    // load of 8000, a Length of 4000 and 1000 in the strip, the share is 2000.
    void WallsIn(double Lo, double Hi, TKeisanSectionData& S, const TWallBands& Bands) const {
        const BuildingModel& m = Building;
        struct TPart {
            int32_t Id;
            bool Above;
            double Area, Weight, K1, K2;
        };
        std::vector<TPart> parts;
        // A wall whose extent along the axis does not meet the band has no
        // length in it.
        Bands.Grid.Query({Lo / 100, 0}, {Hi / 100, 0}, Bands.Found);
        for (const int32_t item : Bands.Found) {
            const int32_t i = Bands.Walls[static_cast<size_t>(item)];
            const TWallRec w = m.Walls[i];
            const bool above = w.FloorLo == Storey + 1;
            const TKeisanWall& k = *Root.Walls.GetItem(Root.Walls.IndexOfId(i));
            const double len = SegmentLengthInBand({k.StartX, k.StartY}, {k.EndX, k.EndY}, Axis(), Lo / 100, Hi / 100);
            // Also drops a wall that only touches the strip at one end, and a length that is not a
            // number.
            if (!(len > 0)) continue;
            const double k1 = Dir == 0 ? k.StartX : k.StartY, k2 = Dir == 0 ? k.StartY : k.StartX;
            if (above)
                parts.push_back({i, true, SafeDivide(k.LowerArea, k.Length) * len, SafeDivide(k.LowerLoad, k.Length) * len,
                                 k1, k2});
            else
                parts.push_back({i, false, SafeDivide(k.UpperArea, k.Length) * len,
                                 SafeDivide(k.UpperLoad, k.Length) * len, k1, k2});
        }
        // Fixes the order of the record: by the start coordinate across the span, then by the one
        // along it. Coordinates within kEps tie, and the stable sort then keeps the order of the
        // query.
        std::stable_sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) {
            if (!EqualEps(a.K1, b.K1, kEps)) return a.K1 < b.K1;
            return LessEps(a.K2, b.K2, kEps);
        });
        for (const TPart& p : parts) {
            if (p.Above) {
                // The three lists run in parallel, one item a wall, so their additions belong
                // together.
                S.WallsAbove.Add(p.Id), S.AddWallAreaAbove(p.Area), S.AddWallWeightAbove(p.Weight);
            } else {
                S.WallsBelow.Add(p.Id), S.AddWallAreaBelow(p.Area), S.AddWallWeightBelow(p.Weight);
            }
        }
    }

    // The rooms of the floor above and the ceiling below with their
    // calculation entries and outlines, taken once for all sections.
    struct TRoomRing {
        int32_t Room = 0, At = -1;
        bool Floor = false;
        TCutRing Ring;
        double Min = 0, Max = 0;  // along Axis(); NaN when a point is not finite
    };
    // A room on level Storey + 1 gives its floor to the span, and a room on this storey gives its
    // ceiling. Rooms of other levels or without a result entry are left out, so At is valid in
    // each ring returned.
    std::vector<TRoomRing> RoomRings() const {
        const BuildingModel& m = Building;
        std::vector<TRoomRing> rings;
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec room = m.Rooms[i];
            const bool floor = room.Floor == Storey + 1, ceiling = room.Floor == Storey;
            const int32_t at = Root.Rooms.IndexOfId(i);
            if ((!floor && !ceiling) || at < 0) continue;
            TList_Point3D outline;
            RoomRing(room, outline);
            TRoomRing& r = rings.emplace_back();
            r.Room = i, r.At = at, r.Floor = floor, r.Ring = CutRing(outline);
            r.Min = kInf, r.Max = -kInf;
            for (const TPoint2D& p : r.Ring) {
                const double c = Axis() == 0 ? p.X : p.Y;
                // A NaN set here survives the rest of the loop because std::min and std::max
                // return their first argument when a comparison with NaN is false. Swapping the
                // arguments below would lose it.
                if (!std::isfinite(c)) r.Min = r.Max = std::numeric_limits<double>::quiet_NaN();
                r.Min = std::min(r.Min, c), r.Max = std::max(r.Max, c);
            }
        }
        return rings;
    }
    // ClipToBand(R.Ring, Axis(), Lo, Hi) is empty: every point fails the
    // lower half plane, or every point passes it and fails the upper.
    // The rooms by their extent along the axis, so that a span reads only
    // the rooms that reach into it (and those of no extent, which every span
    // reads).
    struct TRoomBands {
        // Keeps a reference to the vector, so the rings must outlive this object and must not be
        // added to or reordered: the grid's numbers are their indexes.
        explicit TRoomBands(const std::vector<TRoomRing>& R) : Rooms(R) {
            for (const TRoomRing& r : Rooms) Grid.Add({r.Min, 0}, {r.Max, 0});
            Grid.Build();
        }
        // The result refers to Found and is overwritten by the next call, so a loop over it must
        // not call Near again.
        const std::vector<int32_t>& Near(double Lo, double Hi) const {
            Grid.Query({Lo, 0}, {Hi, 0}, Found);
            return Found;
        }
        const std::vector<TRoomRing>& Rooms;
        TBoxGrid Grid;
        mutable std::vector<int32_t> Found;
    };

    // The floor-beam loads of the floor above with their entries and
    // outlines, found for a span by their extent along the axis instead of
    // each span reading every load of the building.
    struct TLoadRing {
        int32_t Item = 0, At = -1;
        TCutRing Ring;
    };
    struct TLoadBands {
        std::vector<TLoadRing> Loads;  // ascending item numbers
        TBoxGrid Grid;
        mutable std::vector<int32_t> Found;
    };
    void FillLoadBands(TLoadBands& B) const {
        const auto& loads = Building.Lists.FlplBeamLoad;
        for (int32_t i = 0; i < loads.Count(); ++i) {
            const TFlplBeamLoad& f = loads.GetItem(i);
            if (f.Storey != Storey + 1) continue;
            // Floor-beam loads are numbered from 0, unlike walls, rooms and roof faces, which
            // count from 1.
            const int32_t at = Root.FloorBeamLoads.IndexOfId(i);
            if (at < 0) continue;
            // r is good only until the next emplace_back, which may move the list.
            TLoadRing& r = B.Loads.emplace_back();
            r.Item = i, r.At = at;
            r.Ring = FloorBeamLoadCorners(f);
            // A point that is not finite makes the box one every span reads.
            double lo = kInf, hi = -kInf;
            for (const TPoint2D& p : r.Ring) {
                const double c = Axis() == 0 ? p.X : p.Y;
                // Sticks for the remaining points, since lo and hi are the first arguments of min
                // and max.
                if (!std::isfinite(c)) lo = hi = std::numeric_limits<double>::quiet_NaN();
                lo = std::min(lo, c), hi = std::max(hi, c);
            }
            B.Grid.Add({lo, 0}, {hi, 0});
        }
        B.Grid.Build();
    }

    static bool OutsideBand(const TRoomRing& R, double Lo, double Hi) {
        // With a NaN extent the comparisons are false, so such a room goes on to the real clip, as
        // does a ring without points. A room that just touches the strip passes too and is dropped
        // later for want of area or length.
        return !R.Ring.empty() && (R.Max < Lo || (R.Min >= Lo && R.Min > Hi));
    }

    // Fills the load lists of a span in square metres and load units, kind by kind: rooms, floor
    // beams, eaves, roof faces and then the manual adjustments. An item is listed when its part
    // inside the strip is greater than 0, with its area and weight added at the same time so that
    // the lists keep matching positions.
    void LoadsIn(double Lo, double Hi, const TRoomBands& Rooms, const TLoadBands& Loads, TKeisanSectionData& S) const {
        const BuildingModel& m = Building;
        const bool heavy = Work.Kouzou.HeavySnow;
        for (const int32_t n : Rooms.Near(Lo, Hi)) {
            const TRoomRing& r = Rooms.Rooms[static_cast<size_t>(n)];
            if (OutsideBand(r, Lo, Hi)) continue;
            const int32_t i = r.Room;
            const bool floor = r.Floor;
            const double a = Inside(r.Ring, Lo, Hi);
            if (!(a > 0)) continue;
            const TKeisanRoom& k = *Root.Rooms.GetItem(r.At);
            if (floor) {
                S.RoomsAbove.Add(i), S.AddFloorArea(a);
                // Snow enters at 35 % and only when HeavySnow is set. For 10 m2 with live load
                // 600, floor load 400 and snow load 2000, the weight is 10 * (1000 + 700) = 17000,
                // or 10000 without the flag.
                S.AddFloorWeight(a * (k.LiveLoadSeismic + k.FloorLoad + (heavy ? 0.35 * k.SnowLoad : 0)));
            } else {
                S.RoomsBelow.Add(i), S.AddCeilingArea(a), S.AddCeilingWeight(a * k.CeilingLoad);
            }
        }
        const auto& lists = m.Lists;
        // A load whose extent misses the band has no area in it.
        Loads.Grid.Query({Lo, 0}, {Hi, 0}, Loads.Found);
        for (const int32_t n : Loads.Found) {
            const TLoadRing& f = Loads.Loads[static_cast<size_t>(n)];
            const double a = Inside(f.Ring, Lo, Hi);
            if (!(a > 0)) continue;
            S.FloorBeams.Add(f.Item), S.AddFloorBeamArea(a);
            S.AddFloorBeamWeight(a * Root.FloorBeamLoads.GetItem(f.At)->Load);
        }
        for (int32_t i = 0; i < lists.Nktn.Count(); ++i) {
            const TNktn& e = lists.Nktn.GetItem(i);
            const int32_t at = Root.EaveCeilings.IndexOfId(i);
            if (e.Storey != Storey + 1 || at < 0) continue;
            const TKeisanNktn& k = *Root.EaveCeilings.GetItem(at);
            for (int32_t p = 0; p < e.Faces.Count(); ++p) {
                const double a = Inside(FaceCutRing(e.Faces.Face(p)), Lo, Hi);
                if (!(a > 0)) continue;
                // One item a face, so an eave with several faces in the strip appears in Eaves
                // several times.
                S.Eaves.Add(i), S.AddEaveArea(a);
                // The area is a plan area while the finish lies on the slope, so the load is
                // divided by the cosine: 400 at a cosine of 0.8 becomes 500 per m2 of plan.
                S.AddEaveWeight(a * SafeDivide(k.FinishLoad, std::cos(k.SlopeAngle)));
            }
        }
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            // A face of another layer or level takes -1 and is skipped along with one that has no
            // result entry.
            const int32_t at = f.Layer == 1 && f.Floor == Storey + 1 ? Root.RoofFaces.IndexOfId(i) : -1;
            if (at < 0) continue;
            const double a = Inside(RoofFaceRing(f), Lo, Hi);
            if (!(a > 0)) continue;
            const TKeisanRosu& k = *Root.RoofFaces.GetItem(at);
            const double c = std::cos(k.SlopeAngle);
            S.Roofs.Add(i), S.AddRoofArea(a);
            // Finish and purlin loads are turned into plan loads by the cosine; snow is already
            // applied per plan area and is not divided.
            S.AddRoofWeight(a * (SafeDivide(k.FinishLoad, c) + SafeDivide(k.PurlinLoad, c) +
                                 (heavy ? 0.35 * k.SnowLoad : 0)));
        }
        double adjust = 0;
        const auto coord = [&](const TPoint2D& P) { return Dir == 0 ? P.Y : P.X; };
        for (int32_t i = 0; i < lists.AdjstPos.Count(); ++i) {
            const TAdjstPos& a = lists.AdjstPos.GetItem(i);
            if (MemberFloor(Building, a.Element) != Storey + 1) continue;
            // On a span edge, or entered beside it, the adjustment belongs to
            // the wall line there.
            if (AdjustmentLine(At, a.Pos, Axis(), Reach) >= 0) continue;
            // Both limits are exclusive by kEps, so a point on the edge between two strips is
            // counted in neither.
            if (!GreaterEps(coord(a.Pos), Lo, kEps) || !LessEps(coord(a.Pos), Hi, kEps)) continue;
            adjust += a.Value;
            S.PointAdjusts.Add(i);
        }
        for (int32_t i = 0; i < lists.AdjstLine.Count(); ++i) {
            const TAdjstLine& a = lists.AdjstLine.GetItem(i);
            const int32_t at = Root.LineLoadAdjs.IndexOfId(i);
            if (at < 0 || MemberFloor(Building, a.Element) != Storey + 1) continue;
            const TPoint2D p1 = a.Seg.P1, p2 = a.Seg.P2;
            if (AdjustmentLine(At, p1, p2, Axis(), Reach) >= 0) continue;
            // In metres, to go with a load per metre. A segment that crosses a line is shared
            // between strips: one of 6 m with 2 m in this strip adds 2 * UnitLoad here.
            const double len = SegmentLengthInBand(p1, p2, Axis(), Lo, Hi) * kToM;
            if (!(len > 0)) continue;
            adjust += len * Root.LineLoadAdjs.GetItem(at)->UnitLoad;
            S.AddAdjustLineLength(len);
            S.LineAdjusts.Add(i);
        }
        for (int32_t i = 0; i < lists.AdjstFace.Count(); ++i) {
            const TAdjstFace& a = lists.AdjstFace.GetItem(i);
            const int32_t at = Root.FaceLoadAdjs.IndexOfId(i);
            if (a.Storey != Storey + 1 || at < 0) continue;
            // Keeps the end iterator inside the fixed array whatever the count says. A count of 0
            // gives an empty ring, which has no area and is skipped.
            const int n = std::clamp<int>(a.VertexCount, 0, static_cast<int>(a.Vertices.size()));
            const double area = Inside(TCutRing(a.Vertices.begin(), a.Vertices.begin() + n), Lo, Hi);
            if (!(area > 0)) continue;
            adjust += area * Root.FaceLoadAdjs.GetItem(at)->UnitLoad;
            S.FaceAdjusts.Add(i), S.AddAdjustFaceArea(area);
        }
        // Point, line and face adjustments end in one total, while their item numbers stay in
        // separate lists.
        S.SetAdjustWeight(adjust);
    }

    // Which depth list of a section line: 0 (+), 1 (-), 2 centre.
    static TList_Double& DepthList(TKeisanSectionData& S, int Group, int Line) {
        // Rows are the groups rooms, roof faces and brace regions; AddDepth numbers its cases in
        // the same order, so the two must change together.
        TList_Double* lists[3][3] = {{&S.RoomDepthPlus, &S.RoomDepthMinus, &S.RoomDepthCentre},
                                     {&S.RoofDepthPlus, &S.RoofDepthMinus, &S.RoofDepthCentre},
                                     {&S.BraceDepthPlus, &S.BraceDepthMinus, &S.BraceDepthCentre}};
        return *lists[Group][Line];
    }
    // Adds to an item of a depth list through the record's rounding.
    static void AddDepth(TKeisanSectionData& S, int Group, int Line, int32_t Item, double V) {
        // Group * 3 + Line numbers the nine lists: roof faces (1) on the centre line (2) give case
        // 5.
        switch (Group * 3 + Line) {
            case 0: S.AddToRoomDepthPlus(Item, V); break;
            case 1: S.AddToRoomDepthMinus(Item, V); break;
            case 2: S.AddToRoomDepthCentre(Item, V); break;
            case 3: S.AddToRoofDepthPlus(Item, V); break;
            case 4: S.AddToRoofDepthMinus(Item, V); break;
            case 5: S.AddToRoofDepthCentre(Item, V); break;
            case 6: S.AddToBraceDepthPlus(Item, V); break;
            case 7: S.AddToBraceDepthMinus(Item, V); break;
            default: S.AddToBraceDepthCentre(Item, V); break;
        }
    }

    // Item of region Id in the ID list of its group, appended with three 0
    // depths when new.
    static int32_t RegionItem(TKeisanSectionData& S, int Group, int32_t Id) {
        TList_Longint& ids = Group == 0 ? S.RoomsAbove : (Group == 1 ? S.Roofs : S.BraceRegions);
        int32_t at = ids.IndexOf(Id);
        if (at >= 0) return at;
        ids.Add(Id);
        // Keeps the three depth lists as long as the ID list, so that one position serves all
        // four.
        for (int line = 0; line < 3; ++line) DepthList(S, Group, line).Add(0);
        return ids.Count() - 1;
    }

    // 1960 × Σ length × multiplier of the section line of coordinate At,
    // measured inside the strip piece [Lo, Hi].
    double SectionPa(double At, double Lo, double Hi, const TCutRing& Region, int Line,
                     const TRoomBands& Rooms, TKeisanSectionData& S) const {
        const BuildingModel& m = Building;
        double sum = 0;
        const auto add = [&](int Group, int32_t Id, const TCutRing& Ring, double Multiplier) {
            // Clipping first limits the measurement to the strip piece; the line is then measured
            // across what is left, in metres.
            const double len = LineLengthInRing(ClipToBand(Ring, Axis(), Lo, Hi), Axis(), At) * kToM;
            if (!(len > 0)) return;
            const int32_t item = RegionItem(S, Group, Id);
            // Added rather than set, because one region can be met several times: through several
            // faces, or once in each half for the centre line.
            AddDepth(S, Group, Line, item, len);
            sum += len * Multiplier;
        };
        // An empty clip has no length.
        for (const int32_t n : Rooms.Near(Lo, Hi)) {
            const TRoomRing& r = Rooms.Rooms[static_cast<size_t>(n)];
            if (r.Floor && !OutsideBand(r, Lo, Hi)) add(0, r.Room, r.Ring, Root.Rooms.GetItem(r.At)->DiaphragmMultiplier);
        }
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            const int32_t at = f.Layer == 1 && f.Floor == Storey + 1 ? Root.RoofFaces.IndexOfId(i) : -1;
            if (at < 0) continue;
            // Only the part of the roof face over the diaphragm.
            const TCutRing face = RoofFaceRing(f);
            TCutRing over = face;
            // The cut uses the region's smallest and largest coordinate across the span, not its
            // outline: with a region from 0 to 8000, a face from -900 to 8900 keeps 0 to 8000.
            // Without a region the whole face counts.
            if (!Region.empty()) {
                double lo = kInf, hi = -kInf;
                for (const TPoint2D& p : Region) lo = std::min(lo, Dir == 0 ? p.X : p.Y), hi = std::max(hi, Dir == 0 ? p.X : p.Y);
                over = ClipToBand(face, Dir == 0 ? 0 : 1, lo, hi);
            }
            add(1, i, over, Root.RoofFaces.GetItem(at)->DiaphragmMultiplier);
        }
        for (int32_t i = 0; i < Braces.Count(); ++i) {
            // The tag is the region's number. Faces with the same tag add up in one item of
            // BraceRegions.
            const int32_t no = Braces.Tag(i);
            const int32_t at = Root.BraceRegions.IndexOfRegion(no, static_cast<uint8_t>(Storey + 1));
            if (at < 0) continue;
            add(2, no, FaceCutRing(Braces.Face(i)), Root.BraceRegions.GetItem(at)->RegionMultiplier);
        }
        // Gives newtons: 8 m at multiplier 0.5 is 1960 * 4 = 7840 N.
        return kShearPerMultiplier * sum;
    }

    // Sense 0 is the plus face and 1 the minus face, in the route's numbering of the wind rows: 3
    // and 1 for X spans, 0 and 2 for Y spans.
    int FaceOf(int Sense) const { return Dir == 0 ? (Sense == 0 ? 3 : 1) : (Sense == 0 ? 0 : 2); }

    // Sums the elevation area in front of the strip for both senses of the wind and turns it into
    // force and moment. A null list of pieces leaves the areas as they are and still sets the
    // results.
    void Elevation(double Lo, double Hi, TKeisanSectionData& S) const {
        const TKeisanWindCa& wind = Root.Wind;
        for (int k = 0; k < 2; ++k) {
            const TList_WindMitsu* pieces = Faces[static_cast<size_t>(FaceOf(k))];
            for (int32_t i = 0; pieces && i < pieces->Count(); ++i) {
                const TWindMitsu& p = *pieces->GetItem(i);
                if (p.Storey != Storey) continue;
                // The ring now holds (position along the span, height), so the strip is cut on its
                // first coordinate whichever way the span runs; hence axis 0 below.
                const TCutRing ring = FaceCutRing(p.Outline, Dir == 0 ? 1 : 0);
                const double a = CutRingArea(ClipToBand(ring, 0, Lo, Hi)) * kToM2;
                if (!(a > 0)) continue;
                // Tags 0 and 1 count as vertical area and 2 as sloping area; a piece with another
                // tag adds nothing.
                if (p.FaceTag == 0 || p.FaceTag == 1) {
                    S.SetVertElevArea(k, S.GetVertElevArea(k) + a);
                    S.GetVertElevAreaNo(k)->Add(i);
                } else if (p.FaceTag == 2) {
                    S.SetSlopeElevArea(k, S.GetSlopeElevArea(k) + a);
                    S.GetSlopeElevAreaNo(k)->Add(i);
                }
            }
            S.SetSpanElevArea(k, S.GetVertElevArea(k) + S.GetSlopeElevArea(k));
            const double q = wind.VelocityPressure, cr = wind.RoofCf;
            const double cf = wind.GetFaceData(FaceOf(k))->GetVerticalCf(Storey);
            const double v = S.GetVertElevArea(k), s = S.GetSlopeElevArea(k);
            // With WindUseCf the wall coefficient covers both areas, otherwise the sloping one
            // takes the roof coefficient. For q = 500, cf = 1.2, cr = 0.6, v = 10 and s = 5 the
            // forces are 9000 and 7500.
            S.SetSpanWindForce(k, Env.WindUseCf ? q * cf * (v + s) : q * (cf * v + cr * s));
            // Uses the force just stored and the centre position, which Build has to set
            // beforehand.
            S.SetSpanWind1stMoment(k, S.GetSpanWindForce(k) * S.CentrePosition);
        }
    }

    // Appends one record for each pair of neighbouring lines, in the order of Lines. The target
    // list is not cleared, so a second call for the same storey would add its spans after the
    // first ones.
    void Build(const TList_SearchWallLine& Lines, const TCutRing& Diaphragm) const {
        TList_KeisanSectionData& out =
            Dir == 0 ? *Root.SectionCalc.GetSpansX(Storey) : *Root.SectionCalc.GetSpansY(Storey);
        // Must stay in scope for the whole loop, since rooms refers to it.
        const std::vector<TRoomRing> ringList = RoomRings();
        const TRoomBands rooms(ringList);
        TWallBands bands;
        FillWallBands(bands);
        TLoadBands loads;
        FillLoadBands(loads);
        At.clear();
        for (int32_t j = 0; j < Lines.Count(); ++j) At.push_back(Dir == 0 ? Lines.GetItem(j)->Y1 : Lines.GetItem(j)->X1);
        Reach = Env.WallLineDist * 100;
        // Neighbours are taken as listed: three lines give two spans, and one line or none gives
        // no span.
        for (int32_t j = 0; j + 1 < Lines.Count(); ++j) {
            const double c0 = Dir == 0 ? Lines.GetItem(j)->Y1 : Lines.GetItem(j)->X1;
            const double c1 = Dir == 0 ? Lines.GetItem(j + 1)->Y1 : Lines.GetItem(j + 1)->X1;
            // The lines may come in falling order. lo and hi are for clipping, while c0 and c1
            // keep telling the minus line from the plus line.
            const double lo = std::min(c0, c1), hi = std::max(c0, c1);
            auto own = std::make_unique<TKeisanSectionData>(Root.RoundingMode);
            // Taken before the pointer is moved into the list; the object itself stays where it
            // is, so s remains usable.
            TKeisanSectionData& s = *own;
            out.Add(std::move(own));
            s.SetSpan(std::fabs(c1 - c0) * kToM);
            s.SetMinusPosition(c0 * kToM);
            s.SetPlusPosition(c1 * kToM);
            s.SetCentrePosition((c0 + c1) / 2 * kToM);
            // The piece of the diaphragm in this strip. Without a diaphragm it is empty, and depth
            // and area become 0.
            const TCutRing region = ClipToBand(Diaphragm, Axis(), lo, hi);
            double depth = 0, minDepth = 0;
            RegionDepth(region, Axis(), depth, minDepth);
            s.SetDepth(depth * kToM);
            s.SetMinDepth(minDepth * kToM);
            s.SetArea(CutRingArea(region) * kToM2);
            WallsIn(lo, hi, s, bands);
            LoadsIn(lo, hi, rooms, loads, s);
            // Needs WallsIn and LoadsIn to be done: the total is the adjustment plus the sums of
            // the seven weight lists.
            double weight = s.AdjustWeight;
            for (const TList_Double* v : {&s.WallWeightAbove, &s.WallWeightBelow, &s.FloorWeight, &s.FloorBeamWeight,
                                          &s.CeilingWeight, &s.EaveWeight, &s.RoofWeight})
                weight += ListSum(*v);
            s.SetWeight(weight);
            s.SetWeightMoment(s.Weight * s.CentrePosition);
            // LoadsIn has listed the rooms and roof faces; each now gets a zero in its three depth
            // lists, so that AddDepth finds an item at the position RegionItem returns.
            for (int32_t i = 0; i < s.RoomsAbove.Count(); ++i)
                s.AddRoomDepthPlus(0), s.AddRoomDepthMinus(0), s.AddRoomDepthCentre(0);
            for (int32_t i = 0; i < s.Roofs.Count(); ++i)
                s.AddRoofDepthPlus(0), s.AddRoofDepthMinus(0), s.AddRoofDepthCentre(0);
            // Starts empty and is filled by RegionItem alone, which adds the zeros itself.
            s.BraceRegions.Clear();
            const double plus = c1, minus = c0, centre = (c0 + c1) / 2;
            // Each end line measured on the span's side of it.
            s.SetPlusAllowPa(SectionPa(plus > minus ? plus - kInside : plus + kInside, lo, hi, region, 0, rooms, s));
            s.SetMinusAllowPa(SectionPa(plus > minus ? minus + kInside : minus - kInside, lo, hi, region, 1, rooms, s));
            // The centre line as the mean over the two halves it cuts the strip into.
            const double centreSum = SectionPa(centre - kInside, lo, centre, region, 2, rooms, s) +
                                     SectionPa(centre + kInside, centre, hi, region, 2, rooms, s);
            // A region that ends at the centre line is seen by one half only and so counts half: 8
            // m on one side and 6 m on the other give 7 m.
            s.SetCentreAllowPa(centreSum / 2);
            for (int g = 0; g < 3; ++g) {
                const TList_Double& d = DepthList(s, g, 2);
                // The centre depths hold the sum of both halves, so half is taken off to match the
                // mean above: 14 becomes 7.
                for (int32_t i = 0; i < d.Count(); ++i) AddDepth(s, g, 2, i, -d.GetItem(i) / 2);
            }
            // Comes after SetCentrePosition, which the wind moment relies on.
            Elevation(lo, hi, s);
        }
    }
};

}  // namespace

// Produces the spans of both directions for one storey. X spans lie between the lines of constant
// Y, passed as LinesX, and Y spans between those of constant X, passed as LinesY; swapping them
// would read the wrong coordinate of each line.
void CalcZoneCheck1(const BuildingModel& Building, int32_t Storey, const TList_SearchWallLine& LinesY,
                    const TList_SearchWallLine& LinesX, const TList_Face3D& Braces, const TList_Point3D& Diaphragm,
                    const TWindMitsuFaces& Faces, const TDataWorkFile& Work, TList_KeisanWarning&, TKeisanMain& Root,
                    const TKeisanEnv& Env) {
    const TCutRing outline = CutRing(Diaphragm);
    // The values bind to the fields in the order they are declared in TSpanBuild, so a field added
    // or moved there changes this list too. Each direction has its own object because At belongs
    // to one set of lines.
    TSpanBuild x{Building, Storey, 0, Braces, Faces, Work, Root, Env};
    x.Build(LinesX, outline);
    TSpanBuild y{Building, Storey, 1, Braces, Faces, Work, Root, Env};
    y.Build(LinesY, outline);
}
