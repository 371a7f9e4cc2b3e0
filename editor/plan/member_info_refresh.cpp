/*
 * Works out member data that follows from the geometry: column and strut heights under the roof,
 * machining lengths, joint partners and the two end-connection flags. In the full update the
 * height pass runs first, because the later steps read the heights it sets. The member pass copies
 * each member into a TPassMember, builds its plan outline, and then tests its ends against the
 * other members. Results are written back to the model's tables as each pass goes along. The step
 * names gathered in Skipped become one message at the end.
 */
#include "editor/plan/member_info_refresh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/plan/derived_members.h"
#include "editor/plan/plan_editor_core.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_access.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/access/roof_height_probe.h"
#include "model/generation/column_placement.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_records.h"
#include "model/tables/element_records.h"
#include "model/tables/roof_tables.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/roof_settings.h"
#include "geometry/tolerance.h"
#include "roof/geometry/roof_face_heights.h"
#include "roof/geometry/roof_lines.h"
#include "platform/dialogs.h"
#include "platform/progress.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// Lengths are in hundredths of a millimetre, so this is a millionth of a millimetre: it only
// absorbs rounding.
constexpr double kEps = 1e-4;
constexpr double kNear = 100;  // 1 mm

bool IsHorizontalKind(Byte K) { return K == 2 || K == 17 || K == 18 || K == 21 || K == 88 || K == 89; }
bool IsVerticalKind(Byte K) { return K == 1 || K == 15; }
// The splices that take the member in line as partner (やとい継手 64 is not one).
bool IsSpliceCode(Byte C) {
    return (C >= 5 && C <= 8) || C == 29 || C == 30 || (C >= 34 && C <= 39) || C == 57 || C == 58;
}

using TQuad = std::array<TPoint2D, 4>;

// A member's working copy for one pass. The shape fields are filled only for horizontal and
// vertical kinds; a degenerate member may lack them, so Degenerate has to be tested before U, N or
// Q is used.
struct TPassMember {
    Integer Ofs = 0;
    TBuzaiInfoRec I{};
    bool Horizontal = false, Vertical = false, Degenerate = false;
    TPoint2D U{}, N{};  // unit direction and left normal of a horizontal member
    double Length = 0;
    TQuad Q{};  // outline corners 1..4 (footprint of a column or strut)
};

// Corner 1 and 2 on the left of P1->P2, 3 and 4 on the right: the start edge
// runs 4->1, the end edge 2->3, the long sides 1->2 and 3->4.
void BuildShape(TPassMember& M) {
    const TBuzaiInfoRec& I = M.I;
    if (M.Vertical) {
        // Angles are in tenths of a degree: 900 * pi / 1800 is pi / 2, a quarter turn.
        const double a = I.Angle * M_PI / 1800, c = std::cos(a), s = std::sin(a);
        const double hw = I.W / 2, hd = I.H / 2;
        const std::array<std::array<double, 2>, 4> loc{{{-hw, -hd}, {hw, -hd}, {hw, hd}, {-hw, hd}}};
        for (size_t k = 0; k < 4; ++k)
            M.Q[k] = {I.P1.X + loc[k][0] * c - loc[k][1] * s, I.P1.Y + loc[k][0] * s + loc[k][1] * c};
        M.Degenerate = I.W <= 0 || I.H <= 0;
        return;
    }
    const double dx = I.P2.X - I.P1.X, dy = I.P2.Y - I.P1.Y;
    M.Length = std::hypot(dx, dy);
    M.Degenerate = M.Length < kEps;
    // Leaving here avoids a division by zero; U, N and Q stay zero.
    if (M.Degenerate) return;
    M.U = {dx / M.Length, dy / M.Length};
    M.N = {-M.U.Y, M.U.X};
    // For a member from (0, 0) to (1000, 0) with W 200, U is (1, 0) and N is (0, 1), so the
    // corners are (0, 100), (1000, 100), (1000, -100) and (0, -100).
    const double h = I.W / 2;
    M.Q[0] = {I.P1.X + M.N.X * h, I.P1.Y + M.N.Y * h};
    M.Q[1] = {I.P2.X + M.N.X * h, I.P2.Y + M.N.Y * h};
    M.Q[2] = {I.P2.X - M.N.X * h, I.P2.Y - M.N.Y * h};
    M.Q[3] = {I.P1.X - M.N.X * h, I.P1.Y - M.N.Y * h};
}

