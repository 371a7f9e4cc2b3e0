/*
 * Places corner braces between two members that meet at a corner, and edits the details of an
 * existing one. Mouse moves go from Cmd_HiuchiInput to MoveBand, which finds the corner and keeps
 * the lines, band ends and mouse point in InpVar through TBraceBand; a click hands that stored
 * state to PlaceBrace, so a corner must have been found first. PlaceBrace and ChangeBraceDetail
 * share one path: pick the members, read the panel, compute the ends with BraceEnds, test them
 * with HeightsFit and CheckBrace, and only then write the record. Lengths and heights are in
 * hundredths of a millimetre. In a wall quantity run a member may be missing, and a line or storey
 * level takes its place.
 */
#include "commands/beams/brace_input.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include <limits>

#include "core/operations/input_state.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

// The tolerance for heights, coordinates and distances. It is in whatever unit the compared values
// have, so it means something different in BeyondMember, which works in millimetres.
constexpr double kEps = 1e-4;
constexpr double kNear = 100;         // 1 mm: the global same-point distance
constexpr double kLengthen = 10000;   // each candidate line grows 100 mm at both ends
constexpr double kBandReach = 40000;  // the rubber band reaches 400 mm along each member
constexpr double kMemberReach = 10000;
constexpr uint8_t kWallQuantity = 2;
const double kSqrt2 = std::sqrt(2.0);

// In this run grid axes and axis lines can also form a corner, and a brace may be placed where no
// beam or sill is found.
bool WallQuantityRun(const BuildingModel& Building) { return Building.CalcKind == kWallQuantity; }

// A storey outside the table reads as level 0 instead of failing.
double StoreyLevel(BuildingModel& Building, int Storey) {
    const auto& l = Building.LevelHeights;
    return Storey >= 0 && Storey < static_cast<int>(l.size()) ? l[static_cast<size_t>(Storey)] : 0;
}

// The unit normal to the left of A->B (the direction turned by +90 degrees).
TPoint2D LeftNormal(const TSegment2D& S) {
    const double dx = S.P2.X - S.P1.X, dy = S.P2.Y - S.P1.Y, l = std::hypot(dx, dy);
    return l > 0 ? TPoint2D{-dy / l, dx / l} : TPoint2D{0, 0};
}

// Returns 1 or -1 and never 0, so it can be used directly as a factor on the left normal. A point
// exactly on the line counts as -1.
int SideOf(const TSegment2D& S, const TPoint2D& P) {
    return Pt_SignedLineDist(S.P1.X, S.P1.Y, S.P2.X, S.P2.Y, P.X, P.Y) > 0 ? 1 : -1;
}

TPoint2D Offset(const TPoint2D& P, const TPoint2D& Dir, double Len) { return {P.X + Dir.X * Len, P.Y + Dir.Y * Len}; }

// When the two points coincide this gives the zero vector, and an Offset along it leaves the point
// where it was.
TPoint2D UnitTowards(const TPoint2D& From, const TPoint2D& To) {
    const double l = Pt_Dist(From.X, From.Y, To.X, To.Y);
    return l > 0 ? TPoint2D{(To.X - From.X) / l, (To.Y - From.Y) / l} : TPoint2D{0, 0};
}

// Treats both segments as endless lines. The determinant is compared with the product of the
// lengths, so the limit applies to the sine of the angle between them and does not depend on how
// long they are. On false, for parallel or zero-length input, X is left untouched.
bool CrossOfLines(const TSegment2D& A, const TSegment2D& B, TPoint2D& X) {
    const double ax = A.P2.X - A.P1.X, ay = A.P2.Y - A.P1.Y, bx = B.P2.X - B.P1.X, by = B.P2.Y - B.P1.Y;
    const double den = ax * by - ay * bx;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la <= 0 || lb <= 0 || std::fabs(den) <= 1e-12 * la * lb) return false;
    const double t = ((B.P1.X - A.P1.X) * by - (B.P1.Y - A.P1.Y) * bx) / den;
    X = {A.P1.X + t * ax, A.P1.Y + t * ay};
    return true;
}

// The foot is not held to the segment, so it can lie past either end; a zero-length line gives its
// start point.
TPoint2D FootOn(const TSegment2D& L, const TPoint2D& P) {
    const double dx = L.P2.X - L.P1.X, dy = L.P2.Y - L.P1.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return L.P1;
    const double t = ((P.X - L.P1.X) * dx + (P.Y - L.P1.Y) * dy) / l2;
    return {L.P1.X + t * dx, L.P1.Y + t * dy};
}

// Within 1 mm of the segment and within its length.
bool LiesOn(const TPoint2D& P, const TSegment2D& S) {
    // The values before and after are the overshoots past the start and the end, negative while
    // the point is inside, so up to 1 mm outside is still accepted.
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(S.P1.X, S.P1.Y, S.P2.X, S.P2.Y, P.X, P.Y, side, before, after)) return false;
    return std::fabs(side) <= kNear && before <= kNear && after <= kNear;
}

