/*
 * Produces the cell texts of the horizontal-force chapter from the rows of C.State.Work.Suihei82.
 * Five rule functions append their items to one list in the order of the section's unit entries;
 * Table then checks the count and sets each item's name and last form number by its index. For a
 * cell, Row wraps the call and the row in a TX and runs the item's rule, which returns a text, an
 * empty text for a blank line, or none for no line. Rules that can return none also carry a row
 * test as text, which must name the same condition.
 */
#include "report/tags/horizontal_force_quantities.h"

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "geometry/tolerance.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/tag_rule_helpers.h"

namespace {

using TRow = TStatement_Work_Suihei82;
using TOpt = std::optional<std::string>;  // none: the row gives no line

constexpr uint8_t cChapter = 10;
constexpr int cSection = 6;
// The position of the Ca item in the whole list, counted from 0 across all the rule functions.
// Adding or removing an item before it shifts this number as well as the indexes in LastNumber.
constexpr size_t cCaItem = 103;

// Sources.
constexpr uint8_t cNone = 0, cMm = 1, cM = 3, cMm2 = 4, cM2 = 6, cMm3 = 7, cN = 18, cNm = 19, cNmPerM = 20,
                  cNPerM = 21, cNPerMm2 = 22, cNPerM2 = 24, cTorsion = 47, cPercent = 42;

// What a rule sees of one row.
struct TX {
    // Both members are references, so a TX is good only for the one rule call it is built for and
    // must not be kept.
    const TQuantityCall& C;
    const TRow& R;
    int N() const { return C.Number; }
    bool F(int K) const { return R.Flag(K) != 0; }
    std::string V(int K, uint8_t Source) const { return FormatValue(C.Results, Source, R.Value(K), C.Setting, false); }
    // If, IfOrNone and IfOrDash differ only in what a flag of 0 gives: a blank line, no line, or a
    // dash. Choosing the wrong one shifts the lines below or changes what the cell says.
    std::string If(int K, int Flag, uint8_t Source) const { return F(Flag) ? V(K, Source) : ""; }
    TOpt IfOrNone(int K, int Flag, uint8_t Source) const { return F(Flag) ? TOpt(V(K, Source)) : std::nullopt; }
    std::string IfOrDash(int K, int Flag, uint8_t Source) const { return F(Flag) ? V(K, Source) : "-"; }
    // Compares two numbers stored in the row itself, so the outcome does not depend on the row's
    // index in the list.
    bool Upper() const { return R.Int(6) <= R.Int(2); }
    // Int1 is matched against Int5, and the row one short of it is the next to last. With Int1 =
    // 8, Int5 = 8 is the last row and Int5 = 7 the one before it.
    bool Last() const { return R.Int(1) == R.Int(5); }
    bool NextToLast() const { return R.Int(1) == R.Int(5) + 1; }
    bool Odd() const { return R.Int(5) % 2 != 0; }
    // Stored values are compared with a tolerance of 0.0001, so a rounding remainder still counts
    // as the target.
    bool Near(int K, double Target) const { return EqualEps(R.Value(K), Target, 1e-4); }
};

using TRule = std::function<TOpt(const TX&)>;
// The rows a form gives lines for, for the template check ("" every row).
using TRowTest = std::function<std::string(int Number)>;

// For items whose row test is the same in each form; items that change the test with the number
// pass their own function.
TRowTest Only(std::string Test) {
    return [Test = std::move(Test)](int) { return Test; };
}

// Test stays empty for rules that give every row a line. A rule that may return none needs one,
// and the two are kept in step by hand.
TChapterQuantity Rows(TRule Rule, TRowTest Test = {}) {
    TChapterQuantity q;
    q.RowTest = std::move(Test);
    q.RowCount = [](const TQuantityCall& C) { return C.State.Work.Suihei82.Count(); };
    q.Row = [Rule = std::move(Rule)](const TQuantityCall& C, int R, std::string& Value) {
        const TOpt v = Rule(TX{C, *C.State.Work.Suihei82.GetItem(R)});
        // None leaves Value untouched and drops the line. An empty string goes on and takes up a
        // line.
        if (!v) return false;
        Value = *v;
        return true;
    };
    return q;
}

TChapterQuantity Field(int K, uint8_t Source) {
    return Rows([K, Source](const TX& x) -> TOpt { return x.V(K, Source); });
}
TChapterQuantity IfFlag(int K, int Flag, uint8_t Source) {
    return Rows([=](const TX& x) -> TOpt { return x.If(K, Flag, Source); });
}
TChapterQuantity IfFlagOrNone(int K, int Flag, uint8_t Source) {
    // The row test is built from the same Flag argument as the rule, so these two cannot drift
    // apart.
    return Rows([=](const TX& x) -> TOpt { return x.IfOrNone(K, Flag, Source); }, Only("Flag" + std::to_string(Flag)));
}
TChapterQuantity Empty() {
    return Rows([](const TX&) -> TOpt { return ""; });
}
// n = 1 the first pair, other n the second: field and flag each, empty
// when the flag is off.
TChapterQuantity FirstOrOther(int K1, int F1, int K2, int F2, uint8_t Source) {
    // Any number but 1, including the plain form 0, reads the second pair.
    return Rows([=](const TX& x) -> TOpt { return x.N() == 1 ? x.If(K1, F1, Source) : x.If(K2, F2, Source); });
}
// The same without gates.
TChapterQuantity FirstOrOtherField(int K1, int K2, uint8_t Source) {
    return Rows([=](const TX& x) -> TOpt { return x.V(x.N() == 1 ? K1 : K2, Source); });
}
// n = 1 .. the listed fields, other n Other.
TChapterQuantity ByNumber(std::vector<int> Fields, int Other, uint8_t Source) {
    return Rows([=](const TX& x) -> TOpt {
        const int n = x.N();
        // Number n reads entry n - 1: with {1, 2, 3} and 4, number 2 gives field 2, while 0 and 4
        // give field 4.
        return x.V(n >= 1 && n <= static_cast<int>(Fields.size()) ? Fields[static_cast<size_t>(n - 1)] : Other, Source);
    });
}
// Rows without Flag7 give no line; the others by Rule.
TChapterQuantity WithFlag7(TRule Rule) {
    // Flag7 is tested before Rule runs, so Rule only decides between text and blank for rows that
    // have a line.
    return Rows([Rule = std::move(Rule)](const TX& x) -> TOpt { return x.F(7) ? Rule(x) : std::nullopt; },
                Only("Flag7"));
}
// Only rows of one kind (Int6).
TChapterQuantity OfKind(int Kind, int K, uint8_t Source) {
    return Rows([=](const TX& x) -> TOpt { return x.R.Int(6) == Kind ? TOpt(x.V(K, Source)) : std::nullopt; },
                Only("Int6=" + std::to_string(Kind)));
}
std::string Paren(const std::string& S) { return "(" + S + ")"; }

// Planes: stiffness and capacity ----------------------------------------------

void PlaneRules(std::vector<TChapterQuantity>& q) {
    // From here on the order of the pushes is the order of the unit entries. Field numbers restart
    // with each table, so Field(1, ...) reads whatever the rows of the table now in the work list
    // keep there.
    q.push_back(Field(1, cMm));
    q.push_back(Field(2, cMm));
    q.push_back(Rows([](const TX& x) -> TOpt { return (x.F(12) ? "(斜)" : "") + x.V(3, cMm); }));
    q.push_back(IfFlag(4, 10, cMm));
    q.push_back(FirstOrOther(5, 7, 6, 8, cMm));
    // A handed-in multiplier stands as "-" in place of its make-up.
    q.push_back(Rows([](const TX& x) -> TOpt {
        // Form 1 uses flag 7 and field 7, other numbers flag 8 and field 8. The flag decides
        // first, so a row without it stays blank even when flag 11 is set.
        const int flag = x.N() == 1 ? 7 : 8, k = x.N() == 1 ? 7 : 8;
        if (!x.F(flag)) return "";
        return x.F(11) ? "-" : x.V(k, cNone);
    }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const int flag = x.N() == 1 ? 7 : 8, k = x.N() == 1 ? 9 : 10;
        // Here flag 11 blanks the cell instead of putting a dash, which leaves no parentheses
        // standing around nothing.
        if (!x.F(flag) || x.F(11)) return "";
        return Paren(x.V(k, cNone));
    }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const int flag = x.N() == 1 ? 7 : 8, k = x.N() == 1 ? 11 : 12;
        if (!x.F(flag)) return "";
        return x.F(11) ? "-" : x.V(k, cNone);
    }));
    q.push_back(IfFlag(13, 9, cNone));
    q.push_back(IfFlag(14, 9, cNone));
    q.push_back(Rows([](const TX& x) -> TOpt {
        // A factor of 0 or 1, within the tolerance, is left out; 0.85 would be printed in
        // parentheses and 0.99995 would not.
        if (x.Near(15, 0) || x.Near(15, 1)) return "";
        return Paren(x.V(15, cNone));
    }));
    q.push_back(Rows([](const TX& x) -> TOpt { return (x.F(11) ? "(手)" : "") + x.V(16, cNone); }));
    q.push_back(Field(17, cMm));
    q.push_back(Rows([](const TX& x) -> TOpt { return (x.F(11) ? "(手)" : "") + x.V(18, cNone); }));
    for (const auto& [k1, k2, source] : {std::tuple{19, 20, cN}, std::tuple{21, 22, cNPerM}})
        q.push_back(Rows([k1, k2, source](const TX& x) -> TOpt {
            if (x.N() == 1) return x.V(k1, source);
            // Rows of kind 1 carry the value of the second form and the other kinds repeat it by
            // ditto mark. The first form prints its value on all rows.
            return x.R.Int(6) == 1 ? x.V(k2, source) : report_tags::cDitto;
        }));
    // (剛性)
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Last() ? "Σ" : x.V(1, cM); }));
    q.push_back(Field(2, cN));
    q.push_back(Field(3, cNPerM));
    q.push_back(Field(4, cNmPerM));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Last() ? "" : x.V(5, cM); }));
    q.push_back(Field(6, cTorsion));
    // (弾力半径)
    q.push_back(Field(1, cM));
    q.push_back(Field(2, cTorsion));
    q.push_back(Field(3, cM));
    // Horizontal planes.
    q.push_back(IfFlagOrNone(1, 7, cM));
    q.push_back(Field(2, cNone));
    q.push_back(Field(3, cM));
    q.push_back(Rows([](const TX& x) -> TOpt {
        // The product is worked out here because no single field is printed for it: fields 3 and 2
        // at 2 and 1.5 give 2 * 1.5 * 1960 = 5880, formatted as cN.
        return FormatValue(x.C.Results, cN, x.R.Value(3) * x.R.Value(2) * 1960, x.C.Setting, false);
    }));
    q.push_back(IfFlagOrNone(4, 9, cN));
}

