// Every hook through which a lower floor reaches a higher one, set in one
// place: the entries of the screens that play ends in, the play actions of
// the input handlers, the display's frame and re-acquire, the attract
// display's sparkle, and the key the dialogs pass on.
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../platform/plat_dlg.h"
#include "../play/play.h"
#include "app.h"

namespace {

bool enter_menu(int32_t)
{
    menu_enter();
    return true;
}

bool enter_scores(int32_t score)
{
    if (score != MODE_ARG_VIEW)
        return scores_enter(score);
    scores_view();
    return true;
}

bool enter_results(int32_t count)
{
    // The results screen uses up the array it is given: it gets a copy.
    int32_t scores[4] = {};
    for (int i = 0; i < count && i < 4; ++i)
        scores[i] = game.players[i].score;
    results_enter(count, scores);
    return true;
}

bool enter_editor(int32_t)
{
    editor_return();
    return true;
}

bool enter_external_load(int32_t reuse_name)
{
    external_level_begin(game.player_mode, game.player_count, game.controls, reuse_name != 0);
    return true;
}

bool enter_dynasty(int32_t dynasty)
{
    dynasty_enter(dynasty);
    return true;
}

bool enter_victory(int32_t)
{
    victory_enter();
    return true;
}

const struct {
    int32_t mode;
    ModeEnter enter;
} entries[] = {
    {MODE_MAIN_MENU, enter_menu},  {MODE_HIGH_SCORES, enter_scores},          {MODE_RESULTS, enter_results},
    {MODE_EDITOR, enter_editor},   {MODE_EXTERNAL_LOAD, enter_external_load}, {MODE_DYNASTY_TITLE, enter_dynasty},
    {MODE_VICTORY, enter_victory},
};

} // namespace

void app_install_hooks()
{
    for (ModeEnter &e : mode_entries)
        e = nullptr;
    for (const auto &e : entries)
        mode_entries[e.mode] = e.enter;
    play_install_input_actions();
    play_sparkle_hook = figures_step;
    display_hooks = {app_render_frame, app_reacquire_input};
    // The sound switch also works with a dialog open, which takes the keys
    // from the window while it is.
    dlg_set_shortcut(SOUND_SWITCH_KEY, sound_switch_toggle);
}
