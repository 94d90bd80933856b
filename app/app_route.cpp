// The window procedure: every message goes to the handler that the current
// screen mode names, through the routing table below; every frame goes to
// the mode's renderer.
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../gfx/screen.h"
#include "../input/input.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../text/catalogue.h"
#include "app.h"

bool app_active = false;
// Keeps the first activation from calling app_reacquire_input; app_window_proc clears it there,
// and later activations do re-acquire.
bool first_activation = true;

namespace {

bool pad_arrived = false; // a gamepad came while the program was inactive

// How each kind of message reaches a handler.  *_DEFAULT: default processing.
enum TimerRoute : uint8_t { TR_DEFAULT, TR_T, TR_TR, TR_R };
// KR_YES_CK_K: a yes/no question.  The current language's yes key goes to
// the question's handler before the common keys see it (Spanish S is also
// the letter set's down key); every other key takes CK first, then K.
enum KeyRoute : uint8_t { KR_DEFAULT, KR_K, KR_PK, KR_CK, KR_CK_G, KR_YES_CK_K, KR_G };
// MR_IGNORE counts the move as handled without calling a handler, whereas MR_DEFAULT passes it to
// win_default_proc.
enum MoveRoute : uint8_t { MR_DEFAULT, MR_M, MR_F, MR_G, MR_IGNORE };
enum ClickRoute : uint8_t { CR_DEFAULT, CR_Y, CR_S, CR_G };
// The gamepad routes marked "gated" swallow the message here while the
// gamepad setting is off; the play handlers (A, B) test it themselves.
enum PadMoveRoute : uint8_t { PM_DEFAULT, PM_AXIS_GATED, PM_A, PM_G_GATED, PM_M_GATED };
enum PadButtonRoute : uint8_t { PB_DEFAULT, PB_Y_GATED, PB_B, PB_G_GATED, PB_HELP_GATED };
// What re-activation re-acquires.
enum Reacquire : uint8_t { RA_PLAY, RA_MENU, RA_CLIP, RA_PLAIN, RA_HELP };

// One mode's row: six columns choose the handler for a kind of message, while reacquire is read
// only by app_reacquire_input.
struct Route {
    TimerRoute timer;
    KeyRoute key;
    MoveRoute move;
    ClickRoute click;
    PadMoveRoute pad_move;
    PadButtonRoute pad_button;
    Reacquire reacquire;
};

// The pointer still moves in these modes, while a click, a pad button or a key that common_key
// leaves unused runs the cont slot.
constexpr Route PLAY_NOTICE = {TR_TR, KR_CK_G, MR_F, CR_G, PM_A, PB_G_GATED, RA_PLAY};
constexpr Route UNUSED = {TR_DEFAULT, KR_DEFAULT, MR_DEFAULT, CR_DEFAULT, PM_DEFAULT, PB_DEFAULT, RA_PLAY};

const Route routes[MODE_COUNT] = {
    /* 0 MAIN_MENU */ {TR_T, KR_K, MR_M, CR_Y, PM_AXIS_GATED, PB_Y_GATED, RA_MENU},
    /* 1 PLAY */ {TR_TR, KR_PK, MR_F, CR_S, PM_A, PB_B, RA_PLAY},
    /* 2 LEVEL_COMPLETE */ PLAY_NOTICE,
    /* 3 DEADLOCKED */ PLAY_NOTICE,
    /* 4 TIME_OUT */ PLAY_NOTICE,
    /* 5 LEVEL_INTRO */ PLAY_NOTICE,
    /* 6 */ UNUSED,
    /* 7 GAME_OVER */ PLAY_NOTICE,
    /* 8 PAUSED */ {TR_R, KR_CK_G, MR_F, CR_G, PM_A, PB_G_GATED, RA_PLAY},
    /* 9 EDITOR */ {TR_DEFAULT, KR_K, MR_IGNORE, CR_Y, PM_DEFAULT, PB_DEFAULT, RA_CLIP},
    /* 10 CONFIRM_END */ {TR_R, KR_YES_CK_K, MR_F, CR_Y, PM_A, PB_Y_GATED, RA_PLAY},
    /* 11 */ UNUSED,
    /* 12 CURSE_NOTICE */ {TR_TR, KR_CK, MR_F, CR_DEFAULT, PM_A, PB_DEFAULT, RA_PLAY},
    /* 13 ATTRACT */ {TR_T, KR_G, MR_G, CR_G, PM_G_GATED, PB_G_GATED, RA_PLAIN},
    /* 14 */ UNUSED,
    /* 15 CLOSING */ {TR_T, KR_DEFAULT, MR_DEFAULT, CR_DEFAULT, PM_DEFAULT, PB_DEFAULT, RA_CLIP},
    /* 16 EXTERNAL_LOAD */ {TR_T, KR_DEFAULT, MR_DEFAULT, CR_DEFAULT, PM_DEFAULT, PB_DEFAULT, RA_CLIP},
    /* 17 HOW_TO_PLAY */ {TR_DEFAULT, KR_K, MR_IGNORE, CR_Y, PM_AXIS_GATED, PB_HELP_GATED, RA_HELP},
    /* 18 HIGH_SCORES */ {TR_T, KR_K, MR_M, CR_Y, PM_M_GATED, PB_Y_GATED, RA_PLAIN},
    /* 19 NEXT_PLAYER */ {TR_TR, KR_CK, MR_F, CR_DEFAULT, PM_A, PB_DEFAULT, RA_PLAY},
    /* 20 RESULTS */ {TR_T, KR_G, MR_IGNORE, CR_G, PM_DEFAULT, PB_G_GATED, RA_PLAIN},
    /* 21 INTRO_LOGO */ {TR_T, KR_DEFAULT, MR_DEFAULT, CR_DEFAULT, PM_DEFAULT, PB_DEFAULT, RA_PLAIN},
    /* 22 DYNASTY_TITLE */ {TR_T, KR_G, MR_DEFAULT, CR_G, PM_DEFAULT, PB_G_GATED, RA_PLAIN},
    /* 23 VICTORY */ {TR_T, KR_G, MR_IGNORE, CR_G, PM_DEFAULT, PB_G_GATED, RA_PLAIN},
    /* 24 CONFIRM_RESTART */ {TR_R, KR_YES_CK_K, MR_F, CR_Y, PM_A, PB_Y_GATED, RA_PLAY},
};

// Only these keys may auto-repeat; D (the letter set's right key) is not
// among them, so holding it moves once.
bool key_may_repeat(int vk)
{
    // The letters are written as capitals because Windows virtual-key codes for letters equal
    // their upper-case ASCII codes.
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_BACK:
    case 'A':
    case 'S':
    case 'W':
    case 'Z':
        return true;
    default:
        return false;
    }
}

