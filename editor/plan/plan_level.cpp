/*
 * Switches the plan to another floor and works out what the floor controls and window caption
 * show. A level change rebuilds the floor's line data before the core is told of it. The texts and
 * button states are then read from gCurLevelIndex, whether or not the level changed.
 */
#include "editor/plan/plan_level.h"

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "editor/plan/member_line_list.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/view/plan_view_state.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/sysutils.h"

TLevelControls SetLevelAndCaption(TPlanEditorCore& Core, BuildingModel& M, uint8_t Level, bool Quiet,
                                  int32_t PatternId, const TCaptionSource& C) {
    const int storeys = OpenBuildInfo().FloorCount;
    // With 2 storeys, levels 1 to 3 pass. A repeat of the current level skips the rebuild but
    // still gets its controls filled in below.
    if (Level != 0 && Level <= storeys + 1 && Level != Core.CurrentFloor()) {
        RebuildLevelAxisLines(M, Level, PatternId);
        if (!Quiet && Core.UsesMemberLineList(Core.CurrentOperation())) {
            ClearMemberLineList();
            BuildMemberLineList(M, 0, Level);
        }
        Core.FloorChanged(Level);
    }
    TLevelControls out;
    const int32_t n = M.Grids.Count();
    const bool inRange = gCurLevelIndex >= 1 && gCurLevelIndex <= n;
    TGridRec level{};
    if (inRange) {
        level = M.Grids[gCurLevelIndex];
        out.FloorText = LevelStatusText(level, storeys);
    }
    // The index counts from 1: of 3 records, 1 enables only down, 2 both, 3 only up.
    out.DownEnabled = n > 0 && gCurLevelIndex < n;
    out.UpEnabled = gCurLevelIndex > 1;
    out.Caption = PlanCaption(C.Title, C.Version, C.ProjectOpen, C.ProjectName, C.HouseCode, inRange ? &level : nullptr);
    return out;
}

int FloorEntryAfterStep(int Current, int Count, int Tag) {
    // Of 3 entries, 0 with Tag -1 and 2 with Tag +1 both give -1.
    const int i = Current + Tag;
    return i >= 0 && i < Count ? i : -1;
}

TCaptionSource ProjectCaptionSource(const std::string& Title, const std::string& Version) {
    TCaptionSource c;
    c.Title = Title;
    c.Version = Version;
    c.ProjectOpen = !gDataDir.empty();
    if (c.ProjectOpen) {
        c.ProjectName = ExtractFileName(gDataDir);
        c.HouseCode = TBuilder().ReadItem(gDataDir, 9);
    }
    return c;
}
