// The section-check page of the check list on the one-bay frame: what the
// page "断面算定" and the page of one element show, against what the
// section checks stored.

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
#include "core/program_paths.h"
#include "platform/ui/qt_text.h"
#include "calc/results/keisan_section_checks.h"
#include "calc/members/section_members.h"
#include "calc/members/section_phases.h"
#include "tests/support/houses/extract_house.h"
#include "core/joint_code_names.h"
#include "core/nc_settings.h"
#include "model/access/element_address.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"

namespace {

constexpr int32_t cTimber = 901;

// Every node below the top-level node Top as path from Top -> (value, unit).
using TRowMap = std::map<std::string, std::pair<std::string, std::string>>;

std::string PathOf(const TCheckNode* N) {
    std::string path = N->Name();
    for (const TCheckNode* p = N->Parent; p && p->Parent; p = p->Parent) path = p->Name() + "/" + path;
    return path;
}

TRowMap RowsUnder(const TCheckNode* Top) {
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

std::vector<std::string> Names(const std::vector<std::unique_ptr<TCheckNode>>& Level) {
    std::vector<std::string> names;
    for (const auto& n : Level) names.push_back(n->Name());
    return names;
}

const TCheckNode* Child(const TCheckNode* P, const std::string& Name) {
    if (!P) return nullptr;
    for (const auto& c : P->Children)
        if (c->Name() == Name) return c.get();
    return nullptr;
}

const TCheckNode* TopNode(const TCheckTree& T, const std::string& Name) {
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
    TSectionRunContext Ctx{*M, Root, Warnings, Work, Env, List, 1, nullptr, nullptr};
    std::vector<int32_t> Columns, Sills, Beams;
    int32_t Room = 0;

    CheckListPage() {
        TMastRec r(cTimber, "試験材");
        r.Strength = TBuzaiKyoudo{7000, 17.7, 13.5, 22.2, 22.2, 1.8, 6.0, 0.5, 150, 1.0 / 9, "製材", "甲種", 0};
        TMastSheet& s = gMastSet->GetSheet(0);
        s.InsertRow(s.Rows.Count(), r);
        Work.Kouzou.KeisanRoute = 1;
    }

    void OneBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) {
            const int32_t i = Column(x, y, 1, 2);
            TColmRec c = M->Columns[i];
            c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
            M->Columns[i] = c;
            List.push_back(OfsAddress(kBaseColumn, i));
            Columns.push_back(OfsAddress(kBaseColumn, i));
        }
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

        for (int32_t ofs : List) ASSERT_TRUE(ExtractSectionMembers(NC, ofs, Ctx));
        UpdateSectionLoadDirections(Ctx);
        for (int32_t m = 0; m < Root.SectionChecks.Count(); ++m) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(m));
        for (int32_t m = 0; m < Root.SectionChecks.Count(); ++m) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(m));
    }
    TDSantei& Member(int32_t OfsIndex) { return *Root.SectionChecks.GetItem(Root.SectionChecks.IndexOfId(OfsIndex)); }
    TCheckTree Fill(int32_t Key) {
        TCheckTree t;
        FillCheckListSectionPage(t, Model(), Root, Work.Kouzou, Key);
        return t;
    }
};

TEST_F(CheckListPage, SectionPageShowsWhatTheCalculationStored) {
    OneBay();
    const TCheckTree t = Fill(-1);
    EXPECT_EQ(Names(t.Roots), (std::vector<std::string>{"部屋", "屋根", "壁", "火打ち", "柱", "土台", "梁",
                                                         "カウンターウェイト", "柱頭柱脚接合部", "垂木･軒桁母屋接合部",
                                                         "母屋･束接合部", "横架材端部接合部", "土台情報", "基礎情報",
                                                         "基礎用脚部軸力", "べた基礎情報", "梁上剛性低減情報"}));
    const TCheckNode* beams = TopNode(t, "梁");
    ASSERT_TRUE(beams);
    ASSERT_EQ(beams->Children.size(), 4u);
    const TCheckNode* beam = beams->Children[0].get();
    EXPECT_EQ(beam->Name(), "梁 [1]");
    EXPECT_EQ(beam->Value(), "DRD_2_182000_0");
    const TDSantei& d = Member(Beams[0]);
    const TRowMap rows = RowsUnder(beam);
    // The 105 × 240 beam by hand: Zy = 105 · 240² / 6, α 1.5, and
    // Fby = 22.2 × (150/240)^(1/9) = 21.0704 stored to three decimals.
    const std::vector<std::tuple<std::string, std::string, std::string>> want = {
        {"部材情報/部材オフセットIndex", "2000001", ""},
        {"部材情報/Ｗ", "105", "㎜"},
        {"部材情報/Ｈ", "240", "㎜"},
        {"部材情報/Ｌ", "3640", "㎜"},
        {"部材情報/断面積Ａ", "25200", "㎜2"},
        {"部材情報/基準強度/断面係数Zy", "1008000", "㎜3"},
        {"部材情報/基準強度/断面係数Zx", "441000", "㎜3"},
        {"部材情報/基準強度/曲げ基準強度Fby", "21.07", "N/㎜2"},
        {"部材情報/基準強度/形状係数α", "1.5", ""},
        {"部材情報/基準強度/寸法効果係数kzy", "0.949", ""},
        {"部材情報/許容応力度/長期/曲げ許容応力度fby", "7.726", "N/㎜2"},
        {"部材情報/許容応力度/短期/せん断許容応力度fs", "1.2", "N/㎜2"},
        {"部材情報/部位タイプ(応力用)", "床用", ""},
        {"接続情報", std::to_string(d.Connects.Count()), ""},
        {"支持情報", std::to_string(d.Supports.Count()), ""},
        {"めり込み情報", std::to_string(d.Bearings.Count()), ""},
        {"耐風梁セクション情報", "0", ""},
        {"セクション情報", "1", ""},
        {"セクション情報/0/支持形式", "単純ばり", ""},
        {"セクション情報/0/セクション＋側位置", "3640", "㎜"},
        {"セクション情報/0/荷重情報", std::to_string(d.Sections.GetItem(0)->Loads.Count()), ""},
    };
    for (const auto& [path, value, unit] : want) {
        ASSERT_TRUE(rows.count(path)) << path;
        EXPECT_EQ(rows.at(path), std::make_pair(value, unit)) << path;
    }
    EXPECT_EQ(FloatText(d.BaseFby), "21.07");
    // Every empty list keeps its count row "0" and nothing below it.
    for (const TCheckNode* n : t.Nodes())
        if (n->Value() == "0" && (n->Name() == "耐風梁セクション情報" || n->Name() == "めり込み情報")) {
            EXPECT_TRUE(n->Children.empty()) << PathOf(n);
        }
    // A room's joist rows need its joist flag; its caption names kind and name.
    const TCheckNode* room = TopNode(t, "部屋")->Children[0].get();
    EXPECT_EQ(room->Name(), "部屋1 [ベランダ '洋室']");
    EXPECT_EQ(room->Value(), "DRD_2_182000_136500");
    EXPECT_EQ(Child(room, "根太"), nullptr);
    EXPECT_EQ(Child(Child(room, "構面"), "根太端部")->Value(), "なし");
    // Nothing is opened on the page of every element.
    for (const TCheckNode* n : t.Nodes()) EXPECT_FALSE(n->Expanded) << PathOf(n);
}

