#pragma once

// The two small master dialogs docked at a command panel, without their
// widgets: the standard size registration (TMF002) on the shared member
// list, and the text master (TMF003) with its text classes and the insert
// into a text edit.

#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/material_combos.h"
#include "platform/dialogs.h"

// True while the dialog exists; the panels ask before moving or closing it.
extern bool gStandardSizeAddOpen;
extern bool gTextMasterOpen;

// What the panel has chosen when the dialog opens (-1: nothing).
struct TStandardSizePreset {
    Integer Material = -1, Width = -1, Height = -1, Length = -1, Color = -1;
    Integer Standard = 0;  // 0 "－", 1 "○"
};

class TStandardSizeModel {
public:
    // Fills the choices for the member type from the shared masters.
    void Prepare(Integer MemberType, const TStandardSizePreset& Preset);
    // A species chosen: its grades, none preselected.
    void SpeciesChosen(int Index);
    // 登録: the message to show (error or information) and whether a row
    // was added and the member list written.
    bool Register(std::string& Message, TMsgDlgType& Type);

    Integer MemberType = -1;
    TComboState Use, Species, Grade, Width, Height, Length, Color;
};

class TTextMasterModel {
public:
    // Every file of gMastDir + "/Moji" that is no folder and whose name does
    // not begin with "." is a class, read when its file exists.
    TTextMasterModel();
    const std::vector<std::string>& Classes() const { return fNames; }
    // The lines of class Index (none outside the classes).
    std::vector<std::string> Lines(int Index) const;

private:
    std::vector<std::string> fNames;
    std::vector<std::unique_ptr<TList_MastGeneral>> fLists;
};

// The text after inserting Line over the selection (start and length as the
// edit counts them, in characters) of Text; Caret: right after the line.
std::u16string InsertOverSelection(const std::u16string& Text, int Start, int Length, const std::u16string& Line,
                                   int& Caret);
