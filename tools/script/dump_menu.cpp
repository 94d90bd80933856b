// State-dump section of the main menu and the game set-up.
#include <string>
#include "../../frontend/menu.h"
#include "../../platform/plat_win.h"
#include "../../state/mode.h"
#include "../../state/settings.h"
#include "script.h"

namespace {

void dump_menu(std::string &out)
{
    // A page without a name prints as its number, so the line still tells pages apart.
    const char *page = menu_page_name(menu.page);
    script_line(out, "menu_page", page ? page : std::to_string(menu.page));
    script_line(out, "menu_row", menu.row);
    // Whoever killed the timer, the dump tells whether it runs.
    script_line(out, "menu_idle", win_timer_running(TIMER_MENU_IDLE) ? menu.idle_period : 0);
    script_line(out, "figure_tick", menu.figure_tick);
    script_line(out, "figure0", menu.figure_pos[0]);
    script_line(out, "code_field", code_field());
    script_line(out, "highest_level", highest_level);
    const LastSetup &s = last_setup;
    // One line holds source, player mode, player count and level in that order, then the controls.
    // A script has to match by position, so a new field in the middle would shift the rest.
    std::string v = std::to_string(s.source) + " " + std::to_string(s.player_mode) + " " + std::to_string(s.players) +
                    " " + std::to_string(s.level);
    // Writes the whole controls array, whatever the number of players in the set-up.
    for (int32_t c : s.controls)
        v += " " + std::to_string(c);
    script_line(out, "last_setup", v);
}

void register_menu_dump() { script_register_dump("menu", dump_menu); }
SCRIPT_REGISTER(register_menu_dump)

} // namespace
