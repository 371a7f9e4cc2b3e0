/*
 * Edits existing roof faces on command: reference height, structural values, height or slope of a
 * connected roof, and the cut at the eave end. The three handlers turn clicks into marks on the
 * face records, and those marks are the selection that a confirm event works on. Records sharing a
 * FaceNo are the layers 0, 1 and 2 of one face, so planes and marks are carried across them
 * together. The connected height and slope edits first rewrite eave lines and planes, then bring
 * the members along, ridge beams and purlins last. Tables count from 1, and index 0 means nothing
 * was found.
 */
#include "roof/commands/roof_face_edit_commands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/roof_panel_readers.h"
#include "geometry/tolerance.h"
#include "model/tables/element_bases.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/element_kinds.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "roof/commands/roof_face_selection.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/framing/fascia_update.h"
#include "roof/framing/member_refit.h"
#include "roof/geometry/roof_body_clearing.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_face_relations.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"

namespace {

// Tolerance for comparing heights and slope parts, and also the limit below which a slope
// denominator counts as zero.
constexpr double kEps = 1e-4;
// Two separate bits of an eave line's Flags. They record a cut that differs from the EaveEndShape
// of the roof body; with neither bit set the body's shape applies.
constexpr Cardinal kCutSloped = 4096, kCutVertical = 8192;
// Shown once after a loop has finished, however many faces were refused in it.
constexpr const char* kZeroRunMessage = "勾配の分母が0の桁線は変更できません。";

TPanelCall PanelCall(TEditorServices& F, const char* Caption) {
    TPanelCall call;
    call.Caption = Caption;
    const TPoint at = F.CursorScreenPoint();
    call.X = at.X;
    call.Y = at.Y;
    return call;
}

// Storeys above 6 have no entry to read here and count as level 0, so the index stays within 0 to
// 6.
double LevelOf(BuildingModel& Building, Byte Storey) {
    return Storey <= 6 ? double(Building.LevelHeights[Storey]) : 0.0;
}

// Vertical distance of a layer from the layer 0 plane: layer 1 takes Upper, layer 2 takes Lower,
// which FaceClassOffsets gives as a negative value for a positive thickness and slope. Layer 0 and
// any other layer lie on the plane itself.
double ClassOffset(Byte Layer, double Upper, double Lower) {
    return Layer == 1 ? Upper : Layer == 2 ? Lower : 0.0;
}

// The plane keeps its tilt and passes through At (plan) at Height (hundredths).
void SetPlaneThrough(TRoofFaceRec& F, const TPoint2D& At, double Height) {
    // Solves A*x + B*y + C*z + D = 0 for D, with the coordinates divided by 100 first. A level
    // plane with A = B = 0 and C = 1 at Height 250 gets D = -2.5.
    F.PlaneD = -(F.PlaneA * At.X / 100 + F.PlaneB * At.Y / 100 + F.PlaneC * Height / 100);
}

// Marks every layer of the face number, because the confirm steps look for marked records on more
// than one layer. Redrawn is a single record index to repaint, and 0 leaves the screen alone.
void SetMarkOfFaceNo(TEditorServices& F, TQPaintBox* Box, Word FaceNo, Byte Mark, Integer Redrawn) {
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].FaceNo == FaceNo) m.RoofFaces[i].Mark = Mark;
    if (Redrawn) RedrawRoofFace(F, Box, Redrawn);
}

// The mark is cleared before the redraw, so the face is painted in its unmarked state. Faces that
// had no mark are not repainted.
void UnmarkAllFaces(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark != 0) {
            m.RoofFaces[i].Mark = 0;
            RedrawRoofFace(F, Box, i);
        }
}

// Returns a copy, so the corners stay usable while new faces are appended to the table. The stored
// count is clamped to 0 to 50, which keeps a negative or too large PointCount from reading outside
// the outline.
std::vector<TPoint2D> OutlineOf(const TRoofFaceRec& F) {
    std::vector<TPoint2D> r;
    const int32_t count = F.PointCount;
    const int32_t n = std::clamp<int32_t>(count, 0, 50);
    for (int32_t k = 0; k < n; ++k) r.push_back(F.Outline[size_t(k)]);
    return r;
}

// Gives the template record whose values fill a panel: the lowest index wins, and any non-zero
// mark counts.
Integer FirstMarked(BuildingModel& Building, Byte Layer) {
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark != 0 && m.RoofFaces[i].Layer == Layer) return i;
    return 0;
}

// Click toggles every face of the picked face number; a band marks the faces
// of the layer lying wholly inside it with their face numbers.
Integer PickFaces(TEditorServices& F, TQPaintBox* Box, int32_t Code, uint8_t Floor, const TPoint2D& P, bool Band) {
    // The layer comes from the kind of element being operated on, so a pick only considers faces
    // of that layer.
    const Byte layer = RoofMemberCategory(F.OpElementKind());
    BuildingModel& m = F.Building();
    if (Code == 1) {
        const Integer face = FindRoofFaceContaining(F.Building(), P, Floor, layer, F.PickDistance());
        if (face == 0) return 0;
        // The picked record alone decides the new mark, and all layers of its number then get that
        // same value. Toggling each record by itself could leave the layers of one face in
        // different states.
        const Byte mark = m.RoofFaces[face].Mark == 0 ? 1 : 0;
        SetMarkOfFaceNo(F, Box, m.RoofFaces[face].FaceNo, mark, face);
        return face;
    }
    if (Code == 5 && Band) {
        MarkRoofFacesInBand(F, Box, layer, Floor);
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            // The band has marked only records of one layer; this spreads the mark to the other
            // layers of the same face number. A band returns 0, so a caller that confirms on a
            // picked face does not react to it.
            if (f.Mark == 1 && f.Layer == layer && f.Floor == Floor) SetMarkOfFaceNo(F, Box, f.FaceNo, 1, 0);
        }
    }
    return 0;
}

