// Headless dialogs, message boxes and file choosers: run by the shared
// dialog core and answered by queued actions or by the script's next lines.
// Nothing ever waits: a dialog that nothing answers is cancelled and
// reported by name.
#include <cstring>
#include <deque>
#include <vector>
#include "../common/dlg_core.h"
#include "../common/dlg_files.h"
#include "../plat_dlg.h"
#include "hl.h"
#include "hl_internal.h"

namespace {

struct HlDlg {
    std::vector<HlMessageBox> boxes;
    std::deque<int> answers;
    std::deque<HlDlgAction> queued;
    bool (*drive)(bool peek) = nullptr;
    std::vector<std::string> log, unanswered;
    bool chooser_answered = false; // for the chooser open now (dlgf_current)
    HlDlgAction chooser_answer;
    int box_depth = 0; // message boxes open now
    bool (*paint)(std::vector<uint8_t> *rgb) = nullptr;
};

HlDlg hd;

const char *kind_name(DlgKind k)
{
    static const char *const names[] = {"button", "default", "radio",  "check", "group",
                                        "label",  "edit",    "number", "spin",  "textview"};
    return unsigned(k) < sizeof names / sizeof *names ? names[k] : "?";
}

// Text on one dump line, in UTF-8: line breaks shown as \n.
std::string one_line(const std::string &s)
{
    std::string o;
    for (char c : dlgc_to_utf8(s)) {
        // A carriage return is dropped, so "a\r\nb" becomes a\nb on one line, with a single
        // visible break.
        if (c == '\n')
            o += "\\n";
        else if (c != '\r')
            o += c;
    }
    return o;
}

// Whether the action can only answer a file chooser (Enter answers the box
// the chooser opened, else presses the chooser's Open or Save).
bool file_answer(HlDlgActionKind k)
{
    return k == HLD_FILE || k == HLD_FILE_CANCEL || k == HLD_FILE_CLICK || k == HLD_FILE_DOUBLE;
}

bool apply_to_dialog(DlgOpenDialog *d, const HlDlgAction &a, std::string *error)
{
    // Keys and typed text go to the dialog as a whole, so they need no control and c stays null.
    DlgCtlState *c = a.kind == HLD_KEY || a.kind == HLD_TYPE ? nullptr : dlgc_find(d, a.id);
    // Cancel may be pressed even where the dialog has no such control, so c can still be null in
    // the HLD_PRESS case, but not in HLD_SET or HLD_CHECK.
    if (!c && a.kind != HLD_KEY && a.kind != HLD_TYPE && !(a.kind == HLD_PRESS && a.id == DLG_ID_CANCEL)) {
        *error = "dialog '" + std::string(d->t->name) + "' has no control " + std::to_string(a.id);
        return false;
    }
    if (c && !c->enabled) {
        *error = "control " + std::to_string(a.id) + " of dialog '" + d->t->name + "' is disabled";
        return false;
    }
    switch (a.kind) {
    case HLD_PRESS:
        if (!dlgc_press(d, a.id)) {
            *error = "control " + std::to_string(a.id) + " cannot be pressed";
            return false;
        }
        return true;
    case HLD_SET:
        if (!dlgc_set_field(d, a.id, a.text.c_str())) {
            *error = "control " + std::to_string(a.id) + " is not an edit field";
            return false;
        }
        return true;
    case HLD_CHECK:
        if (c->def->kind != DLG_CHECK && c->def->kind != DLG_RADIO) {
            *error = "control " + std::to_string(a.id) + " is not a check box or radio button";
            return false;
        }
        // Pressing is the only way used to change the state, so it happens only when the state
        // differs. A checked box with on false is pressed and clears; a checked radio button with
        // on false is left alone, yet the action still succeeds.
        if (c->checked != a.on && (a.on || c->def->kind == DLG_CHECK))
            dlgc_press(d, a.id);
        return true;
    case HLD_KEY:
        dlgc_key(d, DlgKey(a.key), a.ch, a.shift, a.alt);
        return true;
    case HLD_TYPE:
        for (char ch : a.text)
            dlgc_key(d, ch == ' ' ? DLGK_SPACE : DLGK_CHAR, ch, false, false);
        return true;
    default:
        *error = "dialog '" + std::string(d->t->name) + "' is not a file chooser";
        return false;
    }
}

// Runs one queued action or one script line; false when nothing is left.
bool next_answer(std::string *why)
{
    if (!hd.queued.empty()) {
        HlDlgAction a = hd.queued.front();
        // Copied and removed before it is applied, because whatever it opens reads the same queue
        // and would otherwise meet this action again.
        hd.queued.pop_front();
        std::string error;
        if (!hl_dialog_apply(a, &error))
            *why = error;
        return true;
    }
    return hd.drive && hd.drive(false);
}

void unanswered(const std::string &what)
{
    hd.unanswered.push_back(what);
    std::fprintf(stderr, "sandmere: %s was not answered; cancelled\n", what.c_str());
}

bool run_chooser(bool save, char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    if (!path || capacity <= 0)
        return false;
    DlgChooser ch;
    dlgf_open(&ch, save, path, filter, default_ext, caption);
    const char *name = save ? "file-save" : "file-open";
    bool chosen = false;
    for (;;) {
        hd.chooser_answered = false;
        std::string why;
        if (!next_answer(&why)) {
            unanswered(std::string("file chooser '") + name + "'");
            break;
        }
        if (!hd.chooser_answered)
            continue;
        if (hd.chooser_answer.kind == HLD_FILE_CANCEL)
            break;
        const HlDlgAction &a = hd.chooser_answer;
        if (a.kind == HLD_FILE_CLICK) {
            dlgf_select(&ch, a.text);
            continue;
        }
        // A path is typed into the name field, then Open or Save pressed;
        // Enter presses it as the field stands.
        if (a.kind == HLD_FILE)
            dlgf_type(&ch, a.text);
        std::string given = a.kind == HLD_FILE_DOUBLE ? a.text : ch.name;
        std::string full;
        DlgfOutcome o = a.kind == HLD_FILE_DOUBLE ? dlgf_open_entry(&ch, a.text, size_t(capacity), &full)
                                                  : dlgf_confirm(&ch, size_t(capacity), &full);
        if (o == DLGF_OVERWRITE) {
            std::string q = full.substr(full.rfind('/') + 1) + " " + dlgc_word(DLGW_OVERWRITE);
            o = dlg_message_box(q.c_str(), caption ? caption : "", DLG_YESNO | DLG_ICON_WARNING) == DLG_ID_YES
                    ? DLGF_CHOSEN
                    : DLGF_FOLDER;
        } else if (o == DLGF_NOT_FOUND || o == DLGF_INVALID) {
            // The chooser says so and stays open, as a player would see it.
            std::string m = given + "\n" + dlgc_word(DLGW_NOT_FOUND);
            dlg_message_box(m.c_str(), caption ? caption : "", DLG_OK | DLG_ICON_WARNING);
        }
        if (o == DLGF_CHOSEN) {
            std::memcpy(path, full.c_str(), full.size() + 1);
            dlgf_accept(full);
            chosen = true;
            break;
        }
    }
    dlgf_close(&ch);
    hd.log.push_back(std::string(name) + " " + (chosen ? path : "cancel"));
    return chosen;
}

} // namespace

