// Building one level from its design: a removal sequence that clears it
// under the rules of play, and among candidate arrangements the one whose
// measured difficulty (the share of games played as a player plays them,
// curses and all, that clear it) is nearest to the design's target; where
// the design also asks for a share of the clock, the one nearest to that
// among those that meet the target.
//
// A candidate is built forwards: with every tile still blank, a pair of
// blank tiles that a line can join is taken off (and the flowers pull as in
// play) until the board is empty; a planned pair of the picture is taken
// off only together.  Giving each such pair one picture makes a level that
// the same sequence clears.  The pictures are then dealt to the pairs, with
// some pictures used by two pairs and the families of birds and heads, which
// is where wrong choices become possible: without them, and without
// flowers, a pair that can be taken stays so whatever else is taken, and no
// game gets stuck.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "../../board/flower.h"
#include "../../levels/solve.h"
#include "level_tool.h"

namespace {

struct Rng {
    uint64_t s;
};

uint64_t rng_next(Rng *r)
{
    uint64_t z = (r->s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int rng_below(Rng *r, int n) { return int(rng_next(r) % uint64_t(n)); }

template <typename T>
void rng_shuffle(Rng *r, std::vector<T> *v)
{
    for (size_t i = v->size(); i > 1; --i)
        std::swap((*v)[i - 1], (*v)[size_t(rng_below(r, int(i)))]);
}

// Placeholder of a blank tile while the pairs are chosen: all blanks match.
constexpr TileCode BLANK = 1;
// Placeholders of the planned tiles A..Z: a letter's two tiles match each
// other and nothing else, so the build takes them off together.
constexpr TileCode PLANNED_FIRST = 2;
constexpr int LETTERS = 26;

bool is_planned(TileCode c) { return c >= PLANNED_FIRST && c < PLANNED_FIRST + LETTERS; }

// Which picture group each letter of the picture belongs to (-1 for a
// letter not drawn): the groups of `shared` first, then every other letter
// alone.
struct Plan {
    int group_of[LETTERS];
    int groups;
};

bool plan_groups(const LevelDesign &d, const int letter_tiles[LETTERS], Plan *plan, std::string *error)
{
    plan->groups = 0;
    for (int &g : plan->group_of)
        g = -1;
    bool open = false; // a group of `shared` is being read
    for (const char *c = d.shared; *c; ++c) {
        if (*c == ' ') {
            open = false;
            continue;
        }
        int l = *c - 'A';
        if (l < 0 || l >= LETTERS || letter_tiles[l] == 0 || plan->group_of[l] >= 0) {
            *error = std::string("'") + *c +
                     "' in the shared pictures is not a planned pair of the picture, or is named twice";
            return false;
        }
        if (!open)
            ++plan->groups;
        open = true;
        plan->group_of[l] = plan->groups - 1;
    }
    for (int l = 0; l < LETTERS; ++l)
        if (letter_tiles[l] > 0 && plan->group_of[l] < 0)
            plan->group_of[l] = plan->groups++;
    return true;
}

bool parse_design(const LevelDesign &d, Board *shape, Plan *plan, std::string *error)
{
    if (!d.title || !level_title_valid(d.title)) {
        *error = "the title must be 1..24 capitals, spaces or ! . , : ' -";
        return false;
    }
    // clang-format off
    static const struct {
        char ch;
        TileCode code;
    } legend[] = {{'.', TILE_EMPTY}, {'o', BLANK}, {'#', TILE_WALL}, {'^', TILE_FLOWER_UP},
                  {'>', TILE_FLOWER_RIGHT}, {'v', TILE_FLOWER_DOWN}, {'<', TILE_FLOWER_LEFT}};
    // clang-format on
    int tiles = 0, walls = 0;
    int letter_tiles[LETTERS] = {};
    bool flower_seen[4] = {};
    for (int y = 0; y < BOARD_ROWS; ++y) {
        const char *row = d.picture[y];
        if (!row || std::strlen(row) != BOARD_COLUMNS) {
            *error = "row " + std::to_string(y) + " is not 24 characters";
            return false;
        }
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            TileCode code = row[x] >= 'A' && row[x] <= 'Z' ? PLANNED_FIRST + (row[x] - 'A') : -1;
            for (const auto &l : legend)
                if (l.ch == row[x])
                    code = l.code;
            if (code < 0) {
                *error = std::string("unknown character '") + row[x] + "' in row " + std::to_string(y);
                return false;
            }
            bool field = x >= FIELD_FIRST_COLUMN && x <= FIELD_LAST_COLUMN && y >= FIELD_FIRST_ROW &&
                         y <= FIELD_LAST_ROW;
            if (is_tile(code) && !field) {
                *error = "a tile in the frame at " + std::to_string(x) + " " + std::to_string(y);
                return false;
            }
            if (is_flower(code))
                flower_seen[code - TILE_FLOWER_UP] = true;
            tiles += is_tile(code);
            walls += code == TILE_WALL;
            if (is_planned(code))
                ++letter_tiles[code - PLANNED_FIRST];
            shape->cell[cell_index(x, y)] = code;
        }
    }
    std::string flowers;
    for (int k = 0; k < 4; ++k)
        if (flower_seen[k])
            flowers += (flowers.empty() ? "" : " ") + std::to_string(TILE_FLOWER_UP + k);
    if (tiles != d.tiles || walls != d.walls || flowers != d.flowers) {
        *error = "the picture has " + std::to_string(tiles) + " tiles, " + std::to_string(walls) + " walls, flowers '" +
                 flowers + "'; the design wants " + std::to_string(d.tiles) + ", " + std::to_string(d.walls) + ", '" +
                 d.flowers + "'";
        return false;
    }
    for (int l = 0; l < LETTERS; ++l)
        if (letter_tiles[l] != 0 && letter_tiles[l] != 2) {
            *error = std::string("the letter ") + char('A' + l) + " marks " + std::to_string(letter_tiles[l]) +
                     " tiles; a planned pair is two";
            return false;
        }
    Board settled = *shape;
    if (flower_settle_on(&settled) != 0) {
        *error = "a flower would pull at the start";
        return false;
    }
    return plan_groups(d, letter_tiles, plan, error);
}

// One pair of the forward build: where its tiles stand when it is taken
// off, and which tiles of the start they are.
struct BuiltPair {
    CellPos a, b;
    int id_a, id_b;
};

// Removes a pair and lets the flowers pull, moving the identities along.
bool take_pair(Board *shape, Board *ids, CellPos a, CellPos b)
{
    shape->cell[cell_index(a.x, a.y)] = TILE_EMPTY;
    shape->cell[cell_index(b.x, b.y)] = TILE_EMPTY;
    ids->cell[cell_index(a.x, a.y)] = 0;
    ids->cell[cell_index(b.x, b.y)] = 0;
    FlowerPull p;
    for (int n = 0; flower_find_pull_on(shape, &p); ++n) {
        if (n >= FLOWER_PULL_LIMIT - 1)
            return false;
        flower_apply_pull_on(shape, &p);
        flower_apply_pull_on(ids, &p);
    }
    return true;
}

// The partner the design's reach asks for: the nearest or the farthest of
// the tiles a line reaches, for that share of the pairs.  A reach of 0 draws
// nothing more, so such a design builds as it always did.
CellPos reach_partner(double reach, const std::vector<CellPos> &partners, CellPos a, CellPos drawn, Rng *rng)
{
    if (reach == 0 || rng_below(rng, 1000) >= int(std::fabs(reach) * 1000))
        return drawn;
    CellPos best = drawn;
    int best_key = -1;
    for (CellPos b : partners) {
        int dx = b.x - a.x, dy = b.y - a.y, far = dx * dx + dy * dy;
        int key = reach < 0 ? BOARD_COLUMNS * BOARD_COLUMNS + BOARD_ROWS * BOARD_ROWS - far : far;
        if (key > best_key) {
            best = b;
            best_key = key;
        }
    }
    return best;
}

bool build_pairs(const Board &start, double reach, Rng *rng, std::vector<BuiltPair> *out, std::vector<CellPos> *origin)
{
    Board shape = start, ids = {};
    origin->assign(1, CELL_NONE);
    std::vector<CellPos> tiles;
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y)
            if (is_tile(shape.cell[cell_index(x, y)])) {
                ids.cell[cell_index(x, y)] = int(origin->size());
                origin->push_back({x, y});
            }
    out->clear();
    for (;;) {
        tiles.clear();
        for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
            for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y)
                if (is_tile(shape.cell[cell_index(x, y)]))
                    tiles.push_back({x, y});
        if (tiles.empty())
            return true;
        rng_shuffle(rng, &tiles);
        bool taken = false;
        std::vector<CellPos> partners;
        for (CellPos a : tiles) {
            partners.clear();
            for (CellPos b : tiles)
                if (!cell_same(a, b) && find_connection(&shape, a, b)) {
                    clear_line_markers(&shape);
                    partners.push_back(b);
                }
            if (partners.empty())
                continue;
            CellPos b = reach_partner(reach, partners, a, partners[size_t(rng_below(rng, int(partners.size())))], rng);
            int ia = ids.cell[cell_index(a.x, a.y)], ib = ids.cell[cell_index(b.x, b.y)];
            if (!take_pair(&shape, &ids, a, b))
                return false;
            out->push_back({a, b, ia, ib});
            taken = true;
            break;
        }
        if (!taken)
            return false;
    }
}

