// The editor's dialog window: the file buttons, the level's properties and
// the way back to the board or out of the editor.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "../gfx/display.h"
#include "../levels/level.h"
#include "../platform/plat_dlg.h"
#include "../text/catalogue.h"
#include "editor.h"
#include "editor_internal.h"

namespace {

enum : int {
    ID_CLOSE = DLG_ID_OK,
    ID_CANCEL = DLG_ID_CANCEL,
    ID_NEW = 1000,
    ID_OPEN = 1001,
    ID_SAVE = 1002,
    ID_TITLE = 1005,
    ID_TIME_SINGLE = 1008,
    ID_TIME_RELAY = 1009,
    ID_TIME_BATTLE = 1010,
    ID_SHUFFLE = 1013,
    ID_PLAY = 1014,
    ID_CURSES = 1015,
    ID_CURSES_SPIN = 1017,
    ID_QUIT = 1018,
    ID_SAVE_AS = 1026,
    ID_HELP = 1037,
};

// The title field takes one character more than is stored.
constexpr int TITLE_FIELD_LIMIT = EDITOR_TITLE_MAX + 1;
constexpr int CURSES_MAX = LEVEL_CURSES_MAX;

struct ControlRow {
    int32_t id;
    DlgKind kind;
    int16_t x, y, w, h;
    uint32_t style;
    int32_t limit;
    int caption; // EditorText row, -1: none
};

// Positions in dialog units.  The spin arrows follow the field they set.
// Save As is wider, so that "Enregistrer sous..." and "Speichern unter..."
// fit inside its focus frame, and Save wide enough for "Enregistrer"; New,
// Open and Play give that room, their words being short in every language.
const ControlRow dialog_rows[] = {
    {1083, DLG_GROUPBOX, 7, 5, 269, 37, 0, 0, 11},
    {ID_NEW, DLG_BUTTON, 14, 18, 42, 15, 0, 0, 12},
    {ID_OPEN, DLG_BUTTON, 59, 18, 42, 15, 0, 0, 13},
    {ID_SAVE, DLG_BUTTON, 104, 18, 46, 15, 0, 0, 14},
    {ID_SAVE_AS, DLG_BUTTON, 153, 18, 70, 15, 0, 0, 15},
    {ID_PLAY, DLG_BUTTON, 226, 18, 43, 15, 0, 0, 16},
    {1081, DLG_GROUPBOX, 7, 47, 269, 73, 0, 0, 17},
    {1076, DLG_LABEL, 17, 60, 22, 10, 0, 0, 18},
    {ID_TITLE, DLG_EDIT, 47, 59, 156, 12, DLG_S_UPPER, TITLE_FIELD_LIMIT, -1},
    {1077, DLG_LABEL, 17, 80, 65, 10, 0, 0, 19},
    {ID_TIME_SINGLE, DLG_NUMBER, 83, 79, 23, 12, 0, 4, -1},
    {1027, DLG_LABEL, 17, 99, 64, 10, 0, 0, 21},
    {ID_TIME_RELAY, DLG_NUMBER, 83, 98, 23, 12, 0, 4, -1},
    // Two units wider than their first design, up to the fields after them:
    // "Tiempo (duelo)" and "Maldici\xF3n" wrapped onto a second line on a
    // full-HD screen.
    {1078, DLG_LABEL, 135, 80, 55, 10, 0, 0, 20},
    {ID_TIME_BATTLE, DLG_NUMBER, 191, 78, 23, 12, 0, 4, -1},
    {1079, DLG_LABEL, 135, 99, 35, 9, 0, 0, 22},
    {ID_CURSES, DLG_NUMBER, 171, 98, 10, 12, DLG_S_RIGHT, 1, -1},
    {ID_CURSES_SPIN, DLG_SPIN, 183, 97, 11, 14, 0, 0, -1},
    {ID_SHUFFLE, DLG_CHECK, 211, 99, 51, 10, 0, 0, 23},
    {1080, DLG_GROUPBOX, 7, 133, 129, 33, 0, 0, 3},
    {ID_QUIT, DLG_BUTTON, 21, 145, 46, 14, 0, 0, 25},
    {ID_HELP, DLG_BUTTON, 76, 145, 46, 14, 0, 0, 26},
    {1082, DLG_GROUPBOX, 147, 133, 129, 33, 0, 0, 24},
    {ID_CLOSE, DLG_DEFBUTTON, 163, 145, 46, 14, 0, 0, 27},
    {ID_CANCEL, DLG_BUTTON, 218, 145, 46, 14, 0, 0, 28},
};
constexpr int DIALOG_CONTROLS = int(sizeof dialog_rows / sizeof dialog_rows[0]);

// The buttons that close the dialog, and whether they keep what was typed.
const struct {
    int id;
    bool store;
} closing_buttons[] = {
    {ID_NEW, true},  {ID_OPEN, true}, {ID_SAVE, true},  {ID_SAVE_AS, true}, {ID_PLAY, true},
    {ID_QUIT, true}, {ID_HELP, true}, {ID_CLOSE, true}, {ID_CANCEL, false},
};

// While the dialog is open: the flag it gives back when the fields are
// stored (a title edit clears it).
bool remembered_fresh_title;

void set_number(int id, int32_t v)
{
    char s[16];
    std::snprintf(s, sizeof s, "%d", v);
    dlg_set_text(id, s);
}

// Signed, as the fields are filled; an empty field reads as 0.
int32_t get_number(int id)
{
    char s[16];
    dlg_get_text(id, s, sizeof s);
    long v = std::strtol(s, nullptr, 10);
    return v > 99999 ? 99999 : v < -99999 ? -99999 : int32_t(v);
}

void fill_fields()
{
    const LevelRecord &l = editor.level;
    char title[sizeof l.title];
    std::snprintf(title, sizeof title, "%.*s", editor_title_length(), l.title);
    dlg_set_text(ID_TITLE, title);
    set_number(ID_TIME_SINGLE, l.time_single);
    set_number(ID_TIME_RELAY, l.time_relay);
    set_number(ID_TIME_BATTLE, l.time_battle);
    set_number(ID_CURSES, l.curses);
    dlg_set_check(ID_SHUFFLE, l.shuffle != 0);
    remembered_fresh_title = editor.fresh_title;
    // A new level is named first; otherwise Enter closes at once.
    if (editor.fresh_title)
        dlg_set_focus(ID_TITLE, true);
    else
        dlg_set_focus(ID_CLOSE, false);
}

// Curses run from 0 to 6, whatever is typed or stepped to.
void hold_curses_in_range()
{
    char s[16];
    if (dlg_get_text(ID_CURSES, s, sizeof s) == 0)
        return; // empty reads as 0 and stays as typed
    int32_t v = get_number(ID_CURSES);
    if (v > CURSES_MAX)
        set_number(ID_CURSES, CURSES_MAX);
    else if (v < 0)
        set_number(ID_CURSES, 0);
}

void store_fields()
{
    LevelRecord &l = editor.level;
    char title[TITLE_FIELD_LIMIT + 8];
    dlg_get_text(ID_TITLE, title, sizeof title);
    title[EDITOR_TITLE_MAX] = 0; // the field takes one more than is kept
    if (std::strncmp(title, l.title, size_t(EDITOR_TITLE_MAX)) != 0 || editor_title_length() > EDITOR_TITLE_MAX) {
        remembered_fresh_title = false;
        editor.modified = true;
    }
    int32_t curses = get_number(ID_CURSES);
    curses = curses < 0 ? 0 : curses > CURSES_MAX ? CURSES_MAX : curses;
    uint8_t shuffle = dlg_get_check(ID_SHUFFLE) ? 1 : 0;
    int32_t single = get_number(ID_TIME_SINGLE), relay = get_number(ID_TIME_RELAY), battle = get_number(ID_TIME_BATTLE);
    if (shuffle != (l.shuffle ? 1 : 0) || curses != l.curses || single != l.time_single || battle != l.time_battle ||
        relay != l.time_relay)
        editor.modified = true;
    editor_set_title(title);
    l.shuffle = shuffle;
    l.curses = curses;
    l.time_single = single;
    l.time_battle = battle;
    l.time_relay = relay;
    editor.fresh_title = remembered_fresh_title;
}

void dialog_proc(int event, int id)
{
    if (event == DLG_EV_INIT) {
        fill_fields();
        return;
    }
    if (event == DLG_EV_CHANGE) {
        if (id == ID_CURSES)
            hold_curses_in_range();
        return;
    }
    for (const auto &b : closing_buttons)
        if (b.id == id) {
            if (b.store)
                store_fields();
            dlg_end(id);
            return;
        }
}

// What a button does once the dialog is closed.
const struct {
    int id;
    void (*act)();
} after_close[] = {
    {ID_NEW, editor_new},
    {ID_OPEN, editor_open_file},
    {ID_SAVE, [] { editor_save(); }},
    {ID_SAVE_AS, [] { editor_save_as(); }},
    {ID_PLAY, editor_play},
    {ID_QUIT, editor_quit},
    {ID_HELP, editor_help},
};

} // namespace

void editor_dialog()
{
    // Captions in the current language, set each time it opens.
    DlgControl controls[DIALOG_CONTROLS];
    for (int i = 0; i < DIALOG_CONTROLS; ++i) {
        const ControlRow &r = dialog_rows[i];
        controls[i] = DlgControl{
            r.id, r.kind, r.x, r.y, r.w, r.h, r.style, r.limit, r.caption >= 0 ? editor_text(r.caption) : ""};
    }
    const DlgTemplate t = {"editor", editor_text(3), 283, 173, controls, DIALOG_CONTROLS};
    display_begin_dialog();
    int pressed = dlg_run(&t, dialog_proc);
    // Every button's command runs with the dialog gone, the help window
    // included, so that each window brackets the display on its own.
    display_end_dialog();
    for (const auto &a : after_close)
        if (a.id == pressed) {
            a.act();
            return;
        }
}
