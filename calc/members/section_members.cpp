/*
 * Fills one section check record for one model member: its size, strengths, section properties,
 * allowable stresses and the joint section at both ends. ExtractSectionMembers drives the work: it
 * has the member turned to a fixed direction, stores values in the record step by step, then
 * derives each end joint from the machine tables and writes it to the record's edges. Later steps
 * read back what earlier ones stored, so the order of the steps matters. Bad input is reported as
 * warnings in the run context, and the extraction carries on with the remaining steps.
 */
#include "calc/members/section_members.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_settings.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "core/keisan/keisan_labels.h"

namespace {

constexpr double kEps = 1e-4;
// Factors for the four load cases; the index is the same case index the allowable stresses and
// edge shears use. A base strength of 30 gives 11, 20, 14.3 and 16.
constexpr double kCaseFactor[4] = {1.1 / 3, 2.0 / 3, 1.1 / 3 * 1.3, 2.0 / 3 * 0.8};

void Warn(TSectionRunContext& Run, TCalcWarning W, int32_t OfsIndex, uint8_t Storey) {
    Run.Warnings.AddWarning(W, OfsIndex, Storey, {}, {}, 0, -1);
}

// "材種マスター（MastSet0.CSV） 18行目（ヒノキ E90）…": the file line of the
// material row (two header lines before the first row), or its code when
// the row is gone.
std::string MaterialMasterRowText(Integer Code) {
    const int at = gMastSet ? gMastSet->GetSheet(0).IndexOfCode(Code) : -1;
    if (at < 0) return "材種マスター（MastSet0.CSV）にコード" + std::to_string(Code) + "の行がありません";
    return "材種マスター（MastSet0.CSV） " + std::to_string(at + 3) + "行目（" + MaterialDisplayName(*gMastSet, Code) +
           "）の値を直してください";
}

// The polyline of a rafter, hip or valley rafter (at most 50 points).
bool RoofPolyline(const BuildingModel& Building, const TBuzaiInfoRec& Info, std::vector<TPoint2D>& Points) {
    const BuildingModel& m = Building;
    const Integer id = GetMemberLocalId(Info.OfsID);
    if (Info.Kind == kKindSumigi || Info.Kind == kKindTanigi) {
        const int32_t i = FindRosu(m, id);
        // The index counts from 1. When nothing is found the function returns false and leaves
        // Points as it was.
        if (i < 1 || i > m.Rosu.Count()) return false;
        const TRosuExtRec& e = m.Rosu.Par(i);
        // The stored count is clamped so that a damaged record cannot ask for a negative number of
        // points or more than 50.
        Points = RecordPoints(e.Outline, std::clamp<int>(e.PointCount, 0, 50));
        return true;
    }
    if (Info.Kind == kKindTaru) {
        const int32_t i = FindTaru(m, id);
        if (i < 1 || i > m.Taru.Count()) return false;
        const TRosuExtRec& e = m.Taru.Par(i);
        Points = RecordPoints(e.Outline, std::clamp<int>(e.PointCount, 0, 50));
        return true;
    }
    return false;
}

// W_j from table 1 or 4 of a joint-dimension set: the value Column of the
// first row whose size exceeds the width.
double TableValueForWidth(const TArikamaSet& Set, int Table, double Width, int Column) {
    const TStringList& rows = Set.GetTable(Table);
    for (int i = 0; i < rows.Count(); ++i) {
        std::vector<double> v;
        const std::string& line = rows[i];
        size_t at = 0;
        // Using <= lets an empty line, or the end of a line after a trailing comma, still yield
        // one empty cell. Cells that hold no number count as 0, which keeps the later columns at
        // their positions.
        while (at <= line.size()) {
            const size_t comma = line.find(',', at);
            const std::string cell = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            char* end = nullptr;
            const double d = std::strtod(cell.c_str(), &end);
            v.push_back(end == cell.c_str() ? 0 : d);
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        // The comparison is strict: with rows for 105 and 120, a width of 105 takes the 120 row.
        // Rows are tried in table order, so they need to ascend for the nearest size to win. A row
        // too short for Column gives 0.
        if (!v.empty() && v[0] > Width + kEps) return static_cast<size_t>(Column) < v.size() ? v[static_cast<size_t>(Column)] : 0;
    }
    // A width that no row exceeds also gives 0, the same result as an empty table.
    return 0;
}

// The joint record's fields as the section checks read them.
double JointCutUpper(const TKanaRec& K) { return K.Values[0]; }
double JointCutLower(const TKanaRec& K) { return K.Values[1]; }
double JointLapDepth(const TKanaRec& K) { return K.Values[2]; }

double SetJointHeight(const TArikamaSet& Set, int Number, const TKanaRec& K, double H) {
    // Set 8 derives the height from the member's own height less one setting; the other sets use
    // the second value of the lettered row. An index of 2 looks up "C", and an index outside 0 to
    // 25 leaves the height 0.
    if (Number == 8) return H - Set.GetOtherValue(23) / 100.0;
    double c = 0, d = 0;
    // The record holds the row number; the table is keyed by its letter.
    if (K.SizeIndex >= 0 && K.SizeIndex < 26)
        Set.GetAbcValues(std::string(1, static_cast<char>('A' + K.SizeIndex)), c, d);
    return d / 100;
}

// Joint section at one member end, in the unit of the member's W and H. Shape 0 means there is no
// section to store, and 1 or 2 selects the formulas in StoreEdge.
struct TEndSection {
    uint8_t Shape = 0;
    double Wj = 0, Hj = 0;
    std::string Empty;  // the machine tables read that hold no rows
};

// The joint families of the dimension sets, as the machine settings name them.
constexpr const char* kSetNames[TArikamaSet::cSetCount] = {
    "蟻", "蟻継ぎ", "鎌継ぎ", "大入れ", "兜蟻", "茶臼蟻", "寄せ蟻", "土台落とし蟻",
    "柱落し蟻", "胴差", "桁差", "化粧蟻", "金物", "第２蟻", "逆蟻", "寄せ蟻(逆蟻)"};

// "加工設定[蟻] 1テーブル・ABCテーブル" for the tables of a set an end reads
// and finds empty; "" when all have rows.
std::string EmptySetTables(const TArikamaSet& Set, int Table, bool Abc) {
    std::string names;
    if (Set.GetTable(Table).Count() == 0) names = std::to_string(Table) + "テーブル";
    if (Abc && Set.AbcTable.Count() == 0) names += (names.empty() ? "" : "・") + std::string("ABCテーブル");
    if (names.empty()) return names;
    const int n = Set.Number();
    return std::string("加工設定[") + (n >= 0 && n < TArikamaSet::cSetCount ? kSetNames[n] : "?") + "] " + names;
}

// Maps the joint code to a table set and a way of measuring the section. A code not listed in the
// switch returns Shape 0, which makes StoreEdge write zeros.
TEndSection EndJointSection(const BuildingModel& Building, const TNCSet& NC, const TKanaRec& K, double W, double H) {
    TEndSection r;
    const int code = K.Code;
    auto fromSet = [&](int set, int table) {
        const TArikamaSet& s = NC.GetArikamaSet(set);
        r.Shape = 2;
        r.Wj = TableValueForWidth(s, table, W, 1);
        r.Hj = SetJointHeight(s, set, K, H);
        // Set 8 does not take its height from the ABC table, so an empty one is not reported for
        // it.
        r.Empty = EmptySetTables(s, table, set != 8);
    };
    auto housed = [&](int set, int table, int column) {
        r.Shape = 1;
        r.Wj = TableValueForWidth(NC.GetArikamaSet(set), table, W, column);
        // The cuts are held in hundredths of the unit of H: a height of 240 with cuts of 3000 and
        // 0 leaves 210.
        r.Hj = H - (JointCutUpper(K) + JointCutLower(K)) / 100;
        r.Empty = EmptySetTables(NC.GetArikamaSet(set), table, false);
    };
    switch (code) {
        case 2: {
            double partnerH = 0;
            if (K.Partner != 0) {
                TBuzaiInfoRec p;
                FillMemberInfo(Building, ResolveMemberId(Building, K.Partner), p);
                partnerH = p.H;
            }
            // H was already divided by 100, so it is multiplied back to match the partner's raw
            // height. The pair of heights decides between set 0 and set 8; without a partner its
            // height counts as 0.
            const bool listed = !NC.GetArikamaSet(0).GetTableCode(H * 100, partnerH).empty();
            fromSet(listed ? 0 : 8, 1);
            if (!listed) r.Shape = 2;
            break;
        }
        case 3: fromSet(5, 1); break;
        case 4: fromSet(4, 1); break;
        case 5: case 36: fromSet(2, 1); break;
        case 7: case 34: fromSet(1, 1); break;
        case 33: fromSet(14, 1); break;
        case 41: fromSet(8, 1); break;
        case 42: fromSet(11, 1); break;
        case 51: fromSet(13, 1); break;
        case 52: fromSet(7, 1); break;
        case 9: case 10: case 11: case 12: case 13: housed(9, 1, 1); break;
        case 14: case 15: case 16: case 17: case 18: case 46: case 53: case 54: case 55: case 56:
            housed(10, 1, 1);
            break;
        case 19: housed(3, 1, 1); break;
        // Codes 59 and 60 use the same set as the group above but take the value from column 3,
        // and code 60 reads table 4 instead of table 1.
        case 59: housed(10, 1, 3); break;
        case 60: housed(10, 4, 3); break;
        case 20: case 21: case 22: case 23: case 24: case 25: case 26: {
            TJointDimRec d;
            if (NC.HozoSet) NC.HozoSet->GetTenonDims(d, std::max(W, H) * 100);
            if (!NC.HozoSet || NC.HozoSet->Rows.Count() == 0) r.Empty = "加工設定[ホゾ設定]";
            r.Shape = 1;
            // The dimensions are stored as pairs of height, then width. Code 26 uses the second
            // pair, the other codes in this group the first.
            const int first = code == 26 ? 2 : 0;
            r.Hj = d[first] / 100;
            r.Wj = d[first + 1] / 100;
            break;
        }
        case 29:
            r.Shape = 1;
            r.Wj = W;
            // The full width remains and only the lap depth is taken off: a height of 120 with a
            // lap of 4500 leaves 75.
            r.Hj = H - JointLapDepth(K) / 100;
            break;
        case 43:
            r.Shape = 1;
            // This joint has a fixed section, whatever the size of the member.
            r.Wj = 60;
            r.Hj = 86;
            break;
        default: break;
    }
    return r;
}

// Needs D's height and allowable shear stresses to be stored already, because the effective area
// and the allowable shear forces are computed from them.
void StoreEdge(TDSanteiEdge& Edge, const TEndSection& J, const TDSantei& D) {
    if (J.Shape == 0) {
        Edge.SetJointShape(0);
        Edge.SetJointAlpha(0), Edge.SetJointWidth(0), Edge.SetJointHeight(0);
        Edge.SetJointAreaAo(0), Edge.SetJointAreaAe(0);
        for (int c = 0; c < 4; ++c) Edge.SetJointAllowableShearQa(c, 0);
        return;
    }
    Edge.SetJointShape(J.Shape);
    double alpha, hj = J.Hj, ao;
    if (J.Shape == 1) {
        alpha = 1.5;
        ao = J.Wj * hj;
    } else {
        alpha = 4.0 / 3;
        // Shape 2 is a rectangle plus a half circle of diameter Wj, so the height grows by the
        // radius. Wj 30 and Hj 60 give a height of 75 and an area of 1800 + 353.4 = 2153.4.
        hj = J.Hj + J.Wj / 2;
        ao = (J.Wj / 2) * (J.Wj / 2) * std::numbers::pi / 2 + J.Wj * J.Hj;
    }
    Edge.SetJointAlpha(alpha);
    Edge.SetJointWidth(J.Wj);
    Edge.SetJointHeight(hj);
    Edge.SetJointAreaAo(ao);
    // The area is reduced by the ratio of joint height to member height: 2153.4 at height 75 in a
    // member 120 high gives about 1345.9.
    Edge.SetJointAreaAe(SafeDivide(Edge.JointAreaAo * Edge.JointHeight, D.Height));
    for (int c = 0; c < 4; ++c)
        Edge.SetJointAllowableShearQa(c, SafeDivide(D.GetAllowableShearFs(c) * Edge.JointAreaAe, Edge.JointAlpha));
}

}  // namespace

// An empty result tells the caller that the kind belongs to none of the three classes.
// SectionMemberClass hides that difference by answering Horizontal.
std::optional<TMemberClass> CheckedMemberClass(uint8_t Kind) {
    if (IsVerticalKind(Kind)) return TMemberClass::Vertical;
    switch (Kind) {
        case kKindSumigi: case kKindTanigi: case kKindNoboriBari: case kKindTaru: return TMemberClass::Inclined;
        case kKindBeam: case kKindMunagi: case kKindMoya: case kKindSill: case kKindSleeper: case kKindJoist:
            return TMemberClass::Horizontal;
        default: return std::nullopt;
    }
}

TMemberClass SectionMemberClass(uint8_t Kind) { return CheckedMemberClass(Kind).value_or(TMemberClass::Horizontal); }

double TOrientedMember::LengthMm() const {
    if (Class == TMemberClass::Vertical) return std::fabs(Head() - Foot()) / 100;
    // Inclined members are measured in plan too, so their length is the horizontal projection and
    // not the length along the slope.
    return PlanDistance(S, E) / 100;
}

// Gives the member a fixed direction so that its start and end do not depend on how it was drawn.
// Inclined members run from the lower to the upper end, horizontal ones follow the plan direction
// test, and vertical ones are left as they are.
TOrientedMember OrientMember(const BuildingModel& Building, int32_t OfsIndex) {
    TOrientedMember m;
    FillMemberInfo(Building, OfsIndex, m.Info);
    m.Info.Index = OfsIndex;
    TBuzaiInfoRec& d = m.Info;
    m.Class = SectionMemberClass(d.Kind);
    bool reverse = false;
    if (m.Class == TMemberClass::Horizontal)
        reverse = IsBackwardDirection(d.P1.X, d.P1.Y, d.P2.X, d.P2.Y);
    else if (m.Class == TMemberClass::Inclined)
        reverse = LessEps(d.ZTopE, d.ZTopS, kEps);
    if (reverse) {
        std::swap(d.P1, d.P2);
        // The joint numbers move with their points; otherwise each joint would be calculated at
        // the opposite end.
        std::swap(d.JointNoS, d.JointNoE);
        if (m.Class == TMemberClass::Inclined) {
            std::swap(d.ZTopS, d.ZTopE);
            std::swap(d.ZBotS, d.ZBotE);
        }
    }
    m.S = d.P1;
    m.E = d.P2;
    std::vector<TPoint2D> poly;
    // Only S and E are passed for extension to the roof outline; P1 and P2 in Info keep the
    // model's points.
    if ((d.Kind == kKindSumigi || d.Kind == kKindTanigi || d.Kind == kKindTaru) && RoofPolyline(Building, d, poly))
        ExtendToPolyline(poly.data(), static_cast<int>(poly.size()), m.S, m.E);
    return m;
}

bool ExtractSectionMembers(const TNCSet& NCSet, int32_t OfsIndex, TSectionRunContext& Run) {
    const TOrientedMember m = OrientMember(Run.Building, OfsIndex);
    const TBuzaiInfoRec& info = m.Info;
    const uint8_t storey = info.FloorS;
    TList_DSantei& list = Run.Root.SectionChecks;
    const int32_t mode = Run.Root.RoundingMode;
    // The record joins the list before anything is checked, so a member that fails still has an
    // entry there. Callers must use the return value to tell the two apart.
    TDSantei& d = *list.GetItem(list.Add(std::make_unique<TDSantei>(mode)));
    d.SetOfsIndex(OfsIndex);
    bool ok = true;
    // A stopping warning only clears the result and does not leave the function, so one run
    // reports all the faults found in a member.
    auto warnIf = [&](bool bad, TCalcWarning W, bool stops) {
        if (!bad) return;
        Warn(Run, W, OfsIndex, storey);
        if (stops) ok = false;
    };

    // Section.
    d.SetWidth(info.W / 100);
    d.SetHeight(info.H / 100);
    d.SetLength(m.LengthMm());
    warnIf(LessEqEps(d.Width, 0, kEps), TCalcWarning::SectionWidthZero, true);
    warnIf(LessEqEps(d.Height, 0, kEps), TCalcWarning::SectionHeightZero, true);
    warnIf(LessEqEps(d.Length, 0, kEps), TCalcWarning::SectionLengthZero, true);
    // Rise and plan distance are both in raw model units, so their ratio needs no conversion. The
    // angle is in radians, and atan2 also copes with a plan distance of zero.
    d.SetSlopeAngle(m.Class == TMemberClass::Inclined
                        ? std::atan2(std::fabs(info.ZTopE - info.ZTopS), PlanDistance(m.S, m.E))
                        : 0.0);
    d.SetArea(d.Width * d.Height);

    // Strength.
    TBuzaiKyoudo k;
    if (info.MatCode1 == -1) {
        warnIf(true, TCalcWarning::SectionNoGrade, true);
    } else {
        if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(info.MatCode1, k);
        d.SetSpecificGravity(k.Gravity);
        d.SetYoungE(k.E), d.SetBaseFc(k.Fc), d.SetBaseFt(k.Ft), d.SetBaseFb(k.Fb);
        d.SetBaseFbWidth(k.FbW), d.SetBaseFs(k.Fs), d.SetBaseFcv(k.Fcv);
        d.SetMaterial(k.Material), d.SetGrade(k.Standard);
        // Their warnings follow one another in this order; each names the
        // material master's row, where the value has to be mended.
        const double values[7] = {k.E, k.Fc, k.Ft, k.Fb, k.FbW, k.Fs, k.Fcv};
        for (int i = 0; i < 7; ++i) {
            if (!LessEqEps(values[i], 0, kEps)) continue;
            Run.Warnings.AddWarning(WarningAfter(TCalcWarning::SectionEZero, i), OfsIndex, storey, {},
                                    MaterialMasterRowText(info.MatCode1), 0, -1);
            ok = false;
        }
    }

    // Section properties.
    const double W = d.Width, H = d.Height, A = d.Area;
    d.SetShapeFactorAlpha(info.Kind == kKindBeam && info.SubType == 7 ? 4.0 / 3 : 1.5);
    // Here x goes with bending across the width and y with bending over the height. A section 105
    // by 240 gives Zx 441000 and Zy 1008000. The size factors and bending strengths below follow
    // the same pairing.
    d.SetZx(W * W * H / 6);
    d.SetZy(H * H * W / 6);
    d.SetIx(W * W * W * H / 12);
    d.SetIy(H * H * H * W / 12);
    // A zero area has already been warned about; the test only avoids dividing by it.
    d.SetRadiusIx(EqualEps(A, 0, kEps) ? 0 : std::sqrt(d.Ix / A));
    d.SetRadiusIy(EqualEps(A, 0, kEps) ? 0 : std::sqrt(d.Iy / A));
    // The order must match the run of warnings that starts at SectionZxZero. These warnings do not
    // stop the member.
    const double props[6] = {d.Zx, d.Zy, d.Ix, d.Iy, d.RadiusIx, d.RadiusIy};
    for (int i = 0; i < 6; ++i)
        warnIf(LessEqEps(props[i], 0, kEps), WarningAfter(TCalcWarning::SectionZxZero, i), false);

    // Size factors.
    const bool glulam = k.Kind == kTimberMixedGlulam || k.Kind == kTimberUniformGlulam;
    // A reference size of zero means no reduction. Without this test the power would be taken of
    // zero and could wipe out the bending strength.
    const bool noH0 = EqualEps(k.H0, 0, kEps);
    double kzx = 1;
    // Applies only to widths above the reference size. With H0 150, a width of 300 and K 0.2 the
    // factor is 0.5 to the power 0.2, about 0.87.
    if (!glulam && !noH0 && !LessEqEps(W, k.H0, kEps)) kzx = std::pow(k.H0 / W, k.K);
    double kzy = 1;
    if (k.Kind == kTimberMixedGlulam)
        kzy = Run.Env.SunpKeiIkei ? Run.Env.SunpKeiIkei->FindFactor(H) : 0;
    else if (k.Kind == kTimberUniformGlulam)
        kzy = Run.Env.SunpKeiDou ? Run.Env.SunpKeiDou->FindFactor(H) : 0;
    else if (!noH0 && !LessEqEps(H, k.H0, kEps))
        kzy = std::pow(k.H0 / H, k.K);
    d.SetSizeFactorKzx(kzx);
    d.SetSizeFactorKzy(kzy);
    // The allowable stresses follow from the unrounded strengths.
    const double fbx = d.BaseFbWidth * kzx, fby = d.BaseFb * kzy;
    d.SetBaseFbx(fbx);
    d.SetBaseFby(fby);

    // Allowable stresses and bearing.
    double bearing[4] = {1, 1, 1, 1};
    if (m.Class != TMemberClass::Vertical && Run.Env.Tawami) {
        const TTawamiRow row = Run.Env.Tawami->ReadRow(MemberKindToLoadClass(info.Kind, info.SubType));
        // The row keeps its factors in another order than the load cases: its second entry belongs
        // to case 3 and its third to case 2. Case 1 stays at 1, as do all four for vertical
        // members.
        bearing[0] = row.BearingFactor[0];
        bearing[2] = row.BearingFactor[2];
        bearing[3] = row.BearingFactor[1];
    }
    for (int c = 0; c < 4; ++c) {
        d.SetAllowableCompressionFc(c, d.BaseFc * kCaseFactor[c]);
        d.SetAllowableTensionFt(c, d.BaseFt * kCaseFactor[c]);
        d.SetAllowableBendingFbx(c, fbx * kCaseFactor[c]);
        d.SetAllowableBendingFby(c, fby * kCaseFactor[c]);
        d.SetAllowableShearFs(c, d.BaseFs * kCaseFactor[c]);
        d.SetBearingIncreaseFactor(c, bearing[c]);
        // With a factor of 1.5 and a base strength of 6, case 0 gives 1.5 * 6 * 1.1 / 3 = 3.3.
        d.SetAllowableBearingFm(c, bearing[c] * d.BaseFcv * kCaseFactor[c]);
    }
    // A wall run ends here and gets neither the support type nor joints and connections.
    if (Run.CalcKind == cCalcKindWall) return ok;
    d.SetStressPartType(static_cast<uint8_t>(MemberKindSupportClass(info.Kind, info.SubType)));

    // End joints.
    if (info.Kind != kKindTaru && info.Kind != kKindJoist) {
        // The numbers are already in the turned direction, so the first belongs to the minus edge
        // and the second to the plus edge.
        const Integer numbers[2] = {info.JointNoS, info.JointNoE};
        TDSanteiEdge* edges[2] = {d.EdgeMinus.get(), d.EdgePlus.get()};
        for (int e = 0; e < 2; ++e) {
            // A fresh record for each end keeps values of the first joint from reaching the
            // second.
            TKanaRec kana{};
            CopyKanaRec(Run.Building, numbers[e], kana);
            const TEndSection joint = EndJointSection(Run.Building, NCSet, kana, W, H);
            if (!joint.Empty.empty()) WarnEmptyMaster(Run.Warnings, joint.Empty, OfsIndex, storey);
            StoreEdge(*edges[e], joint, d);
        }
    }
    // Comes last so that it receives the record with its stresses and edges filled in. It also
    // runs when an earlier warning has already made the result false.
    BuildMemberConnections(Run, d);
    return ok;
}
