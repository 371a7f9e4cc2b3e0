#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/generation/derived_refresh.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"

namespace {

TBuzaiInfoRec Member(TPoint2D a, TPoint2D b, Double w, Double top, Double depth, Byte floorS = 2, Byte floorE = 2) {
    TBuzaiInfoRec d{};
    d.P1 = a;
    d.P2 = b;
    d.W = w;
    d.ZTopS = top;
    d.ZBotS = top - depth;
    d.FloorS = floorS;
    d.FloorE = floorE;
    return d;
}

void AddLevelRecord(BuildingModel& m, Byte kind, Byte level, const char* name, Double z = 0) {
    int32_t i = m.Grids.Append();
    m.Grids[i].Kind = kind;
    m.Grids[i].Floor = level;
    m.Grids[i].Name.set(name);
    m.Grids[i].Z = z;
}

}  // namespace

TEST(DerivedRefresh, MembersAboveAndBelowAPoint) {
    const TPoint2D p{50000, 0};
    const Double wallBottom = 0, wallTop = 300000;
    // A sill below, a mid-height beam and a top beam above, all across p.
    TBuzaiInfoRec sill = Member({0, 0}, {100000, 0}, 10500, 10500, 10500, 1, 1);
    TBuzaiInfoRec mid = Member({0, 0}, {100000, 0}, 10500, 150000, 24000);
    TBuzaiInfoRec top = Member({0, 0}, {100000, 0}, 10500, 300000, 24000);
    TBuzaiInfoRec aside = Member({0, 20000}, {100000, 20000}, 10500, 200000, 24000);

    std::vector<TBuzaiInfoRec> list{sill, top, aside};
    TAboveBelow r = FindMembersAboveBelow(list, 1, 2, p, wallBottom, wallTop);
    EXPECT_EQ(+r.Flags, 3);
    EXPECT_EQ(r.BelowTop, 10500);
    EXPECT_EQ(r.AboveBottom, 276000);

    // The mid-height beam is only ever a member above.
    list = {sill, top, mid};
    r = FindMembersAboveBelow(list, 1, 2, p, wallBottom, wallTop);
    EXPECT_EQ(r.AboveBottom, 126000);

    // A point beyond the end (more than the 1e-4 margin) is not on the footprint.
    r = FindMembersAboveBelow(list, 1, 2, {100000.001, 0}, wallBottom, wallTop);
    EXPECT_EQ(+r.Flags, 0);

    // A member above that is not higher than the one below: neither is used.
    TBuzaiInfoRec below = Member({0, 0}, {100000, 0}, 10500, 20000, 12000);  // bottom under the wall
    TBuzaiInfoRec above = Member({0, 0}, {100000, 0}, 10500, 16000, 1000);   // bottom 15,000
    list = {below, above};
    r = FindMembersAboveBelow(list, 1, 2, p, 9000, wallTop);
    EXPECT_EQ(+r.Flags, 0);
}

TEST(DerivedRefresh, FramingOfAKind) {
    TScopedModel m;
    for (Byte k : {0, 2, 2}) {
        int32_t i = m->Hagara.Append();
        m->Hagara[i].WallID = 5;
        m->Hagara[i].FrameKind = k;
    }
    EXPECT_EQ(+FindWallFramingOfKind(Model(), 5, 2), 2);
    EXPECT_EQ(+FindWallFramingOfKind(Model(), 5, 1), 0);
    EXPECT_EQ(+FindWallFramingOfKind(Model(), 6, 0), 0);
}

