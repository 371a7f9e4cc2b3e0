#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"

void InstallMachiningErrorChecks() {
    static const struct {
        const char* Name;
        TErrorCheck Check;
    } checks[] = {
        {"CheckSlitEndBoltPipe", CheckSlitEndBoltPipe},
        {"CheckHiuchiPartner", CheckHiuchiPartner},
        {"CheckSpliceHiuchi", CheckSpliceHiuchi},
        {"CheckFloorHeight", CheckFloorHeight},
        {"CheckRafterHousingDepth", CheckRafterHousingDepth},
        {"CheckColumnTenonGap", CheckColumnTenonGap},
        {"CheckTwoLevelBolts", CheckTwoLevelBolts},
        {"CheckJoistBolt", CheckJoistBolt},
        {"CheckJoistHousingRemainder", CheckJoistHousingRemainder},
        {"CheckColumnTenonOffset", CheckColumnTenonOffset},
        {"CheckSpliceCentreOffset", CheckSpliceCentreOffset},
        {"CheckColumnSideCentreOffset", CheckColumnSideCentreOffset},
        {"CheckJointBoltPosition", CheckJointBoltPosition},
        {"CheckLoweredBeamRafterNotch", CheckLoweredBeamRafterNotch},
        {"CheckPipeBoltInterference", CheckPipeBoltInterference},
        {"CheckPipePipeInterference", CheckPipePipeInterference},
        {"CheckBoltInterference", CheckBoltInterference},
    };
    for (const auto& c : checks) SetErrorCheck(c.Name, c.Check);
}