const ModeSlots &slots() { return mode_slots[screen_mode]; }

bool common_key(int vk) { return mode_input_slots.common_key && mode_input_slots.common_key(vk); }

// Calls a slot that takes nothing; false when it is empty.
bool call(void (*fn)())
{
    if (!fn)
        return false;
    fn();
    return true;
}

bool route_timer(const Route &r, uint32_t id)
{
    const ModeSlots &s = slots();
    bool (*repeat)(uint32_t) = mode_input_slots.gamepad_repeat;
    switch (r.timer) {
    case TR_T:
        if (!s.timer)
            return false;
        s.timer(id);
        return true;
    case TR_TR:
        if (!s.timer || !s.timer(id)) {
            if (repeat)
                repeat(id);
        }
        return true;
    case TR_R:
        if (repeat)
            repeat(id);
        return true;
    default:
        return false;
    }
}

bool route_key(const Route &r, int vk)
{
    const ModeSlots &s = slots();
    switch (r.key) {
    case KR_K:
        if (!s.key)
            return false;
        s.key(vk);
        return true;
    case KR_PK:
        if (!mode_input_slots.play_key)
            return false;
        mode_input_slots.play_key(vk);
        return true;
    case KR_CK:
        common_key(vk);
        return true;
    case KR_CK_G:
        if (!common_key(vk))
            call(s.cont);
        return true;
    case KR_YES_CK_K:
        if ((vk == confirm_key() || !common_key(vk)) && s.key)
            s.key(vk);
        return true;
    case KR_G:
        return call(s.cont);
    default:
        return false;
    }
}

