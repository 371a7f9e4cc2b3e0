#pragma once

// The bulk change of the species of the secondary members (羽柄材) and of
// the fascia and barge boards, from the species page of the parameter panel.

#include <cstdint>

#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_readers.h"

// The species the page chose for a category code; -1 when none.
int32_t SpeciesForCode(const TSpeciesChangeList& List, int32_t Code);

// Applies the list to the model; true when a member changed.
bool ApplySpeciesChange(const TSpeciesChangeList& List);

// Shows the page (caption "羽柄材樹種一括変換"); false when cancelled, and
// then nothing changed.
bool ChangeHagaraSpeciesAll(TPF301Reader& Panel, TPanelCall Call);
