// Stand-in until the catalogue's tables are written: the system messages
// and empty texts.  Replaced by the real catalogue.
#include <cstring>
#include "catalogue.h"

namespace {
// Writable arrays, because system_message hands out a plain char pointer into them. Rows without
// an initialiser are zero-filled and read as empty strings, and a message must fit 120 bytes with
// its NUL.
char sys[SYSTEM_ROWS][120] = {
    "Sandmere",
    "Error: Couldn't save highscores.",
    "Window creation failed!",
    "",
    "Sound resources initialisation failed! Error #***.",
    "DirectDraw initialisation failed! Make sure you've got DirectX drivers installed. Error #***.",
    "Gfx resources initialisation failed! Error #***.",
    "DirectDraw offscreen surfaces creation failed! Error #***.",
    "Program parts initialisation failed! Error #***.",
};
// Static storage starts zeroed, so each row is an empty string until somebody writes to it.
char empty[64][4];
// The mask keeps the index within the 64 rows: 70 gives row 6 and -1 gives row 63. The accessors
// below share this storage, so dialog_text(5) and menu_text(5) return the same four bytes.
char *blank(int row) { return empty[row & 63]; }
} // namespace

CatalogueLayout catalogue_layout[LANGUAGES];
int32_t current_language() { return LANG_ENGLISH; }
// Entry 0 is returned whatever the language, and it stays zeroed because catalogue_init does
// nothing here.
const CatalogueLayout &layout() { return catalogue_layout[0]; }
void catalogue_init() {}
char *dialog_text(int row) { return blank(row); }
char *menu_text(int row) { return blank(row); }
char *menu_text_in(int row, int32_t) { return blank(row); }
char *screen_text(int row) { return blank(row); }
char *screen_text_in(int row, int32_t) { return blank(row); }
char *editor_text(int row) { return blank(row); }
char *editor_text_in(int row, int32_t) { return blank(row); }
char *caption_text(int row) { return blank(row); }
char *help_page(int row) { return blank(row); }
char *help_page_in(int row, int32_t) { return blank(row); }
// A number outside the table yields the shared blank row 0 instead of reading past sys.
char *system_message(int n) { return n >= 0 && n < SYSTEM_ROWS ? sys[n] : blank(0); }
int32_t confirm_key() { return 'Y'; }
int32_t editor_key(int) { return 0; }
// These six share their signatures with the functions in placeholders.cpp, so one program can link
// only one of the two sets. An index of 0 is also what the searches there return when they find
// nothing.
int32_t placeholder_index(const char *) { return 0; }
int32_t lone_star_index(const char *) { return 0; }
int32_t double_star_index(const char *) { return 0; }
void crlf_at_signs(char *) {}
void write_level_number(char *, int) {}
void write_roman(char *, int) {}