// Returns the dialog's result, or -1 without opening anything when the template is null or
// promises controls it does not have.
int dlg_run(const DlgTemplate *t, DlgProc proc)
{
    if (!t || (t->count > 0 && !t->controls))
        return -1;
    DlgOpenDialog *d = dlgc_open(t, proc);
    while (!d->ended) {
        std::string why;
        if (next_answer(&why)) {
            if (!why.empty())
                std::fprintf(stderr, "sandmere: %s\n", why.c_str());
            continue;
        }
        unanswered(std::string("dialog '") + t->name + "'");
        // Cancel is pressed first so the dialog can handle it in its own way. If that does not end
        // it, dlg_end does, so the loop cannot spin without answers.
        dlgc_press(d, DLG_ID_CANCEL);
        if (!d->ended)
            dlg_end(DLG_ID_CANCEL);
    }
    int r = dlgc_close();
    hd.log.push_back(std::string(t->name) + " " + std::to_string(r));
    return r;
}

int dlg_message_box(const char *text, const char *caption, uint32_t flags)
{
    hd.boxes.push_back({hl_now(), text ? text : "", caption ? caption : "", flags});
    if (!hd.answers.empty()) {
        int a = hd.answers.front();
        hd.answers.pop_front();
        return a;
    }
    // Only an action meant for a dialog answers a box; a file answer that
    // waits is the chooser's under it.
    bool for_box = !hd.queued.empty() ? !file_answer(hd.queued.front().kind) : hd.drive && hd.drive(true);
    if (!for_box)
        return (flags & 0x0F) == DLG_YESNO ? DLG_ID_YES : DLG_ID_OK;
    ++hd.box_depth;
    int r = dlgc_message_box(text, caption, flags);
    --hd.box_depth;
    return r;
}

