/*
 * Counts the joints and hardware stored in the building, works out which column ends still fail
 * their check and why, and turns both into the closing message. Column warnings are reduced to
 * distinct columns, each end is judged against the strongest column hardware, and the resulting
 * lines are sorted into the lists of the shortfall record. Other lists come straight from the
 * plan: ends that meet no member and first-storey feet that rest on nothing. The building, results
 * and warnings are only read; the text builder works on the finished lists alone.
 */
#include "joints/runs/placement_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "calc/results/basics/keisan_warning_codes.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "core/masters/general_masters.h"
#include "core/masters/joint_code_names.h"
#include "core/masters/master_catalogue.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "core/keisan/keisan_labels.h"
#include "joints/decisions/column_tenons.h"
#include "joints/hardware/hardware_choice.h"
#include "model/access/element_address.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"

namespace {

// Forces up to this count as none, and a capacity may be exceeded by this much. It serves tension
// and N values alike.
constexpr double kForceEps = 1e-4;
// Also the tolerance for the plan distance to a strip foundation.
constexpr double kHeightEps = 1e-4;

// The range test comes first because the code indexes both name tables. An empty entry in the
// first table falls back to the default name; a code outside the range, such as -1, reads 仕口-1.
std::string JointName(int Code) {
    if (Code < 0 || Code >= cJointCodeCount) return "仕口" + IntToStr(Code);
    const std::string& shown = JointCodeNames[static_cast<size_t>(Code)];
    return shown.empty() ? std::string(JointCodeDefaultNames[static_cast<size_t>(Code)]) : shown;
}

// A column end's hardware is a row of the column hardware master, any other
// end's a row of the beam hardware master.
std::string HardwareName(const TKanaRec& Rec, bool ColumnEnd) {
    // Without a master, or without a name for the code, the general word is used, so all such ends
    // share one row of the tally.
    const TList_MetalData* master = ColumnEnd ? gMastColmMetal.get() : gMastBeamMetal.get();
    const std::string name = master ? master->GetNameOfCode(Rec.Values.get(0)) : std::string();
    return name.empty() ? std::string("金物") : name;
}

// Returns positions in Building.Kana, not joint numbers, because the tally compares them with its
// loop index. Joint numbers of 0 or less, and numbers without a record, are left out.
std::set<Integer> ColumnEndRecords(const BuildingModel& Building) {
    std::set<Integer> at;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i) {
        const TColmRec c = Building.Columns[i];
        for (const Integer number : {c.JointNo1, c.JointNo2})
            if (number > 0)
                if (const Integer k = FindKanaRec(Building, number); k > 0) at.insert(k);
    }
    return at;
}

// A map iterates by key, so the rows come out sorted by name, not by count.
std::vector<std::pair<std::string, int>> InOrder(const std::map<std::string, int>& Counts) {
    return {Counts.begin(), Counts.end()};
}

}  // namespace

TPlacementTally TallyPlacedJoints(const BuildingModel& Building) {
    std::map<std::string, int> joints, hardware;
    const std::set<Integer> columnEnds = ColumnEndRecords(Building);
    for (int32_t i = 1; i <= Building.Kana.Count(); ++i) {
        const TKanaRec k = Building.Kana[i];
        if (k.Code == kJointNone) continue;
        // Counting is by name, so two hardware codes with the same name add up in one row. The
        // column-end set decides which master the code is looked up in.
        if (k.Code == kJointHardware) ++hardware[HardwareName(k, columnEnds.count(i) > 0)];
        else ++joints[JointName(k.Code)];
    }
    TPlacementTally t;
    t.Joints = InOrder(joints);
    t.Hardware = InOrder(hardware);
    t.HoldDowns = Building.HoldDowns.Count();
    return t;
}

