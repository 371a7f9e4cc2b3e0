/*
 * Prints a range of stored report pages by loading them one at a time into the window's page and
 * painting each on the printer's canvas. PrintReportPages lays out the whole sequence of sheets
 * first, sets the paper, then aims a paint box so that sheet millimetres fall on printer pixels.
 * The window is borrowed for the run: its page and its Printing flag are overwritten and put back
 * on success, on cancelling and on an exception.
 */
#include "report/output/report_printing.h"

#include <algorithm>
#include <cmath>

#include "geometry/paint_box.h"
#include "geometry/vcl_canvas.h"
#include "platform/printer.h"
#include "platform/sysutils.h"
#include "report/output/page_painting.h"

// The paper is given as short side by long side and the turn is left to the orientation: a 297 x
// 210 sheet becomes 210 x 297 landscape. A square sheet counts as portrait.
void SetPrinterSheet(TPrinter& Printer, const TStatement_Kijun& Kijun) {
    const double w = Kijun.Paper.SheetWidth(), h = Kijun.Paper.SheetHeight();
    Printer.SetPaperSizeMm(std::min(w, h), std::max(w, h));
    Printer.SetOrientation(w > h ? poLandscape : poPortrait);
}

bool PrintReportPages(TReportWindowState& Window, TPrinter& Printer, const TReportPrintJob& Job,
                      int32_t CurrentPage, TProgressWindow& Progress) {
    const int32_t count = Window.Kijun.Paper.PageCount;
    const int32_t first = std::max(1, Job.First);
    const int32_t last = std::min(count, Job.Last <= 0 ? count : Job.Last);
    const int32_t copies = std::max(1, Job.Copies);
    // Pages 1 to 2 in two copies give 1, 2, 1, 2 collated and 1, 1, 2, 2 otherwise. A First beyond
    // the last page leaves it empty, and the printer is not touched.
    std::vector<int32_t> order;
    if (Job.Collate) {
        for (int c = 0; c < copies; ++c)
            for (int32_t p = first; p <= last; ++p) order.push_back(p);
    } else {
        for (int32_t p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c) order.push_back(p);
    }
    if (order.empty()) return true;

    const std::string& folder = Window.Kijun.Paper.ReportFolder;
    const uint8_t printing = Window.Printing;
    Window.Printing = 1;
    auto restore = [&] {
        Window.Printing = printing;
        LoadPageFile(Window.Page, folder, CurrentPage);
    };
    SetPrinterSheet(Printer, Window.Kijun);
    // The copies are already in the order, so a higher count here would multiply them.
    Printer.SetCopies(1);
    Progress.BeginPhase("計算書　出力中..", static_cast<int>(order.size()));
    try {
        Printer.BeginDoc();
        TQPaintBox box(1, 1);
        box.SetMinW(1e-9);
        box.SetMaxW(1e11);
        box.SetPixelRect(0, 0, Printer.PageWidth(), Printer.PageHeight());
        box.ZoomToWorldRect(false, 0, 0, Window.Kijun.Paper.SheetWidth(), Window.Kijun.Paper.SheetHeight());
        // The sheet's lower-left corner on the paper's.
        box.ShiftWorld(-box.GetWorldRect(0), -box.GetWorldRect(1));
        TVCLCanvas world(Printer.Canvas(), &box);
        TPagePictures pictures;
        for (size_t i = 0; i < order.size(); ++i) {
            if (Progress.CancelRequested()) {
                Printer.Abort();
                restore();
                return false;
            }
            if (i > 0) Printer.NewPage();
            Window.Page.Clear();
            LoadPageFile(Window.Page, folder, order[i]);
            PaintReportPage(Window, TPagePaintTarget{world, *Printer.Canvas(), box, true, &pictures});
            Progress.SetCaption(IntToStr(static_cast<int>(i + 1)) + "/" + IntToStr(static_cast<int>(order.size())) +
                                "　出力中..");
            Progress.SetPosition(static_cast<int>(i + 1));
        }
        Printer.EndDoc();
    } catch (...) {
        // BeginDoc itself may have thrown, and then there is no document to abort.
        if (Printer.Printing()) Printer.Abort();
        restore();
        throw;
    }
    restore();
    return true;
}

std::string DefaultReportPdfName(std::string_view ProjectFolder, std::string_view ProjectName,
                                 std::string_view ReportName) {
    return IncludeTrailingPathDelimiter(std::string(ProjectFolder)) + std::string(ProjectName) + "_" +
           std::string(ReportName) + ".pdf";
}
