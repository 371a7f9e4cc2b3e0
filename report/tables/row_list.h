#pragma once

// The pieces every row class of the report work data is made of: numbered
// fields (Value1..ValueN, Flag1..FlagN read as Value(k), Flag(k)), the
// argument blocks of the typed AddRow operations and the owning row list.
//
// Field names. The row classes own their fields; the tag rules and the
// post-processing of the rows (sorting, merging, ditto marks) were written
// with names of their own. The table gives, for every row class whose
// names differ, the reader's name -> the field here.
//
//   Hari (beam check rows), tag rules:
//     Text1..Text3 (位置1..3)        -> PosText1..PosText3
//     Text4..Text6 (壁位置1..3)      -> Span1Text..Span3Text
//     Text7..Text9 (支持形式1..3)    -> Text(1)..Text(3)
//     Int1..Int3 (木材№1..3)         -> Int(1)..Int(3)
//     Flag1..Flag6                   -> Flag(1)..Flag(6)
//     Flag7..Flag9 (wall text gates) -> Span1Flag..Span3Flag
//     Flag10..Flag13                 -> Flag(7)..Flag(10)
//     X1, Y1, X2, Y2 (sorting)       -> StartPoint.X, StartPoint.Y, EndPoint.X, EndPoint.Y
//     Value1..Value59                -> Value(1)..Value(59)
//     Int4..Int11                    -> no field: the row holds the two
//                                       end points there
//   Suihei82 and Kiso, tag rules: Position1..Position4 -> PosText1..PosText4.
//   Kajyuu, tag rules: Text1..Text3 (位置1..3) -> PosText1..PosText3,
//     Text4..Text8 (名称) -> Text(1)..Text(5).
//   Hekiryou: Storey -> Floor; 記号, 記号1..3 -> Text(1)..Text(4); 形状 -> Text(5);
//     AxisLine (通り) -> AxisText; 位置1, 位置2 -> FromText, ToText; the two
//     judgements, Ratio1Counts..ManualRatio -> Flag(1)..Flag(7); the numbers
//     in their order -> Value(1)..Value(30). Sorting's Kind, Text1, Text2 ->
//     Floor, Direction, AxisText.
//   Balance: Kind -> Floor; Text1, Text2, Text3 -> Direction, AxisText,
//     LineText (tag rules: Position -> AxisText, 通り -> LineText);
//     SortValue, SumValue1, SumValue2 -> LinePos, WallQty, WallQtyPerf;
//     the judgements -> Flag1..Flag3.
//   The sorting and ditto step counts fields in declared order: its Kind is
//   a row's first byte field, TextN its N-th text field, TextFlag the first
//   flag after the texts. So:
//   Chutou: Kind -> Floor; Text1 -> FromText; Text2 -> ToText; TextFlag -> Flag(1).
//     Tag rules: the axis-line text -> AxisText; Symbol1..3 -> Text(4)..Text(6).
//   Seinou: Kind -> Floor; Text1 (Formula) -> Text1; Text2 -> Direction;
//     tag rules: AxisLine -> AxisText, the two positions -> FromText, ToText,
//     Symbol1..3 -> Text(2)..Text(4).
//   Tairyoku, Yuka: Kind -> Floor; Text1 -> Direction; axis line / span -> AxisText.
//   Dousashi: Kind -> Floor; Text1 -> FromText.
//   Gaisyuu: Text1 -> PointText; span 1, span 2 -> AxisText1, AxisText2.
//   Zairyou: RowKind -> Kind; Count (Int1 of the tag rules) -> Number;
//     Values[0..23] -> Value(1)..Value(24).
//   Buzai: ElementId -> Number; Values[0..4] -> Value(1)..Value(5).
//   Katei: Kind; GroupNo -> Int(1); Int1..Int3 -> Int(2)..Int(4);
//     Byte1, IsGroupHead, RowStyle -> Flag(1)..Flag(3); GroupRows -> Int(5);
//     Values[0..6] -> Value(1)..Value(7).
//   Fuki: Kind -> Floor; Byte2 -> Flag(1); Values[0..5] -> Value(1)..Value(6).
//   Keisan: Kind (sorting) -> Flag(1).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/exceptions.h"
#include "platform/lists.h"

// The Japanese comma that joins merged texts of report rows.
inline constexpr const char* cReportJoinMark = "、";

// Fields First..Last of one kind, reached by the number in their name.
template <class T, int First, int Last>
class TRowFields {
public:
    static constexpr int cCount = Last - First + 1;

    T& operator()(int K) { return fItems[Index(K)]; }
    const T& operator()(int K) const { return fItems[Index(K)]; }
    // Fields From.. take the block in order.
    template <size_t N>
    void Put(int From, const std::array<T, N>& Block) {
        for (size_t i = 0; i < N; ++i) (*this)(From + static_cast<int>(i)) = Block[i];
    }
    bool operator==(const TRowFields&) const = default;

private:
    static size_t Index(int K) {
        if (K < First || K > Last) throw ERangeError("行データの項目番号 " + std::to_string(K) + " は範囲外です");
        return static_cast<size_t>(K - First);
    }
    std::array<T, static_cast<size_t>(cCount)> fItems{};
};

// AddRow argument blocks: a brace list fills them in order, missing items
// are 0 or empty and a list longer than the block does not compile.
template <size_t N>
using TRowTexts = std::array<std::string, N>;
template <size_t N>
using TRowFlags = std::array<uint8_t, N>;
template <size_t N>
using TRowInts = std::array<int32_t, N>;
template <size_t N>
using TRowValues = std::array<double, N>;

// An owning list of rows: Count, typed GetItem by 0-based index (EListError
// out of range), Delete, Exchange and Clear free or move rows.
template <class TRow>
class TReportRowList : public TObjectList<TRow> {
public:
    TRow* GetItem(int Index) const { return this->Items(Index); }

protected:
    int Append(std::unique_ptr<TRow> Row) { return this->Add(std::move(Row)); }
};
