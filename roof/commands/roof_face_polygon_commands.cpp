/*
 * Turns a drawn polygon, or an edge moved by a typed distance, into a join or a cut on roof faces
 * or sheathing areas. RoofCmdStretchRoofLine collects the pick and the vertices over several
 * events, keeping its state in Step, and then hands the polygon to ApplyFacePolygon or
 * ApplyAreaPolygon; StretchFaceEdge reduces an edge move to the same face operation. The Mark
 * fields are the shared state: they name the faces to work on and later the records to purge, so
 * they must be cleared between those two uses. A changed face is deleted and built anew, after
 * which FollowFaces reattaches rafters and boards.
 */
#include "roof/commands/roof_face_polygon_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "geometry/tolerance.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/shape_input.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "roof/commands/roof_eave_roof_input.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/framing/member_refit.h"
#include "model/outlines/member_outlines.h"
#include "roof/geometry/outline_overlap.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_orphan_marks.h"

namespace {

// Without a canvas or a box the null guide is returned, so callers can draw without testing for
// either.
std::unique_ptr<TShapeGuide> Guide(TEditorServices& F, TQPaintBox* Box) {
    TCanvas* c = F.GetCanvas();
    if (!c || !Box) return std::make_unique<TNullShapeGuide>();
    return std::make_unique<TCanvasShapeGuide>(*c, *Box);
}

// A repeated last corner is dropped before the first is appended, so open and closed input both
// end with exactly one closing point. A triangle therefore has size 4, which is why callers test
// for fewer than 4. An empty ring stays empty.
std::vector<TPoint2D> Closed(std::vector<TPoint2D> R) {
    if (R.size() >= 2 && Pt_IsNear(R.front(), R.back())) R.pop_back();
    if (!R.empty()) R.push_back(R.front());
    return R;
}

std::vector<TPoint2D> RingOf(const TRoofFaceRec& F) {
    std::vector<TPoint2D> r;
    const int32_t count = F.PointCount;
    // The clamp keeps a stored count outside 0 to 50 from driving the index past the corner limit.
    for (int32_t k = 0; k < std::clamp<int32_t>(count, 0, cMaxFaceCorners); ++k) r.push_back(F.Outline[size_t(k)]);
    return Closed(r);
}

// Shoelace sum over a ring that must already be closed; the sign gives the direction. The corners
// (0,0), (10,0), (10,10), (0,10) give 100, the same corners in reverse give -100.
double PlanArea(const std::vector<TPoint2D>& ClosedRing) {
    double a = 0;
    for (size_t k = 0; k + 1 < ClosedRing.size(); ++k)
        a += ClosedRing[k].X * ClosedRing[k + 1].Y - ClosedRing[k + 1].X * ClosedRing[k].Y;
    return a / 2;
}

bool Inside(const TRoofFaceRec& F, const TPoint2D& P) {
    const std::vector<TPoint2D> r = RingOf(F);
    // The count passed leaves out the closing point. The threshold of 2 is stricter than the
    // nonzero test used for band selection in MarkRoofFacesInBand.
    return r.size() >= 4 && Poly_PointInside(P, r.data(), int32_t(r.size()) - 1) >= 2;
}

// The face of a layer and storey the segment lies on: both ends inside.
Integer FaceUnder(BuildingModel& Building, Byte Layer, Byte Storey, const TPoint2D& A, const TPoint2D& B) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        // The midpoint is tested too, because both ends can lie in a concave face while the
        // segment between them crosses a notch. The first match in table order wins, and the
        // result is a table index, not a FaceNo.
        if (f.Layer == Layer && f.Floor == Storey && Inside(f, A) && Inside(f, B) && Inside(f, Pt_Mid(A, B))) return i;
    }
    return 0;
}

// The rafter's plan outline overlaps the drawn polygon.
bool RafterMeetsPolygon(const TTaruRec& T, const std::vector<TPoint2D>& P) {
    // Five points hold the rafter's four corners and the closing point.
    std::vector<TPoint2D> band(5);
    MemberOutline(T.P1, T.P2, T.Width, band, 0, 0);
    return OutlinesOverlap(P, int32_t(P.size()), band, int32_t(band.size()), 1);
}

