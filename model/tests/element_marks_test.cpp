/*
 * Checks the colour, marks, drawing styles and rectangle selection of plan elements. TDrawContext
 * registers a fake drawing service for its lifetime, and the fake logs the requests that marking
 * and selecting send to it. Tests can thus check both the stored mark and whether a redraw
 * followed, since elements that are not displayed are marked without one. The members come from
 * TTwoBayModel, addressed through its arrays such as f.Beam or read by position in f.M.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/ex_canvas.h"
#include "model/picking/element_marks.h"
#include "model/picking/rect_select.h"
#include "model/tables/element_bases.h"
#include "model/tests/two_bay_fixture.h"

namespace {

// Records every plan drawing call; colours are 1000 + entry.
class TFakeDrawing : public IModelPlanDrawing {
public:
    struct TCall {
        int base;
        Integer n;
    };
    // Wall braces are logged apart from these because their call carries just the wall's position
    // and no base.
    std::vector<TCall> Calls;
    std::vector<Integer> Braces;
    void DrawPlanRecord(int base, Integer n, TExCanvas&, const TDrawParam&) override { Calls.push_back({base, n}); }
    void DrawPlanWallBrace(Integer w, TExCanvas&, const TDrawParam&) override { Braces.push_back(w); }
    void DimensionSegments(const TDrawParam&, int32_t, TList_Line3D&) override {}
    // Every result stays traceable to its entry and differs from black, which is 0.
    TColor DrawColor(int entry) override { return 1000 + entry; }
};

// Stand-ins: the services only pass these on.
struct TDrawContext {
    TFakeDrawing Drawing;
    // The fake leaves canvas and parameters unused, so the two pointers need no more than a
    // non-null address.
    alignas(8) unsigned char ParamBytes[8] = {};
    const TDrawParam* Params = reinterpret_cast<const TDrawParam*>(ParamBytes);
    TExCanvas* Canvas = reinterpret_cast<TExCanvas*>(ParamBytes);
    TDrawContext() { SetModelPlanDrawing(&Drawing); }
    ~TDrawContext() { SetModelPlanDrawing(nullptr); }
};

}  // namespace

TEST(MemberColor, RuleOrder) {
    TDrawContext d;
    // Rows with two conditions fix which one wins: mark 1 together with 2097152 gives 7 and not
    // 189. Other rows show that the entry matters too: 65536 counts as selected for entry 14 but
    // not for 15, and mark 2 gives 8 for entry 64, 13 for 156 and no change for 56.
    struct {
        const char* what;
        Byte entry, black, mark;
        Cardinal flags;
        bool common, unmachined;
        int expect;  // entry, -1 black
    } cases[] = {
        {"black wins", 56, 1, 1, 2, false, false, -1},
        {"selected", 56, 0, 1, 0, false, false, 7},
        {"flags mark", 56, 0, 0, 2, false, false, 7},
        {"selection beats dummy", 56, 0, 1, 2097152, false, false, 7},
        {"numbering entry with 65536", 14, 0, 0, 65536, false, false, 7},
        {"65536 elsewhere", 15, 0, 0, 65536, false, false, 15},
        {"dummy", 56, 0, 0, 2097152, false, false, 189},
        {"unmachined shown", 56, 0, 0, 128, false, true, 190},
        {"unmachined hidden", 56, 0, 0, 128, false, false, 56},
        {"sleeper mark 2", 64, 0, 2, 0, false, false, 8},
        {"roof panel mark 2", 156, 0, 2, 0, false, false, 13},
        {"other mark 2", 56, 0, 2, 0, false, false, 56},
        {"warning", 56, 0, 0, 32768, false, false, 13},
        {"load flow keeps its entry", 28, 0, 0, 32768, false, false, 28},
        {"hardware lock", 56, 0, 0, 64, false, false, 188},
        {"common", 56, 0, 0, 268435456, false, false, 33},
        {"common in own colour", 56, 0, 0, 268435456, true, false, 56},
    };
    for (const auto& c : cases) {
        TColor col = MemberColor(c.entry, c.black, c.mark, c.flags, c.common, c.unmachined);
        // A black result is the plain colour 0 and does not go through DrawColor, so 1000 is not
        // added.
        EXPECT_EQ(col, c.expect < 0 ? 0 : 1000 + c.expect) << c.what;
    }
    // The form without the last two switches treats flag 128 like the hidden row above: entry 56
    // keeps its own colour.
    EXPECT_EQ(MemberColorDefault(56, 0, 0, 128), 1056);
}

TEST(ElementMarks, MarkBytesFlagMarksAndRedraw) {
    TTwoBayModel f;
    TDrawContext d;
    MarkElement(Model(), true, f.Beam[0], 2, d.Params, d.Canvas);
    // The plus sign turns the Byte into an int, so that a failure prints a number and not a
    // character.
    EXPECT_EQ(+f.M->Beams[1].Mark, 2);
    ASSERT_EQ(d.Drawing.Calls.size(), 1u);
    EXPECT_EQ(d.Drawing.Calls[0].base, 2);

    TWallRec w{};
    w.P1 = {0, 0};
    w.P2 = {182000, 0};
    w.Thickness = 12000;
    int32_t wi = AddWall(Model(), w, 0, false, {});
    // Set beforehand, so the check can tell that asking for mark 2 clears the bit and does not
    // merely leave it unset.
    f.M->Walls[wi].Flags = f.M->Walls[wi].Flags | kFlagMarked;
    MarkElementOfIndex(Model(), true, OfsBaseValue(kBaseWall) + wi, 2, d.Params, d.Canvas);
    EXPECT_EQ(f.M->Walls[wi].Flags & kFlagMarked, 0u) << "a flags-word mark knows only 1";
    EXPECT_EQ(d.Drawing.Calls.size(), 1u) << "the wall is not displayed: no redraw";

    MarkElement(Model(), true, OfsBaseValue(kBaseBeam) + 999, 1, d.Params, d.Canvas);
    EXPECT_EQ(d.Drawing.Calls.size(), 1u) << "no such element";
    // Column 1 gets its mark, but the number of drawing calls must stay at 1.
    MarkElementNoRedraw(Model(), f.Col[0], 1);
    EXPECT_EQ(+f.M->Columns[1].Mark, 1);
    EXPECT_EQ(d.Drawing.Calls.size(), 1u);
}

TEST(ElementMarks, EndMarksAndBraceRedraw) {
    TTwoBayModel f;
    TDrawContext d;
    // The last argument picks the end: 0 is bit 4 and 1 is bit 8, together the mask 12. Marking
    // the second end keeps the first (4, then 12), and -1 clears just the chosen end, leaving 8.
    SetMemberEndMark(Model(), false, 1, f.Beam[1], d.Params, d.Canvas, 0);
    EXPECT_EQ(f.M->Beams[2].Flags & 12u, 4u);
    SetMemberEndMark(Model(), false, 1, f.Beam[1], d.Params, d.Canvas, 1);
    EXPECT_EQ(f.M->Beams[2].Flags & 12u, 12u);
    SetMemberEndMarkNoRedraw(Model(), -1, f.Beam[1], 0);
    EXPECT_EQ(f.M->Beams[2].Flags & 12u, 8u);

    // A wall brace is drawn with its wall; without the wall nothing is drawn.
    THagaraRec h{};
    h.FrameKind = 7;
    h.WallID = 77;
    int32_t hi = AddHagara(Model(), h, false, false, false, false);
    // Marked as displayed by hand, so that the missing wall is the one reason left for drawing
    // nothing.
    f.M->Hagara[hi].Flags = f.M->Hagara[hi].Flags | kFlagDisplayed;
    DrawDisplayedElement(Model(), OfsBaseValue(kBaseHagara) + hi, d.Canvas, d.Params);
    EXPECT_TRUE(d.Drawing.Braces.empty() && d.Drawing.Calls.empty());
    TWallRec w{};
    w.P2 = {91000, 0};
    int32_t wi = AddWall(Model(), w, 0, false, {});
    // The brace refers to its wall by identifier, but the drawing service receives the wall's
    // table position wi.
    f.M->Hagara[hi].WallID = f.M->Walls[wi].ID;
    DrawDisplayedElement(Model(), OfsBaseValue(kBaseHagara) + hi, d.Canvas, d.Params);
    ASSERT_EQ(d.Drawing.Braces.size(), 1u);
    EXPECT_EQ(d.Drawing.Braces[0], wi);
}

TEST(ElementMarks, StylesByAddress) {
    TTwoBayModel f;
    Byte e = 0;
    int16_t a = 0, b = 0;
    // The second argument chooses between two style pairs for the same element; the sill has 36
    // and 214 under 0, and 318 and 407 under 1.
    MemberStyleByOfsID(Model(), 0, f.Sill, e, a, b);
    EXPECT_EQ(+e, 63);
    EXPECT_EQ(a, 36);
    EXPECT_EQ(b, 214);
    MemberStyleByOfsID(Model(), 1, f.Sill, e, a, b);
    EXPECT_EQ(a, 318);
    EXPECT_EQ(b, 407);
    f.M->Beams[1].BeamType = 6;
    MemberStyleByOfsID(Model(), 1, f.Beam[0], e, a, b);
    EXPECT_EQ(+e, 60);
    EXPECT_EQ(a, 315);
    EXPECT_EQ(b, 0);
    // Column types follow (h, h + 181) with h = 13 + type from type 2 on.
    struct {
        Byte type;
        int entry, a;
    } cols[] = {{0, 41, 13}, {1, 42, 14}, {2, 43, 15}, {3, 44, 16}, {4, 46, 17}, {12, 54, 25}, {13, 42, 14}};
    for (const auto& c : cols) {
        f.M->Columns[1].ColmType = c.type;
        MemberStyleByOfsID(Model(), 0, f.Col[0], e, a, b);
        EXPECT_EQ(+e, c.entry) << +c.type;
        EXPECT_EQ(a, c.a) << +c.type;
        EXPECT_EQ(b, c.a + 181) << +c.type;
        MemberStyleByOfsID(Model(), 1, f.Col[0], e, a, b);
        // The other pair is a fixed distance away: type 4 has 17 and 198 under 0, and 17 + 285 =
        // 302 and 17 + 374 = 391 under 1.
        EXPECT_EQ(a, c.a + 285);
        EXPECT_EQ(b, c.a + 374);
    }
    // Values that none of the expected results above use, so an output that was not written can be
    // recognised.
    e = 99, a = b = 7;
    MemberStyleByOfsID(Model(), 0, 45000001, e, a, b);
    EXPECT_EQ(+e, 99) << "no listed table: nothing written";
    EXPECT_EQ(a, 7);
}

TEST(RectSelect, MarksWhatTheRectangleMeets) {
    TTwoBayModel f;
    TDrawContext d;
    const TElementKindSet kinds{1, 2, 3, 15, 17, 18, 19, 20, 21, 88, 89};
    // Wholly inside column 2's footprint and the sill's plan.
    SelectElementsInRect(Model(), kinds, {181000, -1000}, {183000, 1000}, d.Params, d.Canvas);
    EXPECT_EQ(+f.M->Columns[2].Mark, 1);
    EXPECT_EQ(+f.M->Sills[1].Mark, 1);
    EXPECT_EQ(+f.M->Columns[1].Mark, 0);
    EXPECT_EQ(+f.M->Beams[1].Mark, 0);
    EXPECT_EQ(d.Drawing.Calls.size(), 2u);

    // Given the other way round: the same members; the column is marked
    // already and is not redrawn, the sill is marked and drawn again.
    d.Drawing.Calls.clear();
    // The corners come in falling order, so the selection has to sort them itself before
    // comparing.
    SelectElementsInRect(Model(), kinds, {183000, 1000}, {181000, -1000}, d.Params, d.Canvas);
    ASSERT_EQ(d.Drawing.Calls.size(), 1u);
    EXPECT_EQ(d.Drawing.Calls[0].base, 0);

    // Crossing beam 1 and the joist's upper end.
    SelectElementsInRect(Model(), kinds, {80000, 170000}, {100000, 190000}, d.Params, d.Canvas);
    EXPECT_EQ(+f.M->Beams[1].Mark, 1);
    EXPECT_EQ(+f.M->Joists[1].Mark, 0) << "joists are not a kind of this selection";
    EXPECT_EQ(+f.M->Beams[2].Mark, 0);

    // Not drawn: never selected.
    f.M->Beams[2].Flags = f.M->Beams[2].Flags & ~kFlagDisplayed;
    SelectElementsInRect(Model(), kinds, {200000, 170000}, {300000, 190000}, d.Params, d.Canvas);
    EXPECT_EQ(+f.M->Beams[2].Mark, 0);
}

TEST(RectSelect, ZeroWidthMemberAlongAnEdge) {
    TTwoBayModel f;
    // Without width the sill's footprint shrinks to a line, and lying on the rectangle's edge does
    // not count as meeting it.
    f.M->Sills[1].Width = 0;
    // The sill runs along the rectangle's lower side with both ends beyond it.
    SelectElementsInRect(Model(), {88}, {100000, 0}, {200000, 50000}, nullptr, nullptr);
    EXPECT_EQ(+f.M->Sills[1].Mark, 0);
    // With an end strictly inside it is selected.
    SelectElementsInRect(Model(), {88}, {-10000, -10000}, {10000, 10000}, nullptr, nullptr);
    EXPECT_EQ(+f.M->Sills[1].Mark, 1);
}
