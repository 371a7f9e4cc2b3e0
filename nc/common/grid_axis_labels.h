#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BuildingModel;

class TGridLabelOverride;

// Grid-axis labels of the NC writers of kinds 3 and 6: while a run lasts,
// axes of a numeric label style are named with kanji numerals. The labels go
// into a run-scoped override, never into the axis records.

// Kanji numeral of N (一 … 九百九十九). The hundreds prefix is only given for
// 1 to 9 hundreds, so 1000 is empty and 1001 is 一.
std::string KanjiNumeral(int N);

// Labels for the first Count axis records of Direction (0 X, 1 Y): style 1
// "1", "2" …, style 2 kanji numerals; Reverse gives record 1 the highest
// number. Each label is cut to the record's 10 bytes. Count 0 sets nothing.
// ByPlace, when it holds the Count records in their order on the plan,
// numbers them in that order instead of record order.
void SetGridAxisLabels(TGridLabelOverride& Labels, bool Reverse, int Direction, int Style, int Count,
                       const std::vector<int32_t>& ByPlace = {});

// Relabels the directions whose label style in the open project's
// "DataWork.ini" (Xボタン下げ / Yボタン下げ) is 2 (ascending) or 7
// (descending) with kanji numerals, over all axis records of the model,
// numbered by their place on the plan.
void ApplyKanjiGridLabels(const BuildingModel& Building, TGridLabelOverride& Labels);
