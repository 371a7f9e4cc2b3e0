/*
 * Changes the attributes of many marked elements in one step, with one variant per command code
 * for horizontal members, roof members, posts, walls, framing, joists and floor panels. Clicks and
 * drag boxes set marks in the model, and the confirm event gathers the marked elements, reduces
 * each attribute to one shared value or to "differs", and shows these on a modal page. What the
 * page returns as given is written to the marked elements, and the rest keeps each element's own
 * value. The marks are the state that links the selection events to the confirm step, so a
 * cancelled page has to take them off again. Two codes hand the confirm step over to the joint
 * commands instead.
 */
#include "commands/joints/member_end_joint_commands.h"
#include "commands/joints/vertical_joint_commands.h"
#include "commands/selection/bulk_attribute_commands.h"

#include <array>
#include <bitset>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "commands/edits/member_change_commands.h"
#include "commands/support/command_support.h"
#include "commands/support/member_edit_support.h"
#include "core/operations/input_state.h"
#include "core/panels/panel_hardware_values.h"
#include "core/panels/panel_member_values.h"
#include "core/shapes/polygon_measures.h"
#include "core/operations/step_fields.h"
#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "geometry/vcl_canvas.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/access/roof_height_probe.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/generation/column_placement.h"
#include "model/outlines/grid_crossings.h"
#include "model/picking/candidate_pickers.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/services/bolt_auto_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "roof/commands/roof_member_box_selection.h"
#include "roof/placement/strut_placement.h"
#include "model/access/member_type_codes.h"

namespace {

// One bit of a wall record's Flags. WallConfirm reads it for the page and writes it back, for the
// first wall group only.
constexpr Cardinal kWallFourSided = Cardinal{1} << 30;
// The number of rows in kCodes. The assertion below ties it to the span of the operation codes, so
// adding a code inside the block without adding a row stops the build. It checks the span only:
// the order of the rows still has to follow the order of the codes by hand.
constexpr int kCodeCount = 23;
static_assert(cOpSikuB_ChgA - cOpBase_ChgA == kCodeCount - 1, "the bulk-change codes run in one block");

// One row per bulk-change code, found through CodeIndex. Title is also the heading of the page and
// the start of the bolt refusal message.
struct TBulkCode {
    const char* Title;
    // Null for the two joint codes. BulkChangeGuide returns their own sentences before it would
    // append this pointer to a string.
    const char* What;  // the guide's member name
    // The kind used by the general route: the plain click pick, the check of a picked address and
    // the collection in Confirm. Codes with a confirm routine of their own leave Confirm before it
    // is read there.
    Byte Kind;
};

// The row position is the operation code minus cOpBase_ChgA, so moving a row gives its title and
// kind to a different command.
constexpr TBulkCode kCodes[kCodeCount] = {
    {"土台[属性一括変更]", "土台", kKindSill},
    {"大引き[属性一括変更]", "大引き", kKindSleeper},
    {"梁[属性一括変更]", "梁", kKindBeam},
    {"母屋[属性一括変更]", "母屋", kKindMoya},
    {"棟木[属性一括変更]", "棟木", kKindMunagi},
    {"隅木[属性一括変更]", "隅木", kKindSumigi},
    {"谷木[属性一括変更]", "谷木", kKindTanigi},
    {"登り梁[属性一括変更]", "登り梁", kKindNoboriBari},
    {"火打ち[属性一括変更]", "火打ち", 104},
    {"柱[属性一括変更]", "柱", kKindColumn},
    {"小屋束[属性一括変更]", "小屋束", kKindTuka},
    {"壁[属性一括変更]", "壁", kKindWall},
    {"雑壁[属性一括変更]", "雑壁", kKindWall},
    {"妻壁[属性一括変更]", "妻壁", kKindWall},
    {"間柱[属性一括変更]", "間柱", 125},
    {"間柱受材[属性一括変更]", "間柱受材", 118},
    {"頭つなぎ[属性一括変更]", "頭つなぎ", 119},
    {"床合板[属性一括変更]", "床合板", 98},
    {"根太[属性一括変更]", "根太", 96},
    {"根太掛[属性一括変更]", "根太掛", 97},
    {"筋交い[属性一括変更]", "筋交い壁", 130},
    {"縦材[仕口一括変更]", nullptr, 107},
    {"横架材[仕口一括変更]", nullptr, 107},
};

int CodeIndex(TOpeType Op) {
    // The first code gives 0 and the last one 22. A code outside the block gives -1, which callers
    // test before they index kCodes. Both sides are cast to int so that a code below the block
    // turns negative and is caught.
    const int i = static_cast<int>(Op) - static_cast<int>(cOpBase_ChgA);
    return i >= 0 && i < kCodeCount ? i : -1;
}

// The codes whose confirm step is built: the horizontal members and the
// columns. The others answer that they are not available yet.
bool IsBuilt(TOpeType Op) {
    return (Op >= cOpBase_ChgA && Op <= cOpClim_ChgA) || Op == cOpHiuchi_ChgA || Op == cOpColm_ChgA ||
           Op == cOpTuka_ChgA || Op == cOpWall_ChgA || Op == cOpWall_ChgA1 || Op == cOpWall_ChgA2 ||
           Op == cOpMaba_ChgA || Op == cOpMabaUk_ChgA || Op == cOpAtama_ChgA || Op == cOpSuji_ChgA ||
           Op == cOpJist_ChgA || Op == cOpHang_ChgA || Op == cOpSikuC_ChgA ||
           Op == cOpSikuB_ChgA || Op == cOpFlpl_ChgA;
}

bool IsHorizontal(Byte Kind) {
    return Kind == kKindSill || Kind == kKindSleeper || Kind == kKindBeam || Kind == kKindMunagi ||
           Kind == kKindMoya;
}
// These members keep their heights in a bulk change: ApplyHorizontal writes only their section and
// finish, and Confirm asks for no bolt settings on their account.
bool IsRoofSlopeMember(Byte Kind) {
    return Kind == kKindSumigi || Kind == kKindTanigi || Kind == kKindNoboriBari;
}
bool IsRidgeOrPurlinKind(Byte Kind) { return Kind == kKindMunagi || Kind == kKindMoya; }

// The one slot in which a pick travels to the ceIndexPicked step. Its meaning depends on the code:
// a 1-based table row for walls, framing, joists, ledgers and floor panels, and an element address
// for the others. The pick and the ceIndexPicked branch of a code must therefore agree on it.
int32_t& Target(TInpVar& V) { return V.Pick1; }

bool IsWallCode(TOpeType Op) { return Op == cOpWall_ChgA || Op == cOpWall_ChgA1 || Op == cOpWall_ChgA2; }
// 筋交い marks the walls that carry braces (flag bits 11 to 14).
bool IsBraceWallCode(TOpeType Op) { return Op == cOpSuji_ChgA; }
// 0x7800 is 0x0800 + 0x1000 + 0x2000 + 0x4000. One of these bits is enough for a wall to be
// accepted by the brace command.
constexpr Cardinal kWallBraceBits = 0x7800;
// Everything except the first two wall codes falls to group 2, so the answer means something only
// for a code that passed IsWallCode. The number also goes to page 107 and comes back to choose
// which fields are written.
uint8_t WallGroup(TOpeType Op) { return Op == cOpWall_ChgA ? 0 : Op == cOpWall_ChgA1 ? 1 : 2; }
// The wall kinds each wall group changes.
std::bitset<32> WallKindsOf(TOpeType Op) {
    std::bitset<32> k;
    // This test has to come before the switch: WallGroup would answer 2 for the brace code and
    // select kind 5 instead of kinds 0 and 1.
    if (IsBraceWallCode(Op)) return k.set(0).set(1);
    switch (WallGroup(Op)) {
        case 0: k.set(0).set(1); break;
        case 1: k.set(2).set(3).set(4).set(7).set(8).set(9); break;
        default: k.set(5); break;
    }
    return k;
}
// An element address is the table's base plus the record's ID, not plus its row. Rows shift when
// records are deleted, while the ID stays with the record. Index must be a valid 1-based row, as
// nothing is checked here.
Integer WallOfsId(BuildingModel& Building, int32_t Index) { return OfsBaseValue(kBaseWall) + Building.Walls[Index].ID; }

bool IsFramingCode(TOpeType Op) { return Op == cOpMaba_ChgA || Op == cOpMabaUk_ChgA || Op == cOpAtama_ChgA; }
// The framing sub-kinds of the three framing codes (studs and gable studs,
// stud receivers, head ties).
std::bitset<32> FramingKindsOf(TOpeType Op) {
    std::bitset<32> k;
    if (Op == cOpMaba_ChgA) k.set(0).set(5);
    else if (Op == cOpMabaUk_ChgA) k.set(4).set(8);
    else k.set(6);
    return k;
}
Integer FramingOfsId(BuildingModel& Building, int32_t Index) {
    return OfsBaseValue(kBaseHagara) + Building.Hagara[Index].ID;
}

// Joists and joist ledgers: picked by their 1-based index, changed through
// their records.
bool IsJoistCode(TOpeType Op) { return Op == cOpJist_ChgA || Op == cOpHang_ChgA; }
// Both tables are addressed by base plus ID, but with different bases, so the same Index leads to
// unrelated elements under the two codes.
Integer JoistOfsId(BuildingModel& Building, TOpeType Op, int32_t Index) {
    const BuildingModel& m = Building;
    return Op == cOpJist_ChgA ? OfsBaseValue(kBaseJoist) + m.Joists[Index].ID
                              : OfsBaseValue(kBaseJoistLedger) + m.JoistLedgers[Index].ID;
}
int32_t JoistCount(BuildingModel& Building, TOpeType Op) {
    return Op == cOpJist_ChgA ? Building.Joists.Count() : Building.JoistLedgers.Count();
}

// The ids are carried in the object slots of the string list, and they are copied out so that
// callers can change the model while they walk their own list.
std::vector<Integer> ListOfKind(const BuildingModel& Building, Byte Kind) {
    TStringList list;
    ListElementsOfKinds(Building, TElementKindSet{Kind}, &list, 0);
    std::vector<Integer> ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(static_cast<Integer>(list.Objects(i)));
    return ids;
}

// Gathers the marks afresh from the model instead of keeping a selection list. Clicks and boxes
// can therefore be mixed in any order, and the result follows the order in which the elements are
// listed.
std::vector<Integer> MarkedOfKind(const BuildingModel& Building, Byte Kind) {
    std::vector<Integer> ids;
    for (Integer id : ListOfKind(Building, Kind))
        if (IsElementMarked(Building, id) == 1) ids.push_back(id);
    return ids;
}

// Used when a page is cancelled or the bolt settings refuse. Elements that are no longer marked
// are passed over, so nothing is drawn for them, and an empty list does nothing.
void UnmarkAll(TEditorServices& Form, TQPaintBox* Box, const std::vector<Integer>& Ids) {
    for (Integer id : Ids)
        if (IsElementMarked(Form.Building(), id) == 1) MarkAndDraw(Form, Box, id, 0);
}

// ---- selection ----

Byte JoistKindOf(BuildingModel& Building, int32_t Index) {
    return GetMemberKind(Building, OfsBaseValue(kBaseJoist) + Building.Joists[Index].ID);
}

// Points on the border count as inside. The test relies on X1 <= X2 and Y1 <= Y2; with swapped
// corners no point would pass.
bool InBox(const TDragBox& B, const TPoint2D& P) { return P.X >= B.X1 && P.X <= B.X2 && P.Y >= B.Y1 && P.Y <= B.Y2; }

bool SegmentsCross(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D) {
    // The sign tells on which side of the line P-Q the point R lies, and 0 means on the line. For
    // A(0,0), B(10,0), C(5,-5), D(5,5) the sides of C and D are -1 and 1, and seen from C-D those
    // of A and B are 1 and -1. Both products are -1, so the segments cross. A product of 0 is
    // accepted as well, which lets a touching end count.
    auto side = [](const TPoint2D& P, const TPoint2D& Q, const TPoint2D& R) {
        const double v = (Q.X - P.X) * (R.Y - P.Y) - (Q.Y - P.Y) * (R.X - P.X);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    return side(A, B, C) * side(A, B, D) <= 0 && side(C, D, A) * side(C, D, B) <= 0;
}

// A line that lies in the box or crosses one of its edges.
bool SegmentMeetsBox(const TDragBox& B, const TPoint2D& P, const TPoint2D& Q) {
    // Needed besides the edge test, because a line lying wholly inside the box crosses none of its
    // edges.
    if (InBox(B, P) || InBox(B, Q)) return true;
    // The corners run round the box in order, so that i and (i + 1) % 4 are neighbours and the
    // last edge, from corner 3 to corner 0, closes it.
    const TPoint2D c[4] = {{B.X1, B.Y1}, {B.X2, B.Y1}, {B.X2, B.Y2}, {B.X1, B.Y2}};
    for (int i = 0; i < 4; ++i)
        if (SegmentsCross(P, Q, c[i], c[(i + 1) % 4])) return true;
    return false;
}

uint8_t ClickSelect(TEditorServices& Form, const TPoint2D& P, Byte Kind, TInpVar& V) {
    TStringList list;
    Byte end = 0;
    // The nearest element and the list of candidates come from the same pick. A choice made among
    // several candidates arrives later as ceCandidatePicked, which feeds the same slot, so both
    // ways end in the ceIndexPicked step.
    const Integer found =
        PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), {Kind}, end, &list, nullptr, false);
    return PostPickOrOfferCandidates(Form, found, list, Target(V), false);
}

