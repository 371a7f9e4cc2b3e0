/*
 * Runs the commands that change elements already in the building model: material and depth,
 * levels, sections, foundations, loads and other attributes. A handler is called once per event
 * and keeps its state between calls in TInpVar, chiefly Pick1, and in selection marks on the
 * records. Usually a click finds an element and posts ceIndexPicked, which marks the record and
 * posts ceConfirm, which opens a panel page and writes the answer back. Size changes, gable
 * numbers and block directions instead collect marks over several clicks until the user confirms.
 * The return code tells the caller whether the model changed, only a redraw is due, or nothing
 * happened.
 */
#include "commands/edits/detail_change_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <string>
#include <vector>

#include "commands/beams/beam_foundation_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/panels/roof_panel_readers.h"
#include "core/shapes/segment_overlap.h"
#include "core/operations/step_fields.h"
#include "core/masters/timber_stock.h"
#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/edits/column_heights.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/member_deletion.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/foundation_placement.h"
#include "model/generation/through_braces.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/edit_services.h"
#include "model/generation/foundation_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/types.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/load_flows.h"
#include "model/access/master_code_check.h"
#include "commands/support/wall_column_support.h"
#include "model/access/generated_regions.h"

namespace {

// Tolerance for comparing lengths and heights. A new depth that equals the old one within it
// counts as unchanged, so the end joints are left as they are.
constexpr double kEps = 1e-4;
// Selection bit in the Flags word of walls, wall grooves, canopies, openings, Hagara and NukiInfo
// records. Tables with a Mark field use Mark 1 instead, and the list objects use the same bit
// written as a plain 2.
constexpr Cardinal kFlagSelected = 2;

// The length a size code of a master sheet names (sheet 1 widths, 2 depths).
double LengthOfCode(int Sheet, Integer Code) { return SizeRowInner100(Sheet, Code); }

// Turns the refusal test round so that callers can chain it behind a page read with &&. The sizes
// are then checked only after the user has confirmed the page, and a refusal is handled just like
// a cancel.
bool SectionSizesRead(Integer WidthCode, Integer DepthCode, const std::string& Whose, const std::string& Caption) {
    return !SectionSizesRefused(WidthCode, DepthCode, Whose, Caption);
}

// Target ends up as the picked id, or 0 when nothing was hit, while the raw result still goes on
// to PostPickOrOfferCandidates together with the candidate list. Callers pass V.Pick1 as Target,
// so a miss also wipes the previous pick.
uint8_t PickKinds(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds, int32_t& Target) {
    TStringList list;
    Byte end = 0;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), Kinds, end, &list, nullptr, false);
    Target = found > 0 ? found : 0;
    return PostPickOrOfferCandidates(Form, found, list, Target, false);
}

// The record index of an OfsID of a table base; 0 when outside the table.
int32_t IndexOf(const BuildingModel& Building, Integer Id, int Base, int32_t Count) {
    // Pick1 holds 0 after a miss, so ids below 1 stop here before they are resolved.
    if (Id < 1) return 0;
    // Subtracting the table base gives the 1-based record number. With 5 records, base + 3 gives
    // 3, while base + 6 or an id from another table falls outside 1 to 5 and gives 0. Callers
    // therefore test for k < 1 and need no separate check of the table.
    const Integer k = ResolveMemberId(Building, Id) - OfsBaseValue(Base);
    return k >= 1 && k <= Count ? k : 0;
}

// Prepares a detail page that also lists the member's lengths, one property line for each string
// found. OfsId is the table base plus the record's ID field, not its position in the table.
TPanelCall CallWithLengths(TEditorServices& Form, const std::string& Caption, uint8_t Mode, Integer OfsId) {
    TPanelCall call = PanelCallAtCursor(Form, Caption, false);
    call.Mode = Mode;
    TStringList lengths;
    try {
        ListMemberLengthInfo(Form.Building(), OfsId, lengths);
    } catch (const EServiceNotAvailable&) {
        // Until the machining data is there the page shows no length lines.
    }
    for (int i = 0; i < lengths.Count(); ++i) call.PropertyLines.push_back(lengths.Strings(i));
    return call;
}

// A step whose DialogMode is 0 has no mode of its own and gets the modal page; other values pass
// through unchanged.
uint8_t DialogModeOf(TInpVar& V) {
    const uint8_t mode = TStepFields(V).DialogMode;
    return mode == 0 ? cPanelModeModal : mode;
}

// ---------------------------------------------------------------- material and depth

struct TSizeOp {
    int Table;  // 0 columns, 1 beams, 2 sills, 3 sleepers
    // True when the operation sets a new depth code, false when it sets a material. Only the depth
    // case touches joints, posts and roof shape.
    bool Depth;
    // Begins the dialog caption and also names the member in the section size check.
    const char* Prefix;
};

// Returns false and leaves S untouched for an operation that changes no size;
// Cmd_MaterialSizeChange relies on that to tell the gable wall numbering apart. Columns have a
// material operation but no depth operation, which is why the column pass in ApplySize only sets
// the material.
bool SizeOpOf(TOpeType Op, TSizeOp& S) {
    switch (Op) {
        case cOpColm_ChgZai: S = {0, false, "柱の"}; return true;
        case cOpBeam_ChgZai: S = {1, false, "梁の"}; return true;
        case cOpBeam_ChgH: S = {1, true, "梁の"}; return true;
        case cOpBase_ChgZai: S = {2, false, "土台の"}; return true;
        case cOpBase_ChgH: S = {2, true, "土台の"}; return true;
        case cOpPull_ChgZai: S = {3, false, "大引きの"}; return true;
        case cOpPull_ChgH: S = {3, true, "大引きの"}; return true;
        default: return false;
    }
}

// Indexed by TSizeOp::Table, so the order must stay columns, beams, sills, sleepers.
constexpr int kTableBases[4] = {kBaseColumn, kBaseBeam, kBaseSill, kBaseSleeper};

// Record tables count from 1, so the loop runs up to and including Count. Only Mark 1 is a
// selection; another nonzero value does not count.
template <class Table>
bool AnyMarked(const Table& T) {
    for (int32_t i = 1; i <= T.Count(); ++i)
        if (T[i].Mark == 1) return true;
    return false;
}

bool AnyMarkedOf(BuildingModel& Building, int Table) {
    BuildingModel& m = Building;
    switch (Table) {
        case 0: return AnyMarked(m.Columns);
        case 1: return AnyMarked(m.Beams);
        case 2: return AnyMarked(m.Sills);
        default: return AnyMarked(m.Sleepers);
    }
}

// Clears the mark in the same step, so a member is taken out of the selection as soon as it has
// its new material.
template <class R>
void SetMaterial(R& r, Integer Code) {
    r.MatCode1 = Code;
    r.Mark = 0;
}

// Gives the marked members of one table a new material or depth. The tests and dialogs that can
// stop the command come before the first record is written, so a stop changes no member and leaves
// the marks in place for another try. The depth path does more than store a value: it also has the
// end joints decided again, and for beams the columns at the ends, the posts below and the roof
// shape.
uint8_t ApplySize(TEditorServices& Form, const TSizeOp& S) {
    if (!AnyMarkedOf(Form.Building(), S.Table)) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TZaisyuChgValues v;
    v.Usage = S.Table;
    v.What = S.Depth ? 1 : 0;
    v.Value = -1;
    const std::string caption = std::string(S.Prefix) + (S.Depth ? "材成変更" : "材種変更");
    // A new depth places the default bolts at the members' ends from the
    // stored bolt choices, without their dialog.
    if (S.Depth)
        if (const std::string why = BoltAutoCodeRefusal(caption + "を実行できません"); !why.empty()) {
            MessageDlg(why, mtError, {mbOK});
            return crNothing;
        }
    if (!panel->ReadZaisyuChg(PanelCallAtCursor(Form, caption, false), v)) return crNothing;
    // No choice is no new value: -1 is never stored over the members.
    if (v.Value < 0) return crNothing;
    // Only the depth is new here, so the width code goes in as -1.
    if (S.Depth && !SectionSizesRead(-1, v.Value, S.Prefix, caption)) return crNothing;
    // A depth change rebuilds end joints (and a beam's posts and roof shape):
    // without those services nothing is changed.
    if (S.Depth) {
        // Both getters are called only to see whether they throw. This has to happen before the
        // loops below, because those store each member as they go, and an exception halfway
        // through would leave some members changed and others not.
        try {
            ModelJointRules();
            if (S.Table == 1) ModelRoofEngine();
        } catch (const EServiceNotAvailable& e) {
            MessageDlg(e.Message(), mtError, {mbOK});
            return crNothing;
        }
    }
    BuildingModel& m = Form.Building();
    bool changed = false;
    // The length is looked up once from the depth sheet and shared by all marked members. A
    // material change leaves it at 0 and does not read it.
    const double depth = S.Depth ? LengthOfCode(2, v.Value) : 0;
    // Serves both sills and sleepers, whose tables hold the same record type; Base tells them
    // apart when the member id is built for the joint update.
    auto sillPass = [&](TRecordTable<TSillRec>& t, int Base) {
        for (int32_t i = 1; i <= t.Count(); ++i) {
            TSillRec r = t[i];
            if (r.Mark != 1) continue;
            changed = true;
            if (!S.Depth) {
                SetMaterial(r, v.Value);
                t[i] = r;
                continue;
            }
            const double old = r.Depth;
            r.MatCode3 = v.Value;
            r.Depth = depth;
            r.Mark = 0;
            // The record is stored before the joints are decided again, because that call works on
            // the model and must find the new depth there. The old depth survives only in the
            // local variable and is passed along.
            t[i] = r;
            // Two codes can name the same length. Then the code is stored, but the joints stay
            // untouched.
            if (!EqualEps(old, depth, kEps))
                RedecideMemberEndJoints(Form.Building(), OfsBaseValue(Base) + r.ID, old, depth);
        }
    };
    switch (S.Table) {
        case 0:
            for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
                TColmRec r = m.Columns[i];
                if (r.Mark != 1) continue;
                SetMaterial(r, v.Value);
                m.Columns[i] = r;
                changed = true;
            }
            break;
        case 1:
            for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
                TBeamRec r = m.Beams[i];
                if (r.Mark != 1) continue;
                changed = true;
                if (!S.Depth) {
                    SetMaterial(r, v.Value);
                    m.Beams[i] = r;
                    continue;
                }
                const Integer id = OfsBaseValue(kBaseBeam) + r.ID;
                // Runs while the beam still has its old depth in the model. The call works on the
                // model, so the beam is read again afterwards; writing back the earlier copy could
                // undo what it changed.
                AdjustColumnsAtMemberEnds(m, id);
                r = m.Beams[i];
                const double old = r.Depth;
                r.MatCode3 = v.Value;
                r.Depth = depth;
                r.Mark = 0;
                m.Beams[i] = r;
                // Line, width and Z go to the roof engine unchanged on both the new and the old
                // side, so the depth is the only difference it is told of. The beam is already
                // stored with its new depth when these calls are made.
                IModelRoofEngine& roof = ModelRoofEngine();
                roof.UpdatePostsUnderMember(m, r.Floor, r.Line.P1, r.Line.P2, r.Width, depth, r.Z, old, r.Z,
                                            r.CutAngle1, r.CutAngle2);
                roof.UpdateRoofMemberShape(m, r.Floor, r.Line.P1, r.Line.P2, r.Width, depth, r.Z, r.Line.P1, r.Line.P2,
                                           r.Width, old, r.Z);
                if (!EqualEps(old, depth, kEps)) RedecideMemberEndJoints(Form.Building(), id, old, depth);
            }
            break;
        case 2: sillPass(m.Sills, kBaseSill); break;
        default: sillPass(m.Sleepers, kBaseSleeper); break;
    }
    return changed ? crModelChanged : crNothing;
}

