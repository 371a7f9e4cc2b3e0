#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Growth of an array enlarged one element at a time, and texts fitted into
// the fixed-width fields of the NC record files.

// The new capacity of a full array of Count elements; EIntOverflow when the
// sum leaves 32 bits.
int32_t NextCapacity(int32_t Count);

// Text in a field of Width bytes, the rest filled with Filler: at the left
// when LeftAlign is 1, else at the right. A double-byte character that the
// field's edge would split is left out and a blank takes its byte, so the
// width holds and the text stays valid CP932. An empty Filler leaves a
// short Text unpadded.
void ConcatPadded(uint8_t LeftAlign, uint8_t Width, std::string_view Filler, std::string_view Text,
                  std::string& Result);
