// The platform services the game relies on, on the headless backend:
// window timers, tickers, the settings store, files, the display device's
// surfaces, blits and device-context copies.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "../platform/headless/hl.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_res.h"
#include "../platform/plat_store.h"
#include "../platform/plat_vid.h"
#include "../platform/plat_win.h"

namespace {

// Exercises the platform layer on a simulated clock and display, so exact times and pixel values
// can be compared. One fixture resets the backend, opens a window whose procedure logs timer
// messages, and names a scratch folder; a second one builds on it with an 8-bit display and a
// known palette. Timer tests arm timers, run the message loop up to a chosen time, then read the
// shared log. Display tests draw through the blit or device-context calls and read palette indices
// back through a lock.
std::vector<std::pair<uint64_t, uint32_t>> timer_log;

intptr_t log_proc(uint32_t msg, uintptr_t w, intptr_t l)
{
    if (msg == WM_TIMER)
        timer_log.push_back({hl_now(), uint32_t(w)});
    return win_default_proc(msg, w, l);
}

// Runs the message loop up to simulated time t. The loop does nothing else while the queue is
// empty, so it depends on the backend's own peek and clock calls to move time forward.
void pump_until(uint64_t t)
{
    hl_set_limit(t);
    for (;;) {
        // Messages are looked for before the time is tested, so a timer due exactly at t is still
        // dispatched and logged: pumping to 300 includes the entries for 300.
        if (win_peek_message()) {
            WinMsg m;
            if (!win_get_message(&m))
                break;
            win_dispatch_message(&m);
        } else if (hl_now() >= t) {
            break;
        }
    }
}

class Platform : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The backend is reset before anything is set on it, and the log is emptied because it is
        // a global that outlives each test.
        hl_reset();
        timer_log.clear();
        win_create("t", log_proc);
        // The process id keeps test programs running side by side out of each other's files; a
        // folder left behind under a reused id is removed first.
        dir = "/tmp/sandmere-platform-test-" + std::to_string(getpid());
        std::string cmd = "rm -rf " + dir;
        (void)!std::system(cmd.c_str());
        fs_make_dirs(dir.c_str());
        // The config folder is only named here, not made, so the settings test can begin with no
        // file.
        hl_set_config_dir((dir + "/config").c_str());
    }
    void TearDown() override
    {
        std::string cmd = "rm -rf " + dir;
        (void)!std::system(cmd.c_str());
    }
    std::string dir;
};

TEST_F(Platform, WindowTimersRepeatUntilKilledAndRestartWithTheNewPeriod)
{
    win_set_timer(7, 100);
    // With a period of 100 the timer is due at 100, 200 and 300; stopping at 350, between two
    // periods, leaves exactly three entries.
    pump_until(350);
    ASSERT_EQ(timer_log.size(), 3u);
    EXPECT_EQ(timer_log[0].first, 100u);
    EXPECT_EQ(timer_log[2].first, 300u);
    // Setting it again restarts it from now with the new period.
    win_set_timer(7, 1000);
    // Restarted at 350 with a period of 1000, the timer is next due at 1350, so 1349 must still
    // show the old count.
    pump_until(1349);
    EXPECT_EQ(timer_log.size(), 3u);
    pump_until(1400);
    ASSERT_EQ(timer_log.size(), 4u);
    EXPECT_EQ(timer_log[3].first, 1350u);
    win_kill_timer(7);
    // Left running, the timer would have fired again at 2350, 3350 and 4350.
    pump_until(5000);
    EXPECT_EQ(timer_log.size(), 4u);
    EXPECT_FALSE(win_timer_running(7));
}

TEST_F(Platform, TimersComeDueInTimeOrder)
{
    win_set_timer(1, 300);
    win_set_timer(2, 100);
    win_set_timer(3, 200);
    pump_until(300);
    // Timer 2 fires at 100, 200 and 300, timer 3 at 200 and timer 1 at 300. The ties give 2 before
    // 3 at 200, and 1 before 2 at 300.
    std::vector<uint32_t> ids;
    for (auto &e : timer_log)
        ids.push_back(e.second);
    // Timers due at the same moment come in the order they were made.
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 2, 3, 1, 2}));
}

