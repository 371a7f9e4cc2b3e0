#pragma once

// FillCheckListTree: the check-list window's trees from the result root.
// The main tree holds the results of the run (negative keys); the page
// "断面算定" or an element's own page the section checks (key -1 or more).

#include <cstdint>

class TCheckListModel;
class TCheckTree;
class TKeisanMain;
struct TDataWorkKouzou;

void FillCheckListTree(TCheckListModel& Window, int32_t Key);

// The section-check page of a key (-1 or 0 for "断面算定", else one
// element's page), filled into its emptied tree. Until one is installed the
// page stays empty.
using TCheckListSectionFill = void (*)(TCheckTree& Page, TKeisanMain& Root, const TDataWorkKouzou& Settings,
                                       int32_t Key);
void SetCheckListSectionFill(TCheckListSectionFill Fill);

// The main-tree sections for a calculation kind, without the window: what a
// negative key adds below the cleared tree.
void FillCheckListMainTree(TCheckTree& Tree, TKeisanMain& Root, const TDataWorkKouzou& Settings, int StoreyCount);
