// Playing levels by the rules of play: the same connection finder, the
// same pair order and the same flower pulls as the game.
#include "solve.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <unordered_set>
#include "../board/analysis.h"
#include "../board/flower.h"

namespace {

bool has_flowers(const Board *b)
{
    for (TileCode c : b->cell)
        if (is_flower(c))
            return true;
    return false;
}

// Tiles that may pair with each other share a class: the code, or the
// family of birds or heads.
int tile_class(TileCode c)
{
    if (c >= TILE_HEAD_FIRST)
        return TILE_HEAD_FIRST;
    if (c >= TILE_BIRD_FIRST)
        return TILE_BIRD_FIRST;
    return c;
}

bool in_field(CellPos c)
{
    return c.x >= FIELD_FIRST_COLUMN && c.x <= FIELD_LAST_COLUMN && c.y >= FIELD_FIRST_ROW && c.y <= FIELD_LAST_ROW;
}

bool board_clear(const Board *b) { return count_tiles(b->cell) == 0; }

// splitmix64: a small generator whose sequence is the same everywhere.
uint64_t mix_next(uint64_t *s)
{
    uint64_t z = (*s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t board_hash(const Board *b)
{
    uint64_t h = 1469598103934665603ull;
    for (TileCode c : b->cell)
        h = (h ^ uint64_t(uint32_t(c))) * 1099511628211ull;
    return h ^ (h >> 29);
}

// Every removable pair, class by class (the order of the game's own walk
// does not matter here, and this one is cheaper).
void removable_pairs(Board *b, std::vector<BoardPair> *pairs)
{
    pairs->clear();
    CellPos tiles[81][BOARD_CELLS];
    int count[81] = {};
    for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
        for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
            TileCode c = b->cell[cell_index(x, y)];
            if (is_tile(c)) {
                int k = tile_class(c);
                tiles[k][count[k]++] = {x, y};
            }
        }
    for (int k = 1; k <= 80; ++k)
        for (int i = 0; i < count[k]; ++i)
            for (int j = i + 1; j < count[k]; ++j)
                if (board_line_exists(b, tiles[k][i], tiles[k][j]) && find_connection(b, tiles[k][i], tiles[k][j])) {
                    clear_line_markers(b);
                    pairs->push_back({tiles[k][i], tiles[k][j]});
                }
}

struct Search {
    std::chrono::steady_clock::time_point deadline;
    bool flowers;
    bool out_of_time;
    long nodes;
    std::unordered_set<uint64_t> dead; // states known not to lead to a clear board
    std::vector<SolveMove> path;
};

bool timed_out(Search *s)
{
    if (s->out_of_time)
        return true;
    if ((++s->nodes & 255) == 0 && std::chrono::steady_clock::now() > s->deadline)
        s->out_of_time = true;
    return s->out_of_time;
}

bool search(Search *s, const Board *b, int curses);

bool try_pair(Search *s, const Board *b, BoardPair p, int curses)
{
    Board next = *b;
    if (!solve_remove_pair(&next, p.a, p.b))
        return false;
    s->path.push_back({p.a, p.b});
    if (search(s, &next, curses))
        return true;
    s->path.pop_back();
    return false;
}

bool search(Search *s, const Board *b, int curses)
{
    if (board_clear(b))
        return true;
    if (timed_out(s))
        return false;
    uint64_t h = board_hash(b) * 7 + uint64_t(curses);
    if (s->dead.count(h))
        return false;
    Board work = *b;
    std::vector<BoardPair> pairs;
    removable_pairs(&work, &pairs);
    int count[81] = {};
    for (TileCode c : b->cell)
        if (is_tile(c))
            ++count[tile_class(c)];
    // Without flowers nothing ever moves, so removing the last two tiles of
    // a class can never spoil another pair: take such a pair and do not
    // branch.  With flowers every choice is searched.
    if (!s->flowers)
        for (const BoardPair &p : pairs)
            if (count[tile_class(b->cell[cell_index(p.a.x, p.a.y)])] == 2) {
                if (try_pair(s, b, p, curses))
                    return true;
                if (!s->out_of_time)
                    s->dead.insert(h);
                return false;
            }
    // Pairs of a class that has only two tiles left first: they cost no
    // choice between partners.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const BoardPair &x, const BoardPair &y) {
        bool fx = count[tile_class(b->cell[cell_index(x.a.x, x.a.y)])] == 2;
        bool fy = count[tile_class(b->cell[cell_index(y.a.x, y.a.y)])] == 2;
        return fx && !fy;
    });
    for (const BoardPair &p : pairs)
        if (try_pair(s, b, p, curses))
            return true;
    if (pairs.empty() && curses > 0)
        for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
            for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
                if (!is_tile(b->cell[cell_index(x, y)]))
                    continue;
                Board next = *b;
                next.cell[cell_index(x, y)] = TILE_EMPTY;
                if (!solve_settle(&next))
                    continue;
                s->path.push_back({{x, y}, CELL_NONE});
                if (search(s, &next, curses - 1))
                    return true;
                s->path.pop_back();
            }
    if (!s->out_of_time)
        s->dead.insert(h);
    return false;
}

} // namespace

