#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/horizontal/keisan_as_forces.h"
#include "calc/horizontal/keisan_as_lines.h"
#include "calc/horizontal/keisan_as_spans.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

// The two-storey Ai case worked by hand (T = 0.03 × (7.5 + 6.5) / 2 = 0.21,
// α2 = 80 / 280, A2 1.408, Q1 56,000 N, Q2 22,528 N as stored), built on
// two equal lines 8 m apart per storey and direction, then the horizontal
// force chapter's lines read from the tables the filler makes of it.
class HorizontalForceReport : public ::testing::Test {
protected:
    void SetUp() override {
        InstallAllowableStressTable2();
        InstallHorizontalForceChapterQuantities();
        TKeisanMain& m = TestResults();
        m.Build.SetMaxHeight(7.5);
        m.Build.SetEaveHeight(6.5);
        m.Build.SetGroundTc(0.4);
        m.Build.SetSeismicGradeFactor(1.0);
        f.Env().Syuki = 1.0;
        f.Kouzou().StandardShear = 0.2;
        f.Kouzou().ZoneFactorZ = 1.0;
        // Storey weights 200 kN and 80 kN: two lines and the span between.
        for (int s = 1; s <= 2; ++s)
            for (uint8_t d = 0; d < 2; ++d) {
                const double w = s == 1 ? 50000 : 20000;
                for (double at : {0.0, 8.0}) AddLine(d, s, at, w);
                AddSpan(d, s, 2 * w);
            }
        for (int s = 2; s >= 1; --s) ASSERT_TRUE(CalcEccentricity1(Model(), s, m, fWarnings));
        ASSERT_TRUE(CalcAiDistribution(Model(), m, fWarnings, *f.State.ProjectSettings, f.Env()));
        for (int s = 1; s <= 2; ++s) CalcWallLineStiffMoments(s, m);
        for (int s = 1; s <= 2; ++s) ASSERT_TRUE(CalcEccentricity2(s, m, fWarnings, f.Env()));
        for (int s = 2; s >= 1; --s) CalcWallLineShear(Model(), s, m, fWarnings, f.Env());
        for (int s = 1; s <= 2; ++s) CalcSpanCorrBases(s, m);
        for (int s = 2; s >= 1; --s) CalcEccentricity3(Model(), s, m, fWarnings, f.Env());
    }
    void TearDown() override {
        SetAllowableStressTable2({});
        SetChapterQuantityTable(cAllowableStressReport, 10, nullptr);
    }
    void AddLine(uint8_t Dir, int Storey, double At, double Weight) {
        TKeisanMain& m = TestResults();
        TList_KeisanStreetData& l = Dir == 0 ? *m.StreetCalc.GetLinesX(Storey) : *m.StreetCalc.GetLinesY(Storey);
        auto own = std::make_unique<TKeisanStreetData>();
        TKeisanStreetData& r = *own;
        l.Add(std::move(own));
        r.SetPosition(At);
        r.SetLineWeight(Weight);
        r.SetLineWeightMoment(Weight * At);
        for (int k = 0; k < 2; ++k) {
            r.SetLineStiffDi(k, 2e6);
            r.SetLineAllowShearPa(k, 50000);
            r.SetStiff1stMoment(k, 2e6 * At);
            r.SetLineWindForce(k, 1000);
            r.SetLineWind1stMoment(k, 1000 * At);
        }
    }
    void AddSpan(uint8_t Dir, int Storey, double Weight) {
        TKeisanMain& m = TestResults();
        TList_KeisanSectionData& l = Dir == 0 ? *m.SectionCalc.GetSpansX(Storey) : *m.SectionCalc.GetSpansY(Storey);
        auto own = std::make_unique<TKeisanSectionData>();
        TKeisanSectionData& s = *own;
        l.Add(std::move(own));
        s.SetMinusPosition(0), s.SetPlusPosition(8), s.SetSpan(8), s.SetCentrePosition(4);
        s.SetWeight(Weight);
        s.SetWeightMoment(Weight * 4);
    }
    void Fill(int32_t Kind, int32_t Storey = -1, int32_t Dir = -1, int32_t Sense = -1) {
        f.State.Work.Clear();
        TReportFillContext c;
        c.Building = &Model();
        c.KeisanMain = &TestResults();
        c.Env = &f.Env();
        c.DataWork = f.State.ProjectSettings.get();
        c.ReportMode = 2;
        c.TableKind = Kind;
        c.TableParam1 = Storey, c.TableParam2 = Dir, c.TableParam3 = Sense;
        FillReportTable(f.State.Work, c);
    }
    TLines Ten(const std::string& Text) { return f.Expand(Text, 10); }

