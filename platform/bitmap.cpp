/*
 * Keeps a picture as a QImage plus a canvas, made on first request, that paints on that same
 * QImage object. The canvas may have a QPainter open on the image, so replacing, copying or saving
 * the pixels ends its painting first; the canvas itself stays and starts a new painter at its next
 * painted drawing. New pixels are built aside and then handed to Replace, so an exception on the
 * way leaves the old picture in place.
 */
#include "platform/bitmap.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/streams.h"
#include "platform/ui/qt_canvas.h"

struct TBitmap::Impl {
    QImage image;
    std::unique_ptr<TCanvas> canvas;

    // Assigns into the same QImage object, so the pointer the canvas holds stays valid.
    void Replace(QImage next) {
        if (canvas) EndCanvasPainting(*canvas);
        image = std::move(next);
    }
};

namespace {

QString QPath(const std::string& cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

QImage WhiteImage(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    // Empty sizes have returned already, so a null image here means the allocation failed.
    if (image.isNull()) throw EInvalidGraphic("画像のメモリを確保できません。");
    image.fill(Qt::white);
    return image;
}

}  // namespace

TBitmap::TBitmap() : fImpl(std::make_unique<Impl>()) {}

TBitmap::TBitmap(int32_t Width, int32_t Height) : TBitmap() { SetSize(Width, Height); }

TBitmap::~TBitmap() {
    // The canvas's painter goes before the image it paints on.
    fImpl->canvas.reset();
}

int32_t TBitmap::Width() const { return fImpl->image.width(); }

int32_t TBitmap::Height() const { return fImpl->image.height(); }

void TBitmap::SetWidth(int32_t Value) { SetSize(Value, Height()); }

void TBitmap::SetHeight(int32_t Value) { SetSize(Width(), Value); }

void TBitmap::SetSize(int32_t Width, int32_t Height) {
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    if (Width == this->Width() && Height == this->Height()) return;
    // Going from 10x10 to 20x5, columns 10 to 19 come out white and rows 5 to 9 are cut off.
    QImage next = WhiteImage(Width, Height);
    if (!next.isNull() && !fImpl->image.isNull()) {
        if (fImpl->canvas) EndCanvasPainting(*fImpl->canvas);
        QPainter p(&next);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, fImpl->image);
    }
    fImpl->Replace(std::move(next));
}

TCanvas* TBitmap::Canvas() {
    if (!fImpl->canvas) fImpl->canvas = MakeImageCanvas(&fImpl->image);
    return fImpl->canvas.get();
}

void TBitmap::Assign(const TBitmap& Source) {
    if (this == &Source) return;
    if (Source.fImpl->canvas) EndCanvasPainting(*Source.fImpl->canvas);
    // The deep copy keeps the pixels unshared; the canvas writes lines and text directly only into
    // a detached image.
    fImpl->Replace(Source.fImpl->image.copy());
}

void TBitmap::SaveToFile(const std::string& FileName) const {
    QString path = QPath(FileName);
    bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    if (fImpl->canvas) EndCanvasPainting(*fImpl->canvas);
    QSaveFile file(path);
    // An empty bitmap has nothing to encode, so saving it ends in EFCreateError as well.
    bool ok = file.open(QIODevice::WriteOnly) && !fImpl->image.isNull() &&
              fImpl->image.save(&file, png ? "PNG" : "BMP");
    if (!ok || !file.commit()) {
        // The errno of the call that failed says why (a full disk, no permission, ...).
        const int err = errno;
        // Drops what was written, so a file already under that name keeps its content.
        file.cancelWriting();
        throw EFCreateError("画像ファイル " + FileName + " を書き込めません（" + WriteFailureReason(err) + "）。");
    }
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    QString path = QPath(FileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw EFOpenError("画像ファイル " + FileName + " を開けません。");
    QImageReader reader(&file);
    // Pixels stay as stored: an orientation noted in the file does not turn the picture.
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw EInvalidGraphic("画像ファイル " + FileName + " は読み込めない形式か、壊れています。");
    if (image.hasAlphaChannel()) {
        // Transparent parts show the white of a new bitmap.
        QImage flat = WhiteImage(image.width(), image.height());
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        image = flat;
    }
    // The canvas's raster operations and direct pixel writes need this format.
    fImpl->Replace(image.convertToFormat(QImage::Format_RGB32));
}

const void* TBitmap::ImageHandle() const { return &fImpl->image; }

void* TBitmap::ImageHandle() { return &fImpl->image; }

QImage& BitmapImage(TBitmap& Bitmap) { return *static_cast<QImage*>(Bitmap.ImageHandle()); }

const QImage& BitmapImage(const TBitmap& Bitmap) {
    return *static_cast<const QImage*>(Bitmap.ImageHandle());
}