namespace {

// Every kind other than the allowable one is read as an N-value kind. The test relies on the codes
// of each group lying next to each other.
bool IsColumnJointWarning(int16_t Code, int CalcKind) {
    using W = TCalcWarning;
    return CalcKind == cCalcKindAllowable ? WarningBetween(Code, W::ColumnJointTension, W::ColumnJointTensionShear)
                                          : WarningBetween(Code, W::NValueYFoot, W::NValueXHead);
}

std::string FailingLine(const BuildingModel& Building, const TList_KeisanWarning& Warnings, int32_t At) {
    const TWarningRow row = WarningListRow(Building, Warnings, At);
    // An empty storey column drops the 階 with it, so the line does not start with a bare suffix.
    return (row.Columns[1].empty() ? std::string() : row.Columns[1] + "階 ") + row.Columns[3];
}

// "1階 柱[3] 柱脚": the storey the end is checked on, the column as the
// warning list names it, the end.
std::string ColumnEndLabel(const BuildingModel& Building, Integer Column, bool Head) {
    // The remainder strips the table's base from the address and leaves the 1-based place in
    // Columns. If that is out of range, the label shows storey 0.
    const Integer at = ResolveMemberId(Building, Column) % kOfsBaseStep;
    int storey = 0;
    if (at >= 1 && at <= Building.Columns.Count()) {
        const TColmRec c = Building.Columns[at];
        // FloorHi is the level the head reaches, so the storey below it is the one checked: with
        // FloorLo 1 and FloorHi 3 the foot is on storey 1 and the head on storey 2.
        storey = Head && c.FloorLo < c.FloorHi ? c.FloorHi - 1 : c.FloorLo;
    }
    TKeisanWarning w;
    w.ElementId = Column;
    return IntToStr(storey) + "階 " + Trim(WarningElementLabel(Building, w)) + (Head ? " 柱頭" : " 柱脚");
}

// "1階 柱[3] 柱脚" on the storey the warning checks.
std::string StoreyEndLabel(const BuildingModel& Building, const TKeisanWarning& W, bool Head) {
    // Unlike ColumnEndLabel, this takes the storey from the warning, which can differ from the
    // storey derived from the column's floors.
    return IntToStr(W.Storey) + "階 " + Trim(WarningElementLabel(Building, W)) + (Head ? " 柱頭" : " 柱脚");
}

// The ends (false the foot, true the head) a column joint warning is about:
// the N-value warnings name theirs; a tension warning's are the ends whose
// tension, shear or combined check fails in either direction and sense.
std::vector<bool> FailingEnds(const TKeisanMain& Results, const TKeisanWarning& W, bool Tension) {
    using C = TCalcWarning;
    // The braces make a vector of one element, not a size: true for the two head codes, false for
    // any other.
    if (!Tension) return {W.Is(C::NValueYHead) || W.Is(C::NValueXHead)};
    const int32_t at = Results.ColmJoints.IndexOfIdAndFlag(W.ElementId, W.Storey);
    // Without a result row for this column and storey no end can be named, so the warning adds no
    // line.
    if (at < 0) return {};
    const TColmJoint& j = *Results.ColmJoints.GetItem(at);
    std::vector<bool> ends;
    for (const bool head : {false, true}) {
        const int k = head ? 1 : 0;
        // A fitting that carries shear apart fails no shear check of its own.
        const TColmJointTopBtm* end = head ? j.Top.get() : j.Bottom.get();
        // The exemption covers the shear check only; a failed tension or combined check still
        // marks the end.
        const bool shearApart = end && end->JointKind == kJointHardware && end->IndependentFlag != 0;
        bool fails = false;
        // Up to four data sets are examined, X and Y each with plus and minus; null ones are
        // skipped. One failure in any of them is enough.
        for (const TColmJointData* d : {j.DataX.get(), j.DataY.get()})
            for (const TColmJointDataPM* pm : {d ? d->Plus.get() : nullptr, d ? d->Minus.get() : nullptr})
                if (pm && (!pm->GetTensionOk(k) || (!pm->GetShearOk(k) && !shearApart) || !pm->GetTensionShearOk(k)))
                    fails = true;
        if (fails) ends.push_back(head);
    }
    return ends;
}

// Tension arrives in newtons and is shown in kilonewtons: 32150 gives 32.15kN. Two decimals can
// hide a small excess, as 30004 and 30000 both print 30.00kN.
std::string Force(double Value, bool Tension) {
    char text[32];
    std::snprintf(text, sizeof text, Tension ? "%.2fkN" : "%.2f", Tension ? Value / 1000 : Value);
    return text;
}

}  // namespace

std::vector<std::string> FailingColumnJointLines(const BuildingModel& Building, const TList_KeisanWarning& Warnings,
                                                 int CalcKind) {
    // Gives one line per warning, so a column with several failed checks appears several times.
    std::vector<std::string> lines;
    for (int32_t i = 0; i < Warnings.Count(); ++i)
        if (IsColumnJointWarning(Warnings.GetItem(i)->Code, CalcKind)) lines.push_back(FailingLine(Building, Warnings, i));
    return lines;
}

