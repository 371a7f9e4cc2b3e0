#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

class BuildingModel;

// Handrail caps (笠木, wall framing kind 19) along the tops of balcony walls
// and balcony columns.

// The cap placement of the member generation (PlaceHandrailCap): creates
// caps along P1-P2 on the storey at Height above its beam-top level and
// answers whether it placed any. Installed by the generation layer.
class IHandrailCapPlacement {
public:
    virtual ~IHandrailCapPlacement() = default;
    virtual bool PlaceHandrailCap(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Storey,
                                  Integer Code1, Integer Code2, Integer Code3, Double Length1, Double Length2,
                                  Double Height) = 0;
};
void SetHandrailCapPlacement(IHandrailCapPlacement* placement);

// Groups the balcony walls and columns by top height, joins their lines and
// places a cap on every line longer than the group's largest column size.
// True when a cap was placed. Raises EServiceNotAvailable when a cap is to
// be placed and no placement is installed.
bool PlaceHandrailCaps(BuildingModel& Building, Integer Code1, Integer Code2, Integer Code3, Double Length1,
                       Double Length2);

// The automatic command's model part: removes every existing cap, then
// places them anew. Changed is true whenever the model changed, also when
// the old caps went and no new one could be placed: the caller then marks
// the project modified and keeps an undo step, so the removal is never lost
// silently.
struct TRegenerationResult {
    bool Removed = false;
    bool Placed = false;
    bool Changed() const { return Removed || Placed; }
};
bool HandrailCapsExist(const BuildingModel& Building);
TRegenerationResult RegenerateHandrailCaps(BuildingModel& Building, Integer Code1, Integer Code2, Integer Code3,
                                           Double Length1, Double Length2);
