#pragma once

#include <string>

struct TRoofTableSet;
class TList_InclineCeilling;

// Every position, length, height and angle the roof tables and the incline
// ceilings of RoofData.prs give, against what a drawing can hold (core/text/drawing_values.h): the
// reader's words for the first record that holds another value, empty when
// every value fits.
std::string RoofDataValueRefusal(const TRoofTableSet& T, const TList_InclineCeilling& Incline);
