// Writes data/program/Master/MainMenu.dat, the command menu of the plan
// editor, from the operation table. Run after changing a caption, a menu
// object or the menu layout; commit the output with the change.
//
//   make_main_menu [output file]   (default: the shipped file of the source tree)

#include <cstdio>
#include <fstream>
#include <string>

#include "editor/operations/main_menu_layout.h"

int main(int argc, char** argv) {
    const std::string path =
        argc > 1 ? argv[1] : std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/MainMenu.dat";
    const std::string text = MainMenuText();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: %zu lines\n", path.c_str(), MainMenuLines().size());
    return 0;
}
