#include "views/elevation/elevation_wall_panels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/environment_globals.h"
#include "core/point_helpers.h"
#include "drawing/rubber_bands.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/element_bases.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/wall_board_joining.h"
#include "model/picking/element_marks.h"
#include "model/picking/section_pickers.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr Integer kMarked = 2;
constexpr int kPanelColourEntry = 8;
constexpr double kNear = 100;
constexpr double kCutMargin = 50000;

int32_t& PickIndex(TInpVar& Inp) { return Inp.Pick1; }
TPoint2D& PointC(TInpVar& Inp) { return Inp.Pt1; }

TList_Gohan& Panels() { return Model().Lists.Gohan; }
bool Valid(int32_t I) { return I >= 0 && I < Panels().Count(); }

const TPieceKindSet& WallPanelKinds() {
    static const TPieceKindSet kinds = [] {
        TPieceKindSet k;
        for (int i : {3, 4, 5, 6}) k.set(static_cast<size_t>(i));
        return k;
    }();
    return kinds;
}

bool IsWallPanel(const TGohan& G) { return G.PieceKind <= 31 && WallPanelKinds().test(G.PieceKind); }

void ToggleMark(int32_t I) {
    if (Valid(I)) Panels().GetItem(I).Flags ^= kMarked;
}

// The position of a plan point along a line from its start.
double Along(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, side, before, after)) return 0;
    return -before;
}

bool FacesAlong(const TGohan& G, const TDanmen& Mark) {
    const TLine3D& l = G.BaseLine;
    return std::fabs(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y) - Pt_Angle(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2)) < 1e-4;
}

bool InPanelBand(const TGohan& G, const TDanmen& Mark) {
    for (const TPoint3D& q : G.Outline) {
        const double d = MarkDepth(Mark, {q.X, q.Y});
        if (!LessEqEps(10 * Mark.Lower, d, 1e-4) || !LessEqEps(d, 10 * Mark.Upper, 1e-4)) return false;
    }
    return !G.Outline.empty();
}

void DrawCrossHair(TQPaintBox& Box, TInpVar& Inp) {
    TCanvas* c = Box.Canvas();
    if (!c || Inp.Step != 1) return;
    const double x1 = Box.GetWorldRect(0), y1 = Box.GetWorldRect(1), x2 = Box.GetWorldRect(2),
                 y2 = Box.GetWorldRect(3);
    DrawWorldLine(*c, Box, x1, PointC(Inp).Y, x2, PointC(Inp).Y);
    DrawWorldLine(*c, Box, PointC(Inp).X, y1, PointC(Inp).X, y2);
}

int32_t PickPanel(int32_t MarkIndex, const TDanmen& Mark, const TPoint2D& P) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(MarkIndex, P, x, y, z);
    const int32_t i = FindNearest_SheathingInSection({Mark.X1, Mark.Y1}, {Mark.X2, Mark.Y2}, {x, y}, z,
                                                     WallPanelKinds(), gEnvSettings.SectionSearchDist);
    return Valid(i) ? i : -1;
}

}  // namespace

void DrawElevWallPanels(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines) {
    const TDanmen* mark = SectionMarkAt(Param.MarkIndex);
    if (!mark) return;
    const TPoint2D a{mark->X1, mark->Y1}, b{mark->X2, mark->Y2};
    for (int32_t i = 0; i < Panels().Count(); ++i) {
        TGohan& g = Panels().GetItem(i);
        if (!IsWallPanel(g) || !FacesAlong(g, *mark) || !InPanelBand(g, *mark)) continue;
        if (TPen* pen = Canvas.GetPen()) {
            pen->SetStyle(psSolid);
            pen->SetColor(MemberColorDefault(kPanelColourEntry, Param.ReportMode, 0, static_cast<Cardinal>(g.Flags)));
        }
        for (size_t k = 1; k < g.Outline.size(); ++k) {
            const TPoint3D& p = g.Outline[k - 1];
            const TPoint3D& q = g.Outline[k];
            const double e1 = Along(a, b, {p.X, p.Y}), e2 = Along(a, b, {q.X, q.Y});
            Canvas.Line(e1, p.Z, e2, q.Z);
            PickLines.AddSegment(e1, p.Z, 0, e2, q.Z, 0, 0);
        }
        g.Flags = static_cast<Integer>(static_cast<uint32_t>(g.Flags) | cElevWallItemShown);
    }
}

