/*
 * Enters dimension lines as single lines, on a roof face, or as chains through several points.
 * Cmd_DimensionInput fixes a base line Pt1-Pt2, then its sideways offset, then for cOpDtld_Inp2
 * the chain's points; Cmd_DimensionInput1 collects points first and measures along one side of
 * their box. Both keep their state in V through TStepFields, with PointCount as the step, and both
 * chains go through AddChain and DimensionChain. A band is erased by drawing it again, so an erase
 * must come before the values it was drawn from change.
 */
#include "commands/drawings/dimension_input.h"

#include <algorithm>
#include <cmath>

#include "commands/support/command_support.h"
#include "core/shapes/dimension_lines.h"
#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"
#include "roof/geometry/roof_element_search.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNear = 100;  // 1 mm
constexpr double kTenthToRad = 3.14159265358979323846 / 1800;
constexpr Byte kRoofFaceLayer = 1;

double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// +1 left of A->B (a point on the line too), -1 right.
int SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    // Cross product of A->B and A->P: for A (0,0), B (1000,0) and P (500,300) it is 300000, so the
    // side is +1.
    const double c = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    return c < 0 ? -1 : 1;
}

// Offset of the dimension line and the base direction from the pointer.
void PlaceDimensionLine(TStepFields& S, const TPoint2D& P) {
    const TPoint2D a = S.Pt1, b = S.Pt2;
    // For a base from (0,0) to (10000,0) and the pointer at (4000,2500), the foot is (4000,0),
    // Dist1 is 2500 and Angle is 0. Dist1 is signed, left positive, and Angle is in tenths of a
    // degree; both are rounded to whole numbers. Pt3 keeps the pointer so that the next move can
    // be measured against it.
    const TPoint2D foot = Pt_ProjectOnLine(a, b, P);
    S.Dist1 = SideOf(a, b, P) * static_cast<double>(RoundHalfUp(Dist(P, foot)));
    S.Angle = static_cast<double>(RoundHalfUp(RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y))));
    S.Pt3 = P;
}

// Moves P by D square to the direction Angle10: the added 900 tenths turn it 90 degrees to the
// left, so a negative D goes to the right, matching the sign from SideOf.
TPoint2D Shifted(const TPoint2D& P, double Angle10, double D) {
    return Pt_Polar(P, (Angle10 + 900) * kTenthToRad, D);
}

void DrawCrosses(TShapeGuide& G, const TInpVar::TPointArray& Pts, int32_t N) {
    for (int32_t i = 0; i < N && i < TInpVar::cPointArraySize; ++i) G.Cross(Pts[static_cast<size_t>(i)]);
}

void DrawOffsetLine(TShapeGuide& G, TStepFields& S) {
    const TPoint2D a = S.Pt1, b = S.Pt2;
    const TPoint2D a2 = Shifted(a, S.Angle, S.Dist1), b2 = Shifted(b, S.Angle, S.Dist1);
    G.Line(a, a2);
    G.Line(b, b2);
    G.Line(a2, b2);
}

TDimensionInit BaseInit(TEditorServices& Form, uint8_t Floor, const TPoint2D& A, const TPoint2D& B, double Angle10,
                        double Offset) {
    TDimensionInit d;
    d.P1 = A;
    d.P2 = B;
    d.P3 = Shifted(A, Angle10, Offset);
    d.Angle = Angle10 * kTenthToRad;
    d.LegModel = Offset;
    d.Scale = Form.ScaleDenominator() > 0 ? Form.ScaleDenominator() : 1;
    // One bit for the current pattern: pattern 3 gives 8, and the mask keeps the shift within 0 to
    // 31.
    d.Layers = static_cast<int32_t>(1u << (Form.GetCurrentPattern() & 31u));
    d.Floor = Floor;
    return d;
}

void AddChain(TEditorServices& Form, uint8_t Floor, TStepFields& S, const std::vector<TPoint2D>& Points,
              bool Labelled) {
    TList_Dimensions& list = *Form.Building().CoreLists.Dimensions;
    // A labelled chain takes one number for all its pieces; a plain chain gets 0. The pieces also
    // share Angle and Dist1, so they lie on one straight line.
    const int32_t group = Labelled ? list.NextNumber() : 0;
    const TPoint2D a = S.Pt1, b = S.Pt2;
    for (const TDimensionPiece& p : DimensionChain(a, b, Points, Labelled)) {
        TDimensionInit d = BaseInit(Form, Floor, p.P1, p.P2, S.Angle, S.Dist1);
        d.Text = p.Label;
        d.TextPosKind = p.Position;
        d.Number = group;
        list.Add(d);
    }
    Form.SetContinuousEnabled(true);
}

