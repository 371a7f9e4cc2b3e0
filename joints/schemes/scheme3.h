#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "joints/hardware/placement_driver.h"

// One maker's rule set of through-bolt patterns: a pattern is a bit set of
// 30 mm height steps, and opposite beams choose patterns that share holes
// while the two directions at a column keep apart.

// The pattern of family R, variant V, shifted by the depth step and the
// level step (a negative level step shifts toward the lower bits).
bool BoltPatternMask(uint8_t R, uint8_t V, int32_t StepShift, int32_t LevelShift, int32_t& Mask);
// Set bits among bits 0..28.
int32_t CountPatternBits(int32_t X);

struct TBoltCandidate {
    std::string Key;  // also the beam hardware's placement key
    int32_t Mask = 0;
};
// The candidates of a member of depth class C whose top lies Level below
// the host's top (hundredths of a mm).
std::vector<TBoltCandidate> BoltCandidates(Integer DepthClass, double Level);

void PlaceHostMetals3(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Host,
                      const TJunctionList& List, double Angle);
void PlaceColumnMetals3(BuildingModel& Building, const TMetalPlaceSettings& Settings, Integer Column,
                        const TJunctionList& List);
void PlaceColumnFinishMetals3(BuildingModel& Building, Integer Column);

class TScheme3Family : public IHardwareSchemeFamily {
public:
    void PlaceHost(THardwareRun& Run, int Group, Integer Host, double Angle, double Length, double Depth) override;
    void PlaceColumn(THardwareRun& Run, Integer Column) override;
    void PlaceColumnFinish(THardwareRun& Run, Integer Column) override;
};

void InstallScheme3Family();
