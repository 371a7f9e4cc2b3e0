#pragma once

// The pages of the shown report on a printer or into a PDF file, painted by
// the page painters on a world canvas that maps sheet millimetres to the
// printer's pixels, without the screen's sheet outline.

#include <cstdint>
#include <string>

#include "platform/progress.h"
#include "report/composition/report_window_state.h"

class TPrinter;

struct TReportPrintJob {
    int32_t First = 1, Last = 0;  // pages, 1-based, inclusive
    int32_t Copies = 1;
    bool Collate = true;
};

// Sets the printer's sheet to the page standard's paper.
void SetPrinterSheet(TPrinter& Printer, const TStatement_Kijun& Kijun);

// Prints the job's pages of the report folder of the window's page standard;
// the window's current page is read again afterwards. False when the user
// stopped it through Progress (the document is then aborted, a PDF not
// written); a failed printer or file raises EPrinter or the platform's error
// after aborting.
bool PrintReportPages(TReportWindowState& Window, TPrinter& Printer, const TReportPrintJob& Job,
                      int32_t CurrentPage, TProgressWindow& Progress);

// "<工事名>_<report>.pdf" in the project folder.
std::string DefaultReportPdfName(std::string_view ProjectFolder, std::string_view ProjectName,
                                 std::string_view ReportName);
