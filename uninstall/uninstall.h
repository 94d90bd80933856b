// The uninstaller: a program of its own that removes an installed Sandmere.
// It links nothing of the game; what the two share is the settings file's
// "Language" value and the names of the installed files and launchers.
#pragma once
#include <string>

constexpr int UNINSTALL_LANGUAGES = 4; // English, Spanish, German, French

struct UninstallTexts {
    const char *title;
    const char *question;
    const char *goodbye;
    const char *yes;
    const char *no;
    const char *yes_letters;     // first letters the terminal takes as yes
    const char *uninstall_entry; // the uninstall launcher's name in this language
};

struct Uninstall {
    int language; // 0..3
    UninstallTexts texts[UNINSTALL_LANGUAGES];
};

extern Uninstall un;

void uninstall_texts_init();
const UninstallTexts &uninstall_text();

// Reads `name` in the folder `dir_fd` (AT_FDCWD for a path) whole when it
// is a regular file of at most `limit` bytes; anything else (a folder, a
// pipe, a device, a larger file, with `follow` false a link) reads as
// nothing, without blocking.
bool uninstall_read_file(int dir_fd, const char *name, bool follow, size_t limit, std::string *out);

// The settings file and the stored language; empty or 0 when it cannot be
// found.
std::string uninstall_settings_path();
int uninstall_read_language(const std::string &settings_path);

// A folder of launchers: `base`, a folder the player's environment names
// (HOME, XDG_DATA_HOME), taken as it is, and the folders `below` it, which
// are entered without following a link.  An empty base: no such folder.
struct UninstallFolder {
    std::string base;
    std::string below;
};
UninstallFolder uninstall_desktop_folder();
UninstallFolder uninstall_menu_folder();

// The two questions to the player: true only for an explicit yes.
bool uninstall_ask();
void uninstall_tell();

// Deletes the game's launcher `game_entry` on the desktop and in the menu
// folder, and the uninstall entries of every language, where they are ours.
void uninstall_remove_launchers(const char *game_entry);
void uninstall_remove_all();