// Gives one number to all selected walls. The first loop only looks for a selection, so that the
// page is not opened for nothing. Cancelling returns before any wall is touched and the selection
// stays.
uint8_t ApplyGableNumbers(TEditorServices& Form) {
    BuildingModel& m = Form.Building();
    bool any = false;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].Flags & kFlagSelected) any = true;
    if (!any) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TNumberValues v;
    v.Label = "面番号";
    if (!panel->ReadGneNam(PanelCallAtCursor(Form, "妻壁番号入力", false), v)) return crNothing;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        if (!(w.Flags & kFlagSelected)) continue;
        // The name is text, so the number 7 is stored as "7" and replaces whatever name the wall
        // had.
        w.Name.set(std::to_string(v.Number));
        w.Flags = w.Flags & ~kFlagSelected;
        m.Walls[i] = w;
    }
    return crModelChanged;
}

// Flips the selection of one picked element. What Pick means depends on S: without a size
// operation it is an index into the wall table, with one it is an OfsID that IndexOf must first
// turn into an index. Cmd_MaterialSizeChange fills Pick1 to match.
void TogglePick(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, const TSizeOp* S, int32_t Pick) {
    BuildingModel& m = Form.Building();
    if (!S) {
        // Gable walls: the pick is a wall index.
        if (Pick < 1 || Pick > m.Walls.Count()) return;
        TWallRec w = m.Walls[Pick];
        const bool on = (w.Flags & kFlagSelected) == 0;
        MarkAndDraw(Form, Box, OfsBaseValue(kBaseWall) + w.ID, on ? 1 : 0);
        // MarkAndDraw works on the model, so the wall is read again before the flag is set.
        // Writing back the copy from before the call could lose its changes.
        w = m.Walls[Pick];
        w.Flags = on ? (w.Flags | kFlagSelected) : (w.Flags & ~kFlagSelected);
        m.Walls[Pick] = w;
        return;
    }
    (void)Op;
    // The generic lambda below works for all four tables because their records share the Mark and
    // ID fields. A pick that does not resolve into the chosen table is dropped without drawing.
    const int base = kTableBases[S->Table];
    auto toggle = [&](auto& t) {
        const int32_t k = IndexOf(m, Pick, base, t.Count());
        if (k < 1) return;
        // A second click on the same member takes it out of the selection: Mark 1 becomes 0, and
        // another value becomes 1.
        const Byte mark = t[k].Mark == 1 ? 0 : 1;
        MarkAndDraw(Form, Box, OfsBaseValue(base) + t[k].ID, mark);
        auto r = t[k];
        r.Mark = mark;
        t[k] = r;
    };
    switch (S->Table) {
        case 0: toggle(m.Columns); break;
        case 1: toggle(m.Beams); break;
        case 2: toggle(m.Sills); break;
        default: toggle(m.Sleepers); break;
    }
}

// Selects what lies in the dragged rectangle, in the one table the operation works on. S is null
// for the gable numbering, which selects walls.
void MarkInBox(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, const TSizeOp* S) {
    const TDragBox b = RoundedDragBox(*Box);
    const TPoint2D c1{b.X1, b.Y1}, c2{b.X2, b.Y2};
    TDrawParam p{};
    Form.GetDrawParams(p);
    TCanvas* canvas = Form.GetCanvas();
    // Owns the drawing helper until the function returns; the selection calls below only borrow
    // the raw pointer.
    std::unique_ptr<TVCLCanvas> ex;
    if (canvas) ex = std::make_unique<TVCLCanvas>(canvas, Box);
    // Without a canvas both drawing arguments are null, so no half-filled drawing parameters are
    // handed on.
    const TDrawParam* params = canvas ? &p : nullptr;
    if (!S) {
        SelectInRect_Walls(Form.Building(), 0, Storey, c1, c2, params, ex.get(), {});
        return;
    }
    switch (S->Table) {
        case 0:
            SelectInRect_Columns(Form.Building(), 0, Storey, c1, c2, params, ex.get());
            break;
        case 1:
            SelectInRect_Beams(Form.Building(), 0, Storey, c1, c2, params, ex.get());
            break;
        case 2:
            SelectInRect_Sills(Form.Building(), 0, Storey, c1, c2, params, ex.get());
            break;
        default:
            SelectInRect_Sleepers(Form.Building(), 0, Storey, c1, c2, params, ex.get());
            break;
    }
}

// ---------------------------------------------------------------- joists

TPoint2D Moved(const TPoint2D& P, double Angle, double D) { return Pt_Polar(P, Angle, D); }

// Halves a length and drops the fraction towards zero: 90 gives 45, 105 gives 52 and -105 gives
// -52. The 1e-11 test catches halves that are whole except for floating-point noise; without it
// 44.9999999999999 would be cut to 44 instead of giving 45.
double HalfWhole(double W) {
    const double h = W / 2;
    const double r = std::round(h);
    return std::fabs(h - r) <= 1e-11 ? r : std::trunc(h);
}

// Works both ways. A single joist is split into two lying side by side; a joist that already has a
// twin is merged with it into one on the middle line. Only joist types 0 and 3 take part. K must
// be a valid index, which the caller checks.
uint8_t DoubleJoist(TEditorServices& Form, int32_t K, uint8_t Storey) {
    BuildingModel& m = Form.Building();
    TJoistRec j = m.Joists[K];
    if (j.JoistType != 0 && j.JoistType != 3) return crNothing;
    // The direction square to the joist. Both the split and the merge measure their sideways
    // offsets along it.
    const double a = Pt_Angle(j.Line.P1.X, j.Line.P1.Y, j.Line.P2.X, j.Line.P2.Y) + std::numbers::pi / 2;
    const Integer t = FindTwinJoist(m, K, Storey);
    if (t == 0) {
        const double d = HalfWhole(j.Width);
        // The new joist is built before j is moved, because both offsets start from the original
        // line. With a width of 90 the two lines end up 45 to either side, 90 apart, so the joists
        // touch along the old centre line.
        TJoistRec n = j;
        n.Line = {Moved(j.Line.P1, a, d), Moved(j.Line.P2, a, d)};
        n.Floor = Storey;
        n.Mark = 0;
        j.Line = {Moved(j.Line.P1, a, -d), Moved(j.Line.P2, a, -d)};
        m.Joists[K] = j;
        AddJoist(m, n);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    const TJoistRec twin = m.Joists[t];
    // The twin's offset across J's line, positive in the direction a.
    const double s = std::round((twin.Line.P1.X - j.Line.P1.X) * std::cos(a) + (twin.Line.P1.Y - j.Line.P1.Y) * std::sin(a));
    // Half the signed distance to the twin, so the step goes towards it on whichever side it lies:
    // a twin at -90 gives -45.
    const double d = HalfWhole(s);
    const TPoint2D p1 = Moved(j.Line.P1, a, d), p2 = Moved(j.Line.P2, a, d);
    // The twin's ends are dropped onto the middle line, and the merged joist covers only the
    // stretch both had. A joist from 0 to 3000 and a twin from 1000 to 4000 leave one from 1000 to
    // 3000. With no common stretch the function returns before anything is written.
    const TPoint2D q1 = Pt_ProjectOnLine(p1, p2, twin.Line.P1), q2 = Pt_ProjectOnLine(p1, p2, twin.Line.P2);
    TPoint2D c1, c2;
    if (!Seg_OverlapPart(p1, p2, q1, q2, kEps, c1, c2)) return crNothing;
    j.Line = {c1, c2};
    m.Joists[K] = j;
    // The twin is handed to the deletion through its mark. The merged joist is stored first,
    // because K may no longer name the same record once a joist is removed from the table.
    TJoistRec tr = m.Joists[t];
    tr.Mark = 1;
    m.Joists[t] = tr;
    DeleteMarked_Joists(m);
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Changes the height of a single joist or joist ledger; the two branches do the same on different
// tables. The record is read again after the page closes and stored on cancel too, because the
// mark set at the pick has to go. That is why a cancel still asks for a redraw.
uint8_t ChangeLevel(TEditorServices& Form, TOpeType Op, int32_t Pick) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    THangerHeightValues v;
    if (Op == cOpJist_Chg) {
        const int32_t k = IndexOf(m, Pick, kBaseJoist, m.Joists.Count());
        if (k < 1) return crNothing;
        TJoistRec r = m.Joists[k];
        // The page gets the present height twice, once as the current value and once as the start
        // of the editable one.
        v.Current = v.Height = r.Z;
        const bool ok = panel->ReadHngChg(PanelCallAtCursor(Form, "根太の高さ変更", false), v);
        r = m.Joists[k];
        r.Mark = 0;
        if (ok) r.Z = v.Height;
        m.Joists[k] = r;
        return ok ? crModelChanged : crRedraw;
    }
    const int32_t k = IndexOf(m, Pick, kBaseJoistLedger, m.JoistLedgers.Count());
    if (k < 1) return crNothing;
    TJoistLedgerRec r = m.JoistLedgers[k];
    v.Current = v.Height = r.Z;
    const bool ok = panel->ReadHngChg(PanelCallAtCursor(Form, "根太掛の高さ変更", false), v);
    r = m.JoistLedgers[k];
    r.Mark = 0;
    if (ok) r.Z = v.Height;
    m.JoistLedgers[k] = r;
    return ok ? crModelChanged : crRedraw;
}

// ---------------------------------------------------------------- detail pages

const char* JoistKindName(Byte Kind) {
    static const char* names[] = {"根太", "際根太", "ﾊﾞﾙｺﾆｰ根太", "天井根太", "面材受材"};
    // Kinds above 4 have no entry and take the first name, which keeps the lookup inside the
    // array.
    return Kind <= 4 ? names[Kind] : names[0];
}

// Changes a coping's section, height and length. The page may be refused after it is confirmed,
// when the section sizes do not pass; the record then keeps its values and only loses its
// selection bit.
uint8_t CopingDetail(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    THagaraRec r = m.Hagara[K];
    TCopingValues v;
    v.Fixed = true;
    v.Member = {r.MatCode1, r.MatCode2, r.MatCode3, r.Width, r.Depth};
    v.Height = r.Z1;
    TPanelCall call = PanelCallAtCursor(Form, "笠木の詳細変更", false);
    call.Mode = DialogModeOf(V);
    const bool ok = panel->ReadPage103(call, v) &&
                    SectionSizesRead(v.Member.WidthCode, v.Member.HeightCode, "笠木", "笠木の詳細変更");
    // Read again after the page has closed, so the changes go onto the record as it now stands in
    // the model.
    r = m.Hagara[K];
    if (ok) {
        r.MatCode1 = v.Member.Material;
        r.MatCode2 = v.Member.WidthCode;
        r.MatCode3 = v.Member.HeightCode;
        // Width and depth follow from the chosen codes, not from the lengths in the page values,
        // so codes and lengths in the record agree.
        r.Width = LengthOfCode(1, r.MatCode2);
        r.Depth = LengthOfCode(2, r.MatCode3);
        r.Z1 = v.Height;
        // The top is worked out from the new depth, which must therefore be set first: a height of
        // 1000 with a depth of 30 gives Z1 1000 and Z2 1030.
        r.Z2 = v.Height + r.Depth;
        // The angle is taken before either end moves. The start goes backwards and the end
        // forwards along it: a line from (0,0) to (100,0) with stretches of 10 and 20 becomes
        // (-10,0) to (120,0).
        const double a = Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
        r.P1 = Pt_Polar(r.P1, a + std::numbers::pi, v.StartStretch);
        r.P2 = Pt_Polar(r.P2, a, v.EndStretch);
    }
    r.Flags = r.Flags & ~kFlagSelected;
    m.Hagara[K] = r;
    (void)Box;
    return ok ? crModelChanged : crRedraw;
}

// Takes the three codes from the page but derives the lengths from the size sheets, ignoring the
// page's own Width and Height. It fits records with these five field names, here joists and
// ledgers.
template <class R>
void WriteSection(R& r, const TPanelMember& M) {
    r.MatCode1 = M.Material;
    r.MatCode2 = M.WidthCode;
    r.MatCode3 = M.HeightCode;
    r.Width = LengthOfCode(1, M.WidthCode);
    r.Depth = LengthOfCode(2, M.HeightCode);
}

// One routine for joists and joist ledgers, told apart by the operation. Only the record type, the
// table and the page method differ; section, height and grid record are handled alike.
uint8_t JoistDetail(TEditorServices& Form, TInpVar& V, TOpeType Op, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    const bool ledger = Op == cOpHang_Dtl;
    const int base = ledger ? kBaseJoistLedger : kBaseJoist;
    TJoistRec j{};
    TJoistLedgerRec l{};
    Byte storey = 0;
    double top = 0;
    TPanelMember member;
    if (ledger) {
        l = m.JoistLedgers[K];
        storey = l.Floor;
        top = l.Z;
        member = {l.MatCode1, l.MatCode2, l.MatCode3, l.Width, l.Depth};
    } else {
        j = m.Joists[K];
        storey = j.Floor;
        top = j.Z;
        member = {j.MatCode1, j.MatCode2, j.MatCode3, j.Width, j.Depth};
    }
    // The page shows the height as measured from the nearest grid record, and rel takes that
    // height from the search. When no record is found, rel is set back to the stored height.
    double rel = top;
    const Integer rec = NearestGridRecByHeight(m, storey, rel, 1, top);
    if (rec < 1) rel = top;
    TJoistInputValues v;
    v.Level = rec;
    v.Storey = storey;
    v.Member = member;
    v.Top = rel;
    const std::string caption =
        ledger ? std::string("根太掛詳細変更") : std::string(JoistKindName(j.JoistType)) + "詳細変更";
    const Integer id = OfsBaseValue(base) + (ledger ? l.ID : j.ID);
    // The length lines are looked up by OfsID, so the id is built from the record's own ID and the
    // base of the table it came from.
    const TPanelCall call = CallWithLengths(Form, caption, DialogModeOf(V), id);
    const bool ok = (ledger ? panel->ReadHngInp(call, v) : panel->ReadJstInp(call, v)) &&
                    SectionSizesRead(v.Member.WidthCode, v.Member.HeightCode, ledger ? "根太掛" : "根太", caption);
    if (ledger) {
        l = m.JoistLedgers[K];
        l.Mark = 0;
        if (ok) {
            WriteSection(l, v.Member);
            // Turns the typed height back into one above the storey. It must be given the same
            // grid record that the shown height was worked out from, otherwise a page confirmed
            // without changes would shift the ledger.
            l.Z = JoistTopAboveStorey(m, rec, storey, v.Top);
        }
        m.JoistLedgers[K] = l;
    } else {
        j = m.Joists[K];
        j.Mark = 0;
        if (ok) {
            WriteSection(j, v.Member);
            j.Z = JoistTopAboveStorey(m, rec, storey, v.Top);
        }
        m.Joists[K] = j;
    }
    return ok ? crModelChanged : crRedraw;
}


}  // namespace

