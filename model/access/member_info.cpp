/*
 * Builds one common view, TMemberView, from the differing table records and list items of a
 * building, so that callers read kind, storeys, heights, line, joints and materials in the same
 * way. FillMemberInfo splits a position into a base and an index, lets the visitors find the
 * container and picks the FillFrom overload for its record type; RecordView then adds fields that
 * records share by name. The small helpers each fill one group of fields, and some read what an
 * earlier one wrote, so lines come before angles and sections before tops. GetMemberInfo,
 * GetMemberCategory and GetMemberKind take an identifier and resolve it first, while
 * FillMemberInfo and ElementLabel take the position itself. The building is only read; the one
 * global used is the brace master.
 */
#include "model/access/member_info.h"

#include <array>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_record_traits.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "core/masters/master_columns.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

Extended MemberLineAngle(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }

Double RadToDeg10Rounded(Extended a) { return RadToDeg10(a); }

Extended Deg10ToRadians(Double a) { return Deg10ToRad(a); }

Extended NormAngle2Pi(Extended a) { return NormAngle(static_cast<double>(a)); }

Double SlopeDepth(const TPoint2D& p1, const TPoint2D& p2, Double depth, Double zs, Double ze) {
    return SlopeLength(p1, p2, depth, zs, ze);
}

// Gives a point to stand for a polygon, such as a room or a roof face. A triangle takes the mean
// of its corners, which is always inside; larger rings go through the centroid and scan line steps
// below. An empty ring gives the default point.
TPoint2D RingInteriorPoint(const TPoint2D* ring, int n) {
    TPoint2D r;
    if (n <= 0) return r;
    if (n == 3) {
        r.X = (ring[0].X + ring[1].X + ring[2].X) / 3;
        r.Y = (ring[0].Y + ring[1].Y + ring[2].Y) / 3;
        return r;
    }
    // Even-odd test: counts the edges that cross the horizontal through the point to its right. In
    // a square from (0,0) to (4,4) the point (1,1) has the edge at x = 4 on its right and the one
    // at x = 0 on its left, so one toggle leaves it inside.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const TPoint2D &a = ring[i], &b = ring[j];
            // The first condition also guards the division: it holds only when the two ends lie on
            // different sides of y, so b.Y - a.Y is not zero here. Counting one end as strictly
            // above keeps a corner on the scan height from being counted twice.
            if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) in = !in;
        }
        return in;
    };
    // Area centroid when it lies inside, else the middle of the first span
    // of a scan line through the middle of the ring's height.
    Extended area = 0, cx = 0, cy = 0;
    double ymin = ring[0].Y, ymax = ring[0].Y;
    for (int i = 0; i < n; ++i) {
        const TPoint2D &a = ring[i], &b = ring[(i + 1) % n];
        // Cross product of two neighbouring corners. The sum is twice the signed area, which is
        // why the centroid divides by 3 * area and not by 6. For the square (0,0), (2,0), (2,2),
        // (0,2) the area sum is 8 and cx is 24, giving X = 24 / 24 = 1. A ring that runs the other
        // way flips both signs, so the quotient stays the same.
        Extended c = static_cast<Extended>(a.X) * b.Y - static_cast<Extended>(b.X) * a.Y;
        area += c;
        cx += (a.X + b.X) * c;
        cy += (a.Y + b.Y) * c;
        ymin = std::min(ymin, a.Y);
        ymax = std::max(ymax, a.Y);
    }
    // A ring with almost no area would divide by nearly zero, so it goes straight to the scan
    // line.
    if (std::fabs(area) > 1e-4L) {
        r.X = static_cast<double>(cx / (3 * area));
        r.Y = static_cast<double>(cy / (3 * area));
        if (inside(r.X, r.Y)) return r;
    }
    // Reached when the centroid falls in a notch or the area is negligible. Take a U that is 6
    // wide and 6 high with a slot from x = 2 to 4, open at the top and down to y = 1: its centroid
    // lies in the slot. The line y = 3 meets the ring at 0, 2, 4 and 6, so the result is the
    // middle of 0 and 2, the point (1, 3).
    double y = (ymin + ymax) / 2;
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) {
        const TPoint2D &a = ring[i], &b = ring[(i + 1) % n];
        if ((a.Y > y) != (b.Y > y)) xs.push_back((b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X);
    }
    // Edges are met in ring order, not from left to right; only after sorting do the first two
    // crossings bound a span inside the ring.
    std::sort(xs.begin(), xs.end());
    if (xs.size() >= 2) {
        r.X = (xs[0] + xs[1]) / 2;
        r.Y = y;
    } else {
        // A ring without height has no edge that crosses the scan line, so its first corner
        // serves.
        r = ring[0];
    }
    return r;
}

