/*
 * Checks that the plan data writer and reader agree byte for byte on the current format, and that
 * input the reader refuses leaves the loaded model as it was. The tests fill a model and turn it
 * into bytes with PlanDataImage. They then compare those bytes with record layouts spelled out by
 * hand, or pass them, whole or damaged, to ReadPlanDataBytes or through a scratch project folder
 * to ReadPlanData. The readers take no model argument: they fill the model of the newest living
 * TScopedModel and the shared PlanCoreLists(), so the order of creating scoped models and clearing
 * lists matters.
 */
#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "project/tests/plan_data_fixture.h"

namespace {

// ------------------------------------------------------ current version

TEST_F(PlanDataTest, WriteReadWriteGivesTheSameBytesAndRecords) {
    FillModel(*fModel, PlanCoreLists(), 3);
    // The image has to be made before the expected columns are captured below, because writing
    // changes the model itself: column bytes 84-99 are overwritten with bytes 100-115. Columns
    // captured earlier would hold noise there and differ from what is read back.
    std::string first = PlanDataImage(*fModel, PlanCoreLists());

    // What the records must come back as: the column copy is made by the
    // writer, beam bytes 87-94 are not stored.
    BuildingModel& m = *fModel;
    // Beams are kept as records, not as images, so that the bytes the file does not store can be
    // blanked in a copy; the reader leaves them zero.
    std::vector<TBeamRec> beams;
    for (int i = 1; i <= m.Beams.Count(); ++i) {
        TBeamRec b = m.Beams[i];
        std::memset(b.Attr87, 0, 8);
        beams.push_back(b);
    }
    // The tables count from 1 and these vectors from 0, so record i is expected at index i - 1.
    std::vector<std::vector<uint8_t>> columns, walls, rooms, holds, betas, floors, shapes, annotations;
    for (int i = 1; i <= 3; ++i) {
        columns.push_back(Image(m.Columns[i]));
        walls.push_back(Image(m.Walls[i]));
        rooms.push_back(Image(m.Rooms[i]));
        holds.push_back(Image(m.HoldDowns[i]));
        betas.push_back(Image(m.BetaKiso[i]));
        floors.push_back(Image(m.Floors[i]));
        shapes.push_back(Image(m.Floors.Par(i)));
        annotations.push_back(Image(m.Annotations[i]));
    }
    EXPECT_EQ(At<double>(m.Columns[1], 84), At<double>(m.Columns[1], 100));

    {
        // From here on the reader fills this second model, while fModel keeps the written one. The
        // core lists do not belong to a scoped model and must be cleared by hand; otherwise the
        // counts of 1 checked below could be left over from FillModel.
        TScopedModel other;
        PlanCoreLists().Clear();
        TPlanLoadState state;
        ASSERT_EQ(ReadPlanDataBytes(first, TElementKindSet::All(), fRemap, fVersion, &state), cPlanReadOk)
            << state.Detail;
        EXPECT_FALSE(state.SaveBlocked);
        EXPECT_EQ(fVersion, 10105);
        EXPECT_EQ(fRemap.Count(), 0);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(Image(other->Beams[i]), Image(beams[static_cast<size_t>(i - 1)])) << i;
            EXPECT_EQ(Image(other->Columns[i]), columns[i - 1]);
            EXPECT_EQ(Image(other->Walls[i]), walls[i - 1]);
            EXPECT_EQ(Image(other->Rooms[i]), rooms[i - 1]);
            EXPECT_EQ(Image(other->HoldDowns[i]), holds[i - 1]);
            EXPECT_EQ(Image(other->BetaKiso[i]), betas[i - 1]);
            EXPECT_EQ(Image(other->Floors[i]), floors[i - 1]);
            EXPECT_EQ(Image(other->Floors.Par(i)), shapes[i - 1]);
            EXPECT_EQ(Image(other->Annotations[i]), annotations[i - 1]);
        }
        EXPECT_EQ(other->Lists.DXFData.Count(), 1);
        EXPECT_EQ(other->Lists.WariNameCnt.GetCounter(3).GetValue(2), 17);
        EXPECT_EQ(other->Lists.Gohan.Count(), 1);
        EXPECT_EQ(other->Lists.Kiso.GetItem(0).Symbol, "F1");
        EXPECT_EQ(PlanCoreLists().Danmen->Count(), 1);
        EXPECT_EQ(PlanCoreLists().Dimensions->Count(), 1);
        EXPECT_EQ(PlanCoreLists().Flpb->Count(), 1);
        EXPECT_DOUBLE_EQ(other->PlanGrid.PitchY, 30000);

        std::string second = PlanDataImage(*other, PlanCoreLists());
        // The sizes must match before the loop below, which indexes the second image by the length
        // of the first.
        ASSERT_EQ(second.size(), first.size());
        // The figure list hands its items new identifiers when it loads
        // them (model core), so its last number and its item's identifier
        // come back one higher; every other byte is the same.
        size_t dxf = first.find(TByteBuilder().i32(3).i32(1).i32(1).b);
        ASSERT_NE(dxf, std::string::npos);
        // The search key is the head of the figure block: form 3, one item, last number 1, twelve
        // bytes in all. The last number is therefore at dxf + 8. The item's identifier lies 4 + 1
        // + 16 + 8 + 16 = 45 bytes past the head, at dxf + 57.
        const size_t lastNo = dxf + 8, itemId = dxf + 12 + 4 + 1 + 16 + 8 + 16;
        for (size_t k = 0; k < first.size(); ++k) {
            bool idBytes = (k >= lastNo && k < lastNo + 4) || (k >= itemId && k < itemId + 4);
            if (!idBytes) {
                ASSERT_EQ(first[k], second[k]) << "byte " << k;
            }
        }
        EXPECT_EQ(other->Lists.DXFData.GetItem(0).FileName, "図面.dxf");
    }
}

