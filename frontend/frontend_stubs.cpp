// The front-end screens that are not built yet.  Each records its call so
// that tests can follow a game to its end, and hands control back where the
// real screen would.  The stored settings are read and written for real.
#include <cstdio>
#include <string>
#include <vector>
#include "../app/app.h"
#include "../platform/plat_store.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "frontend.h"

Settings settings = {0, false, false, false};

namespace {

std::vector<std::string> recorded;

void record(const char *name, const std::string &args = "")
{
    frontend_record((std::string(name) + "(" + args + ")").c_str());
}

} // namespace

void frontend_record(const char *call)
{
    if (recorded.size() < 100000)
        recorded.push_back(call);
}

const char *frontend_recorded(int i)
{
    return i >= 0 && i < int(recorded.size()) ? recorded[size_t(i)].c_str() : nullptr;
}

int frontend_recorded_count() { return int(recorded.size()); }
void frontend_clear_recorded() { recorded.clear(); }

// --- stored settings: the "Language" value holds language and the two options.
void settings_load()
{
    if (!reg_open(false))
        return;
    uint32_t v = 0;
    if (reg_query_dword("Language", &v)) {
        settings.language = int32_t(v & 0xFF);
        if (settings.language > 3)
            settings.language = 0;
        settings.auto_save_code = (v & 0x200) != 0;
        settings.gamepad_enabled = (v & 0x400) != 0;
    }
    reg_close();
}

void settings_save()
{
    if (!reg_open(true))
        return;
    uint32_t v = uint32_t(settings.language & 0xFF) | (settings.auto_save_code ? 0x200u : 0) | (settings.gamepad_enabled ? 0x400u : 0);
    reg_set_dword("Language", v);
    reg_close();
}

bool settings_dialog_brush_create() { return true; }
void settings_dialog_brush_release() {}

// --- shared entry points of screens under construction ------------------------------
void settings_dialog_run() { record("settings_dialog_run"); }

void frontend_install_handlers()
{
    menu_install_handlers();
    info_install_handlers();
}
