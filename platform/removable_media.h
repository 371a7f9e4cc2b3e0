#pragma once

// What a folder's device is, for the transfer to removable media. Linux has
// no "first removable drive": a folder counts as removable only when the
// kernel marks the block device under it (or its parent disk) removable.

#include <string_view>

#include "platform/types.h"

// False when the path does not exist or its device cannot be told.
bool IsOnRemovableDevice(std::string_view path);
// Bytes free for this user on the file system holding path; -1 when unknown.
Int64 FreeSpaceOf(std::string_view path);
