#pragma once

// Puts the filler each table kind's row names into the dispatch slot of
// every report the row names. Called once at start (and by the tests that
// build whole tables).
void InstallReportTableHandlers();