TEST_F(CheckListPage, BeamPageShowsItsMemberWithEndsConnectionsSupportsAndStresses) {
    OneBay();
    const TCheckTree t = Fill(Beams[0]);
    const TDSantei& d = Member(Beams[0]);
    // The beam, what it connects to, and the joint sections of those.
    std::vector<std::string> groups;
    for (const auto& n : t.Roots)
        if (n->Name() == "柱" || n->Name() == "梁" || n->Name() == "部屋") groups.push_back(n->Name());
    EXPECT_EQ(groups, (std::vector<std::string>{"柱", "梁"}));
    const TCheckNode* beams = TopNode(t, "梁");
    ASSERT_EQ(beams->Children.size(), 1u);  // the beams meet at the column heads, not on each other
    EXPECT_EQ(beams->Children[0]->Name(), "梁 [1]");
    EXPECT_EQ(TopNode(t, "柱")->Children.size(), 2u);
    const TCheckNode* beam = beams->Children[0].get();
    EXPECT_EQ(Names(beam->Children),
              (std::vector<std::string>{"部材情報", "端部情報", "接続情報", "支持情報", "めり込み情報",
                                        "耐風梁セクション情報", "セクション情報", "必要材せい"}));
    EXPECT_EQ(Names(Child(beam, "端部情報")->Children), (std::vector<std::string>{"－側", "＋側"}));
    EXPECT_EQ(Names(Child(Child(beam, "端部情報"), "－側")->Children),
              (std::vector<std::string>{"仕口形状", "仕口形状係数α", "仕口Ｗ", "仕口Ｈ", "仕口面積Ao", "仕口断面積Ae",
                                        "長期", "短期", "長期積雪", "短期積雪"}));
    const TCheckNode* conns = Child(beam, "接続情報");
    ASSERT_EQ(conns->Children.size(), static_cast<size_t>(d.Connects.Count()));
    for (int32_t i = 0; i < d.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *d.Connects.GetItem(i);
        const TCheckNode* n = conns->Children[static_cast<size_t>(i)].get();
        EXPECT_EQ(Child(n, "接続先オフセットIndex")->Value(), std::to_string(c.TargetOfsIndex));
        if (c.TargetOfsIndex == Room) {
            EXPECT_EQ(n->Name(), std::to_string(i) + " [部屋形状 1]");  // the kind table's name
        }
    }
    const TCheckNode* sec = Child(Child(beam, "セクション情報"), "0");
    ASSERT_TRUE(sec);
    for (const char* g : {"応力たわみ情報Ｑ", "応力たわみ情報Ｍ", "応力たわみ情報δ"})
        EXPECT_EQ(Names(Child(sec, g)->Children), (std::vector<std::string>{"長期", "長期積雪", "短期積雪", "局部風圧"})) << g;
    EXPECT_EQ(Names(Child(sec, "たわみ制限")->Children), (std::vector<std::string>{"長期", "短期", "長期積雪", "短期積雪"}));
    EXPECT_NE(Child(Child(Child(sec, "応力たわみ情報Ｍ"), "長期"), "応力度"), nullptr);
    EXPECT_EQ(Child(Child(Child(sec, "応力たわみ情報δ"), "長期"), "応力度"), nullptr);
    EXPECT_EQ(Child(Child(Child(sec, "応力たわみ情報Ｑ"), "長期"), "応力計算位置・値")->Value(), "0");
    EXPECT_EQ(Child(sec, "座屈情報"), nullptr);
}

