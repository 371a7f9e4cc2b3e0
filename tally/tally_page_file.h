#pragma once

// The tally page file Syukei.Dat in the temporary root: the drawing items
// (lines, rectangles, texts in page coordinates, hundredths of a
// millimetre, Y upward) of every page of a composed sheet. One writer and
// reader state exists; only one composition can be open at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_field.h"
#include "platform/types.h"
#include "tally/tally_layout.h"

constexpr int cTallyPageItems = 2000;
constexpr int cTallyPageHeadBytes = 35;
constexpr int cTallyItemBytes = 135;
constexpr int cTallyPageFileHead = 64;

enum TTallyItemKind : Byte { tikLine = 0, tikRect = 1, tikText = 7 };

#pragma pack(push, 1)
struct TallyPageItem {
    Byte Reserved = 0;
    Byte Kind = 0;
    Byte Style = 0;
    Byte HAlign = 0;  // 1 starts at the anchor, 0 centred, 255 ends at it
    Byte VAlign = 0;  // 1 lower edge at the anchor, 0 centred, 255 upper edge
    double Height = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Byte Zero[24] = {};
    TText<65> Text;
};
#pragma pack(pop)
static_assert(sizeof(TallyPageItem) == cTallyItemBytes);
static_assert(offsetof(TallyPageItem, X1) == 13);
static_assert(offsetof(TallyPageItem, Text) == 69);

// The 26 bytes at the start of the file.
std::string TallyPageMagic();
// gTmpPath + "Syukei.Dat".
std::string TallyPageFilePath();

// The state's page settings: the composer fills them before opening, the
// reader overwrites them from the file.
TallyPageSettings& TallyPageSettingsRecord();

void OpenTallyPageFile();
void AddTallyItem(const TallyPageItem& Item);
void FlushTallyPage();
void CloseTallyPageFile();
bool TallyPageFileOpen();
int CurrentPageNumber();
// The name of the page being written (empty: its number and "枚目").
void SetCurrentPageName(std::string_view Name);

void MakeLineItem(Byte Style, double X1, double Y1, double X2, double Y2);
void MakeRectItem(Byte Style, double X1, double Y1, double X2, double Y2);
void MakeTextItem(Byte HAlign, Byte VAlign, std::string_view Text, double X, double Y, double Height);

// Loads page N (from 1) into the item buffer. A missing file, another
// magic or a page beyond the count loads no item. A count that does not fit
// the file (above 2000 items or past its end) loads none and reports the
// file as damaged through TallyPageDamaged.
void LoadTallyPage(int N);
bool TallyPageDamaged();
int TallyPageCount();      // the file's page count after LoadTallyPage
int TallyPageItemCount();  // items of the loaded page
const TallyPageItem& TallyPageItemAt(int Index);
std::string TallyLoadedPageName();
// Clears the buffer and the counters (the preview does it on creation).
void ResetTallyPageState();

// Page names of the file in page order; empty for a missing file or another
// magic. A matching file of 0 pages is deleted.
std::vector<std::string> ReadTallyPageNames();
