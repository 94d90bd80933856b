// The texts laid over the board in each play mode: banners, questions, the
// level banner, the player hand-over and the bonus count.
#include <cstring>
#include "../levels/level_codes.h"
#include "../state/game.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "display.h"
#include "screen.h"
#include "screen_internal.h"
#include "sheets.h"
#include "text.h"

namespace {

// ScreenText rows.
enum {
    // These values are passed to screen_text as row numbers, so they must follow the order of the
    // catalogue. The rows for the tally are in tally_rows.
    TEXT_DEADLOCKED = 0,
    TEXT_PAUSED = 1,
    TEXT_TIME_OUT = 2,
    TEXT_RETURN_TO_EDITOR = 3,
    TEXT_END_GAME = 4,
    TEXT_RESTART = 5,
    TEXT_CAST_CURSE = 6,
    TEXT_ATTRACT_1 = 7,
    TEXT_ATTRACT_2 = 8,
    TEXT_PLAYER = 11,
    TEXT_GAME_OVER = 12,
    TEXT_LEVEL = 13,
    TEXT_EDITOR_LEVEL = 14,
    TEXT_EXTERNAL_LEVEL = 15,
    TEXT_SOLITAIRE = 16,
    TEXT_LEVEL_COMPLETED = 17,
};
// The grade is added to this, giving rows 26 to 29.
constexpr int MENU_GRADE_FIRST = 26; // MenuText rows of the solitaire grades

constexpr int PLAY_W = 768;

// The play area starts at x 16: a text 200 pixels wide begins at (768 - 200) / 2 + 16 = 300.
int centred_big(const char *text) { return (PLAY_W - big_text_width(text)) / 2 + 16; }

// Left edge and width of a player's head in the panel sheet, indexed by player 0 to 3.
struct Head {
    int sx, w;
};
const Head heads[4] = {{0, 38}, {38, 42}, {81, 42}, {124, 44}};

// "   PLAYER *" with the current player's number written in.
char *player_text()
{
    char *t = screen_text(TEXT_PLAYER);
    // The mask keeps the digit between 1 and 4 whatever the player index holds.
    screen_put_char(t, layout().player_number_pos, char('1' + (game.current_player & 3)));
    return t;
}

bool draw_head(const char *text, int y)
{
    const Head &h = heads[game.current_player & 3];
    // Puts the head's right edge 30 pixels into the centred text, whatever its width. A text 300
    // wide starts at 250; head 0, 38 wide, goes to 242 and ends at 280. The leading blanks of the
    // line leave room for it.
    int x = (PLAY_W - big_text_width(text)) / 2 - h.w + 46;
    return blit_keyed(x, y, h.w, 58, display.panel_sheet, h.sx, 48);
}

const char *level_first_line()
{
    switch (game.kind) {
    case GAME_EDITOR_TEST:
        return screen_text(TEXT_EDITOR_LEVEL);
    case GAME_EXTERNAL:
        return screen_text(TEXT_EXTERNAL_LEVEL);
    case GAME_SOLITAIRE:
        return screen_text(TEXT_SOLITAIRE);
    default: {
        char *t = screen_text(TEXT_LEVEL);
        int pos = layout().level_number_pos;
        // Written only if two characters remain in the row from pos on; otherwise the line is
        // shown unchanged.
        if (pos >= 0 && size_t(pos) + 2 <= std::strlen(t))
            write_level_number(t + pos, game.level_number);
        return t;
    }
    }
}

// The tally's line for each step, as ScreenText rows.
const int tally_rows[10] = {37, 18, 19, 20, 21, 22, 23, 24, 25, 26};
// At this step the line carries the level code in place of an amount.
constexpr int TALLY_CODE_STEP = 6;

// The amount right-aligned in six places, blanks invisible, so that it is
// centred with the line and 0 shows nothing.
void write_amount(char *field, int value)
{
    // Fills from the ones leftwards: 1250 becomes "@@1250". Digits beyond the sixth are dropped,
    // and a negative value gives six blanks like 0.
    for (int i = 5; i >= 0; --i) {
        if (value > 0) {
            field[i] = char('0' + value % 10);
            value /= 10;
        } else {
            field[i] = '@';
        }
    }
}

} // namespace

void screen_put_char(char *text, int pos, char ch)
{
    // A position equal to the length is refused as well, since it would overwrite the closing
    // zero.
    if (text && pos >= 0 && size_t(pos) < std::strlen(text))
        text[pos] = ch;
}

bool draw_banner(const char *text) { return draw_big_text(centred_big(text), 259, text); }

bool draw_two_lines(const char *a, const char *b)
{
    return draw_big_text(centred_big(a), 231, a) && draw_big_text(centred_big(b), 288, b);
}

bool draw_question(const char *text) { return draw_two_lines(text, "[     ]"); }

