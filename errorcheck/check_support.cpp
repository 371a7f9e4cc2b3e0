/*
 * Provides the common ground of the member checks: progress display, guarded reading of members
 * and levels, member lists, the height overlap test, closed outlines and the entry of findings.
 * Readers return false for what cannot be used, and callers skip it, so one damaged record does
 * not stop a search. Findings are compared with the list through IsNewError first, then stored as
 * comma text.
 */
#include "errorcheck/check_support.h"

#include <algorithm>
#include <array>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_search.h"
#include "errorcheck/side_data.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/grid_address_names.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

constexpr int32_t cOverlapTest = 8;

bool OneOf(int Code, std::initializer_list<int> Set) { return std::find(Set.begin(), Set.end(), Code) != Set.end(); }

}  // namespace

void BeginErrorCheck(const TErrorCheckArgs& Args, const std::string& Name) {
    Args.Progress.SetMessage("エラー検索(" + Name + ")...");
    Args.Progress.StepIt();
}

// M may already be filled when this returns false, so callers must not use it then. Only
// ERangeError is caught; other exceptions reach the caller.
bool ReadMember(const BuildingModel& Building, Integer OfsId, TBuzaiInfoRec& M) {
    try {
        GetMemberInfo(Building, OfsId, M);
    } catch (const ERangeError&) {
        return false;
    }
    if (M.FloorS > 6 || M.FloorE > 6) return false;
    return M.OfsID != 0;
}

// Height keeps its old value when the result is false.
bool LevelHeightOf(const BuildingModel& Building, int Floor, double& Height) {
    if (Floor < 0 || Floor > 6) return false;
    Height = Building.LevelHeight(Floor);
    return true;
}

void ForEachSidePartner(const TErrorCheckArgs& Args,
                        const std::function<void(const TBuzaiInfoRec& M, double Level, const TBuzaiInfoRec& P,
                                                 bool FinishEnd)>& Visit) {
    TSideDataList items;
    TBuzaiInfoRec M{}, P{};
    for (int i = 0; i < Args.SideList.Count(); ++i) {
        if (!ReadMember(Args.Building, static_cast<Integer>(Args.SideList.Objects(i)), M)) continue;
        double level = 0;
        if (!LevelHeightOf(Args.Building, M.FloorS, level)) continue;
        SideDataListFromCommaText(Args.SideList[i], items);
        for (const auto& it : items)
            for (int side : {0, 1}) {
                const Integer id = it->GetSideId(side);
                if (id == 0 || !ReadMember(Args.Building, id, P)) continue;
                // M and P are buffers refilled on later passes, so a Visit that wants to keep a
                // member must copy it.
                Visit(M, level, P, it->GetSideEnd(side) == 1);
            }
    }
}

Byte JointCodeOf(const BuildingModel& Building, Integer JointNo) {
    // Starts zeroed, so that the code reads 0 when no joint is found.
    TKanaRec k{};
    CopyKanaRec(Building, JointNo, k);
    return k.Code;
}

void CollectMembersOfKinds(const BuildingModel& Building, const TElementKindSet& Kinds, TStringList& List) {
    ListElementsOfKindsByMark(Building, Kinds, &List, 0);
    // Replaces each position by its OfsID in place. It must happen once only, as a second pass
    // would take OfsIDs for positions.
    for (int i = 0; i < List.Count(); ++i)
        List.PutObject(i, MemberIdFromIndex(Building, static_cast<Integer>(List.Objects(i))));
}

std::vector<TBuzaiInfoRec> ReadMembersOfKinds(const BuildingModel& Building, const TElementKindSet& Kinds) {
    TStringList list;
    CollectMembersOfKinds(Building, Kinds, list);
    std::vector<TBuzaiInfoRec> r;
    TBuzaiInfoRec M{};
    for (int i = 0; i < list.Count(); ++i)
        if (ReadMember(Building, static_cast<Integer>(list.Objects(i)), M)) r.push_back(M);
    return r;
}

bool TopDepthRangesOverlap(double Top1, double Depth1, double Top2, double Depth2) {
    // Ranges that only touch do not overlap: a top of 50000 with depth 10000 ends at 40000, and
    // another range with its top at 40000 stays clear of it.
    return Range_Relation(cOverlapTest, Top1, Depth1, Top2, Depth2, 0);
}

