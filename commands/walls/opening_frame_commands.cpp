/*
 * Enters and changes opening frames that stand between two columns. Input picks two columns under
 * a moving guide picture, while a change picks a placed frame and finds its columns again. Both
 * then post a confirmation, whose handler opens the same page and places the frame from the page's
 * values. The step, column ids, points and frame index are kept in the input variables between
 * events. The guide picture is redrawn from those same variables to erase it, so they must still
 * hold the drawn state at that moment.
 */
#include "commands/walls/opening_frame_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/outlines/member_pair.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kSamePoint = 100;  // 1 mm

int32_t& Column1(TInpVar& V) { return V.Pick1; }
int32_t& Column2(TInpVar& V) { return V.Pick2; }
int32_t& Frame(TInpVar& V) { return V.Pick3; }  // 1-based index of the frame changed
TPoint2D& Point1(TInpVar& V) { return V.Pt1; }
TPoint2D& Point2(TInpVar& V) { return V.Pt2; }

bool Near(TPoint2D A, TPoint2D B) { return std::hypot(A.X - B.X, A.Y - B.Y) < kSamePoint; }

// The result is a column's offset id, the base value plus the record's ID, and not its table row;
// 0 means that no column is in reach.
Integer ColumnAt(const BuildingModel& Building, const TPoint2D& P, double Dist) {
    Byte side = 0;
    return PickElementAt(Building, false, true, P, Dist, {1}, side, nullptr, nullptr, false);
}

TPoint2D ColumnPoint(const BuildingModel& Building, Integer OfsID) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsID, info);
    return info.P1;
}

void SetColumnSelected(BuildingModel& Building, Integer OfsID, bool On) {
    auto& cols = Building.Columns;
    for (int32_t i = 1; i <= cols.Count(); ++i) {
        TColmRec c = cols[i];
        // The offset id has to be matched against each row, because the record's ID need not equal
        // its position. An unknown id changes nothing.
        if (OfsBaseValue(kBaseColumn) + c.ID != OfsID) continue;
        c.Flags = On ? (c.Flags | kFlagMarked) : (c.Flags & ~kFlagMarked);
        cols[i] = c;
        return;
    }
}

void SetFrameMarked(BuildingModel& Building, int32_t Index, bool On) {
    auto& frames = Building.OpeningFrames;
    // Here the argument is the table row itself, counted from 1, and a row outside the table is
    // ignored.
    if (Index < 1 || Index > frames.Count()) return;
    TOpeningFrameRec f = frames[Index];
    f.Flags = On ? (f.Flags | kFlagMarked) : (f.Flags & ~kFlagMarked);
    frames[Index] = f;
}

// The input's XOR picture: the first column's cross, then the line to the
// second point with its cross.
uint8_t DrawPicture(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V) {
    // Only new input has a picture, and only in steps 0 and 1. The return value goes into the
    // shown flag: 255 for drawn, 0 for nothing drawn.
    if (Op != cOpOpnFm_Inp || V.Step > 1) return 0;
    auto guide = CommandGuide(Form, Box);
    guide->Cross(Point1(V));
    if (V.Step == 1) {
        guide->Line(Point1(V), Point2(V));
        guide->Cross(Point2(V));
    }
    return 255;
}

// Call this before the step or the points change, since the second XOR pass must repeat the first
// exactly to remove it.
void Erase(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawPicture(Form, Box, Op, V);
    Shown = 0;
}

void MemberValues(const BuildingModel& Building, const TFrameSlot& Slot, int32_t& Material, int32_t& WidthCode,
                  int32_t& HeightCode, double& W, double& H) {
    // These values stand when the group is empty or its first id no longer resolves, so the caller
    // gets -1 codes and zero sizes instead of leftovers.
    Material = WidthCode = HeightCode = -1;
    W = H = 0;
    if (Slot.Count < 1 || Slot.First == 0 || ResolveMemberId(Building, Slot.First) <= 0) return;
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Slot.First, info);
    Material = info.MatCode1, WidthCode = info.MatCode2, HeightCode = info.MatCode3;
    W = info.W, H = info.H;
}

