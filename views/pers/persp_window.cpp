/*
 * Turns a building into a projected picture and handles the camera, storeys, presets and mouse
 * around it. A change of content goes through RebuildScene, which builds the scene and its bounds
 * and then redraws; a change of camera alone needs just Redraw, which is UpdateView followed by
 * Render. Both paths draw into the off-screen bitmap, which is then copied to the paint box. R.Cam
 * is the one camera that navigation, presets, picking and rendering share. Open has to come before
 * drawing, because it loads the patterns and its build, made while Created is still false, places
 * the camera.
 */
#include "views/pers/persp_window.h"

#include "core/settings/environment_globals.h"
#include "core/settings/feature_switches.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "views/elevation/section_window_host.h"
#include "views/pers/persp_pick.h"

TPF30P::TPF30P(BuildingModel& Building, TQPaintBox& Box) : fBuilding(Building), fBox(Box) {
    // The plan's background colour.
    Background = gEnvColors[0];
    // Bitmap, canvas and camera view start with the size of the box; Resize keeps the three in
    // step afterwards.
    fBitmap.SetSize(Box.Width(), Box.Height());
    fCanvas = std::make_unique<TVCLCanvas>(fBitmap.Canvas(), &fBox);
    R.Cam.ViewWidth = Box.Width();
    R.Cam.ViewHeight = Box.Height();
}

// Defined here rather than in the header because the header only declares TVCLCanvas, and
// unique_ptr needs the complete type to delete it.
TPF30P::~TPF30P() = default;

std::string TPF30P::Caption() { return "ぬぺらく壁量 - " + GetProjectName() + " <投影図>"; }

void TPF30P::Fail(const std::string& Message) {
    // Repeated rebuilds that fail with the same text give one message. RebuildScene clears the
    // remembered text after a build that works, so a later failure is shown again.
    if (Message == fShownError) return;
    fShownError = Message;
    if (ShowMessage) ShowMessage(Message);
}

void TPF30P::Open(int StructMode) {
    Patterns.StructMode = StructMode;
    Patterns.SelectEnvironment();
    Patterns.InitKindList();
    // A damaged pattern line must not keep the window from opening.
    try {
        Patterns.LoadPatternEnvironments(true);
    } catch (const Exception& E) {
        Fail("作図環境を読み込めません: " + E.Message());
    }
    Patterns.SelectPattern(0);
    // Created is still false during this call, which makes RebuildScene place the default camera;
    // setting it earlier would leave the camera unplaced.
    RebuildScene();
    Created = true;
}

void TPF30P::ReloadPatterns() {
    // The chosen pattern is put back after the reload, also when the reload throws.
    const int keep = Patterns.PatternIndex;
    try {
        Patterns.ReloadPatterns();
    } catch (const Exception& E) {
        Fail("作図環境を読み込めません: " + E.Message());
    }
    Patterns.PatternIndex = keep;
}

TPerspBuildOptions TPF30P::BuildOptions() const {
    TPerspBuildOptions o;
    o.Visible = PerspKindVisible(Patterns);
    // The lambda holds this, and PanelLines is passed by address, so the options must not outlive
    // the window.
    o.FloorShown = [this](int Floor) { return IsFloorShown(Floor); };
    o.PanelLines = PanelLines.Count() > 0 ? &PanelLines : nullptr;
    ReadPerspDebugMarkers(o);
    return o;
}

void TPF30P::BuildScene() {
    // The renderer gets a pointer to the window's own pattern table, and its index is refreshed on
    // each build.
    R.Patterns = &Patterns.Patterns;
    R.PatternIndex = Patterns.PatternIndex;
    BuildPerspScene(R.Scene, Building(), BuildOptions());
}

void TPF30P::ReadAxisAngles() {
    // Both angles are zeroed first, so without an ini file the default camera is not turned.
    Nav.XAxisDeg = Nav.ZAxisDeg = 0;
    if (gIniFile.empty()) return;
    const TMemIniFile ini(gIniFile);
    Nav.XAxisDeg = StrToFloatLoose(ini.ReadString("パース", "X軸", "0.0"));
    Nav.ZAxisDeg = StrToFloatLoose(ini.ReadString("パース", "Z軸", "0.0"));
}

void TPF30P::RebuildScene() {
    Busy = 1;
    try {
        BuildScene();
        fShownError.clear();
    } catch (const Exception& E) {
        // The picture stays empty; the window goes on.
        R.Scene.Clear();
        Fail("投影図を作成できません: " + E.Message());
    }
    // Bounds are taken after a failed build too, from the cleared scene, so that no bounds of the
    // previous picture remain.
    Nav.Bounds = ComputeSceneBounds(R.Scene);
    // Later rebuilds skip this block; otherwise toggling a storey would throw away the position
    // the user walked to.
    if (!Created) {
        R.Cam.LightDir = {30, -50, -100};
        ReadAxisAngles();
        Nav.FormWidth = FormWidth;
        InitialView(R.Cam, Nav.Bounds, Nav.XAxisDeg, Nav.ZAxisDeg, FormWidth);
        if (R.Cam.ClipRight <= R.Cam.ClipLeft) Resize(fBox.Width(), fBox.Height(), FormWidth);
    }
    R.Cam.Near = 100;
    R.Cam.Far = 1000000;
    Redraw();
    Busy = 0;
}

