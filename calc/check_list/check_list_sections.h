#pragma once

// Sections of the main check-list tree kept apart from the frame of the fill.

class BuildingModel;
class TCheckTree;
class TKeisanMain;

// "通り算定" and "区間算定": the frame lines and floor spans of every storey.
void FillStreetAndSpanSections(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root, int StoreyCount);
