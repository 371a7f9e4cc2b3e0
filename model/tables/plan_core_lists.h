#pragma once

#include <memory>

#include "core/shapes/dimension_lines.h"
#include "core/masters/globals_records.h"
#include "core/settings/section_view_settings.h"

// The plan model's lists whose types live in core/: member sections,
// dimension lines and the board outlines of floor panels, held by the
// building (BuildingModel::CoreLists); a load fills fresh ones and swaps them
// in only when the whole file was read.
struct TPlanCoreLists {
    std::unique_ptr<TList_TDanmen> Danmen = std::make_unique<TList_TDanmen>();
    std::unique_ptr<TList_Dimensions> Dimensions = std::make_unique<TList_Dimensions>();
    std::unique_ptr<TList_Flpb> Flpb = std::make_unique<TList_Flpb>();

    void Clear() {
        Danmen->Clear();
        Dimensions->Clear();
        Flpb->Clear();
    }
};

// Those of the open document, for the callers above the editor; a layer
// handed a building reads that building's.
TPlanCoreLists& PlanCoreLists();