// The order of the tests decides the answer: no force ends it at once, and a missing member is
// reported before a lack of strength, even if both apply.
TColumnEndShortfall ColumnEndShortfall(const BuildingModel& Building, const TKeisanMain& Results, Integer ColumnId,
                                       bool Head, int CalcKind) {
    const bool tension = CalcKind == cCalcKindAllowable;
    const double force = tension ? ColumnEndTension(Building, Results, ColumnId, Head)
                                 : ColumnEndNValue(Building, Results, ColumnId, Head);
    if (force <= kForceEps) return TColumnEndShortfall::None;
    TBuzaiInfoRec m{};
    GetMemberInfo(Building, ColumnId, m);
    TKanaRec k{};
    CopyKanaRec(Building, Head ? m.JointNoE : m.JointNoS, k);
    // A 1F foot stands on the foundation where it meets no sill.
    const bool groundFoot = !Head && m.FloorS == 1;
    // An end that already holds hardware skips the member test and is judged on capacity alone.
    if (k.Code != kJointHardware && !groundFoot && !ColumnEndMeetsMember(Building, ColumnId, Head ? 1 : 0))
        return TColumnEndShortfall::NoMember;
    const TMetalData* strongest = StrongestColumnHardware(tension);
    // Without any column hardware the capacity is 0, so every force that got this far is reported
    // as too large.
    const double most = strongest ? ColumnHardwareCapacity(*strongest, tension) : 0;
    // With a capacity of 30000, a force of 32150 gives NoneStrongEnough, while 30000.00005 still
    // passes within the tolerance.
    return force > most + kForceEps ? TColumnEndShortfall::NoneStrongEnough : TColumnEndShortfall::None;
}

// Works in three steps: collect the distinct columns with a joint warning, judge both ends of
// each, then name the failing ends. FeetOnNothing stays empty here.
TColumnShortfall ColumnHardwareShortfall(const BuildingModel& Building, const TKeisanMain& Results,
                                         const TList_KeisanWarning& Warnings, int CalcKind) {
    TColumnShortfall s;
    const bool tension = CalcKind == cCalcKindAllowable;
    const TMetalData* strongest = StrongestColumnHardware(tension);
    const double most = strongest ? ColumnHardwareCapacity(*strongest, tension) : 0;
    if (strongest)
        s.Strongest = strongest->Name + "　" + (tension ? "短期許容引張 " : "Ｎ値 ") + Force(most, tension);
    // The warnings name a column by its record's place; the lines name it by
    // its identifier and come in its order, whatever order the records
    // stand in.
    std::vector<Integer> columns;
    for (int32_t i = 0; i < Warnings.Count(); ++i) {
        const TKeisanWarning& w = *Warnings.GetItem(i);
        if (!IsColumnJointWarning(w.Code, CalcKind)) continue;
        const Integer id = MemberIdFromIndex(Building, w.ElementId);
        // A column can carry several warnings, so it is added once; warnings that lead to no
        // identifier are dropped.
        if (id > 0 && std::find(columns.begin(), columns.end(), id) == columns.end()) columns.push_back(id);
    }
    std::sort(columns.begin(), columns.end());
    std::set<Integer> unfastenedOnly;
    for (const Integer column : columns) {
        bool unfastened = false, short_ = false;
        for (const bool head : {false, true}) {
            // Both ends are judged even if the warning concerns just one of them.
            switch (ColumnEndShortfall(Building, Results, column, head, CalcKind)) {
                case TColumnEndShortfall::None: break;
                case TColumnEndShortfall::NoMember:
                    s.NoMember.push_back(ColumnEndLabel(Building, column, head));
                    unfastened = true;
                    break;
                case TColumnEndShortfall::NoneStrongEnough: {
                    // ColumnEndShortfall returns only the verdict, so the force is fetched again
                    // for the text.
                    const double force = tension ? ColumnEndTension(Building, Results, column, head)
                                                 : ColumnEndNValue(Building, Results, column, head);
                    s.Needs.push_back(ColumnEndLabel(Building, column, head) + "　" +
                                      (tension ? "必要引張耐力 " : "Ｎ値 ") + Force(force, tension));
                    short_ = true;
                    break;
                }
            }
        }
        // A column whose only trouble is a missing member is kept out of Failing and shows up
        // under NoMember alone. If its other end is too weakly fitted, it stays in both.
        if (unfastened && !short_) unfastenedOnly.insert(column);
    }
    // Each failing column end once, however many of its checks fail.
    std::set<std::tuple<Integer, bool, int>> named;
    for (int32_t i = 0; i < Warnings.Count(); ++i) {
        const TKeisanWarning& w = *Warnings.GetItem(i);
        const Integer id = MemberIdFromIndex(Building, w.ElementId);
        if (!IsColumnJointWarning(w.Code, CalcKind) || id <= 0 || unfastenedOnly.count(id) != 0) continue;
        // The warning is passed as it is, since the results are searched by its own ElementId and
        // not by the identifier.
        for (const bool head : FailingEnds(Results, w, tension)) named.insert({id, head, w.Storey});
    }
    for (const auto& [id, head, storey] : named) {
        TKeisanWarning w;
        w.ElementId = id;
        w.Storey = static_cast<decltype(w.Storey)>(storey);
        s.Failing.push_back(StoreyEndLabel(Building, w, head));
    }
    return s;
}

