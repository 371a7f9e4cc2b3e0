#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"

void InstallJointErrorChecks() {
    static const struct {
        const char* Name;
        TErrorCheck Check;
    } checks[] = {
        {"CheckEndJointMissing", CheckEndJointMissing},
        {"CheckNearPartner", CheckNearPartner},
        {"CheckColumnAboveRoof", CheckColumnAboveRoof},
        {"CheckCarriedDeeperMember", CheckCarriedDeeperMember},
        {"CheckFloorPlywoodName", CheckFloorPlywoodName},
        {"CheckPinwheel", CheckPinwheel},
        {"CheckHipValleyEndShape", CheckHipValleyEndShape},
        {"CheckHiuchiInterference", CheckHiuchiInterference},
        {"CheckStrapBoltInterference", CheckStrapBoltInterference},
        {"CheckHousingRemainder", CheckHousingRemainder},
        {"CheckSpliceColumnBelow", CheckSpliceColumnBelow},
        {"CheckSpliceSection", CheckSpliceSection},
        {"CheckLowPitchHipValley", CheckLowPitchHipValley},
        {"CheckKabutoRafter", CheckKabutoRafter},
        {"CheckEndJointPartner", CheckEndJointPartner},
        {"CheckBeamDepthRank", CheckBeamDepthRank},
        {"CheckCantilever", CheckCantilever},
        {"CheckKabutoEaveOverlap", CheckKabutoEaveOverlap},
        {"CheckEndHardwareProtrusion", CheckEndHardwareProtrusion},
        {"CheckJoistEndPartner", CheckJoistEndPartner},
    };
    for (const auto& c : checks) SetErrorCheck(c.Name, c.Check);
}
