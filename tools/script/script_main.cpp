// sandmere-script: runs the program headless and carries out a script.
//
//   sandmere-script [--config DIR] [--workdir DIR] [--calendar SECONDS] [--no-sound] SCRIPT
//
// SCRIPT is a file, or - for standard input.  Exit code: the program's own
// (0) when the script ran through, 1 when an `expect` failed or the program
// closed with lines of the script left, 2 on a script or usage error.  The script format is described in
// docs/script.md.
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include "../../app/app.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_win.h"
#include "../tool_output.h"
#include "script.h"
#ifdef SANDMERE_DIALOG_PICTURES
#include "../../platform/sdl/sdl_dlg_draw.h"
#endif

namespace {

struct DumpSection {
    const char *name;
    void (*dump)(std::string &out);
};

struct ScriptState {
    std::vector<const ScriptCommand *> tables;
    std::vector<DumpSection> dumps;
    bool running = false;
    int line = 0;
    std::string file = "-";
    bool expect_failed = false;
    bool lines_left = false; // the program closed before the script's end
    std::istream *in = nullptr;
    bool failed = false;                            // a line inside a dialog failed
    std::deque<std::pair<std::string, int>> peeked; // lines read ahead while a dialog waits, with their numbers
};

ScriptState &st()
{
    static ScriptState s;
    return s;
}

const ScriptCommand *find_command(const std::string &name)
{
    for (const ScriptCommand *t : st().tables)
        for (const ScriptCommand *c = t; c->name; ++c)
            if (name == c->name)
                return c;
    return nullptr;
}

// Splits a line into words; "double quotes" keep spaces, # starts a comment.
bool split(const std::string &line, ScriptArgs *out)
{
    out->clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"')
                w += line[i++];
            if (i >= line.size())
                return script_error("unterminated quote");
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w += line[i++];
        }
        out->push_back(w);
    }
    return true;
}

void usage()
{
    std::fprintf(stderr, "usage: sandmere-script [--config DIR] [--workdir DIR] [--calendar SECONDS] [--no-sound] "
                         "SCRIPT|-\n\ncommands:\n");
    for (const ScriptCommand *t : st().tables)
        for (const ScriptCommand *c = t; c->name; ++c)
            std::fprintf(stderr, "  %s\n", c->usage);
}

bool next_line(std::string *line)
{
    if (!st().peeked.empty()) {
        *line = st().peeked.front().first;
        st().line = st().peeked.front().second;
        st().peeked.pop_front();
        return true;
    }
    if (!std::getline(*st().in, *line))
        return false;
    ++st().line;
    return true;
}

bool run_line(const ScriptArgs &args)
{
    const ScriptCommand *c = find_command(args[0]);
    if (!c)
        return script_error("unknown command '%s'", args[0].c_str());
    return c->run(args);
}

bool run_script()
{
    std::string line;
    ScriptArgs args;
    int closed_at = 0; // the line during which the program closed
    while (next_line(&line)) {
        if (!split(line, &args))
            return false;
        if (args.empty())
            continue;
        if (!find_command(args[0]))
            return script_error("unknown command '%s'", args[0].c_str());
        if (!st().running && args[0] != "expect-exit") {
            // Whatever the script still says cannot be checked any more: an
            // `expect` after this point would pass unseen.
            std::fprintf(stderr,
                         "%s:%d: the program closed at line %d; this line and those after it were not run: %s\n",
                         st().file.c_str(), st().line, closed_at, line.c_str());
            st().lines_left = true;
            return true;
        }
        if (!run_line(args))
            return false;
        if (st().failed)
            return false;
        if (!st().running && !closed_at)
            closed_at = st().line;
    }
    return true;
}

// The commands a script may give while a dialog waits for its answer.
bool dialog_command(const ScriptArgs &a, bool for_box)
{
    static const char *const allowed[] = {"dialog", "key", "type", "expect", "dump", "shot", "echo", "answer"};
    if (for_box) // a message box is answered only by a dialog command for it
        return a[0] == "dialog" && a.size() > 1 && a[1] != "file" && a[1] != "file-cancel" && a[1] != "click" &&
               a[1] != "double-click";
    for (const char *n : allowed)
        if (a[0] == n)
            return true;
    return false;
}

// Looks ahead without running anything: whether a message box is answered
// by the script, that is, whether a dialog command for it comes before any
// command that cannot run while a dialog is open.
bool box_answered_ahead()
{
    static const char *const passive[] = {"shot", "dump", "expect", "echo"};
    std::vector<std::pair<std::string, int>> read;
    bool answered = false;
    for (size_t i = 0;; ++i) {
        std::string line;
        int number;
        if (i < st().peeked.size()) {
            line = st().peeked[i].first;
            number = st().peeked[i].second;
        } else {
            if (!std::getline(*st().in, line))
                break;
            number = ++st().line;
            st().peeked.push_back({line, number});
        }
        ScriptArgs args;
        if (!split(line, &args))
            break;
        if (args.empty())
            continue;
        bool skip = false;
        for (const char *p : passive)
            skip = skip || args[0] == p;
        if (skip)
            continue;
        answered = dialog_command(args, true);
        break;
    }
    return answered;
}

