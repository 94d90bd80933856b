// The help captions of the game screen: tiny-font notes with arrows that
// point at the panel, in the layout of single and relay games and in that
// of battle games.
#include "../state/game.h"
#include "../text/catalogue.h"
#include "display.h"
#include "screen.h"
#include "sheets.h"
#include "text.h"

namespace {

struct Caption {
    int row;    // CaptionText row
    int anchor; // x of the point that sits at share % of the text's width
    int y;
    int share;
};

const Caption single_captions[13] = {
    {0, 69, 481, 50},   {9, 69, 493, 50},  {6, 161, 481, 40},  {1, 161, 493, 40}, {8, 257, 481, 35},
    {2, 257, 493, 35},  {7, 386, 481, 45}, {3, 386, 493, 45},  {4, 633, 493, 50}, {5, 779, 481, 100},
    {10, 779, 493, 96}, {11, 39, 60, 0},   {12, 399, 170, 50},
};

const Caption battle_captions[13] = {
    {6, 69, 481, 50},   {1, 69, 493, 50},  {7, 156, 481, 25},  {3, 156, 493, 25}, {15, 425, 481, 50},
    {13, 395, 493, 50}, {4, 455, 493, 50}, {14, 644, 493, 50}, {16, 19, 40, 0},   {5, 779, 481, 100},
    {10, 779, 493, 96}, {11, 39, 60, 0},   {12, 399, 170, 50},
};

struct Point {
    int x, y;
};
const Point single_arrows[8] = {{66, 507},  {158, 507}, {254, 507}, {383, 507},
                                {630, 507}, {760, 507}, {348, 183}, {444, 183}};
const Point battle_arrows[8] = {{66, 507},  {153, 507}, {392, 507}, {452, 507},
                                {641, 507}, {766, 507}, {348, 183}, {444, 183}};

} // namespace

bool draw_captions()
{
    bool battle = game.player_mode == PLAY_BATTLE;
    const Caption *captions = battle ? battle_captions : single_captions;
    const Point *arrows = battle ? battle_arrows : single_arrows;
    // In the first level the pointer to the board blinks once a second.
    int n_captions = 11, n_arrows = 6;
    if (first_level_hint()) {
        bool even = game.time_left % 2 == 0;
        n_captions = even ? 13 : 12;
        n_arrows = even ? 8 : 6;
    }
    for (int i = 0; i < n_captions; ++i) {
        const Caption &c = captions[i];
        const char *t = caption_text(c.row);
        if (!draw_tiny_text(c.anchor - tiny_text_width(t) * c.share / 100, c.y, t))
            return false;
    }
    for (int i = 0; i < n_arrows; ++i)
        if (!blit_keyed(arrows[i].x, arrows[i].y, 7, 13, display.panel_sheet, 535, 94))
            return false;
    return true;
}
