#pragma once

// The values of the display layer dialog (TPF307, 表示層設定): a private
// copy of the model's layer table, edited by 追加, 変更 and 削除, kept sorted
// from the top storey down, and written back on 確定.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/tables/element_records.h"
#include "model/tables/record_table.h"

class TFixID;

// The storey chooser: "１階" .. for the storeys, then "Ｒ階".
std::vector<std::string> DisplayLayerStoreyItems(int Storeys);

class TDisplayLayersModel {
public:
    // Copies the table record by record; no record is current.
    void Load(const TRecordTable<TGridRec>& Table);
    int Count() const { return static_cast<int>(fRecs.size()); }
    const TGridRec& Record(int Index) const { return fRecs.at(static_cast<size_t>(Index - 1)); }
    static int32_t IdOf(const TGridRec& R);

    // A list row: (empty), 名称, 階, 基準高, 範囲 ("lower ～ upper").
    std::vector<std::array<std::string, 5>> ListRows() const;

    // The controls: the edits' texts and the storey chooser's index (-1 none).
    struct TEdits {
        std::string Name;
        int StoreyIndex = -1;
        std::string Base = "0", Upper = "0", Lower = "0";
    };
    struct TStates {
        bool Add = true, Change = false, Delete = false;
        bool StoreyAndHeights = true;  // the chooser and the three height edits
    };
    // Makes the 1-based Row current (0 none) and shows it in Edits.
    TStates Select(int Row, TEdits& Edits);
    int Current() const { return fCurrent; }

    // 追加: a new layer (identifier -1) becomes current; the copy is sorted.
    void Add(const TEdits& Edits);
    // 変更: the current layer takes the edits; a fixed one only its name.
    void Change(const TEdits& Edits);
    // 削除: the current layer goes; no layer is current.
    void Delete();

    // 確定: the table takes the copy in its order; new layers get their
    // identifiers from the counter now.
    void Confirm(TRecordTable<TGridRec>& Table, TFixID& Ids) const;

private:
    void Fill(TGridRec& R, const TEdits& Edits, bool Heights) const;
    void Sort();

    std::vector<TGridRec> fRecs;
    int fCurrent = 0;
};
