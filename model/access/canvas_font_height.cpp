/*
 * Switches the canvas's own font to the drawing font, measures the letter "a" and restores the
 * font from a copy taken beforehand.
 */
#include "model/access/canvas_font_height.h"

#include "platform/canvas.h"

void GetCanvasFontHeight(TCanvas& Canvas, int32_t Height, TSize& Cell) {
    TFont& font = *Canvas.Font();
    TFont saved;
    saved.SetPixelsPerInch(font.PixelsPerInch());
    saved.Assign(font);
    font.SetName(cDrawingFontName);
    font.SetHeight(Height);
    font.SetWidth(0);
    font.SetOrientation(0);
    font.SetStyle(0);
    font.SetCharset(SHIFTJIS_CHARSET);
    Cell = Canvas.TextExtent("a");
    font.Assign(saved);
}
