/*
 * Describes each foundation item of the two reports as data: which field to print, which rows give
 * a line, and which flag empties the value. Rules lists the items in the order of the section's
 * unit entries, and Table checks the count and takes names and units from that section. For a
 * cell, Quantity asks the item's form function for the TForm of the placeholder number, tests the
 * row of C.State.Work.Kiso against it and formats the field. The same form function also supplies
 * the row test as text, so both answers come from one description.
 */
#include "report/tags/foundation_quantities.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"

namespace {

using TRow = TStatement_Work_Kiso;

constexpr uint8_t cAllowableChapter = 12, cWallChapter = 16;
constexpr int cAllowableSection = 8, cWallSection = 22;

// Which rows give a line.
enum class TRows { All, Int3, Int3And4, Int3Or4, Int3UpToInt1, Int4, Flag1, Flag2, Flag3, Flag4, Flag7, Flag8 };

// The text form of the tests in Passes; the two switches must change together. A bare "Flag7"
// stands for not zero, while "Flag1=1" asks for exactly 1.
const char* RowsName(TRows R) {
    switch (R) {
        case TRows::All: return "";
        case TRows::Int3: return "Int3=1";
        case TRows::Int3And4: return "Int3=1,Int4=1";
        case TRows::Int3Or4: return "Int3=1|Int4=1";
        case TRows::Int3UpToInt1: return "Int3<=Int1";
        case TRows::Int4: return "Int4=1";
        case TRows::Flag1: return "Flag1=1";
        case TRows::Flag2: return "Flag2=1";
        case TRows::Flag3: return "Flag3=1";
        case TRows::Flag4: return "Flag4=1";
        case TRows::Flag7: return "Flag7";
        case TRows::Flag8: return "Flag8";
    }
    return "";
}

bool Passes(const TRow& R, TRows Test) {
    switch (Test) {
        case TRows::All: return true;
        case TRows::Int3: return R.Int(3) == 1;
        case TRows::Int3And4: return R.Int(3) == 1 && R.Int(4) == 1;
        case TRows::Int3Or4: return R.Int(3) == 1 || R.Int(4) == 1;
        // With Int1 = 3, for instance, rows whose Int3 is 3 or less pass and a row with 4 gives no
        // line.
        case TRows::Int3UpToInt1: return R.Int(3) <= R.Int(1);
        case TRows::Int4: return R.Int(4) == 1;
        case TRows::Flag1: return R.Flag(1) == 1;
        case TRows::Flag2: return R.Flag(2) == 1;
        case TRows::Flag3: return R.Flag(3) == 1;
        case TRows::Flag4: return R.Flag(4) == 1;
        case TRows::Flag7: return R.Flag(7) != 0;
        case TRows::Flag8: return R.Flag(8) != 0;
    }
    return true;
}

// What one form prints: a field (0: always empty), the rows it gives lines
// for, and the flag (7 or 8) whose 0 empties the value.
struct TForm {
    int Field = 0;
    TRows Rows = TRows::All;
    int EmptyUnless = 0;
};

using TForms = std::function<TForm(int Number)>;

// LastNumber is one more than the number of distinct forms: {3, 4, 5, 6} plus the other field
// makes five forms and passes 6.
TChapterQuantity Quantity(int LastNumber, uint8_t Source, TForms Forms) {
    TChapterQuantity q;
    q.LastNumber = LastNumber;
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Kiso.Count(); };
    q.Row = [Source, Forms](const TQuantityCall& C, int R, std::string& Out) {
        const TList_Statement_Work_Kiso& list = C.State.Work.Kiso;
        Out.clear();
        // An index outside the list yields an empty line, not a dropped one, and keeps GetItem
        // from being called with it.
        if (R < 0 || R >= list.Count()) return true;
        const TRow& row = *list.GetItem(R);
        const TForm f = Forms(C.Number);
        // The row test comes before the field and flag checks: false drops the line altogether,
        // whereas the checks below keep the line and leave it empty. An item with field 0
        // therefore still obeys its row test.
        if (!Passes(row, f.Rows)) return false;
        // A field past the record prints nothing rather than raise.
        if (f.Field < 1 || f.Field > decltype(row.Value)::cCount) return true;
        if (f.EmptyUnless != 0 && row.Flag(f.EmptyUnless) == 0) return true;
        Out = FormatValue(C.Results, Source, row.Value(f.Field), C.Setting, false);
        return true;
    };
    q.RowTest = [Forms](int N) { return std::string(RowsName(Forms(N).Rows)); };
    return q;
}