// The pictures of each pair of the build: the same code twice, or two
// members of a family.
struct Deal {
    TileCode a, b;
};

// `pairs` pairs dealt by the design's figures, and a picture of its own for
// each of the `groups` of planned pairs.
bool deal_pictures(const LevelDesign &d, int pairs, int groups, Rng *rng, std::vector<Deal> *deal,
                   std::vector<TileCode> *group_codes)
{
    int family_pairs = d.birds / 2 + d.heads / 2;
    int rest = pairs - family_pairs - 2 * d.quads;
    int available = d.snakes ? 72 : 68;
    if (rest < 0 || rest + d.quads + groups > available || d.birds % 2 || d.heads % 2 ||
        (d.heads_single && d.heads != 4))
        return false;
    std::vector<int> codes;
    for (int c = 1; c <= available; ++c)
        codes.push_back(c);
    rng_shuffle(rng, &codes);
    group_codes->clear();
    for (int g = 0; g < groups; ++g)
        group_codes->push_back(codes[size_t(d.quads + rest + g)]);
    deal->clear();
    for (int i = 0; i < d.quads; ++i) {
        deal->push_back({codes[size_t(i)], codes[size_t(i)]});
        deal->push_back({codes[size_t(i)], codes[size_t(i)]});
    }
    for (int i = 0; i < rest; ++i)
        deal->push_back({codes[size_t(d.quads + i)], codes[size_t(d.quads + i)]});
    for (int i = 0; i < d.birds / 2; ++i)
        deal->push_back({TILE_BIRD_FIRST + rng_below(rng, 4), TILE_BIRD_FIRST + rng_below(rng, 4)});
    std::vector<int> heads = {77, 78, 79, 80};
    rng_shuffle(rng, &heads);
    for (int i = 0; i < d.heads / 2; ++i) {
        if (d.heads_single)
            deal->push_back({heads[size_t(2 * i)], heads[size_t(2 * i + 1)]});
        else
            deal->push_back({TILE_HEAD_FIRST + rng_below(rng, 4), TILE_HEAD_FIRST + rng_below(rng, 4)});
    }
    rng_shuffle(rng, deal);
    return true;
}

