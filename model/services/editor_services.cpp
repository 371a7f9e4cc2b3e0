/*
 * Keeps the installed editor and plan drawing pointers. A missing editor is replaced by one shared
 * neutral object, while a missing drawing comes back as nullptr, which the caller has to test.
 */
#include "model/services/editor_services.h"
#include "platform/service_seams.h"

namespace {

IModelEditorServices gNeutralEditor;
IModelEditorServices* gEditor = nullptr;
IModelPlanDrawing* gPlanDrawing = nullptr;

}  // namespace

bool SnapSwitchOn(const TSnapSwitches& s, uint32_t mask) {
    // Mask 5 asks for switches 0 and 2 and succeeds when either is on; bits from 8 up are ignored.
    for (int n = 0; n < 8; ++n)
        if ((mask >> n & 1u) && s.On[n]) return true;
    return false;
}

IModelEditorServices* SetModelEditorServices(IModelEditorServices* services) {
    NoteSeam("ModelEditorServices", services != nullptr);
    IModelEditorServices* previous = gEditor;
    gEditor = services;
    return previous;
}
IModelEditorServices& ModelEditorServices() { return gEditor ? *gEditor : gNeutralEditor; }
void SetModelPlanDrawing(IModelPlanDrawing* drawing) {
    NoteSeam("ModelPlanDrawing", drawing != nullptr);
    gPlanDrawing = drawing;
}
IModelPlanDrawing* ModelPlanDrawing() { return gPlanDrawing; }