TLine3D Lengthened(const TPoint2D& A, const TPoint2D& B, double ZA, double ZB) {
    const TPoint2D u = UnitTowards(A, B);
    return {{A.X - u.X * kLengthen, A.Y - u.Y * kLengthen, ZA}, {B.X + u.X * kLengthen, B.Y + u.Y * kLengthen, ZB}};
}

TSegment2D Plan(const TLine3D& L) { return {{L.P1.X, L.P1.Y}, {L.P2.X, L.P2.Y}}; }

// The first line is taken unconditionally, and a later one must be nearer by more than kEps, so of
// equally near lines the earlier one stays. Out is not written when the list is empty.
bool NearestLine(const TList_Line3D& Lines, const TPoint2D& P, TSegment2D& Out) {
    double best = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int32_t i = 0; i < Lines.Count(); ++i) {
        const TSegment2D s = Plan(Lines.Item(i));
        const double d = DistancePointSegment(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, P.X, P.Y);
        if (!found || LessEps(d, best, kEps)) {
            best = d;
            Out = s;
            found = true;
        }
    }
    return found;
}

// The beam or sill at a brace end: the nearest within 100 mm, else the first
// of equally near candidates with the depth stacked under it.
struct TBraceMember {
    Integer OfsID = 0;
    TBuzaiInfoRec Info{};
    double Stacked = 0;
    bool Found() const { return OfsID != 0; }
};

// The picker answers 0 both when nothing is near and when several candidates are equally near;
// only in the second case does the list hold entries. Stacked is filled in that case alone, and
// callers lower the member's bottom by it themselves.
TBraceMember MemberAt(const BuildingModel& Building, const TPoint2D& P) {
    TBraceMember m;
    Byte side = 0;
    TStringList list;
    m.OfsID = PickElementAt(Building, true, true, P, kMemberReach, {kKindSill, kKindBeam}, side, &list, nullptr, false);
    if (m.OfsID == 0 && list.Count() > 0) {
        m.OfsID = static_cast<Integer>(list.Objects(0));
        m.Stacked = StackedDepthBelow(Building, m.OfsID, list);
    }
    if (m.OfsID != 0) GetMemberInfo(Building, m.OfsID, m.Info);
    return m;
}

TSegment2D CentreLine(const TBuzaiInfoRec& I) { return {I.P1, I.P2}; }

// Without a loaded master, or with a code it does not carry, the answer is false and the brace is
// handled as a wooden one.
bool IsSteelBrace(int32_t Code) {
    Integer kind = 0;
    return gMastHiuchi && gMastHiuchi->GetValueOfCode(THiuchiColumns::Kind, kind, Code) && kind == 1;
}

// The settings file is opened anew on each call, so a changed notch depth applies to the next
// brace placed or edited.
double NotchDepth() {
    // A project without a folder reads the default.
    TMemIniFile joint(ProjectJointSettingsFile());
    return static_cast<double>(StrToInner100(joint.ReadString("仕口環境", "火打ち切欠深さ", "15")));
}

// The ends of a brace on the inner faces of A and B (directions from the
// corner along each member).
void BraceEnds(const TPoint2D& Corner, const TPoint2D& AlongA, const TPoint2D& AlongB, double D, double WA,
               double WB, TPoint2D& P0, TPoint2D& P1) {
    // D counts from the faces of the members, not from the corner of their centre lines, so half
    // the other member's width is added along each one, and half its own width moves the end
    // sideways to the face. With D = 45000 and both widths 10500, P0 lies 50250 along A and 5250
    // towards B, and P1 the reverse. From P0 to P1 the step is D back along A and D along B, so at
    // a square corner the brace runs at 45 degrees whatever the widths.
    const double a = std::trunc(WA / 2), b = std::trunc(WB / 2);
    P0 = Offset(Offset(Corner, AlongA, D + b), AlongB, a);
    P1 = Offset(Offset(Corner, AlongB, D + a), AlongA, b);
}

// Q is the depth of the brace's centre below Top. With Top 300000, Q 5000 and H 9000 the brace
// fills 290500 to 299500, and both members must cover that range. The start heights of the members
// are the ones compared.
bool HeightsFit(const TBraceMember& A, const TBraceMember& B, double Top, double Q, double H) {
    const double c = Top - Q, h = std::trunc(H / 2);
    auto fits = [&](const TBraceMember& M) {
        return GreaterEqEps(M.Info.ZTopS, c + h, kEps) && LessEqEps(M.Info.ZBotS, c - h, kEps);
    };
    return fits(A) && fits(B);
}

