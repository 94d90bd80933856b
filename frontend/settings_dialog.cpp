// The settings dialog: the language at once, the two options on OK, and
// saving or loading the highest level code on request.
#include <cstring>
#include "../gfx/display.h"
#include "../platform/plat_dlg.h"
#include "../sound/sound.h"
#include "../text/catalogue.h"
#include "frontend.h"

namespace {

// Runs the modal settings dialog: settings_dialog_run opens it, and settings_proc sets it up on
// the init event and then routes commands to the handlers. A language choice takes effect at once
// and is undone by Cancel, while the two options are read from their check boxes only on OK.
// Saving or loading a code goes through code_store immediately, and Cancel does not reverse it.
// The handlers share sd, which holds the language to restore and the state of the two code
// buttons.
enum {
    ID_OK = DLG_ID_OK,
    ID_CANCEL = DLG_ID_CANCEL,
    ID_SAVE = 1002,
    // The four radio ids run without gaps from here to ID_FRENCH, because id minus ID_ENGLISH is
    // the language number.
    ID_ENGLISH = 1054,
    ID_FRENCH = 1057,
    ID_LANGUAGE_BOX = 1068,
    ID_PASSWORD_BOX = 1069,
    ID_CODE_LINE = 1070,
    ID_AUTO_SAVE = 1072,
    ID_LOAD = 1074,
    ID_AUTO_SAVE_TEXT = 1075,
    ID_GAMEPAD_BOX = 1085,
    ID_GAMEPAD = 1086,
    ID_CALIBRATION = 1087,
};

// clang-format off
const DlgControl controls[] = {
    {ID_OK, DLG_DEFBUTTON, 18, 199, 56, 16, 0, 0, "&OK"},
    {ID_CANCEL, DLG_BUTTON, 93, 199, 56, 16, 0, 0, ""},
    {ID_LANGUAGE_BOX, DLG_GROUPBOX, 7, 7, 153, 42, 0, 0, ""},
    {1054, DLG_RADIO, 36, 19, 39, 10, DLG_S_GROUP, 0, "&English"},
    {1055, DLG_RADIO, 93, 19, 41, 10, 0, 0, "E&spa\xF1ol"},
    {1056, DLG_RADIO, 36, 31, 43, 10, 0, 0, "&Deutsch"},
    // 43 wide, not 39: the name fits beside its button on a full-HD screen too.
    {1057, DLG_RADIO, 93, 32, 43, 9, 0, 0, "&Fran\xE7" "ais"},
    {ID_PASSWORD_BOX, DLG_GROUPBOX, 7, 52, 153, 79, 0, 0, ""},
    {ID_CODE_LINE, DLG_LABEL, 17, 65, 136, 8, 0, 0, ""},
    {ID_SAVE, DLG_BUTTON, 21, 84, 57, 14, 0, 0, ""},
    {ID_LOAD, DLG_BUTTON, 87, 84, 57, 14, 0, 0, ""},
    {ID_AUTO_SAVE, DLG_CHECK, 18, 110, 12, 10, 0, 0, ""},
    {ID_AUTO_SAVE_TEXT, DLG_LABEL, 33, 107, 117, 21, 0, 0, ""},
    {ID_GAMEPAD_BOX, DLG_GROUPBOX, 7, 135, 153, 57, 0, 0, ""},
    {ID_GAMEPAD, DLG_CHECK, 15, 148, 139, 10, 0, 0, ""},
    {ID_CALIBRATION, DLG_LABEL, 15, 162, 139, 25, 0, 0, ""},
};
// clang-format on

const DlgTemplate settings_template = {"settings", "Sandmere", 167,
                                       222,        controls,   int32_t(sizeof controls / sizeof *controls)};

// Each control's text row of the dialog texts.
const struct {
    // A control with a translated caption needs an entry here, or a language change leaves it as
    // it was.
    int id, row;
} texts[] = {
    {ID_AUTO_SAVE_TEXT, 4}, {ID_PASSWORD_BOX, 3}, {ID_CODE_LINE, 1},    {ID_LANGUAGE_BOX, 2}, {ID_CANCEL, 0},
    {ID_LOAD, 6},           {ID_SAVE, 5},         {ID_GAMEPAD_BOX, 11}, {ID_GAMEPAD, 12},     {ID_CALIBRATION, 13},
};

struct SettingsDialog {
    int32_t language_at_open;
    bool save_enabled, load_enabled;
};

SettingsDialog sd;

// The code line: the current highest code, or " ----" without one.
void write_code_line()
{
    char *line = dialog_text(1);
    int pos = layout().code_pos;
    if (pos < 0 || size_t(pos) + 6 > std::strlen(line))
        return;
    if (highest_level > 0) {
        level_code_shown(highest_level - 1, line + pos);
        return;
    }
    std::memcpy(line + pos, " ----", 5); // NOLINT(bugprone-not-null-terminated-result): in place, the NUL stays
    // The field ends the line in every language; should it not, a blank
    // keeps the rest of the line readable.
    line[pos + 5] = line[pos + 6] ? ' ' : '\0';
    sd.save_enabled = false;
}

void refresh()
{
    // Must come before the dlg_enable calls, since it may clear save_enabled.
    write_code_line();
    dlg_enable(ID_SAVE, sd.save_enabled);
    dlg_enable(ID_LOAD, sd.load_enabled);
    for (const auto &t : texts)
        dlg_set_text(t.id, dialog_text(t.row));
}

// Replaces the code line on screen only; the next refresh brings the code back.
void show_message(int row) { dlg_set_text(ID_CODE_LINE, dialog_text(row)); }

void on_save()
{
    // 1 means written, 0 that there is no code or a higher one is stored, and -1 that the store
    // failed. A failure leaves the buttons alone so that the player can try again.
    switch (code_store(true)) {
    case 1:
        show_message(9);
        sd.load_enabled = sd.save_enabled = false;
        dlg_enable(ID_LOAD, false);
        dlg_enable(ID_SAVE, false);
        break;
    case 0:
        show_message(10);
        sd.save_enabled = false;
        dlg_enable(ID_SAVE, false);
        break;
    default:
        show_message(7);
        break;
    }
}

void on_load()
{
    // 1 means highest_level was raised to the stored level, 0 that the stored one is no higher
    // than the current one.
    switch (code_store(false)) {
    case 1:
        // Both levels now agree, so neither button has work left; refresh passes the flags on to
        // the buttons.
        sd.load_enabled = sd.save_enabled = false;
        refresh();
        break;
    case 0:
        show_message(8);
        sd.load_enabled = false;
        dlg_enable(ID_LOAD, false);
        break;
    default:
        show_message(7);
        break;
    }
}

void on_ok()
{
    sound_play(SOUND_QUESTION);
    // The radio buttons have already changed settings.language, so only the comparison with the
    // opening value shows whether it needs storing.
    if (settings.language != sd.language_at_open) {
        settings.settings_changed = true;
        menu_compute_widths();
    }
    bool auto_save = dlg_get_check(ID_AUTO_SAVE), gamepad = dlg_get_check(ID_GAMEPAD);
    if (auto_save != settings.auto_save_code) {
        settings.auto_save_code = auto_save;
        // settings_store rewrites the "Language" value, which also holds both options, only when
        // this flag is set.
        settings.settings_changed = true;
    }
    if (gamepad != settings.gamepad_enabled) {
        settings.gamepad_enabled = gamepad;
        settings.settings_changed = true;
    }
    dlg_end(ID_OK);
}

void on_cancel()
{
    sound_play(SOUND_QUESTION);
    settings_apply_language(sd.language_at_open);
    dlg_end(ID_CANCEL);
}

void settings_proc(int event, int id)
{
    if (event == DLG_EV_INIT) {
        sd.language_at_open = settings.language;
        sd.save_enabled = sd.load_enabled = true;
        dlg_set_check(ID_ENGLISH + settings.language, true);
        dlg_set_check(ID_AUTO_SAVE, settings.auto_save_code);
        dlg_set_check(ID_GAMEPAD, settings.gamepad_enabled);
        refresh();
        return;
    }
    if (event != DLG_EV_COMMAND)
        return;
    if (id >= ID_ENGLISH && id <= ID_FRENCH) {
        settings_apply_language(id - ID_ENGLISH);
        refresh();
        return;
    }
    switch (id) {
    case ID_SAVE:
        on_save();
        break;
    case ID_LOAD:
        on_load();
        break;
    case ID_OK:
        on_ok();
        break;
    case ID_CANCEL:
        on_cancel();
        break;
    default:
        break;
    }
}

} // namespace

void settings_dialog_run()
{
    sd.language_at_open = settings.language;
    display_begin_dialog();
    if (dlg_run(&settings_template, settings_proc) < 0)
        settings_apply_language(sd.language_at_open); // never shown: nothing changed
    display_end_dialog();
}