uint8_t ShowPageAndPlace(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V,
                         uint8_t& Shown, TOpeningFrameValues Values) {
    const bool change = Op == cOpOpnFm_Chg;
    Values.Storey = Floor;
    Values.FallBack = true;  // the fixed −1 of the page call
    const bool ok =
        CommandPanel(Form).ReadPage116(PanelCallAtCursor(Form, change ? "開口フレーム変更" : "開口フレーム入力", false), Values);
    uint8_t result = crNothing;
    if (ok) {
        Erase(Form, Box, Op, V, Shown);
        const TOpeningFrameInput in = OpeningFrameInputOf(Values);
        if (!change) {
            PlaceOpeningFrame(Form.Building(), Floor, Column1(V), Column2(V), Point1(V), Point2(V), in);
            // The test runs while the old frame is still in the model, so a refusal only has to
            // remove its mark.
            result = crModelChanged;
        } else if (OpeningFrameLineTaken(Form.Building(), Floor, Point1(V), Point2(V), Frame(V))) {
            // The new frame could not stand there: keep the old one.
            MessageDlg("配置できません", mtInformation, {mbOK});
            SetFrameMarked(Form.Building(), Frame(V), false);
        } else {
            // Deletion goes by mark, not by index: the mark set when the frame was picked is what
            // selects it here. The points and column ids were gathered before, so placing the new
            // frame does not need the old record.
            DeleteMarked_OpeningFrames(Form.Building());
            PlaceOpeningFrame(Form.Building(), Floor, Column1(V), Column2(V), Point1(V), Point2(V), in);
            result = crModelChanged;
        }
    } else if (change) {
        SetFrameMarked(Form.Building(), Frame(V), false);
    }
    // Accepted, refused and cancelled pages all end here, with no column selected and the step
    // back at 0 for the next pick.
    ClearSelect_Columns(Form.Building());
    V.Step = 0;
    return result;
}

uint8_t ConfirmInput(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    // A confirmation counts only in step 1 with both column ids filled.
    if (V.Step != 1 || Column1(V) == 0 || Column2(V) == 0) return crNothing;
    TOpeningFrameValues values;
    // Only the top height is proposed from the model; the other values keep the defaults of the
    // structure.
    values.Top = DefaultOpeningFrameTop(Form.Building(), Floor, Column1(V), Point1(V), Point2(V));
    return ShowPageAndPlace(Form, Box, Op, Floor, V, Shown, values);
}

uint8_t ConfirmChange(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor, TInpVar& V,
                      uint8_t& Shown) {
    auto& frames = Form.Building().OpeningFrames;
    if (Frame(V) < 1 || Frame(V) > frames.Count()) return crNothing;
    const TOpeningFrameRec f = frames[Frame(V)];
    const double reach = Form.PickDistance();
    // The columns are looked up at the frame's stored end points. If either is missing, the page
    // does not open and the frame stays as it was, without its mark.
    Column1(V) = ColumnAt(Form.Building(), f.P1, reach);
    Column2(V) = ColumnAt(Form.Building(), f.P2, reach);
    if (Column1(V) == 0 || Column2(V) == 0) {
        MessageDlg(cFrameColumnsMissing, mtInformation, {mbOK});
        SetFrameMarked(Form.Building(), Frame(V), false);
        ClearSelect_Columns(Form.Building());
        V.Step = 0;
        return crNothing;
    }
    // From here the columns' own points replace the stored ones, so a frame slightly off its
    // columns is placed anew on them.
    Point1(V) = ColumnPoint(Form.Building(), Column1(V));
    Point2(V) = ColumnPoint(Form.Building(), Column2(V));
    return ShowPageAndPlace(Form, Box, Op, Floor, V, Shown, OpeningFrameValuesOf(Form.Building(), Frame(V)));
}

}  // namespace

TOpeningFrameInput OpeningFrameInputOf(const TOpeningFrameValues& V) {
    TOpeningFrameInput in;
    in.FrameType = V.Type;
    in.Z = V.Top;
    in.ClearTop = V.TopClearance, in.ClearBottom = V.BottomClearance;
    in.ClearLeft = V.LeftClearance, in.ClearRight = V.RightClearance;
    in.BeamExtension = V.Extension;
    // The braces fill the fields by position, as material, width code, height code, width and
    // height, so this order must match the structure's declaration.
    in.Post = {V.ColumnMaterial, V.ColumnWidthCode, V.ColumnHeightCode, V.ColumnW, V.ColumnH};
    in.Beam = {V.BeamMaterial, V.BeamWidthCode, V.BeamHeightCode, V.BeamW, V.BeamH};
    in.Sill = {V.SillMaterial, V.SillWidthCode, V.SillHeightCode, V.SillW, V.SillH};
    in.PostBolts = {V.ColumnBolt, V.ColumnBoltStart, V.ColumnBoltEnd, V.ColumnBoltPitch};
    in.BeamBolts = {V.BeamBolt, V.BeamBoltStart, V.BeamBoltEnd, V.BeamBoltPitch};
    return in;
}

