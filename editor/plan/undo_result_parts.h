#pragma once

// The calculation results as parts of the undo steps: they go back with the
// model they were worked out on. Each of their members is a part of its
// own, imaged only when it changed (a step of a model edit or of a joint
// re-check shares the images of the members it left, so it costs what it
// changed); their flags, which every model change sets, go with every step
// by themselves.

#include <functional>
#include <string>

class TKeisanMain;
class TUndoSnapshots;

void AddResultsUndoParts(TUndoSnapshots& Undo, std::function<TKeisanMain&()> Results);

// The flags, the date, the rounding mode, the plan's key and the inputs'
// edition of the results as a step keeps them, and back.
std::string ResultFlagsImage(const TKeisanMain& R);
void RestoreResultFlags(TKeisanMain& R, const std::string& Bytes);
