#pragma once

// The report window as a designer opens it after a calculation, and its
// pages written to a PDF that pdfinfo reads back whole.

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "platform/scripted_dialogs_testing.h"
#include "report/tests/report_pdf_text.h"
#include "report/ui/report_window.h"
#include "tests/support/test_results.h"

inline std::unique_ptr<TFKOZ10> ShowReportWindow(int Mode) {
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), Mode);
    w->show();
    QApplication::processEvents();
    return w;
}

// Writes the window's pages to Pdf; fails with the window's message when
// nothing is written, or when the file holds another number of pages.
inline ::testing::AssertionResult WritesEveryPage(TFKOZ10& W, const std::string& Pdf) {
    if (!W.WritePdf(Pdf)) return ::testing::AssertionFailure() << ScriptedDialogs().LastText();
    const int pages = PdfPages(Pdf), expected = W.State().Kijun.Paper.PageCount;
    if (pages != expected)
        return ::testing::AssertionFailure() << "the PDF has " << pages << " pages, the window " << expected;
    return ::testing::AssertionSuccess();
}
