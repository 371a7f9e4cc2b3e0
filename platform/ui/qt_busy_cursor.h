#pragma once

// Shows the busy cursor of the platform layer as the application's wait
// cursor over every window.
void InstallQtBusyCursor();