// Weights, eccentricity, storey forces, wind ----------------------------------

void WeightRules(std::vector<TChapterQuantity>& q) {
    q.push_back(Rows([](const TX& x) -> TOpt {
        if (x.N() == 1) return x.If(1, 9, cNPerM2);
        if (!x.F(10)) return "";
        // Flag 10 opens the cell and flag 11 chooses between the number and a dash. With flag 10
        // off, flag 11 has no effect.
        return x.F(11) ? x.V(4, cNPerM2) : "-";
    }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            case 1: return x.If(2, 9, cM2);
            case 2: return x.If(3, 9, cM2);
            case 3: return x.If(5, 10, cM2);
            default: return x.If(6, 10, cM2);
        }
    }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            case 1: return x.If(7, 9, cN);
            case 2: return x.If(8, 9, cN);
            case 3: return x.If(9, 12, cN);
            default: return x.If(10, 12, cN);
        }
    }));
    // (通り、区間)
    q.push_back(IfFlag(1, 10, cNPerM2));
    q.push_back(IfFlag(2, 11, cM2));
    // Form 1 gives a line on every row, blank without flag 12, while the others drop rows without
    // flag 7. The row test therefore depends on the number.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? TOpt(x.If(3, 12, cN)) : x.IfOrNone(4, 7, cN); },
                     [](int N) { return N == 1 ? std::string() : "Flag7"; }));
    // (地震重量): positions on odd rows, closed by the total and the cumulative row.
    q.push_back(Rows([](const TX& x) -> TOpt {
        // The two closing rows are tested before the odd rows, since one of them is always odd.
        // With Int1 = 8, rows 1, 3 and 5 show the position, 2, 4 and 6 are blank, 7 is the sum and
        // 8 the cumulative row.
        if (x.Last()) return "階累積";
        if (x.NextToLast()) return "Σ";
        return x.Odd() ? x.V(1, cM) : "";
    }));
    q.push_back(Field(2, cN));
    q.push_back(Field(3, cNm));
    // (地震時：偏心率)
    q.push_back(Field(1, cM));
    // Makes four items from the field pairs 2/3, 4/5, 6/7 and 8/9; the last pair alone is printed
    // as cNone.
    for (int k = 2; k <= 8; k += 2) q.push_back(FirstOrOtherField(k, k + 1, k == 8 ? cNone : cM));
    // Ai分布と各階地震力の算定: the tags print these.
    for (int i = 0; i < 9; ++i) q.push_back(Empty());
    // (各階地震力)
    for (const auto& [k, source] : {std::pair{1, cN}, std::pair{2, cN}, std::pair{3, cNone}, std::pair{4, cNone},
                                    std::pair{5, cNone}, std::pair{6, cN}, std::pair{7, cN}, std::pair{8, cNone}})
        q.push_back(Field(k, source));
    // 風圧力と偏心率の算定
    q.push_back(Empty());
    // True for the odd rows above the two closing ones. With Int1 = 8 these are 1, 3 and 5.
    auto openRow = [](const TX& x) { return x.Odd() && !x.Last() && !x.NextToLast(); };
    q.push_back(Rows([openRow](const TX& x) -> TOpt { return openRow(x) ? x.V(1, cM) : ""; }));
    for (const auto& [k, source] : {std::pair{2, cM2}, std::pair{3, cM2}, std::pair{4, cN}, std::pair{5, cNm}})
        q.push_back(Rows([openRow, k, source](const TX& x) -> TOpt {
            // Field 2 decides for all four columns, so an open row with a zero there is blank
            // right across. Even and closing rows print their values even when zero.
            if (openRow(x) && x.Near(2, 0)) return "";
            return x.V(k, source);
        }));
    // (風圧時：偏心率)
    for (const auto& [k, source] : {std::pair{1, cM}, std::pair{2, cM}, std::pair{3, cM}, std::pair{4, cM},
                                    std::pair{5, cNone}})
        q.push_back(Field(k, source));
}