std::vector<TPoint2D> Vertices(TStepFields& S) {
    std::vector<TPoint2D> out;
    for (int32_t i = 0; i < S.VertexCount && i < TInpVar::cPointArraySize; ++i)
        out.push_back(S.Vertices[static_cast<size_t>(i)]);
    return out;
}

bool IsNewPoint(TStepFields& S, const TPoint2D& P, bool WithBase) {
    // Base ends count as taken because DimensionChain adds them itself.
    if (WithBase && (Dist(P, S.Pt1) < kNear || Dist(P, S.Pt2) < kNear)) return false;
    for (int32_t i = 0; i < S.VertexCount && i < TInpVar::cPointArraySize; ++i)
        if (Dist(P, S.Vertices[static_cast<size_t>(i)]) < kNear) return false;
    return true;
}

bool AppendVertex(TStepFields& S, const TPoint2D& P) {
    if (S.VertexCount >= TInpVar::cPointArraySize) return false;
    S.Vertices[static_cast<size_t>(S.VertexCount)] = P;
    ++S.VertexCount;
    return true;
}

// ---- Cmd_DimensionInput ----

uint8_t DrawBand(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, int Step) {
    // While the roof face is being picked there is no band. After that the strokes build up with
    // the step, except that the direct base line shows only at step 1. An erase has to pass the
    // step the band was drawn with, or strokes are left on the screen.
    if (Step < 0) return 0;
    auto g = CommandGuide(Form, Box);
    g->Cross(S.Pt1);
    if (Step >= 1) {
        g->Cross(S.Pt2);
        if (Step == 1) g->Line(S.Pt1, S.Pt2);
    }
    if (Step >= 2) DrawOffsetLine(*g, S);
    if (Step == 3) {
        g->Cross(S.Vertices2[0]);
        DrawCrosses(*g, S.Vertices, S.VertexCount);
    }
    return 255;
}

void Erase(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, int Step, uint8_t& Shown) {
    if (Shown) DrawBand(Form, Box, S, Step);
    Shown = 0;
}

double RoofHeightAt(BuildingModel& Building, Integer Face, const TPoint2D& P) {
    const TRoofFaceRec f = Building.RoofFaces[Face];
    // Model coordinates are in 1/100 mm and the plane is evaluated in millimetres, so 250000 goes
    // in as 2500.
    return PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
}

