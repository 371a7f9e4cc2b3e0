#pragma once

// The summaries at the end of a tally run: the stock take-off (木拾い), one
// line per stock master, section and stock length, and the hardware list
// (金物拾い), one line per hardware name and master.

#include <cstdint>
#include <initializer_list>

#include "platform/progress.h"

// A set of report kinds 0..31.
using TReportKindSet = uint32_t;
TReportKindSet ReportKinds(std::initializer_list<int> Kinds);

void MakeKibiroi(TReportKindSet Sources, int ReportKind, int Range,
                 TProgressWindow& Progress = NullProgressWindow());
void MakeHardwareTally(int ReportKind, TProgressWindow& Progress = NullProgressWindow());
