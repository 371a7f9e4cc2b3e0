/*
 * Searches a building model for codes that have no row in the loaded masters and words the first
 * one found as a refusal; an empty string means there is nothing to report. ModelMasterCodeProblem
 * makes a TCodeCheck and runs its checks in a fixed order, chosen by the bits of Parts. The
 * masters are globals and have to be loaded beforehand: one that is not loaded raises no refusal,
 * except in the openings check. The other public functions word the refusal for one given record,
 * or read a size row and say why it gives no size.
 */
#include "model/access/master_code_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_code_refusal.h"
#include "core/masters/master_columns.h"
#include "core/masters/sheet_sizes.h"
#include "core/text/numeric_helpers.h"
#include "core/masters/material_masters.h"
#include "model/access/crossing_records.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_type_codes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/record_types.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"

namespace {

constexpr const char* kCodeCheckJointFile = "金物データ（KanaData.prs）";
constexpr const char* kCodeCheckPlanFile = "平面データ（PlanData.prs）";
constexpr const char* kCodeCheckRoofFile = "屋根データ（RoofData.prs）";

// The code as the file holds it: a whole number as digits, else as read.
std::string CheckedCodeText(double Code) {
    // Joint and bolt parameters are doubles: 12.0 prints as "12" and 12.5 as "12.5". The 1e15
    // limit keeps the cast to long long in range; larger and non-finite values go to %g.
    if (std::isfinite(Code) && Code == std::trunc(Code) && std::fabs(Code) < 1e15)
        return std::to_string(static_cast<long long>(Code));
    char b[40];
    std::snprintf(b, sizeof b, "%g", Code);
    return b;
}

template <class L>
bool CodeHasRow(const L* List, double Code) {
    // Without a master there is nothing to compare with, so the code counts as present and the
    // caller stays silent.
    if (!List) return true;
    // A code beyond the 32-bit range cannot be a row number. NaN needs the isfinite test, because
    // comparing it with the limit gives false.
    if (!std::isfinite(Code) || std::fabs(Code) > 2147483647.0) return false;
    return List->IndexOfCode(Code) >= 0;
}
// Lets the master globals be passed as they are; an empty pointer arrives as null and so counts as
// having the row.
template <class L>
bool CodeHasRow(const std::unique_ptr<L>& List, double Code) {
    return CodeHasRow(List.get(), Code);
}

// The jointed member tables as the user names their members.
struct TCodeCheckTable {
    int Base;
    const char* Name;
};
constexpr TCodeCheckTable kCodeCheckTables[] = {
    {kBaseColumn, "柱"},         {kBaseBeam, "梁"},         {kBaseSill, "土台"},  {kBaseSleeper, "大引き"},
    {kBaseJoist, "根太"},        {kBaseJoistLedger, "根太掛"}, {kBaseHagara, "羽柄材"}, {kBaseHiuchi, "火打ち"},
    {kBaseTuka, "小屋束"},       {kBaseRosu, "小屋組部材"}, {kBaseTaru, "垂木"},
};

// A base that is not in the table still gets a general word, so a refusal can be worded for any
// address.
const char* CodeCheckMemberName(int Base) {
    for (const TCodeCheckTable& t : kCodeCheckTables)
        if (t.Base == Base) return t.Name;
    return "部材";
}

std::string CodeCheckNumbered(const char* Kind, int32_t I) { return std::string(Kind) + "[" + std::to_string(I) + "]"; }

class TCodeCheck {
public:
    TCodeCheck(const BuildingModel& B, const std::string& Cannot) : fB(B), fCannot(Cannot) {}

    // The joint at one end of a member.
    std::string Joint(int Base, int32_t Index, Integer JointNo, int End) const {
        // Zero or less means the end has no joint. A number without a joint record is passed over
        // too, as there is no code to check.
        if (JointNo <= 0) return {};
        const Integer at = FindKanaRec(fB, JointNo);
        if (at <= 0) return {};
        const TKanaRec k = fB.Kana[at];
        // Columns differ in three ways: their ends are called foot and head, another command sets
        // their joints, and their hardware is looked up in the column master instead of the beam
        // master.
        const bool column = Base == kBaseColumn;
        const char* ends[2][2] = {{"始端", "終端"}, {"柱脚", "柱頭"}};
        const std::string where = std::string(kCodeCheckJointFile) + "の" + CodeCheckNumbered(CodeCheckMemberName(Base), Index) + "の" +
                                  ends[column ? 1 : 0][End];
        const std::string setter = column ? "仕口[縦材変更]" : "仕口[横材変更]";
        // The kind is tested before the hardware code, since a kind outside the table says nothing
        // about what Values holds.
        if (k.Code >= cJointCodeCount)
            return NoMasterRowText({where, "", "仕口の種類", std::to_string(k.Code), "仕口の種類の表（番号0〜64）", fCannot,
                                    "その仕口は加工も集計もされません", setter});
        // Only the hardware kind keeps a master code in Values[0]; for other kinds the value is
        // not compared with a master.
        if (k.Code != kJointHardware) return {};
        const double code = k.Values.get(0);
        if (column ? CodeHasRow(gMastColmMetal, code) : CodeHasRow(gMastBeamMetal, code)) return {};
        return NoMasterRowText({where, "", "金物", CheckedCodeText(code),
                                column ? "柱金物マスター（MastColmMetal.CSV）" : "梁金物マスター（MastBeamMetal.CSV）",
                                fCannot, "金物の寸法、穴と数が抜けます", setter});
    }

