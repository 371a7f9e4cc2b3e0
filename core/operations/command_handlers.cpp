// The handler families. The editor's operation table names the family of
// each operation; the handlers live in the folders of their subsystems.

#include <iterator>

#include "core/operations/command_handlers.h"

namespace {

// An entry's position is its family index: FindCommandFamily returns it, and TCommandHandlerTable
// uses the same number for its handler slot. Cmd_ColumnInput is 0, Cmd_ColumnInputS 1,
// Cmd_ColumnPitchInput 2. An insertion shifts the indexes behind it, so refer to a family by name
// in anything that outlasts a build. Names must be unique, as a search stops at the first match
// and a second entry of the same name would never be reached. The group value plays no part in the
// lookup.
constexpr TCommandFamily kFamilies[] = {
    {"Cmd_ColumnInput", fgPlanInput},
    {"Cmd_ColumnInputS", fgPlanInput},
    {"Cmd_ColumnPitchInput", fgPlanInput},
    {"Cmd_LinearMemberInput", fgPlanInput},
    {"Cmd_BeamCentreToCentre", fgPlanInput},
    {"Cmd_ColumnOffset", fgPlanInput},
    {"Cmd_MemberOffsetInput", fgPlanInput},
    {"Cmd_BelowBeamMemberInput", fgPlanInput},
    {"Cmd_PolygonInput", fgPlanInput},
    {"Cmd_JoistSwap", fgPlanInput},
    {"Cmd_JoistAreaInput", fgPlanInput},
    {"Cmd_JoistAdd", fgPlanInput},
    {"Cmd_DimensionInput1", fgPlanInput},
    {"Cmd_DimensionInput", fgPlanInput},
    {"Cmd_MatFoundationRect", fgPlanInput},
    {"Cmd_DamperOnFoundation", fgPlanInput},
    {"Cmd_DamperDtml", fgPlanInput},
    {"Cmd_DamperDtoD", fgPlanInput},
    {"Cmd_FloorPanelRectInput", fgPlanInput},
    {"Cmd_PanelNumbering", fgPlanInput},
    {"Cmd_PanelNumberRectChange", fgPlanInput},
    {"Cmd_FloorOpeningGrid1", fgPlanInput},
    {"Cmd_FloorOpeningGrid2", fgPlanInput},
    {"Cmd_MemberDivide", fgPlanInput},
    {"Cmd_LineEdge", fgPlanInput},
    {"Cmd_MemberEdge", fgPlanInput},
    {"Cmd_MemberSwap", fgPlanInput},
    {"Cmd_AttributeChange", fgPlanInput},
    {"Cmd_DetailChange", fgPlanInput},
    {"Cmd_LineDistance", fgPlanInput},
    {"Cmd_TempLineFloorChange", fgPlanInput},
    {"Cmd_MaterialSizeChange", fgPlanInput},
    {"Cmd_HangerConnect", fgPlanInput},
    {"Cmd_ColumnDetail", fgPlanInput},
    {"Cmd_DummyGrooveInput", fgPlanInput},
    {"Cmd_ColumnBoltInput", fgPlanInput},
    {"Cmd_OpeningInput", fgPlanInput},
    {"Cmd_OpeningInput12", fgPlanInput},
    {"Cmd_OutlineInput", fgPlanInput},
    {"Cmd_HoldDownInput", fgPlanInput},
    {"Cmd_StudReceiverInput", fgPlanInput},
    {"Cmd_ColumnMove", fgPlanEdit},
    {"Cmd_HorizontalMemberDetail", fgPlanEdit},
    {"Cmd_SillSleeperConvert", fgPlanEdit},
    {"Cmd_BeamDetailB", fgPlanEdit},
    {"Cmd_BeamDandC", fgPlanEdit},
    {"Cmd_DummyChange", fgPlanEdit},
    {"Cmd_BeamLevelChange", fgPlanEdit},
    {"Cmd_MemberEdge1", fgPlanEdit},
    {"Cmd_ElementDelete", fgPlanEdit},
    {"Cmd_ElementDelete2", fgPlanEdit},
    {"Cmd_TextInput", fgPlanEdit},
    {"Cmd_TextInput1", fgPlanEdit},
    {"Cmd_TextMove", fgPlanEdit},
    {"Cmd_TextChange", fgPlanEdit},
    {"Cmd_SectionMarkStop", fgPlanEdit},
    {"Cmd_DimensionMove", fgPlanEdit},
    {"Cmd_SectionMarkInput", fgPlanEdit},
    {"Cmd_SectionView", fgPlanEdit},
    {"Cmd_NCCheckOne", fgPlanEdit},
    {"Cmd_InTyoInput", fgPlanEdit},
    {"Cmd_WallDetail", fgPlanEdit},
    {"Cmd_GroupNameInput", fgPlanEdit},
    {"Cmd_MemberCombine", fgPlanEdit},
    {"Cmd_GridStretch", fgPlanEdit},
    {"Cmd_DxfLoad", fgPlanEdit},
    {"Cmd_DxfDetail", fgPlanEdit},
    {"Cmd_BeamEdgeSwap", fgPlanEdit},
    {"Cmd_PanelPolygonInput", fgPlanEdit},
    {"Cmd_InsulationNetCut", fgPlanEdit},
    {"Cmd_PanelDirection", fgPlanEdit},
    {"Cmd_WallPanelGtoG", fgPlanEdit},
    {"Cmd_FloorPanelOpeningInput", fgPlanEdit},
    {"Cmd_SectionCompute", fgPlanEdit},
    {"Cmd_LoadSettingChange", fgPlanEdit},
    {"Cmd_TempLineInput", fgPlanEdit},
    {"Cmd_ColumnJoinRule", fgPlanEdit},
    {"Cmd_AnnotationInput", fgPlanEdit},
    {"Cmd_AnnotationEdit", fgPlanEdit},
    {"Cmd_ColumnCornerFlag", fgPlanEdit},
    {"Cmd_DrawingMove", fgPlanEdit},
    {"Cmd_FloorPanelEdge", fgPlanEdit},
    {"Cmd_FloorPanelCompose", fgPlanEdit},
    {"Cmd_FloorPanelDivide", fgPlanEdit},
    {"Cmd_FloorPanelTongueSwap", fgPlanEdit},
    {"Cmd_FloorPanelHeightChange", fgPlanEdit},
    {"Cmd_FloorPanelBoardGroup", fgPlanEdit},
    {"Cmd_WallLineSet", fgPlanEdit},
    {"Cmd_FloorDivisionSet", fgPlanEdit},
    {"Cmd_GassyouBolt", fgPlanEdit},
    {"Cmd_ReinforcementColumnInput", fgPlanEdit},
    {"Cmd_TempLineOffsetB", fgPlanEdit},
    {"Cmd_CeilingUnderlayInput", fgPlanEdit},
    {"Cmd_CeilingUnderlayEdit", fgPlanEdit},
    {"Cmd_OpeningFrame", fgPlanEdit},
    {"Cmd_AnchorBoltInput", fgJoint},
    {"Cmd_AnchorBoltInputCT", fgJoint},
    {"Cmd_AnchorBoltChange", fgJoint},
    {"Cmd_AnchorBoltDelete", fgJoint},
    {"Cmd_HiuchiInput", fgJoint},
    {"Cmd_HiuchiCounterbore", fgJoint},
    {"Cmd_HiuchiDelete", fgJoint},
    {"Cmd_CounterboreDelete", fgJoint},
    {"Cmd_VerticalJointChange", fgJoint},
    {"Cmd_VerticalHardwareChange", fgJoint},
    {"Cmd_HorizontalJointChange", fgJoint},
    {"Cmd_TanzakuInput", fgJoint},
    {"Cmd_TanzakuDelete", fgJoint},
    {"Cmd_JointDirectionChange", fgJoint},
    {"Cmd_HagoBoltInput", fgJoint},
    {"Cmd_HagoBoltDelete", fgJoint},
    {"Cmd_SingleMemberSelect", fgJoint},
    {"Cmd_WallFrameUnderlay", fgJoint},
    {"Cmd_BraceSwap", fgJoint},
    {"Cmd_BulkAttributeChange", fgJoint},
    {"Cmd_ObjectSelect", fgJoint},
    {"RoofCmdKerabaCut", fgRoof},
    {"RoofCmdInputKeta", fgRoof},
    {"RoofCmdInputRoofFace", fgRoof},
    {"RoofCmdInputRoofFace2", fgRoof},
    {"RoofCmdInputTuka", fgRoof},
    {"RoofCmdInputTaruLine", fgRoof},
    {"RoofCmdInputRosu", fgRoof},
    {"RoofCmdInputRosuBetweenPosts", fgRoof},
    {"RoofCmdInputTaru", fgRoof},
    {"RoofCmdInputRopl", fgRoof},
    {"RoofCmdSplitMember", fgRoof},
    {"RoofCmdSplitTaru", fgRoof},
    {"RoofCmdMoveMember", fgRoof},
    {"RoofCmdStretchTaruEnds", fgRoof},
    {"RoofCmdSwapEndsJoinRopl", fgRoof},
    {"RoofCmdDivideRopl", fgRoof},
    {"RoofCmdStretchRoofLine", fgRoof},
    {"RoofCmdChangeRosuKind", fgRoof},
    {"RoofCmdChangeTaru", fgRoof},
    {"RoofCmdChangeKeta", fgRoof},
    {"RoofCmdChangeRoofFace", fgRoof},
    {"RoofCmdChangeRoofLineKind", fgRoof},
    {"RoofCmdToggleSlopeVertical", fgRoof},
    {"RoofCmdChangeMaterial", fgRoof},
    {"RoofCmdEndShape", fgRoof},
    {"RoofCmdEditRoofMembers", fgRoof},
    {"RoofCmdInputArea", fgRoof},
    {"RoofCmdInputRoofOnKeta", fgRoof},
    {"RoofCmdInputBoard", fgRoof},
    {"RoofCmdAutoPlaceRosu", fgRoof},
    {"RoofCmdChangeSlope", fgRoof},
    {"RoofCmdEditSoffit", fgRoof},
    {"RoofCmdMoveRopl", fgRoof},
    {"RoofCmdChangeRopl", fgRoof},
    {"RoofCmdChangeRoofLayer", fgRoof},
    {"RoofCmdInputFlatRoof", fgRoof},
    {"RoofCmdAutoKerabaTaru", fgRoof},
};

}  // namespace

