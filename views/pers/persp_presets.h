#pragma once

// Named views of the perspective: a camera and the member kinds shown,
// kept per user in Projection.ini of the user environment folder and shared
// by every project (the coordinates are scene space).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "views/pers/persp_geometry.h"

class TMemIniFile;

struct TPersIni {
    std::string Name;
    TPoint3S Eye{0, 0, -20000};
    TPoint3S Tgt{0, 0, 0};
    std::array<bool, cDrawItemCount> Shown{};

    bool GetShown(int Kind) const { return Kind >= 0 && Kind < cDrawItemCount && Shown[size_t(Kind)]; }
    void SetShown(int Kind, bool Value) {
        if (Kind >= 0 && Kind < cDrawItemCount) Shown[size_t(Kind)] = Value;
    }
    // From section "名称" + Index; every kind whose name is listed is shown,
    // so a name several kinds share marks all of them.
    void ReadPreset(int Index, const TMemIniFile& Ini);
};

// Section "名称" + Index written anew.
void WritePerspectivePreset(const TPersIni& Preset, int Index, TMemIniFile& Ini);
// The comma list of the names of the perspective kinds 430 .. 506.
std::string DefaultPerspShownNames();
// User environment folder + "Projection.ini"; empty without that folder.
std::string PerspPresetFile();

inline constexpr const char* cPersWorkingName = "新しい設定";
inline constexpr const char* cPersChangedSuffix = " (変更)";

// The presets in file order and the preset combo they fill: item 0 is the
// working entry (shown empty, or as the recalled preset's name marked
// changed), item i > 0 is entry i.
class TPerspPresets {
public:
    std::vector<TPersIni> List;
    int Index = -1;     // the chosen entry; -1 before the first choice
    int ItemIndex = 0;  // the combo item shown
    std::string Item0;  // the combo text of item 0

    // Every entry from File; without presets one working entry with the
    // camera given.
    void Read(const std::string& File, const TPoint3S& Eye, const TPoint3S& Tgt);
    // File rewritten through the ini's safe write; nothing without a file name.
    void Write(const std::string& File) const;
    int ItemCount() const { return int(List.size()); }
    std::string ItemText(int Item) const;
    // The combo item of that text; -1 when there is none.
    int IndexOfItem(const std::string& Text) const;
};