    template <class T>
    std::string Table(int Base, const T& Table) const {
        // Works for any table whose records have JointNo1 and JointNo2. The start is checked
        // before the end, and the first problem stops the scan.
        for (int32_t i = 1; i <= Table.Count(); ++i) {
            const auto r = Table[i];
            if (std::string p = Joint(Base, i, r.JointNo1, 0); !p.empty()) return p;
            if (std::string p = Joint(Base, i, r.JointNo2, 1); !p.empty()) return p;
        }
        return {};
    }

    std::string Joints() const {
        // The braced list is built in full before the loop starts, so all eleven tables are
        // scanned even when the first has a problem. The list order only decides which text is
        // returned.
        for (auto p : {Table(kBaseColumn, fB.Columns), Table(kBaseBeam, fB.Beams), Table(kBaseSill, fB.Sills),
                       Table(kBaseSleeper, fB.Sleepers), Table(kBaseJoist, fB.Joists),
                       Table(kBaseJoistLedger, fB.JoistLedgers), Table(kBaseHagara, fB.Hagara),
                       Table(kBaseHiuchi, fB.Hiuchi), Table(kBaseTuka, fB.Tuka), Table(kBaseRosu, fB.Rosu),
                       Table(kBaseTaru, fB.Taru)})
            if (!p.empty()) return p;
        return {};
    }

    // The hardware fittings of the crossings, each on its member's record.
    std::string CrossingFittings() const {
        for (int32_t i = 1; i <= fB.Bolts.Count(); ++i) {
            const TBoltRec b = fB.Bolts[i];
            TCrossingFitting f;
            // CrossingFittingOf both picks out the bolt records that are crossing fittings and
            // fills f, whose BeamMaster then chooses the master and its name in the text.
            if (!CrossingFittingOf(b, f)) continue;
            const double code = b.Params.get(0);
            if (f.BeamMaster ? CodeHasRow(gMastBeamMetal, code) : CodeHasRow(gMastColmMetal, code)) continue;
            return NoMasterRowText({std::string(kCodeCheckJointFile) + "の" + Member(b.Host) + "の中間の仕口", "", "金物",
                                    CheckedCodeText(code),
                                    f.BeamMaster ? "梁金物マスター（MastBeamMetal.CSV）" : "柱金物マスター（MastColmMetal.CSV）",
                                    fCannot, "金物の寸法、穴と数が抜けます", "仕口[横材中間変更]"});
        }
        return {};
    }

    // The bolts of the member-end bolt records, slot by slot.
    std::string EndBolts() const {
        // Indexed by slot number, so the order has to follow the slots of the member-end bolt
        // record.
        static const char* const kSlots[8] = {"上面", "下面", "左面上", "左面下", "右面上", "右面下", "左面中", "右面中"};
        // List points at the global pointer, not at the list behind it, so an unloaded master
        // reaches CodeHasRow as null and is passed over there.
        struct TBoltMaster {
            const std::unique_ptr<TList_MastGeneral>* List;
            const char* Name;
            const char* Master;
        };
        const TBoltMaster hago{&gMastHagoBolt, "羽子板ﾎﾞﾙﾄ", "羽子板ﾎﾞﾙﾄマスター（MastHagoBolt.CSV）"};
        const TBoltMaster kata{&gMastKataBolt, "片引きﾎﾞﾙﾄ", "片引きﾎﾞﾙﾄマスター（MastKataBolt.CSV）"};
        const TBoltMaster ryou{&gMastRyouBolt, "両引きﾎﾞﾙﾄ", "両引きﾎﾞﾙﾄマスター（MastRyouBolt.CSV）"};
        const TBoltMaster megane{&gMastMeganeBolt, "メガネﾎﾞﾙﾄ", "メガネﾎﾞﾙﾄマスター（MastMeganeBolt.CSV）"};
        for (int32_t i = 1; i <= fB.ShikuEnds.Count(); ++i) {
            const TShikuEndRec r = fB.ShikuEnds[i];
            if (r.Mark == 1) continue;
            const std::string member = Member(r.Member);
            for (size_t s = 0; s < 8; ++s) {
                if (r.InUse.get(s) == 0) continue;
                // The code comes from EndBoltMasterCode, not straight from the record. A slot
                // giving −1 is left before its kind is looked at, so an unknown kind is reported
                // only when a code goes with it.
                const Integer code = EndBoltMasterCode(r, s);
                if (code == -1) continue;  // none
                // Stays null when the kind matches no case. That is refused first, because without
                // a master there is no list to look the code up in.
                const TBoltMaster* m = nullptr;
                switch (r.BoltKind.get(s)) {
                    case kEndBoltHagoita:
                    case kEndBoltHagoitaThrough:
                    case kEndBoltHagoitaThroughOther: m = &hago; break;
                    case kEndBoltKatabiki: m = &kata; break;
                    case kEndBoltRyobiki:
                    case kEndBoltRyobikiOther: m = &ryou; break;
                    case kEndBoltMegane: m = &megane; break;
                    default: break;
                }
                const std::string where = std::string(kCodeCheckJointFile) + "の" + member + "の" + (r.End == 0 ? "始端" : "終端") +
                                          " " + kSlots[s];
                if (!m)
                    return NoMasterRowText({where, "", "ﾎﾞﾙﾄの種類", std::to_string(r.BoltKind.get(s)),
                                            "ﾎﾞﾙﾄの種類の表（0〜4、102、103）", fCannot, "そのﾎﾞﾙﾄは加工も集計もされません",
                                            "羽子板ﾎﾞﾙﾄ[配置]"});
                // Reached only with a known kind, so m is set and supplies the list, the bolt's
                // name and the master's name together.
                if (CodeHasRow(*m->List, code)) continue;
                return NoMasterRowText({where, "", m->Name, std::to_string(code), m->Master, fCannot,
                                        "ﾎﾞﾙﾄの穴、耐力と数が抜けます", "羽子板ﾎﾞﾙﾄ[配置]"});
            }
        }
        return {};
    }

