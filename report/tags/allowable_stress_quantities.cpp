/*
 * Builds the rules that turn calculation results into printed text for three chapters of the
 * allowable-stress report, and registers one table of them per chapter. A rule either formats a
 * single result or gives one text per row of a work list, and it looks everything up through the
 * call it receives, so the tables hold no report data. Rules carry no key of their own: their
 * place in the pushed sequence is what tells them apart, so inserting or dropping one shifts those
 * after it.
 */
#include "report/tags/allowable_stress_quantities.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/settings/project_settings.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/section_quantity_table.h"

namespace {

// Chapter numbers go to SetChapterQuantityTable and section numbers to SectionQuantityTable;
// design limits are chapter 7 but section 3, so the two are not interchangeable.
constexpr uint8_t cDesignLimitChapter = 7, cBeamWallChapter = 9, cRoofingChapter = 13;
constexpr int cKeisanSection = 3, cHariSection = 5, cFukiSection = 9;

// One line per row of a list, every row giving one; Text gives the value.
template <class TList, class TRow>
TChapterQuantity RowsOf(const TList& (*List)(const TQuantityCall&),
                        std::function<std::string(const TQuantityCall&, const TRow&)> Text, int LastNumber = 0) {
    TChapterQuantity q;
    q.LastNumber = LastNumber;
    // The list is fetched anew for the count and for each row, so both follow its current content.
    q.RowCount = [List](const TQuantityCall& C) { return List(C).Count(); };
    q.Row = [List, Text = std::move(Text)](const TQuantityCall& C, int R, std::string& Value) {
        // R is 0-based and must stay below the count, since GetItem raises EListError otherwise.
        // The result is true for an empty text too.
        Value = Text(C, *List(C).GetItem(R));
        return true;
    };
    return q;
}

std::string Fmt(const TQuantityCall& C, uint8_t Source, double V) { return FormatValue(C.Results, Source, V, C.Setting, false); }

// Design limits -------------------------------------------------------------

using TKeisanRow = TStatement_Work_Keisan;
// ClearTableRows empties this list, as it does Hari and Fuki, so a rule finds its rows only until
// the next clearing.
const TList_Statement_Work_Keisan& KeisanRows(const TQuantityCall& C) { return C.State.Work.Keisan; }

// Both template arguments are spelled out because TRow cannot be deduced from a lambda passed for
// a std::function.
TChapterQuantity KeisanField(std::function<std::string(const TQuantityCall&, const TKeisanRow&)> Text,
                             int LastNumber = 0) {
    return RowsOf<TList_Statement_Work_Keisan, TKeisanRow>(&KeisanRows, std::move(Text), LastNumber);
}

std::vector<TChapterQuantity> DesignLimitRules() {
    std::vector<TChapterQuantity> q;
    q.push_back(KeisanField([](const TQuantityCall& C, const TKeisanRow& R) { return Fmt(C, 0, R.Value(1)); }));
    q.push_back(KeisanField([](const TQuantityCall& C, const TKeisanRow& R) {
        // Only the exact value 1 prints here, whereas the beam gates below open on any nonzero
        // flag.
        return R.Flag2 == 1 ? Fmt(C, 1, R.Value(2)) : std::string();
    }));
    q.push_back(KeisanField([](const TQuantityCall& C, const TKeisanRow& R) { return Fmt(C, 0, R.Value(3)); }));
    q.push_back(KeisanField([](const TQuantityCall& C, const TKeisanRow& R) { return Fmt(C, 0, R.Value(4)); }));
    // Forms 1 to 3 the first three ratios, the plain form and 4, 5 the fourth.
    q.push_back(KeisanField(
        [](const TQuantityCall& C, const TKeisanRow& R) {
            // Number 2 prints Value(2) without the Flag2 test of the second rule; 0 or 5 prints
            // Value(4).
            const int k = C.Number >= 1 && C.Number <= 3 ? C.Number : 4;
            return Fmt(C, 42, R.Value(k));
        },
        5));
    return q;
}

// Bearing walls on beams -------------------------------------------------------

using THariRow = TStatement_Work_Hari;
const TList_Statement_Work_Hari& HariRows(const TQuantityCall& C) { return C.State.Work.Hari; }

// The gates by their numbers in the beam row as the tag rules count them:
// 5, 6 the row's own flags, 7 to 9 the wall texts' flags, 10 to 13 the
// flags after them.
uint8_t HariFlag(const THariRow& R, int F) {
    switch (F) {
        case 7: return R.Span1Flag;
        case 8: return R.Span2Flag;
        case 9: return R.Span3Flag;
        // The span flags sit in fields of their own, so later gates shift by three: 10 reads
        // Flag(7) and 13 reads Flag(10). A number outside 1 to 13 gives 0, a closed gate.
        default: return F >= 10 && F <= 13 ? R.Flag(F - 3) : F >= 1 && F <= 6 ? R.Flag(F) : uint8_t{0};
    }
}

// Per number n (from 1): the field and its gate (0 none); other numbers
// and the plain form print empty unless Plain names a field.
struct TPick {
    // Field is the k of Value(k), but Gate counts as HariFlag does.
    int Field, Gate;
};

TChapterQuantity HariPicks(std::vector<TPick> Picks, uint8_t Source, int LastNumber, int Plain = 0) {
    return RowsOf<TList_Statement_Work_Hari, THariRow>(
        &HariRows,
        [Picks = std::move(Picks), Source, Plain](const TQuantityCall& C, const THariRow& R) -> std::string {
            // A nonzero Plain wins over number, picks and gates, which is why such rules pass an
            // empty pick list.
            if (Plain) return Fmt(C, Source, R.Value(Plain));
            // This test must precede the index below, where number 0 would wrap to a huge size_t.
            if (C.Number < 1 || C.Number > static_cast<int>(Picks.size())) return "";
            const TPick& p = Picks[static_cast<size_t>(C.Number - 1)];
            // With the picks {3, 0}, {4, 5}, {5, 6}, number 2 prints Value(4) if Flag(5) is
            // nonzero and an empty text otherwise.
            if (p.Gate && !HariFlag(R, p.Gate)) return "";
            return Fmt(C, Source, R.Value(p.Field));
        },
        LastNumber);
}

// Each is one more than the pick count of the rules using it: three picks go with 4, eight with 9.
// Number 4 of a three-pick rule therefore prints empty.
constexpr int cClass1 = 4, cClass2 = 9, cClass3 = 6, cClass4 = 5;

std::vector<TChapterQuantity> BeamWallRules() {
    std::vector<TChapterQuantity> q;
    q.push_back(HariPicks({}, 1, 0, 1));
    q.push_back(HariPicks({}, 1, 0, 2));
    q.push_back(HariPicks({{3, 0}, {4, 5}, {5, 6}}, 10, cClass1));
    q.push_back(HariPicks({{6, 0}, {7, 5}, {8, 6}}, 22, cClass1));
    q.push_back(HariPicks({{9, 0}, {10, 5}, {11, 6}}, 42, cClass1));
    // Gates may repeat within a rule: numbers 5 and 7 print Value(16) and Value(18), both under
    // gate 5.
    q.push_back(HariPicks({{12, 7}, {13, 8}, {14, 9}, {15, 0}, {16, 5}, {17, 6}, {18, 5}, {19, 6}}, 1, cClass2));
    q.push_back(HariPicks({{20, 7}, {21, 8}, {22, 9}}, 1, cClass1));
    q.push_back(HariPicks({{23, 7}, {24, 8}, {25, 9}}, 18, cClass1));
    q.push_back(HariPicks({{26, 7}, {27, 8}, {28, 9}}, 44, cClass1));
    q.push_back(HariPicks({{29, 7}, {30, 8}, {31, 9}}, 45, cClass1));
    q.push_back(HariPicks({{32, 5}, {33, 6}, {34, 7}, {35, 8}, {36, 9}}, 0, cClass3));
    q.push_back(HariPicks({{37, 7}, {38, 8}, {39, 9}}, 0, cClass1));
    q.push_back(HariPicks({}, 18, 0, 40));
    q.push_back(HariPicks({{41, 0}, {42, 5}, {43, 6}}, 7, cClass1));
    // Same picks and format as the fifth rule, yet needed as its own entry to keep the later rules
    // in place.
    q.push_back(HariPicks({{9, 0}, {10, 5}, {11, 6}}, 42, cClass1));
    // The fields match the sixth rule, but Value(12) is ungated here and Value(13) and Value(14)
    // hang on Flag(7) and Flag(8) instead of span flags.
    q.push_back(HariPicks({{12, 0}, {13, 10}, {14, 11}, {15, 0}, {16, 5}, {17, 6}, {18, 5}, {19, 6}}, 1, cClass2));
    q.push_back(HariPicks({{44, 0}, {45, 0}, {46, 5}, {47, 6}}, 22, cClass4));
    // Number 6 takes Value(53) behind gate 13, which is Flag(10).
    q.push_back(HariPicks({{48, 12}, {49, 13}, {50, 5}, {51, 6}, {52, 12}, {53, 13}, {54, 5}, {55, 6}}, 19, cClass2));
    q.push_back(HariPicks({{56, 12}, {57, 13}, {58, 5}, {59, 6}}, 0, cClass4));
    return q;
}

// Roofing --------------------------------------------------------------------

TChapterQuantity Single(uint8_t Source, std::function<double(const TQuantityCall&)> Value) {
    // Sets neither RowCount nor Row; the value comes from the call alone, and the last format
    // argument is true where Fmt passes false.
    TChapterQuantity q;
    q.Single = [Source, Value = std::move(Value)](const TQuantityCall& C) {
        return FormatValue(C.Results, Source, Value(C), C.Setting, true);
    };
    return q;
}

const TList_Statement_Work_Fuki& FukiRows(const TQuantityCall& C) { return C.State.Work.Fuki; }

// The allowance (5) and ratio (6) of a face the roofing master has no row
// for: the row's note in place of the one, nothing in place of the other.
TChapterQuantity FukiField(int K, uint8_t Source) {
    return RowsOf<TList_Statement_Work_Fuki, TStatement_Work_Fuki>(
        &FukiRows, [K, Source](const TQuantityCall& C, const TStatement_Work_Fuki& R) {
            // With a note present, fields 1 to 4 still print as numbers, and the note itself
            // bypasses Fmt.
            if (!R.MissingRow.empty() && K >= 5) return K == 5 ? R.MissingRow : std::string();
            return Fmt(C, Source, R.Value(K));
        });
}

std::vector<TChapterQuantity> RoofingRules() {
    auto wind = [](double TKeisanWindCa::*F) {
        // F is captured by value because the returned lambda outlives this function's locals.
        return [F](const TQuantityCall& C) { return C.Results.Wind.*F; };
    };
    std::vector<TChapterQuantity> q;
    q.push_back(Single(24, wind(&TKeisanWindCa::MeanVelocityPressure)));
    q.push_back(Single(40, [](const TQuantityCall& C) { return C.Results.Build.WindGradeFactor; }));
    q.push_back(Single(0, wind(&TKeisanWindCa::MeanEr)));
    q.push_back(Single(17, [](const TQuantityCall& C) {
        // Read from the project settings, unlike the neighbouring values, which come from the
        // calculation results.
        return static_cast<double>(ReportProject(C.State).Kouzou.WindSpeedVo);
    }));
    q.push_back(Single(3, wind(&TKeisanWindCa::MeanHeightH)));
    q.push_back(Single(3, wind(&TKeisanWindCa::MeanZb)));
    q.push_back(Single(3, wind(&TKeisanWindCa::MeanZg)));
    q.push_back(Single(0, wind(&TKeisanWindCa::MeanAlpha)));
    q.push_back(Single(24, wind(&TKeisanWindCa::MeanVelocityPressure)));
    // Pairs of row field and format source, appended after the nine single values.
    for (const auto& [k, source] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{4, 24},
                                    std::pair{5, 24}, std::pair{6, 0}})
        q.push_back(FukiField(k, static_cast<uint8_t>(source)));
    return q;
}

}  // namespace

const TChapterQuantityTable& DesignLimitQuantities() {
    // Built on the first call and kept until the program ends, so the address handed out at
    // installation stays valid.
    static const TChapterQuantityTable t = SectionQuantityTable(cKeisanSection, DesignLimitRules());
    return t;
}

const TChapterQuantityTable& BeamWallQuantities() {
    static const TChapterQuantityTable t = SectionQuantityTable(cHariSection, BeamWallRules());
    return t;
}

const TChapterQuantityTable& RoofingQuantities() {
    static const TChapterQuantityTable t = SectionQuantityTable(cFukiSection, RoofingRules());
    return t;
}

void InstallAllowableStressChapterQuantities() {
    // Taking the addresses builds all three tables at once; no project is needed yet, since rules
    // read state only when called.
    SetChapterQuantityTable(cAllowableStressReport, cDesignLimitChapter, &DesignLimitQuantities());
    SetChapterQuantityTable(cAllowableStressReport, cBeamWallChapter, &BeamWallQuantities());
    SetChapterQuantityTable(cAllowableStressReport, cRoofingChapter, &RoofingQuantities());
}
