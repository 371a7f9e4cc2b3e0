// The roof face edits played through the command harness: reference
// height, structural values, height and slope of a connected roof and the
// eave-end cut.

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/panels/roof_panel_readers.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/element_kinds.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/scripted_dialogs_testing.h"
#include "core/settings/roof_settings.h"
#include "roof/commands/roof_face_edit_commands.h"
#include "roof/commands/roof_face_polygon_commands.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/soffit_ceilings.h"
#include "roof/placement/roof_engine.h"
#include "model/tables/object_lists.h"
#include "roof/placement/roof_engine_testing.h"
#include "tests/support/harness/command_harness.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scripted_roof_panel.h"

namespace {

constexpr uint8_t kKindKeta = 10;
constexpr uint8_t kKindFaceCmd = 75;

class RoofFaceEdit : public ::testing::Test {
protected:
    void SetUp() override {
        const double pw = 1600 * 100.0 / h.Scale(), ph = 1200 * 100.0 / h.Scale();
        h.Box.ZoomToWorldRect(false, -100000, -100000, -100000 + pw * 1000, -100000 + ph * 1000);
        h.Core.SetRoofPanel(&roof);
        h.Core.SetBasicModule(100000);
        h.Core.SetGridDivision(2);
    }
    void TearDown() override { h.Core.SetRoofPanel(nullptr); }

    static void ShowAll() {
        BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Keta.Count(); ++i) m.Keta[i].Flags = m.Keta[i].Flags | kFlagDisplayed;
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
            m.RoofFaces[i].Flags = m.RoofFaces[i].Flags | kFlagDisplayed;
    }
    // The 10 m by 6 m hip roof of slope Num/10 and the roof thicknesses.
    void HipRoof(double Num = 400, double Top = 0, double Bottom = 0) {
        TKetaInp1Values eave;
        eave.Name = "軒桁線";
        eave.SlopeNum = Num;
        eave.SlopeDen = 1000;
        roof.Queue(eave);
        h.Start(cOpKeta_Inp, kKindKeta);
        h.Click({0, 0});
        h.Click({1000000, 600000});
        ShowAll();
        h.Start(cOpRosu_Auto, kKindRoofFace);
        h.Click({0, 300000});
        TRosuInp1Values page;
        page.SlopeNum = Num;
        page.SlopeDen = 1000;
        page.ThickTop = Top;
        page.ThickBottom = Bottom;
        roof.Queue(page);
        h.Confirm();
        ShowAll();
        h.Core.SetGridDivision(0);
        h.ClearRecords();
    }
    // The face of a layer containing P (its plane only, any flag).
    static Integer FaceAt(Byte Layer, const TPoint2D& P) {
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = m.RoofFaces[i];
            if (f.Layer != Layer) continue;
            double minY = 1e18, maxY = -1e18, minX = 1e18, maxX = -1e18;
            for (int32_t k = 0; k < f.PointCount; ++k) {
                const TPoint2D q = f.Outline[size_t(k)];
                minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
                minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
            }
            if (P.X > minX && P.X < maxX && P.Y > minY && P.Y < maxY && f.PointCount == 4) return i;
        }
        return 0;
    }
    static double HeightOf(Integer Face, const TPoint2D& P) {
        const TRoofFaceRec f = Model().RoofFaces[Face];
        return PlaneHeightAt(P.X / 100, P.Y / 100, f.PlaneA, f.PlaneB, f.PlaneC, f.PlaneD);
    }
    uint8_t LastResult(uint8_t Event) {
        const auto calls = h.CallsOf(Event);
        return calls.empty() ? 255 : calls.back().Result;
    }

    std::vector<TScriptedRoofPanel::TCall> CallsOfReader(const std::string& Reader) const {
        std::vector<TScriptedRoofPanel::TCall> out;
        for (const auto& c : roof.Calls)
            if (c.Reader == Reader) out.push_back(c);
        return out;
    }

    TCommandHarness h;
    TScriptedRoofPanel roof;
};

