/*
 * Supplies what the machining checks share: joint settings, a list of notes and a guarded build of
 * a member's machining data. The build goes to the replacement builder if one is set, otherwise to
 * MakeKakoData, and both ways of failing, a result bit or an EKakoBuildError, end in a note and
 * false.
 */
#include <memory>

#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "errorcheck/machining_checks.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"

namespace {

TCheckKakoBuilder gBuilder = nullptr;

}  // namespace

void SetCheckKakoBuilder(TCheckKakoBuilder Builder) { gBuilder = Builder; }

std::vector<std::string>& ErrorSearchNotes() {
    static std::vector<std::string> notes;
    return notes;
}

bool BuildCheckKakoData(const BuildingModel& Building, TKakoMode Mode, TNCSet& Set, Integer OfsId, TKakoData& Kako) {
    const Integer index = ResolveMemberId(Building, OfsId);
    if (index <= 0) return false;
    std::string reason;
    try {
        const TKakoResultSet r =
            gBuilder ? gBuilder(Mode, Set, index, Kako) : MakeKakoData(Building, Mode, Set, index, Kako);
        // Only the BuildFailed bit rejects the data; other result bits still count as success.
        if ((r & KakoBit(BuildFailed)) == 0) return true;
    } catch (const EKakoBuildError& E) {
        reason = "（" + E.Message() + "）";
    }
    // The reason is filled only by an exception, so a failure told by the result bit leaves it
    // empty.
    ErrorSearchNotes().push_back("部材(" + std::to_string(OfsId) + ")の加工データを作成できないため、検査を省きました。" +
                                 reason);
    return false;
}

std::unique_ptr<TNCSet> NewCheckNCSet() { return std::make_unique<TNCSet>(gMastDir, gIniSFile, gIniMFile); }
