#include "editor/commands/auto_joint_bolts.h"

#include <algorithm>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"

namespace {

constexpr Cardinal kHandSetEnd = 64;  // an end whose bolts the user set
constexpr size_t kHangerFaces[] = {2, 3, 4, 5};
constexpr size_t kPullFaces[] = {0, 1, 6, 7};

// Some level from the first to the one above the top storey has no 外周.
bool OutlineMissing() {
    const BuildingModel& m = Model();
    bool has[8] = {};
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec p = m.Perimeters[i];
        if (p.RegionKind == kRegionPerimeter && p.Floor >= 1 && p.Floor <= 6) has[p.Floor] = true;
    }
    const int top = std::min(static_cast<int>(OpenBuildInfo().FloorCount) + 1, 6);
    for (int level = 1; level <= top; ++level)
        if (!has[level]) return true;
    return false;
}

}  // namespace

bool AutoPlaceJointBolts(bool NValue) {
    (void)NValue;  // the default-bolt rule has no N-value variant yet
    // The dialog's choices are stored in the project's settings.
    if (!TDataWorkFile::MayWriteIn(gDataDir)) return false;
    IModelJointRules& rules = ModelJointRules();
    THardwareRequests& requests = HardwareRequests();
    if (OutlineMissing() &&
        MessageDlg("[外周]が入力されていない為、正しく仕口ﾎﾞﾙﾄが自動配置されない場合があります。\r"
                   "仕口ﾎﾞﾙﾄの自動配置を行いますか？",
                   mtConfirmation, {mbOK, mbCancel}) != mrOk)
        return false;
    TBoltAutoSettings settings;
    TShikuEndRec tmpl{};
    ReadBoltAutoSettings(settings, tmpl);
    if (!requests.HagoAutoParams("仕口ﾎﾞﾙﾄ自動", false, tmpl, settings)) return false;
    WriteBoltAutoSettings(settings, tmpl);

    BuildingModel& m = Model();
    std::vector<TShikuEndRec> kept;
    for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) kept.push_back(m.ShikuEnds[i]);
    for (int32_t i = 1; i <= m.ShikuEnds.Count(); ++i) {
        TShikuEndRec r = m.ShikuEnds[i];
        if ((r.Flags & kHandSetEnd) != 0) continue;
        if (settings.AutoHanger)
            for (size_t f : kHangerFaces) r.InUse.set(f, 0);
        if (settings.AutoPull)
            for (size_t f : kPullFaces) r.InUse.set(f, 0);
        m.ShikuEnds[i] = r;
    }
    try {
        rules.ReplaceHagoitaForKinds(m, settings, tmpl);
    } catch (const EServiceNotAvailable&) {
        // Rules without the default bolts: the joint ends go back as they were.
        for (size_t i = 0; i < kept.size(); ++i) m.ShikuEnds[static_cast<int32_t>(i + 1)] = kept[i];
        throw;
    }
    return true;
}
