/*
 * Keeps one replaceable callback in a function-local static, built on first use, which Beep calls
 * when set.
 */
#include "platform/beep.h"

#include <utility>

namespace {
std::function<void()>& Handler() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void Beep() {
    if (Handler()) Handler()();
}

void SetBeepHandler(std::function<void()> H) { Handler() = std::move(H); }