// Each mark pass is followed at once by its purge. Records that depend on a panel are purged after
// the panels themselves, since only then is it known which ones have lost theirs.
void DropOrphans(BuildingModel& Building, Byte Storey) {
    MarkRoofLinesWithoutFaceEdge(Building, Storey);
    PurgeMarkedRoofLines(Building);
    MarkRoplWithoutFace(Building, true);
    PurgeMarkedRopl(Building);
    PurgeRecordsWithoutPanel(Building);
    MarkRoofRegionsWithoutFace(Building);
    PurgeMarkedRoofRegions(Building);
}

// The rafters and boards on a changed face go to the new face under them;
// a rafter across the drawn polygon that no face holds whole goes.
void FollowFaces(BuildingModel& Building, Byte Storey, const std::vector<TPoint2D>& Polygon, double EaveAngle) {
    BuildingModel& m = Building;
    // Old marks have to go first, because PurgeMarkedTaru below removes whatever is marked.
    ClearTaruMarks(m);
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        TTaruRec t = m.Taru[i];
        if (t.Floor != Storey) continue;
        const Byte layer = RoofMemberCategory(t.Kind);
        const bool lost = FindRoofFace(m, layer, t.FaceNo) == 0;
        // Tenths of a degree are compared modulo a half turn, so the direction in which a rafter
        // was entered does not matter: differences of 900 and 2700 both leave 900, a right angle
        // to the eave line. A rafter at another angle is moved only when its face is gone.
        const int32_t across = std::abs(RadToDeg10(Pt_Angle(t.P1.X, t.P1.Y, t.P2.X, t.P2.Y)) - RadToDeg10(EaveAngle));
        const bool touched = RafterMeetsPolygon(t, Polygon) && across % 1800 == 900;
        if (!lost && !touched) continue;
        const Integer face = FaceUnder(Building, layer, Storey, t.P1, t.P2);
        if (face == 0) {
            t.Mark = 1;
        } else {
            // FaceUnder gives an index, while members refer to faces by FaceNo, so the number is
            // read from the record.
            t.FaceNo = m.RoofFaces[face].FaceNo;
            t.Mark = 0;
        }
        m.Taru[i] = t;
    }
    // Deletion waits until the loop is done, so the indexes used in it stay valid.
    PurgeMarkedTaru(m);
    for (int32_t i = 1; i <= m.RoofBoards.Count(); ++i) {
        TRoofBoardRec b = m.RoofBoards[i];
        if (b.Floor != Storey) continue;
        const Byte layer = RoofMemberCategory(b.Kind);
        // Unlike rafters, boards are looked at only when their face number no longer exists. They
        // are matched by lying along an edge of a face rather than inside it.
        if (FindRoofFace(m, layer, b.FaceNo) != 0) continue;
        for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
            const TRoofFaceRec face = m.RoofFaces[f];
            if (face.Layer != layer || face.Floor != Storey) continue;
            const std::vector<TPoint2D> r = RingOf(face);
            bool on = false;
            for (size_t k = 0; k + 1 < r.size() && !on; ++k) on = Seg_Relation(r[k], r[k + 1], b.P1, b.P2, 100, 0, 4);
            if (!on) continue;
            b.FaceNo = face.FaceNo;
            m.RoofBoards[i] = b;
            break;
        }
    }
    // Heights depend on the face a member belongs to, so they are refreshed only after the face
    // numbers have been reassigned.
    RefreshRafterHeights(Building, 0);
    RefreshRoofBoardHeights(Building, 0);
    RefitRoofFramingMembers(Building, 0);
    ClearTaruMarks(m);
    ClearRoofBoardMarks(m);
}

}  // namespace

