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
    t.ReserveNext();
    if (kind >= 0) setId(rec, m.FixID.NewID(static_cast<Byte>(kind)));
    return t.Append(rec);
}

template <class Table, class Rec, class SetId = void (*)(Rec&, Integer)>
int32_t AppendNew(Table& t, int kind, Rec rec, SetId setId = &SetRecordId<Rec>) {
    return AppendNew(Model(), t, kind, rec, setId);
}

Cardinal EndModeFlags(Byte mode) {
    return mode == 1 ? kEndModeFlag1 : mode == 2 ? kEndModeFlag2 : 0;
}

void CheckPointCount(size_t n, size_t max) {
    if (n > max) throw ERangeError("Range check error");
}

}  // namespace

int32_t AddRoom(const TRoomRec& v, std::span<const TPoint2D> outline, const std::string& text) {
    CheckPointCount(outline.size(), 39);
    TRoomRec r = v;
    r.Mark = 0;
    r.PointCount = static_cast<Byte>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    r.Attr683 = -1;
    r.Attr687 = -1;
    r.AttrText.set(text);
    return AppendNew(Model().Rooms, 102, r);
}

int32_t AddGrid(const TGridRec& v, const std::string& name) {
    TGridRec r = v;
    r.Name.set(name);
    return AppendNew(Model().Grids, -1, r, [](TGridRec&, Integer) {});
}

namespace {

// The new segment lies on the existing one's line and they overlap by a
// positive length.
bool SegmentsOverlapOnLine(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    Double len = Dist(a1, a2);
    if (len <= 0) return false;
    auto side = [&](const TPoint2D& p) { return ((a2.X - a1.X) * (p.Y - a1.Y) - (a2.Y - a1.Y) * (p.X - a1.X)) / len; };
    Double s1 = side(b1), s2 = side(b2);
    if (std::fabs(s1 - s2) >= 10 || std::fabs(s1) >= 1e-4 * 100) return false;
    auto along = [&](const TPoint2D& p) { return ((a2.X - a1.X) * (p.X - a1.X) + (a2.Y - a1.Y) * (p.Y - a1.Y)) / len; };
    Double midA = len / 2, midB = (along(b1) + along(b2)) / 2;
    return std::fabs(midA - midB) < (len + Dist(b1, b2)) / 2;
}

}  // namespace

int32_t AddAxisLine(const std::string& label, Byte kind, Byte direction, Cardinal lineFlags, Double coord,
                    const TPoint2D& p1, const TPoint2D& p2) {
    BuildingModel& m = Model();
    // A line at an X or a Y coordinate gives way to a grid axis there; a free
    // line (direction 2, coordinate 0) has no axis table to meet.
    if (direction == 0 || direction == 1) {
        auto& axes = direction == 0 ? m.AxisPosX : m.AxisPosY;
        for (int32_t i = 1; i <= axes.Count(); ++i) {
            TAxisPosRec a = axes[i];
            if (EqualEps(a.Coord, coord, 1e-4L) && a.Status == 0) return 0;
        }
    }
    TPoint2D q1 = p1, q2 = p2;
    int32_t index = 0;
    if (Dist(p1, p2) > 1e-4) {
        for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
            TAxisLineRec l = m.AxisLines[i];
            if (l.Direction != direction || l.Kind != kind || (l.LineFlags & lineFlags) == 0) continue;
            if (!SegmentsOverlapOnLine(l.P1, l.P2, p1, p2)) continue;
            // Union of the two segments along their common line.
            TPoint2D pts[4] = {l.P1, l.P2, p1, p2};
            Double dx = l.P2.X - l.P1.X, dy = l.P2.Y - l.P1.Y;
            int lo = 0, hi = 0;
            for (int k = 1; k < 4; ++k) {
                Double t = dx * (pts[k].X - l.P1.X) + dy * (pts[k].Y - l.P1.Y);
                if (t < dx * (pts[lo].X - l.P1.X) + dy * (pts[lo].Y - l.P1.Y)) lo = k;
                if (t > dx * (pts[hi].X - l.P1.X) + dy * (pts[hi].Y - l.P1.Y)) hi = k;
            }
            q1 = pts[lo];
            q2 = pts[hi];
            index = i;
            break;
        }
    }
    if (index == 0) index = m.AxisLines.Append();
    TAxisLineRec r = m.AxisLines[index];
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
    m.AxisLines[index] = r;
    return index;
}

