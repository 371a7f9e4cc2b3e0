#pragma once

// The one-bay frame of the section-check tests: sawn timber in the masters
// and the members of a frame with their section-check records.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/results/parts/keisan_beam_reduction.h"
#include "calc/driver/keisan_driver.h"
#include "calc/results/parts/keisan_eave_ceilings.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/common/keisan_storey_regions.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/common/section_loads.h"
#include "calc/members/section_members.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_phases.h"
#include "calc/common/section_roofs.h"
#include "tests/support/houses/extract_house.h"
#include "core/settings/nc_settings.h"
#include "model/access/element_address.h"
#include "model/outlines/load_flows.h"
#include "model/tables/element_records.h"
#include "model/access/joint_store.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "tests/support/scratch_folder.h"
#include "calc/results/parts/keisan_warnings.h"
#include "platform/files.h"

inline constexpr int32_t cTimber = 901;

// Sawn timber 105 × 240, すぎ 無等級材: Fc 17.7, Ft 13.5, Fb = Fb(width) 22.2,
// Fs 1.8 (平成12年建設省告示第1452号 第6), Fcv 6.0 (平成13年国土交通省告示第1024号
// めり込み), E 7000 N/mm² (木質構造設計規準, すぎ); h0 150, k 1/9.
inline void AddTimber(TMastSet& Set) {
    TMastRec r(cTimber, "試験材");
    r.Strength = TBuzaiKyoudo{7000, 17.7, 13.5, 22.2, 22.2, 1.8, 6.0, 0.5, 150, 1.0 / 9, "製材", "甲種", 0};
    TMastSheet& s = Set.GetSheet(0);
    s.InsertRow(s.Rows.Count(), r);
}

class SectionModel : public ::testing::Test, public TExtractHouse {
protected:
    TScopedGlobal<std::unique_ptr<TMastSet>> fMasters{gMastSet, std::make_unique<TMastSet>()};
    TNCSet NC{"", "", ""};
    std::vector<int32_t> List;
    TSectionRunContext Ctx{*M, Root, Warnings, Work, Env, List, 1, nullptr, nullptr, nullptr, nullptr};

    SectionModel() { AddTimber(*gMastSet); }

    int32_t AddSill(double x1, double y1, double x2, double y2, double depth = 105) {
        TSillRec s{};
        s.ID = M->Sills.Count() + 1;
        s.Width = mm(105), s.Depth = mm(depth);
        s.MatCode1 = cTimber;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = {{mm(x1), mm(y1)}, {mm(x2), mm(y2)}};
        s.Line2 = s.Line;
        const int32_t i = M->Sills.Append(s);
        List.push_back(OfsAddress(kBaseSill, i));
        return i;
    }
    int32_t AddColumn(double x, double y, double width = 105) {
        const int32_t i = Column(x, y, 1, 2);
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber;
        c.Width = mm(width);
        c.JointNo1 = c.JointNo2 = -1;
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
        return i;
    }
    // A square post through two storeys at the origin.
    int32_t AddThroughPost(double Width) {
        const int32_t i = Column(0, 0, 1, 3);
        TColmRec c = M->Columns[i];
        c.MatCode1 = cTimber, c.JointNo1 = c.JointNo2 = -1;
        c.Width = c.Depth = mm(Width);
        M->Columns[i] = c;
        List.push_back(OfsAddress(kBaseColumn, i));
        return i;
    }
    int32_t AddBeam(double x1, double y1, double x2, double y2, double width = 105, double depth = 240) {
        const int32_t i = Beam(x1, y1, x2, y2, 2, depth, width);
        TBeamRec b = M->Beams[i];
        b.MatCode1 = cTimber;
        b.JointNo1 = b.JointNo2 = -1;
        M->Beams[i] = b;
        List.push_back(OfsAddress(kBaseBeam, i));
        return i;
    }
    int32_t AddRoom(Byte storey, double w, double d) {
        TRoomRec r{};
        r.ID = M->Rooms.Count() + 1;
        r.Floor = storey;
        r.PointCount = 5;
        const TPoint2D pts[5] = {{0, 0}, {mm(w), 0}, {mm(w), mm(d)}, {0, mm(d)}, {0, 0}};
        for (size_t p = 0; p < 5; ++p) r.Outline.set(p, pts[p]);
        const int32_t i = M->Rooms.Append(r);
        auto k = std::make_unique<TKeisanRoom>();
        k->SetRoomIndex(i);
        k->SetFloorLoad(600), k->SetLiveLoadFloor(1800), k->SetLiveLoadBeam(1300), k->SetLiveLoadSeismic(600);
        Root.Rooms.Add(std::move(k));
        return i;
    }