void TPF30P::ToggleFloor(int Button) {
    if (Button < 1 || Button > 5) return;
    // Buttons count from 1 and the array from 0: button 3 switches FloorShown[2].
    Nav.FloorShown[size_t(Button) - 1] = !Nav.FloorShown[size_t(Button) - 1];
    RebuildScene();
}

void TPF30P::Resize(int W, int H, int FormW) {
    if (W <= 0 || H <= 0) return;
    if (fBox.Width() != W || fBox.Height() != H) fBox.SetSize(W, H);
    fBitmap.SetSize(W, H);
    // The old canvas is destroyed here, so a reference taken from GetCanvas() before a resize is
    // no longer valid.
    fCanvas = std::make_unique<TVCLCanvas>(fBitmap.Canvas(), &fBox);
    ResizeCamera(R.Cam, W, H, FormW);
    FormWidth = FormW;
    Nav.FormWidth = FormW;
    fBox.ZoomToWorldRect(true, R.Cam.ClipLeft, R.Cam.ClipBottom, R.Cam.ClipRight, R.Cam.ClipTop);
    Redraw();
}

void TPF30P::SetMode(TPerspMode M) {
    Mode = M;
    const int W = R.Cam.ViewWidth, H = R.Cam.ViewHeight;
    R.Cam.ClipLeft = ScreenToViewX(R.Cam, 1);
    R.Cam.ClipRight = ScreenToViewX(R.Cam, W - 2);
    R.Cam.ClipBottom = ScreenToViewY(R.Cam, H - 2);
    R.Cam.ClipTop = ScreenToViewY(R.Cam, 1);
    fBox.ZoomToWorldRect(true, R.Cam.ClipLeft, R.Cam.ClipBottom, R.Cam.ClipRight, R.Cam.ClipTop);
    Redraw();
}

void TPF30P::CopyBitmapToPaintBox() {
    // One block copy; a repaint of the box copies the same bitmap again.
    fBox.Canvas()->Draw(0, 0, fBitmap);
    fBox.BufferChanged();
    if (Copied) Copied();
}

void TPF30P::Render() {
    // Paint the whole bitmap, not only the clip window.
    TCanvas* c = fBitmap.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Background);
    c->FillRect({0, 0, fBitmap.Width(), fBitmap.Height()});
    // The box gets a new picture only when the renderer reports true; otherwise it keeps the last
    // one.
    if (R.Render(*fCanvas, Mode, Background)) CopyBitmapToPaintBox();
    if (R.OnProgress) R.OnProgress(0, 1);
}

void TPF30P::UpdateView() {
    R.UpdateView();
    // A recalled or saved preset no longer shows what the view shows.
    if (PresetApplied && Presets.ItemIndex > 0) {
        Presets.Item0 = Presets.ItemText(Presets.ItemIndex) + cPersChangedSuffix;
        // Item 0 takes no camera or kinds from the list, so this call moves the selection and
        // leaves the view as it is.
        ChoosePreset(0);
    }
    PresetApplied = false;
}

void TPF30P::Redraw() {
    UpdateView();
    Render();
}

void TPF30P::ReadPresets() {
    Presets.Read(PerspPresetFile(), R.Cam.Eye, R.Cam.Target);
    ChoosePreset(0);
}

void TPF30P::WritePresets() const { Presets.Write(PerspPresetFile()); }

void TPF30P::ChoosePreset(int Item) {
    // Must be false before RebuildScene below: its UpdateView would otherwise mark the preset as
    // changed while it is being recalled. It becomes true again only once the rebuild is done.
    PresetApplied = false;
    // An item out of range falls back to item 0, the working view.
    if (Item < 0 || Item >= Presets.ItemCount()) Item = 0;
    Presets.Index = Presets.ItemIndex = Item;
    if (Item == 0) return;
    const TPersIni& p = Presets.List[size_t(Item)];
    R.Cam.Eye = p.Eye;
    R.Cam.Target = p.Tgt;
    for (int k = 0; k < cDrawItemCount; ++k) {
        if (!Patterns.IsListedKind(k)) continue;
        TDrawPtnParam d;
        Patterns.GetDrawPattern(uint16_t(k), d);
        // A kind is shown only if the preset shows it and the current pattern has it enabled.
        Patterns.SetShown(k, p.GetShown(k) && d.Enabled);
    }
    RebuildScene();
    PresetApplied = true;
}

