#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/string_list.h"
#include "report/composition/report_window_state.h"
#include "report/composition/tag_expansion.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

// A report state with the default calculation and project settings, the
// building information of the test (OpenBuildInfo(), given back afterwards) and
// the results root emptied before and after.
class TTagFixture {
public:
    explicit TTagFixture(int Storeys = 2) : fInfo(OpenBuildInfo()), fMode(TestResults().RoundingMode) {
        OpenBuildInfo() = TBuildInfoRec{};
        OpenBuildInfo().FloorCount = static_cast<Byte>(Storeys);
        State.Settings = std::make_unique<TKeisanEnv>();
        State.Settings->LoadFromIni("", "", "");
        State.ProjectSettings = std::make_unique<TDataWorkFile>();
        State.ProjectSettings->Read("");
        TestResults().Clear();
        TestResults().RoundingMode = 0;
    }
    ~TTagFixture() { TestResults().Clear(); }

    TDataWorkKouzou& Kouzou() { return State.ProjectSettings->Kouzou; }
    TKeisanEnv& Env() { return *State.Settings; }

    // The lines of one expansion (allowable-stress report).
    std::vector<std::string> Expand(std::string Text, uint8_t Chapter = 3, int32_t Width = -1) {
        TStringList out;
        ExpandAllowableStressTags(Model(), TestResults(), State, Text, out, Chapter, Width);
        LastText = Text;
        std::vector<std::string> lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    // The single line of an expansion that must give one.
    std::string One(const std::string& Text, uint8_t Chapter = 3) {
        const auto lines = Expand(Text, Chapter);
        return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
    }

    TReportWindowState State;
    std::string LastText;

private:
    TScopedGlobal<TBuildInfoRec> fInfo;
    TScopedGlobal<int32_t> fMode;
};

using TLines = std::vector<std::string>;
