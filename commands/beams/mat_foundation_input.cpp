// A mat foundation (ベタ基礎) entered as a rectangle by two corners.

#include <cmath>

#include "commands/beams/beam_foundation_commands.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/generation/foundation_bases.h"
#include "model/generation/foundation_placement.h"
#include "model/picking/input_snap.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"

namespace {

constexpr double kEps = 1e-4;
const char* const kFloorRefused = "この階には入力できません";
const char* const kOverlap = "重なるベタ基礎があります";

// Before the first corner is fixed only a cross at Pt1 is drawn; afterwards the rectangle and a
// cross at each of the two corners. Drawing again erases, so the caller erases before changing
// Pt1, Pt2 or PointCount.
uint8_t DrawMatFoundationBand(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) return 0;
    DrawCrossMark(*c, *Box, s.Pt1.X, s.Pt1.Y);
    if (s.PointCount == 1) {
        const TPoint2D a = s.Pt1, b = s.Pt2;
        DrawWorldLine(*c, *Box, a.X, a.Y, b.X, a.Y);
        DrawWorldLine(*c, *Box, b.X, a.Y, b.X, b.Y);
        DrawWorldLine(*c, *Box, b.X, b.Y, a.X, b.Y);
        DrawWorldLine(*c, *Box, a.X, b.Y, a.X, a.Y);
        DrawCrossMark(*c, *Box, b.X, b.Y);
    }
    return 255;
}

}  // namespace

// Two rectangles overlap when their centres are closer than the sum of their half sizes in both X
// and Y. Mats that only touch pass: 0 to 400 beside 400 to 1000 has centres 500 apart and half
// sizes 200 + 300 = 500. The corners may come in any order.
bool MatFoundationOverlaps(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2) {
    const auto& mats = Building.BetaKiso;
    const double cx = (P1.X + P2.X) / 2, cy = (P1.Y + P2.Y) / 2;
    const double hx = std::fabs(P2.X - P1.X) / 2, hy = std::fabs(P2.Y - P1.Y) / 2;
    for (int32_t i = 1; i <= mats.Count(); ++i) {
        const TBetaKisoRec b = mats[i];
        const double bx = (b.P1.X + b.P2.X) / 2, by = (b.P1.Y + b.P2.Y) / 2;
        const double bhx = std::fabs(b.P2.X - b.P1.X) / 2, bhy = std::fabs(b.P2.Y - b.P1.Y) / 2;
        if (LessEps(std::fabs(cx - bx), hx + bhx, kEps) && LessEps(std::fabs(cy - by), hy + bhy, kEps)) return true;
    }
    return false;
}

TBetaKisoRec MatFoundationRecord(const TMatFoundationValues& V, const TPoint2D& P1, const TPoint2D& P2) {
    TBetaKisoRec r{};
    r.Name = V.Fugo;
    r.Attr30 = V.Concrete;
    // The underside's level as entered and the thickness negated, as the
    // record keeps them (MatTopLevel).
    r.ZTop = V.Depth;
    r.ZBottomAdd = -V.Thickness;
    r.Attr50 = V.TopCover;
    r.Attr58 = V.BottomCover;
    // The order is fixed by position: centre bars in X and Y, then edge bars in X and Y.
    const TBetaKisoCode codes[4] = {{V.XCentreBar, V.XCentrePitch},
                                    {V.YCentreBar, V.YCentrePitch},
                                    {V.XEdgeBar, V.XEdgePitch},
                                    {V.YEdgeBar, V.YEdgePitch}};
    for (size_t i = 0; i < 4; ++i) r.Codes.set(i, codes[i]);
    r.Attr114 = V.LiveLoad ? 1 : 0;
    r.Attr115 = V.Use;
    r.P1 = P1;
    r.P2 = P2;
    return r;
}

// The first click fixes one corner, the second checks the rectangle, asks for the values and adds
// the record. Refusals and a cancelled panel at the second click keep the first corner, so another
// second corner can be tried.
uint8_t Cmd_MatFoundationRect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                              uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    auto erase = [&] {
        if (s.BandShown == 255) DrawMatFoundationBand(Form, Box, InpVar);
        s.BandShown = 0;
    };
    auto draw = [&] { s.BandShown = DrawMatFoundationBand(Form, Box, InpVar); };
    if (Event == ceRestart) {
        erase();
        draw();
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D cursor, p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, cursor);
    SnapInputPoint(Form.Building(), cursor, true, p);
    // Until a corner is fixed the pointer moves Pt1, after that Pt2.
    TPoint2D& moving = s.PointCount == 0 ? s.Pt1 : s.Pt2;
    switch (code) {
        case 0:
            // A band that is not shown is drawn even when the pointer has not moved; the first
            // click relies on this.
            if (!Pt_IsNear(p, moving) || s.BandShown == 0) {
                erase();
                moving = p;
                draw();
            }
            return crNothing;
        case 1:
        case 9:
            break;
        case 3:
            if (s.PointCount == 1) {
                erase();
                s.PointCount = 0;
                // Back at the first step the cross follows the pointer again, so it starts from
                // the present position and not from the dropped corner.
                s.Pt1 = p;
                draw();
            }
            return crNothing;
        default:
            return crNothing;
    }
    if (s.PointCount == 0) {
        if (Floor > 1) {
            MessageDlg(kFloorRefused, mtInformation, {mbOK});
            return crNothing;
        }
        erase();
        // Pt2 starts on Pt1 so that the band begins with no size. It is left erased here, and the
        // next move draws it.
        s.Pt1 = p;
        s.Pt2 = p;
        s.PointCount = 1;
        return crNothing;
    }
    // A rectangle without width or height is ignored without a message.
    if (EqualEps(s.Pt1.X, p.X, kEps) || EqualEps(s.Pt1.Y, p.Y, kEps)) return crNothing;
    // Tested again because the storey is passed in with each event and may differ from the one at
    // the first click.
    if (Floor > 1) {
        MessageDlg(kFloorRefused, mtInformation, {mbOK});
        return crNothing;
    }
    if (MatFoundationOverlaps(Form.Building(), s.Pt1, p)) {
        MessageDlg(kOverlap, mtInformation, {mbOK});
        return crNothing;
    }
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    TMatFoundationValues v;
    TPanelCall call;
    call.Caption = "ベタ基礎の入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    if (!panel->ReadFnbInp(call, v)) return crNothing;
    // The band on screen was drawn with the old Pt2, so it is erased before the clicked corner is
    // stored.
    erase();
    s.Pt2 = p;
    AddMatFoundationRec(Form.Building(), MatFoundationRecord(v, s.Pt1, s.Pt2));
    // Runs after the record is added so that the new mat is in the model it works on.
    UpdateFoundationPostBases(Form.Building());
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}
