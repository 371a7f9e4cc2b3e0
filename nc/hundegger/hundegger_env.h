#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

class TList_MetalData;

// The settings of the Hundegger member writers that are not machine
// settings, read once per run from the project's "仕口設定.ini": hole and
// counterbore sizes, per-hardware clearances, notch depths and the print
// marks (a regular set and a "_未満" set for members shorter than
// 印字_基準長さ). Lengths in millimetres.
namespace nc_hundegger {

// One hardware master row's clearances and hole diameters.
struct TMetalEnv {
    Integer Code = 0;
    double PinClearance = 0;
    double BeamSideHole = 0;  // column hardware: ホゾ穴径梁側; beam hardware: 0
    double MainValue = 0;     // column hardware: ホゾ穴径柱側; beam hardware: スリット深さ
};

class TList_MetalEnv {
public:
    void Clear() { fItems.clear(); }
    void Add(const TMetalEnv& E) { fItems.push_back(E); }
    int Count() const { return static_cast<int>(fItems.size()); }
    const TMetalEnv& Items(int Index) const { return fItems.at(static_cast<size_t>(Index)); }
    // BeamSideHole when Selector is 1, else MainValue; 0 for an unknown code.
    double ValueOf(Integer Code, int Selector) const;
    double PinClearanceOf(Integer Code) const;

private:
    std::vector<TMetalEnv> fItems;
};

struct TPrintSettings {
    bool ColumnNo = true, BeamNo = true, HeadGrid = true, FootGrid = true, StartGrid = true, EndGrid = true;
    double ColumnNoPos = 500, BeamNoPos = 500, HeadGridPos = 200, FootGridPos = 200, StartGridPos = 200,
           EndGridPos = 200;
};

class TEnvData {
public:
    // WithCounterboreDepth: the kind-7 writer reads 座堀深さ; the kind-16
    // writer uses each hole's own depth and leaves it out.
    // Column and beam hardware masters may be null (empty lists).
    void Load(const std::string& FileName, const TList_MetalData* ColumnMaster, const TList_MetalData* BeamMaster,
              bool WithCounterboreDepth = true);

    double PrintBaseLength = 0;
    TPrintSettings Regular, Short;
    double CounterboreDepth = 15;
    double CounterboreDia = 60;
    double BoltHoleDia = 12;
    double PinHoleDia = 12;
    double StudClearance = 0;
    double RafterNotchClearance = 0;
    double RafterNotchDepth = 0;
    double BraceNotchDepth = 15;
    TList_MetalEnv ColumnMetals, BeamMetals;
    int CounterboreMode = 1;
    double CurrentLength = 0;  // the machining length of the part being written

    // The regular setting when CurrentLength reaches PrintBaseLength
    // (within 1e-4), else the "_未満" one.
    const TPrintSettings& Print() const;
    bool ColumnNoCheck() const { return Print().ColumnNo; }
    bool BeamNoCheck() const { return Print().BeamNo; }
    bool HeadGridCheck() const { return Print().HeadGrid; }
    bool FootGridCheck() const { return Print().FootGrid; }
    bool StartGridCheck() const { return Print().StartGrid; }
    bool EndGridCheck() const { return Print().EndGrid; }
    double ColumnNoPos() const { return Print().ColumnNoPos; }
    double BeamNoPos() const { return Print().BeamNoPos; }
    double HeadGridPos() const { return Print().HeadGridPos; }
    double FootGridPos() const { return Print().FootGridPos; }
    double StartGridPos() const { return Print().StartGridPos; }
    double EndGridPos() const { return Print().EndGridPos; }
};

}  // namespace nc_hundegger