// Open intervals overlap; a zero-length range inside the other counts.
bool RangesOverlap(double Lo1, double Hi1, double Lo2, double Hi2) {
    if (Lo1 > Hi1) std::swap(Lo1, Hi1);
    if (Lo2 > Hi2) std::swap(Lo2, Hi2);
    // A point range counts even on the border: 5..5 meets 0..5.
    if (Hi1 - Lo1 < kEps) return Lo1 >= Lo2 - kEps && Lo1 <= Hi2 + kEps;
    if (Hi2 - Lo2 < kEps) return Lo2 >= Lo1 - kEps && Lo2 <= Hi1 + kEps;
    // Ranges that only touch do not overlap: for 0..100 and 100..200 the second test, 100 < 100 -
    // kEps, fails.
    return Lo1 < Hi2 - kEps && Lo2 < Hi1 - kEps;
}

// Separating-axis test of two convex quads: true when the insides overlap.
bool QuadsOverlap(const TQuad& A, const TQuad& B) {
    const auto separated = [](const TQuad& P, const TQuad& R) {
        for (size_t k = 0; k < 4; ++k) {
            const TPoint2D a = P[k], b = P[(k + 1) % 4];
            // The normal is as long as the edge, not of unit length, so the projections below are
            // scaled by that length, and the tolerance has to be scaled with them. An edge of zero
            // length projects everything to 0 and reports the quads as separated.
            const double nx = -(b.Y - a.Y), ny = b.X - a.X;
            double pMin = 1e300, pMax = -1e300, rMin = 1e300, rMax = -1e300;
            for (const TPoint2D& p : P) {
                const double v = p.X * nx + p.Y * ny;
                pMin = std::min(pMin, v);
                pMax = std::max(pMax, v);
            }
            for (const TPoint2D& p : R) {
                const double v = p.X * nx + p.Y * ny;
                rMin = std::min(rMin, v);
                rMax = std::max(rMax, v);
            }
            const double tol = kEps * std::hypot(nx, ny);
            if (pMax <= rMin + tol || rMax <= pMin + tol) return true;
        }
        return false;
    };
    // Each call tries only the edge normals of its first quad, so both orders are needed before an
    // overlap is certain.
    return !separated(A, B) && !separated(B, A);
}

// Nearly collinear segments (within 1 mm of each other's line) that overlap
// along it.
bool CollinearOverlap(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2) {
    const double dx = A2.X - A1.X, dy = A2.Y - A1.Y, f = std::hypot(dx, dy);
    if (f < kEps) return false;
    const double ux = dx / f, uy = dy / f;
    const auto side = [&](const TPoint2D& p) { return (p.X - A1.X) * -uy + (p.Y - A1.Y) * ux; };
    const double d1 = side(B1), d2 = side(B2);
    // Besides lying near the line, B must run almost parallel to it: its ends may differ in
    // rounded distance by less than 10, a tenth of a millimetre. Distances of 60 and 65 pass, 60
    // and 75 do not.
    if (std::fabs(d1) > kNear || std::fabs(std::round(d1) - std::round(d2)) >= 10) return false;
    const auto along = [&](const TPoint2D& p) { return (p.X - A1.X) * ux + (p.Y - A1.Y) * uy; };
    const double b1 = along(B1), b2 = along(B2);
    // The segments overlap when their midpoints are closer than half the sum of their lengths.
    // With A at 0..100 and B at 80..180, e is 80 and the limit 100, so they overlap; with B at
    // 100..200, e is 100 and they merely touch.
    const double e = std::fabs((b1 + b2) / 2 - f / 2), g = std::fabs(b2 - b1);
    return e < (f + g) / 2;
}

// Position of P along a horizontal member (0 at P1, Length at P2) and its
// signed distance from the centre line.
double Along(const TPassMember& M, const TPoint2D& P) {
    return (P.X - M.I.P1.X) * M.U.X + (P.Y - M.I.P1.Y) * M.U.Y;
}
double Lateral(const TPassMember& M, const TPoint2D& P) {
    return (P.X - M.I.P1.X) * M.N.X + (P.Y - M.I.P1.Y) * M.N.Y;
}
// Linear between the two ends: a top rising from 30000 to 31000 over a length of 4000 is 30250 at
// S = 1000. S is not clamped, so a position beyond an end extrapolates the slope.
double TopAt(const TPassMember& M, double S) {
    const double t = M.Length > 0 ? S / M.Length : 0;
    return M.I.ZTopS + (M.I.ZTopE - M.I.ZTopS) * t;
}
double BottomAt(const TPassMember& M, double S) {
    const double t = M.Length > 0 ? S / M.Length : 0;
    return M.I.ZBotS + (M.I.ZBotE - M.I.ZBotS) * t;
}