int32_t AddColm(const TColmRec& v, bool createdFlag) {
    TColmRec r = v;
    r.Mark = 0;
    r.Flags = createdFlag ? kColmFlagCreated : 0;
    r.Name.set("");
    r.Length = 0;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.Z1b = r.Z1;
    r.Z2b = r.Z2;
    r.Attr119 = 0;
    r.Attr120 = 255;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    std::memset(r.SideData, 0, sizeof r.SideData);
    std::memset(r.Attr152, 0, sizeof r.Attr152);
    return AppendNew(Model().Columns, 1, r);
}

int32_t AddBeam(const TBeamRec& v, Byte startMode, Byte endMode) {
    TBeamRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
    r.Attr44 = 0;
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
    return AppendNew(Model().Beams, 2, r);
}

namespace {
TSillRec NewSill(const TSillRec& v) {
    TSillRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Name.set("");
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

int32_t AddSill(const TSillRec& v) { return AppendNew(Model().Sills, 88, NewSill(v)); }

int32_t AddSleeper(const TSillRec& v, Byte startMode, Byte endMode) {
    TSillRec r = NewSill(v);
    r.EndFlags1 = EndModeFlags(startMode);
    r.EndFlags2 = EndModeFlags(endMode);
    return AppendNew(Model().Sleepers, 89, r);
}

template <class T>
static T MarkedNew(const T& v) {
    T r = v;
    r.Mark = 0;
    r.Flags = 0;
    return r;
}

int32_t AddNunoKiso(const TNunoKisoRec& v) { return AppendNew(Model().NunoKiso, 90, MarkedNew(v)); }
int32_t AddKisoBlock(const TKisoBlockRec& v) { return AppendNew(Model().KisoBlocks, 92, MarkedNew(v)); }
int32_t AddDamper(const TDamperRec& v) { return AppendNew(Model().Dampers, 93, MarkedNew(v)); }
int32_t AddGroundBeam(const TGroundBeamRec& v) { return AppendNew(Model().GroundBeams, 95, MarkedNew(v)); }
int32_t AddTempGrid(const TTempGridRec& v) { return AppendNew(Model().TempGrids, 83, MarkedNew(v)); }

int32_t AddBetaKiso(const TBetaKisoRec& v) {
    TBetaKisoRec r = MarkedNew(v);
    r.Name.set("");
    return AppendNew(Model().BetaKiso, 91, r);
}

int32_t AddJoist(const TJoistRec& v) {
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
    return AppendNew(Model().Joists, 96, r);
}

int32_t AddJoistLedger(const TJoistLedgerRec& v) {
    TJoistLedgerRec r = MarkedNew(v);
    r.Name.set("");
    r.Attr43 = 0;
    r.Length = Dist(r.Line.P1, r.Line.P2) / 100;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    return AppendNew(Model().JoistLedgers, 97, r);
}

int32_t AddFloorOpening(const TFloorOpeningRec& v, std::span<const TPoint2D> outline, const std::string& name) {
    // n + 1 points 0..n are stored.
    if (outline.empty()) throw ERangeError("Range check error");
    CheckPointCount(outline.size(), 11);
    TFloorOpeningRec r = MarkedNew(v);
    r.Attr7 = 0;
    r.Name.set(name);
    r.PointCount = static_cast<Integer>(outline.size()) - 1;
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    return AppendNew(Model().FloorOpenings, 99, r);
}

int32_t AddWall(const TWallRec& v, Cardinal flagSet, bool createdFlag, std::span<const TPoint2D> outline) {
    CheckPointCount(outline.size(), 5);
    TWallRec r = v;
    r.Flags = (flagSet & (2048u | 4096u | 8192u | 16384u)) | (createdFlag ? kWallFlagCreated : 0);
    r.Name.set("");
    r.Attr84 = -1;
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    std::memset(r.Attr244, 0, sizeof r.Attr244);
    return AppendNew(Model().Walls, 3, r);
}

int32_t AddHagara(const THagaraRec& v, bool upper, bool lower, bool bit8192, bool floor) {
    BuildingModel& m = Model();
    THagaraRec r = v;
    r.Attr12 = -1;
    r.Flags = (upper ? 2048u : 0) | (lower ? 4096u : 0) | (bit8192 ? 8192u : 0) | (floor ? 16384u : 0);
    r.Name.set("");
    r.Length = 0;
    r.JointNo1 = -1;
    r.JointNo2 = -1;
    r.EndFlags1 = 0;
    r.EndFlags2 = 0;
    int32_t i = AppendNew(m.Hagara, 109, r);
    m.Hagara.Par(i) = THagaraEndRec{1, 1};
    return i;
}

int32_t AddOpening(const TOpeningRec& v) {
    TOpeningRec r = v;
    r.Flags = 0;
    return AppendNew(Model().Openings, 9, r);
}

int32_t AddNukiInfo(const TNukiInfoRec& v, const std::string& name) {
    TNukiInfoRec r = v;
    r.Flags = 0;
    r.Name.set(name);
    return AppendNew(Model().NukiInfo, 141, r);
}

int32_t AddNuki(const TNukiRec& v) {
    TNukiRec r = v;
    r.Flags = 0;
    return AppendNew(Model().Nuki, 111, r);
}

namespace {

// Plane of the points 0..n (the plan coordinates' plane routine).
void PlaneThrough(std::span<const TPoint3D> p, Double out[4]) {
    std::vector<double> x, y, z;
    for (auto& q : p) {
        x.push_back(q.X);
        y.push_back(q.Y);
        z.push_back(q.Z);
    }
    Poly_PlaneCoef(static_cast<int32_t>(p.size()) - 1, x.data(), y.data(), z.data(), out[0], out[1], out[2], out[3]);
}

}  // namespace

int32_t AddKerabaArea(const TKerabaAreaRec& v, std::span<const TPoint3D> points, const std::string& name) {
    // points 0..n are given (n + 1 points, at most 51).
    if (points.empty()) throw ERangeError("Range check error");
    CheckPointCount(points.size(), 51);
    TKerabaAreaRec r = v;
    r.Name.set(name);
    r.PointCount = static_cast<Integer>(points.size()) - 1;
    for (size_t i = 0; i < points.size(); ++i) r.Points.set(i, points[i]);
    Double plane[4];
    PlaneThrough(points, plane);
    if (plane[2] < -1e-4)
        for (auto& x : plane) x = -x;
    for (size_t i = 0; i < 4; ++i) r.Plane.set(i, plane[i]);
    return AppendNew(Model().KerabaAreas, 112, r);
}

int32_t AddHoldDown(const THoldDownRec& v) { return AppendNew(Model().HoldDowns, 117, v); }

int32_t AddOpeningFrame(const TOpeningFrameRec& v) {
    TOpeningFrameRec r = v;
    r.Flags = 0;
    return AppendNew(Model().OpeningFrames, 159, r);
}

int32_t AddDummyMember(const TDummyMemberRec& v) {
    TDummyMemberRec r = v;
    r.Flags = 0;
    return AppendNew(Model().DummyMembers, 122, r);
}

int32_t AddWallGroove(const TWallGrooveRec& v) {
    TWallGrooveRec r = v;
    r.Flags = 0;
    return AppendNew(Model().WallGrooves, 123, r);
}

int32_t AddCanopy(const TCanopyRec& v) {
    TCanopyRec r = v;
    r.Flags = 0;
    return AppendNew(Model().Canopies, 152, r);
}

int32_t AddPerimeter(BuildingModel& building, const TPerimeterRec& v, std::span<const TPoint2D> outline,
                     std::span<const Byte> pointAttrs) {
    CheckPointCount(outline.size(), 41);
    TPerimeterRec r = v;
    r.Flags = 0;
    r.Attr29 = r.Generated;
    r.PointCount = static_cast<Integer>(outline.size());
    r.Outline = {};
    r.PointAttrs = {};
    for (size_t i = 0; i < outline.size(); ++i) r.Outline.set(i, outline[i]);
    if (!outline.empty()) r.Outline.set(outline.size(), outline[0]);
    for (size_t i = 0; i < pointAttrs.size() && i < 42; ++i) r.PointAttrs.set(i, pointAttrs[i]);
    return AppendNew(building, building.Perimeters, 110, r);
}

int32_t AddAnnotation(const TAnnotationRec& v, const std::string& text, const std::string& text2) {
    TAnnotationRec r = v;
    r.Mark = 0;
    r.Flags = 0;
    r.Text.set(text);
    r.Text2.set(text2);
    return AppendNew(Model().Annotations, -1, r, [](TAnnotationRec&, Integer) {});
}

namespace {

template <class Table>
void ClearMarkBytes(Table& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Mark = 0;
}
template <class Table>
void ClearMarkBits(Table& t) {
    for (int32_t i = 1; i <= t.Count(); ++i) t[i].Flags = t[i].Flags & ~kFlagMarked;
}

}  // namespace

void ClearAllSelections() {
    BuildingModel& m = Model();
    ClearMarkBytes(m.Rooms);
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) m.AxisPosX[i].Flags = m.AxisPosX[i].Flags & ~kFlagMarked;
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) m.AxisPosY[i].Flags = m.AxisPosY[i].Flags & ~kFlagMarked;
    ClearMarkBytes(m.Columns);
    ClearMarkBytes(m.Beams);
    ClearMarkBytes(m.Sills);
    ClearMarkBytes(m.Sleepers);
    ClearMarkBytes(m.NunoKiso);
    ClearMarkBytes(m.BetaKiso);
    ClearMarkBytes(m.KisoBlocks);
    ClearMarkBytes(m.Dampers);
    ClearMarkBytes(m.KisoTuka);
    ClearMarkBytes(m.GroundBeams);
    for (int32_t i = 0; i < m.Lists.Kiso.Count(); ++i) m.Lists.Kiso.GetItem(i).Flags &= ~Integer(kFlagMarked);
    ClearMarkBytes(m.Joists);
    ClearMarkBits(m.Joists);
    ClearMarkBytes(m.JoistLedgers);
    ClearMarkBits(m.JoistLedgers);
    ClearMarkBits(m.Walls);
    ClearMarkBits(m.Hagara);
    ClearMarkBits(m.Openings);
    ClearMarkBits(m.NukiInfo);
    ClearMarkBits(m.Nuki);
    ClearMarkBits(m.Perimeters);
    ClearMarkBytes(m.Floors);
    ClearMarkBits(m.Floors);
    ClearMarkBytes(m.FloorOpenings);
    ClearMarkBytes(m.FloorSpacers);
    ClearMarkBytes(m.Annotations);
    ClearMarkBits(m.KerabaAreas);
    ClearMarkBits(m.HoldDowns);
    ClearMarkBits(m.DummyMembers);
    ClearMarkBits(m.WallGrooves);
    ClearMarkBits(m.Canopies);
    ClearMarkBits(m.OpeningFrames);
    ClearMarkBytes(m.TempGrids);
    for (int32_t i = 0; i < m.Lists.DXFData.Count(); ++i) m.Lists.DXFData.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < m.Lists.FlplBeamLoad.Count(); ++i)
        m.Lists.FlplBeamLoad.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < m.Lists.KouzouBlockLine.Count(); ++i)
        m.Lists.KouzouBlockLine.GetItem(i).Flags &= ~Integer(kFlagMarked);
    for (int32_t i = 0; i < m.Lists.KouzouBlock.Count(); ++i)
        m.Lists.KouzouBlock.GetItem(i).Flags &= ~Integer(kFlagMarked);
}

bool PurgeDeletedAxes() {
    BuildingModel& m = Model();
    bool shrank = false;
    auto purge = [&](auto& t) {
        int32_t removed = t.Pack([&](int32_t i) { return t[i].Status == 1 ? false : true; });
        if (removed > 0) {
            t.SetCapacity(t.Count());
            shrank = true;
        }
    };
    purge(m.AxisPosX);
    purge(m.AxisPosY);
    purge(m.AxisLines);
    return shrank;
}
