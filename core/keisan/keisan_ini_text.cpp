/*
 * Converts between settings file text and values, and words the messages about bad entries. The
 * strict readers throw on unreadable text, while the loose one falls back to 0. KeisanNumberKept
 * tests beforehand whether a typed number survives being written and read again.
 */
#include "core/keisan/keisan_ini_text.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

std::vector<std::string> SplitKeisanList(const std::string& Value) {
    TStringList list;
    // Blanks split too: a b,"c d" gives the three items a, b and c d.
    list.SetCommaText(Value);
    std::vector<std::string> items;
    items.reserve(static_cast<size_t>(list.Count()));
    for (const auto& item : list) items.push_back(item.text);
    return items;
}

std::string JoinKeisanList(const std::vector<std::string>& Items) {
    TStringList list;
    for (const auto& item : Items) list.Add(item);
    return list.CommaText();
}

double KeisanStrictFloat(const std::string& Text) {
    double value = static_cast<double>(StrToFloat(Text));
    // A value beyond double (or a NaN) would poison every compare later.
    if (!std::isfinite(value)) throw EConvertError(Format("'%s' は浮動小数点数ではありません", Text));
    return value;
}

int32_t KeisanStrictInt(const std::string& Text) { return StrToInt(Text); }

double KeisanLooseFloat(const std::string& Text) {
    double value = static_cast<double>(StrToFloatLoose(Text));
    return std::isfinite(value) ? value : 0;  // a run of 400 digits never fails either
}

std::string KeisanListFloat(double Value) { return FloatToStrTrim(Value); }

std::string KeisanSingleFloat(double Value) { return FloatToStr(Value); }

bool KeisanNumberKept(const std::string& Text) {
    const std::string t = Trim(Text);
    if (t.empty()) return true;
    // Both texts read to the same long double when they name one decimal.
    Extended typed = 0, back = 0;
    if (!TryStrToFloat(t, typed) || !std::isfinite(typed)) return false;
    // Goes through double and the written form as saving does. 0.1 comes back equal, but
    // 1234567890.1234567 is cut to 15 digits, 1234567890.12346, and gives false.
    const std::string stored = KeisanSingleFloat(static_cast<double>(typed));
    return TryStrToFloat(stored, back) && back == typed;
}

// Only builds the message; noting it and putting in the default is left to the caller.
std::string KeisanBadValueText(const std::string& Section, const std::string& Key, const std::string& Value) {
    return Format("構造計算用設定.ini の [%s] %s=%s は読み取れないため、初期値を使いました。", Section, Key, Value);
}

std::string KeisanTooManyText(const std::string& Section, const std::string& Key, const std::string& Value,
                              int32_t Limit) {
    return Format("構造計算用設定.ini の [%s] %s=%s は多すぎるため、%d までを読みました。", Section, Key, Value, Limit);
}
