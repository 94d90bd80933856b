// Level records, the loaders, the random generator, the relabelling and the
// 70 built-in levels themselves.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include "../board/analysis.h"
#include "../board/flower.h"
#include "../levels/level.h"
#include "../levels/random.h"
#include "../levels/solve.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_res.h"
#include "../play/play.h"
#include "../state/editor_state.h"
#include "board_fixture.h"
#include "support.h"

namespace {

// A plain record: a few tiles, a wall and a flower, no shuffle.
LevelRecord sample_record()
{
    // Starting from zeros keeps every cell not set below empty and leaves shuffle at 0. The tiles
    // add up to eight, two each of 12, 3 and 7 plus one 75 and one 78, and the editor tests expect
    // exactly that count from the loader, so a tile added here changes them too. The wall and the
    // flower are not counted.
    LevelRecord r = {};
    r.cells[cell_index(2, 3)] = 12;
    r.cells[cell_index(4, 3)] = 3;
    r.cells[cell_index(6, 3)] = 7;
    r.cells[cell_index(2, 5)] = 12;
    r.cells[cell_index(4, 5)] = 3;
    r.cells[cell_index(6, 5)] = 7;
    r.cells[cell_index(8, 4)] = 75;
    r.cells[cell_index(9, 4)] = 78;
    r.cells[cell_index(10, 4)] = TILE_WALL;
    r.cells[cell_index(11, 4)] = TILE_FLOWER_DOWN;
    std::strcpy(r.title, "A SAMPLE");
    r.time_single = 100;
    r.time_relay = 10;
    r.time_battle = 80;
    r.curses = 3;
    return r;
}

std::vector<uint8_t> bytes_of(const LevelRecord &r)
{
    // The buffer has exactly the size of a stored record, so the result can be compared byte for
    // byte with a level file or with a hand-made buffer.
    std::vector<uint8_t> b(LEVEL_RECORD_SIZE);
    level_write_record(&r, b.data());
    return b;
}

LevelRecord builtin_raw(int id)
{
    // Reads the stored record without going through the level loader, so no relabelling takes
    // place and the cells are the ones in the resource. EXPECT is used because gtest's ASSERT
    // macros need a function that returns void; after a failure the caller still gets a record,
    // which started out as zeros.
    const uint8_t *data = nullptr;
    uint32_t size = 0;
    LevelRecord r = {};
    EXPECT_TRUE(res_find("LEVEL", id, &data, &size)) << id;
    EXPECT_TRUE(level_read_record(data, size, &r, false)) << id;
    return r;
}

class Levels : public ::testing::Test {
protected:
    void SetUp() override { test_reset(); }
};

} // namespace

