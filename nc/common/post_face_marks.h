#pragma once

#include <string>

#include "model/outlines/post_faces.h"

class TMachineIni;

// The machine's mark of a post's face by the plan's compass (南, 東, 北,
// 西 as the machine settings name them).
std::string PostFaceMark(const TMachineIni& Ini, TPostFace Face);