// The joint command for posts accepts two kinds in one click, while ClickSelect offers the single
// kind of the code's row.
uint8_t ClickSelectPosts(TEditorServices& Form, const TPoint2D& P, TInpVar& V) {
    TStringList list;
    Byte end = 0;
    const Integer found = PickElementAt(Form.Building(), true, true, P, Form.PickDistance(), {kKindColumn, kKindTuka},
                                        end, &list, nullptr, false);
    return PostPickOrOfferCandidates(Form, found, list, Target(V), false);
}

// Shown columns and struts standing inside the box; reinforcing columns and
// columns flagged 11 or 12 stay out.
void BoxSelectPosts(TEditorServices& Form, TQPaintBox* Box, const TDragBox& B) {
    const BuildingModel& m = Form.Building();
    auto inside = [&](const TPoint2D& P) { return P.X >= B.X1 && P.X <= B.X2 && P.Y >= B.Y1 && P.Y <= B.Y2; };
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // 0x1800 is bits 11 and 12. A column that is already marked is passed over as well, so a
        // second box over it adds to the selection and does not toggle it.
        if (!(c.Flags & kFlagDisplayed) || c.Mark == 1 || c.ColmType == 12 || (c.Flags & 0x1800u)) continue;
        if (inside(c.Pos)) MarkAndDraw(Form, Box, OfsBaseValue(kBaseColumn) + c.ID, 1);
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec t = m.Tuka[i];
        if (!(t.Flags & kFlagDisplayed) || t.Mark == 1) continue;
        if (inside(t.Pos)) MarkAndDraw(Form, Box, OfsBaseValue(kBaseTuka) + t.ID, 1);
    }
}