std::string TPF30P::PresetNameOffered() const {
    const int i = Presets.Index;
    if (i <= 0 || i >= Presets.ItemCount()) return cPersWorkingName;
    return Presets.List[size_t(i)].Name;
}

bool TPF30P::SavePreset(const std::string& Name) {
    if (Name.empty()) return false;
    const int idx = Presets.IndexOfItem(Name);
    // With no Confirm callback set, an existing name counts as refused.
    if (idx >= 0 && !(Confirm && Confirm("同じ名称「" + Name + "」があります。上書きしますか？"))) return false;
    TPersIni p;
    p.Name = Name;
    p.Eye = R.Cam.Eye;
    p.Tgt = R.Cam.Target;
    for (int k = 0; k < cDrawItemCount; ++k)
        if (Patterns.IsListedKind(k)) p.SetShown(k, Patterns.IsShown(k));
    // An overwritten preset keeps its place; a new one goes to the end, so with 4 items before the
    // push it becomes item 4.
    int shown = idx;
    if (idx < 0) {
        Presets.List.push_back(std::move(p));
        shown = Presets.ItemCount() - 1;
    } else {
        Presets.List[size_t(idx)] = std::move(p);
    }
    Presets.Index = Presets.ItemIndex = shown;
    PresetApplied = true;
    return true;
}

bool TPF30P::DeletePreset() {
    const int i = Presets.Index;
    if (i <= 0 || i >= Presets.ItemCount()) return false;
    if (!(Confirm && Confirm("「" + Presets.List[size_t(i)].Name + "」を削除しますか？"))) return false;
    // Erasing shifts the later presets down by one, so the selection goes back to item 0 at once.
    Presets.List.erase(Presets.List.begin() + i);
    ChoosePreset(0);
    return true;
}

bool TPF30P::KeyDown(TPerspKey K) {
    if (!Nav.Key(K)) return false;
    Redraw();
    return true;
}

// While Shift is down the opposite mode holds: with SelectMode false, pressing gives WalkDown
// false and releasing gives true. SelectMode itself does not change.
void TPF30P::ShiftChanged(bool Down) { WalkDown = Down ? SelectMode : !SelectMode; }

void TPF30P::ChooseMouseMode(bool Walk) {
    WalkDown = Walk;
    SelectMode = !Walk;
}

void TPF30P::InitialScreen() {
    InitialView(R.Cam, Nav.Bounds, Nav.XAxisDeg, Nav.ZAxisDeg, FormWidth);
    RebuildScene();
}

void TPF30P::MouseDown(bool Left, bool Right, int X, int Y) {
    // A second button pressed during a drag is ignored, so the drag keeps the button it began
    // with.
    if (Nav.Drag() != TPerspDrag::None) return;
    if (!WalkDown) {
        // Exactly one button picks; both together do nothing.
        if (Left != Right) PickMember(X, Y);
        return;
    }
    Nav.BeginDrag(Left, Right, X, Y);
}

void TPF30P::MouseMove(int X, int Y, bool Ctrl) {
    if (Nav.Drag() == TPerspDrag::None) return;
    // Busy is 1 during a rebuild and 2 from the first move of a drag until MouseUp, so the later
    // moves of that drag pass.
    if (Busy && Busy != 2) return;  // a rebuild is running
    Busy = 2;
    Nav.DragPass(X, Y);
    UpdateView();
    if (Ctrl) {
        Render();
        return;
    }
    TCanvas* c = fBitmap.Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Background);
    c->FillRect({0, 0, fBitmap.Width(), fBitmap.Height()});
    R.DrawQuickEdges(*fCanvas);
    CopyBitmapToPaintBox();
}

void TPF30P::PickMember(int X, int Y) {
    ISectionWindowHost* host = SectionWindowHost();
    const TOpeType running = host ? host->GetCurrentOpeType() : cOpNone;
    const int face = PickProjectedFace(R, ScreenToViewX(R.Cam, X), ScreenToViewY(R.Cam, Y), running);
    if (face < 0) return;
    // ProjElem counts elements from 1, hence the minus 1; at() throws if the index does not fit
    // the scene.
    TSceneElem& e = R.Scene.Elems.at(size_t(R.ProjElem(size_t(face))) - 1);
    if (e.RecIndex == 0) return;
    const Integer ofs = TogglePickedRecord(Building(), e.ColorNo, e.RecIndex);
    // The scene flag is flipped along with the model's record, so the selection shows after a
    // plain Render, without a rebuild.
    e.Flags ^= 2;
    if (ofs > 0 && host) host->HandOverPickedMember(ofs);
    Render();
}

void TPF30P::MouseUp() {
    if (Nav.Drag() == TPerspDrag::None) return;
    Nav.EndDrag();
    // The full render replaces the quick edges left by the last move.
    Render();
    Busy = 0;
}