struct Build {
    Board shape;
    std::vector<BuiltPair> pairs;
    std::vector<CellPos> origin;
    std::vector<int> group; // of each pair: its planned group, or -1
    std::vector<Deal> deal;
    Board cells;
    double share; // of a player's games that clear it
    double stuck; // times those games find no pair left, on average
    double clock; // share of the single-player clock those games take
};

void lay_out(Build *b)
{
    b->cells = b->shape;
    for (size_t i = 0; i < b->pairs.size(); ++i) {
        CellPos pa = b->origin[size_t(b->pairs[i].id_a)], pb = b->origin[size_t(b->pairs[i].id_b)];
        b->cells.cell[cell_index(pa.x, pa.y)] = b->deal[i].a;
        b->cells.cell[cell_index(pb.x, pb.y)] = b->deal[i].b;
    }
}

std::vector<SolveMove> build_moves(const Build &b)
{
    std::vector<SolveMove> moves;
    for (const BuiltPair &p : b.pairs)
        moves.push_back({p.a, p.b});
    return moves;
}

constexpr int CANDIDATES = 8;
constexpr int SEARCH_STEPS = 100;
constexpr int CHOICE_GAMES = 150;
constexpr double CLOSE_ENOUGH = 0.03;
constexpr double CLOCK_CLOSE_ENOUGH = 0.01;

