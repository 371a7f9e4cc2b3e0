#pragma once

#include <cstdint>

class BuildingModel;

class TProgressWindow;

// The framing shape update: after a roof change every roof board, hip,
// valley, plain framing member and rafter gets its plan outline again and
// the framing regions of the faces (the RosuPoly table) are rebuilt. Ridge
// beams and purlins keep their outlines; only their owner IDs are renewed.
// It writes outlines and regions only, never a member's line or heights.

// Window (may be null) shows "小屋部材形状更新中..." first.
void UpdateRoofFramingShapes(BuildingModel& building, TProgressWindow* Window);
// Appends the framing region of face FaceIndex (1-based): its outline with
// the hip, valley and fascia footprints on it cut out.
void BuildFaceFramingRegions(BuildingModel& building, int32_t FaceIndex);
