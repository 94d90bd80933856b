// The message catalogue: the constant tables of the four languages are
// copied once into one writable arena, and the accessors hand out pointers
// into it.  Screens write digits, numerals, codes and names into those
// buffers in place, so every text gets a buffer of its own.
#include "catalogue.h"
#include <cstring>
#include "catalogue_tables.h"
#include "lang_english.h"
#include "lang_french.h"
#include "lang_german.h"
#include "lang_spanish.h"
#include "text_metrics.h"

namespace {

constexpr const LanguageTexts *languages[LANGUAGES] = {&english_texts, &spanish_texts, &german_texts, &french_texts};

// Not translated: the window's name and the start-up errors.
constexpr std::string_view system_texts[SYSTEM_ROWS] = {
    "Sandmere",
    "Error: Couldn't save highscores.",
    "Window creation failed!",
    "",
    "Sound resources initialisation failed! Error #***.",
    "", // 5 and 7, the display's, follow the language (below)
    "Gfx resources initialisation failed! Error #***.",
    "",
    "Program parts initialisation failed! Error #***.",
};

// The display's two start-up errors say what failed and what to look at on
// this system: a graphical display and its graphics drivers.  The player
// may not read English, and the language is known by then.
constexpr int DISPLAY_ERRORS = 2; // system messages 5 and 7
// clang-format off
constexpr std::string_view display_error_texts[LANGUAGES][DISPLAY_ERRORS] = {
    {"Cannot open the display! Make sure a graphical display is running and its graphics drivers are "
     "installed. Error #***.",
     "Cannot create the display's picture buffers! Make sure a graphical display is running and its "
     "graphics drivers are installed. Error #***."},
    {"\xA1No se puede abrir la pantalla! Aseg\xFArate de que hay una pantalla gr\xE1" "fica en marcha y de "
     "que los controladores gr\xE1" "ficos est\xE1n instalados. Error #***.",
     "\xA1No se pueden crear los b\xFA" "feres de imagen de la pantalla! Aseg\xFArate de que hay una pantalla "
     "gr\xE1" "fica en marcha y de que los controladores gr\xE1" "ficos est\xE1n instalados. Error #***."},
    {"Die Anzeige kann nicht ge\xF6" "ffnet werden! Pr\xFC" "fe, ob eine grafische Anzeige l\xE4uft und die "
     "Grafiktreiber installiert sind. Error #***.",
     "Die Bildpuffer der Anzeige k\xF6nnen nicht angelegt werden! Pr\xFC" "fe, ob eine grafische Anzeige "
     "l\xE4uft und die Grafiktreiber installiert sind. Error #***."},
    {"Impossible d'ouvrir l'affichage ! V\xE9rifiez qu'un affichage graphique est lanc\xE9 et que les "
     "pilotes graphiques sont install\xE9s. Error #***.",
     "Impossible de cr\xE9" "er les tampons d'image de l'affichage ! V\xE9rifiez qu'un affichage graphique "
     "est lanc\xE9 et que les pilotes graphiques sont install\xE9s. Error #***."},
};
// clang-format on

template <size_t N>
constexpr size_t texts_size(const std::string_view (&rows)[N])
{
    size_t n = 0;
    for (const std::string_view &s : rows)
        n += s.size() + 1;
    return n;
}

constexpr size_t language_size(const LanguageTexts &t)
{
    return texts_size(t.dialog) + texts_size(t.menu) + texts_size(t.screen) + texts_size(t.editor) +
           texts_size(t.caption) + texts_size(t.help);
}

constexpr size_t arena_size()
{
    size_t n = texts_size(system_texts);
    for (const LanguageTexts *t : languages)
        n += language_size(*t);
    for (const auto &rows : display_error_texts)
        n += texts_size(rows);
    return n;
}

struct Catalogue {
    char arena[arena_size()];
    size_t used;
    char *dialog[LANGUAGES][DIALOG_ROWS];
    char *menu[LANGUAGES][MENU_ROWS];
    char *screen[LANGUAGES][SCREEN_ROWS];
    char *editor[LANGUAGES][EDITOR_ROWS];
    char *caption[LANGUAGES][CAPTION_ROWS];
    char *help[LANGUAGES][HELP_ROWS];
    char *system[SYSTEM_ROWS];
    char *display_error[LANGUAGES][DISPLAY_ERRORS];
};

Catalogue cat;

char *copy_text(std::string_view s)
{
    char *p = cat.arena + cat.used;
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = '\0';
    cat.used += s.size() + 1;
    return p;
}

template <size_t N>
void copy_rows(char *(&out)[N], const std::string_view (&rows)[N])
{
    for (size_t i = 0; i < N; ++i)
        out[i] = copy_text(rows[i]);
}

// The first `$` at or after `from`, looking at no more than 30 characters;
// an index above 28 (or none) counts as 0.
int32_t battle_gap(const char *text, int32_t from)
{
    for (int32_t i = from; i < from + 30 && text[i]; ++i)
        if (text[i] == '$')
            return i > 28 ? 0 : i;
    return 0;
}

// Rows of the tally lines, in the order of the tally steps 0..9.
constexpr int bonus_rows[10] = {37, 18, 19, 20, 21, 22, 23, 24, 25, 26};

void compute_layout(int32_t lang)
{
    CatalogueLayout &l = catalogue_layout[lang];
    const char *battle = menu_text_in(11, lang);
    const char *relay = menu_text_in(12, lang);
    const char *button = menu_text_in(17, lang);
    const char *curse = screen_text_in(6, lang);
    l.below_number_pos = placeholder_index(menu_text_in(16, lang));
    l.play_number_pos = placeholder_index(menu_text_in(18, lang));
    l.relay_icons_x = small_text_width_n(relay, placeholder_index(relay));
    int32_t first = battle_gap(battle, 0);
    int32_t second = battle_gap(battle, first + 2);
    l.battle_icon1_x = small_text_width_n(battle, first);
    l.battle_icon2_x = small_text_width_n(battle, second);
    l.button_icon_x = small_text_width_n(button, placeholder_index(button));
    l.code_pos = placeholder_index(cat.dialog[lang][1]);
    l.save_name_pos = placeholder_index(editor_text_in(9, lang));
    l.curse_icon_x = big_text_width_n(curse, placeholder_index(curse)) + 5;
    l.player_number_pos = placeholder_index(screen_text_in(11, lang));
    l.level_number_pos = placeholder_index(screen_text_in(13, lang));
    l.dynasty_pos = placeholder_index(screen_text_in(28, lang));
    for (int i = 0; i < 10; ++i) {
        const char *row = screen_text_in(bonus_rows[i], lang);
        l.bonus_player_pos[i] = lone_star_index(row);
        l.bonus_digits_pos[i] = double_star_index(row);
    }
}

} // namespace

