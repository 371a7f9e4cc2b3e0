#pragma once

#include "model/services/shiku_work_record.h"
#include "model/tables/joint_records.h"

// Between the wide working record of a joint decision and the compact stored
// joint record. The slots each code uses are the stored file's layout.

// Everything 0, then the candidate list {0}, no hardware, no size classes.
void ClearShikuWorkRec(TShikuWorkRec& W);
// Fills the owner, dimension and extension slots of K for the code already
// written to K.Code; the caller zeroes K first and appends it.
void PackKanaRec(const TShikuWorkRec& W, TKanaRec& K);
// The reverse for editing, for the code already written to W.JointCode.
// Never touches the member, partner or second partner.
void UnpackKanaRec(const TKanaRec& K, TShikuWorkRec& W);

// Whether a code carries the extension byte and the 16 extension bytes.
bool JointCodeHasExtension(Byte Code);
