/*
 * Marks roof elements by click or band and deletes the marked ones on confirm. The operation code
 * is first turned into a target, which picks the table, the search and the cleanup. A click stores
 * its hit in Step.Pick1 and posts ceIndexPicked, so the mark changes in TogglePicked whether the
 * hit came from the click or from the candidate menu; a band sets marks directly. The marks in the
 * model tables are the state shared between events. On confirm, neighbours are listed while the
 * marks still stand, then the purge runs, then what is left is refitted.
 */
#include "roof/commands/roof_delete_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/operations/input_state.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/region_drawing.h"
#include "drawing/elements/roof_drawing.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/edits/column_heights.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_member_box_selection.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_body_clearing.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "roof/placement/roof_member_shape.h"
#include "roof/placement/walls_after_member.h"

namespace {

enum class TTarget { None, Eave, Face, Strut, Member, Rafter, Board, PanelFace, Panel, PanelArea, Area, Soffit };

// Operations without a case give None, which makes the command return at once. The seven framing
// operations share Member; picks and bands tell them apart by F.OpElementKind().
TTarget TargetOf(TOpeType Op) {
    switch (Op) {
        case cOpKeta_Del1: return TTarget::Eave;
        case cOpRosu_Del: return TTarget::Face;
        case cOpTuka_Del: return TTarget::Strut;
        case cOpMune_Del:
        case cOpMoya_Del:
        case cOpSumi_Del:
        case cOpTani_Del:
        case cOpClim_Del:
        case cOpKoro_Del:
        case cOpKeep_Del: return TTarget::Member;
        case cOpTaru_Del: return TTarget::Rafter;
        case cOpNose_Del:
        case cOpGabl_Del: return TTarget::Board;
        case cOpRopl_Del: return TTarget::PanelFace;
        case cOpRopl_Del1: return TTarget::Panel;
        case cOpRoplA_Del: return TTarget::PanelArea;
        case cOpGnVr_Del:
        case cOpGnJs_Del:
        case cOpGnJsH_Del: return TTarget::Area;
        case cOpNktn_Del: return TTarget::Soffit;
        default: return TTarget::None;
    }
}

// A mark other than 0 counts as set and goes back to 0.
Byte Flip(Byte Mark) { return Mark == 0 ? 1 : 0; }

void SetEaveMark(TEditorServices& F, TQPaintBox* Box, Integer I, Byte Mark) {
    F.Building().Keta[I].Mark = Mark;
    RedrawOnPlan(F, Box, I, DrawPlan_RoofBody);
}

// Each line of the picked line's roof body is inverted on its own, so lines
// a band marked before become unmarked.
void ToggleEave(TEditorServices& F, TQPaintBox* Box, Integer Line) {
    BuildingModel& m = F.Building();
    const Byte id = m.Keta[Line].RoofBodyID;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i)
        if (i == Line || m.Keta[i].RoofBodyID == id) SetEaveMark(F, Box, i, Flip(m.Keta[i].Mark));
}

void ToggleFace(TEditorServices& F, TQPaintBox* Box, Integer Face) {
    BuildingModel& m = F.Building();
    // The face number alone decides the group, so faces of other layers with the same number
    // change with the picked one.
    const Word no = m.RoofFaces[Face].FaceNo;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].FaceNo == no) m.RoofFaces[i].Mark = Flip(m.RoofFaces[i].Mark);
    RedrawRoofFace(F, Box, Face);
}

// Serves twice: as the kind of the sheet records and, through RoofMemberCategory, as the face
// layer in which panel faces are picked.
constexpr Byte kKindSheathing = 48;

void SetPanelMark(TEditorServices& F, TQPaintBox* Box, Integer I, Byte Mark) {
    F.Building().Ropl[I].Mark = Mark;
    RedrawOnPlan(F, Box, I, DrawPlan_RoofPanel);
}