bool ApplyFacePolygon(BuildingModel& Building, TOpeType Op, Byte Layer, uint8_t Floor,
                      std::span<const TPoint2D> Polygon) {
    BuildingModel& m = Building;
    std::vector<TPoint2D> poly = Closed(std::vector<TPoint2D>(Polygon.begin(), Polygon.end()));
    // Three corners plus the closing point are the least that encloses an area.
    if (poly.size() < 4) return false;
    // The boolean takes both rings counter-clockwise.
    if (PlanArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    if (int32_t(poly.size()) - 1 > cMaxDrawnCorners) {
        MessageDlg(cTooManyVerticesMessage, mtError, {mbOK});
        return false;
    }
    // The cut over all faces sets its own marks and overrides any earlier pick; the other
    // operations rely on the marks their caller has set.
    if (Op == cOpRosu_ACut)
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            m.RoofFaces[i].Mark = f.Floor == Floor && f.Layer == Layer ? 1 : 0;
        }
    // Records are copied out because the loop below deletes and appends faces, which would make
    // stored indexes stale.
    std::vector<TRoofFaceRec> picked;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark == 1 && m.RoofFaces[i].Layer == Layer) picked.push_back(m.RoofFaces[i]);
    // The picks are now held in the copies. Marks left in the table would make the first purge
    // below delete every picked face, including ones that turn out to be skipped.
    ClearRoofFaceMarks(m);
    const bool cut = Op != cOpRosu_Plus;
    bool changed = false, refused = false;
    double eaveAngle = 0;
    std::set<Byte> bodies;
    for (const TRoofFaceRec& f : picked) {
        // A face is rebuilt from its eave line and its roof body, so one lacking either is left as
        // it is.
        const Integer keta = FindKeta(m, f.KetaID), body = FindRoofBody(m, f.RoofBodyID);
        if (keta == 0 || body == 0) continue;
        std::vector<TPoint2D> ring = RingOf(f);
        if (PlanArea(ring) < 0) std::reverse(ring.begin(), ring.end());
        // Code 2 cuts the polygon out of the face and 3 joins the two. Both counts leave out the
        // closing point.
        const int32_t rings = Poly_Boolean(ring.data(), int32_t(ring.size()) - 1, poly.data(), int32_t(poly.size()) - 1,
                                           cut ? 2 : 3);
        std::vector<std::vector<TPoint2D>> results;
        for (int32_t k = 1; k <= rings; ++k) {
            std::vector<TPoint2D> p;
            int32_t high = 0;
            Poly_GetP(k, p, high);
            // Result rings are kept open here, and those with fewer than three corners are
            // discarded as having no area.
            if (p.size() >= 2 && Pt_IsNear(p.front(), p.back())) p.pop_back();
            if (p.size() >= 3) results.push_back(std::move(p));
        }
        // The work data is released only after every ring has been copied out.
        Poly_FreeWork();
        // A polygon that leaves the face as it was changes nothing.
        if (results.size() == 1 && results[0].size() + 1 == ring.size()) {
            // The areas are compared with a relative tolerance, so a face of 5,000,000 square
            // units may differ by 5 and still count as unchanged. The face then keeps its record
            // and its number.
            const double a0 = std::fabs(PlanArea(Closed(results[0]))), a1 = std::fabs(PlanArea(ring));
            if (std::fabs(a0 - a1) <= 1e-6 * std::max(1.0, std::fabs(a1))) continue;
        }
        // A union that does not join the face keeps it; so does any result
        // that would not fit, or nothing left of a face only to be joined.
        if (!cut && results.size() != 1) continue;
        // Corner counts are checked before anything is deleted, so a refused face stays complete.
        // A cut that leaves no ring passes this check, and the face is then removed with nothing
        // built in its place.
        bool fits = true;
        for (const auto& r : results) fits = fits && int32_t(r.size()) <= cMaxFaceCorners;
        if (!fits) {
            refused = true;
            continue;
        }
        const TKetaRec k = m.Keta[keta];
        // The base height is read from the plane of the layer 0 face at the start of the eave
        // line, with plan coordinates divided by 100. This must happen before the purge removes
        // that face; without a layer 0 face it stays 0.
        double base = 0;
        if (const Integer c0 = FindRoofFace(m, 0, f.FaceNo)) {
            const TRoofFaceRec z = m.RoofFaces[c0];
            base = PlaneHeightAt(k.P1.X / 100, k.P1.Y / 100, z.PlaneA, z.PlaneB, z.PlaneC, z.PlaneD);
        }
        std::string name = f.Name.str();
        // The name on layer 1 takes precedence over that of the picked face, and it too must be
        // saved before the purge.
        if (const Integer c1 = FindRoofFace(m, 1, f.FaceNo)) name = m.RoofFaces[c1].Name.str();
        // Faces of all layers sharing this number are removed together, not just the one on the
        // picked layer.
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            if (m.RoofFaces[i].FaceNo == f.FaceNo) m.RoofFaces[i].Mark = 1;
        PurgeMarkedRoofFaces(m);
        DropOrphans(Building, f.Floor);
        const TRoofBodyRec b = m.RoofBodies[body];
        for (std::vector<TPoint2D> r : results) {
            r.push_back(r.front());
            // The closing point was just added, so n counts the corners without it.
            int32_t n = int32_t(r.size()) - 1;
            StartOutlineAtEaveEdge(Building, keta, n, r);
            // New faces are recognised by being appended: everything after this count came from
            // the current ring.
            const int32_t before = m.RoofFaces.Count();
            MakeEaveLineFaces(Building, keta, r, n, Layer, cAllFaceSets, b.TopThickness, b.BottomThickness, base,
                              f.Floor, f.RoofBodyID, &f);
            for (int32_t j = before + 1; j <= m.RoofFaces.Count(); ++j) {
                // The picked copy handed over as a pattern has Mark 1. A mark carried over from it
                // would get the new face deleted by the purge for the next picked face.
                m.RoofFaces[j].Mark = 0;
                m.RoofFaces[j].Name.set(name);
            }
            for (int32_t j = before + 1; j <= m.RoofFaces.Count(); ++j) {
                const TRoofFaceRec nf = m.RoofFaces[j];
                // Roof lines are taken from layer 1 only, so faces stacked on other layers do not
                // enter the same edges again.
                if (nf.Layer != 1 || nf.KetaID != k.ID) continue;
                const std::vector<TPoint2D> nr = RingOf(nf);
                for (size_t e = 0; e + 1 < nr.size(); ++e)
                    AddRoofLine(Building, nr[e], nr[e + 1], f.Floor, j,
                                ClassifyRoofLine(Building, nr[e], nr[e + 1], keta));
            }
        }
        eaveAngle = Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y);
        bodies.insert(f.RoofBodyID);
        changed = true;
    }
    // The message appears once after the loop, however many faces were refused; the others have
    // still been changed.
    if (refused) MessageDlg(cTooManyVerticesMessage, mtError, {mbOK});
    if (!changed) return false;
    // The set makes each affected body's outline be united once, even when several of its faces
    // changed.
    for (Byte id : bodies)
        if (const Integer body = FindRoofBody(m, id)) UnionRoofBodyOutline(Building, body);
    FollowFaces(Building, Floor, poly, eaveAngle);
    return true;
}

