#pragma once

// The perspective window's state without its widgets (TPF30P): scene,
// camera, display and mouse mode, storey buttons, patterns and the
// off-screen picture that the paint box copies. The Qt form in views/ui
// forwards its events here and shows what this holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "geometry/segment_list.h"
#include "platform/bitmap.h"
#include "views/pers/persp_build.h"
#include "views/pers/persp_navigation.h"
#include "views/pers/persp_patterns.h"
#include "views/pers/persp_presets.h"
#include "views/pers/persp_render.h"

class BuildingModel;
class TQPaintBox;
class TVCLCanvas;

class TPF30P {
public:
    // Building is the one the picture shows (the opener's); Box is the paint
    // box the picture is copied to, which keeps the world window of the clip
    // rectangle.
    TPF30P(BuildingModel& Building, TQPaintBox& Box);
    ~TPF30P();
    TPF30P(const TPF30P&) = delete;
    TPF30P& operator=(const TPF30P&) = delete;

    TPerspRenderer R;
    TPerspNavigator Nav{R};
    TPerspPatterns Patterns;
    TPerspMode Mode = TPerspMode::Wireframe;
    bool WalkDown = true;      // btnWalk down (else btnSel)
    bool SelectMode = false;   // the mouse mode chosen by a click
    uint8_t Busy = 0;
    bool Created = false;      // the first build placed the camera
    int FormWidth = 761;
    TColor Background = clWhite;  // the plan's background colour at creation
    // Wall-panel lines shown by the build; empty unless filled.
    TList_Line3D PanelLines;
    // Shows a failure; a build's range error only once until a build works.
    std::function<void(const std::string&)> ShowMessage;
    // The picture reached the paint box.
    std::function<void()> Copied;

    TPerspPresets Presets;
    bool PresetApplied = false;
    // Asks a warning Yes/No question; true for Yes.
    std::function<bool(const std::string&)> Confirm;

    TBitmap& Bitmap() { return fBitmap; }
    // The building the picture shows.
    BuildingModel& Building() const { return fBuilding; }
    // "<application> - <project> <投影図>"
    static std::string Caption();
    TVCLCanvas& GetCanvas() { return *fCanvas; }

    // First opening for drawing environment StructMode: patterns read from
    // the environment files, pattern 0, the first build.
    void Open(int StructMode);
    // Kind switches, storeys, notation and markers of the build.
    TPerspBuildOptions BuildOptions() const;
    void BuildScene();
    // Build, bounds, the default camera on the first build, then draw.
    void RebuildScene();
    void ReloadPatterns();
    bool IsFloorShown(int Floor) const { return Nav.IsFloorShown(Floor); }
    void ToggleFloor(int Button);  // 1..5

    // The paint box took W x H pixels in a form FormW wide.
    void Resize(int W, int H, int FormW);
    // A display-mode button: the clip window a few pixels inside.
    void SetMode(TPerspMode M);
    void Render();
    void CopyBitmapToPaintBox();
    // The camera moved: view brought up to date and drawn.
    void Redraw();

    // Keys of the paint box; true when the picture changed.
    bool KeyDown(TPerspKey K);
    // Shift held turns the other mouse mode on while it is down.
    void ShiftChanged(bool Down);
    void ChooseMouseMode(bool Walk);
    void InitialScreen();  // 初期画面

    // Mouse: a press starts a walk (left) or a rise (right); each move of a
    // drag is one pass; Ctrl renders fully, otherwise the quick edges.
    void MouseDown(bool Left, bool Right, int X, int Y);
    void MouseMove(int X, int Y, bool Ctrl);
    void MouseUp();
    // Select mode: the member under the cursor toggles its selection in the
    // model and the scene and goes to the plan's running command.
    void PickMember(int X, int Y);
    // Camera and scene brought to the view; a recalled preset is marked
    // changed.
    void UpdateView();

    // Presets: read when the window is shown, written when it closes or is
    // released with the project.
    void ReadPresets();
    void WritePresets() const;
    // A preset combo item chosen; items above 0 bring their camera and kinds.
    void ChoosePreset(int Item);
    // 登録: the view under Name (an existing name only after Confirm); false
    // when nothing was saved.
    bool SavePreset(const std::string& Name);
    // The name 登録 offers.
    std::string PresetNameOffered() const;
    // 削除 of the chosen preset after Confirm.
    bool DeletePreset();
    bool CanDeletePreset() const { return Presets.Index > 0; }

    // The default camera's turn: 環境.ini [パース] X軸 / Z軸, degrees.
    void ReadAxisAngles();

private:
    void Fail(const std::string& Message);

    BuildingModel& fBuilding;
    TQPaintBox& fBox;
    TBitmap fBitmap;
    std::unique_ptr<TVCLCanvas> fCanvas;
    std::string fShownError;
};
