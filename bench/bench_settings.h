#pragma once

// The project settings the benchmarks' houses run with.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"
#include "tests/support/calc_page_codes.h"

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
// allowable-stress route a heavy roof, Z = 1.0, Vo = 34 m/s and every load
// code the first entry the calculation page offers, without which the route
// refuses what it would weigh as nothing.
inline void WriteRouteSettings(const std::string& Folder, uint8_t Kind) {
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = Kind;
    if (Kind == cCalcKindAllowable) {
        w.Kouzou.RoofSpec = 1;
        w.Kouzou.ZoneFactorZ = 1.0;
        w.Kouzou.WindSpeedVo = 34;
        ChooseFirstLoadCodes(w.Kouzou);
    }
    w.Write(Folder);
}
