#pragma once

// Files that no write may replace: a settings file the open found damaged
// is read with defaults for what it lost, and any writer that read it would
// store those defaults over what is left. The project load names them; a
// refused write raises EWriteRefused with the message it was named with.

#include <string>
#include <string_view>

#include "platform/exceptions.h"

class EWriteRefused : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Message is what the designer reads when a write is refused (CP932).
void RefuseWritesTo(std::string_view FileName, std::string_view Message);
void AllowWritesTo(std::string_view FileName);
void AllowAllWrites();
// Why the file may not be written, empty when it may.
std::string WriteRefusalOf(std::string_view FileName);
// Raises EWriteRefused when the file may not be written.
void CheckWriteAllowed(std::string_view FileName);