// One field for every form.
TChapterQuantity One(int Field, uint8_t Source, TRows Rows = TRows::All, int EmptyUnless = 0) {
    return Quantity(0, Source, [=](int) { return TForm{Field, Rows, EmptyUnless}; });
}
TChapterQuantity Blank() { return One(0, 0); }
// The listed fields for numbers 1 .., Other for the rest; one row test.
TChapterQuantity Numbered(int LastNumber, uint8_t Source, std::vector<int> Fields, TForm Other) {
    return Quantity(LastNumber, Source, [Fields, Other](int N) {
        // The listed fields take the row test of Other but not its EmptyUnless, which applies to
        // the remaining numbers alone. Number 0 also goes to Other.
        if (N >= 1 && N <= static_cast<int>(Fields.size()))
            return TForm{Fields[static_cast<size_t>(N - 1)], Other.Rows, 0};
        return Other;
    });
}
// Every form by its own entry, the last for the rest.
TChapterQuantity PerForm(int LastNumber, uint8_t Source, std::vector<TForm> Forms) {
    return Quantity(LastNumber, Source, [Forms](int N) {
        // The last entry serves its own number, 0 and everything above, so the list must hold at
        // least one entry. With three entries, 1 and 2 pick the first two; 0, 3 and 4 pick the
        // third.
        return N >= 1 && N < static_cast<int>(Forms.size()) ? Forms[static_cast<size_t>(N - 1)] : Forms.back();
    });
}
// Fields of numbers 1 to 8 (First + 2n), then those of 9 to 11 and the rest,
// which Flag8 = 0 empties.
TChapterQuantity SlabMoments(int First, uint8_t Source) {
    return Quantity(13, Source, [First](int N) {
        if (N >= 1 && N <= 8) return TForm{First + 2 * N};
        // With First = 5, numbers 1 to 8 read fields 7, 9 .. 21, numbers 9 to 11 read 23, 25 and
        // 27, and the rest read 29. First = 6 reads the even fields from 8 to 30 in between.
        const int k = N >= 9 && N <= 11 ? First + 2 * N : First + 24;
        return TForm{k, TRows::All, 8};
    });
}

