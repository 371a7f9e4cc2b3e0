/*
 * Adds records to the building's tables, clears the selection marks and drops axes whose status is
 * 1. An Add function typically copies the caller's record, overwrites the fields a new record must
 * start with and hands the copy to AppendNew, whose result is the new position. Point counts are
 * checked before a table is touched, so a refused outline changes nothing. AddAxisLine goes its
 * own way: it may add no line, or lengthen one that is there.
 */
#include "model/tables/model_appends.h"

#include <cmath>
#include <vector>

#include "core/shapes/polygon_planes.h"
#include "geometry/tolerance.h"
#include "model/tables/object_lists.h"

namespace {

Double Dist(const TPoint2D& a, const TPoint2D& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

template <class Rec>
void SetRecordId(Rec& r, Integer id) {
    r.ID = id;
}

// Grow first, then draw the identifier from the building that holds the
// table, then count the record: a failure at any step leaves the table
// consistent.
template <class Table, class Rec, class SetId = void (*)(Rec&, Integer)>
int32_t AppendNew(BuildingModel& m, Table& t, int kind, Rec rec, SetId setId = &SetRecordId<Rec>) {
    // Making room comes first so that a failed growth does not use up an identifier.
    t.ReserveNext();
    // A negative kind draws no identifier. Other kinds are narrowed to a Byte, so they must stay
    // within 0..255.
    if (kind >= 0) setId(rec, m.FixID.NewID(static_cast<Byte>(kind)));
    return t.Append(rec);
}

Cardinal EndModeFlags(Byte mode) {
    // Modes other than 1 and 2 set no flag.
    return mode == 1 ? kEndModeFlag1 : mode == 2 ? kEndModeFlag2 : 0;
}

void CheckPointCount(size_t n, size_t max) {
    if (n > max) throw ERangeError("Range check error");
}

}  // namespace

int32_t AddRoom(BuildingModel& Building, const TRoomRec& v, std::span<const TPoint2D> outline,
                const std::string& text) {
    // One less than the slots needed, because the first corner is stored again at index n: four
    // corners fill 0 to 4 while PointCount stays 4.
    CheckPointCount(outline.size(), 39);
    TRoomRec r = v;
    r.Mark = 0;
    r.PointCount = static_cast<Byte>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    r.Attr683 = -1;
    r.Attr687 = -1;
    r.AttrText.set(text);
    return AppendNew(Building, Building.Rooms, 102, r);
}

int32_t AddGrid(BuildingModel& Building, const TGridRec& v, const std::string& name) {
    TGridRec r = v;
    r.Name.set(name);
    // Grids draw no identifier; the empty setter takes the place of SetRecordId, which would need
    // an ID field.
    return AppendNew(Building, Building.Grids, -1, r, [](TGridRec&, Integer) {});
}

namespace {

// The new segment lies on the existing one's line and they overlap by a
// positive length.
bool SegmentsOverlapOnLine(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    Double len = Dist(a1, a2);
    // Both helpers below divide by len, so a segment without length must leave here.
    if (len <= 0) return false;
    // Signed distance of p from the line through a1 and a2.
    auto side = [&](const TPoint2D& p) { return ((a2.X - a1.X) * (p.Y - a1.Y) - (a2.Y - a1.Y) * (p.X - a1.X)) / len; };
    Double s1 = side(b1), s2 = side(b2);
    // The first end must lie within 0.01 of the line, and the two distances may differ by less
    // than 10, which also limits how far the segments may turn from each other.
    if (std::fabs(s1 - s2) >= 10 || std::fabs(s1) >= 1e-4 * 100) return false;
    auto along = [&](const TPoint2D& p) { return ((a2.X - a1.X) * (p.X - a1.X) + (a2.Y - a1.Y) * (p.Y - a1.Y)) / len; };
    Double midA = len / 2, midB = (along(b1) + along(b2)) / 2;
    // Segments overlap when their midpoints are closer than half their summed lengths. For 0..1000
    // and 900..1500 that is 700 < 800; for 1000..1500 it is 750 against 750, so merely touching
    // does not count.
    return std::fabs(midA - midB) < (len + Dist(b1, b2)) / 2;
}

}  // namespace

int32_t AddAxisLine(BuildingModel& Building, const std::string& label, Byte kind, Byte direction, Cardinal lineFlags,
                    Double coord, const TPoint2D& p1, const TPoint2D& p2) {
    // A line at an X or a Y coordinate gives way to a grid axis there; a free
    // line (direction 2, coordinate 0) has no axis table to meet.
    if (direction == 0 || direction == 1) {
        auto& axes = direction == 0 ? Building.AxisPosX : Building.AxisPosY;
        for (int32_t i = 1; i <= axes.Count(); ++i) {
            TAxisPosRec a = axes[i];
            // An axis with another status does not block the line. The 0 returned is no valid
            // position, as tables count from 1, and nothing has been changed yet.
            if (EqualEps(a.Coord, coord, 1e-4L) && a.Status == 0) return 0;
        }
    }
    TPoint2D q1 = p1, q2 = p2;
    int32_t index = 0;
    // A line too short to have a direction is not merged; it goes straight to the append below.
    if (Dist(p1, p2) > 1e-4) {
        for (int32_t i = 1; i <= Building.AxisLines.Count(); ++i) {
            TAxisLineRec l = Building.AxisLines[i];
            // One shared flag bit is enough to merge, so a call with lineFlags 0 always appends.
            if (l.Direction != direction || l.Kind != kind || (l.LineFlags & lineFlags) == 0) continue;
            if (!SegmentsOverlapOnLine(l.P1, l.P2, p1, p2)) continue;
            // Union of the two segments along their common line.
            TPoint2D pts[4] = {l.P1, l.P2, p1, p2};
            Double dx = l.P2.X - l.P1.X, dy = l.P2.Y - l.P1.Y;
            // lo and hi index the outermost of the four points along the existing line. The
            // projections are only compared with each other, so they are not divided by the
            // length. An old 0..1000 and a new 900..1500 become 0..1500, in the old line's
            // direction.
            int lo = 0, hi = 0;
            for (int k = 1; k < 4; ++k) {
                Double t = dx * (pts[k].X - l.P1.X) + dy * (pts[k].Y - l.P1.Y);
                if (t < dx * (pts[lo].X - l.P1.X) + dy * (pts[lo].Y - l.P1.Y)) lo = k;
                if (t > dx * (pts[hi].X - l.P1.X) + dy * (pts[hi].Y - l.P1.Y)) hi = k;
            }
            q1 = pts[lo];
            q2 = pts[hi];
            index = i;
            // Only the first matching line is lengthened; others that the longer line now overlaps
            // stay as they are.
            break;
        }
    }
    if (index == 0) index = Building.AxisLines.Append();
    // Worked on as a copy and written back whole. A merged line takes the new label, coordinate
    // and flags, and keeps only the fields not set below.
    TAxisLineRec r = Building.AxisLines[index];
    // Needed for a merged line too: with a status of 1 left in it, PurgeDeletedAxes would drop it.
    r.Status = 0;
    r.Kind = kind;
    r.LineFlags = lineFlags;
    r.Direction = direction;
    r.Flags = 0;
    r.Label.set(label);
    r.Coord = coord;
    r.Length = Dist(q1, q2);
    r.P1 = q1;
    r.P2 = q2;
    Building.AxisLines[index] = r;
    return index;
}

int32_t AddColm(BuildingModel& Building, const TColmRec& v, bool createdFlag) {
    TColmRec r = v;
    r.Mark = 0;
    r.Flags = createdFlag ? kColmFlagCreated : 0;
    r.Name.set("");
    r.Length = 0;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    // The second pair of heights starts equal to the first, whatever the caller left in it.
    r.Z1b = r.Z1;
    r.Z2b = r.Z2;
    r.Attr119 = 0;
    r.Attr120 = 255;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    std::memset(r.SideData, 0, sizeof r.SideData);
    std::memset(r.Attr152, 0, sizeof r.Attr152);
    return AppendNew(Building, Building.Columns, 1, r);
}

int32_t AddBeam(BuildingModel& Building, const TBeamRec& v, Byte startMode, Byte endMode) {
    TBeamRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.Attr44 = 0;
    // Rounded to a whole unit before the division, so a distance of 123456.7 is stored as 1234.57.
    r.Length = std::nearbyint(Dist(r.Line.P1, r.Line.P2)) / 100;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.EndCode1 = -1;
    r.EndCode2 = -1;
    r.Attr95 = 255;
    r.EndFlags1 = EndModeFlags(startMode);
    r.EndFlags2 = EndModeFlags(endMode);
    r.AttrA = 0;
    r.EndFlags2S = 0;
    r.EndFlags2E = 0;
    return AppendNew(Building, Building.Beams, 2, r);
}

namespace {
// The starting state shared by sills and sleepers. It clears the end flags, so AddSleeper must set
// its own afterwards.
TSillRec NewSill(const TSillRec& v) {
    TSillRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    // In hundredths of the coordinate unit like a beam's, but without the rounding.
    r.Length = Dist(r.Line.P1, r.Line.P2) / 100;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.EndCode1 = -1;
    r.EndCode2 = -1;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    r.AttrA = 0;
    return r;
}
}  // namespace

int32_t AddSill(BuildingModel& Building, const TSillRec& v) {
    // Sills and sleepers share a record type but not a numbering: the kinds are 88 and 89.
    return AppendNew(Building, Building.Sills, 88, NewSill(v));
}

int32_t AddSleeper(BuildingModel& Building, const TSillRec& v, Byte startMode, Byte endMode) {
    TSillRec r = NewSill(v);
    r.EndFlags1 = EndModeFlags(startMode);
    r.EndFlags2 = EndModeFlags(endMode);
    return AppendNew(Building, Building.Sleepers, 89, r);
}

template <class T>
static T MarkedNew(const T& v) {
    // Works for any record with both a Mark and a Flags field; all else, the caller's name
    // included, is carried over unless the Add function resets it.
    T r = v;
    r.Mark = 0;
    r.Flags = 0;
    return r;
}

int32_t AddNunoKiso(BuildingModel& Building, const TNunoKisoRec& v) {
    return AppendNew(Building, Building.NunoKiso, 90, MarkedNew(v));
}
int32_t AddKisoBlock(BuildingModel& Building, const TKisoBlockRec& v) {
    return AppendNew(Building, Building.KisoBlocks, 92, MarkedNew(v));
}
int32_t AddDamper(BuildingModel& Building, const TDamperRec& v) {
    return AppendNew(Building, Building.Dampers, 93, MarkedNew(v));
}
int32_t AddGroundBeam(BuildingModel& Building, const TGroundBeamRec& v) {
    return AppendNew(Building, Building.GroundBeams, 95, MarkedNew(v));
}
int32_t AddTempGrid(BuildingModel& Building, const TTempGridRec& v) {
    return AppendNew(Building, Building.TempGrids, 83, MarkedNew(v));
}

int32_t AddBetaKiso(BuildingModel& Building, const TBetaKisoRec& v) {
    TBetaKisoRec r = MarkedNew(v);
    r.Name.set("");
    return AppendNew(Building, Building.BetaKiso, 91, r);
}

int32_t AddJoist(BuildingModel& Building, const TJoistRec& v) {
    // MarkedNew carries over the caller's joint numbers, end codes and end flags, so those of a
    // copied joist have to be reset here.
    TJoistRec r = MarkedNew(v);
    r.Attr4 = -1;
    r.Name.set("");
    r.Length = Dist(r.Line.P1, r.Line.P2) / 100;
    r.EndCode1 = -1;
    r.EndCode2 = -1;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    return AppendNew(Building, Building.Joists, 96, r);
}

int32_t AddJoistLedger(BuildingModel& Building, const TJoistLedgerRec& v) {
    TJoistLedgerRec r = MarkedNew(v);
    r.Name.set("");
    r.Attr43 = 0;
    r.Length = Dist(r.Line.P1, r.Line.P2) / 100;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    return AppendNew(Building, Building.JoistLedgers, 97, r);
}

int32_t AddFloorOpening(BuildingModel& Building, const TFloorOpeningRec& v, std::span<const TPoint2D> outline,
                        const std::string& name) {
    // n + 1 points 0..n are stored.
    if (outline.empty()) throw ERangeError("Range check error");
    CheckPointCount(outline.size(), 11);
    TFloorOpeningRec r = MarkedNew(v);
    r.Attr7 = 0;
    r.Name.set(name);
    // The last index, not the number of points: five points give 4. Nothing is added to close the
    // outline, unlike a room's, and an empty one would give -1, hence the earlier throw.
    r.PointCount = static_cast<Integer>(outline.size()) - 1;
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    return AppendNew(Building, Building.FloorOpenings, 99, r);
}

int32_t AddWall(BuildingModel& Building, const TWallRec& v, Cardinal flagSet, bool createdFlag,
                std::span<const TPoint2D> outline) {
    // The number of points is not stored. With fewer than five, the remaining slots keep what v
    // held.
    CheckPointCount(outline.size(), 5);
    TWallRec r = v;
    // Only these four bits are let through from flagSet; the created bit comes from its own
    // argument alone.
    r.Flags = (flagSet & (2048u | 4096u | 8192u | 16384u)) | (createdFlag ? kWallFlagCreated : 0);
    r.Name.set("");
    r.Attr84 = -1;
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    std::memset(r.Attr244, 0, sizeof r.Attr244);
    return AppendNew(Building, Building.Walls, 3, r);
}

int32_t AddHagara(BuildingModel& Building, const THagaraRec& v, bool upper, bool lower, bool bit8192, bool floor) {
    THagaraRec r = v;
    r.Attr12 = -1;
    // The same four bits that AddWall accepts, here built from separate switches.
    r.Flags = (upper ? 2048u : 0) | (lower ? 4096u : 0) | (bit8192 ? 8192u : 0) | (floor ? 16384u : 0);
    r.Name.set("");
    r.Length = 0;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    int32_t i = AppendNew(Building, Building.Hagara, 109, r);
    // The end record lies beside the table under the same position, so it can be written only once
    // the append has given that position.
    Building.Hagara.Par(i) = THagaraEndRec{1, 1};
    return i;
}

int32_t AddOpening(BuildingModel& Building, const TOpeningRec& v) {
    TOpeningRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.Openings, 9, r);
}

