/*
 * Draws the viewed scene onto a canvas and keeps the projected rings for later picking. UpdateView
 * must run after a change of scene or camera: it refills View and sizes the ring lists that the
 * drawing passes index. Render clears the background, draws the labels and then hands over to the
 * pass for the chosen mode. Line colour comes from the element and its flags, the remaining pen
 * values from the current pattern.
 */
#include "views/pers/persp_render.h"

#include <algorithm>
#include <cmath>

#include "core/shapes/drawing_styles.h"
#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/texts/member_texts.h"
#include "geometry/ex_canvas.h"

int PersRenderDepth = 0;

TColor ElementColor(const TSceneElem& E) {
    int entry = E.ColorNo;
    // The first matching flag wins: Flags 130 holds both 128 and 2 and gives entry 7, not 190.
    if (E.Flags & 2) entry = 7;
    else if (E.Flags & 2097152) entry = 189;
    else if (E.Flags & 128) entry = 190;
    return gEnvColors.at(size_t(entry));
}

void TPerspRenderer::UpdateView() {
    TransformToView(Cam, Scene, View);
    // Old rings belong to the earlier view, so they are emptied while the count is matched to the
    // new faces.
    ProjFaces.assign(View.Faces.size(), {});
    ProjLines.assign(View.Lines.size(), {});
    ProjPieceElems.clear();
}

int16_t TPerspRenderer::ProjElem(size_t I) const {
    if (I < View.Faces.size()) return View.Faces[I].Elem;
    // Indices past the faces count into the pieces: with 10 faces, index 12 is piece 2. An index
    // beyond both gives 0, which is no element.
    I -= View.Faces.size();
    return I < ProjPieceElems.size() ? ProjPieceElems[I] : int16_t(0);
}

void TPerspRenderer::GetDrawPattern(uint16_t Kind, TDrawPtnParam& Param) const {
    if (Patterns && PatternIndex >= 0 && PatternIndex < Patterns->Count() && Kind < cDrawItemCount) {
        Patterns->GetParam(PatternIndex, Kind, Param);
        return;
    }
    // Without a usable pattern set, index or kind the member is still visible, with second pen
    // value 1.
    Param = TDrawPtnParam();
    Param.Visible = true;
    Param.Values[1] = 1;
}

void TPerspRenderer::ApplyPen(TExCanvas& Canvas, const TSceneElem& E) {
    TDrawPtnParam p;
    GetDrawPattern(E.Kind, p);
    SetPlanPen(Canvas, p.Values[0], std::max<Integer>(1, p.Values[1]));
}

bool TPerspRenderer::Render(TExCanvas& Canvas, TPerspMode Mode, TColor Background) {
    // A Render called while another is running draws nothing and returns false. It takes back its
    // own count here because the guard below does not exist yet.
    if (++PersRenderDepth > 1) {
        --PersRenderDepth;
        return false;
    }
    // Lowers the count on every way out, exceptions included; a count left raised would refuse all
    // later renders.
    struct TDepthGuard {
        ~TDepthGuard() { --PersRenderDepth; }
    } guard;
    // Pieces of an earlier split render go with it.
    ProjFaces.resize(View.Faces.size());
    ProjPieceElems.clear();
    Canvas.GetBrush()->SetStyle(bsSolid);
    Canvas.GetBrush()->SetColor(Background);
    // The pen takes the background colour too, so the filled rectangle shows no border.
    Canvas.GetPen()->SetColor(Background);
    Canvas.Rectangle(Cam.ClipLeft, Cam.ClipBottom, Cam.ClipRight, Cam.ClipTop);
    // Labels come before the members, so whatever the mode draws lies over the text.
    DrawLabels(Canvas);
    if (Mode == TPerspMode::Wireframe) DrawWireframe(Canvas);
    else if (Mode == TPerspMode::HiddenLines) DrawHiddenLines(Canvas);
    else if (Mode == TPerspMode::DepthSorted) DrawDepthSorted(Canvas);
    else if (Mode == TPerspMode::SplitFaces) DrawSplitFaces(Canvas);
    return true;
}