TEST_F(CheckListPage, RoomPageShowsOnlyItsRoom) {
    OneBay();
    const TCheckTree t = Fill(Room);
    EXPECT_EQ(Names(t.Roots), (std::vector<std::string>{"部屋"}));
    const TCheckNode* rooms = TopNode(t, "部屋");
    ASSERT_EQ(rooms->Children.size(), 1u);
    // Shown open and at the top; the window finds it by its short name.
    EXPECT_EQ(t.TopItem, rooms);
    for (const TCheckNode* n : t.Nodes()) EXPECT_TRUE(n->Expanded) << PathOf(n);
    EXPECT_EQ(FindMemberNode(Model(), t, Room), rooms->Children[0].get());
    // Calculation kind 2 leaves out the loads of the room.
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree k2 = Fill(Room);
    EXPECT_EQ(Names(TopNode(k2, "部屋")->Children[0]->Children), (std::vector<std::string>{"面積Ａ", "構面"}));
}

TEST_F(CheckListPage, ColumnPageShowsBucklingAndTheJointOfTheRunsMethod) {
    OneBay();
    TDSanteiSection& s = *Member(Columns[0]).Sections.GetItem(0);
    auto z = std::make_unique<TDSanteiZakutu>();
    z->SetBucklingLength(2795);
    z->DataX->SetAxialForce(4, 1234);
    s.Bucklings.Add(std::move(z));
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    j->Storey = 1;
    j->Top->JointKind = 129;
    j->Bottom->JointKind = -1;
    j->NeedTSyou->DirX->WallMinus = -1;
    j->NeedTSyou->DirX->WallPlus = OfsAddress(kBaseWall, 12);
    Root.ColmJoints.Add(std::move(j));
    auto other = std::make_unique<TColmJoint>();
    other->OfsIndex = Columns[2];
    Root.ColmJoints.Add(std::move(other));

    struct {
        int32_t Method;
        const char* Node;  // null: none
    } methods[] = {{0, "Ｎ値計算法に準拠"}, {1, "Ｎ値計算法"}, {2, "ラーメン置換"}, {3, nullptr}, {4, "旧詳細計算法"}};
    for (const auto& m : methods) {
        Root.Build.ColmJointMethod = m.Method;
        const TCheckTree t = Fill(Columns[0]);
        const TCheckNode* column = TopNode(t, "柱")->Children[0].get();
        EXPECT_EQ(column->Name(), "柱 [1]");
        const TCheckNode* sec = Child(Child(column, "セクション情報"), "0");
        ASSERT_TRUE(sec);
        EXPECT_EQ(Child(sec, "座屈情報")->Value(), "1");
        EXPECT_EQ(Child(sec, "応力たわみ情報Ｑ"), nullptr);
        EXPECT_EQ(Child(sec, "たわみ制限"), nullptr);
        EXPECT_EQ(Child(column, "めり込み情報"), nullptr);
        const TCheckNode* x = Child(Child(Child(sec, "座屈情報"), "0"), "Ｘ方向");
        EXPECT_EQ(Names(Child(x, "座屈Ｘ方向")->Children),
                  (std::vector<std::string>{"曲げ応力度", "座屈応力度比", "曲げ応力度比", "判定値", "判定"}));
        EXPECT_EQ(Child(Child(x, "水平力時"), "軸力")->Value(), "1234");

        const TCheckNode* joints = TopNode(t, "柱頭柱脚接合部");
        ASSERT_EQ(joints->Children.size(), 1u);  // only the column of the page
        const TCheckNode* joint = joints->Children[0].get();
        EXPECT_EQ(Child(Child(joint, "柱頭"), "仕口")->Value(), JointCodeDefaultNames[1]);
        EXPECT_EQ(Child(Child(joint, "柱脚"), "仕口")->Value(), "通し");
        const size_t n = joint->Children.size();
        if (m.Node) {
            EXPECT_EQ(joint->Children[n - 1]->Name(), m.Node) << m.Method;
            EXPECT_EQ(joint->Children[n - 2]->Name(), "Ｙ方向") << m.Method;
        } else {
            EXPECT_EQ(joint->Children[n - 1]->Name(), "Ｙ方向") << m.Method;
        }
        if (m.Method == 4) {
            const TCheckNode* ax = Child(Child(joint, "旧詳細計算法"), "Ｘ方向");
            EXPECT_EQ(Child(ax, "(-)側壁")->Value(), "-1");
            EXPECT_EQ(Child(ax, "(+)側壁[12]")->Value(), "19000012");
        }
    }
}