namespace {

// The storey levels a view's heights stand on.
struct TLevels {
    // Held by reference, so heights come from the live building and a TLevels must not outlive it.
    const BuildingModel& M;
    Double operator()(int level) const { return M.LevelHeight(level); }
};

void SetLine(TMemberView& d, const TSegment2D& line, const TSegment2D& line2) {
    d.P1 = line.P1;
    d.P2 = line.P2;
    d.Line2 = line2;
}

// Reads P1 and P2 back from the view, so the line has to be set before this call.
void AngleFromLine(TMemberView& d) { d.Angle = RadToDeg10Rounded(MemberLineAngle(d.P1, d.P2)); }

void Tops(TMemberView& d, Double topS, Double topE, Double depth) {
    d.ZTopS = topS;
    d.ZTopE = topE;
    d.ZBotS = topS - depth;
    d.ZBotE = topE - depth;
}

// Sloping members: the vertical depth follows the slope, the bottoms hang
// that far below the two tops.
template <class R>
void SlopedTops(TMemberView& d, const R& r, Double level) {
    // HV has to be set first because both bottoms are taken from it. H is left alone: callers put
    // the record's own depth there, so a sloping member shows its section depth in H and its
    // vertical depth in HV.
    d.HV = SlopeDepth(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
    d.ZTopS = level + r.Z1;
    d.ZTopE = level + r.Z2;
    d.ZBotS = d.ZTopS - d.HV;
    d.ZBotE = d.ZTopE - d.HV;
}

Byte ByteOf(Integer v) {
    // Raises an error instead of letting the cast wrap: 255 passes, while 256 would otherwise turn
    // into 0 and -1 into 255.
    if (v < 0 || v > 255) throw ERangeError("Range check error");
    return static_cast<Byte>(v);
}

// The view starts zeroed, so a member kind without joints needs -1 written to tell it from joint
// number 0.
void NoJoints(TMemberView& d) { d.JointNoS = d.JointNoE = -1; }

// Mark byte where the record keeps one, flags, and name where it has one.
template <class R>
void Heading(TMemberView& d, const R& r) {
    if constexpr (TMarkByteRecord<R>) d.Mark = r.Mark;
    d.Flags = r.Flags;
    if constexpr (requires { r.Name; }) d.Name = r.Name.str();
}

// A view of one storey that starts from the record's heading fields.
template <class R>
TMemberView OneStoreyView(Byte Kind, const R& r, Byte Floor) {
    TMemberView d{};
    d.Kind = Kind;
    Heading(d, r);
    d.FloorS = d.FloorE = Floor;
    return d;
}

// A view of a list item that carries only the list's kind and its flags.
template <class Item>
TMemberView FlaggedView(Byte Kind, const Item& it) {
    TMemberView d{};
    d.Kind = Kind;
    d.Flags = static_cast<Cardinal>(it.Flags);
    return d;
}

// Width, and depth both as the section's and the vertical one.
template <class R>
void Section(TMemberView& d, const R& r) {
    d.W = r.Width;
    d.H = d.HV = r.Depth;
}

template <class R>
void Joints(TMemberView& d, const R& r) {
    d.JointNoS = r.JointNo1;
    d.JointNoE = r.JointNo2;
}

// The three material values under either of the two sets of field names.
template <class R>
void Materials(TMemberView& d, const R& r) {
    if constexpr (requires { r.MatCode1; }) {
        d.MatCode1 = r.MatCode1;
        d.MatCode2 = r.MatCode2;
        d.MatCode3 = r.MatCode3;
    } else {
        // The second set of names goes into the same three slots in the order material, width,
        // depth. The brace master values in the brace view follow that order too.
        d.MatCode1 = r.MaterialCode;
        d.MatCode2 = r.WidthCode;
        d.MatCode3 = r.DepthCode;
    }
}

// End codes, end flags and cut angles of the horizontal members.
template <class R>
void Ends(TMemberView& d, const R& r) {
    d.EndCodeS = r.EndCode1;
    d.EndCodeE = r.EndCode2;
    d.EndFlagsS = r.EndFlags1;
    d.EndFlagsE = r.EndFlags2;
    d.CutAngleA = r.CutAngle1;
    d.CutAngleB = r.CutAngle2;
}

// Members standing on one storey with one height offset and a plan line.
template <class R>
void OneStoreyLine(TMemberView& d, const R& r, TLevels L, Byte storey) {
    Heading(d, r);
    d.FloorS = d.FloorE = storey;
    // Section has to run before Tops, which is given d.H as the depth.
    Section(d, r);
    // The offset is counted from the storey level. With a level of 3000, an offset of -20 and a
    // depth of 120, both tops are 2980 and both bottoms 2860. The plan line and the angle are left
    // to the caller.
    Double top = L(storey) + r.Z;
    Tops(d, top, top, d.H);
    Joints(d, r);
}

// Posts: a point, a foot and a head storey.
template <class R>
void PostCommon(TMemberView& d, const R& r) {
    Heading(d, r);
    Section(d, r);
    // A post is a single point in plan, so no angle can be worked out from its line; the record's
    // own angle is used.
    d.Angle = r.Angle;
    Joints(d, r);
    Materials(d, r);
    d.Length = r.Length;
    d.P1 = d.P2 = r.Pos;
    d.Line2 = TSegment2D{r.Pos, r.Pos};
}

// Foot and head storeys of a post and its top and bottom above each:
// offsets = foot top, foot bottom, head top, head bottom.
void PostStoreys(TMemberView& d, TLevels L, Byte foot, Byte head, const std::array<Double, 4>& offsets) {
    // For a post the S fields describe the foot and the E fields the head, each on its own storey
    // level. With levels 500 and 3400 and offsets {0, -30, -100, -220}, the foot gets 500 and 470
    // and the head 3300 and 3180.
    d.FloorS = foot;
    d.FloorE = head;
    d.ZTopS = L(foot) + offsets[0];
    d.ZBotS = L(foot) + offsets[1];
    d.ZTopE = L(head) + offsets[2];
    d.ZBotE = L(head) + offsets[3];
}

// Insulation and board pieces: list items with a storey, three material
// values and a name, and no joints.
template <class Item>
void ListPiece(TMemberView& d, const Item& it, Byte kind) {
    d.Kind = kind;
    d.Flags = static_cast<Cardinal>(it.Flags);
    d.FloorS = d.FloorE = it.Storey;
    d.MatCode1 = it.MatValues[0];
    d.MatCode2 = it.MatValues[1];
    d.MatCode3 = it.MatValues[2];
    d.Name = it.Name.str();
    NoJoints(d);
}

// One view per record type. Sills and sleepers share a record; the caller
// gives sleepers their kind.
TMemberView FillFrom(const TSillRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = kKindSill;
    // The storey is fixed at 1 for sills, and for sleepers too, as they share the record.
    OneStoreyLine(d, r, L, 1);
    SetLine(d, r.Line, r.Line2);
    AngleFromLine(d);
    Ends(d, r);
    Materials(d, r);
    d.Length = r.Length;
    d.AttrA = r.AttrA;
    return d;
}

TMemberView FillFrom(const TBeamRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = kKindBeam;
    OneStoreyLine(d, r, L, r.Floor);
    SetLine(d, r.Line, r.Line2);
    AngleFromLine(d);
    Ends(d, r);
    d.EndFlags2S = r.EndFlags2S;
    d.EndFlags2E = r.EndFlags2E;
    Materials(d, r);
    d.Length = r.Length;
    d.AttrA = r.AttrA;
    d.Finish = r.Finish;
    d.SubType = r.BeamType;
    return d;
}

TMemberView FillFrom(const TRosuRec& r, TLevels L) {
    // The record's own kind is used because this table mixes several roof member kinds.
    TMemberView d = OneStoreyView(r.Kind, r, r.Floor);
    d.W = r.Width;
    d.H = r.Depth;
    d.P1 = r.P1;
    d.P2 = r.P2;
    d.Line2 = TSegment2D{r.Q1, r.Q2};
    // P1, P2 and the offsets are read from the record here, but AngleFromLine on the next line
    // needs the P1 and P2 already copied into the view.
    SlopedTops(d, r, L(r.Floor));
    AngleFromLine(d);
    Joints(d, r);
    d.EndCodeS = r.EndByte1;
    d.EndCodeE = r.EndByte2;
    d.EndFlagsS = r.HardwareBits1;
    d.EndFlagsE = r.HardwareBits2;
    d.EndFlags2S = r.KerabaCut1;
    d.EndFlags2E = r.KerabaCut2;
    Materials(d, r);
    d.Length = r.Length;
    // These two are copied as stored, without the storey level that SlopedTops adds to the tops.
    d.ZS2 = r.Reserved105;
    d.ZE2 = r.Reserved113;
    d.AttrA = r.AttrA;
    // The same value also reaches the view's Method field through RecordView.
    d.Finish = r.Method;
    return d;
}

TMemberView FillFrom(const TJoistRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = JoistKind(r.JoistType);
    OneStoreyLine(d, r, L, r.Floor);
    // Joists have a single line, so Line2 repeats it. Beams and sills pass a second line of their
    // own.
    SetLine(d, r.Line, r.Line);
    AngleFromLine(d);
    d.EndCodeS = r.EndCode1;
    d.EndCodeE = r.EndCode2;
    Materials(d, r);
    d.Length = r.Length;
    return d;
}

TMemberView FillFrom(const TColmRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = ColumnKind(r.ColmType);
    d.SubType = r.ColmType;
    PostCommon(d, r);
    PostStoreys(d, L, r.FloorLo, r.FloorHi, {r.Z1, r.Z1b, r.Z2, r.Z2b});
    d.EndFlagsS = r.EndFlags1;
    d.EndFlagsE = r.EndFlags2;
    d.PostByte1 = r.PostByte131;
    d.PostByte2 = r.HeadFlag;
    d.PostByte3 = r.Attr151;
    d.Finish = r.Finish;
    // Copies as many bytes as the view's array holds, so the record's array must be at least that
    // long. Changing the size of either one affects this copy.
    std::memcpy(d.SideData, r.SideData, sizeof d.SideData);
    d.RefPoint = r.RefPoint;
    d.Exposure = r.Exposure;
    return d;
}

TMemberView FillFrom(const TTukaRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = kKindTuka;
    PostCommon(d, r);
    // Short posts go through the same helper as columns, with the saved offsets taking the places
    // of the foot and head bottoms.
    PostStoreys(d, L, r.Floor1, r.Floor2, {r.Z1, r.SavedZ1, r.Z2, r.SavedZ2});
    d.EndFlagsS = r.HardwareBits1;
    d.EndFlagsE = r.HardwareBits2;
    // The PostByte, Finish, SideData and RefPoint slots are shared with columns but are filled
    // from different record fields, so a reader has to look at Kind before giving them a meaning.
    d.PostByte1 = r.FootWins;
    d.PostByte2 = r.HeadWins;
    d.PostByte3 = r.Reserved142;
    d.Finish = r.Reserved120;
    std::memcpy(d.SideData, r.Reserved129, sizeof d.SideData);
    d.RefPoint = r.Pos2;
    d.Exposure = static_cast<Cardinal>(r.Reserved145);
    return d;
}

TMemberView FillFrom(const TTaruRec& r, TLevels L) {
    TMemberView d = OneStoreyView(kKindTaru, r, r.Floor);
    d.W = r.Width;
    d.H = r.Depth;
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    SlopedTops(d, r, L(r.Floor));
    AngleFromLine(d);
    Joints(d, r);
    Materials(d, r);
    d.Length = r.Length;
    return d;
}

TMemberView FillFrom(const TFlplRec& r, TLevels) {
    TMemberView d = OneStoreyView(kKindFloor, r, r.Floor);
    // The panel code takes the first material slot. Heights and line stay empty, since this
    // record's view needs no storey level.
    d.MatCode1 = r.PanelCode;
    d.MatCode2 = r.MatCode2;
    d.MatCode3 = r.MatCode3;
    d.MatCode4 = r.MatCode4;
    Section(d, r);
    d.T = r.Thickness;
    d.Layout1 = r.Layout1;
    d.Layout2 = r.Layout2;
    d.PanelRef1 = r.Attr222;
    d.PanelRef2 = r.Attr238;
    NoJoints(d);
    return d;
}

TMemberView FillFrom(const THiuchiRec& r, TLevels L) {
    TMemberView d = OneStoreyView(kKindHiuchi, r, r.Floor);
    d.W = r.Width;
    d.H = d.HV = r.Depth2;
    // Drop reaches down from the storey level to the middle of the brace's depth, so half the
    // depth is added back to get the top. With level 3000, drop 100 and depth 90 the top is 2945
    // and the bottom 2855, with 2900 halfway.
    Double top = L(r.Floor) - r.Drop + d.H / 2;
    Tops(d, top, top, d.H);
    SetLine(d, r.Line, r.Line);
    AngleFromLine(d);
    Joints(d, r);
    // The counterbore of each end travels in the view's end code, read as a signed value.
    d.EndCodeS = static_cast<ShortInt>(r.Counterbore1);
    d.EndCodeE = static_cast<ShortInt>(r.Counterbore2);
    d.Length = r.Length;
    d.Finish = r.Finish;
    // Braces take their material values and type from the brace master.
    d.MatCode1 = d.MatCode2 = d.MatCode3 = -1;
    int row = gMastHiuchi ? gMastHiuchi->IndexOfCode(r.MasterCode) : -1;
    if (row >= 0) {
        const TMastGeneral* g = gMastHiuchi->Get(row);
        d.MatCode1 = g->GetInt(THiuchiColumns::Material);
        d.MatCode2 = g->GetInt(THiuchiColumns::Width);
        d.MatCode3 = g->GetInt(THiuchiColumns::Height);
    }
    Integer sub = 0;
    // SubType stays 0 when the master has no kind for this code. A kind outside 0..255 raises
    // ERangeError out of the whole view.
    if (gMastHiuchi && gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, sub, r.MasterCode)) d.SubType = ByteOf(sub);
    return d;
}

TMemberView FillFrom(const TJoistLedgerRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = kKindJoistLedger;
    OneStoreyLine(d, r, L, r.Floor);
    SetLine(d, r.Line, r.Line);
    AngleFromLine(d);
    Materials(d, r);
    d.Length = r.Length;
    return d;
}

TMemberView FillFrom(const THagaraRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = FramingInfoKind(r.FrameKind);
    d.SubType = r.FrameKind;
    Heading(d, r);
    d.FloorS = r.FloorLo;
    d.FloorE = r.FloorHi;
    Materials(d, r);
    Section(d, r);
    Joints(d, r);
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    d.Length = r.Length;
    d.RefPoint = r.P1;
    // The two tops may stand on different storeys, so each offset is added to the level of its own
    // storey.
    d.ZTopS = L(r.FloorLo) + r.Z1;
    d.ZTopE = L(r.FloorHi) + r.Z2;
    // Upright framing keeps its own angle and has no depth below its tops.
    if (r.FrameKind == kFrameMabashira || r.FrameKind == kFrameHodate || r.FrameKind == kFrameKirizumaMabashira) {
        d.ZBotS = d.ZTopS;
        d.ZBotE = d.ZTopE;
        d.Angle = r.Angle;
    } else {
        d.ZBotS = d.ZTopS - d.H;
        d.ZBotE = d.ZTopE - d.H;
        AngleFromLine(d);
    }
    return d;
}

TMemberView FillFrom(const TRoofBoardRec& r, TLevels L) {
    TMemberView d = OneStoreyView(r.Kind, r, r.Floor);
    // Thickness goes into W, the place where other members have their width; the board's real
    // width is in BoardWidth.
    d.W = r.Thickness;
    d.H = d.HV = r.Depth;
    d.BoardWidth = r.Width;
    Double lv = L(r.Floor);
    Tops(d, lv + r.Z1, lv + r.Z2, d.H);
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    AngleFromLine(d);
    NoJoints(d);
    Materials(d, r);
    d.Length = r.Length;
    return d;
}

TMemberView FillFrom(const TRoplRec& r, TLevels) {
    TMemberView d = OneStoreyView(r.Kind, r, r.Floor);
    Materials(d, r);
    Section(d, r);
    d.T = r.Thickness;
    NoJoints(d);
    return d;
}

TMemberView FillFrom(const TKerabaAreaRec& r, TLevels) {
    // The kind comes from OwnKind, while a Kind field, where the record has one, ends up in
    // RecordKind. This record's Floor is checked on the way into a byte, so a value outside 0..255
    // raises ERangeError.
    TMemberView d = OneStoreyView(r.OwnKind, r, ByteOf(r.Floor));
    NoJoints(d);
    return d;
}

TMemberView FillFrom(const TRoofFaceRec& r, TLevels) {
    TMemberView d = OneStoreyView(kKindRoofFace, r, r.Floor);
    NoJoints(d);
    const Integer count = r.PointCount;  // a packed field: copied before clamping
    // The clamp keeps the copy inside pts. A count of zero or less gives an empty ring, and
    // RingInteriorPoint then returns its default point.
    int n = std::clamp<Integer>(count, 0, 50);
    TPoint2D pts[51];
    for (int k = 0; k < n; ++k) pts[k] = r.Outline.get(static_cast<size_t>(k));
    d.P1 = d.P2 = RingInteriorPoint(pts, n);
    return d;
}

TMemberView FillFrom(const TWallRec& r, TLevels L) {
    TMemberView d{};
    d.Kind = kKindWall;
    Heading(d, r);
    d.FloorS = r.FloorLo;
    d.FloorE = r.FloorHi;
    d.SubType = r.WallType;
    Materials(d, r);
    d.W = r.Thickness;
    NoJoints(d);
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    // A wall has no depth below its tops, so top and bottom are equal at each end. S is the
    // FloorLo height and E the FloorHi height, so for walls these do not describe P1 and P2, which
    // only give the plan line and the angle.
    d.ZTopS = d.ZBotS = L(r.FloorLo) + r.Z1;
    d.ZTopE = d.ZBotE = L(r.FloorHi) + r.Z2;
    AngleFromLine(d);
    return d;
}

TMemberView FillFrom(const THoldDownRec& r, TLevels) {
    TMemberView d{};
    d.Kind = kKindHoldDown;
    d.Flags = r.Flags;
    NoJoints(d);
    d.P1 = d.P2 = r.Position;
    return d;
}

TMemberView FillFrom(const TOpeningRec& r, TLevels) {
    TMemberView d{};
    d.Kind = kKindOpening;
    d.Flags = r.Flags;
    d.FloorS = d.FloorE = r.Level;
    d.W = r.Width;
    // H holds the opening's height here, not a section depth. The angle and the Z fields are not
    // filled for openings.
    d.H = r.Height;
    NoJoints(d);
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    return d;
}

TMemberView FillFrom(const TKisoTukaRec& r, TLevels) {
    TMemberView d = OneStoreyView(kKindKisoTuka, r, 1);
    Materials(d, r);
    d.W = r.Width;
    d.H = r.Depth;
    // Z1 and Z2 are used as stored, with no storey level added, unlike the posts above the
    // foundation.
    d.ZTopS = d.ZBotS = r.Z1;
    d.ZTopE = d.ZBotE = r.Z2;
    d.P1 = d.P2 = d.RefPoint = r.Pos;
    return d;
}

TMemberView FillFrom(const TRoofLineRec& r, TLevels L) {
    TMemberView d = OneStoreyView(kKindRoofLine, r, r.Floor);
    NoJoints(d);
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    d.ZTopS = d.ZBotS = L(r.Floor) + r.Z1;
    d.ZTopE = d.ZBotE = L(r.Floor) + r.Z2;
    AngleFromLine(d);
    return d;
}

TMemberView FillFrom(const TRoomRec& r, TLevels) {
    TMemberView d = OneStoreyView(kKindRoom, r, r.Floor);
    // At most 39 corners are used, which fits the array of 40. A count of zero or less copies
    // nothing and leaves the point at its default.
    int n = std::min<int>(r.PointCount, 39);
    TPoint2D pts[40];
    for (int k = 0; k < n; ++k) pts[k] = r.Outline.get(static_cast<size_t>(k));
    d.P1 = d.P2 = RingInteriorPoint(pts, n);
    return d;
}

// Foundation slabs and anchor bolts keep their mark and name out of the view.
TMemberView FillFrom(const TBetaKisoRec& r, TLevels) {
    TMemberView d{};
    d.Kind = kKindBetaKiso;
    d.Flags = r.Flags;
    d.FloorS = d.FloorE = 1;
    d.ZTopS = d.ZTopE = r.ZTop;
    // ZBottomAdd is added, so a bottom below the top needs a negative value: top 400 with -150
    // gives 250.
    d.ZBotS = d.ZBotE = r.ZTop + r.ZBottomAdd;
    SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
    // P1 and P2 act as opposite corners of a rectangle parallel to the axes. The absolute values
    // make the size independent of which corner comes first.
    d.W = std::fabs(r.P1.X - r.P2.X);
    d.H = std::fabs(r.P1.Y - r.P2.Y);
    return d;
}

TMemberView FillFrom(const TAnkBoltRec& r, TLevels) {
    TMemberView d{};
    d.Kind = kKindAnkBolt;
    d.Flags = r.Flags;
    d.P1 = d.P2 = TPoint2D{r.X, r.Y};
    return d;
}

TMemberView FillFrom(const TFloorSpacerRec& r, TLevels) {
    TMemberView d = OneStoreyView(kKindFloorSpacer, r, r.Floor);
    // Spacers have no material values in their view, and -1 marks that as it does for braces
    // without a master row.
    d.MatCode1 = d.MatCode2 = d.MatCode3 = -1;
    Section(d, r);
    d.Length = r.Length;
    NoJoints(d);
    d.P1 = r.Line.P1;
    d.P2 = r.Line.P2;
    AngleFromLine(d);
    return d;
}

// A bolt's storey is its host's, filled by the caller.
TMemberView FillFrom(const TBoltRec& r, TLevels) {
    TMemberView d{};
    d.Flags = r.Flags;
    d.P1 = d.P2 = TPoint2D{r.X, r.Y};
    d.Line2 = TSegment2D{d.P1, d.P2};
    return d;
}

TMemberView FillFrom(const TDanNet& it) {
    TMemberView d{};
    ListPiece(d, it, kKindDanNet);
    return d;
}

TMemberView FillFrom(const TGohan& it) {
    TMemberView d{};
    ListPiece(d, it, kKindGohan);
    return d;
}

TMemberView FillFrom(const TNktn& it) {
    return FlaggedView(kKindNktn, it);
}

TMemberView FillFrom(const TKiso& it) {
    TMemberView d = FlaggedView(kKindKiso, it);
    // Foundation items always show storey 1. Their view carries the stem width and the line but no
    // heights.
    d.FloorS = d.FloorE = 1;
    d.W = it.StemWidth;
    d.P1 = TPoint2D{it.StartX, it.StartY};
    d.P2 = TPoint2D{it.EndX, it.EndY};
    return d;
}

TMemberView FillFrom(const TAdjstPos& it) {
    TMemberView d = FlaggedView(kKindAdjstPos, it);
    d.P1 = d.P2 = it.Pos;
    return d;
}

TMemberView FillFrom(const TAdjstLine& it) {
    TMemberView d = FlaggedView(kKindAdjstLine, it);
    d.P1 = it.Seg.P1;
    d.P2 = it.Seg.P2;
    return d;
}

TMemberView FillFrom(const TAdjstFace& it) {
    return FlaggedView(kKindAdjstFace, it);
}

TMemberView FillFrom(const TDXFData& it) {
    TMemberView d{};
    d.Flags = static_cast<Cardinal>(it.Flags);
    return d;
}

TMemberView FillFrom(const TFlplBeamLoad& it) {
    return FlaggedView(kKindFlplBeamLoad, it);
}

// What every record view carries besides its own fields: the record's kind
// byte and height offsets where it keeps them.
template <class R>
TMemberView RecordView(const R& r, TLevels L) {
    // FillFrom returns a fresh view, so the shared fields have to be added after it.
    TMemberView d = FillFrom(r, L);
    // Each test asks at compile time whether the record has a field of that name; without one the
    // view keeps its empty value. Adding a field called ID, Method or the like to a record type
    // therefore starts filling the view without a change here.
    if constexpr (requires { r.Kind; }) d.RecordKind = r.Kind;
    if constexpr (requires { r.ID; }) d.RecordID = r.ID;
    if constexpr (requires { r.FaceNo; }) d.FaceNo = r.FaceNo;
    if constexpr (requires { r.Method; }) d.Method = r.Method;
    if constexpr (requires { r.SubKind; }) d.SubKind = r.SubKind;
    if constexpr (requires { r.WallID; }) d.WallID = r.WallID;
    if constexpr (TOneOffsetRecord<R>) {
        // These are the bare offsets from the record, before a storey level is added. A record
        // with one offset gives it to both ends.
        d.ZOffS = d.ZOffE = r.Z;
    } else if constexpr (TTwoOffsetRecord<R>) {
        d.ZOffS = r.Z1;
        d.ZOffE = r.Z2;
    }
    return d;
}

// A bolt is known by its number and stands on the storey of its host's
// start (resolved after the bolt's own fields, as it reads another member).
void BoltNumberAndStorey(const BuildingModel& m, const TBoltRec& r, Integer bv, TMemberView& d) {
    // The identifier is made from the bolt's own number, not from its index in the table, so the
    // two can differ.
    d.OfsID = bv + r.BoltNo;
    Integer h = ResolveMemberId(m, r.Host);
    // Refusing a bolt as host also bounds the recursion: FillMemberInfo comes back here only for
    // bolts, so it goes one level deep at most. With no usable host the storeys stay 0.
    if (h > 0 && OfsBaseOf(h) != kBaseBolt) {
        TMemberView host;
        FillMemberInfo(m, h, host);
        d.FloorS = d.FloorE = host.FloorS;
    }
}

}  // namespace

