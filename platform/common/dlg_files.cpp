// File choosers: which one is open, folders, filters and the outcome of a
// choice.
#include "dlg_files.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include "dlg_core.h"

namespace {

std::string last_folder;
DlgChooser *current; // the chooser open now; each keeps the one it covers

std::string working_folder()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

bool is_folder(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular(const std::string &p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string join(const std::string &folder, const std::string &name)
{
    // An absolute name replaces the folder altogether, so callers may pass typed paths of either
    // kind.
    if (!name.empty() && name[0] == '/')
        return name;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folds "." and ".." so the chooser shows a plain absolute folder.
std::string normalise(const std::string &path)
{
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        size_t e = path.find('/', i);
        if (e == std::string::npos)
            e = path.size();
        std::string p = path.substr(i, e - i);
        // Works on the text alone, without following links: "/a/b/../c" drops b and gives "/a/c",
        // and a ".." at the root has nothing to drop.
        if (p == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!p.empty() && p != ".") {
            parts.push_back(p);
        }
        i = e + 1;
    }
    std::string out;
    for (const std::string &p : parts)
        out += "/" + p;
    return out.empty() ? "/" : out;
}

bool glob(const char *p, const char *s)
{
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            // The star tries the tails of the name in turn, down to the empty one: "*.lev" on
            // "a.lev" fails at "a.lev" and succeeds at ".lev".
            for (const char *t = s;; ++t) {
                if (glob(p + 1, t))
                    return true;
                if (!*t)
                    return false;
            }
        }
        if (!*s)
            return false;
        if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
            return false;
    }
    return !*s;
}

bool has_extension(const std::string &name)
{
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // A dot in a folder's name or at the very end does not count: "a.b/c" and "c." have no
    // extension.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < name.size();
}

} // namespace

bool dlgf_matches(const std::string &pattern, const std::string &name)
{
    size_t i = 0;
    while (i <= pattern.size()) {
        size_t e = pattern.find(';', i);
        if (e == std::string::npos)
            e = pattern.size();
        std::string one = pattern.substr(i, e - i);
        // "*.*" means every file, with or without a dot, as users expect.
        if (one == "*.*" || one == "*" || glob(one.c_str(), name.c_str()))
            return true;
        i = e + 1;
    }
    return false;
}

void dlgf_begin(DlgChooser *ch, bool save, const char *path, const char *filter, const char *default_ext,
                const char *caption)
{
    *ch = DlgChooser{};
    ch->save = save;
    ch->caption = caption ? caption : "";
    ch->default_ext = default_ext ? default_ext : "";
    while (ch->default_ext.size() && ch->default_ext[0] == '.')
        ch->default_ext.erase(0, 1);
    for (const char *p = filter; p && *p;) {
        std::string desc = p;
        p += desc.size() + 1;
        if (!*p)
            break;
        std::string pat = p;
        p += pat.size() + 1;
        ch->filter_desc.push_back(desc);
        ch->filter_pattern.push_back(pat);
    }
    if (ch->filter_pattern.empty()) {
        ch->filter_desc.push_back("*.*");
        ch->filter_pattern.push_back("*.*");
    }
    std::string start = path ? path : "";
    size_t slash = start.rfind('/');
    std::string dir = slash == std::string::npos ? "" : start.substr(0, slash ? slash : 1);
    // The name field speaks UTF-8, as file names here do; a starting name
    // from the game's texts is Latin-1 ("Sin t\xEDtulo").
    ch->name = dlgc_to_utf8(slash == std::string::npos ? start : start.substr(slash + 1));
    std::string cwd = working_folder();
    if (!dir.empty() && is_folder(join(cwd, dir)))
        ch->folder = normalise(join(cwd, dir));
    else if (!last_folder.empty() && is_folder(last_folder))
        ch->folder = last_folder;
    else
        ch->folder = normalise(cwd);
    dlgf_list(ch);
}

void dlgf_open(DlgChooser *ch, bool save, const char *path, const char *filter, const char *default_ext,
               const char *caption)
{
    dlgf_begin(ch, save, path, filter, default_ext, caption);
    ch->covered = current;
    ch->depth = dlgc_depth();
    current = ch;
}

void dlgf_close(DlgChooser *ch) { current = ch->covered; }

DlgChooser *dlgf_current() { return current; }

int dlgf_current_depth() { return current ? current->depth : 0; }

