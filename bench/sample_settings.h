#pragma once

#include <filesystem>
#include <string>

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
