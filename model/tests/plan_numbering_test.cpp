#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "model/numbering/joist_names.h"
#include "model/numbering/plan_numbering.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/roof_records.h"
#include "model/tests/numbering_fixture.h"
#include "platform/cp932.h"

namespace {

// The eaves of the fixture roof lie at y = -45500 and y = 318500, the ridge
// at y = 136500; everything else is a verge.
class TFakeRoofLines : public IRoofNumberingServices {
public:
    Integer RoofLineKindAt(const BuildingModel&, const TSegment2D& s, int32_t, Double, Integer) override {
        if (s.P1.Y == s.P2.Y && (s.P1.Y == -45500 || s.P1.Y == 318500)) return 0;
        if (s.P1.Y == s.P2.Y && s.P1.Y == 136500) return 2;
        return 1;
    }
};

// A two-storey house of 3640 x 2730 mm (internal units, 1/100 mm) with a
// gable roof whose eaves run along X. Records are added out of spatial
// order so the table order never decides a number.
struct THouse : TNumberingScope {
    TFakeRoofLines RoofLines;
    struct TRow {
        std::string What;
        std::string Where;
        std::function<std::string()> Name;
    };
    std::vector<TRow> Rows;

    template <class Table>
    void Row(const std::string& what, const std::string& where, Table& t, int32_t i) {
        Rows.push_back({what, where, [&t, i] { return t[i].Name.str(); }});
    }
    static std::string At(double x, double y) {
        std::ostringstream s;
        s << "(" << x / 100 << ", " << y / 100 << ")";
        return s.str();
    }
    static std::string Line(TPoint2D a, TPoint2D b) { return At(a.X, a.Y) + "-" + At(b.X, b.Y); }

