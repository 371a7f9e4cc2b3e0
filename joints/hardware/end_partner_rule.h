#pragma once

#include "model/tables/joint_records.h"
#include "platform/types.h"

class TMetalMaker;

// Whether the joint at a member end of element kind Kind needs an existing
// partner member: any joint does, except column and strut hardware the
// maker's masters mark as standing alone (a hardware type of 5; type 0
// makers' kind 7 and the ｸﾚﾃｯｸ makers' kinds 100 to 102), and hardware at
// the foot of a first-storey column (GroundFoot), which the foundation
// takes where no sill is. The automatic placement and the error check ask
// the same question.
bool EndNeedsPartner(Byte Kind, const TKanaRec& Joint, const TMetalMaker& Maker, bool GroundFoot);
