#include "commands/selection/object_select.h"

#include <functional>
#include <memory>
#include <vector>

#include "commands/selection/single_member_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/operations/step_fields.h"
#include "drawing/params/draw_params.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/roof_upkeep.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/rect_select.h"
#include "model/picking/selection_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

struct TObjectKind {
    const char* Name;
    Byte Kind;
    TOpeType Detail, Bulk, Delete;
    bool SingleDrawing;
};

constexpr TObjectKind kKinds[cObjectKindCount] = {
    {"土台", kKindSill, cOpBase_Dtl, cOpBase_ChgA, cOpBase_Del, true},
    {"大引き", kKindSleeper, cOpPull_Dtl, cOpPull_ChgA, cOpPull_Del, true},
    {"梁", kKindBeam, cOpBeam_Dtl, cOpBeam_ChgA, cOpBeam_Del, true},
    {"棟木", kKindMunagi, cOpMune_Chg, cOpMune_ChgA, cOpMune_Del, true},
    {"母屋", kKindMoya, cOpMoya_Chg, cOpMoya_ChgA, cOpMoya_Del, true},
    {"隅木", kKindSumigi, cOpSumi_Chg, cOpSumi_ChgA, cOpSumi_Del, true},
    {"谷木", kKindTanigi, cOpTani_Chg, cOpTani_ChgA, cOpTani_Del, true},
    {"登り梁", kKindNoboriBari, cOpClim_Chg, cOpClim_ChgA, cOpClim_Del, true},
    {"柱", kKindColumn, cOpColm_Dtl, cOpColm_ChgA, cOpColm_Del1, true},
    {"小屋束", kKindTuka, cOpTuka_Chg, cOpTuka_ChgA, cOpTuka_Del, true},
    {"壁", kKindWall, cOpWall_Dtl, cOpWall_ChgA, cOpWall_Del, false},
    {"雑壁", kKindWall, cOpWall_Dtl, cOpWall_ChgA1, cOpWall_Del, false},
    {"妻壁", kKindWall, cOpWall_Dtl, cOpWall_ChgA2, cOpWall_Del, false},
};

// Picks take the kinds in this order.
const std::vector<Byte> kPickKinds = {88, 89, 2, 17, 18, 19, 20, 21, 1, 15, 3};

const TElementKindSet& SelectableKindSet() {
    static const TElementKindSet set{1, 2, 3, 15, 17, 18, 19, 20, 21, 88, 89};
    return set;
}

constexpr const char* kSelectableKindText = "土台,大引き,梁,棟木,母屋,隅木,谷木,登り梁,柱,小屋束,壁";

int32_t& Target(TInpVar& V) { return V.Pick1; }
int32_t& Choice(TInpVar& V) { return V.Pick2; }
uint8_t& AutoDetail(TInpVar& V) { return V.Flag3; }

int KindIndexOfIndex(BuildingModel& Building, Integer OfsIndex) {
    const int base = OfsBaseOf(OfsIndex);
    // The row of the kind in the selection list; roof members and walls by their kind or type.
    switch (base) {
        case kBaseSill: return 0;
        case kBaseSleeper: return 1;
        case kBaseBeam: return 2;
        case kBaseColumn: return 8;
        case kBaseTuka: return 9;
        case kBaseRosu: {
            TBuzaiInfoRec info{};
            FillMemberInfo(Building, OfsIndex, info);
            return info.Kind >= kKindMunagi && info.Kind <= kKindNoboriBari ? 3 + (info.Kind - kKindMunagi) : -1;
        }
        case kBaseWall: {
            const BuildingModel& m = Building;
            const Integer i = OfsIndex - OfsBaseValue(kBaseWall);
            if (i < 1 || i > m.Walls.Count()) return -1;
            const Byte type = m.Walls[i].WallType;
            if (type <= 1) return 10;
            if (type == 5) return 12;
            if (type <= 9) return 11;
            return -1;
        }
        default: return -1;
    }
}

// The selected members (element indices) of the selectable kinds.
std::vector<Integer> SelectedIndices(const BuildingModel& Building) {
    TStringList list;
    ListElementsOfKindsByMark(Building, SelectableKindSet(), &list, 1);
    std::vector<Integer> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(static_cast<Integer>(list.Objects(i)));
    return out;
}

void ClearSelectionOfKind(BuildingModel& Building, int K) {
    switch (K) {
        case 0:
            ClearSelect_Sills(Building);
            break;
        case 1:
            ClearSelect_Sleepers(Building);
            break;
        case 2:
            ClearSelect_Beams(Building);
            break;
        case 8:
            ClearSelect_Columns(Building);
            break;
        case 9:
            ClearTukaMarks(Building);
            break;
        case 10:
        case 11:
        case 12:
            ClearSelect_Walls(Building);
            break;
        default:
            ClearRosuMarks(Building);
            break;
    }
}

