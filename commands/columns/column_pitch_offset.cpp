// Columns from existing columns: at a pitch between two of them, or a copy
// of one at a distance in the direction the cursor points to.

#include "commands/columns/column_pitch_offset.h"

#include <cmath>
#include <vector>

#include "commands/support/wall_column_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/edits/marked_deletes.h"
#include "model/generation/column_placement.h"
#include "model/generation/wall_framing.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/picking/input_snap.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "model/access/member_type_codes.h"

namespace {

// Tolerance for comparing angles in tenths of a degree.
constexpr double kEps = 1e-4;
constexpr double kPi = 3.14159265358979323846;
const char* const kFloorRefused = "この階には入力できません";

// The 1-based index of the column at the point, 0 when none.
Integer ColumnAt(TEditorServices& Form, const TPoint2D& P) {
    // The picker returns an element address. It is resolved, reduced by the column base and
    // checked against the table, so callers get either a usable index or 0.
    Byte side = 0;
    const Integer ofs = PickElementAt(Form.Building(), false, true, P, Form.PickDistance(), {kKindColumn}, side,
                                      nullptr, nullptr, false);
    if (ofs <= 0) return 0;
    const Integer i = ResolveMemberId(Form.Building(), ofs) - OfsBaseValue(kBaseColumn);
    return i >= 1 && i <= Form.Building().Columns.Count() ? i : 0;
}

// Writes the mark directly into the record; an index outside the table, such as an unset pick, is
// ignored.
void Select(BuildingModel& Building, Integer Column, Byte On) {
    if (Column >= 1 && Column <= Building.Columns.Count()) Building.Columns[Column].Mark = On;
}

// Takes radians, while records store tenths of a degree, so callers multiply by pi / 1800 first. A
// negative distance goes the opposite way.
TPoint2D Polar(const TPoint2D& P, double D, double Radians) {
    return {P.X + D * std::cos(Radians), P.Y + D * std::sin(Radians)};
}

// Runs after the second pick: asks for the pitch, then for the column data, and places columns
// from the first pick towards the second.
uint8_t PitchPlacement(TEditorServices& Form, uint8_t Floor, TStepFields& S) {
    TPF301Reader* panel = PlanPanelOf(Form);
    TColumnOffsetValues pitch;
    pitch.ShowBase = true;
    const TPageLevel level = CurrentPageLevel(Form, Floor);
    TColumnInputValues v;
    v.Layer = level.Record;
    TPanelCall ofsCall = CommandPanelCall(Form, "柱ピッチの入力");
    ofsCall.Silent = false;
    TPanelCall inpCall = CommandPanelCall(Form, "柱の入力");
    inpCall.Silent = false;
    // The conditions are evaluated in this order, so the column page opens only after the pitch
    // page was accepted, and the section sizes are tested only on values that were read.
    if (!panel || !panel->ReadClmOfs(ofsCall, pitch) || !panel->ReadClmInp(inpCall, v) ||
        SectionSizesRefused(v.Member.WidthCode, v.Member.HeightCode, "柱", "柱の入力")) {
        // Only the second pick is undone. PointCount stays 1 and the first column stays marked, so
        // the user can choose another end.
        Select(Form.Building(), S.Pick2, 0);
        return crRedraw;
    }
    // The sign of the pitch has no meaning, because the direction always runs from the first
    // column to the second.
    const double p = std::fabs(pitch.Distance);
    TPoint2D a = Form.Building().Columns[S.Pick1].Pos, b = Form.Building().Columns[S.Pick2].Pos;
    // With this choice the pitch is measured between the snapped points near the columns instead
    // of their own positions. Both ends are snapped, so that angle and length belong to the same
    // line.
    if (pitch.Base == 1) {
        TPoint2D q;
        SnapInputPointEx(Form.Building(), a, 0, -1, q, false);
        a = q;
        SnapInputPointEx(Form.Building(), b, 0, -1, q, false);
        b = q;
    }
    if (p > 0) {
        const double angle = std::atan2(b.Y - a.Y, b.X - a.X);
        const double d = std::hypot(b.X - a.X, b.Y - a.Y);
        // The number of whole pitches that fit: 300000 at a pitch of 91000 gives 3, with columns
        // at 91000, 182000 and 273000. The tolerance keeps a length that is a hair short of an
        // exact multiple from losing its last position.
        const int32_t n = DivTol(d, p, 1e-11);
        // Counting starts at 1 because the first column already stands at distance 0.
        for (int32_t k = 1; k <= n; ++k) {
            const TPoint2D q = Polar(a, k * p, angle);
            // A refused position (its own message) does not stop the others.
            PlaceColumnFromPanel(Form.Building(), v, level.Level, {q.X + v.MoveX, q.Y + v.MoveY}, q);
        }
    }
    S.PointCount = 0;
    // Takes the marks off both picked columns; together with the count of 0, the next click starts
    // a new pair.
    ClearSelect_Columns(Form.Building());
    return crModelChanged;
}

}  // namespace

