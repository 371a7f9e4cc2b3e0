/*
 * Changes members already in the model: material or depth of a marked group, gable wall numbers,
 * joist doubling, joist and ledger heights, and detail pages. The handlers run as chains of
 * events: a release picks an element into Pick1, a candidate choice replaces it with PickTag,
 * ceIndexPicked checks or marks it and ceConfirm applies the change. The group command collects
 * marks until it is confirmed, while Cmd_AttributeChange and Cmd_DetailChange post ceConfirm
 * themselves after one pick. Records are copied out of their tables, changed and stored back, and
 * read again after a dialog or marking call.
 */
#include "commands/detail_change_commands.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "commands/command_support.h"
#include "core/input_state.h"
#include "core/master_catalogue.h"
#include "core/numeric_helpers.h"
#include "core/panel_readers.h"
#include "core/point_helpers.h"
#include "core/segment_overlap.h"
#include "core/step_fields.h"
#include "drawing/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_bases.h"
#include "model/access/grid_crossings.h"
#include "model/edits/edit_follow_up.h"
#include "model/edits/member_deletion.h"
#include "model/edits/member_end_lists.h"
#include "model/generation/column_heights.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/rect_selection_attrs.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "core/material_masters.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/types.h"

namespace {

constexpr double kEps = 1e-4;
// Walls, openings and Hagara records are selected through this bit of Flags, whose other bits must
// be kept; columns, beams, sills, sleepers and joists use Mark instead.
constexpr Cardinal kFlagSelected = 2;

// The length a size code of a master sheet names (sheet 1 widths, 2 depths).
double LengthOfCode(int Sheet, Integer Code) {
    // Without master sheets each code measures 0. Otherwise the length is parsed from the code's
    // name, so the code stays the source and Width or Depth follows it.
    if (!gMastSet) return 0;
    return static_cast<double>(StrToInner100(gMastSet->GetSheet(Sheet).GetNameOfCode(Code)));
}

void DrawMarked(TEditorServices& Form, TQPaintBox* Box, Integer OfsId, Byte Mark) {
    TCanvas* c = Form.GetCanvas();
    if (!c || !Box) {
        MarkElementNoRedraw(OfsId, Mark);
        return;
    }
    TDrawParam p{};
    Form.GetDrawParams(p);
    TVCLCanvas ex(c, Box);
    MarkElement(true, OfsId, Mark, &p, &ex);
}

// Target must not keep an old hit, so a miss writes 0, which the index checks reject later. The
// list collects the elements under the pointer for the case where the user has to choose.
uint8_t PickKinds(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds, int32_t& Target) {
    TStringList list;
    Byte end = 0;
    const Integer found = PickElementAt(true, true, P, Form.PickDistance(), Kinds, end, &list, nullptr, false);
    Target = found > 0 ? found : 0;
    return PostPickOrOfferCandidates(Form, found, list, Target, false);
}

// The record index of an OfsID of a table base; 0 when outside the table.
int32_t IndexOf(Integer Id, int Base, int32_t Count) {
    // Ids carry a base value per table: with base 1000 and 20 records, a resolved id of 1012 gives
    // index 12 and 1021 gives 0.
    if (Id < 1) return 0;
    const Integer k = ResolveMemberId(Id) - OfsBaseValue(Base);
    return k >= 1 && k <= Count ? k : 0;
}

TPanelCall CallWithLengths(TEditorServices& Form, const std::string& Caption, uint8_t Mode, Integer OfsId) {
    TPanelCall call = PanelCallAtCursor(Form, Caption, false);
    call.Mode = Mode;
    TStringList lengths;
    try {
        ListMemberLengthInfo(OfsId, lengths);
    } catch (const EServiceNotAvailable&) {
        // Until the machining data is there the page shows no length lines.
    }
    for (int i = 0; i < lengths.Count(); ++i) call.PropertyLines.push_back(lengths.Strings(i));
    return call;
}

// A DialogMode of 0 counts as not set and opens the page modally.
uint8_t DialogModeOf(TInpVar& V) {
    const uint8_t mode = TStepFields(V).DialogMode;
    return mode == 0 ? cPanelModeModal : mode;
}

// ---------------------------------------------------------------- material and depth

struct TSizeOp {
    int Table;  // 0 columns, 1 beams, 2 sills, 3 sleepers
    bool Depth;
    const char* Prefix;
};

// S is filled only when the result is true; a false result sends cOpWall_TmNam down the gable wall
// branch and ends the other operations.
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

// The order must match TSizeOp::Table and the switches that read it.
constexpr int kTableBases[4] = {kBaseColumn, kBaseBeam, kBaseSill, kBaseSleeper};

template <class Table>
bool AnyMarked(const Table& T) {
    for (int32_t i = 1; i <= T.Count(); ++i)
        if (T[i].Mark == 1) return true;
    return false;
}

bool AnyMarkedOf(int Table) {
    BuildingModel& m = Model();
    switch (Table) {
        case 0: return AnyMarked(m.Columns);
        case 1: return AnyMarked(m.Beams);
        case 2: return AnyMarked(m.Sills);
        default: return AnyMarked(m.Sleepers);
    }
}

// Clearing Mark takes the record out of the selection; r is a copy, so the caller has to store it
// back.
template <class R>
void SetMaterial(R& r, Integer Code) {
    r.MatCode1 = Code;
    r.Mark = 0;
}

// Nothing is asked when no member is marked. Cancelling the panel leaves the marks, so the same
// group can be confirmed again.
uint8_t ApplySize(TEditorServices& Form, const TSizeOp& S) {
    if (!AnyMarkedOf(S.Table)) return crNothing;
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
    if (!panel->ReadZaisyuChg(PanelCallAtCursor(Form, caption, false), v)) return crNothing;
    BuildingModel& m = Model();
    bool changed = false;
    const double depth = S.Depth ? LengthOfCode(2, v.Value) : 0;
    // Sills and sleepers share TSillRec, so one pass serves both; Base keeps their ids apart when
    // the joints are decided again.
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
            // The old depth has to be taken before it is overwritten, because the joint update
            // needs both. From 120 to 150 the end joints are decided again; from 120 to 120 just
            // the code, depth and mark are written.
            const double old = r.Depth;
            r.MatCode3 = v.Value;
            r.Depth = depth;
            r.Mark = 0;
            t[i] = r;
            if (!EqualEps(old, depth, kEps)) RedecideMemberEndJoints(OfsBaseValue(Base) + r.ID, old, depth);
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
                // Called while the beam still stands in the table with its old depth. The record
                // is then read again, so that anything this call changed in it is not overwritten
                // by the stale copy.
                AdjustColumnsAtMemberEnds(id);
                r = m.Beams[i];
                const double old = r.Depth;
                r.MatCode3 = v.Value;
                r.Depth = depth;
                r.Mark = 0;
                m.Beams[i] = r;
                // The beam is already stored with its new depth. Where these calls take new and
                // old geometry they get the same ends, width and Z twice, as depth is what
                // differs. Unlike the joint update, they also run when the depth stays equal.
                IModelRoofEngine& roof = ModelRoofEngine();
                roof.UpdatePostsUnderMember(r.Floor, r.Line.P1, r.Line.P2, r.Width, depth, r.Z, old, r.Z,
                                            r.CutAngle1, r.CutAngle2);
                roof.UpdateRoofMemberShape(r.Floor, r.Line.P1, r.Line.P2, r.Width, depth, r.Z, r.Line.P1, r.Line.P2,
                                           r.Width, old, r.Z);
                if (!EqualEps(old, depth, kEps)) RedecideMemberEndJoints(id, old, depth);
            }
            break;
        case 2: sillPass(m.Sills, kBaseSill); break;
        default: sillPass(m.Sleepers, kBaseSleeper); break;
    }
    return changed ? crModelChanged : crNothing;
}

