#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/fix_id.h"
#include "model/tables/id_counter_rebuild.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"

namespace {
const char* const kSection = "LastID";
}

bool TFixID::LoadFromIni(const std::string& folder, const std::string& fileName, double notOlderThan) {
    std::string path = FixIDFilePath(folder, fileName);
    if (!FileExists(path)) return false;
    TDateTime age = 0;
    if (!FileAge(path, age) || age < notOlderThan) return false;
    TMemIniFile ini(path);
    for (int k = 0; k < kElementKindCount; ++k)
        fCounters[static_cast<size_t>(k)] = ini.ReadInteger(kSection, ElementKindName(k), 0);
    return true;
}

void TFixID::SaveToIni(const std::string& folder, const std::string& fileName) const {
    TMemIniFile ini(FixIDFilePath(folder, fileName));
    // Kinds 38 and 132 share one name: the key stays in kind 38's place and
    // ends with kind 132's counter.
    for (int k = 0; k < kElementKindCount; ++k)
        ini.WriteInteger(kSection, ElementKindName(k), fCounters[static_cast<size_t>(k)]);
    ini.UpdateFile();
}

void RestoreFixIDs(BuildingModel& m, const std::string& projectFolder, double planDataTime) {
    if (planDataTime < 0) return;
    TFixID fromFile;
    bool read = false;
    try {
        read = fromFile.LoadFromIni(projectFolder, "", planDataTime);
    } catch (const Exception&) {
        read = false;  // an unreadable counter file: the tables alone decide
    }
    RebuildFixIdCounters(m, TElementKindSet::All());
    // A counter file that holds lower counters than the tables (written by an
    // older save, or edited) must not hand out identifiers already in use.
    if (read) m.FixID.RaiseTo(fromFile);
}