// The headless backend asks for the next line while a dialog is open.
bool drive_dialog(bool peek)
{
    if (!st().in || st().failed || !st().running)
        return false;
    if (peek)
        return box_answered_ahead();
    std::string line;
    ScriptArgs args;
    for (;;) {
        if (!next_line(&line))
            return false;
        if (!split(line, &args)) {
            st().failed = true;
            return false;
        }
        if (!args.empty())
            break;
    }
    if (!dialog_command(args, false)) {
        // Not for the dialog: keep the line, and fail the run.
        st().peeked.push_front({line, st().line});
        script_error("'%s' cannot run while a dialog is open", args[0].c_str());
        st().failed = true;
        return false;
    }
    if (!run_line(args)) {
        st().failed = true;
        return false;
    }
    return true;
}

} // namespace

void script_register_commands(const ScriptCommand *table) { st().tables.push_back(table); }

void script_register_dump(const char *section, void (*dump)(std::string &out))
{
    st().dumps.push_back({section, dump});
}

bool script_running() { return st().running; }

bool script_run_for(uint64_t ms)
{
    uint64_t target = hl_now() + ms;
    hl_set_limit(target);
    while (st().running) {
        if (!app_loop_once()) {
            st().running = false;
            break;
        }
        if (hl_now() >= target && !win_peek_message())
            break;
    }
    return st().running;
}

bool script_settle() { return script_run_for(0); }

bool script_error(const char *fmt, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "%s:%d: %s\n", st().file.c_str(), st().line, buf);
    return false;
}

bool script_int(const std::string &s, long long *out)
{
    char *end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 0);
    if (s.empty() || *end || errno)
        return script_error("'%s' is not a number", s.c_str());
    *out = v;
    return true;
}

void script_line(std::string &out, const char *key, const std::string &value)
{
    out += key;
    out += ' ';
    out += value;
    out += '\n';
}

void script_line(std::string &out, const char *key, long long value) { script_line(out, key, std::to_string(value)); }

std::string script_dump()
{
    std::string out;
    for (const DumpSection &d : st().dumps) {
        out += "[" + std::string(d.name) + "]\n";
        d.dump(out);
    }
    return out;
}

void script_expect_failed() { st().expect_failed = true; }

// A usage error: one line saying what is wrong, and exit code 2.
int usage_error(const char *fmt, const char *what)
{
    std::fprintf(stderr, "sandmere-script: ");
    std::fprintf(stderr, fmt, what);
    std::fprintf(stderr, " (sandmere-script --help lists the options)\n");
    return 2;
}

// Whole seconds, 0 or more, and nothing else.
bool seconds_of(const char *text, long long *out)
{
    char *end = nullptr;
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    if (!*text || *end || errno || v < 0 || !std::isdigit(static_cast<unsigned char>(*text)))
        return false;
    *out = v;
    return true;
}

int main(int argc, char **argv)
{
    const char *config = nullptr, *workdir = nullptr, *script = nullptr;
    long long calendar = -1;
    bool no_sound = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--config" || a == "--workdir" || a == "--calendar") {
            if (i + 1 >= argc)
                return usage_error("%s needs a value", a.c_str());
            const char *v = argv[++i];
            if (a == "--config")
                config = v;
            else if (a == "--workdir")
                workdir = v;
            else if (!seconds_of(v, &calendar))
                return usage_error("--calendar takes whole seconds (0 or more), not '%s'", v);
        } else if (a == "--no-sound") {
            no_sound = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (!script) {
            script = argv[i];
        } else {
            usage();
            return 2;
        }
    }
    if (!script) {
        usage();
        return 2;
    }
    std::ifstream file;
    std::istream *in = &std::cin;
    if (std::strcmp(script, "-") != 0) {
        // A folder opens and reads as an empty script, which would pass.
        struct stat info;
        if (stat(script, &info) == 0 && S_ISDIR(info.st_mode)) {
            std::fprintf(stderr, "sandmere-script: %s is a folder, not a script\n", script);
            return 2;
        }
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "sandmere-script: cannot open %s: %s\n", script, std::strerror(errno));
            return 2;
        }
        in = &file;
        st().file = script;
    }
    // A relative settings folder means one beside where we were started,
    // not inside the working folder.
    std::string config_abs;
    if (config && config[0] != '/') {
        char here[4096];
        if (getcwd(here, sizeof here)) {
            config_abs = std::string(here) + "/" + config;
            config = config_abs.c_str();
        }
    }
    st().in = in;
    if (workdir && chdir(workdir) != 0) {
        std::fprintf(stderr, "sandmere-script: cannot use %s as the working folder\n", workdir);
        return 2;
    }

    hl_reset();
    hl_set_dialog_driver(drive_dialog);
#ifdef SANDMERE_DIALOG_PICTURES
    dlgdraw_install_headless_painter(); // screenshots show open dialogs
#endif
    if (config)
        hl_set_config_dir(config);
    if (calendar >= 0)
        hl_set_calendar(calendar);
    if (no_sound)
        hl_set_sound_device(false); // a machine without a sound device
    if (!app_startup()) {
        std::fprintf(stderr, "sandmere-script: the program did not start\n");
        return 2;
    }
    st().running = true;
    script_settle();
    bool ok = run_script();
    if (in->bad()) {
        std::fprintf(stderr, "sandmere-script: cannot read the script %s\n", st().file.c_str());
        ok = false;
    }
    if (st().running) {
        // The script is over: close the window as the player would.
        win_post_message(WM_CLOSE, 0, 0);
        for (int i = 0; i < 600 && script_run_for(1000); ++i) {
        }
    }
    app_shutdown();
    if (!hl_dialog_unanswered().empty())
        ok = false;
    int code = app_exit_code();
    if (st().expect_failed || st().lines_left)
        code = 1;
    if (!ok || st().failed)
        code = 2;
    return tool_finish("sandmere-script", code);
}
