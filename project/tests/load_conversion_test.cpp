#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "project/load_conversion.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace load_conversion_test {

namespace {

// A wall of kind 2 with one framing member and one opening, two rafters that
// share identifier 7, one floor.
void Fill(BuildingModel& m) {
    auto* model = &m;
    {
        TWallRec w{};
        w.ID = 5;
        w.WallType = 2;
        model->Walls.Append(w);
        THagaraRec h{};
        h.WallID = 5;
        model->Hagara.Append(h);
        TOpeningRec o{};
        o.ID = 40;
        o.WallID = 5;
        model->Openings.Append(o);
        for (Integer id : {7, 7, 8}) {
            TTaruRec t{};
            t.ID = id;
            model->Taru.Append(t);
        }
        model->FixID.SetCounter(32, 8);
        TFlplRec f{};
        f.ID = 90;
        model->Floors.Append(f);
        TAnnotationRec a{};
        a.Flags = 0xFF;
        model->Annotations.Append(a);
        TWallRec w5{};
        w5.ID = 6;
        w5.WallType = 5;
        model->Walls.Append(w5);
        for (int kind : {4, 2}) {
            TDanNet d;
            d.PieceKind = static_cast<Byte>(kind);
            d.Wall = 6;
            model->Lists.DanNet.Add(d);
        }
    }
}

TEST(LoadConversion, StepsRunOnlyBelowTheirVersions) {
    struct Case {
        Integer plan, roof;
        Integer openingRef;
        Byte subKind;
        Integer floorId;
        Integer secondRafter;
        Cardinal annotationFlags;
        Byte pieceKind;
    };
    const Case cases[] = {
        {10024, 10030, 40, 3, 1, 7, 0, 6},
        {10028, 10019, 0, 3, 1, 9, 0, 6},
        {10029, 10020, 0, 0, 1, 7, 0, 6},
        {10055, 10030, 0, 0, 90, 7, 0xFF, 4},
        {10105, 10030, 0, 0, 90, 7, 0xFF, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plan) + "/" + std::to_string(c.roof));
        TScopedModel fresh;
        Fill(*fresh);
        ConvertLoadedData(c.plan, c.roof);
        EXPECT_EQ(+fresh->Hagara[1].OpeningID, c.openingRef);
        EXPECT_EQ(+fresh->Hagara[1].SubKind, c.subKind);
        EXPECT_EQ(+fresh->Floors[1].ID, c.floorId);
        EXPECT_EQ(+fresh->Taru[1].ID, 7);
        EXPECT_EQ(+fresh->Taru[2].ID, c.secondRafter);
        EXPECT_EQ(+fresh->Taru[3].ID, 8);
        EXPECT_EQ(+fresh->Annotations[1].Flags, c.annotationFlags);
        EXPECT_EQ(fresh->Lists.DanNet.GetItem(0).PieceKind, c.pieceKind);
        EXPECT_EQ(fresh->Lists.DanNet.GetItem(1).PieceKind, 2);  // kinds outside 3..6 stay
    }
}


// A beam along x from (0, 0) to (1000 mm, 0), 105 mm wide, and a column.
class Conversion : public ::testing::Test {
protected:
    TScopedModel model;
    void SetUp() override {
        fSavedIni = gIniFile;
        SetOpenProjectIniFileForTest("/nonexistent/環境.ini");
        TBeamRec b{};
        b.ID = 4;
        b.Width = 10500;
        b.Line = {{0, 0}, {100000, 0}};
        model->Beams.Append(b);
        TColmRec c{};
        c.ID = 9;
        c.Width = c.Depth = 10500;
        model->Columns.Append(c);
    }
    void TearDown() override {
        SetOpenProjectIniFileForTest(fSavedIni);
        InstallLoadConversionServices({});
    }
    void HoldDown(Integer id, TPoint2D pos, Integer member, Integer column1, Integer column2) {
        THoldDownRec h{};
        h.ID = id;
        h.Position = pos;
        h.HostID = member;
        h.UpperColumnID = column1;
        h.LowerColumnID = column2;
        model->HoldDowns.Append(h);
    }
    std::vector<Integer> HoldDownIds() {
        std::vector<Integer> ids;
        for (int32_t i = 1; i <= model->HoldDowns.Count(); ++i) ids.push_back(+model->HoldDowns[i].ID);
        return ids;
    }
    std::string fSavedIni;
};