void TPerspRenderer::DrawWireframe(TExCanvas& Canvas) {
    Canvas.GetBrush()->SetStyle(bsClear);
    for (size_t i = 0; i < View.Faces.size(); ++i) {
        const TSceneFace& f = View.Faces[i];
        if (!ClipAndProject(Cam, f.Ring(), f.Count, ProjFaces[i], true)) continue;
        const auto& ring = ProjFaces[i];
        if (ring.size() < 2) continue;
        const TSceneElem& e = ElemOf(f.Elem);
        Canvas.GetPen()->SetColor(ElementColor(e));
        ApplyPen(Canvas, e);
        Canvas.MoveTo(ring[0].X, ring[0].Y);
        // The ring ends on its first point, so the last LineTo closes the outline.
        for (size_t k = 1; k < ring.size(); ++k) Canvas.LineTo(ring[k].X, ring[k].Y);
    }
}

void TPerspRenderer::DrawQuickEdges(TExCanvas& Canvas) {
    Canvas.GetBrush()->SetStyle(bsClear);
    for (const TSceneFace& f : View.Faces) {
        if (f.Points.size() < 2) continue;
        const TSceneElem& e = ElemOf(f.Elem);
        Canvas.GetPen()->SetColor(ElementColor(e));
        // Only the edge between the first two points of each face stands for it, facing either
        // way. ProjFaces is not touched.
        const TPoint3S& a = f.Points[0];
        const TPoint3S& b = f.Points[1];
        TPoint3S p, q;
        if (!ClipSegment(p.X, p.Y, p.Z, Cam.Near, Cam.Far, a.X, a.Y, a.Z, b.X, b.Y, b.Z, q.X, q.Y, q.Z)) continue;
        // Same order as in ClipAndProject: depth cut, division, then the window cuts in X and Y.
        PerspPoint(p, p, Cam.Scale);
        PerspPoint(q, q, Cam.Scale);
        TPoint3S p2, q2;
        if (!ClipSegment(p2.Z, p2.Y, p2.X, Cam.ClipLeft, Cam.ClipRight, p.Z, p.Y, p.X, q.Z, q.Y, q.X, q2.Z, q2.Y, q2.X))
            continue;
        if (!ClipSegment(p.X, p.Z, p.Y, Cam.ClipBottom, Cam.ClipTop, p2.X, p2.Z, p2.Y, q2.X, q2.Z, q2.Y, q.X, q.Z, q.Y))
            continue;
        ApplyPen(Canvas, e);
        Canvas.MoveTo(p.X, p.Y);
        Canvas.LineTo(q.X, q.Y);
    }
}

void TPerspRenderer::DrawLabels(TExCanvas& Canvas) {
    Canvas.GetBrush()->SetStyle(bsClear);
    for (size_t i = 0; i < View.Lines.size(); ++i) {
        const TSceneLine& l = View.Lines[i];
        if (!ClipAndProject(Cam, l.Ring(), l.Count, ProjLines[i], false)) continue;
        const auto& r = ProjLines[i];
        if (r.size() < 4) continue;
        TColor colour = ElementColor(ElemOf(l.Elem));
        Canvas.GetFont()->SetColor(colour);
        // The centre is the middle of the diagonal and the size the longer of two sides meeting at
        // r[0]. Corners (0,0), (40,0), (40,30), (0,30) give centre (20,15) and h = 40.
        TPoint2D c{(double(r[0].X) + r[2].X) / 2, (double(r[0].Y) + r[2].Y) / 2};
        double h = RoundHalfUpInt(std::max(Distance2D(r[0].X, r[0].Y, r[3].X, r[3].Y),
                                           Distance2D(r[0].X, r[0].Y, r[1].X, r[1].Y)));
        TPoint2D le, re;
        // The text is read from the scene's line of the same index, as the view's lines carry
        // none.
        DrawMarkedText(Canvas, Scene.Lines.at(i).Text, colour, 1.0, h, c, 0, 0, 0, le, re, true, "");
    }
}
