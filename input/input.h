// The software pointers, the mouse, the two keyboard sets and the gamepads.
// Positions are play-area coordinates: screen pixel (16, 40) is (0, 0).
#pragma once
#include <cstdint>

enum : int32_t {
    PICTURE_NONE = -1,
    PICTURE_ARROW_ORANGE = 0,
    PICTURE_ARROW_GREEN = 1,
    PICTURE_ARROW_BLUE = 2,
    PICTURE_ARROW_YELLOW = 3,
    PICTURE_HAND_KEY = 4,
};

struct PointerClip {
    int32_t left, top, right, bottom; // right and bottom exclusive
};

struct Pointer {
    int32_t picture;
    bool follows_mouse;
    int32_t width, height;
    int32_t hot_x, hot_y;
    int32_t sheet_x, sheet_y;
    int32_t x, y;
    PointerClip clip;
};

extern Pointer pointers[2];
extern int32_t pointer_display; // 0 at the mouse, 1 pointer 0, 2 both
extern bool pointer_visible;
extern int32_t joy_right[2], joy_left[2], joy_down[2], joy_up[2];
extern int32_t menu_joy_down[2], menu_joy_up[2];
extern int32_t help_joy_right[2], help_joy_left[2];
extern int32_t joy_repeat_dirs[2];

// Direction bits of gamepad moves.
enum : int32_t { DIR_UP = 1, DIR_RIGHT = 2, DIR_DOWN = 4, DIR_LEFT = 8 };

// --- pointer operations -------------------------------------------------------------
void pointer_startup();
void pointer_reset();
void pointer_none();
void pointer_clip_default();
int32_t pointer_mouse_x();
int32_t pointer_mouse_y();
void pointer_warp(int32_t x, int32_t y);
void pointer_warp_x(int32_t x);
void pointer_warp_y(int32_t y);
void pointer_setup_arrow(int p, int32_t colour, bool follows);
void pointer_setup_curse(int p, bool follows);
void pointer_update_clip(int p);
void pointer_set_display(int32_t n);
int32_t pointer_x(int p);
int32_t pointer_y(int p);
void pointer_set_x(int p, int32_t x);
void pointer_set_y(int p, int32_t y);
void pointer_set(int p, int32_t x, int32_t y);
void pointer_follow_mouse(int p);
void pointer_hide();
void pointer_show();
bool pointer_is_visible();
void pointer_place_for_game();
void pointer_setup_play();
void pointer_show_question();
// Releases the mouse clip (shutdown).
void pointer_release_clip();

// --- play input handlers (routed by app_window_proc) ---------------------------------
void input_pointer_moved();
void input_play_click();
void input_play_key(int vk);
bool input_common_key(int vk);
bool input_move_keys(int vk);
bool input_select_keys(int vk);
void input_gamepad_move(uint32_t position, int pad);
void input_gamepad_button(uint32_t buttons, int pad);
bool input_gamepad_repeat(uint32_t timer);

// Keyboard steps from cell centre to cell centre and into the button bar
// (clamped to the pointer's clip, and moving the mouse when it follows).
void pointer_step_left(int p);
void pointer_step_right(int p);
void pointer_step_down(int p);
void pointer_step_up(int p);

// --- gamepads ------------------------------------------------------------------------
int32_t gamepad_controls_present();
void gamepad_capture_play();
void gamepad_capture_menu();
void gamepad_capture_help();
void gamepad_capture_plain();

// The play actions the handlers above lead to.  play/ fills the table
// (play_install_input_actions) before any handler runs; going through it
// lets a test see which action a key, click or button reached.
struct InputActions {
    void (*select_at_pointer)(int p);
    void (*arm_curse)(int p);
    void (*use_owl)(int p);
    void (*pause)();
    void (*ask_end)();
    void (*ask_restart)();
    void (*finish_animations)();
    // Backspace: false when the game has no undo.
    bool (*undo)();
};
extern InputActions input_actions;