// The callback receives a single integer, so the count and the ticker's own id are shared through
// globals.
int ticks = 0;
int ticker_id = 0;
// Counts calls and, on the third, stops its own ticker and starts a window timer whose id is the
// user value, which lets the test see that value arrive in the timer log.
void tick_three_times(uintptr_t user)
{
    ++ticks;
    if (ticks == 3) {
        win_ticker_stop(ticker_id);
        win_set_timer(uint32_t(user), 1); // hand over to the window thread
    }
}

TEST_F(Platform, TickerMayStopItselfAndHandOverThroughAWindowTimer)
{
    ticks = 0;
    ticker_id = win_ticker_start(20, 2, tick_three_times, 10014);
    ASSERT_GT(ticker_id, 0);
    pump_until(1000);
    // Pumping to 1000 would allow 50 periods of 20, so a count of 3 proves that the stop took
    // effect from inside the callback.
    EXPECT_EQ(ticks, 3);
    ASSERT_FALSE(timer_log.empty());
    // The ticks come at 20, 40 and 60, and the window timer of period 1 set at 60 is due at 61. It
    // is not killed and keeps repeating, so only the first entry is checked.
    EXPECT_EQ(timer_log[0].first, 61u);
    EXPECT_EQ(timer_log[0].second, 10014u);
}

TEST_F(Platform, SettingsStoreRoundTripsAndSurvivesDamage)
{
    EXPECT_FALSE(reg_open(false)); // no file yet
    ASSERT_TRUE(reg_open(true));
    const uint8_t game[8] = {101, 0, 0, 0, 201, 0, 0, 0};
    EXPECT_TRUE(reg_set_dword("Language", 0x402));
    EXPECT_TRUE(reg_set_binary("Game", game, sizeof game));
    reg_close();

    ASSERT_TRUE(reg_open(false));
    uint32_t v = 0;
    uint8_t buf[16];
    // The size goes in as the buffer's capacity and comes out as the length of the value, here 16
    // in and 8 out, so it has to be set again before each query.
    uint32_t size = sizeof buf;
    EXPECT_TRUE(reg_query_dword("Language", &v));
    EXPECT_EQ(v, 0x402u);
    EXPECT_TRUE(reg_query_binary("Game", buf, &size));
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(std::memcmp(buf, game, 8), 0);
    size = 4; // too small a buffer is refused, not overrun
    EXPECT_FALSE(reg_query_binary("Game", buf, &size));
    EXPECT_FALSE(reg_query_dword("Game", &v));     // wrong type
    EXPECT_FALSE(reg_query_dword("Password", &v)); // missing
    reg_close();

    // Damaged lines are skipped; good lines still read.
    std::string path = reg_file_path();
    {
        // Appending leaves the good Language line in place ahead of the damaged ones.
        std::ofstream f(path, std::ios::app);
        // In turn: digits that are not hexadecimal, five hex digits that end in half a byte, bytes
        // that are not text, and nine hex digits that do not fit 32 bits.
        f << "Broken dword 0xZZ\nPassword binary 41424\n\xff\xfe garbage\nLong dword 0x123456789\n";
    }
    ASSERT_TRUE(reg_open(false));
    EXPECT_TRUE(reg_query_dword("Language", &v));
    EXPECT_FALSE(reg_query_dword("Broken", &v));
    size = sizeof buf;
    EXPECT_FALSE(reg_query_binary("Password", buf, &size));
    EXPECT_FALSE(reg_query_dword("Long", &v));
    reg_close();

    // A file of rubbish reads as a key without values.
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        // As 37 is odd, each run of 256 steps yields every byte value once, so zeros and line
        // breaks are among the rubbish.
        for (int i = 0; i < 5000; ++i)
            f.put(char(i * 37 + 11));
    }
    ASSERT_TRUE(reg_open(false));
    EXPECT_FALSE(reg_query_dword("Language", &v));
    reg_close();
}

