/*
 * Drives the grid axis dialog's model without a window: SetMode fills the X and Y directions from
 * an environment file or from the project's axes, edits change names, spans and counts, and Apply
 * writes the result to the building model. The dialog works with millimetre texts while the model
 * holds hundredths of a millimetre, so a span of "910" is stored as 91000. Apply may ask through
 * the scripted dialogs whether existing elevation views are to be deleted, so answers are queued
 * before the call. Tests that reach Apply hold a TScopedModel, since the axes go to the program's
 * model.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "core/shapes/dimension_lines.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "dialogs/grid_axis_dialog_model.h"
#include "model/tables/building_model.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scratch_folder.h"

namespace grid_axis_dialog_model_test {

namespace {

using M = TGridAxisDialogModel;

// An axis reduced to what the tests compare. The coordinates are compared exactly, which works
// because the expected ones are whole numbers that a double holds without rounding.
struct TAxis {
    std::string name;
    double coord;
    bool operator==(const TAxis&) const = default;
};

// Record tables count from 1, so the loop runs up to and including Count(); the vector returned
// counts from 0.
std::vector<TAxis> Axes(const TRecordTable<TAxisPosRec>& t) {
    std::vector<TAxis> v;
    for (int i = 1; i <= t.Count(); ++i) {
        TAxisPosRec r = t[i];
        v.push_back({r.Label.str(), r.Coord});
    }
    return v;
}

std::vector<std::string> Names(const TGridAxisDirection& a) { return a.Names; }

// An environment file's [共通] from "key=value" lines.
std::unique_ptr<TMemIniFile> EnvIni(std::initializer_list<const char*> lines) {
    auto ini = std::make_unique<TMemIniFile>("");
    for (const char* l : lines) {
        std::string s = l;
        // Cut at the first equals sign, so a value may contain another.
        size_t eq = s.find('=');
        ini->WriteString("共通", s.substr(0, eq), s.substr(eq + 1));
    }
    return ini;
}

// The folder is declared before the path because members are initialised in that order and the
// path is read from the folder.
struct TTempFolder {
    TScratchFolder folder;
    std::string path = folder.Dir();
};

}  // namespace

// Input mode and an OK without edits, so the axes come straight from the environment and the
// module. With no keys set, each direction gets two unnamed axes one module apart.
TEST(GridAxisDialogModel, NewProjectAxesFromTheEnvironmentFile) {
    // The coordinates start at the base and grow by the module: base 455 mm is 45500, and with
    // 91000 per span four axes stand at 45500, 136500, 227500 and 318500. In the button tags the
    // hundreds digit reverses the order, the tens digit is 1 for Y, and the last digit picks the
    // naming, so 103 is X, reversed, kana. Reversed naming gives the start value to the last axis:
    // kana from index 2 over three axes reads ほ, に, は.
    struct Case {
        const char* what;
        std::vector<const char*> env;
        double module;
        std::vector<TAxis> x, y;
    } cases[] = {
        {"defaults", {}, 91000, {{"", 0}, {"", 91000}}, {{"", 0}, {"", 91000}}},
        {"module 1000 mm", {}, 100000, {{"", 0}, {"", 100000}}, {{"", 0}, {"", 100000}}},
        {"X0～ on four X axes, base 455",
         {"X方向本数=4", "X方向ボタン=0", "X方向基点=455"},
         91000,
         {{"X0", 45500}, {"X1", 136500}, {"X2", 227500}, {"X3", 318500}},
         {{"", 0}, {"", 91000}}},
        {"～X0 with span copy",
         {"X方向本数=4", "X方向ボタン=100", "X方向スパン=1"},
         91000,
         {{"X3", 0}, {"X2", 91000}, {"X1", 182000}, {"X0", 273000}},
         {{"", 0}, {"", 91000}}},
        {"Y: 1～ from 5, い～ reversed from index 2 on X",
         {"Y方向本数=3", "Y方向ボタン=11", "Y方向開始数字=5", "Y方向スパン=1", "X方向本数=3", "X方向ボタン=103",
          "X方向開始和字=2", "X方向スパン=1"},
         91000,
         {{"ほ", 0}, {"に", 91000}, {"は", 182000}},
         {{"5", 0}, {"6", 91000}, {"7", 182000}}},
        {"一～ from 0: the first axis has no name",
         {"Y方向ボタン=14"},
         91000,
         {{"", 0}, {"", 91000}},
         {{"", 0}, {"一", 91000}}},
        {"bad count and an unknown button give the defaults",
         {"X方向本数=三本", "X方向ボタン=7", "Y方向本数=1"},
         91000,
         {{"", 0}, {"", 91000}},
         {{"", 0}, {"", 91000}}},
        {"a Y tag on the X key presses nothing",
         {"X方向ボタン=12"},
         91000,
         {{"", 0}, {"", 91000}},
         {{"", 0}, {"", 91000}}},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so axes from the case before cannot stand in the
        // comparison.
        TScopedModel model;
        auto ini = std::make_unique<TMemIniFile>("");
        for (const char* l : c.env) {
            std::string s = l;
            ini->WriteString("共通", s.substr(0, s.find('=')), s.substr(s.find('=') + 1));
        }
        M dlg(c.module);
        dlg.SetMode(M::gmInput, *ini, TDataWorkNaming{});
        ASSERT_TRUE(dlg.Apply(nullptr, "")) << c.what;
        EXPECT_EQ(Axes(model->AxisPosX), c.x) << c.what;
        EXPECT_EQ(Axes(model->AxisPosY), c.y) << c.what;
    }
}

TEST(GridAxisDialogModel, AxesTheFileAddsStartAtTheModuleSpan) {
    auto ini = EnvIni({"Y方向本数=4", "Y方向基点=100"});
    M dlg(100000);
    dlg.SetMode(M::gmInput, *ini, TDataWorkNaming{});
    // Entry i is the distance from axis i-1 to axis i, so the first entry stays empty and four
    // axes have three spans. The total is 3 × 1000 = 3000, and the end adds the base of 100 to
    // give 3100.
    EXPECT_EQ(dlg.Y.Spans, (std::vector<std::string>{"", "1000", "1000", "1000"}));
    EXPECT_EQ(dlg.Y.Total, "3000");
    EXPECT_EQ(dlg.Y.End, "3100");
    EXPECT_EQ(dlg.X.Spans, (std::vector<std::string>{"", "1000"}));
    // Rows added in the dialog itself start empty for the designer to type.
    dlg.SetCountByArrow(M::dirY, 5);
    EXPECT_EQ(dlg.Y.Spans.back(), "");
    // The new empty span adds nothing to the total.
    EXPECT_EQ(dlg.Y.Total, "3000");
}

// The copied span fills every row after the first: 4 × 1820 = 7280 for the total, and 7380 at the
// end with the base of 100.
TEST(GridAxisDialogModel, SpanCopyTotalsAndTheBase) {
    M dlg(91000);
    TGridAxisDirection& x = dlg.X;
    dlg.SetCountByArrow(M::dirX, 5);
    x.Spans[1] = "1820";
    dlg.BaseChanged(M::dirX, "100");
    // Switching the copy on fills the spans at once from the first one, Spans[1]. It stays on, so
    // rows added later are filled as well.
    dlg.SetSpanCopy(M::dirX, true);
    EXPECT_EQ(x.Spans, (std::vector<std::string>{"", "1820", "1820", "1820", "1820"}));
    EXPECT_EQ(x.Total, "7280");
    EXPECT_EQ(x.End, "7380");
    dlg.SetCountByArrow(M::dirX, 301);
    // The arrow cannot go past 300 axes; a request for 301 stops there.
    EXPECT_EQ(x.Count, 300);
    EXPECT_EQ(x.Spans[299], "1820");  // re-applied span copy
    // Leaving the count field reads the leading number and drops its fraction, so "3.9本" becomes
    // 3, and the field text is rewritten to match the count in use.
    x.CountText = "3.9本";
    dlg.CountEditExit(M::dirX);
    EXPECT_EQ(x.Count, 3);
    EXPECT_EQ(x.CountText, "3");
}

// Buttons 0 to 4 name forwards and 5 to 9 are the same namings reversed. Letters run A to Z as 0
// to 25 and a to z as 26 to 51, then start over with a mark: from 50 the names are y, z, A', B'.
// Reversed from 25 over three axes, the last axis gets 25 (Z) and the first gets 27 (b).
TEST(GridAxisDialogModel, NamingSequences) {
    struct Case {
        int button, count;
        const char* start;  // start number text, or the letter / kana index
        std::vector<std::string> names;
    } cases[] = {
        {0, 4, "0", {"X0", "X1", "X2", "X3"}},
        {5, 4, "0", {"X3", "X2", "X1", "X0"}},
        {1, 3, "0", {"0", "1", "2"}},
        {4, 3, "0", {"", "一", "二"}},
        {2, 4, "50", {"y", "z", "A'", "B'"}},
        {7, 3, "25", {"b", "a", "Z"}},
        {3, 3, "47", {"ん", "A", "B"}},
    };
    for (const Case& c : cases) {
        M dlg;
        dlg.SetCountByArrow(M::dirX, c.count);
        // The remainder drops the direction, so buttons 2 and 7 both take a start letter, and 3
        // and 8 a start kana.
        int kind = c.button % 5;
        if (kind == 2) dlg.SetStartLetter(M::dirX, std::stoi(c.start));
        else if (kind == 3) dlg.SetStartKana(M::dirX, std::stoi(c.start));
        else dlg.SetStartNumber(M::dirX, c.start);
        dlg.ClickNamingButton(M::dirX, c.button, true);
        EXPECT_EQ(Names(dlg.X), c.names) << c.button;
    }
    // い～ over 75 axes: Z on axis 74, い' on axis 75.
    M dlg;
    // The kana sequence has 48 kana at 0 to 47, then A to Z at 48 to 73, so it repeats after 74
    // names. Axis 75 has index 74 and starts the second round.
    dlg.SetCountByArrow(M::dirY, 75);
    dlg.ClickNamingButton(M::dirY, 3, true);
    EXPECT_EQ(dlg.Y.Names[73], "Z");
    EXPECT_EQ(dlg.Y.Names[74], "い'");
    // The remembered naming follows the start values, also after release.
    dlg.ClickNamingButton(M::dirY, 3, false);
    dlg.SetStartKana(M::dirY, 1);
    EXPECT_EQ(dlg.Y.Names[0], "ろ");
    dlg.SetStartNumber(M::dirY, "9");  // kana naming: numbers do not rename
    EXPECT_EQ(dlg.Y.Names[0], "ろ");
    // The released button reads as not pressed although its naming still answers to changes of the
    // start value.
    EXPECT_EQ(dlg.ButtonDownNumber(M::dirY), -1);
}

// A one is not written before 十, 百 or 千, and a zero place is skipped, so 110 is 百十 and 2305 goes
// from the hundreds straight to the five. Zero gives an empty text, which is why an axis numbered
// from 0 in kanji has no name.
TEST(GridAxisDialogModel, KanjiNumerals) {
    struct Case {
        int v;
        const char* text;
    } cases[] = {{0, ""},       {1, "一"},   {10, "十"},   {11, "十一"},  {20, "二十"},
                 {25, "二十五"}, {101, "百一"}, {110, "百十"}, {1000, "千"}, {1234, "千二百三十四"},
                 {2305, "二千三百五"}};
    for (const Case& c : cases) EXPECT_EQ(M::KanjiNumeral(c.v), c.text) << c.v;
}

// Grid rows count from 1 and the arrays from 0, so row 2 edits Spans[1] and Names[1].
TEST(GridAxisDialogModel, GridKeysAndInsertion) {
    M dlg;
    TGridAxisDirection& y = dlg.Y;
    dlg.SetCountByArrow(M::dirY, 3);
    y.Names[0] = "い";
    y.Spans[1] = "1,820.50";
    // Enter tidies the typed span: the thousands comma and the trailing zero go. The cursor moves
    // from the span to the name in the same row.
    M::TCell c = dlg.GridEnter(M::dirY, 2, M::colSpan);
    EXPECT_EQ(y.Spans[1], "1820.5");
    EXPECT_EQ(y.Names[1], "い");  // the empty name takes the one above
    EXPECT_EQ(c.Row, 2);
    EXPECT_EQ(c.Col, M::colName);
    // Enter on a name goes on to the next row, whose empty span takes the value above it. That
    // makes two spans of 1820.5, a total of 3641.
    c = dlg.GridEnter(M::dirY, 2, M::colName);
    EXPECT_EQ(y.Spans[2], "1820.5");
    EXPECT_EQ(c.Row, 3);
    // There is no row after the last one, so Enter asks for the focus to leave the grid.
    EXPECT_TRUE(dlg.GridEnter(M::dirY, 3, M::colName).FocusNext);
    EXPECT_EQ(y.Total, "3641");
    // The first axis has no axis before it, so its span cell cannot be entered.
    EXPECT_FALSE(dlg.SelectCell(M::dirY, 1, M::colSpan));
    // With the second argument true the same letter passes; with false only keys that belong in a
    // number do.
    EXPECT_FALSE(M::SpanKeyAllowed('a', false));
    EXPECT_TRUE(M::SpanKeyAllowed('a', true));
    EXPECT_TRUE(M::SpanKeyAllowed('7', false));

    y.Names = {"い", "ろ", "は"};
    y.Spans = {"", "100", "200"};
    // The new span is empty and the later one moves down, but the names stay on their rows and the
    // added axis gets an empty name at the end.
    ASSERT_TRUE(dlg.InsertRow(M::dirY, 3));  // only the spans move
    EXPECT_EQ(y.Spans, (std::vector<std::string>{"", "100", "", "200"}));
    EXPECT_EQ(y.Names, (std::vector<std::string>{"い", "ろ", "は", ""}));
    ASSERT_TRUE(dlg.InsertRow(M::dirY, 1));  // spans and names move
    EXPECT_EQ(y.Spans, (std::vector<std::string>{"", "", "100", "", "200"}));
    EXPECT_EQ(y.Names, (std::vector<std::string>{"", "い", "ろ", "は", ""}));
    EXPECT_EQ(y.CountText, "5");

    ScriptedDialogs().Reset();
    // Row 0 stands for no selected row: the call reports it and leaves the count alone.
    EXPECT_FALSE(dlg.InsertRow(M::dirY, 0));
    EXPECT_EQ(ScriptedDialogs().LastText(), "挿入する行を選択して下さい");
    EXPECT_EQ(y.Count, 5);
}

TEST(GridAxisDialogModel, OkKeepsOtherAxesAndChecksTheElevationViews) {
    // Stands in for the elevation views: it claims that views exist, which makes Apply compare the
    // axes, and it counts deletions without touching the model.
    struct TViews : TGridAxisElevationViews {
        int deleted = 0;
        bool Empty() const override { return false; }
        void DeleteAll(BuildingModel&) override { ++deleted; }
    } views;
    TScopedModel model;
    auto add = [](TRecordTable<TAxisPosRec>& t, const char* name, double coord, Byte flag) {
        TAxisPosRec r{};
        r.Label.set(name);
        r.Coord = coord;
        r.NoNaming = flag;
        t.Append(r);
    };
    add(model->AxisPosX, "X0", 0, 0);
    // A flagged axis is left out of the dialog, which shows only X0 and X1, but OK has to keep it
    // in the project.
    add(model->AxisPosX, "補助", 50000, 2);
    add(model->AxisPosX, "X1", 91000, 0);
    add(model->AxisPosY, "Y0", 0, 0);
    add(model->AxisPosY, "Y1", 182000, 0);

    // Edit mode reads the project's axes; OK without change keeps the views.
    TDataWorkNaming naming;
    naming.XButtonDown = 1;
    M dlg;
    // Edit mode then replaces the five axes asked for here with the project's own, so the count
    // below is 2.
    dlg.SetMode(M::gmInput, *EnvIni({"X方向本数=5"}), naming);
    dlg.SetMode(M::gmEdit, *EnvIni({}), naming);
    EXPECT_EQ(dlg.X.Count, 2);
    EXPECT_EQ(dlg.Y.Spans[1], "1820");
    EXPECT_EQ(dlg.X.Names, (std::vector<std::string>{"X0", "X1"}));
    ScriptedDialogs().Reset();
    ASSERT_TRUE(dlg.Apply(&views, ""));
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    // The flagged axis is written back first and the dialog's axes after it. The changed order
    // alone does not raise the question about the views.
    EXPECT_EQ(Axes(model->AxisPosX), (std::vector<TAxis>{{"補助", 50000}, {"X0", 0}, {"X1", 91000}}));

    // A changed name no longer fits: asked, and No keeps the views.
    dlg.X.Names[1] = "ＸＸＸＸＸ１";  // 12 bytes, cut to 10
    // The answer only decides about the views. After No the axes are still written, here with the
    // shortened name.
    ScriptedDialogs().QueueAnswer(mrNo);
    ASSERT_TRUE(dlg.Apply(&views, ""));
    EXPECT_EQ(ScriptedDialogs().LastText(), "既存の立面図データと整合しません。\r立面図データを消去しますか？");
    EXPECT_EQ(views.deleted, 0);
    // Index 2, because the kept axis stands at 0 and X0 at 1. Each of the five full-width letters
    // left takes two bytes.
    EXPECT_EQ(Axes(model->AxisPosX)[2].name, "ＸＸＸＸＸ");
    dlg.X.Spans[1] = "1000";
    ScriptedDialogs().QueueAnswer(mrYes);
    ASSERT_TRUE(dlg.Apply(&views, ""));
    EXPECT_EQ(views.deleted, 1);
    // Still three after several OKs: the kept axis is neither lost nor added again.
    EXPECT_EQ(model->AxisPosX.Count(), 3);
}

// The plan's section marks are the views: Yes takes every mark with the
// elevation dimension lines drawn on it; a plan dimension line stays.
TEST(GridAxisDialogModel, YesTakesTheSectionMarksWithTheirDimensionLines) {
    TScopedModel model;
    for (TRecordTable<TAxisPosRec>* t : {&model->AxisPosX, &model->AxisPosY})
        for (double c : {0.0, 91000.0}) {
            TAxisPosRec r{};
            r.Coord = c;
            t->Append(r);
        }
    TList_TDanmen& marks = *PlanCoreLists().Danmen;
    TList_Dimensions& dims = *PlanCoreLists().Dimensions;
    // These lists belong to the program and not to the scoped model, so they are emptied before
    // use, and the dimension line left over is cleared at the end.
    marks.Clear();
    dims.Clear();
    TSectionMarkViews views;
    EXPECT_TRUE(views.Empty());
    for (double x : {0.0, 91000.0}) {
        auto mark = TDanmen::CreateWith(0, 0, "X", x, 0, x, 100000, 0, 0);
        marks.Add(mark);
    }
    ASSERT_EQ(marks.Count(), 2);
    EXPECT_FALSE(views.Empty());
    for (int i = 0; i < 2; ++i) {
        TDimensionInit d;
        d.Kind = kDimensionKindElevation;
        // An elevation dimension line belongs to a section mark through the mark's ID. Deleting
        // the marks finds their lines by it.
        d.CmdInt = marks.GetItem(i)->ID;
        d.Text = "立面";
        dims.Add(d);
    }
    // Left at its default kind and tied to no mark, so it has to survive the deletion.
    TDimensionInit plan;
    plan.Text = "平面";
    dims.Add(plan);

    M dlg;
    dlg.SetMode(M::gmInput, *EnvIni({}), TDataWorkNaming{});
    dlg.SetMode(M::gmEdit, *EnvIni({}), TDataWorkNaming{});
    dlg.X.Spans[1] = "1820";  // the views no longer fit
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrNo);
    ASSERT_TRUE(dlg.Apply(&views, ""));
    EXPECT_EQ(marks.Count(), 2);
    EXPECT_EQ(dims.Count(), 3);
    // The OK after No has already stored 1820 mm, so going back to 910 is again a change and the
    // question comes a second time.
    dlg.X.Spans[1] = "910";
    ScriptedDialogs().QueueAnswer(mrYes);
    ASSERT_TRUE(dlg.Apply(&views, ""));
    EXPECT_EQ(ScriptedDialogs().LastText(), "既存の立面図データと整合しません。\r立面図データを消去しますか？");
    EXPECT_EQ(marks.Count(), 0);
    // Three lines less the two that belonged to marks.
    ASSERT_EQ(dims.Count(), 1);
    EXPECT_EQ(dims.GetItem(0)->Text, "平面");
    EXPECT_TRUE(views.Empty());
    dims.Clear();
}

TEST(GridAxisDialogModel, OkStoresTheNamingSettings) {
    TTempFolder dir;
    TScopedModel model;
    M dlg;
    // Tag 112 means reversed, Y, letters. Letter index 3 is D, given to the last of the two axes,
    // so the names read E and D.
    dlg.SetMode(M::gmInput, *EnvIni({"Y方向ボタン=112", "Y方向開始英字=3", "X方向スパン=1", "X方向端部名称=終"}),
                TDataWorkNaming{});
    ASSERT_TRUE(dlg.Apply(nullptr, dir.path));
    TDataWorkFile w;
    w.Read(dir.path);
    // A pressed button is stored as a number, here 8, and -1 stands for a direction without one,
    // as X shows below.
    EXPECT_EQ(w.Naming.YButtonDown, 8);
    EXPECT_EQ(w.Naming.YAllocation, 1);
    EXPECT_EQ(w.Naming.YStartLetter, "3");
    EXPECT_EQ(w.Naming.XSpanDown, 1);
    EXPECT_EQ(w.Naming.YSpanDown, 0);
    EXPECT_EQ(w.Naming.XButtonDown, -1);
    EXPECT_EQ(w.Naming.XName, "終");
    EXPECT_EQ(Axes(model->AxisPosY), (std::vector<TAxis>{{"E", 0}, {"D", 91000}}));

    // Edit mode restores them.
    M again;
    again.SetMode(M::gmInput, *EnvIni({}), w.Naming);
    again.SetMode(M::gmEdit, *EnvIni({}), w.Naming);
    // The button, start letter, span copy and end name come from the stored settings alone, since
    // this environment file has no keys.
    EXPECT_EQ(again.ButtonDownNumber(M::dirY), 8);
    EXPECT_EQ(again.Y.StartLetter, 3);
    EXPECT_TRUE(again.X.SpanCopy);
    EXPECT_EQ(again.X.EndName, "終");
}

}  // namespace grid_axis_dialog_model_test
