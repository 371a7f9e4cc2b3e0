/*
 * Checks how far centre lines stray from each other: column tenons at foot and head, members that
 * continue one another at a splice, and partners on opposite sides of a column. Limits come from
 * A.Env and are scaled by Mul100 to match the model's lengths. Members come from A.SideList or
 * A.ColumnSideList, where the object holds the member's id and the string its side data. Each
 * check takes its offsets from machining data or plan geometry, and enters findings through
 * ReportError.
 */
#include <array>
#include <cmath>
#include <memory>

#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

std::string WithThreshold(const std::string& Text, double T) {
    return StringReplace(Text, "①", Inner100ToStr(T), rfReplaceAll);
}

// An offset off the expected one: neither zero nor exactly T.
bool OffCentre(double X, double Y, double T) {
    auto off = [T](double V) { return !IsZeroEps(V) && !EqualEps(std::fabs(V), T, cCheckEps); };
    return off(X) || off(Y);
}
// The limit itself still passes; one axis beyond it is enough.
bool Beyond(double X, double Y, double T) {
    return LessEps(T, std::fabs(X), cCheckEps) || LessEps(T, std::fabs(Y), cCheckEps);
}
bool AnyOffset(double X, double Y) { return !IsZeroEps(X) || !IsZeroEps(Y); }

}  // namespace

void CheckColumnTenonOffset(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "柱芯ずれエラー");
    const std::unique_ptr<TNCSet> set = NewCheckNCSet();
    const auto kako = std::make_unique<TKakoData>();
    auto threshold = [&](int K) { return Mul100(A.Env.GetEnv(K).Value1); };
    auto on = [&](int K) { return A.Env.GetEnv(K).Enabled; };
    const double tFoot = threshold(cErrorKindColumnFootTenonOffset), tHead = threshold(cErrorKindColumnHeadTenonOffset),
                 tOver = threshold(cErrorKindColumnTenonOffsetOver),
                 tFootSmall = threshold(cErrorKindColumnFootTenonOffsetSmall),
                 tHeadSmall = threshold(cErrorKindColumnHeadTenonOffsetSmall);
    TBuzaiInfoRec C{};
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.ColumnSideList.Objects(i)), C)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, C.FloorS, level)) continue;
        if (!BuildCheckKakoData(A.Building, KakoMode({1}), *set, C.OfsID, *kako)) continue;
        const double fx = kako->StartJoint.Real145, fy = kako->StartJoint.Real153;
        const double hx = kako->EndJoint.Real145, hy = kako->EndJoint.Real153;
        const double w = kako->Width;
        // Foot and head findings share this floor, value and point, so ReportError keeps them
        // apart by kind alone. If both ends exceed the column-wide limit, the column gets one such
        // entry.
        auto report = [&](int K) { return ReportError(A.Errors, K, C.FloorS, C.OfsID, C.ZTopS - level, C.P1); };
        // The foot and the head are judged each on its own offsets; the
        // column-wide limit speaks for whichever end exceeds it.
        bool footReported = false;
        if (on(cErrorKindColumnFootTenonOffset) && OffCentre(fx, fy, tFoot))
            footReported = report(cErrorKindColumnFootTenonOffset) || footReported;
        if (on(cErrorKindColumnFootTenonOffsetSmall) && LessEps(w, tFootSmall, cCheckEps) && AnyOffset(fx, fy))
            footReported = report(cErrorKindColumnFootTenonOffsetSmall) || footReported;
        if (!footReported && on(cErrorKindColumnTenonOffsetOver) && Beyond(fx, fy, tOver))
            report(cErrorKindColumnTenonOffsetOver);
        // The column-wide limit is tried only if the head's own test finds nothing. The test for
        // narrow columns below runs regardless, whereas at the foot its finding holds the
        // column-wide one back.
        int head = -1;
        if (on(cErrorKindColumnHeadTenonOffset) && OffCentre(hx, hy, tHead))
            head = cErrorKindColumnHeadTenonOffset;
        else if (on(cErrorKindColumnTenonOffsetOver) && Beyond(hx, hy, tOver))
            head = cErrorKindColumnTenonOffsetOver;
        if (head >= 0) report(head);
        if (on(cErrorKindColumnHeadTenonOffsetSmall) && LessEps(w, tHeadSmall, cCheckEps) && AnyOffset(hx, hy))
            report(cErrorKindColumnHeadTenonOffsetSmall);
    }
}

