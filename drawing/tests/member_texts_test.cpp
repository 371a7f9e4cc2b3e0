#include "drawing/texts/member_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "drawing/params/draw_params.h"
#include "geometry/tolerance.h"
#include "model/access/element_table_visitor.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/recording_canvas.h"

namespace member_texts_test {

namespace {

constexpr double kPi = static_cast<double>(cPi);

struct TTypesFixture : ::testing::Test {
    std::map<int, std::string> Types;
    void SetUp() override {
        SetDrawingTypeLookup([this](int32_t n, std::string& text) {
            auto it = Types.find(n);
            if (it == Types.end()) return false;
            text = it->second;
            return true;
        });
    }
    void TearDown() override { SetDrawingTypeLookup(nullptr); }

    // A text item: size 2, offsets 3 and 4 (paper units), type 7, mode M.
    static TDrawPtnParam Item(int32_t Mode) {
        TDrawPtnParam p;
        p.Visible = true;
        p.Values = {1, 2, 2, 3, 7, Mode, 0, 4};
        return p;
    }
};

TEST_F(TTypesFixture, TemplateExpansionFillsEveryPlaceholder) {
    Types[7] = "0,\"%W%x%H%%CM%%面積%%CR%%WNAME%\",2";
    TDrawSize v;
    v.Texts[0] = "105";
    v.Texts[1] = "240";
    v.Texts[4] = "梁";    // field 5
    v.Texts[5] = "12.5";  // field 6
    int32_t align = -5, frame = -5;
    std::string text;
    ASSERT_TRUE(ExpandDrawingType(7, v, align, text, frame));
    EXPECT_EQ(align, 1);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(text, "105x240,12.5\r\n梁");
    EXPECT_FALSE(ExpandDrawingType(8, v, align, text, frame));
}

// Fields counted from 1 in record order: 1 W, 2 H, 4 下げ量, 5 WNAME, 6 面積,
// 7 壁倍率, 8 分子, 9 分母, 31 倍率.
TEST_F(TTypesFixture, EveryMacroTakesItsOwnFieldOfTheRecord) {
    TDrawSize v;
    for (size_t i = 0; i < v.Texts.size(); ++i) v.Texts[i] = "<" + std::to_string(i + 1) + ">";
    v.Texts[0] = "105";
    v.Texts[1] = "240";
    struct {
        const char* Value;
        const char* Expanded;
    } cases[] = {
        {"%W%×%H%", "105×240"},
        {"%壁倍率%/%倍率%", "<7>/<31>"},
        {"%倍率%/%壁倍率%/%壁倍率46条%", "<31>/<7>/<28>"},
        {"%下げ量%/%WNAME%/%面積%/%分子%/%分母%", "<4>/<5>/<6>/<8>/<9>"},
        {"%化粧%%加工材番3%%T%%FL高さ%", "<10><13><36><35>"},
    };
    for (const auto& c : cases) {
        Types[3] = std::string("1,") + c.Value + ",0";
        int32_t align = 0, frame = -1;
        std::string text;
        ASSERT_TRUE(ExpandDrawingType(3, v, align, text, frame)) << c.Value;
        EXPECT_EQ(text, c.Expanded) << c.Value;
        EXPECT_EQ(align, 2);
        EXPECT_EQ(frame, 0);
    }
}

TEST_F(TTypesFixture, UnregisteredTypeOrEmptyTextDrawsNothing) {
    TRecordingCanvas canvas;
    TDrawSize v;
    TPoint2D used{1, 1}, e1{2, 2}, e2{3, 3};
    bool leader = false;
    EXPECT_FALSE(DrawMemberLabel(canvas, nullptr, clRed, 100, Item(0), {0, 0}, 0, v, used, e1, e2, leader, true, false,
                                 {}, 5, false));
    Types[7] = "0,%W%,0";
    EXPECT_FALSE(DrawMemberLabel(canvas, nullptr, clRed, 100, Item(0), {0, 0}, 0, v, used, e1, e2, leader, true, false,
                                 {}, 5, false));
    EXPECT_TRUE(canvas.Calls.empty());
    EXPECT_EQ(e1.X, 2);
    EXPECT_EQ(e2.X, 3);
}

TEST_F(TTypesFixture, LineBreaksSplitOnlyWithALineAlignment) {
    TDrawSize v;
    v.Texts[0] = "A";
    v.Texts[1] = "B";
    TPoint2D used, e1, e2;
    bool leader;
    Types[7] = "0,%W%%CR%%H%,0";
    TRecordingCanvas two;
    ASSERT_TRUE(DrawMemberLabel(two, nullptr, clRed, 100, Item(0), {0, 0}, 0, v, used, e1, e2, leader, true, false, {},
                                5, false));
    EXPECT_EQ(two.Count("TextOut"), 2);
    Types[7] = "-1,%W%%CR%%H%,0";
    TRecordingCanvas one;
    ASSERT_TRUE(DrawMemberLabel(one, nullptr, clRed, 100, Item(0), {0, 0}, 0, v, used, e1, e2, leader, true, false, {},
                                5, false));
    EXPECT_EQ(one.Count("TextOut"), 1);
    EXPECT_FALSE(leader);
}

TEST_F(TTypesFixture, LevelLeaderRunsFromTheBaseToTheNearerUnderlineEnd) {
    Types[7] = "0,AB,0";
    gDrawScale = 100;
    TDrawSize v;
    TPoint2D used, e1, e2;
    bool leader = false;
    TRecordingCanvas canvas;
    // Given text point to the left of Q: the leader meets the underline at its right end.
    ASSERT_TRUE(DrawMemberLabel(canvas, nullptr, clRed, 100, Item(2), {1000, 0}, 0, v, used, e1, e2, leader, true,
                                true, TPoint2D{0, 500}, 5, false));
    EXPECT_TRUE(leader);
    EXPECT_EQ(used.X, 1000);
    auto texts = canvas.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    // Alignment 3 (bottom-left on the point): a 200 x 200 block above (0, 500).
    EXPECT_EQ(texts[0].Args[0], 0);
    EXPECT_EQ(texts[0].Args[1], 700);
    EXPECT_EQ(e1.X, 0);
    EXPECT_EQ(e1.Y, 500);
    EXPECT_EQ(e2.X, 200);
    auto lines = canvas.CallsOf("Line");
    ASSERT_EQ(lines.size(), 2u);
    // Q = Base + offset 2 x the drawing scale along +X = (1400, 0).
    EXPECT_EQ(lines[0].Args, (std::vector<double>{1400, 0, 200, 500}));
    EXPECT_EQ(lines[1].Args, (std::vector<double>{0, 500, 200, 500}));
    EXPECT_EQ(lines[0].PenColor, clRed);
    EXPECT_EQ(lines[0].PenWidth, 2);
    gDrawScale = 10000;
}

TEST(MemberTexts, AxisRuleTurnsRightToLeftMembers) {
    TPoint2D base;
    double angle = -1;
    MemberTextAxisBase({1000, 0}, {0, 0}, 1, false, base, angle);
    EXPECT_NEAR(angle, 0, 1e-12);
    EXPECT_EQ(base.X, 0);  // S' after the exchange
    MemberTextAxisBase({1000, 0}, {0, 0}, 2, false, base, angle);
    EXPECT_EQ(base.X, 1000);
    MemberTextAxisBase({0, 0}, {0, 1000}, 0, false, base, angle);
    EXPECT_NEAR(angle, kPi / 2, 1e-12);
    EXPECT_EQ(base.Y, 500);
    // The second form already turns a member pointing up-left.
    MemberTextAxisBase({0, 0}, {-1000, 1000}, 1, true, base, angle);
    EXPECT_NEAR(angle, -kPi / 4, 1e-12);
    EXPECT_EQ(base.X, -1000);
    MemberTextAxisBase({0, 0}, {-1000, 1000}, 1, false, base, angle);
    EXPECT_NEAR(angle, 3 * kPi / 4, 1e-12);
}

TEST(MemberTexts, MarkedTextBaselineFollowsTheSide) {
    TRecordingCanvas canvas;
    TPoint2D l, r;
    DrawMarkedText(canvas, "ABCD", clGreen, 10, 2, {100, 100}, 0, -1, 1, l, r, true, "ＭＳ ゴシック");
    auto t = canvas.CallsOf("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Align, 9);  // ends at the point, stands on it
    EXPECT_EQ(t[0].Args[3], 20);
    EXPECT_EQ(t[0].FontName, "ＭＳ ゴシック");
    EXPECT_EQ(canvas.Font.Name(), TFont().Name());  // restored
    // H = 20, four bytes: the baseline runs 40 to the left of the point.
    EXPECT_EQ(l.X, 60);
    EXPECT_EQ(l.Y, 100);
    EXPECT_EQ(r.X, 100);
    EXPECT_EQ(r.Y, 100);
}

// The baseline's ends turn with the text about its point: worked by hand
// for a text of four bytes at H = 20 (80 wide, 20 high), on each side.
TEST(MemberTexts, MarkedTextBaselineTurnsWithTheText) {
    struct TCase {
        double Angle;
        int32_t HorzSide, VertSide;
        TPoint2D Left, Right;
    };
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    const TCase cases[] = {
        {0, 1, 1, {100, 100}, {140, 100}},
        {0, 0, -1, {80, 80}, {120, 80}},
        {kPi / 2, 1, 1, {100, 100}, {100, 140}},
        {kPi / 2, -1, -1, {120, 60}, {120, 100}},
        {-kPi / 2, 0, 0, {90, 120}, {90, 80}},
        {kPi, 1, -1, {100, 120}, {60, 120}},
        // Left end at (0, 0) and right end at (40, 0) from the point, turned by 30 degrees.
        {kPi / 6, 1, 1, {100, 100}, {100 + 40 * c30, 100 + 40 * s30}},
    };
    for (const TCase& k : cases) {
        TRecordingCanvas canvas;
        TPoint2D l, r;
        DrawMarkedText(canvas, "ABCD", clGreen, 10, 2, {100, 100}, k.Angle, k.HorzSide, k.VertSide, l, r, true, "");
        EXPECT_NEAR(l.X, k.Left.X, 1e-9) << k.Angle << " " << k.HorzSide << " " << k.VertSide;
        EXPECT_NEAR(l.Y, k.Left.Y, 1e-9) << k.Angle << " " << k.HorzSide << " " << k.VertSide;
        EXPECT_NEAR(r.X, k.Right.X, 1e-9) << k.Angle << " " << k.HorzSide << " " << k.VertSide;
        EXPECT_NEAR(r.Y, k.Right.Y, 1e-9) << k.Angle << " " << k.HorzSide << " " << k.VertSide;
    }
}

}  // namespace

namespace {

struct TByOfsIDFixture : TTypesFixture {
    TScopedModel M;
    std::map<int, TDrawPtnParam> Items;
    const BuildingModel* Asked = nullptr;  // the building the label text was asked of
    void SetUp() override {
        TTypesFixture::SetUp();
        Types[7] = "0,%W%,0";
        SetMemberTextSources(TMemberTextSources{[this](int32_t n, TDrawPtnParam& item) {
                                                    auto it = Items.find(n);
                                                    if (it == Items.end()) return false;
                                                    item = it->second;
                                                    return true;
                                                },
                                                [this](const BuildingModel& Building, Integer, TDrawSize& v) {
                                                    Asked = &Building;
                                                    v.Texts[0] = "W1";
                                                    return true;
                                                }});
        TBeamRec beam{};
        beam.ID = 1;
        beam.Floor = 2;
        beam.Line = {{1000, 0}, {0, 0}};  // drawn from right to left
        M->Beams.Append(beam);
    }
    void TearDown() override {
        SetMemberTextSources({});
        TTypesFixture::TearDown();
    }
};

TEST_F(TByOfsIDFixture, BeamTextStandsOnItsUprightAxis) {
    TDrawPtnParam item = Item(0);
    item.Values[3] = 0;
    item.Values[7] = 0;
    item.Values[6] = 1;  // anchor choice: the start of the axis
    Items[31] = item;
    TRecordingCanvas canvas;
    TPoint2D base, e1, e2;
    bool leader = true;
    ASSERT_TRUE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 0, 31, 2000001, base, e1, e2, leader, true));
    EXPECT_FALSE(leader);
    EXPECT_EQ(base.X, 0);  // S' after turning the right-to-left beam
    auto t = canvas.CallsOf("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text, "W1");
    EXPECT_NEAR(t[0].Args[2], 0, 1e-12);

    Items[31].Visible = false;
    EXPECT_FALSE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 0, 31, 2000001, base, e1, e2, leader, true));
}

