#include "platform/exceptions.h"

#include <new>

namespace {

// The words of a message and the paths in it: a path is a word holding a
// '/' (blanks, line breaks and '/' never occur as trail bytes).
void SplitPaths(const std::string& S, std::string& Words, std::string& Paths) {
    size_t i = 0;
    while (i < S.size()) {
        const size_t end = S.find_first_of(" \t\r\n", i);
        const std::string word = S.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (word.find('/') != std::string::npos) Paths += "\n" + word;
        else Words += word + " ";
        if (end == std::string::npos) break;
        i = end + 1;
    }
}

bool HasMultiByteText(const std::string& S) {
    for (unsigned char c : S)
        if (c >= 0x80) return true;
    return false;
}

std::string EnglishReason(const std::exception& E);

template <class... T>
bool IsOneOf(const std::exception& E) {
    return ((dynamic_cast<const T*>(&E) != nullptr) || ...);
}

}  // namespace

std::string UserReasonOf(const std::exception& E) {
    // Japanese words are the program's own message; a Japanese file name in
    // an English one is not, and is kept after the reason.
    std::string words, paths;
    SplitPaths(E.what(), words, paths);
    if (const auto* own = dynamic_cast<const Exception*>(&E); own && HasMultiByteText(words)) return own->Message();
    return EnglishReason(E) + paths;
}

namespace {

std::string EnglishReason(const std::exception& E) {
    if (IsOneOf<EListError>(E)) return "内部エラー（一覧の範囲の外を参照しました）";
    if (IsOneOf<ERangeError, std::out_of_range>(E)) return "内部エラー（値が範囲の外です）";
    if (IsOneOf<EIntOverflow, std::overflow_error>(E)) return "内部エラー（整数が桁あふれしました）";
    if (IsOneOf<EZeroDivide>(E)) return "内部エラー（0 で割りました）";
    if (IsOneOf<EInvalidOp>(E)) return "内部エラー（計算できない値です）";
    if (IsOneOf<std::bad_alloc, std::length_error>(E)) return "メモリが足りません";
    return "内部エラー";
}

}  // namespace