void CheckSpliceCentreOffset(const TErrorCheckArgs& A) {
    const double t = Mul100(A.Env.GetEnv(cErrorKindSpliceCentreOffset).Value1);
    // A threshold of 0 turns the check off, and since this comes before BeginErrorCheck, it then
    // takes no progress step.
    if (IsZeroEps(t)) return;
    BeginErrorCheck(A, WithThreshold("継手の材芯が①mm以上ずれている", t));
    std::vector<TBuzaiInfoRec> members;
    TBuzaiInfoRec M{};
    for (int i = 0; i < A.SideList.Count(); ++i)
        if (ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), M)) members.push_back(M);
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = i + 1; j < members.size(); ++j) {
            const TBuzaiInfoRec& a = members[i];
            const TBuzaiInfoRec& b = members[j];
            double p1 = 0, p2 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
            if (!Pt_LineRelPos(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P1.X, b.P1.Y, p1, b1, a1) ||
                !Pt_LineRelPos(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P2.X, b.P2.Y, p2, b2, a2))
                continue;
            // Equal sideways distances of both ends of b mean that it runs parallel to a, and that
            // distance is the offset. An offset of exactly t is reported.
            if (!EqualEps(p1, p2, cCheckEps) || !LessEqEps(t, std::fabs(p1), cCheckEps)) continue;
            // s1 and s2 are the positions of b's ends along a, counted from a's start, and len is
            // a's length.
            const double s1 = -b1, s2 = -b2, len = s1 - a1;
            bool atStart = false;
            double topB = 0;
            // One end of b must be level with an end of a while the other points away from a. With
            // len 400000, b from 400000 to 800000 continues a at its end; b from 0 to 300000 lies
            // alongside and is dropped. topB is taken at the end of b that meets a.
            if (IsZeroEps(s1) && LessEps(s2, 0, cCheckEps)) atStart = true, topB = b.ZTopS;
            else if (IsZeroEps(s2) && LessEps(s1, 0, cCheckEps)) atStart = true, topB = b.ZTopE;
            else if (IsZeroEps(s1 - len) && LessEps(len, s2, cCheckEps)) topB = b.ZTopS;
            else if (IsZeroEps(s2 - len) && LessEps(len, s1, cCheckEps)) topB = b.ZTopE;
            else continue;
            // Top, floor and point are all taken at the meeting end, since a sloping member has
            // another height at its far end.
            const double topA = atStart ? a.ZTopS : a.ZTopE;
            if (!TopDepthRangesOverlap(topA, a.H, topB, b.H)) continue;
            const Byte floor = atStart ? a.FloorS : a.FloorE;
            double level = 0;
            if (!LevelHeightOf(A.Building, floor, level)) continue;
            ReportError(A.Errors, cErrorKindSpliceCentreOffset, floor, a.OfsID, topA - level, atStart ? a.P1 : a.P2);
        }
}

void CheckColumnSideCentreOffset(const TErrorCheckArgs& A) {
    const double t = Mul100(A.Env.GetEnv(cErrorKindColumnSideCentreOffset).Value1);
    BeginErrorCheck(A, WithThreshold("側面の材芯が①mm以内にあり、仕口干渉の恐れ", t));
    struct TFace {
        bool Present = false;
        double Offset = 0, Top = 0, Depth = 0;
        Byte Floor = 0;
    };
    TSideDataList items;
    TBuzaiInfoRec C{}, P{};
    // The try surrounds the whole loop, so a failed assertion ends the check and the columns after
    // it are not looked at.
    try {
        for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
            if (!ReadMember(A.Building, static_cast<Integer>(A.ColumnSideList.Objects(i)), C)) continue;
            SideDataListFromCommaText(A.ColumnSideList[i], items);
            for (const auto& it : items) {
                std::array<TFace, 4> faces{};
                double d02 = 0, d13 = 0, value = 0;
                Byte floor = 0;
                for (int k = 0; k < 4; ++k) {
                    const Integer id = it->GetSideId(k);
                    if (id < 1 || !ReadMember(A.Building, id, P)) continue;
                    const bool fromEnd = it->GetSideEnd(k) == 1;
                    // The partner's line is taken from the end at the column outwards, whichever
                    // way the member was entered.
                    const TPoint2D from = fromEnd ? P.P2 : P.P1, to = fromEnd ? P.P1 : P.P2;
                    // Rounded to whole units, so that the later test for zero is not upset by tiny
                    // calculation remainders.
                    double off = -std::round(Pt_SignedLineDist(from.X, from.Y, to.X, to.Y, C.P1.X, C.P1.Y));
                    // Partners on opposite sides run away from the column in opposite directions,
                    // so one shared shift has opposite signs. An aligned pair 300 off the centre
                    // would read 300 and -300; the flip makes both equal and their difference 0.
                    if (k >= 2) off = -off;
                    faces[size_t(k)] = {true, off, P.ZTopS, P.H, P.FloorS};
                }
                // d stays 0 if a partner is missing, the heights do not overlap or the level is
                // unknown, and over then rejects it.
                auto pair = [&](size_t a, size_t b, double& d) {
                    if (!faces[a].Present || !faces[b].Present ||
                        !TopDepthRangesOverlap(faces[a].Top, faces[a].Depth, faces[b].Top, faces[b].Depth))
                        return;
                    double level = 0;
                    if (!LevelHeightOf(A.Building, faces[a].Floor, level)) return;
                    d = faces[a].Offset - faces[b].Offset;
                    value = faces[a].Top - level;
                    floor = faces[a].Floor;
                };
                pair(0, 2, d02);
                pair(1, 3, d13);
                // Reports small offsets, not large ones: with t 300 a difference of 200 is a
                // finding, while 0 and 300 are not.
                auto over = [t](double d) { return !IsZeroEps(d) && LessEps(t, std::fabs(d), cCheckEps); };
                if (over(d02) || over(d13))
                    ReportError(A.Errors, cErrorKindColumnSideCentreOffset, floor, C.OfsID, value, C.P1);
            }
        }
    } catch (const EAssertionFailed&) {
        // what was found so far stays in the list
    }
}

void DeclareCentreOffsetSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep(
        "CheckColumnTenonOffset", CheckColumnTenonOffset,
        {cErrorKindColumnFootTenonOffset, cErrorKindColumnHeadTenonOffset, cErrorKindColumnTenonOffsetOver,
         cErrorKindColumnFootTenonOffsetSmall, cErrorKindColumnHeadTenonOffsetSmall}));
    Steps.push_back(ErrorCheckStep("CheckSpliceCentreOffset", CheckSpliceCentreOffset, {cErrorKindSpliceCentreOffset}));
    Steps.push_back(
        ErrorCheckStep("CheckColumnSideCentreOffset", CheckColumnSideCentreOffset, {cErrorKindColumnSideCentreOffset}));
}