// Slope 3/10, 90 mm above and 120 mm below: the upper plane lies
// 90·√109/10 = 93.96 mm above the reference, the lower 120·√109/10 =
// 125.28 mm below, all three through the eave start at the new height.
TEST_F(RoofFaceEdit, ReferenceHeightMovesTheThreePlanesOfTheEaveLine) {
    HipRoof(300, 9000, 12000);
    const TPoint2D south{500000, 100000};
    const Integer f0 = FaceAt(0, south);
    ASSERT_NE(f0, 0);
    const Word faceNo = Model().RoofFaces[f0].FaceNo;
    const Integer keta = FindKeta(Model(), Model().RoofFaces[f0].KetaID);
    const Integer north = FaceAt(0, {500000, 500000});
    const double northBefore = HeightOf(north, {500000, 500000});

    TRosuInp2Values page;
    page.Height = 10000;
    roof.Queue(page);
    h.Start(cOpRosu_High, kKindFaceCmd);
    h.Click(south);
    h.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);

    const TKetaRec k = Model().Keta[keta];
    EXPECT_DOUBLE_EQ(double(k.Height), 10000);
    const Integer f1 = FindRoofFace(Model(), 1, faceNo), f2 = FindRoofFace(Model(), 2, faceNo);
    const Integer c0 = FindRoofFace(Model(), 0, faceNo);
    const TPoint2D s = k.P1;
    EXPECT_NEAR(HeightOf(c0, s), EaveLineBaseHeight(Model(), keta), 1e-6);
    EXPECT_NEAR(HeightOf(c0, s), 10000, 1e-6);
    EXPECT_NEAR(HeightOf(f1, s) - HeightOf(c0, s), 9396.3, 0.05);
    EXPECT_NEAR(HeightOf(c0, s) - HeightOf(f2, s), 12528.4, 0.05);
    EXPECT_NEAR(9000 * std::sqrt(109.0) / 10, 9396.3, 0.05);
    EXPECT_NEAR(HeightOf(f1, south) - HeightOf(c0, south), 9396.3, 0.05);
    EXPECT_NEAR(HeightOf(north, {500000, 500000}), northBefore, 1e-6);  // another eave line
    for (int32_t i = 1; i <= Model().RoofFaces.Count(); ++i) EXPECT_EQ(+Model().RoofFaces[i].Mark, 0);

    // The stored height entered again changes nothing and answers 0.
    roof.Queue(page);
    h.Start(cOpRosu_High, kKindFaceCmd);
    h.Click(south);
    h.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crNothing);
}

TEST_F(RoofFaceEdit, FlatRoofEaveLineKeepsTheThreePlanesTogether) {
    HipRoof(300, 9000, 12000);
    const TPoint2D south{500000, 100000};
    const Integer f0 = FaceAt(0, south);
    const Word faceNo = Model().RoofFaces[f0].FaceNo;
    const Integer keta = FindKeta(Model(), Model().RoofFaces[f0].KetaID);
    Model().Keta[keta].KetaKind = 4;
    TRosuInp2Values page;
    page.Height = 10000;
    roof.Queue(page);
    h.Start(cOpRosu_High, kKindFaceCmd);
    h.Click(south);
    h.Confirm();
    for (Byte layer : {Byte(1), Byte(2)})
        EXPECT_NEAR(HeightOf(FindRoofFace(Model(), layer, faceNo), south),
                    HeightOf(FindRoofFace(Model(), 0, faceNo), south), 1e-6);
}

// The structural values go to every face on the picked face's eave line.
TEST_F(RoofFaceEdit, StructuralValuesReachEveryFaceOfTheEaveLine) {
    HipRoof();
    const Integer f0 = FaceAt(0, {500000, 100000});
    const Byte keta = Model().RoofFaces[f0].KetaID;
    roof.QueueEdit<TRosuInp1Values>([](TRosuInp1Values& v) {
        EXPECT_FALSE(v.NewBody);
        v.Calc.RoofFinish = 7;
        v.Calc.PurlinSpacing = 91000;
    });
    h.Start(cOpRosu_DtlK, kKindFaceCmd);
    h.Click({500000, 100000});
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    int changed = 0;
    for (int32_t i = 1; i <= Model().RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = Model().RoofFaces[i];
        const bool mine = f.KetaID == keta;
        EXPECT_EQ(f.FinishLoadCode == 7, mine);
        if (mine) {
            EXPECT_DOUBLE_EQ(double(f.PurlinPitch), 91000);
            ++changed;
        }
    }
    EXPECT_EQ(changed, 3);
    ASSERT_FALSE(CallsOfReader("ReadRosuInp1").empty());
    EXPECT_EQ(CallsOfReader("ReadRosuInp1").back().Call.Caption, "屋根面の変更構造計算値");
}

// 4/10 to 4/12 on the hip roof: the ridge 3 m in from the eaves drops from
// 1200 mm to 1000 mm; a denominator alone is a change.
TEST_F(RoofFaceEdit, SlopeChangeOfTheDenominatorRebuildsTheRoof) {
    HipRoof();
    const TPoint2D ridge{500000, 300000};
    const Integer south = FaceAt(0, {500000, 100000});
    ASSERT_NE(south, 0);
    EXPECT_NEAR(HeightOf(south, ridge), 120000, 0.5);
    const int32_t faces = Model().RoofFaces.Count();
    TKoubaiChgValues page;
    page.SlopeNum = 400;
    page.SlopeDen = 1200;
    roof.Queue(page);
    h.Start(cOpRosu_Koubai, kKindRoofFace);
    h.Click({500000, 100000});
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    EXPECT_EQ(Model().RoofFaces.Count(), faces);
    for (const TPoint2D p : {TPoint2D{500000, 100000}, TPoint2D{500000, 500000}}) {
        const Integer f = FaceAt(0, p);
        ASSERT_NE(f, 0);
        EXPECT_NEAR(HeightOf(f, ridge), 100000, 0.5);
    }
    for (int32_t i = 1; i <= Model().Keta.Count(); ++i) EXPECT_DOUBLE_EQ(double(Model().Keta[i].SlopeDen), 1200);
    for (int32_t i = 1; i <= Model().RoofFaces.Count(); ++i) EXPECT_EQ(+Model().RoofFaces[i].Mark, 0);
}