    THouse() {
        BuildingModel& m = Model();
        SetRoofNumberingServices(&RoofLines);
        const double W = 364000, D = 273000, H = 136500;
        Perimeter(1, Rect(0, 0, W, D));
        Perimeter(2, Rect(0, 0, W, D));

        struct C {
            double x, y;
            Byte type, lo, hi;
        };
        const C cols[] = {{182000, H, 1, 1, 2}, {0, D, 0, 1, 3},      {0, 0, 0, 1, 3},     {W, 0, 0, 1, 3},
                          {182000, 0, 1, 1, 2}, {W, D, 0, 1, 3},      {182000, D, 1, 1, 2}, {182000, D, 1, 2, 3},
                          {182000, 0, 1, 2, 3}};
        for (const C& c : cols)
            Row(c.type == 0 ? "通柱 storey 1" : "管柱 storey " + std::to_string(c.lo), At(c.x, c.y), m.Columns,
                Column(c.x, c.y, c.type, c.lo, c.hi));

        const TPoint2D sills[4][2] = {{{0, D}, {W, D}}, {{0, 0}, {W, 0}}, {{0, 0}, {0, D}}, {{W, 0}, {W, D}}};
        for (auto& s : sills) Row("土台", Line(s[0], s[1]), m.Sills, Sill(s[0], s[1]));
        Row("大引", Line({91000, 0}, {91000, D}), m.Sleepers, Sleeper({91000, 0}, {91000, D}));

        struct B {
            TPoint2D a, b;
            Byte floor;
        };
        const B beams[] = {{{0, D}, {182000, D}, 2}, {{182000, D}, {W, D}, 2}, {{0, H}, {W, H}, 2},
                           {{0, 0}, {W, 0}, 2},      {{0, D}, {W, D}, 3},      {{0, 0}, {W, 0}, 3}};
        for (const B& b : beams)
            Row("梁 level " + std::to_string(b.floor), Line(b.a, b.b), m.Beams, Beam(b.a, b.b, b.floor));

        Row("根太掛 storey 1", Line({0, 7500}, {182000, 7500}), m.JoistLedgers, Ledger({0, 7500}, {182000, 7500}, 1));
        Row("根太掛 storey 2", Line({0, 144000}, {W, 144000}), m.JoistLedgers, Ledger({0, 144000}, {W, 144000}, 2));
        Row("根太掛 storey 2", Line({0, 129000}, {W, 129000}), m.JoistLedgers, Ledger({0, 129000}, {W, 129000}, 2));
        Row("根太 kind 1 storey 1", Line({91000, 0}, {91000, D}), m.Joists, Joist({91000, 0}, {91000, D}, 1, 1));
        const double jx[3] = {45500, 136500, 227500}, jl[3] = {182000, 182000, 273000};
        for (int k = 0; k < 3; ++k)
            Row("根太 free 45x60 storey 2", Line({jx[k], 0}, {jx[k], jl[k]}), m.Joists,
                Joist({jx[k], 0}, {jx[k], jl[k]}, 2, 0));
        Row("床 storey 2", "east half", m.Floors, FloorPanel(2, Rect(182000, 0, W, D)));
        Row("床 storey 2", "west half", m.Floors, FloorPanel(2, Rect(0, 0, 182000, D)));

        // Roof at level 3: face 1 south, face 2 north; the eaves overhang 455 mm.
        m.RoofBodies.Append();
        m.RoofBodies[1].ID = 1;
        const double O = 45500, E = W + O, N = D + O;
        Row("屋根面 north", "face 2", m.RoofFaces, Face(3, 2, {{-O, H}, {E, H}, {E, N}, {-O, N}}));
        Row("屋根面 south", "face 1", m.RoofFaces, Face(3, 1, {{-O, -O}, {E, -O}, {E, H}, {-O, H}}));
        for (double x : {W, 0.0, 182000.0}) Row("小屋束", At(x, H), m.Tuka, Strut(x, H, 3));
        Row("棟木", Line({0, H}, {W, H}), m.Rosu, Framing(17, {0, H}, {W, H}, 3));
        Row("母屋", Line({0, 204750}, {W, 204750}), m.Rosu, Framing(18, {0, 204750}, {W, 204750}, 3));
        Row("母屋", Line({0, 68250}, {W, 68250}), m.Rosu, Framing(18, {0, 68250}, {W, 68250}, 3));
        for (double x : {182000.0, W, 0.0}) Row("垂木 face 1", At(x, -O) + " up", m.Taru, Rafter(1, {x, -O}, {x, H}));
        for (double x : {0.0, W, 182000.0}) Row("垂木 face 2", At(x, N) + " down", m.Taru, Rafter(2, {x, N}, {x, H}));
        Row("破風下地板 face 1", "east verge", m.RoofBoards, Board(37, 1, {E, -O}, {E, H}));
        Row("鼻隠し face 1", "south eave", m.RoofBoards, Board(35, 1, {-O, -O}, {E, -O}));
        Row("破風下地板 face 1", "west verge", m.RoofBoards, Board(37, 1, {-O, -O}, {-O, H}));
        Row("野地合板 face 1", "row 2 west", m.Ropl, Panel(1, 3, 2, 2, Rect(-O, O, 182000, H)));
        Row("野地合板 face 1", "row 1 east", m.Ropl, Panel(1, 3, 1, 2, Rect(182000, -O, E, O)));
        Row("野地合板 face 1", "row 1 west", m.Ropl, Panel(1, 3, 1, 2, Rect(-O, -O, 182000, O)));
        Row("野地合板 face 1", "row 2 east", m.Ropl, Panel(1, 3, 2, 2, Rect(182000, O, E, H)));
    }

    void NumberAll(Byte mode) {
        NumberPlanMembers(Model(), AllKinds(), Modes(mode));
        NumberRoofMembers(Model(), AllKinds(), Modes(mode));
    }
};

}  // namespace

// Default settings and letters: perimeter members first, counter-clockwise
// from the lower left corner, then the inner ones row by row. The expected
// names follow those rules by hand.
TEST(MemberNumbering, TwoStoreyHouseWithDefaultLetters) {
    THouse h;
    h.NumberAll(0);
    const char* expected[] = {
        "K1007", "1006", "1001", "1003", "K1002", "1004", "K1005", "K2002", "K2001",  // columns
        "D1003", "D1001", "D1004", "D1002", "O1001",                               // sills, sleeper
        "H2003", "H2002", "H2004", "H2001", "H3002", "H3001",                      // beams
        "D1001A", "H2004B", "H2004A",                                              // ledgers
        "O1001A", "N2001", "N2001", "N2002",                                       // joists
        "2", "1",                                                                  // floor panels
        "2", "1",                                                                  // roof faces
        "T3003", "T3001", "T3002", "N3001", "M3002", "M3001",                      // struts, framing
        "1-2", "1-3", "1-1", "2-3", "2-1", "2-2",                                  // rafters
        "1-3", "1-2", "1-1",                                                       // boards
        "3", "2", "1", "4",                                                        // roof panels
    };
    ASSERT_EQ(h.Rows.size(), std::size(expected));
    std::ostringstream table;
    table << "| member | where (mm) | name |\n|---|---|---|\n";
    for (size_t k = 0; k < h.Rows.size(); ++k) {
        const std::string got = h.Rows[k].Name();
        EXPECT_EQ(got, expected[k]) << h.Rows[k].What << " " << h.Rows[k].Where;
        table << "| " << Cp932ToUtf8(h.Rows[k].What) << " | " << h.Rows[k].Where << " | " << Cp932ToUtf8(got)
              << " |\n";
    }
    if (std::getenv("NUPERAKU_SHOW_NUMBERING")) std::cout << table.str();

    // A second run renumbers to the same names; mode 1 keeps them all.
    std::vector<std::string> first;
    for (auto& r : h.Rows) first.push_back(r.Name());
    h.NumberAll(0);
    for (size_t k = 0; k < h.Rows.size(); ++k) EXPECT_EQ(h.Rows[k].Name(), first[k]) << k;
    h.NumberAll(1);
    for (size_t k = 0; k < h.Rows.size(); ++k) EXPECT_EQ(h.Rows[k].Name(), first[k]) << k;
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 7);
    EXPECT_EQ(NumberCounter(Model(), cCounterBeam, 3), 2);
    EXPECT_EQ(NumberCounter(Model(), cCounterFloor, 2), 2);
    EXPECT_EQ(NumberCounter(Model(), cCounterStrut, 3), 3);
}

