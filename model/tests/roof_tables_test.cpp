#include <gtest/gtest.h>

#include <vector>

#include "model/files/roof_data_tables.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/fix_id.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"

TEST(RoofTables, StrutTableGrowsWhenFull) {
    TScopedModel m;
    std::vector<int32_t> caps;
    for (int n = 1; n <= 77; ++n) {
        AddTuka(Model(), TTukaRec{});
        if (n == 1 || n == 5 || n == 9 || n == 13 || n == 29 || n == 45 || n == 61 || n == 77)
            caps.push_back(m->Tuka.Capacity());
    }
    EXPECT_EQ(caps, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
    EXPECT_EQ(+m->FixID.GetCounter(15), 77);
    ClearRoofData();
    EXPECT_EQ(+m->Tuka.Capacity(), 0);
}

TEST(RoofTables, AppendConstantsAndCounters) {
    TScopedModel m;
    TRosuRec r{};
    r.Kind = 18;
    r.P1 = TPoint2D{0, 0};
    r.P2 = TPoint2D{300000, 0};
    r.Z1 = 0;
    r.Z2 = 400000;  // 3-D length 500,000 units
    int32_t i = AddRosu(Model(), r, false);
    TRosuRec s = m->Rosu[i];
    EXPECT_DOUBLE_EQ(+s.Length, 5000);
    EXPECT_EQ(+s.JointNo1, -1);
    EXPECT_EQ(+s.EndByte2, -1);
    EXPECT_EQ(+s.Reserved94, 255);
    EXPECT_EQ(+m->RosuKindCount[1], 1);
    EXPECT_EQ(+m->FixID.GetCounter(16), 1);
    r.Kind = 40;
    EXPECT_THROW(AddRosu(Model(), r, false), ERangeError);

    TTaruRec t{};
    t.Kind = 33;
    AddTaru(Model(), t, false, false);
    TTaruRec u = m->Taru[1];
    EXPECT_EQ(+u.EndSpec1.Code, 100);
    EXPECT_EQ(+u.EndCut2.B1, 1);
    EXPECT_EQ(+u.KeepHeights, 255);
    EXPECT_EQ(+m->TaruKindCount, 1);

    std::vector<TPoint2D> pts = {{0, 0}, {10, 0}, {10, 10}};
    i = AddRoofFace(Model(), TRoofFaceRec{}, pts);
    EXPECT_EQ(+m->RoofFaces.Par(i), 255);
    EXPECT_EQ(+m->RoofFaces[i].LoadCode, -1);
    EXPECT_DOUBLE_EQ(+m->RoofFaces[i].Outline.get(3).X, 0);

}

TEST(RoofTables, IdentifiersPastTheirFieldTakeTheLowestFreeNumber) {
    TScopedModel m;
    // Eave lines 1 and 3 exist; the counter has reached the field's end.
    for (Byte id : {1, 3}) {
        TKetaRec k{};
        k.ID = id;
        k.RoofBodyID = id == 1 ? 2 : 5;
        AddKeta(Model(), k, "桁");
    }
    m->FixID.SetCounter(10, 254);
    EXPECT_EQ(+NewKetaId(Model()), 255);
    EXPECT_EQ(+NewKetaId(Model()), 2);
    // Roof-body IDs count those on eave lines as used (2 and 5 here) and those of bodies (1).
    TRoofBodyRec b{};
    b.ID = 1;
    m->RoofBodies.Append(b);
    m->FixID.SetCounter(11, 255);
    EXPECT_EQ(+NewRoofBodyId(Model()), 3);
    // Face numbers: 1 and 2 used.
    std::vector<TPoint2D> pts = {{0, 0}, {10, 0}, {10, 10}};
    TRoofFaceRec f{};
    for (Word no : {1, 2}) {
        f.FaceNo = no;
        AddRoofFace(Model(), f, pts);
    }
    m->FixID.SetCounter(12, 65535);
    EXPECT_EQ(+NewRoofFaceNo(Model()), 3);
    EXPECT_EQ(+LowestFreeRoofFaceNo(Model()), 3);
    // Panel numbers: a panel holds 1, and a frame, a urethane port, a screw
    // hole and a lifting fixture hold 2 to 5 (each goes with its number), so
    // 65535 is the field's last and 6 the lowest free after it.
    TRoplRec panel{};
    panel.Kind = '3';
    panel.PanelNo = 1;
    AddRopl(Model(), panel, {}, {});
    m->PanelFrames[m->PanelFrames.Append()].PanelNo = 2;
    m->UrethanePorts[m->UrethanePorts.Append()].PanelNo = 3;
    m->ScrewNailHoles[m->ScrewNailHoles.Append()].PanelNo = 4;
    m->LiftingFixtures[m->LiftingFixtures.Append()].PanelNo = 5;
    m->FixID.SetCounter(kKindPanelFrame, 65534);
    EXPECT_EQ(+NewPanelFrameId(Model()), 65535);
    EXPECT_EQ(+NewPanelFrameId(Model()), 6);
    // The counter at the plan's last identifier: still the lowest free.
    m->FixID.SetCounter(kKindPanelFrame, cLastElementID - 1);
    EXPECT_EQ(+NewPanelFrameId(Model()), 6);
    // At it (999,999 handed out) the counter gives no more, and the field's
    // lowest free number still serves, twice, the counter left where it is.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(+NewPanelFrameId(Model()), 6) << time;
        EXPECT_EQ(m->FixID.GetCounter(kKindPanelFrame), cLastElementID) << time;
    }
    m->FixID.SetCounter(kKindKeta, cLastElementID);
    EXPECT_EQ(+NewKetaId(Model()), 2);
    // Every number taken: the append refuses as a counter at its end does
    // (the refusal a command is taken back on) rather than share one.
    for (int v = 1; v <= 255; ++v) {
        TKetaRec k{};
        k.ID = static_cast<Byte>(v);
        AddKeta(Model(), k, "桁");
    }
    for (Integer counter : {255, 1000, cLastElementID}) {
        m->FixID.SetCounter(kKindKeta, counter);
        EXPECT_THROW(NewKetaId(Model()), EIdentifierCounterFull) << counter;
    }
}

