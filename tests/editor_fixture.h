// Fixtures of the editor tests: the editor entered as from the menu, and
// the mouse and keys driven through the real routing.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "../app/app.h"
#include "../editor/editor.h"
#include "../frontend/menu.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_keys.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "../text/catalogue.h"
#include "support.h"

// Play-area coordinates are the screen's minus (16, 40).
constexpr int EDITOR_ORIGIN_X = 16, EDITOR_ORIGIN_Y = 40;

inline void editor_mouse(int play_x, int play_y)
{
    hl_mouse_move(play_x + EDITOR_ORIGIN_X, play_y + EDITOR_ORIGIN_Y);
    test_settle();
}

// The centre of a board cell (frame cells included).
inline void editor_mouse_cell(int x, int y) { editor_mouse(32 * x + 16, 40 * y + 20); }

inline void editor_left_at(int x, int y)
{
    editor_mouse_cell(x, y);
    hl_mouse_left();
    test_settle();
}

inline void editor_right_at(int x, int y)
{
    editor_mouse_cell(x, y);
    hl_mouse_right();
    test_settle();
}

// Slot i (0..39) of the chooser strip.
inline void editor_click_slot(int i)
{
    editor_mouse(80 + 16 * i + 8, 498);
    hl_mouse_left();
    test_settle();
}

inline void editor_press(int vk)
{
    hl_key_down(vk, false);
    test_settle();
    hl_key_up(vk);
    test_settle();
}

// A key with modifiers held (VK_CONTROL, VK_SHIFT or both).
inline void editor_press_with(int vk, bool ctrl, bool shift)
{
    if (ctrl)
        hl_key_down(VK_CONTROL, false);
    if (shift)
        hl_key_down(VK_SHIFT, false);
    test_settle();
    editor_press(vk);
    if (shift)
        hl_key_up(VK_SHIFT);
    if (ctrl)
        hl_key_up(VK_CONTROL);
    test_settle();
}

inline TileCode editor_cell(int x, int y) { return editor.level.cells[cell_index(x, y)]; }

// The counts as they must be: a fresh count of the board.
inline bool editor_counts_match_board()
{
    int32_t fresh[81] = {};
    for (TileCode c : editor.level.cells)
        if (is_tile(c))
            ++fresh[c];
    return std::memcmp(fresh + 1, editor.tile_counts + 1, 80 * sizeof(int32_t)) == 0;
}

// Where leaving the editor or the external loader must end: the main
// menu's first page, as a player sees it after the editor.
inline bool editor_back_on_main_menu() { return screen_mode == MODE_MAIN_MENU && menu.page == PAGE_MAIN; }

// A fresh folder under /tmp; all of them go when the tests end.
inline std::string editor_temp_dir()
{
    static int serial = 0;
    static std::string root;
    if (root.empty()) {
        root = "/tmp/sandmere-editor-" + std::to_string(getpid());
        mkdir(root.c_str(), 0755);
        std::atexit([] {
            std::string cmd = "rm -rf '" + root + "'";
            if (std::system(cmd.c_str()) != 0)
                std::fprintf(stderr, "could not remove %s\n", root.c_str());
        });
    }
    std::string d = root + "/" + std::to_string(serial++);
    mkdir(d.c_str(), 0755);
    return d;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_reset();
        test_install_real_handlers();
        editor_open();
        test_settle();
    }
    void TearDown() override
    {
        hl_key_up(VK_CONTROL);
        hl_key_up(VK_SHIFT);
    }
};
