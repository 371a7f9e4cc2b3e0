#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "geometry/vector_math.h"
#include "model/tables/joint_records.h"
#include "platform/types.h"

// Horizontal braces (火打ち): plan outline from the members they join;
// anchor bolts; the settings of the automatic hanger and pull bolts.

// End and housing outlines of a brace, per end (0 at the first point of the
// centre line, 1 at the second).
struct THiuchiEndData {
    std::array<Byte, 2> EndCounts{};
    std::array<std::array<TPoint2D, 10>, 2> EndOutlines{};
    std::array<Byte, 2> Unused{};
    std::array<Byte, 2> HousingCounts{};
    std::array<std::array<TPoint2D, 10>, 2> HousingOutlines{};
};

// Index is 1-based. F and G say where an end stops on its member (F = 1,
// G = 0: on the face; F = 0: on the centre line). Count is the highest used
// index of Points (4 timber, 8 steel); Points[Count] repeats Points[0].
// Line gets the adjusted centre line (two points). Arrays too short, an
// index outside the table or a level above 6 raise ERangeError.
void BuildHiuchiShape(Integer Index, Double F, Double G, Integer& Count, std::span<TPoint2D> Points,
                      std::span<TPoint2D> Line, THiuchiEndData& EndData, Integer* MemberA = nullptr,
                      Integer* MemberB = nullptr);
void BuildHiuchiShapeSimple(Integer Index, Double F, Double G, Integer& Count, std::span<TPoint2D> Points,
                            std::span<TPoint2D> Line);

void AddAnkBolt(Integer Owner, const TPoint2D& Position, Integer TypeCode, Double Washer, Double Embedment,
                Byte Hook);

// 1-based index of the nearest displayed record clearly nearer than MaxDist;
// 0 when none. Ties keep the earlier record.
Integer FindAnkBoltNear(const TPoint2D& Point, Double MaxDist);
Integer FindHiuchiNear(const TPoint2D& Point, Double MaxDist);

struct TBoltAutoSettings {
    bool HangerOnSills = false;         // "羽子板土台配置"
    bool HangerOnSleepers = false;      // "羽子板大引配置"
    bool HangerOnPairedBeams = false;   // "羽子板合わせ梁配置"
    bool HangerDepthCondition = false;  // "羽子板材成以上"
    Double HangerMinDepth = 0;
    bool HangerLengthCondition = false;  // "羽子板材長以上"
    Double HangerMinLength = 0;          // modules
    Double TopBottomDepth1 = 0;
    bool AutoHanger = false;  // "羽子板自動配置"
    bool AutoPull = false;    // "引き自動配置"
    Double TopBottomDepth2 = 0;
    bool PullDepthCondition = false;  // "片・両引き材成以上"
    Double PullMinDepth = 0;
    bool PullLengthCondition = false;  // "片・両引き材長以上"
    Double PullMinLength = 0;          // modules
};

// From the project's 仕口設定.ini ("仕口環境") and DataWork.ini
// ("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ"); Template slots 0, 1 and 2 get the defaults of the
// one-sided pull bolt, the two-sided pull bolt and the hanger bolt.
void ReadBoltAutoSettings(TBoltAutoSettings& Settings, TShikuEndRec& Template);
// Writes the DataWork.ini keys back.
void WriteBoltAutoSettings(const TBoltAutoSettings& Settings, const TShikuEndRec& Template);
