#include "platform/exceptions.h"

#include <new>

namespace {

bool HasMultiByteText(const std::string& S) {
    for (unsigned char c : S)
        if (c >= 0x80) return true;
    return false;
}

template <class... T>
bool IsOneOf(const std::exception& E) {
    return ((dynamic_cast<const T*>(&E) != nullptr) || ...);
}

}  // namespace

std::string UserReasonOf(const std::exception& E) {
    if (const auto* own = dynamic_cast<const Exception*>(&E); own && HasMultiByteText(own->Message()))
        return own->Message();
    if (IsOneOf<EListError>(E)) return "内部エラー（一覧の範囲の外を参照しました）";
    if (IsOneOf<ERangeError, std::out_of_range>(E)) return "内部エラー（値が範囲の外です）";
    if (IsOneOf<EIntOverflow, std::overflow_error>(E)) return "内部エラー（整数が桁あふれしました）";
    if (IsOneOf<EZeroDivide>(E)) return "内部エラー（0 で割りました）";
    if (IsOneOf<EInvalidOp>(E)) return "内部エラー（計算できない値です）";
    if (IsOneOf<std::bad_alloc, std::length_error>(E)) return "メモリが足りません";
    return "内部エラー";
}
