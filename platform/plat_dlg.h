// Message boxes, modal dialogs and the open / save file choosers.  The SDL
// backend draws all of them inside the game's window, over the frozen game
// picture; the headless backend answers them from the script.
//
// A dialog is data: a template with a caption, a size and a table of
// controls placed in dialog units.  The game's code runs it with a dialog
// procedure that receives the opening and every command, and talks to the
// controls by id with the calls below.  Dialogs nest (a dialog may open a
// message box or another dialog from its procedure); the control calls act
// on the innermost open dialog.  Texts are in the game's 8-bit encoding
// (Latin-1), as the message catalogue's are; file paths are bytes.
#pragma once
#include <cstdint>

// --- message boxes ------------------------------------------------------------------
enum : uint32_t {
    DLG_OK = 0x00,
    DLG_OKCANCEL = 0x01,
    DLG_YESNOCANCEL = 0x03,
    DLG_YESNO = 0x04,
    DLG_ICON_ERROR = 0x10, // the stop sign
    DLG_ICON_QUESTION = 0x20,
    DLG_ICON_WARNING = 0x30, // the exclamation mark
};

// Button ids: message-box answers, and the ids of the OK and Cancel buttons
// of a dialog template.
enum : int {
    DLG_ID_OK = 1,
    DLG_ID_CANCEL = 2,
    DLG_ID_YES = 6,
    DLG_ID_NO = 7,
};

// Shows a modal message box; returns the button pressed.  Escape answers
// Cancel where there is one, else No, else OK.
int dlg_message_box(const char *text, const char *caption, uint32_t flags);

// The language of the texts the dialog layer supplies itself (message-box
// buttons, the file choosers' own labels and their overwrite question):
// 0 English, 1 Spanish, 2 German, 3 French.
void dlg_set_language(int language);

// A key of the game's own that works on every screen, dialogs included (the
// sound switch): while a dialog, box or chooser is open, a press of virtual
// key `vk` calls `act` and reaches none of its controls.  Set by the game
// at start-up; `act` may be null.
void dlg_set_shortcut(int vk, void (*act)());
// A key pressed while a dialog is open: true when it is the shortcut, which
// the dialog then keeps from its controls; it acts on a press, not on the
// repeats of a held key.
bool dlg_shortcut(int vk, bool repeat);

// --- dialog templates ---------------------------------------------------------------
enum DlgKind : uint8_t {
    DLG_BUTTON,    // push button: a press sends DLG_EV_COMMAND
    DLG_DEFBUTTON, // the default push button: Enter presses it
    DLG_RADIO,     // auto radio button; DLG_S_GROUP starts a new group
    DLG_CHECK,     // auto check box
    DLG_GROUPBOX,  // frame with a caption
    DLG_LABEL,     // static text, may span lines ("\r\n" or "\n")
    DLG_EDIT,      // single-line edit field, at most `limit` characters
    DLG_NUMBER,    // edit field taking digits only, at most `limit`
    DLG_SPIN,      // up-down arrows attached to the control before it
    DLG_TEXTVIEW,  // read-only multi-line text with a vertical scroll bar
};

enum : uint32_t {
    DLG_S_GROUP = 0x01,  // first radio button of a group
    DLG_S_UPPER = 0x02,  // edit: typed letters become capitals
    DLG_S_RIGHT = 0x04,  // edit: right-aligned
    DLG_S_BORDER = 0x08, // text view or label: drawn with a border
};

struct DlgControl {
    int32_t id;
    DlgKind kind;
    int16_t x, y, w, h; // dialog units, from the dialog's client area
    uint32_t style;     // DLG_S_*
    int32_t limit;      // edit fields: character limit (0: none)
    const char *text;   // initial caption; "&" marks the mnemonic
};

struct DlgTemplate {
    const char *name;    // for scripts, dumps and error messages ("settings")
    const char *caption; // title bar text
    int16_t w, h;        // client size in dialog units
    const DlgControl *controls;
    int32_t count;
};

// --- running a dialog -----------------------------------------------------------------
enum DlgEvent : int {
    DLG_EV_INIT,    // once, before the dialog is first shown; id 0
    DLG_EV_COMMAND, // a button pressed, a radio button or a check box clicked
    DLG_EV_CHANGE,  // the text of an edit or number field changed
};
// The dialog procedure: every event with the control id it concerns.
typedef void (*DlgProc)(int event, int id);

// Shows the dialog modally, centred over the 768 x 520 play area, and runs
// it until the procedure calls dlg_end.  Escape presses the control with id
// DLG_ID_CANCEL and Enter the default button, each through the procedure.
// Returns the value given to dlg_end, or -1 when the dialog could not be
// shown.  The caller brackets it with display_begin_dialog and
// display_end_dialog.
int dlg_run(const DlgTemplate *t, DlgProc proc);
// Closes the innermost dialog once its procedure returns.
void dlg_end(int result);

// The controls of the innermost dialog, by id (id 0 is the caption).
void dlg_set_text(int id, const char *text);
// Copies the text (at most capacity - 1 bytes and a NUL); the length.
int dlg_get_text(int id, char *out, int capacity);
void dlg_set_check(int id, bool on);
bool dlg_get_check(int id);
void dlg_enable(int id, bool on);
// Gives the control the keyboard focus; an edit field's text is then all
// selected when select_all is set.
void dlg_set_focus(int id, bool select_all);

// --- file choosers ----------------------------------------------------------------------
// filter: pairs of description and pattern, each ended by a NUL, the list
// ended by an extra NUL ("Sandmere levels (*.lev)\0*.lev\0All files (*.*)\0*.*\0\0");
// the first pair is selected.  path: in, the starting file name (empty, a
// name or a path; the chooser starts in its folder, else in the folder it
// used last, else in the working folder); out, the chosen path.  A name
// typed without an extension gets default_ext.  The open chooser returns
// only existing regular files; the save chooser asks before it returns an
// existing one.  False when cancelled, and path is then unchanged.
bool dlg_file_open(char *path, int capacity, const char *filter, const char *default_ext, const char *caption);
bool dlg_file_save(char *path, int capacity, const char *filter, const char *default_ext, const char *caption);
