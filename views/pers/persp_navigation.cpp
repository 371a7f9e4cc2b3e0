/*
 * Turns keys, buttons and mouse drags into changes of the renderer's camera, which is held by
 * reference. Reset must run before orbiting or the Space key, because both use the Bounds it
 * computes. A drag runs from BeginDrag through repeated DragPass calls to EndDrag.
 */
#include "views/pers/persp_navigation.h"

#include <cmath>

bool TPerspNavigator::IsFloorShown(int Floor) const {
    switch (Floor) {
        case 2: case 3: case 4: return FloorShown[size_t(Floor) - 1];
        case 5: case 6: return FloorShown[4];
        default: return FloorShown[0];
    }
}

void TPerspNavigator::Reset() {
    Bounds = ComputeSceneBounds(fR.Scene);
    InitialView(fR.Cam, Bounds, XAxisDeg, ZAxisDeg, FormWidth);
}

bool TPerspNavigator::Key(TPerspKey K) {
    constexpr double c3Deg = 0.05235987755982989;
    switch (K) {
        case TPerspKey::Left: OrbitCamera(fR.Cam, Bounds, -c3Deg); return true;
        case TPerspKey::Right: OrbitCamera(fR.Cam, Bounds, c3Deg); return true;
        case TPerspKey::Up: Lift(300); return true;
        case TPerspKey::Down: Lift(-300); return true;
        // Restores the default view from the stored Bounds without measuring the scene again.
        case TPerspKey::Space: InitialView(fR.Cam, Bounds, XAxisDeg, ZAxisDeg, FormWidth); return true;
        default: return false;
    }
}

void TPerspNavigator::Zoom(bool In) { fR.Cam.Scale = static_cast<float>(In ? fR.Cam.Scale * 1.2 : fR.Cam.Scale / 1.2); }
void TPerspNavigator::Turn(double Degrees) { OrbitCamera(fR.Cam, Bounds, Degrees * M_PI / 180); }
void TPerspNavigator::Move(double Step) { WalkCamera(fR.Cam, Step); }
void TPerspNavigator::Lift(double Step) { LiftCamera(fR.Cam, Step); }
void TPerspNavigator::EyeUp(double Step) { fR.Cam.Eye.Y = static_cast<float>(fR.Cam.Eye.Y + Step); }
void TPerspNavigator::TargetUp(double Step) { fR.Cam.Target.Y = static_cast<float>(fR.Cam.Target.Y + Step); }

bool TPerspNavigator::BeginDrag(bool Left, bool Right, int X, int Y) {
    // Refuses a second drag while one is active, and a press with both buttons or neither.
    if (fDrag != TPerspDrag::None || Left == Right) return false;
    fDrag = Left ? TPerspDrag::Walk : TPerspDrag::Rise;
    fDragX = X, fDragY = Y;
    return true;
}

void TPerspNavigator::DragPass(int X, int Y) {
    TPerspCamera& c = fR.Cam;
    if (fDrag == TPerspDrag::Walk) {
        // Screen Y grows downwards, so a cursor 100 pixels above the press point walks +50 on
        // every pass.
        WalkCamera(c, (fDragY - Y) / 2.0);
        // Swings the target about the eye in the X/Z plane, 0.005 degrees per pixel: 100 pixels
        // give half a degree per pass.
        RotatePoint2D(c.Target.X, c.Target.Z, c.Target.X, c.Target.Z, c.Eye.X, c.Eye.Z, (fDragX - X) * M_PI / 36000);
    } else if (fDrag == TPerspDrag::Rise) {
        LiftCamera(c, (fDragY - Y) / 8.0);
    }
}
