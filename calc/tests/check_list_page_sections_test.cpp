// The check list's pages on the one-bay frame: which sections each kind of
// page and of calculation lists, and the sections of foundations, walls,
// roofs, braces and joints.

#include "calc/tests/check_list_page_fixture.h"

namespace {

// The same frame, as a suite of its own.
using CheckListPageSections = CheckListPage;

// The member groups end with 梁, so what follows that node is compared as a whole list, order
// included. Kind 0 shows eleven sections, kind 4 the list of kind 3 without Ｎ値計算, and kind 2 Ｎ値計算
// alone. One frame serves all cases because the route is passed to the page anew at each Fill.
TEST_F(CheckListPageSections, CalculationKindsChooseTheSectionsAfterTheMembers) {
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
        // Stops the test when 梁 is missing, as beams + 1 below would step past the end.
        ASSERT_NE(beams, names.end()) << c.Kind;
        EXPECT_EQ(std::vector<std::string>(beams + 1, names.end()), c.After) << c.Kind;
        // These groups appear even with no record behind them: OneBay supplies a room but no roof,
        // wall or 火打ち.
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
                  (std::vector<std::string>{"部屋", "屋根", "壁", "火打ち"}));
    }
}

// Plants two records of each sort on different elements and counts what remains for four page
// keys. The page of all elements is then read in detail, and once more for kind 3.
TEST_F(CheckListPageSections, JointSectionsFilterByTheKindOfThePage) {
    OneBay();
    Work.Kouzou.KeisanRoute = 0;
    // A counterweight on each of two beams, the first standing on column 1.
    for (int b = 0; b < 2; ++b) {
        auto w = std::make_unique<TCounterWeight>();
        w->SetOfsIndex(Beams[static_cast<size_t>(b)]);
        // The second weight gets Columns[2], so the two share neither beam nor column and the page
        // of column 1 can match just the first.
        w->LowerColumns.Add(Columns[static_cast<size_t>(b == 0 ? 0 : 2)]);
        // The two values come back as LiL1 and LiL2, numbered from 1 in the order of the calls.
        w->Plus->AddLiL(1.5), w->Plus->AddLiL(2.5);
        Root.CounterWeights.Add(std::move(w));
    }
    for (int32_t ofs : {Beams[0], Beams[1]}) {
        auto j = std::make_unique<TBeamJoint>();
        j->OfsIndex = ofs;
        j->EndMinus->EndConnect = 1;
        j->EndMinus->StrapBolts.Add(OfsAddress(kBaseBolt, 1));
        j->EndMinus->StrapBolts.Add(OfsAddress(kBaseBolt, 2));
        // One name for two bolt ids sets up the shorter-count check further down.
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
    // With Sills[0] or Columns[0] as key, this second record has to drop out.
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
        // For Columns[0] at (0, 0) the case works out like this: Beams[0] and Sills[0] start
        // there, while Beams[1] and Sills[1] run from (3640, 0) to (3640, 2730) and miss it, so
        // one joint and one sill record remain.
        const TCheckTree t = Fill(c.Key);
        // Tells an absent node (~0u) from one that is present but empty (0). The table and this
        // lambda both widen the same unsigned value to size_t, so the two markers compare equal.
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
    // The value is the full address, 6000000 plus element number 1.
    EXPECT_EQ(w.at("下部柱/柱[1]").first, "6000001");
    const TCheckNode* joint = TopNode(t, "横架材端部接合部")->Children[0].get();
    // The minus end is child 1 of a joint and the plus end child 2, so these indexes depend on the
    // order in which the page adds its rows.
    const TCheckNode* minus = joint->Children[1].get();
    const TCheckNode* plus = joint->Children[2].get();
    EXPECT_EQ(minus->Name().substr(0, 12), "－側端部情報");
    EXPECT_EQ(Names(plus->Children), (std::vector<std::string>{"小口接続"}));  // no end-grain joint
    // Two bolts but one name: the shorter count.
    const TCheckNode* straps = Child(minus, "補助金物数[羽子板ボルト]数");
    EXPECT_EQ(straps->Value(), "1");
    EXPECT_EQ(straps->Children.size(), 1u);
    // Seven rows for four load cases: the short-term case has its value row but no verdict row.
    EXPECT_EQ(Names(Child(minus, "せん断判定")->Children),
              (std::vector<std::string>{"判定値[長期]", "判定[長期]", "判定値[短期]", "判定値[長期積雪]", "判定[長期積雪]",
                                        "判定値[短期積雪]", "判定[短期積雪]"}));
    const TRowMap s = RowsUnder(TopNode(t, "土台情報")->Children[0].get());
    EXPECT_EQ(s.at("アンカーボルト情報").first, "1");
    // Anchor bolts are numbered from 0 in their captions, unlike the LiL rows above.
    EXPECT_EQ(s.at("アンカーボルト情報/アンカーボルト情報[0]/基礎index").first, "3");
    EXPECT_EQ(s.at("土台・柱情報").first, "0");
    // Kind 3 keeps the shear rows of a beam end and leaves out the tension.
    Work.Kouzou.KeisanRoute = 3;
    const TCheckTree k3 = Fill(-1);
    // The minus end of the same joint record, now filled for kind 3; the list has to stop at the
    // shear verdict.
    const TCheckNode* end3 = TopNode(k3, "横架材端部接合部")->Children[0]->Children[1].get();
    EXPECT_EQ(Names(end3->Children),
              (std::vector<std::string>{"小口接続", "仕口", "金物名称", "金物記号", "仕口せん断許容耐力", "せん断許容耐力Qa",
                                        "逆せん断許容耐力Qa", "必要せん断耐力QN", "せん断判定"}));
}

// Gives three record types one nearly empty entry each, so the checks are about which groups,
// captions and units the page builds rather than about computed figures.
TEST_F(CheckListPageSections, FoundationsSlabsAndOnBeamReduction) {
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
    // The first secondary beam stays unset, which the page shows as -1; the second is Beams[1] and
    // puts its name into the caption.
    sec->SecondaryBeam2.OfsIndex = Beams[1];
    dec->Sections.Add(std::move(sec));
    Root.BeamDecs.Add(std::move(dec));

    const TCheckTree t = Fill(-1);
    const TCheckNode* kiso = TopNode(t, "基礎情報")->Children[0].get();
    // No foundation item in the model: no footing node, the footing groups of
    // the sections stay.
    EXPECT_EQ(Child(kiso, "フーチング"), nullptr);
    // Upper and lower bars do not list the same places: 端部 occurs on the lower side alone.
    EXPECT_EQ(Names(Child(Child(kiso, "主筋"), "上側")->Children), (std::vector<std::string>{"基礎梁ｊ", "中央"}));
    EXPECT_EQ(Names(Child(Child(kiso, "主筋"), "下側")->Children), (std::vector<std::string>{"基礎梁ｊ", "端部", "中央"}));
    const TCheckNode* s0 = Child(Child(kiso, "区間"), "区間[0]");
    ASSERT_TRUE(s0);
    EXPECT_NE(Child(s0, "フーチング根元モーメントＭ"), nullptr);
    // The trailing blanks belong to the caption. Child compares whole strings, so a trimmed name
    // would find nothing.
    EXPECT_NE(Child(s0, "積雪荷重Ｓ      "), nullptr);
    EXPECT_EQ(Names(Child(Child(s0, "＋方向"), "判定")->Children), (std::vector<std::string>{"長期", "長期積雪", "短期"}));
    EXPECT_EQ(Child(Child(s0, "直交偏心基礎ばり判定"), "長期")->Unit(), "");
    EXPECT_EQ(Child(kiso, "偏心区間")->Value(), "0");

    const TCheckNode* slab = TopNode(t, "べた基礎情報")->Children[0].get();
    EXPECT_EQ(Names(Child(slab, "接地圧σe")->Children), (std::vector<std::string>{"長期", "積雪時長期", "積雪時短期"}));
    EXPECT_EQ(Child(Child(slab, "鉛直荷重Ｗ"), "長期")->Unit(), "");
    // The end bars of 主筋Ｘ have the caption 基準強度, while its middle bars and the end bars of 主筋Ｙ
    // have 主筋基準強度; the lookups have to keep that difference.
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｘ"), "端部"), "基準強度"), nullptr);
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｘ"), "中央"), "主筋基準強度"), nullptr);
    EXPECT_NE(Child(Child(Child(slab, "主筋Ｙ"), "端部"), "主筋基準強度"), nullptr);

    const TCheckNode* reduction = TopNode(t, "梁上剛性低減情報")->Children[0].get();
    EXPECT_EQ(reduction->Name(), "梁 [1]");
    const TCheckNode* section = Child(Child(reduction, "区間情報"), "[0]");
    ASSERT_TRUE(section);
    EXPECT_EQ(Child(section, "２次梁①")->Value(), "-1");
    // With no wall given, -1 appears both inside the caption and as the value.
    EXPECT_EQ(Child(section, "壁a[-1]")->Value(), "-1");
    const TCheckNode* second = Child(section, "２次梁② 梁 [2]");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Children.size(), 11u);
    // A beam's page shows the reduction of that beam only; a sill's none.
    EXPECT_EQ(TopNode(Fill(Beams[1]), "梁上剛性低減情報")->Children.size(), 0u);
    // The filter goes by PrimaryBeam. Beams[1] takes part in the section as a secondary beam, yet
    // its page has an empty node, while the page of Beams[0] gets the one record.
    EXPECT_EQ(TopNode(Fill(Beams[0]), "梁上剛性低減情報")->Children.size(), 1u);
}