// The frame of an empty model, assembled from the section table alone.
TEST_F(PlanDataTest, EmptyModelFramesEveryTableWithItsStoredSize) {
    fModel->PlanGrid = {0, 0, 45500, 45500};
    std::string image = PlanDataImage(*fModel, PlanCoreLists());
    TByteBuilder p;
    p.raw(Header(10105)).i32(32).f64(0).f64(0).f64(45500).f64(45500);
    // One entry per section from 2 to 33, so section s is at index s - 2: index 3 holds 190, the
    // column record of section 5. The writer stores the record size even when the count is 0;
    // sections 7, 19 and 20 carry size 0.
    const int sizes2to33[] = {25, 25, 70, 190, 196, 0, 175, 175, 65, 171, 82, 74, 86, 65, 130, 116, 848, 0,
                              0,  81, 364, 137, 153, 748, 254, 966, 274, 735, 107, 50, 1479, 78};
    for (int s : sizes2to33) p.i32(0).i32(s);
    // Only the front of the image is compared, 64 + 36 + 32 * 8 = 356 bytes. The lists and later
    // tables that follow are not looked at here.
    ASSERT_GE(image.size(), p.size());
    EXPECT_TRUE(image.compare(0, p.size(), p.b) == 0);
    // The header is 20 bytes of identification, six version digits with leading zeros, and 38 zero
    // bytes that fill it up to 64.
    EXPECT_EQ(image.substr(20, 6), "010105");
    EXPECT_EQ(image.substr(26, 38), std::string(38, '\0'));
}

// Record bytes in file order, from the range lists of the layout tables.
TEST_F(PlanDataTest, RecordsAreStoredInTheirFileOrder) {
    // As 7 is odd, the pattern repeats only after 256 bytes, so a range taken from a neighbouring
    // offset gives different bytes: byte 5 holds 36 and byte 6 holds 43.
    auto counting = [](auto& rec) {
        auto* p = reinterpret_cast<uint8_t*>(&rec);
        for (size_t k = 0; k < sizeof(rec); ++k) p[k] = static_cast<uint8_t>(k * 7 + 1);
    };
    using TR = std::vector<std::pair<int, int>>;
    // Ranges include both ends and are joined in list order, which is the file order: {5, 24}
    // gives 20 bytes, and the three axis ranges 1 + 20 + 4 = 25.
    auto pack = [](const auto& rec, const TR& ranges) {
        std::string s;
        auto* p = reinterpret_cast<const char*>(&rec);
        for (auto [a, b] : ranges) s.append(p + a, static_cast<size_t>(b - a + 1));
        return s;
    };
    // The count and record size are searched for together with the body, so correct record bytes
    // under a wrong size still fail. Where in the file the match lies is not checked.
    auto findAfter = [](const std::string& image, const std::string& head, const std::string& body) {
        return image.find(head + body) != std::string::npos;
    };
    TAxisPosRec ax{};
    counting(ax);
    fModel->AxisPosX.Append(ax);
    TBeamRec beam{};
    counting(beam);
    fModel->Beams.Append(beam);
    TColmRec col{};
    counting(col);
    fModel->Columns.Append(col);
    TWallRec wall{};
    counting(wall);
    fModel->Walls.Append(wall);
    TBetaKisoRec beta{};
    counting(beta);
    // The file stores the bottom as an absolute height and not as the addend held in the record:
    // with these values it must contain 100 and then 100 + (-30) = 70.
    beta.ZTop = 100;
    beta.ZBottomAdd = -30;
    fModel->BetaKiso.Append(beta);
    THoldDownRec hd{};
    counting(hd);
    // An identifier is stored in a shorter form if its number fits in four digits: 2000015 becomes
    // 2 * 10000 + 15 = 20015, and 1000003 becomes 10003. In 2012345 the number 12345 needs five
    // digits and would run into the leading one.
    hd.HostID = 2000015;
    hd.UpperColumnID = 1000003;
    hd.LowerColumnID = 2012345;  // cannot be packed: stored as 0 there
    fModel->HoldDowns.Append(hd);

    std::string image = PlanDataImage(*fModel, PlanCoreLists());
    auto frame = [](int n, int s) { return TByteBuilder().i32(n).i32(s).b; };
    EXPECT_TRUE(findAfter(image, frame(1, 25), pack(ax, {{0, 0}, {5, 24}, {1, 4}})));
    // col still holds the pattern as it was appended, so the copy the writer makes within a column
    // is repeated here by hand. The range {84, 99} then expects the bytes of 100-115.
    TColmRec colWritten = col;
    std::memcpy(reinterpret_cast<char*>(&colWritten) + 84, reinterpret_cast<char*>(&col) + 100, 16);
    EXPECT_TRUE(findAfter(image, frame(1, 190),
                          pack(colWritten, {{0, 5}, {10, 43}, {52, 83}, {100, 130}, {158, 189}, {6, 9}, {131, 131},
                                            {134, 137}, {132, 133}, {44, 51}, {138, 151}, {84, 99}, {152, 157}})));
    // Bytes 79-86 go into the file twice. The second copy stands where 87-94 would be, so the
    // stored record keeps its 196 bytes although those eight are left out.
    EXPECT_TRUE(findAfter(image, frame(1, 196),
                          pack(beam, {{0, 4}, {9, 42}, {44, 44}, {53, 86}, {79, 86}, {95, 104}, {132, 195}, {5, 8},
                                      {45, 52}, {105, 105}, {43, 43}, {106, 107}, {108, 123}, {124, 131}})));
    EXPECT_TRUE(findAfter(image, frame(1, 364),
                          pack(wall, {{0, 10},   {12, 43},   {69, 80},   {332, 363}, {65, 68},   {44, 64},
                                      {81, 82},  {84, 87},   {88, 89},   {90, 90},   {91, 135},  {11, 11},
                                      {136, 137}, {138, 138}, {139, 218}, {219, 243}, {244, 331}, {83, 83}})));
    TByteBuilder b;
    // A zero byte precedes each of the 12-byte blocks starting at 66, 78, 90 and 102. The ranges
    // run on without a gap there, so the record in memory has no byte for it. The total is 5 + 16
    // + 93 + 4 * 13 + 5 = 171.
    b.raw(pack(beta, {{0, 4}})).f64(100).f64(70).raw(pack(beta, {{119, 150}, {5, 8}, {9, 65}}));
    b.u8(0).raw(pack(beta, {{66, 77}})).u8(0).raw(pack(beta, {{78, 89}})).u8(0).raw(pack(beta, {{90, 101}}));
    b.u8(0).raw(pack(beta, {{102, 113}, {114, 118}}));
    ASSERT_EQ(b.size(), 171u);
    EXPECT_TRUE(findAfter(image, frame(1, 171), b.b));
    TByteBuilder h;
    h.raw(pack(hd, {{0, 11}})).i32(20015).i32(10003).i32(0).raw(pack(hd, {{50, 65}, {24, 24}, {25, 32}, {12, 23}, {33, 49}}));
    ASSERT_EQ(h.size(), 78u);
    EXPECT_TRUE(findAfter(image, frame(1, 78), h.b));
}

