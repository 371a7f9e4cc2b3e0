/*
 * Appends rows to Work.Gaiyou from the timber results. Both fillers walk the section checks,
 * resolve each check's member to a label and a grade code, and split that grade's master name into
 * pieces for the cells. The use table then goes on to the joists of checked rooms and the rafters
 * of checked roof faces. Rows are appended one per check, and repeats are not filtered here.
 * Neither filler adds anything when the context has no calculation results.
 */
#include "report/filler/summaries/summary_timber_tables.h"

#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/roof_records.h"
#include "report/filler/rows/member_section_label.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/pages/report_format.h"
#include "report/tables/report_work.h"

namespace {

constexpr TRowFlags<9> cAllShown{1, 1, 1, 1, 1, 1, 1, 1, 1};

// The first two "?"-separated pieces of a grade's name in the first master
// sheet ("?" is never a CP932 trail byte).
struct TGradePieces {
    std::string First, Second;
};

TGradePieces GradePieces(int32_t Code) {
    TGradePieces p;
    // Without a master set both pieces stay empty, and the callers still write their rows.
    if (!gMastSet) return p;
    const std::string name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code));
    // A name "A?B?C" gives a = 1 and b = 3, so First is "A", Second is "B" and the rest is
    // dropped. Without a "?" the whole name becomes First and Second stays empty.
    const size_t a = name.find('?');
    p.First = name.substr(0, a);
    if (a == std::string::npos) return p;
    const size_t b = name.find('?', a + 1);
    p.Second = name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    return p;
}

int32_t GradeCode(const BuildingModel& Building, int32_t MemberAddress) {
    TBuzaiInfoRec m{};
    FillMemberInfo(Building, MemberAddress, m);
    return m.MatCode1;
}

std::string Strength(const TKeisanMain& M, double V) { return FormatValue(M, 22, V, TStaUnit{0, 22, 1}, false); }

void AddUse(TStatement_Work& Work, const std::string& Material, const std::string& Standard, int32_t Code,
            const std::string& Label) {
    const TGradePieces p = GradePieces(Code);
    Work.Gaiyou.AddRow({Material, Standard, p.Second, p.First, Label}, 2, cAllShown);
}

// Joists and rafters take material and standard from their grade's strengths.
void AddGradeUse(TStatement_Work& Work, int32_t Code, const char* Label) {
    TBuzaiKyoudo k{};
    // Without the masters k keeps its empty initial values, so the row appears with blank material
    // and standard.
    if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(Code, k);
    AddUse(Work, k.Material, k.Standard, Code, Label);
}

}  // namespace

void FillSummaryTimberUses(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    std::string label, grade;
    for (int i = 0; i < m.SectionChecks.Count(); ++i) {
        const TDSantei& d = *m.SectionChecks.GetItem(i);
        // A member that gets no section label gives no row.
        if (!MemberSectionLabel(*Context.Building, d.OfsIndex, label, grade)) continue;
        AddUse(Work, d.Material, d.Grade, GradeCode(*Context.Building, d.OfsIndex), label);
    }
    const BuildingModel& model = *Context.Building;
    for (int i = 0; i < m.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *m.Rooms.GetItem(i);
        // Room numbers count from 1 up to and including Count(), so this test has to come before
        // the lookup below.
        if (!r.JoistCheck || r.RoomIndex < 1 || r.RoomIndex > model.Rooms.Count()) continue;
        const TRoomRec rec = model.Rooms[r.RoomIndex];
        AddGradeUse(Work, RoomJoistMaterial(rec), "根太");
    }
    for (int i = 0; i < m.RoofFaces.Count(); ++i) {
        const TKeisanRosu& f = *m.RoofFaces.GetItem(i);
        // The face number is 1-based like the room number above, and a face without a rafter check
        // is passed over.
        if (!f.RafterCheck || f.FaceIndex < 1 || f.FaceIndex > model.RoofFaces.Count()) continue;
        const TRoofFaceRec rec = model.RoofFaces[f.FaceIndex];
        AddGradeUse(Work, rec.RafterMaterialCode, "垂木");
    }
}

void FillSummaryTimberStrengths(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    std::string label, grade;
    for (int i = 0; i < m.SectionChecks.Count(); ++i) {
        const TDSantei& d = *m.SectionChecks.GetItem(i);
        if (!MemberSectionLabel(*Context.Building, d.OfsIndex, label, grade)) continue;
        const TGradePieces p = GradePieces(GradeCode(*Context.Building, d.OfsIndex));
        // The pieces are joined in reverse, so a name "A?B" is printed as "BA".
        Work.Gaiyou.AddRow({d.Material, p.Second + p.First, Strength(m, d.BaseFc), Strength(m, d.BaseFby),
                            Strength(m, d.BaseFs), Strength(m, d.BaseFcv)},
                           1, cAllShown);
    }
}
