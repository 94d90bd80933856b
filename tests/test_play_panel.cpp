// The buttons and symbols of the panel below the board, in the layout of
// single and relay games and in the battle layout.
#include "play_fixture.h"

namespace {

using PlayPanel = PlayTest;

enum Want { NOTHING, OWL, CURSE, PAUSED, RESTART, END };

struct PanelCase {
    int32_t x, y;
    Want want;
};

// What a select at (x, y) did; the game is a campaign at level 1, so the
// captions are on until an owl is used.
Want what_happened()
{
    if (screen_mode == MODE_PAUSED)
        return PAUSED;
    if (screen_mode == MODE_CONFIRM_RESTART)
        return RESTART;
    if (screen_mode == MODE_CONFIRM_END)
        return END;
    if (game.pointers[0].curse_armed || game.pointers[1].curse_armed)
        return CURSE;
    if (!game.captions_on)
        return OWL;
    return NOTHING;
}

void check(int32_t mode, int p, const PanelCase *cases, size_t n, int32_t curses = 2)
{
    for (size_t i = 0; i < n; ++i) {
        const PanelCase &c = cases[i];
        test_reset();
        test_install_real_handlers();
        play_start_playing(GAME_CAMPAIGN, mode, mode == PLAY_BATTLE ? 2 : 1, three_pairs(100, 10, 80, 0));
        game.players[0].curses = curses;
        game.players[0].owls = mode == PLAY_BATTLE ? 0 : 5;
        pointer_set(p, c.x, c.y);
        play_select_at_pointer(p);
        EXPECT_EQ(what_happened(), c.want) << "at " << c.x << "," << c.y;
    }
}

TEST_F(PlayPanel, SingleAndRelayLayout)
{
    // Five owls: 186..335; two curses: 353..418.
    const PanelCase cases[] = {
        {186, 483, OWL},     {335, 497, OWL},     {336, 490, NOTHING}, {185, 490, NOTHING}, {200, 482, NOTHING},
        {353, 483, CURSE},   {418, 497, CURSE},   {419, 490, NOTHING}, {96, 487, PAUSED},   {169, 497, PAUSED},
        {170, 490, NOTHING}, {100, 486, NOTHING}, {10, 485, RESTART},  {90, 497, RESTART},  {91, 490, NOTHING},
        {9, 490, NOTHING},   {710, 485, END},     {750, 497, END},     {709, 490, NOTHING}, {600, 490, NOTHING},
    };
    check(PLAY_SINGLE, 0, cases, std::size(cases));
}

TEST_F(PlayPanel, BattleLayout)
{
    // Two curses of the shared stock: 90..155.
    const PanelCase cases[] = {
        {90, 483, CURSE},    {155, 497, CURSE},   {156, 490, NOTHING}, {4, 487, PAUSED},    {77, 497, PAUSED},
        {78, 490, NOTHING},  {301, 485, RESTART}, {381, 497, RESTART}, {382, 490, NOTHING}, {504, 485, RESTART},
        {584, 497, RESTART}, {585, 490, NOTHING}, {716, 485, END},     {750, 497, END},     {200, 490, NOTHING},
    };
    check(PLAY_BATTLE, 0, cases, std::size(cases));
    // The second player's pointer reaches the same buttons.
    const PanelCase second[] = {{100, 490, CURSE}, {40, 490, PAUSED}, {540, 490, RESTART}};
    check(PLAY_BATTLE, 1, second, std::size(second));
}

TEST_F(PlayPanel, SymbolRegionsStopAtTheSymbolsShown)
{
    // The panel draws at most six curses; a level with more must not turn
    // the space beyond them (up to the quit button) into curse symbols.
    const PanelCase cases[] = {{550, 490, CURSE}, {551, 490, NOTHING}, {720, 490, END}};
    check(PLAY_SINGLE, 0, cases, std::size(cases), 20);
}

TEST_F(PlayPanel, NothingLeftMeansNoSymbolToClick)
{
    const PanelCase cases[] = {{360, 490, NOTHING}};
    check(PLAY_SINGLE, 0, cases, std::size(cases), 0);
}

} // namespace
