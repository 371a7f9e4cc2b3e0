#include "joints/runs/placement_report.h"

#include <map>
#include <set>

#include "calc/results/basics/keisan_warning_codes.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_warning_list.h"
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

namespace {

std::string JointName(int Code) {
    if (Code < 0 || Code >= cJointCodeCount) return "仕口" + IntToStr(Code);
    const std::string& shown = JointCodeNames[static_cast<size_t>(Code)];
    return shown.empty() ? std::string(JointCodeDefaultNames[static_cast<size_t>(Code)]) : shown;
}

// A column end's hardware is a row of the column hardware master, any other
// end's a row of the beam hardware master.
std::string HardwareName(const TKanaRec& Rec, bool ColumnEnd) {
    const TList_MetalData* master = ColumnEnd ? gMastColmMetal.get() : gMastBeamMetal.get();
    const std::string name = master ? master->GetNameOfCode(Rec.Values.get(0)) : std::string();
    return name.empty() ? std::string("金物") : name;
}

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
        if (k.Code == kJointHardware) ++hardware[HardwareName(k, columnEnds.count(i) > 0)];
        else ++joints[JointName(k.Code)];
    }
    TPlacementTally t;
    t.Joints = InOrder(joints);
    t.Hardware = InOrder(hardware);
    t.HoldDowns = Building.HoldDowns.Count();
    return t;
}

std::vector<std::string> FailingColumnJointLines(const BuildingModel& Building, const TList_KeisanWarning& Warnings,
                                                 int CalcKind) {
    using W = TCalcWarning;
    std::vector<std::string> lines;
    for (int32_t i = 0; i < Warnings.Count(); ++i) {
        const int16_t c = Warnings.GetItem(i)->Code;
        const bool column = CalcKind == cCalcKindAllowable ? WarningBetween(c, W::ColumnJointTension, W::ColumnJointTensionShear)
                                          : WarningBetween(c, W::NValueYFoot, W::NValueXHead);
        if (!column) continue;
        const TWarningRow row = WarningListRow(Building, Warnings, i);
        lines.push_back((row.Columns[1].empty() ? std::string() : row.Columns[1] + "階 ") + row.Columns[3]);
    }
    return lines;
}

std::string NoJointMasterNote(const std::string& JointSettingsFile) {
    TMemIniFile ini(JointSettingsFile);
    if (!ini.ReadString("環境名称", "名称", "").empty()) return {};
    TStringList keys;
    ini.ReadSection("仕口環境", keys);
    for (int i = 0; i < keys.Count(); ++i)
        if (keys[i].rfind("仕口配置", 0) == 0 && ini.ReadInteger("仕口環境", keys[i], -1) > 0) return {};
    return "仕口マスタが選ばれていないため、仕口の配置規則がありません。\n"
           "仕口マスタは 設定 → 仕口設定 の「仕口マスタ」で選びます。";
}

std::string PlacementReportText(const TPlacementTally& Tally, const std::vector<std::string>* FailingColumns) {
    std::string text;
    if (Tally.Empty()) {
        text = "配置された仕口・金物はありません。";
    } else {
        text = "仕口・金物を配置しました（部材端の数）。";
        auto list = [&](const char* Heading, const std::vector<std::pair<std::string, int>>& Rows) {
            if (Rows.empty()) return;
            text += std::string("\n") + Heading;
            for (const auto& [name, count] : Rows) text += "\n　" + name + "　" + IntToStr(count);
        };
        list("仕口:", Tally.Joints);
        list("金物:", Tally.Hardware);
        if (Tally.HoldDowns > 0) text += "\nﾎｰﾙﾀﾞｳﾝ:　" + IntToStr(Tally.HoldDowns);
    }
    if (FailingColumns && !FailingColumns->empty()) {
        text += "\n\n次の柱は、金物マスターに必要な耐力の金物がないためＮＧのままです（" +
                IntToStr(static_cast<int>(FailingColumns->size())) + "件）:";
        constexpr size_t cShown = 20;
        for (size_t i = 0; i < FailingColumns->size() && i < cShown; ++i) text += "\n　" + (*FailingColumns)[i];
        if (FailingColumns->size() > cShown) text += "\n　ほか " + IntToStr(static_cast<int>(FailingColumns->size() - cShown)) + "件（警告一覧）";
    }
    return text;
}
