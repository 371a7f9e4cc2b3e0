/*
 * Defines the global gKeisanKind, which starts at 0.
 */
#include "core/keisan_labels.h"

uint8_t gKeisanKind = 0;