TEST_F(CheckListPageSections, NValuesOfAColumnOpenToTheStoreysWithKindTwo) {
    OneBay();
    auto v = std::make_unique<TKeisanNValue>();
    // A plain element number, not an address: the page of Columns[0], which is 6000001, has to
    // find it.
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
    // Open are the top node, the column and its last child, the storey. The loop below checks that
    // the groups under the storey stay closed.
    EXPECT_TRUE(top->Expanded && column->Expanded && column->Children.back()->Expanded);
    const TCheckNode* storey = column->Children.back().get();
    // The storey record was added with default values, hence storey 0.
    EXPECT_EQ(storey->Name(), "0階");
    EXPECT_EQ(Names(storey->Children).front(), "柱頭");
    for (const auto& g : storey->Children) EXPECT_FALSE(g->Expanded) << g->Name();
    EXPECT_EQ(Names(Child(storey, "Ｘ方向")->Children),
              (std::vector<std::string>{"＋側", "－側", "筋かい補正値", "壁倍率差Ａ", "上階柱情報", "Ｎ値", "判定値[柱脚]",
                                        "判定値[柱頭]", "判定[柱脚]", "判定[柱頭]"}));
    // Another element's page has no N-value node; the page of every element
    // opens nothing.
    EXPECT_EQ(TopNode(Fill(Beams[0]), "Ｎ値計算"), nullptr);
    // Here the same record is listed but its node stays closed, so the opening depends on the page
    // key and not on the data.
    const TCheckTree all = Fill(-1);
    EXPECT_FALSE(TopNode(all, "Ｎ値計算")->Expanded);
}


