// Layout numbers of floor and roof panels through the command harness.

#include "commands/areas/panel_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/panels/panel_member_values.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/harness/command_harness.h"

namespace panel_numbering_test {

namespace {

// Numbers are kept as text in each element's name, and the tests compare those names after
// scripted clicks. A test fills the harness's model, queues the number page's value and the answer
// to the overlap question, starts the operation and clicks on elements. The queues have to be
// filled before the click that uses them up. A new number is one more than the greatest in the
// same scope, such as a storey or a kind, and a number already in use makes the others move up if
// the answer is yes. Plan coordinates are hundredths of a millimetre, hence the factor of 100.
constexpr double kMm = 100;

// The scripted dialogs live outside the fixture, so they are reset both before and after a test;
// an answer left over would otherwise reach the next one. Grid division 0 keeps clicks on the
// exact points given.
class PanelNumbering : public ::testing::Test {
protected:
    PanelNumbering() {
        H.Core.SetGridDivision(0);
        ScriptedDialogs().Reset();
    }
    ~PanelNumbering() override { ScriptedDialogs().Reset(); }

    // A 910 x 910 panel with its lower-left corner at (x, y) mm.
    int32_t AddPanel(double X, double Y, const std::string& Name, uint8_t Storey = 1) {
        auto& t = H.Model->Floors;
        const int32_t k = t.Append();
        TFlplRec& p = t[k];
        p.Flags = kFlagDisplayed;
        p.Floor = Storey;
        p.FloorNo = Storey;
        p.Layout1 = {X * kMm, Y * kMm};
        p.Layout2 = {(X + 910) * kMm, (Y + 910) * kMm};
        p.Name.set(Name);
        TFlplShapeRec& s = t.Par(k);
        const TPoint2D ring[5] = {{X * kMm, Y * kMm},
                                  {(X + 910) * kMm, Y * kMm},
                                  {(X + 910) * kMm, (Y + 910) * kMm},
                                  {X * kMm, (Y + 910) * kMm},
                                  {X * kMm, Y * kMm}};
        // The ring is stored closed and the closing point is counted here, unlike the roof panels
        // and areas below, which store five points but count 4.
        s.PointCount = 5;
        for (size_t j = 0; j < 5; ++j) s.Outline.set(j, ring[j]);
        return k;
    }
    // The centre of panel k.
    TPoint2D Centre(int32_t K) {
        // The result is in plan units and can go straight to Click: the panel at x = 910 mm spans
        // 91000 to 182000, so its centre is 136500.
        const TFlplRec p = H.Model->Floors[K];
        const TPoint2D a = p.Layout1, b = p.Layout2;
        return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    }
    // The names come in table order, from index 1, and over all storeys, so a comparison also
    // shows that the other panels were left as expected.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= H.Model->Floors.Count(); ++i) out.push_back(H.Model->Floors[i].Name.str());
        return out;
    }
    void QueueNumber(int32_t N) {
        TNumberValues v;
        v.Number = N;
        H.Panel.Queue(v);
    }

    TCommandHarness H;
};

TEST(PanelNumberText, LenientNumbers) {
    // Letters in front are skipped and a fraction is dropped, not rounded. Empty text gives 0, so
    // an unnumbered panel does not raise the greatest number.
    EXPECT_EQ(PanelNumberOf("12"), 12);
    EXPECT_EQ(PanelNumberOf("A12"), 12);
    EXPECT_EQ(PanelNumberOf("7.9"), 7);
    EXPECT_EQ(PanelNumberOf(""), 0);
}

TEST_F(PanelNumbering, NextClickedPanelTakesOneMoreThanTheStoreysGreatest) {
    AddPanel(0, 0, "1");
    AddPanel(910, 0, "2");
    AddPanel(1820, 0, "5");
    const int32_t free = AddPanel(2730, 0, "");
    const int32_t other = AddPanel(3640, 0, "");
    AddPanel(0, 0, "9", 2);  // another storey does not count
    H.Start(cOpFlpl_Num);
    H.Click(Centre(free));
    EXPECT_EQ(H.Model->Floors[free].Name.str(), "6");
    // A numbered panel keeps its number; the run goes on.
    H.Click(Centre(1));
    EXPECT_EQ(H.Model->Floors[1].Name.str(), "1");
    // The greatest number is now the 6 just given, and the click on a numbered panel used none up,
    // so this one gets 7.
    H.Click(Centre(other));
    EXPECT_EQ(H.Model->Floors[other].Name.str(), "7");
    EXPECT_EQ(H.CallsOf(ceRelease).back().Result, crChangedNoRefresh);
}

TEST_F(PanelNumbering, ChangingANumberInUseAsksAndShiftsTheOnesBetween) {
    std::vector<int32_t> p;
    for (int i = 0; i < 6; ++i) p.push_back(AddPanel(910.0 * i, 0, std::to_string(i + 1)));
    const std::vector<std::string> before = Names();

    // No: nothing changes.
    H.Start(cOpFlpl_NumChg);
    QueueNumber(3);
    ScriptedDialogs().QueueAnswer(mrNo);
    H.Click(Centre(p[5]));
    ASSERT_EQ(H.Panel.Calls.back().Reader, "ReadGneNam");
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "割付番号変更");
    EXPECT_EQ(ScriptedDialogs().LastText(), "番号に重なりがあります。挿入しますか？");
    EXPECT_EQ(Names(), before);

