/*
 * Holds the state behind the stress diagram window and turns it into a view. ShowMember picks a
 * member and sets the layout, which later decides the zoom box and the form of the grids. Paint
 * clears the box, draws the four stacked diagrams and refills the grids, all for the load case of
 * the current tab. The free functions fit a world box into the view and zoom it by wheel without
 * touching the model's state.
 */
#include "calc/views/stress_diagram_view.h"

#include <cmath>

#include "calc/results/records/keisan_section_checks.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "model/access/member_access.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"

namespace {

bool IsVerticalMember(const BuildingModel& Building, int32_t OfsIndex) {
    try {
        return IsVerticalDiagramKind(GetMemberKindOfIndex(Building, OfsIndex));
    } catch (const Exception&) {
        return false;  // the record is gone: shown as a horizontal member
    }
}

}  // namespace

// The case codes do not follow the tab order: tab 1 is case 3 and tab 2 is case 2. Tab 0 and
// unknown tabs give case 0.
uint8_t StressTabLoadCase(int Tab) {
    switch (Tab) {
        case 1: return 3;
        case 2: return 2;
        case 3: return 6;
        default: return 0;
    }
}

void FitBoxIntoPaintBox(TQPaintBox& Box, double MinX, double MinY, double MaxX, double MaxY, double Margin) {
    const double m = Margin;
    const double w = Box.GetPixelRect(2) - 2 * m, h = Box.GetPixelRect(3) - 2 * m;
    const double cx = DivTol(MinX + MaxX, 2, 1e-11), cy = DivTol(MinY + MaxY, 2, 1e-11);
    const double dx = DivTol(MaxX - MinX, 2, 1e-11), dy = DivTol(MaxY - MinY, 2, 1e-11);
    // Must come before the divisions by w, h and dx below. Margins wider than the view make w or h
    // negative and end here too.
    if (IsZeroEps(w) || IsZeroEps(h) || IsZeroEps(dx) || IsZeroEps(dy) || w < 0 || h < 0) {
        Box.ZoomToWorldRect(true, cx, cy, cx, cy);
        return;
    }
    double x0 = MinX, x1 = MaxX, y0 = MinY, y1 = MaxY;
    // The box is taller in proportion than the view, so its height governs and the width is spread
    // about the centre. With w = 800, h = 400, dx = 100 and dy = 100, k is 200 and the world width
    // becomes 400.
    if (LessEps(h / w, dy / dx, 1e-4)) {
        const double k = std::trunc(dy / h * w);
        x0 = cx - k, x1 = cx + k;
    } else {
        const double k = std::trunc(dx / w * h);
        y0 = cy - k, y1 = cy + k;
    }
    // The pixel margin in world units, at the scale just fitted: 400 world units over 800 pixels
    // make a margin of 20 pixels 10 units wide.
    const double mm = std::trunc((x1 - x0) / w * m);
    Box.ZoomToWorldRect(true, x0 - mm, y0 - mm, x1 + mm, y1 + mm);
}

bool WheelZoomPaintBox(TQPaintBox& Box, int32_t Delta, int32_t X, int32_t Y) {
    if (X < 1 || X > Box.Width() - 1 || Y < 1 || Y > Box.Height() - 1) return false;
    const double visible = Box.GetWorldRect(2) - Box.GetWorldRect(0);
    // Rounds up to whole steps: a delta of 120 gives 1 step, 121 gives 2.
    const int steps = (std::abs(Delta) + 119) / 120;
    double scale = Box.Scale();
    if (Delta < 0) {
        // A larger scale shows more of the world. At the limit the event still counts as consumed,
        // but the view stays.
        if (visible >= Box.MaxW()) return true;
        for (int i = 0; i < steps; ++i) scale *= 1.1;
    } else {
        if (visible <= Box.MinW()) return true;
        for (int i = 0; i < steps; ++i) scale /= 1.1;
    }
    Box.ZoomAtScale(Box.PixelToWorldX(X), Box.PixelToWorldY(Y), scale);
    Box.Invalidate();
    return true;
}

