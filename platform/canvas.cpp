#include "platform/canvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <functional>
#include <cstdlib>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/bitmap.h"
#include "platform/canvas_text_store_test_slot.h"
#include "platform/cp932.h"
#include "platform/font_names.h"
#include "platform/ui/qt_canvas.h"

namespace {

// A text written in a made font: its advance, its glyphs as drawText shapes
// them, and on an image the pixels they cover.
struct TWrittenText {
    QString Text;
    int32_t Advance = 0;
    bool Shaped = false;  // looked at on its first writing
    bool Laid = false;    // Runs hold its glyphs, Baseline their baseline
    QList<QGlyphRun> Runs;
    qreal Baseline = 0;
    bool Masked = false;  // looked at on its first writing into an image
    // Rows of pixels the glyphs cover, from the cell's top-left corner, when
    // they can be written straight into an image; empty otherwise.
    struct Span {
        int32_t Y, X0, X1;  // [X0, X1)
    };
    std::vector<Span> Spans;
    size_t Bytes = 0;  // what the entry holds, as its font counts it
};

QPen HairPen(TColor Colour);  // with the other pens below

// Texts are looked up by the caller's view of them, without a copy.
struct TTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const { return std::hash<std::string_view>{}(Text); }
};

struct TMadeFont {
    QFont Font;
    int32_t Height = 0, Ascent = 0;
    std::unordered_map<std::string, TWrittenText, TTextHash, std::equal_to<>> Texts;
    // The text last looked up: a text is measured and then written.
    std::pair<const std::string, TWrittenText>* Last = nullptr;
    size_t Bytes = 0;  // the entries' own, summed
};

// What ToQFont reads of the font, the spacing, and the kind and resolution
// of the device the metrics were taken on.
using TFontKey = std::tuple<std::string, int32_t, int, int, int32_t, int32_t, int, int, int>;

// The fonts made and the texts written in them, for every canvas of the
// thread: a plan measures each label, then writes it, frame after frame and
// window after window, changing between a few fonts as it goes. Kept past
// the canvases, so a new window's first frame finds its texts shaped.
struct TTextStore {
    std::map<TFontKey, TMadeFont> Fonts;
    uint64_t Generation = 1;  // changes when Fonts starts over
};

// A thread's store goes with the thread while the application runs; the
// main thread's is left at exit, when the application's fonts have gone.
struct TTextStoreHolder {
    TTextStore* Store = new TTextStore;
    TTextStoreHolder() = default;
    TTextStoreHolder(const TTextStoreHolder&) = delete;
    TTextStoreHolder& operator=(const TTextStoreHolder&) = delete;
    ~TTextStoreHolder() {
        if (QCoreApplication::instance()) delete Store;
    }
};

TTextStore& TextStore() {
    thread_local TTextStoreHolder holder;
    return *holder.Store;
}

}  // namespace

size_t canvas_text_store::MostHeldByAFont() {
    size_t most = 0;
    for (const auto& [key, font] : TextStore().Fonts) most = std::max(most, font.Bytes);
    return most;
}

struct TCanvas::Impl {
    QPaintDevice* device = nullptr;
    QImage* image = nullptr;  // set when the surface has pixels
    std::unique_ptr<QPainter> painter;
    uint64_t fontHandle = 0;
    int32_t fontExtra = INT32_MIN;
    // The store's font last written in, while the store's generation is
    // fontGeneration.
    TMadeFont* current = nullptr;
    uint64_t fontGeneration = 0;

    // Pen, brush and raster operation last set by Figure(); figures in a row
    // with the same tools skip rebuilding them, which dominates line drawing.
    struct FigureKey {
        TColor penColor;
        int32_t penWidth;
        int penStyle;
        int penMode;
        bool fill;
        TColor brushColor;
        int brushStyle;
        bool operator==(const FigureKey&) const = default;
    };
    FigureKey figureKey{};
    bool figureKeyValid = false;
    std::optional<QRect> clip;

    void ApplyClip(QPainter& p) const {
        if (clip) p.setClipRect(*clip);
        else p.setClipping(false);
    }

    ~Impl() { End(); }

    // The painter for anything that sets its own painter state.
    QPainter* Painter() {
        figureKeyValid = false;
        return FigurePainter();
    }

    // Lines drawn one after another with the same pen on a device without
    // pixels (a PDF or printer page), held back and drawn as one path: a
    // chain of segments then costs its points, not a stroke of each. Drawn
    // before anything else uses the painter.
    QPainterPath heldLines;
    QPoint heldEnd;
    bool linesHeld = false;

    void DrawHeldLines() {
        if (!linesHeld) return;
        linesHeld = false;
        painter->drawPath(heldLines);
        heldLines.clear();
    }

    // Level texts of one face and colour written one after another on such a
    // device, held back likewise as one run of glyphs: the PDF engine writes
    // every run it is given as a text object of its own, with its colour,
    // graphics state and font set again. A report page is hundreds of short
    // texts in a few fonts. Held with lines never at the same time, so the
    // order of drawing stays.
    QRawFont heldFace;
    TColor heldColour = 0;
    QList<quint32> heldGlyphs;
    QList<QPointF> heldPositions;
    bool glyphsHeld = false;

    void DrawHeldGlyphs() {
        if (!glyphsHeld) return;
        glyphsHeld = false;
        QGlyphRun run;
        run.setRawFont(heldFace);
        run.setGlyphIndexes(heldGlyphs);
        run.setPositions(heldPositions);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Glyphs take their colour from the pen alone: the one-pixel pen the
        // lines use, so that going from a text to a line of the same colour
        // changes nothing in the engine's state.
        painter->setPen(HairPen(heldColour));
        painter->drawGlyphRun(QPointF(0, 0), run);
        heldGlyphs.clear();
        heldPositions.clear();
        figureKeyValid = false;  // the pen is the text's
    }

