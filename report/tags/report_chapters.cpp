/*
 * Sets up the report chapters in one call by running the installers of their quantity tables,
 * followed by those of one more table and two expanders.
 */
#include "report/tags/report_chapters.h"

#include "report/tags/allowable_stress_quantities.h"
#include "report/tags/assumed_load_quantities.h"
#include "report/tags/foundation_quantities.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/tags/material_quantities.h"
#include "report/tags/member_check_quantities.h"
#include "report/tags/outline_quantities.h"
#include "report/tags/summary_tags.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"

void InstallReportChapters() {
    InstallMaterialChapterQuantities();
    InstallOutlineChapterQuantities();
    InstallAssumedLoadChapterQuantities();
    InstallWallCheckChapterQuantities();
    // This step can raise: it builds its tables on the spot and throws if rules and unit entries
    // differ in number, and the installers below would then not run.
    InstallMemberCheckChapterQuantities();
    InstallFoundationChapterQuantities();
    InstallAllowableStressChapterQuantities();
    InstallHorizontalForceChapterQuantities();
    InstallAllowableStressTable2();
    InstallWallQuantityExpander();
    InstallSummaryExpander();
}
