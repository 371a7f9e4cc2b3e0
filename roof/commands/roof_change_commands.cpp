/*
 * Runs two kinds of change on roof members already in the model: a new material or depth, and the
 * cut at gable-side member ends. Both work in two phases: clicks and drag bands mark records
 * directly in the model tables, and confirm then goes through the tables and changes the marked
 * ones. For material and depth Mark alone is enough; for cuts two bits in Flags also tell which
 * end is meant, and Mark follows those bits. A clicked element is not handled at once but passed
 * on through a posted event, so that a direct hit and a choice from the candidate list end in the
 * same toggle.
 */
#include "roof/commands/roof_change_commands.h"
#include "roof/commands/roof_command_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/operations/input_state.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "core/panels/roof_panel_readers.h"
#include "core/operations/step_fields.h"
#include "drawing/params/plan_canvas.h"
#include "drawing/elements/frame_member_drawing.h"
#include "drawing/elements/roof_drawing.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/edits/column_heights.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/element_pick.h"
#include "model/services/bolt_auto_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "roof/commands/roof_input_commands.h"
#include "roof/commands/roof_member_box_selection.h"
#include "roof/placement/posts_after_member.h"
#include "roof/placement/roof_member_shape.h"

namespace {

// Serves both as the tolerance for an unchanged depth and as the margin by which a click must be
// nearer to the first end.
constexpr double kEps = 1e-4;
constexpr Byte kKindStrut = 15, kKindRidge = 17, kKindPurlin = 18, kKindRafter = 33;

Byte Flip(Byte Mark) { return Mark == 0 ? 1 : 0; }

// C1 must hold the smaller and C2 the larger coordinates, as BandOf arranges; otherwise nothing is
// inside. Points on the border count as inside.
struct TBand {
    TPoint2D C1, C2;
    bool Inside(const TPoint2D& P) const { return P.X >= C1.X && P.X <= C2.X && P.Y >= C1.Y && P.Y <= C2.Y; }
};
// The drag may run in any direction, and the corners are rounded to whole units. A drag from
// (120.4, 80) to (40, 200.5) gives C1 (40, 80) and C2 (120, 201).
TBand BandOf(const TQPaintBox& Box) {
    const auto r = [](double X) { return static_cast<double>(RoundHalfUp(X)); };
    return {{r(std::min(Box.DragStartX, Box.DragEndX)), r(std::min(Box.DragStartY, Box.DragEndY))},
            {r(std::max(Box.DragStartX, Box.DragEndX)), r(std::max(Box.DragStartY, Box.DragEndY))}};
}

// The record index an element address names within a table base, else 0.
int32_t IndexIn(const BuildingModel& Building, int Base, Integer Picked, int32_t Count) {
    const Integer index = ResolveMemberId(Building, Picked), base = OfsBaseValue(Base);
    // An address is the table's base plus the record's position. With a base of 5000 and 40
    // records, 5012 gives 12, while 5000 and 5041 give 0, which callers read as not of this table.
    return index > base && index - base <= Count ? index - base : 0;
}

// ---- material and depth -------------------------------------------------

bool IsHeightOp(TOpeType Op) {
    // Every operation not listed here is handled as a change of material.
    switch (Op) {
        case cOpTuka_ChgH: case cOpMune_ChgH: case cOpMoya_ChgH: case cOpSumi_ChgH: case cOpTani_ChgH:
        case cOpClim_ChgH: case cOpTaru_ChgH: case cOpKoro_ChgH: case cOpKeep_ChgH: return true;
        default: return false;
    }
}

struct TMaterialKind {
    Byte Kind;
    const char* Prefix;
    // Handed to the page as its Usage.
    int32_t List;
};
// This table also decides which kinds the command accepts: for a kind without a row neither
// picking nor confirming does anything.
constexpr TMaterialKind kMaterialKinds[] = {
    {15, "小屋束の", 7}, {17, "棟木の", 8}, {18, "母屋の", 9},   {19, "隅木の", 10},    {20, "谷木の", 11},
    {21, "登り梁の", 12}, {26, "転止の", 15}, {27, "垂木繋ぎの", 1}, {33, "垂木の", 13},
};
const TMaterialKind* MaterialKindOf(Byte Kind) {
    for (const TMaterialKind& k : kMaterialKinds)
        if (k.Kind == Kind) return &k;
    return nullptr;
}

enum class TTable { Tuka, Rosu, Taru };
// Any kind other than strut and rafter falls to Rosu, so a kind of another table must be given its
// own case here before it gets a row above.
TTable TableOfKind(Byte Kind) {
    return Kind == kKindStrut ? TTable::Tuka : Kind == kKindRafter ? TTable::Taru : TTable::Rosu;
}

// Picking a marked member again unmarks it. An address from another table gives index 0 and
// changes nothing.
void ToggleMember(TEditorServices& F, TQPaintBox* Box, TTable T, Integer Picked) {
    BuildingModel& m = F.Building();
    switch (T) {
        case TTable::Tuka:
            if (const int32_t i = IndexIn(m, kBaseTuka, Picked, m.Tuka.Count())) {
                m.Tuka[i].Mark = Flip(m.Tuka[i].Mark);
                RedrawOnPlan(F, Box, i, DrawPlan_RoofStrut);
            }
            break;
        case TTable::Rosu:
            if (const int32_t i = IndexIn(m, kBaseRosu, Picked, m.Rosu.Count())) {
                m.Rosu[i].Mark = Flip(m.Rosu[i].Mark);
                RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
            }
            break;
        case TTable::Taru:
            if (const int32_t i = IndexIn(m, kBaseTaru, Picked, m.Taru.Count())) {
                m.Taru[i].Mark = Flip(m.Taru[i].Mark);
                RedrawOnPlan(F, Box, i, DrawPlan_Rafter);
            }
            break;
    }
}

void MarkBand(TEditorServices& F, TQPaintBox* Box, TTable T, Byte Kind) {
    if (!Box) return;
    const TBand b = BandOf(*Box);
    const Byte kinds[] = {Kind};
    switch (T) {
        case TTable::Tuka: PickTukaInBox(F, Box, 0, b.C1, b.C2, true); break;
        case TTable::Rosu: PickRosuOfKinds(F, Box, 0, b.C1, b.C2, kinds, true); break;
        case TTable::Taru: PickTaruOfKinds(F, Box, 0, b.C1, b.C2, kinds, true); break;
    }
}

// Has to accept the same records as the loops in ConfirmMaterial, or the page would open with
// nothing to change. Struts need only a mark, while the other tables are also tested by kind, so a
// marked ridge does not count for a purlin command.
bool AnyMarkedOf(BuildingModel& Building, TTable T, Byte Kind) {
    const BuildingModel& m = Building;
    switch (T) {
        case TTable::Tuka:
            for (int32_t i = 1; i <= m.Tuka.Count(); ++i)
                if (m.Tuka[i].Mark != 0) return true;
            return false;
        case TTable::Taru:
            for (int32_t i = 1; i <= m.Taru.Count(); ++i)
                if (m.Taru[i].Mark != 0 && m.Taru[i].Kind == kKindRafter) return true;
            return false;
        case TTable::Rosu:
            for (int32_t i = 1; i <= m.Rosu.Count(); ++i)
                if (m.Rosu[i].Mark != 0 && m.Rosu[i].Kind == Kind) return true;
            return false;
    }
    return false;
}

// The preset: the code of the element picked last, -1 without one.
int32_t PresetCode(BuildingModel& Building, TTable T, Integer Picked, bool Height) {
    // Only the address of the last pick is looked at, not its mark, so a member that was picked
    // and then unmarked still supplies the preset.
    const BuildingModel& m = Building;
    switch (T) {
        case TTable::Tuka:
            if (const int32_t i = IndexIn(m, kBaseTuka, Picked, m.Tuka.Count()))
                return Height ? m.Tuka[i].DepthCode : m.Tuka[i].MaterialCode;
            break;
        case TTable::Rosu:
            if (const int32_t i = IndexIn(m, kBaseRosu, Picked, m.Rosu.Count()))
                return Height ? m.Rosu[i].DepthCode : m.Rosu[i].MaterialCode;
            break;
        case TTable::Taru:
            if (const int32_t i = IndexIn(m, kBaseTaru, Picked, m.Taru.Count()))
                return Height ? m.Taru[i].DepthCode : m.Taru[i].MaterialCode;
            break;
    }
    return -1;
}

// A new depth of a framing member: the posts and struts under it follow, and
// its end joints are decided again when the depth really changed.
void ChangeRosuDepth(BuildingModel& Building, int32_t I, int32_t Code, double Depth) {
    BuildingModel& m = Building;
    TRosuRec r = m.Rosu[I];
    const Integer address = OfsBaseValue(kBaseRosu) + r.ID;
    const bool ridgeOrPurlin = r.Kind == kKindRidge || r.Kind == kKindPurlin;
    if (ridgeOrPurlin) AdjustColumnsAtMemberEnds(m, address);
    // The record is read again because the call above gets the whole model to edit. Writing back
    // the earlier copy would undo anything it changed in this record.
    r = m.Rosu[I];
    // The old depth must be saved before the record is overwritten, since all the follow-up calls
    // below need it.
    const double oldDepth = r.Depth, top = r.Z1;
    r.DepthCode = Code;
    r.Depth = Depth;
    r.Mark = 0;
    m.Rosu[I] = r;
    // Z1 is passed as both the new and the old top, so only the depth differs for the members that
    // follow. The new record is already stored at this point.
    UpdatePostsUnderMember(Building, r.Floor, r.P1, r.P2, r.Width, Depth, top, oldDepth, top, 0, 0);
    if (ridgeOrPurlin)
        UpdateRoofMemberShapeAt(Building, r.Floor, r.P1, r.P2, r.Width, Depth, top, r.P1, r.P2, r.Width, oldDepth, top);
    // Choosing the same depth again, say 120 for 120, leaves the end joints as they are, although
    // the updates above still run.
    if (!EqualEps(oldDepth, Depth, kEps)) RedecideMemberEndJoints(Building, address, oldDepth, Depth);
}

// Checks everything that can stop the change before the page opens, and writes to the model only
// after it is accepted. Leaving the page keeps the marks, so the same selection can be confirmed
// again.
uint8_t ConfirmMaterial(TEditorServices& F, TOpeType Op, TInpVar& Step) {
    const Byte kind = F.OpElementKind();
    const TMaterialKind* mk = MaterialKindOf(kind);
    if (!mk) return crNothing;
    const TTable t = TableOfKind(kind);
    if (!AnyMarkedOf(F.Building(), t, kind)) return crNothing;
    const bool height = IsHeightOp(Op);
    TZaisyuChgValues page;
    page.What = height ? 1 : 0;
    page.Usage = mk->List;
    page.Value = PresetCode(F.Building(), t, Step.Pick1, height);
    const std::string title = std::string(mk->Prefix) + (height ? "材成変更" : "材種変更");
    // A framing member's new depth places the default bolts at its ends
    // from the stored bolt choices, without their dialog.
    if (height && t == TTable::Rosu)
        if (const std::string why = BoltAutoCodeRefusal(title + "を実行できません"); !why.empty()) {
            MessageDlg(why, mtError, {mbOK});
            return crNothing;
        }
    if (!RoofParameterPanel(F).ReadZaisyuChg(RoofPanelCallAt(F, title, false), page)) return crNothing;
    // No choice is no new value: -1 is never stored over the members.
    if (page.Value < 0) return crNothing;
    BuildingModel& m = F.Building();
    int32_t changed = 0;
    switch (t) {
        case TTable::Tuka:
            for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
                TTukaRec r = m.Tuka[i];
                if (r.Mark == 0) continue;
                // The code and the depth in figures are stored together, as the records keep both
                // and they must agree.
                if (height) r.DepthCode = page.Value, r.Depth = page.Height;
                else r.MaterialCode = page.Value;
                r.Mark = 0;
                m.Tuka[i] = r;
                ++changed;
            }
            break;
        case TTable::Taru:
            for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
                TTaruRec r = m.Taru[i];
                if (r.Mark == 0 || r.Kind != kKindRafter) continue;
                if (height) r.DepthCode = page.Value, r.Depth = page.Height;
                else r.MaterialCode = page.Value;
                r.Mark = 0;
                m.Taru[i] = r;
                ++changed;
            }
            break;
        case TTable::Rosu:
            for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
                const TRosuRec r = m.Rosu[i];
                if (r.Mark == 0 || r.Kind != kind) continue;
                if (height) {
                    // Clears the mark itself and also brings posts and joints into line, which a
                    // change of material does not need.
                    ChangeRosuDepth(F.Building(), i, page.Value, page.Height);
                } else {
                    m.Rosu[i].MaterialCode = page.Value;
                    m.Rosu[i].Mark = 0;
                }
                ++changed;
            }
            break;
    }
    return changed > 0 ? crModelChanged : crNothing;
}

