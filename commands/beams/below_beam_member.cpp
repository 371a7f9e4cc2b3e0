// A member fixed under a beam (合わせ梁): the beam, a column under it and a
// second column picked, the side chosen with the cursor.

#include <array>
#include <cmath>

#include "commands/beams/beam_foundation_commands.h"
#include "commands/lines/horizontal_member_input.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/generation/beam_placement.h"
#include "model/outlines/member_pair.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"

namespace {

constexpr double kEps = 1e-4;
// The cursor zone, in screen pixels, in which the member is centred between the columns.
constexpr double kSideBandPixels = 20;

Integer ColumnOfsID(BuildingModel& Building, Integer Index) {
    return OfsBaseValue(kBaseColumn) + Building.Columns[Index].ID;
}

// Sets the mark straight in the record, with no redraw of its own; callers return crRedraw to show
// it. An index outside the table is ignored.
void MarkColumn(BuildingModel& Building, Integer Index, bool On) {
    if (Index > 0 && Index <= Building.Columns.Count()) Building.Columns[Index].Mark = On ? 1 : 0;
}
void MarkBeam(BuildingModel& Building, Integer Index, bool On) {
    if (Index > 0 && Index <= Building.Beams.Count()) Building.Beams[Index].Mark = On ? 1 : 0;
}

// Draws only once the beam and both columns are picked. A second call with the same side takes the
// arrow off again, which is how the command erases it.
uint8_t DrawDoubledBeamArrow(TEditorServices& Form, TQPaintBox* Box, TInpVar& InpVar) {
    TStepFields s(InpVar);
    TCanvas* c = Form.GetCanvas();
    if (s.PointCount != 3 || !c || !Box) return 0;
    const int side = s.Side < -1 ? -1 : (s.Side > 1 ? 1 : s.Side);
    const TSegment2D l = s.SideLine(side);
    DrawWorldLine(*c, *Box, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y);
    DrawArrowHead(*c, *Box, l.P1, l.P2, false);
    return 255;
}

// The column must stand under the beam: near its line and within its length.
bool StandsUnder(const TBeamRec& B, const TColmRec& C) {
    const TSegment2D l = B.Line;
    const double toLine = Pt_LineDistRound(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, C.Pos.X, C.Pos.Y);
    // The column centre may lie off the beam's line by half the beam's width, cut to a whole
    // number: 52 for a width of 105.
    if (!LessEps(toLine, std::trunc(B.Width / 2), kEps)) return false;
    const double diag = std::nearbyint(std::hypot(C.Width, C.Depth));
    const double toSeg = DistancePointSegment(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, C.Pos.X, C.Pos.Y);
    // This test limits the position along the beam. The centre may pass the beam's end by half the
    // column's diagonal: a 105 x 105 column has a diagonal of 148.49, rounded to 148, so 74 is
    // allowed.
    return LessEps(toSeg, std::trunc(diag / 2), kEps);
}

// A point exactly on the line counts as +1. The centred side 0 is not decided here but by the
// caller's pixel zone.
int SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double c = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    return c >= 0 ? 1 : -1;
}

