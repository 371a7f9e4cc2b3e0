#pragma once

#include "platform/dialogs.h"

// The program's dialog service: QMessageBox with Japanese button captions.
class TQtDialogs : public TDialogService {
public:
    TModalResult Show(const TMessageRequest& request) override;
    bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) override;
};

// Installs a TQtDialogs that lives as long as the program.
void InstallQtDialogs();
