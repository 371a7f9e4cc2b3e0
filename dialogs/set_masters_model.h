#pragma once

// The fitting and set masters of the hardware maker (TMF100) without their
// widgets: working copies of MastMetal.CSV and the five set masters of
// gMetalPath, their list rows, row operations, the menu rule and the
// all-or-nothing write of 確定.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_columns.h"
#include "dialogs/master_editor_model.h"

// A control of a page's edit panel. Slot: -1 name, -2 price, n ≥ 0 field n.
struct TSetField {
    enum TKind { Edit, Code, Index };  // number/text edit; combo of codes; combo by item index
    const char* Control;
    const char* Label;
    TKind Kind;
    int Slot;
    bool Required = true;
    std::vector<std::pair<Integer, std::string>> Lines;  // Code: (code, name); Index: (index, name)
};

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
    static bool FittingKindLocked(const TMastGeneral& Rec) {
        const Integer kind = Rec.Ints[TFittingColumns::Kind];
        return kind >= 0 && kind <= 2;
    }

    // The edit panel of a page with its combo lines from the working lists.
    std::vector<TSetField> PanelFields(int Page) const;
    // 金物名 of pages 4 and 5: column hardware or beam-support hardware.
    enum THardwareKind : int { kColumnHardware = 0, kBeamHardware = 1 };
    std::vector<std::pair<Integer, std::string>> HardwareLines(int Kind) const;
    // Values of a record in the panel (TFieldValue: Text of an edit, Index
    // the code or item index of a combo, -1 none).
    std::vector<TFieldValue> ShowRecord(int Page, const TMastGeneral& Rec) const;
    // Reads the panel over Rec. False when a required input is empty or
    // unselected; a number text that is no integer raises the conversion
    // error. KindEnabled: whether the fitting kind combo takes part.
    // MetalItem: the chosen line of the lag screw's hardware combo (its
    // column hardware come first), which sets field 1; -1 looks the code up.
    bool ReadRecord(int Page, const std::vector<TFieldValue>& Values, TMastGeneral& Rec, bool KindEnabled = true,
                    int MetalItem = -1) const;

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
