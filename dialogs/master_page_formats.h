#pragma once

// Page-specific parts of the master editor's general pages, as values: the
// list columns of a page and how a record is formatted into them, the edit
// panel's fields and how a record goes into them and is read back. The
// window only builds widgets from these descriptions.

#include <string>
#include <utility>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/material_masters.h"

// How a panel field holds its value.
enum class TFieldKind {
    Text,        // free text
    Int,         // integer text (a non-integer raises the conversion error)
    Tenths,      // stored ×10, read rounding half up
    TenthsEven,  // stored ×10, read rounding halves to even
    HundredthsEven,  // stored ×100, read rounding halves to even
    Real,        // real text, read leniently
    Choice,      // fixed lines, stored as the selected index
    Code,        // lines of another master, stored as the code of the line
    Flag,        // check box, stored as 0 or 1
    Sign,        // three buttons "-", "0", "+", stored as -1, 0, 1
    Species,     // species combo of a material (sheet-0 name part 1)
    Grade,       // grade combo of a material (sheet-0 name part 2)
};

// Which record field a panel field fills.
enum class TFieldSlot { Name, Price, Int, Float, Text };

// Lines of a Code field.
enum class TCodeSource { None, Sheet1Type20, Sheet2Type20, Bolts, Anchors, OpenGroups, Sheet0, Concrete, Rebar };

struct TPanelField {
    std::string Control;  // object name of the control
    const char* Label;
    TFieldKind Kind;
    TFieldSlot Slot;
    int Index = 0;        // Int/Float/Text slot index
    bool Required = false;
    std::vector<const char*> Lines;  // Choice: fixed lines
    TCodeSource Source = TCodeSource::None;
    bool Radio = false;   // Choice shown as radio buttons
};

// A field's value as the panel holds it: the text of edits and editable
// combos, the selected index of a Choice, the code of a Code field (-1 no
// selection), 0/1 of a Flag.
struct TFieldValue {
    std::string Text;
    int Index = -1;
};

// The working lists the formats look names up in.
struct TMasterLookups {
    const TMastSet* Sheets = nullptr;
    const TList_MastGeneral* Bolts = nullptr;    // page 15
    const TList_MastGeneral* Anchors = nullptr;  // page 34
    const TList_MastGroup* OpenGroups = nullptr;
    const TList_MastGeneral* Rebars = nullptr;     // page 36
    const TList_MastGeneral* Concretes = nullptr;  // page 37
};

// Pages with their own row format and edit panel.
bool HasPageFormat(int Page);

// Headings of the list columns after the hidden code column.
std::vector<std::string> GeneralColumns(int Page);
// Cells of a row: the code, then one per heading.
std::vector<std::string> FormatGeneralRow(int Page, const TMastGeneral& Rec, const TMasterLookups& L);

// Columns (list indices, 0 the code) hidden in a mode: the calculation
// columns in mode 0, the size and price columns in mode 1.
std::vector<int> HiddenGeneralColumns(int Page, int Mode);

const std::vector<TPanelField>& PanelFields(int Page);
// Lines of a Code field (code, name) and of a Species/Grade field (code 0).
std::vector<std::pair<Integer, std::string>> FieldLines(int Page, const TPanelField& Field, const TMasterLookups& L,
                                                        const std::string& Species = {});

// The panel values of a record; an empty record (code −1) gives empty edits.
std::vector<TFieldValue> ShowGeneralRecord(int Page, const TMastGeneral& Rec, const TMasterLookups& L);
// Reads the panel into Rec (cleared first). False when a required input is
// empty (or a dummy wood's W or H is not above 0); a number text that is
// no number raises the platform's conversion error.
bool ReadGeneralRecord(int Page, const std::vector<TFieldValue>& Values, const TMasterLookups& L, TMastGeneral& Rec);

// The text a panel edit keeps when the focus leaves it (a footing's bar
// counts hold at most 5).
std::string FieldTextOnExit(int Page, const TPanelField& Field, const std::string& Text);
// The text a numeric edit of the deflection-limit page keeps when the focus
// leaves it: a value not above 0 becomes 1.
std::string TawamiFieldOnExit(const std::string& Text);

// Which panel fields take input with the panel holding Values: the screw
// fastening needs no hole positions, a wooden horizontal brace has its
// widths, the opening types S2 and S3 have a second height.
std::vector<bool> FieldsEnabled(int Page, const std::vector<TFieldValue>& Values);
