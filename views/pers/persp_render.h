#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "views/pers/persp_projection.h"

class TExCanvas;
class TDrawPtnListBase;
struct TDrawPtnParam;

// Display modes of the four mode buttons.
enum class TPerspMode : uint8_t { None, Wireframe, HiddenLines, DepthSorted, SplitFaces };

// Counts active renders: an inner render while one runs draws nothing.
extern int PersRenderDepth;

// The colour of an element: selection first, then dummy, then unmachined,
// else its own entry of the drawing colour table.
TColor ElementColor(const TSceneElem& E);

// Where two projected faces overlap: 1 when A lies behind B, 2 when in
// front, 0 when nothing decides it.
uint8_t FaceOverlapOrder(TRing3S A, TRing3S B, const TPlane3D& PlaneA, const TPlane3D& PlaneB);
// F2 cut along the plane of F1 (normals of unit length): true with both
// closed pieces of at least three corners when F2 passes through F1.
bool SplitFace(TRing3S F1, TRing3S F2, const TPoint3D& Normal1, const TPoint3D& Normal2, std::vector<TPoint3S>& PieceA,
               std::vector<TPoint3S>& PieceB);

// Scene, camera and the projected rings the renders write.
class TPerspRenderer {
public:
    TPerspScene Scene;
    TPerspView View;
    TPerspCamera Cam;
    std::vector<std::vector<TPoint3S>> ProjFaces, ProjLines;
    const TDrawPtnListBase* Patterns = nullptr;
    int PatternIndex = 0;
    // Faces drawn of those visible, for the window's progress bar.
    std::function<void(int Position, int Max)> OnProgress;

    // View space and projected arrays brought up to the camera.
    void UpdateView();
    // The drawing parameter of Kind in the chosen pattern (style 0, width 1
    // without patterns).
    void GetDrawPattern(uint16_t Kind, TDrawPtnParam& Param) const;
    // Clears the clip window with Background, draws the labels and the mode.
    // False when a render was already running.
    bool Render(TExCanvas& Canvas, TPerspMode Mode, TColor Background);
    void DrawWireframe(TExCanvas& Canvas);
    void DrawQuickEdges(TExCanvas& Canvas);
    void DrawLabels(TExCanvas& Canvas);
    // 面消: shaded faces, far before near.
    void DrawDepthSorted(TExCanvas& Canvas);
    // 線消: the edges of the visible faces less what nearer faces cover.
    void DrawHiddenLines(TExCanvas& Canvas);

    // A face that survived clipping and culling, with its screen box and plane.
    struct TVisibleFace {
        size_t Index;  // into View.Faces and ProjFaces
        TBox3S Box;
        TPlane3D Plane;
    };
    // Clips and projects every view face; the visible ones in view order.
    std::vector<TVisibleFace> VisibleFaces();
    // 面切: faces cutting through each other split along the other's plane,
    // then painted as 面消; a face of an unbroken cycle is left out.
    void DrawSplitFaces(TExCanvas& Canvas);

private:
    // The painter's loop over the visible faces; Elems by projected entry.
    void PaintInOrder(TExCanvas& Canvas, const std::vector<TVisibleFace>& Faces, const std::vector<int16_t>& Elems,
                      bool BreakCycles);
    const TSceneElem& ElemOf(int16_t Elem) const { return Scene.Elems.at(size_t(Elem) - 1); }
    void ApplyPen(TExCanvas& Canvas, const TSceneElem& E);
};
