// The dialog layer's behaviour: open dialogs, focus, keys, presses.  Both
// backends run their dialogs through these calls, so a key does the same
// in the window as in a script.
#include "dlg_core.h"
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct DlgCore {
    std::vector<std::unique_ptr<DlgOpenDialog>> stack;
    int language = 0;
    int shortcut_vk = 0;
    void (*shortcut)() = nullptr;
};

DlgCore core;

bool is_field(const DlgCtlState &c) { return c.def->kind == DLG_EDIT || c.def->kind == DLG_NUMBER; }
bool is_button(const DlgCtlState &c) { return c.def->kind == DLG_BUTTON || c.def->kind == DLG_DEFBUTTON; }

// The first control of the radio group that control i belongs to.
int group_start(const DlgOpenDialog *d, int i)
{
    // A group begins at a radio button with DLG_S_GROUP or at the first of an unbroken run. With
    // radios at 3 to 6 and the style on 3 and 5, control 4 leads to 3 and control 6 to 5.
    while (i > 0 && !(d->ctls[size_t(i)].def->style & DLG_S_GROUP) && d->ctls[size_t(i - 1)].def->kind == DLG_RADIO)
        --i;
    return i;
}

int group_end(const DlgOpenDialog *d, int i) // one past the last
{
    int n = int(d->ctls.size());
    // Starts after i, so that the DLG_S_GROUP of the group's own first button does not end it at
    // once.
    int j = i + 1;
    while (j < n && d->ctls[size_t(j)].def->kind == DLG_RADIO && !(d->ctls[size_t(j)].def->style & DLG_S_GROUP))
        ++j;
    return j;
}

// A Tab stop: a radio group stops once, at its chosen button (or its
// first enabled one when none is chosen).
bool tab_stop(const DlgOpenDialog *d, int i)
{
    const DlgCtlState &c = d->ctls[size_t(i)];
    if (!dlgc_takes_focus(c))
        return false;
    if (c.def->kind != DLG_RADIO)
        return true;
    int a = group_start(d, i), b = group_end(d, a);
    // A chosen button that is disabled does not count; the second loop then picks the first one
    // that can take the focus.
    for (int j = a; j < b; ++j)
        if (d->ctls[size_t(j)].checked && dlgc_takes_focus(d->ctls[size_t(j)]))
            return j == i;
    for (int j = a; j < b; ++j)
        if (dlgc_takes_focus(d->ctls[size_t(j)]))
            return j == i;
    return false;
}

int index_of(const DlgOpenDialog *d, int id)
{
    for (size_t i = 0; i < d->ctls.size(); ++i)
        if (d->ctls[i].def->id == id)
            return int(i);
    return -1;
}

// Moves the focus to the next Tab stop in the direction of step, wrapping at both ends. If there
// is no stop at all the focus stays where it was.
void move_focus(DlgOpenDialog *d, int step)
{
    int n = int(d->ctls.size());
    if (n == 0)
        return;
    int i = d->focus;
    for (int k = 0; k < n; ++k) {
        // Without a focus the search starts just outside the list: a step of 1 lands on control 0,
        // and a step of -1 goes from 0 to n - 1. Adding n keeps the remainder from going negative.
        i = ((i < 0 ? (step > 0 ? -1 : 0) : i) + step + n) % n;
        if (tab_stop(d, i)) {
            d->focus = i;
            // A field reached this way has its text selected, so the next typed character replaces
            // it.
            d->select_all = is_field(d->ctls[size_t(i)]);
            return;
        }
    }
}

void send(DlgOpenDialog *d, int event, int id)
{
    // Once dlg_end has been called the procedure hears nothing more, even though the dialog is
    // still on the stack.
    if (d->proc && !d->ended)
        d->proc(event, id);
}

// Spin arrows: the number field before a spin control counts up or down.
bool spin_step(DlgOpenDialog *d, int field, int delta)
{
    // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): field + 1 is below ctls.size(), an int
    if (field < 0 || field + 1 >= int(d->ctls.size()) || d->ctls[size_t(field + 1)].def->kind != DLG_SPIN)
        return false;
    // An empty field reads as 0, and counting down stops at 0 because a number field accepts no
    // minus sign.
    long v = std::strtol(d->ctls[size_t(field)].text.c_str(), nullptr, 10) + delta;
    if (v < 0)
        v = 0;
    std::string s = std::to_string(v);
    return dlgc_set_field(d, d->ctls[size_t(field)].def->id, s.c_str());
}

