/*
 * Builds a small timber frame, runs the section preparation on it and fills check-list trees from
 * the result. OneBay puts the elements into the model and a matching room into Root, then creates
 * the member checks in passes over all members; Fill turns that state into a new tree for one page
 * key. Tests may change the settings or stored records between the two calls. The free functions
 * look nodes up by name and hand out pointers into the tree, which has to outlive them.
 */
#pragma once

// The one-bay frame of the check-list page tests and the helpers that read
// the page's tree back as paths.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/check_list/check_list_fill.h"
#include "calc/check_list/check_list_model.h"
#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_tree.h"
#include "calc/ui/check_list_window.h"
#include "core/paths/program_paths.h"
#include "platform/ui/qt_text.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/members/section_members.h"
#include "calc/members/section_phases.h"
#include "tests/support/houses/extract_house.h"
#include "core/masters/joint_code_names.h"
#include "core/settings/nc_settings.h"
#include "model/access/element_address.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

inline constexpr int32_t cTimber = 901;

// Every node below the top-level node Top as path from Top -> (value, unit).
using TRowMap = std::map<std::string, std::pair<std::string, std::string>>;

// Climbs the parent chain and stops before the top-level node, whose name is left out: 部材情報 of the
// first beam gives 梁 [1]/部材情報. A top-level node returns its own name.
inline std::string PathOf(const TCheckNode* N) {
    std::string path = N->Name();
    for (const TCheckNode* p = N->Parent; p && p->Parent; p = p->Parent) path = p->Name() + "/" + path;
    return path;
}

// Walks the tree with an explicit stack, last child first. emplace keeps the first entry for a
// path, so of siblings with equal names the last one's value survives. Top itself is not listed
// and must not be null.
inline TRowMap RowsUnder(const TCheckNode* Top) {
    TRowMap m;
    std::vector<const TCheckNode*> stack;
    for (const auto& c : Top->Children) stack.push_back(c.get());
    while (!stack.empty()) {
        const TCheckNode* n = stack.back();
        stack.pop_back();
        std::string path = n->Name();
        for (const TCheckNode* p = n->Parent; p && p != Top; p = p->Parent) path = p->Name() + "/" + path;
        m.emplace(path, std::make_pair(n->Value(), n->Unit()));
        for (const auto& c : n->Children) stack.push_back(c.get());
    }
    return m;
}

inline std::vector<std::string> Names(const std::vector<std::unique_ptr<TCheckNode>>& Level) {
    std::vector<std::string> names;
    for (const auto& n : Level) names.push_back(n->Name());
    return names;
}

// Accepts null for P, so lookups can be nested and a missing step yields null at the end. Names
// are compared whole, and the first match wins.
inline const TCheckNode* Child(const TCheckNode* P, const std::string& Name) {
    if (!P) return nullptr;
    for (const auto& c : P->Children)
        if (c->Name() == Name) return c.get();
    return nullptr;
}

inline const TCheckNode* TopNode(const TCheckTree& T, const std::string& Name) {
    for (const auto& c : T.Roots)
        if (c->Name() == Name) return c.get();
    return nullptr;
}

