// The game set-up on the menu's pages: the stored set-up's check, the
// pages' rows and the games they start, the controls page with its
// devices, the code entry and the highest level.
#include <cstring>
#include <vector>
#include "../input/input.h"
#include "../platform/plat_joy.h"
#include "../text/catalogue.h"
#include "editor_fixture.h"
#include "menu_fixture.h"

namespace {

using GameSetup = MenuTest;

// A small level file of four tiles, for the external-level rows.
std::string external_level_file()
{
    // Cleared whole, so every cell but the four set below is empty; expect_external_game counts on
    // exactly four tiles.
    LevelRecord r;
    std::memset(&r, 0, sizeof r);
    r.cells[cell_index(2, 2)] = 5;
    r.cells[cell_index(4, 2)] = 5;
    r.cells[cell_index(3, 5)] = 73;
    r.cells[cell_index(6, 5)] = 76;
    std::strcpy(r.title, "OUTSIDE");
    r.time_single = 300;
    r.time_relay = 100;
    r.time_battle = 200;
    // The path is the same on every call, so a later case writes over the file of an earlier one.
    std::string path = editor_temp_dir() + "/outside.lev";
    EXPECT_TRUE(editor_write_level_file(path.c_str(), r));
    return path;
}

// What the controls page leaves a player with no gamepad attached.
constexpr ControlSet KEYS_AND_MOUSE = CONTROL_MOUSE | CONTROL_ARROWS | CONTROL_LETTERS;

// How an external level's game must start once its file is read.
struct ExternalStart {
    // The table rows that leave this out get zeros, and a player count of 0 is what the tests test
    // for.
    int32_t player_mode, players; // 0: not an external level
    // Only the first entries, as many as there are players, are compared; a relay of 3 may leave
    // the fourth at zero.
    ControlSet controls[4];
};

// The loader's backdrop first, then the level from the file: the game of
// the set-up that was chosen.
void expect_external_game(const ExternalStart &e)
{
    // Must be checked before any time passes, since the backdrop gives way to the level during the
    // run that follows.
    EXPECT_EQ(screen_mode, MODE_EXTERNAL_LOAD);
    test_run(250);
    EXPECT_EQ(game.kind, GAME_EXTERNAL);
    EXPECT_EQ(game.player_mode, e.player_mode);
    EXPECT_EQ(game.player_count, e.players);
    for (int p = 0; p < e.players; ++p)
        EXPECT_EQ(game.controls[p], e.controls[p]) << "player " << p;
    // The title and the tile count can only come from the file written by external_level_file, so
    // they show that its record was really read.
    EXPECT_STREQ(game.record.title, "OUTSIDE");
    EXPECT_EQ(game.tile_count, 4);
    // A file that failed to load would have been reported in a message box.
    EXPECT_TRUE(hl_message_boxes().empty());
}

TEST(GameSetupStored, OutOfRangeValuesAreReplaced)
{
    // clang-format off
    const struct {
        const char *name;
        LastSetup stored;
        int32_t highest;
        LastSetup want;
    } cases[] = {
        {"valid stays", {104, 203, 3, 2, {1, 2, 4, 8}}, 0, {104, 203, 3, 2, {1, 2, 4, 8}}},
        {"unknown source and mode", {102, 200, 0, 0, {0, 32, -1, 31}}, 0, {101, 201, 1, 0, {31, 31, 31, 31}}},
        {"campaign level beyond the highest", {101, 201, 1, 12, {31, 31, 31, 31}}, 11, {101, 201, 1, 0, {31, 31, 31, 31}}},
        {"campaign level at the highest", {101, 201, 1, 11, {31, 31, 31, 31}}, 11, {101, 201, 1, 11, {31, 31, 31, 31}}},
        {"after the last level", {101, 201, 1, 50, {31, 31, 31, 31}}, 49, {101, 201, 1, 0, {31, 31, 31, 31}}},
        {"external has no level", {103, 202, 2, 7, {1, 2, 31, 31}}, 49, {103, 202, 2, 0, {1, 2, 31, 31}}},
        {"solitaire grade 4", {104, 201, 5, 4, {31, 31, 31, 31}}, 0, {104, 201, 1, 0, {31, 31, 31, 31}}},
    };
    // clang-format on
    for (const auto &c : cases) {
        last_setup = c.stored;
        // Set before the check, because it is the limit for a stored campaign level.
        highest_level = c.highest;
        setup_check_stored();
        EXPECT_EQ(std::memcmp(&last_setup, &c.want, sizeof last_setup), 0) << c.name;
    }
}

TEST_F(GameSetup, TheSetUpPagesLeadToTheirGames)
{
    // clang-format off
    const struct {
        const char *name;
        std::vector<int> keys; // from the main page, NEW GAME selected
        int32_t want_kind;     // 0: no game; the page instead
        int32_t want_page;
        ExternalStart external; // its file is chosen in the chooser
    } cases[] = {
        {"single, main levels: the code entry", {VK_RETURN, VK_RETURN, VK_RETURN}, 0, PAGE_CODE_ENTRY},
        {"single, main levels, no code: level 1", {VK_RETURN, VK_RETURN, VK_RETURN, VK_RETURN}, GAME_CAMPAIGN, 0},
        {"single, solitaire, high priest", {VK_RETURN, VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN},
         GAME_SOLITAIRE, 0},
        {"single, external", {VK_RETURN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN}, GAME_EXTERNAL, 0,
         {PLAY_SINGLE, 1, {CONTROL_ALL, CONTROL_ALL, CONTROL_ALL, CONTROL_ALL}}},
        {"multiplayer, main levels: the match kind", {VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN}, 0, PAGE_MATCH_KIND},
        {"multiplayer, solitaire, slave: the match kind", {VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN}, 0,
         PAGE_MATCH_KIND},
        {"battle: the controls", {VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN, VK_RETURN}, 0, PAGE_CONTROLS},
        {"battle, play: the code entry", {VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN, VK_RETURN, VK_RETURN}, 0,
         PAGE_CODE_ENTRY},
        {"relay of 4 on solitaire, play",
         {VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN},
         GAME_SOLITAIRE, 0},
        {"relay of 3 on external levels, play",
         {VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN},
         GAME_EXTERNAL, 0, {PLAY_RELAY, 3, {KEYS_AND_MOUSE, KEYS_AND_MOUSE, KEYS_AND_MOUSE}}},
        {"back from the players", {VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN}, 0, PAGE_MAIN},
        {"back from the source", {VK_RETURN, VK_RETURN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 0, PAGE_MAIN},
        {"back from the match kind", {VK_RETURN, VK_DOWN, VK_RETURN, VK_RETURN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,
                                      VK_RETURN}, 0, PAGE_MAIN},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is taken down and set up again by hand, so that each case starts on the main
        // page with a clean log and no game left over.
        TearDown();
        SetUp();
        std::string path;
        // A player count above 0 marks an external level. Its file has to exist before the chooser
        // names it.
        if (c.external.players) {
            path = external_level_file();
            HlDlgAction a{};
            a.kind = HLD_FILE;
            a.text = path;
            // Queued before the keys, because the chooser opens in the middle of a key press and
            // takes its answer from the queue.
            hl_dialog_queue(a);
        }
        for (int vk : c.keys)
            press(vk);
        // Has to come before the checks of the game below: an external game exists only once the
        // loader has run.
        if (c.external.players) {
            expect_external_game(c.external);
            // Chosen now, so the next CONTINUE LAST GAME plays it again.
            EXPECT_EQ(hl_dialog_log().back(), "file-open " + path);
            EXPECT_STREQ(editor.external_name, path.c_str());
        }
        if (c.want_kind) {
            EXPECT_NE(screen_mode, MODE_MAIN_MENU);
            EXPECT_EQ(game.kind, c.want_kind);
            // Leaving the menu stops its timers; one left running would go on acting on the menu
            // during the game.
            EXPECT_FALSE(win_timer_running(TIMER_MENU_IDLE));
            EXPECT_FALSE(win_timer_running(TIMER_SPARKLE));
            // Starting a game from the menu also stops sound 18.
            EXPECT_NE(sound_events("stop").find("18"), std::string::npos);
        } else {
            EXPECT_EQ(screen_mode, MODE_MAIN_MENU);
            EXPECT_EQ(menu.page, c.want_page);
        }
    }
}

TEST_F(GameSetup, TheChoicesFormTheLastSetUp)
{
    // Multiplayer, solitaire, soldier, relay of 3, play.
    keys({VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN,
          VK_RETURN});
    EXPECT_EQ(last_setup.source, GAME_SOLITAIRE);
    EXPECT_EQ(last_setup.player_mode, PLAY_RELAY);
    EXPECT_EQ(last_setup.players, 3);
    // For solitaire the level field holds the grade, counted from 0, so the second row gives 1.
    EXPECT_EQ(last_setup.level, 1);
    EXPECT_EQ(game.solitaire_grade, 1);
    EXPECT_EQ(game.player_count, 3);
    // Back at the menu, CONTINUE LAST GAME starts the same again.
    menu_enter();
    test_settle();
    // Wipes the running game, so that the checks below can only pass if CONTINUE LAST GAME rebuilt
    // it from last_setup.
    game_state_clear();
    keys({VK_DOWN, VK_RETURN});
    EXPECT_EQ(game.kind, GAME_SOLITAIRE);
    EXPECT_EQ(game.player_mode, PLAY_RELAY);
    EXPECT_EQ(game.player_count, 3);
    EXPECT_EQ(game.solitaire_grade, 1);
}

TEST_F(GameSetup, ContinueByTheSource)
{
    // The external row has a wanted kind of 0 because expect_external_game does its checks
    // instead.
    const struct {
        LastSetup s;
        int32_t want_kind;
        ExternalStart external; // the last file played again, no chooser
    } cases[] = {
        {{GAME_CAMPAIGN, PLAY_SINGLE, 1, 7, {31, 31, 31, 31}}, GAME_CAMPAIGN, {}},
        {{GAME_SOLITAIRE, PLAY_BATTLE, 2, 3, {1, 2, 31, 31}}, GAME_SOLITAIRE, {}},
        {{GAME_EXTERNAL, PLAY_RELAY, 2, 0, {2, 4, 31, 31}}, 0, {PLAY_RELAY, 2, {2, 4, 31, 31}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.s.source);
        TearDown();
        SetUp();
        last_setup = c.s;
        if (c.external.players) {
            std::string path = external_level_file();
            // Puts the name where an earlier choice would have left it, so that the game can start
            // without asking.
            std::snprintf(editor.external_name, sizeof editor.external_name, "%s", path.c_str());
        }
        keys({VK_DOWN, VK_RETURN});
        if (c.want_kind) {
            EXPECT_EQ(game.kind, c.want_kind);
            EXPECT_EQ(game.player_mode, c.s.player_mode);
            EXPECT_EQ(game.player_count, c.s.players);
        }
        if (c.want_kind == GAME_CAMPAIGN) {
            // The stored level is used unchanged as the start index: both count from 0, so 7 is
            // the eighth level.
            EXPECT_EQ(game.start_index, 7);
        }
        if (c.external.players) {
            expect_external_game(c.external);
            // An empty log shows that no file chooser was opened.
            EXPECT_TRUE(hl_dialog_log().empty());
        }
        EXPECT_NE(sound_events("stop").find("18"), std::string::npos);
    }
}

// --- the controls page --------------------------------------------------------------

void connect_pads(int n)
{
    // Pads are numbered from 0, so with one pad connected it is pad 0. Both axes get the range 0
    // to 65535.
    for (int pad = 0; pad < n; ++pad)
        hl_joy_connect(pad, JoyCaps{0, 65535, 0, 65535});
}

TEST_F(GameSetup, TheControlsPageRowsFollowThePlayers)
{
    // The players' rows sit at the bottom, directly above row 4, so the first one is at 4 minus
    // the number of players: row 2 for two players, row 0 for four. Entry 13 takes the row above
    // them where one is free.
    const struct {
        int32_t players;
        int32_t rows[4];
        int32_t first_row;
    } cases[] = {
        {2, {0, 13, 30, 31}, 2},
        {3, {13, 30, 31, 32}, 1},
        {4, {30, 31, 32, 33}, 0},
    };
    for (const auto &c : cases) {
        // setup_enter_controls builds the page from last_setup, so the mode and the players have
        // to be set first.
        last_setup.player_mode = PLAY_RELAY;
        last_setup.players = c.players;
        setup_enter_controls();
        const MenuPageDef &d = menu_pages[PAGE_CONTROLS];
        EXPECT_EQ(menu.page, PAGE_CONTROLS);
        // Row 4 is selected on entry, so a plain Enter goes on to the game.
        EXPECT_EQ(menu.row, 4);
        EXPECT_EQ(d.first_row, c.first_row) << c.players;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(d.rows[r], c.rows[r]) << c.players << " row " << r;
        // Each player's bar is as wide as the devices it shows, so the width has to follow the
        // device set.
        for (int32_t p = 0; p < c.players; ++p)
            EXPECT_EQ(d.widths[c.first_row + p], setup_player_bar_width(last_setup.controls[p]));
    }
    // A fixed 109 plus the width of each device: 43 for the mouse alone makes 152, and all five
    // together make 310.
    EXPECT_EQ(setup_player_bar_width(CONTROL_MOUSE), 109 + 43);
    EXPECT_EQ(setup_player_bar_width(CONTROL_ALL), 109 + 43 + 40 + 40 + 39 + 39);
}

TEST_F(GameSetup, EnteringTheControlsKeepsOnlyDevicesThatArePresent)
{
    // clang-format off
    const struct {
        const char *name;
        bool mouse;
        int pads;
        int32_t mode;
        ControlSet stored[2];
        ControlSet want[2];
    } cases[] = {
        {"relay, all present", true, 2, PLAY_RELAY, {31, 31}, {31, 31}},
        {"relay, no gamepads", true, 0, PLAY_RELAY, {31, CONTROL_PAD1}, {7, CONTROL_MOUSE}},
        {"relay, no mouse, no gamepads", false, 0, PLAY_RELAY, {CONTROL_MOUSE, CONTROL_PAD2}, {CONTROL_ARROWS, CONTROL_ARROWS}},
        {"battle sharing is repaired", true, 1, PLAY_BATTLE, {31, 31}, {CONTROL_MOUSE, CONTROL_ARROWS}},
        {"battle without a mouse", false, 0, PLAY_BATTLE, {CONTROL_ARROWS, 6}, {CONTROL_LETTERS, CONTROL_ARROWS}},
        {"battle apart stays", true, 2, PLAY_BATTLE, {CONTROL_PAD2, CONTROL_PAD1 | CONTROL_MOUSE},
         {CONTROL_PAD2, CONTROL_PAD1 | CONTROL_MOUSE}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The devices have to be in place before the page is entered, since that is when the
        // stored sets are compared with them.
        hl_set_mouse_present(c.mouse);
        connect_pads(c.pads);
        last_setup.player_mode = c.mode;
        last_setup.players = 2;
        last_setup.controls[0] = c.stored[0];
        last_setup.controls[1] = c.stored[1];
        setup_enter_controls();
        EXPECT_EQ(last_setup.controls[0], c.want[0]);
        EXPECT_EQ(last_setup.controls[1], c.want[1]);
    }
}

// Cycles a player's devices through the page's own input (the player's
// row, then Enter) and returns the choices in turn.
std::vector<ControlSet> cycle(int32_t player, int times)
{
    std::vector<ControlSet> seen;
    for (int i = 0; i < times; ++i) {
        // Asked for on each round, since a player's row depends on how many players the page
        // shows.
        const int32_t row = setup_player_row(player);
        test_settle();
        // At most one of the two loops moves the selection, depending on which side of the row it
        // stands.
        while (menu.row > row)
            MenuTest::press(VK_UP);
        while (menu.row < row)
            MenuTest::press(VK_DOWN);
        MenuTest::press(VK_RETURN);
        // Noted after the press, so the list holds the results and not the set the player started
        // with.
        seen.push_back(last_setup.controls[player]);
        EXPECT_EQ(menu_pages[PAGE_CONTROLS].widths[row], setup_player_bar_width(last_setup.controls[player]));
    }
    return seen;
}

TEST_F(GameSetup, DevicesCycleOneAfterTheOtherThenAllAtOnce)
{
    // The single devices come in the order of their bits, 1, 2, 4, 8, 16, leaving out those not
    // present; then all present ones together, then the first again. With one gamepad that is 2,
    // 4, 8, then 1 + 2 + 4 + 8 = 15, then 1.
    const struct {
        const char *name;
        bool mouse;
        int pads;
        std::vector<ControlSet> want;
    } cases[] = {
        {"every device", true, 2, {2, 4, 8, 16, 31, 1, 2}},
        {"no gamepads", true, 0, {2, 4, 7, 1, 2}},
        {"one gamepad", true, 1, {2, 4, 8, 15, 1}},
        {"neither mouse nor gamepads", false, 0, {4, 6, 2, 4, 6}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        hl_set_mouse_present(c.mouse);
        connect_pads(c.pads);
        last_setup.player_mode = PLAY_RELAY;
        last_setup.players = 2;
        // Starts on the first device present, so the first press gives the second one. Player 2 is
        // left alone, as in a relay devices may be shared.
        last_setup.controls[0] = c.mouse ? CONTROL_MOUSE : CONTROL_ARROWS;
        setup_enter_controls();
        // The length of the expected list decides how many presses are made, so a longer list also
        // tests the step back to the start.
        EXPECT_EQ(cycle(0, int(c.want.size())), c.want);
        EXPECT_EQ(menu.page, PAGE_CONTROLS);
    }
}

TEST_F(GameSetup, InABattleThePlayersNeverShareADevice)
{
    const struct {
        const char *name;
        bool mouse;
        int pads;
    } cases[] = {{"every device", true, 2}, {"one gamepad", true, 1}, {"no mouse, no gamepads", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        hl_set_mouse_present(c.mouse);
        connect_pads(c.pads);
        last_setup.player_mode = PLAY_BATTLE;
        last_setup.players = 2;
        setup_enter_controls();
        // The sets are tested against this so that a player who holds only absent devices would
        // fail.
        const ControlSet avail = gamepad_controls_present();
        // Player 1 and player 2 in an uneven rhythm, so that every pair of
        // choices comes up.
        for (int i = 0; i < 40; ++i) {
            // Player 2 moves on every third turn and player 1 on the two between, so the two
            // cycles shift against each other.
            cycle(i % 3 == 0 ? 1 : 0, 1);
            const ControlSet a = last_setup.controls[0], b = last_setup.controls[1];
            // No bit in common means no device in common. The test ends at the first pair that
            // breaks this, with both sets in the message.
            ASSERT_EQ(a & b, 0) << i << ": " << a << " and " << b;
            ASSERT_NE(a & avail, 0);
            ASSERT_NE(b & avail, 0);
        }
    }
}

TEST_F(GameSetup, AGamepadUnpluggedOnThePageLeavesNoFreeChoiceAndTheCycleStops)
{
    // Player 1 on gamepad 1, player 2 on both key sets, no mouse; then the
    // gamepad goes.  Every choice left shares a key set with player 2: the
    // player keeps what they have instead of the menu searching for ever.
    hl_set_mouse_present(false);
    connect_pads(1);
    last_setup.player_mode = PLAY_BATTLE;
    last_setup.players = 2;
    // Gamepad 1 is 8 and both key sets are 2 + 4 = 6. They do not overlap and everything is
    // present, so entering the page changes neither.
    last_setup.controls[0] = CONTROL_PAD1;
    last_setup.controls[1] = CONTROL_ARROWS | CONTROL_LETTERS;
    setup_enter_controls();
    ASSERT_EQ(last_setup.controls[0], CONTROL_PAD1);
    // Unplugged only after the page was entered, so the check made on entry has already passed and
    // the cycle itself has to cope.
    hl_joy_disconnect(0);
    cycle(0, 1);
    EXPECT_EQ(last_setup.controls[0], CONTROL_PAD1);
    EXPECT_EQ(last_setup.controls[1], CONTROL_ARROWS | CONTROL_LETTERS);
    EXPECT_EQ(menu.page, PAGE_CONTROLS);
}

// --- the code entry -------------------------------------------------------------

std::string shown_code(int k)
{
    // Gives the code as the entry field holds it, with the cursor mark behind it. Tests that type
    // the code cut it back to six letters.
    char c[7] = {};
    level_code_shown(k, c);
    return std::string(c) + "_";
}

TEST(CodeEntryParse, CodesAndLevelNumbers)
{
    // A number gives its level counted from 0, so 12 gives 11, and -1 if it is above the highest.
    // Nothing typed gives the highest level itself. A code gives -2 and sets the highest level to
    // its index plus one, even if that is lower than before: index 2 turns 20 into 3. The last
    // code stops at 49.
    const struct {
        const char *name;
        std::string text;
        int32_t highest;
        int32_t want, want_highest;
    } cases[] = {
        {"nothing typed", "_", 11, 11, 11},
        {"the highest number", "12_", 11, 11, 11},
        {"above the highest", "13_", 11, -1, 11},
        {"level 1", "1_", 11, 0, 11},
        {"a single zero", "0_", 11, -1, 11},
        {"a leading zero", "05_", 11, -1, 11},
        {"three digits", "123_", 49, -1, 49},
        {"digits then a letter", "1A_", 49, -1, 49},
        {"level 50 with the last code known", "50_", 49, 49, 49},
        {"a code opens the next level", shown_code(10), 0, -2, 11},
        {"an older code lowers", shown_code(2), 20, -2, 3},
        {"the last code", shown_code(49), 0, -2, 49},
        {"the first code", shown_code(0), 0, -2, 1},
        {"five letters of a code", shown_code(3).substr(0, 5) + "_", 0, -1, 0},
        {"letters that are no code", "QQQQQQ_", 0, -1, 0},
    };
    for (const auto &c : cases) {
        // Set for each case, because a code that is recognised changes it.
        highest_level = c.highest;
        EXPECT_EQ(code_entry_parse(c.text.c_str()), c.want) << c.name;
        EXPECT_EQ(highest_level, c.want_highest) << c.name;
    }
}

TEST(LevelCodes, FiftyDistinctCodesOfSixCapitals)
{
    std::vector<std::string> seen;
    for (int k = 0; k < 50; ++k) {
        std::string c = shown_code(k).substr(0, 6);
        for (char ch : c)
            EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << c;
        // Comparing with the codes seen so far covers every pair once.
        for (const std::string &s : seen)
            EXPECT_NE(s, c);
        seen.push_back(c);
        // Matching has to undo level_code_shown for each index, or a code written down by a player
        // would open another level.
        EXPECT_EQ(level_code_match(c.c_str()), k);
    }
}

// Starts every test on the code entry page of a single-player campaign, reached through the menu's
// own keys.
class CodeEntry : public MenuTest {
protected:
    void SetUp() override
    {
        // The menu has to be up before keys can be pressed.
        MenuTest::SetUp();
        // Single player, the main levels.
        keys({VK_RETURN, VK_RETURN, VK_RETURN});
        ASSERT_EQ(menu.page, PAGE_CODE_ENTRY);
        // Drops the sounds made on the way here, so that the tests see only those of their own
        // input.
        hl_clear_sound_log();
    }
    // Sends each character as a key code. For capitals and digits the two are the same number, so
    // the text may hold nothing else.
    static void type(const std::string &s)
    {
        for (char ch : s)
            press(ch);
    }
};

TEST_F(CodeEntry, TheFirstVisitOffersLevelOne)
{
    EXPECT_EQ(menu.row, MENU_NO_ROW);
    // The field is a prompt, the typed characters and the cursor mark; empty, it is just the first
    // and the last.
    EXPECT_STREQ(code_field(), ">_");
    // Before any level is done the page shows other entries than after a code: 0 and 14 here, 15
    // and 16 once a code was taken.
    EXPECT_EQ(menu_pages[PAGE_CODE_ENTRY].rows[0], 0);
    EXPECT_EQ(menu_pages[PAGE_CODE_ENTRY].rows[1], 14);
    EXPECT_NE(std::strstr(menu_text(18), " 1@"), nullptr) << menu_text(18);
    EXPECT_EQ(pointer_mouse_x(), 345);
    EXPECT_EQ(pointer_mouse_y(), 418);
    // No row to move to.
    keys({VK_DOWN, VK_UP});
    EXPECT_EQ(menu.row, MENU_NO_ROW);
    // Enter on an empty field starts the level on offer, the highest one. With nothing reached yet
    // that is index 0, level 1.
    press(VK_RETURN);
    EXPECT_EQ(game.kind, GAME_CAMPAIGN);
    EXPECT_EQ(game.start_index, 0);
    // Only the first sound is compared, since the game that starts may add its own.
    EXPECT_EQ(sounds_played().substr(0, 1), "5");
}

TEST_F(CodeEntry, TypingErasingAndTheSeventhCharacter)
{
    // With nothing typed there is nothing to erase: the prompt stays and no sound is played.
    press(VK_BACK);
    EXPECT_STREQ(code_field(), ">_");
    EXPECT_EQ(sounds_played(), "");
    type("ABC123");
    EXPECT_STREQ(code_field(), ">ABC123_");
    // The index of the cursor mark: the prompt is at 0, the six characters at 1 to 6, the mark at
    // 7.
    EXPECT_EQ(code_cursor, 7);
    hl_clear_sound_log();
    // Six characters are the limit, and a further one is dropped without a sound.
    press('Z');
    EXPECT_STREQ(code_field(), ">ABC123_");
    EXPECT_EQ(sounds_played(), "");
    press(VK_BACK);
    EXPECT_STREQ(code_field(), ">ABC12_");
    EXPECT_EQ(sounds_played(), "4");
    press(VK_SPACE); // submits: no code, so the typing is cleared
    EXPECT_STREQ(code_field(), ">_");
}

TEST_F(CodeEntry, AWrongCodeIsRefusedAndCleared)
{
    type("QQQQQQ");
    hl_clear_sound_log();
    press(VK_RETURN);
    // Sound 2 goes with a refusal, while a code that is accepted plays 5.
    EXPECT_EQ(sounds_played(), "2");
    EXPECT_STREQ(code_field(), ">_");
    EXPECT_EQ(menu.page, PAGE_CODE_ENTRY);
    EXPECT_EQ(highest_level, 0);
    // The pointer is back at the place where it stood when the page was opened.
    EXPECT_EQ(pointer_mouse_x(), 345);
}

TEST_F(CodeEntry, ARightCodeOffersItsLevelAndANumberStartsIt)
{
    // Index 10 sets the highest level to 11. That counts from 0, so the page offers level 12.
    std::string code = shown_code(10).substr(0, 6);
    type(code);
    hl_clear_sound_log();
    click(); // a click submits too
    EXPECT_EQ(sounds_played(), "5");
    EXPECT_EQ(highest_level, 11);
    // A code only opens levels; the page stays, and it takes another submit to start one.
    EXPECT_EQ(menu.page, PAGE_CODE_ENTRY);
    EXPECT_STREQ(code_field(), ">_");
    EXPECT_EQ(menu_pages[PAGE_CODE_ENTRY].rows[0], 15);
    EXPECT_EQ(menu_pages[PAGE_CODE_ENTRY].rows[1], 16);
    EXPECT_NE(std::strstr(menu_text(16), "12"), nullptr) << menu_text(16);
    EXPECT_NE(std::strstr(menu_text(18), "12"), nullptr) << menu_text(18);
    // A number above the highest is refused; the highest itself starts.
    type("13");
    hl_clear_sound_log();
    press(VK_RETURN);
    EXPECT_EQ(sounds_played(), "2");
    // The refusal has also cleared the field, so the 12 typed next stands alone and does not
    // become 1312.
    EXPECT_EQ(menu.page, PAGE_CODE_ENTRY);
    type("12");
    press(VK_RETURN);
    EXPECT_EQ(game.kind, GAME_CAMPAIGN);
    EXPECT_EQ(game.start_index, 11);
    // The level started is also remembered for CONTINUE LAST GAME, counted from 0 like the start
    // index.
    EXPECT_EQ(last_setup.level, 11);
}

TEST_F(CodeEntry, TheLastCodeOffersLevelFifty)
{
    type(shown_code(49).substr(0, 6));
    press(VK_RETURN);
    // The last index is 49 as well, so here the usual plus one is left out: there is no level
    // beyond 50.
    EXPECT_EQ(highest_level, 49);
    EXPECT_NE(std::strstr(menu_text(18), "50"), nullptr) << menu_text(18);
    // The field is empty again after the code, so this second Enter takes the level on offer.
    press(VK_RETURN);
    EXPECT_EQ(game.start_index, 49);
}

TEST(HighestLevel, RaisedByCompletedLevelsUpToTheLast)
{
    // A finished level below the highest changes nothing: 3 done with 5 reached leaves 5. After
    // the last level, 50, the highest stays at 49.
    const struct {
        int32_t before, n, want_highest;
    } cases[] = {{0, 1, 1}, {5, 3, 5}, {11, 12, 12}, {48, 49, 49}, {49, 50, 49}};
    for (const auto &c : cases) {
        highest_level = c.before;
        raise_highest_level(c.n);
        EXPECT_EQ(highest_level, c.want_highest) << c.n;
        // Follows the level just finished even where the highest does not move. After the last one
        // it becomes 50, which setup_check_stored turns back into 0.
        EXPECT_EQ(last_setup.level, c.n) << c.n; // where CONTINUE goes on
    }
}

} // namespace