// ---- reference height and structural values ----

uint8_t ConfirmReferenceHeight(TEditorServices& F) {
    BuildingModel& m = F.Building();
    const Integer tpl = FirstMarked(F.Building(), 0);
    if (tpl == 0) return crNothing;
    TRosuInp2Values page;
    // A template without an eave line leaves the page at its default height instead of stopping
    // the command.
    if (const Integer e = FindKeta(m, m.RoofFaces[tpl].KetaID)) page.Height = m.Keta[e].Height;
    if (!RoofCommandPanel(F).ReadRosuInp2(PanelCall(F, "屋根面の変更"), page)) return crNothing;

    // The height belongs to the eave line, not to one face, so the selection grows to all faces on
    // the eave lines of the marked layer 0 faces, in every layer.
    std::set<Byte> ketas;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].Mark != 0 && m.RoofFaces[i].Layer == 0) ketas.insert(m.RoofFaces[i].KetaID);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (ketas.count(m.RoofFaces[i].KetaID)) m.RoofFaces[i].Mark = 1;
    // Heights compare with what was stored before this confirm, so that a
    // second face of one eave line follows the first.
    std::map<Integer, double> before;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) before[i] = m.Keta[i].Height;

    bool changed = false, refused = false;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 1 || f.Layer != 0) continue;
        const Integer e = FindKeta(m, f.KetaID), b = FindRoofBody(m, f.RoofBodyID);
        if (e == 0 || b == 0) continue;
        double up = 0, low = 0;
        if (!FaceClassOffsets(F.Building(), e, b, up, low)) {
            refused = true;
            continue;
        }
        // Must be stored before EaveLineBaseHeight is called below, because the base height is
        // wanted for the new value. The comparison after it uses the saved height: going from 300
        // to 350, the first face stores 350, and a second face on that line still sees 300 against
        // 350 and is moved too.
        m.Keta[e].Height = page.Height;
        if (EqualEps(page.Height, before[e], kEps)) continue;
        const double h = EaveLineBaseHeight(F.Building(), e);
        const TPoint2D start = m.Keta[e].P1;
        bool any = false;
        for (int32_t j = 1; j <= m.RoofFaces.Count(); ++j) {
            TRoofFaceRec g = m.RoofFaces[j];
            if (g.Mark != 1 || g.FaceNo != f.FaceNo) continue;
            g.Mark = 0;
            // The planes keep their slope and are only shifted: each passes through the start of
            // the eave line at the new base height plus the offset of its own layer. The mark is
            // cleared in the same step, so a record is not handled twice.
            SetPlaneThrough(g, start, h + ClassOffset(g.Layer, up, low));
            m.RoofFaces[j] = g;
            any = true;
        }
        if (!any) continue;
        // The members of the body were placed for the old planes. They are cleared before the body
        // outline is rebuilt from the eave line.
        ClearRoofBodyMembers(F.Building(), b, true);
        RebuildBodyOutline(F.Building(), e, b);
        changed = true;
    }
    if (refused) MessageDlg(kZeroRunMessage, mtWarning, {mbOK});
    if (!changed) return crNothing;
    // Runs once, after all planes have their final place, since a member may depend on more than
    // one face.
    RefitOnFaces(F.Building());
    return crModelChanged;
}

uint8_t ConfirmStructuralValues(TEditorServices& F, TQPaintBox* Box) {
    BuildingModel& m = F.Building();
    const Integer tpl = FirstMarked(F.Building(), 0);
    if (tpl == 0) return crNothing;
    const TRoofFaceRec t = m.RoofFaces[tpl];
    TRosuInp1Values page;
    // The slope and the two body shapes only fill the page. After the panel closes, only the
    // values in Calc are written to the faces.
    page.NewBody = false;
    if (const Integer e = FindKeta(m, t.KetaID)) {
        page.SlopeNum = m.Keta[e].SlopeNum;
        page.SlopeDen = m.Keta[e].SlopeDen;
    }
    if (const Integer b = FindRoofBody(m, t.RoofBodyID)) {
        page.SoffitShape = m.RoofBodies[b].SoffitShape;
        page.EaveEndShape = m.RoofBodies[b].EaveEndShape;
    }
    // A reference into the page, not a copy: it fills the panel's starting values here and gives
    // the entered values after the panel has been read.
    TRoofCalcValues& c = page.Calc;
    c.RoofFinish = t.FinishLoadCode;
    c.PurlinLoad = t.PurlinLoadCode;
    c.Diaphragm = t.DiaphragmCode;
    c.RoofingMaterial = t.RoofingCode;
    c.UseThisRafter = t.UseRafterInfo;
    c.Rafter.Material = t.RafterMaterialCode;
    c.Rafter.WidthCode = t.RafterWidthCode;
    c.Rafter.HeightCode = t.RafterDepthCode;
    c.Rafter.Width = t.RafterWidth;
    c.Rafter.Height = t.RafterDepth;
    c.EaveJoint = t.EaveJointCode;
    c.PurlinJoint = t.PurlinJointCode;
    c.PurlinSpacing = t.PurlinPitch;
    if (!RoofCommandPanel(F).ReadRosuInp1(PanelCall(F, "屋根面の変更構造計算値"), page)) {
        UnmarkAllFaces(F, Box);
        return crNothing;
    }
    // The values apply to the whole eave line of the template, so its other faces are marked as
    // well. Faces the user marked on other eave lines keep their marks and get the same values in
    // the next loop.
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].KetaID == t.KetaID) m.RoofFaces[i].Mark = 1;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark == 0) continue;
        f.Mark = 0;
        f.FinishLoadCode = c.RoofFinish;
        f.PurlinLoadCode = c.PurlinLoad;
        f.DiaphragmCode = c.Diaphragm;
        f.RoofingCode = c.RoofingMaterial;
        f.UseRafterInfo = c.UseThisRafter;
        f.RafterMaterialCode = c.Rafter.Material;
        f.RafterWidthCode = c.Rafter.WidthCode;
        f.RafterDepthCode = c.Rafter.HeightCode;
        f.RafterWidth = c.Rafter.Width;
        f.RafterDepth = c.Rafter.Height;
        f.EaveJointCode = c.EaveJoint;
        f.PurlinJointCode = c.PurlinJoint;
        f.PurlinPitch = c.PurlinSpacing;
        m.RoofFaces[i] = f;
    }
    return crModelChanged;
}