TEST_F(Levels, RandomGeneratorFollowsTheLinearCongruentialRule)
{
    // These are the well-known values of the rule state = state * 214013 + 2531011 in 32 bits,
    // which returns bits 16 to 30 of the new state. From seed 1 the state becomes 2745024, and
    // 2745024 / 65536 gives 41; the next state is 3357800067, whose upper half 51235 loses its top
    // bit and leaves 18467.
    random_seed(1);
    EXPECT_EQ(random_next(), 41);
    EXPECT_EQ(random_next(), 18467);
    EXPECT_EQ(random_next(), 6334);
    random_seed(1700000000);
    EXPECT_EQ(random_next(), 28462);
    EXPECT_EQ(random_next(), 1027);
    random_seed(1700000000);
    EXPECT_EQ(random_next(), 28462) << "seeding again repeats the sequence";
    // The largest 32-bit seed checks that the state wraps without ever giving a negative number or
    // one above 15 bits.
    random_seed(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int v = random_next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST_F(Levels, RecordReaderIsLittleEndianWithExactOffsets)
{
    std::vector<uint8_t> b(LEVEL_RECORD_SIZE, 0);
    b[4 * cell_index(3, 2)] = 0x05;     // cell (3, 2) = 5
    b[4 * cell_index(4, 2) + 0] = 0x5A; // cell (4, 2) = 90
    b[1152] = 'R';
    b[1153] = 'A';
    b[1180] = 0x2C, b[1181] = 0x01; // 300
    b[1184] = 16;
    b[1188] = 0x58, b[1189] = 0x02; // 600
    b[1192] = 6;
    b[1196] = 1;
    LevelRecord r;
    ASSERT_TRUE(level_read_record(b.data(), b.size(), &r, false));
    EXPECT_EQ(r.cells[cell_index(3, 2)], 5);
    EXPECT_EQ(r.cells[cell_index(4, 2)], TILE_WALL);
    EXPECT_STREQ(r.title, "RA");
    EXPECT_EQ(r.time_single, 300);
    EXPECT_EQ(r.time_relay, 16);
    EXPECT_EQ(r.time_battle, 600);
    EXPECT_EQ(r.curses, 6);
    EXPECT_EQ(r.shuffle, 1);
    EXPECT_EQ(bytes_of(r), b) << "writing gives the same bytes back";
}

TEST_F(Levels, RecordReaderRefusesEverySizeButTheRecordsOwn)
{
    // One byte more than a record, so that the size 1201 in the loop describes memory that really
    // exists. The sizes 1199 and 1201 lie directly on either side of the valid 1200.
    std::vector<uint8_t> b(LEVEL_RECORD_SIZE + 1, 0);
    LevelRecord r = sample_record(), before = r;
    for (size_t size : {size_t(0), size_t(1), size_t(1199), size_t(1201)}) {
        EXPECT_FALSE(level_read_record(b.data(), size, &r, true)) << size;
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "the record is left alone";
    }
    // A null pointer is refused even when the size is right, so the size check alone is not
    // enough.
    EXPECT_FALSE(level_read_record(nullptr, LEVEL_RECORD_SIZE, &r, true));
}

TEST_F(Levels, RecordFromOutsideIsMadeSafeForPlay)
{
    LevelRecord bad = sample_record();
    std::memset(bad.title, 'X', sizeof bad.title); // no terminator at all
    // Markers, codes above 94 and negative codes; codes 0..94 (even the
    // unused 81..89) stay.
    // clang-format off
    const struct {
        // The code column is what the file holds, the expected column what the reader gives when
        // its last argument is true. The corners (0, 0) and (23, 11) are the first and the last
        // cell of the board, which shows that the check runs over the whole array and includes the
        // frame.
        int x, y;
        TileCode code, expected;
    } cases[] = {
        {1, 1, TILE_LINE_VERTICAL, 0}, {1, 2, TILE_CORNER_EAST_NORTH, 0}, {1, 3, 95, 0},    {1, 4, 200, 0},
        {1, 5, -1, 0},                 {1, 6, 1000000, 0},                {1, 7, 85, 85},   {1, 8, 94, 94},
        {1, 9, 80, 80},                {0, 0, TILE_WALL, TILE_WALL},      {23, 11, 207, 0},
    };
    // clang-format on
    for (const auto &c : cases)
        bad.cells[cell_index(c.x, c.y)] = c.code;
    std::vector<uint8_t> b = bytes_of(bad);

    LevelRecord outside, builtin;
    // The same bytes are read twice and only the last argument differs. With true the reader
    // replaces bad codes with 0 and ends the title; with false it copies what it finds, which the
    // built-in records rely on.
    ASSERT_TRUE(level_read_record(b.data(), b.size(), &outside, true));
    ASSERT_TRUE(level_read_record(b.data(), b.size(), &builtin, false));
    EXPECT_EQ(std::string(outside.title), std::string(27, 'X')) << "27 characters and a terminator";
    // The title read with false has no terminator here, so it is compared as 28 raw bytes; a
    // string function would run on past its end.
    EXPECT_EQ(std::memcmp(builtin.title, bad.title, sizeof bad.title), 0) << "built-in records pass unchanged";
    for (const auto &c : cases) {
        EXPECT_EQ(outside.cells[cell_index(c.x, c.y)], c.expected) << c.x << "," << c.y;
        EXPECT_EQ(builtin.cells[cell_index(c.x, c.y)], c.code) << c.x << "," << c.y;
    }
    EXPECT_EQ(outside.cells[cell_index(2, 3)], 12) << "tiles stay where they are";
}

TEST_F(Levels, RecordFromOutsideKeepsTheNumbersTheEditorCanHold)
{
    // (single, relay, battle, curses) as stored, then as read from outside;
    // built-in records pass unchanged.
    const struct {
        int32_t in[4], out[4];
    } cases[] = {
        {{100, 15, 75, 2}, {100, 15, 75, 2}},
        {{0, 9999, 0, 6}, {0, 9999, 0, 6}},
        {{10000, 123456, 2147483647, 7}, {9999, 9999, 9999, 6}},
        {{-1, -100, INT32_MIN, -5}, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        LevelRecord rec = sample_record();
        rec.time_single = c.in[0], rec.time_relay = c.in[1], rec.time_battle = c.in[2], rec.curses = c.in[3];
        rec.reserved[0] = 0x55, rec.reserved[2] = 0xAA;
        std::vector<uint8_t> b = bytes_of(rec);
        LevelRecord outside, builtin;
        ASSERT_TRUE(level_read_record(b.data(), b.size(), &outside, true));
        ASSERT_TRUE(level_read_record(b.data(), b.size(), &builtin, false));
        const int32_t got[4] = {outside.time_single, outside.time_relay, outside.time_battle, outside.curses};
        const int32_t raw[4] = {builtin.time_single, builtin.time_relay, builtin.time_battle, builtin.curses};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(got[k], c.out[k]) << "field " << k << " stored as " << c.in[k];
            EXPECT_EQ(raw[k], c.in[k]) << "built-in field " << k;
        }
        EXPECT_EQ(outside.reserved[0] | outside.reserved[1] | outside.reserved[2], 0);
        EXPECT_EQ(builtin.reserved[0], 0x55);
    }
}

TEST_F(Levels, AnyBytesFromOutsideGiveAPlayableRecord)
{
    // Random files, half of them with codes near the known ones, go through
    // the reader and then through the board rules of play.
    uint64_t s = 12345;
    // A 64-bit linear congruential step with a fixed start, so each run tests the same 300 records
    // and a failure can be repeated. Only the upper 31 bits are used, because the low bits of such
    // a generator repeat after short periods.
    auto next = [&]() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(s >> 33);
    };
    std::vector<uint8_t> bytes(LEVEL_RECORD_SIZE);
    for (int round = 0; round < 300; ++round) {
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(next());
        // In even rounds a cell is four random bytes, which is nearly always far outside 0 to 94
        // and therefore becomes empty. Odd rounds rewrite the cells with codes from 0 to 239, low
        // byte first and the other three bytes zero, so that about two cells in five keep their
        // code and the board is well filled. The title and the numbers stay random in both.
        if (round % 2)
            for (int c = 0; c < BOARD_CELLS; ++c) {
                uint32_t v = next() % 240;
                for (int k = 0; k < 4; ++k)
                    bytes[size_t(4 * c + k)] = uint8_t(k ? 0 : v);
            }
        LevelRecord r;
        ASSERT_TRUE(level_read_record(bytes.data(), bytes.size(), &r, true));
        ASSERT_NE(std::memchr(r.title, 0, sizeof r.title), nullptr);
        for (TileCode c : r.cells)
            ASSERT_TRUE(c >= 0 && c <= TILE_FLOWER_LEFT) << c;
        // The deadlock check takes no argument and works on the board of the running game, so the
        // cells have to be put there first. Its answer does not matter; what counts is that it
        // returns and leaves no path markers on the board. The flowers then work on a copy.
        std::memcpy(game.board.cell, r.cells, sizeof r.cells);
        board_is_deadlocked();
        ASSERT_FALSE(has_markers(game.board));
        Board b = game.board;
        flower_settle_on(&b);
        ASSERT_EQ(count_tiles(b.cell), count_tiles(r.cells)) << "pulls move tiles, they never lose one";
    }
}

TEST_F(Levels, CampaignNumbersAreClampedToTheFiftyLevels)
{
    LevelRecord zero, one, fiftyone, fifty;
    EXPECT_EQ(level_load(0, LevelSource{GAME_CAMPAIGN}, &zero), 28);
    EXPECT_EQ(level_load(1, LevelSource{GAME_CAMPAIGN}, &one), 28);
    EXPECT_EQ(std::memcmp(&zero, &one, sizeof zero), 0) << "same level, relabelled in the same second";
    EXPECT_EQ(level_load(51, LevelSource{GAME_CAMPAIGN}, &fiftyone), 184);
    EXPECT_EQ(level_load(50, LevelSource{GAME_CAMPAIGN}, &fifty), 184);
    EXPECT_EQ(std::memcmp(&fiftyone, &fifty, sizeof fifty), 0);
    LevelRecord raw = builtin_raw(259);
    EXPECT_EQ(std::memcmp(&fifty, &raw, sizeof raw), 0) << "no shuffle: loaded cell for cell";
}

TEST_F(Levels, LoadingFailuresLeaveThePlayRecordAlone)
{
    LevelRecord r = sample_record(), before = r;
    EXPECT_EQ(level_load(3, LevelSource{GAME_EDITOR_TEST}, &r), 0);
    EXPECT_EQ(level_load(3, LevelSource{GAME_ATTRACT}, &r), 0);
    hl_hide_resource("LEVEL", campaign_level_ids[2]);
    EXPECT_EQ(level_load(3, LevelSource{GAME_CAMPAIGN}, &r), 0);
    const uint8_t short_record[100] = {};
    hl_set_resource("LEVEL", campaign_level_ids[3], short_record, sizeof short_record);
    EXPECT_EQ(level_load(4, LevelSource{GAME_CAMPAIGN}, &r), 0);
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST_F(Levels, FirstLevelHoldsEachHeadOnce)
{
    LevelRecord r;
    ASSERT_EQ(level_load(1, LevelSource{GAME_CAMPAIGN}, &r), 28);
    int heads[81] = {};
    for (TileCode c : r.cells)
        if (c >= 77 && c <= 80)
            ++heads[c];
    for (int c = 77; c <= 80; ++c)
        EXPECT_EQ(heads[c], 1) << c;
}

TEST_F(Levels, DynastiesAndBackgrounds)
{
    // Levels 1, 8, 15, 22, 29, 36, 43 and 50 open the dynasties 0..7; level
    // 50 stands alone and shares the background of dynasty VII.
    // clang-format off
    const struct {
        // The table takes both ends of a dynasty, where a division off by one would show: (level -
        // 1) / 7 gives 0 for level 7, 1 for level 8, 6 for level 49 and 7 for level 50. The
        // background is the same number but stops at 6.
        int level, dynasty, background;
    } cases[] = {{1, 0, 0},  {7, 0, 0},  {8, 1, 1},  {14, 1, 1}, {15, 2, 2}, {21, 2, 2}, {22, 3, 3},
                 {28, 3, 3}, {29, 4, 4}, {35, 4, 4}, {36, 5, 5}, {42, 5, 5}, {43, 6, 6}, {49, 6, 6},
                 {50, 7, 6}};
    // clang-format on
    for (const auto &c : cases) {
        EXPECT_EQ(dynasty_of_level(c.level), c.dynasty) << c.level;
        EXPECT_EQ(level_background(c.level), c.background) << c.level;
    }
}

TEST_F(Levels, SolitaireTemplatesCycleFromTheOffset)
{
    for (int grade = 0; grade < 4; ++grade) {
        const int expected[] = {4, 0, 1, 2, 3, 4};
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(solitaire_template(level, grade, 48), solitaire_level_ids[grade * 5 + expected[level - 1]])
                << "grade " << grade << " level " << level;
    }
    LevelRecord r;
    EXPECT_EQ(level_load(5, LevelSource{GAME_SOLITAIRE, 2, 0}, &r), 128) << "template 0 of grade 2";
    // a grade that went wrong stays inside the list
    EXPECT_EQ(solitaire_template(1, 9, 0), solitaire_level_ids[15 + 1]);
}

TEST_F(Levels, RelabellingMapsTheCodesPresentOntoThemselves)
{
    // Codes in storage order: 12 (column 2), 3 (column 4), 7 (column 6).
    const struct {
        // The second on the calendar decides the permutation, so each case lists the whole mapping
        // for one second. The first maps every code to itself, the second moves all three in a
        // cycle, 3 to 7 to 12 to 3, and the third only swaps 7 and 12. A change to the random
        // generator or to the order in which codes are collected would break these maps.
        int64_t seconds;
        std::map<TileCode, TileCode> map;
    } cases[] = {
        {1700000000, {{3, 3}, {7, 7}, {12, 12}}},
        {1700000001, {{3, 7}, {7, 12}, {12, 3}}},
        {1234567, {{3, 3}, {7, 12}, {12, 7}}},
    };
    for (const auto &c : cases) {
        // The clock must be set before the relabelling, since the current second is what picks the
        // permutation.
        hl_set_calendar(c.seconds);
        LevelRecord r = sample_record(), before = r;
        level_relabel_tiles(&r);
        for (int i = 0; i < BOARD_CELLS; ++i) {
            TileCode was = before.cells[i];
            // Only the codes 1 to 72 are looked up in the map. The 75 and 78 of the sample, the
            // wall, the flower and the empty cells must come out unchanged.
            if (was >= 1 && was <= 72)
                EXPECT_EQ(r.cells[i], c.map.at(was)) << c.seconds << " cell " << i;
            else
                EXPECT_EQ(r.cells[i], was) << "families, walls and flowers keep their codes";
        }
        EXPECT_EQ(count_tiles(r.cells), count_tiles(before.cells));
    }
    // One code only: nothing to permute.
    LevelRecord one = {};
    one.cells[cell_index(3, 3)] = one.cells[cell_index(5, 3)] = 40;
    level_relabel_tiles(&one);
    EXPECT_EQ(one.cells[cell_index(3, 3)], 40);
    EXPECT_EQ(one.cells[cell_index(5, 3)], 40);
}

TEST_F(Levels, RelabellingTheSameSecondGivesTheSameLevel)
{
    hl_set_calendar(1800000000);
    LevelRecord a, b;
    ASSERT_GT(level_load(2, LevelSource{GAME_CAMPAIGN}, &a), 0);
    ASSERT_GT(level_load(2, LevelSource{GAME_CAMPAIGN}, &b), 0);
    EXPECT_EQ(std::memcmp(a.cells, b.cells, sizeof a.cells), 0);
    hl_set_calendar(1800000007);
    ASSERT_GT(level_load(2, LevelSource{GAME_CAMPAIGN}, &b), 0);
    EXPECT_NE(std::memcmp(a.cells, b.cells, sizeof a.cells), 0) << "another second, other pictures";
}

TEST_F(Levels, EditorLevelIsCopiedWithItsTitleBounded)
{
    editor.level = sample_record();
    editor.level.shuffle = 0;
    LevelRecord r = {};
    std::memset(r.title, '#', sizeof r.title);
    EXPECT_EQ(level_load_copy(&editor.level, &r), 8);
    EXPECT_STREQ(r.title, "A SAMPLE");
    EXPECT_EQ(std::memcmp(r.cells, editor.level.cells, sizeof r.cells), 0);
    EXPECT_EQ(r.time_single, 100);
    EXPECT_EQ(r.time_relay, 10);
    EXPECT_EQ(r.time_battle, 80);
    EXPECT_EQ(r.curses, 3);

    std::strcpy(editor.level.title, "ABCDEFGHIJKLMNOPQRSTUVWX"); // 24 characters
    level_load_copy(&editor.level, &r);
    EXPECT_STREQ(r.title, "ABCDEFGHIJKLMNOPQRSTUVWX");

    std::memset(editor.level.title, 'Q', sizeof editor.level.title); // no terminator
    level_load_copy(&editor.level, &r);
    EXPECT_EQ(std::string(r.title), std::string(27, 'Q'));
}

TEST_F(Levels, EditorLevelWithShuffleIsRelabelledInThePlayRecordOnly)
{
    hl_set_calendar(1700000001);
    editor.level = sample_record();
    editor.level.shuffle = 1;
    LevelRecord keep = editor.level, r;
    EXPECT_EQ(level_load_copy(&editor.level, &r), 8);
    EXPECT_EQ(r.cells[cell_index(2, 3)], 3) << "12 became 3 in this second";
    EXPECT_EQ(std::memcmp(&editor.level, &keep, sizeof keep), 0) << "the editor's own level is not changed";
}

// --- the built-in levels -------------------------------------------------------

namespace {

// One row for each campaign level, with level n at index n - 1. The flowers are a set of the codes
// that occur, not their number. Row 1 reads: 28 tiles, times 100, 15 and 75, two curses, shuffled,
// two walls, and flowers with codes 92 and 94.
struct CampaignRow {
    int tiles, single, relay, battle, curses;
    bool shuffle;
    int walls;
    std::set<int> flowers;
};

// The campaign as shipped.
const CampaignRow campaign_table[50] = {
    {28, 100, 15, 75, 2, true, 2, {92, 94}}, {64, 190, 10, 125, 0, true, 0, {}},
    {80, 190, 10, 125, 0, true, 23, {91}},   {72, 170, 8, 120, 0, false, 19, {}},
    {80, 220, 10, 160, 0, false, 0, {}},     {48, 100, 5, 85, 2, true, 81, {91, 93}},
    {72, 110, 6, 80, 0, false, 69, {}},      {104, 200, 8, 160, 0, false, 20, {}},
    {128, 250, 10, 200, 0, false, 16, {}},   {50, 60, 6, 50, 2, true, 24, {91}},
    {98, 240, 8, 200, 0, false, 20, {}},     {66, 130, 10, 90, 4, false, 1, {91, 92, 93, 94}},
    {176, 460, 8, 240, 0, true, 56, {}},     {98, 230, 6, 200, 0, false, 80, {}},
    {32, 33, 7, 25, 2, false, 42, {92, 94}}, {86, 160, 8, 150, 4, false, 14, {}},
    {112, 280, 8, 240, 0, false, 84, {}},    {48, 75, 5, 60, 0, false, 78, {}},
    {72, 150, 8, 125, 2, false, 46, {}},     {98, 260, 10, 180, 4, true, 21, {91}},
    {104, 160, 6, 125, 0, false, 52, {}},    {92, 120, 8, 100, 0, false, 89, {91, 93}},
    {52, 80, 8, 70, 0, false, 52, {}},       {96, 180, 7, 150, 0, false, 10, {}},
    {84, 150, 6, 120, 6, true, 56, {}},      {114, 250, 8, 200, 0, false, 18, {}},
    {72, 100, 8, 70, 6, false, 0, {}},       {132, 270, 8, 240, 0, false, 33, {}},
    {100, 250, 10, 220, 4, false, 12, {}},   {106, 175, 8, 150, 2, false, 50, {}},
    {100, 180, 6, 120, 0, false, 34, {91}},  {108, 270, 8, 210, 0, false, 91, {}},
    {102, 230, 8, 200, 0, false, 29, {}},    {108, 180, 8, 160, 2, false, 80, {}},
    {126, 240, 8, 220, 2, false, 84, {}},    {64, 150, 8, 120, 4, false, 0, {91, 92, 93, 94}},
    {108, 180, 10, 160, 2, false, 17, {}},   {86, 170, 8, 140, 4, false, 40, {}},
    {126, 280, 8, 260, 0, false, 84, {}},    {108, 200, 8, 160, 0, false, 27, {91, 93}},
    {148, 290, 8, 240, 2, false, 80, {}},    {152, 333, 8, 270, 0, false, 32, {}},
    {138, 300, 8, 260, 2, false, 64, {}},    {196, 560, 8, 450, 0, false, 66, {}},
    {196, 500, 8, 400, 0, false, 30, {}},    {164, 250, 8, 200, 2, false, 96, {}},
    {180, 360, 8, 280, 0, false, 52, {}},    {146, 450, 8, 380, 0, false, 42, {}},
    {186, 500, 10, 450, 2, false, 101, {}},  {184, 360, 10, 320, 2, false, 88, {}},
};

// The tiles of a grade fill a rectangle whose limits x0 to x1 and y0 to y1 both belong to it, so
// the tile count follows from them: SLAVE has 10 columns by 4 rows, 40 tiles, and PHARAOH 18 by
// 10, 180 tiles. Both have to be changed together.
struct GradeRow {
    const char *title;
    int tiles, single, relay, battle;
    int x0, x1, y0, y1;
};

const GradeRow grade_table[4] = {
    {"SLAVE", 40, 100, 16, 80, 7, 16, 4, 7},
    {"SOLDIER", 84, 250, 16, 200, 5, 18, 3, 8},
    {"HIGH PRIEST", 128, 450, 16, 300, 4, 19, 2, 9},
    {"PHARAOH", 180, 800, 16, 600, 3, 20, 1, 10},
};

// The board has 24 columns and 12 rows; the outermost ring is the frame, where walls may stand but
// no tiles.
bool in_field(int x, int y) { return x >= 1 && x <= 22 && y >= 1 && y <= 10; }

// What every built-in record obeys; failures name the broken rule.
void expect_content_rules(const LevelRecord &r, const std::string &name)
{
    // Counts tiles by code. There are entries only up to 80, so is_tile must not accept anything
    // higher.
    int per_code[81] = {};
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y) {
            TileCode c = r.cells[cell_index(x, y)];
            bool known = c == 0 || is_tile(c) || c == TILE_WALL || is_flower(c);
            EXPECT_TRUE(known) << name << ": code " << c << " at " << x << "," << y;
            if (is_tile(c)) {
                EXPECT_TRUE(in_field(x, y)) << name << ": a tile in the frame at " << x << "," << y;
                ++per_code[c];
            }
        }
    // Each of these codes pairs only with itself, so an odd count would leave a tile that nothing
    // can remove. Codes 73 to 76 and 77 to 80 pair freely within their family, so there only the
    // sum has to be even: one of each head is fine, while a single bird is not.
    for (int c = 1; c <= 72; ++c)
        EXPECT_EQ(per_code[c] % 2, 0) << name << ": code " << c << " is not in pairs";
    EXPECT_EQ((per_code[73] + per_code[74] + per_code[75] + per_code[76]) % 2, 0) << name << ": birds";
    EXPECT_EQ((per_code[77] + per_code[78] + per_code[79] + per_code[80]) % 2, 0) << name << ": heads";
    // This has to come before the string is built, because the constructor reads up to the
    // terminator. The ASSERT leaves only this function, so the caller goes on with its other
    // checks.
    const void *end = std::memchr(r.title, 0, sizeof r.title);
    ASSERT_NE(end, nullptr) << name << ": title without terminator";
    std::string title(r.title);
    EXPECT_GE(title.size(), 1u) << name;
    EXPECT_LE(title.size(), 24u) << name;
    for (char ch : title)
        EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || std::strchr(" !.,:'-", ch)) << name << ": '" << ch << "' in the title";
    EXPECT_EQ(r.reserved[0] | r.reserved[1] | r.reserved[2], 0) << name;
}

std::string campaign_name(int n)
{
    // These names are the keys that tie a level to its stored solution, its difficulty figures and
    // its file, so the two digits matter: level 7 is campaign-07.
    char s[32];
    std::snprintf(s, sizeof s, "campaign-%02d", n);
    return s;
}

std::string solitaire_name(int g, int k)
{
    char s[32];
    std::snprintf(s, sizeof s, "solitaire-%d-%d", g, k);
    return s;
}

// The removal sequences stored beside the generator, by level name.
std::map<std::string, std::vector<SolveMove>> stored_solutions()
{
    // A line such as [campaign-01] opens a block, and the lines after it are its moves until the
    // next such line. Empty lines and lines starting with # are skipped. If the file cannot be
    // read the map stays empty, and the test that uses it then reports each level as having no
    // solution.
    std::map<std::string, std::vector<SolveMove>> out;
    std::string text;
    if (!read_whole_file(source_path("tools/level/solutions.txt"), &text))
        return out;
    std::istringstream in(text);
    std::string line, name, block;
    // Stores the block collected so far under the current name. At the first heading the name is
    // still empty and nothing is stored.
    auto flush = [&]() {
        if (!name.empty()) {
            std::vector<SolveMove> moves;
            EXPECT_TRUE(solve_parse(block, &moves)) << name;
            out[name] = moves;
        }
    };
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            flush();
            // The length leaves out both brackets: in [campaign-01] the closing one is at position
            // 12, so 11 characters are taken from position 1.
            name = line.substr(1, line.find(']') - 1);
            block.clear();
        } else {
            block += line + "\n";
        }
    }
    // No heading follows the last block, so it has to be stored here or the last level would be
    // missing.
    flush();
    return out;
}

