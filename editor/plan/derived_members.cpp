/*
 * Brings dependent model data up to date after an edit and removes the calculation's regions.
 * TDerivedMemberHooks receives the editor tasks, does its own share, passes each task on to Next
 * and keeps messages until the command states have been refreshed.
 */
#include "editor/plan/derived_members.h"

#include "model/edits/marked_deletion.h"
#include "model/edits/wall_framing_links.h"
#include "model/generation/derived_refresh.h"
#include "model/numbering/opening_numbers.h"
#include "model/services/edit_services.h"
#include "core/masters/globals_records.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/record_types.h"
#include "platform/dialogs.h"
#include "platform/service_seams.h"
#include "model/tables/element_records.h"

namespace {

// The kinds whose edit can change the roof framing when the roof mode is 0; the ranges rely on the
// numeric order of the kind constants.
bool RoofKind(uint8_t Kind) {
    return Kind == kKindColumn || (Kind >= kKindKeta && Kind <= kKindTuka) ||
           (Kind >= kKindSumigi && Kind <= kKindNoboriBari) || Kind == kKindTaru || Kind == kKindHanakakushi ||
           Kind == kKindHafuShita;
}

}  // namespace

std::string RefreshDerivedMembers(uint8_t ElementKind, uint8_t RoofMode, uint8_t WallFramingMode,
                                  uint8_t OpeningMode) {
    std::string missing;
    // A roof mode of 2 or more skips the roof for every kind.
    const bool roof = RoofMode == 1 || (RoofMode == 0 && RoofKind(ElementKind));
    // Without roof members, faces or regions there is no shape to recompute.
    BuildingModel& m = Model();
    const bool anyRoof = m.Rosu.Count() > 0 || m.Taru.Count() > 0 || m.RoofBoards.Count() > 0 ||
                         m.RoofFaces.Count() > 0 || m.RosuPoly.Count() > 0;
    if (roof && anyRoof) {
        try {
            ModelRoofEngine().UpdateRoofFramingShapes(m);
        } catch (const EServiceNotAvailable& E) {
            // Only a missing service is absorbed, so the framing and opening steps still run;
            // other exceptions leave the function.
            missing = E.Message();
        }
    }
    if (WallFramingMode < 2) {
        // The framing heights follow the members around them; a program
        // without the head-tie rule (the editor's own tests) keeps them.
        if (SeamInstalled("HeadTieEndCodes")) RecalcWallFramingHeights(m);
        UpdateWallFramingLinks(m);
    }
    if (OpeningMode == 1 || (OpeningMode == 0 && (ElementKind == kKindWall || ElementKind == kKindOpening)))
        RenumberOpenings(m);
    return missing;
}

bool DeleteCalcRegions() {
    BuildingModel& m = Model();
    auto& planes = m.Perimeters;
    bool any = false;
    for (int32_t i = 1; i <= planes.Count(); ++i) {
        // The record is a copy, so the mark counts only once it is written back. Numbering starts
        // at 1.
        TPerimeterRec r = planes[i];
        if (r.RegionKind != kRegionSeparateFloor) continue;
        r.Flags |= kFlagMarked;
        planes[i] = r;
        any = true;
    }
    // Without a region of this kind the deletion is not run and the answer is false.
    return any && DeleteMarked_Planes(m);
}

void TDerivedMemberHooks::Run(TEditorTask Task, TOpeType Op, uint8_t ElementKind) {
    switch (Task) {
        case TEditorTask::RefreshDerivedMembers: Defer(RefreshDerivedMembers(ElementKind, 0, 0, 0)); break;
        case TEditorTask::RemovePlanesOfKind6: DeleteCalcRegions(); break;
        default: break;
    }
    // Next gets every task, including those handled above.
    if (Next) Next->Run(Task, Op, ElementKind);
    // Comes after Next, so the warning appears when the command states are done.
    if (Task == TEditorTask::RefreshCommandStates) ShowDeferred();
}

void TDerivedMemberHooks::Defer(const std::string& Message) {
    if (Message.empty()) return;
    if (!fPending.empty()) fPending += "\n";
    fPending += Message;
}

void TDerivedMemberHooks::ShowDeferred() {
    if (fPending.empty()) return;
    std::string text;
    // Emptied before the dialog opens, so a call arriving while it is up finds nothing to show
    // again.
    text.swap(fPending);
    MessageDlg(text, mtWarning, {mbOK});
}
