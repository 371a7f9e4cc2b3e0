#pragma once

// What the command handlers ask of the plan's parameter panel: one reader
// per page, each taking its call arguments and one values struct (in the
// page's order and units: lengths in hundredths of a millimetre, master
// codes -1 for none). A reader returns true when the values were taken
// (confirmed, or silently re-read from the page); on false the in/out
// values are left exactly as passed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Display modes of a reader.
constexpr uint8_t cPanelModeModal = 1;     // shown with 確定 / 中止, waits
constexpr uint8_t cPanelModeShow = 2;      // shown without waiting
constexpr uint8_t cPanelModeReadBack = 3;  // reads a panel shown before

// The arguments every reader takes before its page's values.
struct TPanelCall {
    uint8_t Mode = cPanelModeModal;
    uint8_t Anchor = 0;
    bool Silent = false;   // TPF900.IsContinuous: read the page as it stands
    std::string Caption;   // the running command's name
    int32_t X = 0, Y = 0;  // screen point, normally the cursor
    std::vector<std::string> PropertyLines;  // "key,value" lines; empty: none
};

// Page 8 (梁の入力). The roof height gives the top of the member for a
// width (both in hundredths of a millimetre); empty means 0.
struct TBeamInputValues {
    bool WithRoofHeight = false;
    bool ClearanceEnabled = false;
    bool KeepSelection = false;
    bool MovesEnabled = false;
    int32_t MemberLevelRecord = 1;
    int32_t Level = 1;
    std::function<double(double Width)> RoofHeight;
    int32_t Material = -1, WidthCode = -1, HeightCode = -1;
    double Width = 0, Height = 0;  // out
    double TopHeight = 0;          // out
    uint8_t Kind = 0;
    double StartMoveX = 0, StartMoveY = 0;  // out
    double EndMoveX = 0, EndMoveY = 0;      // out
    uint8_t Finish = 0;
    bool SectionMinimum = false;
    int32_t StartClearance = 0, EndClearance = 0;
    std::string Text;
};

// Page 37 (壁の入力): the wall code and the member rows of the page.
struct TWallInputValues {
    int32_t WallCode = 0;    // 0 手入力
    uint8_t WallClass = 0;   // 0 外壁, 1 内壁
    uint8_t StudMethod = 0;  // 0 無し .. 4 通り芯
    int32_t StudMaterial = -1, StudWidthCode = -1, StudHeightCode = -1;
    int32_t ModuleStudMaterial = -1, ModuleStudWidthCode = -1, ModuleStudHeightCode = -1;
    int32_t BraceMaterial = -1, BraceWidthCode = -1, BraceHeightCode = -1;
    double StudPitch = 0;  // hundredths of a millimetre
};

// The panel as the handlers see it (TPF301). Pages that land later add
// their readers here.
class TPF301Reader {
public:
    virtual ~TPF301Reader() = default;
    virtual bool ReadBeamInput(const TPanelCall& Call, TBeamInputValues& Values) = 0;
    virtual bool ReadWallInp(const TPanelCall& Call, TWallInputValues& Values) = 0;
    // The command that showed the panel without waiting hides it when it ends.
    virtual void HidePanel() = 0;
    // Cleared whenever a command ends; set by the member detail command.
    virtual void SetPinned(bool Pinned) = 0;
};

// Held up while a modal reader waits, so that the editor's posted events
// run only after the panel closed.
class TPanelModalGate {
public:
    virtual ~TPanelModalGate() = default;
    virtual void BeginModal() = 0;
    virtual void EndModal() = 0;
};
