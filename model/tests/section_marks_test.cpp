/*
 * Checks that section marks are generated from a small building model, and that level names, plan
 * settings and progress text come out as expected. The mark tests run the generator against the
 * current model and read the result back from the shared plan lists, so their fixture empties
 * those lists and restores the global settings around each test. The settings tests write an ini
 * file into a scratch folder and pass it to the readers. Lengths in the model are hundredths of a
 * millimetre, while the ini file gives them in millimetres.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/paths/open_project_testing.h"
#include "core/settings/environment_globals.h"
#include "core/paths/program_paths.h"
#include "core/settings/section_view_settings.h"
#include "model/access/level_names.h"
#include "model/generation/plan_settings.h"
#include "model/generation/section_marks.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tests/two_bay_fixture.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(SectionPositions, CollectAndMergeTable) {
    struct TAdd {
        Byte mark;
        double x, y, angle;
    };
    struct TCase {
        const char* what;
        std::vector<TAdd> adds;
        std::vector<double> xs, ys;
        std::vector<Integer> xMarks, yMarks;
    };
    // Angles are tenths of a degree, so 2700 is 270 degrees, and -1 stands for a source without a
    // direction, which gives a position on both axes. Two positions merge when they lie less than
    // 1000 units apart: 100 and 1099 become one, 100 and 1100 stay two. The merged entry keeps the
    // first coordinate, and in the last case its mark rises from 0 to 1.
    const TCase cases[] = {
        {"a column gives X and Y", {{0, 100, 200, -1}}, {100}, {200}, {0}, {0}},
        {"a beam at 45 degrees nothing", {{0, 100, 200, 450}}, {}, {}, {}, {}},
        {"a wall at 270 degrees an X", {{0, 100, 200, 2700}}, {100}, {}, {0}, {}},
        {"a wall at 0 degrees a Y", {{0, 100, 200, 0}}, {}, {200}, {}, {0}},
        {"9.99 mm apart merge", {{0, 100, 0, 900}, {0, 100 + 999, 0, 900}}, {100}, {}, {0}, {}},
        {"10 mm apart stay two", {{0, 100, 0, 900}, {0, 100 + 1000, 0, 900}}, {100, 1100}, {}, {0, 0}, {}},
        {"both faces turn a one-face entry", {{0, 100, 50, -1}, {1, 500, 300, -1}}, {100}, {50}, {1}, {1}},
    };
    for (const TCase& c : cases) {
        TSectionPositions p;
        for (const TAdd& a : c.adds) AddSectionPosition(a.mark, p, a.x, a.y, a.angle);
        EXPECT_EQ(p.X, c.xs) << c.what;
        EXPECT_EQ(p.Y, c.ys) << c.what;
        EXPECT_EQ(p.XMark, c.xMarks) << c.what;
        EXPECT_EQ(p.YMark, c.yMarks) << c.what;
    }
    // The two vectors are parallel, so sorting must move each mark with its position: 3 starts
    // beside 300 and has to end beside it.
    std::vector<double> pos{300, 100, 200};
    std::vector<Integer> marks{3, 1, 2};
    SortSectionPositions(pos, marks);
    EXPECT_EQ(pos, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(marks, (std::vector<Integer>{1, 2, 3}));
}

class SectionMarks : public ::testing::Test {
protected:
    TTwoBayModel f;
    // The member initialisers copy the globals while the fixture is constructed, before SetUp or a
    // test body changes them, so TearDown can put the old values back.
    TEnvSettings saved = gEnvSettings;
    std::string savedIni = gIniFile;
    void SetUp() override {
        PlanCoreLists().Clear();
        SetOpenProjectIniFileForTest("");  // no project settings: the default texts
    }
    void TearDown() override {
        PlanCoreLists().Clear();
        gEnvSettings = saved;
        SetOpenProjectIniFileForTest(savedIni);
    }
    struct TMark {
        Byte dir, kind;
        std::string name;
        double x1, y1, x2, y2;
    };
    // Copies the marks into plain values, so a result stays usable after the shared list is
    // cleared. Note the mapping: dir comes from the record's Kind, and kind comes from its Side.
    static std::vector<TMark> Marks() {
        std::vector<TMark> v;
        const TList_TDanmen& l = *PlanCoreLists().Danmen;
        for (int i = 0; i < l.Count(); ++i) {
            const TDanmen* d = l.GetItem(i);
            v.push_back({d->Kind, d->Side, d->Name.str(), d->X1, d->Y1, d->X2, d->Y2});
        }
        return v;
    }
};

TEST_F(SectionMarks, FramingOnEveryAxisNamedAfterIt) {
    ASSERT_TRUE(AutoSectionMarks(Model(), cSectionFraming));
    const std::vector<TMark> m = Marks();
    ASSERT_EQ(m.size(), 5u);  // columns on X 0, 1820, 3640 mm; Y 0 and 1820 mm
    const char* const names[] = {"軸組断面図１通り", "軸組断面図２通り", "軸組断面図３通り", "軸組断面図い通り",
                                 "軸組断面図ろ通り"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m[i].name, names[i]) << i;
        EXPECT_EQ(m[i].dir, i < 3 ? 0 : 1) << i;
        EXPECT_EQ(m[i].kind, 0) << i;
    }
    // The mark on the second X axis runs along Y and reaches 20000 units, or 200 mm, past the
    // outermost axes: 0 - 20000 at one end and 182000 + 20000 at the other.
    EXPECT_DOUBLE_EQ(m[1].x1, 182000);
    EXPECT_DOUBLE_EQ(m[1].y1, -20000);
    EXPECT_DOUBLE_EQ(m[1].y2, 202000);
    // The return value tells whether a mark was added, so a second run over the same model returns
    // false.
    EXPECT_FALSE(AutoSectionMarks(Model(), cSectionFraming)) << "equal marks are not added twice";
    EXPECT_FALSE(EnsureSectionMarks(Model(), cSectionFraming));
}

TEST_F(SectionMarks, EnsureAddsOnlyTheMissingDirection) {
    // This seeded mark lies on no axis of the model. It still counts as a mark of direction 0, so
    // the call below adds a single mark, for direction 1.
    auto d = TDanmen::CreateWith(0, 0, "X", 5, 5, 5, 6, 0, 0);
    PlanCoreLists().Danmen->Add(d);
    ASSERT_TRUE(EnsureSectionMarks(Model(), cSectionFraming));
    const std::vector<TMark> m = Marks();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].dir, 1);
    EXPECT_DOUBLE_EQ(m[1].y1, 0);  // the smallest Y
    EXPECT_FALSE(EnsureSectionMarks(Model(), cSectionFraming));
}

TEST_F(SectionMarks, SwitchesOffGiveNothing) {
    // The switches limit the automatic run only. With all three off it finds no positions, while
    // the ensure call still adds marks.
    gEnvSettings.SectionSearchColumns = gEnvSettings.SectionSearchBeams = gEnvSettings.SectionSearchWalls = false;
    EXPECT_FALSE(AutoSectionMarks(Model(), cSectionFraming));
    EXPECT_TRUE(EnsureSectionMarks(Model(), cSectionFraming)) << "ensure collects every source";
}

TEST_F(SectionMarks, BoardsOnBothFacesAndReversedSingleFace) {
    BuildingModel& m = *f.M;
    auto wall = [&](Integer id, TPoint2D a, TPoint2D b) {
        TWallRec& w = m.Walls[m.Walls.Append()];
        w.ID = id;
        w.P1 = a;
        w.P2 = b;
    };
    auto board = [&](Integer wallId, TPoint3D a, TPoint3D b) {
        auto g = std::make_unique<TGohan>();
        g->Wall = wallId;
        g->BaseLine = {a, b};
        m.Lists.Gohan.Add(std::move(g));
    };
    // Wall 1 stands on the second X axis and carries two boards whose base lines run in opposite
    // directions, one for each face, so it yields two marks. Wall 2 lies on the first Y axis and
    // carries a single board, so it yields one.
    wall(1, {182000, 0}, {182000, 182000});
    board(1, {182000, 0, 0}, {182000, 182000, 0});
    board(1, {182000, 182000, 0}, {182000, 0, 0});
    wall(2, {0, 0}, {364000, 0});
    board(2, {364000, 0, 0}, {0, 0, 0});  // against the guide's direction
    ASSERT_TRUE(AutoSectionMarks(Model(), cSectionBoards));
    const std::vector<TMark> k = Marks();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].name, "面材断面図２通り");
    EXPECT_EQ(k[1].name, k[0].name);
    EXPECT_DOUBLE_EQ(k[0].y1, k[1].y2);  // opposite directions
    EXPECT_DOUBLE_EQ(k[0].y2, k[1].y1);
    EXPECT_EQ(k[2].dir, 1);
    EXPECT_EQ(k[2].kind, 1);
    EXPECT_DOUBLE_EQ(k[2].x1, 384000);  // reversed
    EXPECT_DOUBLE_EQ(k[2].x2, -20000);
    // The result is 1 because the board's base line runs from 364000 down to 0, against the
    // queried line. The insulation query on the same line gives 0, as no insulation piece has been
    // added yet.
    EXPECT_EQ(BoardsOnSectionLine(m, {-20000, 0}, {384000, 0}), 1);
    EXPECT_EQ(InsulationOnSectionLine(m, {-20000, 0}, {384000, 0}), 0);

    // Insulation reverses the mark when its pieces run along the guide.
    auto piece = std::make_unique<TDanNet>();
    piece->Wall = 2;
    piece->BaseLine = {{0, 0, 0}, {364000, 0, 0}};
    m.Lists.DanNet.Add(std::move(piece));
    EXPECT_EQ(InsulationOnSectionLine(m, {-20000, 0}, {384000, 0}), 1);
    // Without this the board marks would still be in the shared list and the count below would not
    // be 1.
    PlanCoreLists().Clear();
    ASSERT_TRUE(AutoSectionMarks(Model(), cSectionInsulation));
    const std::vector<TMark> ins = Marks();
    ASSERT_EQ(ins.size(), 1u);
    EXPECT_EQ(ins[0].name, "断熱断面図い通り");
    EXPECT_DOUBLE_EQ(ins[0].x1, 384000);
}

TEST(LevelNames, TwoStoreys) {
    // The second argument of the calls is the number of storeys. Level 3 of a two-storey building
    // lies above the top storey and reads "R" instead of a number, and level 0 has a datum name
    // but no number.
    const struct {
        Byte level;
        const char* number;
        const char* datum;
    } cases[] = {{0, "", "GL"}, {1, "1", "土台天"}, {2, "2", "2階梁天"}, {3, "R", "R階梁天"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelNumberText(c.level, 2), c.number) << int(c.level);
        EXPECT_EQ(LevelDatumName(c.level, 2), c.datum) << int(c.level);
    }
}

class PlanSettingsFile : public ::testing::Test {
protected:
    TScratchFolder fScratch;
    std::string dir, path;
    void SetUp() override {
        // An empty folder name would turn the path into "/env.ini", so the test stops here instead
        // of writing to the root.
        ASSERT_FALSE(fScratch.Dir().empty());
        const std::string tmpl = fScratch.Dir();
        dir = tmpl;
        path = dir + "/env.ini";
    }
    // Each call replaces the whole file. The stream is a temporary, so it is flushed and closed at
    // the end of the statement and the next read sees the full text.
    void Write(const std::string& body) { std::ofstream(path) << "[平面環境]\n" << body; }
};

TEST_F(PlanSettingsFile, ShutterPatterns) {
    TAmadoPatterns p;
    ReadAmadoPatterns(path, p);  // no file: one zeroed pattern
    EXPECT_EQ(p.Count, 1);
    EXPECT_EQ(p.Patterns[1].Name.str(), "");

    // The count of 0 does not stop the entries from being read. Pattern and clearance numbers in
    // these keys start at 1 while the arrays start at 0, so pattern 1 lands in Patterns[0] and
    // 12.5 mm becomes 1250 in Clearance[0]. A pattern without a name gets a numbered default.
    Write("雨戸補強ﾊﾟﾀｰﾝ設定数=0\n雨戸補強ﾊﾟﾀｰﾝ1 名称=ｼｬｯﾀｰ\n雨戸補強ﾊﾟﾀｰﾝ1 種類=1\n雨戸補強ﾊﾟﾀｰﾝ1 ｸﾘｱﾗﾝｽ1=12.5\n");
    ReadAmadoPatterns(path, p);
    EXPECT_EQ(p.Count, 0);
    EXPECT_EQ(p.Patterns[0].Name.str(), "ｼｬｯﾀｰ");
    EXPECT_EQ(p.Patterns[0].Kind, 1);
    EXPECT_DOUBLE_EQ(p.Patterns[0].Clearance[0], 1250);
    EXPECT_EQ(p.Patterns[19].Name.str(), "名称20");

    Write("雨戸補強ﾊﾟﾀｰﾝ設定数=3\n雨戸補強ﾊﾟﾀｰﾝ1 名称=A\n雨戸補強ﾊﾟﾀｰﾝ2 種類=256\n");
    // The reader fills the caller's structure as it goes and does not roll back, so the count and
    // the first name stay set when the kind of the second pattern throws.
    EXPECT_THROW(ReadAmadoPatterns(path, p), ERangeError);
    EXPECT_EQ(p.Count, 3);
    EXPECT_EQ(p.Patterns[0].Name.str(), "A");  // read before the error
    Write("雨戸補強ﾊﾟﾀｰﾝ設定数=-1\n");
    EXPECT_THROW(ReadAmadoPatterns(path, p), ERangeError);
}

// A clearance read by its digits or a frame value no field holds reads as
// its default and is noted on the file, which the open then says.
TEST_F(PlanSettingsFile, ValuesNoFieldHoldsAreNoted) {
    // Each line holds one value that cannot be stored. For example, 21474837 mm would be
    // 2147483700 hundredths, more than the 32-bit maximum of 2147483647.
    const struct {
        const char* line;
    } cases[] = {
        {"雨戸補強ﾊﾟﾀｰﾝ1 ｸﾘｱﾗﾝｽ1=1e400"},  // 1400 by its digits
        {"雨戸補強ﾊﾟﾀｰﾝ2 ｸﾘｱﾗﾝｽ5=21474837"},  // past its hundredths
        {"雨戸補強ﾊﾟﾀｰﾝ1 種類=1e300"},
        {"開口ﾌﾚｰﾑ初期値0 ｸﾘｱﾗﾝｽ1=NAN"},
        {"開口ﾌﾚｰﾑ初期値1 z0=2147483648"},
        {"開口ﾌﾚｰﾑ初期値2 B01=1e400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Write(std::string("雨戸補強ﾊﾟﾀｰﾝ設定数=2\n") + c.line + "\n");
        // Both readers share this object because the notes collect on it. A size of exactly 1
        // shows that the bad value is noted once and that absent keys add no note.
        const TMemIniFile ini(path);
        TAmadoPatterns p;
        TOpeningFrameDefaults f{};
        ReadAmadoPatterns(ini, p);
        ReadOpeningFrameDefaults(ini, f);
        ASSERT_EQ(ini.UnfitValues().size(), 1u);
        EXPECT_EQ(ini.UnfitValues()[0], std::string("[平面環境] ") + c.line);
    }
    // A comma between digits is accepted as grouping: 1,500 mm becomes 150000 and leaves no note.
    Write("雨戸補強ﾊﾟﾀｰﾝ設定数=2\n雨戸補強ﾊﾟﾀｰﾝ1 ｸﾘｱﾗﾝｽ1=1,500\n開口ﾌﾚｰﾑ初期値0 ｸﾘｱﾗﾝｽ1=2.5\n");
    const TMemIniFile ini(path);
    TAmadoPatterns p;
    TOpeningFrameDefaults f{};
    ReadAmadoPatterns(ini, p);
    ReadOpeningFrameDefaults(ini, f);
    EXPECT_TRUE(ini.UnfitValues().empty());
    EXPECT_DOUBLE_EQ(p.Patterns[0].Clearance[0], 150000);
    EXPECT_DOUBLE_EQ(f[0].Clearance[1], 250);
}

TEST_F(PlanSettingsFile, OpeningFrameDefaults) {
    TOpeningFrameDefaults f{};
    ReadOpeningFrameDefaults(path, f);
    EXPECT_DOUBLE_EQ(f[0].Clearance[4], 3000);
    EXPECT_DOUBLE_EQ(f[1].BoltRows[1][0], 30000);
    EXPECT_DOUBLE_EQ(f[2].Clearance[1], 200);
    EXPECT_DOUBLE_EQ(f[2].BoltRows[1][2], 20000);
    EXPECT_EQ(f[2].B[1], -1);
    EXPECT_EQ(f[0].Z[0], -1);

    // Here the numbers in the keys start at 0 and match the array indexes, so B12 is
    // BoltRows[1][2]. Lengths are scaled by 100, as 700 becomes 70000, but z1 and B0 are stored
    // unscaled.
    Write("開口ﾌﾚｰﾑ初期値2 B12=700\n開口ﾌﾚｰﾑ初期値0 ｸﾘｱﾗﾝｽ0=abc\n開口ﾌﾚｰﾑ初期値0 z1=5\n開口ﾌﾚｰﾑ初期値1 B0=2\n");
    ReadOpeningFrameDefaults(path, f);
    EXPECT_DOUBLE_EQ(f[2].BoltRows[1][2], 70000);
    EXPECT_DOUBLE_EQ(f[0].Clearance[0], 200);  // not a number: the default
    EXPECT_EQ(f[0].Z[1], 5);
    EXPECT_EQ(f[1].B[0], 2);
    // the unit-start globals hold the built-in table
    EXPECT_DOUBLE_EQ(gOpeningFrameDefaults[0].BoltRows[0][1], 62100);
    EXPECT_EQ(gAmadoPatterns.Count, 1);
}

}  // namespace

#include "model/services/progress_step.h"

namespace {

class TFakeBar : public IProgressStepWindow {
public:
    int pos = 4, max = 10;
    std::string message;
    void StepIt() override { ++pos; }
    int Position() const override { return pos; }
    int Max() const override { return max; }
    void SetMessage(const std::string& Text) override { message = Text; }
};

TEST(ProgressSteps, StepAndCounterText) {
    ProgressStep("部材を計算中", nullptr);  // no window: nothing
    TFakeBar bar;
    // The window is stepped before the text is built, so the message shows 5, the position after
    // the step, and not the starting 4.
    ProgressStep("部材を計算中", &bar);
    EXPECT_EQ(bar.pos, 5);
    EXPECT_EQ(bar.message, "部材を計算中 [ 5 / 10 ]...");
}

}  // namespace