// Brings the difference into one turn, in tenths of a degree: 100 - 3500 gives -3400 and then 200.
// A tiny negative difference ends up just about 3600, which is why the caller compares with 3600
// as well as 0.
double AngleDiff(double A, double B) {
    double d = std::fmod(A - B, 3600.0);
    if (d < 0) d += 3600;
    return d;
}

// Tells whether one end of horizontal member M touches N, in three cases: the end edge lying on a
// side of a column or strut, the end meeting a horizontal member along its length, or two
// horizontal members meeting end to end. Each case also needs the height ranges to overlap.
bool HorizontalEndMeets(const TPassMember& M, Byte End, const TPassMember& N) {
    const TPoint2D e = End == 0 ? M.I.P1 : M.I.P2;
    const double top = End == 0 ? M.I.ZTopS : M.I.ZTopE, bot = End == 0 ? M.I.ZBotS : M.I.ZBotE;
    if (N.Vertical) {
        // For vertical kinds the top heights at start and end serve as foot and head.
        const double foot = N.I.ZTopS, head = N.I.ZTopE;
        if (!RangesOverlap(foot, head, bot, top)) return false;
        // The edge across the member at this end, taken from the corner order BuildShape sets:
        // 4->1 at the start, 2->3 at the end.
        const TPoint2D a = End == 0 ? M.Q[3] : M.Q[1], b = End == 0 ? M.Q[0] : M.Q[2];
        for (size_t k = 0; k < 4; ++k)
            if (CollinearOverlap(a, b, N.Q[k], N.Q[(k + 1) % 4])) return true;
        return false;
    }
    // Across: the end against one of N's long sides.
    const double s = Along(N, e), lat = Lateral(N, e);
    // The end must fall strictly between N's ends and within half its width plus 1 mm of a long
    // side. For N 10500 wide the sides are at 5250 either way, so an end up to 10600 from the
    // centre line passes, as does one on the centre line itself.
    if (s > kEps && s < N.Length - kEps &&
        std::min(std::fabs(lat - N.I.W / 2), std::fabs(lat + N.I.W / 2)) < N.I.W / 2 + kNear &&
        RangesOverlap(BottomAt(N, s), TopAt(N, s), bot, top))
        return true;
    // In line: same or opposite direction, end on N's start or end.
    const double da = AngleDiff(M.I.Angle, N.I.Angle);
    if (!(std::fabs(da) < kEps || std::fabs(da - 1800) < kEps || std::fabs(da - 3600) < kEps)) return false;
    // The centre lines may be offset sideways as long as the two widths still overlap.
    if (std::fabs(lat) >= (M.I.W + N.I.W) / 2) return false;
    // Heights are compared at the end of N that is actually met, since a sloping N differs between
    // its ends.
    if (std::fabs(s) < kEps) return RangesOverlap(N.I.ZBotS, N.I.ZTopS, bot, top);
    if (std::fabs(s - N.Length) < kEps) return RangesOverlap(N.I.ZBotE, N.I.ZTopE, bot, top);
    return false;
}

// Tells whether the foot or head of column or strut M rests against N. Heights must agree within
// kEps and the plan outlines must overlap; touching outlines are not enough.
bool VerticalEndMeets(const TPassMember& M, Byte End, const TPassMember& N) {
    const double z = End == 0 ? M.I.ZTopS : M.I.ZTopE;
    if (N.Horizontal) {
        const double s = Along(N, M.I.P1);
        // A foot stands on the top of a horizontal member and a head carries its underside, both
        // taken at M's centre so that slopes count.
        const double h = End == 0 ? TopAt(N, s) : BottomAt(N, s);
        return std::fabs(h - z) < kEps && QuadsOverlap(M.Q, N.Q);
    }
    // Between two vertical members, the foot of one is matched with the head of the other.
    const double h = End == 0 ? N.I.ZTopE : N.I.ZTopS;
    return std::fabs(h - z) < kEps && QuadsOverlap(M.Q, N.Q);
}

