#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/exceptions.h"

class TCanvas;

// A picture that a canvas can draw (Draw, StretchDraw).
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // The image behind the picture, for the Qt edge (platform/ui/qt_canvas.h).
    virtual const void* ImageHandle() const = 0;

protected:
    TGraphic() = default;
    TGraphic(const TGraphic&) = default;
    TGraphic& operator=(const TGraphic&) = default;
};

// A picture file that cannot be read as an image.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// An off-screen 32-bit RGB picture with its own canvas. A new or grown
// area is white. Paths are CP932.
class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int32_t Width, int32_t Height);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const override;
    int32_t Height() const override;
    void SetWidth(int32_t Value);
    void SetHeight(int32_t Value);
    // Keeps the picture at the top left; negative sizes count as 0.
    void SetSize(int32_t Width, int32_t Height);
    TCanvas* Canvas();
    void Assign(const TBitmap& Source);

    // PNG when the name ends in ".png" (any case), BMP otherwise. Written to
    // a temporary file and renamed over the old one; EFCreateError on failure.
    void SaveToFile(const std::string& FileName) const;
    // BMP, PNG or JPEG by content. EFOpenError when the file cannot be
    // opened, EInvalidGraphic when it is not a readable picture; the bitmap
    // is unchanged then.
    void LoadFromFile(const std::string& FileName);

    const void* ImageHandle() const override;
    void* ImageHandle();

private:
    struct Impl;
    std::unique_ptr<Impl> fImpl;
};
