// Flower attraction.  The window thread finds and applies pulls; a 20 ms
// ticker only advances the slide's pixel offset and, at the end of a cell,
// hands back to the window thread through TIMER_FLOWER_DONE.
#include "../app/app.h"
#include "../platform/plat_win.h"
#include "../play/game.h"
#include "../play/play.h"
#include "../sound/sound.h"
#include "flower.h"

namespace {

// The reach ends before the frame, a wall, a flower or anything else that
// is neither empty nor a tile, so a tile that stood in the frame or beyond a
// wall is never pulled.
bool in_field(int x, int y)
{
    return x >= FIELD_FIRST_COLUMN && x <= FIELD_LAST_COLUMN && y >= FIELD_FIRST_ROW && y <= FIELD_LAST_ROW;
}

bool reachable(const Board *b, int x, int y)
{
    if (!in_field(x, y))
        return false;
    TileCode c = b->cell[cell_index(x, y)];
    return c == TILE_EMPTY || is_tile(c);
}

struct FlowerKind {
    TileCode code;
    int dx, dy; // the direction the flower looks
};

// Left and right first, then up and down, whatever the positions.
const FlowerKind sideways[] = {{TILE_FLOWER_RIGHT, 1, 0}, {TILE_FLOWER_LEFT, -1, 0}};
const FlowerKind upright[] = {{TILE_FLOWER_UP, 0, -1}, {TILE_FLOWER_DOWN, 0, 1}};

bool find_of_kinds(const Board *b, const FlowerKind (&kinds)[2], FlowerPull *out)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x)
        for (int y = 0; y < BOARD_ROWS; ++y) {
            TileCode c = b->cell[cell_index(x, y)];
            for (const FlowerKind &k : kinds)
                if (c == k.code && flower_find_pull_at(b, {x, y}, k.dx, k.dy, out))
                    return true;
        }
    return false;
}

FlowerPull current_pull()
{
    return {game.pull_tail, game.pull_head, game.pull_gap, game.pull_line, game.pull_step_x.load(),
            game.pull_step_y.load()};
}

void store_pull(const FlowerPull &p)
{
    game.pull_tail = p.tail;
    game.pull_head = p.head;
    game.pull_gap = p.gap;
    game.pull_line = p.line;
    game.pull_step_x = p.step_x;
    game.pull_step_y = p.step_y;
}

// Either thread may stop the ticker; only the one that takes the handle
// does, so an id is never stopped twice.
void release_ticker()
{
    int t = game.pull_timer.exchange(0);
    if (t)
        win_ticker_stop(t);
}

} // namespace

bool flower_find_pull_at(const Board *board, CellPos f, int dx, int dy, FlowerPull *out)
{
    // Reach c1..cK, numbered outwards from the flower.
    int far_tile = 0, gap = 0, k = 0;
    for (int x = f.x + dx, y = f.y + dy; reachable(board, x, y); x += dx, y += dy) {
        ++k;
        if (is_tile(board->cell[cell_index(x, y)]))
            far_tile = k;
    }
    if (far_tile == 0)
        return false;
    for (int j = far_tile - 1; j >= 1 && gap == 0; --j)
        if (board->cell[cell_index(f.x + j * dx, f.y + j * dy)] == TILE_EMPTY)
            gap = j;
    if (gap == 0)
        return false;
    out->tail = {f.x + far_tile * dx, f.y + far_tile * dy};
    out->head = {f.x + (gap + 1) * dx, f.y + (gap + 1) * dy};
    out->gap = dx ? f.x + gap * dx : f.y + gap * dy;
    out->line = dx ? f.y : f.x;
    out->step_x = -dx;
    out->step_y = -dy;
    return true;
}

bool flower_find_pull_on(const Board *board, FlowerPull *out)
{
    return find_of_kinds(board, sideways, out) || find_of_kinds(board, upright, out);
}

