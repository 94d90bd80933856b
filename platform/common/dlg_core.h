// The dialog layer's behaviour, shared by both backends: the stack of open
// dialogs, each control's text and state, the keyboard focus, and what a
// key, a click or a typed character does.  The SDL backend only draws and
// feeds it events; the headless backend feeds it the script's commands.
#pragma once
#include <string>
#include <vector>
#include "../plat_dlg.h"

struct DlgCtlState {
    const DlgControl *def;
    std::string text;
    bool checked;
    bool enabled;
};

struct DlgOpenDialog {
    const DlgTemplate *t;
    DlgProc proc;
    std::string caption;
    std::vector<DlgCtlState> ctls;
    int focus;       // index into ctls, -1: none
    bool select_all; // the focused edit field's text is selected
    bool ended;
    int result;
};

// Pushes the dialog, sends DLG_EV_INIT and puts the focus on the first
// control that takes it (unless the procedure chose one).
DlgOpenDialog *dlgc_open(const DlgTemplate *t, DlgProc proc);
// Pops the innermost dialog; its dlg_end result.
int dlgc_close();
DlgOpenDialog *dlgc_top();
int dlgc_depth();
DlgOpenDialog *dlgc_at(int level); // 0: the outermost
DlgCtlState *dlgc_find(DlgOpenDialog *d, int id);

// Whether a control can take the focus (Tab stops) and be pressed.
bool dlgc_takes_focus(const DlgCtlState &c);
// A press by id, as a click or a mnemonic does it: a check box toggles, a
// radio button is chosen in its group, and the procedure hears the command.
// False when there is no such enabled control.  DLG_ID_CANCEL is sent even
// without a Cancel button, as Escape does.
bool dlgc_press(DlgOpenDialog *d, int id);
// Puts text into an edit or number field as typing it would: digits only in
// a number field, capitals with DLG_S_UPPER, at most `limit` characters.
// The procedure hears DLG_EV_CHANGE.  False when it is not an enabled field.
bool dlgc_set_field(DlgOpenDialog *d, int id, const char *text);
// Types one character into the focused field (replacing a selected text).
void dlgc_type_char(DlgOpenDialog *d, char ch);

// Keys the dialog understands, with the modifiers held.
enum DlgKey {
    DLGK_TAB,
    DLGK_ENTER,
    DLGK_ESCAPE,
    DLGK_SPACE,
    DLGK_UP,
    DLGK_DOWN,
    DLGK_LEFT,
    DLGK_RIGHT,
    DLGK_BACKSPACE,
    DLGK_CHAR,
    DLGK_PAGE_UP,
    DLGK_PAGE_DOWN,
};
// ch: the letter or digit for DLGK_CHAR.  Returns true when the key was
// used.  Alt+letter always looks for a mnemonic; a plain letter types into
// a focused edit field, else looks for a mnemonic.
bool dlgc_key(DlgOpenDialog *d, DlgKey key, char ch, bool shift, bool alt);

// The mnemonic letter of a caption ("E&spañol" -> 's'), 0 if none; and the
// caption without the '&' marks ("&&" stays one '&').
char dlgc_mnemonic(const char *text);
std::string dlgc_plain(const char *text);

// Message boxes as dialog templates: the buttons of the flags, the answer
// Escape gives, and the texts in the current language of the layer.
struct DlgBoxButtons {
    int ids[3];
    int count;
    int escape_id;
};
DlgBoxButtons dlgc_box_buttons(uint32_t flags);
const char *dlgc_button_text(int id); // "&Yes" ... in the layer's language
int dlgc_language();
// The file choosers' own words, in the layer's language.
enum DlgWord {
    DLGW_FILE_NAME,
    DLGW_FILES_OF_TYPE,
    DLGW_FOLDER,
    DLGW_OPEN,
    DLGW_SAVE,
    DLGW_CANCEL,
    DLGW_OVERWRITE,
    DLGW_PARENT,
    DLGW_NOT_FOUND
};
const char *dlgc_word(DlgWord w);

// Forgets every open dialog (tests).
void dlgc_reset();

// --- message boxes built as dialogs (dlg_box.cpp) ------------------------------------
// Control ids of a message box's own parts besides its buttons.
enum : int { DLGC_ID_BOX_TEXT = 65534, DLGC_ID_BOX_ICON = 65535 };
// Runs a message box through the backend's dlg_run: a template of the icon,
// the text and the buttons of the flags, sized for the text.
int dlgc_message_box(const char *text, const char *caption, uint32_t flags);
// The width in dialog units that a line of text needs (Latin-1, estimated
// from the dialog font's average letter).
int dlgc_text_width_du(const char *text, size_t bytes);

// The game's texts are Latin-1; the dialog font, the script files and the
// keyboard's text input speak UTF-8.  A character beyond Latin-1 becomes '?';
// text that already is valid UTF-8 (a file name) is passed on unchanged.
std::string dlgc_to_utf8(const std::string &latin1);
std::string dlgc_from_utf8(const std::string &utf8);
