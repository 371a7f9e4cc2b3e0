/*
 * Holds the joint settings as public fields that Load fills and machining code reads directly. The
 * constructor just calls Load, so an object is ready once built. Which stud and frame fields
 * receive values depends on the maker kind, and the others keep their initialisers, so a 0 can
 * mean either a setting of zero or a field that kind does not use.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/nc_machine_settings.h"
#include "platform/string_list.h"

// The machining view of the project's "仕口設定.ini": lengths in hundredths
// of a millimetre, angles in degrees. A missing file leaves everything 0,
// off and empty; the defaults apply to keys missing from an existing file.
class TNCEnvIni {
public:
    TNCEnvIni(const std::string& Path, int NcKind, std::vector<std::string>* Problems = nullptr);
    // Needs gEnvSettings filled beforehand for every kind except kNcTostemTS.
    void Load(const std::string& Path, int NcKind, std::vector<std::string>* Problems = nullptr);
    // Takes 0 to 6 and throws ERangeError for anything else.
    double GetJointBolt(int Index) const;             // 仕口ボルトＡ..Ｇ
    // Takes 0 to 2 and throws ERangeError for anything else.
    double GetHoldDownCounterbore(int Index) const;  // ﾎｰﾙﾀﾞｳﾝ座堀１..３

    // Pair lists: length text, size bound (whole millimetres) as object.
    TStringList AriLengths, KeshouAriLengths, KetasashiMotaseLengths;
    double AriTugiLength = 0, AriTugiLength1 = 0, KamaTugiLength = 0, KamaTugiLength1 = 0;
    double HiuchiNotchDepth = 0, HiuchiBoltDistance = 0, HiuchiZahoriDepth = 0;
    int32_t HiuchiBoltPosition = 0, AnchorNcOutput = 0;
    double ZahoriHagoita = 0, ZahoriKatabiki = 0, ZahoriTanzaku = 0, ZahoriDepth = 0;
    double TaruJointAngle = 0, HafuJointAngle = 0, HanakakushiJointAngle = 0;
    bool KoyaPanel = false;
    double KoyaPanelClearHip = 0, KoyaPanelClearValley = 0, KoyaPanelThickness = 0;
    int32_t HipValleyUnderNotch = 0, TaruUnderNotch = 0;
    double KerabaCut = 0, TaruEaveCut = 0, NotchClearTop = 0, NotchClearSide = 0, FloorColmNotchClear = 0;
    double NedaNotch = 0, NedaNotchOwnClear = 0;
    // The copies keep the values as read; StudB itself is replaced by StudA for kNcHundegger.
    double StudA = 0, StudB = 0, StudACopy = 0, StudBCopy = 0;
    // Not filled for kNcTostemTS.
    double StudTenonHead = 0, StudTenonFoot = 0;
    // Filled for kNcTostemTS alone, as are StudClearMore and BraceClear.
    double StudClear3 = 0, StudClear5 = 0, StudClear4 = 0, StudClear6 = 0, StudClear1 = 0;
    std::array<double, 13> StudClearMore{};  // 間柱ｸﾘｱ7, 8, 10..20
    double FrameClear2 = 0, FrameClear3 = 0, FrameClear1 = 0;
    double FrameStudClear2 = 0, FrameStudClear3 = 0, FrameStudClear1 = 0;
    std::array<double, 4> BraceClear{};
    double WatariNotchDepth = 0, ColmMotaseReturn = 0, EndNumberingDistance = 0;
    double OikakeA = 0, OikakeB = 0, OikakeC = 0, OikakeLength = 0, DaimochiLength = 0;
    double KoshikakeMetalExtension = 0;
    bool KoshikakeMetalTanzaku = false;
    double HozoShift = 0, TaruNotchWidthClear = 0;
    // Derived, not read from a key: from a nonzero second clearance for kNcTostemTS, otherwise
    // from the global notch setting.
    bool FrameNotch = false, FrameStudNotch = false;
    double FoundationNotchDepth = 0, FoundationNotchWidth = 0;
    std::array<double, 7> JointBolts{};
    int32_t TaruMarking = 0;
    double InsideCornerClear1 = 0, InsideCornerClear2 = 0;
    int32_t StudBraceNotch = 0;
    double NedaNotchClear2 = 0, NedaNotchClear3 = 0, NedaNotchClear1 = 0;
    double HiuchiNotchClear2 = 0, HiuchiNotchClear3 = 0, HiuchiNotchClear1 = 0;
    int32_t ColmTopMarking = 0, StudFloorPlyNotch = 0;
    double WatariNotchClear1 = 0, WatariNotchClear2 = 0;
    double HozoBoltTolerance = 0, JointBoltDepth = 0;
    double OobikiNotchClear2 = 0, OobikiNotchClear3 = 0, OobikiNotchClear1 = 0;
    double StudReceiverEndClear = 0, TaruNotchClear1 = 0, TaruNotchClear2 = 0;
    std::array<double, 3> HoldDownCounterbores{};
    // Indexed by the same kind number that GetOutputKindKey takes.
    std::array<bool, cOutputKindCount> Outputs{};
    double Thp1Side70 = 0, Thp1Side50 = 0, ApsEndSlitLength = 0, ApsEndSlitUpDown = 0;
    double HousingOwnClear = 0, BayWindowZahoriInner = 0, BayWindowZahoriOuter = 0;
};