// A building drawn that is not the open one gives its own values to the label.
TEST_F(TByOfsIDFixture, LabelTextIsAskedOfTheBuildingDrawn) {
    Items[31] = Item(0);
    BuildingModel drawn;
    TBeamRec beam{};
    beam.ID = 1;
    beam.Floor = 2;
    beam.Line = {{0, 0}, {1000, 0}};
    drawn.Beams.Append(beam);
    TRecordingCanvas canvas;
    TPoint2D base, e1, e2;
    bool leader;
    ASSERT_TRUE(DrawMemberTextByOfsID(drawn, canvas, nullptr, clRed, 1, 0, 31, 2000001, base, e1, e2, leader, true));
    EXPECT_EQ(Asked, &drawn);
    EXPECT_EQ(canvas.Count("TextOut"), 1);
}

TEST_F(TByOfsIDFixture, MovedTextsAndUnservedKinds) {
    Items[31] = Item(0);
    TDrawPosi hidden;
    hidden.Element = 2000001;
    hidden.Storey = 2;
    hidden.LabelNumber = 4;
    hidden.Shown = 0;
    M->Lists.DrawPosi.Add(hidden);
    TRecordingCanvas canvas;
    TPoint2D base, e1, e2;
    bool leader;
    EXPECT_TRUE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 4, 31, 2000001, base, e1, e2, leader, true));
    EXPECT_TRUE(canvas.Calls.empty());
    // Another slot is not moved.
    EXPECT_TRUE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 5, 31, 2000001, base, e1, e2, leader, true));
    EXPECT_EQ(canvas.Count("TextOut"), 1);
    // A roof framing member is not served yet; an address of no text kind is.
    EXPECT_FALSE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 5, 31, 3000001, base, e1, e2, leader, true));
    EXPECT_TRUE(DrawMemberTextByOfsID(Model(), canvas, nullptr, clRed, 1, 5, 31, 45000001, base, e1, e2, leader, true));
    EXPECT_EQ(canvas.Count("TextOut"), 1);
}