// Torsion correction and plane checks -------------------------------------------

void ShearRules(std::vector<TChapterQuantity>& q) {
    for (int i = 0; i < 4; ++i) q.push_back(Empty());  // G, ΣD, e, KT: the tags
    q.push_back(Field(1, cM));
    q.push_back(Field(2, cM));
    q.push_back(Field(3, cNone));
    // The same seven items are added twice, with equal fields; the second set fills the next seven
    // entries, and the two differ only in their names and settings.
    for (int load = 0; load < 2; ++load) {
        q.push_back(Empty());  // Qi
        q.push_back(Empty());  // Ki
        q.push_back(IfFlag(1, 7, cNone));
        q.push_back(IfFlag(2, 8, cNPerM));
        q.push_back(Field(3, cN));
        q.push_back(Field(4, cN));
        q.push_back(Field(5, cNone));
    }
    q.push_back(Field(1, cN));
    q.push_back(Field(2, cN));
    q.push_back(Field(3, cNone));
    q.push_back(Field(4, cNone));
    // Horizontal planes.
    q.push_back(Empty());  // Ci’
    q.push_back(FirstOrOther(1, 7, 7, 8, cNone));
    // Flag 7 opens this column and the two after it, but the second flag differs: 8 here, 9 for
    // fields 3 and 4.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) || x.F(8) ? x.V(2, cN) : ""; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) || x.F(9) ? x.V(3, cN) : ""; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) || x.F(9) ? x.V(4, cN) : ""; }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const bool force = x.F(8) || x.F(9);
        // A force in flag 8 or 9 wins over flag 10. Only without a force does flag 10 put the
        // row's own text in the cell.
        if (x.N() == 1) return force ? x.V(5, cN) : x.F(10) ? x.R.Text(1) : "";
        if (force) return x.V(6, cN);
        if (!x.F(10)) return "";
        // Without a force the cell holds the factor Ca, in the factor's format.
        const std::span<const TStaUnit> units = ChapterUnits(ReportEnv(x.C.State), cSection);
        // V would apply this item's own setting, so the value is formatted directly with the
        // setting of item 103. A shorter unit list falls back to a default setting.
        return FormatValue(x.C.Results, cNone, x.R.Value(6), cCaItem < units.size() ? units[cCaItem] : TStaUnit{}, false);
    }));
    q.push_back(Empty());  // Ca
    // The four tables of the horizontal planes' shares.
    auto share = [&](bool Alpha, bool AreaFirst) {
        // Called with (true, false) this adds seven items, fields 1 to 7. With (false, true) it
        // adds six: field 1 as an area, then 3 to 7, without field 2.
        if (Alpha) q.push_back(IfFlag(1, 7, cNone));
        if (AreaFirst) q.push_back(IfFlag(1, 7, cM2));
        else q.push_back(IfFlag(2, 7, cN));
        q.push_back(IfFlag(3, 7, cN));
        q.push_back(IfFlag(4, 8, cN));
        q.push_back(IfFlag(5, 8, cN));
        q.push_back(IfFlag(6, 9, cN));
        q.push_back(IfFlag(7, 9, cN));
    };
    // The pushes of single blanks between the share calls belong to the entry order and cannot be
    // gathered in one place.
    q.push_back(Empty());  // Ci
    share(true, false);
    q.push_back(Empty());  // QE
    share(false, true);
    share(true, false);
    q.push_back(Empty());  // Qw
    share(false, true);
}

