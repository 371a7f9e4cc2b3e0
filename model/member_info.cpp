/*
 * Turns an element of the building model into one uniform record and classifies elements by kind
 * and by category. GetMemberInfo, GetMemberCategory and GetMemberKind resolve a member id to an
 * address, split it into a base and an index, and switch on the base to find the table or list.
 * FillMemberInfo does the same split but expects an address that is already resolved. Data comes
 * from the shared model, and for one base also from a master catalogue; nothing here writes to the
 * model. A new base needs a case in each of the three switches, since they are kept separately.
 */
#include "model/member_info.h"

#include <cmath>

#include "core/master_catalogue.h"
#include "core/numeric_helpers.h"
#include "core/point_helpers.h"
#include "core/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/building_model.h"
#include "model/element_address.h"

Extended MemberLineAngle(const TPoint2D& a, const TPoint2D& b) { return Pt_Angle(a.X, a.Y, b.X, b.Y); }

Double RadToDeg10Rounded(Extended a) { return RadToDeg10(a); }

Extended Deg10ToRadians(Double a) { return Deg10ToRad(a); }

Extended NormAngle2Pi(Extended a) { return NormAngle(static_cast<double>(a)); }

// Callers subtract the result from the top height at each end, so it serves as the depth measured
// vertically on a sloping member.
Double SlopeDepth(const TPoint2D& p1, const TPoint2D& p2, Double depth, Double zs, Double ze) {
    return SlopeLength(p1, p2, depth, zs, ze);
}

// Returns a point to stand for a whole outline, such as a roof face or a room. An empty ring gives
// a default point, and a triangle takes the mean of its corners, which lies inside it.
TPoint2D RingInteriorPoint(const TPoint2D* ring, int n) {
    TPoint2D r;
    if (n <= 0) return r;
    if (n == 3) {
        r.X = (ring[0].X + ring[1].X + ring[2].X) / 3;
        r.Y = (ring[0].Y + ring[1].Y + ring[2].Y) / 3;
        return r;
    }
    // Even-odd test: each edge crossed to the right of the point flips the result. An edge counts
    // only when its ends lie on different sides of y, which also rules out horizontal edges and so
    // a zero divisor.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const TPoint2D &a = ring[i], &b = ring[j];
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
        // The cross products sum to twice the signed area, which is why the centroid divides by 3
        // * area. A 4 by 2 rectangle from the origin gives area 16 and cx 96, so X is 96 / 48 = 2.
        // Winding direction does not matter, as the sign cancels in the division.
        Extended c = static_cast<Extended>(a.X) * b.Y - static_cast<Extended>(b.X) * a.Y;
        area += c;
        cx += (a.X + b.X) * c;
        cy += (a.Y + b.Y) * c;
        ymin = std::min(ymin, a.Y);
        ymax = std::max(ymax, a.Y);
    }
    // A ring with almost no area would make the division meaningless, so it goes straight to the
    // scan line.
    if (std::fabs(area) > 1e-4L) {
        r.X = static_cast<double>(cx / (3 * area));
        r.Y = static_cast<double>(cy / (3 * area));
        if (inside(r.X, r.Y)) return r;
    }
    // Needed for shapes whose centroid falls in a notch. For a U 10 wide and 10 high with legs and
    // base 2 thick, the line at y 5 crosses at 0, 2, 8 and 10, giving the point (1, 5) in the left
    // leg.
    double y = (ymin + ymax) / 2;
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) {
        const TPoint2D &a = ring[i], &b = ring[(i + 1) % n];
        if ((a.Y > y) != (b.Y > y)) xs.push_back((b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X);
    }
    // Crossings are found in edge order; only after sorting do the first two bound a span inside
    // the ring.
    std::sort(xs.begin(), xs.end());
    if (xs.size() >= 2) {
        r.X = (xs[0] + xs[1]) / 2;
        r.Y = y;
    } else {
        // A ring with all corners at one height has no crossings, so its first corner is used.
        r = ring[0];
    }
    return r;
}

