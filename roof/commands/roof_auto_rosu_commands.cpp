/*
 * Turns the roof faces of a storey into candidate lines for ridges, purlins, hips and valleys plus
 * strut points, lets the user edit the points, and places everything on confirmation. The command
 * handler asks for the purlin span first, and the next pointer event builds the candidates into
 * the step state. Pointer events and a menu then add, retag or delete strut points while the lines
 * stay as built. The band is erased by drawing it a second time, so it has to be erased before the
 * points, lines or step it was drawn from change. Confirming reads the sections from a page, then
 * places struts before line members.
 */
#include "roof/commands/roof_auto_rosu_commands.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/point_helpers.h"
#include "core/panels/roof_height_probe.h"
#include "core/panels/roof_panel_readers.h"
#include "core/settings/roof_settings.h"
#include "drawing/params/shape_input.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "model/access/roof_height_probe.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/picking/roof_face_at_point.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/geometry/roof_lines.h"
#include "roof/placement/ridge_purlin_placement.h"
#include "roof/placement/roof_member_placement.h"
#include "roof/placement/strut_placement.h"

namespace {

// These numbers go to RoofMemberCategory and the placement calls; they are separate from the cAuto
// line codes kept in the tags, which PlaceMembers translates into them.
constexpr Byte kKindStrut = 15, kKindRidge = 17, kKindPurlin = 18, kKindHip = 19, kKindValley = 20;
// Caps the rows tried per face, so a very small span cannot keep the purlin loop running almost
// without end: at a span of 0.01 the rows stop 100 units from the eave.
constexpr int32_t kPurlinRowLimit = 10000;

// Step state: Step (0 idle, 1 to build, 2 shown), Pt4 the current point,
// Len1 the purlin span, Pick1 the candidate under the pointer (-1 none),
// Pick2 the value picked from the menu.
TList_Line3D& Lines(TInpVar& V) {
    // The lists are made on first use, so every reader goes through Lines and Points and needs no
    // null test of its own.
    if (!V.Lines) V.Lines = std::make_unique<TList_Line3D>();
    return *V.Lines;
}
TList_Point3D& Points(TInpVar& V) {
    if (!V.Points) V.Points = std::make_unique<TList_Point3D>();
    return *V.Points;
}

std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

TPoint2D Plan(const TPoint3D& P) { return {P.X, P.Y}; }

// Drawn twice the band is gone: every line, a cross at every point, a box
// round each winning point, and the cross of the current point.
void DrawBand(TShapeGuide& G, TInpVar& V, double PixelWorld) {
    const TList_Line3D& l = Lines(V);
    for (int32_t i = 0; i < l.Count(); ++i) G.Line(Plan(l.Item(i).P1), Plan(l.Item(i).P2));
    const TList_Point3D& p = Points(V);
    // The box is sized from the pixel scale: with PixelWorld 20, r is 100 and the box is 200 units
    // wide.
    const double r = 5 * PixelWorld;
    for (int32_t i = 0; i < p.Count(); ++i) {
        const TPoint2D c = Plan(p.Item(i));
        G.Cross(c);
        if (p.Tag(i) == 1) G.Rect({c.X - r, c.Y - r}, {c.X + r, c.Y + r});
    }
    // This cross depends on Step as well as Pt4, so a band drawn at step 2 has to be erased while
    // Step is still 2, or the cross stays on the screen.
    if (V.Step == 2) G.Cross(V.Pt4);
}

// The plane takes the point in millimetres and answers in model units.
double PlaneZ(const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

// The face of face set 0 with the face number of face I (0 none).
Integer FaceOfSetZero(BuildingModel& Building, Integer I) {
    // Tables of the model count from 1, which leaves 0 free to mean that no face was found. The
    // first face with the same number wins.
    const BuildingModel& m = Building;
    const Word no = m.RoofFaces[I].FaceNo;
    for (int32_t k = 1; k <= m.RoofFaces.Count(); ++k)
        if (m.RoofFaces[k].Layer == 0 && m.RoofFaces[k].FaceNo == no) return k;
    return 0;
}

// Compares in plan only and in both directions, because two faces sharing an edge may run along it
// in opposite senses.
bool SamePlanSegment(const TLine3D& A, const TPoint2D& P, const TPoint2D& Q) {
    const TPoint2D a = Plan(A.P1), b = Plan(A.P2);
    return (Pt_Near(a, P) && Pt_Near(b, Q)) || (Pt_Near(a, Q) && Pt_Near(b, P));
}

// Returns a zero-based index, so 0 is a hit and only a negative result means no point. The
// tolerance of 1e-4 applies to X and Y separately.
int32_t FindPoint(const TList_Point3D& P, const TPoint2D& At) {
    for (int32_t i = 0; i < P.Count(); ++i) {
        const TPoint3D q = P.Item(i);
        if (std::fabs(q.X - At.X) <= 1e-4 && std::fabs(q.Y - At.Y) <= 1e-4) return i;
    }
    return -1;
}

// The first point at a place keeps its tag; a later call at the same place is dropped even with
// another tag. Tag 1 marks a winning strut and 0 a losing one. The Z stored is 0, since
// PlaceStruts works out the height itself.
void AddPoint(TList_Point3D& P, double X, double Y, int32_t Tag) {
    if (FindPoint(P, {X, Y}) < 0) P.InsertPoint(P.Count(), X, Y, 0, Tag);
}

// Fills slot 0 of the probe only, with the height given by the caller, ready for
// RoofAdjustedHeight.
RoofHeightProbeRec ProbeOf(TEditorServices& F, Integer Keta, double Height) {
    RoofHeightProbeRec probe;
    probe.GridRec[0] = F.CurrentLevelRecord();
    probe.KetaRec[0] = Keta;
    probe.Height[0] = Height;
    return probe;
}

// Each point is looked up on the roof afresh, and a point with no face or no eave record is passed
// over without stopping the others. The result is true as soon as one strut was added.
bool PlaceStruts(TEditorServices& F, TInpVar& V, uint8_t Floor, const TRoofSection& S) {
    BuildingModel& m = F.Building();
    bool placed = false;
    const TList_Point3D& pts = Points(V);
    for (int32_t i = 0; i < pts.Count(); ++i) {
        const TPoint2D p = Plan(pts.Item(i));
        Double height = 0;
        const Integer face = FindRoofFaceAtPoint(m, Floor, p, RoofMemberCategory(kKindStrut), height, 0);
        if (face == 0) continue;
        const Integer keta = FindKeta(m, m.RoofFaces[face].KetaID);
        if (keta == 0) continue;
        RoofHeightProbeRec probe = ProbeOf(F, keta, height);
        if (gRoofClearance.RoofSpec == 1) {
            // Working copies go into the probe call and are read back after it, so the eave record
            // and height stored in the probe are those left in k and h, with the returned extra
            // added on top.
            Integer k = keta;
            Double h = height;
            const Double extra = ProbeRoofHeightAt(F.Building(), Floor, p, k, m.Keta[keta].SlopeNum / 100, h);
            probe.KetaRec[0] = k;
            probe.Height[0] = h + extra;
        }
        const Double top = RoofAdjustedHeight(F.Building(), probe, S.Width);
        const bool wins = pts.Tag(i) == 1;
        // Success is judged by the growth of the table: the count taken before the call is
        // compared with the count after it.
        const Integer before = m.Tuka.Count();
        PlaceTuka(F.Building(), before, p, p, S.Material, S.WidthCode, S.HeightCode, S.Width, S.Height, top, 0, 0,
                  Floor, Floor, wins, wins, 1, 0, 0, 0, 0, 0, "");
        if (m.Tuka.Count() > before) placed = true;
    }
    return placed;
}

// Unpacks each candidate's tag to choose the kind, the section and the face for the height. Ridges
// and purlins get a top height worked out here; hips and valleys go to the face-based placement
// with zeros in those arguments.
bool PlaceMembers(TEditorServices& F, TInpVar& V, uint8_t Floor, const TBuzaiAutoValues& Page) {
    BuildingModel& m = F.Building();
    bool placed = false;
    const TList_Line3D& lines = Lines(V);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TLine3D l = lines.Item(i);
        // A tag of 121 gives code 1, a purlin, and face 12. Tags below 10 mean that no face of set
        // 0 was found.
        const int32_t code = lines.Tag(i) % 10, face = lines.Tag(i) / 10;
        const TPoint2D a = Plan(l.P1), b = Plan(l.P2);
        Integer n = 0;
        if (code == cAutoRidgeLine || code == cAutoPurlinLine) {
            const Byte kind = code == cAutoRidgeLine ? kKindRidge : kKindPurlin;
            const TRoofSection& s = code == cAutoRidgeLine ? Page.Ridge : Page.Purlin;
            // The height stays 0 when the tag holds no usable face or the face has no eave record;
            // the member is still handed to placement.
            double top = 0;
            if (face >= 1 && face <= m.RoofFaces.Count()) {
                const TRoofFaceRec f = m.RoofFaces[face];
                const Integer keta = FindKeta(m, f.KetaID);
                if (keta != 0) {
                    // The height is taken at the start point alone and serves the whole member.
                    const double mm = RoofAdjustedHeight(m, ProbeOf(F, keta, PlaneZ(f, a)), s.Width) / 100;
                    // Rounding to four decimals after the division by 100 leaves steps of 0.01 in
                    // the final value: 1234.5678 becomes 12.345678, then 12.3457, then 1234.57.
                    top = std::round(mm * 10000) / 10000 * 100;
                }
            }
            n = PlaceRidgeOrPurlin(F.Building(), kind, a, b, a, b, s.Material, s.WidthCode, s.HeightCode, Floor,
                                   s.Width, s.Height, top, TRosuPassThrough{});
        } else {
            const Byte kind = code == cAutoHipLine ? kKindHip : kKindValley;
            const TRoofSection& s = code == cAutoHipLine ? Page.Hip : Page.Valley;
            n = PlaceRoofMembersOnFaces(F.Building(), kind, a, b, a, b, s.Material, s.WidthCode, s.HeightCode, Floor,
                                        s.Width, s.Height, 0, 0, 0, 0, 0, 0, 0);
        }
        if (n > 0) placed = true;
    }
    return placed;
}

// Works only at step 2, when candidates exist. A page that is not accepted leaves the candidates
// and the band as they were, so editing can go on.
uint8_t Confirm(TEditorServices& F, TQPaintBox* Box, TInpVar& V, uint8_t Floor, uint8_t& GuideShown) {
    if (V.Step != 2) return crNothing;
    TPanelCall call;
    call.Caption = "小屋部材自動配置";
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    TBuzaiAutoValues page;
    // The page checks only the sections of what is placed: struts at the
    // points, and each kind of line among the candidates.
    page.Places[0] = Points(V).Count() > 0;
    // Slot 0 belongs to the struts and was set above; slots 1 to 4 are ridge, purlin, hip and
    // valley, and start false so that a kind is asked for only if a candidate has it.
    for (int i = 1; i < 5; ++i) page.Places[i] = false;
    const TList_Line3D& lines = Lines(V);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const int32_t code = lines.Tag(i) % 10;
        page.Places[code == cAutoRidgeLine ? 1 : code == cAutoPurlinLine ? 2 : code == cAutoHipLine ? 3 : 4] = true;
    }
    if (!RoofCommandPanel(F).ReadBuzaiAuto(call, page)) return crNothing;
    if (GuideShown) {
        // The band goes before the model changes, while the lists still match what is on the
        // screen.
        DrawBand(*Guide(F, Box), V, Box ? Box->Scale() : 1);
        GuideShown = 0;
    }
    // Both results are stored before they are combined; calling the two functions inside the ||
    // would skip the members whenever a strut was placed.
    const bool struts = PlaceStruts(F, V, Floor, page.Strut);
    const bool members = PlaceMembers(F, V, Floor, page);
    return struts || members ? crModelChanged : crNothing;
}

}  // namespace