Board board_of(const LevelRecord &r)
{
    Board b;
    std::memcpy(b.cell, r.cells, sizeof b.cell);
    return b;
}

} // namespace

TEST_F(Levels, CampaignFilesMatchTheTableAndTheContentRules)
{
    std::set<std::string> titles;
    for (int n = 1; n <= 50; ++n) {
        const CampaignRow &row = campaign_table[n - 1];
        std::string name = campaign_name(n);
        LevelRecord r = builtin_raw(campaign_level_ids[n - 1]);
        int walls = 0;
        std::set<int> flowers;
        for (TileCode c : r.cells) {
            // The comparison counts as 1 or 0, so this adds one for each wall.
            walls += c == TILE_WALL;
            if (is_flower(c))
                flowers.insert(c);
        }
        EXPECT_EQ(count_tiles(r.cells), row.tiles) << name;
        EXPECT_EQ(r.time_single, row.single) << name;
        EXPECT_EQ(r.time_relay, row.relay) << name;
        EXPECT_EQ(r.time_battle, row.battle) << name;
        EXPECT_EQ(r.curses, row.curses) << name;
        EXPECT_EQ(r.shuffle != 0, row.shuffle) << name;
        EXPECT_EQ(walls, row.walls) << name;
        EXPECT_EQ(flowers, row.flowers) << name;
        expect_content_rules(r, name);
        // insert reports in second whether the title was new, so a repeated title fails at the
        // later of the two levels.
        EXPECT_TRUE(titles.insert(r.title).second) << name << ": title used twice";
        // The program embeds exactly the file of the source tree.
        std::string file;
        ASSERT_TRUE(read_whole_file(source_path(("assets/levels/" + name + ".lev").c_str()), &file)) << name;
        EXPECT_EQ(file.size(), size_t(LEVEL_RECORD_SIZE)) << name;
        // The record is written back to bytes for this comparison, which relies on reading and
        // writing being exact opposites; the reader test above checks that.
        EXPECT_EQ(std::memcmp(file.data(), bytes_of(r).data(), LEVEL_RECORD_SIZE), 0) << name;
    }
}

