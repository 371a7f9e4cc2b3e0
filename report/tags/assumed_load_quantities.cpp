/*
 * Turns the rows of the current assumed-load work list into the texts that the report placeholders
 * ask for. Table builds one quantity per unit entry of a section, in the order of the entries, and
 * names each after its entry's key. A quantity's Row callback fetches the row from
 * C.State.Work.Katei; its text rule then picks a field by row kind and form number and formats it.
 * Both reports run the same rules and differ in the section that supplies names and units. The
 * install function registers the two tables by report and chapter.
 */
#include "report/tags/assumed_load_quantities.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/keisan/keisan_report_units.h"
#include "platform/exceptions.h"
#include "report/filler/kinds/ditto_marks.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/composition/tag_expansion.h"
#include "report/tables/report_work.h"

namespace {

constexpr uint8_t cWallQuantityChapter = 14, cAllowableStressChapter = 6;
constexpr int cWallSection = 20, cAllowableSection = 2;
// Units of the sources.
constexpr uint8_t cNone = 0, cMetre = 3, cSquareMetre = 6, cNewton = 18, cPerSquareMetre = 24, cDegree = 41;
// The added-load area and length take the settings of these items.
constexpr size_t cAreaItem = 10, cLengthItem = 11;

using TRow = TStatement_Work_Katei;
// The printed text of a row; Number is the numbered form found (0 plain).
using TRowText = std::function<std::string(const TRow& R, int Number, const TQuantityCall& C)>;

// The load tables put the row's kind within its table in the byte after the
// first-line flag; the leading byte is the table's own (a storey or level).
bool FirstLine(const TRow& R) { return R.Flag(2) == 1; }
uint8_t RowKind(const TRow& R) { return R.Flag(3); }

std::string Fmt(uint8_t Source, double Value, const TQuantityCall& C) {
    return FormatValue(C.Results, Source, Value, C.Setting, false);
}

// LastNumber is one above the count of forms a rule tells apart: two forms pass 3, three pass 4,
// five pass 6. Items with a single form leave it at 0.
TChapterQuantity Rows(TRowText Text, int LastNumber = 0) {
    TChapterQuantity q;
    q.LastNumber = LastNumber;
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Katei.Count(); };
    q.Row = [Text = std::move(Text)](const TQuantityCall& C, int R, std::string& Value) {
        Value = Text(*C.State.Work.Katei.GetItem(R), C.Number, C);
        // True even for an empty text, so a blank cell still takes its line and the columns of a
        // table stay level.
        return true;
    };
    return q;
}

TChapterQuantity Field(int K, uint8_t Source) {
    return Rows([K, Source](const TRow& R, int, const TQuantityCall& C) { return Fmt(Source, R.Value(K), C); });
}

// A quantity the rows hold no value of: an empty line per row.
TChapterQuantity Blank() {
    return Rows([](const TRow&, int, const TQuantityCall&) { return std::string(); });
}

// Z, kz, Cf and W of the wind rows: "-" or the ditto mark by row kind.
TChapterQuantity WindField(int K, uint8_t Source, bool DashOnKind0) {
    return Rows([K, Source, DashOnKind0](const TRow& R, int, const TQuantityCall& C) -> std::string {
        // Without the dash, kind 0 falls through to the value, as do the kinds from 2 up.
        if (RowKind(R) == 0 && DashOnKind0) return "-";
        if (RowKind(R) == 1) return cDittoText;
        return Fmt(Source, R.Value(K), C);
    });
}

// The added-load area (row kind 0) or length (row kind 1), each by its own
// item's setting and with its unit label, whichever placeholder was found.
TChapterQuantity AddedAreaOrLength(int Section) {
    TChapterQuantity q = Rows([Section](const TRow& R, int, const TQuantityCall& C) -> std::string {
        // C.Setting belongs to the placeholder that was found, which may be the other item of the
        // pair, so the setting is looked up again by row kind.
        const std::span<const TStaUnit> units = ChapterUnits(ReportEnv(C.State), Section);
        // A unit list too short for the item gives a default setting instead of a read past its
        // end.
        const auto setting = [&](size_t Item) { return Item < units.size() ? units[Item] : TStaUnit{}; };
        if (RowKind(R) == 0) return FormatValue(C.Results, cSquareMetre, R.Value(2), setting(cAreaItem), true);
        if (RowKind(R) == 1) return FormatValue(C.Results, cMetre, R.Value(2), setting(cLengthItem), true);
        return "";
    });
    q.FixedForm = "%追加荷重_面積_長さ%";
    return q;
}

