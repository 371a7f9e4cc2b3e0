/*
 * Draws the roof side of a storey's plan and its corner braces, and leaves cFlagDrawn on the model
 * record of each element it hands to a DrawPlan_ routine. DrawRoofPlan clears the old marks first,
 * then runs the roof body, roof face and framing passes, which filter their tables by storey and
 * shown drawing items. Marks are set through the table because the loops mostly work on copies of
 * the records. The debug crosses read those marks, so they come last. DrawCornerBraces clears and
 * sets the marks of the Hiuchi table by itself, as ClearRoofDrawnFlags does not touch that table.
 * Tables count from 1, the lists under m.Lists from 0.
 */
#include "drawing/plan/roof_plan_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_sub_passes.h"
#include "drawing/elements/roof_drawing.h"
#include "drawing/params/styled_lines.h"
#include "geometry/key_guard.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/canvas.h"
#include "platform/files.h"

namespace {

// Added to a record's ID these give the OfsID that MemberText passes on; for roof faces it is the
// FaceNo that is added, not an ID.
constexpr Integer cOfsRoofFace = OfsBaseValue(kBaseRoofFace), cOfsRoofLine = OfsBaseValue(kBaseRoofLine),
                  cOfsRafter = OfsBaseValue(kBaseTaru), cOfsHiuchi = OfsBaseValue(kBaseHiuchi);

// Clears the given bits in every record and keeps the others. The mask is applied in uint32_t and
// cast back to the field's own type, so one template serves tables whose Flags differ in width.
template <class Table>
void ClearFlag(Table& T, uint32_t Bits) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        auto& r = T[i];
        r.Flags = static_cast<decltype(r.Flags)>(static_cast<uint32_t>(r.Flags) & ~Bits);
    }
}

// Writes through the table's reference. A copy of the record taken before this call still holds
// the old flags, and that copy is what the passes give to MemberText.
template <class Table>
void SetDrawn(Table& T, int32_t i) {
    auto& r = T[i];
    r.Flags = static_cast<decltype(r.Flags)>(static_cast<uint32_t>(r.Flags) | cFlagDrawn);
}

// GetKeyState reports a key that is down in bit 15; the low bit is only the toggle state, so it is
// masked out.
bool KeyHeld(uint16_t Key) { return (GetKeyState(Key) & 0x8000) != 0; }

// An empty gDebugDir switches the markers off before the disk is asked. The name is appended as it
// is, so the directory has to end with its own separator.
bool DebugMarker(const char* Name) { return !gDebugDir.empty() && FileExists(gDebugDir + Name); }

// The member text of an element at OfsID in the colour of entry 14 "割付番号".
void MemberText(TExCanvas& Canvas, const TDrawParam& P, uint32_t Flags, Integer OfsID, int32_t Item) {
    // The call needs these four as outputs; nothing here reads them afterwards.
    TPoint2D base, e1, e2;
    bool leader = false;
    DrawMemberTextByOfsID(DrawnBuilding(P), Canvas, P.PaintBox, ElementColour(P, 14, 0, Flags), P.Scale, 0, Item, OfsID,
                          base, e1, e2, leader, true);
}

bool AnyShown(const TDrawParam& P, std::initializer_list<int32_t> Items) {
    for (int32_t i : Items)
        if (DrawItemShown(P, i)) return true;
    return false;
}

