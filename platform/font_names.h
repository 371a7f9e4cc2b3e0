#pragma once

#include <string>
#include <string_view>

// The installed face (a UTF-8 family name) that stands in for a font name
// the program stores (CP932). The Windows Japanese faces map to the IPA
// fonts: the fixed-pitch ones to IPAMincho / IPAGothic, the proportional
// ("Ｐ") ones to IPAPMincho / IPAPGothic. Other names pass through.
std::string FontFamilyFor(std::string_view Cp932Name);