TEST(DerivedRefresh, StoreyLevelRecords) {
    TScopedModel m;
    // Right count: kept as they are, unsorted.
    AddLevelRecord(*m, 1, 1, "一階");
    AddLevelRecord(*m, 0, 0, "基準");
    AddLevelRecord(*m, 1, 2, "R");
    EnsureStoreyLevelRecords(Model(), 1);
    EXPECT_EQ(m->Grids[1].Name.str(), "一階");
    EXPECT_EQ(+m->Grids[3].Floor, 2);

    // Storey count now 2: a fresh set, the user's names kept per level,
    // sorted from the roof level down; other records stay.
    EnsureStoreyLevelRecords(Model(), 2);
    ASSERT_EQ(m->Grids.Count(), 4);
    EXPECT_EQ(m->Grids.Capacity() >= 4, true);
    struct Want {
        Byte kind, level;
        const char* name;
    } want[] = {{1, 3, "Ｒ階"}, {1, 2, "R"}, {1, 1, "一階"}, {0, 0, "基準"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(+m->Grids[i + 1].Kind, want[i].kind) << i;
        EXPECT_EQ(+m->Grids[i + 1].Floor, want[i].level) << i;
        EXPECT_EQ(m->Grids[i + 1].Name.str(), want[i].name) << i;
    }

    // An empty table gets the set; a storey count of 0 changes nothing.
    TScopedModel fresh;
    EnsureStoreyLevelRecords(Model(), 0);
    EXPECT_EQ(fresh->Grids.Count(), 0);
    EnsureStoreyLevelRecords(Model(), 3);
    ASSERT_EQ(fresh->Grids.Count(), 4);
    EXPECT_EQ(fresh->Grids[1].Name.str(), "Ｒ階");
    EXPECT_EQ(fresh->Grids[2].Name.str(), "３階");
    EXPECT_EQ(fresh->Grids[4].Name.str(), "１階");
    EXPECT_EQ(+fresh->Grids[4].Z, 0);
}

// A storey count changed: a level still named as the old count named it
// ("Ｎ階" in full-width digits, "Ｒ階" for the old top) is named for the new
// count, and a name the designer gave stays with its level. Each row's
// stored names run from the top level down to level 1, as the table holds
// them; a datum record of kind 0 stays below them.
TEST(DerivedRefresh, StoreyLevelNamesFollowACountChange) {
    const struct {
        const char* Case;
        std::vector<const char*> Stored;
        Byte Count;
        std::vector<const char*> Want;
    } cases[] = {
        {"1 to 2", {"Ｒ階", "１階"}, 2, {"Ｒ階", "２階", "１階"}},
        {"2 to 3", {"Ｒ階", "２階", "１階"}, 3, {"Ｒ階", "３階", "２階", "１階"}},
        {"3 to 2", {"Ｒ階", "３階", "２階", "１階"}, 2, {"Ｒ階", "２階", "１階"}},
        {"2 to 5", {"Ｒ階", "２階", "１階"}, 5, {"Ｒ階", "５階", "４階", "３階", "２階", "１階"}},
        {"5 to 1", {"Ｒ階", "５階", "４階", "３階", "２階", "１階"}, 1, {"Ｒ階", "１階"}},
        // The designer's names, kept by level, even one that reads like
        // another count's default (half-width, or the roof's name on a floor).
        {"renamed, 2 to 3", {"屋根", "二階", "１階"}, 3, {"Ｒ階", "屋根", "二階", "１階"}},
        {"half-width, 2 to 3", {"R階", "2階", "１階"}, 3, {"Ｒ階", "R階", "2階", "１階"}},
        {"a floor named Ｒ階, 2 to 3", {"Ｒ階", "Ｒ階", "１階"}, 3, {"Ｒ階", "３階", "Ｒ階", "１階"}},
        {"renamed, 3 to 2", {"Ｒ階", "ロフト", "２階", "１階"}, 2, {"ロフト", "２階", "１階"}},
        {"an empty name, 2 to 3", {"Ｒ階", "", "１階"}, 3, {"Ｒ階", "３階", "２階", "１階"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TScopedModel m;
        Byte level = static_cast<Byte>(c.Stored.size());
        for (const char* name : c.Stored) AddLevelRecord(*m, 1, level--, name);
        AddLevelRecord(*m, 0, 0, "基準");
        const auto check = [&] {
            ASSERT_EQ(m->Grids.Count(), static_cast<int32_t>(c.Want.size()) + 1);
            for (size_t i = 0; i < c.Want.size(); ++i) {
                const TGridRec& g = m->Grids[static_cast<int32_t>(i) + 1];
                EXPECT_EQ(+g.Kind, 1) << i;
                EXPECT_EQ(+g.Floor, static_cast<int>(c.Want.size() - i)) << i;
                EXPECT_EQ(g.Name.str(), c.Want[i]) << i;
            }
            EXPECT_EQ(m->Grids[m->Grids.Count()].Name.str(), "基準");
        };
        EnsureStoreyLevelRecords(Model(), c.Count);
        check();
        // Twice in a row: the count fits, nothing changes.
        EnsureStoreyLevelRecords(Model(), c.Count);
        check();
    }

    // There and back: 2 to 3 to 2 gives the two-storey names again.
    TScopedModel m;
    for (auto [level, name] : {std::pair<Byte, const char*>{3, "Ｒ階"}, {2, "２階"}, {1, "１階"}})
        AddLevelRecord(*m, 1, level, name);
    EnsureStoreyLevelRecords(Model(), 3);
    EnsureStoreyLevelRecords(Model(), 2);
    ASSERT_EQ(m->Grids.Count(), 3);
    EXPECT_EQ(m->Grids[1].Name.str(), "Ｒ階");
    EXPECT_EQ(m->Grids[2].Name.str(), "２階");
    EXPECT_EQ(m->Grids[3].Name.str(), "１階");
}

namespace {

int32_t AddFraming(BuildingModel& m, Integer wall, Byte kind, Byte sub, TPoint2D a, TPoint2D b, Byte lo = 1,
                   Byte hi = 2) {
    int32_t i = m.Hagara.Append();
    THagaraRec& r = m.Hagara[i];
    r.WallID = wall;
    r.FrameKind = kind;
    r.SubKind = sub;
    r.FloorLo = lo;
    r.FloorHi = hi;
    r.P1 = a;
    r.P2 = b;
    r.Z1 = 123;
    r.Z2 = -456;
    r.Width = 10500;
    r.Depth = 10500;
    r.Flags = kFlagMarked;
    m.Hagara.Par(i) = THagaraEndRec{5, 5};
    return i;
}

class WallFraming : public ::testing::Test {
protected:
    void SetUp() override {
        m->LevelHeights = {0, 50000, 300000, 600000, 0, 0, 0};
        int32_t w = m->Walls.Append();
        m->Walls[w].ID = 1;
        m->Walls[w].FloorLo = 1;
        m->Walls[w].FloorHi = 2;
        int32_t w2 = m->Walls.Append();  // bottom and top at the same height
        m->Walls[w2].ID = 2;
        m->Walls[w2].FloorLo = 2;
        m->Walls[w2].FloorHi = 2;
        int32_t b = m->Beams.Append();
        m->Beams[b].ID = 1;
        m->Beams[b].Floor = 2;
        m->Beams[b].Width = 10500;
        m->Beams[b].Depth = 24000;
        m->Beams[b].Line = TSegment2D{{0, 0}, {50000, 0}};
        SetHeadTieEndCodes([this](BuildingModel&, const TPoint2D&, const TPoint2D&, Double, Double, Double zs, Double,
                                  auto members,
                                  Integer& c1, Integer& c2) {
            tieStart = zs;
            tieMembers = members.size();
            c1 = 11;
            c2 = 14;
        });
    }
    void TearDown() override { SetHeadTieEndCodes(nullptr); }

    TScopedModel m;
    Double tieStart = 0;
    size_t tieMembers = 0;
};

}  // namespace

TEST_F(WallFraming, StudsGableStudsAndHeadTies) {
    const int32_t under = AddFraming(*m, 1, 0, 0, {10000, 0}, {10000, 0});
    const int32_t free = AddFraming(*m, 1, 0, 0, {70000, 0}, {70000, 0});
    const int32_t kept = AddFraming(*m, 1, 0, 5, {20000, 0}, {20000, 0});
    // Head tie, top 290,000 at both ends, 105 mm deep.
    const int32_t tie = AddFraming(*m, 1, 6, 0, {0, 0}, {100000, 0}, 2, 2);
    m->Hagara[tie].Z1 = -10000;
    m->Hagara[tie].Z2 = -10000;
    const int32_t gable = AddFraming(*m, 1, 5, 0, {80000, 0}, {80000, 0});
    const int32_t gableUnder = AddFraming(*m, 1, 5, 0, {40000, 0}, {40000, 0});
    AddFraming(*m, 2, 0, 0, {10000, 500}, {10000, 500}, 2, 2);  // no height left: deleted
    const int32_t sill = AddFraming(*m, 2, 2, 0, {0, 500}, {9000, 500}, 2, 2);  // level, points differ
    m->Hagara[sill].Z1 = 0;
    m->Hagara[sill].Z2 = 0;

    RecalcWallFramingHeights(Model());

    ASSERT_EQ(m->Hagara.Count(), 7) << "the stud of no height is gone";
    auto z = [&](int32_t i) { Double a = m->Hagara[i].Z1, b = m->Hagara[i].Z2;
        return std::make_pair(a, b); };
    EXPECT_EQ(z(under), std::make_pair(0.0, -24000.0)) << "from the wall bottom up to the beam bottom";
    EXPECT_EQ(z(free), std::make_pair(0.0, 0.0)) << "wall bottom to wall top";
    EXPECT_EQ(z(kept), std::make_pair(123.0, -456.0)) << "sub-kind 5 keeps both";
    EXPECT_EQ(z(gable).second, 290000 - 10500 - 300000.0) << "under the head tie";
    EXPECT_EQ(z(gableUnder).second, -24000.0) << "lowered to the beam bottom";
    EXPECT_EQ(+m->Hagara.Par(gableUnder).Code2, 0);
    EXPECT_EQ(+m->Hagara.Par(gableUnder).Code1, -1);
    EXPECT_EQ(+m->Hagara.Par(tie).Code1, 11);
    EXPECT_EQ(+m->Hagara.Par(tie).Code2, 14);
    EXPECT_EQ(tieStart, 290000);
    EXPECT_EQ(tieMembers, 1u) << "the beam; no columns or struts";
    for (int32_t i = 1; i <= m->Hagara.Count(); ++i) {
        EXPECT_EQ(m->Hagara[i].Flags & kFlagMarked, 0u) << i;
        if (i != tie && i != gableUnder) {
            EXPECT_EQ(+m->Hagara.Par(i).Code1, -1) << i;
        }
    }
    EXPECT_EQ(+m->Hagara[7].FrameKind, 2) << "the level window sill stays";
}

// A rule that leaves the codes alone keeps what the head tie had stored;
// every other framing member still gets -1.
TEST_F(WallFraming, HeadTiesOfferTheirStoredCodes) {
    SetHeadTieEndCodes([](BuildingModel&, const TPoint2D&, const TPoint2D&, Double, Double, Double, Double, auto, Integer&,
                          Integer&) {});
    AddFraming(*m, 2, 0, 0, {10000, 500}, {10000, 500}, 2, 2);  // no height left: deleted before the ties
    const int32_t tie = AddFraming(*m, 1, 6, 0, {0, 0}, {100000, 0}, 2, 2);
    m->Hagara.Par(tie) = THagaraEndRec{3, 7};
    const int32_t stud = AddFraming(*m, 1, 0, 0, {10000, 0}, {10000, 0});
    RecalcWallFramingHeights(Model());
    ASSERT_EQ(m->Hagara.Count(), 2);
    EXPECT_EQ(+m->Hagara.Par(tie - 1).Code1, 3);
    EXPECT_EQ(+m->Hagara.Par(tie - 1).Code2, 7);
    EXPECT_EQ(+m->Hagara.Par(stud - 1).Code1, -1);
}

TEST_F(WallFraming, NeedsTheHeadTieEndCodes) {
    SetHeadTieEndCodes(nullptr);
    AddFraming(*m, 1, 0, 0, {10000, 0}, {10000, 0});
    EXPECT_THROW(RecalcWallFramingHeights(Model()), EAssertionFailed);
    EXPECT_EQ(+m->Hagara[1].Z1, 123) << "nothing changed";
}

TEST_F(WallFraming, StudBearersFloorPanelsAndMullions) {
    // Floor panels over the wall's foot: the first is 200 mm up (not taken),
    // the second and third overlap the bearer; the second wins.
    for (auto [z, thickness] : {std::pair{20000.0, 2400.0}, {0.0, 2800.0}, {0.0, 5000.0}}) {
        int32_t f = m->Floors.Append();
        m->Floors[f].Floor = 1;
        m->Floors[f].Z = z;
        m->Floors[f].Thickness = thickness;
        TFlplShapeRec& s = m->Floors.Par(f);
        const TPoint2D ring[5] = {{0, -50000}, {100000, -50000}, {100000, 50000}, {0, 50000}, {0, -50000}};
        for (size_t k = 0; k < 5; ++k) s.Outline.set(k, ring[k]);
        s.PointCount = 5;
    }
    const int32_t lower = AddFraming(*m, 1, 4, 0, {0, 0}, {60000, 0}, 1, 1);
    m->Hagara[lower].Depth = 4500;
    const int32_t upper = AddFraming(*m, 1, 8, 0, {0, 0}, {60000, 0}, 2, 2);
    m->Hagara[upper].Z1 = -30000;
    m->Hagara[upper].Depth = 4500;
    const int32_t stud = AddFraming(*m, 1, 0, 0, {30000, 0}, {30000, 0});
    const int32_t mullion = AddFraming(*m, 1, 3, 0, {35000, 0}, {35000, 0});
    // A wall with a window sill and a lintel keeps its mullion.
    int32_t w = m->Walls.Append();
    m->Walls[w].ID = 3;
    m->Walls[w].FloorLo = 1;
    m->Walls[w].FloorHi = 2;
    AddFraming(*m, 3, 4, 0, {0, 0}, {60000, 0}, 1, 1);
    AddFraming(*m, 3, 8, 0, {0, 0}, {60000, 0}, 2, 2);
    AddFraming(*m, 3, 2, 0, {20000, 0}, {40000, 0});
    AddFraming(*m, 3, 1, 0, {20000, 0}, {40000, 0});
    const int32_t keptMullion = AddFraming(*m, 3, 3, 0, {30000, 0}, {30000, 0});

    RecalcWallFramingHeights(Model());

    auto start = [&](int32_t i) { return static_cast<Double>(m->Hagara[i].Z1); };
    auto end = [&](int32_t i) { return static_cast<Double>(m->Hagara[i].Z2); };
    // Floor top 52,800 + bearer depth 45 mm, stored on level 1 (50,000).
    EXPECT_EQ(start(lower), 7300);
    EXPECT_EQ(end(lower), 7300);
    EXPECT_EQ(start(stud), 7300) << "stands on the lower bearer";
    EXPECT_EQ(end(stud), -34500) << "stops under the upper bearer";
    EXPECT_EQ(start(mullion), 7300);
    EXPECT_EQ(end(mullion), -34500);
    EXPECT_EQ(start(keptMullion), 123);
    EXPECT_EQ(end(keptMullion), -456);
}