void BoxSelect(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, Byte Kind, uint8_t Floor) {
    // The corners are taken once here and handed on as low corner c1 and high corner c2. The codes
    // that do their own marking leave early, and the switch below serves the rest, most of them
    // through the rectangle selections of the model.
    const TDragBox b = RoundedDragBox(*Box);
    const TPoint2D c1{b.X1, b.Y1}, c2{b.X2, b.Y2};
    const std::array<Byte, 1> kinds{Kind};
    if (Op == cOpSikuC_ChgA) {
        BoxSelectPosts(Form, Box, b);
        return;
    }
    if (Op == cOpSikuB_ChgA) {
        // The members come back from the call that marks their ends within the box; the loop then
        // marks and draws the members themselves. ConfirmBulkVerticalJoints has no such step, as
        // posts are selected whole.
        for (Integer id : MarkHorizontalEndsInBox(Form.Building(), c1, c2)) MarkAndDraw(Form, Box, id, 1);
        return;
    }
    if (Op == cOpFlpl_ChgA) {
        const auto& t = Form.Building().Floors;
        for (int32_t i = 1; i <= t.Count(); ++i) {
            if (!(t[i].Flags & kFlagDisplayed)) continue;
            const TFlplShapeRec& sh = t.Par(i);
            // The stored count is limited to the size of the outline array, so a larger count
            // cannot lead the loop past its end. With fewer than two points no edge is tested and
            // the panel stays unselected.
            const int32_t n = std::min<int32_t>(sh.PointCount, static_cast<int32_t>(sh.Outline.size()));
            bool crosses = false;
            for (int32_t e = 0; e + 1 < n && !crosses; ++e)
                crosses = Seg_CrossRect(sh.Outline.get(static_cast<size_t>(e)),
                                        sh.Outline.get(static_cast<size_t>(e + 1)), c1, c2);
            if (crosses) MarkAndDraw(Form, Box, OfsBaseValue(kBaseFloor) + t[i].ID, 1);
        }
        return;
    }
    switch (Op) {
        case cOpBase_ChgA:
            WithPlanCanvas(Form, Box,
                           [&](auto P, auto C) { SelectInRect_Sills(Form.Building(), 0, Floor, c1, c2, P, C); });
            break;
        case cOpPull_ChgA:
            WithPlanCanvas(Form, Box,
                           [&](auto P, auto C) { SelectInRect_Sleepers(Form.Building(), 0, Floor, c1, c2, P, C); });
            break;
        case cOpBeam_ChgA:
            WithPlanCanvas(Form, Box,
                           [&](auto P, auto C) { SelectInRect_Beams(Form.Building(), 0, Floor, c1, c2, P, C); });
            break;
        case cOpColm_ChgA:
            WithPlanCanvas(Form, Box,
                           [&](auto P, auto C) { SelectInRect_Columns(Form.Building(), 0, Floor, c1, c2, P, C); });
            break;
        case cOpHiuchi_ChgA: {
            // Corner braces go by their storey, not by the display flag.
            const BuildingModel& m = Form.Building();
            for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i) {
                const THiuchiRec r = m.Hiuchi[i];
                const TSegment2D line = r.Line;
                if (r.Floor == Floor && SegmentMeetsBox(b, line.P1, line.P2))
                    MarkAndDraw(Form, Box, OfsBaseValue(kBaseHiuchi) + r.ID, 1);
            }
            break;
        }
        case cOpWall_ChgA:
        case cOpWall_ChgA1:
        case cOpWall_ChgA2:
            WithPlanCanvas(Form, Box, [&](auto P, auto C) {
                SelectInRect_Walls(Form.Building(), 0, Floor, c1, c2, P, C, WallKindsOf(Op));
            });
            break;
        case cOpSuji_ChgA: {
            WithPlanCanvas(Form, Box, [&](auto P, auto C) {
                // The rectangle selection knows wall kinds but not braces, so it is allowed to
                // mark too many walls and the loop that follows takes the surplus off.
                SelectInRect_Walls(Form.Building(), 0, Floor, c1, c2, P, C, WallKindsOf(Op));
            });
            // Walls without a brace have nothing to change: their marks go again.
            const BuildingModel& m = Form.Building();
            // This walks the whole table and not only the walls in the box. Walls marked earlier
            // by a click keep their mark, because the click step refuses a wall without brace
            // bits.
            for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
                const Cardinal f = m.Walls[i].Flags;
                if ((f & kFlagMarked) && !(f & kWallBraceBits))
                    MarkAndDraw(Form, Box, WallOfsId(Form.Building(), i), 0);
            }
            break;
        }
        case cOpMaba_ChgA:
        case cOpMabaUk_ChgA:
        case cOpAtama_ChgA: {
            const BuildingModel& m = Form.Building();
            const std::bitset<32> sub = FramingKindsOf(Op);
            for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
                const THagaraRec h = m.Hagara[i];
                // The limit of 31 has to be tested before the set is asked: test() on a 32-bit set
                // throws for position 32 and above.
                if (!(h.Flags & kFlagDisplayed) || h.FrameKind > 31 || !sub.test(h.FrameKind)) continue;
                // A framing piece counts when one of its ends is in the box. A piece that merely
                // passes through is left out, unlike the joists and corner braces, which go by
                // SegmentMeetsBox.
                if (InBox(b, h.P1) || InBox(b, h.P2)) MarkAndDraw(Form, Box, FramingOfsId(Form.Building(), i), 1);
            }
            break;
        }
        case cOpJist_ChgA:
        case cOpHang_ChgA: {
            const BuildingModel& m = Form.Building();
            for (int32_t i = 1; i <= JoistCount(Form.Building(), Op); ++i) {
                Cardinal flags = 0;
                TSegment2D line{};
                if (Op == cOpJist_ChgA) {
                    const TJoistRec r = m.Joists[i];
                    // The joist table can hold rows that GetMemberKind reports as another kind.
                    // They are left out here and in the click step, so they get no mark from this
                    // command.
                    if (JoistKindOf(Form.Building(), i) != kKindJoist) continue;
                    flags = r.Flags;
                    line = r.Line;
                } else {
                    const TJoistLedgerRec r = m.JoistLedgers[i];
                    flags = r.Flags;
                    line = r.Line;
                }
                if ((flags & kFlagDisplayed) && SegmentMeetsBox(b, line.P1, line.P2))
                    MarkAndDraw(Form, Box, JoistOfsId(Form.Building(), Op, i), 1);
            }
            break;
        }
        case cOpTuka_ChgA: PickTukaInBox(Form, Box, 0, c1, c2, Form.GetCanvas() != nullptr); break;
        default:
            PickRosuOfKinds(Form, Box, 0, c1, c2, kinds, Form.GetCanvas() != nullptr);
            break;
    }
}

// ---- page 105: what the marked members share ----

struct TBulkStates {
    // One accumulator per page value, fed member by member and turned into a page field by ChgOf
    // at the end. An accumulator that the kind never feeds yields whatever a fresh TSelectionState
    // says.
    TSelectionState Material, Width, Depth, Thickness, TopHeight, Finish, HeadWins, ExtendToRoof, FootWins;
};

// Sills and sleepers count as storey 1 whatever FloorS says. The same answer must be used for
// reading a top height and for writing it back, otherwise the member would shift by the difference
// of two storey levels.
Byte StoreyOf(const TBuzaiInfoRec& Info) {
    return Info.Kind == kKindSill || Info.Kind == kKindSleeper ? Byte{1} : Info.FloorS;
}

// Ridges and purlins keep the depth to compare in H, the other kinds in HV. Collecting, the
// fallback in NewSection and the test for a new depth all read it here, so an untouched depth is
// written back as it was shown.
double StoredDepth(const TBuzaiInfoRec& Info) { return IsRidgeOrPurlinKind(Info.Kind) ? Info.H : Info.HV; }

// Translates the collected state into the page's form. If nothing was collected the field is
// disabled; if the members differ it is enabled but not known, so the page has no common value to
// offer. Widths of 105, 105 and 120 give Enabled true and Known false, and if the user leaves that
// field alone, Given is false and each member keeps its own width.
TChgValueRec ChgOf(const TSelectionState& S) {
    TChgValueRec r;
    r.Enabled = S.IsSet != 0;
    r.Known = S.IsSet != 0 && S.Uniform != 0;
    r.Code = S.IntValue;
    r.Value = S.RealValue;
    r.Flag = S.ByteValue != 0;
    return r;
}

// The gate in front of the writes that follow a page. A field that stayed "differs" is enabled but
// not known and must not overwrite the members with the value that happens to be in the record.
bool Given(const TChgValueRec& R) { return R.Enabled && R.Known; }

// The absolute height of a level record's level (its storey's base and its
// own offset).
double LevelRecordZ(BuildingModel& Building, Integer Record) {
    // A record number outside the table gives 0, and heights measured from it are then absolute.
    // Reading and writing use the same record, so a member whose height was not changed still
    // lands where it was.
    return Record >= 1 && Record <= Building.Grids.Count() ? GridRecZ(Building, Record) : 0;
}

// Collects over the marked members (the list keeps them in table order) and
// asks page 105; false with nothing marked (no page) or on cancel.
bool CollectBulkMemberValues(TEditorServices& Form, const char* Title, Byte Kind, std::vector<Integer>& List,
                             Integer& LevelRecord, TPage105Values& Page) {
    const BuildingModel& m = Form.Building();
    // The list goes back to the caller even when the page is cancelled, because the caller needs
    // it to take the marks off.
    List = MarkedOfKind(m, Kind);
    if (List.empty()) return false;
    TBulkStates st;
    LevelRecord = Form.CurrentLevelRecord();
    bool first = true;
    for (Integer id : List) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        // The address carries the ID, and the resolved number carries the row. That is why the
        // base is subtracted before the table is read.
        const Integer index = ResolveMemberId(m, id);
        if (Kind == kKindColumn) {
            const TColmRec c = m.Columns[index - OfsBaseValue(kBaseColumn)];
            // The first argument goes with what is passed: 0 with a code and, for sizes, the size
            // beside it, 1 with a bare measure, and 2 with a yes/no byte. ChgOf later copies all
            // three slots and the page field uses the one that fits.
            UpdateSelectionState(0, c.MatCode1, 0, 0, st.Material);
            UpdateSelectionState(0, c.MatCode2, 0, c.Width, st.Width);
            UpdateSelectionState(0, c.MatCode3, 0, c.Depth, st.Depth);
            // Stored flags are reduced to 0 or 1 before they are compared. A flag stored as 0xFF
            // and one stored as 1 then count as the same answer, and the page does not report a
            // difference that is only one of storage.
            UpdateSelectionState(2, 0, c.HeadFlag != 0 ? 1 : 0, 0, st.HeadWins);
            UpdateSelectionState(2, 0, c.Attr150 == 1 ? 1 : 0, 0, st.ExtendToRoof);
            UpdateSelectionState(2, 0, c.PostByte131 != 0 ? 1 : 0, 0, st.FootWins);
            // Posts offer no top height on this page, so they leave before the level search
            // further down.
            continue;
        }
        if (Kind == kKindTuka) {
            const TTukaRec t = m.Tuka[index - OfsBaseValue(kBaseTuka)];
            UpdateSelectionState(0, t.MaterialCode, 0, 0, st.Material);
            UpdateSelectionState(0, t.WidthCode, 0, t.Width, st.Width);
            UpdateSelectionState(0, t.DepthCode, 0, t.Depth, st.Depth);
            UpdateSelectionState(2, 0, t.HeadWins != 0 ? 1 : 0, 0, st.HeadWins);
            UpdateSelectionState(2, 0, t.Reserved120 == 1 ? 1 : 0, 0, st.ExtendToRoof);
            UpdateSelectionState(2, 0, t.FootWins != 0 ? 1 : 0, 0, st.FootWins);
            continue;
        }
        if (Kind == kKindFloor) {
            // Material at the panel code, thickness code at the fourth code.
            UpdateSelectionState(0, info.MatCode1, 0, 0, st.Material);
            UpdateSelectionState(0, info.MatCode4, 0, info.T, st.Thickness);
            continue;
        }
        UpdateSelectionState(0, info.MatCode1, 0, 0, st.Material);
        UpdateSelectionState(0, info.MatCode2, 0, info.W, st.Width);
        UpdateSelectionState(0, info.MatCode3, 0, StoredDepth(info), st.Depth);
        if (IsHorizontal(Kind)) {
            const Byte storey = StoreyOf(info);
            if (first) {
                // The level nearest the first member's top is the page's reference.
                Double diff = 0;
                // ZTopS is absolute while the search wants the height above the storey's level. A
                // top at 3100 in a storey at 2900 is looked up as 200.
                const Integer level = NearestGridRecByHeight(m, storey, diff, 1, info.ZTopS - m.LevelHeight(storey));
                // With no level found the record stays the one current in the editor, so the
                // heights still have a common reference.
                if (level >= 1) LevelRecord = level;
            }
            // All members are measured from the record chosen for the first one, so equal values
            // mean equal absolute tops. With the record at 2900, tops of 3000, 3000 and 3050 are
            // compared as 100, 100 and 150, and the height is shown as differing.
            UpdateSelectionState(1, 0, 0, info.ZTopS - LevelRecordZ(Form.Building(), LevelRecord), st.TopHeight);
        }
        // The second half is a numeric range, so it depends on the order of the kind constants
        // from kKindMunagi to kKindNoboriBari. A new kind placed between them would be given a
        // finish as well.
        if (Kind == kKindBeam || (Kind >= kKindMunagi && Kind <= kKindNoboriBari))
            UpdateSelectionState(0, info.Finish, 0, 0, st.Finish);
        first = false;
    }
    Page = TPage105Values{};
    Page.LevelRecord = LevelRecord;
    // The usage is taken from the first member alone. The marked members share a kind, not
    // necessarily a category.
    Page.Usage = GetMemberCategory(m, List.front());
    Page.Material = ChgOf(st.Material);
    Page.Width = ChgOf(st.Width);
    Page.Height = ChgOf(st.Depth);
    Page.Thickness = ChgOf(st.Thickness);
    Page.TopHeight = ChgOf(st.TopHeight);
    Page.Finish = ChgOf(st.Finish);
    Page.ColumnTopWins = ChgOf(st.HeadWins);
    Page.ExtendToRoof = ChgOf(st.ExtendToRoof);
    Page.ColumnBottomWins = ChgOf(st.FootWins);
    TPanelCall call = PanelCallAtCursor(Form, Title, false);
    call.Mode = cPanelModeModal;
    return CommandPanel(Form).ReadPage105(call, Page);
}

