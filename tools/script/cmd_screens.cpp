// The harness's command for the information screens that the menu opens:
// until a script can reach them through the menu's rows it opens them here,
// with the menu's timers and music left as the menu leaves them.
#include <string>
#include "../../frontend/frontend.h"
#include "../../platform/plat_win.h"
#include "../../state/mode.h"
#include "script.h"

namespace {

bool cmd_show(const ScriptArgs &a)
{
    if (a.size() != 2 || (a[1] != "help" && a[1] != "scores"))
        return script_error("show help|scores");
    win_kill_timer(TIMER_MENU_IDLE);
    win_kill_timer(TIMER_SPARKLE);
    if (a[1] == "help")
        help_enter();
    else
        scores_view();
    return script_settle();
}

const ScriptCommand screen_commands[] = {
    {"show", "show help|scores       open the help pages or the high-score table as the menu does", cmd_show},
    {nullptr, nullptr, nullptr},
};

void register_screens() { script_register_commands(screen_commands); }
SCRIPT_REGISTER(register_screens)

} // namespace
