#pragma once

#include <string>

#include "machining/kako_record.h"
#include "platform/types.h"

class BuildingModel;
class TNCSet;
class TErrorEnvSet;
struct TNcCheckerHost;

// The NC check of one picked member: the writer of the selected NC kind
// prepares, the member's machining record is built in full, collected and
// written into a fresh private folder under the temporary root, then the
// maker's checking program looks at it. A build that failed stops before
// the collect step with a message naming the member; a build that left
// items out warns before the files are written. Every failure is shown;
// the answer is true when the files were written.
bool RunSingleMemberNcCheck(const BuildingModel& Building, TNCSet& Set, const TErrorEnvSet& ErrorEnv, Integer OfsId,
                            const TNcCheckerHost* Host = nullptr, std::string* OutputFolder = nullptr);

// The items a full table left out of a record ("穴、仕口"), from its result.
std::string KakoLeftOutText(TKakoResultSet R);

// A new private folder under gTmpPath for one NC output run ("" when the
// temporary root is not set or no folder could be made).
std::string CreateNcOutputFolder();
