#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/element_kinds.h"
#include "model/tables/scoped_model_testing.h"
#include "model/tests/numbering_fixture.h"
#include "project/load_conversion.h"
#include "roof/geometry/roof_faces.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_services.h"
#include "roof/geometry/roof_services_testing.h"

namespace {

struct TServices {
    TServices() { InstallRoofGeometryServices(); }
    ~TServices() { RemoveRoofGeometryServices(); }
};

TKetaRec EaveLine(TPoint2D a, TPoint2D b, Byte id) {
    TKetaRec k{};
    k.Floor = 1;
    k.RoofBodyID = 1;
    k.ID = id;
    k.SlopeNum = 300;
    k.SlopeDen = 1000;
    k.P1 = a;
    k.P2 = b;
    return k;
}

void RoofBody() {
    TRoofBodyRec b{};
    b.Floor = 1;
    b.ID = 1;
    b.TopThickness = 9000;
    Model().RoofBodies.Append(b);
}

// Roof lines of every edge of the top faces, as the roof face solver records them.
void RecordRoofLines() {
    BuildingModel& m = Model();
    for (int32_t f = 1; f <= m.RoofFaces.Count(); ++f) {
        const TRoofFaceRec face = m.RoofFaces[f];
        if (face.Layer != 1) continue;
        const int32_t keta = FindKeta(m, face.KetaID);
        for (int32_t k = 0; k < face.PointCount; ++k) {
            const TPoint2D a = face.Outline[size_t(k)], b = face.Outline[size_t(k + 1)];
            AddRoofLine(Model(), a, b, face.Floor, f, ClassifyRoofLine(Model(), a, b, keta));
        }
    }
}

}  // namespace

// An east face: its eave runs north along x = 10 m, the roof rising to the
// west. Its rafters run east-west and are numbered along the eave, so by
// plan Y whatever their table order or length.
TEST(RoofGeometryServices, RaftersNumberedAlongTheEave) {
    TNumberingScope scope;
    TServices services;
    const int32_t keta = AddKeta(Model(), EaveLine({1000000, 0}, {1000000, 600000}, 1), "桁");
    RoofBody();
    const std::vector<TPoint2D> face = {{1000000, 0}, {1000000, 600000}, {500000, 600000}, {500000, 0}};
    ASSERT_EQ(MakeEaveLineFaces(Model(), keta, face, 4, 0, cAllFaceSets, 9000, 0, 0, 1, 1, nullptr), 3);
    RecordRoofLines();
    const Word faceNo = Model().RoofFaces[1].FaceNo;
    struct R {
        double y, west;
    } rafters[] = {{400000, 500000}, {100000, 700000}, {250000, 600000}, {550000, 500000}};
    for (const R& r : rafters) {
        TTaruRec t{};
        t.Kind = kKindTaru;
        t.Floor = 1;
        t.FaceNo = faceNo;
        t.P1 = {1000000, r.y};
        t.P2 = {r.west, r.y};
        AddTaru(Model(), t, false, false);
    }
    TNumberingKinds kinds;
    kinds[33] = true;
    NumberRoofMembers(Model(), kinds, TNumberingModes{});
    std::map<double, std::string> byY;
    for (int32_t i = 1; i <= Model().Taru.Count(); ++i) byY[+Model().Taru[i].P1.Y] = Model().Taru[i].Name.str();
    EXPECT_EQ(byY[100000], "1");
    EXPECT_EQ(byY[250000], "2");
    EXPECT_EQ(byY[400000], "3");
    EXPECT_EQ(byY[550000], "4");
}

// A roof file older than 10014 gets its roof lines from the top faces again,
// each with the kind judged against its face's own eave line.
TEST(RoofGeometryServices, OldRoofFileGetsRoofLinesWithKinds) {
    TScopedModel m;
    TServices services;
    const std::string savedIni = gIniFile;
    SetOpenProjectIniFileForTest("/nonexistent/環境.ini");
    const int32_t south = AddKeta(Model(), EaveLine({0, 0}, {1000000, 0}, 1), "桁");
    const int32_t north = AddKeta(Model(), EaveLine({1000000, 1000000}, {0, 1000000}, 2), "桁");
    RoofBody();
    MakeEaveLineFaces(Model(), south, std::vector<TPoint2D>{{0, 0}, {1000000, 0}, {1000000, 500000}, {0, 500000}}, 4, 0,
                      cAllFaceSets, 9000, 0, 0, 1, 1, nullptr);
    MakeEaveLineFaces(Model(), north,
                      std::vector<TPoint2D>{{1000000, 1000000}, {0, 1000000}, {0, 500000}, {1000000, 500000}}, 4, 0,
                      cAllFaceSets, 9000, 0, 0, 1, 1, nullptr);
    TRoofLineRec stale{};
    stale.LineKind = 7;
    m->RoofLines.Append(stale);
    ConvertLoadedData(10105, 10013);
    SetOpenProjectIniFileForTest(savedIni);
    std::map<int, int> kinds;
    for (int32_t i = 1; i <= m->RoofLines.Count(); ++i) ++kinds[m->RoofLines[i].LineKind];
    // Two eaves, four verges and the ridge the two faces share, once.
    EXPECT_EQ(m->RoofLines.Count(), 7);
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[1], 4);
    EXPECT_EQ(kinds[2], 1);
    EXPECT_EQ(kinds[7], 0);
}

TEST(RoofGeometryServices, Removal) {
    TServices services;
    EXPECT_TRUE(static_cast<bool>(CurrentLoadConversionServices().ClassifyRoofEdge));
    RemoveRoofGeometryServices();
    EXPECT_FALSE(static_cast<bool>(CurrentLoadConversionServices().AddRoofLine));
    InstallRoofGeometryServices();
}
