// The high-score table: loading and saving its file, the viewing screen of
// the attract cycle and the entry of a new name after a single-player main
// game (the file's bytes: scores_file.cpp).
#include <cstring>
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../input/input.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "frontend.h"
#include "screens.h"

HighScoreTable high_scores;
ScoresScreen scores_screen;

namespace {

constexpr uint32_t SCORES_SHOW_MS = 8000, SPARKLE_MS = 100;

// The cursor is the index of the "_" in the name; ">" holds index 0, so it is at least 1 while
// typing.
bool typing() { return scores_screen.scores_state == SCORES_ENTERING && scores_screen.name_cursor >= 1; }
bool confirmed() { return scores_screen.scores_state == SCORES_ENTERING && scores_screen.name_cursor < 1; }
char *edit_name() { return high_scores.names[scores_screen.edit_row]; }

// The timers are killed before menu_enter because the menu starts TIMER_SPARKLE again for itself.
void leave_to_menu()
{
    win_kill_timer(TIMER_SCORES_SHOW);
    win_kill_timer(TIMER_SPARKLE);
    menu_enter();
}

void type_char(char c)
{
    char *name = edit_name();
    int n = scores_screen.name_cursor;
    // The width is measured with both marks but without the new letter, so the last letter
    // accepted may pass the limit. At the highest cursor let through, SCORE_NAME_CHARS, the NUL
    // lands at SCORE_NAME_CHARS + 2, which the name buffer must hold.
    if (n >= SCORE_NAME_CHARS + 1 || small_text_width(name) >= SCORE_NAME_WIDTH)
        return;
    // With ">AB_" and cursor 3, typing C gives ">ABC_" and cursor 4.
    name[n] = c;
    name[n + 1] = '_';
    name[n + 2] = '\0';
    scores_screen.name_cursor = n + 1;
    sound_play(SOUND_CLICK);
}

void erase_char()
{
    int n = scores_screen.name_cursor;
    // At cursor 1 nothing is typed yet, and the ">" must stay.
    if (n <= 1)
        return;
    char *name = edit_name();
    name[n - 1] = '_';
    name[n] = '\0';
    scores_screen.name_cursor = n - 1;
    sound_play(SOUND_CLICK);
}

void confirm_name()
{
    sound_play(SOUND_CLICK);
    // ">AB_" with cursor 3 moves "AB_" to the front and cuts it to "AB"; ">_" becomes an empty
    // name. The ranges overlap, hence memmove.
    char *name = edit_name();
    int n = scores_screen.name_cursor;
    // ">" off the front, "_" off the end.
    std::memmove(name, name + 1, size_t(n));
    name[n - 1] = '\0';
    // From here confirmed() holds instead of typing(), so further keys no longer edit the name.
    scores_screen.name_cursor = -1;
    scores_save();
    win_set_timer(TIMER_SCORES_SHOW, SCORES_SHOW_MS);
}

void name_key(int vk)
{
    if ((vk >= 'A' && vk <= 'Z') || vk == VK_SPACE)
        type_char(char(vk));
    else if (vk == VK_TAB)
        type_char(']'); // the small font's heart
    else if (vk == VK_BACK)
        erase_char();
    else if (vk == VK_RETURN)
        confirm_name();
    else if (vk == VK_ESCAPE) {
        // Escape keeps the name as typed and saves it; leaving then kills the show timer that
        // confirm_name has just started.
        confirm_name();
        sound_play(SOUND_CLICK);
        leave_to_menu();
    }
}

} // namespace

void scores_load()
{
    scores_set_defaults(&high_scores);
    // A save killed in an earlier run leaves its temporary file here.
    fs_remove_stale_temps(SCORES_FILE, nullptr);
    FsFile f = fs_open(SCORES_FILE);
    if (f == FS_NONE)
        return;
    uint8_t file[SCORES_FILE_SIZE];
    uint32_t got = 0;
    if (fs_read(f, file, SCORES_FILE_SIZE, &got))
        scores_read_bytes(&high_scores, file, got);
    fs_close(f);
}