void DrawStackedDiagrams(const BuildingModel& Building, TExCanvas& Canvas, const TDSantei& Member, uint8_t LoadCase,
                         const TDiagramScale& Scale, bool Header) {
    TDiagramExtent e;
    double y = Scale.LoadHeight;
    DrawMemberDiagrams(Building, Canvas, Member, cDiagramLoad, 100, y, LoadCase, Scale, true, true, e, Header, true);
    y -= Scale.QHeight + 600;
    DrawMemberDiagrams(Building, Canvas, Member, cDiagramShear, 100, y, LoadCase, Scale, true, true, e, Header, true);
    y -= Scale.MHeight + 600;
    DrawMemberDiagrams(Building, Canvas, Member, cDiagramMoment, 100, y, LoadCase, Scale, true, true, e, Header, true);
    y -= Scale.DeltaHeight + 600;
    DrawMemberDiagrams(Building, Canvas, Member, cDiagramDeflection, 100, y, LoadCase, Scale, true, true, e, Header,
                       true);
}

bool TStressDiagramModel::ShowMember(int32_t OfsIndex) {
    MemberIndex = fMembers.IndexOfId(OfsIndex);
    if (MemberIndex < 0) {
        MemberIndex = -1;
        return false;
    }
    const uint8_t layout = IsVerticalMember(fBuilding, OfsIndex) ? 1 : 2;
    // Tabs are rebuilt just when the layout changes, so stepping between members of one layout
    // keeps the chosen diagram tab. Layout starts at 0, so the first member found sets them.
    if (layout != Layout) {
        if (layout == 1) DiagramTabs = {"セクション"};
        else DiagramTabs = {"Ｑ図", "Ｍ図", "δ図"};
        DiagramTab = 0;
    }
    Layout = layout;
    return true;
}

bool TStressDiagramModel::MemberValid() const { return MemberIndex >= 0 && MemberIndex < fMembers.Count(); }

void TStressDiagramModel::Paint(TExCanvas& Canvas, TQPaintBox& Box, TColor Background) {
    if (TCanvas* c = Box.Canvas()) {
        c->Brush()->SetColor(Background);
        c->Brush()->SetStyle(bsSolid);
        c->FillRect(TRect{0, 0, Box.Width(), Box.Height()});
    }
    if (!MemberValid()) return;
    TDiagramScale scale;
    InitDiagramScale(scale);
    DrawStackedDiagrams(fBuilding, Canvas, *fMembers.GetItem(MemberIndex), LoadCase(), scale);
    FillGrids();
}

void TStressDiagramModel::ZoomAll(TQPaintBox& Box, double Margin) const {
    TDiagramScale scale;
    InitDiagramScale(scale);
    if (MemberValid() && Layout == 1) {
        const double l = fMembers.GetItem(MemberIndex)->Length;
        FitBoxIntoPaintBox(Box, -500, -500, 500, (l + 1000) * 2, Margin);
        return;
    }
    FitBoxIntoPaintBox(Box, -500, -500, (scale.Width + 500) * 2, 500, Margin);
}

void TStressDiagramModel::FillGrids() {
    if (!MemberValid()) return;
    const TDSantei& m = *fMembers.GetItem(MemberIndex);
    const bool vertical = Layout == 1;
    FillMemberInfoGrid(fBuilding, m, vertical, LoadCase(), BuzaiInfo);
    FillLoadInfoGrid(fBuilding, m, vertical, LoadCase(), LoadInfo);
    FillStressGrid();
}

void TStressDiagramModel::FillStressGrid() {
    if (!MemberValid()) return;
    // Tab 0, 1, 2 become kind 1 shear, 2 moment, 3 deflection.
    FillStressInfoGrid(*fMembers.GetItem(MemberIndex), Layout == 1, static_cast<uint8_t>(DiagramTab + 1), LoadCase(),
                       StressInfo);
}
