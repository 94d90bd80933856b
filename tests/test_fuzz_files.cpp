// Short, deterministic fuzzing slices for the files and resources the
// program reads: level records, the settings store, the high-score file
// and packed bitmaps (the sound parser has its own in test_sound_wave.cpp),
// each also through the checks of its libFuzzer target (tests/fuzz/, run
// for long by scripts/fuzz).  Each feeds
// mutated and cut copies of a good input and checks that nothing is read
// outside it and that what is accepted obeys the rules play relies on.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>
#include "../board/board.h"
#include "../editor/editor.h"
#include "../frontend/frontend.h"
#include "../frontend/screens.h"
#include "../gfx/dib.h"
#include "../gfx/screen.h"
#include "../gfx/text.h"
#include "../levels/level.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_fs.h"
#include "../platform/plat_res.h"
#include "../platform/plat_store.h"
#include "../platform/plat_vid.h"
#include "../state/game.h"
#include "fuzz/level_fuzz.h"
#include "fuzz/scores_fuzz.h"
#include "fuzz/settings_fuzz.h"
#include "gfx_fixture.h"

namespace {

// A copy of `good` with a few random bytes changed, sometimes cut short or
// lengthened; returned on the heap-exact size so any overrun is caught by
// the sanitizer build.
std::vector<uint8_t> mutate(const std::vector<uint8_t> &good, std::mt19937 &rng)
{
    std::vector<uint8_t> v = good;
    int changes = 1 + int(rng() % 8);
    for (int i = 0; i < changes && !v.empty(); ++i) {
        size_t at = rng() % v.size();
        switch (rng() % 4) {
        case 0:
            v[at] = uint8_t(rng());
            break;
        case 1:
            v[at] ^= uint8_t(1u << (rng() % 8));
            break;
        case 2:
            v[at] = (rng() % 2) ? 0xFF : 0x00;
            break;
        default:
            if (at + 4 <= v.size()) // a whole little-endian number
                for (int k = 0; k < 4; ++k)
                    v[at + size_t(k)] = uint8_t(rng());
            break;
        }
    }
    switch (rng() % 6) {
    case 0:
        v.resize(rng() % (v.size() + 1));
        break;
    case 1:
        v.resize(v.size() + 1 + rng() % 16, uint8_t(rng()));
        break;
    default:
        break;
    }
    return v;
}

TEST(FuzzFiles, LevelRecordsFromOutsideAreAlwaysPlayable)
{
    const uint8_t *data;
    uint32_t size;
    ASSERT_TRUE(res_find("LEVEL", campaign_level_ids[12], &data, &size));
    std::vector<uint8_t> good(data, data + size);
    std::mt19937 rng(7);
    int accepted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::vector<uint8_t> v = mutate(good, rng);
        ASSERT_TRUE(level_fuzz_one(v.data(), v.size())) << "the libFuzzer target's checks";
        LevelRecord r;
        std::memset(&r, 0xAB, sizeof r);
        bool ok = level_read_record(v.data(), v.size(), &r, true);
        ASSERT_EQ(ok, v.size() == 1200u) << "only whole records are taken";
        if (!ok)
            continue;
        ++accepted;
        for (TileCode c : r.cells)
            ASSERT_TRUE(c >= 0 && c <= 94) << "code " << c;
        ASSERT_NE(std::memchr(r.title, 0, sizeof r.title), nullptr) << "the title ends inside its field";
    }
    EXPECT_GT(accepted, 2000);
}

TEST(FuzzFiles, BitmapHeadersNeverPointOutsideTheData)
{
    const uint8_t *data;
    uint32_t size;
    ASSERT_TRUE(res_find("BITMAP", 154, &data, &size));
    std::vector<uint8_t> good(data, data + size);
    std::mt19937 rng(11);
    hl_reset();
    ASSERT_TRUE(vid_device_create() && vid_set_cooperative() && vid_set_mode(800, 600, 8) && vid_query_second());
    VidSurface *s = vid_create_surface(300, 40);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> v = mutate(good, rng);
        DibInfo info;
        if (dib_read_info(v.data(), uint32_t(v.size()), &info)) {
            ASSERT_GE(info.table, v.data());
            ASSERT_LE(info.table + 4 * info.colours, v.data() + v.size());
        }
        // The copy into a surface checks the same bounds on its own.
        vid_dc_draw_dib(s, 0, 0, 300, 40, v.data(), uint32_t(v.size()), 0, 0);
    }
    vid_release_surface(s);
    hl_reset();
}