// Tables give their index and member identifier, lists their position and
// item identifier; a base whose records have no view (the beam table seen
// as base 4, dummy members, grooves, canopies, inclined ceilings) gives an
// empty view.

void FillMemberInfo(const BuildingModel& m, Integer pos, TMemberView& d) {
    // Cleared first, so an early return or a record without a view never leaves values from an
    // earlier call in d.
    d = TMemberView{};
    if (pos < 1) return;
    const TLevels levels{m};
    const int base = OfsBaseOf(pos);
    const Integer bv = OfsBaseValue(base);
    const Integer i = pos - bv;  // table index
    // Tables count from 1 and lists from 0: the third place after the base value is t[3] in a
    // table but GetItem(2) in a list.
    const Integer li = i - 1;    // list position
    if (base == kBaseBeamAlias) return;
    // Rooms are read directly and return before the visitors run, so this view gets its Index but
    // no OfsID.
    if (base == kBaseRoom) {
        d = RecordView(m.Rooms[i], levels);
        d.Index = i;
        return;
    }
    auto table = [&](const auto& t) {
        // A record type without a FillFrom overload compiles to an empty body, which leaves the
        // cleared view. Writing an overload is what gives a new record type its view.
        if constexpr (requires { FillFrom(t[i], levels); }) {
            d = RecordView(t[i], levels);
            d.Index = i;
            if constexpr (std::is_same_v<TRecordOf<decltype(t)>, TBoltRec>)
                BoltNumberAndStorey(m, t[i], bv, d);
            else
                d.OfsID = MemberIdFromIndex(m, pos);
        }
    };
    auto list = [&](const auto& l) {
        if constexpr (requires { FillFrom(l.GetItem(li)); }) {
            const auto& it = l.GetItem(li);
            d = FillFrom(it);
            d.Index = li;
            // List items are identified by their own ID, so this address stays with the item when
            // its position in the list changes.
            d.OfsID = bv + it.ID;
        }
    };
    if (VisitElementTable(m, base, table)) {
        // Sleepers use the sill record, whose overload writes the sill kind. The correction has to
        // come after the view is filled.
        if (base == kBaseSleeper) d.Kind = kKindSleeper;
        return;
    }
    if (VisitElementList(m, base, list)) return;
    // The adjustment lists have no identifier: their views carry -1.
    VisitAdjustList(m, base, [&](const auto& l) {
        d = FillFrom(l.GetItem(li));
        d.Index = li;
        d.OfsID = -1;
    });
}