TEST(MemberNumbering, ModeOneNumbersOnlyNewMembersAfterTheCounter) {
    TNumberingScope s;
    auto& t = Model().Columns;
    for (int k = 0; k < 5; ++k) s.Column(91000.0 * k, 0, 1, 1, 2);
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(0));
    const int32_t added = s.Column(0, 91000, 1, 1, 2);
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(1));
    EXPECT_EQ(t[added].Name.str(), "K1006");
    EXPECT_EQ(t[5].Name.str(), "K1005");

    t[added].Name.set("");
    SetNumberCounter(Model(), cCounterColumn, 1, 8);
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(1));
    EXPECT_EQ(t[added].Name.str(), "K1009");

    // A counter at the top of its range saturates instead of wrapping.
    t[added].Name.set("");
    const int32_t second = s.Column(91000, 91000, 1, 1, 2);
    SetNumberCounter(Model(), cCounterColumn, 1, 2147483646);
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(1));
    EXPECT_EQ(t[added].Name.str(), "K12147483647");
    EXPECT_EQ(t[second].Name.str(), "K12147483648");
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 2147483647);

    // Any other mode numbers nothing.
    t[added].Name.set("");
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(2));
    EXPECT_EQ(t[added].Name.str(), "");
    EXPECT_EQ(t[1].Name.str(), "K1001");
}

// Numbering runs inside a save: a name whose number part is no integer
// counts as 0 and never stops the run.
TEST(MemberNumbering, NamesWithoutAnIntegerNeverStopTheRun) {
    TNumberingScope s;
    auto& t = Model().Columns;
    const char* names[] = {"K1.5", "K1-", "柱", "K1003", "K12345678901234567890"};
    for (int k = 0; k < 5; ++k) t[s.Column(91000.0 * k, 0, 1, 1, 2)].Name.set(names[k]);
    const int32_t added = s.Column(0, 91000, 1, 1, 2);
    EXPECT_NO_THROW(NumberPlanMembers(Model(), s.AllKinds(), s.Modes(1)));
    EXPECT_EQ(t[added].Name.str(), "K1004");
    EXPECT_EQ(t[1].Name.str(), "K1.5");
}

TEST(MemberNumbering, ExcludedColumnsLoseTheirNameAndTheOthersCloseUp) {
    TNumberingScope s;
    auto& t = Model().Columns;
    for (int k = 0; k < 3; ++k) s.Column(91000.0 * k, 0, 1, 1, 2);
    t[2].Name.set("K1002");
    t[2].Flags = t[2].Flags | kFlagNoNumber28;
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(0));
    EXPECT_EQ(t[1].Name.str(), "K1001");
    EXPECT_EQ(t[2].Name.str(), "");
    EXPECT_EQ(t[3].Name.str(), "K1002");
    // Sills carry storey 1 whatever their level, and kinds not asked keep their names.
    s.Sill({0, 0}, {91000, 0});
    Model().Sills[1].Name.set("old");
    TNumberingKinds kinds;
    kinds.set(1);
    NumberPlanMembers(Model(), kinds, s.Modes(0));
    EXPECT_EQ(Model().Sills[1].Name.str(), "old");
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(0));
    EXPECT_EQ(Model().Sills[1].Name.str(), "D1001");
}

