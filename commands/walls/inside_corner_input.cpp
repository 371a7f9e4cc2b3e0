/*
 * Places a point member in a corner of a wall's outline, in two steps. The first press picks and
 * marks a wall; pointer moves then put a cross on the nearest outline corner, and the second press
 * reads the panel and adds the member there. Step, wall, corner and the cross state live in the
 * input variables between events. The cross is removed by drawing it again, so the corner may
 * change only after the old cross has been erased.
 */
#include "commands/walls/inside_corner_input.h"

#include <array>
#include <cmath>

#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/candidate_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Cardinal kMarked = 2;
constexpr Byte kKindInsideCorner = 9;

// A new wrapper is built for each event, so whatever must last until the next one has to be
// written through these references.
struct TCornerStep {
    explicit TCornerStep(TInpVar& V) : S(V) {}
    TStepFields S;
    uint8_t& Step() { return S.PointCount; }
    int32_t& Wall() { return S.Pick1; }
    TPoint2D& Corner() { return S.Pt1; }
};

TPoint2D Polar(const TPoint2D& P, double Angle, double Length) {
    return {P.X + std::cos(Angle) * Length, P.Y + std::sin(Angle) * Length};
}

void MarkWall(BuildingModel& Building, Integer I, bool On) {
    auto& t = Building.Walls;
    // An index out of range is ignored, which lets the end event unmark even when no wall was
    // picked.
    if (I < 1 || I > t.Count()) return;
    TWallRec r = t[I];
    r.Flags = On ? (r.Flags | kMarked) : (r.Flags & ~kMarked);
    t[I] = r;
}

bool ValidWall(BuildingModel& Building, TCornerStep& U) { return U.Wall() >= 1 && U.Wall() <= Building.Walls.Count(); }

void ToggleCross(TEditorServices& Form, TQPaintBox* Box, TCornerStep& U) {
    TCanvas* c = Form.GetCanvas();
    if (c && Box) DrawCrossMark(*c, *Box, U.Corner().X, U.Corner().Y);
}

// BandShown is 255 while the cross is on the canvas. Without this test a second erase would draw
// the cross again.
void EraseCross(TEditorServices& Form, TQPaintBox* Box, TCornerStep& U) {
    if (U.S.BandShown == 255) ToggleCross(Form, Box, U);
    U.S.BandShown = 0;
}

void FollowPointer(TEditorServices& Form, TQPaintBox* Box, TCornerStep& U, const TPoint2D& P) {
    if (!ValidWall(Form.Building(), U)) return;
    const TWallRec w = Form.Building().Walls[U.Wall()];
    std::array<TPoint2D, 5> o{};
    MemberOutline(w.P1, w.P2, w.Thickness, o, 0, 0);
    size_t best = 0;
    // Only the first four of the five outline points compete; on equal distances the earlier one
    // stays.
    for (size_t k = 1; k < 4; ++k)
        if (Pt_Dist(o[k].X, o[k].Y, P.X, P.Y) < Pt_Dist(o[best].X, o[best].Y, P.X, P.Y)) best = k;
    if (U.S.BandShown == 255 && Pt_Near(o[best], U.Corner())) return;
    EraseCross(Form, Box, U);
    U.Corner() = o[best];
    ToggleCross(Form, Box, U);
    U.S.BandShown = 255;
}

uint8_t PlaceMember(TEditorServices& Form, TQPaintBox* Box, TCornerStep& U, uint8_t Floor) {
    BuildingModel& m = Form.Building();
    if (!ValidWall(Form.Building(), U)) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) return crNothing;
    TPanelCall call;
    call.Caption = "入り隅調整材入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TInsideCornerValues v;
    // Leaving the panel without values keeps the step, the mark and the cross, so the same corner
    // can be tried again.
    if (!panel->ReadInTyo(call, v)) return crNothing;
    const TWallRec w = m.Walls[U.Wall()];
    const double a = Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y);
    TPoint2D p = U.Corner();
    const bool right = Pt_Side(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y, p.X, p.Y) == -1;
    // The corner becomes the member's own point through two shifts, half its Height across the
    // wall and half its Width along it, away from the nearer wall end. With Width 1000 and Height
    // 300 at the P1 end that is 150 across and 500 towards P2.
    p = Polar(p, right ? a + kPi / 2 : a - kPi / 2, v.Member.Height / 2);
    const bool nearerStart = Pt_Dist(p.X, p.Y, w.P2.X, w.P2.Y) > Pt_Dist(p.X, p.Y, w.P1.X, w.P1.Y);
    p = Polar(p, nearerStart ? a : a + kPi, v.Member.Width / 2);
    EraseCross(Form, Box, U);
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec h = m.Hagara[i];
        // A member counts as a duplicate only when place, kind, lower floor and wall all agree.
        // The same spot on another floor or wall is accepted.
        if (Pt_Near(h.P1, p) && h.FrameKind == kKindInsideCorner && h.FloorLo == Floor && h.WallID == w.ID) {
            MarkWall(Form.Building(), U.Wall(), false);
            MessageDlg("重なりがあります", mtError, {mbOK});
            return crStepReset;
        }
    }
    THagaraRec r{};
    r.WallID = w.ID;
    r.OpeningID = -1;
    r.FrameKind = kKindInsideCorner;
    r.SubKind = 0;
    r.FloorLo = Floor;
    r.FloorHi = static_cast<Byte>(Floor + 1);
    r.Angle = RadToDeg10(a);
    r.MatCode1 = v.Member.Material;
    r.MatCode2 = v.Member.WidthCode;
    r.MatCode3 = v.Member.HeightCode;
    r.Width = v.Member.Width;
    r.Depth = v.Member.Height;
    // Both ends share one point, so the record has no length and its direction is held in Angle
    // alone.
    r.P1 = r.P2 = p;
    AddHagara(m, r, false, false, false, false);
    MarkWall(Form.Building(), U.Wall(), false);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t Cmd_InTyoInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                       uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TCornerStep u(InpVar);
    if (Op != cOpInTyo_Inp) return crNothing;
    switch (Event) {
        case ceRestart:
            // The restart draws the cross afresh instead of erasing it, so the shown state is
            // cleared first and set again only when a wall is already picked.
            u.S.BandShown = 0;
            if (u.Step() == 1) {
                ToggleCross(Form, Box, u);
                u.S.BandShown = 255;
            }
            return crNothing;
        case ceEnd: EraseCross(Form, Box, u); MarkWall(Form.Building(), u.Wall(), false); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        if (u.Step() == 1) FollowPointer(Form, Box, u, p);
        return crNothing;
    }
    if (code == 1) {
        if (u.Step() == 1) return PlaceMember(Form, Box, u, Floor);
        if (u.Step() != 0) return crNothing;
        const Integer w = FindNearest_Walls(Form.Building(), p, Floor, {}, Form.PickDistance(), nullptr, {}, {}, 1);
        if (w <= 0) return crNothing;
        u.Wall() = w;
        MarkWall(Form.Building(), w, true);
        u.Step() = 1;
        return crRedraw;
    }
    // Code 3 takes back the wall pick: the mark and the cross go, and the next press picks a wall
    // again.
    if (code == 3 && u.Step() == 1) {
        MarkWall(Form.Building(), u.Wall(), false);
        u.Step() = 0;
        EraseCross(Form, Box, u);
        return crRedraw;
    }
    return crNothing;
}

void InstallInsideCornerCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_InTyoInput", Cmd_InTyoInput); }
