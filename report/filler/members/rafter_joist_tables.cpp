/*
 * Writes three tables into Work.Kajyuu: the shear at beam ends, the bending and deflection of
 * rafters and joists, and the uplift of rafters. Each takes its results from the calculation, adds
 * sizes or labels from the building model and places them in numbered columns and flags. Low flag
 * numbers carry verdicts, 11 to 14 tell what is shown. The rafter and joist tables also mark their
 * rows with OwnVerdicts once added.
 */
#include "report/filler/members/rafter_joist_tables.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/results/basics/check_values.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/sysutils.h"
#include "report/filler/rows/member_check_rules.h"
#include "report/filler/rows/member_sorts.h"
#include "report/filler/rows/row_helpers.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

using TValues = TRowValues<35>;
using TFlags = TRowFlags<14>;

// Columns count from 1 to 35, one more than the array index.
void Put(TValues& V, int K, double X) { V[static_cast<size_t>(K - 1)] = X; }
void Put(TFlags& F, int K, uint8_t X) { F[static_cast<size_t>(K - 1)] = X; }

// Turns a stored verdict byte into the report's code; any value but 0 counts as passed.
uint8_t Mark(uint8_t StoredOk) { return JudgeCode(StoredOk != 0); }

// Without project data the answer is false, so the long-term snow case, number 2, stays blank in
// the tables below.
bool HeavySnow(const TReportFillContext& C) { return C.DataWork && C.DataWork->Kouzou.HeavySnow; }

TFlags AllShown() {
    TFlags f{};
    for (int k = 11; k <= 14; ++k) Put(f, k, 1);
    return f;
}

// The values of one end of a beam-end joint record.
struct TEndRow {
    std::string Text;
    // Joint is set whenever there is something to check; with it goes exactly one of Shape and
    // Hardware. All three stay false for a through member or an end without a joint.
    bool Joint = false, Shape = false, Hardware = false;
    double Edge[5]{};  // α, Ｗ, Ｈ, Ao, Ae
};

// Edge may be null: the joint is then still named, but its five dimensions stay 0. Hardware is
// shown by its symbol and takes no dimensions.
TEndRow EndRow(const BuildingModel& Building, const TBeamJointData& End, const TDSanteiEdge* Edge) {
    TEndRow r;
    switch (End.JointKind) {
        case kJointThrough:
        case kJointNone: break;
        case kJointHardware:
            r.Text = End.MetalSymbol;
            r.Joint = r.Hardware = true;
            break;
        default:
            r.Text = JointShapeName(Building, End.JointKind);
            r.Joint = r.Shape = true;
            if (Edge) {
                const double e[5] = {Edge->JointAlpha, Edge->JointWidth, Edge->JointHeight, Edge->JointAreaAo,
                                     Edge->JointAreaAe};
                for (int i = 0; i < 5; ++i) r.Edge[i] = e[i];
            }
            break;
    }
    return r;
}

}  // namespace

