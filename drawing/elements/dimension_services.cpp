/*
 * Connects the stored dimension lines to the plan's drawing routines through one shared service
 * object. Installing registers that object, and the dimension code then asks it for colours,
 * scale, floor, layer and line drawing. The service holds no state: its answers come from the
 * drawing parameters passed in or from global settings.
 */
#include "drawing/elements/dimension_services.h"

#include "core/shapes/dimension_lines.h"
#include "drawing/params/draw_params.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "model/picking/element_marks.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"

namespace {

// The drawing item of the stored dimension lines (its "表示" gates the pass).
constexpr int32_t kDimensionItem = 167;

class TPlanDimensionServices final : public IDimensionServices {
public:
    TColor MemberColorDefault(int32_t Kind, uint8_t ColourMode, uint8_t Mark, int32_t Flags) const override {
        // The leading :: selects the global function; without it the method would call itself
        // without end.
        return ::MemberColorDefault(static_cast<Byte>(Kind), ColourMode, Mark, static_cast<Cardinal>(Flags));
    }
    void DrawLabelledLine(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B, bool Draw,
                          TList_Line3D* Segments, const TDrawParam& Settings, const std::string& Text,
                          TColor Colour, int32_t ExtSign) const override {
        // ExtSign multiplies value 5 of this item, so -1 turns that length to the other side.
        const TDrawPtnParam& it = DrawItem(Settings, kDimensionItem);
        ::DrawLabelledLine(Canvas, A, B, Settings.Scale, it.Values[0], it.Values[1], it.Values[3], it.Values[4],
                           it.Values[5] * ExtSign, Colour, it.Values[2], Text, &it, Segments, Draw);
    }
    // Scales below 100 count as 100: 50 gives 100, while 200 stays 200.
    int32_t DrawScale() const override { return gDrawScale < 100 ? 100 : gDrawScale; }
    uint8_t DrawFloor(const TDrawParam& Settings) const override { return Settings.Floor; }
    int32_t DisplayLayer(const TDrawParam& Settings) const override { return Settings.Layer; }
    uint8_t ColourMode(const TDrawParam& Settings) const override { return Settings.Monochrome; }
};

TPlanDimensionServices& Services() {
    // Created on first use and kept at one address, which the comparison in
    // UninstallDimensionServices relies on.
    static TPlanDimensionServices s;
    return s;
}

}  // namespace

void DrawDimensionsPass(TExCanvas& Canvas, const TDrawParam& P) { DrawnBuilding(P).CoreLists.Dimensions->DrawAll(Canvas, P); }

void InstallDimensionServices() { SetDimensionServices(&Services()); }

void UninstallDimensionServices() {
    // Clears the registration only if it is still this object, so services installed by someone
    // else stay in place.
    if (DimensionServices() == &Services()) SetDimensionServices(nullptr);
}
