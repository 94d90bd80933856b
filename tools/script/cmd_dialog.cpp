// The harness's dialog commands: a dialog, message box or file chooser that
// the program opens waits while the script's next lines answer it.
#include <cctype>
#include <cstring>
#include "../../platform/common/dlg_core.h"
#include "../../platform/headless/hl.h"
#include "script.h"

namespace {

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

struct KeyWord {
    const char *name;
    DlgKey key;
};
const KeyWord key_words[] = {
    {"TAB", DLGK_TAB},       {"ENTER", DLGK_ENTER}, {"ESC", DLGK_ESCAPE},       {"SPACE", DLGK_SPACE},
    {"UP", DLGK_UP},         {"DOWN", DLGK_DOWN},   {"LEFT", DLGK_LEFT},        {"RIGHT", DLGK_RIGHT},
    {"BACKSPACE", DLGK_BACKSPACE},                  {"PGUP", DLGK_PAGE_UP},     {"PGDN", DLGK_PAGE_DOWN},
};

// "ALT+S", "SHIFT+TAB", "ENTER", "7".
bool key_action(const std::string &spec, HlDlgAction *a)
{
    std::string s;
    for (char c : spec)
        s += char(std::toupper(static_cast<unsigned char>(c)));
    *a = HlDlgAction{HLD_KEY, 0, "", false, 0, 0, false, false};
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
        a->ch = spec[spec.size() - 1];
        return true;
    }
    return script_error("unknown dialog key '%s'", spec.c_str());
}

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
        return script_error("dialog press|check|set|key|type|file|file-cancel ...");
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
            if (!key_action(a[i], &act) || !apply(act))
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
    if (what == "file-cancel" && a.size() == 2) {
        act.kind = HLD_FILE_CANCEL;
        return apply(act);
    }
    return script_error("dialog press ID | check ID on|off | set ID TEXT | key KEY... | type TEXT | file PATH | file-cancel");
}

void dump_dialog(std::string &out) { hl_dialog_describe(out); }

const ScriptCommand dialog_commands[] = {
    {"dialog", "dialog press|check|set|key|type|file|file-cancel ...  answer the open dialog or file chooser", cmd_dialog},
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
    HlDlgAction a;
    return key_action(name, &a) && apply(a);
}
