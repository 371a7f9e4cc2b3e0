/*
 * Walks the section checks once and writes, by table kind, either a member row to Work.Buzai or
 * the material rows to Work.Zairyou. The member table then goes on to the checked joists and
 * rafters, whose sizes come from the building model and whose section values come from their
 * bending check. The material table ends after the members.
 */
#include "report/filler/members/member_tables.h"

#include <string>

#include "calc/results/main/keisan_main.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/roof_records.h"
#include "report/filler/rows/member_section_label.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

// Tolerance for taking the depth factor as exactly 1.
constexpr double cEps = 1e-4;
// Every joist row and every rafter row carries the first address of its kind.
constexpr int32_t cJoistRowNumber = 30000001, cRafterRowNumber = 18000001;
// Load-duration cases of the material rows: long-term, long-term snow,
// short-term, short-term snow.
constexpr int cCaseOrder[4] = {0, 2, 1, 3};

// Returns an empty text when the factor is 1, so the section shows only where a size factor
// changes the strength. Width 120, height 300 and factor 0.95 give "120×300(0.95)".
std::string SectionText(const TDSantei& D) {
    // The depth factor (the one that goes with the strong-axis modulus).
    if (EqualEps(D.SizeFactorKzy, 1, cEps)) return {};
    return FloatToStrTrim(D.Width) + "×" + FloatToStrTrim(D.Height) + "(" + FloatToStrTrim(D.SizeFactorKzy) + ")";
}

// Adds the row of standard strengths and then one row of allowable stresses per load-duration
// case. Indexes count from 0 here, and both kinds of row use 7 to 11 for the same stresses in the
// same order, with Young's modulus repeated at 12.
void AddMaterialRows(TStatement_Work& Work, const TDSantei& D, const std::string& Grade) {
    const std::string section = SectionText(D);
    TRowValues<24> base{};
    base[7] = D.BaseFc, base[8] = D.BaseFt, base[9] = D.BaseFb, base[10] = D.BaseFs, base[11] = D.BaseFcv;
    base[12] = D.YoungE;
    Work.Zairyou.AddRow({"", Grade, section, ""}, 1, 1, base);
    for (const int c : cCaseOrder) {
        TRowValues<24> v{};
        v[7] = D.GetAllowableCompressionFc(c);
        v[8] = D.GetAllowableTensionFt(c);
        v[9] = D.GetAllowableBendingFby(c);
        v[10] = D.GetAllowableShearFs(c);
        v[11] = D.GetAllowableBearingFm(c);
        v[12] = D.YoungE;
        Work.Zairyou.AddRow({"", Grade, section, ""}, 1, 1, v);
    }
}

void AddCheckedRow(TStatement_Work& Work, int32_t Number, const char* Label, int32_t GradeCode, double Width,
                   double Depth, const TKeisanBendCheck& Check) {
    const double b = Width / 100, d = Depth / 100;
    Work.Buzai.AddRow(Number, Label, ReportGradeName(GradeCode), {b, d, b * d, Check.Z, Check.I});
}

}  // namespace

void FillMemberRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& m = *Context.KeisanMain;
    const bool members = Context.TableKind == kTableMembers;
    std::string label, grade;
    for (int i = 0; i < m.SectionChecks.Count(); ++i) {
        const TDSantei& d = *m.SectionChecks.GetItem(i);
        // A member that gets no label is left out of both tables.
        if (!MemberSectionLabel(*Context.Building, d.OfsIndex, label, grade)) continue;
        if (members)
            // The strong axis: B·D²/6 and B·D³/12.
            Work.Buzai.AddRow(d.OfsIndex, label, grade, {d.Width, d.Height, d.Area, d.Zy, d.Iy});
        else
            AddMaterialRows(Work, d, grade);
    }
    if (!members) return;
    const BuildingModel& model = *Context.Building;
    for (int i = 0; i < m.Rooms.Count(); ++i) {
        const TKeisanRoom& r = *m.Rooms.GetItem(i);
        // RoomIndex counts from 1 up to and including Count, as the model's list is indexed. The
        // range test has to come before the record is read below.
        if (!r.JoistCheck || r.RoomIndex < 1 || r.RoomIndex > model.Rooms.Count()) continue;
        const TRoomRec& rec = model.Rooms[r.RoomIndex];
        AddCheckedRow(Work, cJoistRowNumber, "根太", RoomJoistMaterial(rec), RoomJoistWidth(rec), RoomJoistDepth(rec),
                      r.Joist);
    }
    for (int i = 0; i < m.RoofFaces.Count(); ++i) {
        const TKeisanRosu& f = *m.RoofFaces.GetItem(i);
        // The face index follows the same rule as the room index, and faces without a rafter check
        // give no row.
        if (!f.RafterCheck || f.FaceIndex < 1 || f.FaceIndex > model.RoofFaces.Count()) continue;
        const TRoofFaceRec& rec = model.RoofFaces[f.FaceIndex];
        AddCheckedRow(Work, cRafterRowNumber, "垂木", rec.RafterMaterialCode, rec.RafterWidth, rec.RafterDepth,
                      f.Rafter);
    }
}
