// The harness's dialog commands: a dialog, message box or file chooser that
// the program opens waits while the script's next lines answer it.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "../../app/app.h"
#include "../../gfx/display.h"
#include "../../platform/common/dlg_core.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_dlg.h"
#include "../../platform/plat_keys.h"
#include "../../text/catalogue.h"
#include "script.h"
#ifdef SANDMERE_DIALOG_PICTURES
#include "../../platform/sdl/sdl_dlg_draw.h"
#endif

namespace {

// Tries the four button words first and otherwise takes the text as a number, so "cancel" gives
// DLG_ID_CANCEL and "12" gives 12. On failure *id keeps its old value.
bool control_id(const std::string &s, int *id)
{
    static const struct {
        const char *name;
        int id;
    } named[] = {{"ok", DLG_ID_OK}, {"cancel", DLG_ID_CANCEL}, {"yes", DLG_ID_YES}, {"no", DLG_ID_NO}};
    for (const auto &n : named)
        if (s == n.name) {
            *id = n.id;
            return true;
        }
    long long v;
    if (!script_int(s, &v))
        return false;
    *id = int(v);
    return true;
}

// One row per key that has a word of its own; key_action handles single letters and digits without
// this table.
struct KeyWord {
    const char *name;
    DlgKey key;
};
// clang-format off
const KeyWord key_words[] = {
    {"TAB", DLGK_TAB},       {"ENTER", DLGK_ENTER}, {"ESC", DLGK_ESCAPE},       {"SPACE", DLGK_SPACE},
    {"UP", DLGK_UP},         {"DOWN", DLGK_DOWN},   {"LEFT", DLGK_LEFT},        {"RIGHT", DLGK_RIGHT},
    {"BACKSPACE", DLGK_BACKSPACE},                  {"PGUP", DLGK_PAGE_UP},     {"PGDN", DLGK_PAGE_DOWN},
};
// clang-format on

// "ALT+S", "SHIFT+TAB", "ENTER", "7".
bool key_action(const std::string &spec, HlDlgAction *a)
{
    // Matching is done on an upper-case copy, so "alt+tab" works like "ALT+TAB", while spec keeps
    // the case as typed. The cast matters because toupper is undefined for negative char values.
    std::string s;
    for (char c : spec)
        s += char(std::toupper(static_cast<unsigned char>(c)));
    *a = HlDlgAction{HLD_KEY, 0, "", false, 0, 0, false, false};
    // Strips modifiers from the front until none is left, so they may come in either order:
    // "SHIFT+ALT+S" loses "SHIFT+", then "ALT+", and leaves "S" with both flags set.
    for (;;) {
        if (s.compare(0, 4, "ALT+") == 0) {
            a->alt = true;
            s.erase(0, 4);
        } else if (s.compare(0, 6, "SHIFT+") == 0) {
            a->shift = true;
            s.erase(0, 6);
        } else {
            break;
        }
    }
    for (const KeyWord &k : key_words)
        if (s == k.name) {
            a->key = k.key;
            return true;
        }
    if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0]))) {
        a->key = DLGK_CHAR;
        // Taken from spec, not from the upper-case copy, so "ALT+s" yields 's'. Only prefixes were
        // removed, so the one character left in s is the last one of spec.
        a->ch = spec[spec.size() - 1];
        return true;
    }
    return script_error("unknown dialog key '%s'", spec.c_str());
}

// Hands one action to the headless dialog layer and turns its error text into a script error. The
// text goes through "%s" so that a percent sign in it isn't read as a format.
bool apply(const HlDlgAction &a)
{
    std::string error;
    if (!hl_dialog_apply(a, &error))
        return script_error("%s", error.c_str());
    return true;
}

bool cmd_dialog(const ScriptArgs &a)
{
    if (a.size() < 2)
        return script_error("dialog press|check|set|key|type|file|click|double-click|file-cancel ...");
    const std::string &what = a[1];
    HlDlgAction act{HLD_PRESS, 0, "", false, 0, 0, false, false};
    if (what == "press" && a.size() == 3) {
        if (!control_id(a[2], &act.id))
            return false;
        return apply(act);
    }
    if (what == "check" && a.size() == 4 && (a[3] == "on" || a[3] == "off")) {
        act.kind = HLD_CHECK;
        act.on = a[3] == "on";
        return control_id(a[2], &act.id) && apply(act);
    }
    if (what == "set" && a.size() == 4) {
        act.kind = HLD_SET;
        act.text = dlgc_from_utf8(a[3]);
        return control_id(a[2], &act.id) && apply(act);
    }
    if (what == "key" && a.size() >= 3) {
        for (size_t i = 2; i < a.size(); ++i)
            if (!script_dialog_key(a[i]))
                return false;
        return true;
    }
    if (what == "type" && a.size() == 3) {
        act.kind = HLD_TYPE;
        act.text = dlgc_from_utf8(a[2]);
        return apply(act);
    }
    if (what == "file" && a.size() == 3) {
        act.kind = HLD_FILE;
        act.text = a[2];
        return apply(act);
    }
    if ((what == "click" || what == "double-click") && a.size() == 3) {
        act.kind = what == "click" ? HLD_FILE_CLICK : HLD_FILE_DOUBLE;
        act.text = a[2];
        return apply(act);
    }
    if (what == "file-cancel" && a.size() == 2) {
        act.kind = HLD_FILE_CANCEL;
        return apply(act);
    }
    return script_error(
        "dialog press ID | check ID on|off | set ID TEXT | key KEY... | type TEXT | file PATH | click ENTRY | "
        "double-click ENTRY | file-cancel");
}