namespace {

// Most records store heights relative to a floor level; adding this turns them into heights on the
// model's common scale.
Double L(int level) { return Model().LevelHeight(level); }

void SetLine(TBuzaiInfoRec& d, const TSegment2D& line, const TSegment2D& line2) {
    d.P1 = line.P1;
    d.P2 = line.P2;
    d.Line2 = line2;
}

// Reads P1 and P2 from the record, so the line must be set before this is called.
void AngleFromLine(TBuzaiInfoRec& d) { d.Angle = RadToDeg10Rounded(MemberLineAngle(d.P1, d.P2)); }

// Uses the depth as given, without slope correction. Sloping members that need the vertical depth
// work out their bottoms themselves through SlopeDepth.
void Tops(TBuzaiInfoRec& d, Double topS, Double topE, Double depth) {
    d.ZTopS = topS;
    d.ZTopE = topE;
    d.ZBotS = topS - depth;
    d.ZBotE = topE - depth;
}

// Raises a range error instead of letting a large value wrap: 256 would otherwise become 0.
// FillMemberInfo can therefore throw for an element whose stored value does not fit a byte.
Byte ByteOf(Integer v) {
    if (v < 0 || v > 255) throw ERangeError("Range check error");
    return static_cast<Byte>(v);
}

// Shared by FillMemberInfo and GetMemberKind so that both report the same kind. Frame kinds 4 and
// 8 both map to 118, and a value not listed gives 109, so the frame kind cannot always be
// recovered from the result; FillMemberInfo keeps it in SubType.
Byte HagaraKind(Byte frameKind) {
    switch (frameKind) {
        case 0: return 125;
        case 1: return 129;
        case 2: return 128;
        case 3: return 131;
        case 4: return 118;
        case 5: return 127;
        case 6: return 119;
        case 7: return 130;
        case 8: return 118;
        case 19: return 155;
        default: return 109;
    }
}

// Types other than 3 and 4 count as the ordinary joist kind 96.
Byte JoistKind(Byte type) { return type == 3 ? 113 : type == 4 ? 132 : 96; }

// Serves sills and sleepers, which share a record layout and differ here only in the kind passed
// in. Their floor is fixed at 1, and Z is measured from that level.
template <class R>
void SillInfo(TBuzaiInfoRec& d, const R& r, Byte kind) {
    d.Kind = kind;
    d.Mark = r.Mark;
    d.Flags = r.Flags;
    d.FloorS = d.FloorE = 1;
    d.Name = r.Name.str();
    d.W = r.Width;
    d.H = d.HV = r.Depth;
    Double top = L(1) + r.Z;
    Tops(d, top, top, d.H);
    SetLine(d, r.Line, r.Line2);
    AngleFromLine(d);
    d.JointNoS = r.JointNo1;
    d.JointNoE = r.JointNo2;
    d.EndCodeS = r.EndCode1;
    d.EndCodeE = r.EndCode2;
    d.EndFlagsS = r.EndFlags1;
    d.EndFlagsE = r.EndFlags2;
    d.CutAngleA = r.CutAngle1;
    d.CutAngleB = r.CutAngle2;
    d.MatCode1 = r.MatCode1;
    d.MatCode2 = r.MatCode2;
    d.MatCode3 = r.MatCode3;
    d.Length = r.Length;
    d.AttrA = r.AttrA;
}

// Joint numbers of -1 mark an element that has no joints at its ends.
void NoJoints(TBuzaiInfoRec& d) {
    d.JointNoS = d.JointNoE = -1;
}

// Fields that beams, joists and joist ledgers keep under the same names.
template <class Rec>
void HorizontalMemberCommon(TBuzaiInfoRec& d, const Rec& r) {
    d.Mark = r.Mark;
    d.Flags = r.Flags;
    d.FloorS = d.FloorE = r.Floor;
    d.Name = r.Name.str();
    d.W = r.Width;
    d.H = d.HV = r.Depth;
    // One Z serves both ends, so these members are level, and the vertical depth HV equals the
    // plain depth H.
    Double top = L(r.Floor) + r.Z;
    Tops(d, top, top, d.H);
}

template <class Rec>
void MaterialsAndLength(TBuzaiInfoRec& d, const Rec& r) {
    d.MatCode1 = r.MatCode1;
    d.MatCode2 = r.MatCode2;
    d.MatCode3 = r.MatCode3;
    d.Length = r.Length;
}

}  // namespace