TEST_F(CheckListPage, JointCodesAndCodedBytes) {
    // Code 129 is the name of code 1, a low byte 0 shows nothing, -1 "通し".
    OneBay();
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    j->Top->JointKind = 129;
    j->Bottom->JointKind = 256;
    // Two hold-downs with one name: the shorter count.
    j->Top->HoldDownIds.Add(OfsAddress(kBaseHoldDown, 3));
    j->Top->HoldDownIds.Add(OfsAddress(kBaseHoldDown, 4));
    j->Top->HoldDownNames.Add("HD-B20");
    j->Top->HoldDownTa.Add(20000);
    j->Top->HoldDownTa.Add(25000);
    Root.ColmJoints.Add(std::move(j));
    TDSantei& b = Member(Beams[0]);
    b.SetStressPartType(7);  // outside its table: its decimal value
    const TCheckTree t = Fill(-1);
    const TCheckNode* joint = TopNode(t, "柱頭柱脚接合部")->Children[0].get();
    EXPECT_EQ(Child(Child(joint, "柱頭"), "仕口")->Value(), JointCodeDefaultNames[1]);
    EXPECT_EQ(Child(Child(joint, "柱脚"), "仕口")->Value(), "");
    const TRowMap head = RowsUnder(Child(joint, "柱頭"));
    EXPECT_EQ(head.at("補助金物数").first, "1");
    EXPECT_EQ(head.at("補助金物 ホールダウン[3]").first, "22000003");
    EXPECT_EQ(head.at("補助金物名称 ホールダウン[3]").first, "HD-B20");
    EXPECT_EQ(head.at("補助金物Ta ホールダウン[3]"), std::make_pair(std::string("20000"), std::string("Ｎ")));
    EXPECT_EQ(head.count("補助金物 ホールダウン[4]"), 0u);
    const TRowMap rows = RowsUnder(TopNode(t, "梁")->Children[0].get());
    EXPECT_EQ(rows.at("部材情報/部位タイプ(応力用)").first, "7");
}

TEST_F(CheckListPage, CalculationKindTwoShowsOnlyTheMemberRecords) {
    OneBay();
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree t = Fill(Beams[0]);
    const TCheckNode* beams = TopNode(t, "梁");
    ASSERT_TRUE(beams);
    EXPECT_EQ(Names(beams->Children[0]->Children), (std::vector<std::string>{"部材情報"}));
    EXPECT_TRUE(beams->Expanded);
    EXPECT_EQ(TopNode(t, "柱頭柱脚接合部"), nullptr);
    EXPECT_EQ(TopNode(t, "横架材端部接合部"), nullptr);
}

TEST_F(CheckListPage, PageTextIndentsOneTabPerLevel) {
    OneBay();
    const TCheckTree t = Fill(Room);
    const std::string text = CheckTreeText(t);
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
              "部屋,,\r\n\t部屋1 [ベランダ '洋室'],DRD_2_182000_136500,\r\n");
    EXPECT_NE(text.find("\r\n\t\t構面,,\r\n\t\t\t構面記号,,\r\n"), std::string::npos);
}


TEST_F(CheckListPage, CalculationKindsChooseTheSectionsAfterTheMembers) {
    OneBay();
    struct {
        int32_t Kind;
        std::vector<std::string> After;  // top-level nodes after the member groups
    } cases[] = {
        {0,
         {"カウンターウェイト", "柱頭柱脚接合部", "垂木･軒桁母屋接合部", "母屋･束接合部", "横架材端部接合部", "土台情報",
          "基礎情報", "基礎用脚部軸力", "べた基礎情報", "梁上剛性低減情報", "Ｎ値計算"}},
        {2, {"Ｎ値計算"}},
        {3, {"柱頭柱脚接合部", "横架材端部接合部", "基礎情報", "基礎用脚部軸力", "べた基礎情報", "Ｎ値計算"}},
        {4, {"柱頭柱脚接合部", "横架材端部接合部", "基礎情報", "基礎用脚部軸力", "べた基礎情報"}},
    };
    for (const auto& c : cases) {
        Work.Kouzou.KeisanRoute = c.Kind;
        const TCheckTree t = Fill(-1);
        std::vector<std::string> names = Names(t.Roots);
        const auto beams = std::find(names.begin(), names.end(), "梁");
        ASSERT_NE(beams, names.end()) << c.Kind;
        EXPECT_EQ(std::vector<std::string>(beams + 1, names.end()), c.After) << c.Kind;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
                  (std::vector<std::string>{"部屋", "屋根", "壁", "火打ち"}));
    }
}

