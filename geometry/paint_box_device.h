#pragma once

#include "platform/canvas.h"
#include "platform/graphics.h"

// The paint box draws its own marks on the device canvas it shares with the
// owner; the owner's pen and brush are put back afterwards.
class TSavedDeviceTools {
public:
    explicit TSavedDeviceTools(TCanvas& Canvas) : fCanvas(Canvas) {
        fPen.Assign(*Canvas.Pen());
        fBrush.Assign(*Canvas.Brush());
    }
    ~TSavedDeviceTools() {
        fCanvas.Pen()->Assign(fPen);
        fCanvas.Brush()->Assign(fBrush);
    }
    TSavedDeviceTools(const TSavedDeviceTools&) = delete;
    TSavedDeviceTools& operator=(const TSavedDeviceTools&) = delete;

private:
    TCanvas& fCanvas;
    TPen fPen;
    TBrush fBrush;
};

inline void SetXorPen(TCanvas& Canvas, TColor Color, int32_t Width, TPenStyle Style) {
    TPen* pen = Canvas.Pen();
    pen->SetColor(Color);
    pen->SetWidth(Width);
    pen->SetStyle(Style);
    pen->SetMode(pmXor);
}
