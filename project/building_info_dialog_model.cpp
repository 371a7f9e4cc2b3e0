/*
 * Holds the state and rules behind the building information dialog, from reading a project to
 * storing the edited storeys, heights, module and settings. Begin loads the project and fills the
 * edits, the controls change only this model, and Ok checks everything before it writes.
 * LoadedInfo keeps the heights as read, while EditedInfo holds those the edits start from. Heights
 * are in hundredths of a millimetre, each one a rise above the level below. Work on other project
 * data goes through the registered services, which must be there before levels or the metal maker
 * can change.
 */
#include "project/building_info_dialog_model.h"

#include <algorithm>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "core/text/text_helpers.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/building_info_file.h"
#include "project/building_presets.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/roof_data_file.h"
#include "platform/service_seams.h"

bool gInsulationSpec = false;
bool gSidingVertical = false;

const char* const cBuildInfoDialogReadError = "建物情報ファイルが開けません";

// 土台天 400, 2階梁天 2900, R階梁天 2800, 1FL 600, 2FL 3000, 天井高 2400.
const TBuildInfoRec cNewProjectHeights = [] {
    // Index 0 is unused and each value is a rise, so the second floor lies at 60000 + 300000 =
    // 360000, or GL+3600, and the roof beam top at 40000 + 290000 + 280000 = 610000, or GL+6100.
    TBuildInfoRec r;
    r.FL = {0, 60000, 300000, 0, 0, 0};
    r.BL = {0, 40000, 290000, 280000, 0, 0, 0};
    r.CL = {0, 240000, 240000, 0, 0, 0};
    return r;
}();

namespace {

TBuildingInfoServices* gServices = nullptr;

// The packed DOS form the settings keep file dates in.
Integer DosDateTime(TDateTime t) {
    int y, mo, d, h, mi, s, ms;
    DecodeDate(t, y, mo, d);
    DecodeTime(t, h, mi, s, ms);
    // The year field counts from 1980 and cannot hold an earlier one.
    if (y < 1980) return 0;
    // The fields are unsigned before the shift because from 2044 the year reaches bit 31. Seconds
    // are halved to fit five bits, so 31 is stored as 15 and reads back as 30.
    return static_cast<Integer>((static_cast<uint32_t>(y - 1980) << 25) | (static_cast<uint32_t>(mo) << 21) |
                                (static_cast<uint32_t>(d) << 16) | (static_cast<uint32_t>(h) << 11) |
                                (static_cast<uint32_t>(mi) << 5) | static_cast<uint32_t>(s / 2));
}

// Any value outside 1 to 3 counts as 0, so an odd number in a file cannot select a corner that
// does not exist.
int CornerFrom(Integer v) { return v >= 1 && v <= 3 ? static_cast<int>(v) : 0; }

// Caption of a beam-top edit for a storey count, as the page shows it.
std::string BeamTopCaption(int I, int Storeys) {
    if (I == 1) return "土台天";
    return I == Storeys + 1 ? "R階梁天" : IntToStr(I) + "階梁天";
}

std::string Above(Double Level) { return "GL+" + Inner100ToStr(Level); }

constexpr Double kEps = 1e-4;  // heights, hundredths of a millimetre
constexpr int cBeamUsePosition = 1;  // the beams' column of the section sheets

}  // namespace

// The sheet gives depths in millimetres, so 450 becomes 45000. Without a master set, or without
// any depth in it, the result is 0, and ImpossibleHeights then skips its hung floor check.
Double DeepestBeamSection() {
    if (!gMastSet) return 0;
    TStringList depths;
    gMastSet->GetSheet(2).FillStrings(cBeamUsePosition, depths, 1);
    Double deepest = 0;
    for (int i = 0; i < depths.Count(); ++i)
        deepest = std::max(deepest, static_cast<Double>(StrToFloatLoose(depths[i])) * 100);
    return deepest;
}

