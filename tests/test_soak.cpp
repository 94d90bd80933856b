// A random-input run across every screen the program reaches: keys, mouse,
// gamepads and activation in a seeded random order, frames drawn now and
// then, the program restarted whenever it ends.  It checks that nothing
// crashes or hangs and that a few invariants hold throughout; under the
// sanitizer build it is the memory and undefined-behaviour check of the
// whole program.  SANDMERE_SOAK_SECONDS (virtual) makes it longer and
// SANDMERE_SOAK_SEED picks another run (scripts/soak).
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include "../app/app.h"
#include "../input/input.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../state/game.h"
#include "../state/settings.h"
#include "support.h"

namespace {

const int soak_keys[] = {VK_LEFT,   VK_RIGHT, VK_UP,   VK_DOWN, VK_RETURN, VK_SPACE, VK_ESCAPE, VK_TAB,
                         VK_INSERT, VK_PAUSE, VK_BACK, VK_F1,   'A',       'D',      'W',       'S',
                         'G',       'P',      'U',     'I',     'O',       'Y',      'N',       'J'};

bool mode_is_assigned(int32_t m) { return m >= 0 && m < MODE_COUNT && app_mode_name(m) != nullptr; }

// Runs the program; false once it has ended.
bool run(uint64_t ms)
{
    uint64_t target = hl_now() + ms;
    hl_set_limit(target);
    for (;;) {
        if (!app_loop_once())
            return false;
        if (hl_now() >= target && !win_peek_message())
            return true;
    }
}

void check_invariants()
{
    ASSERT_TRUE(mode_is_assigned(screen_mode)) << screen_mode;
    ASSERT_GE(game.tiles_left, 0);
    ASSERT_LE(game.tiles_left, 220);
    for (int p = 0; p < 2; ++p) {
        const Pointer &q = pointers[p];
        if (q.picture == PICTURE_NONE)
            continue;
        ASSERT_GE(q.x, q.clip.left);
        ASSERT_LT(q.x, q.clip.right);
        ASSERT_GE(q.y, q.clip.top);
        ASSERT_LT(q.y, q.clip.bottom);
    }
}

TEST(Soak, RandomInputAcrossTheScreens)
{
    long seconds = 600;
    if (const char *s = std::getenv("SANDMERE_SOAK_SECONDS"))
        seconds = std::max(1L, std::atol(s));
    unsigned seed = 20261224;
    if (const char *s = std::getenv("SANDMERE_SOAK_SEED"))
        seed = unsigned(std::strtoul(s, nullptr, 10));
    std::mt19937 rng(seed);
    test_release_program();
    hl_reset();
    hl_set_key_repeat(500, 33);
    ASSERT_TRUE(app_startup());
    settings.gamepad_enabled = true;
    hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
    hl_set_frames(true, 250);
    int starts = 1;
    const uint64_t total = uint64_t(seconds) * 1000;
    uint64_t before = 0; // virtual time of the runs before a restart
    while (before + hl_now() < total) {
        unsigned r = rng() % 100;
        if (r < 30) {
            int vk = soak_keys[rng() % (sizeof soak_keys / sizeof soak_keys[0])];
            hl_key_down(vk, rng() % 4 == 0);
            bool alive = run(rng() % 700);
            hl_key_up(vk);
            if (!alive)
                goto restart;
        } else if (r < 55) {
            hl_mouse_move(int(rng() % 800), int(rng() % 600));
        } else if (r < 75) {
            hl_mouse_move(int(16 + rng() % 768), int(40 + rng() % 520));
            hl_mouse_left();
        } else if (r < 78) {
            hl_mouse_right();
        } else if (r < 88) {
            uint32_t b = rng() % 3 == 0 ? (1u << (rng() % 4)) : 0;
            hl_joy_set(0, rng() % 65536, rng() % 65536, b);
        } else if (r < 89) {
            hl_activate(false);
            if (!run(rng() % 3000))
                goto restart;
            hl_activate(true);
        } else if (r < 92) {
            hl_set_frames(rng() % 4 != 0, 40 + rng() % 400);
        } else if (r < 93) {
            hl_video_lose_surfaces();
        }
        if (!run(rng() % 2500))
            goto restart;
        check_invariants();
        if (HasFatalFailure())
            return;
        continue;
    restart:
        // The player quit: start the program again, as they would.
        app_shutdown();
        test_release_program();
        before += hl_now(); // the clock starts again at 0
        hl_reset();
        hl_set_key_repeat(500, 33);
        ASSERT_TRUE(app_startup());
        settings.gamepad_enabled = true;
        hl_joy_connect(0, JoyCaps{0, 65535, 0, 65535});
        hl_set_frames(true, 250);
        ++starts;
    }
    app_shutdown();
    test_release_program();
    RecordProperty("starts", starts);
    std::printf("soak: %d starts, %llu ms, %d frames\n", starts, (unsigned long long)(before + hl_now()),
                hl_frames_presented());
}

} // namespace