// The text goes first and the head over it. Both lines are fetched before drawing, so the two
// screen_text pointers must be valid together.
bool draw_player_banner(bool two_lines)
{
    const char *t = player_text();
    if (two_lines)
        return draw_two_lines(t, screen_text(TEXT_GAME_OVER)) && draw_head(t, 222);
    return draw_banner(t) && draw_head(t, 251);
}

void level_intro_second_line(char *out, size_t size)
{
    // Without room for even the closing zero, nothing is written.
    if (!out || size == 0)
        return;
    const char *src = game.record.title;
    // The length is bounded by the field, so a title that fills it without a closing zero is still
    // read correctly.
    size_t n = strnlen(game.record.title, sizeof game.record.title);
    if (game.kind == GAME_SOLITAIRE) {
        src = menu_text(MENU_GRADE_FIRST + (game.solitaire_grade & 3));
        n = std::strlen(src);
        size_t skip = 0;
        // Up to four leading '$' of a grade's row are left out of the banner.
        while (skip < 4 && skip < n && src[skip] == '$')
            ++skip;
        src += skip;
        n -= skip;
    }
    if (n > size - 1)
        n = size - 1;
    std::memcpy(out, src, n);
    out[n] = 0;
    // Drops one character at a time until the line is narrower than 768 pixels. At worst the text
    // ends up empty, which also ends the loop.
    while (n > 0 && big_text_width(out) >= PLAY_W)
        out[--n] = 0;
}

bool draw_level_intro()
{
    const char *first = level_first_line();
    char second[64]; // a copy: the play record is only read here
    level_intro_second_line(second, sizeof second);
    return draw_two_lines(first, second);
}

bool draw_tally()
{
    // The step indexes tally_rows and the layout tables, so a value outside 0 to 9 falls back to
    // 0.
    int step = game.tally_step >= 0 && game.tally_step <= 9 ? game.tally_step : 0;
    char *line = screen_text(tally_rows[step]);
    const CatalogueLayout &lay = layout();
    int len = int(std::strlen(line));
    // A position of 0 or less means that the line has no place for a player number.
    if (lay.bonus_player_pos[step] > 0)
        screen_put_char(line, lay.bonus_player_pos[step], char('1' + (game.current_player & 3)));
    int digits = lay.bonus_digits_pos[step];
    // Both the code and the amount need six places, so a shorter row is left as it is.
    if (digits > 0 && digits + 6 <= len) {
        if (step == TALLY_CODE_STEP)
            level_code_shown(game.level_number - 1, line + digits);
        else
            write_amount(line + digits, game.tally_amount);
    }
    const char *title = screen_text(TEXT_LEVEL_COMPLETED);
    // The line is measured only now, after its placeholders are filled, so that the finished text
    // is what gets centred.
    return draw_big_text(centred_big(title), 240, title) &&
           draw_small_text((PLAY_W - small_text_width(line)) / 2 + 16, 297, line);
}

// Runs after the board and the status panel. A false result stops the rest of the frame, so a mode
// with nothing to show must return true.
bool screen_draw_mode_overlay()
{
    switch (screen_mode) {
    case MODE_LEVEL_COMPLETE:
        return draw_tally();
    case MODE_DEADLOCKED:
        // While the text is switched off this still succeeds, leaving the board in plain view.
        return !game.deadlock_text_visible || draw_banner(screen_text(TEXT_DEADLOCKED));
    case MODE_TIME_OUT:
        return draw_banner(screen_text(TEXT_TIME_OUT));
    case MODE_LEVEL_INTRO:
        return draw_level_intro();
    case MODE_GAME_OVER:
        // In a relay game the banner also names the player whose game is over.
        if (game.player_mode == PLAY_RELAY && game.players_in_game >= 1)
            return draw_player_banner(true);
        return draw_banner(screen_text(TEXT_GAME_OVER));
    case MODE_PAUSED:
        return draw_banner(screen_text(TEXT_PAUSED));
    case MODE_CONFIRM_END:
        return draw_question(screen_text(game.kind == GAME_EDITOR_TEST ? TEXT_RETURN_TO_EDITOR : TEXT_END_GAME));
    case MODE_CURSE_NOTICE: {
        const char *t = screen_text(TEXT_CAST_CURSE);
        // The icon's offset is counted from the start of the centred text, so it moves along when
        // the text's width changes. It is drawn after the text and lies over it.
        int x = (PLAY_W - big_text_width(t)) / 2 + layout().curse_icon_x + 16;
        return draw_banner(t) && blit_keyed(x, 263, 31, 34, display.panel_sheet, 543, 71);
    }
    case MODE_ATTRACT:
        return draw_two_lines(screen_text(TEXT_ATTRACT_1), screen_text(TEXT_ATTRACT_2));
    case MODE_NEXT_PLAYER:
        return draw_player_banner(false);
    case MODE_CONFIRM_RESTART:
        return draw_question(screen_text(TEXT_RESTART));
    default:
        return true;
    }
}
