// The code-entry page: a level code or a level number typed into the
// field, and the highest level reached that the numbers may go up to.
#include "../platform/plat_keys.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "menu.h"

int32_t code_cursor = 1;

namespace {

constexpr int32_t FIELD_TEXT = 19;
constexpr int32_t CODE_CHARS = 6;
constexpr int32_t LAST_INDEX = CAMPAIGN_LEVELS - 1;

constexpr int32_t TITLE_SINGLE = 14, TITLE_FIRST = 15, TITLE_SECOND = 16;
constexpr int32_t PLAY_LEVEL_TEXT = 18;

constexpr int32_t PARSE_INVALID = -1;
constexpr int32_t PARSE_CODE = -2;

int32_t at_most_last(int32_t n) { return n < LAST_INDEX ? n : LAST_INDEX; }

bool digit(char c) { return c >= '0' && c <= '9'; }

// A typed level number: "7_" or "12_", never with a leading zero.
int32_t typed_number(const char *t)
{
    // "7_" gives '7' - '1' = index 6, and "12_" gives 10 * 1 + 2 - 1 = 11. The '_' must follow
    // directly, so "123_" is refused.
    if (t[0] < '1' || t[0] > '9')
        return PARSE_INVALID;
    if (t[1] == '_')
        return t[0] - '1';
    if (digit(t[1]) && t[2] == '_')
        return 10 * (t[0] - '0') + (t[1] - '0') - 1;
    return PARSE_INVALID;
}

void start_level(int32_t index)
{
    LastSetup &s = last_setup;
    // The level is stored in last_setup as well as started, so the stored set-up matches the game
    // being played.
    s.level = at_most_last(index);
    menu_leave_for_game();
    game_start_campaign(s.player_mode, s.players, s.level, s.controls);
}

} // namespace

char *code_field() { return menu_text(FIELD_TEXT); }

void code_entry_prepare()
{
    char *field = code_field();
    field[0] = '>';
    field[1] = '_';
    field[2] = '\0';
    code_cursor = 1;
    write_level_number(menu_text(PLAY_LEVEL_TEXT) + layout().play_number_pos, highest_level + 1);
    MenuPageDef &d = menu_pages[PAGE_CODE_ENTRY];
    // Index 0 means that just the first level is open, so the title needs no number written into
    // it.
    if (highest_level == 0) {
        d.rows[0] = 0;
        d.rows[1] = TITLE_SINGLE;
    } else {
        d.rows[0] = TITLE_FIRST;
        d.rows[1] = TITLE_SECOND;
        write_level_number(menu_text(TITLE_SECOND) + layout().below_number_pos, highest_level + 1);
    }
}

void code_entry_type(int vk)
{
    // The cursor ends at 7 after six characters; the '_' is then at field[7] and the zero at
    // field[8], so the field needs nine bytes.
    if (code_cursor > CODE_CHARS)
        return;
    char *field = code_field();
    // Virtual-key codes of digits and letters equal their ASCII digits and capitals, so the key
    // code serves as the character.
    field[code_cursor] = char(vk);
    ++code_cursor;
    field[code_cursor] = '_';
    field[code_cursor + 1] = '\0';
    sound_play(SOUND_CLICK);
}

void code_entry_erase()
{
    // Index 0 holds the '>', which must not be erased.
    if (code_cursor <= 1)
        return;
    char *field = code_field();
    --code_cursor;
    field[code_cursor] = '_';
    field[code_cursor + 1] = '\0';
    sound_play(SOUND_CLICK);
}

int32_t code_entry_parse(const char *text)
{
    // An empty field chooses the furthest level reached.
    if (text[0] == '_')
        return highest_level;
    int32_t k = level_code_match(text);
    // Code k opens level k + 1, held at the last level. This assignment can also lower
    // highest_level.
    if (k >= 0) {
        // An older code takes the player back to its level.
        highest_level = at_most_last(k + 1);
        return PARSE_CODE;
    }
    int32_t index = typed_number(text);
    return index >= 0 && index <= highest_level ? index : PARSE_INVALID;
}

void code_entry_submit()
{
    int32_t result = code_entry_parse(code_field() + 1);
    if (result == PARSE_INVALID) {
        sound_play(SOUND_TICK);
        code_entry_prepare();
        menu_goto_page(PAGE_CODE_ENTRY);
    } else if (result == PARSE_CODE) {
        sound_play(SOUND_QUESTION);
        // A code starts no game: the page is prepared again to show the new highest level.
        code_entry_prepare();
    } else {
        sound_play(SOUND_QUESTION);
        start_level(result);
    }
}
