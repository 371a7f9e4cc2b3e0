/*
 * Keeps the pointers through which the tally reaches the editor and its own forms, which throw
 * when fetched unset, and runs the shorter tally for NC output on top of them.
 */
#include "tally/tally_services.h"

#include "core/paths/program_paths.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "platform/files.h"
#include "platform/text_field.h"
#include "tally/tally_cutting.h"
#include "tally/tally_records.h"
#include "tally/tally_summary.h"
#include "platform/service_seams.h"

namespace {

ITallyEditorServices* gEditor = nullptr;
ITallyForms* gForms = nullptr;

}  // namespace

void SetTallyEditorServices(ITallyEditorServices* Services) {
    NoteSeam("TallyEditorServices", Services != nullptr);
    gEditor = Services;
}
void SetTallyForms(ITallyForms* Forms) { NoteSeam("TallyForms", Forms != nullptr); gForms = Forms; }
bool HasTallyEditorServices() { return gEditor != nullptr; }

ITallyEditorServices& TallyEditorServices() {
    if (!gEditor) throw EServiceNotAvailable("集計: 編集画面の部材情報はまだ使用できません。");
    return *gEditor;
}

ITallyForms& TallyForms() {
    if (!gForms) throw EServiceNotAvailable("集計: 集計画面はまだ使用できません。");
    return *gForms;
}

std::string TallyMachiningNumber(Integer OfsId) {
    // Without an editor this gives an empty text instead of the exception TallyEditorServices
    // would throw.
    if (!gEditor) return "";
    std::string s = gEditor->GetMemberNumberText(OfsId);
    return s.substr(0, Cp932FitLength(s, 20));
}

bool RunTallyForNcOutput(const BuildingModel& Building) {
    // Fetched first, so missing forms throw before any record is touched.
    ITallyForms& forms = TallyForms();
    if (!forms.ShowStockDialogForNc(Building)) return false;
    AssignStockLengths(Building);
    SortPreData();
    // The 0 lets cutting combine storeys whatever TallyCuttingRange would give.
    MakeKidori(1, gTallyPriceUser, 0);
    MakeKibiroi(ReportKinds({1, 18}), 2, 0);
    if (FileExists(gDebugDir + "Debug_SyukeiNC")) forms.ShowLauncherForNc(Building);
    return true;
}