// ---- height and slope of a connected roof ----

struct TMemberRef {
    int Base = 0;
    Integer Id = 0;
};

// A member address packs table and record ID into one number: the quotient by kOfsBaseStep is the
// table base, the remainder the ID. The remainder is an ID and not an index, so it has to go
// through IndexById.
TMemberRef RefOf(Integer Address) { return {int(Address / kOfsBaseStep), Address % kOfsBaseStep}; }

// Linear search by ID. The result 0 is no valid index, and the callers use it as false to pass
// over a member that no longer exists.
template <class Table>
int32_t IndexById(const Table& T, Integer Id) {
    for (int32_t i = 1; i <= T.Count(); ++i)
        if (T[i].ID == Id) return i;
    return 0;
}

// Shifts a member by Delta without looking at the roof planes. Columns and Tuka records change
// only at Z2, so their lower end stays; the other tables shift both ends equally, which keeps a
// sloping member's slope. An unknown base or ID changes nothing.
void MoveMember(BuildingModel& Building, Integer Address, double Delta) {
    BuildingModel& m = Building;
    const TMemberRef r = RefOf(Address);
    if (r.Base == kBaseColumn) {
        if (const int32_t i = IndexById(m.Columns, r.Id)) m.Columns[i].Z2 = m.Columns[i].Z2 + Delta;
    } else if (r.Base == kBaseTuka) {
        if (const int32_t i = IndexById(m.Tuka, r.Id)) m.Tuka[i].Z2 = m.Tuka[i].Z2 + Delta;
    } else if (r.Base == kBaseRosu) {
        if (const int32_t i = IndexById(m.Rosu, r.Id)) {
            TRosuRec v = m.Rosu[i];
            v.Z1 = v.Z1 + Delta, v.Z2 = v.Z2 + Delta;
            m.Rosu[i] = v;
        }
    } else if (r.Base == kBaseTaru) {
        if (const int32_t i = IndexById(m.Taru, r.Id)) {
            TTaruRec v = m.Taru[i];
            v.Z1 = v.Z1 + Delta, v.Z2 = v.Z2 + Delta;
            m.Taru[i] = v;
        }
    } else if (r.Base == kBaseRoofBoard) {
        if (const int32_t i = IndexById(m.RoofBoards, r.Id)) {
            TRoofBoardRec v = m.RoofBoards[i];
            v.Z1 = v.Z1 + Delta, v.Z2 = v.Z2 + Delta;
            m.RoofBoards[i] = v;
        }
    }
}

// The height (hundredths above the member's storey MemberStorey) of the face
// of the member kind's layer with the face number of Face at P; 0 without it.
double RoofMemberHeightAt(BuildingModel& Building, Byte Kind, Word FaceNo, const TPoint2D& P, Byte MemberStorey) {
    // The member kind decides which layer is measured.
    const Integer face = FindRoofFace(Building, RoofMemberCategory(Kind), FaceNo);
    if (face == 0) return 0;
    const TRoofFaceRec f = Building.RoofFaces[face];
    if (FindKeta(Building, f.KetaID) == 0) return 0;
    // The plane is measured from the floor of the face and the result from the storey of the
    // member, so both levels enter. A plane 250 above a floor at 600, for a member whose storey
    // lies at 300, gives 600 + 250 - 300 = 550.
    return LevelOf(Building, f.Floor) + PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD) -
           LevelOf(Building, MemberStorey);
}