void dlgf_list(DlgChooser *ch)
{
    ch->entries.clear();
    ch->selected.clear();
    std::vector<DlgFileEntry> folders, files;
    const std::string &pat = ch->filter_pattern[size_t(ch->filter_index)];
    if (DIR *d = opendir(ch->folder.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == ".." || n[0] == '.')
                continue;
            std::string full = join(ch->folder, n);
            if (is_folder(full))
                folders.push_back({n, true});
            else if (is_regular(full) && dlgf_matches(pat, n))
                files.push_back({n, false});
        }
        closedir(d);
    }
    auto by_name = [](const DlgFileEntry &a, const DlgFileEntry &b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    if (ch->folder != "/")
        ch->entries.push_back({"..", true});
    ch->entries.insert(ch->entries.end(), folders.begin(), folders.end());
    ch->entries.insert(ch->entries.end(), files.begin(), files.end());
}

DlgfOutcome dlgf_choose(DlgChooser *ch, const std::string &typed, size_t capacity, std::string *path)
{
    if (typed.empty() || typed.find('\0') != std::string::npos)
        return DLGF_INVALID;
    std::string full = normalise(join(ch->folder, typed));
    // Tested before the extension is added, so typing "maps" enters a folder of that name rather
    // than choosing "maps.lev"; ".." goes up through normalise.
    if (is_folder(full)) {
        ch->folder = full;
        ch->name.clear();
        dlgf_list(ch);
        return DLGF_FOLDER;
    }
    // A trailing dot keeps the extension from being added: "readme." stays as typed.
    if (!has_extension(typed) && !ch->default_ext.empty() && typed.back() != '.')
        full += "." + ch->default_ext;
    // The extra one is room for the closing NUL, counted after the extension has been added.
    if (full.size() + 1 > capacity)
        return DLGF_INVALID;
    *path = full;
    if (!ch->save)
        return is_regular(full) ? DLGF_CHOSEN : DLGF_NOT_FOUND;
    size_t slash = full.rfind('/');
    if (!is_folder(slash ? full.substr(0, slash) : "/"))
        return DLGF_NOT_FOUND;
    struct stat st;
    if (stat(full.c_str(), &st) == 0)
        return S_ISREG(st.st_mode) ? DLGF_OVERWRITE : DLGF_INVALID;
    return DLGF_CHOSEN;
}

namespace {

const DlgFileEntry *find_entry(const DlgChooser *ch, const std::string &name)
{
    for (const DlgFileEntry &e : ch->entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

bool dlgf_select(DlgChooser *ch, const std::string &entry)
{
    const DlgFileEntry *e = find_entry(ch, entry);
    if (!e)
        return false;
    ch->selected = e->name;
    if (!e->folder)
        ch->name = e->name;
    return true;
}

DlgfOutcome dlgf_open_entry(DlgChooser *ch, const std::string &entry, size_t capacity, std::string *path)
{
    const DlgFileEntry *e = find_entry(ch, entry);
    if (!e)
        return DLGF_INVALID;
    if (!e->folder) {
        ch->name = e->name;
        return dlgf_choose(ch, ch->name, capacity, path);
    }
    std::string full = normalise(join(ch->folder, e->name));
    if (!is_folder(full)) { // gone since the list was read
        dlgf_list(ch);
        return DLGF_NOT_FOUND;
    }
    ch->folder = full;
    dlgf_list(ch);
    return DLGF_FOLDER;
}

void dlgf_type(DlgChooser *ch, const std::string &text)
{
    ch->name = text;
    ch->selected.clear();
}

DlgfOutcome dlgf_confirm(DlgChooser *ch, size_t capacity, std::string *path)
{
    const DlgFileEntry *e = find_entry(ch, ch->selected);
    if (e && e->folder)
        return dlgf_open_entry(ch, e->name, capacity, path);
    return dlgf_choose(ch, ch->name, capacity, path);
}

std::string dlgf_folder_line(const std::string &label, const std::string &folder, float width,
                             float (*measure)(const std::string &text))
{
    std::string shown = folder;
    size_t cut = 0;
    while (measure(label + shown) > width) {
        cut = folder.find('/', cut + 1);
        if (cut == std::string::npos)
            break; // the last folder's name alone: the window clips it
        shown = "..." + folder.substr(cut);
    }
    return label + shown;
}

void dlgf_accept(const std::string &path)
{
    size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        last_folder = slash ? path.substr(0, slash) : "/";
}

void dlgf_reset()
{
    last_folder.clear();
    current = nullptr;
}