// ---- gable-edge cut -----------------------------------------------------

bool IsKerabaMember(Byte Kind) { return Kind == kKindRidge || Kind == kKindPurlin; }

// Compares positions along the member, not distances to its ends. With ends (0,0) and (1000,0), a
// click at (300,400) lies at 300 and leaves 700, so the first end is meant. A click at the middle,
// or a member without length, gives the second end.
bool FirstEndNearer(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double len = Pt_Dist(A.X, A.Y, B.X, B.Y);
    const double along = len > 0 ? ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / len : 0;
    return along < len - along - kEps;
}

template <class TRec>
void ToggleEnd(TRec& R, bool Start) {
    // Only the clicked end's bit is turned over, and Mark stays 1 while either bit is set. With
    // both ends selected, a click at the start leaves the end selected and Mark 1; a further click
    // at the end sets Mark to 0.
    R.Flags = R.Flags ^ (Start ? kKerabaStartSelected : kKerabaEndSelected);
    R.Mark = (R.Flags & (kKerabaStartSelected | kKerabaEndSelected)) ? 1 : 0;
}

void ToggleKerabaEnd(TEditorServices& F, TQPaintBox* Box, Integer Picked, const TPoint2D& At) {
    BuildingModel& m = F.Building();
    // Beams are tried first and taken whatever their kind, while of the roof members only ridges
    // and purlins have ends to cut.
    if (const int32_t i = IndexIn(m, kBaseBeam, Picked, m.Beams.Count())) {
        TBeamRec b = m.Beams[i];
        ToggleEnd(b, FirstEndNearer(b.Line.P1, b.Line.P2, At));
        m.Beams[i] = b;
        RedrawOnPlan(F, Box, i, DrawPlan_Beam);
    } else if (const int32_t k = IndexIn(m, kBaseRosu, Picked, m.Rosu.Count())) {
        TRosuRec r = m.Rosu[k];
        if (!IsKerabaMember(r.Kind)) return;
        ToggleEnd(r, FirstEndNearer(r.P1, r.P2, At));
        m.Rosu[k] = r;
        RedrawOnPlan(F, Box, k, DrawPlan_RoofMember);
    }
}