TEST(MemberNumbering, BeamSelectionSurvivesAndMainBeamsComeFirst) {
    TNumberingScope s;
    s.SetKey("大梁小梁を無視", "0");
    auto& b = Model().Beams;
    s.Column(0, 0, 1, 1, 2);
    s.Column(182000, 0, 1, 1, 2);
    // Beam 1 ends 60 mm off the column centre (half the 105 mm diagonal is 74): main.
    // Beam 2 ends 80 mm off: secondary, numbered after the main beams although it lies first.
    const int32_t secondary = s.Beam({0, -5000}, {182000 + 8000, -5000}, 2);
    const int32_t main = s.Beam({0, 6000}, {182000, 0}, 2);
    const int32_t other = s.Beam({0, 91000}, {182000, 91000}, 2);
    b[secondary].Mark = 1;
    b[other].Mark = 1;
    std::vector<Byte> mains;
    MarkMainBeams(Model(), mains);
    EXPECT_EQ(mains, (std::vector<Byte>{0, 0, 1, 0}));
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(0));
    EXPECT_EQ(b[main].Name.str(), "H2001");
    EXPECT_EQ(b[secondary].Name.str(), "H2002");
    EXPECT_EQ(b[other].Name.str(), "H2003");
    EXPECT_EQ(b[secondary].Mark, 1) << "the user's selection stays";
    EXPECT_EQ(b[main].Mark, 0);
    EXPECT_EQ(b[other].Mark, 1);
}

TEST(MemberNumbering, ClearingNumbersAndWallNames) {
    THouse h;
    h.NumberAll(0);
    TWallRec w{};
    const int32_t wi = Model().Walls.Append(w);
    Model().Walls[wi].Name.set("W1");
    ClearMemberNumbers(Model());
    ClearWallNames(Model());
    EXPECT_EQ(Model().Columns[1].Name.str(), "");
    EXPECT_EQ(Model().Beams[1].Name.str(), "");
    EXPECT_EQ(Model().Sills[1].Name.str(), "");
    EXPECT_EQ(Model().Tuka[1].Name.str(), "");
    EXPECT_EQ(Model().Rosu[1].Name.str(), "");
    EXPECT_EQ(Model().Walls[wi].Name.str(), "");
    EXPECT_EQ(Model().Joists[2].Name.str(), "N2001") << "joist names stay";
    EXPECT_EQ(Model().RoofFaces[1].Name.str(), "2") << "face names stay";
    EXPECT_EQ(NumberCounter(Model(), cCounterColumn, 1), 0);
    EXPECT_EQ(NumberCounter(Model(), cCounterStrut, 3), 0);
}

TEST(JoistNames, LedgersAlongSupports) {
    TNumberingScope s;
    auto& l = Model().JoistLedgers;
    s.Sill({0, 0}, {10, 0});  // D1001, far off
    const int32_t sill = s.Sill({0, 500000}, {900000, 500000});
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    // 27 short ledgers along the sill, one 10 mm too far off its side.
    std::vector<int32_t> along;
    for (int k = 0; k < 27; ++k) along.push_back(s.Ledger({30000.0 * k, 507500}, {30000.0 * k + 20000, 507500}, 1));
    const int32_t off = s.Ledger({0, 508500}, {20000, 508500}, 1);
    Model().Sills[sill].Name.set("D1002");
    // Within (105 + 45) / 2 = 75 mm of the 105 mm sill's line: 85 mm is not.
    NameStoreyLedgers(Model(), 1, {});
    EXPECT_EQ(l[along[0]].Name.str(), "D1002A");
    EXPECT_EQ(l[along[1]].Name.str(), "D1002B");
    EXPECT_EQ(l[along[2]].Name.str(), "D1002C");
    EXPECT_EQ(l[along[25]].Name.str(), "D1002Z");
    EXPECT_EQ(l[along[26]].Name.str(), "D1002A'");
    EXPECT_EQ(l[off].Name.str(), "");

    // A ledger touching a sill and a storey-1 beam takes the sill's name.
    TNumberingScope s2;
    s2.Sill({0, 0}, {182000, 0});
    s2.Beam({182000, 0}, {364000, 0}, 1);
    const int32_t both = s2.Ledger({150000, 7500}, {200000, 7500}, 1);
    NumberPlanMembers(Model(), s2.AllKinds(), s2.Modes(0));
    EXPECT_EQ(Model().JoistLedgers[both].Name.str(), "D1001A");
}