// Collects two different columns in two clicks and hands them to PitchPlacement. Between the
// clicks the first pick is kept in the input variables, with PointCount telling which click comes
// next.
uint8_t Cmd_ColumnPitchInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown) {
    (void)Shift;
    (void)Op;
    (void)BandShown;
    if (Event < cePress || Event > ceRelease) return crNothing;
    TStepFields S(InpVar);
    TPoint2D at;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, at);
    // Cancelling releases the first column; with nothing picked there is nothing to undo.
    if (code == 3) {
        if (S.PointCount != 1) return crNothing;
        S.PointCount = 0;
        Select(Form.Building(), S.Pick1, 0);
        return crRedraw;
    }
    if (code != 1 && code != 9) return crNothing;
    // The level above the top storey can be shown but takes no columns. The test comes after the
    // cancel branch, so a pick can still be released there.
    if (Floor > Form.Building().StoreyCount()) {
        ShowMessage(kFloorRefused);
        return crNothing;
    }
    const Integer c = ColumnAt(Form, at);
    if (c == 0) return crNothing;
    if (S.PointCount == 0) {
        Select(Form.Building(), c, 1);
        S.Pick1 = c;
        S.PointCount = 1;
        return crRedraw;
    }
    // Clicking the first column again is ignored, since a pair needs two positions to give a
    // direction and a length.
    if (S.PointCount != 1 || c == S.Pick1) return crNothing;
    Select(Form.Building(), c, 1);
    S.Pick2 = c;
    return PitchPlacement(Form, Floor, S);
}

// Gives the quarter turn, 0 to 3, nearest to the cursor, counted from the column's own angle in
// tenths of a degree. For angle 0 and a cursor at 80 degrees, 800 + 450 over 900 gives 1.
uint8_t ColumnDirectionCode(const TPoint2D& Pos, double Angle, const TPoint2D& Cursor) {
    double a = std::atan2(Cursor.Y - Pos.Y, Cursor.X - Pos.X) * 1800.0 / kPi;
    if (a < 0) a += 3600;
    double d = a - Angle;
    // Brings the difference into one positive turn. A column at 900 with the cursor at 0 gives
    // -900, which becomes 2700 and then code 3.
    if (LessEps(d, 0, kEps)) d += 3600;
    // Adding 450 puts the limits halfway between the directions, so a cursor at 350 degrees gives
    // 4, which wraps to 0. The second modulo keeps the code in range even if the difference was
    // still negative.
    return static_cast<uint8_t>(((DivTol(d + 450, 900, 1e-11) % 4) + 4) % 4);
}

namespace {

// Copies one column in a direction chosen with the cursor. A first click stores an address and
// posts ceIndexPicked, which turns it into an index, marks the column and shows the arrow; a
// second click asks for the distance and places the copy. The object lives for one event, so all
// progress is kept in the step fields.
class TColumnOffset {
public:
    TColumnOffset(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) : F(Form), B(Box), S(V) {}

