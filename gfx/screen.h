// The game screen in every play mode, and the level editor's board screen.
#pragma once
#include <cstddef>

bool draw_game_screen();
bool draw_editor_screen();
bool draw_frame_corners();
bool draw_banner(const char *text);
bool draw_two_lines(const char *a, const char *b);
bool draw_question(const char *text);
bool draw_player_banner(bool two_lines);
bool draw_level_intro();
bool draw_tally();
bool draw_captions();
// The second line of the level banner: the grade's name in solitaire games,
// otherwise the level's title, cut at its end until it fits the play area.
void level_intro_second_line(char *out, size_t size);

// Fills the renderer slots of the play modes and the editor.
void screen_install_handlers();
// The software pointers as pointer_set_display shows them (last on every
// frame that has them).
bool pointer_draw();