    // The strip plates' codes, each of the plates a joint counts.
    std::string StripPlates() const {
        // This container counts from 0, unlike the record tables, which is why the text shows i +
        // 1.
        for (int i = 0; i < fB.Tanzaku.Count(); ++i) {
            const TTanzaku& t = fB.Tanzaku.GetItem(i);
            if (t.IsMarked()) continue;
            // The cap keeps k within 0 to 2 whatever PlateCount holds: a count of 2 checks two
            // codes, a count of 5 checks three.
            for (int k = 0; k < std::min<int>(t.PlateCount, 3); ++k) {
                const Integer code = t.MasterCodes[static_cast<size_t>(k)];
                if (CodeHasRow(gMastTanzakuMetal, code)) continue;
                // The plate is located by its first member and that member's end only; the plate's
                // number tells apart several at one place.
                return NoMasterRowText({std::string(kCodeCheckJointFile) + "の" + Member(t.Member1) + "の" +
                                            (t.End1 == 0 ? "始端" : "終端") + "の" + CodeCheckNumbered("短冊金物", i + 1),
                                        "", "金物", std::to_string(code), "短冊金物マスター（MastTanzakuMetal.CSV）",
                                        fCannot, "短冊金物の耐力と数が抜けます", "短冊金物[入力]"});
            }
        }
        return {};
    }

    std::string Braces() const {
        for (int32_t i = 1; i <= fB.Hiuchi.Count(); ++i) {
            const THiuchiRec h = fB.Hiuchi[i];
            // A marked brace is skipped before its code is looked up. BraceMaterials relies on
            // this check to report codes without a row.
            if (h.Mark == 1 || CodeHasRow(gMastHiuchi, h.MasterCode)) continue;
            return NoMasterRowText({std::string(kCodeCheckJointFile) + "の" + CodeCheckNumbered("火打ち", i), "", "種類",
                                    std::to_string(h.MasterCode), "火打ちマスター（MastHiuchi.CSV）", fCannot,
                                    "火打ちの寸法、ﾎﾞﾙﾄと数が抜けます", "火打ち[入力]"});
        }
        return {};
    }

    // The anchor bolts' kinds; −1 is a bolt of no kind chosen.
    std::string Anchors() const {
        for (int32_t i = 1; i <= fB.AnkBolts.Count(); ++i) {
            const TAnkBoltRec a = fB.AnkBolts[i];
            // The test for −1 has to come before the lookup, or each bolt with no kind chosen
            // would be refused once the master is loaded.
            if (a.Mark == 1 || a.TypeCode == -1 || CodeHasRow(gMastAnkBoltHiki, a.TypeCode)) continue;
            return NoMasterRowText({std::string(kCodeCheckJointFile) + "の" + CodeCheckNumbered("アンカー", i), "", "種類",
                                    std::to_string(a.TypeCode), "アンカーボルトマスター（MastAnkBoltHiki.CSV）", fCannot,
                                    "アンカーボルトの種類と数が抜けます", "アンカー[詳細変更]"});
        }
        return {};
    }

