// The section-check page of the check list on the one-bay frame: what the
// page "断面算定" and the page of one element show, against what the
// section checks stored.

#include "calc/tests/check_list_page_fixture.h"

namespace {

// Under route 1 the page has seventeen groups, the list of kind 0 without Ｎ値計算. The first beam is
// then checked row by row, with hand-computed figures for its cross-section and counts taken from
// the stored member.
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
    // Storey 2 and the middle of the beam: x = 3640 / 2 = 1820, which times 100 gives 182000, and
    // y is 0.
    EXPECT_EQ(beam->Value(), "DRD_2_182000_0");
    const TDSantei& d = Member(Beams[0]);
    // More of the expected figures by hand: the area is 105 · 240 = 25200, Zx = 240 · 105² / 6 =
    // 441000 and kzy = (150/240)^(1/9) = 0.949. The 7.726 of fby is 21.07 · 1.1 / 3, and the 1.2
    // of fs is 1.8 · 2 / 3 with the 1.8 of the fixture's timber.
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
    // Three decimals would be 21.070; the text drops the last zero.
    EXPECT_EQ(FloatText(d.BaseFby), "21.07");
    // Every empty list keeps its count row "0" and nothing below it.
    for (const TCheckNode* n : t.Nodes())
        if (n->Value() == "0" && (n->Name() == "耐風梁セクション情報" || n->Name() == "めり込み情報")) {
            EXPECT_TRUE(n->Children.empty()) << PathOf(n);
        }
    // A room's joist rows need its joist flag; its caption names kind and name.
    const TCheckNode* room = TopNode(t, "部屋")->Children[0].get();
    EXPECT_EQ(room->Name(), "部屋1 [ベランダ '洋室']");
    // The middle of the room outline, 3640 / 2 = 1820 and 2730 / 2 = 1365, each times 100.
    EXPECT_EQ(room->Value(), "DRD_2_182000_136500");
    EXPECT_EQ(Child(room, "根太"), nullptr);
    EXPECT_EQ(Child(Child(room, "構面"), "根太端部")->Value(), "なし");
    // Nothing is opened on the page of every element.
    for (const TCheckNode* n : t.Nodes()) EXPECT_FALSE(n->Expanded) << PathOf(n);
}

// Checks the page's structure from the groups down to single rows, and compares the connection
// rows with the records stored for the same beam.
TEST_F(CheckListPage, BeamPageShowsItsMemberWithEndsConnectionsSupportsAndStresses) {
    OneBay();
    const TCheckTree t = Fill(Beams[0]);
    const TDSantei& d = Member(Beams[0]);
    // The beam, what it connects to, and the joint sections of those.
    std::vector<std::string> groups;
    // Picks three groups out of the roots, because other sections stand on this page as well. With
    // 部屋 in the filter, the expected list also says that the room gets no group.
    for (const auto& n : t.Roots)
        if (n->Name() == "柱" || n->Name() == "梁" || n->Name() == "部屋") groups.push_back(n->Name());
    EXPECT_EQ(groups, (std::vector<std::string>{"柱", "梁"}));
    const TCheckNode* beams = TopNode(t, "梁");
    ASSERT_EQ(beams->Children.size(), 1u);  // the beams meet at the column heads, not on each other
    EXPECT_EQ(beams->Children[0]->Name(), "梁 [1]");
    // Columns 1 and 2, at the two ends of the 3640 side.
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
    // Has to hold before the loop, which uses the record number as the node index.
    ASSERT_EQ(conns->Children.size(), static_cast<size_t>(d.Connects.Count()));
    for (int32_t i = 0; i < d.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *d.Connects.GetItem(i);
        const TCheckNode* n = conns->Children[static_cast<size_t>(i)].get();
        EXPECT_EQ(Child(n, "接続先オフセットIndex")->Value(), std::to_string(c.TargetOfsIndex));
        // Applies to a connection whose target is the room; the others are compared by address
        // alone.
        if (c.TargetOfsIndex == Room) {
            EXPECT_EQ(n->Name(), std::to_string(i) + " [部屋形状 1]");  // the kind table's name
        }
    }
    const TCheckNode* sec = Child(Child(beam, "セクション情報"), "0");
    ASSERT_TRUE(sec);
    for (const char* g : {"応力たわみ情報Ｑ", "応力たわみ情報Ｍ", "応力たわみ情報δ"})
        EXPECT_EQ(Names(Child(sec, g)->Children), (std::vector<std::string>{"長期", "長期積雪", "短期積雪", "局部風圧"})) << g;
    EXPECT_EQ(Names(Child(sec, "たわみ制限")->Children), (std::vector<std::string>{"長期", "短期", "長期積雪", "短期積雪"}));
    // 応力度 hangs below the moment but not below the deflection, so the second lookup ends in null.
    EXPECT_NE(Child(Child(Child(sec, "応力たわみ情報Ｍ"), "長期"), "応力度"), nullptr);
    EXPECT_EQ(Child(Child(Child(sec, "応力たわみ情報δ"), "長期"), "応力度"), nullptr);
    EXPECT_EQ(Child(Child(Child(sec, "応力たわみ情報Ｑ"), "長期"), "応力計算位置・値")->Value(), "0");
    // A beam has no buckling group; on the column's page below it is present, while the shear and
    // deflection-limit groups are missing.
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
    // The opposite of the page of all elements, where no node may be open.
    for (const TCheckNode* n : t.Nodes()) EXPECT_TRUE(n->Expanded) << PathOf(n);
    EXPECT_EQ(FindMemberNode(Model(), t, Room), rooms->Children[0].get());
    // Calculation kind 2 leaves out the loads of the room.
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree k2 = Fill(Room);
    // Area and 構面 remain. The room record is unchanged, so the difference comes from the route
    // alone.
    EXPECT_EQ(Names(TopNode(k2, "部屋")->Children[0]->Children), (std::vector<std::string>{"面積Ａ", "構面"}));
}

