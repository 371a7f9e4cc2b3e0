/*
 * Text crosses between CP932 and QString by way of UTF-8, both ways.
 */
#include "platform/ui/qt_text.h"

#include "platform/cp932.h"

QString ToQString(std::string_view cp932) {
    return QString::fromStdString(Cp932ToUtf8(cp932));
}

std::string FromQString(const QString& text) {
    return Utf8ToCp932(text.toStdString());
}