// Gives each selected wall the same number as its name and drops its selection bit. With nothing
// selected the panel does not open.
uint8_t ApplyGableNumbers(TEditorServices& Form) {
    BuildingModel& m = Model();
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
        w.Name.set(std::to_string(v.Number));
        w.Flags = w.Flags & ~kFlagSelected;
        m.Walls[i] = w;
    }
    return crModelChanged;
}

// Flips one element's selection. S is null for gable walls, and then Pick is a table index; for
// the sized members it is an id that IndexOf has to translate.
void TogglePick(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, const TSizeOp* S, int32_t Pick) {
    BuildingModel& m = Model();
    if (!S) {
        // Gable walls: the pick is a wall index.
        if (Pick < 1 || Pick > m.Walls.Count()) return;
        TWallRec w = m.Walls[Pick];
        // The new state is decided before DrawMarked, which may change the record; the wall is
        // then read again so that the bit is set on current data.
        const bool on = (w.Flags & kFlagSelected) == 0;
        DrawMarked(Form, Box, OfsBaseValue(kBaseWall) + w.ID, on ? 1 : 0);
        w = m.Walls[Pick];
        w.Flags = on ? (w.Flags | kFlagSelected) : (w.Flags & ~kFlagSelected);
        m.Walls[Pick] = w;
        return;
    }
    (void)Op;
    const int base = kTableBases[S->Table];
    auto toggle = [&](auto& t) {
        const int32_t k = IndexOf(Pick, base, t.Count());
        if (k < 1) return;
        const Byte mark = t[k].Mark == 1 ? 0 : 1;
        DrawMarked(Form, Box, OfsBaseValue(base) + t[k].ID, mark);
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

void MarkInBox(TEditorServices& Form, TQPaintBox* Box, uint8_t Storey, const TSizeOp* S) {
    const TDragBox b = RoundedDragBox(*Box);
    const TPoint2D c1{b.X1, b.Y1}, c2{b.X2, b.Y2};
    TDrawParam p{};
    Form.GetDrawParams(p);
    TCanvas* canvas = Form.GetCanvas();
    // params and ex are either both set or both null, and ex owns the canvas wrapper until the
    // selection call has returned.
    std::unique_ptr<TVCLCanvas> ex;
    if (canvas) ex = std::make_unique<TVCLCanvas>(canvas, Box);
    const TDrawParam* params = canvas ? &p : nullptr;
    if (!S) {
        SelectInRect_Walls(0, Storey, c1, c2, params, ex.get(), {});
        return;
    }
    switch (S->Table) {
        case 0: SelectInRect_Columns(0, Storey, c1, c2, params, ex.get()); break;
        case 1: SelectInRect_Beams(0, Storey, c1, c2, params, ex.get()); break;
        case 2: SelectInRect_Sills(0, Storey, c1, c2, params, ex.get()); break;
        default: SelectInRect_Sleepers(0, Storey, c1, c2, params, ex.get()); break;
    }
}

// ---------------------------------------------------------------- joists

TPoint2D Moved(const TPoint2D& P, double Angle, double D) { return Pt_Polar(P, Angle, D); }

// Half of W as a whole number, cut towards zero: 90 gives 45, 45 gives 22 and -91 gives -45. The
// rounding step catches halves that floating point left a hair under a whole number, which a bare
// trunc would lower by one.
double HalfWhole(double W) {
    const double h = W / 2;
    const double r = std::round(h);
    return std::fabs(h - r) <= 1e-11 ? r : std::trunc(h);
}

// Switches a joist between single and double. Without a twin it is split into two, moved half a
// width to either side of the old line; with a twin the two merge into one on the line midway
// between them. Joist types other than 0 and 3 are left alone.
uint8_t DoubleJoist(TEditorServices& Form, int32_t K, uint8_t Storey) {
    BuildingModel& m = Model();
    TJoistRec j = m.Joists[K];
    if (j.JoistType != 0 && j.JoistType != 3) return crNothing;
    const double a = Pt_Angle(j.Line.P1.X, j.Line.P1.Y, j.Line.P2.X, j.Line.P2.Y) + std::numbers::pi / 2;
    const Integer t = FindTwinJoist(K, Storey);
    if (t == 0) {
        const double d = HalfWhole(j.Width);
        // The copy takes its line from j before j itself is moved. With width 90 the centres go 45
        // to each side and end 90 apart, so the joists lie face to face.
        TJoistRec n = j;
        n.Line = {Moved(j.Line.P1, a, d), Moved(j.Line.P2, a, d)};
        n.Floor = Storey;
        n.Mark = 0;
        j.Line = {Moved(j.Line.P1, a, -d), Moved(j.Line.P2, a, -d)};
        m.Joists[K] = j;
        AddJoist(n);
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    const TJoistRec twin = m.Joists[t];
    // The twin's offset across J's line, positive in the direction a.
    const double s = std::round((twin.Line.P1.X - j.Line.P1.X) * std::cos(a) + (twin.Line.P1.Y - j.Line.P1.Y) * std::sin(a));
    // For a joist along +x at Y 0 and its twin at Y 90 the merged line runs at Y 45. HalfWhole
    // keeps the sign, so a twin on the other side pulls the line that way.
    const double d = HalfWhole(s);
    const TPoint2D p1 = Moved(j.Line.P1, a, d), p2 = Moved(j.Line.P2, a, d);
    // Both joists are compared on the middle line and the shared stretch is kept: 0 to 3000 and
    // 500 to 3500 leave 500 to 3000. Without a shared stretch the function leaves before anything
    // is written.
    const TPoint2D q1 = Pt_ProjectOnLine(p1, p2, twin.Line.P1), q2 = Pt_ProjectOnLine(p1, p2, twin.Line.P2);
    TPoint2D c1, c2;
    if (!Seg_OverlapPart(p1, p2, q1, q2, kEps, c1, c2)) return crNothing;
    j.Line = {c1, c2};
    m.Joists[K] = j;
    TJoistRec tr = m.Joists[t];
    // Deletion goes by mark, so the twin is marked just before it and j must not be. K may point
    // to another record afterwards and is not used again.
    tr.Mark = 1;
    m.Joists[t] = tr;
    DeleteMarked_Joists();
    Form.SetContinuousEnabled(true);
    return crModelChanged;
}

// Handles one joist or ledger. The mark set at picking is cleared whether or not the height is
// accepted, hence crRedraw on cancel.
uint8_t ChangeLevel(TEditorServices& Form, TOpeType Op, int32_t Pick) {
    BuildingModel& m = Model();
    TPF301Reader* panel = Form.Panel();
    if (!panel) {
        MessageDlg(cPanelMissingMessage, mtError, {mbOK});
        return crNothing;
    }
    THangerHeightValues v;
    if (Op == cOpJist_Chg) {
        const int32_t k = IndexOf(Pick, kBaseJoist, m.Joists.Count());
        if (k < 1) return crNothing;
        TJoistRec r = m.Joists[k];
        v.Current = v.Height = r.Z;
        const bool ok = panel->ReadHngChg(PanelCallAtCursor(Form, "根太の高さ変更"), v);
        // The record is read again after the dialog, so the write puts just the new height and
        // mark on top of what the table holds now.
        r = m.Joists[k];
        r.Mark = 0;
        if (ok) r.Z = v.Height;
        m.Joists[k] = r;
        return ok ? crModelChanged : crRedraw;
    }
    const int32_t k = IndexOf(Pick, kBaseJoistLedger, m.JoistLedgers.Count());
    if (k < 1) return crNothing;
    TJoistLedgerRec r = m.JoistLedgers[k];
    v.Current = v.Height = r.Z;
    const bool ok = panel->ReadHngChg(PanelCallAtCursor(Form, "根太掛の高さ変更"), v);
    r = m.JoistLedgers[k];
    r.Mark = 0;
    if (ok) r.Z = v.Height;
    m.JoistLedgers[k] = r;
    return ok ? crModelChanged : crRedraw;
}

// ---------------------------------------------------------------- detail pages

const char* JoistKindName(Byte Kind) {
    static const char* names[] = {"根太", "際根太", "ﾊﾞﾙｺﾆｰ根太", "天井根太", "面材受材"};
    return Kind <= 4 ? names[Kind] : names[0];
}

uint8_t CopingDetail(TEditorServices& Form, TQPaintBox* Box, TInpVar& V, int32_t K) {
    BuildingModel& m = Model();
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
    const bool ok = panel->ReadPage103(call, v);
    r = m.Hagara[K];
    if (ok) {
        r.MatCode1 = v.Member.Material;
        r.MatCode2 = v.Member.WidthCode;
        r.MatCode3 = v.Member.HeightCode;
        // Lengths are taken from the chosen codes, not from the panel's own width and height, so
        // code and size in the record agree.
        r.Width = LengthOfCode(1, r.MatCode2);
        r.Depth = LengthOfCode(2, r.MatCode3);
        r.Z1 = v.Height;
        // Z2 is kept one depth above Z1: height 2400 and depth 30 give 2430.
        r.Z2 = v.Height + r.Depth;
        // The angle is taken before either end moves. The start goes backwards and the end
        // forwards, so 0 to 1000 with stretches 50 and 30 becomes -50 to 1030.
        const double a = Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y);
        r.P1 = Pt_Polar(r.P1, a + std::numbers::pi, v.StartStretch);
        r.P2 = Pt_Polar(r.P2, a, v.EndStretch);
    }
    r.Flags = r.Flags & ~kFlagSelected;
    m.Hagara[K] = r;
    (void)Box;
    return ok ? crModelChanged : crRedraw;
}

template <class R>
void WriteSection(R& r, const TPanelMember& M) {
    r.MatCode1 = M.Material;
    r.MatCode2 = M.WidthCode;
    r.MatCode3 = M.HeightCode;
    r.Width = LengthOfCode(1, M.WidthCode);
    r.Depth = LengthOfCode(2, M.HeightCode);
}

uint8_t JoistDetail(TEditorServices& Form, TInpVar& V, TOpeType Op, int32_t K) {
    BuildingModel& m = Model();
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
    // rel goes in as the top height and serves as the height relative to the level found. With no
    // level it is reset to the full height and the offset is 0, so the sum written back still
    // gives the top.
    double rel = top;
    const Integer rec = NearestGridRecByHeight(storey, rel, 1, top);
    const double recOffset = rec > 0 ? static_cast<double>(m.Grids[rec].Z) : 0;
    if (rec < 1) rel = top;
    TJoistInputValues v;
    v.Level = rec;
    v.Storey = storey;
    v.Member = member;
    v.Top = rel;
    const std::string caption =
        ledger ? std::string("根太掛詳細変更") : std::string(JoistKindName(j.JoistType)) + "詳細変更";
    const Integer id = OfsBaseValue(base) + (ledger ? l.ID : j.ID);
    const TPanelCall call = CallWithLengths(Form, caption, DialogModeOf(V), id);
    const bool ok = ledger ? panel->ReadHngInp(call, v) : panel->ReadJstInp(call, v);
    if (ledger) {
        l = m.JoistLedgers[K];
        l.Mark = 0;
        if (ok) {
            WriteSection(l, v.Member);
            // The page works relative to the level, so the level's Z is added back: a level at 500
            // and a Top of 20 store 520.
            l.Z = v.Top + recOffset;
        }
        m.JoistLedgers[K] = l;
    } else {
        j = m.Joists[K];
        j.Mark = 0;
        if (ok) {
            WriteSection(j, v.Member);
            j.Z = v.Top + recOffset;
        }
        m.Joists[K] = j;
    }
    return ok ? crModelChanged : crRedraw;
}

bool IsDetailFramingOp(TOpeType Op) { return Op == cOpKasagi_Chg || Op == cOpOpen_Dtl; }

}  // namespace

// Finds the first other joist of the same type on Storey that lies directly beside the given one.
// 0 means none, an index outside the table or a joist without length, and DoubleJoist then treats
// the joist as single.
Integer FindTwinJoist(Integer Index, Byte Storey) {
    BuildingModel& m = Model();
    if (Index < 1 || Index > m.Joists.Count()) return 0;
    const TJoistRec j = m.Joists[Index];
    const TPoint2D a = j.Line.P1, b = j.Line.P2;
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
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
        // Both values are signed distances from the joist's line, as u has length 1. Equal within
        // 1 means the lines count as parallel.
        if (!EqualEps(cross1, cross2, 1)) continue;
        double limit = (k.Width + j.Width) / 2;
        const double whole = std::round(limit);
        // Widths 45 and 90 give 67.5, which is cut to 67 and widened to 68.
        limit = (std::fabs(limit - whole) <= 1e-11 ? whole : std::trunc(limit)) + 1;
        if (std::fabs(cross1) > limit) continue;
        // Positions along the joist, from 0 at P1 to len at P2. A joist that merely continues it
        // end to end is no twin: on a length of 1000, one from 1000 to 2000 is skipped.
        const double t1 = (p.X - a.X) * u.X + (p.Y - a.Y) * u.Y, t2 = (q.X - a.X) * u.X + (q.Y - a.Y) * u.Y;
        if (std::max(t1, t2) <= kEps || std::min(t1, t2) >= len - kEps) continue;
        // Their vertical ranges overlap.
        if (!(LessEps(k.Z - k.Depth, j.Z, kEps) && LessEps(j.Z - j.Depth, k.Z, kEps))) continue;
        return i;
    }
    return 0;
}