namespace {

constexpr size_t kMaxAreaCorners = 20;

void TooManyCornersInArea() {
    TMessageRequest r;
    r.kind = TMessageRequest::kMessageBox;
    r.text = cTooManyVerticesMessage;
    r.caption = "エラー";
    r.type = mtError;
    r.buttons = {mbAbort};
    r.defaultButton = mbAbort;
    DialogService().Show(r);
}

std::vector<TPoint2D> AreaRing(const TRoplRec& A) {
    std::vector<TPoint2D> r;
    const int32_t count = A.PointCount;
    for (int32_t k = 0; k < std::clamp<int32_t>(count, 0, int32_t(kMaxAreaCorners)); ++k)
        r.push_back(A.Outline[size_t(k)]);
    return Closed(r);
}

// Gives one kind per ring edge, where entry j belongs to the edge from corner j to the next. The
// ring is open, so with four corners entry 3 wraps round to corner 0. Edges that lie on no edge of
// the face keep 99.
std::vector<Byte> EdgeKindsOn(const BuildingModel& Building, const std::vector<TPoint2D>& Ring,
                              const TRoofFaceRec& Face, Integer Keta) {
    const std::vector<TPoint2D> edges = RingOf(Face);
    std::vector<Byte> kinds(Ring.size(), 99);
    for (size_t j = 0; j < Ring.size(); ++j) {
        const TPoint2D a = Ring[j], b = Ring[(j + 1) % Ring.size()];
        for (size_t e = 0; e + 1 < edges.size(); ++e)
            if (Seg_Relation(edges[e], edges[e + 1], a, b, 10, 100, 4)) {
                kinds[j] = RoofLineKindAt(Building, a, b, Keta, -1, 99999);
                break;
            }
    }
    return kinds;
}

}  // namespace

