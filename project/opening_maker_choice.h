#pragma once

// The values of the opening-maker choice (TPF106): the makers are the plain
// files of gMastDir + "/Open"; the choice goes to [開口] "メーカー" of the
// project's DataWork.ini (gDataDir) and to gOpenMaker.

#include <string>
#include <vector>

class TOpeningMakerChoice {
public:
    TOpeningMakerChoice();  // FormCreate: lists the makers

    std::vector<std::string> List;
    int ItemIndex = -1;
    bool HasEntries = false;

    // FormShow: false when the list is empty (the form closes at once).
    bool FormShow();
    // FormClose: stores the selected name. A failed write of DataWork.ini is
    // reported; gOpenMaker still takes the name for this session, unless the
    // write was refused because the project's settings did not read whole.
    void FormClose();
};