TEST_F(CheckListPage, JointSectionsFilterByTheKindOfThePage) {
    OneBay();
    Work.Kouzou.KeisanRoute = 0;
    // A counterweight on each of two beams, the first standing on column 1.
    for (int b = 0; b < 2; ++b) {
        auto w = std::make_unique<TCounterWeight>();
        w->SetOfsIndex(Beams[static_cast<size_t>(b)]);
        w->LowerColumns.Add(Columns[static_cast<size_t>(b == 0 ? 0 : 2)]);
        w->Plus->AddLiL(1.5), w->Plus->AddLiL(2.5);
        Root.CounterWeights.Add(std::move(w));
    }
    for (int32_t ofs : {Beams[0], Beams[1]}) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = ofs;
        j->EndMinus->EndConnect = 1;
        j->EndMinus->StrapBolts.Add(OfsAddress(kBaseBolt, 1));
        j->EndMinus->StrapBolts.Add(OfsAddress(kBaseBolt, 2));
        j->EndMinus->StrapBoltNames.Add("SB-E2");
        Root.BeamJoints.Add(std::move(j));
    }
    auto sill = std::make_unique<TBaseInfo>();
    sill->SetSillIndex(Sills[0]);
    auto bolt = std::make_unique<TAnkBoltInfo>();
    bolt->FoundationIndex = 3;
    sill->AnchorBolts.Add(std::move(bolt));
    Root.BaseInfos.Add(std::move(sill));
    auto other = std::make_unique<TBaseInfo>();
    other->SetSillIndex(Sills[1]);
    Root.BaseInfos.Add(std::move(other));

    struct {
        int32_t Key;
        size_t Weights, BeamJoints, SillInfos;  // ~0u: no section node at all
    } cases[] = {
        {-1, 2, 2, 2},
        {Beams[0], 1, 1, 0},         // only the beam's own items, whatever it connects to
        {Columns[0], 1, 1, 1},       // standing under the first; the first beam and sill meet it
        {Sills[0], ~0u, 0, 1},       // a sill: no counterweights, its own sill only
    };
    for (const auto& c : cases) {
        const TCheckTree t = Fill(c.Key);
        auto count = [&](const char* Name) {
            const TCheckNode* n = TopNode(t, Name);
            return n ? n->Children.size() : ~0u;
        };
        EXPECT_EQ(count("カウンターウェイト"), c.Weights) << c.Key;
        EXPECT_EQ(count("横架材端部接合部"), c.BeamJoints) << c.Key;
        EXPECT_EQ(count("土台情報"), c.SillInfos) << c.Key;
    }
    const TCheckTree t = Fill(-1);
    const TRowMap w = RowsUnder(TopNode(t, "カウンターウェイト")->Children[0].get());
    EXPECT_EQ(w.at("(+)方向/LiL/LiL1").first, "1.5");
    EXPECT_EQ(w.at("(+)方向/LiL/LiL2").first, "2.5");
    EXPECT_EQ(w.at("下部柱/柱[1]").first, "6000001");
    const TCheckNode* joint = TopNode(t, "横架材端部接合部")->Children[0].get();
    const TCheckNode* minus = joint->Children[1].get();
    const TCheckNode* plus = joint->Children[2].get();
    EXPECT_EQ(minus->Name().substr(0, 12), "－側端部情報");
    EXPECT_EQ(Names(plus->Children), (std::vector<std::string>{"小口接続"}));  // no end-grain joint
    // Two bolts but one name: the shorter count.
    const TCheckNode* straps = Child(minus, "補助金物数[羽子板ボルト]数");
    EXPECT_EQ(straps->Value(), "1");
    EXPECT_EQ(straps->Children.size(), 1u);
    EXPECT_EQ(Names(Child(minus, "せん断判定")->Children),
              (std::vector<std::string>{"判定値[長期]", "判定[長期]", "判定値[短期]", "判定値[長期積雪]", "判定[長期積雪]",
                                        "判定値[短期積雪]", "判定[短期積雪]"}));
    const TRowMap s = RowsUnder(TopNode(t, "土台情報")->Children[0].get());
    EXPECT_EQ(s.at("アンカーボルト情報").first, "1");
    EXPECT_EQ(s.at("アンカーボルト情報/アンカーボルト情報[0]/基礎index").first, "3");
    EXPECT_EQ(s.at("土台・柱情報").first, "0");
    // Kind 3 keeps the shear rows of a beam end and leaves out the tension.
    Work.Kouzou.KeisanRoute = 3;
    const TCheckTree k3 = Fill(-1);
    const TCheckNode* end3 = TopNode(k3, "横架材端部接合部")->Children[0]->Children[1].get();
    EXPECT_EQ(Names(end3->Children),
              (std::vector<std::string>{"小口接続", "仕口", "金物名称", "金物記号", "仕口せん断許容耐力", "せん断許容耐力Qa",
                                        "逆せん断許容耐力Qa", "必要せん断耐力QN", "せん断判定"}));
}

