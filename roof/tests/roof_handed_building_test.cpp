// The roof face solver works on the building it is handed, whatever
// document is open.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/roof_face_solver.h"

namespace handed_building {

constexpr double kW = 1200000, kD = 800000;  // 12 m x 8 m
constexpr Byte kStorey = 1;

// Four eave lines counter-clockwise from the south side of the rectangle at
// X0 and the roof body over it; returns the body's index.
int32_t AddRectangleRoof(BuildingModel& Building, double X0, const std::array<Byte, 4>& Kinds) {
    const TPoint2D c[4] = {{X0, 0}, {X0 + kW, 0}, {X0 + kW, kD}, {X0, kD}};
    for (size_t k = 0; k < 4; ++k) {
        TKetaRec e{};
        e.Floor = kStorey;
        e.RoofBodyID = 1;
        e.ID = NewKetaId(Building);
        e.KetaKind = Kinds[k];
        e.SlopeNum = 400;
        e.SlopeDen = 1000;
        e.P1 = c[k];
        e.P2 = c[(k + 1) % 4];
        AddKeta(Building, e, "桁");
    }
    TRoofBodyRec b{};
    b.Floor = kStorey;
    b.ID = 1;
    b.SlopeNum = 400;
    b.SlopeDen = 1000;
    b.PointCount = 4;
    for (size_t k = 0; k < 4; ++k) b.Outline.set(k, c[k]);
    b.Outline.set(4, c[0]);
    return Building.RoofBodies.Append(b);
}

// What a solve leaves in the roof tables and the identifier counters.
struct TRoofState {
    int32_t Keta = 0, Bodies = 0;
    std::vector<std::vector<double>> Faces, Lines;
    std::vector<Integer> Counters;
    bool operator==(const TRoofState&) const = default;
};

TRoofState StateOf(const BuildingModel& m) {
    TRoofState s;
    s.Keta = m.Keta.Count();
    s.Bodies = m.RoofBodies.Count();
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec& f = m.RoofFaces[i];
        std::vector<double> v = {double(f.Layer), double(f.FaceNo), double(f.KetaID), double(f.RoofBodyID),
                                 f.PlaneA,        f.PlaneB,         f.PlaneC,         f.PlaneD};
        for (int32_t k = 0; k < f.PointCount; ++k) v.insert(v.end(), {f.Outline[size_t(k)].X, f.Outline[size_t(k)].Y});
        s.Faces.push_back(v);
    }
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec& l = m.RoofLines[i];
        s.Lines.push_back({double(l.ID), double(l.LineKind), l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, l.Z1, l.Z2});
    }
    for (Byte kind : {10, 11, 12, 13}) s.Counters.push_back(m.FixID.GetCounter(kind));
    return s;
}

// Plan area in square metres of the faces of face set 1.
double TopFaceArea(const BuildingModel& m) {
    double total = 0;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec& f = m.RoofFaces[i];
        if (f.Layer != 1) continue;
        double s = 0;
        for (int32_t k = 0; k < f.PointCount; ++k) {
            const TPoint2D a = f.Outline[size_t(k)], b = f.Outline[size_t((k + 1) % f.PointCount)];
            s += a.X * b.Y - b.X * a.Y;
        }
        total += std::fabs(s) / 2 / 1e10;
    }
    return total;
}

TEST(RoofFaceSolverOnHandedBuilding, ReadsAndChangesOnlyTheHandedBuilding) {
    struct TCase {
        const char* Name;
        std::array<Byte, 4> Kinds;
        int32_t Faces;  // three face sets
    };
    const TCase cases[] = {
        {"hip", {kKetaEave, kKetaEave, kKetaEave, kKetaEave}, 12},
        {"gable", {kKetaEave, kKetaGable, kKetaEave, kKetaGable}, 6},
        {"shed", {kKetaEave, kKetaGable, kKetaShedRidge, kKetaGable}, 3},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        const TCase& k = cases[c];
        SCOPED_TRACE(k.Name);
        // The same roof solved as the open document, the way the editor runs it.
        TRoofState expected;
        std::array<Double, 7> levels{};
        {
            TScopedModel reference;
            levels = reference->LevelHeights;
            SolveRoofFaces(*reference, 1, AddRectangleRoof(*reference, 0, k.Kinds), kStorey, nullptr);
            expected = StateOf(*reference);
        }

        // Another document is open, holding a roof of another shape with the
        // same roof-body and eave-line numbers further east.
        TScopedModel open;
        const TCase& other = cases[(c + 1) % std::size(cases)];
        SolveRoofFaces(*open, 1, AddRectangleRoof(*open, 3000000, other.Kinds), kStorey, nullptr);
        const TRoofState openBefore = StateOf(*open);
        ASSERT_EQ(open->RoofFaces.Count(), other.Faces);

        auto handed = std::make_unique<BuildingModel>();
        handed->LevelHeights = levels;
        SolveRoofFaces(*handed, 1, AddRectangleRoof(*handed, 0, k.Kinds), kStorey, nullptr);

        EXPECT_EQ(handed->RoofFaces.Count(), k.Faces);
        // The top faces cover the 12 m x 8 m outline once (no overhang).
        EXPECT_NEAR(TopFaceArea(*handed), 96, 1e-6);
        EXPECT_TRUE(StateOf(*handed) == expected);
        EXPECT_TRUE(StateOf(*open) == openBefore);
        EXPECT_EQ(&Model(), &*open);
    }
}

}  // namespace handed_building