// Stores which member the joint at this end connects to. The joint rules propose candidates in w,
// and the joint's code decides which of them is used. An end without a joint record, with code 0
// or with no candidate keeps the partner it had.
void SetPartner(BuildingModel& Building, IModelJointRules& Rules, const TPassMember& M, Byte End, TStringList& Work) {
    const Integer jno = End == 0 ? M.I.JointNoS : M.I.JointNoE;
    const Integer rk = FindKanaRec(Building, jno);
    if (rk == 0) return;
    TKanaRec k = Building.Kana[rk];
    if (k.Code == 0) return;
    TShikuWorkRec w;
    Rules.ClearShikuWorkRec(w);
    const Byte level = End == 0 ? M.I.FloorS : M.I.FloorE;
    // The rules take the top relative to the end's floor level, while the member information holds
    // it as an absolute height.
    const double top = (End == 0 ? M.I.ZTopS : M.I.ZTopE) - Building.LevelHeight(level);
    Rules.DecideBeamEndJoints(Building, M.I.Kind, M.I.OfsID, level, M.I.Angle, M.I.W, M.I.H, top,
                              End == 0 ? M.I.P1 : M.I.P2, w, Work, 2);
    Integer partner = 0;
    if (IsSpliceCode(k.Code)) partner = w.PartnerID;
    else if (k.Code == 3) partner = w.AltPartnerID;
    else {
        partner = w.MemberID;
        // Hardware whose master fastens it to the member in line (field 11 = 1) takes that member.
        Integer fastened = 0;
        if (k.Code == 1 && w.PartnerID >= 1 && gMastBeamMetal &&
            gMastBeamMetal->GetIntOfCode(TBeamHardwareColumns::Splice, fastened, k.Values.get(0)) && fastened == 1)
            partner = w.PartnerID;
    }
    if (partner < 1) return;
    // Read again because the rules were given the building to write to; storing the earlier copy
    // would undo any change they made to this record.
    k = Building.Kana[rk];
    k.Partner = partner;
    Building.Kana[rk] = k;
}

// The members in the order of processing, with their OfsIndex.
std::vector<Integer> MemberList(const BuildingModel& Building) {
    const std::array<std::pair<int, int32_t>, 12> tables{{
        {kBaseColumn, Building.Columns.Count()},
        {kBaseBeam, Building.Beams.Count()},
        {kBaseSill, Building.Sills.Count()},
        {kBaseSleeper, Building.Sleepers.Count()},
        {kBaseJoist, Building.Joists.Count()},
        {kBaseJoistLedger, Building.JoistLedgers.Count()},
        {kBaseHagara, Building.Hagara.Count()},
        {kBaseTuka, Building.Tuka.Count()},
        {kBaseRosu, Building.Rosu.Count()},
        {kBaseTaru, Building.Taru.Count()},
        {kBaseRoofBoard, Building.RoofBoards.Count()},
        {kBaseHiuchi, Building.Hiuchi.Count()},
    }};
    // Rows count from 1. The order of this list ties together the machining lengths, the working
    // copies and the progress steps, which are all matched by position.
    std::vector<Integer> list;
    for (const auto& [base, count] : tables)
        for (int32_t i = 1; i <= count; ++i) list.push_back(OfsAddress(base, i));
    return list;
}

std::string SkippedMessage(const std::vector<std::string>& Steps) {
    // An empty text means nothing was skipped; UpdateButtonClick shows no dialog then.
    if (Steps.empty()) return "";
    std::string text = "次の更新は組み込まれていないため行いませんでした：";
    for (size_t i = 0; i < Steps.size(); ++i) text += (i ? "、" : "") + Steps[i];
    return text;
}