// Describes the rows of one line as text for the panel page: each string holds the gap down to the
// next row, then the material, width and depth codes. Heights of 2400, 1500 and 700 over a base of
// 100 give gaps of 900, 800 and 600. A line without rows gives an empty list.
std::vector<std::string> NukiRowLines(const BuildingModel& Building, Integer InfoID, double BaseHeight) {
    const BuildingModel& m = Building;
    struct TRow {
        double Height;
        std::string Codes;
    };
    std::vector<TRow> rows;
    for (int32_t i = 1; i <= m.Nuki.Count(); ++i) {
        const TNukiRec n = m.Nuki[i];
        if (n.InfoID != InfoID) continue;
        // Rows may belong to different levels, so their heights are made absolute before they are
        // sorted and compared.
        rows.push_back({std::round(m.LevelHeight(n.Level) + n.Z), "," + std::to_string(n.Material) + "," +
                                                                  std::to_string(n.WidthCode) + "," +
                                                                  std::to_string(n.DepthCode)});
    }
    // Highest first; rows at one height keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& A, const TRow& B) { return A.Height > B.Height; });
    std::vector<std::string> lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The lowest row has no row beneath it and is measured from BaseHeight. That value must be
        // absolute too, which is why ApplyNukiLine adds the level height before calling.
        const double below = i + 1 < rows.size() ? rows[i + 1].Height : BaseHeight;
        lines.push_back(Inner100ToStr(rows[i].Height - below) + rows[i].Codes);
    }
    return lines;
}

// Looks for another joist of the same type that runs beside the given one on Storey. The first
// match in table order wins; 0 means there is none or that Index is out of range. DoubleJoist
// decides by this result whether to split or to merge.
Integer FindTwinJoist(BuildingModel& Building, Integer Index, Byte Storey) {
    BuildingModel& m = Building;
    if (Index < 1 || Index > m.Joists.Count()) return 0;
    const TJoistRec j = m.Joists[Index];
    const TPoint2D a = j.Line.P1, b = j.Line.P2;
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    // A joist without length has no direction, and the division below would fail.
    if (len <= 0) return 0;
    const TPoint2D u{(b.X - a.X) / len, (b.Y - a.Y) / len};
    for (int32_t i = 1; i <= m.Joists.Count(); ++i) {
        if (i == Index) continue;
        const TJoistRec k = m.Joists[i];
        if (k.Floor != Storey || k.JoistType != j.JoistType) continue;
        const TPoint2D p = k.Line.P1, q = k.Line.P2;
        // Parallel lines, side by side within half their widths (plus 1).
        const double cross1 = (p.X - a.X) * u.Y - (p.Y - a.Y) * u.X;
        const double cross2 = (q.X - a.X) * u.Y - (q.Y - a.Y) * u.X;
        if (!EqualEps(cross1, cross2, 1)) continue;
        double limit = (k.Width + j.Width) / 2;
        const double whole = std::round(limit);
        // The limit is cut to a whole number like the offsets in HalfWhole, then widened by 1. Two
        // joists 90 wide give 91, so a pair lying 90 apart is found; widths of 105 and 90 give
        // 97.5, cut to 97 and widened to 98.
        limit = (std::fabs(limit - whole) <= 1e-11 ? whole : std::trunc(limit)) + 1;
        if (std::fabs(cross1) > limit) continue;
        // Positions of the other joist's ends along this one. Joists that follow end to end are no
        // twins: for a length of 3000, one running from 3000 to 6000 only touches and is skipped.
        const double t1 = (p.X - a.X) * u.X + (p.Y - a.Y) * u.Y, t2 = (q.X - a.X) * u.X + (q.Y - a.Y) * u.Y;
        if (std::max(t1, t2) <= kEps || std::min(t1, t2) >= len - kEps) continue;
        // Their vertical ranges overlap.
        if (!(LessEps(k.Z - k.Depth, j.Z, kEps) && LessEps(j.Z - j.Depth, k.Z, kEps))) continue;
        return i;
    }
    return 0;
}

// Collects a selection by clicks and dragged boxes, then applies one new value to all of it on
// confirm. Sizes and gable numbers share the flow; for the latter the size pointer s is null, and
// the functions called take that as the sign for walls.
uint8_t Cmd_MaterialSizeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                               uint8_t Floor, TInpVar& V, uint8_t&) {
    TSizeOp op{};
    const bool sizes = SizeOpOf(Op, op);
    if (!sizes && Op != cOpWall_TmNam) return crNothing;
    const TSizeOp* s = sizes ? &op : nullptr;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        // The band rectangle has to see each mouse event, but its result counts only when the
        // button is released.
        if (Event != ceRelease) return crNothing;
        if (code == 5) {
            MarkInBox(Form, Box, Floor, s);
            return crNothing;
        }
        if (code != 1) return crNothing;
        // Cleared first so that a click on empty space cannot leave an earlier wall index behind.
        V.Pick1 = 0;
        if (!s) {
            TKindSet32 gable;
            gable.set(5);
            const Integer w = FindNearest_WallsOfKind(Form.Building(), p, Floor, gable, Form.PickDistance());
            if (w >= 1) {
                // This is an index into the wall table, while PickKinds below delivers an OfsID.
                // TogglePick expects exactly this difference.
                V.Pick1 = w;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        }
        return PickKinds(Form, p, {static_cast<Byte>(Form.OpElementKind())}, V.Pick1);
    }
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        // Only flips the mark. Unlike the other commands here, no confirm event is posted, so more
        // elements can be added before the page opens.
        case ceIndexPicked: TogglePick(Form, Box, Op, s, V.Pick1); return crNothing;
        case ceConfirm: return s ? ApplySize(Form, *s) : ApplyGableNumbers(Form);
        default: return crNothing;
    }
}

