#pragma once

// The values and rules of the building information dialog (TPF105): module,
// storeys, heights, layout and joint-base corners, metal maker, roof setting
// and the calculation page, read from BUILD.DAT and DataWork.ini of the
// project and written back on OK.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/tables/level_heights.h"
#include "project/calc_page_model.h"
#include "project/dialog_values.h"

// What the OK of the dialog asks of project management. The program installs
// the real services; without them OK refuses before writing anything.
class TBuildingInfoServices {
public:
    virtual ~TBuildingInfoServices() = default;
    // Switches the project to another metal maker.
    virtual void ChangeMetalMaker(bool IsNew, const std::string& ProjectFolder, const std::string& ProjectName,
                                  const std::string& MakerName) = 0;
    // Moves the project's model to the new levels (arrays as TBuildInfoRec,
    // NewInfo the building information they belong to) and writes it with
    // what WriteAlongside writes, all or nothing. False when nothing was
    // written (the reason said).
    virtual bool ApplyBuildingLevels(const std::string& ProjectName, const std::array<Double, 7>& OldBL,
                                     const std::array<Double, 7>& NewBL, const std::array<Double, 6>& OldFL,
                                     const std::array<Double, 6>& NewFL, const TBuildInfoRec& NewInfo,
                                     const std::function<void()>& WriteAlongside) = 0;
};
void SetBuildingInfoServices(TBuildingInfoServices* Services);  // not owned
TBuildingInfoServices* BuildingInfoServices();

// The lock level the dialog opens an existing project with: 1 (storeys,
// module and environment fixed, changed heights move the stored members)
// once the project holds plan or roof data, else 0.
int BuildingInfoLockOf(std::string_view ProjectFolder);

// gInsulationSpec (断熱仕様) and gSidingVertical (サイディング縦割り).
extern bool gInsulationSpec;
extern bool gSidingVertical;

extern const char* const cBuildInfoDialogReadError;  // "建物情報ファイルが開けません"

// The heights a project without BUILD.DAT starts on (FL, BL and CL only).
extern const TBuildInfoRec cNewProjectHeights;

// The first height of the storeys 1..Storeys that no building can have: a
// floor not above the floor below it, the 1F floor below its sill, an upper
// floor lower under its beam tops than HungFloorDepth (the deepest beam;
// 0 leaves that unchecked), a storey whose next beam top is not above its
// floor. Field names the edit ("edtFL2"), Message says what is wrong; both
// empty when none.
struct TBuildingHeightRefusal {
    std::string Field, Message;
};
TBuildingHeightRefusal ImpossibleHeights(const TBuildInfoRec& Info, int Storeys, Double HungFloorDepth);
// The deepest beam section of the member master (its beam sizes), internal
// units; 0 without one.
Double DeepestBeamSection();

class TBuildingInfoDialogModel {
public:
    TBuildingInfoDialogModel();  // FormCreate, from the program folders

    std::string ProjectName;
    bool IsNew = false;
    int Mode = 0;  // 0 editable, 1 the project holds a model, 2+ view only
    bool Showing = false;
    std::string ModuleTextOnEnter;

    TBuildInfoRec Info;        // Module, FloorCount, LayoutCorner
    TBuildInfoRec LoadedInfo;  // heights as read
    TBuildInfoRec EditedInfo;  // heights shown and written
    // The project had no BUILD.DAT: EditedInfo started on cNewProjectHeights.
    bool StartedOnNewHeights = false;

    // First page. Arrays are indexed 1..5 (FL, CL, img) and 1..6 (BL).
    TComboValues cmbModule;  // EditText is the box's text
    TEditValues edtFloor;
    int spnFloor = 2;
    std::array<TEditValues, 7> edtBL;
    std::array<TEditValues, 6> edtFL, edtCL;
    std::array<std::string, 7> lblBL;
    std::array<bool, 6> imgVisible{};
    TComboValues cmbShikuchi;
    TComboValues cmbRoofType;
    bool RoofPanelVisible = false;
    int LayoutRadio = 0;     // 0 左下, 1 右下, 2 左上, 3 右上; -1 none ticked
    int JointBaseRadio = 0;  // 継手自動基準, the same numbering
    bool OkEnabled = true;
    // Kept hidden; moved only by presets.
    TComboValues cmbEnergy, cmbPanel, cmbCabiH_Gormel, cmbMore;
    TCheckValues chkAllDannetsu, chkSidingTate;
    // Presets bar.
    TComboValues cmbEnvMstr;

    TCalcPageModel Calc;

    // TPF105.Execute before the modal loop: LoadFromProject, the modes, FormShow.
    void Begin(bool AIsNew, int AMode, std::string_view AProjectName);
    void LoadFromProject(std::string_view AProjectName);
    void FormShow();

    // Change and exit of edtFloor.
    void SetFloorText(std::string_view Text);
    void ArrangeStoreyControls();
    void ModuleEnter();
    void ModuleExit();
    // Key filter of the height edits, edtFloor and the module box: whether
    // the character is taken.
    static bool HeightKeyAllowed(char Key);

    // btnOkClick: true when the dialog closes with OK. Every refusal has
    // shown its message and written nothing.
    bool Ok();
    // The calculation control a refused OK asked for ("" otherwise); the
    // form focuses it.
    std::string MissingControl;
    // Writes DataWork.ini of Folder; true when the metal maker changed.
    // Raises when the file cannot be written.
    bool SaveDataWorkSettings(std::string_view Folder);

    std::string ProjectFolder() const;  // gDataPath + ProjectName
    // The module list: 910, 1000 and the presets' modules, ascending.
    void BuildModuleList();
};
