// The script harness: the whole program on the headless backend, driven by
// a script of timed inputs.  Commands and state-dump sections are
// registered by the files that define them, so each screen's commands live
// beside each other in their own file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using ScriptArgs = std::vector<std::string>;

struct ScriptCommand {
    const char *name;
    const char *usage;                // for --help and error messages
    bool (*run)(const ScriptArgs &a); // a[0] is the command name
};

// Registers a table of commands, ended by an entry with a null name.
void script_register_commands(const ScriptCommand *table);
// Registers a section of the state dump: it appends "key value" lines.
void script_register_dump(const char *section, void (*dump)(std::string &out));

// --- for command implementations -------------------------------------------
// Runs the program for ms of virtual time (handling messages, timers and,
// when frames are on, drawing frames).  False once the program has ended.
bool script_run_for(uint64_t ms);
// Runs until no message is waiting and nothing is due at the current time.
bool script_settle();
bool script_running();
// Reports a script error (line number added) and returns false.
bool script_error(const char *fmt, ...);
// Marks the run as failed (exit code 1) and goes on.
void script_expect_failed();
// The whole state dump as text.
std::string script_dump();
// Parses a whole number; false (with an error) when it is not one.
bool script_int(const std::string &s, long long *out);
void script_line(std::string &out, const char *key, const std::string &value);
void script_line(std::string &out, const char *key, long long value);

// A key name ("TAB", "ALT+S") pressed in the open dialog.
bool script_dialog_key(const std::string &name);

#define SCRIPT_REGISTER(fn) \
    __attribute__((constructor)) static void fn##_register() { fn(); }
