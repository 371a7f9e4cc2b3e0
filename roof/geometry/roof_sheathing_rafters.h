#pragma once

// Sheathing (野地合板) laid in rows up a face with the board joints of each
// row on the face's rafters and no end piece shorter than a quarter board.

#include <vector>

#include "geometry/vector_math.h"
#include "platform/types.h"
#include "roof/geometry/roof_sheathing.h"

class BuildingModel;

constexpr const char* cRafterSpanTitle = "垂木割付スパン";
constexpr const char* cRafterSpanMessage = "垂木割付スパンには0より大きい数値を入力してください。";
constexpr const char* cBoardSizeMessage = "野地合板の寸法が0以下のため割り付けできません。";
// Said when 入力確定 comes before any face is picked, and when the picked
// faces take no board at all.
constexpr const char* cSheathingNoFaceMessage =
    "野地合板を割り付ける屋根面が選ばれていません。屋根面をクリックして選んでから[入力確定]してください。";
constexpr const char* cSheathingEmptyMessage = "選んだ屋根面には野地合板を割り付けできる位置がありませんでした。";

// A rafter of the face in plan and height, with its table index.
struct TFaceRafter {
    TPoint2D P1, P2;
    double Z1 = 0, Z2 = 0;
    double Width = 0;
    Integer Index = 0;
};

// Appends the rafters of face number FaceNo (methods 1..3 left out).
void CollectFaceRafters(const BuildingModel& building, Word FaceNo, std::vector<TFaceRafter>& Rafters);

// 0: eave along +y (900), 1: along -y (2700), 2: along +x (0), 3: along -x
// (1800), 4: not along an axis.
int32_t LayoutDirectionCode(int32_t Theta);

// Moves P along the edge previousCorner-corner to where it lies one row
// width into the face.
void ExtendStartAlongEdge(int32_t Code, const TPoint2D& Corner, const TPoint2D& PreviousCorner, TPoint2D& P,
                          double Wp);

// The joint coordinate of a row: on the rafter nearest start + max within
// (start + min, start + max], else the nearest rafter closer than max, else
// start + max (all in the joint direction of the code).
double SnapJointToRafter(int32_t Code, const std::vector<TFaceRafter>& Rafters, double Start, double Max,
                         double Min);

// The end pieces of a row between BandFrom and BandTo with a joint at Joint;
// returns the index in Rafters of the rafter under the joint, or -1.
Integer RowEndPieces(int32_t Code, const std::vector<TPoint2D>& Outline, double Joint, double BandFrom,
                     double BandTo, double H, const std::vector<TFaceRafter>& Rafters, double& EndA, double& EndB);

// Rafter spacings in one board length H: from the rafters' own spacing when
// it divides H, else from Span (in internal units, -1: not known yet, asked
// in the box "垂木割付スパン" and remembered for the run).
int32_t RafterDivisions(int32_t Code, const std::vector<TFaceRafter>& Rafters, double H, double& Span);

struct TRoplRafterOptions {
    Byte Type = 0;         // 0 通常, 1 千鳥
    Byte Orientation = 1;  // 0 縦割付, 1 横割付
    bool RefGiven = false;
    TPoint2D Ref;
    Byte ExtraByte = 0;
};

// Boards W (up the slope) x H (along the row) over face FaceIndex,
// replacing the panels of Kind there. True when panels were removed or a
// piece was written. Span is shared by the faces of one command run.
bool LayoutRoplOnRafters(BuildingModel& building, Byte Kind, Integer FaceIndex, double W, double H,
                         const TRoplSection& Section, const TRoplRafterOptions& Options, double& Span);
