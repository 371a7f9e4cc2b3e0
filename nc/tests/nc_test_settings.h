#pragma once

#include <memory>
#include <string>

#include "core/nc_settings.h"
#include "platform/string_list.h"

// NC settings with their masters, joints and machine files in Folder (the
// joints list written empty), of NC kind Kind; Maker empty: no maker set.
inline std::unique_ptr<TNCSet> NcTestSettings(const std::string& Folder, int Kind, const std::string& Maker = {}) {
    TStringList empty;
    empty.Add(";");
    empty.SaveToFile(Folder + "joints.ini");
    auto s = std::make_unique<TNCSet>(Folder + "Master", Folder + "joints.ini", Folder + "machine.ini");
    s->NcKind = Kind;
    if (!Maker.empty()) s->MakerName = Maker;
    return s;
}
