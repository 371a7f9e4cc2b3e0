// The framing shape update that runs after every roof edit, on a four-face
// hip roof of 24 m x 16 m (slope 4/10): 4 hips, 4 valley-kind members along
// the ridge ends' diagonals, 40 fascia pieces along the eaves and 600
// rafters at 455 mm pitch up the faces to the hips and the ridge. Target:
// 30 ms in the release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/masters/globals_records.h"
#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/framing/roof_framing_shapes.h"
#include "roof/geometry/roof_face_solver.h"

namespace {

constexpr double kW = 2400000, kD = 1600000, kHalf = kD / 2;

Word FaceNoAlong(const TPoint2D& a, const TPoint2D& b) {
    const auto& f = Model().RoofFaces;
    for (int32_t i = 1; i <= f.Count(); ++i) {
        const TRoofFaceRec F = f[i];
        if (F.Layer != 0) continue;
        for (int32_t k = 0; k < F.PointCount; ++k) {
            const TPoint2D p = F.Outline[size_t(k)], q = F.Outline[size_t(k + 1)];
            if (std::abs(p.X - a.X) < 1 && std::abs(p.Y - a.Y) < 1 && std::abs(q.X - b.X) < 1 && std::abs(q.Y - b.Y) < 1)
                return F.FaceNo;
        }
    }
    return 0;
}

void Member(Byte kind, TPoint2D a, double za, TPoint2D b, double zb) {
    TRosuRec r{};
    r.Kind = kind;
    r.Floor = 1;
    r.Width = 12000;
    r.Depth = 12000;
    r.P1 = a, r.P2 = b, r.Z1 = za, r.Z2 = zb;
    AddRosu(Model(), r, false);
}

void BuildRoof() {
    const std::vector<TPoint2D> c = {{0, 0}, {kW, 0}, {kW, kD}, {0, kD}};
    for (size_t i = 0; i < 4; ++i) {
        TKetaRec k{};
        k.Floor = 1;
        k.RoofBodyID = 1;
        k.ID = NewKetaId(Model());
        k.SlopeNum = 400;
        k.SlopeDen = 1000;
        k.P1 = c[i];
        k.P2 = c[(i + 1) % 4];
        AddKeta(Model(), k, "桁");
    }
    TRoofBodyRec b{};
    b.Floor = 1;
    b.ID = 1;
    b.SlopeNum = 400;
    b.SlopeDen = 1000;
    b.PointCount = 4;
    for (size_t i = 0; i < 4; ++i) b.Outline.set(i, c[i]);
    b.Outline.set(4, c[0]);
    Model().RoofBodies.Append(b);
    SolveRoofFaces(Model(), 1, 1, 1, nullptr);

    const double top = kHalf * 0.4;
    const TPoint2D w{kHalf, kHalf}, e{kW - kHalf, kHalf};
    Member(19, c[0], 0, w, top);
    Member(19, c[1], 0, e, top);
    Member(19, c[2], 0, e, top);
    Member(19, c[3], 0, w, top);
    // Four valley-kind members lying on the faces (their outlines are cut
    // like any valley's), and the ridge.
    Member(20, {kHalf + 200000, 0}, 0, {kHalf + 400000, 200000}, 80000);
    Member(20, {kW - kHalf - 200000, 0}, 0, {kW - kHalf - 400000, 200000}, 80000);
    Member(20, {kHalf + 200000, kD}, 0, {kHalf + 400000, kD - 200000}, 80000);
    Member(20, {kW - kHalf - 200000, kD}, 0, {kW - kHalf - 400000, kD - 200000}, 80000);
    Member(17, w, top, e, top);

    // Fascias: each eave in ten pieces.
    for (size_t i = 0; i < 4; ++i) {
        const Word face = FaceNoAlong(c[i], c[(i + 1) % 4]);
        for (int s = 0; s < 10; ++s) {
            TRoofBoardRec r{};
            r.Kind = 35;
            r.Floor = 1;
            r.FaceNo = face;
            r.Width = 2400;
            const TPoint2D a = c[i], z = c[(i + 1) % 4];
            r.P1 = {a.X + (z.X - a.X) * s / 10, a.Y + (z.Y - a.Y) * s / 10};
            r.P2 = {a.X + (z.X - a.X) * (s + 1) / 10, a.Y + (z.Y - a.Y) * (s + 1) / 10};
            AddRoofBoard(Model(), r, false);
        }
    }
    // Rafters up the south and north faces (to the hips or the ridge) and the
    // east and west faces (to the hips), 600 in all.
    const Word south = FaceNoAlong(c[0], c[1]), north = FaceNoAlong(c[2], c[3]);
    const Word east = FaceNoAlong(c[1], c[2]), west = FaceNoAlong(c[3], c[0]);
    int n = 0;
    auto rafter = [&](TPoint2D a, TPoint2D b, double zb, Word face) {
        TTaruRec r{};
        r.Kind = 33;
        r.Floor = 1;
        r.FaceNo = face;
        r.Width = 4500;
        r.Depth = 4500;
        r.P1 = a, r.P2 = b, r.Z2 = zb;
        AddTaru(Model(), r, false, false);
        ++n;
    };
    const double pitch = kW / 210;
    for (int k = 1; k < 210 && n < 600; ++k) {
        const double x = k * pitch;
        const double up = std::min({x, kW - x, kHalf});
        rafter({x, 0}, {x, up}, up * 0.4, south);
        rafter({x, kD}, {x, kD - up}, up * 0.4, north);
    }
    for (int k = 1; n < 600; ++k) {
        const double y = k * (kD / 100);
        if (y >= kD) break;
        const double in = std::min(y, kD - y);
        rafter({0, y}, {in, y}, in * 0.4, west);
        if (n < 600) rafter({kW, y}, {kW - in, y}, in * 0.4, east);
    }
}

void BM_UpdateRoofFramingShapesHipRoof(benchmark::State& State) {
    TScopedModel model;
    gRoofClearance.Osae.fill(0);
    gRoofClearance.Jouken = {0, 0, 0};
    BuildRoof();
    for (auto _ : State) {
        UpdateRoofFramingShapes(Model(), nullptr);
        benchmark::DoNotOptimize(model->RosuPoly.Count());
    }
    State.counters["rafters"] = model->Taru.Count();
}

}  // namespace

BENCHMARK(BM_UpdateRoofFramingShapesHipRoof)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
