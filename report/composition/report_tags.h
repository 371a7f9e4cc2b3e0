#pragma once

// Page management of a report being composed (new pages with their header
// and footer lines, the closing numbering pass) and the tag replacements of
// every report text. Each routine replaces the first occurrence of each of
// its tags only.

#include <cstdint>
#include <string>

#include "platform/string_list.h"
#include "report/composition/report_window_state.h"

class TKeisanMain;

// Clears the report values and fills them from the project settings of the
// state, the results and the owner information of the open project.
void InitReportValues(TReportWindowState& State, const TKeisanMain& Results);

// Saves the current page (when PageNo > 0), advances PageNo and starts the
// next page with the header and footer lines of the page standard.
void NewPage(TReportWindowState& State, int32_t& PageNo);
// Saves the last page (the page count of the standard) and replaces the
// total-page tags on every page.
void FinishPages(TReportWindowState& State);
// Forgets the pages of a composition stopped half way that wait for the page
// count, and their work file, before the next one starts.
void DropPendingPages(TReportWindowState& State);

void ReplacePageTags(const TReportWindowState& State, std::string& Text, int32_t PageNo);
void ReplaceTotalPageTags(const TReportWindowState& State, std::string& Text);
void ReplaceCommonTags(const TReportWindowState& State, std::string& Text);
// As ReplaceCommonTags; values longer than 60 bytes are also cut into the
// wrapped lines of Lines (cleared first).
void ReplaceCommonTagsWrapped(const TReportWindowState& State, std::string& Text, TStringList& Lines);
// The widest contents leader "$・N$" fills, in double-byte columns: wider
// than any page line (an A3 sheet across holds fewer characters at the
// smallest font a template sets), so a damaged N of billions fills a line,
// not the memory.
constexpr int cLeaderColumnsCap = 256;

// Counters holds the entries 0..HighIndex. A leader wider than
// cLeaderColumnsCap is cut to it and Capped (when given) says so.
void ReplaceChapterTags(TReportWindowState& State, std::string& Text, int32_t CurrentPage, int HighIndex,
                        int32_t* Counters, std::string* Capped = nullptr);