// Turns the identifier into a position and fills the view from it. An identifier that resolves to
// nothing gives an empty view, not the previous contents.
void GetMemberInfo(const BuildingModel& m, Integer ofsId, TBuzaiInfoRec& info) {
    Integer pos = ResolveMemberId(m, ofsId);
    if (pos < 1) {
        info = TBuzaiInfoRec{};
        return;
    }
    FillMemberInfo(m, pos, info);
}

// Swaps the listed start and end values in place and turns the angle by half a turn, so the member
// reads as if drawn from its other end.
void ReverseMemberInfo(TBuzaiInfoRec& d) {
    // Adding half a turn can go past a full one, so the sum is normalised before it is converted
    // back: 30 degrees becomes 210, and 270 becomes 450 and then 90.
    d.Angle = RadToDeg10Rounded(NormAngle2Pi(Deg10ToRadians(d.Angle) + cPi));
    std::swap(d.FloorS, d.FloorE);
    Double t = d.ZTopS;
    d.ZTopS = d.ZTopE;
    d.ZTopE = t;
    t = d.ZBotS;
    d.ZBotS = d.ZBotE;
    d.ZBotE = t;
    Integer n = d.JointNoS;
    d.JointNoS = d.JointNoE;
    d.JointNoE = n;
    n = d.EndCodeS;
    d.EndCodeS = d.EndCodeE;
    d.EndCodeE = n;
    Cardinal f = d.EndFlagsS;
    d.EndFlagsS = d.EndFlagsE;
    d.EndFlagsE = f;
    f = d.EndFlags2S;
    d.EndFlags2S = d.EndFlags2E;
    d.EndFlags2E = f;
    TPoint2D p = d.P1;
    d.P1 = d.P2;
    d.P2 = p;
}

