#pragma once

#include <cstdint>

#include "machining/kako_record.h"

// The one list of the machining record's members that Clear, SwapEnds and
// the NC runs' number check are derived from: a member added to the record
// is added here once, with what Clear makes of it, whether it is one of a
// pair of ends that turns with the member, and the words a refused number
// in it is named by.

// What Clear makes of a member.
enum class TKakoClear : uint8_t {
    Zero,       // its value-initialised state; a list is emptied
    Keep,       // written for every member kind that reads it, so never cleared
    JointCode,  // an end joint: only its code (a builder that copies a joint writes it whole)
    One,        // 1: the panel code and the output selector
    Own,        // its own clear: the mid joints, the helmet cuts, the edge cuts, a hip's top cut
};

// Calls, in declaration order:
//  Visit.Member(value, clear, what)               one member;
//  Visit.Ends(start, end, clear, startWhat, endWhat)
//                                                 the two members of one end
//                                                 pair: they change places
//                                                 when the member turns;
//  Visit.Table(table, count, clear, what)         a fixed table read up to
//                                                 its count member (itself
//                                                 listed as a member).
// what is nullptr for a member that holds no number a writer prints.
template <class R, class V>
void ForEachKakoMember(R& K, V& Visit) {
    using C = TKakoClear;
    // Header.
    Visit.Member(K.MemberId, C::Zero, nullptr);
    Visit.Member(K.KakoKind, C::Zero, nullptr);
    Visit.Member(K.FlagBit7, C::Zero, nullptr);
    Visit.Member(K.MasterNamed, C::Zero, nullptr);
    Visit.Member(K.TypeByte, C::Zero, nullptr);
    Visit.Member(K.AlongY, C::Zero, nullptr);
    Visit.Member(K.Attr13, C::Zero, nullptr);
    Visit.Member(K.Attr14, C::Zero, nullptr);
    Visit.Member(K.Attr15, C::Zero, nullptr);
    Visit.Member(K.FinishCode, C::Zero, nullptr);
    Visit.Member(K.MemberClass, C::Zero, nullptr);
    Visit.Member(K.Floor, C::Zero, nullptr);
    Visit.Member(K.UpperFloor, C::Zero, nullptr);
    Visit.Member(K.PostFlags, C::Zero, nullptr);
    Visit.Member(K.Name, C::Zero, nullptr);
    Visit.Member(K.Reversed, C::Zero, nullptr);
    Visit.Member(K.SnapOffset, C::Zero, "通り芯への寄り");
    Visit.Ends(K.StartPt, K.EndPt, C::Zero, "位置", "位置");
    Visit.Ends(K.StartPt2, K.EndPt2, C::Zero, "位置", "位置");
    Visit.Member(K.LevelOffset, C::Zero, "高さ");
    Visit.Member(K.MasterCode, C::Zero, nullptr);
    Visit.Ends(K.StartValue, K.EndValue, C::Zero, "始端の値", "終端の値");
    Visit.Ends(K.StartTop, K.EndTop, C::Zero, "始端の高さ", "終端の高さ");
    Visit.Member(K.Width, C::Zero, "幅");
    Visit.Member(K.Height, C::Zero, "成");
    Visit.Member(K.Length, C::Zero, "材長");
    Visit.Member(K.Length2, C::Zero, "材長");
    Visit.Member(K.StockLength, C::Zero, "定尺長さ");

    // Per end.
    Visit.Ends(K.StartJoint, K.EndJoint, C::JointCode, "始端の仕口の寸法", "終端の仕口の寸法");
    Visit.Ends(K.StartSquareCut, K.EndSquareCut, C::Zero, nullptr, nullptr);
    Visit.Ends(K.StartShikuEnd, K.EndShikuEnd, C::Zero, "始端のボルトの高さ", "終端のボルトの高さ");
    Visit.Ends(K.StartPartnerDepth, K.EndPartnerDepth, C::Zero, "始端の相手材の成", "終端の相手材の成");
    Visit.Ends(K.StartJointAllowance, K.EndJointAllowance, C::Keep, "始端の仕口の余長", "終端の仕口の余長");
    Visit.Ends(K.StartExtension, K.EndExtension, C::Zero, "始端の延長", "終端の延長");
    Visit.Ends(K.StartCutInfo, K.EndCutInfo, C::Keep, "始端の切断", "終端の切断");
    Visit.Ends(K.StartHasHardware, K.EndHasHardware, C::Keep, nullptr, nullptr);
    Visit.Ends(K.StartGridName, K.EndGridName, C::Zero, nullptr, nullptr);
    // The wall's reference line, turned by the wall's own direction.
    Visit.Member(K.WallStartGridName, C::Zero, nullptr);
    Visit.Member(K.WallEndGridName, C::Zero, nullptr);
    Visit.Ends(K.StartRoofCut, K.EndRoofCut, C::Zero, "始端の屋根の切欠き", "終端の屋根の切欠き");
    Visit.Ends(K.StartHwMark, K.EndHwMark, C::Zero, "始端の金物の墨", "終端の金物の墨");
    Visit.Ends(K.StartHardwareDepth, K.EndHardwareDepth, C::Zero, "始端の金物の深さ", "終端の金物の深さ");
    Visit.Member(K.ColmHwHeight, C::Zero, "金物の高さ");

    // Counts.
    Visit.Member(K.ColmWinCount, C::Zero, nullptr);
    Visit.Member(K.HoleCount, C::Zero, nullptr);
    Visit.Member(K.LevelMarkCount, C::Zero, nullptr);
    Visit.Member(K.HipCutCount, C::Zero, nullptr);
    Visit.Member(K.ColmNukiCount, C::Zero, nullptr);
    Visit.Member(K.MidJointCount, C::Zero, nullptr);

    // Tables.
    Visit.Table(K.Holes, K.HoleCount, C::Zero, "穴");
    Visit.Table(K.MidJoints, K.MidJointCount, C::Own, "仕口");
    Visit.Table(K.LevelMarks, K.LevelMarkCount, C::Zero, "階の墨");
    Visit.Member(K.LevelMarkTail, C::Zero, nullptr);

    // Owned lists and further groups.
    Visit.Member(K.HiuchiList, C::Zero, "火打ち");
    Visit.Member(K.TaruList, C::Zero, "垂木の欠き");
    Visit.Member(K.ColmTop, C::Zero, "柱頭の仕口");
    Visit.Table(K.ColmWin, K.ColmWinCount, C::Zero, "窓の欠き");
    Visit.Member(K.SokuList, C::Zero, "欠き");
    Visit.Table(K.HipCuts, K.HipCutCount, C::Zero, "隅木・谷木の欠き");
    Visit.Member(K.PitchRatio, C::Zero, "勾配");
    Visit.Table(K.ColmNuki, K.ColmNukiCount, C::Zero, "貫の穴");
    Visit.Member(K.DouBList, C::Zero, "胴縁の欠き");
    Visit.Member(K.SlopedBlock, C::Zero, "外形");
    Visit.Member(K.PostTopCut, C::Zero, "柱頭のカット");
    Visit.Member(K.PanelCutoutCount, C::Zero, nullptr);
    Visit.Table(K.PanelCutouts, K.PanelCutoutCount, C::Zero, "切欠き");
    Visit.Member(K.PanelMark, C::Zero, nullptr);
    Visit.Member(K.PanelRefPt, C::Zero, "位置");
    Visit.Member(K.PanelRefPt2, C::Zero, "位置");
    Visit.Member(K.PanelGridName, C::Zero, nullptr);
    Visit.Member(K.PanelCode, C::One, nullptr);
    Visit.Member(K.EndValues, C::Zero, "端部の値");
    Visit.Member(K.EndCodeDigits, C::Zero, nullptr);
    Visit.Member(K.EndCodeTail, C::Zero, nullptr);
    Visit.Member(K.SlopeSense, C::Zero, nullptr);
    Visit.Member(K.OutlineHigh, C::Zero, nullptr);
    Visit.Table(K.OutlinePts, K.OutlineHigh, C::Zero, "外形");
    Visit.Member(K.OutlineTail, C::Zero, nullptr);
    Visit.Member(K.StudHeadState, C::Zero, nullptr);
    Visit.Member(K.StudFootState, C::Zero, nullptr);
    Visit.Member(K.PlywoodNotchHeight, C::Zero, "合板欠きの高さ");
    Visit.Member(K.WallReversed, C::Zero, nullptr);
    Visit.Table(K.BraceNotches, K.BraceNotchCount, C::Zero, "筋違いの欠き");
    Visit.Member(K.BraceNotchCount, C::Zero, nullptr);
    Visit.Table(K.RailNotches, K.RailNotchCount, C::Zero, "欠き");
    Visit.Member(K.RailNotchCount, C::Zero, nullptr);
    Visit.Member(K.FlplCutList, C::Zero, nullptr);
    Visit.Member(K.FlplCutTail, C::Zero, nullptr);
    Visit.Member(K.DamyList, C::Zero, nullptr);
    Visit.Member(K.SyakList, C::Zero, nullptr);
    Visit.Member(K.SumiList, C::Zero, nullptr);
    Visit.Member(K.KabutoCut, C::Own, "兜蟻の欠き");
    Visit.Member(K.Angle, C::Zero, "角度");
    Visit.Member(K.SujikaiList, C::Zero, nullptr);
    Visit.Member(K.GassyouList, C::Zero, nullptr);
    Visit.Member(K.PanelSyakuList, C::Zero, nullptr);
    Visit.Member(K.EdgeRosuCut, C::Own, nullptr);
    Visit.Member(K.EdgeKabutoCut, C::Own, nullptr);
    Visit.Member(K.OutputSelector, C::One, nullptr);
    Visit.Member(K.SumiTopCut, C::Own, nullptr);
    Visit.Member(K.FootShifted, C::Zero, nullptr);
    Visit.Member(K.HeadShifted, C::Zero, nullptr);
}