// Sets heights afresh from the plane instead of adding a difference, because after a slope change
// the height difference varies from point to point.
void RefitMember(BuildingModel& Building, Integer Address, Word FaceNo) {
    BuildingModel& m = Building;
    const TMemberRef r = RefOf(Address);
    if (r.Base == kBaseColumn) {
        if (const int32_t i = IndexById(m.Columns, r.Id)) {
            const TColmRec c = m.Columns[i];
            // The top is measured from FloorHi, the storey that Z2 is stored against; Tuka records
            // use Floor2 in the same way.
            m.Columns[i].Z2 = RoofMemberHeightAt(Building, 1, FaceNo, c.Pos, c.FloorHi);
        }
    } else if (r.Base == kBaseTuka) {
        if (const int32_t i = IndexById(m.Tuka, r.Id)) {
            const TTukaRec t = m.Tuka[i];
            m.Tuka[i].Z2 = RoofMemberHeightAt(Building, 15, FaceNo, t.Pos, t.Floor2);
        }
    } else if (r.Base == kBaseRosu) {
        if (const int32_t i = IndexById(m.Rosu, r.Id)) {
            TRosuRec v = m.Rosu[i];
            if (v.Kind == kKindMunagi || v.Kind == kKindMoya) {
                // Ridge beams and purlins are level, so both ends take the height at P1. Measuring
                // P2 separately could tilt them by a small amount when the line is not exactly
                // parallel to the eave.
                v.Z1 = v.Z2 = RoofMemberHeightAt(Building, v.Kind, FaceNo, v.P1, v.Floor);
            } else if (v.Kind >= kKindSumigi && v.Kind <= kKindNoboriBari) {
                // These kinds may run up the slope, so each end is measured at its own point.
                v.Z1 = RoofMemberHeightAt(Building, v.Kind, FaceNo, v.P1, v.Floor);
                v.Z2 = RoofMemberHeightAt(Building, v.Kind, FaceNo, v.P2, v.Floor);
            }
            m.Rosu[i] = v;
        }
    } else if (r.Base == kBaseTaru) {
        if (const int32_t i = IndexById(m.Taru, r.Id)) {
            TTaruRec v = m.Taru[i];
            v.Z1 = RoofMemberHeightAt(Building, 33, FaceNo, v.P1, v.Floor);
            v.Z2 = RoofMemberHeightAt(Building, 33, FaceNo, v.P2, v.Floor);
            m.Taru[i] = v;
        }
    } else if (r.Base == kBaseRoofBoard) {
        if (const int32_t i = IndexById(m.RoofBoards, r.Id)) {
            TRoofBoardRec v = m.RoofBoards[i];
            // Other kinds of board are left as they are.
            if (v.Kind == kKindHanakakushi || v.Kind == kKindHafuShita) {
                v.Z1 = RoofMemberHeightAt(Building, v.Kind, FaceNo, v.P1, v.Floor);
                v.Z2 = RoofMemberHeightAt(Building, v.Kind, FaceNo, v.P2, v.Floor);
                m.RoofBoards[i] = v;
            }
        }
    }
}

// The members standing on the faces of face number FaceNo, not yet in Seen.
std::vector<Integer> MembersOn(const BuildingModel& Building, Word FaceNo, std::set<Integer>& Seen) {
    std::vector<Integer> out;
    // The member list is asked for through the layer 0 record, so a face number without one has no
    // members here.
    const Integer c0 = FindRoofFace(Building, 0, FaceNo);
    if (c0 == 0) return out;
    TStringList list;
    MembersOnFaceNumber(Building, c0, list);
    for (int k = 0; k < list.Count(); ++k) {
        const Integer a = Integer(list.Objects(k));
        // Seen is shared by all faces of one confirm, so a member on two faces belongs to the
        // first face handled. A ridge beam between two faces raised by 50 then moves by 50 and not
        // by 100.
        if (Seen.insert(a).second) out.push_back(a);
    }
    return out;
}

// The storey level is added so that beams of different storeys can be compared. With sloping beams
// the higher end counts; anything outside the Rosu table gives 0.
double MemberTop(BuildingModel& Building, Integer Address) {
    const BuildingModel& m = Building;
    const TMemberRef r = RefOf(Address);
    if (r.Base != kBaseRosu) return 0;
    const int32_t i = IndexById(m.Rosu, r.Id);
    return i ? LevelOf(Building, m.Rosu[i].Floor) + std::max<double>(m.Rosu[i].Z1, m.Rosu[i].Z2) : 0;
}

bool IsRidgeOrPurlin(BuildingModel& Building, Integer Address) {
    const BuildingModel& m = Building;
    const TMemberRef r = RefOf(Address);
    if (r.Base != kBaseRosu) return false;
    const int32_t i = IndexById(m.Rosu, r.Id);
    return i != 0 && (m.Rosu[i].Kind == kKindMunagi || m.Rosu[i].Kind == kKindMoya);
}

// A ridge beam or purlin brought to its new height by Apply takes along what
// hangs on it: its joints and bolts, the posts under and on it, its outline
// and the ends of the members joined to it that do not follow the roof by
// themselves (those in Moved do), which are added to NotFollowing.
void FollowRidgeOrPurlin(BuildingModel& Building, Integer Address, const std::set<Integer>& Moved,
                         const std::function<void()>& Apply, std::set<Integer>& NotFollowing) {
    BuildingModel& m = Building;
    const Integer id = RefOf(Address).Id;
    // The index is used unchecked, so call this only for an address that IsRidgeOrPurlin has
    // accepted. The record is copied because Apply overwrites it and the follow-up needs the old
    // heights and ends.
    const TRosuRec old = m.Rosu[IndexById(m.Rosu, id)];
    TStringList joined, rest;
    // The joints are listed before Apply, while the beam still lies where the other members meet
    // it.
    ListMemberEndJoints(m, Address, joined, false);
    for (int k = 0; k < joined.Count(); ++k) {
        const Integer n = static_cast<Integer>(joined.Objects(k));
        // Members in Moved get their own new height from the caller. Passing them on here as well
        // would shift them a second time.
        if (Moved.count(n) != 0) continue;
        rest.AddObject(joined[k], n);
        NotFollowing.insert(n);
    }
    Apply();
    // Read again after Apply, so that the follow-up gets old and new state side by side.
    const TRosuRec now = m.Rosu[IndexById(m.Rosu, id)];
    UpdateAfterMemberChange(Building, kMemberChangeRoofShape | kMemberChangeRaiseSides, now.Floor, Address,
                            now.JointNo1, now.JointNo2, old.Width, old.Depth, old.Z1, now.Width, now.Depth, now.Z1,
                            old.P1, old.P2, now.P1, now.P2, 0, 0, rest);
}