// Moves to the next enabled button of the same group, wrapping inside it, and presses it, so
// arrows choose as well as move. False when the group has no other button to go to.
bool radio_step(DlgOpenDialog *d, int delta)
{
    int i = d->focus;
    int a = group_start(d, i), b = group_end(d, a);
    for (int k = 1; k < b - a; ++k) {
        // The remainder is made positive before use, as C++ gives a negative one for a negative
        // operand. In a group of 3 to 5 with the focus on 3 and delta -1: -1 % 3 is -1, plus 3 is
        // 2, so j is 5.
        int j = a + ((i - a + delta * k) % (b - a) + (b - a)) % (b - a);
        if (dlgc_takes_focus(d->ctls[size_t(j)])) {
            d->focus = j;
            return dlgc_press(d, d->ctls[size_t(j)].def->id);
        }
    }
    return false;
}

bool mnemonic(DlgOpenDialog *d, char ch)
{
    char want = char(std::tolower(static_cast<unsigned char>(ch)));
    int n = int(d->ctls.size());
    // Search from after the focus, so a letter shared by two controls
    // moves between them as in any dialog.
    for (int k = 1; k <= n; ++k) {
        // With k running to n, the focused control itself is tried last, so a letter that only it
        // carries still finds it.
        int i = ((d->focus < 0 ? -1 : d->focus) + k) % n;
        DlgCtlState &c = d->ctls[size_t(i)];
        if (c.def->id == DLGC_ID_BOX_TEXT) // a message is shown as written
            continue;
        // A caption without a mnemonic yields 0, so the test of want keeps a zero character from
        // matching it.
        if (!c.enabled || std::tolower(static_cast<unsigned char>(dlgc_mnemonic(c.text.c_str()))) != want || !want)
            continue;
        if (c.def->kind == DLG_LABEL || c.def->kind == DLG_GROUPBOX) {
            // A label's letter leads to the control after it.
            for (int j = i + 1; j < n; ++j)
                if (dlgc_takes_focus(d->ctls[size_t(j)])) {
                    // Only the focus moves here; the control after a label is not pressed and the
                    // procedure hears no command.
                    d->focus = j;
                    d->select_all = is_field(d->ctls[size_t(j)]);
                    return true;
                }
            continue;
        }
        if (!dlgc_takes_focus(c))
            continue;
        d->focus = i;
        return dlgc_press(d, c.def->id);
    }
    return false;
}

} // namespace

bool dlgc_takes_focus(const DlgCtlState &c)
{
    if (!c.enabled)
        return false;
    switch (c.def->kind) {
    case DLG_GROUPBOX:
    case DLG_LABEL:
    case DLG_SPIN:
        return false;
    default:
        return true;
    }
}

// The controls keep pointers into the template, so the template must outlive the open dialog. The
// returned pointer is valid until dlgc_close or dlgc_reset.
DlgOpenDialog *dlgc_open(const DlgTemplate *t, DlgProc proc)
{
    auto d = std::make_unique<DlgOpenDialog>();
    d->t = t;
    d->proc = proc;
    d->caption = t->caption ? t->caption : "";
    for (int i = 0; i < t->count; ++i)
        d->ctls.push_back({&t->controls[i], t->controls[i].text ? t->controls[i].text : "", false, true});
    // Stays -1 through DLG_EV_INIT unless the procedure sets a focus, which is how the choice
    // below knows whether one was made.
    d->focus = -1;
    d->select_all = false;
    d->ended = false;
    d->result = 0;
    DlgOpenDialog *p = d.get();
    // The dialog must be on the stack before DLG_EV_INIT, because dlg_set_text, dlg_enable and the
    // like act on the top dialog.
    core.stack.push_back(std::move(d));
    send(p, DLG_EV_INIT, 0);
    if (p->focus < 0) {
        // The default button first, as a dialog opens with it ready for
        // Enter; else the first Tab stop.
        for (size_t i = 0; i < p->ctls.size(); ++i)
            if (p->ctls[i].def->kind == DLG_DEFBUTTON && p->ctls[i].enabled)
                p->focus = int(i);
        if (p->focus < 0)
            move_focus(p, 1);
    }
    return p;
}