template <class TRec>
bool SelectEndsInBand(TRec& R, const TPoint2D& A, const TPoint2D& B, const TBand& Band) {
    // A band only adds to the selection and passes over members already marked. If one end was
    // selected before, a band around the other end does not add it; that takes a click.
    if ((R.Flags & kFlagDisplayed) == 0 || R.Mark != 0) return false;
    if (!Band.Inside(A) && !Band.Inside(B) && !Seg_CrossRect(A, B, Band.C1, Band.C2)) return false;
    // Each end is judged by itself, so a member lying wholly in the band gets both ends selected,
    // and one that merely passes through gets neither.
    if (Band.Inside(A)) R.Flags = R.Flags | kKerabaStartSelected;
    if (Band.Inside(B)) R.Flags = R.Flags | kKerabaEndSelected;
    if (R.Flags & (kKerabaStartSelected | kKerabaEndSelected)) R.Mark = 1;
    return true;
}

void KerabaBand(TEditorServices& F, TQPaintBox* Box) {
    if (!Box) return;
    const TBand band = BandOf(*Box);
    BuildingModel& m = F.Building();
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec b = m.Beams[i];
        if (!SelectEndsInBand(b, b.Line.P1, b.Line.P2, band)) continue;
        m.Beams[i] = b;
        RedrawOnPlan(F, Box, i, DrawPlan_Beam);
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        if (!IsKerabaMember(r.Kind) || !SelectEndsInBand(r, r.P1, r.P2, band)) continue;
        m.Rosu[i] = r;
        RedrawOnPlan(F, Box, i, DrawPlan_RoofMember);
    }
}