// Labels each roof line of the storey with its index, kind and angle, only with a paint box and
// while the marker file exists.
void DrawDebugRoofLines(const TDrawParam& P) {
    if (!P.PaintBox || !DebugMarker("Debug_RoliDraw")) return;
    TQPaintBox& box = *P.PaintBox;
    TCanvas& c = *box.Canvas();
    const BuildingModel& m = DrawnBuilding(P);
    // The text height is 10500 world units in pixels, kept at 1 or more so that zooming far out
    // cannot turn it into 0.
    const int32_t h = std::max(1, box.WorldToPixelLen(10500));
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec r = m.RoofLines[i];
        if (r.Floor != P.Floor || !PlanPointSane(r.P1) || !PlanPointSane(r.P2)) continue;
        DrawClippedSegment(c, box, r.P1, r.P2, 1, 0);
        const TPoint2D mid{(r.P1.X + r.P2.X) / 2, (r.P1.Y + r.P2.Y) / 2};
        // The direction in tenths of a degree, from -1800 to 1800. Negative values get a full turn
        // added below: a line pointing straight down gives -900, then 2700, and is labelled 270.
        const double tenths = std::atan2(r.P2.Y - r.P1.Y, r.P2.X - r.P1.X) * 1800 / 3.14159265358979323846;
        const long double deg = DivTol(static_cast<long double>(tenths < 0 ? tenths + 3600 : tenths), 10, 1e-11L);
        const std::string texts[] = {"Index:" + std::to_string(i), "dtype:" + std::to_string(r.LineKind),
                                     "ang:" + std::to_string(static_cast<long long>(deg))};
        // Each text stands 10500 world units below the one before, the same length as the text
        // height, so the three lines stack without overlapping.
        for (int k = 0; k < 3; ++k)
            DrawRotatedText(c, texts[k], c.Pen()->Color(), h,
                            TPoint{box.WorldToPixelX(mid.X), box.WorldToPixelY(mid.Y - 10500.0 * k)}, 0, 0, 0);
    }
}

// Struts and rafters drawn in this redraw, for the debug crosses.
void DrawRoofDebugCrosses(const TDrawParam& P) {
    // Only records marked during this redraw are collected, so this must run after the framing
    // pass has set the flags.
    std::vector<TPoint2D> points;
    std::vector<TSegment2D> lines;
    const BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i)
        if (m.Tuka[i].Flags & cFlagDrawn) points.push_back(m.Tuka[i].Pos);
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Flags & cFlagDrawn) lines.push_back({r.P1, r.P2});
    }
    DrawDebugCrosses(P, points, lines);
}

}  // namespace

// The passes only ever set marks, so without this an element that has since been hidden or moved
// to another storey would still count as drawn.
void ClearRoofDrawnFlags(BuildingModel& m) {
    ClearFlag(m.Keta, cFlagDrawn);
    ClearFlag(m.RoofBodies, cFlagDrawn);
    ClearFlag(m.RoofFaces, cFlagDrawn);
    ClearFlag(m.RoofLines, cFlagDrawn);
    ClearFlag(m.RoofOpenings, cFlagDrawn);
    ClearFlag(m.Tuka, cFlagDrawn | cFlagDrawnBelow);
    ClearFlag(m.Rosu, cFlagDrawn);
    ClearFlag(m.Taru, cFlagDrawn);
    ClearFlag(m.RoofBoards, cFlagDrawn);
    ClearFlag(m.RoofWalls, cFlagDrawn);
    ClearFlag(m.Ropl, cFlagDrawn);
    ClearFlag(m.RoofRegions, cFlagDrawn);
    ClearFlag(m.PanelFrames, cFlagDrawn);
    ClearFlag(m.UrethanePorts, cFlagDrawn);
    ClearFlag(m.ScrewNailHoles, cFlagDrawn);
    ClearFlag(m.LiftingFixtures, cFlagDrawn);
    // These lists are indexed from 0 and reached through GetItem, so the 1-based ClearFlag
    // template does not fit them.
    for (int32_t i = 0; i < m.Lists.Nktn.Count(); ++i) m.Lists.Nktn.GetItem(i).Flags &= ~static_cast<Integer>(cFlagDrawn);
    for (int32_t i = 0; i < m.Lists.InclineCeilling.Count(); ++i)
        m.Lists.InclineCeilling.GetItem(i).Flags &= ~static_cast<Integer>(cFlagDrawn);
    ClearFlag(m.RoofRec40, cFlagDrawn);
}