// Every other table, each from its own range list of the layout tables.
TEST_F(PlanDataTest, EveryTableStoresItsRangesInFileOrder) {
    using TR = std::vector<std::pair<int, int>>;
    // The checks hold a reference to this string and read it when they run, so it must be assigned
    // before the first check is called and must outlive them.
    std::string image;
    std::vector<std::function<void()>> checks;
    // Appends one patterned record and puts off its check, since the image is made once, after the
    // tables have their records. The expected record size is the sum of the ranges, so a list that
    // misses or repeats a byte fails on the size as well.
    auto add = [&](auto& table, const TR& ranges, const char* what) {
        using T = std::remove_reference_t<decltype(table[1])>;
        T rec{};
        auto* p = reinterpret_cast<uint8_t*>(&rec);
        // Starting the pattern at sizeof(T) makes records whose sizes differ modulo 256 begin with
        // different bytes, which helps to tell one table's body from another's.
        for (size_t k = 0; k < sizeof(T); ++k) p[k] = static_cast<uint8_t>(k * 13 + sizeof(T));
        table.Append(rec);
        checks.push_back([&image, rec, ranges, what] {
            std::string body;
            auto* q = reinterpret_cast<const char*>(&rec);
            for (auto [a, b] : ranges) body.append(q + a, static_cast<size_t>(b - a + 1));
            std::string frame = TByteBuilder().i32(1).i32(static_cast<int32_t>(body.size())).b;
            EXPECT_NE(image.find(frame + body), std::string::npos) << what;
        });
    };
    BuildingModel& m = *fModel;
    add(m.AxisLines, {{0, 1}, {6, 6}, {11, 69}, {2, 5}, {7, 10}}, "axis lines");
    add(m.Sills, {{0, 4}, {9, 41}, {50, 91}, {111, 142}, {5, 8}, {42, 49}, {92, 108}, {143, 174}, {109, 110}}, "sills");
    add(m.Joists, {{0, 3}, {8, 9}, {14, 47}, {56, 81}, {90, 129}, {10, 13}, {48, 55}, {4, 7}, {82, 89}}, "joists");
    add(m.JoistLedgers, {{0, 5}, {10, 43}, {52, 115}, {6, 9}, {44, 51}}, "joist ledgers");
    add(m.NunoKiso, {{0, 4}, {9, 64}, {5, 8}}, "strip foundations");
    add(m.KisoBlocks, {{0, 4}, {9, 81}, {5, 8}}, "foundation blocks");
    add(m.Dampers, {{0, 4}, {9, 73}, {5, 8}}, "dampers");
    add(m.KisoTuka, {{0, 4}, {9, 9}, {38, 69}, {5, 8}, {10, 37}, {70, 85}}, "foundation posts");
    add(m.Floors, {{0, 3}, {8, 29}, {30, 130}, {131, 184}, {190, 253}, {4, 7}, {185, 188}, {189, 189}}, "floor panels");
    add(m.FloorOpenings, {{0, 11}, {13, 77}, {258, 273}, {12, 12}, {78, 257}}, "floor openings");
    add(m.FloorSpacers, {{0, 234}, {243, 282}, {235, 242}}, "floor spacers");
    add(m.Rooms, {{4, 4}, {9, 678}, {5, 8}, {683, 690}, {691, 737}, {738, 838}, {679, 682}, {839, 847}, {0, 3}}, "rooms");
    add(m.Grids, {{4, 4}, {56, 56}, {5, 55}, {57, 80}, {0, 3}}, "level records");
    add(m.Openings, {{0, 19}, {36, 67}, {105, 136}, {68, 72}, {20, 35}, {73, 85}, {86, 104}}, "openings");
    add(m.Hagara, {{0, 7}, {16, 20}, {22, 31}, {53, 64}, {73, 88}, {105, 152}, {65, 72}, {21, 21}, {32, 52}, {89, 104}, {8, 15}},
        "wall framing");
    add(m.Perimeters, {{0, 8}, {10, 10}, {30, 747}, {9, 9}, {11, 29}}, "perimeters");
    add(m.Annotations, {{0, 0}, {10, 10}, {12, 23}, {11, 11}, {24, 281}, {687, 718}, {5, 8}, {1, 4}, {9, 9}, {282, 297},
                        {719, 734}, {298, 305}, {306, 306}, {307, 310}, {311, 566}, {567, 686}},
        "annotations");
    add(m.NukiInfo, {{0, 8}, {10, 106}, {9, 9}}, "through-brace information");
    add(m.Nuki, {{0, 12}, {14, 49}, {13, 13}}, "through-braces");
    add(m.KerabaAreas, {{0, 13}, {35, 1298}, {14, 34}, {1299, 1478}}, "processing regions");
    add(m.DummyMembers, {{0, 108}}, "dummy members");
    add(m.WallGrooves, {{0, 81}}, "wall grooves");
    add(m.TempGrids, {{0, 29}}, "temporary grid");
    add(m.Canopies, {{0, 61}}, "canopies");
    add(m.OpeningFrames, {{0, 214}}, "opening frames");
    image = PlanDataImage(m, PlanCoreLists());
    for (auto& c : checks) c();
}