void OpenDetailForPicked(TEditorServices& Form, TInpVar& V) {
    V.Step = 1;
    Choice(V) = ObjectKindIndex(Form.Building(), Target(V));
    Form.PostCommandEvent(ceIndexPicked);
}

uint8_t PickAt(TEditorServices& Form, const TPoint2D& P, bool DoubleClick, TInpVar& V) {
    V.Step = 0;
    if (!DoubleClick) AutoDetail(V) = 0;
    TStringList list;
    Byte end = 0;
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), kPickKinds, end, &list, nullptr, false);
    if (found < 1) {
        if (!DoubleClick && list.Count() > 0) PostPickOrOfferCandidates(Form, 0, list, Target(V), true);
        return crNothing;
    }
    if (!DoubleClick) {
        Target(V) = found;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    const std::vector<Integer> selected = SelectedIndices(Form.Building());
    if (selected.empty()) {
        AutoDetail(V) = 1;
        Target(V) = found;
        Form.PostCommandEvent(ceIndexPicked);
    } else if (selected.size() == 1 && selected.front() == ResolveMemberId(Form.Building(), found)) {
        Target(V) = found;
        OpenDetailForPicked(Form, V);
    }
    return crNothing;
}

uint8_t ContextMenu(TEditorServices& Form, TInpVar& V) {
    AutoDetail(V) = 0;
    const std::array<int32_t, cObjectKindCount> counts = CountSelectedByKind(Form.Building());
    int kinds = 0, k = -1;
    for (int i = 0; i < cObjectKindCount; ++i)
        if (counts[static_cast<size_t>(i)] > 0) ++kinds, k = i;
    std::vector<TCandidate> menu;
    auto line = [&](const std::string& Caption, int32_t Number) { menu.push_back({Caption + ",0,1,0", Number}); };
    if (kinds == 1) {
        line(std::string(kKinds[k].Name) + "【詳細変更】", k);
        if (counts[static_cast<size_t>(k)] == 1 && kKinds[k].SingleDrawing)
            line(std::string(kKinds[k].Name) + "【単品加工図】", k + 100);
        line("-", 0);
    }
    line("削除", -1);
    Form.ShowCandidateMenu(menu, true);
    V.Step = 1;
    return crNothing;
}

// Runs another command's handler on a fresh step state with the confirm
// event; NotAvailable is set when that command has no handler.
uint8_t RunOn(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, Byte Kind, TShiftState Shift, bool& NotAvailable,
              const std::function<void(TInpVar&)>& Preset = nullptr) {
    TInpVar fresh(Form.GetCanvas(), Box);
    if (Preset) Preset(fresh);
    uint8_t shown = 0;
    const uint8_t r = Form.RunOperation(Op, Kind, ceConfirm, Shift, fresh, shown);
    if (r == TEditorServices::cRunNotAvailable) {
        NotAvailable = true;
        return crNothing;
    }
    return r;
}

// The one selected member of a kind index (element index), 0 when none.
Integer SelectedOfKind(BuildingModel& Building, int K) {
    for (Integer i : SelectedIndices(Building))
        if (KindIndexOfIndex(Building, i) == K) return i;
    return 0;
}

uint8_t MenuAction(TEditorServices& Form, TQPaintBox* Box, TShiftState Shift, TInpVar& V) {
    bool changed = false, notAvailable = false;
    const int32_t choice = Choice(V);
    auto note = [&](uint8_t R) {
        if (R == crModelChanged) changed = true;
    };
    const std::array<int32_t, cObjectKindCount> counts = CountSelectedByKind(Form.Building());
    if (choice == -1) {
        static constexpr int kOrder[] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7};
        for (int k : kOrder)
            if (counts[static_cast<size_t>(k)] > 0)
                note(RunOn(Form, Box, kKinds[k].Delete, kKinds[k].Kind, Shift, notAvailable));
        if (counts[10] + counts[11] + counts[12] > 0)
            note(RunOn(Form, Box, cOpWall_Del, kKindWall, Shift, notAvailable));
    } else if (choice >= 100) {
        const int k = choice - 100;
        const Integer index = k < cObjectKindCount ? SelectedOfKind(Form.Building(), k) : 0;
        if (index > 0) {
            TBuzaiInfoRec info{};
            FillMemberInfo(Form.Building(), index, info);
            const Integer id = info.OfsID;
            RunOn(Form, Box, cOpZumen_SingleT, kKinds[k].Kind, Shift, notAvailable,
                  [id](TInpVar& S) { SingleMemberTarget(S) = id; });
        }
    } else if (choice >= 0 && choice < cObjectKindCount) {
        const int k = choice;
        const int32_t n = counts[static_cast<size_t>(k)];
        if (n == 1) {
            const Integer index = SelectedOfKind(Form.Building(), k);
            TBuzaiInfoRec info{};
            FillMemberInfo(Form.Building(), index, info);
            const bool wall = k >= 10;
            const Integer wallIndex = index - OfsBaseValue(kBaseWall);
            const Integer id = info.OfsID;
            const uint8_t r = RunOn(Form, Box, kKinds[k].Detail, kKinds[k].Kind, Shift, notAvailable, [&](TInpVar& S) {
                S.Pick1 = wall ? wallIndex : id;
                // The target is preset by the selection.
                S.Flag5 = 1;
                if (wall) {
                    const TWallRec w = Form.Building().Walls[wallIndex];
                    S.Pt1 = w.P1;
                    S.Pt2 = w.P2;
                }
            });
            note(r);
            if (r == crModelChanged) ClearSelectionOfKind(Form.Building(), k);
        } else if (n >= 2) {
            note(RunOn(Form, Box, kKinds[k].Bulk, kKinds[k].Kind, Shift, notAvailable));
        }
    }
    if (notAvailable) MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
    if (changed) {
        V.Step = 0;
        return crModelChanged;
    }
    Form.PostCommandEvent(cObjectSelectClear);
    return crNothing;
}