bool ApplyAreaPolygon(BuildingModel& Building, TOpeType Op, Integer Area, std::span<const TPoint2D> Polygon) {
    BuildingModel& m = Building;
    if (Area < 1 || Area > m.Ropl.Count()) return false;
    const std::vector<TPoint2D> poly = Closed(std::vector<TPoint2D>(Polygon.begin(), Polygon.end()));
    if (poly.size() < 4) return false;
    // The area's own mark from the pick is cleared, or the purge at the end would delete the
    // record being edited.
    m.Ropl[Area].Mark = 0;
    const TRoplRec a = m.Ropl[Area];
    const std::vector<TPoint2D> old = AreaRing(a);
    const int32_t rings = Poly_Boolean(old.data(), int32_t(old.size()) - 1, poly.data(), int32_t(poly.size()) - 1,
                                       Op == cOpRoplA_PlusI ? 3 : 2);
    std::vector<std::vector<TPoint2D>> results;
    for (int32_t k = 1; k <= rings; ++k) {
        std::vector<TPoint2D> p;
        int32_t high = 0;
        Poly_GetP(k, p, high);
        if (p.size() >= 2 && Pt_IsNear(p.front(), p.back())) p.pop_back();
        if (p.size() >= 3) results.push_back(std::move(p));
    }
    Poly_FreeWork();
    // What lay on the old area goes: the layers of a roof panel, the
    // plywood sheets wholly inside a sheathing area.
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (i == Area || r.FaceNo != a.FaceNo) continue;
        bool drop = false;
        if (a.Kind == kKindRoofPanel)
            drop = r.Kind == kKindInteriorGohan || r.Kind == kKindGypsumBoard || r.Kind == kKindNokitenZai ||
                   r.Kind == kKindOsbFront || r.Kind == kKindOsbBack;
        if (a.Kind == kKindNojiArea && r.Kind == kKindNojiGohan) {
            const std::vector<TPoint2D> rr = AreaRing(r);
            // A sheet without a real outline is never dropped; otherwise the first corner found
            // outside ends the test and keeps the sheet.
            drop = rr.size() >= 4;
            for (size_t k = 0; k + 1 < rr.size() && drop; ++k)
                drop = Poly_PointInside(rr[k], old.data(), int32_t(old.size()) - 1) >= 2;
        }
        if (drop) m.Ropl[i].Mark = 1;
    }
    const Integer face = FindRoofFace(m, RoofMemberCategory(a.Kind), a.FaceNo);
    const Integer keta = face != 0 ? FindKeta(m, m.RoofFaces[face].KetaID) : 0;
    bool written = false, refused = false;
    if (face != 0 && keta != 0) {
        const TRoofFaceRec f = m.RoofFaces[face];
        for (const std::vector<TPoint2D>& r : results) {
            // The size test comes before the written test, so the existing record goes to the
            // first ring that fits.
            if (r.size() > kMaxAreaCorners) {
                refused = true;
                continue;
            }
            const std::vector<Byte> kinds = EdgeKindsOn(Building, r, f, keta);
            if (!written) {
                TRoplRec w = m.Ropl[Area];
                w.PointCount = Byte(r.size());
                for (size_t k = 0; k < r.size(); ++k) {
                    w.Outline.set(k, r[k]);
                    w.EdgeKinds.set(k, kinds[k]);
                }
                // The closing corner is stored behind the counted ones, so PointCount does not
                // include it.
                w.Outline.set(r.size(), r.front());
                m.Ropl[Area] = w;
                written = true;
            } else {
                // Further pieces inherit the values of the old area but need a panel number of
                // their own.
                TRoplRec n = a;
                n.Mark = 0;
                n.PanelNo = NewPanelFrameId(Building);
                AddRopl(Building, n, r, kinds);
            }
        }
    }
    if (refused) TooManyCornersInArea();
    if (PurgeMarkedRopl(m)) PurgeRecordsWithoutPanel(Building);
    return true;
}