// Resolves the identifier, then chooses by base and, in tables that mix kinds, by the record's
// kind or type. The answer is -1 when there is no member or its kind has no category.
Integer GetMemberCategory(const BuildingModel& m, Integer ofsId) {
    Integer pos = ResolveMemberId(m, ofsId);
    if (pos < 1) return -1;
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    switch (base) {
        // The category numbering groups kinds its own way, some by the record's kind or type.
        case kBaseSill: return 2;
        case kBaseSleeper: return 3;
        case kBaseBeam:
        case kBaseBeamAlias: return 1;
        case kBaseRosu:
            switch (m.Rosu[i].Kind) {
                case kKindMunagi: return 8;
                case kKindMoya: return 9;
                case kKindSumigi: return 10;
                case kKindTanigi: return 11;
                case kKindNoboriBari: return 12;
                case kKindKorobidome: return 15;
                case kKindTaruTsunagi: return 16;
                default: return -1;
            }
        case kBaseJoist: {
            Byte t = m.Joists[i].JoistType;
            // A joist is 28 with the ceiling type, 38 with kJoistTypeGohanUke and 4 with every
            // other type.
            return t == kJoistTypeCeiling ? 28 : t == kJoistTypeGohanUke ? 38 : 4;
        }
        case kBaseColumn: return m.Columns[i].ColmType == kColmTypeHokyo ? 45 : 0;
        case kBaseTuka: return 7;
        case kBaseTaru: return 13;
        case kBaseFloor: return 25;
        case kBaseHiuchi: return 20;
        case kBaseJoistLedger: return 5;
        case kBaseHagara:
            switch (m.Hagara[i].FrameKind) {
                case kFrameMadoMagusa: return 22;
                case kFrameMadodai: return 23;
                case kFrameHodate: return 24;
                case kFrameMabashiraUke: return 29;
                case kFrameAtamaTsunagi: return 30;
                case kFrameSujikai: return 21;
                case kFrameMabashiraUke2: return 29;
                case kFrameIrisumiChosei: return 35;
                case kFrameKasagi: return 59;
                // Framing kinds not named above share category 18, whereas an unnamed roof member
                // kind gets -1.
                default: return 18;
            }
        case kBaseRoofBoard: {
            Byte k = m.RoofBoards[i].Kind;
            return k == kKindHanakakushi ? 14 : k == kKindHafuShita ? 27 : -1;
        }
        case kBaseRopl: return m.Ropl[i].Kind == kKindNojiGohan ? 17 : -1;
        case kBaseWallGroove: {
            Byte k = m.WallGrooves[i].Kind;
            return k == kKindWallGroove ? 33 : k == kKindLathGroove ? 34 : k == kKindColumnGroove ? 43 : -1;
        }
        case kBaseWall: return 39;
        case kBaseDanNet: return 36;
        case kBaseGohan: return 37;
        case kBaseKisoTuka: return 6;
        case kBaseCanopy: return 44;
        // These bases are listed although they have no category, so that the default below reports
        // only bases this switch does not know.
        case kBaseDummyMember: case kBaseKerabaArea: case kBaseRoofFace: case kBaseHoldDown: case kBaseOpening:
        case kBaseRoofLine: case kBaseRoom: case kBaseNktn: case kBaseKiso: case kBaseBetaKiso:
        case kBaseAnkBolt: case kBaseAdjstPos: case kBaseAdjstLine: case kBaseAdjstFace: case kBaseInclineCeilling:
        case kBaseDXFData: case kBaseFlplBeamLoad: case kBaseFloorSpacer: case kBaseBolt:
            return -1;
        default:
            ModelInternalAssertion("caseがない aNo=" + std::to_string(pos));
            // Serves the case in which the assertion returns to its caller.
            return -1;
    }
}