int32_t AddNukiInfo(BuildingModel& Building, const TNukiInfoRec& v, const std::string& name) {
    TNukiInfoRec r = v;
    r.Flags = 0;
    r.Name.set(name);
    return AppendNew(Building, Building.NukiInfo, 141, r);
}

int32_t AddNuki(BuildingModel& Building, const TNukiRec& v) {
    TNukiRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.Nuki, 111, r);
}

namespace {

// Plane of the points 0..n (the plan coordinates' plane routine).
void PlaneThrough(std::span<const TPoint3D> p, Double out[4]) {
    // The plane routine wants the coordinates in separate arrays and the last index instead of the
    // count, so p must not be empty.
    std::vector<double> x, y, z;
    for (auto& q : p) {
        x.push_back(q.X);
        y.push_back(q.Y);
        z.push_back(q.Z);
    }
    Poly_PlaneCoef(static_cast<int32_t>(p.size()) - 1, x.data(), y.data(), z.data(), out[0], out[1], out[2], out[3]);
}

}  // namespace

int32_t AddKerabaArea(BuildingModel& Building, const TKerabaAreaRec& v, std::span<const TPoint3D> points,
                      const std::string& name) {
    // points 0..n are given (n + 1 points, at most 51).
    if (points.empty()) throw ERangeError("Range check error");
    CheckPointCount(points.size(), 51);
    TKerabaAreaRec r = v;
    r.Name.set(name);
    r.PointCount = static_cast<Integer>(points.size()) - 1;
    for (size_t i = 0; i < points.size(); ++i) r.Points.set(i, points[i]);
    Double plane[4];
    PlaneThrough(points, plane);
    // Turns the plane so that its third coefficient is not negative beyond the tolerance. Changing
    // all four signs leaves the plane itself the same: 0, 0, -1, 500 becomes 0, 0, 1, -500.
    if (plane[2] < -1e-4)
        for (auto& x : plane) x = -x;
    for (size_t i = 0; i < 4; ++i) r.Plane.set(i, plane[i]);
    return AppendNew(Building, Building.KerabaAreas, 112, r);
}

