/*
 * Moves one end of an axis line, strip foundation or joist ledger along its line, and joins two
 * joist ledgers that meet into one. For the stretch, a click stores its point and posts
 * ceIndexPicked; EditLineEnd then picks the nearer end, marks the element, asks for the amount and
 * writes the line back. The join has two stages: one click finds both ledgers and keeps their
 * indices and meeting point in TInpVar, and ceConfirm merges them. Count is the shared state: a
 * new pick is taken only at 0, while 1 means an end or a pair is pending.
 */
#include <array>
#include <cmath>
#include <functional>

#include "commands/edits/member_edit_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_member_values.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "drawing/params/draw_params.h"
#include "drawing/plan/floor_drawing.h"
#include "drawing/elements/foundation_drawing.h"
#include "drawing/elements/grid_drawing.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/edits/member_deletion.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"

namespace {

// Coordinates are in hundredths of a millimetre, as the 10 mm limit below (1000) shows, so this
// tolerance only absorbs rounding.
constexpr double kEps = 1e-4;
// Lines shorter than 10 mm are not left behind by a stretch.
constexpr double kMinLength = 1000;

// These accessors give names to general slots of TInpVar. Cmd_HangerConnect uses Pt1 directly for
// its meeting point, so a slot has a meaning only within one running command.
uint8_t& Count(TInpVar& V) { return V.Step; }
uint8_t& PickKind(TInpVar& V) { return V.Flag4; }
TPoint2D& ChosenEnd(TInpVar& V) { return V.Pt1; }
TPoint2D& PickPoint(TInpVar& V) { return V.Pt2; }

using TDrawOne = void (*)(TExCanvas&, Integer, const TDrawParam&);

// The direction of a line whichever way it was entered: in [-π/4, 3π/4).
double CanonicalLineAngle(const TPoint2D& A, const TPoint2D& B) {
    // atan2 gives an angle up to a half turn either way; one outside the range is turned by π. A
    // line drawn right to left has π and becomes 0, the same as left to right; one drawn toward -Y
    // has -π/2 and becomes π/2. The 1e-12 slack makes both directions of a diagonal at the limit
    // fall on -π/4 despite rounding.
    double a = std::atan2(B.Y - A.Y, B.X - A.X);
    if (a <= -M_PI) a += 2 * M_PI;
    if (a < -M_PI / 4 - 1e-12 || a >= 3 * M_PI / 4 - 1e-12) a += a < 0 ? M_PI : -M_PI;
    return a;
}

// Drawing the same cross a second time takes it off, which is how EditLineEnd erases it. Count
// must still be 1 and ChosenEnd unchanged at that moment, or the old cross stays on the plan.
uint8_t DrawLineEdgeBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (Count(V) != 1) return 0;
    GuideCross(Form, Box, ChosenEnd(V));
    return 255;
}

// The one table a stretch works on, as its two ends and mark byte.
struct TLineTarget {
    // The closures hold the table by reference and the record index by value, and look the record
    // up on each call. They must not be used after a deletion has shifted the indices.
    std::function<TSegment2D()> Get;
    std::function<void(const TSegment2D&)> Set;
    std::function<void(Byte)> Mark;
    TDrawOne Draw = nullptr;
};

template <class Rec, class Table>
TLineTarget TargetOf(Table& T, Integer I, TSegment2D (*Line)(const Rec&), void (*SetLine)(Rec&, const TSegment2D&),
                     void (*SetMark)(Rec&, Byte), TDrawOne Draw) {
    // Set and Mark each read the record afresh, change a copy and assign it back whole. So a mark
    // cleared just before Set stays cleared, and the fields not touched keep their present values.
    return {[&T, I, Line] { return Line(T[I]); },
            [&T, I, SetLine](const TSegment2D& L) {
                Rec r = T[I];
                SetLine(r, L);
                T[I] = r;
            },
            [&T, I, SetMark](Byte M) {
                Rec r = T[I];
                SetMark(r, M);
                T[I] = r;
            },
            Draw};
}