TOpeningFrameValues OpeningFrameValuesOf(const BuildingModel& Building, int32_t FrameIndex) {
    TOpeningFrameValues v;
    // The row is read without a range check, so the caller must pass a valid one, as ConfirmChange
    // does.
    const TOpeningFrameRec f = Building.OpeningFrames[FrameIndex];
    v.Type = f.FrameType;
    v.Top = f.Z;
    v.TopClearance = f.ClearTop, v.BottomClearance = f.ClearBottom;
    v.LeftClearance = f.ClearLeft, v.RightClearance = f.ClearRight;
    v.Extension = f.BeamExtension;
    // The first post speaks for both posts, and sizes and codes come from the member itself, not
    // from the frame record.
    MemberValues(Building, f.Post1Slot, v.ColumnMaterial, v.ColumnWidthCode, v.ColumnHeightCode, v.ColumnW, v.ColumnH);
    MemberValues(Building, f.HeadSlot, v.BeamMaterial, v.BeamWidthCode, v.BeamHeightCode, v.BeamW, v.BeamH);
    MemberValues(Building, f.FootSlot, v.SillMaterial, v.SillWidthCode, v.SillHeightCode, v.SillW, v.SillH);
    v.ColumnBolt = f.PostBoltKind, v.ColumnBoltStart = f.PostBoltStart, v.ColumnBoltEnd = f.PostBoltEnd;
    v.ColumnBoltPitch = f.PostBoltPitch;
    v.BeamBolt = f.BeamBoltKind, v.BeamBoltStart = f.BeamBoltStart, v.BeamBoltEnd = f.BeamBoltEnd;
    v.BeamBoltPitch = f.BeamBoltPitch;
    return v;
}

double DefaultOpeningFrameTop(BuildingModel& Building, uint8_t Storey, Integer Column1Id, const TPoint2D& P1,
                              const TPoint2D& P2) {
    auto& m = Building;
    TBuzaiInfoRec col{};
    GetMemberInfo(Building, Column1Id, col);
    struct TBeam {
        double Top;
        TBuzaiInfoRec Info;
    };
    std::vector<TBeam> beams;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBuzaiInfoRec b{};
        GetMemberInfo(Building, OfsBaseValue(kBaseBeam) + m.Beams[i].ID, b);
        // A sloping beam is ranked by its higher end.
        beams.push_back({std::max(b.ZTopS, b.ZTopE), b});
    }
    // With the lowest tops first, the loop can return at the first beam that qualifies. The stable
    // sort keeps table order among equal tops.
    std::stable_sort(beams.begin(), beams.end(), [](const TBeam& a, const TBeam& b) { return a.Top < b.Top; });
    const TPoint2D mid{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    for (const TBeam& b : beams) {
        const TPoint2D a = b.Info.P1, e = b.Info.P2;
        const double len = std::hypot(e.X - a.X, e.Y - a.Y);
        // A beam without length in plan has no direction, and the divisions by len below would
        // fail.
        if (len <= 0) continue;
        const double d1 = Pt_SignedLineDist(a.X, a.Y, e.X, e.Y, P1.X, P1.Y);
        const double d2 = Pt_SignedLineDist(a.X, a.Y, e.X, e.Y, P2.X, P2.Y);
        // The signed distances of both columns may differ by at most 10, which keeps beams nearly
        // parallel to the frame, and the first column must lie within one beam width of the axis.
        // Distances of 60 and -60 fail although both are small.
        if (std::fabs(d1 - d2) > 10 || !LessEps(std::fabs(d1), b.Info.W, kEps)) continue;
        const double ux = (e.X - a.X) / len, uy = (e.Y - a.Y) / len;
        const double s1 = (P1.X - a.X) * ux + (P1.Y - a.Y) * uy, s2 = (P2.X - a.X) * ux + (P2.Y - a.Y) * uy;
        // The columns' span is cut to the beam's length. On a beam 4000 long, columns at 3000 and
        // 7000 share 3000 to 4000 with it; a span that only touches an end leaves 0 and is
        // skipped.
        const double lo = std::max(0.0, std::min(s1, s2)), hi = std::min(len, std::max(s1, s2));
        if (hi - lo <= 0) continue;
        // The underside is read at the middle of the span, held within the beam. Halfway along a
        // beam whose underside rises from 270000 to 280000 it is 275000; a middle beyond the end
        // uses the end's height.
        const double t = std::clamp(((mid.X - a.X) * ux + (mid.Y - a.Y) * uy) / len, 0.0, 1.0);
        const double under = b.Info.ZBotS + (b.Info.ZBotE - b.Info.ZBotS) * t;
        // The underside must be above the column's foot and may be level with its head. At 275000
        // over a storey level of 5000 the proposal is 270000.
        if (LessEps(col.ZBotS, under, kEps) && LessEqEps(under, col.ZTopS, kEps))
            return under - m.LevelHeight(Storey);
    }
    return 0;
}