// Fills d from an element address, not a member id; callers holding an id go through
// GetMemberInfo. The record is reset first, so a field that a case does not set keeps its reset
// value instead of data from an earlier call.
void FillMemberInfo(Integer pos, TBuzaiInfoRec& d) {
    d = TBuzaiInfoRec{};
    if (pos < 1) return;
    BuildingModel& m = Model();
    int base = OfsBaseOf(pos);
    Integer bv = base * kOfsBaseStep;
    // With a step of 1000000, address 2000005 splits into base 2 and index 5. Tables use the index
    // as it is, while the object lists count from 0 and use li.
    Integer i = pos - bv;  // table index
    Integer li = i - 1;    // list position
    switch (base) {
        case 0:
        case 1: {
            TSillRec r = base == 0 ? m.Sills[i] : m.Sleepers[i];
            SillInfo(d, r, base == 0 ? 88 : 89);
            break;
        }
        case 2: {
            TBeamRec r = m.Beams[i];
            d.Kind = 2;
            HorizontalMemberCommon(d, r);
            SetLine(d, r.Line, r.Line2);
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndCodeS = r.EndCode1;
            d.EndCodeE = r.EndCode2;
            d.EndFlagsS = r.EndFlags1;
            d.EndFlagsE = r.EndFlags2;
            d.EndFlags2S = r.EndFlags2S;
            d.EndFlags2E = r.EndFlags2E;
            d.CutAngleA = r.CutAngle1;
            d.CutAngleB = r.CutAngle2;
            MaterialsAndLength(d, r);
            d.AttrA = r.AttrA;
            d.Finish = r.Finish;
            d.SubType = r.BeamType;
            break;
        }
        case 3: {
            TRosuRec r = m.Rosu[i];
            d.Kind = r.Kind;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = r.Depth;
            d.P1 = r.P1;
            d.P2 = r.P2;
            d.Line2 = TSegment2D{r.Q1, r.Q2};
            // H keeps the depth square to the member and HV the vertical one. The bottoms must use
            // HV, or a steep member would come out too thin in elevation.
            d.HV = SlopeDepth(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
            Double lv = L(r.Floor);
            d.ZTopS = lv + r.Z1;
            d.ZTopE = lv + r.Z2;
            d.ZBotS = d.ZTopS - d.HV;
            d.ZBotE = d.ZTopE - d.HV;
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndCodeS = r.EndByte1;
            d.EndCodeE = r.EndByte2;
            d.EndFlagsS = r.HardwareBits1;
            d.EndFlagsE = r.HardwareBits2;
            // The second set of end flags, which holds further end bits for beams, carries the
            // keraba cuts for this table.
            d.EndFlags2S = r.KerabaCut1;
            d.EndFlags2E = r.KerabaCut2;
            d.MatCode1 = r.MaterialCode;
            d.MatCode2 = r.WidthCode;
            d.MatCode3 = r.DepthCode;
            d.Length = r.Length;
            d.ZS2 = r.Reserved105;
            d.ZE2 = r.Reserved113;
            d.AttrA = r.Reserved104;
            d.Finish = r.Method;
            break;
        }
        case 5: {
            TJoistRec r = m.Joists[i];
            d.Kind = JoistKind(r.JoistType);
            HorizontalMemberCommon(d, r);
            // Joists have a single line, so Line2 repeats it and code that reads both lines still
            // gets valid points.
            SetLine(d, r.Line, r.Line);
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndCodeS = r.EndCode1;
            d.EndCodeE = r.EndCode2;
            MaterialsAndLength(d, r);
            break;
        }
        // For an upright member S is the lower end and E the upper. Each end has its own top and
        // bottom height, measured from its own floor, so the two ends may use different levels.
        case 6: {
            TColmRec r = m.Columns[i];
            d.Kind = r.ColmType == 12 ? 153 : 1;
            d.SubType = r.ColmType;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = r.FloorLo;
            d.FloorE = r.FloorHi;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            d.Angle = r.Angle;
            d.ZTopS = L(r.FloorLo) + r.Z1;
            d.ZBotS = L(r.FloorLo) + r.Z1b;
            d.ZTopE = L(r.FloorHi) + r.Z2;
            d.ZBotE = L(r.FloorHi) + r.Z2b;
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndFlagsS = r.EndFlags1;
            d.EndFlagsE = r.EndFlags2;
            d.MatCode1 = r.MatCode1;
            d.MatCode2 = r.MatCode2;
            d.MatCode3 = r.MatCode3;
            d.PostByte1 = r.PostByte131;
            d.PostByte2 = r.HeadFlag;
            d.PostByte3 = r.Attr151;
            d.Length = r.Length;
            d.Finish = r.Finish;
            std::memcpy(d.SideData, r.SideData, sizeof d.SideData);
            d.RefPoint = r.RefPoint;
            d.Exposure = r.Exposure;
            // Both line ends sit on the post position. A line of no length has no direction, so
            // Angle comes from the record and AngleFromLine is not called.
            d.P1 = d.P2 = r.Pos;
            d.Line2 = TSegment2D{r.Pos, r.Pos};
            break;
        }
        case 7: {
            TTukaRec r = m.Tuka[i];
            d.Kind = 15;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = r.Floor1;
            d.FloorE = r.Floor2;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            d.Angle = r.Angle;
            d.ZTopS = L(r.Floor1) + r.Z1;
            // The saved heights act as the bottom values here, in line with ColumnRecordFromStrut,
            // which copies them to the column's Z1b and Z2b. A strut and the column made from it
            // thus report the same end heights.
            d.ZBotS = L(r.Floor1) + r.SavedZ1;
            d.ZTopE = L(r.Floor2) + r.Z2;
            d.ZBotE = L(r.Floor2) + r.SavedZ2;
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndFlagsS = r.HardwareBits1;
            d.EndFlagsE = r.HardwareBits2;
            d.MatCode1 = r.MaterialCode;
            d.MatCode2 = r.WidthCode;
            d.MatCode3 = r.DepthCode;
            d.PostByte1 = r.FootWins;
            d.PostByte2 = r.HeadWins;
            d.PostByte3 = r.Reserved142;
            d.Length = r.Length;
            d.Finish = r.Reserved120;
            std::memcpy(d.SideData, r.Reserved129, sizeof d.SideData);
            d.RefPoint = r.Pos2;
            d.Exposure = static_cast<Cardinal>(r.Reserved145);
            d.P1 = d.P2 = r.Pos;
            d.Line2 = TSegment2D{r.Pos, r.Pos};
            break;
        }
        case 8: {
            TTaruRec r = m.Taru[i];
            d.Kind = 33;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = r.Depth;
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            // Needs the plan points as well as both heights, because the vertical depth depends on
            // the slope between the ends.
            d.HV = SlopeDepth(r.P1, r.P2, r.Depth, r.Z1, r.Z2);
            Double lv = L(r.Floor);
            d.ZTopS = lv + r.Z1;
            d.ZTopE = lv + r.Z2;
            d.ZBotS = d.ZTopS - d.HV;
            d.ZBotE = d.ZTopE - d.HV;
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.MatCode1 = r.MaterialCode;
            d.MatCode2 = r.WidthCode;
            d.MatCode3 = r.DepthCode;
            d.Length = r.Length;
            break;
        }
        // Only floor, sizes, codes and name are filled in; the plan points and heights keep their
        // reset values, so they must not be read as a position.
        case 9: {
            TFlplRec r = m.Floors[i];
            d.Kind = 98;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.MatCode1 = r.PanelCode;
            d.MatCode2 = r.MatCode2;
            d.MatCode3 = r.MatCode3;
            d.MatCode4 = r.MatCode4;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            d.T = r.Thickness;
            NoJoints(d);
            break;
        }
        case 10: {
            THiuchiRec r = m.Hiuchi[i];
            d.Kind = 104;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.W = r.Width;
            d.H = d.HV = r.Depth2;
            // Drop is measured from the floor level down to the middle of the member, so half the
            // depth is added to reach the top. With level 3000, drop 60 and depth 90, the top is
            // 2985 and the bottom 2895, centred on 2940.
            Double top = L(r.Floor) - r.Drop + d.H / 2;
            Tops(d, top, top, d.H);
            SetLine(d, r.Line, r.Line);
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            d.EndCodeS = static_cast<ShortInt>(r.Counterbore1);
            d.EndCodeE = static_cast<ShortInt>(r.Counterbore2);
            d.Length = r.Length;
            d.Finish = r.Finish;
            // The material codes live in the master catalogue, not in the record. They stay -1
            // when the catalogue is not loaded or has no row for the code.
            d.MatCode1 = d.MatCode2 = d.MatCode3 = -1;
            int row = gMastHiuchi ? gMastHiuchi->IndexOfCode(r.MasterCode) : -1;
            if (row >= 0) {
                const TMastGeneral* g = gMastHiuchi->Get(row);
                d.MatCode1 = g->GetInt(0);
                d.MatCode2 = g->GetInt(1);
                d.MatCode3 = g->GetInt(2);
            }
            Integer sub = 0;
            // Column 3 of the catalogue row supplies the subtype. SubType keeps its reset value if
            // the lookup fails, and a value outside 0 to 255 raises a range error.
            if (gMastHiuchi && gMastHiuchi->GetValueOfCode(3, sub, r.MasterCode)) d.SubType = ByteOf(sub);
            break;
        }
        case 11: {
            TJoistLedgerRec r = m.JoistLedgers[i];
            d.Kind = 97;
            HorizontalMemberCommon(d, r);
            SetLine(d, r.Line, r.Line);
            AngleFromLine(d);
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            MaterialsAndLength(d, r);
            break;
        }
        case 12: {
            THagaraRec r = m.Hagara[i];
            d.Kind = HagaraKind(r.FrameKind);
            d.SubType = r.FrameKind;
            d.Flags = r.Flags;
            d.FloorS = r.FloorLo;
            d.FloorE = r.FloorHi;
            d.MatCode1 = r.MatCode1;
            d.MatCode2 = r.MatCode2;
            d.MatCode3 = r.MatCode3;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            d.JointNoS = r.JointNo1;
            d.JointNoE = r.JointNo2;
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            d.Length = r.Length;
            d.RefPoint = r.P1;
            d.ZTopS = L(r.FloorLo) + r.Z1;
            d.ZTopE = L(r.FloorHi) + r.Z2;
            // These three frame kinds are given no height of their own: bottom equals top at each
            // end, and the angle is the stored one. The others hang their depth below the top and
            // take the angle from their line.
            if (r.FrameKind == 0 || r.FrameKind == 3 || r.FrameKind == 5) {
                d.ZBotS = d.ZTopS;
                d.ZBotE = d.ZTopE;
                d.Angle = r.Angle;
            } else {
                d.ZBotS = d.ZTopS - d.H;
                d.ZBotE = d.ZTopE - d.H;
                AngleFromLine(d);
            }
            break;
        }
        case 13: {
            TRoofBoardRec r = m.RoofBoards[i];
            d.Kind = r.Kind;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.Name = r.Name.str();
            // The board's thickness goes into W and its depth into H, and the bottoms are found
            // from that depth without slope correction.
            d.W = r.Thickness;
            d.H = d.HV = r.Depth;
            Double lv = L(r.Floor);
            Tops(d, lv + r.Z1, lv + r.Z2, d.H);
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            AngleFromLine(d);
            NoJoints(d);
            d.MatCode1 = r.MaterialCode;
            d.MatCode2 = r.WidthCode;
            d.MatCode3 = r.DepthCode;
            d.Length = r.Length;
            break;
        }
        case 14: {
            TRoplRec r = m.Ropl[i];
            d.Kind = r.Kind;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.MatCode1 = r.MaterialCode;
            d.MatCode2 = r.WidthCode;
            d.MatCode3 = r.DepthCode;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            NoJoints(d);
            break;
        }
        case 17: {
            TKerabaAreaRec r = m.KerabaAreas[i];
            d.Kind = r.OwnKind;
            d.Flags = r.Flags;
            // The floor is checked before it is narrowed, so a stored floor outside 0 to 255
            // throws instead of showing as another storey.
            d.FloorS = d.FloorE = ByteOf(r.Floor);
            d.Name = r.Name.str();
            NoJoints(d);
            break;
        }
        case 18: {
            TRoofFaceRec r = m.RoofFaces[i];
            d.Kind = 12;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.Name = r.Name.str();
            NoJoints(d);
            const Integer count = r.PointCount;  // a packed field: copied before clamping
            // The clamp keeps the copy inside the local array whatever count is stored. A count of
            // zero or less leaves no points, and RingInteriorPoint then returns its default point.
            int n = std::clamp<Integer>(count, 0, 50);
            TPoint2D pts[51];
            for (int k = 0; k < n; ++k) pts[k] = r.Outline.get(static_cast<size_t>(k));
            d.P1 = d.P2 = RingInteriorPoint(pts, n);
            break;
        }
        case 19: {
            TWallRec r = m.Walls[i];
            d.Kind = 3;
            d.Flags = r.Flags;
            d.FloorS = r.FloorLo;
            d.FloorE = r.FloorHi;
            d.SubType = r.WallType;
            d.MatCode1 = r.MatCode1;
            d.MatCode2 = r.MatCode2;
            d.MatCode3 = r.MatCode3;
            d.Name = r.Name.str();
            d.W = r.Thickness;
            NoJoints(d);
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            // A wall has no depth of its own here. The S heights give its foot, measured from the
            // lower floor, and the E heights its head, measured from the upper floor, with top and
            // bottom equal at each end.
            d.ZTopS = d.ZBotS = L(r.FloorLo) + r.Z1;
            d.ZTopE = d.ZBotE = L(r.FloorHi) + r.Z2;
            AngleFromLine(d);
            break;
        }
        case 22: {
            THoldDownRec r = m.HoldDowns[i];
            d.Kind = 117;
            d.Flags = r.Flags;
            NoJoints(d);
            d.P1 = d.P2 = r.Pos;
            break;
        }
        case 27: {
            TOpeningRec r = m.Openings[i];
            d.Kind = 9;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.W = r.Width;
            d.H = r.Height;
            NoJoints(d);
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            break;
        }
        case 28: {
            TKisoTukaRec r = m.KisoTuka[i];
            d.Kind = 94;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = 1;
            d.MatCode1 = r.MatCode1;
            d.MatCode2 = r.MatCode2;
            d.MatCode3 = r.MatCode3;
            d.W = r.Width;
            d.H = r.Depth;
            // Z1 and Z2 are taken as they stand, with no floor level added, unlike the posts in
            // bases 6 and 7.
            d.ZTopS = d.ZBotS = r.Z1;
            d.ZTopE = d.ZBotE = r.Z2;
            d.P1 = d.P2 = d.RefPoint = r.Pos;
            break;
        }
        case 29: {
            TRoofLineRec r = m.RoofLines[i];
            d.Kind = 13;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            NoJoints(d);
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            // A roof line has no thickness, so top and bottom coincide at each end, while the two
            // ends may differ in height.
            d.ZTopS = d.ZBotS = L(r.Floor) + r.Z1;
            d.ZTopE = d.ZBotE = L(r.Floor) + r.Z2;
            AngleFromLine(d);
            break;
        }
        case 30: {
            TRoomRec r = m.Rooms[i];
            d.Kind = 102;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            // At most 39 corners are used, which keeps the copy within the local array; later
            // corners have no effect on the chosen point.
            int n = std::min<int>(r.PointCount, 39);
            TPoint2D pts[40];
            for (int k = 0; k < n; ++k) pts[k] = r.Outline.get(static_cast<size_t>(k));
            d.P1 = d.P2 = RingInteriorPoint(pts, n);
            d.Index = i;
            // Returning here keeps OfsID at 0 for a room. Falling through to the end would replace
            // it with an id looked up from the address.
            d.OfsID = 0;
            return;
        }
        case 37: {
            TBetaKisoRec r = m.BetaKiso[i];
            d.Kind = 91;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = 1;
            d.ZTopS = d.ZTopE = r.ZTop;
            // ZBottomAdd is added to the top, so a bottom below the top needs a negative value:
            // top 100 and add -250 give -150.
            d.ZBotS = d.ZBotE = r.ZTop + r.ZBottomAdd;
            SetLine(d, TSegment2D{r.P1, r.P2}, TSegment2D{r.P1, r.P2});
            // P1 and P2 are opposite corners of a plan rectangle, so W and H are its extents along
            // X and Y. Corners (0, 0) and (3000, 600) give W 3000 and H 600, in whichever order
            // the corners are stored.
            d.W = std::fabs(r.P1.X - r.P2.X);
            d.H = std::fabs(r.P1.Y - r.P2.Y);
            break;
        }
        case 38: {
            TAnkBoltRec r = m.AnkBolts[i];
            d.Kind = 103;
            d.Flags = r.Flags;
            d.P1 = d.P2 = TPoint2D{r.X, r.Y};
            break;
        }
        case 47: {
            TFloorSpacerRec r = m.FloorSpacers[i];
            d.Kind = 154;
            d.Mark = r.Mark;
            d.Flags = r.Flags;
            d.FloorS = d.FloorE = r.Floor;
            d.MatCode1 = d.MatCode2 = d.MatCode3 = -1;
            d.Name = r.Name.str();
            d.W = r.Width;
            d.H = d.HV = r.Depth;
            d.Length = r.Length;
            NoJoints(d);
            d.P1 = r.Line.P1;
            d.P2 = r.Line.P2;
            AngleFromLine(d);
            break;
        }
        case 50: {
            TBoltRec r = m.Bolts[i];
            d.Flags = r.Flags;
            d.P1 = d.P2 = TPoint2D{r.X, r.Y};
            d.Line2 = TSegment2D{d.P1, d.P2};
            d.Index = i;
            // The id is built from the bolt's own number, not from its table position, so the two
            // may differ; Index holds the position.
            d.OfsID = bv + r.BoltNo;
            // Floor of the host member at its start (read after the fields
            // above, since it resolves another address).
            TBuzaiInfoRec host;
            Integer h = ResolveMemberId(r.Host);
            // Hosts that are bolts themselves are left out. This limits the recursion to one
            // further call and prevents endless recursion if two bolts name each other as host.
            // Without a usable host the floors keep their reset values.
            if (h > 0 && OfsBaseOf(h) != 50) {
                FillMemberInfo(h, host);
                d.FloorS = d.FloorE = host.FloorS;
            }
            return;
        }
        // Elements kept in object lists return from their own case. Index is then the zero-based
        // list position and OfsID is built from the item's own ID, whereas the shared lines at the
        // end store a one-based table index.
        case 23: {
            const TDanNet& it = m.Lists.DanNet.GetItem(li);
            d.Kind = 133;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.FloorS = d.FloorE = it.Storey;
            d.MatCode1 = it.MatValues[0];
            d.MatCode2 = it.MatValues[1];
            d.MatCode3 = it.MatValues[2];
            d.Name = it.Name.str();
            NoJoints(d);
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        case 24: {
            const TGohan& it = m.Lists.Gohan.GetItem(li);
            d.Kind = 134;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.FloorS = d.FloorE = it.Storey;
            d.MatCode1 = it.MatValues[0];
            d.MatCode2 = it.MatValues[1];
            d.MatCode3 = it.MatValues[2];
            d.Name = it.Name.str();
            NoJoints(d);
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        case 34: {
            const TNktn& it = m.Lists.Nktn.GetItem(li);
            d.Kind = 82;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        case 36: {
            const TKiso& it = m.Lists.Kiso.GetItem(li);
            d.Kind = 143;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.FloorS = d.FloorE = 1;
            d.W = it.StemWidth;
            d.P1 = TPoint2D{it.StartX, it.StartY};
            d.P2 = TPoint2D{it.EndX, it.EndY};
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        case 39: {
            const TAdjstPos& it = m.Lists.AdjstPos.GetItem(li);
            d.Kind = 144;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.P1 = d.P2 = it.Pos;
            d.Index = li;
            // Adjustment points, lines and faces are given no member id, which -1 marks. They can
            // be found again only by Kind and Index.
            d.OfsID = -1;
            return;
        }
        case 40: {
            const TAdjstLine& it = m.Lists.AdjstLine.GetItem(li);
            d.Kind = 145;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.P1 = it.Seg.P1;
            d.P2 = it.Seg.P2;
            d.Index = li;
            d.OfsID = -1;
            return;
        }
        case 41: {
            const TAdjstFace& it = m.Lists.AdjstFace.GetItem(li);
            d.Kind = 146;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.Index = li;
            d.OfsID = -1;
            return;
        }
        case 43: {
            const TDXFData& it = m.Lists.DXFData.GetItem(li);
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        case 44: {
            const TFlplBeamLoad& it = m.Lists.FlplBeamLoad.GetItem(li);
            d.Kind = 148;
            d.Flags = static_cast<Cardinal>(it.Flags);
            d.Index = li;
            d.OfsID = bv + it.ID;
            return;
        }
        // Bases without a case, such as 4, 15, 16 and 46, leave the record as it was reset and
        // raise no assertion, unlike the switches in GetMemberCategory and GetMemberKind.
        default:
            return;
    }
    // Reached only by table elements whose case ended in break. Index is one-based here, and the
    // id is looked up from the address.
    d.Index = i;
    d.OfsID = MemberIdFromIndex(pos);
}

// An id that does not resolve gives a reset record, not an error, so the caller has to check the
// contents before using them.
void GetMemberInfo(Integer ofsId, TBuzaiInfoRec& info) {
    Integer pos = ResolveMemberId(ofsId);
    if (pos < 1) {
        info = TBuzaiInfoRec{};
        return;
    }
    FillMemberInfo(pos, info);
}

// Describes the same member as if drawn from its other end, for callers that need a given end
// first. It changes only the record passed in, not the model.
void ReverseMemberInfo(TBuzaiInfoRec& d) {
    // Half a turn is added and the result brought back into one full turn: a quarter turn becomes
    // three quarters, and three quarters becomes one quarter. The angle is turned and not
    // recomputed from the points, so it also works for posts, whose two points coincide.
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

// Categories use a numbering of their own, separate from the kinds. 0 is a valid category, that of
// ordinary columns, so callers must test for a negative result. -1 stands both for an id that does
// not resolve and for an element without a category.
Integer GetMemberCategory(Integer ofsId) {
    Integer pos = ResolveMemberId(ofsId);
    if (pos < 1) return -1;
    BuildingModel& m = Model();
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    switch (base) {
        case 0: return 2;
        case 1: return 3;
        case 2:
        case 4: return 1;
        case 3:
            // One table holds several kinds of member, so the record itself decides: kind 17 gives
            // category 8, and a kind not listed gives -1.
            switch (m.Rosu[i].Kind) {
                case 17: return 8;
                case 18: return 9;
                case 19: return 10;
                case 20: return 11;
                case 21: return 12;
                case 26: return 15;
                case 27: return 16;
                default: return -1;
            }
        case 5: {
            Byte t = m.Joists[i].JoistType;
            return t == 3 ? 28 : t == 4 ? 38 : 4;
        }
        case 6: return m.Columns[i].ColmType == 12 ? 45 : 0;
        case 7: return 7;
        case 8: return 13;
        case 9: return 25;
        case 10: return 20;
        case 11: return 5;
        case 12:
            // Frame kinds 4 and 8 share category 29, just as HagaraKind gives them one kind. The
            // default covers the rest, including 0 and 5.
            switch (m.Hagara[i].FrameKind) {
                case 1: return 22;
                case 2: return 23;
                case 3: return 24;
                case 4: return 29;
                case 6: return 30;
                case 7: return 21;
                case 8: return 29;
                case 9: return 35;
                case 19: return 59;
                default: return 18;
            }
        case 13: {
            Byte k = m.RoofBoards[i].Kind;
            return k == 35 ? 14 : k == 37 ? 27 : -1;
        }
        case 14: return m.Ropl[i].Kind == 48 ? 17 : -1;
        case 16: {
            Byte k = m.WallGrooves[i].OwnKind;
            return k == 123 ? 33 : k == 124 ? 34 : k == 151 ? 43 : -1;
        }
        case 19: return 39;
        case 23: return 36;
        case 24: return 37;
        case 28: return 6;
        case 46: return 44;
        // These bases are known but have no category. They are listed so that the default below
        // reports only bases nobody has accounted for; a new base must be added either here or
        // above.
        case 15: case 17: case 18: case 22: case 27: case 29: case 30: case 34: case 36: case 37:
        case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 47: case 50:
            return -1;
        default:
            ModelInternalAssertion("caseがない aNo=" + std::to_string(pos));
            return -1;
    }
}

// Finds the kind without building a full info record, reading at most one type field from the
// element. The result is 0 if the id does not resolve. The optional localIndex is zeroed first, so
// it holds a defined value on every return.
Byte GetMemberKind(Integer ofsId, Integer* localIndex) {
    if (localIndex) *localIndex = 0;
    Integer pos = ResolveMemberId(ofsId);
    if (pos < 1) return 0;
    BuildingModel& m = Model();
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    Byte kind = 0;
    bool list = false;
    switch (base) {
        case 0: kind = 88; break;
        case 1: kind = 89; break;
        case 2: kind = 2; break;
        case 3: {
            Byte k = m.Rosu[i].Kind;
            // Only the listed kinds are passed on; another value gives kind 0, although localIndex
            // still receives the record's index.
            kind = ((k >= 17 && k <= 21) || k == 26 || k == 27) ? k : 0;
            break;
        }
        case 4: kind = 86; break;
        case 5: kind = JoistKind(m.Joists[i].JoistType); break;
        case 6: kind = m.Columns[i].ColmType == 12 ? 153 : 1; break;
        case 7: kind = 15; break;
        case 8: kind = 33; break;
        case 9: kind = 98; break;
        case 10: kind = 104; break;
        case 11: kind = 97; break;
        case 12: kind = HagaraKind(m.Hagara[i].FrameKind); break;
        case 13: kind = m.RoofBoards[i].Kind; break;
        case 14: kind = m.Ropl[i].Kind; break;
        case 15: kind = 122; break;
        case 16: kind = m.WallGrooves[i].OwnKind; break;
        case 17: kind = m.KerabaAreas[i].OwnKind; break;
        case 18: kind = 12; break;
        case 19: kind = 3; break;
        case 22: kind = 117; break;
        case 23: kind = 133; list = true; break;
        case 24: kind = 134; list = true; break;
        case 27: kind = 9; break;
        case 28: kind = 94; break;
        case 29: kind = 13; break;
        case 30: kind = 102; break;
        case 34: kind = 82; list = true; break;
        case 36: kind = 143; list = true; break;
        case 37: kind = 91; break;
        case 38: kind = 103; break;
        case 39: kind = 144; list = true; break;
        case 40: kind = 145; list = true; break;
        case 41: kind = 146; list = true; break;
        case 43: kind = 147; list = true; break;
        case 44: kind = 148; list = true; break;
        case 46: kind = 152; break;
        case 47: kind = 154; break;
        case 50: kind = 157; break;
        default:
            ModelInternalAssertion("caseがない aNo=" + std::to_string(pos));
            return 0;
    }
    // List elements report a zero-based position and table elements a one-based index. An index of
    // 0 is therefore valid for the first item of a list, and callers must judge success by the
    // returned kind, not by the index.
    if (localIndex) *localIndex = list ? i - 1 : i;
    return kind;
}
