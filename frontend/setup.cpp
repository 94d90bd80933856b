// The game set-up: the last set-up record, its check after it was read
// back, the rows of the set-up pages and the games they start.
#include "../editor/editor.h"
#include "../play/play.h"
#include "frontend.h"
#include "menu.h"

namespace {

// An alias, not a copy: what the handlers write is what settings_store saves.
LastSetup &s = last_setup;

bool single() { return s.player_mode == PLAY_SINGLE; }

// Reached only through setup_continue; the menu path to a campaign goes through code entry.
void start_campaign()
{
    menu_leave_for_game();
    game_start_campaign(s.player_mode, s.players, s.level, s.controls);
}

void start_solitaire()
{
    menu_leave_for_game();
    game_start_solitaire(s.player_mode, s.players, s.level, s.controls);
}

// With reuse_name false, as from the menu rows, no earlier name is reused; only setup_continue
// passes true.
void start_external(int32_t player_mode, int32_t players, bool reuse_name)
{
    menu_leave_for_game();
    external_level_begin(player_mode, players, s.controls, reuse_name);
}

void to_code_entry()
{
    code_entry_prepare();
    menu_goto_page(PAGE_CODE_ENTRY);
}

void start_new_external() { start_external(s.player_mode, s.players, false); }
void start_same_external() { start_external(s.player_mode, s.players, true); }

// What each source of levels leads to: from the controls page (a campaign
// asks for its level code first), and when the last set-up is continued
// (an external level is the one chosen last).
struct SourceStart {
    int32_t source;
    void (*after_controls)();
    void (*continued)();
};

const SourceStart source_starts[] = {
    {GAME_CAMPAIGN, to_code_entry, start_campaign},
    {GAME_SOLITAIRE, start_solitaire, start_solitaire},
    {GAME_EXTERNAL, start_new_external, start_same_external},
};

// The set-up's source, or nullptr for a number that is none.
const SourceStart *setup_source()
{
    for (const SourceStart &row : source_starts)
        if (row.source == s.source)
            return &row;
    return nullptr;
}

void players_row(int32_t row)
{
    switch (row) {
    case 2:
        s.player_mode = PLAY_SINGLE;
        s.players = 1;
        menu_goto_page(PAGE_SOURCE);
        break;
    case 3:
        // Until then it serves to make single() false, which sends the later pages on to the match
        // kind; players is set there too.
        s.player_mode = PLAY_BATTLE; // until the match kind is chosen
        menu_goto_page(PAGE_SOURCE);
        break;
    case 4:
        menu_goto_page(PAGE_MAIN);
        break;
    default:
        break;
    }
}

void source_row(int32_t row)
{
    switch (row) {
    case 1:
        s.source = GAME_CAMPAIGN;
        if (single())
            to_code_entry();
        else
            menu_goto_page(PAGE_MATCH_KIND);
        break;
    case 2:
        s.source = GAME_SOLITAIRE;
        menu_goto_page(PAGE_DIFFICULTY);
        break;
    case 3:
        s.source = GAME_EXTERNAL;
        if (single())
            start_external(PLAY_SINGLE, 1, false);
        else
            menu_goto_page(PAGE_MATCH_KIND);
        break;
    case 4:
        menu_goto_page(PAGE_MAIN);
        break;
    default:
        break;
    }
}

void difficulty_row(int32_t row)
{
    if (row < 1 || row > 4)
        return;
    // Rows 1 to 4 become levels 0 to 3, the range setup_check_stored allows for solitaire.
    s.level = row - 1;
    if (single())
        start_solitaire();
    else
        menu_goto_page(PAGE_MATCH_KIND);
}

void match_kind_row(int32_t row)
{
    // Mode and player count must be set before setup_enter_controls, which repairs the devices by
    // mode and lays out one row per player.
    if (row == 0) {
        s.player_mode = PLAY_BATTLE;
        s.players = 2;
        setup_enter_controls();
    } else if (row >= 1 && row <= 3) {
        s.player_mode = PLAY_RELAY;
        // Row 1 is a relay of two, row 3 a relay of four.
        s.players = row + 1;
        setup_enter_controls();
    } else if (row == 4) {
        menu_goto_page(PAGE_MAIN);
    }
}

void controls_row(int32_t row)
{
    if (row != 4) {
        int32_t p = setup_row_player(row);
        if (p >= 0)
            setup_cycle_device(p);
        return;
    }
    if (const SourceStart *start = setup_source())
        start->after_controls();
}

} // namespace

void setup_check_stored()
{
    // The source is settled first because the level limits below depend on it.
    if (s.source != GAME_CAMPAIGN && s.source != GAME_EXTERNAL && s.source != GAME_SOLITAIRE)
        s.source = GAME_CAMPAIGN;
    if (s.player_mode < PLAY_SINGLE || s.player_mode > PLAY_RELAY)
        s.player_mode = PLAY_SINGLE;
    if (s.players < 1 || s.players > 4)
        s.players = 1;
    if (s.level < 0 || s.level > 49)
        s.level = 0;
    // A campaign may resume at highest_level itself but not beyond: with 12 reached, 12 stays and
    // 13 becomes 0.
    if (s.source == GAME_CAMPAIGN && s.level > highest_level)
        s.level = 0;
    if (s.source == GAME_EXTERNAL)
        s.level = 0;
    if (s.source == GAME_SOLITAIRE && s.level >= 4)
        s.level = 0;
    // Checks only the range of the device bits; whether the devices are present is left to
    // setup_repair_controls.
    for (int32_t &c : s.controls)
        if (c < 1 || c > CONTROL_ALL)
            c = CONTROL_ALL;
}

void setup_activate(int32_t page, int32_t row)
{
    switch (page) {
    case PAGE_PLAYERS:
        players_row(row);
        break;
    case PAGE_SOURCE:
        source_row(row);
        break;
    case PAGE_DIFFICULTY:
        difficulty_row(row);
        break;
    case PAGE_MATCH_KIND:
        match_kind_row(row);
        break;
    case PAGE_CONTROLS:
        controls_row(row);
        break;
    default:
        break;
    }
}

void setup_continue()
{
    const SourceStart *start = setup_source();
    (start ? start->continued : start_campaign)();
}
