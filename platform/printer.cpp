/*
 * Runs a print job either into a PDF built in memory or onto a system printer, with one canvas
 * drawing on both. A non-empty file name selects the PDF; the settings are kept in Impl and cannot
 * be changed while a job runs. BeginDoc prepares the device and attaches the canvas, NewPage moves
 * to the next sheet, and EndDoc and Abort both end in Impl::Finish, which detaches the canvas and,
 * for a kept PDF, writes the file. Size queries ask the live device during a job and are worked
 * out from the settings otherwise.
 */
#include "platform/printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/ui/qt_canvas.h"

struct TPrinter::Impl {
    std::string fileName;
    std::string title;
    // -1 sets no printer name, which leaves the choice to Qt.
    int32_t printerIndex = -1;
    int32_t copies = 1;
    TPrinterOrientation orientation = poPortrait;
    QPageSize pageSize{QPageSize::A4};
    // Used for PDF output; a system printer reports its own resolution once it has been made.
    int32_t resolution = 600;

    // Null until Native() is first called, then kept from job to job.
    std::unique_ptr<QPrinter> qprinter;
    // The PDF is made in memory and written through the safe file write at the
    // end, so a full disk reports the failure and keeps the previous file.
    std::unique_ptr<QBuffer> pdfBytes;
    // Writes into pdfBytes, so it must be destroyed first; being declared after it ensures that on
    // destruction too.
    std::unique_ptr<QPdfWriter> pdf;
    // Not owned: points at pdf or qprinter during a job and is null outside one.
    QPagedPaintDevice* device = nullptr;
    // Made without a device, so Canvas() returns the same object before, during and after a job.
    std::unique_ptr<TCanvas> canvas = MakeDeviceCanvas(nullptr);
    bool printing = false;
    bool aborted = false;
    int32_t page = 0;

    // The system printer's settings, made on first use from ours; later
    // settings are written through, so choices made in a print dialog on
    // it (printer, copies, range) stay.
    QPrinter& Native() {
        if (!qprinter) {
            qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
            ApplyPrinterName();
            qprinter->setCopyCount(copies);
            ApplyPage();
        }
        return *qprinter;
    }

    void ApplyPrinterName() {
        if (!qprinter || printerIndex < 0) return;
        QStringList names = QPrinterInfo::availablePrinterNames();
        if (printerIndex < names.size()) qprinter->setPrinterName(names.at(printerIndex));
    }

    // Does nothing until the system printer exists; Native() applies the stored page then.
    void ApplyPage() {
        if (!qprinter) return;
        qprinter->setPageSize(pageSize);
        qprinter->setPageOrientation(QtOrientation());
    }

    QPageLayout::Orientation QtOrientation() const {
        return orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }

