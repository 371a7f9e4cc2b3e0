/*
 * Checks figures loaded from DXF files: their variable texts, bounds, accepted file names,
 * mirroring and copying. Loading fills Records with the drawing's entities and Children with its
 * variable texts, which then take their values from a list the caller supplies. Drawing is checked
 * on a recording canvas where the calls matter and on a real one where the pixels do.
 */
#include "core/shapes/figures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>

#include "geometry/paint_box.h"
#include "geometry/point_lists.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string Fixture(const std::string& Name) { return std::string(NUPERAKU_FIXTURES) + "/dxf/" + Name; }

class Figures : public ::testing::Test {
protected:
    // Runs before every test, so the registration has to bear being repeated in one process.
    void SetUp() override {
        RegisterFigureClasses();
        ASSERT_FALSE(fScratch.Dir().empty());
        fDir = PathFromUtf8(fScratch.Dir()) + "/";
    }
    TScratchFolder fScratch;
    std::string fDir;
};

// Keeps the order of the calls, so a comparison also checks the drawing order.
std::vector<std::string> Texts(const TRecordingCanvas& C) {
    std::vector<std::string> out;
    for (const TRecordedCall& c : C.CallsOf("TextOut")) out.push_back(c.Text);
    return out;
}

TEST_F(Figures, VariableTextsShowTheirValues) {
    TFigVar fig;
    ASSERT_TRUE(fig.LoadFromFile(Fixture("r2018_utf8.dxf")));
    ASSERT_EQ(fig.Children->Count(), 1);
    auto* v = dynamic_cast<TFigVarText*>((*fig.Children)[0]);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Name, "?図面名");
    EXPECT_EQ(v->RecordIndex, 0);
    EXPECT_EQ(v->Outline->Count(), 5);  // measured with its name shown

    TStringList vars;
    vars.Add("?図面名=平面図");
    // The figure goes on using this list: a later update writes into it, so it must outlive that
    // use.
    fig.SetVariables(&vars);
    EXPECT_EQ(v->Value, "平面図");
    TRecordingCanvas c;
    fig.DrawOn(c);
    EXPECT_EQ(Texts(c), (std::vector<std::string>{"縮尺 1/100", "平面図"}));
    EXPECT_EQ(c.CallsOf("TextOut")[1].FontColor, clBlack);
    EXPECT_EQ(c.Count("Line"), 1);

    // A changed value goes back into the caller's list.
    v->SetValue("立面図");
    // SetValue alone changes only the text object; this call carries the value into the list.
    fig.UpdateVariableText(*v);
    EXPECT_EQ(vars.Values("?図面名"), "立面図");

    TStringList none;
    fig.SetVariables(&none);
    EXPECT_EQ(v->Value, "");
    c.Clear();
    // A text with an empty value is not drawn on this canvas, not even by its name, so one TextOut
    // remains.
    fig.DrawOn(c);
    EXPECT_EQ(Texts(c), (std::vector<std::string>{"縮尺 1/100"}));

    fig.Unload();
    EXPECT_EQ(fig.Children->Count(), 0);
    EXPECT_EQ(fig.Records->Count(), 0);
}

TEST_F(Figures, GreyNamesOnTheDeviceCanvasUnlessHidden) {
    TFigVar fig;
    ASSERT_TRUE(fig.LoadFromFile(Fixture("r2018_utf8.dxf")));
    TQPaintBox box(200, 200);
    box.ZoomToWorldRect(false, -5, -10, 35, 10);
    // Silver is the colour of a variable's name standing in for its value, so counting these
    // pixels tells whether names were drawn.
    auto silverPixels = [&]() {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (box.Canvas()->GetPixel(x, y) == clSilver) ++n;
        return n;
    };
    // Paints the area white first, or silver pixels from the previous drawing would be counted
    // again.
    auto drawFresh = [&](bool hide) {
        box.Canvas()->Brush()->SetStyle(bsSolid);
        box.Canvas()->Brush()->SetColor(clWhite);
        box.Canvas()->FillRect({0, 0, 200, 200});
        fig.Draw(*box.Canvas(), box, hide);
    };
    drawFresh(false);
    EXPECT_GT(silverPixels(), 0);
    drawFresh(true);
    EXPECT_EQ(silverPixels(), 0);
}

