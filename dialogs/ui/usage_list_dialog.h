#pragma once

// TMF001: which rows of a member-master sheet one member type may use.

#include <QDialog>

#include <string>
#include <vector>

#include "dialogs/usage_list_model.h"

class QLabel;
class QListWidget;

class TMF001 : public QDialog {
public:
    explicit TMF001(QWidget* Owner);
    // True after 確定; List then holds the user's choice.
    bool EditUsage(bool CheckMode, const std::string& Caption, const std::string& TypeName, TList_UseData& List,
                   const std::vector<TUsageLine>& Candidates);
    // The speed buttons (Tag 1..4) on the chosen list.
    void SpeedButton(int Tag);
    std::vector<TUsageLine> Chosen() const;

    QLabel* lblName;
    QListWidget* LstDat1;
    QListWidget* LstDat2;

private:
    void ShowChosen(const std::vector<TUsageLine>& Lines);
    std::vector<TUsageLine> fCandidates;
    bool fCheckMode = false;
};
