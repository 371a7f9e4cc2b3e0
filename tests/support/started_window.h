#pragma once

// The main window as the program starts it, shown, with its services
// installed for as long as the window lives.

#include <QApplication>

#include "editor/ui/plan_editor_window.h"
#include "startup/ui/program_services.h"

struct TStartedWindow {
    TProgramServices Services;
    TPF900 Window{Services.Handlers()};
    TStartedWindow() {
        Services.InstallWindowServices(Window);
        Window.resize(1280, 900);
        Window.show();
        QApplication::processEvents();
    }
    ~TStartedWindow() { Services.RemoveWindowServices(); }
    TStartedWindow(const TStartedWindow&) = delete;
    TStartedWindow& operator=(const TStartedWindow&) = delete;
};
