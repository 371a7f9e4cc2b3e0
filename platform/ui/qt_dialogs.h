#pragma once

#include "platform/dialogs.h"

// The program's dialog service: QMessageBox with Japanese button captions.
class TQtDialogs : public TDialogService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    bool Query(std::string_view caption, std::string_view prompt, std::string& value) override;
};

// Installs a TQtDialogs that lives as long as the program.
void InstallQtDialogs();