// The panels of the command's kind laid on the faces numbered like face Face.
template <class TEach>
void ForPanelsOfFace(BuildingModel& Building, Integer Face, Byte Kind, TEach Each) {
    BuildingModel& m = Building;
    // The records are read as copies; Each gets the 1-based index so that it can write to the
    // table itself.
    const TRoofFaceRec f = m.RoofFaces[Face];
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Kind == Kind && r.Floor == f.Floor && r.FaceNo == f.FaceNo) Each(i);
    }
}

bool RoplInside(const TRoplRec& Inner, const TRoplRec& Outer) {
    const int n = std::clamp<int>(+Outer.PointCount, 0, 21);
    const int k = std::clamp<int>(+Inner.PointCount, 0, 21);
    // An outer outline needs three corners to enclose anything, and an inner one without corners
    // would otherwise pass the loop below untested and count as inside.
    if (n < 3 || k < 1) return false;
    // Closed ring: the test reads one point past the last edge.
    std::vector<TPoint2D> ring(static_cast<size_t>(n + 1));
    for (int j = 0; j < n; ++j) ring[size_t(j)] = Outer.Outline[size_t(j)];
    ring[size_t(n)] = ring[0];
    for (int j = 0; j < k; ++j) {
        const TPoint2D p = Inner.Outline[size_t(j)];
        // The corners of Inner decide: the first one for which the polygon test gives 0 settles
        // the answer.
        if (PointInPolygon2D(ring.data(), n, p.X, p.Y) == 0) return false;
    }
    return true;
}

// Sheets lying wholly inside a marked sheathing area of their face go with it.
void MarkSheetsInsideMarkedAreas(BuildingModel& Building, Byte AreaKind) {
    BuildingModel& m = Building;
    for (int32_t a = 1; a <= m.Ropl.Count(); ++a) {
        const TRoplRec area = m.Ropl[a];
        if (area.Mark != 1 || area.Kind != AreaKind) continue;
        for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
            const TRoplRec r = m.Ropl[i];
            // A sheet marked here cannot act as an area later in the outer loop, because its kind
            // is 48 while the confirm passes 61 as AreaKind.
            if (r.Mark != 0 || r.Kind != kKindSheathing || r.FaceNo != area.FaceNo) continue;
            if (RoplInside(r, area)) m.Ropl[i].Mark = 1;
        }
    }
}

std::vector<TPoint2D> AreaRing(const TKerabaAreaRec& A) {
    // The loop runs to n inclusive: a PointCount of 4 reads Points[0] to Points[4]. If the fifth
    // point lies on the first the ring is already closed, otherwise the first is appended, so
    // callers can take the size less one as the number of edges.
    const int32_t n = std::clamp<int32_t>(+A.PointCount, 0, 50);
    std::vector<TPoint2D> ring;
    for (int32_t k = 0; k <= n; ++k) {
        const TPoint3D p = A.Points[size_t(k)];
        ring.push_back({p.X, p.Y});
    }
    if (!ring.empty() && !Pt_Near(ring.front(), ring.back())) ring.push_back(ring.front());
    return ring;
}

// The area of the kind holding P; of nested ones the one whose edge is nearest.
Integer FindAreaAt(BuildingModel& Building, Byte Kind, const TPoint2D& P, uint8_t Floor) {
    const BuildingModel& m = Building;
    Integer best = 0;
    double bestDist = 0;
    for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
        const TKerabaAreaRec a = m.KerabaAreas[i];
        if (a.OwnKind != Kind || a.Floor != Floor) continue;
        const std::vector<TPoint2D> ring = AreaRing(a);
        // A closed triangle has four entries, so a shorter ring encloses nothing.
        if (ring.size() < 4) continue;
        const int32_t n = int32_t(ring.size()) - 1;
        if (PointInPolygon2D(ring.data(), n, P.X, P.Y) == 0) continue;
        // -1 stands for "no edge measured yet", which a real distance cannot be.
        double d = -1;
        for (int32_t k = 0; k < n; ++k) {
            const double e = DistancePointSegment(ring[size_t(k)].X, ring[size_t(k)].Y, ring[size_t(k + 1)].X,
                                        ring[size_t(k + 1)].Y, P.X, P.Y);
            if (d < 0 || e < d) d = e;
        }
        // With P 200 from the edge of an inner area and 900 from that of the area around it, the
        // inner one wins. At equal distances the earlier index stays, and 0 is returned when no
        // area holds P.
        if (best == 0 || d < bestDist) best = i, bestDist = d;
    }
    return best;
}

