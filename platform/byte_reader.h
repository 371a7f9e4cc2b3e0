#pragma once

// Bounds-checked reading of a byte image (a file read whole, a record, an
// undo snapshot). Every read, seek and sub-range is checked against the end
// first; passing it raises EByteRangeError, the one damage signal, which
// each file format turns into its own message where it reads. Values are
// taken as the files store them, little-endian, as this machine holds them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/exceptions.h"

class EByteRangeError : public Exception {
public:
    using Exception::Exception;
};

class TByteReader {
public:
    TByteReader() = default;
    explicit TByteReader(std::span<const uint8_t> Bytes) : fData(Bytes.data()), fSize(Bytes.size()) {}
    explicit TByteReader(std::string_view Bytes)
        : fData(reinterpret_cast<const uint8_t*>(Bytes.data())), fSize(Bytes.size()) {}
    // The reader keeps no copy: a temporary string would be gone at once.
    explicit TByteReader(std::string&&) = delete;

    size_t Pos() const { return fPos; }
    size_t Size() const { return fSize; }
    // A padded read may have counted on past the end: nothing is left then.
    size_t Left() const { return fPos < fSize ? fSize - fPos : 0; }
    bool AtEnd() const { return fPos >= fSize; }

    void Seek(size_t Pos);
    // Moves on by Count bytes; a negative count (a size read from a file) is damage.
    void Skip(int64_t Count);

    // The Count bytes at Pos, without moving.
    const uint8_t* At(size_t Pos, size_t Count) const;
    // The next Count bytes, moving past them.
    const uint8_t* Take(size_t Count);
    void Read(void* Out, size_t Count) { Copy(Out, Take(Count), Count); }
    std::string Bytes(size_t Count) {
        const uint8_t* p = Take(Count);
        return std::string(reinterpret_cast<const char*>(p), Count);
    }

    template <class T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T v;
        std::memcpy(&v, Take(sizeof(T)), sizeof(T));
        return v;
    }
    uint8_t U8() { return Get<uint8_t>(); }
    int16_t I16() { return Get<int16_t>(); }
    uint16_t U16() { return Get<uint16_t>(); }
    int32_t I32() { return Get<int32_t>(); }
    uint32_t U32() { return Get<uint32_t>(); }
    int64_t I64() { return Get<int64_t>(); }
    double F64() { return Get<double>(); }

    // A record of an older, shorter form: what is there is read, the rest
    // is zero, and the position moves on by the whole Count either way.
    void ReadPadded(void* Out, size_t Count);
    template <class T>
    T GetPadded() {
        static_assert(std::is_trivially_copyable_v<T>);
        T v;
        ReadPadded(&v, sizeof(T));
        return v;
    }

    // The next Count bytes as a reader of their own (positions from 0),
    // moving past them here.
    TByteReader Sub(size_t Count) {
        const uint8_t* p = Take(Count);
        return TByteReader(std::span<const uint8_t>(p, Count));
    }
    // The Count bytes at Pos as a reader of their own, without moving.
    TByteReader Range(size_t Pos, size_t Count) const {
        return TByteReader(std::span<const uint8_t>(At(Pos, Count), Count));
    }

private:
    static void Copy(void* Out, const uint8_t* From, size_t Count) {
        if (Count) std::memcpy(Out, From, Count);
    }

    const uint8_t* fData = nullptr;
    size_t fSize = 0;
    size_t fPos = 0;
};
