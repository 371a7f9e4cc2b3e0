#pragma once

// Every report kind's chapter quantities and tag expanders, as the program
// installs them at start; the report benchmarks install the same set.
void InstallReportChapters();