// A file of the newest version reads every stored range into its place and
// leaves the record bytes no range stores zero (new blocks are not zeroed
// before they are read into), skipping each record's surplus bytes.
TEST_F(PlanDataTest, EveryTableReadsItsRangesIntoPlace) {
    // Both ends are included, as in the range lists of the writing tests.
    struct TRange {
        int from, to;
        bool skip = false;  // a second copy, read over
    };
    struct TCase {
        const char* what;
        // Selects the table in BuildFile; the number itself is not stored in the file.
        int section;
        std::vector<TRange> ranges;  // in file order
        // Returns the raw bytes of a record after the read, counted from 1.
        std::function<std::vector<uint8_t>(const BuildingModel&, int32_t)> rec;
    };
    // Wraps a pointer to a member table in a function that returns a record's bytes, so that
    // tables of different record types can share one list of cases.
    auto of = [](auto table) {
        return [table](const BuildingModel& m, int32_t i) { return Image((m.*table)[i]); };
    };
    // Sections 11 and 33 are not in this list. Their stored records contain converted values, an
    // absolute bottom height and shortened identifiers, which plain byte ranges cannot describe.
    const std::vector<TCase> cases = {
        {"x axis positions", 2, {{0, 0}, {5, 24}, {1, 4}}, of(&BuildingModel::AxisPosX)},
        {"y axis positions", 3, {{0, 0}, {5, 24}, {1, 4}}, of(&BuildingModel::AxisPosY)},
        {"axis lines", 4, {{0, 1}, {6, 6}, {11, 69}, {2, 5}, {7, 10}}, of(&BuildingModel::AxisLines)},
        {"columns", 5,
         {{0, 5}, {10, 43}, {52, 83}, {100, 130}, {158, 189}, {6, 9}, {131, 131}, {134, 137}, {132, 133}, {44, 51},
          {138, 151}, {84, 99}, {152, 157}},
         of(&BuildingModel::Columns)},
        {"beams", 6,
         {{0, 4}, {9, 42}, {44, 44}, {53, 86}, {79, 86, true}, {95, 104}, {132, 195}, {5, 8}, {45, 52}, {105, 105},
          {43, 43}, {106, 107}, {108, 123}, {124, 131}},
         of(&BuildingModel::Beams)},
        {"sills", 8, {{0, 4}, {9, 41}, {50, 91}, {111, 142}, {5, 8}, {42, 49}, {92, 108}, {143, 174}, {109, 110}},
         of(&BuildingModel::Sills)},
        {"sleepers", 9, {{0, 4}, {9, 41}, {50, 91}, {111, 142}, {5, 8}, {42, 49}, {92, 108}, {143, 174}, {109, 110}},
         of(&BuildingModel::Sleepers)},
        {"strip foundations", 10, {{0, 4}, {9, 64}, {5, 8}}, of(&BuildingModel::NunoKiso)},
        {"foundation blocks", 12, {{0, 4}, {9, 81}, {5, 8}}, of(&BuildingModel::KisoBlocks)},
        {"dampers", 13, {{0, 4}, {9, 73}, {5, 8}}, of(&BuildingModel::Dampers)},
        {"foundation posts", 14, {{0, 4}, {9, 9}, {38, 69}, {5, 8}, {10, 37}, {70, 85}}, of(&BuildingModel::KisoTuka)},
        {"ground beams", 15, {{0, 4}, {9, 64}, {5, 8}}, of(&BuildingModel::GroundBeams)},
        {"joists", 16, {{0, 3}, {8, 9}, {14, 47}, {56, 81}, {90, 129}, {10, 13}, {48, 55}, {4, 7}, {82, 89}},
         of(&BuildingModel::Joists)},
        {"joist ledgers", 17, {{0, 5}, {10, 43}, {52, 115}, {6, 9}, {44, 51}}, of(&BuildingModel::JoistLedgers)},
        {"rooms", 18, {{4, 4}, {9, 678}, {5, 8}, {683, 690}, {691, 737}, {738, 838}, {679, 682}, {839, 847}, {0, 3}},
         of(&BuildingModel::Rooms)},
        {"level records", 21, {{4, 4}, {56, 56}, {5, 55}, {57, 80}, {0, 3}}, of(&BuildingModel::Grids)},
        {"walls", 22,
         {{0, 10}, {12, 43}, {69, 80}, {332, 363}, {65, 68}, {44, 64}, {81, 82}, {84, 87}, {88, 89}, {90, 90},
          {91, 135}, {11, 11}, {136, 137}, {138, 138}, {139, 218}, {219, 243}, {244, 331}, {83, 83}},
         of(&BuildingModel::Walls)},
        {"openings", 23, {{0, 19}, {36, 67}, {105, 136}, {68, 72}, {20, 35}, {73, 85}, {86, 104}},
         of(&BuildingModel::Openings)},
        {"wall framing", 24,
         {{0, 7}, {16, 20}, {22, 31}, {53, 64}, {73, 88}, {105, 152}, {65, 72}, {21, 21}, {32, 52}, {89, 104}, {8, 15}},
         of(&BuildingModel::Hagara)},
        {"perimeters", 25, {{0, 8}, {10, 10}, {30, 747}, {9, 9}, {11, 29}}, of(&BuildingModel::Perimeters)},
        {"floor panels", 26, {{0, 3}, {8, 29}, {30, 130}, {131, 184}, {190, 253}, {4, 7}, {185, 188}, {189, 189}},
         of(&BuildingModel::Floors)},
        {"floor openings", 28, {{0, 11}, {13, 77}, {258, 273}, {12, 12}, {78, 257}}, of(&BuildingModel::FloorOpenings)},
        {"annotations", 29,
         {{0, 0}, {10, 10}, {12, 23}, {11, 11}, {24, 281}, {687, 718}, {5, 8}, {1, 4}, {9, 9}, {282, 297}, {719, 734},
          {298, 305}, {306, 306}, {307, 310}, {311, 566}, {567, 686}},
         of(&BuildingModel::Annotations)},
        {"through-brace information", 30, {{0, 8}, {10, 106}, {9, 9}}, of(&BuildingModel::NukiInfo)},
        {"through-braces", 31, {{0, 12}, {14, 49}, {13, 13}}, of(&BuildingModel::Nuki)},
        {"processing regions", 32, {{0, 13}, {35, 1298}, {14, 34}, {1299, 1478}}, of(&BuildingModel::KerabaAreas)},
        {"dummy members", 35, {{0, 108}}, of(&BuildingModel::DummyMembers)},
        {"wall grooves", 36, {{0, 81}}, of(&BuildingModel::WallGrooves)},
        {"temporary grid", 37, {{0, 29}}, of(&BuildingModel::TempGrids)},
        {"canopies", 60, {{0, 61}}, of(&BuildingModel::Canopies)},
        {"floor spacers", 61, {{0, 234}, {243, 282}, {235, 242}}, of(&BuildingModel::FloorSpacers)},
        {"opening frames", 65, {{0, 214}}, of(&BuildingModel::OpeningFrames)},
    };
    constexpr int kRecords = 3;
    // The value depends on section, record and file position, so a byte that lands in the wrong
    // table, record or place is likely to differ. In section 2, record 1, file byte 1 is 7 + 31 +
    // 2 + 1 = 41, and the ranges put it at record offset 5.
    auto stored = [](int section, int i, int k) { return static_cast<uint8_t>(k * 7 + i * 31 + section + 1); };
    // With 3 surplus bytes the stored size is larger than the layout. A reader that stepped by its
    // own layout size would start record 2 three bytes early and record 3 six bytes early.
    for (int surplus : {0, 3}) {
        SCOPED_TRACE(surplus);
        std::map<int, TTable> tables;
        for (const TCase& c : cases) {
            int size = 0;
            for (const TRange& r : c.ranges) size += r.to - r.from + 1;
            TTable& t = tables[c.section];
            t.N = kRecords;
            t.S = size + surplus;
            for (int i = 1; i <= kRecords; ++i)
                for (int k = 0; k < t.S; ++k) t.Records.push_back(static_cast<char>(stored(c.section, i, k)));
        }
        // Each floor panel has a shape in the parallel section 27, so this table gets the same
        // number of records as section 26.
        tables[27] = {kRecords, 966, std::string(kRecords * 966, '\x5a')};  // the panels' shapes
        ASSERT_EQ(Read(BuildFile(10105, tables)), cPlanReadOk);
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.what);
            for (int32_t i = 1; i <= kRecords; ++i) {
                const std::vector<uint8_t> got = c.rec(*fModel, i);
                // Starting from zero makes each byte that no range covers an expected zero, for
                // example beam bytes 87-94.
                std::vector<uint8_t> want(got.size(), 0);
                int k = 0;
                // k advances over skipped ranges too, because their bytes are present in the file.
                // For beams, file bytes 74-81 are the second copy of 79-86: the first copy, from
                // file bytes 66-73, must stay, and record byte 95 comes from file byte 82.
                for (const TRange& r : c.ranges)
                    for (int b = r.from; b <= r.to; ++b, ++k)
                        if (!r.skip) want[static_cast<size_t>(b)] = stored(c.section, i, k);
                ASSERT_EQ(got, want) << "record " << i;
            }
        }
    }
}

