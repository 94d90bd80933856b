// The front-end screens that are not built yet.  Each records its call so
// that tests can follow a game to its end, and hands control back where the
// real screen would, so a game runs through: the dynasty title starts the
// level, the victory screen leaves at once, the results screen ends the
// game. 
#include <cstdio>
#include <string>
#include <vector>
#include "../app/app.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "frontend.h"

namespace {

std::vector<std::string> recorded;

void record(const char *name, const std::string &args = "")
{
    frontend_record((std::string(name) + "(" + args + ")").c_str());
}

} // namespace

void frontend_record(const char *call)
{
    if (recorded.size() < 100000)
        recorded.push_back(call);
}

const char *frontend_recorded(int i)
{
    return i >= 0 && i < int(recorded.size()) ? recorded[size_t(i)].c_str() : nullptr;
}

int frontend_recorded_count() { return int(recorded.size()); }
void frontend_clear_recorded() { recorded.clear(); }

// --- shared entry points of screens under construction ------------------------------
void scores_load() {}
void help_enter()
{
    record("help_enter");
    menu_enter();
}

bool scores_enter(int32_t score)
{
    record("scores_enter", std::to_string(score));
    return false;
}

void scores_view()
{
    record("scores_view");
    menu_enter();
}

void results_enter(int32_t count, int32_t *scores)
{
    std::string a = std::to_string(count);
    for (int i = 0; i < count && i < 4; ++i) {
        a += "," + std::to_string(scores[i]);
        scores[i] = -1;
    }
    record("results_enter", a);
    game_end();
}

void intro_enter()
{
    record("intro_enter");
    menu_enter();
}

void dynasty_enter(int32_t d)
{
    record("dynasty_enter", std::to_string(d));
    level_intro_begin();
}

void victory_enter()
{
    record("victory_enter");
    game_after_victory();
}

void closing_enter()
{
    record("closing_enter");
    win_post_message(WM_CLOSE, 0, 0);
}

void info_install_handlers() {}

void frontend_install_handlers()
{
    menu_install_handlers();
    info_install_handlers();
}
