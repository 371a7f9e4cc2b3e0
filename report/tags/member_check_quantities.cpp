/*
 * Turns the load row list, C.State.Work.Kajyuu, into the printed lines of the member-check
 * chapters. Rules lists the quantities in order, made by small factories such as Field, ByNumber
 * and Cases, which all rest on Rows: Rows finds the row and tests its gate, the factory supplies
 * the text. Table pairs these rules by position with the entries of a unit section and takes the
 * names from there. The rows are read while a line is being produced, so the list must already
 * hold the rows of the form being printed.
 */
#include "report/tags/member_check_quantities.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/tag_rule_helpers.h"

namespace {

using TRow = TStatement_Work_Kajyuu;
using TOpt = std::optional<std::string>;  // no text: the row gives no line

constexpr uint8_t cAllowableChapter = 11, cWallChapter = 15;
// Indexes into StaUnitSections, not chapter numbers: chapter 11 of the allowable-stress report
// takes its keys and units from section 7, chapter 15 of the wall-quantity report from section 21.
constexpr int cAllowableSection = 7, cWallSection = 21;

// Field numbers out of the record (a form's arithmetic gone wrong) read as
// nothing rather than raise out of the report build.
template <class TFields>
bool InRange(int K) {
    // Fields count from 1, so 0 is out of range and cCount is the last valid number.
    return K >= 1 && K <= TFields::cCount;
}
// A flag number out of range reads as 0, just like a flag that is not set, so a gate on it drops
// the row and a conditional field stays blank.
uint8_t Flag(const TRow& R, int K) { return InRange<decltype(R.Flag)>(K) ? R.Flag(K) : uint8_t{0}; }
std::string Text(const TRow& R, int K) { return InRange<decltype(R.Text)>(K) ? R.Text(K) : std::string(); }

// Source tells FormatValue what unit the stored value is in, C.Setting how to print it. A field
// out of range gives empty text, which still makes a line; Rows drops a line only when there is no
// text at all.
std::string V(const TQuantityCall& C, const TRow& R, int K, uint8_t Source, bool WithLabel = false) {
    if (!InRange<decltype(R.Value)>(K)) return "";
    return FormatValue(C.Results, Source, R.Value(K), C.Setting, WithLabel);
}
// A moment the section check holds in N･㎜, handed on in N･m so that a
// unit setting converts it from what it is.
std::string Moment(const TQuantityCall& C, const TRow& R, int K) {
    // Source 19 is the N･m one, hence the division first: a stored 2,500,000 N･㎜ goes in as 2,500.
    if (!InRange<decltype(R.Value)>(K)) return "";
    return FormatValue(C.Results, 19, R.Value(K) / 1000, C.Setting, false);
}
std::string Times(const TQuantityCall& C, const TRow& R, int A, int B, uint8_t Source) {
    return V(C, R, A, Source) + "×" + V(C, R, B, Source);
}
// "(value)" followed by the judgement of the flag.
std::string Judged(const TQuantityCall& C, const TRow& R, int K, uint8_t Source, int JudgeFlag) {
    return "(" + V(C, R, K, Source) + ")" + report_tags::OkNg(Flag(R, JudgeFlag));
}
// The stored value is the denominator alone: one that formats as 250 prints as "(1／250)" with the
// judgement after it.
std::string Ratio(const TQuantityCall& C, const TRow& R, int K, int JudgeFlag) {
    return "(1／" + V(C, R, K, 0) + ")" + report_tags::OkNg(Flag(R, JudgeFlag));
}
// Field K + i for the i-th listed number (1 ..), Other for the rest.
int Pick(int N, std::initializer_list<int> Fields, int Other) {
    // With {4, 5, 6} and Other 7, number 3 gives 6 and number 4 gives 7; a number below 1 gives
    // Other as well.
    if (N >= 1 && N <= static_cast<int>(Fields.size())) return *(Fields.begin() + (N - 1));
    return Other;
}

using TValue = std::function<TOpt(const TQuantityCall&, const TRow&)>;
// The flag a form's rows need to give a line, 0 for every row.
using TGate = std::function<int(int Number)>;

// Makes a quantity with one candidate line per load row. The result of Row says whether the line
// exists: a closed gate or a Value without text returns false, while an empty string returns true
// and leaves a blank in the line. Value and Gate are copied into the lambdas because the finished
// table outlives the call.
TChapterQuantity Rows(TValue Value, int LastNumber = 0, TGate Gate = {}) {
    TChapterQuantity q;
    q.LastNumber = LastNumber;
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Kajyuu.Count(); };
    q.Row = [Value, Gate](const TQuantityCall& C, int R, std::string& Out) {
        const TList_Statement_Work_Kajyuu& list = C.State.Work.Kajyuu;
        const TRow* row = R >= 0 && R < list.Count() ? list.GetItem(R) : nullptr;
        Out.clear();
        // A row index outside the list gives an empty line, not a dropped one.
        if (!row) return true;
        const int gate = Gate ? Gate(C.Number) : 0;
        // The gate depends on C.Number, so the same row can give a line for number 1 and none for
        // number 4.
        if (gate != 0 && Flag(*row, gate) == 0) return false;
        const TOpt v = Value(C, *row);
        if (!v) return false;
        Out = *v;
        return true;
    };
    // Gives the gate as text, 13 becoming "Flag13" and 0 an empty string. It asks the same Gate as
    // Row does, so the two cannot disagree about the flag.
    if (Gate) q.RowTest = [Gate](int N) { const int g = Gate(N); return g ? "Flag" + std::to_string(g) : std::string(); };
    return q;
}