void ToggleAreaMark(TEditorServices& F, TQPaintBox* Box, Integer I) {
    BuildingModel& m = F.Building();
    // The exclusive or touches the mark bit alone; the other flags of the area keep their values.
    m.KerabaAreas[I].Flags = m.KerabaAreas[I].Flags ^ kFlagMarked;
    RedrawOnPlan(F, Box, I, DrawPlan_KerabaArea);
}

// The table of the member operations' picks, whose answer is an OfsID.
int TableBaseOf(TTarget T) {
    switch (T) {
        case TTarget::Strut: return kBaseTuka;
        case TTarget::Member: return kBaseRosu;
        case TTarget::Rafter: return kBaseTaru;
        case TTarget::Board: return kBaseRoofBoard;
        // -1 tells TogglePicked that the pick is a plain index and needs no resolving.
        default: return -1;
    }
}

void OfferCandidates(TEditorServices& F, const TStringList& List) {
    std::vector<TCandidate> entries;
    for (int k = 0; k < List.Count(); ++k) entries.push_back({List.Strings(k), static_cast<int32_t>(List.Objects(k))});
    F.ShowCandidateMenu(entries, true);
}

// The element under P goes to the step state and is toggled by the event
// posted after this one; of several members the candidate menu asks which.
void PickAt(TEditorServices& F, TTarget T, uint8_t Floor, const TPoint2D& P, TInpVar& Step) {
    const Byte kind = F.OpElementKind();
    const double dist = F.PickDistance();
    Integer found = 0;
    TStringList list;
    switch (T) {
        case TTarget::Eave: found = FindKetaNear(F.Building(), -1, P, Floor, dist); break;
        case TTarget::Face:
            found = FindRoofFaceContaining(F.Building(), P, Floor, RoofMemberCategory(kind), dist);
            break;
        case TTarget::PanelFace:
            // Panel faces are looked up in the sheathing layer whatever the operation's kind; that
            // kind is used afterwards, when ForPanelsOfFace chooses the panels on the face.
            found = FindRoofFaceContaining(F.Building(), P, Floor, RoofMemberCategory(kKindSheathing), dist);
            break;
        case TTarget::Panel:
        case TTarget::PanelArea: found = FindRoplAt(F.Building(), kind, P, Floor, 0, dist); break;
        case TTarget::Area: found = FindAreaAt(F.Building(), kind, P, Floor); break;
        case TTarget::Strut:
        case TTarget::Member:
        case TTarget::Rafter:
        case TTarget::Board: {
            Byte side = 0;
            // The answer is an identifier rather than a table index, and TogglePicked resolves it.
            // When there is no single hit, list may hold the members to choose from.
            found = PickElementAt(F.Building(), true, true, P, dist, {kind}, side, &list, nullptr, false);
            break;
        }
        case TTarget::Soffit: {
            // Soffit items count from 0.
            const Integer i = FindSoffitCeilingAt(F.Building(), P, &list);
            // Item 0 is a valid hit here, so this case does its own test and returns before the
            // common one, which takes 0 as nothing found.
            if (i >= 0) {
                Step.Pick1 = i;
                F.PostCommandEvent(ceIndexPicked);
            } else if (list.Count() > 0) {
                OfferCandidates(F, list);
            }
            return;
        }
        case TTarget::None: return;
    }
    if (found >= 1) {
        Step.Pick1 = found;
        F.PostCommandEvent(ceIndexPicked);
    } else if (list.Count() > 0) {
        OfferCandidates(F, list);
    }
}

