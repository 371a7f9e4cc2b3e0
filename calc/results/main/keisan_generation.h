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
//
// The marks come before the change they mark: a watch is told then, while
// the members are still as they were (an undo step that keeps their image
// for later writes it at that moment).

#include <cstdint>
#include <functional>
#include <initializer_list>

class TKeisanMain;

uint64_t ResultsGeneration(const TKeisanMain& Results);
void MarkResultsChanged(TKeisanMain& Results);
// The first number of a root just made.
void StartResultsGeneration(TKeisanMain& Results);

uint64_t ResultSectionGeneration(const TKeisanMain& Results, int Section);
void MarkResultSectionsChanged(TKeisanMain& Results, std::initializer_list<int> Sections);

// Told before the members of any results root change: Section 1..37, or 0
// for every member. It may raise; the change is then not made. Watches are
// told in the order they were made, for as long as they live.
class TResultsChangeWatch {
public:
    explicit TResultsChangeWatch(std::function<void(const TKeisanMain&, int Section)> Before);
    ~TResultsChangeWatch();
    TResultsChangeWatch(const TResultsChangeWatch&) = delete;
    TResultsChangeWatch& operator=(const TResultsChangeWatch&) = delete;

    // What the marks call.
    static void TellAll(const TKeisanMain& Results, int Section);

private:
    std::function<void(const TKeisanMain&, int)> fBefore;
};
