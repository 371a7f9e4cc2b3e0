#pragma once

// The section-check page of the check-list window: the page "断面算定" with
// every element (key -1 or 0) or the own page of one element (its OfsIndex).
// Its input sections (rooms, roofs, walls, braces) set the found flag for an
// element they show, and then the member part is left out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/check_list/check_list_tree.h"

class BuildingModel;
class TKeisanMain;
class TDSantei;
class TDSanteiSection;
class TDSanteiZakutuData;
class TColmJoint;
class TColmJointTopBtm;
class TColmJointData;
class TBeamJointData;
class TBoltHdwnData;
class TTekinData;
class TSyukinTopBtmData;
class TKisoSectionData;
class TKisoSectionDataPlusMnus;
class TFunbSyukin;
class TBeamDecInfo;
class TBeamDecSectionData;
struct TDataWorkKouzou;
class TKeisanBendCheck;

// Fills the emptied page tree for a key; installed as the window's section
// fill by InstallCheckListSectionPages.
void FillCheckListSectionPage(TCheckTree& Page, const BuildingModel& Building, TKeisanMain& Root,
                              const TDataWorkKouzou& Settings, int32_t Key);
void InstallCheckListSectionPages();

class TCheckListPageFill {
public:
    TCheckListPageFill(const BuildingModel& Building, TCheckTree& Page, TKeisanMain& Root,
                       const TDataWorkKouzou& Settings, int32_t Key);
    void Run();

    // What the fill decided, for the callers and the tests.
    bool Found() const { return fFound; }
    const std::vector<int32_t>& RelatedElementKeys() const { return fRelated; }

private:
    // Rows.
    TCheckNode* Top(std::string_view Name) { return AddCheckNode(&T, 1, nullptr, Name); }
    TCheckNode* Add(TCheckNode* P, std::string_view Name, std::string_view Value = {}, std::string_view Unit = {}) {
        return AddCheckNode(&T, 1, P, Name, Value, Unit);
    }
    TCheckNode* F(TCheckNode* P, std::string_view Name, double V, std::string_view Unit = {}) {
        return Add(P, Name, FloatText(V), Unit);
    }
    TCheckNode* I(TCheckNode* P, std::string_view Name, int64_t V, std::string_view Unit = {});
    // A flag with the unit "True/False" unless told otherwise.
    TCheckNode* B(TCheckNode* P, std::string_view Name, uint8_t V, std::string_view Unit = "True/False") {
        return Add(P, Name, BoolText(V), Unit);
    }
    // Kind name + " [" + number + "]" with the element's jump key.
    TCheckNode* MemberNode(TCheckNode* P, int32_t OfsIndex);
    std::string KindName(int32_t OfsIndex) const;
    bool IsRelated(int32_t OfsIndex) const;
    bool OneElement() const { return Key != -1; }
    // Open the section with everything below it and scroll it to the top.
    void Reveal(TCheckNode* Section);

    // Sections of the page in their order.
    void Rooms();
    void Roofs();
    void BendCheckRows(TCheckNode* P, const TKeisanBendCheck& C, std::string_view Member);
    void Walls();
    void Braces();
    void Members();
    void MemberInfo(TCheckNode* P, const TDSantei& D, TCheckNode*& Info);
    void MemberDetails(TCheckNode* P, TCheckNode* Info, const TDSantei& D, bool Post, uint8_t Kind);
    void Sections(TCheckNode* P, const TDSantei& D, bool Post);
    void Buckling(TCheckNode* P, const TDSanteiSection& S);
    void BucklingDirection(TCheckNode* P, const TDSanteiZakutuData& D);
    void CounterWeights();
    void ColumnJoints();
    void ColumnJointEnd(TCheckNode* P, const TColmJointTopBtm& E);
    void ColumnJointAxis(TCheckNode* P, const TColmJointData& D);
    void ColumnJointMethod(TCheckNode* P, const TColmJoint& J);
    void RoofJoints();
    void BeamJoints();
    void BeamJointEnd(TCheckNode* P, const TBeamJointData& E);
    void Sills();
    void BoltDirections(TCheckNode* P, const TBoltHdwnData& D);
    void Foundations();
    void BarRows(TCheckNode* P, const TTekinData& Bar, double Fa0, double Fa1);
    void MainBarRows(TCheckNode* P, const TSyukinTopBtmData& D);
    void FoundationSection(TCheckNode* P, const TKisoSectionData& S);
    void FoundationSense(TCheckNode* P, const TKisoSectionDataPlusMnus& S);
    void ColumnLegs();
    void MatFoundations();
    void MatBars(TCheckNode* P, const TFunbSyukin& D, bool Short);
    void BeamReductions();
    void BeamReductionBeam(TCheckNode* P, const TBeamDecInfo& B, std::string_view Label);
    void BeamReductionSense(TCheckNode* P, const TBeamDecSectionData& D);
    void NValues();

    const BuildingModel& Building;
    TCheckTree& T;
    TKeisanMain& R;
    int32_t Key;
    uint8_t K;        // calculation kind
    uint8_t KeyKind;  // element kind of the key, 0 for -1 and 0
    int N;            // storeys
    bool fFound = false;
    std::vector<int32_t> fRelated;
};
