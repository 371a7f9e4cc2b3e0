#pragma once

// The allowable-stress route of the calculation driver (kinds 0 and 1):
// wall-line search, building-face shapes, wall lines, spans, eccentricity,
// Ai and the line and span checks, installed as the driver's route phase.
// The joint checks of the route run between its phases through two stages
// that their subsystem installs:
//   AfterLineMoments: counterweights, boundary-beam shear, column-head and
//     -foot joints, rafter and purlin-post joints (after the fourth
//     wall-line phase, before the fourth span phase);
//   AfterSpanMoments: beam-end joints and sills (after the corrected span
//     moments, before the anchor-bolt check of the wall lines).
// A missing stage stops the run as not available.

#include "calc/driver/keisan_driver.h"

enum class TAllowableJointStage { AfterLineMoments, AfterSpanMoments, Count };

void SetAllowableJointStage(TAllowableJointStage Stage, TCalcPhase Phase);
void InstallAllowableStressRoute();
