/*
 * Places named section marks on grid lines and picks existing marks for viewing. In both handlers
 * a pointer move finds the nearest line, keeps its index and ends in the step state and shows it
 * as an XOR guide; a click then acts on what is highlighted, not on a new search. Input counts
 * grid records from 1 with 0 for none, while viewing counts marks from 0 with -1 for none, so
 * their tests differ. The guide must be erased before the stored ends change.
 */
#include "commands/drawings/section_mark_commands.h"

#include <cmath>
#include <memory>
#include <string>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "core/paths/program_paths.h"
#include "core/settings/environment_globals.h"
#include "core/settings/section_view_settings.h"
#include "core/shapes/point_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/outlines/grid_crossings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"

namespace {

// The step state's fields under these commands' names.
int32_t& PickIdx(TInpVar& V) { return StepPickedIndex(V); }
// Needed beside the index, since index 1 may be an X position, a Y position or an axis line.
uint8_t& AxisPickKind(TInpVar& V) { return V.Flag4; }
TPoint2D& RefStart(TInpVar& V) { return V.Pt1; }
TPoint2D& RefEnd(TInpVar& V) { return V.Pt2; }

// Kind is stored in the mark, Prefix and Suffix go around the grid name, and Word opens the texts
// of the name prompt.
struct TMarkWords {
    Byte Kind;
    std::string Prefix, Suffix, Word;
};

// Reads the ini file on each call, so edited words apply from the next mark on. An operation other
// than boards or insulation gets the framing words with kind 0.
TMarkWords MarkWords(TOpeType Op) {
    const TMemIniFile ini(gIniFile);
    if (Op == cOpDanM_Inp)
        return {1, ini.ReadString("断面", "面材前文字", "面材立面図"), ini.ReadString("断面", "面材後文字", "通り"),
                "面材 "};
    if (Op == cOpDanD_Inp)
        return {2, ini.ReadString("断面", "断熱前文字", "断熱立面図"), ini.ReadString("断面", "断熱後文字", "通り"),
                "断熱 "};
    return {0, ini.ReadString("断面", "前文字", "軸組立面図"), ini.ReadString("断面", "後文字", "通り"), ""};
}

// The cut line shown as an XOR guide: drawn twice, it is gone.
void DrawRefLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    if (auto guide = CommandGuide(Form, Box)) guide->Line(RefStart(V), RefEnd(V));
}

// Relies on RefStart and RefEnd still holding the line last drawn; call it before they are
// overwritten.
void EraseRefLine(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawRefLine(Form, Box, V);
    Shown = 0;
}

// Turns the picked record into the two ends of the cut line. An index outside 1..Count returns
// false and leaves the old ends alone; a kind other than X or Y is read as an axis line.
bool SetRefLineOfPick(BuildingModel& Building, TInpVar& V) {
    const BuildingModel& m = Building;
    const int32_t i = PickIdx(V);
    TSegment2D seg;
    switch (AxisPickKind(V)) {
        case kGridAxisX:
            // An X position holds a single coordinate, so GridLineX supplies the ends of the line.
            if (i < 1 || i > m.AxisPosX.Count()) return false;
            GridLineX(seg, m.AxisPosX[i].Coord);
            break;
        case kGridAxisY:
            if (i < 1 || i > m.AxisPosY.Count()) return false;
            GridLineY(seg, m.AxisPosY[i].Coord);
            break;
        default: {
            if (i < 1 || i > m.AxisLines.Count()) return false;
            const TAxisLineRec a = m.AxisLines[i];
            seg.P1 = a.P1;
            seg.P2 = a.P2;
        }
    }
    RefStart(V) = seg.P1;
    RefEnd(V) = seg.P2;
    return true;
}

