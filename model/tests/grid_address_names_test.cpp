#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/ui/qt_text.h"

namespace {

// X axes 1, 2, 3 at 0, 91000, 182000; one Y axis い at 0. Settings files in
// their own temporary folders, removed afterwards.
class GridNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fMast.isValid() && fData.isValid());
        fOldMast = gMastDir;
        fOldData = gDataDir;
        gMastDir = FromQString(fMast.path());
        SetOpenProjectDirForTest(FromQString(fData.path()));
        const char* labels[] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i) Axis(M->AxisPosX, labels[i], 91000.0 * i);
        Axis(M->AxisPosY, "い", 0);
        M->ModuleLength = 91000;
    }
    void TearDown() override {
        gMastDir = fOldMast;
        SetOpenProjectDirForTest(fOldData);
    }
    static void Axis(TRecordTable<TAxisPosRec>& t, const char* label, Double c) {
        int32_t k = t.Append();
        t[k].Label.set(label);
        t[k].Coord = c;
    }
    void Banzuke(const char* key, const char* value) {
        TMemIniFile ini(gMastDir + "/BanzukeFile.ini");
        ini.WriteString("番付", key, value);
        ini.UpdateFile();
    }
    void DataWork(const char* key, const char* value) {
        TMemIniFile ini(gDataDir + "/DataWork.ini");
        ini.WriteString("名称", key, value);
        ini.UpdateFile();
    }
    std::string XName(double x, Byte& index) {
        Byte yi = 0;
        std::string xn, yn;
        GridAddressName(Model(), {x, 0}, index, yi, xn, 10, yn, 10);
        return xn;
    }

    TScopedModel M;
    QTemporaryDir fMast, fData;
    std::string fOldMast, fOldData;
};

}  // namespace

TEST_F(GridNames, DefaultRules) {
    DataWork("X方向名称", "外");
    struct {
        double x;
        const char* name;
        int index;
    } cases[] = {
        {91003, "2", 3},     // on axis 2 (within 50 mm)
        {100000, "又2", 4},  // nearest axis 2, below
        {150000, "又2", 6},  // nearest axis 3 above: label of axis 2, index of axis 3
        {-20000, "外", 2},   // outside the first axis
        {0, "1", 1},
    };
    for (const auto& c : cases) {
        Byte index = 0;
        EXPECT_EQ(XName(c.x, index), c.name) << c.x;
        EXPECT_EQ(+index, c.index) << c.x;
    }
}

TEST_F(GridNames, MarkAfterLabelAndHalfModuleRule) {
    Byte index = 0;
    Banzuke("文字位置", "1");
    EXPECT_EQ(XName(100000, index), "2又");
    Banzuke("文字位置", "0");
    Banzuke("文字ﾙｰﾙ", "2");
    EXPECT_EQ(XName(136500, index), "又2") << "halfway: the tie goes to the first axis, r = 0";
    EXPECT_EQ(+index, 4);
    EXPECT_EQ(XName(110000, index), "＊2") << "d = 19000, r = 26500";
    Banzuke("文字ﾙｰﾙ", "1");
    Byte yi = 0;
    std::string xn, yn;
    EXPECT_FALSE(GridAddressName(Model(), {110000, 0}, index, yi, xn, 10, yn, 10));
    EXPECT_EQ(xn, "");
    EXPECT_EQ(yn, "い");
}

TEST_F(GridNames, BackwardCountingAndJudgementRule) {
    DataWork("X方向割付", "1");
    DataWork("X方向名称", "外");
    Byte index = 0;
    EXPECT_EQ(XName(0, index), "1");
    EXPECT_EQ(+index, 5);
    EXPECT_EQ(XName(100000, index), "又3");
    EXPECT_EQ(+index, 4);
    EXPECT_EQ(XName(200000, index), "外");
    Banzuke("判断ﾙｰﾙ", "1");
    EXPECT_EQ(XName(101000, index), "2") << "judgement distance 91000 / 8 = 11375";
}

TEST_F(GridNames, FlaggedAxisSegmentAndCapacity) {
    M->AxisPosX[2].NoNaming = 1;
    Byte index = 0;
    EXPECT_EQ(XName(91000, index), "又1") << "a flagged axis is never named";
    M->AxisPosX[2].NoNaming = 0;
    std::string name;
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 255);
    EXPECT_EQ(name, "1い-2い");
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 4);
    EXPECT_EQ(name, "1い-") << "cut on a character boundary";
    GridAddressOfSegment(*M, {0, 0}, {91000, 0}, "-", name, 2);
    EXPECT_EQ(name, "1") << "never half a character";

    SetOpenProjectDirForTest("");  // no project: the defaults, no file read from "/"
    EXPECT_EQ(XName(-20000, index), "");
}