// Hold-downs off their beam or on elements that are gone are deleted before
// 10028; on the centre line with no columns a hold-down stays.
TEST_F(Conversion, StrayHoldDownsGoBelow10028) {
    HoldDown(1, {50000, 0}, 2000004, 0, 0);        // on the centre line
    HoldDown(2, {50000, 5000}, 2000004, 6000009, 0);  // inside the width, its column exists
    HoldDown(3, {50000, 6000}, 2000004, 0, 0);     // beyond half the width
    HoldDown(4, {100100, 0}, 2000004, 0, 0);       // past the end
    HoldDown(5, {-100, 0}, 2000004, 0, 0);         // before the start
    HoldDown(6, {50000, 0}, 2000005, 0, 0);        // its beam is gone
    HoldDown(7, {50000, 0}, 2000004, 0, 6000010);  // its column is gone
    HoldDown(8, {50000, -6000}, 2000004, 0, 0);    // the other side: the distance is signed
    model->HoldDowns[1].Flags = 2;                 // an old mark does not delete it
    ConvertLoadedData(10028, 10030);
    EXPECT_EQ(HoldDownIds(), (std::vector<Integer>{1, 2, 3, 4, 5, 6, 7, 8}));
    ConvertLoadedData(10027, 10030);
    EXPECT_EQ(HoldDownIds(), (std::vector<Integer>{1, 2, 8}));
    EXPECT_EQ(model->HoldDowns[1].Flags & 2, 0u);
}

// The wall starts on the column's face, so the module counts from the
// column's centre: 910 mm from it is on the module, 910 mm from the wall's
// start is not.
TEST_F(Conversion, FramingOnTheModuleBelow10041) {
    model->LevelHeights = {0, 0, 280000, 560000, 0, 0, 0};
    model->ModuleLength = 91000;
    model->Columns[1].FloorLo = 1;
    model->Columns[1].FloorHi = 2;
    TWallRec w{};
    w.ID = 3;
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.P1 = {5250, 0};
    w.P2 = {364000, 0};
    model->Walls.Append(w);
    for (auto [x, kind] : {std::pair{91000.0, 0}, {96250.0, 0}, {182000.0, 5}, {182000.0, 1}}) {
        THagaraRec h{};
        h.WallID = 3;
        h.FrameKind = static_cast<Byte>(kind);
        h.P1 = {x, 0};
        model->Hagara.Append(h);
    }
    THagaraRec other{};
    other.WallID = 8;  // another wall's member
    other.P1 = {91000, 0};
    model->Hagara.Append(other);
    auto flags = [&] {
        std::vector<bool> on;
        for (int32_t i = 1; i <= model->Hagara.Count(); ++i) on.push_back((model->Hagara[i].Flags & 0x2000) != 0);
        return on;
    };
    ConvertLoadedData(10041, 10030);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false, false}));
    ConvertLoadedData(10040, 10030);
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, true, false, false}));
    // A column on another storey does not move the reference point.
    for (int32_t i = 1; i <= model->Hagara.Count(); ++i) model->Hagara[i].Flags = 0;
    model->Columns[1].FloorLo = model->Columns[1].FloorHi = 3;
    model->Columns[1].Z1 = model->Columns[1].Z2 = 0;
    model->Walls[1].FloorHi = 1;
    ConvertLoadedData(10040, 10030);
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, false, false, false}));
}

TEST(LoadConversionHelpers, SnapPointToMemberLines) {
    const std::vector<TSegment2D> lines = {
        {{30000, -50000}, {30000, 50000}},  // vertical, 300 mm away
        {{-50000, 3000}, {50000, 3000}},    // horizontal, 30 mm away
        {{-50000, 8000}, {50000, 8000}},    // farther: the nearer one wins
        {{0, 0}, {10, 10}},                 // oblique: never used
    };
    TPoint2D ring[5] = {{-5250, -5250}, {5250, -5250}, {5250, 5250}, {-5250, 5250}, {-5250, -5250}};
    TPoint2D r = SnapPointToMemberLines({0, 0}, lines, ring, 10500);
    EXPECT_EQ(+r.X, 0);  // the vertical line is farther than 105 mm
    EXPECT_EQ(+r.Y, 3000);
    r = SnapPointToMemberLines({0, 0}, {{{{-50000, 8000}, {50000, 8000}}}}, ring, 10500);
    EXPECT_EQ(+r.Y, 0);  // within the distance but outside the column: not taken
    r = SnapPointToMemberLines({0, 0}, {{{{-50000, 5250}, {50000, 5250}}}}, ring, 10500);
    EXPECT_EQ(+r.Y, 5250);  // on the outline counts
}

