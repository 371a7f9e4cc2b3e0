#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TStream;
class TStringList;

// File, shell and CP932 text helpers, and the two text forms inside the
// program's binary files: the stream string [Int32 n][n bytes] and the
// string list with objects [Int32 S][S bytes of "value BS escaped-text CR LF"].

// Opens the file with the desktop's program for it.
bool ShellOpen(std::string_view FileName);
// Starts FileName with Params split into arguments (quotes group; never a
// shell), in Folder; with Wait until it ends, calling WhileWaiting between
// polls. 0 on success, else the system error number.
int ShellRun(void* Owner, std::string_view FileName, std::string_view Params, std::string_view Folder, bool Wait,
             void (*WhileWaiting)() = nullptr);
// Mode 0 and 1: to the trash (1 asks first); 2 and others: for good (others
// ask first). True when the path existed.
bool DeleteToRecycleBin(std::string_view Path, int Mode, void* Owner);
bool MoveFileOrFolder(std::string_view Source, std::string_view Target);
std::string GetTempDir();  // with its trailing separator

void SwapMem(void* A, void* B, size_t Count);
void SwapPointer(int32_t& A, int32_t& B);
void SwapDouble(double& A, double& B);
inline double IfThenVariant(bool Flag, double A, double B) { return Flag ? A : B; }

// Appends the path separator unless the last character is one (a trail
// byte that looks like a separator does not count). "" stays "".
std::string AddTrailingBackslash(std::string_view Path);
std::string ToFullWidth(std::string_view Text);
std::string LeftStr(std::string_view S, int N);
std::string RightStr(std::string_view S, int N);
int MbcsLength(std::string_view S);
int MbcsPos(std::string_view Sub, std::string_view S);
std::string RepeatString(std::string_view S, int N);
void SplitByChars(std::string_view Text, std::string_view Delims, TStringList& List);

void WriteStreamString(TStream& Stream, std::string_view S);
// EReadError when the stream ends inside the string.
std::string ReadStreamString(TStream& Stream);
void WriteStringsWithObjects(const TStringList& Strings, TStream& Stream);
// EReadError when the block is shorter than its size; EConvertError
// "'%s' は整数ではありません" for a malformed object value.
void ReadStringsWithObjects(TStringList& Strings, TStream& Stream);