// Gives two rows per beam, one for each end. Which end comes first depends on the beam's
// direction.
void FillBeamEndJointShear(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TList_BeamJoint& list = main.BeamJoints;
    const bool snow = HeavySnow(Context);
    std::vector<int> index(static_cast<size_t>(list.Count()));
    const int n = SelectBeamJointsByCategory(*Context.Building, list, Context.TableParam1, Context.TableParam4,
                                             main.Rooms, main.RoofFaces, index);
    for (int p = 0; p < n; ++p) {
        const TBeamJoint& j = *list.GetItem(index[static_cast<size_t>(p)]);
        const int32_t at = main.SectionChecks.IndexOfId(j.OfsIndex);
        // A joint whose member has no section check is passed over, though it still counts in n
        // and in the numbering by p + 1.
        if (at < 0) continue;
        const TDSantei& d = *main.SectionChecks.GetItem(at);
        const TCheckedLine line = CheckedLine(*Context.Building, j.OfsIndex, true);
        const std::string number = MemberTexts(*Context.Building, Work, main, j.OfsIndex).Number;
        // A beam along Y, whose ends share the same X, starts with end 1; any other starts with
        // end 0.
        const int firstEnd = EqualEps(line.Start.X, line.End.X, cReportEps) ? 1 : 0;
        for (int row = 0; row < 2; ++row) {
            const int end = row == 0 ? firstEnd : 1 - firstEnd;
            const TBeamJointData& e = *j.GetEndData(end);
            // The edge must belong to the same end as the joint data: minus for end 0, plus for
            // end 1.
            const TEndRow r = EndRow(*Context.Building, e, end == 0 ? d.EdgeMinus.get() : d.EdgePlus.get());
            TValues v{};
            TFlags f{};
            Put(f, 11, row == 0 ? 1 : 0), Put(f, 12, r.Joint ? 1 : 0), Put(f, 13, r.Shape ? 1 : 0);
            Put(f, 14, r.Hardware ? 1 : 0);
            Put(v, 1, d.BaseFs);
            for (int k = 0; k < 5; ++k) Put(v, 2 + k, r.Edge[k]);
            if (r.Joint) {
                // Case 2 is put last so that its columns are the ones left blank without heavy
                // snow. Entry i fills flag 1 + i and the columns 7 + i, 10 + i and 13 + i: case 3,
                // at i = 1, goes to flag 2 and columns 8, 11 and 14.
                const int cases[] = {0, 3, 2};
                for (int i = 0; i < 3; ++i) {
                    const int c = cases[i];
                    if (c == 2 && !snow) continue;
                    const double qn = e.GetRequiredQN(c);
                    // A negative shear is held against the reverse capacity, negated so that both
                    // print with the same sign: a shear of -2 with a reverse capacity of 5 gives
                    // -5.
                    const double qa = LessEps(qn, 0, cReportEps) ? -e.GetAllowableReverseShearQa(c) : e.GetAllowableShearQa(c);
                    // Any end of no capacity under a shear fails, but for the seat
                    // of a 茶臼 or 逆蟻 under a downward one.
                    const bool seat = SeatBearsBeamEndShear(e.JointKind, qn);
                    const bool none = NoCapacityUnderDemand(qa, qn) && !seat;
                    // A joint shape without a capacity in this case and without a
                    // shear to carry shows nothing but its shear.
                    if (!r.Hardware && EqualEps(qa, 0, cReportEps) && !none && !seat) {
                        Put(v, 10 + i, qn);
                        continue;
                    }
                    // No capacity under a shear fails, and its check value is no number.
                    Put(f, 1 + i, none ? JudgeCode(false) : Mark(e.GetShearOk(c)));
                    Put(v, 7 + i, qa), Put(v, 10 + i, qn);
                    Put(v, 13 + i, none ? cNoCapacityCheckValue : e.GetShearValue(c));
                }
            }
            // The row type is 3 for the first end and 4 for the second, and both share the beam
            // number p + 1.
            Work.Kajyuu.AddRow(*Context.Building, {number, r.Text, "", "", ""}, line.Start, line.End, row == 0 ? 3 : 4,
                               {n, 2, 1, p + 1, 1, 1}, f, v);
        }
    }
}

