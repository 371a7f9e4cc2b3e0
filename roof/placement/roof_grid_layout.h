#pragma once

// Rafters, rising beams and rafter ties laid over the marked roof faces on
// a square grid of lines with a fixed pitch through a reference point.
// Members run across the eave: a face whose eave line runs along x takes
// the lines x = c, one along y the lines y = c. Every routine clears the
// marks of all roof faces when it ends and refuses a pitch of 0 or less
// with a message (the pitch comes from master names read leniently).

#include <cstdint>

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// A member section: master codes and the sizes they name (x100).
struct TRoofGridSection {
    Integer Material = -1, WidthCode = -1, HeightCode = -1;
    Double Width = 0, Height = 0;
};

// Said when a layout is asked with a pitch of 0 or less.
constexpr const char* cGridPitchMessage = "配置間隔が0以下のため割り付けできません。";
// Said when a layout on picked faces makes no member: a rafter tie spans
// a ridge from a picked face to the picked face across it.
constexpr const char* cGridTiesEmptyMessage =
    "選んだ屋根面には垂木繋ぎを配置できませんでした。\n"
    "垂木繋ぎは棟をはさんで向かい合う屋根面の間に架けるため、棟の両側の屋根面を選んでください。";
constexpr const char* cGridRaftersEmptyMessage = "選んだ屋根面には、基準点からの配置間隔で垂木を配置できる位置がありませんでした。";
constexpr const char* cGridClimbingBeamsEmptyMessage =
    "選んだ屋根面には、基準点からの配置間隔で登り梁を配置できる位置がありませんでした。";
// A pass lays at most this many grid lines.
constexpr int32_t cGridLineLimit = 10000;

// The boards laid with the rafters: 鼻隠し along the eave edges and
// 破風下地板 along the verge edges of the marked faces.
struct TRafterGridBoards {
    bool Fascia = false, BargeBase = false;
    TRoofGridSection FasciaSection, BargeBaseSection;
};

// 垂木 on every grid piece of the marked faces, the barge-rafter section on
// pieces in the gable overhang (not crossing the eave line and leaving the
// eave outline), with the boards asked for. Once rafters were made, those
// and the boards inside a barge panel (kind 49) with framing of its own are
// taken away again. Returns the number of records made (rafters and boards).
Integer LayRaftersOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Rafter,
                         const TRoofGridSection& BargeRafter, Double Pitch, const TRafterGridBoards& Boards = {});
// 登り梁 on every grid piece, with the heights of its face's plane; Method
// and Attr2 go to the member placement unchanged. Returns the members made.
Integer LayClimbingBeamsOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Section,
                               Double Pitch, Byte Method, Double Attr2);
// 垂木繋ぎ across each ridge at two thirds of its height, from the face on
// one side to the face on the other. Returns the members made.
Integer LayRafterTiesOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Section,
                            Double Pitch);

// Rafters along NewA-NewB over the marked faces, within the range of the
// reference rafter RefA-RefB projected onto the new line (the offset copy
// of a picked rafter). With "垂木オフセット入力" 1 the pieces reach the face
// edges along the whole new line. Returns the rafters made.
Integer PlaceOffsetRafters(BuildingModel& building, Byte Kind, const TPoint2D& NewA, const TPoint2D& NewB,
                           const TPoint2D& RefA, const TPoint2D& RefB, const TRoofGridSection& Section);