bool route_move(const Route &r)
{
    const ModeSlots &s = slots();
    switch (r.move) {
    case MR_M:
        return call(s.move);
    case MR_F:
        return call(mode_input_slots.pointer_moved);
    case MR_G:
        return call(s.cont);
    case MR_IGNORE:
        return true;
    default:
        return false;
    }
}

bool route_click(const Route &r)
{
    const ModeSlots &s = slots();
    switch (r.click) {
    case CR_Y:
        return call(s.click);
    case CR_S:
        return call(mode_input_slots.play_click);
    case CR_G:
        return call(s.cont);
    default:
        return false;
    }
}

bool route_pad_move(const Route &r, int pad, uint32_t position)
{
    const ModeSlots &s = slots();
    bool gated = r.pad_move == PM_AXIS_GATED || r.pad_move == PM_G_GATED || r.pad_move == PM_M_GATED;
    if (gated && !settings.gamepad_enabled)
        return true; // swallowed
    switch (r.pad_move) {
    case PM_AXIS_GATED:
        if (!s.axis)
            return false;
        s.axis(pad, position);
        return true;
    case PM_A:
        if (!mode_input_slots.gamepad_move)
            return false;
        mode_input_slots.gamepad_move(position, pad);
        return true;
    case PM_G_GATED:
        return call(s.cont);
    case PM_M_GATED:
        return call(s.move);
    default:
        return false;
    }
}

bool route_pad_button(const Route &r, int pad, uint32_t buttons)
{
    const ModeSlots &s = slots();
    bool gated = r.pad_button == PB_Y_GATED || r.pad_button == PB_G_GATED || r.pad_button == PB_HELP_GATED;
    if (gated && !settings.gamepad_enabled)
        return true;
    switch (r.pad_button) {
    case PB_Y_GATED:
        return call(s.click);
    case PB_B:
        if (!mode_input_slots.gamepad_button)
            return false;
        mode_input_slots.gamepad_button(buttons, pad);
        return true;
    case PB_G_GATED:
        return call(s.cont);
    case PB_HELP_GATED:
        if (!s.button)
            return false;
        s.button(pad, buttons);
        return true;
    default:
        return false;
    }
}

// This only guards the array index: 6, 11 and 14 pass, and their UNUSED rows lead to default
// processing.
bool mode_valid(int32_t m) { return m >= 0 && m < MODE_COUNT; }

// The gamepad capture of each kind of re-acquiring, in the order of
// Reacquire; RA_CLIP screens take no gamepads.
void (*const PAD_CAPTURES[])() = {gamepad_capture_play, gamepad_capture_menu, nullptr, gamepad_capture_plain,
                                  gamepad_capture_help};
static_assert(sizeof PAD_CAPTURES / sizeof *PAD_CAPTURES == RA_HELP + 1, "one capture for each Reacquire");

void capture_pads(Reacquire what)
{
    if (PAD_CAPTURES[what])
        PAD_CAPTURES[what]();
}

Reacquire current_reacquire() { return mode_valid(screen_mode) ? routes[screen_mode].reacquire : RA_PLAY; }

} // namespace

