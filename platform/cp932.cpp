#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace {

// One converter per direction; iconv_t is not thread-safe, so each is
// guarded (the project-list thread converts paths too).
class Converter {
public:
    Converter(const char* to, const char* from) : fCd(iconv_open(to, from)) {}
    ~Converter() {
        if (fCd != reinterpret_cast<iconv_t>(-1)) iconv_close(fCd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts whole text; on a byte that cannot be converted, appends the
    // replacement and skips `skip` input bytes (a whole character).
    template <typename SkipFn>
    std::string Run(std::string_view in, std::string_view replacement, SkipFn skip) {
        std::lock_guard lock(fMutex);
        std::string out;
        out.reserve(in.size() * 3 / 2 + 8);
        iconv(fCd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            size_t r = iconv(fCd, &src, &left, &dst, &room);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL (truncated tail): replace and move on.
                out.append(replacement);
                size_t n = skip(std::string_view(src, left));
                src += n;
                left -= n;
                iconv(fCd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t fCd;
    std::mutex fMutex;
};

size_t Cp932CharLength(std::string_view s) {
    if (s.size() >= 2 && IsCp932LeadByte(static_cast<unsigned char>(s[0]))) return 2;
    return 1;
}

size_t Utf8CharLength(std::string_view s) {
    unsigned char b = static_cast<unsigned char>(s[0]);
    size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (n > s.size()) n = s.size();
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
    return n;
}

Converter& ToUtf8() {
    static Converter c("UTF-8", "CP932");
    return c;
}

Converter& ToCp932() {
    static Converter c("CP932", "UTF-8");
    return c;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    return ToUtf8().Run(cp932, "\xEF\xBF\xBD", Cp932CharLength);
}

std::string Utf8ToCp932(std::string_view utf8) {
    return ToCp932().Run(utf8, "?", Utf8CharLength);
}
