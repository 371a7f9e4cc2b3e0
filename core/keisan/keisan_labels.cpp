/*
 * Holds the storage of one shared byte, 0 at start.
 */
#include "core/keisan/keisan_labels.h"

uint8_t gKeisanKind = 0;
