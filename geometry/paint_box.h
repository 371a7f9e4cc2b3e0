#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/types.h"

class TBitmap;
class TCanvas;

// State of a zoom gesture.
enum TJWfunc : uint8_t { cJWnone, cJWmove, cJWmove2, cJWzmin, cJWzall, cJWzfix, cJWprev };
// Requests of the exclusive-or overlay protocol.
enum TXorMode : uint8_t { cXmHide, cXmShow, cXmFlagHide, cXmFlagShow, cXmUpdate };
// Drag modes set by the zoom buttons.
enum TQPZoomCmd : uint8_t { cQzNone, cQzMove, cQzZin1, cQzZout1 };

// Mouse buttons and the shift state of a mouse event, as the platform reports
// them: a press carries its own button, a release no longer does.
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = uint8_t;

// Cursor numbers of the platform.
using TCursor = int32_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// The zooming paint box every view draws on: a pixel rectangle, a world
// window and one scale (world units per pixel) with conversions both ways,
// fitting and zooming, the previous view, a fixed range, the exclusive-or
// overlay protocol and the mouse zoom, drag and gesture machines.
//
// It draws into its own back buffer (Canvas()) at the moment things are
// drawn; a window showing it (geometry/ui/paint_box_widget.h) only copies the
// buffer to the screen. Without a window it works the same, so tests play
// mouse sequences on it directly.
class TQPaintBox {
public:
    using TNotifyEvent = std::function<void()>;
    using TQJWFuncEvent = std::function<void(bool& aCancel)>;
    using TQJWZoomFuncEvent = std::function<void(TJWfunc State)>;
    using TQPaintXorEvent = std::function<void(TXorMode Mode)>;
    using TQPZoomXorEvent =
        std::function<void(TQPZoomCmd Cmd, uint8_t Level, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)>;
    using TMouseEvent = std::function<void(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
    using TMouseMoveEvent = std::function<void(TShiftState Shift, int32_t X, int32_t Y)>;

    explicit TQPaintBox(int32_t Width = 105, int32_t Height = 105);
    virtual ~TQPaintBox();
    TQPaintBox(const TQPaintBox&) = delete;
    TQPaintBox& operator=(const TQPaintBox&) = delete;

    static constexpr const char* cVersion = "2.1.6 CUSTOM for DO204";

    // --- Conversions (called for every drawn point: no allocation) ---
    int32_t WorldToPixelX(double X) const;
    int32_t WorldToPixelY(double Y) const;
    int32_t WorldToPixelLen(double L) const;
    double PixelToWorldX(double PX) const;
    double PixelToWorldY(double PY) const;
    double PixelToWorldLen(double L) const;
    // Index 0..3: Left, Top, Right, Bottom / Xmin, Ymin, Xmax, Ymax.
    int32_t GetPixelRect(int Index) const;
    double GetWorldRect(int Index) const;
    double GetPrevView(int Index) const;
    double GetFixedView(int Index) const;

    // --- Views ---
    void SetPixelRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void ZoomToWorldRect(bool Store, double X1, double Y1, double X2, double Y2);
    void CenterOn(double CX, double CY);
    void ShiftWorld(double DX, double DY);
    double ClampScale(double S) const;
    void SetFixedRange(bool On);
    void SetDragMode(TQPZoomCmd Cmd);

    virtual void FocusInner();
    virtual void DoZoomAll();
    virtual void ZoomFixedOrAll();
    virtual void ZoomAtScale(double X, double Y, double NewScale);
    virtual void SetXorMode(TXorMode Mode);

    double Scale() const { return fScale; }
    double MouseWorldX() const { return fMouseWorldX; }
    double MouseWorldY() const { return fMouseWorldY; }
    bool FixedOn() const { return fFixedOn; }
    uint8_t ClickState() const { return fClickState; }
    TXorMode XorShown() const { return fXorShown; }
    TXorMode XorWanted() const { return fXorWanted; }
    TJWfunc JWState() const { return fJWState; }
    TQPZoomCmd DragMode() const { return fDragMode; }
    uint8_t DragLevel() const { return fDragLevel; }
    TCursor Cursor() const { return fCursor; }
    // World corners of the quick-drag rectangle (read after OnQPDragEnd).
    double DragStartX = 0, DragEndX = 0, DragStartY = 0, DragEndY = 0;

    // --- Control size, painting and the back buffer ---
    int32_t Width() const { return fWidth; }
    int32_t Height() const { return fHeight; }
    // The control was resized (the window calls it; tests too).
    void SetSize(int32_t Width, int32_t Height);
    // The device canvas of the back buffer; never null.
    TCanvas* Canvas() const;
    TBitmap* Buffer() const { return fBuffer.get(); }
    TFont* Font() const { return fFont.get(); }
    // Redraw the buffer now (background, OnPaint, overlays), then show it.
    void Repaint();
    // Ask for a repaint; a window coalesces requests, without one it is now.
    virtual void Invalidate();
    // The buffer changed outside a repaint; a window copies it on screen.
    virtual void BufferChanged() {}

    // --- Mouse entry points (pixel coordinates of the control) ---
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void MouseLeave();
    // Drag-over and drop only move the world mouse position.
    void DragOverAt(int32_t X, int32_t Y);

    // --- Published properties ---
    bool JWZoomOn = true;
    bool JWZoom2On = false;
    bool JWZoom3On = false;
    bool JWZoom2CursorChange = false;
    int32_t JWZoom2MoveCursorResNo = 0;
    int32_t JWZoomDist = 20;
    bool QPDragDraw = true;
    bool QPDragKeep = false;
    int32_t QPDragDist = 20;
    bool EnableDblClick = true;
    bool NoEraseOnPaint = false;
    bool CLineCursor = false;
    bool ReverseX = false;
    bool ReverseY = true;

    bool AutoLocalSize() const { return fAutoLocalSize; }
    void SetAutoLocalSize(bool Value);
    TColor Color() const { return fColor; }
    void SetColor(TColor Value);
    TColor JWColor() const { return fJWColor; }
    void SetJWColor(TColor Value);
    TColor QPDragColor() const { return fQPDragColor; }
    void SetQPDragColor(TColor Value);
    TColor CLineColor() const { return fCLineColor; }
    void SetCLineColor(TColor Value);
    double MinW() const { return fMinW; }
    void SetMinW(double Value);
    double MaxW() const { return fMaxW; }
    void SetMaxW(double Value);
    std::string Version() const { return cVersion; }
    void SetVersion(const std::string&) {}

    TColor JWXorColor() const { return fJWXorColor; }
    TColor DragXorColor() const { return fDragXorColor; }
    TColor CLineXorColor() const { return fCLineXorColor; }

    // --- Events ---
    TNotifyEvent OnPaint;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    TNotifyEvent OnZoomAll;
    TQJWFuncEvent OnJWFunc;
    TQJWZoomFuncEvent OnJWZoomFunc;
    TNotifyEvent OnJWFixed;
    TNotifyEvent OnQPDrag;
    TNotifyEvent OnQPDragEnd;
    TQPaintXorEvent OnPaintXor;
    TQPZoomXorEvent OnQPZoomXor;

protected:
    // The window installs the cursor on the screen.
    virtual void CursorChanged() {}
    void SetCursor(TCursor Value);
    // Draws the buffer: background, OnPaint, overlays.
    virtual void Paint();

private:
    enum class TButtonMove : uint8_t { Up, Pressed, Held, Released };
    // What a mouse event is; a gesture that takes the event makes it none.
    enum TMouseEventKind { kMouseNone = 0, kMouseDown = 1, kMouseMove = 2, kMouseUp = 3 };
    // A step of the drag zoom's cross hairs: erase them, follow the mouse
    // (erase, store the corner, draw), or draw them again after painting.
    enum TCrossHairStep { kCrossErase = 0, kCrossMouse = 1, kCrossRedraw = 2 };

    // The scale and its reciprocal, which the conversions multiply by.
    void SetScale(double S);
    void MouseEvent(int Kind, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void DragMachine(int Kind, TShiftState Shift, int32_t X, int32_t Y);
    void UpdateCrossHairs(int Kind, int32_t X, int32_t Y, bool Second);
    void DrawCrossHairs();
    void DrawOneCrossHair(int32_t X, int32_t Y);
    void DragZoom();
    void GestureMachine(int& Kind, TShiftState& Shift, int32_t X, int32_t Y);
    void DrawGestureMark();
    void DrawBanner();
    uint8_t QuickDrag(int Kind, TShiftState Shift, int32_t X, int32_t Y);
    void DrawQuickDragRect();
    void MoveCLine(int32_t X, int32_t Y);
    void DrawCLine();
    void RecomputeXorColors();

    std::unique_ptr<TBitmap> fBuffer;
    std::unique_ptr<TFont> fFont;
    int32_t fWidth = 0, fHeight = 0;
    TCursor fCursor = crDefault;

    int32_t fPixelRect[4] = {0, 0, 0, 0};
    double fWorldRect[4] = {0, 0, 0, 0};
    double fScale = 1.0;
    double fInvScale = 1.0;  // 0 when 1 / fScale is not a normal number
    double fPrevView[4] = {0, 0, 0, 0};
    double fFixedView[4] = {0, 0, 0, 0};
    bool fFixedOn = false;
    double fMouseWorldX = 0, fMouseWorldY = 0;
    uint8_t fClickState = 0;
    TColor fJWXorColor = 0, fDragXorColor = 0, fCLineXorColor = 0;
    TXorMode fXorShown = cXmHide, fXorWanted = cXmHide;
    int32_t fCLineX = 0, fCLineY = 0;
    bool fCLineDrawn = false;

    bool fAutoLocalSize = true;
    TColor fColor = clWhite;
    TColor fJWColor = clBlue;
    TColor fQPDragColor = clGray;
    TColor fCLineColor = clGray;
    double fMinW = 10.0;
    double fMaxW = 1.0e9;

    // Mouse interaction.
    TCursor fSavedCursor = crDefault;
    bool fMarkDrawn = false;
    TJWfunc fJWState = cJWnone;
    bool fQPDrawn = false;
    bool fJWActive = false;
    TQPZoomCmd fDragMode = cQzNone;
    uint8_t fDragLevel = 0;
    bool fDragLeftDown = false, fDragRightDown = false;
    bool fDragShown = false;
    int32_t fDragX1 = 0, fDragY1 = 0, fDragX2 = 0, fDragY2 = 0;
    double fDragScale = 1.0;
    TColor fModeXorColor = 0;
    TPenMode fSavedPenMode = pmCopy;
    TPenStyle fSavedPenStyle = psSolid;
    int32_t fSavedPenWidth = 1;
    TColor fSavedPenColor = clBlack;
    uint8_t fQPButton = 0;
    bool fQPDouble = false;
    uint8_t fQPDragging = 0;
};

// The pen colour that, drawn in exclusive-or mode over Background, shows Wanted.
TColor XorColor(TColor Background, TColor Wanted);
