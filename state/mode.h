// The screen mode: the program's central state, which decides where every
// message and every frame goes; the ids of every window timer; the handler
// slots that each screen fills and the routing reads; and the entry of each
// screen, through which a lower floor enters a screen of a higher one.
#pragma once
#include <cstdint>

enum ScreenMode : int32_t {
    MODE_MAIN_MENU = 0,
    MODE_PLAY = 1,
    MODE_LEVEL_COMPLETE = 2,
    MODE_DEADLOCKED = 3,
    MODE_TIME_OUT = 4,
    MODE_LEVEL_INTRO = 5,
    MODE_GAME_OVER = 7,
    MODE_PAUSED = 8,
    MODE_EDITOR = 9,
    MODE_CONFIRM_END = 10,
    MODE_CURSE_NOTICE = 12,
    MODE_ATTRACT = 13,
    MODE_CLOSING = 15,
    MODE_EXTERNAL_LOAD = 16,
    MODE_HOW_TO_PLAY = 17,
    MODE_HIGH_SCORES = 18,
    MODE_NEXT_PLAYER = 19,
    MODE_RESULTS = 20,
    MODE_INTRO_LOGO = 21,
    MODE_DYNASTY_TITLE = 22,
    MODE_VICTORY = 23,
    MODE_CONFIRM_RESTART = 24,
};
constexpr int MODE_COUNT = 25; // values 0..24; 6, 11 and 14 are never set

enum TimerId : uint32_t {
    TIMER_PAIR_LINE = 10001,
    TIMER_CLOCK = 10002,
    TIMER_LEVEL_INTRO = 10003,
    TIMER_CURSE_VANISH = 10004,
    TIMER_CURSE_NOTICE = 10005,
    TIMER_TALLY_STEP = 10006,
    TIMER_ATTRACT_END = 10007,
    TIMER_MENU_IDLE = 10008,
    TIMER_CLOSE = 10010,
    TIMER_EXTERNAL_LOAD = 10011,
    TIMER_SCORES_SHOW = 10012,
    TIMER_GAME_OVER = 10013,
    TIMER_FLOWER_DONE = 10014,
    TIMER_NEXT_PLAYER = 10015,
    TIMER_TIME_OUT = 10016,
    TIMER_DEADLOCK_BLINK = 10017,
    TIMER_RESULTS_LOCK = 10018,
    TIMER_LOGO_HOLD = 10019,
    TIMER_DYNASTY_HOLD = 10020,
    TIMER_VICTORY_LOCK = 10021,
    TIMER_LOGO_FADE_IN = 10023,
    TIMER_LOGO_FADE_OUT = 10024,
    TIMER_JOY1_REPEAT = 10026,
    TIMER_JOY2_REPEAT = 10027,
    TIMER_SPARKLE = 10030,
    TIMER_GAME_OVER_HINT = 10031,
};

// The current screen.  Each screen's entry operation sets it.
extern int32_t screen_mode; // ScreenMode

// The handler slots of one screen mode.  Each screen's module fills the
// slots of its modes (the screens' *_install_handlers); the routing table of
// app/app_route.cpp decides which slot a message reaches.  An empty slot that a
// message is routed to means default processing.
struct ModeSlots {
    bool (*timer)(uint32_t id);                // T: true when it owned the id
    void (*key)(int vk);                       // K
    void (*cont)();                            // G: the mode's continue action
    void (*click)();                           // Y
    void (*move)();                            // M
    void (*axis)(int pad, uint32_t position);  // menu or help axis handler
    void (*button)(int pad, uint32_t buttons); // help button handler
    void (*rclick)();                          // right click (editor)
    bool (*render)();                          // the mode's renderer
};
extern ModeSlots mode_slots[MODE_COUNT];

// The play input handlers shared by the play modes.
struct InputSlots {
    void (*pointer_moved)();                           // F
    void (*play_click)();                              // S
    void (*play_key)(int vk);                          // PK
    bool (*common_key)(int vk);                        // CK: true when used
    void (*gamepad_move)(uint32_t position, int pad);  // A
    void (*gamepad_button)(uint32_t buttons, int pad); // B
    bool (*gamepad_repeat)(uint32_t timer);            // R: true when owned
};
extern InputSlots mode_input_slots;

// The renderer of a mode without its own (the game screen).
extern bool (*mode_default_renderer)();

// --- entering a screen ---------------------------------------------------------
// The entry operation of each screen that the play flow ends in.  app/ sets
// them once at start-up; clearing the handler slots keeps them, so a game
// ended in a test reaches the real screens as it does in the program.
// What `arg` means depends on the mode:
//   MODE_MAIN_MENU      nothing
//   MODE_HIGH_SCORES    a score to enter into the table (false when it
//                       earns no place); MODE_ARG_VIEW: just show the table
//   MODE_RESULTS        how many players are ranked (their scores are the
//                       game's)
//   MODE_EDITOR         nothing: back from a test game, the level as it was
//   MODE_EXTERNAL_LOAD  1: offer the last file's name again
//   MODE_DYNASTY_TITLE  the dynasty, 0..7
//   MODE_VICTORY        nothing
using ModeEnter = bool (*)(int32_t arg);
extern ModeEnter mode_entries[MODE_COUNT];
constexpr int32_t MODE_ARG_VIEW = INT32_MIN; // no score is this low

// Enters a screen through its entry; false when the mode has none or the
// screen declined.
bool mode_enter(int32_t mode, int32_t arg = 0);
