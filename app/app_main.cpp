// Start-up, the main loop and shutdown.  Start-up takes the program's parts
// in a fixed order and, when one fails, shows a numbered message, releases
// what was made in reverse order and ends.
#include <new>
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../input/input.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../text/catalogue.h"
#include "app.h"

int32_t parts_error = 0;

namespace {

int exit_code = 0;

// Which releases a failed step needs, in the order they are made.
enum Release : unsigned {
    REL_WINDOW = 1,
    REL_SOUND = 2,
    REL_DISPLAY = 4,
    REL_PICTURES = 8,
    REL_PARTS = 16,
};

// A start-up failure ends the program with this code, so that whoever
// started it (a launcher, a script) learns that it did not run.
constexpr int EXIT_STARTUP_FAILED = 1;

// Memory running out inside a step is that step's failure: the player gets
// its numbered message rather than an abort.
template <typename Step>
bool step_ok(Step step)
{
    try {
        return step();
    } catch (const std::bad_alloc &) {
        return false;
    }
}

void fail(int message, int number, bool owned, unsigned release)
{
    exit_code = EXIT_STARTUP_FAILED;
    win_set_priority(false);
    char *text = system_message(message);
    if (number >= 0)
        app_format_error_code(text, number);
    (void)owned; // one window: every box but the first is over it
    dlg_message_box(text, system_message(0), DLG_OK);
    if (release & REL_PARTS)
        app_stop_parts();
    if (release & REL_PICTURES)
        resources_release();
    if (release & REL_DISPLAY)
        display_close();
    if (release & REL_SOUND)
        sound_close();
    if (release & REL_WINDOW)
        win_destroy();
}

bool app_create_window() { return win_create(system_message(0), app_window_proc); }

} // namespace

void app_format_error_code(char *text, int value)
{
    if (!text)
        return;
    if (value > 999)
        value = 999;
    if (value < 0)
        value = 0;
    for (int i = 0; i < 256 && text[i]; ++i) {
        if (text[i] != '*')
            continue;
        if (text[i + 1] == '*' && text[i + 2] == '*') {
            text[i] = char('0' + value / 100);
            text[i + 1] = char('0' + value / 10 % 10);
            text[i + 2] = char('0' + value % 10);
        }
        return;
    }
}

bool app_startup()
{
    exit_code = 0;
    catalogue_init();
    win_set_priority(true);
    if (win_raise_existing()) {
        win_set_priority(false);
        return false;
    }
    app_install_handlers();
    if (!step_ok(app_create_window)) {
        fail(2, -1, false, REL_WINDOW);
        return false;
    }
    settings_load();
    win_show();
    if (!step_ok(sound_open)) {
        fail(4, 0, true, REL_SOUND | REL_WINDOW);
        return false;
    }
    if (!step_ok(display_open)) {
        fail(5, display_init_step(), true, REL_DISPLAY | REL_SOUND | REL_WINDOW);
        return false;
    }
    if (!step_ok(resources_load)) {
        fail(6, resources_init_step(), true, REL_PICTURES | REL_DISPLAY | REL_SOUND | REL_WINDOW);
        return false;
    }
    if (!step_ok(display_create_sheets)) {
        fail(7, display_init_step(), true, REL_PICTURES | REL_DISPLAY | REL_SOUND | REL_WINDOW);
        return false;
    }
    if (!step_ok(app_start_parts)) {
        fail(8, parts_error, true, REL_PARTS | REL_PICTURES | REL_DISPLAY | REL_SOUND);
        return false;
    }
    return true;
}

bool app_start_parts()
{
    pointer_startup();
    if (!menu_init()) {
        parts_error = 1;
        return false;
    }
    if (!editor_load_help_texts()) {
        parts_error = 2;
        return false;
    }
    if (!settings_dialog_brush_create()) {
        parts_error = 3;
        return false;
    }
    intro_enter();
    return true;
}

void app_stop_parts()
{
    menu_shutdown();
    settings_dialog_brush_release();
    settings_save();
    pointer_release_clip();
}

bool app_loop_once()
{
    if (win_peek_message()) {
        WinMsg msg;
        if (!win_get_message(&msg)) {
            exit_code = int(msg.wparam);
            return false;
        }
        win_translate_message(&msg);
        win_dispatch_message(&msg);
    } else if (app_active) {
        app_render_frame();
    } else {
        win_wait_message();
    }
    return true;
}

int app_exit_code() { return exit_code; }

void app_shutdown()
{
    win_set_priority(false);
    app_stop_parts();
    resources_release();
    display_close();
    sound_close();
}

int app_main()
{
    if (!app_startup())
        return app_exit_code(); // 0 after handing over to the running copy
    while (app_loop_once()) {
    }
    app_shutdown();
    return app_exit_code();
}