uint8_t Cmd_OpeningFrame(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Op != cOpOpnFm_Inp && Op != cOpOpnFm_Chg) return crNothing;
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const double reach = Form.PickDistance();
    // Code 128 is where the confirm and restart events are handled; other events with this code do
    // nothing.
    if (pt.Code == 128) {
        if (Event == ceConfirm)
            return Op == cOpOpnFm_Inp ? ConfirmInput(Form, Box, Op, Floor, V, Shown)
                                      : ConfirmChange(Form, Box, Op, Floor, V, Shown);
        if (Event == ceRestart) Shown = DrawPicture(Form, Box, Op, V);
        return crNothing;
    }
    const bool left = pt.Code == 1 || pt.Code == 9;
    if (Op == cOpOpnFm_Chg) {
        if (!left || V.Step != 0) return crNothing;
        // The mark has to be set before the confirmation is posted, because both the replacement
        // and its refusal rely on it.
        const Integer found = FindNearest_OpeningFrames(Form.Building(), pt.Raw, Floor, reach);
        if (found < 1) return crNothing;
        Frame(V) = found;
        SetFrameMarked(Form.Building(), found, true);
        Form.PostCommandEvent(ceConfirm);
        return crRedraw;
    }
    if (pt.Code == 0) {
        const Integer c = ColumnAt(Form.Building(), pt.Raw, reach);
        // The pointer moves the first point until a column is picked, and the second point
        // afterwards.
        TPoint2D& follow = V.Step == 0 ? Point1(V) : Point2(V);
        if (c == 0) {
            Erase(Form, Box, Op, V, Shown);
            follow = V.Step == 0 ? pt.Raw : pt.Snapped;
            return crNothing;
        }
        const TPoint2D p = ColumnPoint(Form.Building(), c);
        // While the pointer stays on the same column the picture is left alone; drawing it again
        // would erase it.
        if (Near(p, follow) && Shown) return crNothing;
        Erase(Form, Box, Op, V, Shown);
        follow = p;
        Shown = DrawPicture(Form, Box, Op, V);
        return crNothing;
    }
    if (pt.Code == 3) {
        if (V.Step != 1) return crNothing;
        SetColumnSelected(Form.Building(), Column1(V), false);
        // The picture is erased while the step is still 1, because at step 0 only the first cross
        // would be drawn and the line would remain.
        Erase(Form, Box, Op, V, Shown);
        V.Step = 0;
        return crRedraw;
    }
    if (!left) return crNothing;
    if (V.Step == 0) {
        const Integer c = ColumnAt(Form.Building(), pt.Raw, reach);
        if (c == 0) return crNothing;
        Column1(V) = c;
        Point1(V) = ColumnPoint(Form.Building(), c);
        SetColumnSelected(Form.Building(), c, true);
        Shown = 0;  // the cross stays on the canvas
        V.Step = 1;
        return crRedraw;
    }
    // Point2 still holds what the last pointer move left there, so a press over the first column
    // is not taken as the second.
    if (Near(Point2(V), Point1(V))) return crNothing;
    const Integer c = ColumnAt(Form.Building(), pt.Raw, reach);
    if (c == 0) return crNothing;
    Column2(V) = c;
    Point2(V) = ColumnPoint(Form.Building(), c);
    SetColumnSelected(Form.Building(), c, true);
    const TPoint2D a = Point1(V), b = Point2(V);
    std::array<TSegment2D, 3> sides{};
    // The two columns must share an X or a Y within 1e-4: (0, 0) with (182000, 0) passes, with
    // (182000, 50) it does not. They must also form a member pair.
    const bool inLine = EqualEps(a.X, b.X, kEps) || EqualEps(a.Y, b.Y, kEps);
    if (!inLine || !MemberPairPolygon(Form.Building(), Column1(V), Column2(V), sides, 0)) return crNothing;
    Erase(Form, Box, Op, V, Shown);
    // The step stays at 1, which the confirmation requires.
    Form.PostCommandEvent(ceConfirm);
    return crNothing;
}

void InstallOpeningFrameCommands(TCommandHandlerTable& Table) { Table.Install("Cmd_OpeningFrame", Cmd_OpeningFrame); }