TEST_F(Levels, SolitaireTemplatesAreTheBlocksOfTheirGrade)
{
    for (int g = 0; g < 4; ++g) {
        const GradeRow &row = grade_table[g];
        std::set<std::string> arrangements;
        for (int k = 0; k < 5; ++k) {
            std::string name = solitaire_name(g, k);
            LevelRecord r = builtin_raw(solitaire_level_ids[g * 5 + k]);
            int heads[81] = {};
            for (int x = 0; x < BOARD_COLUMNS; ++x)
                for (int y = 0; y < BOARD_ROWS; ++y) {
                    TileCode c = r.cells[cell_index(x, y)];
                    // Comparing is_tile with inside works in both directions: a hole within the
                    // rectangle fails just as a tile outside it does.
                    bool inside = x >= row.x0 && x <= row.x1 && y >= row.y0 && y <= row.y1;
                    EXPECT_EQ(is_tile(c), inside) << name << " at " << x << "," << y;
                    EXPECT_TRUE(c == 0 || is_tile(c)) << name << ": no walls or flowers";
                    if (c >= 77 && c <= 80)
                        ++heads[c];
                }
            // Only the highest grade contains heads, one of each, and together they make two
            // pairs.
            for (int c = 77; c <= 80; ++c)
                EXPECT_EQ(heads[c], g == 3 ? 1 : 0) << name << ": head " << c;
            EXPECT_EQ(count_tiles(r.cells), row.tiles) << name;
            EXPECT_STREQ(r.title, row.title) << name;
            EXPECT_EQ(r.time_single, row.single) << name;
            EXPECT_EQ(r.time_relay, row.relay) << name;
            EXPECT_EQ(r.time_battle, row.battle) << name;
            EXPECT_EQ(r.curses, 0) << name;
            EXPECT_NE(r.shuffle, 0) << name;
            expect_content_rules(r, name);
            // The raw bytes of the cells serve as the key, so two templates count as the same only
            // if every cell agrees.
            arrangements.insert(std::string(reinterpret_cast<const char *>(r.cells), sizeof r.cells));
        }
        EXPECT_EQ(arrangements.size(), 5u) << "grade " << g << ": five distinct arrangements";
    }
}

