#pragma once

// Building the reports of the report window's mode into their folders in
// the project folder: discarding reports that no longer belong to the
// results (the check list kept through it), composing the reports whose
// pages are missing and saving the page standard and the NG list.

#include <cstdint>
#include <string>
#include <string_view>

#include "report/composition/report_window_state.h"

class BuildingModel;
class TKeisanMain;

// The folder of report tab 0 or 1 of a mode under the project folder.
std::string ReportFolderOf(uint8_t Mode, int Tab);
// The stamp every report folder of the mode holds beside its pages (the
// results' ReportStamp of their making); 0 when one holds none, an
// unreadable one or another.
uint64_t ReportPagesStamp(uint8_t Mode);
// True when the page count is positive and every page file exists; creates
// the report folder when missing.
bool AllPageFilesExist(const TStatement_Kijun& Kijun);
// Raises EInOutError when a report of the mode that will take its page
// standard from its template set's file (out of date, or without one in
// its folder) would read a value there no field holds: asked before
// anything of the report is written.
void CheckReportPageStandards(const TReportWindowState& Window, uint8_t UpToDate);
// Composes every report of the mode that is out of date or incomplete;
// false (with the message shown) when the check list could not be kept
// aside, in which case nothing is deleted.
bool BuildReport(const BuildingModel& Building, TKeisanMain& Results, TReportWindowState& Window, uint8_t UpToDate,
                 uint8_t TemplateFlag);
// The heading texts of the NG rows of a report from its heading guide.
void LinkNGHeadings(TReportWindowState& Window, bool Summary);
// The report kind (1 wall quantity, 2 allowable stress, 3 summary) and the
// name of report tab 0 or 1 of a mode; 0 and "" for a tab the mode lacks.
uint8_t ReportKindOf(uint8_t Mode, int Tab);
std::string ReportNameOf(uint8_t Mode, int Tab);
// Loads the page standard of a tab from its report folder with the template
// set and page-standard file of the settings (the LoadPageStandard result).
int LoadReportKindStandard(TReportWindowState& Window, int Tab);
