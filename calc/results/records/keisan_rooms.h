/*
 * Keeps the calculation's data of one room and the list of rooms. Callers store names, loads and
 * factors through setters, of which only those for area and snow load round here. The joist check
 * is a nested record that is streamed with the room. From the list come the lookup by room number
 * and the text of the uses.
 */
#pragma once

// The calculation's view of a room: area, loads, floor diaphragm and the
// joist check.

#include <cstdint>
#include <string>

#include "calc/results/parts/keisan_bend_check.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// One room. Derived values such as JoistCheck are stored as given, so a changed load does not
// update them.
class TKeisanRoom : public TKeisanRounded {
public:
    explicit TKeisanRoom(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    // The key for IndexOfId, not the position of the room in the list.
    int32_t RoomIndex = 0;
    double Area = 0;
    std::string CeilingLoadName;
    double CeilingLoad = 0;
    std::string FloorLoadName;
    double FloorLoad = 0;
    // May be empty; such a room adds nothing to GetUsesText. Names are compared exactly, so two
    // spellings of one use are listed as two.
    std::string UseName;
    // Three separate values for floor, beam and seismic use; none is derived from another, so each
    // has to be set.
    double LiveLoadFloor = 0, LiveLoadBeam = 0, LiveLoadSeismic = 0;
    double SnowLoad = 0;
    std::string DiaphragmSymbol, DiaphragmName;
    int32_t JoistEndKind = 0;  // 0 なし, 1 落込み, 2 半欠き, 3 転ばし
    double JoistPitch = 0, DiaphragmMultiplier = 0, SystemFactor = 0, ShearAngle = 0;
    uint8_t JoistCheck = 0;
    TKeisanBendCheck Joist;

    void SetRoomIndex(int32_t V) { RoomIndex = V; }
    // Rounds at -7, as the area of a roof face does.
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetCeilingLoadName(const std::string& V) { CeilingLoadName = V; }
    void SetCeilingLoad(double V) { CeilingLoad = V; }
    void SetFloorLoadName(const std::string& V) { FloorLoadName = V; }
    void SetFloorLoad(double V) { FloorLoad = V; }
    void SetUseName(const std::string& V) { UseName = V; }
    void SetLiveLoadFloor(double V) { LiveLoadFloor = V; }
    void SetLiveLoadBeam(double V) { LiveLoadBeam = V; }
    void SetLiveLoadSeismic(double V) { LiveLoadSeismic = V; }
    // Rounds at -1, while the other loads of the room are stored unrounded.
    void SetSnowLoad(double V) { SnowLoad = Rnd(-1, V); }
    void SetDiaphragmSymbol(const std::string& V) { DiaphragmSymbol = V; }
    void SetDiaphragmName(const std::string& V) { DiaphragmName = V; }
    void SetJoistEndKind(int32_t V) { JoistEndKind = V; }
    void SetJoistPitch(double V) { JoistPitch = V; }
    void SetDiaphragmMultiplier(double V) { DiaphragmMultiplier = V; }
    void SetSystemFactor(double V) { SystemFactor = V; }
    void SetShearAngle(double V) { ShearAngle = V; }
    void SetJoistCheck(uint8_t V) { JoistCheck = V; }
    KEISAN_BEND_CHECK_ACCESSORS(Joist, Joist)

    NUPERAKU_KEISAN_STREAMED;
};

// The rooms of the calculation. Their order matters for GetUsesText, which names the uses by first
// appearance.
class TList_KeisanRoom : public TKeisanList<TKeisanRoom> {
public:
    int32_t IndexOfId(int32_t RoomIndex) const;
    // The main use, then "（一部　" the other uses "、" joined "）" when rooms
    // have uses besides it.
    std::string GetUsesText(const std::string& MainUse) const;
};