int32_t AddHoldDown(BuildingModel& Building, const THoldDownRec& v) {
    // Nothing is reset: the caller's record goes in as given, apart from its identifier.
    return AppendNew(Building, Building.HoldDowns, 117, v);
}

int32_t AddOpeningFrame(BuildingModel& Building, const TOpeningFrameRec& v) {
    TOpeningFrameRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.OpeningFrames, 159, r);
}

int32_t AddDummyMember(BuildingModel& Building, const TDummyMemberRec& v) {
    TDummyMemberRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.DummyMembers, 122, r);
}

int32_t AddWallGroove(BuildingModel& Building, const TWallGrooveRec& v) {
    TWallGrooveRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.WallGrooves, 123, r);
}

int32_t AddCanopy(BuildingModel& Building, const TCanopyRec& v) {
    TCanopyRec r = v;
    r.Flags = 0;
    return AppendNew(Building, Building.Canopies, 152, r);
}

int32_t AddPerimeter(BuildingModel& building, const TPerimeterRec& v, std::span<const TPoint2D> outline,
                     std::span<const Byte> pointAttrs) {
    // Leaves one slot for the closing corner, so 41 corners fill 42 slots, the same number the
    // attributes are limited to below.
    CheckPointCount(outline.size(), 41);
    TPerimeterRec r = v;
    r.Flags = 0;
    // Follows the caller's Generated value, whatever Attr29 held in v.
    r.Attr29 = r.Generated;
    r.PointCount = static_cast<Integer>(outline.size());
    // Both arrays are emptied first, so a record copied from a longer perimeter leaves no points
    // or attributes behind the new ones.
    r.Outline = {};
    r.PointAttrs = {};
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    // Attributes beyond 42 are ignored, whereas too many corners throw. Points given no attribute
    // keep the cleared value.
    for (size_t i = 0; i < pointAttrs.size() && i < 42; ++i) r.PointAttrs.set(i, pointAttrs[i]);
    return AppendNew(building, building.Perimeters, 110, r);
}