// Adds a buckling record and two joint records after OneBay, then fills the column's page once for
// each of five methods. The parts that do not depend on the method must come out the same each
// time.
TEST_F(CheckListPage, ColumnPageShowsBucklingAndTheJointOfTheRunsMethod) {
    OneBay();
    TDSanteiSection& s = *Member(Columns[0]).Sections.GetItem(0);
    auto z = std::make_unique<TDSanteiZakutu>();
    z->SetBucklingLength(2795);
    // The force stored under index 4 is read back from the 水平力時 row in the loop.
    z->DataX->SetAxialForce(4, 1234);
    s.Bucklings.Add(std::move(z));
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    j->Storey = 1;
    j->Top->JointKind = 129;
    j->Bottom->JointKind = -1;
    j->NeedTSyou->DirX->WallMinus = -1;
    // The address is 19000012. The page shows 12 in the caption and the full address as the value,
    // while the -1 of the other side gives a caption without a number.
    j->NeedTSyou->DirX->WallPlus = OfsAddress(kBaseWall, 12);
    Root.ColmJoints.Add(std::move(j));
    auto other = std::make_unique<TColmJoint>();
    // Belongs to another column, so a page that did not filter would list two joints.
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
        // 129 is 128 + 1 and gets the name at index 1, while the -1 at the foot gives 通し.
        EXPECT_EQ(Child(Child(joint, "柱頭"), "仕口")->Value(), JointCodeDefaultNames[1]);
        EXPECT_EQ(Child(Child(joint, "柱脚"), "仕口")->Value(), "通し");
        // The method subtree comes last, right behind Ｙ方向. Method 3 has none, so Ｙ方向 moves to the
        // end there.
        const size_t n = joint->Children.size();
        if (m.Node) {
            EXPECT_EQ(joint->Children[n - 1]->Name(), m.Node) << m.Method;
            EXPECT_EQ(joint->Children[n - 2]->Name(), "Ｙ方向") << m.Method;
        } else {
            EXPECT_EQ(joint->Children[n - 1]->Name(), "Ｙ方向") << m.Method;
        }
        // The walls were set in NeedTSyou, whose rows are looked up under method 4.
        if (m.Method == 4) {
            const TCheckNode* ax = Child(Child(joint, "旧詳細計算法"), "Ｘ方向");
            EXPECT_EQ(Child(ax, "(-)側壁")->Value(), "-1");
            EXPECT_EQ(Child(ax, "(+)側壁[12]")->Value(), "19000012");
        }
    }
}

// Stores codes and lists that do not fit their tables or each other, and reads the text the page
// shows for them.
TEST_F(CheckListPage, JointCodesAndCodedBytes) {
    // Code 129 is the name of code 1, a low byte 0 shows nothing, -1 "通し".
    OneBay();
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    j->Top->JointKind = 129;
    // 256 is 0x100, so its low byte is 0 and the text is empty.
    j->Bottom->JointKind = 256;
    // Two hold-downs with one name: the shorter count.
    j->Top->HoldDownIds.Add(OfsAddress(kBaseHoldDown, 3));
    j->Top->HoldDownIds.Add(OfsAddress(kBaseHoldDown, 4));
    j->Top->HoldDownNames.Add("HD-B20");
    j->Top->HoldDownTa.Add(20000);
    // Two forces stand against one name. The rows stop after the first hold-down, so 25000 does
    // not appear.
    j->Top->HoldDownTa.Add(25000);
    Root.ColmJoints.Add(std::move(j));
    TDSantei& b = Member(Beams[0]);
    // Changes the stored member after OneBay and before Fill, which is enough for the page to show
    // it.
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

// For kind 2 the beam's page keeps its member data and drops ends, connections, supports and
// sections as well as the joint groups.
TEST_F(CheckListPage, CalculationKindTwoShowsOnlyTheMemberRecords) {
    OneBay();
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree t = Fill(Beams[0]);
    const TCheckNode* beams = TopNode(t, "梁");
    ASSERT_TRUE(beams);
    EXPECT_EQ(Names(beams->Children[0]->Children), (std::vector<std::string>{"部材情報"}));
    // The group is still opened, as on the room's page.
    EXPECT_TRUE(beams->Expanded);
    EXPECT_EQ(TopNode(t, "柱頭柱脚接合部"), nullptr);
    EXPECT_EQ(TopNode(t, "横架材端部接合部"), nullptr);
}

// A line is name, value and unit joined by commas. An empty part keeps its comma, so a node with
// neither value nor unit ends in two.
TEST_F(CheckListPage, PageTextIndentsOneTabPerLevel) {
    OneBay();
    const TCheckTree t = Fill(Room);
    const std::string text = CheckTreeText(t);
    // The inner find stops at the first line break. Searching from two characters later gives the
    // second one, and the final + 2 includes it, so the text holds the first two lines complete.
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
              "部屋,,\r\n\t部屋1 [ベランダ '洋室'],DRD_2_182000_136500,\r\n");
    // The root has no tab, the room one, 構面 two and 構面記号 three.
    EXPECT_NE(text.find("\r\n\t\t構面,,\r\n\t\t\t構面記号,,\r\n"), std::string::npos);
}

}  // namespace