namespace {

// The attribute changes of elements picked by their table index.
bool IsNukiOp(TOpeType Op) { return Op == cOpNuki_Chg || Op == cOpBord_Chg || Op == cOpDouB_Chg; }

// Changes a line together with its rows by removing the old line and placing a new one from the
// page values. Cancelling only takes away the selection bit. The end points and the kind cannot be
// edited and carry over from the old record.
uint8_t ApplyNukiLine(TEditorServices& Form, TOpeType Op, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TNukiInfoRec line = m.NukiInfo[K];
    const double baseAbs = m.LevelHeight(line.Level) + line.BaseZ;
    // Starts as the stored base height and is replaced by the height relative to the grid record
    // found. If none is found, it returns to the stored value.
    double above = line.BaseZ;
    const Integer rec = NearestGridRecByHeight(m, line.Level, above, -1, line.BaseZ);
    if (rec < 1) above = line.BaseZ;
    TMemberSetValues v;
    v.Change = true;
    v.Layer = rec;
    v.Level = line.Level;
    v.BaseHeight = above;
    v.StartExtension = line.StartExt;
    v.EndExtension = line.EndExt;
    v.Name = line.Name.str();
    v.NameLength = 40;
    v.Rows = NukiRowLines(m, line.ID, baseAbs);
    const char* caption = Op == cOpNuki_Chg ? "貫の変更" : Op == cOpBord_Chg ? "ボード受材の変更" : "胴縁の変更";
    const TPanelCall call = PanelCallAtCursor(Form, caption, false);
    const bool ok = Op == cOpNuki_Chg   ? panel->ReadNukiInp(call, v)
                    : Op == cOpBord_Chg ? panel->ReadBordInp(call, v)
                                        : panel->ReadDouB(call, v);
    if (!ok) {
        TNukiInfoRec r = m.NukiInfo[K];
        r.Flags = r.Flags & ~kFlagSelected;
        m.NukiInfo[K] = r;
        return crRedraw;
    }
    TNukiInfoRec r = m.NukiInfo[K];
    // The deletion goes by the selection bit, so it is set once more on a fresh copy of the
    // record.
    r.Flags = r.Flags | kFlagSelected;
    m.NukiInfo[K] = r;
    DeleteMarked_NukiInfo(m);
    TStringList rows;
    for (const std::string& row : v.Rows) rows.Add(row);
    // The copy in line was taken before the deletion, so its end points and kind are still there.
    // K must not be used from here on, since it no longer stands for this line.
    PlaceNukiInfo(m, line.P1, line.P2, v.Level, line.Kind, v.BaseHeight, v.StartExtension, v.EndExtension, v.Name,
                  rows);
    return crModelChanged;
}

// Gate for the commands that keep a plain table index in Pick1. A new operation added here also
// needs a branch in AttributeCount, MarkAttribute, ApplyAttribute and the pick in
// IndexAttributeChange; without one it would fall through to the wall grooves.
bool IsIndexAttributeOp(TOpeType Op) {
    return Op == cOpDamp_Mov || Op == cOpHisashi_Chg || Op == cOpKabSya_Chg || Op == cOpRasSya_Chg ||
           Op == cOpPost_Mov || Op == cOpRoom_Chg || IsNukiOp(Op);
}

// Upper limit for the index in Pick1. The last line serves both groove operations, which share one
// table.
int32_t AttributeCount(BuildingModel& Building, TOpeType Op) {
    BuildingModel& m = Building;
    if (Op == cOpDamp_Mov) return m.Dampers.Count();
    if (Op == cOpHisashi_Chg) return m.Canopies.Count();
    if (Op == cOpPost_Mov) return m.KisoTuka.Count();
    if (Op == cOpRoom_Chg) return m.Rooms.Count();
    if (IsNukiOp(Op)) return m.NukiInfo.Count();
    return m.WallGrooves.Count();
}

// Hides the two ways a selection is stored: dampers, foundation posts and rooms use the Mark
// field, the others the selection bit in Flags. K is used without a check, so callers test it
// against AttributeCount first.
void MarkAttribute(BuildingModel& Building, TOpeType Op, int32_t K, bool On) {
    BuildingModel& m = Building;
    if (Op == cOpDamp_Mov) {
        TDamperRec r = m.Dampers[K];
        r.Mark = On ? 1 : 0;
        m.Dampers[K] = r;
    } else if (Op == cOpPost_Mov) {
        TKisoTukaRec r = m.KisoTuka[K];
        r.Mark = On ? 1 : 0;
        m.KisoTuka[K] = r;
    } else if (Op == cOpRoom_Chg) {
        TRoomRec r = m.Rooms[K];
        r.Mark = On ? 1 : 0;
        m.Rooms[K] = r;
    } else if (IsNukiOp(Op)) {
        TNukiInfoRec r = m.NukiInfo[K];
        r.Flags = On ? (r.Flags | kFlagSelected) : (r.Flags & ~kFlagSelected);
        m.NukiInfo[K] = r;
    } else if (Op == cOpHisashi_Chg) {
        TCanopyRec r = m.Canopies[K];
        r.Flags = On ? (r.Flags | kFlagSelected) : (r.Flags & ~kFlagSelected);
        m.Canopies[K] = r;
    } else {
        TWallGrooveRec r = m.WallGrooves[K];
        r.Flags = On ? (r.Flags | kFlagSelected) : (r.Flags & ~kFlagSelected);
        m.WallGrooves[K] = r;
    }
}

// Opens the page that belongs to the operation and writes the result to record K. Once the panel
// is there, each branch leaves no selection behind: the mark is cleared on confirm and cancel
// alike, or the marked record is replaced by a new one.
uint8_t ApplyAttribute(TEditorServices& Form, TOpeType Op, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    if (Op == cOpDamp_Mov) {
        TMoveAmountValues v;
        const bool ok = panel->ReadGneMov(PanelCallAtCursor(Form, "ダンパーの移動"), v);
        // Cleared before the damper is read below. A copy taken earlier would still carry the mark
        // and bring it back when stored.
        MarkAttribute(Form.Building(), Op, K, false);
        if (!ok) return crRedraw;
        TDamperRec r = m.Dampers[K];
        // The move runs along the damper in the half turn from 0 up to pi.
        double a = Pt_Angle(r.Line.P1.X, r.Line.P1.Y, r.Line.P2.X, r.Line.P2.Y);
        // Makes the direction independent of which end was drawn first. A damper drawn from right
        // to left has the angle pi, which becomes 0, so a positive amount moves it towards larger
        // X just like one drawn from left to right.
        if (GreaterEqEps(a, std::numbers::pi, 1e-9)) a -= std::numbers::pi;
        r.Line = {Pt_Polar(r.Line.P1, a, v.Amount), Pt_Polar(r.Line.P2, a, v.Amount)};
        m.Dampers[K] = r;
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (IsNukiOp(Op)) return ApplyNukiLine(Form, Op, K);
    if (Op == cOpRoom_Chg) {
        TRoomRec r = m.Rooms[K];
        TRegionValues v;
        v.Storey = r.Floor;
        v.NameCode = r.RoomCode;
        v.CeilingHeight = r.Attr671;
        v.Kind = r.RoomKind;
        v.Use = r.Attr679;
        v.CeilingFinish = r.Attr692;
        v.FloorFinish = r.Attr700;
        v.FloorDiaphragm = r.FloorSpec;
        // The stored yes is 255. Another value shows as off, and confirming the page then writes
        // 0.
        v.UseThisJoist = r.JoistDirMark == 255;
        v.JoistMaterial = r.MatCode;
        v.JoistWidthCode = r.Attr713;
        v.JoistHeightCode = r.Attr717;
        v.JoistWidth = r.Length1;
        v.JoistHeight = r.Length2;
        v.JoistDirection = r.JoistDir;
        v.DisplayName = r.AttrText.str();
        v.FLHeight = r.LabelLength;
        v.FloorWins = r.LabelLengthOn != 0;
        const bool ok = panel->ReadRomInp(PanelCallAtCursor(Form, "部屋変更", false), v);
        // The record is read again after the page and stored in either case, since the mark must
        // go even when the user cancels.
        r = m.Rooms[K];
        r.Mark = 0;
        if (ok) {
            r.RoomCode = v.NameCode;
            r.Attr671 = v.CeilingHeight;
            r.RoomKind = v.Kind;
            r.Attr679 = v.Use;
            r.Attr692 = v.CeilingFinish;
            r.Attr700 = v.FloorFinish;
            r.FloorSpec = v.FloorDiaphragm;
            r.JoistDirMark = v.UseThisJoist ? 255 : 0;
            r.MatCode = v.JoistMaterial;
            r.Attr713 = v.JoistWidthCode;
            r.Attr717 = v.JoistHeightCode;
            r.Length1 = v.JoistWidth;
            r.Length2 = v.JoistHeight;
            r.JoistDir = v.JoistDirection;
            r.AttrText.set(v.DisplayName);
            r.LabelLength = v.FLHeight;
            r.LabelLengthOn = v.FloorWins ? 255 : 0;
        }
        m.Rooms[K] = r;
        return ok ? crModelChanged : crRedraw;
    }
    if (Op == cOpPost_Mov) {
        TPostMoveValues v;
        if (!panel->ReadPstMov(PanelCallAtCursor(Form, "基礎束の移動"), v)) {
            MarkAttribute(Form.Building(), Op, K, false);
            return crRedraw;
        }
        const TKisoTukaRec old = m.KisoTuka[K];
        // Reference point and position move by the same amounts, so the offset between them stays
        // as it was.
        const TPoint2D ref{old.AttrPoint.X + v.MoveX, old.AttrPoint.Y + v.MoveY};
        const TPoint2D at{old.Pos.X + v.MoveX, old.Pos.Y + v.MoveY};
        // Copies the whole table, because the deletion below removes the record and may shift
        // others. Restoring the copy brings back the posts and their order together.
        const TRecordTable<TKisoTukaRec> before = m.KisoTuka;
        MarkAttribute(Form.Building(), Op, K, true);
        DeleteMarked_FoundationPosts(m);
        if (PlaceFoundationPost(m, ref, at, old.Attr9, old.MatCode1, old.MatCode2, old.MatCode3, old.Width,
                                old.Depth)) {
            Form.SetContinuousEnabled(true);
            return crModelChanged;
        }
        // Refused at the new place: the post stays as it stood (placing it
        // again could be refused too and lose it).
        m.KisoTuka = before;
        // The copy was taken while the post was still marked from the pick, so the mark comes back
        // with it and has to be cleared separately.
        MarkAttribute(Form.Building(), Op, K, false);
        return crRedraw;
    }
    if (Op == cOpHisashi_Chg) {
        TCanopyRec r = m.Canopies[K];
        TCanopyValues v;
        v.OnOpening = r.Attr13 == 10;
        v.HSize = r.Attr14;
        v.MountingHeight = r.Attr22;
        const bool ok = panel->ReadHisashiInp(PanelCallAtCursor(Form, "庇の変更", false), v);
        MarkAttribute(Form.Building(), Op, K, false);
        if (!ok) return crRedraw;
        // An empty text means the height and size fit together. Otherwise neither value is stored,
        // and the message gives the reason.
        if (const std::string why = CanopyHeightProblem(v.MountingHeight, v.HSize); why.empty()) {
            r = m.Canopies[K];
            r.Attr14 = v.HSize;
            r.Attr22 = v.MountingHeight;
            m.Canopies[K] = r;
        } else {
            MessageDlg("変更できません。\n" + why, mtError, {mbOK});
        }
        return crModelChanged;
    }
    TWallGrooveRec r = m.WallGrooves[K];
    TGrooveValues v;
    // Only takes the search's height result. The page needs just the record number, and Bottom
    // goes to it as stored.
    double above = 0;
    v.Layer = NearestGridRecByHeight(m, r.Level, above, -1, r.Bottom);
    v.FillMode = 2;
    v.Level = r.Level;
    v.Thickness = r.Thickness;
    v.Bottom = r.Bottom;
    v.Top = r.Top;
    v.StartExtension = r.StartExt;
    v.EndExtension = r.EndExt;
    v.Shift = 0;
    const std::string caption = std::string(Op == cOpKabSya_Chg ? "壁シャクリ" : "ラスシャクリ") + "の変更";
    const bool ok = panel->ReadSyakuInp(PanelCallAtCursor(Form, caption, false), v);
    MarkAttribute(Form.Building(), Op, K, false);
    if (!ok) return crRedraw;
    r = m.WallGrooves[K];
    r.Level = v.Level;
    r.Thickness = v.Thickness;
    r.Bottom = v.Bottom;
    r.Top = v.Top;
    r.StartExt = v.StartExtension;
    r.EndExt = v.EndExtension;
    m.WallGrooves[K] = r;
    return crModelChanged;
}

// Shared flow for elements picked by their table index. A release looks in the one table that fits
// the operation; after a pick, marking and opening the page follow directly through posted events,
// without a confirm click.
uint8_t IndexAttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TOpeType Op, uint8_t Floor,
                             TInpVar& V) {
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1 || TStepFields(V).PointCount != 0) return crNothing;
        const double dist = Form.PickDistance();
        TStringList list;
        Integer found = 0;
        if (Op == cOpDamp_Mov) {
            found = FindNearest_Dampers(Form.Building(), p, dist);
        } else if (Op == cOpPost_Mov) {
            found = FindNearest_FoundationPosts(Form.Building(), p, dist);
        } else if (Op == cOpRoom_Chg) {
            found = FindRoomAt(Form.Building(), p, Floor, dist);
        } else if (IsNukiOp(Op)) {
            found = FindNearest_NukiInfo(Form.Building(), p, 0, Floor, dist, &list);
            // The three operations share one table, and the stored Kind decides which of them a
            // line belongs to.
            const Byte want = Op == cOpNuki_Chg ? 0 : Op == cOpBord_Chg ? 1 : 2;
            // The finder does not tell the kinds apart: another kind's line is no pick.
            if (found >= 1 && found <= Form.Building().NukiInfo.Count() && Form.Building().NukiInfo[found].Kind != want)
                found = 0;
        } else if (Op == cOpHisashi_Chg) {
            found = FindNearest_Canopies(Form.Building(), p, Floor, 0, dist);
        } else {
            TKindSet160 kinds;
            kinds.set(Op == cOpKabSya_Chg ? 123 : 124);
            found = FindNearest_WallGrooves(Form.Building(), p, Floor, kinds, dist, &list);
        }
        V.Pick1 = found > 0 ? found : 0;
        return PostPickOrOfferCandidates(Form, found, list, V.Pick1, false);
    }
    // Worked out anew for each event, because marking and confirming arrive as separate calls and
    // the index is used directly on the table. After a miss Pick1 is 0, so it fails this test.
    const bool inTable = V.Pick1 >= 1 && V.Pick1 <= AttributeCount(Form.Building(), Op);
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (!inTable) return crNothing;
            MarkAttribute(Form.Building(), Op, V.Pick1, true);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm: return inTable ? ApplyAttribute(Form, Op, V.Pick1) : uint8_t{crNothing};
        default: return crNothing;
    }
}

}  // namespace