// Column head and foot joints ---------------------------------------------------

void ColumnJointRules(std::vector<TChapterQuantity>& q) {
    q.push_back(IfFlagOrNone(1, 9, cN));
    // (旧詳細計算法：梁ｿﾞｰﾝ)
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.IfOrNone(2, 10, cM) : x.IfOrNone(3, 11, cM); },
                     [](int N) { return N == 1 ? "Flag10" : "Flag11"; }));
    // The rows of this table are of mixed kinds, and each item gives lines only for its own kind,
    // so a column can be shorter than the list.
    q.push_back(OfKind(1, 4, cN));
    q.push_back(OfKind(2, 5, cM));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const int kind = x.N() == 1 ? 3 : 4;
        // Kind 3 with field 6 answers form 1, kind 4 with field 7 the others; the row test below
        // repeats the same split.
        return x.R.Int(6) == kind ? TOpt(x.V(x.N() == 1 ? 6 : 7, cM)) : std::nullopt;
    }, [](int N) { return N == 1 ? "Int6=3" : "Int6=4"; }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const int kind = x.N() == 1 ? 1 : 2;
        return x.R.Int(6) == kind ? TOpt(x.V(x.N() == 1 ? 8 : 9, cM)) : std::nullopt;
    }, [](int N) { return N == 1 ? "Int6=1" : "Int6=2"; }));
    q.push_back(OfKind(3, 10, cM2));
    q.push_back(OfKind(1, 11, cN));
    q.push_back(OfKind(2, 12, cM));
    // (旧詳細計算法：引張耐力の検定)
    q.push_back(Empty());
    q.push_back(FirstOrOther(1, 7, 2, 8, cN));
    q.push_back(FirstOrOther(3, 7, 4, 8, cM));
    q.push_back(FirstOrOtherField(5, 6, cN));
    q.push_back(Rows([](const TX& x) -> TOpt {
        const int k = x.N() == 1 ? 7 : 8;
        // A zero value is blank, yet the row keeps its line, so no row test is given.
        return x.Near(k, 0) ? "" : x.V(k, cN);
    }));
    // (N値計算法に準拠)
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.N() == 1 ? x.If(1, 8, cN) : x.If(3, 9, cN); }));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.N() == 1 ? x.If(2, 8, cM) : x.If(4, 9, cM); }));
    q.push_back(IfFlagOrNone(5, 7, cNPerM));
    q.push_back(IfFlagOrNone(6, 7, cM));
    q.push_back(IfFlagOrNone(7, 7, cNone));
    q.push_back(IfFlagOrNone(8, 7, cN));
    // Unlike the neighbouring items this one gives a line on every row and is blank where Int6
    // exceeds Int2. The same holds for the parenthesised factor below it.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Upper() ? x.V(9, cN) : ""; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Upper() ? Paren(x.V(10, cNone)) : ""; }));
    q.push_back(IfFlagOrNone(11, 7, cN));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 12 : 13, cN); }));
    // (N値計算法)
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.N() == 1 ? x.If(1, 8, cNone) : x.If(2, 9, cNone); }));
    q.push_back(IfFlagOrNone(3, 7, cNone));
    q.push_back(IfFlagOrNone(4, 7, cNone));
    q.push_back(IfFlagOrNone(5, 7, cN));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Upper() ? x.V(6, cN) : ""; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Upper() ? Paren(x.V(7, cNone)) : ""; }));
    q.push_back(IfFlagOrNone(8, 7, cNone));
    q.push_back(IfFlagOrNone(9, 7, cM));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 10 : 11, cN); }));
    // (ラーメン置換：境界梁せん断力): Flag1 0 empty, 1 the number, else "-".
    auto threeWay = [](const TX& x, int K, uint8_t Source) -> std::string {
        // Flag1 is read as a number here; F would merge 1 with the higher values, which have to
        // give a dash.
        const uint8_t f = x.R.Flag(1);
        return f == 0 ? "" : f == 1 ? x.V(K, Source) : "-";
    };
    for (const auto& [k, source] : {std::pair{1, cNPerM}, std::pair{2, cM}, std::pair{3, cM}, std::pair{4, cNone}})
        q.push_back(Rows([threeWay, k, source](const TX& x) -> TOpt { return threeWay(x, k, source); }));
    q.push_back(Rows([threeWay](const TX& x) -> TOpt {
        // Flags 8 and 9 decide whether there is a line; only then does Flag1 decide what stands in
        // it.
        if (!x.F(9) && !x.F(8)) return std::nullopt;
        return threeWay(x, 5, cNm);
    }, Only("Flag8|Flag9")));
    q.push_back(IfFlagOrNone(6, 8, cM));
    q.push_back(IfFlagOrNone(7, 8, cN));
    // (ラーメン置換：付加軸力)
    q.push_back(Empty());
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            case 1: return x.IfOrNone(1, 7, cN);
            case 2: return x.IfOrNone(2, 8, cN);
            case 3: return x.IfOrNone(3, 9, cN);
            // Number 4 and the plain form share flag 7 with number 1 but read field 4, which is
            // why the row test names only numbers 2 and 3 apart.
            default: return x.IfOrNone(4, 7, cN);
        }
    }, [](int N) { return N == 2 ? "Flag8" : N == 3 ? "Flag9" : "Flag7"; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.IfOrNone(5, 8, cNone) : x.IfOrNone(6, 9, cNone); },
                     [](int N) { return N == 1 ? "Flag8" : "Flag9"; }));
    q.push_back(IfFlagOrNone(7, 7, cN));
    // (ラーメン置換：必要引張耐力)
    for (const auto& [k, source] : {std::pair{1, cNPerM}, std::pair{3, cM}, std::pair{5, cNone}})
        q.push_back(Rows([k, source](const TX& x) -> TOpt {
            // Three items from the pairs 1/2, 3/4 and 5/6: form 1 reads k under flag 9, the others
            // k + 1 under flag 10.
            return x.N() == 1 ? x.IfOrNone(k, 9, source) : x.IfOrNone(k + 1, 10, source);
        }, [](int N) { return N == 1 ? "Flag9" : "Flag10"; }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) || x.F(8) ? TOpt(x.V(7, cN)) : std::nullopt; },
                     Only("Flag7|Flag8")));
    q.push_back(IfFlagOrNone(8, 7, cN));
    q.push_back(IfFlagOrNone(9, 7, cN));
    // Flag 7 decides the line and flag 11 the content: the value, or a dash where it is off.
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.IfOrDash(10, 11, cNone); }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) || x.F(8) ? TOpt(x.V(11, cN)) : std::nullopt; },
                     Only("Flag7|Flag8")));
    // (許容引張耐力の検定)
    q.push_back(ByNumber({1, 2, 3}, 4, cN));
    q.push_back(FirstOrOther(5, 3, 6, 4, cNone));
    // (複合応力の検討)
    q.push_back(Rows([](const TX& x) -> TOpt {
        // Form 1 is handled before the flag 7 test because it gives every row a line. Behind that
        // test, number 3 reads field 6 and number 4 field 7, each with a dash when its flag is
        // off.
        if (x.N() == 1) return x.Upper() ? x.V(1, cN) : "";
        if (!x.F(7)) return std::nullopt;
        switch (x.N()) {
            case 2: return x.V(3, cN);
            case 3: return x.IfOrDash(6, 8, cN);
            case 4: return x.IfOrDash(7, 9, cN);
            default: return x.V(12, cN);
        }
    }, [](int N) { return N == 1 ? std::string() : "Flag7"; }));
    // Two fields share one cell, both in this item's setting. Where Int6 exceeds Int2 the whole
    // text is dropped, so the slash never stands alone.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.Upper() ? x.V(2, cNone) + "／" + x.V(13, cNone) : ""; }));
    for (const int k : {4, 8, 10})
        q.push_back(WithFlag7([k](const TX& x) -> TOpt {
            // The pairs are 4/5, 8/9 and 10/11, with flag 8 for the first field and flag 9 for the
            // second.
            return x.N() == 1 ? x.IfOrDash(k, 8, cNone) : x.IfOrDash(k + 1, 9, cNone);
        }));
}