// Raising the roof 200 mm lifts all three layers of every face and the
// strut and rafter standing on them by 20000.
TEST_F(RoofFaceEdit, RaisingTheRoofLiftsFacesAndTheirMembers) {
    HipRoof(400, 9000, 0);
    BuildingModel& m = Model();
    const TPoint2D at{500000, 200000};
    const Integer south = FaceAt(0, {500000, 100000});
    const Word faceNo = m.RoofFaces[south].FaceNo;
    const Integer strutFace = FindRoofFace(m, RoofMemberCategory(15), faceNo);
    TTukaRec t{};
    t.ID = 1;
    t.Floor1 = t.Floor2 = 1;
    t.Pos = at;
    t.Width = t.Depth = 10500;
    t.Z2 = HeightOf(strutFace, at);
    m.Tuka.Append(t);
    TTaruRec r{};
    r.ID = 1;
    r.Kind = 33;
    r.Floor = 1;
    r.FaceNo = faceNo;
    r.P1 = {500000, 0};
    r.P2 = {500000, 300000};
    r.Z1 = 1000;
    r.Z2 = 121000;
    m.Taru.Append(r);
    std::vector<double> before;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) before.push_back(HeightOf(i, {500000, 300000}));

    TRosuInp2Values page;
    page.Height = 20000;
    roof.Queue(page);
    h.Start(cOpRosu_HighBz, kKindRoofFace);
    h.Click({500000, 100000});
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        EXPECT_NEAR(HeightOf(i, {500000, 300000}) - before[size_t(i - 1)], 20000, 1e-3) << i;
    EXPECT_NEAR(double(m.Tuka[1].Z2) - double(t.Z2), 20000, 1e-6);
    EXPECT_NEAR(double(m.Taru[1].Z1), 21000, 1e-6);
    EXPECT_NEAR(double(m.Taru[1].Z2), 141000, 1e-6);
}

// A purlin on the south face of the 4/10 hip roof, 1000 mm in from the
// eave (top 400 mm above it), and a beam off the roof ending at its south
// side face: the beam does not follow the roof itself, the purlin's
// follow-up raises it with the purlin.
class RoofFacePurlinFollow : public RoofFaceEdit {
protected:
    void SetUp() override {
        RoofFaceEdit::SetUp();
        InstallRoofPlacementEngine();
        HipRoof(400, 0, 0);
        BuildingModel& m = Model();
        const Integer south = FaceAt(0, {500000, 100000});
        ASSERT_NE(south, 0);
        const Integer layer = FindRoofFace(m, RoofMemberCategory(kKindMoya), m.RoofFaces[south].FaceNo);
        ASSERT_NE(layer, 0);
        TRosuRec r{};
        r.ID = 1;
        r.Kind = kKindMoya;
        r.Floor = 1;
        r.P1 = r.Q1 = {400000, 100000};
        r.P2 = r.Q2 = {600000, 100000};
        r.Width = r.Depth = 10500;
        r.Length = 200000;
        r.Z1 = r.Z2 = HeightOf(layer, r.P1);
        r.JointNo1 = r.JointNo2 = -1;
        m.Rosu.Append(r);
        Top = r.Z1;
        TBeamRec b{};
        b.Floor = 1;
        b.Width = b.Depth = 10500;
        b.Z = Top;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {{500000, -200000}, {500000, 94750}};
        b.Length = 294750;
        AddBeam(m, b, 0, 0);
    }
    void TearDown() override {
        RemoveRoofPlacementEngine();
        RoofFaceEdit::TearDown();
    }
    double Top = 0;
};

TEST_F(RoofFacePurlinFollow, RaisingTheRoofRaisesThePurlinAndTheBeamJoinedToIt) {
    ASSERT_NEAR(Top, 40000, 0.5);
    // A strut carrying the purlin, its head below the roof: only the
    // purlin's follow-up brings it along, once.
    TTukaRec t{};
    t.ID = 1;
    t.Floor1 = t.Floor2 = 1;
    t.Pos = {450000, 100000};
    t.Width = t.Depth = 9000;
    t.Z2 = t.SavedZ2 = Top - 10500;
    t.JointNo1 = t.JointNo2 = -1;
    Model().Tuka.Append(t);
    TRosuInp2Values page;
    page.Height = 20000;
    roof.Queue(page);
    h.Start(cOpRosu_HighBz, kKindRoofFace);
    h.Click({500000, 100000});
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    const TRosuRec r = Model().Rosu[1];
    EXPECT_NEAR(double(r.Z1), Top + 20000, 1e-6);
    EXPECT_NEAR(double(r.Z2), Top + 20000, 1e-6);
    const TBeamRec b = Model().Beams[1];
    EXPECT_NEAR(double(b.Z), Top + 20000, 1e-6);
    EXPECT_NEAR(b.Line.P2.Y, 94750, 1e-6);
    EXPECT_NEAR(double(Model().Tuka[1].Z2), Top - 10500 + 20000, 1e-6);
    for (const std::string& text : h.Messages()) EXPECT_EQ(text.find("追従されない部材"), std::string::npos);
}

