#pragma once

// Checks the section check keeps outside its member sections: the shear of
// the joints at both ends of horizontal members (139), the bending and
// deflection of rafters or joists (135) and the wind uplift of rafters and
// their joints (145).

class TStatement_Work;
struct TReportFillContext;

void FillBeamEndJointShear(TStatement_Work& Work, const TReportFillContext& Context);
void FillRafterJoistChecks(TStatement_Work& Work, const TReportFillContext& Context);
void FillRafterUplift(TStatement_Work& Work, const TReportFillContext& Context);
