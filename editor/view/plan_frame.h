#pragma once

#include "editor/view/frame_texts.h"
#include "platform/sysutils.h"

// The drawing frame on the plan sheet: a DXF file whose "?" texts show the
// project's values, drawn at the sheet origin at the sheet's scale, and the
// drawing range its two marker texts give.

#include <optional>
#include <string>
#include <vector>

#include "editor/view/plan_view_state.h"
#include "geometry/vector_math.h"

class TExCanvas;
class TFigVar;
class TStringList;

class TPlanFrame {
public:
    TPlanFrame();
    ~TPlanFrame();
    TPlanFrame(const TPlanFrame&) = delete;
    TPlanFrame& operator=(const TPlanFrame&) = delete;

    // A name not ending in ".dxf" gives an empty frame, a missing file none.
    // A damaged file raises the reader's error and leaves the frame empty.
    void Load(const std::string& FileName);
    void Unload();
    const std::string& FileName() const;
    bool Empty() const;

    // The "?name=value" lines the variable texts show.
    void SetTexts(const std::vector<std::string>& Lines);
    // Origin is the sheet's lower left corner; Scale is gScale.
    void Draw(TExCanvas& Canvas, const TPoint2D& Origin, int32_t Scale);
    // From the file again: none unless both markers are there.
    std::optional<TSheetRange> Range() const;

    TFigVar& Figure() { return *fFigure; }

private:
    TFigVar* fFigure;
    TStringList* fTexts;
};

// The slope of the roof over floor I (the first face on level I + 1, through
// its roof body); -1 when there is none.
double RoofSlopeOfFloor(const class BuildingModel& M, int32_t I);

// The placeholder values of the open project (gDataDir; without one only
// the dates and the view): owner information, module, the storey heights
// and roof slopes of the first five floors, the scale, and the names of the
// floor and the drawing pattern shown.
TFrameTextSource ProjectFrameTextSource(const class BuildingModel& M, const std::string& FloorText,
                                        const std::string& DrawingName, TDateTime When);

// The plan window's frame.
TPlanFrame& PlanFrame();
