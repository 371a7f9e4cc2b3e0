// The elevation figures of the calculation report, drawn from the window's
// state when the window exists and from a hidden state otherwise.

#include <memory>

#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "views/elevation/section_window_model.h"

namespace {

// Not owned: whoever registers a window model has to register nullptr before destroying it.
TSectionWindowModel* gModel = nullptr;

// The member order matters: the canvas is built on the box, and the model keeps working with both,
// so they are constructed before it and destroyed after it.
struct THiddenWindow {
    THiddenWindow(BuildingModel& Building, TKeisanMain* Results) : Model(Building, Results, Box, Canvas) {}
    TQPaintBox Box{1600, 1200};
    TVCLCanvas Canvas{Box.Canvas(), &Box};
    TSectionWindowModel Model;
};
std::unique_ptr<THiddenWindow> gHidden;

}  // namespace

TSectionWindowModel* SectionWindowModel() { return gModel; }
void RegisterSectionWindowModel(TSectionWindowModel* Model) { gModel = Model; }

void DrawSectionForReport(BuildingModel& Building, TKeisanMain* Results, TExCanvas& Canvas, TQPaintBox& PaintBox,
                          Byte StructMode, Byte PatternIndex, Byte ReportMode, int32_t MarkIndex) {
    // Compared by address, so a window or hidden state made for another building or other results
    // is not used.
    auto drawsThese = [&](const TSectionWindowModel& M) { return &M.Building() == &Building && M.Results() == Results; };
    TSectionWindowModel* m = gModel && drawsThese(*gModel) ? gModel : nullptr;
    if (!m) {
        if (gHidden && !drawsThese(gHidden->Model)) gHidden.reset();
        if (!gHidden) {
            gHidden = std::make_unique<THiddenWindow>(Building, Results);
            gHidden->Box.SetPixelRect(0, 0, 1600, 1200);
            // The hidden model does not go through Initialise, so its patterns are loaded here,
            // once, and reused by later figures.
            gHidden->Model.LoadPatternEnvironments(true);
        }
        m = &gHidden->Model;
    }
    m->DrawForReport(Canvas, PaintBox, StructMode, PatternIndex, ReportMode, MarkIndex);
}

void ReleaseSectionReportModel() { gHidden.reset(); }