// Gives -1 when nothing is open, and 0 for a dialog that was never ended. The result is read first
// because the pop destroys the dialog.
int dlgc_close()
{
    if (core.stack.empty())
        return -1;
    int r = core.stack.back()->result;
    core.stack.pop_back();
    return r;
}

DlgOpenDialog *dlgc_top() { return core.stack.empty() ? nullptr : core.stack.back().get(); }
int dlgc_depth() { return int(core.stack.size()); }
DlgOpenDialog *dlgc_at(int level)
{
    return level >= 0 && level < dlgc_depth() ? core.stack[size_t(level)].get() : nullptr;
}

// Accepts a null dialog and then finds nothing, so callers can pass dlgc_top() unchecked.
DlgCtlState *dlgc_find(DlgOpenDialog *d, int id)
{
    int i = d ? index_of(d, id) : -1;
    return i < 0 ? nullptr : &d->ctls[size_t(i)];
}

bool dlgc_press(DlgOpenDialog *d, int id)
{
    if (!d || d->ended)
        return false;
    int i = index_of(d, id);
    if (i < 0) {
        // This applies only when the dialog has no control with the Cancel id; a Cancel button
        // that is present but disabled refuses the press further down.
        if (id == DLG_ID_CANCEL) {
            send(d, DLG_EV_COMMAND, id);
            return true;
        }
        return false;
    }
    DlgCtlState &c = d->ctls[size_t(i)];
    if (!c.enabled)
        return false;
    switch (c.def->kind) {
    case DLG_CHECK:
        c.checked = !c.checked;
        break;
    case DLG_RADIO: {
        int a = group_start(d, i), b = group_end(d, a);
        // Choosing a button clears the rest of its group in the same pass, so one button at most
        // is checked afterwards.
        for (int j = a; j < b; ++j)
            d->ctls[size_t(j)].checked = j == i;
        break;
    }
    case DLG_BUTTON:
    case DLG_DEFBUTTON:
        break;
    // Fields, labels and other kinds cannot be pressed: their focus and state stay as they are and
    // no command is sent.
    default:
        return false;
    }
    if (c.def->kind != DLG_LABEL)
        d->focus = i;
    // Sent last, so the procedure reads the new check marks with dlg_get_check and may move the
    // focus elsewhere.
    send(d, DLG_EV_COMMAND, id);
    return true;
}

bool dlgc_set_field(DlgOpenDialog *d, int id, const char *text)
{
    DlgCtlState *c = dlgc_find(d, id);
    if (!c || !c->enabled || !is_field(*c) || d->ended)
        return false;
    std::string s;
    int limit = c->def->limit;
    for (const char *p = text; *p; ++p) {
        char ch = *p;
        // Characters that are not digits are dropped before the limit is checked, so they use up
        // no room: "1a2345" with a limit of 3 becomes "123".
        if (c->def->kind == DLG_NUMBER && !std::isdigit(static_cast<unsigned char>(ch)))
            continue;
        if (c->def->style & DLG_S_UPPER)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (limit > 0 && int(s.size()) >= limit)
            break;
        s += ch;
    }
    // The new text is complete before it is stored, and DLG_EV_CHANGE is sent even if it equals
    // the old one.
    c->text = s;
    send(d, DLG_EV_CHANGE, id);
    return true;
}

void dlgc_type_char(DlgOpenDialog *d, char ch)
{
    if (!d || d->focus < 0)
        return;
    DlgCtlState &c = d->ctls[size_t(d->focus)];
    if (!is_field(c))
        return;
    // With the text selected, typing starts from an empty string, and a backspace therefore clears
    // the whole field.
    std::string s = d->select_all ? std::string() : c.text;
    d->select_all = false;
    if (ch == '\b') {
        if (!s.empty())
            s.pop_back();
    } else {
        s += ch;
    }
    // Passing the whole text through dlgc_set_field applies the digit, capital and limit rules and
    // reports the change.
    dlgc_set_field(d, c.def->id, s.c_str());
}

