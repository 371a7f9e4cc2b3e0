#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"

class TCanvas;

enum TPrinterOrientation : uint8_t { poPortrait, poLandscape };

// A print job that cannot start, or a call outside BeginDoc ... EndDoc.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

// Pages to a PDF file (when FileName is set) or to a system printer. The
// canvas draws in device pixels of the printable area (the whole sheet for
// PDF) between BeginDoc and EndDoc. Text (names, title, path) is CP932.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    const std::string& FileName() const;
    void SetFileName(const std::string& Value);
    // The system's printers; PrinterIndex -1 is the default printer.
    std::vector<std::string> Printers() const;
    int32_t PrinterIndex() const;
    void SetPrinterIndex(int32_t Value);
    const std::string& Title() const;
    void SetTitle(const std::string& Value);
    int32_t Copies() const;
    void SetCopies(int32_t Value);

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation Value);
    // "A0" .. "A5" and the JIS "B0" .. "B5", optionally followed by "横"
    // (landscape) or "縦" (portrait), which then sets the orientation too.
    // False (and nothing changes) for other names.
    bool SetPaperName(std::string_view Name);
    // A sheet of Width × Height millimetres, as held in portrait.
    void SetPaperSizeMm(double Width, double Height);
    // The sheet as oriented.
    double PaperWidthMm() const;
    double PaperHeightMm() const;
    // Dots per inch of PDF output (default 600).
    int32_t Resolution() const;
    void SetResolution(int32_t Value);

    void BeginDoc();
    void NewPage();
    // Finishes the document; a PDF replaces the old file only now.
    void EndDoc();
    // Stops the document; a PDF file is not written.
    void Abort();
    bool Printing() const;
    bool Aborted() const;
    int32_t PageNumber() const;

    // The printable area in device pixels and in whole millimetres.
    int32_t PageWidth() const;
    int32_t PageHeight() const;
    int32_t HorzSizeMm() const;
    int32_t VertSizeMm() const;
    int32_t PixelsPerInchX() const;
    int32_t PixelsPerInchY() const;

    TCanvas* Canvas();

    struct Impl;
    Impl& impl() { return *fImpl; }

private:
    std::unique_ptr<Impl> fImpl;
};

// The program's printer.
TPrinter& Printer();