TEST_F(CheckListPageSections, WallsRoofsAndBracesOfTheInputSections) {
    OneBay();
    // The loop order fixes the wall numbers: kind 6 becomes 壁1 and kind 1 becomes 壁2.
    for (Byte kind : {Byte{6}, Byte{1}}) {
        TWallRec r{};
        r.ID = M->Walls.Count() + 1;
        r.WallType = kind;
        r.FloorLo = 1, r.FloorHi = 2;
        // Both model walls run along X. The ↑ expected for the second one therefore comes from
        // EndX and EndY of its result record, 0 and 455, and not from this line.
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
    // Under the fixture's route 1 the N group has no 按分率; the X group filled for kind 2 at the end
    // of the test starts with one.
    EXPECT_EQ(Child(Child(wall, "N方向"), "按分率"), nullptr);
    EXPECT_NE(Child(Child(wall, "N方向"), "壁量(46条)"), nullptr);
    EXPECT_NE(Child(Child(wall, "X方向"), "壁量(46条)"), nullptr);
    // The same quantity has [Y] in its caption in the Y group but not in the N and X groups.
    EXPECT_NE(Child(Child(wall, "Y方向"), "壁量(46条)[Y]"), nullptr);
    // Written with the letters mm, while the volume of a 火打ち below uses the single character ㎜;
    // the strings have to match exactly.
    EXPECT_EQ(Child(Child(wall, "筋かい"), "体積Ｖ")->Unit(), "mm3");
    EXPECT_EQ(Child(wall, "延長－側X")->Unit(), "座標");

    const TCheckNode* face = TopNode(t, "屋根")->Children[0].get();
    EXPECT_EQ(face->Name(), "屋根7");
    EXPECT_EQ(face->Value(), "?");  // no such face in the model
    EXPECT_EQ(Child(face, "垂木"), nullptr);
    const TCheckNode* wind = Child(face, "単位風圧力");
    // Five pressure rows and 22 rafter rows make 27, so index 5 is the first rafter row. The
    // ASSERT protects the fixed index used next.
    ASSERT_EQ(wind->Children.size(), 5u + 22u);  // the rafter rows follow the pressures
    EXPECT_EQ(wind->Children[5]->Name(), "軒の出寸法a");
    EXPECT_EQ(wind->Children.back()->Name(), "垂木・母屋接合部の引抜判定");
    const TCheckNode* cf = Child(face, "風力係数");
    EXPECT_EQ(cf->Children[0]->Unit(), "N/㎡");
    // Of the first five coefficient rows, row 0 alone carries a unit.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(cf->Children[i]->Unit(), "") << i;

    const TCheckNode* b = TopNode(t, "火打ち")->Children[0].get();
    EXPECT_EQ(b->Name(), "火打ち4");
    EXPECT_EQ(Child(b, "体積")->Unit(), "㎜3");
    EXPECT_EQ(Child(b, "固定荷重Ｇ")->Unit(), "Ｎ");

    // The page of a wall: only its wall, no member part.
    const TCheckTree one = Fill(OfsAddress(kBaseWall, 2));
    // The key is wall 2, the one of kind 1. The other wall, the room and the frame's members must
    // all be absent from this page.
    EXPECT_EQ(Names(one.Roots), (std::vector<std::string>{"壁"}));
    EXPECT_EQ(TopNode(one, "壁")->Children.size(), 1u);
    // Kind 2: the direction groups keep the multipliers and the two quantities.
    Work.Kouzou.KeisanRoute = 2;
    const TCheckTree k2 = Fill(-1);
    EXPECT_EQ(Names(Child(TopNode(k2, "壁")->Children[1].get(), "X方向")->Children),
              (std::vector<std::string>{"按分率", "壁倍率((+)方向)", "壁倍率((-)方向)", "壁量(46条)", "壁量(性能表示)"}));
}

// Two foundations carry one column each, and there is a leg record for all four columns. The page
// of one foundation has to reach the right leg through the column stored on its section.
TEST_F(CheckListPageSections, FoundationPageListsTheColumnsOnItsSections) {
    OneBay();
    Work.Kouzou.KeisanRoute = 0;
    const TList_Longint none;
    // Stem 150, footing 450 × 150: a footing; the second has no footing.
    M->Lists.Kiso.Add("F1", 0, mm(150), mm(450), 0, 0, 0, mm(150), 0, 0, 0, 0, 0, 0, 0, 0, 0, mm(3640), 0, none, none,
                      none, none);
    // Has 150 and 150 where F1 has 150 and 450. Without a wider footing the page leaves out the
    // フーチング node.
    M->Lists.Kiso.Add("F2", 0, mm(150), mm(150), 0, 0, 0, mm(150), 0, 0, 0, 0, 0, 0, 0, 0, mm(2730), mm(3640),
                      mm(2730), none, none, none, none);
    for (int32_t f = 1; f <= 2; ++f) {
        auto k = std::make_unique<TKisoInfo>();
        k->FoundationOfsIndex = OfsAddress(kBaseKiso, f);
        auto sec = std::make_unique<TKisoSectionData>();
        auto col = std::make_unique<TKisoColmData>();
        // Foundation 1 gets column 2 and foundation 2 gets column 3. Columns 1 and 4 are on
        // neither, so their legs are expected on the page of all elements but not on that of a
        // foundation.
        col->ColumnIndex = Columns[static_cast<size_t>(f == 1 ? 1 : 2)];
        col->Pos = 3.64;
        sec->Columns.Add(std::move(col));
        k->Sections.Add(std::move(sec));
        Root.KisoInfos.Add(std::move(k));
    }
    for (int32_t c = 1; c <= 4; ++c) {
        auto leg = std::make_unique<TKisoColmLeg>();
        // Legs are keyed by the plain column number, whereas ColumnIndex above holds an address:
        // column 6000002 has to lead to leg 2.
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
    // Storey 1 and the column's place (3640, 0), with lengths times 100: 3640 × 100 = 364000.
    EXPECT_EQ(legs->Children[0]->Value(), "DRD_1_364000_0");
    EXPECT_EQ(legs->Children[0]->Children[0]->Name(), "1階");
    // A sill's page has no column-leg node at all.
    EXPECT_EQ(TopNode(Fill(Sills[0]), "基礎用脚部軸力"), nullptr);
    // The slab node remains on the sill's page, so the foundation part as a whole is not what is
    // left out there.
    EXPECT_NE(TopNode(Fill(Sills[0]), "べた基礎情報"), nullptr);
}

// Fills the data of several methods into one joint record, then switches
// Root.Build.ColmJointMethod and fills the page again. The subtree of the chosen method must
// appear under its own caption with the listed rows.
TEST_F(CheckListPageSections, MethodSubtreesOfAColumnJoint) {
    OneBay();
    auto j = std::make_unique<TColmJoint>();
    j->OfsIndex = Columns[0];
    // This and the next line both give column 2 a share of 0.25. Method 0 is checked for the ratio
    // under the caption with [2], method 1 for the number of shares, 1.
    j->NeedTNomal->AddShare(Columns[1], 0.25);
    j->NeedTNVal->AddShare(Columns[1], 0.25);
    j->NeedTRMen->DirX->FramePosition = 2;
    j->NeedTRMen->DirX->Plus->LoadSideWalls.Add(std::make_unique<TColmJointNeedTRMenWayWall>());
    // Columns[3] is element 4: the caption gets [4] and the value is 6000004. The -1 for the
    // second column leaves its caption without a number.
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
    // Indexed by the method number, so slot 3 has to stay to keep 旧詳細計算法 at 4; none of the cases
    // above uses it.
    static const char* const nodes[5] = {"Ｎ値計算法に準拠", "Ｎ値計算法", "ラーメン置換", "", "旧詳細計算法"};
    for (const auto& c : cases) {
        Root.Build.ColmJointMethod = c.Method;
        const TCheckTree t = Fill(-1);
        const TCheckNode* method = Child(TopNode(t, "柱頭柱脚接合部")->Children[0].get(), nodes[c.Method]);
        ASSERT_TRUE(method) << c.Method;
        const TRowMap rows = RowsUnder(method);
        for (const auto& [path, value, unit] : c.Rows) {
            // Must come before at(), which throws on a missing path, whereas this names the method
            // and the path that failed.
            ASSERT_TRUE(rows.count(path)) << c.Method << " " << path;
            EXPECT_EQ(rows.at(path), std::make_pair(value, unit)) << c.Method << " " << path;
        }
    }
}

// The window: a one-member page opens beside the main page, its section
// open and at the top.
TEST_F(CheckListPageSections, OneElementPageBesideTheMainPage) {
    OneBay();
    Root.SetCalculated(255);
    TScopedGlobal<std::string> app(gAppPath, std::string());
    QWidget owner;
    owner.resize(900, 600);
    // Installed before the window is opened and refreshed, since the pages are filled through it;
    // the nullptr near the end of the test takes it out again.
    InstallCheckListSectionPages();
    OpenCheckListForm(&owner, &Root);
    TKOF05* w = CheckListForm();
    ASSERT_NE(w, nullptr);
    // Three refreshes with three different keys give three tabs in call order, and the last one
    // opened stays current.
    RefreshCheckList(Model(), 0, 1, -2);
    RefreshCheckList(Model(), 0, 1, Beams[0]);
    RefreshCheckList(Model(), 0, 1, Room);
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
    RefreshCheckListPages(Model());
    // tree and rooms are not used past the refill, because its rows are replaced; PageTree fetches
    // the tree again.
    EXPECT_EQ(w->PageControl1->count(), 3);
    EXPECT_EQ(w->PageTree(2)->topLevelItemCount(), 1);
    EXPECT_EQ(w->PageControl1->currentIndex(), 2);
    SetCheckListSectionFill(nullptr);
    HideCheckListForm(1);
    // The window was given the address of Root, which goes away with the fixture, so the results
    // have to be detached before the test ends.
    DetachCheckListResults();
}

}  // namespace
