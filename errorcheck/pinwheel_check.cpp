/*
 * Looks for horizontal members that carry one another in a ring, each resting on the next, and
 * adds one error per floor listing their ids. The side list is first turned into rows telling who
 * rests on whom; rows that cannot belong to a ring are then stripped until nothing changes, and
 * the survivors are grouped by floor. Rest flags in one row and received lists in another record
 * the same contact, so a deletion has to update both.
 */
#include <string>
#include <vector>

#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/side_data.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// One horizontal member of the ring search: the members whose ends rest on
// it (with which end), and which of its own ends rest on another member.
struct TRingRow {
    Integer Id = 0;
    std::vector<Integer> Received;
    // Runs index for index with Received, so both are always pushed to and erased from together.
    std::vector<Integer> ReceivedEnds;
    bool FirstRests = false, SecondRests = false;
    bool Rests() const { return FirstRests || SecondRests; }
};

// The members touching sides 0 and 1 of every item of a side list entry.
template <class F>
void ForLongSides(const TSideDataList& Items, F&& Each) {
    for (const auto& it : Items)
        for (int side : {0, 1})
            if (!Each(it->GetSideId(side), it->GetSideEnd(side))) return;
}

std::vector<TRingRow> BuildRows(const TStringList& SideList) {
    const int n = SideList.Count();
    std::vector<TSideDataList> parsed(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) SideDataListFromCommaText(SideList[i], parsed[size_t(i)]);
    std::vector<TRingRow> rows(static_cast<size_t>(n));
    for (int a = 0; a < n; ++a) {
        TRingRow& row = rows[size_t(a)];
        row.Id = static_cast<Integer>(SideList.Objects(a));
        // The search ends once both ends are known to rest. A member's own entry is passed over,
        // so it cannot count as its own support.
        for (int b = 0; b < n && !(row.FirstRests && row.SecondRests); ++b) {
            if (b == a) continue;
            ForLongSides(parsed[size_t(b)], [&](Integer id, Integer end) {
                if (id != row.Id) return true;
                (end == 1 ? row.SecondRests : row.FirstRests) = true;
                return false;
            });
        }
        ForLongSides(parsed[size_t(a)], [&](Integer id, Integer end) {
            if (id > 0) {
                row.Received.push_back(id);
                row.ReceivedEnds.push_back(end);
            }
            return true;
        });
    }
    return rows;
}

// A row stays only while it receives some member and rests with at least one end. With A on B, B
// on C, C on A and D on A, D receives nothing and goes; A drops D but still receives C, so the
// three stay.
void Prune(std::vector<TRingRow>& Rows) {
    // A deletion can strip a row already passed, so sweeps repeat until one deletes nothing.
    for (bool deleted = true; deleted;) {
        deleted = false;
        for (size_t i = 0; i < Rows.size();) {
            if (!Rows[i].Received.empty() && Rows[i].Rests()) {
                ++i;
                continue;
            }
            // Copied because the erase destroys the row while its id is still needed.
            const TRingRow x = Rows[i];
            // The members resting on X lose that rest.
            for (size_t k = 0; k < x.Received.size(); ++k)
                for (TRingRow& r : Rows)
                    if (r.Id == x.Received[k]) (x.ReceivedEnds[k] == 1 ? r.SecondRests : r.FirstRests) = false;
            Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(i));
            for (TRingRow& r : Rows)
                for (size_t k = 0; k < r.Received.size();)
                    if (r.Received[k] == x.Id) {
                        r.Received.erase(r.Received.begin() + static_cast<std::ptrdiff_t>(k));
                        r.ReceivedEnds.erase(r.ReceivedEnds.begin() + static_cast<std::ptrdiff_t>(k));
                    } else {
                        ++k;
                    }
            deleted = true;
        }
    }
}

}  // namespace

void CheckPinwheel(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "卍組み");
    std::vector<TRingRow> rows = BuildRows(A.SideList);
    Prune(rows);
    // A member that cannot be read keeps -1 and enters no error.
    std::vector<int> floors(rows.size(), -1);
    TBuzaiInfoRec M{};
    for (size_t i = 0; i < rows.size(); ++i)
        if (ReadMember(A.Building, rows[i].Id, M)) floors[i] = M.FloorS;
    std::vector<bool> taken(rows.size(), false);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (taken[i] || floors[i] < 0) continue;
        TErrorData e;
        e.SetFloor(static_cast<Byte>(floors[i]));
        e.SetDone(0);
        e.SetKind(cErrorKindPinwheel);
        // Floors 1, 2, 1 give one error with rows 0 and 2 and another with row 1.
        for (size_t j = i; j < rows.size(); ++j)
            if (!taken[j] && floors[j] == floors[i]) {
                taken[j] = true;
                e.Items.Add(IntToStr(rows[j].Id));
            }
        if (IsNewError(A.Errors, cErrorKindPinwheel, e.Floor, 0, {0, 0})) A.Errors.Add(e.ToCommaText());
    }
}

void DeclarePinwheelSteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckPinwheel", CheckPinwheel, {cErrorKindPinwheel}));
}
