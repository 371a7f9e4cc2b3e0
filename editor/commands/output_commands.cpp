/*
 * Runs the output commands of the menu: the tallies, the plan PDF, the NC data and the error
 * search. InstallOutputCommands registers the codes, RunOutputCommand picks the routine for a
 * code, and the menu goes back to its idle state afterwards through ToNone. The windows that the
 * tally, PDF and error search need are callbacks in one shared set, and a command whose callback
 * is empty only reports that it is not available. Output files are written to their target first
 * and then handed to KeepOutputInWorkCopy, whose result decides whether the user is warned.
 */
#include "editor/commands/output_commands.h"

#include <memory>

#include "core/operations/editor_services.h"
#include "core/settings/environment_globals.h"
#include "core/settings/feature_switches.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "drawing/params/draw_params.h"
#include "editor/commands/editor_project.h"
#include "editor/commands/immediate_commands.h"
#include "editor/plan/plan_editor_core.h"
#include "editor/view/plan_pdf.h"
#include "editor/commands/save_numbering.h"
#include "editor/commands/sub_menu_click.h"
#include "errorcheck/error_kinds.h"
#include "machining/building_nc_output.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/progress.h"
#include "platform/sysutils.h"
#include "project/work_copy.h"
#include "tally/member_takeoff.h"
#include "tally/tally_data_file.h"
#include "tally/tally_records.h"
#include "tally/tally_result_view.h"
#include "tally/tally_settings.h"

namespace {

// Built on first use, so the set can be filled or read from any start-up code regardless of
// initialization order.
TOutputCommandWindows& Windows() {
    static TOutputCommandWindows w;
    return w;
}

constexpr const char* cNotKeptText =
    "\n\n作業用コピーに反映できなかったため、保存しないで閉じるとこの出力は消えます。";

void NotAvailable() { MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK}); }

// The tally lists live for one command; the selector goes back to 0, which
// the NC writers' tallies expect.
class TTallyRunScope {
public:
    // The destructor undoes this on every way out of the command, including a cancelled stock
    // dialog and an exception from the take-off.
    explicit TTallyRunScope(int Selector) {
        InitTallyLists();
        gTallyFileSelector = static_cast<Byte>(Selector);
    }
    ~TTallyRunScope() {
        gTallyFileSelector = 0;
        FreeTallyLists();
    }
    // A copy would free the same global lists a second time.
    TTallyRunScope(const TTallyRunScope&) = delete;
    TTallyRunScope& operator=(const TTallyRunScope&) = delete;
};

// The order matters: whatever can refuse the run comes before the numbering, which changes the
// model, and the take-off starts only after that change has been recorded as a step.
void RunTallyCommand(int Selector, TSubMenuClick& Menu) {
    TOutputCommandWindows& w = Windows();
    // Both callbacks are required up front, so a run never renumbers members and then has no
    // window for its results.
    if (!w.TallyStockDialog || !w.ShowTallyResults) {
        NotAvailable();
        return;
    }
    // 環境.ini read again at the run: edited since the open, it is checked
    // before the numbering or the tally changes anything.
    static const char* const captions[] = {"集計", "集計(軸組)", "集計(羽柄)", "集計(合板)"};
    const char* caption = Selector >= 0 && Selector < 4 ? captions[Selector] : "集計";
    if (const std::string why = TallySettingsRefusal(caption); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return;
    }
    if (gEnvSettings.RenumberAllDrawings) {
        NumberMembersWithoutNumber(Menu.Core().Building());
        // The label service is optional; without a project or without the service the numbering
        // above still stands.
        if (Menu.Project && Menu.Project->Services.BuildMachiningLabels) Menu.Project->Services.BuildMachiningLabels();
    }
    TTallyRunScope scope(Selector);
    // The stock lengths are chosen before the progress window appears.
    bool withHardware = true;
    const bool chosen = AskTallyStock(w.TallyStockDialog, withHardware);
    // The numbers and the member information the stock dialog refreshed
    // are one step, taken before the take-off: a later command's step
    // never carries them, and a run that changed nothing is none.
    if (gEnvSettings.RenumberAllDrawings || chosen) Menu.ModelChangedTailKeepingResults();
    // Cancelling the stock choice ends the tally but does not take back the numbers given above;
    // their step is already recorded.
    if (!chosen) return;
    std::unique_ptr<TProgressWindow> progress = NewCommandProgressWindow();
    try {
        // A cancelled take-off (EAbort) ends silently, any other failure shows its message. Each
        // path finishes the progress window before a dialog can open.
        RunTallyTakeOff(Model(), withHardware, *progress);
    } catch (const EAbort&) {
        progress->Finish();
        return;
    } catch (const Exception& E) {
        progress->Finish();
        MessageDlg(E.Message(), mtError, {mbOK});
        return;
    }
    progress->Finish();
    // Missing prices only warn; the results are still shown and kept.
    if (const std::string unpriced = TallyUnpricedMessage(); !unpriced.empty())
        MessageDlg(unpriced, mtWarning, {mbOK});
    w.ShowTallyResults();
    bool kept = KeepOutputInWorkCopy(IncludeTrailingPathDelimiter(gDataDir) + TallyDataFileName(Selector));
    // The call stands left of && so that it runs for every file: if the second of three fails, the
    // third is still handed over and kept stays false.
    for (const TSearchRec& f : ListFolder(gDataDir, GetProjectName() + "_*.csv", faAnyFile))
        kept = KeepOutputInWorkCopy(IncludeTrailingPathDelimiter(gDataDir) + f.Name) && kept;
    if (!kept)
        MessageDlg("集計ファイルを作業用コピーに反映できなかったため、保存しないで閉じると消えます。", mtWarning,
                   {mbOK});
}

