#include "machining/kako_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "machining/kako_record.h"

namespace {

// Each Double of the record that a writer prints, listed here from the
// record's declaration (not from the check), with the words the refusal
// names it by. NaN and +∞ put into each in turn, on an otherwise cleared
// record, are refused; a brace's cuts and a 火打ち's seats are read from the
// end values by three writers.
TEST(KakoValues, NaNOrInfinityInAnyPrintedFieldIsRefused) {
    using TSet = std::function<void(TKakoData&, double)>;
    struct Case {
        const char* field;
        const char* words;
        TSet set;
    };
    const std::vector<Case> cases = {
        {"StartPt.X", "位置", [](TKakoData& K, double v) { K.StartPt.X = v; }},
        {"EndPt2.Y", "位置", [](TKakoData& K, double v) { K.EndPt2.Y = v; }},
        {"LevelOffset", "高さ", [](TKakoData& K, double v) { K.LevelOffset = v; }},
        {"StartTop", "始端の高さ", [](TKakoData& K, double v) { K.StartTop = v; }},
        {"EndValue", "終端の値", [](TKakoData& K, double v) { K.EndValue = v; }},
        {"Width", "幅", [](TKakoData& K, double v) { K.Width = v; }},
        {"Height", "成", [](TKakoData& K, double v) { K.Height = v; }},
        {"Length", "材長", [](TKakoData& K, double v) { K.Length = v; }},
        {"StockLength", "定尺長さ", [](TKakoData& K, double v) { K.StockLength = v; }},
        {"Angle", "角度", [](TKakoData& K, double v) { K.Angle = v; }},
        {"PitchRatio", "勾配", [](TKakoData& K, double v) { K.PitchRatio = v; }},
        {"StartJoint.Real161", "始端の仕口の寸法", [](TKakoData& K, double v) { K.StartJoint.Real161 = v; }},
        {"EndJoint.Values[6]", "終端の仕口の寸法", [](TKakoData& K, double v) { K.EndJoint.Values.set(6, v); }},
        {"StartShikuEnd.CoreOffset", "始端のボルトの高さ", [](TKakoData& K, double v) { K.StartShikuEnd.CoreOffset = v; }},
        {"EndExtension", "終端の延長", [](TKakoData& K, double v) { K.EndExtension = v; }},
        {"StartHardwareDepth", "始端の金物の深さ", [](TKakoData& K, double v) { K.StartHardwareDepth = v; }},
        {"EndValues.Line.EndHoldDown", "端部の値", [](TKakoData& K, double v) { K.EndValues.Line.EndHoldDown = v; }},
        {"EndValues.BraceCut[0]", "端部の値", [](TKakoData& K, double v) { K.EndValues.BraceCut[0] = v; }},
        {"EndValues.BraceCut[4]", "端部の値", [](TKakoData& K, double v) { K.EndValues.BraceCut[4] = v; }},
        {"EndValues.Hiuchi.BraceSeatWidth", "端部の値",
         [](TKakoData& K, double v) { K.EndValues.Hiuchi.BraceSeatWidth = v; }},
        {"EndValues.Hiuchi.BraceSeatWidth2", "端部の値",
         [](TKakoData& K, double v) { K.EndValues.Hiuchi.BraceSeatWidth2 = v; }},
        {"EndValues.Hiuchi.BraceNotchOffset", "端部の値",
         [](TKakoData& K, double v) { K.EndValues.Hiuchi.BraceNotchOffset = v; }},
        {"Holes[1].Radius", "1番目の穴",
         [](TKakoData& K, double v) {
             K.HoleCount = 1;
             THoleRec h = K.Holes[1];
             h.Radius = v;
             K.Holes[1] = h;
         }},
    };
    ASSERT_EQ(NonFiniteKakoValue(*std::make_unique<TKakoData>()), "");
    for (const Case& c : cases) {
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(c.field) + (std::isnan(bad) ? " NaN" : " +inf"));
            // A fresh record: a clear keeps the end joints' values.
            const auto kako = std::make_unique<TKakoData>();
            c.set(*kako, bad);
            EXPECT_EQ(NonFiniteKakoValue(*kako), std::string(c.words) + "（" + (std::isnan(bad) ? "NaN" : "+∞") + "）");
        }
    }
}

}  // namespace
