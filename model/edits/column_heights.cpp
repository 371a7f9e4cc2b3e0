/*
 * Fits the foot and head of columns and roof struts to the beams, ridge beams and purlins around
 * them. AdjustColumnHeight stores just a second head height; RecalcMarkedColumnHeights later takes
 * that as the starting head, lets FitColumnToMembers refine it and writes the outcome to the real
 * heights. The recalculation handles records whose Mark is 1 or 2, so an adjusted element without
 * such a mark keeps its old head. Records are copied out of their table, changed and stored back
 * whole.
 */
#include "model/edits/column_heights.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/edits/member_end_lists.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

void AdjustColumnHeight(BuildingModel& m, Integer Member, double Amount) {
    Integer pos = ResolveMemberId(m, Member);
    const int base = OfsBaseOf(pos);
    if (base == kBaseColumn) {
        TColmRec c = m.Columns[pos - OfsBaseValue(kBaseColumn)];
        if (c.HeadFlag != 0) return;
        // Based on Z2, which stays as it is, so repeated calls do not add up: Z2 100 and Amount 50
        // leave 150 however often this runs.
        c.Z2b = c.Z2 + Amount;
        m.Columns[pos - OfsBaseValue(kBaseColumn)] = c;
    } else if (base == kBaseTuka) {
        TTukaRec t = m.Tuka[pos - OfsBaseValue(kBaseTuka)];
        if (t.HeadWins != 0) return;
        t.SavedZ2 = t.Z2 + Amount;
        m.Tuka[pos - OfsBaseValue(kBaseTuka)] = t;
    }
}

void AdjustColumnsAtMemberEnds(BuildingModel& Building, Integer Member) {
    TStringList l;
    ListMemberEnds(Building, Member, l);
    for (int i = 0; i < l.Count(); ++i) {
        const std::string& s = l[i];
        // Rows whose first field is not 1 are passed over; for the rest, the third field is the
        // amount and the row's object is the element's number.
        if (s.find(',') == std::string::npos || CommaField(s, 1) != "1") continue;
        AdjustColumnHeight(Building, static_cast<Integer>(l.Objects(i)),
                           static_cast<double>(StrToInner100(CommaField(s, 3))));
    }
}

bool FitColumnToMembers(BuildingModel& md, const TPoint2D& P, Byte Lo, Byte Up, double w, double, double, Integer,
                        bool typeFlag, double& Foot, double& Head) {
    const double eps = 1e-4;
    // From here on heights are absolute, so they compare directly with the members' ZBotS and
    // ZTopS; they are made relative to the levels again at the end.
    double F = md.LevelHeight(Lo) + Foot, H = md.LevelHeight(Up) + Head;
    bool head = false, foot = false, endHead = false, endFoot = false;
    double headV = 0, footV = 0, endHeadBot = 0, endHeadTop = 0, endFootV = 0;
    auto between = [&](double lo, double v, double hi) { return LessEqEps(lo, v, eps) && LessEqEps(v, hi, eps); };
    TStringList list;
    ListElementsOfKinds(md, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya}, &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec m;
        GetMemberInfo(md, static_cast<Integer>(list.Objects(i)), m);
        TEditRelPos r;
        if (!EditRelPos(P, m.P1, m.P2, r)) continue;
        // The member must overlap the element sideways: widths of 10500 and 12000 need a distance
        // below 11250.
        if (!LessEps(std::fabs(r.D), (m.W + w) / 2, eps)) continue;
        if (LessEqEps(r.A, -w / 2, eps) && LessEqEps(r.R, -w / 2, eps)) {
            if (between(m.ZBotS, H, m.ZTopS)) {
                // Of several members at the head, the lowest underside wins: 280000 and 276000
                // give 276000.
                if (!head || m.ZBotS < headV) headV = m.ZBotS;
                head = true;
            } else if (between(m.ZBotS, F, m.ZTopS)) {
                footV = m.ZTopS;
                foot = true;
            } else if ((!typeFlag || Up <= m.FloorS) && between(F, m.ZBotS, H)) {
                if (!head || m.ZBotS < headV) headV = m.ZBotS;
                head = true;
            }
        } else if ((LessEps(-w / 2, r.A, eps) && LessEps(r.A, w / 2, eps)) ||
                   (LessEps(-w / 2, r.R, eps) && LessEps(r.R, w / 2, eps))) {
            if (between(m.ZBotS, H, m.ZTopS)) {
                endHead = true;
                endHeadBot = m.ZBotS;
                endHeadTop = m.ZTopS;
            } else if (between(m.ZBotS, F, m.ZTopS)) {
                endFoot = true;
                endFootV = m.ZTopS;
            }
        }
    }
    if (foot) F = footV;
    else if (endFoot) F = endFootV;
    // With both kinds found, headV holds if it is below the end member's top: against a top of
    // 279000, 276000 is kept, but 280000 gives way to endHeadBot.
    if (head && endHead) H = LessEps(headV, endHeadTop, eps) ? headV : endHeadBot;
    else if (head) H = headV;
    else if (endHead) H = endHeadBot;
    bool any = head || foot || endHead || endFoot;
    // A fit that leaves no positive height is dropped and Foot and Head keep their incoming
    // values, yet the function can still return true.
    if (LessEps(F, H, eps) && any) {
        if (foot || endFoot) Foot = F - md.LevelHeight(Lo);
        if (head || endHead) Head = H - md.LevelHeight(Up);
    }
    return head || endHead;
}

void RecalcMarkedColumnHeights(BuildingModel& m) {
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        if (c.Mark != 1 && c.Mark != 2) continue;
        // Cleared even when HeadFlag prevents the fit, so the record is not picked up again by the
        // next run.
        c.Mark = 0;
        if (c.HeadFlag == 0) {
            double foot = c.Z1, oldHead = c.Z2, head = c.Z2b;
            bool found = FitColumnToMembers(m, c.Pos, c.FloorLo, c.FloorHi, c.Width, c.Depth, c.Angle, -1,
                                            c.ColmType == 0, foot, head);
            if (!EqualEps(foot, c.Z1, 1e-4)) c.Flags |= 0x10;
            // For columns, finding a head member is enough to set this bit, even at an unchanged
            // height; the struts below need a real change.
            if (!EqualEps(head, oldHead, 1e-4) || found) c.Flags |= 0x20;
            c.Z1 = foot;
            c.Z2 = head;
        }
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        if (t.Mark != 1 && t.Mark != 2) continue;
        t.Mark = 0;
        if (t.HeadWins == 0) {
            double foot = t.Z1, oldHead = t.Z2, head = t.SavedZ2;
            FitColumnToMembers(m, t.Pos, t.Floor1, t.Floor2, t.Width, t.Depth, t.Angle, -1, false, foot, head);
            if (!EqualEps(foot, t.Z1, 1e-4)) t.Flags |= 0x10;
            if (!EqualEps(head, oldHead, 1e-4)) t.Flags |= 0x20;
            t.Z1 = foot;
            t.Z2 = head;
        }
        m.Tuka[i] = t;
    }
}

double SlopeCorrectedLength(double Length, double SlopeAngle) {
    // A zero angle returns Length unrounded. Otherwise, with a cosine of 0.8, 10000 becomes 12500.
    if (IsZeroEps(SlopeAngle)) return Length;
    return static_cast<double>(std::nearbyint(Length / CosSnap(std::fabs(SlopeAngle))));
}