// Keeps family indexes at 159 or below. Install and Uninstall use an index from this table on
// fHandlers without comparing it with a size, so this limit and the number of handler slots belong
// together: raise them together when the table outgrows it.
static_assert(std::size(kFamilies) <= 160);

// Follows the table by itself, so adding a family needs no count to be edited. The cast to int
// matters for the comparisons below: against an unsigned size, a family of -1 would turn into a
// huge positive number.
int CommandFamilyCount() { return static_cast<int>(std::size(kFamilies)); }

// Does no range check; Index has to lie between 0 and CommandFamilyCount() - 1. A result of
// FindCommandFamily must be tested for -1 before it is passed on. The reference points into the
// constant table and stays valid for the whole run.
const TCommandFamily& CommandFamily(int Index) { return kFamilies[Index]; }

// Walks the table from the front and compares whole names with letter case, so "cmd_columninput"
// does not find Cmd_ColumnInput. This is unlike GetOpeTypeValue, which ignores case and trims
// blanks. The cost grows with the table; a caller that needs the family often can keep the index,
// which does not change during a run.
int FindCommandFamily(std::string_view Name) {
    for (int i = 0; i < CommandFamilyCount(); ++i)
        if (Name == kFamilies[i].Name) return i;
    // Failure cannot be 0, because 0 is the valid index of the first family. Callers therefore
    // test for a negative value and not for zero.
    return -1;
}

