#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

class QPaintDevice;
class QPrinter;
class TPrinter;

// The Qt edge of the drawing layer.

// A canvas on an image, such as a window's back buffer. The image becomes
// 32-bit RGB (exclusive-or drawing needs it) and must outlive the canvas.
// Before the image is resized or replaced, call EndCanvasPainting.
std::unique_ptr<TCanvas> MakeImageCanvas(QImage* Image);
// A canvas on a device without pixel access (a printer or PDF page).
std::unique_ptr<TCanvas> MakeDeviceCanvas(QPaintDevice* Device);
// Ends the canvas's painter; the next drawing call starts a new one.
void EndCanvasPainting(TCanvas& Canvas);
// Starts the painter now (a printer page exists only once painting began).
void BeginCanvasPainting(TCanvas& Canvas);
// Draws what the canvas still holds back, before its device turns a page.
void FlushCanvasPainting(TCanvas& Canvas);
// Binds a canvas to another device without pixel access, or to none
// (nullptr: drawing raises EInvalidGraphicOperation).
void SetCanvasDevice(TCanvas& Canvas, QPaintDevice* Device);

QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
// The Qt font for a font description, with the face substituted (pixel
// heights as the description gives them).
QFont ToQFont(const TFont& Font);

QImage& BitmapImage(TBitmap& Bitmap);
const QImage& BitmapImage(const TBitmap& Bitmap);

// The printer settings object behind TPrinter for the print dialog; its
// printer name, copies and page range are used when no PDF file is set.
QPrinter* QtPrinter(TPrinter& Printer);
