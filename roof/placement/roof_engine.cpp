/*
 * Connects the model's roof engine interface to the roof placement functions.
 * InstallRoofPlacementEngine registers one stateless object, and each call the model makes on it
 * is passed straight on to a free function with the building being edited. Work that needs to keep
 * data between calls has to keep it in that building, since the object has no fields.
 */
#include "roof/placement/roof_engine.h"

#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "roof/framing/roof_framing_shapes.h"
#include "roof/placement/posts_after_member.h"
#include "roof/placement/roof_member_shape.h"
#include "roof/placement/strut_placement.h"

namespace {

// The model's edits reach the roof placement through this seam, on the
// building they edit.
class TRoofPlacementEngine : public IModelRoofEngine {
public:
    // The leading :: is required here and in the other overrides that share their name with a free
    // function. Without it the name would resolve to the member itself, and the call would recurse
    // without end.
    void UpdatePostsUnderMember(BuildingModel& Building, Byte level, const TPoint2D& newStart, const TPoint2D& newEnd,
                                Double newWidth, Double newDepth, Double newTop, Double oldDepth, Double oldTop,
                                Double cutAngle1, Double cutAngle2) override {
        ::UpdatePostsUnderMember(Building, level, newStart, newEnd, newWidth, newDepth, newTop, oldDepth, oldTop,
                                 cutAngle1, cutAngle2);
    }
    void UpdateRoofMemberShape(BuildingModel& Building, Byte level, const TPoint2D& newStart, const TPoint2D& newEnd,
                               Double newWidth, Double newDepth, Double newTop, const TPoint2D& oldStart,
                               const TPoint2D& oldEnd, Double oldWidth, Double oldDepth, Double oldTop) override {
        // This target has a name of its own, so it needs no qualifier.
        UpdateRoofMemberShapeAt(Building, level, newStart, newEnd, newWidth, newDepth, newTop, oldStart, oldEnd,
                                oldWidth, oldDepth, oldTop);
    }
    void UpdateRoofFramingShapes(BuildingModel& Building) override { ::UpdateRoofFramingShapes(Building, nullptr); }
    Integer PlaceTuka(BuildingModel& Building, Integer TestCount, const TPoint2D& P, const TPoint2D& Q,
                      Integer MaterialCode, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                      Double HeadOffset, Double FootOffset, Double Angle, Byte FootLevel, Byte HeadLevel, bool FootWins,
                      bool HeadWins, Byte Attr1, Byte Attr2, Byte Attr3, Byte Attr4, Byte Attr5, Integer Attr6,
                      const std::string& Name) override {
        return ::PlaceTuka(Building, TestCount, P, Q, MaterialCode, WidthCode, DepthCode, Width, Depth, HeadOffset,
                           FootOffset, Angle, FootLevel, HeadLevel, FootWins, HeadWins, Attr1, Attr2, Attr3, Attr4,
                           Attr5, Attr6, Name);
    }
};

// The object has static storage, so the address handed to SetModelRoofEngine stays valid until the
// program shuts down.
TRoofPlacementEngine gEngine;

}  // namespace

void InstallRoofPlacementEngine() { SetModelRoofEngine(&gEngine); }
