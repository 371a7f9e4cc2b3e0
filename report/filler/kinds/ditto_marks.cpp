/*
 * Replaces repeated key texts in the filled work lists by the ditto text. MarkDittoTexts looks up
 * the kind's entry and calls the function it names, which walks one list of Work by runs, by a
 * flag on each row or backward against the row before. Marking destroys the key it replaces, so
 * where two keys are marked, the one whose match reads the other goes first.
 */
#include "report/filler/kinds/ditto_marks.h"

#include "geometry/tolerance.h"
#include "platform/mbcs.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/tables/report_work.h"

namespace {

// Runs from row p over the following rows that match it; Starts says
// whether a row may open a run at all (an empty key opens none).
template <class TList, class TStarts, class TMatch, class TMark>
void MarkRuns(TList& L, TStarts Starts, TMatch Match, TMark Mark) {
    int p = 0;
    while (p < L.Count()) {
        const auto& head = *L.GetItem(p);
        if (!Starts(head)) {
            ++p;
            continue;
        }
        // Rows are compared with the head of the run, whose key is never overwritten, and not with
        // the row just marked. The row that ends a run is tested next as a possible head.
        int q = p + 1;
        while (q < L.Count() && Match(head, *L.GetItem(q))) Mark(*L.GetItem(q++));
        p = q;
    }
}

constexpr auto cAlways = [](const auto&) { return true; };

template <class TList, class TMatch, class TMark>
void MarkRuns(TList& L, TMatch Match, TMark Mark) {
    MarkRuns(L, cAlways, Match, Mark);
}

// Also sums the run into its head: rows of one text with numbers 2, 3 and 1 become 6, 0 and 0, so
// the total over the list stays the same. Empty texts match each other too.
void MaterialRuns(TList_Statement_Work_Zairyou& L) {
    int p = 0;
    while (p < L.Count()) {
        auto& head = *L.GetItem(p);
        int q = p + 1;
        while (q < L.Count() && AnsiCompareStr(head.Text(1), L.GetItem(q)->Text(1)) == 0) {
            auto& r = *L.GetItem(q++);
            head.Number += r.Number;
            r.Number = 0;
            r.Text(1) = cDittoText;
        }
        p = q;
    }
}

void BalanceRuns(TList_Statement_Work_Balance& L) {
    MarkRuns(
        L, [](const auto& p, const auto& q) { return p.Floor == q.Floor && p.Direction == q.Direction; },
        [](auto& q) { q.Direction = cDittoText; });
}

// The axis is marked first because its match compares Direction. With BalanceRuns first, the
// second row of a run would hold the ditto as its direction, no longer match the head and print
// its axis again.
void BalanceAxisRuns(TList_Statement_Work_Balance& L) {
    MarkRuns(
        L,
        [](const auto& p, const auto& q) {
            return p.Floor == q.Floor && p.Direction == q.Direction && p.AxisText == q.AxisText;
        },
        [](auto& q) { q.AxisText = cDittoText; });
    BalanceRuns(L);
}

// Keeps the same order as BalanceAxisRuns, axis before direction, for the same reason.
void WallQuantityRuns(TList_Statement_Work_Hekiryou& L) {
    MarkRuns(
        L,
        [](const auto& p, const auto& q) {
            return p.Floor == q.Floor && p.Direction == q.Direction && p.AxisText == q.AxisText;
        },
        [](auto& q) { q.AxisText = cDittoText; });
    MarkRuns(
        L, [](const auto& p, const auto& q) { return p.Floor == q.Floor && p.Direction == q.Direction; },
        [](auto& q) { q.Direction = cDittoText; });
}

// Runs from a non-empty text on (Floor, the text); the ditto in the text.
template <class TList, class TField>
void FloorTextRuns(TList& L, TField Field) {
    MarkRuns(
        L, [&](const auto& p) { return !Field(p).empty(); },
        [&](const auto& p, const auto& q) { return p.Floor == q.Floor && Field(p) == Field(q); },
        [&](auto& q) { Field(q) = cDittoText; });
}

// Backward walk: a row repeating the row before it (same Kind, same
// non-empty text) gets the ditto; the row before is tested before it
// changes itself.
void KateiBackward(TList_Statement_Work_Katei& L, bool SecondText) {
    // For three rows of text A, row 2 is compared with row 1 while that still reads A, then row 1
    // with row 0, giving A, ditto, ditto. A forward walk would compare row 2 with a ditto and
    // leave its A in place.
    for (int i = L.Count() - 1; i >= 1; --i) {
        auto& r = *L.GetItem(i);
        const auto& before = *L.GetItem(i - 1);
        for (int k = 1; k <= (SecondText ? 2 : 1); ++k)
            if (before.Kind == r.Kind && !before.Text(k).empty() && before.Text(k) == r.Text(k))
                r.Text(k) = cDittoText;
    }
}

}  // namespace