// Builds the section to store from the page and the member's own values. A code and its size are
// taken together from the same source, so a code never ends up beside the size of another. If the
// page gives width 120 and leaves the depth open, a 105 x 240 member becomes 120 x 240.
TPanelMember NewSection(const TPage105Values& P, Integer Material, Integer WidthCode, double Width, Integer DepthCode,
                        double Depth) {
    TPanelMember s;
    s.Material = Given(P.Material) ? P.Material.Code : Material;
    s.WidthCode = Given(P.Width) ? P.Width.Code : WidthCode;
    s.Width = Given(P.Width) ? P.Width.Value : Width;
    s.HeightCode = Given(P.Height) ? P.Height.Code : DepthCode;
    s.Height = Given(P.Height) ? P.Height.Value : Depth;
    return s;
}

void ApplyHorizontal(BuildingModel& Building, Integer Id, const TPage105Values& P, Integer LevelRecord) {
    BuildingModel& m = Building;
    TBuzaiInfoRec info{};
    GetMemberInfo(m, Id, info);
    const TPanelMember s = NewSection(P, info.MatCode1, info.MatCode2, info.W, info.MatCode3, StoredDepth(info));
    const Byte finish = Given(P.Finish) ? static_cast<Byte>(P.Finish.Code) : info.Finish;
    // The mark is taken off before the values are written, and without a redraw. The record used
    // for a roof member below is read after this and clears its own mark once more.
    MarkElementNoRedraw(m, Id, 0);
    if (IsRoofSlopeMember(info.Kind)) {
        // Hips, valleys and rafter beams keep their heights.
        const int32_t k = ResolveMemberId(m, Id) - OfsBaseValue(kBaseRosu);
        // These members are written straight into their record, since no height has to be worked
        // out for them.
        TRosuRec r = m.Rosu[k];
        r.Mark = 0;
        r.Width = s.Width;
        r.Depth = s.Height;
        r.MaterialCode = s.Material;
        r.WidthCode = s.WidthCode;
        r.DepthCode = s.HeightCode;
        r.Method = finish;
        m.Rosu[k] = r;
        return;
    }
    const Byte storey = StoreyOf(info);
    const double relative = Given(P.TopHeight) ? P.TopHeight.Value : info.ZTopS - LevelRecordZ(Building, LevelRecord);
    // Turns the page's height into one above the member's own storey level. With the level record
    // at 3000, a given height of 100 and the storey at 2900, the result is 200. Without a given
    // height the level record cancels out and the sum is ZTopS minus the storey level, so the
    // member keeps its own top.
    const double top = LevelRecordZ(Building, LevelRecord) + relative - m.LevelHeight(storey);
    ApplyHorizontalMemberValues(Building, Id, s, finish, top);
}

void ApplyFloorPanel(BuildingModel& Building, Integer Id, const TPage105Values& P) {
    // A panel that can no longer be resolved to a row is passed over without a word, and the
    // remaining panels are still changed.
    const Integer k = ResolveMemberId(Building, Id) - OfsBaseValue(kBaseFloor);
    auto& t = Building.Floors;
    if (k < 1 || k > t.Count()) return;
    TFlplRec r = t[k];
    r.Mark = 0;
    // The material goes to PanelCode and the thickness to MatCode4 with its size. These are the
    // values that the collection step read as first and fourth code, so reading and writing must
    // be changed together.
    if (Given(P.Material)) r.PanelCode = P.Material.Code;
    if (Given(P.Thickness)) {
        r.MatCode4 = P.Thickness.Code;
        r.Thickness = P.Thickness.Value;
    }
    t[k] = r;
}

// ---- columns: removed and placed again ----

bool FlagOf(const TChgValueRec& R, bool Own) { return Given(R) ? R.Flag : Own; }

// Places the changed column again; a refused placement puts the column, its
// memo and the floor panels back exactly as they were.
void ReplaceColumn(BuildingModel& Building, Integer Address, const TPage105Values& P) {
    BuildingModel& m = Building;
    const Integer index = ResolveMemberId(m, Address) - OfsBaseValue(kBaseColumn);
    if (index < 1 || index > m.Columns.Count()) return;
    // A copy by value, because the row is deleted further down and the copy is then the only
    // source of the column's old and new attributes.
    TColmRec copy = m.Columns[index];
    const TPanelMember s = NewSection(P, copy.MatCode1, copy.MatCode2, copy.Width, copy.MatCode3, copy.Depth);
    copy.MatCode1 = s.Material;
    copy.MatCode2 = s.WidthCode;
    copy.Width = s.Width;
    copy.MatCode3 = s.HeightCode;
    copy.Depth = s.Height;
    // The old state of both ends is noted before the flags are overwritten. Only a real change of
    // rule resets an end; answering the page with the rule a column already has leaves its heights
    // and joints alone.
    const bool headWas = copy.HeadFlag != 0, footWas = copy.PostByte131 != 0;
    const bool head = FlagOf(P.ColumnTopWins, headWas), foot = FlagOf(P.ColumnBottomWins, footWas);
    // Columns store a set end flag as 0xFF, whereas ReplaceStrut stores 1. Attr150 is 1 in both
    // meanings of the page and is compared with exactly 1.
    copy.HeadFlag = head ? 0xFF : 0;
    copy.PostByte131 = foot ? 0xFF : 0;
    copy.Attr150 = FlagOf(P.ExtendToRoof, copy.Attr150 == 1) ? 1 : 0;
    Integer dropHead = -1, dropFoot = -1;
    // When the rule of the head changes, its height is reset and its joint is detached from the
    // copy. The joint number is only remembered here; the joint itself is deleted after the new
    // column stands, since a refused placement needs it again.
    if (head != headWas) {
        copy.Z2 = 0;
        dropHead = copy.JointNo2;
        copy.JointNo2 = -1;
    }
    if (foot != footWas) {
        copy.Z1 = 0;
        dropFoot = copy.JointNo1;
        copy.JointNo1 = -1;
    }
    copy.Mark = 0;

    // Both tables are copied before the deletion touches them. On a refusal they are put back
    // whole, which also brings back the old row order, so that index is valid again.
    const TRecordTable<TColmRec> columns = m.Columns;
    const auto floors = m.Floors;
    // The memo waits under a key no element has while the column is away.
    constexpr Integer kParkedMemo = -1;
    // The memo has to leave the address before the column is deleted. It returns to the same
    // address on both ways out, as the new column takes over the old ID.
    m.Lists.BuzaiMemo.MoveMemo(Address, kParkedMemo);
    DeleteColumnWithRefs(m, m.Columns.Count(), index, true, false, false);
    const Integer placed = PlaceColumnLike(Building, copy, copy.Pos, (copy.Flags & (Cardinal{1} << 25)) != 0);
    if (placed <= 0) {
        m.Columns = columns;
        m.Floors = floors;
        m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, Address);
        // The saved table was copied while the column was still marked, so the restored row
        // carries the mark and it has to be cleared by hand.
        TColmRec back = m.Columns[index];
        back.Mark = 0;
        m.Columns[index] = back;
        return;
    }
    // Placing creates a record of its own. The ID, name, joints and flags are carried over from
    // the copy, while fields not listed here, such as the heights, stay as the placement set them.
    TColmRec fresh = m.Columns[placed];
    // Keeping the ID keeps the address. The caller holds a list of addresses and goes on with it
    // although the rows have moved.
    fresh.ID = copy.ID;
    fresh.Name = copy.Name;
    fresh.JointNo1 = copy.JointNo1;
    fresh.JointNo2 = copy.JointNo2;
    fresh.Flags = copy.Flags;
    fresh.EndFlags1 = copy.EndFlags1;
    fresh.EndFlags2 = copy.EndFlags2;
    fresh.PostByte131 = copy.PostByte131;
    fresh.Attr132 = copy.Attr132;
    fresh.Attr133 = copy.Attr133;
    fresh.Mark = 0;
    m.Columns[placed] = fresh;
    m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, Address);
    // The joints of an end whose rule changed go with it.
    if (dropHead != -1) DeleteKanaRec(m, dropHead);
    // The value -1 stands for "nothing to delete": either the rule did not change or the end had
    // no joint.
    if (dropFoot != -1) DeleteKanaRec(m, dropFoot);
}