TEST_F(Levels, EveryBuiltInLevelIsClearedByItsStoredSolution)
{
    std::map<std::string, std::vector<SolveMove>> solutions = stored_solutions();
    // An ASSERT inside the lambda leaves only the lambda, so one level without a solution does not
    // stop the rest. The replay allows no curses, even for levels that grant some. Moves name
    // cells and not pictures, and relabelling exchanges codes one for one, so a solution found for
    // the stored record also fits the shuffled level.
    auto check = [&](const std::string &name, int id) {
        LevelRecord r = builtin_raw(id);
        Board b = board_of(r);
        auto it = solutions.find(name);
        ASSERT_NE(it, solutions.end()) << name << " has no stored solution";
        std::string error;
        EXPECT_TRUE(solve_replay(&b, it->second, 0, &error)) << name << ": " << error;
    };
    for (int n = 1; n <= 50; ++n)
        check(campaign_name(n), campaign_level_ids[n - 1]);
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 5; ++k)
            check(solitaire_name(g, k), solitaire_level_ids[g * 5 + k]);
}

TEST_F(Levels, ReplayRefusesMovesThatBreakTheRules)
{
    // 5 9 9 5 in a corridor walled all round.
    Board b = board_with({{2, 2, 5}, {3, 2, 9}, {4, 2, 9}, {5, 2, 5}, {1, 2, TILE_WALL}, {6, 2, TILE_WALL}});
    for (int x = 1; x <= 6; ++x)
        b.cell[cell_index(x, 1)] = b.cell[cell_index(x, 3)] = TILE_WALL;
    std::string error;
    // The replay has to leave the board as it was, since the same board is used for every call
    // here. The outer pair is asked for first and refused, because the only way between the 5s
    // leads through the 9s; the next call takes the 9s first and succeeds.
    EXPECT_FALSE(solve_replay(&b, {{{2, 2}, {5, 2}}, {{3, 2}, {4, 2}}}, 0, &error)) << "the 9s stand between the 5s";
    EXPECT_TRUE(solve_replay(&b, {{{3, 2}, {4, 2}}, {{2, 2}, {5, 2}}}, 0, &error)) << error;
    EXPECT_FALSE(solve_replay(&b, {{{3, 2}, {4, 2}}}, 0, &error)) << "tiles left over";
    // A move whose second cell is CELL_NONE is a curse that takes a single tile. Two are played
    // here, so a limit of 1 refuses the sequence and a limit of 2 accepts it.
    EXPECT_FALSE(solve_replay(&b, {{{3, 2}, CELL_NONE}, {{4, 2}, CELL_NONE}, {{2, 2}, {5, 2}}}, 1, &error))
        << "one curse too many";
    EXPECT_TRUE(solve_replay(&b, {{{3, 2}, CELL_NONE}, {{4, 2}, CELL_NONE}, {{2, 2}, {5, 2}}}, 2, &error)) << error;
    EXPECT_FALSE(solve_replay(&b, {{{1, 2}, CELL_NONE}}, 2, &error)) << "a curse only takes a tile";
}