void MaterialDittos(TStatement_Work& Work) { MaterialRuns(Work.Zairyou); }
void BalanceDittos(TStatement_Work& Work) { BalanceRuns(Work.Balance); }
void BalanceAxisDittos(TStatement_Work& Work) { BalanceAxisRuns(Work.Balance); }
void WallQuantityDittos(TStatement_Work& Work) { WallQuantityRuns(Work.Hekiryou); }

void ColumnPositionDittos(TStatement_Work& Work) {
    for (int i = 0; i < Work.Chutou.Count(); ++i)
        // Flag6 marks the first row of a column; its later rows (further
        // walls, upper columns) repeat its position.
        if (Work.Chutou.GetItem(i)->Flag(6) == 0) Work.Chutou.GetItem(i)->FromText = cDittoText;
}

void ColumnFromDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Chutou, [](auto& r) -> auto& { return r.FromText; });
}

void ColumnToDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Chutou, [](auto& r) -> auto& { return r.ToText; });
}

// The two passes are independent: a direction run needs the same floor and direction but goes on
// across a change of Text(1).
void PerformanceDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Seinou, [](auto& r) -> auto& { return r.Text(1); });
    FloorTextRuns(Work.Seinou, [](auto& r) -> auto& { return r.Direction; });
}

void BearingLineDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Tairyoku, [](auto& r) -> auto& { return r.Direction; });
}

void FloorDivisionDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Yuka, [](auto& r) -> auto& { return r.Direction; });
}

void GirthJointDittos(TStatement_Work& Work) {
    FloorTextRuns(Work.Dousashi, [](auto& r) -> auto& { return r.FromText; });
}

// The floor is not compared, so a point's run can cross from one floor to the next.
void PerimeterPointDittos(TStatement_Work& Work) {
    MarkRuns(
        Work.Gaisyuu, [](const auto& p) { return !p.PointText.empty(); },
        [](const auto& p, const auto& q) { return p.PointText == q.PointText; },
        [](auto& q) { q.PointText = cDittoText; });
}

void DeadLoadDittos(TStatement_Work& Work) {
    for (int i = 0; i < Work.Katei.Count(); ++i)
        if (Work.Katei.GetItem(i)->Flag(2) != 1) Work.Katei.GetItem(i)->Text(1) = cDittoText;
}

void LoadAdjustmentDittos(TStatement_Work& Work) { KateiBackward(Work.Katei, false); }
void WindCoefficientDittos(TStatement_Work& Work) { KateiBackward(Work.Katei, true); }

void FoundationBarDittos(TStatement_Work& Work) {
    for (int i = 0; i < Work.Zairyou.Count(); ++i) {
        auto& r = *Work.Zairyou.GetItem(i);
        if (r.Kind == kMaterialFirstRow) continue;
        // The first text of a later row gets the ditto only when it is empty and Value(15) is zero
        // within 1e-4; otherwise it stays. Texts 2 and 3 are replaced in every row that is not a
        // first row.
        if (r.Text(1).empty() && EqualEps(r.Value(15), 0, 1e-4)) r.Text(1) = cDittoText;
        r.Text(2) = cDittoText;
        r.Text(3) = cDittoText;
    }
}

void DeflectionDittos(TStatement_Work& Work) {
    for (int i = 0; i < Work.Keisan.Count(); ++i)
        if (Work.Keisan.GetItem(i)->Flag1 != 1) Work.Keisan.GetItem(i)->Text1 = cDittoText;
}

// Does nothing when the report does not hold the kind or its entry names no ditto function.
void MarkDittoTexts(TStatement_Work& Work, uint8_t ReportMode, int32_t TableKind) {
    if (const TReportTableKindRow* row = FindReportTableKind(ReportMode, TableKind); row && row->Ditto)
        row->Ditto(Work);
}
