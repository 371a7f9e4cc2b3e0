/*
 * Gives drawing code range-checked access to the pattern items and loads the settings of a pass
 * from disk. ReadDrawPassSettings starts from fresh defaults, tests for the debug marker and takes
 * the wall face table from ReadWallFaceDefaults. The globals for scale and monochrome output are
 * defined here too.
 */
#include "drawing/params/draw_params.h"

#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/access/generated_regions.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"
#include "platform/files.h"

int32_t gDrawScale = 10000;
Byte gMonochrome = 0;

BuildingModel& DrawnBuilding(const TDrawParam& DrawParam) { return *DrawParam.Building; }

bool DrawsDerivedRows(const TDrawParam& DrawParam) { return DrawParam.ReportFigure || GeneratedOfThisPlan(); }

const TDrawPtnParam& DrawItem(const TDrawParam& DrawParam, int32_t Item) {
    // Tested while still signed: after the cast to size_t, -1 would become a huge index.
    if (Item < 0 || Item >= cDrawItemCount) throw ERangeError("Range check error");
    return DrawParam.PtnData.Params[static_cast<size_t>(Item)];
}

bool DrawItemShown(const TDrawParam& DrawParam, int32_t Item) { return DrawItem(DrawParam, Item).Visible; }

void ReadDrawPassSettings(TDrawPassSettings& Settings) {
    Settings = TDrawPassSettings{};
    if (!gDebugDir.empty()) Settings.DebugNames = FileExists(gDebugDir + "Debug_Name");
    Settings.WallFaces = ReadWallFaceDefaults();
    // Set even when no data folder is known, so the -1 defaults count as read too.
    Settings.WallFacesRead = true;
}

TWallFaceDefaults ReadWallFaceDefaults() {
    TWallFaceDefaults d;
    if (gDataDir.empty()) return d;
    TDataWorkFile w;
    w.Read(gDataDir);
    const auto& k = w.Kouzou;
    d = {{{k.OuterSheathing1, k.OuterSheathing2}, {k.InnerSheathing1, k.InnerSheathing2},
          {k.MinorSheathing1, k.MinorSheathing2}},
         {{k.OuterHeight1, k.OuterHeight2}, {k.InnerHeight1, k.InnerHeight2}, {k.MinorHeight1, k.MinorHeight2}}};
    return d;
}