Byte GetMemberKind(const BuildingModel& m, Integer ofsId, Integer* localIndex) {
    // Zeroed before the first return, so a failed lookup leaves 0 and not the caller's old value.
    // The pointer may be null when the index is not wanted.
    if (localIndex) *localIndex = 0;
    Integer pos = ResolveMemberId(m, ofsId);
    if (pos < 1) return 0;
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    Byte kind = 0;
    bool list = false;
    // Tables of one kind answer it; tables of several answer the record's kind.
    switch (base) {
        case kBaseSill: kind = kKindSill; break;
        case kBaseSleeper: kind = kKindSleeper; break;
        case kBaseBeam: kind = kKindBeam; break;
        case kBaseRosu: {
            Byte k = m.Rosu[i].Kind;
            // Only the roof member kinds named here are passed on; another kind byte in this table
            // answers 0, though localIndex is still set.
            kind = ((k >= kKindMunagi && k <= kKindNoboriBari) || k == kKindKorobidome ||
                k == kKindTaruTsunagi) ? k : 0;
            break;
        }
        case kBaseBeamAlias: kind = kKindPairedBeam; break;
        case kBaseJoist: kind = JoistKind(m.Joists[i].JoistType); break;
        case kBaseColumn: kind = ColumnKind(m.Columns[i].ColmType); break;
        case kBaseTuka: kind = kKindTuka; break;
        case kBaseTaru: kind = kKindTaru; break;
        case kBaseFloor: kind = kKindFloor; break;
        case kBaseHiuchi: kind = kKindHiuchi; break;
        case kBaseJoistLedger: kind = kKindJoistLedger; break;
        case kBaseHagara: kind = FramingInfoKind(m.Hagara[i].FrameKind); break;
        case kBaseRoofBoard: kind = m.RoofBoards[i].Kind; break;
        case kBaseRopl: kind = m.Ropl[i].Kind; break;
        case kBaseDummyMember: kind = kKindDummyMember; break;
        case kBaseWallGroove: kind = m.WallGrooves[i].Kind; break;
        case kBaseKerabaArea: kind = m.KerabaAreas[i].OwnKind; break;
        case kBaseRoofFace: kind = kKindRoofFace; break;
        case kBaseWall: kind = kKindWall; break;
        case kBaseHoldDown: kind = kKindHoldDown; break;
        case kBaseDanNet: kind = kKindDanNet; list = true; break;
        case kBaseGohan: kind = kKindGohan; list = true; break;
        case kBaseOpening: kind = kKindOpening; break;
        case kBaseKisoTuka: kind = kKindKisoTuka; break;
        case kBaseRoofLine: kind = kKindRoofLine; break;
        case kBaseRoom: kind = kKindRoom; break;
        case kBaseNktn: kind = kKindNktn; list = true; break;
        case kBaseKiso: kind = kKindKiso; list = true; break;
        case kBaseBetaKiso: kind = kKindBetaKiso; break;
        case kBaseAnkBolt: kind = kKindAnkBolt; break;
        case kBaseAdjstPos: kind = kKindAdjstPos; list = true; break;
        case kBaseAdjstLine: kind = kKindAdjstLine; list = true; break;
        case kBaseAdjstFace: kind = kKindAdjstFace; list = true; break;
        case kBaseDXFData: kind = kKindDXFData; list = true; break;
        case kBaseFlplBeamLoad: kind = kKindFlplBeamLoad; list = true; break;
        case kBaseCanopy: kind = kKindCanopy; break;
        case kBaseFloorSpacer: kind = kKindFloorSpacer; break;
        case kBaseBolt: kind = kKindChukanKako; break;
        default:
            ModelInternalAssertion("caseがない aNo=" + std::to_string(pos));
            return 0;
    }
    // List positions count from 0 and table indexes from 1, matching the Index in the view. The
    // first item of a list therefore also gives 0, the value set at the start for an address
    // without a member.
    if (localIndex) *localIndex = list ? i - 1 : i;
    return kind;
}

std::string ElementLabel(const BuildingModel& building, Integer ofsIndex) {
    // Only -1 gives an empty label; other positions give at least their number.
    if (ofsIndex == -1) return {};
    // The remainder is the element's place within its base, counted from 1 for lists as well, so
    // it is one more than a list view's Index.
    const std::string no = IntToStr(ofsIndex % kOfsBaseStep);
    // A label must come out even for a position that cannot be read. If filling the view or
    // looking up the name raises an Exception, place 12 is shown as "?[12]".
    try {
        TBuzaiInfoRec info;
        FillMemberInfo(building, ofsIndex, info);
        if (info.Kind != kKindNoElement) return ElementKindName(info.Kind) + "[" + no + "]";
    } catch (const Exception&) {
    }
    return "?[" + no + "]";
}