// Past either end of the member's centre line by more than 1e-4 mm.
bool BeyondMember(const TBuzaiInfoRec& M, const TPoint2D& P) {
    // The coordinates are divided by 100 to get millimetres, which makes kEps a ten-thousandth of
    // a millimetre here.
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(M.P1.X / 100, M.P1.Y / 100, M.P2.X / 100, M.P2.Y / 100, P.X / 100, P.Y / 100, side, before,
                       after))
        return false;
    return before > kEps || after > kEps;
}

// Refuse gives Duplicate a message of its own; the other two problems share one.
enum class TBraceProblem { None, OutOfReach, Duplicate, Crossing };

// P0 is checked against A and P1 against B, so ends and members must be passed in matching order.
// Skip is the 1-based index of the brace being edited; 0 compares with the whole table.
TBraceProblem CheckBrace(BuildingModel& Building, const TBraceMember& A, const TBraceMember& B, const TPoint2D& P0,
                         const TPoint2D& P1, double W, double H, double Drop, uint8_t Floor, Integer Skip) {
    // The reach test needs two members of real length. If one is missing, as a wall quantity run
    // allows, it is left out.
    const bool lengths = A.Found() && B.Found() && Pt_Dist(A.Info.P1.X, A.Info.P1.Y, A.Info.P2.X, A.Info.P2.Y) > 0 &&
                         Pt_Dist(B.Info.P1.X, B.Info.P1.Y, B.Info.P2.X, B.Info.P2.Y) > 0;
    if (lengths && (BeyondMember(A.Info, P0) || BeyondMember(B.Info, P1))) return TBraceProblem::OutOfReach;
    const auto& braces = Building.Hiuchi;
    for (int32_t i = 1; i <= braces.Count(); ++i) {
        if (i == Skip) continue;
        const THiuchiRec& o = braces[i];
        if (o.Floor != Floor) continue;
        // One unit less than half the summed widths, the distance at which two parallel braces
        // just touch: two braces of width 9000 give 8999.
        const double lateral = std::trunc((o.Width + W) / 2) - 1;
        // Plan and height must both match, with the height range taken from the drop and the
        // depth.
        if (Seg_Relation(o.Line.P1, o.Line.P2, P0, P1, lateral, 0, 0) &&
            Range_Relation(0x08, o.Drop, o.Depth2, Drop, H, 0))
            return TBraceProblem::Duplicate;
    }
    // A second pass, so that a duplicate anywhere in the table is reported before a crossing with
    // an earlier brace.
    for (int32_t i = 1; i <= braces.Count(); ++i) {
        if (i == Skip) continue;
        const THiuchiRec& o = braces[i];
        if (o.Floor != Floor) continue;
        TPoint2D x;
        if (Seg_Cross(o.Line.P1, o.Line.P2, P0, P1, x) != 3) continue;
        // Braces that share an end point within 1 mm may meet; only a crossing away from the ends
        // is refused. Drops play no part in this pass.
        const bool touches = Pt_Dist(o.Line.P1.X, o.Line.P1.Y, P0.X, P0.Y) <= kNear ||
                             Pt_Dist(o.Line.P1.X, o.Line.P1.Y, P1.X, P1.Y) <= kNear ||
                             Pt_Dist(o.Line.P2.X, o.Line.P2.Y, P0.X, P0.Y) <= kNear ||
                             Pt_Dist(o.Line.P2.X, o.Line.P2.Y, P1.X, P1.Y) <= kNear;
        if (!touches) return TBraceProblem::Crossing;
    }
    return TBraceProblem::None;
}

uint8_t Refuse(TBraceProblem Problem) {
    ShowMessage(Problem == TBraceProblem::Duplicate ? "すでに火打ち配置がされています。" : "その条件では配置できません。");
    return crStepReset;
}

// The face of M on the side of P, from M's start towards its end.
void FaceLine(const TBraceMember& M, const TPoint2D& P, TPoint2D& F1, TPoint2D& F2) {
    // F1 and F2 stay as they were when there is no member or it has no length. PlaceBrace starts
    // them at zero, so the outline points of a missing member are (0, 0).
    if (!M.Found() || Pt_Dist(M.Info.P1.X, M.Info.P1.Y, M.Info.P2.X, M.Info.P2.Y) <= 0) return;
    std::array<TPoint2D, 5> o{};
    MemberOutline(M.Info.P1, M.Info.P2, M.Info.W, o, 0, 0);
    const bool left = Pt_SignedLineDist(M.Info.P1.X, M.Info.P1.Y, M.Info.P2.X, M.Info.P2.Y, P.X, P.Y) > 0;
    F1 = left ? o[3] : o[0];
    F2 = left ? o[2] : o[1];
}

