#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "views/pers/persp_projection.h"

class TExCanvas;
class TDrawPtnListBase;
struct TDrawPtnParam;

// Display modes of the four mode buttons; only the wireframe is drawn here,
// the other modes draw nothing beyond the labels until they exist.
enum class TPerspMode : uint8_t { None, Wireframe, HiddenLines, DepthSorted, SplitFaces };

// Counts active renders: an inner render while one runs draws nothing.
extern int PersRenderDepth;

// The colour of an element: selection first, then dummy, then unmachined,
// else its own entry of the drawing colour table.
TColor ElementColor(const TSceneElem& E);

// Scene, camera and the projected rings the renders write.
class TPerspRenderer {
public:
    TPerspScene Scene;
    TPerspView View;
    TPerspCamera Cam;
    std::vector<std::vector<TPoint3S>> ProjFaces, ProjLines;
    const TDrawPtnListBase* Patterns = nullptr;
    int PatternIndex = 0;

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

private:
    const TSceneElem& ElemOf(int16_t Elem) const { return Scene.Elems.at(size_t(Elem) - 1); }
    void ApplyPen(TExCanvas& Canvas, const TSceneElem& E);
};
