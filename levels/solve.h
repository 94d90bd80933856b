// Playing a level by the rules of play, for the level tools and the tests:
// a removal followed by every flower pull (as after a removal in play), the
// replay of a stored solution, random games and a search for a solution.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "../board/board.h"

// A removal: the pair a, b, or (b none) a curse on the tile at a.
struct SolveMove {
    CellPos a, b;
};

// Lets the flowers pull until they rest, as play does before going on.
// False when they would pull for ever (the game then declares a deadlock).
bool solve_settle(Board *board);
// Removes a removable pair (both cells empty) and settles; false if the
// pair is not removable or the flowers pull for ever.
bool solve_remove_pair(Board *board, CellPos a, CellPos b);

// Replays moves from the start of a level (pulls pending at the start are
// made first, as when play begins); false with a message unless the board
// is cleared, using at most `curses` curses.
bool solve_replay(const Board *start, const std::vector<SolveMove> &moves, int curses, std::string *error);

// Share of random games that clear the board: each game picks uniformly
// among the removable pairs until the board is clear or no pair is left.
double solve_random_share(const Board *start, int games, uint64_t seed);

// Games played the way a player plays a level: with its curses, without
// the owl.  Every move takes a pair chosen uniformly among the removable
// ones; when none is left and a curse remains, the curse takes a tile whose
// removal opens a pair (or clears the board), chosen at random among such
// tiles, or any tile when none does.  Without curses these are the games of
// solve_random_share with the same seed.  The clock counts looks, one a
// second: before each move the player looks at random tiles left on the
// board until he finds one he can move (one with a removable partner; for
// a curse, one whose removal opens a pair).
struct SolvePlayerFigures {
    double cleared;    // share of the games that clear the board
    double clock_used; // of those, the mean share of `seconds` they take
    double stuck;      // mean times a game finds no pair left (a curse, or its end)
};
SolvePlayerFigures solve_player_games(const Board *start, int curses, int seconds, int games, uint64_t seed);

// Mean number of removable pairs on the board before each move of a
// sequence that clears it: how much choice a player has on the way, and how
// much searching a move costs where there is little.  False with a message
// when the moves do not clear the board (as solve_replay, curses allowed).
bool solve_mean_choices(const Board *start, const std::vector<SolveMove> &moves, int curses, double *mean,
                        std::string *error);

enum SolveResult { SOLVE_SOLVED, SOLVE_UNSOLVED, SOLVE_UNKNOWN };

// Depth-first search for a removal sequence, first without curses, then,
// only if that is proven impossible, with up to `curses` curses cast where
// no pair is left.  SOLVE_UNKNOWN after `seconds` of search.
SolveResult solve_level(const Board *start, int curses, double seconds, std::vector<SolveMove> *moves);

// "XA YA XB YB" per pair, "curse X Y" per curse; false on a malformed line.
std::string solve_format(const std::vector<SolveMove> &moves);
bool solve_parse(const std::string &text, std::vector<SolveMove> *moves);