void ToggleSoffit(TEditorServices& F, TQPaintBox* Box, Integer I) {
    // item must stay a reference: the flag is changed in the list entry itself.
    TNktn& item = F.Building().Lists.Nktn.GetItem(I);
    item.Flags ^= static_cast<Integer>(kFlagMarked);
    RedrawOnPlan(F, Box, I, DrawPlan_Soffit);
}

// Inverts the mark of the picked element (and of its group).
void TogglePicked(TEditorServices& F, TQPaintBox* Box, TTarget T, Integer Picked) {
    BuildingModel& m = F.Building();
    Integer i = Picked;
    if (const int base = TableBaseOf(T); base >= 0) {
        const Integer index = ResolveMemberId(m, Picked);
        // The resolved index counts across the tables, so the table's base is taken off: base + 7
        // becomes row 7. An index below the base becomes 0, which the range test rejects.
        i = index >= OfsBaseValue(base) ? index - OfsBaseValue(base) : 0;
    }
    const auto within = [&](int32_t Count) { return i >= 1 && i <= Count; };
    switch (T) {
        case TTarget::Eave:
            if (within(m.Keta.Count())) ToggleEave(F, Box, i);
            break;
        case TTarget::Face:
            if (within(m.RoofFaces.Count())) ToggleFace(F, Box, i);
            break;
        case TTarget::Strut:
            if (!within(m.Tuka.Count())) break;
            m.Tuka[i].Mark = Flip(m.Tuka[i].Mark);
            RedrawOnPlan(F, Box, i, DrawPlan_RoofStrut);
            break;
        case TTarget::Member:
            if (!within(m.Rosu.Count())) break;
            m.Rosu[i].Mark = Flip(m.Rosu[i].Mark);
            RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
            break;
        case TTarget::Rafter:
            if (!within(m.Taru.Count())) break;
            m.Taru[i].Mark = Flip(m.Taru[i].Mark);
            RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
            break;
        case TTarget::Board:
            if (!within(m.RoofBoards.Count())) break;
            m.RoofBoards[i].Mark = Flip(m.RoofBoards[i].Mark);
            RedrawOnPlan(F, Box, i, DrawPlan_RoofBoard);
            break;
        case TTarget::PanelFace:
            if (!within(m.RoofFaces.Count())) break;
            // The pick is a face, but the marks belong to its panels. Each panel is inverted by
            // itself, so a face with some panels marked ends up with the others marked instead.
            ForPanelsOfFace(F.Building(), i, F.OpElementKind(),
                            [&](int32_t j) { SetPanelMark(F, Box, j, Flip(m.Ropl[j].Mark)); });
            break;
        case TTarget::Panel:
        case TTarget::PanelArea:
            if (within(m.Ropl.Count())) SetPanelMark(F, Box, i, Flip(m.Ropl[i].Mark));
            break;
        case TTarget::Area:
            if (within(m.KerabaAreas.Count())) ToggleAreaMark(F, Box, i);
            break;
        case TTarget::Soffit:
            // Soffits count from 0, so their range test differs from within().
            if (i >= 0 && i < m.Lists.Nktn.Count()) ToggleSoffit(F, Box, i);
            break;
        case TTarget::None: break;
    }
}

struct TBand {
    TPoint2D C1, C2;
    // Points on the border count as inside. C1 must hold the smaller coordinates, as BandOf
    // provides.
    bool Inside(const TPoint2D& P) const { return P.X >= C1.X && P.X <= C2.X && P.Y >= C1.Y && P.Y <= C2.Y; }
};

TBand BandOf(const TQPaintBox& Box) {
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    // The drag may run in any direction: from (900, 100) to (200, 700) it gives C1 (200, 100) and
    // C2 (900, 700).
    return {{r(std::min(Box.DragStartX, Box.DragEndX)), r(std::min(Box.DragStartY, Box.DragEndY))},
            {r(std::max(Box.DragStartX, Box.DragEndX)), r(std::max(Box.DragStartY, Box.DragEndY))}};
}