// Runs from the picked index to the written line in one call. Until the mark is set it may simply
// return; after that, each way out without a change goes through giveUp.
uint8_t EditLineEnd(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    BuildingModel& m = Form.Building();
    Integer i = V.Pick1;
    TLineTarget t;
    if (Op == cOpTmpl_Edge) {
        // Only kind 2 is taken as an index into AxisLines. Other kinds reported by AxisElementAt
        // end here before anything is marked.
        if (PickKind(V) != 2 || i < 1 || i > m.AxisLines.Count()) return crNothing;
        t = TargetOf<TAxisLineRec>(
            m.AxisLines, i, [](const TAxisLineRec& r) { return TSegment2D{r.P1, r.P2}; },
            [](TAxisLineRec& r, const TSegment2D& l) { r.P1 = l.P1, r.P2 = l.P2; },
            [](TAxisLineRec& r, Byte b) { r.Status = b; }, DrawPlan_AxisLine);
    } else if (Op == cOpFund_Edge) {
        if (i < 1 || i > m.NunoKiso.Count()) return crNothing;
        t = TargetOf<TNunoKisoRec>(
            m.NunoKiso, i, [](const TNunoKisoRec& r) { return r.Line; },
            [](TNunoKisoRec& r, const TSegment2D& l) { r.Line = l; }, [](TNunoKisoRec& r, Byte b) { r.Mark = b; },
            DrawPlan_StripFoundation);
    } else {
        // The pick gives a member number here, not a table index. The converted i is used for the
        // closures and the redraw, while V.Pick1 keeps the member number.
        i = MemberRecordIndex(m, V.Pick1, kBaseJoistLedger);
        if (i < 1 || i > m.JoistLedgers.Count()) return crNothing;
        t = TargetOf<TJoistLedgerRec>(
            m.JoistLedgers, i, [](const TJoistLedgerRec& r) { return r.Line; },
            [](TJoistLedgerRec& r, const TSegment2D& l) { r.Line = l; },
            [](TJoistLedgerRec& r, Byte b) { r.Mark = b; }, DrawPlan_JoistLedger);
    }
    const TSegment2D line = t.Get();
    // A click equally far from both ends is not "less", so P2 is taken then.
    const bool first = LessEps(PointDistance(line.P1, PickPoint(V)), PointDistance(line.P2, PickPoint(V)), kEps);
    ChosenEnd(V) = first ? line.P1 : line.P2;
    t.Mark(1);
    RedrawOnPlan(Form, Box, i, t.Draw);
    Count(V) = 1;
    Shown = DrawLineEdgeBand(Form, Box, V);

    // Undoes the preparation in reverse. The cross goes first, while Count is still 1, because
    // DrawLineEdgeBand does nothing at 0; then the mark is cleared and the element redrawn.
    auto giveUp = [&] {
        if (Shown) DrawLineEdgeBand(Form, Box, V);
        Shown = 0;
        Count(V) = 0;
        t.Mark(0);
        RedrawOnPlan(Form, Box, i, t.Draw);
        return crNothing;
    };
    double amount = 0;
    if (Op == cOpHang_Edge) {
        THangerEdgeValues page;
        page.MemberLength = PointDistance(line.P1, line.P2);
        if (!CommandPanel(Form).ReadHngEdg(PanelCallAtCursor(Form, "根太掛伸縮", false), page)) return giveUp();
        amount = page.Move;
    } else {
        TMoveAmountValues page;
        const bool axis = Op == cOpTmpl_Edge;
        const char* title = axis ? "仮芯伸縮" : "布基礎の伸縮";
        if (!CommandPanel(Form).ReadGneMov(PanelCallAtCursor(Form, title, axis), page))
            return giveUp();
        amount = page.Amount;
    }
    const TPoint2D other = first ? line.P2 : line.P1;
    // An axis line is measured outward from its other end, so a positive amount lengthens it at
    // either end. The others use the canonical direction: for a line from X 0 to 10000 and an
    // amount of 2000, the right end goes to 12000 (longer), but the left end goes to 2000
    // (shorter).
    const double dir = Op == cOpTmpl_Edge ? std::atan2(ChosenEnd(V).Y - other.Y, ChosenEnd(V).X - other.X)
                                          : CanonicalLineAngle(line.P1, line.P2);
    const TPoint2D moved = PointAt(ChosenEnd(V), dir, amount);
    TSegment2D out = line;
    (first ? out.P1 : out.P2) = moved;
    if (!LessEqEps(kMinLength, PointDistance(out.P1, out.P2), kEps)) return giveUp();
    if (Shown) DrawLineEdgeBand(Form, Box, V);
    Shown = 0;
    t.Mark(0);
    t.Set(out);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// ---- joist ledger joining ----

bool NearestLedgerEnd(BuildingModel& Building, const TPoint2D& P, Integer& Candidate, Integer Index, TPoint2D& End,
                      double PickDist) {
    // Returns true when P lies inside the ledger's outline, which ends the caller's search at
    // once. Otherwise it returns false and only records this ledger if its nearer end is within
    // PickDist and closer than the best so far, so the scan goes on.
    const TJoistLedgerRec r = Building.JoistLedgers[Index];
    const double d1 = PointDistance(P, r.Line.P1), d2 = PointDistance(P, r.Line.P2);
    const TPoint2D e = LessEps(d2, d1, kEps) ? r.Line.P2 : r.Line.P1;
    std::array<TPoint2D, 5> o{};
    MemberOutline(r.Line.P1, r.Line.P2, r.Width, o, 0, 0);
    if (Poly_PointInside(P, o.data(), 4) == 3) {
        End = e;
        Candidate = Index;
        return true;
    }
    const double de = PointDistance(P, e);
    // Candidate below 1 means nothing is found yet; it is tested first so that End is not compared
    // before a candidate has set it.
    if (LessEqEps(de, PickDist, kEps) && (Candidate < 1 || LessEps(de, PointDistance(P, End), kEps))) {
        End = e;
        Candidate = Index;
    }
    return false;
}

bool SameLedgerKind(const TJoistLedgerRec& A, const TJoistLedgerRec& B) {
    return A.MatCode1 == B.MatCode1 && A.MatCode2 == B.MatCode2 && A.MatCode3 == B.MatCode3 && A.Floor == B.Floor &&
           EqualEps(A.Z, B.Z, kEps) && EqualEps(A.Width, B.Width, kEps) && EqualEps(A.Depth, B.Depth, kEps);
}

void MarkLedger(TEditorServices& Form, TQPaintBox* Box, Integer I, Byte Mark) {
    TJoistLedgerRec r = Form.Building().JoistLedgers[I];
    r.Mark = Mark;
    Form.Building().JoistLedgers[I] = r;
    RedrawOnPlan(Form, Box, I, DrawPlan_JoistLedger);
}

int32_t LineAngle10(const TSegment2D& L) { return RadToDeg10(Pt_Angle(L.P1.X, L.P1.Y, L.P2.X, L.P2.Y)); }

// Finds a ledger of the storey near the click, then a second one of the same material, size and
// height near the first one's end. Nothing is marked or stored as picked unless the two are
// parallel and really meet.
void PickLedgerPair(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor, TInpVar& V, const TPoint2D& R) {
    auto& t = Form.Building().JoistLedgers;
    Integer a = 0;
    TPoint2D meet;
    for (Integer i = 1; i <= t.Count(); ++i) {
        if (t[i].Floor != Floor) continue;
        if (NearestLedgerEnd(Form.Building(), R, a, i, meet, Form.PickDistance())) break;
    }
    if (a < 1) return;
    const TJoistLedgerRec first = t[a];
    Integer b = 0;
    // The second search gets its own end variable, so that meet stays the end of the first ledger.
    TPoint2D bEnd = meet;
    for (Integer i = 1; i <= t.Count(); ++i) {
        if (i == a || !SameLedgerKind(first, t[i])) continue;
        if (NearestLedgerEnd(Form.Building(), meet, b, i, bEnd, Form.PickDistance())) break;
    }
    if (b < 1) return;
    const TJoistLedgerRec second = t[b];
    V.PointArrays[0][0] = first.Line.P1, V.PointArrays[0][1] = first.Line.P2;
    V.PointArrays[0][2] = second.Line.P1, V.PointArrays[0][3] = second.Line.P2;
    // Angles are in tenths of a degree, so a difference of 0 or 1800 counts as parallel and the
    // drawing direction does not matter. The meeting test is within 1 mm, whatever pick distance
    // was used to find the second ledger.
    const bool parallel = IntModTol(std::abs(LineAngle10(first.Line) - LineAngle10(second.Line)), 1800) == 0;
    const bool meets = PointDistance(meet, second.Line.P1) < 100 || PointDistance(meet, second.Line.P2) < 100;
    if (!parallel || !meets) return;
    MarkLedger(Form, Box, a, 1);
    MarkLedger(Form, Box, b, 1);
    V.Pick1 = a;
    V.Pick2 = b;
    V.Pt1 = meet;
    Count(V) = 1;
}

uint8_t MergeLedgers(BuildingModel& Building, TInpVar& V) {
    auto& t = Building.JoistLedgers;
    if (V.Pick1 < 1 || V.Pick2 < 1 || V.Pick1 > t.Count() || V.Pick2 > t.Count()) return crNothing;
    TJoistLedgerRec a = t[V.Pick1];
    const TJoistLedgerRec b = t[V.Pick2];
    const TPoint2D m = V.Pt1;
    a.Mark = 0;
    if (!Pt_Near(m, a.Line.P1)) {
        a.Line.P2 = a.Line.P1;
        a.JointNo2 = a.JointNo1;
    }
    if (LessEps(PointDistance(m, b.Line.P1), PointDistance(m, b.Line.P2), kEps)) {
        a.Line.P1 = b.Line.P2;
        a.JointNo1 = b.JointNo2;
    } else {
        a.Line.P1 = b.Line.P1;
        a.JointNo1 = b.JointNo1;
    }
    // Must be written before the deletion: it stores the cleared mark, so that only the second
    // ledger, still marked by PickLedgerPair, is deleted, and a deletion may shift the index.
    t[V.Pick1] = a;
    DeleteMarked_JoistLedgers(Building);
    return crModelChanged;
}

}  // namespace