bool dlg_file_open(char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    return run_chooser(false, path, capacity, filter, default_ext, caption);
}

bool dlg_file_save(char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    return run_chooser(true, path, capacity, filter, default_ext, caption);
}

const std::vector<HlMessageBox> &hl_message_boxes() { return hd.boxes; }
void hl_queue_answer(int button) { hd.answers.push_back(button); }
void hl_dialog_queue(const HlDlgAction &a) { hd.queued.push_back(a); }
void hl_set_dialog_driver(bool (*drive)(bool peek)) { hd.drive = drive; }
const std::vector<std::string> &hl_dialog_log() { return hd.log; }
const std::vector<std::string> &hl_dialog_unanswered() { return hd.unanswered; }

bool hl_dialog_open() { return dlgc_top() || dlgf_current(); }
DlgChooser *hl_dialog_chooser() { return dlgf_current(); }
int hl_dialog_chooser_depth() { return dlgf_current_depth(); }
void hl_set_dialog_painter(bool (*paint)(std::vector<uint8_t> *rgb)) { hd.paint = paint; }

bool hl_dialog_paint(std::vector<uint8_t> *rgb) { return hl_dialog_open() && hd.paint && hd.paint(rgb); }

bool hl_dialog_apply(const HlDlgAction &a, std::string *error)
{
    // A message box (the overwrite question) opened by the chooser is above it.
    DlgOpenDialog *d = dlgc_top();
    bool box_on_top = d && hd.box_depth > 0;
    bool file = file_answer(a.kind) || (!box_on_top && a.kind == HLD_KEY && a.key == DLGK_ENTER);
    if (dlgf_current() && (file || !box_on_top)) {
        if (!file) {
            *error = "a file chooser is open: answer it with a path, an entry, Enter or cancel";
            return false;
        }
        bool entry = a.kind == HLD_FILE_CLICK || a.kind == HLD_FILE_DOUBLE;
        bool listed = false;
        for (const DlgFileEntry &e : dlgf_current()->entries)
            listed = listed || e.name == a.text;
        if (entry && !listed) {
            *error = "the file chooser lists no entry '" + a.text + "'";
            return false;
        }
        hd.chooser_answer = a;
        hd.chooser_answered = true;
        return true;
    }
    if (!d) {
        *error = "no dialog is open";
        return false;
    }
    return apply_to_dialog(d, a, error);
}

void hl_dialog_describe(std::string &out)
{
    DlgOpenDialog *d = dlgc_top();
    bool box_on_top = d && hd.box_depth > 0;
    if (dlgf_current() && !box_on_top) {
        const DlgChooser &c = *dlgf_current();
        out += std::string("dialog ") + (c.save ? "file-save" : "file-open") + "\n";
        out += "caption " + c.caption + "\n";
        out += "folder " + c.folder + "\n";
        out += "filter " + c.filter_desc[size_t(c.filter_index)] + "\n";
        out += "name " + c.name + "\n";
        out += "selected " + (c.selected.empty() ? std::string("-") : c.selected) + "\n";
        for (const DlgFileEntry &e : c.entries)
            out += std::string(e.folder ? "entry folder " : "entry file ") + e.name + "\n";
        return;
    }
    if (!d) {
        out += "dialog none\n";
        out += "shown " + std::to_string(hd.log.size()) + "\n";
        if (!hd.log.empty())
            out += "last " + hd.log.back() + "\n";
        return;
    }
    out += "dialog " + std::string(d->t->name) + "\n";
    out += "caption " + one_line(d->caption) + "\n";
    std::string focus = "none";
    for (size_t i = 0; i < d->ctls.size(); ++i) {
        const DlgCtlState &c = d->ctls[i];
        if (int(i) == d->focus)
            focus = std::to_string(c.def->id);
        std::string state = c.def->kind == DLG_CHECK || c.def->kind == DLG_RADIO ? (c.checked ? "on" : "off") : "-";
        out += "control " + std::to_string(c.def->id) + " " + kind_name(c.def->kind) + " " + state + " " +
               (c.enabled ? "enabled" : "disabled") + " " + one_line(c.text) + "\n";
    }
    out += "focus " + focus + "\n";
}

void hl_dlg_reset()
{
    bool (*drive)(bool) = hd.drive;
    bool (*paint)(std::vector<uint8_t> *) = hd.paint;
    hd = HlDlg{};
    hd.drive = drive; // the harness's hooks outlive a reset
    hd.paint = paint;
    dlgc_reset();
    dlgf_reset();
}