// Places the changed roof strut again, as the columns above.
void ReplaceStrut(BuildingModel& Building, Integer Address, const TPage105Values& P) {
    BuildingModel& m = Building;
    const Integer index = ResolveMemberId(m, Address) - OfsBaseValue(kBaseTuka);
    if (index < 1 || index > m.Tuka.Count()) return;
    TTukaRec copy = m.Tuka[index];
    const TPanelMember s = NewSection(P, copy.MaterialCode, copy.WidthCode, copy.Width, copy.DepthCode, copy.Depth);
    copy.MaterialCode = s.Material;
    copy.WidthCode = s.WidthCode;
    copy.Width = s.Width;
    copy.DepthCode = s.HeightCode;
    copy.Depth = s.Height;
    // As with the columns, the old rules are noted first, so that only an end whose rule really
    // changes loses its joint.
    const bool headWas = copy.HeadWins != 0, footWas = copy.FootWins != 0;
    const bool head = FlagOf(P.ColumnTopWins, headWas), foot = FlagOf(P.ColumnBottomWins, footWas);
    copy.HeadWins = head ? 1 : 0;
    copy.FootWins = foot ? 1 : 0;
    copy.Reserved120 = FlagOf(P.ExtendToRoof, copy.Reserved120 == 1) ? 1 : 0;
    Integer dropHead = -1, dropFoot = -1;
    if (head != headWas) {
        // The top under the roof by the query's mode; a query that names no
        // eave line or level gives the strut's own top back.
        RoofHeightProbeRec query{};
        query.Chosen = head ? 2 : 1;
        // The present top is put into both slots, so that the query finds it whichever of the two
        // modes was chosen above.
        query.Height[1] = query.Height[2] = copy.Z2;
        copy.Z2 = RoofAdjustedHeight(m, query, copy.Width);
        dropHead = copy.JointNo2;
        copy.JointNo2 = -1;
    }
    // Unlike a column's foot, the strut's foot gives up its joint but keeps its height in the
    // copy.
    if (foot != footWas) {
        dropFoot = copy.JointNo1;
        copy.JointNo1 = -1;
    }
    copy.Mark = 0;

    const TRecordTable<TTukaRec> struts = m.Tuka;
    const auto floors = m.Floors;
    constexpr Integer kParkedMemo = -1;
    m.Lists.BuzaiMemo.MoveMemo(Address, kParkedMemo);
    DeleteTukaAt(m, m.Tuka.Count(), index, true, false, false);
    // PlaceTukaLike is not asked for a result here. Whether the strut was placed is seen from the
    // table: if the count has not grown since the deletion, the placement was refused and the
    // saved tables go back.
    const Integer before = m.Tuka.Count();
    PlaceTukaLike(m, copy, copy.Pos, copy.Pos2);
    if (m.Tuka.Count() <= before) {
        m.Tuka = struts;
        m.Floors = floors;
        m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, Address);
        TTukaRec back = m.Tuka[index];
        back.Mark = 0;
        m.Tuka[index] = back;
        return;
    }
    // The new strut is taken to be the last row, which follows from the count having grown by
    // placing it.
    TTukaRec fresh = m.Tuka[m.Tuka.Count()];
    fresh.ID = copy.ID;
    fresh.Name = copy.Name;
    fresh.JointNo1 = copy.JointNo1;
    fresh.JointNo2 = copy.JointNo2;
    fresh.Flags = copy.Flags;
    fresh.HardwareBits1 = copy.HardwareBits1;
    fresh.HardwareBits2 = copy.HardwareBits2;
    // These bytes are an array and are carried over in one piece, like the hardware bits above, so
    // nothing stored in them is lost by placing the strut again.
    std::memcpy(fresh.Reserved129, copy.Reserved129, sizeof fresh.Reserved129);
    fresh.Mark = 0;
    m.Tuka[m.Tuka.Count()] = fresh;
    m.Lists.BuzaiMemo.MoveMemo(kParkedMemo, Address);
    // The joints of an end whose rule changed go with it.
    if (dropHead != -1) DeleteKanaRec(m, dropHead);
    if (dropFoot != -1) DeleteKanaRec(m, dropFoot);
}

// ---- corner braces ----

// The top of the lower of the two members a brace joins; the storey's
// level when the brace has lost them.
double LowerTopOfBrace(BuildingModel& Building, int32_t Index) {
    const BuildingModel& m = Building;
    const THiuchiRec r = m.Hiuchi[Index];
    // The shape is built only for its last two results, the addresses of the members at the two
    // ends. The points, line and end data are filled in and dropped.
    Integer a = 0, b = 0, count = 0;
    std::array<TPoint2D, 10> points{};
    std::array<TPoint2D, 2> line{};
    THiuchiEndData ends{};
    BuildHiuchiShape(m, Index, 1, 0, count, points, line, ends, &a, &b);
    double top = 0;
    bool found = false;
    for (Integer id : {a, b}) {
        // An end without a member gives an address below 1 and is left out, so one remaining
        // member still decides the height.
        if (id < 1) continue;
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        const double t = info.ZTopS;
        // The found flag is needed because top starts at 0; without it the minimum would stay 0
        // for tops above the ground. Tops of 3000 and 2950 give 2950.
        if (!found || t < top) top = t;
        found = true;
    }
    return found ? top : m.LevelHeight(r.Floor);
}

uint8_t HiuchiConfirm(TEditorServices& Form, TQPaintBox* Box, uint8_t Floor) {
    BuildingModel& m = Form.Building();
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= m.Hiuchi.Count(); ++i)
        if (m.Hiuchi[i].Mark == 1) list.push_back(i);
    // Used on the cancel path only. After a change the marks are cleared in the records as they
    // are written, without drawing them one by one.
    auto unmark = [&] {
        for (int32_t i : list) {
            const Integer id = OfsBaseValue(kBaseHiuchi) + m.Hiuchi[i].ID;
            MarkAndDraw(Form, Box, id, 0);
        }
    };
    // Nothing marked means no page and no change, and there is nothing to unmark.
    if (list.empty()) return crNothing;
    TSelectionState hardware, height, finish;
    for (int32_t i : list) {
        const THiuchiRec r = m.Hiuchi[i];
        UpdateSelectionState(0, r.MasterCode, 0, 0, hardware);
        // From the lower member's top down to the brace's centre line.
        UpdateSelectionState(1, 0, 0, r.Drop + LowerTopOfBrace(Form.Building(), i) - m.LevelHeight(r.Floor), height);
        UpdateSelectionState(0, r.Finish, 0, 0, finish);
    }
    TPage106Values page;
    page.Storey = Floor;
    page.MetalCode = ChgOf(hardware);
    page.Height = ChgOf(height);
    page.Finish = ChgOf(finish);
    TPanelCall call = PanelCallAtCursor(Form, BulkChangeTitle(cOpHiuchi_ChgA), false);
    call.Mode = cPanelModeModal;
    if (!CommandPanel(Form).ReadPage106(call, page)) {
        unmark();
        return crNothing;
    }
    for (int32_t i : list) {
        // Read from the stored model before the brace is written, since the height on the page and
        // the stored drop are linked through this top.
        const double lowerTop = LowerTopOfBrace(Form.Building(), i);
        THiuchiRec r = m.Hiuchi[i];
        r.Mark = 0;
        if (Given(page.MetalCode)) {
            // The sizes come with the chosen hardware.
            r.MasterCode = page.MetalCode.Code;
            // The width and depth are looked at only when a hardware code was given. Without one,
            // sizes on the page are ignored and the brace keeps its own.
            if (page.W.Known) r.Width = page.W.Value;
            if (page.H.Known) r.Depth2 = page.H.Value;
        }
        // The reverse of the sum collected for the page. With a drop of -50, a lower top of 3000
        // and the storey at 2900 the page shows 50; entering 80 stores 80 + 2900 - 3000 = -20. The
        // lower top is the brace's own, so one height can give different drops.
        if (Given(page.Height)) r.Drop = page.Height.Value + m.LevelHeight(r.Floor) - lowerTop;
        if (Given(page.Finish)) r.Finish = static_cast<Byte>(page.Finish.Code);
        m.Hiuchi[i] = r;
    }
    return crModelChanged;
}

