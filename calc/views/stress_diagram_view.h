#pragma once

// The stress-diagram window (応力図) as a plain object: the shown member of
// the section check, the load case and diagram tabs, painting the four
// diagrams stacked on the paint box, fitting the view with the screen
// margin, wheel zoom about the mouse and the three grids. The window in
// calc/ui shows this state.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/views/member_diagrams.h"
#include "calc/views/stress_diagram_grids.h"

class BuildingModel;
class TExCanvas;
class TQPaintBox;
class TDSantei;
class TList_DSantei;

// The load cases of the tabs 長期, 短期積雪, 長期積雪, 局部風圧.
uint8_t StressTabLoadCase(int Tab);

// Fits the world box into the paint box with Margin pixels on every side
// and the view's aspect; a degenerate box or view centres the box at the
// current scale.
void FitBoxIntoPaintBox(TQPaintBox& Box, double MinX, double MinY, double MaxX, double MaxY, double Margin);

// One wheel event at pixel (X, Y): 1.1 per started 120 of delta about the
// world point under the mouse, within MinW .. MaxW. False (not consumed)
// outside the box.
bool WheelZoomPaintBox(TQPaintBox& Box, int32_t Delta, int32_t X, int32_t Y);

// The four diagrams of the member, stacked from y = LoadHeight on x = 100
// (each next one lower by its height + 600), with detail and colours.
void DrawStackedDiagrams(const BuildingModel& Building, TExCanvas& Canvas, const TDSantei& Member, uint8_t LoadCase,
                         const TDiagramScale& Scale, bool Header = false);

class TStressDiagramModel {
public:
    TStressDiagramModel(const BuildingModel& Building, const TList_DSantei& Members)
        : fBuilding(Building), fMembers(Members) {}

    int32_t MemberIndex = -1;
    uint8_t Layout = 0;                // 0 none yet, 1 vertical member, 2 horizontal
    std::vector<std::string> DiagramTabs;  // the second tab set
    int LoadTab = 0;                   // 長期, 短期積雪, 長期積雪, 局部風圧
    int DiagramTab = 0;
    TStressGridModel BuzaiInfo, LoadInfo, StressInfo;

    // Finds the member by its address; false when it is not in the section
    // check (the index is then -1 and layout and tabs stay).
    bool ShowMember(int32_t OfsIndex);
    bool MemberValid() const;
    uint8_t LoadCase() const { return StressTabLoadCase(LoadTab); }
    // Clears the box in the background colour and draws the member, then
    // refills the grids.
    void Paint(TExCanvas& Canvas, TQPaintBox& Box, TColor Background);
    void ZoomAll(TQPaintBox& Box, double Margin) const;
    void FillGrids();
    void FillStressGrid();

private:
    const BuildingModel& fBuilding;
    const TList_DSantei& fMembers;
};
