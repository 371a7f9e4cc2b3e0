#pragma once

// The performance-indication route of the calculation driver (kinds 2 and
// 3): its wall quantity, the wall lines of every storey, the floor
// diaphragms, the N values of the column joints, the girth joints and the
// perimeter beam joints, installed as the driver's route phase.

void InstallPerformanceRoute();
