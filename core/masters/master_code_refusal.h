#pragma once

#include <string>

// The refusal of a code that no row of its master carries, as the
// calculation and the commands that read the model's codes say it: where
// the element is and its name as the user sees it, what the code chooses,
// the code as stored, the master, what cannot be done and what the run
// would take instead, and the command that chooses the code again.
struct TNoMasterRow {
    std::string Where;   // "2階の外壁", "金物データ（KanaData.prs）の柱[12]の柱頭"
    std::string Name;    // "壁[3]"; empty when Where names the element
    std::string What;    // "壁面材①", "金物"
    std::string Code;    // the code as the file holds it
    std::string Master;  // "壁面材倍率マスター（MastBaiWallMen.CSV）"
    std::string Cannot;  // "計算できません", "NC出力を実行できません"
    std::string Loss;    // "壁倍率が0になります"
    std::string Setter;  // "壁[詳細変更]"
};
std::string NoMasterRowText(const TNoMasterRow& R);

// The refusal of a row of a size sheet (MastSet1 to MastSet3) that a
// reader takes as a size in millimetres, when its name is no size (the
// lenient reader would take other digits or 0) or the row is missing.
struct TUnfitSizeName {
    int Sheet = 1;       // 1 to 3: names the master and its editor tab
    std::string Code;    // the row's code
    std::string Name;    // the name as the file holds it
    bool Missing = false;  // no row of that code
    std::string ReadBy;  // "平面データ（PlanData.prs）の梁[1]の幅"
    std::string Cannot;  // "集計を実行できません"
};
std::string UnfitSizeNameText(const TUnfitSizeName& R);

// A sheet (0 to 3) of the material set as the refusals name it:
// "幅マスター（MastSet1.CSV）".
const char* MaterialSheetMasterText(int Sheet);

// The opening master of the project's opening maker as the refusals name it.
std::string OpeningMasterText();

// A page re-read without being shown whose species list a master change
// emptied: the member would get no material. Member names the section
// ("隅木"), empty for the page's one.
std::string EmptiedSpeciesListText(const std::string& Caption, const std::string& Member, bool Continuous);