std::vector<TChapterQuantity> Rules(bool WallQuantity) {
    using R = TRows;
    // Field numbers start again at 1 from group to group. A number has its meaning only while
    // Work.Kiso holds the rows of that group's own table.
    std::vector<TChapterQuantity> q;
    // Shape and material.
    q.push_back(One(1, 22));
    q.push_back(One(2, 0));
    q.push_back(Numbered(6, 1, {3, 4, 5, 6}, {7}));
    q.push_back(Numbered(3, 1, {8}, {9}));
    q.push_back(Numbered(3, 6, {10}, {11}));
    q.push_back(Numbered(3, 18, {12}, {13}));
    q.push_back(One(14, 6));
    q.push_back(One(15, 24));
    // Allowable capacity.
    q.push_back(PerForm(4, 1, {{1, R::Int3Or4}, {2, R::Int3, 7}, {3}}));
    q.push_back(PerForm(7, 4, {{4}, {5, R::Int3, 7}, {6, R::Int3}, {7}, {8}, {9}}));
    // The Int3Or4 test written with field 13 holds for fields 10 to 12 as well.
    q.push_back(Numbered(5, 19, {10, 11, 12}, {13, R::Int3Or4}));
    q.push_back(PerForm(5, 1, {{14, R::Int3, 7}, {15, R::Int3}, {16, R::Int3}, {17, R::Int3}}));
    // Numbers 1 to 7 read fields 18 to 24 and the rest read 25, each blank when Flag7 is 0.
    q.push_back(Quantity(9, 20, [](int N) { return TForm{N >= 1 && N <= 7 ? 17 + N : 25, R::Int3, 7}; }));
    q.push_back(One(26, 0, R::Int3));
    q.push_back(One(27, 19, R::Int3, 8));
    // Strip foundations.
    q.push_back(Blank());
    q.push_back(Blank());
    q.push_back(Numbered(4, 1, {1, 2}, {3, R::Int3}));
    // Both branches add exactly one item, which keeps all later items at the same position in the
    // two reports.
    if (WallQuantity)
        q.push_back(One(4, 24, R::Int3));
    else
        q.push_back(Numbered(3, 24, {4}, {21, R::Int3}));
    q.push_back(One(5, 3));
    q.push_back(PerForm(7, 18, {{6}, {7}, {8}, {9}, {10}, {11, R::All, 7}}));
    q.push_back(PerForm(4, 24, {{12}, {13}, {14, R::All, 7}}));
    q.push_back(PerForm(7, 20, {{15}, {16}, {17, R::All, 7}, {18}, {19}, {20, R::All, 7}}));
    // Foundation beams.
    q.push_back(One(1, 21, R::Int3));
    // The uint8_t is spelled out so that all pairs have one type; the braced list could not be
    // deduced from mixed pairs.
    for (const auto& [field, source] : {std::pair{2, uint8_t{1}}, std::pair{3, uint8_t{1}}, std::pair{4, uint8_t{22}},
                                        std::pair{5, uint8_t{22}}, std::pair{6, uint8_t{0}}, std::pair{7, uint8_t{1}}})
        q.push_back(One(field, source, R::Int3And4));
    q.push_back(PerForm(3, 3, {{8, R::Flag8}, {19, R::Int3}}));
    q.push_back(Numbered(3, 18, {9}, {10, R::Flag8}));
    q.push_back(One(11, 0, R::Flag8));
    q.push_back(Numbered(5, 19, {12, 13, 14}, {15, R::Flag8}));
    q.push_back(Numbered(4, 0, {16, 17}, {18, R::Flag8}));
    // Axial force at the beam feet.
    q.push_back(Blank());
    q.push_back(PerForm(3, 18, {{1, R::Int3, 7}, {2, R::Int3, 8}}));
    q.push_back(PerForm(3, 3, {{3, R::Int3, 7}, {4, R::Int3, 8}}));
    // Form 2 follows Int3 <= Int1 while its neighbours need Int3 = 1, so it can give lines where
    // they give none.
    q.push_back(PerForm(4, 18, {{5, R::Int3}, {6, R::Int3UpToInt1}, {7, R::Int3}}));
    q.push_back(One(8, 0, R::Int3UpToInt1));
    // Short-term stresses.
    q.push_back(One(1, 3, R::Flag8));
    // Each form has its own flag to select rows: 7, 1, 2 and 8 in turn.
    q.push_back(PerForm(5, 18, {{2, R::Flag7}, {3, R::Flag1}, {4, R::Flag2}, {5, R::Flag8}}));
    q.push_back(PerForm(3, 19, {{6, R::Flag3}, {7, R::Flag4}}));
    // Same fields and sources as in the foundation beams, listed again because each position here
    // has its own key.
    for (const auto& [field, source] : {std::pair{2, uint8_t{1}}, std::pair{3, uint8_t{1}}, std::pair{4, uint8_t{22}},
                                        std::pair{5, uint8_t{22}}, std::pair{6, uint8_t{0}}, std::pair{7, uint8_t{1}}})
        q.push_back(One(field, source, R::Int3And4));
    q.push_back(Numbered(4, 18, {8, 9}, {10, R::Flag8}));
    q.push_back(One(11, 0, R::Flag8));
    q.push_back(Numbered(5, 19, {12, 13, 14}, {15, R::Flag8}));
    q.push_back(Numbered(4, 0, {16, 17}, {18, R::Flag8}));
    // Eccentric strip foundations.
    q.push_back(One(1, 1, R::Int3And4));
    q.push_back(One(2, 1, R::Int3And4));
    q.push_back(One(3, 22, R::Int3And4));
    q.push_back(One(4, 19, R::Int3And4));
    q.push_back(One(5, 24));
    q.push_back(One(6, 1, R::Int3And4));
    q.push_back(One(7, 3, R::Int3And4));
    q.push_back(One(8, 3));
    q.push_back(One(9, 19));
    q.push_back(One(10, 0));
    q.push_back(One(11, 0));
    q.push_back(One(12, 0));
    q.push_back(One(1, 19, R::Int3And4));
    q.push_back(PerForm(3, 19, {{2}, {3, R::Int4}}));
    q.push_back(One(4, 0, R::Int4));
    // Mat foundations.
    q.push_back(Numbered(3, 3, {1}, {2}));
    q.push_back(One(3, 6));
    q.push_back(PerForm(4, 18, {{4}, {5}, {6, R::All, 8}}));
    // Field 10 is left out because the next item prints it. Fields 9 and 13 are the ones Flag8 = 0
    // blanks.
    q.push_back(PerForm(7, 24, {{7}, {8}, {9, R::All, 8}, {11}, {12}, {13, R::All, 8}}));
    if (WallQuantity)
        q.push_back(One(10, 24));
    else
        q.push_back(PerForm(4, 24, {{10}, {14}, {10, R::All, 8}}));
    q.push_back(Numbered(3, 3, {1}, {2}));
    q.push_back(One(3, 0));
    q.push_back(PerForm(4, 24, {{4}, {5}, {6, R::All, 8}}));
    q.push_back(SlabMoments(5, 19));
    q.push_back(SlabMoments(6, 20));
    // Overturning.
    q.push_back(Blank());
    q.push_back(Numbered(3, 18, {1}, {2}));
    q.push_back(One(3, 3));
    q.push_back(Blank());
    q.push_back(Numbered(3, 3, {1}, {2}));
    q.push_back(One(3, 6));
    q.push_back(One(4, 3));
    q.push_back(One(5, 0));
    q.push_back(Quantity(4, 19, [](int N) { return TForm{N == 1 ? 6 : N == 2 ? 7 : 8, R::All, 7}; }));
    q.push_back(One(9, 3, R::All, 7));
    q.push_back(One(10, 3, R::All, 7));
    q.push_back(One(11, 3, R::All, 7));
    q.push_back(One(12, 0, R::All, 7));
    q.push_back(One(13, 24, R::All, 7));
    q.push_back(One(14, 0, R::All, 7));
    return q;
}

