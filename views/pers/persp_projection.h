#pragma once

#include <vector>

#include "views/pers/persp_geometry.h"
#include "views/pers/persp_scene.h"

// The camera of the perspective window and the stages between the scene and
// the picture: view transform, clipping against the depth limits and the
// clip window, and the perspective division.

struct TPerspCamera {
    TPoint3S Eye, Target;
    float Near = 100, Far = 1000000;
    float ClipLeft = 0, ClipRight = 0, ClipBottom = 0, ClipTop = 0;
    float Scale = 1;
    int ScaleWidth = 1;  // form width for which Scale holds
    int ViewWidth = 0, ViewHeight = 0;
    TPoint3S LightDir{30, -50, -100};
    TPoint3S LightVec;
};

struct TSceneBounds {
    TPoint3S Min, Max, Center;
};

// Q := (Scale x / z, Scale y / z, Scale / z x 10000) through SafeDiv.
void PerspPoint(const TPoint3S& P, TPoint3S& Q, float Scale);
// Clips A-B so that its third coordinate lies in [Lo, Hi].
bool ClipSegment(float& X1, float& Y1, float& Z1, float Lo, float Hi, float AX, float AY, float AZ, float BX,
                 float BY, float BZ, float& X2, float& Y2, float& Z2);
bool IsPolygonCCW(TRing3S Pts, int N);
// A view-space ring clipped to the depth limits, projected and clipped to the
// clip window; Out receives the closed screen ring. False for an invisible
// face (Out untouched). The output grows with what the clipping yields.
bool ClipAndProject(const TPerspCamera& Cam, TRing3S In, int N, std::vector<TPoint3S>& Out, bool CullBack);

float ScreenToViewX(const TPerspCamera& Cam, int X);
float ScreenToViewY(const TPerspCamera& Cam, int Y);
// The paint box took W x H pixels for a form FormWidth wide.
void ResizeCamera(TPerspCamera& Cam, int W, int H, int FormWidth);

TSceneBounds ComputeSceneBounds(const TPerspScene& Scene);
// The default camera: the scene seen from its front (-z) at twice its
// size, turned by the environment's X軸 / Z軸 degrees.
void InitialView(TPerspCamera& Cam, const TSceneBounds& B, double XAxisDeg, double ZAxisDeg, int FormWidth);

// Faces and label plates of the scene in view space (eye at the origin).
struct TPerspView {
    std::vector<TSceneFace> Faces;
    std::vector<TSceneLine> Lines;  // text fields stay in the scene's lines
};
void ViewAngles(const TPerspCamera& Cam, double& Yaw, double& Pitch);
TPoint3S ToView(const TPerspCamera& Cam, double Yaw, double Pitch, const TPoint3S& P);
void TransformToView(TPerspCamera& Cam, const TPerspScene& Scene, TPerspView& View);

// Camera moves.
void OrbitCamera(TPerspCamera& Cam, const TSceneBounds& B, double Angle);
void WalkCamera(TPerspCamera& Cam, double Step);
void LiftCamera(TPerspCamera& Cam, double Step);
