#pragma once

#include <QString>

#include "platform/dialogs.h"

// The program's dialog service: QMessageBox with Japanese button captions.
class TQtDialogs : public TDialogService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) override;
    bool QueryFileName(std::string_view Caption, std::string_view Filter, std::string_view InitialDir,
                       std::string& FileName) override;
};

// A filter of "説明|*.a;*.b|..." pairs in Qt's "説明 (*.a *.b);;..." form.
QString QtFileFilter(std::string_view Filter);

// Installs a TQtDialogs that lives as long as the program.
void InstallQtDialogs();
// Loads Qt's Japanese translations (Debian's qt6-translations-l10n) into the
// application, so Qt's file dialogs and standard buttons show Japanese;
// false when they are not installed. InstallQtDialogs calls it once.
bool LoadQtJapanese();