// Beam-end joints, sills and anchor bolts, drift and stiffness ratio --------------

void BeamJointRules(std::vector<TChapterQuantity>& q) {
    q.push_back(Field(1, cM));
    // (補正ﾓｰﾒﾝﾄ)
    q.push_back(WithFlag7([](const TX& x) -> TOpt {
        const int n = x.N();
        // Numbers 1, 2 and 3 read fields 2, 3 and 4, since field 1 belongs to the item above; all
        // others read field 5.
        return x.V(n >= 1 && n <= 3 ? n + 1 : 5, cN);
    }));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 6 : 7, cNm); }));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 8 : 9, cNm); }));
    // The reverse of the four-way and two-way items above: only rows without flag 7 give a line
    // here and in the next item, so a row fills either those columns or these.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) ? std::nullopt : TOpt(x.V(10, cNm)); }, Only("!Flag7")));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.F(7) ? std::nullopt : TOpt(x.V(11, cN)); }, Only("!Flag7")));
    // (引抜力)
    q.push_back(FirstOrOther(1, 7, 2, 8, cNm));
    q.push_back(FirstOrOther(3, 7, 4, 8, cM));
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            case 1: return x.If(5, 7, cN);
            case 2: return x.If(6, 8, cN);
            case 3: return x.If(7, 9, cN);
            case 4: return x.If(8, 10, cN);
            // Numbers 5 and up, and the plain form, print without a flag; numbers 1 to 4 are blank
            // when flags 7 to 10 are off in turn.
            case 5: return x.V(9, cN);
            default: return x.V(10, cN);
        }
    }));
    q.push_back(FirstOrOther(11, 9, 12, 10, cN));
    q.push_back(FirstOrOther(13, 9, 14, 10, cNone));
    // (引張耐力の検定)
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            case 1: return x.If(1, 7, cN);
            case 2: return x.If(2, 8, cN);
            // Numbers 1 and 2 are blank without their flag, whereas the rest show a dash. The
            // ratio item below uses the same flags 9 and 10, so its dashes fall on the same rows.
            case 3: return x.IfOrDash(3, 9, cN);
            default: return x.IfOrDash(4, 10, cN);
        }
    }));
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.IfOrDash(5, 9, cNone) : x.IfOrDash(6, 10, cNone); }));
    // (複合応力の検定)
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.IfOrDash(1, 7, cNone) : x.IfOrDash(2, 8, cNone); }));
    q.push_back(Rows([](const TX& x) -> TOpt {
        switch (x.N()) {
            // Numbers 1 and 3 hang on flag 9, number 2 and the rest on flag 10, so one flag opens
            // two forms at a time.
            case 1: return x.If(3, 9, cN);
            case 2: return x.If(4, 10, cN);
            case 3: return x.If(5, 9, cN);
            default: return x.If(6, 10, cN);
        }
    }));
    q.push_back(FirstOrOther(7, 9, 8, 10, cNone));
    // Sills.
    q.push_back(Field(1, cN));
    // Fields 2 and 3 show a dash instead of dropping the row, while the three items after this one
    // give no line without flag 7.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.IfOrDash(2, 9, cMm) : x.IfOrDash(3, 10, cMm); }));
    q.push_back(IfFlagOrNone(4, 7, cMm3));
    q.push_back(IfFlagOrNone(5, 7, cPercent));
    q.push_back(IfFlagOrNone(6, 7, cNPerMm2));
    q.push_back(Field(7, cNPerMm2));
    q.push_back(Field(8, cNone));
    // (ｱﾝｶｰﾎﾞﾙﾄ引張耐力の検定)
    static constexpr uint8_t cAnchor[18] = {cN,   cMm,      cMm,   cMm2, cNPerMm2, cNPerMm2, cNPerMm2, cMm2, cN,
                                            cNone, cN,      cNone, cN,   cNone,    cMm2,     cNPerMm2, cN,   cNone};
    // Field k takes its source from entry k - 1, so the array length, the loop bound and the field
    // order have to change together.
    for (int k = 1; k <= 18; ++k) q.push_back(Field(k, cAnchor[k - 1]));
    // (せん断耐力の検定)
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 1 : 2, cN); }));
    q.push_back(IfFlagOrNone(3, 7, cN));
    q.push_back(WithFlag7([](const TX& x) -> TOpt { return x.V(x.N() == 1 ? 4 : 5, cNone); }));
    // 層間変形角
    q.push_back(Field(1, cN));
    q.push_back(Field(2, cNPerM));
    // From here flag 7 only blanks the cell; these tables keep a line for each row.
    q.push_back(IfFlag(3, 7, cMm));
    q.push_back(IfFlag(4, 7, cNone));
    q.push_back(IfFlag(5, 7, cNone));
    // 剛性率
    q.push_back(Field(1, cN));
    q.push_back(Field(2, cMm));
    q.push_back(Field(3, cNPerM));
    q.push_back(Field(4, cNone));
    // The first form prints without a condition; only the second depends on flag 7.
    q.push_back(Rows([](const TX& x) -> TOpt { return x.N() == 1 ? x.V(5, cNone) : x.If(6, 7, cNone); }));
    q.push_back(Field(7, cNone));
}

