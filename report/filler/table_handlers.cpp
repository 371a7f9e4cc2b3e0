/*
 * Walks the kind rows and installs each filler under those modes from 1 to 3 that its row names.
 */
#include "report/filler/table_handlers.h"

#include "report/filler/table_filler.h"
#include "report/filler/report_table_kinds.h"

void InstallReportTableHandlers() {
    for (const TReportTableKindRow& row : cReportTableKinds)
        if (row.Filler)
            for (uint8_t mode = 1; mode <= 3; ++mode)
                if (InReport(row, mode)) InstallReportTableHandler(mode, row.Kind, row.Filler);
}
