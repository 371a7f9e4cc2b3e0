/*
 * Checks the texts that MemberLabelText writes for a member's drawing label, and the slots into
 * which ToDrawSize puts them. Most tests start from the two-bay model, change a stored record and
 * ask for the label again under the element's number, a base for its kind plus an ID or index.
 * Section sizes and heights are stored in 1/100 mm and printed in mm, with trailing zeros dropped.
 * Machining numbers and calculation results come from fakes installed through global setters,
 * which have to be cleared again before the fakes go out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"

#include "model/access/member_labels.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/two_bay_fixture.h"

namespace {

class TMachNoEditor : public TFakeEditor {
public:
    // Only element 5 has a number, so a label showing B-5 proves that the requested element number
    // was passed on.
    std::string GetMachiningNo(Integer ofsId) override { return ofsId == 5 ? "B-5" : ""; }
};

}  // namespace

TEST(MemberLabels, DropTextsOfLinearMembers) {
    TTwoBayModel f;
    TMemberLabelTexts t;
    MemberLabelText(Model(), f.Sill, t);
    EXPECT_EQ(t.Drop, "") << "a sill with offset 0";
    EXPECT_EQ(t.W, "105");
    EXPECT_EQ(t.L, "3640");
    EXPECT_EQ(t.Floor, "1");
    EXPECT_EQ(t.Index, "1");
    MemberLabelText(Model(), f.Joist, t);
    EXPECT_EQ(t.Drop, "0") << "a joist always shows its offset";

    // The offset is Z / 100 with its sign, and nothing when it is zero. For type 2 the depth is
    // taken off as well: (-30000 - 24000) / 100 = -540.
    struct {
        Byte type;
        double z, depth;
        const char* drop;
    } beams[] = {{0, -1500, 24000, "-15"}, {0, 2000, 24000, "+20"}, {2, -30000, 24000, "-540"}, {0, 0, 24000, ""}};
    for (const auto& b : beams) {
        f.M->Beams[1].BeamType = b.type;
        f.M->Beams[1].Z = b.z;
        f.M->Beams[1].Depth = b.depth;
        MemberLabelText(Model(), f.Beam[0], t);
        EXPECT_EQ(t.Drop, b.drop) << b.z;
    }
    // Length is already in mm, unlike the section sizes, and a beam keeps its decimals.
    f.M->Beams[1].Length = 3640.04;
    f.M->Beams[1].Finish = 3;
    MemberLabelText(Model(), f.Beam[0], t);
    EXPECT_EQ(t.L, "3640.04");
    EXPECT_EQ(t.Finish, "サンダー仕上");
    EXPECT_EQ(t.Floor, "2");
}

TEST(MemberLabels, BraceColumnAndStud) {
    TTwoBayModel f;
    TMemberLabelTexts t;
    THiuchiRec& h = f.M->Hiuchi[1];
    h.Depth2 = 10500;
    // The brace's top sits at half its depth minus the drop. With 10500 / 2 - 5250 = 0 nothing is
    // shown; with a drop of 0 the result is 5250, printed as +52.5.
    h.Drop = 5250;
    h.Length = 3640.04;
    h.Finish = 3;
    MemberLabelText(Model(), f.Brace, t);
    EXPECT_EQ(t.Drop, "") << "drop equals the half depth: top at the level";
    // The same length, 3640.04, loses its decimals on a brace, and the finish word is shorter than
    // on a beam.
    EXPECT_EQ(t.L, "3640");
    EXPECT_EQ(t.Finish, "サンダー");
    h.Drop = 0;
    MemberLabelText(Model(), f.Brace, t);
    EXPECT_EQ(t.Drop, "+52.5");

    // A column's finish word depends on its exposure: finish 0 gives no text until Exposure is
    // set.
    f.M->Columns[1].Finish = 0;
    MemberLabelText(Model(), f.Col[0], t);
    EXPECT_EQ(t.Finish, "") << "no exposure, no finish word";
    f.M->Columns[1].Exposure = 1;
    MemberLabelText(Model(), f.Col[0], t);
    EXPECT_EQ(t.Finish, "あらわし");

    // The notch flags are spelled out for frame kind 0 only; kind 1 with 2048 set stays blank.
    struct {
        Byte kind;
        Cardinal flags;
        const char* designation;
    } studs[] = {{0, 2048 | 4096, "上下欠"}, {0, 16384, "床欠"}, {0, 0, ""}, {1, 2048, ""}};
    for (const auto& s : studs) {
        THagaraRec r{};
        r.FrameKind = s.kind;
        int32_t i = AddHagara(Model(), r, false, false, false, false);
        f.M->Hagara[i].Flags = s.flags;
        // The number is built from the record's ID, not from the index that AddHagara returned.
        MemberLabelText(Model(), OfsBaseValue(kBaseHagara) + f.M->Hagara[i].ID, t);
        EXPECT_EQ(t.Designation, s.designation) << s.flags;
    }
}

TEST(MemberLabels, FloorPanelWallAndClearing) {
    TTwoBayModel f;
    TMemberLabelTexts t;
    // Left over on purpose: the same record is reused between calls, so an old text that is not
    // cleared would end up on the next label.
    t.Symbol = "stale";
    int32_t k = f.M->Floors.Append();
    f.M->Floors[k].ID = 1;
    f.M->Floors[k].Floor = 2;
    f.M->Floors[k].Name.set("F1");
    f.M->Floors[k].Thickness = 2400;
    MemberLabelText(Model(), 9000001, t);
    EXPECT_EQ(t.Symbol, "") << "every text is cleared first";
    EXPECT_EQ(t.WName, "2-F1");
    // A floor panel prints its thickness of 2400 as 24 in both L and T.
    EXPECT_EQ(t.L, "24");
    EXPECT_EQ(t.T, "24");
    f.M->Floors[k].Name.set("");
    MemberLabelText(Model(), 9000001, t);
    // Without a name the floor prefix goes too, so the label is empty and not "2-".
    EXPECT_EQ(t.WName, "");

    TWallRec w{};
    w.P2 = {91000, 0};
    w.Thickness = 12000;
    int32_t wi = AddWall(Model(), w, 0, false, {});
    // A multiplier of 0 counts as none and prints nothing; the others keep just the decimals they
    // need.
    struct {
        double mult;
        const char* text;
    } walls[] = {{0, ""}, {2.5, "2.5"}, {1.25, "1.25"}};
    for (const auto& c : walls) {
        f.M->Walls[wi].Multiplier = c.mult;
        MemberLabelText(Model(), OfsBaseValue(kBaseWall) + f.M->Walls[wi].ID, t);
        EXPECT_EQ(t.WallMult, c.text) << c.mult;
        EXPECT_EQ(t.T, "120");
    }
}

TEST(MemberLabels, OpeningClearances) {
    TTwoBayModel f;
    TMemberLabelTexts t;
    TOpeningRec o{};
    o.P1 = {0, 0};
    o.P2 = {160000, 0};
    o.Level = 1;
    o.Z = 200000;  // top (basis 0) 2000 mm above level 1
    o.Height = 110000;
    o.Width = 160000;
    int32_t oi = AddOpening(Model(), o);
    Integer oid = f.M->Openings[oi].ID;
    THagaraRec lintel{};
    lintel.FrameKind = 1;
    lintel.OpeningID = oid;
    lintel.FloorLo = 1;
    int32_t li = AddHagara(Model(), lintel, false, false, false, false);
    // The clearance is the lintel's Z1 minus the opening's top: (205000 - 200000) / 100 = 50.
    f.M->Hagara[li].Z1 = 205000;  // 50 mm above the opening's top
    THagaraRec mullion{};
    mullion.FrameKind = 3;
    mullion.OpeningID = oid;
    mullion.Width = 10500;
    // The mullion is centred at 40000 and is 10500 wide, so its near face is at 40000 - 5250 =
    // 34750, which leaves 347.5 mm from the opening's start.
    mullion.P1 = {40000, 0};
    AddHagara(Model(), mullion, false, false, false, false);
    MemberLabelText(Model(), OfsBaseValue(kBaseOpening) + oid, t);
    EXPECT_EQ(t.LintelClear, "50");
    EXPECT_EQ(t.MullionClear, "347.5");
    EXPECT_EQ(t.SillClear, "") << "no window sill";
    EXPECT_EQ(t.W, "1600");

    // The odd starting values show what a failed search writes: it sets the index to 0 and leaves
    // the three codes alone. Kind 2, the window sill, was never added, while kind 1 finds the
    // lintel's table index.
    Integer c1 = -5, c2 = -5, c3 = -5, idx = 9;
    EXPECT_FALSE(FindFramingOfOpening(Model(), oid, 2, c1, c2, c3, idx));
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(c1, -5) << "codes unchanged";
    EXPECT_TRUE(FindFramingOfOpening(Model(), oid, 1, c1, c2, c3, idx));
    EXPECT_EQ(idx, li);
}

// %呼称% of an opening is its name in the opening master of the project's
// maker; a code the master lacks (or none, -1) names nothing.
TEST(MemberLabels, AnOpeningIsDesignatedByItsOpeningMastersName) {
    TTwoBayModel f;
    // The opening master is global, so the old one is kept and put back at the end; otherwise
    // later tests in the same process would see these two rows.
    auto kept = std::exchange(gMastOpen, std::make_unique<TList_MastGeneral>("\\MastOpen.CSV"));
    TMastGeneral row;
    row.SetName("AW-1690");
    gMastOpen->Append(row);  // code 0
    row.SetName("DW-800");
    gMastOpen->Append(row);  // code 1
    // Codes are zero-based row positions. 7 lies past the two rows and -1 means none, and both
    // must give an empty text.
    const struct {
        Integer Code;
        const char* Designation;
    } cases[] = {{1, "DW-800"}, {0, "AW-1690"}, {7, ""}, {-1, ""}};
    for (const auto& c : cases) {
        TOpeningRec o{};
        o.P1 = {0, 0};
        o.P2 = {80000, 0};
        o.Level = 1;
        o.Width = 80000;
        o.Height = 200000;
        o.NameCode = c.Code;
        const int32_t oi = AddOpening(Model(), o);
        TMemberLabelTexts t;
        MemberLabelText(Model(), OfsBaseValue(kBaseOpening) + f.M->Openings[oi].ID, t);
        EXPECT_EQ(t.Designation, c.Designation) << c.Code;
    }
    gMastOpen = std::move(kept);
}

TEST(MemberLabels, NoElementGivesOnlyTheMachiningNumber) {
    TScopedModel m;
    TMachNoEditor ed;
    SetModelEditorServices(&ed);
    TMemberLabelTexts t;
    MemberLabelText(Model(), 5, t);
    EXPECT_EQ(t.MachNo, "B-5");
    EXPECT_EQ(t.W, "");
    EXPECT_EQ(t.Index, "");
    // The editor lives on this test's stack, so the global pointer has to be cleared before it is
    // destroyed.
    SetModelEditorServices(nullptr);
}

namespace {

class TFakeResults : public IModelCalcResultsView {
public:
    bool Done = true;
    int32_t Method = 0;
    TCalcWallResult Wall;
    // One switch drives both Calculated() and Current(), so results are either finished and up to
    // date or not there at all.
    bool Calculated() override { return Done; }
    bool Current() override { return Done; }
    bool FindRoom(Integer index, TCalcMultResult& r) override {
        // The name carries the index it was asked for, so the label shows which room was looked
        // up.
        r = {"R" + std::to_string(index), 1.23456};
        return true;
    }
    bool FindRoofFace(Integer, TCalcMultResult&) override { return false; }
    bool FindWall(Integer, TCalcWallResult& r) override {
        r = Wall;
        return true;
    }
    int32_t CalcMethod() override { return Method; }
};

}  // namespace

TEST(MemberLabels, CalculationTexts) {
    TTwoBayModel f;
    TFakeResults res;
    SetModelCalcResultsView(&res);
    res.Wall.Symbol1 = "A";
    res.Wall.Symbol2 = "B";
    res.Wall.Mult46 = 2.5;
    // Three values per sign, picked by the wall's direction. They differ from slot to slot, so the
    // printed number shows which one was read.
    res.Wall.MultPlus = {0.5, 1.25, 3};
    res.Wall.MultMinus = {0.5, 1.35, 3};
    res.Wall.DQaPlus = {0, 12345.6, 7000};
    res.Wall.DQaMinus = {0, 5000, 7000};

    TWallRec w{};
    w.P1 = {0, 0};
    w.P2 = {0, 91000};  // along the y axis: direction index 1 for both
    int32_t wi = AddWall(Model(), w, 0, false, {});
    const Integer wall = OfsBaseValue(kBaseWall) + f.M->Walls[wi].ID;
    TMemberLabelTexts t;
    MemberLabelText(Model(), wall, t);
    EXPECT_EQ(t.WallMult46, "[2.5]");
    EXPECT_EQ(t.WallMultN, "") << "a multiplier of exactly 0 shows nothing";
    EXPECT_EQ(t.WallMultPM, "[1.25]\r\n[1.35]");
    EXPECT_EQ(t.Symbol, "A\r\nB");
    EXPECT_EQ(t.ShearDQa, "12.346\r\n5") << "kN: x 0.001, three decimals half up";
    res.Method = 1;
    MemberLabelText(Model(), wall, t);
    // Both values end in a 5 at the second decimal, so 1.25 becoming 1.3 and 1.35 becoming 1.4
    // shows rounding half up.
    EXPECT_EQ(t.ShearDQa, "1.3\r\n1.4") << "method 1: the multipliers to one decimal";

    f.M->Walls[wi].P2 = {91000, 50000};  // oblique: 0 for the multipliers, 2 for the shear
    MemberLabelText(Model(), wall, t);
    EXPECT_EQ(t.WallMultPM, "[0.5]\r\n[0.5]");
    // Method 1 is still set, so the shear text shows the multiplier in slot 2, which is 3; the
    // force of 7000 would have printed as 7.
    EXPECT_EQ(t.ShearDQa, "3\r\n3");
    f.M->Walls[wi].WallType = 5;
    MemberLabelText(Model(), wall, t);
    EXPECT_EQ(t.ShearDQa, "") << "a gable wall";

    TRoomRec r{};
    TPoint2D ring[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}};
    int32_t ri = AddRoom(Model(), r, ring, "");
    MemberLabelText(Model(), OfsBaseValue(kBaseRoom) + ri, t);
    EXPECT_EQ(t.Symbol, "R1");
    EXPECT_EQ(t.Mult, "[1.235]");
    // Kind 2 loses the multiplier but keeps its symbol, so the two texts are decided separately.
    f.M->Rooms[ri].RoomKind = 2;
    MemberLabelText(Model(), OfsBaseValue(kBaseRoom) + ri, t);
    EXPECT_EQ(t.Symbol, "R1");
    EXPECT_EQ(t.Mult, "") << "a room of kind 2 gets no multiplier";

    // The results view stays installed; finished results are the condition for the texts, not just
    // the presence of a view.
    res.Done = false;
    MemberLabelText(Model(), OfsBaseValue(kBaseRoom) + ri, t);
    EXPECT_EQ(t.Symbol, "") << "no results, no calculation texts";
    SetModelCalcResultsView(nullptr);
}

TEST(MemberLabels, RoofFaceNeedsItsRoofBody) {
    TTwoBayModel f;
    int32_t fi = f.M->RoofFaces.Append();
    f.M->RoofFaces[fi].RoofBodyID = 3;
    f.M->RoofFaces[fi].FaceNo = 1;
    f.M->RoofFaces[fi].Layer = 1;
    f.M->RoofFaces[fi].Name.set("A");
    f.M->RoofFaces[fi].Floor = 2;
    TMemberLabelTexts t;
    MemberLabelText(Model(), OfsBaseValue(kBaseRoofFace) + fi, t);
    EXPECT_EQ(t.WName, "");
    EXPECT_EQ(t.Index, "") << "no roof body: nothing, not even the index";
    int32_t bi = f.M->RoofBodies.Append();
    // The face finds its body by this ID, which equals its RoofBodyID of 3, and not by the table
    // index.
    f.M->RoofBodies[bi].ID = 3;
    // Slope values are stored a hundredfold: 400 over 1000 prints as 4 and 10.
    f.M->RoofBodies[bi].SlopeNum = 400;
    f.M->RoofBodies[bi].SlopeDen = 1000;
    MemberLabelText(Model(), OfsBaseValue(kBaseRoofFace) + fi, t);
    EXPECT_EQ(t.WName, "A");
    EXPECT_EQ(t.SlopeNum, "4");
    EXPECT_EQ(t.SlopeDen, "10");
    EXPECT_EQ(t.Floor, "2");

    // A roof panel on face A gets "A-P1"; with no such face "-P1".
    int32_t pi = f.M->Ropl.Append();
    f.M->Ropl[pi].ID = 1;
    f.M->Ropl[pi].FaceNo = 1;
    f.M->Ropl[pi].Name.set("P1");
    f.M->Ropl[pi].Width = 91049;
    MemberLabelText(Model(), 14000001, t);
    EXPECT_EQ(t.WName, "A-P1");
    EXPECT_EQ(t.W, "910.49");
    // No face has number 2, so the face name is empty while the hyphen stays.
    f.M->Ropl[pi].FaceNo = 2;
    MemberLabelText(Model(), 14000001, t);
    EXPECT_EQ(t.WName, "-P1");
}

// Each named text lands in its field of the record (W, H, L, 下げ量, WNAME,
// 面積, 壁倍率, 分子, 分母, ...).
TEST(MemberLabels, DrawSizeSlotsFollowThePlaceholders) {
    TMemberLabelTexts t;
    t.W = "w";
    t.WName = "name";
    t.Drop = "drop";
    t.SlopeNum = "4";
    t.SlopeDen = "10";
    t.WallMult = "2.5";
    t.T = "t";
    // Every field set above has its own text, so two swapped slots would show up. The slot numbers
    // are a fixed contract with whatever reads Texts by position, so a field added to the record
    // must not shift them.
    const TDrawSize d = ToDrawSize(t);
    struct {
        size_t Slot;
        const char* Text;
    } cases[] = {{0, "w"}, {4, "name"}, {7, "4"}, {8, "10"}, {3, "drop"}, {6, "2.5"}, {35, "t"}};
    for (const auto& c : cases) EXPECT_EQ(d.Texts[c.Slot], c.Text) << c.Slot;
}