    // Yes: panel 6 becomes 3, the old 3, 4, 5 become 4, 5, 6.
    QueueNumber(3);
    ScriptedDialogs().QueueAnswer(mrYes);
    H.Click(Centre(p[5]));
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "4", "5", "6", "3"}));

    // Moving a number down: the panel now 2 ... 5 (old 5 takes 2).
    QueueNumber(2);
    ScriptedDialogs().QueueAnswer(mrYes);
    H.Click(Centre(p[3]));  // carries 5
    // Only the numbers from the new one up to the one given up move: 2, 3, 4 become 3, 4, 5, while
    // 1 and 6 stay.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "3", "5", "2", "6", "4"}));
}

TEST_F(PanelNumbering, AnUnnumberedPanelInsertedAmongSix) {
    for (int i = 0; i < 6; ++i) AddPanel(910.0 * i, 0, std::to_string(i + 1));
    const int32_t free = AddPanel(0, 910, "");
    H.Start(cOpFlpl_NumChg);
    // Offered 7 (the greatest + 1), typed 3.
    H.Panel.QueueEdit<TNumberValues>([](TNumberValues& v) {
        EXPECT_EQ(v.Number, 7);
        v.Number = 3;
    });
    ScriptedDialogs().QueueAnswer(mrYes);
    H.Click(Centre(free));
    // The panel had no number to give up, so there is no gap to stop the shift: 3 to 6 all move up
    // to 4 to 7.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "4", "5", "6", "7", "3"}));
    // A free number is taken without a question.
    const int before = ScriptedDialogs().Count();
    QueueNumber(12);
    H.Click(Centre(free));
    EXPECT_EQ(H.Model->Floors[free].Name.str(), "12");
    EXPECT_EQ(ScriptedDialogs().Count(), before);
}

TEST_F(PanelNumbering, RoofPanelsNumberAndTakeATierCount) {
    auto& t = H.Model->Ropl;
    const auto add = [&](double X, const char* Name) {
        TRoplRec r{};
        r.Kind = 48;
        r.Floor = 1;
        r.FaceNo = 1;
        r.Name.set(Name);
        const TPoint2D ring[5] = {{X, 0}, {X + 91000, 0}, {X + 91000, 91000}, {X, 91000}, {X, 0}};
        r.Flags = kFlagDisplayed;
        // Four corners are counted, although the closing point is stored as a fifth.
        r.PointCount = 4;
        for (size_t j = 0; j < 5; ++j) r.Outline.set(j, ring[j]);
        return t.Append(r);
    };
    add(0, "4");
    const int32_t b = add(91000, "");
    H.Start(cOpRopl_Num);
    H.Click({136500, 45500});
    EXPECT_EQ(t[b].Name.str(), "5");

    H.Start(cOpRopl_DanChg);
    H.Click({45500, 45500});
    H.Click({136500, 45500});
    // Here a click only marks the panel. The page value is applied to the marked panels together
    // at Confirm, which also clears the mark.
    ASSERT_EQ(+t[1].Mark, 1);
    QueueNumber(3);
    H.Confirm();
    EXPECT_EQ(H.Panel.Calls.back().Call.Caption, "段数変更");
    EXPECT_EQ(+t[1].PieceTag, 3);
    EXPECT_EQ(+t[b].PieceTag, 3);
    // Setting the tier count empties the layout number: this panel held 4 before.
    EXPECT_EQ(t[1].Name.str(), "");
    EXPECT_EQ(+t[1].Mark, 0);
}

