#pragma once

#include <functional>

class QWidget;

// The print dialog of the tally sheets: the printer (or a PDF file, which
// becomes the program printer's file name) and the pages, all, From..To or
// the page shown. False when cancelled.
bool AskTallyPrint(QWidget* Parent, int PageCount, int CurrentPage, int& From, int& To);

// Replaces the dialog by an answer (nullptr shows it again).
void SetTallyPrintAnswer(std::function<bool(int PageCount, int CurrentPage, int& From, int& To)> Answer);
