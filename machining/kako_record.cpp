#include "machining/kako_record.h"

#include <utility>

#include "geometry/tolerance.h"
#include "platform/exceptions.h"

void ClearMidJointRec(TMidJointRec& Rec) {
    Rec = TMidJointRec{};
    for (size_t f = 0; f < 4; ++f) {
        Rec.AboveId.set(f, -1);
        Rec.BelowId.set(f, -1);
    }
}

TPoint2D PostCornerCentre(int Entry, Double Width, Double Height) {
    const double w = DivTol(Width, 2, 1e-11), e = DivTol(Height, 2, 1e-11);
    switch (Entry) {
        case 5: return {w, e};
        case 6: return {-w, e};
        case 7: return {-w, -e};
        case 8: return {w, -e};
        default: throw ERangeError("Range check error");
    }
}

void TKakoData::SwapEnds() {
    std::swap(StartJoint, EndJoint);
    std::swap(StartShikuEnd, EndShikuEnd);
    std::swap(StartPartnerDepth, EndPartnerDepth);
    std::swap(StartPt, EndPt);
    std::swap(StartPt2, EndPt2);
    std::swap(StartTop, EndTop);
    std::swap(StartValue, EndValue);
}

void TKakoData::Clear() {
    MemberId = 0;
    KakoKind = FlagBit7 = MasterNamed = TypeByte = AlongY = 0;
    Attr13 = Attr14 = Attr15 = FinishCode = 0;
    MemberClass = Floor = UpperFloor = 0;
    PostFlags = 0;
    Name.clear();
    Reversed = 0;
    SnapOffset = StartPt = EndPt = StartPt2 = EndPt2 = TPoint2D{};
    LevelOffset = 0;
    MasterCode = 0;
    StartValue = EndValue = StartTop = EndTop = 0;
    Width = Height = Length = Length2 = StockLength = 0;

    // Only the joint code: a builder that copies a joint writes the whole record.
    StartJoint.Code = 0;
    EndJoint.Code = 0;
    StartSquareCut = EndSquareCut = 0;
    StartShikuEnd = TShikuEndRec{};
    EndShikuEnd = TShikuEndRec{};
    StartPartnerDepth.Zero();
    EndPartnerDepth.Zero();
    StartExtension = EndExtension = 0;
    StartGridName = EndGridName = WallStartGridName = WallEndGridName = TGridNameRec{};
    StartRoofCut = EndRoofCut = TRoofEdgeCutRec{};
    StartHwMark = EndHwMark = THwMarkRec{};
    StartHardwareDepth = EndHardwareDepth = 0;
    ColmHwHeight = 0;

    ColmWinCount = HoleCount = LevelMarkCount = HipCutCount = ColmNukiCount = MidJointCount = 0;

    Holes.Zero();
    TMidJointRec cleared;
    ClearMidJointRec(cleared);
    MidJoints.Fill(cleared);
    LevelMarks.Zero();
    LevelMarkTail.fill(0);

    HiuchiList.Clear();
    TaruList[0].Clear();
    TaruList[1].Clear();
    ColmTop = TColmTopGroup{};
    ColmWin.Zero();
    SokuList.Clear();
    HipCuts.Zero();
    PitchRatio = 0;
    ColmNuki.Zero();
    DouBList.Clear();
    SlopedBlock = TSlopedBlock{};
    PostTopCut = TPostTopCutGroup{};
    PanelCutoutCount = 0;
    PanelCutouts.Zero();
    PanelMark = 0;
    PanelRefPt = PanelRefPt2 = TPoint2D{};
    PanelGridName.Zero();
    PanelCode = 1;
    EndValues.Raw.fill(0);
    EndCodeDigits.Zero();
    EndCodeTail = 0;
    SlopeSense = 0;
    OutlineHigh = 0;
    OutlinePts.Zero();
    OutlineTail = 0;
    StudHeadState = StudFootState = 0;
    PlywoodNotchHeight = 0;
    WallReversed = 0;
    BraceNotches.Zero();
    BraceNotchCount = 0;
    RailNotches.Zero();
    RailNotchCount = 0;
    FlplCutList.Clear();
    for (auto& t : FlplCutTail) t.fill(0);
    DamyList.Clear();
    SyakList.Clear();
    SumiList.Clear();
    ClearKabutoCut(KabutoCut[0]);
    ClearKabutoCut(KabutoCut[1]);
    Angle = 0;
    SujikaiList.Clear();
    GassyouList.Clear();
    PanelSyakuList.Clear();
    ClearEdgeRosuCut(EdgeRosuCut[0]);
    ClearEdgeRosuCut(EdgeRosuCut[1]);
    ClearEdgeKabutoCut(EdgeKabutoCut[0]);
    ClearEdgeKabutoCut(EdgeKabutoCut[1]);
    OutputSelector = 1;
    ClearSumiTopCut(SumiTopCut);
    FootShifted = HeadShifted = 0;
}