// Builds a mark from the highlighted line: direction, proposed name, the user's name, then the
// list. It reads RefStart and RefEnd, so SetRefLineOfPick must have succeeded before.
uint8_t EnterMark(const BuildingModel& Building, TOpeType Op, TInpVar& V) {
    const TMarkWords w = MarkWords(Op);
    const double x1 = RefStart(V).X, y1 = RefStart(V).Y, x2 = RefEnd(V).X, y2 = RefEnd(V).Y;
    // Ends less than 100 apart in X make a vertical line, direction 0, and anything else is
    // direction 1. From (3640, 0) to (3640, 8000) the difference is 0, so the direction is 0 and
    // the name is looked up at (3640, 4000).
    const Byte direction = LessEps(std::fabs(x1 - x2), 100, 1e-4) ? 0 : 1;
    const TPoint2D namePoint = direction == 0 ? TPoint2D{x1, static_cast<double>(DivTol(y1 + y2, 2, 1e-11))}
                                              : TPoint2D{static_cast<double>(DivTol(x1 + x2, 2, 1e-11)), y1};
    Byte xi = 0, yi = 0;
    std::string xName, yName;
    GridAddressName(Building, namePoint, xi, yi, xName, 40, yName, 40);
    // A vertical line takes its name from the X grid and a horizontal one from the Y grid, in
    // full-width characters between the two words.
    std::string name = w.Prefix + ToZenkaku(direction == 0 ? xName : yName) + w.Suffix;
    // Cancelling or clearing the name adds nothing and keeps the pick, so the same line can be
    // clicked again.
    if (!InputQuery(w.Word + "立面図入力", w.Word + "立面図の名称を入力", name) || name.empty()) return crNothing;
    auto mark = TDanmen::CreateWith(direction, w.Kind, name, x1, y1, x2, y2, 0, 0);
    // Taken before Add receives the mark. Comparing the shortened text also keeps a long name from
    // seeming different from its own stored form.
    const std::string stored = mark->Name.str();  // cut to 40 bytes
    TList_TDanmen& list = *Building.CoreLists.Danmen;
    const int existing = list.Add(mark);
    // An index of 0 or more is a mark already in the list that the new one collides with. It
    // stays, and the user is asked about taking the new name only when the names differ.
    if (existing >= 0) {
        TDanmen* held = list.GetItem(existing);
        if (held && held->Name.str() != stored &&
            MessageDlg(held->Name.str() + "と重なるため入力されません。\r名称を更新しますか？", mtConfirmation,
                       {mbYes, mbNo}) == mrYes)
            held->Name = stored;
    }
    // Drops the pick so that a following ceRestart does not draw the guide again.
    PickIdx(V) = 0;
    return crModelChanged;
}

// The mark nearest the point: nearer only by more than 1e-4, ties keep the
// earlier mark, none at exactly the pick distance.
int32_t NearestMark(BuildingModel& Building, const TPoint2D& P, double Dist) {
    const TList_TDanmen& list = *Building.CoreLists.Danmen;
    double best = Dist;
    int32_t result = -1;
    for (int i = 0; i < list.Count(); ++i) {
        const TDanmen* d = list.GetItem(i);
        // Measured to the segment between the mark's ends, so a point beyond an end is judged by
        // its distance to that end.
        const double dist = DistancePointSegment(d->X1, d->Y1, d->X2, d->Y2, P.X, P.Y);
        if (LessEps(dist, best, 1e-4)) {
            best = dist;
            result = i;
        }
    }
    return result;
}

}  // namespace

// Three passes share one best distance, so a later record has to be clearly nearer than the
// earlier ones. On a tie an X position wins over a Y position, and both win over an axis line.
// Index and Kind are written only on a hit; preset them if a miss matters.
bool AxisLinesAt(const BuildingModel& Building, const TPoint2D& P, uint8_t Floor, uint8_t Pattern, double Dist,
                 int32_t& Index, uint8_t& Kind, bool WithFree) {
    const BuildingModel& m = Building;
    double best = Dist;
    bool found = false;
    auto offer = [&](double d, int32_t i, uint8_t k) {
        if (LessEps(d, best, 1e-4)) best = d, Index = i, Kind = k, found = true;
    };
    for (int32_t i = 1; i <= m.AxisPosX.Count(); ++i) {
        const TAxisPosRec r = m.AxisPosX[i];
        // Records of status 1 are passed over. The distance is taken along X alone, as the line is
        // treated as running on without ends.
        if (r.Status != 1) offer(std::fabs(P.X - r.Coord), i, kGridAxisX);
    }
    for (int32_t i = 1; i <= m.AxisPosY.Count(); ++i) {
        const TAxisPosRec r = m.AxisPosY[i];
        if (r.Status != 1) offer(std::fabs(P.Y - r.Coord), i, kGridAxisY);
    }
    const uint32_t pattern = 1u << (Pattern & 31);
    for (int32_t i = 1; i <= m.AxisLines.Count(); ++i) {
        const TAxisLineRec a = m.AxisLines[i];
        // For axis lines the record's Kind is compared with the storey, and LineFlags must hold
        // the bit of the current pattern.
        if (a.Status == 1 || a.Kind != Floor || !(a.LineFlags & pattern) || (a.Direction == 2 && !WithFree))
            continue;
        offer(DistancePointSegment(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, P.X, P.Y), i, kGridAxisLine);
    }
    return found;
}

