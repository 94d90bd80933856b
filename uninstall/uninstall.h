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

// Folders and the stored language; each empty or 0 when it cannot be found.
std::string uninstall_settings_path();
int uninstall_read_language(const std::string &settings_path);
std::string uninstall_desktop_dir();
std::string uninstall_menu_dir();

// The two questions to the player: true only for an explicit yes.
bool uninstall_ask();
void uninstall_tell();

void uninstall_remove_all();