// The roof height over a column or strut: the lowest roof face (face kind 0)
// of its lower level or above holding its point, rounded to 4 decimals of a
// millimetre, probed at a roof vertex, lowered by the eave seat for its
// width and taken absolute. False when no face is above it.
bool RoofHeightOver(const BuildingModel& Building, const TBuzaiInfoRec& I, double& H) {
    Double h = 0;
    const Integer face = ExtremeFaceAbovePoint(Building, I.FloorS, I.P1, 0, 0, h);
    if (face == 0) return false;
    const TRoofFaceRec f = Building.RoofFaces[face];
    h = static_cast<Double>(RoundToPow10(static_cast<Extended>(h) / 100, -4) * 100);
    RoofHeightProbeRec probe;
    probe.KetaRec[0] = FindKeta(Building, f.KetaID);
    // The probe runs only for roof specification 1 and when the face's Keta row was found. The row
    // and the height are read back after the call, and the returned extra is added on top.
    if (gRoofClearance.RoofSpec == 1 && probe.KetaRec[0] > 0) {
        Integer k = probe.KetaRec[0];
        Double raised = h;
        const Double extra =
            ProbeRoofHeightAt(Building, f.Floor, I.P1, k, Building.Keta[probe.KetaRec[0]].SlopeNum / 100, raised);
        probe.KetaRec[0] = k;
        h = raised + extra;
    }
    probe.Height[0] = h;
    // Up to here the height is relative to the face's floor; adding the level height makes it
    // absolute, comparable with the foot height the caller tests.
    H = RoofAdjustedHeight(Building, probe, I.W) + Building.LevelHeight(f.Floor);
    return true;
}

// The lowest beam, ridge beam or purlin over the point whose underside lies
// between the foot and H: H drops to it; answers its OfsID, -1 for none.
Integer BeamBetween(const BuildingModel& Building, const TBuzaiInfoRec& I, double& H) {
    static const TElementKindSet kinds{2, 17, 18};
    TStringList list;
    ListElementsOfKinds(Building, kinds, &list, 3);
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec b{};
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), b);
        const double dx = b.P2.X - b.P1.X, dy = b.P2.Y - b.P1.Y, len = std::hypot(dx, dy);
        if (len < kEps) continue;
        const double s = ((I.P1.X - b.P1.X) * dx + (I.P1.Y - b.P1.Y) * dy) / len;
        const double lat = ((I.P1.X - b.P1.X) * -dy + (I.P1.Y - b.P1.Y) * dx) / len;
        // The point must lie strictly between the beam's ends and inside half its width, so a beam
        // that just reaches the column does not stop it.
        if (!(s > kEps && s < len - kEps) || !(std::fabs(lat) < b.W / 2)) continue;
        const double bottom = b.ZBotS + (b.ZBotE - b.ZBotS) * s / len;
        // With the foot at 0 and H at 300000, an underside at 280000 lowers H to 280000. The first
        // match ends the search, so the order of the list decides between several beams.
        if (GreaterEps(bottom, I.ZTopS, kEps) && LessEps(bottom, H, kEps)) {
            H = bottom;
            return b.OfsID;
        }
    }
    return -1;
}

// Unlike SetPartner, this also writes -1, so a head that now reaches the roof loses its former
// partner.
void SetHeadPartner(BuildingModel& Building, Integer JointNo, Integer Partner) {
    const Integer rk = FindKanaRec(Building, JointNo);
    if (rk == 0) return;
    TKanaRec k = Building.Kana[rk];
    if (k.Code == 0) return;
    k.Partner = Partner;
    Building.Kana[rk] = k;
}