void DrawRoofBodiesPass(TExCanvas& Canvas, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    // Two rounds over the table put the outlines with Mark 1 after those with Mark 0, so they are
    // painted on top where lines coincide. Generated records are left out in both.
    for (Byte round = 0; round <= 1; ++round)
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
            const TKetaRec r = m.Keta[i];
            if (r.Floor != P.Floor || r.Generated != 0 || r.Mark != round) continue;
            // The filter is the line's variant byte (0 from the full eave page), not its
            // roof body: every entered outline has a roof body, so that would hide them all.
            if (P.RoofBodyFilter != -1 && r.SimpleInput != P.RoofBodyFilter) continue;
            SetDrawn(m.Keta, i);
            DrawPlan_RoofBody(Canvas, i, P);
        }
}

// Draws the storey's faces of one layer, then their texts. DrawRoofPlan calls this only while item
// 107 is shown, so there the eave texts of item 108 depend on 107 as well.
void DrawRoofFaceLines(TExCanvas& Canvas, const TDrawParam& P) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    BuildingModel& m = DrawnBuilding(P);
    const Byte layer = RoofMemberCategory(0);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec r = m.RoofFaces[i];
        if (r.Floor != P.Floor || r.Layer != layer) continue;
        // The mark goes to every record that shares the FaceNo, whatever its layer, although only
        // record i is drawn. The test j == i is met by the FaceNo comparison too.
        for (int32_t j = 1; j <= m.RoofFaces.Count(); ++j)
            if (j == i || m.RoofFaces[j].FaceNo == r.FaceNo) SetDrawn(m.RoofFaces, j);
        DrawPlan_RoofFace(Canvas, i, P);
        if (!DrawItemShown(P, 265)) continue;
        // Looks for a layer 1 record of the same face whose KetaID is still found in the model.
        // The first match writes the text and ends the search, so a face gets at most one text
        // here, and none when no such record exists.
        for (int32_t j = 1; j <= m.RoofFaces.Count(); ++j) {
            const TRoofFaceRec f = m.RoofFaces[j];
            if (f.FaceNo != r.FaceNo || f.Layer != 1 || FindKeta(m, f.KetaID) == 0) continue;
            MemberText(Canvas, P, r.Flags, cOfsRoofFace + r.FaceNo, 265);
            break;
        }
    }
    if (DrawItemShown(P, 108))
        for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
            const TRoofLineRec r = m.RoofLines[i];
            if (r.Floor == P.Floor && r.LineKind == kRoofLineEave) MemberText(Canvas, P, 0, cOfsRoofLine + r.ID, 108);
        }
}

// Takes the rafters whose kind falls in FaceLayer. Item 117 is not tested here, unlike in the
// framing pass, so the caller decides whether rafters are wanted at all.
void DrawRaftersPass(TExCanvas& Canvas, Byte FaceLayer, const TDrawParam& P) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec r = m.Taru[i];
        if (r.Floor != P.Floor || RoofMemberCategory(r.Kind) != FaceLayer) continue;
        SetDrawn(m.Taru, i);
        DrawPlan_Rafter(Canvas, i, P);
        if (DrawItemShown(P, 273)) MemberText(Canvas, P, r.Flags, cOfsRafter + r.ID, 273);
    }
}

void DrawRoofFramingPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    BuildingModel& m = DrawnBuilding(P);
    // A strut is matched by Floor1, where the other tables of this pass use Floor or Storey.
    if (DrawItemShown(P, 110))
        for (int32_t i = 1; i <= m.Tuka.Count(); ++i)
            if (m.Tuka[i].Floor1 == P.Floor) {
                SetDrawn(m.Tuka, i);
                DrawPlan_RoofStrut(Canvas, i, P);
            }
    // The outer test saves walking the table when all six items are hidden; the inner one then
    // decides by the item that belongs to the member's own kind.
    if (AnyShown(P, {112, 113, 114, 115, 116, 120}))
        for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
            const TRosuRec r = m.Rosu[i];
            if (r.Floor != P.Floor || !DrawItemShown(P, RoofMemberStyleOfKind(r.Kind).Item)) continue;
            SetDrawn(m.Rosu, i);
            DrawPlan_RoofMember(Canvas, i, P);
        }
    if (DrawItemShown(P, 117))
        for (int32_t i = 1; i <= m.Taru.Count(); ++i)
            if (m.Taru[i].Floor == P.Floor) {
                SetDrawn(m.Taru, i);
                DrawPlan_Rafter(Canvas, i, P);
            }
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        const TRoofBoardRec r = m.RoofBoards[i];
        // The kind selects the item that governs the board: 119 for kKindHafuShita, 118 for all
        // other kinds. The panels below are split the same way between 121 and 122.
        if (r.Floor != P.Floor || !DrawItemShown(P, r.Kind == kKindHafuShita ? 119 : 118)) continue;
        SetDrawn(m.RoofBoards, i);
        DrawPlan_RoofBoard(Canvas, i, P);
    }
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Floor != P.Floor || !DrawItemShown(P, r.Kind == kKindNojiArea ? 121 : 122)) continue;
        SetDrawn(m.Ropl, i);
        DrawPlan_RoofPanel(Canvas, i, P);
    }
    if (DrawItemShown(P, 107))
        for (int32_t i = 0; i < m.Lists.Nktn.Count(); ++i) {
            // Has to be a reference, since the drawn flag is set on it directly; on a copy the
            // mark would be lost.
            TNktn& n = m.Lists.Nktn.GetItem(i);
            if (n.Storey != P.Floor) continue;
            n.Flags |= static_cast<Integer>(cFlagDrawn);
            DrawPlan_Soffit(Canvas, i, P);
        }
    if (DrawItemShown(P, 124))
        for (int32_t i = 0; i < m.Lists.InclineCeilling.Count(); ++i) {
            TInclineCeilling& c = m.Lists.InclineCeilling.GetItem(i);
            if (c.Storey != P.Floor) continue;
            c.Flags |= static_cast<Integer>(cFlagDrawn);
            DrawPlan_InclineCeiling(Canvas, i, P);
        }
}

// The flags are cleared even when items 106 and 107 are hidden, so no stale marks stay behind. The
// crosses need Shift and Ctrl held during the redraw.
void DrawRoofPlan(TVCLCanvas& Canvas, const TDrawParam& P) {
    ClearRoofDrawnFlags(DrawnBuilding(P));
    if (DrawItemShown(P, 106)) DrawRoofBodiesPass(Canvas, P);
    if (DrawItemShown(P, 107)) DrawRoofFaceLines(Canvas, P);
    DrawRoofFramingPass(Canvas, P);
    DrawDebugRoofLines(P);
    if (KeyHeld(VK_SHIFT) && KeyHeld(VK_CONTROL)) DrawRoofDebugCrosses(P);
}