intptr_t app_window_proc(uint32_t message, uintptr_t wparam, intptr_t lparam)
{
    switch (message) {
    case WM_DESTROY:
        win_post_quit(0);
        return win_default_proc(message, wparam, lparam);
    case WM_ACTIVATEAPP:
        app_active = wparam != 0;
        if (app_active) {
            if (!first_activation)
                app_reacquire_input();
            else if (pad_arrived)
                capture_pads(current_reacquire());
            first_activation = false;
            pad_arrived = false;
            win_set_priority(true);
        } else {
            win_set_priority(false);
        }
        return win_default_proc(message, wparam, lparam);
    case WM_DEVICECHANGE:
        // A pad plugged in while a screen shows: the screen's capture takes
        // it at once, as entering the screen would have.  While inactive the
        // next activation captures it.
        if (app_active)
            capture_pads(current_reacquire());
        else
            pad_arrived = true;
        return win_default_proc(message, wparam, lparam);
    case WM_SETCURSOR:
        if ((lparam & 0xFFFF) == HTCLIENT) {
            win_cursor_hide();
            return 1;
        }
        return win_default_proc(message, wparam, lparam);
    case WM_KEYDOWN:
        if ((lparam & KEY_REPEAT_BIT) && !key_may_repeat(int(wparam)))
            return win_default_proc(message, wparam, lparam);
        break;
    default:
        break;
    }
    // While inactive nothing is handled, timers included: their messages are
    // dropped, and a window timer simply fires again later.
    if (!app_active || !mode_valid(screen_mode))
        return win_default_proc(message, wparam, lparam);
    // The sound switch belongs to no screen: it works on all of them, and
    // never also continues a notice or types into a field.
    if (message == WM_KEYDOWN && int(wparam) == SOUND_SWITCH_KEY) {
        sound_switch_toggle();
        return 0;
    }

    const Route &r = routes[screen_mode];
    bool routed = false;
    switch (message) {
    case WM_TIMER:
        routed = route_timer(r, uint32_t(wparam));
        break;
    case WM_KEYDOWN:
        routed = route_key(r, int(wparam));
        break;
    case WM_MOUSEMOVE:
        routed = route_move(r);
        break;
    case WM_LBUTTONDOWN:
        routed = route_click(r);
        break;
    case WM_RBUTTONDOWN:
        routed = screen_mode == MODE_EDITOR && call(slots().rclick);
        break;
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
        routed = route_pad_move(r, message == MM_JOY2MOVE ? 1 : 0, uint32_t(lparam));
        break;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
        routed = route_pad_button(r, message == MM_JOY2BUTTONDOWN ? 1 : 0, uint32_t(wparam));
        break;
    default:
        break;
    }
    return routed ? 0 : win_default_proc(message, wparam, lparam);
}

bool app_render_frame()
{
    if (!display_frame_ready())
        return false;
    if (screen_mode == MODE_INTRO_LOGO)
        return true; // the logo stays on screen; only its palette changes
    bool (*render)() = mode_valid(screen_mode) ? mode_slots[screen_mode].render : nullptr;
    if (!render)
        render = mode_default_renderer;
    if (!render || !render() || !sound_switch_draw())
        return false;
    return display_present();
}

void app_reacquire_input()
{
    Reacquire what = current_reacquire();
    if (what == RA_PLAY) {
        pointer_update_clip(0);
        pointer_update_clip(1);
    } else {
        pointer_clip_default();
    }
    capture_pads(what);
}

void app_clear_handlers()
{
    for (ModeSlots &s : mode_slots)
        s = ModeSlots{};
    mode_input_slots = InputSlots{};
    mode_default_renderer = nullptr;
    // The hooks are not handlers: the screens are entered and the play
    // actions reached as in the program, whatever handlers a test installs.
    app_install_hooks();
}

void app_install_handlers()
{
    app_clear_handlers();
    play_install_handlers();
    play_install_input_handlers();
    screen_install_handlers();
    frontend_install_handlers();
    editor_install_handlers();
}
