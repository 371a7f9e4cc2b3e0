/*
 * Handles two interactive commands on the calculation's wall lines: joining parallel lines into
 * groups, and dividing a storey's floor by a rectangle with a direction. Each handler is called
 * once per event and keeps its progress in TInpVar, which small accessor functions give readable
 * names. The pictures are erased by drawing them again from the same state, so a handler erases
 * first, changes the state next and draws last. Groups live in the results as SourceId, while
 * divisions are stored as perimeter records in the building model. The rectangle's corners snap to
 * crossings of wall lines one storey below, which ties the second command to the results as well.
 */
#include "commands/calculation/calc_input_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "commands/support/command_support.h"
#include "core/settings/environment_globals.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/text/text_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "model/tables/element_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kMergeReach = 100000;   // 1,000 mm
constexpr double kBaseOverhang = 50000;  // the base line drawn 500 mm longer

// Storeys count from 1, and one outside the range gives null, which callers test or have ruled out
// beforehand. List 0 holds the lines at a fixed X, running in Y; any other value gives the lines
// at a fixed Y.
TList_KeisanWallLineData* WallLines(TKeisanMain& Results, uint8_t Storey, int32_t List) {
    if (Storey < 1 || Storey > TKeisanWallLine::cStoreys) return nullptr;
    return List == 0 ? Results.WallLine.GetListY(Storey) : Results.WallLine.GetListX(Storey);
}

// The wall lines are the results': their undo step keeps them, and the
// results' other sections stay shared. Marked before the lines change.
void MarkWallLinesChanged(TKeisanMain& Results) {
    MarkResultSectionsChanged(Results, {Results.SectionOf(&Results.WallLine)});
}

// Model units are hundredths of a millimetre: 0.91 m becomes 91000.
double ModelCoord(double Metres) { return Metres * 1000 * 100; }

// Step state under this command's names.
int32_t& PickIdx(TInpVar& V) { return V.Pick1; }
// The list of the base line, 0 or 1, set by the first pick. Further picks are sought only there,
// so a group never mixes the two directions.
uint8_t& Direction(TInpVar& V) { return V.Flag4; }
// Further lines, in pick order, as objects of the name list.
TStringList& Picked(TInpVar& V) { return *V.Names; }

// The wanted colour is combined with the background colour so that it appears when the line is
// XORed onto the background.
TColor XorShowing(TColor Wanted) {
    return static_cast<TColor>(DeviceXorColor(static_cast<int32_t>(gEnvColors[cColRowBackground]),
                                              static_cast<int32_t>(Wanted)));
}

// Draws the grouped lines of one list. SourceId is the index of the group's base line in the same
// list, -1 means no group, and the base refers to itself, which is how it is recognised and drawn
// longer. A cross line then joins the members of each group.
void DrawGroups(TCanvas& Canvas, const TQPaintBox& Box, TKeisanMain& Results, uint8_t Storey, int32_t List) {
    auto* lines = WallLines(Results, Storey, List);
    if (!lines) return;
    const TColor green = XorShowing(RGB(0, 128, 0));
    struct TGroup {
        double Lo = 0, Hi = 0, End = 0;
        bool Any = false;
    };
    std::vector<std::pair<int32_t, TGroup>> groups;
    for (int32_t i = 0; i < lines->Count(); ++i) {
        const TKeisanWallLineData& l = *lines->GetItem(i);
        if (l.SourceId == -1) continue;
        TSegment2D s = WallLineSegment(List, l.Pos);
        TSegment2D drawn = s;
        if (l.SourceId == i) {
            // The overhang goes to whichever end is the upper one, so the order of the segment's
            // ends does not matter.
            if (List == 0) (drawn.P1.Y > drawn.P2.Y ? drawn.P1.Y : drawn.P2.Y) += kBaseOverhang;
            else (drawn.P1.X > drawn.P2.X ? drawn.P1.X : drawn.P2.X) += kBaseOverhang;
        }
        DrawXorLine(Canvas, Box, green, drawn.P1.X, drawn.P1.Y, drawn.P2.X, drawn.P2.Y);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == l.SourceId; });
        if (it == groups.end()) it = groups.insert(groups.end(), {l.SourceId, TGroup{}});
        // Taken from s and not from drawn, so the base's overhang does not shift the cross line.
        const double across = List == 0 ? s.P1.X : s.P1.Y;
        const double upper = List == 0 ? std::max(s.P1.Y, s.P2.Y) : std::max(s.P1.X, s.P2.X);
        TGroup& g = it->second;
        // The first member sets all the values; otherwise the zero defaults would pull the minimum
        // down to the origin.
        if (!g.Any) g = {across, across, upper, true};
        // End becomes the lowest of the upper ends, so the cross line touches every member. In
        // list 0, members at 1.0 m and 1.8 m are joined from X = 100000 to 180000.
        g.Lo = std::min(g.Lo, across), g.Hi = std::max(g.Hi, across), g.End = std::min(g.End, upper);
    }
    for (const auto& [base, g] : groups) {
        if (List == 0) DrawXorLine(Canvas, Box, green, g.Lo, g.End, g.Hi, g.End);
        else DrawXorLine(Canvas, Box, green, g.End, g.Lo, g.End, g.Hi);
    }
}

