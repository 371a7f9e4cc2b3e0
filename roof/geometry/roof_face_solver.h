#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "geometry/vector_math.h"
#include "model/tables/roof_records.h"
#include "platform/types.h"

class BuildingModel;

// The roof face solver: from a roof body's outline and its eave lines (eave,
// gable, hip-and-gable, shed ridge, flat, half-gable and wall-side lines) the
// plane faces of the body, cut against each other along hips, valleys and
// ridges, in all three face sets, with their roof lines. Plan points are in
// hundredths of a millimetre; the 3-D face outlines used while cutting are
// in millimetres. Failures are silent: the caller tells the user.

// Outline edge i (1-based) -> eave-line index (1-based, 0 none) at i - 1.
using TEdgeGirders = std::array<Integer, 50>;
// Eave height of outline edge i at i (entry 0 unused).
using TEdgeHeights = std::array<Double, 51>;

// Solves the roof body RoofBody (1-based) whose eave lines start at
// FirstGirder. Attributes (may be null) gives the face attributes from
// FinishLoadCode to PurlinPitch. On failure the roof body is removed and its
// eave lines stay.
void SolveRoofFaces(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                    const TRoofFaceRec* Attributes);

// What keeps the eave lines of a roof body from giving any face, by the
// solver's steps that can end without one: a flat-roof line among others, no
// line a face rises from (軒桁線 or 入母屋桁線), such lines without a slope
// run, or lines that do not run on round the outline end to start.
enum class TRoofFaceFault : uint8_t { None, FlatMixed, NoRisingLine, NoSlope, NotClosed, Other };
struct TRoofFaceFaultAt {
    TRoofFaceFault Fault = TRoofFaceFault::None;
    Integer Line = 0;      // the eave line (table index) the fault is found at, 0 none
    int32_t Position = 0;  // its place among the outline's entered lines, from 1
};
// The first fault of the body's entered eave lines, in outline order; Other
// when none of these is found.
TRoofFaceFaultAt RoofFaceFault(const BuildingModel& building, Byte BodyId);

// Maps the outline edges of the roof body to its eave lines; an edge that a
// gable or eave line does not carry gets a 10 mm corner line (Generated 1).
void MatchEdgeGirders(BuildingModel& building, Integer FirstGirder, Integer RoofBody, TEdgeGirders& EdgeGirder);
// The corner line at the corner S of eave line V, running in direction T:
// an existing corner line of the body there or a new one put at the end of
// the body's run of eave lines. Returns its index.
Integer AddCornerGirderLine(BuildingModel& building, Integer V, const TPoint2D& S, double T);
// Removes the body's old faces and fills the eave height of every edge.
void ComputeEdgeHeights(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                        const TEdgeGirders& EdgeGirder, TEdgeHeights& EdgeHeight);
// One generous face (face set 0) per eave line of the body; half-gable
// strips get mark 2. False for a body mixing flat-roof lines with others.
bool BuildGirderLineFaces(BuildingModel& building, Integer FirstGirder, Integer RoofBody, Byte Storey,
                          const TRoofFaceRec* Attributes, const TEdgeGirders& EdgeGirder,
                          const TEdgeHeights& EdgeHeight);

// Face FaceIndex as points 0..N in millimetres with its plane heights (point
// N = point 0) and the unit normal from its eave edge. Returns N.
int32_t RoofFaceOutline3D(const BuildingModel& building, Integer FaceIndex, std::vector<TPoint3D>& Points,
                          TPoint3D& Normal);
// Turns the half-gable strips (mark 2) among the faces into the small hip
// faces under the ridge ends.
void TrimHalfGableFaces(BuildingModel& building, Integer FirstFace, Integer LastFace, Integer FirstGirder,
                        Integer LastGirder);

// Cuts the face outline (N, points 0..N in millimetres) along a chain made of
// the cut segments (point pairs, outline units), keeping the part with the
// eave edge. The segments used leave Segments. False leaves the face alone,
// also when the result would not fit 50 points.
bool CutFaceAlongChain(int32_t& N, std::vector<TPoint3D>& Points, double A, double B, double C, double D,
                       double Theta, double ThetaBack, std::vector<TPoint2D>& Segments, bool Parallel);
// Traces the rings of the closed outline Outline (points 0..M, M edges) split
// by the open polyline Cut, starting on the outline's first edge, with the
// turn rule of Mode (1..4). Rings come back closed. Returns their number.
int32_t TraceSegmentRings(Byte Mode, const std::vector<TPoint2D>& Outline, int32_t M, const std::vector<TPoint2D>& Cut,
                          std::vector<std::vector<TPoint2D>>& Rings);

// Cuts the top off the hip end face of a hip-and-gable line at the gable
// wall and extends the two side faces up to the verge.
bool ShapeHipAndGableEnd(BuildingModel& building, Integer FirstFace, Integer LastFace, Integer RoofBody,
                         Integer EndLine, Integer PrevLine, Integer NextLine);

// Marks (1) the roof lines of the storey that no face of face set 1 of that
// storey has as an edge at the line's heights.
void MarkStrayRoofLines(BuildingModel& building, Byte Storey);