// Where the command keeps the band between moves.
struct TBraceBand {
    // A named view of the step fields in InpVar, not a store of its own: MoveBand and PlaceBrace
    // each build one and see the same values. Found tells whether the corner, lines, ends and
    // mouse point hold a usable set.
    explicit TBraceBand(TInpVar& V) : S(V) {}
    TStepFields S;
    uint8_t& Found() { return S.PointCount; }
    TPoint2D& Corner() { return S.Pt1; }
    TPoint2D& End1() { return S.Pt2; }
    TPoint2D& End2() { return S.Pt3; }
    TPoint2D& Mouse() { return S.BasePoint; }
    TSegment2D LineX() const { return S.SideLine(-1); }
    TSegment2D LineY() const { return S.SideLine(0); }
};

// Returns 255, the value MoveBand looks for in BandShown, even if nothing was drawn because there
// is no canvas or the ends are less than 1 mm apart.
uint8_t DrawBraceBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TBraceBand b(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (c && Box && Pt_Dist(b.End1().X, b.End1().Y, b.End2().X, b.End2().Y) >= kNear)
        DrawWorldLine(*c, *Box, b.End1().X, b.End1().Y, b.End2().X, b.End2().Y);
    return 255;
}

// With cOpHiuchi_Inp2 the panel stays open beside the drawing, so the call reads its values back
// and is anchored at the top right of the paint box. Otherwise the panel is modal at the cursor,
// and Silent follows the continuous input setting.
TPanelCall BraceCall(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, const std::string& Caption) {
    TPanelCall call;
    call.Caption = Caption;
    if (Op == cOpHiuchi_Inp2) {
        call.Mode = cPanelModeReadBack;
        call.Anchor = 2;
        const TPoint at = Form.ScreenPointOf(Box ? Box->Width() : 0, 0);
        call.X = at.X;
        call.Y = at.Y;
    } else {
        call.Mode = cPanelModeModal;
        call.Silent = Form.IsContinuous();
        const TPoint at = Form.CursorScreenPoint();
        call.X = at.X;
        call.Y = at.Y;
    }
    return call;
}

void MoveBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar, const TPoint2D& P) {
    TBraceBand b(InpVar);
    TSegment2D lx, ly;
    TPoint2D corner;
    // Without a corner the stored band is kept, so a click still uses the last corner found.
    if (!FindBraceCorner(Form.Building(), P, WallQuantityRun(Form.Building()), lx, ly, corner)) return;
    // The normal of one line runs along the other: for a vertical lx and the mouse to its right,
    // e1 lies 400 mm right of the corner on ly. SideOf picks the quarter of the corner that the
    // mouse is in.
    const TPoint2D e1 = Offset(corner, LeftNormal(lx), kBandReach * SideOf(lx, P));
    const TPoint2D e2 = Offset(corner, LeftNormal(ly), kBandReach * SideOf(ly, P));
    // Both band ends must still lie on the two lines, which refuses a quarter where a member stops
    // too soon. The lines were lengthened by 100 mm, so a member that reaches 300 mm past the
    // corner is enough.
    if (!((LiesOn(e1, lx) && LiesOn(e2, ly)) || (LiesOn(e1, ly) && LiesOn(e2, lx)))) return;
    auto same = [](const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y) < kNear; };
    // Nothing is redrawn while the mouse stays in the same quarter. The stored mouse point may
    // then be old, but it is used only for its side of the two lines, which has not changed.
    if (b.Found() && same(corner, b.Corner()) && same(e1, b.End1()) && same(e2, b.End2())) return;
    // The old band is drawn over before the new ends are stored, because DrawBraceBand reads the
    // ends from the same fields.
    if (b.S.BandShown == 255) DrawBraceBand(Form, Box, InpVar);
    b.Corner() = corner;
    b.S.SetSideLine(-1, lx);
    b.S.SetSideLine(0, ly);
    b.End1() = e1;
    b.End2() = e2;
    b.Mouse() = P;
    b.Found() = 1;
    b.S.BandShown = DrawBraceBand(Form, Box, InpVar);
}

