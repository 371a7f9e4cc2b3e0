#pragma once

#include <QString>

#include <string>
#include <string_view>

// The Qt edge of the program's CP932 text.
QString ToQString(std::string_view cp932);
std::string FromQString(const QString& text);
