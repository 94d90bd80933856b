// The end of a cleared level: the bonus count line by line, and what a
// click does once it is done.
#include <iterator>
#include "../input/input.h"
#include "../levels/level_codes.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// One row of a count: when it applies and what it does.  `apply` returns
// the time until the next step in ms (0: the count is over).
struct TallyRow {
    bool (*applies)();
    uint32_t (*apply)();
};

// The amount goes to the player counted, or in a battle to both players.
void award(int32_t amount)
{
    if (game_is_battle()) {
        game.players[0].score += amount;
        game.players[1].score += amount;
    } else {
        player_now().score += amount;
    }
}

uint32_t line(int32_t step, int32_t amount, uint32_t next)
{
    game.tally_step = step;
    game.tally_amount = amount;
    sound_play(SOUND_COUNT);
    return next;
}

bool extra_life_due()
{
    return game_is_campaign() && (game.level_number - game.start_index) % 2 == 0 && game.level_number < CAMPAIGN_LEVELS;
}

void show_pointer()
{
    if (game_is_battle())
        pointer_setup_play();
    else
        play_pointer_arrow_for_current();
}

// --- single and battle games ------------------------------------------------------
bool time_many() { return game.time_left > 20; }
uint32_t time_two()
{
    game.time_left -= 2;
    award(50);
    return line(1, 25, 40);
}
bool time_some() { return game.time_left > 0; }
uint32_t time_one()
{
    game.time_left -= 1;
    award(25);
    return line(1, 25, game.time_left == 0 ? 500 : 120);
}
bool owls_left() { return !game_is_battle() && player_now().owls > 0; }
uint32_t owl_bonus()
{
    --player_now().owls;
    award(250);
    return line(2, 250, player_now().owls == 0 ? 1200 : 500);
}
// In a battle game the curses are player 1's, who is current_player 0.
bool curses_left() { return player_now().curses > 0; }
uint32_t curse_bonus()
{
    --player_now().curses;
    award(400);
    return line(3, 400, player_now().curses == 0 ? 1200 : 500);
}
bool level_bonus_due() { return game.tally_step < 4; }
uint32_t level_bonus()
{
    int32_t b = (game.level_number + 1) / 2 * 500;
    award(b);
    return line(4, b, 2000);
}
bool life_due() { return game.tally_step < 5 && extra_life_due(); }
uint32_t extra_life()
{
    if (game_is_battle()) {
        ++game.players[0].lives;
        ++game.players[1].lives;
    } else {
        ++player_now().lives;
    }
    return line(5, 0, 2000);
}
bool code_due() { return game.tally_step < 6 && game_is_campaign() && game.level_number < CAMPAIGN_LEVELS; }
uint32_t show_code()
{
    game.tally_step = 6; // the renderer writes the code that opens the next level
    game.tally_amount = 0;
    return 2000;
}
bool always() { return true; }
uint32_t count_done()
{
    game.tally_done = true;
    show_pointer();
    return 0;
}

const TallyRow team_rows[] = {
    {time_many, time_two},          {time_some, time_one},  {owls_left, owl_bonus}, {curses_left, curse_bonus},
    {level_bonus_due, level_bonus}, {life_due, extra_life}, {code_due, show_code},  {always, count_done},
};

// --- relay games: each player still in it in turn, owls, curses and a life ---------
bool relay_all_counted() { return game.tally_players_done; }
uint32_t relay_count_done()
{
    game.current_player = game.tally_saved_player;
    game.time_left = 0;
    return count_done();
}
bool relay_owls_left() { return player_now().owls > 0; }
uint32_t relay_owl_bonus()
{
    --player_now().owls;
    player_now().score += 250;
    return line(7, 250, player_now().owls == 0 ? 1200 : 500);
}
uint32_t relay_curse_bonus()
{
    --player_now().curses;
    player_now().score += 400;
    return line(8, 400, player_now().curses == 0 ? 1200 : 500);
}
bool relay_life_due() { return game.tally_step < 9 && extra_life_due(); }
uint32_t relay_extra_life()
{
    ++player_now().lives;
    return line(9, 0, 2000);
}
uint32_t relay_player_counted()
{
    game.tally_next_player = true;
    return 500;
}

const TallyRow relay_rows[] = {
    {relay_all_counted, relay_count_done}, {relay_owls_left, relay_owl_bonus}, {curses_left, relay_curse_bonus},
    {relay_life_due, relay_extra_life},    {always, relay_player_counted},
};

// Moves the count on to the next player still in the game.  Once all are
// counted the current player is the one who finished the level again (the
// count keeps current_player a real player throughout).
uint32_t relay_next_player()
{
    game.tally_next_player = false;
    int p = game.current_player;
    if (game.tally_first_player)
        game.tally_first_player = false;
    else
        ++p;
    while (p < game.player_count && !game.players[p].in_game)
        ++p;
    if (p < game.player_count) {
        game.current_player = p;
        return line(0, 0, 500);
    }
    game.tally_players_done = true;
    game.current_player = game.tally_saved_player;
    game.tally_amount = 0;
    if (game_is_campaign() && game.level_number < CAMPAIGN_LEVELS) {
        game.tally_step = 6;
        return 2000;
    }
    game.tally_step = 0;
    return 500;
}

uint32_t run_rows(const TallyRow *rows, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (rows[i].applies())
            return rows[i].apply();
    return 0;
}

uint32_t tally_step()
{
    if (game_is_editor_test())
        return count_done(); // an editor test earns nothing
    if (!game_is_relay())
        return run_rows(team_rows, std::size(team_rows));
    if (game.tally_next_player)
        return relay_next_player();
    return run_rows(relay_rows, std::size(relay_rows));
}

} // namespace

void play_pointer_arrow_for_current()
{
    int cp = game.current_player;
    pointer_setup_arrow(0, cp, player_has_mouse(cp));
}

void play_level_completed()
{
    if (game_is_campaign())
        raise_highest_level(game.level_number);
    game.tally_done = false;
    pointer_hide();
    screen_mode = MODE_LEVEL_COMPLETE;
    sound_play(SOUND_LEVEL_DONE);
    game.tally_step = 0;
    game.tally_amount = 0;
    game.tally_players_done = false;
    if (game_is_relay()) {
        game.tally_saved_player = game.current_player;
        game.current_player = 0;
        game.tally_first_player = true;
        game.tally_next_player = true;
    }
    win_set_timer(TIMER_TALLY_STEP, 500);
}

void play_tally_timer()
{
    win_kill_timer(TIMER_TALLY_STEP);
    if (game.tally_done) {
        // Back from the end question after the count: nothing is counted
        // twice, the pointer only comes back.
        show_pointer();
        return;
    }
    uint32_t next = tally_step();
    if (next)
        win_set_timer(TIMER_TALLY_STEP, next);
}

void play_tally_continue()
{
    if (!game.tally_done)
        return;
    win_kill_timer(TIMER_TALLY_STEP);
    if (game.kind == GAME_EXTERNAL) {
        if (game_is_relay())
            play_show_results(game.player_count);
        else if (game_is_battle())
            play_show_results(2);
        else
            game_end();
        return;
    }
    level_start_next();
}
