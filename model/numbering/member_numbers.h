#pragma once

class BuildingModel;

// True when any member that the plan or roof numbering names carries a
// number text (columns, beams, sills, sleepers, joists, joist ledgers, floor
// panels, roof struts, roof framing members, rafters, roof boards and roof
// panels).
bool AnyMemberNumbered(const BuildingModel& Building);
