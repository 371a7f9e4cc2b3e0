/*
 * Runs the allowable-stress calculation on a small house and checks its results, the order of its
 * steps and how it stops. The fixture registers phase and joint-stage handlers that simply
 * succeed, plus a factory for a progress window that records captions. During a run those captions
 * reach the recorder through a forwarding object, and the stage handlers copy the latest one, so a
 * test can tell when a step ran. Handlers and factory are global and point into the fixture, so
 * they are set before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/horizontal/keisan_as_route.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/calc_page_codes.h"
#include "tests/support/houses/one_storey_house.h"
#include "core/masters/master_catalogue.h"
#include "model/tables/element_bases.h"
#include "model/services/edit_services.h"
#include "platform/progress.h"
#include "platform/scripted_dialogs_testing.h"

namespace {

// The factory has to give its window away as a unique_ptr, so the run decides how long that window
// lives. This thin object is what gets handed over, while the recorder it points to stays with the
// fixture and can still be read after the run. The recorder must outlive it.
class TForwardingWindow : public TProgressWindow {
public:
    explicit TForwardingWindow(TRecordingProgressWindow& Target) : fTarget(Target) {}
    void BeginPhase(std::string_view Caption, int Max) override { fTarget.BeginPhase(Caption, Max); }
    void SetPosition(int Position) override { fTarget.SetPosition(Position); }
    void SetCaption(std::string_view Caption) override { fTarget.SetCaption(Caption); }
    bool CancelRequested() override { return fTarget.CancelRequested(); }
    void Finish() override { fTarget.Finish(); }

private:
    TRecordingProgressWindow& fTarget;
};

// The one-storey house through the whole allowable-stress route, with the
// member checks and the joint stages standing in for their subsystems.
class AllowableRoute : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TExtractHouse::LoadShippedMasters(); }
    static void TearDownTestSuite() { FreeMasterLists(); }
    // The registries are cleared first so that handlers left by an earlier test cannot take part.
    // The phases listed here succeed without doing any work, which lets the route pass through
    // them.
    void SetUp() override {
        ClearCalcPhases();
        for (TCalcPhaseId id : {TCalcPhaseId::SectionMembers, TCalcPhaseId::SectionModel, TCalcPhaseId::SectionChecks,
                                TCalcPhaseId::Foundations, TCalcPhaseId::Overturning})
            SetCalcPhase(id, [](TCalcPhaseContext&) { return true; });
        InstallAllowableStressRoute();
        // The newest caption tells which step had just been announced when the stage was called.
        // This relies on the run having opened its window and shown a caption by then, since
        // back() needs a non-empty list.
        SetAllowableJointStage(TAllowableJointStage::AfterLineMoments, [this](TCalcPhaseContext&) {
            fStages.push_back(fWindow->Captions().back());
            return true;
        });
        SetAllowableJointStage(TAllowableJointStage::AfterSpanMoments, [this](TCalcPhaseContext&) {
            fStages.push_back(fWindow->Captions().back());
            return true;
        });
        // Each request gets a fresh recorder, so captions from two runs in one test do not mix.
        // The previous recorder is destroyed here, so its forwarder must no longer be in use.
        SetCalcProgressFactory([this] {
            fWindow = std::make_unique<TRecordingProgressWindow>();
            return std::unique_ptr<TProgressWindow>(std::make_unique<TForwardingWindow>(*fWindow));
        });
        TDataWorkFile w;
        w.Read("");
        w.Kouzou.KeisanRoute = cCalcKindAllowable;
        w.Kouzou.RoofSpec = 1;
        w.Kouzou.ZoneFactorZ = 1.0;
        w.Kouzou.WindSpeedVo = 34;
        ChooseFirstLoadCodes(w.Kouzou);  // the walls weigh something
        w.Write(fFolder.Path());
    }
    // The stage handlers and the factory capture this, so they have to go before the fixture is
    // destroyed.
    void TearDown() override {
        ClearCalcPhases();
        SetAllowableJointStage(TAllowableJointStage::AfterLineMoments, nullptr);
        SetAllowableJointStage(TAllowableJointStage::AfterSpanMoments, nullptr);
        SetCalcProgressFactory(nullptr);
    }
    // Gives the position of the first exact match, or -1 if the caption was not shown. A result of
    // 0 or more therefore means the step was announced.
    int Index(const std::string& Caption) const {
        const auto& c = fWindow->Captions();
        const auto it = std::find(c.begin(), c.end(), Caption);
        return it == c.end() ? -1 : static_cast<int>(it - c.begin());
    }

    TProjectFolder fFolder;
    std::unique_ptr<TRecordingProgressWindow> fWindow;
    // Captions seen by the joint stages, in the order the stages ran.
    std::vector<std::string> fStages;
};

// The box of four equal-sided walls: two lines each way with the storey
// shear split between them, the joint stages where the route gives them.
TEST_F(AllowableRoute, OneStoreyHouseRunsTheRoute) {
    TOneStoreyHouse h;
    const bool ok = RunStructuralCalculation(Model(), &h.Root, &h.Warnings);
    // Where a failed run stopped: its message, last step and warning codes.
    std::string why = ScriptedDialogs().LastText();
    // The window is still null if the run stopped before asking for one.
    if (fWindow && !fWindow->Captions().empty()) why += " / " + fWindow->Captions().back();
    for (int32_t i = 0; i < h.Warnings.Count(); ++i) why += " " + std::to_string(h.Warnings.GetItem(i)->Code);
    ASSERT_TRUE(ok) << why;
    const TList_KeisanStreetData& x = *h.Root.StreetCalc.GetLinesX(1);
    const TList_KeisanStreetData& y = *h.Root.StreetCalc.GetLinesY(1);
    ASSERT_EQ(x.Count(), 2);
    ASSERT_EQ(y.Count(), 2);
    EXPECT_EQ(h.Root.SectionCalc.GetSpansX(1)->Count(), 1);
    EXPECT_EQ(h.Root.SectionCalc.GetSpansY(1)->Count(), 1);
    EXPECT_NEAR(x.GetItem(0)->Position, 0, 1e-9);
    EXPECT_NEAR(x.GetItem(1)->Position, 5.46, 1e-9);
    const double qi = h.Root.Ai.GetQi(1);
    EXPECT_GT(qi, 0);
    // In each direction the two lines must together carry the whole storey shear, to within 1.0.
    for (const TList_KeisanStreetData* l : {&x, &y}) {
        EXPECT_GT(l->GetItem(0)->GetLineAllowShearPa(0), 0);
        EXPECT_NEAR(l->GetItem(0)->GetLineShearQ(0) + l->GetItem(1)->GetLineShearQ(0), qi, 1.0);
    }
    const TKeisanEccentData& e = *h.Root.Eccent.GetDataX(1);
    // Equal walls on opposite sides leave practically no eccentricity, so the factor stays at
    // exactly 1.0.
    EXPECT_NEAR(e.GetSeismicEccentRatio(0), 0, 1e-3);
    EXPECT_DOUBLE_EQ(e.GetSeismicFe(0), 1.0);
    ASSERT_EQ(fStages.size(), 2u);
    EXPECT_EQ(fStages[0], "1階通り算定④取得中..");
    EXPECT_EQ(fStages[1], "1階区間算定⑤取得中");
    // Caption positions stand for the order of steps: storey forces come before the line shears,
    // and the later line and span steps interleave, with line step ④ before span step ④ and span
    // step ⑤ before line step ⑤.
    EXPECT_LT(Index("Ai分布と各階地震力の算定中"), Index("1階通り算定②取得中.."));
    EXPECT_LT(Index("1階通り算定④取得中.."), Index("1階区間算定④取得中"));
    EXPECT_LT(Index("1階区間算定⑤取得中"), Index("1階通り算定⑤取得中.."));
    EXPECT_GE(Index("Ｙ(+)面見付け形状取得中.."), 0);
}

// The route calculates the building it is handed: with another document
// open it writes the very result file it writes with the house open.
TEST_F(AllowableRoute, HandedInBuildingGivesTheResultsOfTheOpenOne) {
    std::string bytes[2];
    for (int i = 0; i < 2; ++i) {
        TOneStoreyHouse h;
        std::optional<TScopedModel> open;
        // In the second pass an empty model is opened after the house is built, so the house is
        // reachable just through h.M. Code that read the open model instead would find no
        // perimeters.
        if (i == 1) open.emplace();
        ASSERT_TRUE(RunStructuralCalculation(*h.M, &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
        if (open) {
            EXPECT_EQ((*open)->Perimeters.Count(), 0);
        }
        // Both results get the same date, since the time of the run would otherwise make the bytes
        // differ.
        h.Root.SetCalcDate(0);
        bytes[i] = h.Root.SaveToBytes();
    }
    EXPECT_FALSE(bytes[0].empty());
    EXPECT_TRUE(bytes[0] == bytes[1]);
}

// Without the joint checks the run stops as not available, naming them.
TEST_F(AllowableRoute, MissingJointStageStopsTheRun) {
    SetAllowableJointStage(TAllowableJointStage::AfterLineMoments, nullptr);
    TOneStoreyHouse h;
    ScriptedDialogs().Reset();
    EXPECT_FALSE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings));
    EXPECT_NE(ScriptedDialogs().LastText().find("柱頭柱脚接合部"), std::string::npos);
    EXPECT_NE(h.Root.Calculated, 255);
}


// The route with the joint checks installed: the column-head and -foot joints
// of every column and the sill phase run inside it, and the run completes.
TEST_F(AllowableRoute, InstalledJointChecksRunInsideTheRoute) {
    TOneStoreyHouse h;
    InstallJointPhases();
    SetCalcPhase(TCalcPhaseId::SectionMembers, [&h](TCalcPhaseContext&) {
        for (int32_t c = 1; c <= h.M->Columns.Count(); ++c) {
            auto m = std::make_unique<TDSantei>(h.Root.RoundingMode);
            m->SetOfsIndex(OfsAddress(kBaseColumn, c));
            m->SetArea(105 * 105);
            h.Root.SectionChecks.Add(std::move(m));
        }
        return true;
    });
    // Registered after the joint phases so that this counting handler is the one in force. One run
    // must call it exactly once.
    int sills = 0;
    SetCalcPhase(TCalcPhaseId::Sills, [&sills](TCalcPhaseContext&) {
        ++sills;
        return true;
    });
    ScriptedDialogs().Reset();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &h.Root, &h.Warnings)) << ScriptedDialogs().LastText();
    EXPECT_EQ(h.Root.ColmJoints.Count(), h.M->Columns.Count());
    EXPECT_GT(h.M->Columns.Count(), 0);
    EXPECT_EQ(sills, 1);
    EXPECT_EQ(h.Root.Calculated, 255);
}

}  // namespace
