// The plan edits of the menu that run at once: the regions of a kind on the
// current floor deleted, the section marks of a kind deleted, the framing
// timber's species changed throughout, and the wall framing commands whose
// routines are empty.

#include "calc/results/main/keisan_main.h"
#include "editor/commands/immediate_commands.h"
#include "editor/commands/sub_menu_click.h"
#include "editor/commands/timber_kind_change.h"
#include "model/edits/marked_deletion.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/generation/section_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/record_types.h"

namespace {

// A region deletion: the region kind and the input command that follows.
struct TRegionRow {
    TOpeType Op;
    uint8_t RegionKind;
    TOpeType FollowUp;
};

constexpr TRegionRow kRegionRows[] = {
    {cOpYukaOutl_Del, 3, cOpYukaOutl_Inp},
    {cOpSuiHOutl_Del, 4, cOpSuiHOutl_Inp},
    {cOpSuiH_KOutl_Del, 8, cOpSuiH_KOutl_Inp},
    {cOpKisoOutl_Del, 7, cOpKisoOutl_Inp},
};

void DeleteRegions(TSubMenuClick& M, TOpeType Op, const TRegionRow& Row) {
    TPlanEditorCore& core = M.Core();
    core.SetOperation(Op, 110);
    core.OperationStart(true);
    if (DeletePlanesByKind(Model(), core.CurrentFloor(), Row.RegionKind, 0)) M.ModelChangedTail();
    M.SwitchToFollowUp(Op, Row.FollowUp);
}

void DeleteSections(TSubMenuClick& M, TOpeType Op) {
    TPF301Reader* panel = M.PanelOrNone();
    if (!panel) return;
    M.Core().SetOperation(Op, 116);
    const TPanelCall call = M.CallAtMouse("立面図の削除");
    TSectionDeleteValues v;
    v.Marks = PlanCoreLists().Danmen.get();
    v.Kind = Op == cOpDan_Del ? cSectionFraming : Op == cOpDanM_Del ? cSectionBoards : cSectionInsulation;
    // The plan is drawn again when the operation restarts.
    if (panel->ReadDanDel(call, v) && DeleteMarked_TDanmen(Model())) {
        M.SectionMarksChangedTail();
    }
    M.ToNone();
}

void ChangeFramingSpecies(TSubMenuClick& M, TOpeType Op) {
    TPF301Reader* panel = M.PanelOrNone();
    if (!panel) return;
    TPlanEditorCore& core = M.Core();
    core.SetOperation(Op, 0);
    if (ChangeHagaraSpeciesAll(*panel, M.CallAtMouse())) {
        M.ModelChangedTail();
        core.OperationRestart();
    }
    M.ToNone();
}

}  // namespace

void InstallPlanEditCommands(TImmediateCommandTable& Table) {
    for (const TRegionRow& row : kRegionRows)
        Table.Install({row.Op}, [&row](TSubMenuClick& M, TOpeType Op) { DeleteRegions(M, Op, row); });
    Table.Install({cOpDan_Del, cOpDanM_Del, cOpDanD_Del}, DeleteSections);
    Table.Install({cOpHagara_ZaiChg}, ChangeFramingSpecies);
    // Empty routines: the wall framing layout only ends the operation.
    Table.Install({cOpWallHagara_Auto}, [](TSubMenuClick& M, TOpeType) { M.ToNone(); });
    Table.Install({cOpWallKumitate_All, cOpWallBuhin_All}, [](TSubMenuClick&, TOpeType) {});
}