    // Unlike the anchors, no code stands for "none" here: −1 is looked up like any other.
    std::string HoldDowns() const {
        for (int32_t i = 1; i <= fB.HoldDowns.Count(); ++i) {
            const THoldDownRec h = fB.HoldDowns[i];
            if ((h.Flags & 2) != 0 || CodeHasRow(gMastHoleDown, h.HardwareCode)) continue;
            return NoMasterRowText({std::string(kCodeCheckPlanFile) + "の" + CodeCheckNumbered("ﾎｰﾙﾀﾞｳﾝ", i), "", "金物",
                                    std::to_string(h.HardwareCode), "ﾎｰﾙﾀﾞｳﾝマスター（MastHoleDown.CSV）", fCannot,
                                    "ﾎｰﾙﾀﾞｳﾝの穴と数が抜けます", "ﾎｰﾙﾀﾞｳﾝ[変更]"});
        }
        return {};
    }

    // The openings' names, rows of the project's opening maker's master;
    // −1 is an opening of no name chosen.
    std::string Openings() const {
        // Fetched once, as the master's description is the same for every opening.
        const std::string master = OpeningMasterText();
        for (int32_t i = 1; i <= fB.Openings.Count(); ++i) {
            const TOpeningRec o = fB.Openings[i];
            if ((o.Flags & kFlagMarked) != 0 || o.NameCode == -1) continue;
            // No master read is no row either: the name would be empty.
            if (gMastOpen && gMastOpen->IndexOfCode(o.NameCode) >= 0) continue;
            return NoMasterRowText({std::string(kCodeCheckPlanFile) + "の" + CodeCheckNumbered("開口", i), "", "名前",
                                    std::to_string(o.NameCode), master, fCannot, "開口の名前が空になります",
                                    "開口[詳細変更]"});
        }
        return {};
    }