double miss(const LevelDesign &d, double share) { return std::fabs(share - d.target); }

// Measures a build by games played as a player plays them (with the
// level's curses): what the generator tunes towards.
void measure(const LevelDesign &d, Build *b, uint64_t seed)
{
    SolvePlayerFigures f = solve_player_games(&b->cells, d.curses, d.time_single, CHOICE_GAMES, seed);
    b->share = f.cleared;
    b->stuck = f.stuck;
    b->clock = f.clock_used;
}

// A design tuned by the clock must still meet its target share within the
// margin (taken whole: 1 meets a target of 0.97); among the builds that do,
// the clock decides.
bool meets_target(const LevelDesign &d, const Build &b) { return miss(d, b.share) <= CLOSE_ENOUGH + 1e-9; }
double clock_miss(const LevelDesign &d, const Build &b) { return std::fabs(b.clock - d.clock); }

// Whether build x is nearer the target than y.  Where the curses clear
// every game the share cannot tell builds apart, but the times a game gets
// stuck can: more of them bring the share down sooner.
bool nearer(const LevelDesign &d, const Build &x, const Build &y)
{
    if (d.clock > 0 && (meets_target(d, x) || meets_target(d, y))) {
        if (meets_target(d, x) != meets_target(d, y))
            return meets_target(d, x);
        return clock_miss(d, x) < clock_miss(d, y);
    }
    if (x.share != y.share)
        return miss(d, x.share) < miss(d, y.share);
    return y.share > d.target ? x.stuck > y.stuck : x.stuck < y.stuck;
}

// Near enough to stop looking.  A target of 1 asks for a level on which no
// game gets stuck at all, curses or not: the first levels of the campaign,
// which a beginner plays before he knows the curses.
bool close_enough(const LevelDesign &d, const Build &b)
{
    if (d.clock > 0)
        return meets_target(d, b) && clock_miss(d, b) <= CLOCK_CLOSE_ENOUGH;
    return miss(d, b.share) <= CLOSE_ENOUGH && !(d.target >= 1 && b.stuck > 0);
}