void RunPdfCommand(TPlanEditorCore& Core) {
    TOutputCommandWindows& w = Windows();
    if (!w.AskPdfFile) {
        NotAvailable();
        return;
    }
    TDrawParam params;
    Core.GetDrawParams(params);
    std::string file = DefaultPlanPdfName(params.Floor);
    // Cancelling the dialog and confirming an empty name both end the command without a message.
    if (!w.AskPdfFile(file) || file.empty()) return;
    // The extension is appended, not exchanged: "plan.PDF" stays as it is, while "plan.v2" becomes
    // "plan.v2.pdf".
    if (!SameText(ExtractFileExt(file), ".pdf")) file += ".pdf";
    try {
        WritePlanPdf(file, params);
    } catch (const Exception& E) {
        MessageDlg(file + " に書き込めませんでした。\n" + E.Message(), mtError, {mbOK});
        return;
    }
    const bool kept = KeepOutputInWorkCopy(file);
    MessageDlg("平面図をPDFに出力しました。\n" + file + (kept ? "" : cNotKeptText), kept ? mtInformation : mtWarning,
               {mbOK});
}

}  // namespace

// Replaces the whole set: a callback left empty in W is empty afterwards, even if it was filled
// before.
void SetOutputCommandWindows(TOutputCommandWindows W) { Windows() = std::move(W); }
TOutputCommandWindows& OutputCommandWindows() { return Windows(); }

// The selector chooses the tally's caption, its data file name and gTallyFileSelector; -1 marks a
// code that is no tally.
int TallySelectorOf(TOpeType Op) {
    switch (Op) {
        case cOpSyukei: return 0;
        case cOpSyukei_Jiku: return 1;
        case cOpSyukei_Hagara: return 2;
        case cOpSyukei_Gohan: return 3;
        default: return -1;
    }
}

// Empty when no project is open, which RunNcOutputCommand uses as its test for an open project.
std::string ProjectNcFolder() {
    if (gDataDir.empty()) return "";
    return IncludeTrailingPathDelimiter(gDataDir) + cNcOutputFolderName;
}

// With a FloorCount of 2, storey 2 gives "_2階平面図.pdf" and storey 3 gives "_R階平面図.pdf" after the
// project name.
std::string DefaultPlanPdfName(int Storey) {
    if (gDataDir.empty()) return "";
    // The level above the top storey is the roof plan, "R階" as the storey list names it.
    const std::string storey = Storey > OpenBuildInfo().FloorCount ? std::string("R") : IntToStr(Storey);
    return IncludeTrailingPathDelimiter(gDataDir) + GetProjectName() + "_" + storey + "階平面図.pdf";
}