TEST_F(CheckListPage, FoundationsSlabsAndOnBeamReduction) {
    OneBay();
    Work.Kouzou.KeisanRoute = 0;
    auto k = std::make_unique<TKisoInfo>();
    k->FoundationOfsIndex = OfsAddress(kBaseKiso, 1);
    k->Sections.Add(std::make_unique<TKisoSectionData>());
    Root.KisoInfos.Add(std::move(k));
    auto mat = std::make_unique<TFunbInfo>();
    mat->MatOfsIndex = OfsAddress(kBaseBetaKiso, 1);
    Root.FunbInfos.Add(std::move(mat));
    auto dec = std::make_unique<TBeamDec>();
    dec->PrimaryBeam.OfsIndex = Beams[0];
    auto sec = std::make_unique<TBeamDecSection>();
    sec->SecondaryBeam2.OfsIndex = Beams[1];
    dec->Sections.Add(std::move(sec));
    Root.BeamDecs.Add(std::move(dec));

    const TCheckTree t = Fill(-1);
    const TCheckNode* kiso = TopNode(t, "基礎情報")->Children[0].get();
    // No foundation item in the model: no footing node, the footing groups of
    // the sections stay.
    EXPECT_EQ(Child(kiso, "フーチング"), nullptr);
    EXPECT_EQ(Names(Child(Child(kiso, "主筋"), "上側")->Children), (std::vector<std::string>{"基礎梁ｊ", "中央"}));
    EXPECT_EQ(Names(Child(Child(kiso, "主筋"), "下側")->Children), (std::vector<std::string>{"基礎梁ｊ", "端部", "中央"}));
    const TCheckNode* s0 = Child(Child(kiso, "区間"), "区間[0]");
    ASSERT_TRUE(s0);
    EXPECT_NE(Child(s0, "フーチング根元モーメントＭ"), nullptr);
    EXPECT_NE(Child(s0, "積雪荷重Ｓ      "), nullptr);
    EXPECT_EQ(Names(Child(Child(s0, "＋方向"), "判定")->Children), (std::vector<std::string>{"長期", "長期積雪", "短期"}));
    EXPECT_EQ(Child(Child(s0, "直交偏心基礎ばり判定"), "長期")->Unit(), "");
    EXPECT_EQ(Child(kiso, "偏心区間")->Value(), "0");

    const TCheckNode* slab = TopNode(t, "べた基礎情報")->Children[0].get();
    EXPECT_EQ(Names(Child(slab, "接地圧σe")->Children), (std::vector<std::string>{"長期", "積雪時長期", "積雪時短期"}));
    EXPECT_EQ(Child(Child(slab, "鉛直荷重Ｗ"), "長期")->Unit(), "");
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｘ"), "端部"), "基準強度"), nullptr);
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｘ"), "中央"), "主筋基準強度"), nullptr);
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｙ"), "端部"), "主筋基準強度"), nullptr);

    const TCheckNode* reduction = TopNode(t, "梁上剛性低減情報")->Children[0].get();
    EXPECT_EQ(reduction->Name(), "梁 [1]");
    const TCheckNode* section = Child(Child(reduction, "区間情報"), "[0]");
    ASSERT_TRUE(section);
    EXPECT_EQ(Child(section, "２次梁①")->Value(), "-1");
    EXPECT_EQ(Child(section, "壁a[-1]")->Value(), "-1");
    const TCheckNode* second = Child(section, "２次梁② 梁 [2]");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Children.size(), 11u);
    // A beam's page shows the reduction of that beam only; a sill's none.
    EXPECT_EQ(TopNode(Fill(Beams[1]), "梁上剛性低減情報")->Children.size(), 0u);
    EXPECT_EQ(TopNode(Fill(Beams[0]), "梁上剛性低減情報")->Children.size(), 1u);
}

TEST_F(CheckListPage, NValuesOfAColumnOpenToTheStoreysWithKindTwo) {
    OneBay();
    auto v = std::make_unique<TKeisanNValue>();
    v->ColumnIndex = 1;
    v->Storeys.Add(std::make_unique<TKeisanNValueData>());
    Root.NValues.Add(std::move(v));
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree t = Fill(Columns[0]);
    const TCheckNode* top = TopNode(t, "Ｎ値計算");
    ASSERT_TRUE(top);
    EXPECT_EQ(t.TopItem, top);
    const TCheckNode* column = top->Children[0].get();
    EXPECT_EQ(column->Name(), "柱[1]");
    EXPECT_TRUE(top->Expanded && column->Expanded && column->Children.back()->Expanded);
    const TCheckNode* storey = column->Children.back().get();
    EXPECT_EQ(storey->Name(), "0階");
    EXPECT_EQ(Names(storey->Children).front(), "柱頭");
    for (const auto& g : storey->Children) EXPECT_FALSE(g->Expanded) << g->Name();
    EXPECT_EQ(Names(Child(storey, "Ｘ方向")->Children),
              (std::vector<std::string>{"＋側", "－側", "筋かい補正値", "壁倍率差Ａ", "上階柱情報", "Ｎ値", "判定値[柱脚]",
                                        "判定値[柱頭]", "判定[柱脚]", "判定[柱頭]"}));
    // Another element's page has no N-value node; the page of every element
    // opens nothing.
    EXPECT_EQ(TopNode(Fill(Beams[0]), "Ｎ値計算"), nullptr);
    const TCheckTree all = Fill(-1);
    EXPECT_FALSE(TopNode(all, "Ｎ値計算")->Expanded);
}


