#pragma once

// What the building information dialog asks of the open editor: a new metal
// maker for the project, and moving the model to changed storey heights.

#include "project/building_info_dialog_model.h"

class TEditorBuildingInfoServices : public TBuildingInfoServices {
public:
    // Points the maker paths at the new maker, reloads its hardware masters
    // and rebuilds the project's joint settings; an existing project gets
    // the paths in force back afterwards.
    void ChangeMetalMaker(bool IsNew, const std::string& ProjectFolder, const std::string& ProjectName,
                          const std::string& MakerName) override;
    // The stored project's members follow the changed storey heights; the
    // open project is loaded again.
    bool ApplyBuildingLevels(const std::string& ProjectName, const std::array<Double, 7>& OldBL,
                             const std::array<Double, 7>& NewBL, const std::array<Double, 6>& OldFL,
                             const std::array<Double, 6>& NewFL, const TBuildInfoRec& NewInfo,
                             const std::function<void()>& WriteAlongside) override;
};