TEST_F(Platform, CreatedFilesReplaceTheOldOneOnlyWhenComplete)
{
    std::string path = dir + "/scores";
    FsFile f = fs_create(path.c_str());
    ASSERT_NE(f, FS_NONE);
    EXPECT_TRUE(fs_write(f, "first", 5));
    EXPECT_FALSE(fs_exists(path.c_str())); // still the temporary file
    EXPECT_TRUE(fs_close(f));
    ASSERT_TRUE(fs_exists(path.c_str()));

    // A write that fails keeps the old file.
    f = fs_create(path.c_str());
    ASSERT_NE(f, FS_NONE);
    EXPECT_TRUE(fs_write(f, "second", 6));
    // Opened while the replacement is still being written, so this handle must read the old
    // contents, "first".
    FsFile r = fs_open(path.c_str());
    char buf[16] = {};
    uint32_t got = 0;
    EXPECT_FALSE(fs_write(r, "x", 1)); // a file opened for reading refuses writes
    EXPECT_TRUE(fs_read(r, buf, sizeof buf, &got));
    // The string is built from the count read, since the file holds no terminating zero.
    EXPECT_EQ(std::string(buf, got), "first");
    EXPECT_TRUE(fs_close(r));
    EXPECT_TRUE(fs_close(f));
    r = fs_open(path.c_str());
    EXPECT_TRUE(fs_read(r, buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), "second");
    fs_close(r);

    EXPECT_EQ(fs_open((dir + "/missing").c_str()), FS_NONE);
    EXPECT_EQ(fs_open(dir.c_str()), FS_NONE); // a folder is not a file
    // Creating a file does not make its missing parent folders.
    EXPECT_EQ(fs_create((dir + "/no/such/folder/file").c_str()), FS_NONE);
    EXPECT_TRUE(fs_delete(path.c_str()));
    EXPECT_FALSE(fs_exists(path.c_str()));
}

// A packed 4-bit bitmap of w x h with the given colours, pixel (x, y) =
// pixel(x, y) (top-down coordinates).
std::vector<uint8_t> make_dib4(int w, int h, const std::vector<uint32_t> &rgb, int (*pixel)(int, int))
{
    // Rows are padded to whole 32-bit words: 6 pixels take 24 bits and so occupy 4 bytes.
    int stride = ((w * 4 + 31) / 32) * 4;
    // Everything starts at zero, so header fields not set below, compression among them, stay
    // zero.
    std::vector<uint8_t> d(40 + 4 * rgb.size() + size_t(stride * h), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = uint8_t(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, uint32_t(w));
    put32(8, uint32_t(h));
    d[12] = 1;
    d[14] = 4;
    // The colour count is written out because the table may hold fewer than the 16 entries that a
    // zero would imply.
    put32(32, uint32_t(rgb.size()));
    for (size_t i = 0; i < rgb.size(); ++i) {
        // Input colours carry red in the low byte while the table stores blue first: 0x1E140A
        // becomes the bytes 30, 20, 10, which is red 10, green 20, blue 30.
        d[40 + 4 * i] = uint8_t(rgb[i] >> 16); // blue
        d[41 + 4 * i] = uint8_t(rgb[i] >> 8);
        d[42 + 4 * i] = uint8_t(rgb[i]);
    }
    size_t rows = 40 + 4 * rgb.size();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom-up, so in a picture 4 high with a stride of 4, y = 0 starts
            // 12 bytes into the pixels.
            uint8_t &b = d[rows + size_t((h - 1 - y) * stride + x / 2)];
            int v = pixel(x, y) & 15;
            // An even x fills the high half of the byte and an odd x the low half; the mask keeps
            // the neighbour already written.
            b = uint8_t(x % 2 ? (b & 0xF0) | v : (b & 0x0F) | v << 4);
        }
    return d;
}

