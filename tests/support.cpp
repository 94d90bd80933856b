#include "support.h"
#include <cstring>
#include "../app/app.h"
#include "../frontend/frontend.h"
#include "../frontend/menu.h"
#include "../frontend/screens.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "../state/editor_state.h"
#include "../text/catalogue.h"

void test_release_program()
{
    // Let go of what the program holds before the platform forgets it.
    resources_release();
    display_close();
    sound_close();
}

void test_reset()
{
    test_release_program();
    hl_reset();
    catalogue_init();
    app_clear_handlers();
    game_state_clear();
    std::memset(&editor, 0, sizeof editor);
    frontend_clear_recorded();
    scores_set_defaults(&high_scores);
    scores_screen = ScoresScreen{};
    settings = Settings{0, false, false, false};
    settings_apply_language(LANG_ENGLISH);
    screen_mode = MODE_MAIN_MENU;
    win_create("Sandmere", app_window_proc);
    app_active = true;
    first_activation = false;
    hl_activate(true);
    test_settle();
}

void test_install_real_handlers() { app_install_handlers(); }

void test_run(uint64_t ms)
{
    uint64_t target = hl_now() + ms;
    hl_set_limit(target);
    for (;;) {
        if (!app_loop_once())
            break;
        // Reaching the target is not enough: messages still waiting are handled first, which is
        // why test_run(0) can settle the program. The loop also ends early when app_loop_once
        // returns false.
        if (hl_now() >= target && !win_peek_message())
            break;
    }
}

void test_settle() { test_run(0); }

int test_recorded(const char *prefix)
{
    int n = 0;
    for (int i = 0; i < frontend_recorded_count(); ++i)
        if (std::strncmp(frontend_recorded(i), prefix, std::strlen(prefix)) == 0)
            ++n;
    return n;
}

bool test_on_main_menu()
{
    // test_reset itself sets MODE_MAIN_MENU, so the mode alone does not show that the menu was
    // entered.
    return screen_mode == MODE_MAIN_MENU && menu.page == PAGE_MAIN && win_timer_running(TIMER_MENU_IDLE);
}