CatalogueLayout catalogue_layout[LANGUAGES];

namespace {
int32_t language = LANG_ENGLISH;
}

void catalogue_set_language(int32_t l) { language = l >= 0 && l < LANGUAGES ? l : LANG_ENGLISH; }

int32_t current_language() { return language; }

const CatalogueLayout &layout() { return catalogue_layout[current_language()]; }

// Copies every table afresh (so a second call also undoes whatever was
// written into the buffers) and measures the layout of each language.
void catalogue_init()
{
    cat.used = 0;
    for (int l = 0; l < LANGUAGES; ++l) {
        const LanguageTexts &t = *languages[l];
        copy_rows(cat.dialog[l], t.dialog);
        copy_rows(cat.menu[l], t.menu);
        copy_rows(cat.screen[l], t.screen);
        copy_rows(cat.editor[l], t.editor);
        copy_rows(cat.caption[l], t.caption);
        copy_rows(cat.help[l], t.help);
        crlf_at_signs(cat.dialog[l][13]);
    }
    copy_rows(cat.system, system_texts);
    for (int l = 0; l < LANGUAGES; ++l)
        copy_rows(cat.display_error[l], display_error_texts[l]);
    for (int l = 0; l < LANGUAGES; ++l)
        compute_layout(l);
}

char *dialog_text(int row) { return cat.dialog[current_language()][row]; }
char *menu_text(int row) { return cat.menu[current_language()][row]; }
char *menu_text_in(int row, int32_t language) { return cat.menu[language][row]; }
char *screen_text(int row) { return cat.screen[current_language()][row]; }
char *screen_text_in(int row, int32_t language) { return cat.screen[language][row]; }
char *editor_text(int row) { return cat.editor[current_language()][row]; }
char *editor_text_in(int row, int32_t language) { return cat.editor[language][row]; }
char *caption_text(int row) { return cat.caption[current_language()][row]; }
char *help_page(int row) { return cat.help[current_language()][row]; }
char *help_page_in(int row, int32_t language) { return cat.help[language][row]; }
char *system_message(int n)
{
    if (n == 5 || n == 7)
        return cat.display_error[current_language()][n == 7];
    return cat.system[n];
}

int32_t confirm_key() { return languages[current_language()]->confirm_key; }

// Virtual-key codes of letters are their capitals.
int32_t editor_key(int row) { return languages[current_language()]->editor_keys[row]; }