// Marks what the band holds: eave lines it crosses with their whole roof
// body, faces wholly inside with their face number, members in or across it,
// soffits wholly inside.
void BandSelect(TEditorServices& F, TQPaintBox* Box, TTarget T, uint8_t Floor) {
    if (!Box) return;
    const TBand b = BandOf(*Box);
    BuildingModel& m = F.Building();
    const Byte kind = F.OpElementKind();
    switch (T) {
        case TTarget::Eave:
            for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
                const TKetaRec k = m.Keta[i];
                // Generated lines cannot be hit by the band themselves, but the inner loop marks
                // them with the rest of their body. Skipping marked lines also spares a body that
                // an earlier line has just marked from being done again.
                if (k.Mark == 1 || k.Floor != Floor || k.Generated != 0) continue;
                if (!Seg_CrossRect(k.P1, k.P2, b.C1, b.C2)) continue;
                for (int32_t j = 1; j <= m.Keta.Count(); ++j)
                    if (m.Keta[j].RoofBodyID == k.RoofBodyID) SetEaveMark(F, Box, j, 1);
            }
            break;
        case TTarget::Face: {
            const Integer before = m.RoofFaces.Count();
            MarkRoofFacesInBand(F, Box, RoofMemberCategory(kind), Floor);
            for (int32_t i = 1; i <= before; ++i) {
                // Faces marked by earlier clicks pass through here as well; that changes nothing
                // for them unless a face of the same number was still unmarked.
                if (m.RoofFaces[i].Mark != 1) continue;
                const Word no = m.RoofFaces[i].FaceNo;
                for (int32_t j = 1; j <= m.RoofFaces.Count(); ++j)
                    if (m.RoofFaces[j].FaceNo == no) m.RoofFaces[j].Mark = 1;
            }
            break;
        }
        case TTarget::Strut: PickTukaInBox(F, Box, 0, b.C1, b.C2, true); break;
        case TTarget::Member: PickRosuOfKinds(F, Box, 0, b.C1, b.C2, std::span<const Byte>(&kind, 1), true); break;
        case TTarget::Rafter: PickTaruOfKinds(F, Box, 0, b.C1, b.C2, std::span<const Byte>(&kind, 1), true); break;
        case TTarget::Board:
            PickRoofBoardOfKinds(F, Box, 0, b.C1, b.C2, std::span<const Byte>(&kind, 1), true);
            break;
        case TTarget::PanelFace:
            for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
                const TRoofFaceRec f = m.RoofFaces[i];
                if (f.Floor != Floor || f.Layer != RoofMemberCategory(kKindSheathing)) continue;
                const int32_t n = std::clamp<int32_t>(+f.PointCount, 0, 50);
                // Starting from n > 0 keeps a face without corners from counting as inside.
                bool inside = n > 0;
                for (int32_t k = 0; k < n && inside; ++k) inside = b.Inside(f.Outline[size_t(k)]);
                if (inside) ForPanelsOfFace(F.Building(), i, kind, [&](int32_t j) { SetPanelMark(F, Box, j, 1); });
            }
            break;
        case TTarget::Panel:
        case TTarget::PanelArea:
            for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
                const TRoplRec r = m.Ropl[i];
                if (r.Mark != 0 || r.Kind != kind || r.Floor != Floor) continue;
                // The modulo below joins the last corner to the first. Since the edges are what is
                // tested, a band drawn wholly within a large panel does not mark it.
                const int32_t n = std::clamp<int32_t>(+r.PointCount, 0, 21);
                bool hit = false;
                for (int32_t k = 0; k < n && !hit; ++k)
                    hit = Seg_CrossRect(r.Outline[size_t(k)], r.Outline[size_t((k + 1) % n)], b.C1, b.C2);
                if (hit) m.Ropl[i].Mark = 1;
                RedrawOnPlan(F, Box, i, DrawPlan_RoofPanel);
            }
            break;
        case TTarget::Area:
            for (int32_t i = 1; i <= m.KerabaAreas.Count(); ++i) {
                const TKerabaAreaRec a = m.KerabaAreas[i];
                // Marked areas must be skipped, because ToggleAreaMark inverts and would clear
                // them; a band only adds marks.
                if ((a.Flags & kFlagMarked) != 0 || a.OwnKind != kind || a.Floor != Floor) continue;
                const std::vector<TPoint2D> ring = AreaRing(a);
                bool inside = !ring.empty();
                for (const TPoint2D& p : ring) inside = inside && b.Inside(p);
                if (inside) ToggleAreaMark(F, Box, i);
            }
            break;
        case TTarget::Soffit: {
            auto& soffits = m.Lists.Nktn;
            for (int32_t i = 0; i < soffits.Count(); ++i) {
                const TNktn& item = soffits.GetItem(i);
                // As with the areas, a marked soffit would be cleared by the toggle. Soffits that
                // are not displayed are left out, so a band does not mark what the user cannot
                // see.
                if ((item.Flags & kFlagMarked) != 0 || (Cardinal(item.Flags) & kFlagDisplayed) == 0) continue;
                bool inside = item.Faces.Count() > 0;
                for (int32_t f = 0; f < item.Faces.Count() && inside; ++f) {
                    const TList_Point3D& pts = item.Faces.Face(f);
                    for (int32_t k = 0; k < pts.Count() && inside; ++k) {
                        const TPoint3D p = pts.Items()[k];
                        inside = b.Inside({p.X, p.Y});
                    }
                }
                if (inside) ToggleSoffit(F, Box, i);
            }
            break;
        }
        case TTarget::None: break;
    }
}