bool solve_settle(Board *board) { return flower_settle_on(board) < FLOWER_PULL_LIMIT; }

bool solve_remove_pair(Board *board, CellPos a, CellPos b)
{
    if (!in_field(a) || !in_field(b) || cell_same(a, b))
        return false;
    if (!is_tile(board->cell[cell_index(a.x, a.y)]))
        return false;
    for (TileCode c : board->cell)
        if (is_line_marker(c))
            return false;
    if (!find_connection(board, a, b))
        return false;
    clear_line_markers(board);
    board->cell[cell_index(a.x, a.y)] = TILE_EMPTY;
    board->cell[cell_index(b.x, b.y)] = TILE_EMPTY;
    return solve_settle(board);
}

bool solve_replay(const Board *start, const std::vector<SolveMove> &moves, int curses, std::string *error)
{
    Board b = *start;
    char text[128];
    if (!solve_settle(&b)) {
        *error = "the flowers pull for ever at the start";
        return false;
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        const SolveMove &m = moves[i];
        bool ok;
        if (cell_is_none(m.b)) {
            ok = curses > 0 && in_field(m.a) && is_tile(b.cell[cell_index(m.a.x, m.a.y)]);
            if (ok) {
                --curses;
                b.cell[cell_index(m.a.x, m.a.y)] = TILE_EMPTY;
                ok = solve_settle(&b);
            }
        } else {
            ok = solve_remove_pair(&b, m.a, m.b);
        }
        if (!ok) {
            std::snprintf(text, sizeof text, "move %zu (%d %d %d %d) cannot be made", i + 1, m.a.x, m.a.y, m.b.x,
                          m.b.y);
            *error = text;
            return false;
        }
    }
    if (!board_clear(&b)) {
        std::snprintf(text, sizeof text, "%d tiles are left after the last move", count_tiles(b.cell));
        *error = text;
        return false;
    }
    return true;
}

bool solve_mean_choices(const Board *start, const std::vector<SolveMove> &moves, int curses, double *mean,
                        std::string *error)
{
    if (!solve_replay(start, moves, curses, error))
        return false;
    Board b = *start;
    solve_settle(&b);
    std::vector<BoardPair> pairs;
    long total = 0;
    for (const SolveMove &m : moves) {
        removable_pairs(&b, &pairs);
        total += long(pairs.size());
        if (cell_is_none(m.b)) {
            b.cell[cell_index(m.a.x, m.a.y)] = TILE_EMPTY;
            solve_settle(&b);
        } else {
            solve_remove_pair(&b, m.a, m.b);
        }
    }
    *mean = moves.empty() ? 0.0 : double(total) / double(moves.size());
    return true;
}

double solve_random_share(const Board *start, int games, uint64_t seed)
{
    if (games <= 0)
        return 0.0;
    int cleared = 0;
    uint64_t state = seed;
    std::vector<BoardPair> pairs;
    for (int g = 0; g < games; ++g) {
        Board b = *start;
        if (!solve_settle(&b))
            continue;
        for (;;) {
            removable_pairs(&b, &pairs);
            if (pairs.empty())
                break;
            const BoardPair &p = pairs[size_t(mix_next(&state) % pairs.size())];
            if (!solve_remove_pair(&b, p.a, p.b))
                break; // the flowers pull for ever
        }
        cleared += board_clear(&b) ? 1 : 0;
    }
    return double(cleared) / games;
}