namespace {

// The structural block whose plan outline holds the point; -1 when none.
int32_t BlockAt(BuildingModel& Building, const TPoint2D& P) {
    const TList_KouzouBlock& l = Building.Lists.KouzouBlock;
    // These lists count from 0, unlike the record tables, which is why a miss is reported as -1
    // and not as 0.
    for (int32_t i = 0; i < l.Count(); ++i) {
        const TKouzouBlock& b = l.GetItem(i);
        const int32_t n = static_cast<int32_t>(b.Outline.size());
        if (n < 3) continue;
        std::vector<TPoint2D> ring;
        for (const TPoint3D& q : b.Outline) ring.push_back({q.X, q.Y});
        // An outline may or may not repeat its first point at the end. Four corners become a ring
        // of five points, and an outline that is already closed stays at five; in both cases the
        // count passed on is 4, leaving out the repeated point.
        if (!Pt_Near(ring.front(), ring.back())) ring.push_back(ring.front());
        if (Poly_PointInside(P, ring.data(), static_cast<int32_t>(ring.size()) - 1) != 0) return i;
    }
    return -1;
}

// Blocks are marked click by click; the confirm button gives them all the
// direction chosen for the first marked one.
uint8_t BlockDirectionChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TInpVar& V) {
    // The list hands out references, so changes to an item take effect at once and nothing has to
    // be stored back.
    TList_KouzouBlock& l = Form.Building().Lists.KouzouBlock;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1) return crNothing;
        const int32_t i = BlockAt(Form.Building(), p);
        if (i < 0) return crNothing;
        V.Pick1 = i;
        TKouzouBlock& b = l.GetItem(i);
        // Flips the selection bit, so a second click on a block releases it.
        b.Flags = b.Flags ^ 2;
        return crRedraw;
    }
    if (Event != ceConfirm) return crNothing;
    // Finds the first marked block, whose direction the page starts with. Blocks before it are
    // unmarked, so the loop that applies the result can begin there.
    int32_t first = -1;
    for (int32_t i = 0; i < l.Count() && first < 0; ++i)
        if (l.GetItem(i).Flags & 2) first = i;
    if (first < 0) return crNothing;
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TBlockDirectionValues v;
    v.Direction = l.GetItem(first).LayoutDir;
    const bool ok = panel->ReadKouzouBlock_Houkou(PanelCallAtCursor(Form, "構造ブロックの割付方向変更", false), v);
    for (int32_t i = first; i < l.Count(); ++i) {
        TKouzouBlock& b = l.GetItem(i);
        if (!(b.Flags & 2)) continue;
        if (ok) b.LayoutDir = v.Direction;
        // Also done when the page was cancelled; the selection ends either way and only the
        // direction is skipped.
        b.Flags = b.Flags & ~Integer{2};
    }
    return ok ? crModelChanged : crRedraw;
}

}  // namespace

namespace {

// The male (1) or female (2) side of a panel's rectangle edge for its
// laying direction; 0 for the other edges.
int SaneSideOf(Byte Direction, int Edge) {
    // Edges are numbered as in the ring built by TongueChange: 0 lies at the first corner's Y, 1
    // at the second corner's X, 2 at the second corner's Y and 3 at the first corner's X. For each
    // direction the two tables name opposite edges; direction 0, for instance, has its male side
    // at edge 1 and its female side at edge 3.
    static const int male[4] = {1, 3, 2, 0}, female[4] = {3, 1, 0, 2};
    if (Direction > 3) return 0;
    return Edge == male[Direction] ? 1 : Edge == female[Direction] ? 2 : 0;
}

// Changes the tongue of a floor panel at its male edge. The click point in Pt1 selects the edge,
// so it must be set along with the pick. Once the kind is chosen, the inner rectangle is pushed to
// one side, the material is checked and the neighbouring panels are checked again. The early exits
// take back the mark.
uint8_t TongueChange(TEditorServices& Form, TInpVar& V, int32_t K) {
    BuildingModel& m = Form.Building();
    auto unmark = [&] {
        TFlplRec r = m.Floors[K];
        r.Mark = 0;
        m.Floors[K] = r;
    };
    TFlplRec p = m.Floors[K];
    const TPoint2D a = p.Layout1, b = p.Layout2;
    // Built from two opposite corners, with the first repeated so that the loop can always use
    // point k and k + 1.
    const TPoint2D ring[5] = {{a.X, a.Y}, {b.X, a.Y}, {b.X, b.Y}, {a.X, b.Y}, {a.X, a.Y}};
    int edge = 0;
    double best = 0;
    for (int k = 0; k < 4; ++k) {
        const double d = DistancePointSegment(ring[k].X, ring[k].Y, ring[k + 1].X, ring[k + 1].Y, V.Pt1.X, V.Pt1.Y);
        // A later edge must be nearer by more than the tolerance, so a click equally far from two
        // edges goes to the lower number.
        if (k == 0 || d < best - kEps) edge = k, best = d;
    }
    if (SaneSideOf(p.Direction, edge) != 1) {
        MessageDlg("オスしか指示できません", mtError, {mbOK});
        unmark();
        return crNothing;
    }
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        unmark();
        return crNothing;
    }
    TTongueValues v;
    // Without a loaded master catalogue the test is false and the page offers no choice.
    v.WithChoice = gMastData && gMastData->FindMatch(25, p.PanelCode, p.MatCode2, p.MatCode3, p.MatCode4, 1u << 2);
    v.Kind = p.TongueState;
    if (!panel->ReadPage101(PanelCallAtCursor(Form, "床合板サネ変更", false), v)) {
        unmark();
        return crNothing;
    }
    p = m.Floors[K];
    static const int withState[4] = {2, 1, 4, 3}, noState[4] = {1, 2, 3, 4};
    // The code names the side the rectangle is set against. With kTongueMale it is the male edge,
    // with another kind the opposite one. For direction 0, a layout from 0 to 1000 in X and a
    // rectangle 990 wide, the male kind gives 10 to 1000 and the others 0 to 990.
    const int code = (v.Kind != kTongueMale ? withState : noState)[p.Direction & 3];
    TPoint2D s1 = p.Attr222, s2 = p.Attr238;
    // The size is taken before a corner moves, so the rectangle is shifted and never stretched.
    const double w = std::fabs(s2.X - s1.X), d = std::fabs(s2.Y - s1.Y);
    switch (code) {
        case 1: s2.X = p.Layout2.X, s1.X = s2.X - w; break;
        case 2: s1.X = p.Layout1.X, s2.X = s1.X + w; break;
        case 3: s2.Y = p.Layout2.Y, s1.Y = s2.Y - d; break;
        default: s1.Y = p.Layout1.Y, s2.Y = s1.Y + d; break;
    }
    p.Attr222 = s1;
    p.Attr238 = s2;
    p.TongueState = v.Kind;
    p.Mark = 0;
    // Stored before the check, because the check is given the model and the index and works on the
    // record in the table.
    m.Floors[K] = p;
    static const Byte sideOfDirection[4] = {0, 2, 1, 3};
    const int check = CheckFlplMaterial(m, K, p.Layout1, p.Layout2, s1, s2, m.LevelHeight(p.Floor) + p.Z, p.Direction,
                                        sideOfDirection[p.Direction & 3], p.TongueState, 0);
    // On this result the state just chosen is replaced by 1. The panel is read again first, so
    // anything the check wrote to it is kept.
    if (check == 6) {
        p = m.Floors[K];
        p.TongueState = 1;
        m.Floors[K] = p;
    }
    // Comes last, because the neighbours have to be compared with the final state of this panel.
    RecheckTonguesAround(m, K);
    return crModelChanged;
}

