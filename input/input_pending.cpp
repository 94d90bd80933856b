// Stand-in until the pointers, keys and gamepads are built.
#include "input.h"
#include "../platform/plat_win.h"
// Keeps two pointers as plain stored coordinates with one visibility flag; most other pointer, key
// and gamepad entry points do nothing. Setters write positions unclamped, so a getter returns
// exactly what was last set. Key and repeat handlers that report a result return false, so nothing
// counts as handled. The system cursor is hidden, read or released from its clip, but never moved.
Pointer pointers[2];
int32_t pointer_display = 0;
bool pointer_visible = false;
int32_t joy_right[2], joy_left[2], joy_down[2], joy_up[2];
int32_t menu_joy_down[2], menu_joy_up[2];
int32_t help_joy_right[2], help_joy_left[2];
int32_t joy_repeat_dirs[2];
void pointer_startup() { win_cursor_hide(); }
void pointer_reset() {}
void pointer_none() {}
void pointer_clip_default() {}
// Screen to play-area coordinates: a cursor at screen x 116 gives 100.
int32_t pointer_mouse_x() { int x, y; win_cursor_pos(&x, &y); return x - 16; }
int32_t pointer_mouse_y() { int x, y; win_cursor_pos(&x, &y); return y - 40; }
void pointer_warp(int32_t, int32_t) {}
void pointer_warp_x(int32_t) {}
void pointer_warp_y(int32_t) {}
void pointer_setup_arrow(int, int32_t, bool) {}
void pointer_setup_curse(int, bool) {}
void pointer_update_clip(int) {}
void pointer_set_display(int32_t) {}
// The mask folds p onto 0 or 1, which keeps the index inside the array here and in the setters.
int32_t pointer_x(int p) { return pointers[p & 1].x; }
int32_t pointer_y(int p) { return pointers[p & 1].y; }
void pointer_set_x(int p, int32_t x) { pointers[p & 1].x = x; }
void pointer_set_y(int p, int32_t y) { pointers[p & 1].y = y; }
void pointer_set(int p, int32_t x, int32_t y) { pointers[p & 1].x = x; pointers[p & 1].y = y; }
void pointer_follow_mouse(int) {}
void pointer_hide() { pointer_visible = false; }
void pointer_show() { pointer_visible = true; }
bool pointer_is_visible() { return pointer_visible; }
void pointer_place_for_game() {}
void pointer_setup_play() {}
void pointer_show_question() {}
// Drawing nothing still counts as success.
bool pointer_draw() { return true; }
void pointer_release_clip() { win_cursor_clip(nullptr); }
void input_pointer_moved() {}
void input_play_click() {}
void input_play_key(int) {}
bool input_common_key(int) { return false; }
bool input_move_keys(int) { return false; }
bool input_select_keys(int) { return false; }
void input_gamepad_move(uint32_t, int) {}
void input_gamepad_button(uint32_t, int) {}
bool input_gamepad_repeat(uint32_t) { return false; }
int32_t gamepad_controls_present() { return 6; }
void gamepad_capture_play() {}
void gamepad_capture_menu() {}
void gamepad_capture_help() {}
void gamepad_capture_plain() {}
void input_install_handlers() {}