uint8_t AddSingle(TEditorServices& Form, uint8_t Floor, TOpeType Op, TStepFields& S) {
    const TPoint2D a = S.Pt1, b = S.Pt2;
    TDimensionInit d = BaseInit(Form, Floor, a, b, S.Angle, S.Dist1);
    // A roof dimension also stores the height of the face under each end and the face's number,
    // then clears the mark set when the face was picked. The face index counts from 1.
    if (Op == cOpDtldR_Inp && S.Pick1 >= 1 && S.Pick1 <= Form.Building().RoofFaces.Count()) {
        BuildingModel& m = Form.Building();
        d.Z1 = RoofHeightAt(Form.Building(), S.Pick1, a);
        d.Z2 = RoofHeightAt(Form.Building(), S.Pick1, b);
        d.CmdWord = static_cast<int16_t>(m.RoofFaces[S.Pick1].FaceNo);
        d.CmdByte = 1;
        m.RoofFaces[S.Pick1].Mark = 0;
    }
    Form.Building().CoreLists.Dimensions->Add(d);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

// The angle is taken as it comes, without folding into 0 to 360: 270 gives 4, but -90 gives 1. A
// limit belongs to the class that starts there, so 45 gives 2 and 315 gives 1.
int DimensionQuadrant(double A) {
    if (GreaterEqEps(A, 45, kEps) && LessEps(A, 135, kEps)) return 2;
    if (GreaterEqEps(A, 135, kEps) && LessEps(A, 225, kEps)) return 3;
    if (GreaterEqEps(A, 225, kEps) && LessEps(A, 315, kEps)) return 4;
    return 1;
}

std::vector<TDimensionPiece> DimensionChain(const TPoint2D& A, const TPoint2D& B,
                                            const std::vector<TPoint2D>& Points, bool Labelled) {
    struct TItem {
        TPoint2D P;
        double At;
    };
    const double len = Dist(A, B);
    std::vector<TDimensionPiece> out;
    if (len < kEps) return out;
    const double ux = (B.X - A.X) / len, uy = (B.Y - A.Y) / len;
    std::vector<TItem> items;
    for (const TPoint2D& p : Points) {
        const TPoint2D f = Pt_ProjectOnLine(A, B, p);
        // At is the signed distance along the base: negative before A, greater than len past B.
        items.push_back({f, (f.X - A.X) * ux + (f.Y - A.Y) * uy});
    }
    items.push_back({A, 0});
    items.push_back({B, len});
    // After a removal the same item is tested again, so i moves on only when no later item lies
    // within 1 mm of it.
    for (size_t i = 0; i < items.size();) {
        bool removed = false;
        for (size_t j = i + 1; j < items.size() && !removed; ++j)
            if (Dist(items[i].P, items[j].P) < kNear) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(j));
                removed = true;
            }
        if (!removed) ++i;
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (items[j].At < items[i].At) std::swap(items[i], items[j]);
    // With len 10000 and a point at 12000, the items 0, 10000 and 12000 make two pairs; the second
    // is dropped because one end is past B.
    const auto onBase = [&](double t) { return GreaterEqEps(t, 0, kEps) && LessEqEps(t, len, kEps); };
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (!onBase(items[i].At) || !onBase(items[i + 1].At)) continue;
        TDimensionPiece p;
        p.P1 = items[i].P;
        p.P2 = items[i + 1].P;
        // The label is the distance from A to the piece's end, not the piece's own length: ends at
        // 4000 and 10000 stand for 40 and 100 mm.
        if (Labelled) p.Label = Inner100ToStr(items[i + 1].At);
        out.push_back(p);
    }
    if (Labelled)
        for (size_t i = 0; i < out.size(); ++i) out[i].Position = i == 0 ? 1 : i + 1 == out.size() ? 4 : 2;
    return out;
}