TEST_F(CheckListPage, WallsRoofsAndBracesOfTheInputSections) {
    OneBay();
    for (Byte kind : {Byte{6}, Byte{1}}) {
        TWallRec r{};
        r.ID = M->Walls.Count() + 1;
        r.WallType = kind;
        r.FloorLo = 1, r.FloorHi = 2;
        r.P1 = {0, 0}, r.P2 = {mm(910), 0};
        const int32_t i = M->Walls.Append(r);
        auto w = std::make_unique<TKeisanWall>();
        w->SetWallIndex(i);
        w->EndX = kind == 6 ? 910 : 0;
        w->EndY = kind == 6 ? 910 : 455;  // diagonal, then along Y
        Root.Walls.Add(std::move(w));
    }
    auto roof = std::make_unique<TKeisanRosu>();
    roof->SetFaceIndex(7);
    Root.RoofFaces.Add(std::move(roof));
    auto brace = std::make_unique<TKeisanHiuc>();
    brace->BraceIndex = 4;
    Root.Braces.Add(std::move(brace));

    const TCheckTree t = Fill(-1);
    const TCheckNode* walls = TopNode(t, "壁");
    ASSERT_EQ(walls->Children.size(), 2u);
    EXPECT_EQ(walls->Children[0]->Name(), "壁1 [ ]");  // kind 6 has no caption, a diagonal no arrow
    EXPECT_EQ(walls->Children[1]->Name(), "壁2 [内壁 ↑]");
    const TCheckNode* wall = walls->Children[1].get();
    EXPECT_EQ(Child(wall, "N方向")->Children.size(), 10u);
    EXPECT_EQ(Child(Child(wall, "N方向"), "按分率"), nullptr);
    EXPECT_NE(Child(Child(wall, "N方向"), "壁量(46条)"), nullptr);
    EXPECT_NE(Child(Child(wall, "X方向"), "壁量(46条)"), nullptr);
    EXPECT_NE(Child(Child(wall, "Y方向"), "壁量(46条)[Y]"), nullptr);
    EXPECT_EQ(Child(Child(wall, "筋かい"), "体積Ｖ")->Unit(), "mm3");
    EXPECT_EQ(Child(wall, "延長－側X")->Unit(), "座標");

    const TCheckNode* face = TopNode(t, "屋根")->Children[0].get();
    EXPECT_EQ(face->Name(), "屋根7");
    EXPECT_EQ(face->Value(), "?");  // no such face in the model
    EXPECT_EQ(Child(face, "垂木"), nullptr);
    const TCheckNode* wind = Child(face, "単位風圧力");
    ASSERT_EQ(wind->Children.size(), 5u + 22u);  // the rafter rows follow the pressures
    EXPECT_EQ(wind->Children[5]->Name(), "軒の出寸法a");
    EXPECT_EQ(wind->Children.back()->Name(), "垂木・母屋接合部の引抜判定");
    const TCheckNode* cf = Child(face, "風力係数");
    EXPECT_EQ(cf->Children[0]->Unit(), "N/㎡");
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(cf->Children[i]->Unit(), "") << i;

    const TCheckNode* b = TopNode(t, "火打ち")->Children[0].get();
    EXPECT_EQ(b->Name(), "火打ち4");
    EXPECT_EQ(Child(b, "体積")->Unit(), "㎜3");
    EXPECT_EQ(Child(b, "固定荷重Ｇ")->Unit(), "Ｎ");

    // The page of a wall: only its wall, no member part.
    const TCheckTree one = Fill(OfsAddress(kBaseWall, 2));
    EXPECT_EQ(Names(one.Roots), (std::vector<std::string>{"壁"}));
    EXPECT_EQ(TopNode(one, "壁")->Children.size(), 1u);
    // Kind 2: the direction groups keep the multipliers and the two quantities.
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree k2 = Fill(-1);
    EXPECT_EQ(Names(Child(TopNode(k2, "壁")->Children[1].get(), "X方向")->Children),
              (std::vector<std::string>{"按分率", "壁倍率((+)方向)", "壁倍率((-)方向)", "壁量(46条)", "壁量(性能表示)"}));
}

TEST_F(CheckListPage, FoundationPageListsTheColumnsOnItsSections) {
    OneBay();
    Work.Kouzou.KeisanRoute = 0;
    const TList_Longint none;
    // Stem 150, footing 450 × 150: a footing; the second has no footing.
    M->Lists.Kiso.Add("F1", 0, mm(150), mm(450), 0, 0, 0, mm(150), 0, 0, 0, 0, 0, 0, 0, 0, 0, mm(3640), 0, none, none,
                      none, none);
    M->Lists.Kiso.Add("F2", 0, mm(150), mm(150), 0, 0, 0, mm(150), 0, 0, 0, 0, 0, 0, 0, 0, mm(2730), mm(3640),
                      mm(2730), none, none, none, none);
    for (int32_t f = 1; f <= 2; ++f) {
        auto k = std::make_unique<TKisoInfo>();
        k->FoundationOfsIndex = OfsAddress(kBaseKiso, f);
        auto sec = std::make_unique<TKisoSectionData>();
        auto col = std::make_unique<TKisoColmData>();
        col->ColumnIndex = Columns[static_cast<size_t>(f == 1 ? 1 : 2)];
        col->Pos = 3.64;
        sec->Columns.Add(std::move(col));
        k->Sections.Add(std::move(sec));
        Root.KisoInfos.Add(std::move(k));
    }
    for (int32_t c = 1; c <= 4; ++c) {
        auto leg = std::make_unique<TKisoColmLeg>();
        leg->ColumnNo = c;
        auto d = std::make_unique<TKisoColmLegData>();
        d->Storey = 1;
        leg->StoreyData.Add(std::move(d));
        Root.KisoColmLegs.Add(std::move(leg));
    }
    const TCheckTree all = Fill(-1);
    const TCheckNode* kiso = TopNode(all, "基礎情報");
    ASSERT_EQ(kiso->Children.size(), 2u);
    EXPECT_NE(Child(kiso->Children[0].get(), "フーチング"), nullptr);
    EXPECT_EQ(Child(kiso->Children[1].get(), "フーチング"), nullptr);  // B not above b
    EXPECT_EQ(Child(Child(Child(kiso->Children[0].get(), "区間"), "区間[0]"), "柱情報")->Children[0]->Name(), "柱[2]位置");
    EXPECT_EQ(TopNode(all, "基礎用脚部軸力")->Children.size(), 4u);

    // The page of the first foundation: the column standing on it joins the
    // related keys for the column legs.
    const TCheckTree one = Fill(OfsAddress(kBaseKiso, 1));
    ASSERT_EQ(TopNode(one, "基礎情報")->Children.size(), 1u);
    const TCheckNode* legs = TopNode(one, "基礎用脚部軸力");
    ASSERT_EQ(legs->Children.size(), 1u);
    EXPECT_EQ(legs->Children[0]->Name(), "柱[2]");
    EXPECT_EQ(legs->Children[0]->Value(), "DRD_1_364000_0");
    EXPECT_EQ(legs->Children[0]->Children[0]->Name(), "1階");
    // A sill's page has no column-leg node at all.
    EXPECT_EQ(TopNode(Fill(Sills[0]), "基礎用脚部軸力"), nullptr);
    EXPECT_NE(TopNode(Fill(Sills[0]), "べた基礎情報"), nullptr);
}

