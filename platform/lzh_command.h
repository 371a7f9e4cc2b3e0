#pragma once

#include <cstdint>
#include <string>

#include "platform/lzh_archive.h"

// The archiver-command entry in the manner of the common archiver
// libraries: one command line per call, the owner window (no dialogs are
// shown, so it is only accepted) and the caller's output buffer, which gets
// the archiver's text cut to outputSize - 1 bytes on a character boundary
// and always ends with a NUL.
//
// Command line: command, switches, archive, then for "x" an optional
// destination folder (ending in '/') and for "a"/"u" an optional base folder
// (ending in '/') and the files or folders to pack, relative to the base
// folder or the current folder. Blanks separate the words; a word in double
// quotes may hold blanks and is never a switch.
//   x   extract every entry with its path ("*" or "*.*" may follow)
//   a   pack (folders recursively with paths), replacing entries of the same name
//   u   like a, but an entry is replaced only by a newer file
//   l   list the entry names, one a line
// Switches -r, -x, -m, -n and -jf with a digit are accepted; -x0 and -r0,
// which would drop the folder paths, are refused.
//
// Returns cLzhOk or an error code of lzh_error.h; the output then holds the
// Japanese message.
int Unlha(void* ownerWindow, const std::string& commandLine, char* output, uint32_t outputSize);