uint8_t FloorTongueCommand(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, uint8_t Floor, TInpVar& V) {
    BuildingModel& m = Form.Building();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1) return crNothing;
        const Integer found = FindFloorAt(m, p, 0, Floor, Form.PickDistance(), 0);
        if (found < 1) return crNothing;
        V.Pick1 = found;
        // The exact click point is kept besides the index, since TongueChange needs it to find the
        // edge that was meant.
        V.Pt1 = p;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    const bool inTable = V.Pick1 >= 1 && V.Pick1 <= m.Floors.Count();
    if (Event == ceIndexPicked && inTable) {
        TFlplRec r = m.Floors[V.Pick1];
        r.Mark = 1;
        m.Floors[V.Pick1] = r;
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    if (Event == ceConfirm && inTable) return TongueChange(Form, V, V.Pick1);
    return crNothing;
}

}  // namespace

// Passes three groups of operations on to flows of their own and handles the rest here: doubling a
// joist and changing the height of a joist or ledger. These remaining ones hold an OfsID in Pick1,
// not a table index, so IndexOf has to turn it into one before a record is touched.
uint8_t Cmd_AttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                            uint8_t Floor, TInpVar& V, uint8_t&) {
    if (Op == cOpFlpl_Sane) return FloorTongueCommand(Form, Box, Event, Floor, V);
    if (Op == cOpKouzouBlock_Houkou) return BlockDirectionChange(Form, Box, Event, V);
    if (IsIndexAttributeOp(Op)) return IndexAttributeChange(Form, Box, Event, Op, Floor, V);
    if (Op != cOpJist_Dpl && Op != cOpJist_Chg && Op != cOpHang_Chg) return crNothing;
    const int base = Op == cOpHang_Chg ? int{kBaseJoistLedger} : int{kBaseJoist};
    BuildingModel& m = Form.Building();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1 || TStepFields(V).PointCount != 0) return crNothing;
        return PickKinds(Form, p, {static_cast<Byte>(Form.OpElementKind())}, V.Pick1);
    }
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const int32_t count = base == kBaseJoist ? m.Joists.Count() : m.JoistLedgers.Count();
            if (IndexOf(m, V.Pick1, base, count) < 1) return crNothing;
            // The doubling must leave the joist unmarked. DoubleJoist removes the twin through the
            // deletion of marked joists, and a marked pick would be lost along with it.
            if (Op != cOpJist_Dpl) MarkAndDraw(Form, Box, V.Pick1, 1);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm: {
            if (Op == cOpJist_Dpl) {
                const int32_t k = IndexOf(m, V.Pick1, kBaseJoist, m.Joists.Count());
                // The storey of the plan goes along, because the twin is looked for on that storey
                // and a new joist is placed there.
                return k >= 1 ? DoubleJoist(Form, k, Floor) : uint8_t{crNothing};
            }
            return ChangeLevel(Form, Op, V.Pick1);
        }
        default: return crNothing;
    }
}

namespace {

// What the detail change of an operation works on.
enum class TDetailKind {
    None, Joist, Ledger, Stud, Receiver, Coping, Opening, Post, Mat, Board, Kiso, LoadPos, LoadLine, LoadFace, FloorBeam
};

// Translates the operation once, so that the rest of the flow can switch on the kind. Fascia and
// gable boards share one kind and are told apart again by the operation in BoardDetail. Operations
// without an entry give None, which Cmd_DetailChange ignores.
TDetailKind DetailKindOf(TOpeType Op) {
    switch (Op) {
        case cOpJist_Dtl: return TDetailKind::Joist;
        case cOpHang_Dtl: return TDetailKind::Ledger;
        case cOpMaba_Dtl: return TDetailKind::Stud;
        case cOpMabaUk_Dtl: return TDetailKind::Receiver;
        case cOpKasagi_Chg: return TDetailKind::Coping;
        case cOpOpen_Dtl: return TDetailKind::Opening;
        case cOpPost_Dtl: return TDetailKind::Post;
        case cOpFunb_Dtl: return TDetailKind::Mat;
        case cOpKiso_Dtl: return TDetailKind::Kiso;
        case cOpNose_Dtl:
        case cOpGabl_Dtl: return TDetailKind::Board;
        case cOpAdjstPos_Dtl: return TDetailKind::LoadPos;
        case cOpAdjstLine_Dtl: return TDetailKind::LoadLine;
        case cOpAdjstFace_Dtl: return TDetailKind::LoadFace;
        case cOpFlplBeam_Dtl: return TDetailKind::FloorBeam;
        default: return TDetailKind::None;
    }
}

// Load items and floor-beam loads are picked by 0-based list index.
bool IsListKind(TDetailKind K) {
    return K == TDetailKind::LoadPos || K == TDetailKind::LoadLine || K == TDetailKind::LoadFace ||
           K == TDetailKind::FloorBeam || K == TDetailKind::Kiso;
}

// Index of the first item on Storey whose outline holds the point, or -1. One template serves load
// faces, which store their vertices, and floor-beam loads, whose corners are computed and which
// must also belong to the present plan.
template <class List>
int32_t PolygonAt(const List& L, const TPoint2D& P, Byte Storey) {
    const bool generated = GeneratedOfThisPlan();
    for (int32_t i = 0; i < L.Count(); ++i) {
        const auto& item = L.GetItem(i);
        std::vector<TPoint2D> ring;
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, TAdjstFace>) {
            // An item with a vertex count above 40 leaves the ring empty, and the test for fewer
            // than 3 points below then skips it.
            if (item.VertexCount <= 40) ring.assign(item.Vertices.begin(), item.Vertices.begin() + item.VertexCount);
        } else {
            if (!FloorBeamLoadOfThisPlan(item, generated)) continue;
            ring = FloorBeamLoadCorners(item);
        }
        const int32_t n = static_cast<int32_t>(ring.size());
        if (item.Storey != Storey || n < 3) continue;
        // The ring closes on its first vertex.
        ring.push_back(ring.front());
        if (Poly_PointInside(P, ring.data(), n) != 0) return i;
    }
    return -1;
}

// Limit for the 0-based index, so valid picks run from 0 to one less than this. Kinds without a
// case of their own are taken as floor-beam loads.
int32_t ListCount(BuildingModel& Building, TDetailKind K) {
    const TModelObjects& l = Building.Lists;
    switch (K) {
        case TDetailKind::LoadPos: return l.AdjstPos.Count();
        case TDetailKind::LoadLine: return l.AdjstLine.Count();
        case TDetailKind::LoadFace: return l.AdjstFace.Count();
        case TDetailKind::Kiso: return l.Kiso.Count();
        default: return l.FlplBeamLoad.Count();
    }
}

// Sets or clears the selection bit directly in the list item through a reference. The index is not
// checked here; callers compare it with ListCount first.
void SetListMark(BuildingModel& Building, TDetailKind K, int32_t I, bool On) {
    TModelObjects& l = Building.Lists;
    auto set = [On](Integer& Flags) { Flags = On ? (Flags | 2) : (Flags & ~Integer{2}); };
    switch (K) {
        case TDetailKind::LoadPos: set(l.AdjstPos.GetItem(I).Flags); break;
        case TDetailKind::LoadLine: set(l.AdjstLine.GetItem(I).Flags); break;
        case TDetailKind::LoadFace: set(l.AdjstFace.GetItem(I).Flags); break;
        case TDetailKind::Kiso: set(l.Kiso.GetItem(I).Flags); break;
        default: set(l.FlplBeamLoad.GetItem(I).Flags); break;
    }
}

// Opens the page for a foundation, a floor-beam load or a load adjustment and writes the result
// straight into the list item. The selection bit is cleared at the end whether or not the page was
// confirmed.
uint8_t ListDetail(TEditorServices& Form, TDetailKind K, int32_t I) {
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TModelObjects& l = Form.Building().Lists;
    bool ok = false;
    if (K == TDetailKind::Kiso) {
        TKiso& item = l.Kiso.GetItem(I);
        TStripSpecValues v;
        v.Fugo = item.Symbol;
        v.Concrete = item.Concrete;
        v.WidthB = item.StemWidth;
        v.FootingWidth = item.FootingWidth;
        v.CoreShift = item.CoreOffset;
        v.Dg = item.Dg, v.Df = item.Df, v.FootingThickness = item.FootingThickness;
        v.TopCover = item.TopCover, v.BottomCover = item.BottomCover;
        v.StirrupHook = item.StirrupHook != 0;
        v.StirrupBar = item.Stirrup, v.StirrupPitch = item.StirrupPitch;
        v.FootingBar = item.CrossBar, v.FootingPitch = item.CrossBarPitch;
        // The order in Bars is edge top, edge bottom, centre top, centre bottom. The write-back
        // below must keep to it, or bars would change places each time the page is confirmed.
        v.EdgeTop = item.Bars[0], v.EdgeBottom = item.Bars[1], v.CentreTop = item.Bars[2], v.CentreBottom = item.Bars[3];
        ok = panel->ReadKisoInp(PanelCallAtCursor(Form, "基礎の変更", false), v);
        if (ok) {
            item.Symbol = v.Fugo;
            item.Concrete = v.Concrete;
            item.StemWidth = v.WidthB;
            item.FootingWidth = v.FootingWidth;
            item.CoreOffset = v.CoreShift;
            item.Dg = v.Dg, item.Df = v.Df, item.FootingThickness = v.FootingThickness;
            item.TopCover = v.TopCover, item.BottomCover = v.BottomCover;
            item.StirrupHook = v.StirrupHook ? 1 : 0;
            item.Stirrup = v.StirrupBar, item.StirrupPitch = v.StirrupPitch;
            item.CrossBar = v.FootingBar, item.CrossBarPitch = v.FootingPitch;
            item.Bars = {v.EdgeTop, v.EdgeBottom, v.CentreTop, v.CentreBottom};
        }
    } else if (K == TDetailKind::FloorBeam) {
        TFlplBeamLoad& item = l.FlplBeamLoad.GetItem(I);
        TFloorBeamLoadValues v;
        v.LoadCode = item.Load;
        ok = panel->ReadFlplBeamInp(PanelCallAtCursor(Form, "床ばり荷重詳細変更", false), v);
        if (ok) {
            item.Byte1 = 0;
            item.Load = v.LoadCode;
        }
    } else {
        const char* caption = K == TDetailKind::LoadPos    ? "荷重加減(点)詳細変更"
                              : K == TDetailKind::LoadLine ? "荷重加減(線)詳細変更"
                                                           : "荷重加減(面)詳細変更";
        // Points at the one number the three kinds of load adjustment have in common, so a single
        // page call and a single write-back serve them all.
        Double* value = K == TDetailKind::LoadPos    ? &l.AdjstPos.GetItem(I).Value
                        : K == TDetailKind::LoadLine ? &l.AdjstLine.GetItem(I).Value
                                                     : &l.AdjstFace.GetItem(I).Value;
        TLoadAdjustValues v;
        v.Value = *value;
        ok = panel->ReadAdjstInp(PanelCallAtCursor(Form, caption, false), v);
        if (ok) *value = v.Value;
    }
    SetListMark(Form.Building(), K, I, false);
    return ok ? crModelChanged : crRedraw;
}

