#pragma once

// Result sections whose records this program does not model yet: a section
// read from a file is kept byte for byte and written back unchanged, a
// cleared one is written in its empty form (zero values, empty lists, the
// rounding mode where the section carries the root's). The reader walks the
// section's shape, so every count and length is checked against the file.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/streams.h"

struct TKeisanSectionToken {
    enum TKind : uint8_t {
        tkMode,      // 4 bytes: the rounding mode handed down by the root
        tkZero,      // Size zero bytes
        tkFlags255,  // Size bytes of 255 (flags that read true when empty)
        tkList,      // result list stream form
        tkLongints,  // 32-bit count, then 4-byte items
        tkDoubles,   // 32-bit count, then 8-byte items
        tkString,    // 32-bit length, then the bytes
    };
    TKind Kind;
    int32_t Size = 0;
};

using TKeisanSectionLayout = std::vector<TKeisanSectionToken>;

class TKeisanPendingSection {
public:
    explicit TKeisanPendingSection(TKeisanSectionLayout Layout) : fLayout(std::move(Layout)) {}

    int32_t RoundingMode() const { return fMode; }
    void SetRoundingMode(int32_t Mode) { fMode = Mode; }
    // Back to the empty form; the rounding mode stays.
    void Clear() { fStored.clear(); }
    bool HoldsStoredBytes() const { return !fStored.empty(); }

    void LoadFromStream(int32_t Version, TStream& Stream);
    void SaveToStream(TStream& Stream) const;

    // The empty form alone, for the layouts' own checks.
    std::string EmptyForm() const;

private:
    TKeisanSectionLayout fLayout;
    int32_t fMode = 0;
    std::string fStored;
};

// The shapes of the sections still kept as bytes, by member number (19).
TKeisanSectionLayout KeisanSectionLayout(int Member);
