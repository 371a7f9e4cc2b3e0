// The lean-to of the pinned house 下屋と吹抜の家 on the allowable route: its
// eave overhang as worked by hand, square, with its eave corner a hair to 5
// mm off, and with the lean-to turned a hair.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "tests/support/designer_day.h"

namespace designer_day {
namespace {

class DesignersDayLeanToVoidEave : public DesignersDaySample {
protected:
    struct TRun {
        std::vector<double> A, B;  // per lean-to face: eave and upper-end overhang, mm
        bool Warned134 = false, Warned136 = false;
    };
    // The allowable route on the model as it stands, the lean-to's faces
    // (storey 2, face set 1) in record order.
    TRun Run() {
        TRun out;
        std::vector<int16_t> failed;
        Calculate(true, &failed);
        if (HasFatalFailure()) return out;
        out.Warned134 = std::count(failed.begin(), failed.end(), 134) > 0;
        out.Warned136 = std::count(failed.begin(), failed.end(), 136) > 0;
        const TKeisanMain& r = TestResults();
        for (int32_t i = 0; i < r.RoofFaces.Count(); ++i) {
            const TKeisanRosu& k = *r.RoofFaces.GetItem(i);
            const TRoofFaceRec f = Model().RoofFaces[k.FaceIndex];
            if (f.Floor != 2) continue;
            out.A.push_back(k.EaveOverhang);
            out.B.push_back(k.UpperEndOverhang);
        }
        return out;
    }
    // Every point of the lean-to (its eave lines and faces, storey 2) moved
    // by Move.
    void MoveLeanTo(const std::function<TPoint2D(const TPoint2D&)>& Move) {
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
            TKetaRec k = m.Keta[i];
            if (k.Floor != 2) continue;
            k.P1 = Move(k.P1), k.P2 = Move(k.P2);
            m.Keta[i] = k;
        }
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            TRoofFaceRec f = m.RoofFaces[i];
            if (f.Floor != 2) continue;
            for (int p = 0; p <= f.PointCount; ++p) f.Outline.set(static_cast<size_t>(p), Move(f.Outline.get(static_cast<size_t>(p))));
            m.RoofFaces[i] = f;
        }
    }
};

// The first house with the lean-to over its 1F's east part (X 5,460 to
// 7,280) and the void, on 計算ルート 1. The lean-to's eave outline lies 455
// mm outside the east part's south, east and north walls, on whose
// perimeter beams the 2F floor's diaphragm (the lean-to's storey) runs:
// its hip end south, its long face east and its hip end north each overhang
// their eave beam by 455 mm (the roof body's thicknesses are 0, so the face
// is its eave outline), by hand; their upper ends stand on the 2F's wall:
// no overhang. With the eave's south-east corner (7,735, -455) moved d mm
// across the south eave or across the east eave, each eave edge lies
// between 455 and 455 + d mm from its beam; with the lean-to turned about
// its corner (5,460, -455) by t, no point of it moves across a beam by more
// than its 6,764 mm reach (the far corner (7,735, 5,915)) x sin t. The
// bending and pull-out verdicts (warnings 134, 136) stay as square.
TEST_F(DesignersDayLeanToVoidEave, TheLeanToOverhangsItsEaveBeamsByHandAHairOffOrTurned) {
    RoofingProduct();
    LoadMakerMasters();
    EnterTheHouse();
    LeanToOverTheEast();
    Storey(2);
    Void(At(910, 910), At(2730, 2730));
    RoofLevelBeams();
    ASSERT_NO_FATAL_FAILURE(GridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage(cCalcKindAllowable));
    InstallCalcServices(Model(), TestResults());
    const TRun square = Run();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(square.A.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(square.A[i], 455, 1e-3) << i;
        EXPECT_NEAR(square.B[i], 0, 1e-3) << i;
    }
    const TPoint2D corner = At(7735, -455), pivot = At(5460, -455);
    struct TCase {
        std::string Name;
        double Dx, Dy;  // the corner moved, mm
        double Turn;    // the lean-to turned, degrees
    };
    std::vector<TCase> cases;
    for (const double d : {0.01, 0.1, 1.0, 5.0}) {
        cases.push_back({"corner " + std::to_string(d) + " mm south", 0, -d, 0});
        cases.push_back({"corner " + std::to_string(d) + " mm east", d, 0, 0});
    }
    cases.push_back({"turned 0.001°", 0, 0, 0.001});
    cases.push_back({"turned -0.001°", 0, 0, -0.001});
    cases.push_back({"turned 0.01°", 0, 0, 0.01});
    std::vector<TKetaRec> keta;
    std::vector<TRoofFaceRec> faces;
    for (int32_t i = 1; i <= Model().Keta.Count(); ++i) keta.push_back(Model().Keta[i]);
    for (int32_t i = 1; i <= Model().RoofFaces.Count(); ++i) faces.push_back(Model().RoofFaces[i]);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double t = c.Turn * M_PI / 180;
        const auto move = [&](const TPoint2D& P) {
            TPoint2D q = P;
            if (std::fabs(P.X - corner.X) < 1 && std::fabs(P.Y - corner.Y) < 1)
                q = {P.X + c.Dx * kMm, P.Y + c.Dy * kMm};
            const double dx = q.X - pivot.X, dy = q.Y - pivot.Y;
            return TPoint2D{pivot.X + dx * std::cos(t) - dy * std::sin(t), pivot.Y + dx * std::sin(t) + dy * std::cos(t)};
        };
        MoveLeanTo(move);
        const TRun moved = Run();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(moved.A.size(), 3u);
        const double off = std::max(std::fabs(c.Dx), std::fabs(c.Dy));
        const double hair = 0.01 + 6764 * std::fabs(std::sin(t));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(moved.A[i], 455 - hair) << i;
            EXPECT_LE(moved.A[i], 455 + off + hair) << i;
            EXPECT_NEAR(moved.B[i], 0, 1e-3) << i;
        }
        EXPECT_EQ(moved.Warned134, square.Warned134);
        EXPECT_EQ(moved.Warned136, square.Warned136);
        // Back as entered for the next case.
        for (size_t i = 0; i < keta.size(); ++i) Model().Keta[static_cast<int32_t>(i) + 1] = keta[i];
        for (size_t i = 0; i < faces.size(); ++i) Model().RoofFaces[static_cast<int32_t>(i) + 1] = faces[i];
    }
    // Undone to square, the same figures again.
    const TRun again = Run();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again.A, square.A);
    EXPECT_EQ(again.B, square.B);
    RemoveCalcServices(Model());
    ClearCalcPhases();
    TestResults().Clear();
}

}  // namespace
}  // namespace designer_day