// Clicks and drag boxes build up the selection, and ceConfirm applies the change to all of it.
// When SizeOpOf answers false s stays null, which stands for gable walls in TogglePick and
// MarkInBox.
uint8_t Cmd_MaterialSizeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                               uint8_t Floor, TInpVar& V, uint8_t&) {
    TSizeOp op{};
    const bool sizes = SizeOpOf(Op, op);
    if (!sizes && Op != cOpWall_TmNam) return crNothing;
    const TSizeOp* s = sizes ? &op : nullptr;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        // Press and move events go through this call too, so that the band can follow the drag;
        // picking waits for the release.
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        if (Event != ceRelease) return crNothing;
        if (code == 5) {
            MarkInBox(Form, Box, Floor, s);
            return crNothing;
        }
        if (code != 1) return crNothing;
        V.Pick1 = 0;
        if (!s) {
            TKindSet32 gable;
            gable.set(5);
            const Integer w = FindNearest_WallsOfKind(p, Floor, gable, Form.PickDistance());
            if (w >= 1) {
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
        case ceIndexPicked: TogglePick(Form, Box, Op, s, V.Pick1); return crNothing;
        case ceConfirm: return s ? ApplySize(Form, *s) : ApplyGableNumbers(Form);
        default: return crNothing;
    }
}

// One click does the whole job: the pick is checked on ceIndexPicked, which posts ceConfirm, where
// the change is made.
uint8_t Cmd_AttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                            uint8_t Floor, TInpVar& V, uint8_t&) {
    if (Op != cOpJist_Dpl && Op != cOpJist_Chg && Op != cOpHang_Chg) return crNothing;
    const int base = Op == cOpHang_Chg ? int{kBaseJoistLedger} : int{kBaseJoist};
    BuildingModel& m = Model();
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
            if (IndexOf(V.Pick1, base, count) < 1) return crNothing;
            // Doubling leaves its pick unmarked: a merge ends in DeleteMarked_Joists, and a marked
            // pick would be deleted together with its twin.
            if (Op != cOpJist_Dpl) DrawMarked(Form, Box, V.Pick1, 1);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm: {
            if (Op == cOpJist_Dpl) {
                const int32_t k = IndexOf(V.Pick1, kBaseJoist, m.Joists.Count());
                return k >= 1 ? DoubleJoist(Form, k, Floor) : uint8_t{crNothing};
            }
            return ChangeLevel(Form, Op, V.Pick1);
        }
        default: return crNothing;
    }
}

