/*
 * Looks up a load composition in the assumed-load lists and splits a bracketed label into category
 * and number. The lookup rebuilds the component rows that the given parts would have produced,
 * searches Katei2 for the same consecutive rows, and follows the composition number found there
 * into Katei5 for the displayed number and the unit load. It changes neither list, so the rows
 * must have been entered before a lookup can succeed.
 */
#include "report/filler/row_helpers.h"

#include <vector>

#include "core/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
// Further components are dropped without notice. Totals are appended last, so they take a place
// only while fewer than four rows are in use.
constexpr size_t cMaxComponents = 4;

struct TComponent {
    std::string Part, Item;
    double First = 0, Second = 0;
};

bool Matches(const TStatement_Work_Katei& R, std::string_view Label, const TComponent& C, bool Single) {
    if (R.Text(1) != Label || R.Text(2) != C.Part || R.Text(3) != C.Item) return false;
    if (EqualEps(R.Value(1), C.First, cEps) && EqualEps(R.Value(2), C.Second, cEps)) return true;
    // A composition of one component may also be stored with its value in the second column: a
    // component with First 300 matches a row holding 0 and 300.
    return Single && EqualEps(R.Value(1), 0, cEps) && EqualEps(R.Value(2), C.First, cEps);
}

}  // namespace

void AssignText(std::string_view Value, std::string& Target) { Target = Value; }

int FindAssumedLoad(const TStatement_Work& Work, uint8_t Code, std::string_view Label,
                    std::span<const std::string> PartNames, std::span<const std::string> ItemNames,
                    std::span<const double> FirstValues, std::span<const double> SecondValues,
                    std::string& NumberText, double& UnitLoad) {
    NumberText.clear();
    UnitLoad = 0;
    // The shortest span sets the count, so an index below n is valid in all four.
    const size_t n = std::min({PartNames.size(), ItemNames.size(), FirstValues.size(), SecondValues.size()});
    std::vector<TComponent> comps;
    auto add = [&](const std::string& Part, const std::string& Item, double First, double Second) {
        if (comps.size() < cMaxComponents) comps.push_back({Part, Item, First, Second});
    };
    auto addEntry = [&](size_t i) { add(PartNames[i], ItemNames[i], FirstValues[i], SecondValues[i]); };
    double sum = 0;
    switch (Code) {
        case 1:
        case 2: {
            if (n == 0) break;
            // The last entry is left out because it carries the slope angle in FirstValues, not a
            // load.
            for (size_t i = 0; i + 1 < n; ++i)
                if (!ItemNames[i].empty()) {
                    addEntry(i);
                    sum += FirstValues[i];
                }
            if (comps.size() >= 2) add("合計", "", 0, sum);
            const double angle = FirstValues[n - 1];
            if (!comps.empty() && angle - 0 > 1e-9) {
                // A snapped cosine of 0 gives 0, never an infinite load.
                const double c = static_cast<double>(CosSnap(angle));
                // The sum is divided by the cosine: parts of 300 and 200 at a cosine of 0.8 give
                // 500 × 1.25 = 625. A single part gets this row too, though it has no total row.
                add(PartNames[n - 1], ItemNames[n - 1], 0, c == 0 ? 0 : sum * (1 / c));
            }
            break;
        }
        case 12:
            for (size_t i = 0; i < n; ++i)
                if (!ItemNames[i].empty()) {
                    addEntry(i);
                    sum += FirstValues[i];
                }
            if (comps.size() >= 2) add("合計", "", 0, sum);
            break;
        case 13:
            // Set before the search so that it survives a failed one; a Katei5 match replaces it.
            NumberText = "-";
            [[fallthrough]];
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            for (size_t i = 0; i < n; ++i)
                if (!ItemNames[i].empty()) addEntry(i);
            break;
        default: break;
    }
    if (comps.empty()) return -1;

    const int c = static_cast<int>(comps.size());
    const TList_Statement_Work_Katei& dead = Work.Katei2;
    int found = -1;
    // The head row must carry the code, flag 2 set and the same component count; the rows after it
    // are then compared in order. With c = 3 and 10 rows the last start tried is 7. The first
    // match wins.
    for (int r = 0; r + c <= dead.Count() && found < 0; ++r) {
        const auto& head = *dead.GetItem(r);
        if (head.Flag(1) != Code || head.Flag(2) != 1 || head.Int(5) != c) continue;
        bool all = true;
        for (int k = 0; k < c && all; ++k) all = Matches(*dead.GetItem(r + k), Label, comps[static_cast<size_t>(k)], c == 1);
        if (all) found = r;
    }
    if (found < 0) return -1;
    const int32_t composition = dead.GetItem(found)->Int(1);
    // When no combination refers to the composition, the Katei2 index is still returned, with
    // UnitLoad 0 and NumberText as it was before the search.
    for (int i = 0; i < Work.Katei5.Count(); ++i) {
        const auto& k = *Work.Katei5.GetItem(i);
        if (k.Flag(1) == Code && k.Text(1) == Label && k.Int(2) == composition) {
            NumberText = IntToStr(k.Int(1));
            UnitLoad = k.Value(5);
            break;
        }
    }
    return found;
}

void LabelCategory(std::string_view Label, int32_t Default, int32_t& Category, int32_t& Number) {
    Category = 99;
    Number = 0;
    struct TPair {
        const char* Open;
        const char* Close;
    };
    static constexpr TPair cPairs[] = {{"[", "]"}, {"(", ")"}};
    // Square brackets are tried first, so they win when a label holds both kinds. A pair without
    // its closing bracket is passed over.
    for (int p = 0; p < 2; ++p) {
        const int open = AnsiPos(cPairs[p].Open, Label);
        if (open == 0) continue;
        // AnsiPos counts from 1, so its result is also the offset just after the bracket. For
        // "[12]" open is 1, rest is "12]", close is 3, and the first two characters give 12.
        const std::string_view rest = Label.substr(static_cast<size_t>(open));
        const int close = AnsiPos(cPairs[p].Close, rest);
        if (close == 0) continue;
        if (p == 0) {
            Integer v = 0;
            Category = 1;
            Number = TryStrToInt(rest.substr(0, static_cast<size_t>(close - 1)), v) ? v : Default;
        } else {
            Category = 2;
            Number = Default;
        }
        return;
    }
}
