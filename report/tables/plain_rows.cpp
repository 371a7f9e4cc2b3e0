/*
 * Builds report rows from values the caller has already worked out and appends them to their
 * lists, which own them from then on. Most AddRow methods copy their arguments straight into
 * numbered fields counted from 1 and return the result of Append. Three lists do more: the Katei
 * list takes a new generation number when its rows or their order change, the HariZone list can be
 * searched for the numbers belonging to an id, and the Gaiyou list can drop or merge a row that
 * repeats an earlier one.
 */
#include "report/tables/plain_rows.h"

#include <atomic>

#include "core/text/text_helpers.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

int TList_Statement_Work_Zairyou::AddRow(const TRowTexts<4>& Texts, uint8_t Kind, int32_t Number,
                                         const TRowValues<24>& Values) {
    auto r = std::make_unique<TStatement_Work_Zairyou>();
    r->Text.Put(1, Texts);
    r->Kind = Kind;
    r->Number = Number;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Buzai::AddRow(int32_t Number, const std::string& Text1, const std::string& Text2,
                                       const TRowValues<5>& Values) {
    auto r = std::make_unique<TStatement_Work_Buzai>();
    r->Number = Number;
    r->Text1 = Text1;
    r->Text2 = Text2;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Katei::AddRow(uint8_t Kind, const TRowInts<4>& Int1To4, const TRowTexts<3>& Texts,
                                       const TRowFlags<3>& Flags, int32_t Int5, const TRowValues<7>& Values) {
    auto r = std::make_unique<TStatement_Work_Katei>();
    r->Kind = Kind;
    r->Int.Put(1, Int1To4);
    // The fifth number arrives apart from the first four but is kept in the same field group.
    r->Int(5) = Int5;
    r->Text.Put(1, Texts);
    r->Flag.Put(1, Flags);
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

void TList_Statement_Work_Katei::Assign(const TList_Statement_Work_Katei& Other) {
    // Without this test, assigning a list to itself would clear the rows it is about to copy.
    if (&Other == this) return;
    Clear();
    for (int i = 0; i < Other.Count(); ++i) {
        auto r = std::make_unique<TStatement_Work_Katei>();
        r->Assign(*Other.GetItem(i));
        Append(std::move(r));
    }
}

// One counter serves all lists, so a number is never given to two lists or to two states of one
// list: if one list takes 7, the next change anywhere takes 8. The first number handed out is 1,
// and the atomic increment keeps numbers distinct across threads.
uint64_t TList_Statement_Work_Katei::NextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// Any notification from the base list renews the generation, whatever the action, before the base
// class handles it.
void TList_Statement_Work_Katei::Notify(TStatement_Work_Katei* Item, TListNotification Action) {
    fGeneration = NextGeneration();
    TReportRowList<TStatement_Work_Katei>::Notify(Item, Action);
}

// Reordering keeps the same rows, so Exchange, Move and Sort each renew the generation themselves,
// after the base class has finished.
void TList_Statement_Work_Katei::Exchange(int I, int J) {
    TReportRowList<TStatement_Work_Katei>::Exchange(I, J);
    fGeneration = NextGeneration();
}

void TList_Statement_Work_Katei::Move(int From, int To) {
    TReportRowList<TStatement_Work_Katei>::Move(From, To);
    fGeneration = NextGeneration();
}

void TList_Statement_Work_Katei::Sort(
    const std::function<int(const TStatement_Work_Katei&, const TStatement_Work_Katei&)>& Compare) {
    TReportRowList<TStatement_Work_Katei>::Sort(Compare);
    fGeneration = NextGeneration();
}

int TList_Statement_Work_Keisan::AddRow(const std::string& Text1, uint8_t Flag1, uint8_t Flag2, int32_t Int1,
                                        const TRowValues<4>& Values) {
    auto r = std::make_unique<TStatement_Work_Keisan>();
    r->Text1 = Text1;
    r->Flag1 = Flag1;
    r->Flag2 = Flag2;
    r->Int1 = Int1;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_Fuki::AddRow(uint8_t Floor, const std::string& Text1, uint8_t Flag1,
                                      const TRowValues<6>& Values) {
    auto r = std::make_unique<TStatement_Work_Fuki>();
    r->Floor = Floor;
    r->Text1 = Text1;
    r->Flag1 = Flag1;
    r->Value.Put(1, Values);
    return Append(std::move(r));
}

int TList_Statement_Work_HariZone::AddRow(int32_t Key1, int32_t Key2, int32_t Key3, int32_t Number,
                                          const TList_Longint& Ids) {
    auto r = std::make_unique<TStatement_Work_HariZone>();
    r->Key1 = Key1;
    r->Key2 = Key2;
    r->Key3 = Key3;
    r->Number = Number;
    r->Ids.Assign(Ids);
    return Append(std::move(r));
}

// Joins the Number of each row whose three keys match and whose Ids contain Id, in list order and
// with repeats kept. Rows numbered 3 and 7 give "3,7"; no match gives an empty string.
std::string TList_Statement_Work_HariZone::JoinNumbers(int32_t Key1, int32_t Key2, int32_t Key3, int32_t Id) const {
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const TStatement_Work_HariZone& r = *GetItem(i);
        if (r.Key1 != Key1 || r.Key2 != Key2 || r.Key3 != Key3 || r.Ids.IndexOf(Id) < 0) continue;
        if (!text.empty()) text += ",";
        text += IntToStr(r.Number);
    }
    return text;
}

// MergeMode 1 refuses a row whose texts all equal those of an existing row, even if the flags
// differ. MergeMode 2 folds the row into the first one with the same texts 1 to 4. Both then
// return -1 instead of an index and discard the new row; any other mode appends without looking.
int TList_Statement_Work_Gaiyou::AddRow(const TRowTexts<9>& Texts, uint8_t MergeMode, const TRowFlags<9>& Flags) {
    auto r = std::make_unique<TStatement_Work_Gaiyou>();
    r->Text.Put(1, Texts);
    r->Flag.Put(1, Flags);
    if (MergeMode == 1) {
        for (int i = 0; i < Count(); ++i)
            if (GetItem(i)->Text == r->Text) return -1;
    } else if (MergeMode == 2) {
        for (int i = 0; i < Count(); ++i) {
            TStatement_Work_Gaiyou& old = *GetItem(i);
            bool same = true;
            for (int k = 1; k <= 4 && same; ++k) same = old.Text(k) == r->Text(k);
            if (!same) continue;
            TStringList parts;
            // Parts that differ only in case must count as different, or the second would be lost.
            parts.SetCaseSensitive(true);
            SplitText(old.Text(5), cReportJoinMark, parts);
            // Compares whole parts, so "AB" is still added to a text holding only "A", while a
            // second "AB" changes nothing. Only text 5 is merged; the new row's texts 6 to 9 and
            // its flags are dropped.
            if (parts.IndexOf(r->Text(5)) < 0) old.Text(5) = old.Text(5) + cReportJoinMark + r->Text(5);
            return -1;
        }
    }
    return Append(std::move(r));
}