uint8_t PlaceBrace(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& InpVar) {
    TBraceBand b(InpVar);
    // After a placement nothing is stored until the mouse finds a corner again.
    if (!b.Found()) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const bool wallQuantity = WallQuantityRun(Form.Building());
    TSegment2D lineX = b.LineX(), lineY = b.LineY();
    const TPoint2D corner = b.Corner(), mouse = b.Mouse();
    TPoint2D band1 = b.End1(), band2 = b.End2();
    MemberAt(Form.Building(), band1);  // the first pick names the members to the panel, which shows nothing of them

    THiuchiValues v;
    v.Storey = Floor;
    if (!panel->ReadHiuchiInp(BraceCall(Form, Box, Op, "火打ち[配置]"), v)) return crNothing;
    double d = v.Distance;
    // For a wooden brace the panel's distance is turned into the distance along the member that
    // BraceEnds expects; for a steel one it is used as it is.
    if (!IsSteelBrace(v.MetalCode)) d = WoodenBraceDistance(d, NotchDepth(), v.W);

    // end1 is reached along the normal of lineX and so lies on lineY, and end2 lies on lineX. That
    // makes a the member along lineY and bm the one along lineX, until the swaps below.
    TPoint2D end1 = Offset(corner, LeftNormal(lineX), d * SideOf(lineX, mouse));
    TPoint2D end2 = Offset(corner, LeftNormal(lineY), d * SideOf(lineY, mouse));
    TBraceMember a = MemberAt(Form.Building(), end1), bm = MemberAt(Form.Building(), end2);
    if ((!a.Found() || !bm.Found()) && !wallQuantity) return crNothing;
    // Members stacked under the picked one count as part of its depth, so HeightsFit accepts a
    // brace that reaches down into them.
    a.Info.ZBotS -= a.Stacked;
    a.Info.ZBotE -= a.Stacked;
    bm.Info.ZBotS -= bm.Stacked;
    bm.Info.ZBotE -= bm.Stacked;
    // The member whose top is nearer its own storey level becomes a, and the brace's first end
    // will sit on it. The band ends swap along, since each is later projected onto its own member.
    if (GreaterEps(std::fabs(a.Info.ZTopS - StoreyLevel(Form.Building(), a.Info.FloorS)),
                   std::fabs(bm.Info.ZTopS - StoreyLevel(Form.Building(), bm.Info.FloorS)), kEps)) {
        std::swap(a, bm);
        std::swap(band1, band2);
    }
    TPoint2D x;
    // Only matters with one member missing. A found member parallel to the line meant to stand in
    // for the missing one shows that the lines are the wrong way round. Afterwards lineX with end2
    // stands for a missing a, and lineY with end1 for a missing bm.
    if (!a.Found() && bm.Found() && !CrossOfLines(lineX, CentreLine(bm.Info), x)) {
        std::swap(lineX, lineY);
        std::swap(end1, end2);
    } else if (a.Found() && !bm.Found() && !CrossOfLines(lineY, CentreLine(a.Info), x)) {
        std::swap(lineX, lineY);
        std::swap(end1, end2);
    }
    // A half turn is 1800 here. Members at 0 and 900 leave 900, and so do 900 and 1800, whose sum
    // is 2700; two parallel members along the grid leave 0 and are refused.
    const double sum = std::fmod(a.Info.Angle + bm.Info.Angle, 1800.0);
    if (!EqualEps(std::fabs(sum), 900, kEps) && !wallQuantity) return crNothing;

    // These points serve only to give the direction from the corner along each member; their
    // distance from it has no effect.
    const TPoint2D projA = a.Found() ? FootOn(CentreLine(a.Info), band1) : FootOn(lineX, end2);
    const TPoint2D projB = bm.Found() ? FootOn(CentreLine(bm.Info), band2) : FootOn(lineY, end1);
    TPoint2D p0, p1;
    BraceEnds(corner, UnitTowards(corner, projA), UnitTowards(corner, projB), d, a.Info.W, bm.Info.W, p0, p1);

    const double level = StoreyLevel(Form.Building(), Floor);
    const bool both = a.Found() && bm.Found();
    const double top = both ? std::min(+a.Info.ZTopS, +bm.Info.ZTopS) : level;
    if (both && !HeightsFit(a, bm, top, v.Height, v.H)) return crNothing;
    // The panel's height counts from the lower of the two member tops, the stored drop from the
    // storey level. With level 300000, top 298000 and height 5000 the drop is 7000.
    const double drop = v.Height + (level - top);
    if (const TBraceProblem p = CheckBrace(Form.Building(), a, bm, p0, p1, v.W, v.H, drop, Floor, 0);
        p != TBraceProblem::None)
        return Refuse(p);

    BuildingModel& m = Form.Building();
    m.Hiuchi.ReserveNext();
    THiuchiRec r{};
    r.ID = m.FixID.NewID(kKindHiuchi);
    r.MasterCode = v.MetalCode;
    r.Floor = Floor;
    r.Width = v.W;
    r.Depth2 = v.H;
    r.Drop = drop;
    // The angles are taken against the line each end sits on. ChangeBraceDetail uses them to
    // rebuild the line of a member it cannot find, so both places must keep the same direction and
    // order.
    const TSegment2D refA = a.Found() ? CentreLine(a.Info) : lineX;
    const TSegment2D refB = bm.Found() ? CentreLine(bm.Info) : lineY;
    r.Angle1 = LineAngleDiff(refA.P1, refA.P2, p0, p1);
    r.Angle2 = LineAngleDiff(refB.P1, refB.P2, p0, p1);
    TPoint2D f[4]{};
    FaceLine(a, p0, f[0], f[1]);
    FaceLine(bm, p1, f[2], f[3]);
    // Points 0 and 1 are the face of a, 2 and 3 that of bm, each from the member's start to its
    // end.
    for (size_t k = 0; k < 4; ++k) r.Outline.set(k, f[k]);
    r.JointNo1 = r.JointNo2 = -1;
    // 0xFF stands for an end without a counterbore.
    r.Counterbore1 = r.Counterbore2 = 0xFF;
    r.Finish = v.Finish;
    r.Line = {p0, p1};
    m.Hiuchi.Append(r);
    if (Op != cOpHiuchi_Inp2) Form.SetContinuousEnabled(true);
    // Found must be cleared so that a second click cannot place the same brace again, and
    // BandShown so that MoveBand does not draw over a band at the cleared ends.
    b.Corner() = b.End1() = b.End2() = {0, 0};
    b.Found() = 0;
    b.S.BandShown = 0;
    return crModelChanged;
}

}  // namespace