void ClearSelection(TEditorServices& Form, TQPaintBox* Box) {
    const std::vector<Integer> selected = SelectedIndices(Form.Building());
    WithPlanCanvas(Form, Box, [&](const TDrawParam* P, TExCanvas* C) {
        for (Integer i : selected) {
            if (C) MarkElementOfIndex(Form.Building(), true, i, 0, P, C);
            else MarkElementOfIndexNoRedraw(Form.Building(), i, 0);
        }
    });
}

}  // namespace

int ObjectKindIndex(BuildingModel& Building, int32_t OfsId) {
    return OfsId < 1 ? -1 : KindIndexOfIndex(Building, ResolveMemberId(Building, OfsId));
}

std::array<int32_t, cObjectKindCount> CountSelectedByKind(BuildingModel& Building) {
    std::array<int32_t, cObjectKindCount> counts{};
    for (Integer i : SelectedIndices(Building)) {
        const int k = KindIndexOfIndex(Building, i);
        if (k >= 0) ++counts[static_cast<size_t>(k)];
    }
    return counts;
}

uint8_t Cmd_ObjectSelect(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t, TInpVar& V, uint8_t&) {
    if (Event == ceTitleRequest) {
        StepTitleText(V) = Op == cOpBuzaiSelect ? cObjectSelectTitle : "";
        return crNothing;
    }
    if (Event == cePromptRequest) {
        StepPromptText(V) = std::string("変更・削除する[") + kSelectableKindText +
                            "]を選択後、右クリック（Delｷｰ:選択部材削除　Esc:選択全解除）";
        return crNothing;
    }
    if (Op != cOpBuzaiSelect) return crNothing;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        if (Event != ceRelease) return crNothing;
        switch (code) {
            case 1: return PickAt(Form, p, false, V);
            case 17: return PickAt(Form, p, true, V);
            case 3: return ContextMenu(Form, V);
            case 5: {
                AutoDetail(V) = 0;
                const TDragBox b = RoundedDragBox(*Box);
                WithPlanCanvas(Form, Box, [&](const TDrawParam* P, TExCanvas* C) {
                    SelectElementsInRect(Form.Building(), SelectableKindSet(), {b.X1, b.Y1}, {b.X2, b.Y2}, P, C);
                });
                return crNothing;
            }
            default: return crNothing;
        }
    }
    switch (Event) {
        case ceCandidatePicked:
            if (V.Step == 0) Target(V) = StepPickedCandidate(V);
            else Choice(V) = StepPickedCandidate(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (V.Step == 1) return MenuAction(Form, Box, Shift, V);
            const Integer id = Target(V);
            if (id < 1 || ObjectKindIndex(Form.Building(), id) < 0) return crNothing;
            const Byte mark = IsElementMarked(Form.Building(), id) == 1 ? 0 : 1;
            WithPlanCanvas(Form, Box, [&](const TDrawParam* P, TExCanvas* C) {
                if (C) MarkElement(Form.Building(), true, id, mark, P, C);
                else MarkElementNoRedraw(Form.Building(), id, mark);
            });
            if (AutoDetail(V)) OpenDetailForPicked(Form, V);
            return crNothing;
        }
        case cObjectSelectClear: ClearSelection(Form, Box); return crNothing;
        // Esc resets the command and leaving it ends it: no selection stays.
        case ceStart:
        case ceEnd: ClearSelection(Form, Box); return crNothing;
        case ceDeleteKey:
            if (SelectedIndices(Form.Building()).empty()) return crNothing;
            V.Step = 1;
            Choice(V) = -1;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        default: return crNothing;
    }
}