// Columns and struts that follow the roof take the roof height over them
// (stopped by a beam between), then the placement re-cuts what they now
// pass through. Struts need the roof placement; without it they keep their
// height and the step is named.
void RunHeightPass(BuildingModel& Building, TProgressWindow* Progress, Byte MarkValue, int& Position,
                   std::vector<std::string>& Skipped) {
    std::vector<Integer> list;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i)
        if (MarkValue == 0 || Building.Columns[i].Mark == MarkValue) list.push_back(OfsAddress(kBaseColumn, i));
    for (int32_t i = 1; i <= Building.Tuka.Count(); ++i)
        if (MarkValue == 0 || Building.Tuka[i].Mark == MarkValue) list.push_back(OfsAddress(kBaseTuka, i));
    if (list.empty()) return;
    if (Progress) Progress->SetCaption("柱,束材高さ情報更新中...");
    bool strutsSkipped = false;
    for (const Integer ofs : list) {
        if (Progress) Progress->SetPosition(++Position);
        const bool column = OfsBaseOf(ofs) == kBaseColumn;
        // The row number is the distance from the address of row 0 in the same table.
        const int32_t idx = ofs - OfsAddress(column ? kBaseColumn : kBaseTuka, 0);
        const Byte follows = column ? Building.Columns[idx].Attr5 : Building.Tuka[idx].Reserved5;
        double H = 0;
        TBuzaiInfoRec I{};
        // Once the roof placement has proved missing, further struts are left alone and the step
        // is named only once; the loop still goes on to clear their marks.
        if (follows == 1 && !(strutsSkipped && !column)) {
            FillMemberInfo(Building, ofs, I);
            // A roof at or below the foot would give no positive height, so the member is left as
            // it is.
            if (RoofHeightOver(Building, I, H) && LessEps(I.ZTopS, H, kEps)) {
                // Beams are looked for only when PostByte2 is 0; otherwise the member goes up to
                // the roof and its head gets partner -1.
                const Integer partner = I.PostByte2 == 0 ? BeamBetween(Building, I, H) : -1;
                bool placed = true;
                if (column) {
                    TColmRec c = Building.Columns[idx];
                    // Z2 is kept relative to the upper floor: H 62000 over a level at 60000 stores
                    // 2000.
                    c.Z2 = H - Building.LevelHeight(c.FloorHi);
                    Building.Columns[idx] = c;
                    PlaceColumnOrStrut(Building, -1, c.Pos, c.RefPoint, c.MatCode1, c.MatCode2, c.MatCode3, c.Width,
                                       c.Depth, c.Angle, c.ColmType, c.FloorLo, c.FloorHi, c.PostByte131, c.HeadFlag,
                                       c.Z1, c.Z2, c.Finish, c.Attr132, c.Attr133, static_cast<Integer>(c.Exposure),
                                       c.Attr150, c.Attr151, false);
                } else {
                    // The new height is stored before the placement is tried, so this copy is
                    // needed to put the old one back when the service is missing.
                    const TTukaRec before = Building.Tuka[idx];
                    TTukaRec t = before;
                    t.Z2 = H - Building.LevelHeight(t.Floor2);
                    Building.Tuka[idx] = t;
                    try {
                        ModelRoofEngine().PlaceTuka(
                            Building, -1, t.Pos, t.Pos2, t.MaterialCode, t.WidthCode, t.DepthCode, t.Width, t.Depth,
                            t.Z2, t.Z1, t.Angle, t.Floor1, t.Floor2, t.FootWins != 0, t.HeadWins != 0, t.Reserved120,
                            t.Reserved143, t.Reserved144, t.Reserved141, t.Reserved142, t.Reserved145, t.Name.str());
                    } catch (const EServiceNotAvailable&) {
                        Building.Tuka[idx] = before;
                        strutsSkipped = true;
                        placed = false;
                        Skipped.push_back("小屋束の高さ");
                    }
                }
                if (placed) SetHeadPartner(Building, I.JointNoE, partner);
            }
        }
        // Marks are cleared for each listed member, including those that do not follow the roof.
        // The row is read afresh so that the height stored above is not overwritten.
        if (MarkValue != 0) {
            if (column) {
                TColmRec c = Building.Columns[idx];
                c.Mark = 0;
                Building.Columns[idx] = c;
            } else {
                TTukaRec t = Building.Tuka[idx];
                t.Mark = 0;
                Building.Tuka[idx] = t;
            }
        }
    }
}

