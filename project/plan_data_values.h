#pragma once

#include <string>

class BuildingModel;
struct TPlanCoreLists;

// Every position, length, height and angle the plan data file gives, against
// what a drawing can hold (core/text/drawing_values.h), on the model the
// file was read into: the reader's words for the first element that holds
// another value ("柱の3件目の角度 1e+20 は図面にない値です"), empty when every
// value fits.
std::string PlanDataValueRefusal(const BuildingModel& M, const TPlanCoreLists& Lists);