bool scores_save()
{
    uint8_t file[SCORES_FILE_SIZE];
    scores_write_bytes(&high_scores, file);
    FsFile f = fs_create(SCORES_FILE);
    // Scores first, then names, as the file lays them out.
    bool ok = f != FS_NONE && fs_write(f, file, 40) && fs_write(f, file + 40, SCORES_FILE_SIZE - 40);
    // A failed close counts as a failed save too. The table in memory is kept either way.
    if (f != FS_NONE && !fs_close(f))
        ok = false;
    if (!ok) {
        ++scores_screen.save_failures;
        display_begin_dialog();
        dlg_message_box(system_message(1), system_message(0), DLG_OK | DLG_ICON_ERROR);
        display_end_dialog();
    }
    return ok;
}

void scores_view()
{
    scores_screen.scores_state = SCORES_VIEWING;
    screen_mode = MODE_HIGH_SCORES;
    pointer_none();
    gamepad_capture_plain();
    set_backdrop_index(8);
    apply_backdrop_palette();
    win_set_timer(TIMER_SCORES_SHOW, SCORES_SHOW_MS);
    win_set_timer(TIMER_SPARKLE, SPARKLE_MS);
}

bool scores_enter(int32_t score)
{
    int i = 0;
    // An equal score ranks below the older one: 300 against 500, 300, 300, 100 takes index 3.
    while (i < SCORE_PLACES && high_scores.scores[i] >= score)
        ++i;
    // Not ranked: nothing has been changed yet, neither table nor screen mode, so the caller must
    // choose what comes next.
    if (i == SCORE_PLACES)
        return false;
    // Works from the bottom up so that each row is copied before it is overwritten; the last place
    // drops out.
    for (int k = SCORE_PLACES - 1; k > i; --k) {
        high_scores.scores[k] = high_scores.scores[k - 1];
        std::memcpy(high_scores.names[k], high_scores.names[k - 1], SCORE_NAME_SIZE);
    }
    high_scores.scores[i] = score;
    std::memset(high_scores.names[i], 0, SCORE_NAME_SIZE);
    std::strcpy(high_scores.names[i], ">_");
    scores_screen.edit_row = i;
    scores_screen.name_cursor = 1;
    scores_screen.scores_state = SCORES_ENTERING;
    screen_mode = MODE_HIGH_SCORES;
    // Nothing may end the screen while the name is typed.
    win_kill_timer(TIMER_SCORES_SHOW);
    win_kill_timer(TIMER_SPARKLE);
    pointer_reset();
    gamepad_capture_plain();
    set_backdrop_index(8);
    apply_backdrop_palette();
    sound_play(SOUND_HIGH_SCORE);
    return true;
}

bool scores_on_timer(uint32_t id)
{
    if (id == TIMER_SCORES_SHOW) {
        leave_to_menu();
        return true;
    }
    if (id == TIMER_SPARKLE) {
        // A tick that arrives outside viewing stops the timer instead of moving the figures.
        if (scores_screen.scores_state == SCORES_VIEWING)
            figures_step();
        else
            win_kill_timer(TIMER_SPARKLE);
        return true;
    }
    return false;
}

void scores_on_key(int vk)
{
    if (typing()) {
        name_key(vk);
    } else if (confirmed()) {
        // Other keys are ignored here, so typing on after confirming does not close the table; the
        // show timer still does.
        if (vk == VK_RETURN || vk == VK_ESCAPE) {
            sound_play(SOUND_CLICK);
            leave_to_menu();
        }
    } else {
        leave_to_menu();
    }
}

void scores_on_move()
{
    // Pointer movement ends only the viewing screen, never a name entry or the table shown after
    // it.
    if (scores_screen.scores_state == SCORES_VIEWING)
        leave_to_menu();
}

void scores_on_click()
{
    // During entry the first click confirms the name and a second one leaves.
    if (typing())
        confirm_name();
    else
        leave_to_menu();
}