int32_t AddAnnotation(BuildingModel& Building, const TAnnotationRec& v, const std::string& text,
                      const std::string& text2) {
    TAnnotationRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Text.set(text);
    r.Text2.set(text2);
    return AppendNew(Building, Building.Annotations, -1, r, [](TAnnotationRec&, Integer) {});
}

namespace {

template <class Table>
void ClearMarkBytes(Table& t) {
    // Writes to every record, also to those whose mark is 0 already.
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}
template <class Table>
void ClearMarkBits(Table& t) {
    // Takes out the mark alone; the other bits of Flags have meanings of their own and must
    // survive.
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~kFlagMarked;
}

}  // namespace

// A selection is held in the Mark byte, in the kFlagMarked bit or in both, depending on the table,
// and each is cleared in its own way. A new table or list with marks has to be entered here, or
// its selection stays.
void ClearAllSelections(BuildingModel& Building) {
    ClearMarkBytes(Building.Rooms);
    for (int32_t i = 1; i <= Building.AxisPosX.Count(); ++i)
        Building.AxisPosX[i].Flags = Building.AxisPosX[i].Flags & ~kFlagMarked;
    for (int32_t i = 1; i <= Building.AxisPosY.Count(); ++i)
        Building.AxisPosY[i].Flags = Building.AxisPosY[i].Flags & ~kFlagMarked;
    ClearMarkBytes(Building.Columns);
    ClearMarkBytes(Building.Beams);
    ClearMarkBytes(Building.Sills);
    ClearMarkBytes(Building.Sleepers);
    ClearMarkBytes(Building.NunoKiso);
    ClearMarkBytes(Building.BetaKiso);
    ClearMarkBytes(Building.KisoBlocks);
    ClearMarkBytes(Building.Dampers);
    ClearMarkBytes(Building.KisoTuka);
    ClearMarkBytes(Building.GroundBeams);
    // The lists count from 0, unlike the tables, which start at 1.
    for (int32_t i = 0; i < Building.Lists.Kiso.Count(); ++i)
        Building.Lists.Kiso.GetItem(i).Flags &= ~Integer(kFlagMarked);
    ClearMarkBytes(Building.Joists);
    // Joists carry the mark in both places, as do joist ledgers and floors, so clearing one alone
    // would leave them half selected.
    ClearMarkBits(Building.Joists);
    ClearMarkBytes(Building.JoistLedgers);
    ClearMarkBits(Building.JoistLedgers);
    ClearMarkBits(Building.Walls);
    ClearMarkBits(Building.Hagara);
    ClearMarkBits(Building.Openings);
    ClearMarkBits(Building.NukiInfo);
    ClearMarkBits(Building.Nuki);
    ClearMarkBits(Building.Perimeters);
    ClearMarkBytes(Building.Floors);
    ClearMarkBits(Building.Floors);
    ClearMarkBytes(Building.FloorOpenings);
    ClearMarkBytes(Building.FloorSpacers);
    ClearMarkBytes(Building.Annotations);
    ClearMarkBits(Building.KerabaAreas);
    ClearMarkBits(Building.HoldDowns);
    ClearMarkBits(Building.DummyMembers);
    ClearMarkBits(Building.WallGrooves);
    ClearMarkBits(Building.Canopies);
    ClearMarkBits(Building.OpeningFrames);
    ClearMarkBytes(Building.TempGrids);
    for (int32_t i = 0; i < Building.Lists.DXFData.Count(); ++i)
        Building.Lists.DXFData.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < Building.Lists.FlplBeamLoad.Count(); ++i)
        Building.Lists.FlplBeamLoad.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < Building.Lists.KouzouBlockLine.Count(); ++i)
        Building.Lists.KouzouBlockLine.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < Building.Lists.KouzouBlock.Count(); ++i)
        Building.Lists.KouzouBlock.GetItem(i).Flags &= ~Integer(kFlagMarked);
}

// Returns whether at least one of the axis tables lost a record. Positions kept from before, such
// as one returned by AddAxisLine, may then point elsewhere.
bool PurgeDeletedAxes(BuildingModel& Building) {
    bool shrank = false;
    auto purge = [&](auto& t) {
        // The test answers whether to keep record i: only status 1 is dropped.
        int32_t removed = t.Pack([&](int32_t i) { return t[i].Status == 1 ? false : true; });
        if (removed > 0) {
            // The storage is cut down to the remaining records only after a removal; an unchanged
            // table keeps its spare room.
            t.SetCapacity(t.Count());
            shrank = true;
        }
    };
    purge(Building.AxisPosX);
    purge(Building.AxisPosY);
    purge(Building.AxisLines);
    return shrank;
}