// By identifier, so the list reads the same whatever order the records
// stand in.
std::vector<std::string> ColumnEndsWithoutMember(const BuildingModel& Building) {
    std::vector<Integer> columns;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i)
        columns.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseColumn, i)));
    std::sort(columns.begin(), columns.end());
    std::vector<std::string> ends;
    for (const Integer column : columns) {
        const Integer at = ResolveMemberId(Building, column) % kOfsBaseStep;
        // The identifier is resolved back to a row here because sorting has separated it from its
        // place in the table.
        if (column <= 0 || at < 1 || at > Building.Columns.Count()) continue;
        const TColmRec c = Building.Columns[at];
        for (const bool head : {false, true}) {
            // First-storey feet are judged by FirstStoreyFeetOnNothing, which also considers
            // foundations.
            if (!head && c.FloorLo == 1) continue;
            TKanaRec k{};
            CopyKanaRec(Building, head ? c.JointNo2 : c.JointNo1, k);
            // An end that already holds hardware is not listed, whether or not a member meets it.
            if (k.Code == kJointHardware || ColumnEndMeetsMember(Building, column, head ? 1 : 0)) continue;
            ends.push_back(ColumnEndLabel(Building, column, head));
        }
    }
    return ends;
}

namespace {

// The foundation under a plan point: a strip foundation whose width covers
// it, or a mat foundation's rectangle holding it.
bool OverFoundation(const BuildingModel& Building, const TPoint2D& P) {
    for (int32_t i = 1; i <= Building.NunoKiso.Count(); ++i) {
        const TNunoKisoRec r = Building.NunoKiso[i];
        // The line is the strip's centre, so half the width reaches to each side: a width of 150
        // covers points up to 75 away. The distance is to the segment, so points just past its
        // ends count too.
        if (LessEqEps(DistancePointSegment(P, r.Line.P1, r.Line.P2), r.Width / 2, kHeightEps)) return true;
    }
    for (int32_t i = 1; i <= Building.BetaKiso.Count(); ++i) {
        const TBetaKisoRec r = Building.BetaKiso[i];
        if (Pt_InSegmentBox(P, r.P1, r.P2)) return true;
    }
    return false;
}

}  // namespace

// By identifier, as the list of ends without a member.
std::vector<std::string> FirstStoreyFeetOnNothing(const BuildingModel& Building) {
    std::vector<Integer> columns;
    for (int32_t i = 1; i <= Building.Columns.Count(); ++i)
        columns.push_back(MemberIdFromIndex(Building, OfsAddress(kBaseColumn, i)));
    std::sort(columns.begin(), columns.end());
    std::vector<std::string> feet;
    for (const Integer column : columns) {
        const Integer at = ResolveMemberId(Building, column) % kOfsBaseStep;
        if (column <= 0 || at < 1 || at > Building.Columns.Count()) continue;
        const TColmRec c = Building.Columns[at];
        // Only columns that start on the first storey have a foot to judge here.
        if (c.FloorLo != 1) continue;
        TBuzaiInfoRec m{};
        GetMemberInfo(Building, column, m);
        if (m.Kind == kKindNoElement) continue;
        // Height of the foot above its floor's level. A foot at 400 under a level at 500 gives
        // -100, which counts as reaching into the foundation and is not listed.
        const double height = m.ZTopS - Building.LevelHeight(m.FloorS);
        // Any one of these supports is enough; a foot is listed only when all four tests fail.
        if (LessEps(height, 0, kHeightEps) || ColumnEndMeetsMember(Building, column, 0) ||
            ColumnFootOnHorizontal(Building, column) || OverFoundation(Building, c.Pos))
            continue;
        feet.push_back(ColumnEndLabel(Building, column, false));
    }
    return feet;
}