// The page's choice as a cut word; Type 5 follows the member kind.
uint32_t CutWord(const TKerabaCutValues& V, Byte Kind) {
    // This bit is set in every word built here, so a stored word of 0 can stand for no cut.
    uint32_t w = kKerabaCutPresent;
    if (V.Roofing == 1) w |= kKerabaCutTile;
    if (V.Kind == kKerabaCutWidth300) w |= kKerabaCut300;
    switch (V.BaseMember) {
        case 0: w |= kKerabaCutEave; break;
        case 1: w |= kKerabaCutPurlin; break;
        case 2: w |= kKerabaCutRidge; break;
        default:
            // For a choice outside 0 to 2 the member decides: a purlin gets the purlin bit, a
            // ridge the ridge bit and a beam the eave bit.
            w |= Kind == kKindPurlin ? kKerabaCutPurlin : Kind == kKindRidge ? kKerabaCutRidge : kKerabaCutEave;
            break;
    }
    return w;
}

// The change page starts from the first selected end that has a cut.
void PrefillFromSelection(BuildingModel& Building, TKerabaCutValues& V) {
    const BuildingModel& m = Building;
    uint32_t word = 0;
    const auto take = [&](uint32_t Flags, uint32_t W1, uint32_t W2) {
        // The first word found is kept. Beams come before roof members and a member's start before
        // its end, and selected ends without a cut are passed over.
        if (word != 0) return;
        if ((Flags & kKerabaStartSelected) && W1 != 0) word = W1;
        else if ((Flags & kKerabaEndSelected) && W2 != 0) word = W2;
    };
    for (int32_t i = 1; i <= m.Beams.Count() && word == 0; ++i) {
        const TBeamRec b = m.Beams[i];
        if (b.Mark == 1) take(b.Flags, b.EndFlags2S, b.EndFlags2E);
    }
    for (int32_t i = 1; i <= m.Rosu.Count() && word == 0; ++i) {
        const TRosuRec r = m.Rosu[i];
        if (r.Mark == 1 && IsKerabaMember(r.Kind)) take(r.Flags, r.KerabaCut1, r.KerabaCut2);
    }
    // If no selected end has a cut, the word is still 0 and all three choices start at 0.
    V.Roofing = (word & kKerabaCutTile) ? 1 : 0;
    V.Kind = (word & kKerabaCut300) ? 1 : 0;
    V.BaseMember = (word & kKerabaCutPurlin) ? 1 : (word & kKerabaCutRidge) ? 2 : 0;
}