// The column table's frame in a file of two records each: after the
// header, the grid block and the two axis tables and the axis-line table.
constexpr size_t kTwoRecordColumnFrame = 64 + 36 + (8 + 50) + (8 + 50) + (8 + 140);

// One damaged input with the result code the reader must give for it. The bytes are built only
// when asked for, so each case starts from a fresh copy of the good file.
struct TDamage {
    const char* what;
    std::function<std::string()> bytes;
    Byte result;
};

// Damaged forms of a good file of two records each.
std::vector<TDamage> DamageCases(const std::string& good) {
    // Most of these functions refer to the caller's string and do not copy it, so the string
    // passed in must live as long as the returned cases. The expected code depends on the
    // identification at the front: if that is cut or names another kind, the file is foreign; if
    // it is intact and later content fails, the file is damaged.
    return {
        {"cut in the body", [&good] { return good.substr(0, good.size() / 2); }, cPlanReadDamaged},
        {"cut in the last record", [&good] { return good.substr(0, good.size() - 1); }, cPlanReadDamaged},
        {"header only", [&good] { return good.substr(0, 64); }, cPlanReadDamaged},
        {"cut in the magic", [&good] { return good.substr(0, 10); }, cPlanReadForeign},
        {"empty", [] { return std::string(); }, cPlanReadForeign},
        {"roof data",
         [&good] {
             // Bytes 13-16 of the header are the kind word. Replacing it with another word of four
             // bytes keeps the rest of the header in place.
             std::string r = good;
             std::memcpy(&r[13], "屋根", 4);
             return r;
         },
         cPlanReadForeign},
        {"count larger than the file",
         [&good] {
             // The largest 32-bit count, at 190 bytes a record, gives a product far beyond both
             // the file and a 32-bit integer, so the test also covers the size arithmetic.
             std::string r = good;
             int32_t n = 0x7FFFFFFF;
             std::memcpy(&r[kTwoRecordColumnFrame], &n, 4);
             return r;
         },
         cPlanReadDamaged},
        {"negative count",
         [&good] {
             std::string r = good;
             int32_t n = -1;
             std::memcpy(&r[kTwoRecordColumnFrame], &n, 4);
             return r;
         },
         cPlanReadDamaged},
        {"record size larger than the file",
         [&good] {
             // Two records of 2^30 bytes make 2^31, one more than a signed 32-bit integer can
             // hold. A product computed in that type would overflow before it could be compared
             // with the file length.
             std::string r = good;
             int32_t s = 1 << 30;
             std::memcpy(&r[kTwoRecordColumnFrame + 4], &s, 4);
             return r;
         },
         cPlanReadDamaged},
        {"record size below the layout",
         [&good] {
             // A column record takes 190 bytes, so 100 cannot fill the layout. A larger size is
             // accepted and its surplus skipped, but a smaller one is refused.
             std::string r = good;
             int32_t s = 100;
             std::memcpy(&r[kTwoRecordColumnFrame + 4], &s, 4);
             return r;
         },
         cPlanReadDamaged},
        {"version digits not a number",
         [&good] {
             // The version digits occupy bytes 20-25, so this turns 010105 into 01x105 while the
             // identification before them stays valid.
             std::string r = good;
             r[22] = 'x';
             return r;
         },
         cPlanReadDamaged},
    };
}