void CollectMembersOnLine(const TDanmen& Mark, TStringList& List) {
    const BuildingModel& m = Model();
    auto depth = [&](const TPoint2D& P) {
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2, P.X, P.Y, side, before, after)) return 0.0;
        return side;
    };
    auto within = [](double D, double W) { return LessEqEps(-W / 2, D, 1e-4) && LessEqEps(D, W / 2, 1e-4); };
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        double w1 = c.Width, w2 = c.Depth;
        const double turn = c.Angle;
        if (turn == 900 || turn == 2700) std::swap(w1, w2);
        if (within(depth(c.Pos), Mark.Kind == 0 ? w2 : w1))
            List.AddObject("", OfsBaseValue(kBaseColumn) + c.ID);
    }
    for (Integer i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec t = m.Tuka[i];
        if (within(depth(t.Pos), t.Width)) List.AddObject("", OfsBaseValue(kBaseTuka) + t.ID);
    }
    for (Integer w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec wall = m.Walls[w];
        if (!within(depth(wall.P1), wall.Thickness) || !within(depth(wall.P2), wall.Thickness)) continue;
        for (Integer h = 1; h <= m.Hagara.Count(); ++h) {
            const THagaraRec r = m.Hagara[h];
            if (r.WallID == wall.ID && (r.FrameKind == 0 || r.FrameKind == 5))
                List.AddObject("", OfsBaseValue(kBaseHagara) + r.ID);
        }
    }
}

bool DivideWallPanel(int32_t MarkIndex, int32_t PanelIndex, const TPoint2D& P) {
    if (!Valid(PanelIndex)) return false;
    const TGohan g = Panels().GetItem(PanelIndex);
    if (g.Outline.size() < 4) return false;
    const TPoint2D b0{g.BaseLine.P1.X, g.BaseLine.P1.Y}, b1{g.BaseLine.P2.X, g.BaseLine.P2.Y};
    double x = 0, y = 0, z = 0;
    SecElevToPlan(MarkIndex, P, x, y, z);
    const double u0 = Along(b0, b1, {x, y}), z0 = z;
    TList_Point3D o;
    double umin = 1e300, umax = -1e300, zmin = 1e300, zmax = -1e300;
    for (const TPoint3D& q : g.Outline) {
        const double u = Along(b0, b1, {q.X, q.Y});
        o.AddPoint(u, q.Z, 0, 0);
        umin = std::min(umin, u), umax = std::max(umax, u), zmin = std::min(zmin, q.Z), zmax = std::max(zmax, q.Z);
    }
    const bool reversed = PolygonTurnSign(o.Items(), o.Count() - 1) == -1;
    if (reversed) std::reverse(o.Items(), o.Items() + o.Count());
    TList_Face3D faces;
    faces.AddPoints(o, 0);
    umin -= kCutMargin, umax += kCutMargin, zmin -= kCutMargin, zmax += kCutMargin;
    CutFacesByLine(faces, {u0, zmax, 0}, {u0, zmin, 0}, 0, 0, faces);
    CutFacesByLine(faces, {umax, z0, 0}, {umin, z0, 0}, 0, 0, faces);
    if (faces.Count() <= 1) return false;
    for (int32_t f = 0; f < faces.Count(); ++f) {
        const TList_Point3D& face = faces.Face(f);
        std::vector<TPoint3D> ring;
        double lo = 1e300, hi = -1e300;
        for (int32_t k = 0; k < face.Count(); ++k) {
            const TPoint3D q = face.Item(k);
            lo = std::min(lo, q.X), hi = std::max(hi, q.X);
            double px = 0, py = 0, pz = 0;
            SecLineElevToPlan(b0, b1, {q.X, q.Y}, px, py, pz);
            ring.push_back({px, py, q.Y});
        }
        if (ring.empty()) continue;
        ring.back() = ring.front();
        if (reversed) std::reverse(ring.begin(), ring.end());
        // A piece keeps the support lines that start inside it along the base line.
        TList_Line3D support;
        for (const TLine3D& l : g.JointLines) {
            const double u = Along(b0, b1, {l.P1.X, l.P1.Y});
            if (LessEps(lo, u, 1e-4) && LessEps(u, hi, 1e-4)) support.AddSegment(l.P1, l.P2, 0);
        }
        const int32_t n = Panels().Add(g.PieceKind, g.Storey, g.Wall, g.SecondNo, g.Height, g.MatValues, g.Thickness,
                                       static_cast<int32_t>(ring.size()) - 1, ring, g.BaseLine, &support,
                                       g.Orientation);
        TGohan& piece = Panels().GetItem(n);
        piece.Flags = 0;
        piece.Name.set("");
    }
    Panels().Delete(PanelIndex);
    return true;
}