namespace {

// Looks at random tiles until one of the `found` among the `left` turns up;
// returns how many looks it took.
long looks_until(int found, int left, uint64_t *state)
{
    long looks = 1;
    if (found <= 0 || left <= 0)
        return looks;
    while (uint64_t(found) <= mix_next(state) % uint64_t(left))
        ++looks;
    return looks;
}

// The tiles that a curse would take when the board has no pair: those whose
// removal opens a pair or clears the board, or every tile when none does.
// `opening` tells which of the two it is.
void curse_targets(const Board *b, std::vector<CellPos> *targets, bool *opening)
{
    std::vector<CellPos> all;
    targets->clear();
    for (int x = FIELD_FIRST_COLUMN; x <= FIELD_LAST_COLUMN; ++x)
        for (int y = FIELD_FIRST_ROW; y <= FIELD_LAST_ROW; ++y) {
            if (!is_tile(b->cell[cell_index(x, y)]))
                continue;
            all.push_back({x, y});
            Board next = *b;
            next.cell[cell_index(x, y)] = TILE_EMPTY;
            if (solve_settle(&next) && (board_clear(&next) || board_has_pair(&next)))
                targets->push_back({x, y});
        }
    *opening = !targets->empty();
    if (!*opening)
        *targets = all;
}

// One game as a player plays it; true when it clears the board, with the
// looks it took and the times it found no pair left.  The pairs are drawn
// from `choices` exactly as solve_random_share draws them, so that a level
// without curses gives the same games; the looks and the curses draw from
// `looks_state`.
bool player_game(const Board *start, int curses, uint64_t *choices, uint64_t *looks_state, long *looks, int *stuck)
{
    Board b = *start;
    std::vector<BoardPair> pairs;
    std::vector<CellPos> targets;
    bool in_pair[BOARD_CELLS];
    *looks = 0;
    *stuck = 0;
    if (!solve_settle(&b))
        return false;
    for (;;) {
        removable_pairs(&b, &pairs);
        int left = count_tiles(b.cell);
        if (!pairs.empty()) {
            std::fill(std::begin(in_pair), std::end(in_pair), false);
            int movable = 0;
            for (const BoardPair &p : pairs)
                for (CellPos c : {p.a, p.b})
                    if (!in_pair[cell_index(c.x, c.y)]) {
                        in_pair[cell_index(c.x, c.y)] = true;
                        ++movable;
                    }
            *looks += looks_until(movable, left, looks_state);
            const BoardPair &p = pairs[size_t(mix_next(choices) % pairs.size())];
            if (!solve_remove_pair(&b, p.a, p.b))
                return false; // the flowers pull for ever
            continue;
        }
        if (left == 0)
            return true;
        ++*stuck;
        if (curses <= 0)
            return false;
        --curses;
        bool opening;
        curse_targets(&b, &targets, &opening);
        *looks += opening ? looks_until(int(targets.size()), left, looks_state) : 1;
        CellPos t = targets[size_t(mix_next(looks_state) % targets.size())];
        b.cell[cell_index(t.x, t.y)] = TILE_EMPTY;
        if (!solve_settle(&b))
            return false;
    }
}

} // namespace

SolvePlayerFigures solve_player_games(const Board *start, int curses, int seconds, int games, uint64_t seed)
{
    SolvePlayerFigures f = {0, 0, 0};
    if (games <= 0)
        return f;
    uint64_t choices = seed, looks_state = seed ^ 0x100C5ull;
    int cleared = 0;
    long stuck_total = 0;
    double used = 0;
    for (int g = 0; g < games; ++g) {
        long looks;
        int stuck;
        bool clears = player_game(start, curses, &choices, &looks_state, &looks, &stuck);
        stuck_total += stuck;
        if (!clears)
            continue;
        ++cleared;
        // A level without time (from outside) is over at its first second.
        used += double(looks) / double(seconds > 0 ? seconds : 1);
    }
    f.cleared = double(cleared) / games;
    f.clock_used = cleared ? used / cleared : 0;
    f.stuck = double(stuck_total) / games;
    return f;
}

