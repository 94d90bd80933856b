// The game record and the values derived from it that the renderer, input
// and the harness read.
#include "game.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "mode.h"

GameState game;

bool first_level_hint() { return game.level_number == 1 && game.tiles_left == game.tile_count; }

bool captions_visible()
{
    if (screen_mode != MODE_PLAY && screen_mode != MODE_PAUSED)
        return false;
    return game.captions_on || win_key_down(VK_F1);
}

int32_t short_time_limit()
{
    const LevelRecord &r = game.record;
    if (game.player_mode == PLAY_RELAY)
        return r.time_relay / 4 > 3 ? r.time_relay / 4 : 3;
    int32_t t = (game.player_mode == PLAY_BATTLE ? r.time_battle : r.time_single) / 10;
    return t < 20 ? t : 20;
}

bool time_is_short() { return screen_mode == MODE_PLAY && game.time_left > 0 && game.time_left <= short_time_limit(); }

int team_curses()
{
    int sum = 0;
    for (int i = 0; i < game.player_count && i < 4; ++i)
        if (game.players[i].in_game)
            sum += game.players[i].curses;
    return sum;
}