// Serves three operations: removing, which needs no page, changing, which starts from an existing
// cut, and giving a new cut. Whatever the outcome, the selection is gone afterwards.
uint8_t ConfirmKerabaCut(TEditorServices& F, TOpeType Op) {
    BuildingModel& m = F.Building();
    const bool remove = Op == cOpKerabaCut_Del, change = Op == cOpKerabaCut_Dtl;
    TKerabaCutValues page;
    // Tells whether words are to be written. It is false after a cancelled page, but the loops
    // below still run then, to clear the end bits.
    bool go = remove;
    if (!remove) {
        page.WithBase = change;
        if (change) PrefillFromSelection(F.Building(), page);
        // A change shows the marked end's cut every time.
        go = RoofCommandPanel(F).ReadKerabaCut(
            RoofPanelCallAt(F, change ? "ケラバカット変更" : "ケラバカット指示", !change && F.IsContinuous()), page);
    }
    int32_t listed = 0;
    const auto apply = [&](auto& R, Byte Kind, uint32_t& W1, uint32_t& W2) {
        ++listed;
        if (go) {
            // A removal writes 0 at the selected ends; an end that is not selected keeps its word.
            // The word is built per member because the base may follow the member's kind.
            const uint32_t w = remove ? 0 : CutWord(page, Kind);
            if (R.Flags & kKerabaStartSelected) W1 = w;
            if (R.Flags & kKerabaEndSelected) W2 = w;
        }
        R.Flags = R.Flags & ~(kKerabaStartSelected | kKerabaEndSelected);
    };
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec b = m.Beams[i];
        if (b.Mark != 1) continue;
        uint32_t w1 = b.EndFlags2S, w2 = b.EndFlags2E;
        apply(b, kKindBeam, w1, w2);
        b.EndFlags2S = w1;
        b.EndFlags2E = w2;
        m.Beams[i] = b;
    }
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        if (r.Mark != 1 || !IsKerabaMember(r.Kind)) continue;
        uint32_t w1 = r.KerabaCut1, w2 = r.KerabaCut2;
        apply(r, r.Kind, w1, w2);
        r.KerabaCut1 = w1;
        r.KerabaCut2 = w2;
        m.Rosu[i] = r;
    }
    ClearSelect_Beams(m);
    ClearRosuMarks(m);
    // Cancelling has still cleared the marks, so the plan has to be redrawn even though no cut
    // changed.
    if (!go || listed == 0) return crRedraw;
    if (!remove && !change) F.SetContinuousEnabled(true);
    return crModelChanged;
}

}  // namespace