class Video : public Platform {
protected:
    void SetUp() override
    {
        Platform::SetUp();
        // The steps depend on this order, and the chain stops at the first that fails.
        ASSERT_TRUE(vid_device_create() && vid_set_cooperative() && vid_set_mode(800, 600, 8) && vid_query_second());
        primary = vid_create_primary();
        ASSERT_NE(primary, nullptr);
        back = vid_get_back(primary);
        VidColour pal[256] = {};
        // Red equals the index, so no two of these entries are alike. Entries 0 and 200 are then
        // replaced by black and by a colour the tests look for.
        for (int i = 0; i < 256; ++i)
            pal[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
        pal[0] = {0, 0, 0, 0};
        pal[200] = {10, 20, 30, 0};
        palette = vid_create_palette(pal);
        ASSERT_EQ(vid_attach_palette(primary, palette), VID_OK);
    }
    void TearDown() override
    {
        vid_release_palette(palette);
        Platform::TearDown();
    }
    VidSurface *primary = nullptr, *back = nullptr;
    VidPalette *palette = nullptr;

    // Reads one palette index under its own lock. Rows are pitch bytes apart, which need not equal
    // the width.
    uint8_t px(VidSurface *s, int x, int y)
    {
        uint8_t *p;
        int pitch;
        EXPECT_EQ(vid_lock(s, &p, &pitch), VID_OK);
        uint8_t v = p[y * pitch + x];
        vid_unlock(s);
        return v;
    }
};

// Keyed copies go sixteen and eight pixels at a time: every width, every
// place of the key pixels (scattered, and in whole blocks that are all key
// or have none, at every offset) and keys whose bits trip word arithmetic
// (0, 0x7F, 0x80, 0xFF beside neighbours that differ in one bit) give
// exactly the pixel-by-pixel result.
TEST_F(Video, KeyedCopiesMatchPixelByPixelAtEveryWidthAndKey)
{
    const uint8_t keys[] = {0, 1, 0x7F, 0x80, 0xFE, 0xFF};
    const uint8_t near_values[] = {0, 1, 0x7E, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    uint32_t seed = 1;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (uint8_t key : keys)
        for (int w = 1; w <= 40; ++w)
            for (int fill = 0; fill < 4; ++fill) {
                VidSurface *sheet = vid_create_surface(w, 1);
                ASSERT_NE(sheet, nullptr);
                uint8_t *sp;
                int pitch;
                ASSERT_EQ(vid_lock(sheet, &sp, &pitch), VID_OK);
                std::vector<uint8_t> src(static_cast<size_t>(w)), dst(static_cast<size_t>(w));
                for (int i = 0; i < w; ++i) {
                    uint32_t r = next() >> 16;
                    // Fill 0 scatters the key; 1 to 3 lay it in blocks of 16 at offsets 0, 5 and 11.
                    bool hole = fill == 0 ? r % 3 == 0 : ((i + (fill - 1) * 5 + (fill == 3)) / 16) % 2 == 1;
                    src[size_t(i)] = hole ? key : near_values[r / 3 % 8];
                    if (fill > 0 && !hole && src[size_t(i)] == key) // blocks: the key only in them
                        src[size_t(i)] = uint8_t(key ^ 1);
                    dst[size_t(i)] = uint8_t(next() >> 20);
                    sp[i] = src[size_t(i)];
                }
                vid_unlock(sheet);
                vid_set_colour_key(sheet, key);
                uint8_t *bp;
                ASSERT_EQ(vid_lock(back, &bp, &pitch), VID_OK);
                for (int i = 0; i < w; ++i)
                    bp[3 * pitch + 5 + i] = dst[size_t(i)];
                vid_unlock(back);
                WinRect all = {0, 0, w, 1};
                ASSERT_EQ(vid_blt_fast(back, 5, 3, sheet, &all, true), VID_OK);
                for (int i = 0; i < w; ++i) {
                    uint8_t want = src[size_t(i)] != key ? src[size_t(i)] : dst[size_t(i)];
                    ASSERT_EQ(px(back, 5 + i, 3), want)
                        << "key " << int(key) << " width " << w << " fill " << fill << " at " << i;
                }
                vid_release_surface(sheet);
            }
}

TEST_F(Video, BlitsCopyWithAndWithoutTheColourKeyAndRefuseOutsideRectangles)
{
    VidSurface *sheet = vid_create_surface(8, 4);
    ASSERT_NE(sheet, nullptr);
    WinRect all = {0, 0, 8, 4};
    vid_dc_fill_rect(sheet, &all, vid_palette_index(5));
    // Right and bottom edges are exclusive, so the hole is the 2 x 2 block from (2, 1) to (3, 2).
    WinRect hole = {2, 1, 4, 3};
    vid_dc_fill_rect(sheet, &hole, vid_palette_index(9));
    vid_set_colour_key(sheet, 9);
    WinRect dst = {0, 0, 800, 600};
    vid_dc_fill_rect(back, &dst, vid_palette_index(1));
    EXPECT_EQ(vid_blt_fast(back, 100, 50, sheet, &all, true), VID_OK);
    EXPECT_EQ(px(back, 100, 50), 5);
    EXPECT_EQ(px(back, 102, 51), 1); // keyed pixel left the destination alone
    EXPECT_EQ(vid_blt_fast(back, 200, 50, sheet, &all, false), VID_OK);
    EXPECT_EQ(px(back, 202, 51), 9);
    // No clipping: a rectangle outside either surface copies nothing.
    EXPECT_EQ(vid_blt_fast(back, 796, 0, sheet, &all, false), VID_ERR_GENERIC);
    WinRect too_big = {4, 0, 9, 4};
    // The source's right edge of 9 lies beyond the sheet's width of 8.
    EXPECT_EQ(vid_blt_fast(back, 0, 0, sheet, &too_big, false), VID_ERR_GENERIC);
    EXPECT_EQ(px(back, 0, 0), 1);
    vid_release_surface(sheet);
}

TEST_F(Video, DeviceContextColoursMapToTheNearestEntryOfTheShownPalette)
{
    VidSurface *s = vid_create_surface(4, 4);
    vid_dc_set_pixel(s, 0, 0, vid_rgb(10, 20, 30));
    EXPECT_EQ(px(s, 0, 0), 200);
    EXPECT_EQ(vid_dc_get_pixel(s, 0, 0), vid_rgb(10, 20, 30));
    vid_dc_set_pixel(s, 1, 0, vid_rgb(11, 21, 29)); // nearest is still 200
    EXPECT_EQ(px(s, 1, 0), 200);
    vid_dc_set_pixel(s, 9, 9, vid_rgb(1, 2, 3)); // outside: ignored
    vid_release_surface(s);
}

TEST_F(Video, PackedBitmapsAreCopiedFromTheTopAtFullAndHalfSize)
{
    // Colour 0 black, 1 the palette's entry 200, 2 entry 0's neighbour.
    std::vector<uint8_t> dib = make_dib4(6, 4, {0x000000, 0x1E140A, 0xFFFFFF},
                                         [](int x, int y) { return (x + y) % 2; });
    VidSurface *s = vid_create_surface(8, 8);
    ASSERT_TRUE(vid_dc_draw_dib(s, 1, 1, 6, 4, dib.data(), uint32_t(dib.size()), 0, 0));
    EXPECT_EQ(px(s, 1, 1), 0);   // (0, 0) is colour 0
    EXPECT_EQ(px(s, 2, 1), 200); // (1, 0) is colour 1
    EXPECT_EQ(px(s, 1, 2), 200);
    // Part of the picture, from row 2 of the top.
    ASSERT_TRUE(vid_dc_draw_dib(s, 0, 6, 2, 2, dib.data(), uint32_t(dib.size()), 1, 2));
    EXPECT_EQ(px(s, 0, 6), 200); // (1, 2)
    // Half size by pixel deletion: even columns and rows.
    ASSERT_TRUE(vid_dc_stretch_dib(s, 0, 0, 3, 2, dib.data(), uint32_t(dib.size()), 0, 0, 6, 4));
    EXPECT_EQ(px(s, 1, 0), 0); // source (2, 0)
    EXPECT_EQ(px(s, 1, 1), 0); // source (2, 2)
    // Malformed pictures and rectangles outside are refused.
    std::vector<uint8_t> bad = dib;
    bad.resize(50);
    EXPECT_FALSE(vid_dc_draw_dib(s, 0, 0, 6, 4, bad.data(), uint32_t(bad.size()), 0, 0));
    EXPECT_FALSE(vid_dc_draw_dib(s, 0, 0, 6, 4, dib.data(), uint32_t(dib.size()), 1, 0));
    EXPECT_FALSE(vid_dc_draw_dib(s, 4, 0, 6, 4, dib.data(), uint32_t(dib.size()), 0, 0));
    vid_release_surface(s);
}

// A partial flip copies its rectangles from the back buffer to the front,
// cut to the screen, and leaves the rest of the front and the whole back
// buffer as they were.
TEST_F(Video, PartialFlipsCopyOnlyTheirRectangles)
{
    WinRect all = {0, 0, 800, 600};
    const struct {
        const char *what;
        std::vector<WinRect> rects;
        WinRect copied; // the part of the front that takes the back's picture
    } cases[] = {
        {"one rectangle", {{10, 20, 30, 25}}, {10, 20, 30, 25}},
        {"one beyond the edges", {{780, 590, 900, 700}}, {780, 590, 800, 600}},
        {"one wholly outside", {{-50, -50, -1, -1}}, {0, 0, 0, 0}},
        {"an empty one", {{40, 40, 40, 90}}, {0, 0, 0, 0}},
        {"none", {}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        vid_dc_fill_rect(back, &all, vid_palette_index(1));
        ASSERT_EQ(vid_flip(primary), VID_OK); // the front all 1
        vid_dc_fill_rect(back, &all, vid_palette_index(2));
        int before = hl_frames_presented();
        EXPECT_EQ(vid_flip_rects(primary, c.rects.data(), int(c.rects.size())), VID_OK) << c.what;
        EXPECT_EQ(hl_frames_presented(), before + 1) << c.what << ": a frame presented";
        for (int y = 0; y < 600; y += 1)
            for (int x = 0; x < 800; x += 1) {
                bool in = x >= c.copied.left && x < c.copied.right && y >= c.copied.top && y < c.copied.bottom;
                if (!in && (x % 7 || y % 7))
                    continue; // inside every pixel, outside a sample
                ASSERT_EQ(px(primary, x, y), in ? 2 : 1) << c.what << " at " << x << ", " << y;
                ASSERT_EQ(px(back, x, y), 2) << c.what << ": the back buffer keeps its picture";
            }
    }
    WinRect r = {0, 0, 1, 1};
    EXPECT_EQ(vid_flip_rects(primary, nullptr, 1), VID_ERR_GENERIC);
    EXPECT_EQ(vid_flip_rects(primary, &r, -1), VID_ERR_GENERIC);
    EXPECT_EQ(vid_flip_rects(back, &r, 1), VID_ERR_GENERIC);
    hl_video_lose_surfaces();
    EXPECT_EQ(vid_flip_rects(primary, &r, 1), VID_ERR_SURFACELOST);
    EXPECT_EQ(vid_restore(primary), VID_OK);
}

TEST_F(Video, LostSurfacesFailUntilRestored)
{
    VidSurface *s = vid_create_surface(4, 4);
    WinRect r = {0, 0, 4, 4};
    hl_video_lose_surfaces();
    EXPECT_EQ(vid_blt_fast(back, 0, 0, s, &r, false), VID_ERR_SURFACELOST);
    EXPECT_EQ(vid_get_dc(s), VID_ERR_SURFACELOST);
    EXPECT_EQ(vid_flip(primary), VID_ERR_SURFACELOST);
    EXPECT_EQ(vid_restore(primary), VID_OK);
    EXPECT_EQ(vid_restore(s), VID_OK);
    // The back buffer is not restored by itself, so this success shows that restoring the primary
    // brings it back as well.
    EXPECT_EQ(vid_blt_fast(back, 0, 0, s, &r, false), VID_OK);
    EXPECT_EQ(vid_flip(primary), VID_OK);
    vid_release_surface(s);
}

TEST_F(Video, FlipsShowTheBackBufferAndPaletteChangesShowAtOnce)
{
    WinRect all = {0, 0, 800, 600};
    vid_dc_fill_rect(back, &all, vid_palette_index(200));
    // Only the difference is checked, so frames presented earlier do not matter.
    int before = hl_frames_presented();
    EXPECT_EQ(vid_flip(primary), VID_OK);
    EXPECT_EQ(hl_frames_presented(), before + 1);
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(hl_screen_rgb(&rgb));
    EXPECT_EQ(rgb[0], 10);
    VidColour c = {99, 98, 97, 0};
    ASSERT_TRUE(vid_palette_set(palette, 200, 1, &c));
    // The pixels still hold index 200; only the colour behind that index has changed.
    ASSERT_TRUE(hl_screen_rgb(&rgb));
    EXPECT_EQ(rgb[0], 99); // no flip needed
}

TEST_F(Video, DisplayStepsCanFailForTests)
{
    // The fixture has already brought the display up, so it is taken down in reverse before the
    // steps are run again. The primary and back pointers must not be used after this.
    vid_release_surface(primary);
    vid_release_second();
    vid_release_device();
    // Steps count from zero: creating the device is 0, the cooperative level 1 and the mode 2.
    // Passing -1 later switches the failure off.
    hl_video_fail_step(2);
    EXPECT_TRUE(vid_device_create());
    EXPECT_TRUE(vid_set_cooperative());
    EXPECT_FALSE(vid_set_mode(800, 600, 8));
    hl_video_fail_step(-1);
    EXPECT_FALSE(vid_set_mode(640, 480, 8)); // only 800 x 600 x 8 is offered
    EXPECT_TRUE(vid_set_mode(800, 600, 8));
    EXPECT_TRUE(vid_query_second());
    hl_video_fail_surface(300, 40);
    EXPECT_EQ(vid_create_surface(300, 40), nullptr);
    // One row taller than the size set to fail, which shows that the size must match exactly.
    VidSurface *s = vid_create_surface(300, 41);
    EXPECT_NE(s, nullptr);
    vid_release_surface(s);
}

TEST(Resources, UnknownResourcesAreNotFoundAndTestsCanPutTheirOwn)
{
    // No fixture is used here, so the test itself clears what earlier tests put in or hid.
    hl_reset();
    const uint8_t *d;
    uint32_t n;
    EXPECT_FALSE(res_find("BITMAP", 9999, &d, &n));
    EXPECT_FALSE(res_find(nullptr, 1, &d, &n));
    const uint8_t mine[3] = {1, 2, 3};
    hl_set_resource("LEVEL", 9999, mine, 3);
    ASSERT_TRUE(res_find("LEVEL", 9999, &d, &n));
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(res_find("WAVE", 9999, &d, &n)); // type matters
    hl_hide_resource("LEVEL", 9999);
    EXPECT_FALSE(res_find("LEVEL", 9999, &d, &n));
    // A reset drops the test's own resource as well as the hiding, so the resource does not
    // reappear.
    hl_reset();
    EXPECT_FALSE(res_find("LEVEL", 9999, &d, &n));
}

} // namespace
