#pragma once

#include "model/generation/braces_anchor_bolts.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

class BuildingModel;

// The default joint bolts of a horizontal member end: pull bolts through a
// column it butts against (one-sided, or two-sided shared with the member on
// the opposite face) and hanger bolts through a perpendicular member it
// meets. Faces already holding a bolt are never changed.

// Result: the end's stored record (or a fresh one) plus the bolts found; the
// caller stores it. With PartnerUpdate the other ends of shared bolts are
// written into the end-record table directly.
void PlaceHagoitaDefaults(BuildingModel& Building, bool PartnerUpdate, Integer Member, Byte End,
                          const TShikuEndRec& Template, const TBoltAutoSettings& Settings, TShikuEndRec& Result);
// Every end of the beams, ridges, purlins and paired beams (sills and
// sleepers when asked) that is not a hardware joint, stored back.
void ReplaceHagoitaForKinds(BuildingModel& Building, const TBoltAutoSettings& Settings, const TShikuEndRec& Template);
// Depths below the top of a contact span of the upper and lower hanger bolt;
// a lower depth of 0 means a single bolt.
void HagoitaBoltDepths(double Span, double& Upper, double& Lower);
// Left and right side faces exchanged: 2 <-> 4, 3 <-> 5.
Byte MirrorBoltFace(Byte Face);