// 4/10 to 5/10: the purlin 1000 mm in goes from 400 to 500 mm, the beam
// joined to it is raised by the same 100 mm and counted as not following.
TEST_F(RoofFacePurlinFollow, ASlopeChangeRefitsThePurlinAndCountsTheMemberThatDoesNotFollow) {
    TKoubaiChgValues page;
    page.SlopeNum = 500;
    page.SlopeDen = 1000;
    roof.Queue(page);
    h.Start(cOpRosu_Koubai, kKindRoofFace);
    h.Click({500000, 100000});
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    const TRosuRec r = Model().Rosu[1];
    EXPECT_NEAR(double(r.Z1), 50000, 0.5);
    EXPECT_NEAR(double(r.Z2), 50000, 0.5);
    EXPECT_NEAR(double(Model().Beams[1].Z), 50000, 0.5);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "追従されない部材(1本)があります");
}

// The cut question; No leaves the roof as it was, Yes rebuilds the faces
// from their upper layer with the body's new mode.
TEST_F(RoofFaceEdit, EaveEndCutToggleAsksAndRebuilds) {
    HipRoof(400, 9000, 0);
    BuildingModel& m = Model();
    const Integer body = 1;
    ASSERT_EQ(+m.RoofBodies[body].EaveEndShape, 0);
    const TPoint2D south{500000, 100000};
    const Integer s1 = FaceAt(1, south);
    ASSERT_NE(s1, 0);
    const Word faceNo = m.RoofFaces[s1].FaceNo;
    const std::vector<TPoint2D> upperBefore = [&] {
        std::vector<TPoint2D> r;
        const TRoofFaceRec f = m.RoofFaces[s1];
        for (int32_t k = 0; k < f.PointCount; ++k) r.push_back(f.Outline[size_t(k)]);
        return r;
    }();
    const double refBefore = HeightOf(FindRoofFace(m, 0, faceNo), south);
    const int32_t faces = m.RoofFaces.Count();

    ScriptedDialogs().QueueAnswer(mrNo);
    h.Start(cOpRosuNokiChg, kKindFaceCmd);
    h.Click(south);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "【カネ(勾配)】→【タツ(垂直)】に変更します。");
    EXPECT_EQ(LastResult(ceConfirm), crFinished);
    EXPECT_EQ(+m.RoofBodies[body].EaveEndShape, 0);
    EXPECT_EQ(m.RoofFaces.Count(), faces);

    // A fascia along the south eave, cut sloped so far: 24 mm thick,
    // 24 × 10/√116 wide in plan.
    TRoofBoardRec fascia{};
    fascia.ID = 1;
    fascia.Kind = 35;
    fascia.Floor = 1;
    fascia.FaceNo = faceNo;
    fascia.Thickness = 2400;
    fascia.Width = 2400 * 10 / std::sqrt(116.0);
    fascia.Depth = 18000;
    fascia.P1 = {0, 0};
    fascia.P2 = {1000000, 0};
    AddRoofBoard(m, fascia, false);
    bool eaveLine = false;
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) eaveLine = eaveLine || m.RoofLines[i].LineKind == 0;
    ASSERT_TRUE(eaveLine);

    ScriptedDialogs().QueueAnswer(mrYes);
    h.Click(south);
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    EXPECT_EQ(+m.RoofBodies[body].EaveEndShape, 1);
    const TRoofBoardRec refit = m.RoofBoards[1];
    EXPECT_DOUBLE_EQ(double(refit.Width), 2400);  // a plumb cut shows the thickness
    EXPECT_NEAR(std::fabs(double(refit.P1.Y)), (2400 - 2400 * 10 / std::sqrt(116.0)) / 2, 1e-6);
    EXPECT_EQ(+refit.Mark, 0);
    EXPECT_EQ(m.RoofFaces.Count(), faces);
    const Integer n0 = FindRoofFace(m, 0, faceNo), n1 = FindRoofFace(m, 1, faceNo);
    ASSERT_NE(n0, 0);
    ASSERT_NE(n1, 0);
    // The upper outline is kept, the reference plane stays where it was.
    const TRoofFaceRec u = m.RoofFaces[n1];
    ASSERT_EQ(size_t(u.PointCount), upperBefore.size());
    EXPECT_NEAR(HeightOf(n0, south), refBefore, 0.5);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(+m.RoofFaces[i].Mark, 0);
}