    TTagFixture f;
    TList_KeisanWarning fWarnings;
};

TEST_F(HorizontalForceReport, AiLinesPrintTheHandFigures) {
    EXPECT_EQ(f.One("T=$Ai分布と各階地震力の算定_T$", 10), "T=0.210秒");
    EXPECT_EQ(f.One("Rt=$Ai分布と各階地震力の算定_Rt$ Co=$Ai分布と各階地震力の算定_Co$", 10), "Rt=1.000 Co=0.200");
    Fill(99);
    ASSERT_EQ(f.State.Work.Suihei82.Count(), 2);
    const std::string row = "%(各階地震力)_Wi%|%(各階地震力)_ΣWi%|%(各階地震力)_αi%|%(各階地震力)_Ai%|"
                            "%(各階地震力)_Ci%|%(各階地震力)_Qi%|%(各階地震力)_Pi%|%(各階地震力)_Ci’%";
    // Storey 2 first; Q2 is 22.5 kN, in the default N with 2 decimals.
    EXPECT_EQ(Ten(row), (TLines{"80000.00|80000.00|0.286|1.408|0.28160|22528.00|22528.00|0.28200",
                                "200000.00|280000.00|1.000|1.000|0.20000|56000.00|33472.00|0.16700"}));
    EXPECT_EQ(Ten("$水平力に対する検定82条_名称1$"), (TLines{"2", "1"}));
    // The same forces in kN with one decimal, as a user sets them.
    f.Env().KyoSta_Suihei82[58] = TStaUnit{12, 29, 1};  // (各階地震力)_Qi
    EXPECT_EQ(Ten("Q=%(各階地震力)_Qi%%(各階地震力)_Qi_単位%"), (TLines{"Q=22.5kN", "Q=56.0kN"}));
}

// One line per wall line and sense, every column filled: the line's
// position, Ce, Kij, Qij, Qa, ratio and verdict, then the storey total.
TEST_F(HorizontalForceReport, WallLineShearGivesOneLinePerLineAndSense) {
    const std::string cols = "%に対する検定(地震時)_Ce%|%に対する検定(地震時)_Kij%|%に対する検定(地震時)_Qij%|"
                             "%に対する検定(地震時)_許容耐力Qa%|%に対する検定(地震時)_検定比%";
    struct TCase {
        int Storey;
        const char* Q;
        const char* Ratio;
    } cases[] = {{2, "11264.00", "0.225"}, {1, "28000.00", "0.560"}};
    for (const TCase& c : cases)
        for (int dir = 0; dir < 2; ++dir)
            for (int sense = 0; sense < 2; ++sense) {
                Fill(104, c.Storey, dir, sense);
                ASSERT_EQ(f.State.Work.Suihei82.Count(), 3);
                const std::string line = std::string("1.00000|2000000.00|") + c.Q + "|50000.00|" + c.Ratio;
                const TLines lines = Ten(cols);
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[0], line) << c.Storey << dir << sense;
                EXPECT_EQ(lines[1], line);
                // The total: the storey's shear against the sum of the lines.
                EXPECT_EQ(lines[2], std::string("||") + (c.Storey == 2 ? "22528.00" : "56000.00") + "|100000.00|" +
                                        c.Ratio);
                EXPECT_EQ(Ten("$水平力に対する検定82条_判定1$"), (TLines{"OK", "OK", "OK"}));
            }
}

}  // namespace