// One field in one unit.
TChapterQuantity Field(int K, uint8_t Source) {
    return Rows([K, Source](const TQuantityCall& C, const TRow& R) -> TOpt { return V(C, R, K, Source); });
}
// A field per number: the listed ones, then Other.
TChapterQuantity ByNumber(std::initializer_list<int> Fields, int Other, uint8_t Source, int LastNumber) {
    // The copy is needed: the array behind an initializer_list ends with the calling expression,
    // while the lambda is kept in a static table. The calls pass a LastNumber one above their
    // count of fields, such as 7 for five listed ones and Other.
    std::vector<int> f(Fields);
    return Rows(
        [f, Other, Source](const TQuantityCall& C, const TRow& R) -> TOpt {
            const int n = C.Number;
            const int k = n >= 1 && n <= static_cast<int>(f.size()) ? f[static_cast<size_t>(n - 1)] : Other;
            return V(C, R, k, Source);
        },
        LastNumber);
}
// Field K when the flag is set, else empty.
TChapterQuantity IfFlag(int K, int F, uint8_t Source) {
    // An unset flag blanks the text but keeps the line, whereas a gate passed to Rows removes the
    // line.
    return Rows([K, F, Source](const TQuantityCall& C, const TRow& R) -> TOpt {
        return Flag(R, F) ? V(C, R, K, Source) : "";
    });
}
TChapterQuantity Blank(int LastNumber = 0) {
    return Rows([](const TQuantityCall&, const TRow&) -> TOpt { return ""; }, LastNumber);
}
TChapterQuantity TimesOf(int A, int B) {
    return Rows([A, B](const TQuantityCall& C, const TRow& R) -> TOpt { return Times(C, R, A, B, 1); });
}
// The three load cases of a horizontal member: the field and the flag of each.
TChapterQuantity Cases(std::array<std::pair<int, int>, 3> Case, uint8_t Source, bool Judge) {
    return Rows(
        [Case, Source, Judge](const TQuantityCall& C, const TRow& R) -> TOpt {
            // Numbers 1 and 2 take the first and second case, any other number the third. For {5,
            // 2}, {10, 5}, {15, 8}, number 2 prints Value 10 if Flag5 is set.
            const auto [k, f] = Case[static_cast<size_t>(C.Number == 1 ? 0 : C.Number == 2 ? 1 : 2)];
            if (!Flag(R, f)) return "";
            // The flag of a case serves twice: 0 has already blanked the case above, and any other
            // value is passed to OkNg as its judgement.
            return Judge ? Judged(C, R, k, Source, f) : V(C, R, k, Source);
        },
        4);
}
// "-" for rows of Flag4 = 1, the line ending after it.
TChapterQuantity DashEndsLine(int K, uint8_t Source) {
    TChapterQuantity q = Rows([K, Source](const TQuantityCall& C, const TRow& R) -> TOpt {
        return Flag(R, 4) == 1 ? "-" : V(C, R, K, Source);
    });
    // EndsLine receives only the row index, so it looks the row up again. Its test of Flag4 must
    // stay the same as the one that prints the dash, or lines would end in the wrong place.
    q.EndsLine = [](const TQuantityCall& C, int R) {
        const TList_Statement_Work_Kajyuu& list = C.State.Work.Kajyuu;
        return R >= 0 && R < list.Count() && Flag(*list.GetItem(R), 4) == 1;
    };
    return q;
}
// The buckling cases: the first two always, then Flag12, Flag14, Flag13.
TChapterQuantity Buckling(int First, uint8_t Source) {
    // The flags do not rise with the numbers. With First = 6, number 4 prints Value 9 under Flag14
    // and number 5 prints Value 10 under Flag13.
    return Rows(
        [First, Source](const TQuantityCall& C, const TRow& R) -> TOpt {
            switch (C.Number) {
                case 1: return V(C, R, First, Source);
                case 2: return V(C, R, First + 1, Source);
                case 3: return Flag(R, 12) ? V(C, R, First + 2, Source) : "";
                case 4: return Flag(R, 14) ? V(C, R, First + 3, Source) : "";
                default: return Flag(R, 13) ? V(C, R, First + 4, Source) : "";
            }
        },
        6);
}
// Beside a Flag12 row: the field, else "-".
std::string OrDash(const TQuantityCall& C, const TRow& R, int K, uint8_t Source) {
    return Flag(R, 12) ? V(C, R, K, Source) : "-";
}
// The load transfer: G and W of the first side need Flag13, of the second Flag14.
TChapterQuantity Transfer(int First) {
    return Rows([First](const TQuantityCall& C, const TRow& R) -> TOpt {
        // Transfer(5) reads Values 5 to 8. Numbers 1 and 2 take 5 and 6 behind Flag13, numbers 3
        // and 4 take 7 and 8 behind Flag14, and a row without the flag gives no line for that
        // number.
        return V(C, R, Pick(C.Number, {First, First + 1, First + 2}, First + 3), 18);
    },
                5, [](int N) { return N == 1 || N == 2 ? 13 : 14; });
}