    // A text's glyphs from At on, behind those held (the painter has begun).
    void HoldGlyphs(const QList<QGlyphRun>& Runs, const QPointF& At, TColor Colour) {
        DrawHeldLines();
        for (const QGlyphRun& r : Runs) {
            QRawFont face = r.rawFont();
            if (glyphsHeld && (face != heldFace || Colour != heldColour)) DrawHeldGlyphs();
            if (!glyphsHeld) {
                heldFace = std::move(face);
                heldColour = Colour;
                glyphsHeld = true;
            }
            heldGlyphs.append(r.glyphIndexes());
            for (const QPointF& g : r.positions()) heldPositions.append(At + g);
        }
    }

    void DrawHeld() {
        DrawHeldLines();
        DrawHeldGlyphs();
    }

    // The painter, started on first use; nullptr when the surface is an empty
    // image (nothing can show).
    QPainter* FigurePainter() {
        DrawHeld();
        if (painter) return painter.get();
        if (!device) throw EInvalidGraphicOperation("描画先のないキャンバスには描画できません。");
        if (image && image->isNull()) return nullptr;
        // Raster operations need 32-bit RGB; a replaced buffer may differ.
        if (image && image->format() != QImage::Format_RGB32)
            *image = image->convertToFormat(QImage::Format_RGB32);
        auto p = std::make_unique<QPainter>();
        if (!p->begin(device)) throw EInvalidGraphicOperation("描画を開始できません。");
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setRenderHint(QPainter::TextAntialiasing, false);
        p->setRenderHint(QPainter::SmoothPixmapTransform, false);
        ApplyClip(*p);
        painter = std::move(p);
        return painter.get();
    }

    void End() {
        figureKeyValid = false;
        if (painter) {
            DrawHeld();
            painter->end();
            painter.reset();
        }
    }
};