// Changes a stud's section and notches and shifts it in plan. The shift follows one axis only,
// chosen from the direction of the wall the stud belongs to.
uint8_t StudDetail(TEditorServices& Form, TInpVar& V, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    THagaraRec r = m.Hagara[K];
    // Pick2 remembers the frame kind of the stud picked before; a different kind switches
    // continuous mode off. The comparison must come before Pick2 is overwritten.
    if (r.FrameKind != V.Pick2) Form.SetContinuousEnabled(false);
    V.Pick2 = r.FrameKind;
    double moveAngle = 0;
    bool yMove = false;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
        const TWallRec w = m.Walls[i];
        if (w.ID != r.WallID) continue;
        // The wall's angle in tenths of a degree, rounded so that tiny deviations do not count.
        // Angles 0 and pi give 0 and 1800 and mean a wall along X; a wall at pi / 2 gives 900 and
        // the stud moves along Y, as it does for slanting walls. If the wall is not found, the
        // move stays along X.
        const double a10 = std::floor(Pt_Angle(w.P1.X, w.P1.Y, w.P2.X, w.P2.Y) * 1800 / std::numbers::pi + 0.5);
        yMove = std::fmod(a10, 1800) != 0;
        break;
    }
    if (yMove) moveAngle = std::numbers::pi / 2;
    const bool gable = r.FrameKind == kFrameKirizumaMabashira;
    TStudDetailValues v;
    v.YMove = yMove;
    v.ShowTopNotch = !gable;
    v.FootStorey = r.FloorLo;
    v.HeadStorey = r.FloorHi;
    v.Material = r.MatCode1, v.WidthCode = r.MatCode2, v.HeightCode = r.MatCode3;
    v.TopNotch = !gable && (r.Flags & 0x800);
    v.BottomNotch = (r.Flags & 0x1000) != 0;
    v.FloorBoardNotch = (r.Flags & 0x4000) != 0;
    // The two stops are for display only: the page has them disabled and they are not written
    // back.
    v.StopLeft = (r.Flags & 0x20000000) != 0;
    v.StopRight = (r.Flags & 0x40000000) != 0;
    v.StopsEnabled = false;
    v.FootFixed = (r.Flags & 0x2000000) != 0;
    v.HeadFixed = (r.Flags & 0x4000000) != 0;
    v.FootHeight = r.Z1;
    v.HeadHeight = r.Z2;
    const TPanelCall call = CallWithLengths(Form, "間柱詳細変更", DialogModeOf(V), 12000000 + r.ID);
    const bool ok =
        panel->ReadWakuDtl(call, v) && SectionSizesRead(v.WidthCode, v.HeightCode, "間柱", "間柱詳細変更");
    r = m.Hagara[K];
    if (ok) {
        r.MatCode1 = v.Material, r.MatCode2 = v.WidthCode, r.MatCode3 = v.HeightCode;
        r.Width = LengthOfCode(1, v.WidthCode);
        r.Depth = LengthOfCode(2, v.HeightCode);
        auto bit = [&r](Cardinal B, bool On) { r.Flags = On ? (r.Flags | B) : (r.Flags & ~B); };
        // A gable stud has no top notch. The bit is cleared for it whatever the page returns.
        bit(0x800, !gable && v.TopNotch);
        bit(0x1000, v.BottomNotch);
        bit(0x4000, v.FloorBoardNotch);
        bit(0x2000, false);
        // Both ends move by the same amount, so the stud's line keeps its length and direction.
        r.P1 = Pt_Polar(r.P1, moveAngle, v.Move);
        r.P2 = Pt_Polar(r.P2, moveAngle, v.Move);
    }
    r.Flags = r.Flags & ~kFlagSelected;
    m.Hagara[K] = r;
    return ok ? crModelChanged : crRedraw;
}

// Changes the section and height of a stud receiver. The frame kind decides whether it counts as
// the upper or the lower one, and with that which of its edges keeps its height when the depth
// changes.
uint8_t ReceiverDetail(TEditorServices& Form, TInpVar& V, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    THagaraRec r = m.Hagara[K];
    const bool upper = r.FrameKind == kFrameMabashiraUke2;
    // Height of the edge facing the stud: Z2 for the upper kind, Z2 less the depth for the other.
    const double h = upper ? r.Z2 : r.Z2 - r.Depth;
    TStudReceiverValues v;
    v.Fill = true;
    v.OnSill = r.FloorLo == 1;
    v.Member = {r.MatCode1, r.MatCode2, r.MatCode3, r.Width, r.Depth};
    v.Above = upper;
    v.Below = !upper;
    v.HeightGiven = false;
    v.Height = h;
    TPanelCall call = PanelCallAtCursor(Form, "間柱受材の詳細変更", false);
    call.Mode = DialogModeOf(V);
    const bool ok = panel->ReadMabaUk(call, v) &&
                    SectionSizesRead(v.Member.WidthCode, v.Member.HeightCode, "間柱受材", "間柱受材の詳細変更");
    r = m.Hagara[K];
    if (ok) {
        r.MatCode1 = v.Member.Material, r.MatCode2 = v.Member.WidthCode, r.MatCode3 = v.Member.HeightCode;
        r.Width = LengthOfCode(1, r.MatCode2);
        r.Depth = LengthOfCode(2, r.MatCode3);
        // The lower edge stays put and the top follows the new depth. With Z2 at 2000 and a depth
        // of 45 the edge lies at 1955; a new depth of 60 puts Z1 and Z2 at 2015. The old depth
        // went into h before the section was replaced.
        if (!upper) r.Z1 = r.Z2 = h + r.Depth;
        if (v.HeightGiven) {
            const Integer wi = FindWallIndexByID(m, r.WallID);
            bool low = false;
            if (wi >= 1) {
                const TWallRec w = m.Walls[wi];
                // The receiver must not reach below the wall. A height of 100 with a depth of 45
                // ends at 55, which is refused if the wall starts at 60. Only the typed height is
                // then dropped; the new section stays. A receiver whose wall is not found is not
                // tested.
                low = LessEps(m.LevelHeight(w.FloorLo) + v.Height - r.Depth, m.LevelHeight(w.FloorLo) + w.Z1, kEps);
            }
            if (low) MessageDlg("壁の下端より低いです", mtError, {mbOK});
            else r.Z1 = r.Z2 = v.Height;
        }
    }
    r.Flags = r.Flags & ~kFlagSelected;
    m.Hagara[K] = r;
    return ok ? crModelChanged : crRedraw;
}

uint8_t PostDetail(TEditorServices& Form, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    TKisoTukaRec r = m.KisoTuka[K];
    TPostInputValues v;
    v.Kind = r.Attr9;
    // The offsets are measured from the reference point and replace each other, they do not add
    // up. With the reference at X 1000 and the post at 1100 the page shows 100; typing 50 puts the
    // post at 1050.
    v.MoveX = r.Pos.X - r.AttrPoint.X;
    v.MoveY = r.Pos.Y - r.AttrPoint.Y;
    v.Member = {r.MatCode1, r.MatCode2, r.MatCode3, r.Width, r.Depth};
    const bool ok = panel->ReadPstInp(PanelCallAtCursor(Form, "基礎束の詳細変更", false), v);
    r = m.KisoTuka[K];
    if (ok) {
        r.Pos = {r.AttrPoint.X + v.MoveX, r.AttrPoint.Y + v.MoveY};
        r.Attr9 = v.Kind;
        r.MatCode1 = v.Member.Material, r.MatCode2 = v.Member.WidthCode, r.MatCode3 = v.Member.HeightCode;
        // Here the lengths come from the page itself, not from the size sheets as in WriteSection.
        r.Width = v.Member.Width;
        r.Depth = v.Member.Height;
    }
    r.Mark = 0;
    m.KisoTuka[K] = r;
    return ok ? crModelChanged : crRedraw;
}

// The plan width of a fascia square to the slope of its roof body, when the
// body's eave side shows it so; the board's width otherwise.
double FasciaPlanWidth(BuildingModel& Building, const TRoofBoardRec& B, double W) {
    const BuildingModel& m = Building;
    // The way leads from the board to its roof face and from there to the eave line and the roof
    // body. If one of them is missing, the board's own width is the result.
    const int32_t face = FindRoofFace(m, RoofMemberCategory(35), B.FaceNo);
    if (face < 1) return W;
    const TRoofFaceRec f = m.RoofFaces[face];
    const int32_t keta = FindKeta(m, f.KetaID), body = FindRoofBody(m, f.RoofBodyID);
    if (keta < 1 || body < 1) return W;
    const TRoofBodyRec rb = m.RoofBodies[body];
    // A flag on the body settles the mode, and 4096 wins if both are set. Only without a flag is
    // the mode worked out from the eave end shape.
    const Byte mode = (rb.Flags & 4096) ? 0 : (rb.Flags & 8192) ? 1 : GetKetaSideMode(m, rb.EaveEndShape, keta);
    if (mode != 0) return W;
    const double p = rb.SlopeNum / 100, q = rb.SlopeDen / 100;
    const double l = std::hypot(p, q);
    // Scales the width by the cosine of the slope. With slope values of 300 and 400, p is 3, q is
    // 4 and l is 5, so a width of 50 becomes 40. When both values are 0 there is no slope to
    // divide by and the width stays.
    return l > 0 ? W * q / l : W;
}

// Changes the section of a fascia or gable board through the roof panel. The early exits clear the
// mark and ask for a redraw, because the pick has already marked the board.
uint8_t BoardDetail(TEditorServices& Form, TOpeType Op, int32_t K) {
    BuildingModel& m = Form.Building();
    auto unmark = [&] {
        TRoofBoardRec r = m.RoofBoards[K];
        r.Mark = 0;
        m.RoofBoards[K] = r;
    };
    // The roof option panel's pages come with the roof placement.
    try {
        // Called only to find out whether the service is there; the result is not needed.
        ModelRoofEngine();
    } catch (const EServiceNotAvailable& e) {
        unmark();
        MessageDlg(e.Message(), mtError, {mbOK});
        return crRedraw;
    }
    TTF301Reader* roof = Form.RoofPanel();
    if (!roof) {
        unmark();
        return crRedraw;
    }
    const bool fascia = Op == cOpNose_Dtl;
    TRoofBoardRec r = m.RoofBoards[K];
    TRoofBoardInputValues v;
    v.Section.Material = r.MaterialCode;
    v.Section.WidthCode = r.WidthCode;
    v.Section.HeightCode = r.DepthCode;
    v.Section.Width = r.Thickness;
    v.Section.Height = r.Depth;
    const TPanelCall call = PanelCallAtCursor(Form, fascia ? "鼻隠し詳細変更" : "破風詳細変更", false);
    const bool ok = fascia ? roof->ReadNoseInp(call, v) : roof->ReadGablInp(call, v);
    r = m.RoofBoards[K];
    r.Mark = 0;
    if (ok) {
        r.MaterialCode = v.Section.Material;
        r.WidthCode = v.Section.WidthCode;
        r.DepthCode = v.Section.HeightCode;
        r.Thickness = v.Section.Width;
        r.Depth = v.Section.Height;
        // The record passed along already has its new values, and its face number leads to the
        // roof slope. A gable board has no such correction and takes the section width as it is.
        r.Width = fascia ? FasciaPlanWidth(Form.Building(), r, v.Section.Width) : v.Section.Width;
    }
    m.RoofBoards[K] = r;
    return ok ? crModelChanged : crRedraw;
}

