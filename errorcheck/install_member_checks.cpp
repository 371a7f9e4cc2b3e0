#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"

void InstallMemberErrorChecks() {
    static const struct {
        const char* Name;
        TErrorCheck Check;
    } checks[] = {
        {"CheckMemberOverlap", CheckMemberOverlap},
        {"CheckCombinedBeamWidth", CheckCombinedBeamWidth},
        {"CheckMemberLength", CheckMemberLength},
        {"CheckFramingSupports", CheckFramingSupports},
        {"CheckBraceSpan", CheckBraceSpan},
        {"CheckColumnSupport", CheckColumnSupport},
        {"CheckStudReceiverSupport", CheckStudReceiverSupport},
        {"CheckSpliceStuds", CheckSpliceStuds},
        {"CheckFramingWidth", CheckFramingWidth},
        {"CheckJoistRegions", CheckJoistRegions},
        {"CheckRoofPlywoodNumbers", CheckRoofPlywoodNumbers},
        {"CheckNumbersNotSet", CheckNumbersNotSet},
        {"CheckRoofPlywoodPoints", CheckRoofPlywoodPoints},
        {"CheckInsulationNumber", CheckInsulationNumber},
        {"CheckFloorPlywoodPoints", CheckFloorPlywoodPoints},
        {"CheckBraceInsulation", CheckBraceInsulation},
        {"CheckFloorPlywoodSupport", CheckFloorPlywoodSupport},
        {"CheckPartitionSupport", CheckPartitionSupport},
        {"CheckCrossingNearColumnEnd", CheckCrossingNearColumnEnd},
        {"CheckColumnCrossMemberGap", CheckColumnCrossMemberGap},
        {"CheckColumnHardwareAtBeam", CheckColumnHardwareAtBeam},
        {"CheckSideCentresClose", CheckSideCentresClose},
        {"CheckEaveReach", CheckEaveReach},
    };
    for (const auto& c : checks) SetErrorCheck(c.Name, c.Check);
}