TEST_F(Conversion, SnapLineToGridDivisions) {
    for (double x : {0.0, 91000.0}) {
        TAxisPosRec a{};
        a.Coord = x;
        model->AxisPosX.Append(a);
        model->AxisPosY.Append(a);
    }
    TAxisPosRec gone{};
    gone.Status = 1;  // a deleted axis position makes no gap
    gone.Coord = 30000;
    model->AxisPosX.Append(gone);
    TSegment2D s = SnapLineToGridDivisions(4, {{22000, 100}, {69000, 80000}}, 10500);
    EXPECT_EQ(+s.P1.X, 22750);
    EXPECT_EQ(+s.P1.Y, 0);
    EXPECT_EQ(+s.P2.X, 68250);
    EXPECT_EQ(+s.P2.Y, 80000);  // 110 mm from the nearest point: stays
    s = SnapLineToGridDivisions(2, {{22000, 100}, {69000, 80000}}, 10500);
    EXPECT_EQ(+s.P1.X, 22000);  // 220 mm from both neighbours
    EXPECT_EQ(+s.P2.X, 69000);

    // Against every point of every gap, as the count says: the same end.
    for (Integer n : {1, 3, 5, 7, 12})
        for (double x : {-20000.0, -5000.0, 0.0, 11375.0, 30333.0, 45500.0, 90999.0, 91000.0, 99000.0}) {
            double best = x, bestDist = 0;
            bool found = false;
            for (Integer k = 0; k <= n; ++k) {
                const double c = 0 + (91000.0 - 0) * k / n, d = std::fabs(c - x);
                if (d <= 10500 && (!found || d <= bestDist)) best = c, bestDist = d, found = true;
            }
            EXPECT_EQ(+SnapLineToGridDivisions(n, {{x, 0}, {x, 0}}, 10500).P1.X, best) << n << " " << x;
        }
    // A damaged count of a billion parts: each end lies on a point of its
    // own, found at once.
    s = SnapLineToGridDivisions(999999999, {{22000, 100}, {69000, 80000}}, 10500);
    EXPECT_NEAR(+s.P1.X, 22000, 1e-3);
    EXPECT_NEAR(+s.P2.Y, 80000, 1e-3);
}

// Column reference positions, sill and beam reference lines (plan < 10061)
// and strut and ridge ones (roof < 10019), with the division count of the
// project's settings.
TEST_F(Conversion, ReferencePositions) {
    TScratchFolder scratch;
    const std::string tmpl = scratch.Dir();
    ASSERT_FALSE(tmpl.empty());
    SetOpenProjectIniFileForTest(PathFromUtf8(tmpl) + "/環境.ini");
    SaveFileBytes(gIniFile, "[データコンバート]\r\nグリッドピッチ=2\r\n");
    for (double x : {0.0, 91000.0}) {
        TAxisPosRec a{};
        a.Coord = x;
        model->AxisPosX.Append(a);
        model->AxisPosY.Append(a);
    }
    model->Columns[1].Pos = {50000, 2000};  // 20 mm off the beam
    TColmRec far{};
    far.Width = far.Depth = 10500;
    far.Pos = {50000, 30000};  // 300 mm off: keeps its own position
    model->Columns.Append(far);
    TSillRec sill{};
    sill.Width = 10500;
    sill.Line = {{44000, 0}, {90000, 0}};
    model->Sills.Append(sill);
    TRosuRec ridge{};
    ridge.Kind = 17;
    ridge.Width = 10500;
    ridge.P1 = {0, 46000};
    ridge.P2 = {91000, 46000};
    model->Rosu.Append(ridge);
    TTukaRec strut{};
    strut.Width = strut.Depth = 10500;
    strut.Pos = {20000, 44000};
    model->Tuka.Append(strut);

    ConvertLoadedData(10061, 10019);
    EXPECT_EQ(+model->Columns[1].RefPoint.Y, 0);  // nothing ran
    EXPECT_EQ(+model->Sills[1].Line2.P1.X, 0);

    ConvertLoadedData(10060, 10019);
    EXPECT_EQ(+model->Columns[1].RefPoint.X, 50000);
    EXPECT_EQ(+model->Columns[1].RefPoint.Y, 0);
    EXPECT_EQ(+model->Columns[2].RefPoint.Y, 30000);
    EXPECT_EQ(+model->Sills[1].Line2.P1.X, 45500);  // halves of the gap
    EXPECT_EQ(+model->Sills[1].Line2.P2.X, 91000);
    EXPECT_EQ(+model->Beams[1].Line2.P2.X, 91000);  // within its width of the last axis
    EXPECT_EQ(+model->Tuka[1].Pos2.Y, 0);            // the roof step did not run

    ConvertLoadedData(10105, 10018);
    EXPECT_EQ(+model->Tuka[1].Pos2.X, 20000);
    EXPECT_EQ(+model->Tuka[1].Pos2.Y, 46000);  // onto the ridge, inside the strut
    EXPECT_EQ(+model->Rosu[1].Q1.Y, 45500);
    EXPECT_EQ(+model->Rosu[1].Q2.X, 91000);
}

