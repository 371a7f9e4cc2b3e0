#pragma once

// Which edition of the calculation's inputs outside the plan results were
// made with: the calculation settings (構造計算用設定.ini and the project
// settings' calculation keys), the building information and the masters.
// None of them goes back with an undo step, so results carry the edition
// they were calculated on and are stale for every reader while another one
// is current; the same inputs put back make them current again.

#include <cstdint>
#include <string>

class BuildingModel;
class TKeisanEnv;
class TKeisanMain;

// The edition of Plan's building information with the settings of the
// project Folder and the masters as their files hold them now. Never 0.
uint64_t CalcInputsEdition(const BuildingModel& Plan, const std::string& Folder);

// Works the edition out again and keeps it as the current one: called where
// the inputs are read or written (the open, the run, the settings pages and
// the master editor), so that a refresh only compares two numbers.
uint64_t NoteCalcInputs(const BuildingModel& Plan, const std::string& Folder);
// The edition kept last; 0 before the first.
uint64_t NotedCalcInputs();

// Calculated results made with another edition than the current one.
bool ResultsOfOtherInputs(const TKeisanMain& Results);
// Results to calculate again whatever the plan: marked stale by a change
// since the run, or made with other inputs.
bool ResultsStale(const TKeisanMain& Results);

// The report's pages live in the project's report folders, apart from any
// undo step, and are made with the report settings of 構造計算用設定.ini:
// the results' report mark carries the edition of those settings, so that a
// mark an undo gives back over other settings never has the pages reused.
// The edition of Settings as the report reads them (every setting of the
// file; a change of the calculation's own makes the results stale as well).
// Never 0.
uint64_t ReportSettingsEdition(const TKeisanEnv& Settings);
// The report mark was set with Settings' edition: the pages it is of were
// made with these settings, if the report folders still hold them.
bool ReportMarkOfTheseSettings(const TKeisanMain& Results, const TKeisanEnv& Settings);
// The report's pages were made from these results with these settings:
// the mark of these settings, and PagesStamp, the stamp the report folders
// hold (0 when any folder holds none), that of the mark. Pages made after
// the results were last saved, the project then left unsaved or the
// program stopped, carry another stamp than the results read back.
bool ReportOfTheseSettings(const TKeisanMain& Results, const TKeisanEnv& Settings, uint64_t PagesStamp);
// Marks the report made from Results with Settings under a new stamp, for
// the caller to write beside the pages, and counts the pages made.
void NoteReportMade(TKeisanMain& Results, const TKeisanEnv& Settings);
// How many times this run of the program made report pages: an undo step
// keeps the number with the report mark, and a mark given back from before
// the pages in the report folders were made is no mark of them.
uint64_t ReportPagesMade();
