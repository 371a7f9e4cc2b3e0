#pragma once

// The values and checks of the project name dialog (TPF107): a new name and
// house code for a copy, a rename or a save under a new name. It only
// returns them; the callers do the folder work.

#include <string>
#include <string_view>

// True when the text holds one of \ / : , ; * ? < > | or the double quote;
// a trail byte of a double-byte character never counts.
bool HasForbiddenChar(std::string_view Text);
// The message a project-list command shows for a forbidden character.
extern const char* const cForbiddenCharMessage;

class TProjectNameDialogModel {
public:
    int FMode = 0;  // 0 copy, 1 rename, 2 save under a new name
    std::string FOldName;
    std::string FOldCode;

    std::string Caption;
    std::string edtDataDir;  // the name
    std::string edtBld10;    // the house code
    bool OkEnabled = false;

    // Execute before the modal loop.
    void Begin(int Mode, std::string_view Name, std::string_view Code);
    void DataDirChange() { OkEnabled = !edtDataDir.empty(); }
    // The name's cleaning when its edit loses the focus.
    void DataDirExit();
    // btnOk: true when the dialog closes with OK; otherwise the failed check
    // has been reported and the dialog stays open.
    bool Ok();
};
