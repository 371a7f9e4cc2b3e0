#include "model/access/line_member_ends.h"

#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/roof_records.h"

bool ReadLineMemberEnds(Integer pos, TLineMemberEnds& e) {
    e = TLineMemberEnds{};
    if (pos < 1) return false;
    BuildingModel& m = Model();
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    e.Base = base;
    switch (base) {
        case kBaseSill:
        case kBaseSleeper:
        case kBaseBeam: {
            bool beam = base == kBaseBeam;
            TSillRec s{};
            TBeamRec b{};
            if (beam) b = m.Beams[i];
            else s = base == kBaseSill ? m.Sills[i] : m.Sleepers[i];
            e.HasSecondLine = e.HasEndCode = e.HasFlagSet = e.HasReal = e.HasMarker = true;
            e.HasInt = beam;
            auto fill = [&](const auto& r) {
                e.P = {r.Line.P1, r.Line.P2};
                e.Q = {r.Line2.P1, r.Line2.P2};
                e.Joint = {r.JointNo1, r.JointNo2};
                e.EndCode = {r.EndCode1, r.EndCode2};
                e.FlagSet = {r.EndFlags1, r.EndFlags2};
                e.Real = {r.CutAngle1, r.CutAngle2};
                e.Z = {r.Z, r.Z};
                e.Flags = r.Flags;
                e.Width = r.Width;
                e.Depth = r.Depth;
                e.Length = r.Length;
                e.HeightCode = r.MatCode3;
            };
            if (beam) {
                fill(b);
                e.Int = {b.EndFlags2S, b.EndFlags2E};
                e.Marker = {b.Attr106, b.Attr107};
                e.Floor = b.Floor;
            } else {
                fill(s);
                e.Marker = {s.Attr109, s.Attr110};
            }
            return true;
        }
        case kBaseRosu: {
            TRosuRec r = m.Rosu[i];
            e.HasSecondLine = e.HasEndCode = e.HasFlagSet = e.HasInt = e.HasMarker = true;
            e.PerEndHeight = e.HasSecondHeight = true;
            e.P = {r.P1, r.P2};
            e.Q = {r.Q1, r.Q2};
            e.Joint = {r.JointNo1, r.JointNo2};
            e.EndCode = {r.EndByte1, r.EndByte2};
            e.FlagSet = {r.HardwareBits1, r.HardwareBits2};
            e.Int = {r.KerabaCut1, r.KerabaCut2};
            e.Marker = {r.Reserved122, r.Reserved123};
            e.Z = {r.Z1, r.Z2};
            e.Z2 = {r.Reserved105, r.Reserved113};
            e.Flags = r.Flags;
            e.Width = r.Width;
            e.Depth = r.Depth;
            e.Length = r.Length;
            e.HeightCode = r.DepthCode;
            e.Floor = r.Floor;
            return true;
        }
        case kBaseTaru: {
            TTaruRec r = m.Taru[i];
            e.PerEndHeight = true;
            e.P = {r.P1, r.P2};
            e.Joint = {r.JointNo1, r.JointNo2};
            e.Z = {r.Z1, r.Z2};
            e.Flags = r.Flags;
            e.Width = r.Width;
            e.Depth = r.Depth;
            e.Length = r.Length;
            e.HeightCode = r.DepthCode;
            e.Floor = r.Floor;
            return true;
        }
        case kBaseRoofBoard: {
            TRoofBoardRec r = m.RoofBoards[i];
            e.PerEndHeight = true;
            e.P = {r.P1, r.P2};
            e.Joint = {r.JointNo1, r.JointNo2};
            e.Z = {r.Z1, r.Z2};
            e.Flags = r.Flags;
            e.Width = r.Width;
            e.Depth = r.Depth;
            e.Length = r.Length;
            e.HeightCode = r.DepthCode;
            e.Floor = r.Floor;
            return true;
        }
        default:
            e.Base = -1;
            return false;
    }
}