// ---- joists and joist ledgers ----

uint8_t JoistConfirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op) {
    BuildingModel& m = Form.Building();
    std::vector<Integer> list;
    // The marks are read through the element address, and the list keeps addresses, which are
    // resolved to rows again when the records are written.
    for (int32_t i = 1; i <= JoistCount(Form.Building(), Op); ++i) {
        const Integer id = JoistOfsId(Form.Building(), Op, i);
        if (IsElementMarked(Form.Building(), id) == 1) list.push_back(id);
    }
    if (list.empty()) return crNothing;
    TSelectionState material, width, depth, top;
    Integer level = Form.CurrentLevelRecord();
    bool first = true;
    for (Integer id : list) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        UpdateSelectionState(0, info.MatCode1, 0, 0, material);
        UpdateSelectionState(0, info.MatCode2, 0, info.W, width);
        UpdateSelectionState(0, info.MatCode3, 0, info.H, depth);
        // The first joist chooses the reference level for the whole list, as for the beams, but
        // the storey comes directly from FloorS. If no level is near, the editor's current one is
        // kept.
        if (first) {
            Double diff = 0;
            const Integer near =
                NearestGridRecByHeight(m, info.FloorS, diff, 1, info.ZTopS - m.LevelHeight(info.FloorS));
            if (near >= 1) level = near;
            first = false;
        }
        UpdateSelectionState(1, 0, 0, info.ZTopS - LevelRecordZ(Form.Building(), level), top);
    }
    TPage105Values page;
    page.LevelRecord = level;
    page.Usage = GetMemberCategory(m, list.front());
    page.Material = ChgOf(material);
    page.Width = ChgOf(width);
    page.Height = ChgOf(depth);
    page.TopHeight = ChgOf(top);
    TPanelCall call = PanelCallAtCursor(Form, BulkChangeTitle(Op), false);
    call.Mode = cPanelModeModal;
    if (!CommandPanel(Form).ReadPage105(call, page)) {
        // The marks are drawn off here because a cancelled page writes no records that would clear
        // them.
        UnmarkAll(Form, Box, list);
        return crNothing;
    }
    for (Integer id : list) {
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        const TPanelMember s = NewSection(page, info.MatCode1, info.MatCode2, info.W, info.MatCode3, info.H);
        const double relative =
            Given(page.TopHeight) ? page.TopHeight.Value : info.ZTopS - LevelRecordZ(Form.Building(), level);
        // Stored heights are relative to the joist's own storey, so the level record's height is
        // added and the storey's level subtracted. A level at 2900, a height of -30 and a storey
        // at 2880 store -10.
        const double z = LevelRecordZ(Form.Building(), level) + relative - m.LevelHeight(info.FloorS);
        // Generic because the two tables hold different record types whose fields carry the same
        // names. The row is resolved at the moment of writing, and the mark is cleared in the same
        // record.
        auto write = [&](auto& Table, int Base) {
            const int32_t k = ResolveMemberId(m, id) - OfsBaseValue(Base);
            auto r = Table[k];
            r.Mark = 0;
            r.MatCode1 = s.Material;
            r.MatCode2 = s.WidthCode;
            r.Width = s.Width;
            r.MatCode3 = s.HeightCode;
            r.Depth = s.Height;
            r.Z = z;
            Table[k] = r;
        };
        if (Op == cOpJist_ChgA) write(m.Joists, kBaseJoist);
        else write(m.JoistLedgers, kBaseJoistLedger);
    }
    return crModelChanged;
}

// ---- wall framing ----

constexpr Byte kUpperStudNotchBit = 11, kLowerStudNotchBit = 12, kFloorPanelNotchBit = 14;

// Takes a bit number, not a mask. The numbers above belong to framing records; kWallBraceBits
// covers the same positions in wall records, where they mean something else.
bool HasBit(Cardinal Flags, Byte Bit) { return (Flags & (Cardinal{1} << Bit)) != 0; }
Cardinal WithBit(Cardinal Flags, Byte Bit, bool On) {
    // Other bits stay as they are. Setting bit 12 in 0x0800 gives 0x1800, and clearing bit 11 in
    // that leaves 0x1000.
    return On ? Flags | (Cardinal{1} << Bit) : Flags & ~(Cardinal{1} << Bit);
}

uint8_t FramingConfirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op) {
    BuildingModel& m = Form.Building();
    const std::bitset<32> sub = FramingKindsOf(Op);
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        const THagaraRec h = m.Hagara[i];
        // The sub-kind is tested again next to the mark, so marked framing of another command's
        // sub-kinds is not changed. The limit of 31 again protects the set from a position it does
        // not have.
        if ((h.Flags & kFlagMarked) && h.FrameKind <= 31 && sub.test(h.FrameKind)) list.push_back(i);
    }
    if (list.empty()) return crNothing;
    TSelectionState material, width, depth, upper, lower, floorPanel;
    // The notches belong to studs and gable studs. For receivers and head ties they are neither
    // collected nor written, whatever the page returns.
    const bool studs = Op == cOpMaba_ChgA;
    for (int32_t i : list) {
        const THagaraRec h = m.Hagara[i];
        UpdateSelectionState(0, h.MatCode1, 0, 0, material);
        UpdateSelectionState(0, h.MatCode2, 0, h.Width, width);
        UpdateSelectionState(0, h.MatCode3, 0, h.Depth, depth);
        if (studs) {
            UpdateSelectionState(2, 0, HasBit(h.Flags, kUpperStudNotchBit) ? 1 : 0, 0, upper);
            UpdateSelectionState(2, 0, HasBit(h.Flags, kLowerStudNotchBit) ? 1 : 0, 0, lower);
            UpdateSelectionState(2, 0, HasBit(h.Flags, kFloorPanelNotchBit) ? 1 : 0, 0, floorPanel);
        }
    }
    TPage105Values page;
    page.LevelRecord = Form.CurrentLevelRecord();
    page.Usage = GetMemberCategory(m, FramingOfsId(Form.Building(), list.front()));
    page.Material = ChgOf(material);
    page.Width = ChgOf(width);
    page.Height = ChgOf(depth);
    page.UpperStudNotch = ChgOf(upper);
    page.LowerStudNotch = ChgOf(lower);
    // Unused2 carries the floor panel notch in spite of its name, to the page here and back from
    // it in the loop below.
    page.Unused2 = ChgOf(floorPanel);
    TPanelCall call = PanelCallAtCursor(Form, BulkChangeTitle(Op), false);
    call.Mode = cPanelModeModal;
    if (!CommandPanel(Form).ReadPage105(call, page)) {
        for (int32_t i : list) MarkAndDraw(Form, Box, FramingOfsId(Form.Building(), i), 0);
        return crNothing;
    }
    for (int32_t i : list) {
        THagaraRec h = m.Hagara[i];
        h.Flags = h.Flags & ~kFlagMarked;
        const TPanelMember s = NewSection(page, h.MatCode1, h.MatCode2, h.Width, h.MatCode3, h.Depth);
        // A lower stud receiver keeps its top: its end heights follow the depth.
        if (h.FrameKind == kFrameMabashiraUke && std::fabs(s.Height - h.Depth) > 1e-4) {
            h.Z1 = h.Z1 + (s.Height - h.Depth);
            h.Z2 = h.Z2 + (s.Height - h.Depth);
        }
        h.MatCode1 = s.Material;
        h.MatCode2 = s.WidthCode;
        h.Width = s.Width;
        h.MatCode3 = s.HeightCode;
        // The new depth is stored after the end heights were worked out, since their shift is the
        // difference from the depth still held in h.
        h.Depth = s.Height;
        if (studs) {
            // Only a notch with a given answer is written. Studs that differ in a notch therefore
            // keep their own setting unless the user decides for all of them.
            if (Given(page.UpperStudNotch)) h.Flags = WithBit(h.Flags, kUpperStudNotchBit, page.UpperStudNotch.Flag);
            if (Given(page.LowerStudNotch)) h.Flags = WithBit(h.Flags, kLowerStudNotchBit, page.LowerStudNotch.Flag);
            if (Given(page.Unused2)) h.Flags = WithBit(h.Flags, kFloorPanelNotchBit, page.Unused2.Flag);
        }
        m.Hagara[i] = h;
    }
    return crModelChanged;
}

// ---- braces of marked walls ----