uint8_t SecCmd_WallPlywoodCompose(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar& Inp,
                                  uint8_t, TOpeType, TShiftState) {
    if (Event == ceStart || Event == ceEnd) {
        ClearSelect_Gohan();
        return crNothing;
    }
    if (!Box || Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(markIndex);
    if (!mark) return crNothing;
    double x = 0, y = 0, z = 0;
    SecElevToPlan(markIndex, {Box->MouseWorldX(), Box->MouseWorldY()}, x, y, z);
    const TPoint2D a{mark->X1, mark->Y1}, b{mark->X2, mark->Y2};
    const int32_t i = FindSheathingAtSectionPoint(WallPanelKinds(), a, b, x, y, z);
    if (!Valid(i)) return crNothing;
    Panels().GetItem(i).Flags |= kMarked;
    Form.DrawNow();
    PickIndex(Inp) = i;
    const Integer r = ComposeWallBoards(i, true, a, b, {x, y, z});
    if (r < 0) {
        MessageDlg(cBoardJoinFailed, mtError, {mbOK});
        ClearSelect_Gohan();
        Form.DrawNow();
        return crNothing;
    }
    TStringList members;
    CollectMembersOnLine(*mark, members);
    RebuildBoardStudLines(r, members);
    ClearSelect_Gohan();
    return crModelChanged;
}

uint8_t SecCmd_WallPlywoodDivide(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                                 TInpVar& Inp, uint8_t, TOpeType, TShiftState) {
    if (Event == ceStart || Event == ceEnd) {
        ClearSelect_Gohan();
        PickIndex(Inp) = -1;
        return crNothing;
    }
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(markIndex);
    if (!Box || !mark) return crNothing;
    if (Event == ceRestart) {
        if (Inp.Step == 1) DrawCrossHair(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    if (Event == ceIndexPicked) {
        if (Inp.Step != 0 || !Valid(PickIndex(Inp))) return crNothing;
        PointC(Inp) = P;
        ++Inp.Step;
        DrawCrossHair(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const int32_t code = Box->ClickState() & ~32;
    auto hide = [&] {
        if (PreviewShown) DrawCrossHair(*Box, Inp);
        PreviewShown = 0;
    };
    if (code == 0 && Inp.Step == 1) {
        TPoint2D c = P;
        double sx = 0, sy = 0;
        if (Form.SnapToDrawing(P, sx, sy, ModelEditorServices().SearchDistance())) c = {sx, sy};
        if (PreviewShown && Pt_Dist(c.X, c.Y, PointC(Inp).X, PointC(Inp).Y) < kNear) return crNothing;
        hide();
        PointC(Inp) = c;
        DrawCrossHair(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    if (code == 1 && Inp.Step == 0) {
        PickIndex(Inp) = PickPanel(markIndex, *mark, P);
        if (!Valid(PickIndex(Inp))) return crNothing;
        ToggleMark(PickIndex(Inp));
        Form.DrawNow();
        Form.PostEvent(ceIndexPicked);
        return crNothing;
    }
    if (code == 1 && Inp.Step == 1) {
        if (!DivideWallPanel(markIndex, PickIndex(Inp), PointC(Inp))) return crNothing;
        hide();
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (code == 3 && Inp.Step == 1) {
        hide();
        --Inp.Step;
        ToggleMark(PickIndex(Inp));
        Form.DrawNow();
    }
    return crNothing;
}

void InstallElevationWallPanelCommands() {
    InstallSectionCommand("SecCmd_WallPlywoodCompose", SecCmd_WallPlywoodCompose);
    InstallSectionCommand("SecCmd_WallPlywoodDivide", SecCmd_WallPlywoodDivide);
}