TEST_F(Levels, SolverFindsSequencesThatReplay)
{
    // A few levels of different kinds: flowers pulling sideways, falling
    // tiles, the whirlpool with all four flowers, deep shafts.
    for (int n : {1, 10, 22, 36}) {
        LevelRecord r = builtin_raw(campaign_level_ids[n - 1]);
        Board b = board_of(r);
        std::vector<SolveMove> moves;
        // The solver's moves are not compared with a fixed list, because several sequences may be
        // right; the replay judges them. It starts from the same board, so the solver must leave
        // it unchanged.
        ASSERT_EQ(solve_level(&b, 0, 20, &moves), SOLVE_SOLVED) << "level " << n;
        std::string error;
        EXPECT_TRUE(solve_replay(&b, moves, 0, &error)) << "level " << n << ": " << error;
    }
}

TEST_F(Levels, SolverProvesSmallBoardsUnsolvableAndUsesCursesOnlyWhenNeeded)
{
    // 5 6 over 6 5 in a corner closed by walls: no pair can be joined, and
    // a curse frees one pair but strands the other picture.
    Board crossed = board_with({{1, 1, 5},
                                {2, 1, 6},
                                {1, 2, 6},
                                {2, 2, 5},
                                {3, 1, TILE_WALL},
                                {3, 2, TILE_WALL},
                                {1, 3, TILE_WALL},
                                {2, 3, TILE_WALL},
                                {1, 0, TILE_WALL},
                                {2, 0, TILE_WALL},
                                {0, 1, TILE_WALL},
                                {0, 2, TILE_WALL}});
    std::vector<SolveMove> moves;
    EXPECT_EQ(solve_level(&crossed, 0, 5, &moves), SOLVE_UNSOLVED);
    EXPECT_EQ(solve_level(&crossed, 1, 5, &moves), SOLVE_UNSOLVED);
    ASSERT_EQ(solve_level(&crossed, 2, 5, &moves), SOLVE_SOLVED);
    int curses = 0;
    for (const SolveMove &m : moves)
        curses += cell_is_none(m.b);
    EXPECT_EQ(curses, 2);
    std::string error;
    EXPECT_TRUE(solve_replay(&crossed, moves, 2, &error)) << error;

    Board easy = board_with({{4, 4, 7}, {9, 4, 7}});
    ASSERT_EQ(solve_level(&easy, 3, 5, &moves), SOLVE_SOLVED);
    ASSERT_EQ(moves.size(), 1u) << "no curse where none is needed";
}

TEST_F(Levels, RandomShareCountsClearedGames)
{
    Board open = board_with({{4, 4, 7}, {9, 4, 7}, {4, 8, 8}, {9, 8, 8}});
    EXPECT_EQ(solve_random_share(&open, 50, 1), 1.0);
    Board none = board_with({{1, 1, 5}, {3, 3, 6}});
    EXPECT_EQ(solve_random_share(&none, 10, 1), 0.0);
    // Facing flowers pass the tile back and forth: the game is lost.
    Board endless = board_with(
        {{3, 5, TILE_FLOWER_RIGHT}, {8, 5, TILE_FLOWER_LEFT}, {5, 5, 9}, {10, 2, 4}, {14, 2, 4}});
    EXPECT_EQ(solve_random_share(&endless, 10, 1), 0.0);
}

namespace {

// A pocket closed by walls all round, its cells listed from column x0 on in
// row y: "5 9 5" is a 9 between two 5s that only a curse on the 9 frees.
Board walled_row(int x0, int y, std::initializer_list<TileCode> codes, Board b = {})
{
    int x = x0;
    for (TileCode c : codes)
        b.cell[cell_index(x++, y)] = c;
    for (int wx = x0 - 1; wx <= x; ++wx)
        b.cell[cell_index(wx, y - 1)] = b.cell[cell_index(wx, y + 1)] = TILE_WALL;
    b.cell[cell_index(x0 - 1, y)] = b.cell[cell_index(x, y)] = TILE_WALL;
    return b;
}

// 5 6 over 6 5 in a walled pocket at (x, y): no pair, and a curse on any of
// the four frees one pair but strands the other picture.
Board crossed_pocket(int x, int y, Board b = {})
{
    for (int wx = x - 1; wx <= x + 2; ++wx)
        for (int wy = y - 1; wy <= y + 2; ++wy)
            b.cell[cell_index(wx, wy)] = TILE_WALL;
    b.cell[cell_index(x, y)] = b.cell[cell_index(x + 1, y + 1)] = 5;
    b.cell[cell_index(x + 1, y)] = b.cell[cell_index(x, y + 1)] = 6;
    return b;
}

} // namespace