uint8_t BraceConfirm(TEditorServices& Form, TQPaintBox* Box) {
    BuildingModel& m = Form.Building();
    // The user marks walls, but the records to change are the braces in them, so both lists are
    // kept: one to write and one to unmark.
    std::vector<int32_t> walls, braces;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].Flags & kFlagMarked) walls.push_back(i);
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec h = m.Hagara[i];
        if (h.FrameKind != kFrameSujikai) continue;
        // A brace names its wall by ID, which is turned into a row before the wall's mark can be
        // read. A brace whose wall is not found is left out.
        const Integer w = FindWallIndexByID(m, h.WallID);
        if (w < 1 || w > m.Walls.Count() || !(m.Walls[w].Flags & kFlagMarked)) continue;
        // The mark is set directly in the record and not drawn. Every way out of this routine has
        // to clear it: release does so on the early returns, the write loop on success.
        h.Flags = h.Flags | kFlagMarked;
        m.Hagara[i] = h;
        braces.push_back(i);
    }
    auto release = [&] {
        for (int32_t i : walls) MarkAndDraw(Form, Box, WallOfsId(Form.Building(), i), 0);
        ClearSelect_WallFraming(m);
    };
    // Marked walls can turn out to hold no brace record, although their flags passed the
    // selection. The walls are then unmarked here, since no later step would do it.
    if (braces.empty()) {
        release();
        return crNothing;
    }
    TSelectionState material, width, depth;
    for (int32_t i : braces) {
        const THagaraRec h = m.Hagara[i];
        UpdateSelectionState(0, h.MatCode1, 0, 0, material);
        UpdateSelectionState(0, h.MatCode2, 0, h.Width, width);
        UpdateSelectionState(0, h.MatCode3, 0, h.Depth, depth);
    }
    TPage105Values page;
    page.LevelRecord = Form.CurrentLevelRecord();
    page.Usage = GetMemberCategory(m, FramingOfsId(Form.Building(), braces.front()));
    page.Material = ChgOf(material);
    page.Width = ChgOf(width);
    page.Height = ChgOf(depth);
    TPanelCall call = PanelCallAtCursor(Form, BulkChangeTitle(cOpSuji_ChgA), false);
    call.Mode = cPanelModeModal;
    if (!CommandPanel(Form).ReadPage105(call, page)) {
        release();
        return crNothing;
    }
    for (int32_t i : braces) {
        THagaraRec h = m.Hagara[i];
        const TPanelMember s = NewSection(page, h.MatCode1, h.MatCode2, h.Width, h.MatCode3, h.Depth);
        // The brace's temporary mark goes in the same write as its new section.
        h.Flags = h.Flags & ~kFlagMarked;
        h.MatCode1 = s.Material;
        h.MatCode2 = s.WidthCode;
        h.Width = s.Width;
        h.MatCode3 = s.HeightCode;
        h.Depth = s.Height;
        m.Hagara[i] = h;
    }
    // The walls themselves are not changed by this command; they only lose their marks.
    for (int32_t i : walls) {
        TWallRec w = m.Walls[i];
        w.Flags = w.Flags & ~kFlagMarked;
        m.Walls[i] = w;
    }
    return crModelChanged;
}

// ---- walls ----

uint8_t WallConfirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op) {
    BuildingModel& m = Form.Building();
    std::vector<int32_t> list;
    for (int32_t i = 1; i <= m.Walls.Count(); ++i)
        if (m.Walls[i].Flags & kFlagMarked) list.push_back(i);
    if (list.empty()) return crNothing;
    TSelectionState code, kind, ratio, valid, thickness, fourSided, upper, lower;
    for (int32_t i : list) {
        const TWallRec w = m.Walls[i];
        const double base = m.LevelHeight(w.FloorLo);
        UpdateSelectionState(0, w.Attr65, 0, 0, code);
        UpdateSelectionState(0, w.WallType, 0, 0, kind);
        UpdateSelectionState(1, 0, 0, w.Multiplier, ratio);
        // The byte is reduced to 0 or 1 for the comparison and written back as 0xFF or 0.
        UpdateSelectionState(2, 0, w.Attr11 != 0 ? 1 : 0, 0, valid);
        UpdateSelectionState(1, 0, 0, w.Thickness, thickness);
        UpdateSelectionState(2, 0, (w.Flags & kWallFourSided) != 0 ? 1 : 0, 0, fourSided);
        UpdateSelectionState(1, 0, 0, m.LevelHeight(w.FloorHi) + w.Z2 - base, upper);
        UpdateSelectionState(1, 0, 0, w.Z1, lower);
    }
    TBulkWallValues page;
    page.Layer = Form.CurrentLevelRecord();
    // The group returns with the page and steers the switch in the write loop, so it decides both
    // what is asked and what may be stored.
    page.Group = WallGroup(Op);
    page.Code = ChgOf(code);
    page.ClassOrKind = ChgOf(kind);
    page.Factor = ChgOf(ratio);
    page.FactorValid = ChgOf(valid);
    page.Thickness = ChgOf(thickness);
    page.FourSided = ChgOf(fourSided);
    page.Top = ChgOf(upper);
    page.Bottom = ChgOf(lower);
    TPanelCall call = PanelCallAtCursor(Form, BulkChangeTitle(Op), false);
    call.Mode = cPanelModeModal;
    if (!CommandPanel(Form).ReadPage107(call, page)) {
        for (int32_t i : list) MarkAndDraw(Form, Box, WallOfsId(Form.Building(), i), 0);
        return crNothing;
    }
    for (int32_t i : list) {
        TWallRec w = m.Walls[i];
        w.Flags = w.Flags & ~kFlagMarked;
        // Shared by the groups 0 and 2. The middle group does not call it and takes only the
        // thickness, so its walls keep their ratio whatever the page holds.
        auto ratioAndThickness = [&] {
            if (Given(page.FactorValid)) w.Attr11 = page.FactorValid.Flag ? 0xFF : 0;
            if (Given(page.Factor)) w.Multiplier = page.Factor.Value;
            if (Given(page.Thickness)) w.Thickness = page.Thickness.Value;
        };
        switch (page.Group) {
            case 0:
                if (Given(page.Code)) w.Attr65 = page.Code.Code;
                if (Given(page.ClassOrKind)) w.WallType = static_cast<Byte>(page.ClassOrKind.Code);
                ratioAndThickness();
                if (Given(page.FourSided))
                    w.Flags = page.FourSided.Flag ? (w.Flags | kWallFourSided) : (w.Flags & ~kWallFourSided);
                break;
            case 1: {
                // The kind is stored before the edges are looked at, so a kind newly chosen on the
                // page decides which edges may be written, not the wall's former one.
                if (Given(page.ClassOrKind)) w.WallType = static_cast<Byte>(page.ClassOrKind.Code);
                if (Given(page.Thickness)) w.Thickness = page.Thickness.Value;
                // Only the edges a kind of partial wall has come from the page.
                const Byte k = w.WallType;
                // Kinds 4 and 8 take both edges, 3 and 9 the top only and 2 the bottom only. Kind
                // 7 takes neither, so its heights stay even if the page gives some.
                if (Given(page.Top) && (k == 3 || k == 4 || k == 8 || k == 9)) w.Z2 = page.Top.Value;
                if (Given(page.Bottom) && (k == 2 || k == 4 || k == 8)) w.Z1 = page.Bottom.Value;
                break;
            }
            default: ratioAndThickness(); break;
        }
        m.Walls[i] = w;
    }
    return crModelChanged;
}

// ---- confirm ----

uint8_t Confirm(TEditorServices& Form, TQPaintBox* Box, TOpeType Op, uint8_t Floor) {
    const int i = CodeIndex(Op);
    // Codes outside the block are stopped here, before i is used to index kCodes below.
    if (i < 0 || !IsBuilt(Op)) return crNothing;
    // The commands with their own page or record type leave here. What remains is selected by kind
    // and shares page 105: horizontal and roof members, posts and floor panels.
    if (Op == cOpHiuchi_ChgA) return HiuchiConfirm(Form, Box, Floor);
    if (IsWallCode(Op)) return WallConfirm(Form, Box, Op);
    if (IsFramingCode(Op)) return FramingConfirm(Form, Box, Op);
    if (IsBraceWallCode(Op)) return BraceConfirm(Form, Box);
    if (IsJoistCode(Op)) return JoistConfirm(Form, Box, Op);
    if (Op == cOpSikuC_ChgA) return ConfirmBulkVerticalJoints(Form, kCodes[i].Title);
    if (Op == cOpSikuB_ChgA) return ConfirmBulkHorizontalJoints(Form, kCodes[i].Title);
    const Byte kind = kCodes[i].Kind;
    std::vector<Integer> list;
    Integer level = 0;
    TPage105Values page;
    if (!CollectBulkMemberValues(Form, kCodes[i].Title, kind, list, level, page)) {
        // The list is filled even though the page was cancelled. If nothing was marked it is empty
        // and this does nothing.
        UnmarkAll(Form, Box, list);
        return crNothing;
    }
    if (kind == kKindFloor) {
        // The panels are written without a bolt check, which concerns members with ends only.
        for (Integer id : list) ApplyFloorPanel(Form.Building(), id, page);
        return crModelChanged;
    }
    if (kind == kKindColumn) {
        // Placing renumbers the table: the members are held by address.
        for (Integer id : list) ReplaceColumn(Form.Building(), id, page);
    } else if (kind == kKindTuka) {
        for (Integer id : list) ReplaceStrut(Form.Building(), id, page);
    } else {
        // A new depth places the default bolts at the members' ends from the
        // stored bolt choices, without their dialog.
        for (Integer id : list) {
            TBuzaiInfoRec info{};
            GetMemberInfo(Form.Building(), id, info);
            // Looks for the first member whose depth would really change. With 240 on the page and
            // members of 240 and 210, the first is passed over and the second leads to the check.
            // If no member changes its depth, the bolt settings are not asked at all.
            if (!Given(page.Height) || IsRoofSlopeMember(info.Kind) ||
                EqualEps(StoredDepth(info), page.Height.Value, 1e-4))
                continue;
            // Asked before the first member is written, so a refusal leaves the model as it was
            // and only the marks have to go.
            if (const std::string why = BoltAutoCodeRefusal(std::string(kCodes[i].Title) + "を実行できません");
                !why.empty()) {
                MessageDlg(why, mtError, {mbOK});
                UnmarkAll(Form, Box, list);
                return crNothing;
            }
            // One check is enough, because the answer does not depend on the member; the loop only
            // establishes whether it is needed.
            break;
        }
        for (Integer id : list) ApplyHorizontal(Form.Building(), id, page, level);
    }
    return crModelChanged;
}

}  // namespace

