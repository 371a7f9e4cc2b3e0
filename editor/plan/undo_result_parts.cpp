#include "editor/plan/undo_result_parts.h"

#include <cstring>
#include <memory>
#include <utility>

#include "calc/common/calc_inputs_edition.h"
#include "calc/results/basics/keisan_progress.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "editor/plan/undo_snapshots.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

std::string ResultFlagsImage(const TKeisanMain& R) {
    std::string s;
    auto put = [&s](const auto& V) { s.append(reinterpret_cast<const char*>(&V), sizeof V); };
    put(R.Calculated), put(R.ReportCurrent), put(R.NeedsRecalc), put(R.CalcDate), put(R.RoundingMode), put(R.PlanKey),
        put(R.InputsEdition), put(R.ReportEdition), put(R.ReportStamp), put(R.Route), put(ReportPagesMade());
    return s;
}

void RestoreResultFlags(TKeisanMain& R, const std::string& Bytes) {
    TDateTime date;
    int32_t mode = 0;
    uint64_t key = 0, edition = 0, reportEdition = 0, reportStamp = 0, pagesMade = 0;
    uint8_t route = 0;
    if (Bytes.size() != 3 + sizeof date + sizeof mode + sizeof key + sizeof edition + sizeof reportEdition +
                            sizeof reportStamp + sizeof route + sizeof pagesMade)
        return;
    const char* at = Bytes.data() + 3;
    for (auto [to, n] : {std::pair<void*, size_t>{&date, sizeof date}, {&mode, sizeof mode}, {&key, sizeof key},
                         {&edition, sizeof edition}, {&reportEdition, sizeof reportEdition},
                         {&reportStamp, sizeof reportStamp}, {&route, sizeof route}, {&pagesMade, sizeof pagesMade}}) {
        std::memcpy(to, at, n);
        at += n;
    }
    R.SetCalculated(static_cast<uint8_t>(Bytes[0]));
    // The report folders hold the pages made last: a mark of pages made
    // before them goes.
    R.SetAuxFlag(pagesMade == ReportPagesMade() ? static_cast<uint8_t>(Bytes[1]) : 0);
    R.SetNeedsRecalc(static_cast<uint8_t>(Bytes[2]));
    R.SetCalcDate(date);
    if (mode != R.RoundingMode) R.SetRoundingMode(mode);
    R.SetPlanKey(key);
    // The settings and masters the results were made with: read against
    // the edition now, they are stale when another one is current.
    R.SetInputsEdition(edition);
    // The report settings the mark was set with, read against those now
    // by the report window.
    R.SetReportEdition(reportEdition);
    R.SetReportStamp(reportStamp);
    R.SetRoute(route);
}

void AddResultsUndoParts(TUndoSnapshots& Undo, std::function<TKeisanMain&()> Results) {
    // The flags first: a member that cannot be given back leaves the
    // results not calculated after them.
    Undo.Parts.push_back({"_KeisanFlags.TMP", [Results] { return ResultFlagsImage(Results()); },
                          [Results](const std::string& Bytes) { RestoreResultFlags(Results(), Bytes); }, nullptr,
                          "計算結果の状態"});
    // Each member by itself: a step shares the images of those its command
    // left as they were. A member is imaged when first needed: the run's
    // step would otherwise write the whole results the run just made.
    const size_t first = Undo.Parts.size();
    for (int section = 1; section <= cKeisanMemberCount; ++section)
        Undo.Parts.push_back(
            {"_Keisan" + std::to_string(section) + ".TMP",
             [Results, section] { return Results().SaveSectionToBytes(section); },
             [Results, section](const std::string& Bytes) {
                 TKeisanMain& r = Results();
                 try {
                     r.LoadSectionFromBytes(section, Bytes);
                 } catch (const Exception& E) {
                     // Never part of another state's figures as current.
                     r.Clear();
                     MessageDlg("計算結果を元に戻せませんでした。再度計算を行う必要があります。\n" + E.Message(),
                                mtWarning, TMsgDlgButtons{mbOK});
                 }
             },
             [Results, section] { return ResultSectionGeneration(Results(), section); }, "計算結果", true});
    // Every change of the members is marked before it is made: the image
    // a step keeps for later is written then.
    TUndoSnapshots* undo = &Undo;
    Undo.Watches.push_back(std::make_shared<TResultsChangeWatch>([undo, Results, first](const TKeisanMain& Root,
                                                                                         int Section) {
        if (&Root != &Results()) return;
        if (Section != 0) undo->BeforeChange(first + static_cast<size_t>(Section - 1));
        else
            for (size_t s = 0; s < cKeisanMemberCount; ++s) undo->BeforeChange(first + s);
    }));
}
