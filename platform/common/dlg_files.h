// The open and save file choosers' behaviour, shared by both backends: which
// chooser is open, the folder shown, its entries under the chosen filter,
// and what a typed or chosen name leads to.
#pragma once
#include <string>
#include <vector>

struct DlgFileEntry {
    std::string name;
    bool folder; // ".." is the parent folder
};

struct DlgChooser {
    bool save;
    std::string caption;
    std::string default_ext; // without the dot
    std::vector<std::string> filter_desc, filter_pattern;
    int filter_index;
    std::string folder;                // absolute, no trailing slash (except "/")
    std::string name;                  // the file-name field
    std::string selected;              // the entry a click highlighted, empty for none
    std::vector<DlgFileEntry> entries; // parent, folders, then matching files
    DlgChooser *covered;               // the chooser open when this one opened
    int depth;                         // the dialogs open under it
};

// Starts a chooser: the filter pairs, and the folder of the starting path
// (else the folder used last, else the working folder).  The name field
// holds the path's last part in UTF-8 (a Latin-1 name is converted).
void dlgf_begin(DlgChooser *ch, bool save, const char *path, const char *filter, const char *default_ext,
                const char *caption);
// Before a backend shows a chooser: starts it (dlgf_begin) and makes it the
// chooser open now, over the dialogs open at this moment, until dlgf_close.
// A chooser opened from a dialog over another one covers it until then.
void dlgf_open(DlgChooser *ch, bool save, const char *path, const char *filter, const char *default_ext,
               const char *caption);
void dlgf_close(DlgChooser *ch);
// The chooser open now (nullptr when none) and the dialogs open under it.
DlgChooser *dlgf_current();
int dlgf_current_depth();
// Reads the folder's entries under the current filter.
void dlgf_list(DlgChooser *ch);
// Whether a file name matches one filter pattern ("*.lev", "*.*", "a*.l?v",
// several separated by ';'); letters match without regard to case.
bool dlgf_matches(const std::string &pattern, const std::string &name);

enum DlgfOutcome {
    DLGF_FOLDER,    // the name was a folder: the chooser now shows it
    DLGF_CHOSEN,    // *path holds the file to return
    DLGF_OVERWRITE, // saving over an existing file: ask, then dlgf_accept
    DLGF_NOT_FOUND, // opening a file that is not there (or not a regular file)
    DLGF_INVALID,   // empty, too long, or not usable
};
// What choosing `typed` (the name field, or an entry) leads to.  The chosen
// path is absolute; a name without an extension gets default_ext.
DlgfOutcome dlgf_choose(DlgChooser *ch, const std::string &typed, size_t capacity, std::string *path);
// A single click on an entry of the list highlights it; a file's name goes
// into the name field, a folder leaves the field as it was typed.  False
// when the list holds no such entry.
bool dlgf_select(DlgChooser *ch, const std::string &entry);
// A double click, or Enter, on an entry opens it: a folder is shown (the
// name field keeps what was typed), a file is chosen as dlgf_choose
// chooses it.  DLGF_INVALID when the list holds no such entry.
DlgfOutcome dlgf_open_entry(DlgChooser *ch, const std::string &entry, size_t capacity, std::string *path);
// The name field edited: it holds `text`, and no entry stays selected.
void dlgf_type(DlgChooser *ch, const std::string &text);
// The Open or Save button, or Enter: a folder the list has selected opens,
// else the name field is chosen (dlgf_choose).
DlgfOutcome dlgf_confirm(DlgChooser *ch, size_t capacity, std::string *path);
// The chooser's line "LABEL FOLDER" within `width`, as `measure` measures
// text: a folder too long for it keeps its end, where the player is, and
// loses its first folders to "..." (the last folder's name is kept whole).
std::string dlgf_folder_line(const std::string &label, const std::string &folder, float width,
                             float (*measure)(const std::string &text));
// Remembers the chosen path's folder for the next chooser.
void dlgf_accept(const std::string &path);
// Forgets the folder used last and any chooser open (tests).
void dlgf_reset();