// The rectangle command: corner, opposite corner, direction, first number.
class PanelRectRenumber : public PanelNumbering {
protected:
    void Run(const TPoint2D& From, const TPoint2D& To, const TPoint2D& Towards, int32_t First) {
        H.Start(cOpFlpl_NumChgRect);
        H.Click(From);
        H.Click(To);
        H.Move(Towards);
        // The number has to be waiting before the third click, which sets the direction and then
        // reads the first number.
        QueueNumber(First);
        H.Click(Towards);
    }
};

TEST_F(PanelRectRenumber, TwoByTwoFromTheLowerLeftAlongPlusX) {
    // The panels are added out of order (top right is index 1, bottom left index 2), so the
    // expected numbers can only come from their positions.
    const int32_t tr = AddPanel(910, 910, "");
    const int32_t bl = AddPanel(0, 0, "");
    const int32_t tl = AddPanel(0, 910, "");
    const int32_t br = AddPanel(910, 0, "");
    // The last point is 50000 across and 1000 up from the start, so the numbers run along the
    // bottom row first and then along the row above.
    Run({0, 0}, {182000, 182000}, {50000, 1000}, 1);
    EXPECT_EQ(H.Model->Floors[bl].Name.str(), "1");
    EXPECT_EQ(H.Model->Floors[br].Name.str(), "2");
    EXPECT_EQ(H.Model->Floors[tl].Name.str(), "3");
    EXPECT_EQ(H.Model->Floors[tr].Name.str(), "4");
}

TEST_F(PanelRectRenumber, FromTheTopRightDownwardTheRightColumnFirst) {
    const int32_t tr = AddPanel(910, 910, "");
    const int32_t bl = AddPanel(0, 0, "");
    const int32_t tl = AddPanel(0, 910, "");
    const int32_t br = AddPanel(910, 0, "");
    // The last point is 1000 left of the start but 52000 below it, so downward wins: the right
    // column is numbered from the top, then the left one.
    Run({182000, 182000}, {0, 0}, {181000, 130000}, 1);
    EXPECT_EQ(H.Model->Floors[tr].Name.str(), "1");
    EXPECT_EQ(H.Model->Floors[br].Name.str(), "2");
    EXPECT_EQ(H.Model->Floors[tl].Name.str(), "3");
    EXPECT_EQ(H.Model->Floors[bl].Name.str(), "4");
}

TEST_F(PanelRectRenumber, NumbersOutsideMoveUpAfterYes) {
    for (int i = 0; i < 5; ++i) AddPanel(910.0 * i, 3000, std::to_string(i + 1));
    const int32_t a = AddPanel(0, 0, ""), b = AddPanel(910, 0, ""), c = AddPanel(1820, 0, "");
    ScriptedDialogs().QueueAnswer(mrYes);
    Run({0, 0}, {273000, 91000}, {50000, 1000}, 2);
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    // The three panels inside take 2, 3, 4. Outside, 1 lies below the range and stays, while 2 to
    // 5 move up by three to 5 to 8.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "5", "6", "7", "8", "2", "3", "4"}));
    (void)a, (void)b, (void)c;

    // Own numbers in the rectangle do not clash: asked nothing.
    ScriptedDialogs().Reset();
    Run({0, 0}, {273000, 91000}, {50000, 1000}, 2);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "5", "6", "7", "8", "2", "3", "4"}));
}

TEST_F(PanelRectRenumber, NoLeavesTheNumbersAlone) {
    AddPanel(0, 3000, "1");
    AddPanel(0, 0, "");
    ScriptedDialogs().QueueAnswer(mrNo);
    Run({0, 0}, {91000, 91000}, {50000, 1000}, 1);
    // A no drops the whole renumbering, so the panel inside the rectangle stays unnumbered too.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", ""}));
}

// A 910 mm square (mm) as a closed ring of plan points at height 0.
std::vector<TPoint3D> Square(double X, double Y) {
    return {{X * kMm, Y * kMm, 0},
            {(X + 910) * kMm, Y * kMm, 0},
            {(X + 910) * kMm, (Y + 910) * kMm, 0},
            {X * kMm, (Y + 910) * kMm, 0},
            {X * kMm, Y * kMm, 0}};
}