    // The material codes of the timber members, table by table in the
    // order of the load's refresh: grade, width, depth and, for a floor
    // panel, its thickness, each a row of its sheet of the material set.
    std::string Materials(unsigned Parts) const {
        // Material relies on this test: it uses gMastSet without checking it again.
        if (!gMastSet) return {};
        // Runs one table: Of turns a record into its codes, its kind's name and the commands that
        // change them. A Count of 0 leaves the record out, which is how the callbacks below drop
        // members that do not apply.
        const auto each = [&](const auto& Table, const char* File, const char* Kind, auto&& Of) -> std::string {
            for (int32_t i = 1; i <= Table.Count(); ++i) {
                const TMaterialOf m = Of(Table[i]);
                if (m.Count == 0) continue;
                if (std::string p = Material(File, Kind, i, m, Parts); !p.empty()) return p;
            }
            return {};
        };
        using TM = TMaterialOf;
        // With the structural bit, floor panels, roof boards and roof panels drop out, and wall
        // framing is cut down to braces. In exchange the grades of braced walls are checked at the
        // end.
        const bool structural = (Parts & cCodeStructuralGrades) != 0;
        const bool posts = (Parts & cCodeFoundationPostGrades) != 0;
        const char* pf = kCodeCheckPlanFile;
        const char* rf = kCodeCheckRoofFile;
        // A timber member whose grade has its own page, else its detail page.
        const auto timber = [&](const auto& Table, const char* Kind, bool GradePage) {
            // Members without a grade page of their own name the detail page for both, so a
            // refusal always has a command to point to.
            const std::string sizes = std::string(Kind) + "[詳細変更]";
            const std::string grade = GradePage ? std::string(Kind) + "[材種変更]" : sizes;
            return each(Table, pf, Kind, [&](const auto& r) {
                return TM{{r.MatCode1, r.MatCode2, r.MatCode3, 0}, 3, "", grade, sizes};
            });
        };
        // As in Joints, every table is scanned while the list is built, and the first text in list
        // order is returned.
        for (auto p : {
                 timber(fB.Columns, "柱", true),
                 timber(fB.Beams, "梁", true),
                 timber(fB.Sills, "土台", true),
                 timber(fB.Sleepers, "大引き", true),
                 timber(fB.Joists, "根太", false),
                 timber(fB.JoistLedgers, "根太掛", false),
                 each(fB.KisoTuka, pf, "基礎束", [posts](const TKisoTukaRec& r) {
                     // Only the grade of a foundation post is checked, and only when asked for by
                     // its own bit; with Count at most 1 the size setter is not used and can stay
                     // empty.
                     return TM{{r.MatCode1, 0, 0, 0}, posts ? 1 : 0, "", "基礎束[詳細変更]", ""};
                 }),
                 each(fB.Floors, pf, "床合板", [structural](const TFlplRec& r) {
                     // The panel's own code stands in the grade position, and a fourth code is
                     // checked against the thickness sheet.
                     return TM{{r.PanelCode, r.MatCode2, r.MatCode3, r.MatCode4}, structural ? 0 : 4, "", "床合板[入力]",
                               "床合板[入力]"};
                 }),
                 each(fB.Hagara, pf, "羽柄材", [structural](const THagaraRec& r) {
                     // A brace is its wall's; a stud has its own page.
                     const Byte k = r.FrameKind;
                     // Under the structural bit, framing other than braces gets Count 0 and is
                     // passed over.
                     if (structural && k != kFrameSujikai) return TM{{0, 0, 0, 0}, 0, "", "", ""};
                     const char* sizes = k == kFrameSujikai ? "壁[詳細変更]"
                                         : k == kFrameMabashira || k == kFrameKirizumaMabashira ? "間柱[詳細変更]"
                                                                                                 : "壁[詳細変更]";
                     // The kind's name goes along because this one table holds studs, sills,
                     // braces and more, which the table's name alone would not tell apart.
                     return TM{{r.MatCode1, r.MatCode2, r.MatCode3, 0}, 3, FrameKindName(k),
                               k == kFrameSujikai ? "壁[詳細変更]" : "羽柄材種[一括変更]", sizes};
                 }),
                 each(fB.Tuka, rf, "小屋束", [](const TTukaRec& r) {
                     return TM{{r.MaterialCode, r.WidthCode, r.DepthCode, 0}, 3, "", "小屋束[材種変更]", "柱材[詳細変更]"};
                 }),
                 each(fB.Rosu, rf, "小屋組部材", [](const TRosuRec& r) {
                     // One text serves as the kind's name and as the stem of both command names.
                     const char* kind = RoofFramingKindName(r.Kind);
                     return TM{{r.MaterialCode, r.WidthCode, r.DepthCode, 0}, 3, kind, std::string(kind) + "[材種変更]",
                               std::string(kind) + "[詳細変更]"};
                 }),
                 each(fB.Taru, rf, "垂木", [](const TTaruRec& r) {
                     return TM{{r.MaterialCode, r.WidthCode, r.DepthCode, 0}, 3, "", "垂木[材種変更]", "垂木[詳細変更]"};
                 }),
                 each(fB.RoofBoards, rf, "屋根板材", [structural](const TRoofBoardRec& r) {
                     const char* kind = r.Kind == kKindHafuShita ? "破風下地板" : "鼻隠し";
                     // Only the two known kinds are named; for another kind the name stays empty
                     // while the command text uses the second wording.
                     return TM{{r.MaterialCode, r.WidthCode, r.DepthCode, 0}, structural ? 0 : 3,
                               r.Kind == kKindHafuShita || r.Kind == kKindHanakakushi ? kind : "",
                               std::string(kind) + "[詳細変更]", std::string(kind) + "[詳細変更]"};
                 }),
                 // Only the roof sheathing's codes are rows of the set (the
                 // load refreshes no other roof panel).
                 each(fB.Ropl, rf, "屋根パネル", [structural](const TRoplRec& r) {
                     // Other roof panels get Count 0, so the sheathing wording passed with them is
                     // not used.
                     const bool sheathing = r.Kind == kKindNojiGohan && !structural;
                     return TM{{r.MaterialCode, r.WidthCode, r.DepthCode, r.ThickCode}, sheathing ? 4 : 0, "野地合板",
                               "野地合板[基準入力]", "野地合板[基準入力]"};
                 }),
             })
            if (!p.empty()) return p;
        // A wall of braces names their timber by its own grade, which the
        // calculation weighs them by.
        if (structural) {
            // The IDs of walls holding a brace are gathered first, so each wall is then checked
            // once however many braces it has.
            std::set<Integer> braced;
            for (int32_t i = 1; i <= fB.Hagara.Count(); ++i)
                if (fB.Hagara[i].FrameKind == kFrameSujikai) braced.insert(Integer{fB.Hagara[i].WallID});
            for (int32_t i = 1; i <= fB.Walls.Count(); ++i) {
                const TWallRec& w = fB.Walls[i];
                if (!braced.count(Integer{w.ID})) continue;
                // Count 1 limits this to the grade, so the empty size setter is never shown.
                if (std::string p = Material(pf, "壁", i, TM{{w.MatCode1, 0, 0, 0}, 1, "", "壁[詳細変更]", ""}, Parts);
                    !p.empty())
                    return p;
            }
        }
        return {};
    }

    // The rafter grade of each roof face whose own rafter section is used;
    // "実データを使用" (0) reads the placed rafters, and a new face holds −1
    // there.
    std::string RafterGrades() const {
        // Sheet 0 holds the grades. An empty sheet ends the check here, as otherwise every face
        // using its own section would be refused.
        if (!gMastSet || gMastSet->GetSheet(0).Rows.Count() == 0) return {};
        for (int32_t i = 1; i <= fB.RoofFaces.Count(); ++i) {
            const TRoofFaceRec f = fB.RoofFaces[i];
            if (f.UseRafterInfo == 0 || gMastSet->GetSheet(0).IndexOfCode(f.RafterMaterialCode) >= 0) continue;
            return NoMasterRowText({std::string(kCodeCheckRoofFile) + "の" + CodeCheckNumbered("屋根面", i), "", "垂木の材種",
                                    std::to_string(f.RafterMaterialCode), MaterialSheetMasterText(0), fCannot,
                                    "垂木の材種の名前と強度が空になります", "屋根[変更構造計算値]"});
        }
        return {};
    }