// Adds the rises up to heights above ground and returns the first impossible one, with the edit to
// focus and the message to show; an empty Field means all passed. Storeys must not exceed 5, since
// beamTop[Storeys + 1] has to stay within seven entries.
TBuildingHeightRefusal ImpossibleHeights(const TBuildInfoRec& Info, int Storeys, Double HungFloorDepth) {
    std::array<Double, 7> beamTop{}, floor{};
    for (int i = 1; i <= Storeys + 1 && i <= 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        beamTop[k] = beamTop[k - 1] + Info.BL[k];
        if (i <= Storeys) floor[k] = floor[k - 1] + Info.FL[k];
    }
    for (int i = 1; i <= Storeys; ++i) {
        const size_t k = static_cast<size_t>(i);
        const std::string fl = IntToStr(i) + "FL";
        const std::string base = i == 1 ? std::string("GL") : IntToStr(i - 1) + "FL";
        const std::string own = BeamTopCaption(i, Storeys), next = BeamTopCaption(i + 1, Storeys);
        const std::string floorIs = fl + " は " + base + " からの高さです。";
        const std::string field = "edtFL" + IntToStr(i);
        // The first floor is left out here because the check against its sill covers it.
        if (i >= 2 && Info.FL[k] <= kEps)
            return {field, fl + " が " + base + " と同じ高さか、それより低くなっています。\n" + floorIs};
        // The 1F floor stands on its sill; an upper floor may hang between
        // its beams, no deeper than a beam is.
        if (i == 1 && floor[k] < beamTop[k] - kEps)
            return {field, fl + "（" + Above(floor[k]) + "）が " + own + "（" + Above(beamTop[k]) +
                               "）より低くなっています。\n" + floorIs};
        // With beams up to 45000 deep and a beam top at 330000, a floor at 285000 still passes and
        // a lower one is refused.
        if (i >= 2 && HungFloorDepth > 0 && floor[k] < beamTop[k] - HungFloorDepth - kEps)
            return {field, fl + "（" + Above(floor[k]) + "）が " + own + "（" + Above(beamTop[k]) + "）より " +
                               Inner100ToStr(beamTop[k] - floor[k]) + " 低くなっています。床を下げられるのは梁せい（最大 " +
                               Inner100ToStr(HungFloorDepth) + "）までです。\n" + floorIs};
        // The beam top over a storey must lie truly above its floor; equal heights are refused as
        // well.
        if (beamTop[k + 1] <= floor[k] + kEps)
            return {"edtBL" + IntToStr(i + 1),
                    IntToStr(i) + "階の階高が足りません。" + next + "（" + Above(beamTop[k + 1]) + "）が " + fl + "（" +
                        Above(floor[k]) + "）より高くなければなりません。\n" + next + " は " + own + " からの高さです。"};
    }
    return {};
}

// The pointer is kept, not owned, so the object must outlive its registration. With nullptr, Ok
// refuses level changes and a new metal maker.
void SetBuildingInfoServices(TBuildingInfoServices* Services) {
    NoteSeam("BuildingInfoServices", Services != nullptr);
    gServices = Services;
}
TBuildingInfoServices* BuildingInfoServices() { return gServices; }

int BuildingInfoLockOf(std::string_view ProjectFolder) {
    return PlanDataExists(ProjectFolder) || RoofDataExists(ProjectFolder) ? 1 : 0;
}

