// External levels: a level file chosen from the set-up pages of the menu,
// read into the editor's level and played; when its game ends the player
// chooses the next file.
#include <cstdio>
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../gfx/sheets.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../state/mode.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

constexpr int EXTERNAL_BACKDROP = 7;
// Long enough for the backdrop to be on screen before the chooser opens.
constexpr uint32_t EXTERNAL_LOAD_DELAY_MS = 250;

struct ExternalLoad {
    int32_t player_mode;
    int32_t player_count;
    ControlSet controls[4];
    bool reuse_name;
};
ExternalLoad external;

void back_to_menu_after_failure()
{
    editor_message(editor_text(4), editor_text(8), DLG_OK | DLG_ICON_ERROR);
    mode_enter(MODE_MAIN_MENU);
}

} // namespace

void external_level_begin(int32_t player_mode, int32_t player_count, const int32_t controls[4], bool reuse_name)
{
    external.player_mode = player_mode;
    external.player_count = player_count;
    for (int i = 0; i < 4; ++i)
        external.controls[i] = controls[i];
    external.reuse_name = reuse_name;
    screen_mode = MODE_EXTERNAL_LOAD;
    set_backdrop_index(EXTERNAL_BACKDROP);
    apply_backdrop_palette();
    win_set_timer(TIMER_EXTERNAL_LOAD, EXTERNAL_LOAD_DELAY_MS);
}

bool external_level_on_timer(uint32_t id)
{
    if (id != TIMER_EXTERNAL_LOAD)
        return false;
    win_kill_timer(TIMER_EXTERNAL_LOAD);
    editor_file_dialog_reset();
    if (external.reuse_name) {
        std::snprintf(editor.file_name, sizeof editor.file_name, "%s", editor.external_name);
    } else {
        editor.file_name[0] = 0;
        if (!editor_choose_file(editor.file_name, false)) {
            mode_enter(MODE_MAIN_MENU);
            return true;
        }
        std::snprintf(editor.external_name, sizeof editor.external_name, "%s", editor.file_name);
    }
    // A file that cannot be read leaves the level in memory as it was.
    LevelRecord read;
    if (!editor_read_level_file(editor.file_name, &read)) {
        back_to_menu_after_failure();
        return true;
    }
    editor.level = read;
    editor_recount();
    game_start_external(external.player_mode, external.player_count, external.controls, &editor.level);
    return true;
}

bool external_level_draw()
{
    fill_backdrop(16, 40, 768, 520, 0, 0);
    return draw_frame_corners();
}