// One random game that takes the pairs of a class with two tiles left
// first; records its moves.  True when it clears the board.
bool playout(const Board *start, uint64_t *state, std::vector<SolveMove> *moves)
{
    Board b = *start;
    std::vector<BoardPair> pairs;
    moves->clear();
    for (;;) {
        removable_pairs(&b, &pairs);
        if (pairs.empty())
            return board_clear(&b);
        int count[81] = {};
        for (TileCode c : b.cell)
            if (is_tile(c))
                ++count[tile_class(c)];
        size_t pick = size_t(mix_next(state) % pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i)
            if (count[tile_class(b.cell[cell_index(pairs[i].a.x, pairs[i].a.y)])] == 2) {
                pick = i;
                break;
            }
        moves->push_back({pairs[pick].a, pairs[pick].b});
        if (!solve_remove_pair(&b, pairs[pick].a, pairs[pick].b))
            return false;
    }
}

SolveResult solve_level(const Board *start, int curses, double seconds, std::vector<SolveMove> *moves)
{
    Board b = *start;
    moves->clear();
    if (!solve_settle(&b))
        return SOLVE_UNSOLVED;
    // A short exhaustive search settles small boards at once; random games
    // then find a way through big boards with many choices quickly; the
    // exhaustive search goes on with the rest of the time, so it can still
    // prove what the random games cannot find.
    auto begin = std::chrono::steady_clock::now();
    auto after = [&](double s) { return begin + std::chrono::microseconds(int64_t(s * 1e6)); };
    auto deadline = after(seconds);
    Search quick{after(std::min(seconds * 0.1, 0.05)), has_flowers(&b), false, 0, {}, {}};
    if (search(&quick, &b, 0)) {
        *moves = quick.path;
        return SOLVE_SOLVED;
    }
    if (!quick.out_of_time && curses == 0)
        return SOLVE_UNSOLVED;
    if (quick.out_of_time) {
        auto playouts_end = after(std::min(seconds * 0.4, 5.0));
        uint64_t state = 0x50F7ull;
        std::vector<SolveMove> tried;
        while (std::chrono::steady_clock::now() < playouts_end)
            if (playout(&b, &state, &tried)) {
                *moves = tried;
                return SOLVE_SOLVED;
            }
    }
    // Without curses once more with the whole time, unless the quick search
    // already went through every sequence; then with curses.
    for (int allowed : {0, curses}) {
        if (allowed == 0 && !quick.out_of_time)
            continue;
        Search s{deadline, has_flowers(&b), false, 0, {}, {}};
        if (search(&s, &b, allowed)) {
            *moves = s.path;
            return SOLVE_SOLVED;
        }
        if (s.out_of_time)
            return SOLVE_UNKNOWN;
        if (allowed == curses)
            break;
    }
    return SOLVE_UNSOLVED;
}

std::string solve_format(const std::vector<SolveMove> &moves)
{
    std::string out;
    char line[64];
    for (const SolveMove &m : moves) {
        if (cell_is_none(m.b))
            std::snprintf(line, sizeof line, "curse %d %d\n", m.a.x, m.a.y);
        else
            std::snprintf(line, sizeof line, "%d %d %d %d\n", m.a.x, m.a.y, m.b.x, m.b.y);
        out += line;
    }
    return out;
}

bool solve_parse(const std::string &text, std::vector<SolveMove> *moves)
{
    std::istringstream in(text);
    std::string line;
    moves->clear();
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        int v[4];
        char rest;
        if (std::sscanf(line.c_str(), "curse %d %d %c", &v[0], &v[1], &rest) == 2)
            moves->push_back({{v[0], v[1]}, CELL_NONE});
        else if (std::sscanf(line.c_str(), "%d %d %d %d %c", &v[0], &v[1], &v[2], &v[3], &rest) == 4)
            moves->push_back({{v[0], v[1]}, {v[2], v[3]}});
        else
            return false;
    }
    return true;
}