double HalfWidthOf(double Width) { return DivTol(Width, 2, 1e-11); }

TErrorData NewErrorEntry(Integer Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point) {
    TErrorData e;
    e.Clear();
    e.SetFloor(Floor);
    e.SetDone(0);
    e.SetKind(Kind);
    e.SetMemberId(Member);
    e.SetValue(Value);
    e.SetPoint(Point);
    return e;
}

bool ReportError(TStringList& Errors, Integer Kind, Byte Floor, Integer Member, double Value, const TPoint2D& Point) {
    // The member is not part of the comparison, so of two members with the same kind, floor, value
    // and point only the first is entered. Kind is compared as a Byte and must therefore fit into
    // 0..255.
    if (!IsNewError(Errors, static_cast<Byte>(Kind), Floor, Value, Point)) return false;
    Errors.Add(NewErrorEntry(Kind, Floor, Member, Value, Point).ToCommaText());
    return true;
}

bool IsMaleSpliceCode(int Code) { return OneOf(Code, {5, 7, 29, 34, 36, 38, 57}); }
// Each code is one above the male code at the same place in the list above, such as 6 for 5 and 58
// for 57, so the two lists change together.
bool IsFemaleSpliceCode(int Code) { return OneOf(Code, {6, 8, 30, 35, 37, 39, 58}); }
bool IsHousingCode(int Code) { return OneOf(Code, {19, 48, 49, 50}); }

std::vector<TPoint2D> ClosedFloorPanelRing(const TFlplShapeRec& S) {
    const int count = S.PointCount;
    const int n = std::clamp(count, 0, 60);
    std::vector<TPoint2D> ring;
    for (int k = 0; k < n; ++k) ring.push_back(S.Outline[size_t(k)]);
    // An outline that already ends near its first point is left as it is; otherwise the first
    // point is repeated, which can make 61 points.
    if (n > 0 && !Pt_IsNear(ring.front(), ring.back())) ring.push_back(ring.front());
    return ring;
}

double GridModule(const BuildingModel& Building) { return Building.Info.Module > 0 ? Building.Info.Module : 91000; }

void ReportLineError(const BuildingModel& Building, Integer Member, Integer Kind, const TPoint2D& P1,
                     const TPoint2D& P2, double Value, Byte Floor, TStringList& Errors) {
    const TPoint2D mid = Pt_Mid(P1, P2);
    // This comes before the address names are built, so a repeated finding costs no further work.
    if (!IsNewError(Errors, static_cast<Byte>(Kind), Floor, Value, mid)) return;
    TErrorData e = NewErrorEntry(Kind, Floor, Member, Value, mid);
    Byte xi = 0, yi = 0;
    std::string x1, y1, x2, y2;
    GridAddressName(Building, P1, xi, yi, x1, 255, y1, 255);
    GridAddressName(Building, P2, xi, yi, x2, 255, y2, 255);
    const double dir = RadToDeg10Rounded(Pt_Angle(P1.X, P1.Y, P2.X, P2.Y));
    // dir is in tenths of a degree. From 135 to 315 degrees the line runs west or south, so the
    // names are exchanged: at 1800 P1 is the east end and goes second, at 900 P1 is the south end
    // and stays first.
    if (LessEqEps(1350, dir, cCheckEps) && LessEqEps(dir, 3150, cCheckEps)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The item must be added before ToCommaText, which is why the entry is built here and not
    // through ReportError.
    e.Items.Add(x1 + y1 + "～" + x2 + y2);
    Errors.Add(e.ToCommaText());
}

std::vector<TPoint2D> ClosedRoofFaceRing(const TRoofFaceRec& F) {
    const int count = F.PointCount;  // read once: the record is packed
    const int n = std::clamp(count, 0, 50);
    std::vector<TPoint2D> ring;
    for (int k = 0; k < n; ++k) ring.push_back(F.Outline[size_t(k)]);
    // The first point is repeated without a nearness test, so 4 points give a ring of 5.
    if (n > 0) ring.push_back(F.Outline[0]);
    return ring;
}