// After eave lines or faces went: the roof bodies left without faces go with
// what stood on them, the others take the union of their faces left; then
// the lines, rafters, boards, panels and areas whose face is gone.
void CleanUpRoof(BuildingModel& Building, uint8_t Floor) {
    BuildingModel& m = Building;
    MarkRoofBodiesWithoutFaces(Building);
    for (int32_t i = 1; i <= m.RoofBodies.Count(); ++i) {
        // Mark 2 asks for a new outline and mark 1 for removal. The confirm sets 2 on the bodies
        // of the faces it deletes, before this runs.
        const Byte mark = m.RoofBodies[i].Mark;
        if (mark == 2) {
            // The request is used up here, so that the mark does not stay on a body that is kept.
            m.RoofBodies[i].Mark = 0;
            UnionRoofBodyOutline(Building, i);
        } else if (mark == 1) {
            // The members are cleared while the body's record still exists; the purge of the
            // bodies comes after the loop.
            ClearRoofBodyMembers(Building, i, true);
        }
    }
    PurgeMarkedRoofBodies(m);
    // From here on each table is marked and purged before the next one is looked at, so a later
    // search no longer meets the records removed by an earlier step.
    MarkRoofLinesWithoutFaceEdge(Building, Floor);
    PurgeMarkedRoofLines(m);
    MarkRoofOpeningsWithoutFace(Building);
    PurgeMarkedRoofOpenings(m);
    MarkTaruWithoutFace(Building);
    PurgeMarkedTaru(m);
    SyncTaruExt(m);
    MarkRoofBoardsWithoutFace(Building);
    PurgeMarkedRoofBoards(m);
    SyncRoofBoardExt(m);
    MarkRoplWithoutFace(Building, false);
    PurgeMarkedRopl(m);
    MarkRoofRegionsWithoutFace(Building);
    PurgeMarkedRoofRegions(m);
    // Runs after the panel purge, since it looks for records whose panel is gone.
    PurgeRecordsWithoutPanel(Building);
    FlagKerabaAreasWithoutFace(Building);
    DeleteMarked_KerabaRegions(m);
    // Comes last, when the faces, bodies and lines that remain are settled.
    RefitRoofFramingMembers(Building, 0);
}