// The order is a contract with both unit sections. Table compares only the totals, so two swapped
// rules would go unnoticed and print under each other's key; a new rule needs an entry at the same
// position in each section. Field and flag numbers start over with each form: Value 3 has source 1
// for horizontal members but source 22 for rafters.
std::vector<TChapterQuantity> Rules() {
    std::vector<TChapterQuantity> q;
    // Loads used for the member checks.
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            const int k = C.Number >= 1 && C.Number <= 5 ? C.Number : 6;
            // The zero test reads Value directly, so the range check has to come before it. A load
            // within 1e-4 of zero leaves its place blank but keeps the line.
            if (!InRange<decltype(R.Value)>(k) || EqualEps(R.Value(k), 0, 1e-4)) return "";
            return V(C, R, k, 18);
        },
        7, [](int N) { return N >= 1 && N <= 3 ? 13 : 14; }));
    // The two flags act differently: without Flag13 the row gives no line, with Flag13 but without
    // Flag12 the line is there and the value blank.
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return Flag(R, 12) ? V(C, R, 7, 6) : ""; },
                     0, [](int) { return 13; }));
    // Horizontal members.
    q.push_back(TimesOf(1, 2));
    q.push_back(Field(3, 1));
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return Ratio(C, R, 4, 1); }));
    // In these five rules each load case lies five Values and three flags after the one before.
    // Flags 2, 5 and 8 serve the first two rules, 3, 6 and 9 the next two, and 4, 7 and 10 the
    // last.
    q.push_back(Cases({{{5, 2}, {10, 5}, {15, 8}}}, 22, false));
    q.push_back(Cases({{{6, 2}, {11, 5}, {16, 8}}}, 0, true));
    q.push_back(Cases({{{7, 3}, {12, 6}, {17, 9}}}, 22, false));
    q.push_back(Cases({{{8, 3}, {13, 6}, {18, 9}}}, 0, true));
    q.push_back(Cases({{{9, 4}, {14, 7}, {19, 10}}}, 1, false));
    q.push_back(Blank(4));
    // Rafters.
    q.push_back(TimesOf(1, 2));
    q.push_back(Field(3, 22));
    q.push_back(Field(4, 22));
    q.push_back(Field(5, 1));
    q.push_back(Field(6, 1));
    q.push_back(Field(7, 0));
    // The rafter cases lie in blocks of six Values: 8 to 13, 14 to 19 and 20 to 25. This rule
    // takes the first two of each block, so number 3 prints Value 14; the four rules after it take
    // one Value from each block.
    q.push_back(ByNumber({8, 9, 14, 15, 20}, 21, 18, 7));
    q.push_back(ByNumber({10, 16}, 22, 19, 4));
    q.push_back(ByNumber({11, 17}, 23, 22, 4));
    q.push_back(ByNumber({12, 18}, 24, 1, 4));
    q.push_back(ByNumber({13, 19}, 25, 1, 4));
    // Stress and check-ratio diagrams.
    q.push_back(Field(1, 41));
    q.push_back(Field(2, 22));
    q.push_back(TimesOf(3, 4));
    q.push_back(Field(5, 1));
    q.push_back(Field(6, 4));
    q.push_back(Field(7, 7));
    q.push_back(Field(8, 10));
    q.push_back(Field(9, 1));
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return Ratio(C, R, 10, 1); }));
    q.push_back(DashEndsLine(1, 18));
    q.push_back(DashEndsLine(2, 19));
    q.push_back(DashEndsLine(3, 1));
    q.push_back(Blank());
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            // Flag4 = 1 puts a dash under numbers 1 and 2 only; the later numbers still print
            // Values 6 and 7. For that reason this rule does not end the line as DashEndsLine
            // does.
            if ((C.Number == 1 || C.Number == 2) && Flag(R, 4) == 1) return "-";
            return V(C, R, Pick(C.Number, {4, 5, 6}, 7), 22);
        },
        5));
    q.push_back(DashEndsLine(8, 1));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            if (Flag(R, 4) == 1) return "-";
            return V(C, R, Pick(C.Number, {9, 10}, 11), 0);
        },
        4));
    q.push_back(IfFlag(1, 11, 1));
    q.push_back(IfFlag(2, 12, 6));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            const auto [k, f] = C.Number == 1 ? std::pair{3, 13} : std::pair{4, 14};
            return Flag(R, f) ? V(C, R, k, 18) : "";
        },
        3));
    // Beam-end joints.
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return V(C, R, 1, 22); }, 0,
                     [](int) { return 11; }));
    // These quantities need Flag12 and Flag13 together. The test sits in the value and not in a
    // gate, so a row lacking either flag keeps its line with a blank.
    const auto both = [](std::function<std::string(const TQuantityCall&, const TRow&)> Value) {
        return Rows([Value](const TQuantityCall& C, const TRow& R) -> TOpt {
            return Flag(R, 12) && Flag(R, 13) ? Value(C, R) : "";
        });
    };
    q.push_back(both([](const TQuantityCall& C, const TRow& R) { return V(C, R, 2, 0); }));
    q.push_back(both([](const TQuantityCall& C, const TRow& R) { return Times(C, R, 3, 4, 1); }));
    q.push_back(both([](const TQuantityCall& C, const TRow& R) { return V(C, R, 5, 4); }));
    q.push_back(both([](const TQuantityCall& C, const TRow& R) { return V(C, R, 6, 4); }));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            return Flag(R, 12) ? V(C, R, Pick(C.Number, {7, 8}, 9), 18) : "";
        },
        4));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            if (!Flag(R, 12)) return "";
            // Numbers 1 and 2 become Values 10 and 11 here.
            if (C.Number == 1 || C.Number == 2) return V(C, R, 9 + C.Number, 18);
            // The third case is the long-term snow load, filled only in a heavy-snow area.
            return ReportProject(C.State).Kouzou.HeavySnow ? V(C, R, 12, 18) : "";
        },
        4));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            if (!Flag(R, 12)) return "";
            const int f = C.Number == 1 ? 1 : C.Number == 2 ? 2 : 3;
            // Flag and field move together: number 2 needs Flag2 and prints Value 14, number 3
            // needs Flag3 and prints Value 15.
            return Flag(R, f) ? V(C, R, 12 + f, 0) : "";
        },
        4));
    // Columns.
    q.push_back(ByNumber({1, 2}, 3, 18, 4));
    q.push_back(Field(1, 1));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            return C.Number == 1 ? (Flag(R, 12) ? V(C, R, 2, 1) : "") : (Flag(R, 13) ? V(C, R, 3, 1) : "");
        },
        3));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            const int k = Pick(C.Number, {4, 5, 6}, 7);
            // The test is on the field number k, not on C.Number: Values 4 and 5 depend on Flag12,
            // Values 6 and 7 on Flag13.
            return Flag(R, k <= 5 ? 12 : 13) ? V(C, R, k, 18) : "";
        },
        5));
    q.push_back(ByNumber({8, 9, 10, 11, 12}, 13, 18, 7));
    q.push_back(Field(1, 3));
    q.push_back(Field(2, 0));
    q.push_back(Field(3, 3));
    q.push_back(ByNumber({4}, 5, 21, 3));
    q.push_back(ByNumber({6}, 7, 19, 3));
    q.push_back(Field(1, 1));
    q.push_back(Field(2, 1));
    q.push_back(Field(3, 0));
    q.push_back(ByNumber({4}, 5, 22, 3));
    q.push_back(Buckling(6, 18));
    q.push_back(Buckling(11, 22));
    q.push_back(Buckling(16, 0));
    q.push_back(IfFlag(25, 13, 22));
    {
        TChapterQuantity ratio = IfFlag(30, 13, 0);
        // IfFlag leaves LastNumber at 0. It is set to the 6 that the Buckling rules use, although
        // this rule prints Value 30 whatever the number is.
        ratio.LastNumber = 6;
        q.push_back(std::move(ratio));
    }
    q.push_back(Buckling(31, 0));
    // Local loads at eaves and verges: rafters.
    q.push_back(Blank());
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt {
        return Text(R, 4) + "(" + V(C, R, 1, 24, true) + ")";
    }));
    // Only the second factor carries the unit label, so the label appears once, after the whole
    // product.
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt {
        return Text(R, 5) + "(" + V(C, R, 2, 1) + "×" + V(C, R, 3, 1, true) + ")";
    }));
    q.push_back(Field(4, 3));
    q.push_back(Field(5, 0));
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return V(C, R, 6, 0) + "／" + V(C, R, 7, 0); }));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            if (C.Number == 1) return V(C, R, 8, 3);
            if (C.Number == 2) return V(C, R, 9, 1);
            return OrDash(C, R, 10, 3);
        },
        4));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            if (C.Number == 1 || C.Number == 2) return V(C, R, 10 + C.Number, 0);
            return OrDash(C, R, 13, 0);
        },
        4));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            // Numbers 1 to 7 run straight through Values 14 to 20. Only 4 and 7, that is Values 17
            // and 20, turn into "-" when Flag12 is not set.
            switch (C.Number) {
                case 1:
                case 2:
                case 3: return V(C, R, 13 + C.Number, 21);
                case 4: return OrDash(C, R, 17, 21);
                case 5:
                case 6: return V(C, R, 13 + C.Number, 21);
                default: return OrDash(C, R, 20, 21);
            }
        },
        8));
    // Makes three rules in a row, on Values 21 and 22, 23 and 24, 25 and 26. Number 1 prints the
    // first of its pair, any other number the second or a dash. The lambdas outlive the loop, so
    // they capture first and source by value.
    for (const auto& [first, source] : {std::pair{21, uint8_t{19}}, std::pair{23, uint8_t{22}}, std::pair{25, uint8_t{22}}})
        q.push_back(Rows(
            [first, source](const TQuantityCall& C, const TRow& R) -> TOpt {
                return C.Number == 1 ? V(C, R, first, source) : OrDash(C, R, first + 1, source);
            },
            3));
    q.push_back(ByNumber({27, 28, 29}, 30, 18, 5));
    // Transfer of the local load.
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt {
        return V(C, R, Pick(C.Number, {1, 2, 3}, 4), 6);
    },
                     5, [](int) { return 13; }));
    q.push_back(Transfer(5));
    // Rafter section under the local load.
    q.push_back(ByNumber({1}, 2, 1, 3));
    q.push_back(Field(3, 4));
    q.push_back(Field(4, 7));
    // The shear force, then the moment.
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt { return C.Number == 1 ? V(C, R, 5, 18) : Moment(C, R, 6); },
        3));
    q.push_back(ByNumber({7}, 8, 22, 3));
    q.push_back(ByNumber({9}, 10, 22, 3));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            return C.Number == 1 ? Judged(C, R, 11, 0, 1) : Judged(C, R, 12, 0, 2);
        },
        3));
    // Rafter to eave beam or purlin.
    q.push_back(ByNumber({1}, 2, 18, 3));
    q.push_back(ByNumber({3}, 4, 18, 3));
    // Transfer to the purlins.
    q.push_back(Blank());
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            const int k = C.Number == 1 ? 1 : 2;
            if (EqualEps(R.Value(k), 0, 1e-4)) return "";
            return V(C, R, k, 6);
        },
        3, [](int) { return 13; }));
    q.push_back(Transfer(3));
    // Purlin section.
    q.push_back(TimesOf(1, 2));
    q.push_back(Field(3, 1));
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return Ratio(C, R, 4, 1); }));
    q.push_back(Field(5, 18));
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt { return Moment(C, R, 6); }));
    q.push_back(ByNumber({7}, 8, 22, 3));
    q.push_back(ByNumber({9}, 10, 22, 3));
    q.push_back(Rows(
        [](const TQuantityCall& C, const TRow& R) -> TOpt {
            // Flag1 already judges the ratio of Value 4 in this form, so these two checks use
            // Flag2 and Flag3, unlike the rafter section above with Flag1 and Flag2.
            return C.Number == 1 ? Judged(C, R, 11, 0, 2) : Judged(C, R, 12, 0, 3);
        },
        3));
    // Purlin to strut.
    q.push_back(ByNumber({1, 2}, 3, 18, 4));
    q.push_back(ByNumber({4}, 5, 18, 3));
    // Wind beams.
    q.push_back(Blank());
    q.push_back(TimesOf(1, 2));
    q.push_back(Field(3, 7));
    q.push_back(Field(4, 42));
    q.push_back(Field(5, 22));
    q.push_back(Field(6, 0));
    q.push_back(Field(7, 3));
    q.push_back(Field(8, 3));
    q.push_back(Field(9, 19));
    q.push_back(Field(10, 22));
    q.push_back(Field(11, 0));
    // Embedment.
    q.push_back(Rows([](const TQuantityCall& C, const TRow& R) -> TOpt {
        return V(C, R, C.Number == 1 ? 1 : 2, 22);
    },
                     3, [](int) { return 12; }));
    q.push_back(ByNumber({3}, 4, 18, 3));
    q.push_back(Field(5, 4));
    q.push_back(ByNumber({6}, 7, 22, 3));
    q.push_back(ByNumber({8}, 9, 0, 3));
    return q;
}

