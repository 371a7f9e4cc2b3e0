#include "errorcheck/error_search.h"
#include "errorcheck/machining_checks.h"

// Each file declares its own steps.
void DeclareBoltInterferenceSteps(TErrorSearchSteps& Steps);
void DeclareBraceSleeperContactSteps(TErrorSearchSteps& Steps);
void DeclareCentreOffsetSteps(TErrorSearchSteps& Steps);
void DeclareHousingBoltSteps(TErrorSearchSteps& Steps);
void DeclareJoistHousingSteps(TErrorSearchSteps& Steps);
void DeclarePipeBoltSteps(TErrorSearchSteps& Steps);
void DeclarePipeSteps(TErrorSearchSteps& Steps);
void DeclareSlitEndSteps(TErrorSearchSteps& Steps);

// Every file of the checks about hardware, pipes, bolts and
// machining data. A step the search runs
// that no file here declares stops the program at start-up.
void DeclareMachiningErrorSteps(TErrorSearchSteps& Steps) {
    DeclareBoltInterferenceSteps(Steps);
    DeclareBraceSleeperContactSteps(Steps);
    DeclareCentreOffsetSteps(Steps);
    DeclareHousingBoltSteps(Steps);
    DeclareJoistHousingSteps(Steps);
    DeclarePipeBoltSteps(Steps);
    DeclarePipeSteps(Steps);
    DeclareSlitEndSteps(Steps);
}

void InstallMachiningErrorChecks() { InstallDeclaredErrorChecks(DeclareMachiningErrorSteps); }
