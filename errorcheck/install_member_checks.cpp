#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"

// Each file declares its own steps.
void DeclareEaveReachSteps(TErrorSearchSteps& Steps);
void DeclareFloorPlywoodSupportSteps(TErrorSearchSteps& Steps);
void DeclareFramingSupportSteps(TErrorSearchSteps& Steps);
void DeclareMemberSteps(TErrorSearchSteps& Steps);
void DeclareRegionSteps(TErrorSearchSteps& Steps);
void DeclareSideDistanceSteps(TErrorSearchSteps& Steps);

// Every file of the checks about member overlaps, lengths,
// regions, framing and column supports. A step the search runs
// that no file here declares stops the program at start-up.
void DeclareMemberErrorSteps(TErrorSearchSteps& Steps) {
    DeclareEaveReachSteps(Steps);
    DeclareFloorPlywoodSupportSteps(Steps);
    DeclareFramingSupportSteps(Steps);
    DeclareMemberSteps(Steps);
    DeclareRegionSteps(Steps);
    DeclareSideDistanceSteps(Steps);
}

void InstallMemberErrorChecks() { InstallDeclaredErrorChecks(DeclareMemberErrorSteps); }