const char* BulkChangeTitle(TOpeType Op) {
    // Codes outside the block give an empty title instead of reading past the table.
    const int i = CodeIndex(Op);
    return i < 0 ? "" : kCodes[i].Title;
}

std::string BulkChangeGuide(TOpeType Op) {
    const int i = CodeIndex(Op);
    if (i < 0) return "";
    // Both joint codes have to return before the general sentence, since their What is null and
    // must not reach the string.
    if (Op == cOpSikuC_ChgA) return "仕口一括変更する縦材(柱・小屋束)を選択して、[入力確定]【囲み、クリック選択】";
    if (Op == cOpSikuB_ChgA)
        return "仕口一括変更する横架材(土台・大引き・梁・母屋・棟木)を選択して、[入力確定]【囲み、クリック選択】";
    return std::string("属性一括変更する") + kCodes[i].What + "を選択して、[入力確定]【囲み、クリック選択】";
}

uint8_t Cmd_BulkAttributeChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                uint8_t Floor, TInpVar& V, uint8_t&) {
    // The whole command is driven by events: title and prompt requests, pointer events that turn
    // into picks, picks that toggle a mark, and the confirm. Between the events the selection
    // lives in the model's marks, and V holds only the last pick. The index is computed first but
    // tested after the two text requests, which can answer for an unknown code by themselves.
    const int i = CodeIndex(Op);
    if (Event == ceTitleRequest) {
        StepTitleText(V) = BulkChangeTitle(Op);
        return crNothing;
    }
    if (Event == cePromptRequest) {
        StepPromptText(V) = BulkChangeGuide(Op);
        return crNothing;
    }
    if (i < 0) return crNothing;
    if (!IsBuilt(Op)) {
        if (Event == ceStart) return RefuseNotAvailable();
        if (Event == ceConfirm) MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        return crNothing;
    }
    const Byte kind = kCodes[i].Kind;
    if (Event >= cePress && Event <= ceRelease) {
        TPoint2D p;
        // Called for press, move and release alike, so that it can follow the drag, although a
        // selection is made at the release only. The answer 1 is handled as a click at p and 5 as
        // a finished box.
        const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
        if (Event != ceRelease || V.Step != 0) return crNothing;
        if (code == 1 && (IsWallCode(Op) || IsBraceWallCode(Op))) {
            TStringList list;
            // Walls are picked by kind as well as by distance, so a click near a wall of another
            // group does not select it. The result is a table row, as the step for walls expects.
            const Integer found = FindNearest_Walls(Form.Building(), p, Floor, WallKindsOf(Op), Form.PickDistance(),
                                                    &list, {0, 0}, {0, 0}, 1);
            return PostPickOrOfferCandidates(Form, found, list, Target(V), false);
        }
        if (code == 1 && IsJoistCode(Op)) {
            const Integer found = Op == cOpJist_ChgA
                                      ? FindNearest_Joists(Form.Building(), p, Floor, {}, Form.PickDistance())
                                      : FindNearest_JoistLedgers(Form.Building(), p, Floor, Form.PickDistance());
            // These pickers return one row and no list of candidates, so there is nothing to
            // choose from and the pick goes straight on as an event. A miss leaves the slot and
            // the marks alone.
            if (found >= 1) {
                Target(V) = found;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        }
        if (code == 1 && IsFramingCode(Op)) {
            TStringList list;
            const Integer found =
                FindNearest_HagaraListed(Form.Building(), p, FramingKindsOf(Op), list, Form.PickDistance());
            return PostPickOrOfferCandidates(Form, found, list, Target(V), false);
        }
        if (code == 1 && Op == cOpSikuC_ChgA) return ClickSelectPosts(Form, p, V);
        if (code == 1 && Op == cOpFlpl_ChgA) {
            // A floor panel is found by row, and ceIndexPicked turns the row into an address.
            const Integer found = FindFloorAt(Form.Building(), p, 0, Floor, Form.PickDistance(), 0);
            if (found >= 1) {
                Target(V) = found;
                Form.PostCommandEvent(ceIndexPicked);
            }
            return crNothing;
        }
        if (code == 1 && Op == cOpSikuB_ChgA) {
            // The click decides which end: keep it for a choice from the menu.
            V.Pt1 = p;
            TStringList list;
            Byte end = 0;
            // The five kinds are those of IsHorizontal, which checks the pick again in the next
            // step.
            const std::vector<Byte> kinds{kKindSill, kKindSleeper, kKindBeam, kKindMoya, kKindMunagi};
            const Integer found =
                PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), kinds, end, &list, nullptr, false);
            return PostPickOrOfferCandidates(Form, found, list, Target(V), false);
        }
        // The remaining codes all pick by the single kind of their row in kCodes.
        if (code == 1) return ClickSelect(Form, p, kind, V);
        if (code == 5) BoxSelect(Form, Box, Op, kind, Floor);
        return crNothing;
    }
    switch (Event) {
        case ceCandidatePicked:
            if (V.Step != 0) return crNothing;
            // The chosen candidate takes the same way as a direct hit, so the checks and the
            // toggling exist only once.
            Target(V) = StepPickedCandidate(V);
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            if (IsJoistCode(Op)) {
                const int32_t k = Target(V);
                if (k < 1 || k > JoistCount(Form.Building(), Op)) return crNothing;
                // Repeats the filter of the box selection, so that a click cannot mark a row of
                // another kind either.
                if (Op == cOpJist_ChgA && JoistKindOf(Form.Building(), k) != kKindJoist) return crNothing;
                const Integer id = JoistOfsId(Form.Building(), Op, k);
                // A click toggles: a second click on a marked element takes it out of the
                // selection again.
                MarkAndDraw(Form, Box, id, IsElementMarked(Form.Building(), id) == 1 ? 0 : 1);
                return crNothing;
            }
            if (IsFramingCode(Op)) {
                const int32_t h = Target(V);
                if (h < 1 || h > Form.Building().Hagara.Count()) return crNothing;
                const bool marked = (Form.Building().Hagara[h].Flags & kFlagMarked) != 0;
                MarkAndDraw(Form, Box, FramingOfsId(Form.Building(), h), marked ? 0 : 1);
                return crNothing;
            }
            if (IsWallCode(Op) || IsBraceWallCode(Op)) {
                const int32_t w = Target(V);
                if (w < 1 || w > Form.Building().Walls.Count()) return crNothing;
                // A wall without a brace is refused before it is marked. The clean-up after a box
                // selection relies on this when it leaves other marks standing.
                if (IsBraceWallCode(Op) && !(Form.Building().Walls[w].Flags & kWallBraceBits)) return crNothing;
                const bool marked = (Form.Building().Walls[w].Flags & kFlagMarked) != 0;
                MarkAndDraw(Form, Box, WallOfsId(Form.Building(), w), marked ? 0 : 1);
                return crNothing;
            }
            if (Op == cOpFlpl_ChgA) {
                const int32_t k = Target(V);
                if (k < 1 || k > Form.Building().Floors.Count()) return crNothing;
                const Integer id = OfsBaseValue(kBaseFloor) + Form.Building().Floors[k].ID;
                MarkAndDraw(Form, Box, id, Form.Building().Floors[k].Mark == 1 ? 0 : 1);
                return crNothing;
            }
            if (Op == cOpSikuB_ChgA) {
                const Integer id = Target(V);
                if (id < 1 || !IsHorizontal(GetMemberKind(Form.Building(), id))) return crNothing;
                // The click point kept in V.Pt1 tells which end is meant. The member's own mark
                // follows from the answer, so it can stay on after one end has been released. This
                // is the only pick that asks for a redraw.
                MarkAndDraw(Form, Box, id, ToggleHorizontalEndMark(Form.Building(), id, V.Pt1) ? 1 : 0);
                return crRedraw;
            }
            const Integer id = Target(V);
            const Byte got = id < 1 ? 0 : GetMemberKind(Form.Building(), id);
            // The joint command for posts has one kind in its row but accepts columns and struts,
            // so both are let through here next to the normal comparison.
            const bool post = Op == cOpSikuC_ChgA && (got == kKindColumn || got == kKindTuka);
            // The slot is checked before use, because it may hold an address whose element is of
            // another kind; such a pick changes nothing.
            if (id < 1 || (got != kind && !post)) return crNothing;
            MarkAndDraw(Form, Box, id, IsElementMarked(Form.Building(), id) == 1 ? 0 : 1);
            return crNothing;
        }
        case ceConfirm: return Confirm(Form, Box, Op, Floor);
        default: return crNothing;
    }
}