void flower_apply_pull_on(Board *board, const FlowerPull *pull)
{
    // From the gap outwards each cell takes the next one's code; the tail
    // is left empty.
    int dx = -pull->step_x, dy = -pull->step_y;
    int x = dx ? pull->gap : pull->line, y = dx ? pull->line : pull->gap;
    if (dx == 0 && dy == 0)
        return;
    while (!(x == pull->tail.x && y == pull->tail.y)) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || nx >= BOARD_COLUMNS || ny < 0 || ny >= BOARD_ROWS)
            return; // not a pull of this board
        board->cell[cell_index(x, y)] = board->cell[cell_index(nx, ny)];
        x = nx;
        y = ny;
    }
    board->cell[cell_index(x, y)] = TILE_EMPTY;
}

int flower_settle_on(Board *board)
{
    int n = 0;
    FlowerPull p;
    while (n < FLOWER_PULL_LIMIT && flower_find_pull_on(board, &p)) {
        flower_apply_pull_on(board, &p);
        ++n;
    }
    return n;
}

bool find_pull(CellPos f, int dx, int dy)
{
    FlowerPull p;
    if (!flower_find_pull_at(&game.board, f, dx, dy, &p))
        return false;
    store_pull(p);
    return true;
}

bool flower_check_and_start()
{
    game.flower_phase = true;
    FlowerPull p;
    if (flower_find_pull_on(&game.board, &p)) {
        store_pull(p);
        start_slide();
        return true;
    }
    game.flower_phase = false;
    return false;
}

void start_slide()
{
    game.pull_offset_x = 0;
    game.pull_offset_y = 0;
    clock_stop();
    game.pull_moving = true;
    game.pull_ended = false;
    release_ticker();
    int t = win_ticker_start(20, 2, slide_tick, 0);
    game.pull_timer = t;
    if (t == 0) {
        // Without a ticker the slide would never end: skip the animation.
        game.pull_ended = true;
        win_set_timer(TIMER_FLOWER_DONE, 1);
    }
}

void slide_tick(uintptr_t)
{
    if (!game.pull_moving || game.pull_ended)
        return;
    int sx = game.pull_step_x, sy = game.pull_step_y;
    int ox = game.pull_offset_x + 2 * sx, oy = game.pull_offset_y + 2 * sy;
    if (ox * sx >= 32 || oy * sy >= 40) {
        // A whole cell: the last drawn offset (30 or 38 pixels) stays.
        game.pull_ended = true;
        release_ticker();
        win_set_timer(TIMER_FLOWER_DONE, 1);
        return;
    }
    game.pull_offset_x = ox;
    game.pull_offset_y = oy;
}

void flower_step_done()
{
    // A window timer repeats until killed: a late expiry is killed too.
    win_kill_timer(TIMER_FLOWER_DONE);
    if (!game.pull_ended || !game.pull_moving)
        return;
    game.pull_ended = false;
    game.pull_moving = false;
    apply_pull();
    clock_start();
    play_after_removal();
}

void apply_pull()
{
    FlowerPull p = current_pull();
    flower_apply_pull_on(&game.board, &p);
}

void flower_finish_all()
{
    release_ticker();
    game.pull_ended = true;
    win_kill_timer(TIMER_FLOWER_DONE);
    if (game.pull_moving) {
        game.pull_moving = false;
        apply_pull();
    }
    int pulls = 0;
    FlowerPull p;
    while (pulls < FLOWER_PULL_LIMIT && flower_find_pull_on(&game.board, &p)) {
        store_pull(p);
        game.pull_moving = false;
        apply_pull();
        ++pulls;
    }
    game.flower_phase = false;
    if (pulls < FLOWER_PULL_LIMIT) {
        clock_start();
        play_after_removal();
        return;
    }
    // The flowers pass tiles back and forth for ever: deadlocked, but no
    // life is taken.
    play_disarm_curses();
    game.deadlock_text_visible = true;
    screen_mode = MODE_DEADLOCKED;
    sound_play(SOUND_LIFE_LOST);
    game.input_accepted = false;
    win_set_timer(TIMER_DEADLOCK_BLINK, 2500);
}
