/*
 * Draws one kind of Hagara record in the elevation and lets the user change or delete those
 * records, and flips a flag on trim lines picked there. Drawing comes first: it sets a shown bit
 * on each underlay it draws, and picking by mouse passes over underlays without that bit. The edit
 * command is driven by events it posts to itself, so a pick travels from mouse to index to mark
 * and then to the change or the delete. The mark and the shown bit share the record's Flags word,
 * hence the masking throughout.
 */
#include "views/elevation/elevation_wall_underlays.h"
#include "views/elevation/section_panel_calls.h"

#include <cmath>
#include <utility>

#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/picking/element_marks.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"

namespace {

constexpr Byte kUnderlayKind = 14;
constexpr Cardinal kMarked = 2;
constexpr uint32_t kTrimPickable = 1024, kTrimFlag = 2048;
constexpr int kFrameColourEntry = 8;
constexpr double kPiD = 3.14159265358979323846;

// Carries the picked row from one event to the next. Hagara rows count from 1, so 0 means nothing
// is picked.
int32_t& PickIndex(TInpVar& Inp) { return Inp.Pick1; }

bool IsUnderlay(const THagaraRec& R) { return R.FrameKind == kUnderlayKind; }

// Works on a copy of the record and writes it back. An index outside 1 to Count is ignored, so a
// caller may pass one that no longer fits the table.
void SetMark(BuildingModel& Building, Integer I, bool On) {
    auto& t = Building.Hagara;
    if (I < 1 || I > t.Count()) return;
    THagaraRec r = t[I];
    r.Flags = On ? (r.Flags | kMarked) : (r.Flags & ~kMarked);
    t[I] = r;
}

// Marks of underlays left by an earlier command would be deleted with the
// ones the user picks.
void ClearUnderlayMarks(BuildingModel& Building) {
    auto& t = Building.Hagara;
    for (Integer i = 1; i <= t.Count(); ++i)
        if (IsUnderlay(t[i]) && (t[i].Flags & kMarked) != 0) SetMark(Building, i, false);
}

// The shown underlay nearest the plan point; of equally near ones the one
// clearly nearer the height. 0 when none within Dist.
Integer PickUnderlay(const BuildingModel& m, const TPoint2D& P, double Z, double Dist) {
    // Dist is the first limit to beat. bestH has no meaning until something is found, which is why
    // the tie test below asks for a result first.
    double best = Dist, bestH = 0;
    Integer result = 0;
    for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec r = m.Hagara[i];
        if (!IsUnderlay(r) || (r.Flags & cElevWallItemShown) == 0) continue;
        const double d = DistancePointSegment(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y, P.X, P.Y);
        // Z1 counts from the record's lower floor level, so the level is added before comparing
        // with Z. With two underlays one above the other at heights 0 and 900 and Z = 800, the
        // plan distances tie and the height gaps 800 and 100 choose the upper one.
        const double hd = std::fabs(m.LevelHeight(r.FloorLo) + r.Z1 - Z);
        if (LessEps(d, best, 1e-4) || (result != 0 && EqualEps(d, best, 1e-4) && LessEps(hd, bestH, 1e-4))) {
            best = d;
            bestH = hd;
            result = i;
        }
    }
    return result;
}

bool DeleteMarkedUnderlays(BuildingModel& Building) {
    auto& t = Building.Hagara;
    // The predicate names the rows that stay: other kinds and unmarked underlays. Rows move up
    // when some are removed, so indices taken before this no longer hold.
    if (t.Pack([&t](int32_t i) { return !IsUnderlay(t[i]) || (t[i].Flags & kMarked) == 0; }) == 0) return false;
    t.SetCapacity(t.Count());
    return true;
}

// The underlay laid across its wall again for a new width: on its side,
// its outer face in the wall face.
void MoveAcrossWall(const BuildingModel& m, THagaraRec& R, double W) {
    // Looks the wall up by ID. R keeps its place when no wall has that ID or the position relative
    // to it can't be worked out.
    for (Integer w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec wall = m.Walls[w];
        if (wall.ID != R.WallID) continue;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(wall.P1.X, wall.P1.Y, wall.P2.X, wall.P2.Y, R.P1.X, R.P1.Y, side, before, after)) return;
        // On the centre line itself the underlay goes to the left face.
        const int s = side < 0 ? -1 : 1;
        // Direction of the wall's normal, turned to the side the underlay already lies on.
        const double theta = Pt_Angle(wall.P1.X, wall.P1.Y, wall.P2.X, wall.P2.Y) + s * kPiD / 2;
        // Offset of the underlay's axis from the wall's centre line. With thickness 120 and W 30
        // it is 45, and half the width more reaches 60, the wall face.
        const double d = (wall.Thickness - W) * 0.5;
        // Each end is dropped onto the centre line and pushed out again, so its place along the
        // wall is kept.
        for (TPoint2D* p : {&R.P1, &R.P2}) {
            TPoint2D foot = *p;
            Pt_LineFootDist(wall.P1, wall.P2, *p, foot);
            *p = {foot.X + d * std::cos(theta), foot.Y + d * std::sin(theta)};
        }
        return;
    }
}

