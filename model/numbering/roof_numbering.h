#pragma once

// Roof member numbering: roof faces get plain serial numbers over the whole
// building; roof struts and the five framing kinds take letter-storey-serial
// names from the counters; rafters and boards are numbered per face along
// its eave and carry the face's name; roof panels are numbered per face in
// rows.

#include <cstdint>

#include "geometry/vector_math.h"
#include "model/edits/roof_upkeep.h"
#include "model/numbering/numbering_settings.h"
#include "platform/types.h"

class BuildingModel;

// What the roof numbering needs of the roof geometry engine (roof/), which
// installs it at start-up. Without it the neutral answers hold: no roof line
// is known (faces order their rafters by plan X) and the face group of a
// kind comes from the project's roof clearance setting.
class IRoofNumberingServices {
public:
    virtual ~IRoofNumberingServices() = default;
    // The line kind (0 eave, 1 verge, 2 ridge, ...) of the roof body's roof
    // line nearest the segment within SearchMm millimetres, in the building
    // given (not necessarily the open one); Default when none.
    virtual Integer RoofLineKindAt(const BuildingModel& Building, const TSegment2D& Segment, int32_t RoofBodyIndex,
                                   Double SearchMm, Integer Default) {
        (void)Building, (void)Segment, (void)RoofBodyIndex, (void)SearchMm;
        return Default;
    }
    // The roof face group the clearance settings give the element kind.
    virtual Byte RoofMemberCategory(int Kind) { return ::RoofMemberCategory(static_cast<Byte>(Kind)); }
};

// Installed services (not owned); nullptr restores the neutral ones.
void SetRoofNumberingServices(IRoofNumberingServices* Services);
IRoofNumberingServices& RoofNumberingServices();

void NumberRoofMembers(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes);
void NumberRoofPanels(BuildingModel& Building, const TNumberingKinds& Kinds, const TNumberingModes& Modes);
