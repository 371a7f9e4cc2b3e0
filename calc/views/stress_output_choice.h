#pragma once

// The member choice for stress-diagram output (応力図出力部材選択) as a
// plain object: the candidate members on a page per member group with their
// check marks and maxima, selection, sorting and the confirmation that
// writes each member's exclusion flag (bit 27). The dialog in calc/ui shows
// it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TMemberView;
using TBuzaiInfoRec = TMemberView;
class BuildingModel;
class TKeisanEnv;
class TKeisanMain;
class TList_DSantei;

constexpr int cStressPageCount = 19;
constexpr int cStressColumnCount = 10;
extern const char* const cStressPageCaptions[cStressPageCount];
extern const char* const cStressColumnHeadings[cStressColumnCount];

// The sort of every page for the program's run: 0 none, n ascending on
// column n - 1, -n descending.
extern int32_t StressOutputSortColumn;

int PageOfMember(const TBuzaiInfoRec& Info);
// "R" for the storey above the top one, else its number.
std::string StoreyLabel(const BuildingModel& Building, uint8_t Storey);
// Rafters under a roof face and joists in a room that route their loads
// directly are not listed.
bool IsStressOutputCandidate(const BuildingModel& Building, const TBuzaiInfoRec& Info);
// The index of the first room on the storey whose outline holds the point
// strictly inside; 0 when none.
int32_t FindRoomAtPoint(const BuildingModel& Building, uint8_t Storey, double X, double Y);
// The largest shear, moment (N·mm) and deflection of the member for the case.
void StressMaxValues(const TList_DSantei& Members, int32_t OfsIndex, uint8_t LoadCase, double& Q, double& M, double& D);

struct TStressChoiceRow {
    int32_t OfsIndex = 0;
    bool Checked = true;
    std::array<std::string, cStressColumnCount> Cells;  // 0 the address
};

struct TStressChoicePage {
    std::vector<TStressChoiceRow> Rows;
    bool Visible() const { return !Rows.empty(); }
};

class TStressOutputChoice {
public:
    // Lists the members of Results, the calculation of Building.
    TStressOutputChoice(const BuildingModel& Building, TKeisanMain& Results);

    std::array<TStressChoicePage, cStressPageCount> Pages;
    int ActivePage = 0;
    int SelectedRow = -1;      // on the active page
    bool AllPages = false;     // "全部" down, else "個別"
    int MaxCaseTag = 0;        // 長期, 短期積雪, 長期積雪
    bool LongSnowEnabled = false;
    bool Calculated = false;

    // Lists the members of the kinds the settings check (the first switch
    // group for the allowable-stress kind, the second otherwise).
    void Build(const TKeisanEnv& Env, uint8_t CalcKind, bool HeavySnow);
    // Writes the marks as flag bit 27 (set = left out) of every listed member
    // into Building, the one the choice was built on.
    void Confirm(BuildingModel& Building) const;
    void SwitchMaxCase(int Tag);
    // 0 all on, 1 all off, 2 inverted, on the active page or every visible one.
    void CheckListItems(int Tag);
    void ListColumnClick(int Column);
    int ListCompare(const TStressChoiceRow& A, const TStressChoiceRow& B) const;
    void SortActivePage();
    int32_t SelectedMemberIndex() const;
    uint8_t LoadCase() const;
    int FirstVisiblePage() const;
    const BuildingModel& Building() const { return fBuilding; }

private:
    void WriteMaxima(TStressChoiceRow& Row, uint8_t LoadCase) const;
    const BuildingModel& fBuilding;
    TKeisanMain& fResults;
};