TEST_F(Conversion, RoomLevelsBelow10085) {
    TScopedGlobal<decltype(OpenFloorLevels())> levels(OpenFloorLevels());
    OpenFloorLevels() = {0, 50000, 330000, 0, 0, 0, 0};
    model->LevelHeights = {0, 45000, 320000, 0, 0, 0, 0};
    TRoomRec r{};
    r.Floor = 2;
    r.Attr671 = 240000;  // FL～天井高
    model->Rooms.Append(r);
    ConvertLoadedData(10085, 10030);
    EXPECT_EQ(+model->Rooms[1].LabelLength, 0);
    // By hand: FL 3,300 − level 3,200 = 100 mm into the FL height at +839;
    // the ceiling height at +671 is kept.
    ConvertLoadedData(10084, 10030);
    EXPECT_EQ(+model->Rooms[1].LabelLength, 10000);
    EXPECT_EQ(+model->Rooms[1].Attr671, 240000);
}

// Roof lines come again from the edges of the surface faces of existing
// roof bodies, each judged against its face's eave line; without the roof
// geometry they stay as read.
TEST_F(Conversion, RoofLinesRebuiltBelow10014) {
    TRoofBodyRec b{};
    b.ID = 2;
    model->RoofBodies.Append(b);
    TKetaRec other{}, eave{};
    other.ID = 4;
    eave.ID = 5;
    model->Keta.Append(other);
    model->Keta.Append(eave);
    auto face = [&](Byte layer, Byte body) {
        TRoofFaceRec f{};
        f.Layer = layer;
        f.RoofBodyID = body;
        f.KetaID = 5;
        f.Floor = 3;
        f.PointCount = 3;
        const TPoint2D pts[4] = {{0, 0}, {100, 0}, {0, 100}, {0, 0}};
        for (int i = 0; i < 4; ++i) f.Outline.set(size_t(i), pts[i]);
        model->RoofFaces.Append(f);
    };
    face(2, 2);
    face(1, 2);
    face(1, 7);
    model->RoofLines.Append(TRoofLineRec{});
    ConvertLoadedData(10105, 10013);
    EXPECT_EQ(model->RoofLines.Count(), 1);

    struct Line {
        TPoint2D a, b;
        Byte floor;
        int32_t face;
        Integer kind;
    };
    std::vector<Line> added;
    TLoadConversionServices s;
    s.ClassifyRoofEdge = [](const BuildingModel&, const TPoint2D& a, const TPoint2D&, int32_t keta) {
        return Integer(keta * 10 + a.X / 100);
    };
    s.AddRoofLine = [&](BuildingModel&, const TPoint2D& a, const TPoint2D& b, Byte floor, int32_t f, Integer kind) {
        added.push_back({a, b, floor, f, kind});
    };
    InstallLoadConversionServices(s);
    ConvertLoadedData(10105, 10014);
    EXPECT_TRUE(added.empty());
    ConvertLoadedData(10105, 10013);
    EXPECT_EQ(model->RoofLines.Count(), 0);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0].face, 2);
    EXPECT_EQ(+added[0].floor, 3);
    EXPECT_EQ(+added[1].a.X, 100);
    EXPECT_EQ(added[1].kind, 21);  // eave line 2 (ID 5)
    EXPECT_EQ(+added[2].b.Y, 0);  // the closing edge
}

// Label positions of elements that are gone are dropped after every load;
// those of calculation items only when the results are known to be absent.
TEST_F(Conversion, OrphanLabelPositions) {
    auto add = [&](Integer element) {
        TDrawPosi d;
        d.Element = element;
        model->Lists.DrawPosi.Add(d);
    };
    auto elements = [&] {
        std::vector<Integer> v;
        for (int32_t i = 0; i < model->Lists.DrawPosi.Count(); ++i) v.push_back(model->Lists.DrawPosi.GetItem(i).Element);
        return v;
    };
    for (Integer e : {6000009, 6000010, 2000004, 60000001}) add(e);
    ConvertLoadedData(10105, 10030);
    EXPECT_EQ(elements(), (std::vector<Integer>{6000009, 2000004, 60000001}));
    TLoadConversionServices s;
    bool present = true;
    s.CalcResultsPresent = [&] { return present; };
    InstallLoadConversionServices(s);
    ConvertLoadedData(10105, 10030);
    EXPECT_EQ(elements().size(), 3u);
    present = false;
    ConvertLoadedData(10105, 10030);
    EXPECT_EQ(elements(), (std::vector<Integer>{6000009, 2000004}));
}

}  // namespace

}  // namespace load_conversion_test