TEST(FuzzFiles, DamagedSettingsFilesReadAsMissingValues)
{
    std::string dir = "/tmp/sandmere-fuzz-settings-" + std::to_string(getpid());
    hl_reset();
    hl_set_config_dir(dir.c_str());
    ASSERT_TRUE(reg_open(true));
    const uint8_t game[32] = {101, 0, 0, 0, 201, 0, 0, 0, 1};
    ASSERT_TRUE(reg_set_dword("Language", 0x402));
    ASSERT_TRUE(reg_set_binary("Password", "ANUBIS", 6));
    ASSERT_TRUE(reg_set_binary("Game", game, sizeof game));
    reg_close();
    std::ifstream in(reg_file_path(), std::ios::binary);
    std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(good.empty());
    std::mt19937 rng(13);
    for (int i = 0; i < 1500; ++i) {
        std::vector<uint8_t> v = mutate(good, rng);
        ASSERT_TRUE(settings_fuzz_one(v.data(), v.size())) << "the libFuzzer target's checks";
        {
            std::ofstream out(reg_file_path(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char *>(v.data()), std::streamsize(v.size()));
        }
        ASSERT_TRUE(reg_open(false));
        uint32_t lang = 0;
        uint8_t buf[32];
        uint32_t n = sizeof buf;
        if (reg_query_binary("Game", buf, &n)) {
            ASSERT_LE(n, sizeof buf);
        }
        n = 6;
        reg_query_binary("Password", buf, &n);
        reg_query_dword("Language", &lang);
        reg_close();
        // The game's own read-back of every value, as at start-up and Load.
        settings.auto_save_code = true;
        settings_load();
        ASSERT_GE(settings.language, 0);
        ASSERT_LE(settings.language, 3);
        code_store(false);
    }
    settings = {0, false, false, false};
    highest_level = 0;
    std::string cmd = "rm -rf " + dir;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    hl_reset();
}

TEST(FuzzFiles, DamagedHighScoreFilesLoadWithEveryNameEnded)
{
    HighScoreTable t;
    scores_set_defaults(&t);
    for (int i = 0; i < 10; ++i) {
        t.scores[i] = 100000 - 1000 * i;
        std::snprintf(t.names[i], sizeof t.names[i], "PHARAOH %d", i + 1);
    }
    std::vector<uint8_t> good(SCORES_FILE_SIZE);
    scores_write_bytes(&t, good.data());
    std::mt19937 rng(29);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> v = mutate(good, rng);
        ASSERT_TRUE(scores_fuzz_one(v.data(), v.size())) << "the libFuzzer target's checks";
        HighScoreTable loaded;
        scores_set_defaults(&loaded);
        scores_read_bytes(&loaded, v.data(), uint32_t(v.size()));
        for (int k = 0; k < 10; ++k) {
            ASSERT_LE(std::strlen(loaded.names[k]), size_t(SCORE_NAME_SIZE - 1));
            small_text_width(loaded.names[k]); // every byte is measured as a glyph
            int32_t shown = scores_shown(loaded.scores[k]);
            ASSERT_GE(shown, 0);
            ASSERT_LE(shown, SCORE_SHOWN_MAX);
        }
    }
}

// The whole road of a level file into the editor: the file on disk, the
// reader, the counts, the editor's picture and the copy that a test game
// or an external level plays.
TEST(FuzzFiles, LevelFilesLoadIntoTheEditorSafely)
{
    const uint8_t *data;
    uint32_t size;
    ASSERT_TRUE(res_find("LEVEL", campaign_level_ids[21], &data, &size));
    std::vector<uint8_t> good(data, data + size);
    std::string path = "/tmp/sandmere-fuzz-level-" + std::to_string(getpid()) + ".lev";
    gfx_start(9); // the editor's screen
    std::mt19937 rng(17);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> v = mutate(good, rng);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char *>(v.data()), std::streamsize(v.size()));
        }
        LevelRecord r;
        std::memset(&r, 0xAB, sizeof r);
        LevelRecord before = r;
        bool ok = editor_read_level_file(path.c_str(), &r);
        ASSERT_EQ(ok, v.size() == 1200u);
        if (!ok) {
            ASSERT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "a refused file changes nothing";
            continue;
        }
        ++accepted;
        editor.level = r;
        editor_recount();
        int counted = 0;
        for (int c = 1; c <= 80; ++c)
            counted += editor.tile_counts[c];
        ASSERT_EQ(counted, count_tiles(r.cells));
        for (TileCode c : r.cells)
            ASSERT_TRUE(c >= 0 && c <= 94) << "code " << c;
        ASSERT_NE(std::memchr(r.title, 0, sizeof r.title), nullptr);
        ASSERT_TRUE(r.time_single >= 0 && r.time_single <= 9999);
        ASSERT_TRUE(r.time_relay >= 0 && r.time_relay <= 9999);
        ASSERT_TRUE(r.time_battle >= 0 && r.time_battle <= 9999);
        ASSERT_TRUE(r.curses >= 0 && r.curses <= 6);
        editor.chosen_code = int32_t(rng() % 95);
        editor.page = int32_t(rng() % 2);
        ASSERT_TRUE(draw_editor_screen());
        LevelRecord played;
        ASSERT_EQ(level_load_copy(&editor.level, &played), counted);
        ASSERT_NE(std::memchr(played.title, 0, sizeof played.title), nullptr);
        // Its title in the banner of a test game, whatever bytes it holds.
        if (i % 4 == 0) {
            game.kind = GAME_EDITOR_TEST;
            game.record = played;
            draw_level_intro();
        }
    }
    EXPECT_GT(accepted, 1000);
    gfx_stop();
    unlink(path.c_str());
    std::memset(&editor, 0, sizeof editor);
}

} // namespace