// A name alone changes no face; a slope re-solves the roof body once.
TEST_F(RoofFaceEdit, EaveLineChangeResolvesOnlyOnRoofValues) {
    HipRoof();
    BuildingModel& m = Model();
    std::vector<Word> before;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) before.push_back(Word(m.RoofFaces[i].FaceNo));
    const auto changeFirstLine = [&](std::function<void(TKetaInp1Values&)> Edit) {
        roof.QueueEdit<TKetaInp1Values>(Edit);
        h.Start(cOpKeta_Deta1, kKindKeta);
        h.Click({500000, 0});
        h.Confirm();
        return LastResult(ceConfirm);
    };
    EXPECT_EQ(changeFirstLine([](TKetaInp1Values& v) {
                  EXPECT_TRUE(v.Change);
                  EXPECT_EQ(v.PositionType, 0);
                  v.Name = "主桁線";
              }),
              crModelChanged);
    const Integer south = FindKetaNear(Model(), -1, {500000, 0}, 1, 1000);
    ASSERT_NE(south, 0);
    EXPECT_EQ(m.Keta[south].Name.str(), "主桁線");
    std::vector<Word> after;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) after.push_back(Word(m.RoofFaces[i].FaceNo));
    EXPECT_EQ(after, before);

    EXPECT_EQ(changeFirstLine([](TKetaInp1Values& v) { v.SlopeNum = 500; }), crModelChanged);
    EXPECT_DOUBLE_EQ(double(m.Keta[south].SlopeNum), 500);
    const Integer face = FaceAt(0, {500000, 100000});
    ASSERT_NE(face, 0);
    EXPECT_NEAR(HeightOf(face, {500000, 100000}), 50000, 0.5);  // 1 m in at 5/10
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) EXPECT_EQ(+m.Keta[i].Mark, 0);
}

TEST_F(RoofFaceEdit, EaveLineChangeKeepsFacesWhenTheSettingSaysSo) {
    HipRoof();
    TScopedGlobal<TRoofSettings> keep{gRoofSettings};
    gRoofSettings.RoofPlaneOnEaveChange = 1;
    const Integer face = FaceAt(0, {500000, 100000});
    const double before = HeightOf(face, {500000, 100000});
    roof.QueueEdit<TKetaInp1Values>([](TKetaInp1Values& v) { v.SlopeNum = 500; });
    h.Start(cOpKeta_Deta1, kKindKeta);
    h.Click({500000, 0});
    h.Confirm();
    EXPECT_NEAR(HeightOf(face, {500000, 100000}), before, 1e-6);
    EXPECT_DOUBLE_EQ(double(Model().Keta[FindKetaNear(Model(), -1, {500000, 0}, 1, 1000)].SlopeNum), 500);
}

// 300 outwards: both ends of the line move, its neighbours follow, and the
// roof built on the outline goes.
TEST_F(RoofFaceEdit, EaveLineMoveOutwardsKeepsTheOutlineClosedAndDropsTheRoof) {
    HipRoof();
    BuildingModel& m = Model();
    ASSERT_GT(m.RoofFaces.Count(), 0);
    TKetaMovValues page;
    page.Side = 1;
    page.Distance = 30000;
    roof.Queue(page);
    h.Start(cOpKeta_Move1, kKindKeta);
    h.Click({500000, 0});
    h.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crModelChanged);
    const Integer south = FindKetaNear(Model(), -1, {500000, -30000}, 1, 1000);
    ASSERT_NE(south, 0);
    const TKetaRec k = m.Keta[south];
    EXPECT_NEAR(double(k.P1.Y), -30000, 1e-6);
    EXPECT_NEAR(double(k.P2.Y), -30000, 1e-6);
    for (int32_t i = 1; i <= m.Keta.Count(); ++i) {
        const TKetaRec a = m.Keta[i], b = m.Keta[i % m.Keta.Count() + 1];
        EXPECT_NEAR(double(a.P2.X), double(b.P1.X), 1e-6);
        EXPECT_NEAR(double(a.P2.Y), double(b.P1.Y), 1e-6);
    }
    EXPECT_EQ(m.RoofFaces.Count(), 0);
    EXPECT_EQ(m.RoofBodies.Count(), 0);
}

// An eave line, the side the roof rises to and a rectangle: the line, a
// roof body of its own and a face with four roof lines.
TEST_F(RoofFaceEdit, RoofOnOneEaveLine) {
    BuildingModel& m = Model();
    const auto draw = [&] {
        h.Start(cOpRosu_InpKeta, kKindRoofFace);
        h.Click({0, 0});
        h.Click({1000000, 0});
        h.Click({500000, 100000});  // the roof rises to the left of the line
        h.Click({0, 0});
        h.Click({1000000, 300000});
    };
    TKetaInp1Values eave;
    eave.Name = "軒桁線";
    eave.SlopeNum = 400;
    eave.SlopeDen = 1000;
    roof.Queue(eave);
    roof.QueueCancel();
    draw();
    EXPECT_EQ(m.Keta.Count(), 0);
    EXPECT_EQ(m.RoofBodies.Count(), 0);
    EXPECT_EQ(m.RoofFaces.Count(), 0);
    EXPECT_EQ(m.RoofLines.Count(), 0);

    roof.Queue(eave);
    TRosuInp1Values page;
    page.SlopeNum = 400;
    page.SlopeDen = 1000;
    roof.Queue(page);
    draw();
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    ASSERT_EQ(m.Keta.Count(), 1);
    const TKetaRec k = m.Keta[1];
    EXPECT_DOUBLE_EQ(double(k.P1.X), 0);  // direction kept
    EXPECT_DOUBLE_EQ(double(k.P2.X), 1000000);
    ASSERT_EQ(m.RoofBodies.Count(), 1);
    EXPECT_EQ(m.RoofBodies[1].ID, k.RoofBodyID);
    EXPECT_EQ(m.RoofBodies[1].Name.str(), "屋根本体" + std::to_string(k.RoofBodyID));
    EXPECT_EQ(m.RoofFaces.Count(), 3);
    EXPECT_EQ(m.RoofLines.Count(), 4);
    const Integer face = FaceAt(0, {500000, 100000});
    ASSERT_NE(face, 0);
    EXPECT_NEAR(HeightOf(face, {500000, 300000}), 120000, 0.5);
}

