#include "commands/walls/stud_receiver_input.h"

#include <cmath>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_column_wall_values.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr double kEps = 1e-4;
// A second point closer than this to the first is not drawn and does not confirm, so no receiver
// shorter than 1 mm gets to the page.
constexpr double kNear = 100;  // 1 mm
constexpr Cardinal kWallMark = 2;
constexpr Byte kLowerReceiver = 4;

double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

uint8_t DrawMarks(TEditorServices& Form, TQPaintBox* Box, TStepFields& S) {
    if (S.PointCount < 1) return 0;
    auto g = CommandGuide(Form, Box);
    g->Cross(S.Pt1);
    if (S.PointCount == 2 && Dist(S.Pt1, S.Pt2) >= kNear) {
        g->Line(S.Pt1, S.Pt2);
        g->Cross(S.Pt2);
    }
    return 255;
}

void Erase(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, uint8_t& Shown) {
    if (Shown) DrawMarks(Form, Box, S);
    Shown = 0;
}

// An index outside the table is ignored, so callers can pass S.Pick1 as it stands.
void MarkWall(BuildingModel& Building, Integer Index, bool On) {
    auto& w = Building.Walls;
    if (Index < 1 || Index > w.Count()) return;
    w[Index].Flags = On ? (w[Index].Flags | kWallMark) : (w[Index].Flags & ~kWallMark);
}

// Another lower receiver of the wall and level on a parallel line at most W
// away that shares a positive length with A-B.
bool Overlaps(BuildingModel& Building, const TWallRec& W, const TPoint2D& A, const TPoint2D& B, double Width) {
    // Each other receiver is measured along A-B from A and cut to 0..len. With A-B 3000 long, one
    // from 2500 to 4000 shares 500 and overlaps; one from 3000 to 4000 shares 0, so receivers may
    // meet end to end.
    const double len = Dist(A, B);
    if (len < kEps) return false;
    const double ux = (B.X - A.X) / len, uy = (B.Y - A.Y) / len;
    const auto& t = Building.Hagara;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const THagaraRec h = t[i];
        if (h.FrameKind != kLowerReceiver || h.FloorLo != W.FloorLo || h.WallID != W.ID) continue;
        const TPoint2D p = h.P1, q = h.P2;
        const double cross = std::fabs((q.X - p.X) * uy - (q.Y - p.Y) * ux);
        // The cross product grows with the length of the other line, so the tolerance grows with
        // it; the floor of 1.0 keeps it from vanishing for very short lines.
        if (cross > kEps * std::max(1.0, Dist(p, q))) continue;  // not parallel
        const double across = std::fabs((p.X - A.X) * uy - (p.Y - A.Y) * ux);
        if (GreaterEps(across, Width, kEps)) continue;
        // The other receiver may run against A-B, so its two positions are put in order before
        // they are cut.
        const double s1 = (p.X - A.X) * ux + (p.Y - A.Y) * uy, s2 = (q.X - A.X) * ux + (q.Y - A.Y) * uy;
        const double lo = std::max(0.0, std::min(s1, s2)), hi = std::min(len, std::max(s1, s2));
        if (GreaterEps(hi - lo, 0, kEps)) return true;
    }
    return false;
}