// Rebuilds both lists from nothing, so points edited by hand are lost on each call. It first
// gathers the lines that carry struts, then the candidate lines face by face, and last the strut
// points, which need the complete list of lines.
void BuildAutoRosuCandidates(BuildingModel& Building, TInpVar& V, uint8_t Floor, uint8_t Kind, double Span,
                             double PickDistance) {
    const BuildingModel& m = Building;
    TList_Line3D& cand = Lines(V);
    TList_Point3D& pts = Points(V);
    cand.Clear();
    pts.Clear();
    const double base = m.LevelHeight(Floor);

    // The lines that carry struts: gable beam lines and wall-abutment lines on the slope.
    std::vector<TLine3D> refs;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        if (k.Floor == Floor && k.KetaKind == kKetaGable)
            refs.push_back({{k.P1.X, k.P1.Y, base + k.Height}, {k.P2.X, k.P2.Y, base + k.Height}});
    }
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.Floor == Floor && l.LineKind == kRoofLineWallSloped)
            refs.push_back({{l.P1.X, l.P1.Y, base + l.Z1}, {l.P2.X, l.P2.Y, base + l.Z2}});
    }

    // Outlines come from the face set that belongs to the kind of element in hand, while the tag
    // points to the face with the same number in set 0, which PlaceMembers later reads for the
    // plane.
    const Byte layer = RoofMemberCategory(Kind);
    for (int32_t fi = 1; fi <= m.RoofFaces.Count(); ++fi) {
        const TRoofFaceRec f = m.RoofFaces[fi];
        if (f.Floor != Floor || f.Layer != layer) continue;
        // The count is held to 50 so the outline is not read beyond that many points; fewer than
        // three points enclose no area.
        const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
        if (n < 3) continue;
        const int32_t tag = FaceOfSetZero(Building, fi) * 10;
        for (int32_t j = 0; j < n; ++j) {
            const TPoint2D a = f.Outline[size_t(j)], b = f.Outline[size_t((j + 1) % n)];
            for (int32_t li = 1; li <= m.RoofLines.Count(); ++li) {
                const TRoofLineRec l = m.RoofLines[li];
                if (l.Floor != Floor || (l.LineKind != kRoofLineRidge && l.LineKind != kRoofLineHip && l.LineKind != kRoofLineSlopedValley)) continue;
                // An edge matches a roof line when both ends lie within PickDistance of the line's
                // ends, in either order. The candidate then takes the line's own ends and heights,
                // not those of the edge.
                if (!((Pt_Dist(a.X, a.Y, l.P1.X, l.P1.Y) <= PickDistance && Pt_Dist(b.X, b.Y, l.P2.X, l.P2.Y) <= PickDistance) ||
                      (Pt_Dist(a.X, a.Y, l.P2.X, l.P2.Y) <= PickDistance && Pt_Dist(b.X, b.Y, l.P1.X, l.P1.Y) <= PickDistance)))
                    continue;
                // A line shared by two faces is one candidate, not two members.
                bool known = false;
                for (int32_t c = 0; c < cand.Count() && !known; ++c) known = SamePlanSegment(cand.Item(c), l.P1, l.P2);
                if (known) continue;
                const int32_t code = l.LineKind == kRoofLineRidge ? cAutoRidgeLine : l.LineKind == kRoofLineHip ? cAutoHipLine : cAutoValleyLine;
                cand.AddSegment({l.P1.X, l.P1.Y, base + l.Z1}, {l.P2.X, l.P2.Y, base + l.Z2}, tag + code);
                // One edge yields at most one new candidate; the search ends at the first line
                // that fits and is not yet listed.
                break;
            }
        }
        // Purlins: the eave line moved up the slope by whole spans while it still meets the face.
        const Integer keta = FindKeta(m, f.KetaID);
        // Without an eave line there is nothing to offset, and a span of zero would put each row
        // back on the eave.
        if (keta == 0 || Span <= 0) continue;
        const TKetaRec k = m.Keta[keta];
        TList_Point3D poly;
        for (int32_t j = 0; j <= n; ++j) {
            const TPoint2D c = f.Outline[size_t(j % n)];  // closed ring
            poly.InsertPoint(poly.Count(), c.X, c.Y, 0, 0);
        }
        // A quarter turn to the left of P1 to P2 is taken as up the slope. For an eave from (0,0)
        // to (8000,0), dx is 0 and dy is 1, so with a span of 910 the second row lies at y = 1820.
        const double d = Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y) + std::numbers::pi / 2;
        const double dx = std::cos(d), dy = std::sin(d);
        // Rows start at 1, so no purlin is put on the eave itself.
        for (int32_t row = 1; row <= kPurlinRowLimit; ++row) {
            const double o = Span * row;
            const TPoint3D a{k.P1.X + dx * o, k.P1.Y + dy * o, 0}, b{k.P2.X + dx * o, k.P2.Y + dy * o, 0};
            TList_Line3D pieces;
            // The first row that leaves no piece on the face ends the search. One row can give
            // several pieces, each becoming a candidate of its own.
            if (!ClipLineToPolygon(a, b, poly, true, false, pieces) || pieces.Count() == 0) break;
            for (int32_t p = 0; p < pieces.Count(); ++p) {
                const TLine3D s = pieces.Item(p);
                const TPoint2D p1 = Plan(s.P1), p2 = Plan(s.P2);
                // A piece whose ends meet in plan has no length to carry a member.
                if (Pt_Near(p1, p2)) continue;
                cand.AddSegment({p1.X, p1.Y, PlaneZ(f, p1)}, {p2.X, p2.Y, PlaneZ(f, p2)}, tag + cAutoPurlinLine);
            }
        }
    }

    // The order of tests decides the tags. A purlin is checked against the strut lines first, so a
    // place where it meets both a gable line and a hip keeps tag 0.
    for (int32_t i = 0; i < cand.Count(); ++i) {
        const TLine3D l = cand.Item(i);
        const int32_t code = cand.Tag(i) % 10;
        double x = 0, y = 0;
        if (code == cAutoRidgeLine || code == cAutoPurlinLine) {
            for (const TLine3D& r : refs)
                if (IntersectLineRecs2D(l, r, x, y) == 3) AddPoint(pts, x, y, 0);
        }
        if (code == cAutoPurlinLine) {
            for (int32_t j = 0; j < cand.Count(); ++j) {
                const int32_t other = cand.Tag(j) % 10;
                if ((other == cAutoHipLine || other == cAutoValleyLine) && IntersectLineRecs2D(l, cand.Item(j), x, y) == 3)
                    AddPoint(pts, x, y, 1);
            }
        }
        if (code == cAutoHipLine) {
            // The strut goes under the upper end of the hip. With ends at 4500 and 3000 that is
            // P1; when the heights agree within 1e-4, P2 is taken.
            const TPoint3D top = l.P2.Z < l.P1.Z - 1e-4 ? l.P1 : l.P2;
            AddPoint(pts, top.X, top.Y, 1);
        }
    }
}