uint8_t RoofCmdChangeMaterial(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                              uint8_t, TInpVar& Step, uint8_t&) {
    const Byte kind = Form.OpElementKind();
    if (!MaterialKindOf(kind)) return crNothing;
    const TTable t = TableOfKind(kind);
    switch (Event) {
        case ceConfirm: return ConfirmMaterial(Form, Op, Step);
        case ceCandidatePicked:
            // The choice is copied to Pick1, because both the toggle and the preset of the page
            // read the element from there.
            Step.Pick1 = StepPickedCandidate(Step);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: ToggleMember(Form, Box, t, Step.Pick1); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) {
        TStringList list;
        Byte side = 0;
        const Integer found =
            PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), {kind}, side, &list, nullptr, false);
        if (found >= 1) {
            Step.Pick1 = found;
            Form.PostCommandEvent(ceIndexPicked);
        } else if (list.Count() > 0) {
            // With no single hit but several candidates the user is asked, and the answer comes
            // back as ceCandidatePicked.
            OfferRoofCandidates(Form, list);
        }
    } else if (code == 5) {
        MarkBand(Form, Box, t, kind);
    }
    return crNothing;
}

uint8_t RoofCmdKerabaCut(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op, uint8_t,
                         TInpVar& Step, uint8_t&) {
    switch (Event) {
        case ceConfirm: return ConfirmKerabaCut(Form, Op);
        case ceCandidatePicked: ToggleKerabaEnd(Form, Box, StepPickedCandidate(Step), Step.Pt4); return crNothing;
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1) {
        TStringList list;
        Byte side = 0;
        const Integer found = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(),
                                            {kKindBeam, kKindRidge, kKindPurlin}, side, &list, nullptr, false);
        // The click point is kept before anything is posted or offered, since the toggle runs in a
        // later event and needs it to tell which end was meant.
        Step.Pt4 = p;
        if (found >= 1) {
            // A direct hit is stored as if it had been chosen from the list, so one case above
            // serves both ways.
            StepPickedCandidate(Step) = found;
            Form.PostCommandEvent(ceCandidatePicked);
        } else if (list.Count() > 0) {
            OfferRoofCandidates(Form, list);
        }
    } else if (code == 5) {
        KerabaBand(Form, Box);
    }
    return crNothing;
}

void InstallRoofChangeCommands(TCommandHandlerTable& Table) {
    Table.Install("RoofCmdChangeMaterial", RoofCmdChangeMaterial);
    Table.Install("RoofCmdKerabaCut", RoofCmdKerabaCut);
}