// Each support names the ledgers and joists along it however many others
// the storey holds. Sills and ledgers of 105 and 45 mm: a ledger lies along
// within (105 + 45) / 2 = 75 mm (7500) of the sill's line, its run touching
// or overlapping the sill's.
TEST(JoistNames, EachSupportNamesTheMembersAlongItAlone) {
    TNumberingScope s;
    gNumberingSettings = {};
    gNumberingSettings.OuterSearch = 0;
    auto& l = Model().JoistLedgers;
    Model().Sills[s.Sill({0, 0}, {900000, 0})].Name.set("D1001");
    Model().Sills[s.Sill({0, 100000}, {300000, 400000})].Name.set("D1002");
    struct Row {
        const char* What;
        TPoint2D A, B;
        Byte Storey;
        const char* Name;
    };
    // Along the first sill in rows from the south: y -7500, 0, then 7500
    // (15,000 and 7,500 apart, beyond the 5,000 that would pull them into
    // one row).
    const Row rows[] = {
        {"75 mm north of the sill", {100000, 7500}, {200000, 7500}, 1, "D1001C"},
        {"76 mm north", {300000, 7600}, {400000, 7600}, 1, ""},
        {"75 mm south at the far end", {800000, -7500}, {900000, -7500}, 1, "D1001A"},
        {"on its line beyond its end", {910000, 0}, {950000, 0}, 1, ""},
        {"on its line from its end on", {900000, 0}, {940000, 0}, 1, "D1001B"},
        // Beside the diagonal sill 50 mm west and 50 mm north: 70.71 mm off.
        {"beside the diagonal sill", {95000, 205000}, {195000, 305000}, 1, "D1002A"},
        {"inside its box, off its line", {250000, 150000}, {290000, 150000}, 1, ""},
        {"on the 2F", {0, 0}, {100000, 0}, 2, "kept"},
    };
    std::vector<int32_t> at;
    for (const Row& r : rows) {
        at.push_back(s.Ledger(r.A, r.B, r.Storey));
        l[at.back()].Name.set(r.Storey == 1 ? "stale" : "kept");
    }
    const int32_t excluded = s.Ledger({600000, 600000}, {700000, 600000}, 2);
    l[excluded].Name.set("old");
    l[excluded].Flags = l[excluded].Flags | kFlagNoNumber21;
    for (int run = 1; run <= 2; ++run) {
        NameStoreyLedgers(Model(), 1, {});
        for (size_t k = 0; k < std::size(rows); ++k)
            EXPECT_EQ(l[at[k]].Name.str(), rows[k].Name) << rows[k].What << ", run " << run;
        EXPECT_EQ(l[excluded].Name.str(), "") << "no number, on any storey";
    }

    // Joists of kind 1 along a 2F beam of 105 mm: 75 mm off is along, 76 mm not.
    auto& j = Model().Joists;
    Model().Beams[s.Beam({0, 0}, {364000, 0}, 2)].Name.set("H2001");
    const int32_t near = s.Joist({0, 7500}, {182000, 7500}, 2, 1), far = s.Joist({0, 7600}, {182000, 7600}, 2, 1);
    NameStoreyJoists(Model(), 2, {});
    EXPECT_EQ(j[near].Name.str(), "H2001A");
    EXPECT_EQ(j[far].Name.str(), "");
}

TEST(JoistNames, NamedAfreshAfterTheSupportAndKindFourKept) {
    TNumberingScope s;
    auto& j = Model().Joists;
    const int32_t beam = s.Beam({0, 0}, {364000, 0}, 2);
    Model().Beams[beam].Name.set("H2005");
    const int32_t along = s.Joist({0, 7500}, {182000, 7500}, 2, 2);
    const int32_t kept = s.Joist({0, -7500}, {182000, -7500}, 2, 4);
    j[kept].Name.set("mine");
    j[along].Name.set("stale");
    NumberPlanMembers(Model(), s.AllKinds(), s.Modes(1));  // the beam keeps its old name in mode 1
    EXPECT_EQ(j[along].Name.str(), "H2005A");
    EXPECT_EQ(j[kept].Name.str(), "mine");
    // Free joists: one name per section and length, more than 50 types allowed.
    gNumberingSettings = {};
    for (int k = 0; k < 60; ++k) s.Joist({1000.0 * k, 100000}, {1000.0 * k, 100000 + 1000.0 * (k + 1)}, 2, 0);
    NameFreeJoists(Model(), 2);
    EXPECT_EQ(j[j.Count()].Name.str(), "2060");  // no letter slot 18 in the blank settings
}
