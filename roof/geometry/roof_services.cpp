/*
 * Plugs roof-line lookups into two lower layers: the numbering gets a service object, the load
 * conversion two callbacks. Both forward to the roof geometry functions and mainly adapt argument
 * order and types.
 */
#include "roof/geometry/roof_services.h"

#include "model/edits/roof_upkeep.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "project/load_conversion.h"
#include "roof/geometry/roof_lines.h"

namespace {

class TRoofNumberingServices : public IRoofNumberingServices {
public:
    // The roof line is looked up on the roof body's storey only.
    Integer RoofLineKindAt(const BuildingModel& Building, const TSegment2D& Segment, int32_t RoofBodyIndex,
                           Double SearchMm, Integer Default) override {
        const auto& bodies = Building.RoofBodies;
        // Body indexes are 1-based; one outside the table yields Default without a search.
        if (RoofBodyIndex < 1 || RoofBodyIndex > bodies.Count()) return Default;
        return RoofLineKindOnStorey(Building, Segment.P1, Segment.P2, bodies[RoofBodyIndex].Floor, Default,
                                    SearchMm);
    }
    Byte RoofMemberCategory(int Kind) override { return ::RoofMemberCategory(static_cast<Byte>(Kind)); }
};

// Its address is handed out on installation, so it has to live at namespace scope rather than
// inside the function.
TRoofNumberingServices gNumbering;

}  // namespace

void InstallRoofGeometryServices() {
    SetRoofNumberingServices(&gNumbering);
    // Starting from the current set and replacing two members keeps the other conversion services
    // as they were.
    TLoadConversionServices s = CurrentLoadConversionServices();
    s.ClassifyRoofEdge = [](const BuildingModel& Building, const TPoint2D& A, const TPoint2D& B, int32_t KetaIndex) {
        return static_cast<Integer>(ClassifyRoofLine(Building, A, B, KetaIndex));
    };
    s.AddRoofLine = [](BuildingModel& Building, const TPoint2D& A, const TPoint2D& B, Byte Storey, int32_t FaceIndex,
                       Integer LineKind) {
        AddRoofLine(Building, A, B, Storey, FaceIndex, static_cast<Byte>(LineKind));
    };
    InstallLoadConversionServices(s);
}