    uint8_t Mouse(uint8_t Event) {
        TPoint2D at;
        const int32_t code = F.PaintBoxBandRect(B, Event, 0, at);
        // Stored on every mouse event, because ceIndexPicked arrives later without a cursor
        // position and still needs one for the first arrow.
        S.Pt3 = at;  // the cursor, for the direction at the pick
        if (code == 0 && Event == ceMove && S.PointCount == 1) {
            const uint8_t k = ColumnDirectionCode(Column().Pos, Column().Angle, at);
            // The arrow is redrawn only when the quarter turn changes. Erase must run before Side
            // is replaced, because it repeats the old drawing.
            if (k != S.Side) {
                Erase();
                S.Side = k;
                Draw();
            }
            return crNothing;
        }
        if (code == 3 && S.PointCount == 1) {
            Erase();
            S.PointCount = 0;
            Select(F.Building(), S.Pick1, 0);
            return crRedraw;
        }
        if (code != 1 && code != 9) return crNothing;
        if (S.PointCount == 0) {
            Byte side = 0;
            const Integer ofs = PickElementAt(F.Building(), false, true, at, F.PickDistance(), {kKindColumn}, side,
                                              nullptr, nullptr, false);
            if (ofs <= 0) return crNothing;
            // Holds an element address only until ceIndexPicked replaces it with a table index;
            // PointCount 0 or 1 tells which of the two it is.
            S.Pick1 = ofs;
            F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        return Copy();
    }

    uint8_t Other(uint8_t Event) {
        switch (Event) {
            case ceCandidatePicked:
                // A choice from the candidate list is accepted only before a pick and then follows
                // the same path as a click.
                if (S.PointCount == 0) {
                    S.Pick1 = S.PickTag;
                    F.PostCommandEvent(ceIndexPicked);
                }
                return crNothing;
            case ceIndexPicked: {
                if (S.PointCount != 0) return crNothing;
                const Integer i = ResolveMemberId(F.Building(), S.Pick1) - OfsBaseValue(kBaseColumn);
                // An address of another kind, or of a record that is gone, falls outside the
                // column range and leaves the step at 0.
                if (i < 1 || i > F.Building().Columns.Count()) return crNothing;
                Select(F.Building(), i, 1);
                S.Pick1 = i;
                const TColmRec c = F.Building().Columns[i];
                const double h = std::trunc(F.GridModule() / 2);
                // The four possible arrow tips, each a quarter turn further and half a grid module
                // from the column. A module of 91000 puts them 45500 away. They must be filled
                // before Draw, which picks one by Side.
                for (int k = 0; k < 4; ++k) S.Vertices[static_cast<size_t>(k)] = Polar(c.Pos, h, (c.Angle + k * 900) * kPi / 1800);
                S.Side = ColumnDirectionCode(c.Pos, c.Angle, S.Pt3);
                S.PointCount = 1;
                Draw();
                return crRedraw;
            }
            case ceRestart:
                if (S.PointCount == 1) Draw();
                return crNothing;
            default:
                return crNothing;
        }
    }

private:
    // Valid only at step 1, when Pick1 is an index. It returns a copy, so changes to it do not
    // reach the table.
    TColmRec Column() const { return F.Building().Columns[S.Pick1]; }

    void Draw() {
        TCanvas* canvas = F.GetCanvas();
        // When nothing can be drawn the state is set to 0, so that a later Erase does not paint an
        // arrow that was never there.
        if (!canvas || !B || S.PointCount != 1) {
            S.BandShown = 0;
            return;
        }
        const TPoint2D from = Column().Pos, to = S.Vertices[static_cast<size_t>(S.Side & 3)];
        DrawWorldLine(*canvas, *B, from.X, from.Y, to.X, to.Y);
        DrawArrowHead(*canvas, *B, from, to, false);
        S.BandShown = 255;
    }
    void Erase() {
        // Drawing the same arrow again removes it; the column, the tips and Side must still be
        // those it was drawn with.
        if (S.BandShown == 255) Draw();
        S.BandShown = 0;
    }

    uint8_t Copy() {
        TPF301Reader* panel = PlanPanelOf(F);
        if (!panel) return crNothing;
        TColumnOffsetValues v;
        TPanelCall call = CommandPanelCall(F, "柱の入力");
        call.Silent = false;
        // Cancelling the page keeps the arrow and the pick, so the next click asks again.
        if (!panel->ReadClmOfs(call, v)) return crNothing;
        Erase();
        Select(F.Building(), S.Pick1, 0);
        const TColmRec c = Column();
        // The arrow alone decides the direction, so a negative entry is treated like a positive
        // one.
        const double d = std::fabs(v.Distance);
        const double a = (c.Angle + S.Side * 900) * kPi / 1800;
        // The reference point moves by the same vector as the column and so keeps its offset.
        // Angle 0, Side 1 and a distance of 91000 shift both by 91000 in Y.
        const TPoint2D pos = Polar(c.Pos, d, a), ref = Polar(c.RefPoint, d, a);
        // The copy is placed as a new column from the source's section, floors, offsets and
        // finish. End flags are reduced to 0 or 1, and bit 25 of the flags is passed on as a yes
        // or no.
        PlaceColumnOrStrut(F.Building(), F.Building().Columns.Count(), pos, ref, c.MatCode1, c.MatCode2, c.MatCode3,
                           c.Width, c.Depth, c.Angle, c.ColmType, c.FloorLo, c.FloorHi, c.EndFlags1 != 0 ? 1 : 0,
                           c.EndFlags2 != 0 ? 1 : 0, c.Z1, c.Z2, c.Finish, c.Attr132, c.Attr133,
                           static_cast<Integer>(c.Exposure), c.Attr150, c.Attr151, (c.Flags & (1u << 25)) != 0);
        F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    TEditorServices& F;
    TQPaintBox* B;
    TStepFields S;
};

}  // namespace

// Tells which of the two ways along its line a stud should go, as 0 or 1. Angles up to 900 have
// the ways swapped, and the same test appears where the arrow tips and the distance are computed;
// all three must change together or the stud moves against the arrow.
uint8_t StudDirectionCode(const TPoint2D& Pos, double Angle, const TPoint2D& Cursor) {
    double a = std::atan2(Cursor.Y - Pos.Y, Cursor.X - Pos.X) * 1800.0 / kPi;
    if (a < 0) a += 3600;
    // The first candidate lies along the angle, or opposite it once swapped.
    const double first = LessEqEps(Angle, 900, kEps) ? Angle + 1800 : Angle;
    // For angle 0 the first way is 1800. A cursor on the left gives a difference of 0, which
    // becomes 3600 and code 0; one on the right gives -1800, then 1800 and code 1.
    double d = std::fmod(a - first, 3600.0);
    if (LessEps(d, 0, kEps)) d += 3600;
    // Within 90 degrees of the first way the code is 0; a cursor exactly at right angles to the
    // line falls to 1.
    return LessEps(d, 900, kEps) || GreaterEps(d, 2700, kEps) ? 0 : 1;
}

// Tests whether a stud of this size can stand at the point without touching another of the same
// kind in the same wall. Studs of other walls and other frame kinds are not considered.
bool StudPositionFree(const BuildingModel& Building, Integer Stud, const TPoint2D& P, Byte Kind, double Angle,
                      double Depth, double Width, Integer WallID) {
    const BuildingModel& m = Building;
    TPoint2D mine[5];
    PointMemberOutline(P, mine, Width, Depth, Angle);
    for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
        // The moving stud still stands at its old place and must not block a short move.
        if (i == Stud) continue;
        const THagaraRec h = m.Hagara[i];
        if (h.FrameKind != Kind || h.WallID != WallID) continue;
        // Two studs at the same point are refused at once, without comparing their outlines.
        if (Pt_Near(h.P1, P)) return false;
        TPoint2D other[5];
        PointMemberOutline(h.P1, other, h.Width, h.Depth, h.Angle);
        if (Poly_Overlap(mine, 5, other, 5) != 0) return false;
    }
    return true;
}

namespace {

// Handles copying a stud, moving it by an amount and moving it freely. The mouse part finds the
// target and stores it in BasePoint, then posts ceConfirm; Finish alone changes the model. Until
// then the picked stud carries a mark bit and PointCount is 1.
class TStudOffset {
public:
    TStudOffset(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) : F(Form), B(Box), Op(Op), S(V) {}