// The numbered forms of the chapter: last number by index.
int LastNumber(int Index) {
    static const std::set<int> three = {4,   5,   6,   7,   14,  15,  30,  35,  40,  41,  42,  43,  98,  102, 134, 137,
                                        138, 143, 144, 145, 146, 147, 148, 156, 157, 165, 175, 177, 178, 179, 186, 189,
                                        190, 191, 194, 195, 198, 199, 201, 202, 204, 205, 207, 209, 233, 235, 245};
    static const std::set<int> five = {31, 32, 174, 185, 193, 203, 206};
    // The value is one above the number of forms the rule tells apart: two give 3, four give 5.
    // Item 187 has five forms and gives 6, item 200 has six and gives 7. The indexes count from 0
    // over the whole list, and a new form in a rule needs its entry here.
    if (three.contains(Index)) return 3;
    if (five.contains(Index)) return 5;
    if (Index == 187) return 6;
    if (Index == 200) return 7;
    return 0;
}

TChapterQuantityTable Table() {
    std::vector<TChapterQuantity> q;
    // The order of these five calls is part of the data, because the second function's items start
    // at index 30, the third's at 72, the fourth's at 133 and the fifth's at 192.
    PlaneRules(q);
    WeightRules(q);
    ShearRules(q);
    ColumnJointRules(q);
    BeamJointRules(q);
    const TStaUnitSection& s = StaUnitSections[cSection];
    // Stops a list of the wrong length before names are given out by position. Two items that
    // changed places would pass and print under each other's key.
    if (q.size() != s.Count) throw EAssertionFailed(std::string(s.Title) + " の項目数が合いません");
    for (size_t k = 0; k < s.Count; ++k) {
        q[k].Name = s.Entries[k].Key;
        // The rule helpers leave LastNumber unset, so this is the one place where the numbered
        // forms of this chapter come from.
        q[k].LastNumber = LastNumber(static_cast<int>(k));
    }
    TChapterQuantityTable t;
    t.Quantities = std::move(q);
    t.Units = [](const TKeisanEnv& Env) { return ChapterUnits(Env, cSection); };
    return t;
}

}  // namespace

const TChapterQuantityTable& HorizontalForceQuantities() {
    // Built once on the first call and never released, so the pointer registered below stays good
    // while the program runs.
    static const TChapterQuantityTable t = Table();
    return t;
}

void InstallHorizontalForceChapterQuantities() {
    // Building the table happens here if nothing asked for it before, and a wrong item count is
    // thrown from this call.
    SetChapterQuantityTable(cAllowableStressReport, cChapter, &HorizontalForceQuantities());
}