TEST_F(PlanDataTest, DamagedFilesChangeNothingAndBlockSaving) {
    FillModel(*fModel, PlanCoreLists(), 2);
    const std::string good = PlanDataImage(*fModel, PlanCoreLists());
    const std::vector<uint8_t> before = Image(fModel->Columns[1]);

    const size_t colFrame = kTwoRecordColumnFrame;
    const std::vector<TDamage> cases = DamageCases(good);
    // The frame offset really is the column table's.
    int32_t n, s;
    // Several damage cases write at this offset, 64 + 36 + 58 + 58 + 148 = 364. If a record size
    // of an earlier table changed, they would hit other bytes, so the count and size found there
    // are checked first.
    std::memcpy(&n, &good[colFrame], 4);
    std::memcpy(&s, &good[colFrame + 4], 4);
    ASSERT_EQ(n, 2);
    ASSERT_EQ(s, 190);

    for (auto& c : cases) {
        TPlanLoadState state;
        // The remap list and the version start with leftovers, to show that a refused read resets
        // them as well: the list must come back empty and the version 0.
        fRemap.Add("stale");
        Integer version = 5;
        EXPECT_EQ(ReadPlanDataBytes(c.bytes(), TElementKindSet::All(), fRemap, version, &state), c.result) << c.what;
        EXPECT_TRUE(state.SaveBlocked) << c.what;
        EXPECT_FALSE(state.Detail.empty()) << c.what;
        EXPECT_EQ(version, 0) << c.what;
        EXPECT_EQ(fRemap.Count(), 0) << c.what;
        // In the case that lacks only the last byte, nearly the whole file can be read before the
        // failure shows. The unchanged model proves that tables read up to that point are not left
        // in it.
        EXPECT_EQ(fModel->Columns.Count(), 2) << c.what;
        EXPECT_EQ(Image(fModel->Columns[1]), before) << c.what;
        EXPECT_EQ(PlanCoreLists().Danmen->Count(), 1) << c.what;
        EXPECT_FALSE(PlanReadMessage(c.result).empty());
    }
    // The model still writes what it held.
    EXPECT_TRUE(PlanDataImage(*fModel, PlanCoreLists()) == good);
}