// Posts, rafters and boards first, so that the follow-up of a ridge beam or
// purlin finds the posts under it already at their new heights; ridges and
// purlins then highest first when HighestFirst, else lowest first.
template <class Item>
void OrderForFollowing(BuildingModel& Building, std::vector<Item>& Items, bool HighestFirst) {
    // The heights are read from the model during the sort, so the sort must be finished before the
    // first member moves.
    std::stable_sort(Items.begin(), Items.end(), [&Building, HighestFirst](const Item& A, const Item& B) {
        const bool ra = IsRidgeOrPurlin(Building, A.first), rb = IsRidgeOrPurlin(Building, B.first);
        // When only B is a ridge beam or purlin, A goes first. Two other members compare as equal,
        // and the stable sort leaves them in the order they were collected.
        if (ra != rb) return rb;
        if (!ra) return false;
        const double ta = MemberTop(Building, A.first), tb = MemberTop(Building, B.first);
        return HighestFirst ? ta > tb : ta < tb;
    });
}

uint8_t ConfirmRoofHeight(TEditorServices& F, TQPaintBox* Box, double NewHeight) {
    BuildingModel& m = F.Building();
    // Several faces can share an eave line, and the first one handled overwrites its height. The
    // saved heights let the later ones still see the change.
    std::map<Integer, double> before;
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) before[i] = m.Keta[i].Height;
    std::set<Integer> seen;
    // Each face's members move by the change of that face's own eave line.
    std::vector<std::pair<Integer, double>> moves;
    bool changed = false, refused = false;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 1) continue;
        m.RoofFaces[i].Mark = 0;
        const Integer e = FindKeta(m, f.KetaID), b = FindRoofBody(m, f.RoofBodyID);
        if (e == 0 || b == 0) continue;
        double up = 0, low = 0;
        if (!FaceClassOffsets(F.Building(), e, b, up, low)) {
            refused = true;
            continue;
        }
        if (EqualEps(NewHeight, before[e], kEps)) continue;
        // Puts the old height back for a moment, because an earlier face of this eave line may
        // already have stored the new one. Without it h0 would equal h1, and the members of the
        // second face would stay behind while its planes move.
        m.Keta[e].Height = before[e];
        const double h0 = EaveLineBaseHeight(F.Building(), e);
        m.Keta[e].Height = NewHeight;
        const double h1 = EaveLineBaseHeight(F.Building(), e);
        // Collected while the faces still have their old planes.
        const std::vector<Integer> on = MembersOn(F.Building(), f.FaceNo, seen);
        const TPoint2D start = m.Keta[e].P1;
        // Takes all layers of the face number whether marked or not, and clears their marks, so
        // the outer loop does not come back to the same face through another layer.
        for (int32_t j = 1; j <= m.RoofFaces.Count(); ++j) {
            TRoofFaceRec g = m.RoofFaces[j];
            if (g.FaceNo != f.FaceNo) continue;
            g.Mark = 0;
            SetPlaneThrough(g, start, h1 + ClassOffset(g.Layer, up, low));
            m.RoofFaces[j] = g;
        }
        // The members move by the change in base height, not by the typed height itself.
        for (Integer a : on) moves.emplace_back(a, h1 - h0);
        changed = true;
    }
    (void)Box;
    (void)F;
    if (refused) MessageDlg(kZeroRunMessage, mtWarning, {mbOK});
    if (!changed) return crNothing;
    // Ridges and purlins move highest first when raised, lowest first when lowered.
    const bool raised = std::any_of(moves.begin(), moves.end(), [](const auto& M) { return M.second > 0; });
    OrderForFollowing(F.Building(), moves, raised);
    std::set<Integer> moved, joined;
    for (const auto& mv : moves) moved.insert(mv.first);
    for (const auto& [a, d] : moves) {
        if (d == 0) continue;
        // Plain copies, because C++17 does not let a lambda capture the names of a structured
        // binding.
        const Integer address = a;
        const double delta = d;
        if (IsRidgeOrPurlin(F.Building(), address))
            FollowRidgeOrPurlin(
                F.Building(), address, moved, [&] { MoveMember(F.Building(), address, delta); }, joined);
        else MoveMember(F.Building(), address, delta);
    }
    return crModelChanged;
}

