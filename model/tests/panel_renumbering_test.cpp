/*
 * Checks how moving or inserting a number shifts the names of floor panels, insulation pieces,
 * board pieces and roof panels. Each test fills a TScopedModel, which Model() then hands to the
 * renumbering call, and compares the names left behind. The last two arguments are the number
 * moved and its target; the floor tests pass -1 for both when a list of inserted numbers is given
 * instead. A panel on another level shows that the filters hold, as do calls with another kind or
 * face.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/numbering/panel_renumbering.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

// Tables count from 1, so the first name in the result belongs to record 1.
std::vector<std::string> FloorNames(BuildingModel& m) {
    std::vector<std::string> v;
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) v.push_back(m.Floors[i].Name.str());
    return v;
}

void AddFloor(BuildingModel& m, Byte level, const char* name) {
    const int32_t k = m.Floors.Append();
    m.Floors[k].Floor = level;
    m.Floors[k].Name.set(name);
}

TEST(PanelRenumbering, FloorPanelsMoveAndInsert) {
    struct TCase {
        const char* what;
        std::vector<std::string> inserted;
        Integer from, to;
        std::vector<std::string> after;  // names 1..5, "", and 3 on level 2
    };
    // A move shifts the whole range by one, the moved number included: from 2 to 4 turns 2, 3, 4
    // into 1, 2, 3 and leaves 4 free.
    const TCase cases[] = {
        // panel 5 takes number 2: 2, 3, 4 become 3, 4, 5; 5 becomes 6
        {"move up", {}, 5, 2, {"1", "3", "4", "5", "6", "", "3"}},
        {"move down", {}, 2, 4, {"1", "1", "2", "3", "5", "", "3"}},
        {"insert 7 and 3", {"7", "3"}, -1, -1, {"1", "2", "4", "5", "6", "", "3"}},
    };
    for (const TCase& c : cases) {
        TScopedModel m;
        for (const char* n : {"1", "2", "3", "4", "5", ""}) AddFloor(*m, 1, n);
        AddFloor(*m, 2, "3");
        TStringList ins;
        for (const auto& s : c.inserted) ins.Add(s);
        RenumberFloorPanels(Model(), 1, 1, ins, c.from, c.to);
        EXPECT_EQ(FloorNames(*m), c.after) << c.what;
    }
    // Insert with 3 and 7: 1 stays, 3 becomes 4, 6 becomes 7, 7 becomes 9.
    TScopedModel m;
    for (const char* n : {"1", "3", "6", "7"}) AddFloor(*m, 1, n);
    TStringList ins;
    ins.Add("7");
    ins.Add("3");
    // Each old number rises by the count of inserted numbers not above it: 6 rises by one for the
    // 3, and 7 by two for the 3 and the 7.
    RenumberFloorPanels(Model(), 1, 1, ins, -1, -1);
    EXPECT_EQ(FloorNames(*m), (std::vector<std::string>{"1", "4", "7", "9"}));
}

TEST(PanelRenumbering, ABadNameStopsWhereItIs) {
    TScopedModel m;
    for (const char* n : {"2", "a", "3"}) AddFloor(*m, 1, n);
    TStringList none;
    // Panels are renamed in table order with no rollback: 2 has become 3 before "a" fails to
    // convert, and the last 3 keeps its name.
    EXPECT_THROW(RenumberFloorPanels(Model(), 1, 1, none, 3, 1), EConvertError);
    EXPECT_EQ(FloorNames(*m), (std::vector<std::string>{"3", "a", "3"}));
}

TEST(PanelRenumbering, PiecesAndRoofPanelsByTheirFilters) {
    TScopedModel m;
    for (const char* n : {"1", "2"}) {
        auto d = std::make_unique<TDanNet>();
        d->Storey = 1;
        d->PieceKind = 1;
        d->Group = 4;
        d->Name.set(std::string(n) + "A");
        m->Lists.DanNet.Add(std::move(d));
        auto g = std::make_unique<TGohan>();
        g->Storey = 1;
        g->PieceKind = 2;
        g->Name.set(n);
        m->Lists.Gohan.Add(std::move(g));
        const int32_t k = m->Ropl.Append();
        TRoplRec r = m->Ropl[k];
        r.Kind = 48;
        r.FaceNo = 3;
        r.Floor = 2;
        r.Name.set(n);
        m->Ropl[k] = r;
    }
    // Raises the second piece so that the letters must go by height and not by list order.
    m->Lists.DanNet.GetItem(1).Height = 10;
    TStringList none;
    RenumberInsulationPieces(Model(), 1, 1, 1, none, 2, 1);
    // numbers 1 and 2 move up to 2 and 3; the group is then named anew from
    // the first piece's number, the higher piece A
    EXPECT_EQ(m->Lists.DanNet.GetItem(1).Name.str(), "2A");
    EXPECT_EQ(m->Lists.DanNet.GetItem(0).Name.str(), "2B");
    // from 1 to 2: the numbers between move down by one
    RenumberBoardPieces(Model(), 1, 2, 1, none, 1, 2);
    EXPECT_EQ(m->Lists.Gohan.GetItem(0).Name.str(), "0");
    EXPECT_EQ(m->Lists.Gohan.GetItem(1).Name.str(), "1");
    RenumberBoardPieces(Model(), 1, 9, 1, none, 1, 2);  // other kind: nothing
    EXPECT_EQ(m->Lists.Gohan.GetItem(0).Name.str(), "0");
    RenumberRoofPanels(Model(), 48, 3, 2, 1, none, 1, 2);
    EXPECT_EQ(m->Ropl[2].Name.str(), "1");
    RenumberRoofPanels(Model(), 48, 4, 2, 1, none, 1, 2);  // other face
    EXPECT_EQ(m->Ropl[2].Name.str(), "1");
}

}  // namespace