uint8_t Cmd_DimensionInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    TStepFields S(V);
    const bool roof = Op == cOpDtldR_Inp;
    // A roof dimension has one extra step in front for picking the face, so its step runs from -1.
    // The value is fixed for this event: after PointCount changes, the new band is drawn with step
    // + 1 or step - 1.
    const int step = static_cast<int>(S.PointCount) - (roof ? 1 : 0);
    if (Event == ceRestart) {
        Shown = DrawBand(Form, Box, S, step);
        return crNothing;
    }
    if (Event == ceConfirm) {
        // Confirm closes a chain only. With no extra points the base itself becomes the one piece.
        if (Op != cOpDtld_Inp2 || step != 3) return crNothing;
        Erase(Form, Box, S, step, Shown);
        AddChain(Form, Floor, S, Vertices(S), true);
        S.VertexCount = 0;
        return crModelChanged;
    }
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    if (cp.Code == 128) return crNothing;
    const TPoint2D model = SnapBySwitches(Form.Building(), cp.Raw, cp.Snapped);
    const bool click = Event == ceRelease && cp.Code == 1, right = Event == ceRelease && cp.Code == 3;
    const bool move = Event == ceMove && cp.Code == 0;
    const auto redraw = [&](auto Change) {
        Erase(Form, Box, S, step, Shown);
        Change();
        Shown = DrawBand(Form, Box, S, step);
    };
    switch (step) {
        case -1:
            if (click) {
                const Integer f =
                    FindRoofFaceContaining(Form.Building(), cp.Raw, Floor, kRoofFaceLayer, Form.PickDistance());
                if (f < 1) return crNothing;
                Form.Building().RoofFaces[f].Mark = 1;
                S.Pick1 = f;
                ++S.PointCount;
                return crRedraw;
            }
            return crNothing;
        case 0:
            if (move && (!Pt_Near(model, S.Pt1) || !Shown)) redraw([&] { S.Pt1 = model; });
            else if (click) {
                Erase(Form, Box, S, step, Shown);
                // The point fixed is the one tracked by the last move. Pt2 starts on it, and the
                // band of the next step appears with the next move because Shown is now 0.
                S.Pt2 = S.Pt1;
                ++S.PointCount;
            } else if (right && roof) {
                Erase(Form, Box, S, step, Shown);
                if (S.Pick1 >= 1 && S.Pick1 <= Form.Building().RoofFaces.Count())
                    Form.Building().RoofFaces[S.Pick1].Mark = 0;
                --S.PointCount;
                return crRedraw;
            }
            return crNothing;
        case 1:
            if (move && (!Pt_Near(model, S.Pt2) || !Shown)) {
                redraw([&] {
                    S.Pt2 = model;
                    S.ShowAngle = (Shift & ssShift) ? 1 : 0;
                });
            } else if (click && Dist(S.Pt1, S.Pt2) >= kEps) {
                Erase(Form, Box, S, step, Shown);
                S.SetSideLine(0, {S.Pt1, S.Pt2});
                ++S.PointCount;
                // The offset and angle must be set before the band of step 2, which draws from
                // them.
                PlaceDimensionLine(S, model);
                Shown = DrawBand(Form, Box, S, step + 1);
            } else if (right) {
                Erase(Form, Box, S, step, Shown);
                --S.PointCount;
                S.Pt1 = cp.Snapped;
                Shown = DrawBand(Form, Box, S, step - 1);
            }
            return crNothing;
        case 2:
            if (move && (Dist(model, S.Pt3) >= kNear || !Shown)) redraw([&] { PlaceDimensionLine(S, model); });
            else if (click) {
                Erase(Form, Box, S, step, Shown);
                // Single and roof dimensions end here with the offset of the last move; a chain
                // goes on to collect points.
                if (Op != cOpDtld_Inp2) return AddSingle(Form, Floor, Op, S);
                S.Dist2 = S.Dist1;
                S.VertexCount = 0;
                S.Vertices2[0] = model;
                ++S.PointCount;
                Shown = DrawBand(Form, Box, S, step + 1);
            } else if (right) {
                Erase(Form, Box, S, step, Shown);
                S.Pt1 = S.SideLine(0).P1;
                S.Pt2 = cp.Snapped;
                --S.PointCount;
                Shown = DrawBand(Form, Box, S, step - 1);
            }
            return crNothing;
        case 3:
            if (move) {
                TPoint2D q = model;
                if (!Pt_Near(q, S.Vertices2[0]) || !Shown) redraw([&] { S.Vertices2[0] = q; });
            } else if (click) {
                if (IsNewPoint(S, model, true)) redraw([&] { AppendVertex(S, model); });
            } else if (right) {
                if (S.VertexCount > 0) redraw([&] { --S.VertexCount; });
                else {
                    Erase(Form, Box, S, step, Shown);
                    --S.PointCount;
                    Shown = DrawBand(Form, Box, S, step - 1);
                }
            }
            return crNothing;
        default: return crNothing;
    }
}

// ---- Cmd_DimensionInput1 ----

namespace {

uint8_t DrawBand1(TEditorServices& Form, TQPaintBox* Box, TStepFields& S) {
    auto g = CommandGuide(Form, Box);
    if (S.PointCount == 0) g->Cross(S.Pt1);
    else DrawOffsetLine(*g, S);
    DrawCrosses(*g, S.Vertices, S.VertexCount);
    return 255;
}

void Erase1(TEditorServices& Form, TQPaintBox* Box, TStepFields& S, uint8_t& Shown) {
    if (Shown) DrawBand1(Form, Box, S);
    Shown = 0;
}

// The side of the points' box facing the pointer, west to east or south
// to north; a pointer inside the box or a flat box changes nothing.
void ChooseBoxSide(TStepFields& S, const TPoint2D& P) {
    const TSegment2D diag = S.SideLine(0);
    const double x1 = diag.P1.X, y1 = diag.P1.Y, x2 = diag.P2.X, y2 = diag.P2.Y;
    if (EqualEps(x1, x2, kEps) || EqualEps(y1, y2, kEps)) return;
    if (P.X >= x1 && P.X <= x2 && P.Y >= y1 && P.Y <= y2) return;
    const TPoint2D c{(x1 + x2) / 2, (y1 + y2) / 2};
    // The side follows the direction from the box centre in sectors of 90 degrees. For a box from
    // (0,0) to (10000,10000) and the pointer at (5000,20000) the angle is 90, class 2, so the top
    // side from (0,10000) to (10000,10000) is taken.
    const double deg = Pt_Angle(c.X, c.Y, P.X, P.Y) * 180 / 3.14159265358979323846;
    TSegment2D side;
    switch (DimensionQuadrant(deg)) {
        case 2: side = {{x1, y2}, {x2, y2}}; break;
        case 4: side = {{x1, y1}, {x2, y1}}; break;
        case 3: side = {{x1, y1}, {x1, y2}}; break;
        default: side = {{x2, y1}, {x2, y2}}; break;
    }
    S.SetSideLine(1, side);
    S.Pt1 = side.P1;
    S.Pt2 = side.P2;
}

}  // namespace

