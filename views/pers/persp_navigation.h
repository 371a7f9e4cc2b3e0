#pragma once

#include <array>
#include <cstdint>

#include "views/pers/persp_render.h"

// The window's state without its widgets: shown storeys, mouse mode and the
// camera moves of its keys, buttons and drags. Every move leaves the view
// to be brought up to date (UpdateView) and drawn by the caller.

enum class TPerspKey : uint8_t { Left, Right, Up, Down, Space, Other };
enum class TPerspDrag : uint8_t { None, Walk, Rise };

class TPerspNavigator {
public:
    explicit TPerspNavigator(TPerspRenderer& R) : fR(R) {}

    TSceneBounds Bounds;
    // btnFlr1 .. btnFlr5, all down at start.
    std::array<bool, 5> FloorShown{true, true, true, true, true};
    double XAxisDeg = 0, ZAxisDeg = 0;  // 環境.ini [パース]
    int FormWidth = 761;

    // Floor 2, 3, 4 follow their buttons, 5 and 6 the fifth, any other the first.
    bool IsFloorShown(int Floor) const;
    // Bounds of the current scene and the default camera.
    void Reset();
    // True when the key moved the camera.
    bool Key(TPerspKey K);
    void Zoom(bool In);
    void Turn(double Degrees);
    void Move(double Step);
    void Lift(double Step);     // eye and target
    void EyeUp(double Step);    // the eye alone
    void TargetUp(double Step); // the target alone

    // A drag: the press position and the mode by the buttons held; each
    // pass moves by the cursor's offset from the press point.
    bool BeginDrag(bool Left, bool Right, int X, int Y);
    void DragPass(int X, int Y);
    void EndDrag() { fDrag = TPerspDrag::None; }
    TPerspDrag Drag() const { return fDrag; }

private:
    TPerspRenderer& fR;
    TPerspDrag fDrag = TPerspDrag::None;
    int fDragX = 0, fDragY = 0;
};