uint8_t ChangeUnderlay(TSectionWindowModel& Form, Integer I) {
    ISectionWindowHost* host = SectionWindowHost();
    TPF301Reader* panel = host ? host->Panel() : nullptr;
    if (!panel) {
        SetMark(Form.Building(), I, false);
        return crNothing;
    }
    THagaraRec r = Form.Building().Hagara[I];
    TPage99Values v;
    v.FillSizes = true;
    v.Usage = 48;
    v.WithSize = true;
    v.Material = r.MatCode1;
    v.WidthCode = r.MatCode2;
    v.HeightCode = r.MatCode3;
    TGridDataRec row;
    row.Name = "高さ(BL～)";
    row.Kind = kGridValueLength;
    row.Value = r.Z1;
    v.Rows.push_back(row);
    bool ok = false;
    // Raised only while the dialog is open, and lowered on both the normal and the exception path
    // so that the count stays balanced.
    ++Form.ModalDepth;
    try {
        ok = panel->ReadPage99(SectionPanelCall(Form, "壁下地材の変更", true), v);
    } catch (...) {
        --Form.ModalDepth;
        SetMark(Form.Building(), I, false);
        throw;
    }
    --Form.ModalDepth;
    if (!ok) {
        SetMark(Form.Building(), I, false);
        Form.DrawNow();
        return crNothing;
    }
    // Read again after the dialog, so that fields not set below keep the values they have now and
    // not those from before it opened.
    r = Form.Building().Hagara[I];
    // Compares with the old width, so it must run before Width is overwritten. An unchanged width
    // leaves the underlay where it is.
    if (!EqualEps(v.W, r.Width, 1e-4)) MoveAcrossWall(Form.Building(), r, v.W);
    const double height = v.Rows.empty() ? r.Z1 : v.Rows.front().Value;
    // The one height of the dialog goes to both ends, each still measured from its own floor
    // level.
    r.Z2 = height;
    r.Z1 = height;
    r.MatCode1 = v.Material;
    r.MatCode2 = v.WidthCode;
    r.MatCode3 = v.HeightCode;
    r.Width = v.W;
    r.Depth = v.H;
    r.Flags &= ~kMarked;
    Form.Building().Hagara[I] = r;
    return crModelChanged;
}

}  // namespace

void DrawElevWallUnderlays(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines) {
    const TDanmen* mark = SectionMarkAt(ElevBuilding(Param), Param.MarkIndex);
    if (!mark) return;
    BuildingModel& m = ElevBuilding(Param);
    for (Integer i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec r = m.Hagara[i];
        // Both ends must lie in the mark's depth band; an underlay reaching out of it is left out
        // whole.
        if (!IsUnderlay(r) || !InMarkDepthBand(*mark, r.P1) || !InMarkDepthBand(*mark, r.P2)) continue;
        double e1 = 0, h1 = 0, e2 = 0, h2 = 0;
        SecPlanToElev(m, Param.MarkIndex, r.P1, r.FloorLo, r.Z1, e1, h1);
        SecPlanToElev(m, Param.MarkIndex, r.P2, r.FloorHi, r.Z2, e2, h2);
        if (!std::isfinite(e1) || !std::isfinite(h1) || !std::isfinite(e2) || !std::isfinite(h2)) continue;
        if (TPen* pen = Canvas.GetPen()) {
            pen->SetStyle(psSolid);
            pen->SetColor(MemberColorDefault(kFrameColourEntry, Param.ReportMode, 0, r.Flags));
        }
        // Z1 and Z2 give the bottom edge, and Depth is the upright size in this view: a bottom at
        // 100 with Depth 40 has its top at 140.
        const double top1 = h1 + r.Depth, top2 = h2 + r.Depth;
        const TPoint2D ring[5] = {{e1, h1}, {e2, h2}, {e2, top2}, {e1, top1}, {e1, h1}};
        for (int k = 0; k < 4; ++k) {
            Canvas.Line(ring[k].X, ring[k].Y, ring[k + 1].X, ring[k + 1].Y);
            PickLines.AddSegment(ring[k].X, ring[k].Y, 0, ring[k + 1].X, ring[k + 1].Y, 0, 0);
        }
        // Written back to the table because PickUnderlay reads the bit from there.
        r.Flags |= cElevWallItemShown;
        m.Hagara[i] = r;
    }
}