std::string NoJointMasterNote(const std::string& JointSettingsFile) {
    TMemIniFile ini(JointSettingsFile);
    // A named environment settles it, so the single rules are not looked at.
    if (!ini.ReadString("環境名称", "名称", "").empty()) return {};
    TStringList keys;
    ini.ReadSection("仕口環境", keys);
    // rfind with position 0 is a prefix test. A key counts as a rule only with a value above 0;
    // the default of -1 makes an unreadable one count as none.
    for (int i = 0; i < keys.Count(); ++i)
        if (keys[i].rfind("仕口配置", 0) == 0 && ini.ReadInteger("仕口環境", keys[i], -1) > 0) return {};
    return "仕口マスタが選ばれていないため、仕口の配置規則がありません。\n"
           "仕口マスタは 設定 → 仕口設定 の「仕口マスタ」で選びます。";
}

std::string PlacementReportText(const TPlacementTally& Tally, const std::vector<std::string>* FailingColumns,
                                const TColumnShortfall* Shortfall) {
    std::string text;
    if (Tally.Empty()) {
        text = "配置された仕口・金物はありません。";
    } else {
        text = "仕口・金物を配置しました（部材端の数）。";
        // An empty group is left out together with its heading.
        auto list = [&](const char* Heading, const std::vector<std::pair<std::string, int>>& Rows) {
            if (Rows.empty()) return;
            text += std::string("\n") + Heading;
            for (const auto& [name, count] : Rows) text += "\n　" + name + "　" + IntToStr(count);
        };
        list("仕口:", Tally.Joints);
        list("金物:", Tally.Hardware);
        if (Tally.HoldDowns > 0) text += "\nﾎｰﾙﾀﾞｳﾝ:　" + IntToStr(Tally.HoldDowns);
    }
    // Limits each list: 25 lines print 20 and then ほか 5件. The counts in the headings still give
    // the full number.
    constexpr size_t cShown = 20;
    auto lines = [&text](const std::vector<std::string>& Lines) {
        for (size_t i = 0; i < Lines.size() && i < cShown; ++i) text += "\n　" + Lines[i];
        if (Lines.size() > cShown) text += "\n　ほか " + IntToStr(static_cast<int>(Lines.size() - cShown)) + "件（警告一覧）";
    };
    // A given shortfall replaces the caller's list of failing columns. With both null, only the
    // tally is reported.
    if (Shortfall) FailingColumns = &Shortfall->Failing;
    if (FailingColumns && !FailingColumns->empty()) {
        text += "\n\n次の柱は、金物マスターに必要な耐力の金物がないためＮＧのままです（" +
                IntToStr(static_cast<int>(FailingColumns->size())) + "件）:";
        lines(*FailingColumns);
        // The needed forces belong to the failing block and are not printed when that list is
        // empty.
        if (Shortfall && !Shortfall->Needs.empty()) {
            text += "\n必要な耐力:";
            lines(Shortfall->Needs);
            // An empty Strongest means the master offered no column hardware, so the text says
            // that instead of naming an item.
            text += Shortfall->Strongest.empty()
                        ? std::string("\n金物マスターに柱金物がありません。")
                        : "\n金物マスターで最も耐力の大きい柱金物は「" + Shortfall->Strongest +
                              "」です。必要な耐力の金物を マスター → 計算マスター の「柱金物耐力」に加えてください。";
        }
    }
    // This block and the next do not depend on the failing list, so they can appear when it is
    // empty.
    if (Shortfall && !Shortfall->NoMember.empty()) {
        text += "\n\n次の柱端には金物を留める部材（土台・梁など）がないため、金物を配置していません（" +
                IntToStr(static_cast<int>(Shortfall->NoMember.size())) + "件）:";
        lines(Shortfall->NoMember);
        text += "\n部材を入力してから、もう一度配置してください。";
    }
    if (Shortfall && !Shortfall->FeetOnNothing.empty()) {
        text += "\n\n次の1階の柱脚は土台にも基礎にも載っていないため、柱脚の金物を留めるものがありません（" +
                IntToStr(static_cast<int>(Shortfall->FeetOnNothing.size())) + "件）:";
        lines(Shortfall->FeetOnNothing);
        text += "\n土台[入力] で土台を、または基礎を入力してから、もう一度配置してください。";
    }
    return text;
}