TChapterQuantityTable Table(int Section) {
    const TStaUnitSection& s = StaUnitSections[static_cast<size_t>(Section)];
    std::vector<TChapterQuantity> q = Rules();
    // This must come before the naming loop, which indexes rules and entries with the same k: with
    // fewer rules than entries it would run past the end of q, with more it would leave rules
    // unnamed.
    if (q.size() != s.Count) throw EAssertionFailed(std::string(s.Title) + " の項目数が合いません");
    for (size_t k = 0; k < s.Count; ++k) q[k].Name = s.Entries[k].Key;
    TChapterQuantityTable t;
    t.Quantities = std::move(q);
    // Only the section index is stored. The units are asked for with the Env passed in, so one
    // static table can serve differing settings.
    t.Units = [Section](const TKeisanEnv& Env) { return ChapterUnits(Env, Section); };
    return t;
}

}  // namespace

const TChapterQuantityTable& MemberCheckQuantities(uint8_t ReportKind) {
    // The first call builds both tables whichever report asks, so a wrong count in either section
    // raises for both. Any kind other than the wall-quantity report gets the allowable-stress
    // table.
    static const TChapterQuantityTable allowable = Table(cAllowableSection);
    static const TChapterQuantityTable wall = Table(cWallSection);
    return ReportKind == cWallQuantityReport ? wall : allowable;
}

void InstallMemberCheckChapterQuantities() {
    // Addresses are handed over, which holds because the tables are function-local statics and
    // stay in place until the program ends.
    SetChapterQuantityTable(cAllowableStressReport, cAllowableChapter, &MemberCheckQuantities(cAllowableStressReport));
    SetChapterQuantityTable(cWallQuantityReport, cWallChapter, &MemberCheckQuantities(cWallQuantityReport));
}
