// The project's joint names reach the joint labels the plan draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "core/masters/joint_code_names.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/plan/plan_sub_passes.h"
#include "editor/plan/joint_code_name_service.h"
#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/screenshots.h"

namespace {

// The label is drawn twice from one joint record: on a recording canvas to read its exact text,
// then on a bitmap canvas to see that it leaves ink.
TEST(JointCodeNameService, ProjectNameOnTheEndJointLabel) {
    const TScratchFolder scratch;
    const std::string path = scratch.File("joint-names.ini");
    {
        // Binary mode keeps the \r\n as written, and the block closes the stream so the text is on
        // disk before the reload.
        std::ofstream out(path, std::ios::binary);
        out << "[仕口名称]\r\n鎌継手オス=カマ\r\n";
    }
    TScopedOpenProjectIniSFile file(path);
    TScopedModel M;
    ReloadJointCodeNames();
    ASSERT_NE(M->JointNames, nullptr);
    // The ini renames only 鎌継手オス, so its neighbour must keep its own name; a code without a name
    // gives an empty string.
    EXPECT_EQ(M->JointNames->JointCodeName(6), "鎌継手メス");
    EXPECT_EQ(M->JointNames->JointCodeName(65), "");

    TDrawParam P;
    P.Building = &*M;
    P.Floor = 1;
    P.Scale = 10000;
    for (auto& item : P.PtnData.Params) {
        item.Visible = true;
        item.Values = {0, 1, 0, 0, 0, 0};
    }
    TColmRec c{};
    c.ID = 1;
    M->Columns.Append(c);
    TKanaRec k{};
    // Both label calls below pass this same 7.
    k.JointNo = 7;
    k.Code = 5;  // 鎌継手オス, no size letter
    k.SizeIndex = -1;
    M->Kana.Append(k);
    TRecordingCanvas C;
    TPoint2D Lead, E1, E2;
    ASSERT_TRUE(DrawEndJointLabel(C, true, 2000001, P.Scale, 0, {0, 0}, 7, 0, false, 2, 300, 0, P, Lead, E1, E2, true));
    const auto texts = C.CallsOf("TextOut");
    // A single text call means that no size letter is drawn as a separate text.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "カマ");

    // The same label on a real plan canvas: a beam end at the origin with
    // its label 300 mm out (NUPERAKU_SHOTS keeps a picture).
    TQPaintBox box(480, 240);
    box.ZoomToWorldRect(false, -60000, -50000, 140000, 50000);
    TCanvas* dc = box.Canvas();
    // White must cover the box first, because the count below takes every other colour as ink.
    dc->Brush()->SetColor(clWhite);
    dc->FillRect({0, 0, 480, 240});
    TVCLCanvas canvas(dc, &box);
    canvas.GetPen()->SetColor(clBlack);
    canvas.Line(-60000, 0, 0, 0);
    ASSERT_TRUE(DrawEndJointLabel(canvas, true, 2000001, P.Scale, 0, {0, 0}, 7, 0, false, 2, 300, 0, P, Lead, E1, E2,
                                  true));
    int inked = 0;
    // The beam line ends at x = 0, so from 20000 rightwards only the label can leave ink.
    for (int x = box.WorldToPixelX(20000); x < 480; ++x)
        for (int y = 0; y < 240; ++y) inked += dc->GetPixel(x, y) != clWhite;
    EXPECT_GT(inked, 20);
    // The ink check does not end the test when it fails, so the picture is still saved then.
    if (const std::string file = ShotFile("joint_label_kama.png"); !file.empty()) {
        TBitmap shot(480, 240);
        shot.Canvas()->CopyRect({0, 0, 480, 240}, *dc, {0, 0, 480, 240});
        shot.SaveToFile(file);
    }
}

}  // namespace
