// The SDL backend's gamepad mapping and capture filter (plain code, compiled
// in here since the test executable does not link the SDL backend).
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include "platform/sdl/sdl_padmap.cpp"

namespace {

// Checks three steps of gamepad input that need no real pad. sdl_pad_position turns a pad's state
// into a position from 0 to 65535 on both axes plus button bits. A filter, started with a first
// position and a threshold, then takes such positions poll by poll and says whether a move or a
// button message is due; it carries its state between polls, so their order matters in its tests.
// Last, sdl_pad_read_mappings is tried on files, a link and things that would block or never end.
SdlPadState centred() { return SdlPadState{0, 0, false, false, false, false, false, false, false, false}; }

struct PositionCase {
    const char *what;
    SdlPadState state;
    uint32_t x, y, buttons;
};

SdlPadState with(SdlPadState s, void (*change)(SdlPadState &))
{
    change(s);
    return s;
}

// clang-format off
const PositionCase position_cases[] = {
    {"centre", centred(), 32768, 32768, 0},
    {"stick full left and up", with(centred(), [](SdlPadState &s) { s.stick_x = -32768; s.stick_y = -32768; }), 0, 0, 0},
    {"stick full right and down", with(centred(), [](SdlPadState &s) { s.stick_x = 32767; s.stick_y = 32767; }), 65535, 65535, 0},
    {"stick half right", with(centred(), [](SdlPadState &s) { s.stick_x = 16384; }), 49152, 32768, 0},
    {"d-pad left wins over the stick", with(centred(), [](SdlPadState &s) { s.stick_x = 30000; s.left = true; }), 0, 32768, 0},
    {"d-pad right", with(centred(), [](SdlPadState &s) { s.right = true; }), 65535, 32768, 0},
    {"d-pad up", with(centred(), [](SdlPadState &s) { s.up = true; }), 32768, 0, 0},
    {"d-pad down and left", with(centred(), [](SdlPadState &s) { s.down = true; s.left = true; }), 0, 65535, 0},
    {"d-pad left and right at once leave the stick", with(centred(), [](SdlPadState &s) { s.stick_x = -100; s.left = s.right = true; }), 32668, 32768, 0},
    {"A is the game's A", with(centred(), [](SdlPadState &s) { s.a = true; }), 32768, 32768, JOY_BUTTON1},
    {"B is B", with(centred(), [](SdlPadState &s) { s.b = true; }), 32768, 32768, JOY_BUTTON2},
    {"X is C", with(centred(), [](SdlPadState &s) { s.x = true; }), 32768, 32768, JOY_BUTTON3},
    {"Y is D", with(centred(), [](SdlPadState &s) { s.y = true; }), 32768, 32768, JOY_BUTTON4},
    {"all four", with(centred(), [](SdlPadState &s) { s.a = s.b = s.x = s.y = true; }), 32768, 32768, 0xF},
};
// clang-format on

TEST(SdlPadmap, PositionFromStickDpadAndButtons)
{
    for (const PositionCase &c : position_cases) {
        JoyPos p = sdl_pad_position(c.state);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(p.buttons, c.buttons) << c.what;
    }
}

class SdlPadFilterTest : public ::testing::Test {
protected:
    SdlPadFilter f = {};
    void start(bool changed_only = true, uint32_t buttons = 0)
    {
        sdl_pad_filter_start(&f, JoyPos{32768, 32768, buttons}, 1000, changed_only);
    }
    SdlPadPoll poll(uint32_t x, uint32_t y, uint32_t buttons = 0)
    {
        return sdl_pad_filter_poll(&f, JoyPos{x, y, buttons});
    }
};

TEST_F(SdlPadFilterTest, MovesBeyondTheThresholdOnly)
{
    start();
    EXPECT_FALSE(poll(32768, 32768).move);
    EXPECT_FALSE(poll(33768, 32768).move) << "exactly the threshold is no move";
    // x is 1001 from the centre, just over the threshold, and y goes along in the same message.
    SdlPadPoll p = poll(33769, 31000);
    ASSERT_TRUE(p.move);
    // x sits in the low 16 bits and y in the 16 above; the shift binds tighter than the or.
    EXPECT_EQ(p.move_lparam, intptr_t(33769) | intptr_t(31000) << 16);
    EXPECT_FALSE(p.button);
    EXPECT_FALSE(poll(33769, 31000).move) << "no change since the last message";
    // y has moved 31000 - 29999 = 1001 since the last message, and x not at all.
    EXPECT_TRUE(poll(33769, 29999).move) << "y alone";
}

// The distance counts from the last message, so a slow drift is reported
// once it adds up.
TEST_F(SdlPadFilterTest, SlowDriftAddsUp)
{
    start();
    // The three polls are 600, 900 and 1200 from the start but at most 600 apart, so comparing
    // with the previous poll would never report them.
    EXPECT_FALSE(poll(33368, 32768).move);
    EXPECT_FALSE(poll(33668, 32768).move);
    EXPECT_TRUE(poll(33968, 32768).move);
}

TEST_F(SdlPadFilterTest, EveryPollMovesWhenNotChangedOnly)
{
    start(false);
    EXPECT_TRUE(poll(32768, 32768).move);
    EXPECT_TRUE(poll(32768, 32768).move);
}

TEST_F(SdlPadFilterTest, ButtonsSendTheirPressOnce)
{
    start();
    SdlPadPoll p = poll(32768, 32768, JOY_BUTTON1);
    ASSERT_TRUE(p.button);
    EXPECT_EQ(p.button_wparam, uintptr_t(JOY_BUTTON1 | JOY_BUTTON1CHG));
    EXPECT_FALSE(p.move);
    EXPECT_FALSE(poll(32768, 32768, JOY_BUTTON1).button) << "held, not pressed again";
    p = poll(32768, 32768, JOY_BUTTON1 | JOY_BUTTON2);
    ASSERT_TRUE(p.button);
    EXPECT_EQ(p.button_wparam, uintptr_t(JOY_BUTTON1 | JOY_BUTTON2 | JOY_BUTTON2CHG))
        << "held ones, and the new one as changed";
    EXPECT_FALSE(poll(32768, 32768, 0).button) << "a release sends nothing";
    EXPECT_TRUE(poll(32768, 32768, JOY_BUTTON2).button) << "pressed again after the release";
}

TEST_F(SdlPadFilterTest, ButtonHeldAtCaptureIsNoPress)
{
    start(true, JOY_BUTTON4);
    EXPECT_FALSE(poll(32768, 32768, JOY_BUTTON4).button);
}

TEST_F(SdlPadFilterTest, MoveAndPressInOnePoll)
{
    start();
    SdlPadPoll p = poll(0, 32768, JOY_BUTTON3);
    EXPECT_TRUE(p.move);
    EXPECT_TRUE(p.button);
    EXPECT_EQ(p.button_wparam, uintptr_t(JOY_BUTTON3 | JOY_BUTTON3CHG));
}

// The player's mapping file: read whole when it is a regular file, and never
// waited on when something else sits at its path.
TEST(PadMappings, OnlyARegularFileIsReadAndNothingBlocks)
{
    char dir[] = "/tmp/sandmere-padmap-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string base = dir;
    const std::string line = "03000000de280000ff11000001000000,Steam Virtual Gamepad,a:b0,b:b1,platform:Linux,\n";
    auto write = [](const std::string &path, const std::string &text) {
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    };
    write(base + "/regular", line);
    write(base + "/empty", "");
    write(base + "/huge", std::string((1 << 20) + 1, '#'));
    ASSERT_EQ(mkfifo((base + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((base + "/folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink((base + "/regular").c_str(), (base + "/link").c_str()), 0);
    struct Case {
        const char *name;
        bool read;
        size_t size;
    } cases[] = {
        {"regular", true, line.size()},
        {"empty", true, 0},
        {"link", true, line.size()}, // a player's link to their own file is theirs
        {"huge", false, 0},
        {"fifo", false, 0}, // no writer: open() or read() would wait for ever
        {"folder", false, 0},
        {"missing", false, 0},
        {"/dev/zero", false, 0}, // a device: endless
    };
    for (const Case &c : cases) {
        std::string text = "left over";
        std::string path = c.name[0] == '/' ? c.name : base + "/" + c.name;
        EXPECT_EQ(sdl_pad_read_mappings(path.c_str(), &text), c.read) << c.name;
        EXPECT_EQ(text.size(), c.size) << c.name;
    }
    std::string cmd = "rm -rf '" + base + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

} // namespace