namespace {

QString Q(std::string_view cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

bool StrokeVisible(const TPen& pen) {
    return pen.Width() > 0 && pen.Style() != psClear && pen.Mode() != pmNop;
}

bool BrushVisible(const TBrush& brush) { return brush.Style() != bsClear; }

// One-pixel pens get the Windows GDI cosmetic-pen dash patterns; wider pens
// draw solid with round ends and joins.
QPen MakeQPen(const TPen& pen) {
    QPen q(ToQColor(pen.Color()));
    if (pen.Width() <= 1) {
        q.setWidth(1);
        q.setCosmetic(true);
        q.setCapStyle(Qt::FlatCap);  // the last pixel of a line stays off
        q.setJoinStyle(Qt::MiterJoin);
        switch (pen.Style()) {
        case psDash: q.setDashPattern({18, 6}); break;
        case psDot: q.setDashPattern({3, 3}); break;
        case psDashDot: q.setDashPattern({9, 6, 3, 6}); break;
        case psDashDotDot: q.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        q.setWidth(pen.Width());
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

// The pen of solid one-pixel lines in Colour.
QPen HairPen(TColor Colour) {
    TPen pen;
    pen.SetColor(Colour);
    return MakeQPen(pen);
}

QBrush MakeQBrush(const TBrush& brush) {
    Qt::BrushStyle style = Qt::SolidPattern;
    switch (brush.Style()) {
    case bsSolid: style = Qt::SolidPattern; break;
    case bsClear: style = Qt::NoBrush; break;
    case bsHorizontal: style = Qt::HorPattern; break;
    case bsVertical: style = Qt::VerPattern; break;
    case bsFDiagonal: style = Qt::FDiagPattern; break;
    case bsBDiagonal: style = Qt::BDiagPattern; break;
    case bsCross: style = Qt::CrossPattern; break;
    case bsDiagCross: style = Qt::DiagCrossPattern; break;
    }
    return QBrush(ToQColor(brush.Color()), style);
}

QPainter::CompositionMode PenModeComposition(TPenMode mode) {
    switch (mode) {
    case pmBlack: return QPainter::RasterOp_ClearDestination;
    case pmWhite: return QPainter::RasterOp_SetDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNop:
    case pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

QPainter::CompositionMode CopyModeComposition(TCopyMode mode) {
    switch (mode) {
    case cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case cmNotSrcCopy: return QPainter::RasterOp_NotSource;
    case cmSrcErase: return QPainter::RasterOp_SourceAndNotDestination;
    case cmNotSrcErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case cmMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    case cmDstInvert: return QPainter::RasterOp_NotDestination;
    case cmBlackness: return QPainter::RasterOp_ClearDestination;
    case cmWhiteness: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

// Raster operations exist only on images; elsewhere (paper) everything is
// drawn in copy mode.
void SetComposition(QPainter& p, bool raster, QPainter::CompositionMode mode) {
    if (!raster) mode = QPainter::CompositionMode_SourceOver;
    p.setCompositionMode(mode);
}

// A metric of a face at 1000 pixels, per pixel of em height, measured once
// per face; a value not above least gives fallback.
template <class Measure>
double CachedFontRatio(QHash<QString, double>& cache, const QString& family, Measure measure, double least,
                       double fallback) {
    auto it = cache.constFind(family);
    if (it != cache.constEnd()) return it.value();
    QFont f(family);
    f.setPixelSize(1000);
    QFontMetricsF m(f);
    double r = measure(m) / 1000.0;
    if (!(r > least)) r = fallback;
    cache.insert(family, r);
    return r;
}

// Cell height (ascent + descent) per pixel of em height, per face.
double CellRatio(const QString& family) {
    static QHash<QString, double> cache;
    return CachedFontRatio(cache, family, [](const QFontMetricsF& m) { return m.ascent() + m.descent(); }, 0.1, 1.0);
}

double AverageCharRatio(const QString& family) {
    static QHash<QString, double> cache;
    return CachedFontRatio(cache, family, [](const QFontMetricsF& m) { return m.averageCharWidth(); }, 0.01, 0.5);
}

QRect Normalized(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return QRect(QPoint(x1, y1), QSize(x2 - x1, y2 - y1));
}

// The figure box of rectangles, ellipses and arcs: the pen runs on the
// outermost pixels of the box (right and bottom edges excluded); an
// inside-frame pen keeps all of its width inside.
QRectF FigureBox(const QRect& box, const TPen& pen) {
    double inset = (pen.Style() == psInsideFrame && pen.Width() > 1) ? (pen.Width() - 1) / 2.0 : 0.0;
    return QRectF(box.left() + inset, box.top() + inset, box.width() - 1 - 2 * inset,
                  box.height() - 1 - 2 * inset);
}

enum class ArcKind { Arc, Pie, Chord };

QPainterPath ArcPath(ArcKind kind, const QRectF& r, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
    QPointF c = r.center();
    double a = r.width() / 2, b = r.height() / 2;
    // The radial through (x, y) meets the ellipse at this parametric angle.
    auto angle = [&](int32_t x, int32_t y) {
        double dx = x - c.x(), dy = c.y() - y;
        double t = (a > 0 && b > 0) ? std::atan2(dy * a, dx * b) : std::atan2(dy, dx);
        return t * 180.0 / std::numbers::pi;
    };
    double start = angle(x3, y3);
    double span = std::fmod(angle(x4, y4) - start, 360.0);
    if (span <= 1e-9) span += 360.0;
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(r, start, span);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, start);
        path.arcTo(r, start, span);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    return path;
}

}  // namespace

void OpenFontFace(std::string_view Cp932Name) {
    // Qt's font cache keeps the measuring engine and with it the face, which
    // the engines of the other sizes share.
    const QString family = QString::fromStdString(FontFamilyFor(Cp932Name));
    CellRatio(family);
    AverageCharRatio(family);
}

// --- Qt edge ---

QColor ToQColor(TColor Color) {
    TColor c = ColorToRGB(Color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& Color) {
    return RGB(static_cast<uint8_t>(Color.red()), static_cast<uint8_t>(Color.green()),
               static_cast<uint8_t>(Color.blue()));
}

QFont ToQFont(const TFont& Font) {
    QString family = QString::fromStdString(FontFamilyFor(Font.Name()));
    QFont q(family);
    int32_t h = Font.Height();
    double em = 12;
    if (h < 0) em = -static_cast<double>(h);
    else if (h > 0) em = h / CellRatio(family);
    int pixels = std::max(1, static_cast<int>(std::lround(std::min(em, 100000.0))));
    q.setPixelSize(pixels);
    q.setBold((Font.Style() & fsBold) != 0);
    q.setItalic((Font.Style() & fsItalic) != 0);
    q.setUnderline((Font.Style() & fsUnderline) != 0);
    q.setStrikeOut((Font.Style() & fsStrikeOut) != 0);
    if (Font.Pitch() == fpFixed) q.setFixedPitch(true);
    if (Font.Width() > 0) {
        double natural = AverageCharRatio(family) * pixels;
        int stretch = static_cast<int>(std::lround(Font.Width() * 100.0 / natural));
        q.setStretch(std::clamp(stretch, 1, 4000));
    }
    q.setKerning(false);
    q.setStyleStrategy(QFont::NoAntialias);
    return q;
}

std::unique_ptr<TCanvas> MakeImageCanvas(QImage* Image) {
    if (Image->format() != QImage::Format_RGB32 && !Image->isNull())
        *Image = Image->convertToFormat(QImage::Format_RGB32);
    auto impl = std::make_unique<TCanvas::Impl>();
    impl->device = Image;
    impl->image = Image;
    return std::make_unique<TCanvas>(std::move(impl));
}

std::unique_ptr<TCanvas> MakeCanvasOnImage(void* ImageHandle) {
    return MakeImageCanvas(static_cast<QImage*>(ImageHandle));
}

std::unique_ptr<TCanvas> MakeDeviceCanvas(QPaintDevice* Device) {
    auto impl = std::make_unique<TCanvas::Impl>();
    impl->device = Device;
    return std::make_unique<TCanvas>(std::move(impl));
}

void EndCanvasPainting(TCanvas& Canvas) { Canvas.impl().End(); }

void BeginCanvasPainting(TCanvas& Canvas) { Canvas.impl().Painter(); }

void FlushCanvasPainting(TCanvas& Canvas) {
    TCanvas::Impl& impl = Canvas.impl();
    if (impl.painter) impl.DrawHeld();
}

void SetCanvasDevice(TCanvas& Canvas, QPaintDevice* Device) {
    TCanvas::Impl& impl = Canvas.impl();
    impl.End();
    impl.device = Device;
    impl.image = nullptr;
    impl.fontHandle = 0;
    impl.current = nullptr;  // metrics of another device
}

// --- TCanvas ---

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : fImpl(std::move(impl)) {}

TCanvas::~TCanvas() = default;

namespace {

// Prepares pen, brush and raster operation for a figure; nullptr when
// nothing would show.
QPainter* Figure(TCanvas::Impl& impl, const TPen& pen, const TBrush* brush) {
    bool stroke = StrokeVisible(pen);
    bool fill = brush && BrushVisible(*brush) && pen.Mode() != pmNop;
    if (!stroke && !fill) return nullptr;
    QPainter* p = impl.FigurePainter();
    if (!p) return nullptr;
    TCanvas::Impl::FigureKey key{pen.Color(), pen.Width(), static_cast<int>(pen.Style()),
                                 static_cast<int>(pen.Mode()), fill,
                                 fill ? brush->Color() : TColor(0),
                                 fill ? static_cast<int>(brush->Style()) : 0};
    if (impl.figureKeyValid && impl.figureKey == key) return p;
    p->setPen(stroke ? MakeQPen(pen) : QPen(Qt::NoPen));
    p->setBrush(fill ? MakeQBrush(*brush) : QBrush(Qt::NoBrush));
    SetComposition(*p, impl.image != nullptr, PenModeComposition(pen.Mode()));
    impl.figureKey = key;
    impl.figureKeyValid = true;
    return p;
}

// Arc, Pie and Chord: the figure of the box (x1, y1)-(x2, y2) cut by the
// rays towards (x3, y3) and (x4, y4); filled unless brush is nullptr.
void ArcFigure(TCanvas::Impl& impl, const TPen& pen, const TBrush* brush, ArcKind kind, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
    QRect box = Normalized(x1, y1, x2, y2);
    if (box.width() < 1 || box.height() < 1) return;
    if (QPainter* p = Figure(impl, pen, brush)) p->drawPath(ArcPath(kind, FigureBox(box, pen), x3, y3, x4, y4));
}

}  // namespace

void TCanvas::MoveTo(int32_t X, int32_t Y) { fPenPos = {X, Y}; }

namespace {

// Solid lines up to this width go straight into the pixels of an image
// surface. The raster engine's line stroker costs about ten times as much
// per line, and a plan redraw is tens of thousands of short lines.
constexpr int32_t cMaxDirectWidth = 8;

uint32_t RasterOp(TPenMode mode, uint32_t s, uint32_t d) {
    uint32_t r = s;
    switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = 0xffffff; break;
    case pmNot: r = ~d; break;
    case pmNotCopy: r = ~s; break;
    case pmMergePenNot: r = s | ~d; break;
    case pmMaskPenNot: r = s & ~d; break;
    case pmMergeNotPen: r = ~s | d; break;
    case pmMaskNotPen: r = ~s & d; break;
    case pmMerge: r = s | d; break;
    case pmNotMerge: r = ~(s | d); break;
    case pmMask: r = s & d; break;
    case pmNotMask: r = ~(s & d); break;
    case pmXor: r = s ^ d; break;
    case pmNotXor: r = ~(s ^ d); break;
    case pmNop: r = d; break;
    case pmCopy: break;
    }
    return r | 0xff000000u;
}

uint32_t PixelOf(TColor Color) {
    const TColor c = ColorToRGB(Color);
    return 0xff000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// The image the line may be written into, or nullptr when the painter must
// draw it: another surface, a pixel format of its own, or pixels shared with
// a copy (writing would detach them from the painter's buffer).
QImage* DirectLineSurface(TCanvas::Impl& impl, const TPen& pen) {
    QImage* image = impl.image;
    if (impl.clip) return nullptr;  // the painter clips
    if (!image || image->isNull() || image->format() != QImage::Format_RGB32 || !image->isDetached()) return nullptr;
    if (pen.Width() > 1 ? pen.Width() > cMaxDirectWidth : pen.Style() != psSolid) return nullptr;
    return image;
}

int64_t FloorDiv(__int128 n, int64_t d) {  // d > 0
    // Lines on a surface stay far inside 64 bits, where the division is one
    // instruction instead of a call.
    if (n >= INT64_MIN && n <= INT64_MAX) {
        const int64_t m = static_cast<int64_t>(n);
        int64_t q = m / d;
        if (m % d != 0 && m < 0) --q;
        return q;
    }
    __int128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return static_cast<int64_t>(q);
}

// The pixels of PutLine from major coordinate First up to Last, starting on
// minor coordinate V with remainder R: one index step along the major axis
// per pixel, one across it when the remainder wraps. Rows (or columns) off
// the surface are passed over.
template <bool XMajor, bool Copy>
void PutSteps(uint32_t* bits, int64_t stride, int64_t vSize, int64_t First, int64_t Last, int64_t V, int64_t R,
              int64_t den, int64_t step, uint32_t colour, TPenMode mode) {
    const int64_t along = XMajor ? 1 : stride, across = XMajor ? stride : 1;
    int64_t at = XMajor ? V * stride + First : First * stride + V;
    for (int64_t u = First; u < Last; ++u) {
        if (static_cast<uint64_t>(V) < static_cast<uint64_t>(vSize)) {
            uint32_t& px = bits[at];
            px = Copy ? colour : RasterOp(mode, colour, px);
        }
        at += along;
        R += step;
        if (R >= den) {
            R -= den;
            ++V;
            at += across;
        } else if (R < 0) {
            R += den;
            --V;
            at -= across;
        }
    }
}

// One pixel wide, as the painter draws it: along the major axis from the
// smaller end, one pixel per column (or row) up to but not including the
// larger end, on the row the line crosses at the column's centre when the
// minor coordinate grows, at the column's start when it falls (the
// painter's fixed-point steps can differ by a row where the line passes
// exactly through a pixel corner). Only columns on the surface are visited.
void PutLine(QImage& image, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t colour, TPenMode mode) {
    const int64_t w = image.width(), h = image.height();
    const bool xMajor = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
    // Work in (u, v) = (major, minor) coordinates.
    int64_t u0 = xMajor ? x0 : y0, v0 = xMajor ? y0 : x0, u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int64_t du = u1 - u0, dv = v1 - v0;
    if (du == 0) return;
    const int64_t uSize = xMajor ? w : h, vSize = xMajor ? h : w;
    const int64_t first = std::max<int64_t>(u0, 0), last = std::min<int64_t>(u1, uSize);  // [first, last)
    if (first >= last) return;
    uint32_t* bits = reinterpret_cast<uint32_t*>(image.bits());
    const int64_t stride = image.bytesPerLine() / 4;
    // v(k) = v0 + floor(dv (2k + c) / (2 du)), k = u - u0, c = 1 rising and
    // 0 falling, kept as q + r / (2 du).
    const int64_t den = 2 * du, step = 2 * dv;
    const __int128 n0 = __int128(dv) * (2 * (first - u0) + (dv >= 0 ? 1 : 0));
    const int64_t q = FloorDiv(n0, den);
    const int64_t r = static_cast<int64_t>(n0 - __int128(q) * den);
    const int64_t v = v0 + q;
    if (dv == 0 && mode == pmCopy) {
        // A level or plumb line, as most of a plan's are: one row or column.
        if (v < 0 || v >= vSize) return;
        if (xMajor) std::fill(bits + v * stride + first, bits + v * stride + last, colour);
        else
            for (int64_t u = first; u < last; ++u) bits[u * stride + v] = colour;
        return;
    }
    const bool copy = mode == pmCopy;
    if (xMajor) {
        if (copy) PutSteps<true, true>(bits, stride, vSize, first, last, v, r, den, step, colour, mode);
        else PutSteps<true, false>(bits, stride, vSize, first, last, v, r, den, step, colour, mode);
    } else {
        if (copy) PutSteps<false, true>(bits, stride, vSize, first, last, v, r, den, step, colour, mode);
        else PutSteps<false, false>(bits, stride, vSize, first, last, v, r, den, step, colour, mode);
    }
}

// A wide solid line as Width one-pixel lines side by side across its major
// axis, each lengthened by half the width at both ends in place of round
// caps; at these widths the two look alike.
void PutWideLine(QImage& image, const TPoint& from, const TPoint& to, int32_t width, uint32_t colour, TPenMode mode) {
    const int64_t dx = int64_t(to.X) - from.X, dy = int64_t(to.Y) - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = std::max<int64_t>(1, xMajor ? std::llabs(dx) : std::llabs(dy));
    const int32_t half = width / 2;
    const int64_t ex = std::llround(double(dx) * half / double(major));
    const int64_t ey = std::llround(double(dy) * half / double(major));
    for (int32_t k = 0; k < width; ++k) {
        const int64_t off = k - (width - 1) / 2;
        const int64_t ox = xMajor ? 0 : off, oy = xMajor ? off : 0;
        PutLine(image, from.X - ex + ox, from.Y - ey + oy, to.X + ex + ox, to.Y + ey + oy, colour, mode);
    }
}

}  // namespace

void TCanvas::LineTo(int32_t X, int32_t Y) {
    TPoint from = fPenPos;
    fPenPos = {X, Y};
    if (from == fPenPos || !StrokeVisible(fPen)) return;
    if (QImage* image = DirectLineSurface(*fImpl, fPen)) {
        const uint32_t colour = PixelOf(fPen.Color());
        if (fPen.Width() > 1) PutWideLine(*image, from, fPenPos, fPen.Width(), colour, fPen.Mode());
        else PutLine(*image, from.X, from.Y, X, Y, colour, fPen.Mode());
        return;
    }
    Impl& impl = *fImpl;
    if (impl.image) {
        if (QPainter* p = Figure(impl, fPen, nullptr)) p->drawLine(QPoint(from.X, from.Y), QPoint(X, Y));
        return;
    }
    const QPoint a(from.X, from.Y), b(X, Y);
    const Impl::FigureKey key{fPen.Color(), fPen.Width(), static_cast<int>(fPen.Style()),
                              static_cast<int>(fPen.Mode()), false, TColor(0), 0};
    if (impl.linesHeld && impl.figureKeyValid && impl.figureKey == key) {
        if (a != impl.heldEnd) impl.heldLines.moveTo(a);
        impl.heldLines.lineTo(b);
        impl.heldEnd = b;
        return;
    }
    if (!Figure(impl, fPen, nullptr)) return;
    impl.heldLines.moveTo(a);
    impl.heldLines.lineTo(b);
    impl.heldEnd = b;
    impl.linesHeld = true;
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
    if (Points.size() < 2) return;
    QPainter* p = Figure(*fImpl, fPen, nullptr);
    if (!p) return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(Points.size()));
    for (const TPoint& pt : Points) poly << QPoint(pt.X, pt.Y);
    p->drawPolyline(poly);
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
    if (Points.size() < 2) return;
    QPainter* p = Figure(*fImpl, fPen, &fBrush);
    if (!p) return;
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(Points.size()));
    for (const TPoint& pt : Points) poly << QPoint(pt.X, pt.Y);
    p->drawPolygon(poly, Qt::OddEvenFill);
}

void TCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    QRect box = Normalized(X1, Y1, X2, Y2);
    if (box.width() < 1 || box.height() < 1) return;
    bool stroke = StrokeVisible(fPen);
    QPainter* p = Figure(*fImpl, fPen, &fBrush);
    if (!p) return;
    if (p->brush().style() != Qt::NoBrush) {
        // The fill stops inside a one-pixel frame, so that an exclusive-or
        // rectangle inverts every pixel once; without a pen it covers the
        // box less its last row and column.
        QRect inner = (stroke && fPen.Width() <= 1)
                          ? QRect(box.left() + 1, box.top() + 1, box.width() - 2, box.height() - 2)
                          : QRect(box.left(), box.top(), box.width() - 1, box.height() - 1);
        QPen pen = p->pen();
        p->setPen(Qt::NoPen);
        if (inner.width() > 0 && inner.height() > 0) p->drawRect(inner);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        fImpl->figureKeyValid = false;
    }
    if (stroke) {
        QRectF r = FigureBox(box, fPen);
        if (r.width() <= 0 || r.height() <= 0) p->drawLine(r.topLeft(), r.bottomRight());
        else p->drawRect(r);
    }
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    QRect box = Normalized(X1, Y1, X2, Y2);
    if (box.width() < 1 || box.height() < 1) return;
    if (QPainter* p = Figure(*fImpl, fPen, &fBrush)) p->drawEllipse(FigureBox(box, fPen));
}

void TCanvas::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
                  int32_t Y4) {
    ArcFigure(*fImpl, fPen, nullptr, ArcKind::Arc, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TCanvas::Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
                  int32_t Y4) {
    ArcFigure(*fImpl, fPen, &fBrush, ArcKind::Pie, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TCanvas::Chord(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
                    int32_t Y4) {
    ArcFigure(*fImpl, fPen, &fBrush, ArcKind::Chord, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TCanvas::FillRect(const TRect& R) {
    if (R.Width() <= 0 || R.Height() <= 0 || !BrushVisible(fBrush)) return;
    QPainter* p = fImpl->Painter();
    if (!p) return;
    p->setPen(Qt::NoPen);
    p->setBrush(MakeQBrush(fBrush));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawRect(QRect(R.Left, R.Top, R.Width(), R.Height()));
}

void TCanvas::FrameRect(const TRect& R) {
    if (R.Width() <= 0 || R.Height() <= 0 || !BrushVisible(fBrush)) return;
    QPainter* p = fImpl->Painter();
    if (!p) return;
    p->setPen(Qt::NoPen);
    p->setBrush(MakeQBrush(fBrush));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    int32_t w = R.Width(), h = R.Height();
    p->drawRect(QRect(R.Left, R.Top, w, 1));
    if (h > 1) p->drawRect(QRect(R.Left, R.Bottom - 1, w, 1));
    if (h > 2) {
        p->drawRect(QRect(R.Left, R.Top + 1, 1, h - 2));
        if (w > 1) p->drawRect(QRect(R.Right - 1, R.Top + 1, 1, h - 2));
    }
}

namespace {

// The current font's record, made when the font changed since the last call.
TMadeFont& CurrentFont(TCanvas::Impl& impl, const TFont& font, int32_t extra) {
    TTextStore& store = TextStore();
    if (impl.current && impl.fontGeneration == store.Generation && impl.fontHandle == font.Handle() &&
        impl.fontExtra == extra)
        return *impl.current;
    const QPaintDevice* d = impl.device;  // none: a canvas that only measures
    TFontKey key{font.Name(), font.Height(), int{font.Style()}, int{font.Pitch()}, font.Width(), extra,
                 d ? d->devType() : 0, d ? d->logicalDpiX() : 0, d ? d->logicalDpiY() : 0};
    auto it = store.Fonts.find(key);
    if (it == store.Fonts.end()) {
        constexpr size_t cMostFonts = 64;  // a thread that makes many starts over
        if (store.Fonts.size() >= cMostFonts) {
            store.Fonts.clear();
            ++store.Generation;
        }
        TMadeFont made;
        made.Font = ToQFont(font);
        if (extra != 0) made.Font.setLetterSpacing(QFont::AbsoluteSpacing, extra);
        const QFontMetrics m(made.Font, impl.device);
        made.Height = m.height();
        made.Ascent = m.ascent();
        it = store.Fonts.emplace(std::move(key), std::move(made)).first;
    }
    impl.current = &it->second;
    impl.fontGeneration = store.Generation;
    impl.fontHandle = font.Handle();
    impl.fontExtra = extra;
    return *impl.current;
}

const QFont& CanvasQFont(TCanvas::Impl& impl, const TFont& font, int32_t extra) {
    return CurrentFont(impl, font, extra).Font;
}

// Lays the text's glyphs out once, as drawText shapes them: a plan writes its
// labels frame after frame, a report the same headings and figures page
// after page. On paper the glyphs keep their characters through the font's
// own character map, as drawText's do. Lines of a drawn-on style and texts
// with control characters or line breaks are left to drawText, which lays
// them out its own way. Answers the laid line's advance (-1 when left).
qreal ShapeText(const QFont& font, QPaintDevice* device, TWrittenText& w) {
    w.Shaped = true;
    const bool plain = !font.underline() && !font.strikeOut() && !font.overline() &&
                       std::none_of(w.Text.begin(), w.Text.end(), [](QChar c) {
                           return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                       });
    if (!plain) return -1;
    QTextLayout layout(w.Text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return -1;
    w.Baseline = line.ascent();
    w.Runs = layout.glyphRuns();
    w.Laid = true;
    return line.horizontalAdvance();
}

// About what an entry holds: its text twice, the glyphs laid out, the
// pixel spans and the table's own.
size_t HeldBytes(const std::string& Key, const TWrittenText& W) {
    size_t bytes = sizeof(std::pair<const std::string, TWrittenText>) + 4 * sizeof(void*) + Key.capacity() +
                   static_cast<size_t>(W.Text.capacity()) * sizeof(QChar) + W.Spans.capacity() * sizeof(TWrittenText::Span);
    for (const QGlyphRun& run : W.Runs)
        bytes += sizeof(QGlyphRun) + 128 + static_cast<size_t>(run.glyphIndexes().size()) * (sizeof(quint32) + sizeof(QPointF));
    return bytes;
}

// Counts again what an entry holds once its glyphs or pixels are kept.
void Recount(TMadeFont& Font, const std::string& Key, TWrittenText& W) {
    Font.Bytes -= W.Bytes;
    W.Bytes = HeldBytes(Key, W);
    Font.Bytes += W.Bytes;
}

// Text in a font, with its advance.
TWrittenText& WrittenText(TCanvas::Impl& impl, TMadeFont& Font, std::string_view Text) {
    // Plans hold few distinct texts, a report's long tables thousands in one
    // font (about 5,000 for a house of 40,000 members, a few hundred bytes
    // each): a font that starts over among those measures the same texts
    // again and again, so only one that writes far more does, or whose
    // drawn texts' pixels (a few KB each) pass the bytes.
    constexpr size_t cMostTexts = 32768;
    if (Font.Last && Font.Last->first == Text) return Font.Last->second;
    if (const auto it = Font.Texts.find(Text); it != Font.Texts.end()) {
        Font.Last = &*it;
        return it->second;
    }
    if (Font.Texts.size() >= cMostTexts || Font.Bytes >= canvas_text_store::cMostFontBytes) {
        Font.Texts.clear();
        Font.Bytes = 0;
    }
    TWrittenText w;
    w.Text = Q(Text);
    // On paper a text is measured to be written (aligned, it is measured
    // first): laid out now, its line gives the advance the font's metrics
    // would, and the text is shaped once.
    const qreal laid = !w.Text.isEmpty() && impl.device && !impl.image ? ShapeText(Font.Font, impl.device, w) : -1;
    if (laid >= 0) w.Advance = qRound(laid);
    else w.Advance = w.Text.isEmpty() ? 0 : QFontMetrics(Font.Font, impl.device).horizontalAdvance(w.Text);
    Font.Last = &*Font.Texts.emplace(std::string(Text), std::move(w)).first;
    Recount(Font, Font.Last->first, Font.Last->second);
    return Font.Last->second;
}

// The painter sets the glyphs' pixels in the pen colour, unblended, and an
// upright text at a whole pixel lands on the same pixels wherever it goes:
// drawn once on a scratch image, its pixels are kept as spans and written
// straight into the next images. A text whose glyphs blend, or reach past
// the scratch image, keeps going through the painter.
void MaskText(const TMadeFont& made, TWrittenText& w) {
    w.Masked = true;
    if (!w.Laid) return;
    const int32_t margin = made.Height + 4;
    const int64_t width = int64_t(std::max(w.Advance, 0)) + 2 * int64_t(margin);
    const int64_t height = int64_t(made.Height) + 2 * int64_t(margin);
    constexpr int64_t cMostPixels = 1 << 20;  // larger texts are few: the painter draws them
    if (made.Height <= 0 || width * height > cMostPixels) return;
    constexpr QRgb cGround = 0xff000000u, cInk = 0xffffffffu;
    QImage scratch(int(width), int(height), QImage::Format_RGB32);
    scratch.fill(cGround);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setTransform(QTransform().translate(margin, margin));
        p.setFont(made.Font);
        p.setPen(QColor(255, 255, 255));
        for (const QGlyphRun& run : w.Runs) p.drawGlyphRun(QPointF(0, made.Ascent - w.Baseline), run);
    }
    std::vector<TWrittenText::Span> spans;
    const int W = scratch.width(), H = scratch.height();
    for (int y = 0; y < H; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < W;) {
            if (row[x] == cGround) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < W && row[x] == cInk) ++x;
            if (x < W && row[x] != cGround) return;  // blended
            if (y == 0 || y + 1 == H || from == 0 || x == W) return;
            spans.push_back({y - margin, from - margin, x - margin});
        }
    }
    w.Spans = std::move(spans);
}

// The image an upright text of no background may be written into: as for
// lines, an unclipped image of its own pixels.
QImage* DirectTextSurface(TCanvas::Impl& impl, const TFont& font, const TBrush& brush) {
    QImage* image = impl.image;
    if (impl.clip || font.Orientation() != 0 || brush.Style() == bsSolid) return nullptr;
    if (!image || image->isNull() || image->format() != QImage::Format_RGB32 || !image->isDetached() ||
        image->devicePixelRatio() != 1)
        return nullptr;
    return image;
}

void PutSpans(QImage& image, const std::vector<TWrittenText::Span>& spans, int32_t X, int32_t Y, uint32_t colour) {
    const int64_t w = image.width(), h = image.height();
    uint32_t* bits = reinterpret_cast<uint32_t*>(image.bits());
    const int64_t stride = image.bytesPerLine() / 4;
    for (const TWrittenText::Span& s : spans) {
        const int64_t y = int64_t(Y) + s.Y;
        if (y < 0 || y >= h) continue;
        const int64_t x0 = std::max<int64_t>(int64_t(X) + s.X0, 0), x1 = std::min<int64_t>(int64_t(X) + s.X1, w);
        if (x0 < x1) std::fill(bits + y * stride + x0, bits + y * stride + x1, colour);
    }
}

}  // namespace

void TCanvas::TextOut(int32_t X, int32_t Y, std::string_view Text) {
    TMadeFont& made = CurrentFont(*fImpl, fFont, fCharExtra);
    const QFont& font = made.Font;
    TWrittenText& w = WrittenText(*fImpl, made, Text);
    const int32_t width = w.Advance;
    fPenPos = {X + width, Y};
    if (w.Text.isEmpty()) return;
    if (!w.Shaped) {
        ShapeText(font, fImpl->device, w);
        Recount(made, made.Last->first, w);
    }
    if (QImage* image = DirectTextSurface(*fImpl, fFont, fBrush)) {
        if (!w.Masked) {
            MaskText(made, w);
            Recount(made, made.Last->first, w);
        }
        if (!w.Spans.empty()) {
            PutSpans(*image, w.Spans, X, Y, PixelOf(fFont.Color()));
            return;
        }
    }
    // On paper a level text goes to its place without a frame of its own:
    // the PDF engine starts its drawing state over at every change of frame,
    // for the text and again for the line after it.
    const bool paper = fImpl->image == nullptr;
    const bool framed = !paper || fFont.Orientation() != 0;
    const QPoint at = framed ? QPoint(0, 0) : QPoint(X, Y);
    if (paper && !framed && w.Laid && fBrush.Style() != bsSolid) {
        if (!fImpl->painter && !fImpl->FigurePainter()) return;
        fImpl->HoldGlyphs(w.Runs, at + QPointF(0, made.Ascent - w.Baseline), fFont.Color());
        return;
    }
    QPainter* p = fImpl->Painter();
    if (!p) return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (framed) p->setTransform(QTransform().translate(X, Y).rotate(-fFont.Orientation() / 10.0));
    if (fBrush.Style() == bsSolid)
        p->fillRect(QRect(at.x(), at.y(), width, made.Height), ToQColor(fBrush.Color()));
    p->setFont(font);
    if (w.Laid) {
        // Glyphs take their colour from the pen alone, on paper the lines' pen.
        if (paper) p->setPen(HairPen(fFont.Color()));
        else p->setPen(ToQColor(fFont.Color()));
        for (const QGlyphRun& run : w.Runs) p->drawGlyphRun(at + QPointF(0, made.Ascent - w.Baseline), run);
    } else {
        p->setPen(ToQColor(fFont.Color()));
        p->drawText(at + QPoint(0, made.Ascent), w.Text);
    }
    if (framed) p->resetTransform();
}

void TCanvas::TextRect(const TRect& R, int32_t X, int32_t Y, std::string_view Text) {
    if (R.Width() <= 0 || R.Height() <= 0) return;
    QPainter* p = fImpl->Painter();
    if (!p) return;
    const QRect r(R.Left, R.Top, R.Width(), R.Height());
    p->setClipRect(fImpl->clip ? fImpl->clip->intersected(r) : r);
    if (fBrush.Style() == bsSolid) {
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), ToQColor(fBrush.Color()));
    }
    QString s = Q(Text);
    if (!s.isEmpty()) {
        const QFont& font = CanvasQFont(*fImpl, fFont, fCharExtra);
        QFontMetrics m(font, fImpl->device);
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setTransform(QTransform().translate(X, Y).rotate(-fFont.Orientation() / 10.0));
        p->setFont(font);
        p->setPen(ToQColor(fFont.Color()));
        p->drawText(QPoint(0, m.ascent()), s);
        p->resetTransform();
    }
    fImpl->ApplyClip(*p);
}

TSize TCanvas::TextExtent(std::string_view Text) {
    TMadeFont& made = CurrentFont(*fImpl, fFont, fCharExtra);
    return TSize{WrittenText(*fImpl, made, Text).Advance, made.Height};
}

TABC TCanvas::CharABCWidths(std::string_view Character) {
    QString s = Q(Character);
    if (s.isEmpty()) return {};
    char32_t code = s.toUcs4().value(0);
    QString one = QString::fromUcs4(&code, 1);
    QFontMetrics m(CanvasQFont(*fImpl, fFont, 0), fImpl->device);
    TABC abc;
    abc.A = m.leftBearing(one.at(0));
    abc.C = m.rightBearing(one.at(0));
    abc.B = m.horizontalAdvance(one) - abc.A - abc.C;
    return abc;
}

TColor TCanvas::GetPixel(int32_t X, int32_t Y) {
    const QImage* image = fImpl->image;
    if (!image || !image->valid(X, Y)) return clInvalidPixel;
    return FromQColor(QColor::fromRgb(image->pixel(X, Y)));
}

void TCanvas::SetPixel(int32_t X, int32_t Y, TColor Color) {
    if (fImpl->image && !fImpl->image->valid(X, Y)) return;
    if (fImpl->clip && !fImpl->clip->contains(X, Y)) return;
    if (QImage* image = fImpl->image; image && image->format() == QImage::Format_RGB32 && image->isDetached()) {
        reinterpret_cast<uint32_t*>(image->scanLine(Y))[X] = PixelOf(Color);
        return;
    }
    QPainter* p = fImpl->Painter();
    if (!p) return;
    SetComposition(*p, fImpl->image != nullptr, QPainter::CompositionMode_Source);
    p->fillRect(QRect(X, Y, 1, 1), ToQColor(Color));
}

namespace {

void DrawImage(TCanvas::Impl& impl, const QRect& dest, const QImage& source, TCopyMode mode) {
    if (dest.width() <= 0 || dest.height() <= 0 || source.isNull()) return;
    QPainter* p = impl.Painter();
    if (!p) return;
    SetComposition(*p, impl.image != nullptr, CopyModeComposition(mode));
    p->drawImage(dest, source);
}

}  // namespace

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect) {
    const QImage* from = Source.fImpl->image;
    if (!from || from->isNull()) return;
    QRect sr = Normalized(SourceRect.Left, SourceRect.Top, SourceRect.Right, SourceRect.Bottom);
    if (sr.isEmpty()) return;
    // A copy, so a canvas can copy within its own surface.
    QImage part = from->copy(sr);
    DrawImage(*fImpl, Normalized(Dest.Left, Dest.Top, Dest.Right, Dest.Bottom), part, fCopyMode);
}

void TCanvas::Draw(int32_t X, int32_t Y, const TGraphic& Graphic) {
    StretchDraw(TRect{X, Y, X + Graphic.Width(), Y + Graphic.Height()}, Graphic);
}

void TCanvas::StretchDraw(const TRect& R, const TGraphic& Graphic) {
    const QImage* image = static_cast<const QImage*>(Graphic.ImageHandle());
    if (!image || image->isNull()) return;
    QRect dest = Normalized(R.Left, R.Top, R.Right, R.Bottom);
    if (image == fImpl->image) DrawImage(*fImpl, dest, image->copy(), fCopyMode);
    else DrawImage(*fImpl, dest, *image, fCopyMode);
}

uintptr_t TCanvas::Handle() const { return reinterpret_cast<uintptr_t>(fImpl->device); }

bool TCanvas::HasSurface() const { return fImpl->device != nullptr; }

int32_t TCanvas::PixelsPerInchX() const {
    return fImpl->device ? fImpl->device->logicalDpiX() : cScreenPixelsPerInch;
}

int32_t TCanvas::PixelsPerInchY() const {
    return fImpl->device ? fImpl->device->logicalDpiY() : cScreenPixelsPerInch;
}

TRect TCanvas::ClipRect() const {
    if (!fImpl->device) return {};
    if (fImpl->clip) {
        const QRect& c = *fImpl->clip;
        return TRect{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    }
    return TRect{0, 0, fImpl->device->width(), fImpl->device->height()};
}

void TCanvas::SetClipRect(const TRect& R) {
    if (fImpl->painter) fImpl->DrawHeld();
    fImpl->clip = QRect(R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height()));
    if (fImpl->painter) fImpl->ApplyClip(*fImpl->painter);
}

void TCanvas::ResetClipRect() {
    if (fImpl->painter) fImpl->DrawHeld();
    fImpl->clip.reset();
    if (fImpl->painter) fImpl->ApplyClip(*fImpl->painter);
}
