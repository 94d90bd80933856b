// Removes an installed Sandmere: asks first, in the player's language, then
// deletes the game's files from the folder it is started in and the
// launchers of this installation.  It keeps itself, the program folder, the
// menu folder and the settings, and ends with 0 whatever happened.
#include <SDL.h>
#include <string>
#include <unistd.h>
#include "uninstall.h"

namespace {

// The installed files of the program folder, in the order they go.
constexpr const char *program_files[] = {"sandmere", "Troubleshooting.txt", "Highscores.sdm"};
constexpr const char *game_entry = "Sandmere.desktop";

// Each deletion is tried once; a file already gone or one we may not delete
// does not stop the rest.
void remove_file(const std::string &path) { unlink(path.c_str()); }

} // namespace

void uninstall_remove_all()
{
    for (const char *f : program_files)
        remove_file(f);
    uninstall_remove_launchers(game_entry);
}

int main(int, char **)
{
    uninstall_texts_init();
    un.language = uninstall_read_language(uninstall_settings_path());
    if (uninstall_ask()) {
        uninstall_remove_all();
        uninstall_tell();
    }
    SDL_Quit();
    return 0;
}