uint8_t MatDetail(TEditorServices& Form, int32_t K) {
    BuildingModel& m = Form.Building();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    const TBetaKisoRec r = m.BetaKiso[K];
    TMatFoundationValues v;
    v.Fugo = r.Name.str();
    v.Concrete = r.Attr30;
    v.Depth = r.ZTop;
    // The record stores the underside as a negative offset, the page shows a positive thickness:
    // -150 appears as 150.
    v.Thickness = -r.ZBottomAdd;
    v.TopCover = r.Attr50;
    v.BottomCover = r.Attr58;
    // The four slots hold the bars in the order X centre, Y centre, X edge, Y edge, each with its
    // code and pitch.
    const TBetaKisoCode xc = r.Codes.get(0), yc = r.Codes.get(1), xe = r.Codes.get(2), ye = r.Codes.get(3);
    v.XCentreBar = xc.Code, v.XCentrePitch = xc.Value;
    v.YCentreBar = yc.Code, v.YCentrePitch = yc.Value;
    v.XEdgeBar = xe.Code, v.XEdgePitch = xe.Value;
    v.YEdgeBar = ye.Code, v.YEdgePitch = ye.Value;
    v.LiveLoad = r.Attr114 != 0;
    v.Use = r.Attr115;
    const bool ok = panel->ReadFnbInp(PanelCallAtCursor(Form, "ベタ基礎の変更", false), v);
    TBetaKisoRec n = m.BetaKiso[K];
    if (ok) {
        // The record is built entirely anew from the page. Only the two corner points, the ID and
        // the flags are carried over, so a further field that should survive a change has to be
        // copied here as well.
        TBetaKisoRec page = MatFoundationRecord(v, n.P1, n.P2);
        page.ID = n.ID;
        page.Flags = n.Flags;
        n = page;
    }
    n.Mark = 0;
    m.BetaKiso[K] = n;
    return ok ? crModelChanged : crRedraw;
}

// Turns the pick into a table index, or 0 if it is out of range. Joists, ledgers and roof boards
// are picked by OfsID, the others already by index, matching what PickDetail returns. The default
// covers studs, receivers and copings, which share the Hagara table.
int32_t DetailIndex(BuildingModel& Building, TDetailKind K, Integer Pick) {
    BuildingModel& m = Building;
    switch (K) {
        case TDetailKind::Joist: return IndexOf(m, Pick, kBaseJoist, m.Joists.Count());
        case TDetailKind::Ledger: return IndexOf(m, Pick, kBaseJoistLedger, m.JoistLedgers.Count());
        case TDetailKind::Opening: return Pick >= 1 && Pick <= m.Openings.Count() ? Pick : 0;
        case TDetailKind::Post: return Pick >= 1 && Pick <= m.KisoTuka.Count() ? Pick : 0;
        case TDetailKind::Mat: return Pick >= 1 && Pick <= m.BetaKiso.Count() ? Pick : 0;
        case TDetailKind::Board: return IndexOf(m, Pick, kBaseRoofBoard, m.RoofBoards.Count());
        default: return Pick >= 1 && Pick <= m.Hagara.Count() ? Pick : 0;
    }
}

// Marks the picked record so that it shows as selected while its page is open. MarkAndDraw wants
// the OfsID in Pick, the other branches use the table index I. The functions that open the pages
// take the mark off again.
void MarkDetail(TEditorServices& Form, TQPaintBox* Box, TDetailKind K, int32_t I, Integer Pick) {
    BuildingModel& m = Form.Building();
    switch (K) {
        case TDetailKind::Joist:
        case TDetailKind::Ledger:
        case TDetailKind::Board: MarkAndDraw(Form, Box, Pick, 1); break;
        case TDetailKind::Opening: {
            TOpeningRec r = m.Openings[I];
            r.Flags = r.Flags | kFlagSelected;
            m.Openings[I] = r;
            break;
        }
        case TDetailKind::Post: {
            TKisoTukaRec r = m.KisoTuka[I];
            r.Mark = 1;
            m.KisoTuka[I] = r;
            break;
        }
        case TDetailKind::Mat: {
            TBetaKisoRec r = m.BetaKiso[I];
            r.Mark = 1;
            m.BetaKiso[I] = r;
            break;
        }
        default: {
            THagaraRec r = m.Hagara[I];
            r.Flags = r.Flags | kFlagSelected;
            m.Hagara[I] = r;
            break;
        }
    }
}

// Finds the element under the click for the kinds kept in record tables. The result is an OfsID
// for the first three kinds and a table index for the rest; DetailIndex has to read it the same
// way.
Integer PickDetail(TEditorServices& Form, TDetailKind K, TOpeType Op, const TPoint2D& P, uint8_t Floor,
                   TStringList& List) {
    const double dist = Form.PickDistance();
    TKindSet32 kinds;
    switch (K) {
        case TDetailKind::Joist:
        case TDetailKind::Ledger:
        case TDetailKind::Board: {
            std::vector<Byte> k = {static_cast<Byte>(Form.OpElementKind())};
            if (Op == cOpJist_Dtl) k.push_back(132);
            Byte end = 0;
            return PickElementAt(Form.Building(), true, true, P, dist, k, end, &List, nullptr, false);
        }
        case TDetailKind::Opening:
            return FindNearest_Openings(Form.Building(), P, Floor, &List, dist);
        case TDetailKind::Post:
            return FindNearest_FoundationPosts(Form.Building(), P, dist);
        case TDetailKind::Mat:
            return FindNearest_MatFoundations(Form.Building(), P, dist);
        case TDetailKind::Stud: kinds.set(0), kinds.set(5); break;
        case TDetailKind::Receiver: kinds.set(4), kinds.set(8); break;
        // Only copings reach this branch, as the list kinds are picked elsewhere.
        default: kinds.set(19); break;
    }
    return FindNearest_Hagara(Form.Building(), P, kinds, 0, dist, &List);
}

}  // namespace

// Runs pick, mark and page for the detail changes of all kinds. Record tables count from 1 and use
// 0 for no pick; the lists count from 0, so there 0 is a real item. That is why most steps come in
// two versions.
uint8_t Cmd_DetailChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t&) {
    const TDetailKind kind = DetailKindOf(Op);
    if (kind == TDetailKind::None) return crNothing;
    const bool list = IsListKind(kind);
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1 || TStepFields(V).PointCount != 0) return crNothing;
        if (list) {
            const TModelObjects& l = Form.Building().Lists;
            const double dist = Form.PickDistance();
            if (kind == TDetailKind::Kiso) {
                // Foundations are picked as members: their OfsID names a list index from 1.
                TStringList candidates;
                Byte end = 0;
                const Integer found =
                    PickElementAt(Form.Building(), true, true, p, dist, {static_cast<Byte>(Form.OpElementKind())}, end,
                                  &candidates, nullptr, false);
                if (found > 0) {
                    // Base + 1 names the first foundation and becomes index 0.
                    V.Pick1 = ResolveMemberId(Form.Building(), found) - OfsBaseValue(kBaseKiso) - 1;
                    Form.PostCommandEvent(ceIndexPicked);
                    return crNothing;
                }
                // Nothing was hit directly, so the candidates are offered with a throwaway target
                // and Pick1 stays as it is. The user's choice arrives later in PickTag.
                int32_t tag = 0;
                PostPickOrOfferCandidates(Form, 0, candidates, tag, false);
                return crNothing;
            }
            // Only what the plan shows is picked: an adjustment on another
            // storey's beam at the same place is not.
            const int32_t i = kind == TDetailKind::LoadPos    ? AdjstPosFindNear(l.AdjstPos, p, dist)
                              : kind == TDetailKind::LoadLine ? AdjstLineFindNear(l.AdjstLine, p, dist)
                              : kind == TDetailKind::LoadFace ? PolygonAt(l.AdjstFace, p, Floor)
                                                              : PolygonAt(l.FlplBeamLoad, p, Floor);
            // A miss leaves Pick1 alone, since -1 must not get into the later steps as a pick.
            if (i < 0) return crNothing;
            V.Pick1 = i;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        }
        TStringList candidates;
        const Integer found = PickDetail(Form, kind, Op, p, Floor, candidates);
        V.Pick1 = found > 0 ? found : 0;
        return PostPickOrOfferCandidates(Form, found, candidates, V.Pick1, false);
    }
    switch (Event) {
        case ceCandidatePicked:
            // A foundation chosen from the candidates also comes as an OfsID and needs the same
            // conversion as a direct hit.
            V.Pick1 = kind == TDetailKind::Kiso
                          ? ResolveMemberId(Form.Building(), V.PickTag) - OfsBaseValue(kBaseKiso) - 1
                          : V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (list) {
                if (V.Pick1 < 0 || V.Pick1 >= ListCount(Form.Building(), kind)) return crNothing;
                SetListMark(Form.Building(), kind, V.Pick1, true);
            } else {
                const int32_t k = DetailIndex(Form.Building(), kind, V.Pick1);
                if (k < 1) return crNothing;
                MarkDetail(Form, Box, kind, k, V.Pick1);
            }
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm: {
            if (list) {
                // Tested again, because the confirm is an event of its own and the list may have
                // changed since the pick.
                if (V.Pick1 < 0 || V.Pick1 >= ListCount(Form.Building(), kind)) return crNothing;
                return ListDetail(Form, kind, V.Pick1);
            }
            const int32_t k = DetailIndex(Form.Building(), kind, V.Pick1);
            if (k < 1) return crNothing;
            switch (kind) {
                case TDetailKind::Joist:
                case TDetailKind::Ledger: return JoistDetail(Form, V, Op, k);
                case TDetailKind::Opening: return OpeningDetailChange(Form, V, k, DialogModeOf(V));
                case TDetailKind::Stud: return StudDetail(Form, V, k);
                case TDetailKind::Receiver: return ReceiverDetail(Form, V, k);
                case TDetailKind::Post: return PostDetail(Form, k);
                case TDetailKind::Mat: return MatDetail(Form, k);
                case TDetailKind::Board: return BoardDetail(Form, Op, k);
                // Copings are the only kind left here: the list kinds have returned above and the
                // others have their own case.
                default: return CopingDetail(Form, Box, V, k);
            }
        }
        default: return crNothing;
    }
}

// Files each handler under a text key. The key is independent of the function's name in the code,
// so it has to stay the same when a handler is renamed.
void InstallDetailChangeCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_ColumnDetail", Cmd_ColumnDetail);
    Table.Install("Cmd_MaterialSizeChange", Cmd_MaterialSizeChange);
    Table.Install("Cmd_AttributeChange", Cmd_AttributeChange);
    Table.Install("Cmd_DetailChange", Cmd_DetailChange);
}