// The storey a text stands on, by the kind of its member: the storey field of
// the record (the low one of a wall or post, the level of an opening), the
// first storey for sills and sleepers, none for a foundation post.
TEST(MemberTexts, StoreyOfEachServedKind) {
    const struct {
        int base;
        int storey;
    } cases[] = {{kBaseSill, 1},         {kBaseSleeper, 1}, {kBaseBeam, 2},    {kBaseJoist, 2},
                 {kBaseJoistLedger, 2},  {kBaseWall, 3},    {kBaseOpening, 4}, {kBaseColumn, 3},
                 {kBaseKisoTuka, 0},     {kBaseFloor, 2}};
    for (const auto& c : cases) {
        TScopedModel m;
        VisitElementTable(*m, c.base, [&](auto& t) {
            int32_t i = t.Append();
            auto r = t[i];
            if constexpr (requires { r.ID; }) r.ID = 7;
            if constexpr (requires { r.Floor; }) r.Floor = 2;
            if constexpr (requires { r.FloorLo; }) {
                r.FloorLo = 3;
                r.FloorHi = 5;
            }
            if constexpr (requires { r.Level; }) r.Level = 4;
            if constexpr (requires { r.Line; }) r.Line = TSegment2D{{0, 0}, {1000, 0}};
            if constexpr (requires { r.P1; }) {
                r.P1 = TPoint2D{0, 0};
                r.P2 = TPoint2D{1000, 0};
            }
            t[i] = r;
        });
        Byte storey = 99;
        ASSERT_TRUE(MemberTextStorey(Model(), OfsAddress(c.base, 7), storey)) << c.base;
        EXPECT_EQ(+storey, c.storey) << c.base;
    }
}

}  // namespace

}  // namespace member_texts_test