// Puts a handler into the slot of the named family. A second call for the same family replaces the
// earlier handler without notice. The result tells whether the name is known and not whether the
// handler can be called: installing an empty one returns true, and Find still gives nullptr for
// that family.
bool TCommandHandlerTable::Install(std::string_view FamilyName, TCommandHandler Handler) {
    int i = FindCommandFamily(FamilyName);
    // Has to come before the slot is touched, as -1 is no valid index. On this path the table is
    // unchanged, and the handler, passed by value, is discarded when the call ends.
    if (i < 0) return false;
    // Handler is this function's own copy, so its contents can be moved into the slot instead of
    // being copied a second time.
    fHandlers[i] = std::move(Handler);
    return true;
}

// Empties the slot but leaves the other slots in place, so indexes held elsewhere still fit. An
// unknown name is passed over silently, without the false that Install returns, and a repeated
// call for the same family changes nothing more.
void TCommandHandlerTable::Uninstall(std::string_view FamilyName) {
    int i = FindCommandFamily(FamilyName);
    if (i >= 0) fHandlers[i] = nullptr;
}

// Returns the address of the slot and not a copy. A later Install for that family changes what the
// pointer leads to, and Uninstall leaves it pointing at an empty handler, so fetch it anew for
// each use instead of storing it.
const TCommandHandler* TCommandHandlerTable::Find(int Family) const {
    // The range tests stand first because || stops at the first true part, so fHandlers is not
    // indexed with a bad number. A -1 from FindCommandFamily can thus be passed straight in and
    // yields nullptr. An index out of range and a family without a handler give the same result; a
    // caller that must tell them apart has to check the index itself.
    if (Family < 0 || Family >= CommandFamilyCount() || !fHandlers[Family]) return nullptr;
    return &fHandlers[Family];
}
