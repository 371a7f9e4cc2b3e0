#pragma once

// Used-material tables of the joint hardware: kind 6 the column-end
// hardware of the N-value joints and kind 7 the girth, perimeter-member or
// floor-diaphragm joints (wall-quantity report); kind 70 the column-joint
// and kind 71 the beam-joint hardware (allowable-stress report).

class TStatement_Work;
struct TReportFillContext;

void FillColumnEndHardware(TStatement_Work& Work, const TReportFillContext& Context);
void FillHorizontalJointHardware(TStatement_Work& Work, const TReportFillContext& Context);
void FillColumnJointHardware(TStatement_Work& Work, const TReportFillContext& Context);
void FillBeamJointHardware(TStatement_Work& Work, const TReportFillContext& Context);
