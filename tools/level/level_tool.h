// Shared parts of the sandmere-level tool: the level file reader, the
// designs of the built-in levels and the generator.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "../../levels/level.h"
#include "../../levels/solve.h"

// Reads a level file as the game reads one from outside; false with a
// one-line message when it cannot be read or is not 1200 bytes.
bool level_file_read(const char *path, LevelRecord *out, std::string *error);
bool level_file_write(const char *path, const LevelRecord *record);

// How a built-in level is drawn and what it holds.
//
// The picture is the whole 24 x 12 grid, one string per row:
//   .  empty     o  tile     #  wall
//   ^  flower looking up (91)     >  looking right (92)
//   v  flower looking down (93)   <  looking left (94)
//   A..Z  a tile of a planned pair: the two tiles of a letter are one pair
//         of the build, taken off together
// The tiles' pictures are chosen by the generator: `birds` and `heads` tiles
// of the two families, `quads` codes that appear four times, every other
// code twice.  A planned pair has a picture of its own, or shares one with
// the other pairs of its group in `shared`: "AB DE" gives A's and B's four
// tiles one picture and D's and E's another.  That is how a design sets a
// trap where it wants one: a random deal seldom puts a picture's two pairs
// where taking the wrong two together locks the board.
struct LevelDesign {
    const char *title;
    int tiles, time_single, time_relay, time_battle, curses;
    bool shuffle;
    int walls;
    const char *flowers; // the flower codes present, "92 94" or ""
    int birds, heads, quads;
    bool snakes;       // the look-alike snake pictures may be used
    bool heads_single; // one of each head picture (the heads must be 4)
    double target;     // wanted share of a player's games that clear the board
    const char *picture[12];
    // How hard the generator works at the target: the candidates and the
    // picture swaps are multiplied by it.  Layouts whose first deals land
    // far from their target need more than one round.
    int effort = 1;
    const char *shared = ""; // groups of planned pairs that share a picture
    // Wanted share of the single-player clock that a player's games take,
    // or 0.  Where nearly every game clears the level (the first two
    // dynasties), the share above cannot tell builds apart, and the clock
    // climbs the levels instead: among the builds that meet `target` within
    // the generator's margin, the one whose clock is nearest to this is kept.
    double clock = 0;
    // Where the build takes a tile's partner, as a share of its pairs: up
    // to -1, the nearest tile a line reaches (pairs side by side stay open
    // whatever else stands, and a player finds a move at a glance); up to 1,
    // the farthest (pairs apart wait for the board to open between them);
    // 0, any.  It moves the clock that the deals of a layout can reach.
    double reach = 0;
};

constexpr int CAMPAIGN_DESIGNS = 50;
constexpr int SOLITAIRE_GRADES = 4;
extern const LevelDesign campaign_designs[CAMPAIGN_DESIGNS];
extern const LevelDesign solitaire_designs[SOLITAIRE_GRADES]; // one per grade; five arrangements each

// A title the large font can show: 1..24 capitals, spaces and ! . , : ' -
bool level_title_valid(const char *title);

// A built level: its record, a removal sequence that clears it, its
// difficulty figures (over LEVEL_REPORT_GAMES games from LEVEL_REPORT_SEED:
// the share of random games that clear it, the mean number of removable
// pairs along that sequence, the share of games played as a player plays
// them that clear it and the share of the clock they take), and whether the
// solver found its own way through within its time.
struct LevelBuilt {
    LevelRecord record;
    std::vector<SolveMove> moves;
    double share;
    double choices;
    SolvePlayerFigures player;
    bool solver_checked;
};
constexpr int LEVEL_REPORT_GAMES = 1000;
constexpr uint64_t LEVEL_REPORT_SEED = 0xD1FF1C0174ull;
bool level_build(const LevelDesign &d, uint64_t seed, LevelBuilt *out, std::string *error);

int level_generate(int argc, char **argv);