// Step goes from 0 to 1 once a span is accepted and from 1 to 2 at the first pointer event, which
// builds and shows the candidates. Pointer events at step 0 are ignored.
uint8_t RoofCmdAutoPlaceRosu(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    const double px = Box ? Box->Scale() : 1;
    auto guide = Guide(Form, Box);
    const auto erase = [&] {
        if (GuideShown) DrawBand(*guide, Step, px);
        GuideShown = 0;
    };
    const auto draw = [&] {
        DrawBand(*guide, Step, px);
        GuideShown = 255;
    };
    switch (Event) {
        case ceStart: {
            // Set back first, so that a start given up at any of the returns below leaves the
            // command idle.
            Step.Step = 0;
            TPF301Reader* panel = Form.Panel();
            if (!panel) return crFinished;
            TGenericValue span;
            span.Label = "母屋スパン";
            span.Value = Form.GridModule();
            TPanelCall call;
            call.Caption = "小屋部材自動";
            if (!panel->ReadGeneFpEdit(call, span)) return crFinished;
            if (!(span.Value > 0)) {
                // The purlin rows would never leave the face.
                MessageDlg(cPurlinSpanMessage, mtWarning, {mbOK});
                return crFinished;
            }
            Step.Len1 = span.Value;
            Step.Step = 1;
            return crNothing;
        }
        case ceFloorChanged:
            // Erasing comes before the lists are cleared and Step drops to 1, because it has to
            // redraw exactly what was shown. The span is kept, and the next pointer event builds
            // the new storey with it.
            erase();
            Lines(Step).Clear();
            Points(Step).Clear();
            if (Step.Step != 0) Step.Step = 1;
            return crNothing;
        case ceRestart:
            // Draws without erasing first, so it relies on the earlier band no longer being on the
            // screen.
            if (Step.Step == 2) draw();
            return crNothing;
        case ceCandidatePicked:
            // The choice is kept in Pick2 and handled in a second event, ceIndexPicked, which
            // edits the list.
            Step.Pick2 = Step.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (Step.Step != 2) return crNothing;
            erase();
            TList_Point3D& pts = Points(Step);
            // The choice applies to the point at Pt4. At an empty place 1 or 0 adds a point with
            // that tag; at an existing one they change its tag, and 255 deletes it.
            const int32_t at = FindPoint(pts, Step.Pt4);
            if (at < 0) {
                if (Step.Pick2 != 255) pts.InsertPoint(pts.Count(), Step.Pt4.X, Step.Pt4.Y, 0, Step.Pick2);
            } else if (Step.Pick2 != 255) {
                pts.SetTag(at, Step.Pick2);
            } else {
                pts.Delete(at);
            }
            draw();
            return crNothing;
        }
        case ceConfirm: return Confirm(Form, Box, Step, Floor, GuideShown);
        default: break;
    }
    if (Event < cePress || Event > ceRelease || Step.Step == 0) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    TPoint2D p = raw;
    SnapToRoofFaces(Form.Building(), RoofMemberCategory(kKindStrut), Floor, raw, Form.PickDistance(), p);
    // This first event is used up by building and drawing; whatever its code, it neither moves a
    // point nor opens the menu.
    if (Step.Step == 1) {
        BuildAutoRosuCandidates(Form.Building(), Step, Floor, Form.OpElementKind(), Step.Len1, Form.PickDistance());
        Step.Pt4 = p;
        Step.Step = 2;
        draw();
        return crNothing;
    }
    if (code == 0) {
        // No redraw when the point has not moved, which avoids needless flicker.
        if (GuideShown && Pt_Near(p, Step.Pt4)) return crNothing;
        // Only the cross changes here, so it alone is drawn over and drawn anew, not the whole
        // band.
        if (GuideShown) guide->Cross(Step.Pt4);
        Step.Pt4 = p;
        guide->Cross(Step.Pt4);
        GuideShown = 255;
        return crNothing;
    }
    if (code == 1) {
        Step.Pt4 = p;
        const TList_Point3D& pts = Points(Step);
        const int32_t at = FindPoint(pts, p);
        Step.Pick1 = at;
        std::vector<TCandidate> menu{{"勝ち", 1}, {"負け", 0}};
        // Deleting is offered only where a point already exists; 255 cannot be confused with the
        // tags 0 and 1.
        if (at >= 0) menu.push_back({"削除", 255});
        Form.ShowCandidateMenu(menu, true);
        return crNothing;
    }
    // Takes away the last point of the list, which is the latest one added, since new points go to
    // the end. Candidate lines are not touched.
    if (code == 3 && Points(Step).Count() > 0) {
        erase();
        Points(Step).Delete(Points(Step).Count() - 1);
        draw();
    }
    return crNothing;
}

void InstallRoofAutoRosuCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdAutoPlaceRosu", RoofCmdAutoPlaceRosu);
}