TEST_F(Levels, PlayerGamesCastTheCursesWhereTheyOpenAPair)
{
    // The second pocket uses other pictures, so that the two cannot help
    // each other.
    Board two_pockets = crossed_pocket(2, 2);
    Board other = crossed_pocket(12, 6);
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (other.cell[i] == 5 || other.cell[i] == 6)
            two_pockets.cell[i] = other.cell[i] + 10;
        else if (other.cell[i] != TILE_EMPTY)
            two_pockets.cell[i] = other.cell[i];
    // clang-format off
    const struct {
        const char *what;
        Board board;
        int curses;
        double cleared, stuck;
    } cases[] = {
        // Only the 9 opens a pair: a curse on a random tile would clear a
        // third of the games.
        {"a 9 between two 5s, one curse", walled_row(3, 4, {5, 9, 5}), 1, 1.0, 1.0},
        {"a 9 between two 5s, no curse", walled_row(3, 4, {5, 9, 5}), 0, 0.0, 1.0},
        // The first curse opens a pair, the second takes the stranded tile.
        {"crossed pocket, two curses", crossed_pocket(2, 2), 2, 1.0, 2.0},
        {"crossed pocket, one curse", crossed_pocket(2, 2), 1, 0.0, 2.0},
        // The last two curses take two stranded tiles that open nothing.
        {"two crossed pockets, four curses", two_pockets, 4, 1.0, 4.0},
        {"two crossed pockets, three curses", two_pockets, 3, 0.0, 4.0},
        {"an open board needs no curse", board_with({{4, 4, 7}, {9, 4, 7}, {4, 8, 8}, {9, 8, 8}}), 2, 1.0, 0.0},
    };
    // clang-format on
    for (const auto &c : cases) {
        SolvePlayerFigures f = solve_player_games(&c.board, c.curses, 100, 40, 7);
        EXPECT_EQ(f.cleared, c.cleared) << c.what;
        EXPECT_EQ(f.stuck, c.stuck) << c.what;
    }
    SolvePlayerFigures none = solve_player_games(&two_pockets, 4, 100, 0, 7);
    EXPECT_EQ(none.cleared, 0.0);
    EXPECT_EQ(none.clock_used, 0.0);
}

TEST_F(Levels, PlayerGamesWithoutCursesAreTheRandomGames)
{
    // Levels with and without flowers, one with curses played without them.
    for (int n : {3, 10, 22, 36}) {
        Board b = board_of(builtin_raw(campaign_level_ids[n - 1]));
        for (uint64_t seed : {1ull, 0xD1FF1C0174ull}) {
            SolvePlayerFigures f = solve_player_games(&b, 0, 100, 60, seed);
            EXPECT_EQ(f.cleared, solve_random_share(&b, 60, seed)) << "level " << n << " seed " << seed;
            EXPECT_NEAR(f.stuck, 1.0 - f.cleared, 1e-12) << "a game without curses is stuck once, at its end";
        }
    }
}

TEST_F(Levels, PlayerClockCountsALookPerSecondUntilAMoveIsFound)
{
    // clang-format off
    const struct {
        const char *what;
        Board board;
        int curses, seconds;
        double clock, tolerance;
    } cases[] = {
        // Every tile can move: one look a move, two moves in 8 seconds.
        {"two open pairs", board_with({{4, 4, 7}, {9, 4, 7}, {4, 8, 8}, {9, 8, 8}}), 0, 8, 0.25, 0},
        // Two of four tiles can move at first (two looks on average), then
        // both: three looks in 30 seconds.
        {"a corridor", walled_row(2, 2, {5, 9, 9, 5}), 0, 30, 0.1, 0.004},
        // The curse looks for the one tile of three that opens a pair.
        {"a curse", walled_row(3, 4, {5, 9, 5}), 1, 40, 0.1, 0.004},
        // A level without time is over at once.
        {"no time", board_with({{4, 4, 7}, {9, 4, 7}}), 0, 0, 1.0, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        SolvePlayerFigures f = solve_player_games(&c.board, c.curses, c.seconds, 4000, 11);
        EXPECT_EQ(f.cleared, 1.0) << c.what;
        EXPECT_NEAR(f.clock_used, c.clock, c.tolerance + 1e-12) << c.what;
    }
}

TEST_F(Levels, MeanChoicesCountsTheRemovablePairsBeforeEachMove)
{
    // 5 9 9 5 in a corridor walled all round: one pair at a time.
    Board corridor = board_with({{2, 2, 5}, {3, 2, 9}, {4, 2, 9}, {5, 2, 5}, {1, 2, TILE_WALL}, {6, 2, TILE_WALL}});
    for (int x = 1; x <= 6; ++x)
        corridor.cell[cell_index(x, 1)] = corridor.cell[cell_index(x, 3)] = TILE_WALL;
    // clang-format off
    const struct {
        const char *what;
        Board board;
        std::vector<SolveMove> moves;
        int curses;
        // The mean is the number of removable pairs before each move, added up and divided by the
        // number of moves. Two open pairs give (2 + 1) / 2 = 1.5. Four birds give 6 possible
        // pairs, then 1 when two are left, so 7 / 2 = 3.5. A curse counts as a move: with two of
        // them the corridor gives (1 + 0 + 1) / 3.
        double mean;
    } cases[] = {
        {"two open pairs", board_with({{4, 4, 7}, {9, 4, 7}, {4, 8, 8}, {9, 8, 8}}),
         {{{4, 4}, {9, 4}}, {{4, 8}, {9, 8}}}, 0, 1.5},
        // Any two of four birds pair, over the empty row above them.
        {"a family of four in a row", board_with({{2, 2, 73}, {3, 2, 74}, {4, 2, 75}, {5, 2, 76}}),
         {{{2, 2}, {3, 2}}, {{4, 2}, {5, 2}}}, 0, 3.5},
        {"a corridor", corridor, {{{3, 2}, {4, 2}}, {{2, 2}, {5, 2}}}, 0, 1.0},
        // Cursing one 9 strands the other: nothing is removable before the
        // second curse.
        {"curses where no pair is left", corridor, {{{3, 2}, CELL_NONE}, {{4, 2}, CELL_NONE}, {{2, 2}, {5, 2}}}, 2,
         2.0 / 3.0},
    };
    // clang-format on
    for (const auto &c : cases) {
        // The mean starts at -1, which no case expects, so a result that was never written cannot
        // pass.
        double mean = -1;
        std::string error;
        EXPECT_TRUE(solve_mean_choices(&c.board, c.moves, c.curses, &mean, &error)) << c.what << ": " << error;
        EXPECT_NEAR(mean, c.mean, 1e-9) << c.what;
    }
    double mean = -1;
    std::string error;
    EXPECT_FALSE(solve_mean_choices(&corridor, {{{2, 2}, {5, 2}}, {{3, 2}, {4, 2}}}, 0, &mean, &error))
        << "the 9s stand between the 5s";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(solve_mean_choices(&corridor, {{{3, 2}, {4, 2}}}, 0, &mean, &error)) << "tiles left over";
}

namespace {

// The difficulty figures of the generator's report, by level name: random
// games cleared, removable pairs per move, a player's games cleared, the
// share of the clock those take.
struct ReportRow {
    double share, pairs, player, clock;
    std::string player_text, share_text;
};
std::map<std::string, ReportRow> difficulty_report()
{
    std::map<std::string, ReportRow> out;
    std::string text;
    if (!read_whole_file(source_path("tools/level/difficulty.txt"), &text))
        return out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name;
        ReportRow row = {-1, -1, -1, -1, {}, {}};
        fields >> name >> row.share_text >> row.pairs >> row.player_text >> row.clock;
        row.share = std::atof(row.share_text.c_str());
        row.player = std::atof(row.player_text.c_str());
        EXPECT_TRUE(fields && row.share >= 0 && row.share <= 1 && row.pairs >= 0 && row.player >= 0 &&
                    row.player <= 1 && row.clock >= 0)
            << line;
        out[name] = row;
    }
    return out;
}

// The figure `of` of a level, averaged over each dynasty: I..VII hold seven
// levels each, the last dynasty level 50.
std::vector<double> dynasty_averages(std::map<std::string, ReportRow> &report, double ReportRow::*of)
{
    std::vector<double> average;
    for (int d = 0; d < 8; ++d) {
        int first = d * 7 + 1, last = d == 7 ? 50 : d * 7 + 7;
        double sum = 0;
        for (int n = first; n <= last; ++n)
            sum += report[campaign_name(n)].*of;
        average.push_back(sum / (last - first + 1));
    }
    return average;
}

} // namespace

