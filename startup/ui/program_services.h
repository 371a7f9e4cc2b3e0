#pragma once

// The program's start-up: every install the program needs, in order, and
// their removal in reverse. main() and the whole-program test run the same
// code; each seam notes itself as installed (platform/service_seams.h), and
// the seams left empty on purpose are named here with their reason.

#include <memory>

class TCommandHandlerTable;
class TPF900;

class TProgramServices {
public:
    // Masters, folders, engines, calculation phases, report kinds and the
    // command families: everything that needs no main window.
    TProgramServices();
    ~TProgramServices();
    TProgramServices(const TProgramServices&) = delete;
    TProgramServices& operator=(const TProgramServices&) = delete;

    // The command families, for the main window.
    TCommandHandlerTable& Handlers();
    // The dialogs above the editor and the services that borrow the main
    // window (progress windows, report figures); once per window, before it
    // shows. RemoveWindowServices runs before the window goes.
    void InstallWindowServices(TPF900& Window);
    void RemoveWindowServices();

private:
    struct TState;
    std::unique_ptr<TState> f;
};
