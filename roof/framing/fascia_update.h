#pragma once

// Fascia and barge boards after the eave-end cut of their face changed: the
// plan width follows the cut (the board's thickness, times the cosine of
// the pitch for a sloped cut), the board moves sideways by half the change
// along the face's fall line, the boards butting against it are taken to
// the new line and every board touched takes its heights from the face.

#include <cstdint>

class BuildingModel;

// -1: every roof board gets mark 0; else every fascia (kind 35) of the face
// number gets mark 2.
void MarkFasciaOfFace(BuildingModel& building, int32_t FaceNo);

// Updates every board marked 2 and leaves every board with mark 0. A
// marked board without its reference roof line (eave or shed ridge within
// 100 times its thickness), face or roof body raises EAssertionFailed
// before any board is moved.
void UpdateBargeFasciaBoards(BuildingModel& building);

constexpr const char* cFasciaNoRoofLineMessage = "破風鼻隠しの基準となる屋根線がない";
constexpr const char* cFasciaNoFaceMessage = "破風鼻隠しの親となる屋根面がない";
constexpr const char* cFasciaNoRoofBodyMessage = "破風鼻隠しの親となる屋根がない";