// Distance is measured at 45 degrees and the result along the member: Distance / √2, less the
// notch, less half the brace's width as a 45 degree cut spreads it. For 75000, 1500 and 9000 that
// is 53033 - 1500 - 6364, which rounds to 45169.
double WoodenBraceDistance(double Distance, double Notch, double Width) {
    return static_cast<double>(RoundHalfUp((Distance - kSqrt2 * Notch) / kSqrt2 - kSqrt2 * Width / 2));
}

// Walks down from the bottom of Member: a candidate whose top meets the current level adds its
// depth, and its own bottom becomes the next level. Each hit restarts the search, so the
// candidates may come in any order. With a bottom at 270000, a candidate from 270000 to 258000 and
// another from 258000 to 247500 give 22500.
double StackedDepthBelow(const BuildingModel& Building, Integer Member, const TStringList& Candidates) {
    TBuzaiInfoRec d{};
    GetMemberInfo(Building, Member, d);
    double level = d.ZBotS, sum = 0;
    for (bool found = true; found;) {
        found = false;
        // Entry 0 is left out because MemberAt passes that entry as Member itself.
        for (int i = 1; i < Candidates.Count(); ++i) {
            TBuzaiInfoRec c{};
            GetMemberInfo(Building, static_cast<Integer>(Candidates.Objects(i)), c);
            if (!EqualEps(c.ZTopE, level, kEps)) continue;
            level = c.ZBotE;
            sum += c.H;
            found = true;
            break;
        }
    }
    return sum;
}

// Takes the nearest line of constant X and the nearest of constant Y, then crosses them. LineX and
// LineY may already be written when the result is false, so a caller should use them only on true.
bool FindBraceCorner(const BuildingModel& Building, const TPoint2D& P, bool WallQuantity, TSegment2D& LineX,
                     TSegment2D& LineY, TPoint2D& Corner) {
    const BuildingModel& m = Building;
    TList_Line3D xs, ys;
    auto offer = [&](const TPoint2D& A, const TPoint2D& B, double ZA, double ZB) {
        // Lines of constant X go to xs and those of constant Y to ys; a slanting line goes to
        // neither and so cannot form a corner.
        if (EqualEps(A.X, B.X, kEps)) xs.AddSegment(Lengthened(A, B, ZA, ZB).P1, Lengthened(A, B, ZA, ZB).P2, 0);
        else if (EqualEps(A.Y, B.Y, kEps)) ys.AddSegment(Lengthened(A, B, ZA, ZB).P1, Lengthened(A, B, ZA, ZB).P2, 0);
    };
    auto members = [&](int Base, int32_t Count) {
        for (int32_t i = 1; i <= Count; ++i) {
            TBuzaiInfoRec d{};
            FillMemberInfo(m, OfsBaseValue(Base) + i, d);
            if ((d.Kind != kKindBeam && d.Kind != kKindSill) || !(d.Flags & kFlagDisplayed)) continue;
            offer(d.P1, d.P2, d.ZTopS, d.ZTopE);
        }
    };
    members(kBaseBeam, m.Beams.Count());
    members(kBaseSill, m.Sills.Count());
    if (WallQuantity) {
        auto axes = [&](const auto& Table, void (*Line)(TSegment2D&, Double)) {
            for (int32_t i = 1; i <= Table.Count(); ++i) {
                const TAxisPosRec a = Table[i];
                if (a.Status == 1 || !(a.Flags & kFlagDisplayed)) continue;
                TSegment2D s;
                Line(s, a.Coord);
                offer(s.P1, s.P2, 0, 0);
            }
        };
        axes(m.AxisPosX, GridLineX);
        axes(m.AxisPosY, GridLineY);
        for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
            const TAxisLineRec a = m.AxisLines[i];
            if (a.Status == 1 || !(a.Flags & kFlagDisplayed)) continue;
            offer(a.P1, a.P2, 0, 0);
        }
    }
    // Since each line grew by 100 mm at both ends, members in one row with a gap of up to 200 mm
    // touch or overlap before they are merged.
    xs.MergeParallel(true);
    ys.MergeParallel(true);
    // A corner needs a line each way.
    if (!NearestLine(xs, P, LineX) || !NearestLine(ys, P, LineY)) return false;
    return CrossOfLines(LineX, LineY, Corner);
}