TChapterQuantityTable Table(int Section, bool WallQuantity) {
    const TStaUnitSection& s = StaUnitSections[static_cast<size_t>(Section)];
    std::vector<TChapterQuantity> q = Rules(WallQuantity);
    // The two rule sets are equally long, so this check cannot tell that WallQuantity was paired
    // with the wrong Section.
    if (q.size() != s.Count) throw EAssertionFailed(std::string(s.Title) + " の項目数が合いません");
    for (size_t k = 0; k < s.Count; ++k) q[k].Name = s.Entries[k].Key;
    TChapterQuantityTable t;
    t.Quantities = std::move(q);
    t.Units = [Section](const TKeisanEnv& Env) { return ChapterUnits(Env, Section); };
    return t;
}

}  // namespace

const TChapterQuantityTable& FoundationQuantities(uint8_t ReportKind) {
    // The first call builds both tables, whatever kind it asks for. Any kind other than the
    // wall-quantity report gets the allowable-stress table.
    static const TChapterQuantityTable allowable = Table(cAllowableSection, false);
    static const TChapterQuantityTable wall = Table(cWallSection, true);
    return ReportKind == cWallQuantityReport ? wall : allowable;
}

void InstallFoundationChapterQuantities() {
    SetChapterQuantityTable(cAllowableStressReport, cAllowableChapter, &FoundationQuantities(cAllowableStressReport));
    SetChapterQuantityTable(cWallQuantityReport, cWallChapter, &FoundationQuantities(cWallQuantityReport));
}
