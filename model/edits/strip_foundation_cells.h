#pragma once

// The strip foundations of a model filed under the plan cells near their
// lines, for a run that places many of them one after another: which of
// those placed so far can lie near the next, without reading every one.
// The run files each record as it is placed or its ends move; a record
// keeps its old cells too, so that an answer may hold a few that lie
// farther off, and the callers' own tests decide.
//
// A record is filed within half its width of its line, and within 0.002 of
// its length more: the placement takes directions a tenth of a degree apart
// as square or parallel, so a long member's far part may stand that much
// off where its middle says it stands.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/vector_math.h"

class BuildingModel;

class TStripFoundationCells {
public:
    // Files every strip foundation the model holds.
    explicit TStripFoundationCells(const BuildingModel& Building);
    // Files record I (1-based) where its line lies now.
    void File(int32_t I);
    // The records, ascending, that can lie within Reach and half their own
    // width of the segment A-B, directions a tenth of a degree off taken as
    // square; every record for a reach that is not finite.
    const std::vector<int32_t>& Near(const TPoint2D& A, const TPoint2D& B, double Reach);

private:
    const BuildingModel& fBuilding;
    std::unordered_map<int64_t, std::vector<int32_t>> fCells;
    std::vector<int32_t> fEverywhere;  // records no cells hold: met by every question
    std::vector<int32_t> fNear;
};
