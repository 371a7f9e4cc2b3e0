#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vector_math.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/shiku_work_record.h"
#include "model/tables/joint_records.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;

// What the member edits need from the joint rules, the roof engine and the
// machining data, which sit above the model. Each layer installs its part at
// start-up; tests install fakes. Without an installed part a call raises
// EServiceNotAvailable: an edit never pretends a repair that did not run.

class EServiceNotAvailable : public Exception {
public:
    using Exception::Exception;
};

// Why the fitting of a column end cannot carry the force the calculation
// asks for there: nothing to fasten a fitting to (no sill, beam or post at
// the end), or no item of the column hardware master strong enough.
enum class TColumnEndShortfall : uint8_t { None, NoMember, NoneStrongEnough };

// The rules are one service for the whole program; every call that reads or
// changes members is handed the building it works on.
// What the face side codes' fill did: posts (columns, struts) and
// horizontal members that got a code.
struct TSideCodeTally {
    int Posts = 0, Members = 0;
};

class IModelJointRules {
public:
    virtual ~IModelJointRules() = default;
    virtual void ClearShikuWorkRec(TShikuWorkRec& w) = 0;
    virtual void DecideBeamEndJoints(const BuildingModel& building, Byte kind, Integer member, Byte level,
                                     Double angle, Double width, Double depth, Double relTop,
                                     const TPoint2D& endPoint, TShikuWorkRec& w, TStringList& scratch, Byte mode) = 0;
    virtual void PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) = 0;
    // Mode 1 also writes the other ends of shared bolts into the end-record
    // table; flag is not read.
    virtual void PlaceHagoitaDefaults(BuildingModel& building, Byte mode, Integer member, Byte end, Byte flag,
                                      TShikuEndRec& rec, const TBoltAutoSettings& settings,
                                      const TShikuEndRec& tmpl) = 0;
    // The default joint bolts of every beam end (the automatic joint-bolt
    // command), the face side codes still 0 (before the insulation-face
    // command) and the perimeter side test of the automatic placements.
    // Rules that do not offer them answer "not available".
    virtual void ReplaceHagoitaForKinds(BuildingModel& building, const TBoltAutoSettings& settings,
                                        const TShikuEndRec& tmpl);
    // Returns how many posts and horizontal members got a code.
    virtual TSideCodeTally SetColumnSideCodes(BuildingModel& building, Byte base);
    virtual bool PerimeterSideTest(const BuildingModel& building, const TPoint2D& point, Byte side, Double height,
                                   Double distance);
    // The joint re-set over the whole building: only ends without a joint
    // (KeepExisting), the floor (0: all), the cursor point the dialog is
    // centred on, the list that collects the errors (may be null) and
    // ColumnsOnly (nonzero: the column hardware after a calculation). Current
    // Results, the building's calculation, are recomputed on the new joints,
    // with what stays NG in Warnings. Raises EServiceNotAvailable, before
    // changing anything, until the joint placement is installed. False when
    // the user cancelled it.
    virtual bool ResetJointsCommand(BuildingModel& building, bool KeepExisting, Integer Floor, const TPoint2D& Cursor,
                                    TStringList* Errors, Integer ColumnsOnly, TKeisanMain& Results,
                                    TList_KeisanWarning& Warnings);
    // The decision the joint placement's closing list names a failing column
    // end by (ColumnId a column's identifier; CalcKind the building's).
    // Rules that do not offer it answer "not available".
    virtual TColumnEndShortfall ColumnEndShortfall(const BuildingModel& building, const TKeisanMain& Results,
                                                   Integer ColumnId, bool Head, int CalcKind);
};

class IModelRoofEngine {
public:
    virtual ~IModelRoofEngine() = default;
    // Each works on the building it is handed.
    virtual void UpdatePostsUnderMember(BuildingModel& Building, Byte level, const TPoint2D& newStart,
                                        const TPoint2D& newEnd, Double newWidth, Double newDepth, Double newTop,
                                        Double oldDepth, Double oldTop, Double cutAngle1, Double cutAngle2) = 0;
    virtual void UpdateRoofMemberShape(BuildingModel& Building, Byte level, const TPoint2D& newStart,
                                       const TPoint2D& newEnd, Double newWidth, Double newDepth, Double newTop,
                                       const TPoint2D& oldStart, const TPoint2D& oldEnd, Double oldWidth,
                                       Double oldDepth, Double oldTop) = 0;
    // Recomputes the outlines of the roof framing members. Raises
    // EServiceNotAvailable until the roof geometry engine provides it.
    virtual void UpdateRoofFramingShapes(BuildingModel& Building);
    // One roof strut: foot and head fitted, refused over a strut or column
    // (with the message), the members and walls through its footprint cut,
    // then appended. TestCount -1 only re-applies the cuts. Returns the new
    // strut's index, the overlapped strut's index or 0. Raises
    // EServiceNotAvailable until the roof placement is installed.
    virtual Integer PlaceTuka(BuildingModel& Building, Integer TestCount, const TPoint2D& P, const TPoint2D& Q,
                              Integer MaterialCode, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                              Double HeadOffset, Double FootOffset, Double Angle, Byte FootLevel, Byte HeadLevel,
                              bool FootWins, bool HeadWins, Byte Attr1, Byte Attr2, Byte Attr3, Byte Attr4, Byte Attr5,
                              Integer Attr6, const std::string& Name);
};

// The fields of a member's machining record that the length summary shows.
struct TKakoSummary {
    std::string Name;
    bool Reversed = false;
    Double CoreX = 0, CoreY = 0;
    TPoint2D Start, End;
    Double ShoulderLength = 0, TotalLength = 0;
    std::string GridXStart, GridYStart, GridXEnd, GridYEnd;
};

class IModelMachining {
public:
    virtual ~IModelMachining() = default;
    // MakeKakoData with mode 10 for the member at an OfsIndex.
    virtual TKakoSummary MakeKakoSummary(Integer ofsIndex) = 0;
    // TPF900.MachiningNameOf.
    virtual std::string MachiningNameOf(Integer ofsId) = 0;
    // The overall machining length (mm: between the ends plus the joint
    // extensions) of each member, built once per call with one settings
    // object. Raises EServiceNotAvailable when the machining offers none.
    virtual void MachiningLengths(const std::vector<Integer>& ofsIndexes, std::vector<Double>& lengths);
};

// Member generation: placing a stud column on a wall.
class IModelGeneration {
public:
    virtual ~IModelGeneration() = default;
    // PlaceStudColumn: the building, wall index (1-based), stud kind,
    // position P, a point half a module along the wall, the module, the
    // stud's three codes, width and depth, and its attribute bits.
    virtual void PlaceStudColumn(BuildingModel& Building, Integer wallIndex, Byte kind, const TPoint2D& p,
                                 const TPoint2D& q, Double module, const std::array<Integer, 3>& codes, Double width,
                                 Double depth, Cardinal bits) = 0;
};

// Installed parts (not owned); nullptr removes them again.
void SetModelJointRules(IModelJointRules* rules);
void SetModelRoofEngine(IModelRoofEngine* engine);
void SetModelMachining(IModelMachining* machining);
void SetModelGeneration(IModelGeneration* generation);
// The installed part; EServiceNotAvailable when there is none.
IModelJointRules& ModelJointRules();
IModelJointRules* TryModelJointRules();  // nullptr when none
IModelRoofEngine& ModelRoofEngine();
IModelMachining& ModelMachining();
IModelGeneration& ModelGeneration();