    // The PDF sheet: the whole page is printable.
    QPageLayout PdfLayout() const {
        return QPageLayout(pageSize, QtOrientation(), QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

    bool ToPdf() const { return !fileName.empty(); }

    // Setters call this before they store anything, so a refused change leaves the settings as
    // they were.
    void NotWhilePrinting() const {
        if (printing) throw EPrinter("印刷中は印刷の設定を変更できません。");
    }

    // Drops the document's device; the PDF file is committed or discarded.
    void Finish(bool keep) {
        // Painting has to end while the device still exists, so this comes before the device is
        // detached and the writer destroyed.
        EndCanvasPainting(*canvas);
        SetCanvasDevice(*canvas, nullptr);
        device = nullptr;
        // Cleared before the file is written, so a failed write still leaves the printer ready for
        // another BeginDoc.
        printing = false;
        pdf.reset();
        if (pdfBytes) {
            // The copy shares the buffer's data and keeps it alive after the buffer is released.
            const QByteArray bytes = pdfBytes->data();
            pdfBytes.reset();
            if (!keep) return;
            try {
                SaveFileBytes(fileName, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
            } catch (const Exception& e) {
                // The write's own word names the file and why (a full disk, ...).
                throw EFCreateError("PDFファイル " + fileName + " を書き込めません。\n" + e.Message());
            }
        }
    }
};

namespace {

// The paper sizes the program's layouts name: ISO A and JIS B.
constexpr QPageSize::PageSizeId cASeries[] = {QPageSize::A0, QPageSize::A1, QPageSize::A2,
                                             QPageSize::A3, QPageSize::A4, QPageSize::A5};
// Both tables are indexed by the digit in the paper name, so their entries must stay in order from
// 0 to 5.
constexpr QPageSize::PageSizeId cBSeries[] = {QPageSize::JisB0, QPageSize::JisB1, QPageSize::JisB2,
                                             QPageSize::JisB3, QPageSize::JisB4, QPageSize::JisB5};

}  // namespace

TPrinter::TPrinter() : fImpl(std::make_unique<Impl>()) {}

TPrinter::~TPrinter() {
    // A job still open is dropped, not saved. Exceptions stop here because one leaving a
    // destructor would end the program.
    if (fImpl->printing) {
        try {
            Abort();
        } catch (...) {
        }
    }
}

const std::string& TPrinter::FileName() const { return fImpl->fileName; }

void TPrinter::SetFileName(const std::string& Value) {
    fImpl->NotWhilePrinting();
    fImpl->fileName = Value;
}

// The names keep Qt's order, so a position in this list is the value SetPrinterIndex expects.
std::vector<std::string> TPrinter::Printers() const {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(Utf8ToCp932(name.toStdString()));
    return names;
}

int32_t TPrinter::PrinterIndex() const { return fImpl->printerIndex; }

void TPrinter::SetPrinterIndex(int32_t Value) {
    fImpl->NotWhilePrinting();
    fImpl->printerIndex = Value < 0 ? -1 : Value;
    fImpl->ApplyPrinterName();
}

const std::string& TPrinter::Title() const { return fImpl->title; }

void TPrinter::SetTitle(const std::string& Value) {
    fImpl->NotWhilePrinting();
    fImpl->title = Value;
}

// Once the system printer exists its own count is returned, since a print dialog may have changed
// it.
int32_t TPrinter::Copies() const {
    return fImpl->qprinter ? fImpl->qprinter->copyCount() : fImpl->copies;
}

void TPrinter::SetCopies(int32_t Value) {
    fImpl->NotWhilePrinting();
    fImpl->copies = Value < 1 ? 1 : Value;
    if (fImpl->qprinter) fImpl->qprinter->setCopyCount(fImpl->copies);
}

TPrinterOrientation TPrinter::Orientation() const { return fImpl->orientation; }

void TPrinter::SetOrientation(TPrinterOrientation Value) {
    fImpl->NotWhilePrinting();
    fImpl->orientation = Value;
    fImpl->ApplyPage();
}

// Takes the name apart by position: "A3横" gives series A, index 3 and landscape, while "A3" alone
// keeps the current orientation. "B6" fails the range check. The name is checked first, so an
// unknown one returns false even during a job, where a known one throws.
bool TPrinter::SetPaperName(std::string_view Name) {
    if (Name.size() < 2) return false;
    char series = Name[0];
    int index = Name[1] - '0';
    if ((series != 'A' && series != 'B' && series != 'a' && series != 'b') || index < 0 || index > 5)
        return false;
    std::string_view rest = Name.substr(2);
    static const std::string landscape = "横", portrait = "縦";
    if (!rest.empty() && rest != landscape && rest != portrait) return false;
    fImpl->NotWhilePrinting();
    fImpl->pageSize = QPageSize((series == 'A' || series == 'a') ? cASeries[index] : cBSeries[index]);
    if (rest == landscape) fImpl->orientation = poLandscape;
    if (rest == portrait) fImpl->orientation = poPortrait;
    fImpl->ApplyPage();
    return true;
}

void TPrinter::SetPaperSizeMm(double Width, double Height) {
    // Written as a negated test so that NaN is ignored along with zero and negative sizes.
    if (!(Width > 0 && Height > 0)) return;
    fImpl->NotWhilePrinting();
    // ExactMatch keeps a size that is merely close to a standard one from being replaced by it.
    fImpl->pageSize = QPageSize(QSizeF(Width, Height), QPageSize::Millimeter, QString(),
                                QPageSize::ExactMatch);
    fImpl->ApplyPage();
}

// The layout applies the orientation, so A4 gives 210 in portrait and 297 in landscape. It uses
// the stored page size for system printers as well.
double TPrinter::PaperWidthMm() const {
    return fImpl->PdfLayout().fullRect(QPageLayout::Millimeter).width();
}

double TPrinter::PaperHeightMm() const {
    return fImpl->PdfLayout().fullRect(QPageLayout::Millimeter).height();
}

int32_t TPrinter::Resolution() const { return fImpl->resolution; }

void TPrinter::SetResolution(int32_t Value) {
    fImpl->NotWhilePrinting();
    // Values outside the range are ignored and the previous resolution stays.
    if (Value >= 72 && Value <= 2400) fImpl->resolution = Value;
}

void TPrinter::BeginDoc() {
    Impl& d = *fImpl;
    if (d.printing) throw EPrinter("既に印刷中です。");
    d.aborted = false;
    d.page = 0;
    int32_t dpi = d.resolution;
    if (d.ToPdf()) {
        // Refuse at once a place where no file can be made.
        try {
            TSafeFileStream probe(d.fileName);
        } catch (const Exception& e) {
            // No permission, a read-only folder, ...: the stream says which.
            throw EFCreateError("PDFファイル " + d.fileName + " を作成できません。\n" + e.Message());
        }
        d.pdfBytes = std::make_unique<QBuffer>();
        d.pdfBytes->open(QIODevice::WriteOnly);
        d.pdf = std::make_unique<QPdfWriter>(d.pdfBytes.get());
        d.pdf->setResolution(dpi);
        // Set before painting begins, because the first page takes its size from the layout in
        // force then.
        d.pdf->setPageLayout(d.PdfLayout());
        d.pdf->setTitle(QString::fromStdString(Cp932ToUtf8(d.title)));
        d.pdf->setCreator(QStringLiteral("nuperaku"));
        d.device = d.pdf.get();
    } else {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            throw EPrinter("使用できるプリンタがありません。");
        d.Native().setDocName(QString::fromStdString(Cp932ToUtf8(d.title)));
        d.device = &d.Native();
        // From here on dpi is what the printer really uses, not the stored PDF resolution.
        dpi = d.Native().resolution();
    }
    SetCanvasDevice(*d.canvas, d.device);
    d.canvas->Font()->SetPixelsPerInch(dpi);
    d.printing = true;
    try {
        BeginCanvasPainting(*d.canvas);
    } catch (const Exception&) {
        // Undoes the attachment and discards the PDF bytes, so the object is idle again and a
        // later BeginDoc can start afresh.
        d.Finish(false);
        throw EPrinter("印刷を開始できません。");
    }
    // Counted only once painting has begun; after a failed start the number stays 0.
    d.page = 1;
}

void TPrinter::NewPage() {
    Impl& d = *fImpl;
    if (!d.printing) throw EPrinter("印刷中ではありません。");
    // Pending drawing has to reach the current sheet before the device moves on to the next.
    FlushCanvasPainting(*d.canvas);
    if (!d.device->newPage()) throw EPrinter("新しいページを始められません。");
    ++d.page;
}

void TPrinter::EndDoc() {
    Impl& d = *fImpl;
    if (!d.printing) throw EPrinter("印刷中ではありません。");
    // Can throw EFCreateError when the PDF cannot be written; the job is over by then all the
    // same.
    d.Finish(true);
}

void TPrinter::Abort() {
    Impl& d = *fImpl;
    // Outside a job this returns quietly, where NewPage and EndDoc throw.
    if (!d.printing) return;
    // qprinter may exist from earlier use while a PDF job runs, hence the ToPdf test. The abort
    // comes before Finish because ending the painting would otherwise complete the print job.
    if (!d.ToPdf() && d.qprinter) d.qprinter->abort();
    d.Finish(false);
    d.aborted = true;
}

bool TPrinter::Printing() const { return fImpl->printing; }

bool TPrinter::Aborted() const { return fImpl->aborted; }

// Keeps the last job's page count after the job ends, until the next BeginDoc resets it.
int32_t TPrinter::PageNumber() const { return fImpl->page; }

// Outside a job a PDF width comes from the full sheet: A4 is 595 points wide, so 600 dpi gives 595
// × 600 / 72, about 4958. A system printer gives its printable width, or 0 while Native() has not
// been called.
int32_t TPrinter::PageWidth() const {
    const Impl& d = *fImpl;
    if (d.device) return d.device->width();
    if (d.ToPdf()) return d.PdfLayout().fullRectPixels(d.resolution).width();
    if (!d.qprinter) return 0;
    return d.qprinter->pageLayout().paintRectPixels(d.qprinter->resolution()).width();
}

int32_t TPrinter::PageHeight() const {
    const Impl& d = *fImpl;
    if (d.device) return d.device->height();
    if (d.ToPdf()) return d.PdfLayout().fullRectPixels(d.resolution).height();
    if (!d.qprinter) return 0;
    return d.qprinter->pageLayout().paintRectPixels(d.qprinter->resolution()).height();
}

int32_t TPrinter::HorzSizeMm() const {
    const Impl& d = *fImpl;
    if (d.device) return d.device->widthMM();
    if (d.ToPdf() || !d.qprinter) return static_cast<int32_t>(std::lround(PaperWidthMm()));
    // The cast drops the fraction, so a printable width of 203.9 mm is reported as 203.
    return static_cast<int32_t>(d.qprinter->pageLayout().paintRect(QPageLayout::Millimeter).width());
}

int32_t TPrinter::VertSizeMm() const {
    const Impl& d = *fImpl;
    if (d.device) return d.device->heightMM();
    if (d.ToPdf() || !d.qprinter) return static_cast<int32_t>(std::lround(PaperHeightMm()));
    return static_cast<int32_t>(d.qprinter->pageLayout().paintRect(QPageLayout::Millimeter).height());
}

int32_t TPrinter::PixelsPerInchX() const {
    const Impl& d = *fImpl;
    if (d.device) return d.device->logicalDpiX();
    return d.ToPdf() || !d.qprinter ? d.resolution : d.qprinter->resolution();
}

int32_t TPrinter::PixelsPerInchY() const { return PixelsPerInchX(); }

TCanvas* TPrinter::Canvas() { return fImpl->canvas.get(); }

TPrinter& Printer() {
    // Kept for the whole run (never destroyed after the application).
    static TPrinter* printer = new TPrinter;
    return *printer;
}

// Creates the system printer if needed, so a dialog can work on it before BeginDoc. The TPrinter
// keeps ownership.
QPrinter* QtPrinter(TPrinter& Printer) { return &Printer.impl().Native(); }