// The XOR picture of the merge command; drawing it twice erases it.
uint8_t DrawWallLineGroups(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, TInpVar& V) {
    TCanvas* canvas = Form.GetCanvas();
    if (!canvas || !Box || Storey == 0) return 255;
    DrawGroups(*canvas, *Box, Form.Results(), Storey, 0);
    DrawGroups(*canvas, *Box, Form.Results(), Storey, 1);
    // The base is red and the further picks blue, on top of the green groups. The stored indices
    // are tested against the list before use.
    if (V.Step == 1) {
        auto* lines = WallLines(Form.Results(), Storey, Direction(V));
        if (lines && PickIdx(V) >= 0 && PickIdx(V) < lines->Count()) {
            const TSegment2D b = WallLineSegment(Direction(V), lines->GetItem(PickIdx(V))->Pos);
            DrawXorLine(*canvas, *Box, XorShowing(RGB(255, 0, 0)), b.P1.X, b.P1.Y, b.P2.X, b.P2.Y);
            for (int i = 0; i < Picked(V).Count(); ++i) {
                const auto j = static_cast<int32_t>(Picked(V).Objects(i));
                if (j < 0 || j >= lines->Count()) continue;
                const TSegment2D s = WallLineSegment(Direction(V), lines->GetItem(j)->Pos);
                DrawXorLine(*canvas, *Box, XorShowing(RGB(0, 0, 255)), s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
            }
        }
    }
    return 255;
}

// Leaves the picture shown exactly once, whatever Shown was. Both drawings use the present state,
// so anything the picture depends on must not have changed since it was last shown.
void Redraw(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawWallLineGroups(Form, Box, Storey, V);
    Shown = DrawWallLineGroups(Form, Box, Storey, V);
}

// Call this before changing Step, Direction, the picks or any SourceId: the picture is worked out
// from them again, and a changed state would leave the old lines on screen.
void Erase(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, TInpVar& V, uint8_t& Shown) {
    if (Shown) DrawWallLineGroups(Form, Box, Storey, V);
    Shown = 0;
}

// The judgement picks the sign put before the message: 1 gives ○, and 2 or more gives ◎.
void RefuseJudgement(uint8_t Judgement) {
    static const std::array<const char*, 3> kMarks = {"×", "○", "◎"};
    MessageDlg(std::string(kMarks[std::min<size_t>(Judgement, 2)]) + cWallLineNotPickable, mtWarning, {mbOK});
}

// ---- floor divisions ----

int32_t& DivisionRecord(TInpVar& V) { return V.Pick2; }
TPoint2D& MinCorner(TInpVar& V) { return V.Pt2; }
TPoint2D& MaxCorner(TInpVar& V) { return V.Pt3; }
uint8_t& DivisionDirection(TInpVar& V) { return V.Flag5; }
// The rectangle input: its first corner and whether it is given.
TPoint2D& FirstCorner(TInpVar& V) { return V.Pt1; }
// Splits step 0 of the rectangle input in two: while it is 0 a click gives the first corner,
// afterwards the second.
uint8_t& CornerGiven(TInpVar& V) { return V.Flag6; }

struct TOutermost {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// The opposite choice to the grouping command, which accepts only lines whose class is 0.
bool Qualifies(const TKeisanWallLineData& L) { return L.CorrectedClass == 1 || L.CorrectedClass == 2; }

// The nearest crossing of the qualifying lines of the storey below, and the
// outermost lines of that storey.
TPoint2D SnapToWallLineCrossing(TKeisanMain& Results, const TPoint2D& P, int32_t Storey, TOutermost& Out) {
    Out = {};
    TPoint2D snapped = P;
    if (!Results.Calculated || Storey < 1 || Storey > TKeisanWallLine::cStoreys) return snapped;
    const auto& ys = *Results.WallLine.GetListY(Storey);
    const auto& xs = *Results.WallLine.GetListX(Storey);
    bool any = false;
    double best = 0;
    for (int32_t i = 0; i < ys.Count(); ++i) {
        if (!Qualifies(*ys.GetItem(i))) continue;
        for (int32_t j = 0; j < xs.Count(); ++j) {
            if (!Qualifies(*xs.GetItem(j))) continue;
            const TPoint2D c{ModelCoord(ys.GetItem(i)->Pos), ModelCoord(xs.GetItem(j)->Pos)};
            const double d = std::hypot(c.X - P.X, c.Y - P.Y);
            // The first crossing is taken whatever its distance; later ones must be nearer by more
            // than the tolerance, so a tie keeps the earlier one.
            if (!any || LessEps(d, best, kEps)) snapped = c, best = d, any = true;
        }
    }
    // The first and last items stand for the extremes, which relies on the lists being sorted by
    // position. Lines that do not qualify count here too, and an empty list leaves zeros.
    if (ys.Count() > 0) Out.MinX = ModelCoord(ys.GetItem(0)->Pos), Out.MaxX = ModelCoord(ys.GetItem(ys.Count() - 1)->Pos);
    if (xs.Count() > 0) Out.MinY = ModelCoord(xs.GetItem(0)->Pos), Out.MaxY = ModelCoord(xs.GetItem(xs.Count() - 1)->Pos);
    return snapped;
}

// Direction 0 shows both pairs of edges, 1 only the two lines at a fixed Y and 2 only those at a
// fixed X. Nothing is drawn outside step 1, so the guides must be erased before Step changes.
uint8_t DrawFloorDivisionGuides(TEditorServices& Form, TQPaintBox* Box, TInpVar& V) {
    TCanvas* canvas = Form.GetCanvas();
    if (V.Step != 1 || !canvas || !Box) return 255;
    const uint8_t d = DivisionDirection(V);
    TSegment2D s{};
    if (d == 0 || d == 1) {
        for (double y : {MinCorner(V).Y, MaxCorner(V).Y}) {
            GridLineY(s, y);
            DrawWorldLine(*canvas, *Box, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        }
    }
    if (d == 0 || d == 2) {
        for (double x : {MinCorner(V).X, MaxCorner(V).X}) {
            GridLineX(s, x);
            DrawWorldLine(*canvas, *Box, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        }
    }
    return 255;
}

void DrawBand(TEditorServices& Form, TQPaintBox* Box, const TPoint2D& A, const TPoint2D& B) {
    TCanvas* canvas = Form.GetCanvas();
    if (canvas && Box) DrawXorRect(*canvas, *Box, A.X, A.Y, B.X, B.Y);
}

// Changes a copy and writes the whole record back; an index outside the 1-based table is ignored.
void SetSelected(BuildingModel& Building, int32_t Index, bool On) {
    auto& planes = Building.Perimeters;
    if (Index < 1 || Index > planes.Count()) return;
    TPerimeterRec r = planes[Index];
    r.Flags = On ? (r.Flags | kFlagMarked) : (r.Flags & ~kFlagMarked);
    planes[Index] = r;
}

// A division is drawn on its storey's plan only, so the shown ones are the storey's.
int32_t FloorDivisionAt(BuildingModel& Building, const TPoint2D& P, uint8_t Storey) {
    TSmallSet kinds;
    kinds.set(kRegionSeparateFloor);
    return FindPlaneAt(Building, P, Storey, kinds, 0, 1);
}

// At most 42 outline points are read. With no points Lo and Hi are left as they were, so callers
// set them beforehand.
void BoundsOf(const TPerimeterRec& R, TPoint2D& Lo, TPoint2D& Hi) {
    for (int32_t k = 0; k < R.PointCount && k < 42; ++k) {
        const TPoint2D p = R.Outline[k];
        if (k == 0) Lo = Hi = p;
        Lo.X = std::min(Lo.X, p.X), Lo.Y = std::min(Lo.Y, p.Y);
        Hi.X = std::max(Hi.X, p.X), Hi.Y = std::max(Hi.Y, p.Y);
    }
}

}  // namespace

TSegment2D WallLineSegment(int32_t List, double PositionMetres) {
    TSegment2D s{};
    if (List == 0) GridLineX(s, ModelCoord(PositionMetres));
    else GridLineY(s, ModelCoord(PositionMetres));
    return s;
}

// Returns a 0-based index, or -1 when no line is nearer than StartDist. Filter 0 or 1 searches one
// list and -1 both, and List tells which one the result belongs to. Equal distances keep the line
// found first, so list 0 wins over list 1.
int32_t FindNearestWallLine(TKeisanMain& Results, int32_t Filter, const TPoint2D& P, uint8_t Storey, double StartDist,
                            int32_t& List) {
    double best = StartDist;
    int32_t found = -1;
    List = 0;
    for (int32_t l = 0; l < 2; ++l) {
        if (Filter != -1 && Filter != l) continue;
        const auto* lines = WallLines(Results, Storey, l);
        if (!lines) continue;
        for (int32_t i = 0; i < lines->Count(); ++i) {
            const TSegment2D s = WallLineSegment(l, lines->GetItem(i)->Pos);
            const double d = std::fabs(Pt_SignedLineDist(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y, P.X, P.Y));
            if (LessEps(d, best, kEps)) best = d, found = i, List = l;
        }
    }
    return found;
}

// Setting a group takes a base line, then any number of further lines, then a confirm event, and
// the model changes only at the confirm. Deleting takes a single click.
uint8_t Cmd_WallLineSet(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                        uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Op != cOpWallLine_Set && Op != cOpWallLine_Del) return crNothing;
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    const double reach = Form.PickDistance();
    switch (pt.Code) {
        case 0:
            // Nothing in this picture follows the pointer, so a move only has to draw it when it
            // is missing.
            if (Op == cOpWallLine_Set) {
                if (!Shown) Shown = DrawWallLineGroups(Form, Box, Floor, V);
            } else {
                Redraw(Form, Box, Floor, V, Shown);
            }
            return crNothing;
        case 1: {
            if (V.Step == 0) {
                int32_t list = 0;
                const int32_t i = FindNearestWallLine(Form.Results(), -1, pt.Raw, Floor, reach, list);
                PickIdx(V) = i;
                if (i < 0) return crNothing;
                auto& lines = *WallLines(Form.Results(), Floor, list);
                if (Op == cOpWallLine_Del) {
                    const int32_t g = lines.GetItem(i)->SourceId;
                    if (g == -1) return crNothing;
                    Erase(Form, Box, Floor, V, Shown);
                    MarkWallLinesChanged(Form.Results());
                    for (int32_t k = 0; k < lines.Count(); ++k)
                        if (lines.GetItem(k)->SourceId == g) lines.GetItem(k)->SetSourceId(-1);
                    Shown = 0;
                    return crModelChanged;
                }
                // Only lines of class 0 may be grouped; others are refused with their judgement
                // sign, here and for the further picks.
                if (lines.GetItem(i)->CorrectedClass != 0) {
                    RefuseJudgement(lines.GetItem(i)->CorrectedClass);
                    return crNothing;
                }
                Erase(Form, Box, Floor, V, Shown);
                Direction(V) = static_cast<uint8_t>(list);
                Picked(V).Clear();
                V.Step = 1;
                Shown = DrawWallLineGroups(Form, Box, Floor, V);
                return crNothing;
            }
            if (Op != cOpWallLine_Set) return crNothing;
            int32_t list = 0;
            const int32_t j = FindNearestWallLine(Form.Results(), Direction(V), pt.Raw, Floor, reach, list);
            // The base itself and lines already picked are passed over without a message, so the
            // list holds no duplicates.
            if (j < 0 || j == PickIdx(V) || Picked(V).IndexOfObject(j) >= 0) return crNothing;
            auto& lines = *WallLines(Form.Results(), Floor, Direction(V));
            if (PickIdx(V) < 0 || PickIdx(V) >= lines.Count()) return crNothing;
            if (lines.GetItem(j)->CorrectedClass != 0) {
                RefuseJudgement(lines.GetItem(j)->CorrectedClass);
                return crNothing;
            }
            const TSegment2D base = WallLineSegment(Direction(V), lines.GetItem(PickIdx(V))->Pos);
            const TSegment2D s = WallLineSegment(Direction(V), lines.GetItem(j)->Pos);
            // Measured from the base and not from the last pick, so a chain of picks cannot creep
            // away. From a base at 1.00 m a line at 1.91 m is 91000 away and accepted; one at 2.10
            // m is 110000 away and refused.
            const double d = Pt_SignedLineDist(base.P1.X, base.P1.Y, base.P2.X, base.P2.Y, s.P1.X, s.P1.Y);
            if (!LessEqEps(std::fabs(d), kMergeReach, kEps)) {
                MessageDlg(cWallLineTooFar, mtWarning, {mbOK});
                return crNothing;
            }
            Erase(Form, Box, Floor, V, Shown);
            Picked(V).AddObject(std::to_string(j), j);
            Shown = DrawWallLineGroups(Form, Box, Floor, V);
            return crNothing;
        }
        case 3:
            if (V.Step != 1) return crNothing;
            Erase(Form, Box, Floor, V, Shown);
            // Takes back the last further pick; once none is left, the next one gives up the base
            // and returns to step 0.
            if (Picked(V).Count() == 0) V.Step = 0;
            else Picked(V).Delete(Picked(V).Count() - 1);
            Shown = DrawWallLineGroups(Form, Box, Floor, V);
            return crNothing;
        case 128:
            if (Event == ceConfirm) {
                // A base alone makes no group: at least one further line is needed.
                if (Op != cOpWallLine_Set || V.Step != 1 || Picked(V).Count() == 0) return crNothing;
                auto* lines = WallLines(Form.Results(), Floor, Direction(V));
                const int32_t base = PickIdx(V);
                if (!lines || base < 0 || base >= lines->Count()) return crNothing;
                Erase(Form, Box, Floor, V, Shown);
                MarkWallLinesChanged(Form.Results());
                // The base refers to itself, which marks it as the base for drawing and lets
                // deletion find it together with the others.
                lines->GetItem(base)->SetSourceId(base);
                for (int i = 0; i < Picked(V).Count(); ++i) {
                    const auto j = static_cast<int32_t>(Picked(V).Objects(i));
                    if (j >= 0 && j < lines->Count()) lines->GetItem(j)->SetSourceId(base);
                }
                Picked(V).Clear();
                return crModelChanged;
            }
            if (Event == ceStart) Redraw(Form, Box, Floor, V, Shown);
            else if (Event == ceRestart) Shown = DrawWallLineGroups(Form, Box, Floor, V);
            else if (Event == ceEnd) Erase(Form, Box, Floor, V, Shown);
            return crNothing;
        default: return crNothing;
    }
}

// Strictly inside gives 0, and a point on an edge counts as outside. Outside, the angle seen from
// the centre decides: for a rectangle from (0, 0) to (400, 200), (200, 500) is straight above and
// gives 2, while (600, 100) is to the right and gives 1. The exact diagonals give 1.
uint8_t FloorDivisionDirectionAt(TPoint2D Min, TPoint2D Max, TPoint2D P) {
    const bool inside = P.X > std::min(Min.X, Max.X) && P.X < std::max(Min.X, Max.X) &&
                        P.Y > std::min(Min.Y, Max.Y) && P.Y < std::max(Min.Y, Max.Y);
    if (inside) return 0;
    const double a = Pt_Angle((Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2, P.X, P.Y);
    constexpr double q = cPi / 4;
    const bool vertical = (AngleLessEps(q, a, AngleEps) && AngleLessEps(a, 3 * q, AngleEps)) ||
                          (AngleLessEps(5 * q, a, AngleEps) && AngleLessEps(a, 7 * q, AngleEps));
    return vertical ? 2 : 1;
}

// True when the rectangle lies within an existing division's bounds or encloses them, equal ones
// included. Two that only partly overlap give false. Outlines are compared by their bounds.
bool FloorDivisionContains(const BuildingModel& Building, const TPoint2D& Min, const TPoint2D& Max) {
    const auto& planes = Building.Perimeters;
    for (int32_t i = 1; i <= planes.Count(); ++i) {
        const TPerimeterRec r = planes[i];
        if (r.RegionKind != kRegionSeparateFloor || r.PointCount < 1) continue;
        TPoint2D lo{}, hi{};
        BoundsOf(r, lo, hi);
        auto within = [](const TPoint2D& aLo, const TPoint2D& aHi, const TPoint2D& bLo, const TPoint2D& bHi) {
            return GreaterEqEps(aLo.X, bLo.X, kEps) && GreaterEqEps(aLo.Y, bLo.Y, kEps) &&
                   LessEqEps(aHi.X, bHi.X, kEps) && LessEqEps(aHi.Y, bHi.Y, kEps);
        };
        if (within(Min, Max, lo, hi) || within(lo, hi, Min, Max)) return true;
    }
    return false;
}

// Setting takes two corners in step 0 and a direction in step 1. Changing picks an existing
// division in step 0 and shares step 1, where only its direction is altered.
uint8_t Cmd_FloorDivisionSet(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                             uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    if (Op != cOpFlplDivi_Set && Op != cOpFlplDivi_Chg) return crNothing;
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (Event == ceRepainted) {
        if (V.Step == 1) Shown = DrawFloorDivisionGuides(Form, Box, V);
        return crNothing;
    }
    auto eraseGuides = [&] {
        if (Shown) DrawFloorDivisionGuides(Form, Box, V);
        Shown = 0;
    };
    if (V.Step == 0) {
        if (Op == cOpFlplDivi_Chg) {
            if (pt.Code != 1) return crNothing;
            const int32_t i = FloorDivisionAt(Form.Building(), pt.Raw, Floor);
            if (i < 1) return crNothing;
            DivisionRecord(V) = i;
            TPoint2D lo{}, hi{};
            const TPerimeterRec r = Form.Building().Perimeters[i];
            BoundsOf(r, lo, hi);
            MinCorner(V) = lo, MaxCorner(V) = hi;
            // The stored direction is shown first, until a move of the pointer picks another.
            DivisionDirection(V) = r.Attr9;
            SetSelected(Form.Building(), i, true);
            V.Step = 1;
            Shown = DrawFloorDivisionGuides(Form, Box, V);
            return crRedraw;
        }
        if (pt.Code == 1 && Floor <= 1) {
            MessageDlg(cFloorDivisionStorey, mtInformation, {mbOK});
            return crNothing;
        }
        // The corners snap to the storey below, so the lowest storey cannot be divided. Moves
        // there are ignored silently and only a click brings the message.
        if (Floor <= 1) return crNothing;
        TOutermost out;
        const TPoint2D p = SnapToWallLineCrossing(Form.Results(), pt.Raw, Floor - 1, out);
        if (pt.Code == 0) {
            if (CornerGiven(V)) {
                // Pt4 keeps the corner the band was last drawn to, so the old band can be erased
                // before the new point replaces it.
                if (Shown) DrawBand(Form, Box, FirstCorner(V), V.Pt4);
                V.Pt4 = p;
                DrawBand(Form, Box, FirstCorner(V), V.Pt4);
                Shown = 255;
            }
            return crNothing;
        }
        if (pt.Code == 3) {
            if (CornerGiven(V) && Shown) DrawBand(Form, Box, FirstCorner(V), V.Pt4);
            CornerGiven(V) = 0, Shown = 0;
            return crNothing;
        }
        if (pt.Code != 1) return crNothing;
        if (!CornerGiven(V)) {
            FirstCorner(V) = V.Pt4 = p;
            CornerGiven(V) = 1;
            return crNothing;
        }
        const TPoint2D a = FirstCorner(V);
        // A second corner on the same X or Y does not close the rectangle.
        if (EqualEps(a.X, p.X, kEps) || EqualEps(a.Y, p.Y, kEps)) return crNothing;
        const TPoint2D lo{std::min(a.X, p.X), std::min(a.Y, p.Y)}, hi{std::max(a.X, p.X), std::max(a.Y, p.Y)};
        // Counts the edges that lie on the storey's outermost lines. None means a rectangle in the
        // middle and four the whole storey, and both are refused. With lines from 0 to 10 m in X
        // and 0 to 8 m in Y, a rectangle of 0 to 4 m by 0 to 8 m has three and passes.
        const int sides = int(EqualEps(lo.X, out.MinX, kEps)) + int(EqualEps(hi.X, out.MaxX, kEps)) +
                          int(EqualEps(lo.Y, out.MinY, kEps)) + int(EqualEps(hi.Y, out.MaxY, kEps));
        if (sides < 1 || sides > 3) {
            MessageDlg(cFloorDivisionSides, mtWarning, {mbOK});
            return crNothing;  // the first corner stays
        }
        if (FloorDivisionContains(Form.Building(), lo, hi)) {
            MessageDlg(cFloorDivisionInside, mtWarning, {mbOK});
            return crNothing;
        }
        if (Shown) DrawBand(Form, Box, FirstCorner(V), V.Pt4);
        Shown = 0;
        MinCorner(V) = lo, MaxCorner(V) = hi;
        // Uses the raw pointer: the snapped point is a corner of the rectangle and could never
        // count as inside.
        DivisionDirection(V) = FloorDivisionDirectionAt(lo, hi, pt.Raw);
        V.Step = 1;
        Shown = DrawFloorDivisionGuides(Form, Box, V);
        return crNothing;
    }
    // Step 1: the direction follows the pointer.
    switch (pt.Code) {
        case 0: {
            const uint8_t d = FloorDivisionDirectionAt(MinCorner(V), MaxCorner(V), pt.Raw);
            // Redrawn only when the direction changes, with the erase done while the old direction
            // is still stored.
            if (d != DivisionDirection(V)) {
                eraseGuides();
                DivisionDirection(V) = d;
                Shown = DrawFloorDivisionGuides(Form, Box, V);
            }
            return crNothing;
        }
        case 1:
            eraseGuides();
            if (Op == cOpFlplDivi_Chg) {
                auto& planes = Form.Building().Perimeters;
                if (DivisionRecord(V) < 1 || DivisionRecord(V) > planes.Count()) return crNothing;
                TPerimeterRec r = planes[DivisionRecord(V)];
                r.Attr9 = DivisionDirection(V);
                // The mark set when the division was picked is cleared in the same write as the
                // new direction.
                r.Flags &= ~kFlagMarked;
                planes[DivisionRecord(V)] = r;
                return crModelChanged;
            } else {
                std::array<TPoint2D, 5> ring{};
                RectOutline(MinCorner(V), MaxCorner(V), ring, true);
                TPerimeterRec r{};
                r.RegionKind = 6;
                r.Floor = Floor;
                r.Attr9 = DivisionDirection(V);
                // The ring has room for five points, but only the first four are handed on as the
                // outline.
                AddPerimeter(Form.Building(), r, std::span<const TPoint2D>(ring.data(), 4), {});
                return crModelChanged;
            }
        case 3:
            eraseGuides();
            // Step is set back only after the guides are erased, since they are not drawn outside
            // step 1.
            V.Step = 0;
            if (Op == cOpFlplDivi_Chg) {
                SetSelected(Form.Building(), DivisionRecord(V), false);
                return crRedraw;
            }
            {
                TOutermost out;
                // Goes back to choosing the second corner: the first one is kept, and the band is
                // drawn at once to the snapped pointer.
                V.Pt4 = SnapToWallLineCrossing(Form.Results(), pt.Raw, Floor - 1, out);
                CornerGiven(V) = 1;
                DrawBand(Form, Box, FirstCorner(V), V.Pt4);
                Shown = 255;
            }
            return crNothing;
        default: return crNothing;
    }
}

// Ties the two handlers to the names under which the table keeps them.
void InstallCalcInputCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_WallLineSet", Cmd_WallLineSet);
    Table.Install("Cmd_FloorDivisionSet", Cmd_FloorDivisionSet);
}
