#pragma once

// The calculation results as parts of the undo steps: they go back with the
// model they were worked out on. Their members are imaged only when they
// changed (a step of a model edit shares the image of the step before, so
// it costs what the edit changed); their flags, which every model change
// sets, go with every step by themselves.

#include <functional>
#include <string>

class TKeisanMain;
class TUndoSnapshots;

void AddResultsUndoParts(TUndoSnapshots& Undo, std::function<TKeisanMain&()> Results);

// The flags and the date of the results as a step keeps them, and back.
std::string ResultFlagsImage(const TKeisanMain& R);
void RestoreResultFlags(TKeisanMain& R, const std::string& Bytes);