uint8_t Cmd_DimensionInput1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                            uint8_t Floor, TInpVar& V, uint8_t& Shown) {
    TStepFields S(V);
    if (Event == ceRestart) {
        Shown = DrawBand1(Form, Box, S);
        return crNothing;
    }
    if (Event == ceConfirm) {
        if (S.PointCount != 0 || S.VertexCount < 2) return crNothing;
        Erase1(Form, Box, S, Shown);
        double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
        for (const TPoint2D& p : Vertices(S)) {
            x1 = std::min(x1, p.X), y1 = std::min(y1, p.Y);
            x2 = std::max(x2, p.X), y2 = std::max(y2, p.Y);
        }
        const TPoint2D lo{x1, y1}, hi{x2, y2};
        // The corner points lo and hi can go, because they fall on the ends of whichever side is
        // chosen and DimensionChain adds those ends. Points (0,0), (5000,0) and (9000,0) keep only
        // (5000,0).
        std::vector<TPoint2D> kept;
        for (const TPoint2D& p : Vertices(S))
            if (Dist(p, lo) >= kNear && Dist(p, hi) >= kNear) kept.push_back(p);
        S.VertexCount = 0;
        for (const TPoint2D& p : kept) AppendVertex(S, p);
        S.SetSideLine(0, {lo, hi});
        const bool flat = EqualEps(x1, x2, kEps) || EqualEps(y1, y2, kEps);
        S.Pt1 = flat ? lo : TPoint2D{x2, y1};
        S.Pt2 = hi;
        S.Dist1 = -10000;
        S.Angle = static_cast<double>(RoundHalfUp(RadToDeg10(Pt_Angle(S.Pt1.X, S.Pt1.Y, S.Pt2.X, S.Pt2.Y))));
        S.PointCount = 1;
        Shown = DrawBand1(Form, Box, S);
        return crNothing;
    }
    const TCommandPoint cp = CommandPointOf(Form, Box, Event);
    if (cp.Code == 128) return crNothing;
    const TPoint2D model = SnapBySwitches(Form.Building(), cp.Raw, cp.Snapped);
    const bool click = Event == ceRelease && cp.Code == 1, right = Event == ceRelease && cp.Code == 3;
    const bool move = Event == ceMove && cp.Code == 0;
    if (S.PointCount == 0) {
        if (move && (!Pt_Near(model, S.Pt1) || !Shown)) {
            Erase1(Form, Box, S, Shown);
            S.Pt1 = model;
            Shown = DrawBand1(Form, Box, S);
        } else if (click && IsNewPoint(S, S.Pt1, false)) {
            // The base ends are left out of the test above because Pt1 is the tracked point itself
            // and would reject every click.
            Erase1(Form, Box, S, Shown);
            AppendVertex(S, S.Pt1);
            Shown = DrawBand1(Form, Box, S);
        } else if (right && S.VertexCount > 0) {
            Erase1(Form, Box, S, Shown);
            --S.VertexCount;
            Shown = DrawBand1(Form, Box, S);
        }
        return crNothing;
    }
    if (move) {
        Erase1(Form, Box, S, Shown);
        // The side comes first, since the offset is measured from the Pt1-Pt2 it sets.
        ChooseBoxSide(S, model);
        PlaceDimensionLine(S, model);
        Shown = DrawBand1(Form, Box, S);
    } else if (click) {
        Erase1(Form, Box, S, Shown);
        ChooseBoxSide(S, model);
        PlaceDimensionLine(S, model);
        AddChain(Form, Floor, S, Vertices(S), false);
        S.VertexCount = 0;
        return crModelChanged;
    } else if (right) {
        Erase1(Form, Box, S, Shown);
        S.PointCount = 0;
    }
    return crNothing;
}

void InstallDimensionInputCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_DimensionInput", Cmd_DimensionInput);
    Table.Install("Cmd_DimensionInput1", Cmd_DimensionInput1);
}
