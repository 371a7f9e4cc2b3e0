/*
 * Condenses the records of a tally into summary lines for stock lengths and for hardware. Both
 * functions work the same way: they scan gPreDataList, merge matching records into a local list,
 * sort that list and append it to gPreDataList under the given report kind. Because they append,
 * running one twice adds its lines twice. In a tally run the stock take-off reads cutting records
 * and the hardware list reads the member list, so those must be there first.
 */
#include "tally/tally_summary.h"

#include "geometry/tolerance.h"
#include "tally/tally_records.h"

namespace {

constexpr Extended cEps = 1e-4;

// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// number, is undefined.
bool Has(TReportKindSet set, int kind) { return kind >= 0 && kind < 32 && ((set >> kind) & 1u); }

Integer MaterialOf(int masterIndex) {
    if (!gMasterDataList || masterIndex < 0 || masterIndex >= gMasterDataList->Count()) return -1;
    return gMasterDataList->GetItem(masterIndex)->MaterialCode;
}

// -1: a first, 1: b first, 0: equal within the tolerance.
int CompareDesc(double a, double b) {
    if (EqualEps(a, b, cEps)) return 0;
    return a > b ? -1 : 1;
}

// Swaps in place, so equal records may change order: 2a, 2b, 1 becomes 1, 2b, 2a. before must be a
// strict order and is called with the later record first.
template <class Before>
void ExchangeSort(TList_PreData& list, Before before) {
    for (int i = 0; i < list.Count(); ++i)
        for (int j = i + 1; j < list.Count(); ++j)
            if (before(*list.GetItem(j), *list.GetItem(i))) list.Exchange(i, j);
}

void AppendAll(const TList_PreData& from) {
    for (int i = 0; i < from.Count(); ++i) gPreDataList->AddCopy(*from.GetItem(i));
}

}  // namespace

TReportKindSet ReportKinds(std::initializer_list<int> Kinds) {
    TReportKindSet s = 0;
    for (int k : Kinds)
        if (k >= 0 && k < 32) s |= 1u << k;
    return s;
}

void MakeKibiroi(TReportKindSet Sources, int ReportKind, int Range, TProgressWindow& Progress) {
    if (!gPreDataList) return;
    // With kind 5 or 7 among the sources, records differing only in name share a line.
    const bool compareName = !Has(Sources, 5) && !Has(Sources, 7);
    TList_PreData work;
    // Stays unchanged until AppendAll, so the scan does not meet its own new lines.
    const TList_PreData& list = *gPreDataList;
    Progress.BeginPhase("木拾い中", list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        Progress.SetPosition(i + 1);
        const TPreData& r = *list.GetItem(i);
        if (!Has(Sources, r.ReportKind)) continue;
        if (!(r.Category == 0 || r.Category == 1 || r.Category == 2 || r.Category == 8)) continue;
        int found = -1;
        for (int j = 0; j < work.Count() && found < 0; ++j) {
            // StockLength is compared exactly, width and height within 1e-4. Range 1 keeps storeys
            // apart; with 0 the line keeps the storey of its first record.
            const TPreData& w = *work.GetItem(j);
            if (w.Category == r.Category && w.MasterIndex == r.MasterIndex && EqualEps(w.Width, r.Width, cEps) &&
                EqualEps(w.Height, r.Height, cEps) && (!compareName || w.Name.str() == r.Name.str()) &&
                w.StockLength == r.StockLength && (Range != 1 || w.Floor == r.Floor))
                found = j;
        }
        if (found >= 0) {
            work.GetItem(found)->Count += 1;  // one stock length per stock record
        } else {
            TPreData c = r;
            c.ReportKind = ReportKind;
            c.Count = 1;
            work.AddCopy(c);
        }
    }
    ExchangeSort(work, [](const TPreData& j, const TPreData& i) {
        if (j.Category != i.Category) return j.Category < i.Category;
        if (j.MemberType != i.MemberType) return j.MemberType < i.MemberType;
        Integer mj = MaterialOf(j.MasterIndex), mi = MaterialOf(i.MasterIndex);
        if (mj != mi) return mj > mi;
        for (int c : {CompareDesc(j.Width, i.Width), CompareDesc(j.Height, i.Height),
                      CompareDesc(j.StockLength, i.StockLength)})
            if (c != 0) return c < 0;
        return false;
    });
    AppendAll(work);
}

void MakeHardwareTally(int ReportKind, TProgressWindow& Progress) {
    if (!gPreDataList) return;
    TList_PreData work;
    const TList_PreData& list = *gPreDataList;
    Progress.BeginPhase("金物拾い中", list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        Progress.SetPosition(i + 1);
        const TPreData& r = *list.GetItem(i);
        if (r.ReportKind != kTallyMemberList || r.Category != 5) continue;
        int found = -1;
        // A brace counted as hardware keeps its length: only equal lengths
        // share a line, whose stock length is that length.
        for (int j = 0; j < work.Count() && found < 0; ++j) {
            const TPreData& w = *work.GetItem(j);
            if (w.Category == r.Category && w.MasterIndex == r.MasterIndex && w.Name.str() == r.Name.str() &&
                w.StockLength == static_cast<double>(r.RoundedLength))
                found = j;
        }
        if (found >= 0) {
            // Here Count is added up, not raised by one per record: records of 2 and 3 give a line
            // of 5.
            work.GetItem(found)->Count += r.Count;
        } else {
            TPreData c = r;
            // One member type for all hardware, so BuildViewerTabs puts the whole list on a single
            // tab.
            c.MemberType = 28;
            c.ReportKind = ReportKind;
            c.StockLength = r.RoundedLength;
            work.AddCopy(c);
        }
    }
    ExchangeSort(work, [](const TPreData& j, const TPreData& i) { return j.Name.str() < i.Name.str(); });
    AppendAll(work);
}
