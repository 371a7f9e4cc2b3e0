#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/edits/label_position_moves.h"
#include "platform/types.h"

class TExCanvas;

// The texts the plan drawing writes on its own (member texts, joint and
// bolt labels, the calculation's foundation load labels) as the text-move
// command picks and stores them: laid out again without drawing, each with
// the key of the drawing position its drawing reads.

enum class TLabelFamily : uint8_t { MemberText, JointLabel, BoltLabel };

// Lays a label out again (nothing drawn) in the pattern of index Slot: its
// base (the leader's start), the ends of the line under its text, and
// whether a leader joins them. False when it is not shown.
using TLabelLayout = std::function<bool(TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, TPoint2D& Base,
                                        TPoint2D& End1, TPoint2D& End2, bool& HasLeader)>;

struct TDrawnLabel {
    Integer OfsID = 0;
    TLabelFamily Family = TLabelFamily::MemberText;
    Byte EndFlag = 0;  // joint labels: the member's end (0 start, 1 end)
    TLabelLayout Layout;
};
// The labels of the last plan drawing; emptied by every drawing.
std::vector<TDrawnLabel>& DrawnLabels();

// The labels as their passes write them (see joint_labels.h).
TDrawnLabel MemberTextLabel(Integer OfsID, int32_t Item);
TDrawnLabel ColumnJointLabel(Integer OfsID, const TPoint2D& Position, Integer FootJoint, Integer HeadJoint,
                             double Height, int32_t Place);
TDrawnLabel EndJointLabel(Integer OfsID, Byte EndIndex, const TPoint2D& EndPoint, Integer JointNumber, double Angle,
                          bool Locked, double Height, double Distance, int32_t Place);
TDrawnLabel BoltLabel(Integer OfsID, double Height);

struct TPickedLabel {
    Integer Element = 0;    // OfsID, or 60,000,000 + the label's index
    Byte TextKind = 0;      // 0 a member text, 1 a joint label, 2 a bolt label; a load label's section
    Byte EndFlag = 0;
    Byte PositionNo = 0;    // 0 the label's base, 1 its text (the leader's end)
    Byte HighlightBit = 0;  // the element's flag bit that draws it held (none for load labels: 0)
    TPoint2D At;            // the present place of that point
    TLabelPositionKey Key;
};

// The label of the last drawing nearest to P within Dist: its base point
// or, for a label with a leader, the line under its text when that is
// nearer. Labels fixed by their drawing position do not count. Slot: the
// current pattern's index. False when none.
bool MemberPickText(TExCanvas& Canvas, const TDrawParam& P, int32_t Slot, const TPoint2D& At, double Dist,
                    TPickedLabel& Picked);

// The foundation load label of the calculation results nearest to P within
// Dist (only while the plan shows them). False when none.
bool FindPlaneLabelAt(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& At, double Dist,
                      TPickedLabel& Picked);