// Runs one step of the command per event. The press to release test relies on the mouse events
// having neighbouring codes, and the code from PaintBoxBandRect then decides: 0 moves the band, 1
// places the brace, and anything else is ignored.
uint8_t Cmd_HiuchiInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TBraceBand b(InpVar);
    switch (Event) {
        case ceFloorChanged:
        case ceStart:
            if (Op == cOpHiuchi_Inp2)
                if (TPF301Reader* panel = Form.Panel()) {
                    // The values returned here are dropped; PlaceBrace reads the panel again at
                    // the click. This call only shows the panel for the current floor.
                    THiuchiValues v;
                    v.Storey = Floor;
                    TPanelCall call = BraceCall(Form, Box, Op, "火打ち[配置]");
                    call.Mode = cPanelModeShow;
                    panel->ReadHiuchiInp(call, v);
                }
            return crNothing;
        case ceRestart:
            // Draws the stored band again without drawing over an old one first, unlike MoveBand.
            b.S.BandShown = b.Found() ? DrawBraceBand(Form, Box, InpVar) : 0;
            return crNothing;
        case ceEnd:
            if (Op == cOpHiuchi_Inp2)
                if (TPF301Reader* panel = Form.Panel()) panel->HidePanel();
            return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        MoveBand(Form, Box, InpVar, p);
        return crNothing;
    }
    if (code != 1) return crNothing;
    return PlaceBrace(Form, Box, Op, Floor, InpVar);
}

