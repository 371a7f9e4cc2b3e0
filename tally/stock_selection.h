#pragma once

// What the stock-length dialog (定尺選択) shows and writes back: the stock
// masters of the building's sections with the stock lengths the timber
// member list offers, one tab per tally type, one row per stock length.

#include <string>
#include <vector>

#include "model/access/member_info.h"
#include "platform/types.h"

class BuildingModel;

// The stock key of a member: its material, width and height codes. A post
// turned a quarter once or three times gives its codes as the plan lays its
// section, so that one timber is one stock whatever the post's turn.
struct TStockKey {
    Integer Material = 0, Width = 0, Height = 0;
};
TStockKey StockKeyOf(const TBuzaiInfoRec& Info);

// The stock master of a key, with its stock lengths from the member list;
// -1 for nothing added (the key is already there: its index).
int AddStockMasterRow(int TallyType, Integer MaterialCode, Integer KeyWidth, Integer KeyHeight);
// Steps 5 and 6 of the dialog's creation: a master row for every section
// of Building, then the rows and stock lengths sorted.
void CollectStockMasters(const BuildingModel& Building);
// Why the stock lengths of Building's sections cannot be read: a row of
// the member list (MastData.CSV) for a member's key whose stock-length
// code no row of MastSet3 carries, or whose row's name is no length, with
// what cannot be done (Cannot: "集計を実行できません"); "" when each is a
// length (the tally would cut from 0 or other digits without a word).
std::string StockLengthProblem(const BuildingModel& Building, const std::string& Cannot);
void SortStockMasters();

struct TStockRow {
    int Master = 0, Entry = 0;
    bool Usable = false;
    Byte Preferred = 0;
    // Material, grade, width and height: shown on a section's first row
    // (every row on 床合板).
    std::string Material, Grade, Width, Height;
    std::string Length;
};

struct TStockTab {
    int Type = 0;
    std::string Caption;
    std::string LengthHeader;  // "定尺", "厚み" on 床合板
    std::vector<TStockRow> Rows;
};

// Tabs of the types that get one and have rows.
std::vector<TStockTab> BuildStockTabs();
// True for the types whose ticks are written back.
bool StockTypeWrittenBack(int TallyType);
// Writes the ticks and preferences into the stock masters and enables
// every type of the written-back set.
void ConfirmStockTabs(const std::vector<TStockTab>& Tabs);