    uint8_t Mouse(uint8_t Event) {
        TPoint2D at;
        const int32_t code = F.PaintBoxBandRect(B, Event, 0, at);
        S.Pt3 = at;
        if (code == 0 && Event == ceMove && S.PointCount == 1) {
            if (Op == cOpMaba_MoveM) {
                TPoint2D p;
                SnapInputPoint(F.Building(), at, true, p);
                // The cross is redrawn when the snapped point changes, and also when none is shown
                // yet, which is the case right after the pick.
                if (!Pt_IsNear(p, S.Pt1) || S.BandShown == 0) {
                    Erase();
                    S.Pt1 = p;
                    Draw();
                }
                return crNothing;
            }
            const uint8_t k = StudDirectionCode(Stud().P1, Stud().Angle, at);
            if (k != S.Side) {
                Erase();
                S.Side = k;
                Draw();
            }
            return crNothing;
        }
        if (code == 3 && S.PointCount == 1) {
            Erase();
            S.PointCount = 0;
            Unmark();
            return crRedraw;
        }
        if (code != 1 && code != 9) return crNothing;
        if (S.PointCount == 0) {
            Byte side = 0;
            const Integer ofs = PickElementAt(F.Building(), false, true, at, F.PickDistance(), PickKinds(), side,
                                              nullptr, nullptr, false);
            if (ofs <= 0) return crNothing;
            S.Pick1 = ofs;
            F.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        if (Op == cOpMaba_MoveM) {
            // The free move needs no page: the snapped point under the cross is the target.
            S.BasePoint = S.Pt1;
            F.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        TPF301Reader* panel = PlanPanelOf(F);
        if (!panel) return crNothing;
        TMoveAmountValues v;
        TPanelCall call = CommandPanelCall(F, Op == cOpMaba_Ofs ? "間柱入力" : "間柱移動");
        call.Silent = false;
        // After a cancelled page the stud stays picked and the arrow stays visible.
        if (!panel->ReadGneMov(call, v)) return crNothing;
        Erase();
        const THagaraRec h = Stud();
        double d = std::fabs(v.Amount);
        // Turns the way round for angles up to 900, in step with the swapped arrow tips. With
        // angle 0, Side 0 and an amount of 5000, the target lies 5000 towards negative X, where
        // the arrow points.
        if (LessEqEps(h.Angle, 900, kEps)) d = -d;
        S.BasePoint = Polar(h.P1, d, (h.Angle + S.Side * 1800) * kPi / 1800);
        F.PostCommandEvent(ceConfirm);
        return crNothing;
    }

    uint8_t Other(uint8_t Event) {
        switch (Event) {
            case ceCandidatePicked:
                if (S.PointCount == 0) {
                    S.Pick1 = S.PickTag;
                    F.PostCommandEvent(ceIndexPicked);
                }
                return crNothing;
            case ceIndexPicked: {
                if (S.PointCount != 0) return crNothing;
                const Integer i = ResolveMemberId(F.Building(), S.Pick1) - OfsBaseValue(kBaseHagara);
                BuildingModel& m = F.Building();
                if (i < 1 || i > m.Hagara.Count()) return crNothing;
                const THagaraRec h = m.Hagara[i];
                // The same table holds braces and other framing, so the kind is tested here even
                // though the picker already filters; a pick can also come from the candidate list.
                if (h.FrameKind != kFrameMabashira && h.FrameKind != kFrameKirizumaMabashira) return crNothing;
                // Only the bit of value 2 is set, so the stud's other flags survive the selection.
                m.Hagara[i].Flags = h.Flags | 2u;
                S.Pick1 = i;
                S.PointCount = 1;
                if (Op == cOpMaba_MoveM) {
                    // Nothing is drawn before the cursor moves; this resets the band state so that
                    // the first movement draws the cross.
                    Erase();
                } else {
                    const double half = std::trunc(F.GridModule() / 2);
                    S.Vertices[0] = Polar(h.P1, half, h.Angle * kPi / 1800);
                    S.Vertices[1] = Polar(h.P1, half, (h.Angle + 1800) * kPi / 1800);
                    // Swaps the tips so that index 0 is the way StudDirectionCode calls 0.
                    if (LessEqEps(h.Angle, 900, kEps)) std::swap(S.Vertices[0], S.Vertices[1]);
                    S.Side = StudDirectionCode(h.P1, h.Angle, S.Pt3);
                    Draw();
                }
                return crRedraw;
            }
            case ceConfirm:
                // A confirmation without a picked stud is ignored, as Finish would read a record
                // through an unset index.
                return S.PointCount == 1 ? Finish() : uint8_t{crNothing};
            case ceRestart:
                if (S.PointCount == 1 && Op != cOpMaba_MoveM) Draw();
                return crNothing;
            default:
                return crNothing;
        }
    }

private:
    // The element kind the operation was started for, else any stud.
    std::vector<Byte> PickKinds() const {
        if (F.OpElementKind() != 0) return {F.OpElementKind()};
        return {kKindMabashira, kKindKirizumaMabashira};
    }
    THagaraRec Stud() const { return F.Building().Hagara[S.Pick1]; }
    void Unmark() {
        // Clears only the mark bit and does nothing when the pick is outside the table.
        BuildingModel& m = F.Building();
        if (S.Pick1 >= 1 && S.Pick1 <= m.Hagara.Count()) m.Hagara[S.Pick1].Flags = m.Hagara[S.Pick1].Flags & ~2u;
    }

    void Draw() {
        TCanvas* canvas = F.GetCanvas();
        if (!canvas || !B || S.PointCount != 1) {
            S.BandShown = 0;
            return;
        }
        if (Op == cOpMaba_MoveM) {
            DrawCrossMark(*canvas, *B, S.Pt1.X, S.Pt1.Y);
        } else {
            // Side has two values here, so masking with 1 keeps the index within the two tips that
            // were filled.
            const TPoint2D from = Stud().P1, to = S.Vertices[static_cast<size_t>(S.Side & 1)];
            DrawWorldLine(*canvas, *B, from.X, from.Y, to.X, to.Y);
            DrawArrowHead(*canvas, *B, from, to, false);
        }
        S.BandShown = 255;
    }
    void Erase() {
        if (S.BandShown == 255) Draw();
        S.BandShown = 0;
    }

    uint8_t Finish() {
        // The mark is cleared before the record is read, so neither the copied nor the moved stud
        // carries the mark bit on.
        Unmark();
        const THagaraRec h = Stud();
        const Integer wi = FindWallIndexByID(F.Building(), h.WallID);
        // A stud whose wall cannot be found has nothing to be placed in or tested against; only
        // the redraw is asked for.
        if (wi < 1) return crRedraw;
        const TWallRec w = F.Building().Walls[wi];
        if (Op == cOpMaba_Ofs) {
            // The run starts and ends at the target and takes kind, material and section from the
            // source stud. Four of its flag bits are handed over as 0 or 255.
            PlaceStudRun(F.Building(), wi, h.FrameKind, S.BasePoint, S.BasePoint, F.GridModule(), h.MatCode1, h.MatCode2,
                         h.MatCode3, h.Width, h.Depth, (h.Flags & 0x800u) ? 255 : 0, (h.Flags & 0x1000u) ? 255 : 0,
                         (h.Flags & 0x2000u) ? 255 : 0, (h.Flags & 0x4000u) ? 255 : 0, true);
        } else {
            // The stud stays strictly inside its wall and clear of the others.
            const double len = std::hypot(w.P2.X - w.P1.X, w.P2.Y - w.P1.Y);
            // Stays false for a wall of no length, so the move is refused and no division by zero
            // takes place.
            bool inside = false;
            if (len > 0) {
                const double t = w.Thickness / 2;
                // The wall's normal scaled to half its thickness. A wall along X with a thickness
                // of 12000 gives nx = 0 and ny = 6000, so the ring runs 6000 to each side of the
                // line.
                const double nx = -(w.P2.Y - w.P1.Y) / len * t, ny = (w.P2.X - w.P1.X) / len * t;
                const TPoint2D ring[5] = {{w.P1.X - nx, w.P1.Y - ny}, {w.P2.X - nx, w.P2.Y - ny},
                                          {w.P2.X + nx, w.P2.Y + ny}, {w.P1.X + nx, w.P1.Y + ny},
                                          {w.P1.X - nx, w.P1.Y - ny}};
                // Only the result 3 is accepted, so a target on the wall's edge is refused, unlike
                // tests that take any result but 0.
                inside = Poly_PointInside(S.BasePoint, ring, 4) == 3;
            }
            if (!inside ||
                !StudPositionFree(F.Building(), S.Pick1, S.BasePoint, h.FrameKind, h.Angle, h.Depth, h.Width, w.ID)) {
                MessageDlg("移動できません", mtError, {mbOK});
                return crRedraw;
            }
            BuildingModel& m = F.Building();
            THagaraRec moved = m.Hagara[S.Pick1];
            // A stud is a single point in plan, so both ends of the record get the same position.
            // Everything else, including its identifier and wall, is kept.
            moved.P1 = moved.P2 = S.BasePoint;
            m.Hagara[S.Pick1] = moved;
        }
        F.SetContinuousEnabled(true);
        return crModelChanged;
    }

    TEditorServices& F;
    TQPaintBox* B;
    TOpeType Op;
    TStepFields S;
};

}  // namespace

// Chooses the handler by operation, three for studs and one for columns, and passes mouse events
// to Mouse and the rest to Other. The handler is created anew on each call, so anything that must
// last until the next event has to go through InpVar.
uint8_t Cmd_ColumnOffset(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown, bool Continuous) {
    (void)Shift;
    (void)Floor;
    (void)BandShown;
    (void)Continuous;
    if (Op == cOpMaba_Ofs || Op == cOpMaba_Move || Op == cOpMaba_MoveM) {
        TStudOffset stud(Form, Box, Op, InpVar);
        if (Event >= cePress && Event <= ceRelease) return stud.Mouse(Event);
        return stud.Other(Event);
    }
    if (Op != cOpColm_Ofs) return crNothing;
    TColumnOffset input(Form, Box, InpVar);
    if (Event >= cePress && Event <= ceRelease) return input.Mouse(Event);
    return input.Other(Event);
}