// Draws one brace as a single line or as its full outline, depending on Values[2] of item 126, and
// then its end marks. Index counts from 1.
void DrawPlan_Hiuchi(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const THiuchiRec r = DrawnBuilding(P).Hiuchi[Index];
    // Half the width is allowed for around the axis, so a brace whose axis is just outside the
    // view but whose edge reaches into it is still drawn.
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColour(P, 175, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 126);
    if (it.Values[2] == 0) {
        DrawStyledLine(Canvas, r.Line.P1, r.Line.P2, nullptr, it.Values[0], it.Values[1]);
    } else {
        // The outline is built from the members the brace meets, as every
        // other reader of a brace builds it: the record's own outline holds
        // the two member faces it was entered against, not the brace.
        if (r.Floor > 6 || !PlanPointSane(r.Line.P1) || !PlanPointSane(r.Line.P2)) return;
        // BuildHiuchiShape returns the index of the last ring point in count, not the number of
        // points: a count of 4 means points 0 to 4, five in all. The loop and the span below both
        // rely on this, and the ring has room for a count of up to 9.
        Integer count = 0;
        std::array<TPoint2D, 10> ring{};
        std::array<TPoint2D, 2> line{};
        THiuchiEndData ends;
        BuildHiuchiShape(DrawnBuilding(P), Index, 1, 0, count, ring, line, ends);
        // A single unusable point drops the whole brace, its end marks included, because this
        // leaves the method.
        for (Integer k = 0; k <= count; ++k)
            if (!PlanPointSane(ring[static_cast<size_t>(k)])) return;
        DrawRing(Canvas, std::span<const TPoint2D>(ring.data(), static_cast<size_t>(count) + 1), it.Values[0],
                 it.Values[1]);
        // Here the counts are real numbers of points, so nothing is added to them. An end with
        // fewer than two points has no outline to draw.
        for (size_t e = 0; e < 2; ++e)
            if (ends.HousingCounts[e] > 1)
                DrawRing(Canvas, std::span<const TPoint2D>(ends.HousingOutlines[e].data(), ends.HousingCounts[e]),
                         it.Values[0], it.Values[1]);
    }
    // The member ends (座彫) 火打ち[座堀入力] sets, at the ends they belong to.
    if (DrawItemShown(P, 129) && r.Floor <= 6 && PlanPointSane(r.Line.P1) && PlanPointSane(r.Line.P2)) {
        // Both ends share one level, the storey's height less the brace's Drop: 330000 with a Drop
        // of 1000 gives 329000.
        const double level = DrawnBuilding(P).LevelHeight(r.Floor) - r.Drop;
        // The end being marked is passed first and the far end second, which is why P1 and P2
        // change places in the second call. Flag bit 4 highlights the first end and bit 8 the
        // second; Mark 1 highlights both.
        DrawPlan_LineMemberEnds(r.Counterbore1, Canvas, r.Mark == 1 || (r.Flags & 4u), r.Floor, r.Line.P1, r.Line.P2,
                                level, r.Depth2, P);
        DrawPlan_LineMemberEnds(r.Counterbore2, Canvas, r.Mark == 1 || (r.Flags & 8u), r.Floor, r.Line.P2, r.Line.P1,
                                level, r.Depth2, P);
    }
}

void DrawHiuchiPass(TExCanvas& Canvas, const TDrawParam& P) {
    if (TBrush* b = Canvas.GetBrush()) b->SetStyle(bsClear);
    BuildingModel& m = DrawnBuilding(P);
    const TGridRec g = LayerGridRec(P);
    if (g.Floor > 6) return;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
        const THiuchiRec r = m.Hiuchi[i];
        // Height relative to the brace's own storey level, half of Depth2 less the Drop: 1000 and
        // 200 give 300. HeightInLayer judges by this height together with r.Floor, so the brace's
        // storey is not compared with P.Floor directly.
        const double h = static_cast<double>(DivTol(static_cast<long double>(r.Depth2), 2, 1e-11L)) - r.Drop;
        if (r.Floor > 6 || !PlanValueSane(h) || !HeightInLayer(DrawnBuilding(P), g, r.Floor, h)) continue;
        SetDrawn(m.Hiuchi, i);
        DrawPlan_Hiuchi(Canvas, i, P);
        if (DrawItemShown(P, 281)) MemberText(Canvas, P, r.Flags, cOfsHiuchi + r.ID, 281);
    }
}

// The marks are cleared before item 126 is tested, so hidden braces do not keep the mark of an
// earlier redraw.
void DrawCornerBraces(TVCLCanvas& Canvas, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    // The anchor bolts keep the mark the foundations pass gave them: their
    // commands and the object snap take only marked bolts.
    ClearFlag(m.Hiuchi, cFlagDrawn);
    if (DrawItemShown(P, 126)) DrawHiuchiPass(Canvas, P);
}