bool dlgc_key(DlgOpenDialog *d, DlgKey key, char ch, bool shift, bool alt)
{
    if (!d || d->ended)
        return false;
    DlgCtlState *f = d->focus >= 0 ? &d->ctls[size_t(d->focus)] : nullptr;
    switch (key) {
    case DLGK_TAB:
        move_focus(d, shift ? -1 : 1);
        return true;
    case DLGK_ENTER:
        // A focused button answers Enter itself; otherwise the first default button in the
        // template does, and if that one is disabled the key is not used.
        if (f && is_button(*f) && f->enabled)
            return dlgc_press(d, f->def->id);
        for (DlgCtlState &c : d->ctls)
            if (c.def->kind == DLG_DEFBUTTON)
                return c.enabled && dlgc_press(d, c.def->id);
        return false;
    case DLGK_ESCAPE:
        return dlgc_press(d, DLG_ID_CANCEL);
    case DLGK_SPACE:
        if (f && (is_button(*f) || f->def->kind == DLG_CHECK || f->def->kind == DLG_RADIO))
            return dlgc_press(d, f->def->id);
        if (f && is_field(*f)) {
            dlgc_type_char(d, ' ');
            return true;
        }
        return false;
    case DLGK_UP:
    case DLGK_DOWN:
    case DLGK_LEFT:
    case DLGK_RIGHT: {
        int delta = key == DLGK_UP || key == DLGK_LEFT ? -1 : 1;
        if (f && f->def->kind == DLG_RADIO)
            return radio_step(d, delta);
        // Up must count upwards while its delta is -1, hence the sign change. Left and Right in a
        // field fall through and move the focus instead.
        if (f && is_field(*f) && (key == DLGK_UP || key == DLGK_DOWN))
            return spin_step(d, d->focus, -delta);
        if (f && f->def->kind == DLG_TEXTVIEW)
            return false; // the backend scrolls it
        move_focus(d, delta);
        return true;
    }
    case DLGK_BACKSPACE:
        if (f && is_field(*f)) {
            dlgc_type_char(d, '\b');
            return true;
        }
        return false;
    case DLGK_CHAR:
        // With Alt held, a letter skips the field and goes to the mnemonic search.
        if (!alt && f && is_field(*f)) {
            dlgc_type_char(d, ch);
            return true;
        }
        return mnemonic(d, ch);
    case DLGK_PAGE_UP:
    case DLGK_PAGE_DOWN:
        return false;
    }
    return false;
}

char dlgc_mnemonic(const char *text)
{
    for (const char *p = text; p && *p; ++p)
        if (*p == '&') {
            // A doubled '&' is a literal one and is skipped whole, so "A && &B" gives 'B'. A
            // single '&' at the end returns the terminator, which means none.
            if (p[1] == '&') {
                ++p;
                continue;
            }
            return p[1];
        }
    return 0;
}

std::string dlgc_plain(const char *text)
{
    std::string s;
    for (const char *p = text; p && *p; ++p) {
        if (*p == '&') {
            // A single mark is dropped and the second of a doubled pair is kept: "A && &B" becomes
            // "A & B".
            if (p[1] != '&')
                continue;
            ++p;
        }
        s += *p;
    }
    return s;
}

// Procedures are not told, and pointers to the dialogs become invalid.
void dlgc_reset() { core.stack.clear(); }

int dlgc_language() { return core.language; }

// --- the plat_dlg.h calls that act on the innermost dialog -------------------------
void dlg_set_language(int language) { core.language = language >= 0 && language < 4 ? language : 0; }

void dlg_set_shortcut(int vk, void (*act)())
{
    core.shortcut_vk = vk;
    core.shortcut = act;
}

bool dlg_shortcut(int vk, bool repeat)
{
    if (!core.shortcut || vk == 0 || vk != core.shortcut_vk)
        return false;
    if (!repeat)
        core.shortcut();
    return true;
}

// Only marks the innermost dialog; it stays on the stack until dlgc_close collects the result. A
// second call is ignored, so the first result holds.
void dlg_end(int result)
{
    DlgOpenDialog *d = dlgc_top();
    if (d && !d->ended) {
        d->ended = true;
        d->result = result;
    }
}

void dlg_set_text(int id, const char *text)
{
    DlgOpenDialog *d = dlgc_top();
    if (!d)
        return;
    // Id 0 stands for the dialog's caption, here and in dlg_get_text.
    if (id == 0) {
        d->caption = text ? text : "";
        return;
    }
    if (DlgCtlState *c = dlgc_find(d, id)) {
        c->text = text ? text : "";
        // Text set by the program is cut to the field's limit, but it is not filtered for digits
        // or capitals and sends no DLG_EV_CHANGE.
        if (c->def->limit > 0 && is_field(*c) && int(c->text.size()) > c->def->limit)
            c->text.resize(size_t(c->def->limit));
    }
}