// Where a file that ends inside a value stops.
constexpr size_t kEndsInsideAValue[] = {64, 64 + 2, kTwoRecordColumnFrame + 6};
// This is compared as the whole text, so a change to the reader's wording has to be made here too.
constexpr const char* kEndsInsideAValueDetail = "平面データファイルが壊れています（ファイルが途中で終わっています）";

// A file that ends inside a value says so in the plan file's own words,
// wherever the read stops.
TEST_F(PlanDataTest, AFileThatEndsInsideAValueSaysSo) {
    FillModel(*fModel, PlanCoreLists(), 2);
    const std::string good = PlanDataImage(*fModel, PlanCoreLists());
    // The stops are 64, where the size of the grid block should begin; 66, two bytes into that
    // size; and 364 + 6 = 370, past the column count and two bytes into the column record size.
    for (size_t end : kEndsInsideAValue) {
        SCOPED_TRACE(end);
        TPlanLoadState state;
        Integer version = 5;
        EXPECT_EQ(ReadPlanDataBytes(good.substr(0, end), TElementKindSet::All(), fRemap, version, &state),
                  cPlanReadDamaged);
        EXPECT_EQ(state.Detail, kEndsInsideAValueDetail);
        EXPECT_EQ(fModel->Columns.Count(), 2);
    }
}

// ------------------------------------------------------------- the file

class PlanDataFolder : public PlanDataTest {
protected:
    // Being a member of the derived class, the folder is set up after the base fixture's model and
    // removed before it, and each test gets a new one.
    TDataFolder fFolder;
};

TEST_F(PlanDataFolder, WritesAndReadsThroughTheProjectFolder) {
    Integer version = -1;
    EXPECT_FALSE(PlanDataExists(gDataDir));
    EXPECT_FALSE(PlanDataExists(""));
    TPlanLoadState state;
    // A missing file is a result of its own and, unlike a damaged one, does not block saving:
    // there is nothing on disk that a save could overwrite.
    EXPECT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), cPlanReadNoFile);
    EXPECT_FALSE(state.SaveBlocked);

    FillModel(*fModel, PlanCoreLists(), 2);
    EXPECT_EQ(WritePlanData(), 1);
    EXPECT_TRUE(PlanDataExists(gDataDir));
    std::string written = LoadFileBytes(gDataDir + "/PlanData.prs");
    // The comparison has to come before the second scoped model is created, as WritePlanData takes
    // no model and this one is still current.
    EXPECT_TRUE(written == PlanDataImage(*fModel, PlanCoreLists()));

    TScopedModel other;
    EXPECT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), cPlanReadOk);
    EXPECT_EQ(version, 10105);
    EXPECT_EQ(other->Columns.Count(), 2);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(ListFolder(gDataDir, "*", faAnyFile).size(), 1u);
}