TBuildingInfoDialogModel::TBuildingInfoDialogModel() {
    Info.FloorCount = 2;
    Info.Module = 91000;
    Info.LayoutCorner = 0;
    // Only the first caption lasts; ArrangeStoreyControls rewrites the others for the storey
    // count.
    for (int i = 1; i <= 6; ++i) lblBL[static_cast<size_t>(i)] = i == 1 ? "土台天" : IntToStr(i) + "階梁天";

    LoadPresetNames(*this);

    TStringList makers;
    ListMetalMakers(&makers);
    cmbShikuchi.Assign(makers);

    TList_TClear roofs;
    roofs.Load(IncludeTrailingPathDelimiter(gMastDir) + "TClear.ini");
    for (int i = 0; i < roofs.Count(); ++i) cmbRoofType.Add(roofs.GetItem(i)->Name, roofs.GetItem(i)->ID);
    // A single roof type leaves nothing to choose, so the panel stays hidden.
    RoofPanelVisible = roofs.Count() > 1;
    cmbRoofType.ItemIndex = cmbRoofType.Items.empty() ? -1 : 0;

    chkAllDannetsu.Visible = chkSidingTate.Visible = false;
    cmbEnergy.Visible = cmbPanel.Visible = cmbCabiH_Gormel.Visible = cmbMore.Visible = false;

    Calc.FillFixedLists(TCalcMasters::ProgramWide());
}

// Empty when the data path or the project name is missing; LoadFromProject then reads no building
// information and Ok refuses to save.
std::string TBuildingInfoDialogModel::ProjectFolder() const {
    if (gDataPath.empty() || ProjectName.empty()) return {};
    return IncludeTrailingPathDelimiter(gDataPath) + ProjectName;
}

void TBuildingInfoDialogModel::Begin(bool AIsNew, int AMode, std::string_view AProjectName) {
    LoadFromProject(AProjectName);
    IsNew = AIsNew;
    Mode = AMode;
    // Mode 0 leaves the storey count and module editable. Mode 1 locks them but still accepts OK,
    // which then moves the stored levels through the services. From 2 on, OK is disabled.
    const bool editable = Mode == 0;
    edtFloor.Enabled = cmbModule.Enabled = cmbEnvMstr.Enabled = editable;
    OkEnabled = Mode < 2;
    FormShow();
    Showing = true;
}

void TBuildingInfoDialogModel::LoadFromProject(std::string_view AProjectName) {
    ProjectName = AProjectName;
    const std::string folder = ProjectFolder();
    // The read starts from the current values, so whatever the reader does not fill in keeps them.
    TBuildInfoRec read = LoadedInfo;
    read.Module = Info.Module;
    read.FloorCount = Info.FloorCount;
    read.LayoutCorner = Info.LayoutCorner;
    const TBuildInfoRead got =
        folder.empty() ? TBuildInfoRead::NoFile : ReadBuildingInfoFile(folder, read, cBuildInfoDialogReadError);
    Info.Module = read.Module;
    Info.FloorCount = read.FloorCount;
    Info.LayoutCorner = read.LayoutCorner;
    LoadedInfo.FL = read.FL;
    LoadedInfo.BL = read.BL;
    LoadedInfo.CL = read.CL;
    EditedInfo.FL = LoadedInfo.FL;
    EditedInfo.BL = LoadedInfo.BL;
    EditedInfo.CL = LoadedInfo.CL;
    // A project without building information yet starts on heights a two
    // storey house can have, not on zeros nobody would build.
    StartedOnNewHeights = got == TBuildInfoRead::NoFile;
    // LoadedInfo keeps what was read, because Ok needs it for the storeys above those shown. A
    // missing project folder counts as no file too.
    if (StartedOnNewHeights) {
        EditedInfo.FL = cNewProjectHeights.FL;
        EditedInfo.BL = cNewProjectHeights.BL;
        EditedInfo.CL = cNewProjectHeights.CL;
    }

    TDataWorkFile work;
    work.Read(folder);
    // If the stored maker cannot be selected, the first one stands in, and Ok then sees a name
    // that differs from the stored one.
    if (!cmbShikuchi.SelectText(work.MetalMakerName) && !cmbShikuchi.Items.empty()) cmbShikuchi.ItemIndex = 0;
    cmbRoofType.SelectObject(work.RoofSettingID);
    JointBaseRadio = CornerFrom(work.JointReference);

    TKeisanEnv env;
    env.LoadFromIni(gMastDir, folder, gEstablishmentDir);
    const std::string metal = cmbShikuchi.Selected() ? IncludeTrailingPathDelimiter(gMetalDir) + cmbShikuchi.Text()
                                                     : std::string();
    Calc.LoadFromProject(env, work, metal, Info.FloorCount, Showing);
}