void RunMemberInfoPass(BuildingModel& Building, TProgressWindow* Progress, std::vector<std::string>& Skipped,
                       int Position = 0) {
    // Lengths and flags are written to md and the rest works on Building. The callers pass
    // Model(), so both are the same building; a caller must keep it so.
    BuildingModel& md = Model();
    const std::vector<Integer> list = MemberList(Building);
    const int n = static_cast<int>(list.size());
    if (Progress) Progress->SetCaption("部材情報更新中...");
    const auto skip = [&](const std::string& Step) { Skipped.push_back(Step); };

    std::vector<Double> lengths;
    bool haveLengths = false;
    try {
        ModelMachining().MachiningLengths(list, lengths);
        // Lengths are matched to members by position, so a list of another size is not used at
        // all.
        haveLengths = lengths.size() == list.size();
    } catch (const EServiceNotAvailable&) {
        skip("加工長さ");
    }
    IModelJointRules* rules = TryModelJointRules();
    if (!rules) skip("仕口の相手部材");

    // All copies and outlines are made before the first comparison, since each end is tested
    // against members both earlier and later in the list.
    std::vector<TPassMember> members(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        TPassMember& p = members[i];
        p.Ofs = list[i];
        FillMemberInfo(Building, list[i], p.I);
        p.Horizontal = IsHorizontalKind(p.I.Kind);
        p.Vertical = IsVerticalKind(p.I.Kind);
        if (p.Horizontal || p.Vertical) BuildShape(p);
    }

    TStringList work;
    for (int i = 0; i < n; ++i) {
        if (Progress) {
            Progress->SetPosition(Position + i + 1);
            Progress->SetCaption("部材情報更新中...[ " + IntToStr(i + 1) + "/" + IntToStr(n) + " ]");
        }
        TPassMember& m = members[static_cast<size_t>(i)];
        if (haveLengths) SetMemberLengthOfIndex(md, m.Ofs, lengths[static_cast<size_t>(i)]);
        // Both bits start cleared and are set again only by a contact found now. A degenerate
        // member, or one of a kind that is neither horizontal nor vertical, therefore ends up
        // without them.
        Cardinal flags = m.I.Flags & ~(kFlagStartConnected | kFlagEndConnected);
        for (Byte end = 0; end <= 1; ++end) {
            // This comes before the degenerate test, so joint partners are settled even for a
            // member without a usable outline.
            if (m.Horizontal && rules) {
                try {
                    SetPartner(Building, *rules, m, end, work);
                } catch (const EServiceNotAvailable&) {
                    // A rule without the beam-end decision leaves the partner as it was.
                }
            }
            if (m.Degenerate || !(m.Horizontal || m.Vertical)) continue;
            const Cardinal bit = end == 0 ? kFlagStartConnected : kFlagEndConnected;
            // One contact is enough to set the bit, so the search stops there; an end that touches
            // nothing is compared with the whole list, which makes the cost grow with the square
            // of the member count.
            for (int j = 0; j < n; ++j) {
                const TPassMember& o = members[static_cast<size_t>(j)];
                if (j == i || o.Degenerate || !(o.Horizontal || o.Vertical)) continue;
                const bool meets = m.Horizontal ? HorizontalEndMeets(m, end, o) : VerticalEndMeets(m, end, o);
                if (meets) {
                    flags |= bit;
                    break;
                }
            }
        }
        if (flags != m.I.Flags) SetMemberFlagsOfIndex(md, m.Ofs, flags);
    }
}

}  // namespace

int MemberInfoCount() { return static_cast<int>(MemberList(Model()).size()); }

std::string RefreshMemberInfo(TProgressWindow* Progress) {
    std::vector<std::string> skipped;
    RunMemberInfoPass(Model(), Progress, skipped);
    return SkippedMessage(skipped);
}

std::string UpdateColumnStrutHeights(TProgressWindow* Progress, Byte MarkValue) {
    std::vector<std::string> skipped;
    int position = 0;
    RunHeightPass(Model(), Progress, MarkValue, position, skipped);
    return SkippedMessage(skipped);
}

void UpdateButtonClick(TPlanEditorCore& Core) {
    BuildingModel& m = Model();
    std::unique_ptr<TProgressWindow> win = NewCommandProgressWindow();
    // Columns and struts are visited twice. With 300 members, 40 of them columns and 20 struts,
    // the bar runs to 360: steps 1 to 60 for the heights and 61 to 360 for the member pass, which
    // continues from position.
    const int max = static_cast<int>(MemberList(m).size()) + m.Columns.Count() + m.Tuka.Count();
    std::vector<std::string> skipped;
    {
        TProgressScope scope(*win, "部材情報更新中...", max);
        int position = 0;
        // Must come first: the roof shapes, lengths and end contacts that follow are worked out
        // with the new heights.
        RunHeightPass(m, win.get(), 0, position, skipped);
        try {
            // A building without roof members or faces does not call the engine, so it gets no
            // message about a step it does not need.
            if (m.Rosu.Count() > 0 || m.Taru.Count() > 0 || m.RoofBoards.Count() > 0 || m.RoofFaces.Count() > 0)
                ModelRoofEngine().UpdateRoofFramingShapes(m);
        } catch (const EServiceNotAvailable&) {
            skipped.push_back("屋根部材の形状");
        }
        RunMemberInfoPass(m, win.get(), skipped, position);
    }
    const std::string missing = SkippedMessage(skipped);
    // The roof shapes and openings were settled above; only the wall framing links remain.
    RefreshDerivedMembers(Core.CurrentElementKind(), 2, 0, 2);
    Core.SetModified(true);
    Core.RunTask(TEditorTask::MarkModifiedAndPushUndo);
    Core.RunTask(TEditorTask::RefreshCommandStates);
    if (!missing.empty()) MessageDlg(missing, mtWarning, {mbOK});
}