TEST_F(Levels, CampaignGrowsHarderDynastyByDynasty)
{
    std::map<std::string, ReportRow> report = difficulty_report();
    ASSERT_EQ(report.size(), 70u) << "every built-in level has its figures";
    for (int n = 1; n <= 50; ++n)
        ASSERT_TRUE(report.count(campaign_name(n))) << n;
    // The campaign climbs by the games of a player who casts his curses when
    // he is stuck: the dynasty averages fall, the last dynasty lowest, and
    // from the third dynasty on no level is cleared more often than the
    // dynasty before it on average, so a player meets no break in the climb.
    std::vector<double> player = dynasty_averages(report, &ReportRow::player);
    std::vector<double> random = dynasty_averages(report, &ReportRow::share);
    for (int d = 1; d < 8; ++d) {
        EXPECT_LT(player[size_t(d)], player[size_t(d - 1)]) << "dynasty " << d + 1;
        EXPECT_LT(random[size_t(d)], random[size_t(d - 1)]) << "dynasty " << d + 1 << ", random games";
    }
    for (int n = 15; n <= 50; ++n) {
        int d = dynasty_of_level(n);
        const ReportRow &row = report[campaign_name(n)];
        EXPECT_LE(row.player, player[size_t(d - 1)]) << "level " << n << " of dynasty " << d + 1;
        // A level with curses is dealt with more traps, since its curses get
        // a player out of them: without them it is no easier than the
        // dynasty before.
        if (builtin_raw(campaign_level_ids[n - 1]).curses > 0) {
            EXPECT_LE(row.share, random[size_t(d - 1)]) << "level " << n << " without its curses";
        }
    }
    for (int n = 1; n < 50; ++n)
        EXPECT_LT(report[campaign_name(50)].player, report[campaign_name(n)].player) << "level 50 below level " << n;
    // In the first two dynasties nearly every game is cleared; there the
    // clock tells the levels apart, and the second dynasty takes more of it.
    std::vector<double> clock = dynasty_averages(report, &ReportRow::clock);
    EXPECT_GT(clock[1], clock[0]);
}

namespace {

// What breaks the rise of the clock in the first two dynasties, where
// nearly every game is cleared and the share of games cannot tell the
// levels apart: each level takes at least as much of its clock as the one
// before it in its dynasty, none more than a steady player can spare, and
// the second dynasty more than the first on average.  Empty when it holds.
constexpr double CLOCK_CEILING = 0.85;
std::vector<std::string> clock_rise_faults(std::map<std::string, ReportRow> report)
{
    std::vector<std::string> faults;
    for (int n = 1; n <= 14; ++n) {
        double clock = report[campaign_name(n)].clock;
        if (clock > CLOCK_CEILING)
            faults.push_back("level " + std::to_string(n) + " leaves a steady player too little time");
        if (n % 7 != 1 && clock < report[campaign_name(n - 1)].clock)
            faults.push_back("level " + std::to_string(n) + " takes less than level " + std::to_string(n - 1));
    }
    std::vector<double> average = dynasty_averages(report, &ReportRow::clock);
    if (!(average[1] > average[0]))
        faults.push_back("dynasty II takes no more than dynasty I");
    return faults;
}

} // namespace

TEST_F(Levels, ClockRisesThroughTheFirstTwoDynasties)
{
    std::map<std::string, ReportRow> report = difficulty_report();
    ASSERT_EQ(report.size(), 70u);
    for (const std::string &fault : clock_rise_faults(report))
        ADD_FAILURE() << fault;
    // The check itself: each doctored report breaks one rule, and only
    // the first level of a dynasty may fall below the last of the one
    // before it.
    struct Doctored {
        const char *what;
        int level;
        double clock;
    } cases[] = {
        {"a level below the one before it", 5, report[campaign_name(4)].clock - 0.001},
        {"the last level of dynasty II below the one before it", 14, report[campaign_name(13)].clock - 0.001},
        {"a level above the ceiling, still rising", 14, CLOCK_CEILING + 0.01},
        {"the first level of dynasty I above the second", 1, report[campaign_name(2)].clock + 0.001},
    };
    for (const Doctored &c : cases) {
        std::map<std::string, ReportRow> doctored = report;
        doctored[campaign_name(c.level)].clock = c.clock;
        EXPECT_FALSE(clock_rise_faults(doctored).empty()) << c.what;
    }
    std::map<std::string, ReportRow> flat = report;
    for (int n = 1; n <= 14; ++n)
        flat[campaign_name(n)].clock = 0.5; // rising nowhere, but never falling
    EXPECT_EQ(clock_rise_faults(flat), std::vector<std::string>{"dynasty II takes no more than dynasty I"});
    std::map<std::string, ReportRow> fresh_start = report;
    fresh_start[campaign_name(8)].clock = report[campaign_name(7)].clock - 0.2;
    EXPECT_EQ(clock_rise_faults(fresh_start), clock_rise_faults(report))
        << "a dynasty may start below the end of the one before";
}

TEST_F(Levels, ReportsPlayerGamesAsRandomGamesWhereALevelHasNoCurse)
{
    // Without curses a player's games are the random games: the two figures
    // agree to the last digit, or the report is not that of the files.
    std::map<std::string, ReportRow> report = difficulty_report();
    int without = 0;
    for (int n = 1; n <= 50; ++n) {
        if (builtin_raw(campaign_level_ids[n - 1]).curses != 0)
            continue;
        ++without;
        const ReportRow &row = report[campaign_name(n)];
        EXPECT_EQ(row.player_text, row.share_text) << campaign_name(n);
    }
    EXPECT_GT(without, 0);
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 5; ++k) {
            const ReportRow &row = report[solitaire_name(g, k)];
            EXPECT_EQ(row.player_text, row.share_text) << solitaire_name(g, k);
        }
}
