#pragma once

// The roof input commands: eave outlines, roof bodies made from them and
// the snap of the roof commands onto the roof faces. Each handler is one
// family of the handler table; the element kind of the running command
// comes from the editor services.

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "core/panels/roof_height_probe.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;
class TTF301Reader;

// The snap of the roof commands: the input-snapped point, the nearest
// vertex of a roof face of the face set and storey, or the nearest
// crossing of such a face edge with a grid axis, whichever lies nearest P
// (the earlier wins within 1e-4).
void SnapToRoofFaces(const BuildingModel& Building, Byte FaceSet, Byte Storey, const TPoint2D& P, double Distance,
                     TPoint2D& Out);

// The roof option panel of the editor; raises "TTF301のｲﾝｽﾀﾝｽが無い"
// without one.
TTF301Reader& RoofCommandPanel(TEditorServices& Form);

// 桁の入力: one eave line per edge of a drawn outline under a new roof body.
uint8_t RoofCmdInputKeta(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 屋根面[自動生成]: selected eave outlines become roof bodies with solved faces.
uint8_t RoofCmdInputRoofFace(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                             uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 小屋束の入力: one strut a click, its top offered from the roof face there.
uint8_t RoofCmdInputTuka(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// Ridges, purlins, hips, valleys, rising beams, rafter stops, rafter ties and rafters
// entered by two points on the roof.
uint8_t RoofCmdInputRosu(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 屋根面[入力]: a face drawn by hand for a picked eave line, its roof body
// made on the first face.
uint8_t RoofCmdInputRoofFace2(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                              uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);
// 棟木・母屋[柱（小屋束）間]: a ridge or purlin between two posts, on the
// side of the centre line the cursor chose.
uint8_t RoofCmdInputRosuBetweenPosts(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                     TOpeType Op, uint8_t Floor, TInpVar& Step, uint8_t& GuideShown);

// The roof height under a point of the storey as the strut page's first
// candidate (no roof body, height 0 where no roof face lies).
RoofHeightProbeRec StrutProbe(TEditorServices& F, uint8_t Floor, const TPoint2D& P);

void InstallRoofInputCommands(TCommandHandlerTable& Table);

struct TRosuInp1Values;
struct TRoofBodyRec;
struct TRoofFaceRec;
// The roof body and the face values a confirmed RosuInp1 page gives.
TRoofBodyRec RoofBodyFromPage(const TRosuInp1Values& Page, uint8_t Floor);
TRoofFaceRec RoofFaceValuesFromPage(const TRosuInp1Values& Page);
// RosuInp1 for a new roof body on eave line Keta (caption "屋根面の入力"),
// its slope filled in; false when cancelled.
bool AskNewRoofBodyValues(TEditorServices& Form, Integer Keta, TRosuInp1Values& Page);

// Said when the face solver could not make the faces of a roof body, with
// the reason for each outline below it.
constexpr const char* cRoofFacesNotMadeMessage = "屋根面を作成できませんでした。";
constexpr const char* cRoofFlatMixedReason =
    "が陸屋根桁線で、ほかの種類の桁線と混ざっています。\r\n陸屋根は外周のすべての桁線を陸屋根桁線にしてください。";
constexpr const char* cRoofNoRisingLineReason =
    "屋根面が立ち上がる軒桁線・入母屋桁線がありません。\r\n「桁[詳細変更]」で軒になる桁線を軒桁線にしてください。";
constexpr const char* cRoofNoSlopeReason =
    "に勾配がありません（勾配の分母が0です）。\r\n「桁[詳細変更]」で勾配を入力してください。";
constexpr const char* cRoofNotClosedReason =
    "の終点が次の桁線の始点につながっていません。\r\n桁線が外周を一周するように入力し直してください。";
constexpr const char* cRoofOtherReason = "桁線の並びと向きから屋根面を作れません。\r\n桁線を入力し直してください。";
// The message for the outlines of these roof-body IDs whose faces were not
// made: cRoofFacesNotMadeMessage, then per outline its roof body and reason.
std::string RoofFacesNotMadeText(const BuildingModel& Building, const std::vector<Byte>& BodyIds);
// Said when a click of the roof-face commands finds no eave line to pick:
// none on the storey, none shown by the drawing pattern, or none near.
constexpr const char* cNoEaveLineOnStoreyMessage =
    "この階に桁線がありません。\r\n先に「桁[入力]」で屋根の外周の桁線を入力してください。";
constexpr const char* cEaveLinesHiddenMessage =
    "桁線が表示されていないため指示できません。\r\n表示パターンで「桁線」を表示してください。";
constexpr const char* cEaveLineMissedMessage =
    "指示した位置に桁線がありません。\r\n屋根面を作る桁線の上をクリックしてください。";
