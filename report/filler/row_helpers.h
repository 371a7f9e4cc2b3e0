#pragma once

// Small routines several table kinds share while they fill their rows: the
// number of a load composition in the assumed-load lists kept by the run,
// the category of a load-source label, a text assignment.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TStatement_Work;

void AssignText(std::string_view Value, std::string& Target);

// Index of the composition in Katei2 made of the parts whose item name is
// set (codes 1, 2 add a total and the slope-corrected total, 12 a total),
// or -1. NumberText and UnitLoad come from its Katei5 combination ("-"
// for an opening without a match). The four spans are parallel.
int FindAssumedLoad(const TStatement_Work& Work, uint8_t Code, std::string_view Label,
                    std::span<const std::string> PartNames, std::span<const std::string> ItemNames,
                    std::span<const double> FirstValues, std::span<const double> SecondValues,
                    std::string& NumberText, double& UnitLoad);

// "[n]" gives category 1 and n (Default when n is no integer), "(...)"
// category 2 and Default, anything else 99 and 0.
void LabelCategory(std::string_view Label, int32_t Default, int32_t& Category, int32_t& Number);
