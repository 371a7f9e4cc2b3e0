#pragma once

#include <string>

#include "platform/types.h"

struct TModelObjects;
class TList_Tanzaku;

// The members a list item refers to lie in the element bases, or are a
// support without a member (-1,000,000) or none: an address beyond them (a
// byte of it changed on the disk) would take any member for its own.
bool MemberAddressInRange(Integer Address);

// Of the lists whose items name members (the lower heights, the point and
// line load adjustments, the load flows and, when given, the strip plates):
// the words for the first item naming an address beyond the bases
// ("荷重加減(点)の1件目の部材の番地 51000000 は図面にない値です"), empty when
// every one fits. The plan file's open and the undo reader ask it alike.
std::string MemberAddressRefusal(const TModelObjects& Lists, const TList_Tanzaku* Plates);