void TBuildingInfoDialogModel::FormShow() {
    SetFloorText(IntToStr(Info.FloorCount));
    LayoutRadio = CornerFrom(Info.LayoutCorner);
    for (size_t i = 1; i <= 5; ++i) {
        edtFL[i].Text = Inner100ToStr(EditedInfo.FL[i]);
        edtCL[i].Text = Inner100ToStr(EditedInfo.CL[i]);
    }
    for (size_t i = 1; i <= 6; ++i) edtBL[i].Text = Inner100ToStr(EditedInfo.BL[i]);
    BuildModuleList();
    // Set after the list is rebuilt; the module need not be one of its entries.
    cmbModule.EditText = Inner100ToStr(Info.Module);
}

void TBuildingInfoDialogModel::BuildModuleList() {
    // The list is in whole millimetres, unlike Info.Module. Presets of 0, 1000 and 900 give 900,
    // 910, 1000: zero and duplicates are left out.
    std::vector<Integer> modules = {910, 1000};
    for (Integer m : PresetModules())
        if (m != 0 && std::find(modules.begin(), modules.end(), m) == modules.end()) modules.push_back(m);
    std::sort(modules.begin(), modules.end());
    cmbModule.Clear();
    for (Integer m : modules) cmbModule.Add(IntToStr(m), m);
}

void TBuildingInfoDialogModel::SetFloorText(std::string_view Text) {
    Integer n = 0;
    // Text that is no number keeps the previous count, and a number out of range moves to the
    // nearest limit, so "0" gives 1. The edit is then rewritten with the count in force.
    if (TryStrToInt(Text, n)) spnFloor = std::clamp<Integer>(n, 1, cMaxFloorCount);
    edtFloor.Text = IntToStr(spnFloor);
    ArrangeStoreyControls();
}

void TBuildingInfoDialogModel::ArrangeStoreyControls() {
    // A house of n storeys has n floors and ceilings but n + 1 beam tops. For 2 storeys the edits
    // FL and CL 1 to 2 and BL 1 to 3 show, the third captioned as the roof beam.
    const int n = spnFloor;
    for (int i = 2; i <= 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        lblBL[k] = i > n + 1 ? "" : i == n + 1 ? "R階梁天" : IntToStr(i) + "階梁天";
        edtBL[k].Visible = i <= n + 1;
    }
    for (int i = 1; i <= 5; ++i) {
        const size_t k = static_cast<size_t>(i);
        edtFL[k].Visible = edtCL[k].Visible = i <= n;
        imgVisible[k] = i == n;
    }
    Calc.UpdateCalcControls(n, Showing);
}

void TBuildingInfoDialogModel::ModuleEnter() { ModuleTextOnEnter = cmbModule.EditText; }

void TBuildingInfoDialogModel::ModuleExit() {
    // An empty, unreadable or non-positive module gives way to the text noted when the edit was
    // entered.
    if (StrToFloatLoose(cmbModule.EditText) <= 0) cmbModule.EditText = ModuleTextOnEnter;
}

bool TBuildingInfoDialogModel::HeightKeyAllowed(char Key) {
    // There is no minus sign among the keys, so a typed height is not negative.
    return (Key >= '0' && Key <= '9') || Key == '.' || Key == '\b' || Key == '\t';
}

