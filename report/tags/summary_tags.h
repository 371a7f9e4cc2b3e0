#pragma once

// The expander of the summary report (構造計算概要書): the page-reference
// tags "$参照01$" .. "$参照40$" first, then its one tag table of building
// outline, site, seismic and wind figures, the qualified person, free texts
// kept in files and the summary rows. No chapter quantities, no unit labels.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/string_list.h"
#include "report/composition/tag_expansion.h"

class BuildingModel;
class TKeisanMain;
class TReportWindowState;
struct TReportValues;

std::span<const TReportTagRule> SummaryTagTable();

// Replaces the first occurrence of each reference tag by the pages of its
// page mark: "P.4", "P.4～6", or two full-width blanks while unset.
void ReplaceSummaryReferences(const TReportValues& Values, std::string& Text);

// The file of a free-text tag (Index 0 .. 3: 構造上の特徴, 構造計算方針,
// 基礎・地盤説明書, 特定行政庁で定める規則) named Name; empty when the name
// is empty or is not one plain file of that folder.
std::string SummaryTextFile(int Index, std::string_view Name);

void ExpandSummaryTags(const BuildingModel& Building, const TKeisanMain& Results, const TReportWindowState& Window,
                       std::string& Text, TStringList& Out, uint8_t Chapter, int32_t Width);
// Makes it the text expander of the summary report's templates.
void InstallSummaryExpander();
