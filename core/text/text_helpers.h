#pragma once

#include "core/paths/form_bounds.h"

#include <cstdint>
#include <string>
#include <string_view>

class TStringList;

// CP932 text routines of the general routine unit, folder copying and
// listing, starting a program and waiting, and the joint-condition reader.

std::string StrLeft(std::string_view S, int N);
std::string StrRight(std::string_view S, int N);
int StrLenMB(std::string_view S);
std::string CopyChars(std::string_view S, int From, int Count);
std::string StrLeftMB(std::string_view S, int N);
std::string StrLeftMB2(std::string_view S, int N);
std::string StrRightMB(std::string_view S, int N);
int StrPosMB(std::string_view Sub, std::string_view S);
std::string StrRepeat(std::string_view S, int N);
void SplitText(std::string_view S, std::string_view Separators, TStringList& List);
void SplitChars(std::string_view S, TStringList& List);
std::string RemoveLetters(std::string_view S);
std::string ToZenkaku(std::string_view S);
int32_t LetterIndex(char Ch);
char CharOffsetA(int32_t N);
int32_t FirstNonZeroByte(const uint8_t* Buffer, int32_t High, int32_t Default);
std::string ElevationWording(std::string_view S);
void ElevationWordingList(TStringList& Strings);

// CopyFolderTree is the platform's (platform/files.h): it never follows a
// link back into the tree it copies.
// Sub-folders of gMetalDir that hold a "MetalMaker.ini"; none when absent.
void ListMetalMakers(TStringList* Strings);
// Starts File with its parameters (never through a shell) and waits until it
// ends, calling WhileWaiting between checks.
void ShellExecuteAndWait(std::string_view File, std::string_view Folder, std::string_view Params,
                         void (*WhileWaiting)() = nullptr);

class TBitmap;
// Loads the bitmap when the file exists (button glyphs); whether it existed.
bool LoadBitmapIfExists(const std::string& FileName, TBitmap& Bitmap);
// The colour that drawing B in exclusive-or mode over A gives on the 32-bit
// RGB surfaces the program draws on.
int32_t DeviceXorColor(int32_t A, int32_t B);

// Moves a window back into a work area of the given size.
void KeepFormInWorkArea(TFormBounds& Form, int32_t WorkWidth, int32_t WorkHeight);

// Dovetail-on-beam (兜蟻) and mortar-head (茶臼) conditions from gIniSFile,
// section "仕口環境", in internal units.
struct TKabutoChausuConditions {
    double KabutoAmount, KabutoEave, ChausuAmount, ChausuEave;
};
TKabutoChausuConditions ReadKabutoChausuConditions();
