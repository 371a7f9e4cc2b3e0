#pragma once

// The fitting and set masters of the hardware maker (TMF100) without their
// widgets: working copies of MastMetal.CSV and the five set masters of
// gMetalPath, their list rows, row operations, the menu rule and the
// all-or-nothing write of 確定.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/general_masters.h"
#include "dialogs/master_editor_model.h"

// Pages: 0 金具, 1 ピン設定, 2 ボルト設定, 3 ﾗｸﾞｽｸﾘｭｰ設定, 4 ピン設定(相手側),
// 5 ピン設定(自材側).
constexpr int cSetMasterPages = 6;

struct TSetMasterMenu {
    bool Bolt = false, Rag = false, JSPin = false, JSPinSelf = false, Pin = true;
    std::string PinCaption = "ピン設定";
};

class TSetMastersModel {
public:
    // Copies gMastMetal (which must exist) and reads the five set files of
    // gMetalPath; MetalMaker.ini gives the placement.
    TSetMastersModel();

    TList_MastGeneral& List(int Page);
    int Placement() const { return fPlacement; }

    // Which menu entries are shown, from the working fittings.
    TSetMasterMenu Menu() const;

    static const char* PageCaption(int Page);
    static std::vector<std::string> Columns(int Page);
    // One row per listed record: the code, then the columns.
    std::vector<std::vector<std::string>> Rows(int Page) const;
    // List row → record index (the fittings hide their code-0 record).
    int RowToIndex(int Page, int Row) const;
    // A beam or column fitting keeps its kind: only name, unit and price change.
    static bool FittingKindLocked(const TMastGeneral& Rec) { return Rec.Ints[1] >= 0 && Rec.Ints[1] <= 2; }

    // Row operation (maShow, maAdd, maChange, maDelete). Panel: the record as
    // the edit panel reads it over the selected one, nullptr when an input
    // is missing.
    TMasterActionResult RunAction(int Page, int Action, int Row, const TMastGeneral* Panel);

    // 確定: all six files are written next to each other first and renamed
    // over the old ones only when all were written; then the shared fittings
    // list takes the working copy. On failure nothing is replaced and Error
    // names the file.
    bool Save(std::string& Error);

private:
    std::array<std::unique_ptr<TList_MastGeneral>, cSetMasterPages> fLists;
    TList_MetalData fBeam, fColumn;
    int fPlacement = -1;
};