// Four columns on four sills, four beams on the column heads and a room of
// the second storey on the beams, 3,640 × 2,730; beams of sawn 105 × 240.
class CheckListPage : public ::testing::Test, public TExtractHouse {
protected:
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, std::make_unique<TMastSet>()};
    TNCSet NC{"", "", ""};
    std::vector<int32_t> List;
    // The initialiser uses List, which therefore has to be declared above it.
    TSectionRunContext Ctx{*M, Root, Warnings, Work, Env, List, 1, nullptr, nullptr, nullptr, nullptr};
    std::vector<int32_t> Columns, Sills, Beams;
    int32_t Room = 0;

    CheckListPage() {
        // すぎ 無等級材 as the section-check fixture's timber (告示第1452号, 第1024号).
        TMastRec r(cTimber, "試験材");
        // 22.2 and the exponent 1/9 come back in the hand-computed bending strength of the beam
        // test.
        r.Strength = TBuzaiKyoudo{7000, 17.7, 13.5, 22.2, 22.2, 1.8, 6.0, 0.5, 150, 1.0 / 9, "製材", "甲種", 0};
        TMastSheet& s = gMastSet->GetSheet(0);
        s.InsertRow(s.Rows.Count(), r);
        Work.Kouzou.KeisanRoute = 1;
    }

    // Has to run before Fill or Member in a test. The ASSERT near its end requires a void
    // function.
    void OneBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) {
            const int32_t i = Column(x, y, 1, 2);
            TColmRec c = M->Columns[i];
            c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
            // c is a copy, so the changed codes reach the model only by writing it back.
            M->Columns[i] = c;
            List.push_back(OfsAddress(kBaseColumn, i));
            Columns.push_back(OfsAddress(kBaseColumn, i));
        }
        // Runs round the bay, each line starting where the one before ends; the beams reuse the
        // same lines at storey 2. Entry 0 is the 3640 side along X, so Beams[0] spans from
        // Columns[0] to Columns[1].
        const double sills[4][4] = {{0, 0, 3640, 0}, {3640, 0, 3640, 2730}, {3640, 2730, 0, 2730}, {0, 2730, 0, 0}};
        for (const auto& l : sills) {
            TSillRec s{};
            s.ID = M->Sills.Count() + 1;
            s.Width = mm(105), s.Depth = mm(105), s.MatCode1 = cTimber, s.JointNo1 = s.JointNo2 = -1;
            s.Line = {{mm(l[0]), mm(l[1])}, {mm(l[2]), mm(l[3])}};
            s.Line2 = s.Line;
            const int32_t i = M->Sills.Append(s);
            List.push_back(OfsAddress(kBaseSill, i));
            Sills.push_back(OfsAddress(kBaseSill, i));
        }
        for (const auto& l : sills) {
            const int32_t i = Beam(l[0], l[1], l[2], l[3], 2, 240);
            TBeamRec b = M->Beams[i];
            b.MatCode1 = cTimber, b.JointNo1 = b.JointNo2 = -1;
            M->Beams[i] = b;
            List.push_back(OfsAddress(kBaseBeam, i));
            Beams.push_back(OfsAddress(kBaseBeam, i));
        }
        TRoomRec r{};
        r.ID = M->Rooms.Count() + 1;
        r.Floor = 2, r.PointCount = 5;
        // The fifth point repeats the first to close the outline, hence PointCount 5.
        const TPoint2D pts[5] = {{0, 0}, {mm(3640), 0}, {mm(3640), mm(2730)}, {0, mm(2730)}, {0, 0}};
        for (size_t p = 0; p < 5; ++p) r.Outline.set(p, pts[p]);
        r.RoomKind = 1;
        r.AttrText.set("洋室");
        const int32_t i = M->Rooms.Append(r);
        Room = OfsAddress(kBaseRoom, i);
        auto k = std::make_unique<TKeisanRoom>();
        k->SetRoomIndex(i);
        k->SetFloorLoad(600), k->SetLiveLoadFloor(1800), k->SetLiveLoadBeam(1300), k->SetLiveLoadSeismic(600);
        Root.Rooms.Add(std::move(k));

        // List holds the columns, sills and beams but not the room, which takes part through
        // Root.Rooms. Each pass finishes for all members before the next starts, so the extraction
        // is complete before the first support is built.
        for (int32_t ofs : List) ASSERT_TRUE(ExtractSectionMembers(NC, ofs, Ctx));
        UpdateSectionLoadDirections(Ctx);
        for (int32_t m = 0; m < Root.SectionChecks.Count(); ++m) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(m));
        for (int32_t m = 0; m < Root.SectionChecks.Count(); ++m) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(m));
    }
    // Expects the address of a member that OneBay has extracted.
    TDSantei& Member(int32_t OfsIndex) { return *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(OfsIndex)); }
    // Key -1 gives the page of all elements, an address such as Beams[0] the page of that element.
    TCheckTree Fill(int32_t Key) {
        TCheckTree t;
        FillCheckListSectionPage(t, Model(), Root, Work.Kouzou, Key);
        return t;
    }
};