// A candidate build with a first deal of pictures.
bool make_candidate(const LevelDesign &d, const Board &shape, const Plan &plan, uint64_t seed, Build *b)
{
    Rng rng = {seed};
    b->shape = shape;
    if (!build_pairs(shape, d.reach, &rng, &b->pairs, &b->origin))
        return false;
    b->group.clear();
    int planned = 0;
    for (const BuiltPair &p : b->pairs) {
        CellPos c = b->origin[size_t(p.id_a)];
        TileCode t = shape.cell[cell_index(c.x, c.y)];
        b->group.push_back(is_planned(t) ? plan.group_of[t - PLANNED_FIRST] : -1);
        planned += is_planned(t);
    }
    std::vector<Deal> free_deal;
    std::vector<TileCode> group_codes;
    if (!deal_pictures(d, int(b->pairs.size()) - planned, plan.groups, &rng, &free_deal, &group_codes))
        return false;
    b->deal.clear();
    size_t next = 0;
    for (int g : b->group)
        b->deal.push_back(g >= 0 ? Deal{group_codes[size_t(g)], group_codes[size_t(g)]} : free_deal[next++]);
    lay_out(b);
    measure(d, b, seed ^ 0x5EED);
    return true;
}

// Any deal keeps the build's sequence valid, so the deal is improved by
// swapping the pictures of two pairs while that brings the share of a
// player's games that clear the board nearer to the target.  The planned
// pairs keep theirs.
void tune_deal(const LevelDesign &d, uint64_t seed, Build *b)
{
    Rng rng = {seed};
    int n = int(b->deal.size());
    for (int step = 0; step < SEARCH_STEPS * d.effort && !close_enough(d, *b) && n > 1; ++step) {
        int i = rng_below(&rng, n), j = rng_below(&rng, n);
        if (b->deal[size_t(i)].a == b->deal[size_t(j)].a || b->group[size_t(i)] >= 0 || b->group[size_t(j)] >= 0)
            continue;
        Build next = *b;
        std::swap(next.deal[size_t(i)], next.deal[size_t(j)]);
        lay_out(&next);
        measure(d, &next, rng_next(&rng));
        if (nearer(d, next, *b))
            *b = next;
    }
}

constexpr double SOLVER_SECONDS = 60;

} // namespace

bool level_build(const LevelDesign &d, uint64_t seed, LevelBuilt *out, std::string *error)
{
    Board shape;
    Plan plan;
    if (!parse_design(d, &shape, &plan, error))
        return false;
    Build best;
    bool have = false;
    for (int k = 0, found = 0; k < CANDIDATES * 8 * d.effort && found < CANDIDATES * d.effort; ++k) {
        Build b;
        if (!make_candidate(d, shape, plan, seed * 1000003ull + uint64_t(k), &b))
            continue;
        ++found;
        if (!have || nearer(d, b, best)) {
            best = b;
            have = true;
        }
        if (close_enough(d, best))
            break;
    }
    if (!have) {
        *error = "no candidate could be built";
        return false;
    }
    tune_deal(d, seed * 7919ull + 17, &best);
    out->moves = build_moves(best);
    if (!solve_replay(&best.cells, out->moves, 0, error)) {
        *error = "the build does not replay: " + *error;
        return false;
    }
    // The solver's own search, independent of the build, must find a way
    // through without curses too.
    std::vector<SolveMove> found;
    SolveResult solved = solve_level(&best.cells, 0, SOLVER_SECONDS, &found);
    if (solved == SOLVE_UNSOLVED) {
        *error = "the solver finds the level unsolvable";
        return false;
    }
    out->solver_checked = solved == SOLVE_SOLVED;
    LevelRecord &r = out->record;
    std::memset(&r, 0, sizeof r);
    std::memcpy(r.cells, best.cells.cell, sizeof r.cells);
    std::snprintf(r.title, sizeof r.title, "%s", d.title);
    r.time_single = d.time_single;
    r.time_relay = d.time_relay;
    r.time_battle = d.time_battle;
    r.curses = d.curses;
    r.shuffle = d.shuffle ? 1 : 0;
    out->share = solve_random_share(&best.cells, LEVEL_REPORT_GAMES, LEVEL_REPORT_SEED);
    out->player = solve_player_games(&best.cells, d.curses, d.time_single, LEVEL_REPORT_GAMES, LEVEL_REPORT_SEED);
    return solve_mean_choices(&best.cells, out->moves, 0, &out->choices, error);
}
