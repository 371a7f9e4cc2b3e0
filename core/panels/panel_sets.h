#pragma once

// Panel sets of the project file "PanelSet.ini": per construction method
// and grid module, the plywood, insulation, receivers and fit pins of each
// panel position, packing counts, clearances and sizes.

#include <array>
#include <string>
#include <string_view>

#include "platform/types.h"

class TMemIniFile;

class TCustomPanelSet {
public:
    TCustomPanelSet() = default;
    virtual ~TCustomPanelSet() = default;

    Integer ID = 0;
    std::string MethodName;
    double Module = 0;
    bool FloorPlywood = false, FloorInsulation = false, FloorInsulation2 = false;
    bool WallPlywood = false, WallInsulation = false;

    // MethodName + "_" + the module without trailing zeros ("A_910").
    std::string SectionName() const;
    virtual void Assign(const TCustomPanelSet& Other);
    virtual void Load(std::string_view FilePath);
    // Writes the set's keys and the file back.
    virtual void Save(TMemIniFile& Ini) const;

protected:
    void LoadCommon(const TMemIniFile& Ini, const std::string& Section);
    void SaveCommon(TMemIniFile& Ini, const std::string& Section) const;
};

class TDeriziPanelSet : public TCustomPanelSet {
public:
    static constexpr int cGroups = 20, cPositions = 5, cMaterials = 15, cClearances = 31;
    // Group indexes of the fit pins (floor, ceiling, outer air, balcony).
    static constexpr int cFitPinGroups[4] = {4, 9, 14, 19};

    TDeriziPanelSet() { Reset(); }

    // Per group (in the order of the key prefixes) the choices of positions 1..5.
    std::array<std::array<Integer, cPositions>, cGroups> Groups{};
    // 天井開口面材, 天井開口断熱材, 天井開口断熱材２, 天井開口合板受材, 天井開口ﾌｨｯﾄﾋﾟﾝ有無.
    std::array<Integer, 5> CeilingOpening{};
    Integer WallPlywoodBase = -1;
    std::array<Integer, 6> WallPlywoodPositions{};
    Integer WallInsulationChoice = -1;
    std::array<Integer, cMaterials> PackingCounts{};
    std::array<double, cClearances> Clearances{};
    double FinlessWidth = 100, FinlessHeight = 300;
    std::array<double, cMaterials> NoLayoutWidth{}, NoLayoutHeight{};
    bool SillAdjuster = false;
    Integer CornerAdjuster = -1;
    double NotchTolerance = 50;
    bool NoSidewaysBoards = false;
    // 木製火打ち外, 内, 上, 下, 鋼製火打ち外, 内, 上, 下 (read only).
    std::array<double, 8> Braces{};

    void Assign(const TCustomPanelSet& Other) override;
    void Load(std::string_view FilePath) override;
    void Save(TMemIniFile& Ini) const override;
    void SetMethodAndLoad(std::string_view FilePath, std::string_view Method, double Module);

    static const std::array<const char*, cGroups> cGroupPrefixes;
    // The panel-material names of core/text/name_tables.h.
    static const std::array<const char*, cMaterials>& cMaterialNames;

private:
    void Reset();
};