TEST(RoofTables, FindsAndPanelMarks) {
    TScopedModel m;
    TRoofFaceRec f{};
    f.Layer = 1;
    f.FaceNo = 4;
    AddRoofFace(Model(), f, {});
    f.Layer = 2;
    AddRoofFace(Model(), f, {});
    EXPECT_EQ(+FindRoofFace(Model(), 2, 4), 2);
    EXPECT_EQ(+FindRoofFace(Model(), 0, 4), 0);
    for (Word p : {3, 4, 3}) {
        int32_t i = m->PanelFrames.Append();
        m->PanelFrames[i].PanelNo = p;
    }
    EXPECT_EQ(+MarkPanelFramesOfPanel(Model(), 3), 2);
    EXPECT_EQ(+m->PanelFrames[2].Mark, 0);
    TRoplRec r{};
    r.Kind = '3';
    r.PanelNo = 9;
    AddRopl(Model(), r, {}, {});
    r.Kind = '2';
    AddRopl(Model(), r, {}, {});
    EXPECT_EQ(+FindRoplByRef(Model(), 9), 2);
}

TEST(RoofDataFile, FieldOrdersCoverEachRecordByteOnce) {
    const size_t sizes[] = {0,
                            sizeof(TKetaRec),        sizeof(TRoofBodyRec),   sizeof(TRoofFaceRec),      1,
                            sizeof(TRoofLineRec),    sizeof(TRoofOpeningRec), sizeof(TTukaRec),         sizeof(TRosuRec),
                            sizeof(TTaruRec),        sizeof(TRoofBoardRec),  sizeof(TRoofWallRec),      sizeof(TRoplRec),
                            sizeof(TRoofRegionRec),  sizeof(TPanelFrameRec), sizeof(TUrethanePortRec),
                            sizeof(TScrewNailHoleRec), sizeof(TLiftingFixtureRec), sizeof(TRoofRec558)};
    const int32_t written[] = {0, 121, 954, 953, 1, 59, 882, 181, 236, 190, 170, 495, 442, 846, 291, 32, 55, 53, 558};
    for (int t = 1; t <= 18; ++t) {
        EXPECT_EQ(+RoofRecordSize(t), written[t]);
        EXPECT_EQ(+sizes[t], size_t(written[t])) << t;
        std::vector<int> covered(sizes[t], 0);
        for (auto f : RoofFileFields(t))
            for (int b = 0; b < f.Width; ++b) covered.at(f.Offset + b) += 1;
        for (size_t b = 0; b < covered.size(); ++b) EXPECT_EQ(+covered[b], 1) << "table " << t << " byte " << b;
    }
}

// The visitor reaches every table of the set once, in file order, and each
// table's record is the size the file section states: a table added to the
// set but not to the visitor would be missing from the bytes counted here.
TEST(RoofTables, VisitorReachesEveryTableOfTheSetInFileOrder) {
    TRoofTableSet set;
    size_t bytes = 0;
    std::vector<int> numbers;
    ForEachRoofTable(set, [&](auto& table, int n) {
        bytes += sizeof(table);
        numbers.push_back(n);
        EXPECT_EQ(sizeof(*table.Data()), size_t(RoofRecordSize(n))) << "table " << n;
    });
    EXPECT_EQ(bytes, sizeof(TRoofTableSet));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}
