#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/edits/roof_upkeep.h"
#include "platform/types.h"

class TExCanvas;

// The roof model on the plan, one record per call. The model's roof tables
// are named after the roof unit: what this drawing calls a roof body with
// its base eave line is a girder-line record (TKetaRec: Mark, Generated as
// the second state byte, RoofBodyID as the filter byte, ID as the body's
// identifier, KetaKind as the eave-line kind, P1-P2 as the eave line), and
// a roof face finds its roof body by its KetaID.

// What the roof drawing needs from the roof unit, the masters and the
// calculation. A source not installed gives the neutral answer noted.
struct TRoofFaceCalc {
    // The diaphragm the calculation took for the face.
    std::string FinishSymbol;
    std::string FinishName;
    double RafterPitch = 0;
};
struct TRoofDrawSources {
    // Master name of a rafter name code; missing: empty.
    std::function<std::string(Integer Code)> RafterName;
    // The calculation record of a roof face (its 1-based index), only while
    // the results are marked calculated; missing: none.
    std::function<bool(Integer FaceIndex, TRoofFaceCalc& Calc)> FaceCalc;
};
void SetRoofDrawSources(TRoofDrawSources Sources);
const TRoofDrawSources& RoofDrawSources();

// Whether face Index is shown (RoofFaceShown not 0).
bool RoofFaceIsShown(const BuildingModel& Building, Integer Index);

// Colour entry of an eave-line kind (135 "軒桁線" .. 141 "壁際桁線").
int32_t EaveLineColourEntry(Byte Kind);
// Colour entry and drawing item of a roof framing member kind.
struct TRoofMemberStyle {
    int32_t Entry;  // -1: the warning colour, entry 13, without the master flags
    int32_t Item;
};
TRoofMemberStyle RoofMemberStyleOfKind(Byte Kind);

void DrawPlan_RoofBody(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofFace(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofStrut(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofMember(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_Rafter(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofBoard(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofPanel(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_RoofPanelLine(TExCanvas& Canvas, Integer Index, Byte Kind, const TDrawParam& DrawParam);

// A soffit board (list position Index, 0-based) and an incline-ceiling region.
void DrawPlan_Soffit(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);
void DrawPlan_InclineCeiling(TExCanvas& Canvas, Integer Index, const TDrawParam& DrawParam);

// The line through A-B cut by the outline edges' lines: the crossings
// farthest from A and from B (more than 1e-4 farther replaces). False when
// fewer than one crossing is found.
bool ClipCentreLineToOutline(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Outline, int32_t EdgeCount,
                             TPoint2D& S, TPoint2D& E);