TChapterQuantityTable Table(int Section) {
    const TStaUnitSection& s = StaUnitSections[static_cast<size_t>(Section)];
    std::vector<TChapterQuantity> q;
    q.push_back(Rows(
        [](const TRow& R, int N, const TQuantityCall& C) -> std::string {
            // Form 1 fills only kind 0, from field 1. The other numbers, 0 included, fill kinds 1
            // to 3 from field 2, so no row shows a value in both forms.
            if (N == 1) return RowKind(R) == 0 ? Fmt(cPerSquareMetre, R.Value(1), C) : "";
            if (RowKind(R) == 1) return "(" + Fmt(cPerSquareMetre, R.Value(2), C) + ")";
            if (RowKind(R) == 2 || RowKind(R) == 3) return Fmt(cPerSquareMetre, R.Value(2), C);
            return "";
        },
        3));
    q.push_back(Rows(
        [](const TRow& R, int N, const TQuantityCall& C) {
            return Fmt(cPerSquareMetre, R.Value(N == 1 ? 1 : N == 2 ? 2 : 3), C);
        },
        4));
    q.push_back(Blank());
    q.push_back(Blank());
    q.push_back(Blank());
    q.push_back(Field(1, cDegree));
    q.push_back(Rows([](const TRow& R, int, const TQuantityCall& C) -> std::string {
        return RowKind(R) == 0 ? Fmt(cNone, R.Value(2), C) : "-";
    }));
    q.push_back(Field(3, cPerSquareMetre));
    q.push_back(Rows(
        [](const TRow& R, int N, const TQuantityCall& C) {
            // Numbers 1 to 4 pick the field of the same number; 0 and anything from 5 up pick
            // field 5.
            return Fmt(cPerSquareMetre, R.Value(N >= 1 && N <= 4 ? N : 5), C);
        },
        6));
    q.push_back(Field(1, cNewton));
    // These two land at positions 10 and 11, the values of cAreaItem and cLengthItem. An item
    // inserted above them moves both constants.
    q.push_back(AddedAreaOrLength(Section));
    q.push_back(AddedAreaOrLength(Section));
    for (int k = 12; k <= 20; ++k) q.push_back(Blank());
    q.push_back(WindField(1, cMetre, true));
    q.push_back(WindField(2, cNone, true));
    q.push_back(Rows([](const TRow& R, int, const TQuantityCall& C) -> std::string {
        if (RowKind(R) == 0) return Fmt(cNone, R.Value(3), C);
        if (RowKind(R) == 1) return "(負)" + Fmt(cNone, R.Value(3), C);
        // From kind 2 up, the value with its kz suffix stands on the first line only and the lines
        // after it repeat it by ditto mark.
        return FirstLine(R) ? Fmt(cNone, R.Value(3), C) + "kz" : cDittoText;
    }));
    q.push_back(Rows([](const TRow& R, int, const TQuantityCall& C) -> std::string {
        if (RowKind(R) == 0) return Fmt(cNone, R.Value(4), C);
        if (RowKind(R) == 1) return cDittoText;
        return FirstLine(R) ? Fmt(cNone, R.Value(4), C) : cDittoText;
    }));
    q.push_back(Rows([](const TRow& R, int, const TQuantityCall& C) -> std::string {
        return RowKind(R) == 0 ? Fmt(cNone, R.Value(5), C) : cDittoText;
    }));
    q.push_back(WindField(6, cNone, false));
    q.push_back(WindField(7, cPerSquareMetre, false));

    // Names are matched by position alone, and the loop below indexes q up to the section's count,
    // so the sizes are compared first. This catches a missing or extra item, but not two swapped
    // ones.
    if (q.size() != s.Count) throw EAssertionFailed(std::string(s.Title) + " の項目数が合いません");
    for (size_t k = 0; k < s.Count; ++k) q[k].Name = s.Entries[k].Key;
    TChapterQuantityTable t;
    t.Quantities = std::move(q);
    t.Units = [Section](const TKeisanEnv& Env) { return ChapterUnits(Env, Section); };
    return t;
}

}  // namespace

const TChapterQuantityTable& AllowableStressAssumedLoadQuantities() {
    // Built on the first call and kept until the program ends, which is what lets the install
    // function hand out its address.
    static const TChapterQuantityTable table = Table(cAllowableSection);
    return table;
}

const TChapterQuantityTable& WallQuantityAssumedLoadQuantities() {
    static const TChapterQuantityTable table = Table(cWallSection);
    return table;
}

void InstallAssumedLoadChapterQuantities() {
    SetChapterQuantityTable(cAllowableStressReport, cAllowableStressChapter, &AllowableStressAssumedLoadQuantities());
    SetChapterQuantityTable(cWallQuantityReport, cWallQuantityChapter, &WallQuantityAssumedLoadQuantities());
}
