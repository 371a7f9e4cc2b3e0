#include "commands/selection/nc_check_commands.h"

#include <memory>
#include <vector>

#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "errorcheck/error_kinds.h"
#include "machining/nc_dispatch.h"
#include "machining/single_member_check.h"
#include "model/picking/element_pick.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/service_seams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

const TNcCheckerHost* gCheckerHost = nullptr;
std::string gLastFolder;

// The members the check can pick, in the order the pick prefers them.
const std::vector<Byte> kPickKinds = {1,  88, 89, 2,  17, 18,  15,  21,  19, 20,
                                      33, 35, 37, 125, 127, 130, 129, 128, 132};

int32_t& PickIdx(TInpVar& V) { return V.Pick1; }

void RunCheck(const BuildingModel& Building, int32_t OfsId) {
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    if (const std::string why = set.MachineEnvRefusal("NCCheck １部材"); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return;
    }
    RemoveLastNcCheckFolder();
    TErrorEnvSet env;
    {
        std::unique_ptr<TMemIniFile> ini;
        if (!gIniFile.empty()) ini = std::make_unique<TMemIniFile>(gIniFile);
        ApplyMakerToErrorEnv(ini.get(), &env, gMetalPath);
    }
    std::string folder;
    RunSingleMemberNcCheck(Building, set, env, OfsId, gCheckerHost, &folder);
    gLastFolder = folder;
}

}  // namespace

void InstallNcCheckerHost(const TNcCheckerHost* Host) {
    NoteSeam("NcCheckerHost", Host != nullptr);
    gCheckerHost = Host;
}

const std::string& LastNcCheckFolder() { return gLastFolder; }

void RemoveLastNcCheckFolder() {
    if (gLastFolder.empty()) return;
    DeletePermanently(ExcludeTrailingPathDelimiter(gLastFolder), ExcludeTrailingPathDelimiter(gTmpPath));
    gLastFolder.clear();
}

uint8_t Cmd_NCCheckOne(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                       TInpVar& V, uint8_t&) {
    switch (Event) {
        case cePress: case ceMove: case ceRelease: {
            TPoint2D p;
            if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
            TStringList list;
            Byte side = 0;
            const Integer found = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), kPickKinds, side,
                                                &list, nullptr, false);
            PickIdx(V) = found;
            if (found > 0) {
                Form.PostCommandEvent(ceConfirm);
            } else if (list.Count() > 0) {
                std::vector<TCandidate> entries;
                for (int i = 0; i < list.Count(); ++i)
                    entries.push_back({list.Strings(i), static_cast<int32_t>(list.Objects(i))});
                Form.ShowCandidateMenu(entries, false);
            }
            return crNothing;
        }
        case ceConfirm:
            if (PickIdx(V) > 0) RunCheck(Form.Building(), PickIdx(V));
            return crNothing;
        case ceCandidatePicked:
            PickIdx(V) = StepPickedCandidate(V);
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        default: return crNothing;
    }
}

uint8_t Cmd_SectionCompute(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                           TInpVar&, uint8_t&) {
    // What the computation works on is not built: the command refuses to start.
    if (Event == ceStart) return RefuseNotAvailable();
    TPoint2D p;
    if (Box && Event <= ceRelease) Form.PaintBoxBandRect(Box, Event, 0, p);
    return crNothing;
}

void InstallNcCheckCommands(TCommandHandlerTable& Table) {
    Table.Install("Cmd_NCCheckOne", Cmd_NCCheckOne);
    Table.Install("Cmd_SectionCompute", Cmd_SectionCompute);
}