// TableParam4 chooses rafters (13) or joists (14). The two branches only collect sizes, texts and
// a pointer to the check; the columns are then filled by the same code.
void FillRafterJoistChecks(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain || !Context.Env) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const bool rafters = Context.TableParam4 == 13, joists = Context.TableParam4 == 14;
    // The report mode picks the set of output switches, and the table stays empty unless the
    // switch for its own kind is on.
    const auto& flags = Context.ReportMode == 2 ? Context.Env->KyoSta_Ouryoku : Context.Env->HekSta_Ouryoku;
    if (!(rafters && flags[ccRafter]) && !(joists && flags[ccJoist])) return;
    const bool snow = HeavySnow(Context);
    const BuildingModel& m = *Context.Building;
    const int count = rafters ? main.RoofFaces.Count() : main.Rooms.Count();
    for (int i = 0; i < count; ++i) {
        // Points into a record owned by the calculation results, so nothing is copied. Each branch
        // sets it or skips the element, so it is never null after them.
        const TKeisanBendCheck* check = nullptr;
        double width = 0, depth = 0, pitch = 0, fsys = 0;
        std::string symbol;
        TMemberTexts t;
        if (rafters) {
            const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
            if (!f.RafterCheck || f.FaceIndex < 1 || f.FaceIndex > m.RoofFaces.Count()) continue;
            const TRoofFaceRec& r = m.RoofFaces[f.FaceIndex];
            // TableParam1 limits the table to one floor. Elements of other floors still count in
            // the total and in the number i + 1.
            if (r.Floor != Context.TableParam1) continue;
            width = r.RafterWidth / 100, depth = r.RafterDepth / 100;
            check = &f.Rafter, pitch = f.RafterPitch, fsys = f.SystemFactor, symbol = f.DiaphragmSymbol;
            // The face is passed by its place i in the results list, not by its FaceIndex in the
            // model.
            t = MemberTexts(m, Work, main, -1, -1, i);
        } else {
            const TKeisanRoom& room = *main.Rooms.GetItem(i);
            if (!room.JoistCheck || room.RoomIndex < 1 || room.RoomIndex > m.Rooms.Count()) continue;
            const TRoomRec& r = m.Rooms[room.RoomIndex];
            if (r.Floor != Context.TableParam1) continue;
            width = RoomJoistWidth(r) / 100, depth = RoomJoistDepth(r) / 100;
            check = &room.Joist, pitch = room.JoistPitch, fsys = room.SystemFactor, symbol = room.DiaphragmSymbol;
            t = MemberTexts(m, Work, main, -1, i, -1);
        }
        const TKeisanBendCheck& b = *check;
        TValues v{};
        TFlags f = AllShown();
        // Flags go in pairs of bending and deflection: 1 and 2 for case 0, 3 and 4 for case 3, 5
        // and 6 for case 2.
        Put(f, 1, Mark(b.BendVerdict[0])), Put(f, 2, Mark(b.DeflVerdict[0]));
        Put(f, 3, Mark(b.BendVerdict[3])), Put(f, 4, Mark(b.DeflVerdict[3]));
        if (snow) Put(f, 5, Mark(b.BendVerdict[2])), Put(f, 6, Mark(b.DeflVerdict[2]));
        Put(v, 1, width), Put(v, 2, depth), Put(v, 3, b.Fb), Put(v, 4, b.E), Put(v, 5, b.Span), Put(v, 6, pitch);
        Put(v, 7, fsys);
        const int cases[] = {0, 3, 2};
        for (int k = 0; k < 3; ++k) {
            const size_t c = static_cast<size_t>(cases[k]);
            if (c == 2 && !snow) continue;
            // Each case takes six columns, so the blocks start at 8, 14 and 20 and the last ends
            // at 25. The cases array must keep the order of the flag pairs above.
            const int at = 8 + 6 * k;
            Put(v, at, b.BendLoadW[c]), Put(v, at + 1, b.DeflLoadW[c]), Put(v, at + 2, b.Moment[c] / 1000);
            // The stress is printed without its sign; the deflection keeps the sign it has in the
            // results.
            Put(v, at + 3, std::fabs(b.BendStress[c])), Put(v, at + 4, b.Deflection[c]), Put(v, at + 5, b.DeflLimit[c]);
        }
        const int at = Work.Kajyuu.AddRow(*Context.Building, {t.Number, symbol, t.First, "", ""}, {0, 0}, {0, 0}, 0,
                                          {count, 1, 1, i + 1, 1, 1}, f, v);
        // AddRow's result is used as an index only when it is not negative.
        if (at >= 0) Work.Kajyuu.GetItem(at)->OwnVerdicts = true;
    }
}

