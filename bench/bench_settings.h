#pragma once

// The project settings the benchmarks' houses run with.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"

// Copies the settings files of the shipped sample project (its .ini files:
// DataWork, FixID, the joint, calculation and environment settings) into
// Folder, so that a benchmark reads what a run on a real project reads. The
// sample is the one project under Data/; file names come from the file
// system.
inline void CopySampleProjectSettings(const std::string& Folder) {
    namespace fs = std::filesystem;
    for (const auto& project : fs::directory_iterator(NUPERAKU_SOURCE_DIR "/data/program/Data")) {
        if (!project.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(project.path()))
            if (f.path().extension() == ".ini")
                fs::copy_file(f.path(), fs::path(Folder) / f.path().filename(), fs::copy_options::overwrite_existing);
    }
}

// The route's settings in the project folder: the route, and for the
// allowable-stress route a heavy roof, Z = 1.0, Vo = 34 m/s, walls that
// weigh something and the rooms' use and finishes (the first entries the
// calculation page offers), without which the route refuses the rooms.
inline void WriteRouteSettings(const std::string& Folder, uint8_t Kind) {
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = Kind;
    if (Kind == cCalcKindAllowable) {
        w.Kouzou.RoofSpec = 1;
        w.Kouzou.ZoneFactorZ = 1.0;
        w.Kouzou.WindSpeedVo = 34;
        w.Kouzou.OuterFrame = 19;  // 木造の壁の軸組
        w.Kouzou.Youto = 0;        // 住宅の居室・寝室・病室
        w.Kouzou.FloorFloor = 14;  // 板張床（根太を含む）
        w.Kouzou.Ceiling = 8;      // 竿縁天井
    }
    w.Write(Folder);
}
