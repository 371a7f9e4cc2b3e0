#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/string_list.h"

// One machine maker's settings from the master folder's "NCMaker.ini": all
// sections are named after the maker ("<maker>_設定", "<maker>_記号" ...).

constexpr int cOutputKindCount = 45;
// The key of output kind i (0..44) in the output switch sections.
const char* GetOutputKindKey(int Index);

// The brace fitting's name when the maker's settings give none.
constexpr const char* cDefaultBraceMetalName = "ｽｼﾞｶｲｶﾅﾓﾉ";

class TMachineIni {
public:
    TMachineIni(const std::string& MasterDir, const std::string& MakerName,
                std::vector<std::string>* Problems = nullptr);
    void Load(const std::string& MasterDir, const std::string& MakerName, std::vector<std::string>* Problems = nullptr);
    // True when a column bearing entry fits the sizes (millimetres).
    bool MatchColumnBearing(double A, double B) const;

    uint8_t ColmX = 1, ColmY = 1, ColmZ = 1, BeamX = 1, BeamY = 1, BeamZ = 1;
    uint8_t ColmFR = 0, BeamFR = 0, FaceInfo = 0, JDFile = 0, ZaiLong = 0;
    std::string MarkColmFoot = "F", MarkColmHead = "R", MarkSouth = "S", MarkNorth = "N", MarkEast = "E",
                MarkWest = "W", MarkStart = "F", MarkEnd = "R", MarkNear = "H", MarkFar = "M", MarkTop = "T",
                MarkBottom = "B";
    TStringList KakoList, KanaList, HippariList, MotaseList;
    TStringList KouhouList;  // method name, its number as object
    double PrintVertStart = 0, PrintVertMiddle = 0, PrintVertEnd = 0;
    double PrintHorzStart = 0, PrintHorzMiddle = 0, PrintHorzEnd = 0;
    std::array<bool, cOutputKindCount> Outputs{};
    TStringList BantukeCodeList, ColmMotaseList;
    double HDHoleEndTolerance = 10000;
    std::string BraceMetalName = cDefaultBraceMetalName;
    double ZahoriDiameter = 5000, ZahoriDepth = 500;
    TStringList ApsAriHeights, ApsKabutoHeights, ApsChausuHeights, ApsAriTugiHeights;
    double ApsHousingWidth = 6000, ApsAriNeckDepth = 1800;
    double MinHorzLength = 77000, HorzJoinLength = 85000, SawWidth = 600;
    uint8_t FolderSplit = 0, FeedDirection = 0;
    double OutputLength = 72000;
    double ZahoriDiameterF = 6000, ZahoriDepthF = 3500, HoleDiameterF = 1200, HoleDepthF = 2000;
    bool PurlinSplice = false;
    double ColmLengthCorrection = 0, HorzLengthCorrection = 0;
    double EndCutReference = 20;  // millimetres
};

extern const std::array<const char*, 11> cKouhouNames;
