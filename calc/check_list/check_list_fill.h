#pragma once

// The main tree of the check list: the results of the run (negative keys).

#include <cstdint>

class TCheckTree;
class BuildingModel;
class TKeisanMain;
struct TDataWorkKouzou;

// The main-tree sections for a calculation kind, without the window: what a
// negative key adds below the cleared tree.
void FillCheckListMainTree(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root,
                           const TDataWorkKouzou& Settings, int StoreyCount);