    // A joist of storey 2 (45 × 105 unless told) along Y at X from Y1 to Y2,
    // its top Drop mm below the level's beam tops.
    int32_t AddJoist(double X, double Y1, double Y2, double Drop = 0, double Width = 45, double Depth = 105) {
        TJoistRec j{};
        j.ID = M->Joists.Count() + 1;
        j.Floor = 2;
        j.Width = mm(Width), j.Depth = mm(Depth);
        j.Z = -mm(Drop);
        j.MatCode1 = cTimber;
        j.JointNo1 = j.JointNo2 = -1;
        j.Line = {{mm(X), mm(Y1)}, {mm(X), mm(Y2)}};
        const int32_t i = M->Joists.Append(j);
        List.push_back(OfsAddress(kBaseJoist, i));
        return OfsAddress(kBaseJoist, i);
    }
    // A point load adjustment of N newtons on the member at (X, Y) mm.
    void PointLoad(int32_t Member, double X, double Y, double N) {
        TAdjstPos a;
        a.Element = MemberIdFromIndex(Model(), Member);
        a.Pos = {mm(X), mm(Y)};
        a.Value = N;
        M->Lists.AdjstPos.Add(a);
    }
    // Four columns on four sills, four beams on the column heads and one
    // room of the second storey on the beams: 3,640 × 2,730.
    void OneBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) AddColumn(x, y);
        AddSill(0, 0, 3640, 0), AddSill(3640, 0, 3640, 2730), AddSill(3640, 2730, 0, 2730), AddSill(0, 2730, 0, 0);
        AddBeam(0, 0, 3640, 0), AddBeam(3640, 0, 3640, 2730), AddBeam(3640, 2730, 0, 2730), AddBeam(0, 2730, 0, 0);
        AddRoom(2, 3640, 2730);
    }
    bool ExtractAll() {
        bool ok = true;
        for (int32_t ofs : List)
            if (OfsBaseOf(ofs) != kBaseWall) ok = ExtractSectionMembers(NC, ofs, Ctx) && ok;  // as the driver does
        return ok;
    }
    void BuildModel() {
        ASSERT_TRUE(ExtractAll());
        UpdateSectionLoadDirections(Ctx);
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionSupports(Ctx, *Root.SectionChecks.GetItem(i));
        for (int32_t i = 0; i < Root.SectionChecks.Count(); ++i) BuildSectionInfo(Ctx, *Root.SectionChecks.GetItem(i));
    }
    // A roof face of storey 2 over 0..3,640 × 0..2,730 rising from a girder
    // line along X: its top and its flat underside at Underside mm above the
    // storey level, and its calculation record (slope 5/10, finish 600,
    // purlin 100, snow 500 N/m²; wind 100, 200, 300, 400, 500 N/m²).
    int32_t RoofOverTheBay(bool Direct, double Underside, double FrontEave = 0) {
        TKetaRec g{};
        g.ID = 1, g.Floor = 2, g.P1 = {0, 0}, g.P2 = {mm(3640), 0};
        AddKeta(Model(), g, "");
        TRoofFaceRec f{};
        f.Floor = 2, f.KetaID = 1, f.FaceNo = 1, f.UseRafterInfo = Direct ? 255 : 0;
        f.PlaneC = 1, f.PlaneD = -Underside;
        const TPoint2D ring[4] = {{0, mm(-FrontEave)}, {mm(3640), mm(-FrontEave)}, {mm(3640), mm(2730)}, {0, mm(2730)}};
        f.Layer = 2;
        AddRoofFace(Model(), f, ring);
        f.Layer = 1;
        const int32_t i = AddRoofFace(Model(), f, ring);
        auto k = std::make_unique<TKeisanRosu>();
        k->SetFaceIndex(i);
        k->SetSlopeAngle(std::atan(0.5));
        k->SetFinishLoad(600), k->SetPurlinLoad(100), k->SetSnowLoad(500);
        for (int w = 0; w < 5; ++w) k->SetUnitWindPressure(w, 100.0 * (w + 1));
        k->SetSystemFactor(1.25);
        Root.RoofFaces.Add(std::move(k));
        return i;
    }
    // Columns at the four corners under two beams along X.
    void TwoBeamBay() {
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 2730.0}, {0.0, 2730.0}}) AddColumn(x, y);
        AddBeam(0, 0, 3640, 0), AddBeam(0, 2730, 3640, 2730);
    }
    double BeamTopMm() { return (OrientMember(*M, List[4]).Info.ZTopS - M->LevelHeight(2)) / 100; }
    // The totals of the member's load entries from one source.
    TLoadComponents LoadsFrom(int32_t I, int32_t Source) {
        TLoadComponents t;
        const TDSantei& d = Member(I);
        for (int32_t s = 0; s < d.Sections.Count(); ++s) {
            const TDSanteiSection& sec = *d.Sections.GetItem(s);
            for (int32_t e = 0; e < sec.Loads.Count(); ++e) {
                const TDSanteiLoadInfo& l = *sec.Loads.GetItem(e);
                if (l.SourceId != Source) continue;
                t.G += l.DeadLoadG, t.S += l.SnowLoadS, t.W += l.LocalWindLoadW;
            }
        }
        return t;
    }
    const TDSanteiConnect* ConnectionTo(int32_t I, int32_t Partner) {
        const TDSantei& d = Member(I);
        const int32_t at = d.Connects.IndexOfId(Partner);
        return at < 0 ? nullptr : d.Connects.GetItem(at);
    }
    TDSantei& Member(int32_t I) { return *Root.SectionChecks.GetItem(I); }
    bool HasWarning(int16_t Code) const { return Warnings.IndexOfCode(Code) >= 0; }
};
