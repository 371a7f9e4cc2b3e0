#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "machining/kako_record.h"

// The writers read the machining record under its own names (K.Floor,
// R.Code, J.Real161 ...). What stands here is only what takes more than a
// field: the record's tables as lists of the items a writer knows, the
// choice between the two ends of a member, and a few values made of more
// than one field. What the formats carry and the record does not is in
// nc/common/nc_field_defaults.h.
namespace nc_fields {

// The holes of the record as items, one per hole in table order: Kind =
// HoleClass (0 bolt, anchor or strip plate, 1 hardware, 2 doubled-beam bolt,
// 3 hold-down, 4 メガネ bolt, 5 pin), SubKind = HoleKind, EndIndex = EndNo,
// Flags = Face (0, 1 the sides, 2, 3 top and bottom; bit 0 the side within a
// pair), Pos = X, Offset = Y, Depth = Counterbore (0: through), CutParam =
// Radius, Across .. Across4 = Z, Z2, Aux1, Aux2, HardwareRef = OwnerCode
// (cAnchorHardwareBase + the anchor bolt code for anchors). A hole whose
// class or face lies outside those ranges is not a hole any writer knows and
// gives no item.
struct TCutItem {
    int Kind = 0, SubKind = 0, EndIndex = 0, Flags = 0;
    double Pos = 0, Offset = 0, Depth = 0, CutParam = 0, Across = 0, Across2 = 0, Across3 = 0, Across4 = 0;
    Integer HardwareRef = -1;
};
constexpr Integer cAnchorHardwareBase = 38000000;
inline std::vector<TCutItem> CutItems(const TKakoData& K) {
    std::vector<TCutItem> out;
    const int n = std::min<int>(K.HoleCount, 100);
    for (int i = 1; i <= n; ++i) {
        const THoleRec& h = K.Holes[i];
        if (h.HoleClass > 5 || h.Face > 3) continue;
        TCutItem c;
        c.Kind = h.HoleClass;
        c.SubKind = h.HoleKind;
        c.EndIndex = h.EndNo;
        c.Flags = h.Face;
        c.Pos = h.X;
        c.Offset = h.Y;
        c.Depth = h.Counterbore;
        c.CutParam = h.Radius;
        c.Across = h.Z;
        c.Across2 = h.Z2;
        c.Across3 = h.Aux1;
        c.Across4 = h.Aux2;
        c.HardwareRef = h.OwnerCode;
        out.push_back(c);
    }
    return out;
}

// The cross distances of the head cut of a post on footprint side Slot (1..4).
inline std::vector<double> TopCutCrossAt(const TKakoData& K, int Slot) {
    const TTopCutCross c = K.PostTopCut.TopCutCross[Slot];
    std::vector<double> out;
    for (int i = 0; i < std::min<int>(c.Count, 4); ++i) out.push_back(c.Dist.get(static_cast<size_t>(i)));
    return out;
}

// The member meeting the post top on face F (0..3), its ten values by the
// names of TColmTopValue.
struct TColumnTop {
    bool On = false;
    double Width = 0, Depth = 0, Value = 0, Seat = 0, EndDist = 0, CutDepth = 0, Over = 0, Offset = 0, Rise = 0;
    Integer MemberId = 0;
    int MemberEnd = 0;
};
inline TColumnTop ColumnTop(const TKakoData& K, int F) {
    const auto f = static_cast<size_t>(F & 3);
    const auto& v = K.ColmTop.Values[f];
    TColumnTop t;
    t.On = K.ColmTop.Used[f] != 0;
    t.Width = v[ctWidth], t.Depth = v[ctDepth], t.Value = v[ctValue], t.Seat = v[ctSeat];
    t.EndDist = v[ctEndDist], t.CutDepth = v[ctCutDepth], t.Over = v[ctOver], t.Offset = v[ctOffset];
    t.Rise = v[ctRise];
    t.MemberId = K.ColmTop.Member[f];
    t.MemberEnd = K.ColmTop.End[f];
    return t;
}

// Window sill and lintel notches of a post (ColmWin): Pos = AtHeight, Further
// = Slope, Width = Span, Depth, Face = Side.
struct TStudNotch {
    double Pos = 0, Further = 0, Width = 0, Depth = 0;
    int Face = 0;
};
inline std::vector<TStudNotch> StudNotches(const TKakoData& K) {
    std::vector<TStudNotch> out;
    for (int i = 1; i <= std::min<int>(K.ColmWinCount, 10); ++i) {
        const TNotchItem w = K.ColmWin[i];
        if (w.Side > 3) continue;
        out.push_back({w.AtHeight, w.Slope, w.Span, w.Depth, w.Side});
    }
    return out;
}

// Stud notches of wall framing: the brace crossings (BraceNotches, at most 2)
// and the rail crossings (RailNotches, at most 20).
struct TStudCut {
    double Pos = 0, Angle = 0, Width = 0, Depth = 0;
    int Side = 0;
};
inline std::vector<TStudCut> StudCuts(const TKakoData& K) {
    std::vector<TStudCut> out;
    for (int i = 1; i <= std::clamp<int>(K.BraceNotchCount, 0, 2); ++i) {
        const TNotchItem n = K.BraceNotches[i];
        out.push_back({n.AtHeight, n.Slope, n.Span, n.Depth, n.Side});
    }
    return out;
}
struct TStudPiece {
    double Pos = 0, Value1 = 0, Value2 = 0;
    int Side = 0;
};
inline std::vector<TStudPiece> StudPieces(const TKakoData& K) {
    std::vector<TStudPiece> out;
    for (int i = 1; i <= std::clamp<int>(K.RailNotchCount, 0, 20); ++i) {
        const TNotchItem n = K.RailNotches[i];
        out.push_back({n.AtHeight, n.Span, n.Depth, n.Side});
    }
    return out;
}

// Per member end (0 start, 1 far end): the record's Start... / End... pair.
inline const TKanaRec& JointAt(const TKakoData& K, int End) { return End == 0 ? K.StartJoint : K.EndJoint; }
inline const TGridNameRec& GridNameAt(const TKakoData& K, int End) {
    return End == 0 ? K.StartGridName : K.EndGridName;
}
inline const TShikuEndRec& ShikuEndAt(const TKakoData& K, int End) { return End == 0 ? K.StartShikuEnd : K.EndShikuEnd; }
// Partner slot I (0..7) of an end.
inline double PartnerDepthAt(const TKakoData& K, int End, int I) {
    return End == 0 ? K.StartPartnerDepth[I + 1] : K.EndPartnerDepth[I + 1];
}
inline double ExtensionAt(const TKakoData& K, int End) { return End == 0 ? K.StartExtension : K.EndExtension; }
inline double HardwareDepthAt(const TKakoData& K, int End) {
    return End == 0 ? K.StartHardwareDepth : K.EndHardwareDepth;
}

// Sloped members: the end code and the splice (eave cut: 1 or 2, 0 none) of
// each end, the end cut angles, the plan and side outlines and the cut lines.
inline int EndCodeAt(const TKakoData& K, int End) { return K.SlopedBlock.EndCodes[End == 0 ? 0 : 1]; }
inline int SpliceCodeAt(const TKakoData& K, int End) {
    return End == 0 ? K.SlopedBlock.StartSpliceCode : K.SlopedBlock.EndSpliceCode;
}
inline double CutAngleAt(const TKakoData& K, int End) {
    return End == 0 ? K.SlopedBlock.StartCutAngle : K.SlopedBlock.EndCutAngle;
}
inline std::vector<TPoint2D> PlanOutline(const TKakoData& K) {
    std::vector<TPoint2D> out;
    for (int i = 0; i <= K.SlopedBlock.PlanOutlineHigh && i <= 50; ++i) out.push_back(K.SlopedBlock.PlanOutline[i]);
    return out;
}
// Empty when the outline has fewer than two points.
inline std::vector<TPoint2D> SideOutline(const TKakoData& K) {
    std::vector<TPoint2D> out;
    if (K.SlopedBlock.SideOutlineHigh <= 0) return out;
    for (int i = 0; i <= K.SlopedBlock.SideOutlineHigh && i <= 50; ++i) out.push_back(K.SlopedBlock.SideOutline[i]);
    return out;
}
// The cut lines (Cuts, at most 50); the marking line is the one whose Kind
// (the line's Flag2, TSlopedCutRole) is kCutMarking.
struct TRoofCut {
    int Kind = 0;
    TPoint2D P{}, Q{};
};
inline std::vector<TRoofCut> RoofCuts(const TKakoData& K) {
    std::vector<TRoofCut> out;
    for (int i = 1; i <= std::min<int>(K.SlopedBlock.CutCount, 50); ++i) {
        const TSlopedCut c = K.SlopedBlock.Cuts[i];
        out.push_back({c.Flag2, c.P1, c.P2});
    }
    return out;
}

// The member number the formats write: its Name, "0" when it has none.
inline std::string MemberNumber(const TKakoData& K) { return K.Name.empty() ? std::string("0") : K.Name; }

// The member class both the OU011 and OU014 formats write: 4/3 column
// (with or without a kind code), 2 beam, 1 sill or sleeper, 6 ridge or
// purlin, 5 strut, 0 anything else.
inline int MemberClassCode(const TKakoData& K) {
    switch (K.KakoKind) {
        case kKakoColumn: return K.TypeByte == 0 ? 4 : 3;
        case kKakoBeam: return 2;
        case kKakoSill:
        case kKakoSleeper: return 1;
        case kKakoMunagi:
        case kKakoMoya: return 6;
        case kKakoTuka: return 5;
        default: return 0;
    }
}

}  // namespace nc_fields