TEST_F(PanelNumbering, AreasOfTheOperationsKindTakeTheNextNumber) {
    auto area = [&](double X, Byte Kind, const char* Name) {
        TKerabaAreaRec r{};
        r.Flags = kFlagDisplayed;
        r.OwnKind = Kind;
        r.Floor = 1;
        r.Name.set(Name);
        const std::vector<TPoint3D> ring = Square(X, 0);
        r.PointCount = 4;
        for (size_t k = 0; k < ring.size(); ++k) r.Points.set(k, ring[k]);
        H.Model->KerabaAreas.Append(r);
    };
    area(0, 112, "1");
    area(910, 112, "4");
    area(1820, 113, "9");  // another kind: not in the scope
    area(2730, 112, "");
    // The 112 passed to the start limits the count to areas of that kind: their greatest is 4, so
    // the clicked one gets 5 and the 9 of kind 113 is ignored.
    H.Start(cOpGnJs_Num, 112);
    H.Click({3185 * kMm, 455 * kMm});
    EXPECT_EQ(H.Model->KerabaAreas[4].Name.str(), "5");
}

class PieceNumbering : public PanelNumbering {
protected:
    void Net(double X, const char* Name, Byte Kind = 0) {
        TDanNet n;
        n.PieceKind = Kind;
        n.Flags = kFlagDisplayed;
        n.Storey = 1;
        n.Name.set(Name);
        n.Outline = Square(X, 0);
        H.Model->Lists.DanNet.Add(n);
    }
    void Board(double X, const char* Name) {
        TGohan b;
        b.Flags = kFlagDisplayed;
        b.Storey = 1;
        b.Name.set(Name);
        b.Outline = Square(X, 0);
        H.Model->Lists.Gohan.Add(b);
    }
    std::vector<std::string> NetNames() {
        std::vector<std::string> out;
        // These lists count from 0, unlike the tables above, which count from 1.
        for (int32_t i = 0; i < H.Model->Lists.DanNet.Count(); ++i)
            out.push_back(H.Model->Lists.DanNet.GetItem(i).Name.str());
        return out;
    }
    std::vector<std::string> BoardNames() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < H.Model->Lists.Gohan.Count(); ++i)
            out.push_back(H.Model->Lists.Gohan.GetItem(i).Name.str());
        return out;
    }
};

TEST_F(PieceNumbering, InsulationAndBoardsTakeOneMoreThanTheirKindsGreatest) {
    Net(0, "3");
    Net(910, "8", 1);  // another kind
    Net(1820, "");
    Board(0, "2");
    Board(910, "");
    H.Start(cOpFlplDanNet_Num);
    H.Click({2275 * kMm, 455 * kMm});
    // Among pieces of kind 0 the greatest is 3, so the clicked one gets 4; the 8 belongs to kind
    // 1. Boards are counted apart from insulation.
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"3", "8", "4"}));
    H.Start(cOpFlplGohan_Num);
    H.Click({1365 * kMm, 455 * kMm});
    EXPECT_EQ(BoardNames(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(PieceNumbering, ChangingANetNumberInsertsAfterYes) {
    Net(0, "1");
    Net(910, "2");
    Net(1820, "A3");  // counts as 3
    QueueNumber(1);
    ScriptedDialogs().QueueAnswer(mrYes);
    H.Start(cOpFlplDanNet_NumChg);
    H.Click({2275 * kMm, 455 * kMm});
    EXPECT_EQ(ScriptedDialogs().LastText(), "番号に重なりがあります。挿入しますか？");
    // The clicked piece gives up 3, read from A3, and takes 1, so the old 1 and 2 become 2 and 3.
    // Its new name is the bare number, without the letter.
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"2", "3", "1"}));
}

TEST_F(PieceNumbering, ChangingABoardNumberWithNoChangesNothing) {
    Board(0, "1");
    Board(910, "2");
    QueueNumber(1);
    ScriptedDialogs().QueueAnswer(mrNo);
    H.Start(cOpFlplGohan_NumChg);
    H.Click({1365 * kMm, 455 * kMm});
    EXPECT_EQ(BoardNames(), (std::vector<std::string>{"1", "2"}));
}

TEST(RenumberOrder, DirectionFittedToTheCorner) {
    // Corner 1: pointing left (2) turns up (1), pointing down (3) turns right (0).
    EXPECT_EQ(RenumberDirection(1, 1800), 1);
    // Angles are in tenths of a degree and results are quarter turns: 0 right, 1 up, 2 left, 3
    // down. A direction leading out of the rectangle is turned to one that runs along it from that
    // corner.
    EXPECT_EQ(RenumberDirection(1, 2700), 0);
    EXPECT_EQ(RenumberDirection(1, 100), 0);
    EXPECT_EQ(RenumberDirection(3, 2700), 3);
    EXPECT_EQ(RenumberDirection(3, 0), 3);
    EXPECT_EQ(RenumberDirection(4, 900), 0);
    EXPECT_EQ(RenumberDirection(2, 3500), 1);
}

}  // namespace

}  // namespace panel_numbering_test
