/*
 * Pins the numbering of elements: which container each address base leads to, how base and local
 * part combine into an address, and which kind number and name an element gets. Expected values
 * are written out here as literal tables and compared with what the visitors, classifiers and kind
 * functions return. The model is only read, and containers are compared by address, so no element
 * has to exist in it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/access/element_address.h"
#include "model/access/element_table_visitor.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"

namespace {

// Which container a base names, as the address table lays them out.
struct TBaseRow {
    int base;
    // Returns an untyped address, so containers of unrelated types fit in one column and can be
    // compared with what a visitor hands over.
    const void* (*container)(const BuildingModel&);
    // True when the base is reached through VisitElementList, false when through
    // VisitElementTable; no base answers to both.
    bool list;
};

// The roof and joint tables are reference members, so tables are named by
// a lambda rather than a member pointer.
#define NPK_TABLE(name) [](const BuildingModel& m) -> const void* { return &m.name; }
// The member is a template argument, so each list gets its own plain function, which fits the
// function pointer in TBaseRow.
template <auto Member>
const void* ListOf(const BuildingModel& m) {
    return &(m.Lists.*Member);
}

// Bases without a row, such as 20, 21 or 30, are expected to be refused by both visitors. Beams
// stands twice on purpose: bases 2 and 4 lead to the same table.
const TBaseRow kBaseRows[] = {
    {0, NPK_TABLE(Sills), false},
    {1, NPK_TABLE(Sleepers), false},
    {2, NPK_TABLE(Beams), false},
    {3, NPK_TABLE(Rosu), false},
    {4, NPK_TABLE(Beams), false},
    {5, NPK_TABLE(Joists), false},
    {6, NPK_TABLE(Columns), false},
    {7, NPK_TABLE(Tuka), false},
    {8, NPK_TABLE(Taru), false},
    {9, NPK_TABLE(Floors), false},
    {10, NPK_TABLE(Hiuchi), false},
    {11, NPK_TABLE(JoistLedgers), false},
    {12, NPK_TABLE(Hagara), false},
    {13, NPK_TABLE(RoofBoards), false},
    {14, NPK_TABLE(Ropl), false},
    {15, NPK_TABLE(DummyMembers), false},
    {16, NPK_TABLE(WallGrooves), false},
    {17, NPK_TABLE(KerabaAreas), false},
    {18, NPK_TABLE(RoofFaces), false},
    {19, NPK_TABLE(Walls), false},
    {22, NPK_TABLE(HoldDowns), false},
    {23, ListOf<&TModelObjects::DanNet>, true},
    {24, ListOf<&TModelObjects::Gohan>, true},
    {27, NPK_TABLE(Openings), false},
    {28, NPK_TABLE(KisoTuka), false},
    {29, NPK_TABLE(RoofLines), false},
    {34, ListOf<&TModelObjects::Nktn>, true},
    {36, ListOf<&TModelObjects::Kiso>, true},
    {37, NPK_TABLE(BetaKiso), false},
    {38, NPK_TABLE(AnkBolts), false},
    {42, ListOf<&TModelObjects::InclineCeilling>, true},
    {43, ListOf<&TModelObjects::DXFData>, true},
    {44, ListOf<&TModelObjects::FlplBeamLoad>, true},
    {46, NPK_TABLE(Canopies), false},
    {47, NPK_TABLE(FloorSpacers), false},
    {50, NPK_TABLE(Bolts), false},
};

#undef NPK_TABLE

}  // namespace

// Every one of the 51 bases: the visitors reach exactly the container the
// address table names, and the base classifiers agree with them.
TEST(ElementVocabulary, VisitorsReachTheContainerOfEachBase) {
    const BuildingModel& m = Model();
    for (int base = 0; base < kOfsBaseCount; ++base) {
        const TBaseRow* row = nullptr;
        // For a base without a row the pointer stays null, and the checks below then expect false
        // from both visitors.
        for (const auto& r : kBaseRows)
            if (r.base == base) row = &r;
        const void* table = nullptr;
        const void* list = nullptr;
        // The visitor must pass the container by reference: a copy would have another address and
        // fail the comparison with the row.
        bool hasTable = VisitElementTable(m, base, [&](const auto& t) { table = &t; });
        bool hasList = VisitElementList(m, base, [&](const auto& l) { list = &l; });
        EXPECT_EQ(hasTable, row && !row->list) << base;
        EXPECT_EQ(hasList, row && row->list) << base;
        EXPECT_EQ(IsIdTableBase(base), hasTable) << base;
        EXPECT_EQ(IsIdListBase(base), hasList) << base;
        if (row) {
            // If the visitor never ran its callback, the pointer is still null and fails here as
            // well.
            EXPECT_EQ(row->list ? list : table, row->container(m)) << base;
        }
        // Position-addressed containers are neither.
        if (IsPositionAddressedBase(base)) {
            // Checked in this direction only: a base that neither visitor knows need not be
            // position-addressed.
            EXPECT_FALSE(hasTable || hasList) << base;
        }
    }
    // The two values just outside the valid range, -1 and 51, must give false like an unlisted
    // base.
    EXPECT_FALSE(VisitElementTable(m, -1, [](const auto&) {}));
    EXPECT_FALSE(VisitElementTable(m, kOfsBaseCount, [](const auto&) {}));
}

TEST(ElementVocabulary, BaseNamesAndAddresses) {
    // Literal numbers make a renumbered constant fail here, even if the visitors were renumbered
    // along with it.
    const std::pair<int, int> names[] = {
        {kBaseSill, 0},      {kBaseBeam, 2},        {kBaseBeamAlias, 4},        {kBaseColumn, 6},
        {kBaseHagara, 12},   {kBaseRoofFace, 18},   {kBaseWall, 19},            {kBaseHoldDown, 22},
        {kBaseOpening, 27},  {kBaseRoom, 30},       {kBaseAnkBolt, 38},         {kBaseAdjstPos, 39},
        {kBaseAdjstFace, 41}, {kBaseInclineCeilling, 42}, {kBaseFlplBeamLoad, 44}, {kBaseBolt, 50},
    };
    for (auto [name, value] : names) EXPECT_EQ(name, value);
    EXPECT_EQ(OfsBaseValue(kBaseWall), 19000000);
    // Base 2, local part 5: 2 x 1,000,000 + 5.
    EXPECT_EQ(OfsAddress(kBaseBeam, 5), 2000005);
    EXPECT_EQ(OfsBaseOf(OfsAddress(kBaseBolt, 1)), kBaseBolt);
    // The last local part still belongs to its base.
    EXPECT_EQ(OfsBaseOf(OfsAddress(kBaseBeam, kOfsBaseStep)), kBaseBeam);
    for (int base : {kBaseRoom, kBaseAdjstPos, kBaseAdjstLine, kBaseAdjstFace})
        EXPECT_TRUE(IsPositionAddressedBase(base)) << base;
    // Base 42 comes directly after kBaseAdjstFace (41) and is an ID list, so it marks the upper
    // edge of the position-addressed group.
    EXPECT_FALSE(IsPositionAddressedBase(kBaseInclineCeilling));
}

// The kind names, checked against the kind list of the counter file.
TEST(ElementVocabulary, KindNamesMatchTheirNumbers) {
    // Names are compared exactly, including half-width katakana and the full-width digit. Two
    // kinds share the name 合板受材, so a name does not lead back to a single kind.
    const std::pair<int, const char*> rows[] = {
        {kKindGrid, "通り芯"},          {kKindColumn, "柱"},           {kKindBeam, "梁"},
        {kKindWall5, "５階壁"},         {kKindOpening, "開口"},        {kKindRosu, "小屋組部材"},
        {kKindMunagi, "棟木"},          {kKindKerabaUke, "ケラバ受け"}, {kKindTaru, "垂木"},
        {kKindRoofGohanUke, "合板受材"}, {kKindRopl, "屋根板"},         {kKindNojiArea, "野地領域"},
        {kKindNktn, "軒裏天井"},        {kKindPairedBeam, "合わせ梁"}, {kKindSill, "土台"},
        {kKindSleeper, "大引"},         {kKindJoist, "根太"},          {kKindRoom, "部屋形状"},
        {kKindAnkBolt, "ｱﾝｶｰﾎﾞﾙﾄ"},     {kKindHagara, "羽柄枠材"},     {kKindHoldDown, "ﾎｰﾙﾀﾞｳﾝ"},
        {kKindMabashira, "間柱"},       {kKindIrisumiChosei, "入り隅調整材"}, {kKindHodate, "方立て"},
        {kKindJoistGohanUke, "合板受材"}, {kKindKiso, "基礎"},          {kKindAdjstFace, "荷重加減(面)"},
        {kKindCanopy, "庇"},            {kKindHokyoColumn, "補強柱"},  {kKindKasagi, "笠木"},
        {kKindChukanKako, "中間加工"},  {kKindOpeningFrame, "開口フレーム"},
    };
    for (auto [kind, name] : rows) EXPECT_EQ(ElementKindName(kind), name) << kind;
    // A kind added after this one raises the count and fails here until the check is updated.
    EXPECT_EQ(kKindOpeningFrame, kElementKindCount - 1);
}

// Framing kind to element kind: the member description's table and the
// by-kind lists' row; they part only at framing kind 9.
TEST(ElementVocabulary, FramingKindsInDescriptionAndLists) {
    struct TRow {
        int frame;
        int info;
        int list;
        // The result with the second argument true; in these rows it differs from the plain list
        // kind only for frame 0, 125 instead of 0.
        int listByMark;
    };
    // Frames 10, 14, 18, 20 and 255 show the fallback: 109 in the description, 0 in the lists.
    // Frame 9 also gets 109 in the description but has its own list kind, 126.
    const TRow rows[] = {
        {0, 125, 0, 125},   {1, 129, 129, 129}, {2, 128, 128, 128}, {3, 131, 131, 131},
        {4, 118, 118, 118}, {5, 127, 127, 127}, {6, 119, 119, 119}, {7, 130, 130, 130},
        {8, 118, 118, 118}, {9, 109, 126, 126}, {10, 109, 0, 0},    {14, 109, 0, 0},
        {18, 109, 0, 0},    {19, 155, 155, 155}, {20, 109, 0, 0},   {255, 109, 0, 0},
    };
    for (const auto& r : rows) {
        auto f = static_cast<uint8_t>(r.frame);
        EXPECT_EQ(FramingInfoKind(f), r.info) << r.frame;
        EXPECT_EQ(FramingListKind(f, false), r.list) << r.frame;
        EXPECT_EQ(FramingListKind(f, true), r.listByMark) << r.frame;
    }
}

TEST(ElementVocabulary, ColumnAndJoistKinds) {
    EXPECT_EQ(ColumnKind(0), kKindColumn);
    // 11 and 12 are the two sides of the switch to kKindHokyoColumn.
    EXPECT_EQ(ColumnKind(11), kKindColumn);
    EXPECT_EQ(ColumnKind(12), kKindHokyoColumn);
    // Only types 3 and 4 have kinds of their own; 5 shows that a higher type falls back to 96.
    const std::pair<int, int> joists[] = {{0, 96}, {2, 96}, {3, 113}, {4, 132}, {5, 96}};
    for (auto [type, kind] : joists) EXPECT_EQ(JoistKind(static_cast<uint8_t>(type)), kind) << type;
}