void WriteLineMemberEnds(Integer pos, const TLineMemberEnds& e, int heightEnd) {
    BuildingModel& m = Model();
    int base = OfsBaseOf(pos);
    Integer i = pos - base * kOfsBaseStep;
    auto put = [&](auto& r) {
        r.Line = TSegment2D{e.P[0], e.P[1]};
        r.Line2 = TSegment2D{e.Q[0], e.Q[1]};
        r.JointNo1 = e.Joint[0];
        r.JointNo2 = e.Joint[1];
        r.EndCode1 = static_cast<ShortInt>(e.EndCode[0]);
        r.EndCode2 = static_cast<ShortInt>(e.EndCode[1]);
        r.EndFlags1 = e.FlagSet[0];
        r.EndFlags2 = e.FlagSet[1];
        r.CutAngle1 = e.Real[0];
        r.CutAngle2 = e.Real[1];
        r.Z = e.Z[heightEnd == 1 ? 1 : 0];
        r.Flags = e.Flags;
        r.Width = e.Width;
        r.Depth = e.Depth;
        r.Length = e.Length;
        r.MatCode3 = e.HeightCode;
    };
    switch (base) {
        case kBaseSill:
        case kBaseSleeper: {
            auto& t = base == kBaseSill ? m.Sills : m.Sleepers;
            TSillRec r = t[i];
            put(r);
            r.Attr109 = e.Marker[0];
            r.Attr110 = e.Marker[1];
            t[i] = r;
            break;
        }
        case kBaseBeam: {
            TBeamRec r = m.Beams[i];
            put(r);
            r.EndFlags2S = e.Int[0];
            r.EndFlags2E = e.Int[1];
            r.Attr106 = e.Marker[0];
            r.Attr107 = e.Marker[1];
            m.Beams[i] = r;
            break;
        }
        case kBaseRosu: {
            TRosuRec r = m.Rosu[i];
            r.P1 = e.P[0];
            r.P2 = e.P[1];
            r.Q1 = e.Q[0];
            r.Q2 = e.Q[1];
            r.JointNo1 = e.Joint[0];
            r.JointNo2 = e.Joint[1];
            r.EndByte1 = static_cast<ShortInt>(e.EndCode[0]);
            r.EndByte2 = static_cast<ShortInt>(e.EndCode[1]);
            r.HardwareBits1 = e.FlagSet[0];
            r.HardwareBits2 = e.FlagSet[1];
            r.KerabaCut1 = e.Int[0];
            r.KerabaCut2 = e.Int[1];
            r.Reserved122 = e.Marker[0];
            r.Reserved123 = e.Marker[1];
            r.Z1 = e.Z[0];
            r.Z2 = e.Z[1];
            r.Reserved105 = e.Z2[0];
            r.Reserved113 = e.Z2[1];
            r.Flags = e.Flags;
            r.Width = e.Width;
            r.Depth = e.Depth;
            r.Length = e.Length;
            r.DepthCode = e.HeightCode;
            m.Rosu[i] = r;
            break;
        }
        case kBaseTaru:
        case kBaseRoofBoard: {
            auto write = [&](auto& r) {
                r.P1 = e.P[0];
                r.P2 = e.P[1];
                r.JointNo1 = e.Joint[0];
                r.JointNo2 = e.Joint[1];
                r.Z1 = e.Z[0];
                r.Z2 = e.Z[1];
                r.Flags = e.Flags;
                r.Width = e.Width;
                r.Depth = e.Depth;
                r.Length = e.Length;
                r.DepthCode = e.HeightCode;
            };
            if (base == kBaseTaru) {
                TTaruRec r = m.Taru[i];
                write(r);
                m.Taru[i] = r;
            } else {
                TRoofBoardRec r = m.RoofBoards[i];
                write(r);
                m.RoofBoards[i] = r;
            }
            break;
        }
        default:
            break;
    }
}

Double LineMemberLength3D(const TLineMemberEnds& e) {
    double d = Pt3_Dist(e.P[0].X, e.P[0].Y, e.Z[0], e.P[1].X, e.P[1].Y, e.Z[1]);
    return static_cast<Double>(RoundHalfUp(d)) / 100;
}
