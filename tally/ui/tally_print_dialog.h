#pragma once

#include <functional>

class QWidget;

// The print dialog of the tally sheets: the printer (or a PDF file, which
// becomes the program printer's file name) and the pages, all, From..To or
// the page shown. False when cancelled.
bool AskTallyPrint(QWidget* Parent, int PageCount, int CurrentPage, int& From, int& To);

// After a print: a PDF written into the project folder is put into its work
// copy too, so that a close without saving keeps it (a warning when it
// could not be).
void KeepTallyPdf();