TEST_F(Figures, BoundsFollowPositionScaleAndBox) {
    TFigCadrec fig;
    TRect2D r;
    fig.SetX(1000);
    fig.SetY(2000);
    fig.GetBounds(r);
    EXPECT_EQ(r.X1, 1000);
    EXPECT_EQ(r.X2, 1000);
    // The box is divided by the scale: 10 / 0.01 = 1000 and 5 / 0.01 = 500, which gives right and
    // top edges of 1000 + 1000 = 2000 and 2000 + 500 = 2500.
    fig.SetScale(0.01);
    fig.Box = {0, 0, 10, 5};
    fig.GetBounds(r);
    EXPECT_DOUBLE_EQ(r.X1, 1000);
    EXPECT_DOUBLE_EQ(r.Y1, 2000);
    EXPECT_DOUBLE_EQ(r.X2, 2000);
    EXPECT_DOUBLE_EQ(r.Y2, 2500);
    fig.Box = {3, 0, 3, 5};  // on one vertical line
    fig.GetBounds(r);
    EXPECT_EQ(r.X1, r.X2);
    EXPECT_EQ(r.Y1, 2000);
}

TEST_F(Figures, OnlyDxfExtensionsAreRead) {
    std::string upper = fDir + "図面.DXF", other = fDir + "図面.txt";
    ASSERT_TRUE(CopyFile(Fixture("r12_entities.dxf"), upper, false));
    ASSERT_TRUE(CopyFile(Fixture("r12_entities.dxf"), other, false));
    TFigCadrec fig;
    EXPECT_TRUE(fig.LoadFromFile(upper));
    EXPECT_EQ(fig.Records->Count(), 15);
    EXPECT_LT(fig.Box.MinX, fig.Box.MaxX);
    // A refused file still clears the earlier drawing and resets the box to its empty state, while
    // FileName takes the refused name.
    EXPECT_FALSE(fig.LoadFromFile(other));
    EXPECT_EQ(fig.Records->Count(), 0);
    EXPECT_EQ(fig.Box.MinX, 2147483647.0);
    EXPECT_EQ(fig.FileName, other);
    EXPECT_FALSE(fig.LoadFromFile(fDir + "missing.dxf"));
}

TEST_F(Figures, AngleChangesRemeasureAndCopiesKeepRecords) {
    TFigVar fig;
    ASSERT_TRUE(fig.LoadFromFile(Fixture("r12_entities.dxf")));
    EXPECT_EQ(fig.Children->Count(), 0);
    TCadBox before = fig.Box;
    // Mirroring swaps the ends as well as the signs: a box from 2 to 10 becomes -10 to -2.
    fig.SetMirrorX(true);
    EXPECT_NEAR(fig.Box.MinX, -before.MaxX, 1e-9);
    EXPECT_NEAR(fig.Box.MaxX, -before.MinX, 1e-9);

    ASSERT_TRUE(fig.LoadFromFile(Fixture("r2018_utf8.dxf")));
    EXPECT_EQ(fig.Children->Count(), 1);
    // CreateSame gives an object of the same class that the caller owns; Assign then fills it and
    // FixUp completes it.
    std::unique_ptr<TCustomData> copy(fig.CreateSame());
    copy->Assign(fig);
    copy->FixUp();
    auto* c = dynamic_cast<TFigVar*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Records->Count(), 3);
    EXPECT_EQ(c->Children->Count(), 1);
    EXPECT_EQ((*c->Children)[0]->Name, "?図面名");
}

}  // namespace