    // The material column of each brace's row of the brace master, a hand
    // edited master: named by its row, with the brace that uses it. A brace
    // whose own code has no row is the kind check's.
    std::string BraceMaterials(bool WoodenOnly) const {
        if (!gMastSet || !gMastHiuchi || gMastSet->GetSheet(0).Rows.Count() == 0) return {};
        for (int32_t i = 1; i <= fB.Hiuchi.Count(); ++i) {
            const THiuchiRec h = fB.Hiuchi[i];
            // A marked brace is given row −1, so it leaves by the same test as a brace whose code
            // has no row.
            const int row = h.Mark == 1 ? -1 : gMastHiuchi->IndexOfCode(h.MasterCode);
            if (row < 0) continue;
            const TMastGeneral& g = *gMastHiuchi->Get(row);
            // WoodenOnly comes from the structural bit of Parts. The kind is read from the brace's
            // master row, not from the brace record.
            if (WoodenOnly && g.GetInt(THiuchiColumns::Kind) == 1) continue;
            const Integer code = g.GetInt(THiuchiColumns::Material);
            if (gMastSet->GetSheet(0).IndexOfCode(code) >= 0) continue;
            // The place named first is the master's row, because the wrong code stands there; the
            // brace is given only as an example of its use. Several braces may share the row, and
            // the first one found is named.
            return NoMasterRowText({"火打ちマスター（MastHiuchi.CSV）の番号" + std::to_string(g.Code) + "の行「" + g.Name + "」",
                                    CodeCheckNumbered("火打ち", i) + "の種類", "材種・等級", std::to_string(code),
                                    MaterialSheetMasterText(0), fCannot,
                                    "火打ちの材種の名前と比重が空になり、集計では火打ちが抜けます",
                                    "マスター → 部材マスターの「火打ち」"});
        }
        return {};
    }

private:
    // The position in Codes is also the sheet number in gMastSet, so the order cannot change.
    // Besides 3 and 4, Count may be 1 for the grade alone or 0 for nothing to check.
    struct TMaterialOf {
        Integer Codes[4];  // grade, width, depth, thickness
        int Count;         // 3, or 4 with a thickness
        std::string Name;  // the member's kind where its table holds several ("間柱")
        std::string GradeSetter, SizeSetter;
    };

    // A kind without a name gives an empty string, and the refusal then goes without a kind name.
    static const char* FrameKindName(Byte Kind) {
        switch (Kind) {
            case kFrameMabashira: return "間柱";
            case kFrameMadoMagusa: return "窓まぐさ";
            case kFrameMadodai: return "窓台";
            case kFrameHodate: return "方立て";
            case kFrameMabashiraUke:
            case kFrameMabashiraUke2: return "間柱受材";
            case kFrameKirizumaMabashira: return "切妻間柱";
            case kFrameAtamaTsunagi: return "頭つなぎ";
            case kFrameSujikai: return "筋違い";
            default: return "";
        }
    }
    // The roof framing kinds with their own pages (棟木[材種変更] ...).
    static const char* RoofFramingKindName(Byte Kind) {
        switch (Kind) {
            case kKindMunagi: return "棟木";
            case kKindMoya: return "母屋";
            case kKindSumigi: return "隅木";
            case kKindTanigi: return "谷木";
            case kKindNoboriBari: return "登り梁";
            case kKindKorobidome: return "転止";
            case kKindTaruTsunagi: return "垂木繋ぎ";
            default: return "母屋";
        }
    }

    // One member's codes against their sheets. A sheet with no rows is one
    // the program has not read (a test of parts): not checked.
    std::string Material(const char* File, const char* Kind, int32_t Index, const TMaterialOf& M, unsigned Parts) const {
        static const char* const kWhat[4] = {"材種", "幅", "せい", "厚み"};
        static const char* const kLoss[4] = {"材種の名前と強度が空になります", "幅の名前と定尺が空になります",
                                             "せいの名前と定尺が空になります", "厚みの名前と定尺が空になります"};
        for (int s = 0; s < M.Count; ++s) {
            // The grade and the sizes are asked for by separate bits: with only the size bit, s =
            // 0 is skipped and the loop goes on with width, depth and, for Count 4, thickness.
            if (!(Parts & (s == 0 ? cCodeGrades : cCodeSizes))) continue;
            const Integer code = M.Codes[s];
            // Only a grade may be −1, and only when the caller sets this bit; a size code of −1 is
            // still looked up.
            if (s == 0 && code == -1 && (Parts & cCodeGradeNoneSaid)) continue;
            const TMastSheet& sheet = gMastSet->GetSheet(s);
            if (sheet.Rows.Count() == 0) continue;
            const std::string member = std::string(File) + "の" + CodeCheckNumbered(Kind, Index);
            // A missing row is refused before the name is read, so the size test below deals only
            // with names from real rows.
            if (sheet.IndexOfCode(code) < 0)
                return NoMasterRowText({member, M.Name, kWhat[s], std::to_string(code), MaterialSheetMasterText(s),
                                        fCannot, kLoss[s],
                                        s == 0 ? M.GradeSetter : M.SizeSetter});
            // A size row's name is read as millimetres by the tally.
            double mm = 0;
            // Grades are left out because their names are not sizes. Here the row exists, so the
            // text is about its name, and the false passed along says that no row is missing.
            if (s > 0 && !SheetSizeOfName(sheet.GetNameOfCode(code), mm))
                return UnfitSizeNameText({s, std::to_string(code), sheet.GetNameOfCode(code), false,
                                          member + (M.Name.empty() ? "" : "（" + M.Name + "）") + "の" + kWhat[s],
                                          fCannot});
        }
        return {};
    }