bool TBuildingInfoDialogModel::Ok() {
    const int n = spnFloor;
    int openPage = -1;
    // A new project is calculated by the kind chosen here.
    if (IsNew && !Calc.KindChosen(n, &MissingControl)) return false;
    if (!Calc.CheckOk(n, &MissingControl, &openPage)) {
        // The designer fills the empty master and chooses from it here.
        Calc.EditEmptyMaster(openPage, TCalcMasters::ProgramWide());
        return false;
    }
    // The calculation values are converted before anything is written, so a
    // bad number stops the OK with nothing changed.
    try {
        TDataWorkKouzou scratch;
        Calc.SaveTo(scratch, n);
    } catch (const EConvertError& e) {
        MessageDlg("構造計算の数値が正しくありません。\n" + e.Message(), mtError, {mbOK});
        return false;
    }

    // Works on a copy, so a refusal below leaves Info and EditedInfo as they were.
    TBuildInfoRec edited = EditedInfo;
    edited.Module = static_cast<Double>(StrToInner100(cmbModule.EditText));
    edited.FloorCount = static_cast<Byte>(n);
    edited.LayoutCorner = static_cast<Byte>(LayoutRadio < 0 ? 0 : LayoutRadio);
    int error = 0;
    // Runs one past the storey count because the roof beam top has a rise but no floor or ceiling.
    for (int i = 1; i <= n + 1; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (i <= n) {
            edited.FL[k] = static_cast<Double>(StrToInner100(edtFL[k].Text));
            edited.CL[k] = static_cast<Double>(StrToInner100(edtCL[k].Text));
        }
        edited.BL[k] = static_cast<Double>(StrToInner100(edtBL[k].Text));
        // Only the first zero is noted, so the focus goes to the lowest one. The sill may be zero.
        if (i >= 2 && edited.BL[k] == 0 && error == 0) {
            error = 1;
            MissingControl = "edtBL" + IntToStr(i);  // the zero rise takes the focus
        }
    }
    // The starting heights belong to the storeys shown; above them the file
    // keeps what it held.
    if (StartedOnNewHeights) {
        // With 1 storey, FL and CL from 2 up and BL from 3 up go back to the loaded values;
        // otherwise the starting 300000 of the second floor would be stored for a storey the house
        // lacks.
        for (size_t k = static_cast<size_t>(n) + 1; k <= 5; ++k) {
            edited.FL[k] = LoadedInfo.FL[k];
            edited.CL[k] = LoadedInfo.CL[k];
        }
        for (size_t k = static_cast<size_t>(n) + 2; k <= 6; ++k) edited.BL[k] = LoadedInfo.BL[k];
    }
    if (error == 0 && edited.Module == 0) {
        error = 2;
        MissingControl = "cmbModule";
    }
    if (error != 0) {
        MessageDlg(error == 1 ? "階高にゼロが設定されています" : "モジュールが設定されていません", mtError, {mbOK});
        return false;
    }
    // Runs after the zero checks, so a forgotten rise gets its plain message and not one about
    // levels.
    if (const TBuildingHeightRefusal refused = ImpossibleHeights(edited, n, DeepestBeamSection());
        !refused.Field.empty()) {
        MessageDlg(refused.Message, mtError, {mbOK});
        MissingControl = refused.Field;
        return false;
    }
    // What BUILD.DAT's open refuses is refused here, before anything is written.
    if (const TBuildInfoRefusal refused = BuildingInfoRefusal(edited); !refused.Why.empty()) {
        MessageDlg(UnreadableBuildingInfoText(refused), mtError, {mbOK});
        MissingControl = refused.Field;
        return false;
    }

    const std::string folder = ProjectFolder();
    if (folder.empty()) {
        MessageDlg("物件が選ばれていないため建物情報を保存できません", mtError, {mbOK});
        return false;
    }
    TBuildingInfoServices* services = BuildingInfoServices();
    TDataWorkFile stored;
    stored.Read(folder);
    // Asked before any write, because the code below calls the services without testing the
    // pointer again.
    if (!services && (Mode == 1 || stored.MetalMakerName != cmbShikuchi.Text())) {
        MessageDlg("物件管理の機能が使用できないため建物情報を保存できません", mtError, {mbOK});
        return false;
    }
    // LoadedInfo is not updated here: the level change below still needs the old heights to move
    // from.
    Info.Module = edited.Module;
    Info.FloorCount = edited.FloorCount;
    Info.LayoutCorner = edited.LayoutCorner;
    EditedInfo.FL = edited.FL;
    EditedInfo.BL = edited.BL;
    EditedInfo.CL = edited.CL;

    // The settings and BUILD.DAT; with the stored members moved to new
    // levels they go with the plan, the roof and the results, all or none.
    bool makerChanged = false;
    // Both write steps report their own failure and return false, so their callers stop without
    // another message.
    const auto writeSettings = [&]() -> bool {
        try {
            // A damaged file is stored whole from what the dialog showed.
            WriteProjectSettingsWhole(folder, [&] { makerChanged = SaveDataWorkSettings(folder); });
        } catch (const Exception& e) {
            MessageDlg("物件設定ファイル DataWork.ini を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
            return false;
        }
        // Called only once the settings are stored.
        if (makerChanged) services->ChangeMetalMaker(IsNew, folder, ProjectName, cmbShikuchi.Text());
        return true;
    };
    const auto writeInfo = [&]() -> bool {
        try {
            WriteBuildingInfoFile(folder, edited);
        } catch (const Exception& e) {
            MessageDlg("建物情報ファイル BUILD.DAT を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
            return false;
        }
        return true;
    };
    if (Mode == 1) {
        // A damaged settings file mended here is stored first: the level
        // change reads the project back from disk, and a file still damaged
        // there refuses its save.
        const bool mending = MendsProjectSettings(folder);
        if (mending && !writeSettings()) return false;
        try {
            const bool written = services->ApplyBuildingLevels(
                ProjectName, LoadedInfo.BL, edited.BL, LoadedInfo.FL, edited.FL, edited, [&] {
                    // Settings already stored by the mending step are not written twice. A failed
                    // write has shown its message, and the EAbort carries the stop out through
                    // ApplyBuildingLevels.
                    if (!((mending || writeSettings()) && writeInfo())) throw EAbort("");
                });
            if (!written) return false;
        } catch (const EAbort&) {
            return false;  // said by the write that failed; nothing was written
        } catch (const Exception& e) {
            MessageDlg("物件「" + ProjectName + "」の階高の変更を保存できませんでした。\n" + e.Message() +
                           "\nどのファイルも変更する前のままです。",
                       mtError, {mbOK});
            return false;
        }
    } else if (!writeSettings()) {
        return false;
    }
    // An existing work folder gets the same settings. The result is ignored, as writeSettings has
    // already handled a change of maker.
    if (!gTmpPath.empty()) {
        const std::string work = IncludeTrailingPathDelimiter(gTmpPath) + ProjectName;
        if (DirectoryExists(work)) {
            try {
                SaveDataWorkSettings(work);
            } catch (const Exception& e) {
                MessageDlg("作業フォルダの DataWork.ini を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
                return false;
            }
        }
    }
    gInsulationSpec = chkAllDannetsu.Checked;
    gSidingVertical = chkSidingTate.Checked;
    // In mode 1 the callback has already written BUILD.DAT.
    if (Mode != 1 && !writeInfo()) return false;
    return true;
}

bool TBuildingInfoDialogModel::SaveDataWorkSettings(std::string_view Folder) {
    TDataWorkFile work;
    // Reads the file first and changes only the dialog's own values, so the other settings it
    // holds are written back.
    work.Read(Folder);
    // The creation date is set only while the folder has no building information file, so the
    // settings must be written before that file; the other way round, a new project would get no
    // date.
    if (!FileExists(IncludeTrailingPathDelimiter(Folder) + cBuildInfoFileName)) work.CreateDate = DosDateTime(Now());
    // Compared before the new name replaces the old one, or no change would ever be seen.
    const bool changed = work.MetalMakerName != cmbShikuchi.Text();
    work.MetalMakerName = cmbShikuchi.Text();
    work.RoofSettingID = cmbRoofType.Selected() ? cmbRoofType.Object() : 0;
    work.JointReference = static_cast<Byte>(JointBaseRadio < 0 ? 0 : JointBaseRadio);
    Calc.SaveTo(work.Kouzou, spnFloor);
    work.Write(Folder);
    return changed;
}
