#include "editor/plan/undo_result_parts.h"

#include <cstring>
#include <utility>

#include "calc/results/basics/keisan_progress.h"
#include "calc/results/main/keisan_generation.h"
#include "calc/results/main/keisan_main.h"
#include "editor/plan/undo_snapshots.h"

std::string ResultFlagsImage(const TKeisanMain& R) {
    std::string s;
    auto put = [&s](const auto& V) { s.append(reinterpret_cast<const char*>(&V), sizeof V); };
    put(R.Calculated), put(R.ReportCurrent), put(R.NeedsRecalc), put(R.CalcDate);
    return s;
}

void RestoreResultFlags(TKeisanMain& R, const std::string& Bytes) {
    if (Bytes.size() != 3 + sizeof(TDateTime)) return;
    TDateTime date;
    std::memcpy(&date, Bytes.data() + 3, sizeof date);
    R.SetCalculated(static_cast<uint8_t>(Bytes[0]));
    R.SetAuxFlag(static_cast<uint8_t>(Bytes[1]));
    R.SetNeedsRecalc(static_cast<uint8_t>(Bytes[2]));
    R.SetCalcDate(date);
}

void AddResultsUndoParts(TUndoSnapshots& Undo, std::function<TKeisanMain&()> Results) {
    // The members bring the flags of their image: those of now stay, the
    // flags' own part gives back the step's.
    Undo.Parts.push_back({"_Keisan.TMP",
                          [Results] {
                              TQuietKeisanProgress quiet;
                              return Results().SaveToBytes();
                          },
                          [Results](const std::string& Bytes) {
                              TQuietKeisanProgress quiet;
                              TKeisanMain& r = Results();
                              const std::string flags = ResultFlagsImage(r);
                              if (r.LoadFromBytes(Bytes)) RestoreResultFlags(r, flags);
                          },
                          [Results] { return ResultsGeneration(Results()); }, "計算結果"});
    Undo.Parts.push_back({"_KeisanFlags.TMP", [Results] { return ResultFlagsImage(Results()); },
                          [Results](const std::string& Bytes) { RestoreResultFlags(Results(), Bytes); }, nullptr,
                          "計算結果の状態"});
}
