#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"

// Each file declares its own steps.
void DeclareBraceStrapSteps(TErrorSearchSteps& Steps);
void DeclareEndHardwareSteps(TErrorSearchSteps& Steps);
void DeclareEndJointSteps(TErrorSearchSteps& Steps);
void DeclareEndPartnerSteps(TErrorSearchSteps& Steps);
void DeclareHipValleySteps(TErrorSearchSteps& Steps);
void DeclareHousingSpliceSteps(TErrorSearchSteps& Steps);
void DeclareJoistEndSteps(TErrorSearchSteps& Steps);
void DeclarePinwheelSteps(TErrorSearchSteps& Steps);
void DeclareRoofCarriedSteps(TErrorSearchSteps& Steps);

// Every file of the checks about end joints, framing rings, braces,
// housings and kabuto dovetails. A step the search runs
// that no file here declares stops the program at start-up.
void DeclareJointErrorSteps(TErrorSearchSteps& Steps) {
    DeclareBraceStrapSteps(Steps);
    DeclareEndHardwareSteps(Steps);
    DeclareEndJointSteps(Steps);
    DeclareEndPartnerSteps(Steps);
    DeclareHipValleySteps(Steps);
    DeclareHousingSpliceSteps(Steps);
    DeclareJoistEndSteps(Steps);
    DeclarePinwheelSteps(Steps);
    DeclareRoofCarriedSteps(Steps);
}

void InstallJointErrorChecks() { InstallDeclaredErrorChecks(DeclareJointErrorSteps); }
