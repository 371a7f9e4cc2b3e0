#pragma once

// One field list drives both the load and the save of a result record, so
// the two can never drift apart. A record declares
//     template <class Self, class Io> static void Transfer(Self& s, Io& io);
// and lists its fields once, in stream order: io(s.A, s.B, ...). The field's
// own type picks how it is read and written; a fixed array is its elements
// in order. Fields a later file version added are listed through
// io.Since(Version, ...): an older file leaves them empty.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "geometry/text_stream_helpers.h"
#include "platform/streams.h"
#include "platform/string_list.h"

// A string list written with its object numbers.
template <class List>
struct TKeisanStringsWithObjects {
    List& Strings;
};
template <class List>
TKeisanStringsWithObjects<List> StringsWithObjects(List& Strings) {
    return {Strings};
}

namespace keisan_transfer_detail {
template <class T>
inline constexpr bool kIsUniquePtr = false;
template <class T>
inline constexpr bool kIsUniquePtr<std::unique_ptr<T>> = true;
template <class T>
inline constexpr bool kIsStringsWithObjects = false;
template <class L>
inline constexpr bool kIsStringsWithObjects<TKeisanStringsWithObjects<L>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;
template <class>
inline constexpr bool kUnsupported = false;

template <class T>
void Empty(T& v) {
    static_assert(!kIsUniquePtr<T>, "an owned record is emptied by its own Clear");
    if constexpr (kIsArray<T>)
        for (auto& e : v) Empty(e);
    else if constexpr (requires { v.Clear(); })
        v.Clear();
    else
        v = T{};
}
}  // namespace keisan_transfer_detail

class TKeisanLoadIo {
public:
    TKeisanLoadIo(int32_t Version, TStream& Stream) : fVersion(Version), fStream(Stream) {}
    template <class... T>
    void operator()(T&&... Fields) {
        (One(Fields), ...);
    }
    template <class... T>
    void Since(int32_t Version, T&&... Fields) {
        if (fVersion >= Version)
            (One(Fields), ...);
        else
            (keisan_transfer_detail::Empty(Fields), ...);
    }

private:
    template <class F>
    void One(F& v) {
        using T = std::remove_cvref_t<F>;
        namespace d = keisan_transfer_detail;
        if constexpr (d::kIsArray<T>)
            for (auto& e : v) One(e);
        else if constexpr (std::is_same_v<T, int32_t>) v = fStream.ReadInt32();
        else if constexpr (std::is_same_v<T, uint8_t>) v = fStream.ReadUInt8();
        else if constexpr (std::is_same_v<T, double>) v = fStream.ReadDouble();
        else if constexpr (std::is_same_v<T, std::string>) v = ReadStreamString(fStream);
        else if constexpr (d::kIsUniquePtr<T>) v->LoadFromStream(fVersion, fStream);
        else if constexpr (d::kIsStringsWithObjects<T>) ReadStringsWithObjects(v.Strings, fStream);
        else if constexpr (requires { v.LoadFromStream(fVersion, fStream); }) v.LoadFromStream(fVersion, fStream);
        else if constexpr (requires { v.LoadFromStream(fStream); }) v.LoadFromStream(fStream);
        else static_assert(d::kUnsupported<T>, "no stream form for this field");
    }
    int32_t fVersion;
    TStream& fStream;
};

class TKeisanSaveIo {
public:
    explicit TKeisanSaveIo(TStream& Stream) : fStream(Stream) {}
    template <class... T>
    void operator()(T&&... Fields) {
        (One(Fields), ...);
    }
    template <class... T>
    void Since(int32_t, T&&... Fields) {
        (One(Fields), ...);
    }

private:
    template <class F>
    void One(const F& v) {
        using T = std::remove_cvref_t<F>;
        namespace d = keisan_transfer_detail;
        if constexpr (d::kIsArray<T>)
            for (const auto& e : v) One(e);
        else if constexpr (std::is_same_v<T, int32_t>) fStream.WriteInt32(v);
        else if constexpr (std::is_same_v<T, uint8_t>) fStream.WriteUInt8(v);
        else if constexpr (std::is_same_v<T, double>) fStream.WriteDouble(v);
        else if constexpr (std::is_same_v<T, std::string>) WriteStreamString(fStream, v);
        else if constexpr (d::kIsUniquePtr<T>) v->SaveToStream(fStream);
        else if constexpr (d::kIsStringsWithObjects<T>) WriteStringsWithObjects(v.Strings, fStream);
        else if constexpr (requires { v.SaveToStream(fStream); }) v.SaveToStream(fStream);
        else static_assert(d::kUnsupported<T>, "no stream form for this field");
    }
    TStream& fStream;
};

// The load and save of a record with a Transfer field list.
#define NUPERAKU_KEISAN_STREAMED                           \
    void LoadFromStream(int32_t Version, TStream& Stream); \
    void SaveToStream(TStream& Stream) const;              \
    template <class Self, class Io>                        \
    static void Transfer(Self& s, Io& io)

#define NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(T)                 \
    void T::LoadFromStream(int32_t Version, TStream& Stream) { \
        TKeisanLoadIo io(Version, Stream);                      \
        Transfer(*this, io);                                    \
    }                                                           \
    void T::SaveToStream(TStream& Stream) const {               \
        TKeisanSaveIo io(Stream);                               \
        Transfer(*this, io);                                    \
    }

// The same for a record whose stream form no file version changed.
#define NUPERAKU_KEISAN_STREAMED_UNVERSIONED  \
    void LoadFromStream(TStream& Stream);     \
    void SaveToStream(TStream& Stream) const; \
    template <class Self, class Io>           \
    static void Transfer(Self& s, Io& io)

#define NUPERAKU_KEISAN_STREAMED_UNVERSIONED_BY_TRANSFER(T) \
    void T::LoadFromStream(TStream& Stream) {               \
        TKeisanLoadIo io(0, Stream);                         \
        Transfer(*this, io);                                 \
    }                                                        \
    void T::SaveToStream(TStream& Stream) const {            \
        TKeisanSaveIo io(Stream);                            \
        Transfer(*this, io);                                 \
    }