uint8_t ConfirmRoofSlope(TEditorServices& F, double Num, double Den) {
    BuildingModel& m = F.Building();
    const Byte srcLayer = RoofMemberCategory(F.OpElementKind());
    std::set<Integer> seen;
    std::vector<std::pair<Integer, Word>> refits;
    bool changed = false, steeper = false, refused = false;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 1) continue;
        m.RoofFaces[i].Mark = 0;
        const Integer e = FindKeta(m, f.KetaID), b = FindRoofBody(m, f.RoofBodyID);
        if (e == 0 || b == 0) continue;
        // A copy, so the old slope can still be compared after the new one is stored.
        const TKetaRec k = m.Keta[e];
        // Either part of the slope counts: 4/10 to 4/12 is a change.
        if (EqualEps(Num, k.SlopeNum, kEps) && EqualEps(Den, k.SlopeDen, kEps)) continue;
        if (k.KetaKind != kKetaFlat && !(Den > kEps)) {
            refused = true;
            continue;
        }
        // An old slope without a usable denominator counts as level. Going from 4/10 to 5/10
        // compares 0.5 with 0.4 and sets steeper, which later puts the highest ridges and purlins
        // first.
        const double oldPitch = k.SlopeDen > kEps ? k.SlopeNum / k.SlopeDen : 0;
        if (Num / Den > oldPitch) steeper = true;
        m.Keta[e].SlopeNum = Num;
        m.Keta[e].SlopeDen = Den;
        const double h = EaveLineBaseHeight(F.Building(), e);
        // Holds the record index of each layer at the position of its layer number, so a rebuilt
        // plane of layer n goes back to cls[n].
        const Integer cls[3] = {FindRoofFace(m, 0, f.FaceNo), FindRoofFace(m, 1, f.FaceNo),
                                FindRoofFace(m, 2, f.FaceNo)};
        if (cls[0] == 0 || cls[1] == 0 || cls[2] == 0) continue;
        for (Integer a : MembersOn(F.Building(), f.FaceNo, seen)) refits.emplace_back(a, f.FaceNo);
        const TRoofBodyRec body = m.RoofBodies[b];
        // The outline is taken from the layer the user works on, and the faces of the other layers
        // are made from it. A working layer above 2 falls back to layer 0.
        const TRoofFaceRec src = m.RoofFaces[cls[srcLayer <= 2 ? srcLayer : 0]];
        const std::vector<TPoint2D> outline = OutlineOf(src);
        // The attributes are handed over by address, so they are copied out of the table first;
        // the call appends records to that table.
        const TRoofFaceRec attrs = m.RoofFaces[cls[0]];
        // Marks the end of the existing faces. With 12 faces before the call, the new ones start
        // at 13, serve only as a source for planes and outlines, and are cut off again by
        // SetCount(12).
        const int32_t before = m.RoofFaces.Count();
        MakeEaveLineFaces(F.Building(), e, outline, int32_t(outline.size()), src.Layer, cAllFaceSets, body.TopThickness,
                          body.BottomThickness, h, f.Floor, f.RoofBodyID, &attrs);
        // The new planes and outlines go into the old records, which keep
        // their places and what refers to them.
        for (int32_t j = before + 1; j <= m.RoofFaces.Count(); ++j) {
            const TRoofFaceRec n = m.RoofFaces[j];
            // cls has three entries, so a face of any other layer has no old record to go into and
            // is dropped.
            if (n.Layer > 2) continue;
            TRoofFaceRec o = m.RoofFaces[cls[n.Layer]];
            o.PlaneA = n.PlaneA, o.PlaneB = n.PlaneB, o.PlaneC = n.PlaneC, o.PlaneD = n.PlaneD;
            o.PointCount = n.PointCount;
            o.Outline = n.Outline;
            o.Mark = 0;
            m.RoofFaces[cls[n.Layer]] = o;
        }
        m.RoofFaces.SetCount(before);
        // Marking first and purging afterwards keeps the indexes steady while the loop runs.
        for (int32_t j = 1; j <= m.Ropl.Count(); ++j)
            if (m.Ropl[j].FaceNo == f.FaceNo) m.Ropl[j].Mark = 1;
        PurgeMarkedRopl(m);
        changed = true;
    }
    if (refused) MessageDlg(kZeroRunMessage, mtWarning, {mbOK});
    if (!changed) return crNothing;
    // Starts only when all faces have their new planes, since RefitMember reads the heights from
    // them.
    OrderForFollowing(F.Building(), refits, steeper);
    std::set<Integer> moved, notFollowing;
    for (const auto& r : refits) moved.insert(r.first);
    for (const auto& [a, no] : refits) {
        const Integer address = a;
        const Word faceNo = no;
        if (IsRidgeOrPurlin(F.Building(), address))
            FollowRidgeOrPurlin(
                F.Building(), address, moved, [&] { RefitMember(F.Building(), address, faceNo); }, notFollowing);
        else RefitMember(F.Building(), address, faceNo);
    }
    // The set holds each member once, so a member joined to several moved beams is counted as one.
    if (!notFollowing.empty())
        MessageDlg("追従されない部材(" + std::to_string(notFollowing.size()) + "本)があります", mtError, {mbOK});
    return crModelChanged;
}

uint8_t ConfirmConnected(TEditorServices& F, TQPaintBox* Box, TOpeType Op) {
    BuildingModel& m = F.Building();
    Integer tpl = 0;
    // The template needs an eave line as well as a mark, because both panels start from that
    // line's stored values.
    for (int32_t i = 1; i <= m.RoofFaces.Count() && tpl == 0; ++i)
        if (m.RoofFaces[i].Mark == 1 && FindKeta(m, m.RoofFaces[i].KetaID) != 0) tpl = i;
    if (tpl == 0) {
        UnmarkAllFaces(F, Box);
        return crNothing;
    }
    const TKetaRec k = m.Keta[FindKeta(m, m.RoofFaces[tpl].KetaID)];
    // One operation changes the height, any other that arrives here changes the slope. Cancelling
    // either panel removes the marks; the confirm functions clear them face by face as they work.
    if (Op == cOpRosu_HighBz) {
        TRosuInp2Values page;
        page.Height = k.Height;
        if (!RoofCommandPanel(F).ReadRosuInp2(PanelCall(F, "屋根面の変更"), page)) {
            UnmarkAllFaces(F, Box);
            return crNothing;
        }
        return ConfirmRoofHeight(F, Box, page.Height);
    }
    TKoubaiChgValues page;
    page.SlopeNum = k.SlopeNum;
    page.SlopeDen = k.SlopeDen;
    if (!RoofCommandPanel(F).ReadKoubaiChg(PanelCall(F, "勾配変更"), page)) {
        UnmarkAllFaces(F, Box);
        return crNothing;
    }
    return ConfirmRoofSlope(F, page.SlopeNum, page.SlopeDen);
}

// ---- eave-end cut ----

