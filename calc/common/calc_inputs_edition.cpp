#include "calc/common/calc_inputs_edition.h"
#include "calc/common/calc_inputs_edition_test_slot.h"

#include <atomic>
#include <random>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/access/record_order_key.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace calc_inputs_edition {
std::atomic<uint64_t> sNoted{0};
}  // namespace calc_inputs_edition

namespace {

// Every file of a master folder, by name and content, in name order; a
// file that cannot be read counts as its name alone.
void AddFolderFiles(const std::string& Folder, std::vector<std::string>& Texts) {
    if (Folder.empty() || !DirectoryExists(Folder)) {
        Texts.emplace_back();
        return;
    }
    for (const TSearchRec& r : ListFolder(Folder, "*", 0)) {
        Texts.push_back(r.Name);
        try {
            Texts.push_back(LoadFileBytes(IncludeTrailingPathDelimiter(Folder) + r.Name));
        } catch (const Exception&) {
            Texts.emplace_back();
        }
    }
}

}  // namespace

uint64_t CalcInputsEdition(const BuildingModel& Plan, const std::string& Folder) {
    std::vector<std::string> texts;
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, Folder, gEstablishmentDir);
    texts.push_back(env.CalcSettingsText());
    TDataWorkFile work;
    work.Read(Folder);
    texts.push_back(work.CalcSettingsText());
    const TBuildInfoRec& info = Plan.Info;
    std::string building;
    auto put = [&building](const auto& V) { building.append(reinterpret_cast<const char*>(&V), sizeof V); };
    put(info.Module), put(info.FloorCount), put(info.FL), put(info.BL), put(info.CL), put(info.LayoutCorner);
    texts.push_back(std::move(building));
    // The masters the calculation reads (timber, walls, hold-downs, bolts,
    // loads) and the hardware maker's: all of each folder, which holds
    // nothing else.
    AddFolderFiles(gMastZaiDir, texts);
    AddFolderFiles(gMetalPath, texts);
    return TextsKey(texts);
}

uint64_t NoteCalcInputs(const BuildingModel& Plan, const std::string& Folder) {
    const uint64_t edition = CalcInputsEdition(Plan, Folder);
    calc_inputs_edition::sNoted = edition;
    return edition;
}

uint64_t NotedCalcInputs() { return calc_inputs_edition::sNoted; }

bool ResultsOfOtherInputs(const TKeisanMain& Results) {
    return Results.Calculated != 0 && Results.InputsEdition != calc_inputs_edition::sNoted;
}

bool ResultsStale(const TKeisanMain& Results) { return Results.NeedsRecalc != 0 || ResultsOfOtherInputs(Results); }

uint64_t ReportSettingsEdition(const TKeisanEnv& Settings) {
    const std::string texts[] = {Settings.SettingsText()};
    return TextsKey(texts);
}

bool ReportMarkOfTheseSettings(const TKeisanMain& Results, const TKeisanEnv& Settings) {
    return Results.ReportCurrent != 0 && Results.ReportEdition == ReportSettingsEdition(Settings);
}

bool ReportOfTheseSettings(const TKeisanMain& Results, const TKeisanEnv& Settings, uint64_t PagesStamp) {
    return ReportMarkOfTheseSettings(Results, Settings) && PagesStamp != 0 && PagesStamp == Results.ReportStamp;
}

namespace {
std::atomic<uint64_t> sReportPagesMade{0};

// Random, so that pages made in another run of the program, or by another
// copy of the project, never carry the stamp of these results.
uint64_t NewReportStamp(uint64_t Before) {
    std::random_device device;
    uint64_t stamp = 0;
    while (stamp == 0 || stamp == Before) stamp = (uint64_t{device()} << 32) ^ device();
    return stamp;
}
}  // namespace

void NoteReportMade(TKeisanMain& Results, const TKeisanEnv& Settings) {
    Results.SetAuxFlag(1);
    Results.SetReportEdition(ReportSettingsEdition(Settings));
    Results.SetReportStamp(NewReportStamp(Results.ReportStamp));
    ++sReportPagesMade;
}

uint64_t ReportPagesMade() { return sReportPagesMade; }
