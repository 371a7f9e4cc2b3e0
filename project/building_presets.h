#pragma once

// Named presets of the building information dialog, kept for the whole
// installation in gEnviDir + "/_BuildInstitute.ini".

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class TBuildingInfoDialogModel;

constexpr int cMaxBuildPresets = 100;

std::string BuildPresetFileName();
// No "[", "]" or "_" (walked character by character).
bool IsPresetNameValid(std::string_view Name);
// The listed names of [設定] into cmbEnvMstr.
void LoadPresetNames(TBuildingInfoDialogModel& M);
// Every listed preset's integer "モジュール" (0 when missing), in list order.
std::vector<Integer> PresetModules();

void LoadPreset(TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name);
// Raises the platform's file error when the file cannot be written.
void SavePreset(const TBuildingInfoDialogModel& M, std::string_view File, std::string_view Name);
// Both report a failed write in an error box.
void RegisterPreset(TBuildingInfoDialogModel& M, std::string_view Name);
void DeletePreset(TBuildingInfoDialogModel& M, std::string_view Name);

// Handlers. cmbEnvMstrClick loads the chosen preset. btnEnvSavClick takes
// the name typed in the input box: false for an empty name (the form beeps).
void PresetChosen(TBuildingInfoDialogModel& M);
bool PresetRegisterClick(TBuildingInfoDialogModel& M, std::string_view Name);
void PresetDeleteClick(TBuildingInfoDialogModel& M);