// Moves choose the line, and releasing with code 1 enters the mark on it.
uint8_t Cmd_SectionMarkInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                             uint8_t, TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case cePress: case ceMove: case ceRelease: {
            TPoint2D p;
            const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
            if (code == 0) {
                int32_t index = 0;
                uint8_t kind = 0;
                if (!AxisLinesAt(Form.Building(), p, Form.CurrentFloor(), Form.GetCurrentPattern(), Form.PickDistance(),
                                 index, kind))
                    index = 0, kind = 0;
                // An unchanged pick returns early and leaves the guide standing, which saves an
                // erase and a redraw on each small move.
                if (index == PickIdx(V) && kind == AxisPickKind(V)) return crNothing;
                EraseRefLine(Form, Box, V, Shown);
                PickIdx(V) = index;
                AxisPickKind(V) = kind;
                // With nothing in reach the index is 0, so the old guide has gone and Shown stays
                // 0.
                if (PickIdx(V) > 0 && SetRefLineOfPick(Form.Building(), V)) {
                    DrawRefLine(Form, Box, V);
                    Shown = 255;
                }
                return crNothing;
            }
            if (Event == ceRelease && code == 1 && PickIdx(V) > 0) return EnterMark(Form.Building(), Op, V);
            return crNothing;
        }
        case ceStart: PickIdx(V) = 0; return crNothing;
        case ceRestart:
            // The earlier guide is taken as no longer on the canvas, so it is drawn afresh without
            // an erase, which would otherwise invert it the wrong way round.
            Shown = 0;
            if (PickIdx(V) >= 1) {
                DrawRefLine(Form, Box, V);
                Shown = 255;
            }
            return crNothing;
        default: return crNothing;
    }
}

// Works on the list of marks in place of the grid. The click changes no data: crModelChanged only
// reports that a mark has been chosen, with its index left in PickIdx.
uint8_t Cmd_SectionView(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                        TInpVar& V, uint8_t& Shown) {
    switch (Event) {
        case cePress: case ceMove: case ceRelease: {
            TPoint2D p;
            const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
            if (code == 0) {
                const int32_t found = NearestMark(Form.Building(), p, Form.PickDistance());
                if (found == PickIdx(V)) return crNothing;
                EraseRefLine(Form, Box, V, Shown);
                PickIdx(V) = found;
                if (found >= 0) {
                    const TDanmen* d = Form.Building().CoreLists.Danmen->GetItem(found);
                    // The ends are kept in the step state, so the erase repeats the same line
                    // without looking the mark up again.
                    RefStart(V) = {d->X1, d->Y1};
                    RefEnd(V) = {d->X2, d->Y2};
                    DrawRefLine(Form, Box, V);
                    Shown = 255;
                }
                return crNothing;
            }
            if (Event == ceRelease && code == 1 && PickIdx(V) >= 0) return crModelChanged;
            return crNothing;
        }
        // 0 is a real mark here, so the empty value has to be -1.
        case ceStart: PickIdx(V) = -1; return crNothing;
        case ceRestart:
            Shown = 0;
            if (PickIdx(V) >= 0) {
                DrawRefLine(Form, Box, V);
                Shown = 255;
            }
            return crNothing;
        default: return crNothing;
    }
}

void InstallSectionMarkCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_SectionMarkInput", Cmd_SectionMarkInput);
    Table.Install("Cmd_SectionView", Cmd_SectionView);
}
