#pragma once

// A number that changes with every change of a results root's members (a
// run, a load, a clear, a command that works them over; not the flags),
// never the same for two states of any results of the run: what an undo
// step tells an unchanged results image by. Clear, the loads and the
// rounding mode change it; a change of the members outside them calls
// MarkResultsChanged.
//
// The numbers are the root's own: nothing outside it keeps them.
//
// Each member (its section of Keisan.dat, 1..37 in file order) has a number
// of its own that changes with every change of the whole and with
// MarkResultSectionsChanged of it: a command that works over a few members
// marks those, and an undo step writes only their images again.

#include <cstdint>
#include <initializer_list>

class TKeisanMain;

uint64_t ResultsGeneration(const TKeisanMain& Results);
void MarkResultsChanged(TKeisanMain& Results);

uint64_t ResultSectionGeneration(const TKeisanMain& Results, int Section);
void MarkResultSectionsChanged(TKeisanMain& Results, std::initializer_list<int> Sections);