// Gives one row for each checked roof face of the floor in TableParam1, with the eaves, the roof
// part and, where there is one, the upper-end overhang side by side.
void FillRafterUplift(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const BuildingModel& m = *Context.Building;
    const int count = main.RoofFaces.Count();
    for (int i = 0; i < count; ++i) {
        const TKeisanRosu& f = *main.RoofFaces.GetItem(i);
        if (!f.RafterCheck || f.FaceIndex < 1 || f.FaceIndex > m.RoofFaces.Count()) continue;
        const TRoofFaceRec& r = m.RoofFaces[f.FaceIndex];
        if (r.Floor != Context.TableParam1) continue;
        // The roof composition the face's loads were taken from.
        const std::string slope = FloatToStrTrim(f.SlopeRise) + "/" + FloatToStrTrim(f.SlopeRun) + "勾配";
        // The four arrays describe the same three parts entry by entry, so a change to one needs
        // the same change in the others. A rise of 4 and a run of 10 give the slope text "4/10勾配".
        const std::string parts[] = {"仕上", "もや", "1/Cosθ"};
        const std::string items[] = {f.FinishLoadName, f.PurlinLoadName, slope};
        const double firsts[] = {f.FinishLoad, f.PurlinLoad, f.SlopeAngle}, seconds[] = {0, 0, 0};
        std::string numberText;
        double unit = 0;
        const int found = FindAssumedLoad(Work, 1, "屋根", parts, items, firsts, seconds, numberText, unit);
        // The composition is the number held in the row that was found; without a match in the
        // list it stays empty and the face is still printed.
        const std::string composition =
            found >= 0 && found < Work.Katei2.Count() ? IntToStr(Work.Katei2.GetItem(found)->Int(1)) : std::string();
        const std::string number = MemberTexts(m, Work, main, -1, -1, i).Number;
        // An upper-end overhang other than zero marks a face that also has to show its upper end.
        const bool mono = !EqualEps(f.UpperEndOverhang, 0, cReportEps);
        // Takes the larger of the two pull-out forces: 0.5 at the eaves and 0.8 at the ridge give
        // 0.8.
        const double pullOut = LessEps(f.EaveJointPullOut, f.RidgeJointPullOut, cReportEps) ? f.RidgeJointPullOut
                                                                                         : f.EaveJointPullOut;
        using P = TKeisanRosu;
        TValues v{};
        TFlags fl{};
        // Flag 2 is left out here because it belongs to the upper end and is set further down.
        Put(fl, 1, Mark(f.EaveBendVerdict)), Put(fl, 3, Mark(f.EaveJointVerdict)), Put(fl, 4, Mark(f.PurlinJointVerdict));
        Put(fl, 11, 1), Put(fl, 12, mono ? 1 : 0), Put(fl, 13, 1), Put(fl, 14, 1);
        Put(v, 1, f.FinishLoad), Put(v, 2, r.RafterWidth / 100), Put(v, 3, r.RafterDepth / 100);
        Put(v, 4, f.RafterPitch / 1000), Put(v, 5, f.SystemFactor), Put(v, 6, f.SlopeRise), Put(v, 7, f.SlopeRun);
        // The rafter spans from purlin to purlin.
        Put(v, 8, f.EaveOverhang / 1000), Put(v, 9, r.PurlinPitch / 100);
        // Columns 10, 13, 17, 20, 22, 24 and 26 are passed over in this block. They hold the
        // upper-end values and stay 0 for a face without that overhang.
        Put(v, 11, f.ForceCoefficient[P::wpEaves]), Put(v, 12, f.ForceCoefficient[P::wpRoof]);
        Put(v, 14, f.OmegaD * 1000), Put(v, 15, f.OmegaW[P::wpEaves] * 1000), Put(v, 16, f.OmegaW[P::wpRoof] * 1000);
        Put(v, 18, f.Omega[P::wpEaves] * 1000), Put(v, 19, f.Omega[P::wpRoof] * 1000);
        Put(v, 21, f.EaveMoment / 1000), Put(v, 23, f.EaveBendStress), Put(v, 25, f.Rafter.AllowBendStress[1]);
        // Flag 12 and these values depend on the same test, so the upper end is never flagged as
        // shown without its figures.
        if (mono) {
            Put(fl, 2, Mark(f.UpperEndBendVerdict));
            Put(v, 10, f.UpperEndOverhang / 1000), Put(v, 13, f.ForceCoefficient[P::wpUpperEnd]);
            Put(v, 17, f.OmegaW[P::wpUpperEnd] * 1000), Put(v, 20, f.Omega[P::wpUpperEnd] * 1000);
            Put(v, 22, f.UpperEndMoment / 1000), Put(v, 24, f.UpperEndBendStress), Put(v, 26, f.Rafter.AllowBendStress[1]);
        }
        Put(v, 27, pullOut), Put(v, 28, f.PurlinJointPullOut), Put(v, 29, f.EaveJointTa), Put(v, 30, f.PurlinJointTa);
        const int at = Work.Kajyuu.AddRow(*Context.Building,
                                          {f.DiaphragmSymbol, f.EaveJointSymbol, f.PurlinJointSymbol, composition, number},
                                          {0, 0}, {0, 0}, 0, {count, 1, 1, i + 1, 1, 1}, fl, v);
        if (at >= 0) Work.Kajyuu.GetItem(at)->OwnVerdicts = true;
    }
}