namespace {

// 屋根線の伸縮: the edge nearest the click moves by the distance asked for.
uint8_t StretchStep(TEditorServices& F, TQPaintBox* Box, uint8_t Event, uint8_t Floor, TInpVar& Step) {
    if (Event == ceEnd) {
        UnmarkRoofFaces(F, Box);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    TPoint2D raw;
    if (F.PaintBoxBandRect(Box, Event, 0, raw) != 1) return crNothing;
    const Byte layer = RoofMemberCategory(F.OpElementKind());
    int32_t edge = 0;
    const Integer face = FindRoofFaceEdgeNear(F.Building(), raw, Floor, layer, edge, F.PickDistance());
    if (face == 0 || FindRoofBody(F.Building(), F.Building().RoofFaces[face].RoofBodyID) == 0) return crNothing;
    // The mark shows the picked face while the dialog is open, so each way out without a change
    // has to remove it again.
    F.Building().RoofFaces[face].Mark = 1;
    RedrawRoofFace(F, Box, face);
    TPF301Reader* panel = F.Panel();
    TMoveAmountValues page;
    TPanelCall call;
    call.Caption = "屋根線の伸縮";
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    if (!panel || !panel->ReadGneMov(call, page)) {
        UnmarkRoofFaces(F, Box);
        return crNothing;
    }
    Step.Pick1 = face;
    Step.Pick2 = edge;
    // The finder counts edges from 1.
    if (!StretchFaceEdge(F.Building(), face, edge - 1, page.Amount, Floor)) {
        UnmarkRoofFaces(F, Box);
        return crStepReset;
    }
    F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

bool StretchFaceEdge(BuildingModel& Building, Integer Face, int32_t Edge, double Distance, uint8_t Floor) {
    BuildingModel& m = Building;
    if (Face < 1 || Face > m.RoofFaces.Count()) return false;
    const TRoofFaceRec f = m.RoofFaces[Face];
    std::vector<TPoint2D> r = RingOf(f);
    const int32_t n = int32_t(r.size()) - 1;
    // A zero distance would give a band without area, so it is turned down together with bad edge
    // numbers.
    if (n < 3 || Edge < 0 || Edge >= n || IsZeroEps(Distance)) return false;
    // Outward is right of the edge on a counter-clockwise ring.
    const double sign = PlanArea(r) < 0 ? -1 : 1;
    const TPoint2D a = r[size_t(Edge)], b = r[size_t(Edge + 1)];
    // For the edge (0,0) to (100,0) of a counter-clockwise ring the direction is 0 - 90 = -90
    // degrees, so a distance of 10 shifts it by (0,-10), away from the face. A clockwise ring
    // flips the sign.
    const double dir = Pt_Angle(a.X, a.Y, b.X, b.Y) - sign * M_PI / 2;
    const TPoint2D off{Distance * std::cos(dir), Distance * std::sin(dir)};
    const TPoint2D a2{a.X + off.X, a.Y + off.Y}, b2{b.X + off.X, b.Y + off.Y};
    // Indexes wrap around the open ring: with four corners, edge 0 has prev 3 and next 2, and edge
    // 3 has prev 2 and next 1.
    const TPoint2D prev = r[size_t((Edge + n - 1) % n)], next = r[size_t((Edge + 2) % n)];
    // The neighbouring edges keep their lines.
    TPoint2D na = a2, nb = b2, x;
    // The moved corners slide along the neighbouring edges to where those meet the shifted edge.
    // If Seg_Cross returns -1, the corner shifted straight out is used instead.
    if (Seg_Cross(a2, b2, prev, a, x) != -1) na = x;
    if (Seg_Cross(a2, b2, b, next, x) != -1) nb = x;
    // The band is the strip between the old and the new edge. Its direction may vary with the sign
    // of the distance, which ApplyFacePolygon evens out.
    const std::vector<TPoint2D> band{a, b, nb, na};
    ClearRoofFaceMarks(m);
    // ApplyFacePolygon works on marked faces, so this one must be the only mark.
    m.RoofFaces[Face].Mark = 1;
    return ApplyFacePolygon(Building, Distance > 0 ? cOpRosu_Plus : cOpRosu_SCut, f.Layer, Floor, band);
}

uint8_t RoofCmdStretchRoofLine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t& GuideShown) {
    const bool area = Op == cOpRoplA_PlusI || Op == cOpRoplA_CutI;
    if (Op == cOpRosu_Ofs) return StretchStep(Form, Box, Event, Floor, Step);
    if (Op != cOpRosu_Plus && Op != cOpRosu_SCut && Op != cOpRosu_ACut && !area) return crNothing;
    const Byte layer = RoofMemberCategory(Form.OpElementKind());
    const auto unpick = [&] {
        if (area) {
            // The index is checked because Step.Pick1 may not refer to an existing area when the
            // command ends.
            if (Step.Pick1 >= 1 && Step.Pick1 <= Form.Building().Ropl.Count())
                Form.Building().Ropl[Step.Pick1].Mark = 0;
        } else {
            UnmarkRoofFaces(Form, Box);
        }
    };
    if (Event == ceEnd) {
        unpick();
        return crNothing;
    }
    // This operation takes every face of the storey, so it skips the pick and starts with the
    // polygon.
    if (Op == cOpRosu_ACut && Step.Step == 0) Step.Step = 1;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    if (Step.Step == 0) {
        if (Event > 3 || code != 1) return crNothing;
        if (area) {
            const Integer a = FindRoplAt(Form.Building(), Form.OpElementKind(), raw, Floor, 0, Form.PickDistance());
            if (a == 0) return crNothing;
            Form.Building().Ropl[a].Mark = 1;
            Step.Pick1 = a;
            Step.Step = 1;
            GuideShown = 0;
            return crNothing;
        }
        const Integer face = FindRoofFaceContaining(Form.Building(), raw, Floor, layer, Form.PickDistance());
        if (face == 0 || FindRoofBody(Form.Building(), Form.Building().RoofFaces[face].RoofBodyID) == 0)
            return crNothing;
        // This mark is more than a highlight: ApplyFacePolygon later finds the picked face by it.
        Form.Building().RoofFaces[face].Mark = 1;
        RedrawRoofFace(Form, Box, face);
        Step.Pick1 = face;
        Step.Step = 1;
        GuideShown = 0;
        return crNothing;
    }
    const TPoint2D p = Form.SnapPoint(-1, raw);
    auto guide = Guide(Form, Box);
    const uint8_t r = PolygonVertexInput(*guide, Event, code, true, GuideShown, Step, p);
    if (r == 3) {
        // Result 3 drops the pick and returns to step 0, except for the cut over all faces, which
        // has no pick step to return to.
        if (Op != cOpRosu_ACut) {
            unpick();
            Step.Step = 0;
        }
        return crNothing;
    }
    if (r != 1) return crNothing;
    TStepFields s(Step);
    // The count is limited before it is used as an iterator offset into the fixed vertex array.
    const int32_t n = std::clamp(s.PolygonCount, 0, TInpVar::cPointArraySize - 2);
    const std::vector<TPoint2D> polygon(s.Vertices2.begin(), s.Vertices2.begin() + n);
    if (area) {
        ApplyAreaPolygon(Form.Building(), Op, Step.Pick1, polygon);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (!ApplyFacePolygon(Form.Building(), Op, layer, Floor, polygon)) {

        // ApplyFacePolygon can return before it clears the marks, for instance with fewer than
        // three corners, so the pick is removed here.
        UnmarkRoofFaces(Form, Box);
        return crStepReset;
    }
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

void InstallRoofFacePolygonCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdStretchRoofLine", RoofCmdStretchRoofLine);
}