int dlg_get_text(int id, char *out, int capacity)
{
    DlgOpenDialog *d = dlgc_top();
    const std::string *s = nullptr;
    if (d && id == 0)
        s = &d->caption;
    else if (DlgCtlState *c = dlgc_find(d, id))
        s = &c->text;
    // Without a usable buffer the full length is returned, so a caller can ask how much room it
    // needs, plus one for the terminator.
    if (!out || capacity <= 0)
        return s ? int(s->size()) : 0;
    size_t n = s ? s->size() : 0;
    // Room is kept for the terminator: "hello" with a capacity of 4 gives "hel" and returns 3. An
    // unknown id gives an empty string and 0.
    if (n > size_t(capacity - 1))
        n = size_t(capacity - 1);
    if (n)
        std::memcpy(out, s->data(), n);
    out[n] = 0;
    return int(n);
}

void dlg_set_check(int id, bool on)
{
    DlgOpenDialog *d = dlgc_top();
    int i = d ? index_of(d, id) : -1;
    if (i < 0)
        return;
    // Checking a radio button first clears its group, as a press does, but no command is sent to
    // the procedure.
    if (on && d->ctls[size_t(i)].def->kind == DLG_RADIO) {
        int a = group_start(d, i), b = group_end(d, a);
        for (int j = a; j < b; ++j)
            d->ctls[size_t(j)].checked = false;
    }
    d->ctls[size_t(i)].checked = on;
}

bool dlg_get_check(int id)
{
    DlgCtlState *c = dlgc_find(dlgc_top(), id);
    return c && c->checked;
}

void dlg_enable(int id, bool on)
{
    DlgOpenDialog *d = dlgc_top();
    DlgCtlState *c = dlgc_find(d, id);
    if (!c)
        return;
    // Set before the focus is moved on, so that move_focus no longer counts this control as a
    // stop.
    c->enabled = on;
    // A disabled control cannot keep the focus.
    if (!on && d->focus >= 0 && &d->ctls[size_t(d->focus)] == c)
        move_focus(d, 1);
}

void dlg_set_focus(int id, bool select_all)
{
    DlgOpenDialog *d = dlgc_top();
    int i = d ? index_of(d, id) : -1;
    // A request for an unknown, disabled or unfocusable control leaves the focus and the selection
    // unchanged.
    if (i < 0 || !dlgc_takes_focus(d->ctls[size_t(i)]))
        return;
    d->focus = i;
    d->select_all = select_all && is_field(d->ctls[size_t(i)]);
}

namespace {

bool valid_utf8(const std::string &s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte asks for; 4 marks a byte that cannot
        // begin a character.
        size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
        if (n > 3)
            return false;
        for (size_t k = 1; k <= n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n + 1;
    }
    return true;
}

} // namespace

std::string dlgc_to_utf8(const std::string &latin1)
{
    // Text that already is UTF-8 (a file name from the system) stays as it is.
    if (valid_utf8(latin1))
        return latin1;
    std::string o;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            o += char(c);
        } else {
            // A Latin-1 letter from 0x80 up becomes two bytes, the top two bits and then the low
            // six: 0xE9 gives 0xC3 0xA9.
            o += char(0xC0 | c >> 6);
            o += char(0x80 | (c & 0x3F));
        }
    }
    return o;
}

std::string dlgc_from_utf8(const std::string &utf8)
{
    std::string o;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        uint32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
        bool ok = c < 0x80 || len > 1;
        for (int k = 1; k < len; ++k) {
            // Reading past the end yields 0, which fails the continuation test like any wrong
            // byte.
            unsigned char d = i + size_t(k) < utf8.size() ? static_cast<unsigned char>(utf8[i + size_t(k)]) : 0;
            if ((d & 0xC0) != 0x80) {
                ok = false;
                // Only the bytes accepted so far are consumed, so decoding resumes at the
                // offending byte and a valid letter there is not lost.
                len = k;
                break;
            }
            cp = cp << 6 | (d & 0x3F);
        }
        // Each decoded character gives exactly one byte: 0xC3 0xA9 gives 0xE9, while a three-byte
        // character such as 0x20AC gives a single '?'.
        o += ok && cp < 0x100 ? char(cp) : '?';
        i += size_t(len);
    }
    return o;
}
