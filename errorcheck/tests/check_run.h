/*
 * Owns the settings, lists, maker and progress recorder that a check is given, so a test fills
 * these first, calls Run and then reads the findings through Entries or KindsFound.
 */
#pragma once

// What the error-check tests share: the arguments a check runs with, and
// the entries it added read back.

#include <initializer_list>
#include <vector>

#include "errorcheck/error_data.h"
#include "errorcheck/error_search.h"
#include "core/paths/owner_info.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/tests/recording_progress.h"
#include "model/tables/building_model.h"
#include "platform/string_list.h"

class TErrorCheckRun {
protected:
    // Does not clear fErrors, so the entries of a second Run are added to those of the first.
    void Run(TErrorCheck Check, int ModeFlag = 0) {
        Check(TErrorCheckArgs{fEnv, fProgress, fErrors, fSide, fColumnSide, fMaker, Model(), ModeFlag});
    }
    // Parses the stored texts afresh on each call, in list order.
    std::vector<TErrorData> Entries() const {
        std::vector<TErrorData> r(static_cast<size_t>(fErrors.Count()));
        for (int i = 0; i < fErrors.Count(); ++i) r[size_t(i)].FromCommaText(fErrors[i]);
        return r;
    }
    std::vector<Integer> KindsFound() const {
        std::vector<Integer> r;
        for (const auto& e : Entries()) r.push_back(e.Kind);
        return r;
    }
    void Enable(std::initializer_list<int> Kinds, bool On = true) {
        for (int k : Kinds) fEnv.GetEnv(k).SetEnabled(On);
    }

    TErrorEnvSet fEnv;
    TRecordingProgress fProgress;
    TStringList fErrors, fSide, fColumnSide;
    TMetalMaker fMaker;
};
