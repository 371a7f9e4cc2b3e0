#pragma once

// End joints of the beams of a storey, both ends on one row: required
// tension TN1..TN3 (kind 124), the tension check with joint and hardware
// texts (125) and the combined tension-shear check (126); the sills: their
// bending between columns (127), the anchor bolts and hold-downs along them
// (128) and the anchor-bolt shear per wall line with the bolt tally (129).

class TStatement_Work;
struct TReportFillContext;

void FillBeamEndJointRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSillBendingRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillSillAnchorRows(TStatement_Work& Work, const TReportFillContext& Context);
void FillAnchorShearRows(TStatement_Work& Work, const TReportFillContext& Context);