// Reads the panel, clears the marks, moves the chosen side line to the member's centre, works out
// its height from the beam above and hands it to PlaceBeam. A missing panel, a stale beam index or
// a refused panel changes nothing in the model.
uint8_t Complete(TEditorServices& Form, uint8_t Floor, TStepFields& S) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    BuildingModel& m = Form.Building();
    if (S.Pick1 < 1 || S.Pick1 > m.Beams.Count()) return crNothing;
    TBelowBeamValues v;
    v.Level = Floor;
    TPanelCall call;
    call.Caption = "合わせ梁の入力";
    call.Silent = Form.IsContinuous();
    const TPoint at = Form.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    if (!panel->ReadBmdInp(call, v)) return crNothing;
    // A copy, so that the beam's lines, floor and depth stay at hand while PlaceBeam works on the
    // same model.
    const TBeamRec beam = m.Beams[S.Pick1];
    MarkBeam(Form.Building(), S.Pick1, false);
    // Clears the mark of every column, not only of the two picked.
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) m.Columns[i].Mark = 0;
    const int side = S.Side < -1 ? -1 : (S.Side > 1 ? 1 : S.Side);
    TSegment2D l = S.SideLine(side);
    if (side != 0) {
        // Turned -90 degrees from the line: towards the centre line for side +1.
        const double d = side * std::trunc(v.Member.Width / 2);
        const double len = std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y);
        if (len > 0) {
            // The shift is half the member's width, cut to a whole number. For a line along +X,
            // width 105 and side +1 it is (0, -52); side -1 gives (0, 52).
            const double nx = (l.P2.Y - l.P1.Y) / len * d, ny = -(l.P2.X - l.P1.X) / len * d;
            l = {{l.P1.X + nx, l.P1.Y + ny}, {l.P2.X + nx, l.P2.Y + ny}};
        }
    }
    // The beam's top at the member's start, the member under its underside.
    TBuzaiInfoRec info{};
    GetMemberInfo(m, OfsBaseValue(kBaseBeam) + beam.ID, info);
    // Interpolated between the beam's two end heights at the member's start point, so a sloping
    // beam gives its height there and not at its own end.
    const double top = InterpolateAlongSegment(info.P1.X, info.P1.Y, info.ZTopS, info.P2.X, info.P2.Y, info.ZTopE,
                                               l.P1.X, l.P1.Y);
    // With a top of 3000, a beam depth of 240 and a distance of 30 the level is 2730. PlaceBeam
    // gets it relative to the beam's storey: -170 when that storey lies at 2900.
    const double level = top - (beam.Depth + v.Distance);
    const Integer n = PlaceBeam(m, kKindBeam, TElementKindSet{1}, l.P1, l.P2, beam.Line2.P1, beam.Line2.P2,
                                v.Member.Material, v.Member.WidthCode, v.Member.HeightCode, 0, beam.Floor,
                                v.Member.Width, v.Member.Height, level - m.LevelHeight(beam.Floor), 0, 0, 0);
    // Nothing placed: the step is reset, and continuous input is not switched on.
    if (n <= 0) {
        MessageDlg(cNotPlacedMessage, mtInformation, {mbOK});
        return crStepReset;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// PointCount leads through the picks: 0 the beam, 1 the column under it, 2 the second column, 3
// the side. Pick1 holds the beam, Pick2 and Pick3 the columns; the click at 3 goes to Complete.
uint8_t Cmd_BelowBeamMemberInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                 uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    BuildingModel& m = Form.Building();
    auto erase = [&] {
        if (s.BandShown == 255) DrawDoubledBeamArrow(Form, Box, InpVar);
        s.BandShown = 0;
    };
    auto draw = [&] { s.BandShown = DrawDoubledBeamArrow(Form, Box, InpVar); };
    switch (Event) {
        case ceRestart:
            draw();
            return crNothing;
        case ceCandidatePicked:
            if (s.PointCount == 0) {
                // The choice from the candidate popup joins the same path as a direct click by
                // posting ceIndexPicked.
                s.Pick1 = s.PickTag;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        case ceIndexPicked: {
            if (s.PointCount != 0) return crNothing;
            // Until here Pick1 holds an element address; from here on it holds the index in the
            // beam table. The range check drops an address that no longer leads to a beam.
            const Integer index = ResolveMemberId(m, s.Pick1) - OfsBaseValue(kBaseBeam);
            if (index < 1 || index > m.Beams.Count()) return crNothing;
            s.Pick1 = index;
            MarkBeam(Form.Building(), index, true);
            s.PointCount = 1;
            return crRedraw;
        }
        default:
            break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code == 0) {
        // Both column picks are tested because they index the column table just below.
        if (Event != ceMove || s.PointCount != 3 || s.Pick2 < 1 || s.Pick3 < 1) return crNothing;
        const TPoint2D a = m.Columns[s.Pick2].Pos, b = m.Columns[s.Pick3].Pos;
        const double band = Box ? Box->PixelToWorldLen(kSideBandPixels) : 0;
        const double d = std::fabs(Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, p.X, p.Y));
        const int k = GreaterEps(d, band, kEps) ? SideOf(a, b, p) : 0;
        if (k != s.Side) {
            // The arrow is erased with the old side still set, as it has to be drawn again on the
            // same line to vanish.
            erase();
            s.Side = k;
            draw();
        }
        return crNothing;
    }
    // Steps back one pick at a time, clearing only the mark that belongs to the pick given up.
    if (code == 3) {
        switch (s.PointCount) {
            case 1:
                MarkBeam(Form.Building(), s.Pick1, false);
                s.PointCount = 0;
                return crRedraw;
            case 2:
                MarkColumn(Form.Building(), s.Pick2, false);
                s.PointCount = 1;
                return crRedraw;
            case 3:
                // Must run before PointCount leaves 3, the only count at which the arrow is drawn.
                erase();
                MarkColumn(Form.Building(), s.Pick3, false);
                s.PointCount = 2;
                return crRedraw;
            default:
                return crNothing;
        }
    }
    if (code != 1 && code != 9) return crNothing;
    switch (s.PointCount) {
        case 0: {
            Byte side = 0;
            const Integer id = PickElementAt(m, true, true, p, Form.PickDistance(), {Form.OpElementKind()}, side,
                                             nullptr, nullptr, false);
            if (id == 0) return crNothing;
            s.Pick1 = id;
            // The address is not used at once: the posted event resolves it, marks the beam and
            // moves to the next step.
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        case 1: {
            const Integer c = FindNearest_Columns(m, p, Floor, 2, Form.PickDistance(), 0);
            if (c <= 0 || s.Pick1 < 1 || s.Pick1 > m.Beams.Count()) return crNothing;
            // Only the first column has to stand under the beam; the second one just has to form a
            // pair with it.
            if (!StandsUnder(m.Beams[s.Pick1], m.Columns[c])) return crNothing;
            s.Pick2 = c;
            s.Pt1 = m.Columns[c].Pos;
            MarkColumn(Form.Building(), c, true);
            s.BandShown = 0;
            s.PointCount = 2;
            return crRedraw;
        }
        case 2: {
            const Integer c = FindNearest_Columns(m, p, Floor, 2, Form.PickDistance(), 0);
            if (c <= 0) return crNothing;
            std::array<TSegment2D, 3> lines{};
            lines[1] = {m.Columns[s.Pick2].Pos, m.Columns[c].Pos};
            // The centre line is set in slot 1 beforehand; the side lines come from slots 0 and 2.
            // If there is no pair, the step stays at the second column.
            if (!MemberPairPolygon(m, ColumnOfsID(Form.Building(), s.Pick2), ColumnOfsID(Form.Building(), c), lines, 2))
                return crNothing;
            for (int i = -1; i <= 1; ++i) s.SetSideLine(i, lines[static_cast<size_t>(i + 1)]);
            // The arrow starts on side -1 until a cursor move selects another side.
            s.Side = -1;
            s.Pick3 = c;
            MarkColumn(Form.Building(), c, true);
            s.PointCount = 3;
            return crRedraw;  // the redraw's event 7 draws the arrow
        }
        case 3:
            if (s.Pick3 == 0) return crNothing;
            erase();
            return Complete(Form, Floor, s);
        default:
            return crNothing;
    }
}
