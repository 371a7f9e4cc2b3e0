#pragma once

// The plain rows of the report work data: AddRow stores its arguments as
// they come, apart from the beam-zone rows (which copy the identifier list)
// and the overview rows (which can merge into an earlier row). What each
// numbered field means is the filling table kind's.

#include <cstdint>
#include <functional>
#include <string>

#include "geometry/number_lists.h"
#include "report/tables/row_list.h"

// Material row. Kind 1 is the first row of a material; the tables that
// give a material more rows (bars, bolts, a wall's faces) mark the others 0.
constexpr uint8_t kMaterialFirstRow = 1;

struct TStatement_Work_Zairyou {
    TRowFields<std::string, 1, 4> Text;
    uint8_t Kind = 0;
    int32_t Number = 0;
    TRowFields<double, 1, 24> Value;

    void Assign(const TStatement_Work_Zairyou& Other) { *this = Other; }
};

class TList_Statement_Work_Zairyou : public TReportRowList<TStatement_Work_Zairyou> {
public:
    int AddRow(const TRowTexts<4>& Texts, uint8_t Kind, int32_t Number, const TRowValues<24>& Values);
};

// Member row; Number is the member's element address.
struct TStatement_Work_Buzai {
    int32_t Number = 0;
    std::string Text1, Text2;
    TRowFields<double, 1, 5> Value;
};

class TList_Statement_Work_Buzai : public TReportRowList<TStatement_Work_Buzai> {
public:
    int AddRow(int32_t Number, const std::string& Text1, const std::string& Text2, const TRowValues<5>& Values);
};

// Assumed-load row: Int(1)..Int(4), then Int(5) after the flags.
struct TStatement_Work_Katei {
    uint8_t Kind = 0;
    TRowFields<int32_t, 1, 5> Int;
    TRowFields<std::string, 1, 3> Text;
    TRowFields<uint8_t, 1, 3> Flag;
    TRowFields<double, 1, 7> Value;

    void Assign(const TStatement_Work_Katei& Other) { *this = Other; }
};

class TList_Statement_Work_Katei : public TReportRowList<TStatement_Work_Katei> {
public:
    int AddRow(uint8_t Kind, const TRowInts<4>& Int1To4, const TRowTexts<3>& Texts, const TRowFlags<3>& Flags,
               int32_t Int5, const TRowValues<7>& Values);
    // This list becomes a row-by-row copy of Other.
    void Assign(const TList_Statement_Work_Katei& Other);

    // A number no other list or earlier state of this one has had; every
    // change of the list's rows or their order takes a new one, so an index
    // of the rows can tell it is out of date.
    uint64_t Generation() const { return fGeneration; }
    void Exchange(int I, int J);
    void Move(int From, int To);
    void Sort(const std::function<int(const TStatement_Work_Katei&, const TStatement_Work_Katei&)>& Compare);

protected:
    void Notify(TStatement_Work_Katei* Item, TListNotification Action) override;

private:
    static uint64_t NextGeneration();
    uint64_t fGeneration = NextGeneration();
};

// Calculation row.
struct TStatement_Work_Keisan {
    std::string Text1;
    uint8_t Flag1 = 0, Flag2 = 0;
    int32_t Int1 = 0;
    TRowFields<double, 1, 4> Value;
};

class TList_Statement_Work_Keisan : public TReportRowList<TStatement_Work_Keisan> {
public:
    int AddRow(const std::string& Text1, uint8_t Flag1, uint8_t Flag2, int32_t Int1, const TRowValues<4>& Values);
};

// Roofing row.
struct TStatement_Work_Fuki {
    uint8_t Floor = 0;
    std::string Text1;
    uint8_t Flag1 = 0;
    TRowFields<double, 1, 6> Value;
    // Said in place of the allowance and the ratio when the roofing master
    // has no row for the face; empty otherwise.
    std::string MissingRow;
};

class TList_Statement_Work_Fuki : public TReportRowList<TStatement_Work_Fuki> {
public:
    int AddRow(uint8_t Floor, const std::string& Text1, uint8_t Flag1, const TRowValues<6>& Values);
};

// Beam-zone row; owns its identifiers.
struct TStatement_Work_HariZone {
    int32_t Key1 = 0, Key2 = 0, Key3 = 0;
    int32_t Number = 0;
    TList_Longint Ids;
};

class TList_Statement_Work_HariZone : public TReportRowList<TStatement_Work_HariZone> {
public:
    // Ids is copied: the caller keeps its list.
    int AddRow(int32_t Key1, int32_t Key2, int32_t Key3, int32_t Number, const TList_Longint& Ids);
    // The Numbers of the rows with these keys that hold Id, in list order,
    // joined by ","; empty when none.
    std::string JoinNumbers(int32_t Key1, int32_t Key2, int32_t Key3, int32_t Id) const;
};

// Overview row of the summary report; Flag(k) says how Text(k) prints
// (1 the text, 2 "〃1〃", 3 nothing, other an empty cell).
struct TStatement_Work_Gaiyou {
    TRowFields<std::string, 1, 9> Text;
    TRowFields<uint8_t, 1, 9> Flag;
};

class TList_Statement_Work_Gaiyou : public TReportRowList<TStatement_Work_Gaiyou> {
public:
    // MergeMode 1: a row with the same nine texts keeps its place and the
    // new one is dropped (-1). MergeMode 2: the first row with the same
    // Text(1)..Text(4) takes the new Text(5) into its "、" list unless it is
    // there already, and the new row is dropped (-1). Otherwise appended.
    int AddRow(const TRowTexts<9>& Texts, uint8_t MergeMode, const TRowFlags<9>& Flags);
};
