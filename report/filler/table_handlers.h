#pragma once

// Puts the table handler families built so far into the filler's dispatch
// slots. Called once at start (and by the tests that build whole tables).
void InstallReportTableHandlers();
