#include "model/generation/wall_generation_services.h"

#include "model/generation/handrail_caps.h"
#include "model/generation/wall_framing.h"
#include "model/services/edit_services.h"

namespace {

class TWallGeneration final : public IModelGeneration, public IHandrailCapPlacement {
public:
    void PlaceStudColumn(BuildingModel& Building, Integer wallIndex, Byte kind, const TPoint2D& p, const TPoint2D& q,
                         Double module, const std::array<Integer, 3>& codes, Double width, Double depth,
                         Cardinal bits) override {
        // From P to a point half a module on, at the module: the one stud at P.
        auto bit = [bits](Cardinal b) { return static_cast<Byte>((bits & b) != 0 ? 255 : 0); };
        PlaceStudRun(Building, wallIndex, kind, p, q, module, codes[0], codes[1], codes[2], width, depth, bit(0x800),
                     bit(0x1000), bit(0x2000), bit(0x4000), true);
    }
    // Length1 is the rail's width, Length2 its depth (it raises the height too).
    bool PlaceHandrailCap(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Storey, Integer Code1,
                          Integer Code2, Integer Code3, Double Length1, Double Length2, Double Height) override {
        return PlaceCopingRail(Building, P1, P2, Storey, Code1, Code2, Code3, Length1, Length2, Height);
    }
};

TWallGeneration gWallGeneration;

}  // namespace

void InstallWallGeneration() {
    SetModelGeneration(&gWallGeneration);
    SetHandrailCapPlacement(&gWallGeneration);
}

void RemoveWallGeneration() {
    SetModelGeneration(nullptr);
    SetHandrailCapPlacement(nullptr);
}