Integer RosuId(const BuildingModel& Building, int32_t I) {
    // Table rows count from 1, so row 3 is asked for as the base value plus 3.
    return MemberIdFromIndex(Building, OfsBaseValue(kBaseRosu) + I);
}

bool IsRidgeOrPurlinOp(TOpeType Op) { return Op == cOpMune_Del || Op == cOpMoya_Del; }

// What meets the marked ridges or purlins, taken before they go: Ends the
// columns and struts on or under them, Joints the members joined to their
// ends. A member that goes with them is left out of Joints.
void ListEndsOfMarkedMembers(BuildingModel& Building, TStringList& Ends, TStringList& Joints) {
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        // r is a copy, so the values passed on below do not depend on what the called routines do
        // to the table.
        const TRosuRec r = m.Rosu[i];
        if (r.Mark != 1) continue;
        // The walls under it are refitted once it is gone.
        const TPoint2D p1 = r.P1, p2 = r.P2;
        const double z1 = r.Z1, z2 = r.Z2, w = r.Width, d = r.Depth;
        const double top = std::max(z1, z2);
        // Old and new shape are given alike, as the member does not move. The higher end counts as
        // the top: ends at 2800 and 3100 give 3100.
        UpdateRoofMemberShapeAt(Building, r.Floor, p1, p2, w, d, top, p1, p2, w, d, top);
        TStringList one;
        ListMemberEnds(m, RosuId(m, i), one);
        for (int k = 0; k < one.Count(); ++k) Ends.AddObject(one.Strings(k), one.Objects(k));
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        if (m.Rosu[i].Mark != 1) continue;
        TStringList one;
        ListMemberEndJoints(m, RosuId(m, i), one, true);
        // The filter reads the marks, so the list has to be built before the purge. Without it, a
        // member deleted in the same confirm would be handed on to ApplyEndJointList.
        for (int k = 0; k < one.Count(); ++k)
            if (IsElementMarked(m, static_cast<Integer>(one.Objects(k))) != 1)
                Joints.AddObject(one.Strings(k), one.Objects(k));
    }
}

// The members touching the ends of the marked struts, by identifier.
void ListPartnersOfMarkedStruts(BuildingModel& Building, TStringList& Joints) {
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        if (m.Tuka[i].Mark != 1) continue;
        TStringList partners;
        // The partners come back as indices and are turned into identifiers, because the list is
        // used only after the struts are purged and rows may have shifted.
        ListMemberEndPartners(m, MemberIdFromIndex(m, OfsBaseValue(kBaseTuka) + i), partners, false);
        for (int k = 0; k < partners.Count(); ++k)
            Joints.AddObject(partners.Strings(k), MemberIdFromIndex(m, static_cast<Integer>(partners.Objects(k))));
    }
}

// The posts that carried a deleted ridge or purlin take up its depth.
void RefitPostsAtEnds(BuildingModel& Building, const TStringList& Ends) {
    // Old marks on columns and struts are cleared first, since the recalculation below works on
    // marked posts and would otherwise take in ones that have nothing to do with the deletion.
    ClearSelect_Columns(Building);
    ClearTukaMarks(Building);
    for (int k = 0; k < Ends.Count(); ++k) {
        const std::string line = Ends.Strings(k);
        // Lines with another value in this field get no height change, but they remain in Ends for
        // ApplyEndJointList.
        if (CommaField(line, 1) != "1") continue;
        const Integer id = static_cast<Integer>(Ends.Objects(k));
        MarkElementNoRedraw(Building, id, 1);
        AdjustColumnHeight(Building, id, static_cast<double>(StrToInner100(CommaField(line, 3))));
    }
    // The heights are recalculated after all posts are marked and adjusted, and before the walls
    // and end joints that follow them.
    RecalcMarkedColumnHeights(Building);
    RefitFlaggedWalls(Building);
    ApplyEndJointList(Building, Ends);
}

}  // namespace

