// The front end's call record: screens that hand over to a part still
// under construction note the call here, so tests and the harness's
// [calls] section can follow a game across it.
#include <cstdio>
#include <string>
#include <vector>
#include "../app/app.h"
#include "../platform/plat_win.h"
#include "../play/play.h"
#include "frontend.h"

namespace {

std::vector<std::string> recorded;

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

void frontend_install_handlers()
{
    menu_install_handlers();
    info_install_handlers();
}