    // A member by its address, as the user sees it: "梁[3]".
    std::string Member(Integer OfsID) const {
        // The base is taken from the ID and again used to turn the resolved address into a 1-based
        // index within that table.
        const int base = OfsID / kOfsBaseStep;
        const Integer found = ResolveMemberId(fB, OfsID);
        const int32_t index = found > 0 ? found - OfsBaseValue(base) : 0;
        // An ID that does not resolve is shown as its raw number, so the refusal still says which
        // record is meant.
        return index > 0 ? CodeCheckNumbered(CodeCheckMemberName(base), index)
                         : std::string("部材（番号") + std::to_string(OfsID) + "）";
    }

    // Both are references, so the model and the text have to outlive the checker;
    // ModelMasterCodeProblem keeps it as a local for the length of one call.
    const BuildingModel& fB;
    const std::string& fCannot;
};

// The member end holding joint JointNo ("柱[3]の柱頭"), whether it is a
// column's; Where empty when no member holds it.
struct TJointHolder {
    std::string Where;
    bool Column = false;
};
// Searches the other way from TCodeCheck::Joint: from a joint number to the member end that names
// it.
TJointHolder JointHolderOf(const BuildingModel& B, Integer JointNo) {
    TJointHolder h;
    const auto look = [&](int Base, const auto& Table) {
        const char* ends[2][2] = {{"始端", "終端"}, {"柱脚", "柱頭"}};
        const bool column = Base == kBaseColumn;
        // A filled Where doubles as the stop signal: it ends both loops and turns the later look
        // calls into no-ops.
        for (int32_t i = 1; i <= Table.Count() && h.Where.empty(); ++i) {
            const auto r = Table[i];
            for (int e = 0; e < 2 && h.Where.empty(); ++e)
                if ((e == 0 ? r.JointNo1 : r.JointNo2) == JointNo)
                    h = {CodeCheckNumbered(CodeCheckMemberName(Base), i) + "の" + ends[column ? 1 : 0][e], column};
        }
    };
    // Ends without a joint hold such numbers too, so without this test the first of them would be
    // taken for the holder.
    if (JointNo <= 0) return h;
    // The order decides which member is named when several ends hold the same number; a column
    // comes before the others.
    look(kBaseColumn, B.Columns);
    look(kBaseBeam, B.Beams);
    look(kBaseSill, B.Sills);
    look(kBaseSleeper, B.Sleepers);
    look(kBaseJoist, B.Joists);
    look(kBaseJoistLedger, B.JoistLedgers);
    look(kBaseHagara, B.Hagara);
    look(kBaseHiuchi, B.Hiuchi);
    look(kBaseTuka, B.Tuka);
    look(kBaseRosu, B.Rosu);
    look(kBaseTaru, B.Taru);
    return h;
}

}  // namespace

// Only words the refusal; whether the code has a row is for the caller to have found out. Index is
// the 1-based place in the joint table, so record 5 held at the head of column 3 begins
// "仕口の5件目（柱[3]の柱頭）".
std::string JointHardwareCodeRefusal(const BuildingModel& Building, int32_t Index) {
    const TKanaRec k = Building.Kana[Index];
    const TJointHolder h = JointHolderOf(Building, k.JointNo);
    const std::string record = "仕口の" + std::to_string(Index) + "件目" + (h.Where.empty() ? "" : "（" + h.Where + "）");
    // The holder decides which master applies. With no holder that cannot be told, so both masters
    // are named.
    const char* master = h.Where.empty() ? "柱金物マスター（MastColmMetal.CSV）・梁金物マスター（MastBeamMetal.CSV）"
                         : h.Column     ? "柱金物マスター（MastColmMetal.CSV）"
                                        : "梁金物マスター（MastBeamMetal.CSV）";
    return record + "の金物の番号 " + CheckedCodeText(k.Values.get(0)) + " は" + master + "のどの行にもない番号です";
}