// The names follow the axis tables: a record written in place, another
// building named in between, a table replaced by a copy of another's, and
// records written through the raw block.
TEST_F(GridNames, NamesFollowEveryChangeOfTheAxes) {
    Byte index = 0;
    EXPECT_EQ(XName(91000, index), "2");
    M->AxisPosX[2].Coord = 100000;
    // 9000 from the axis at 100000, beyond the judgement distance: named
    // after the axis below, counted as the second.
    EXPECT_EQ(XName(91000, index), "又1");
    EXPECT_EQ(+index, 4);
    M->AxisPosX[2].Label.set("二");
    EXPECT_EQ(XName(100000, index), "二");
    BuildingModel other;
    other.ModuleLength = 91000;
    Axis(other.AxisPosX, "A", 91000);
    Axis(other.AxisPosY, "い", 0);
    Byte xi = 0, yi = 0;
    std::string xn, yn;
    EXPECT_TRUE(GridAddressName(other, {91000, 0}, xi, yi, xn, 10, yn, 10));
    EXPECT_EQ(xn, "A");
    EXPECT_EQ(XName(100000, index), "二");
    M->AxisPosX = other.AxisPosX;
    EXPECT_EQ(XName(91000, index), "A");
    EXPECT_EQ(+index, 1);
    M->AxisPosX.Data()[0].Coord = 0;
    EXPECT_EQ(XName(91000, index), "又A") << "the axis at 0 now, the point beyond it";
    EXPECT_EQ(+index, 2);
}

// A whole-house command holds the settings files: inside the hold the names
// come from the files as first read, except that a rewrite by the program's
// own settings writer is seen at once; after the hold any rewrite is seen.
TEST_F(GridNames, SettingsReadOnceInsideAHold) {
    DataWork("X方向名称", "外");
    Byte index = 0;
    const std::string path = gDataDir + "/DataWork.ini";
    {
        const TSettingsFilesHeld held;
        EXPECT_EQ(XName(-20000, index), "外");
        SaveFileBytes(path, "[名称]\r\nX方向名称=遠\r\n");
        EXPECT_EQ(XName(-20000, index), "外") << "a file rewritten by other means is not read again";
        DataWork("X方向名称", "端");
        EXPECT_EQ(XName(-20000, index), "端") << "the settings writer's change is seen at once";
        SaveFileBytes(path, "[名称]\r\nX方向名称=遠\r\n");
        EXPECT_EQ(XName(-20000, index), "端");
    }
    EXPECT_EQ(XName(-20000, index), "遠");
}

namespace {

// The names as a plain scan over every axis gives them, for the settings
// the test writes: judgement distance 5000, module 91000, mark before.
struct TPlainRules {
    bool Backward = false;
    int TextRule = 0;
    std::string Outside = "外";
};

void PlainName(const TRecordTable<TAxisPosRec>& axes, double x, const TPlainRules& r, Byte& index,
               std::string& name) {
    constexpr double eps = 1e-4, judge = 5000, half = 45500;
    const int32_t count = axes.Count();
    name.clear();
    double best = judge;
    for (int32_t i = 1; i <= count; ++i) {
        if (axes[i].NoNaming != 0) continue;
        const double d = std::fabs(x - axes[i].Coord);
        if (LessEps(d, best, eps)) {
            best = d;
            name = axes[i].Label.str();
            index = static_cast<Byte>(2 * (r.Backward ? count - i + 1 : i) - 1);
        }
    }
    if (!name.empty()) return;
    best = 2147483647.0;
    for (int32_t i = 1; i <= count; ++i) {
        const TAxisPosRec& a = axes[i];
        if (a.NoNaming != 0) continue;
        const double d = std::fabs(x - a.Coord);
        if (!(LessEps(d, best, eps) || (r.Backward && EqualEps(d, best, eps)))) continue;
        best = d;
        std::string label = a.Label.str();
        bool outside = false;
        if (r.Backward) {
            if (i < count && GreaterEps(x, a.Coord, eps)) label = axes[i + 1].Label.str();
            outside = i == count && GreaterEps(x, a.Coord, eps);
            index = static_cast<Byte>(2 * (count - i + 1));
        } else {
            index = static_cast<Byte>(2 * i);
            if (LessEps(x, a.Coord, eps)) {
                if (i == 1) outside = true;
                else label = axes[i - 1].Label.str();
            }
        }
        if (outside) {
            name = r.Outside;
            continue;
        }
        if (r.TextRule == 1) continue;
        std::string mark = "又";
        if (r.TextRule == 2) {
            const double m = LessEps(d, half, eps) ? half - FloatModTol(d, half, 1e-7) : FloatModTol(d, half, 1e-7);
            mark = m < judge ? "又" : "＊";
        }
        name = mark + label;
    }
}

// The table as the rules read it: its axes by rising coordinate, those at
// one coordinate in record order.
TRecordTable<TAxisPosRec> ByPlace(const TRecordTable<TAxisPosRec>& axes) {
    std::vector<TAxisPosRec> v;
    for (int32_t i = 1; i <= axes.Count(); ++i) v.push_back(axes[i]);
    std::stable_sort(v.begin(), v.end(), [](const TAxisPosRec& a, const TAxisPosRec& b) { return a.Coord < b.Coord; });
    TRecordTable<TAxisPosRec> out;
    for (const TAxisPosRec& a : v) out[out.Append()] = a;
    return out;
}

}  // namespace

