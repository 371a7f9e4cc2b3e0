#pragma once

// Starting programs and opening documents. Programs get their arguments as a
// list and are never started through a shell.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Starts `program` (a CP932 path, or a name looked up in PATH) with the
// arguments in the working folder `folder` ("" keeps the current one). When
// `wait`, waits until it ends, calling `whileWaiting` (if given) about every
// 50 ms so the caller can keep its window alive. Returns 0 when started (and,
// with wait, the exit status in *exitCode), else the system error number.
int RunProgram(std::string_view program, const std::vector<std::string>& args, std::string_view folder, bool wait,
               const std::function<void()>& whileWaiting = {}, int* exitCode = nullptr);

// Opens a document with the desktop's program for it, or an address
// ("http://...", "mailto:...") in the desktop's browser or mail program.
// True when the desktop accepted it.
bool OpenDocument(std::string_view fileName);
bool OpenUrl(std::string_view url);
// Tests replace the desktop: the handler gets the CP932 path or the address
// and whether it is an address. An empty handler restores the desktop.
void SetDesktopOpenHandler(std::function<bool(const std::string& target, bool isUrl)> handler);

// Milliseconds since an arbitrary start, wrapping at 2^32 as the Windows
// GetTickCount does, so elapsed times are taken as unsigned differences.
uint32_t GetTickCount();
uint64_t GetTickCount64();
// Tests replace the clock; an empty function restores the system one.
void SetTickCountSource(std::function<uint64_t()> source);