TEST_F(CheckListPage, MethodSubtreesOfAColumnJoint) {
    OneBay();
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    j->NeedTNomal->AddShare(Columns[1], 0.25);
    j->NeedTNVal->AddShare(Columns[1], 0.25);
    j->NeedTRMen->DirX->FramePosition = 2;
    j->NeedTRMen->DirX->Plus->LoadSideWalls.Add(std::make_unique<TColmJointNeedTRMenWayWall>());
    j->NeedTSyou->DirX->OrthoColumn1 = Columns[3];
    j->NeedTSyou->DirX->OrthoColumn2 = -1;
    Root.ColmJoints.Add(std::move(j));
    struct {
        int32_t Method;
        std::vector<std::tuple<std::string, std::string, std::string>> Rows;  // path below the method node
    } cases[] = {
        {0,
         {{"引張力Ｔ配分/引張力Ｔ配分先[2] 配分比", "0.25", ""},
          {"Ｘ方向/＋方向/当該階引張力Ｔ", "0", "Ｎ"},
          {"Ｙ方向/－方向/ΔQa", "0", "N/ｍ"}}},
        {1, {{"引張力Ｔ配分", "1", ""}, {"Ｘ方向/＋方向/当該階引張力Ｔ", "0", ""}, {"Ｘ方向/＋方向/壁倍率差Ａ", "0", "倍"}}},
        {2,
         {{"Ｘ方向/境界軸組内位置", "中間", ""},
          {"Ｘ方向/＋方向/加力側壁", "1", ""},
          {"Ｘ方向/＋方向/加力側壁/加力側壁[0]/ΔQa[柱頭]", "0", "N/ｍ"}}},
        {4,
         {{"Ｘ方向/直交壁効果柱１[4]", "6000004", ""},
          {"Ｘ方向/直交壁効果柱１[4]配分比", "0", ""},
          {"Ｘ方向/直交壁効果柱２", "-1", ""},
          {"Ｘ方向/直交壁効果柱２配分比", "0", ""}}},
    };
    static const char* const nodes[5] = {"Ｎ値計算法に準拠", "Ｎ値計算法", "ラーメン置換", "", "旧詳細計算法"};
    for (const auto& c : cases) {
        Root.Build.ColmJointMethod = c.Method;
        const TCheckTree t = Fill(-1);
        const TCheckNode* method = Child(TopNode(t, "柱頭柱脚接合部")->Children[0].get(), nodes[c.Method]);
        ASSERT_TRUE(method) << c.Method;
        const TRowMap rows = RowsUnder(method);
        for (const auto& [path, value, unit] : c.Rows) {
            ASSERT_TRUE(rows.count(path)) << c.Method << " " << path;
            EXPECT_EQ(rows.at(path), std::make_pair(value, unit)) << c.Method << " " << path;
        }
    }
}

// The window: a one-member page opens beside the main page, its section
// open and at the top.
TEST_F(CheckListPage, OneElementPageBesideTheMainPage) {
    OneBay();
    Root.SetCalculated(255);
    TScopedGlobal<std::string> app(gAppPath, std::string());
    QWidget owner;
    owner.resize(900, 600);
    InstallCheckListSectionPages();
    OpenCheckListForm(&owner, &Root);
    TKOF05* w = CheckListForm();
    ASSERT_NE(w, nullptr);
    RefreshCheckList(0, 1, -2);
    RefreshCheckList(0, 1, Beams[0]);
    RefreshCheckList(0, 1, Room);
    ASSERT_EQ(w->PageControl1->count(), 3);
    EXPECT_EQ(FromQString(w->PageControl1->tabText(1)), "梁[1]");
    EXPECT_EQ(FromQString(w->PageControl1->tabText(2)), "部屋[1]");
    EXPECT_EQ(w->PageControl1->currentIndex(), 2);
    QTreeWidget* tree = w->PageTree(2);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* rooms = tree->topLevelItem(0);
    EXPECT_TRUE(rooms->isExpanded());
    EXPECT_TRUE(rooms->child(0)->isExpanded());
    EXPECT_EQ(FromQString(rooms->child(0)->text(0)), "部屋1 [ベランダ '洋室']");
    // A refill keeps the tab and replaces its rows.
    RefreshCheckListPages();
    EXPECT_EQ(w->PageControl1->count(), 3);
    EXPECT_EQ(w->PageTree(2)->topLevelItemCount(), 1);
    EXPECT_EQ(w->PageControl1->currentIndex(), 2);
    SetCheckListSectionFill(nullptr);
    HideCheckListForm(1);
    DetachCheckListResults();
}

}  // namespace