uint8_t Place(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, uint8_t& Shown) {
    BuildingModel& m = Form.Building();
    if (S.Pick1 < 1 || S.Pick1 > m.Walls.Count()) return crStepReset;
    const TWallRec w = m.Walls[S.Pick1];
    TStudReceiverValues v;
    v.OnSill = w.FloorLo == 1;
    // Cancelling the page leaves the points, the wall mark and the band as they are, so the user
    // can click again to confirm.
    if (!CommandPanel(Form).ReadMabaUk(PanelCallAtCursor(Form, "間柱受材の入力"), v)) return crNothing;
    const TPoint2D a = S.Pt1, b = S.Pt2;
    // The check has to follow the page, because the width entered there decides how near a
    // parallel receiver may lie.
    if (Overlaps(Form.Building(), w, a, b, v.Member.Width)) {
        MessageDlg("重なりがあります", mtError, {mbOK});
        MarkWall(Form.Building(), S.Pick1, false);
        return crStepReset;
    }
    THagaraRec r{};
    r.FrameKind = kLowerReceiver;
    r.SubKind = 0;
    r.WallID = w.ID;
    r.FloorLo = r.FloorHi = w.FloorLo;
    // The receiver lies on the member under the wall: its top H above the wall's bottom.
    r.Z1 = r.Z2 = w.Z1 + v.Member.Height;
    r.MatCode1 = v.Member.Material;
    r.MatCode2 = v.Member.WidthCode;
    r.MatCode3 = v.Member.HeightCode;
    r.Width = v.Member.Width;
    r.Depth = v.Member.Height;
    r.Angle = 0;
    r.P1 = a;
    r.P2 = b;
    AddHagara(m, r, false, false, false, false);
    Erase(Form, Box, S, Shown);
    MarkWall(Form.Building(), S.Pick1, false);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// On a wall from 0 to 5000, a foot at 3200 is returned as it is, while one at 6200 gives the end
// B. The tolerance accepts a foot that rounding puts just past an end.
TPoint2D PointOnWallLine(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const TPoint2D f = Pt_ProjectOnLine(A, B, P);
    const double len = Dist(A, B);
    const double along = len > 0 ? ((f.X - A.X) * (B.X - A.X) + (f.Y - A.Y) * (B.Y - A.Y)) / len : 0;
    if (GreaterEqEps(along, 0, kEps) && LessEqEps(along, len, kEps)) return f;
    return LessEps(Dist(f, A), Dist(f, B), kEps) ? A : B;
}

uint8_t Cmd_StudReceiverInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    TStepFields S(V);
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceRestart: Shown = DrawMarks(Form, Box, S); return crNothing;
        case ceCandidatePicked:
            // A wall chosen from the candidate list joins the path of a direct hit through the
            // same ceIndexPicked event.
            S.Pick1 = S.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (S.Pick1 < 1 || S.Pick1 > m.Walls.Count()) return crNothing;
            MarkWall(Form.Building(), S.Pick1, true);
            const TWallRec w = m.Walls[S.Pick1];
            // The wall line is kept in the step state, so later pointer moves do not read the wall
            // record again.
            S.SetSideLine(0, {w.P1, w.P2});
            S.PointCount = 1;
            return crRedraw;
        }
        case ceConfirm: return S.PointCount == 2 ? Place(Form, Box, S, Shown) : uint8_t{crNothing};
        default: break;
    }
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    if (cp.Code == 128) return crNothing;
    const bool click = Event == ceRelease && cp.Code == 1, right = Event == ceRelease && cp.Code == 3;
    if (S.PointCount == 0) {
        if (!click) return crNothing;
        TStringList list;
        const TPoint2D none{};
        const Integer found = FindNearest_Walls(m, cp.Raw, Floor, {}, Form.PickDistance(), &list, none, none, 1);
        if (found < 1 && list.Count() == 0) return crNothing;
        return PostPickOrOfferCandidates(Form, found, list, V.Pick1);
    }
    const TSegment2D line = S.SideLine(0);
    const TPoint2D q = PointOnWallLine(line.P1, line.P2, cp.Snapped);
    if (Event == ceMove || Event == cePress) {
        const TPoint2D cur = S.PointCount == 1 ? TPoint2D{S.Pt1} : TPoint2D{S.Pt2};
        // Moves under 1 mm are skipped while the marks are shown, which spares a redraw for each
        // small step.
        if (Dist(q, cur) < kNear && Shown) return crNothing;
        Erase(Form, Box, S, Shown);
        (S.PointCount == 1 ? S.Pt1 : S.Pt2) = q;
        Shown = DrawMarks(Form, Box, S);
        return crNothing;
    }
    if (click) {
        if (S.PointCount == 1) {
            Erase(Form, Box, S, Shown);
            // The second point starts on the first; DrawMarks leaves out the line until they are 1
            // mm apart.
            S.Pt2 = S.Pt1;
            S.PointCount = 2;
        } else if (Dist(S.Pt1, S.Pt2) >= kNear) {
            Form.PostCommandEvent(ceConfirm);
        }
        return crNothing;
    }
    if (right) {
        // The right button goes back one step. The marks come off first, since DrawMarks uses the
        // count to decide what it draws.
        Erase(Form, Box, S, Shown);
        if (S.PointCount == 1) {
            MarkWall(Form.Building(), S.Pick1, false);
            S.PointCount = 0;
            return crRedraw;
        }
        S.Pt2 = q;
        S.PointCount = 1;
        Shown = DrawMarks(Form, Box, S);
    }
    return crNothing;
}

void InstallStudReceiverCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_StudReceiverInput", Cmd_StudReceiverInput);
}