// Axis records in another order than their place (another program wrote
// them last first): a position is named by its neighbours on the plan and
// counted by place, as the rising table names it.
TEST_F(GridNames, NamesGoByPlaceWhateverTheRecordOrder) {
    DataWork("X方向名称", "外");
    M->AxisPosX.Clear();
    Axis(M->AxisPosX, "3", 182000);
    Axis(M->AxisPosX, "1", 0);
    Axis(M->AxisPosX, "2", 91000);
    const struct {
        double x;
        const char* name;
        int index;
    } cases[] = {
        {91003, "2", 3}, {100000, "又2", 4}, {150000, "又2", 6}, {-20000, "外", 2}, {0, "1", 1}, {182000, "3", 5},
        {190000, "又3", 6},
    };
    for (const bool backward : {false, true}) {
        DataWork("X方向割付", backward ? "1" : "0");
        for (const auto& c : cases) {
            Byte index = 0;
            const std::string name = XName(c.x, index);
            if (!backward) {
                EXPECT_EQ(name, c.name) << c.x;
                EXPECT_EQ(+index, c.index) << c.x;
            }
            // Counted from the last axis on the plan: x = 100000 lies
            // between 2 and 3 and takes 3's label, the index of 2 counted
            // from the right (2 x 2).
            if (backward && c.x == 100000) {
                EXPECT_EQ(name, "又3");
                EXPECT_EQ(+index, 4);
            }
        }
    }
}

// Random axis tables, ordered and not, with near ties, flagged axes and
// points on, between, beside and outside the axes: the names and indexes
// are those of the plain scan over every axis by place, for each counting direction
// and text rule, and after the table changes under the same model.
TEST_F(GridNames, NamesMatchThePlainScanOverEveryAxis) {
    std::mt19937 rng(11);
    const double gaps[] = {1, 4000, 5000, 10000, 45500, 91000};
    for (int rule = 0; rule < 6; ++rule) {
        TPlainRules r;
        r.Backward = rule >= 3;
        r.TextRule = rule % 3;
        DataWork("X方向名称", "外");
        DataWork("X方向割付", r.Backward ? "1" : "0");
        Banzuke("文字ﾙｰﾙ", std::to_string(r.TextRule).c_str());
        const TSettingsFilesHeld held;
        for (int round = 0; round < 40; ++round) {
            // Rising axes; every third table in no order, every fifth with
            // two axes closer than the tolerance.
            M->AxisPosX.Clear();
            const int n = 1 + static_cast<int>(rng() % 12);
            double c = -30000;
            for (int i = 0; i < n; ++i) {
                if (round % 3 == 0)
                    c = static_cast<double>(static_cast<int>(rng() % 9) - 4) * 45500.0;
                else
                    c += round % 5 == 0 && i == n / 2 ? 0.00005 : gaps[rng() % std::size(gaps)];
                Axis(M->AxisPosX, std::to_string(i + 1).c_str(), c);
                if (rng() % 7 == 0) M->AxisPosX[M->AxisPosX.Count()].NoNaming = 1;
            }
            std::vector<double> xs = {-1e7, 1e7};
            for (int32_t i = 1; i <= M->AxisPosX.Count(); ++i)
                for (double o : {-45500.0, -5000.0, -4999.99995, -2000.5, -1.0, -0.00005, 0.0, 0.00005, 0.5, 3000.0,
                                 5000.0, 22750.0})
                    xs.push_back(M->AxisPosX[i].Coord + o);
            for (double x : xs) {
                Byte index = 77, want = 77;
                std::string expected;
                PlainName(ByPlace(M->AxisPosX), x, r, want, expected);
                EXPECT_EQ(XName(x, index), expected) << "round " << round << " rule " << rule << " x " << x;
                EXPECT_EQ(+index, +want) << "round " << round << " rule " << rule << " x " << x;
            }
        }
    }
}