void RunNcOutputCommand(const BuildingModel& Building) {
    const std::string target = ProjectNcFolder();
    if (target.empty()) {
        MessageDlg("物件が開かれていないため、NC出力できません。", mtInformation, {mbOK});
        return;
    }
    // Asked before the writer runs, since afterwards the folder's existence would no longer tell
    // whether earlier output was there.
    const bool hadOutput = DirectoryExists(target);
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    if (const std::string why = set.MachineEnvRefusal("NC出力"); !why.empty()) {
        MessageDlg(why, mtError, {mbOK});
        return;
    }
    TErrorEnvSet env;
    {
        std::unique_ptr<TMemIniFile> ini;
        // Without a settings file the pointer stays null and is passed on as such. The ini object
        // lives only in this block, until env has been filled.
        if (!gIniFile.empty()) ini = std::make_unique<TMemIniFile>(gIniFile);
        ApplyMakerToErrorEnv(ini.get(), &env, gMetalPath);
    }
    std::unique_ptr<TProgressWindow> progress = NewCommandProgressWindow();
    // This text serves the catch blocks; inside the try, a bool of the same name says whether the
    // work copy took the output.
    const std::string kept = hadOutput ? "\n前回のNCデータはそのまま残っています。" : "";
    try {
        const TBuildingNcResult r = WriteBuildingNcOutput(Building, set, env, target, *progress);
        progress->Finish();
        const bool kept = KeepOutputInWorkCopy(target);
        // One entry in any of these five lists turns the closing message into a warning, although
        // the run itself finished.
        const bool whole = r.Failed.empty() && r.Refused.empty() && r.LeftOut.empty() && r.Uncoded.empty() &&
                           r.MissingLists.empty();
        MessageDlg(BuildingNcResultText(r) + (kept ? "" : cNotKeptText), whole && kept ? mtInformation : mtWarning,
                   {mbOK});
    } catch (const EAbort&) {
        progress->Finish();
        MessageDlg("NC出力を中止しました。" + kept, mtInformation, {mbOK});
    } catch (const EServiceNotAvailable& E) {
        // Has to stand before the general handler: a service that is not there is reported as
        // information, not as a failed output.
        progress->Finish();
        MessageDlg(E.Message(), mtInformation, {mbOK});
    } catch (const Exception& E) {
        progress->Finish();
        MessageDlg("NC出力を完了できませんでした。\n" + E.Message() + kept, mtError, {mbOK});
    }
}

// True means the code belongs here, not that the output succeeded: a refused, cancelled or failed
// command returns true as well. False is left for codes without a case.
bool RunOutputCommand(TOpeType Op, TSubMenuClick& Menu, TPlanEditorCore& Core) {
    switch (Op) {
        case cOpNCOut:
            RunNcOutputCommand(Core.Building());
            return true;
        case cOpSyukei:
        case cOpSyukei_Jiku:
        case cOpSyukei_Hagara:
        case cOpSyukei_Gohan:
            RunTallyCommand(TallySelectorOf(Op), Menu);
            return true;
        case cOpPDFOut:
            RunPdfCommand(Core);
            return true;
        case cOpZumen_AllErr:
            if (Windows().SearchErrorsAndShowList) Windows().SearchErrorsAndShowList();
            else NotAvailable();
            return true;
        default: return false;
    }
}

void InstallOutputCommands(TImmediateCommandTable& Table) {
    Table.Install({cOpPDFOut, cOpNCOut, cOpZumen_AllErr, cOpSyukei, cOpSyukei_Jiku, cOpSyukei_Hagara, cOpSyukei_Gohan},
                  [](TSubMenuClick& M, TOpeType Op) {
                      // The result can be ignored because each code in this list has its case in
                      // RunOutputCommand.
                      RunOutputCommand(Op, M, M.Core());
                      M.ToNone();
                  });
    // Only shows the list: the user searches from the window, so the errors
    // ticked as dealt with survive opening it again.
    Table.Install({cOpErrorCheck}, [](TSubMenuClick& M, TOpeType) {
        // This window comes from the menu's own dialogs, not from the shared output set, so it can
        // be present while the error search is not.
        if (M.Dialogs.ErrorList) M.Dialogs.ErrorList();
        else M.NotAvailable();
        M.ToNone();
    });
    // The whole-house machining drawings and the tuck seals: their work is
    // not given.
    Table.Install({cOpZumen_All, cOpZumen_Jiku, cOpZumen_Hagara, cOpZumen_Gohan, cOpTuckSealPrint},
                  [](TSubMenuClick& M, TOpeType) {
                      M.NotAvailable();
                      M.ToNone();
                  });
}