uint8_t ConfirmCut(TEditorServices& F, TQPaintBox* Box, TOpeType Op) {
    BuildingModel& m = F.Building();
    const Byte layer = RoofMemberCategory(F.OpElementKind());
    Integer first = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count() && first == 0; ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark != 0 && f.Layer == layer && FindRoofBody(m, f.RoofBodyID) != 0) first = i;
    }
    if (first == 0) return crNothing;
    const TRoofFaceRec ff = m.RoofFaces[first];
    // mode is the shape to change to, 1 for vertical and 0 for sloped, so it starts as the
    // opposite of the body's present shape.
    Byte mode = m.RoofBodies[FindRoofBody(m, ff.RoofBodyID)].EaveEndShape == 0 ? 1 : 0;
    // For a single face the eave line's own bits outrank the body. If the body is sloped (0) but
    // the line carries kCutVertical, the face is vertical now, and mode becomes 0 instead of 1.
    // The first marked face decides for the whole selection.
    if (Op == cOpRosuNokiChg_One)
        if (const Integer e = FindKeta(m, ff.KetaID)) {
            const Cardinal flags = m.Keta[e].Flags;
            if (flags & kCutSloped) mode = 1;
            else if (flags & kCutVertical) mode = 0;
        }
    const std::string text = std::string(mode == 1 ? cToVerticalCutText : cToSlopedCutText) + cCutChangeSuffix;
    if (MessageDlg(text, mtInformation, {mbYes, mbNo}) != mrYes) {
        UnmarkAllFaces(F, Box);
        return crFinished;
    }
    ClearRoofBoardMarks(m);
    // Fixed before the loops, because rebuilt faces are appended to the same table and must not be
    // visited as if they were old ones.
    const int32_t count = m.RoofFaces.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Mark == 0 || f.Layer != layer) continue;
        const Integer b = FindRoofBody(m, f.RoofBodyID);
        if (b == 0) continue;
        const Integer e = FindKeta(m, f.KetaID);
        if (e != 0) {
            // Both bits are cleared, and one is set only where the wanted cut differs from the
            // body. With mode 1, a body of shape 0 gets kCutVertical on the line, while a body of
            // shape 1 needs no bit. The other bits of Flags are kept.
            Cardinal flags = m.Keta[e].Flags & ~(kCutSloped | kCutVertical);
            if (Op == cOpRosuNokiChg_One && m.RoofBodies[b].EaveEndShape != mode)
                flags |= mode == 1 ? kCutVertical : kCutSloped;
            m.Keta[e].Flags = flags;
        }
        if (Op == cOpRosuNokiChg) m.RoofBodies[b].EaveEndShape = mode;
        // Copied after the shape change above, and the faces are rebuilt only after the flags and
        // the shape are stored.
        const TRoofBodyRec body = m.RoofBodies[b];
        for (int32_t j = 1; j <= count; ++j) {
            const TRoofFaceRec g = m.RoofFaces[j];
            // Layer 1 supplies the outline to rebuild from, so it must carry a mark too, even when
            // the user works on another layer.
            if (g.Layer != 1 || g.FaceNo != f.FaceNo || g.Mark == 0) continue;
            const Integer ge = FindKeta(m, g.KetaID);
            if (ge == 0) continue;
            // The cut must not change the roof's height, so the base height is read back from the
            // layer 0 plane at the start of the eave line. Without a layer 0 face it stays 0.
            double h = 0;
            if (const Integer c0 = FindRoofFace(m, 0, g.FaceNo)) {
                const TRoofFaceRec z = m.RoofFaces[c0];
                const TPoint2D s = m.Keta[ge].P1;
                h = PlaneHeightAt(s.X / 100, s.Y / 100, z.PlaneA, z.PlaneB, z.PlaneC, z.PlaneD);
            }
            const std::vector<TPoint2D> outline = OutlineOf(g);
            const int32_t before = m.RoofFaces.Count();
            MakeEaveLineFaces(F.Building(), ge, outline, int32_t(outline.size()), 1, cAllFaceSets, body.TopThickness,
                              body.BottomThickness, h, g.Floor, g.RoofBodyID, &g);
            for (int32_t k = before + 1; k <= m.RoofFaces.Count(); ++k) {
                TRoofFaceRec n = m.RoofFaces[k];
                // The new faces take over the old face number, so whatever refers to the face by
                // number still finds it. Mark 0 keeps them out of the purge below, which removes
                // the old faces by their marks.
                n.FaceNo = g.FaceNo;
                n.Mark = 0;
                m.RoofFaces[k] = n;
            }
            MarkFasciaOfFace(F.Building(), g.FaceNo);
        }
    }
    // The old faces go first, so that the boards take the new ones.
    PurgeMarkedRoofFaces(m);
    std::string failure;
    // The faces are already replaced at this point, so a failed assertion in the board update is
    // reported and the result is still crModelChanged. Other exceptions pass through to the
    // caller.
    try {
        UpdateBargeFasciaBoards(F.Building());
    } catch (const EAssertionFailed& x) {
        failure = x.what();
    }
    if (!failure.empty()) MessageDlg(failure, mtError, {mbOK});
    return crModelChanged;
}

}  // namespace

// Turns the body's thicknesses, measured square to the slope, into vertical offsets by the factor
// hypot(num, den) / den. For slope 3/4, a top thickness of 8 gives Upper = 8 * 5 / 4 = 10, and a
// bottom thickness of 4 gives Lower = -5. A flat eave line succeeds with both at 0. False means a
// bad index or a denominator near zero, where no offset exists.
bool FaceClassOffsets(const BuildingModel& Building, int32_t KetaIndex, int32_t BodyIndex, double& Upper,
                      double& Lower) {
    const BuildingModel& m = Building;
    Upper = Lower = 0;
    if (KetaIndex < 1 || KetaIndex > m.Keta.Count() || BodyIndex < 1 || BodyIndex > m.RoofBodies.Count())
        return false;
    const TKetaRec k = m.Keta[KetaIndex];
    if (k.KetaKind == kKetaFlat) return true;
    if (!(std::fabs(double(k.SlopeDen)) > kEps)) return false;
    const TRoofBodyRec b = m.RoofBodies[BodyIndex];
    const double l = std::hypot(double(k.SlopeNum), double(k.SlopeDen));
    Upper = b.TopThickness * l / k.SlopeDen;
    Lower = -b.BottomThickness * l / k.SlopeDen;
    return true;
}

