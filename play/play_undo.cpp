// Undo in the practice games: a solitaire game of one player and the
// editor's test play keep what stood before each move (a pair found, a
// curse cast), so that Backspace takes the moves back one by one to the
// level's start.  A move is undone with the flower pulls that followed it;
// the tiles, the score and the owls and curses come back as they were, the
// time spent stays spent.  Every other game keeps no history at all.
#include "../board/board.h"
#include "../platform/plat_win.h"
#include "../sound/sound.h"
#include "../state/mode.h"
#include "play_internal.h"

namespace {

// What a move changes, as it stood before the move.
struct UndoMove {
    Board board;
    int32_t tiles_left;
    int32_t score, owls, curses;
};

// Every move takes at least one tile off the board and nothing puts one
// back, so a level never holds more moves than it has cells.
constexpr int UNDO_DEPTH = BOARD_CELLS;

struct UndoHistory {
    UndoMove moves[UNDO_DEPTH];
    int count;
};

UndoHistory undo;

// A pair found, a curse cast or a pull still on its way is part of the
// last move: it is called off rather than finished, so that finishing it
// can neither end the level nor find the board deadlocked.
void cancel_move_in_progress()
{
    win_kill_timer(TIMER_PAIR_LINE);
    win_kill_timer(TIMER_CURSE_VANISH);
    game.pair_shown = false;
    game.curse_running = false;
    flower_cancel();
    // The clock stands still only while a pull slides; it counts on from
    // where it was otherwise, so no undo gives time back.
    if (!win_timer_running(TIMER_CLOCK))
        clock_start();
}

} // namespace

bool undo_available()
{
    return (game.kind == GAME_SOLITAIRE || game.kind == GAME_EDITOR_TEST) && game.player_mode == PLAY_SINGLE;
}

void undo_clear() { undo.count = 0; }

int undo_count() { return undo.count; }

void undo_record()
{
    if (!undo_available())
        return;
    if (undo.count == UNDO_DEPTH) {
        // Cannot happen (see UNDO_DEPTH); the oldest move would go first.
        for (int i = 1; i < UNDO_DEPTH; ++i)
            undo.moves[i - 1] = undo.moves[i];
        --undo.count;
    }
    UndoMove &m = undo.moves[undo.count++];
    m.board = game.board;
    clear_line_markers(&m.board); // a found pair's line is in the board
    m.tiles_left = game.tiles_left;
    const PlayerState &p = player_now();
    m.score = p.score;
    m.owls = p.owls;
    // A curse being cast is held armed until now: it is one of those left.
    m.curses = p.curses + armed_curses();
}

bool play_undo()
{
    if (!undo_available())
        return false;
    if (screen_mode != MODE_PLAY || undo.count == 0)
        return true;
    cancel_move_in_progress();
    play_disarm_curses();
    const UndoMove &m = undo.moves[--undo.count];
    game.board = m.board;
    game.tiles_left = m.tiles_left;
    PlayerState &p = player_now();
    p.score = m.score;
    p.owls = m.owls;
    p.curses = m.curses;
    game.pointers[0].selection = CELL_NONE;
    game.owl_skip = 0;
    sound_play(SOUND_CLICK);
    // A curse cast on the heels of another can meet that one's pull still
    // sliding: the board it was cast on then settles again.
    flower_check_and_start();
    return true;
}
