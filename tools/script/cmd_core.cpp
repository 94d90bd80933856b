// The harness's basic commands: time, keys, mouse, gamepads, activation,
// screenshots, state dumps and expectations.
#include <cstdio>
#include <fstream>
#include <iostream>
#include "../../app/app.h"
#include "../../platform/common/dlg_core.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_keys.h"
#include "../../platform/plat_win.h"
#include "script.h"

namespace {

// Checks the number of arguments, not counting the command's own name in a[0]: want(a, 1, 2)
// accepts a size of 2 or 3. Handlers call it first in their conditions, so that the short-circuit
// keeps them from reading a[1] when it is absent.
bool want(const ScriptArgs &a, size_t min, size_t max)
{
    if (a.size() < min + 1 || a.size() > max + 1)
        return script_error("wrong number of arguments for '%s'", a[0].c_str());
    return true;
}

// Turns a key name into its virtual key code. A code of 0 means the name is unknown, and *vk holds
// that 0 on failure.
bool key_of(const std::string &name, int *vk)
{
    *vk = vk_from_name(name.c_str());
    if (!*vk)
        return script_error("unknown key '%s'", name.c_str());
    return true;
}

bool cmd_wait(const ScriptArgs &a)
{
    long long ms;
    // The sign is checked before the cast below, where -1 would become an enormous unsigned time.
    if (!want(a, 1, 1) || !script_int(a[1], &ms) || ms < 0)
        return false;
    script_run_for(uint64_t(ms));
    return true;
}

bool cmd_until(const ScriptArgs &a)
{
    long long t;
    if (!want(a, 1, 1) || !script_int(a[1], &t))
        return false;
    if (t < 0)
        return script_error("until: the clock never reads %lld", t);
    // A time already reached is no error: with the clock at 500, "until 300" does nothing and
    // "until 800" runs for 300 ms. The test also keeps the unsigned subtraction from wrapping.
    if (uint64_t(t) > hl_now())
        script_run_for(uint64_t(t) - hl_now());
    return true;
}

bool cmd_key(const ScriptArgs &a)
{
    if (!want(a, 1, 16))
        return false;
    // An open dialog takes key names through its own path, not as key events of the window. The
    // choice is made once, before the first key.
    if (hl_dialog_open()) {
        // The dialog has the keyboard while it is open.
        for (size_t i = 1; i < a.size(); ++i)
            if (!script_dialog_key(a[i]))
                return false;
        return true;
    }
    for (size_t i = 1; i < a.size(); ++i) {
        int vk;
        if (!key_of(a[i], &vk))
            return false;
        // A press without auto-repeat. Settling between down and up lets the program handle the
        // press while the key is still held. Names are looked up one by one, so an unknown one
        // stops the command after the earlier keys have been pressed.
        hl_key_down(vk, false);
        script_settle();
        hl_key_up(vk);
    }
    return true;
}

bool cmd_down(const ScriptArgs &a)
{
    int vk;
    if (!want(a, 1, 2) || !key_of(a[1], &vk))
        return false;
    // Auto-repeat is on unless the third word is exactly "norepeat". The key stays down after the
    // command returns, until an "up" releases it.
    hl_key_down(vk, !(a.size() > 2 && a[2] == "norepeat"));
    script_settle();
    return true;
}

bool cmd_up(const ScriptArgs &a)
{
    int vk;
    if (!want(a, 1, 1) || !key_of(a[1], &vk))
        return false;
    hl_key_up(vk);
    script_settle();
    return true;
}

bool cmd_hold(const ScriptArgs &a)
{
    int vk;
    long long ms;
    if (!want(a, 2, 2) || !key_of(a[1], &vk) || !script_int(a[2], &ms))
        return false;
    if (ms < 0)
        return script_error("hold: %lld is not a time to hold a key", ms);
    // The key goes down with auto-repeat on and the virtual clock then runs, so repeats can occur
    // within the given time. The release comes after the full time has been run.
    hl_key_down(vk, true);
    script_run_for(uint64_t(ms));
    hl_key_up(vk);
    script_settle();
    return true;
}

bool cmd_type(const ScriptArgs &a)
{
    if (!want(a, 1, 1))
        return false;
    // A dialog gets the whole text in one action, converted from UTF-8. Without a dialog the text
    // is typed byte by byte as key presses, so it is limited to characters that have a key name,
    // and the space.
    if (hl_dialog_open()) {
        std::string error;
        if (!hl_dialog_apply(HlDlgAction{HLD_TYPE, 0, dlgc_from_utf8(a[1]), false, 0, 0, false, false}, &error))
            return script_error("%s", error.c_str());
        return true;
    }
    for (char c : a[1]) {
        int vk = c == ' ' ? VK_SPACE : vk_from_name(std::string(1, c).c_str());
        if (!vk)
            return script_error("cannot type '%c'", c);
        hl_key_down(vk, false);
        script_settle();
        hl_key_up(vk);
    }
    return true;
}

// Reads X and Y from a[at] and a[at + 1] and moves the mouse there. The caller must have checked
// that both exist, and must settle afterwards, as this does not.
bool position(const ScriptArgs &a, size_t at)
{
    long long x, y;
    if (!script_int(a[at], &x) || !script_int(a[at + 1], &y))
        return false;
    hl_mouse_move(int(x), int(y));
    return true;
}

bool cmd_mouse(const ScriptArgs &a)
{
    if (!want(a, 2, 2) || !position(a, 1))
        return false;
    script_settle();
    return true;
}

bool cmd_click(const ScriptArgs &a)
{
    if (!want(a, 0, 2) || (a.size() == 3 && !position(a, 1)))
        return false;
    // The move is settled before the button is pressed, so that the program has seen the new
    // position when the click arrives.
    if (a.size() == 3)
        script_settle();
    // Both click and rclick are registered with this handler; the command's name picks the button.
    if (a[0] == "rclick")
        hl_mouse_right();
    else
        hl_mouse_left();
    script_settle();
    return true;
}

// pad N connect | disconnect | X Y [BUTTONS]
bool cmd_pad(const ScriptArgs &a)
{
    long long n;
    if (!want(a, 2, 4) || !script_int(a[1], &n) || n < 1 || n > 2)
        return script_error("pad 1|2 connect|disconnect|X Y [BUTTONS]");
    // Scripts count the pads from 1, the platform layer from 0.
    int pad = int(n - 1);
    if (a[2] == "connect") {
        // Both axes are given the range 0 to 65535, the one scripts use for X and Y.
        hl_joy_connect(pad, JoyCaps{0, 65535, 0, 65535});
    } else if (a[2] == "disconnect") {
        hl_joy_disconnect(pad);
    } else {
        // Each call sets the complete state of the pad. Without BUTTONS the mask is 0, so "pad 1 0
        // 0" after "pad 1 0 0 1" lets the button go.
        long long x, y, b = 0;
        if (a.size() < 4 || !script_int(a[2], &x) || !script_int(a[3], &y) || (a.size() > 4 && !script_int(a[4], &b)))
            return false;
        hl_joy_set(pad, uint32_t(x), uint32_t(y), uint32_t(b));
    }
    script_settle();
    return true;
}

bool cmd_active(const ScriptArgs &a)
{
    if (!want(a, 1, 1))
        return false;
    // Anything other than "0" makes the program active.
    hl_activate(a[1] != "0");
    script_settle();
    return true;
}

bool cmd_calendar(const ScriptArgs &a)
{
    long long s;
    if (!want(a, 1, 1) || !script_int(a[1], &s))
        return false;
    hl_set_calendar(s);
    return true;
}

bool cmd_frames(const ScriptArgs &a)
{
    // The interval when MS is left out, in ms of virtual time.
    long long interval = 40;
    if (!want(a, 1, 2) || (a.size() > 2 && !script_int(a[2], &interval)))
        return false;
    hl_set_frames(a[1] == "on", uint32_t(interval));
    return true;
}

bool cmd_shot(const ScriptArgs &a)
{
    if (!want(a, 1, 1))
        return false;
    if (!hl_write_png(a[1].c_str()))
        return script_error("cannot write the screenshot %s", a[1].c_str());
    return true;
}

bool cmd_dump(const ScriptArgs &a)
{
    if (!want(a, 0, 1))
        return false;
    std::string d = script_dump();
    if (a.size() == 1 || a[1] == "-") {
        std::fputs(d.c_str(), stdout);
        // Flushed at once, so that the dump keeps its place among output written to stderr.
        std::fflush(stdout);
        return true;
    }
    std::ofstream f(a[1]);
    if (!(f << d))
        return script_error("cannot write %s", a[1].c_str());
    return true;
}

// expect KEY VALUE: the dump line "KEY VALUE" must be there.
bool cmd_expect(const ScriptArgs &a)
{
    if (a.size() < 3)
        return script_error("expect KEY VALUE...");
    // The words are joined again with single spaces, so a value of several words needs no quoting,
    // but a dump line with a run of spaces cannot be matched by separate words.
    std::string want_line = a[1];
    for (size_t i = 2; i < a.size(); ++i)
        want_line += " " + a[i];
    std::string d = script_dump();
    size_t pos = 0;
    while (pos < d.size()) {
        size_t end = d.find('\n', pos);
        if (end == std::string::npos)
            end = d.size();
        // The whole line must be equal, not just its start: "score 1" does not match "score 10".
        if (d.compare(pos, end - pos, want_line) == 0)
            return true;
        pos = end + 1;
    }
    // Nothing matched, so a second pass looks for the first line with the same key, to show the
    // value actually there. The space added to the key keeps "score" from finding "scores 5".
    std::string have = "(none)";
    pos = 0;
    while (pos < d.size()) {
        size_t end = d.find('\n', pos);
        if (end == std::string::npos)
            end = d.size();
        std::string line = d.substr(pos, end - pos);
        if (line.compare(0, a[1].size() + 1, a[1] + " ") == 0) {
            have = line;
            break;
        }
        pos = end + 1;
    }
    script_error("expected '%s', found '%s'", want_line.c_str(), have.c_str());
    // An unmet expectation is recorded here and the command still returns true, as the command
    // itself was well formed.
    script_expect_failed();
    return true;
}

bool cmd_answer(const ScriptArgs &a)
{
    // The numbers are the Win32 results of a message box for these buttons.
    static const struct {
        const char *name;
        int id;
    } answers[] = {{"ok", 1}, {"cancel", 2}, {"yes", 6}, {"no", 7}};
    if (!want(a, 1, 1))
        return false;
    for (const auto &x : answers)
        if (a[1] == x.name) {
            // The answer is queued, so a script gives it before the step that brings up the
            // message box.
            hl_queue_answer(x.id);
            return true;
        }
    return script_error("answer ok|cancel|yes|no");
}

bool cmd_echo(const ScriptArgs &a)
{
    for (size_t i = 1; i < a.size(); ++i)
        std::printf("%s%s", i > 1 ? " " : "", a[i].c_str());
    std::printf("\n");
    std::fflush(stdout);
    return true;
}

bool cmd_quit(const ScriptArgs &a)
{
    if (!want(a, 0, 0))
        return false;
    // The close request is only posted; the program handles it while the loop below runs. The loop
    // goes in steps of 1000 ms, ends early once script_run_for returns false, and gives up after
    // 600 steps. Whether the program has closed is not checked here; expect-exit does that.
    win_post_message(WM_CLOSE, 0, 0);
    for (int i = 0; i < 600 && script_run_for(1000); ++i) {
    }
    return true;
}

// The script means the program to close here: it runs until it does, and
// the run fails unless it closed (with CODE, when given) within 600 s.
bool cmd_expect_exit(const ScriptArgs &a)
{
    // -1 stands for no CODE given, in which case any exit code will do. An expected code of 0 is
    // still compared.
    long long code = -1;
    if (!want(a, 0, 1) || (a.size() == 2 && !script_int(a[1], &code)))
        return false;
    // No close is requested here, unlike in quit: the program has to end by what the script did
    // before.
    for (int i = 0; i < 600 && script_run_for(1000); ++i) {
    }
    if (script_running()) {
        std::fprintf(stderr, "expect-exit: the program is still running after 600 s\n");
        script_expect_failed();
    } else if (code >= 0 && app_exit_code() != code) {
        std::fprintf(stderr, "expect-exit: the program closed with %d, not %lld\n", app_exit_code(), code);
        script_expect_failed();
    }
    return true;
}

// Each row holds the name, the help text and the handler. The row of null pointers marks the end
// and must stay last.
const ScriptCommand core_commands[] = {
    {"wait", "wait MS                 run the program for MS ms of virtual time", cmd_wait},
    {"until", "until MS                run until the virtual clock reads MS", cmd_until},
    {"key", "key NAME...             press and release keys (LEFT, ENTER, A, F1 ...)", cmd_key},
    {"down", "down NAME [norepeat]    press and hold a key (it auto-repeats)", cmd_down},
    {"up", "up NAME                 release a held key", cmd_up},
    {"hold", "hold NAME MS            hold a key for MS ms with auto-repeat", cmd_hold},
    {"type", "type TEXT               type letters, digits and spaces", cmd_type},
    {"mouse", "mouse X Y               move the mouse (screen pixels)", cmd_mouse},
    {"click", "click [X Y]             left click (after moving there)", cmd_click},
    {"rclick", "rclick [X Y]            right click", cmd_click},
    {"pad", "pad N connect|disconnect|X Y [BUTTONS]  gamepad 1 or 2 (axes 0..65535)", cmd_pad},
    {"active", "active 0|1              switch the program inactive or active", cmd_active},
    {"calendar", "calendar SECONDS        fix the calendar time", cmd_calendar},
    {"frames", "frames on|off [MS]      draw a frame every MS ms of virtual time, or none", cmd_frames},
    {"shot", "shot FILE.png           write the screen as shown", cmd_shot},
    {"dump", "dump [FILE|-]           write the state dump", cmd_dump},
    {"expect", "expect KEY VALUE...     fail the run unless the dump has this line", cmd_expect},
    {"answer", "answer ok|cancel|yes|no the answer to the next message box", cmd_answer},
    {"echo", "echo TEXT...            print a line", cmd_echo},
    {"quit", "quit                    close the window as Alt+F4 does", cmd_quit},
    {"expect-exit", "expect-exit [CODE]      the program closes now by itself (with CODE)", cmd_expect_exit},
    {nullptr, nullptr, nullptr},
};

void register_core() { script_register_commands(core_commands); }
SCRIPT_REGISTER(register_core)

} // namespace
