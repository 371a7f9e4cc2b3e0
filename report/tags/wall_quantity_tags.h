#pragma once

// The expander of the wall-quantity report: its tag table (the tags it
// shares with the allowable-stress report take those rules, the unit
// settings from its own blocks) and then the quantities of the chapter.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/string_list.h"
#include "report/composition/tag_expansion.h"

class BuildingModel;
class TKeisanMain;
class TKeisanEnv;
class TDataWorkFile;
class TReportWindowState;

std::span<const TReportTagRule> WallQuantityTagTable();
const TReportTagRule* FindWallQuantityTag(std::string_view Name);
// Lines of the wall-quantity calculation-settings listing.
int WallQuantitySettingLineCount(const TKeisanEnv& Env, const TDataWorkFile& Project);

void ExpandWallQuantityTags(const BuildingModel& Building, const TKeisanMain& Results, const TReportWindowState& Window,
                            std::string& Text, TStringList& Out, uint8_t Chapter, int32_t Width);
// Makes it the text expander of the wall-quantity report's templates.
void InstallWallQuantityExpander();