// An outline, the division point and the flat-roof page.
TEST_F(RoofFaceEdit, FlatRoofFromOutlineAndDivisionPoint) {
    TRikuRosuValues page;
    page.Vertical = 0xFF;
    page.DuctUpper = 0xFF;
    page.DuctWidth = 30000;
    page.SlopeNum = 100;
    page.SlopeDen = 1000;
    page.Parapet = 0xFF;
    page.ParapetThick = 10500;
    page.ParapetTop = 30000;
    roof.QueueCancel();
    roof.Queue(page);
    h.Start(cOpRikuRosu_Inp, kKindRoofFace);
    h.Click({0, 0});
    h.Click({1000000, 600000});
    h.Click({500000, 300000});
    EXPECT_EQ(LastResult(ceRelease), crNothing);  // cancelled: the point stays
    EXPECT_EQ(h.Step().Step, 1);
    EXPECT_EQ(Model().RoofBodies.Count(), 0);
    h.Click({500000, 300000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    EXPECT_EQ(Model().RoofBodies.Count(), 2);
    EXPECT_EQ(Model().Keta.Count(), 8);
    // The page's parapet: four walls 105 mm thick round the outline.
    ASSERT_EQ(Model().Walls.Count(), 4);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(+Model().Walls[i].WallType, 8);
        EXPECT_DOUBLE_EQ(double(Model().Walls[i].Thickness), 10500);
    }
    ASSERT_FALSE(CallsOfReader("ReadRikuRosu").empty());
    EXPECT_EQ(CallsOfReader("ReadRikuRosu").back().Call.Caption, "陸屋根の入力");
}

// The picked face alone loses the soffit under the drawn outline.
TEST_F(RoofFaceEdit, SoffitCutOfOneFace) {
    HipRoof();
    ASSERT_TRUE(LayoutSoffitCeilings(Model()));
    const int32_t items = Model().Lists.Nktn.Count();
    ASSERT_EQ(items, 4);
    h.Start(cOpNktn_CutOne, 135);
    h.Click({500000, 100000});
    EXPECT_EQ(h.Step().Step, 1);
    h.Click({-50000, -50000});
    h.Click({1050000, 310000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    EXPECT_EQ(Model().Lists.Nktn.Count(), items - 1);
    for (int32_t i = 1; i <= Model().RoofFaces.Count(); ++i) EXPECT_EQ(+Model().RoofFaces[i].Mark, 0);
    // No soffit item stays flagged for the next edit.
    for (int32_t i = 0; i < Model().Lists.Nktn.Count(); ++i) EXPECT_EQ(Model().Lists.Nktn.GetItem(i).Flags & 2, 0);
}

// A rectangle across the south face of the hip roof: two faces on its
// eave line with its name and values; by hand the trapezoid of 2.1e11
// loses the 100000 × 300000 strip, 1.8e11 left. The rafters go to the face
// under them, the one across the cut goes.
TEST_F(RoofFaceEdit, CutAcrossAFaceSplitsIt) {
    HipRoof();
    BuildingModel& m = Model();
    const Integer south = FaceAt(0, {500000, 100000});
    ASSERT_NE(south, 0);
    const TRoofFaceRec old = m.RoofFaces[south];
    const Word oldNo = old.FaceNo;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i)
        if (m.RoofFaces[i].FaceNo == oldNo) {
            m.RoofFaces[i].FinishLoadCode = 7;
            m.RoofFaces[i].Name.set("南面");
        }
    const auto rafter = [&](double x) {
        TTaruRec t{};
        t.ID = Integer(m.Taru.Count() + 1);
        t.Kind = 33;
        t.Floor = 1;
        t.FaceNo = oldNo;
        t.Width = 4500;
        t.Depth = 4500;
        t.P1 = {x, 0};
        t.P2 = {x, 150000};
        return AddTaru(m, t, false, false);
    };
    rafter(200000);
    rafter(500000);
    rafter(800000);
    h.Start(cOpRosu_SCut, kKindFaceCmd);
    h.Click({500000, 100000});
    h.Click({450000, -50000});
    h.Click({550000, 350000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    std::vector<Integer> pieces;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer == 0 && f.KetaID == old.KetaID) pieces.push_back(i);
    }
    ASSERT_EQ(pieces.size(), 2u);
    double area = 0;
    std::set<int> numbers;
    for (Integer i : pieces) {
        const TRoofFaceRec f = m.RoofFaces[i];
        EXPECT_EQ(f.Name.str(), "南面");
        EXPECT_EQ(int(f.FinishLoadCode), 7);
        numbers.insert(f.FaceNo);
        double a = 0;
        for (int32_t k = 0; k < f.PointCount; ++k) {
            const TPoint2D p = f.Outline[size_t(k)], q = f.Outline[size_t((k + 1) % f.PointCount)];
            a += p.X * q.Y - q.X * p.Y;
        }
        area += std::fabs(a / 2);
    }
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_NEAR(area, 2.1e11 - 100000.0 * 300000.0, 1e3);
    ASSERT_EQ(m.Taru.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        const TTaruRec t = m.Taru[i];
        const Integer under = FaceAt(0, {double(t.P1.X), 75000});
        ASSERT_NE(under, 0);
        const int faceNo = t.FaceNo;
        EXPECT_EQ(faceNo, int(m.RoofFaces[under].FaceNo));
        EXPECT_NE(faceNo, int(oldNo));
    }
}

// A union apart from the face keeps the face as it was; a cut over the
// whole storey that touches no face changes nothing.
TEST_F(RoofFaceEdit, PolygonsApartFromTheFacesChangeNothing) {
    HipRoof();
    BuildingModel& m = Model();
    const int32_t faces = m.RoofFaces.Count();
    const Integer south = FaceAt(0, {500000, 100000});
    const Word no = m.RoofFaces[south].FaceNo;
    const Byte layer = m.RoofFaces[south].Layer;
    const std::vector<TPoint2D> away{{2000000, 0}, {2100000, 0}, {2100000, 100000}, {2000000, 100000}};
    m.RoofFaces[south].Mark = 1;
    EXPECT_FALSE(ApplyFacePolygon(Model(), cOpRosu_Plus, layer, 1, away));
    EXPECT_EQ(m.RoofFaces.Count(), faces);
    EXPECT_NE(FindRoofFace(m, 0, no), 0);
    EXPECT_FALSE(ApplyFacePolygon(Model(), cOpRosu_ACut, layer, 1, away));
    EXPECT_EQ(m.RoofFaces.Count(), faces);
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) EXPECT_EQ(+m.RoofFaces[i].Mark, 0);
}

// A barge-processing outline partly off its face is stored as the part
// inside, on the face's plane; a joist area as drawn, at height 0.
TEST_F(RoofFaceEdit, ProcessingAreasOnTheFaceAndInPlan) {
    HipRoof();
    BuildingModel& m = Model();
    h.Start(cOpGnVr_Inp, 42);
    h.Click({500000, 100000});
    h.Click({400000, -100000});
    h.Click({600000, 100000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    ASSERT_EQ(m.KerabaAreas.Count(), 1);
    const TKerabaAreaRec a = m.KerabaAreas[1];
    EXPECT_EQ(+a.OwnKind, 112);
    EXPECT_EQ(+a.Attr13, 12);
    const Integer upper = FindRoofFace(m, 1, Word(a.Attr4));
    ASSERT_NE(upper, 0);
    const int32_t count = a.PointCount;
    ASSERT_EQ(count, 4);
    for (int32_t k = 0; k < count; ++k) {
        const TPoint3D p = a.Points[size_t(k)];
        EXPECT_GE(p.Y, -1e-6);  // never off the face
        EXPECT_NEAR(p.Z, HeightOf(upper, {p.X, p.Y}), 1e-6);
    }

    h.Start(cOpGnJs_Inp, 114);
    h.Click({100000, 100000});
    h.Click({200000, 200000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    ASSERT_EQ(m.KerabaAreas.Count(), 2);
    const TKerabaAreaRec j = m.KerabaAreas[2];
    EXPECT_EQ(+j.OwnKind, 114);
    EXPECT_EQ(int(j.Attr4), -1);
    EXPECT_EQ(+j.Attr13, 0);
    for (int32_t k = 0; k <= 4; ++k) EXPECT_EQ(double(j.Points[size_t(k)].Z), 0);
}

// A sheathing area cut in two keeps its record for one piece and gets a new
// record for the other; a result of more than 20 corners is refused.
TEST_F(RoofFaceEdit, SheathingAreaCutAndRefusedRing) {
    HipRoof();
    BuildingModel& m = Model();
    const Integer south = FaceAt(1, {500000, 100000});
    ASSERT_NE(south, 0);
    const auto area = [&] {
        TRoplRec r{};
        r.Kind = 61;
        r.Floor = 1;
        r.FaceNo = m.RoofFaces[south].FaceNo;
        const std::vector<TPoint2D> ring{{100000, 20000}, {900000, 20000}, {900000, 100000}, {100000, 100000}};
        return AddRopl(m, r, ring, std::vector<Byte>(4, 99));
    };
    const Integer a = area();
    EXPECT_TRUE(ApplyAreaPolygon(Model(), cOpRoplA_CutI, a,
                                 std::vector<TPoint2D>{{450000, 0}, {550000, 0}, {550000, 300000}, {450000, 300000}}));
    ASSERT_EQ(m.Ropl.Count(), 2);
    for (int32_t i = 1; i <= 2; ++i) {
        const TRoplRec r = m.Ropl[i];
        EXPECT_EQ(+r.Kind, 61);
        EXPECT_EQ(+r.PointCount, 4);
    }
    EXPECT_NE(m.Ropl[1].PanelNo, m.Ropl[2].PanelNo);

    // A comb biting into the top edge: the rest would need more corners.
    const TRoplRec kept = m.Ropl[1];
    double x0 = 1e18, x1 = -1e18;
    for (int32_t k = 0; k < int32_t(kept.PointCount); ++k) {
        x0 = std::min(x0, double(kept.Outline[size_t(k)].X));
        x1 = std::max(x1, double(kept.Outline[size_t(k)].X));
    }
    std::vector<TPoint2D> comb;
    const double step = (x1 - x0 - 60000) / 10;
    for (int i = 0; i <= 10; ++i) comb.push_back({x0 + 30000 + i * step, i % 2 == 0 ? 90000.0 : 110000.0});
    comb.push_back({x1 - 30000, 300000});
    comb.push_back({x0 + 30000, 300000});
    ScriptedDialogs().Reset();
    const int32_t before = m.Ropl[1].PointCount;
    EXPECT_TRUE(ApplyAreaPolygon(Model(), cOpRoplA_CutI, 1, comb));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().LastText(), "頂点の最大数を超えました");
    EXPECT_EQ(ScriptedDialogs().Records().back().request.caption, "エラー");
    EXPECT_EQ(int(m.Ropl[1].PointCount), before);
}

// 屋根線の伸縮: the eave edge of the south face 300 mm out, then back in;
// the hips keep their lines, so the eave edge grows by 300 mm each side.
TEST_F(RoofFaceEdit, FaceEdgeStretch) {
    HipRoof();
    BuildingModel& m = Model();
    const auto southEave = [&] {
        double minY = 1e18, minX = 1e18, maxX = -1e18;
        const Integer f = FaceAt(RoofMemberCategory(kKindFaceCmd), {500000, 100000});
        if (f == 0) return std::array<double, 3>{0, 0, 0};
        const TRoofFaceRec r = m.RoofFaces[f];
        for (int32_t k = 0; k < r.PointCount; ++k) minY = std::min(minY, double(r.Outline[size_t(k)].Y));
        for (int32_t k = 0; k < r.PointCount; ++k)
            if (std::fabs(double(r.Outline[size_t(k)].Y) - minY) < 1e-6) {
                minX = std::min(minX, double(r.Outline[size_t(k)].X));
                maxX = std::max(maxX, double(r.Outline[size_t(k)].X));
            }
        return std::array<double, 3>{minY, minX, maxX};
    };
    TMoveAmountValues out;
    out.Amount = 30000;
    h.Panel.Queue(out);
    h.Start(cOpRosu_Ofs, kKindFaceCmd);
    h.Click({500000, 0});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    auto e = southEave();
    EXPECT_NEAR(e[0], -30000, 1e-3);
    EXPECT_NEAR(e[1], -30000, 1e-3);
    EXPECT_NEAR(e[2], 1030000, 1e-3);

    ShowAll();
    TMoveAmountValues in;
    in.Amount = -30000;
    h.Panel.Queue(in);
    h.Start(cOpRosu_Ofs, kKindFaceCmd);
    h.Click({500000, -30000});
    EXPECT_EQ(LastResult(ceRelease), crModelChanged);
    e = southEave();
    EXPECT_NEAR(e[0], 0, 1e-3);
    EXPECT_NEAR(e[1], 0, 1e-3);
    EXPECT_NEAR(e[2], 1000000, 1e-3);
}

// A sloped eave line without a run has no offsets to divide by: the
// height and slope changes refuse it and say so.
TEST_F(RoofFaceEdit, EaveLineWithoutARunIsRefused) {
    HipRoof(400, 9000, 0);
    BuildingModel& m = Model();
    const TPoint2D south{500000, 100000};
    const Integer f0 = FaceAt(0, south);
    const Word faceNo = m.RoofFaces[f0].FaceNo;
    const Integer keta = FindKeta(m, m.RoofFaces[f0].KetaID);
    m.Keta[keta].SlopeDen = 0;
    const double before = HeightOf(FindRoofFace(m, 1, faceNo), south);
    TRosuInp2Values page;
    page.Height = 10000;
    roof.Queue(page);
    h.Start(cOpRosu_High, kKindFaceCmd);
    h.Click(south);
    h.Confirm();
    EXPECT_EQ(LastResult(ceConfirm), crNothing);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages().back(), "勾配の分母が0の桁線は変更できません。");
    EXPECT_NEAR(HeightOf(FindRoofFace(m, 1, faceNo), south), before, 1e-6);

    h.ClearRecords();
    TKoubaiChgValues slope;
    slope.SlopeNum = 400;
    slope.SlopeDen = 0;
    m.Keta[keta].SlopeDen = 1000;
    roof.Queue(slope);
    h.Start(cOpRosu_Koubai, kKindRoofFace);
    h.Click(south);
    EXPECT_EQ(LastResult(ceConfirm), crNothing);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_DOUBLE_EQ(double(m.Keta[keta].SlopeDen), 1000);
}

}  // namespace
