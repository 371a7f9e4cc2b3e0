#pragma once

// What a calculation run derives from the plan and keeps in it with the
// generated flag: the calculation's regions (floor areas, diaphragms,
// 火打ち構面, the slab) and the floor-beam loads. They are made from the
// rooms and members as they stood at that run and only the next run
// replaces them, so after an edit they may show a room that is gone. They
// are the plan's while the results of that run are current for the plan as
// it stands; otherwise nothing but the next run reads them (no drawing,
// pick or command takes them). A region or load the designer drew is always
// the plan's.

struct TPerimeterRec;
struct TFlplBeamLoad;

// The results the generated items came with are current for the plan: asked
// of the installed results view; without one (no calculation layer) nothing
// tells them stale.
bool GeneratedOfThisPlan();
// With the answer of GeneratedOfThisPlan asked once by the caller.
bool RegionOfThisPlan(const TPerimeterRec& R, bool GeneratedCurrent);
bool FloorBeamLoadOfThisPlan(const TFlplBeamLoad& L, bool GeneratedCurrent);
inline bool RegionOfThisPlan(const TPerimeterRec& R) { return RegionOfThisPlan(R, GeneratedOfThisPlan()); }
inline bool FloorBeamLoadOfThisPlan(const TFlplBeamLoad& L) { return FloorBeamLoadOfThisPlan(L, GeneratedOfThisPlan()); }