uint8_t Cmd_DetailChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                         uint8_t Floor, TInpVar& V, uint8_t&) {
    const bool joists = Op == cOpJist_Dtl || Op == cOpHang_Dtl;
    if (!joists && !IsDetailFramingOp(Op)) return crNothing;
    BuildingModel& m = Model();
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
        if (Event != ceRelease || code != 1 || TStepFields(V).PointCount != 0) return crNothing;
        if (joists) {
            std::vector<Byte> kinds = {static_cast<Byte>(Form.OpElementKind())};
            // Joist detail accepts kind 132 as well; the pick still has to resolve into the joist
            // table to pass index().
            if (Op == cOpJist_Dtl) kinds.push_back(132);
            return PickKinds(Form, p, kinds, V.Pick1);
        }
        TStringList list;
        Integer found = 0;
        if (Op == cOpOpen_Dtl) {
            found = FindNearest_Openings(p, Floor, &list, Form.PickDistance());
        } else {
            TKindSet32 kinds;
            kinds.set(19);
            found = FindNearest_Hagara(p, kinds, 0, Form.PickDistance(), &list);
        }
        // For openings and Hagara records Pick1 holds a table index, for joists and ledgers an id;
        // index() below hides the difference.
        V.Pick1 = found > 0 ? found : 0;
        return PostPickOrOfferCandidates(Form, found, list, V.Pick1, false);
    }
    auto index = [&]() -> int32_t {
        if (Op == cOpJist_Dtl) return IndexOf(V.Pick1, kBaseJoist, m.Joists.Count());
        if (Op == cOpHang_Dtl) return IndexOf(V.Pick1, kBaseJoistLedger, m.JoistLedgers.Count());
        const int32_t count = Op == cOpOpen_Dtl ? m.Openings.Count() : m.Hagara.Count();
        return V.Pick1 >= 1 && V.Pick1 <= count ? V.Pick1 : 0;
    };
    switch (Event) {
        case ceCandidatePicked:
            V.Pick1 = V.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const int32_t k = index();
            if (k < 1) return crNothing;
            if (joists) {
                DrawMarked(Form, Box, V.Pick1, 1);
            } else if (Op == cOpOpen_Dtl) {
                TOpeningRec r = m.Openings[k];
                r.Flags = r.Flags | kFlagSelected;
                m.Openings[k] = r;
            } else {
                THagaraRec r = m.Hagara[k];
                r.Flags = r.Flags | kFlagSelected;
                m.Hagara[k] = r;
            }
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        }
        case ceConfirm: {
            // Checked again because the confirm arrives as a separate event, and the table or
            // Pick1 may differ by then.
            const int32_t k = index();
            if (k < 1) return crNothing;
            if (Op == cOpOpen_Dtl) return OpeningDetailChange(Form, V, k, DialogModeOf(V));
            return joists ? JoistDetail(Form, V, Op, k) : CopingDetail(Form, Box, V, k);
        }
        default: return crNothing;
    }
}

// The strings are the keys the handlers are installed under, so renaming a function does not
// rename its key.
void InstallDetailChangeCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_ColumnDetail", Cmd_ColumnDetail);
    Table.Install("Cmd_MaterialSizeChange", Cmd_MaterialSizeChange);
    Table.Install("Cmd_AttributeChange", Cmd_AttributeChange);
    Table.Install("Cmd_DetailChange", Cmd_DetailChange);
}
