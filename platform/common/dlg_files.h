// The open and save file choosers' behaviour, shared by both backends: the
// folder shown, its entries under the chosen filter, and what a typed or
// chosen name leads to.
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
    std::string default_ext;            // without the dot
    std::vector<std::string> filter_desc, filter_pattern;
    int filter_index;
    std::string folder;                 // absolute, no trailing slash (except "/")
    std::string name;                   // the file-name field
    std::vector<DlgFileEntry> entries;  // parent, folders, then matching files
};

// Starts a chooser: the filter pairs, and the folder of the starting path
// (else the folder used last, else the working folder).
void dlgf_begin(DlgChooser *ch, bool save, const char *path, const char *filter, const char *default_ext, const char *caption);
// Reads the folder's entries under the current filter.
void dlgf_list(DlgChooser *ch);
// Whether a file name matches one filter pattern ("*.lev", "*.*", "a*.l?v",
// several separated by ';'); letters match without regard to case.
bool dlgf_matches(const std::string &pattern, const std::string &name);

enum DlgfOutcome {
    DLGF_FOLDER,     // the name was a folder: the chooser now shows it
    DLGF_CHOSEN,     // *path holds the file to return
    DLGF_OVERWRITE,  // saving over an existing file: ask, then dlgf_accept
    DLGF_NOT_FOUND,  // opening a file that is not there (or not a regular file)
    DLGF_INVALID,    // empty, too long, or not usable
};
// What choosing `typed` (the name field, or an entry) leads to.  The chosen
// path is absolute; a name without an extension gets default_ext.
DlgfOutcome dlgf_choose(DlgChooser *ch, const std::string &typed, size_t capacity, std::string *path);
// Remembers the chosen path's folder for the next chooser.
void dlgf_accept(const std::string &path);
void dlgf_forget_last_folder(); // tests