uint8_t SecCmd_WallUnderlayEdit(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar& Inp,
                                uint8_t, TOpeType OpCode, TShiftState) {
    const bool change = OpCode == cOpWallShitaji_Chg, del = OpCode == cOpWallShitaji_Del;
    if (!change && !del) return crNothing;
    switch (Event) {
        case ceStart:
            ClearUnderlayMarks(Form.Building());
            PickIndex(Inp) = 0;
            return crNothing;
        case ceEnd: ClearUnderlayMarks(Form.Building()); return crNothing;
        case ceTitleRequest: StepTitleText(Inp) = change ? "壁下地材[変更]" : "壁下地材[削除]"; return crNothing;
        case cePromptRequest:
            StepPromptText(Inp) = change ? "変更する下地材【台輪下地・巾木下地】を指示"
                                         : "削除する下地材【台輪下地・巾木下地】を指示して、【選択確定】";
            return crNothing;
        default: break;
    }
    // Nothing can be picked on no mark.
    const int32_t markIndex = Form.GetMarkIndex();
    if (!SectionMarkAt(Form.Building(), markIndex) || Inp.Step != 0) return crNothing;
    auto& t = Form.Building().Hagara;
    if (Event == ceCandidatePicked) {
        PickIndex(Inp) = StepPickedCandidate(Inp);
        Form.PostEvent(ceIndexPicked);
        return crNothing;
    }
    if (Event == ceIndexPicked) {
        const Integer i = PickIndex(Inp);
        if (i < 1 || i > t.Count()) return crNothing;
        // A change always marks its underlay, while for a delete a second pick of the same one
        // takes the mark off again.
        SetMark(Form.Building(), i, change || (t[i].Flags & kMarked) == 0);
        Form.DrawNow();
        // A change needs no confirmation by the user and goes straight on to its dialog; a delete
        // gathers marks until ceConfirm arrives.
        if (change) Form.PostEvent(ceConfirm);
        return crNothing;
    }
    if (Event == ceConfirm) {
        // Deletes by the marks, not by the picked index, so several underlays can go at once.
        if (del) return DeleteMarkedUnderlays(Form.Building()) ? crModelChanged : crNothing;
        const Integer i = PickIndex(Inp);
        if (i < 1 || i > t.Count()) return crNothing;
        return ChangeUnderlay(Form, i);
    }
    // Bit 32 of the click state is disregarded and the rest must be exactly 1: 1 and 33 pass, 3
    // does not.
    if (!Box || Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Form.Building(), markIndex, {Box->MouseWorldX(), Box->MouseWorldY()}, x, y, z);
    PickIndex(Inp) = PickUnderlay(Form.Building(), {x, y}, z, ModelEditorServices().SearchDistance());
    if (PickIndex(Inp) > 0) Form.PostEvent(ceIndexPicked);
    return crNothing;
}

// Finds the pickable trim line nearest the mouse and flips its flag in a single step, with no
// marks and nothing kept between events.
uint8_t SecCmd_OutTyoChange(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar&, uint8_t,
                            TOpeType, TShiftState) {
    if (!Box || Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    if (!SectionMarkAt(Form.Building(), markIndex)) return crNothing;
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Form.Building(), markIndex, {Box->MouseWorldX(), Box->MouseWorldY()}, x, y, z);
    const double dist = gEnvSettings.SectionSearchDist;
    double best = dist;
    // This list counts from 0, unlike Hagara, so -1 stands for nothing found.
    int32_t found = -1;
    TList_OutTyo& trims = Form.Building().Lists.OutTyo;
    for (int32_t i = 0; i < trims.Count(); ++i) {
        const TOutTyo& o = trims.GetItem(i);
        if ((static_cast<uint32_t>(o.Flags) & kTrimPickable) == 0) continue;
        double z1 = o.Line.P1.Z, z2 = o.Line.P2.Z;
        if (GreaterEps(z1, z2, 1e-4)) std::swap(z1, z2);
        // The height must fall within the line's own range widened by the search distance. Ends at
        // 3000 and 2800 with a distance of 200 accept heights between 2600 and 3200.
        if (!LessEps(z1 - dist, z, 1e-4) || !LessEps(z, z2 + dist, 1e-4)) continue;
        const double d = DistancePointSegment(o.Line.P1.X, o.Line.P1.Y, o.Line.P2.X, o.Line.P2.Y, x, y);
        if (LessEps(d, best, 1e-4)) {
            found = i;
            best = d;
        }
    }
    if (found < 0) return crNothing;
    TOutTyo& o = trims.GetItem(found);
    // Exclusive or turns the flag over and leaves the other bits alone: 1024 becomes 3072, and the
    // next pick makes it 1024 again.
    o.Flags = static_cast<Integer>(static_cast<uint32_t>(o.Flags) ^ kTrimFlag);
    return crModelChanged;
}

void InstallElevationWallUnderlayCommands() {
    InstallSectionCommand("SecCmd_WallUnderlayEdit", SecCmd_WallUnderlayEdit);
    InstallSectionCommand("SecCmd_OutTyoChange", SecCmd_OutTyoChange);
}