uint8_t Cmd_LineEdge(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t Floor,
                     TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: return EditLineEnd(Form, Box, Op, V, Shown);
        case ceRestart: Shown = DrawLineEdgeBand(Form, Box, V); return crNothing;
        default: break;
    }
    if (Event > ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code != 1 || Count(V) != 0) return crNothing;
    PickPoint(V) = p.Raw;
    V.Pick1 = 0;
    if (Op == cOpTmpl_Edge) {
        int32_t index = 0;
        uint8_t kind = 0;
        if (AxisElementAt(Form.Building(), p.Raw, Floor, Form.GetCurrentPattern(), Form.PickDistance(), index, kind)) {
            V.Pick1 = index;
            PickKind(V) = kind;
        }
    } else if (Op == cOpFund_Edge) {
        V.Pick1 = FindNearest_StripFoundations(Form.Building(), p.Raw, Form.PickDistance());
    } else {
        // Joist ledgers go through the shared member pick and return its result; the post below
        // serves the two kinds that were looked up directly.
        return PickMemberOfKinds(Form, p.Raw, {kKindJoistLedger}, V.Pick1);
    }
    if (V.Pick1 > 0) Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}

uint8_t Cmd_HangerConnect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                          uint8_t Floor, TInpVar& V, uint8_t&) {
    if (Event == ceConfirm) return Count(V) == 1 ? MergeLedgers(Form.Building(), V) : uint8_t{crNothing};
    if (Event != ceRelease) return crNothing;
    const TCommandPoint p = CommandPointOf(Form, Box, Event);
    if (p.Code == 1 && Count(V) == 0) {
        PickLedgerPair(Form, Box, Floor, V, p.Raw);
    } else if (p.Code == 3 && Count(V) == 1) {
        auto& t = Form.Building().JoistLedgers;
        // Giving up the pair takes off both marks; a mark left behind would let the next merge
        // delete that ledger too.
        for (Integer i : {V.Pick1, V.Pick2})
            if (i >= 1 && i <= t.Count()) MarkLedger(Form, Box, i, 0);
        Count(V) = 0;
    }
    return crNothing;
}
