// The message catalogue: every text the player sees, in four languages.
// Texts are writable buffers exactly as long as the text: screens write
// digits, numerals, codes and names into their placeholders in place.
#pragma once
#include <cstdint>

enum Language : int32_t {
    LANG_ENGLISH = 0,
    LANG_SPANISH = 1,
    LANG_GERMAN = 2,
    LANG_FRENCH = 3,
};
constexpr int LANGUAGES = 4;

// Row counts of the tables (rows not used by any screen may be empty).
constexpr int DIALOG_ROWS = 14;
constexpr int MENU_ROWS = 34;
constexpr int SCREEN_ROWS = 40;
constexpr int EDITOR_ROWS = 29;
constexpr int CAPTION_ROWS = 17;
constexpr int HELP_ROWS = 12;
constexpr int SYSTEM_ROWS = 9;
constexpr int EDITOR_KEYS = 10;

// Values measured from the texts at start-up, per language.
struct CatalogueLayout {
    int32_t below_number_pos;
    int32_t play_number_pos;
    int32_t relay_icons_x;
    int32_t battle_icon1_x;
    int32_t battle_icon2_x;
    int32_t button_icon_x;
    int32_t code_pos;
    int32_t save_name_pos;
    int32_t curse_icon_x;
    int32_t player_number_pos;
    int32_t level_number_pos;
    int32_t dynasty_pos;
    int32_t bonus_player_pos[10]; // tally steps 0..9
    int32_t bonus_digits_pos[10];
};

extern CatalogueLayout catalogue_layout[LANGUAGES];

// The language every text below is given in (English until set; a value
// outside 0..3 is English).  settings_apply_language is the one place the
// game changes it, together with the setting and the dialog layer.
void catalogue_set_language(int32_t language);
int32_t current_language();
// The current language's layout.
const CatalogueLayout &layout();

void catalogue_init();
char *dialog_text(int row);
char *menu_text(int row);
char *menu_text_in(int row, int32_t language);
char *screen_text(int row);
char *screen_text_in(int row, int32_t language);
char *editor_text(int row);
char *editor_text_in(int row, int32_t language);
char *caption_text(int row);
char *help_page(int row);
char *help_page_in(int row, int32_t language);
char *system_message(int n);
int32_t confirm_key();
int32_t editor_key(int row);

int32_t placeholder_index(const char *text);
int32_t lone_star_index(const char *text);
int32_t double_star_index(const char *text);
void crlf_at_signs(char *text);

// Placeholder filling conventions.
// A level number into a two-character field: "7@" or "12".
void write_level_number(char *field, int n);
// A dynasty number 1..7 into a three-character field: "I@@" .. "VII".
void write_roman(char *field, int n);