uint8_t ConfirmRoofElementDeletion(BuildingModel& Building, TOpeType Op, uint8_t Floor) {
    BuildingModel& m = Building;
    TStringList ends, joints;
    // Both lists are found through the marks of the elements to be deleted, which are gone after
    // the purge.
    if (IsRidgeOrPurlinOp(Op)) ListEndsOfMarkedMembers(Building, ends, joints);
    if (Op == cOpTuka_Del) ListPartnersOfMarkedStruts(Building, joints);
    bool removed = false;
    switch (TargetOf(Op)) {
        case TTarget::Eave:
            removed = PurgeMarkedKeta(m);
            if (removed) {
                // Faces are checked once the lines are gone, so a face whose eave line was just
                // deleted is found.
                MarkFacesWithoutEaves(Building);
                PurgeMarkedRoofFaces(m);
                CleanUpRoof(Building, Floor);
            }
            break;
        case TTarget::Face:
            for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
                if (m.RoofFaces[i].Mark != 1) continue;
                // The body is looked up from the face while the face record still exists.
                // CleanUpRoof later reads the 2 as a request for a new outline; a face without a
                // body sets nothing.
                const Integer body = FindRoofBody(m, m.RoofFaces[i].RoofBodyID);
                if (body >= 1) m.RoofBodies[body].Mark = 2;
            }
            removed = PurgeMarkedRoofFaces(m);
            if (removed) CleanUpRoof(Building, Floor);
            break;
        case TTarget::Strut:
            removed = PurgeMarkedTuka(m, true);
            break;
        case TTarget::Member:
            removed = PurgeMarkedRosu(m);
            if (removed) SyncRosuExt(m);
            break;
        case TTarget::Rafter:
            removed = PurgeMarkedTaru(m);
            if (removed) SyncTaruExt(m);
            break;
        case TTarget::Board:
            removed = PurgeMarkedRoofBoards(m);
            if (removed) SyncRoofBoardExt(m);
            break;
        case TTarget::PanelArea:
            // The sheets are marked before the shared purge below, so the areas and the sheets
            // inside them go in one pass.
            MarkSheetsInsideMarkedAreas(Building, 61);
            [[fallthrough]];
        case TTarget::PanelFace:
        case TTarget::Panel:
            removed = PurgeMarkedRopl(m);
            break;
        case TTarget::Area:
            removed = DeleteMarked_KerabaRegions(m);
            break;
        case TTarget::Soffit:
            removed = PurgeFlaggedSoffits(m);
            break;
        case TTarget::None: break;
    }
    // Without a deletion the joints and posts stay as they are, even if the lists above were
    // filled.
    if (!removed) return crNothing;
    if (IsRidgeOrPurlinOp(Op) || Op == cOpTuka_Del) ApplyEndJointList(m, joints);
    // Deleting a strut ends with the joints; the posts are refitted for ridges and purlins alone,
    // the operations that fill ends.
    if (IsRidgeOrPurlinOp(Op)) RefitPostsAtEnds(Building, ends);
    return crModelChanged;
}

uint8_t RoofCmdEditRoofMembers(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                               uint8_t Floor, TInpVar& Step, uint8_t&) {
    const TTarget t = TargetOf(Op);
    if (t == TTarget::None) return crNothing;
    switch (Event) {
        case ceConfirm:
            return ConfirmRoofElementDeletion(Form.Building(), Op, Floor);
        case ceCandidatePicked:
            Step.Pick1 = StepPickedCandidate(Step);
            // The candidate takes the same way as a direct hit: the next event toggles Step.Pick1.
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: TogglePicked(Form, Box, t, Step.Pick1); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, raw);
    // Code 1 is handled as a click and code 5 as a finished band; other codes leave the marks
    // alone.
    if (code == 1) PickAt(Form, t, Floor, raw, Step);
    if (code == 5) BandSelect(Form, Box, t, Floor);
    return crNothing;
}

void InstallRoofDeleteCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdEditRoofMembers", RoofCmdEditRoofMembers);
}