// For cOpRosu_DtlK a click on a face confirms at once. For cOpRosu_High clicks and bands only
// collect marks until a confirm event arrives, and only this operation accepts a band.
uint8_t RoofCmdChangeRoofFace(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t Floor, TInpVar&, uint8_t&) {
    if (Event == ceConfirm) return Op == cOpRosu_DtlK ? ConfirmStructuralValues(Form, Box) : ConfirmReferenceHeight(Form);
    if (Event == ceEnd) {
        UnmarkAllFaces(Form, Box);
        return crNothing;
    }
    // Only events 0 to 3 are passed on to the paint box as pointer input.
    if (Event > 3) return crNothing;
    TPoint2D raw;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, raw);
    const Integer face = PickFaces(Form, Box, code, Floor, raw, Op == cOpRosu_High);
    if (face != 0 && Op == cOpRosu_DtlK) Form.DispatchNow(ceConfirm);
    return crNothing;
}

// A click and a choice from a candidate list end in the same step: both put the face index into
// Step.Pick1 and send ceIndexPicked, which marks the connected faces and then sends ceConfirm.
uint8_t RoofCmdChangeSlope(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& Step, uint8_t&) {
    BuildingModel& m = Form.Building();
    switch (Event) {
        case ceConfirm:
            return ConfirmConnected(Form, Box, Op);
        case ceCandidatePicked:
            Step.Pick1 = Step.PickTag;
            Form.DispatchNow(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const Integer face = Step.Pick1;
            // The index was stored by an earlier event, so it is checked against the table as it
            // is now.
            if (face < 1 || face > m.RoofFaces.Count()) return crNothing;
            TStringList list;
            ConnectedFaces(Form.Building(), face, &list);
            for (int k = 0; k < list.Count(); ++k) {
                const Integer i = Integer(list.Objects(k));
                if (i < 1 || i > m.RoofFaces.Count()) continue;
                // Each connected face is toggled by its own state, so faces already marked lose
                // their mark.
                m.RoofFaces[i].Mark = m.RoofFaces[i].Mark == 0 ? 1 : 0;
                RedrawRoofFace(Form, Box, i);
            }
            Form.DispatchNow(ceConfirm);
            return crNothing;
        }
        case ceEnd:
            UnmarkAllFaces(Form, Box);
            return crNothing;
        default:
            break;
    }
    if (Event > 3) return crNothing;
    TPoint2D raw;
    if (Form.PaintBoxBandRect(Box, Event, 0, raw) != 1) return crNothing;
    const Integer face =
        FindRoofFaceContaining(Form.Building(), raw, Floor, RoofMemberCategory(kKindRoofFace), Form.PickDistance());
    if (face == 0) return crNothing;
    Step.Pick1 = face;
    Form.DispatchNow(ceIndexPicked);
    return crNothing;
}

// Depending on Op, a click marks a whole roof body, which is confirmed at once, or a single face
// number, which waits for a confirm event so that more faces can be added.
uint8_t RoofCmdToggleSlopeVertical(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                   uint8_t Floor, TInpVar&, uint8_t&) {
    if (Event == ceConfirm) return ConfirmCut(Form, Box, Op);
    if (Event == ceEnd) {
        UnmarkAllFaces(Form, Box);
        return crNothing;
    }
    if (Event > 3) return crNothing;
    TPoint2D raw;
    if (Form.PaintBoxBandRect(Box, Event, 0, raw) != 1) return crNothing;
    BuildingModel& m = Form.Building();
    const Byte layer = RoofMemberCategory(Form.OpElementKind());
    const Integer face = FindRoofFaceContaining(Form.Building(), raw, Floor, layer, Form.PickDistance());
    if (face == 0) return crNothing;
    const TRoofFaceRec f = m.RoofFaces[face];
    // The cut of a single face is kept in its eave line's flags, so a face without an eave line
    // cannot be chosen.
    if (Op == cOpRosuNokiChg_One && FindKeta(m, f.KetaID) == 0) return crNothing;
    const Byte mark = f.Mark == 0 ? 1 : 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec g = m.RoofFaces[i];
        const bool same = Op == cOpRosuNokiChg ? g.RoofBodyID == f.RoofBodyID : g.FaceNo == f.FaceNo;
        if (!same) continue;
        // All layers get the mark because ConfirmCut rebuilds from layer 1 and purges the old
        // faces by mark. Only the working layer is repainted.
        m.RoofFaces[i].Mark = mark;
        if (g.Layer == layer) RedrawRoofFace(Form, Box, i);
    }
    if (Op == cOpRosuNokiChg) Form.DispatchNow(ceConfirm);
    return crNothing;
}

// Each handler is entered under its function name as text; the compiler does not check that the
// two agree.
void InstallRoofFaceEditCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdChangeRoofFace", RoofCmdChangeRoofFace);
    Table.Install("RoofCmdChangeSlope", RoofCmdChangeSlope);
    Table.Install("RoofCmdToggleSlopeVertical", RoofCmdToggleSlopeVertical);
}
