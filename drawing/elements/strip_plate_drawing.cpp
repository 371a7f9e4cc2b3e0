#include "drawing/elements/strip_plate_drawing.h"

#include <array>

#include "core/keisan/keisan_example.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/shapes/point_helpers.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/strip_plates.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kStripItem = 128;  // 短冊金物

using TRing = std::array<TPoint2D, 5>;

// P moved by Dist in the direction Deg10 (tenths of a degree).
TPoint2D Move(const TPoint2D& P, double Dist, double Deg10) { return Pt_Polar(P, Deg10ToRadians(Deg10), Dist); }

TRing Band(const TPoint2D& A, const TPoint2D& B, double Width) {
    TRing r{};
    MemberOutline(A, B, Width, r, 0, 0);
    return r;
}

// The bar of a through bolt across a member W wide at C, side 1 toward
// Angle + 90°; with a counterbore on a side without a plate, its recess.
struct TBolt {
    TRing Bar{};
    bool Counterbore = false;
    TRing Recess{};
};
TBolt BoltAt(const TPoint2D& C, double W, double Angle, bool Plate1, bool Plate0, bool Counterbore) {
    TBolt b;
    double reach[2] = {0, 0};  // side 0, side 1
    for (int s = 1; s >= 0; --s) {
        const double toward = s == 1 ? Angle + 900 : Angle - 900;
        const bool plate = s == 1 ? Plate1 : Plate0;
        if (plate) {
            reach[s] = W / 2 + 1000 + 1200;
        } else if (Counterbore) {
            reach[s] = W / 2;
            const TPoint2D f = Move(C, W / 2, toward), g = Move(f, 1500, toward + 1800);
            b.Recess = Band(f, g, 5000);
            b.Counterbore = true;
        } else {
            reach[s] = W / 2 + 1200;
        }
    }
    b.Bar = Band(Move(C, reach[0], Angle - 900), Move(C, reach[1], Angle + 900), 1200);
    return b;
}

void DrawEdges(TExCanvas& Canvas, const TPoint2D* Points, int Edges, int32_t Style, int32_t Width) {
    for (int i = 0; i < Edges; ++i) DrawStyledLine(Canvas, Points[i], Points[i + 1], nullptr, Style, Width);
}

void AddEdges(TList_KeisanExampleZumen& Z, const TRing& R, int Edges, int32_t Style, int32_t Width) {
    for (int i = 0; i < Edges; ++i) Z.AddLine(Style, Width, R[i].X, R[i].Y, R[i + 1].X, R[i + 1].Y);
}

}  // namespace

void DrawStripPlate(TExCanvas& Canvas, const TTanzaku& T, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    SetPenColour(Canvas, ElementColour(P, 180, 0, T.Flags));
    const int32_t L = ItemStyle(P, kStripItem), Wd = ItemWidth(P, kStripItem);
    TBuzaiInfoRec d{};
    GetMemberInfo(m, T.Member1, d);
    if (T.End1 == 1) ReverseMemberInfo(d);
    const TPoint2D J = d.P1;
    const double angle = d.Angle, W = d.W;
    if (!PlanPointSane(J) || !PlanValueSane(W) || !PlanValueSane(angle)) return;
    const bool side1 = T.HasPlateOnSide(1), side0 = T.HasPlateOnSide(0);
    // The plate, 10 mm thick and 360 mm long, 5 mm off the side 1 face;
    // turned half round the joint for side 0.
    const TPoint2D q = Move(J, (W + 1000) / 2, angle + 900);
    TRing plate = Band(Move(q, 18000, angle + 1800), Move(q, 18000, angle), 1000);
    if (side1) DrawEdges(Canvas, plate.data(), 4, L, Wd);
    for (TPoint2D& p : plate) p = Pt_RotateAbout(p, J, kPi);
    if (side0) DrawEdges(Canvas, plate.data(), 4, L, Wd);
    Integer fastener = 1;
    if (!gMastTanzakuMetal ||
        !gMastTanzakuMetal->GetValueOfCode(TStrapPlateColumns::HoleDiameter, fastener, T.MasterCodes[0]))
        fastener = 1;
    if (fastener == 0) {
        // Pins: a triangle at 150 mm either side of the joint on each side
        // with a plate, its tip 17 mm inside the face.
        for (int s = 1; s >= 0; --s) {
            if (!(s == 1 ? side1 : side0)) continue;
            const double toward = s == 1 ? angle + 900 : angle - 900;
            const TPoint2D c = Move(J, 15000, angle), tip = Move(c, (W - 1000 - 2400) / 2, toward);
            const TPoint2D mid = Move(tip, 3400, toward);
            TPoint2D tri[4] = {tip, Move(mid, 1200, toward + 900), Move(mid, 1200, toward - 900), tip};
            DrawEdges(Canvas, tri, 3, L, Wd);
            for (TPoint2D& p : tri) p = Move(p, 30000, angle + 1800);
            DrawEdges(Canvas, tri, 3, L, Wd);
        }
    } else {
        for (const TPoint2D& c : {Move(J, 15000, angle), Move(J, 15000, angle + 1800)}) {
            const TBolt b = BoltAt(c, W, angle, side1, side0, T.Counterbores[0] != 0);
            DrawEdges(Canvas, b.Bar.data(), 4, L, Wd);
            if (b.Counterbore) DrawEdges(Canvas, b.Recess.data(), 3, L, Wd);
        }
    }
    // The same for every plate: one on side 0 of a 100 mm member along X,
    // with its two bolts.
    AddCalcFigure(26, 0, "短冊金物", [&](TList_KeisanExampleZumen& z) {
        TRing r = Band({-18000, 5500}, {18000, 5500}, 1000);
        for (TPoint2D& p : r) p = Pt_RotateAbout(p, {0, 0}, kPi);
        AddEdges(z, r, 4, L, Wd);
        for (const TPoint2D& c : {TPoint2D{15000, 0}, TPoint2D{-15000, 0}})
            AddEdges(z, BoltAt(c, 10000, 0, false, true, false).Bar, 4, L, Wd);
    });
}

void DrawStripPlatesOfMember(TExCanvas& Canvas, Integer Member, const TDrawParam& P) {
    TList_Tanzaku& plates = DrawnBuilding(P).Tanzaku;
    for (int i = 0; i < plates.Count(); ++i) {
        TTanzaku& t = plates.GetItem(i);
        if (t.Member1 != Member) continue;
        t.Flags |= cFlagDrawn;
        DrawStripPlate(Canvas, t, P);
    }
}