namespace {

// The brace's length lines as its page shows them, read as a designer reads
// them: lengths to a tenth of a millimetre, the brace named by its hardware
// where the machining gives it no number, and each end's distance from the
// corner its two members make, along the member it sits on.
std::vector<std::string> BraceLengthLines(const THiuchiRec& Brace, const TPoint2D& Corner, const TPoint2D& FootStart,
                                          const TPoint2D& FootEnd, const TStringList& Lines) {
    // The two helpers differ in the unit they take: tenths gets hundredths of a millimetre,
    // mmTenths gets millimetres. Both 123456 and 1234.56 come out as 1234.6.
    auto tenths = [](double Internal) { return FloatToStrTrim(std::round(Internal / 10) / 10); };
    auto mmTenths = [](double Mm) { return FloatToStrTrim(std::round(Mm * 10) / 10); };
    std::vector<std::string> out;
    for (int i = 0; i < Lines.Count(); ++i) {
        std::string line = Lines.Strings(i);
        // A line is a heading and a value split at the first comma. One without a comma has an
        // empty value, and a heading not handled below passes through unchanged.
        const size_t comma = line.find(',');
        const std::string head = comma == std::string::npos ? line : line.substr(0, comma);
        const std::string value = comma == std::string::npos ? std::string() : line.substr(comma + 1);
        if (head == "材番") {
            std::string name = value;
            // An empty pair of brackets at the end is removed first, so a value of nothing but
            // "()" also falls back to the hardware name.
            if (name.size() >= 2 && name.compare(name.size() - 2, 2, "()") == 0) name.resize(name.size() - 2);
            if (name.empty() && gMastHiuchi) name = gMastHiuchi->GetNameOfCode(Brace.MasterCode);
            line = head + "," + name;
        } else if (head == "全長" || head == "胴付長") {
            char* end = nullptr;
            const double mm = std::strtod(value.c_str(), &end);
            // Rewritten only if the whole value parses as a number; otherwise the text stays as it
            // came.
            if (!value.empty() && end && *end == 0) line = head + "," + mmTenths(mm);
        } else if (head.rfind("始点距離", 0) == 0 || head.rfind("終点距離", 0) == 0) {
            // Offsets from the grid tell nothing of a brace's slanting ends.
            const TPoint2D& e = head.rfind("始点距離", 0) == 0 ? FootStart : FootEnd;
            line = head + "," + tenths(Pt_Dist(Corner.X, Corner.Y, e.X, e.Y));
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace

// Brace is the 1-based index in the table, not the record's ID. The model is left alone until the
// checks have passed, so a cancelled panel or a refusal leaves the brace as it was.
uint8_t ChangeBraceDetail(TEditorServices& Form, Integer Brace, uint8_t Floor) {
    BuildingModel& m = Form.Building();
    if (Brace < 1 || Brace > m.Hiuchi.Count()) return crNothing;
    const THiuchiRec old = m.Hiuchi[Brace];
    const bool wallQuantity = WallQuantityRun(m);
    TBraceMember a = MemberAt(m, old.Line.P1), bm = MemberAt(m, old.Line.P2);
    if ((!a.Found() || !bm.Found()) && !wallQuantity) return crNothing;
    a.Info.ZBotS -= a.Stacked;
    a.Info.ZBotE -= a.Stacked;
    bm.Info.ZBotS -= bm.Stacked;
    bm.Info.ZBotE -= bm.Stacked;

    // A missing member's line is rebuilt from the brace's stored angle.
    const double beta = Pt_Angle(old.Line.P1.X, old.Line.P1.Y, old.Line.P2.X, old.Line.P2.Y);
    const double module = Form.GridModule();
    // Subtracting the stored angle from the brace's own direction gives back the member's
    // direction. The line runs one grid module each way from the brace end; its length has no
    // effect on the crossing or the foot points, as long as it is not zero.
    auto lineFrom = [&](const TPoint2D& End, double Angle) {
        const double t = beta - Angle;
        return TSegment2D{{End.X + module * std::cos(t), End.Y + module * std::sin(t)},
                          {End.X + module * std::cos(t + 3.14159265358979323846),
                           End.Y + module * std::sin(t + 3.14159265358979323846)}};
    };
    const TSegment2D lineA = a.Found() ? CentreLine(a.Info) : lineFrom(old.Line.P1, old.Angle1);
    const TSegment2D lineB = bm.Found() ? CentreLine(bm.Info) : lineFrom(old.Line.P2, old.Angle2);
    TPoint2D corner;
    if (!CrossOfLines(lineA, lineB, corner)) return crNothing;
    const TPoint2D projA = FootOn(lineA, old.Line.P1), projB = FootOn(lineB, old.Line.P2);

    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    const double t0 =
        a.Found() && bm.Found() ? std::min(+a.Info.ZTopS, +bm.Info.ZTopS) : StoreyLevel(Form.Building(), Floor);
    THiuchiValues v;
    v.Storey = Floor;
    v.MetalCode = old.MasterCode;
    v.W = old.Width;
    v.H = old.Depth2;
    // Turns the stored drop back into the panel's height, the reverse of the sum used for saving:
    // drop 7000 with level 300000 and top 298000 shows 5000.
    v.Height = old.Drop + (t0 - StoreyLevel(Form.Building(), old.Floor));
    v.Finish = old.Finish;
    TPanelCall call;
    call.Mode = cPanelModeModal;
    call.Caption = "火打ち[詳細変更]";
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TStringList lengths;
    ListMemberLengthInfo(m, OfsBaseValue(kBaseHiuchi) + old.ID, lengths);
    for (const std::string& line : BraceLengthLines(old, corner, projA, projB, lengths)) call.PropertyLines.push_back(line);
    if (!panel->ReadHiuchiInp(call, v)) return crNothing;

    double d = v.Distance;
    if (!IsSteelBrace(v.MetalCode)) d = WoodenBraceDistance(d, NotchDepth(), v.W);
    TPoint2D p0 = old.Line.P1, p1 = old.Line.P2;
    // A code no master row carries (kept by the page) gives no distance:
    // the brace keeps its ends.
    const bool listed = gMastHiuchi && gMastHiuchi->IndexOfCode(v.MetalCode) >= 0;
    // The ends are computed anew for a listed code even if the user changed nothing. They stay put
    // only when the code is both unlisted and unchanged.
    if (listed || v.MetalCode != old.MasterCode)
        BraceEnds(corner, UnitTowards(corner, projA), UnitTowards(corner, projB), d, a.Info.W, bm.Info.W, p0, p1);
    const double level = StoreyLevel(Form.Building(), Floor);
    const bool both = a.Found() && bm.Found();
    const double top = both ? std::min(+a.Info.ZTopS, +bm.Info.ZTopS) : level;
    if (both && !HeightsFit(a, bm, top, v.Height, v.H)) return crNothing;
    const double drop = v.Height + (level - top);
    // Passing Brace as Skip keeps the brace from being found as a duplicate of itself, and the
    // comparison runs on the floor it is stored on.
    if (const TBraceProblem p = CheckBrace(Form.Building(), a, bm, p0, p1, v.W, v.H, drop, old.Floor, Brace);
        p != TBraceProblem::None)
        return Refuse(p);

    // Starts from the stored record, so what is not set below, such as the ID, the floor, the
    // joint numbers and the counterbores, keeps its value.
    THiuchiRec r = m.Hiuchi[Brace];
    r.MasterCode = v.MetalCode;
    r.Line = {p0, p1};
    r.Width = v.W;
    r.Depth2 = v.H;
    r.Drop = drop;
    r.Angle1 = LineAngleDiff(lineA.P1, lineA.P2, p0, p1);
    r.Angle2 = LineAngleDiff(lineB.P1, lineB.P2, p0, p1);
    r.Finish = v.Finish;
    m.Hiuchi[Brace] = r;
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}
