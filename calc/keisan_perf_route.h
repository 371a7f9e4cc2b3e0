#pragma once

// The performance-indication route of the calculation driver (kinds 2 and
// 3): its wall quantity, the wall lines of every storey and the N values
// of the column joints, installed as the driver's route phase.

void InstallPerformanceRoute();