// box system N [STEP] | box TEXT [BUTTONS] [ICON]: a message box of the
// game shown as the game shows one, answered by the lines after it.
bool cmd_box(const ScriptArgs &a)
{
    // clang-format off
    static const struct {
        const char *name;
        uint32_t flags;
    } words[] = {
        {"ok", DLG_OK},          {"okcancel", DLG_OKCANCEL},       {"yesno", DLG_YESNO}, {"yesnocancel", DLG_YESNOCANCEL},
        {"error", DLG_ICON_ERROR}, {"warning", DLG_ICON_WARNING}, {"question", DLG_ICON_QUESTION},
    };
    // clang-format on
    if (a.size() < 2)
        return script_error("box system N [STEP] | box TEXT [ok|okcancel|yesno|yesnocancel] [error|warning|question]");
    std::string text, caption = system_message(0);
    uint32_t flags = DLG_OK;
    size_t first_word = 2;
    // With no third argument, "box system" falls to the other branch and shows a box whose text is
    // the word "system".
    if (a[1] == "system" && a.size() >= 3) {
        // A step of -1 means none was given, and the message is then shown without being
        // formatted.
        long long n, step = -1;
        if (!script_int(a[2], &n) || n < 1 || n >= SYSTEM_ROWS || (a.size() > 3 && !script_int(a[3], &step)))
            return script_error("box system N [STEP]: N is 1..%d", SYSTEM_ROWS - 1);
        std::string m = system_message(int(n));
        if (step >= 0) {
            // app_format_error_code edits a char buffer in place, so it gets a zero-terminated
            // copy; assigning from buf.data() then keeps the text up to the first zero.
            std::vector<char> buf(m.begin(), m.end());
            buf.push_back(0);
            app_format_error_code(buf.data(), int(step));
            m = buf.data();
        }
        text = m;
        first_word = a.size(); // as at start-up: OK alone
    } else {
        text = dlgc_from_utf8(a[1]);
    }
    // Button and icon words share one table and may come in any order, each adding its flags:
    // "yesno warning" gives DLG_OK | DLG_YESNO | DLG_ICON_WARNING.
    for (size_t i = first_word; i < a.size(); ++i) {
        bool known = false;
        for (const auto &w : words)
            if (a[i] == w.name) {
                flags |= w.flags;
                known = true;
            }
        if (!known)
            return script_error("unknown box word '%s'", a[i].c_str());
    }
    display_begin_dialog();
    int r = dlg_message_box(text.c_str(), caption.c_str(), flags);
    display_end_dialog();
    std::printf("box %d\n", r);
    // Flushed at once, since stdout is usually buffered when it goes to a pipe or a file.
    std::fflush(stdout);
    return true;
}

void dump_dialog(std::string &out)
{
    hl_dialog_describe(out);
#ifdef SANDMERE_DIALOG_PICTURES
    // How the open dialog's texts fit, measured as the window draws them.
    std::vector<std::string> misfits;
    if (hl_dialog_open() && dlgdraw_headless_misfits(&misfits)) {
        out += misfits.empty() ? "fit ok\n" : "fit " + std::to_string(misfits.size()) + "\n";
        for (const std::string &m : misfits)
            out += "misfit " + m + "\n";
    }
#endif
}

const ScriptCommand dialog_commands[] = {
    {"dialog",
     "dialog press|check|set|key|type|file|click|double-click|file-cancel ...  answer the open dialog or chooser",
     cmd_dialog},
    {"box", "box system N [STEP] | box TEXT [BUTTONS] [ICON]  show a message box of the game", cmd_box},
    {nullptr, nullptr, nullptr},
};

void register_dialog()
{
    script_register_commands(dialog_commands);
    script_register_dump("dialog", dump_dialog);
}
SCRIPT_REGISTER(register_dialog)

} // namespace

bool script_dialog_key(const std::string &name)
{
    // The game's own key that works in dialogs too (the sound switch) is
    // the game's, as in the window.
    if (dlg_shortcut(vk_from_name(name.c_str()), false))
        return true;
    HlDlgAction a;
    return key_action(name, &a) && apply(a);
}