// A plan of many pieces of the read-ahead comes back from the file as from
// its bytes, and cut anywhere it is refused with nothing changed.
TEST_F(PlanDataFolder, ALargePlanComesBackWholeFromTheFile) {
    // One record in each table stores 8,700 bytes, shapes included, so 700 of each make 6,090,000
    // bytes before the lists. That is above the 4 MiB (4,194,304 bytes) required below.
    FillModel(*fModel, PlanCoreLists(), 700);
    const std::string first = PlanDataImage(*fModel, PlanCoreLists());
    ASSERT_GT(first.size(), size_t(4) << 20);
    SaveFileBytes(fFolder.PlanFile(), first);
    TScopedModel other;
    PlanCoreLists().Clear();
    TPlanLoadState state;
    Integer version = -1;
    ASSERT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), cPlanReadOk) << state.Detail;
    ASSERT_EQ(other->Floors.Count(), 700);
    for (int i = 1; i <= 700; ++i) {
        // The columns can be compared directly because making the image above already applied the
        // writer's copy to fModel. Beams are not in this loop: their bytes 87-94 are noise in
        // fModel and zero after a read.
        ASSERT_EQ(Image(other->Columns[i]), Image(fModel->Columns[i])) << i;
        ASSERT_EQ(Image(other->Rooms[i]), Image(fModel->Rooms[i])) << i;
        ASSERT_EQ(Image(other->Walls[i]), Image(fModel->Walls[i])) << i;
        ASSERT_EQ(Image(other->Floors[i]), Image(fModel->Floors[i])) << i;
        ASSERT_EQ(Image(other->Floors.Par(i)), Image(fModel->Floors.Par(i))) << i;
    }
    // This image is compared with a second load and not with the original bytes, since loading
    // gives the figure list new identifiers.
    const std::string fromFile = PlanDataImage(*other, PlanCoreLists());
    // The model already holds 700 records per table here. An equal image afterwards shows that a
    // read replaces the contents and does not append to them.
    ASSERT_EQ(ReadPlanDataBytes(first, TElementKindSet::All(), fRemap, version, &state), cPlanReadOk);
    EXPECT_TRUE(PlanDataImage(*other, PlanCoreLists()) == fromFile);

    // Cut inside a table far longer than a piece, and short of the last record.
    for (size_t end : {first.size() / 2, first.size() - 1}) {
        SCOPED_TRACE(end);
        SaveFileBytes(fFolder.PlanFile(), first.substr(0, end));
        EXPECT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), cPlanReadDamaged);
        EXPECT_TRUE(state.SaveBlocked);
        EXPECT_EQ(other->Floors.Count(), 700);
        // Comparing the whole image covers the lists as well as the tables, so a list replaced
        // before the cut was noticed would show up here.
        EXPECT_TRUE(PlanDataImage(*other, PlanCoreLists()) == fromFile);
    }
}

// Read from the file, every damaged form is refused as it is from its bytes.
TEST_F(PlanDataFolder, DamagedFilesAreRefusedAsTheirBytesAre) {
    FillModel(*fModel, PlanCoreLists(), 2);
    const std::string good = PlanDataImage(*fModel, PlanCoreLists());
    const std::vector<uint8_t> before = Image(fModel->Columns[1]);
    for (auto& c : DamageCases(good)) {
        const std::string bytes = c.bytes();
        TPlanLoadState fromBytes;
        Integer version = 5;
        // The detail text of the read from memory becomes the expected text for the file, so both
        // ways of reading must report the same cause and not just the same code.
        ASSERT_EQ(ReadPlanDataBytes(bytes, TElementKindSet::All(), fRemap, version, &fromBytes), c.result) << c.what;
        SaveFileBytes(fFolder.PlanFile(), bytes);
        TPlanLoadState state;
        // Added only now because the read from memory has just emptied the list; put in earlier,
        // it would prove nothing about the read from the file.
        fRemap.Add("stale");
        version = 5;
        EXPECT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), c.result) << c.what;
        EXPECT_EQ(state.Detail, fromBytes.Detail) << c.what;
        EXPECT_TRUE(state.SaveBlocked) << c.what;
        EXPECT_EQ(version, 0) << c.what;
        EXPECT_EQ(fRemap.Count(), 0) << c.what;
        EXPECT_EQ(Image(fModel->Columns[1]), before) << c.what;
    }
    for (size_t end : kEndsInsideAValue) {
        SCOPED_TRACE(end);
        SaveFileBytes(fFolder.PlanFile(), good.substr(0, end));
        TPlanLoadState state;
        Integer version = 5;
        EXPECT_EQ(ReadPlanData(TElementKindSet::All(), fRemap, version, &state), cPlanReadDamaged);
        EXPECT_EQ(state.Detail, kEndsInsideAValueDetail);
    }
    EXPECT_TRUE(PlanDataImage(*fModel, PlanCoreLists()) == good);
}

TEST_F(PlanDataFolder, NoProjectFolderRefusesToWrite) {
    // The folder object still restores the earlier data folder when the test ends, so the empty
    // setting does not reach later tests.
    SetOpenProjectDirForTest("");
    EXPECT_THROW(WritePlanData(), EInOutError);
}

}  // namespace