// Like JointHardwareCodeRefusal, this words the text without looking the code up.
std::string CrossingFittingCodeRefusal(const BuildingModel& Building, int32_t Index) {
    const TBoltRec b = Building.Bolts[Index];
    const bool beamMaster = b.Params.get(1) == 1.0;  // as CrossingFittingOf reads it
    // The member as the user sees it.
    const int base = b.Host / kOfsBaseStep;
    // When the host does not resolve, member stays empty and the bracketed place is left out; the
    // bolt's number still identifies the record.
    const Integer found = ResolveMemberId(Building, b.Host);
    const int32_t index = found > 0 ? found - OfsBaseValue(base) : 0;
    const std::string member = index > 0 ? CodeCheckNumbered(CodeCheckMemberName(base), index) : std::string();
    return "ボルトの" + std::to_string(Index) + "件目" + (member.empty() ? "" : "（" + member + "の中間の仕口）") +
           "の金物の番号 " + CheckedCodeText(b.Params.get(0)) + " は" +
           (beamMaster ? "梁金物マスター（MastBeamMetal.CSV）" : "柱金物マスター（MastColmMetal.CSV）") +
           "のどの行にもない番号です";
}

// Parts may combine several groups. Only the first problem in this order is returned, so another
// may come to light once it is corrected.
std::string ModelMasterCodeProblem(const BuildingModel& Building, const std::string& Cannot, unsigned Parts) {
    const TCodeCheck c(Building, Cannot);
    if (Parts & cCodeJoints) {
        if (std::string p = c.Joints(); !p.empty()) return p;
        if (std::string p = c.CrossingFittings(); !p.empty()) return p;
    }
    if (Parts & cCodeEndBolts) {
        if (std::string p = c.EndBolts(); !p.empty()) return p;
        if (std::string p = c.StripPlates(); !p.empty()) return p;
    }
    if (Parts & cCodeBraces)
        if (std::string p = c.Braces(); !p.empty()) return p;
    if (Parts & cCodeHoldDowns)
        if (std::string p = c.HoldDowns(); !p.empty()) return p;
    if (Parts & cCodeAnchors)
        if (std::string p = c.Anchors(); !p.empty()) return p;
    if (Parts & cCodeOpenings)
        if (std::string p = c.Openings(); !p.empty()) return p;
    // One pass covers grades and sizes. Parts is handed over whole because Materials reads further
    // bits from it.
    if (Parts & (cCodeGrades | cCodeSizes))
        if (std::string p = c.Materials(Parts); !p.empty()) return p;
    if (Parts & cCodeRafterGrades)
        if (std::string p = c.RafterGrades(); !p.empty()) return p;
    // The structural bit does not start this check; it only narrows it to braces whose master row
    // is not of kind 1.
    if (Parts & cCodeBraceMaterials)
        if (std::string p = c.BraceMaterials((Parts & cCodeStructuralGrades) != 0); !p.empty()) return p;
    return {};
}

// An empty result has two meanings: the size was read, or there was nothing to check (no material
// set, a sheet outside 1 to 3, a negative code or an empty sheet). SizeMm tells them apart, as it
// stays 0 in the second case.
std::string SizeRowProblem(int Sheet, Integer Code, const std::string& ReadBy, const std::string& Cannot, double* SizeMm) {
    double mm = 0;
    // Cleared before the first return, so the caller never keeps an old value.
    if (SizeMm) *SizeMm = 0;
    // A negative code is "none chosen": no size, nothing to say.
    if (!gMastSet || Sheet < 1 || Sheet > 3 || Code < 0) return {};
    const TMastSheet& sheet = gMastSet->GetSheet(Sheet);
    if (sheet.Rows.Count() == 0) return {};
    const std::string name = sheet.GetNameOfCode(Code);
    const bool missing = sheet.IndexOfCode(Code) < 0;
    // Two failures share the text below, a code without a row and a name that is not a size; the
    // missing flag tells it which one to describe.
    if (!missing && SheetSizeOfName(name, mm)) {
        if (SizeMm) *SizeMm = mm;
        return {};
    }
    return UnfitSizeNameText({Sheet, std::to_string(Code), name, missing, ReadBy, Cannot});
}

// The texts are empty because only the size is wanted. A code with a problem and a code with
// nothing to check both give 0.
double SizeRowInner100(int Sheet, Integer Code) {
    double mm = 0;
    return SizeRowProblem(Sheet, Code, "", "", &mm).empty() ? Mul100(mm) : 0;
}

std::string SectionSizeProblem(Integer WidthCode, Integer DepthCode, const std::string& Whose,
                               const std::string& Cannot) {
    // Width is sheet 1 and depth sheet 2. A width problem hides one in the depth until it is put
    // right.
    if (std::string p = SizeRowProblem(1, WidthCode, Whose + "の幅", Cannot); !p.empty()) return p;
    return SizeRowProblem(2, DepthCode, Whose + "のせい", Cannot);
}
