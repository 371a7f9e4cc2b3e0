/*
 * Finds bolts that come too close to each other inside columns and horizontal members. A line of a
 * side list carries the member's id as its object and the side entries, which name the touching
 * members, as its text. JointBolts turns the hardware at a touching end into bolt positions, and
 * the two checks place these on the member's faces in one common system, so that bolts from
 * different faces can be compared directly. Model values are hundredths of a millimetre and are
 * divided by 100 before they meet the limits from the error settings.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "core/masters/master_columns.h"

namespace {

// A bolt laid out on a member face (millimetres), with the side entry it
// came from.
struct TFaceBolt {
    // X runs across a column's face or along a horizontal member; Y is the height against the
    // member's top, negative below it.
    TPoint2D P;
    double EntryPos = 0;   // the side entry's position along the member
    // The column report takes the floor from this member; brace bolts carry 0.
    Integer Partner = 0;   // the touching member
};
using TFaceBolts = std::vector<TFaceBolt>;

// Opposite-face test: not the same through bolt, and closer than T both
// across and in height.
bool Parallel(const TPoint2D& A, const TPoint2D& B, double T) {
    const double dx = std::fabs(A.X - B.X), dy = std::fabs(A.Y - B.Y);
    // Equal positions mean one bolt seen from both faces, which is no clash. With T = 30, bolts 20
    // apart in height and 0 across are too close; 40 across and 0 in height are not.
    if (IsZeroEps(dx) && IsZeroEps(dy)) return false;
    return LessEps(dx, T, cCheckEps) && LessEps(dy, T, cCheckEps);
}

// The joint at P's touching end when it is a hardware joint of the beam
// master: its bolt positions, the steps of the first list turned into
// positions from the joint's set-up value. A record asking for more bolts
// than it holds gives those it holds.
bool JointBolts(const BuildingModel& Building, const TBuzaiInfoRec& P, bool FinishEnd, std::vector<TPoint3D>& Bolts) {
    // Emptied first, so a false result never leaves the bolts of an earlier member behind.
    Bolts.clear();
    TKanaRec k{};
    CopyKanaRec(Building, FinishEnd ? P.JointNoE : P.JointNoS, k);
    if (k.Code != 1 || !gMastBeamMetal) return false;
    TMetalData d;
    if (!gMastBeamMetal->CopyOfCode(d, k.Values.get(0))) return false;
    const int n = std::clamp<int>(d.GetInt(TBeamHardwareColumns::Holes), 0, TMetalData::cPos);
    if (n < d.GetInt(TBeamHardwareColumns::Holes))
        ErrorSearchNotes().push_back("金物(" + std::to_string(d.Code) + ")のボルト数が位置の数を超えています。");
    // The Y values in the record are steps, not positions: a start of 2000 (20 mm) and steps of
    // 30, 60 and 60 give 50, 110 and 170. X is used as it stands.
    double y = Div100(k.Real161);
    for (int i = 0; i < n; ++i) {
        TPoint3D p = d.GetPosA(i);
        y += p.Y;
        p.Y = y;
        Bolts.push_back(p);
    }
    return true;
}

void CheckColumnBolts(const TErrorCheckArgs& A) {
    const TErrorEnv& e19 = A.Env.GetEnv(cErrorKindColumnCrossingBolts);
    const TErrorEnv& e20 = A.Env.GetEnv(cErrorKindColumnParallelBolts);
    TSideDataList items;
    TBuzaiInfoRec C{}, P{};
    std::vector<TPoint3D> bolts;
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.ColumnSideList.Objects(i)), C)) continue;
        // Indexed by side number: 0 lies opposite 2, and 1 opposite 3.
        std::array<TFaceBolts, 4> faces;
        SideDataListFromCommaText(A.ColumnSideList[i], items);
        for (const auto& it : items)
            for (int n = 0; n < 4; ++n) {
                const Integer id = it->GetSideId(n);
                const bool finish = it->GetSideEnd(n) == 1;
                if (id == 0 || !ReadMember(A.Building, id, P) || !JointBolts(A.Building, P, finish, bolts)) continue;
                // The depth of the partner's top below the column's top, at the end that touches.
                // A depth of 5000 and a bolt 50 mm down give a height of -(50 + 50) = -100.
                const double r = C.ZTopE - (finish ? P.ZTopE : P.ZTopS);
                // X changes sign on faces 2 and 3, which are seen from the other side. This lets a
                // through bolt get the same position from both faces.
                for (const TPoint3D& b : bolts)
                    faces[size_t(n)].push_back({{n >= 2 ? -b.X : b.X, -(Div100(r) + b.Y)}, it->Pos, P.OfsID});
            }
        auto report = [&](int Kind, const TFaceBolt& B) {
            TBuzaiInfoRec partner{};
            double level = 0;
            // The error is filed under the partner's floor, so the height is given against that
            // floor's level, not the column's.
            if (!ReadMember(A.Building, B.Partner, partner) || !LevelHeightOf(A.Building, partner.FloorS, level))
                return;
            const double pos = static_cast<double>(StrToInner100(Inner100ToStr(B.EntryPos)));
            ReportError(A.Errors, Kind, partner.FloorS, C.OfsID, pos + C.ZTopS - level, C.P1);
        };
        if (e20.Enabled) {
            const double t = e20.Value1;
            for (auto [f, g] : {std::pair<size_t, size_t>{0, 2}, {1, 3}})
                for (const TFaceBolt& a : faces[f])
                    for (const TFaceBolt& b : faces[g])
                        if (Parallel(a.P, b.P, t)) {
                            report(cErrorKindColumnParallelBolts, a);
                            // One partner is enough: a bolt of the first face is reported once,
                            // however many bolts it meets.
                            break;
                        }
        }
        if (e19.Enabled) {
            const double t = e19.Value1;
            // Bolts from neighbouring faces run across each other, so opposite faces are pooled
            // and only heights are compared. Unlike in Parallel, equal heights count as a clash:
            // with a limit of 30, -100 against -80 is reported and so is -100 against -100.
            TFaceBolts first = faces[0], second = faces[1];
            first.insert(first.end(), faces[2].begin(), faces[2].end());
            second.insert(second.end(), faces[3].begin(), faces[3].end());
            for (const TFaceBolt& a : first)
                for (const TFaceBolt& b : second) {
                    const double dy = std::fabs(a.P.Y - b.P.Y);
                    if (LessEqEps(0, dy, cCheckEps) && LessEps(dy, t, cCheckEps)) {
                        report(cErrorKindColumnCrossingBolts, a);
                        break;
                    }
                }
        }
    }
}

void CheckHorizontalBolts(const TErrorCheckArgs& A) {
    const double t = A.Env.GetEnv(cErrorKindHorizontalParallelBolts).Value1;
    TSideDataList items;
    TBuzaiInfoRec B{}, P{};
    std::vector<TPoint3D> bolts;
    const auto& braces = A.Building.Hiuchi;
    for (int i = 0; i < A.SideList.Count(); ++i) {
        if (!ReadMember(A.Building, static_cast<Integer>(A.SideList.Objects(i)), B)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, B.FloorS, level)) continue;
        // The top may slope, so it is interpolated between the member's ends at the point asked
        // for.
        auto topAt = [&](const TPoint2D& Q) {
            return InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZTopS, B.P2.X, B.P2.Y, B.ZTopE, Q.X, Q.Y);
        };
        auto bottomAt = [&](const TPoint2D& Q) {
            return InterpolateAlongSegment(B.P1.X, B.P1.Y, B.ZBotS, B.P2.X, B.P2.Y, B.ZBotE, Q.X, Q.Y);
        };
        const double dir = Pt_Angle(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y);

        // Bolts of bolted horizontal braces on its side faces.
        TFaceBolts braceBolts;
        for (int32_t b = 1; b <= braces.Count(); ++b) {
            // A local copy; the pointer to the matching end below refers into it and holds only
            // for this pass of the loop.
            const THiuchiRec h = braces[b];
            Integer bolted = 0;
            if (!gMastHiuchi || !gMastHiuchi->GetValueOfCode(THiuchiColumns::Bolt, bolted, h.MasterCode) || bolted != 1) continue;
            double hLevel = 0;
            if (!LevelHeightOf(A.Building, h.Floor, hLevel)) continue;
            double along = 0;
            const TPoint2D* end = nullptr;
            for (const TPoint2D* q : {&h.Line.P1, &h.Line.P2}) {
                double side = 0, before = 0, after = 0;
                if (!Pt_LineRelPos(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y, q->X, q->Y, side, before, after)) continue;
                // The brace end must lie on a side face, half the width from the axis: 5250 for a
                // width of 10500. Both distances are negative when the point falls between the
                // member's ends, so -before is the distance from P1.
                if (IsZeroEps(std::fabs(side) - B.W / 2) && before < 0 && after < 0) {
                    end = q;
                    along = -before;
                    break;
                }
            }
            if (!end) continue;
            const double z = hLevel - h.Drop;
            const double top = topAt(*end);
            // The bolt must lie strictly between the member's bottom and top at that point; a
            // brace passing above or below is ignored.
            if (!LessEps(bottomAt(*end), z, cCheckEps) || !LessEps(z, top, cCheckEps)) continue;
            braceBolts.push_back({{Div100(along), Div100(z - top)}, 0, 0});
        }

        // Joint bolts, by groups of side entries closer than ① to each other.
        SideDataListFromCommaText(A.SideList[i], items);
        std::vector<bool> grouped(items.size(), false);
        for (size_t s = 0; s < items.size(); ++s) {
            if (grouped[s]) continue;
            std::array<TFaceBolts, 2> sides;
            for (size_t g = s; g < items.size(); ++g) {
                // Distance is measured from the entry that opened the group, not from the last one
                // added. With a limit of 30 mm, entries at 0, 2000 and 4000 form two groups: 4000
                // is near 2000 but not near 0. The grouped marks keep an entry from being used
                // twice.
                if (g != s && (grouped[g] || !LessEps(std::fabs(items[g]->Pos - items[s]->Pos), Mul100(t), cCheckEps)))
                    continue;
                grouped[g] = true;
                const TSideDataE& it = *items[g];
                for (int n = 0; n < 2; ++n) {
                    const Integer id = it.GetSideId(n);
                    const bool finish = it.GetSideEnd(n) == 1;
                    if (id == 0 || !ReadMember(A.Building, id, P) || !JointBolts(A.Building, P, finish, bolts))
                        continue;
                    TPoint2D x{};
                    // The member's top is taken where the two axes cross, since that is where the
                    // partner meets it.
                    Seg_Cross(P.P1, P.P2, B.P1, B.P2, x);
                    const double r = (finish ? P.ZTopE : P.ZTopS) - topAt(x);
                    // Side 1 is mirrored as in the column check, and the entry's position is added
                    // so that bolts of different entries in a group share one axis.
                    for (const TPoint3D& b : bolts)
                        sides[size_t(n)].push_back(
                            {{Div100(it.Pos) + (n == 1 ? -b.X : b.X), Div100(r) - b.Y}, it.Pos, P.OfsID});
                }
            }
            // Errors of the whole group are placed at the entry that opened it.
            const TPoint2D contact = items[s]->Point();
            auto report = [&] {
                ReportError(A.Errors, cErrorKindHorizontalParallelBolts, B.FloorS, B.OfsID, topAt(contact) - level,
                            contact);
            };
            for (const TFaceBolt& a : sides[0])
                for (const TFaceBolt& b : sides[1])
                    if (Parallel(a.P, b.P, t)) {
                        report();
                        break;
                    }
            // A brace bolt can clash with joints on either side, so both sides are pooled for this
            // comparison.
            TFaceBolts joints = sides[0];
            joints.insert(joints.end(), sides[1].begin(), sides[1].end());
            for (const TFaceBolt& a : braceBolts)
                for (const TFaceBolt& b : joints)
                    if (Parallel(a.P, b.P, t)) {
                        report();
                        break;
                    }
        }
        for (size_t a = 0; a < braceBolts.size(); ++a)
            for (size_t b = a + 1; b < braceBolts.size(); ++b)
                if (Parallel(braceBolts[a].P, braceBolts[b].P, t)) {
                    // Brace bolts have no side entry, so the place is found again by going along
                    // the axis from P1, with the millimetres turned back into model units.
                    const TPoint2D q = Pt_Polar(B.P1, dir, Mul100(braceBolts[a].P.X));
                    ReportError(A.Errors, cErrorKindHorizontalParallelBolts, B.FloorS, B.OfsID, topAt(q) - level, q);
                    break;
                }
    }
}

}  // namespace

void CheckBoltInterference(const TErrorCheckArgs& A) {
    // Either column kind starts the column part, which then tests each kind again for itself. The
    // horizontal part does not test its kind, so the condition below is its only switch.
    if (A.Env.GetEnv(cErrorKindColumnCrossingBolts).Enabled || A.Env.GetEnv(cErrorKindColumnParallelBolts).Enabled) {
        BeginErrorCheck(A, "柱材ボルト干渉チェック");
        CheckColumnBolts(A);
    }
    if (A.Env.GetEnv(cErrorKindHorizontalParallelBolts).Enabled) {
        BeginErrorCheck(A, "横材ボルト干渉チェック");
        CheckHorizontalBolts(A);
    }
}

// The nested groups mirror the two conditions in CheckBoltInterference, so a change to one must be
// made in the other.
void DeclareBoltInterferenceSteps(TErrorSearchSteps& Steps) {
    // A column part and a horizontal part, each stepping the bar.
    Steps.push_back(
        {"CheckBoltInterference",
         "CheckBoltInterference",
         CheckBoltInterference,
         {cErrorKindColumnCrossingBolts, cErrorKindColumnParallelBolts, cErrorKindHorizontalParallelBolts},
         {{cErrorKindColumnCrossingBolts, cErrorKindColumnParallelBolts}, {cErrorKindHorizontalParallelBolts}}});
}
