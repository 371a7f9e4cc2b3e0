/*
 * Checks the edge codes that CheckFlplMaterial gives two neighbouring floor panels, and the tongue
 * states that RecheckTonguesAround derives from them. A fixture swaps the global master catalogue
 * for one with a single tongued panel code and lays both panels in a scoped model. A table of
 * cases edits the panels where needed and reads one edge through Check; the second test sets a
 * stored state and lets the recheck rewrite it. Lengths are in units of 0.01 mm, so 91000 is 910
 * mm.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/timber_stock.h"
#include "model/outlines/floor_panel_tongues.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/exceptions.h"

namespace floor_panel_tongues_test {

namespace {

TPoint2D P(double x, double y) { return {x, y}; }

// Two 910 × 1820 mm panels side by side along X on level 1, direction 0
// (tongue towards +X); panel code 5 is tongued (サネフラグ 2), 6 is not.
struct TPanels {
    TScopedModel M;
    // Owns the previous global catalogue while the fixture lives; the destructor moves it back so
    // later tests don't see the one-row catalogue.
    std::unique_ptr<TList_MastData> Saved;

    TPanels() {
        Saved = std::move(gMastData);
        gMastData = std::make_unique<TList_MastData>();
        // Code 6 gets no row, so switching a panel to it is how the cases take its tongue away.
        auto row = std::make_unique<TMastData>(25, 1, 5, 0, 0, 0, 0);
        row->Choice = 2;
        gMastData->Add(std::move(row));
        M->LevelHeights = {0, 45000, 300000, 0, 0, 0, 0};
        Add(P(0, 0), P(91000, 182000), 0, 5);
        Add(P(91000, 0), P(182000, 182000), 0, 5);
    }
    ~TPanels() { gMastData = std::move(Saved); }
    void Add(TPoint2D a, TPoint2D b, Byte dir, Integer code) {
        TFlplRec r{};
        r.Floor = 1;
        r.Thickness = 2400;
        r.Direction = dir;
        r.PanelCode = code;
        r.TongueFlag = 1;
        r.Layout1 = a;
        r.Layout2 = b;
        // Attr222 and Attr238 start equal to the layout corners, which means uncut. Moving one of
        // them makes a cut: Attr238 at X 90000 against Layout2 at 91000 takes 10 mm off the ahead
        // edge.
        r.Attr222 = a;
        r.Attr238 = b;
        M->Floors.Append(r);
    }
    void Edit(int i, const std::function<void(TFlplRec&)>& f) {
        TFlplRec r = M->Floors[i];
        f(r);
        M->Floors[i] = r;
    }
    // Feeds the panel's stored values back in, so an earlier Edit takes effect. The height is
    // absolute: 45000 must match the level 1 height set in the constructor, with the panel's own Z
    // added.
    int Check(int i, Byte side, Integer state, Byte recheck) {
        TFlplRec r = M->Floors[i];
        return CheckFlplMaterial(Model(), i, r.Layout1, r.Layout2, r.Attr222, r.Attr238, 45000 + r.Z, r.Direction, side,
                                 state, recheck);
    }
};

TEST(FloorPanelTongues, TableOfEdgeCodes) {
    struct Case {
        const char* name;
        std::function<void(TPanels&)> setup;
        int panel;
        Byte side;
        Integer state;
        Byte recheck;
        int code;
    };
    // Sides 0, 1 and 2 are the ahead, lateral and behind edges. A cut ahead edge gives 3 on a
    // recheck or in state 1 but 0 in plain state 0, whereas lateral and behind cuts give 5 and 4
    // even there.
    const std::vector<Case> cases = {
        {"ahead edge meets the neighbour's groove", [](TPanels&) {}, 1, 0, 0, 0, 1},
        {"behind edge of the neighbour", [](TPanels&) {}, 2, 2, 0, 0, 2},
        {"neighbour reversed, tongued", [](TPanels& p) { p.Edit(2, [](TFlplRec& r) { r.Direction = 1; }); }, 1, 0, 0,
         0, 1},
        {"neighbour reversed, not tongued, recheck of tongued panel",
         [](TPanels& p) { p.Edit(2, [](TFlplRec& r) { r.Direction = 1; r.PanelCode = 6; }); }, 1, 0, 0, 1, 0},
        {"neither tongued, recheck",
         [](TPanels& p) {
             p.Edit(1, [](TFlplRec& r) { r.PanelCode = 6; });
             p.Edit(2, [](TFlplRec& r) { r.Direction = 1; r.PanelCode = 6; });
         },
         1, 0, 0, 1, 6},
        {"neither tongued, error search in state 0",
         [](TPanels& p) {
             p.Edit(1, [](TFlplRec& r) { r.PanelCode = 6; });
             p.Edit(2, [](TFlplRec& r) { r.Direction = 1; r.PanelCode = 6; });
         },
         1, 0, 0, 0, 0},
        {"cut ahead edge on a recheck", [](TPanels& p) { p.Edit(1, [](TFlplRec& r) { r.Attr238 = P(90000, 182000); }); },
         1, 0, 0, 1, 3},
        {"cut ahead edge in state 0", [](TPanels& p) { p.Edit(1, [](TFlplRec& r) { r.Attr238 = P(90000, 182000); }); },
         1, 0, 0, 0, 0},
        {"cut ahead edge in state 1", [](TPanels& p) { p.Edit(1, [](TFlplRec& r) { r.Attr238 = P(90000, 182000); }); },
         1, 0, 1, 0, 3},
        {"cut lateral edge", [](TPanels& p) { p.Edit(1, [](TFlplRec& r) { r.Attr238 = P(91000, 180000); }); }, 1, 1, 0,
         0, 5},
        {"cut behind edge", [](TPanels& p) { p.Edit(1, [](TFlplRec& r) { r.Attr222 = P(1000, 0); }); }, 1, 2, 0, 0, 4},
        {"0.1 mm apart in height", [](TPanels& p) { p.Edit(2, [](TFlplRec& r) { r.Z = 10; }); }, 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        TPanels p;
        c.setup(p);
        EXPECT_EQ(p.Check(c.panel, c.side, c.state, c.recheck), c.code) << c.name;
    }
}

TEST(FloorPanelTongues, RecheckResetsATouchingNeighbour) {
    TPanels p;
    // Panel 1's ahead edge is cut and meets panel 2's behind edge: a change
    // of panel 2 resets panel 1 from state 2 to 1 (its recheck gives 3).
    p.Edit(1, [](TFlplRec& r) {
        r.TongueState = 2;
        r.Attr238 = P(90000, 182000);
    });
    RecheckTonguesAround(Model(), 2);
    Integer state = p.M->Floors[1].TongueState;
    EXPECT_EQ(state, 1);
    // Uncut and tongued, the recheck gives 1 and the state becomes 0.
    p.Edit(1, [](TFlplRec& r) {
        r.TongueState = 2;
        r.Attr238 = P(91000, 182000);
    });
    RecheckTonguesAround(Model(), 2);
    state = p.M->Floors[1].TongueState;
    EXPECT_EQ(state, 0);
    // The 4 is the direction argument, after a height of 0; a direction out of range throws
    // instead of returning a code.
    EXPECT_THROW((void)CheckFlplMaterial(Model(), 1, P(0, 0), P(1, 1), P(0, 0), P(1, 1), 0, 4, 0, 0, 0), ERangeError);
}

}  // namespace

}  // namespace floor_panel_tongues_test
